// The navigator's buttons by selected column: paging, new and deleted banks,
// PDF, book and text links, the name edit, and moving a linked file back.

#include "songdb/navigator_actions.h"

#include "bank/bank_of_row.h"
#include "bank/default_bank.h"
#include "foundation/captions.h"
#include "foundation/text_cuts.h"
#include "foundation/settings.h"
#include "platform/dbf/table.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"
#include "platform/paths/whole_file.h"
#include "songdb/bank_base_name.h"
#include "songdb/bank_import.h"
#include "songdb/cleanup_passes.h"
#include "songdb/fnr_column_actions.h"
#include "songdb/record_edit_ui.h"
#include "songdb/record_editor.h"
#include "songdb/song_database.h"
#include "songdb/song_filter.h"
#include "songdb/song_grid_actions.h"
#include "songdb/song_grid_services.h"
#include "songdb/song_tables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brenkolt::songdb {

using foundation::UserMessage;
using platform::dbf::Table;

namespace {

// Carries out the navigator's buttons in two steps around the press. beforeAction notes the
// current row and, for Delete, refuses fixed columns or deletes a whole bank itself; afterAction
// then pages, creates banks, edits or removes links, opens the name edit or moves a file back. The
// steps share state: the row number noted first brings insertBanks back to its row, and the origin
// kept by editPdf or editText is where moveBack returns the file. Searches over other rows lift
// the table's filter and must restore filter and record before the grid is refreshed.
UserMessage navigatorQuestion(const char* key, QString p1 = {}, QString p2 = {})
{
    return UserMessage{QLatin1String(key), std::move(p1), std::move(p2), {}, UserMessage::Kind::Question};
}

QString inFolder(const QString& folder, const QString& name)
{
    return joinPath(folder, QString(), name);
}

bool sameFile(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so two missing files must not
    // count as equal here. The cleaned paths are then compared without regard to case.
    if (!ca.isEmpty() && ca == cb)
        return true;
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

// Lets callers count positions from the end of a name. Reversing twice gives the original text
// back.
QString reversedText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        out.append(text.at(i));
    return out;
}

bool isPlaceholder(const QString& bank, const char* name)
{
    return bank.trimmed() == QLatin1String(name);
}

// Keeps Dbf1's filter and current record while a search walks all rows.
class AllRowsView {
public:
    // Filter text, filter state and record number are taken in the initialiser list, before the
    // body changes the filter.
    explicit AllRowsView(Table& table)
        : m_table(table), m_filter(table.filterText()), m_filtered(table.isFiltered()), m_recNo(table.RecNo())
    {
        // The filter is switched off while its text changes and then on again, so the new text is
        // applied as a whole.
        m_table.setFiltered(false);
        m_table.setFilterText(kAllSongRows);
        m_table.setFiltered(true);
    }
    ~AllRowsView()
    {
        m_table.setFiltered(false);
        m_table.setFilterText(m_filter);
        m_table.setFiltered(m_filtered);
        // The record is set last, once the old filter is back, so that no filter change after it
        // can move the table off the row.
        m_table.setRecNo(m_recNo);
    }
    // A copy would restore the table a second time, at a moment nobody chose, so copying is ruled
    // out.
    AllRowsView(const AllRowsView&) = delete;
    AllRowsView& operator=(const AllRowsView&) = delete;
    // The record that was current when the view was made, not the one current now. bankHasFnrLinks
    // starts from it and FileLinkRefused skips it.
    int recNo() const { return m_recNo; }

private:
    Table& m_table;
    QByteArray m_filter;
    bool m_filtered;
    int m_recNo;
};

} // namespace

// Shortens Name from its end until an entry fits the mask, so the longest fitting beginning is
// returned. With "Yesterday" and ".PDF", an entry "Yester.PDF" is first met by "Yester*.PDF" and
// gives "Yester". Files count as well as folders.
QString FindSubdirectory(const QString& Folder, const QString& Name, const QString& Ext)
{
    const QStringList entries = QDir(Folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    QString part = Name;
    while (true) {
        const QString mask = part + QLatin1Char('*') + Ext;
        for (const QString& entry : entries) {
            if (platform::matchesMask(entry, mask))
                return part;
        }
        // The empty beginning is still tried once, as "*" and the extension, and then ends the
        // loop. An empty result therefore means either that only the extension fitted or that
        // nothing did.
        if (part.isEmpty())
            return {};
        part.chop(1);
    }
}

QString dialogSearchKey(const QString& Bank)
{
    if (Bank.contains(QLatin1Char(' '))) {
        // Drops the last word, and the one before it if a blank is left: "My Love Song.RGT" gives
        // "My", "Love Song.RGT" gives "Love".
        QString rest = Bank.left(Bank.lastIndexOf(QLatin1Char(' ')));
        if (rest.contains(QLatin1Char(' ')))
            rest = rest.left(rest.lastIndexOf(QLatin1Char(' ')));
        return rest;
    }
    // A name without blanks is cut at its capitals, counted from the end, so the text is reversed
    // and the ending ".RGT" taken off first, as its letters are capitals too.
    QString reversed = reversedText(Bank);
    if (Bank.toUpper().contains(QLatin1String(".RGT")))
        reversed = reversed.mid(4);
    int first = -1; // 1-based positions, as the cut is counted
    int second = -1;
    for (int i = 0; i < reversed.size(); ++i) {
        const QChar c = reversed.at(i);
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            if (first < 0) {
                first = i + 1;
            } else {
                second = i + 1;
                break;
            }
        }
    }
    // Without a capital the first five characters serve as key, so "love.RGT" gives "love." and
    // the callers take off the dot.
    if (first < 0)
        return Bank.left(5);
    // "LoveMeTender.RGT" has capitals at 6 and 8 from the end, so the cut is 7 and the key
    // "LoveM". In "LoveMe.RGT" the second capital is the first letter, so the cut is 2 and the key
    // "Love". "Love.RGT" leaves an empty key, for which editPdf and editText use the bank's first
    // three letters.
    const int cut = second > 0 && second < reversed.size() ? second - 1 : first;
    const QString kept = reversed.mid(cut);
    return reversedText(kept);
}

// Page 12 of D:/Book.pdf gives " -page 12 D:/Book.pdf" and CR LF, with the path in UTF-8.
QByteArray bookLine(int page, const QString& pdfPath)
{
    return " -page " + QByteArray::number(page) + ' ' + pdfPath.toUtf8() + "\r\n";
}

QString newBankExtension(const QString& defaultBankPath)
{
    const QString name = QFileInfo(defaultBankPath).fileName();
    const QString reversed = reversedText(name);
    // Dots at places 3 and 8 from the end mean a double extension: "New.S835.RGT" gives
    // ".S835.RGT", nine characters. The length must exceed ten, so that a name stands before it;
    // otherwise plain ".RGT" is used.
    if (reversed.size() > 10 && reversed.at(3) == QLatin1Char('.') && reversed.at(8) == QLatin1Char('.'))
        return name.right(9);
    return QStringLiteral(".RGT");
}

// programDir has to end with a separator, because "PDF/" and "DOC/" are appended to it directly.
NavigatorActions::NavigatorActions(SongDatabase& database, foundation::Settings& settings,
                                   SongGridServices& services, SongGridState& gridState, RecordEditor& editor,
                                   QString programDir)
    : m_database(database),
      m_settings(settings),
      m_services(services),
      m_grid(gridState),
      m_editor(editor),
      m_programDir(std::move(programDir))
{
}

// Returns false when the delete was refused or has been dealt with here, and true when the
// button's own action may go on.
bool NavigatorActions::beforeAction(int button, const QByteArray& column, RecordEditUi& ui)
{
    Table* regs = m_database.Dbf1();
    if (!regs || !regs->isOpen())
        return true;
    // Noted for every button, not just Delete: insertBanks looks this row up again when it is
    // done.
    EditSnrBefore = fieldText(regs->value("SNR"));
    if (button != nbDelete)
        return true;

    const QString bankFolder = m_database.bankFolder();
    if (!platform::isFolderSet(bankFolder)) {
        ui.show(UserMessage::alert(QStringLiteral("2905")));
        return false;
    }
    // The folder for deleted banks is made ahead, as deleteBank moves the file there. mkpath also
    // succeeds when it exists already.
    QDir().mkpath(inFolder(bankFolder, QLatin1String(kDeletedFolder)));
    // These values are read while the clicked row is still current. deleteBank compares
    // m_recordNoText with the rows it walks, and replaces the two names with its own.
    m_editBank = brenkolt::bank::nameOfRow(bankFolder, *regs);
    m_editSubDir = brenkolt::bank::realSubDirOfRow(bankFolder, *regs);
    m_recordNoText = fieldText(regs->value("NR"));
    m_editSnr = fieldText(regs->value("SNR"));

    // The grid columns whose cells are no name to edit.
    static const QList<QByteArray> kFixedColumns{"REG", "MEM", "SUBDIR", "SNR", "NR", "MK"}; // not a song-table field
    if (kFixedColumns.contains(column)) {
        ui.show(UserMessage::alert(QStringLiteral("2318"), QString::fromLatin1(column)));
        m_database.RefreshSongGrid();
        return false;
    }
    const bool bankRow = rowKindOf(regs->value("REG")) == RowKind::Bank;
    // Both branches return false: deleteBank has done the whole delete, and on a row that is no
    // bank row the bank cannot be deleted.
    if (column == "BANK") {
        if (bankRow)
            deleteBank(ui);
        else
            ui.show(UserMessage::alert(QStringLiteral("2322")));
        return false;
    }
    // What is left, such as PDF, TXT and FNR, is handled in afterAction.
    return true;
}

bool NavigatorActions::bankHasFnrLinks()
{
    Table& regs = *m_database.Dbf1();
    // Rows hidden by the user's filter must be looked at too. The view restores filter and record
    // on every return below.
    AllRowsView all(regs);
    const int fnr = regs.fieldIndex("FNR");
    const int reg = regs.fieldIndex("REG");
    int row = regs.rowOf(all.recNo());
    if (row < 0 || fnr < 0 || reg < 0)
        return false;
    const auto isBankRow = [&](int r) { return rowKindOf(regs.recordValue(regs.recNoAt(r), reg)) == RowKind::Bank; };
    // Goes up to the nearest bank row, or to row 0 if there is none above, so the test covers the
    // whole bank whichever of its rows is current.
    while (row > 0 && !isBankRow(row))
        --row;
    for (int r = row; r < regs.recordCount(); ++r) {
        // The starting row is itself a bank row and must not end the search; the next bank row
        // does.
        if (r > row && isBankRow(r))
            break;
        if (!regs.recordValue(regs.recNoAt(r), fnr).trimmed().isEmpty())
            return true;
    }
    return false;
}

// Nothing is changed until the refusals and the question are passed. Then the file is moved, its
// rows are deleted with their playlist entries, the info and tag files are removed, and the index
// is rebuilt.
void NavigatorActions::deleteBank(RecordEditUi& ui)
{
    Table& regs = *m_database.Dbf1();
    // The file goes by its real names, also where the table had to cut them;
    // the rows go by what the table keeps.
    const brenkolt::bank::StoredFolder storedFolder = brenkolt::bank::storedFolderOfRow(regs);
    const brenkolt::bank::RowBank real = brenkolt::bank::bankOfRow(m_database.bankFolder(), regs);
    if (!real.known()) {
        ui.show(brenkolt::bank::unknownBankMessage(real));
        return;
    }
    m_editBank = real.bank;
    m_editSubDir = real.subDir;
    if (ui.playlistWindowOpen()) {
        ui.show(UserMessage::alert(QStringLiteral("2319")));
        return;
    }
    if (bankHasFnrLinks()) {
        ui.show(UserMessage::alert(QStringLiteral("2320")));
        return;
    }
    // Asked before the user is, because the rows' playlist entries are rewritten further down.
    if (!m_services.PlaylistRenameMayStart(m_editBank))
        return;
    // From here on, each way out calls RefreshSongGrid; a new early return has to do the same.
    regs.DisableControls();
    if (!ui.askYesNo(navigatorQuestion("2430"))) {
        m_database.RefreshSongGrid();
        return;
    }
    const QString bankFolder = m_database.bankFolder();
    const QString from = platform::existingAnyCase(joinPath(bankFolder, m_editSubDir, m_editBank));
    // The subfolder becomes part of the file name, so banks of the same name from different
    // subfolders do not collide: "Love.RGT" in "POP" is kept as "#POP#Love.RGT".
    const QString to = inFolder(inFolder(bankFolder, QLatin1String(kDeletedFolder)),
                                QLatin1Char('#') + m_editSubDir + QLatin1Char('#') + m_editBank);
    // An older copy of the same bank gives way to the one deleted now.
    if (const QString older = platform::resolveCaseInsensitive(to); !older.isEmpty())
        QFile::remove(older);
    // The move comes before any change to the table, so when it fails, rows and playlists stay as
    // they were.
    if (platform::moveFileNoReplace(from, to) != platform::RenameResult::Ok) {
        ui.show(UserMessage::alert(QStringLiteral("2321"), bankFolder, m_editSubDir, m_editBank));
        m_database.RefreshSongGrid();
        return;
    }

    m_settings.CurrentSongNo = fieldText(regs.value("SNR"));
    // The user's filter is kept for the end and replaced, so that rows it hides are deleted as
    // well. Setting the record again puts the walk back on the bank.
    const QByteArray keptFilter = regs.filterText();
    const bool keptFiltered = regs.isFiltered();
    const int bankRecNo = regs.RecNo();
    regs.setFiltered(false);
    regs.setFilterText(kAllBankRows);
    regs.setFiltered(true);
    regs.setRecNo(bankRecNo);
    // The bank's rows: its folder as stored and, where the table cut the
    // folder's name, its key, or the rows of a folder sharing the cut went too.
    while (!regs.isEmpty() && fieldText(regs.value("NR")) == m_recordNoText
           && brenkolt::bank::rowHasStoredFolder(regs, storedFolder)) {
        m_settings.CurrentSongNo = fieldText(regs.value("SNR"));
        // The bank row is known in playlists by its real name, the other rows by their
        // registration name.
        const QString bank =
            brenkolt::bank::isBankRow(regs) ? m_editBank : brenkolt::bank::registrationNameOfRow(regs);
        // Has to run before deleteRecord, since it reads the memory from the row about to go.
        m_services.RenameInPlaylists(QStringLiteral("BF"), bank, foundation::cutBefore(bank, QLatin1Char('.')),
                                     fieldText(regs.value("MEM")), m_editSubDir, QStringLiteral("*"),
                                     QStringLiteral("*"));
        const int before = regs.RecNo();
        // The walk relies on deleteRecord moving to another record. If the delete fails or the
        // record number stays the same, the loop ends instead of running forever.
        if (!regs.deleteRecord() || regs.RecNo() == before)
            break;
    }

    // The info text and the tag file share the bank's base name. Either may be missing, which is
    // no error.
    const QString base = BankBaseName(m_editBank);
    if (const QString info = platform::resolveCaseInsensitive(
            joinPath(m_settings.setup.infoFolder, m_editSubDir, base + QStringLiteral(".rtf")));
        !info.isEmpty())
        QFile::remove(info);
    const OldTagFiles tags(bankFolder, oldTagFolder(m_settings));
    if (const QString tag = platform::resolveCaseInsensitive(
            tags.GetOldTagFileName(joinPath(bankFolder, m_editSubDir, base)));
        !tag.isEmpty())
        QFile::remove(tag);

    // The position after the deletes is kept across the filter change and the rebuild, so the grid
    // ends near the bank that went.
    const int recNo = regs.RecNo();
    regs.setFiltered(false);
    regs.setFilterText(keptFilter);
    regs.setFiltered(keptFiltered);
    const QString rebuilt = RebuildBankIndexTable(m_database);
    if (!rebuilt.isEmpty())
        ui.show(UserMessage::alert(QStringLiteral("2321!"), rebuilt));
    // The table is fetched again rather than reached through regs, because the rebuild may have
    // reopened it.
    if (Table* reopened = m_database.Dbf1()) {
        reopened->setRecNo(recNo);
        m_settings.CurrentSongNo = fieldText(reopened->value("SNR"));
    }
    m_database.RefreshSongGrid();
}

NavigatorOutcome NavigatorActions::afterAction(int button, const QByteArray& column, const NavigatorContext& context,
                                               RecordEditUi& ui)
{
    NavigatorOutcome out;
    Table* regs = m_database.Dbf1();
    if (!regs || !regs->isOpen())
        return out;
    switch (button) {
    case nbFirst:
    case nbLast:
        // Neither "P" nor "N", so the next page step in either direction counts as a first one.
        GridNavigationMode = QStringLiteral("HALT");
        break;
    case nbPrior:
    case nbNext:
        out.enableNextSong = true;
        pageStep(button, context);
        break;
    case nbInsert:
        return insertBanks(ui);
    case nbDelete:
        if (column == "PDF")
            unlink(true);
        else if (column == "TXT")
            unlink(false);
        else if (column == "FNR" && m_fnr)
            m_fnr->DeleteOnFnrColumn();
        break;
    case nbEdit: {
        const QString bank = brenkolt::bank::nameOfRow(m_database.bankFolder(), *regs);
        QString key;
        // An empty bank name skips the playlist check and leaves the key empty.
        if (!bank.isEmpty()) {
            if (ui.playlistWindowOpen()) {
                ui.show(UserMessage::note(QStringLiteral("2215")));
                break;
            }
            key = dialogSearchKey(bank);
        }
        // Stored ahead of the column branches, so it is set even where no name edit opens.
        m_editor.nameEdit().SavedTimeSignatureIndex = context.timeSignatureIndex;
        if (column == "FNR" && m_fnr)
            m_fnr->EditOnFnrColumn();
        else if (column == "PDF")
            editPdf(key, ui);
        else if (column == "TXT")
            editText(key, ui);
        else if (column == "BANK")
            out.nameEdit = openNameEdit(ui);
        break;
    }
    case nbRefresh:
        // Without a remembered origin there is nothing to move back, and the refresh does no more
        // here.
        if (column == "PDF" && !m_grid.MovedPdfOrigin.isEmpty())
            moveBack(true, ui);
        else if (column == "TXT" && !m_grid.MovedTextOrigin.isEmpty())
            moveBack(false, ui);
        break;
    default:
        break;
    }
    return out;
}

void NavigatorActions::pageStep(int button, const NavigatorContext& context)
{
    const QString direction = button == nbPrior ? QStringLiteral("P") : QStringLiteral("N");
    // Compared before the direction is stored below. With the keyboard closed the first Next moves
    // 36 rows and each further one 18; with it open 32 and 16. A change of direction starts with
    // the large step again.
    const bool again = GridNavigationMode == direction;
    // A screenful less the row the navigator has moved already; the open
    // keyboard takes two rows of the grid.
    const int rows = context.keyboardOpen ? (again ? 16 : 32) : (again ? 18 : 36);
    GridNavigationMode = direction;
    m_database.Dbf1()->moveBy(button == nbPrior ? -rows : rows);
}

NavigatorOutcome NavigatorActions::insertBanks(RecordEditUi& ui)
{
    NavigatorOutcome out;
    NewBankNumber = 0;
    const QString defaultBank = platform::resolveCaseInsensitive(bank::defaultBankPath(m_programDir));
    // The empty name makes joinPath give the folder itself, to which "ZZ" is appended directly
    // further down.
    const QString folder = joinPath(m_database.bankFolder(), m_grid.SelectedRecordSubDir, QString());
    if (defaultBank.isEmpty()) {
        ui.show(UserMessage::alert(QStringLiteral("2332")));
    } else {
        const QStringList entries =
            QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        int count = 0;
        int highest = 0;
        for (const QString& entry : entries) {
            if (!platform::matchesMask(entry, QStringLiteral("ZZ*")))
                continue;
            ++count;
            // "ZZ12.S835.RGT" is cut to "12" and counts as 12. A name without a plain number after
            // "ZZ" gives 0 and so adds to the count alone.
            highest = qMax(highest, foundation::cutBefore(entry.mid(2), QLatin1Char('.')).toInt());
        }
        // The larger of count and highest number is taken: ZZ1 and ZZ7 give 7, so the next bank is
        // ZZ8. Names without a number push the start up through the count.
        NewBankNumber = qMax(count, highest);
    }

    const std::optional<QString> answer =
        ui.askText(foundation::caption("Question"), UserMessage::note(QStringLiteral("2441!")), QString());
    if (answer) {
        bool number = false;
        // Text that is no number is refused with 2333; zero or a negative number creates nothing
        // and shows no message.
        const int banks = answer->trimmed().toInt(&number);
        if (!number) {
            ui.show(UserMessage::alert(QStringLiteral("2333"), *answer));
        } else if (banks > 0) {
            const QString ext = newBankExtension(defaultBank.isEmpty() ? bank::defaultBankPath(m_programDir)
                                                                       : defaultBank);
            const int firstNumber = NewBankNumber + 1;
            bool copied = false;
            for (int i = 0; i < banks; ++i) {
                ++NewBankNumber;
                const QString target = folder + QStringLiteral("ZZ") + QString::number(NewBankNumber) + ext;
                // QFile::copy never replaces a file of that name.
                copied = !defaultBank.isEmpty() && !platform::existsAnyCase(target) && QFile::copy(defaultBank, target);
            }
            if (copied && banks == 1)
                ui.show(UserMessage::note(QStringLiteral("2214"), QString::number(NewBankNumber), ext));
            else if (copied)
                ui.show(UserMessage::note(QStringLiteral("2213"), QString::number(firstNumber), ext,
                                          QString::number(NewBankNumber) + ext));
        }
    }
    // Insert and Edit are left out of the list. It is returned even when the question was
    // cancelled or nothing was copied.
    out.visibleButtons = QList<int>{nbFirst, nbPrior, nbNext, nbLast, nbDelete, nbPost, nbCancel, nbRefresh};
    // Returns to the row that beforeAction noted, found by its SNR.
    if (Table* regs = m_database.Dbf1(); regs && !EditSnrBefore.isEmpty())
        regs->Locate("SNR", EditSnrBefore.toLatin1());
    return out;
}

// m_keptFiltered holds a single state, so filterOff and filterOn must come in pairs and cannot be
// nested. The filter text is left alone, unlike in AllRowsView.
void NavigatorActions::filterOff()
{
    Table& regs = *m_database.Dbf1();
    const int recNo = regs.RecNo();
    m_keptFiltered = regs.isFiltered();
    regs.setFiltered(false);
    regs.setRecNo(recNo);
}

void NavigatorActions::filterOn()
{
    Table& regs = *m_database.Dbf1();
    const int recNo = regs.RecNo();
    regs.setFiltered(m_keptFiltered);
    regs.setRecNo(recNo);
}

// Clears a row's link. A linked document is kept under a new name, while a book file is deleted.
// Each return after filterOff has to call filterOn.
void NavigatorActions::unlink(bool pdf)
{
    Table& regs = *m_database.Dbf1();
    filterOff();
    // The whole document's name, also where the table keeps it cut.
    const QString link = brenkolt::bank::linkOfRow(pdf ? brenkolt::bank::LinkField::Score : brenkolt::bank::LinkField::Text,
                                                   m_database.linkFolders(), m_database.bankFolder(), regs);
    const QString upper = link.toUpper();
    QString ext;
    qsizetype at = -1;
    bool book = false;
    if (pdf) {
        // The book ending is looked for first, as a book link sits in the same field as a PDF
        // link.
        at = upper.indexOf(QLatin1String(".BOK"));
        book = at >= 0;
        if (!book)
            at = upper.indexOf(QLatin1String(".PDF"));
        ext = QStringLiteral(".pdf");
    } else {
        ext = QLatin1Char('.') + m_settings.DocumentExtension;
        // The setting may already begin with a dot: ".doc" becomes "..doc" above and is brought
        // back to ".doc" here.
        ext.replace(QLatin1String(".."), QLatin1String("."));
        at = upper.indexOf(ext.toUpper());
    }
    // No ending was found, or nothing stands before it, so the row has no link to clear.
    if (at <= 0) {
        filterOn();
        return;
    }
    const QString folder = pdf ? m_settings.setup.pdfFolder : m_settings.setup.docFolder;
    const QString name = link.left(at);
    const QString file =
        platform::isFolderSet(folder) ? platform::resolveCaseInsensitive(inFolder(folder, link)) : QString();
    if (!file.isEmpty()) {
        if (book) {
            // A book file holds just a page number and the path of a PDF, as bookLine writes it.
            // The PDF it points to is not touched.
            QFile::remove(file);
        } else {
            // The file stays in the folder under a free name, so that no other
            // song takes it for its own.
            int n = 1;
            // "Love.pdf" becomes "Love_1.pdf", or "Love_2.pdf" when that name is taken in any
            // case.
            while (platform::existsAnyCase(inFolder(folder, name + QLatin1Char('_') + QString::number(n) + ext)))
                ++n;
            platform::renameNoReplace(file, inFolder(folder, name + QLatin1Char('_') + QString::number(n) + ext));
        }
    }
    // The link is cleared even when no file was found for it.
    m_editor.setLink(pdf ? brenkolt::bank::LinkField::Score : brenkolt::bank::LinkField::Text,
                     QLatin1String(kLinkNotSet));
    filterOn();
}

// Returns true when the link must not be made, having shown the reason itself; callers then just
// return. The table's filter and record are as before afterwards.
bool NavigatorActions::FileLinkRefused(const QString& Path, RecordEditUi& ui)
{
    const QString path = Path.trimmed();
    // The last three characters are taken as the type, so the kind is judged by the name, not the
    // contents.
    const QString kind = path.right(3).toUpper();
    if (kind != QLatin1String("PDF") && kind != QLatin1String("BOK")
        && kind != m_settings.DocumentExtension.trimmed().toUpper()) {
        ui.show(UserMessage::alert(QStringLiteral("2329")));
        return true;
    }
    Table& regs = *m_database.Dbf1();
    const bool bankRow = rowKindOf(regs.value("REG")) == RowKind::Bank;
    const QString name = QFileInfo(path).fileName();
    regs.DisableControls();
    QString foundBank, foundSubDir;
    {
        // The inner block ends the view before the grid is refreshed below, so the refresh finds
        // the user's filter and row again.
        AllRowsView all(regs);
        const brenkolt::bank::LinkFolders folders = m_database.linkFolders();
        const QString bankFolder = m_database.bankFolder();
        for (int row = 0; row < regs.recordCount(); ++row) {
            const int recNo = regs.recNoAt(row);
            // The row being linked may replace its own link.
            if (recNo == all.recNo())
                continue;
            // Compared by the documents' whole names: the table keeps long ones cut.
            if (brenkolt::bank::linkOfRow(brenkolt::bank::LinkField::Score, folders, bankFolder, regs, recNo)
                    .compare(name, Qt::CaseInsensitive)
                == 0) {
                foundBank = brenkolt::bank::nameOfRow(bankFolder, regs, recNo);
                foundSubDir = brenkolt::bank::realSubDirOfRow(bankFolder, regs, recNo);
                break;
            }
        }
    }
    m_database.RefreshSongGrid();
    if (foundBank.isEmpty())
        return false;
    ui.show(UserMessage::alert(bankRow ? QStringLiteral("2330") : QStringLiteral("2331"), foundBank, foundSubDir));
    return true;
}

void NavigatorActions::editPdf(const QString& key, RecordEditUi& ui)
{
    Table& regs = *m_database.Dbf1();
    const QString bank = brenkolt::bank::registrationNameOfRow(regs);
    if (isPlaceholder(bank, "NewRegist")) {
        ui.show(UserMessage::alert(QStringLiteral("2250")));
        return;
    }
    if (isPlaceholder(bank, "CallPages")) {
        ui.show(UserMessage::alert(QStringLiteral("2251")));
        return;
    }
    // Without a PDF folder the link would land beside the file system's root.
    if (!platform::isFolderSet(m_settings.setup.pdfFolder)) {
        ui.show(UserMessage::alert(QStringLiteral("2905")));
        return;
    }
    const QString searchFolder = m_programDir + QStringLiteral("PDF/");
    // The part from "+" on is the time signature marker that openNameEdit also splits off; it is
    // no use for finding a file.
    QString preset = foundation::cutBefore(key, QLatin1Char('+'));
    if (preset.isEmpty()) {
        preset = bank.left(3) + QStringLiteral("*.pdf");
    } else {
        if (preset.endsWith(QLatin1Char('.')))
            preset.chop(1);
        // Offers the longest beginning of the key that some PDF in the folder has, so the dialog
        // does not open on an empty list while a similar name exists; without one the pattern is
        // "*.pdf".
        preset = FindSubdirectory(searchFolder, preset, QStringLiteral(".PDF")) + QStringLiteral("*.pdf");
    }
    const QString chosen = ui.chooseFile(searchFolder, preset, QStringLiteral("PDF file (*.pdf *.PDF)"));
    if (chosen.isEmpty())
        return;
    // Kept for moveBack, which returns the file to this path.
    m_grid.MovedPdfOrigin = chosen;
    m_grid.MovedFileSongNo = fieldText(regs.value("SNR"));
    if (chosen.toUpper().contains(QLatin1String(".BOK"))) {
        ui.show(UserMessage::alert(QStringLiteral("2352")));
        return;
    }
    // "Love+3.S835.RGT" gives "Love": first the endings are cut, then the marker.
    const QString name = foundation::cutBefore(foundation::cutBefore(bank, QLatin1Char('.')), QLatin1Char('+'));
    const QString target = inFolder(m_settings.setup.pdfFolder, name);

    const std::optional<QString> answer =
        ui.askText(foundation::caption("Question >> ") + QFileInfo(chosen).fileName(),
                   UserMessage::note(QStringLiteral("2443")), QStringLiteral("0"));
    if (!answer)
        return;
    bool number = false;
    const int page = answer->trimmed().toInt(&number);
    if (!number) {
        ui.show(UserMessage::alert(QStringLiteral("2353")));
        return;
    }

    // Page 0, the preset answer, takes the whole PDF into the PDF folder. Other numbers leave it
    // where it is and write a book file with page and path.
    if (page == 0) {
        if (FileLinkRefused(chosen, ui))
            return;
        const QString targetPdf = target + QStringLiteral(".pdf");
        const QString existing = platform::resolveCaseInsensitive(targetPdf);
        if (existing.isEmpty()) {
            // The link is set once the move has succeeded, so it does not name a document that
            // never arrived.
            if (platform::moveFileNoReplace(chosen, targetPdf) == platform::RenameResult::Ok) {
                m_editor.setLink(brenkolt::bank::LinkField::Score, name + QStringLiteral(".pdf"));
                ui.showTimedNote(UserMessage::note(QStringLiteral("2394"), chosen, target), 1000);
            } else {
                ui.showTimedNote(UserMessage::note(QStringLiteral("2395"), chosen, target), 2000);
            }
        } else if (sameFile(existing, chosen)) {
            m_editor.setLink(brenkolt::bank::LinkField::Score, name + QStringLiteral(".pdf"));
        } else {
            ui.show(UserMessage::alert(QStringLiteral("2354"), target));
        }
        return;
    }

    // An existing book file is taken in its own spelling and overwritten, unless the check below
    // finds another row linked to it.
    const QString bookFile = platform::existingAnyCase(target + QLatin1String(kBookExtension));
    if (FileLinkRefused(bookFile, ui))
        return;
    // The result is empty on success; anything else is a failure, and the link stays as it was.
    if (!platform::writeWholeFile(bookFile, bookLine(page, chosen)).isEmpty()) {
        ui.show(UserMessage::alert(QStringLiteral("2355"), target, m_programDir));
        return;
    }
    m_editor.setLink(brenkolt::bank::LinkField::Score, name + QLatin1String(kBookExtension));
    ui.showTimedNote(UserMessage::note(QStringLiteral("2397"), target, QString::number(page)), 2000);
}

// Follows editPdf without page and book: the chosen document is moved into the document folder
// under the bank's name and then linked.
void NavigatorActions::editText(const QString& key, RecordEditUi& ui)
{
    Table& regs = *m_database.Dbf1();
    const QString bank = brenkolt::bank::registrationNameOfRow(regs);
    if (isPlaceholder(bank, "NewRegist")) {
        ui.show(UserMessage::alert(QStringLiteral("2263")));
        return;
    }
    if (isPlaceholder(bank, "CallPages")) {
        ui.show(UserMessage::alert(QStringLiteral("2286")));
        return;
    }
    if (!platform::isFolderSet(m_settings.setup.docFolder)) {
        ui.show(UserMessage::alert(QStringLiteral("2905")));
        return;
    }
    const QString ext = m_settings.DocumentExtension;
    const QString searchFolder = m_programDir + QStringLiteral("DOC/");
    QString preset = foundation::cutBefore(key, QLatin1Char('+'));
    if (preset.isEmpty()) {
        preset = bank.left(3) + QStringLiteral("*.*");
    } else {
        if (preset.endsWith(QLatin1Char('.')))
            preset.chop(1);
        preset = FindSubdirectory(searchFolder, preset, QLatin1Char('.') + ext) + QStringLiteral("*.") + ext;
    }
    const QString filter = QStringLiteral("File (*.") + ext + QStringLiteral(");;file (*") + ext + QLatin1Char(')');
    const QString chosen = ui.chooseFile(searchFolder, preset, filter);
    if (chosen.isEmpty())
        return;
    m_grid.MovedTextOrigin = chosen;
    m_grid.MovedFileSongNo = fieldText(regs.value("SNR"));

    // The name keeps its dot, because the extension is appended without one: "Love+3.RGT" becomes
    // "Love+3.", then "Love.", and with "doc" the link is "Love.doc".
    QString name = bank.contains(QLatin1Char('.')) ? bank.left(bank.indexOf(QLatin1Char('.')) + 1)
                                                   : bank + QLatin1Char('.');
    if (name.contains(QLatin1Char('+')))
        name = foundation::cutBefore(name, QLatin1Char('+')) + QLatin1Char('.');
    const QString target = inFolder(m_settings.setup.docFolder, name);
    const QString existing = platform::resolveCaseInsensitive(target + ext);
    if (existing.isEmpty()) {
        if (platform::moveFileNoReplace(chosen, target + ext) == platform::RenameResult::Ok) {
            m_editor.setLink(brenkolt::bank::LinkField::Text, name + ext);
            ui.showTimedNote(UserMessage::note(QStringLiteral("2398"), chosen, target, ext), 1000);
        } else {
            ui.show(UserMessage::alert(QStringLiteral("2357!"), chosen, target, ext));
        }
    } else if (sameFile(existing, chosen)) {
        m_editor.setLink(brenkolt::bank::LinkField::Text, name + ext);
    } else {
        ui.show(UserMessage::alert(QStringLiteral("2358"), target + ext));
    }
}

std::optional<NameEditOpening> NavigatorActions::openNameEdit(RecordEditUi& ui)
{
    Table& regs = *m_database.Dbf1();
    QString bank = brenkolt::bank::registrationNameOfRow(regs);
    const bool bankRow = brenkolt::bank::isBankRow(regs);
    if (bankRow) {
        // The name edited is the file's whole name, never the table's cut.
        const brenkolt::bank::RowBank real = brenkolt::bank::bankOfRow(m_database.bankFolder(), regs);
        if (!real.known()) {
            ui.show(brenkolt::bank::unknownBankMessage(real));
            return std::nullopt;
        }
        bank = real.bank;
    }
    // Refused while any row of the bank has an FNR entry, the same test that stops deleteBank.
    if (bankRow && bankHasFnrLinks()) {
        ui.show(UserMessage::alert(QStringLiteral("2359"), bank));
        return std::nullopt;
    }
    NameEditState& edit = m_editor.nameEdit();
    m_grid.CurrentBankName = bank;
    NameEditOpening opening;
    QString text = bank;
    // Cleared first, so that a registration row does not inherit the ending of a bank edited
    // before.
    edit.NameSuffix.clear();
    if (bankRow && bank.contains(QLatin1Char('.'))) {
        // "Love+3.S835.RGT" is split into "Love+3" for the edit and ".S835.RGT" as suffix, so the
        // user cannot change the endings.
        text = bank.left(bank.indexOf(QLatin1Char('.')));
        edit.NameSuffix = bank.mid(bank.indexOf(QLatin1Char('.')));
    }
    if (const qsizetype plus = text.indexOf(QLatin1Char('+')); plus >= 0) {
        const QString marker = text.mid(plus + 1).left(10);
        text = text.left(plus);
        const QStringList items = timeSignatureItems();
        // The marker is compared with the part of an item before "/": for "Love+3" an item "3/4"
        // fits. If several items fit, the last wins. The item at index 1 is left out, as it
        // belongs to marker "1" below.
        for (int i = 2; i < items.size(); ++i) {
            if (items.at(i).section(QLatin1Char('/'), 0, 0) == marker)
                opening.timeSignature = items.at(i);
        }
        if (marker == QLatin1String("1"))
            opening.timeSignature = items.at(1);
    }
    // Just the first quotation mark is removed, and its presence puts the caret at the end of the
    // text.
    if (const qsizetype quote = text.indexOf(QLatin1Char('"')); quote >= 0) {
        text.remove(quote, 1);
        opening.caretAtEnd = true;
    }
    opening.text = text;
    // Set after the refusals, so the edit counts as open only when an opening is returned.
    edit.open = true;
    return opening;
}

void NavigatorActions::moveBack(bool pdf, RecordEditUi& ui)
{
    Table& regs = *m_database.Dbf1();
    const QString link = fieldText(regs.value(pdf ? "PDF" : "TXT")).trimmed();
    // A reference into the grid's state, so clearing it at the end reaches the value afterAction
    // tests.
    QString& origin = pdf ? m_grid.MovedPdfOrigin : m_grid.MovedTextOrigin;
    if (!ui.askYesNo(navigatorQuestion(pdf ? "2417" : "2418", link, origin)))
        return;
    const QString folder = pdf ? m_settings.setup.pdfFolder : m_settings.setup.docFolder;
    const QString from = platform::existingAnyCase(inFolder(folder, link));
    // When the move fails, link and origin stay, and the refresh button can try again.
    if (platform::moveFileNoReplace(from, origin) != platform::RenameResult::Ok) {
        ui.show(UserMessage::alert(QStringLiteral("2312"), origin, from));
        return;
    }
    m_editor.setLink(pdf ? brenkolt::bank::LinkField::Score : brenkolt::bank::LinkField::Text, QLatin1String(kLinkNotSet));
    origin.clear();
}

} // namespace brenkolt::songdb
