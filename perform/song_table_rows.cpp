// The song table of the song database behind the timers' row access.

#include "perform/song_table_rows.h"

#include "platform/dbf/table.h"
#include "songdb/song_database.h"

namespace brenkolt::perform {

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

songdb::SongFilter& SongTableRows::filterParts()
{
    return m_database.filter();
}

} // namespace brenkolt::perform
