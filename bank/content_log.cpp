// Writing MemoryContents.log.

#include "bank/content_log.h"

namespace brenkolt::bank {

bool ContentLogFile::open(const QString& path)
{
    auto file = std::make_unique<QSaveFile>(path);
    // Unbuffered, so that a full disk shows at the failed line and not as a
    // commit that reports success for a truncated log.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered)) {
        m_error = file->errorString();
        return false;
    }
    m_file = std::move(file);
    m_failed = false;
    m_pending.reserve(kBlockSize + 1024);
    return true;
}

void ContentLogFile::line(const QString& text)
{
    if (!m_file || m_failed)
        return;
    utf8Line(text.toUtf8());
}

void ContentLogFile::utf8Line(QByteArrayView text)
{
    if (!m_file || m_failed)
        return;
    m_pending.append(text);
    m_pending.append('\n');
    // A run over many banks writes many short lines; they go out in blocks.
    if (m_pending.size() >= kBlockSize)
        flush();
}

void ContentLogFile::flush()
{
    if (!m_file || m_failed || m_pending.isEmpty())
        return;
    if (m_file->write(m_pending) != m_pending.size()) {
        m_failed = true;
        m_error = m_file->errorString();
    }
    m_pending.resize(0);
}

bool ContentLogFile::close()
{
    flush();
    m_pending.clear();
    bool done = !m_failed;
    if (m_file && m_failed)
        m_file->cancelWriting();
    else if (m_file && !m_file->commit()) {
        m_error = m_file->errorString();
        done = false;
    }
    m_file.reset();
    m_failed = false;
    return done;
}

} // namespace brenkolt::bank
