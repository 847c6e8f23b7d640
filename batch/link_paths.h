#pragma once
// "Change directory entries": the path routines of its edits and device
// lists, and the run that makes the links of every bank in a sub-folder follow
// files that moved to another folder, drive or stick.

#include "bank/analysis_result.h"
#include "foundation/user_message.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace brenkolt::platform::dbf {
class Table;
}
namespace brenkolt::bank {
class BankAnalyzer;
struct AnalyzerSettings;
}

namespace brenkolt::batch {

// --- the path routines ---------------------------------------------------------

// One trailing "/" removed, when the text holds a "/" at all.
QString StripTrailingSlash(const QString& text);
// The last folder name of a path ("I:/Voice/Piano//" gives "Piano"); empty
// for a text without "/".
QString LastPathFolder(const QString& path);
// The old directory one folder up for "Including all subdirectories"
// ("I:/Voice/Piano/" gives "I:/Voice/"); nothing when the path has no drive,
// holds "*", or what is left is shorter than four characters.
std::optional<QString> MoveUpOneFolder(QString path);
// Repeats of the item above, then blank items, removed; the first item stays.
void RemoveDuplicateItems(QStringList& items);

// Every "\" turned into "/", trimmed: what the edits hold while typed into.
QString ForwardSlashes(const QString& text);
// The edits' forms once editing is done: a drive letter in capitals with
// ":/", "*" for nothing; the new directory also ends in "/".
QString NormaliseOldDirectory(const QString& text);
QString NormaliseNewDirectory(const QString& text);

// The device lists' drive letters in list order.
inline constexpr char kOldDeviceLetters[] = "ACDEFGHIJKL";
inline constexpr char kNewDeviceLetters[] = "ACDEIJK";
inline constexpr int kNoDevice = 255;
// 0-based list position of a drive letter (any case), kNoDevice when none.
int OldDeviceIndex(QChar letter);
int NewDeviceIndex(QChar letter);
// The chosen device's letter (choice 1-based, 0 for none) put in place of
// the text's drive; a text without ":" keeps its drive. The new directory
// takes a letter only when it is longer than one character.
QString ApplyOldDeviceLetter(const QString& text, int choice);
QString ApplyNewDeviceLetter(const QString& text, int choice);

// The eleven link types by their numbers: 1 MIDI, 2 Audio, 3 Style,
// 4 Multipad, 5 Text, 6 to 9 the voices Left, R1, R2, R3, 10 Chord Looper,
// 11 MIDI Setting.
inline constexpr int kLinkTypeCount = 11;
struct LinkTypeState {
    std::array<bool, kLinkTypeCount + 1> checked{}; // [1] .. [11]
    bool subfoldersEnabled = false; // "Including all subdirectories"
    bool subfoldersCleared = false; // unchecked, and the voice root emptied
    bool voiceRootEnabled = false;  // "Old Voice root dir." and its edit
};
// The state one link type (0 or above 11: none) leaves; nothing changes
// while "Only new drive" is ticked, so that several types can be.
std::optional<LinkTypeState> SelectLinkType(int kind, bool onlyNewDrive);

// A MIDI ("M") or audio ("A") song file, by its extension anywhere in the
// text; numbered FNR MIDI files ("S835.MID") never count as MIDI.
bool IsSongFileOfKind(const QString& text, QChar kind);

// The workstation's category folders in their keyboard form: MIDI, Audio,
// Style, MultiPad, Text.
using WorkstationFolders = std::array<QString, 5>;
struct FolderMismatch {
    QString typeName;
    QString folder;
};
// The last ticked type among MIDI … Text whose workstation folder does not
// hold the old directory (its drive dropped), for the warning 13224.
std::optional<FolderMismatch> CheckOldDirAgainstFolders(const QString& oldDirectory,
                                                        const WorkstationFolders& folders,
                                                        const std::array<bool, 5>& ticked);

// --- the run ---------------------------------------------------------------------

// What "Rename directory", "Delete directory" and "Delete entry" hand over.
struct LinkRewriteOptions {
    QString oldLinkDir;     // "*" for any; empty for links without a folder
    QString newLinkDir;     // empty: cut to the drive; "***": delete the link
    std::array<bool, kLinkTypeCount + 1> linkTypes{}; // by type number, [1] .. [11]
    bool onlyNewDrive = false;
    bool expansionPack = false;
    QString expansionDrive = QStringLiteral("C");
    bool includingSubfolders = false;
    QString bankFolder;             // Setup's bank folder
    WorkstationFolders workstation; // their keyboard forms, for their lengths
};

// One link handed to SetMemoryFileLink.
struct LinkHandOver {
    QString newDir;
    QString oldDir;
    QString fileName;
    int memory = 0;
    QChar kind = QLatin1Char(' ');

    bool operator==(const LinkHandOver&) const = default;
};

inline constexpr int kLinkPassCount = 13;
// Whether a pass runs on this bank at all: its type ticked and, for the
// song passes 2 and 3, the bank's model.
bool LinkPassRuns(int pass, const LinkRewriteOptions& options, const QString& bankModelName);
// The texts a pass takes from the analysis, in the "memory blank path" form.
QStringList LinkPassTexts(int pass, const bank::AnalysisLists& lists);
// What one text of a pass hands over, if anything.
std::optional<LinkHandOver> DecideLinkHandOver(int pass, const QString& text, const LinkRewriteOptions& options);

// What the run does to the main window, in its own words.
class LinkRewriteMainWindow {
public:
    virtual ~LinkRewriteMainWindow() = default;
    // The grid gives way to the busy picture and the progress bar and the
    // window's directory buttons go off; undone by unlockAfterRun.
    virtual void lockForRun() = 0;
    virtual void unlockAfterRun() = 0;
    virtual bool detailPanelsOpen() const = 0;
    virtual void switchToCompactLayout() = 0; // the "Style" button
    virtual bool compactLayout() const = 0;
    virtual void setCompactLayout(bool compact) = 0;
    virtual void showStatusHelp() = 0;
    virtual QString filterText() const = 0;
    virtual void startProgress(int maximum) = 0;
    virtual void setProgress(int position) = 0;
    virtual void showCurrentBank(const QString& text) = 0; // empty clears it
    virtual void showAnalysis(const bank::AnalysisRun& run) = 0;
    virtual void setLongJobRunning(bool on) = 0;
    virtual void runPending() = 0;
    virtual bool exitRequested() const = 0;
};

// The links' writer: bank::FileLinks::SetMemoryFileLink in the program; true
// when the bank was written.
using SetMemoryFileLinkCall = std::function<bool(const QString& bankPath, const LinkHandOver& link)>;

class LinkPathRewriter {
public:
    LinkPathRewriter(platform::dbf::Table& songTable, bank::BankAnalyzer& analyzer, LinkRewriteMainWindow& main,
                     SetMemoryFileLinkCall setMemoryFileLink);

    // Works through the banks of the main window's sub-folder from the end of
    // the song table towards its start; every way out unlocks the main window.
    // Gives the number of links that were written.
    int RewriteLinkPaths(const LinkRewriteOptions& options, const bank::AnalyzerSettings& analysis);

    // The window's Exit: the run ends after the bank in hand.
    void stop() { m_walkDone = true; }
    bool walkDone() const { return m_walkDone; }
    // The first bank of the last run that the song table could not tell
    // (names cut at its fields' widths), left alone; empty when none.
    const foundation::UserMessage& untoldBank() const { return m_untold; }

private:
    bool AdvanceToNextBankRow(const LinkRewriteOptions& options);
    void rewriteBank(const QString& path, const LinkRewriteOptions& options, const bank::AnalyzerSettings& analysis);

    platform::dbf::Table& m_table;
    bank::BankAnalyzer& m_analyzer;
    LinkRewriteMainWindow& m_main;
    SetMemoryFileLinkCall m_setMemoryFileLink;
    int m_rowsLeft = 0;
    int m_linksWritten = 0;
    bool m_walkDone = true;
    foundation::UserMessage m_untold;
};

} // namespace brenkolt::batch
