// The table engine: the record area lives in memory (it is about the size of
// the file), every change is written through to the file at once, record first
// and header last, and whole rewrites go through a temporary file and a rename.

#include "platform/dbf/table.h"

#include "platform/paths/whole_file.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/file.h>
#endif

namespace brenkolt::platform::dbf {

namespace {

// Advisory locks keep a second exclusive user away, across processes and
// between two table objects of this one (flock locks belong to the open file).
bool lockFile(QFile& file, bool exclusive)
{
#ifdef Q_OS_UNIX
    // LOCK_NB makes a refused lock return at once instead of waiting for the other user. Shared
    // locks go together with each other, an exclusive one with no other lock. The lock lasts until
    // the descriptor is closed.
    return ::flock(file.handle(), (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
#else
    Q_UNUSED(file);
    Q_UNUSED(exclusive);
    return true;
#endif
}

// True when nobody holds the file open through this engine.
bool isFree(const QString& path)
{
    // The probe has a descriptor of its own, so a table this process holds open, even shared,
    // makes the exclusive attempt fail. Its lock ends with the probe on return, and the caller
    // holds nothing afterwards.
    QFile probe(path);
    if (!probe.exists())
        return true;
    if (!probe.open(QIODevice::ReadOnly))
        return true; // nothing to collide with that a lock could tell
    return lockFile(probe, true);
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

std::string_view trimTrailing(std::string_view v)
{
    while (!v.empty() && v.back() == ' ')
        v.remove_suffix(1);
    return v;
}

char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Folding covers the ASCII letters alone. Bytes above 0x7F, such as those of a UTF-8 umlaut, have
// to be identical in both modes.
bool sameBytes(std::string_view a, std::string_view b, bool caseInsensitive)
{
    if (a.size() != b.size())
        return false;
    if (!caseInsensitive)
        return a == b;
    for (size_t i = 0; i < a.size(); ++i) {
        if (asciiUpper(a[i]) != asciiUpper(b[i]))
            return false;
    }
    return true;
}

// Low byte first: 258 gives the bytes 2, 1, 0, 0.
QByteArray u32Bytes(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

} // namespace

Table::Table(QObject* parent) : QObject(parent) {}

// Just notes the path; the file is not touched before open() or create().
Table::Table(const QString& filePath, QObject* parent) : QObject(parent), m_path(filePath) {}

// close() does the remaining work: it posts or drops a pending edit, writes out the rows of an
// unfinished bulk and releases the lock.
Table::~Table()
{
    // Listeners may already be gone; a pending edit is still posted.
    blockSignals(true);
    close();
}

void Table::setFilePath(const QString& filePath)
{
    // The path of an open table stays fixed, because rewriteFile() replaces and reopens the file
    // by this path and the error messages name it.
    if (!isOpen())
        m_path = filePath;
}

bool Table::fail(const QString& what)
{
    m_error = what;
    return false;
}

bool Table::failFile(const QString& what)
{
    return fail(QStringLiteral("%1: %2").arg(nativePath(m_path), what));
}

// The local date costs a time-zone lookup; appending many rows should not pay
// it for every record, and a minute's delay around midnight does no harm.
QDate Table::today() const
{
    // A date source set in m_today takes precedence and is asked on each call. Otherwise the
    // cached date is renewed after 60000 ms, and also when the clock was set back, since the age
    // would then be negative and the old date would stay.
    if (m_today)
        return m_today();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!m_cachedDate.isValid() || now - m_cachedDateAt > 60000 || now < m_cachedDateAt) {
        m_cachedDate = QDate::currentDate();
        m_cachedDateAt = now;
    }
    return m_cachedDate;
}

// ---------------------------------------------------------------- files

bool Table::createTable(const QString& filePath, const QList<FieldDef>& fields, QString* error, QDate date)
{
    auto failed = [&](const QString& what) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(nativePath(filePath), what);
        return false;
    };
    // The fields are checked before the file is looked at, so an invalid definition leaves an
    // existing table alone.
    const QString invalid = DbfHeader::validateFields(fields);
    if (!invalid.isEmpty())
        return failed(invalid);
    if (!isFree(filePath))
        return failed(QStringLiteral("the table is open in another window or program"));
    // An empty table is its header and the end marker. With one field that is 68 + 48 + 1 = 117
    // header bytes and 118 in the file.
    QByteArray bytes = DbfHeader::build(fields, date.isValid() ? date : QDate::currentDate());
    bytes.append(DbfHeader::kEndOfFile);
    if (const QString reason = writeWholeFile(filePath, bytes); !reason.isEmpty())
        return failed(QStringLiteral("cannot be written (%1)").arg(reason));
    return true;
}

bool Table::create(const QList<FieldDef>& fields)
{
    if (isOpen())
        return failFile(QStringLiteral("close the table before creating it anew"));
    // The message goes straight into m_error, so no fail() is needed. A failure here leaves the
    // list of required fields as it was.
    if (!createTable(m_path, fields, &m_error, today()))
        return false;
    // The file has no place for the required flag. The names are kept in this object, in upper
    // case, and open() and refresh() set the flags again on the fields they have read.
    m_requiredFields.clear();
    for (const FieldDef& f : fields) {
        if (f.required)
            m_requiredFields.append(f.name.toUpper());
    }
    return true;
}

bool Table::deleteTable(const QString& filePath, QString* error)
{
    auto failed = [&](const QString& what) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(nativePath(filePath), what);
        return false;
    };
    if (!isFree(filePath))
        return failed(QStringLiteral("the table is open in another window or program"));
    // A missing table is not an error, and index files left behind by it are still removed.
    if (QFile::exists(filePath) && !QFile::remove(filePath))
        return failed(QStringLiteral("cannot be deleted"));
    return removeIndexFiles(filePath, error);
}

bool Table::removeIndexFiles(const QString& filePath, QString* error)
{
    // The directory is listed and compared without regard to case, so that KUNDEN.MDX is found for
    // kunden.dbf on a file system that tells the two apart. completeBaseName() cuts just the last
    // extension: a.b.dbf belongs to a.b.mdx.
    const QFileInfo info(filePath);
    const QString mdx = info.completeBaseName() + QStringLiteral(".mdx");
    const QDir dir = info.absoluteDir();
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (name.compare(mdx, Qt::CaseInsensitive) == 0 && !QFile::remove(dir.filePath(name))) {
            if (error)
                *error = QStringLiteral("%1: its index file %2 cannot be deleted").arg(nativePath(filePath), name);
            return false;
        }
    }
    return true;
}

bool Table::replaceTable(const QString& builtPath, const QString& filePath, QString* error)
{
    auto failed = [&](const QString& what) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(nativePath(filePath), what);
        return false;
    };
    // The lock check and the removal of the index files come before the swap, so when either fails
    // the old table is still in place. On success builtPath no longer exists. It has to lie on the
    // same file system as filePath, because rename() does not cross from one to another.
    if (!isFree(filePath))
        return failed(QStringLiteral("the table is open in another window or program"));
    if (!removeIndexFiles(filePath, error))
        return false;
#ifdef Q_OS_UNIX
    // rename() replaces the old file in one step.
    if (::rename(QFile::encodeName(builtPath).constData(), QFile::encodeName(filePath).constData()) != 0)
        return failed(QStringLiteral("cannot be replaced (%1)").arg(QString::fromLocal8Bit(std::strerror(errno))));
#else
    // QFile::rename() does not overwrite an existing file, so the old one has to be removed first.
    if ((QFile::exists(filePath) && !QFile::remove(filePath)) || !QFile::rename(builtPath, filePath))
        return failed(QStringLiteral("cannot be replaced"));
#endif
    return true;
}

// Reads through m_file and fills both outputs at the very end, so a failure leaves the caller's
// data as it was; refresh() relies on that to keep the loaded table.
bool Table::readAll(DbfHeader* header, QByteArray* data)
{
    QFile& f = *m_file;
    const qint64 size = f.size();
    if (!f.seek(0))
        return failFile(QStringLiteral("cannot be read (%1)").arg(f.errorString()));
    // The first 32 bytes contain the header length, which says how much to read in the second
    // step. With a length that is too small or beyond the end of the file, parse() gets just these
    // 32 bytes and the file size to judge by.
    QByteArray bytes = f.read(32);
    const int headerLength = DbfHeader::headerLengthOf(bytes);
    if (headerLength > 32 && headerLength <= size) {
        f.seek(0);
        bytes = f.read(headerLength);
    }
    QString why;
    auto parsed = DbfHeader::parse(bytes, size, &why);
    if (!parsed)
        return failFile(why);
    // The product is worked out in 64 bits, because the count alone can fill 32: 5,000,000 records
    // of 1000 bytes are already 5,000,000,000 bytes.
    const qint64 length = qint64(parsed->recordCount) * parsed->recordLength;
    f.seek(parsed->headerLength);
    QByteArray records = f.read(length);
    if (records.size() != length)
        return failFile(QStringLiteral("the records cannot be read completely"));
    *header = std::move(*parsed);
    *data = std::move(records);
    return true;
}

bool Table::loadFile(OpenMode mode)
{
    if (m_path.isEmpty())
        return fail(QStringLiteral("no table file given"));
    if (!QFileInfo(m_path).isFile())
        return failFile(QStringLiteral("the table file does not exist"));
    m_file = std::make_unique<QFile>(m_path);
    m_readOnly = false;
    // Without write access the table still opens; ensureWritable() then refuses each change.
    // Unbuffered keeps Qt from holding bytes back, which matters in post(), where the record count
    // another user wrote has to be read fresh.
    if (!m_file->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        m_readOnly = true;
        if (!m_file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            const QString why = m_file->errorString();
            m_file.reset();
            return failFile(QStringLiteral("cannot be opened (%1)").arg(why));
        }
    }
    // The lock comes before the first read, so that the contents are not taken in while an
    // exclusive user of this engine is changing them. Each failure from here on drops m_file and
    // with it the lock.
    if (!lockFile(*m_file, mode == OpenMode::Exclusive)) {
        m_file.reset();
        return failFile(mode == OpenMode::Exclusive
                            ? QStringLiteral("cannot be opened exclusively: it is open in another window or program")
                            : QStringLiteral("is opened exclusively by another window or program"));
    }
    DbfHeader header;
    QByteArray data;
    if (!readAll(&header, &data)) {
        m_file.reset();
        return false;
    }
    // Header and data are taken over together once both are read, since offsets and record length
    // of the one describe the bytes of the other.
    m_header = std::move(header);
    m_data = std::move(data);
    ++m_dataVersion;
    m_exclusive = mode == OpenMode::Exclusive;
    m_headerCleaned = false;
    return true;
}

bool Table::open(OpenMode mode)
{
    // Opening an open table closes it first, which posts a pending edit. The filter, the tags, the
    // index name and the required fields outlive a close and are applied here to the header just
    // read.
    if (isOpen())
        close();
    if (!loadFile(mode))
        return false;
    for (FieldDef& f : m_header.fields)
        f.required = m_requiredFields.contains(f.name.toUpper());
    // Clauses name fields, and their numbers are known once the header is loaded. A filter on a
    // field this file lacks makes the whole open fail, even while filtering is off; the file and
    // its lock are then given up again.
    auto bound = bind(m_filter);
    if (!bound) {
        m_file.reset();
        m_data.clear();
        return false;
    }
    m_bound = std::move(*bound);
    for (auto it = m_tags.begin(); it != m_tags.end();) {
        // The file may have another layout than at the last open, so the field is looked up anew.
        // A tag whose field is gone is dropped; erase() returns the next tag, hence no step
        // forward in that case.
        it->field = fieldIndex(QLatin1String(it->def.field));
        if (it->field < 0) {
            it = m_tags.erase(it);
            continue;
        }
        sortTag(*it);
        ++it;
    }
    // Found again by name, because a dropped tag shifts the positions of those behind it. Without
    // a match the rows stand in record number order.
    m_activeTag = -1;
    for (size_t i = 0; i < m_tags.size(); ++i) {
        if (m_tags[i].def.name.compare(m_indexName, Qt::CaseInsensitive) == 0)
            m_activeTag = int(i);
    }
    m_error.clear();
    m_state = TableState::Browse;
    rebuildView();
    // The cursor is set directly and no currentChanged follows; the reset and the new state tell
    // the listeners to read everything again. m_bof is true on the first row, as after first().
    m_current = 0;
    if (!m_view.empty())
        m_current = m_view.front();
    m_bof = true;
    m_eof = m_view.empty();
    notifyReset();
    emit stateChanged(m_state);
    return true;
}

void Table::close()
{
    if (!isOpen())
        return;
    // An edit that cannot be posted, for instance because a required field is blank, is cancelled
    // so that the table can close in any case.
    if (m_state == TableState::Edit || m_state == TableState::Append) {
        if (!post())
            cancel();
    }
    // This has to come while m_file is still open, since the rewrite copies the header from it.
    finishBulkAppend();
    m_bulk = false;
    m_bulkEdits = m_bulkEdited = false;
    m_file.reset(); // closing the descriptor releases the lock
    m_state = TableState::Inactive;
    m_data.clear();
    m_data.squeeze();
    ++m_dataVersion;
    m_view.clear();
    m_view.shrink_to_fit();
    // clear() would keep a vector's memory; swapping with an empty one frees it. The tag's
    // definition stays for the next open().
    for (Tag& t : m_tags)
        std::vector<quint32>().swap(t.order);
    m_current = 0;
    m_cachedPos = -1;
    m_bof = m_eof = true;
    m_exclusive = false;
    // With no records the range checks on record numbers fail for a closed table. The field list
    // stays, so fieldIndex() still answers.
    m_header.recordCount = 0;
    notifyReset();
    emit stateChanged(m_state);
}

bool Table::refresh()
{
    // The pending edit and the rows of a bulk have to reach the file first, because the data read
    // below replaces the memory that holds them.
    if (!ensureBrowse() || !finishBulkAppend())
        return false;
    DbfHeader header;
    QByteArray data;
    if (!readAll(&header, &data))
        return false;
    for (FieldDef& f : header.fields)
        f.required = m_requiredFields.contains(f.name.toUpper());
    m_header = std::move(header);
    m_data = std::move(data);
    ++m_dataVersion;
    for (Tag& t : m_tags)
        sortTag(t);
    rebuildView();
    // When the file has become shorter, the old number names no record any more; resync() then
    // goes to the first row. Otherwise it stays on the record if that is still shown.
    if (m_current > m_header.recordCount)
        m_current = 0;
    resync();
    notifyReset();
    return true;
}

// ---------------------------------------------------------------- fields

int Table::fieldIndex(QAnyStringView name) const
{
    const QByteArray wanted = name.toString().toLatin1();
    for (int i = 0; i < m_header.fields.size(); ++i) {
        if (qstricmp(m_header.fields[i].name.constData(), wanted.constData()) == 0)
            return i;
    }
    return -1;
}

bool Table::setFieldRequired(QAnyStringView name, bool required)
{
    // Removing before adding keeps a name from being listed twice. On a closed table the call
    // succeeds for any name, as the fields become certain at open(); on an open one it returns
    // false for a field the table lacks.
    const QByteArray upper = name.toString().toLatin1().toUpper();
    m_requiredFields.removeAll(upper);
    if (required)
        m_requiredFields.append(upper);
    const int i = fieldIndex(name);
    if (i >= 0)
        m_header.fields[i].required = required;
    return i >= 0 || !isOpen();
}

const char* Table::recordPtr(quint32 recNo) const
{
    // Record numbers start at 1: with records of 50 bytes, number 3 begins at byte 100. Zero must
    // not get here, since recNo - 1 would wrap around to the largest 32-bit number. The pointer
    // holds until m_data changes.
    return m_data.constData() + qsizetype(recNo - 1) * m_header.recordLength;
}

std::string_view Table::fieldView(const char* record, int field) const
{
    // Works on any record's bytes, stored or in the edit buffer. The view has the full field
    // width, padding included, so two views of one field are equally long; tagLess() depends on
    // that.
    return std::string_view(record + m_header.offsets[field], size_t(m_header.fields[field].length));
}

QByteArray Table::rawValue(int field) const
{
    if (field < 0 || field >= fieldCount())
        return {};
    const char* record = nullptr;
    // During an edit or append the buffer is read, so the caller sees the values set so far.
    // Without a current record the result is empty.
    if (m_state == TableState::Edit || m_state == TableState::Append)
        record = m_buffer.constData();
    else if (m_current > 0)
        record = recordPtr(m_current);
    if (!record)
        return {};
    const std::string_view v = fieldView(record, field);
    return QByteArray(v.data(), qsizetype(v.size()));
}

// Cuts the padding at the end and keeps leading blanks.
QByteArray Table::value(int field) const
{
    QByteArray v = rawValue(field);
    qsizetype n = v.size();
    while (n > 0 && v[n - 1] == ' ')
        --n;
    v.truncate(n);
    return v;
}

QByteArray Table::value(QAnyStringView field) const
{
    return value(fieldIndex(field));
}

int Table::intValue(QAnyStringView field, bool* ok) const
{
    // Leading blanks are trimmed as well, so right-aligned numbers are read too. A blank field
    // gives 0 with *ok set to false.
    return value(field).trimmed().toInt(ok);
}

bool Table::isBlank(QAnyStringView field) const
{
    return value(field).isEmpty();
}

// Reads the stored record, not the edit buffer, and also works for deleted and filtered-out
// records. A number out of range gives an empty value.
QByteArray Table::recordValue(int recNo, int field) const
{
    if (!isOpen() || recNo < 1 || quint32(recNo) > m_header.recordCount || field < 0 || field >= fieldCount())
        return {};
    const std::string_view v = trimTrailing(fieldView(recordPtr(quint32(recNo)), field));
    return QByteArray(v.data(), qsizetype(v.size()));
}

// Like recordValue() but without the copy: the view points into m_data, and an append, a reload, a
// pack or a close can leave it dangling.
QByteArrayView Table::recordView(int recNo, int field) const
{
    if (!isOpen() || recNo < 1 || quint32(recNo) > m_header.recordCount || field < 0 || field >= fieldCount())
        return {};
    const std::string_view v = trimTrailing(fieldView(recordPtr(quint32(recNo)), field));
    return QByteArrayView(v.data(), qsizetype(v.size()));
}

bool Table::isDeleted(int recNo) const
{
    if (!isOpen() || recNo < 1 || quint32(recNo) > m_header.recordCount)
        return false;
    return *recordPtr(quint32(recNo)) == DbfHeader::kDeleted;
}

// ---------------------------------------------------------------- order and view

std::optional<std::vector<Table::BoundClause>> Table::bind(const Filter& filter)
{
    // Turns names into field numbers and patterns into matchers once, so that passesFilter() needs
    // no lookup per record. One unknown field fails the whole filter. Nothing is stored here but
    // the error text, which lets setFilter() keep the old filter.
    std::vector<BoundClause> bound;
    for (const FilterClause& c : filter.clauses()) {
        const int field = fieldIndex(QLatin1String(c.field));
        if (field < 0) {
            failFile(QStringLiteral("the filter names the unknown field %1").arg(QString::fromLatin1(c.field)));
            return std::nullopt;
        }
        bound.push_back({field, c.notEqual, WildcardPattern(c.pattern)});
    }
    return bound;
}

bool Table::passesFilter(const char* record) const
{
    for (const BoundClause& c : m_bound) {
        // A clause rejects the record when the match result equals notEqual: "=" (false) rejects a
        // miss, "<>" (true) rejects a hit. Without clauses the loop does not run and the record
        // passes.
        if (c.pattern.matches(trimTrailing(fieldView(record, c.field))) == c.notEqual)
            return false;
    }
    return true;
}

const Table::Tag* Table::activeTag() const
{
    return m_activeTag >= 0 ? &m_tags[size_t(m_activeTag)] : nullptr;
}

bool Table::tagLess(const Tag& tag, const char* a, quint32 recA, quint32 recB) const
{
    // Record A comes as bytes, so it can be compared by a version other than the stored one; B is
    // read from m_data. The record number breaks ties, which gives each record exactly one place
    // and lets a binary search find it among equal keys. The comparison is bytewise, so upper case
    // sorts before lower case.
    const std::string_view ka = fieldView(a, tag.field);
    const std::string_view kb = fieldView(recordPtr(recB), tag.field);
    const int c = std::memcmp(ka.data(), kb.data(), ka.size());
    return c != 0 ? c < 0 : recA < recB;
}

// True when record A (given by its bytes) sorts before record B in the current order.
bool Table::recordLess(const char* a, quint32 recA, quint32 recB) const
{
    if (const Tag* tag = activeTag())
        return tagLess(*tag, a, recA, recB);
    return recA < recB;
}

void Table::sortTag(Tag& tag)
{
    tag.order.resize(m_header.recordCount);
    for (quint32 i = 0; i < m_header.recordCount; ++i)
        tag.order[i] = i + 1;
    // tagLess() with the key's place worked out once: tags are sorted whole on
    // every open, so this comparison is what opening a table mostly costs.
    const qsizetype length = m_header.recordLength;
    // Points at the key of record 1; the key of the record at index i lies i record lengths
    // further on.
    const char* keys = m_data.constData() + m_header.offsets[tag.field];
    const size_t width = size_t(m_header.fields[tag.field].length);
    // The key's first eight bytes as one big-endian number decide most
    // comparisons without a call; only equal beginnings compare the rest.
    struct Entry {
        quint64 head;
        quint32 rec;
    };
    const size_t headWidth = std::min<size_t>(width, 8);
    std::vector<Entry> entries(m_header.recordCount);
    for (quint32 i = 0; i < m_header.recordCount; ++i) {
        // Unsigned bytes are needed here: a byte above 0x7F read as a negative char would set all
        // higher bits of the head and spoil the order that memcmp() gives.
        const auto* key = reinterpret_cast<const unsigned char*>(keys + qsizetype(i) * length);
        quint64 head = 0;
        // The first key byte ends up highest, so comparing the numbers gives the same result as
        // comparing the bytes. Short keys are filled with zeros on the right: "AB" becomes
        // 0x4142000000000000.
        for (size_t b = 0; b < 8; ++b)
            head = (head << 8) | (b < headWidth ? key[b] : 0);
        entries[i] = {head, i + 1};
    }
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (a.head != b.head)
            return a.head < b.head;
        if (width > headWidth) {
            // The heads are equal here, so the comparison goes on behind the first eight bytes.
            const int c = std::memcmp(keys + qsizetype(a.rec - 1) * length + headWidth,
                                      keys + qsizetype(b.rec - 1) * length + headWidth, width - headWidth);
            if (c != 0)
                return c < 0;
        }
        // The tie rule has to be the one in tagLess(), because post() searches this order with
        // tagLess(). std::sort() does not keep equal elements in sequence by itself.
        return a.rec < b.rec;
    });
    for (quint32 i = 0; i < m_header.recordCount; ++i)
        tag.order[i] = entries[i].rec;
}

void Table::rebuildView()
{
    // The view lists the record numbers of the visible rows in the current order. Tag orders
    // contain deleted records too, and those are left out here. Positions change, so the cached
    // one is dropped, and callers follow with resync() or place the cursor themselves.
    m_view.clear();
    m_cachedPos = -1;
    if (!isOpen())
        return;
    const bool filtering = m_filtered && !m_bound.empty();
    auto consider = [&](quint32 rec) {
        const char* r = recordPtr(rec);
        if (*r == DbfHeader::kDeleted)
            return;
        if (filtering && !passesFilter(r))
            return;
        m_view.push_back(rec);
    };
    m_view.reserve(m_header.recordCount);
    if (const Tag* tag = activeTag()) {
        for (quint32 rec : tag->order)
            consider(rec);
    } else {
        for (quint32 rec = 1; rec <= m_header.recordCount; ++rec)
            consider(rec);
    }
}

// Position of the first visible row that does not sort before the record.
qsizetype Table::lowerPos(const char* record, quint32 recNo) const
{
    // With record order and the view 2, 5, 9, record 5 gives position 1 and the hidden record 6
    // gives position 2, where it would stand. The view must still be sorted by the bytes passed
    // in, or the search goes astray.
    auto it = std::lower_bound(m_view.begin(), m_view.end(), recNo, [&](quint32 elem, quint32 probe) {
        // elem < probe  <=>  !(probe <= elem); probes never equal other records
        return elem != probe && !recordLess(record, probe, elem);
    });
    return it - m_view.begin();
}

qsizetype Table::viewPos(quint32 recNo) const
{
    if (recNo == 0)
        return -1;
    // The cached position is checked against the record number, so an outdated one costs a search
    // but gives no wrong answer. The search itself needs the record's bytes in m_data to match its
    // place in the view.
    if (m_cachedPos >= 0 && m_cachedPos < qsizetype(m_view.size()) && m_view[size_t(m_cachedPos)] == recNo)
        return m_cachedPos;
    const qsizetype pos = lowerPos(recordPtr(recNo), recNo);
    if (pos < qsizetype(m_view.size()) && m_view[size_t(pos)] == recNo) {
        m_cachedPos = pos;
        return pos;
    }
    return -1;
}

void Table::setCurrent(quint32 recNo, bool bof, bool eof)
{
    // currentChanged is sent when the record number changes; a change of the two end flags alone
    // is not announced.
    const bool moved = recNo != m_current;
    m_current = recNo;
    m_bof = bof;
    m_eof = eof;
    if (moved)
        notifyCurrent();
}

void Table::placeAt(qsizetype pos)
{
    // The position must exist in the view. It is cached before listeners are told, as they may ask
    // for the row of the new record.
    m_cachedPos = pos;
    setCurrent(m_view[size_t(pos)], false, false);
}

// After the view changed: keep the current record if it is still shown, else
// take the row that follows its place, else the last row.
void Table::resync()
{
    if (m_view.empty()) {
        setCurrent(0, true, true);
        return;
    }
    // A cursor that names no record goes to the first row, though placeAt() leaves m_bof false
    // there.
    if (m_current == 0 || m_current > m_header.recordCount) {
        placeAt(0);
        return;
    }
    if (viewPos(m_current) >= 0) {
        m_bof = m_eof = false;
        return;
    }
    // A hidden or deleted record still has its bytes, so its place can be worked out. With the
    // view 2, 5, 9, a hidden 7 leads to 9, and a hidden 10 gives position 3, which is brought back
    // to the last row, 9.
    const qsizetype pos = lowerPos(recordPtr(m_current), m_current);
    placeAt(std::min(pos, qsizetype(m_view.size()) - 1));
}

int Table::recNoAt(int row) const
{
    // Rows count from 0 and record numbers from 1, so 0 can stand for "no such row".
    if (row < 0 || row >= int(m_view.size()))
        return 0;
    return int(m_view[size_t(row)]);
}

int Table::rowOf(int recNo) const
{
    // The result is -1 for a deleted or filtered-out record as well as for a number out of range.
    if (!isOpen() || recNo < 1 || quint32(recNo) > m_header.recordCount)
        return -1;
    return int(viewPos(quint32(recNo)));
}

// ---------------------------------------------------------------- navigation

bool Table::ensureBrowse()
{
    if (!isOpen())
        return failFile(QStringLiteral("the table is not open"));
    // Moving the cursor posts a pending edit. When post() refuses, the caller stops with false,
    // and the cursor and the edit stay as they are.
    if (m_state == TableState::Edit || m_state == TableState::Append)
        return post();
    return true;
}

bool Table::ensureWritable()
{
    if (!isOpen())
        return failFile(QStringLiteral("the table is not open"));
    if (m_readOnly)
        return failFile(QStringLiteral("the file is read-only"));
    return true;
}

bool Table::first()
{
    if (!ensureBrowse())
        return false;
    if (m_view.empty()) {
        setCurrent(0, true, true);
        return false;
    }
    // Cached ahead of setCurrent(), which may call listeners. m_bof is set although the cursor
    // stands on a row; next() then goes on to the second one, so a loop from first() until next()
    // fails visits each visible row.
    m_cachedPos = 0;
    setCurrent(m_view.front(), true, false);
    return true;
}

bool Table::last()
{
    if (!ensureBrowse())
        return false;
    if (m_view.empty()) {
        setCurrent(0, true, true);
        return false;
    }
    m_cachedPos = qsizetype(m_view.size()) - 1;
    setCurrent(m_view.back(), false, true);
    return true;
}

bool Table::next()
{
    if (!ensureBrowse())
        return false;
    if (m_view.empty()) {
        setCurrent(0, true, true);
        return false;
    }
    if (m_eof)
        return false;
    const qsizetype pos = viewPos(m_current);
    // The current record can be missing from the view: a posted edit or append that fails the
    // filter leaves the cursor on it. The row that would follow its place is then the next one.
    const qsizetype target = pos >= 0 ? pos + 1 : lowerPos(recordPtr(m_current), m_current);
    if (target >= qsizetype(m_view.size())) {
        // The cursor stays on the last row and just the flag changes, so the last record can still
        // be read at the end.
        m_bof = false;
        m_eof = true;
        return false;
    }
    placeAt(target);
    return true;
}

bool Table::prior()
{
    if (!ensureBrowse())
        return false;
    if (m_view.empty()) {
        setCurrent(0, true, true);
        return false;
    }
    if (m_bof)
        return false;
    const qsizetype pos = viewPos(m_current);
    // For a record that is not shown, lowerPos() gives the row behind its place, so the one before
    // that is the previous row.
    const qsizetype target = (pos >= 0 ? pos : lowerPos(recordPtr(m_current), m_current)) - 1;
    if (target < 0) {
        m_bof = true;
        m_eof = false;
        return false;
    }
    placeAt(target);
    return true;
}

int Table::moveBy(int distance)
{
    // Stops at the first move that fails and returns the signed number of rows really passed: from
    // the first of three rows, moveBy(5) gives 2 and leaves the cursor at the end.
    int moved = 0;
    for (; distance > 0 && next(); --distance)
        ++moved;
    for (; distance < 0 && prior(); ++distance)
        --moved;
    return moved;
}

int Table::RecNo() const
{
    // A row being appended has no number yet, so 0 is returned although m_current still names the
    // row before.
    if (!isOpen() || m_state == TableState::Append)
        return 0;
    return int(m_current);
}

bool Table::setRecNo(int recNo)
{
    if (!ensureBrowse())
        return false;
    if (recNo < 1 || quint32(recNo) > m_header.recordCount || isDeleted(recNo))
        return failFile(QStringLiteral("record %1 does not exist").arg(recNo));
    const qsizetype pos = viewPos(quint32(recNo));
    if (pos >= 0) {
        placeAt(pos);
        return true;
    }
    // The record exists but the filter hides it. Making it current first lets resync() go to the
    // row that follows its place; false then tells the caller that the cursor is on another record
    // or on none.
    m_current = quint32(recNo);
    resync();
    return false;
}

bool Table::Locate(QAnyStringView field, QByteArrayView value, LocateOptions options)
{
    // The search covers the visible rows from the first one, wherever the cursor stands. A miss
    // leaves the cursor where it was and sets no error text.
    if (!ensureBrowse())
        return false;
    const int f = fieldIndex(field);
    if (f < 0)
        return failFile(QStringLiteral("unknown field %1").arg(field.toString()));
    const bool ci = options.testFlag(LocateOption::CaseInsensitive);
    const bool partial = options.testFlag(LocateOption::PartialKey);
    std::string_view wanted(value.data(), size_t(value.size()));
    // Stored values are compared without their padding, so blanks at the end of the key must go
    // too. A partial key keeps them, since there they are part of the beginning searched for.
    if (!partial)
        wanted = trimTrailing(wanted);
    // In the order of a tag on the searched field the matches lie together,
    // the first one where the key would go: halving finds it, which a walk that
    // locates record after record by number needs. Without letters in the key
    // a search in any case is the same search.
    const Tag* tag = activeTag();
    if (!partial && tag && tag->field == f
        && (!ci || std::none_of(wanted.begin(), wanted.end(), [](char c) { return asciiUpper(c) != asciiLower(c); }))) {
        const size_t width = size_t(m_header.fields[f].length);
        if (wanted.size() > width)
            return false;
        // Tags sort the padded field, so the key is padded the same way: "AB" in a field of four
        // bytes is searched as "AB" and two blanks.
        std::string key(wanted);
        key.resize(width, ' ');
        // Filtering and deleting take rows out of the view without disturbing its order, so it can
        // be halved. Among equal keys this finds the lowest record number.
        const auto at = std::lower_bound(m_view.begin(), m_view.end(), key, [&](quint32 rec, const std::string& k) {
            return std::memcmp(fieldView(recordPtr(rec), f).data(), k.data(), width) < 0;
        });
        if (at == m_view.end() || std::memcmp(fieldView(recordPtr(*at), f).data(), key.data(), width) != 0)
            return false;
        placeAt(at - m_view.begin());
        return true;
    }
    for (size_t i = 0; i < m_view.size(); ++i) {
        const std::string_view stored = fieldView(recordPtr(m_view[i]), f);
        // A partial key is compared with the padded value, so blanks in it can match padding. An
        // empty partial key matches the first visible row.
        const bool hit = partial ? stored.size() >= wanted.size()
                && sameBytes(stored.substr(0, wanted.size()), wanted, ci)
                                 : sameBytes(trimTrailing(stored), wanted, ci);
        if (hit) {
            placeAt(qsizetype(i));
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- editing

bool Table::append()
{
    // The pending edit is posted first, because the new row uses the same buffer.
    if (!ensureBrowse() || !ensureWritable())
        return false;
    // Blanked in place: a bulk of appends should not allocate a row each.
    m_buffer.fill(' ', m_header.recordLength);
    // The blanks in the buffer also cover the flag byte, where a blank means a live record.
    // m_current is left alone, so that cancel() finds its way back.
    setState(TableState::Append);
    return true;
}

bool Table::edit()
{
    if (m_state == TableState::Edit || m_state == TableState::Append)
        return true;
    if (!ensureBrowse() || !ensureWritable())
        return false;
    if (m_current == 0)
        return failFile(QStringLiteral("there is no current record to edit"));
    // Outside a bulk change an edit is written to its place in the file, and rows held by a bulk
    // append have no place there yet. So the bulk is ended first.
    if (!m_bulkEdits && !finishBulkAppend())
        return false;
    // A deep copy of the stored bytes. post() uses it to see whether anything changed and which
    // keys did.
    m_original = QByteArray(recordPtr(m_current), m_header.recordLength);
    m_buffer = m_original;
    setState(TableState::Edit);
    return true;
}

bool Table::setValue(int field, QByteArrayView value)
{
    if (m_state != TableState::Edit && m_state != TableState::Append)
        return failFile(QStringLiteral("the table is not being edited"));
    if (field < 0 || field >= fieldCount())
        return failFile(QStringLiteral("unknown field number %1").arg(field));
    // Changes the buffer alone; file and stored record wait for post(). A text that is too long is
    // cut without an error.
    putFieldValue(m_buffer.data() + m_header.offsets[field], m_header.fields[field].length, value);
    return true;
}

bool Table::setValue(QAnyStringView field, QByteArrayView value)
{
    const int f = fieldIndex(field);
    if (f < 0)
        return failFile(QStringLiteral("unknown field %1").arg(field.toString()));
    return setValue(f, value);
}

bool Table::setIntValue(QAnyStringView field, qint64 value)
{
    // Stored as decimal text from the left edge: 42 in a field of five bytes is "42" and three
    // blanks.
    return setValue(field, QByteArray::number(value));
}

bool Table::writeAt(qint64 offset, const QByteArray& bytes)
{
    // A short write counts as a failure. Callers write before they change the records in memory,
    // so after an error the table can stay as it was.
    if (!m_file->seek(offset) || m_file->write(bytes) != bytes.size() || !m_file->flush())
        return failFile(QStringLiteral("cannot be written (%1)").arg(m_file->errorString()));
    return true;
}

// Date and record count, and once per session the production-index flags: the
// engine keeps no .mdx, so an old one would go stale and must no longer be
// announced to dBase tools.
bool Table::writeHeaderUpdate()
{
    if (m_header.productionMdx && !m_headerCleaned) {
        for (int i = 0; i < fieldCount(); ++i) {
            // The flag of the third field lies at 68 + 2 * 48 + 37 = 201.
            if (!writeAt(DbfHeader::kPrefixSize + i * DbfHeader::kDescriptorSize + DbfHeader::kDescriptorMdxFlag,
                         QByteArray(1, '\0')))
                return false;
        }
        // The flag in the header goes last, and productionMdx is cleared after all writes
        // succeeded, so a failure on the way makes the next update start over.
        if (!writeAt(DbfHeader::kMdxFlagOffset, QByteArray(1, '\0')))
            return false;
        m_header.productionMdx = false;
        m_headerCleaned = true;
    }
    // The date takes bytes 1 to 3 and the count bytes 4 to 7, so one write of seven bytes covers
    // both.
    return writeAt(DbfHeader::kDateOffset, DbfHeader::dateBytes(today()) + u32Bytes(m_header.recordCount));
}

// The header as it stands in the file with a new date and count, then the
// records: a whole file at path in one go through a temporary file and a rename.
bool Table::writeFile(const QString& path, const QByteArray& records, quint32 count)
{
    // The header is copied from the file instead of being built from the fields, which keeps the
    // parts the engine does not model, such as a field-properties block.
    m_file->seek(0);
    QByteArray header = m_file->read(m_header.headerLength);
    if (header.size() != m_header.headerLength)
        return failFile(QStringLiteral("cannot be read (%1)").arg(m_file->errorString()));
    header.replace(DbfHeader::kDateOffset, 3, DbfHeader::dateBytes(today()));
    header.replace(DbfHeader::kRecordCountOffset, 4, u32Bytes(count));
    // Cleared in the copy alone. path may be another file, so m_header goes on describing the open
    // one; rewriteFile() updates it afterwards.
    if (m_header.productionMdx) {
        header[DbfHeader::kMdxFlagOffset] = '\0';
        for (int i = 0; i < fieldCount(); ++i)
            header[DbfHeader::kPrefixSize + i * DbfHeader::kDescriptorSize + DbfHeader::kDescriptorMdxFlag] = '\0';
    }
    WholeFileWriter out;
    if (!out.open(path))
        return failFile(QStringLiteral("cannot be rewritten (%1)").arg(out.errorString()));
    for (const QByteArray& part : {header, records, QByteArray(1, DbfHeader::kEndOfFile)}) {
        if (!out.write(part))
            return failFile(QStringLiteral("cannot be rewritten (%1)").arg(out.errorString()));
    }
    if (!out.commit())
        return failFile(QStringLiteral("cannot be rewritten (%1)").arg(out.errorString()));
    return true;
}

bool Table::rewriteFile(const QByteArray& records, quint32 count)
{
    // The caller must hold the table exclusively. The records in memory are not touched here, so a
    // caller passing others than m_data has to take them over after success.
    if (!writeFile(m_path, records, count))
        return false;

    // The old descriptor still holds the lock on the replaced file; take it on
    // the new one.
    auto file = std::make_unique<QFile>(m_path);
    // The old descriptor refers to the replaced file, and later writes through it would not reach
    // the new one.
    if (!file->open(QIODevice::ReadWrite | QIODevice::Unbuffered) || !lockFile(*file, true)) {
        // The table is closed before the error is set, because posting a pending edit during the
        // close can set an error text of its own.
        close();
        return failFile(QStringLiteral("was rewritten but cannot be opened again exclusively"));
    }
    // The old descriptor and its lock go here, once the new file is already locked.
    m_file = std::move(file);
    m_header.productionMdx = false;
    m_headerCleaned = true;
    return true;
}

// Grows the record area by doubling through reserve(), which reallocates in
// place: a plain append copies the whole area into fresh memory whenever it
// grows, and touching fresh pages is what a build of many rows mostly paid.
void Table::appendRecord(const QByteArray& record)
{
    const qsizetype needed = m_data.size() + record.size();
    // With 980 of 1000 bytes used, a record of 50 needs 1030, and the capacity goes to 2000. The
    // larger of the two values is taken so that the first record gets its room when the capacity
    // is still zero.
    if (needed > m_data.capacity())
        m_data.reserve(std::max(needed, 2 * m_data.capacity()));
    m_data.append(record);
    ++m_dataVersion;
}

bool Table::beginBulkAppend()
{
    if (!ensureBrowse() || !ensureWritable())
        return false;
    // At the end the file is replaced by what memory holds, so rows that another user added
    // meanwhile would be lost.
    if (!m_exclusive)
        return failFile(QStringLiteral("the table must be opened exclusively to append in bulk"));
    // From here on post() puts new rows in memory alone. A repeated call keeps the first count, by
    // which finishBulkAppend() sees whether rows were added.
    if (!m_bulk) {
        m_bulk = true;
        m_bulkFrom = m_header.recordCount;
    }
    return true;
}

bool Table::beginBulkChange()
{
    if (!beginBulkAppend())
        return false;
    // With this flag, edits, direct record writes and deleteRecords() wait in memory too, and
    // finishBulkAppend() writes them all at once.
    m_bulkEdits = true;
    return true;
}

void Table::closeDiscardingBulk()
{
    // The pending edit is cancelled and the flags are cleared before close(), which would
    // otherwise post the one and write out the rest. The file keeps the state it had when the bulk
    // began.
    if (m_state == TableState::Edit || m_state == TableState::Append)
        cancel();
    m_bulk = m_bulkEdits = m_bulkEdited = false;
    close();
}

bool Table::canWriteRecord(int recNo)
{
    if (!m_bulkEdits || m_state != TableState::Browse)
        return failFile(QStringLiteral("direct record writes need a bulk change"));
    // A filter or an order could move the row, which only post() follows.
    if (m_filtered || !m_tags.empty())
        return failFile(QStringLiteral("direct record writes need the table unfiltered and unordered"));
    if (recNo < 1 || quint32(recNo) > m_header.recordCount || isDeleted(recNo))
        return failFile(QStringLiteral("there is no record %1 to write").arg(recNo));
    return true;
}

bool Table::copyRecord(int fromRecNo, int toRecNo)
{
    if (!canWriteRecord(toRecNo))
        return false;
    if (fromRecNo < 1 || quint32(fromRecNo) > m_header.recordCount)
        return failFile(QStringLiteral("there is no record %1 to copy").arg(fromRecNo));
    // Besides being pointless, copying a record onto itself would give memcpy() overlapping
    // ranges, which it does not allow.
    if (fromRecNo == toRecNo)
        return true;
    const qsizetype length = m_header.recordLength;
    char* data = m_data.data();
    std::memcpy(data + qsizetype(toRecNo - 1) * length, data + qsizetype(fromRecNo - 1) * length, size_t(length));
    ++m_dataVersion;
    // A change inside existing records leaves the count as it was, so without this mark
    // finishBulkAppend() would find nothing to write.
    m_bulkEdited = true;
    notifyRecord(quint32(toRecNo));
    return true;
}

bool Table::setRecordValue(int recNo, int field, QByteArrayView value)
{
    if (!canWriteRecord(recNo))
        return false;
    if (field < 0 || field >= fieldCount())
        return failFile(QStringLiteral("unknown field number %1").arg(field));
    const FieldDef& def = m_header.fields[field];
    // The required check looks at the part that will be stored: five blanks and an X for a field
    // of five bytes count as empty.
    const qsizetype n = keptLength(value, def.length);
    if (def.required && trimTrailing(std::string_view(value.data(), size_t(n))).empty())
        return failFile(QStringLiteral("the field %1 must not be empty").arg(QString::fromLatin1(def.name)));
    char* at = m_data.data() + qsizetype(recNo - 1) * m_header.recordLength + m_header.offsets[field];
    const std::string_view before(at, size_t(def.length));
    // The value is unchanged when the stored field begins with it and holds just blanks after it.
    // The second test keeps "AB" from counting as equal to a stored "ABC".
    const bool same = std::string_view(value.data(), size_t(n)) == before.substr(0, size_t(n))
                      && before.find_first_not_of(' ', size_t(n)) == std::string_view::npos;
    // An unchanged value does not mark the bulk as edited, so a bulk that changed nothing ends
    // without a rewrite.
    if (same)
        return true;
    putFieldValue(at, def.length, value);
    ++m_dataVersion;
    m_bulkEdited = true;
    notifyRecord(quint32(recNo));
    return true;
}

bool Table::finishBulkAppend()
{
    if (!m_bulk)
        return true;
    // The pending row is posted while the bulk is still on, so that it joins the held rows instead
    // of being written to the file singly.
    if ((m_state == TableState::Append || (m_bulkEdits && m_state == TableState::Edit)) && !post())
        return false;
    // The flags go before the rewrite, because rewriteFile() may call close(), which calls this
    // method again; with m_bulk still set it would start a second rewrite.
    m_bulk = false;
    const bool edits = m_bulkEdits;
    const bool edited = m_bulkEdited;
    m_bulkEdits = m_bulkEdited = false;
    if (m_header.recordCount == m_bulkFrom && !edited)
        return true;
    if (!rewriteFile(m_data, m_header.recordCount)) {
        // If the table is still open, the bulk is pending again and a later call can repeat the
        // rewrite. If rewriteFile() had to close it, there is nothing left to hold.
        m_bulk = isOpen();
        m_bulkEdits = m_bulk && edits;
        m_bulkEdited = m_bulk && edited;
        return false;
    }
    return true;
}

bool Table::post()
{
    // Posting in the browse state succeeds and does nothing, so callers need not check the state
    // first.
    if (m_state != TableState::Edit && m_state != TableState::Append)
        return isOpen() || failFile(QStringLiteral("the table is not open"));
    // A refusal leaves state and buffer as they are, so the missing value can be filled in and the
    // row posted again.
    for (int i = 0; i < fieldCount(); ++i) {
        const FieldDef& f = m_header.fields[i];
        if (f.required && trimTrailing(fieldView(m_buffer.constData(), i)).empty())
            return failFile(QStringLiteral("the field %1 must not be empty").arg(QString::fromLatin1(f.name)));
    }
    if (m_state == TableState::Edit) {
        const quint32 rec = m_current;
        // Without a change nothing is written, and the date in the header stays too.
        if (m_buffer == m_original) {
            setState(TableState::Browse);
            return true;
        }
        // The file is written before memory is changed, so a failed write leaves the orders, the
        // view and the stored bytes as they were, with the edit still pending. In a bulk change
        // the mark replaces the write.
        if (m_bulkEdits)
            m_bulkEdited = true;
        else if (!writeAt(m_header.recordOffset(rec), m_buffer) || !writeHeaderUpdate())
            return false;
        // Looked up now, because the search goes by the stored key, which is about to change.
        const qsizetype oldPos = viewPos(rec);
        const bool nowVisible = !m_filtered || passesFilter(m_buffer.constData());
        const Tag* active = activeTag();
        std::vector<bool> keyChanged(m_tags.size());
        for (size_t t = 0; t < m_tags.size(); ++t) {
            const int f = m_tags[t].field;
            keyChanged[t] = fieldView(m_buffer.constData(), f) != fieldView(m_original.constData(), f);
        }
        const bool moves = active && keyChanged[size_t(m_activeTag)];
        bool structural = false;
        // Take the record out of every order while its old bytes are in place.
        if (oldPos >= 0 && (!nowVisible || moves)) {
            m_view.erase(m_view.begin() + oldPos);
            structural = true;
        }
        for (size_t t = 0; t < m_tags.size(); ++t) {
            if (!keyChanged[t])
                continue;
            Tag& tag = m_tags[t];
            // Searches by the old key, still in m_data. The test e != p makes the search stop at
            // the record itself instead of passing it.
            auto it = std::lower_bound(tag.order.begin(), tag.order.end(), rec, [&](quint32 e, quint32 p) {
                return e != p && tagLess(tag, recordPtr(e), e, p);
            });
            if (it != tag.order.end() && *it == rec)
                tag.order.erase(it);
        }
        std::memcpy(m_data.data() + qsizetype(rec - 1) * m_header.recordLength, m_buffer.constData(),
                    size_t(m_header.recordLength));
        ++m_dataVersion;
        for (size_t t = 0; t < m_tags.size(); ++t) {
            if (!keyChanged[t])
                continue;
            Tag& tag = m_tags[t];
            // The record is out of the order and its new bytes are stored, so tagLess() now finds
            // the place of the new key.
            auto it = std::lower_bound(tag.order.begin(), tag.order.end(), rec, [&](quint32 e, quint32 p) {
                return tagLess(tag, recordPtr(e), e, p);
            });
            tag.order.insert(it, rec);
        }
        // Inserted when the row was hidden before or its key in the active order changed. A row
        // that no longer passes the filter stays out, while m_current still names it.
        if (nowVisible && (oldPos < 0 || moves)) {
            m_view.insert(m_view.begin() + lowerPos(recordPtr(rec), rec), rec);
            structural = true;
        }
        m_cachedPos = -1;
        setState(TableState::Browse);
        // A row that came, went or moved shifts others, so listeners must reload; otherwise it is
        // enough to name the one record.
        if (structural)
            notifyReset();
        else
            notifyRecord(rec);
        return true;
    }

    // Append: another table object or program may have appended meanwhile.
    if (!m_exclusive) {
        m_file->seek(DbfHeader::kRecordCountOffset);
        const QByteArray b = m_file->read(4);
        if (b.size() == 4) {
            // Each byte passes through quint8 first, so that one above 0x7F does not turn into a
            // negative number when widened.
            const quint32 onDisk = quint32(quint8(b[0])) | (quint32(quint8(b[1])) << 8)
                | (quint32(quint8(b[2])) << 16) | (quint32(quint8(b[3])) << 24);
            // The count is believed as far as the file has room for whole records. The division
            // drops the end marker: (181 - 117) / 21 is 3, with one byte left over.
            const qint64 room = (m_file->size() - m_header.headerLength) / m_header.recordLength;
            if (onDisk > m_header.recordCount && onDisk <= room) {
                m_file->seek(m_header.recordOffset(m_header.recordCount + 1));
                const qint64 extra = qint64(onDisk - m_header.recordCount) * m_header.recordLength;
                const QByteArray more = m_file->read(extra);
                // The other user's records are taken over in full or not at all. They get their
                // numbers first, so that the new row goes behind them instead of over them.
                if (more.size() == extra) {
                    m_data.append(more);
                    ++m_dataVersion;
                    m_header.recordCount = onDisk;
                    for (Tag& t : m_tags)
                        sortTag(t);
                    rebuildView();
                }
            }
        }
    }
    const quint32 rec = m_header.recordCount + 1;
    if (m_bulk) {
        m_header.recordCount = rec;
    } else {
        QByteArray bytes = m_buffer;
        // The record overwrites the old end marker, so a new one is written along with it.
        bytes.append(DbfHeader::kEndOfFile);
        if (!writeAt(m_header.recordOffset(rec), bytes))
            return false;
        // writeHeaderUpdate() writes the count from m_header, so it is raised before the call and
        // taken back on failure. The record is already in the file by then, and the header does
        // not count it until this write succeeds.
        m_header.recordCount = rec;
        if (!writeHeaderUpdate()) {
            m_header.recordCount = rec - 1;
            return false;
        }
    }
    // The bytes must be in m_data before the searches below, since tagLess() reads the new record
    // from there. Having the highest number, it lands behind records with an equal key.
    appendRecord(m_buffer);
    for (Tag& tag : m_tags) {
        auto it = std::lower_bound(tag.order.begin(), tag.order.end(), rec, [&](quint32 e, quint32 p) {
            return tagLess(tag, recordPtr(e), e, p);
        });
        tag.order.insert(it, rec);
    }
    if (!m_filtered || passesFilter(m_buffer.constData()))
        m_view.insert(m_view.begin() + lowerPos(recordPtr(rec), rec), rec);
    m_cachedPos = -1;
    // The new record becomes current even when the filter hides it; next() and prior() then work
    // from the place it would have.
    m_current = rec;
    m_bof = m_eof = false;
    setState(TableState::Browse);
    notifyReset();
    notifyCurrent();
    return true;
}

void Table::cancel()
{
    if (m_state == TableState::Append) {
        // The cursor never left the row that was current before the append.
        setState(TableState::Browse);
        resync();
        // Sent even if the record is the same as before, because RecNo() was 0 during the append
        // and is a number again now.
        notifyCurrent();
    } else if (m_state == TableState::Edit) {
        setState(TableState::Browse);
        // The stored record did not change, but listeners may show values from the buffer and have
        // to read it again.
        notifyRecord(m_current);
    }
    m_buffer.clear();
    m_original.clear();
}

bool Table::deleteRecord()
{
    if (!ensureBrowse() || !ensureWritable())
        return false;
    if (m_current == 0)
        return failFile(QStringLiteral("there is no current record to delete"));
    // The record may be a held one that is not in the file yet, and its flag is about to be
    // written there.
    if (!finishBulkAppend())
        return false;
    const quint32 rec = m_current;
    // Just the flag byte changes; the field bytes stay until pack() removes the record. The tag
    // orders keep it as well, and rebuildView() leaves it out.
    if (!writeAt(m_header.recordOffset(rec), QByteArray(1, DbfHeader::kDeleted)) || !writeHeaderUpdate())
        return false;
    qsizetype pos = viewPos(rec);
    if (pos >= 0)
        m_view.erase(m_view.begin() + pos);
    else
        pos = lowerPos(recordPtr(rec), rec);
    m_data[qsizetype(rec - 1) * m_header.recordLength] = DbfHeader::kDeleted;
    ++m_dataVersion;
    m_cachedPos = -1;
    if (m_view.empty())
        setCurrent(0, true, true);
    else
        placeAt(std::min(pos, qsizetype(m_view.size()) - 1));
    notifyReset();
    return true;
}

bool Table::deleteRecords(const std::vector<int>& recNos)
{
    if (!ensureBrowse() || !ensureWritable())
        return false;
    // During a bulk change the marks wait in memory with the other changes.
    const bool held = isBulkChanging();
    if (!held && !finishBulkAppend())
        return false;
    bool marked = false;
    bool ok = true;
    for (int rec : recNos) {
        // Numbers out of range or already deleted are passed over, so duplicates in the list do no
        // harm.
        if (rec < 1 || quint32(rec) > m_header.recordCount || isDeleted(rec))
            continue;
        if (!held && !writeAt(m_header.recordOffset(quint32(rec)), QByteArray(1, DbfHeader::kDeleted))) {
            // A failed write ends the loop, but the records marked before it are deleted in the
            // file. The header, the view and the cursor are therefore still brought up to date,
            // and the result is false.
            ok = false;
            break;
        }
        m_data[qsizetype(rec - 1) * m_header.recordLength] = DbfHeader::kDeleted;
        ++m_dataVersion;
        marked = true;
    }
    if (!marked)
        return ok;
    if (held)
        m_bulkEdited = true;
    else
        ok = writeHeaderUpdate() && ok;
    // One pass over the view, instead of a search and an erase for each record.
    std::erase_if(m_view, [this](quint32 rec) { return *recordPtr(rec) == DbfHeader::kDeleted; });
    m_cachedPos = -1;
    resync();
    notifyReset();
    return ok;
}

QByteArray Table::packedRecords(quint32* count) const
{
    QByteArray kept;
    kept.reserve(m_data.size());
    *count = 0;
    // Works from memory, so rows held by a bulk are included. Records behind a deleted one get
    // lower numbers: if 2 is deleted, 3 becomes 2.
    for (quint32 rec = 1; rec <= m_header.recordCount; ++rec) {
        const char* r = recordPtr(rec);
        if (*r == DbfHeader::kDeleted)
            continue;
        kept.append(r, m_header.recordLength);
        ++*count;
    }
    return kept;
}

bool Table::writePackedCopy(const QString& path)
{
    // Needs no write access to the table itself, which stays open and unpacked. For the table's
    // own path pack() is the way, since it also moves the lock to the new file and renumbers the
    // records in memory.
    if (!ensureBrowse())
        return false;
    quint32 count = 0;
    const QByteArray kept = packedRecords(&count);
    return writeFile(path, kept, count);
}

bool Table::pack()
{
    if (!ensureBrowse() || !ensureWritable())
        return false;
    if (!m_exclusive)
        return failFile(QStringLiteral("the table must be opened exclusively to pack it"));
    // What a bulk append or change holds goes into the packed file, which is
    // written whole anyway; should that fail, the bulk is still pending.
    const bool bulk = m_bulk, bulkEdits = m_bulkEdits, bulkEdited = m_bulkEdited;
    // Cleared before the rewrite for the same reason as in finishBulkAppend(): a close() inside it
    // would otherwise write the unpacked records again.
    m_bulk = m_bulkEdits = m_bulkEdited = false;
    quint32 count = 0;
    QByteArray kept = packedRecords(&count);
    if (!rewriteFile(kept, count)) {
        m_bulk = bulk;
        m_bulkEdits = bulkEdits;
        m_bulkEdited = bulkEdited;
        return false;
    }
    // Memory follows once the packed file is in place; until then the old data still matches the
    // old file.
    m_data = std::move(kept);
    ++m_dataVersion;
    m_header.recordCount = count;
    // The records have new numbers, so the orders are sorted from scratch and the cursor goes to
    // the first row instead of to its old number.
    for (Tag& t : m_tags)
        sortTag(t);
    rebuildView();
    m_current = 0;
    if (!m_view.empty()) {
        m_cachedPos = 0;
        m_current = m_view.front();
    }
    m_bof = true;
    m_eof = m_view.empty();
    notifyReset();
    // Sent without comparing numbers, because the same number may now stand for a different
    // record.
    notifyCurrent();
    return true;
}

// ---------------------------------------------------------------- filter

bool Table::setFilterText(const QByteArray& text)
{
    QString why;
    auto parsed = Filter::parse(text, &why);
    // A text that cannot be parsed leaves the current filter in force.
    if (!parsed)
        return failFile(why);
    return setFilter(*parsed);
}

bool Table::setFilter(const Filter& filter)
{
    // On a closed table the filter is just remembered; its field names are checked at the next
    // open().
    if (!isOpen()) {
        m_filter = filter;
        return true;
    }
    if (!ensureBrowse())
        return false;
    auto bound = bind(filter);
    if (!bound)
        return false;
    // Filter and bound clauses change together, after binding succeeded. While filtering is off
    // the view is not affected, and setFiltered(true) applies them later.
    m_filter = filter;
    m_bound = std::move(*bound);
    if (m_filtered) {
        rebuildView();
        resync();
        notifyReset();
    }
    return true;
}

bool Table::setFiltered(bool on)
{
    if (on == m_filtered)
        return true;
    // A pending edit is posted before the rows change; if that fails, filtering stays as it was.
    if (isOpen() && !ensureBrowse())
        return false;
    m_filtered = on;
    if (isOpen()) {
        rebuildView();
        resync();
        notifyReset();
    }
    return true;
}

// ---------------------------------------------------------------- index tags

bool Table::addIndexTag(const QString& name, QAnyStringView field, IndexOptions options)
{
    if (!ensureBrowse())
        return false;
    if (name.trimmed().isEmpty())
        return failFile(QStringLiteral("an index tag needs a name"));
    const int f = fieldIndex(field);
    if (f < 0)
        return failFile(QStringLiteral("index tag %1: unknown field %2").arg(name, field.toString()));
    Tag tag;
    // The field name is taken from the header, and open() uses it to find the field again. Nothing
    // is written to disk for a tag; its order lives in memory and is sorted at each open().
    tag.def = {name, m_header.fields[f].name, options};
    tag.field = f;
    sortTag(tag);
    bool replaced = false;
    for (Tag& existing : m_tags) {
        if (existing.def.name.compare(name, Qt::CaseInsensitive) == 0) {
            // A tag of the same name is replaced at its position, so m_activeTag goes on pointing
            // at the right one.
            existing = std::move(tag);
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        m_tags.push_back(std::move(tag));
        // setIndexName() may have named this tag before it existed; it becomes the active one now.
        if (m_indexName.compare(name, Qt::CaseInsensitive) == 0)
            m_activeTag = int(m_tags.size()) - 1;
    }
    if (m_activeTag >= 0 && m_tags[size_t(m_activeTag)].def.name.compare(name, Qt::CaseInsensitive) == 0) {
        rebuildView();
        resync();
        notifyReset();
    }
    return true;
}

bool Table::regenerateIndexes()
{
    if (!ensureBrowse())
        return false;
    // Sorts the records in memory again and does not read the file; refresh() does both.
    for (Tag& t : m_tags)
        sortTag(t);
    rebuildView();
    resync();
    notifyReset();
    return true;
}

QList<IndexTag> Table::indexTags() const
{
    QList<IndexTag> tags;
    for (const Tag& t : m_tags)
        tags.append(t.def);
    return tags;
}

void Table::setIndexName(const QString& name)
{
    if (isOpen() && !ensureBrowse())
        return;
    // A name without a matching tag is remembered and takes effect when addIndexTag() adds one.
    // Until then, and for an empty name, the rows stand in record number order.
    m_indexName = name;
    m_activeTag = -1;
    for (size_t i = 0; i < m_tags.size(); ++i) {
        if (!name.isEmpty() && m_tags[i].def.name.compare(name, Qt::CaseInsensitive) == 0)
            m_activeTag = int(i);
    }
    if (isOpen()) {
        rebuildView();
        resync();
        notifyReset();
    }
}

// ---------------------------------------------------------------- notification

void Table::setState(TableState state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void Table::DisableControls()
{
    ++m_disableCount;
}

void Table::EnableControls()
{
    // A surplus call is ignored, so the count cannot fall below zero. Calls may be nested, and the
    // last EnableControls() lets the signals through again.
    if (m_disableCount == 0)
        return;
    if (--m_disableCount == 0 && m_heldReset) {
        // Cleared before the signals go out, as a listener may itself disable and enable the
        // controls. One reset and one currentChanged stand for everything that was held back.
        m_heldReset = false;
        emit dataReset();
        emit currentChanged(RecNo());
    }
}

void Table::notifyReset()
{
    // While the controls are disabled, what happened is reduced to one flag, so a single changed
    // record also ends in a full reset. stateChanged is not held back.
    if (m_disableCount > 0) {
        m_heldReset = true;
        return;
    }
    emit dataReset();
}

void Table::notifyRecord(quint32 recNo)
{
    if (m_disableCount > 0) {
        m_heldReset = true;
        return;
    }
    emit recordChanged(int(recNo));
}

void Table::notifyCurrent()
{
    if (m_disableCount > 0) {
        m_heldReset = true;
        return;
    }
    emit currentChanged(RecNo());
}

} // namespace brenkolt::platform::dbf
