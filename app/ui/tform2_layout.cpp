// The main window's layout states (compact, locked), the on-screen keyboard,
// hints, and its small button and window events.

#include "app/ui/tform2.h"
#include "foundation/ui/key_tab_rows.h"

#include "foundation/app_context.h"
#include "foundation/captions.h"
#include "foundation/message_service.h"
#include "foundation/midi_port_control.h"
#include "foundation/startup_services.h"
#include "foundation/ui/db_navigator.h"
#include "foundation/ui/screen_fit.h"
#include "foundation/ui/window_places.h"
#include "app/session.h"
#include "app/ui/main_song_list.h"
#include "songdb/ui/song_filter_handlers.h"
#include "perform/display_mode_state.h"
#include "perform/performance_state.h"
#include "app/ui/stage_stacking.h"
#include "app/ui/tool_places.h"
#include "app/ui/tform1.h"
#include "app/ui/tform13.h"
#include "app/ui/tform22.h"
#include "app/ui/window_set.h"
#include "midi/ui/tform5.h"
#include "musicfinder/ui/tform6.h"
#include "musicfinder/ui/tform7.h"
#include "musicfinder/ui/tform8.h"
#include "playlist/ui/tform15.h"
#include "playlist/ui/tform4.h"
#include "script/ui/tform16.h"
#include "script/ui/tform17.h"
#include "songdb/ui/tform25.h"
#include "songdb/ui/tform26.h"
#include "sync/ui/tform14.h"
#include "sync/ui/tform3.h"

#include "bank/ui/tform19.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform21.h"
#include "batch/ui/tform9.h"
#include "songdb/info_panel.h"
#include "songdb/song_tables.h"
#include "songdb/ui/song_grid.h"
#include "platform/desktop/desktop.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

namespace brenkolt::app::ui {

namespace {
void hideAll(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets)
        w->hide();
}
void enableAll(std::initializer_list<QObject*> objects, bool on)
{
    for (QObject* o : objects) {
        if (auto* w = qobject_cast<QWidget*>(o))
            w->setEnabled(on);
        else if (auto* a = qobject_cast<QAction*>(o))
            a->setEnabled(on);
    }
}
} // namespace

void TForm2::setNextSongButtonTall(bool tall)
{
    BitBtn5->setGeometry(BitBtn5->x(), kNextSongTop, BitBtn5->width(), tall ? kNextSongTallHeight : kNextSongHeight);
    BitBtn5->raise();
}

void TForm2::ShowStatusHelp(bool Show)
{
    if (Show && StatusBar1->isHidden())
        StatusBar1->clearMessage();
    StatusBar1->setVisible(Show);
}

void TForm2::ResetMainLayout()
{
    GroupBox3->setTitle(foundation::caption("Memory"));
    GroupBox1->hide();
    Button1->hide();
    BitBtn6->hide();
    ShowStatusHelp(false);
    hideAll({ListBox1, ListBox9, ListBox5, ListBox8, RadioButton1, RadioButton2, RadioButton3});
    // Below the "Memory" title, which they would otherwise cover.
    ToggleBox1->move(ToggleBox1->x(), kMemoryTogglesTop);
    ToggleBox2->move(ToggleBox2->x(), kMemoryTogglesTop);
    Button2->hide();
    Button2->setText(foundation::caption("Voice"));
    showsVoices = false;
    voiceDataClosed = false;
    CompactLayout = true;
    BitBtn1->setText(BitBtn2->text());
    BitBtn1->setIcon(BitBtn2->icon());
    setClientHeight(kMainHeight);
    hideAll({GroupBox4, GroupBox6, GroupBox5, GroupBox7, GroupBox8, GroupBox11, GroupBox1, Button1});
    // Unfolding moved the window up to make room; folded, it goes back where
    // the musician had it (after a bank export or a bank tool as well).
    if (topBeforeUnfolding) {
        move(x(), *topBeforeUnfolding);
        topBeforeUnfolding.reset();
    }
}

void TForm2::LockMainWindow()
{
    // What the lock hides, and what its end used to show whatever the window
    // showed before: the end gives back what was shown, no more.
    m_lock.noteShown({Label9, Label7, Label11, Label8, Label10, Label12, Label3, ListBox1, ListBox9, ListBox5,
                      ListBox8, StatusBar1, Button1, Button9, BitBtn5});
    GroupBox3->setTitle(foundation::caption("Memory"));
    enableAll({DBGrid1, ComboBox2, ComboBox1, DBNavigator1, SpeedButton1, ComboBox3}, false);
    hideAll({Label9, Label7, Label11, Label8, Label10, Label12, Label3});
    enableAll({Button10, Button11, Button12, Edit4, BitBtn1, BitBtn2, BitBtn5, BitBtn6, BitBtn7}, false);
    ShowStatusHelp(false);
    hideAll({ListBox1, ListBox9, ListBox5, ListBox8});
    enableAll({Edit1, Edit2, Edit3, Edit4, ToggleBox2, ToggleBox1, Button4, Button5, Button9, BitBtn8}, false);
    enableAll({MenuItem2, MenuItem3, MenuItem4, MenuItem5, MenuItem6, MenuItem7, MenuItem8, MenuItem9, MenuItem10,
               MenuItem11, MenuItem12, MenuItem13, MenuItem20, MenuItem19},
              false);
    // Every other button as well ("Playlist", "KeyOn", "Tag", "Info", "?",
    // "German"): none of them may start anything beside the job.
    m_lock.lock(this);
}

void TForm2::showRunLabels()
{
    Label1->setText(foundation::caption("Read file: "));
    Label4->clear();
}

void TForm2::showFilterLabels()
{
    Label1->setText(foundation::caption(kFilterRulesCaption));
    Label4->setText(foundation::caption("Search directory"));
}

void TForm2::UnlockMainWindow()
{
    if (StatusBar1->isHidden())
        StatusBar1->clearMessage();
    m_lock.unlock();
    enableAll({MenuItem2, MenuItem3, MenuItem4, MenuItem5, MenuItem6, MenuItem7, MenuItem8, MenuItem9, MenuItem10,
               MenuItem11, MenuItem12, MenuItem13, MenuItem20, MenuItem19, MenuItem1->menuAction()},
              true);
    DBGrid1->setEnabled(true);
    SpeedButton1->setEnabled(false);
    ComboBox3->setEnabled(false);
    GroupBox3->setTitle(foundation::caption("Memory"));
    enableAll({ComboBox2, ComboBox1, DBNavigator1}, true);
    Button10->setEnabled(true);
    Button11->setEnabled(TreeView1->isHidden());
    enableAll({Button12, Edit4}, true);
    enableAll({Edit1, Edit2, Edit3, Edit4, BitBtn1, BitBtn2, BitBtn5, BitBtn6, BitBtn7, BitBtn8, Button4, Button5}, true);
    songList().filterHandlers().enableRowToggles();
}

void TForm2::SetHintsEnabled(bool On)
{
    if (On == HintsShown)
        return;
    HintsShown = On;
    QList<QWidget*> widgets{this,      ListBox1,  ListBox3,  ListBox5,  ListBox8,  ListBox9, ListBox10,
                            ListBox11, ListBox12, ListBox13, ComboBox3, DBGrid1};
    if (m_windows.Form1) {
        for (const char* name : {"Edit1", "Edit2", "Edit6", "Edit7", "Edit8", "Edit14", "Edit15", "Edit12", "Edit5"}) {
            if (auto* edit = m_windows.Form1->findChild<QWidget*>(QLatin1String(name)))
                widgets << edit;
        }
    }
    for (QWidget* w : widgets) {
        if (!On) {
            m_hints.insert(w, w->toolTip());
            w->setToolTip(QString());
        } else if (m_hints.contains(w)) {
            w->setToolTip(m_hints.take(w));
        }
    }
}

void TForm2::Button11Click()
{
    ShowStatusHelp(false);
    if (JumpKeyboardActive) {
        TabControl1->setGeometry(5, 416, TabControl1->width(), 20);
        Panel1->setGeometry(5, 2, 50, 18);
    } else {
        TabControl1->setGeometry(5, 398, TabControl1->width(), 40);
        Panel1->setGeometry(Panel1->x(), 22, 54, 18);
    }
    if (Button11->text() == QLatin1String("KeyOff")) {
        TabControl1->hide();
        Button11->setText(QStringLiteral("KeyOn")); // kept in English
        DBGrid1->resize(DBGrid1->width(), DBNavigator1->y() - DBGrid1->y());
    } else {
        TabControl1->show();
        Button11->setText(QStringLiteral("KeyOff")); // kept in English
        DBGrid1->resize(DBGrid1->width(), TabControl1->y() - DBGrid1->y());
    }
    Image1->resize(Image1->width(), DBGrid1->geometry().bottom() + 1 - Image1->y());
    if (TabControl1->count() == 0) {
        if (JumpKeyboardActive)
            m_services.songDatabase.BuildOnScreenKeyboard(QLatin1Char('N'), false);
        else
            m_services.songDatabase.BuildOnScreenKeyboard(QLatin1Char('S'), true);
    }
    placePlaylistChooser();
}

void TForm2::placePlaylistChooser()
{
    // Above the on-screen keyboard when it is shown.
    const int searchTop = onScreenKeyboardShown() ? 353 : 383;
    const int listTop = ToggleBox3->parentWidget()->y() + kSideTopRowHeight + 3;
    Edit17->setGeometry(913, searchTop, 100, Edit17->height());
    ListBox7->setGeometry(912, listTop, 156, searchTop - 3 - listTop);
    Button19->move(Edit17->x() + Edit17->width(), searchTop);
}

void TForm2::BitBtn8Click()
{
    ShowStatusHelp(false);
    m_services.midi.SetIgnoreMidiInput();
    MenuItem2Click();
}

void TForm2::BitBtn9Click()
{
    ShowStatusHelp(false);
    TForm22* editor = m_windows.Form22;
    if (!editor)
        return;
    songdb::InfoPanel& panel = songList().infoPanel();
    if (editor->InfoEditMode) {
        panel.CloseInfoPanel();
    } else if (GroupBox13->isHidden()) {
        panel.CloseInfoPanel();
        editor->InfoEditMode = true;
        BitBtn9->setStyleSheet(QStringLiteral("color: #FF0000"));
        editor->show();
    }
}

void TForm2::Button10Click()
{
    ShowStatusHelp(false);
    musicfinder::ui::TForm6* finder = m_windows.Form6;
    if (!finder)
        return;
    if (finder->isVisible()) {
        if (m_windows.Form17)
            m_windows.Form17->hide();
        finder->showNormal();
    } else {
        finder->hide();
        finder->show();
        finder->showCloseButton();
        // Over a running document viewer the finder would vanish behind it.
        foundation::ui::setStayOnTop(finder, m_windows.session().performance().WordViewerRunning);
    }
    // In front with the focus once the window manager has it: the click on
    // this button has just raised this window, in the window manager's time.
    // Only the finder is laid: from display mode this window stays where it is.
    m_stacking.lay({finder}, finder);
}

void TForm2::Button10MouseDown()
{
    // Once the button has taken the press: the tree's switch lets the pending
    // events run, and the release among them, reaching the button before its
    // press, lost the click that opens the finder.
    if (m_windows.Form6 && m_windows.Form6->voiceTreeShown())
        QTimer::singleShot(0, m_windows.Form6, &musicfinder::ui::TForm6::Panel1Click);
    // Leaving the Music Finder brings the pointer back onto this button.
    const QPoint topLeft = Button10->mapToGlobal(QPoint(0, 0));
    perform::DisplayModeState& display = m_windows.session().display();
    display.SavedMouseX = topLeft.x() + Button10->width() / 2;
    display.SavedMouseY = topLeft.y() + Button10->height() / 2;
}

void TForm2::Button16Click()
{
    ShowStatusHelp(false);
    m_context.messages.ShowNote(this, m_context.text(QStringLiteral("2210")) + LastExportFile);
    ListBox6->clear();
    ListBox6->setSortingEnabled(false);
    ListBox6->hide();
    Memo2->hide();
    DBGrid1->show();
    LastExportFile.clear();
    Button16->hide();
    releaseBusyName(foundation::busy_names::kExportBankToCsv);
}

void TForm2::ListBox6Click()
{
    ShowStatusHelp(false);
}

// The way back while display mode hides this window. A desktop whose panel
// starts after the program gets the icon at the next activation.
void TForm2::showTrayIcon()
{
    if (!TrayIcon1->isVisible() && QSystemTrayIcon::isSystemTrayAvailable())
        TrayIcon1->show();
}

void TForm2::TrayIcon1Click()
{
    // Shown and restored without switching its style on and off: that would
    // map it anew, on top of the windows laid over it below.
    showNormal();
    const WindowSet& w = m_windows;
    if (m_windows.session().display().MonitorWasVisible && w.Form16) {
        if (w.Form6)
            w.Form6->untickHideMain();
        w.Form16->editor().mainWindowRestored();
    }
    m_windows.stageStacking().trayClicked();
}

bool TForm2::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        FormChangeBounds();
        // A move redraws nothing on this desktop: what the paint handler
        // keeps of the window's place is kept as the place changes.
        rememberPlace();
    }
    return QMainWindow::event(event);
}

void TForm2::FormChangeBounds()
{
    // A moved or resized main window lets the Playlist and the Music Finder
    // take their designed widths again.
    Session& session = m_windows.session();
    session.extraSettings().PlaylistFormWidth = 0;
    session.display().MusicFinderFormWidth = 0;
}

void TForm2::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    FormPaint();
}

void TForm2::FormPaint()
{
    SetHintsEnabled(!m_context.settings.setup.helpOff);
    rememberPlace();
}

void TForm2::rememberPlace()
{
    LastMainFormTop = y();
    LastMainFormLeft = x();
    centreImportGuide();
}

void TForm2::centreImportGuide()
{
    if (QWidget* guide = m_windows.Form26)
        guide->move(x() + width() / 2 - guide->width() / 2, y() + height() / 2 - guide->height() / 2);
}

void TForm2::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() < 0 && m_windows.Form16)
        m_windows.Form16->Button31Click();
    QMainWindow::wheelEvent(event);
}

QRect TForm2::bankPickingArea() const
{
    QRect area(GroupBoxFilter->mapToGlobal(QPoint(0, 0)), GroupBoxFilter->size());
    const QWidget* cells = m_songGrid->viewport();
    const QRect shownCells(cells->mapToGlobal(QPoint(0, 0)), cells->size());
    for (int column = 0; column < m_songGrid->horizontalHeader()->count(); ++column) {
        const QByteArray field = songdb::columnField(column);
        if ((field != "BANK" && field != "SUBDIR") || m_songGrid->isColumnHidden(column))
            continue;
        const QRect cellsOfColumn(cells->mapToGlobal(QPoint(m_songGrid->columnViewportPosition(column), 0)),
                                  QSize(m_songGrid->columnWidth(column), cells->height()));
        area |= cellsOfColumn & shownCells;
    }
    return area;
}

namespace {
QRect onScreen(const QWidget* control)
{
    return QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
}
} // namespace

// A tool framed on the screen by its frame; one whose show is under way by
// its size and the largest frame a window manager draws, so that it is
// placed before it shows. Clear of all it would rather leave in sight where
// it can, else of what it must. Where no side of that has room (a tool about
// as wide as the main window's top row on a screen 1280 or 1366 wide), the
// main window steps to the work area's top left corner, as it moves up to
// unfold its panels, and the tool stands beside or below it there; it goes
// back where it stood once the bank tools have closed.
void TForm2::placeBankToolClearOf(QWidget* tool)
{
    if (!tool)
        return;
    if (!foundation::ui::framedOnScreen(tool) && !bankToolShown(tool)) {
        m_compactBeforeBankTools = CompactLayout;
        // Its hide steps the main window back.
        tool->installEventFilter(this);
    }
    const BankToolClearance clearance = bankPickingClearance();
    // A tool about to show is placed from the situation alone: where the
    // window stood before (its last showing, a note that came first, the
    // frame the window manager had not drawn yet) must not decide it. Its
    // frame is taken as the largest one, centred over the main window, at
    // every first showing alike.
    const bool framed = foundation::ui::framedOnScreen(tool);
    QRect frame = framed ? tool->frameGeometry()
                         : QRect(QPoint(), tool->size()).marginsAdded(foundation::ui::kLargestWindowFrame);
    if (!framed)
        frame.moveCenter(frameGeometry().center());
    const QList<platform::ScreenInfo> screens = m_context.desktop.screens();
    const QRect workArea = screens.isEmpty() ? QRect() : screens.at(platform::nearestScreen(screens, frame)).workArea;
    QRect rather = clearance.rather | clearance.must;
    QRect must = clearance.must;
    const auto clearPlace = [&] {
        QRect placed = foundation::ui::frameClearOf(frame, rather, workArea);
        return placed.isNull() ? foundation::ui::frameClearOf(frame, must, workArea) : placed;
    };
    QRect placed = clearPlace();
    if (placed.isNull() && !workArea.isEmpty()) {
        const QPoint shift = workArea.topLeft() - frameGeometry().topLeft();
        if (!shift.isNull()) {
            if (!m_steppedAside)
                m_placeBeforeBankTools = pos();
            move(pos() + shift);
            m_steppedAside = pos();
            rather.translate(shift);
            must.translate(shift);
            // A tool about to show goes with the window it was centred over.
            if (!framed)
                frame.translate(shift);
            placed = clearPlace();
        }
    }
    if (placed.isNull())
        placed = foundation::ui::frameBeside(frame, must, workArea);
    // The menu titles stay in reach beside the sub-folder list too: below them
    // where that keeps what the tool must leave in sight.
    const QRect menu = foundation::ui::menuTitlesOf(*this);
    if (placed.intersects(menu)) {
        QRect below = placed;
        below.moveTop(menu.bottom() + 1);
        below = foundation::ui::fitFrameInside(below, workArea);
        if (below.size() == placed.size() && !below.intersects(menu) && !below.intersects(must))
            placed = below;
    }
    if (!framed) {
        // Its own area set, inside that largest frame: where the window
        // manager's frame is drawn is then the same at each showing, known
        // to the program or not.
        const QMargins largest = foundation::ui::kLargestWindowFrame;
        tool->setGeometry(QRect(placed.topLeft() + QPoint(largest.left(), largest.top()), tool->size()));
    } else if (placed.topLeft() != frame.topLeft()) {
        tool->move(placed.topLeft());
    }
}

bool TForm2::bankToolShown(const QWidget* besides) const
{
    for (const QWidget* tool : {static_cast<QWidget*>(m_windows.Form9), static_cast<QWidget*>(m_windows.Form10),
                                static_cast<QWidget*>(m_windows.Form11)})
        if (tool && tool != besides && foundation::ui::framedOnScreen(tool))
            return true;
    return false;
}

// Back as the musician had it once the bank tools have closed: folded again
// where a bank's memories unfolded it (which moves it up), and back from the
// corner it stepped aside to, unless it was moved meanwhile.
void TForm2::stepBackAfterBankTools()
{
    if (bankToolShown())
        return;
    if (m_compactBeforeBankTools && !CompactLayout)
        ResetMainLayout();
    if (m_steppedAside && pos() == *m_steppedAside)
        move(m_placeBeforeBankTools);
    m_steppedAside.reset();
}

TForm2::BankToolClearance TForm2::bankPickingClearance() const
{
    const QRect memoryOn = onScreen(ToggleBox2);
    const QRect menu = foundation::ui::menuTitlesOf(*this);
    // The sub-folder list, while it shows, is what the musician picks from.
    if (ListBox2->isVisible())
        return {onScreen(ListBox2), onScreen(ListBox2) | memoryOn};
    return {onScreen(GroupBoxFilter) | memoryOn | menu, bankPickingArea() | memoryOn | menu};
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()
        && (watched == m_windows.Form9 || watched == m_windows.Form10 || watched == m_windows.Form11)) {
        stepBackAfterBankTools();
    } else if (watched == Button10) {
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove)
            Button10->setGeometry(Button10->x(), 18, Button10->width(), 37);
        else if (event->type() == QEvent::HoverLeave)
            Button10->setGeometry(Button10->x(), 28, Button10->width(), 27);
        else if (event->type() == QEvent::MouseButtonPress)
            Button10MouseDown();
    } else if (watched == Edit3) {
        if (event->type() == QEvent::MouseButtonPress)
            Edit3MouseDown(static_cast<QMouseEvent*>(event)->button());
    } else if (watched == ListBox2) {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            m_windows.toolPlaces().placeBankTools();
    } else if (watched == Panel3) {
        if (QWidget* side = findChild<QWidget*>(QStringLiteral("SidePanel"))) {
            if (event->type() == QEvent::Show) {
                m_sidePanelBeforeConversion = !side->isHidden();
                side->hide();
            } else if (event->type() == QEvent::Hide && m_sidePanelBeforeConversion) {
                side->show();
            }
        }
    } else if (watched == ListBox4) {
        // The repair question answers the musician turning from the check's
        // result: a tool window opened over the list, or holding the keyboard
        // meanwhile, makes a Leave too, and the question would stand in it.
        const QWidget* active = QApplication::activeWindow();
        if (event->type() == QEvent::Leave && ActiveFunctionName.isEmpty() && (!active || active == this))
            ListBox4MouseLeave();
    } else if (watched == BitBtn8 || watched == Button2 || watched == Button20) {
        auto* button = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove)
            button->resize(button->width(), 35);
        else if (event->type() == QEvent::HoverLeave)
            button->resize(button->width(), 27);
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace brenkolt::app::ui
