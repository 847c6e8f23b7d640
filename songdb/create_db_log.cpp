// The lines of CreateDbLog.txt.

#include "songdb/create_db_log.h"

#include <QDir>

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
    m_count = 0;
    return m_file.open(path, QIODevice::Text);
}

void CreateDbLog::line(const QString& text)
{
    if (!m_file.isOpen())
        return;
    m_file.write(text.toUtf8() + '\n');
    ++m_count;
}

bool CreateDbLog::close()
{
    return m_file.commit();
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
