#pragma once
// Rewriting a whole user file safely: the old file stays as it was until the
// new one is complete, and a failure comes back with the system's reason.

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>

class QSaveFile;

namespace brenkolt::platform {

// Writes bytes to a temporary file beside path and renames it over path.
// Empty on success, else the reason (the path is the caller's to name).
// Unbuffered, so that a short write (a full disk, a file-size limit) is seen
// at once: a buffered write can end in a commit that reports success for a
// truncated file.
QString writeWholeFile(const QString& path, const QByteArray& bytes);

// A whole user file written in parts, as a log is written line by line: the
// old file stays until commit() renames the new one over it. The first short
// write fails every later one and the commit, so that a full disk never ends
// in a truncated file reported as written.
// Puts the file from in place of the file to in one step (replacing it);
// empty on success, else the system's reason.
QString renameOver(const QString& from, const QString& to);

class WholeFileWriter {
public:
    WholeFileWriter();
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // Drops a file begun and not committed.
    bool open(const QString& path, QIODevice::OpenMode extraMode = {});
    bool isOpen() const { return m_file != nullptr; }
    bool write(QByteArrayView bytes);
    // False, and the new file dropped, when any write fell short or the rename
    // failed; the writer is closed either way. True when nothing was open.
    bool commit();
    // Drops the new file; the old one stays.
    void cancel();
    bool failed() const { return m_failed; }
    // The system's reason for the last failure, and its kind.
    QString errorString() const { return m_error; }
    QFileDevice::FileError fileError() const { return m_fileError; }

private:
    void failed(const QSaveFile& file);

    std::unique_ptr<QSaveFile> m_file;
    bool m_failed = false;
    QString m_error;
    QFileDevice::FileError m_fileError = QFileDevice::NoError;
};

// A temporary file of writeWholeFile or WholeFileWriter stands beside its
// target as "<target>.XXXXXX" (six letters) while it is written; a process
// killed before the rename leaves it there. Removes such leftovers of each of
// the given targets, in their folders (a target need not exist: a new file's
// write may have been killed). The number removed.
int removeWholeFileLeftovers(const QStringList& targets);

// Reads a file's first bytes, at most limit, into a buffer of the size read,
// for readers of many small files: one open, one size query and as few reads
// as the size allows. fileSize gets the size the file had when opened. False
// when the file cannot be opened or read (a folder, no permission).
bool readFileHead(const QString& path, qint64 limit, QByteArray* data, qint64* fileSize);

} // namespace brenkolt::platform
