#pragma once
// The whole configuration as one plain value: the settings variables that the
// settings files keep, and the state of the Setup window's controls, which are
// the live configuration every subsystem reads. The Setup window copies between
// this value and its controls; logic reads a const Settings&.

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
inline constexpr int kCurrentSongNoMaxLength = 10;
inline constexpr int kInfoWindowSettingMaxLength = 50;
inline constexpr int kSysExDriveMaxIndex = 9; // the text's SysExDriveMaxIndex
inline constexpr int kSetupModelCount = 22;
// The PList folder's instruction text when an older per-configuration file or a
// changed keyboard type leaves it unset.
inline constexpr const char* kPlaylistFolderPrompt =
    "Place root directory for Playlist  >> Select folder 8  <InstallPath>\\Brenkolt\\Playlist";

// Setup's keyboard types, in list order: the index is the stored keyboard type.
const QStringList& setupKeyboardTypes();
// Setup's drive letters (ComboBox4) and SysEx drive prefixes (ComboBox5).
const QStringList& setupDriveLetters();
const QStringList& setupSysExDrives();

// State of the Setup window's controls (Form1), named as the window names them.
// Defaults are the window's state at creation; the instruction texts of the
// unset edits come from the language texts (Settings::initial).
struct SetupValues {
    // "PC Directories"
    QString dbFolder, bankFolder, midiFolder, audioFolder, styleFolder, mpadFolder, textFolder, playlistFolder, infoFolder, pdfFolder, musicFinderFolder, docFolder;
    // "External PC tools"
    QString docViewer, pdfViewer, midiPlayer, audioPlayer, stylePlayer, mpadPlayer;
    QString documentExtension = QStringLiteral("txt"); // document extension
    QString secondScreen = QStringLiteral("XXX,YYY"); // second screen resolution
    // Trigger messages: Previous page, End Song, Next page, Next Song.
    QString triggerPrevPage, triggerEndSong, triggerNextPage;
    QString triggerNextSong = QStringLiteral("F0...");

    bool internalPlayer = false; // Internal player
    bool externalPlayer = false; // External player
    bool showPdfFile = false; // Show PDF file
    bool showWordFile = false; // Show Word file
    bool midiOutput = false; // Output
    bool pdfWordSetup = false; // Pdf/Word setup
    bool showEveryone = false; // Show everyone
    bool helpOff = false; // Help off
    bool foreign = false; // Foreign
    bool setFnr = false; // Set FNR
    bool midiInput = false; // Input
    bool musicFinder = false; // Mfd
    bool beep = false; // Beep
    bool checkUpdate = true; // Check update
    bool useSysEx = false; // Use SysEx
    bool script = false; // Script
    bool showSysExFnr = false; // Show Sys/FNR
    bool beatOn = false; // Beat On
    bool shortcutBarOnTop = false; // Shortcut top
    bool checkPedal = false; // Check pedal
    bool showInfo = false; // Show info
    bool noFileDisplay = true; // No file display
    bool handCursor = true; // Hand cursor
    bool flashing = true; // Flashing
    bool regSequence = false; // Reg. sequence

    int hintDelay = 3; // hint delay, 0 to 99
    int r1Channel = 0; // R1, 0 to 16
    int r2Channel = 0; // R2
    int r3Channel = 0; // R3
    int leftChannel = 0; // Left
    int fnrChannel = 1; // Key/FNR, 1 to 16
    int chordChannel = 0; // Chord
    int mfc10Channel = 0; // MFC10
    int defaultMemory = 0; // default memory, 0 to 10

    int keyboardType = -1; // keyboard type, -1 none
    quint32 keyboardTypeColour = 0xFFFFFF; // red (0x0000FF) after an unknown model
    int driveLetter = -1; // drive letter
    int sysExDrive = -1; // SysEx drive
};

struct Settings {
    // Builds the state at start: variables at their initial values, controls as
    // the window creates them, unset edits showing the instruction text of
    // their language key (text("1008") and so on).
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

    QChar PlayerChoice = QLatin1Char('0');
    // Flags are the characters '1' and '0'.
    QChar ShowPdfFile = QLatin1Char('1');
    QChar ShowWordFile = QLatin1Char('1');
    QChar ShowEveryone = QLatin1Char('0');
    QChar MidiOutputOn = QLatin1Char('1');
    QChar HelpOff = QLatin1Char('0');
    QChar ForeignOn = QLatin1Char('1');
    QChar SetFnrOn = QLatin1Char('0');
    QChar MidiInputOn = QLatin1Char('0');
    QChar MusicFinderOn = QLatin1Char('0');
    QChar UseSysEx = QLatin1Char('0');
    QChar ScriptOn = QLatin1Char('1');
    QChar BeatOn = QLatin1Char('1');
    QChar SyncBank = QLatin1Char('0');
    QChar SyncMidi = QLatin1Char('0');
    QChar SyncStyle = QLatin1Char('0');
    QChar SyncAudio = QLatin1Char('0');
    QChar SyncMpad = QLatin1Char('0');
    QChar SyncText = QLatin1Char('0');
    QChar SyncPlaylist = QLatin1Char('0');
    QChar SyncSourceUsb = QLatin1Char('0');
    QChar AdjustVoiceVolume = QLatin1Char('1');

    QString DocumentExtension = QStringLiteral("doc");
    QString CurrentSongNo;
    // Bit pairs per window (SetFormMonitor); stored in the file as a signed number.
    quint64 FormMonitorBits = 0;
    int FnrCounter = 0;
    bool PdfWordSetup = false;
    int HintSeconds = 1;
    int BeatDisplayLeft = 0;
    int BeatDisplayTop = 0;
    QChar WorkstationDriveLetter = QLatin1Char('I');
    int ShortcutBarMonitor = 255; // 255: not chosen
    int SysExDriveIndex = -1;
    QString TriggerPrevPage, TriggerNextPage, TriggerEndSong, TriggerNextSong;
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

    // The main window's hidden "I/O" box (its CheckBox11), checked in its design.
    bool MainWindowIoBox = true;
    // Caption of the main window's language toggle (ToggleBox3), kept in line 119.
    QString LanguageToggleCaption = QStringLiteral("German");

    QString ConfigFileName;
    bool SettingsFileLocked = false;
    // The failure that locked the settings files, repeated by every later write.
    QString SettingsFileLockText;

    // Derived from the controls whenever the settings are read or written.
    bool KeyboardIsGenosOrSX = false;
    bool KeyboardIsNotPsrS = false;
    int KeyChannelCcStatus = 0;
    int KeyChannelPcStatus = 0;
    QString ChordChannelHex;
    QString Mfc10ChannelHex;
    bool ShortcutBarOnTop = false;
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
