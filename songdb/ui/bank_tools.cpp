// The bank import and the bank check over the main window and the message
// windows.

#include "songdb/ui/bank_tools.h"
#include "foundation/event_pump.h"

#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "platform/dbf/table.h"
#include "songdb/bank_check.h"
#include "songdb/bank_import.h"
#include "songdb/song_database.h"

#include <QDir>

namespace brenkolt::songdb::ui {

namespace {

// Runs the two bank commands of the main window and the repair that can follow the check. Each
// command builds a view that passes the worker's calls on to the window and the message service,
// hands it to the worker and turns the outcome into notes. A failed check leaves its folder
// choice, its foreign flag and two result flags in the members, and resultListLeft uses them once
// for a repair run over the same banks. Locks and busy marks surround the runs, so the order of
// the steps matters.
const QString kCheckBusyName = QStringLiteral("Check bank file");

foundation::UserMessage question(const char* key, QString p1 = {}, QString p2 = {})
{
    // The fields are filled by position, so the empty braces have to stay between the second
    // parameter and the kind.
    return {QString::fromLatin1(key), std::move(p1), std::move(p2), {}, foundation::UserMessage::Kind::Question};
}

class ImportView final : public BankImportView {
public:
    ImportView(foundation::AppContext& context, BankToolsWindow& window) : m_context(context), m_window(window) {}
    bool ask(const foundation::UserMessage& q) override { return m_context.messages.show(m_window.owner(), q); }
    void alert(const foundation::UserMessage& m) override { m_context.messages.show(m_window.owner(), m); }
    void quietNote(const foundation::UserMessage& m, int ms) override
    {
        // The timed note takes finished text, so the message is turned into text first; the other
        // two calls hand the message over as it is.
        m_context.messages.ShowTimedNoteQuiet(m_window.owner(), m_context.messages.messageText(m),
                                              m_context.settings.colours.ColorInfoBackgr, foundation::kColourBlack, ms);
    }
    QString chooseBankFile(const QString& start) override { return m_window.chooseFile(start); }
    QString chooseFolder(const QString& start) override { return m_window.chooseFolder(start); }
    void showBusy(bool busy) override
    {
        // Pending events run after the picture is switched on, so that it can be painted before
        // the import occupies the thread. Switching it off needs no such step, as control goes
        // back to the event loop afterwards.
        m_window.showImporting(busy);
        if (busy)
            m_context.pump.runPending();
    }

private:
    foundation::AppContext& m_context;
    BankToolsWindow& m_window;
};

class CheckView final : public BankCheckView {
public:
    CheckView(foundation::AppContext& context, BankToolsWindow& window) : m_context(context), m_window(window) {}
    void alert(const foundation::UserMessage& m) override { m_context.messages.show(m_window.owner(), m); }
    void startProgress(int maximum) override { m_window.startProgress(maximum); }
    void setProgress(int position) override { m_window.setProgress(position); }
    void showCurrentBank(const QString& text) override { m_window.showCurrentBank(text); }
    void analyseForPanels(const QString& path) override { m_window.analyseBank(path); }

private:
    foundation::AppContext& m_context;
    BankToolsWindow& m_window;
};

// The main window stays locked from the run's start to its last note.
class HeldLock {
public:
    // Taking the lock in the constructor and giving it back in the destructor covers the early
    // returns in resultListLeft too. Copying is deleted because a second object would release the
    // same lock twice.
    explicit HeldLock(BankToolsWindow& window) : m_window(window) { m_window.holdMainWindowLock(true); }
    ~HeldLock() { m_window.holdMainWindowLock(false); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    BankToolsWindow& m_window;
};

// One pass over the song table with the grid out of the way.
BankCheck::RunOutcome runCheck(SongDatabase& database, BankToolsWindow& window, BankCheck& check,
                               const QString& subDir, bool includeForeign)
{
    // The busy picture goes up before the run and comes down after the progress display has ended.
    // Dbf1 is dereferenced for the run, so both callers test songTableOpen first.
    window.showBusy(true);
    const BankCheck::RunOutcome outcome = check.CheckBankFiles(*database.Dbf1(), subDir, includeForeign);
    window.endProgress();
    window.showBusy(false);
    return outcome;
}

} // namespace

BankTools::BankTools(foundation::AppContext& context, SongDatabase& database, BankToolsWindow& window)
    : m_context(context), m_database(database), m_window(window)
{
}

void BankTools::importBank()
{
    m_window.hideStatusHelp();
    ImportView view(m_context, m_window);
    BankImport importer(m_context.settings, m_context.programDir, m_database, view);
    // The folder list is built again just for a finished import; with other outcomes it stays as
    // it was.
    if (importer.run(m_window.filterDisplay()) == BankImport::Outcome::Imported)
        m_window.refillFolderList();
}

void BankTools::checkBanks()
{
    m_window.hideStatusHelp();
    if (!m_database.songTableOpen())
        return;
    // This is a reference to the window's own string, so the name written below is what other
    // commands find when they test it.
    QString& busy = m_window.activeFunctionName();
    // A name that is already set belongs to another running command. The return comes before
    // Release exists, so that command's name is not cleared here.
    if (!busy.isEmpty()) {
        m_context.messages.show(m_window.owner(), foundation::UserMessage::alert(QStringLiteral("2244"), busy));
        return;
    }
    busy = kCheckBusyName;
    // The busy name must not outlive the command, whichever way it ends.
    struct Release {
        QString& name;
        ~Release() { name.clear(); }
    } release{busy};
    // The run lays the window out compactly itself; a refusal or a No leaves
    // the flag as it found it.
    const bool compact = m_window.compactLayout();
    // Switched off before the playlist test and the question. The two early returns below put the
    // old value back, while a Yes leaves the layout switched off for the run.
    m_window.setCompactLayout(false);
    if (m_window.playlistWindowVisible()) {
        m_window.setCompactLayout(compact);
        m_context.messages.show(m_window.owner(), foundation::UserMessage::alert(QStringLiteral("2249")));
        return;
    }
    // Both choices are members because the repair run must cover the same banks as the check whose
    // result is shown.
    m_includeForeign = false;
    m_checkBankSubDir = checkBankSubDir(m_window.filterDisplay());
    const foundation::SetupValues& setup = m_context.settings.setup;
    if (!m_context.messages.show(m_window.owner(),
                                 question("2421", QDir::toNativeSeparators(setup.bankFolder), m_checkBankSubDir))) {
        m_window.setCompactLayout(compact);
        return;
    }
    // The foreign question comes up when the setup allows it and the check covers everything. With
    // a single folder such as "Pop" it is skipped and the flag stays false.
    if (setup.foreign && m_checkBankSubDir == QLatin1String("*"))
        m_includeForeign = m_context.messages.show(m_window.owner(), question("2432"));

    // Every button stays off through the run and the note that ends it, as
    // during Create Database.
    const HeldLock held(m_window);
    m_window.setLongJobRunning(true);
    CheckView view(m_context, m_window);
    BankCheck check(m_context.settings, view, &m_context.pump);
    const BankCheck::RunOutcome outcome = runCheck(m_database, m_window, check, m_checkBankSubDir, m_includeForeign);
    m_window.setLongJobRunning(false);
    switch (outcome) {
    case BankCheck::RunOutcome::AllPassed:
        m_context.messages.show(m_window.owner(), foundation::UserMessage::note(QStringLiteral("2218")));
        break;
    case BankCheck::RunOutcome::NothingChecked:
        m_context.messages.show(m_window.owner(), foundation::UserMessage::note(QStringLiteral("2459"), m_checkBankSubDir));
        break;
    // The report stays on the window after this method ends. The two flags tell resultListLeft
    // that a result is waiting and whether a repair can mend some of it.
    case BankCheck::RunOutcome::Failed: {
        QStringList shown;
        for (const QString& line : check.logLines())
            shown << bankCheckLineShown(line);
        m_window.showCheckResult(shown);
        m_resultShown = true;
        m_repairable = !check.repairableBanks().isEmpty();
        break;
    }
    case BankCheck::RunOutcome::Stopped:
        break;
    }
}

void BankTools::resultListLeft()
{
    if (!m_resultShown)
        return;
    // Cleared before a message is shown, so a further call while the question is open returns at
    // the test above, and one result leads to one question at most.
    m_resultShown = false;
    // Locked from the repair question to the start of the new database.
    const HeldLock held(m_window);
    // Lines such as "no correction" list what no repair mends: no question
    // then, for a Yes would change nothing.
    if (!m_repairable) {
        m_window.hideCheckResult();
        m_context.messages.show(m_window.owner(), foundation::UserMessage::note(QStringLiteral("2487")));
        return;
    }
    const bool repair = m_context.messages.show(
        m_window.owner(), question("2420", QDir::toNativeSeparators(m_context.settings.setup.dbFolder)));
    m_window.hideCheckResult();
    // The table is tested again here because the check ran in an earlier command and runCheck
    // needs the table open.
    if (!repair || !m_database.songTableOpen())
        return;
    CheckView view(m_context, m_window);
    BankCheck check(m_context.settings, view, &m_context.pump);
    // Set before the run starts; apart from this flag the pass is the same as the check, with the
    // same folder and foreign choice.
    check.RepairBanks = true;
    m_window.setLongJobRunning(true);
    // The outcome is not used here: what counts after a repair is whether banks were changed,
    // which the worker itself reports.
    runCheck(m_database, m_window, check, m_checkBankSubDir, m_includeForeign);
    m_window.setLongJobRunning(false);
    // Only a bank that changed on disk is worth a new database; the player
    // is told which ones changed.
    if (check.repairsMade()) {
        // The note gets the number and the names on separate lines: two repaired banks give "2"
        // and two lines. The build starts after the note is closed, still under the lock.
        const QStringList& repaired = check.repairedBanks();
        m_context.messages.show(m_window.owner(),
                                foundation::UserMessage::note(QStringLiteral("2489"), QString::number(repaired.size()),
                                                              repaired.join(QLatin1Char('\n'))));
        m_window.startQuietCreateDatabase();
    }
}

} // namespace brenkolt::songdb::ui
