// The shared service routines on top of the paths and desktop layers.

#include "foundation/service_routines.h"

#include "platform/desktop/desktop.h"
#include "platform/paths/file_names.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace brenkolt::foundation {

// Gathers helpers for files, viewer processes, text lists and bit fields; they keep no state
// between calls and work on what the caller passes in. Text comparisons in the file search and the
// duplicate removal go through upperAscii, so both ignore the case of a to z only. A size request
// for a file that cannot be opened throws, whereas the searches report a miss as -1 or an empty
// string.
FileOpenError::FileOpenError(const QString& fileName)
    : std::runtime_error(QStringLiteral("Cannot open file \"%1\"").arg(fileName).toStdString())
    , m_fileName(fileName)
{
}

qint64 GetFileSizeOf(const QString& fileName)
{
    // QFile takes no lock, so others may go on reading and writing the file.
    QFile file(fileName);
    if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly))
        throw FileOpenError(fileName);
    const qint64 size = file.size();
    return size < 0 ? 0 : size;
}

void ListFilesRecursive(const QString& folder, const QString& mask, QStringList& list, bool recursive,
                        bool clear)
{
    if (clear)
        list.clear();
    // Refuses an empty folder and a bare root, which would otherwise mean walking a whole drive.
    // The list has already been cleared by then if asked for.
    if (folder.isEmpty() || folder == QLatin1String("\\") || folder == QLatin1String("/"))
        return;
    list.append(platform::listFilesRecursive(folder, mask, recursive));
}

QString FindFileContaining(const QString& folder, const QString& pattern, const QString& masks)
{
    const QString wanted = upperAscii(pattern.trimmed());
    QStringList files;
    ListFilesRecursive(folder.trimmed(), masks, files, true, true);
    for (const QString& file : files) {
        // Tests the whole list entry and returns the first hit in listing order. An empty pattern
        // is contained in every entry, so it yields the first file.
        if (upperAscii(file).contains(wanted))
            return file;
    }
    return {};
}

int TerminateProcessByName(const QString& exeName, platform::Desktop& desktop, PerformanceLink& performance,
                           const QString& pdfViewerPath, const QString& wordViewerPath)
{
    PerformanceFlags& flags = performance.flags();
    if (QFileInfo(pdfViewerPath).fileName() == exeName)
        flags.PdfViewerStarted = false;
    if (QFileInfo(wordViewerPath).fileName() == exeName)
        flags.WordViewerStarted = false;

    const QString wanted = exeName.toUpper();
    int result = 0;
    // Only processes this program started are candidates: a viewer the user
    // opened himself, with the same name, stays open.
    for (const platform::ProcessInfo& process : desktop.startedProcesses()) {
        // The program may be recorded with its path or as a bare name; either may match, ignoring
        // case.
        if (process.program.toUpper() != wanted && QFileInfo(process.program).fileName().toUpper() != wanted)
            continue;
        // With several matching processes the result is that of the last one.
        result = desktop.terminateProcess(process.pid) ? 1 : 0;
        if (flags.RestoreFormsPending) {
            performance.RestoreFormsAfterDisplay();
            flags.RestoreFormsPending = false;
        }
    }
    if (!flags.BeatDisplayShown)
        performance.CloseBeatDisplay();
    return result;
}

// Two passes, so that an item beginning with the text beats an earlier one merely containing it:
// "Piano" in "Grand Piano", "Piano 2" gives 1, not 0. Both passes are case-sensitive.
int FindListItem(const QStringList& items, const QString& text)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).startsWith(text))
            return static_cast<int>(i);
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).contains(text))
            return static_cast<int>(i);
    }
    return -1;
}

QString listItemKey(const QString& item)
{
    // Trimmed of blanks and control characters, as the tag lists were written.
    qsizetype from = 0;
    qsizetype to = item.size();
    while (from < to && item.at(from).unicode() <= 0x20)
        ++from;
    while (to > from && item.at(to - 1).unicode() <= 0x20)
        --to;
    return upperAscii(item.mid(from, to - from));
}

void RemoveAdjacentDuplicates(QStringList& items)
{
    QString previous;
    // Runs backwards so that a removal does not shift items still to be visited, and keeps the
    // last of each run: "Pop", "pop ", "Rock" becomes "pop ", "Rock". Equal items that are not
    // neighbours both stay.
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        const QString key = listItemKey(items.at(i));
        if (key == previous)
            items.removeAt(i);
        else
            previous = key;
    }
}

bool BitIsSet(quint64 value, int bit)
{
    // The range test must come first, as shifting by a negative count or by 64 and more is
    // undefined.
    return bit >= 0 && bit < 64 && (value >> bit) & 1U;
}

void SetBit(quint64& value, int bit)
{
    // The 1 is widened before the shift; a plain int could not reach the upper bits.
    if (bit >= 0 && bit < 64)
        value |= quint64(1) << bit;
}

void ClearBit(quint64& value, int bit)
{
    if (bit >= 0 && bit < 64)
        value &= ~(quint64(1) << bit);
}

void SetByteBit(quint8& value, int bit)
{
    if (bit >= 0 && bit < 8)
        value = static_cast<quint8>(value | (1U << bit));
}

void ClearByteBit(quint8& value, int bit)
{
    if (bit >= 0 && bit < 8)
        value = static_cast<quint8>(value & ~(1U << bit));
}

int scaleToDensity(int value, int screenDensity, int designDensity)
{
    if (designDensity == 0)
        return value;
    // Works in double, so the product cannot overflow int, and rounds to nearest: 15 from density
    // 96 to 120 is 18.75, giving 19.
    return static_cast<int>(std::lround(double(value) * screenDensity / designDensity));
}

// Leaves accented and other non-ASCII letters as they are, so the result does not depend on locale
// and keeps the length of the text.
QString upperAscii(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    }
    return upper;
}

} // namespace brenkolt::foundation
