#pragma once
// The "Remove special charters" window: picks what to clean, scans it into
// the cleaner's work list, ticks the rules the names call for, lists the names
// "Check" proposes for review and has "Rename List" carry them out. The jobs
// themselves are sync::NameCleaner's.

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
class QShowEvent;

namespace brenkolt::foundation {
class AppContext;
}
namespace brenkolt::playlist {
struct PlaylistContext;
}

namespace brenkolt::sync::ui {

// What the window reaches outside itself; an empty link does nothing.
struct CleanerLinks {
    // The main window's "Voice" button, locked while a scan runs.
    std::function<void(bool enabled)> setVoiceButtonEnabled;
    // Exit: the busy guard cleared.
    std::function<void()> exitDone;
    // The window's colour from the colour scheme.
    std::function<void()> applyWindowColour;
    // The pickers: a folder, or a file through a name filter; empty for none.
    std::function<QString(const QString& start)> chooseFolder;
    std::function<QString(const QString& start, const QString& filter)> chooseFile;
    // The main window, locked from the first rename to the last.
    std::function<void()> lockMainWindow;
    std::function<void()> unlockMainWindow;
    QWidget* mainWindow = nullptr; // where the note after renamed banks shows
    // The bank file of the song grid's current record; empty without one.
    std::function<QString()> currentBankPath;
    // The main window's sub-folder filter text and its list of sub-folders.
    std::function<QString()> subFolderFilter;
    std::function<QStringList()> subFolders;
    // Exit: the main window's work list box hidden.
    std::function<void()> hideMainWorkList;
    // The bank shown in the main window's panels (its layout expanded first).
    std::function<void(const QString& bankPath)> showBank;
    // Renamed banks wait for the song database's rebuild.
    std::function<bool()> renamedFilesPending;
    std::function<void(bool pending)> setRenamedFilesPending;
    std::function<void()> createDatabase;
    // The playlists renamed banks follow into.
    std::function<const playlist::PlaylistContext*()> playlists;
};

class TForm14 : public QWidget, private CleanerJobView, private RenameJobView {
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);
    ~TForm14() override;

    // The configuration, the messages and the event pump; runs FormCreate.
    void attach(foundation::AppContext& context);
    void setLinks(CleanerLinks links);
    const CleanerLinks& links() const { return m_links; }

    // The menu's start: the file list and its label hidden, the buttons up
    // in the compact window without "Rename List", the replacement edits
    // emptied and locked, shown, and the replacement rule locked.
    void openCompact();

    // Whether Scan or Check is running (the main window stays idle meanwhile).
    bool specialCharJobRunning() const { return m_cleaner.specialCharJobRunning(); }
    // The main window's timer blinks the busy mark while a job runs.
    void ToggleBusyMark();

    NameCleaner& cleaner() { return m_cleaner; }

    void FormActivate();
    void BitBtn1Click();  // "Exit"
    void Button1Click();  // ".* to RGT"
    void Button2Click();  // "Scan"
    void Button3Click();  // "Check"
    void Button4Click();  // "File Select"
    void Button5Click();  // "Get SubDir"
    void Button6Click();  // "All"
    void Button7Click();  // "Rename List"
    void Button8Click();  // "Delete"
    void Button9Click();  // the folder picker of file mode
    void Button10Click(); // "Apply"
    void Button11Click(); // "Break"
    void ListBox1Click();
    void ListBox1DblClick();
    void CheckBox1Click();
    void CheckBox5Click();
    void CheckBox8Change();
    void CheckBox9Change();
    void CheckBox14Change();
    void ComboBox1Change();
    void Edit3Click();
    void Edit4Click();
    void Edit4MouseLeave();
    void ToggleBox1Change();

    void ClearRuleOptions();
    void ResetCleanerLayout();
    void EndCleanerJob();
    void ShowFolderPickers();
    void ShowCsvControls(bool visible);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int widthForRules() const;
    int compactHeight() const;
    void growToFullHeight();
    // CleanerJobView
    void scanStarted() override;
    void entriesShown(const QStringList& entries) override;
    void bankSetAside(const QString& line) override;
    // RenameJobView
    void lockMainWindow() override;
    void unlockMainWindow() override;
    void proposalDone(int line) override;

    void buildRuleOptions(QWidget* parent);
    void buildPickers(QWidget* parent);
    void buildLowerPart(QWidget* parent);
    void setHints();
    void connectHandlers();
    QString text(const char* key) const;
    // Every picker first hides the German note, resets the layout and hides
    // "Rename List" and "Check".
    void pickerStarts();
    void setChooserStart(int item);
    void showPlaylistNote();
    ContentsSeparator chosenSeparator() const;

    QCheckBox* ruleBox(NameRule rule) const;
    RuleOptions tickedRules() const;
    void ruleOptionClicked();
    void showMessage(const foundation::UserMessage& message);
    void beep();

    foundation::AppContext* m_context = nullptr;
    CleanerLinks m_links;
    NameCleaner m_cleaner;
    // Where the folder and file choosers start, by the extension chosen.
    QString m_folderChooserStart;
    QString m_fileChooserStart;
    int m_selectedRenameLine = -1; // the proposal being edited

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
    QPushButton* Button1 = nullptr;
    QPushButton* ToggleBox1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
};

} // namespace brenkolt::sync::ui
