// Display mode's hooks and their key and mouse tables.

#include "perform/display_mode.h"

#include "foundation/busy_guard.h"
#include "foundation/settings.h"
#include "midi/midi_input_gates.h"
#include "perform/display_mode_host.h"
#include "perform/display_mode_state.h"
#include "perform/external_viewers.h"
#include "perform/performance_state.h"
#include "platform/clock/clock.h"

namespace brenkolt::perform {

namespace {

constexpr int kNoBarPosition = 99999;
constexpr int kMouseModePauseMs = 100;
constexpr int kNumberKeyPauseMs = 100;
constexpr int kInputPauseMs = 500;
constexpr int kShortNoteMs = 2000;
constexpr int kBeatDisplayNoteMs = 3000;
constexpr int kShortcutBarHeight = 35;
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

DisplayMode::DisplayMode(DisplayModeState& state, PerformanceState& performance, ViewerState& viewer,
                         midi::MidiInputGates& gates, DesktopWindows& windows, platform::Clock& clock,
                         const foundation::Settings& settings, DisplayModeHost& host)
    : m_state(state)
    , m_performance(performance)
    , m_viewer(viewer)
    , m_gates(gates)
    , m_windows(windows)
    , m_clock(clock)
    , m_settings(settings)
    , m_host(host)
{
}

DisplayMode::~DisplayMode()
{
    if (m_state.KeyboardHookInstalled)
        m_windows.stopKeyboardHook();
    if (m_state.MouseHookInstalled)
        m_windows.stopMouseHook();
}

// --- Installing and removing the hooks ---

void DisplayMode::installHooks()
{
    m_host.SetShortcutHeaderEnabled(false);
    m_state.MouseHookInstalled =
        m_windows.startMouseHook([this](const HookMouseEvent& event) { MouseHookProc(event); });
    // A keyboard hook left from an attempt whose mouse hook failed stays: a
    // second one would deliver every key twice.
    if (!m_state.KeyboardHookInstalled) {
        m_state.KeyboardHookInstalled =
            m_windows.startKeyboardHook([this](const HookKeyEvent& event) { KeyboardHookProc(event); });
    }
}

void DisplayMode::InstallDisplayHooks()
{
    if (m_state.MouseHookInstalled)
        return;
    installHooks();
    m_state.DisplayModeActive = true;
}

void DisplayMode::StartDisplayHooks()
{
    if (!m_state.MouseHookInstalled) {
        installHooks();
        int x = 0;
        int y = 0;
        GetShortcutBarPosition(x, y);
        // Without a shown bar there is no parking place for the pointer.
        if (x != kNoBarPosition)
            m_host.MoveMouseTo(x, y);
        m_state.DisplayModeActive = true;
    }
    m_state.MouseModeOn = false;
    m_host.SetScriptWindowStayOnTop(false);
    m_host.HideScriptWindow();
    // The home is what key E remembered; before that it is 0,0, and moving
    // there would throw the beat display into the screen's corner on the way
    // back from Add to playlist or the bar's edit mode.
    const QPoint home(m_state.BeatDisplayHomeLeft, m_state.BeatDisplayHomeTop);
    if (m_host.BeatDisplayExists() && !home.isNull())
        m_host.MoveBeatDisplayTo(home);
    m_host.SetScriptButton19Enabled(false);
    if (m_texts)
        m_texts->SetMonitorStatus(QLatin1Char('A'));
    m_state.MonitorOpenedFromDisplayMode = false;
}

void DisplayMode::removeHooks(RemovalVariant variant)
{
    // A keyboard hook whose mouse hook failed is removed as well: left in
    // place, its keys would act after display mode has ended.
    if (!m_state.DisplayModeActive || !(m_state.MouseHookInstalled || m_state.KeyboardHookInstalled))
        return;
    m_host.SetShortcutHeaderEnabled(true);
    if (m_state.KeyboardHookInstalled)
        m_windows.stopKeyboardHook();
    if (variant == RemovalVariant::MouseMode)
        m_clock.sleepMs(kMouseModePauseMs);
    if (m_state.MouseHookInstalled || m_pointerHoldReleased)
        m_windows.stopMouseHook();
    m_state.KeyboardHookInstalled = false;
    m_state.MouseHookInstalled = false;
    m_state.DisplayModeActive = false;
    m_pointerHoldReleased = false;
    if (variant == RemovalVariant::MouseMode) {
        m_clock.sleepMs(kMouseModePauseMs);
        m_host.ProcessMessages();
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
}

void DisplayMode::RestorePointerHold()
{
    if (m_openModalWindows > 0)
        --m_openModalWindows;
    // A message over another one: the first still needs the pointer.
    if (m_openModalWindows > 0 || !m_pointerHoldReleased)
        return;
    m_pointerHoldReleased = false;
    if (m_state.MouseHookInstalled)
        m_windows.startMouseHook([this](const HookMouseEvent& event) { MouseHookProc(event); });
}

// --- Event order ---

void DisplayMode::KeyboardHookProc(const HookKeyEvent& event)
{
    dispatch(event);
}

void DisplayMode::MouseHookProc(const HookMouseEvent& event)
{
    dispatch(event);
}

void DisplayMode::dispatch(std::variant<HookKeyEvent, HookMouseEvent> event)
{
    // Handlers process pending messages and wait; an event delivered meanwhile
    // is handled after the running one has finished all its steps.
    m_pending.append(std::move(event));
    if (m_handling)
        return;
    const FlagGuard guard(m_handling);
    while (!m_pending.isEmpty()) {
        const auto next = m_pending.takeFirst();
        if (const auto* key = std::get_if<HookKeyEvent>(&next))
            handleKey(*key);
        else
            handleMouse(std::get<HookMouseEvent>(next));
    }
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
    return m_host.ScriptExitCaption() != kExitCaption;
}

void DisplayMode::startTimer1()
{
    m_host.StartTimer1();
}

void DisplayMode::note(const char* key, int ms)
{
    m_host.ShowTimedNote(foundation::UserMessage{QString::fromLatin1(key), {}, {}, {}, foundation::UserMessage::Kind::TimedNote},
                         ms);
}

void DisplayMode::bringScriptAndBarForward()
{
    m_host.BringScriptWindowToFront();
    m_host.BringShortcutBarToFront();
}

void DisplayMode::resetScriptTableHead()
{
    m_host.UpdateBeatSizeLine(QLatin1Char('H'));
    if (m_host.ScriptTableLineCount() > 1)
        m_host.DeleteScriptTableLine(1);
}

void DisplayMode::handleKey(const HookKeyEvent& event)
{
    // Keys held with Alt come as system keys, which the table leaves alone.
    if (event.alt || !m_state.DisplayModeActive)
        return;
    const int key = event.virtualKey;
    const bool scriptShown = m_host.ScriptWindowVisible();
    switch (key) {
    case vk::kPrior:
    case vk::kLeft:
    case vk::kUp:
        if (!m_state.ScriptOnlyDisplayMode) {
            m_viewer.PagePrevRequest = true;
            startTimer1();
        }
        return;
    case vk::kNext:
    case vk::kRight:
    case vk::kDown:
        if (!m_state.ScriptOnlyDisplayMode && !m_host.ScriptPageTurnActive()) {
            m_viewer.PageNextRequest = true;
            startTimer1();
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
            m_host.BringShortcutBarToFront();
        return;
    }
}

void DisplayMode::keyA()
{
    if (m_host.ActiveFunctionName() == QLatin1String("Playlist")) {
        note("2376", kShortNoteMs);
        return;
    }
    m_host.ClearMidiStartReceived();
    RemoveDisplayHooks();
    if (m_host.AddToPlaylistListEmpty())
        m_host.FillPlaylistNames();
    const QRect main = m_host.MainWindowBounds();
    m_host.MoveAddToPlaylist(QPoint(main.left() + main.width() / 2, main.top() + main.height() / 2));
    m_host.ShowAddToPlaylist();
    const QRect add = m_host.AddToPlaylistBounds();
    m_host.MoveMouseTo(add.left() + add.width() / 2, add.top() + add.height() / 2);
}

void DisplayMode::keyO()
{
    m_host.CloseOverlayText();
    m_host.PutLabel2AtButton1();
    m_host.SetTimeMarker(false);
    m_host.ClearMidiStartReceived();
    if (!(m_state.MouseHookInstalled || m_state.DisplayModeActive))
        return;
    m_state.ShortcutEditMode = true;
    m_gates.setShortcutEditMode(true);
    RemoveDisplayHooks();
    m_host.OpenShortcutEditMode();
    m_host.ProcessMessages();
    const QRect bar = m_host.ShortcutBarBounds();
    m_host.MoveMouseTo(bar.left() + bar.width() / 2, bar.top() + bar.height() / 2);
}

void DisplayMode::keyE()
{
    m_host.SetTimeMarker(false);
    if (m_state.ScriptOnlyDisplayMode)
        return;
    m_host.ClearMidiStartReceived();
    if (m_host.MainTimeSignatureIndex() == kTimeSignatureOff)
        return;
    if (!m_state.MouseHookInstalled && m_state.DisplayModeActive) {
        StartDisplayHooks();
        return;
    }
    if (m_host.RecordOn() || !m_state.MouseHookInstalled)
        return;

    m_host.SetScriptExitCaption(kExitCaption);
    if (m_host.BeatDisplayExists())
        m_host.SetBeatDisplaySizeable();
    m_host.ShowBeatDisplay(0, 0, m_host.BeatSignatureCode(), m_host.BeatDisplayWidth());
    m_host.SetBeatDisplayHead(false);
    m_state.MonitorOpenedFromDisplayMode = true;
    removeHooks(RemovalVariant::MouseMode);
    m_state.MouseModeOn = true;

    const QRect window = m_host.ScriptWindowBounds();
    const QSize button = m_host.ScriptButton1Size();
    m_host.MoveMouseTo(window.left() + window.width() - button.width() / 2,
                       window.top() + window.height() - button.height() / 2);
    // "Auto" and "Off" of the main window have no counterpart in the script
    // window's list; the box then keeps no selection.
    if (m_host.ScriptTimeSignatureIndex() < 0)
        m_host.SetScriptTimeSignatureIndex(qMax(m_host.MainTimeSignatureIndex() - 2, -1));
    const QPoint home = m_host.BeatDisplayPosition();
    m_state.BeatDisplayHomeLeft = home.x();
    m_state.BeatDisplayHomeTop = home.y();
    m_host.SetScriptButton19Enabled(false);
    if (m_texts) {
        m_texts->SetMonitorStatus(QLatin1Char('A'));
        m_texts->SetMonitorStatus(QLatin1Char('E'));
    }
    m_host.SetBeatSignatureCode(m_host.GetBeatsPerBar());
    m_host.CloseBeatDisplay();
    m_host.ShowBeatDisplay(0, 0, m_host.BeatSignatureCode(), m_host.BeatDisplayWidth());
    if (m_host.ScriptTableLineCount() == 0)
        m_host.SetScriptBarField(m_host.FirstTimeMarkBar());
    m_host.ApplyAutoBeatDisplay();
    m_host.SetScriptTableEditable(true);
    m_host.SetScriptWindowStayOnTop(true);
    m_host.ShowScriptWindow();
}

void DisplayMode::keyS()
{
    m_host.ClearMidiStartReceived();
    m_host.SetTimeMarker(false);
    if (!m_host.ScriptWindowVisible()) {
        if (!m_host.ApplyAutoBeatDisplay()) {
            note("2377", kBeatDisplayNoteMs);
            return;
        }
        m_host.SetScriptExitCaption(kOpenedBySCaption);
        if (beatOn() && m_host.BeatDisplayExists()) {
            m_host.MoveBeatDisplay(
                QStringLiteral("%1,%2").arg(m_settings.BeatDisplayLeft).arg(m_settings.BeatDisplayTop));
        }
        if (m_host.ScriptTableLineCount() == 0) {
            m_host.SetRunScript(false);
            resetScriptTableHead();
        }
        m_host.SetScriptWindowStayOnTop(true);
        m_host.SetRecordOn(false);
        m_host.ShowScriptWindow();
        m_state.LastMarkedBeat = m_host.BeatCounter();
        m_host.BringScriptWindowToFront();
        ShowScriptKeyLegend();
        return;
    }
    m_host.SetScriptExitCaption(kExitCaption);
    m_host.SetScriptWindowStayOnTop(false);
    m_host.HideScriptWindow();
    m_host.SetRecordOn(false);
    m_host.ClearScriptModified();
    RestoreShortcutBarLegend();
    m_host.BringShortcutBarToFront();
}

void DisplayMode::keyT()
{
    m_host.SetTimeMarker(!m_host.TimeMarker());
    ShowScriptKeyLegend();
    bringScriptAndBarForward();
}

void DisplayMode::keyR()
{
    if (m_host.RunScript()) {
        note("2378", kShortNoteMs);
        m_host.SetRunScript(false);
    } else {
        note("2379", kShortNoteMs);
        m_host.SetRunScript(true);
    }
}

void DisplayMode::keyTab()
{
    m_host.SetTimeLineResetRequest(true);
    if (m_host.ScriptWindowVisible()) {
        m_host.SetScriptTableEnabled(false);
        const int index = m_host.ScriptTimeSignatureIndex();
        int beatsPerBar = 0;
        if (index >= 0 && index <= 7)
            beatsPerBar = index + 2;
        else if (index == 8)
            beatsPerBar = 12;
        const int counter = m_host.BeatCounter();
        if (counter != 0 && beatsPerBar != 0) {
            const int bar = counter / beatsPerBar;
            const int beat = counter - bar * beatsPerBar;
            m_host.SetScriptBarField(bar + 1);
            m_host.SetScriptBeatField(beat + 1);
        }
        if (m_state.LastMarkedBeat != counter)
            m_host.InsertTimeMark(QLatin1Char('A'));
        m_state.LastMarkedBeat = counter;
    }
    m_host.SetScriptTableEnabled(true);
    const int lines = m_host.ScriptTableLineCount();
    if (lines > 0)
        m_host.SelectScriptLine(lines - 1);
}

void DisplayMode::keyMark(int virtualKey)
{
    QStringList lines;
    const int count = m_host.ScriptTableLineCount();
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines.append(m_host.ScriptTableLine(i));
    const MarkedLine marked = markScriptLine(lines, m_host.CurrentTableLine(), virtualKey);
    if (marked.index >= 0)
        m_host.SetScriptTableLine(marked.index, marked.text);
    m_host.BringShortcutBarToFront();
}

void DisplayMode::keyLeftShift()
{
    m_host.ResetScriptToStart();
    ShowScriptKeyLegend();
    m_host.SelectScriptLine(m_host.CurrentTableLine());
    bringScriptAndBarForward();
}

void DisplayMode::keyRightShift()
{
    const bool run = !m_host.RunScript();
    m_host.SetScriptControl(run);
    m_host.SetRunScript(run);
    ShowScriptKeyLegend();
    bringScriptAndBarForward();
}

void DisplayMode::keyLeftCtrl()
{
    m_host.ClearScriptTable();
    m_host.SetRunScript(false);
    resetScriptTableHead();
    ShowScriptKeyLegend();
    bringScriptAndBarForward();
}

void DisplayMode::keyRightCtrl()
{
    if (m_host.RecordOn()) {
        m_host.SetRecordOn(false);
        ShowScriptKeyLegend();
    } else {
        m_host.SetRecordOn(true);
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
        if (!m_host.CallPagesActive() && !m_state.ScriptOnlyDisplayMode) {
            m_viewer.PagePrevRequest = true;
            m_viewer.PrevPageButtonDown = true;
            startTimer1();
        }
        return;
    case mouse_msg::kLButtonUp:
        m_viewer.PrevPageButtonDown = false;
        return;
    case mouse_msg::kRButtonDown:
        if (!m_host.CallPagesActive() && !m_state.ScriptOnlyDisplayMode) {
            m_viewer.PageNextRequest = true;
            m_viewer.NextPageButtonDown = true;
            startTimer1();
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
        if (!m_host.ScriptWindowVisible() && m_settings.setup.musicFinder
            && (m_performance.WordViewerRunning || m_host.CallPagesWindowExists()) && !m_state.MouseModeOn) {
            m_state.ShowMainWindowOnExit = true;
            ++m_state.WheelNotchCount;
            if (m_state.WheelNotchCount >= kWheelNotchesForMusicFinder && m_state.DisplayModeActive && m_exits)
                m_exits->SwitchToMusicFinder();
        }
        return;
    case mouse_msg::kXButtonDown:
        if (!m_host.ScriptWindowVisible() && m_exits)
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
    QString caption = m_host.ShortcutSectionText(section);
    const qsizetype colon = caption.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        caption = caption.mid(colon + 1).trimmed();
    const QString name = caption.trimmed() + QLatin1String(".yms");
    if (name == QLatin1String(".yms")) {
        m_host.BringShortcutBarToFront();
        return;
    }
    m_host.HideShortcutBar();
    m_host.SendYmsScriptFile(name, QStringLiteral("Scripts"));
    m_clock.sleepMs(kNumberKeyPauseMs);
    m_host.ShowShortcutBar();
}

void DisplayMode::ShowScriptKeyLegend()
{
    if (m_texts)
        m_texts->SetMonitorStatus(QLatin1Char('A'));
    if (!scriptOn() || m_host.ActiveFunctionName() == QLatin1String(foundation::busy_names::kMonitorScripts))
        return;
    m_host.SetShortcutSectionText(0, QStringLiteral("L_Ctrl=Clear list"));
    m_host.SetShortcutSectionText(1, QStringLiteral("R_Ctrl=Record On"));
    m_host.SetShortcutSectionText(2, QStringLiteral("L_Shift=First line"));
    m_host.SetShortcutSectionText(3, QStringLiteral("R_Shift=Run script"));
    int next = 5;
    if (m_host.TimeMarker()) {
        m_host.SetShortcutSectionText(4, QStringLiteral("T_key=Time marker off"));
        m_host.SetShortcutSectionText(5, QStringLiteral("Tab/\".\"=Set TimeLine"));
        next = 6;
    } else {
        m_host.SetShortcutSectionText(4, QStringLiteral("T_key=Time marker on"));
    }
    m_host.SetShortcutSectionText(next, QStringLiteral("-+Return=Mark (-,+,*)"));
    m_host.SetShortcutSectionText(next + 1, QStringLiteral("S_key=Exit monitor"));
    // The monitor status has just made the bar 0 high; without its height and
    // a fresh layout the legend would not be seen.
    m_host.SetShortcutBarHeight(kShortcutBarHeight);
    m_host.ShowShortcutBar();
    m_host.TForm17FormActivate();
}

void DisplayMode::RestoreShortcutBarLegend()
{
    for (int section = 0; section < kShortcutSectionCount; ++section)
        m_host.SetShortcutSectionText(section, QString());
    m_host.ShowRegistrationSequence(m_host.CurrentBankFilePath());
    if (m_texts)
        m_texts->SetMonitorStatus(QLatin1Char('A'));
    QString bankName = m_performance.SongScriptName;
    const qsizetype dot = bankName.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        bankName = bankName.left(dot + 1) + QLatin1String("RGT");
    if (!m_texts)
        return;
    if (m_host.MidiStartReceived())
        m_texts->LoadShortcutBarCaptions(bankName);
    else
        m_texts->ShowMonitorFunctions();
}

void DisplayMode::GetShortcutBarPosition(int& X, int& Y) const
{
    if (!m_host.ShortcutBarVisible()) {
        X = kNoBarPosition;
        Y = kNoBarPosition;
        return;
    }
    const QRect bar = m_host.ShortcutBarBounds();
    X = bar.left() + static_cast<int>(bar.width() * 0.5) - 10;
    Y = bar.top() + static_cast<int>(bar.height() * 0.25);
}

void DisplayMode::SetInputStopped(bool Stopped)
{
    m_gates.setMidiInputBlocked(Stopped);
    m_gates.setMidiTriggersBlocked(Stopped);
    // Only a stop starts the pause: Timer4's end of the pause enables
    // navigation again, and starting it on that too would never end.
    if (Stopped && !m_settings.setup.midiInput) {
        m_host.SetStatusLabel(QStringLiteral("Input Stop"));
        m_host.StartTimer4(kInputPauseMs);
    }
}

} // namespace brenkolt::perform
