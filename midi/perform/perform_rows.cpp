// The song starters' reader over regs.dbf and regsi.dbf.

#include "midi/perform/perform_rows.h"

#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"

namespace brenkolt::midi {

// Reads the song row on which the shared SongDatabase currently stands, so a next() changes what
// the later reads return. Song fields pass through value(), which gives empty text without an open
// song table. The bank's fields come from regsi.dbf, which bankOfCurrentRow() first has to place
// on the matching row.
bool SongDatabasePerformRows::exists() const
{
    return m_database.Dbf1() != nullptr;
}

bool SongDatabasePerformRows::isOpen() const
{
    return m_database.songTableOpen();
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
    if (!isOpen())
        return {};
    return songdb::fieldText(m_database.Dbf1()->value(field));
}

bool SongDatabasePerformRows::next()
{
    // The open check comes first, so the table pointer is not touched while no song table is open.
    return isOpen() && m_database.Dbf1()->next();
}

bool SongDatabasePerformRows::eof() const
{
    // A closed table counts as being at its end, so a loop that runs until eof() stops at once.
    return !isOpen() || m_database.Dbf1()->eof();
}

BankRowLinks SongDatabasePerformRows::bankOfCurrentRow()
{
    BankRowLinks links;
    // GetBankFilePath leaves regsi.dbf on the bank's row when it finds one.
    if (m_database.GetBankFilePath(false).isEmpty())
        return links;
    // Read only after the lookup gave a path; before it, regsi.dbf could stand on another bank's
    // row.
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

RegistrationRow SongDatabasePerformRows::currentRow()
{
    RegistrationRow row;
    // An empty table has no current row, so exists stays false and the texts stay empty.
    if (!isOpen() || m_database.Dbf1()->isEmpty())
        return row;
    row.exists = true;
    row.REG = value("REG");
    row.MEM = value("MEM");
    row.NR = value("NR");
    row.SubDir = value("SUBDIR");
    // BANK stays empty when no bank is found. It and SUBDIR are taken as the tables hold them,
    // unlike in SongDatabaseRows::currentRow(), which looks up the real folder and file.
    row.BANK = bankOfCurrentRow().Bank;
    return row;
}

} // namespace brenkolt::midi
