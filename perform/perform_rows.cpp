// The song starters' reader over regs.dbf and regsi.dbf.

#include "perform/perform_rows.h"

#include "platform/dbf/table.h"
#include "songdb/create_database.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"

namespace brenkolt::perform {

// Serves the song starters from one current table row by passing calls on: opening state, steps
// and fields go to m_table, registration rows to m_registration, bank links and paths to the
// database. Nothing is cached here, so an answer holds only until the next step moves the row.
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
    // A closed table gives six empty strings, not "Not set", so a caller that must tell the two
    // apart asks isOpen() first.
    if (!isOpen())
        return row;
    row.NR = value("NR");
    row.Mem = value("MEM");
    // The table keeps long names cut: the song is performed, and its score
    // and text found, by the real folder and bank file.
    const SongRows::Names names = m_table.names();
    row.Bank = names.bank;
    row.SubDir = names.subDir;
    row.PDF = names.pdf;
    row.TXT = names.txt;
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
    // A closed table counts as being at its end, which stops a walk that runs until eof().
    return !isOpen() || m_database.Dbf1()->eof();
}

BankRowLinks SongDatabasePerformRows::bankOfCurrentRow()
{
    const songdb::SongDatabase::BankRow row = m_database.bankOfCurrentRow();
    if (!row.found)
        return {};
    const bank::RowBank real = m_database.bankFileOfCurrentRow();
    // The real file name wins over the name held in regsi.dbf, and both links are built with
    // whichever was taken.
    const QString file = real.known() ? real.bank : songdb::fieldText(row.bank);
    const bank::LinkFolders folders = m_database.linkFolders();
    return {true, file, bank::wholeLink(bank::LinkField::Score, folders, songdb::fieldText(row.pdf), file),
            bank::wholeLink(bank::LinkField::Text, folders, songdb::fieldText(row.txt), file)};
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
