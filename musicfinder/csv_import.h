#pragma once
// Music Finder lists come as CSV or tab lists from other tools and from the
// keyboard's own *.mfd files; the import reads one into MfdV13.dbf, making
// every row's title, tempo, sections and model the way the table writes them
// and naming its style for its model, then restarts the program onto it.

#include "foundation/user_message.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace brenkolt::foundation {
struct Settings;
}
namespace brenkolt::platform {
class Clock;
}

namespace brenkolt::musicfinder {

class CatalogueStyleFinder;
class MusicFinderTable;

// One slot per table field, in the order of the "Load csv file" rows' file
// columns; slots 6 and 8 are spare.
enum CsvSlot {
    slotTitle = 1,
    slotStyle = 2,
    slotTempo = 3,
    slotWorkstation = 4,
    slotManufacturer = 5,
    slotGroup = 7,
    slotIntro = 9,
    slotMain = 10,
};
inline constexpr int kCsvSlotCount = 10;
// Cells split from one row; a column number beyond them reads as empty.
inline constexpr int kCsvCellCount = 20;
inline constexpr int kCsvCellLength = 100;
inline constexpr int kCsvLineLength = 255;

// What "Load csv file" hands the import.
struct CsvImportOptions {
    QString SelectedFile;
    char CsvSeparator = ';';
    // The 1-based file column of each slot (index = slot - 1); 0 = none.
    std::array<int, kCsvSlotCount> CsvColumnMap{};
    // The Info sources: column numbers and their labels, comma-separated.
    QString CsvPresetValues;
    QString CsvFieldContent;
    // "Load csv file": "Replace" (else "Attach"); the import switches it on
    // when there is no table yet to attach to.
    bool replace = false;
    // "Everybody": keep every row, its group "Not_found".
    bool everybody = false;
    // "Removed $-,.!?&"
    bool removePunctuation = true;
    // The items of the Workstation column choice: a model chosen there stands
    // beyond the file's columns and names the model of every row.
    QStringList workstationItems;
};

// The lines of a list as the import and the window read them: each cut to
// its first 255 bytes, taken from Windows-1252 when it holds high bytes, and
// never more than that held per line, whatever the file holds.
enum class CsvReadStatus { Read, CannotOpen, ReadError };
enum class CsvBlankLines { Keep, Skip };
CsvReadStatus readCsvLines(const QString& path, CsvBlankLines blank, QList<QByteArray>& lines, QString& error);

// Where the import reads the cells of one field from: defaults for slots left
// at 0 are the cells 21 to 30.
struct CsvInfoSource {
    int column = 0;
    QByteArray label;
};
QList<CsvInfoSource> parseInfoSources(QString columns, QString labels);

// 'my way home' gives 'myWayHome': every blank goes and the letter after it
// is upper-cased.
QByteArray RemoveSpacesCapitalize(const QByteArray& text);

// The Intro and Main cells as the table writes sections ('IntroA' gives
// "Var_A", 'FillD' gives "Main_B", 'Main A' gives "Main_A").
void normalizeSections(QByteArray& intro, QByteArray& main);
// The model as the table writes it ('psr 970' gives "PSRS970", 'Tyros 5'
// gives "Tyros5", 'GENOS' gives "Genos1"), before the "*" switch.
QByteArray normalizedModelCell(const QByteArray& cell);

// The main window while the import runs.
class CsvImportView {
public:
    virtual ~CsvImportView() = default;

    enum class Owner { MusicFinder, MainWindow };
    virtual void showMessage(const foundation::UserMessage& message, Owner owner) = 0;
    virtual bool ask(const foundation::UserMessage& question) = 0;
    virtual void beep() = 0;

    // The search and jump fields, kept to be given back at the end.
    virtual QString searchText() const = 0;
    virtual QString jumpText() const = 0;
    virtual void restoreSearchText(const QString& text) = 0;
    virtual void restoreJumpText(const QString& text) = 0;

    // The picture laid over the grid, the compact layout, the progress bar at
    // 0 and the window locked; the grid hidden while the table is built.
    virtual void lockForImport() = 0;
    virtual void hideGrids() = 0;
    virtual void unlockMainWindow() = 0;
    virtual void setProgressMaximum(int maximum) = 0;
    virtual void setProgress(int position) = 0;
    virtual void hideProgress() = 0;
    // Each row, upper-cased, goes through the search field as typed text.
    virtual void showRowInSearchField(const QString& line) = 0;
    // Setup, Sync, Playlist, Audio link, the Music Finder, "Load csv file",
    // "Export", the FNR import and "Change directory entries".
    virtual void hideProgramWindows() = 0;
    // The main menu's Exit; the restart marker is in place.
    virtual void runExit() = 0;
};

struct CsvImportLinks {
    const foundation::Settings& settings;
    MusicFinderTable& table;
    const CatalogueStyleFinder& styles;
    CsvImportView& view;
    // Lets the events waiting meanwhile run, as rows are shown.
    std::function<void()> pumpEvents;
    QString programDir; // ends with "/"
    // Times how often rows are shown; the system clock when none is given.
    platform::Clock* clock = nullptr;
};

// How a run ended; the program goes on only when it stopped.
enum class CsvImportResult { Stopped, Restarting };

// Reads the file into the table (or a new one for "Replace"), then numbers
// the records, rewrites MfdV13.keyb, tells how many styles were not found and
// restarts through Exit. Every stop leaves the table as it was; a list that
// gives no record to keep is such a stop, with the reason shown.
CsvImportResult ImportMusicFinderCsv(CsvImportOptions& options, const QString& ModelFilter,
                                     const CsvImportLinks& links);

} // namespace brenkolt::musicfinder
