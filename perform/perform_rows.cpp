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
    BankRowLinks links;
    // GetBankFilePath leaves regsi.dbf on the bank's row when it finds one.
    if (m_database.GetBankFilePath(false).isEmpty())
        return links;
    const platform::dbf::Table& regsi = *m_database.Dbf2();
    links.found = true;
    links.Bank = songdb::fieldText(regsi.value("BANK"));
    links.PDF = songdb::fieldText(regsi.value("PDF"));
    links.TXT = songdb::fieldText(regsi.value("TXT"));
    return links;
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
