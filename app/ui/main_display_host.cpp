// The program's side of display mode, its ways out and the shortcut bar.

#include "app/ui/main_display_host.h"
#include "app/ui/window_flags.h"

#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "app/session.h"
#include "app/ui/main_grid_services.h"
#include "app/ui/main_song_list.h"
#include "app/ui/performance_parts.h"
#include "app/ui/song_navigation.h"
#include "app/ui/tform2.h"
#include "app/ui/tform22.h"
#include "app/ui/window_set.h"
#include "bank/registration_sequence.h"
#include "midi/midi_in_handlers.h"
#include "midi/midi_input_gates.h"
#include "perform/display_mode.h"
#include "perform/main_timers.h"
#include "perform/perform_song.h"
#include "midi/ui/beat_display_form.h"
#include "midi/ui/call_pages_window.h"
#include "musicfinder/ui/tform6.h"
#include "platform/desktop/desktop.h"
#include "platform/paths/file_names.h"
#include "playlist/playlist_context.h"
#include "playlist/ui/tform18.h"
#include "playlist/ui/tform4.h"
#include "script/beat_display_control.h"
#include "script/script_editor.h"
#include "script/script_player_link.h"
#include "script/script_runner.h"
#include "script/ui/tform16.h"
#include "script/ui/tform17.h"
#include "songdb/song_tables.h"
#include "songdb/ui/song_database_service.h"
#include "songdb/ui/song_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace brenkolt::app::ui {

namespace {

// The Music Finder's margin that still counts as inside it.
constexpr int kFinderMarginSide = 20;
constexpr int kFinderMarginBottom = 50;
// What the bar grows by in edit mode beyond the height of its button.
constexpr int kEditExtraHeight = 10;

// Left, Top, Width and Height as the windows' own properties give them.
QRect bounds(const QWidget* window)
{
    return window ? QRect(window->pos(), window->size()) : QRect();
}

void frontAndActive(QWidget* window)
{
    if (!window)
        return;
    window->raise();
    window->activateWindow();
}

int monitorCount(const foundation::MonitorRectTable& monitors)
{
    int count = 0;
    for (const foundation::MonitorRect& r : monitors)
        count += r.Right > r.Left && r.Bottom > r.Top ? 1 : 0;
    return count;
}

} // namespace

MainDisplayHost::MainDisplayHost(foundation::AppContext& context, WindowSet& windows, PerformanceParts& parts,
                                 MainDisplayLinks links)
    : m_context(context), m_windows(windows), m_script(windows.session().script()), m_parts(parts), m_links(links)
{
}

MainDisplayHost::~MainDisplayHost() = default;

void MainDisplayHost::showScriptControls()
{
    if (m_windows.Form16)
        m_windows.Form16->showControls();
}

// --- The shortcut bar ---

bool MainDisplayHost::barShown() const
{
    return shown(m_windows.Form17);
}

QRect MainDisplayHost::barBounds() const
{
    return bounds(m_windows.Form17);
}

void MainDisplayHost::showBar()
{
    if (m_windows.Form17)
        m_windows.Form17->show();
}

void MainDisplayHost::hideBar()
{
    if (m_windows.Form17)
        m_windows.Form17->hide();
}

void MainDisplayHost::bringBarToFront()
{
    if (m_windows.Form17)
        m_windows.Form17->raise();
}

void MainDisplayHost::setBarHeight(int height)
{
    if (m_windows.Form17)
        m_windows.Form17->resize(m_windows.Form17->width(), height);
}

void MainDisplayHost::setSectionsClickable(bool enabled)
{
    if (m_windows.Form17)
        m_windows.Form17->HeaderControl1->setEnabled(enabled);
}

QString MainDisplayHost::sectionText(int section) const
{
    return m_windows.Form17 ? m_windows.Form17->sectionText(section) : QString();
}

void MainDisplayHost::setSectionText(int section, const QString& text)
{
    if (m_windows.Form17)
        m_windows.Form17->setSectionText(section, text);
}

void MainDisplayHost::placeBar(int monitor)
{
    if (m_windows.Form17)
        m_windows.Form17->PlaceShortcutBar(monitor);
}

void MainDisplayHost::closeEditMode()
{
    script::ui::TForm17* bar = m_windows.Form17;
    const bool editing = m_parts.display.ShortcutEditMode || editModeOpen();
    // Leaving the edit mode by any road also ends the hold on MIDI input; a
    // flag left set would keep the keyboard ignored and the grid's
    // double-click dead after the next song started.
    m_parts.display.ShortcutEditMode = false;
    m_links.gates.setShortcutEditMode(false);
    // Performing and the page turn call this whenever the bar shows. Outside
    // the edit mode there is nothing to leave, and hooks installed here would
    // hold the pointer with no song in front when performing stops early.
    if (!editing)
        return;
    if (m_parts.displayMode)
        m_parts.displayMode->StartDisplayHooks();
    if (!bar)
        return;
    bar->GroupBox1->hide();
    bar->Label1->hide();
    for (QPushButton* button : {bar->Button1, bar->Button2, bar->Button3, bar->Button4, bar->Button5})
        button->hide();
    if (m_parts.legends)
        m_parts.legends->ShowMonitorFunctions();
    bar->HeaderControl1->show();
}

bool MainDisplayHost::editModeOpen() const
{
    const script::ui::TForm17* bar = m_windows.Form17;
    return bar && bar->Button1->isVisibleTo(bar);
}

void MainDisplayHost::parkHintText()
{
    script::ui::TForm17* bar = m_windows.Form17;
    if (bar)
        bar->Label2->move(bar->Button1->mapTo(bar, QPoint(0, 0)));
}

void MainDisplayHost::openEditMode()
{
    script::ui::TForm17* bar = m_windows.Form17;
    if (!bar)
        return;
    bar->HeaderControl1->hide();
    bar->resize(bar->width(), bar->height() + bar->Button1->height() + kEditExtraHeight);
    bar->GroupBox1->show();
    for (QPushButton* button : {bar->Button2, bar->Button3, bar->Button4, bar->Button5})
        button->hide();
    bar->Label1->show();
    // With more than one monitor "1" to "4" show, one for each monitor there is.
    const int monitors = monitorCount(m_context.MonitorRects);
    bar->layOutEditMode(monitors > 1 ? std::min(monitors, 4) : 0);
    bar->Button1->show();
}

void MainDisplayHost::layOutBar()
{
    if (m_windows.Form17)
        m_windows.Form17->FormActivate();
}

void MainDisplayHost::returnToProgrammeControl()
{
    script::ui::TForm17* bar = m_windows.Form17;
    closeEditMode();
    if (bar)
        bar->ShortcutBarFirstActivate = false;
    if (m_parts.legends)
        m_parts.legends->ShowMonitorFunctions();
    if (bar) {
        bar->raise();
        bar->activateWindow();
    }
    m_parts.display.ShortcutEditMode = false;
    m_links.gates.setShortcutEditMode(false);
    if (bar)
        bar->Button1->hide();
}

// --- The script window ---

bool MainDisplayHost::scriptWindowShown() const
{
    return shown(m_windows.Form16);
}

void MainDisplayHost::showScriptWindow()
{
    if (m_windows.Form16)
        m_windows.Form16->show();
}

void MainDisplayHost::hideScriptWindow()
{
    if (m_windows.Form16)
        m_windows.Form16->hide();
}

void MainDisplayHost::keepScriptWindowOnTop(bool onTop)
{
    setStayOnTop(m_windows.Form16, onTop);
}

void MainDisplayHost::bringScriptWindowToFront()
{
    frontAndActive(m_windows.Form16);
}

QRect MainDisplayHost::scriptWindowBounds() const
{
    return bounds(m_windows.Form16);
}

QSize MainDisplayHost::cornerButtonSize() const
{
    return m_windows.Form16 ? m_windows.Form16->Button1->size() : QSize();
}

void MainDisplayHost::setMainWindowSwitchEnabled(bool enabled)
{
    m_script.controls.mainWindowSwitchEnabled = enabled;
    showScriptControls();
}

QString MainDisplayHost::exitCaption() const
{
    return m_script.controls.exitCaption;
}

void MainDisplayHost::setExitCaption(const QString& caption)
{
    m_script.controls.exitCaption = caption;
    showScriptControls();
}

bool MainDisplayHost::recording() const
{
    return m_script.controls.recordOn.checked;
}

void MainDisplayHost::setRecording(bool down)
{
    // The control's own toggled handler keeps the editor and the recorder in step.
    if (m_windows.Form16)
        m_windows.Form16->ToggleBox2->setChecked(down);
}

bool MainDisplayHost::runScript() const
{
    return m_script.controls.runScript.checked;
}

void MainDisplayHost::setRunScript(bool checked)
{
    if (m_windows.Form16)
        m_windows.Form16->CheckBox15->setChecked(checked);
}

bool MainDisplayHost::timeMarker() const
{
    return m_script.controls.timeMarker.checked;
}

void MainDisplayHost::setTimeMarker(bool checked)
{
    if (m_windows.Form16)
        m_windows.Form16->CheckBox16->setChecked(checked);
}

int MainDisplayHost::timeSignatureChoice() const
{
    return m_script.controls.timeSignature.itemIndex;
}

void MainDisplayHost::setTimeSignatureChoice(int index)
{
    m_script.controls.timeSignature.itemIndex = index;
    showScriptControls();
}

void MainDisplayHost::showMarkBar(int bar)
{
    m_script.controls.bar = bar;
    showScriptControls();
}

void MainDisplayHost::showMarkBeat(int beat)
{
    m_script.controls.beat = beat;
    showScriptControls();
}

int MainDisplayHost::scriptLineCount() const
{
    return m_script.scriptTable.lineCount();
}

QString MainDisplayHost::scriptLine(int index) const
{
    return m_script.scriptTable.line(index);
}

void MainDisplayHost::replaceScriptLine(int index, const QString& line)
{
    m_script.scriptTable.setLine(index, line);
}

void MainDisplayHost::deleteScriptLine(int index)
{
    m_script.scriptTable.deleteLine(index);
}

void MainDisplayHost::clearScript()
{
    m_script.scriptTable.clear();
}

void MainDisplayHost::setScriptEditable(bool editable)
{
    m_script.controls.tableReadOnly = !editable;
    showScriptControls();
}

void MainDisplayHost::setScriptLinesEnabled(bool enabled)
{
    if (m_windows.Form16)
        m_windows.Form16->Memo1->setEnabled(enabled);
}

void MainDisplayHost::markScriptSaved()
{
    m_script.state.ScriptModified = false;
}

void MainDisplayHost::setScriptSortEnabled(bool enabled)
{
    m_script.controls.scriptSortEnabled = enabled;
    showScriptControls();
}

void MainDisplayHost::saveScriptAs(const QString& FileName)
{
    // "Save *.yms" proposes the script file name in its dialog.
    m_script.state.ScriptFileName = FileName;
    if (m_windows.Form16)
        m_windows.Form16->Button2Click();
}

// --- The script player ---

void MainDisplayHost::rewindScript()
{
    m_script.runner().ResetScriptToStart();
}

void MainDisplayHost::selectScriptLine(int LineIndex)
{
    m_script.SelectScriptLine(LineIndex);
}

void MainDisplayHost::insertTimeMark(QChar Mode)
{
    m_script.InsertTimeMark(Mode);
}

void MainDisplayHost::rebuildBeatSizeLine(QChar Mode)
{
    m_script.beat().UpdateBeatSizeLine(Mode);
}

bool MainDisplayHost::applyAutoBeatDisplay()
{
    return m_script.beat().ApplyAutoBeatDisplay();
}

void MainDisplayHost::placeBeatDisplay(const QString& XY)
{
    m_script.MoveBeatDisplay(XY);
}

int MainDisplayHost::beatsPerBar() const
{
    return m_script.GetBeatsPerBar();
}

void MainDisplayHost::closeOverlayText()
{
    m_script.CloseOverlayText();
}

int MainDisplayHost::currentScriptLine() const
{
    return m_script.state.CurrentTableLine;
}

int MainDisplayHost::firstTimeMarkBar() const
{
    return m_context.settings.FirstTimeMarkBar;
}

int MainDisplayHost::beatDisplayWidth() const
{
    return m_script.state.BeatDisplayWidth;
}

void MainDisplayHost::setBeatDisplayHead(bool on)
{
    m_links.player.setBeatDisplayHead(on);
}

void MainDisplayHost::requestTimeLineReset(bool on)
{
    m_links.player.setTimeLineResetRequest(on);
}

void MainDisplayHost::setScriptBeatSize(int size)
{
    m_script.state.ScriptBeatSize = size;
}

void MainDisplayHost::setTargetBeat(int beat)
{
    // The target beat is the player's resume line under another name.
    m_links.player.setScriptResumeLine(beat);
}

void MainDisplayHost::clearBankScriptActive()
{
    m_script.state.BankScriptActive = false;
}

void MainDisplayHost::markScriptRunStarted()
{
    m_script.state.ScriptRunStarted = true;
}

bool MainDisplayHost::scriptTurningPage() const
{
    return m_script.state.ScriptPageTurnActive;
}

// --- The beat display and the keyboard's clock ---

bool MainDisplayHost::beatDisplayOpen() const
{
    return m_links.beatDisplay && m_links.beatDisplay->BeatDisplayExists();
}

QPoint MainDisplayHost::beatDisplayPosition() const
{
    return beatDisplayOpen() ? m_links.beatDisplay->window()->pos() : QPoint();
}

void MainDisplayHost::moveBeatDisplay(QPoint topLeft)
{
    if (beatDisplayOpen())
        m_links.beatDisplay->moveBeatDisplay(topLeft.x(), topLeft.y());
}

void MainDisplayHost::makeBeatDisplaySizeable()
{
    if (!beatDisplayOpen())
        return;
    QWidget* window = m_links.beatDisplay->window();
    const bool wasShown = window->isVisible();
    window->setWindowFlags((window->windowFlags() & ~Qt::FramelessWindowHint) | Qt::Tool);
    if (wasShown)
        window->show();
}

void MainDisplayHost::showBeatDisplay(int Left, int Top, int Code, int Width)
{
    if (m_links.beatDisplay)
        m_links.beatDisplay->ShowBeatDisplay(Left, Top, Code, Width);
}

void MainDisplayHost::closeBeatDisplay()
{
    if (m_links.beatDisplay)
        m_links.beatDisplay->CloseBeatDisplay();
}

int MainDisplayHost::beatCount() const
{
    return m_links.handlers.clock.BeatCounter;
}

int MainDisplayHost::beatSignatureCode() const
{
    return m_links.handlers.clock.BeatSignatureCode;
}

void MainDisplayHost::setBeatSignatureCode(int code)
{
    m_links.handlers.clock.BeatSignatureCode = quint8(code);
}

bool MainDisplayHost::midiStartReceived() const
{
    return m_links.handlers.clock.MidiStartReceived;
}

void MainDisplayHost::clearMidiStartReceived()
{
    m_links.handlers.clock.MidiStartReceived = false;
}

// --- The main window and the program ---

QRect MainDisplayHost::mainWindowBounds() const
{
    return bounds(m_windows.Form2);
}

int MainDisplayHost::mainTimeSignatureChoice() const
{
    return m_windows.Form2 ? m_windows.Form2->comboBox3()->currentIndex() : 0;
}

bool MainDisplayHost::scriptControl() const
{
    return m_windows.Form2 && m_windows.Form2->checkBox12()->isChecked();
}

void MainDisplayHost::setScriptControl(bool checked)
{
    if (m_windows.Form2)
        m_windows.Form2->checkBox12()->setChecked(checked);
}

void MainDisplayHost::showConnectionStatus(const QString& text)
{
    if (m_windows.Form2)
        m_windows.Form2->labelConnected()->setText(text);
}

void MainDisplayHost::runViewerRequests()
{
    if (m_parts.timers)
        m_parts.timers->actOnViewerRequest();
}

void MainDisplayHost::scheduleInputResume(int)
{
    // Timer4 always runs the input pause's length.
    if (m_parts.timers)
        m_parts.timers->startInputPause();
}

void MainDisplayHost::movePointerTo(int X, int Y)
{
    if (m_parts.timers)
        m_parts.timers->MoveMouseTo(X, Y);
    else
        m_context.desktop.setPointerPos(QPoint(X, Y));
}

QString MainDisplayHost::ActiveFunctionName() const
{
    return m_windows.Form2 ? m_windows.Form2->ActiveFunctionName : QString();
}

void MainDisplayHost::showTimedNote(const foundation::UserMessage& message, int ms)
{
    m_context.messages.show(m_windows.Form2, message, ms);
}

bool MainDisplayHost::callPagesActive() const
{
    return m_windows.Form2 && m_windows.Form2->songGrid() && m_windows.Form2->songGrid()->CallPagesActive;
}

bool MainDisplayHost::callPagesWindowOpen() const
{
    return m_links.callPages.CallPagesWindow() != nullptr;
}

QString MainDisplayHost::currentBankFilePath() const
{
    // The bank of the song script, in the current record's folder of
    // Setup's bank folder.
    QString subDir;
    if (m_parts.songRows && m_parts.songRows->isOpen())
        subDir = QString::fromLatin1(m_parts.songRows->value("SUBDIR")).trimmed();
    const QString path = songdb::joinPath(m_context.settings.setup.bankFolder, subDir, m_parts.performance.SongScriptName);
    const QString found = platform::resolveCaseInsensitive(path);
    return found.isEmpty() ? path : found;
}

void MainDisplayHost::showRegistrationSequence(const QString& Path)
{
    m_windows.session().analyzer().state().sequence = bank::ShowRegistrationSequence(Path);
}

// --- Playlists ---

bool MainDisplayHost::addToPlaylistEmpty() const
{
    return !m_windows.Form18 || m_windows.Form18->ListBox1->count() == 0;
}

void MainDisplayHost::fillPlaylistNames()
{
    if (m_windows.Form18)
        m_windows.Form18->fillPlaylistNames();
}

QRect MainDisplayHost::addToPlaylistBounds() const
{
    return bounds(m_windows.Form18);
}

void MainDisplayHost::moveAddToPlaylist(QPoint topLeft)
{
    if (m_windows.Form18)
        m_windows.Form18->move(topLeft);
}

void MainDisplayHost::showAddToPlaylist()
{
    if (m_windows.Form18)
        m_windows.Form18->show();
}

void MainDisplayHost::nextPlaylistSong()
{
    if (m_windows.Form4)
        m_windows.Form4->BitBtn3Click();
}

// --- Number-pad scripts ---

void MainDisplayHost::SendYmsScriptFile(const QString&, const QString&)
{
    // The player of script files belongs to the recorder's part of the
    // program, which is not built yet: the number keys and "Clear Eff." (a
    // full path with no sub-folder) send nothing.
}

QString MainDisplayHost::numberPadFileName() const
{
    return m_parts.legends ? m_parts.legends->state().NumberPadFileName : QString();
}

void MainDisplayHost::setNumberPadFileName(const QString& name)
{
    if (m_parts.legends)
        m_parts.legends->state().NumberPadFileName = name;
}

// --- The Music Finder ---

void MainDisplayHost::HideFormsAndHookInput()
{
    for (QWidget* window : std::initializer_list<QWidget*>{m_windows.Form6, m_windows.Form4, m_windows.Form2}) {
        if (window)
            window->hide();
    }
    if (m_parts.displayMode)
        m_parts.displayMode->InstallDisplayHooks();
    setScriptControl(m_parts.display.SavedScriptControl);
}

bool MainDisplayHost::pointerOutsideMusicFinder() const
{
    const QWidget* finder = m_windows.Form6;
    if (!finder)
        return true;
    const QRect inside =
        bounds(finder).adjusted(-kFinderMarginSide, -kFinderMarginSide, kFinderMarginSide, kFinderMarginBottom);
    return !inside.contains(m_context.desktop.pointerPos());
}

bool MainDisplayHost::musicFinderShown() const
{
    return shown(m_windows.Form6);
}

QRect MainDisplayHost::musicFinderBounds() const
{
    return bounds(m_windows.Form6);
}

void MainDisplayHost::setMusicFinderBounds(const QRect& rect)
{
    if (!m_windows.Form6)
        return;
    m_windows.Form6->move(rect.topLeft());
    m_windows.Form6->resize(rect.size());
}

void MainDisplayHost::setMusicFinderFromDisplayMode(bool on)
{
    m_musicFinderFromDisplayMode = on;
}

void MainDisplayHost::setMusicFinderAutoHide(bool on)
{
    m_musicFinderAutoHide = on;
}

void MainDisplayHost::setMusicFinderToolsEnabled(bool enabled)
{
    // Of the tools, only the "Monitor" box exists in the window so far.
    if (m_windows.Form6)
        m_windows.Form6->setMonitorChoiceEnabled(enabled);
}

void MainDisplayHost::bringMusicFinderToFront()
{
    frontAndActive(m_windows.Form6);
}

// --- The ways out: the main window ---

bool MainDisplayHost::mainWindowShown() const
{
    return shown(m_windows.Form2);
}

void MainDisplayHost::showMainWindow()
{
    if (m_windows.Form2)
        m_windows.Form2->show();
}

void MainDisplayHost::focusMainWindow()
{
    if (m_windows.Form2)
        m_windows.Form2->activateWindow();
}

void MainDisplayHost::bringMainWindowToFront()
{
    frontAndActive(m_windows.Form2);
}

void MainDisplayHost::keepMainWindowOnTop(bool onTop)
{
    setStayOnTop(m_windows.Form2, onTop);
}

void MainDisplayHost::setMainTimeSignatureChoice(int index)
{
    if (m_windows.Form2)
        m_windows.Form2->comboBox3()->setCurrentIndex(index);
}

bool MainDisplayHost::connectionShown() const
{
    return m_windows.Form2 && m_windows.Form2->checkBox11()->isChecked();
}

QString MainDisplayHost::jumpText() const
{
    return m_windows.Form2 ? m_windows.Form2->edit4()->text() : QString();
}

void MainDisplayHost::goToSongNumber(const QString& SongNumber)
{
    if (m_windows.Form2)
        m_windows.Form2->songList().service().GoToSongNumber(SongNumber);
}

void MainDisplayHost::setNextSongEnabled(bool enabled)
{
    if (m_windows.Form2)
        m_windows.Form2->bitBtn5()->setEnabled(enabled);
}

void MainDisplayHost::nextSong()
{
    if (m_parts.performer)
        m_parts.performer->performNextSong();
}

void MainDisplayHost::placeNextSongButton(int top, int height)
{
    if (!m_windows.Form2)
        return;
    QPushButton* button = m_windows.Form2->bitBtn5();
    button->setGeometry(button->x(), top, button->width(), height);
    button->raise();
}

bool MainDisplayHost::displayButtonShown() const
{
    return m_windows.Form2 && m_windows.Form2->bitBtn4()->isVisibleTo(m_windows.Form2);
}

void MainDisplayHost::hideDisplayButton()
{
    if (m_windows.Form2)
        m_windows.Form2->bitBtn4()->hide();
}

void MainDisplayHost::openMusicFinder()
{
    if (m_windows.Form2)
        m_windows.Form2->Button10Click();
}

void MainDisplayHost::enableSongNavigation(bool enabled)
{
    if (!m_windows.Form2)
        return;
    ui::EnableSongNavigation(enabled, m_links.performance, m_windows.Form2->bitBtn5(),
                             m_windows.Form4 ? m_windows.Form4->BitBtn3 : nullptr);
}

// --- The ways out: the playlist, the Music Finder, call pages, info ---

bool MainDisplayHost::playlistShown() const
{
    return shown(m_windows.Form4);
}

bool MainDisplayHost::playlistActive() const
{
    return m_windows.Form4 && m_windows.Form4->isActiveWindow();
}

void MainDisplayHost::showPlaylist()
{
    if (m_windows.Form4)
        m_windows.Form4->show();
}

void MainDisplayHost::focusPlaylist()
{
    if (m_windows.Form4)
        m_windows.Form4->activateWindow();
}

void MainDisplayHost::bringPlaylistToFront()
{
    frontAndActive(m_windows.Form4);
}

void MainDisplayHost::restorePlaylistPosition()
{
    // Performing only hides the playlist window, and a hidden window keeps
    // its place: it comes back where it stood.
}

void MainDisplayHost::setPlaylistNextEnabled(bool enabled)
{
    if (m_windows.Form4)
        m_windows.Form4->BitBtn3->setEnabled(enabled);
}

void MainDisplayHost::showMusicFinder()
{
    if (m_windows.Form6)
        m_windows.Form6->show();
}

void MainDisplayHost::setCallPagesActive(bool active)
{
    if (m_windows.Form2 && m_windows.Form2->songGrid())
        m_windows.Form2->songGrid()->CallPagesActive = active;
}

void MainDisplayHost::hideCallPagesWindow()
{
    if (QWidget* window = m_links.callPages.CallPagesWindow())
        window->hide();
}

void MainDisplayHost::showCallPages(bool show)
{
    m_links.callPages.ShowCallPages(show);
}

void MainDisplayHost::closeInfoPanel()
{
    // The info panel is the info editor's window until the panel form exists.
    if (m_windows.Form22)
        m_windows.Form22->hide();
}

bool MainDisplayHost::beatDisplayHead() const
{
    return m_links.player.BeatDisplayHead();
}

bool MainDisplayHost::beatDisplayEighths() const
{
    return m_links.player.BeatDisplayEighths();
}

void MainDisplayHost::setBeatDisplayEighths(bool on)
{
    m_links.player.setBeatDisplayEighths(on);
}

// --- What the shortcut bar's texts read ---

bool MainDisplayHost::MonitorVisible() const
{
    return scriptWindowShown();
}

bool MainDisplayHost::TimeMarkerChecked() const
{
    return timeMarker();
}

bool MainDisplayHost::ScriptOnlyDisplayMode() const
{
    return m_parts.display.ScriptOnlyDisplayMode;
}

const bank::RegistrationSequenceInfo& MainDisplayHost::RegistrationSequence() const
{
    return m_windows.session().analyzer().state().sequence;
}

int MainDisplayHost::SequencePosition() const
{
    return m_parts.performance.CurrentSequencePosition;
}

} // namespace brenkolt::app::ui
