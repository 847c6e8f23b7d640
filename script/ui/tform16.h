#pragma once
// The "Monitor / Create script" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace brenkolt::script::ui {

// Records MIDI input and edits and runs scripts.
class TForm16 : public QWidget {
    Q_OBJECT
public:
    explicit TForm16(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QListWidget* ListBox4 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    QPushButton* Button19 = nullptr;
    QPushButton* Button31 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // "#X,Y Beat": inserts a beat-position line.
    void Button31Click();
    // "Exit": closes the window.
    void BitBtn1Click();
};

} // namespace brenkolt::script::ui
