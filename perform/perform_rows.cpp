// The song starters' reader over regs.dbf and regsi.dbf.

#include "perform/perform_rows.h"

#include "platform/dbf/table.h"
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
    const songdb::SongDatabase::BankRow bank = m_database.bankOfCurrentRow();
    if (!bank.found)
        return {};
    return {true, songdb::fieldText(bank.bank), songdb::fieldText(bank.pdf), songdb::fieldText(bank.txt)};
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
