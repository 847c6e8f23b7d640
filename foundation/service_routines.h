#pragma once
// Small routines that every part of the program calls: file sizes, listings
// and searches, ending the viewers the program started, list helpers, bits.
// The umlaut forms, the monitor table and the drive list have headers of their
// own, included here so that one include serves.

#include "foundation/drive_list.h"
#include "foundation/monitor_table.h"
#include "foundation/performance_link.h"
#include "platform/codepage/umlauts.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace brenkolt::platform {
class Desktop;
}

namespace brenkolt::foundation {

// A file that could not be opened; it reaches the event-dispatch catch-all
// unless the caller handles it.
class FileOpenError : public std::runtime_error {
public:
    explicit FileOpenError(const QString& fileName);
    const QString& fileName() const { return m_fileName; }

private:
    QString m_fileName;
};

// Size in bytes, read without locking the file against others; throws
// FileOpenError when it cannot be opened, gives 0 when the size is unknown.
qint64 GetFileSizeOf(const QString& fileName);

// Appends folder + name of every file matching the mask (several masks may be
// separated by ";", case is ignored), with the sub-folders' files after the
// folder's own when recursive is set. "\", "/" and an empty folder list
// nothing: a folder built from an empty setting must not walk the whole disk.
void ListFilesRecursive(const QString& folder, const QString& mask, QStringList& list, bool recursive,
                        bool clear);

// The first file below the folder (sub-folders included) matching the masks
// whose upper-cased path contains the upper-cased pattern; empty when none.
QString FindFileContaining(const QString& folder, const QString& pattern, const QString& masks);

// Ends the processes that this program started whose executable, with or
// without folder, equals the name ignoring case; never another program's.
// Clears the viewer-started flag whose viewer path has that file name, brings
// the windows back after display mode, and closes the beat display unless it
// is meant to stay. Returns 1 when the last termination succeeded, 0 when it
// failed or nothing matched.
int TerminateProcessByName(const QString& exeName, platform::Desktop& desktop, PerformanceLink& performance,
                           const QString& pdfViewerPath, const QString& wordViewerPath);

// Index of the first item beginning with the text, else of the first item
// containing it, else -1; case-sensitive.
int FindListItem(const QStringList& items, const QString& text);

// Deletes every item whose key (trimmed, a-z upper-cased) equals that of the
// kept item below it, so only the lowest of a run of equals stays; blank items
// at the end go too.
void RemoveAdjacentDuplicates(QStringList& items);
// The comparison key of RemoveAdjacentDuplicates.
QString listItemKey(const QString& item);

// Bit routines on 64-bit and 8-bit sets. A bit number out of range (0 to 63,
// 0 to 7) reads as clear and changes nothing.
bool BitIsSet(quint64 value, int bit);
void SetBit(quint64& value, int bit);
void ClearBit(quint64& value, int bit);
void SetByteBit(quint8& value, int bit);
void ClearByteBit(quint8& value, int bit);

// value × screen density ÷ design density, halves away from zero.
int scaleToDensity(int value, int screenDensity, int designDensity);

// Upper-cases the letters a to z only, as the name comparisons do.
QString upperAscii(const QString& text);

} // namespace brenkolt::foundation
