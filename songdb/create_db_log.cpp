// The lines of CreateDbLog.txt.

#include "songdb/create_db_log.h"

#include "foundation/captions.h"

#include <QDir>

namespace brenkolt::songdb {

namespace {
// The log names a bank the way the user sees it on the keyboard's drive.
QString shown(const QString& subDir, const QString& bankFile)
{
    // Both names are taken as they stand: "Pop" and "Song.S917.RGT" give "\Pop\Song.S917.RGT". The
    // separator is a backslash on every system, whatever the build machine uses.
    return QLatin1Char('\\') + subDir + QLatin1Char('\\') + bankFile;
}
} // namespace

bool CreateDbLog::open(const QString& path)
{
    // The count goes back to 0 before the file is tried, so after a failed open ErrorCount() does
    // not show the figure of an earlier build.
    m_count = 0;
    return m_file.open(path, QIODevice::Text);
}

void CreateDbLog::line(const QString& text)
{
    // info() makes the same test, but without this one the count would grow for lines that no file
    // receives.
    if (!m_file.isOpen())
        return;
    info(text);
    ++m_count;
}

void CreateDbLog::info(const QString& text)
{
    // Without an open file the text is dropped silently, so a caller need not ask isOpen() first.
    // The text goes out as UTF-8, and the count is left alone.
    if (m_file.isOpen())
        m_file.write(text.toUtf8() + '\n');
}

bool CreateDbLog::close()
{
    // The count is not touched here, so ErrorCount() can still be read after closing, until the
    // next open().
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
    // The length is printed as the caller measured it; nothing here compares it with the 38 in the
    // text.
    return foundation::caption("The bank name is too long (%1) . Maximum 38 characters. \"%2\"")
        .arg(QString::number(length), shown(subDir, bankFile));
}

QString CreateDbLog::emptyBankReplacedLine(const QString& subDir, const QString& bankFile, const QString& backup)
{
    // Both texts go into one arg() call, which fills the places in a single pass. With chained
    // calls, a "%2" inside a bank's name would itself be replaced by the backup path.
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
    // shownFile already comes as a path below the Bank folder with its leading backslash, so
    // shown() must not be applied again.
    return foundation::caption("No registration links the FNR MIDI file %1; it was moved to the pool as %2")
        .arg(shownFile, poolFile);
}

QString CreateDbLog::fnrFileLeftLine(const QString& shownFile, const QString& reason)
{
    return foundation::caption("No registration links the FNR MIDI file %1, and it was left in place: %2")
        .arg(shownFile, reason);
}

QString CreateDbLog::subDirTooLongForFieldLine(const QString& subDir, int bytes, const QString& kept)
{
    // This limit counts bytes, the one in subDirTooLongLine characters. Eleven "ü" are within 20
    // characters but take 22 bytes in UTF-8.
    return foundation::caption(
               "The bank subdirectory \"%1\" takes %2 bytes; the database holds 20 and keeps \"%3\"")
        .arg(subDir, QString::number(bytes), kept);
}

QString CreateDbLog::bankFileTooLongForFieldLine(int bytes, const QString& kept, const QString& subDir,
                                                 const QString& bankFile)
{
    return foundation::caption("The bank file name takes %1 bytes; the database holds 54 and keeps \"%2\": %3")
        .arg(QString::number(bytes), kept, shown(subDir, bankFile));
}

QString CreateDbLog::memoryNameTooLongForFieldLine(int memory, int bytes, const QString& kept,
                                                   const QString& subDir, const QString& bankFile)
{
    return foundation::caption("The name of memory %1 takes %2 bytes; the database holds 54 and keeps \"%3\": %4")
        .arg(QString::number(memory), QString::number(bytes), kept, shown(subDir, bankFile));
}

QString CreateDbLog::cutNameLine(int memory, const QString& droppedHex, const QString& subDir,
                                 const QString& bankFile)
{
    // droppedHex is ready-made text and goes in unchanged; the raw bytes could not be shown, being
    // only part of a character.
    return foundation::caption("The name of memory %1 ends inside a character; its broken end (%2) was dropped: %3")
        .arg(QString::number(memory), droppedHex, shown(subDir, bankFile));
}

QString CreateDbLog::notUtf8NameLine(const QString& shownFile)
{
    return foundation::caption(
               "The name is not UTF-8 (an older system wrote it), so the bank cannot be entered; please rename: %1")
        .arg(shownFile);
}

QString CreateDbLog::noMemoryLine(const QString& subDir, const QString& bankFile)
{
    return foundation::caption("No memory in the bank: %1").arg(shown(subDir, bankFile));
}

} // namespace brenkolt::songdb
