#pragma once
// What a click on the song grid does: analysing the clicked song's bank,
// loading its info text and tags, choosing the navigator's buttons, the middle
// click that sets or removes a bank's time-signature marker, and the right
// click on a name.

#include "foundation/user_message.h"
#include "bank/analysis_result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace brenkolt::foundation {
struct Settings;
} // namespace brenkolt::foundation

namespace brenkolt::bank {
class BankAnalyzer;
}

namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::songdb {

class InfoPanel;
class SongDatabase;
class SongGridServices;

// Navigator buttons by index, First (0) to Refresh (9).
enum NavigatorButton { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };
inline constexpr int kNavigatorButtonCount = 10;

// The buttons a click on a cell of this field (upper case) leaves visible.
QList<int> navigatorButtonsForColumn(const QByteArray& field);

// The marker number of the main window's time-signature choice: "Auto" 0, "Off" 1,
// else the number before "/".
int timeSignatureMarker(const QString& comboText);

// Where the name's time-signature marker begins, -1 when it has none.
qsizetype timeSignatureMarkerAt(const QByteArray& name);

// The bank or registration name with its marker removed, or with marker m
// added; unchanged when m is 0 and there is none to remove.
QByteArray toggleTimeSignatureMarker(const QByteArray& name, int m);

// Renames a bank's or registration's companion file; empty message on
// success or when there is nothing to rename.
foundation::UserMessage RenameCompanionFile(const QString& Old, const QString& New);

// The files of a bank's script (file name `name`) below <programDir>YMS/ that
// renameBankScripts renames.
QStringList bankScriptFiles(const QString& programDir, const QString& name);

// What renaming a bank's scripts did.
struct BankScriptsRenamed {
    QList<foundation::UserMessage> messages; // the renames that failed, and a script of the new name already there
    QStringList left;                        // the script files that kept the old name
    bool stopped = false;                    // by stopBefore, with the rest not renamed
};

// Renames everything of a bank's script (file name oldName) that carries its
// name below <programDir>YMS/: the script in YMS/Bank, its copy sorted into a
// letter folder (to the one the loader reads first for newName), and the
// original a screen conversion kept in YMS/BankBackup, so that no conversion
// later takes that original for one it cut short. A script of the new name
// is never replaced: the old one keeps its name. stopBefore, when it returns
// true before a rename, ends the renaming there, as a kill would; a second
// call renames what the first did not, and lists no file it renamed as left.
BankScriptsRenamed renameBankScripts(const QString& programDir, const QString& oldName, const QString& newName,
                                     const std::function<bool()>& stopBefore = {});

// The name edit as typed, with the first double quote taken out (a bank file
// name on the keyboard's stick cannot hold one); the caret steps back with it.
struct NameEditText {
    QString text;
    int caret = 0;
    bool changed = false;
};
NameEditText NameEditTyped(const QString& text, int caret);

// State the clicks set and other parts read (owned by the main window).
struct SongGridState {
    QString CurrentBankName;
    QString CurrentMemoryText;
    QString TagBankName;
    QString SelectedRecordSubDir;
    QString ClickedBankName;
    QString MovedPdfOrigin;
    QString MovedTextOrigin;
    QString MovedFileSongNo;
    int SongSource = 0;
    bool SongFromMainGrid = false;
};

// What the main window knows at the time of a click.
struct CellClickContext {
    bool CompactLayout = false;
    // The voice data is closed and offered again ("Show Voice"): a click leaves it alone.
    bool voiceDataClosed = false;
    bool tagPanelVisible = false;
    // The analysis lists show the parts' voices instead of the linked files
    // (main window: "Voice"/"Style" button, then reading "Style").
    bool showsVoices = false;
};

// One analysis of a bank: which bank and memory, and what the run changed
// besides the analyser's published lists.
struct GridAnalysis {
    QString bankFile;
    int memory = 0; // 0: every memory
    bank::AnalysisRun run;
};

struct CellClickOutcome {
    bool done = false; // false: no table, or no regs.dbf in the Db folder
    QList<int> navigatorButtons;
    QString bankText; // BANK, for the main window's playlist search field
    // Set when the click analysed its bank; the lists are in analysis().
    std::optional<GridAnalysis> analysis;
};

struct TimedMessage {
    foundation::UserMessage message;
    int ms = 0;
};

class SongGridActions {
public:
    SongGridActions(SongDatabase& database, const foundation::Settings& settings, bank::BankAnalyzer& analyzer,
                    SongGridServices& services, InfoPanel& infoPanel, QString programDir);

    SongGridState& state() { return m_state; }
    const SongGridState& state() const { return m_state; }

    // The cell click after the main window's own preparations (steps that
    // touch its controls); column is the regs.dbf field index.
    CellClickOutcome songCellClicked(int column, const CellClickContext& context);

    // Reads the bank with Setup's folders and the window's view; Memory 0
    // analyses every memory. A missing file gives a timed note in the run.
    GridAnalysis AnalyzeBankFile(const QString& BankFile, int Memory, const CellClickContext& context);
    // What the analyser published about the bank analysed last.
    const bank::BankAnalysis& analysis() const;

    // Middle button on a BANK cell: sets or removes the time-signature marker
    // in the bank file's name or the registration name, with companion files
    // and playlists. Returns the alerts to show, in order.
    QList<foundation::UserMessage> TimeSignatureClick(int markerCode, const QString& ActiveFunctionName,
                                               bool RebuildDatabaseOnExit);

    // Right button on a BANK cell: remembers the name for the name edit.
    TimedMessage RightClickBankName();
    // What a right click pastes into the name edit: the remembered name, with
    // "_Mt" and the memory's text when a memory row was clicked.
    QString NameEditPaste() const;

private:
    QList<foundation::UserMessage> renameRegistration(const QByteArray& oldName, const QByteArray& newName);
    // subDir and oldName are the bank's real folder and file names.
    QList<foundation::UserMessage> renameBankFile(const QString& subDir, const QByteArray& oldName,
                                                  const QByteArray& newName);
    enum class RegsiWrite { Written, NoRow, Failed };
    RegsiWrite writeRegsiBankName(const QByteArray& bsnr, const QString& subDir, const QByteArray& newName);
    // BANK and BANKEXT of the current row, the edit dropped when the engine refuses.
    // A bank row (bankSubDir set) gets the keys of its whole names too.
    static bool writeRowName(platform::dbf::Table& table, const QByteArray& name,
                             const QString* bankSubDir = nullptr);
    bool fitsTables(const QByteArray& newName) const;
    bool tablesWritable() const;

    SongDatabase& m_database;
    const foundation::Settings& m_settings;
    bank::BankAnalyzer& m_analyzer;
    SongGridServices& m_services;
    InfoPanel& m_infoPanel;
    QString m_programDir;
    SongGridState m_state;
};

} // namespace brenkolt::songdb
