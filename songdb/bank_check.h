#pragma once
// "Check Bank File": the structure of the banks the song table lists, checked
// block by block and item by item, reported in BankCheck.log and, on request,
// repaired in memory and written back whole.

#include "foundation/user_message.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>


namespace brenkolt::foundation {
class EventPump;
struct Settings;
} // namespace brenkolt::foundation
namespace brenkolt::platform {
class WholeFileWriter;
}

namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::songdb {

struct BankRepairPlan;

inline constexpr const char* kBankCheckLogName = "BankCheck.log";

// The sub-folder part of the main window's filter line: "*" for all, a folder
// followed by "\*", or a pattern holding "*" as it stands.
QString checkBankSubDir(const QString& filterDisplay);

// What a run shows while it works.
// A line of BankCheck.log as the list over the grid shows it: in the
// program's language, with its paths, numbers and names as the log holds
// them. The log itself stays as written, for the repair reads it back.
QString bankCheckLineShown(const QString& line);

class BankCheckView {
public:
    virtual ~BankCheckView() = default;
    virtual void alert(const foundation::UserMessage& message) = 0;
    virtual void startProgress(int maximum) = 0;
    virtual void setProgress(int position) = 0;
    // "\<folder>\<bank>" while a bank is checked, "Next file" between them.
    virtual void showCurrentBank(const QString& text) = 0;
    // The bank about to be checked, analysed for the main window's panels so
    // that they show the bank the check is on.
    virtual void analyseForPanels(const QString& path) = 0;
};

class BankCheck {
public:
    enum class RunOutcome {
        Stopped,        // 2246 or 2247 was shown; no log was written
        NothingChecked, // no bank row matched the folder pattern
        AllPassed,
        Failed,         // BankCheck.log lists the failed banks
    };

    // The pump, when given, runs before each bank of a CheckBankFiles run.
    BankCheck(const foundation::Settings& settings, BankCheckView& view, foundation::EventPump* pump = nullptr);
    ~BankCheck();

    // Bad banks are repaired and written back while set.
    bool RepairBanks = false;
    // A repair reached a bank file during this object's runs.
    bool repairsMade() const { return m_repairsMade; }
    // The banks a repair rewrote, and those it kept as they were because the
    // repair would have left them fewer memories (each named by alert 2488).
    const QStringList& repairedBanks() const { return m_repairedBanks; }
    const QStringList& keptBanks() const { return m_keptBanks; }
    // The failed banks of this object's runs that a repair would change; the
    // others fail on lines no repair mends.
    const QStringList& repairableBanks() const { return m_repairableBanks; }

    // Checks one bank; the report lines of it are in reportLines(), and those
    // of a failed bank go to the log of a running CheckBankFiles.
    bool CheckBankFile(const QString& Path);
    const QStringList& reportLines() const { return m_lines; }

    // Checks the bank rows of regs, last to first, whose folder matches the
    // pattern (see checkBankSubDir); "_FOREIGN_" only with includeForeign.
    // Then the banks (*.RGT) lying in a matching folder below the Bank folder
    // that no row lists yet, folder by folder; DELETED folders never. The
    // progress runs from 1 to the number of steps (rows and such banks).
    RunOutcome CheckBankFiles(platform::dbf::Table& regs, const QString& SubDirPattern, bool IncludeForeign);
    int checkedBanks() const { return m_checked; }
    // The lines the last run wrote to BankCheck.log.
    const QStringList& logLines() const { return m_logLines; }
    QString logPath() const;

private:
    void add(const QString& line) { m_lines << line; }
    void appendToLog();
    bool tooDamaged(const QString& path);
    void repair(const QString& path, const BankRepairPlan& plan);

    const foundation::Settings& m_settings;
    BankCheckView& m_view;
    foundation::EventPump* m_pump = nullptr;
    QStringList m_lines;
    QStringList m_logLines;
    std::unique_ptr<platform::WholeFileWriter> m_log;
    bool m_repairsMade = false;
    QStringList m_repairedBanks;
    QStringList m_keptBanks;
    QStringList m_repairableBanks;
    int m_checked = 0;
};

} // namespace brenkolt::songdb
