// "Execute" of "Change entries" over the song table, the movers and the patcher.

#include "batch/change_entries_run.h"

#include "bank/bank_of_row.h"

#include "bank/bank_format.h"
#include "bank/fnr_midi_template.h"
#include "bank/keyboard_models.h"
#include "bank/song_link_queries.h"
#include "batch/bank_creation.h"
#include "batch/change_entries_main_window.h"
#include "foundation/captions.h"
#include "platform/codepage/codepage.h"
#include "platform/dbf/filter.h"
#include "platform/dbf/table.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace brenkolt::batch {

namespace {

// Carries out one press of "Execute" on a single bank or on the banks of a folder. Execute resets
// the per-run members, saves the table's filter, turns the directory text into paths, and hands
// over to settingsChange, singleBankRun or folderRun. The bank functions share the song table's
// current row: a bank's row must be current before rows are marked or links detached, and helpers
// that move away have to come back. Every genosBank() call comes after a check() on the same bank,
// and the movers leave their reason in m_state.MoveStatus for alertEdit. Setting changes go
// through the patcher instead, as a scan whose result list is filtered and then written.
constexpr char kRunStatusLine[] = "Currently edited file or action";
const QByteArray kNewRegistName = QByteArrayLiteral("NewRegist");
const QByteArray kCallPagesName = QByteArrayLiteral("CallPages");
// An FNR field with this text names no page file: DetachFnrLink skips the link removal for it when
// the file is missing, and detachMemoryRows does not count it as a link.
const QByteArray kNoFnrFile = QByteArrayLiteral("-----");
const QString kForeignSubDir = QStringLiteral("_FOREIGN_");

// A path below the bank folder in its stored form ("\Rock\Song.rgt").
QString belowBankFolder(const QString& bankFolder, const QString& stored)
{
    // The stored path may bring its own leading separator, so the joined text can hold two slashes
    // in a row: "/banks" and "/Rock/Song.rgt" give "/banks//Rock/Song.rgt", which cleanPath folds
    // into "/banks/Rock/Song.rgt".
    return QDir::cleanPath(bankFolder + QLatin1Char('/') + platform::fromStoredRelative(stored));
}

// Decides between a bank and a folder in the directory text. "\Rock\Song.rgt" and
// "\Rock\Song.S917.RGT" both count as banks, while "*" and "\Rock" are handled as folders.
bool namesBankFile(const QString& text)
{
    return text.contains(QLatin1String(".RGT"), Qt::CaseInsensitive);
}

// Gives at most ten bytes, fewer for a short file and none for a file that cannot be opened, so
// callers compare the size with the position they want before they index.
QByteArray firstBankBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(10);
}

// Callers test for Move, Copy, Delete or Exchange first, because None, Insert and DelFnr would
// come out as Move. The number of the result also serves as the marker code in markRows, so the
// values of EntryOp and the codes in kMovedMemoryMarkers must stay in step.
EntryOp opOf(EntryFunction f)
{
    switch (f) {
    case EntryFunction::Copy:
        return EntryOp::Copy;
    case EntryFunction::Delete:
        return EntryOp::Delete;
    case EntryFunction::Exchange:
        return EntryOp::Exchange;
    default:
        return EntryOp::Move;
    }
}

bool movesOrCopiesOrExchanges(EntryFunction f)
{
    return f == EntryFunction::Move || f == EntryFunction::Copy || f == EntryFunction::Exchange;
}

} // namespace

// Builds the page file's path beside the bank. For "/banks/Song+Live.S917.RGT" and memory 3 the
// name is cut at its first dot to "Song+Live", then at the plus to "Song", and becomes "Song@3"
// with the FNR suffix. The memory number goes in as given, so 0 yields "Song@0".
QString fnrPageFile(const QString& bankFile, int memory)
{
    const QFileInfo info(bankFile);
    QString name = info.fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    // "Song+Live" links the page files of "Song".
    const qsizetype plus = name.indexOf(QLatin1Char('+'));
    if (plus >= 0)
        name.truncate(plus);
    return QDir(info.path()).filePath(name + QLatin1Char('@') + QString::number(memory)
                                      + QLatin1String(bank::kFnrSuffix));
}

namespace {

// The markers by their codes; "%1" stands for the memory number.
constexpr std::pair<int, const char*> kMovedMemoryMarkers[] = {
    {1, "Relocated to %1"},
    {2, "Copy to %1"},
    {3, "Deleted"},
    {4, "Exchanged with %1"},
    {5, "Copy to inserted as a blank memory %1"},
};

} // namespace

// Code 4 with target 7 gives "Exchanged with 7"; code 3 gives "Deleted" whatever the target. An
// unknown code gives an empty array, which UpdateMovedMemoryRecords takes as "leave this row
// alone".
QByteArray movedMemoryMarker(int code, int target)
{
    for (const auto& [markerCode, marker] : kMovedMemoryMarkers) {
        if (markerCode != code)
            continue;
        QString text = QLatin1String(marker);
        // QString::arg prints a warning when the text has no place marker, as with "Deleted".
        if (text.contains(QLatin1String("%1")))
            text = text.arg(target);
        return text.toLatin1();
    }
    return {};
}

// The table keeps the English text, so the caption is looked up by the English template and the
// number is put in afterwards. Text that matches no marker, such as an ordinary name, comes back
// unchanged.
QString shownMovedMemoryMarker(const QString& stored)
{
    for (const auto& marker : kMovedMemoryMarkers) {
        const QString english = QLatin1String(marker.second);
        const qsizetype number = english.indexOf(QLatin1String("%1"));
        if (number < 0) {
            if (stored == english)
                return foundation::caption(marker.second);
            continue;
        }
        // The number stands at the end of each numbered template, so everything after the fixed
        // words has to be the number.
        if (!stored.startsWith(english.left(number)))
            continue;
        bool isNumber = false;
        const int target = stored.mid(number).toInt(&isNumber);
        // Turning the number back into text rejects spellings that movedMemoryMarker does not
        // produce: "Relocated to 07" reads as 7, but "7" differs from "07", so the text is
        // returned as it was stored.
        if (isNumber && stored.mid(number) == QString::number(target))
            return foundation::caption(marker.second).arg(target);
    }
    return stored;
}

namespace {

// Drops from a scan's result list the lines of every bank `drop` names: its
// "*" line and the lines of its places after it.
void dropBankLines(QStringList& results, const std::function<bool(const QString& bankPath)>& drop)
{
    // From the last line up: a bank's places follow its "*" line.
    qsizetype lastOfBank = results.size() - 1;
    for (qsizetype i = results.size() - 1; i >= 0; --i) {
        if (!results.at(i).startsWith(QLatin1Char('*')))
            continue;
        if (drop(results.at(i).mid(1)))
            results.remove(i, lastOfBank - i + 1);
        lastOfBank = i - 1;
    }
}

} // namespace

// While all three split points lie within entries 8 to 56 every bank stays in the list. As soon as
// one lies outside, an unchosen -1 included, banks stay only if their model byte is 0xB8 or 0x42.
// This has to run between the patcher's scan and its write, since the write works from the list.
void KeepWideSplitBanks(QStringList& results, const ChangeEntriesChoice& choice)
{
    // C1 is entry 8, C5 entry 56; a list without a choice counts as outside.
    const auto outside = [](int entry) { return entry < 8 || entry > 56; };
    if (!outside(choice.styleSplit) && !outside(choice.leftSplit) && !outside(choice.r3Split))
        return;
    dropBankLines(results, [](const QString& bankPath) {
        const QByteArray head = firstBankBytes(bankPath);
        // The cast matters because char may be signed, and 0xB8 would then compare as a negative
        // number. A file that cannot be read or is too short counts as model 0 and is dropped from
        // the list.
        const quint8 model = head.size() > bank::kModelPos ? quint8(head.at(bank::kModelPos)) : 0;
        return model != 0xB8 && model != 0x42;
    });
}

// The callbacks and pointers among the services are optional, and each use in the run tests for
// null first. Keep that test when adding a use.
ChangeEntriesRun::ChangeEntriesRun(ChangeEntriesState& state, HexCodePatcher& patcher,
                                   platform::dbf::Table& songTable, ChangeEntriesMainWindow& main,
                                   ChangeEntriesRunWindow& window, ChangeEntriesRunServices services)
    : m_state(state), m_patcher(patcher), m_table(songTable), m_main(main), m_window(window),
      m_services(std::move(services))
{
}

// ------------------------------------------------------------ patcher's view

void ChangeEntriesRun::showProgress(int position, int maximum)
{
    // The run passes itself to the patcher's Execute, so these forwarders are how progress, events
    // and messages of a scan or write reach the main window.
    m_main.showProgress(position, maximum);
}

void ChangeEntriesRun::processPendingEvents()
{
    m_main.processPendingEvents();
}

void ChangeEntriesRun::setLongJobRunning(bool running)
{
    m_main.setLongJobRunning(running);
}

void ChangeEntriesRun::tell(const foundation::UserMessage& message)
{
    m_main.tell(message);
}

void ChangeEntriesRun::report(const foundation::UserMessage& message)
{
    m_main.tell(message);
}

// ------------------------------------------------------------ small steps

QByteArray ChangeEntriesRun::field(const char* name) const
{
    // Table fields of fixed width are padded with blanks; trimming lets comparisons such as "BF"
    // or an empty FNR work on the bare text.
    return m_table.value(name).trimmed();
}

// Without `ok` a Mem field that is no number reads as 0, which callers cannot tell from a real 0;
// pass `ok` where that difference counts.
int ChangeEntriesRun::memField(bool* ok) const
{
    return field("Mem").toInt(ok);
}

bool ChangeEntriesRun::onBankRow() const
{
    return field("REG") == "BF";
}

// A negative position counts as the first row too, so a walk that has lost its place ends instead
// of stepping on.
bool ChangeEntriesRun::atFirstRow() const
{
    return m_table.rowOf(m_table.RecNo()) <= 0;
}

// Events run first, so an Exit pressed during the last bank is seen by the test right after. The
// stop flag is only raised here; folderRun clears it before its walk and reads it before each row.
void ChangeEntriesRun::letEventsRun()
{
    m_main.processPendingEvents();
    if (m_services.exitRequested && m_services.exitRequested())
        m_state.StopEntriesRun = true;
}

// Adds the run's state and choice to the memory check. Ask it before genosBank() and before a
// mover is called for a memory, as the branches below do.
bool ChangeEntriesRun::check(const QString& bank, int source, int target, bool both)
{
    return CheckEntryMemories(m_state, m_choice, bank, source, target, both);
}

void ChangeEntriesRun::finish()
{
    m_window.finishEntriesRun();
}

// Puts back what Execute saved before it set its own filter. The text goes in before the switch,
// so filtering does not come on with the run's expression.
void ChangeEntriesRun::restoreSavedFilter()
{
    m_table.setFilterText(m_state.savedFilter);
    m_table.setFiltered(m_state.savedFiltered);
}

// Ends a single-bank run whose check failed. The player's filter is back before the message opens,
// and finish() has run on return, so callers must return at once.
void ChangeEntriesRun::refuse(const QString& key)
{
    restoreSavedFilter();
    m_main.tell(foundation::UserMessage::alert(key));
    finish();
}

// The message number for a refusal is 14210 plus the mover's status, so a MoveStatus of 5 shows
// 14215. Call this directly after the edit, before another mover call can change MoveStatus.
void ChangeEntriesRun::alertEdit(bank::BankEdit edit, const QString& bank)
{
    // A refusal of the mover says why in MoveStatus; anything else is the
    // bank's own trouble.
    if (edit == bank::BankEdit::Unchanged)
        m_main.tell(foundation::UserMessage::alert(QString::number(14210 + m_state.MoveStatus)));
    else
        m_main.tell(bank::bankEditMessage(edit, bank));
}

// Gate after a mover call in a single-bank run. On false the message has been shown and finish()
// has run, so the caller just returns; a second finish() would end the run twice.
bool ChangeEntriesRun::looked(bank::BankEdit edit, const QString& bank)
{
    if (edit == bank::BankEdit::Written)
        return true;
    alertEdit(edit, bank);
    finish();
    return false;
}

// ------------------------------------------------------------ the run

void ChangeEntriesRun::Execute(const ChangeEntriesRunInput& input)
{
    // Everything gathered per run starts empty here, so a second press of "Execute" does not
    // report the first run's detached links or stop on its m_walkEnded message.
    m_in = input;
    m_walkEnded = {};
    m_detached.clear();
    m_movedPages = 0;
    m_leftWithReason = 0;
    const QString directory = m_in.directory;

    // The question comes up only for a run over the whole bank folder. A directory that itself
    // names the foreign folder is already the player's decision and needs no question.
    m_includeForeign = false;
    if (m_in.foreign && directory == QLatin1String("*")) {
        foundation::UserMessage question = foundation::UserMessage::alert(QStringLiteral("14209"));
        question.kind = foundation::UserMessage::Kind::Question;
        m_includeForeign = m_main.ask(question);
    }
    if (directory.contains(kForeignSubDir))
        m_includeForeign = true;

    m_main.setGridEnabled(false);
    m_window.clearExistingMemoryBoxes();
    // The filter must be saved before the run sets its own below; refuse, detachBank and folderRun
    // bring it back from here.
    m_state.savedFilter = m_table.filterText();
    m_state.savedFiltered = m_table.isFiltered();
    m_main.setLongJobRunning(true);
    HexCodeFields& hex = m_patcher.fields();
    // Both fields are cleared because just one is filled below, the folder or the file; a value
    // left from an earlier run would otherwise stand beside the new one.
    hex.bankFolder.clear();
    hex.bankFile.clear();

    // Blank text means every folder, and other text gets a leading backslash: "Rock" becomes
    // "\Rock". The cut at the last backslash further down relies on that for a bank name.
    QString s = directory.trimmed().isEmpty() ? QStringLiteral("*") : directory;
    if (s != QLatin1String("*") && !s.startsWith(QLatin1Char('\\')))
        s.prepend(QLatin1Char('\\'));
    if (!namesBankFile(s))
        hex.bankFolder = s.trimmed() == QLatin1String("*") ? m_in.bankFolder : belowBankFolder(m_in.bankFolder, s);
    else
        hex.bankFile = belowBankFolder(m_in.bankFolder, s);

    // A disabled entry group is the sign that a setting change is chosen. The test comes before
    // the one for a missing function, since a setting change needs no function button, and before
    // the filter is changed, so settingsChange has none to restore.
    if (!m_in.entryGroupEnabled) {
        settingsChange();
        return;
    }
    if (m_choice.function == EntryFunction::None) {
        m_main.tell(foundation::UserMessage::note(QStringLiteral("14206")));
        finish();
        return;
    }

    // Reduces the text to the folder's name: "\Rock\Song.rgt" is cut to "\Rock\" and then to
    // "Rock". A bank directly in the bank folder, "\Song.rgt", leaves nothing and becomes "*".
    QString subFolder = s;
    if (namesBankFile(subFolder))
        subFolder.truncate(subFolder.lastIndexOf(QLatin1Char('\\')) + 1);
    subFolder.remove(QLatin1Char('\\'));
    if (subFolder.isEmpty())
        subFolder = QStringLiteral("*");

    // The folder's rows by what their SubDirExt keeps of its name, the name
    // in the form the table stores names in; the clause drops a quote, so the
    // name never changes the expression.
    const QByteArray stored =
        bank::holdsCp1252Names(m_table) ? platform::toCp1252(subFolder) : subFolder.toUtf8();
    // Filtering is off while the expression changes. The filter serves singleBankRun, which
    // locates its bank among these rows; folderRun switches it off again and tests the folder of
    // each row itself.
    m_table.setFiltered(false);
    m_table.setFilterText(QByteArray("Bank=\"*\" and ")
                          + (subFolder == QLatin1String("*")
                                 ? QByteArray("SubDirExt=\"*\"")
                                 : bank::subDirFilterClause(stored, bank::keepsNameKeys(m_table, m_in.bankFolder)))
                          + " and REG=\"*\"");
    m_table.setFiltered(true);
    m_table.first();

    if (namesBankFile(directory))
        singleBankRun(belowBankFolder(m_in.bankFolder, directory));
    else
        folderRun(subFolder);
}

// ------------------------------------------------------------ settings

void ChangeEntriesRun::FillHexCodeFields(const QString& Gpm, const QString& Offset, const QString& IfNot,
                                         const QString& Value)
{
    // The block is the target memory as two upper-case hex digits, so memory 10 becomes "0A"; an
    // empty block stands for all memories.
    HexCodeFields& hex = m_patcher.fields();
    hex.block = m_choice.allMemory ? QString()
                                   : QStringLiteral("%1").arg(m_choice.target, 2, 16, QLatin1Char('0')).toUpper();
    hex.gpm = Gpm;
    hex.offset = Offset;
    hex.ifValue = IfNot;
    hex.dataSoll = Value;
}

// Scans, then thins out the result list and leaves the patcher in Write mode. The block is worked
// out again because settingsChange comes here without FillHexCodeFields for settings other than
// split points. Banks must be dropped here, before RunHexCodeWrite, which writes whatever the list
// still holds.
void ChangeEntriesRun::RunHexCodeScan()
{
    HexCodeFields& hex = m_patcher.fields();
    hex.block = m_choice.allMemory ? QString()
                                   : QStringLiteral("%1").arg(m_choice.target, 2, 16, QLatin1Char('0')).toUpper();
    hex.mode = HexCodeMode::Clear;
    // Split points run several scans in a row; without this the places found for one step would
    // still be listed when the next step writes its value.
    hex.results.clear();
    hex.mode = HexCodeMode::Scan;
    m_patcher.Execute(*this);
    // The patcher walks the bank folder on disk; banks of other keyboards
    // are changed only when the run takes them in, as the other functions do.
    if (!m_includeForeign) {
        const QDir bankFolder(m_in.bankFolder);
        // Only the first folder below the bank folder counts. "/banks/_FOREIGN_/X/Song.rgt"
        // becomes "_FOREIGN_/X/Song.rgt" and is dropped, while a folder of that name deeper down
        // is kept.
        dropBankLines(hex.results, [&bankFolder](const QString& bankPath) {
            return bankFolder.relativeFilePath(bankPath).section(QLatin1Char('/'), 0, 0).compare(
                       kForeignSubDir, Qt::CaseInsensitive) == 0;
        });
    }
    if (m_choice.settingFunction == SettingFunction::SplitPoint)
        KeepWideSplitBanks(hex.results, m_choice);
    m_main.processPendingEvents();
    hex.mode = HexCodeMode::Write;
}

// With an empty list the patcher is not started at all, so a scan without hits, or one whose banks
// were all dropped, writes nothing.
void ChangeEntriesRun::RunHexCodeWrite()
{
    HexCodeFields& hex = m_patcher.fields();
    hex.mode = HexCodeMode::Write;
    if (!hex.results.isEmpty())
        m_patcher.Execute(*this);
}

// Split points run up to six rounds of scan and write without a question; other settings scan once
// and write only after a Yes. Each path ends in finish(), and a single bank is analysed again
// after the writing so that the panels show the new values.
void ChangeEntriesRun::settingsChange()
{
    const QString bankFile = namesBankFile(m_in.directory) ? belowBankFolder(m_in.bankFolder, m_in.directory)
                                                           : QString();
    if (m_choice.settingFunction == SettingFunction::SelectEntry) {
        m_main.tell(foundation::UserMessage::note(QStringLiteral("14205")));
        finish();
        return;
    }
    if (m_choice.settingFunction == SettingFunction::SplitPoint) {
        const bool upper = m_choice.chordAreaUpper;
        struct Step {
            const char* status;
            const char* gpm;
            const char* offset;
            QString value;
        };
        // The order of the steps is tied to splitEntries below: the first three are switches and
        // the last three split points. "Manual bass" is written as on only together with the upper
        // chord area. A split point's value is its note code: entry 26 is 28 + 26 = 54, hex "36".
        const QList<Step> steps = {
            {"Action: set \"Upper\" On/Off", "07", "10", upper ? QStringLiteral("01") : QStringLiteral("00")},
            {"Action: \"Manual bass\" On/Off", "07", "11",
             upper && m_choice.manualBassOn ? QStringLiteral("01") : QStringLiteral("00")},
            {"Action:Set \"Chord Fingering\"", "07", "09", upper ? QStringLiteral("0E") : QStringLiteral("03")},
            {"Action:Set \"Style\" split point", "07", "07", splitPointCode(m_choice.styleSplit)},
            {"Action:Set \"Left\" split point", "07", "08", splitPointCode(m_choice.leftSplit)},
            {"Action:Set \"R3\" split point", "0A", "0B", splitPointCode(m_choice.r3Split)},
        };
        // Runs parallel to the steps. The three zeros only fill the places of the switches, which
        // the range test skips because it starts at index 3.
        const int splitEntries[] = {0, 0, 0, m_choice.styleSplit, m_choice.leftSplit, m_choice.r3Split};
        for (int i = 0; i < int(steps.size()); ++i) {
            // A split point is written only when a note is chosen.
            if (i >= 3 && (splitEntries[i] < 0 || splitEntries[i] >= kSplitNoteCount))
                continue;
            const Step& step = steps.at(i);
            m_window.showStatus(QString::fromUtf8(step.status));
            FillHexCodeFields(QLatin1String(step.gpm), QLatin1String(step.offset), step.value, step.value);
            RunHexCodeScan();
            RunHexCodeWrite();
        }
        if (!bankFile.isEmpty())
            m_main.analyseBank(bankFile);
        finish();
        return;
    }
    RunHexCodeScan();
    // Without a hit there is nothing to confirm, so the run ends without a question.
    if (!m_patcher.fields().results.isEmpty()) {
        // The enum's number indexes the list of names, so both must keep the same order.
        const QString function = foundation::caption(settingFunctionNames().value(int(m_choice.settingFunction)));
        foundation::UserMessage question =
            m_choice.allMemory ? foundation::UserMessage::alert(QStringLiteral("14220"), function)
                               : foundation::UserMessage::alert(QStringLiteral("14221"), function,
                                                                QString::number(m_choice.target));
        question.kind = foundation::UserMessage::Kind::Question;
        if (m_main.ask(question)) {
            RunHexCodeWrite();
            if (!bankFile.isEmpty())
                m_main.analyseBank(bankFile);
        }
    }
    finish();
}

// ------------------------------------------------------------ song-table marks

bool ChangeEntriesRun::UpdateMovedMemoryRecords(int Source, int Target, int Code)
{
    // Marks the rows of one bank after an edit and returns to the row it started from, remembered
    // by its SNR. It may start on any row of the bank, because it first steps back to the bank's
    // own row.
    const int saved = field("SNR").toInt();
    while (!onBankRow() && m_table.prior()) {
    }
    const int bankRec = m_table.RecNo();
    bool numbersOk = true;
    // The bank's own row carries its first memory's number, so only memory
    // rows count as the previous one; a row met twice is the table's end.
    QByteArray previousMem;
    while (true) {
        if (!m_table.next() || m_table.eof())
            break;
        if (onBankRow() || field("Mem") == previousMem)
            break;
        previousMem = field("Mem");
        bool ok = false;
        const int mem = memField(&ok);
        if (!ok) {
            // A row without a readable memory number ends the marking. The table is left on the
            // bank's row, which lets markRows name the bank, and marks already posted stay.
            numbersOk = false;
            break;
        }
        // An exchange marks both rows: with source 2 and target 5, row 2 gets "Exchanged with 5"
        // and row 5 "Exchanged with 2". The other codes mark the source row alone.
        QByteArray marker;
        if (mem == Source)
            marker = movedMemoryMarker(Code, Target);
        else if (mem == Target && Code == 4)
            marker = movedMemoryMarker(4, Source);
        if (!marker.isEmpty()) {
            m_table.edit();
            bank::markRow(m_table, marker);
            m_table.post();
            m_main.processPendingEvents();
        }
    }
    if (!numbersOk) {
        m_table.setRecNo(bankRec);
        return false;
    }
    // Finds the starting row again by number, back while the SNR is too high and then forward
    // while it is too low. This counts on the SNR rising from row to row.
    while (field("SNR").toInt() > saved && m_table.prior()) {
    }
    while (field("SNR").toInt() < saved && m_table.next() && !m_table.eof()) {
    }
    return true;
}

// The message is kept in m_walkEnded instead of being shown, because the two modes differ: a
// single-bank run tells it at once, while folderRun stops on it and tells it once the windows are
// unlocked.
bool ChangeEntriesRun::markRows(int source, int target, int code)
{
    if (UpdateMovedMemoryRecords(source, target, code))
        return true;
    m_walkEnded = foundation::UserMessage::alert(QStringLiteral("7802"),
                                                 bank::registrationNameOfRow(m_table));
    return false;
}

// ------------------------------------------------------------ FNR detach

void ChangeEntriesRun::DetachFnrLink(const QString& BankFile, int Memory)
{
    // Detaches one memory's page file. The memory's row must be current, or the bank's own row for
    // memory 0. If the page file is missing, only the link and the table fields are cleaned up;
    // otherwise the file is moved into the pool under its FNR number first. A row with neither an
    // FNR nor a flag from FindS835Memories is left alone.
    m_state.RebuildDatabaseOnExit = true;
    const QString linkFile = fnrPageFile(BankFile, Memory);
    // The bank's own row stands for the first memory, so 0 counts as 1 for the flags and the
    // summary, while the page file's name and the callbacks get the number as passed.
    const int m = Memory == 0 ? 1 : Memory;
    const QByteArray fnr = field("FNR");
    if (fnr.isEmpty() && !m_fnrMemories[size_t(std::clamp(m, 1, bank::kMaxMemories))])
        return;
    const QString pool = QDir(m_services.programDir).filePath(QLatin1String(bank::kMidiPagePool));
    QDir().mkpath(pool);

    // The page file lies beside the bank on this machine; the bank links it
    // by its name on the keyboard's drive, so the name alone picks the link.
    const auto removeLink = [&] {
        if (m_services.removeMidiLink)
            m_services.removeMidiLink(BankFile, QFileInfo(linkFile).fileName(), Memory);
    };
    const auto nameNewRegist = [&] {
        if (m_services.nameMemory)
            m_services.nameMemory(BankFile, QString::number(Memory), kNewRegistName);
    };
    // Changes the current row, so it belongs between edit() and post(), as in each of its calls.
    const auto callPagesRule = [this] {
        if (bank::registrationNameOfRow(m_table) == QLatin1String(kCallPagesName)) {
            bank::setNameOfRow(m_table, kNewRegistName);
            m_table.setValue("REG", " MNN");
        }
    };

    // Collects the memory under the bank's file name for tellDetachSummary; call it once per
    // detached memory, after the row is posted.
    const auto detached = [&] {
        m_detached[QFileInfo(BankFile).fileName()] << QString::number(m);
    };

    // No file has to be moved, so m_movedPages stays as it is and the summary can tell this case
    // from a parked file.
    if (!QFileInfo::exists(linkFile)) {
        m_table.edit();
        if (fnr != kNoFnrFile) {
            removeLink();
            m_table.setValue("FNR", QByteArray());
        }
        nameNewRegist();
        callPagesRule();
        m_table.post();
        detached();
        return;
    }
    // Without a number the file would be parked under no name at all.
    if (fnr.isEmpty()) {
        ++m_leftWithReason;
        m_main.tell(foundation::UserMessage::note(QStringLiteral("7803"), QString::number(m), BankFile));
        return;
    }
    // The pool holds one file per FNR number. An older file of that number is removed first, since
    // the move below refuses to replace an existing one.
    const QString parked = QDir(pool).filePath(QString::fromUtf8(fnr) + QLatin1String(bank::kFnrSuffix));
    if (QFileInfo::exists(parked))
        QFile::remove(parked);
    // The file moves before the bank and the table are touched. If the move fails, link, name and
    // row still match the file that stayed beside the bank.
    if (platform::moveFileNoReplace(linkFile, parked) != platform::RenameResult::Ok) {
        ++m_leftWithReason;
        m_main.tell(foundation::UserMessage::alert(QStringLiteral("7804"), linkFile, parked));
        return;
    }
    ++m_movedPages;
    m_table.edit();
    removeLink();
    nameNewRegist();
    m_table.setValue("FNR", QByteArray());
    callPagesRule();
    m_table.post();
    detached();
    // For the bank's own row the next row is brought into line as well, since the first memory
    // shows up in both. prior() then returns to the bank's row, where the caller goes on.
    if (Memory == 0 && m_table.next() && !m_table.eof()) {
        m_table.edit();
        callPagesRule();
        m_table.setValue("FNR", QByteArray());
        m_table.post();
        m_table.prior();
    }
}

// Picks one of four endings: nothing found (7805), nothing detached but reasons already told
// (silence), links removed without a file moved (7807), or files parked in the pool (7806).
// Memories 1 and 3 of one bank read "Song.rgt (1, 3)" and count as 2.
void ChangeEntriesRun::tellDetachSummary(const QString& where)
{
    if (m_detached.isEmpty()) {
        // What was left has been said with its reason; nothing more is true.
        if (m_leftWithReason == 0)
            m_main.tell(foundation::UserMessage::note(QStringLiteral("7805"), where));
        return;
    }
    int count = 0;
    QStringList banks;
    for (auto it = m_detached.cbegin(); it != m_detached.cend(); ++it) {
        count += int(it.value().size());
        banks << QStringLiteral("%1 (%2)").arg(it.key(), it.value().join(QStringLiteral(", ")));
    }
    if (m_movedPages == 0) {
        m_main.tell(foundation::UserMessage::note(QStringLiteral("7807"), QString::number(count),
                                                  banks.join(QStringLiteral("; "))));
        return;
    }
    const QString pool = QDir::toNativeSeparators(
        QDir(m_services.programDir).filePath(QLatin1String(bank::kMidiPagePool)));
    m_main.tell(foundation::UserMessage::note(QStringLiteral("7806"), QString::number(count),
                                              banks.join(QStringLiteral("; ")), pool));
}

// Expects the bank's own row to be current. Source 0 works on that row itself; other numbers are
// searched for in the rows after it, and a memory without a row leaves everything unchanged.
void ChangeEntriesRun::detachMemoryRows(const QString& bank, int source)
{
    if (!check(bank, source, 0, false))
        return;
    if (source == 0) {
        DetachFnrLink(bank, 0);
        return;
    }
    // The memory's row, looked for only up to the bank's end.
    while (true) {
        if (!m_table.next() || m_table.eof() || onBankRow())
            return;
        if (memField() == source)
            break;
    }
    bool ok = false;
    int m = memField(&ok);
    if (!ok || m < 1 || m > bank::kMaxMemories)
        m = 1;
    // A memory counts as linked if its row holds a real FNR or if FindS835Memories flagged it in
    // the bank file, so a link the table does not know of is detached too.
    const QByteArray fnr = field("FNR");
    if ((!fnr.isEmpty() && fnr != kNoFnrFile) || m_fnrMemories[size_t(m)])
        DetachFnrLink(bank, source);
}

// Starts on the bank's own row, handles it as memory 0, and then follows at most 11 rows that
// share its NR. A row whose number cannot be read is also passed on as memory 0.
void ChangeEntriesRun::detachAllRows(const QString& bank)
{
    const QByteArray nr = field("NR");
    bool ok = false;
    int m = memField(&ok);
    if (!ok || m < 1 || m > bank::kMaxMemories)
        m = 1;
    if (!field("FNR").isEmpty() || m_fnrMemories[size_t(m)])
        DetachFnrLink(bank, 0);
    for (int rows = 0; rows < 11; ++rows) {
        if (!m_table.next() || m_table.eof())
            break;
        // The next bank's rows are never touched.
        if (field("NR") != nr || onBankRow()) {
            // The step that found the foreign row is taken back, so the table stays on the last
            // row of this bank.
            m_table.prior();
            break;
        }
        const int mem = memField(&ok);
        const bool marked = ok && mem >= 1 && mem <= bank::kMaxMemories && m_fnrMemories[size_t(mem)];
        if (!field("FNR").isEmpty() || marked)
            DetachFnrLink(bank, ok ? mem : 0);
    }
}

// Serves both modes. In a folder walk it sets SelectedBankSnr from the row before the check and
// returns quietly to the bank's row; for a single bank it also analyses the bank again. The flags
// are cleared first, since those of the previous bank would otherwise detach memories here.
void ChangeEntriesRun::detachBank(const QString& bank, bool folder)
{
    const int bankRec = m_table.RecNo();
    m_fnrMemories.fill(false);
    if (folder) {
        m_state.SelectedBankSnr = QString::fromUtf8(field("SNR"));
        // The check stands first, so it runs for "All Memory" too, where its answer no longer
        // decides.
        if (check(bank, m_choice.source, m_choice.target, false) || m_choice.allMemory) {
            if (onBankRow())
                bank::FindS835Memories(bank, m_fnrMemories);
            if (!m_choice.allMemory) {
                detachMemoryRows(bank, m_choice.source);
            } else {
                if (m_services.fnrCounter)
                    *m_services.fnrCounter = 0;
                detachAllRows(bank);
            }
        }
        m_table.setRecNo(bankRec);
        return;
    }
    if (onBankRow())
        bank::FindS835Memories(bank, m_fnrMemories);
    if (!check(bank, m_choice.source, m_choice.target, false) && !m_choice.allMemory) {
        restoreSavedFilter();
    } else {
        if (!m_choice.allMemory)
            detachMemoryRows(bank, m_choice.source);
        else
            detachAllRows(bank);
        m_table.setRecNo(bankRec);
    }
    m_main.analyseBank(bank);
}

// ------------------------------------------------------------ single bank

void ChangeEntriesRun::deleteSongs(const QString& bank, EntryKind kind, int source, int target, bool lookAtResult)
{
    // Deletes a song only if the memory holds one of the chosen file type in the chosen slot. Slot
    // B with the audio type looks for "BA", with the MIDI type for "BM". No match leaves the bank
    // untouched without a message, and with lookAtResult false a refusal by the mover stays silent
    // as well.
    const bank::MemorySongTypesAnswer answer =
        bank::GetMemorySongTypes(bank, QString::number(source), QStringLiteral("MID"));
    const QString& types = answer.types;
    if (types.isEmpty())
        return;
    const QString slot = kind == EntryKind::SongA ? QStringLiteral("A") : QStringLiteral("B");
    const bool wanted = m_choice.audioFileType ? types.contains(slot + QLatin1Char('A'))
                                               : types.contains(slot + QLatin1Char('M'));
    if (!wanted)
        return;
    const bank::BankEdit edit = MoveBankEntry(m_state, m_choice.entry, bank, kind, source, target, EntryOp::Delete);
    if (lookAtResult && edit != bank::BankEdit::Written)
        alertEdit(edit, bank);
}

// In a folder run a bank that refuses the insert is skipped silently and the walk goes on, while a
// single bank tells the reason and finishes. A failed marking in a folder run is left in
// m_walkEnded, which stops the walk in folderRun.
void ChangeEntriesRun::insertBlank(const QString& bank, bool folder)
{
    const int s = m_choice.source;
    const int t = m_choice.target;
    bool importRebuild = false;
    // InsertBlankMemory needs a flag to write to, so a local one takes its place when the service
    // gives none.
    bool& rebuildFlag = m_services.importRebuildDatabase ? *m_services.importRebuildDatabase : importRebuild;
    foundation::UserMessage why;
    if (!InsertBlankMemory(bank, s, t, true, nullptr, rebuildFlag, &why)) {
        if (folder)
            return;
        m_main.tell(why);
        finish();
        return;
    }
    m_state.RebuildDatabaseOnExit = true;
    if (!markRows(s, t, 5) && !folder) {
        m_main.tell(m_walkEnded);
        finish();
        return;
    }
    if (!folder) {
        m_main.analyseBank(bank);
        finish();
    }
}

// Tests the file, its size and the memory numbers before anything is changed, then puts the table
// on the bank's row and picks the branch for kind and function. Each path must end in exactly one
// finish(), whether through done(), refuse(), looked() or directly. Failures are told here, where
// folderDispatch passes over them.
void ChangeEntriesRun::singleBankRun(const QString& bank)
{
    const int s = m_choice.source;
    const int t = m_choice.target;
    const EntryFunction f = m_choice.function;
    const EntryKindChoice kind = m_choice.entry;

    const QFileInfo info(bank);
    // Opening the file, not just finding it, shows that it can be read; the temporary QFile closes
    // it again at once.
    if (!info.isFile() || !QFile(bank).open(QIODevice::ReadOnly)) {
        m_main.tell(foundation::UserMessage::alert(QStringLiteral("7800"), bank));
        finish();
        return;
    }
    if (info.size() > bank::kMaxBankSize) {
        m_main.tell(foundation::UserMessage::alert(QStringLiteral("14201"), bank));
        finish();
        return;
    }
    // Equal numbers are allowed where the target plays no part, or where the work stays inside one
    // memory, as with the A-B swap.
    if (s == t && kind != EntryKindChoice::SongsAB && f != EntryFunction::DelFnr && f != EntryFunction::Delete
        && kind != EntryKindChoice::Split) {
        m_main.tell(foundation::UserMessage::alert(QStringLiteral("14202")));
        finish();
        return;
    }
    m_table.first();
    // The row found here is the starting point for marking and detaching.
    if (!m_table.Locate("SNR", m_state.SelectedBankSnr.toUtf8())) {
        finish();
        return;
    }

    const auto done = [&] {
        m_main.analyseBank(bank);
        finish();
    };
    const bool songKind =
        kind == EntryKindChoice::SongA || kind == EntryKindChoice::SongB || kind == EntryKindChoice::SongsAB;
    const EntryKind songSlot = kind == EntryKindChoice::SongB ? EntryKind::SongB : EntryKind::SongA;
    // The refusal depends on the bank's family. For a Genos bank the family fits these song kinds,
    // so the memories are to blame (14215); otherwise the family is (14216). psrRefusal is the
    // mirror image, with 14217 for a Genos bank.
    const auto genosRefusal = [this] { refuse(genosBank() ? QStringLiteral("14215") : QStringLiteral("14216")); };
    const auto psrRefusal = [this] { refuse(genosBank() ? QStringLiteral("14217") : QStringLiteral("14215")); };

    if (songKind) {
        const bool ab = kind == EntryKindChoice::SongsAB;
        if (f == EntryFunction::Move || (!ab && (f == EntryFunction::Copy || f == EntryFunction::Exchange))) {
            if (!check(bank, s, t, true) || !genosBank())
                return genosRefusal();
            if (!ab && !looked(MoveBankEntry(m_state, kind, bank, songSlot, s, t, opOf(f)), bank))
                return;
            return done();
        }
        if (ab && f == EntryFunction::Exchange) {
            if (!m_choice.allMemory) {
                if (!check(bank, s, t, false) || !genosBank())
                    return genosRefusal();
                if (!looked(MoveBankEntry(m_state, kind, bank, EntryKind::SwapAB, s, t, EntryOp::Exchange), bank))
                    return;
                return done();
            }
            // Source and target are the same memory, because A and B change places inside it.
            // Memories that fail the check are passed over, and a refused swap does not stop the
            // others.
            for (int m = 1; m <= 10; ++m) {
                if (check(bank, m, m, false) && genosBank())
                    MoveBankEntry(m_state, kind, bank, EntryKind::SwapAB, m, m, EntryOp::Exchange);
            }
            return done();
        }
        if (!ab && f == EntryFunction::Delete) {
            if (!m_choice.allMemory) {
                if (!check(bank, s, t, false) || !genosBank())
                    return genosRefusal();
                deleteSongs(bank, songSlot, s, t, false);
                return done();
            }
            for (int m = 1; m <= 10; ++m) {
                // The target plays no part in a delete: the memory itself
                // stands in, which every bank family takes.
                if (check(bank, m, 11, false) && genosBank())
                    deleteSongs(bank, songSlot, m, m, false);
            }
            restoreSavedFilter();
            return done();
        }
    }
    if (kind == EntryKindChoice::MidiPsr || kind == EntryKindChoice::AudioPsr) {
        const EntryKind entry = kind == EntryKindChoice::MidiPsr ? EntryKind::MidiSong : EntryKind::AudioSong;
        if (movesOrCopiesOrExchanges(f)) {
            if (!check(bank, s, t, true) || genosBank())
                return psrRefusal();
            if (!looked(MoveBankEntry(m_state, kind, bank, entry, s, t, opOf(f)), bank))
                return;
            return done();
        }
        if (f == EntryFunction::Delete) {
            if (!check(bank, s, t, false) || genosBank())
                return psrRefusal();
            if (!m_choice.allMemory) {
                if (!looked(MoveBankEntry(m_state, kind, bank, entry, s, t, EntryOp::Delete), bank))
                    return;
                return done();
            }
            // The family was settled by the test above, so the loop over the eight memories only
            // repeats the memory check.
            for (int m = 1; m <= 8; ++m) {
                if (check(bank, m, 10, false))
                    MoveBankEntry(m_state, kind, bank, entry, m, m, EntryOp::Delete);
            }
            return done();
        }
    }
    if (kind == EntryKindChoice::Memory) {
        if (f == EntryFunction::Move || f == EntryFunction::Copy || f == EntryFunction::Delete) {
            if (!check(bank, s, t, false))
                return refuse(QStringLiteral("14215"));
            if (!looked(MoveBankMemory(m_state, bank, s, t, opOf(f)), bank))
                return;
            // By now the bank file is already written. If the marking fails, only the table's
            // marks are incomplete, so the stored message is told instead of a refusal.
            if (!markRows(s, t, int(opOf(f)))) {
                m_main.tell(m_walkEnded);
                return finish();
            }
            return done();
        }
        if (f == EntryFunction::Insert) {
            if (!CanInsertMemory(bank, s, t))
                return refuse(QStringLiteral("14215"));
            return insertBlank(bank, false);
        }
        if (f == EntryFunction::Exchange) {
            if (!check(bank, s, t, true))
                return refuse(QStringLiteral("14215"));
            if (!looked(MoveBankMemory(m_state, bank, s, t, EntryOp::Exchange), bank))
                return;
            if (!markRows(s, t, 4)) {
                m_main.tell(m_walkEnded);
                return finish();
            }
            return done();
        }
        if (f == EntryFunction::DelFnr) {
            // detachBank has already analysed the bank, so finish() is called directly instead of
            // done(). The summary follows once the run is closed.
            detachBank(bank, false);
            finish();
            tellDetachSummary(QDir::toNativeSeparators(bank));
            return;
        }
    }
    if (kind == EntryKindChoice::Split && f == EntryFunction::Copy) {
        SplitBank(bank);
        m_window.showStatus(foundation::caption(kRunStatusLine));
        finish();
        if (m_state.RebuildDatabaseOnExit) {
            m_state.StopEntriesRun = true;
            m_main.startCreateDatabase();
        }
        return;
    }
    // Combinations without a branch above change nothing; the bank is analysed and the run
    // finishes.
    done();
}

// ------------------------------------------------------------ folder

void ChangeEntriesRun::folderRun(const QString& subFolder)
{
    // Walks the song table from its last row to its first with the filter off and hands each
    // matching bank to folderDispatch. Once the windows are locked, the function restores
    // everything itself at the end and does not call finish(); only the early refusal does.
    const int s = m_choice.source;
    const int t = m_choice.target;
    const EntryFunction f = m_choice.function;
    const EntryKindChoice kind = m_choice.entry;
    // Equal numbers are refused only where two memories are really needed. Deleting songs from
    // memory 3 with the target also at 3 goes ahead.
    const bool sourceMatters = (kind == EntryKindChoice::Memory && f != EntryFunction::Delete)
        || movesOrCopiesOrExchanges(f);
    if (s == t && kind != EntryKindChoice::Split && f != EntryFunction::DelFnr && kind != EntryKindChoice::SongsAB
        && sourceMatters) {
        m_main.tell(foundation::UserMessage::alert(QStringLiteral("14202")));
        finish();
        return;
    }

    m_main.resetLayout();
    m_main.saveCompactLayout();
    m_window.lockWindowsForRun();
    m_table.setFiltered(false);
    // A stop left over from an earlier run would end the walk before its first row.
    m_state.StopEntriesRun = false;

    if (m_table.first() && !m_table.isEmpty()) {
        const int firstSnr = field("SNR").toInt();
        const QByteArray marker = QByteArray::number(std::max(0, firstSnr - 1));
        m_table.last();
        const int total = m_table.recordCount();
        int count = total;
        int visited = 0;
        m_main.showProgress(count, count);
        while (!m_state.StopEntriesRun) {
            QString bankField = bank::registrationNameOfRow(m_table);
            const bool passedOver = !m_includeForeign && bank::rowInSubDir(m_in.bankFolder, m_table, kForeignSubDir);
            // The table keeps long names cut: the row's real folder is meant
            // by its name or by what the table keeps of it, and the run
            // changes the real file, or none where the table cannot tell.
            const bank::RowBank real = onBankRow() ? bank::bankOfRow(m_in.bankFolder, m_table) : bank::RowBank{};
            const bool inFolder = subFolder == QLatin1String("*") || real.subDir == subFolder
                                  || bank::rowInSubDir(m_in.bankFolder, m_table, subFolder);
            // Only the first bank that cannot be told is kept, so a long walk ends with one
            // message about it instead of a series.
            if (!passedOver && inFolder && onBankRow() && !real.known() && m_untoldBank.isEmpty())
                m_untoldBank = bank::unknownBankMessage(real);
            if (!passedOver && inFolder && onBankRow() && real.known()) {
                bankField = real.bank;
                const int bankRec = m_table.RecNo();
                m_window.showStatus(bankField);
                letEventsRun();
                // The path is brought to forward slashes and cleaned, the form in which
                // singleBankRun gets its bank from belowBankFolder.
                folderDispatch(QDir::cleanPath(QDir::fromNativeSeparators(real.path)));
                // Whatever rows the bank's bookkeeping visited, the walk goes
                // on before this bank, never over it again.
                m_table.setRecNo(bankRec);
                if (!m_walkEnded.isEmpty())
                    m_state.StopEntriesRun = true;
            }
            // The test follows the dispatch, so a bank on the very first row is still handled
            // before the walk ends.
            if (field("SNR") == marker || atFirstRow())
                m_state.StopEntriesRun = true;
            else
                m_table.prior();
            if (count % 5 == 0)
                m_main.showProgress(count, m_table.recordCount());
            if (count > 1)
                --count;
            // A bound of its own: no row is visited twice over.
            if (++visited >= total)
                m_state.StopEntriesRun = true;
            if (passedOver)
                m_window.showStatus(bankField);
            letEventsRun();
        }
    }

    // Layout, windows, filter and grid come back before the messages, so the player reads them
    // over a usable window. The long-job flag goes down last, after the rebuild of the song tables
    // has been started or the window hidden.
    m_main.restoreCompactLayout();
    m_window.unlockWindowsAfterRun();
    restoreSavedFilter();
    m_main.setGridEnabled(true);
    m_window.restoreChoicesAfterFolderRun();
    m_main.clearBusyName();
    if (!m_walkEnded.isEmpty())
        m_main.tell(m_walkEnded);
    if (m_choice.entry == EntryKindChoice::Memory && m_choice.function == EntryFunction::DelFnr)
        tellDetachSummary(QDir::toNativeSeparators(
            subFolder == QLatin1String("*") ? m_in.bankFolder : QDir(m_in.bankFolder).filePath(subFolder)));
    // The exchange empties m_untoldBank while telling it. Execute does not clear that member, so a
    // plain read would repeat the message after the next run.
    if (!m_untoldBank.isEmpty())
        m_main.tell(std::exchange(m_untoldBank, {}));
    if (m_state.RebuildDatabaseOnExit) {
        m_state.StopEntriesRun = true;
        m_main.startCreateDatabase();
    } else {
        m_window.hideWindow();
    }
    m_main.setLongJobRunning(false);
}

// The tests stand side by side without else, but each asks for its own kind and function, so at
// most one of them acts on a bank. A failed check leaves that bank as it is, without a message,
// and the walk goes on.
void ChangeEntriesRun::folderDispatch(const QString& bank)
{
    const int s = m_choice.source;
    const int t = m_choice.target;
    const EntryFunction f = m_choice.function;
    const EntryKindChoice kind = m_choice.entry;
    const bool songAB = kind == EntryKindChoice::SongA || kind == EntryKindChoice::SongB;
    const EntryKind slot = kind == EntryKindChoice::SongB ? EntryKind::SongB : EntryKind::SongA;
    // Kept as a lambda so that the check runs only after kind and function have matched in the
    // conditions below.
    const auto bothGenos = [&] { return check(bank, s, t, true) && genosBank(); };

    if (songAB && f == EntryFunction::Move && bothGenos())
        MoveBankEntry(m_state, kind, bank, slot, s, t, EntryOp::Move);
    if (kind == EntryKindChoice::SongsAB && f == EntryFunction::Exchange) {
        if (!m_choice.allMemory) {
            if (check(bank, s, t, false) && genosBank())
                MoveBankEntry(m_state, kind, bank, EntryKind::SwapAB, s, t, EntryOp::Exchange);
        } else {
            for (int m = 1; m <= 10; ++m) {
                if (check(bank, m, m, false) && genosBank())
                    MoveBankEntry(m_state, kind, bank, EntryKind::SwapAB, m, m, EntryOp::Exchange);
            }
        }
    }
    if (songAB && f == EntryFunction::Exchange && bothGenos())
        MoveBankEntry(m_state, kind, bank, slot, s, t, EntryOp::Exchange);
    if (songAB && f == EntryFunction::Delete) {
        if (!m_choice.allMemory) {
            if (check(bank, s, t, false) && genosBank())
                deleteSongs(bank, slot, s, t, false);
        } else {
            for (int m = 1; m <= 10; ++m) {
                if (check(bank, m, 11, false) && genosBank())
                    deleteSongs(bank, slot, m, m, false);
            }
        }
    }
    if (songAB && f == EntryFunction::Copy && bothGenos())
        MoveBankEntry(m_state, kind, bank, slot, s, t, EntryOp::Copy);
    if (kind == EntryKindChoice::Memory
        && (f == EntryFunction::Move || f == EntryFunction::Copy || f == EntryFunction::Delete)
        && check(bank, s, t, false)) {
        // Rows are marked only when the bank was really written; otherwise the table would report
        // a change that the file does not have.
        if (MoveBankMemory(m_state, bank, s, t, opOf(f)) == bank::BankEdit::Written)
            markRows(s, t, int(opOf(f)));
        m_state.RebuildDatabaseOnExit = true;
    }
    if (kind == EntryKindChoice::Memory && f == EntryFunction::Insert && CanInsertMemory(bank, s, t))
        insertBlank(bank, true);
    if (kind == EntryKindChoice::Memory && f == EntryFunction::Exchange && check(bank, s, t, true)) {
        if (MoveBankMemory(m_state, bank, s, t, EntryOp::Exchange) == bank::BankEdit::Written)
            markRows(s, t, 4);
    }
    if (kind == EntryKindChoice::MidiPsr || kind == EntryKindChoice::AudioPsr) {
        const EntryKind entry = kind == EntryKindChoice::MidiPsr ? EntryKind::MidiSong : EntryKind::AudioSong;
        if (movesOrCopiesOrExchanges(f) && check(bank, s, t, true) && !genosBank())
            MoveBankEntry(m_state, kind, bank, entry, s, t, opOf(f));
        if (f == EntryFunction::Delete) {
            if (!m_choice.allMemory) {
                if (check(bank, s, t, false) && !genosBank())
                    MoveBankEntry(m_state, kind, bank, entry, s, t, EntryOp::Delete);
            } else {
                for (int m = 1; m <= 8; ++m) {
                    if (check(bank, m, 8, false) && !genosBank())
                        MoveBankEntry(m_state, kind, bank, entry, m, m, EntryOp::Delete);
                }
            }
        }
    }
    if (kind == EntryKindChoice::Memory && f == EntryFunction::DelFnr)
        detachBank(bank, true);
    if (kind == EntryKindChoice::Split && f == EntryFunction::Copy)
        SplitBank(bank);
}

// ------------------------------------------------------------ split

void ChangeEntriesRun::SplitBank(const QString& bankFile)
{
    // Makes one new bank per memory, each a full copy of the original from which the other
    // memories are deleted. The last four characters are replaced: "Song.S917.RGT" gives
    // "Song.S917-3.rgt" for memory 3. The original bank is only read and copied; all edits go to
    // the copy.
    const QFileInfo info(bankFile);
    const QString name = info.fileName().chopped(std::min<qsizetype>(4, info.fileName().size()));
    const QDir dir = info.dir();
    const QByteArray head = firstBankBytes(bankFile);
    // The size test keeps the model byte within what was read. A bank too short for it is split as
    // one with eight memories.
    const bool genos = head.size() > bank::kModelPos
        && bank::IsGenosBank(quint8(head.at(bank::kVariantPos)), quint8(head.at(bank::kModelPos)));
    const int memories = genos ? 10 : 8;
    for (int k = 1; k <= memories; ++k) {
        const QString newBank = dir.filePath(name + QLatin1Char('-') + QString::number(k) + QStringLiteral(".rgt"));
        // A file already there under that name, in any case, is not overwritten, so a repeated
        // split adds only the banks that are missing. Memories that fail the check get no bank.
        if (platform::existsAnyCase(newBank) || !check(bankFile, k, k, true))
            continue;
        if (!QFile::copy(bankFile, newBank))
            continue;
        QList<int> kept;
        // A memory the mover would not delete is noted rather than treated as an error, so the
        // copy may hold more than the one wanted memory.
        const auto removeMemory = [&](int j) {
            const bank::BankEdit edit = MoveBankMemory(m_state, newBank, j, j, EntryOp::Delete);
            // The mover keeps a memory that links an FNR page file.
            if (edit == bank::BankEdit::Unchanged && m_state.MoveStatus == move_status::kNotWritten)
                kept << j;
        };
        // The wanted memory ends up in place 1. For k = 3 memory 1 is deleted, 3 is moved to 1,
        // and the loop below then deletes 2 and 4 onwards; 3 is left out because the move has
        // already taken it. For k = 1 nothing moves and the loop deletes all from 2 on.
        if (k >= 2) {
            m_window.showStatus(newBank);
            removeMemory(1);
            MoveBankMemory(m_state, newBank, k, 1, EntryOp::Move);
        }
        for (int j = 2; j <= memories; ++j) {
            if (j != k || k == 1)
                removeMemory(j);
        }
        if (!kept.isEmpty()) {
            QStringList numbers;
            for (int j : kept)
                numbers << QString::number(j);
            m_window.showStatus(newBank + QStringLiteral(": kept memory ") + numbers.join(QStringLiteral(", "))
                                + QStringLiteral(", it links an FNR file"));
        }
    }
    m_window.showStatus(foundation::caption(kRunStatusLine));
}

} // namespace brenkolt::batch
