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

class QFile;

namespace brenkolt::platform {

// Writes bytes to a temporary file beside path and renames it over path.
// Empty on success, else the reason (the path is the caller's to name).
// Unbuffered, so that a short write (a full disk, a file-size limit) is seen
// at once: a buffered write can end in a commit that reports success for a
// truncated file.
QString writeWholeFile(const QString& path, const QByteArray& bytes);

// Puts the file from in place of the file to in one step (replacing it);
// empty on success, else the system's reason.
QString renameOver(const QString& from, const QString& to);

// A whole user file written in parts, as a log is written line by line: the
// old file stays until commit() renames the new one over it. The first short
// write fails every later one and the commit, so that a full disk never ends
// in a truncated file reported as written.
// The new file grows under a name of the program's own beside the target
// (see isSaveLeftover), never under the target's name with something
// appended: a user's "Song.rgt.backup" must never look like a leftover.
// A link is followed to the end of its chain: the file the last link points
// to is replaced, every link stays; a chain that loops is refused with the
// system's reason. While the new file grows the writer holds a lock on it, so
// that another writer's sweep of the folder, in this program or another,
// leaves it alone.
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
    // Overwrites bytes already written at offset (a header whose counts are
    // known only at the end); later writes go on at the end.
    bool writeAt(qint64 offset, QByteArrayView bytes);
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
    void fail(QFileDevice::FileError kind, const QString& reason);
    void dropTemporary();

    std::unique_ptr<QFile> m_file;
    int m_lock = -1; // the descriptor holding the temporary's lock
    QString m_target;
    bool m_failed = false;
    QString m_error;
    QFileDevice::FileError m_fileError = QFileDevice::NoError;
};

// The temporary file of writeWholeFile and WholeFileWriter, beside its
// target while it is written, is ".brk-save-" + 32 hexadecimal digits +
// ".tmp": a process killed before the rename leaves it there, and no user
// file bears such a name. Temporaries of the older "<target>.XXXXXX" form are
// not recognised: such a name may be a user's own copy.
bool isSaveLeftover(const QString& fileName);
// The mask a listing adds to find such leftovers among other files.
inline constexpr const char* kSaveLeftoverMask = ".brk-save-*.tmp";
// Removes one such leftover unless a running writer holds it: a writer of
// this program or of another locks its temporary until the rename. On a file
// system without locks only a leftover last written before this program
// started goes. False when it stays (or is no leftover).
bool removeSaveLeftover(const QString& path);
// Removes such leftovers directly in the folder (removeSaveLeftover); the
// number removed.
int removeSaveLeftovers(const QString& folder);
// The same for the folders of the given targets (a target need not exist: a
// new file's write may have been killed).
int removeWholeFileLeftovers(const QStringList& targets);

// Reads a file's first bytes, at most limit, into a buffer of the size read,
// for readers of many small files: one open, one size query and as few reads
// as the size allows. fileSize gets the size the file had when opened. False
// when the file cannot be opened or read (a folder, no permission).
bool readFileHead(const QString& path, qint64 limit, QByteArray* data, qint64* fileSize);

} // namespace brenkolt::platform
