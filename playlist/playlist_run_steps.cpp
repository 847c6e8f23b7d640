// The shared first steps of a "Create/edit playlist" run.

#include "playlist/playlist_run_steps.h"

#include "foundation/event_pump.h"
#include "platform/paths/paths.h"
#include "playlist/listen_table.h"
#include "playlist/playlist_builder.h"

#include <QFile>
#include <QFileInfo>

namespace brenkolt::playlist {

QString playlistWorkFilePath(const PlaylistContext& context)
{
    const QString folder = context.playlistFolder();
    if (!platform::isFolderSet(folder))
        return {};
    return existingOrSelf(joinFolder(folder, QStringLiteral("Temp.txt")));
}

void removeWorkFile(const PlaylistContext& context)
{
    const QString path = playlistWorkFilePath(context);
    if (!path.isEmpty())
        QFile::remove(path);
}

void PlaylistBuilder::prepareRun(const QString& path, bool exists)
{
    ListenTable* listen = m_links.listen;
    m_runTookWindowsList = false;
    if (!listen)
        return;
    const bool windowsList = listen->Dbf3().isOpen() && !listen->PlaylistEditorLoading();
    listen->setPlaylistEditorLoading(false);
    if (!exists)
        return;
    if (m_links.view)
        m_links.view->showWorkingNote(foundation::UserMessage::note(QStringLiteral("16222"), path));
    // The table is built in bank order, so that the script playlist finds a
    // playlist's banks in it; the Playlist window's grid is left alone.
    listen->setPlaylistEditorLoading(true);
    m_runTookWindowsList = windowsList;
    listen->BuildListenTable(QFileInfo(path).fileName());
}

void PlaylistBuilder::releaseRunTable()
{
    ListenTable* listen = m_links.listen;
    if (!listen || !listen->PlaylistEditorLoading())
        return;
    listen->releaseTable();
    listen->setPlaylistEditorLoading(false);
}

void PlaylistBuilder::closeWorkingNote()
{
    if (m_links.view)
        m_links.view->closeWorkingNote();
}

void PlaylistBuilder::letPendingEventsRun()
{
    if (m_links.pump)
        m_links.pump->runPending();
}

} // namespace brenkolt::playlist
