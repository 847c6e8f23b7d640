#pragma once
// The "Monitor / Create script" window: builds the controls, mirrors the
// script editor's state into them and hands every handler to the editor.

#include "script/script_editor.h"
#include "script/script_runner.h"

#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

class QCheckBox;
class QDialog;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPlainTextEdit;
class QScrollArea;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabBar;

namespace brenkolt::bank {
class VoiceCatalogue;
} // namespace brenkolt::bank
namespace brenkolt::capture {
class MidiRecorder;
class PartSettings;
} // namespace brenkolt::capture
namespace brenkolt::foundation {
class MessageService;
} // namespace brenkolt::foundation
namespace brenkolt::midi {
class MidiPortSelection;
} // namespace brenkolt::midi
namespace brenkolt::platform {
class Clock;
class Desktop;
} // namespace brenkolt::platform

namespace brenkolt::script::ui {

// A caption the script logic keeps in English, in the program's language;
// one built with a number in it ("R1 Ch 2  On", "$Jump 3") shows its words so.
QString shownCaption(const QString& english);

class ScriptDialogs;

// The Music Finder window's effect reset, as the script window calls it.
class MusicFinderEffects {
public:
    virtual ~MusicFinderEffects() = default;
    virtual void Button34Click() = 0;
};

// What the window talks to; the program sets it once after creating the windows.
struct ScriptWindowServices {
    foundation::Settings* settings = nullptr;
    foundation::MessageService* messages = nullptr;
    midi::MidiPortSelection* ports = nullptr;
    ScriptHost* host = nullptr;
    RecordSettings* record = nullptr;
    ScriptDialogs* dialogs = nullptr; // null: the real file dialogs
    QWidget* mainWindow = nullptr;    // owner of the bank-script question
    // The player's timers and waits; without a clock there are no timers.
    platform::Clock* clock = nullptr;
    // The pointer and its side button, polled by Timer2.
    platform::Desktop* desktop = nullptr;
    // The player's neighbours; null ones do nothing.
    ScriptRunnerHost* runnerHost = nullptr;
    ScriptBeatDisplay* beatDisplay = nullptr;
    ViewerPages* viewerPages = nullptr;
    ScriptBeatCounters* beatCounters = nullptr;
    // The language the program runs in; it chooses the vocal-harmony list.
    QString languageCode = QStringLiteral("EN");
    // The language text of a key, for the controls' hints (null: no hints) and
    // the comments the editor writes into the script (null: English).
    std::function<QString(const QString&)> text = {};
    // "Create OTS": the part settings it completes and the catalogue naming
    // the voices; without them the button does nothing.
    capture::PartSettings* partSettings = nullptr;
    const bank::VoiceCatalogue* voices = nullptr;
};

// Edits, sorts, saves and runs scripts and records MIDI into them.
class TForm16 : public QWidget {
    Q_OBJECT
public:
    // A window over a script of its own, for showing it on its own.
    explicit TForm16(QWidget* parent = nullptr);
    // A window over the program's script, which outlives the window.
    explicit TForm16(ScriptEditor& editor, QWidget* parent = nullptr);
    ~TForm16() override;

    void setServices(const ScriptWindowServices& services);
    ScriptEditor& editor() { return m_editor; }

    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo4 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QListWidget* ListBox3 = nullptr;
    QListWidget* ListBox4 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr; // "SysEx Size"
    QCheckBox* CheckBox8 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    QCheckBox* CheckBox11 = nullptr;
    QCheckBox* CheckBox12 = nullptr;
    QCheckBox* CheckBox13 = nullptr;
    QCheckBox* CheckBox15 = nullptr;
    QCheckBox* CheckBox16 = nullptr;
    QCheckBox* CheckBox18 = nullptr;
    QCheckBox* CheckBox19 = nullptr;
    QCheckBox* CheckBox29 = nullptr;
    QCheckBox* CheckBox30 = nullptr;
    QCheckBox* CheckBox31 = nullptr;
    QPushButton* ToggleBox2 = nullptr;
    QPushButton* ToggleBox3 = nullptr;
    QPushButton* ToggleBox4 = nullptr;
    QPushButton* ToggleBox5 = nullptr;
    QPushButton* ToggleBox6 = nullptr;
    QPushButton* ToggleBox8 = nullptr;
    QSpinBox* SpinEdit14 = nullptr;
    QSpinBox* SpinEdit15 = nullptr;
    QSpinBox* SpinEdit16 = nullptr;
    QSpinBox* SpinEdit19 = nullptr;
    QSpinBox* SpinEdit20 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button6 = nullptr; // "First line"
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button13 = nullptr;
    QPushButton* Button15 = nullptr;
    QPushButton* Button16 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* Button18 = nullptr;
    QPushButton* Button19 = nullptr;
    QPushButton* Button20 = nullptr;
    QPushButton* Button22 = nullptr;
    QPushButton* Button23 = nullptr;
    QPushButton* Button24 = nullptr;
    QPushButton* Button28 = nullptr;
    QPushButton* Button29 = nullptr;
    QPushButton* Button31 = nullptr;
    QPushButton* Button36 = nullptr;
    QPushButton* Button43 = nullptr;
    QPushButton* ButtonSort = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label16 = nullptr;
    QWidget* Panel1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QTabBar* TabControl1 = nullptr;
    QTabBar* TabControl4 = nullptr;
    QDoubleSpinBox* FloatSpinEdit1 = nullptr; // time-step interval in seconds

    void FormCreate();
    void FormActivate();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void Memo1Click();
    void Memo1DblClick();
    void Memo1MouseDown(Qt::MouseButton button);
    void Memo1MouseMove();
    void FormMouseMove();
    void GroupBox1MouseMove();
    void FormClick();
    void Memo2DblClick();
    void Memo4DblClick();
    void Edit1Click();
    void Edit2Click();
    void Edit4Click();
    void Edit5Click();
    void Button1Click();
    void Button2Click();
    void Button7Click();
    void Button13Click();
    void Button15Click();
    void Button17Click();
    void Button18Click();
    void Button19Click();
    void Button22Click();
    void Button23Click();
    void Button36Click();
    void ButtonSortClick();
    // "#X,Y Beat": inserts a beat-position line.
    void Button31Click();

    // Run modes and triggers (the player's handlers).
    void Button3Click();  // " Send the table"
    void Button6Click();  // "First line"
    void Button8Click();  // "Send command"
    void Button9Click();  // "Clear"
    void Button16Click(); // "Step"
    void Button24Click(); // "Time Step on" / "Step Stop"
    void FloatSpinEdit1Click();
    void CheckBox12Change(); // "Clock"
    void CheckBox15Change(); // "Run script"

    // Shows the editor's control values.
    void showControls();

    // --- Beat display control and overlay text (tform16_beat.cpp) ---
    QCheckBox* CheckBox14 = nullptr; // "1/8 note"
    QPushButton* Button47 = nullptr; // "Close" of the beat-position list ListBox1
    void CheckBox13Change(); // "Head"
    void CheckBox14Change();
    void CheckBox30Change(); // "50%"
    void ComboBox1Change();
    void ListBox1Click();
    void ListBox1DblClick();
    void ListBox1MouseDown(Qt::MouseButton button);
    void Button47Click();
    // Shows the beat control's own values (the list, "1/8 note", "Close").
    void showBeatControls();
    // The overlay text window while one exists.
    QWidget* OverlayForm() const;

private:
    class BeatHost;
    // Builds the beat controls and connects them; runs once, after connectHandlers.
    void connectBeatControls();
    // Hands the window's services to the beat control and sets its hints.
    void setBeatServices();
    BeatHost* m_beatHost = nullptr; // a child of the window
    // --- end of beat display control ---

public:
    // --- The recorder's settings (tform16_record.cpp) ---
    QCheckBox* CheckBox3 = nullptr; // "Import Log."
    QCheckBox* CheckBox4 = nullptr; // "No Split/Tempo"
    // The part settings, one row per part R1, R2, R3, Left.
    QSpinBox* SpinEdit1 = nullptr;  // "Master" R1
    QSpinBox* SpinEdit2 = nullptr;  // "Master" R2
    QSpinBox* SpinEdit3 = nullptr;  // "Master" R3
    QSpinBox* SpinEdit4 = nullptr;  // "Master" Left
    QSpinBox* SpinEdit11 = nullptr; // "Voice" R1
    QSpinBox* SpinEdit12 = nullptr; // "Voice" R2
    QSpinBox* SpinEdit13 = nullptr; // "Voice" R3
    QSpinBox* SpinEdit6 = nullptr;  // "Voice" Left
    QSpinBox* SpinEdit8 = nullptr;  // "Octave" R1
    QSpinBox* SpinEdit9 = nullptr;  // "Octave" R2
    QSpinBox* SpinEdit10 = nullptr; // "Octave" R3
    QSpinBox* SpinEdit7 = nullptr;  // "Octave" Left
    QCheckBox* CheckBox26 = nullptr; // DSP R1
    QCheckBox* CheckBox27 = nullptr; // DSP R2
    QCheckBox* CheckBox28 = nullptr; // DSP R3
    QCheckBox* CheckBox25 = nullptr; // DSP Left
    QPushButton* Button11 = nullptr; // "Apply"
    QPushButton* Button25 = nullptr; // "Crash"
    QPushButton* Button12 = nullptr; // "Reset Workst.", hidden
    void Button11Click();
    void Button25Click();
    void Button12Click();
    // A record-setting spin edit was clicked: the keypad types into it.
    void partSpinClicked(int field);

private:
    // Adds the recorder's boxes to "Record setting" and connects them; runs
    // once, after connectHandlers.
    void connectRecordSettings();
    // Mirrors them; called while the controls are shown.
    void showRecordSettings();
    // --- end of the recorder's settings ---

public:
    // --- Time marks and the control-line inserters (tform16_inserters.cpp) ---
    QGroupBox* GroupBox3 = nullptr; // "Script control"
    QPushButton* Button26 = nullptr; // "Rep * X"
    QPushButton* Button27 = nullptr; // "Ins * X"
    QPushButton* Button30 = nullptr; // "% Wait"
    QPushButton* Button32 = nullptr; // "<-"
    QPushButton* Button33 = nullptr; // "->"
    QPushButton* Button34 = nullptr; // "Move"
    QSpinBox* SpinEdit17 = nullptr;  // the offset of "Move"
    QSpinBox* SpinEdit18 = nullptr;  // the pages of "<-" and "->"
    QPushButton* Button5 = nullptr;  // "Remove Gm/XG Reset"
    // The hidden "Delete all" family in "Convert".
    QPushButton* Button37 = nullptr; // "Delete all beat <>"
    QPushButton* Button38 = nullptr; // "Delete all chords"
    QPushButton* Button39 = nullptr; // "Delete all jump"
    QPushButton* Button44 = nullptr; // "Delete all MFC10"
    QPushButton* Button45 = nullptr; // "Kill empty time marks"
    QPushButton* Button46 = nullptr; // "# % Delete all Break"
    QPushButton* Button48 = nullptr; // "Del all mark (+-*)"
    void Button26Click();
    void Button27Click();
    void Button28Click();
    void Button29Click(); // "Script sort"
    void Button30Click();
    void Button31MouseDown(Qt::MouseButton button);
    void Button31MouseUp(Qt::MouseButton button);
    void Button31MouseWheelDown();
    void Button31MouseWheelUp();
    void Button32Click();
    void Button33Click();
    void Button34Click();
    void SpinEdit17Change();
    void Button43Click();
    void Button5Click();
    void Button37Click();
    void Button38Click();
    void Button39Click();
    void Button44Click();
    void Button45Click();
    void Button46Click();
    void Button48Click();
    // Shows the values of these controls.
    void showInserterControls();

    // --- Loops and jumps (tform16_loops.cpp) ---
    QPushButton* Button35 = nullptr; // the jump button "$Jump 1"
    QSpinBox* SpinEdit5 = nullptr;   // "Loop num."
    QMenu* PopupMenu1 = nullptr;
    QAction* MenuItem1 = nullptr; // "Delete the selected loop"
    QAction* MenuItem2 = nullptr; // "Saving the selected loop"
    QAction* MenuItem3 = nullptr; // "Delete all loop"
    QLineEdit* Edit9 = nullptr;   // passes of the chosen time mark
    QLineEdit* Edit10 = nullptr;  // the same beside "Select loop pass "
    void Button35Click();
    void SpinEdit16Change();
    void Edit6Click();
    void Edit7Click();
    void Edit6DblClick();
    void Edit7DblClick();
    void CheckBox18Change();
    void CheckBox19Change();
    void SpinEdit5Click();
    void ListBox3Click();
    void ListBox3DblClick();
    void MenuItem1Click();
    void MenuItem2Click();
    void MenuItem3Click();
    void Edit9Click();
    void Edit10Click();
    void SpinEdit19Change();
    void SpinEdit19Click();
    void SpinEdit19Exit();
    void SpinEdit20Change();
    void showLoopControls();
    // The slot list drops down under "Loop num." while it lists, over what lies there.
    void placeLoopSlotList(bool shown);

    // --- The MFC10 command list (tform16_mfc10.cpp) ---
    QPushButton* Button41 = nullptr; // "MFC "
    QPushButton* Button49 = nullptr; // "MFC List Close"
    void Button41Click();
    void ComboBox2Change();
    void ComboBox2Exit();
    void Button49Click();
    void showMfcControls();

    // --- Script sort and chord check (tform16_sort.cpp) ---
    QCheckBox* CheckBox17 = nullptr; // "1"
    QCheckBox* CheckBox20 = nullptr; // "2"
    QCheckBox* CheckBox21 = nullptr; // "3"
    QCheckBox* CheckBox22 = nullptr; // "4"
    QCheckBox* CheckBox23 = nullptr; // "5"
    QCheckBox* CheckBox24 = nullptr; // "6"
    void Button4Click(); // "Check/Sort chords "
    void showChordControls();
    // --- Keypads, section tabs, chord keys and vocal harmony (tform16_keypads.cpp) ---
    QTabBar* TabControl2 = nullptr;  // the natural notes of "Chord Key"
    QTabBar* TabControl3 = nullptr;  // the sharps and flats of "Chord Key"
    QLabel* Label17 = nullptr;       // "Select loop pass "
    QPushButton* Button50 = nullptr; // "VH"
    QPushButton* Button51 = nullptr; // "Clear Eff."
    void TabControl1Change(int index);
    void TabControl2Change(int index);
    void TabControl3Change(int index);
    void TabControl4Change(int index);
    void Panel1Click();
    void SettingMouseMove();
    void Button50Click();
    void Button51Click();
    void ListBox4DblClick();
    // The language switch empties the list and its table.
    void emptyVocalHarmonyList();
    // "Clear Eff." runs the Music Finder window's effect reset.
    void setMusicFinderEffects(MusicFinderEffects* effects) { m_effects = effects; }
    void showKeypadControls();

    // --- File analysis, "MIDI Sort" and the FNR channel (tform16_analysis.cpp) ---
    QPushButton* Button10 = nullptr; // "Voice/StyleOts/MIDI"
    QPushButton* Button14 = nullptr; // "MIDI Sort"
    QPushButton* Button21 = nullptr; // "MIDI FNR"
    void Button10Click();
    void Button21Click();
    void showAnalysisControls();
    void Button20Click(); // "Create OTS"
    void Button14Click(); // "MIDI Sort"
    // The recorder the analysis feeds; without one the window uses its own.
    void setRecorder(capture::MidiRecorder* recorder) { m_recorder = recorder; }
    // The file dialogs; null: the real ones.
    void setDialogs(ScriptDialogs* dialogs) { m_services.dialogs = dialogs; }

    // "Select Voice Part", built for each use (tform16_voice_part.cpp). The
    // choice, 1 to 5, is VoicePartChoice; false when another selection
    // window is open and nothing was shown.
    bool ShowVoicePartDialog(quint32 DialogColour, quint32 TextColour, quint8 InitialChoice,
                             const QStringList& Captions);
    quint8 VoicePartChoice = 5;
    void Message1Checkb(QObject* Sender);
    void Message2Checkb(QObject* Sender);
    void Message3Checkb(QObject* Sender);
    void Message4Checkb(QObject* Sender);
    void Message5Checkb(QObject* Sender);
    void MessageButton1Click();
    // Runs a selection window modally; tests click in it instead.
    void setModalRunner(std::function<void(QDialog&)> runner) { m_modalRunner = std::move(runner); }

private:
    void connectAnalysis();
    void voicePartChecked(QObject* Sender, quint8 Choice);
    capture::MidiRecorder* m_recorder = nullptr;
    std::function<void(QDialog&)> m_modalRunner;
    QDialog* m_voicePartWindow = nullptr;
    class KeypadEvents;
    void connectKeypads();
    MusicFinderEffects* m_effects = nullptr;
    bool m_chordLayout = false;

private:
    void connectSort();
    void setSortHints();
    class InserterEvents;
    void connectInserters();
    // The tools' hover sizes and the table's selection put back after a click.
    void watchInserterMouse(QWidget* tool);
    InserterEvents* m_inserterEvents = nullptr;
    void setInserterHints();
    // Each control's hint: the text of its language key.
    void showHints(std::initializer_list<std::pair<QWidget*, const char*>> hints);
    class LoopEvents;
    void connectLoops();
    class MfcEvents;
    void connectMfc();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The table kept no taller than the window shows.
    void keepTableInSight();
    // The panel scrolled so that the line the player reached shows in the window.
    void scrollPanelToTableLine();
    class View;
    // Moves the window so that its frame stands at m_framePlace.
    void placeFrame();
    // Null: the window makes a script of its own.
    TForm16(ScriptEditor* editor, QWidget* parent);
    void build();
    void connectHandlers();
    // The controls; they scroll inside the window on a screen too low for them.
    QScrollArea* m_scroll = nullptr;
    void showTable();
    // The table out of sight while a step rewrites it, and back.
    void setTableShown(bool shown);
    // Lines added after the ones the memo shows wait for the end of this turn
    // of the event loop and then go in together.
    void waitForEndOfTurn();
    void showWaitingLines();
    // Puts text into the memo as a shown change: not typed, not to undo.
    void insertIntoMemo(int position, const QString& text);
    void readControls();

    std::unique_ptr<ScriptEditor> m_ownEditor;
    ScriptEditor& m_editor;
    std::unique_ptr<View> m_view;
    std::unique_ptr<ScriptDialogs> m_ownDialogs;
    ScriptWindowServices m_services;
    // Where the window's frame is placed, until the window manager has framed
    // the window there.
    std::optional<QPoint> m_framePlace;
    bool m_showing = false;
    bool m_typing = false;
    int m_shownLines = 0;         // the table's first lines, which the memo shows
    int m_tableLines = 0;         // the table's lines after its last change
    bool m_linesWaiting = false;  // lines after the shown ones wait for showWaitingLines
    bool m_hiddenTableHadFocus = false; // from setTableShown(false) to setTableShown(true)
};

} // namespace brenkolt::script::ui
