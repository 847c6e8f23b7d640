#pragma once
// The files the bank export writes: the link lists (banks without a PDF or
// Word document, or all banks), one Music Finder record per bank, and what the
// banks' memories hold of one kind. The rows are pure functions of what the
// bank analysis found; the walk over regsi.dbf joins them up.

#include "bank/analysis_result.h"
#include "bank/bank_of_row.h"
#include "bank/bank_analyzer.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::musicfinder {

// --- link lists ----------------------------------------------------------------

struct LinkListOptions {
    bool allBanks = false;
    bool pdf = false;
    bool word = false;
    QString wordExtension = QStringLiteral("txt"); // Setup's "Word.ext?"
    // Where the banks lie: the table keeps long names cut, and the list
    // names each bank and document by its real name.
    QString bankFolder;
    bank::LinkFolders linkFolders;
};

// "AllBankFileExport.csv", "WordLinkExport.csv" or "PdfLinkExport.csv".
QString linkListFileName(const LinkListOptions& options);
QString linkListHeader(const LinkListOptions& options);
// The line of one bank, none when the bank is not listed. pdf and txt are
// the linked documents, "Not set" for none.
std::optional<QString> linkListLine(const QString& bankExt, const QString& pdf, const QString& txt,
                                    const LinkListOptions& options);
// The header and a line per listed bank of regsi.dbf. The table's filter
// text and state are as before when it returns. A bank the table cannot tell
// (names cut at its fields' widths) gets no line, and untold the alert.
QStringList linkListLines(platform::dbf::Table& regsi, const LinkListOptions& options,
                          foundation::UserMessage* untold = nullptr);

// --- bank rows ---------------------------------------------------------------

// The file name less its last extension, and then once more.
QString withoutExtensions(const QString& bankExt);
// The Music Finder title: "my  song.reg.RGT" gives "mySong".
QString bankTitle(const QString& bankExt);
// The ten entries of a list, the empty ones moved behind the others.
QStringList workList(const QStringList& kindList);

// The first entry of a work list, taken apart.
struct FirstEntry {
    int memory = 0;     // 0 when its first two characters are no number
    QString styleText;  // from its third character on
    QString group;      // between "[" and "]"
    QString entry;      // cut before "[" and "(", trimmed
};
FirstEntry takeFirstEntry(const QString& entry);

// The style column: capitalised words joined, the group dropped, and with
// dropDigits the leading digits too ("80s Pop" gives "sPop").
QString musicFinderStyle(const QString& styleText, bool dropDigits);

// One Music Finder record, none when the first entry does not name a style of
// a memory 1 to 10.
std::optional<QString> musicFinderRow(const QString& title, const QString& firstEntry,
                                      const std::array<bank::PerMemory<QString>, 5>& styleTable,
                                      const QString& memoryCaption, const QString& manufacturer,
                                      bool dropDigits);

// Entries of a contents list: not blank, and with slashOnly a path.
bool wantedEntry(const QString& entry, bool slashOnly);
// The rows of one bank; empty when no entry is wanted. firstRows is the
// first bank of the walk that writes rows: its path line names the column.
QStringList contentRows(const QString& bankPath, const QStringList& entries, bool slashOnly, bool firstRows);
// The ten voice lines: the marked voices of Left, Right 1, Right 2, Right 3.
QStringList voiceLines(const bank::AnalysisLists& lists);
QStringList voiceRows(const QString& bankPath, const QStringList& lines, bool slashOnly, bool firstRows);

// The distinct step over the written lines: path lines and blank lines go,
// entries are sorted with those that name no drive apart, repeats dropped.
struct DistinctList {
    QStringList fileLines;  // the title line, then one line per entry
    QStringList shownLines; // the entries as the list over the grid shows them
};
DistinctList distinctLines(const QStringList& written);

// --- the walk ------------------------------------------------------------------

// A bank analysis for the walk: the analyser in the program, a fake in tests.
class BankReader {
public:
    virtual ~BankReader() = default;
    // Analyses the bank and answers what it found; memoryCaption gets the
    // caption of the "Memory" box ("Memory " and the model).
    virtual const bank::BankAnalysis& read(const QString& path, QString& memoryCaption) = 0;
};

// The program's analyser as the walk's reader, switched to the detail
// layout's analysis. after sees each run (the main window shows it).
class AnalyzerBankReader : public BankReader {
public:
    AnalyzerBankReader(bank::BankAnalyzer& analyzer, bank::AnalyzerSettings settings,
                       std::function<void(const bank::AnalysisRun&)> after = {});
    const bank::BankAnalysis& read(const QString& path, QString& memoryCaption) override;

private:
    bank::BankAnalyzer& m_analyzer;
    bank::AnalyzerSettings m_settings;
    std::function<void(const bank::AnalysisRun&)> m_after;
    QString m_caption;
};

struct ContentsExportSettings {
    QString bankFolder;        // Setup's "Bank folder"
    QString programDir;        // cut from the paths shown while walking
    QString kind;              // a content kind; empty for the Music Finder list
    bool slashOnly = false;    // only entries with a "/"
    QString manufacturer = QStringLiteral("UserBank");
    bool dropDigits = false;   // ExportCsvAnswer
};

struct ContentsWalkHooks {
    std::function<void()> pump;                       // lets pending events through
    std::function<void(const QString&)> showBank;     // the bank being read
    std::function<void(int)> progress;                // 2 after the first bank ...
    std::function<bool()> stopRequested;              // the program is ending
};

struct ContentsWalk {
    QStringList lines;  // the file's lines, its first line included
    QString stoppedAt;  // the bank path of a bank without a name (2285); empty otherwise
    // The Music Finder list's banks that gave no record: no style in their
    // first used memory (or one not found), and a style the Music Finder
    // cannot take (a style file, one not on the model, a memory out of range).
    int banksWithoutStyle = 0;
    int banksWithOtherStyle = 0;
};

// The first line of a contents or Music Finder file.
QString contentsTitleLine(const QString& kind);
// The file to analyse for a row of regsi.dbf: the real name in its folder;
// only when that is missing the stored name with its umlauts put back.
QString analysisPath(const QString& bankFolder, const QString& subDir, const QString& bank,
                     const QString& bankExt);
// Walks the current records of regsi.dbf from the first one.
ContentsWalk walkBanks(platform::dbf::Table& regsi, BankReader& reader, const ContentsExportSettings& settings,
                       const ContentsWalkHooks& hooks);

// The filter of the walk, from the song table's: without its registration
// part ("and REG ...").
QByteArray bankFilterFor(const QByteArray& songFilter);

// Lines as the files hold them: CRLF after each, UTF-8.
QByteArray fileBytes(const QStringList& lines);

} // namespace brenkolt::musicfinder
