// Colour defaults, list order and the colour-set files.

#include "foundation/colour_scheme.h"

#include "platform/paths/whole_file.h"

#include <QFile>

namespace brenkolt::foundation {

namespace {

using Member = quint32 ColourScheme::*;

// Item number -> the field holding it.
constexpr std::array<Member, kColourCount> kMembers = {
    &ColourScheme::ColorTableFrame,        &ColourScheme::ColorTableGridLines,
    &ColourScheme::ColorTableDefault,      &ColourScheme::ColorTablesLineBF,
    &ColourScheme::ColorTablesLineMT,      &ColourScheme::ColorTablesLineMNN,
    &ColourScheme::ColorTablesCellBF,      &ColourScheme::ColorTablesCellMT,
    &ColourScheme::ColorTablesCellMNN,     &ColourScheme::ColorTableFont,
    &ColourScheme::ColorTableMemLine,      &ColourScheme::ColorTableSelFrame,
    &ColourScheme::ColorTableSelBackg,     &ColourScheme::ColorTableSelFont,
    &ColourScheme::ColorTablesPlayList,    &ColourScheme::ColorTablesMusicFind,
    &ColourScheme::ColorEditBackgr,        &ColourScheme::ColorInfoBackgr,
    &ColourScheme::ColorQuestionBack,      &ColourScheme::ColorWarningBackgr,
    &ColourScheme::ColorWarningFont,       &ColourScheme::ColorSelectBackgr,
    &ColourScheme::ColorSelectFont,        &ColourScheme::ColorStyleWindow,
    &ColourScheme::ColorVoiceWindow,       &ColourScheme::ColorPlayListBackg,
    &ColourScheme::ColorAudioLinkBackg,    &ColourScheme::ColorSetup,
    &ColourScheme::ColorBrenkolt,          &ColourScheme::ColorMusicFinder,
    &ColourScheme::ColorSyncCompWork,      &ColourScheme::ColorCreateDirAssignFile,
    &ColourScheme::ColorImportFnrMidi,     &ColourScheme::ColorManPathEntries,
    &ColourScheme::ColorManEntries,        &ColourScheme::ColorManPlaylist,
    &ColourScheme::ColorRemoveCharters,    &ColourScheme::ColorExportBank,
    &ColourScheme::ColorBeatOne,           &ColourScheme::ColorBeatBackgr,
    &ColourScheme::ColorMonitorCreateScript, &ColourScheme::ColorMemoryContent,
    &ColourScheme::ColorVoiceSetBackgr,    &ColourScheme::ColorConvertReg,
    &ColourScheme::ColorInfoEditBackgr,
};

// Short forms for the fourth column of the table below.
constexpr int kAll = 0;
constexpr int kNone = kNoColourGroup;

const std::array<ColourItemInfo, kColourCount> kItems = {{
    {"TableFrame", "ColorTableFrame", 0xE2E2E2, kAll, 1},
    {"TableGridLines", "ColorTableGridLines", 0xFF8080, kAll, 2},
    {"TableDefault", "ColorTableDefault", 0xFFFF00, kAll, 3},
    {"TablesLineBF", "ColorTablesLineBF", 0xFEB901, 2, 4},
    {"TablesLineMT", "ColorTablesLineMT", 0xF9F900, 2, 5},
    {"TablesLineMNN", "ColorTablesLineMNN", 0xFFFF00, 2, 6},
    {"TablesCellBF", "ColorTablesCellBF", 0xFF9B37, 2, 7},
    {"TablesCellMT", "ColorTablesCellMT", 0xECEC00, 2, 8},
    {"TablesCellMNN", "ColorTablesCellMNN", 0xF4FA85, 2, 9},
    // 1, not 0: black would switch the grid text off where 0 means "not drawn".
    {"TableFont", "ColorTableFont", 0x000001, 2, 10},
    {"TableMemLine", "ColorTableMemLine", 0xFFFFFF, 2, 11},
    {"TableSelFrame", "ColorTableSelFrame", 0xFF0000, kAll, 12},
    {"TableSelBackg", "ColorTableSelBackg", 0xDF7000, kAll, 13},
    {"TableSelFont", "ColorTableSelFont", 0xFFFFFF, kAll, 14},
    {"TablesPlayList", "ColorTablesPlayList", 0xF2F200, 4, 15},
    {"TablesMusicFind", "ColorTablesMusicFind", 0xFFFF00, 6, 16},
    {"EditBackgr", "ColorEditBackgr", 0xFFFFFF, kAll, 17},
    {"InfoBackgr", "ColorInfoBackgr", 0x00E6E6, kAll, 18},
    {"QuestionBack", "ColorQuestionBack", 0x00FFFF, kAll, 19},
    {"WarningBackgr", "ColorWarningBackgr", 0x014DFE, kAll, 20},
    {"WarningFont", "ColorWarningFont", 0x80FFFF, kAll, 21},
    {"SelectBackgr", "ColorSelectBackgr", 0x000000, 2, 22},
    {"SelectFont", "ColorSelectFont", 0xFFFFFF, 2, 23},
    {"StyleWindow", "ColorStyleWindow", 0xFFD5AE, 2, 24},
    {"VoiceWindow", "ColorVoiceWindow", 0xDDDDDD, 2, 25},
    {"PlayListBackg", "ColorPlayListBackg", 0xFFFF00, 4, 26},
    {"AudioLinkBackg", "ColorAudioLinkBackg", kColourDefault, 5, 27},
    {"Setup", "ColorSetup", 0xF0CAA6, 1, 28},
    {"Brenkolt", "ColorBrenkolt", 0xFCA503, 2, 29},
    {"MusicFinder", "ColorMusicFinder", 0xF0CAA6, 6, 30},
    {"SyncCompWork", "ColorSyncCompWork", 0xC0C0C0, 3, 32},
    {"CreateDirAssignFile ", "ColorCreateDirAssignFile", 0xFFD5AE, 25, 45},
    {"ImportFnrMidi", "ColorImportFnrMidi", 0xF0CAA6, 9, 33},
    {"ManPathEntries", "ColorManPathEntries", 0xF0CAA6, 10, 34},
    {"ManEntries", "ColorManEntries", 0xF0CAA6, 11, 35},
    {"ManPlaylist", "ColorManPlaylist", 0xF0CAA6, 15, 36},
    {"RemoveCharters", "ColorRemoveCharters", 0xF0CAA6, 14, 40},
    {"ExportBank", "ColorExportBank", 0xF0C9A6, kNone, 37},
    {"BeatOne", "ColorBeatOne", 0xFF8000, kNone, 38},
    {"BeatBackgr", "ColorBeatBackgr", 0xFFFFFF, kNone, 39},
    {"Monitor/CreateScript", "ColorMonitorCreateScript", 0xF0CAA6, 16, 31},
    {"MemoryContent", "ColorMemoryContent", 0xC0C0C0, 19, 41},
    {"VoiceSetBackgr", "ColorVoiceSetBackgr", 0xFFFFFF, 6, 42},
    {"ConvertReg", "ColorConvertReg", 0xFFD5AE, 21, 43},
    {"InfoEditBackgr", "ColorInfoEditBackgr", 0xFFD5AE, 22, 44},
}};

const std::array<int, kColourCount> kFileOrder = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
    23, 24, 25, 26, 27, 28, 29, 40, 30, 32, 33, 34, 35, 37, 38, 39, 36, 41, 42, 43, 44, 31,
};

// A selection of item numbers, not a full list: 18 to 20, 31, 35, 36 and everything from 38 on are
// left out.
const std::array<int, 32> kSettingsBlock = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
    16, 17, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 33, 34, 37,
};

// The leading decimal number of a line, as a text-file integer read takes it:
// blanks skipped, an optional sign, digits; the rest of the line is ignored.
bool leadingNumber(const QByteArray& line, qint64& value)
{
    int i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    // The number starts at its sign, while the digits are counted separately: in "  -12abc" start
    // is 2, digitsStart is 3 and the scan ends at 5, which gives -12.
    int start = i;
    if (i < line.size() && (line[i] == '-' || line[i] == '+'))
        ++i;
    const int digitsStart = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9')
        ++i;
    // A sign or blanks alone are no number. Ten digits are enough for the largest 32-bit value,
    // 4294967295, and always fit a qint64, so the conversion cannot overflow. Leading zeros count
    // towards the ten. On false, value stays untouched.
    if (i == digitsStart || i - digitsStart > 10)
        return false;
    value = line.mid(start, i - start).toLongLong();
    return true;
}

} // namespace

// Reads the field through the member pointer in kMembers, so the loops here can treat the named
// fields as a numbered list. The index must be in range: Q_ASSERT checks it only in builds that
// keep assertions.
quint32 ColourScheme::item(int index) const
{
    Q_ASSERT(index >= 0 && index < kColourCount);
    return this->*kMembers[static_cast<size_t>(index)];
}

void ColourScheme::setItem(int index, quint32 colour)
{
    Q_ASSERT(index >= 0 && index < kColourCount);
    this->*kMembers[static_cast<size_t>(index)] = colour;
}

// Compares the colours alone; two schemes that differ only in their active-set flags count as the
// same.
bool ColourScheme::sameColours(const ColourScheme& other) const
{
    for (int i = 0; i < kColourCount; ++i) {
        if (item(i) != other.item(i))
            return false;
    }
    return true;
}

const std::array<ColourItemInfo, kColourCount>& colourItems() { return kItems; }
const std::array<int, kColourCount>& colourSetFileOrder() { return kFileOrder; }
const std::array<int, 32>& settingsFileColourBlock() { return kSettingsBlock; }

// The items come first, so an entry's position in the list is also its item number. The four
// commands follow them and have to stay in step with the entry constants that colourListSwatch
// tests.
QStringList colourListTexts()
{
    QStringList texts;
    for (const ColourItemInfo& info : kItems)
        texts << QLatin1String(info.listText);
    texts << QStringLiteral("ColSetting1") << QStringLiteral("ColSetting2")
          << QStringLiteral("ColSetting3") << QStringLiteral("ResetAllColor");
    return texts;
}

// The command entries have no colour of their own and get fixed ones. They must be sorted out
// before the last line, since item accepts item numbers only.
quint32 colourListSwatch(const ColourScheme& scheme, int entry)
{
    if (entry >= kColourListColSetting1 && entry <= kColourListColSetting3)
        return 0x00FFFF;
    if (entry == kColourListResetAllColor)
        return 0x0000FF;
    return scheme.item(entry);
}

// A new scheme is therefore usable at once, with every item set and no colour set marked active.
ColourScheme::ColourScheme() { DefaultColors(*this); }

void DefaultColors(ColourScheme& scheme)
{
    for (int i = 0; i < kColourCount; ++i)
        scheme.setItem(i, kItems[static_cast<size_t>(i)].defaultColour);
    // The defaults come from no colour set, so none may stay marked.
    scheme.ColorSet1Active = false;
    scheme.ColorSet2Active = false;
    scheme.ColorSet3Active = false;
}

QString colourSetFileName(int n) { return QStringLiteral("ColSetting%1.ini").arg(n); }

// At most one flag is set afterwards; any n outside 1 to 3 clears all three.
void markColourSetActive(ColourScheme& scheme, int n)
{
    scheme.ColorSet1Active = n == 1;
    scheme.ColorSet2Active = n == 2;
    scheme.ColorSet3Active = n == 3;
}

// Writes one decimal number per line in kFileOrder. The default scheme begins with "14869218",
// which is 0xE2E2E2.
ColourSetResult saveColourSet(const QString& programDir, int n, const ColourScheme& scheme)
{
    QByteArray content;
    // The signed cast writes values with the top bit set as negative numbers, so 0xFFFFFFFF
    // becomes "-1"; loadColourSet turns them back into the same bits.
    for (int index : kFileOrder)
        content += QByteArray::number(static_cast<qint32>(scheme.item(index))) + "\r\n";
    // writeWholeFile answers an error text, and an empty one means success.
    if (!platform::writeWholeFile(programDir + colourSetFileName(n), content).isEmpty())
        return {ColourSetStatus::FileUnavailable, 0};
    return {};
}

// Fills the scheme line by line, so after BadNumber the items of the earlier lines already hold
// the file's colours. The active flags are left to the caller.
ColourSetResult loadColourSet(const QString& programDir, int n, ColourScheme& scheme)
{
    QFile file(programDir + colourSetFileName(n));
    if (!file.open(QIODevice::ReadOnly))
        return {ColourSetStatus::FileUnavailable, 0};
    const QByteArray content = file.readAll();
    // Splitting at "\n" leaves the "\r" of each line end in place; leadingNumber stops at it.
    QList<QByteArray> lines = content.split('\n');
    // A final line end leaves one empty piece that is no line of its own.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (int lineIndex = 0; lineIndex < kColourCount; ++lineIndex) {
        const int item = kFileOrder[static_cast<size_t>(lineIndex)];
        if (lineIndex >= lines.size()) {
            // Older files end sooner: from line index kOldColourSetLineCount on, a missing line
            // marks its item with kColourMissingInSet. A file that ends before that is refused,
            // with the number of the first missing line counted from 1.
            if (lineIndex >= kOldColourSetLineCount) {
                scheme.setItem(item, kColourMissingInSet);
                continue;
            }
            return {ColourSetStatus::BadNumber, lineIndex + 1};
        }
        qint64 value = 0;
        if (!leadingNumber(lines[lineIndex], value))
            return {ColourSetStatus::BadNumber, lineIndex + 1};
        // Narrowing to 32 bits keeps the bit pattern, so "-1" and "4294967295" both give
        // 0xFFFFFFFF.
        scheme.setItem(item, static_cast<quint32>(static_cast<qint32>(value)));
    }
    // Lines after the last item are not looked at.
    return {};
}

// The flag is set before the file is touched and stays set whatever the result, so callers have to
// look at the returned status.
ColourSetResult ColorSetFile(const QString& programDir, int n, bool save, ColourScheme& scheme)
{
    markColourSetActive(scheme, n);
    return save ? saveColourSet(programDir, n, scheme) : loadColourSet(programDir, n, scheme);
}

// An empty text does not mean success: FileUnavailable gives one too, and only the status tells
// them apart.
QString colourSetErrorText(const ColourSetResult& result)
{
    if (result.status != ColourSetStatus::BadNumber)
        return {};
    return QStringLiteral("Invalid numeric input");
}

} // namespace brenkolt::foundation
