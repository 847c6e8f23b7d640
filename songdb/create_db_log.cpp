// The lines of CreateDbLog.txt.

#include "songdb/create_db_log.h"

#include <QDir>

#include <cerrno>
#include <cstring>

namespace brenkolt::songdb {

namespace {
// The log names a bank the way the user sees it on the keyboard's drive.
QString shown(const QString& subDir, const QString& bankFile)
{
    return QLatin1Char('\\') + subDir + QLatin1Char('\\') + bankFile;
}
} // namespace

bool CreateDbLog::open(const QString& path)
{
    auto file = std::make_unique<QSaveFile>(path);
    // Unbuffered, so that a short write (a full disk) is noticed: a buffered
    // one can end in a commit that reports success for a truncated log.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered)) {
        m_error = file->errorString();
        return false;
    }
    m_file = std::move(file);
    m_count = 0;
    m_failed = false;
    return true;
}

void CreateDbLog::line(const QString& text)
{
    if (!m_file)
        return;
    const QByteArray bytes = text.toUtf8() + '\n';
    errno = 0;
    if (!m_failed && m_file->write(bytes) != bytes.size()) {
        m_failed = true;
        m_error = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : m_file->errorString();
    }
    ++m_count;
}

bool CreateDbLog::close()
{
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

QString CreateDbLog::wrongIconLine(const QString& subDir, const QString& bankFile)
{
    return QStringLiteral("Wrong file name, dot before the icon \".S917\" is missing: ") + shown(subDir, bankFile);
}

QString CreateDbLog::subDirTooLongLine(const QString& subDir)
{
    return QStringLiteral("The length of the bank subdirectory: \"") + subDir
           + QStringLiteral("\" is too long. Maximum 20 characters.");
}

QString CreateDbLog::bankNameTooLongLine(int length, const QString& subDir, const QString& bankFile)
{
    return QStringLiteral("The bank name is too long (") + QString::number(length)
           + QStringLiteral(") . Maximum 38 characters. \"") + shown(subDir, bankFile) + QLatin1Char('"');
}

QString CreateDbLog::emptyBankReplacedLine(const QString& subDir, const QString& bankFile, const QString& backup)
{
    return QStringLiteral("The empty bank was replaced with the default bank. ") + shown(subDir, bankFile)
           + QStringLiteral(" The old file was moved to: ") + QDir::toNativeSeparators(backup);
}

QString CreateDbLog::unreadMemoryLine(int memory, const QString& subDir, const QString& bankFile)
{
    return QStringLiteral("Memory ") + QString::number(memory)
           + QStringLiteral(" could not be read (damaged name item or wrong length) and has no row: ")
           + shown(subDir, bankFile);
}

QString CreateDbLog::incompleteBankLine(const QString& subDir, const QString& bankFile)
{
    return QStringLiteral("The bank is cut or damaged (no end marker \"FEnd\", or larger than 400,000 bytes): ")
           + shown(subDir, bankFile);
}

QString CreateDbLog::noMemoryLine(const QString& subDir, const QString& bankFile)
{
    return QStringLiteral("No memory in the bank: ") + shown(subDir, bankFile);
}

} // namespace brenkolt::songdb
