// The grid's clicks: what a cell click loads, and the renames of the middle click.

#include "songdb/song_grid_actions.h"

#include "foundation/settings.h"
#include "bank/bank_analyzer.h"
#include "platform/dbf/table.h"
#include "platform/paths/file_names.h"
#include "songdb/bank_base_name.h"
#include "songdb/info_panel.h"
#include "songdb/song_database.h"
#include "songdb/song_grid_services.h"
#include "songdb/song_tables.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace brenkolt::songdb {

using foundation::UserMessage;
using platform::dbf::LocateOption;
using platform::dbf::Table;

namespace {

// The name up to its first dot, so "Song.S001.RGT" gives "Song". A name without a dot comes back
// whole, and one that starts with a dot gives an empty result.
QByteArray beforeFirstDot(const QByteArray& name)
{
    const qsizetype dot = name.indexOf('.');
    return dot < 0 ? name : name.left(dot);
}

// Swaps the last ".RGT", in any letter case, for the extension and keeps the text before it:
// "Song.S001.RGT" with ".YMS" gives "Song.S001.YMS". A name without ".RGT" comes back unchanged.
QString withExtension(const QString& bankFile, const QString& extension)
{
    QString name = bankFile;
    const qsizetype at = name.lastIndexOf(QStringLiteral(".RGT"), -1, Qt::CaseInsensitive);
    if (at >= 0)
        name.replace(at, 4, extension);
    return name;
}

// The letter folders below YMS/Bank that the script sorting fills and the
// script loader searches, in the loader's order: a name starting with a digit
// in "0-9", then in the digit's own folder; any other name in its upper-case
// first letter.
QStringList sortedScriptFolders(const QString& name)
{
    if (name.isEmpty())
        return {};
    const QChar first = name.at(0).toUpper();
    // "7 Days.YMS" gives "0-9" and then "7", while "abba.YMS" gives just "A". Callers rely on this
    // order: the lookup stops at the first folder that holds the script, and a renamed script goes
    // into the first folder listed.
    if (first.isDigit())
        return {QStringLiteral("0-9"), QString(first)};
    return {QString(first)};
}

// Where the copy of a bank script (file name `name`) lies, sorted into a
// letter folder below scriptFolder; empty when there is none.
QString sortedScript(const QString& scriptFolder, const QString& name)
{
    for (const QString& letter : sortedScriptFolders(name)) {
        const QString path = platform::resolveCaseInsensitive(scriptFolder + letter + QLatin1Char('/') + name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

// Where each script of a bank lies (empty where there is none) and the
// folder it goes to under the new name: the script where it lies unsorted,
// the copy the loader reads first in its letter folder, and the original a
// screen conversion kept.
struct ScriptPlace {
    QString from;
    QString toFolder;
};
// The old name decides where the scripts are looked for and the new name which letter folder they
// go to, so renaming "Abba.YMS" to "Beat.YMS" also moves a sorted copy from A to B. The unsorted
// script must stay the first entry, because renameBankScripts reads its target from there.
QList<ScriptPlace> bankScriptPlaces(const QString& programDir, const QString& oldName, const QString& newName)
{
    const QString scripts = programDir + QStringLiteral("YMS/Bank/");
    const QString backups = programDir + QStringLiteral("YMS/BankBackup/");
    const QString letter = sortedScriptFolders(newName).value(0);
    // cleanPath drops the trailing slash, as the other two target folders have none either and the
    // caller adds its own before the file name.
    return {
        {platform::resolveCaseInsensitive(scripts + oldName), QDir::cleanPath(scripts)},
        {sortedScript(scripts, oldName), scripts + letter},
        {sortedScript(backups, oldName), backups + letter},
    };
}

} // namespace

// Passes the name as both old and new, since only the places where scripts lie now matter here.
// The result holds up to three paths, unsorted script first.
QStringList bankScriptFiles(const QString& programDir, const QString& name)
{
    QStringList files;
    for (const ScriptPlace& place : bankScriptPlaces(programDir, name, name))
        if (!place.from.isEmpty())
            files.append(place.from);
    return files;
}

// Renames up to three copies of a script one by one. A copy that fails is reported in messages and
// listed in left, and the others are still tried. When stopBefore says stop, the copies already
// renamed keep their new names and the result is marked stopped. An empty new name changes
// nothing.
BankScriptsRenamed renameBankScripts(const QString& programDir, const QString& oldName, const QString& newName,
                                     const std::function<bool()>& stopBefore)
{
    BankScriptsRenamed done;
    if (newName.isEmpty())
        return done;
    // All sources are resolved before the first rename, so a copy that has just received its new
    // name cannot be picked up as a source for a later place.
    const QList<ScriptPlace> places = bankScriptPlaces(programDir, oldName, newName);
    // A script of the new name is said even where there is none to rename,
    // as for every companion file.
    const QString unsortedTarget = places.constFirst().toFolder + QLatin1Char('/') + newName;
    if (places.constFirst().from.isEmpty() && platform::existsAnyCase(unsortedTarget))
        done.messages.append(UserMessage::alert(QStringLiteral("2311"), unsortedTarget));
    for (const ScriptPlace& place : places) {
        if (place.from.isEmpty())
            continue;
        // Asked only before a copy that exists, so places without a script do not call it.
        if (stopBefore && stopBefore()) {
            done.stopped = true;
            return done;
        }
        const QString folder = platform::existingAnyCase(place.toFolder);
        const QString target = folder + QLatin1Char('/') + newName;
        // The letter folder of the new name may not exist yet, and the rename needs it. mkpath
        // also succeeds for a folder that is already there; when it fails, the rename is not tried
        // and the script stays where it was.
        const UserMessage failed = QDir().mkpath(folder)
                                       ? RenameCompanionFile(place.from, target)
                                       : UserMessage::alert(QStringLiteral("2312"), target, place.from);
        if (!failed.isEmpty()) {
            done.messages.append(failed);
            done.left.append(place.from);
        }
    }
    return done;
}

// The field name is compared exactly, in capitals. Edit is offered for BANK, PDF, TXT and FNR,
// Insert for SUBDIR only, and other columns get neither.
QList<int> navigatorButtonsForColumn(const QByteArray& field)
{
    if (field == "BANK" || field == "PDF" || field == "TXT" || field == "FNR")
        return {nbFirst, nbPrior, nbNext, nbLast, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh};
    if (field == "SUBDIR")
        return {nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbPost, nbCancel, nbRefresh};
    return {nbFirst, nbPrior, nbNext, nbLast, nbDelete, nbPost, nbCancel, nbRefresh};
}

// Turns the combo text into the code that toggleTimeSignatureMarker takes: "Auto" is 0 and "Off"
// is 1, otherwise the number before the slash counts, so "3/4" gives 3 and "12/8" gives 12. Text
// that is no number gives 0, the same as "Auto".
int timeSignatureMarker(const QString& comboText)
{
    const QString text = comboText.trimmed();
    if (text.compare(QLatin1String("Auto"), Qt::CaseInsensitive) == 0)
        return 0;
    if (text.compare(QLatin1String("Off"), Qt::CaseInsensitive) == 0)
        return 1;
    return text.section(QLatin1Char('/'), 0, 0).toInt();
}

// Returns the position of the plus sign, or -1 when there is no marker. "Song+3.S001.RGT" has the
// base "Song+3" and gives 4; "Song+12" gives 4 as well. "Song+0" and "Song+10" give -1.
qsizetype timeSignatureMarkerAt(const QByteArray& name)
{
    // The marker ends the name's part before its first dot (the whole name of a
    // registration): "+1" ... "+9" or "+12", nothing else.
    const qsizetype dot = name.indexOf('.');
    const QByteArray base = dot < 0 ? name : name.left(dot);
    // The two-digit marker needs its own test: in "+12" the character before the last is "1" and
    // not the plus sign, so the one-digit test below would miss it.
    if (base.endsWith("+12"))
        return base.size() - 3;
    const qsizetype n = base.size();
    if (n >= 2 && base.at(n - 2) == '+' && base.at(n - 1) >= '1' && base.at(n - 1) <= '9')
        return n - 2;
    return -1;
}

// An existing marker is removed whatever m is: "Song+3.RGT" with 4 becomes "Song.RGT", and it
// takes a second call to get "Song+4.RGT". Without a marker, m is added, and 0 leaves the name as
// it is.
QByteArray toggleTimeSignatureMarker(const QByteArray& name, int m)
{
    const qsizetype marker = timeSignatureMarkerAt(name);
    if (marker >= 0) {
        const qsizetype dot = name.indexOf('.');
        return name.left(marker) + (dot < 0 ? QByteArray() : name.mid(dot));
    }
    if (m == 0)
        return name;
    const QByteArray added = '+' + QByteArray::number(m);
    const qsizetype dot = name.indexOf('.');
    // A registration name takes the marker at its end, "Ballad" becoming "Ballad+3". A bank file
    // name takes it before the first dot, "Song.S001.RGT" becoming "Song+3.S001.RGT", which is
    // where timeSignatureMarkerAt looks for it.
    if (!name.toUpper().contains(".RGT") || dot < 0)
        return name + added;
    QByteArray result = name;
    result.insert(dot, added);
    return result;
}

// The new name is checked first, so a taken name is reported even when there is no old file. A
// missing old file counts as success, because a bank need not have each companion; an empty
// message means there is nothing to tell.
UserMessage RenameCompanionFile(const QString& Old, const QString& New)
{
    if (platform::existsAnyCase(New))
        return UserMessage::alert(QStringLiteral("2311"), New);
    const QString from = platform::resolveCaseInsensitive(Old);
    if (!from.isEmpty() && platform::renameNoReplace(from, New) != platform::RenameResult::Ok)
        return UserMessage::alert(QStringLiteral("2312"), New, Old);
    return {};
}

// programDir is joined directly with folder names such as "YMS/Bank/", so it must end in a slash.
// The database is a QObject and cannot be copied, so it must outlive this object.
SongGridActions::SongGridActions(SongDatabase& database, const foundation::Settings& settings,
                                 bank::BankAnalyzer& analyzer, SongGridServices& services, InfoPanel& infoPanel,
                                 QString programDir)
    : m_database(database),
      m_settings(settings),
      m_analyzer(analyzer),
      m_services(services),
      m_infoPanel(infoPanel),
      m_programDir(std::move(programDir))
{
}

// Works from the current row of regs.dbf, so the cursor must already stand on the clicked row. The
// early returns leave done false, but by then some of the shared state may already describe this
// click.
CellClickOutcome SongGridActions::songCellClicked(int column, const CellClickContext& context)
{
    CellClickOutcome out;
    Table* regs = m_database.Dbf1();
    if (!regs)
        return out;
    const QByteArray field = columnField(column);
    const QString snr = fieldText(regs->value("SNR"));
    // The origin of a moved file is kept only while the clicks stay in the same column of the same
    // song. A click on that song's PDF cell keeps the PDF origin and drops the text origin.
    if (field != "PDF" || snr != m_state.MovedFileSongNo)
        m_state.MovedPdfOrigin.clear();
    if (field != "TXT" || snr != m_state.MovedFileSongNo)
        m_state.MovedTextOrigin.clear();
    m_services.ChangeEntriesFileSelect();
    m_state.SongSource = 2;
    m_state.SongFromMainGrid = true;
    if (!m_database.regsExists() || !regs->isOpen())
        return out;

    if (!context.CompactLayout && !context.voiceDataClosed)
        m_services.ShowVoiceData(0, 1);

    // A bank row leads to its file also when the table had to cut its names;
    // its info file and its analysis go by the real names.
    const bool bankRow = brenkolt::bank::isBankRow(*regs);
    // Only a bank row is resolved to a file here. For a memory row the struct stays empty, and its
    // bank is looked up further down through GetBankFilePath.
    const brenkolt::bank::RowBank real =
        bankRow ? brenkolt::bank::bankOfRow(m_database.bankFolder(), *regs) : brenkolt::bank::RowBank{};
    const QString bank = bankRow ? real.bank : brenkolt::bank::registrationNameOfRow(*regs);
    m_state.CurrentBankName = bank;
    m_infoPanel.CloseInfoPanel();

    // When the bank has no path, the file name is empty too, so both the info file lookup and the
    // analysis below are skipped for a bank row.
    const QFileInfo rowFile(bankRow ? real.path : QString());
    const QString realBank = bankRow ? rowFile.fileName() : bank;
    const QString realSubDir =
        bankRow ? rowFile.dir().dirName() : brenkolt::bank::realSubDirOfRow(m_database.bankFolder(), *regs);
    const bool bankFile = realBank.contains(QLatin1String(".RGT"), Qt::CaseInsensitive);
    if (bankFile) {
        QString info = joinPath(m_settings.setup.infoFolder, realSubDir, BankBaseName(realBank) + QStringLiteral(".rtf"));
        // A star at the end marks an info file that does not exist, as in "Song.rtf*". The name is
        // still kept in the panel's state, and the test below reads the star to decide whether to
        // open the panel.
        if (!platform::existsAnyCase(info))
            info += QLatin1Char('*');
        m_infoPanel.state().InfoFileName = info;
        if (m_settings.setup.showInfo && !info.endsWith(QLatin1Char('*')) && !context.tagPanelVisible)
            m_infoPanel.ShowInfoPanel(m_settings.InfoWindowSetting);
    }

    const QString mem = fieldText(regs->value("MEM"));
    m_state.CurrentMemoryText = bankRow ? QString() : mem;

    // A memory row's bank is always found through BSNR and regsi.dbf, never by
    // walking back through the grid, which a name filter may have thinned out.
    const QString ownBank = bankRow ? rowFile.filePath() : m_database.GetBankFilePath(false);
    // Memory 0 stands for a click on the bank row itself; a memory row passes its own number.
    if (bankRow && realBank.contains(QLatin1String("RGT"))) {
        out.analysis = AnalyzeBankFile(ownBank, 0, context);
    } else if (!bankRow) {
        // The analysis is skipped when MEM is not a whole number or the bank was not found; the
        // rest of the click still goes through.
        bool whole = false;
        const int memory = mem.trimmed().toInt(&whole);
        if (whole && !ownBank.isEmpty())
            out.analysis = AnalyzeBankFile(ownBank, memory, context);
    }

    out.navigatorButtons = navigatorButtonsForColumn(field);
    // New banks go into the real folder, also where the table had to cut it.
    if (field == "SUBDIR")
        m_state.SelectedRecordSubDir = brenkolt::bank::subDirOfRow(m_database.bankFolder(), *regs);

    // Set even when the bank was not found, so that the path of an earlier click does not stay
    // behind as the tag target.
    m_state.TagBankName = ownBank;
    if (m_services.SetTagChoiceSelected() && !ownBank.isEmpty())
        m_services.ReadBankTags(m_state.TagBankName);

    out.done = true;
    out.bankText = bank;
    return out;
}

// The analyzer settings are built anew for each call, so a changed setting takes effect at the
// next click. Layout and voice view come from the click's context and must be set after the
// general settings, which they override.
GridAnalysis SongGridActions::AnalyzeBankFile(const QString& BankFile, int Memory, const CellClickContext& context)
{
    bank::AnalyzerSettings settings = bank::analyzerSettingsOf(m_settings, m_programDir);
    settings.CompactLayout = context.CompactLayout;
    settings.VoiceView = context.showsVoices;
    return {BankFile, Memory, m_analyzer.AnalyzeBankFile(BankFile, Memory, settings)};
}

// A reference into the analyzer's own state, not a snapshot: a caller that needs the values beyond
// the next analysis must copy them.
const bank::BankAnalysis& SongGridActions::analysis() const
{
    return m_analyzer.state();
}

// Takes out the first double quote and moves the caret one place back, not below 0: the text Ab"c
// with the caret at 3 becomes Abc with the caret at 2. The last value tells the caller whether the
// text was changed.
NameEditText NameEditTyped(const QString& text, int caret)
{
    const qsizetype quote = text.indexOf(QLatin1Char('"'));
    if (quote < 0)
        return {text, caret, false};
    QString kept = text;
    kept.remove(quote, 1);
    return {kept, std::max(0, caret - 1), true};
}

// Joins state from two different clicks: the name from the last right click and the memory from
// the last cell click. "Song" with memory "3" gives "Song_Mt3"; after a click on a bank row the
// memory is empty and the name stands alone.
QString SongGridActions::NameEditPaste() const
{
    if (m_state.CurrentMemoryText.isEmpty())
        return m_state.ClickedBankName;
    return m_state.ClickedBankName + QStringLiteral("_Mt") + m_state.CurrentMemoryText;
}

TimedMessage SongGridActions::RightClickBankName()
{
    Table* regs = m_database.Dbf1();
    if (!regs)
        return {};
    const QString bank = brenkolt::bank::nameOfRow(m_database.bankFolder(), *regs);
    if (bank != QLatin1String("CallPages") && bank != QLatin1String("NewRegist")) {
        // Cutting the UTF-8 bytes at a dot cannot split a letter, since the bytes of a multi-byte
        // character are all above the ASCII range.
        m_state.ClickedBankName = fieldText(beforeFirstDot(bank.toUtf8()));
        return {UserMessage::note(QStringLiteral("2388"), m_state.ClickedBankName), 1000};
    }
    m_state.ClickedBankName.clear();
    return {UserMessage::note(QStringLiteral("2389")), 2000};
}

// The checks run before anything is written, and each refusal returns its own message. An empty
// list means either that the rename went through or that there was nothing to do.
QList<UserMessage> SongGridActions::TimeSignatureClick(int markerCode, const QString& ActiveFunctionName,
                                                       bool RebuildDatabaseOnExit)
{
    Table* regs = m_database.Dbf1();
    if (!regs || !regs->isOpen())
        return {};
    if (!ActiveFunctionName.isEmpty() && !RebuildDatabaseOnExit)
        return {UserMessage::alert(QStringLiteral("2244"), ActiveFunctionName)};
    const QByteArray name = brenkolt::bank::storedRegistrationName(*regs);
    if (name == "NewRegist" || name == "CallPages")
        return {UserMessage::alert(QStringLiteral("2261"))};
    // Code 0 can only remove a marker, so without one there is nothing to do. Any other code
    // either removes the marker found or adds its own.
    if (timeSignatureMarkerAt(name) < 0 && markerCode == 0)
        return {UserMessage::alert(QStringLiteral("2262"))};
    if (rowKindOf(regs->value("REG")) == RowKind::Bank) {
        // The marker goes into the file's whole name, never the table's cut.
        const brenkolt::bank::RowBank real = brenkolt::bank::bankOfRow(m_database.bankFolder(), *regs);
        if (!real.known())
            return {brenkolt::bank::unknownBankMessage(real)};
        const QByteArray whole = textField(real.bank, name);
        const QByteArray newName = toggleTimeSignatureMarker(whole, markerCode);
        // The check above looked at the stored name, while the toggle works on the file's whole
        // name. Where the two differ, code 0 may leave the whole name unchanged, and then no
        // rename is started.
        if (newName == whole)
            return {};
        return renameBankFile(real.subDir, whole, newName);
    }
    const QByteArray newName = toggleTimeSignatureMarker(name, markerCode);
    if (newName == name)
        return {};
    return renameRegistration(name, newName);
}

bool SongGridActions::fitsTables(const QByteArray& newName) const
{
    // The engine cuts a value to its field: a name that does not fit would be
    // stored shorter than the file or registration now is named.
    return brenkolt::bank::fieldsKeepNameWhole(m_database.Dbf1(), newName)
           && brenkolt::bank::fieldsKeepNameWhole(m_database.Dbf2(), newName);
}

// Dbf1 must not be null here. A regsi.dbf that is missing or closed does not block a rename; only
// an open one that is read-only does.
bool SongGridActions::tablesWritable() const
{
    const Table* regsi = m_database.Dbf2();
    return !m_database.Dbf1()->isReadOnly() && !(regsi && regsi->isOpen() && regsi->isReadOnly());
}

// Each step runs only if the one before it succeeded, and any failure cancels the edit, so the row
// is not left half changed in edit mode. bankSubDir is null for a registration; for a bank, the
// name keys are written in the same edit as the name.
bool SongGridActions::writeRowName(Table& table, const QByteArray& name, const QString* bankSubDir)
{
    if (table.edit() && brenkolt::bank::setNameOfRow(table, name)
        && (!bankSubDir || brenkolt::bank::setNameKeys(table, *bankSubDir, fieldText(name))) && table.post())
        return true;
    table.cancel();
    return false;
}

// Changes the bank file first, then the regs.dbf row, and only when both hold the new name the
// companion files and playlists. A failure in the companion files is reported but does not undo
// the rename.
QList<UserMessage> SongGridActions::renameRegistration(const QByteArray& oldName, const QByteArray& newName)
{
    Table& regs = *m_database.Dbf1();
    const QString bankPath = m_database.GetBankFilePath(false);
    if (bankPath.isEmpty())
        return {UserMessage::alert(QStringLiteral("2289"), fieldText(oldName))};
    const QString newText = fieldText(newName);
    // Checked before the bank file is touched, so a name that does not fit or a read-only table is
    // refused with nothing to undo.
    if (!fitsTables(newName) || !tablesWritable())
        return {UserMessage::alert(QStringLiteral("2311"), newText)};
    const QString mem = fieldText(regs.value("MEM"));
    // The playlists name the real folder, also where the table had to cut it.
    const QString subDir = brenkolt::bank::subDirOfRow(m_database.bankFolder(), regs);
    const QString bankFile = QFileInfo(bankPath).fileName();
    // Must come before the bank is written: a refusal here ends the rename without a message and
    // with everything unchanged.
    if (!m_services.PlaylistRenameMayStart(bankFile))
        return {};
    const bank::BankEdit edit = m_services.SetRegistrationName(bankPath, mem, newName);
    // Any result other than Written ends the rename before the table is changed. The message for
    // it may be empty, and then the list is empty too.
    if (edit != bank::BankEdit::Written) {
        if (edit == bank::BankEdit::NotRead)
            return {UserMessage::alert(QStringLiteral("2289"), bankPath)};
        const UserMessage failure = bank::bankEditMessage(edit, bankPath);
        return failure.isEmpty() ? QList<UserMessage>{} : QList<UserMessage>{failure};
    }
    if (!writeRowName(regs, newName)) {
        // The bank goes back to the name the table keeps.
        QList<UserMessage> messages{UserMessage::alert(QStringLiteral("2311"), newText)};
        // The row still holds the old name after the cancelled edit, so the bank must get it back.
        // If that fails as well, the user sees both messages.
        const bank::BankEdit undo = m_services.SetRegistrationName(bankPath, mem, oldName);
        const UserMessage failure = bank::bankEditMessage(undo, bankPath);
        if (undo != bank::BankEdit::Written && !failure.isEmpty())
            messages.append(failure);
        return messages;
    }

    const QString oldText = fieldText(oldName);
    QList<UserMessage> messages =
        renameBankScripts(m_programDir, oldText + QStringLiteral(".YMS"), newText + QStringLiteral(".YMS")).messages;
    const QString pads = m_programDir + QStringLiteral("NPS/Bank/");
    const UserMessage pad =
        RenameCompanionFile(pads + oldText + QStringLiteral(".NPS"), pads + newText + QStringLiteral(".NPS"));
    if (!pad.isEmpty())
        messages.append(pad);
    // The bank file is passed as both old and new name, because only the registration within it
    // was renamed.
    m_services.RenameInPlaylists(QStringLiteral("BT"), bankFile, oldText, mem, subDir, bankFile, newText);
    return messages;
}

// Renames the file, then the regsi.dbf row, then the regs.dbf row, and puts the earlier steps back
// when a later one fails. Playlists and companion files follow once all three agree. oldName and
// newName are whole file names, not the form a table may have cut.
QList<UserMessage> SongGridActions::renameBankFile(const QString& subDir, const QByteArray& oldName,
                                                   const QByteArray& newName)
{
    Table& regs = *m_database.Dbf1();
    const QString mem = fieldText(regs.value("MEM"));
    // Read before the row is written: a name filter may hide it afterwards.
    const QByteArray bsnr = regs.value("BSNR");
    const QString oldText = fieldText(oldName);
    const QString newText = fieldText(newName);
    if (!tableKeepsBankName(m_database.Dbf1(), newText) || !tableKeepsBankName(m_database.Dbf2(), newText)
        || !tablesWritable())
        return {UserMessage::alert(QStringLiteral("2311"), newText)};
    if (!m_services.PlaylistRenameMayStart(oldText))
        return {};
    const QString from = platform::existingAnyCase(joinPath(m_database.bankFolder(), subDir, oldText));
    const QString to = joinPath(m_database.bankFolder(), subDir, newText);
    // The file goes first because its failure needs no undoing: no table has been written yet.
    if (platform::renameNoReplace(from, to) != platform::RenameResult::Ok) {
        // The companion files keep their names too, so they still match the bank.
        return {UserMessage::alert(QStringLiteral("2311"), newText)};
    }
    // regsi.dbf first: its row can be put back, while the regs.dbf row may leave
    // the filtered view once it carries the new name.
    const RegsiWrite regsiWritten = writeRegsiBankName(bsnr, subDir, newName);
    // A bank without a regsi.dbf row does not stop the rename; only a failed write does. Passing
    // subDir makes writeRowName store the name keys too.
    const bool written = regsiWritten != RegsiWrite::Failed && writeRowName(regs, newName, &subDir);
    if (!written) {
        // Only a completed write needs putting back: a failed one has cancelled its own edit, and
        // without a row nothing was written.
        if (regsiWritten == RegsiWrite::Written)
            writeRegsiBankName(bsnr, subDir, oldName);
        QList<UserMessage> messages{UserMessage::alert(QStringLiteral("2311"), newText)};
        // If the file cannot go back either, it keeps the new name while the row keeps the old
        // one, so the second message names both paths.
        if (platform::renameNoReplace(to, from) != platform::RenameResult::Ok)
            messages.append(UserMessage::alert(QStringLiteral("2312"), from, to));
        return messages;
    }
    m_services.RenameInPlaylists(QStringLiteral("BF"), oldText, fieldText(beforeFirstDot(oldName)), mem, subDir,
                                 newText, fieldText(beforeFirstDot(newName)));

    // Companions keep whatever stands before ".RGT", so "Song.S001.RGT" renamed to
    // "Song+3.S001.RGT" takes "Song.S001.YMS" along to "Song+3.S001.YMS".
    QList<UserMessage> messages = renameBankScripts(m_programDir, withExtension(oldText, QStringLiteral(".YMS")),
                                                    withExtension(newText, QStringLiteral(".YMS")))
                                      .messages;
    const QString pads = m_programDir + QStringLiteral("NPS/Bank/");
    const UserMessage pad = RenameCompanionFile(pads + withExtension(oldText, QStringLiteral(".NPS")),
                                                pads + withExtension(newText, QStringLiteral(".NPS")));
    if (!pad.isEmpty())
        messages.append(pad);
    return messages;
}

// Finds the bank's row by its SNR and writes the name there; renameBankFile calls it again with
// the old name to put a write back. NoRow means nothing was changed, and Failed that the row was
// found but its edit was cancelled.
SongGridActions::RegsiWrite SongGridActions::writeRegsiBankName(const QByteArray& bsnr, const QString& subDir,
                                                                const QByteArray& newName)
{
    Table* regsi = m_database.Dbf2();
    if (!regsi || !regsi->isOpen() || bsnr.isEmpty())
        return RegsiWrite::NoRow;
    // A filter left on regsi.dbf could hide the row from Locate, so it is replaced by one that
    // admits all bank rows. The table keeps that filter, and its cursor stays on the row found.
    regsi->setFiltered(false);
    regsi->setFilterText(kAllBankRows);
    regsi->setFiltered(true);
    if (!regsi->Locate("SNR", bsnr, LocateOption::CaseInsensitive))
        return RegsiWrite::NoRow;
    // Both names: GetBankFilePath builds the path from BANK as well as BANKEXT.
    return writeRowName(*regsi, newName, &subDir) ? RegsiWrite::Written : RegsiWrite::Failed;
}

} // namespace brenkolt::songdb
