#pragma once
// The main window: the song list, the registration panels and the performance
// controls hang off it, and every ordinary end of the program passes its Exit.

#include "foundation/busy_guard.h"
#include "app/single_instance.h"
#include "app/ui/main_window_lock.h"
#include "foundation/startup_steps.h"
#include "foundation/ui/window_stacking.h"
#include "platform/clock/clock.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSlider;
class QStatusBar;
class QTableView;
class QSystemTrayIcon;
class QToolButton;
class QTreeWidget;

namespace brenkolt::app {
class ExitRoutine;
class MenuLinks;
enum class ToolOpener;
} // namespace brenkolt::app
namespace brenkolt::foundation {
class AppContext;
} // namespace brenkolt::foundation

namespace brenkolt::bank {
struct AnalysisRun;
struct BankAnalysis;
}

namespace brenkolt::songdb {
struct CellClickContext;
struct NameEditOpening;
}

namespace brenkolt::songdb::ui {
class BankTools;
class TagPanel;
class LinkListHandlers;
class SongGrid;
struct OnScreenKeyboardControls;
struct SongFilterControls;
}

namespace brenkolt::foundation::ui {
class DbNavigator;
class KeyTabRows;
}

namespace brenkolt::musicfinder {
class BankExport;
}

namespace brenkolt::app::ui {

class MainSongList;
class ScriptScreenConversion;
class MainExitWindows;
class WindowSet;
struct MainWindowServices;

// The program's main window (Form2); it never closes by itself.
class TForm2 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kMainWidth = 1096;
    static constexpr int kMainHeight = 560;
    // "Next song" on the row of buttons under the grid; grown, it still ends
    // above the status bar.
    static constexpr int kNextSongTop = 492;
    static constexpr int kNextSongHeight = 27;
    static constexpr int kNextSongTallHeight = 45;
    // The Memory toggles' top inside their group box, under its title.
    static constexpr int kMemoryTogglesTop = 17;
    // The side's top row: the language toggle and, beside it, the frame the
    // sub-folder list rests in while it is not shown.
    static constexpr int kSideTopRowHeight = 40;

    TForm2(foundation::AppContext& context, MainWindowServices& services, WindowSet& windows);
    ~TForm2() override;

    // The creation handler: start-up duties, initial values and layout.
    void FormCreate();
    // Every activation; the first one opens the song database.
    void FormActivate();
    // The main window moved or changed size.
    void FormChangeBounds();

    void ResetMainLayout();
    // Where a bank tool ("Change entries", "Import FNR / MIDI / MP3") stands:
    // clear of the bank picking (bankPickingClearance), the main window
    // stepping aside where the screen has no room; ToolPlaces calls it.
    void placeBankToolClearOf(QWidget* tool);
    void LockMainWindow();
    void UnlockMainWindow();
    // The two labels over the filter line: "Read file: " and nothing while a
    // bank tool walks the banks; after it the filter's rules, as the window
    // showed them before, and "Search directory".
    void showRunLabels();
    void showFilterLabels();
    // The filter box's rules, the one caption its label shows.
    static constexpr const char* kFilterRulesCaption = "Filter A*,a*,+*,*a*";
    void SetHintsEnabled(bool On);
    void ShowStatusHelp(bool Show);

    // Exit: the one ordinary end of the program (ends or restarts it).
    void MenuItem2Click();
    // The program is ending: Exit ran, or the start stopped at its checks
    // (a defective settings file, the portable mode's end); nothing more is
    // to be written.
    bool programEnding() const { return m_exitDone; }

    // --- main menu ----------------------------------------------------------
    // The subsystems the openers and Exit call; unwired stand-ins until set.
    void setMenuLinks(MenuLinks& links);
    void MenuItem1Click();
    void MenuItem3Click();
    void MenuItem4Click();
    void MenuItem6Click();
    void MenuItem9Click();
    void MenuItem11Click();
    // What "Change directory entries" does to this window as it shows and
    // as it is left.
    void ChangeDirectoryActivated();
    void ChangeDirectoryExited();
    // Its directory handed over to the lists' "Path" mode: "Play" off,
    // "Delete" free unless the voices show, the busy name cleared.
    void ChangeDirectoryHandedOver();
    // Before a deletion: "Play" chosen, "Delete" and "Path" not, "Path"
    // under its plain caption.
    void ChangeDirectoryChoicesToPlay();
    // After "Delete directory": "Delete" free again unless the voices show.
    void ChangeDirectoryDeleteChoiceBack();
    void MenuItem13Click();
    void MenuItem14Click();
    void MenuItem15Click();
    void MenuItem17Click();
    void MenuItem19Click();
    void MenuItem22Click();
    void MenuItem23Click();
    void MenuItem24Click();
    void MenuItem25Click();
    void MenuItem26Click();
    // Note 2217 the first time a tool opens in this run.
    void ShowToolNoteOnce();
    // Has no effect; the exit paths of Setup and the Playlist call it.
    void EnableMenuItems() {}
    // The language toggle: switches the marker files and restarts.
    void ToggleBox3Change();
    void Button11Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void Button10Click();
    void Button16Click();
    void ListBox6Click();
    void TrayIcon1Click();
    void showTrayIcon();
    void Button10MouseDown();
    // --- stage controls -----------------------------------------------------
    // "Playlist" grows upward while the pointer is over it.
    void Button9MouseMove();
    void Button9MouseLeave();
    // The hidden "CloseForm4" box's routine: runs the Playlist window's Exit
    // when that window is open.
    void CheckBox8Change();
    // "I/O": following the keyboard on or off.
    void CheckBox11Change();
    // "RSC" and the script window's "Run script" stay in step.
    void CheckBox12Change();
    // "Script screen change": the bank scripts and the target-screen panel.
    void MenuItem21Click();
    // The panel's file field: back to all bank scripts.
    void Edit10Click();
    // The conversion behind the target-screen panel; the menu entry is
    // offered only once there is one.
    void setScreenConversion(ScriptScreenConversion* conversion);

    // The configuration list: a pick switches the device configuration.
    void connectConfigurationHandlers();
    void ComboBox1Change();
    void ComboBox1Click();

    // "Import a bank file", "Check Bank File" and the check's result list;
    // they do nothing until the wiring hands over the bank tools.
    void MenuItem20Click();
    void MenuItem12Click();
    void ListBox4MouseLeave();
    void ListBox4Click();
    void setBankTools(songdb::ui::BankTools* tools) { m_bankTools = tools; }
    // "Export Bank to CSV" and the handlers of its choice window; the menu
    // item does nothing until the wiring hands over the export. longJob
    // marks the time keyboard input waits.
    void MenuItem7Click();
    void setBankExport(musicfinder::BankExport* exporter, std::function<void(bool)> longJob);
    void MessageACheckb(QObject* Sender);
    void MessagePCheckb(QObject* Sender);
    void MessageWCheckb(QObject* Sender);
    void MessageCCheckb(QObject* Sender);
    void MessageFComboBox(QObject* Sender);
    void MessageButton1Click();
    void MessageButton2Click();
    // The tag panel inside "Tag search" (GroupBox13).
    songdb::ui::TagPanel& tagPanel() { return *m_tagPanel; }

    // --- record editing under the grid ---------------------------------------
    // The navigator's handlers by the selected column; false ends the action.
    bool DBNavigator1BeforeAction(int Button);
    void DBNavigator1Click(int Button);
    // "Post" and "Cancel" of the name edit.
    void BitBtn17Click();
    void Button13Click();
    // The name edit: a typed double quote goes again; the right button pastes
    // the name a right click on a BANK cell remembered.
    void Edit3Change();
    void Edit3MouseDown(Qt::MouseButton Button);
    QPushButton* bitBtn17() const { return BitBtn17; }
    QPushButton* button13() const { return Button13; }

    // The song database with its grid, filter, jump and navigator bindings.
    MainSongList& songList() { return *m_songList; }
    // The voice and linked-file lists with their Play/Delete/Path choice.
    songdb::ui::LinkListHandlers& linkLists() { return *m_linkLists; }
    songdb::ui::SongGrid* songGrid() const { return m_songGrid; }
    // Where on the screen the musician picks banks for a tool window: the
    // filter line with "Clear filter" and "Select SubDir", and the grid's
    // bank and sub-folder columns as far as they show.
    QRect bankPickingArea() const;
    // "Change entries" will rebuild the database when it closes.
    bool rebuildDatabaseOnExit();
    // What a click on the song grid needs to know of this window.
    songdb::CellClickContext cellClickContext() const;
    // Puts an analysis onto the file and voice lists, captions and colours (and
    // the "Change entries" memory boxes), then shows its message.
    void ShowBankAnalysis(const bank::BankAnalysis& state, const bank::AnalysisRun& run);

    // --- registration data panels ------------------------------------------
    // The detail layout: link lists, the Data group, height 733.
    void ExpandMainLayout();
    // Collapses or expands the detail layout.
    void BitBtn1Click();
    // "Voice" / "Style": the voice view of the four parts and back.
    void Button2Click();
    // Empties the Data group back to "Split points".
    void ResetVoiceDataGroup();
    void ShowFingeringType(int Memory);
    // Kind 'M' a tempo, 'A' an audio time stretch; 0 leaves the scale hidden.
    void ShowTempoScale(QChar Kind, int Value);
    // List 1, 3, 5 or 9 and the clicked item's index; -1 does nothing.
    void ShowLinkedFileData(int List, int Item);
    // List 10 to 13 (Left, Right 1 to 3); another list only clears the switches.
    void ShowVoiceData(int List, int Memory);
    void ShowSplitPoints(int Memory);
    // The split zones by index (style, left, right 1/2, right 3): whether one
    // is shown, and its text switched between its own background colour and
    // the default, so that it blinks.
    bool splitZoneShown(int zone) const;
    void toggleSplitZoneBlink(int zone);

    // --- help pictures -------------------------------------------------------
    // "?" / "X": the help tree in place of the grid.
    void Button20Click();
    // A picture chosen in the help tree opens in the help window.
    void TreeView1Click();

    // The client area's height (without menu bar), as the window's height counts.
    int clientHeight() const;
    void setClientHeight(int height);

    // --- state other parts read --------------------------------------------
    bool FirstActivation = false;
    bool CompactLayout = false;
    // The analysis lists show the parts' voices instead of the linked files
    // (main window: the "Voice"/"Style" button then reads "Style").
    bool showsVoices = false;
    // The voice data is closed and the "Voice"/"Style" button offers "Show Voice".
    bool voiceDataClosed = false;
    bool HintsShown = true;
    // The second screen resolution is in force.
    bool ScreenModeChanged = false;
    bool SetupFirstPlacement = true;
    int SetupMonitorIndex = 0;
    int SpinEdit6AtSetupOpen = 0;
    foundation::ToolNoteOnce toolNote;
    bool PortableMode = false;
    QString ActiveFunctionName;
    // Ends the busy name only when it is ownName (see foundation::releaseBusyName).
    void releaseBusyName(const char* ownName);
    QString ExeNameUpper;
    QString ProgramDriveRoot;
    QString DefaultBankFileName;
    QString MusicFinderGridHint;
    QString WorkStInfoPath;
    // The on-screen keyboard types into the jump field (else into the filter).
    bool JumpKeyboardActive = false;
    // The CSV file the bank export wrote last.
    QString LastExportFile;
    // The voice view is shown, also while the window is collapsed in it.
    bool VoiceViewActive = false;
    // The memory whose split points the Data group shows; 0 after a reset.
    int ShownMemoryNo = 0;
    // A linked-file list entry is selected: the split zones blink.
    bool LinkListSelected = false;
    // The split display last drew the Left zone (Edit6).
    bool leftZoneDrawn = false;
    // The on-screen keyboard was showing when the help tree opened.
    bool KeyboardHiddenByHelp = false;
    // The help pictures' language folder, "EN" or "DE".
    QString HelpLanguage;
    int LastMainFormTop = 0;
    int LastMainFormLeft = 0;
    // The compact window's top before it unfolded; folding puts it back there.
    std::optional<int> topBeforeUnfolding;
    foundation::GridWidths gridWidths;
    QString TagText1, TagText2, TagText3, TagText4, TagText5;

    SingleInstanceServer IPCServer1;
    AppMutex appMutex;
    std::unique_ptr<platform::Timer> Timer2;
    // Start and pause the housekeeping of the main window's timer routines
    // (MainTimers), which set them once they are wired. Until then only Timer2
    // is started and paused, on its own.
    std::function<void()> startHousekeeping;
    std::function<void()> pauseHousekeeping;
    // Each hook by name and whether it is set, for the check of the wiring.
    template <class Visit>
    void forEachHook(Visit&& visit) const
    {
        visit("startHousekeeping", bool(startHousekeeping));
        visit("pauseHousekeeping", bool(pauseHousekeeping));
    }

    // --- controls that the wiring reaches ------------------------------------
    // The filter, jump and sub-folder controls, for the song filter's handlers.
    songdb::ui::SongFilterControls songFilterControls() const;
    // The on-screen keyboard's tab row and what it types into.
    songdb::ui::OnScreenKeyboardControls onScreenKeyboardControls();
    // Empties the lists of linked files and voices (a new filter leaves no bank chosen).
    void ClearLinkedFileLists();
    // Empties the MIDI, audio and style lists.
    void ClearSongAndStyleLists();
    void ClearFileListSelections();
    // Ticks the first link mode ("Play") and enables or disables all three.
    void ResetLinkModeButtons(bool enable);
    // The voice list of the analysis is on screen.
    bool voiceListVisible() const;
    // The clicked bank's name in the playlist search edit.
    void setPlaylistSearchText(const QString& text);
    // "JumpToDir" in the folder jump box, no folder chosen.
    void resetJumpFolder();
    // The box's prompt "JumpToDir" in the program's language, the list as it is.
    void showJumpToDirPrompt();
    // What the box shows, its prompt as "JumpToDir" in either language.
    QString jumpFolderText() const;
    static constexpr const char* kJumpToDirPrompt = "JumpToDir";
    // The playlist chooser's list of playlist files.
    void showPlaylistNames(const QStringList& names);
    // The controls that other subsystems' handlers and hosts bind or read.
    QPushButton* bitBtn4() const { return BitBtn4; }
    QPushButton* bitBtn5() const { return BitBtn5; }
    // "Next song" grows downwards while the pointer is over it and shrinks
    // back when it leaves; its top stays, so a click never misses it.
    void setNextSongButtonTall(bool tall);
    QPushButton* bitBtn6() const { return BitBtn6; }
    // "Play Midi", the text view over the grid and the linked-file lists
    // (Song, Style, Audio, Multipad, Text, chord looper, MIDI setting).
    QPushButton* button1() const { return Button1; }
    // "Voice": locked while the file-name cleaner scans.
    void setVoiceButtonEnabled(bool on);
    QPlainTextEdit* memo2() const { return Memo2; }
    QGroupBox* panel2() const { return Panel2; }
    QListWidget* listBox2() const { return ListBox2; }
    QList<QListWidget*> linkedFileLists() const
    {
        return {ListBox1, ListBox3, ListBox5, ListBox9, ListBox8, ListBox16, ListBox17};
    }
    QPushButton* bitBtn9() const { return BitBtn9; }
    QPushButton* button9() const { return Button9; }
    QCheckBox* checkBox11() const { return CheckBox11; }
    QCheckBox* checkBox12() const { return CheckBox12; }
    QComboBox* comboBox1() const { return ComboBox1; }
    QComboBox* comboBox2() const { return ComboBox2; }
    QComboBox* comboBox3() const { return ComboBox3; }
    QTableView* dbGrid1() const { return DBGrid1; }
    foundation::ui::DbNavigator* dbNavigator1() const { return DBNavigator1; }
    QLineEdit* edit1() const { return Edit1; }
    QPushButton* button4() const { return Button4; }
    QPushButton* button5() const { return Button5; }
    QLineEdit* edit2() const { return Edit2; }
    QLineEdit* edit3() const { return Edit3; }
    QLineEdit* edit4() const { return Edit4; }
    QGroupBox* groupBox13() const { return GroupBox13; }
    QLabel* labelConnected() const { return LabelConnected; }
    // The connection label: the state the timers and "I/O" name ("Connected",
    // "Input Stop", "Blocked") in the program's language; while no MIDI
    // system answered, "No MIDI" in place of "Connected", with what to start.
    void showConnectionState(const QString& state);
    QListWidget* listBox7() const { return ListBox7; }
    QLineEdit* edit17() const { return Edit17; }
    QPushButton* button19() const { return Button19; }
    // The on-screen keyboard's tab row is shown.
    bool onScreenKeyboardShown() const;
    // The playlist chooser (also the list of bank scripts) with its search
    // field and button, below the side's top row, so that it covers neither
    // the language toggle nor the "Lists" buttons. Its own place: the frame
    // the sub-folder list enlarges for a while does not move it.
    void placePlaylistChooser();
    // The target-screen panel.
    QGroupBox* panel3() const { return Panel3; }
    QGroupBox* radioGroup1() const { return RadioGroup1; }
    QPushButton* button14() const { return Button14; }
    QPushButton* button6() const { return Button6; }
    QLineEdit* edit10() const { return Edit10; }
    QPushButton* button15() const { return Button15; }
    QSpinBox* spinEdit1() const { return SpinEdit1; }
    QSpinBox* spinEdit2() const { return SpinEdit2; }
    QAction* menuItem5() const { return MenuItem5; }
    QAction* menuItem8() const { return MenuItem8; }
    QProgressBar* progressBar2() const { return ProgressBar2; }
    QRadioButton* radioButton3() const { return RadioButton3; }
    QToolButton* speedButton1() const { return SpeedButton1; }
    QPushButton* toggleBox1() const { return ToggleBox1; }
    QPushButton* toggleBox2() const { return ToggleBox2; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // --- controls, named as the window definition names them ----------------
    // A songdb::ui::SongGrid; songGrid() gives it with its own type.
    QTableView* DBGrid1 = nullptr;
    foundation::ui::DbNavigator* DBNavigator1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image4 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QLabel* LabelConnected = nullptr;

    QGroupBox* GroupBoxFilter = nullptr;
    // The filter's rules, and "Read file: " while a bank tool walks the banks.
    QLabel* Label1 = nullptr;
    // "Search directory" over the bank and sub-folder line; empty during a run.
    QLabel* Label4 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button7 = nullptr; // ends the detail view
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QCheckBox* CheckBox11 = nullptr;
    QCheckBox* CheckBox12 = nullptr;
    QPushButton* Button17 = nullptr;

    QGroupBox* GroupBox3 = nullptr;
    QPushButton* ToggleBox2 = nullptr;
    QPushButton* ToggleBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;

    QGroupBox* GroupBox4 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox10 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QListWidget* ListBox3 = nullptr;
    QListWidget* ListBox12 = nullptr;
    QListWidget* ListBox17 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QListWidget* ListBox5 = nullptr;
    QListWidget* ListBox11 = nullptr;
    QGroupBox* GroupBox7 = nullptr;
    QListWidget* ListBox8 = nullptr;
    QGroupBox* GroupBox8 = nullptr;
    QListWidget* ListBox9 = nullptr;
    QListWidget* ListBox13 = nullptr;
    QListWidget* ListBox16 = nullptr;
    QGroupBox* GroupBox11 = nullptr;
    QLabel* Label22 = nullptr; // the new folder of "Path ren"
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox10 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QSlider* TrackBar2 = nullptr;
    QLabel *Label2 = nullptr, *Label5 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr,
           *Label21 = nullptr, *Label24 = nullptr, *Label29 = nullptr;
    QLineEdit *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr,
              *Edit20 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel *Label9 = nullptr, *Label7 = nullptr, *Label11 = nullptr, *Label8 = nullptr, *Label10 = nullptr,
           *Label12 = nullptr, *Label3 = nullptr;
    QCheckBox* CheckBox13 = nullptr;

    QLineEdit* Edit4 = nullptr;
    QPushButton* Button12 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox1 = nullptr;

    QPushButton* Button9 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* BitBtn4 = nullptr;

    QPushButton* Button1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn8 = nullptr;
    QPushButton* BitBtn9 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* Button16 = nullptr;
    QPushButton* Button20 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QPushButton* BitBtn17 = nullptr; // "Post" of the name edit
    QPushButton* Button13 = nullptr; // "Cancel" of the name edit

    QTreeWidget* TreeView1 = nullptr;
    QPushButton* ToggleBox3 = nullptr;
    QGroupBox* GroupBox13 = nullptr;
    QLineEdit* Edit17 = nullptr;
    QPushButton* Button19 = nullptr;
    QListWidget* ListBox7 = nullptr;
    QGroupBox* GroupBox14 = nullptr;

    foundation::ui::KeyTabRows* TabControl1 = nullptr;
    QLabel* Panel1 = nullptr;

    QGroupBox* Panel3 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* Button6 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QPushButton* Button15 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QListWidget* ListBox6 = nullptr;
    QListWidget* ListBox4 = nullptr; // the bank check's report
    QListWidget* ListBox15 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QGroupBox* Panel2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    QMenu* MenuItem1 = nullptr;
    QAction *MenuItem2 = nullptr, *MenuItem3 = nullptr, *MenuItem4 = nullptr, *MenuItem5 = nullptr,
            *MenuItem6 = nullptr, *MenuItem7 = nullptr, *MenuItem8 = nullptr, *MenuItem9 = nullptr,
            *MenuItem10 = nullptr, *MenuItem11 = nullptr, *MenuItem12 = nullptr, *MenuItem13 = nullptr,
            *MenuItem19 = nullptr, *MenuItem20 = nullptr;
    QAction *MenuItem14 = nullptr, *MenuItem15 = nullptr, *MenuItem17 = nullptr, *MenuItem18 = nullptr,
            *MenuItem21 = nullptr, *MenuItem22 = nullptr, *MenuItem23 = nullptr, *MenuItem24 = nullptr,
            *MenuItem25 = nullptr, *MenuItem26 = nullptr;
    QSystemTrayIcon* TrayIcon1 = nullptr;

    void buildControls();
    void openNameEdit(const songdb::NameEditOpening& opening);
    void closeNameEdit();
    void buildStageControls();
    void buildDataGroup();
    QCheckBox* dataSwitch(int index) const;
    QListWidget* linkList(int list) const;
    void applyLinkedFileData(int List, const QString& itemText);
    void closeHelpTree();
    QRect nearestMonitor() const;
    void placeDetailZone(int top);
    void placeDriveRow();
    void showLeftZoneIfDrawn();
    void buildMenu();
    void setInitialValuesA();
    void setInitialValuesB();
    void setNavigatorHints();
    void applyColours();
    void fillConfigurationLists();
    void runPortableMode(bool& driveChanged, QString& newDrive, QString& previousDrive);
    void centreOnRecordedMonitor();
    void firstActivationDatabase();
    void centreImportGuide();
    // What a bank tool ("Change entries", "Import FNR / MIDI / MP3") leaves
    // in sight, on the screen: `must` always, `rather` too where there is room.
    struct BankToolClearance {
        QRect must;
        QRect rather;
    };
    // The "Menu" titles, the filter line with its buttons and "Memory on"
    // beside them always, the grid's bank columns too; the sub-folder list
    // while that list shows (the tool then goes below the menu titles).
    BankToolClearance bankPickingClearance() const;
    void stepBackAfterBankTools();
    // A bank tool framed on the screen, `besides` not counted.
    bool bankToolShown(const QWidget* besides = nullptr) const;
    void FormPaint();
    // The window's top and left edge kept, and the import guide centred on it.
    void rememberPlace();
    void FormCloseQuery();
    void connectMenu();
    void runHousekeeping();
    // The checks every tool window of the menu shares before it opens: no song
    // table, a window already shown (restored), a busy function (refused);
    // true when the window is to be prepared.
    bool openTool(ToolOpener tool, QWidget* window, const std::function<void()>& beforeToolNote = {});
    MenuLinks& links();

    foundation::AppContext& m_context;
    MainWindowServices& m_services;
    WindowSet& m_windows;
    QWidget* m_client = nullptr;
    int m_clientHeight = kMainHeight;
    QHash<QWidget*, QString> m_hints;
    MainWindowLock m_lock;
    bool m_exitDone = false;
    QString m_connectionState = QStringLiteral("Connected");
    std::unique_ptr<MenuLinks> m_unwiredLinks;
    MenuLinks* m_links = nullptr;
    std::unique_ptr<ExitRoutine> m_exitRoutine;
    songdb::ui::SongGrid* m_songGrid = nullptr;
    // Where the language toggle sits while the help tree is closed.
    QWidget* m_languageToggleHome = nullptr;
    QRect m_languageToggleGeometry;
    bool m_languageToggleShown = true;
    // Whether the side panel showed before the screen conversion took its place.
    bool m_sidePanelBeforeConversion = true;
    // Where this window stood before it stepped aside for a bank tool, and
    // where it stepped to.
    QPoint m_placeBeforeBankTools;
    std::optional<QPoint> m_steppedAside;
    // Folded when the first bank tool opened.
    bool m_compactBeforeBankTools = true;
    std::unique_ptr<MainSongList> m_songList;
    std::unique_ptr<songdb::ui::LinkListHandlers> m_linkLists;
    void buildLinkLists();
    songdb::ui::BankTools* m_bankTools = nullptr;
    musicfinder::BankExport* m_bankExport = nullptr;
    std::function<void(bool)> m_exportLongJob;
    songdb::ui::TagPanel* m_tagPanel = nullptr; // owned by GroupBox13
    void buildTagPanel();
    ScriptScreenConversion* m_screenConversion = nullptr;
    // Lays the windows this one brings forward once the window manager has them.
    foundation::ui::WindowStacking m_stacking;
    friend class MainExitWindows;
    friend class MainBankToolsWindow;
    friend class MainCreateDatabaseHost;
    friend class MainChangeEntriesWindow;
    friend class MainLinkRewriteWindow;
    friend class MainSongImportWindow;
    friend class MainBankExportWindow;
    friend class MainCsvImportView;
};

} // namespace brenkolt::app::ui
