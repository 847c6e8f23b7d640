// The "Music Finder" window's frame: its controls, creation and activation,
// the states its surface takes, the way out and the on-screen keys.

#include "musicfinder/ui/tform6.h"

#include "foundation/app_context.h"
#include "foundation/captions.h"
#include "foundation/event_pump.h"
#include "foundation/message_service.h"
#include "foundation/monitor_table.h"
#include "foundation/ui/db_navigator.h"
#include "foundation/ui/window_places.h"
#include "musicfinder/browsing.h"
#include "musicfinder/finder_keyboard.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/ui/music_finder_host.h"
#include "musicfinder/ui/tform7.h"
#include "musicfinder/ui/tform8.h"
#include "perform/display_mode_state.h"
#include "foundation/settings.h"
#include "platform/dbf/table.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHideEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>

#include <initializer_list>

namespace brenkolt::musicfinder::ui {

namespace {
constexpr int kClientWidth = 1037;
// The controls have fixed places, so this height bounds them. The bottom buttons start at 610, and
// eventFilter grows two of them to 37 pixels under the pointer, down to 647, just inside 648.
constexpr int kClientHeight = 648;
constexpr int kActiveWidth = 1034;
// The window's place in FormMonitorBits. FormCreate reads the monitor under this number and
// BitBtn3Click writes it back, so both must use the same one.
constexpr int kWindowNumber = 6;
// The edit panel: a row of edits with their labels under them.
constexpr int kEditPanelHeight = 76;

// Creates a child control that the parent owns and deletes, which is why the destructor has
// nothing to free. The requires test lets one template serve types without setText, such as
// QProgressBar or QListWidget: for them the text is simply not used.
template <class T>
T* named(QWidget* parent, const char* name, const QString& text = {})
{
    auto* control = new T(parent);
    control->setObjectName(QLatin1String(name));
    if constexpr (requires { control->setText(text); }) {
        if (!text.isEmpty())
            control->setText(text);
    }
    return control;
}
} // namespace

// Builds the controls only. The window has no program objects until attach, so handlers that can
// run earlier test their links first.
TForm6::TForm6(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Music Finder"));
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(kClientWidth, kClientHeight);
    // Without tracking, Qt reports moves only while a button is held. mouseMoveEvent needs the
    // plain ones too, to set MusicFinderAutoHide.
    setMouseTracking(true);
    buildControls();
}

TForm6::~TForm6() = default;

void TForm6::buildControls()
{
    // The grid comes first because eventFilter ends its chain of tests at DBGrid1->viewport(). An
    // event of TabControl1 that no earlier branch takes gets that far, so DBGrid1 must exist
    // before the filter is installed on the tab bar.
    buildGrid();
    ProgressBar1 = named<QProgressBar>(this, "ProgressBar1");
    ProgressBar1->setGeometry(8, 200, 1020, 24);
    ProgressBar1->hide();
    Image1 = named<QLabel>(this, "Image1");
    Image1->hide();

    BitBtn3 = named<QPushButton>(this, "BitBtn3", QStringLiteral("Exit"));
    BitBtn3->setGeometry(944, 610, 85, 24);
    Button8 = named<QPushButton>(this, "Button8", QStringLiteral("Brenkolt"));
    Button8->setGeometry(850, 610, 85, 24);
    CheckBox3 = named<QCheckBox>(this, "CheckBox3", QStringLiteral("Hide main"));
    CheckBox3->setGeometry(750, 612, 95, 22);
    Button4 = named<QPushButton>(this, "Button4", QStringLiteral("Export"));
    Button4->setGeometry(8, 610, 80, 24);
    Button5 = named<QPushButton>(this, "Button5", QStringLiteral("Add import"));
    Button5->setGeometry(94, 610, 90, 24);
    Button6 = named<QPushButton>(this, "Button6", QStringLiteral("Compress"));
    Button6->setGeometry(190, 610, 80, 24);
    Button2 = named<QPushButton>(this, "Button2", QStringLiteral("Set Workstations"));
    Button2->setGeometry(276, 610, 120, 24);
    for (QPushButton* b : {BitBtn3, Button8})
        b->installEventFilter(this);

    Label11 = named<QLabel>(this, "Label11", QStringLiteral("Selected: 0"));
    Label11->setGeometry(410, 612, 110, 22);
    Label11->hide();
    RadioButton1 = named<QRadioButton>(this, "RadioButton1", QStringLiteral("ClearAllSelection"));
    RadioButton1->setGeometry(520, 612, 140, 22);
    RadioButton1->hide();

    GroupBox2 = named<QGroupBox>(this, "GroupBox2");
    // The edit panel takes the grid's top while it is open (its pickers and the
    // Info editor open below it, over the disabled grid).
    GroupBox2->setGeometry(8, 40, 1020, kEditPanelHeight);
    GroupBox2->hide();
    ListBox2 = named<QListWidget>(this, "ListBox2");
    ListBox2->setGeometry(600, 60, 420, 300);
    ListBox2->hide();
    ComboBox2 = named<QComboBox>(this, "ComboBox2");
    ComboBox2->setGeometry(600, 36, 200, 22);
    ComboBox2->setEditable(true);
    ComboBox2->hide();
    Edit4 = named<QLineEdit>(this, "Edit4");
    Edit4->setGeometry(806, 36, 114, 22);
    Edit4->hide();
    // Wide enough for its caption in either language, inside the window's edge.
    CheckBox1 = named<QCheckBox>(this, "CheckBox1", QStringLiteral(" Show all  "));
    CheckBox1->setGeometry(924, 36, 106, 22);
    CheckBox1->hide();
    Button9 = named<QPushButton>(this, "Button9", QStringLiteral("Exit"));
    Button9->hide();

    TreeView1 = named<QTreeWidget>(this, "TreeView1");
    TreeView1->setGeometry(8, 40, 1020, 480);
    TreeView1->hide();
    Panel1 = named<QLabel>(this, "Panel1", QStringLiteral("Voice On"));
    Panel1->setGeometry(940, 4, 90, 24);

    TabControl1 = named<QTabBar>(this, "TabControl1");
    TabControl1->setGeometry(8, 570, 1020, 30);
    TabControl1->setExpanding(false);
    TabControl1->installEventFilter(this);
    buildFilterControls();
    connectPicker();
    buildEditPanel();
    buildEffectControls();
    buildPadControls();
    buildVoiceSetPanel();

    connect(BitBtn3, &QPushButton::clicked, this, &TForm6::BitBtn3Click);
    connect(Button8, &QPushButton::clicked, this, &TForm6::Button8Click);
    // toggled also fires when code changes the tick, so unticking in untickHideMain or
    // BitBtn3Click brings the main window back. stopHidingMainWindow has to block the signal to
    // avoid that.
    connect(CheckBox3, &QCheckBox::toggled, this, &TForm6::CheckBox3Change);
    connect(Button4, &QPushButton::clicked, this, &TForm6::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm6::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm6::Button6Click);
    connect(Button2, &QPushButton::clicked, this, &TForm6::Button2Click);
    // clicked comes from the user and not from setChecked, so RadioButton1Click can tick and
    // untick its own button without starting itself again.
    connect(RadioButton1, &QRadioButton::clicked, this, &TForm6::RadioButton1Click);
    connect(Button9, &QPushButton::clicked, this, [this] {
        ListBox2->clear();
        CloseStylePicker();
    });
    // The tabs serve as keys, so a press on the tab that is already current must count as well,
    // and currentChanged would miss it. Nor does this signal fire when code adds tabs or sets the
    // index, so rebuilding the keyboard types nothing.
    connect(TabControl1, &QTabBar::tabBarClicked, this, &TForm6::TabControl1Change);
}

void TForm6::attach(const TForm6Links& links)
{
    m_links = links;
    // These six links are the ones FormActivate, FormMouseLeave and BitBtn3Click use without a
    // test of their own once m_attached is true. The others, such as loadCsv and exportWindow, may
    // stay null and are tested where they are used.
    m_attached = m_links.context && m_links.table && m_links.browsing && m_links.display && m_links.performance
                 && m_links.host;
    m_gridColours = m_links.context ? &m_links.context->settings.colours : nullptr;
    FormCreate();
}

void TForm6::detach()
{
    // The links are emptied before the grid is refreshed, so tableOpen() already answers false by
    // then.
    m_links = {};
    m_attached = false;
    refreshGrid();
}

// Runs at each attach and puts the window into its starting state: the notes of earlier use
// forgotten, the window centred on its saved monitor, the filter reset and the upper-case keys
// built. Each part tests its own link, since attach calls this even when some are null.
void TForm6::FormCreate()
{
    MissingTableNoted = false;
    MusicFinderMovedOnce = false;
    // Designed at 96 pixels per inch; the colours come with the scaling.
    if (m_links.host)
        m_links.host->dressWindow(this);
    if (m_links.context) {
        const foundation::MonitorRectTable& monitors = m_links.context->MonitorRects;
        int m = foundation::GetFormMonitor(m_links.context->settings.FormMonitorBits, kWindowNumber);
        int last = 0;
        for (int i = 0; i < int(monitors.size()); ++i) {
            if (monitors[size_t(i)].Right > monitors[size_t(i)].Left)
                last = i;
        }
        // A saved monitor beyond the last one with a width falls back to the first. With monitors
        // 0 and 1 in use, last is 1, so a saved 2 becomes 0.
        if (m > last)
            m = 0;
        const foundation::MonitorRect& r = monitors[size_t(m)];
        const int w = r.Right - r.Left;
        const int h = r.Bottom - r.Top;
        // An entry without width leaves the window where it is. Otherwise it is centred: on a
        // monitor from 1920 to 3840, a window 1037 wide gets its left edge at 1920 + 883 / 2 =
        // 2361, with the half pixel dropped.
        if (w > 0)
            move(r.Left + (w - width()) / 2, r.Top + (h - height()) / 2);
    }
    if (m_links.browsing) {
        m_links.browsing->filter.reset();
        m_links.browsing->MusicFinderTypedText.clear();
        Edit2->setText(m_links.browsing->filter.shownText());
        if (tableOpen()) {
            platform::dbf::Table& t = m_links.table->table();
            if (!t.isFiltered())
                applyFilter(t, m_links.browsing->filter.titleAndWorkstation());
        }
    }
    BuildMusicFinderKeyboard(true);
    ComboBox2->setEditText(foundation::caption("Workstation type"));
    QPalette keys = TabControl1->palette();
    keys.setColor(QPalette::Window, QColor(0xA6, 0xCA, 0xF0));
    TabControl1->setPalette(keys);
    TabControl1->setAutoFillBackground(true);
    // Taken after the move above, so that FormActivate has the centred position to go back to
    // until the user moves the window.
    MusicFinderLastLeft = x();
    ShowMusicFinderHints(!(m_links.context && m_links.context->settings.setup.helpOff));
    ComboBox1->clear();
    setEffectAndPadHints();
}

bool TForm6::tableOpen() const
{
    return m_links.table && m_links.table->table().isOpen();
}

// Runs each time the window becomes active, not just on opening, so whatever it does must bear
// repeating. It takes over the settings, then either offers the way out of a missing table or
// enables the controls and opens the table if it is closed.
void TForm6::FormActivate()
{
    if (!m_attached)
        return;
    const foundation::Settings& settings = m_links.context->settings;
    CheckBox4->setChecked(settings.AdjustVoiceVolume == QLatin1Char('1'));
    ShowEffectSetName(settings.MusicFinderEffect);
    CheckBox5->setChecked(settings.NoGmXgReset);
    resize(kActiveWidth, height());
    // Setup's "Help off" may have changed while the window stood open.
    ShowMusicFinderHints(!settings.setup.helpOff);
    m_links.display->MusicFinderAutoHide = false;
    // A saved left edge of 0 stands for no saved position; the window then goes to the last left
    // edge noted by FormCreate or moveEvent. The top edge stays as it is.
    if (m_links.display->MusicFinderSavedLeft == 0)
        move(MusicFinderLastLeft, y());

    if (!m_links.table->tableExists()) {
        DisableMusicFinderControls();
        // The note appears once per attach, as FormCreate clears the flag. Without it, every
        // return to the window would bring the message up again.
        if (!MissingTableNoted) {
            m_links.context->messages.ShowNote(this, m_links.context->text(QStringLiteral("7223")));
            MissingTableNoted = true;
        }
        // Without a table the only ways on are to import one or to leave, so just these two come
        // back on. "Add import" still stays off while setToolsEnabled holds it.
        if (!subWindowOpen())
            setControlsEnabled({Button5, BitBtn3}, true);
    } else {
        // An open edit panel, the voice sets' tree and an open import or export window each keep
        // controls switched off on purpose. Enabling here would undo that on a mere change of
        // focus.
        if (!GroupBox2->isVisible() && !voiceTreeShown() && !subWindowOpen())
            EnableMusicFinderControls();
        if (!tableOpen())
            openTable();
    }
    // Not over a tool opened over it: activated as the window manager hands
    // the focus round, it would cover the window the player works in.
    if (!m_links.host->displayButtonShown() && !m_links.host->anotherToolHasTheFront())
        raise();
    m_links.context->pump.runPending();
}

bool TForm6::subWindowOpen() const
{
    // "Load csv file" and "Export" keep the controls off until they close,
    // however often the Music Finder is activated meanwhile.
    return (m_links.loadCsv && m_links.loadCsv->isVisible())
           || (m_links.exportWindow && m_links.exportWindow->isVisible());
}

// Opens or reopens the table, puts it in title order and applies the title and workstation filter.
// On failure the message is shown and the grid is not refreshed.
void TForm6::openTable()
{
    // Reopening keeps the user on the record they were on.
    const int current = tableOpen() ? m_links.table->table().RecNo() : 0;
    const foundation::UserMessage failed = m_links.table->open();
    if (!failed.isEmpty()) {
        m_links.context->messages.show(this, failed);
        return;
    }
    platform::dbf::Table& t = m_links.table->table();
    if (!t.isOpen())
        return; // an import is putting a new table in its place
    t.setIndexName(QString::fromLatin1(kTitleTag));
    applyFilter(t, m_links.browsing->filter.titleAndWorkstation());
    // Placed last, once order and filter are set, so that these cannot move the table off the
    // record again. 0 means that no table was open before and there is no record to return to.
    if (current > 0)
        t.setRecNo(current);
    refreshGrid();
}

void TForm6::EnableMusicFinderControls()
{
    ProgressBar1->hide();
    // The voice sets' tree takes the grid's place while it is on: shown
    // behind it, the grid's first column stood left of the tree.
    DBGrid1->setVisible(!voiceTreeShown());
    DBGrid1->setEnabled(true);
    // Goes through setControlsEnabled instead of enabling directly, so the tools held off over the
    // score stay off even when an activation or the end of an export leads here.
    setControlsEnabled({Edit1, DBNavigator1, TabControl1, BitBtn3, Button2, Button3, Button4, Button5, Button6,
                        Button7, Button12, CheckBox3},
                       true);
}

void TForm6::DisableMusicFinderControls()
{
    ProgressBar1->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, BitBtn3, Button2, Button3, Button4, Button5, Button6,
                                                      Button7, DBNavigator1, TabControl1, Button12})
        w->setEnabled(false);
    DBGrid1->setEnabled(false);
    DBGrid1->hide();
    // repaint() draws at once, without waiting for the event loop, so the progress bar is on
    // screen even if the caller goes straight on to long work.
    repaint();
}

void TForm6::OpenEditPanel()
{
    GroupBox2->show();
    const QRect grid = DBGrid1->geometry();
    // Moves the grid's top below the panel and keeps its bottom edge. The panel covers 40 to 115,
    // so the grid starts at 120; with its bottom at 519 it gets 519 - 115 - 4 = 400 rows of pixels
    // and still ends at 519. A second call changes nothing.
    DBGrid1->setGeometry(grid.x(), GroupBox2->geometry().bottom() + 5, grid.width(),
                         grid.bottom() - GroupBox2->geometry().bottom() - 4);
    for (QWidget* w : std::initializer_list<QWidget*>{DBGrid1, Edit1, Edit2, BitBtn3, Button2, Button3, Button4,
                                                      Button5, Button6, Button7, Button8, Button12})
        w->setEnabled(false);
    if (tableOpen())
        reopenKeepingRecord(true);
}

void TForm6::CloseEditPanel()
{
    if (!GroupBox2->isVisible())
        return;
    GroupBox2->hide();
    const QRect grid = DBGrid1->geometry();
    // Gives the grid the panel's place back with the bottom edge unchanged: bottom 519 and panel
    // top 40 make a height of 480. The + 1 is needed because QRect::bottom() is the last row
    // inside, not the one after it.
    DBGrid1->setGeometry(grid.x(), GroupBox2->y(), grid.width(), grid.bottom() + 1 - GroupBox2->y());
    setControlsEnabled({DBGrid1, Edit1, Edit2, BitBtn3, Button2, Button3, Button4, Button5, Button6, Button7,
                        Button8, Button12},
                       true);
    // Editing had the table reopened for exclusive use. Opening it again through openTable ends
    // that and returns to the same record.
    if (tableOpen() && m_links.table->table().isExclusive())
        openTable();
}

void TForm6::OpenStylePicker()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ListBox2, ComboBox2, Edit4, CheckBox1, Button9})
        w->show();
    placePickerExit();
    DBGrid1->setEnabled(false);
}

// The picker's "Exit" lies right under the list, flush with its right edge,
// whatever width the list has now.
void TForm6::placePickerExit()
{
    // With the list at 600, 60 and 420 by 300 in size, a button 100 wide lands at 920, 360. Call
    // this again after changing the list's geometry, as the button does not follow by itself.
    Button9->move(ListBox2->x() + ListBox2->width() - Button9->width(), ListBox2->y() + ListBox2->height());
}

void TForm6::CloseStylePicker()
{
    ListBox2->clear();
    // Memo1 and Button10 belong to the Info editor, which this closes along with the style picker.
    for (QWidget* w : std::initializer_list<QWidget*>{ListBox2, ComboBox2, Edit4, CheckBox1, Button9, Memo1, Button10})
        w->hide();
    // A row clicked in the grid would move off the record in the panel.
    DBGrid1->setEnabled(!editing());
}

void TForm6::ShowMusicFinderHints(bool show)
{
    DBGrid1->setToolTip(QString());
    // A duration of 1 millisecond suppresses the hints without losing their texts, so turning them
    // on again needs no new ones. -1 lets Qt work out the time from the length of the text.
    for (QWidget* w : std::initializer_list<QWidget*>{Button4, Button5, Button6, Button7, Button2, Edit3, Edit13})
        w->setToolTipDuration(show ? -1 : 1);
    if (!show)
        setToolTip(QString());
    else if (m_links.host)
        DBGrid1->setToolTip(m_links.host->gridHint());
}

void TForm6::BuildMusicFinderKeyboard(bool upper)
{
    TabControl1->hide();
    // Tabs move up when one is removed, so taking index 0 until none is left clears the bar. The
    // bar is hidden meanwhile, so the half-built row of keys is not seen.
    while (TabControl1->count() > 0)
        TabControl1->removeTab(0);
    for (const QString& key : finderKeyboardKeys(upper))
        TabControl1->addTab(key);
    MusicFinderKeysUpper = upper;
    TabControl1->show();
}

void TForm6::saveBounds()
{
    if (!m_links.display)
        return;
    m_links.display->MusicFinderSavedLeft = x();
    m_links.display->MusicFinderSavedTop = y();
    m_links.display->MusicFinderFormWidth = width();
    m_links.display->MusicFinderSavedHeight = height();
}

// Ignoring the event keeps Qt from closing the window itself. The bounds are saved even when
// "Exit" is disabled, for example during an edit or an import; in that case the window simply
// stays.
void TForm6::closeEvent(QCloseEvent* event)
{
    // The title bar never closes the window; "Exit" does when it may.
    event->ignore();
    saveBounds();
    if (BitBtn3->isEnabled())
        BitBtn3Click();
}

void TForm6::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        BuildMusicFinderKeyboard(!MusicFinderKeysUpper);
    else
        saveBounds();
    QWidget::mousePressEvent(event);
}

void TForm6::mouseMoveEvent(QMouseEvent* event)
{
    if (m_links.display)
        m_links.display->MusicFinderAutoHide = true;
    QWidget::mouseMoveEvent(event);
}

void TForm6::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (!isVisible())
        return;
    // The first move is the window being placed; later ones are the user's.
    if (!MusicFinderMovedOnce)
        MusicFinderMovedOnce = true;
    else
        MusicFinderLastLeft = x();
}

void TForm6::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The hints follow Setup's "Help off" as it is whenever the window comes up.
    if (m_links.context)
        ShowMusicFinderHints(!m_links.context->settings.setup.helpOff);
}

// A spontaneous hide comes from the window system, such as minimising, and keeps the hold on the
// tools. Only a hide by the program ends it.
void TForm6::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Gone from the score, the hold is over: opened again it is the finder
    // of the main window, whose activation switches its tools on.
    if (!event->spontaneous())
        m_toolsHeldOff = false;
}

void TForm6::leaveEvent(QEvent* event)
{
    FormMouseLeave();
    QWidget::leaveEvent(event);
}

// Called up over the viewer and left by the pointer: the viewer is given back.
void TForm6::FormMouseLeave()
{
    if (!m_attached || !m_links.display->MusicFinderFromDisplayMode)
        return;
    // Set before the position is checked, so it holds even when the host finds the pointer still
    // inside and the window stays. BitBtn3Click later reads it to decide about the main window.
    m_links.display->MusicFinderAutoHide = true;
    if (!m_links.host->pointerOutsideWindow())
        return;
    m_links.host->returnToDisplayMode();
    m_links.host->parkPointerAtShortcutBar();
    foundation::ui::setStayOnTop(this, false);
}

void TForm6::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            FormActivate();
        else if (tableOpen() && m_links.table->table().isExclusive())
            openTable(); // others may use the table while the window is in the background
    }
    QWidget::changeEvent(event);
}

void TForm6::BitBtn3Click()
{
    if (!m_attached)
        return hide();
    foundation::AppContext& context = *m_links.context;
    perform::DisplayModeState& d = *m_links.display;
    const int monitor = foundation::ui::monitorOf(context.MonitorRects, this);
    foundation::SetFormMonitor(context.settings.FormMonitorBits, kWindowNumber, monitor);
    // Read here because the flag is cleared further down. The order in this method matters: state
    // is read first, then the window is hidden, then flags are reset, and the host is told last.
    if (d.MusicFinderFromDisplayMode)
        m_links.host->showShortcutBar();
    if (m_links.loadCsv)
        m_links.loadCsv->hide();
    hide();
    // Done while the window is hidden, because changing window flags hides a visible window in Qt
    // and would need another show().
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    d.MusicFinderWasVisible = false;
    CheckBox3->setChecked(false);
    // Kept in a local before the next line clears the flag, since the host is told only at the
    // end.
    const bool mainWindowWanted = !d.MusicFinderAutoHide;
    d.MusicFinderAutoHide = false;
    d.MusicFinderFromDisplayMode = false;
    CloseEditPanel();
    CloseStylePicker();
    m_links.host->exitToDisplayMode(mainWindowWanted);
}

void TForm6::Button8Click()
{
    untickHideMain();
    if (m_links.host)
        m_links.host->bringMainWindowToFront();
}

void TForm6::untickHideMain()
{
    CheckBox3->setChecked(false);
}

void TForm6::CheckBox3Change()
{
    if (!m_links.host)
        return;
    if (CheckBox3->isChecked()) {
        m_links.host->hideMainWindow();
    } else {
        m_links.host->showMainWindow();
        // Showing the main window may put it on top, so the Music Finder is raised after it.
        raise();
    }
}

void TForm6::Button4Click()
{
    Image1->setGeometry(DBGrid1->geometry());
    Image1->show();
    DisableMusicFinderControls();
    // qobject_cast gives null both for a missing window and for one of another type. The second
    // test tells them apart: a plain widget is just shown, and a null link does nothing.
    if (auto* exportWindow = qobject_cast<TForm8*>(m_links.exportWindow))
        exportWindow->openFromMusicFinder();
    else if (m_links.exportWindow)
        m_links.exportWindow->show();
}

void TForm6::Button5Click()
{
    Image1->setGeometry(DBGrid1->geometry());
    Image1->show();
    DisableMusicFinderControls();
    if (auto* loadCsv = qobject_cast<TForm7*>(m_links.loadCsv))
        loadCsv->openFromMusicFinder();
    else if (m_links.loadCsv)
        m_links.loadCsv->show();
}

void TForm6::RadioButton1Click()
{
    setEdit1(QStringLiteral("*"));
    RadioButton1->setChecked(true);
    // Lets waiting events run so the tick can be seen while the filter is lifted. The button acts
    // as a push button: it is ticked for the duration of the work and unticked at the end.
    if (m_links.context)
        m_links.context->pump.runPending();
    if (tableOpen()) {
        m_links.table->table().setFiltered(false);
        m_links.table->table().first();
    }
    if (m_links.browsing)
        m_links.browsing->marks.clear();
    refreshGrid();
    RadioButton1->setChecked(false);
    if (m_links.context)
        m_links.context->pump.runPending();
    showMarkedCount();
}

// Handles a press on an on-screen key. pressFinderKey works out the result, and this method
// carries it out along one of four ways: switch the keys' case, nothing to delete, delete, or
// type. Just the last two change the filter.
void TForm6::TabControl1Change(int index)
{
    if (index < 0 || !m_links.browsing)
        return;
    MusicFinderBrowsing& b = *m_links.browsing;
    b.MusicFinderGridNavigationMode = QStringLiteral("HALT");
    // The key's text is copied before anything else, because BuildMusicFinderKeyboard removes all
    // tabs and the index would then mean nothing.
    const QString key = TabControl1->tabText(index);
    const FinderKeyOutcome out = pressFinderKey(key, Edit1->text(), MusicFinderKeysUpper);
    b.MusicFinderTypedText = out.typedText;
    TabControl1->setCurrentIndex(0);
    if (out.shiftOnly) {
        setWindowTitle(out.caption);
        BuildMusicFinderKeyboard(out.rebuildUpper);
        return;
    }
    if (b.filter.titleIsAll() && tableOpen())
        m_links.table->table().first();
    if (out.nothingToDelete)
        return;
    if (out.deleted) {
        if (out.rebuild)
            BuildMusicFinderKeyboard(true);
        setEdit1(out.editText);
        // Deleting sets the pattern here itself and must do so before applyFilter. The typing way
        // further down leaves it to the handling that Edit1->setText sets off.
        b.filter.setTitlePattern(Edit1->text());
        if (tableOpen())
            applyFilter(m_links.table->table(), b.filter.titleAndWorkstation());
        refreshGrid();
        Edit1MouseLeave();
        return;
    }
    Edit1->setText(out.editText); // the pattern handling follows
    if (tableOpen())
        applyFilter(m_links.table->table(), b.filter.titleAndWorkstation());
    refreshGrid();
    Button12->setText(foundation::caption("Show_all"));
    b.filter.resetGroup();
    if (out.rebuild)
        BuildMusicFinderKeyboard(out.rebuildUpper);
    if (Edit1->text().size() > kTreeSearchMinLength && voiceTreeShown())
        Edit1MouseLeave();
}

bool TForm6::voiceTreeShown() const
{
    // The view the panel chose, also while the window is hidden: a closed
    // Music Finder reopens with the view it had.
    return !TreeView1->isHidden();
}

void TForm6::setToolsEnabled(bool enabled)
{
    // Called up over the score, the window is activated by the window
    // manager after the call switched its tools off, and its activation
    // enables its controls: "Add import" would open over the score.
    m_toolsHeldOff = !enabled;
    for (QWidget* w : heldTools())
        w->setEnabled(enabled);
}

void TForm6::enableToolsAfterDisplay()
{
    // The hold is lifted first; otherwise the next call of setControlsEnabled would switch
    // "Export" and the other held tools off again.
    m_toolsHeldOff = false;
    for (QWidget* w : std::initializer_list<QWidget*>{Button4, Button5, Button6, Button8, Button12, CheckBox3, CheckBox4})
        w->setEnabled(true);
}

void TForm6::setControlsEnabled(std::initializer_list<QWidget*> controls, bool enabled)
{
    const QList<QWidget*> tools = heldTools();
    // The hold only ever turns an enable into a disable. While it is on, enabling Edit1, Button5
    // and BitBtn3 leaves Button5 off and switches the other two on. Disabling works the same with
    // or without it.
    for (QWidget* w : controls)
        w->setEnabled(enabled && !(m_toolsHeldOff && tools.contains(w)));
}

QList<QWidget*> TForm6::heldTools() const
{
    // The one list behind both setToolsEnabled and setControlsEnabled. A tool added here is
    // switched off over the score and also kept off through later activations.
    return {Button4, Button5, Button6, Button8, CheckBox3};
}

void TForm6::stopHidingMainWindow()
{
    const QSignalBlocker quiet(CheckBox3);
    CheckBox3->setChecked(false);
}

void TForm6::showCloseButton()
{
    // A grid control: while the voice sets' tree takes the grid's place, the
    // volume slider lies where it would be.
    if (!voiceTreeShown())
        Button3->show();
}

// Returning true swallows an event. The other branches act and then fall through to the base
// class, so the control still handles the event itself.
bool TForm6::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == BitBtn3 || watched == Button8 || watched == Button3) {
        auto* button = static_cast<QWidget*>(watched);
        // The height to go back to when the pointer leaves. It must match the one the button was
        // built with, 24 for "Exit" and "Brenkolt", or the button would not return to its own
        // size.
        const int small = watched == Button3 ? 25 : 24;
        if (event->type() == QEvent::Enter)
            button->resize(button->width(), 37);
        else if (event->type() == QEvent::Leave)
            button->resize(button->width(), small);
    } else if (ComboBox1 && (watched == ComboBox1 || watched == ComboBox1->lineEdit())
               && event->type() == QEvent::MouseButtonPress) {
        // An empty list is read first; one that stays empty does not open.
        if (!ComboBox1Click())
            return true;
        if (watched == ComboBox1->lineEdit()) {
            // A press in the line edit would only place the cursor, so the list is opened by hand
            // and the press goes no further.
            ComboBox1->showPopup();
            return true;
        }
    } else if (watched == TabControl1 && event->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            // The press is swallowed because, passed on, it could also reach mousePressEvent,
            // which would switch the keys straight back.
            BuildMusicFinderKeyboard(!MusicFinderKeysUpper);
            return true;
        }
    } else if (watched == Edit1 && event->type() == QEvent::MouseButtonRelease) {
        Edit1Click();
    } else if (watched == Edit1 && event->type() == QEvent::Leave) {
        Edit1MouseLeave();
    } else if (watched == Edit13 && event->type() == QEvent::MouseButtonRelease) {
        Edit13Click();
    } else if (watched == ListBox3 && event->type() == QEvent::Leave) {
        ListBox3->hide();
        // "Add import" returns to the state noted in AddImportWasEnabled instead of simply being
        // enabled, and a hold on the tools still wins.
        setControlsEnabled({Button5}, AddImportWasEnabled);
    } else if (watched == DBGrid1->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            DBGrid1MouseDown(static_cast<QMouseEvent*>(event)->button());
        else if (event->type() == QEvent::Enter)
            DBGrid1MouseEnter();
        else if (event->type() == QEvent::Leave)
            DBGrid1MouseLeave();
        else if (event->type() == QEvent::MouseButtonRelease)
            DBGrid1MouseUp(static_cast<QMouseEvent*>(event)->modifiers());
        else if (event->type() == QEvent::Wheel)
            DBGrid1MouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace brenkolt::musicfinder::ui
