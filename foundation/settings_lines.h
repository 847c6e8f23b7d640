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

// Lines of BrenkoltV13.ini.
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
    PdfViewer = 10, // Edit4
    MidiPlayer = 11, // Edit9
    PlayerChoice = 12,
    AudioPlayer = 13, // Edit10
    DocViewer = 14, // Edit11
    ShowPdfFile = 15,
    ShowEveryone = 16,
    ShowWordFile = 17,
    DocFolder = 18, // Edit12
    PdfFolder = 19, // Edit5
    MfdFolder = 20, // Edit3
    MidiOutputOn = 21,
    SyncBank = 22,
    SyncMidi = 23,
    SyncStyle = 24,
    SyncAudio = 25,
    SyncSourceUsb = 26,
    SyncMpad = 27,
    SyncText = 28,
    SyncPlaylist = 29,
    DocumentExtension = 30, // Edit13
    CurrentSongNo = 31,
    FormMonitorBits = 32,
    StylePlayer = 33, // Edit16
    MpadPlayer = 34, // Edit17
    HelpOff = 35,
    KeyboardModel = 36, // ComboBox1
    ForeignOn = 37,
    FnrCounter = 38,
    SetFnrOn = 39,
    PdfWordSetup = 40, // CheckBox6
    MidiInputOn = 41, // CheckBox11
    MusicFinderOn = 42, // CheckBox12
    Separator = 43,
    FirstColour = 44, // ColorTableFrame; 32 colours up to line 75
    LastBlockColour = 75, // ColorExportBank
    HintSeconds = 76,
    Beep = 77, // CheckBox13
    ColorQuestionBack = 78,
    ColorWarningBackgr = 79,
    ColorWarningFont = 80,
    CheckUpdate = 81, // CheckBox14
    Script = 82, // CheckBox16
    ColorBeatOne = 83,
    ColorBeatBackgr = 84,
    BeatDisplayLeft = 85,
    BeatDisplayTop = 86,
    ColorRemoveCharters = 87,
    MainWindowIo = 88, // the main window's CheckBox11
    WorkstationDriveLetter = 89,
    ColorManPlaylist = 90,
    ColorMonitorCreateScript = 91,
    ChannelR1 = 92, // SpinEdit2
    ChannelR2 = 93, // SpinEdit3
    ChannelR3 = 94, // SpinEdit4
    ChannelLeft = 95, // SpinEdit5
    ChannelKeyFnr = 96, // SpinEdit6
    ChannelChord = 97, // SpinEdit7
    ShortcutBarMonitor = 98,
    SecondScreen = 99, // Edit19
    UseSysEx = 100,
    SysExDriveIndex = 101,
    ChannelMfc10 = 102, // SpinEdit8
    BeatOn = 103, // CheckBox18
    ShortcutTop = 104, // CheckBox19
    TriggerPrevPage = 105,
    TriggerNextPage = 106,
    TriggerEndSong = 107,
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
    TriggerNextSong = 121,
    DefaultMemory = 122, // SpinEdit9
    ColorCreateDirAssignFile = 123,
    NoGmXgReset = 124,
    MusicFinderEffect = 125,
    FlashingAndHandCursor = 126, // CheckBox24, CheckBox23
    RegSequence = 127, // CheckBox25
};

// Lines of N_DirectoryV13.ini in its 15-line form.
enum class DirLine : int {
    DbFolder = 1, // Edit1
    BankFolder = 2, // Edit2
    MidiFolder = 3, // Edit6
    AudioFolder = 4, // Edit7
    StyleFolder = 5, // Edit8
    MpadFolder = 6, // Edit14
    TxtFolder = 7, // Edit15
    PlaylistFolder = 8, // Edit18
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
