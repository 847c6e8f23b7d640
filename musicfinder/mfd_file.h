#pragma once
// The keyboard keeps its Music Finder records in a binary *.mfd file: a
// 36-byte header naming the model, one 92-byte record per entry and a 12-byte
// trailer, numbers big-endian and texts zero-padded. The export writes such a
// file from the table; the import reads one a keyboard made into a CSV list.

#include "foundation/user_message.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

namespace brenkolt::bank {
class StyleCatalogue;
}
namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::musicfinder {

class CatalogueStyleFinder;
class RowMarks;

inline constexpr int kMfdHeaderSize = 36;
inline constexpr int kMfdRecordSize = 92;
inline constexpr int kMfdTrailerSize = 12;
// The keyboard loads no more records than this from one file.
inline constexpr int kMfdRecordLimit = 2500;
inline constexpr int kMfdModelCount = 15;

// Where the fields of a record lie.
inline constexpr int kMfdIndexAt = 2;
inline constexpr int kMfdStyleAt = 4;
inline constexpr int kMfdTempoAt = 8;
inline constexpr int kMfdTitleAt = 11;
inline constexpr int kMfdTitleSize = 32;
inline constexpr int kMfdGenreAt = 43;
inline constexpr int kMfdSectionAt = 91;
// The header's record count.
inline constexpr int kMfdCountAt = 34;

// One model the writer offers, in the order of the Export window's
// "Workstation type" list.
struct MfdModel {
    const char* listText;    // "Tyros 1"
    const char* writtenName; // "TYROS", the header's model field
    char formatDigit;        // byte 12 of the header's format text
    quint8 modelCode;        // the style catalogue's column for the model
};
const std::array<MfdModel, kMfdModelCount>& mfdModels();

// The Intro and Main values the writer knows, by section index 0 to 10.
const QStringList& MfdSectionNames();
// The texts the reader writes for section index 0 to 10.
const QStringList& MfdSectionLabels();
// A file's model field is accepted when it contains one of these.
const QList<QByteArray>& MfdModelNames();

// The 36 header bytes for a model of the list and a record count.
QByteArray mfdHeader(int modelIndex, int count);
QByteArray mfdTrailer();
// The index of an Intro or Main value (trimmed, exact case); 0 when unknown.
int mfdSectionIndex(const QString& value);

// What a write ended with: the note "7224" after a file was written, the
// alert "7209" when it could not be made, or a write error with its reason.
struct MfdWriteOutcome {
    bool written = false;
    int records = 0;
    foundation::UserMessage message;
};

struct MfdWriteHooks {
    // Every fourth row walked, with the count walked; the window moves its
    // progress bar and lets waiting events run.
    std::function<void(int visited)> progress;
    // Exit was asked for: the walk stops and nothing is written.
    std::function<bool()> stopRequested;
};

// Writes the rows under the table's current filter for the model at
// ModelIndex (0 to 14) as FileName. Only marked rows when rows are marked;
// rows whose style the catalogue lacks for the model, or whose tempo is no
// number, are left out, and the written records keep consecutive indexes.
// An existing file of that name stays as it was unless the new one is
// complete. The table's cursor does not move.
MfdWriteOutcome WriteMfdFile(const platform::dbf::Table& table, const RowMarks& marks,
                             const CatalogueStyleFinder& styles, int ModelIndex, const QString& FileName,
                             const MfdWriteHooks& hooks = {});

// Asks for the maker of the records read: the caption, the prompt and an
// empty starting text; nullopt when cancelled.
using ManufacturerQuery =
    std::function<std::optional<QString>(const QString& caption, const QString& prompt, const QString& value)>;
// The answer typed (maybe empty), or "Mfd" when the question was cancelled.
QString AskManufacturer(const ManufacturerQuery& query);

// The temporary CSV list the reader writes: MfD/MusicfinderTemp.csv below
// the program folder, the MfD folder found in any letter case.
QString mfdTempCsvPath(const QString& programDir);

struct MfdReadLinks {
    QString programDir; // ends with "/"
    // Names a record's style by its number for the file's model.
    const bank::StyleCatalogue* styles = nullptr;
    ManufacturerQuery askManufacturer;
    // Shows each message as it comes, in order.
    std::function<void(const foundation::UserMessage&)> show;
};

// Reads a *.mfd file into the temporary CSV list; true when at least one
// record line was written. The reader never reads past what the file holds:
// a short header, a short last block or a foreign file of any length gives
// a clear note, never a crash. A file that cannot be opened or a list that
// cannot be written is named with its reason alone, and the list of the
// conversion before stays as it was.
bool ConvertMfdToCsv(const QString& FileName, const MfdReadLinks& links);

} // namespace brenkolt::musicfinder
