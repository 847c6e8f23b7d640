// The one-pass table writer: rows go through a small buffer into the
// temporary file, and only the header's count and date are patched at the end.

#include "platform/dbf/table_writer.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/file.h>
#endif

namespace brenkolt::platform::dbf {

namespace {

// Rows are written out in pieces of about this size: large enough that the
// system calls do not count, small enough to stay in memory already in use.
constexpr qsizetype kPendingBytes = 256 * 1024;

// True unless another engine user holds the table open exclusively.
bool noExclusiveHolder(const QString& path)
{
#ifdef Q_OS_UNIX
    QFile probe(path);
    if (!probe.exists() || !probe.open(QIODevice::ReadOnly))
        return true;
    return ::flock(probe.handle(), LOCK_EX | LOCK_NB) == 0;
#else
    Q_UNUSED(path);
    return true;
#endif
}

} // namespace

TableWriter::TableWriter(QString filePath, QList<FieldDef> fields)
    : m_path(std::move(filePath)), m_fields(std::move(fields))
{
}

TableWriter::~TableWriter()
{
    abandon();
}

bool TableWriter::fail(const QString& what)
{
    m_error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_path), what);
    return false;
}

void TableWriter::abandon()
{
    m_out.cancel();
    m_pending.clear();
}

bool TableWriter::open()
{
    abandon();
    m_count = 0;
    m_error.clear();
    if (const QString invalid = DbfHeader::validateFields(m_fields); !invalid.isEmpty())
        return fail(invalid);
    if (!noExclusiveHolder(m_path))
        return fail(QStringLiteral("the table is open in another window or program"));
    m_offsets.clear();
    m_recordLength = 1;
    for (const FieldDef& f : m_fields) {
        m_offsets.append(m_recordLength);
        m_recordLength += f.length;
    }
    const QByteArray header = DbfHeader::build(m_fields, m_today ? m_today() : QDate::currentDate());
    m_row = QByteArray(m_recordLength, ' ');
    if (!m_out.open(m_path))
        return fail(QStringLiteral("cannot be written (%1)").arg(m_out.errorString()));
    m_pending.clear();
    m_pending.reserve(std::max<qsizetype>(kPendingBytes, header.size() + m_recordLength + 1));
    m_pending.append(header);
    return true;
}

int TableWriter::fieldIndex(QAnyStringView name) const
{
    const QByteArray wanted = name.toString().toLatin1();
    for (int i = 0; i < m_fields.size(); ++i) {
        if (qstricmp(m_fields[i].name.constData(), wanted.constData()) == 0)
            return i;
    }
    return -1;
}

bool TableWriter::setValue(int field, QByteArrayView value)
{
    if (field < 0 || field >= m_fields.size())
        return fail(QStringLiteral("unknown field number %1").arg(field));
    putFieldValue(m_row.data() + m_offsets[field], m_fields[field].length, value);
    return true;
}

// Writes the whole of the pending bytes; the system's reason when a short
// write (a full disk) stopped it.
bool TableWriter::flushRows()
{
    if (m_pending.isEmpty())
        return true;
    if (!m_out.write(m_pending)) {
        const QString reason = m_out.errorString();
        abandon();
        return fail(QStringLiteral("cannot be written (%1)").arg(reason));
    }
    m_pending.resize(0); // keeps the buffer for the next rows
    return true;
}

bool TableWriter::post()
{
    if (!m_out.isOpen())
        return m_error.isEmpty() ? fail(QStringLiteral("the table is not being written")) : false;
    if (m_pending.size() + m_recordLength > m_pending.capacity() && !flushRows())
        return false;
    m_pending.append(m_row);
    m_row.fill(' ');
    ++m_count;
    return true;
}

bool TableWriter::finish()
{
    if (!m_out.isOpen())
        return m_error.isEmpty() ? fail(QStringLiteral("the table is not being written")) : false;
    m_pending.append(DbfHeader::kEndOfFile);
    if (!flushRows())
        return false;
    // Count and date are known only now; they go where createTable() and the
    // row-by-row appends leave them.
    QByteArray patch = DbfHeader::dateBytes(m_today ? m_today() : QDate::currentDate());
    for (int i = 0; i < 4; ++i)
        patch.append(char((m_count >> (8 * i)) & 0xFF));
    if (!m_out.writeAt(DbfHeader::kDateOffset, patch) || !m_out.commit()) {
        const QString reason = m_out.errorString();
        abandon();
        return fail(QStringLiteral("cannot be written (%1)").arg(reason));
    }
    m_pending.clear();
    m_pending.squeeze();
    return true;
}

} // namespace brenkolt::platform::dbf
