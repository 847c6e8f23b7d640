// Post of the name edit: renaming a bank file or a registration with
// everything that is named after it.

#include "songdb/record_editor.h"

#include "foundation/text_cuts.h"
#include "foundation/settings.h"
#include "platform/dbf/table.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"
#include "songdb/bank_base_name.h"
#include "songdb/bank_rename_journal.h"
#include "songdb/cleanup_passes.h"
#include "songdb/record_edit_ui.h"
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
using platform::dbf::LocateOption;
using platform::dbf::Table;

namespace {

// The bytes of the UTF-8 forms of Ä ä Ö ö Ü ü ß, which names may keep.
bool allowedHighByte(unsigned char b)
{
    // 0xC3 leads the UTF-8 form of all seven characters and the other values are their second
    // bytes: ä is C3 A4, ß is C3 9F.
    switch (b) {
    case 0xC3:
    case 0x84:
    case 0xA4:
    case 0x96:
    case 0xB6:
    case 0x9C:
    case 0xBC:
    case 0x9F:
        return true;
    default:
        return false;
    }
}

// Decides on one byte alone. Above 127 the umlaut list counts for both kinds of name; the ASCII
// bans apply to file names, so a registration may hold "/" or "\".
bool forbidden(unsigned char b, bool fileName)
{
    if (b > 127)
        return !allowedHighByte(b);
    return fileName && (b < 32 || b == 127 || b == '/' || b == '\\');
}

// Makes names comparable whatever their blanks and case: "New Regist 1" becomes "NEWREGIST1".
QString upperWithoutBlanks(const QString& text)
{
    QString out = text.toUpper();
    out.remove(QLatin1Char(' '));
    return out;
}

// Writes the current row's links that are given (an empty one stays).
bool setRowLinks(Table& table, const QString& pdf, const QString& txt)
{
    // The post comes last in the chain, so a link that is refused stops it before anything reaches
    // the file, and cancel drops the values already set.
    if (!table.edit())
        return false;
    if ((pdf.isEmpty() || bank::setLinkOfRow(table, bank::LinkField::Score, pdf))
        && (txt.isEmpty() || bank::setLinkOfRow(table, bank::LinkField::Text, txt)) && table.post())
        return true;
    table.cancel();
    return false;
}

} // namespace

QStringList timeSignatureItems()
{
    return {QStringLiteral("Auto"), QStringLiteral("Off"), QStringLiteral("2/4"),  QStringLiteral("3/4"),
            QStringLiteral("4/4"),  QStringLiteral("5/4"), QStringLiteral("6/8"),  QStringLiteral("7/8"),
            QStringLiteral("8/8"),  QStringLiteral("9/8"), QStringLiteral("12/8")};
}

// A marker of 0 or less adds nothing to the name; "12/8" gives "+12".
QString timeSignatureSuffix(const QString& item)
{
    const int marker = timeSignatureMarker(item);
    return marker <= 0 ? QString() : QLatin1Char('+') + QString::number(marker);
}

bool CheckNameCharacters(QByteArray& Name, bool fileName, QString* removed)
{
    // The list starts with a lone quote, and finding it unchanged after the loop is how an
    // untouched name is recognised.
    QByteArray list = "\"";
    for (qsizetype i = 0; i < Name.size();) {
        const auto b = static_cast<unsigned char>(Name.at(i));
        if (!forbidden(b, fileName)) {
            ++i;
            continue;
        }
        list += char(b);
        list += ',';
        // All bytes before i have passed the test, so the first occurrence of b is the one at i.
        // The scan then starts again at 0. For a file name "a/b\c" the slash goes first, then the
        // backslash, which leaves "abc".
        Name.remove(Name.indexOf(char(b)), 1);
        i = 0;
    }
    if (list == "\"")
        return true;
    list.chop(1);
    if (removed)
        *removed = QString::fromLatin1(list);
    return false;
}

// Database, settings, services and grid state are held by reference and must outlive the editor.
// The program folder must end with a separator, because renameCompanions appends "NPS/Bank/"
// directly to it.
RecordEditor::RecordEditor(SongDatabase& database, foundation::Settings& settings, SongGridServices& services,
                           SongGridState& gridState, QString programDir)
    : m_database(database),
      m_settings(settings),
      m_services(services),
      m_grid(gridState),
      m_programDir(std::move(programDir))
{
}

// Checks the text, then hands the row to postBankRow or postRegistrationRow. Each early return
// leaves closeEdit false, so the edit stays open with the text in editText; reaching the end
// closes it, also when the row's method found nothing to rename.
PostOutcome RecordEditor::Post(const QString& typed, const QString& timeSignature, RecordEditUi& ui)
{
    PostOutcome out;
    Table* regs = m_database.Dbf1();
    const QString text = typed.trimmed();
    out.editText = text;
    if (!regs || !regs->isOpen() || !m_edit.open)
        return out;
    // Kept as a number because a bank rename destroys the Table object regs points to; the cursor
    // is put back through a fresh Dbf1() at the end.
    const int recNo = regs->RecNo();

    // The first "." separates a bank's title from its suffix, so a typed one needs a Yes. Any
    // other answer returns before anything is changed.
    if (text.contains(QLatin1Char('.'))
        && !ui.askYesNo(UserMessage{QStringLiteral("2415"), {}, {}, {}, UserMessage::Kind::Question}))
        return out;

    // The row's kind decides both the strictness of the character check and which rename runs, so
    // it is read before either.
    const bool bankRow = rowKindOf(regs->value("REG")) == RowKind::Bank;
    QByteArray bytes = text.toUtf8();
    QString removed;
    // A name that lost characters is not applied in the same call: the user sees the removed ones,
    // gets the cleaned text back in the edit and has to post again.
    if (!CheckNameCharacters(bytes, bankRow, &removed)) {
        ui.show(UserMessage::alert(QStringLiteral("2296"), removed));
        out.editText = QString::fromUtf8(bytes);
        return out;
    }

    const QString marker = timeSignatureSuffix(timeSignature);
    // With stop set, the refused name stays in the edit for another try. A plain return from
    // postBankRow, as for an unchanged or too long name, goes on to close the edit.
    if (bankRow) {
        bool stop = false;
        postBankRow(text, marker, ui, out, stop);
        if (stop)
            return out;
    } else {
        postRegistrationRow(text, marker, ui);
    }

    if (upperWithoutBlanks(text).contains(QLatin1String("NEWREGIST"))
        && text.toUpper().contains(QLatin1String("CALLPAGES")))
        ui.show(UserMessage::alert(QStringLiteral("2260")));
    // A bank rename opens the tables anew.
    if (Table* reopened = m_database.Dbf1())
        reopened->setRecNo(recNo);
    out.closeEdit = true;
    out.restoreTimeSignature = true;
    // From here a further Post returns at once, until an edit is opened again.
    m_edit.open = false;
    return out;
}

// Runs in three stages: checks that touch nothing, staging of playlists, tables and journal beside
// the old files, and the bank file's own rename. A failure before that rename is undone with
// dropBankRename; after it the work is carried forward by completeBankRename.
void RecordEditor::postBankRow(const QString& text, const QString& marker, RecordEditUi& ui, PostOutcome& out,
                               bool& stop)
{
    // This reference is good until reopen() runs: OpenSongDatabase destroys the Table and builds
    // another. Row values needed later are therefore copied out beforehand.
    Table& regs = *m_database.Dbf1();
    const QString oldName = m_grid.CurrentBankName;
    // Text "Ballads", choice "3/4" and suffix ".S910.RGT" give "Ballads+3.S910.RGT".
    const QString newFile = text + marker + m_edit.NameSuffix;
    if (newFile == oldName)
        return;
    // The length limit counts the typed text alone, while tableKeepsBankName judges the whole file
    // name with marker and suffix, for both tables.
    if (text.isEmpty() || text.size() > kMaxBankNameLength || !tableKeepsBankName(&regs, newFile)
        || !tableKeepsBankName(m_database.Dbf2(), newFile)) {
        ui.show(UserMessage::alert(QStringLiteral("2299")));
        return;
    }
    const QString bankFolder = m_database.bankFolder();
    // The file and its folder go by their real names, also where the table
    // had to cut them.
    const bank::RowBank real = bank::bankOfRow(bankFolder, regs);
    // Without a known file on disk there is nothing to rename with certainty, so the edit stays
    // open and no file is touched.
    if (!real.known()) {
        ui.show(bank::unknownBankMessage(real));
        out.restoreTimeSignature = true;
        stop = true;
        return;
    }
    const QString subDir = real.subDir;
    const QString to = joinPath(bankFolder, subDir, newFile);
    // The look-up ignores case, so a bank that differs from the new name in case alone also counts
    // as taken.
    if (platform::existsAnyCase(to)) {
        ui.show(UserMessage::alert(QStringLiteral("2297"), subDir + QLatin1Char('\\') + newFile));
        out.restoreTimeSignature = true;
        stop = true;
        return;
    }
    // The source path takes the spelling found on disk, since the name in the grid may differ from
    // it in case.
    const QString from = platform::existingAnyCase(joinPath(bankFolder, subDir, oldName));
    // Shared by the missing source file and by the failed rename further down, which both end with
    // the same alert and an open edit.
    const auto refuse = [&] {
        ui.show(UserMessage::alert(QStringLiteral("2298"), oldName, newFile));
        out.restoreTimeSignature = true;
        stop = true;
    };
    if (!QFileInfo::exists(from)) {
        refuse();
        return;
    }
    // Asked before the first write, so a refusal needs no clean-up.
    if (!m_services.PlaylistRenameMayStart(oldName)) {
        out.restoreTimeSignature = true;
        stop = true;
        return;
    }

    // Everything named after the bank is written beside its file first; the
    // bank's rename then decides, and a stop at any moment leaves the old
    // names everywhere or the new ones (the next open completes them).
    const int recNo = regs.RecNo();
    // BSNR, MEM and the links come from the current row and must be read before CloseSongTables.
    const QByteArray bsnr = regs.value("BSNR").trimmed();
    const QString mem = fieldText(regs.value("MEM"));
    // Linked documents are compared without a typed marker: "Ballads+3" is looked for as
    // "Ballads".
    const QString name0 = foundation::cutBefore(text, QLatin1Char('+'));
    const LinkChanges links = linkChanges(name0, name0, name0);
    const QString dbFolder = QDir::cleanPath(m_database.dbFolder().trimmed());

    // Holds the old path, the new path and, filled in by the playlist staging, what was replaced
    // there. Both dropBankRename and completeBankRename work from it.
    BankRenameJournal journal{QDir::cleanPath(from), QDir::cleanPath(to), {}};
    // Playlists are staged while the tables are still open, so a refusal here can return without
    // reopening anything. "BF" marks the rename of a bank file, with its name and its title, the
    // part before the first ".", passed separately.
    if (!m_services.StageRenameInPlaylists(QStringLiteral("BF"), oldName,
                                           foundation::cutBefore(oldName, QLatin1Char('.')), mem, subDir, newFile,
                                           foundation::cutBefore(newFile, QLatin1Char('.')), journal.replaced)) {
        out.restoreTimeSignature = true;
        stop = true;
        return;
    }
    // OpenSongDatabase carries filters over from open tables only. As the tables are closed next,
    // it would come back showing banks only, so both filter texts are saved here and set again in
    // reopen.
    const QByteArray keptRegs = regs.filterText();
    const QByteArray keptRegsi = m_database.Dbf2() ? m_database.Dbf2()->filterText() : QByteArray();
    // The files are closed before they are copied and later replaced, so the open tables cannot
    // change them in between.
    m_database.CloseSongTables();
    // Call this after the journal has been dropped or completed: OpenSongDatabase first looks for
    // an unfinished bank rename and repairs it before it opens the tables. The song table returns
    // to its old record, the bank table to its first matching row.
    const auto reopen = [&] {
        m_database.OpenSongDatabase();
        if (Table* t = m_database.Dbf1()) {
            t->setFilterText(keptRegs);
            t->setFiltered(true);
            t->setRecNo(recNo);
        }
        if (Table* t = m_database.Dbf2()) {
            t->setFilterText(keptRegsi);
            t->setFiltered(true);
            t->first();
        }
    };
    // The journal is written last, once both table copies are finished, so that it never describes
    // half-built tables.
    QString failure = stageRenamedTables(dbFolder, recNo, bsnr, subDir, newFile, links);
    if (failure.isEmpty())
        failure = writeBankRenameJournal(dbFolder, journal);
    if (!failure.isEmpty()) {
        // Staged files and journal go before the reopening, which would otherwise meet them as an
        // interrupted rename.
        dropBankRename(dbFolder, journal);
        reopen();
        ui.show(UserMessage::alert(QStringLiteral("2477"), QDir::toNativeSeparators(from), failure));
        out.restoreTimeSignature = true;
        stop = true;
        return;
    }
    // Leaves the staged files, the journal and the closed tables just as they are, the state a
    // crash at this point would leave.
    if (m_stop && m_stop(BankRenameStep::Staged))
        return;
    // The point of no return. Renaming without replacing also protects a file that appeared under
    // the new name after the check above.
    if (platform::renameNoReplace(from, to) != platform::RenameResult::Ok) {
        dropBankRename(dbFolder, journal);
        reopen();
        refuse();
        return;
    }
    if (m_stop && m_stop(BankRenameStep::BankRenamed))
        return;
    // The bank already carries its new name, so leftovers are reported but not rolled back, and
    // the rename counts as done.
    const QString unfinished = completeBankRename(dbFolder, journal);
    reopen();
    if (!unfinished.isEmpty())
        ui.show(UserMessage::alert(QStringLiteral("2475"), QDir::toNativeSeparators(to), unfinished));
    ui.showTimedNote(UserMessage::note(QStringLiteral("2385"), oldName, text, marker + m_edit.NameSuffix), 3000);
    // Companion files are named after the bare title, so they get the typed text without marker
    // and suffix. They come last: a failure here gives a message and leaves the bank rename
    // standing.
    renameCompanions(subDir, BankBaseName(oldName), text, ui);
    // A book file belongs to its one song: it goes with the old name.
    if (!links.book.isEmpty())
        QFile::remove(links.book);
    out.resetBankFilter = true;
}

// Works on copies alone; the live tables stay as they are until completeBankRename. The tables
// must be closed, and the caller must clean up the copies when a reason is returned.
QString RecordEditor::stageRenamedTables(const QString& dbFolder, int recNo, const QByteArray& bsnr,
                                         const QString& subDir, const QString& newFile, const LinkChanges& links)
{
    const QString regsPath = m_database.regsPath();
    // Empty when there is no regsi.dbf, in which case an empty table is created below in place of
    // a copy.
    const QString regsiPath = platform::resolveCaseInsensitive(joinPath(dbFolder, {}, QLatin1String(kRegsiFileName)));
    const QString builtRegs = dbFolder + QLatin1Char('/') + QLatin1String(kRegsFileName)
                              + QLatin1String(kSongTableBuildSuffix);
    const QString builtRegsi = dbFolder + QLatin1Char('/') + QLatin1String(kRegsiFileName)
                               + QLatin1String(kSongTableBuildSuffix);
    const auto copyFailed = [](const QString& path) {
        return QDir::toNativeSeparators(path) + QStringLiteral(": cannot be written");
    };
    // QFile::copy refuses an existing target, so copies left by an earlier attempt have to go
    // first.
    QFile::remove(builtRegs);
    QFile::remove(builtRegsi);
    if (!QFile::copy(regsPath, builtRegs))
        return copyFailed(builtRegs);
    if (regsiPath.isEmpty() ? !Table::createTable(builtRegsi, regsiFields(), nullptr)
                            : !QFile::copy(regsiPath, builtRegsi))
        return copyFailed(builtRegsi);

    // The new name in the form the row keeps, its keys, and the links that
    // follow it.
    const auto setValues = [&](Table& table, int rec) {
        // The name is encoded in the form the row already uses, which is why the row's stored form
        // is asked for first. An empty link counts as success and leaves its field.
        return bank::setNameOfRow(table, textField(newFile, bank::storedRegistrationName(table, rec)), rec)
               && bank::setNameKeys(table, subDir, newFile, rec)
               && (links.pdf.isEmpty() || bank::setLinkOfRow(table, bank::LinkField::Score, links.pdf, rec))
               && (links.txt.isEmpty() || bank::setLinkOfRow(table, bank::LinkField::Text, links.txt, rec));
    };
    {
        // The block ends this Table's life, so the copy is no longer held open when the caller
        // puts it in place.
        Table regs(builtRegs);
        if (!regs.open(platform::dbf::OpenMode::Exclusive) || !regs.beginBulkChange())
            return regs.errorString();
        regs.setFiltered(false);
        if (!setValues(regs, recNo) || !regs.finishBulkAppend())
            return regs.errorString();
    }
    {
        Table regsi(builtRegsi);
        if (!regsi.open(platform::dbf::OpenMode::Exclusive) || !regsi.beginBulkChange())
            return regsi.errorString();
        regsi.setFiltered(false);
        const int iSNR = regsi.fieldIndex("SNR");
        // An empty BSNR skips the loop, as it would otherwise match a row with a blank SNR. The
        // copy is still finished, unchanged.
        for (int row = 0; row < regsi.recordCount() && !bsnr.isEmpty(); ++row) {
            const int rec = regsi.recNoAt(row);
            // Both numbers are compared without surrounding blanks; the caller has trimmed bsnr
            // already.
            if (regsi.recordView(rec, iSNR).trimmed().compare(bsnr, Qt::CaseInsensitive) != 0)
                continue;
            if (!setValues(regsi, rec))
                return regsi.errorString();
            // The first row with the number is the bank's row, the same choice snrIndex() makes in
            // SongDatabase.
            break;
        }
        if (!regsi.finishBulkAppend())
            return regsi.errorString();
    }
    return {};
}

void RecordEditor::renameCompanions(const QString& subDir, const QString& oldBase, const QString& newBase,
                                    RecordEditUi& ui)
{
    // The rename helpers answer with an empty message when there is nothing to tell.
    const auto say = [&ui](const UserMessage& m) {
        if (!m.isEmpty())
            ui.show(m);
    };
    // Binding the loop to a member of the returned object keeps the whole object alive until the
    // loop ends.
    for (const UserMessage& m :
         renameBankScripts(m_programDir, oldBase + QStringLiteral(".YMS"), newBase + QStringLiteral(".YMS")).messages)
        say(m);
    const QString nps = m_programDir + QStringLiteral("NPS/Bank/");
    say(RenameCompanionFile(nps + oldBase + QStringLiteral(".NPS"), nps + newBase + QStringLiteral(".NPS")));
    say(RenameCompanionFile(nps + oldBase + QStringLiteral(".nps1"), nps + newBase + QStringLiteral(".nps1")));

    // A missing or refused info text or tag file is not worth a message.
    const QString infoFolder = joinPath(m_settings.setup.infoFolder, subDir, QString());
    const QString info = platform::resolveCaseInsensitive(infoFolder + oldBase + QStringLiteral(".rtf"));
    // The new path is built from the folder of the file that was found, which keeps the folder's
    // spelling on disk. An existing file of the new name is not overwritten.
    if (!info.isEmpty())
        platform::renameNoReplace(info, QFileInfo(info).path() + QLatin1Char('/') + newBase + QStringLiteral(".rtf"));
    const OldTagFiles tags(m_database.bankFolder(), oldTagFolder(m_settings));
    // The old tag file's name is worked out from the bank's old path without suffix, so oldBase
    // has to be used here although the bank is already renamed.
    const QString tag =
        platform::resolveCaseInsensitive(tags.GetOldTagFileName(joinPath(m_database.bankFolder(), subDir, oldBase)));
    if (!tag.isEmpty())
        platform::renameNoReplace(tag, QFileInfo(tag).path() + QLatin1Char('/') + newBase + QStringLiteral(".txt"));
}

// Only works out what should change and writes nothing, so postBankRow can call it before staging.
// It reads the current row, and the song table must be open.
RecordEditor::LinkChanges RecordEditor::linkChanges(const QString& pdfName, const QString& txtName,
                                                    const QString& docName) const
{
    // The documents' whole names: the table keeps long ones cut.
    const Table& regs = *m_database.Dbf1();
    const bank::LinkFolders folders = m_database.linkFolders();
    const QString pdf = bank::linkOfRow(bank::LinkField::Score, folders, m_database.bankFolder(), regs);
    const QString txt = bank::linkOfRow(bank::LinkField::Text, folders, m_database.bankFolder(), regs);
    const QString notSet = QLatin1String(kLinkNotSet);
    LinkChanges changes;
    // "Waltz.pdf" gives "PDF" and "Waltz.bok" gives "BOK". A link reading "Not set" gives "SET",
    // matches neither branch and stays.
    const QString kind = pdf.right(3).toUpper();
    // A score link survives when it already matches the new name, case aside. Renaming to "Polka"
    // resets "Waltz.pdf" but keeps "polka.pdf".
    if (kind == QLatin1String("PDF") && pdf.compare(pdfName + QStringLiteral(".pdf"), Qt::CaseInsensitive) != 0) {
        changes.pdf = notSet;
    } else if (kind == QLatin1String("BOK")
               && pdf.compare(pdfName + QStringLiteral(".BOK"), Qt::CaseInsensitive) != 0) {
        // The book's path stays empty when no PDF folder is set or the file is not found, and
        // callers delete nothing then. The link is reset either way.
        changes.book = platform::isFolderSet(m_settings.setup.pdfFolder)
                           ? platform::resolveCaseInsensitive(joinPath(m_settings.setup.pdfFolder, QString(), pdf))
                           : QString();
        changes.pdf = notSet;
    }

    const QString ext = m_settings.DocumentExtension;
    // A text link that already names the new document needs no change, so changes.txt stays empty.
    if (txt.compare(txtName + QLatin1Char('.') + ext, Qt::CaseInsensitive) != 0) {
        const QString doc = docName + QLatin1Char('.') + ext;
        // A document of the new name is taken up by a row whose link was "Not set". A row linked
        // to some other document goes to "Not set" instead.
        if (platform::existsAnyCase(joinPath(m_settings.setup.docFolder, QString(), doc)) && txt == notSet)
            changes.txt = doc;
        else
            changes.txt = notSet;
    }
    return changes;
}

void RecordEditor::followLinks(const QString& pdfName, const QString& txtName, const QString& docName, bool bankRow)
{
    Table& regs = *m_database.Dbf1();
    // Computed before any write, because the rules depend on the links the row holds now.
    const LinkChanges changes = linkChanges(pdfName, txtName, docName);
    // A book file belongs to its one song: it goes with the old name.
    if (!changes.book.isEmpty())
        QFile::remove(changes.book);
    if (changes.pdf.isEmpty() && changes.txt.isEmpty())
        return;
    // Fetched before the row is edited and posted, as the bank table's row is found by this
    // number.
    const QByteArray bsnr = regs.value("BSNR");
    setRowLinks(regs, changes.pdf, changes.txt);
    if (bankRow)
        UpdateRegsiLinks(bsnr, {}, changes.pdf, changes.txt);
}

// Renames inside the bank file first, then the table row, the playlists and the links. A refusal
// up to the bank write returns with the row unchanged.
void RecordEditor::postRegistrationRow(const QString& text, const QString& marker, RecordEditUi& ui)
{
    Table& regs = *m_database.Dbf1();
    const QString oldName = m_grid.CurrentBankName;
    const QString newName = text + marker;
    const QString plain = upperWithoutBlanks(text);
    // An unchanged name, or one with either reserved word, is left alone without a message here;
    // Post then closes the edit.
    if (newName.trimmed() == oldName || plain.contains(QLatin1String("NEWREGIST"))
        || plain.contains(QLatin1String("CALLPAGES")))
        return;
    // The fields are checked with the UTF-8 bytes including the marker, where "ä" takes two, while
    // the length limit counts the characters of the text alone.
    const bool fits = bank::fieldsKeepNameWhole(&regs, newName.toUtf8());
    if (text.isEmpty() || text.size() > kMaxRegistrationNameLength || !fits) {
        ui.show(UserMessage::alert(QStringLiteral("2300")));
        return;
    }
    // Empty when the current row's bank cannot be found, so there is no file to write the name
    // into.
    const QString bankPath = m_database.GetBankFilePath(false);
    if (bankPath.isEmpty()) {
        ui.show(UserMessage::alert(QStringLiteral("2289"), oldName));
        return;
    }
    const QString mem = fieldText(regs.value("MEM"));
    // The playlists name the real folder, also where the table had to cut it.
    const QString subDir = brenkolt::bank::subDirOfRow(m_database.bankFolder(), regs);
    const QString bankFile = QFileInfo(bankPath).fileName();
    // Asked before the bank is written, so that a bank with the new name and playlists with the
    // old one do not arise from a refusal.
    if (!m_services.PlaylistRenameMayStart(bankFile))
        return;
    // The bank first: a row naming a registration the bank does not hold
    // would send the wrong memory's name to the playlists.
    const bank::BankEdit edit = m_services.SetRegistrationName(bankPath, mem, newName.toUtf8());
    // Any result but Written ends the rename before the table row changes. A bank that could not
    // be read gets its own alert; for other results bankEditMessage may give an empty message, and
    // then nothing is shown.
    if (edit != bank::BankEdit::Written) {
        const UserMessage failure = edit == bank::BankEdit::NotRead
                                        ? UserMessage::alert(QStringLiteral("2289"), bankPath)
                                        : bank::bankEditMessage(edit, bankPath);
        if (!failure.isEmpty())
            ui.show(failure);
        return;
    }
    // Name and REG go in with one post, so the row cannot be stored with just one of them; if a
    // step fails, cancel restores the old values.
    if (regs.edit()
        && !(bank::setNameOfRow(regs, textField(newName, bank::storedRegistrationName(regs)))
             && regs.setValue("REG", kRegMemory) && regs.post()))
        regs.cancel();

    // Playlists carry the title without its file ending: "Waltz.S910.RGT" is looked up as
    // "Waltz.S910".
    QString oldTitle = oldName;
    const qsizetype rgt = oldTitle.indexOf(QLatin1String(".RGT"), 0, Qt::CaseInsensitive);
    if (rgt >= 0)
        oldTitle = oldTitle.left(rgt);
    // The bank keeps a five-character suffix (".S910") of the old name.
    QString suffix;
    // The size test protects at(). For "Waltz.S910" the fifth character from the end is the dot,
    // so renaming to "Polka" gives the playlists "Polka.S910".
    if (oldName.size() >= 5 && oldName.at(oldName.size() - 5) == QLatin1Char('.'))
        suffix = oldName.right(5);
    // The bank file is passed as both old and new file, because "BT" changes a title inside it.
    // The new title goes without the time-signature marker.
    m_services.RenameInPlaylists(QStringLiteral("BT"), bankFile, oldTitle, mem, subDir, bankFile, text + suffix);

    // The link comparisons ignore case, so the upper-case form without blanks will do there; the
    // document is looked up on disk by the typed text.
    followLinks(plain, plain, text, false);
}

// Leaves the bank table filtered to all bank rows with its cursor on the row found; callers that
// need the former view must set it again.
bool RecordEditor::UpdateRegsiLinks(const QByteArray& BSNR, const QString& NewBankName, const QString& NewPdf,
                                    const QString& NewTxt)
{
    Table* regsi = m_database.Dbf2();
    if (!regsi || !regsi->isOpen() || BSNR.trimmed().isEmpty())
        return false;
    // The filter in force could hide the wanted row, so it is replaced by one that shows all bank
    // rows before the search.
    regsi->setFiltered(false);
    regsi->setFilterText(kAllBankRows);
    regsi->setFiltered(true);
    if (!regsi->Locate("SNR", BSNR.trimmed(), LocateOption::CaseInsensitive))
        return false;
    // With nothing to write the call still succeeds and has placed the cursor on the bank's row.
    if (NewBankName.isEmpty() && NewPdf.isEmpty() && NewTxt.isEmpty())
        return true;
    if (!regsi->edit())
        return false;
    // A refused field stops the chain before post, and cancel then takes back the fields already
    // set.
    if ((NewBankName.isEmpty()
         || bank::setNameOfRow(*regsi, textField(NewBankName, bank::storedRegistrationName(*regsi))))
        && (NewPdf.isEmpty() || bank::setLinkOfRow(*regsi, bank::LinkField::Score, NewPdf))
        && (NewTxt.isEmpty() || bank::setLinkOfRow(*regsi, bank::LinkField::Text, NewTxt)) && regsi->post())
        return true;
    regsi->cancel();
    return false;
}

bool RecordEditor::setLink(bank::LinkField field, const QString& value)
{
    Table* regs = m_database.Dbf1();
    if (!regs || !regs->isOpen())
        return false;
    // Row kind and BSNR are read before the write, so the second update works from the row as it
    // was.
    const bool bankRow = bank::isBankRow(*regs);
    const QByteArray bsnr = regs->value("BSNR");
    const bool pdf = field == bank::LinkField::Score;
    // The link not meant is passed empty and so keeps its value. An empty value therefore changes
    // neither; use kLinkNotSet to clear a link.
    if (!setRowLinks(*regs, pdf ? value : QString(), pdf ? QString() : value))
        return false;
    // The return value speaks for the song table's row; the result of the bank table's update is
    // not part of it.
    if (bankRow)
        UpdateRegsiLinks(bsnr, {}, pdf ? value : QString(), pdf ? QString() : value);
    return true;
}

} // namespace brenkolt::songdb
