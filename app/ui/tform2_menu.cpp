// The main menu's handlers: the tool openers, the second screen resolution,
// About, and the windows' side of Exit.

#include "app/ui/tform2.h"
#include "foundation/ui/shown_caption.h"
#include "foundation/ui/window_places.h"
#include "songdb/ui/link_list_handlers.h"
#include "songdb/ui/song_filter_handlers.h"

#include "foundation/app_context.h"
#include "app/exit_routine.h"
#include "app/session.h"
#include "foundation/message_service.h"
#include "foundation/startup_services.h"
#include "app/tool_openers.h"
#include "app/ui/colour_apply.h"
#include "app/ui/main_song_list.h"
#include "app/ui/tform1.h"
#include "app/ui/tform13.h"
#include "app/ui/tform20.h"
#include "app/ui/tform22.h"
#include "app/ui/tform23.h"
#include "app/ui/stage_stacking.h"
#include "app/ui/tool_song_list.h"
#include "app/ui/window_set.h"
#include "bank/keyboard_models.h"
#include "bank/ui/tform19.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform12.h"
#include "batch/ui/tform21.h"
#include "batch/ui/tform9.h"
#include "midi/ui/tform5.h"
#include "musicfinder/ui/tform6.h"
#include "platform/desktop/desktop.h"
#include "playlist/ui/tform15.h"
#include "playlist/ui/tform18.h"
#include "playlist/ui/tform4.h"
#include "script/ui/tform16.h"
#include "script/ui/tform17.h"
#include "songdb/ui/tform25.h"
#include "songdb/ui/tform26.h"
#include "sync/ui/tform14.h"
#include "sync/ui/tform3.h"
#include "foundation/captions.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

namespace brenkolt::app::ui {

namespace {

// A tool window closed by its title bar, where it has no Exit of its own that
// clears the busy name, would otherwise keep that name until restart and every
// other tool would be refused. The check runs once the close is through, so a
// window that refuses to close, or shows itself again, keeps its name.
class BusyNameKeeper final : public QObject {
public:
    // The window is the keeper's QObject parent, so the keeper is destroyed with it and needs no
    // owner elsewhere. The main window may go first, which is why both are held as QPointers.
    BusyNameKeeper(QWidget* window, TForm2* main) : QObject(window), m_window(window), m_main(main)
    {
        // keepBusyNameWith finds an existing keeper by this name, so the two strings must stay the
        // same.
        setObjectName(QStringLiteral("busyNameKeeper"));
        window->installEventFilter(this);
    }

    // A later name replaces the earlier one: a keeper watches for the name of the latest opening.
    void keep(const QString& busyName) { m_busyName = busyName; }

    // The filter sees the Close event before the window handles it, so it can't tell yet whether
    // the window will accept. The zero timer puts the check behind the event in the queue. With
    // the keeper as its context object, the timer does nothing if the window and keeper are
    // deleted meanwhile.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Close && !m_busyName.isEmpty())
            QTimer::singleShot(0, this, [this] { releaseIfClosed(); });
        // Returning false passes the event on; true would swallow the close and the window would
        // stay open.
        return false;
    }

private:
    void releaseIfClosed()
    {
        if (!m_window || m_window->isVisible() || !m_main)
            return;
        // The name is cleared afterwards, so a further close starts no check until openTool hands
        // over a name again.
        foundation::releaseBusyName(m_main->ActiveFunctionName, m_busyName);
        m_busyName.clear();
    }

    QPointer<QWidget> m_window;
    QPointer<TForm2> m_main;
    QString m_busyName;
};

// One keeper serves a window for its whole life. Without the lookup every opening would add
// another event filter, each with its own name and its own release on close.
void keepBusyNameWith(QWidget* window, TForm2* main, const QString& busyName)
{
    auto* keeper = window->findChild<BusyNameKeeper*>(QStringLiteral("busyNameKeeper"), Qt::FindDirectChildrenOnly);
    if (!keeper)
        keeper = new BusyNameKeeper(window, main);
    keeper->keep(busyName);
}

// raise and activateWindow act on a window that is already shown, so show comes first.
void showInFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

// Handlers of windows that other subsystems build: called once their window
// has them; until then the window is handled as the handler would end, hidden,
// or left as it is.
template <class W>
void runSetupCancel(W& setup)
{
    // The test is made at compile time and works because W is a template parameter: in a plain
    // function, naming a member the class lacks would be an error instead of choosing the else
    // branch.
    if constexpr (requires { setup.Button17Click(); })
        setup.Button17Click();
    else
        setup.hide();
}

template <class W>
void runFitSetupToMonitor(W& setup)
{
    if constexpr (requires { setup.FitSetupToMonitor(false); })
        setup.FitSetupToMonitor(false);
}

template <class W>
void runUpdateMemoryCheckHint(W& playlistEditor)
{
    if constexpr (requires { playlistEditor.UpdateMemoryCheckHint(); })
        playlistEditor.UpdateMemoryCheckHint();
}

} // namespace

// The main window's part of Exit.
class MainExitWindows final : public ExitWindows {
public:
    explicit MainExitWindows(TForm2& main) : m_main(main) {}

    // Override cursors form a stack and each restore takes off one entry, so the loop runs until
    // none is left. The cursor set on the main window itself is separate and is dropped by
    // unsetCursor.
    void beginExit() override
    {
        // The program-wide cursor (the hand cursor, a busy cursor) goes too.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        m_main.unsetCursor();
    }
    void disableExitItem() override { m_main.MenuItem2->setEnabled(false); }
    void showBusyNote() override
    {
        m_main.m_context.messages.ShowTimedNote(&m_main, m_main.m_context.text(QStringLiteral("2401")),
                                                m_main.m_context.settings.colours.ColorInfoBackgr, foundation::kColourBlack,
                                                1000);
    }
    // These windows are closed through their own Exit or Cancel handlers, not just hidden, so that
    // what those handlers do at closing still happens. A window that was never built or isn't
    // visible is passed over, apart from Form4 with a list still open.
    void closeToolWindows() override
    {
        const WindowSet& w = m_main.m_windows;
        // The open list, also where its window is hidden (display mode, a
        // tool about to restart the program): its Exit writes the entries.
        if (w.Form4 && (w.Form4->isVisible() || w.Form4->holdsList()))
            w.Form4->BitBtn4Click();
        if (w.Form1 && w.Form1->isVisible())
            runSetupCancel(*w.Form1);
        if (w.Form3 && w.Form3->isVisible())
            w.Form3->BitBtn1Click();
        if (w.Form5 && w.Form5->isVisible())
            w.Form5->BitBtn1Click();
        if (w.Form13 && w.Form13->isVisible())
            w.Form13->Button2Click();
    }
    // hide sends no Close event, so a BusyNameKeeper on one of these windows does not react here,
    // and none of their Exit handlers is called.
    void hideToolWindows() override
    {
        const WindowSet& w = m_main.m_windows;
        // The list type is spelled out because the pointers are of different classes; a bare
        // braced list would have no common type to deduce.
        for (QWidget* window : std::initializer_list<QWidget*>{w.Form15, w.Form16, w.Form17, w.Form18, w.Form19,
                                                              w.Form20, w.Form21, w.Form22, w.Form23}) {
            if (window && window->isVisible())
                window->hide();
        }
    }
    bool setupVisible() const override { return m_main.m_windows.Form1 && m_main.m_windows.Form1->isVisible(); }
    QRect mainWindowFrame() const override { return m_main.frameGeometry(); }

private:
    TForm2& m_main;
};

// Defined here, where ExitRoutine is a complete type through its include, as the unique_ptr that
// owns it needs when it is destroyed.
TForm2::~TForm2() = default;

// Only the address is kept: the caller owns the links, and they must live as long as the menu
// handlers can run.
void TForm2::setMenuLinks(MenuLinks& links)
{
    m_links = &links;
}

bool TForm2::rebuildDatabaseOnExit()
{
    return m_windows.session().toolRunState().RebuildDatabaseOnExit;
}

// Handlers call this instead of using m_links, so they need no null test. If no links were set,
// the first call creates an UnwiredMenuLinks that this window owns; a later setMenuLinks still
// takes over for the calls that follow.
MenuLinks& TForm2::links()
{
    if (!m_links) {
        m_unwiredLinks = std::make_unique<UnwiredMenuLinks>();
        m_links = m_unwiredLinks.get();
    }
    return *m_links;
}

// Call this once, after the menu and its actions exist. Qt doesn't merge equal connections made
// this way, so a second call would run each handler twice per click. MenuItem1 is a QMenu and
// reports its opening through aboutToShow; the others are actions.
void TForm2::connectMenu()
{
    connect(MenuItem1, &QMenu::aboutToShow, this, &TForm2::MenuItem1Click);
    const std::pair<QAction*, void (TForm2::*)()> handlers[] = {
        {MenuItem2, &TForm2::MenuItem2Click},   {MenuItem3, &TForm2::MenuItem3Click},
        {MenuItem4, &TForm2::MenuItem4Click},   {MenuItem6, &TForm2::MenuItem6Click},
        {MenuItem9, &TForm2::MenuItem9Click},   {MenuItem11, &TForm2::MenuItem11Click},
        {MenuItem13, &TForm2::MenuItem13Click}, {MenuItem14, &TForm2::MenuItem14Click},
        {MenuItem15, &TForm2::MenuItem15Click}, {MenuItem17, &TForm2::MenuItem17Click},
        {MenuItem19, &TForm2::MenuItem19Click}, {MenuItem22, &TForm2::MenuItem22Click},
        {MenuItem23, &TForm2::MenuItem23Click}, {MenuItem24, &TForm2::MenuItem24Click},
        {MenuItem25, &TForm2::MenuItem25Click}, {MenuItem26, &TForm2::MenuItem26Click},
        {MenuItem12, &TForm2::MenuItem12Click}, {MenuItem20, &TForm2::MenuItem20Click},
        {MenuItem7, &TForm2::MenuItem7Click},
    };
    for (const auto& [action, handler] : handlers)
        connect(action, &QAction::triggered, this, handler);
}

void TForm2::releaseBusyName(const char* ownName)
{
    foundation::releaseBusyName(ActiveFunctionName, QLatin1String(ownName));
}

// Draws on the same toolNote that openTool gives to decideOpener, so the note shown here and the
// one shown when a tool opens share one state.
void TForm2::ShowToolNoteOnce()
{
    if (toolNote.take())
        m_context.messages.ShowNote(this, m_context.text(QStringLiteral("2217")));
}

// The common gate of the tool openers. It returns true only when the caller may go on to prepare
// and show the window; a missing window, a restored one, a refusal and a decision to do nothing
// all give false, and the caller must then stop. It does not show a newly opened window itself.
// The status help goes away even when the result is false.
bool TForm2::openTool(ToolOpener tool, QWidget* window, const std::function<void()>& beforeToolNote)
{
    if (openerRow(tool).hidesStatusHelp)
        ShowStatusHelp(false);
    if (!window)
        return false;
    OpenerState state;
    state.songTableOpen = m_services.songDatabase.songTableOpen();
    state.windowVisible = window->isVisible();
    state.ActiveFunctionName = ActiveFunctionName;
    state.RebuildDatabaseOnExit = rebuildDatabaseOnExit();
    const OpenerDecision decision = decideOpener(tool, state, toolNote);
    switch (decision.action) {
    case OpenerAction::Nothing:
        return false;
    case OpenerAction::Restore:
        // The window is already open, so it is just brought back to normal size. The false result
        // keeps the opener from preparing it a second time.
        window->showNormal();
        return false;
    case OpenerAction::Refuse:
        m_context.messages.show(this, decision.message);
        return false;
    case OpenerAction::Open:
        break;
    }
    // Runs only once opening is decided, but before the note appears and before the busy name
    // changes. MenuItem11Click uses it to set the link mode back to play at that point.
    if (beforeToolNote)
        beforeToolNote();
    if (decision.showToolNote)
        m_context.messages.ShowNote(this, m_context.text(QStringLiteral("2217")));
    // The name is claimed before the caller shows the window. An opener that then gives up has to
    // release it, since a window that never showed will get no Close event from the user.
    if (decision.setsBusyName) {
        ActiveFunctionName = decision.ActiveFunctionName;
        keepBusyNameWith(window, this, ActiveFunctionName);
    }
    if (openerRow(tool).keepsSongList)
        ToolSongList::keepWith(window, *this, m_windows.session().songDatabase());
    return true;
}

void TForm2::MenuItem1Click()
{
    ShowStatusHelp(false);
}

void TForm2::MenuItem3Click()
{
    TForm1* setup = m_windows.Form1;
    // Done ahead of openTool, so the title is renewed in the current language even if the window
    // is merely restored or its opening refused.
    if (setup)
        setup->setWindowTitle(foundation::caption("Setup"));
    if (!openTool(ToolOpener::Setup, setup))
        return;
    // The flag lets the placement happen at the first successful opening only; later openings
    // leave the window where the user put it.
    if (SetupFirstPlacement) {
        SetupFirstPlacement = false;
        // The index is used on MonitorRects without a range check, so setupMonitor must return one
        // that lies within that list.
        const int monitor =
            setupMonitor(quint64(m_context.settings.FormMonitorBits), int(m_context.desktop.screens().size()));
        // A window never sized by hand takes its layout's size when first
        // shown; the placement needs that size now.
        if (!setup->testAttribute(Qt::WA_Resized))
            setup->adjustSize();
        setup->move(setupPlacement(m_context.MonitorRects[size_t(monitor)], setup->size()));
        runFitSetupToMonitor(*setup);
        SetupMonitorIndex = monitor;
    }
    // Taken before the window shows, so it holds the channel as it was before any change made in
    // this setup session.
    SpinEdit6AtSetupOpen = m_context.settings.setup.fnrChannel;
    setup->show();
    if (m_windows.Form6)
        m_windows.Form6->update();
    update();
}

void TForm2::MenuItem4Click()
{
    sync::ui::TForm3* syncWindow = m_windows.Form3;
    if (!openTool(ToolOpener::Sync, syncWindow))
        return;
    if (!CompactLayout)
        ResetMainLayout();
    const foundation::SetupValues& setup = m_context.settings.setup;
    if (syncFoldersSet(setup.dbFolder, setup.bankFolder)) {
        // The flag sits in the same colours object that ApplyColorScheme receives, so it has to be
        // set before the call.
        m_context.settings.colours.ColorSchemeDirty = true;
        ApplyColorScheme(3, {{3, syncWindow}}, m_context.settings.colours);
        showInFront(syncWindow);
        return;
    }
    m_context.messages.show(this, syncRefusal());
    for (QAction* item : {MenuItem2, MenuItem3, MenuItem4, MenuItem5, MenuItem6, MenuItem7})
        item->setEnabled(true);
    // openTool has already been passed, yet the window is not shown on this path. No close would
    // trigger the keeper, so the name is released by hand.
    releaseBusyName(foundation::busy_names::kSync);
}

void TForm2::MenuItem26Click()
{
    songdb::ui::TForm26* guide = m_windows.Form26;
    if (!openTool(ToolOpener::ImportGuide, guide))
        return;
    // Placed before it is shown, so the guide does not appear in one spot and jump to another.
    centreImportGuide();
    guide->showKeptAbove();
}

void TForm2::MenuItem15Click()
{
    sync::ui::TForm14* cleaner = m_windows.Form14;
    if (!openTool(ToolOpener::RemoveSpecialCharters, cleaner))
        return;
    links().ClearRenamedFilesPending();
    ResetMainLayout();
    cleaner->openCompact();
    foundation::ui::setStayOnTop(cleaner, true);
    foundation::ui::setStayOnTop(this, false);
}

void TForm2::MenuItem25Click()
{
    // A missing window needs no test here, because openTool returns false for null.
    if (openTool(ToolOpener::CreateDirectories, m_windows.Form25))
        showInFront(m_windows.Form25);
}

void TForm2::MenuItem9Click()
{
    if (!openTool(ToolOpener::ImportFnr, m_windows.Form9))
        return;
    m_windows.Form9->show();
}

void TForm2::MenuItem11Click()
{
    batch::ui::TForm10* paths = m_windows.Form10;
    if (!openTool(ToolOpener::ChangePathEntries, paths, [this] { links().resetLinkModeToPlay(true); }))
        return;
    links().allowDirectoryEntryChanges();
    RadioButton1->setChecked(true);
    paths->openForPathEntries();
}

void TForm2::ChangeDirectoryExited()
{
    releaseBusyName(foundation::busy_names::kChangePathEntries);
    // The button's caption names the view a click leads to, so "Style" means the voice view is on.
    // RadioButton2 stays disabled there, as Button2Click left it.
    RadioButton2->setEnabled(Button2->text() != foundation::caption("Style"));
    RadioButton1->setEnabled(true);
    RadioButton3->setEnabled(true);
    foundation::ui::setShownCaption(RadioButton3, QStringLiteral("Path"));
    update();
}

void TForm2::ChangeDirectoryHandedOver()
{
    RadioButton1->setChecked(false);
    RadioButton2->setEnabled(Button2->text() != foundation::caption("Style"));
    // repaint draws at once, where update would wait for the event loop; the restored choices are
    // on screen before the busy name is released.
    repaint();
    releaseBusyName(foundation::busy_names::kChangePathEntries);
}

void TForm2::ChangeDirectoryChoicesToPlay()
{
    RadioButton1->setChecked(true);
    RadioButton2->setChecked(false);
    RadioButton3->setChecked(false);
    foundation::ui::setShownCaption(RadioButton3, QStringLiteral("Path"));
}

void TForm2::ChangeDirectoryDeleteChoiceBack()
{
    RadioButton2->setEnabled(Button2->text() != foundation::caption("Style"));
}

void TForm2::ChangeDirectoryActivated()
{
    GroupBox14->hide();
    ListBox2->clear();
    ListBox2->hide();
}

void TForm2::MenuItem13Click()
{
    batch::ui::TForm11* entries = m_windows.Form11;
    if (!openTool(ToolOpener::ChangeEntries, entries))
        return;
    // Read from the settings at each opening, so a changed keyboard type takes effect the next
    // time the window is opened.
    const QString model = bank::GetWorkstationModelName(m_context.settings.setup.keyboardType);
    const int memories = workstationMemoryCount(model);
    entries->prepareForModel(memories, changeEntriesModelLabel(model));
    // Banks are picked in the main window while it shows: it opens beside
    // them (ToolPlaces).
    entries->show();
}

void TForm2::MenuItem23Click()
{
    bank::ui::TForm19* content = m_windows.Form19;
    if (!openTool(ToolOpener::DeleteImportContent, content))
        return;
    const QString model = bank::GetWorkstationModelName(m_context.settings.setup.keyboardType);
    content->startFromMenu(workstationMemoryCount(model), m_context.settings.setup.bankFolder);
    // The main window gives up staying on top before the tool is shown and made topmost, so the
    // two don't compete for the front.
    foundation::ui::setStayOnTop(this, false);
    showInFront(content);
    foundation::ui::setStayOnTop(content, true);
}

void TForm2::MenuItem17Click()
{
    playlist::ui::TForm15* editor = m_windows.Form15;
    if (!openTool(ToolOpener::CreateEditPlaylist, editor))
        return;
    foundation::ui::setStayOnTop(editor, true);
    runUpdateMemoryCheckHint(*editor);
    showInFront(editor);
}

void TForm2::MenuItem24Click()
{
    batch::ui::TForm21* convert = m_windows.Form21;
    if (!openTool(ToolOpener::ConvertRegistrations, convert))
        return;
    m_context.settings.colours.ColorSchemeDirty = true;
    ApplyColorScheme(21, {{21, convert}}, m_context.settings.colours);
    showInFront(convert);
    foundation::ui::setStayOnTop(convert, true);
    convert->allowConverting();
}

void TForm2::MenuItem22Click()
{
    script::ui::TForm16* monitor = m_windows.Form16;
    // Comes before openTool because openTool may return false for a monitor that is already open,
    // and the raise should happen even then.
    if (monitor && links().MonitorWasVisible())
        monitor->raise();
    if (!openTool(ToolOpener::MonitorScripts, monitor))
        return;
    links().SetMonitorWasVisible();
    foundation::ui::setStayOnTop(this, false);
    if (isMinimized())
        showMaximized();
    else
        showMinimized();
    monitor->show();
    monitor->Memo1->setReadOnly(false);
    // Over the Music Finder or the Playlist window where one is open, with
    // the focus the window manager may give one of them as this window goes.
    m_windows.stageStacking().toolOpened(monitor);
    // Computed after toolOpened, which may have moved the window. At 100, 50 with a size of 400 by
    // 300 the point is 300, 200; it is both saved in the links and given to the pointer.
    const int x = monitor->x() + monitor->width() / 2;
    const int y = monitor->y() + monitor->height() / 2;
    links().SetSavedMouse(x, y);
    m_context.desktop.setPointerPos(QPoint(x, y));
}

void TForm2::MenuItem14Click()
{
    if (openTool(ToolOpener::SetHexCode, m_windows.Form12))
        showInFront(m_windows.Form12);
}

void TForm2::MenuItem19Click()
{
    ShowStatusHelp(false);
    // The same ScreenModeChanged is handed to the exit routine in MenuItem2Click, so a switch made
    // here is known at Exit.
    const foundation::UserMessage message =
        SwitchScreenResolution(m_context.settings.setup.secondScreen, ScreenModeChanged, m_context.desktop);
    m_context.messages.show(this, message);
}

void TForm2::MenuItem6Click()
{
    ShowStatusHelp(false);
    m_services.prompts.ShowBox(foundation::caption("About"), QLatin1String(foundation::kProgramVersionCaption)
                                                                 + QLatin1Char('\n') + m_context.text(QStringLiteral("25902")));
}

// May be called more than once. The routine is created at the first call and kept, so a run that
// ends before the Done stage leaves m_exitDone false and the next call goes on with the same
// object. After Done further calls do nothing. The services are collected at that first call, so
// links set later don't reach the routine.
void TForm2::MenuItem2Click()
{
    if (m_exitDone)
        return;
    if (!m_exitRoutine) {
        m_exitRoutine = std::make_unique<ExitRoutine>(ExitServices{
            links(), m_services.settingsFile, m_services.songDatabase, m_services.performance,
            m_services.midi, m_context.desktop, m_context.pump, m_services.restart, &IPCServer1, m_context.programDir,
            m_context.executablePath});
    }
    // Lives on the stack for this one run; the routine must not keep a reference to it after run
    // returns.
    MainExitWindows windows(*this);
    m_exitRoutine->run(windows, m_context.settings, ActiveFunctionName, ScreenModeChanged);
    m_exitDone = m_exitRoutine->stage() == ExitRoutine::Stage::Done;
}

} // namespace brenkolt::app::ui

namespace brenkolt::app::ui {

// Blocks the user's clicks only: BitBtn1Click calls Button2Click directly and is not held back by
// a disabled button.
void TForm2::setVoiceButtonEnabled(bool on)
{
    Button2->setEnabled(on);
}

} // namespace brenkolt::app::ui
