// Writing MemoryContents.log.

#include "bank/content_log.h"

namespace brenkolt::bank {

bool ContentLogFile::open(const QString& path)
{
    if (!m_file.open(path, QIODevice::Text))
        return false;
    m_pending.reserve(kBlockSize + 1024);
    m_lines = 0;
    return true;
}

void ContentLogFile::line(const QString& text)
{
    if (!m_file.isOpen() || m_file.failed())
        return;
    utf8Line(text.toUtf8());
}

void ContentLogFile::utf8Line(QByteArrayView text)
{
    if (!m_file.isOpen() || m_file.failed())
        return;
    m_pending.append(text);
    m_pending.append('\n');
    ++m_lines;
    // A run over many banks writes many short lines; they go out in blocks.
    if (m_pending.size() >= kBlockSize)
        flush();
}

void ContentLogFile::flush()
{
    if (!m_pending.isEmpty())
        m_file.write(m_pending);
    m_pending.resize(0);
}

bool ContentLogFile::close()
{
    flush();
    m_pending.clear();
    return m_file.commit();
}

} // namespace brenkolt::bank
