// The song table of the song database behind the timers' row access.

#include "perform/song_table_rows.h"

#include "bank/bank_of_row.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"

namespace brenkolt::perform {

// Forwards row access to the song table, testing isOpen before the table is touched, so that a
// closed table yields false or an empty value. Moving, filtering and locating act on the one table
// held by the database, so a call that moves the row or changes the filter affects what later
// reads return. The name and folder look-ups hand the current row to the bank helpers.
bool SongTableRows::isOpen() const
{
    return m_database.songTableOpen();
}

QByteArray SongTableRows::filterText() const
{
    return isOpen() ? m_database.Dbf1()->filterText() : QByteArray();
}

void SongTableRows::setFilterText(const QByteArray& filter)
{
    if (isOpen())
        m_database.Dbf1()->setFilterText(filter);
}

void SongTableRows::setFiltered(bool on)
{
    if (isOpen())
        m_database.Dbf1()->setFiltered(on);
}

bool SongTableRows::first()
{
    return isOpen() && m_database.Dbf1()->first();
}

bool SongTableRows::next()
{
    return isOpen() && m_database.Dbf1()->next();
}

bool SongTableRows::locate(const char* field, const QByteArray& value)
{
    return isOpen() && m_database.Dbf1()->Locate(field, value);
}

QByteArray SongTableRows::value(const char* field) const
{
    return isOpen() ? m_database.value(field) : QByteArray();
}

SongRows::Names SongTableRows::names() const
{
    Names names;
    if (!isOpen())
        return names;
    const platform::dbf::Table& t = *m_database.Dbf1();
    const QString bankFolder = m_database.bankFolder();
    // A bank row gets its name and sub-folder together from one look-up; another row takes its
    // registration name and finds the folder separately. The score and text links below are
    // resolved alike for both.
    if (bank::isBankRow(t)) {
        const bank::RowBank real = bank::bankOfRow(bankFolder, t);
        names.bank = real.bank;
        names.subDir = real.subDir;
    } else {
        names.bank = bank::registrationNameOfRow(t);
        names.subDir = bank::realSubDirOfRow(bankFolder, t);
    }
    names.pdf = bank::linkOfRow(bank::LinkField::Score, m_database.linkFolders(), bankFolder, t);
    names.txt = bank::linkOfRow(bank::LinkField::Text, m_database.linkFolders(), bankFolder, t);
    return names;
}

QString SongTableRows::realSubDir() const
{
    return isOpen() ? bank::realSubDirOfRow(m_database.bankFolder(), *m_database.Dbf1()) : QString();
}

bool SongTableRows::showBankOfNames(const QString& subDir, const QString& bankFile)
{
    if (!isOpen())
        return false;
    platform::dbf::Table& t = *m_database.Dbf1();
    const int rec = bank::bankRowOfNames(m_database.bankFolder(), t, subDir, bankFile);
    // Record number 0 means no row matches; the filter and the current row set by the caller are
    // then left as they were.
    if (rec == 0)
        return false;
    // Remembers the row by its SNR value, since first() below moves away from it. dBase pads
    // character fields with blanks, which are cut off before the value serves as a search key.
    QByteArray snr = t.recordValue(rec, t.fieldIndex(QLatin1String("SNR")));
    while (snr.endsWith(' '))
        snr.chop(1);
    // Narrows the table to the bank rows of the found row's folder. This replaces the previous
    // filter, which is not put back even if the search below fails.
    t.setFilterText("Bank=\"*\" and " + bank::folderFilterClauseOfRow(t, rec));
    t.setFiltered(true);
    t.first();
    return t.Locate("SNR", snr);
}

bank::StoredFolder SongTableRows::storedFolder() const
{
    return isOpen() ? bank::storedFolderOfRow(*m_database.Dbf1()) : bank::StoredFolder();
}

void SongTableRows::DisableControls()
{
    if (isOpen())
        m_database.Dbf1()->DisableControls();
}

void SongTableRows::EnableControls()
{
    if (isOpen())
        m_database.Dbf1()->EnableControls();
}

// Hands out the database's own filter object without testing isOpen, so changes made through the
// reference reach the database directly.
songdb::SongFilter& SongTableRows::filterParts()
{
    return m_database.filter();
}

} // namespace brenkolt::perform
