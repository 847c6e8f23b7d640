#pragma once
// The "Change directory entries" window: the old and new directory, the link
// types, the old and new device and the options that the link rewrites take.

#include "batch/link_actions.h"
#include "batch/link_paths.h"
#include "batch/pad_audio_links.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brenkolt::foundation {
class AppContext;
}

namespace brenkolt::songdb {
struct PathWindowFill;
struct PathWindowState;
}

namespace brenkolt::batch::ui {

// What the window asks of the program and the main window.
struct ChangeDirectoryLinks {
    std::function<QString(QWidget* owner, const QString& start)> chooseFolder; // native path, empty when cancelled
    std::function<bool()> mainPathChoice;       // the main window's "Path" choice is checked
    std::function<void()> openSubFolderChooser; // the main window's "Subdirectory"
    std::function<void()> activated;            // the main window's tag group and sub-folder list go
    // Exit: the main window's choices back, the busy name cleared.
    std::function<void()> exited;
    std::function<void(bool running)> setLongJobRunning;
    // The main window: the messages about what was entered lie over it.
    std::function<QWidget*()> mainWindow;
    // The main window's status help line.
    std::function<void(bool show)> showStatusHelp;
    // The main window after a hand-over to the lists' "Path" mode, and its
    // choices back on "Play" before a deletion; the info note goes with both.
    std::function<void()> handedOver;
    std::function<void()> choicesToPlay;
    std::function<void()> hideInfoNote;
    // After "Delete directory": the main window's "Delete" choice enabled
    // again, unless its lists show the voices.
    std::function<void()> enableDeleteChoice;
};

// Rewrites the folder and drive of file links in banks.
class TForm10 : public QWidget {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);
    ~TForm10() override;

    // The texts for hints and alerts and the settings for drives and the
    // workstation's folders.
    void attach(foundation::AppContext& context);
    void setLinks(ChangeDirectoryLinks links);
    const ChangeDirectoryLinks& links() const { return m_links; }
    void setLongJobRunningLink(std::function<void(bool running)> link);
    // The main window's sub-folder choice, for the multipad folder.
    void setSubFolderText(const QString& text);
    // A running link rewrite stops after the bank in hand when Exit is clicked.
    void setRunningRewriter(LinkPathRewriter* rewriter) { m_rewriter = rewriter; }
    // The bank-mode run of the three actions over the sub-folder's banks; it
    // gives the number of links written.
    void setBankRewrite(std::function<int(const LinkRewriteOptions& options)> run) { m_bankRewrite = std::move(run); }
    // "Old directory", "New directory" and "Rename directory" wait while a
    // rewrite runs.
    void enableDirectoryButtons(bool enabled);
    // What the action buttons hand over.
    QString OldLinkDir;
    QString NewLinkDir;
    // The choices as the rewrite takes them.
    LinkRewriteOptions rewriteOptions() const;

    // The main window's lists in "Path" mode rewrite one link at a time: the
    // action chosen here goes back to them (an empty folder for "Delete
    // directory"). Unset, or while singleLinkMode answers false, the two
    // buttons leave the lists alone.
    std::function<bool()> singleLinkMode;
    std::function<void(const QString& newDirectory)> choosePathAction;
    std::function<void(const QString& text)> refuse;

    // "Change path entries" opened the window: the kinds and the old folder
    // can be chosen.
    void EnableChangeDirControls();
    // The linked-file lists' "Path" choice fills them itself.
    void DisableChangeDirControls();

    // "Reset all": link types, folders, device lists and options back to
    // their start; the old list's last four devices keep their ticks.
    void Button7Click();
    void Button2Click(); // "Old directory"
    void Button3Click(); // "New directory"
    void Button4Click(); // "Subdirectory"
    void Button9Click(); // "Old Voice root dir."
    void FormActivate();
    // The link types by number (0 or above 11: none).
    void SelectLinkType(int kind);
    // The window's warning when the old directory lies outside a ticked
    // type's workstation folder.
    void CheckOldDirAgainstFolders();
    // "Rename directory", "Delete directory" and "Delete entry": the checks
    // and the question, then the rewrite of the sub-folder's banks or, in the
    // lists' one-link mode, the new directory handed to the main window.
    void Button1Click();
    void Button5Click();
    void Button6Click();
    // "External audio link file directory": the multipad files of a chosen
    // folder listed and, when asked for, the audio links in them.
    void Button8Click();
    // A listed audio link's directory becomes the old and the new directory.
    void ListBox2DblClick();
    // "Exit": stops a running rewrite, hides the window and gives the main
    // window its choices back.
    void BitBtn1Click();

    // The menu's "Change path entries": the device edit hidden, everything
    // reset, the title set, the window shown with the folder edits (read
    // only), the sub-folder choice and the kinds enabled, "Only new drive"
    // unticked.
    void openForPathEntries();
    // "Audio Link Multi Pad" unticked; the old voice root and the
    // sub-folder choice locked (the linked-file lists' "Path" and "Memory").
    void lockVoiceRootChoice();
    // The lists' "Path" mode rewrites one link at a time: the device edit
    // shown, the sub-folder, the file types and the old devices locked, "Only
    // new drive" free and unticked, "Delete directory" enabled, the new folder
    // editable.
    void prepareForSingleLinks();
    // A keyboard type change: "Only new drive" and "With expansion pack on"
    // unticked.
    void clearDriveChoices();
    // "Ext. Voice Left", "R1", "R2", "R3": which voice parts a rewrite of
    // external voice links changes.
    std::array<QCheckBox*, 4> externalVoiceBoxes() const { return {CheckBox9, CheckBox10, CheckBox11, CheckBox12}; }
    // "Only new drive", "With expansion pack on" and the new folder's edit.
    bool onlyNewDrive() const;
    bool expansionPackOn() const;
    // The new folder's edit; its prompt as "Choose new directory" in either language.
    QString newDirectoryText() const;
    static constexpr const char* kNewDirectoryPrompt = "Choose new directory";
    // "Including all subdirectories" unticked.
    void untickSubdirectories();
    // The old external devices can be chosen.
    void allowOldDevices();
    // What the linked-file lists read of the window and write into it when an
    // entry is passed over in "Path" mode.
    void readPathState(songdb::PathWindowState& state) const;
    void applyPathFill(const songdb::PathWindowFill& fill);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void connectHandlers();
    void linkTypeToggled(int type, bool checked);
    void UpdateDeleteEntryButton();
    void ApplyOldDeviceLetter();
    void ApplyNewDeviceLetter();
    void oldDeviceClicked(int row);
    void newDeviceClicked(int row);
    void Edit1Change();
    void Edit2Change();
    void Edit1EditingDone();
    void Edit2EditingDone();
    void Edit1Click();
    void Edit2Click();
    void CheckBox6Change();
    void CheckBox8Change();
    void CheckBox14Change();
    void CheckBox15Change();
    void MoveUpOneFolder(const QString& path);
    void setColour(QLineEdit* edit, const char* colour);
    // A folder chosen on this machine in the keyboard's form, relative to the
    // device folder or stick that holds it; empty and refused, naming it, when
    // it lies in none.
    QString keyboardFolder(const QString& nativeFolder);
    // A folder picked on this machine, in the keyboard's form; empty when
    // cancelled or refused.
    QString chooseKeyboardFolder();
    // The Sync window's MIDI, Audio, Style, Multipad and Text folders in the
    // keyboard's form, the form the links name them in; empty where a folder
    // has none (not set, its stick not mounted, in no device folder).
    WorkstationFolders workstationFolders() const;
    // "Including all subdirectories" measures the links against those forms:
    // with the box ticked and a ticked type's folder without one, the box is
    // cleared and the alert says which. True when it was refused.
    bool refuseSubfoldersWithoutKeyboardForm();
    QCheckBox* linkTypeBox(int type) const;
    LinkActionInput actionInput() const;
    // Shows a refusal; asks a question and gives the answer.
    void showActionMessage(const LinkActionMessage& message);
    bool askActionQuestion(const LinkActionMessage& message);
    QString actionText(const LinkActionMessage& message) const;
    void runBankRewrite();
    // Refuses, rewrites or hands over as the plan says; true when the action
    // goes on to settle the windows, false when it ended here.
    bool carryOutPlan(const LinkActionPlan& plan, const QString& handOverDir, bool settleBeforeHandOver);
    // The multipad files of the folder edit rewritten in mode 'W' or 'D',
    // then their audio links listed anew.
    void runPadRewrite(QChar mode);
    PadAudioRewriteInput padRewriteInput() const;
    // The audio links found, sorted, each once.
    void showPadLinks(const QStringList& paths);
    void reportSkippedPadFiles(const QList<PadFileSkip>& skipped, const QString& headingKey);

    foundation::AppContext* m_context = nullptr;
    ChangeDirectoryLinks m_links;
    LinkPathRewriter* m_rewriter = nullptr;
    std::function<int(const LinkRewriteOptions&)> m_bankRewrite;
    int OldDeviceChoice = 0;
    int NewDeviceChoice = 0;
    bool PadAudioModeSet = false;
    bool ExpansionFirstUse = true;
    QString LastOldDirText;
    bool OldDirClicked = false;
    bool m_showing = false; // the window writes its own controls

    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* Button4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    QCheckBox* CheckBox11 = nullptr;
    QCheckBox* CheckBox12 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    // The link kinds: "MIDI", "Audio", "Style", "Multipad", "Text".
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QPushButton* Button2 = nullptr; // "Old directory"
    QPushButton* Button6 = nullptr; // "Delete entry"
    QLineEdit* Edit5 = nullptr;     // the old voice root folder
    QPushButton* Button1 = nullptr; // "Rename directory"
    QPushButton* Button5 = nullptr; // "Delete directory"
    QPushButton* Button9 = nullptr; // "Old Voice root dir."
    QCheckBox* CheckBox7 = nullptr;  // "Chord Looper"
    QCheckBox* CheckBox13 = nullptr; // "MIDI Setting"
    QCheckBox* CheckBox14 = nullptr; // "Audio Link Multi Pad"
    QCheckBox* CheckBox15 = nullptr; // "Including all subdirectories"
    QListWidget* CheckListBox1 = nullptr; // the old external device
    QListWidget* CheckListBox2 = nullptr; // the new external device
    QPushButton* Button3 = nullptr;       // "New directory"
    QPushButton* Button8 = nullptr;       // "External audio link file directory"
    QComboBox* ComboBox1 = nullptr;       // the expansion pack's drive
    QListWidget* ListBox1 = nullptr;      // multipad files found
    QListWidget* ListBox2 = nullptr;      // audio links found
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QGroupBox* GroupBox2 = nullptr;       // "Change device"
};

} // namespace brenkolt::batch::ui
