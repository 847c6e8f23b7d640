#pragma once
// The Setup window: its controls are the live configuration of the program,
// mirrored in the Settings value that the settings files store.

#include "app/settings.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace brenkolt::app::ui {

// Setup ("Setup", Form1): builds every control under the name the program's
// other parts look it up by, and copies their state to and from Settings.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    using TextLookup = std::function<QString(const QString& key)>;

    // `text` gives the instruction texts of the unset edits by language key.
    explicit TForm1(QWidget* parent = nullptr, const TextLookup& text = {});

    // Puts the values into the controls without running their change handlers,
    // since the settings already carry the effects of those changes.
    void loadFromSettings(const Settings& settings);
    // Copies the controls' state into settings.setup.
    void storeToSettings(Settings& settings) const;

    // Fills a port list with device names, in device order, none ticked.
    static void fillPortList(QListWidget* list, const QStringList& deviceNames);

    QLineEdit* edit(int number) const;
    QCheckBox* checkBox(int number) const;
    QSpinBox* spinEdit(int number) const;
    QComboBox* comboBox(int number) const;

    QListWidget* lbxOutputDevices = nullptr;
    QListWidget* lbxInputDevices1 = nullptr;
    QListWidget* lbxInputDevices2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* memLog = nullptr;
    QLineEdit* edtSysExData = nullptr;
    QPushButton* btnSendSysEx = nullptr;
    QLabel* Label16 = nullptr;
    QPushButton* BitBtn1 = nullptr;

private:
    void buildControls(const Settings& initial);
};

} // namespace brenkolt::app::ui
