#pragma once
// The whole configuration as one plain value: Setup's options, which are the
// live configuration every subsystem reads, and the settings that the files
// keep beside them. The Setup window copies between this value and its
// controls; logic reads a const Settings&.

#include "foundation/colour_scheme.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

namespace brenkolt::foundation {

inline constexpr const char* kUnselected = "unselected";
// An unset folder or program edit shows an instruction text holding this.
inline constexpr const char* kUnsetMark = ">>";
inline constexpr int kPortNameMaxLength = 50;
// A MIDI device's name as the settings file keeps it: cut to its field and
// trimmed as it is read back. The saved ports are found again by this form,
// as the names JACK and a2j give can be longer than the field.
inline QString keptPortName(const QString& deviceName)
{
    return deviceName.left(kPortNameMaxLength).trimmed();
}
inline constexpr int kCurrentSongNoMaxLength = 10;
inline constexpr int kInfoWindowSettingMaxLength = 50;
// Setup's "Show info" as the info panel's stored state keeps it: its first
// field, "1" before the first ";" ("1;100;200;300;400;"). A field without a
// ";" after it does not count.
inline bool showInfoOf(const QString& InfoWindowSetting)
{
    const qsizetype end = InfoWindowSetting.indexOf(QLatin1Char(';'));
    return end >= 0 && QStringView(InfoWindowSetting).first(end).left(kInfoWindowSettingMaxLength) == QLatin1String("1");
}
inline constexpr int kSysExDriveMaxIndex = 9; // the last index of setupSysExDrives()
inline constexpr int kSetupModelCount = 22;
// The PList folder's instruction text where no language texts are at hand;
// Settings::initial takes the program language's.
inline constexpr const char* kPlaylistFolderPrompt =
    "Place root directory for Playlist  >> Select folder 8  <InstallPath>/Brenkolt/Playlist";

// Setup's keyboard types, in list order: the index is the stored keyboard type.
const QStringList& setupKeyboardTypes();
// Setup's drive letters ("Drive") and SysEx drive prefixes ("SysEx-DRV").
const QStringList& setupDriveLetters();
const QStringList& setupSysExDrives();

// The options the Setup window shows, one field per option. This is the live
// configuration: the window writes a change into it at once, and logic reads
// it. Defaults are the window's state at creation; the instruction texts of
// the unset folders and programs come from the language texts
// (Settings::initial).
struct SetupValues {
    QString dbFolder; // Setup: "Db folder"
    QString bankFolder; // Setup: "Bank folder"
    QString midiFolder; // Setup: "MIDI folder"
    QString audioFolder; // Setup: "Audio folder"
    QString styleFolder; // Setup: "Style folder"
    QString mpadFolder; // Setup: "MPad folder"
    QString textFolder; // Setup: "Txt folder"
    QString playlistFolder; // Setup: "PList folder"
    QString infoFolder; // Setup: "Info folder"
    QString pdfFolder; // Setup: "PDF folder"
    QString musicFinderFolder; // Setup: "MFD folder"
    QString docFolder; // Setup: "Doc folder"
    QString docViewer; // Setup: "Doc viewer"
    QString pdfViewer; // Setup: "PDF viewer"
    QString midiPlayer; // Setup: "MIDI player"
    QString audioPlayer; // Setup: "Audio player"
    QString stylePlayer; // Setup: "Style player"
    QString mpadPlayer; // Setup: "MPad player"
    // The edit of the document extension; Settings::DocumentExtension is the
    // committed one.
    QString documentExtension = QStringLiteral("txt"); // Setup: "Word.ext?"
    QString secondScreen = QStringLiteral("XXX,YYY"); // Setup: "Display"
    // The edits of the trigger messages; Settings::TriggerPrevPage and the
    // others are the learnt triggers that the matching uses.
    QString triggerPrevPage; // Setup: "Previous page"
    QString triggerEndSong; // Setup: "End Song"
    QString triggerNextPage; // Setup: "Next page"
    QString triggerNextSong = QStringLiteral("F0..."); // Setup: "Next Song"

    // Where Settings keeps a committed copy of an option (ShowPdfFile and the
    // others named "committed" there), the field here is the edit while the
    // window is open, and Setup's Exit commits it. The options start as a new
    // program folder's settings file sets them: a file emptied or cut short
    // leaves what it lacks at these values, and the program still hears the
    // keyboard, runs its scripts and beeps.
    bool internalPlayer = false; // Setup: "Internal player"
    bool externalPlayer = false; // Setup: "External player"
    bool showPdfFile = false; // Setup: "Show PDF file"
    bool showWordFile = false; // Setup: "Show Word file"
    bool midiOutput = false; // Setup: "Output"
    bool pdfWordSetup = false; // Setup: "Pdf/Word setup"
    bool showEveryone = false; // Setup: "Show everyone"
    bool helpOff = false; // Setup: "Help off"
    bool foreign = false; // Setup: "Foreign"
    bool setFnr = true; // Setup: "Set FNR"
    bool midiInput = true; // Setup: "Input"
    bool musicFinder = true; // Setup: "Mfd "
    bool beep = true; // Setup: "Beep"
    bool checkUpdate = true; // Setup: "Check update"
    bool useSysEx = false; // Setup: "Use SysEx"
    bool script = true; // Setup: "Script"
    bool showSysExFnr = false; // Setup: "Show Sys/FNR"
    bool beatOn = true; // Setup: "Beat On"
    bool shortcutBarOnTop = true; // Setup: "Shortcut top"
    bool checkPedal = false; // Setup: "Check pedal"
    bool showInfo = false; // Setup: "Show info"
    bool noFileDisplay = true; // Setup: "No file display"
    bool handCursor = false; // Setup: "Hand cursor"
    bool flashing = true; // Setup: "Flashing"
    bool regSequence = false; // Setup: "Reg. sequence"

    int hintDelay = 3; // Setup: " Delay sec", 0 to 99
    int r1Channel = 0; // Setup: "R1  1-16", 0 to 16
    int r2Channel = 0; // Setup: "R2  1-16"
    int r3Channel = 0; // Setup: "R3  1-16"
    int leftChannel = 0; // Setup: "Left 1-16"
    int fnrChannel = 1; // Setup: "Key/FNR", 1 to 16
    int chordChannel = 0; // Setup: "Chord"
    int mfc10Channel = 0; // Setup: "MFC10"
    int defaultMemory = 0; // Setup: "Set default Memory", 0 to 10

    int keyboardType = -1; // Setup: "Keyboard Type", -1 none
    quint32 keyboardTypeColour = 0xFFFFFF; // red (0x0000FF) after an unknown model
    int driveLetter = -1; // Setup: "Drive", an index of setupDriveLetters()
    int sysExDrive = -1; // Setup: "SysEx-DRV", an index of setupSysExDrives()
};

struct Settings {
    // Builds the state at start: the stored settings at their initial values,
    // Setup's values as the window creates them, unset folders and programs
    // showing the instruction text of their language key (text("1008") and so on).
    static Settings initial(const std::function<QString(const QString& key)>& text);

    SetupValues setup;

    QString TemplateBankDir = QLatin1String(kUnselected);
    QString TemplateStyleDir = QLatin1String(kUnselected);
    QString TemplateMidiDir = QLatin1String(kUnselected);
    QString TemplateAudioDir = QLatin1String(kUnselected);
    QString TemplateTextDir = QLatin1String(kUnselected);
    QString TemplateMpadDir = QLatin1String(kUnselected);
    QString TemplatePlaylistDir = QLatin1String(kUnselected);

    // A single blank means none.
    QString MidiOutPortName, MidiIn1PortName, MidiIn2PortName;

    // Setup's options as committed by its Exit and as the settings file holds
    // them; setup.* holds the edit while the window is open. Flags are the
    // characters '1' and '0', though the file may hold another character,
    // which is kept as read.
    QChar PlayerChoice = QLatin1Char('0'); // committed "Internal player" '0' / "External player" '1'
    QChar ShowPdfFile = QLatin1Char('1'); // committed setup.showPdfFile
    QChar ShowWordFile = QLatin1Char('1'); // committed setup.showWordFile
    QChar ShowEveryone = QLatin1Char('0'); // committed setup.showEveryone
    QChar MidiOutputOn = QLatin1Char('1'); // committed setup.midiOutput
    QChar HelpOff = QLatin1Char('0'); // committed setup.helpOff
    QChar ForeignOn = QLatin1Char('1'); // committed setup.foreign
    QChar SetFnrOn = QLatin1Char('1'); // committed setup.setFnr
    QString DocumentExtension = QStringLiteral("doc"); // committed setup.documentExtension
    // setup.pdfWordSetup as the viewers and page turning see it: a click on
    // Setup's box copies it at once, and the script editor clears it alone.
    bool PdfWordSetup = false;

    // The Sync window's choices.
    QChar SyncBank = QLatin1Char('0');
    QChar SyncMidi = QLatin1Char('0');
    QChar SyncStyle = QLatin1Char('0');
    QChar SyncAudio = QLatin1Char('0');
    QChar SyncMpad = QLatin1Char('0');
    QChar SyncText = QLatin1Char('0');
    QChar SyncPlaylist = QLatin1Char('0');
    QChar SyncSourceUsb = QLatin1Char('1'); // from the stick: a first sync never deletes on it

    QChar AdjustVoiceVolume = QLatin1Char('1');
    QString CurrentSongNo = QStringLiteral("0");
    // Bit pairs per window (SetFormMonitor); stored in the file as a signed number.
    quint64 FormMonitorBits = 0;
    int FnrCounter = 0;
    // The stored hint delay; setup.hintDelay takes it after a read, and a change
    // of Setup's " Delay sec" sets both.
    int HintSeconds = 1;
    int BeatDisplayLeft = 0;
    int BeatDisplayTop = 0;
    // The letter of setup.driveLetter, kept as stored even when it is not one
    // of Setup's letters.
    QChar WorkstationDriveLetter = QLatin1Char('I');
    int ShortcutBarMonitor = 255; // 255: not chosen
    // The stored index of setup.sysExDrive, kept as stored even when out of
    // range; setup.sysExDrive takes it after a read when it is in range.
    int SysExDriveIndex = -1;
    // The learnt trigger messages that the matching compares with; Setup's
    // trigger edits (setup.triggerPrevPage …) store into them.
    QString TriggerPrevPage, TriggerNextPage, TriggerEndSong;
    // Next Song starts as a new settings file has it, a text no message matches.
    QString TriggerNextSong = QStringLiteral("F0...");
    int VoiceVolumeAdjust = 0; // -40 to 40
    QString InfoWindowSetting = QStringLiteral("0;");
    int FirstTimeMarkBar = 1;
    bool NoGmXgReset = true;
    QString MusicFinderEffect = QStringLiteral("Select an effect");

    QString WorkstationBankDir = QLatin1String(kUnselected);
    QString WorkstationMidiDir = QLatin1String(kUnselected);
    QString WorkstationStyleDir = QLatin1String(kUnselected);
    QString WorkstationAudioDir = QLatin1String(kUnselected);
    QString WorkstationMpadDir = QLatin1String(kUnselected);
    QString WorkstationTextDir = QLatin1String(kUnselected);
    QString WorkstationPlaylistDir = QLatin1String(kUnselected);

    // The 45 colours and the colour-set flags.
    ColourScheme colours;

    // The main window's hidden "I/O" box, checked in its design.
    bool MainWindowIoBox = true;
    // Caption of the main window's language toggle, kept in the settings file.
    QString LanguageToggleCaption = QStringLiteral("German"); // kept in English

    // The PList folder's instruction text in the program's language, which
    // an older per-configuration file or a changed keyboard type puts back.
    QString playlistFolderPrompt = QLatin1String(kPlaylistFolderPrompt);

    QString ConfigFileName;
    bool SettingsFileLocked = false;
    // The failure that locked the settings files, repeated by every later write.
    QString SettingsFileLockText;
    // "Add USB" gave the configuration its folders and no keyboard type was
    // chosen since: the first choice keeps its playlist folder.
    bool NewConfigurationAwaitsKeyboardType = false;

    // Derived from Setup's values whenever the settings are read or written.
    bool KeyboardIsGenosOrSX = false;
    bool KeyboardIsNotPsrS = false;
    int KeyChannelCcStatus = 0;
    int KeyChannelPcStatus = 0;
    QString ChordChannelHex;
    QString Mfc10ChannelHex;
    bool ShortcutBarOnTop = true; // follows setup.shortcutBarOnTop
    // Set by SelectKeyboardType from the model table.
    int PartAddressingMode = 0;
    int InsertionBlockCount = 0;
    bool ModelSupportsPartChange = false;
};

// True when an edit's text is an instruction text (the edit is unset).
bool isUnsetText(const QString& text);

// Per-model values of Setup's keyboard types, by list index.
struct KeyboardTypeInfo {
    int PartAddressingMode;
    int InsertionBlockCount;
    bool ModelSupportsPartChange;
};
KeyboardTypeInfo keyboardTypeInfo(int index);

// Selects the model by its exact list name. True when the list has a selection
// afterwards (the match, or the one it already had): the list is white and the
// per-model values follow the selection. False when it had none and the name is
// unknown: PSR-S700 is selected, the list turns red, and the caller shows alert
// 1143 on the Setup window.
bool SelectKeyboardType(Settings& settings, const QString& name);

} // namespace brenkolt::foundation
