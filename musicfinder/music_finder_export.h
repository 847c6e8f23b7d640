#pragma once
// The Music Finder's two text exports: the program's own backup CSV, which
// the CSV import reads back, and the tab-separated list other Music Finder
// tools read. Both walk the table under its current filter.

#include "foundation/user_message.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::musicfinder {

class RowMarks;

// The Export window's choices as the export reads them.
struct MusicFinderExportState {
    // Set by "Execute", cleared by "Exit"; nothing is exported without it.
    bool requested = false;
    // The backup CSV; else the tab-separated list.
    bool backup = true;
    // At most 2,500 records.
    bool limit = false;

    // What the Music Finder's "Export" sets before it shows the window.
    void openerDefaults()
    {
        backup = true;
        limit = false;
    }
};

inline constexpr int kMusicFinderExportLimit = 2500;

// The Export window's two lines of the table's filter: the title part, up to
// the first " and " (with its blank), and the part from "Workstation" on, or
// the whole filter when it names no workstation.
struct ExportFilterLabels {
    QString title;
    QString workstation;
};
ExportFilterLabels exportFilterLabels(const QString& filterText);

QByteArray backupCsvHeader();
QByteArray tabListHeader();
// Info as one line: "# " becomes "#", the stored line break (LF, CR) "#",
// and the result is trimmed.
QByteArray convertedInfo(QByteArray info);
// The section label of the tab list: "Off" for an empty value and "Not_set".
QString tabSectionLabel(const QString& value);

// The backup line and the tab-list line of one record.
QByteArray backupCsvLine(const platform::dbf::Table& table, int recNo);
QByteArray tabListLine(const platform::dbf::Table& table, int recNo, int number);

struct TextExportHooks {
    // When the count walked is a multiple of four; the window moves its
    // progress bar and lets waiting events run.
    std::function<void(int walked)> progress;
    // Exit was asked for: the walk stops and nothing is written.
    std::function<bool()> stopRequested;
};

struct TextExportOutcome {
    bool written = false;
    int lines = 0; // record lines written
    foundation::UserMessage message; // an alert when the file was not written
};

// Writes the backup CSV (every record walked) or the tab list (the marked
// records when rows are marked, numbered by their place in the walk); the
// limit counts the records walked. An existing file of that name stays as
// it was unless the new one is complete. The table's cursor does not move.
TextExportOutcome writeMusicFinderText(const platform::dbf::Table& table, const RowMarks& marks,
                                       const MusicFinderExportState& state, const QString& path,
                                       const TextExportHooks& hooks = {});

} // namespace brenkolt::musicfinder
