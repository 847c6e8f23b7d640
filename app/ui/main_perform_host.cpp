// The program's side of performing a song and of the main window's timers.

#include "app/ui/main_perform_host.h"
#include "app/ui/window_flags.h"

#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "foundation/performance_link.h"
#include "app/session.h"
#include "bank/bank_analyzer.h"
#include "app/ui/main_display_host.h"
#include "app/ui/main_grid_services.h"
#include "app/ui/main_playlist_link.h"
#include "app/ui/main_song_list.h"
#include "app/ui/performance_parts.h"
#include "app/ui/song_navigation.h"
#include "app/ui/tform1.h"
#include "app/ui/tform13.h"
#include "app/ui/tform2.h"
#include "app/ui/tform22.h"
#include "app/ui/window_set.h"
#include "bank/ui/tform19.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform9.h"
#include "midi/midi_in_handlers.h"
#include "midi/midi_input_gates.h"
#include "perform/display_exits.h"
#include "perform/display_mode.h"
#include "perform/external_viewers.h"
#include "perform/main_timers.h"
#include "perform/media_player.h"
#include "perform/perform_song.h"
#include "perform/process_test.h"
#include "perform/shortcut_bar_texts.h"
#include "perform/song_table_rows.h"
#include "midi/ui/beat_display_form.h"
#include "midi/ui/call_pages_window.h"
#include "midi/ui/tform5.h"
#include "musicfinder/ui/tform6.h"
#include "musicfinder/ui/tform7.h"
#include "musicfinder/ui/tform8.h"
#include "platform/desktop/desktop_windows.h"
#include "playlist/ui/tform15.h"
#include "playlist/ui/tform18.h"
#include "playlist/ui/tform4.h"
#include "script/script_editor.h"
#include "script/ui/tform16.h"
#include "script/ui/tform17.h"
#include "songdb/info_panel.h"
#include "songdb/song_database.h"
#include "songdb/ui/song_filter_handlers.h"
#include "songdb/ui/song_grid.h"
#include "sync/ui/tform14.h"
#include "sync/ui/tform3.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <optional>

namespace brenkolt::app::ui {

namespace {

// GetShortcutBarPosition hands this out as X when there is no display mode, so X must be compared
// with it before it is used as a coordinate.
constexpr int kNoBarPosition = 99999; // the shortcut bar is not shown

// Null is accepted, so callers can pass a window that may not exist. The window is shown before it
// is raised and activated, because a hidden one cannot come to the front.
void bringForward(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

// The window's place on the screen.
QRect screenRect(const QWidget* widget)
{
    if (!widget)
        return {};
    // The top left corner is mapped through the parents, so this works for a button inside a
    // window as well as for a window. For a window it leaves out the frame.
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The number of the monitor holding the point, 0 when none does.
int monitorOfPoint(const foundation::MonitorRectTable& monitors, QPoint point)
{
    for (int i = 0; i < int(monitors.size()); ++i) {
        const foundation::MonitorRect& r = monitors[size_t(i)];
        // An entry without width is skipped as unused. Right and Bottom lie just outside the
        // monitor: with monitors at 0 to 1920 and 1920 to 3840, x = 1920 fails the first test and
        // gives number 1, so a point on the seam belongs to one monitor only.
        if (r.Right > r.Left && point.x() >= r.Left && point.x() < r.Right && point.y() >= r.Top
            && point.y() < r.Bottom)
            return i;
    }
    return 0;
}

Qt::CursorShape cursorOf(perform::PointerShape shape)
{
    switch (shape) {
    case perform::PointerShape::None:
        return Qt::BlankCursor;
    case perform::PointerShape::Hand:
        return Qt::PointingHandCursor;
    case perform::PointerShape::Default:
        break;
    }
    // Reached for Default, but setPointerShape restores the cursor in that case and does not ask
    // for a shape.
    return Qt::ArrowCursor;
}

} // namespace

// The host's state and its links to the program. The references and window pointers are borrowed;
// only the rows of its own, the connection object and the copied links belong to the host.
struct MainPerformHost::Private {
    // The script and the database are fetched once from the session and kept as references, so the
    // window set must have its session by now and keep the same one while the host lives.
    Private(foundation::AppContext& c, WindowSet& w, PerformanceParts& p, MainPerformLinks l)
        : context(c), windows(w), script(w.session().script()), database(w.session().songDatabase()), parts(p),
          links(std::move(l))
    {
    }

    TForm2* main() const { return windows.Form2; }
    QWidget* notesOwner(perform::SongSourceWindow over) const
    {
        // A message meant for the playlist falls back to the main window when there is no
        // playlist, so it is still shown.
        if (over == perform::SongSourceWindow::Playlist && windows.Form4)
            return windows.Form4;
        return windows.Form2;
    }
    int monitorOf(const QWidget* window) const
    {
        // The centre of the window with its frame decides, so a window lying across two monitors
        // counts for the one holding its middle. A missing window gives 0, the same as the first
        // monitor.
        return window ? monitorOfPoint(context.MonitorRects, window->frameGeometry().center()) : 0;
    }
    QPushButton* toggle(int which) const
    {
        TForm2* m = main();
        if (!m)
            return nullptr;
        // Every number other than kNewRegistToggle means the second toggle; there is no answer for
        // an unknown one.
        return which == perform::kNewRegistToggle ? m->toggleBox1() : m->toggleBox2();
    }
    QWidget* programWindow(perform::ProgramWindow window) const
    {
        // The result is null when the window does not exist, and also for a value outside the
        // enum, so users have to allow for null.
        switch (window) {
        case perform::ProgramWindow::MainWindow:
            return windows.Form2;
        case perform::ProgramWindow::Playlist:
            return windows.Form4;
        case perform::ProgramWindow::MusicFinder:
            return windows.Form6;
        case perform::ProgramWindow::ScriptMonitor:
            return windows.Form16;
        }
        return nullptr;
    }
    QAbstractButton* stepButton(perform::StepButton button) const
    {
        // Each step button lives in a different window, and either window may be missing; null
        // then means there is no button.
        if (button == perform::StepButton::PlaylistNext)
            return windows.Form4 ? windows.Form4->BitBtn3 : nullptr;
        return main() ? main()->bitBtn5() : nullptr;
    }

    foundation::AppContext& context;
    WindowSet& windows;
    // The session's.
    script::ScriptEditor& script;
    songdb::SongDatabase& database;
    PerformanceParts& parts;
    MainPerformLinks links;
    // Built by songRows() on first need and only when the parts have no rows of their own.
    std::unique_ptr<perform::SongTableRows> ownRows;
    // The shape last asked for. Unset means the same as Default: no override cursor has been put
    // on by this host.
    std::optional<perform::PointerShape> pointerShape;
    bool performScriptLoading = false;
    bool applyPartSettingsPending = false;
    // Set by connectPerformance and set back to null by disconnectPerformance; the host does not
    // own it.
    MainPlaylistLink* playlistLink = nullptr;
    // The context of the windows' connections: they end with the host.
    QObject connections;
    // Owned by the connections object above as its child. The pointer is kept so that
    // disconnectPerformance can take the filter off the button.
    QObject* nextSongHover = nullptr;
};

MainPerformHost::MainPerformHost(foundation::AppContext& context, WindowSet& windows, PerformanceParts& parts,
                                 MainPerformLinks links)
    : d(std::make_unique<Private>(context, windows, parts, std::move(links)))
{
}

MainPerformHost::~MainPerformHost()
{
    // An override cursor belongs to the whole application and would stay after the host is gone.
    // setPointerShape keeps at most one on the stack, so a single restore is enough.
    if (d->pointerShape && *d->pointerShape != perform::PointerShape::Default)
        QGuiApplication::restoreOverrideCursor();
}

const MainPerformLinks& MainPerformHost::links() const
{
    return d->links;
}

// ------------------------------------------------------------- both hosts

void MainPerformHost::EnableSongNavigation(bool enabled)
{
    // The ui:: prefix is needed: without it the name would find this method instead of the free
    // function. The playlist's button is passed as null when there is no playlist, while a missing
    // main window ends the whole step.
    if (TForm2* main = d->main())
        ui::EnableSongNavigation(enabled, d->links.performance, main->bitBtn5(),
                                 d->windows.Form4 ? d->windows.Form4->BitBtn3 : nullptr);
}

void MainPerformHost::setGridEnabled(bool enabled)
{
    if (TForm2* main = d->main())
        main->dbGrid1()->setEnabled(enabled);
}

void MainPerformHost::setCurrentSongNo(const QString& number)
{
    // A longer number is cut at its end to the length the settings allow; a shorter one is stored
    // unchanged.
    d->context.settings.CurrentSongNo = number.left(foundation::kCurrentSongNoMaxLength);
}

void MainPerformHost::ShowCallPages(bool show)
{
    d->links.callPages.ShowCallPages(show);
}

bool MainPerformHost::ShortcutBarVisible() const
{
    return shown(d->windows.Form17);
}

void MainPerformHost::HideShortcutBar()
{
    if (d->windows.Form17)
        d->windows.Form17->hide();
}

// ------------------------------------------------------------- PerformHost

void MainPerformHost::ShowMessage(const foundation::UserMessage& message, perform::SongSourceWindow over)
{
    d->context.messages.show(d->notesOwner(over), message);
}

void MainPerformHost::ShowTimedNote(const foundation::UserMessage& message, int ms, bool quiet)
{
    foundation::MessageService& messages = d->context.messages;
    // The text is resolved here because both calls below take finished text and colours, unlike
    // the overload further down, which passes the message itself.
    const QString text = messages.messageText(message);
    const quint32 back = d->context.settings.colours.ColorInfoBackgr;
    if (quiet)
        messages.ShowTimedNoteQuiet(d->main(), text, back, foundation::kColourBlack, ms);
    else
        messages.ShowTimedNote(d->main(), text, back, foundation::kColourBlack, ms);
}

bool MainPerformHost::SyncOrCreateActive() const
{
    // Either sign is enough: the window may be open with no run going on, or a run may be flagged
    // while the window is hidden.
    return shown(d->windows.Form3) || d->windows.session().toolRunState().SyncOrCreateActive;
}

bool MainPerformHost::ToolWindowVisible() const
{
    const WindowSet& w = d->windows;
    // A new tool window counts only once it is added to this list. The main window, Setup, the
    // playlist, the Music Finder and the script window are left out on purpose of the question:
    // they have queries of their own.
    for (const QWidget* tool : std::initializer_list<const QWidget*>{
             w.Form11, w.Form10, w.Form13, w.Form14, w.Form15, w.Form19, w.Form3, w.Form7, w.Form8, w.Form9}) {
        if (shown(tool))
            return true;
    }
    return false;
}

bool MainPerformHost::SetupWindowVisible() const
{
    return shown(d->windows.Form1);
}

bool MainPerformHost::MainWindowVisible() const
{
    return shown(d->main());
}

void MainPerformHost::ShowMainWindow()
{
    if (TForm2* main = d->main())
        main->show();
}

void MainPerformHost::HideMainWindow()
{
    if (TForm2* main = d->main())
        main->hide();
}

void MainPerformHost::BringMainWindowToFront()
{
    bringForward(d->main());
}

int MainPerformHost::MainWindowMonitor() const
{
    return d->monitorOf(d->main());
}

void MainPerformHost::ShowStatusHelp(bool show)
{
    if (TForm2* main = d->main())
        main->ShowStatusHelp(show);
}

void MainPerformHost::ResetMainLayout()
{
    if (TForm2* main = d->main())
        main->ResetMainLayout();
}

void MainPerformHost::FocusGrid()
{
    if (TForm2* main = d->main())
        main->dbGrid1()->setFocus();
}

void MainPerformHost::SelectGridBankColumn()
{
    TForm2* main = d->main();
    QAbstractItemModel* model = main ? main->dbGrid1()->model() : nullptr;
    // The column chosen below has index 2, so the model needs at least three columns; with two the
    // selection stays as it was.
    if (!model || model->columnCount() <= 2)
        return;
    // The current row is kept and only the column changes. With no current cell the first row is
    // taken.
    const int row = main->dbGrid1()->currentIndex().isValid() ? main->dbGrid1()->currentIndex().row() : 0;
    main->dbGrid1()->setCurrentIndex(model->index(row, 2));
}

void MainPerformHost::ClearLinkedFileLists()
{
    if (TForm2* main = d->main())
        main->ClearSongAndStyleLists();
}

void MainPerformHost::setJumpText(const QString& text)
{
    if (TForm2* main = d->main())
        main->edit4()->setText(text);
}

void MainPerformHost::HideTagSearch()
{
    // The tag panels other than the group are not part of the window yet.
    if (TForm2* main = d->main())
        main->groupBox13()->hide();
}

int MainPerformHost::timeSignatureItem() const
{
    // 0 stands for both the first item and a missing main window, while an existing box without a
    // selection gives -1.
    return d->main() ? d->main()->comboBox3()->currentIndex() : 0;
}

void MainPerformHost::setTimeSignatureItem(int index)
{
    if (TForm2* main = d->main())
        main->comboBox3()->setCurrentIndex(index);
}

void MainPerformHost::setTimeSignatureChoosable(bool enabled)
{
    if (TForm2* main = d->main())
        main->comboBox3()->setEnabled(enabled);
}

void MainPerformHost::showConnectionStatus(const QString& text)
{
    if (TForm2* main = d->main())
        main->labelConnected()->setText(text);
}

void MainPerformHost::runDisplayRequest()
{
    // The timers are tested on every call because the parts can be incomplete; the request is then
    // dropped and not kept for later.
    if (d->parts.timers)
        d->parts.timers->actOnViewerRequest();
}

void MainPerformHost::holdInputPauseEnd()
{
    if (d->parts.timers)
        d->parts.timers->cancelInputPause();
}

// The pause is always InputPauseMs; the timers own the interval.
void MainPerformHost::scheduleInputPauseEnd(int)
{
    if (d->parts.timers)
        d->parts.timers->startInputPause();
}

QRect MainPerformHost::NextSongButtonRect() const
{
    // Gives an empty rectangle without a main window, so a test whether the pointer lies in it
    // simply fails.
    return screenRect(d->stepButton(perform::StepButton::NextSong));
}

void MainPerformHost::setNextSongButtonEnabled(bool enabled)
{
    if (TForm2* main = d->main())
        main->bitBtn5()->setEnabled(enabled);
}

void MainPerformHost::PlaceNextSongButton(int top, int height)
{
    if (TForm2* main = d->main()) {
        QPushButton* button = main->bitBtn5();
        // Only top and height change; x and width are kept. The numbers are in the parent's
        // coordinates, not the screen's. Raising the button afterwards keeps its neighbours from
        // covering the part that has grown.
        button->setGeometry(button->x(), top, button->width(), height);
        button->raise();
    }
}

bool MainPerformHost::internalPlaybackRunning() const
{
    // The visibility of the button is itself the record of the playback, written by
    // setInternalPlaybackRunning. isVisibleTo ignores whether the main window is shown, so hiding
    // that window does not make playback look stopped.
    return d->main() && d->main()->bitBtn6()->isVisibleTo(d->main());
}

bool MainPerformHost::PlaylistVisible() const
{
    return shown(d->windows.Form4);
}

void MainPerformHost::ShowPlaylistInFront()
{
    bringForward(d->windows.Form4);
}

void MainPerformHost::HidePlaylist()
{
    if (d->windows.Form4)
        d->windows.Form4->hide();
}

int MainPerformHost::PlaylistMonitor() const
{
    // 0 may mean the first monitor or no playlist at all; PlaylistVisible tells whether there is
    // one on show.
    return d->monitorOf(d->windows.Form4);
}

void MainPerformHost::SetPlaylistFormStyleNormal()
{
    setStayOnTop(d->windows.Form4, false);
}

bool MainPerformHost::MusicFinderVisible() const
{
    return shown(d->windows.Form6);
}

int MainPerformHost::MusicFinderMonitor() const
{
    return d->monitorOf(d->windows.Form6);
}

void MainPerformHost::HideMusicFinderWindows()
{
    const WindowSet& w = d->windows;
    // Form16, the script window, is hidden together with the finder's windows. Each pointer is
    // tested because any of them may not exist.
    for (QWidget* window : std::initializer_list<QWidget*>{w.Form6, w.Form7, w.Form8, w.Form16}) {
        if (window)
            window->hide();
    }
}

void MainPerformHost::CloseInfoPanel()
{
    if (TForm2* main = d->main())
        main->songList().infoPanel().CloseInfoPanel();
}

void MainPerformHost::SetInfoWindowStayOnTop()
{
    setStayOnTop(d->windows.Form22, true);
}

void MainPerformHost::ShowInfoWindow(const QString& InfoFileName)
{
    TForm2* main = d->main();
    if (!main)
        return;
    songdb::InfoPanel& panel = main->songList().infoPanel();
    // The name must be in the panel's state before ShowInfoPanel runs, since that call is given
    // only the window setting and not the file.
    panel.state().InfoFileName = InfoFileName;
    panel.ShowInfoPanel(d->context.settings.InfoWindowSetting);
}

void MainPerformHost::AnalyzeBankFile(const QString& BankFile, int Memory)
{
    if (TForm2* main = d->main())
        main->songList().AnalyzeBankFile(BankFile, Memory);
}

void MainPerformHost::ShowRegistrationSequence(const QString& BankFile)
{
    if (d->parts.displayHost)
        d->parts.displayHost->showRegistrationSequence(BankFile);
}

bool MainPerformHost::MonitorVisible() const
{
    return shown(d->windows.Form16);
}

void MainPerformHost::setBankScriptActive(bool active)
{
    d->script.state.BankScriptActive = active;
}

// Nothing reads the flag but the performance itself; it is kept for it.
void MainPerformHost::setPerformScriptLoading(bool loading)
{
    d->performScriptLoading = loading;
}

void MainPerformHost::setScriptModified(bool modified)
{
    d->script.state.ScriptModified = modified;
}

void MainPerformHost::setScriptFileName(const QString& name)
{
    d->script.state.ScriptFileName = name;
}

void MainPerformHost::ClearBeatDisplayOptions()
{
    d->script.state.BeatDisplayHead = false;
    d->script.state.BeatDisplayEighths = false;
    // "50%" is the one switch of the half clock.
    d->script.controls.beatHalfSize.checked = false;
    // The controls here are plain data, so changing them does not reach the window by itself. The
    // view is told once, after all changes are made.
    d->script.view().controlsChanged();
}

void MainPerformHost::clearScriptLoopOptions()
{
    d->script.controls.toLoop.checked = false;
    d->script.controls.setLoop.checked = false;
    script::ui::TForm16* monitor = d->windows.Form16;
    // Read before the window is hidden, as it would be false afterwards. It can be true only for
    // an existing window, which is why the last step needs no further null test.
    const bool wasShown = monitor && monitor->isVisible();
    if (monitor)
        monitor->hide();
    d->script.controls.beatHalfSize.checked = false;
    // The view is told while the window is still hidden, so the window comes back with the new
    // settings already in place.
    d->script.view().controlsChanged();
    if (wasShown)
        monitor->show();
}

QString MainPerformHost::LoadScriptText(const QString& FileName)
{
    QString fullName;
    // The name comes back through the second argument; it stays empty if the editor does not fill
    // it in.
    d->script.LoadScriptText(FileName, fullName);
    return fullName;
}

int MainPerformHost::ScriptBeatSize() const
{
    return d->script.state.ScriptBeatSize;
}

int MainPerformHost::BeatDisplayWidth() const
{
    return d->script.state.BeatDisplayWidth;
}

int MainPerformHost::monitorTimeSignatureItem() const
{
    return d->script.controls.timeSignature.itemIndex;
}

void MainPerformHost::setMonitorTimeSignatureItem(int index)
{
    // The value is stored first, so that the view finds the new index when it is told of the
    // change.
    d->script.controls.timeSignature.itemIndex = index;
    d->script.view().controlsChanged();
}

void MainPerformHost::ResetBeatCounter()
{
    d->links.handlers.clock.ResetBeatCounter();
}

void MainPerformHost::ShowBeatDisplay(int Left, int Top, int Code, int Width)
{
    if (d->links.beatDisplay)
        d->links.beatDisplay->ShowBeatDisplay(Left, Top, Code, Width);
}

void MainPerformHost::CloseBeatDisplay()
{
    if (d->links.beatDisplay)
        d->links.beatDisplay->CloseBeatDisplay();
}

bool MainPerformHost::ShortcutBarEditModeShowing() const
{
    const script::ui::TForm17* bar = d->windows.Form17;
    // Asks whether the button would show if the bar did. The answer therefore stays the same while
    // the bar is hidden for a moment.
    return bar && bar->Button1 && bar->Button1->isVisibleTo(bar);
}

void MainPerformHost::HideShortcutEditMode()
{
    if (d->parts.displayHost)
        d->parts.displayHost->closeEditMode();
}

void MainPerformHost::ClearShortcutBarFirstActivate()
{
    if (d->windows.Form17)
        d->windows.Form17->ShortcutBarFirstActivate = false;
}

void MainPerformHost::ClearShortcutBarSections()
{
    if (script::ui::TForm17* bar = d->windows.Form17) {
        // The sections are numbered from 0, so the last one is kSectionCount - 1.
        for (int section = 0; section < script::ui::TForm17::kSectionCount; ++section)
            bar->setSectionText(section, QString());
    }
}

void MainPerformHost::PlaceShortcutBar(int monitor)
{
    if (d->windows.Form17)
        d->windows.Form17->PlaceShortcutBar(monitor);
}

void MainPerformHost::LoadShortcutBarCaptions(const QString& BankFile)
{
    if (d->parts.legends)
        d->parts.legends->LoadShortcutBarCaptions(BankFile);
}

void MainPerformHost::ShowMonitorFunctions()
{
    if (d->parts.legends)
        d->parts.legends->ShowMonitorFunctions();
}

void MainPerformHost::InstallDisplayHooks()
{
    if (d->parts.displayMode)
        d->parts.displayMode->InstallDisplayHooks();
}

void MainPerformHost::GetShortcutBarPosition(int& X, int& Y)
{
    if (d->parts.displayMode) {
        d->parts.displayMode->GetShortcutBarPosition(X, Y);
        return;
    }
    // Both outputs are set even without a display mode, so the caller does not read values left
    // from before. Only X carries the sign; Y is just given a defined value.
    X = kNoBarPosition;
    Y = 0;
}

void MainPerformHost::MoveMouseTo(int X, int Y)
{
    if (d->parts.timers)
        d->parts.timers->MoveMouseTo(X, Y);
}

bool MainPerformHost::CallPagesExists() const
{
    return d->links.callPages.CallPagesWindow() != nullptr;
}

int MainPerformHost::CallPagesMonitor() const
{
    // A missing window also gives 0; CallPagesExists tells that apart from a window on the first
    // monitor.
    return d->monitorOf(d->links.callPages.CallPagesWindow());
}

void MainPerformHost::HideCallPages()
{
    if (QWidget* window = d->links.callPages.CallPagesWindow())
        window->hide();
}

int MainPerformHost::ForegroundMonitor()
{
    platform::DesktopWindows& desktop = d->links.desktopWindows;
    const platform::DesktopWindows::WindowId window = desktop.foregroundWindow();
    // There can be a moment without a foreground window, for instance while the focus changes; the
    // first monitor is then taken.
    if (!window)
        return 0;
    return monitorOfPoint(d->context.MonitorRects, desktop.windowRect(window).center());
}

foundation::MonitorRect MainPerformHost::monitorBounds(int monitor) const
{
    const foundation::MonitorRectTable& monitors = d->context.MonitorRects;
    // A negative number must be caught before the cast, since -1 as size_t would become a huge
    // index. A number outside the table gives a default rectangle.
    if (monitor < 0 || monitor >= int(monitors.size()))
        return {};
    return monitors[size_t(monitor)];
}

bool MainPerformHost::IsProcessRunning(const QString& ExeName)
{
    // The qualified name reaches the free function; an unqualified one would call this method
    // again without end.
    return perform::IsProcessRunning(ExeName);
}

void MainPerformHost::StopPlayback()
{
    if (d->links.media)
        d->links.media->StopPlayback();
}

void MainPerformHost::setPlayingFileName(const QString& name)
{
    // Only the recorded name changes here; nothing is started or stopped by it.
    if (d->links.media)
        d->links.media->state().PlayingFileName = name;
}

void MainPerformHost::ClearFileListSelections()
{
    if (TForm2* main = d->main())
        main->ClearFileListSelections();
}

bool MainPerformHost::AudioLinkVisible() const
{
    return shown(d->windows.Form5);
}

void MainPerformHost::ReshowAudioLink()
{
    if (QWidget* audioLink = d->windows.Form5) {
        // Calling show on a visible window changes nothing, so it is hidden first. A window that
        // was hidden before ends up shown too.
        audioLink->hide();
        audioLink->show();
    }
}

// "Stop" is shown while internal playback runs.
void MainPerformHost::setInternalPlaybackRunning(bool running)
{
    // This visibility is what internalPlaybackRunning reads back, so other code must not hide or
    // show the button for a different reason.
    if (TForm2* main = d->main())
        main->bitBtn6()->setVisible(running);
}

// ------------------------------------------------------------- MainTimersHost

perform::SongRows& MainPerformHost::songRows()
{
    // The rows of the parts win on every call, even if the host has already made its own. Its own
    // are made once and kept, so the reference stays valid while the host lives.
    if (d->parts.songRows)
        return *d->parts.songRows;
    if (!d->ownRows)
        d->ownRows = std::make_unique<perform::SongTableRows>(d->database);
    return *d->ownRows;
}

bool MainPerformHost::MessageWindowOpen() const
{
    return d->context.messages.MessageDialogForm();
}

void MainPerformHost::ShowTimedNote(const foundation::UserMessage& message, int ms)
{
    // The message goes to the service unresolved and with its time only; the overload with the
    // quiet flag chooses the colours itself.
    d->context.messages.show(d->main(), message, ms);
}

void MainPerformHost::ShowAlert(const foundation::UserMessage& message)
{
    d->context.messages.show(d->main(), message);
}

QString MainPerformHost::ActiveFunctionName() const
{
    return d->main() ? d->main()->ActiveFunctionName : QString();
}

void MainPerformHost::enablePlaylistOpening()
{
    if (TForm2* main = d->main())
        main->button9()->setEnabled(true);
}

bool MainPerformHost::tagSearchShown() const
{
    // Independent of the main window being shown: it tells whether the panel is open within the
    // window, not whether the user can see it now.
    return d->main() && d->main()->groupBox13()->isVisibleTo(d->main());
}

// Called on every Timer3 tick: the cursor is only touched when it changes.
void MainPerformHost::setPointerShape(perform::PointerShape shape)
{
    // The previous shape is taken before the new one is stored, as the choice below depends on
    // both.
    const perform::PointerShape was = d->pointerShape.value_or(perform::PointerShape::Default);
    d->pointerShape = shape;
    if (shape == was)
        return;
    // Leaving Default puts one cursor on Qt's stack, a change between two other shapes replaces
    // it, and returning to Default takes it off. Default, Hand, None, Default is therefore set,
    // change, restore, and the stack ends as it began. Setting a second cursor instead of changing
    // it would leave one behind after the restore.
    if (shape == perform::PointerShape::Default)
        QGuiApplication::restoreOverrideCursor();
    else if (was == perform::PointerShape::Default)
        QGuiApplication::setOverrideCursor(QCursor(cursorOf(shape)));
    else
        QGuiApplication::changeOverrideCursor(QCursor(cursorOf(shape)));
}

void MainPerformHost::setConnectionBarEnabled(bool enabled)
{
    if (TForm2* main = d->main())
        main->progressBar2()->setEnabled(enabled);
}

void MainPerformHost::showConnectionState(const QString& text)
{
    showConnectionStatus(text);
}

bool MainPerformHost::songNameEditOpen() const
{
    // Tells whether the edit field is open in the window, even while the window itself is hidden.
    return d->main() && d->main()->edit3()->isVisibleTo(d->main());
}

void MainPerformHost::repaintSongList()
{
    // The rows are drawn on the table's viewport, so that is what has to be updated. The repaint
    // is queued and not done at once.
    if (TForm2* main = d->main())
        main->dbGrid1()->viewport()->update();
}

QString MainPerformHost::jumpFolderSelection() const
{
    const TForm2* main = d->main();
    // Only an item chosen from the list counts here. Text that was merely typed gives an empty
    // answer and is read with jumpFolderText instead.
    if (!main || main->comboBox2()->currentIndex() < 0)
        return {};
    return main->comboBox2()->itemText(main->comboBox2()->currentIndex());
}

QString MainPerformHost::jumpFolderText() const
{
    return d->main() ? d->main()->comboBox2()->currentText() : QString();
}

void MainPerformHost::resetJumpFolder()
{
    if (TForm2* main = d->main()) {
        // The selection is cleared first because that also empties the edit field of an editable
        // box; in the other order the text set below would be lost.
        main->comboBox2()->setCurrentIndex(-1);
        main->comboBox2()->setEditText(QStringLiteral("JumpToDir"));
    }
}

perform::ToggleState MainPerformHost::rowToggle(int which) const
{
    const QPushButton* box = d->toggle(which);
    // A missing button gives a default state, which the caller cannot tell from a button without a
    // caption.
    if (!box)
        return {};
    return {box->text(), box->isChecked(), box->isEnabled()};
}

void MainPerformHost::setRowToggle(int which, const perform::ToggleState& state)
{
    QPushButton* box = d->toggle(which);
    if (!box)
        return;
    // Ticked first: the change handler runs and sets the filter part; the
    // caption it gives is then replaced by the one asked for.
    box->setChecked(state.checked);
    // A tick equal to the present one sends no toggled signal, so the change handler does not run
    // in that case and only the caption and the enabled state are set.
    box->setText(state.caption);
    box->setEnabled(state.enabled);
}

void MainPerformHost::setNamePattern(const QString& text)
{
    if (TForm2* main = d->main())
        main->edit1()->setText(text);
}

void MainPerformHost::showSearchFolderText(const QString& text)
{
    if (TForm2* main = d->main())
        main->edit2()->setText(text);
}

void MainPerformHost::showJumpSongNumber(const QString& text)
{
    setJumpText(text);
}

void MainPerformHost::BuildBankFilterText()
{
    if (TForm2* main = d->main())
        main->songList().filterHandlers().BuildBankFilterText();
}

void MainPerformHost::setStepButtonEnabled(perform::StepButton button, bool enabled)
{
    // The button may belong to the playlist, so it can be missing while the main window exists.
    if (QAbstractButton* b = d->stepButton(button))
        b->setEnabled(enabled);
}

QRect MainPerformHost::stepButtonRect(perform::StepButton button) const
{
    return screenRect(d->stepButton(button));
}

bool MainPerformHost::LinkListSelected() const
{
    const TForm2* main = d->main();
    return main && main->LinkListSelected;
}

bool MainPerformHost::ShownMemoryBassFlag() const
{
    const TForm2* main = d->main();
    // Memories are numbered from 1, and the number is used directly as an index below, so both
    // ends are checked. 0, or one more than kMaxMemories, gives false instead of reading outside
    // the table.
    if (!main || main->ShownMemoryNo < 1 || main->ShownMemoryNo > bank::kMaxMemories)
        return false;
    return d->windows.session().analyzer().state().MemoryBassFlags[0][size_t(main->ShownMemoryNo)] == 1;
}

bool MainPerformHost::blinkFieldVisible(perform::BlinkField field) const
{
    const TForm2* main = d->main();
    // The field's enum value is used as the zone number, so the order of BlinkField and the main
    // window's numbering of the zones must be changed together. toggleBlinkColour relies on the
    // same match.
    return main && main->splitZoneShown(int(field));
}

void MainPerformHost::toggleBlinkColour(perform::BlinkField field)
{
    if (TForm2* main = d->main())
        main->toggleSplitZoneBlink(int(field));
}

void MainPerformHost::ClearCallPagesActive()
{
    if (TForm2* main = d->main())
        main->songGrid()->CallPagesActive = false;
}

bool MainPerformHost::windowVisible(perform::ProgramWindow window) const
{
    return shown(d->programWindow(window));
}

void MainPerformHost::setWindowVisible(perform::ProgramWindow window, bool visible)
{
    // A window that does not exist is not created for the purpose; the request is dropped.
    if (QWidget* w = d->programWindow(window))
        w->setVisible(visible);
}

void MainPerformHost::bringToFront(perform::ProgramWindow window)
{
    bringForward(d->programWindow(window));
}

void MainPerformHost::ShowMainWindowNormal()
{
    // Showing comes last, because Qt hides a window when setWindowFlags changes its flags. In this
    // order the window ends up shown in either case.
    setStayOnTop(d->main(), false);
    ShowMainWindow();
}

bool MainPerformHost::AddToPlaylistVisible() const
{
    return shown(d->windows.Form18);
}

bool MainPerformHost::CleanerWindowVisible() const
{
    return shown(d->windows.Form14);
}

void MainPerformHost::PerformSong(const QString& Bank, const QString& NR, const QString& SubDir,
                                  const QString& Mem, const QString& PDF, const QString& TXT, QChar Mode)
{
    if (d->parts.performer)
        d->parts.performer->PerformSong(Bank, NR, SubDir, Mem, PDF, TXT, Mode);
}

void MainPerformHost::playNextSong()
{
    if (d->parts.performer)
        d->parts.performer->performNextSong();
}

void MainPerformHost::playNextPlaylistSong()
{
    // Uses the playlist's own click handler, so stepping from here behaves exactly like pressing
    // its button.
    if (d->windows.Form4)
        d->windows.Form4->BitBtn3Click();
}

void MainPerformHost::StopDisplayHooks()
{
    if (d->parts.displayMode)
        d->parts.displayMode->StopDisplayHooks();
}

void MainPerformHost::LeaveDisplayMode(bool Restore)
{
    if (d->parts.exits)
        d->parts.exits->LeaveDisplayMode(Restore);
}

void MainPerformHost::NextSongFromDisplay()
{
    if (d->parts.exits)
        d->parts.exits->NextSongFromDisplay();
}

void MainPerformHost::TurnViewerPage()
{
    d->links.viewers.TurnViewerPage();
}

void MainPerformHost::ActivateWindowByTitle(const QString& title)
{
    d->links.viewers.ActivateWindowByTitle(title);
}

QString MainPerformHost::ShortcutBarSection(int index) const
{
    return d->windows.Form17 ? d->windows.Form17->sectionText(index) : QString();
}

void MainPerformHost::SetMonitorStatus(QChar code)
{
    if (d->parts.legends)
        d->parts.legends->SetMonitorStatus(code);
}

void MainPerformHost::RestoreShortcutBarLegend()
{
    if (d->parts.displayMode)
        d->parts.displayMode->RestoreShortcutBarLegend();
}

void MainPerformHost::leaveShortcutBarEditMode()
{
    if (d->parts.displayHost)
        d->parts.displayHost->returnToProgrammeControl();
}

bool MainPerformHost::ScriptPageTurnActive() const
{
    return d->script.state.ScriptPageTurnActive;
}

bool MainPerformHost::ScriptMonitorExists() const
{
    // A hidden window counts too; MonitorVisible asks whether it is on show.
    return d->windows.Form16 != nullptr;
}

bool MainPerformHost::monitorSendsClock() const
{
    return d->script.controls.clock.checked;
}

void MainPerformHost::setRecordIndicator(bool ticked)
{
    script::ui::TForm16* monitor = d->windows.Form16;
    // The button is touched only when its state differs, so repeated calls with the same value
    // have no effect.
    if (monitor && monitor->RadioButton1 && monitor->RadioButton1->isChecked() != ticked)
        monitor->RadioButton1->setChecked(ticked);
}

// "Record On" of the monitor; the recorder itself is not part of the program yet.
bool MainPerformHost::MonitorRecording() const
{
    return d->script.controls.recordOn.checked;
}

bool MainPerformHost::ApplyPartSettingsPending() const
{
    return d->applyPartSettingsPending;
}

void MainPerformHost::setApplyPartSettingsPending(bool pending)
{
    d->applyPartSettingsPending = pending;
}

// The recorder's part settings come with the recorder.
void MainPerformHost::ApplyPartSettings() {}

qint32 MainPerformHost::ScriptLineCounter() const
{
    return d->script.ScriptLineCounter;
}

QString MainPerformHost::RegistrationSequenceText() const
{
    if (!d->parts.displayHost)
        return {};
    const bank::RegistrationSequenceInfo& sequence = d->parts.displayHost->RegistrationSequence();
    // The stored text counts only while the sequence is active. A text left from an earlier
    // sequence is therefore not shown, and an empty answer means there is nothing to show.
    return sequence.RegSequenceActive ? sequence.RegistrationSequenceText : QString();
}

bool MainPerformHost::MusicFinderFromDisplayMode() const
{
    return d->parts.displayHost && d->parts.displayHost->MusicFinderFromDisplayMode();
}

bool MainPerformHost::MusicFinderAutoHide() const
{
    return d->parts.displayHost && d->parts.displayHost->MusicFinderAutoHide();
}

// The Music Finder's compression is not part of the program yet.
bool MainPerformHost::MusicFinderCompressing() const
{
    return false;
}

bool MainPerformHost::IsCursorOutsideMusicFinder() const
{
    // Without a display host the pointer counts as not outside.
    return d->parts.displayHost && d->parts.displayHost->pointerOutsideMusicFinder();
}

void MainPerformHost::HideFormsAndHookInput()
{
    if (d->parts.displayHost)
        d->parts.displayHost->HideFormsAndHookInput();
}

void MainPerformHost::showMusicFinderCompressMark(const QString&) {}

void MainPerformHost::RepaintMusicFinder()
{
    // The repaint is queued, so several calls in a row can end in a single painting.
    if (d->windows.Form6)
        d->windows.Form6->update();
}

void MainPerformHost::stopMusicFinderHidingMainWindow()
{
    if (musicfinder::ui::TForm6* finder = d->windows.Form6)
        finder->clearMonitorChoice();
}

// The file-name cleaner is not part of the program yet.
bool MainPerformHost::SpecialCharJobRunning() const
{
    return false;
}

void MainPerformHost::ToggleBusyMark() {}

// ------------------------------------------------------------- connections

namespace {

// "Next song" grows while the pointer is over it.
class NextSongHover final : public QObject {
public:
    // The parent owns the filter, while the performer is only referred to. The filter must be off
    // the button before the performer goes away, which disconnectPerformance sees to.
    NextSongHover(perform::SongPerformer& performer, QObject* parent) : QObject(parent), m_performer(performer) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Both Enter and MouseMove report the pointer, so the performer can be told many times
        // during one visit and only once that it has left.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            m_performer.pointerOverNextSong();
        else if (event->type() == QEvent::Leave)
            m_performer.pointerLeftNextSong();
        // The event is passed on and not swallowed, so the button still handles its own hovering
        // and clicks.
        return QObject::eventFilter(watched, event);
    }

private:
    perform::SongPerformer& m_performer;
};

} // namespace

// Joins the main window, the playlist and the timers to finished parts. It needs the main window,
// the performer, the timers and the host, and does nothing if one of them is missing. Each call
// adds connections, so it belongs once to each host: a second call for the same host would perform
// a song twice for one click.
void connectPerformance(WindowSet& windows, PerformanceParts& parts, MainPlaylistLink* playlistLink,
                        playlist::PlaylistController*)
{
    TForm2* main = windows.Form2;
    if (!main || !parts.performer || !parts.timers || !parts.performHost)
        return;
    // The lambdas below hold these plain pointers, not shares in the parts. They must not run once
    // the performer or the timers are gone.
    perform::SongPerformer* performer = parts.performer.get();
    perform::MainTimers* timers = parts.timers.get();
    // The host is the connections' context: they end when it does.
    QObject* context = &parts.performHost->d->connections;

    QObject::connect(main->songGrid(), &QAbstractItemView::doubleClicked, context,
                     [performer] { performer->performCurrentRow(); });
    QObject::connect(main->bitBtn5(), &QPushButton::clicked, context, [performer] { performer->performNextSong(); });
    QObject::connect(main->bitBtn6(), &QPushButton::clicked, context,
                     [performer] { performer->stopInternalPlayback(); });
    auto* hover = new NextSongHover(*performer, context);
    parts.performHost->d->nextSongHover = hover;
    // Without tracking, Qt reports mouse moves over the button only while a mouse button is held
    // down, and the hover filter would miss the others.
    main->bitBtn5()->setMouseTracking(true);
    main->bitBtn5()->installEventFilter(hover);

    if (playlistLink) {
        playlistLink->setPerformance(&parts);
        parts.performHost->d->playlistLink = playlistLink;
    }

    // Housekeeping and following are the timers' from here; the window's
    // activation pauses housekeeping around the database's opening and starts
    // it again here.
    main->startHousekeeping = [timers] { timers->startHousekeeping(); };
    main->pauseHousekeeping = [timers] { timers->pauseHousekeeping(); };
    // Housekeeping starts only after everything is joined, so its first tick already finds the
    // links in place.
    timers->startHousekeeping();
}

// Undoes the wiring before the parts are destroyed. The playlist is cut off first, then the timers
// stop, and the main window's functions and the hover filter go last. The click connections are
// not cut here; they end with the host. The steps test their pointers, so it also works after an
// incomplete connectPerformance.
void disconnectPerformance(WindowSet& windows, PerformanceParts& parts, MainPlaylistLink* playlistLink)
{
    if (playlistLink)
        playlistLink->setPerformance(nullptr);
    if (parts.performHost)
        parts.performHost->d->playlistLink = nullptr;
    // Nothing may tick into the parts while they go away.
    if (parts.timers)
        parts.timers->stop();
    TForm2* main = windows.Form2;
    if (!main)
        return;
    // Both functions hold a plain pointer to the timers. They are emptied so that a later
    // activation of the window cannot call timers that no longer exist.
    main->startHousekeeping = {};
    main->pauseHousekeeping = {};
    // The filter object lives as long as the host, but it refers to the performer. Taking it off
    // here keeps a mouse move during the shutdown from reaching a performer that is already gone.
    if (parts.performHost && parts.performHost->d->nextSongHover)
        main->bitBtn5()->removeEventFilter(parts.performHost->d->nextSongHover);
}

} // namespace brenkolt::app::ui
