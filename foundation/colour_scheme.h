#pragma once
// The 45 colour settings, their defaults, the order in which BrenkoltV13.ini and
// the colour-set files ColSetting1.ini to ColSetting3.ini keep them, and loading
// and saving those sets.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

namespace brenkolt::foundation {

inline constexpr int kColourCount = 45;
// The class library's "default colour": the window keeps its own palette.
inline constexpr quint32 kColourDefault = 0x20000000;
// What a colour-set file that predates the last four items gives them.
inline constexpr quint32 kColourMissingInSet = 0xC0C0C0;
// No window is re-coloured when such an item changes; it is read where drawn.
inline constexpr int kNoColourGroup = -1;
// Colour-set files saved before the last four items existed have this many lines.
inline constexpr int kOldColourSetLineCount = 41;

// Colours are kept as the settings files hold them: 0x00BBGGRR, red in the low byte.
// A scheme starts with the built-in colours: a settings file that lacks its
// colour lines (emptied by a crash or a full disk) must leave them, never
// black, which every later Exit would store.
struct ColourScheme {
    ColourScheme();

    quint32 ColorTableFrame = 0;
    quint32 ColorTableGridLines = 0;
    quint32 ColorTableDefault = 0;
    quint32 ColorTablesLineBF = 0;
    quint32 ColorTablesLineMT = 0;
    quint32 ColorTablesLineMNN = 0;
    quint32 ColorTablesCellBF = 0;
    quint32 ColorTablesCellMT = 0;
    quint32 ColorTablesCellMNN = 0;
    quint32 ColorTableFont = 0;
    quint32 ColorTableMemLine = 0;
    quint32 ColorTableSelFrame = 0;
    quint32 ColorTableSelBackg = 0;
    quint32 ColorTableSelFont = 0;
    quint32 ColorTablesPlayList = 0;
    quint32 ColorTablesMusicFind = 0;
    quint32 ColorEditBackgr = 0;
    quint32 ColorInfoBackgr = 0;
    quint32 ColorQuestionBack = 0;
    quint32 ColorWarningBackgr = 0;
    quint32 ColorWarningFont = 0;
    quint32 ColorSelectBackgr = 0;
    quint32 ColorSelectFont = 0;
    quint32 ColorStyleWindow = 0;
    quint32 ColorVoiceWindow = 0;
    quint32 ColorPlayListBackg = 0;
    quint32 ColorAudioLinkBackg = 0;
    quint32 ColorSetup = 0;
    quint32 ColorBrenkolt = 0;
    quint32 ColorMusicFinder = 0;
    quint32 ColorSyncCompWork = 0;
    quint32 ColorCreateDirAssignFile = 0;
    quint32 ColorImportFnrMidi = 0;
    quint32 ColorManPathEntries = 0;
    quint32 ColorManEntries = 0;
    quint32 ColorManPlaylist = 0;
    quint32 ColorRemoveCharters = 0;
    quint32 ColorExportBank = 0;
    quint32 ColorBeatOne = 0;
    quint32 ColorBeatBackgr = 0;
    quint32 ColorMonitorCreateScript = 0;
    quint32 ColorMemoryContent = 0;
    quint32 ColorVoiceSetBackgr = 0;
    quint32 ColorConvertReg = 0;
    quint32 ColorInfoEditBackgr = 0;

    // Which colour set was saved or loaded last; at most one is set.
    bool ColorSet1Active = false;
    bool ColorSet2Active = false;
    bool ColorSet3Active = false;

    // Request flag for ApplyColorScheme; not stored anywhere.
    bool ColorSchemeDirty = false;

    // Colour by its item number in Setup's colour list (0 to 44).
    quint32 item(int index) const;
    void setItem(int index, quint32 colour);
    bool sameColours(const ColourScheme& other) const;
};

// One entry of Setup's colour list.
struct ColourItemInfo {
    const char* listText;
    const char* settingName;
    quint32 defaultColour;
    int group; // ApplyColorScheme group after a change: 0 all, kNoColourGroup none
    int fileLine; // line in ColSetting<N>.ini, 1 to 45
};

// Items 0 to 44 in the order of Setup's colour list.
const std::array<ColourItemInfo, kColourCount>& colourItems();
// The item numbers in the line order of a colour-set file.
const std::array<int, kColourCount>& colourSetFileOrder();
// The item numbers in the order of BrenkoltV13.ini lines 44 to 75 (32 items).
const std::array<int, 32>& settingsFileColourBlock();

// Items 45 to 48 of the colour list are commands.
inline constexpr int kColourListColSetting1 = 45;
inline constexpr int kColourListColSetting3 = 47;
inline constexpr int kColourListResetAllColor = 48;
// The list's texts, 49 entries; item 28 carries the program's name.
QStringList colourListTexts();
// The swatch of list entry i: the item's colour, yellow for the three colour
// sets, red for "ResetAllColor".
quint32 colourListSwatch(const ColourScheme& scheme, int entry);

// Sets every colour to its default and clears the three set flags.
void DefaultColors(ColourScheme& scheme);

QString colourSetFileName(int n); // "ColSetting<N>.ini"

// Outcome of reading or writing a colour-set file.
enum class ColourSetStatus {
    Done,
    FileUnavailable, // not created or not opened: skipped without a message
    BadNumber, // a line that is no number stopped the load
};

struct ColourSetResult {
    ColourSetStatus status = ColourSetStatus::Done;
    int badLine = 0; // for BadNumber
};

// Marks set n (1 to 3) as the active one and clears the other two flags.
void markColourSetActive(ColourScheme& scheme, int n);
// Writes the 45 colours in file-line order, CR LF, through a temporary file.
ColourSetResult saveColourSet(const QString& programDir, int n, const ColourScheme& scheme);
// Reads a set into the scheme. Lines 42 to 45 may be missing and give
// kColourMissingInSet. A line that is no number stops the load; the items read
// before it keep their new values.
ColourSetResult loadColourSet(const QString& programDir, int n, ColourScheme& scheme);

// The colour-set command of Setup's list: marks set n active, then saves when
// the user answered Yes, else loads.
ColourSetResult ColorSetFile(const QString& programDir, int n, bool save, ColourScheme& scheme);

// The fixed text of the class library's input/output error that a bad line gives.
QString colourSetErrorText(const ColourSetResult& result);

} // namespace brenkolt::foundation
