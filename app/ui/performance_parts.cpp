// The performance's parts are declared where their users only need to name
// them; here every type is complete, so they can be made and freed. Also the
// windows' connections to performing.

#include "app/ui/performance_parts.h"

#include "app/ui/info_window_views.h"
#include "app/ui/main_display_views.h"
#include "app/ui/main_playlist_link.h"
#include "app/ui/main_song_list_views.h"
#include "app/ui/main_window_perform_view.h"
#include "app/ui/program_views.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "midi/registration_select.h"
#include "midi/ui/audio_link_views.h"
#include "midi/ui/beat_display_views.h"
#include "midi/ui/call_pages_views.h"
#include "musicfinder/ui/music_finder_views.h"
#include "perform/display_exits.h"
#include "perform/display_mode.h"
#include "perform/main_timers.h"
#include "perform/music_finder_hand_over.h"
#include "perform/perform_rows.h"
#include "perform/perform_song.h"
#include "perform/shortcut_bar_texts.h"
#include "perform/song_table_rows.h"
#include "playlist/ui/add_to_playlist_views.h"
#include "playlist/ui/playlist_window_views.h"
#include "playlist/ui/tform4.h"
#include "script/ui/form17_shortcut_bar.h"
#include "script/ui/script_window_views.h"
#include "script/ui/shortcut_bar_views.h"
#include "songdb/ui/song_grid.h"
#include "sync/ui/cleaner_views.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace brenkolt::app::ui {

PerformanceParts::PerformanceParts(perform::PerformanceState& performanceState, perform::DisplayModeState& displayState)
    : performance(performanceState), display(displayState)
{
}

// The members go in reverse order: the timers and the performer first, the
// hooks (display mode) before the views and the bar they call.
PerformanceParts::~PerformanceParts() = default;

namespace {

// "Next song" grows while the pointer is over it.
class NextSongHover final : public QObject {
public:
    NextSongHover(perform::SongPerformer& performer, QObject* parent) : QObject(parent), m_performer(performer) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            m_performer.pointerOverNextSong();
        else if (event->type() == QEvent::Leave)
            m_performer.pointerLeftNextSong();
        return QObject::eventFilter(watched, event);
    }

private:
    perform::SongPerformer& m_performer;
};

// While display mode's hooks take the keys (also while a song starts, its
// song list still up and focused), every key is display mode's: a page key
// turns the score, "n" steps on. The main window's and the Playlist's lists
// take none of them too: a letter there starts their typed search, which
// sorts the Playlist by title and moves it off the entry being performed.
class StageKeys final : public QObject {
public:
    StageKeys(const perform::DisplayModeState& display, const WindowSet& windows, QObject* parent)
        : QObject(parent), m_display(display), m_windows(windows)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            && m_display.DisplayModeActive && m_display.KeyboardHookInstalled && songListWindow(watched))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool songListWindow(QObject* watched) const
    {
        if (!watched->isWidgetType())
            return false;
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        return window && (window == m_windows.Form2 || window == m_windows.Form4);
    }

    const perform::DisplayModeState& m_display;
    const WindowSet& m_windows;
};

} // namespace

void connectPerformance(WindowSet& windows, PerformanceParts& parts, MainPlaylistLink* playlistLink)
{
    TForm2* main = windows.Form2;
    if (!main || !parts.performer || !parts.timers)
        return;
    perform::SongPerformer* performer = parts.performer.get();
    perform::MainTimers* timers = parts.timers.get();
    // The parts own the connections' context: they end when the parts do.
    if (!parts.connections)
        parts.connections = std::make_unique<QObject>();
    QObject* context = parts.connections.get();

    QObject::connect(main->songGrid(), &QAbstractItemView::doubleClicked, context,
                     [performer] { performer->performCurrentRow(); });
    QObject::connect(main->bitBtn5(), &QPushButton::clicked, context, [performer] { performer->performNextSong(); });
    QObject::connect(main->bitBtn6(), &QPushButton::clicked, context,
                     [performer] { performer->stopInternalPlayback(); });
    auto* hover = new NextSongHover(*performer, context);
    parts.nextSongHover = hover;
    main->bitBtn5()->setMouseTracking(true);
    main->bitBtn5()->installEventFilter(hover);
    qApp->installEventFilter(new StageKeys(parts.display, windows, context));

    if (playlistLink)
        playlistLink->setPerformance(&parts);

    // Housekeeping and following are the timers' from here; the window's
    // activation pauses housekeeping around the database's opening and starts
    // it again here.
    main->startHousekeeping = [timers] { timers->startHousekeeping(); };
    main->pauseHousekeeping = [timers] { timers->pauseHousekeeping(); };
    timers->startHousekeeping();
}

void disconnectPerformance(WindowSet& windows, PerformanceParts& parts, MainPlaylistLink* playlistLink)
{
    if (playlistLink)
        playlistLink->setPerformance(nullptr);
    // Nothing may tick into the parts while they go away.
    if (parts.timers)
        parts.timers->stop();
    TForm2* main = windows.Form2;
    if (!main)
        return;
    main->startHousekeeping = {};
    main->pauseHousekeeping = {};
    if (parts.nextSongHover)
        main->bitBtn5()->removeEventFilter(parts.nextSongHover);
}

} // namespace brenkolt::app::ui
