// The main window's timers and the following of songs chosen on the keyboard.

#include "perform/main_timers.h"

#include "foundation/captions.h"
#include "foundation/event_pump.h"
#include "foundation/performance_link.h"
#include "foundation/service_routines.h"
#include "foundation/settings.h"
#include "platform/codepage/umlauts.h"
#include "midi/midi_input_gates.h"
#include "midi/midi_port_selection.h"
#include "perform/display_mode_state.h"
#include "perform/external_viewers.h"
#include "perform/performance_state.h"
#include "perform/viewer_command_line.h"
#include "midi/received_registration.h"
#include "midi/trigger_matching.h"
#include "bank/bank_of_row.h"
#include "platform/clock/clock.h"
#include "platform/codepage/codepage.h"
#include "platform/desktop/desktop.h"
#include "songdb/song_filter.h"
#include "songdb/song_tables.h"

#include <QPoint>

#include <limits>

namespace brenkolt::perform {

namespace {

constexpr int kFollowNoteMs = 3000;
constexpr int kEndSongPauseMs = 100;
constexpr int kMouseMoveTries = 50;
constexpr int kMouseMoveWaitMs = 2;
constexpr int kMemoryWalkLimit = 11;

constexpr char kAllBanks[] = "BankExt=\"*\"";
constexpr char kAllSubDirs[] = "SubDirExt=\"*\"";
constexpr char kForeignSubDir[] = "_FOREIGN_";

foundation::UserMessage timedNote(const QString& key, const QString& p1 = {}, const QString& p2 = {})
{
    return {key, p1, p2, {}, foundation::UserMessage::Kind::TimedNote};
}

// The song grid starts with 'SubDir="*"' and the sub-folder list's "No
// Filter" gives 'SubDirExt="*"'; both admit every sub-folder.
bool admitsEverySubDir(const QByteArray& part)
{
    return part == kAllSubDirs || part == "SubDir=\"*\"";
}

bool hasEmptyValue(const QByteArray& part)
{
    return part.endsWith("=\"\"");
}

// The bank part as the "Search directory" box shows it: a part that joins
// several clauses only up to its first blank.
QByteArray shownBankPart(const QByteArray& part)
{
    if (!part.contains(" and "))
        return part;
    return part.left(part.indexOf(' ') + 1);
}

// SavedSongFilter is text, the table's filter bytes; Latin-1 carries every
// byte through unchanged, whatever the table's name encoding.
QString keptFilter(const QByteArray& filter)
{
    return QString::fromLatin1(filter);
}

QByteArray restoredFilter(const QString& kept)
{
    return kept.toLatin1();
}

QString fieldOf(const SongRows& rows, const char* field)
{
    return songdb::fieldText(rows.value(field));
}

int centreX(const QRect& r)
{
    return r.left() + r.width() / 2;
}

} // namespace

QString IncrementNumberText(const QString& Text)
{
    bool ok = false;
    const int n = Text.toInt(&ok, 10);
    if (!ok || n == std::numeric_limits<int>::max())
        return QStringLiteral("-1");
    return QString::number(n + 1);
}

quint8 SequencePositionOf(const QString& step)
{
    bool ok = false;
    const int n = step.toInt(&ok, 10);
    return ok && n >= 0 && n <= 255 ? quint8(n) : quint8(0);
}

MainTimers::MainTimers(MainTimersState state, platform::Clock& clock, platform::Desktop& desktop,
                       foundation::PerformanceLink& performance, const foundation::Settings& settings,
                       midi::MidiPortSelection& ports, const MainTimersViews& views, foundation::EventPump& pump)
    : m_timers{clock.createTimer(), clock.createTimer(), clock.createTimer(), clock.createTimer()}
    , m_state(state)
    , m_clock(clock)
    , m_desktop(desktop)
    , m_performance(performance)
    , m_settings(settings)
    , m_ports(ports)
    , m_views(views)
    , m_pump(pump)
{
    struct Setup {
        platform::Timer& timer;
        int ms;
        void (MainTimers::*tick)();
    };
    for (const Setup& s :
         {Setup{*m_timers.viewerRequestPause, kViewerRequestPauseMs, &MainTimers::endViewerRequestPause},
          Setup{*m_timers.housekeeping, kHousekeepingMs, &MainTimers::housekeepingTick},
          Setup{*m_timers.following, kFollowingTickMs, &MainTimers::followingTick},
          Setup{*m_timers.inputPause, InputPauseMs, &MainTimers::endInputPause}}) {
        s.timer.setSingleShot(false);
        s.timer.setInterval(s.ms);
        s.timer.setCallback([this, tick = s.tick] { (this->*tick)(); });
    }
}

MainTimers::~MainTimers() = default;

void MainTimers::stop()
{
    for (platform::Timer* timer : {m_timers.viewerRequestPause.get(), m_timers.housekeeping.get(),
                                   m_timers.following.get(), m_timers.inputPause.get()})
        timer->stop();
}

void MainTimers::pauseHousekeeping()
{
    m_timers.housekeeping->stop();
}

bool MainTimers::viewerRequestPauseRunning() const
{
    return m_timers.viewerRequestPause->isActive();
}

void MainTimers::startHousekeeping()
{
    if (!m_timers.housekeeping->isActive())
        m_timers.housekeeping->start();
    if (!m_timers.following->isActive())
        m_timers.following->start();
}

void MainTimers::actOnViewerRequest()
{
    // A request raised during the pause waits for its end.
    if (m_timers.viewerRequestPause->isActive())
        return;
    m_timers.viewerRequestPause->start();
    handleViewerRequest();
}

void MainTimers::startInputPause()
{
    m_timers.inputPause->setInterval(InputPauseMs);
    if (!m_timers.inputPause->isActive())
        m_timers.inputPause->start();
}

void MainTimers::cancelInputPause()
{
    m_timers.inputPause->stop();
}

bool MainTimers::inputPauseRunning() const
{
    return m_timers.inputPause->isActive();
}

void MainTimers::handleViewerRequest()
{
    if (m_state.viewers.NextSongRequest)
        m_views.player.NextSongFromDisplay();
    else if (!m_views.script.ScriptPageTurnActive())
        m_views.player.TurnViewerPage();
}

void MainTimers::endViewerRequestPause()
{
    m_timers.viewerRequestPause->stop();
    // What was asked for during the pause is carried out now, in its order,
    // and starts the next pause: a press is never carried out later, nor
    // left for the press after it.
    if (m_state.viewers.requestsWaiting())
        actOnViewerRequest();
}

void MainTimers::housekeepingTick()
{
    const foundation::SetupValues& setup = m_settings.setup;
    PerformanceState& perf = m_state.performance;
    m_pump.runPending();

    // The part settings wait until the recorder has added no line for a tick.
    if (m_views.script.ApplyPartSettingsPending()) {
        const qint32 counter = m_views.script.ScriptLineCounter();
        if (counter != perf.LastScriptLineCounter) {
            perf.LastScriptLineCounter = counter;
        } else {
            m_views.script.setApplyPartSettingsPending(false);
            m_views.script.ApplyPartSettings();
        }
    }

    if (m_state.MidiStartReceived && m_state.display.DisplayModeActive) {
        const QString section0 = m_views.bar.ShortcutBarSection(0);
        // The legends show in the program's language. Once a start has put
        // the bank's legend on the bar, a bank without one shows the
        // display-mode legend again; reloading it at every tick would hide
        // and map the bar twice a second for the rest of the song.
        if (!m_views.bar.ShortcutBarVisible()
            || (!m_legendReloadedForStart
                && (section0 == foundation::caption("L_Ctrl=Clear list")
                    || section0 == foundation::caption("A_key=Add to playlist")))) {
            m_legendReloadedForStart = true;
            m_views.bar.SetMonitorStatus(QLatin1Char('A'));
            m_views.bar.RestoreShortcutBarLegend();
        }
    } else {
        m_legendReloadedForStart = false;
    }

    if (m_views.script.monitorSendsClock())
        m_ports.SendSysExToOutputs(QLatin1String(kMonitorClockHex));

    if (m_state.gates.LongJobRunning()) {
        m_views.steps.setConnectionBarEnabled(false);
        m_views.steps.showConnectionState(QStringLiteral("Blocked"));
    } else if (!m_timers.inputPause->isActive()) {
        m_views.steps.setConnectionBarEnabled(true);
        if (m_settings.MainWindowIoBox)
            m_views.steps.showConnectionState(QStringLiteral("Connected"));
    }

    const bool musicFinderShown = windowVisible(ProgramWindow::MusicFinder);
    if (musicFinderShown && m_state.display.MusicFinderFromDisplayMode && !m_state.display.DisplayModeActive
        && m_views.musicFinder.IsCursorOutsideMusicFinder())
        m_views.player.HideFormsAndHookInput();

    m_views.player.preferScoreWindow();
    m_views.player.ActivateWindowByTitle(m_state.viewers.ViewerWindowTitle);

    const QString jumpDir = m_views.songList.jumpFolderSelection();
    SongRows& rows = m_views.songList.songRows();
    if (!jumpDir.isEmpty() && rows.isOpen() && jumpDir.trimmed() != rows.realSubDir()
        && m_views.songList.jumpFolderText() != QLatin1String("JumpToDir"))
        m_views.songList.resetJumpFolder();

    if (m_views.musicFinder.MusicFinderCompressing()) {
        m_compressMark = !m_compressMark;
        m_views.musicFinder.showMusicFinderCompressMark(m_compressMark ? QStringLiteral("--") : QStringLiteral("|"));
        m_views.musicFinder.RepaintMusicFinder();
        return;
    }

    if (windowVisible(ProgramWindow::MusicFinder) && !setup.pdfWordSetup && setup.musicFinder
        && m_state.display.MusicFinderAutoHide && m_state.display.MusicFinderFromDisplayMode
        && m_views.musicFinder.IsCursorOutsideMusicFinder())
        m_views.player.HideFormsAndHookInput();

    const foundation::PerformanceFlags& flags = m_performance.flags();
    if ((flags.PdfViewerStarted || flags.WordViewerStarted) && !m_settings.PdfWordSetup
        && !windowVisible(ProgramWindow::MusicFinder) && !m_views.addToPlaylist.AddToPlaylistVisible()
        && !setup.pdfWordSetup)
        m_views.player.ActivateWindowByTitle(m_state.viewers.ViewerWindowTitle);

    if (!m_views.songList.songNameEditOpen())
        m_views.songList.setGridEnabled(true);
}

void MainTimers::followingTick()
{
    const foundation::SetupValues& setup = m_settings.setup;
    PerformanceState& perf = m_state.performance;

    // A long job (Create Database, the bank export's walk …) disabled the
    // button for its run; the job gives it back when it ends.
    if (perf.playlistButtonDelayTicks < 3) {
        ++perf.playlistButtonDelayTicks;
    } else if (m_views.app.ActiveFunctionName() != QLatin1String("Create Database") && !m_state.gates.LongJobRunning()
               && !m_views.songList.tagSearchShown()) {
        m_views.steps.enablePlaylistOpening();
    }

    const quint8 tick = ++perf.followingTickCount; // wraps from 255 to 0

    if (m_views.cleaner.SpecialCharJobRunning() && m_views.cleaner.CleanerWindowVisible() && tick % 5 == 4)
        m_views.cleaner.ToggleBusyMark();

    const PointerShape usual = setup.handCursor ? PointerShape::Hand : PointerShape::Default;
    m_views.app.setPointerShape(setup.flashing && tick % 8 == 4 ? PointerShape::None : usual);

    const midi::ReceivedRegistration& received = m_state.received;
    if (!received.ReceivedSequenceStep.isEmpty() && !m_views.script.RegistrationSequenceText().isEmpty())
        perf.CurrentSequencePosition = SequencePositionOf(received.ReceivedSequenceStep);

    midi::TriggerRequests& t = m_state.triggers;
    // The page presses in the order they came, each one page; then the end
    // and the next song. During a way back into display mode they are kept
    // for the tick after it.
    const bool footSwitchWaits = m_state.display.ReturnUnderWay;
    bool pageTurns = false;
    while (!footSwitchWaits && !t.PagePresses.isEmpty()) {
        const bool forward = t.PagePresses.takeFirst();
        if (setup.checkPedal && setup.beep)
            m_desktop.beep();
        // While the script monitor is open a pedal only records: the trigger
        // is used up without effect.
        if (windowVisible(ProgramWindow::ScriptMonitor))
            return;
        m_state.viewers.pageRequests.add(forward);
        pageTurns = true;
    }
    if (pageTurns) {
        actOnViewerRequest();
        m_pump.runPending();
    }
    bool* const triggers[] = {&t.EndSongTriggered, &t.NextSongTriggered};
    for (int i = 0; i < 2; ++i) {
        if (footSwitchWaits || !*triggers[i])
            continue;
        if (setup.checkPedal && setup.beep)
            m_desktop.beep();
        *triggers[i] = false;
        if (windowVisible(ProgramWindow::ScriptMonitor))
            return;
        handleTrigger(i == 0);
    }

    if (m_views.script.ScriptMonitorExists())
        m_views.script.setRecordIndicator(m_views.script.MonitorRecording() && tick % 10 < 5);

    if (m_views.songList.LinkListSelected() && ++perf.blinkTickCount > 5) {
        perf.blinkTickCount = 0;
        if (m_views.songList.ShownMemoryBassFlag()) {
            m_views.songList.toggleBlinkColour(BlinkField::Right12);
            m_views.songList.toggleBlinkColour(BlinkField::Right3);
        } else if (m_views.songList.blinkFieldVisible(BlinkField::Style)) {
            m_views.songList.toggleBlinkColour(BlinkField::Style);
        } else if (m_views.songList.blinkFieldVisible(BlinkField::Left)) {
            m_views.songList.toggleBlinkColour(BlinkField::Left);
        }
    }

    DisplayModeState& display = m_state.display;
    const bool following = setup.midiInput && m_settings.MainWindowIoBox;
    if (!(following || display.NextTitleRequest) || m_state.received.FollowInstrumentBusy)
        return;
    // Steps below let pending events run, so a later tick may begin inside them.
    m_state.received.FollowInstrumentBusy = true;
    // A side button alone steps to the next title; a song the keyboard
    // reported meanwhile is only followed with "Input" and "I/O" on.
    if (following) {
        followReportedBank();
        followReportedFnr();
    }
    if (display.NextTitleRequest)
        stepToNextTitle();
    m_state.received.FollowInstrumentBusy = false;
}

void MainTimers::handleTrigger(bool endSong)
{
    ViewerState& viewers = m_state.viewers;
    if (endSong) {
        m_state.display.ShowMainWindowOnExit = true;
        viewers.ExitDisplayRequest = true;
        if (m_views.bar.ShortcutBarVisible())
            m_views.bar.leaveShortcutBarEditMode();
        actOnViewerRequest();
        m_clock.sleepMs(kEndSongPauseMs);
        if (m_views.bar.ShortcutBarVisible())
            m_views.bar.HideShortcutBar();
        m_pump.runPending();
        return;
    }
    viewers.NextSongRequest = true;
    actOnViewerRequest();
    m_pump.runPending();
}

void MainTimers::setComposedFilter(const QByteArray& bankPart, const QByteArray& subDirPart)
{
    SongRows& rows = m_views.songList.songRows();
    const songdb::SongFilter& parts = rows.filterParts();
    rows.setFiltered(false);
    rows.setFilterText(bankPart + " and " + subDirPart + " and " + parts.RegCondition);
    // A folder's clause may carry the key of its whole name: no text for the player.
    const qsizetype keyClause = subDirPart.indexOf(" and ");
    m_views.songList.showSearchFolderText(
        songdb::fieldText(shownBankPart(bankPart) + " and " + (keyClause < 0 ? subDirPart : subDirPart.left(keyClause))));
}

// A reported song is looked up over every bank and sub-folder; the filter and
// its parts are kept for putting back afterwards.
MainTimers::KeptFilterParts MainTimers::widenSongFilter(bool showSearchFolder)
{
    SongRows& rows = m_views.songList.songRows();
    songdb::SongFilter& parts = rows.filterParts();
    m_state.performance.SavedSongFilter = keptFilter(rows.filterText());
    const KeptFilterParts kept{parts.BankCondition, parts.SubDirCondition, parts.RegCondition, rows.value("SNR")};
    if (kept.bank != kAllBanks || !admitsEverySubDir(kept.subDir)) {
        m_views.songList.setGridEnabled(false);
        parts.BankCondition = kAllBanks;
        parts.SubDirCondition = kAllSubDirs;
        if (showSearchFolder) {
            const QByteArray shown = parts.BankCondition + " and " + parts.SubDirCondition;
            m_views.songList.showSearchFolderText(songdb::fieldText(shown));
        }
        rows.setFilterText(parts.threeParts());
        rows.setFiltered(false);
        m_views.songList.setGridEnabled(true);
    }
    return kept;
}

void MainTimers::putBackSongList(const KeptFilterParts& kept)
{
    SongRows& rows = m_views.songList.songRows();
    songdb::SongFilter& parts = rows.filterParts();
    parts.BankCondition = kept.bank;
    parts.SubDirCondition = kept.subDir;
    parts.RegCondition = kept.reg;
    rows.setFiltered(false);
    rows.setFilterText(restoredFilter(m_state.performance.SavedSongFilter));
    rows.setFiltered(true);
    // Filtering again puts the list on its first row: back to the song.
    if (!kept.songNo.trimmed().isEmpty())
        rows.locate("SNR", kept.songNo);
    m_views.songList.BuildBankFilterText();
    m_views.songList.repaintSongList();
}

void MainTimers::followReportedBank()
{
    midi::ReceivedRegistration& received = m_state.received;
    const foundation::SetupValues& setup = m_settings.setup;
    if (received.ReceivedBankName.isEmpty() || !setup.useSysEx)
        return;
    if (m_state.display.MusicFinderFromDisplayMode)
        m_views.player.HideFormsAndHookInput();
    if (setup.showSysExFnr && !m_views.app.MessageWindowOpen())
        m_views.app.ShowTimedNote(timedNote(QStringLiteral("2232"), received.ReceivedBankName), kFollowNoteMs);
    received.FnrNumberReceived = false;

    SongRows& rows = m_views.songList.songRows();
    songdb::SongFilter& parts = rows.filterParts();
    const KeptFilterParts kept = widenSongFilter(false);
    const QByteArray& keptBank = kept.bank;
    const QByteArray& keptSubDir = kept.subDir;
    const QByteArray& keptReg = kept.reg;
    m_performance.flags().RestoreFormsPending = false;

    // With "Show Sys/FNR" the reported bank is only shown, not performed.
    if (!setup.showSysExFnr) {
        m_views.player.StopDisplayHooks();
        for (const QString& viewer : {setup.pdfViewer, setup.docViewer}) {
            const QString exe = ExtractNameFromPath(viewer);
            if (viewerProgramSet(viewer) && !exe.isEmpty())
                foundation::TerminateProcessByName(exe, m_desktop, m_performance, setup.pdfViewer, setup.docViewer);
        }
        m_state.viewers.ViewerWindowHandle = 0;
        if (!setup.noFileDisplay)
            m_views.callPages.ShowCallPages(false);
        rows.DisableControls();
        const bool followed = SelectReceivedSong(QLatin1Char('S'));
        received.ReceivedBankName.clear();
        if (!followed) {
            putBackSongList(kept);
            rows.EnableControls();
            return;
        }
        rows.EnableControls();
    }

    received.ReceivedBankName.clear();
    parts.BankCondition = keptBank;
    parts.SubDirCondition = platform::ReplaceUmlauts(hasEmptyValue(keptSubDir) ? QByteArray(kAllSubDirs) : keptSubDir);
    parts.RegCondition = keptReg;
    setComposedFilter(parts.BankCondition, parts.SubDirCondition);
    rows.setFiltered(true);
    m_views.songList.BuildBankFilterText();
}

void MainTimers::followReportedFnr()
{
    midi::ReceivedRegistration& received = m_state.received;
    const foundation::SetupValues& setup = m_settings.setup;
    if (!received.FnrNumberReceived || setup.useSysEx || (m_state.gates.MidiTriggersBlocked() && setup.midiOutput))
        return;
    received.FnrNumberReceived = false;
    m_pump.runPending();
    // The keyboard repeats the number of the song it plays: nothing to follow.
    if (received.ReceivedFnrNumber() == m_state.performance.CurrentFnrNumber)
        return;

    SongRows& rows = m_views.songList.songRows();
    songdb::SongFilter& parts = rows.filterParts();
    const KeptFilterParts kept = widenSongFilter(true);
    const QByteArray& keptBank = kept.bank;
    const QByteArray& keptSubDir = kept.subDir;
    const QByteArray& keptReg = kept.reg;
    m_performance.flags().RestoreFormsPending = false;
    if (!SelectReceivedSong(QLatin1Char('F'))) {
        putBackSongList(kept);
        return;
    }

    // A song chosen by number narrows a sub-folder filter to its own folder;
    // a filter on every sub-folder stays.
    const QString& pending = m_state.performance.PendingSongFilter;
    parts.BankCondition = keptBank;
    parts.RegCondition = keptReg;
    parts.SubDirCondition = pending.isEmpty() || admitsEverySubDir(keptSubDir)
                                ? QByteArray(kAllSubDirs)
                                : parts.subDirClause(pending);
    setComposedFilter(parts.BankCondition, parts.SubDirCondition);
    rows.setFiltered(true);
}

void MainTimers::stepToNextTitle()
{
    DisplayModeState& display = m_state.display;
    display.NextTitleRequest = false;
    const bool fromPlaylist = windowVisible(ProgramWindow::Playlist);
    const QRect button = stepButtonRect(fromPlaylist ? StepButton::PlaylistNext : StepButton::NextSong);
    display.SavedMouseX = centreX(button);
    display.SavedMouseY = button.top() + button.height() / 3;
    MoveMouseTo(display.SavedMouseX, display.SavedMouseY);
    if (windowVisible(ProgramWindow::Playlist))
        m_views.playlist.playNextPlaylistSong();
    else
        m_views.player.playNextSong();
}

void MainTimers::endInputPause()
{
    midi::ReceivedRegistration& received = m_state.received;
    received.ReceivedFnrBytes = {};
    m_timers.inputPause->stop();
    received.FnrNumberReceived = false;
    m_views.steps.EnableSongNavigation(true);
    m_state.gates.setMidiTriggersBlocked(false);
    if (m_settings.MainWindowIoBox)
        m_views.steps.showConnectionState(QStringLiteral("Connected"));
    m_views.steps.ClearCallPagesActive();
    m_views.steps.EnableSongNavigation(true);
    m_pump.runPending();
}

void MainTimers::keepToggles()
{
    PerformanceState& perf = m_state.performance;
    const ToggleState t1 = m_views.songList.rowToggle(kNewRegistToggle);
    const ToggleState t2 = m_views.songList.rowToggle(kMemoryToggle);
    perf.savedNewRegistCaption = t1.caption;
    perf.savedNewRegistChecked = t1.checked;
    perf.savedNewRegistEnabled = t1.enabled;
    perf.savedMemoryCaption = t2.caption;
    perf.savedMemoryChecked = t2.checked;
    perf.savedMemoryEnabled = t2.enabled;
}

void MainTimers::restoreToggles()
{
    const PerformanceState& perf = m_state.performance;
    m_views.songList.setRowToggle(kNewRegistToggle,
                        {perf.savedNewRegistCaption, perf.savedNewRegistChecked, perf.savedNewRegistEnabled});
    m_views.songList.setRowToggle(kMemoryToggle, {perf.savedMemoryCaption, perf.savedMemoryChecked, perf.savedMemoryEnabled});
}

void MainTimers::RestoreAfterReceivedSong()
{
    restoreToggles();
    m_views.songList.songRows().setFilterText(restoredFilter(m_state.performance.SavedSongFilter));
    setStepButtonEnabled(StepButton::NextSong, true);
    setStepButtonEnabled(StepButton::PlaylistNext, true);
    m_views.songList.setGridEnabled(true);
}

bool MainTimers::SelectReceivedSong(QChar Mode)
{
    const QString tool = m_views.app.ActiveFunctionName();
    if (!tool.isEmpty() && tool != QLatin1String("Playlist") && tool != QLatin1String("Monitor/Create scripts")) {
        m_views.app.ShowTimedNote(timedNote(QStringLiteral("2405"), tool), kFollowNoteMs);
        return false;
    }
    SongRows& rows = m_views.songList.songRows();
    if (!rows.isOpen())
        return false;

    PerformanceState& perf = m_state.performance;
    midi::ReceivedRegistration& received = m_state.received;
    if (!m_performance.flags().RestoreFormsPending) {
        perf.SavedSongFilter = keptFilter(rows.filterText());
        perf.SongFromMainGrid = true;
        keepToggles();
    }
    m_views.songList.setGridEnabled(false);
    setStepButtonEnabled(StepButton::NextSong, false);
    setStepButtonEnabled(StepButton::PlaylistNext, false);
    rows.setFiltered(false);
    const bool byNumber = Mode != QLatin1Char('S');
    if (byNumber) {
        m_views.songList.setRowToggle(kMemoryToggle, {QStringLiteral("Memory off"), true, true});
        m_views.songList.setRowToggle(kNewRegistToggle, {QStringLiteral("NewRegist off"), true, true});
    }
    m_views.songList.setNamePattern(QStringLiteral("*"));
    m_views.songList.BuildBankFilterText();

    bool found = false;
    QString number;
    QString bankName;
    if (byNumber) {
        number = TakeReceivedFnrNumber();
        // No number (0, or the song the viewers show already): nothing to
        // follow, so display mode stays and no "not found" note appears.
        if (number.isEmpty()) {
            RestoreAfterReceivedSong();
            rows.setFiltered(true);
            return false;
        }
        found = rows.locate("FNR", number.toLatin1());
    } else {
        bankName = received.ReceivedBankName.isEmpty() ? perf.LastReceivedBankName : received.ReceivedBankName;
        const QString recordNo = bankName.isEmpty() ? QString() : FindReceivedBankRow();
        if (!recordNo.isEmpty()) {
            if (received.RegMemoryText == QLatin1String("-1"))
                perf.LastReceivedBankName = received.ReceivedBankName;
            found = true;
            received.ReceivedBankName.clear();
        }
    }

    m_views.musicFinder.stopMusicFinderHidingMainWindow();
    rows.setFiltered(false);
    rows.setFiltered(true);
    m_views.songList.repaintSongList();

    if (!found) {
        showProgramWindowsAfterMiss();
        if (byNumber)
            m_views.app.ShowTimedNote(timedNote(QStringLiteral("2407"), number), kFollowNoteMs);
        else if (received.RegMemoryText == QLatin1String("-1"))
            m_views.app.ShowTimedNote(timedNote(QStringLiteral("2407"), bankName), kFollowNoteMs);
        else
            m_views.app.ShowTimedNote(timedNote(QStringLiteral("2409"), bankName, received.RegMemoryText),
                                 kFollowNoteMs);
        rows.setFilterText(restoredFilter(perf.SavedSongFilter));
    } else if (!performFoundSong()) {
        return false; // the song on show is not performed again
    }

    restoreToggles();
    rows.setFilterText(restoredFilter(perf.SavedSongFilter));
    rows.setFiltered(false);
    rows.setFiltered(true);
    m_views.songList.repaintSongList();
    setStepButtonEnabled(StepButton::NextSong, true);
    setStepButtonEnabled(StepButton::PlaylistNext, true);
    m_views.songList.setGridEnabled(true);
    received.RegMemoryText = QStringLiteral("-1");
    return found;
}

// A reported song that is not in the list: display mode ends and the
// program's windows come back, as they were before it began.
void MainTimers::showProgramWindowsAfterMiss()
{
    DisplayModeState& display = m_state.display;
    if (display.DisplayModeActive)
        m_views.player.LeaveDisplayMode(true);
    if (!m_settings.setup.midiInput)
        m_views.steps.EnableSongNavigation(false);
    setWindowVisible(ProgramWindow::MainWindow, true);
    display.PlaylistWasVisible = display.PlaylistWasVisible || windowVisible(ProgramWindow::Playlist);
    display.MusicFinderWasVisible = display.MusicFinderWasVisible || windowVisible(ProgramWindow::MusicFinder);
    display.MonitorWasVisible = display.MonitorWasVisible || windowVisible(ProgramWindow::ScriptMonitor);
    setWindowVisible(ProgramWindow::Playlist, display.PlaylistWasVisible);
    setWindowVisible(ProgramWindow::MusicFinder, display.MusicFinderWasVisible);
    setWindowVisible(ProgramWindow::ScriptMonitor, display.MonitorWasVisible);
    m_views.steps.ShowMainWindowNormal();
    const quint8 source = m_state.performance.SongSource;
    const ProgramWindow window = source == kSourcePlaylist ? ProgramWindow::Playlist
        : source == kSourceMusicFinder                     ? ProgramWindow::MusicFinder
                                                           : ProgramWindow::MainWindow;
    if (windowVisible(window))
        bringToFront(window);
}

// The current row is the reported song. False when it is the song on show
// already: the toggles and the filter are then put back and nothing follows.
bool MainTimers::performFoundSong()
{
    SongRows& rows = m_views.songList.songRows();
    PerformanceState& perf = m_state.performance;
    DisplayModeState& display = m_state.display;
    // Performed, and its documents found, by the real names.
    const SongRows::Names names = rows.names();
    const QString& PDF = names.pdf;
    const QString& TXT = names.txt;
    const QString& Bank = names.bank;
    const QString NR = fieldOf(rows, "NR");
    const QString& SubDir = names.subDir;
    const QString Mem = fieldOf(rows, "MEM");
    const QString songNo = fieldOf(rows, "SNR").trimmed();
    m_views.songList.setCurrentSongNo(songNo);
    m_views.songList.showJumpSongNumber(songNo);
    perf.SongSourceForm = SongSourceWindow::MainWindow;
    if (SubDir == QLatin1String(kForeignSubDir)) {
        m_views.app.ShowAlert(foundation::UserMessage::alert(QStringLiteral("2309")));
        rows.setFiltered(true);
        return true;
    }
    perf.LastSongBank = SubDir;
    const QString key = Bank + QLatin1Char(';') + NR + QLatin1Char(';') + SubDir + QLatin1Char(';') + Mem;
    if (!perf.PerformedSongKey.isEmpty() && key == perf.PerformedSongKey) {
        RestoreAfterReceivedSong();
        return false;
    }
    if (display.SavedMouseX == 0 && display.SavedMouseY == 0) {
        if (windowVisible(ProgramWindow::Playlist)) {
            const QRect next = stepButtonRect(StepButton::PlaylistNext);
            display.SavedMouseX = centreX(next);
            display.SavedMouseY = next.top() + next.height() / 2;
        } else {
            const QRect next = stepButtonRect(StepButton::NextSong);
            display.SavedMouseX = centreX(next);
            display.SavedMouseY = next.top() + next.height() / 3;
            display.NextSongButtonReset = true;
        }
    }
    MoveMouseTo(display.SavedMouseX, display.SavedMouseY);
    m_views.player.LeaveDisplayMode(false);
    perf.PerformedSongKey = key;
    m_views.songList.setGridEnabled(true);
    m_views.songList.showJumpSongNumber(songNo);
    // Chosen on the keyboard: documents and display mode follow, nothing is sent back.
    m_views.player.PerformSong(Bank, NR, SubDir, Mem, PDF, TXT, QLatin1Char('S'));
    perf.PendingSongFilter = SubDir;
    rows.setFiltered(true);
    return true;
}

QString MainTimers::FindReceivedBankRow()
{
    const midi::ReceivedRegistration& received = m_state.received;
    QString name = received.ReceivedBankName.isEmpty() ? m_state.performance.LastReceivedBankName
                                                       : received.ReceivedBankName;
    const bool bankOnly = received.RegMemoryText == QLatin1String("-1");
    const QString memoryText = bankOnly ? QStringLiteral("0") : IncrementNumberText(received.RegMemoryText);

    // USB1:\Pop\Song.RGT is the bank file Song.RGT in the sub-folder Pop.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype lastSlash = name.lastIndexOf(QLatin1Char('/'));
    const QString bankFile = name.mid(lastSlash + 1);
    const QString head = lastSlash < 0 ? QString() : name.left(lastSlash);
    const QString subDir = head.mid(head.lastIndexOf(QLatin1Char('/')) + 1);

    SongRows& rows = m_views.songList.songRows();
    QString result;
    // A bank the table lacks, or one it cannot tell from another, gives no
    // row: walking on from wherever the cursor stands would perform a song of
    // another bank.
    if (rows.showBankOfNames(subDir, bankFile)) {
        result = fieldOf(rows, "SNR").trimmed();
        if (!bankOnly) {
            // Two folders may share the cut of their names, and numbers
            // count per folder: a memory row is the bank's by both.
            const QByteArray bankNr = rows.value("NR");
            const bank::StoredFolder bankFolder = rows.storedFolder();
            const auto ofBank = [&] { return rows.value("NR") == bankNr && rows.storedFolder() == bankFolder; };
            if (memoryText == QLatin1String("1") && rows.value("REG") == songdb::kRegBank)
                rows.next();
            const QByteArray wanted = memoryText.toLatin1();
            for (int count = 1; rows.value("MEM").trimmed() != wanted && memoryText != QLatin1String("0") && ofBank()
                 && count < kMemoryWalkLimit;
                 ++count)
                rows.next();
            result = ofBank() ? fieldOf(rows, "SNR").trimmed() : QString();
        }
    }
    m_pump.runPending();
    return result;
}

QString MainTimers::TakeReceivedFnrNumber()
{
    SongRows& rows = m_views.songList.songRows();
    rows.setFilterText("FNR=\"*\"");
    rows.setFiltered(true);
    rows.first();
    midi::ReceivedRegistration& received = m_state.received;
    const qint32 number = received.ReceivedFnrNumber();
    if (m_settings.setup.showSysExFnr)
        m_views.app.ShowTimedNote(timedNote(QStringLiteral("2231"), QString::number(number)), kFollowNoteMs);
    received.ReceivedFnrBytes = {};
    const foundation::PerformanceFlags& flags = m_performance.flags();
    if (number == 0
        || (number == m_state.performance.CurrentFnrNumber && (flags.PdfViewerStarted || flags.WordViewerStarted))) {
        RestoreAfterReceivedSong();
        return {};
    }
    m_state.performance.CurrentFnrNumber = number;
    return QString::number(number);
}

void MainTimers::MoveMouseTo(int X, int Y)
{
    const QPoint target(X, Y);
    DisplayModeState& display = m_state.display;
    for (int tries = 1;; ++tries) {
        m_desktop.setPointerPos(target);
        m_clock.sleepMs(kMouseMoveWaitMs);
        m_pump.runPending();
        if (m_desktop.pointerPos() == target || tries >= kMouseMoveTries || display.SingleMouseMoveAttempt)
            break;
    }
    display.SingleMouseMoveAttempt = false;
}

// The program's windows that following the instrument shows and hides, each
// through its own window's view.
bool MainTimers::windowVisible(ProgramWindow window) const
{
    switch (window) {
    case ProgramWindow::MainWindow:
        return m_views.steps.mainWindowVisible();
    case ProgramWindow::Playlist:
        return m_views.playlist.playlistWindowVisible();
    case ProgramWindow::MusicFinder:
        return m_views.musicFinder.musicFinderWindowVisible();
    case ProgramWindow::ScriptMonitor:
        return m_views.script.monitorWindowVisible();
    }
    return false;
}

void MainTimers::setWindowVisible(ProgramWindow window, bool visible)
{
    switch (window) {
    case ProgramWindow::MainWindow:
        m_views.steps.setMainWindowVisible(visible);
        break;
    case ProgramWindow::Playlist:
        m_views.playlist.setPlaylistWindowVisible(visible);
        break;
    case ProgramWindow::MusicFinder:
        m_views.musicFinder.setMusicFinderWindowVisible(visible);
        break;
    case ProgramWindow::ScriptMonitor:
        m_views.script.setMonitorWindowVisible(visible);
        break;
    }
}

void MainTimers::bringToFront(ProgramWindow window)
{
    switch (window) {
    case ProgramWindow::MainWindow:
        m_views.steps.bringMainWindowForward();
        break;
    case ProgramWindow::Playlist:
        m_views.playlist.bringPlaylistForward();
        break;
    case ProgramWindow::MusicFinder:
        m_views.musicFinder.bringMusicFinderForward();
        break;
    case ProgramWindow::ScriptMonitor:
        m_views.script.bringMonitorForward();
        break;
    }
}

void MainTimers::setStepButtonEnabled(StepButton button, bool enabled)
{
    if (button == StepButton::PlaylistNext)
        m_views.playlist.setPlaylistNextEnabled(enabled);
    else
        m_views.steps.setNextSongEnabled(enabled);
}

QRect MainTimers::stepButtonRect(StepButton button) const
{
    return button == StepButton::PlaylistNext ? m_views.playlist.playlistNextButtonRect()
                                              : m_views.steps.nextSongButtonRect();
}

} // namespace brenkolt::perform
