// The song list a bank tool found, kept while its window shows and given
// back as the window goes.

#include "app/ui/tool_song_list.h"

#include "app/ui/tform2.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>

namespace brenkolt::app::ui {

namespace {
const char* const kKeeperName = "toolSongList";
} // namespace

ToolSongList::ToolSongList(QWidget* tool, TForm2& main, songdb::SongDatabase& database)
    : QObject(tool), m_tool(tool), m_main(main), m_database(database)
{
    setObjectName(QLatin1String(kKeeperName));
    tool->installEventFilter(this);
    // Tables built anew hold other rows under the kept numbers.
    connect(&database, &songdb::SongDatabase::tablesChanged, this, [this] {
        if (m_kept)
            m_kept->recNo = 0;
    });
    if (tool->isVisible())
        m_kept = now();
}

ToolSongList& ToolSongList::keepWith(QWidget* tool, TForm2& main, songdb::SongDatabase& database)
{
    if (ToolSongList* keeper = of(tool))
        return *keeper;
    return *new ToolSongList(tool, main, database);
}

ToolSongList* ToolSongList::of(const QWidget* tool)
{
    return tool ? tool->findChild<ToolSongList*>(QLatin1String(kKeeperName), Qt::FindDirectChildrenOnly) : nullptr;
}

bool ToolSongList::Kept::sameList(const Kept& other) const
{
    return parts.fourParts() == other.parts.fourParts() && parts.CallPagesShown == other.parts.CallPagesShown
        && filterText == other.filterText && namePattern == other.namePattern && filterLine == other.filterLine
        && subDirBoxEnabled == other.subDirBoxEnabled;
}

ToolSongList::Kept ToolSongList::now() const
{
    const platform::dbf::Table* table = m_database.Dbf1();
    const bool open = m_database.songTableOpen();
    return {m_database.filter(),
            open ? table->filterText() : QByteArray(),
            open ? table->RecNo() : 0,
            m_main.edit1() ? m_main.edit1()->text() : QString(),
            m_main.edit2() ? m_main.edit2()->text() : QString(),
            !m_main.comboBox2() || m_main.comboBox2()->isEnabled()};
}

void ToolSongList::keepAsItIsNow()
{
    m_kept = now();
}

void ToolSongList::giveBack()
{
    // Untouched, the list stays on the row the player moved to meanwhile.
    if (!m_kept || m_kept->sameList(now()))
        return;
    const Kept& kept = *m_kept;
    m_database.filter() = kept.parts;
    if (m_database.songTableOpen()) {
        m_database.reapplyFilter(kept.filterText);
        if (kept.recNo > 0)
            m_database.Dbf1()->setRecNo(kept.recNo);
    }
    if (QLineEdit* box = m_main.edit1()) {
        // The typed pattern filters as it changes: the filter is put back whole above.
        const QSignalBlocker quiet(box);
        box->setText(kept.namePattern);
    }
    if (m_main.edit2())
        m_main.edit2()->setText(kept.filterLine);
    if (m_main.comboBox2())
        m_main.comboBox2()->setEnabled(kept.subDirBoxEnabled);
}

bool ToolSongList::eventFilter(QObject* watched, QEvent* event)
{
    // The program's own show and hide: a window minimised and restored by the
    // window manager is still the same tool at work. The list stays kept
    // after the hide, for a run that hid the window on its way out may still
    // change the filter and gives the list back again at its end; the next
    // showing keeps the list it finds then.
    if (watched == m_tool && !event->spontaneous()) {
        if (event->type() == QEvent::Show)
            m_kept = now();
        else if (event->type() == QEvent::Hide)
            giveBack();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace brenkolt::app::ui
