// Letter folder rows and sorting files into them by their initial letters.

#include "songdb/letter_folders.h"

#include "songdb/cleanup_passes.h"

#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"
#include "platform/paths/whole_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace brenkolt::songdb {

namespace {

// Creates rows of letter folders and copies files into them by their initials, both over one
// 36-character alphabet in which position 0 means "not found". For creating, UpdateLetterRange
// normalises the two name parts, letterFolderNames steps through the alphabet, and
// createLetterFolders checks the request and makes the directories. Sorting goes the other way:
// sortFilesIntoFolders reads each destination folder's name back into a range and hands it to a
// Sorter, which copies the files that fit. The Sorter writes straight into the outcome and
// remembers which files found a place, so leftovers can be named only after the last folder.
QChar alphabetAt(int index)
{
    // Positions start at 1: 1 is A, 27 is 0 and 36 is 9. Callers rule out 0 first, since it would
    // read before the array.
    return QLatin1Char(kLetterAlphabet[index - 1]);
}

QString withFirst(const QString& text, QChar first)
{
    if (text.isEmpty())
        return text;
    return first + text.mid(1);
}

QString firstCased(const QString& text, bool capitals)
{
    if (text.isEmpty())
        return text;
    return withFirst(text, capitals ? text.at(0).toUpper() : text.at(0).toLower());
}

int firstIndex(const QString& text)
{
    return text.isEmpty() ? 0 : letterIndex(text.at(0).toUpper());
}

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

// Compares case exactly, so "a" gives 0 and typed text has to be raised to upper case beforehand.
int letterIndex(QChar c)
{
    const int at = int(QLatin1String(kLetterAlphabet).indexOf(c));
    return at < 0 ? 0 : at + 1;
}

LetterRange UpdateLetterRange(const QString& front, const QString& back, int mode, bool capitals)
{
    LetterRange r;
    r.front = firstCased(front, capitals);
    r.back = firstCased(back, capitals);
    const int frontIndex = firstIndex(r.front);
    int backIndex = firstIndex(r.back);
    // With capitals on, front "Ca" and back "Az" have indexes 3 and 1, so they become "Aa" and
    // "Cz". Only the first characters trade places; the rest of each part stays.
    if (mode == 2 && frontIndex > backIndex && !blank(r.front) && !blank(r.back)) {
        const QChar toBack = r.front.at(0).toUpper();
        const QChar toFront = r.back.at(0);
        r.front = withFirst(r.front, toFront);
        r.back = withFirst(r.back, toBack);
        backIndex = frontIndex;
    }
    // The choices start at the back letter, where the first folder ends: back "Cz" offers C to 9,
    // 34 entries. Without a usable back letter all 36 are offered and none is preset.
    for (int i = backIndex == 0 ? 1 : backIndex; i <= 36; ++i)
        r.lastLetters << QString(alphabetAt(i));
    r.lastLetter = backIndex == 0 ? QString() : QString(alphabetAt(backIndex));
    const QString f = r.front.trimmed();
    const QString b = r.back.trimmed();
    r.mergedName = !f.isEmpty() && !b.isEmpty() ? f + QLatin1Char('-') + b : (f.isEmpty() ? b : f);
    return r;
}

QStringList letterFolderNames(const QString& front, const QString& back, const QString& lastLetter, bool capitals)
{
    QStringList names;
    QString f = front;
    QString b = back;
    int frontIndex = firstIndex(f);
    int backIndex = firstIndex(b);
    const int lastIndex = lastLetter.isEmpty() ? 0 : letterIndex(lastLetter.at(0));
    if (frontIndex == 0 || backIndex == 0 || lastIndex == 0)
        return names;
    // A back letter before the front letter is read as the two swapped, as
    // leaving the back part does; a negative step would never end the row.
    if (backIndex < frontIndex) {
        const QChar first = f.at(0);
        f = withFirst(f, b.at(0));
        b = withFirst(b, first);
        std::swap(frontIndex, backIndex);
    }
    // Each folder spans step + 1 letters. "Aa" and "Cz" up to H give step 2 and the names "Aa-Cz",
    // "Da-Fz" and, cut off at the last letter, "Ga-Hz".
    const int step = backIndex - frontIndex;
    for (int i = frontIndex; i <= lastIndex; i += step + 1) {
        QString name = withFirst(f, alphabetAt(i));
        QString end = withFirst(b, i + step > lastIndex ? lastLetter.at(0) : alphabetAt(i + step));
        if (!capitals) {
            name = withFirst(name, name.at(0).toLower());
            end = withFirst(end, end.at(0).toLower());
        }
        names << name + QLatin1Char('-') + end;
    }
    return names;
}

foundation::UserMessage createLetterFolders(const LetterFolderRequest& r)
{
    // Both halves need equal length, because sorting compares that many initials; "Aa" with "A" is
    // refused. With "Create in" and the back part both blank the lengths are not compared.
    if (r.front.trimmed().size() != r.back.trimmed().size() && (!blank(r.createInText) || !blank(r.back)))
        return foundation::UserMessage::alert(QStringLiteral("26206"), r.mergedName);
    for (const QString& folder : r.setupFolders) {
        if (!platform::isFolderSet(folder))
            return foundation::UserMessage::alert(QStringLiteral("26203"));
    }
    if (blank(r.front) && blank(r.additionalFolder))
        return foundation::UserMessage::note(QStringLiteral("26208"));

    const QDir base(r.baseFolder.trimmed());
    bool failed = false;
    // A folder already there counts as made. mkdir creates one level only, so the base folder must
    // exist; a failure is remembered while the remaining folders are still tried.
    const auto create = [&](const QString& name) {
        const QString path = base.filePath(name);
        if (!QFileInfo(path).isDir() && !QDir().mkdir(path))
            failed = true;
    };
    for (const QString& name : letterFolderNames(r.front, r.back, r.lastLetter, r.capitals))
        create(name);
    if (!blank(r.additionalFolder))
        create(r.additionalFolder.trimmed());
    return failed ? foundation::UserMessage::alert(QStringLiteral("26201"))
                  : foundation::UserMessage::note(QStringLiteral("26208"));
}

bool sortingAllowed(const QString& source, const QString& destination, bool anyDirectory, const QString& front,
                    const QString& additionalFolder)
{
    if (!platform::isFolderSet(source))
        return false;
    if (anyDirectory && !platform::isFolderSet(destination))
        return false;
    return !blank(front) || !blank(additionalFolder);
}

namespace {

// The first keyLength letters of a file name as the folder rows sort it:
// upper case, and a letter with an umlaut or accent under its base letter
// ("Über" under U, "Émile" under E), as a musician looks for it.
QString sortKey(const QString& fileName, int keyLength)
{
    // Twice the key length is read because a decomposed name spends two units on an accented
    // letter: with length 2, "U", a combining mark and "ber" still give "UB", where two units
    // alone would leave just "U".
    QString base;
    for (const QChar c : fileName.left(keyLength * 2).normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            base += c;
    }
    // Upper-casing can lengthen the text ("ß" becomes "SS"), hence the second cut.
    return base.left(keyLength).toUpper().left(keyLength);
}

// One run of the sorting: the found files and what was done with them.
class Sorter {
public:
    Sorter(const SortRequest& request, SortOutcome& out) : m_request(request), m_out(out) {}

    // Every found file that no folder took, named in the log: a file is never
    // left behind unsaid.
    void nameFilesLeftOver()
    {
        for (const QString& file : std::as_const(m_out.filesFound)) {
            if (!m_placed.contains(file))
                m_out.logLines << logLine(m_request.copiedNowhereLine, file);
        }
    }

    void digitsFolder(const QString& folder)
    {
        for (const QString& file : m_out.filesFound) {
            const QString name = QFileInfo(file).fileName();
            // isDigit also accepts digits of other scripts; the bound of 127 leaves 0 to 9.
            if (name.isEmpty() || !name.at(0).isDigit() || name.at(0).unicode() > 127)
                continue;
            m_placed.insert(file);
            const QString target = QDir(folder).filePath(name);
            if (QFileInfo::exists(target))
                continue;
            copy(file, target);
        }
    }

    // Takes the files whose first keyLength initials lie between prefix and the text after the
    // folder's hyphen. In "Aa-Az" the call for prefix "AA" already reaches up to "AZ", so
    // "Abba.mid" with key "AB" goes in at once. A folder name without a hyphen has no range and
    // takes every found file.
    void CopyMatchingFiles(int keyLength, const QString& folder, const QString& prefix)
    {
        const QString name = QFileInfo(folder).fileName();
        const qsizetype dash = name.indexOf(QLatin1Char('-'));
        const bool bounded = dash >= 0;
        const QString upper = bounded ? name.mid(dash + 1).toUpper() : QString();
        // Kept per folder across calls: otherwise the next prefix would meet files just copied and
        // log them as existing, or copy them again when overwriting. Another folder may still take
        // the same file.
        QSet<QString>& handled = m_handled[folder];
        for (const QString& file : m_out.filesFound) {
            if (handled.contains(file))
                continue;
            const QString fileName = QFileInfo(file).fileName();
            if (bounded) {
                const QString key = sortKey(fileName, keyLength);
                if (QString::compare(key, prefix) < 0 || QString::compare(key, upper) > 0)
                    continue;
            }
            handled.insert(file);
            m_placed.insert(file);
            const QString target = QDir(folder).filePath(fileName);
            // QFile::copy refuses an existing target, so overwriting means removing it first; a
            // target that cannot be removed ends up in the log as existing.
            if (m_request.overwrite && QFileInfo::exists(target))
                QFile::remove(target);
            if (!QFileInfo::exists(target))
                copy(file, target);
            else
                m_out.logLines << logLine(m_request.existsLine, target);
        }
    }

private:
    static QString logLine(QString text, const QString& file)
    {
        return text.replace(QStringLiteral("%%%"), QDir::toNativeSeparators(file));
    }

    void copy(const QString& from, const QString& to)
    {
        // A failed copy does not stop the run. resultKey holds one value, so a later problem
        // replaces an earlier one.
        if (QFile::copy(from, to))
            ++m_out.copied;
        else
            m_out.resultKey = QStringLiteral("26201");
    }

    const SortRequest& m_request;
    SortOutcome& m_out;
    QHash<QString, QSet<QString>> m_handled;
    QSet<QString> m_placed; // copied, or already at a destination
};

// The program's own folders of a Bank folder ("Create Dir" makes them):
// DELETED keeps the banks the player removed, _FOREIGN_ those of another
// keyboard. They are no letter range, and no sorted file belongs in them or
// in a folder below them.
bool insideProgramsOwnFolder(const QString& root, const QString& folder)
{
    // The path relative to root is compared part by part, so folder names above root do not count
    // and a longer name merely containing one of the two does not match.
    const QStringList parts = QDir(root).relativeFilePath(folder).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return std::any_of(parts.cbegin(), parts.cend(), [](const QString& part) {
        return part.compare(QLatin1String(kDeletedFolder), Qt::CaseInsensitive) == 0
               || part.compare(QLatin1String(kForeignFolder), Qt::CaseInsensitive) == 0;
    });
}

// The destination folders below root, the program's own left out.
QStringList foldersBelow(const QString& root)
{
    QStringList folders;
    if (root.isEmpty())
        return folders;
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString folder = it.next();
        if (!insideProgramsOwnFolder(root, folder))
            folders << folder;
    }
    return folders;
}

} // namespace

SortOutcome sortFilesIntoFolders(const SortRequest& request, const std::function<void(int, int)>& progress)
{
    SortOutcome out;
    // Writing an empty log first clears the previous run's lines and shows that the path can be
    // written before any file is copied.
    if (!platform::writeWholeFile(request.logPath, {}).isEmpty()) {
        out.logFailed = true;
        return out;
    }
    out.patternsUsed = blank(request.patterns) ? QStringLiteral("*.*") : request.patterns;
    out.filesFound = platform::listFilesRecursive(request.source, out.patternsUsed, true);
    out.filesFound.sort();
    out.foldersFound = foldersBelow(request.destination);
    out.foldersFound.sort();

    if (out.filesFound.isEmpty() || out.foldersFound.isEmpty()) {
        out.resultKey = QStringLiteral("26204");
    } else {
        Sorter sorter(request, out);
        const int count = int(out.foldersFound.size());
        for (int index = count - 1; index >= 0; --index) {
            if (progress)
                progress(index, count);
            const QString& folder = out.foldersFound.at(index);
            const QString name = QFileInfo(folder).fileName();
            const QString upperName = name.toUpper();
            // These names have no hyphen and would otherwise take every file.
            if (upperName == QLatin1String("DIGITS") || upperName == QLatin1String("ZIFFERN")) {
                sorter.digitsFolder(folder);
                continue;
            }
            const qsizetype dash = name.indexOf(QLatin1Char('-'));
            QString front = dash < 0 ? name : name.left(dash);
            // The back half is cut to the front's length, so "Aa-Az old" still reads as AA to AZ;
            // a shorter one, as in "Aa-B", is reported and passed over.
            QString back = dash < 0 ? front : name.mid(dash + 1, front.size());
            front = front.remove(QLatin1Char('-')).trimmed().toUpper();
            back = back.remove(QLatin1Char('-')).trimmed().toUpper();
            if (front.size() != back.size()) {
                out.resultKey = QStringLiteral("26206");
                continue;
            }
            // A name such as "-X" leaves both halves empty; an empty key would match every file.
            if (front.isEmpty())
                continue;
            if (front == back) {
                sorter.CopyMatchingFiles(int(front.size()), folder, front);
                continue;
            }
            const int frontIndex = letterIndex(front.back());
            const int backIndex = letterIndex(back.back());
            if (frontIndex == 0 || backIndex == 0 || backIndex < frontIndex)
                continue;
            for (int i = frontIndex; i <= backIndex; ++i)
                sorter.CopyMatchingFiles(int(front.size()), folder, front.chopped(1) + alphabetAt(i));
        }
        sorter.nameFilesLeftOver();
    }

    // With no lines the log stays empty from the first write. A failure here has its own flag,
    // since the copying is already done and its result still stands.
    if (!out.logLines.isEmpty()) {
        const QByteArray text = (out.logLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
        if (!platform::writeWholeFile(request.logPath, text).isEmpty())
            out.logUnwritten = true;
    }
    return out;
}

} // namespace brenkolt::songdb
