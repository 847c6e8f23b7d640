// The song-table reader for the registration senders.

#include "midi/registration_rows.h"

#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"

namespace brenkolt::midi {

RegistrationRow SongDatabaseRows::currentRow()
{
    RegistrationRow row;
    platform::dbf::Table* regs = m_database.Dbf1();
    if (!m_database.songTableOpen() || regs->isEmpty())
        return row;
    row.exists = true;
    row.REG = songdb::fieldText(regs->value("REG"));
    row.MEM = songdb::fieldText(regs->value("MEM"));
    row.NR = songdb::fieldText(regs->value("NR"));
    // The keyboard is sent the real folder and file: the table keeps long
    // names cut.
    row.SubDir = bank::realSubDirOfRow(m_database.bankFolder(), *regs);
    const bank::RowBank real = m_database.bankFileOfCurrentRow();
    row.BANK = real.found() ? real.bank : songdb::fieldText(m_database.bankOfCurrentRow().bank);
    return row;
}

} // namespace brenkolt::midi
