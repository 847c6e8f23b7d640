#pragma once
// The positional settings files have no keys: line N holds setting N. Every line
// number the codecs use is named here, so no bare numbers drift around the code.

namespace brenkolt::foundation {

inline constexpr int kMainLineCount = 127;
inline constexpr int kDirLineCount = 15;
inline constexpr int kOldDirLineCount = 13;
// A per-configuration file shorter than this is treated as damaged.
inline constexpr int kDirMinLineCount = 10;
// Files of this many lines or fewer are read in the older 13-line form.
inline constexpr int kOldDirMaxLineCount = 14;
// The lines of BrenkoltV13.ini that the reader trims.
inline constexpr int kLastTrimmedMainLine = 34;
// The reader's first loop covers these lines; the rest is read to end of file.
inline constexpr int kLastHeadMainLine = 42;

// Lines of BrenkoltV13.ini. A line named as a member of Settings (or of its
// colours) holds that member; the comment names the field otherwise, and
// "then" the Setup value that takes the stored one after a read.
enum class MainLine : int {
    TemplateBankDir = 1,
    TemplateStyleDir = 2,
    TemplateMidiDir = 3,
    TemplateAudioDir = 4,
    TemplateTextDir = 5,
    TemplateMpadDir = 6,
    TemplatePlaylistDir = 7,
    MidiOutPortName = 8,
    MidiIn1PortName = 9,
    PdfViewer = 10, // setup.pdfViewer
    MidiPlayer = 11, // setup.midiPlayer
    PlayerChoice = 12, // PlayerChoice; read also into setup.internalPlayer or setup.externalPlayer
    AudioPlayer = 13, // setup.audioPlayer
    DocViewer = 14, // setup.docViewer
    ShowPdfFile = 15, // ShowPdfFile, then setup.showPdfFile
    ShowEveryone = 16, // ShowEveryone, then setup.showEveryone
    ShowWordFile = 17, // ShowWordFile, then setup.showWordFile
    DocFolder = 18, // setup.docFolder
    PdfFolder = 19, // setup.pdfFolder
    MfdFolder = 20, // setup.musicFinderFolder
    MidiOutputOn = 21, // MidiOutputOn, then setup.midiOutput
    SyncBank = 22,
    SyncMidi = 23,
    SyncStyle = 24,
    SyncAudio = 25,
    SyncSourceUsb = 26,
    SyncMpad = 27,
    SyncText = 28,
    SyncPlaylist = 29,
    DocumentExtension = 30, // setup.documentExtension; read also into DocumentExtension
    CurrentSongNo = 31,
    FormMonitorBits = 32,
    StylePlayer = 33, // setup.stylePlayer
    MpadPlayer = 34, // setup.mpadPlayer
    HelpOff = 35, // HelpOff; a "1" ticks setup.helpOff
    KeyboardModel = 36, // setup.keyboardType, by model name
    ForeignOn = 37, // ForeignOn; a "1" ticks setup.foreign
    FnrCounter = 38,
    SetFnrOn = 39, // SetFnrOn, then setup.setFnr
    PdfWordSetup = 40, // setup.pdfWordSetup and PdfWordSetup
    MidiInputOn = 41, // setup.midiInput
    MusicFinderOn = 42, // setup.musicFinder
    Separator = 43,
    FirstColour = 44, // colours.ColorTableFrame; 32 colours up to line 75
    LastBlockColour = 75, // colours.ColorExportBank
    HintSeconds = 76, // HintSeconds, then setup.hintDelay
    Beep = 77, // setup.beep
    ColorQuestionBack = 78,
    ColorWarningBackgr = 79,
    ColorWarningFont = 80,
    CheckUpdate = 81, // setup.checkUpdate
    Script = 82, // setup.script
    ColorBeatOne = 83,
    ColorBeatBackgr = 84,
    BeatDisplayLeft = 85,
    BeatDisplayTop = 86,
    ColorRemoveCharters = 87,
    MainWindowIo = 88, // MainWindowIoBox
    WorkstationDriveLetter = 89, // WorkstationDriveLetter, then setup.driveLetter
    ColorManPlaylist = 90,
    ColorMonitorCreateScript = 91,
    ChannelR1 = 92, // setup.r1Channel
    ChannelR2 = 93, // setup.r2Channel
    ChannelR3 = 94, // setup.r3Channel
    ChannelLeft = 95, // setup.leftChannel
    ChannelKeyFnr = 96, // setup.fnrChannel
    ChannelChord = 97, // setup.chordChannel
    ShortcutBarMonitor = 98,
    SecondScreen = 99, // setup.secondScreen
    UseSysEx = 100, // setup.useSysEx
    SysExDriveIndex = 101, // SysExDriveIndex, then setup.sysExDrive
    ChannelMfc10 = 102, // setup.mfc10Channel
    BeatOn = 103, // setup.beatOn
    ShortcutTop = 104, // setup.shortcutBarOnTop
    TriggerPrevPage = 105, // TriggerPrevPage, then setup.triggerPrevPage
    TriggerNextPage = 106, // TriggerNextPage, then setup.triggerNextPage
    TriggerEndSong = 107, // TriggerEndSong, then setup.triggerEndSong
    MidiIn2PortName = 108,
    ColorMemoryContent = 109,
    ColorSet1Active = 110,
    ColorSet2Active = 111,
    ColorSet3Active = 112,
    ColorVoiceSetBackgr = 113,
    AdjustVoiceVolume = 114,
    VoiceVolumeAdjust = 115,
    ColorConvertReg = 116,
    InfoWindowSetting = 117,
    ColorInfoEditBackgr = 118,
    LanguageToggleCaption = 119,
    FirstTimeMarkBar = 120,
    TriggerNextSong = 121, // TriggerNextSong, then setup.triggerNextSong
    DefaultMemory = 122, // setup.defaultMemory
    ColorCreateDirAssignFile = 123,
    NoGmXgReset = 124,
    MusicFinderEffect = 125,
    FlashingAndHandCursor = 126, // 2 * setup.flashing + setup.handCursor
    RegSequence = 127, // setup.regSequence
};

// Lines of N_DirectoryV13.ini in its 15-line form; the workstation folders
// are the Settings members of their name.
enum class DirLine : int {
    DbFolder = 1, // setup.dbFolder
    BankFolder = 2, // setup.bankFolder; sets setup.infoFolder too
    MidiFolder = 3, // setup.midiFolder
    AudioFolder = 4, // setup.audioFolder
    StyleFolder = 5, // setup.styleFolder
    MpadFolder = 6, // setup.mpadFolder
    TxtFolder = 7, // setup.textFolder
    PlaylistFolder = 8, // setup.playlistFolder
    WorkstationBankDir = 9,
    WorkstationMidiDir = 10,
    WorkstationStyleDir = 11,
    WorkstationAudioDir = 12,
    WorkstationMpadDir = 13,
    WorkstationTextDir = 14,
    WorkstationPlaylistDir = 15,
};

constexpr int lineNumber(MainLine line) { return static_cast<int>(line); }
constexpr int lineNumber(DirLine line) { return static_cast<int>(line); }

} // namespace brenkolt::foundation
