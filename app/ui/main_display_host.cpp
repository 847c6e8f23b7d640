// The program's side of display mode, its ways out and the shortcut bar.

#include "app/ui/main_display_host.h"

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
#include "playlist/playlist_lists.h"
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
#include <QPlainTextEdit>
#include <QPushButton>

namespace brenkolt::app::ui {

namespace {

// The Music Finder's margin that still counts as inside it.
constexpr int kFinderMarginSide = 20;
constexpr int kFinderMarginBottom = 50;
// The edit mode's layout with more than one monitor.
constexpr int kEditGroupWideWidth = 566;
constexpr int kEditButtonWideLeft = 291;
constexpr int kEditExtraHeight = 10;

bool shown(const QWidget* window)
{
    return window && window->isVisible();
}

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

// A window's form style; changing the flags hides a shown window, so it is
// shown again where it was.
void setStayOnTop(QWidget* window, bool onTop)
{
    if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const bool wasShown = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasShown)
        window->show();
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

bool MainDisplayHost::ShortcutBarVisible() const
{
    return shown(m_windows.Form17);
}

QRect MainDisplayHost::ShortcutBarBounds() const
{
    return bounds(m_windows.Form17);
}

void MainDisplayHost::ShowShortcutBar()
{
    if (m_windows.Form17)
        m_windows.Form17->show();
}

void MainDisplayHost::HideShortcutBar()
{
    if (m_windows.Form17)
        m_windows.Form17->hide();
}

void MainDisplayHost::BringShortcutBarToFront()
{
    if (m_windows.Form17)
        m_windows.Form17->raise();
}

void MainDisplayHost::SetShortcutBarHeight(int height)
{
    if (m_windows.Form17)
        m_windows.Form17->resize(m_windows.Form17->width(), height);
}

void MainDisplayHost::SetShortcutHeaderEnabled(bool enabled)
{
    if (m_windows.Form17)
        m_windows.Form17->HeaderControl1->setEnabled(enabled);
}

QString MainDisplayHost::ShortcutSectionText(int section) const
{
    return m_windows.Form17 ? m_windows.Form17->sectionText(section) : QString();
}

void MainDisplayHost::SetShortcutSectionText(int section, const QString& text)
{
    if (m_windows.Form17)
        m_windows.Form17->setSectionText(section, text);
}

void MainDisplayHost::PlaceShortcutBar(int monitor)
{
    if (m_windows.Form17)
        m_windows.Form17->PlaceShortcutBar(monitor);
}

void MainDisplayHost::HideShortcutEditMode()
{
    script::ui::TForm17* bar = m_windows.Form17;
    const bool editing = m_parts.display.ShortcutEditMode || ShortcutEditButtonVisible();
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

bool MainDisplayHost::ShortcutEditButtonVisible() const
{
    const script::ui::TForm17* bar = m_windows.Form17;
    return bar && bar->Button1->isVisibleTo(bar);
}

void MainDisplayHost::PutLabel2AtButton1()
{
    script::ui::TForm17* bar = m_windows.Form17;
    if (bar)
        bar->Label2->move(bar->Button1->mapTo(bar, QPoint(0, 0)));
}

void MainDisplayHost::OpenShortcutEditMode()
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
    const int monitors = monitorCount(m_context.MonitorRects);
    if (monitors > 1) {
        bar->GroupBox1->resize(kEditGroupWideWidth, bar->GroupBox1->height());
        bar->Button1->move(kEditButtonWideLeft, bar->Button1->y());
        bar->Button2->show();
        bar->Button3->show();
        bar->Button4->setVisible(monitors > 2);
        bar->Button5->setVisible(monitors > 3);
    }
    bar->Button1->show();
}

void MainDisplayHost::TForm17FormActivate()
{
    if (m_windows.Form17)
        m_windows.Form17->FormActivate();
}

void MainDisplayHost::TForm17Button1Click()
{
    script::ui::TForm17* bar = m_windows.Form17;
    HideShortcutEditMode();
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

bool MainDisplayHost::ScriptWindowVisible() const
{
    return shown(m_windows.Form16);
}

void MainDisplayHost::ShowScriptWindow()
{
    if (m_windows.Form16)
        m_windows.Form16->show();
}

void MainDisplayHost::HideScriptWindow()
{
    if (m_windows.Form16)
        m_windows.Form16->hide();
}

void MainDisplayHost::SetScriptWindowStayOnTop(bool onTop)
{
    setStayOnTop(m_windows.Form16, onTop);
}

void MainDisplayHost::BringScriptWindowToFront()
{
    frontAndActive(m_windows.Form16);
}

QRect MainDisplayHost::ScriptWindowBounds() const
{
    return bounds(m_windows.Form16);
}

QSize MainDisplayHost::ScriptButton1Size() const
{
    return m_windows.Form16 ? m_windows.Form16->Button1->size() : QSize();
}

void MainDisplayHost::SetScriptButton19Enabled(bool enabled)
{
    m_script.controls.mainWindowSwitchEnabled = enabled;
    showScriptControls();
}

QString MainDisplayHost::ScriptExitCaption() const
{
    return m_script.controls.exitCaption;
}

void MainDisplayHost::SetScriptExitCaption(const QString& caption)
{
    m_script.controls.exitCaption = caption;
    showScriptControls();
}

bool MainDisplayHost::RecordOn() const
{
    return m_script.controls.recordOn.checked;
}

void MainDisplayHost::SetRecordOn(bool down)
{
    // The control's own toggled handler keeps the editor and the recorder in step.
    if (m_windows.Form16)
        m_windows.Form16->ToggleBox2->setChecked(down);
}

bool MainDisplayHost::RunScript() const
{
    return m_script.controls.runScript.checked;
}

void MainDisplayHost::SetRunScript(bool checked)
{
    if (m_windows.Form16)
        m_windows.Form16->CheckBox15->setChecked(checked);
}

bool MainDisplayHost::TimeMarker() const
{
    return m_script.controls.timeMarker.checked;
}

void MainDisplayHost::SetTimeMarker(bool checked)
{
    if (m_windows.Form16)
        m_windows.Form16->CheckBox16->setChecked(checked);
}

int MainDisplayHost::ScriptTimeSignatureIndex() const
{
    return m_script.controls.timeSignature.itemIndex;
}

void MainDisplayHost::SetScriptTimeSignatureIndex(int index)
{
    m_script.controls.timeSignature.itemIndex = index;
    showScriptControls();
}

void MainDisplayHost::SetScriptBarField(int bar)
{
    m_script.controls.bar = bar;
    showScriptControls();
}

void MainDisplayHost::SetScriptBeatField(int beat)
{
    m_script.controls.beat = beat;
    showScriptControls();
}

int MainDisplayHost::ScriptTableLineCount() const
{
    return m_script.Memo1.lineCount();
}

QString MainDisplayHost::ScriptTableLine(int index) const
{
    return m_script.Memo1.line(index);
}

void MainDisplayHost::SetScriptTableLine(int index, const QString& line)
{
    m_script.Memo1.setLine(index, line);
}

void MainDisplayHost::DeleteScriptTableLine(int index)
{
    m_script.Memo1.deleteLine(index);
}

void MainDisplayHost::ClearScriptTable()
{
    m_script.Memo1.clear();
}

void MainDisplayHost::SetScriptTableEditable(bool editable)
{
    m_script.controls.tableReadOnly = !editable;
    showScriptControls();
}

void MainDisplayHost::SetScriptTableEnabled(bool enabled)
{
    if (m_windows.Form16)
        m_windows.Form16->Memo1->setEnabled(enabled);
}

void MainDisplayHost::ClearScriptModified()
{
    m_script.state.ScriptModified = false;
}

void MainDisplayHost::SetScriptSortEnabled(bool enabled)
{
    m_script.controls.scriptSortEnabled = enabled;
    showScriptControls();
}

void MainDisplayHost::SaveScriptAs(const QString& FileName)
{
    // "Save *.yms" proposes the script file name in its dialog.
    m_script.state.ScriptFileName = FileName;
    if (m_windows.Form16)
        m_windows.Form16->Button2Click();
}

// --- The script player ---

void MainDisplayHost::ResetScriptToStart()
{
    m_script.runner().ResetScriptToStart();
}

void MainDisplayHost::SelectScriptLine(int LineIndex)
{
    m_script.SelectScriptLine(LineIndex);
}

void MainDisplayHost::InsertTimeMark(QChar)
{
    // The time-mark inserter of the script window's tools is not part of the
    // program yet; the bar and beat fields already show the position.
}

void MainDisplayHost::UpdateBeatSizeLine(QChar Mode)
{
    m_script.beat().UpdateBeatSizeLine(Mode);
}

bool MainDisplayHost::ApplyAutoBeatDisplay()
{
    return m_script.beat().ApplyAutoBeatDisplay();
}

void MainDisplayHost::MoveBeatDisplay(const QString& XY)
{
    m_script.MoveBeatDisplay(XY);
}

int MainDisplayHost::GetBeatsPerBar() const
{
    return m_script.GetBeatsPerBar();
}

void MainDisplayHost::CloseOverlayText()
{
    m_script.CloseOverlayText();
}

int MainDisplayHost::CurrentTableLine() const
{
    return m_script.state.CurrentTableLine;
}

int MainDisplayHost::FirstTimeMarkBar() const
{
    return m_context.settings.FirstTimeMarkBar;
}

int MainDisplayHost::BeatDisplayWidth() const
{
    return m_script.state.BeatDisplayWidth;
}

void MainDisplayHost::SetBeatDisplayHead(bool on)
{
    m_links.player.setBeatDisplayHead(on);
}

void MainDisplayHost::SetTimeLineResetRequest(bool on)
{
    m_links.player.setTimeLineResetRequest(on);
}

void MainDisplayHost::SetScriptBeatSize(int size)
{
    m_script.state.ScriptBeatSize = size;
}

void MainDisplayHost::SetScriptTargetBeat(int beat)
{
    // The target beat is the player's resume line under another name.
    m_links.player.setScriptResumeLine(beat);
}

void MainDisplayHost::ClearBankScriptActive()
{
    m_script.state.BankScriptActive = false;
}

void MainDisplayHost::MarkScriptRunStarted()
{
    m_script.state.ScriptRunStarted = true;
}

bool MainDisplayHost::ScriptPageTurnActive() const
{
    return m_script.state.ScriptPageTurnActive;
}

// --- The beat display and the keyboard's clock ---

bool MainDisplayHost::BeatDisplayExists() const
{
    return m_links.beatDisplay && m_links.beatDisplay->BeatDisplayExists();
}

QPoint MainDisplayHost::BeatDisplayPosition() const
{
    return BeatDisplayExists() ? m_links.beatDisplay->window()->pos() : QPoint();
}

void MainDisplayHost::MoveBeatDisplayTo(QPoint topLeft)
{
    if (BeatDisplayExists())
        m_links.beatDisplay->moveBeatDisplay(topLeft.x(), topLeft.y());
}

void MainDisplayHost::SetBeatDisplaySizeable()
{
    if (!BeatDisplayExists())
        return;
    QWidget* window = m_links.beatDisplay->window();
    const bool wasShown = window->isVisible();
    window->setWindowFlags((window->windowFlags() & ~Qt::FramelessWindowHint) | Qt::Tool);
    if (wasShown)
        window->show();
}

void MainDisplayHost::ShowBeatDisplay(int Left, int Top, int Code, int Width)
{
    if (m_links.beatDisplay)
        m_links.beatDisplay->ShowBeatDisplay(Left, Top, Code, Width);
}

void MainDisplayHost::CloseBeatDisplay()
{
    if (m_links.beatDisplay)
        m_links.beatDisplay->CloseBeatDisplay();
}

int MainDisplayHost::BeatCounter() const
{
    return m_links.handlers.clock.BeatCounter;
}

int MainDisplayHost::BeatSignatureCode() const
{
    return m_links.handlers.clock.BeatSignatureCode;
}

void MainDisplayHost::SetBeatSignatureCode(int code)
{
    m_links.handlers.clock.BeatSignatureCode = quint8(code);
}

bool MainDisplayHost::MidiStartReceived() const
{
    return m_links.handlers.clock.MidiStartReceived;
}

void MainDisplayHost::ClearMidiStartReceived()
{
    m_links.handlers.clock.MidiStartReceived = false;
}

// --- The main window and the program ---

QRect MainDisplayHost::MainWindowBounds() const
{
    return bounds(m_windows.Form2);
}

int MainDisplayHost::MainTimeSignatureIndex() const
{
    return m_windows.Form2 ? m_windows.Form2->comboBox3()->currentIndex() : 0;
}

bool MainDisplayHost::ScriptControl() const
{
    return m_windows.Form2 && m_windows.Form2->checkBox12()->isChecked();
}

void MainDisplayHost::SetScriptControl(bool checked)
{
    if (m_windows.Form2)
        m_windows.Form2->checkBox12()->setChecked(checked);
}

void MainDisplayHost::SetStatusLabel(const QString& text)
{
    if (m_windows.Form2)
        m_windows.Form2->labelConnected()->setText(text);
}

void MainDisplayHost::StartTimer1()
{
    if (m_parts.timers)
        m_parts.timers->startTimer1();
}

void MainDisplayHost::StartTimer4(int)
{
    // Timer4 always runs the input pause's length.
    if (m_parts.timers)
        m_parts.timers->startTimer4();
}

void MainDisplayHost::MoveMouseTo(int X, int Y)
{
    if (m_parts.timers)
        m_parts.timers->MoveMouseTo(X, Y);
    else
        m_context.desktop.setPointerPos(QPoint(X, Y));
}

void MainDisplayHost::ProcessMessages()
{
    QCoreApplication::processEvents();
}

QString MainDisplayHost::ActiveFunctionName() const
{
    return m_windows.Form2 ? m_windows.Form2->ActiveFunctionName : QString();
}

void MainDisplayHost::ShowTimedNote(const foundation::UserMessage& message, int ms)
{
    m_context.messages.show(m_windows.Form2, message, ms);
}

bool MainDisplayHost::CallPagesActive() const
{
    return m_windows.Form2 && m_windows.Form2->songGrid() && m_windows.Form2->songGrid()->CallPagesActive;
}

bool MainDisplayHost::CallPagesWindowExists() const
{
    return m_links.callPages.CallPagesWindow() != nullptr;
}

QString MainDisplayHost::CurrentBankFilePath() const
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

void MainDisplayHost::ShowRegistrationSequence(const QString& Path)
{
    m_windows.session().analyzer().state().sequence = bank::ShowRegistrationSequence(Path);
}

// --- Playlists ---

bool MainDisplayHost::AddToPlaylistListEmpty() const
{
    return m_addToPlaylistNames.isEmpty();
}

void MainDisplayHost::FillPlaylistNames()
{
    if (m_links.playlists)
        playlist::FillPlaylistNames(m_addToPlaylistNames, *m_links.playlists);
}

QRect MainDisplayHost::AddToPlaylistBounds() const
{
    return bounds(m_windows.Form18);
}

void MainDisplayHost::MoveAddToPlaylist(QPoint topLeft)
{
    if (m_windows.Form18)
        m_windows.Form18->move(topLeft);
}

void MainDisplayHost::ShowAddToPlaylist()
{
    if (m_windows.Form18)
        m_windows.Form18->show();
}

void MainDisplayHost::TForm4BitBtn3Click()
{
    if (m_windows.Form4)
        m_windows.Form4->BitBtn3Click();
}

// --- Number-pad scripts ---

void MainDisplayHost::SendYmsScriptFile(const QString&, const QString&)
{
    // The player of script files belongs to the recorder's part of the
    // program, which is not built yet: the number keys send nothing.
}

QString MainDisplayHost::NumberPadFileName() const
{
    return m_parts.legends ? m_parts.legends->state().NumberPadFileName : QString();
}

void MainDisplayHost::SetNumberPadFileName(const QString& name)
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
    SetScriptControl(m_parts.display.SavedScriptControl);
}

bool MainDisplayHost::IsCursorOutsideMusicFinder() const
{
    const QWidget* finder = m_windows.Form6;
    if (!finder)
        return true;
    const QRect inside =
        bounds(finder).adjusted(-kFinderMarginSide, -kFinderMarginSide, kFinderMarginSide, kFinderMarginBottom);
    return !inside.contains(m_context.desktop.pointerPos());
}

bool MainDisplayHost::MusicFinderVisible() const
{
    return shown(m_windows.Form6);
}

QRect MainDisplayHost::MusicFinderBounds() const
{
    return bounds(m_windows.Form6);
}

void MainDisplayHost::SetMusicFinderBounds(const QRect& rect)
{
    if (!m_windows.Form6)
        return;
    m_windows.Form6->move(rect.topLeft());
    m_windows.Form6->resize(rect.size());
}

void MainDisplayHost::SetMusicFinderFromDisplayMode(bool on)
{
    m_musicFinderFromDisplayMode = on;
}

void MainDisplayHost::SetMusicFinderAutoHide(bool on)
{
    m_musicFinderAutoHide = on;
}

void MainDisplayHost::SetMusicFinderToolsEnabled(bool enabled)
{
    // Of the tools, only the "Monitor" box exists in the window so far.
    if (m_windows.Form6 && m_windows.Form6->CheckBox3)
        m_windows.Form6->CheckBox3->setEnabled(enabled);
}

void MainDisplayHost::BringMusicFinderToFront()
{
    frontAndActive(m_windows.Form6);
}

// --- The ways out: the main window ---

bool MainDisplayHost::MainWindowVisible() const
{
    return shown(m_windows.Form2);
}

void MainDisplayHost::ShowMainWindow()
{
    if (m_windows.Form2)
        m_windows.Form2->show();
}

void MainDisplayHost::FocusMainWindow()
{
    if (m_windows.Form2)
        m_windows.Form2->activateWindow();
}

void MainDisplayHost::BringMainWindowToFront()
{
    frontAndActive(m_windows.Form2);
}

void MainDisplayHost::SetMainWindowStayOnTop(bool onTop)
{
    setStayOnTop(m_windows.Form2, onTop);
}

void MainDisplayHost::setComboBox3Index(int index)
{
    if (m_windows.Form2)
        m_windows.Form2->comboBox3()->setCurrentIndex(index);
}

bool MainDisplayHost::MainIoChecked() const
{
    return m_windows.Form2 && m_windows.Form2->checkBox11()->isChecked();
}

QString MainDisplayHost::JumpEditText() const
{
    return m_windows.Form2 ? m_windows.Form2->edit4()->text() : QString();
}

void MainDisplayHost::GoToSongNumber(const QString& SongNumber)
{
    if (m_windows.Form2)
        m_windows.Form2->songList().service().GoToSongNumber(SongNumber);
}

void MainDisplayHost::setNextSongButtonEnabled(bool enabled)
{
    if (m_windows.Form2)
        m_windows.Form2->bitBtn5()->setEnabled(enabled);
}

void MainDisplayHost::BitBtn5Click()
{
    if (m_parts.performer)
        m_parts.performer->performNextSong();
}

void MainDisplayHost::PlaceNextSongButton(int top, int height)
{
    if (!m_windows.Form2)
        return;
    QPushButton* button = m_windows.Form2->bitBtn5();
    button->setGeometry(button->x(), top, button->width(), height);
    button->raise();
}

bool MainDisplayHost::DisplayButtonVisible() const
{
    return m_windows.Form2 && m_windows.Form2->bitBtn4()->isVisibleTo(m_windows.Form2);
}

void MainDisplayHost::HideDisplayButton()
{
    if (m_windows.Form2)
        m_windows.Form2->bitBtn4()->hide();
}

void MainDisplayHost::Button10Click()
{
    if (m_windows.Form2)
        m_windows.Form2->Button10Click();
}

void MainDisplayHost::EnableSongNavigation(bool enabled)
{
    if (!m_windows.Form2)
        return;
    ui::EnableSongNavigation(enabled, m_links.performance, m_windows.Form2->bitBtn5(),
                             m_windows.Form4 ? m_windows.Form4->BitBtn3 : nullptr);
}

// --- The ways out: the playlist, the Music Finder, call pages, info ---

bool MainDisplayHost::PlaylistVisible() const
{
    return shown(m_windows.Form4);
}

bool MainDisplayHost::PlaylistActive() const
{
    return m_windows.Form4 && m_windows.Form4->isActiveWindow();
}

void MainDisplayHost::ShowPlaylist()
{
    if (m_windows.Form4)
        m_windows.Form4->show();
}

void MainDisplayHost::FocusPlaylist()
{
    if (m_windows.Form4)
        m_windows.Form4->activateWindow();
}

void MainDisplayHost::BringPlaylistToFront()
{
    frontAndActive(m_windows.Form4);
}

void MainDisplayHost::RestorePlaylistPosition()
{
    // Performing only hides the playlist window, and a hidden window keeps
    // its place: it comes back where it stood.
}

void MainDisplayHost::SetPlaylistNextEnabled(bool enabled)
{
    if (m_windows.Form4)
        m_windows.Form4->BitBtn3->setEnabled(enabled);
}

void MainDisplayHost::ShowMusicFinder()
{
    if (m_windows.Form6)
        m_windows.Form6->show();
}

void MainDisplayHost::SetCallPagesActive(bool active)
{
    if (m_windows.Form2 && m_windows.Form2->songGrid())
        m_windows.Form2->songGrid()->CallPagesActive = active;
}

void MainDisplayHost::HideCallPagesWindow()
{
    if (QWidget* window = m_links.callPages.CallPagesWindow())
        window->hide();
}

void MainDisplayHost::ShowCallPages(bool show)
{
    m_links.callPages.ShowCallPages(show);
}

void MainDisplayHost::CloseInfoPanel()
{
    // The info panel is the info editor's window until the panel form exists.
    if (m_windows.Form22)
        m_windows.Form22->hide();
}

bool MainDisplayHost::BeatDisplayHead() const
{
    return m_links.player.BeatDisplayHead();
}

bool MainDisplayHost::BeatDisplayEighths() const
{
    return m_links.player.BeatDisplayEighths();
}

void MainDisplayHost::SetBeatDisplayEighths(bool on)
{
    m_links.player.setBeatDisplayEighths(on);
}

// --- What the shortcut bar's texts read ---

bool MainDisplayHost::MonitorVisible() const
{
    return ScriptWindowVisible();
}

bool MainDisplayHost::TimeMarkerChecked() const
{
    return TimeMarker();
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
