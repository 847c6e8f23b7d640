// Performing a song: one fixed order from the tool-window check to display mode.

#include "perform/perform_song.h"

#include "foundation/performance_link.h"
#include "foundation/service_routines.h"
#include "foundation/settings.h"
#include "foundation/program_dir.h"
#include "foundation/wait.h"
#include "midi/midi_input_gates.h"
#include "midi/midi_port_selection.h"
#include "perform/display_mode_state.h"
#include "perform/external_viewers.h"
#include "foundation/event_pump.h"
#include "perform/perform_host.h"
#include "perform/perform_rows.h"
#include "perform/performance_state.h"
#include "perform/time_signature_choice.h"
#include "perform/viewer_command_line.h"
#include "midi/received_registration.h"
#include "midi/registration_select.h"
#include "platform/clock/clock.h"
#include "platform/codepage/codepage.h"
#include "platform/paths/file_names.h"
#include "songdb/bank_base_name.h"
#include "songdb/song_tables.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace brenkolt::perform {

namespace {

// Runs a song start from the first checks to display mode: PerformSong settles bank and documents,
// loads the script, ends old viewers, sends the registration, opens text and score, and has the
// windows arranged. performCurrentRow and performNextSong feed it from the song table. Waits and
// pumped events can let Esc or another song in, so a start carries a number and goesOn() is asked
// again after such steps. The beat flag and time-signature item are kept in members early on;
// restoreAndReturn or finish puts them back. Once beginStart has run, a StartEnd object closes the
// start at whichever return is taken.
constexpr char kNotSet[] = "Not set";
constexpr char kSongForeignSubDir[] = "_FOREIGN_";
// The input pause after a send.
constexpr int kSongInputPauseMs = 500;
constexpr int kSongNoteMs = 2000;
constexpr int kSongBarPauseMs = 100;
constexpr int kSendPauseMs = 50;
// 51 tries of 10 ms wait at least 510 ms in all. The 15 seconds below are a separate limit, for
// page turns, and do not lengthen this wait.
constexpr int kViewerWaitTries = 51;
constexpr int kViewerWaitMs = 10;
// A viewer on a loaded machine may take seconds to show its window; page
// turns asked for meanwhile wait that long for it.
constexpr qint64 kViewerShowsWithinMs = 15000;
// This value and the next must differ, and neither may be a real monitor number: arrangeWindows
// compares them, and equal values would make a hidden playlist seem to share a monitor with an
// absent viewer.
constexpr int kHiddenMonitor = 99;     // the playlist window is hidden
constexpr int kNoViewerMonitor = 98;   // no viewer window in front
constexpr int kSongNoBarPosition = 99999;  // the shortcut bar is not shown
// With this signature code enterDisplayMode brings up no beat display.
constexpr quint8 kCodeOff = 1;

const QString kNewRegistPdf = QStringLiteral("NewRegist.pdf");
const QString kNewRegistTxt = QStringLiteral("NewRegist.txt");

foundation::UserMessage timedNote(const char* key, QString p1 = {}, QString p2 = {})
{
    return {QLatin1String(key), std::move(p1), std::move(p2), {}, foundation::UserMessage::Kind::TimedNote};
}

// A folder or program setting that was never chosen.
bool unselected(const QString& setting)
{
    const QString text = setting.trimmed();
    // Blank text, the unset text and text with the marker anywhere inside it all count as never
    // chosen.
    return text.isEmpty() || foundation::isUnsetText(text) || text.contains(QLatin1String(foundation::kUnselected));
}

// A program given without folder is looked up on the search path, as the
// viewers are started.
bool songProgramExists(const QString& program)
{
    if (!viewerProgramSet(program) || program.contains(QLatin1String(foundation::kUnselected)))
        return false;
    // "viewer" is searched for on the path, while "/usr/bin/viewer" is checked below as given and
    // must be an executable file.
    if (!program.contains(QLatin1Char('/')))
        return !QStandardPaths::findExecutable(program).isEmpty();
    const QFileInfo info(program);
    return info.isFile() && info.isExecutable();
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The file in the folder, its name matched without regard to case as on the
// keyboard's drives; empty when there is no such file.
QString existingFile(const QString& folder, const QString& name)
{
    if (name.trimmed().isEmpty())
        return {};
    const QString path = platform::resolveCaseInsensitive(songdb::joinPath(folder, QString(), name));
    // A folder that happens to carry the name gives the empty answer too, so a non-empty result is
    // a regular file at the time of the call.
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

// Only a failed open returns false and fills error; an empty file succeeds with an empty line.
bool readFirstLine(const QString& path, QString& line, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    QByteArray bytes = file.readLine();
    // Both characters are taken off in any order, so lines ending in "\n" and in "\r\n" give the
    // same text.
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    line = platform::fromUtf8OrCp1252(bytes);
    return true;
}

// The script monitor's time-signature box lists "2/4" to "9/8" and "12/8".
int monitorBeatBoxIndex(int code)
{
    // Code 2 gives index 0 ("2/4"), 9 gives 7 ("9/8") and 12 gives 8 ("12/8"); 10, 11 and anything
    // else outside the list give -1, which callers must not select.
    if (code >= 2 && code <= 9)
        return code - 2;
    return code == 12 ? 8 : -1;
}

} // namespace

// The song as the later steps use it. Bank may be replaced by the file from the bank row, so
// givenBank keeps the starter's value for the song key.
struct SongPerformer::Song {
    QString givenBank; // as the starter passed it
    QString Bank;      // the bank file, also for a memory row
    QString NR;
    QString SubDir;
    QString Mem;
};

// Ends a start however its steps return.
class SongPerformer::StartEnd {
public:
    // Only references are kept, so the Start must be declared before this object and outlive it.
    StartEnd(SongPerformer& performer, const Start& start) : m_performer(performer), m_start(start) {}
    ~StartEnd() { m_performer.endStart(m_start); }
    // A copy would end the same start a second time.
    StartEnd(const StartEnd&) = delete;
    StartEnd& operator=(const StartEnd&) = delete;

private:
    SongPerformer& m_performer;
    // A reference and not a copy, because hooksInstalled and arranged are read when the start
    // ends, and arranged is set long after this object is built.
    const Start& m_start;
};

SongPerformer::SongPerformer(SongPerformerLinks links) : m_l(links), m_readLine(readFirstLine) {}

// Puts back what PerformSong kept and switches navigation on again; the caller then returns at
// once. The kept members must already belong to this song, so a refusal before they are taken may
// not come here. With false the main window is left as it is.
void SongPerformer::restoreAndReturn(bool showMainWindow)
{
    if (showMainWindow)
        m_l.views.main.ShowMainWindow();
    m_l.performance.flags().BeatDisplayShown = m_keptBeatDisplayShown;
    m_l.views.main.setTimeSignatureItem(m_keptTimeSignatureItem);
    m_l.gates.setRegistrationSendActive(false);
    m_l.views.main.EnableSongNavigation(true);
}

bool SongPerformer::songFromPlaylist() const
{
    return m_l.state.SongSource == kSourcePlaylist;
}

// Falls back to the joined path when no file matches, unlike existingFile, so the result does not
// prove that the bank exists.
QString SongPerformer::bankFilePath(const QString& SubDir, const QString& Bank) const
{
    const QString path = songdb::joinPath(m_l.settings.setup.bankFolder, SubDir, Bank);
    const QString found = platform::resolveCaseInsensitive(path);
    return found.isEmpty() ? path : found;
}

// The song table must still stand on the song being started: the bank row, SNR and FNR are read
// from its current row and not from the parameters. Mode 'S' leaves out the registration send; the
// callers here pass 'D' and 'N'. Up to beginStart a refusal has no hooks to remove, after it
// endStart takes care of them.
void SongPerformer::PerformSong(const QString& Bank, const QString& NR, const QString& SubDir, const QString& Mem,
                                const QString& PDF, const QString& TXT, QChar Mode)
{
    const foundation::SetupValues& setup = m_l.settings.setup;
    const PerformViews& views = m_l.views;
    Start start;
    // The new number makes goesOn() false for an older start still waiting further up the call
    // stack, so that one stops at its next check.
    start.number = ++m_performances;

    // This comes before anything is kept or switched, hence the plain return: restoreAndReturn
    // here would put back the values of an earlier song.
    if (views.host.ToolWindowVisible()) {
        views.host.ShowTimedNote(timedNote("2450"), kSongNoteMs, true);
        return;
    }

    if (views.bar.ShortcutBarVisible()) {
        views.bar.HideShortcutEditMode();
        views.bar.ClearShortcutBarFirstActivate();
        views.host.runDisplayRequest();
        m_l.clock.sleepMs(kSongBarPauseMs);
        // The display request and the pause may have changed the bar, so its visibility is asked
        // anew.
        if (views.bar.ShortcutBarVisible())
            views.bar.HideShortcutBar();
    }

    // Bank goes in twice: the first stays as given, the second may be replaced below.
    Song song{Bank, Bank, NR, SubDir, Mem};
    QString pdf = PDF;
    QString txt = TXT;
    // A memory row names its registration; its bank, and the bank's documents
    // where the memory has none, come from its bank row in regsi.dbf.
    if (!song.Bank.toUpper().contains(QLatin1String(".RGT"))) {
        // When no bank row is found the registration name stays in Bank, and the info panel step
        // further down, which asks for ".RGT", is passed over.
        const BankRowLinks bank = m_l.rows.bankOfCurrentRow();
        if (bank.found) {
            song.Bank = bank.Bank;
            // Only the text "Not set" takes the bank's document. An empty name is left alone here
            // and becomes the default score later.
            if (pdf == QLatin1String(kNotSet))
                pdf = bank.PDF;
            if (txt == QLatin1String(kNotSet))
                txt = bank.TXT;
        }
    }
    // Setup's switches are applied after the bank's documents were filled in; the other way round
    // the bank row could bring back a document the user switched off.
    if (!setup.showPdfFile)
        pdf = QLatin1String(kNotSet);
    if (!setup.showWordFile)
        txt = QLatin1String(kNotSet);

    // Stays on until loadBankScript clears it as its last step.
    views.script.setPerformScriptLoading(true);
    views.beat.ResetBeatCounter();
    // Kept before chooseTimeSignature runs, since that may close or reshow the beat display and
    // change the time-signature item.
    m_keptBeatDisplayShown = m_l.performance.flags().BeatDisplayShown;
    views.main.HideTagSearch();
    m_keptTimeSignatureItem = views.main.timeSignatureItem();
    // The script is loaded first because chooseTimeSignature asks the script view for its beat
    // size.
    loadBankScript(song.Bank);
    chooseTimeSignature(song.Bank);

    // The name is cut at its first dot: "Waltz.RGT" and "Waltz" both give "Waltz.pdf", and
    // "No.5.RGT" gives "No.pdf".
    const qsizetype dot = song.Bank.indexOf(QLatin1Char('.'));
    const QString defaultScore =
        dot < 0 ? song.Bank + QStringLiteral(".pdf") : song.Bank.left(dot + 1) + QStringLiteral("pdf");
    if (song.Bank.contains(QLatin1String("RGT"), Qt::CaseInsensitive))
        views.main.AnalyzeBankFile(bankFilePath(song.SubDir, song.Bank), 0);

    // setupComplete has already shown its alert and restored the screen.
    if (!setupComplete())
        return;
    endViewers();
    if (views.host.SetupWindowVisible()) {
        views.host.ShowMessage(foundation::UserMessage::alert(QStringLiteral("2306")), SongSourceWindow::MainWindow);
        restoreAndReturn(true);
        return;
    }
    ViewerState& viewer = m_l.viewers.state();
    // The names are compared before the default score is filled in, so an empty pdf differs from a
    // last title "Waltz.pdf" even if the default turns out to be that same file.
    m_l.viewers.CloseDocumentViewers(pdf != viewer.PdfTitle, txt != viewer.DocumentTitle);

    // An empty name becomes the default score, and "Not set" becomes NewRegist.pdf, which
    // showScore treats as no score.
    QString scoreFile = pdf.trimmed().isEmpty() ? defaultScore : pdf;
    if (pdf == QLatin1String(kNotSet))
        scoreFile = kNewRegistPdf;
    // There is no default text. With ShowWordFile at '1' an empty name ends in the timed note for
    // a missing file, and the start goes on to the score.
    QString textFile = txt.trimmed().isEmpty() ? QString() : txt;
    if (txt == QLatin1String(kNotSet))
        textFile = kNewRegistTxt;

    if (!setup.noFileDisplay)
        views.main.ResetMainLayout();
    if (songFromPlaylist())
        views.playlist.ShowPlaylistInFront();

    // Nothing may be sent or opened without an output the user chose.
    if (setup.midiOutput && !m_l.ports.MidiOutputReady()) {
        restoreAndReturn(true);
        return;
    }

    // The start begins before its own notes: a press while the folder's note
    // is up is kept for the score, as one while the score is on its way.
    beginStart(start);
    // Built only after beginStart, so the refusals above do not run endStart, while each return
    // from here on does. It needs its name: an unnamed object would be destroyed at the end of
    // this statement.
    const StartEnd ending(*this, start);
    // Without SysEx a change of folder is announced once: after a song from "POP", the first from
    // "JAZZ" shows the note and the second does not. With MIDI output off LastSongBank keeps its
    // old value, so the note is still due once output is on.
    if (song.SubDir != m_l.state.LastSongBank && !setup.useSysEx) {
        if (setup.midiOutput && m_l.ports.MidiOutputReady()) {
            views.main.ShowMainWindow();
            views.host.ShowMessage(foundation::UserMessage::note(QStringLiteral("2211"), song.SubDir), m_l.state.SongSourceForm);
            m_l.state.LastSongBank = song.SubDir;
            // Esc or another song may have come while the message was up.
            if (!goesOn(start))
                return;
        }
    } else if (views.playlist.PlaylistVisible() && m_l.display.ShowMainWindowOnExit) {
        views.main.ShowMainWindow();
    }

    if (m_l.rows.isOpen())
        views.main.setJumpText(m_l.rows.value("SNR"));

    views.info.CloseInfoPanel();
    if (song.Bank.toUpper().contains(QLatin1String(".RGT"))) {
        views.info.SetInfoWindowStayOnTop();
        // The file name is recorded even with showInfo off; it is empty when the folder holds no
        // .rtf with the bank's base name.
        m_l.state.InfoFileName =
            existingFile(songdb::joinPath(setup.infoFolder, song.SubDir, QString()),
                         songdb::BankBaseName(song.Bank) + QStringLiteral(".rtf"));
        if (setup.showInfo && !m_l.state.InfoFileName.isEmpty())
            views.info.ShowInfoWindow(m_l.state.InfoFileName);
    }

    // Sending comes before the documents open, so the instrument need not wait for a slow viewer.
    if (setup.midiOutput && Mode != QLatin1Char('S')) {
        sendRegistration(song);
        if (!goesOn(start))
            return;
    }

    m_l.state.GridRedrawAfterPerform = true;
    // The key as the starter passed the song: a song chosen on the keyboard
    // is compared by its row's own Bank, also for a memory row.
    m_l.state.PerformedSongKey = song.givenBank + QLatin1Char(';') + song.NR + QLatin1Char(';') + song.SubDir
        + QLatin1Char(';') + song.Mem;
    const QString fnr = m_l.rows.value("FNR").trimmed();
    // "0042" sets the number 42, while an empty field, the dashes or text that is no number leave
    // the last one standing.
    if (!fnr.isEmpty() && fnr != QLatin1String("-----")) {
        bool ok = false;
        const int number = fnr.toInt(&ok);
        if (ok)
            m_l.state.CurrentFnrNumber = number;
    }
    // The two show steps set these keys again only after finding their file, so a song without
    // documents keeps none from the song before.
    m_pdfTitleKey.clear();
    m_documentTitleKey.clear();

    // A true result means that the start may go on, not that a document is shown, and some of
    // those returns come without a check of their own. That is why goesOn() is asked as well.
    if (!showTextDocument(textFile, start) || !goesOn(start))
        return;
    if (!showScore(scoreFile, start) || !goesOn(start))
        return;
    arrangeWindows(song, start);
}

// Notes the visible windows, clears what the last song left for its viewer, and installs the hooks
// early so that Esc works during the start. The Start it fills is what goesOn() and endStart
// compare against later.
void SongPerformer::beginStart(Start& start)
{
    const foundation::SetupValues& setup = m_l.settings.setup;
    DisplayModeState& display = m_l.display;
    ViewerState& viewer = m_l.viewers.state();
    const PerformViews& views = m_l.views;

    // What display mode will hide is noted before anything is hidden: Esc
    // during the start brings back what the screen showed before.
    display.PlaylistWasVisible = display.PlaylistWasVisible || views.playlist.PlaylistVisible();
    // A flag that is already true stays true: in a run of songs the window may be hidden by the
    // song before, and asking only for its visibility now would lose what must come back.
    display.MusicFinderWasVisible = display.MusicFinderWasVisible || views.musicFinder.MusicFinderVisible();
    display.MonitorWasVisible = display.MonitorWasVisible || views.script.MonitorVisible();

    // Zero drops a viewer deadline left from the song before.
    viewer.ViewerAwaitedUntilMs = 0;
    // Turns asked for before this song (a rewind with no viewer to take it)
    // belong to no score of this song.
    m_l.viewers.clearPageTurns();
    viewer.PerformanceStarting = true;
    // The viewers are arranged by hand with "Pdf/Word setup", and "No file
    // display" takes no keys: neither enters display mode.
    if (!setup.noFileDisplay && !setup.pdfWordSetup && !m_l.settings.PdfWordSetup && !display.MouseHookInstalled
        && !display.DisplayModeActive) {
        views.display.InstallDisplayHooks();
        // Set only when this start installed the hooks itself, so a refusal does not take them
        // from a display mode that was already running.
        start.hooksInstalled = true;
    }
    start.displayModeEnds = display.DisplayModeEnds;
}

// Start number 4, begun when DisplayModeEnds was 7, goes on only while the counters still read 4
// and 7. A later song raises the first, leaving display mode changes the second. Ask again after
// any step that may run events, before touching windows or viewer state.
bool SongPerformer::goesOn(const Start& start) const
{
    return m_performances == start.number && m_l.display.DisplayModeEnds == start.displayModeEnds;
}

// An arranged start needs no restoring here, because arrangeWindows has done it. If display mode
// ended meanwhile, finish() puts the kept values back. Any other early end was a refusal that
// already ran restoreAndReturn, so only this start's own hooks are left to remove.
void SongPerformer::endStart(const Start& start)
{
    // A later performance began inside this one's steps and ended its start.
    if (m_performances != start.number)
        return;
    ViewerState& viewer = m_l.viewers.state();
    if (!start.arranged) {
        if (m_l.display.DisplayModeEnds != start.displayModeEnds) {
            // Esc or the middle button left it all; what the start changed
            // for itself is put back.
            finish();
        } else if (start.hooksInstalled) {
            // Refused on the way (no viewer program): no display mode comes.
            m_l.views.display.RemoveDisplayHooks();
        }
    }
    // Cleared before the two calls below, so that both find the start over.
    viewer.PerformanceStarting = false;
    m_l.views.display.PerformanceStartEnded();
    // Page turns asked for during the start turn once the score is there.
    if (!viewer.pageRequests.isEmpty() && m_l.display.DisplayModeActive)
        m_l.views.host.runDisplayRequest();
}

// Stores a point in time, not a duration: at clock reading 1000 the value becomes 16000. It is
// called only after a viewer program was started; beginStart sets it back to 0.
void SongPerformer::awaitViewerWindow()
{
    m_l.viewers.state().ViewerAwaitedUntilMs = m_l.clock.nowMs() + kViewerShowsWithinMs;
}

// Expects PerformSong to have switched script loading on and switches it off at the end. The
// closing steps run whatever LoadScriptText answers, so its result becomes the file name in any
// case.
void SongPerformer::loadBankScript(const QString& Bank)
{
    const PerformViews& views = m_l.views;
    m_l.state.SongScriptName = songdb::BankBaseName(Bank) + QStringLiteral(".yms");
    // The bank script is inactive while options and text change, and the old beat and loop options
    // go before the new text comes, so they cannot carry over from the last song.
    views.script.setBankScriptActive(false);
    views.script.ClearBeatDisplayOptions();
    views.script.clearScriptLoopOptions();
    const QString loaded =
        views.script.LoadScriptText(foundation::GetProgramDir() + QStringLiteral("YMS/Bank/") + m_l.state.SongScriptName);
    views.script.setScriptFileName(loaded);
    views.script.setScriptModified(false);
    views.script.setBankScriptActive(true);
    views.script.setPerformScriptLoading(false);
}

// Gathers the inputs, leaves the decision to ChooseTimeSignature and then applies it. The order of
// the steps counts: the code is stored before the beat display is shown with it.
void SongPerformer::chooseTimeSignature(const QString& Bank)
{
    const PerformViews& views = m_l.views;
    TimeSignatureInputs inputs;
    inputs.Bank = Bank;
    inputs.ScriptBeatSize = views.script.ScriptBeatSize();
    inputs.timeSignatureItem = views.main.timeSignatureItem();
    inputs.BeatOn = m_l.settings.setup.beatOn;
    inputs.BeatDisplayShown = m_l.performance.flags().BeatDisplayShown;
    const TimeSignatureChoice choice = ChooseTimeSignature(inputs);

    if (!choice.alert.isEmpty())
        views.host.ShowMessage(foundation::UserMessage::alert(choice.alert), SongSourceWindow::MainWindow);
    // No value leaves the old code in force. The clamp comes before the cast to a byte: 300
    // becomes 255, where the bare cast would give 44.
    if (choice.BeatSignatureCode)
        m_l.BeatSignatureCode = quint8(qBound(0, *choice.BeatSignatureCode, 255));
    if (choice.markIndex >= 0) {
        views.main.setTimeSignatureChoosable(false);
        views.main.setTimeSignatureItem(choice.markIndex);
    }
    switch (choice.beatDisplay) {
    case BeatDisplayStep::Reshow:
        // Closed first, so that the display comes up again with the code just stored.
        views.beat.CloseBeatDisplay();
        views.beat.ShowBeatDisplay(m_l.settings.BeatDisplayLeft, m_l.settings.BeatDisplayTop, m_l.BeatSignatureCode, 0);
        break;
    case BeatDisplayStep::Close:
        views.beat.CloseBeatDisplay();
        break;
    case BeatDisplayStep::None:
        break;
    }
    // Compared with the item as it stands now, since markIndex may have changed it a few lines
    // above.
    if (choice.timeSignatureItem != views.main.timeSignatureItem())
        views.main.setTimeSignatureItem(choice.timeSignatureItem);
    if (choice.timeSignatureChoosable)
        views.main.setTimeSignatureChoosable(*choice.timeSignatureChoosable);
}

// Asks for the score folder, the score viewer and the text folder. The text viewer is not tested
// here; showTextDocument refuses a missing one when a text is really to be opened.
bool SongPerformer::setupComplete()
{
    const foundation::SetupValues& setup = m_l.settings.setup;
    if (!unselected(setup.pdfFolder) && !unselected(setup.pdfViewer) && !unselected(setup.docFolder))
        return true;
    m_l.views.host.ShowMessage(foundation::UserMessage::alert(QStringLiteral("2305")), SongSourceWindow::MainWindow);
    restoreAndReturn(true);
    return false;
}

void SongPerformer::endViewers()
{
    const foundation::SetupValues& setup = m_l.settings.setup;
    // A viewer that is unset or not installed is passed over, so one unusable setting does not
    // keep the other program from being ended.
    for (const QString& program : {setup.pdfViewer, setup.docViewer}) {
        if (!songProgramExists(program))
            continue;
        // A program without folder gives no name: nothing of ours can be told apart.
        const QString name = ExtractNameFromPath(program);
        if (!name.isEmpty())
            foundation::TerminateProcessByName(name, m_l.desktop, m_l.performance, setup.pdfViewer, setup.docViewer);
    }
    ViewerState& viewer = m_l.viewers.state();
    viewer.ViewerWindowHandle = 0;
    // The title belongs to a window of the viewers just ended; left standing
    // it would keep the next wait from looking for the new song's window.
    viewer.ViewerWindowTitle.clear();
}

// Leaves the send gate on, and navigation off where it was switched off; finish() or
// restoreAndReturn() must follow on whichever way the start ends.
void SongPerformer::sendRegistration(const Song& song)
{
    const foundation::SetupValues& setup = m_l.settings.setup;
    const PerformViews& views = m_l.views;
    if (setup.midiInput)
        views.main.EnableSongNavigation(false);
    m_l.gates.setRegistrationSendActive(true);
    // The SysEx message names bank, folder and memory. Without SysEx, or for a song chosen on the
    // instrument, the program change with NR and Mem is sent instead.
    if (setup.useSysEx && !m_l.received.SongFromInstrument) {
        views.main.EnableSongNavigation(false);
        const foundation::UserMessage message = m_l.select.SendBankSelectSysEx(song.Bank, song.SubDir, song.Mem);
        if (!message.isEmpty())
            views.host.ShowMessage(message, SongSourceWindow::MainWindow);
    } else {
        m_l.pump.runPending();
        m_l.select.SendFnrProgramChange(song.NR, song.Mem);
        // Folder "Pop", NR "3" and an empty Mem give "POP;3;;". Only the folder is put in upper
        // case, so a comparison must build its key the same way.
        m_l.select.state().LastBankSelectKey = song.SubDir.toUpper() + QLatin1Char(';') + song.NR
            + QLatin1Char(';') + song.Mem + QLatin1Char(';');
    }
    if (setup.midiInput) {
        views.main.showConnectionStatus(QStringLiteral("Input Stop"));
        // The hold comes before the 50 ms wait and the new end is scheduled after it, so the pause
        // ends about 550 ms from here.
        views.host.holdInputPauseEnd();
        foundation::WaitMs(kSendPauseMs, m_l.clock);
        views.host.scheduleInputPauseEnd(kSongInputPauseMs);
    }
}

// Empty when no window title starts with the key.
QString SongPerformer::viewerWindowTitle(const QString& titleKey)
{
    const QString upper = m_l.viewers.FindWindowTitleStartingWith(titleKey);
    if (upper.isEmpty())
        return {};
    // The search answers in upper case, but windows are found by their exact
    // title here: take the title as the window carries it.
    QString title = upper;
    // The loop runs to its end, so among visible windows whose titles differ only in case the last
    // one listed wins. If none is visible, the upper-case answer is returned.
    for (const TopLevelWindow& window : m_l.windows.topLevelWindows()) {
        // Blanks around the title are ignored for the comparison only; the returned title keeps
        // them.
        if (window.visible && window.title.trimmed().toUpper() == upper)
            title = window.title;
    }
    return title;
}

// Leaves its result in ViewerWindowTitle, which the callers read instead of the return value. An
// empty return can mean that no window came or that the start is over, so goesOn() must be asked
// afterwards.
QString SongPerformer::waitForViewerWindow(const QString& titleKey, bool pdf, const Start& start)
{
    const foundation::PerformanceFlags& flags = m_l.performance.flags();
    ViewerState& viewer = m_l.viewers.state();
    const QString& docViewer = m_l.settings.setup.docViewer;
    // Only a text can be a MIDI file here: "song.mid" and "SONG.KAR" both qualify, as the ending
    // is compared in upper case.
    const bool midiText = !pdf
        && (titleKey.toUpper().endsWith(QLatin1String(".MID")) || titleKey.toUpper().endsWith(QLatin1String(".KAR")));
    for (int attempt = 0; attempt < kViewerWaitTries; ++attempt) {
        foundation::WaitMs(kViewerWaitMs, m_l.clock);
        m_l.pump.runPending();
        if (!goesOn(start))
            return {};
        if (pdf) {
            if (viewer.ViewerWindowTitle.isEmpty())
                viewer.ViewerWindowTitle = viewerWindowTitle(titleKey);
        } else {
            viewer.ViewerWindowTitle = viewerWindowTitle(titleKey);
            // A player of a MIDI text may show no window with the file's name;
            // its running counts as found.
            if (viewer.ViewerWindowTitle.isEmpty() && midiText) {
                // A viewer set without a folder gives no name, so the setting itself is then used
                // as the process name.
                const QString name = ExtractNameFromPath(docViewer);
                if (m_l.views.host.IsProcessRunning(name.isEmpty() ? docViewer : name))
                    viewer.ViewerWindowTitle = QStringLiteral("*");
            }
        }
        // When the program was not started no window will come, and one try is enough.
        if (!viewer.ViewerWindowTitle.isEmpty() || !(pdf ? flags.PdfViewerStarted : flags.WordViewerStarted))
            break;
    }
    return viewer.ViewerWindowTitle;
}

// Returns false only when the whole start must stop: the viewer program is missing, or the start
// no longer goes on. A text that is switched off or not found returns true, so the score still
// gets its turn.
bool SongPerformer::showTextDocument(const QString& textFile, const Start& start)
{
    const foundation::SetupValues& setup = m_l.settings.setup;
    foundation::PerformanceFlags& flags = m_l.performance.flags();
    ViewerState& viewer = m_l.viewers.state();
    const PerformViews& views = m_l.views;
    // NewRegist.txt is the name PerformSong puts in for "Not set", so a text file really called
    // that is not opened either.
    if (textFile == QLatin1String(kNotSet) || textFile == kNewRegistTxt
        || m_l.settings.ShowWordFile != QLatin1Char('1')) {
        // No document is named "*", so the next song's comparison finds its text changed.
        viewer.DocumentTitle = QStringLiteral("*");
        return true;
    }
    const QString document = existingFile(setup.docFolder, textFile);
    if (document.isEmpty()) {
        views.host.ShowTimedNote(timedNote("2386", setup.docFolder, textFile), kSongNoteMs, false);
        return true;
    }
    m_documentTitleKey = textFile;
    views.playlist.SetPlaylistFormStyleNormal();
    const QString commandLine = quoted(setup.docViewer) + QLatin1Char(' ') + quoted(document);
    if (!songProgramExists(setup.docViewer)) {
        views.host.ShowMessage(foundation::UserMessage::alert(QStringLiteral("2307")), SongSourceWindow::MainWindow);
        restoreAndReturn(false);
        return false;
    }
    // The same command with the viewer still marked as started keeps the running viewer; a new
    // document or a viewer that was ended starts it again.
    if (commandLine != m_l.state.WordViewerCommand || !flags.WordViewerStarted) {
        flags.WordViewerStarted = m_l.viewers.RunExternalProgram(commandLine, QStringLiteral("WORD"));
        m_l.state.WordViewerCommand = commandLine;
        if (flags.WordViewerStarted)
            awaitViewerWindow();
    }
    viewer.DocumentTitle = textFile;
    m_l.state.WordViewerRunning = flags.WordViewerStarted;
    m_l.pump.runPending();
    if (!goesOn(start))
        return false;
    // The viewer program is set and exists here, so its window is waited for.
    waitForViewerWindow(m_documentTitleKey, false, start);
    if (!goesOn(start))
        return false;
    m_l.viewers.ActivateWindowByTitle(viewer.ViewerWindowTitle);
    return true;
}

// scoreFile is a copy because a book replaces it with the name of the PDF inside. The results mean
// the same as in showTextDocument: a missing score is noted and the start goes on.
bool SongPerformer::showScore(QString scoreFile, const Start& start)
{
    const foundation::SetupValues& setup = m_l.settings.setup;
    foundation::PerformanceFlags& flags = m_l.performance.flags();
    ViewerState& viewer = m_l.viewers.state();
    const PerformViews& views = m_l.views;
    if (scoreFile == QLatin1String(kNotSet) || scoreFile == kNewRegistPdf
        || m_l.settings.ShowPdfFile != QLatin1Char('1')) {
        viewer.PdfTitle = QStringLiteral("*");
        return true;
    }
    const QString score = existingFile(setup.pdfFolder, scoreFile);
    if (score.isEmpty()) {
        m_l.state.WordViewerRunning = false;
        views.main.ShowMainWindow();
        views.host.ShowTimedNote(timedNote("2386", setup.pdfFolder, scoreFile), kSongNoteMs, false);
        return true;
    }
    views.playlist.SetPlaylistFormStyleNormal();
    QString documentPart = quoted(score);
    // For a book the viewer gets the PDF named in its first line and not the book file itself.
    if (scoreFile.toUpper().contains(QLatin1String(".BOK"))) {
        QString line;
        QString error;
        if (m_readLine(score, line, error)) {
            // The viewer options stay as the book holds them; the score is the
            // PDF the book names, which is also what its window title shows.
            const BookLine book = splitBookLine(line);
            const QString pdfPath = book.pdfPath.trimmed();
            // No blank is put between the two parts, so the options must end with their own: "-f "
            // and "/scores/Waltz.pdf" give -f "/scores/Waltz.pdf".
            documentPart = book.options + quoted(pdfPath);
            const QString name = ExtractNameFromPath(pdfPath);
            // A path without a folder gives no name, and the path text then serves as the title to
            // look for.
            scoreFile = name.isEmpty() ? pdfPath : name;
        } else {
            views.host.ShowMessage(foundation::UserMessage::alert(error + QStringLiteral(" (") + scoreFile + QLatin1Char(')')),
                             SongSourceWindow::MainWindow);
            // After the alert the start is not refused: the viewer is called with no document.
            documentPart.clear();
        }
    }
    m_pdfTitleKey = scoreFile;
    const QString commandLine = quoted(setup.pdfViewer) + QLatin1Char(' ') + documentPart;
    if (!songProgramExists(setup.pdfViewer)) {
        views.host.ShowMessage(foundation::UserMessage::alert(QStringLiteral("2308")), SongSourceWindow::MainWindow);
        restoreAndReturn(false);
        return false;
    }
    // The command holds what the book names, so two books with the same options and PDF count as
    // the same score while the viewer is marked as started.
    if (commandLine != m_l.state.PdfViewerCommand || !flags.PdfViewerStarted) {
        flags.PdfViewerStarted = m_l.viewers.RunExternalProgram(commandLine, QStringLiteral("PDF"));
        m_l.state.PdfViewerCommand = commandLine;
        if (flags.PdfViewerStarted)
            awaitViewerWindow();
    }
    m_l.state.WordViewerRunning = flags.PdfViewerStarted;
    viewer.PdfTitle = scoreFile;
    m_l.pump.runPending();
    if (!goesOn(start))
        return false;
    waitForViewerWindow(m_pdfTitleKey, true, start);
    if (!goesOn(start))
        return false;
    // Events that came with the new window are handled before it is activated, and one of them may
    // end the start.
    m_l.pump.runPending();
    if (!goesOn(start))
        return false;
    m_l.viewers.ActivateWindowByTitle(viewer.ViewerWindowTitle);
    return true;
}

// Has two full ends: arranging by hand, which leaves the viewers in front and enters no display
// mode, and the normal way through enterDisplayMode and finish(). Both set arranged, so endStart
// restores nothing a second time.
void SongPerformer::arrangeWindows(const Song& song, Start& start)
{
    const foundation::SetupValues& setup = m_l.settings.setup;
    foundation::PerformanceFlags& flags = m_l.performance.flags();
    ViewerState& viewer = m_l.viewers.state();
    const PerformViews& views = m_l.views;
    const bool viewerStarted = flags.PdfViewerStarted || flags.WordViewerStarted;

    // A hidden playlist gets 99 and a missing viewer 98, so the comparisons below match only for
    // real monitors: playlist and viewer both on monitor 0 hide the playlist, 99 against 98 does
    // nothing.
    const int playlistMonitor = views.playlist.PlaylistVisible() ? views.playlist.PlaylistMonitor() : kHiddenMonitor;
    const int mainMonitor = views.main.MainWindowMonitor();
    const int foregroundMonitor = viewerStarted && !setup.noFileDisplay ? views.display.ForegroundMonitor() : kNoViewerMonitor;
    // While the viewers are being placed by hand, the program's own windows stay where they are.
    if (!setup.pdfWordSetup) {
        if (mainMonitor == foregroundMonitor)
            views.main.HideMainWindow();
        if (playlistMonitor == foregroundMonitor)
            views.playlist.HidePlaylist();
    }

    if (viewerStarted) {
        views.bar.ClearShortcutBarSections();
        views.main.ShowRegistrationSequence(bankFilePath(song.SubDir, song.Bank));
        views.bar.LoadShortcutBarCaptions(song.Bank);
    }

    if (viewerStarted && setup.pdfWordSetup) {
        // Arranging the viewers: they stay in front for the user to place.
        if (!flags.BeatDisplayShown) {
            views.beat.CloseBeatDisplay();
            views.beat.ShowBeatDisplay(0, 0, m_l.BeatSignatureCode, 0);
        }
        views.host.ShowMessage(foundation::UserMessage::note(QStringLiteral("2212")), SongSourceWindow::MainWindow);
        if (const DesktopWindows::WindowId window = m_l.windows.findWindowByTitle(viewer.ViewerWindowTitle))
            m_l.windows.activateWindow(window);
        // The "*" titles make the next song treat both documents as changed.
        viewer.PdfTitle = QStringLiteral("*");
        viewer.DocumentTitle = QStringLiteral("*");
        // The end is written out here instead of calling finish(), because the time signature goes
        // to automatic and not back to the kept item.
        views.main.setTimeSignatureItem(kTimeSignatureItemAuto);
        m_l.gates.setRegistrationSendActive(false);
        views.main.EnableSongNavigation(true);
        start.arranged = true;
        return;
    }

    if (viewerStarted) {
        if (views.callPages.CallPagesExists())
            views.callPages.HideCallPages();
        m_l.display.ScriptOnlyDisplayMode = false;
    }
    // With a viewer, hand arranging has already returned above. Without one, the PdfWordSetup
    // setting keeps the program out of display mode.
    if (viewerStarted || !m_l.settings.PdfWordSetup) {
        enterDisplayMode(viewerStarted, foregroundMonitor, start);
    } else {
        viewer.PdfTitle = QStringLiteral("*");
        viewer.DocumentTitle = QStringLiteral("*");
    }
    // Must follow enterDisplayMode, which still reads BeatDisplayShown to decide on the beat
    // display.
    finish();
    start.arranged = true;
}

// Builds one of two screens: the viewer with its monitor cleared of other windows, or, without a
// viewer, the script-only mode with the call pages. It returns early when a pumped event or the
// moved pointer ends the start, leaving the later steps undone.
void SongPerformer::enterDisplayMode(bool viewerStarted, int foregroundMonitor, const Start& start)
{
    const foundation::SetupValues& setup = m_l.settings.setup;
    foundation::PerformanceFlags& flags = m_l.performance.flags();
    DisplayModeState& display = m_l.display;
    const PerformViews& views = m_l.views;

    if (!viewerStarted) {
        if (!flags.BeatDisplayShown)
            views.beat.CloseBeatDisplay();
        display.ScriptOnlyDisplayMode = true;
        // Without a viewer the page presses of the start have nothing to turn.
        m_l.viewers.clearPageTurns();
        if (!setup.noFileDisplay)
            views.callPages.ShowCallPages(true);
    }

    m_l.pump.runPending();
    if (!goesOn(start))
        return;
    // For a song from performNextSong the saved point lies on the next-song button.
    display.PerformMouseX = display.SavedMouseX;
    display.PerformMouseY = display.SavedMouseY;

    // beginStart has normally done this. It remains to be done when the PdfWordSetup setting held
    // the hooks back there and a viewer was started after all.
    if (!setup.noFileDisplay && !display.MouseHookInstalled && !display.DisplayModeActive)
        views.display.InstallDisplayHooks();
    if (display.KeyboardHookInstalled) {
        views.bar.PlaceShortcutBar(views.callPages.CallPagesExists() ? views.callPages.CallPagesMonitor() : foregroundMonitor);
        views.bar.ShowMonitorFunctions();
    }
    if (!goesOn(start))
        return;
    m_l.viewers.state().ViewerPageNumber = 0;

    if (viewerStarted) {
        // The viewer was just brought to the front: its monitor is the one
        // the windows are cleared from and the pointer parks on.
        if (foregroundMonitor >= 0 && foregroundMonitor != kNoViewerMonitor)
            display.OverlayMonitor = foregroundMonitor;
        int x = 0;
        int y = 0;
        views.display.GetShortcutBarPosition(x, y);
        if (x == kSongNoBarPosition) {
            // Without a bar the pointer goes to the top right corner: a monitor with Right 1920
            // and Top 0 gives 1920, 0.
            const foundation::MonitorRect monitor = views.display.monitorBounds(display.OverlayMonitor);
            x = monitor.Right;
            y = monitor.Top;
        }
        views.display.MoveMouseTo(x, y);
        if (!goesOn(start))
            return;
        // Checked again after arrangeWindows, because OverlayMonitor keeps its earlier value when
        // no monitor was found for the viewer and may then differ from the one compared there.
        if (views.main.MainWindowMonitor() == display.OverlayMonitor)
            views.main.HideMainWindow();
        if (views.playlist.PlaylistMonitor() == display.OverlayMonitor)
            views.playlist.HidePlaylist();
        // Stays true only for a visible music finder that is on another monitor, or with "No file
        // display" on; otherwise it is hidden below and the flag cleared.
        display.MusicFinderKeepVisible = views.musicFinder.MusicFinderVisible();
        if (views.musicFinder.MusicFinderMonitor() == display.OverlayMonitor && !setup.noFileDisplay) {
            display.MusicFinderKeepVisible = false;
            views.musicFinder.HideMusicFinderWindows();
            views.script.HideMonitor();
        }
    }

    m_l.pump.runPending();
    if (!goesOn(start))
        return;
    // Set after the last goesOn() check, so a start broken off above does not leave it behind.
    flags.RestoreFormsPending = true;

    const quint8 code = m_l.BeatSignatureCode;
    if (!flags.BeatDisplayShown && code != kCodeOff) {
        views.beat.CloseBeatDisplay();
        if (viewerStarted) {
            // A beat size given by the script goes before the signature code, which serves only
            // when the script has none.
            const int scriptSize = views.script.ScriptBeatSize();
            views.beat.ShowBeatDisplay(0, 0, scriptSize != kScriptBeatSizeNone ? scriptSize : code, views.script.BeatDisplayWidth());
        }
        const int boxIndex = monitorBeatBoxIndex(code);
        // Fills the box only when nothing is selected in it, so an existing choice stays; code 12
        // selects index 8.
        if (views.script.monitorTimeSignatureItem() < 0 && boxIndex >= 0)
            views.script.setMonitorTimeSignatureItem(boxIndex);
        views.beat.ResetBeatCounter();
    }
}

// Restores the same values as restoreAndReturn but leaves the main window alone, since the display
// it ends with may need that window hidden.
void SongPerformer::finish()
{
    m_l.performance.flags().BeatDisplayShown = m_keptBeatDisplayShown;
    m_l.gates.setRegistrationSendActive(false);
    m_l.views.main.EnableSongNavigation(true);
    m_l.views.main.setTimeSignatureItem(m_keptTimeSignatureItem);
}

// Each refusal returns before the grid is disabled, so the grid stays usable after it.
void SongPerformer::performCurrentRow()
{
    const PerformViews& views = m_l.views;
    // Cleared so that sendRegistration may use SysEx for a song started from the grid.
    m_l.received.SongFromInstrument = false;
    if (!m_l.rows.exists() || views.host.SyncOrCreateActive())
        return;
    if (views.bar.ShortcutBarEditModeShowing()) {
        views.host.ShowMessage(foundation::UserMessage::alert(QStringLiteral("2447")), SongSourceWindow::MainWindow);
        return;
    }
    if (!m_l.rows.regsExists())
        return;
    // The fields are copied before events are pumped, so the later steps get the values read here.
    const SongRowFields row = m_l.rows.current();
    m_l.state.SongSourceForm = SongSourceWindow::MainWindow;
    m_l.pump.runPending();
    if (row.SubDir == QLatin1String(kSongForeignSubDir)) {
        views.host.ShowMessage(foundation::UserMessage::alert(QStringLiteral("2309")), SongSourceWindow::MainWindow);
        return;
    }
    views.main.setGridEnabled(false);
    PerformSong(row.Bank, row.NR, row.SubDir, row.Mem, row.PDF, row.TXT, QLatin1Char('D'));
}

// With showEveryone off and showPdfFile on, "Waltz.pdf" is taken, and so is an empty name, because
// only the text "Not set" means no document. With both documents "Not set" the row is passed over
// unless "No file display" is on.
bool SongPerformer::nextSongTakes(const QString& SubDir, const QString& PDF, const QString& TXT) const
{
    // Registrations of other keyboards are never sent to this one.
    if (SubDir == QLatin1String(kSongForeignSubDir))
        return false;
    const foundation::SetupValues& setup = m_l.settings.setup;
    // Comes after the folder test, so showing everyone does not let the foreign folder through.
    if (setup.showEveryone)
        return true;
    return (PDF != QLatin1String(kNotSet) && setup.showPdfFile) || (TXT != QLatin1String(kNotSet) && setup.showWordFile)
        || setup.noFileDisplay;
}

// Does not touch navigation. performNextSong calls it once before switching navigation off and
// once after, and must switch it on itself the second time.
void SongPerformer::endOfList()
{
    m_l.views.main.ShowMainWindow();
    m_l.views.main.BringMainWindowToFront();
    m_l.views.host.ShowTimedNote(timedNote("2410"), kSongNoteMs, false);
}

// Steps at least one row on, then skips rows until nextSongTakes accepts one or the table ends,
// and hands that row to PerformSong. The table is left standing on the accepted row, as
// PerformSong requires.
void SongPerformer::performNextSong()
{
    const PerformViews& views = m_l.views;
    PerformRows& rows = m_l.rows;
    views.main.ShowStatusHelp(false);
    // All these refusals come before navigation is switched off, so nothing has to be undone.
    if (views.host.SyncOrCreateActive() || views.main.internalPlaybackRunning() || !rows.exists() || !rows.isOpen())
        return;
    m_l.state.SongSource = kSourceMainGrid;
    m_l.state.SongFromMainGrid = true;
    // On the last row the flag is still false; the step below then passes the end, and the second
    // test catches it.
    if (rows.eof()) {
        endOfList();
        return;
    }

    views.main.EnableSongNavigation(false);
    rows.next();
    views.main.ClearLinkedFileLists();
    if (views.main.MainWindowVisible())
        views.main.FocusGrid();
    views.main.SelectGridBankColumn();
    SongRowFields row = rows.current();
    views.main.AnalyzeBankFile(rows.GetBankFilePath(true), 0);
    // The end is tested first, so the fields read after a step past the last row are not judged.
    // If the next rows are a foreign one, one without documents and one with a score, the third is
    // performed.
    while (!rows.eof() && !nextSongTakes(row.SubDir, row.PDF, row.TXT)) {
        rows.next();
        row = rows.current();
    }
    if (!m_l.settings.setup.noFileDisplay)
        views.main.setNextSongButtonEnabled(false);
    if (rows.eof()) {
        endOfList();
        // Navigation was switched off above (with "Input" also the keyboard
        // input); nothing else would switch it on again.
        views.main.EnableSongNavigation(true);
        return;
    }

    // Read after the loop, so it is the number of the song taken and not of a skipped row.
    views.main.setCurrentSongNo(rows.value("SNR"));
    const QRect button = views.main.NextSongButtonRect();
    // The point is half across and a third down: left 100, width 80, top 30 and height 24 give
    // 140, 38.
    m_l.display.SavedMouseX = button.left() + button.width() / 2;
    m_l.display.SavedMouseY = button.top() + button.height() / 3;
    m_l.state.SongSourceForm = SongSourceWindow::MainWindow;
    m_l.display.NextSongButtonReset = true;
    m_l.received.SongFromInstrument = false;
    PerformSong(row.Bank, row.NR, row.SubDir, row.Mem, row.PDF, row.TXT, QLatin1Char('N'));
    // Refused for an open tool window, the song returns before anything is
    // switched on again: navigation (and with "Input" the keyboard input and
    // the pedals) was switched off above and would stay off.
    if (views.host.ToolWindowVisible())
        views.main.EnableSongNavigation(true);
    if (views.playlist.PlaylistVisible())
        views.main.FocusGrid();
}

void SongPerformer::pointerOverNextSong()
{
    m_l.views.main.setNextSongButtonTall(true);
}

void SongPerformer::pointerLeftNextSong()
{
    m_l.views.main.setNextSongButtonTall(false);
}

void SongPerformer::stopInternalPlayback()
{
    const PerformViews& views = m_l.views;
    views.main.ShowStatusHelp(false);
    views.main.StopPlayback();
    views.main.setPlayingFileName(QStringLiteral("*"));
    views.main.ClearFileListSelections();
    if (views.audioLink.AudioLinkVisible())
        views.audioLink.ReshowAudioLink();
    // Cleared last: until then performNextSong refuses to start a song.
    views.main.setInternalPlaybackRunning(false);
}

} // namespace brenkolt::perform
