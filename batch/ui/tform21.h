#pragma once
// The "Convert registrations" window: the face of the conversion run. It
// gathers the paths and options and lets the run drive its list, progress bar
// and status field.

#include "batch/convert_run.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace brenkolt::foundation {
class AppContext;
}

namespace brenkolt::batch::ui {

// What the window reaches outside itself.
struct ConvertLinks {
    // Pickers; an empty answer is a cancel. Without one the button does nothing.
    std::function<QString(const QString& start)> chooseFolder;
    std::function<QString(const QString& start, const QString& filter)> chooseFile;
    // The platform's plain message box.
    std::function<void(const QString& text)> showMessage;
    // "Exit": the busy name cleared and the main window shown.
    std::function<void()> exitDone;
};

// Converts banks between keyboard models.
class TForm21 : public QWidget, private ConvertRunView {
    Q_OBJECT
public:
    explicit TForm21(QWidget* parent = nullptr);

    // The configuration (Setup's bank folder), the texts, the messages and the
    // pump (whose Exit request ends a run after the bank in hand).
    void attach(foundation::AppContext& context);
    void setLinks(ConvertLinks links);

    // "Execute" can be pressed: the menu opened the window.
    void allowConverting();

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void CheckBoxHardwareChange();
    void CheckBox9Change();
    void ComboBox2Select();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // ConvertRunView
    void showBankList(const QStringList& banks) override;
    void showProgress(int position, int maximum) override;
    void showBankInProcess(const QString& path) override;
    void showSourceType(const QString& modelName) override;
    void processPendingEvents() override;
    bool exitRequested() const override;
    bool ask(const foundation::UserMessage& question) override;
    void tell(const foundation::UserMessage& message) override;
    void showPlainMessage(const QString& text) override;

    ConvertOptions options() const;
    QString bankFolder() const;

    QLineEdit* Edit1 = nullptr; // source bank
    QLineEdit* Edit2 = nullptr; // source folder
    QLineEdit* Edit3 = nullptr; // target folder
    QLineEdit* Edit4 = nullptr; // "Source Typ"
    QLineEdit* Edit5 = nullptr; // the bank in hand
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    QCheckBox* CheckBox11 = nullptr;
    QCheckBox* CheckBox12 = nullptr;
    QCheckBox* CheckBox13 = nullptr;
    QCheckBox* CheckBox14 = nullptr;
    QCheckBox* CheckBox15 = nullptr;
    QCheckBox* CheckBox16 = nullptr;
    QCheckBox* CheckBox17 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    foundation::AppContext* m_context = nullptr;
    ConvertLinks m_links;
    // Kept while the program runs, for the dialogs' starting places.
    QString LastSourceFolder;
    QString LastSourceFile;
    QString LastTargetFolder;
};

} // namespace brenkolt::batch::ui
