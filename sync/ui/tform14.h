#pragma once
// The "Remove special charters" window: picks what to clean, scans it into
// the cleaner's work list, ticks the rules the names call for and lists the
// names "Check" proposes. The job itself is sync::NameCleaner's.

#include "sync/name_cleaner.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace brenkolt::foundation {
class AppContext;
}

namespace brenkolt::sync::ui {

// What the window reaches outside itself.
struct CleanerLinks {
    // The main window's "Voice" button, locked while a scan runs.
    std::function<void(bool enabled)> setVoiceButtonEnabled;
    // Exit: the busy guard cleared.
    std::function<void()> exitDone;
};

class TForm14 : public QWidget, private CleanerJobView {
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);
    ~TForm14() override;

    // The configuration, the messages and the event pump; runs FormCreate.
    void attach(foundation::AppContext& context);
    void setLinks(CleanerLinks links);

    // The menu's start: the file list and its label hidden, the buttons up
    // in the compact window without "Rename List", the replacement edits
    // emptied and locked, shown, and the replacement rule locked.
    void openCompact();

    // Whether Scan or Check is running (the main window stays idle meanwhile).
    bool specialCharJobRunning() const { return m_cleaner.specialCharJobRunning(); }
    // The main window's timer blinks the busy mark while a job runs.
    void ToggleBusyMark();

    NameCleaner& cleaner() { return m_cleaner; }

    void BitBtn1Click();  // "Exit"
    void Button2Click();  // "Scan"
    void Button3Click();  // "Check"
    void Button6Click();  // "All"
    void Button11Click(); // "Break"
    void CheckBox14Change();
    void ComboBox1Change();

    void ClearRuleOptions();
    void ResetCleanerLayout();
    void EndCleanerJob();
    void ShowFolderPickers();
    void ShowCsvControls(bool visible);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // CleanerJobView
    void scanStarted() override;
    void entriesShown(const QStringList& entries) override;
    void bankSetAside(const QString& line) override;

    QCheckBox* ruleBox(NameRule rule) const;
    RuleOptions tickedRules() const;
    void ruleOptionClicked();
    void showMessage(const foundation::UserMessage& message);
    void beep();

    foundation::AppContext* m_context = nullptr;
    CleanerLinks m_links;
    NameCleaner m_cleaner;

    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    QCheckBox* CheckBox11 = nullptr;
    QCheckBox* CheckBox12 = nullptr;
    QCheckBox* CheckBox13 = nullptr;
    QCheckBox* CheckBox14 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button11 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button9 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label4 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QLabel* Label3 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QLabel* Label6 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QPushButton* Button10 = nullptr;
};

} // namespace brenkolt::sync::ui
