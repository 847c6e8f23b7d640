// The song starters' reader over regs.dbf and regsi.dbf.

#include "perform/perform_rows.h"

#include "platform/dbf/table.h"
#include "songdb/create_database.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"

namespace brenkolt::perform {

bool SongDatabasePerformRows::exists() const
{
    return m_database.Dbf1() != nullptr;
}

bool SongDatabasePerformRows::isOpen() const
{
    return m_table.isOpen();
}

bool SongDatabasePerformRows::regsExists() const
{
    return m_database.regsExists();
}

SongRowFields SongDatabasePerformRows::current() const
{
    SongRowFields row;
    if (!isOpen())
        return row;
    row.Bank = value("BANK");
    row.NR = value("NR");
    row.SubDir = value("SUBDIR");
    row.Mem = value("MEM");
    row.PDF = value("PDF");
    row.TXT = value("TXT");
    // The table keeps long names cut: the song is performed, and its score
    // and text found, by the real folder and bank file.
    const QString bankFolder = m_database.bankFolder();
    if (songdb::rowKindOf(m_table.value("REG")) == songdb::RowKind::Bank) {
        const bank::RowBank real = bank::bankOfRow(bankFolder, *m_database.Dbf1());
        if (real.known()) {
            row.Bank = real.bank;
            row.SubDir = real.subDir;
            row.PDF = songdb::wholeLinkName(row.PDF, real.bank);
            row.TXT = songdb::wholeLinkName(row.TXT, real.bank);
        }
    } else {
        bool known = false;
        const QString subDir = bank::subDirOfRow(bankFolder, *m_database.Dbf1(), 0, &known);
        if (known && !subDir.isEmpty())
            row.SubDir = subDir;
    }
    return row;
}

QString SongDatabasePerformRows::value(const char* field) const
{
    return songdb::fieldText(m_table.value(field));
}

bool SongDatabasePerformRows::next()
{
    return m_table.next();
}

bool SongDatabasePerformRows::eof() const
{
    return !isOpen() || m_database.Dbf1()->eof();
}

BankRowLinks SongDatabasePerformRows::bankOfCurrentRow()
{
    const songdb::SongDatabase::BankRow row = m_database.bankOfCurrentRow();
    if (!row.found)
        return {};
    const bank::RowBank real = m_database.bankFileOfCurrentRow();
    const QString file = real.known() ? real.bank : songdb::fieldText(row.bank);
    return {true, file, songdb::wholeLinkName(songdb::fieldText(row.pdf), file),
            songdb::wholeLinkName(songdb::fieldText(row.txt), file)};
}

QString SongDatabasePerformRows::GetBankFilePath(bool UseExt)
{
    return m_database.GetBankFilePath(UseExt);
}

midi::RegistrationRow SongDatabasePerformRows::currentRow()
{
    return m_registration.currentRow();
}

} // namespace brenkolt::perform
