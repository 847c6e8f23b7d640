// Converting the bank scripts' screen positions for another screen.

#include "playlist/script_screen_conversion.h"

#include "platform/paths/file_names.h"
#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace brenkolt::playlist {

namespace {

// The choice is filled up to this many items with bare numbers; with more monitors than this, no
// filler is added.
constexpr int kChoiceItems = 6;
// A larger script is passed over by convertBankScripts without an entry in its failures.
constexpr qint64 kMaxScriptBytes = 8 * 1024 * 1024;
// Kept in capitals because it is searched for in upper-cased text, so a script may spell the tag
// in either case.
const QString kScreenTag = QStringLiteral("SCREEN:");

// Blanks around the number are allowed; empty text or "12.5" gives false, and value is then 0.
bool wholeNumber(const QString& text, int& value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok;
}

// Counts the table rows with some width or height. FillTargetScreenChoice then reads that many
// rows from the start of the table, so the rows in use must come before the empty ones.
int monitorCount(const foundation::MonitorRectTable& monitors)
{
    int count = 0;
    for (const foundation::MonitorRect& m : monitors) {
        if (m.Right != m.Left || m.Bottom != m.Top)
            ++count;
    }
    return count;
}

struct StoredScreen {
    ScreenBounds bounds;
    // While this is false the bounds may be filled only in part and must not be used.
    bool readable = false;
};

// The text must begin with the tag. "SCREEN:0,0,1920,1080" gives four numbers, while a fifth value
// makes the last part "1080,5", which is no whole number, so the screen counts as unreadable.
StoredScreen readStoredScreen(const QString& upperTag)
{
    StoredScreen stored;
    const QStringList parts = upperTag.mid(kScreenTag.size()).split(QLatin1Char(','));
    if (parts.size() < 4)
        return stored;
    // The fourth value is all that follows the third comma.
    const QString fourth = parts.mid(3).join(QLatin1Char(','));
    ScreenBounds& b = stored.bounds;
    stored.readable = !fourth.trimmed().isEmpty() && wholeNumber(parts[0], b.left) && wholeNumber(parts[1], b.top)
                      && wholeNumber(parts[2], b.right) && wholeNumber(fourth, b.bottom);
    return stored;
}

// The place of a stored coordinate on the target, as a share of the screen.
double relativePlace(int value, int storedStart, int storedSize, int targetStart)
{
    // The size must not be zero; convertScriptLines turns such a screen away before it gets here.
    // With a start of 0 and a size of 1280, the value 640 gives 50.
    double percent = 100.0 * qAbs(value - storedStart) / storedSize;
    if (storedStart < 0 && targetStart < 0)
        percent = 100.0 - percent;
    // A place beyond the stored screen is carried back by one screen: 2400 on a screen 1920 wide
    // is 125 percent and becomes 25. Exactly 100 stays as it is.
    if (percent > 100.0)
        percent -= 100.0;
    return percent;
}

// The folder must end in a slash, and so does the result. A name starting with a digit looks for
// "0-9" first and then for a folder of that digit; when neither exists, the path to "0-9" is
// returned, although it is not there yet.
QString letterFolderOf(const QString& folder, const QString& name)
{
    const QChar first = name.isEmpty() ? QChar() : name.at(0).toUpper();
    QStringList candidates;
    if (first.isDigit())
        candidates << QStringLiteral("0-9");
    candidates << QString(first);
    for (const QString& candidate : std::as_const(candidates)) {
        const QString existing = platform::resolveCaseInsensitive(folder + candidate);
        if (!existing.isEmpty())
            return existing + QLatin1Char('/');
    }
    return folder + candidates.constFirst() + QLatin1Char('/');
}

} // namespace

// Written in capitals and without blanks, because convertScriptLines compares it as plain text
// with the upper-cased tag of a script.
QString ScreenBounds::tag() const
{
    return kScreenTag + QStringLiteral("%1,%2,%3,%4").arg(left).arg(top).arg(right).arg(bottom);
}

// The position of an item is also its row in the monitor table, which targetScreenOf relies on.
// Two monitors give, for instance, "1. Screen 1920X1080" and "2. Screen 1280X1024", followed by
// "3" to "6".
QStringList FillTargetScreenChoice(const foundation::MonitorRectTable& monitors)
{
    QStringList items;
    const int count = monitorCount(monitors);
    for (int n = 0; n < count; ++n) {
        const foundation::MonitorRect& m = monitors[size_t(n)];
        items << QStringLiteral("%1. Screen %2X%3").arg(n + 1).arg(qAbs(m.Right - m.Left)).arg(qAbs(m.Bottom - m.Top));
    }
    for (int n = count + 1; n <= kChoiceItems; ++n)
        items << QString::number(n);
    return items;
}

// The item's text only tells a real screen from a filler; the bounds come from the table row at
// index, so the list and the table must still match.
std::optional<ScreenBounds> targetScreenOf(const foundation::MonitorRectTable& monitors, const QString& item, int index)
{
    // Filler items are bare numbers of one character.
    if (item.size() <= 3 || index < 0 || index >= int(monitors.size()))
        return std::nullopt;
    const foundation::MonitorRect& m = monitors[size_t(index)];
    return ScreenBounds{m.Left, m.Top, m.Right, m.Bottom};
}

// Builds the whole new text in memory and returns no value when the script is to stay as it is:
// already right for the target, or not readable in some part. The caller thus never gets a
// half-converted script.
std::optional<QStringList> convertScriptLines(const QStringList& lines, const ScreenBounds& target,
                                              const ScreenCorrection& correction)
{
    QStringList out;
    bool sizeLineFound = false;
    ScreenBounds stored;
    for (int index = 0; index < lines.size(); ++index) {
        const QString& line = lines.at(index);
        // Only the first line with the tag is the size line; a later one is handled like the other
        // lines.
        if (!sizeLineFound && line.toUpper().contains(kScreenTag)) {
            sizeLineFound = true;
            const QString upper = line.toUpper();
            const QString storedTag = upper.mid(upper.indexOf(kScreenTag));
            // With a correction, a script that already fits the target is still converted, so the
            // same correction moves it again on each conversion.
            if (storedTag == target.tag() && correction.horizontal == 0 && correction.vertical == 0)
                return std::nullopt;
            const StoredScreen screen = readStoredScreen(storedTag);
            if (!screen.readable || screen.bounds.width() == 0 || screen.bounds.height() == 0)
                return std::nullopt;
            stored = screen.bounds;
            // From "00000: ~ 20 Arial SCREEN:0,0,1280,1024" this leaves "20 Arial
            // SCREEN:0,0,1280,1024"; the number before the first blank is the size.
            const QString afterTilde = line.mid(line.indexOf(QLatin1Char('~')) + 1).trimmed();
            const qsizetype blank = afterTilde.indexOf(QLatin1Char(' '));
            int size = 0;
            if (!line.contains(QLatin1Char('~')) || !wholeNumber(afterTilde.left(blank < 0 ? afterTilde.size() : blank), size))
                return std::nullopt;
            QString rest = blank < 0 ? QString() : afterTilde.mid(blank).trimmed();
            const qsizetype tagAt = rest.toUpper().indexOf(kScreenTag);
            // The old bounds are cut off right behind the tag, so that the new ones can follow it;
            // the tag keeps the script's own spelling.
            rest = tagAt < 0 ? rest : rest.left(tagAt + kScreenTag.size());
            // The size follows the widths alone, and fractions are dropped: 20 becomes 30 going
            // from 1280 to 1920, and 13 (from 13.33) going from 1920 to 1280.
            const double scaled = target.width() > stored.width()
                                      ? size * (double(target.width()) / stored.width())
                                      : size / (double(stored.width()) / target.width());
            out << QStringLiteral("00000: ~ %1 %2%3,%4,%5,%6")
                       .arg(qint64(std::trunc(scaled)))
                       .arg(rest)
                       .arg(target.left)
                       .arg(target.top)
                       .arg(target.right)
                       .arg(target.bottom);
            continue;
        }
        if (!sizeLineFound) {
            // The size line must be among the first three lines: those at index 0 and 1 may come
            // before it, but index 2 without the tag ends the attempt.
            if (index >= 2)
                return std::nullopt;
            out << line;
            continue;
        }

        // The tabs are removed from a working copy only; lines that hold no position are written
        // out from the untouched line.
        QString text = line;
        text.remove(QLatin1Char('\t'));
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        const QString number = text.left(colon + 1);
        QString body = text.mid(colon + 1);
        QString comment;
        // The comment is split off before anything else is searched for, so that a "#", a comma or
        // a page sign inside it is not taken for part of a position.
        if (const qsizetype semicolon = body.indexOf(QLatin1Char(';')); semicolon >= 0) {
            comment = body.mid(semicolon);
            body.truncate(semicolon);
        }
        if (!body.contains(QLatin1Char('#'))) {
            out << line;
            continue;
        }
        body = body.trimmed();
        QString pageSign;
        // The page sign and what follows it are set aside, because the second number would not be
        // readable with them: "# 100,200 >" leaves "# 100,200 ".
        for (const QChar sign : {QLatin1Char('>'), QLatin1Char('<')}) {
            if (const qsizetype at = body.indexOf(sign); at >= 0) {
                pageSign = body.mid(at);
                body.truncate(at);
            }
        }
        body.remove(QLatin1Char('#'));
        const qsizetype comma = body.indexOf(QLatin1Char(','));
        // Page and pause lines hold no position.
        if (comma < 0) {
            out << line;
            continue;
        }
        int x = 0;
        int y = 0;
        // One unreadable position gives up the whole script, since a mix of old and new positions
        // would fit neither screen.
        if (!wholeNumber(body.left(comma), x) || !wholeNumber(body.mid(comma + 1), y))
            return std::nullopt;
        const double px = relativePlace(x, stored.left, stored.width(), target.left);
        const double py = relativePlace(y, stored.top, stored.height(), target.top);
        // The correction is added after scaling, in target pixels. For x = 640 on a stored screen
        // from 0 to 1280, a target from 1920 to 3840 and a correction of 10, this is 1920 + 960 +
        // 10 = 2890.
        const qint64 newX = target.left + qint64(std::trunc(target.width() * px / 100.0)) + correction.horizontal;
        const qint64 newY = target.top + qint64(std::trunc(target.height() * py / 100.0)) + correction.vertical;
        const qsizetype firstTab = line.indexOf(QLatin1Char('\t'));
        // Brings back the tabs that the working copy lost, so that a comment set off by tabs keeps
        // its distance.
        const QString tabbed = firstTab < 0 ? QString() : line.mid(firstTab, line.lastIndexOf(QLatin1Char('\t')) - firstTab + 1);
        out << number + QStringLiteral(" # %1,%2 ").arg(newX).arg(newY) + pageSign + tabbed + comment;
    }
    // Reached by an empty script, or one of at most two lines, that has no size line.
    if (!sizeLineFound)
        return std::nullopt;
    return out;
}

// Folder, letter folder and file name are each looked up without regard to case, and the requested
// spelling is used where the lookup finds nothing. The returned path may therefore not exist, and
// callers must check it. programDir must end in a slash.
QString bankScriptFile(const QString& programDir, const QString& folder, const QString& name)
{
    QString base = platform::resolveCaseInsensitive(programDir + QStringLiteral("YMS/") + folder);
    if (base.isEmpty())
        base = programDir + QStringLiteral("YMS/") + folder;
    const QString letter = letterFolderOf(base + QLatin1Char('/'), name);
    const QString existing = platform::resolveCaseInsensitive(letter + name);
    return existing.isEmpty() ? letter + name : existing;
}

namespace {

// The converted text of a script, written beside it before it takes the
// script's place.
QString convertingFile(const QString& script)
{
    // Only the last extension is replaced: "Song.S917.yms" gives "Song.S917.tmp". It lies in the
    // script's own folder, so the later rename stays within one folder, and restoreOrphanedBackups
    // takes its presence as the sign of a conversion cut short.
    return QFileInfo(script).path() + QLatin1Char('/') + QFileInfo(script).completeBaseName() + QStringLiteral(".tmp");
}

} // namespace

QStringList restoreOrphanedBackups(const QString& programDir, QList<ScreenConversionFailure>* failures)
{
    QStringList restored;
    const QString backupRoot = platform::resolveCaseInsensitive(programDir + QStringLiteral("YMS/BankBackup"));
    if (backupRoot.isEmpty())
        return restored;
    const QDir root(backupRoot);
    for (const QString& letter : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir folder(root.filePath(letter));
        // Only scripts: a temporary file a stopped write left is none.
        for (const QString& name : folder.entryList({QStringLiteral("*.yms")}, QDir::Files, QDir::Name)) {
            const QString script = bankScriptFile(programDir, QStringLiteral("Bank"), name);
            // A backup whose script is in place stays where it is, for restoreBankScript.
            if (QFileInfo::exists(script))
                continue;
            // The script goes back to the letter folder its backup mirrors.
            const QString place = QFileInfo(script).path();
            // The two can differ for digits: with a Bank folder "0-9", a backup of "3 Song.yms"
            // kept under "3" goes back to "3".
            const QString target = QFileInfo(place).fileName().compare(letter, Qt::CaseInsensitive) == 0
                                       ? script
                                       : programDir + QStringLiteral("YMS/Bank/") + letter + QLatin1Char('/') + name;
            // A conversion cut short after moving the script away left its
            // converted text in the script's place. A backup without it
            // belongs to a script renamed or deleted since, and stays.
            if (platform::resolveCaseInsensitive(convertingFile(target)).isEmpty())
                continue;
            QDir().mkpath(QFileInfo(target).path());
            if (platform::renameNoReplace(folder.filePath(name), target) == platform::RenameResult::Ok)
                restored << name;
            else if (failures)
                failures->append({QDir::toNativeSeparators(target), QStringLiteral("the backup could not be put back")});
        }
    }
    return restored;
}

namespace {

// A run killed between its writes leaves the converted text beside its script
// and the temporary files of its writes beside the converted text and the
// backup; none is a script, and the next run takes them away.
void removeConversionLeftovers(const QString& programDir)
{
    const QString root = platform::resolveCaseInsensitive(programDir + QStringLiteral("YMS/Bank"));
    if (root.isEmpty())
        return;
    QStringList targets;
    const QDir rootDir(root);
    for (const QString& letter : rootDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir dir(rootDir.filePath(letter));
        const QString backupFolder = programDir + QStringLiteral("YMS/BankBackup/") + letter + QLatin1Char('/');
        for (const QString& name : dir.entryList({QStringLiteral("*.yms")}, QDir::Files)) {
            const QString converting = convertingFile(dir.filePath(name));
            // Only texts beside an existing script are removed. That is why the orphaned backups
            // are put back first: their scripts are then in the list too.
            QFile::remove(converting);
            targets << converting << backupFolder + name;
        }
    }
    platform::removeWholeFileLeftovers(targets);
}

} // namespace

// Each script passes through three steps: converted text written beside it, backup written,
// converted text renamed over the script. Until the last step the script itself is untouched, so a
// run that ends early can be repeated.
ScreenConversionRun convertBankScripts(const QString& programDir, const QStringList& names, const ScreenBounds& target,
                                       const ScreenCorrection& correction, const QString& pickedName,
                                       const std::function<void(int)>& progress, const ScreenConversionStop& stop)
{
    ScreenConversionRun run;
    const QString logPath = programDir + QStringLiteral("YMS/") + QLatin1String(kScreenConvertedLog);
    // Emptying the log comes first; if that fails, the run ends before a script or backup is
    // touched.
    if (const QString error = platform::writeWholeFile(logPath, {}); !error.isEmpty()) {
        run.logCreated = false;
        run.failures.append({QDir::toNativeSeparators(logPath), error});
        return run;
    }
    run.restored = restoreOrphanedBackups(programDir, &run.failures);
    removeConversionLeftovers(programDir);
    const auto failed = [&run](const QString& path, const QString& reason) {
        run.failures.append({QDir::toNativeSeparators(path), reason});
    };
    QByteArray log;
    for (int index = 0; index < names.size(); ++index) {
        if (progress)
            progress(index);
        const QString& name = names.at(index);
        const QString path = bankScriptFile(programDir, QStringLiteral("Bank"), name);
        QFile file(path);
        // A name without a script, or with one that cannot be opened, is skipped without a failure
        // entry.
        if (!file.exists() || file.size() > kMaxScriptBytes || !file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        file.close();
        QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
        // Text ending in a line break leaves an empty last piece, which would otherwise be written
        // back as an extra line.
        if (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        for (QString& line : lines) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
        }
        const std::optional<QStringList> converted = convertScriptLines(lines, target, correction);
        if (!converted)
            continue;

        // The backup mirrors the script's letter folder. One equal to the
        // script is the copy of a conversion that stopped before its end.
        const QString letterFolder = QFileInfo(QFileInfo(path).path()).fileName();
        const QString backupFolder = programDir + QStringLiteral("YMS/BankBackup/") + letterFolder;
        const QString backup = backupFolder + QLatin1Char('/') + QFileInfo(path).fileName();
        const QString existingBackup = platform::resolveCaseInsensitive(backup);
        bool backupDone = false;
        if (!existingBackup.isEmpty()) {
            QFile kept(existingBackup);
            // The sizes are compared first, so a backup of another length is not read at all.
            backupDone = kept.size() == bytes.size() && kept.open(QIODevice::ReadOnly) && kept.readAll() == bytes;
            if (!backupDone) {
                // A different backup is never overwritten, as it may be the only copy of the
                // earlier script. A script converted once is therefore listed here when converted
                // for yet another screen, until its backup is restored or gone.
                run.notMoved << path;
                log += ("The file:" + QDir::toNativeSeparators(path)
                        + " could not be moved to ..\\Yms\\BankBackup\\.\r\n")
                           .toUtf8();
                continue;
            }
        }

        QByteArray text;
        for (const QString& line : *converted)
            text += line.toUtf8() + "\r\n";
        const QString converting = convertingFile(path);
        if (const QString error = platform::writeWholeFile(converting, text); !error.isEmpty()) {
            failed(converting, error);
            continue;
        }
        // A stop returns with the files as they are and the log still empty on disk; the next run
        // clears the converted text.
        if (stop && stop(ScreenConversionStep::ConvertedWritten, name))
            return run;
        if (!backupDone) {
            QDir().mkpath(backupFolder);
            if (const QString error = platform::writeWholeFile(backup, bytes); !error.isEmpty()) {
                failed(backup, error);
                // Without this the converted text would remain as a false sign of a conversion cut
                // short.
                QFile::remove(converting);
                continue;
            }
        }
        if (stop && stop(ScreenConversionStep::BackupWritten, name))
            return run;
        // The converted text takes the script's place in one step.
        if (std::rename(QFile::encodeName(converting).constData(), QFile::encodeName(path).constData()) != 0) {
            // errno is read before the file is removed, because that call may change it. The
            // backup stays and equals the script, so the next run accepts it.
            failed(path, QString::fromLocal8Bit(std::strerror(errno)));
            QFile::remove(converting);
            continue;
        }
        ++run.converted;
        // Restoring is offered only when the picked script itself was converted in this run.
        if (name.toUpper() == pickedName.toUpper() && QFileInfo::exists(backup))
            run.restoreOffered = true;
    }
    // The log holds only the scripts kept back by a different backup; other errors are in the
    // failures. If this write fails, the conversions stand.
    if (const QString error = platform::writeWholeFile(logPath, log); !error.isEmpty())
        failed(logPath, error);
    return run;
}

// The backup is moved, not copied, so a later conversion can write a fresh one. False means there
// was no backup, the run was stopped or the rename failed.
bool restoreBankScript(const QString& programDir, const QString& name, const ScreenConversionStop& stop)
{
    const QString backup = bankScriptFile(programDir, QStringLiteral("BankBackup"), name);
    if (!QFileInfo::exists(backup))
        return false;
    const QString script = bankScriptFile(programDir, QStringLiteral("Bank"), name);
    // A rename does not create folders, and the script's letter folder may be gone.
    QDir().mkpath(QFileInfo(script).path());
    if (stop && stop(ScreenConversionStep::BackupRestoring, name))
        return false;
    // The backup replaces the converted script in one step.
    return std::rename(QFile::encodeName(backup).constData(), QFile::encodeName(script).constData()) == 0;
}

} // namespace brenkolt::playlist
