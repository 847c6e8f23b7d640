// The Playlist window's logic, kept apart from the window so that playing and
// editing a list can be tested on small tables with a recording main window.

#include "playlist/playlist_controller.h"
#include "bank/listen_fields.h"
#include "foundation/busy_guard.h"
#include "foundation/captions.h"
#include "foundation/event_pump.h"

#include "playlist/add_to_playlist.h"
#include "playlist/playlist_export.h"
#include "playlist/playlist_file.h"
#include "foundation/device_config.h"
#include "platform/paths/mount_table.h"

#include "foundation/settings.h"
#include "platform/codepage/umlauts.h"

#include <QRegularExpression>
#include "bank/chunk_writers.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <utility>

namespace brenkolt::playlist {

using platform::dbf::FilterClause;
using platform::dbf::Filter;
using platform::dbf::LocateOption;
using platform::dbf::Table;

namespace {

// The text that stands for a missing link in the bank's documents; documentTest compares with it.
const QByteArray kNotSet = "Not set";
// ViewerIndex is a position in this list, so the order matters: 0 has to stay "OFF", which
// insertEntry announces as choice 0.
const QStringList kViewers{QStringLiteral("OFF"), QStringLiteral("TEXT"), QStringLiteral("SCORE"),
                           QStringLiteral("LYRIC")};
const QString kDrives = QStringLiteral("CEIJK");

// Field names of listen.dbf in field order, as the move carries them over.
const char* const kListenNames[kListenFieldCount] = {
    "SNR",  "TITLE", bank::kListenSubDirField, "MEM", "BF", bank::kListenBankField, "VIEW", "SHOW", "WORKDIR",
    bank::kListenBankExtField, bank::kListenSubDirExtField};

// The value is written on success alone, so a caller's starting value survives a failure:
// insertEntry begins with 0 and numbers the first entry of an empty list 0001.
bool numeric(const QByteArray& text, int* value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok)
        *value = v;
    return ok && !text.trimmed().isEmpty();
}

// A clause matching the value exactly; "*" inside a file name is not a
// wildcard the keyboard or Windows allows, so the value is taken as given.
FilterClause equals(const char* field, const QByteArray& value)
{
    return FilterClause{field, false, value};
}

// Puts the song table back on a song after its view changed: on the song's
// own row, or, where the view hides a memory row (the bank-only view), on the
// row of its bank, which Create Database writes right before its memories.
// Never on a row of another song; a song the view leaves out entirely leaves
// the cursor where the view put it, and false is returned. No song to return
// to counts as returned.
bool returnToSong(Table& regs, int recNo)
{
    if (recNo < 1 || recNo > regs.physicalRecordCount() || regs.isDeleted(recNo))
        return true;
    // A row number below 0 means the present view hides the record, so the cursor could not stand
    // on it.
    if (regs.rowOf(recNo) >= 0) {
        regs.setRecNo(recNo);
        return true;
    }
    const int reg = regs.fieldIndex("REG");
    if (reg < 0 || regs.recordView(recNo, reg).trimmed() == "BF")
        return false;
    // Walks back through the physical records, past deleted ones and memory rows, to the first
    // bank row. For a memory in record 8 whose bank is record 5, records 7 and 6 are skipped. If
    // that bank row is hidden too the search ends, since any bank row further up belongs to
    // another bank.
    for (int r = recNo - 1; r >= 1; --r) {
        if (regs.isDeleted(r) || regs.recordView(r, reg).trimmed() != "BF")
            continue;
        if (regs.rowOf(r) < 0)
            return false;
        regs.setRecNo(r);
        return true;
    }
    return false;
}

const QByteArray kEveryBank = "BankExt=\"*\"";
const QByteArray kEverySubDir = "SubDirExt=\"*\"";
const QString kEverySongLine = QStringLiteral("Bank=\"*\" and SubDir=\"*\"");

} // namespace

// The zeros make text order follow number order: "0009" stands before "0010", while "9" would
// stand behind "10". Four characters are kept, so numbers have to stay within 9999.
QByteArray fourDigits(int n)
{
    return QByteArray::number(n).rightJustified(4, '0').right(4);
}

// The list table, the main window link and the song type tester are held by reference and must
// outlive the controller; the context is moved in as its own copy.
PlaylistController::PlaylistController(PlaylistContext context, ListenTable& listen, PlaylistMainLink& main,
                                       MemorySongTypes& songTypes, QObject* parent)
    : QObject(parent), m_context(std::move(context)), m_listen(listen), m_main(main), m_songTypes(songTypes)
{
    // The builder names the list it builds; the caption says its order too,
    // the one the build leaves the table in.
    connect(&m_listen, &ListenTable::captionChanged, this, [this](const QString& quotedName) {
        // The builder's text is stored first because captionName() cuts the list's name out of
        // m_caption; setCaption then overwrites it with the full caption.
        m_caption = quotedName;
        setCaption(sortedCaption(captionName(), m_listen.PlaylistEditorLoading() ? QStringLiteral("BANK")
                                                                                  : QStringLiteral("SNR")));
    });
}

namespace {
// The caption's words and where the list's name and the sort column go.
const char* const kSortedCaption = "Playlist \"%1\" sorted by %2";
} // namespace

// Builds the caption in its fixed English form, which is what the controller stores and takes the
// name from. Translation is left to shownCaption, so the stored form does not depend on the
// language.
QString PlaylistController::sortedCaption(const QString& name, const QString& field)
{
    // Both values go in with one arg call: a list name that itself contains "%2" is then not
    // filled with the sort column.
    return QString::fromLatin1(kSortedCaption).arg(name, field);
}

QString PlaylistController::shownCaption(const QString& caption)
{
    // The name is matched greedily, up to the last quote that is followed by the sort words, so a
    // quote inside the name does not end it. A caption of any other form is shown as it is.
    static const QRegularExpression sorted(QStringLiteral("^Playlist \"(.*)\" sorted by (\\S*)$"));
    const QRegularExpressionMatch m = sorted.match(caption);
    if (!m.hasMatch())
        return caption;
    return foundation::caption(kSortedCaption).arg(m.captured(1), m.captured(2));
}

void PlaylistController::setCaption(const QString& caption)
{
    m_caption = caption;
    emit captionChanged(caption);
}

// Takes the text between the first two quotes: 'Playlist "Party" sorted by SNR' gives Party.
// Without a quote the name is empty, without a closing one it is the rest of the text. eraseList
// turns this name into the path of the file it deletes.
QString PlaylistController::captionName() const
{
    const int open = m_caption.indexOf(QLatin1Char('"'));
    if (open < 0)
        return {};
    const int close = m_caption.indexOf(QLatin1Char('"'), open + 1);
    return close < 0 ? m_caption.mid(open + 1) : m_caption.mid(open + 1, close - open - 1);
}

bool PlaylistController::tell(const foundation::UserMessage& message)
{
    // The namespace has to be named: an unqualified call would find this member, which hides the
    // shared function.
    return playlist::tell(m_context.messages, message);
}

void PlaylistController::note(const QString& key, const QString& p1, const QString& p2)
{
    tell(foundation::UserMessage::note(key, p1, p2));
}

void PlaylistController::timedNote(const QString& text)
{
    foundation::UserMessage m{text, {}, {}, {}, foundation::UserMessage::Kind::TimedNote};
    tell(m);
}

void PlaylistController::pump()
{
    // Without a pump no events run. With one, the events may call back into this controller, which
    // is why playCurrentEntry guards itself with m_busy and looks at its state again after each
    // pump of the search.
    if (eventPump)
        eventPump->runPending();
}

void PlaylistController::ensureSnrIndex()
{
    // Inserting and moving work out numbers from neighbouring rows, which makes sense in SNR order
    // alone. The user is told when the order has to be switched, and nothing happens when it
    // already fits.
    if (Dbf3().indexName().compare(QLatin1String("SNR"), Qt::CaseInsensitive) != 0) {
        note(QStringLiteral("4201"));
        Dbf3().setIndexName(QStringLiteral("SNR"));
    }
}

QString PlaylistController::bankPath(const QByteArray& subDir, const QByteArray& bank) const
{
    // The result need not exist: where no file matches in either way, the joined path comes back,
    // and the callers test it for existence.
    return existingOrSelf(joinFolder(joinFolder(m_context.bankFolder(), QString::fromUtf8(subDir)),
                                     QString::fromUtf8(bank)));
}

int PlaylistController::liveEntryCount() const
{
    // Rows not marked deleted. Counting physical rows minus the deletes would
    // grow by two with every move, whose delete-and-append leaves two deleted rows.
    const Table& t = m_listen.Dbf3();
    if (!t.isOpen())
        return 0;
    int live = 0;
    for (int r = 1; r <= t.physicalRecordCount(); ++r)
        live += t.isDeleted(r) ? 0 : 1;
    return live;
}

// ---------------------------------------------------------------- playing

QByteArray PlaylistController::FindBankSnr(const QByteArray& SubDir, const QByteArray& Bank)
{
    // Failures of any kind give "-1". Otherwise the bank row's number comes back through an int,
    // so "0012" is returned as "12". The second table is left standing on the bank row, which
    // FindPlaylistSong relies on.
    Table* regsi = m_main.Dbf2();
    if (!regsi || !regsi->isOpen())
        return "-1";
    // The entry names its bank whole; the index may keep it cut.
    const int found =
        bank::bankRowOfNames(m_context.bankFolder(), *regsi, QString::fromUtf8(SubDir), QString::fromUtf8(Bank));
    // The filter comes off first, so that it cannot hide the row just found.
    regsi->setFiltered(false);
    if (found == 0 || !regsi->setRecNo(found))
        return "-1";
    int snr = 0;
    if (!numeric(regsi->value("SNR"), &snr))
        return "-1";
    return QByteArray::number(snr);
}

QByteArray PlaylistController::FindPlaylistSong(const QByteArray& Bank, const QByteArray& SubDir,
                                                const QByteArray& Mem, const QByteArray& Title,
                                                QByteArray& FoundBank, QByteArray BF)
{
    Q_UNUSED(Title);
    // The list marks a whole-bank entry with "*", the song table with "BF"; the mark is brought to
    // the song table's form here.
    if (BF == "*")
        BF = "BF";
    QByteArray snr = FindBankSnr(SubDir, Bank);
    if (snr == "-1")
        return snr;
    const bool memoryEntry = BF != "BF";
    // A memory entry needs the memory rows in view, so both toggles go on; for a whole bank both
    // go off.
    m_main.setToggles(memoryEntry, memoryEntry);
    MainFilterConditions c = m_main.conditions();
    // A folder condition that would shut out the bank's folder is opened to all folders. The test
    // reads the row FindBankSnr left the second table on, and the change has to be made before the
    // filters are applied below.
    if (c.SubDirCondition != "SubDirExt=\"*\""
        && !c.SubDirCondition.contains(bank::folderFilterClauseOfRow(*m_main.Dbf2()))) {
        c.SubDirCondition = "SubDirExt=\"*\"";
        m_main.setConditions(c);
    }
    m_main.applyMemoryFilter();
    m_main.applyNewRegistFilter();
    Table* regs = m_main.Dbf1();
    if (!regs || !regs->isOpen())
        return "-1";
    // The bank row's SNR serves as its record number in the song table. The move comes after the
    // filters, and rowKeeps then checks where the cursor really stands: FoundBank stays empty when
    // that is not the wanted bank.
    regs->setRecNo(snr.toInt());
    FoundBank = bank::rowKeeps(*regs, regs->RecNo(), QString::fromUtf8(SubDir), QString::fromUtf8(Bank)) ? Bank
                                                                                                        : QByteArray();
    if (memoryEntry) {
        // Looks at no more than ten rows behind the bank row. When the memory is not among them,
        // snr is still that of the bank, and findCurrentEntry notices the miss by comparing MEM.
        for (int i = 0; i < 10; ++i) {
            if (!regs->next())
                break;
            if (regs->value("MEM").trimmed() == Mem.trimmed() && regs->value("REG").trimmed() != "BF") {
                snr = regs->value("SNR").trimmed();
                break;
            }
        }
    }
    return snr;
}

QByteArray PlaylistController::findCurrentEntry()
{
    const Table& t = Dbf3();
    const QByteArray bank = t.value(bank::kListenBankField);
    const QByteArray subDir = t.value(bank::kListenSubDirField);
    const QByteArray mem = t.value("MEM");
    QByteArray found;
    QByteArray result = FindPlaylistSong(bank, subDir, mem, t.value("TITLE"), found, t.value("BF"));
    if (result == "-1")
        return result;
    // A number from FindPlaylistSong alone does not prove a hit. The song table's cursor has to
    // stand on the entry's bank, memory and folder as well, else the entry counts as not found.
    Table* regs = m_main.Dbf1();
    // The song table keeps long names cut; the entry keeps them whole.
    const bool sameBank = !found.isEmpty();
    const bool sameFolder = bank::rowKeeps(*regs, regs->RecNo(), QString::fromUtf8(subDir), {});
    const bool same = sameBank && regs->value("MEM").trimmed() == mem.trimmed() && sameFolder;
    return same ? result : QByteArray("-1");
}

bool PlaylistController::documentTest(const QByteArray& result)
{
    const auto& s = m_context.settings.setup;
    // With both document kinds switched off in Setup, being found is enough. Otherwise the entry
    // needs a document of a kind that is switched on: with PDF alone set, an entry that has just a
    // text fails.
    if (result == "-1" || !(s.showPdfFile || s.showWordFile))
        return result != "-1";
    const Table* regs = m_main.Dbf1();
    bool pdf = bank::rowHasLink(*regs, bank::LinkField::Score);
    bool txt = bank::rowHasLink(*regs, bank::LinkField::Text);
    // A memory row is performed with its bank's score and text where it has
    // none of its own, so it is judged by them: else "Next" would pass over
    // every memory whose score opens on a double-click.
    if (!bank::isBankRow(*regs) && (!pdf || !txt)) {
        const BankDocuments bank = m_main.bankDocuments();
        if (bank.found) {
            pdf = pdf || bank.PDF != kNotSet;
            txt = txt || bank.TXT != kNotSet;
        }
    }
    return (s.showPdfFile && pdf) || (s.showWordFile && txt);
}

bool PlaylistController::playCurrentEntry()
{
    if (m_busy)
        return false; // the search lets events run; a second click must not nest
    if (m_main.ShortcutEditMode()) {
        tell(foundation::UserMessage::alert(QStringLiteral("4221")));
        return false;
    }
    if (!tableActive() || !m_main.Dbf1() || !m_main.Dbf1()->isOpen())
        return false;
    // From here to the end there is one way out, which clears the flag again. A return added in
    // between would leave m_busy set, and each later play would be refused.
    m_busy = true;
    m_main.ResetExtFilter();
    m_main.setSongFromMainGrid(false);
    m_main.setMainGridFrozen(true);
    // The toggles are saved before they are changed. The rest opens the song table to every bank
    // and folder, so that the entry can be found whatever the player had filtered. This method
    // does not put the filter back; its callers do.
    m_main.saveToggles();
    m_main.setToggles(false, false);
    m_main.setFilterEntry(QStringLiteral("*"));
    m_main.setFilterDisplay(kEverySongLine);
    Table* regs = m_main.Dbf1();
    regs->setFilterText({});
    regs->setFiltered(true);
    m_main.setConditions({kEveryBank, kEverySubDir, "REG=\"*\""});

    QByteArray result = findCurrentEntry();
    const auto& s = m_context.settings.setup;
    // Searching onward belongs to "Next". An entry the user chose directly is played or not, but
    // never replaced by a later one.
    if (NextEntryRequested && !s.noFileDisplay) {
        bool playable = documentTest(result);
        if (!playable)
            result = "-1";
        if ((s.showPdfFile || s.showWordFile) && result == "-1") {
            for (;;) {
                Dbf3().next();
                // Tested on both sides of the pump: the events it runs may call exitPlaylist,
                // which sets the flag and closes the table, and the steps below read that table.
                if (PlaylistExitRequested || !tableActive()) {
                    result = "-1";
                    break;
                }
                pump();
                if (PlaylistExitRequested || !tableActive()) {
                    result = "-1";
                    break;
                }
                // The end of the list ends the search: the windows are asked for again and nothing
                // is performed.
                if (Dbf3().eof()) {
                    emit showWindowsRequested();
                    timedNote(QStringLiteral("4223"));
                    result = "-1";
                    break;
                }
                // The place is stored for each entry tried, so the list's current record follows
                // the search.
                m_listen.setPlaylistRecNo(Dbf3().RecNo());
                result = findCurrentEntry();
                if (documentTest(result))
                    break;
                result = "-1";
            }
        }
    }
    // Cleared whatever the search gave, so that the next direct choice is not taken for a "Next".
    NextEntryRequested = false;
    m_main.setSongSourceWindowPlaylist();
    if (result != "-1") {
        m_main.setMidiTriggersBlocked(true);
        m_main.performCurrentSong();
    }
    // The request to leave has done its work once the search is over; left set, it would stop the
    // next search at its first step.
    PlaylistExitRequested = false;
    m_main.setMainGridFrozen(false);
    pump();
    m_main.setPlaylistWasVisible(true);
    m_busy = false;
    // Queued: the caller still puts the main filter back after this returns.
    if (std::exchange(m_nextOwed, false))
        QMetaObject::invokeMethod(this, [this] { playNextEntry(); }, Qt::QueuedConnection);
    return result != "-1";
}

bool PlaylistController::playChosenEntry()
{
    if (m_busy)
        return false; // the running search keeps the list's filter until it is done
    // The result is kept while the filter is put back. RestoreMainFilter then returns the song
    // table to the song the play left it on.
    const bool performed = playCurrentEntry();
    RestoreMainFilter();
    return performed;
}

bool PlaylistController::playNextEntry()
{
    // The request is not lost: the running playCurrentEntry sees the flag when it finishes and
    // queues this call again.
    if (m_busy) {
        m_nextOwed = true;
        return false;
    }
    if (m_main.ShortcutEditMode()) {
        tell(foundation::UserMessage::alert(QStringLiteral("4221")));
        return false;
    }
    if (!tableActive())
        return false;
    if (Dbf3().eof()) {
        timedNote(QStringLiteral("4223"));
        return false;
    }
    PlaylistExitRequested = false;
    // Song navigation is shut before anything is sent. The ways out below on which nothing was
    // performed open it again; after a performance it stays shut here.
    m_main.EnableSongNavigation(false);
    m_main.setMainGridFrozen(true);
    // The song performed last, which the song list goes on showing when the
    // list is over: the filter's reset may move the list off it.
    const int lastSong = m_main.Dbf1() && m_main.Dbf1()->isOpen() ? m_main.Dbf1()->RecNo() : 0;
    m_main.ResetExtFilter();
    m_main.setSongSource(kSongSourcePlaylist);
    m_main.setSongFromMainGrid(false);
    // The list stands on the entry played last, so the step comes before the play. The new place
    // is stored at once, even when the step ran off the end.
    Dbf3().next();
    m_listen.setPlaylistRecNo(Dbf3().RecNo());
    if (Dbf3().eof()) {
        restoreMainFilterOn(lastSong);
        emit showWindowsRequested();
        timedNote(QStringLiteral("4223"));
        m_main.setMainGridFrozen(false);
        // Nothing was sent, so no answer of the keyboard's is to be waited
        // out: left off, "Next song", the list's "Next" and the keyboard's
        // input stayed shut with Setup's "Input" on.
        m_main.EnableSongNavigation(true);
        return false;
    }
    m_main.setMainGridFrozen(false);
    // This flag allows playCurrentEntry to go on past entries without a document; it is cleared
    // there.
    NextEntryRequested = true;
    const bool performed = playCurrentEntry();
    // A search that found nothing to perform left the song table on the last
    // entry it tried: the song list stays on the song performed last.
    if (performed)
        RestoreMainFilter();
    else
        restoreMainFilterOn(lastSong);
    m_main.setPlaylistWasVisible(true);
    if (!performed)
        m_main.EnableSongNavigation(true);
    return performed;
}

void PlaylistController::exitPlaylist()
{
    // Stops a search that is still running, which looks at this flag around its pump. Dropping the
    // owed step keeps that search from queueing another entry once the list is left.
    PlaylistExitRequested = true;
    m_nextOwed = false;
    m_listOpen = false;
    m_main.setPlaylistWasVisible(false);
    RestoreMainFilter();
    if (tableActive()) {
        // Written back under another list's name, or over a file that was
        // changed since the rows were read, the rows would replace it.
        // Renames an earlier cleaner run owes the file go in first; they
        // change it, so the rows read before are then not written over it.
        if (m_context.file.mayWrite(playlistPathFor(m_context, PlaylistName))) {
            if (m_listen.holdsPlaylistAsOnDisk(PlaylistName))
                ExportPlaylistToTsv(PlaylistName, Dbf3(), m_context);
            else
                tell(foundation::UserMessage::alert(QStringLiteral("4224"), PlaylistName, m_listen.builtFrom()));
        }
        // Closed after the export, which reads its rows from this table. The closed table also
        // tells a running search that it has to end.
        Dbf3().close();
    }
    m_main.releaseActiveFunctionName(QLatin1String(foundation::busy_names::kPlaylist));
    ViewerIndex = SavedViewerIndex;
    DriveIndex = SavedDriveIndex;
    PlaylistEntryChanged = false;
}

// Keeps what restoreMainFilterOn needs later. It has to be taken before playing changes the main
// list's filter, and until it is taken a restore does nothing. Without a song table the table
// filter is kept as empty and off.
void PlaylistController::takeMainFilterSnapshot()
{
    m_snapshot.newRegistOn = m_main.newRegistOn();
    m_snapshot.memoryOn = m_main.memoryOn();
    m_snapshot.conditions = m_main.conditions();
    m_snapshot.filterDisplay = m_main.filterDisplay();
    const Table* regs = m_main.Dbf1();
    m_snapshot.tableFilter = regs ? regs->filterText() : QByteArray();
    m_snapshot.tableFiltered = regs && regs->isFiltered();
    m_snapshot.taken = true;
}

void PlaylistController::RestoreMainFilter()
{
    // The main grid keeps showing the song the playlist performed last.
    const Table* regs = m_main.Dbf1();
    // Read before the restore starts, since changing the filter can move the cursor. 0 stands for
    // no song.
    restoreMainFilterOn(regs && regs->isOpen() ? regs->RecNo() : 0);
}

// Puts the snapshot back and then looks for the given record in it. When the player's filter does
// not show that song, a second pass opens banks and folders so that it can be shown after all.
void PlaylistController::restoreMainFilterOn(int performed)
{
    Table* regs = m_main.Dbf1();
    if (!m_snapshot.taken || !regs || !regs->isOpen())
        return;
    // The table's filter is off while its parts are exchanged, and the text is set before it goes
    // on again. The conditions and toggles are in place before the two apply calls at the end.
    regs->setFiltered(false);
    m_main.setConditions(m_snapshot.conditions);
    m_main.setFilterEntry(QStringLiteral("*"));
    // The line names the list put back: the player's folder and name filter
    // where the list holds the song performed.
    m_main.setFilterDisplay(m_snapshot.filterDisplay.isEmpty() ? kEverySongLine : m_snapshot.filterDisplay);
    m_main.setToggles(m_snapshot.newRegistOn, m_snapshot.memoryOn);
    regs->setFilterText(m_snapshot.tableFilter);
    regs->setFiltered(m_snapshot.tableFiltered);
    m_main.applyNewRegistFilter();
    m_main.applyMemoryFilter();
    if (returnToSong(*regs, performed))
        return;
    // A song from another folder (or of another name than the player's
    // filter lets through): the list stays open on every bank and folder, as
    // the performance opened it, so that the jump box's number, "Jump", "Next
    // song" and the end of display mode find the song in the list the line
    // names.
    MainFilterConditions every = m_snapshot.conditions;
    every.BankCondition = kEveryBank;
    every.SubDirCondition = kEverySubDir;
    m_main.setConditions(every);
    m_main.setFilterDisplay(kEverySongLine);
    m_main.applyNewRegistFilter();
    m_main.applyMemoryFilter();
    returnToSong(*regs, performed);
}

void PlaylistController::cellClicked()
{
    // Escape empties the search text, so a click in the list starts a new search.
    AddSearchChar(QChar(kEscKey));
    m_main.setSongSourceWindowPlaylist();
    m_main.setSongSource(kSongSourcePlaylist);
    // The clicked record becomes the place behind which insertEntry puts a new entry.
    m_listen.setPlaylistRecNo(Dbf3().RecNo());
}

// ---------------------------------------------------------------- search

QString PlaylistController::AddSearchChar(QChar key)
{
    const char16_t c = key.unicode();
    if (c == kEscKey) {
        PlaylistSearchText.clear();
        return PlaylistSearchText;
    }
    // Blank, hyphen, point, digits and the plain letters A to Z are taken. Any other key leaves
    // the text as it was, and so does a key typed when the text has reached its greatest length.
    const bool taken = c == u' ' || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')
                       || (c >= u'a' && c <= u'z');
    if (taken)
        PlaylistSearchText = (PlaylistSearchText + key).left(kSearchTextMax);
    return PlaylistSearchText;
}

void PlaylistController::searchTextChanged(const QString& text)
{
    // The box hands over its whole text, which replaces the collected one and is cut to the same
    // length as in AddSearchChar.
    PlaylistSearchText = text.left(kSearchTextMax);
    if (!tableActive())
        return;
    if (PlaylistSearchText.size() == 1)
        SortPlaylist(QStringLiteral("TITLE"));
    Dbf3().first();
    const QByteArray wanted = PlaylistSearchText.trimmed().toUtf8();
    Dbf3().Locate(PlaylistSortField, wanted, LocateOption::CaseInsensitive | LocateOption::PartialKey);
}

void PlaylistController::searchByInitial(QChar letter)
{
    // The title column becomes the search column first. Then the old text is emptied, so that the
    // letter is the whole search and not an addition to an earlier one.
    titleClick(QStringLiteral("TITLE"), false);
    AddSearchChar(QChar(kEscKey));
    searchTextChanged(AddSearchChar(letter));
}

// ---------------------------------------------------------------- navigator

void PlaylistController::navigate(NavButton button)
{
    Table& t = Dbf3();
    switch (button) {
    case NavButton::First:
    case NavButton::Last:
        button == NavButton::First ? t.first() : t.last();
        PlaylistNextPressed = PlaylistPriorPressed = false;
        break;
    case NavButton::Next:
        // The first press goes 1 + 54 = 55 rows on, each further press in the same direction 1 +
        // 27 = 28. Changing direction, or going to the first or last row, makes the next press a
        // long one again.
        t.next();
        t.moveBy(PlaylistNextPressed ? 27 : 54);
        PlaylistNextPressed = true;
        PlaylistPriorPressed = false;
        break;
    case NavButton::Prior:
        t.prior();
        t.moveBy(PlaylistPriorPressed ? -27 : -54);
        PlaylistPriorPressed = true;
        PlaylistNextPressed = false;
        break;
    }
    m_listen.setPlaylistRecNo(t.RecNo());
}

QString PlaylistController::checkViewer(const QString& view, const QString& memory)
{
    QString result = view;
    const QString path = bankPath(Dbf3().value(bank::kListenSubDirField), Dbf3().value(bank::kListenBankField));
    // Where there is nothing to test against, the wish is returned unchanged: no bank folder set,
    // no bank file, no memory, or no viewer.
    if (m_context.bankFolder().contains(QLatin1String(foundation::kUnsetMark)) || !QFileInfo::exists(path)
        || memory == QLatin1String("OFF") || view == QLatin1String("OFF"))
        return result;
    // SCORE and LYRIC are both tested as "MID". The call may change the viewer it is given, and
    // the changed one is the answer.
    m_songTypes.GetMemorySongTypes(path, memory, view == QLatin1String("TEXT") ? QStringLiteral("TXT")
                                                                                : QStringLiteral("MID"),
                                   QStringLiteral("1"), result);
    return result;
}

bool PlaylistController::insertEntry()
{
    Table& t = Dbf3();
    if (!tableActive())
        return false;
    // Deleting entries sets this mark. While it is set, a new entry is refused with a note.
    if (PlaylistEntryChanged) {
        note(QStringLiteral("4222"));
        return false;
    }
    ensureSnrIndex();
    setCaption(sortedCaption(captionName(), QStringLiteral("SNR")));
    // Kept so that finish() can put the two choices back after the insert, however it ends from
    // there on.
    SavedViewerIndex = ViewerIndex;
    SavedDriveIndex = DriveIndex;
    Table* regs = m_main.Dbf1();
    if (!regs || !regs->isOpen())
        return false;
    const QByteArray mem = regs->value("MEM").trimmed();
    const QByteArray reg = regs->value("REG").trimmed();
    // The song table keeps long names cut: the entry names the real folder
    // and file, or none is made.
    const bank::RowBank real =
        reg == "BF" ? bank::bankOfRow(m_context.bankFolder(), *regs) : m_main.BankOfCurrentRow();
    if (!real.known()) {
        tell(bank::unknownBankMessage(real));
        return false;
    }
    bool folderKnown = true;
    // An empty sub-folder may be a real answer or one not yet known, so it is looked up once more
    // from the row, and folderKnown tells the two apart.
    const QByteArray subDir =
        (real.subDir.isEmpty() ? bank::subDirOfRow(m_context.bankFolder(), *regs, 0, &folderKnown) : real.subDir)
            .toUtf8();
    if (!folderKnown) {
        tell(bank::unknownBankMessage(real));
        return false;
    }
    const QByteArray bankName = reg == "BF" ? real.bank.toUtf8() : bank::storedRegistrationName(*regs);
    // 0 means that no place is stored: the entry then goes to the end of the list, otherwise right
    // behind this record.
    const int recNo = m_listen.PlaylistRecNo();
    if (recNo > 0)
        t.setRecNo(recNo);
    const QByteArray bf = reg == "BF" ? "*" : " ";
    QString view = ViewerIndex >= 0 && ViewerIndex < 4 ? kViewers.at(ViewerIndex) : QStringLiteral("OFF");
    const QChar drive = DriveIndex >= 0 && DriveIndex < 5 ? kDrives.at(DriveIndex) : QLatin1Char('I');
    // The folder every writer of playlist lines names the bank in: the Sync
    // window's bank folder, else the configuration's Bank folder as its
    // device folder stands for the drive; with neither, no line is guessed.
    const foundation::PlaylistWorkFolder work = foundation::playlistBankFolder(
        m_context.settings, drive, m_context.programDir, platform::MountTable::system());
    if (!work.ok()) {
        tell(work.status == foundation::PlaylistWorkFolder::Status::NotSet
                 ? foundation::UserMessage::alert(QStringLiteral("4234"))
                 : work.problem());
        return false;
    }
    const QString workDir = work.folder;
    QByteArray title = bankName;
    // Two endings can go, one after the other: "Party.001.RGT" becomes "Party.001" and then
    // "Party", while "Waltz.RGT" becomes "Waltz" in the first step.
    if (title.toUpper().contains(".RGT"))
        title.chop(4);
    if (title.contains('.'))
        title.truncate(title.lastIndexOf('.'));
    // A name without .RGT is that of a registration and not of a file. The bank file then comes
    // from the bank found above or, when that is empty, from the main window's bank path.
    QByteArray bankFile = bankName;
    if (!bankName.toUpper().contains(".RGT"))
        bankFile = real.bank.isEmpty() ? QFileInfo(m_main.GetBankFilePath()).fileName().toUtf8() : real.bank.toUtf8();

    // Common to the ways out from here on: the list shows all its rows again and the viewer and
    // drive choices are put back.
    auto finish = [&] {
        t.setFiltered(false);
        ViewerIndex = SavedViewerIndex;
        DriveIndex = SavedDriveIndex;
    };
    const QByteArray bankExt = platform::ReplaceUmlauts(bankFile);
    const QByteArray subDirExt = platform::ReplaceUmlauts(subDir);
    // The view is narrowed to the same bank, folder and memory, so a hit in it is a duplicate. The
    // names are compared in the converted form the list keeps in its two Ext fields.
    t.setFilter(Filter::fromClauses(
        {equals(bank::kListenBankExtField, bankExt), equals(bank::kListenSubDirExtField, subDirExt), equals("Mem", mem)}));
    t.setFiltered(true);
    const bool duplicate = t.Locate(bank::kListenBankExtField, bankExt, LocateOption::CaseInsensitive);
    // Opened again before the numbers are worked out below: in the narrowed view the last row and
    // the rows to shift would be missing.
    t.setFilterText("Bank=\"*\" and SubDir=\"*\" and Mem=\"*\"");
    t.setFiltered(true);
    if (duplicate) {
        // A full list is reported before the question, so that the user is not asked to confirm an
        // entry that cannot be added.
        if (listFull()) {
            note(QStringLiteral("4205"));
            finish();
            return false;
        }
        if (!tell(question(QStringLiteral("4220"), QString::fromUtf8(title), QString::fromUtf8(bankFile),
                           QString::fromUtf8(subDir) + QStringLiteral("  ")))) {
            finish();
            return false;
        }
    }
    if (m_context.bankFolder().contains(QLatin1String(foundation::kUnsetMark))) {
        tell(foundation::UserMessage::alert(QStringLiteral("4209")));
        finish();
        return false;
    }
    // A whole-bank entry has no memory whose links could be opened, so its viewer is OFF. For a
    // memory the test may change the wish.
    if (bf == "*") {
        view = QStringLiteral("OFF");
    } else if (view != QLatin1String("OFF")) {
        const QString path = bankPath(subDir, bankFile);
        m_songTypes.GetMemorySongTypes(path, QString::fromUtf8(mem),
                                       view == QLatin1String("TEXT") ? QStringLiteral("TXT") : QStringLiteral("MID"),
                                       QStringLiteral("1"), view);
    }
    if (view == QLatin1String("OFF"))
        emit viewerChoiceChanged(0);

    QByteArray newSnr;
    // Behind the last row: a list ending with 0012 gets 0013, an empty one 0001.
    if (recNo == 0) {
        int last = 0;
        if (t.last())
            numeric(t.value("SNR"), &last);
        newSnr = fourDigits(last + 1);
    } else if (!listFull()) {
        t.DisableControls();
        // Makes room behind the chosen row, starting from the end so that no number is held twice
        // on the way. Behind 0003, the row 0005 becomes 0006, then 0004 becomes 0005, and the new
        // entry gets 0004. The order is read beforehand, because changing SNR moves rows in the
        // index it is sorted by.
        const QList<int> order = rowsInOrder();
        for (qsizetype i = order.size() - 1; i >= 0 && order.at(i) != recNo; --i) {
            t.setRecNo(order.at(i));
            int n = 0;
            if (!numeric(t.value("SNR"), &n))
                break;
            t.edit();
            t.setValue("SNR", fourDigits(n + 1));
            t.post();
        }
        t.EnableControls();
        t.setRecNo(recNo);
        int n = 0;
        numeric(t.value("SNR"), &n);
        newSnr = fourDigits(n + 1);
    }
    // Stops the append for both ways of numbering; the shift above is skipped for a full list too,
    // so a refused insert leaves the numbers as they were.
    if (listFull()) {
        note(QStringLiteral("4205"));
        finish();
        return false;
    }
    t.append();
    t.setValue("SNR", newSnr);
    t.setValue("TITLE", title);
    t.setValue(bank::kListenSubDirField, subDir);
    t.setValue(bank::kListenSubDirExtField, subDirExt);
    t.setValue("MEM", mem);
    t.setValue(bank::kListenBankField, bankFile);
    t.setValue(bank::kListenBankExtField, bankExt);
    t.setValue("VIEW", view.toUtf8());
    t.setValue("BF", bf);
    t.setValue("WORKDIR", workDir.toUtf8());
    // "*" is also what applyEdit writes for an entry that passed its tests; one kept in spite of a
    // failed test gets a blank.
    t.setValue("SHOW", "*");
    t.post();
    finish();
    return true;
}

QList<int> PlaylistController::rowsInOrder()
{
    // Record numbers and not row positions: they still name the same entries while the caller's
    // changes to SNR move the rows about.
    QList<int> order;
    const Table& t = Dbf3();
    for (int row = 0; row < t.recordCount(); ++row)
        order << t.recNoAt(row);
    return order;
}

bool PlaylistController::deleteEntries()
{
    Table& t = Dbf3();
    if (!tableActive() || t.isEmpty())
        return false;
    QList<int> doomed;
    // Marks on rows the present view does not show are left out and stay marked. The separate list
    // is needed as well because the loop below takes entries out of Marked.
    for (int r : std::as_const(Marked)) {
        if (t.rowOf(r) >= 0)
            doomed << r;
    }
    // Without a visible mark the current row is meant, and the question names its number;
    // otherwise it names how many entries will go.
    const bool answer = doomed.isEmpty()
                            ? tell(question(QStringLiteral("4219"), QString::fromUtf8(t.value("SNR"))))
                            : tell(question(QStringLiteral("4218"), QString::number(doomed.size())));
    if (!answer)
        return false;
    PlaylistEntryChanged = true;
    if (doomed.isEmpty())
        doomed << t.RecNo();
    t.DisableControls();
    for (int r : std::as_const(doomed)) {
        // Only a delete that succeeded is counted, while the mark goes in either case.
        if (t.setRecNo(r) && t.deleteRecord())
            m_listen.setPlaylistDeletedCount(m_listen.PlaylistDeletedCount() + 1);
        Marked.removeAll(r);
    }
    t.EnableControls();
    // Several deletes may leave gaps in the numbers. This makes SortPlaylist offer a renumbering
    // the next time the list is sorted by SNR.
    if (doomed.size() > 1)
        PlaylistOrderChanged = true;
    m_listen.setPlaylistRecNo(t.RecNo());
    emit markedChanged();
    return true;
}

EditPanelValues PlaylistController::beginEdit()
{
    SavedViewerIndex = ViewerIndex;
    SavedDriveIndex = DriveIndex;
    const Table& t = Dbf3();
    EditPanelValues v;
    v.title = QString::fromUtf8(t.value("TITLE"));
    v.view = QString::fromUtf8(t.value("VIEW"));
    const QByteArray workDir = t.value("WORKDIR");
    // The drive is the first character of the working folder. An empty folder gives a null
    // character, which applyEdit takes as I.
    v.drive = workDir.isEmpty() ? QChar() : QChar(workDir.at(0));
    v.memoryItems << QStringLiteral("OFF");
    const QString path = bankPath(t.value(bank::kListenSubDirField), t.value(bank::kListenBankField));
    if (!m_context.bankFolder().contains(QLatin1String(foundation::kUnsetMark)) && QFileInfo::exists(path)) {
        const bank::BankMemoryPresent present = bank::ScanBankMemories(path);
        // Offers the memories the bank really holds: with registrations in 1 and 4 the choices are
        // OFF, 1 and 4. When the bank cannot be found, OFF is the one choice.
        for (int m = 1; m <= 10; ++m) {
            if (present[size_t(m)])
                v.memoryItems << QString::number(m);
        }
    }
    const QString mem = QString::fromUtf8(t.value("MEM").trimmed());
    // A stored memory that the bank no longer holds is shown as OFF.
    v.memory = v.memoryItems.contains(mem) ? mem : QStringLiteral("OFF");
    // A whole-bank entry carries a memory number as well, written by applyEdit, so the mark and
    // not the number decides that OFF is shown.
    if (t.value("BF") == "*") {
        v.view = QStringLiteral("OFF");
        v.memory = QStringLiteral("OFF");
    }
    return v;
}

ApplyOutcome PlaylistController::applyEdit(const QString& title, const QString& view, QChar drive,
                                           const QString& memoryItem)
{
    Table& t = Dbf3();
    const QByteArray subDir = t.value(bank::kListenSubDirField);
    const QByteArray oldMem = t.value("MEM");
    const QByteArray bankFile = t.value(bank::kListenBankField);
    const QByteArray workDir = t.value("WORKDIR");
    const QString requested = view.isEmpty() ? QStringLiteral("OFF") : view;
    QString viewer = requested;
    const QChar letter = drive.isNull() ? QLatin1Char('I') : drive;
    QString mem = memoryItem.isEmpty() ? QStringLiteral("OFF") : memoryItem;
    const bool folderSet = !m_context.bankFolder().contains(QLatin1String(foundation::kUnsetMark));
    const QString path = bankPath(subDir, bankFile);
    const bool exists = folderSet && QFileInfo::exists(path);
    QByteArray bf = " ";
    // OFF makes a whole-bank entry. It still gets a memory number, the first one the bank holds:
    // with registrations in 3 and 5 that is 3, and with none or no bank file it is 1.
    if (mem == QLatin1String("OFF")) {
        mem = QStringLiteral("1");
        if (exists) {
            const bank::BankMemoryPresent present = bank::ScanBankMemories(path);
            for (int m = 1; m <= 10; ++m) {
                if (present[size_t(m)]) {
                    mem = QString::number(m);
                    break;
                }
            }
        }
        bf = "*";
        viewer = QStringLiteral("OFF");
    }
    // From here on ok means that the bank file exists and that the chosen viewer, if there is one,
    // has its link.
    bool ok = exists;
    if (exists && viewer != QLatin1String("OFF")) {
        QString tested = viewer;
        m_songTypes.GetMemorySongTypes(path, mem,
                                       viewer == QLatin1String("TEXT") ? QStringLiteral("TXT") : QStringLiteral("MID"),
                                       QStringLiteral("0"), tested);
        ok = tested == viewer;
        viewer = tested;
    }
    // Tested before anything is written, so a title that is too long leaves the entry as it was
    // and the panel open.
    if (title.size() > kTitleMax) {
        note(QStringLiteral("4202"));
        return ApplyOutcome::StayOpen;
    }
    if (!ok) {
        const QByteArray old = oldMem.trimmed();
        if (old == "?" || old == "0")
            note(QStringLiteral("4203"));
        else
            note(QStringLiteral("4204"), QString::fromUtf8(old), requested);
        // With No nothing is stored. With Yes the entry is kept as the user asked for it, with the
        // requested viewer even though its test failed, and SHOW records the failure with a blank.
        if (!tell(question(QStringLiteral("4215"))))
            return ApplyOutcome::StayOpenViewerOff;
        viewer = bf == "*" ? QStringLiteral("OFF") : requested;
    }
    // Only the drive letter is exchanged: "E:/Songs" with drive C becomes "C:/Songs". An empty
    // folder stays empty.
    QByteArray newWorkDir = workDir;
    if (!newWorkDir.isEmpty())
        newWorkDir[0] = char(letter.toLatin1());
    t.edit();
    t.setValue("TITLE", title.toUtf8());
    t.setValue("MEM", mem.toUtf8());
    t.setValue("VIEW", viewer.toUtf8());
    t.setValue("BF", bf);
    t.setValue("WORKDIR", newWorkDir);
    t.setValue("SHOW", ok ? "*" : " ");
    t.post();
    ViewerIndex = SavedViewerIndex;
    DriveIndex = SavedDriveIndex;
    return ApplyOutcome::Stored;
}

bool PlaylistController::eraseList()
{
    // The name is taken from the caption once, for both the question and the path.
    const QString name = captionName();
    if (!tell(question(QStringLiteral("4216"), name)))
        return false;
    // The list shown, wherever it lies below the PList folder.
    const QString file = playlistPathFor(m_context, name);
    if (QFileInfo::exists(file))
        QFile::remove(file);
    // With the table closed, a later exitPlaylist skips its export, which would otherwise write
    // the erased list to disk again.
    Dbf3().close();
    m_main.restoreCurrentSong();
    // The window goes with its list: no tool waits for it any more.
    m_main.releaseActiveFunctionName(QLatin1String(foundation::busy_names::kPlaylist));
    return true;
}

// ---------------------------------------------------------------- ordering

QList<QByteArray> PlaylistController::rowValues()
{
    // The values lie in field order, the same order as kListenNames, and appendRow depends on the
    // two agreeing.
    QList<QByteArray> values;
    for (int f = 0; f < kListenFieldCount; ++f)
        values << Dbf3().value(f);
    return values;
}

bool PlaylistController::appendRow(const QByteArray& snr, const QList<QByteArray>& values)
{
    Table& t = Dbf3();
    if (!t.append())
        return false;
    // Starts at 1 because field 0 is SNR, which is given separately. The list has to hold a value
    // for each field, as rowValues delivers it.
    for (int f = 1; f < kListenFieldCount; ++f)
        t.setValue(kListenNames[f], values.at(f));
    t.setValue("SNR", snr);
    return t.post();
}

void PlaylistController::moveEntry(bool up)
{
    Table& t = Dbf3();
    if (!tableActive() || t.isEmpty())
        return;
    pump();
    ensureSnrIndex();
    // The row is copied before the step, while the cursor still stands on it.
    const QList<QByteArray> current = rowValues();
    const QByteArray a = current.at(lfSNR);
    up ? t.prior() : t.next();
    const QByteArray b = t.value("SNR");
    // At the top or the bottom the step leads nowhere and the number read is the same: there is no
    // neighbour to change places with.
    if (b == a)
        return;
    const QList<QByteArray> neighbour = rowValues();
    // The two entries swap numbers by being written anew: with A as 0004 and B as 0005, moving A
    // down appends A as 0005 and B as 0004. Both old rows are deleted first, else Locate could
    // meet two rows with one number.
    if (t.Locate("SNR", a))
        t.deleteRecord();
    if (t.Locate("SNR", b))
        t.deleteRecord();
    appendRow(b, current);
    appendRow(a, neighbour);
    // The cursor follows the entry that was moved, now under its neighbour's number.
    t.Locate("SNR", b);
    m_listen.setPlaylistRecNo(t.RecNo());
}

void PlaylistController::moveMarked()
{
    Table& t = Dbf3();
    if (!tableActive())
        return;
    pump();
    ensureSnrIndex();
    const QList<int> order = rowsInOrder();
    QList<int> marked; // in the current order
    // Marked keeps the order in which rows were marked; going through the list's own order lets
    // the moved entries keep their sequence.
    for (int r : order) {
        if (Marked.contains(r))
            marked << r;
    }
    const int n = int(marked.size());
    if (n == 0)
        return;
    // The move can leave gaps in the numbers, so a renumbering is offered at the next sort by SNR.
    PlaylistOrderChanged = true;
    const QByteArray editSnr = t.value("SNR");
    const int anchorRecNo = t.RecNo();
    const QByteArray filter = t.filterText();
    t.DisableControls();
    // Parking: the last marked row gets 9999, the one before 9998 ...
    for (int k = 0; k < n; ++k) {
        t.setRecNo(marked.at(n - 1 - k));
        t.edit();
        t.setValue("SNR", fourDigits(9999 - k));
        t.post();
    }
    // Making room behind the anchor; parked rows (6000 and up) stay put.
    const QList<int> after = rowsInOrder();
    for (qsizetype i = after.size() - 1; i >= 0; --i) {
        t.setRecNo(after.at(i));
        if (t.value("SNR") == editSnr)
            break;
        int value = 0;
        if (!numeric(t.value("SNR"), &value) || value >= 6000)
            continue;
        t.edit();
        t.setValue("SNR", fourDigits(value + n));
        t.post();
    }
    int anchor = 0;
    if (numeric(editSnr, &anchor)) {
        for (int k = n; k >= 1; --k) {
            // The last row is the parked one with the highest number. Once it has its final
            // number, the next parked row is last, so counting k down gives them back in their old
            // sequence.
            t.last();
            Marked.removeAll(t.RecNo());
            t.edit();
            t.setValue("SNR", fourDigits(anchor + k));
            t.post();
        }
    }
    t.EnableControls();
    t.setFilterText(filter);
    // The cursor returns to the record it stood on, or to the first row if that record can no
    // longer be reached.
    if (!t.setRecNo(anchorRecNo))
        t.first();
    m_listen.setPlaylistRecNo(t.RecNo());
    emit markedChanged();
}

void PlaylistController::titleClick(const QString& field, bool searchShown)
{
    SortPlaylist(field);
    const QString f = field.toUpper();
    if (f == QLatin1String("SNR") || f == QLatin1String("TITLE") || f == QLatin1String("SUBDIR")
        || f == QLatin1String("BANK")) {
        // These four columns can be searched as well as sorted. A click on another column leaves
        // the search column as it was.
        PlaylistSortField = f.left(kSearchTextMax);
        if (searchShown)
            timedNote(QStringLiteral("Search in the column: ") + f);
    } else if (searchShown) {
        timedNote(QStringLiteral("Search in the column: ") + f + QStringLiteral("Not Supported!"));
    }
}

void PlaylistController::SortPlaylist(const QString& Field)
{
    if (!tableActive())
        return;
    const QString f = Field.toUpper();
    if (f != QLatin1String("SNR") && f != QLatin1String("TITLE") && f != QLatin1String("SUBDIR")
        && f != QLatin1String("BANK")) {
        timedNote(QStringLiteral("Sorting not supported!"));
        return;
    }
    setCaption(sortedCaption(captionName(), f));
    Dbf3().setIndexName(f);
    // Asked on the return to SNR order, because that is where the gaps show. With No the mark
    // stays set, and the question comes again at the next sort by SNR.
    if (f == QLatin1String("SNR") && PlaylistOrderChanged) {
        if (tell(question(QStringLiteral("4217")))) {
            // Remembered because the renumbering runs through the whole list and would leave the
            // cursor on its last row.
            const int r = Dbf3().RecNo();
            ensureSnrIndex();
            RenumberPlaylist(r);
        }
    }
}

void PlaylistController::RenumberPlaylist(int KeepRecNo)
{
    // Cleared at the start: the numbers below run without gaps, so no further question is due.
    PlaylistOrderChanged = false;
    Table& t = Dbf3();
    t.DisableControls();
    // Numbers are given in the order as it stands before the first change.
    const QList<int> order = rowsInOrder();
    int n = 0;
    // The rows get 1, 2, 3 and so on in the order read: 0003, 0007 and 0009 become 0001, 0002 and
    // 0003.
    for (int r : order) {
        t.setRecNo(r);
        t.edit();
        t.setValue("SNR", fourDigits(++n));
        t.post();
    }
    t.EnableControls();
    // 9999 is no record here but the caller's sign to leave the cursor where the numbering ended.
    if (KeepRecNo != 9999)
        t.setRecNo(KeepRecNo);
}

} // namespace brenkolt::playlist
