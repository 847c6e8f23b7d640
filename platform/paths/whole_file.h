#pragma once
// Rewriting a whole user file safely: the old file stays as it was until the
// new one is complete, and a failure comes back with the system's reason.

#include <QByteArray>
#include <QString>

namespace brenkolt::platform {

// Writes bytes to a temporary file beside path and renames it over path.
// Empty on success, else the reason (the path is the caller's to name).
// Unbuffered, so that a short write (a full disk, a file-size limit) is seen
// at once: a buffered write can end in a commit that reports success for a
// truncated file.
QString writeWholeFile(const QString& path, const QByteArray& bytes);

// Reads a file's first bytes, at most limit, into a buffer of the size read,
// for readers of many small files: one open, one size query and as few reads
// as the size allows. fileSize gets the size the file had when opened. False
// when the file cannot be opened or read (a folder, no permission).
bool readFileHead(const QString& path, qint64 limit, QByteArray* data, qint64* fileSize);

} // namespace brenkolt::platform
