// The lines of CreateDbLog.txt.

#include "songdb/create_db_log.h"

#include "foundation/captions.h"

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
    info(text);
    ++m_count;
}

void CreateDbLog::info(const QString& text)
{
    if (m_file.isOpen())
        m_file.write(text.toUtf8() + '\n');
}

bool CreateDbLog::close()
{
    return m_file.commit();
}

QString CreateDbLog::wrongIconLine(const QString& subDir, const QString& bankFile)
{
    return foundation::caption("Wrong file name, dot before the icon \".S917\" is missing: %1")
        .arg(shown(subDir, bankFile));
}

QString CreateDbLog::subDirTooLongLine(const QString& subDir)
{
    return foundation::caption("The length of the bank subdirectory: \"%1\" is too long. Maximum 20 characters.")
        .arg(subDir);
}

QString CreateDbLog::bankNameTooLongLine(int length, const QString& subDir, const QString& bankFile)
{
    return foundation::caption("The bank name is too long (%1) . Maximum 38 characters. \"%2\"")
        .arg(QString::number(length), shown(subDir, bankFile));
}

QString CreateDbLog::emptyBankReplacedLine(const QString& subDir, const QString& bankFile, const QString& backup)
{
    return foundation::caption("The empty bank was replaced with the default bank. %1 The old file was moved to: %2")
        .arg(shown(subDir, bankFile), QDir::toNativeSeparators(backup));
}

QString CreateDbLog::unreadMemoryLine(int memory, const QString& subDir, const QString& bankFile)
{
    return foundation::caption("Memory %1 could not be read (damaged name item or wrong length) and has no row: %2")
        .arg(QString::number(memory), shown(subDir, bankFile));
}

QString CreateDbLog::incompleteBankLine(const QString& subDir, const QString& bankFile)
{
    return foundation::caption(
               "The bank is cut or damaged (no end marker \"FEnd\", or larger than 400,000 bytes): %1")
        .arg(shown(subDir, bankFile));
}

QString CreateDbLog::fnrFileToPoolLine(const QString& shownFile, const QString& poolFile)
{
    return foundation::caption("No registration links the FNR MIDI file %1; it was moved to the pool as %2")
        .arg(shownFile, poolFile);
}

QString CreateDbLog::fnrFileLeftLine(const QString& shownFile)
{
    return foundation::caption(
               "No registration links the FNR MIDI file %1, and the pool holds a file of its number; it was left in place")
        .arg(shownFile);
}

QString CreateDbLog::noMemoryLine(const QString& subDir, const QString& bankFile)
{
    return foundation::caption("No memory in the bank: %1").arg(shown(subDir, bankFile));
}

} // namespace brenkolt::songdb
