// Display mode's hooks and their key and mouse tables.

#include "perform/display_mode.h"
#include "foundation/captions.h"
#include "foundation/event_pump.h"

#include "foundation/busy_guard.h"
#include "foundation/settings.h"
#include "midi/midi_input_gates.h"
#include "perform/display_mode_host.h"
#include "perform/display_mode_state.h"
#include "perform/external_viewers.h"
#include "perform/performance_state.h"
#include "platform/clock/clock.h"

#include <QScopeGuard>

#include <utility>

namespace brenkolt::perform {

namespace {

constexpr int kMouseModePauseMs = 100;
constexpr int kNumberKeyPauseMs = 100;
constexpr int kDisplayInputPauseMs = 500;
constexpr int kShortNoteMs = 2000;
// How often the presses kept for a score on its way look whether it has come.
constexpr int kScoreLookMs = 100;
constexpr int kBeatDisplayNoteMs = 3000;
constexpr int kDisplayBarHeight = 35;
constexpr int kWheelNotchesForMusicFinder = 3;
// The main window's time-signature choice "Off".
constexpr int kTimeSignatureOff = 1;

const QLatin1String kExitCaption("Exit");
const QLatin1String kOpenedBySCaption("Key \"S\"");

// Virtual-key codes the tables use beyond the desktop layer's list.
constexpr int kKeyA = 65, kKeyC = 67, kKeyE = 69, kKeyM = 77, kKeyN = 78, kKeyO = 79;
constexpr int kKeyR = 82, kKeyS = 83, kKeyT = 84, kKeyY = 89;
constexpr int kDigit9 = 57, kNumpad9 = 105;

bool isDigitKey(int key)
{
    return (key >= vk::kDigit0 && key <= kDigit9) || (key >= vk::kNumpad0 && key <= kNumpad9);
}

// Flags cleared however a handler ends.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
};

} // namespace

MarkedLine markScriptLine(const QStringList& lines, int CurrentLine, int virtualKey)
{
    const QLatin1Char hash('#');
    int index = qMax(CurrentLine, 0);
    while (index < lines.size() && !lines.at(index).contains(hash))
        ++index;
    if (index >= lines.size())
        return {};
    const QString& line = lines.at(index);
    const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
    // A line without ";" has nowhere to take the mark.
    if (line.contains(QLatin1String(";(")) || semicolon < 0)
        return {};
    QLatin1String mark("(*)");
    if (virtualKey == vk::kAdd)
        mark = QLatin1String("(+)");
    else if (virtualKey == vk::kSubtract)
        mark = QLatin1String("(-)");
    QString marked = line;
    marked.insert(semicolon + 1, mark);
    return {index, marked};
}

QStringList scriptKeyLegend(bool timeMarker)
{
    QStringList legend{foundation::caption("L_Ctrl=Clear list"), foundation::caption("R_Ctrl=Record On"),
                       foundation::caption("L_Shift=First line"), foundation::caption("R_Shift=Run script")};
    if (timeMarker) {
        legend << foundation::caption("T_key=Time marker off") << foundation::caption("Tab/\".\"=Set TimeLine");
    } else {
        legend << foundation::caption("T_key=Time marker on");
    }
    legend << foundation::caption("-+Return=Mark (-,+,*)") << foundation::caption("S_key=Exit monitor");
    return legend;
}

DisplayMode::DisplayMode(DisplayModeState& state, PerformanceState& performance, ViewerState& viewer,
                         midi::MidiInputGates& gates, DesktopWindows& windows, platform::Clock& clock,
                         const foundation::Settings& settings, const DisplayModeViews& views,
                         foundation::EventPump& pump)
    : m_state(state)
    , m_performance(performance)
    , m_viewer(viewer)
    , m_gates(gates)
    , m_windows(windows)
    , m_clock(clock)
    , m_settings(settings)
    , m_views(views)
    , m_pump(pump)
{
}

DisplayMode::~DisplayMode()
{
    if (m_state.KeyboardHookInstalled)
        m_windows.stopKeyboardHook();
    if (m_state.MouseHookInstalled)
        m_windows.stopMouseHook();
    m_windows.watchButtons({});
}

// --- Installing and removing the hooks ---

void DisplayMode::installHooks()
{
    // Display mode's keyboard hook comes anew: an Esc the script window took
    // itself may still be on its way from the watch beside it, and must not
    // end the display mode it went back to.
    stopWatchingEscapeFromMonitor();
    m_views.bar.setSectionsClickable(false);
    // The keys first: once the pointer is held, display mode is back for the
    // musician, and a key pressed then is display mode's. The other way
    // round, a busy machine lost a key between the two.
    // A keyboard hook left from an attempt whose mouse hook failed stays: a
    // second one would deliver every key twice.
    if (!m_state.KeyboardHookInstalled) {
        m_state.KeyboardHookInstalled =
            m_windows.startKeyboardHook([this](const HookKeyEvent& event) { KeyboardHookProc(event); });
    }
    m_state.MouseHookInstalled =
        m_windows.startMouseHook([this](const HookMouseEvent& event) { MouseHookProc(event); });
}

void DisplayMode::InstallDisplayHooks()
{
    if (m_state.MouseHookInstalled)
        return;
    installHooks();
    m_state.DisplayModeActive = true;
}

void DisplayMode::ResumeDisplayMode(const std::function<void()>& step)
{
    // A key pressed with the step that went back (Esc in the script window,
    // the bar's button, the Music Finder's close) came before the keyboard
    // hook: it reaches the window being left, which has done with keys. Such
    // keys are taken from the program's windows for the way back and act
    // after it, with the ones the hook reports, in their order. The window
    // that had the focus got the press whose report began this way back too
    // (Esc in the beat display beside the script window); acted on again, its
    // copy would end the display mode the report went back to.
    const bool outermost = m_resuming == 0;
    if (outermost)
        m_windows.takeOwnWindowKeys([this](const HookKeyEvent& event) { KeyboardHookProc(event); }, m_keyInHand);
    ++m_resuming;
    m_state.ReturnUnderWay = true;
    // Ended on every way out of the step, an error shown at dispatch too: a
    // flag left set would hold the foot switch for the rest of the evening.
    const auto ended = qScopeGuard([this, outermost] {
        m_state.ReturnUnderWay = --m_resuming > 0;
        if (outermost)
            m_windows.takeOwnWindowKeys({}, std::nullopt);
    });
    inTurn(step);
}

void DisplayMode::StartDisplayHooks(const std::function<void()>& andThen)
{
    ResumeDisplayMode([&] {
        resumeDisplayHooks();
        if (andThen)
            andThen();
    });
}

void DisplayMode::resumeDisplayHooks()
{
    if (!m_state.MouseHookInstalled) {
        installHooks();
        int x = 0;
        int y = 0;
        GetShortcutBarPosition(x, y);
        // Without a shown bar there is no parking place for the pointer.
        if (x != kNoBarPosition)
            m_views.program.movePointerTo(x, y);
        m_state.DisplayModeActive = true;
    }
    m_state.MouseModeOn = false;
    m_views.script.keepScriptWindowOnTop(false);
    m_views.script.hideScriptWindow();
    // The home is what key E remembered; before that it is 0,0, and moving
    // there would throw the beat display into the screen's corner on the way
    // back from Add to playlist or the bar's edit mode.
    const QPoint home(m_state.BeatDisplayHomeLeft, m_state.BeatDisplayHomeTop);
    if (m_views.beat.beatDisplayOpen() && !home.isNull())
        m_views.beat.moveBeatDisplay(home);
    m_views.script.setMainWindowSwitchEnabled(false);
    if (m_texts)
        m_texts->SetMonitorStatus(QLatin1Char('A'));
    m_state.MonitorOpenedFromDisplayMode = false;
}

void DisplayMode::removeHooks(RemovalVariant variant)
{
    stopWatchingEscapeFromMonitor();
    // A keyboard hook whose mouse hook failed is removed as well: left in
    // place, its keys would act after display mode has ended.
    if (!m_state.DisplayModeActive || !(m_state.MouseHookInstalled || m_state.KeyboardHookInstalled))
        return;
    m_views.bar.setSectionsClickable(true);
    if (m_state.KeyboardHookInstalled && variant != RemovalVariant::AddToPlaylist) {
        m_windows.stopKeyboardHook();
        m_state.KeyboardHookInstalled = false;
    }
    if (variant == RemovalVariant::MouseMode)
        m_clock.sleepMs(kMouseModePauseMs);
    if (m_pointerHoldReleased)
        m_windows.watchButtons({});
    if (m_state.MouseHookInstalled || m_pointerHoldReleased)
        m_windows.stopMouseHook();
    m_state.MouseHookInstalled = false;
    m_state.DisplayModeActive = false;
    ++m_state.DisplayModeEnds;
    m_pointerHoldReleased = false;
    if (variant == RemovalVariant::MouseMode) {
        m_clock.sleepMs(kMouseModePauseMs);
        m_pump.runPending();
    }
}

void DisplayMode::RemoveDisplayHooks()
{
    removeHooks(RemovalVariant::Plain);
}

void DisplayMode::StopDisplayHooks()
{
    removeHooks(RemovalVariant::Plain);
    m_performance.PerformedSongKey.clear();
    m_viewer.ViewerPageNumber = 0;
}

void DisplayMode::EndDisplayModeWhole()
{
    stopWatchingEscapeFromMonitor();
    if (m_state.MouseHookInstalled || m_state.KeyboardHookInstalled)
        m_state.DisplayModeActive = true;
    StopDisplayHooks();
}

void DisplayMode::RemoveHooksForLeaveDisplayMode()
{
    removeHooks(RemovalVariant::LeaveDisplayMode);
    if (m_viewer.ViewerKeyTarget != 0)
        m_windows.hideWindow(m_viewer.ViewerKeyTarget);
    m_viewer.ViewerKeyTarget = 0;
    m_performance.WordViewerRunning = false;
}

void DisplayMode::ReleasePointerHold()
{
    ++m_openModalWindows;
    if (!m_state.MouseHookInstalled || m_pointerHoldReleased)
        return;
    m_windows.stopMouseHook();
    m_pointerHoldReleased = true;
    // The buttons pressed meanwhile count as the keys do (a pedal's or a
    // page key's press under the folder's note turns the score that comes);
    // the left button on the note answers it alone.
    m_windows.watchButtons([this](const HookMouseEvent& event) { MouseHookProc(event); });
}

void DisplayMode::RestorePointerHold()
{
    if (m_openModalWindows > 0)
        --m_openModalWindows;
    // A message over another one: the first still needs the pointer.
    if (m_openModalWindows > 0 || !m_pointerHoldReleased)
        return;
    m_pointerHoldReleased = false;
    m_windows.watchButtons({});
    if (m_state.MouseHookInstalled)
        m_windows.startMouseHook([this](const HookMouseEvent& event) { MouseHookProc(event); });
}

// --- Event order ---

void DisplayMode::KeyboardHookProc(const HookKeyEvent& event)
{
    // With display mode off and no way back under way, the hook is kept for
    // Esc alone (beside "Add to playlist" or the script window opened by key
    // E); every other key is the window's that got it. Such a key is judged
    // now: waiting behind a running handler, it would act on the display mode
    // a way back brings, which the program's window that got it hands it to
    // as well, and one key would turn two pages.
    if (m_state.DisplayModeActive || m_state.ReturnUnderWay || event.virtualKey == vk::kEscape)
        dispatch(event);
}

void DisplayMode::MouseHookProc(const HookMouseEvent& event)
{
    dispatch(event);
}

static bool actsWhileStarting(const std::variant<HookKeyEvent, HookMouseEvent>& event)
{
    if (const auto* key = std::get_if<HookKeyEvent>(&event)) {
        switch (key->virtualKey) {
        case vk::kEscape:
        case vk::kPrior:
        case vk::kLeft:
        case vk::kUp:
        case vk::kNext:
        case vk::kRight:
        case vk::kDown:
            return true;
        default:
            return false;
        }
    }
    const int message = std::get<HookMouseEvent>(event).message;
    return message != mouse_msg::kMouseWheel && message != mouse_msg::kXButtonDown;
}

void DisplayMode::dispatch(std::variant<HookKeyEvent, HookMouseEvent> event)
{
    // While a song starts, Esc, the middle button and the page presses act
    // at once, also inside the handler whose key started the song (its start
    // runs the program's events and stops when display mode has been left
    // meanwhile); every other press waits for the start's end and then acts
    // on the display mode it has led to. A score whose window is still on
    // its way is part of that display mode: the window manager gives a
    // window the focus as it maps, which would take it from what such a
    // press opened over the score (the Music Finder and its note, the script
    // window, "Add to playlist").
    if (!actsWhileStarting(event)) {
        if (m_viewer.PerformanceStarting || !m_startDeferred.isEmpty()) {
            m_startDeferred.append(std::move(event));
            return;
        }
        if (scoreOnItsWay()) {
            m_startDeferred.append(std::move(event));
            lookAgainForTheScore();
            return;
        }
    } else if (m_viewer.PerformanceStarting && m_handling) {
        handle(event);
        return;
    }
    // Handlers process pending messages and wait; an event delivered meanwhile
    // is handled after the running one has finished all its steps.
    m_pending.append(std::move(event));
    if (!m_handling)
        inTurn([] {});
}

void DisplayMode::inTurn(const std::function<void()>& step)
{
    // Inside a handler the step is one of its own.
    if (m_handling) {
        step();
        return;
    }
    const FlagGuard guard(m_handling);
    step();
    while (!m_pending.isEmpty())
        handle(m_pending.takeFirst());
}

void DisplayMode::handle(const std::variant<HookKeyEvent, HookMouseEvent>& event)
{
    if (const auto* key = std::get_if<HookKeyEvent>(&event)) {
        const std::optional<HookKeyEvent> outer = std::exchange(m_keyInHand, *key);
        const auto done = qScopeGuard([&] { m_keyInHand = outer; });
        handleKey(*key);
    } else
        handleMouse(std::get<HookMouseEvent>(event));
}

void DisplayMode::PerformanceStartEnded()
{
    m_viewer.PerformanceStarting = false;
    releaseKeptPresses();
}

bool DisplayMode::scoreOnItsWay()
{
    // The wait for the viewer's window has a limit, after which display mode
    // goes on without it.
    if (!m_state.DisplayModeActive || m_viewer.ViewerAwaitedUntilMs == 0
        || m_clock.nowMs() >= m_viewer.ViewerAwaitedUntilMs)
        return false;
    if (!m_views.program.viewerWindowCame())
        return true;
    m_viewer.ViewerAwaitedUntilMs = 0;
    return false;
}

void DisplayMode::lookAgainForTheScore()
{
    if (!m_scoreLook) {
        m_scoreLook = m_clock.createTimer();
        m_scoreLook->setSingleShot(true);
        m_scoreLook->setInterval(kScoreLookMs);
        m_scoreLook->setCallback([this] { releaseKeptPresses(); });
    }
    if (!m_scoreLook->isActive())
        m_scoreLook->start();
}

void DisplayMode::releaseKeptPresses()
{
    if (m_viewer.PerformanceStarting || m_startDeferred.isEmpty())
        return;
    if (scoreOnItsWay()) {
        lookAgainForTheScore();
        return;
    }
    // In the order pressed; after an Esc among them, display mode is left
    // and they do nothing. A press that starts a song keeps the ones after
    // it for that song's start.
    for (auto& event : std::exchange(m_startDeferred, {}))
        dispatch(std::move(event));
}

// --- The keyboard table ---

bool DisplayMode::scriptOn() const
{
    return m_settings.setup.script;
}

bool DisplayMode::beatOn() const
{
    return m_settings.setup.beatOn;
}

bool DisplayMode::openedByS() const
{
    return m_views.script.exitCaption() != kExitCaption;
}

void DisplayMode::note(const char* key, int ms)
{
    m_views.program.showTimedNote(foundation::UserMessage{QString::fromLatin1(key), {}, {}, {}, foundation::UserMessage::Kind::TimedNote},
                         ms);
}

void DisplayMode::bringScriptAndBarForward()
{
    m_views.script.bringScriptWindowToFront();
    m_views.bar.bringBarToFront();
}

void DisplayMode::resetScriptTableHead()
{
    m_views.script.rebuildBeatSizeLine(QLatin1Char('H'));
    if (m_views.script.scriptLineCount() > 1)
        m_views.script.deleteScriptLine(1);
}

DesktopWindows::WindowId DisplayMode::keyFocus(const HookKeyEvent& event)
{
    // The desktop tells where the key went when it was pressed; without it
    // the window in front now is the best guess.
    return event.focus != 0 ? event.focus : m_windows.foregroundWindow();
}

void DisplayMode::escapeFromAddToPlaylist()
{
    // A note holds keys until it has gone; a question of the double-click
    // (the new list's name) takes Esc as its own.
    m_pump.inputHold().deliver([this] {
        if (m_addToPlaylistOpen) {
            if (m_views.addToPlaylist.addToPlaylistAsking())
                return;
            m_views.addToPlaylist.leaveAddToPlaylist();
        }
        if (m_state.DisplayModeActive && m_exits)
            m_exits->LeaveDisplayModeByKey();
    });
}

void DisplayMode::watchEscapeFromMonitor()
{
    if (m_state.KeyboardHookInstalled)
        return;
    m_state.KeyboardHookInstalled =
        m_windows.startKeyboardHook([this](const HookKeyEvent& event) { KeyboardHookProc(event); });
    m_monitorEscapeWatched = m_state.KeyboardHookInstalled;
}

void DisplayMode::stopWatchingEscapeFromMonitor()
{
    if (!std::exchange(m_monitorEscapeWatched, false))
        return;
    m_windows.stopKeyboardHook();
    m_state.KeyboardHookInstalled = false;
}

void DisplayMode::escapeFromMonitor(const HookKeyEvent& event)
{
    if (!m_state.MonitorOpenedFromDisplayMode || !m_state.MouseModeOn || !m_views.script.scriptWindowShown())
        return;
    // The script window's own Esc is its Exit already; a note's closes the note.
    if (m_views.program.programWindowTakesKeys(keyFocus(event)))
        return;
    m_views.script.leaveScriptWindow();
}

void DisplayMode::handleKey(const HookKeyEvent& event)
{
    // Keys held with Alt come as system keys, which the table leaves alone.
    if (event.alt)
        return;
    if (!m_state.DisplayModeActive) {
        if (m_addToPlaylistOpen && event.virtualKey == vk::kEscape)
            escapeFromAddToPlaylist();
        else if (m_monitorEscapeWatched && event.virtualKey == vk::kEscape)
            escapeFromMonitor(event);
        return;
    }
    const int key = event.virtualKey;
    const bool scriptShown = m_views.script.scriptWindowShown();
    switch (key) {
    case vk::kPrior:
    case vk::kLeft:
    case vk::kUp:
        if (!m_state.ScriptOnlyDisplayMode) {
            m_viewer.pageRequests.addKey(false, keyFocus(event));
            m_views.program.runViewerRequests();
        }
        return;
    case vk::kNext:
    case vk::kRight:
    case vk::kDown:
        if (!m_state.ScriptOnlyDisplayMode && !m_views.script.scriptTurningPage()) {
            m_viewer.pageRequests.addKey(true, keyFocus(event));
            m_views.program.runViewerRequests();
        }
        return;
    case vk::kEscape:
        if (m_exits)
            m_exits->LeaveDisplayModeByKey();
        return;
    case kKeyN:
        if (m_exits)
            m_exits->NextSongFromDisplay();
        return;
    case kKeyM:
        if (!scriptShown && (m_state.MouseHookInstalled || m_state.DisplayModeActive) && m_exits)
            m_exits->SwitchToMusicFinder();
        return;
    case kKeyA:
        if (!scriptShown)
            keyA();
        return;
    case kKeyO:
        if (!scriptShown)
            keyO();
        return;
    case kKeyE:
        if (scriptOn() && !scriptShown)
            keyE();
        return;
    case kKeyS:
        if (scriptOn() && !m_state.ScriptOnlyDisplayMode)
            keyS();
        return;
    case kKeyT:
        if (scriptShown && openedByS() && scriptOn())
            keyT();
        return;
    case kKeyR:
        keyR();
        return;
    case vk::kTab:
    case vk::kDecimal:
        if (scriptOn() && beatOn() && openedByS())
            keyTab();
        return;
    case vk::kReturn:
    case vk::kAdd:
    case vk::kSubtract:
        if (scriptOn() && beatOn() && openedByS() && !m_state.ScriptOnlyDisplayMode)
            keyMark(key);
        return;
    case vk::kLShift:
        if (scriptOn() && scriptShown && openedByS())
            keyLeftShift();
        return;
    case vk::kRShift:
        if (scriptOn() && scriptShown && openedByS())
            keyRightShift();
        return;
    case vk::kLControl:
        if (scriptOn() && scriptShown)
            keyLeftCtrl();
        return;
    case vk::kRControl:
        if (scriptOn() && scriptShown)
            keyRightCtrl();
        return;
    case kKeyC:
    case kKeyY:
        return;
    default:
        if (isDigitKey(key))
            RunNumberKeyScript(key);
        else
            m_views.bar.bringBarToFront();
        return;
    }
}

void DisplayMode::keyA()
{
    if (m_views.program.ActiveFunctionName() == QLatin1String(foundation::busy_names::kPlaylist)) {
        note("2376", kShortNoteMs);
        return;
    }
    m_views.beat.clearMidiStartReceived();
    // The keyboard hook stays for Esc, pressed while the window or the note
    // of its double-click is up: the musician is on stage, and Esc ends it.
    removeHooks(RemovalVariant::AddToPlaylist);
    m_addToPlaylistOpen = true;
    if (m_views.addToPlaylist.addToPlaylistEmpty())
        m_views.addToPlaylist.fillPlaylistNames();
    const QRect main = m_views.main.mainWindowBounds();
    m_views.addToPlaylist.moveAddToPlaylist(QPoint(main.left() + main.width() / 2, main.top() + main.height() / 2));
    m_views.addToPlaylist.showAddToPlaylist();
    const QRect add = m_views.addToPlaylist.addToPlaylistBounds();
    m_views.program.movePointerTo(add.left() + add.width() / 2, add.top() + add.height() / 2);
}

void DisplayMode::keyO()
{
    m_views.script.closeOverlayText();
    m_views.bar.parkHintText();
    m_views.script.setTimeMarker(false);
    m_views.beat.clearMidiStartReceived();
    if (!(m_state.MouseHookInstalled || m_state.DisplayModeActive))
        return;
    m_state.ShortcutEditMode = true;
    m_gates.setShortcutEditMode(true);
    RemoveDisplayHooks();
    m_views.bar.openEditMode();
    m_pump.runPending();
    const QRect bar = m_views.bar.barBounds();
    m_views.program.movePointerTo(bar.left() + bar.width() / 2, bar.top() + bar.height() / 2);
}

void DisplayMode::keyE()
{
    m_views.script.setTimeMarker(false);
    if (m_state.ScriptOnlyDisplayMode)
        return;
    m_views.beat.clearMidiStartReceived();
    if (m_views.main.mainTimeSignatureChoice() == kTimeSignatureOff)
        return;
    if (!m_state.MouseHookInstalled && m_state.DisplayModeActive) {
        StartDisplayHooks();
        return;
    }
    if (m_views.script.recording() || !m_state.MouseHookInstalled)
        return;
    // Refused, the window would hide itself again with display mode's hooks
    // gone and the bar in monitor mode: the score would take no key.
    if (m_views.script.scriptWindowRefused())
        return;

    m_views.script.setExitCaption(kExitCaption);
    if (m_views.beat.beatDisplayOpen())
        m_views.beat.makeBeatDisplaySizeable();
    m_views.beat.showBeatDisplay(0, 0, m_views.beat.beatSignatureCode(), m_views.script.beatDisplayWidth());
    m_views.script.setBeatDisplayHead(false);
    m_state.MonitorOpenedFromDisplayMode = true;
    removeHooks(RemovalVariant::MouseMode);
    m_state.MouseModeOn = true;
    watchEscapeFromMonitor();

    const QRect window = m_views.script.scriptWindowBounds();
    const QSize button = m_views.script.cornerButtonSize();
    m_views.program.movePointerTo(window.left() + window.width() - button.width() / 2,
                       window.top() + window.height() - button.height() / 2);
    // "Auto" and "Off" of the main window have no counterpart in the script
    // window's list; the box then keeps no selection.
    if (m_views.script.timeSignatureChoice() < 0)
        m_views.script.setTimeSignatureChoice(qMax(m_views.main.mainTimeSignatureChoice() - 2, -1));
    const QPoint home = m_views.beat.beatDisplayPosition();
    m_state.BeatDisplayHomeLeft = home.x();
    m_state.BeatDisplayHomeTop = home.y();
    m_views.script.setMainWindowSwitchEnabled(false);
    if (m_texts) {
        m_texts->SetMonitorStatus(QLatin1Char('A'));
        m_texts->SetMonitorStatus(QLatin1Char('E'));
    }
    m_views.beat.setBeatSignatureCode(m_views.script.beatsPerBar());
    m_views.beat.closeBeatDisplay();
    m_views.beat.showBeatDisplay(0, 0, m_views.beat.beatSignatureCode(), m_views.script.beatDisplayWidth());
    if (m_views.script.scriptLineCount() == 0)
        m_views.script.showMarkBar(m_views.script.firstTimeMarkBar());
    m_views.script.applyAutoBeatDisplay();
    m_views.script.setScriptEditable(true);
    m_views.script.keepScriptWindowOnTop(true);
    m_views.script.showScriptWindow();
}

void DisplayMode::keyS()
{
    m_views.beat.clearMidiStartReceived();
    m_views.script.setTimeMarker(false);
    if (!m_views.script.scriptWindowShown()) {
        if (m_views.script.scriptWindowRefused())
            return;
        if (!m_views.script.applyAutoBeatDisplay()) {
            note("2377", kBeatDisplayNoteMs);
            return;
        }
        m_views.script.setExitCaption(kOpenedBySCaption);
        if (beatOn() && m_views.beat.beatDisplayOpen()) {
            m_views.script.placeBeatDisplay(
                QStringLiteral("%1,%2").arg(m_settings.BeatDisplayLeft).arg(m_settings.BeatDisplayTop));
        }
        if (m_views.script.scriptLineCount() == 0) {
            m_views.script.setRunScript(false);
            resetScriptTableHead();
        }
        m_views.script.keepScriptWindowOnTop(true);
        m_views.script.setRecording(false);
        m_views.script.showScriptWindow();
        m_state.LastMarkedBeat = m_views.beat.beatCount();
        m_views.script.bringScriptWindowToFront();
        ShowScriptKeyLegend();
        return;
    }
    m_views.script.setExitCaption(kExitCaption);
    m_views.script.keepScriptWindowOnTop(false);
    m_views.script.hideScriptWindow();
    m_views.script.setRecording(false);
    m_views.script.markScriptSaved();
    RestoreShortcutBarLegend();
    m_views.bar.bringBarToFront();
}

void DisplayMode::keyT()
{
    m_views.script.setTimeMarker(!m_views.script.timeMarker());
    ShowScriptKeyLegend();
    bringScriptAndBarForward();
}

void DisplayMode::keyR()
{
    if (m_views.script.runScript()) {
        note("2378", kShortNoteMs);
        m_views.script.setRunScript(false);
    } else {
        note("2379", kShortNoteMs);
        m_views.script.setRunScript(true);
    }
}

void DisplayMode::keyTab()
{
    m_views.script.requestTimeLineReset(true);
    if (m_views.script.scriptWindowShown()) {
        m_views.script.setScriptLinesEnabled(false);
        const int index = m_views.script.timeSignatureChoice();
        int beatsPerBar = 0;
        if (index >= 0 && index <= 7)
            beatsPerBar = index + 2;
        else if (index == 8)
            beatsPerBar = 12;
        const int counter = m_views.beat.beatCount();
        if (counter != 0 && beatsPerBar != 0) {
            const int bar = counter / beatsPerBar;
            const int beat = counter - bar * beatsPerBar;
            m_views.script.showMarkBar(bar + 1);
            m_views.script.showMarkBeat(beat + 1);
        }
        if (m_state.LastMarkedBeat != counter)
            m_views.script.insertTimeMark(QLatin1Char('A'));
        m_state.LastMarkedBeat = counter;
    }
    m_views.script.setScriptLinesEnabled(true);
    const int lines = m_views.script.scriptLineCount();
    if (lines > 0)
        m_views.script.selectScriptLine(lines - 1);
}

void DisplayMode::keyMark(int virtualKey)
{
    QStringList lines;
    const int count = m_views.script.scriptLineCount();
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines.append(m_views.script.scriptLine(i));
    const MarkedLine marked = markScriptLine(lines, m_views.script.currentScriptLine(), virtualKey);
    if (marked.index >= 0)
        m_views.script.replaceScriptLine(marked.index, marked.text);
    m_views.bar.bringBarToFront();
}

void DisplayMode::keyLeftShift()
{
    m_views.script.rewindScript();
    ShowScriptKeyLegend();
    m_views.script.selectScriptLine(m_views.script.currentScriptLine());
    bringScriptAndBarForward();
}

void DisplayMode::keyRightShift()
{
    const bool run = !m_views.script.runScript();
    m_views.main.setScriptControl(run);
    m_views.script.setRunScript(run);
    ShowScriptKeyLegend();
    bringScriptAndBarForward();
}

void DisplayMode::keyLeftCtrl()
{
    m_views.script.clearScript();
    m_views.script.setRunScript(false);
    resetScriptTableHead();
    ShowScriptKeyLegend();
    bringScriptAndBarForward();
}

void DisplayMode::keyRightCtrl()
{
    if (m_views.script.recording()) {
        m_views.script.setRecording(false);
        ShowScriptKeyLegend();
    } else {
        m_views.script.setRecording(true);
        RestoreShortcutBarLegend();
    }
    bringScriptAndBarForward();
}

// --- The mouse table ---

void DisplayMode::handleMouse(const HookMouseEvent& event)
{
    if (!m_state.DisplayModeActive)
        return;
    switch (event.message) {
    case mouse_msg::kLButtonDown:
        if (!m_views.main.callPagesActive() && !m_state.ScriptOnlyDisplayMode) {
            m_viewer.pageRequests.add(false);
            m_viewer.PrevPageButtonDown = true;
            m_views.program.runViewerRequests();
        }
        return;
    case mouse_msg::kLButtonUp:
        m_viewer.PrevPageButtonDown = false;
        return;
    case mouse_msg::kRButtonDown:
        if (!m_views.main.callPagesActive() && !m_state.ScriptOnlyDisplayMode) {
            m_viewer.pageRequests.add(true);
            m_viewer.NextPageButtonDown = true;
            m_views.program.runViewerRequests();
            m_state.MusicFinderSavedLeft = 0;
        }
        return;
    case mouse_msg::kRButtonUp:
        m_viewer.NextPageButtonDown = false;
        return;
    case mouse_msg::kMButtonDown:
        if (m_exits)
            m_exits->LeaveDisplayModeByMouse();
        return;
    case mouse_msg::kMouseWheel:
        if (!m_views.script.scriptWindowShown() && m_settings.setup.musicFinder
            && (m_performance.WordViewerRunning || m_views.callPages.CallPagesExists()) && !m_state.MouseModeOn) {
            m_state.ShowMainWindowOnExit = true;
            ++m_state.WheelNotchCount;
            if (m_state.WheelNotchCount >= kWheelNotchesForMusicFinder && m_state.DisplayModeActive && m_exits)
                m_exits->SwitchToMusicFinder();
        }
        return;
    case mouse_msg::kXButtonDown:
        if (!m_views.script.scriptWindowShown() && m_exits)
            m_exits->SideButtonNextTitle();
        return;
    default:
        return;
    }
}

// --- Number keys, the bar, the input pause ---

void DisplayMode::RunNumberKeyScript(int VirtualKey)
{
    if (!isDigitKey(VirtualKey))
        return;
    const int section = VirtualKey >= vk::kNumpad0 ? VirtualKey - vk::kNumpad0 : VirtualKey - vk::kDigit0;
    QString caption = m_views.bar.sectionText(section);
    const qsizetype colon = caption.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        caption = caption.mid(colon + 1).trimmed();
    const QString name = caption.trimmed() + QLatin1String(".yms");
    if (name == QLatin1String(".yms")) {
        m_views.bar.bringBarToFront();
        return;
    }
    m_views.bar.hideBar();
    m_views.numberPad.SendYmsScriptFile(name, QStringLiteral("Scripts"));
    m_clock.sleepMs(kNumberKeyPauseMs);
    m_views.bar.showBar();
}

void DisplayMode::ShowScriptKeyLegend()
{
    if (m_texts)
        m_texts->SetMonitorStatus(QLatin1Char('A'));
    if (!scriptOn() || m_views.program.ActiveFunctionName() == QLatin1String(foundation::busy_names::kMonitorScripts))
        return;
    const QStringList legend = scriptKeyLegend(m_views.script.timeMarker());
    for (int section = 0; section < legend.size(); ++section)
        m_views.bar.setSectionText(section, legend.at(section));
    // The monitor status has just made the bar 0 high; without its height and
    // a fresh layout the legend would not be seen.
    m_views.bar.setBarHeight(kDisplayBarHeight);
    m_views.bar.showBar();
    m_views.bar.layOutBar();
}

void DisplayMode::LeaveAddToPlaylist(const QString& ShortcutBarFile)
{
    ResumeDisplayMode([&] {
        m_addToPlaylistOpen = false;
        if (m_state.MouseHookInstalled)
            m_views.program.movePointerTo(0, 0);
        else
            resumeDisplayHooks();
        if (!m_texts)
            return;
        m_texts->LoadShortcutBarCaptions(ShortcutBarFile);
        m_texts->ShowMonitorFunctions();
        keepBarShown();
    });
}

void DisplayMode::keepBarShown()
{
    // The legend routines hide the bar before they fill it, and some leave it
    // hidden (a bank without a name, a legend without text); on stage the
    // bar is the player's only guide to the keys, so while display mode
    // holds, a step that hid it ends with it shown.
    // A bar 0 high is shown to the program but unmapped on the screen.
    if (!m_state.DisplayModeActive || !m_texts
        || (m_views.bar.barShown() && m_views.bar.barBounds().height() > 0))
        return;
    m_texts->ShowMonitorFunctions();
}

void DisplayMode::RestoreShortcutBarLegend()
{
    for (int section = 0; section < kShortcutSectionCount; ++section)
        m_views.bar.setSectionText(section, QString());
    m_views.main.showRegistrationSequence(m_views.main.currentBankFilePath());
    if (m_texts)
        m_texts->SetMonitorStatus(QLatin1Char('A'));
    QString bankName = m_performance.SongScriptName;
    const qsizetype dot = bankName.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        bankName = bankName.left(dot + 1) + QLatin1String("RGT");
    if (!m_texts)
        return;
    if (m_views.beat.midiStartReceived())
        m_texts->LoadShortcutBarCaptions(bankName);
    else
        m_texts->ShowMonitorFunctions();
    keepBarShown();
}

void DisplayMode::GetShortcutBarPosition(int& X, int& Y) const
{
    if (!m_views.bar.barShown()) {
        X = kNoBarPosition;
        Y = kNoBarPosition;
        return;
    }
    const QRect bar = m_views.bar.barBounds();
    X = bar.left() + static_cast<int>(bar.width() * 0.5) - 10;
    Y = bar.top() + static_cast<int>(bar.height() * 0.25);
}

void DisplayMode::SetInputStopped(bool Stopped)
{
    m_gates.setMidiInputBlocked(Stopped);
    m_gates.setMidiTriggersBlocked(Stopped);
    // Only a stop starts the pause: its end enables navigation again, and
    // starting it on that too would never end.
    if (Stopped && !m_settings.setup.midiInput) {
        m_views.main.showConnectionStatus(QStringLiteral("Input Stop"));
        m_views.program.scheduleInputResume(kDisplayInputPauseMs);
    }
}

} // namespace brenkolt::perform
