// The "Playlist" window: controls, placement and the handlers that pass each
// click to PlaylistController.

#include "playlist/ui/tform4.h"
#include "foundation/ui/window_places.h"

#include "foundation/message_service.h"
#include "foundation/monitor_table.h"
#include "foundation/settings.h"
#include "platform/desktop/desktop.h"
#include "playlist/playlist_controller.h"
#include "playlist/ui/playlist_grid_model.h"
#include "playlist/ui/playlist_navigator.h"
#include "foundation/captions.h"
#include "foundation/ui/screen_fit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QMargins>
#include <QResizeEvent>
#include <QTabBar>
#include <QTableView>

#include <algorithm>

namespace brenkolt::playlist::ui {

namespace {

// Lays out the playlist window and passes clicks, keys and grid selections to the
// PlaylistController, which holds the table, the marks and the actions on entries. The constructor
// places the controls for a height of kHeight, and resizeEvent shifts the rows under the grid for
// other heights. attach has to run before the window is of use, since handlers that need the
// controller return early without it. Position and marks come back through syncCurrent and
// syncSelection, where m_syncing keeps the grid's own signals from being taken for the player's.
// The strip under the grid serves either browsing or editing, switched by setEditPanel.
constexpr int kHeight = 751;
constexpr int kButtonTop = 708;
constexpr int kBottomGap = 40;
constexpr int kTopGap = 20;
// Below this the grid would show too few entries to choose from.
constexpr int kSmallestHeight = 400;
// The grid ends above a row of labels that name the controls under them.
constexpr int kGridHeight = 582;
// At full height the grid ends at 32 + 582 = 614; the labels follow at 620, the fields at 640, the
// navigator at 672 and the buttons at 708.
constexpr int kLabelTop = 620;

QPushButton* button(QWidget* parent, const char* name, const char* caption, QRect geometry)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    return b;
}

} // namespace

TForm4::TForm4(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Playlist"));
    resize(470, kHeight);

    TabControl1 = new QTabBar(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    // TabControl1Change searches by the first character of a tab's text, so the caption is also
    // the search key.
    for (char ch = 'A'; ch <= 'Z'; ++ch)
        TabControl1->addTab(QString(QLatin1Char(ch)));
    for (char ch = '0'; ch <= '9'; ++ch)
        TabControl1->addTab(QString(QLatin1Char(ch)));
    TabControl1->setExpanding(false);
    TabControl1->setGeometry(8, 4, 454, 24);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(8, 32, 454, kGridHeight);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setStyleSheet(QStringLiteral("QTableView { background: aqua; }"));
    // A table view gets its mouse events at the viewport but its key presses at the view itself,
    // so eventFilter has to watch both.
    DBGrid1->viewport()->installEventFilter(this);
    DBGrid1->installEventFilter(this);

    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(8, 640, 300, 24);
    Button3 = button(this, "Button3", "Close", {316, 640, 80, 24});
    // The search field lies in the same row as the title field and the drive and viewer boxes; it
    // stays hidden until a key typed in the grid opens it.
    Edit2->hide();
    Button3->hide();

    DBNavigator1 = new PlaylistNavigator(this);
    DBNavigator1->setGeometry(8, 672, 406, 26);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    BitBtn1 = button(this, "BitBtn1", "^", {418, 672, 22, 26});
    BitBtn2 = button(this, "BitBtn2", "v", {440, 672, 22, 26});

    Label3 = new QLabel(QStringLiteral("Title"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(8, kLabelTop, 120, 18);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(8, 640, 444, 24);
    Label4 = new QLabel(QStringLiteral("Memory"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(8, 672, 64, 24);
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->setGeometry(74, 672, 62, 24);
    Button2 = button(this, "Button2", "Apply", {144, 672, 90, 24});
    Button5 = button(this, "Button5", "Cancel", {242, 672, 80, 24});

    Label1 = new QLabel(QStringLiteral("Drive"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, kLabelTop, 58, 18);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("I"), QStringLiteral("J"),
                         QStringLiteral("K")});
    ComboBox2->setGeometry(8, 640, 50, 24);
    Label2 = new QLabel(QStringLiteral("Viewer"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(68, kLabelTop, 64, 18);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("OFF"), QStringLiteral("TEXT"), QStringLiteral("SCORE"), QStringLiteral("LYRIC")});
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setGeometry(62, 640, 70, 24);

    BitBtn3 = button(this, "BitBtn3", "Next", {8, kButtonTop, 100, 26});
    BitBtn4 = button(this, "BitBtn4", "Exit", {116, kButtonTop, 100, 26});
    Button1 = button(this, "Button1", "Brenkolt", {224, kButtonTop, 100, 26});
    Button4 = button(this, "Button4", "Erase List", {332, kButtonTop, 100, 26});
    Button4->setStyleSheet(QStringLiteral("color: red;"));
    for (QPushButton* b : {BitBtn3, BitBtn4, Button1, Button4})
        b->installEventFilter(this);
    setEditPanel(false);
    // Remembers the tops as laid out for kHeight, so this must follow the placing of the last
    // control. The grid's bottom() is 32 + 582 - 1 = 613, so the label row at 620 and the rows
    // below it are taken, while the tabs and the grid are not.
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->y() >= DBGrid1->geometry().bottom())
            m_lowerRows.append({w, w->y()});
    }

    connect(BitBtn4, &QPushButton::clicked, this, &TForm4::BitBtn4Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm4::BitBtn3Click);
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TForm4::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    connect(Button5, &QPushButton::clicked, this, &TForm4::Button5Click);
    connect(Button4, &QPushButton::clicked, this, &TForm4::Button4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm4::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm4::BitBtn2Click);
    connect(Edit2, &QLineEdit::textChanged, this, &TForm4::Edit2Change);
    // Connected after the tabs were added, because adding the first one makes it current and sends
    // this signal.
    connect(TabControl1, &QTabBar::currentChanged, this, &TForm4::TabControl1Change);
    // Unlike the two boxes below, this one also answers when the window sets the choice; its
    // handler does no more than hide the search field.
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TForm4::ComboBox2Change);
    // Only the player's own choice is tested; the window setting a choice is not.
    connect(ComboBox1, &QComboBox::activated, this, &TForm4::ComboBox1Change);
    connect(ComboBox3, &QComboBox::activated, this, &TForm4::ComboBox3Change);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TForm4::DBGrid1DblClick);
    connect(DBGrid1, &QTableView::clicked, this, &TForm4::DBGrid1CellClick);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TForm4::DBGrid1TitleClick);
    connect(DBNavigator1, &PlaylistNavigator::clicked, this, &TForm4::DBNavigator1Click);
    DBNavigator1->beforeAction = [this](PlaylistNavigator::Button b) { return DBNavigator1BeforeAction(b); };
}

TForm4::~TForm4() = default;

// Keeps plain pointers, so the controller, the messages and the settings must outlive their use
// here. The desktop may be null and is tested before each use. Call it once: a second call would
// add its connections to those of the first.
void TForm4::attach(PlaylistController& controller, foundation::MessageService& messages, foundation::Settings& settings,
                    platform::Desktop* desktop, std::function<QString(const QString&)> text)
{
    m_c = &controller;
    m_messages = &messages;
    m_settings = &settings;
    m_desktop = desktop;
    m_text = std::move(text);
    m_model = new PlaylistGridModel(controller.Dbf3(), settings.colours, this);
    // setModel gives the view a new selection model, so the connection to selectionChanged below
    // must come after it.
    DBGrid1->setModel(m_model);
    // The controller names the sort in English; the title says it in the program's language.
    connect(&controller, &PlaylistController::captionChanged, this,
            [this](const QString& title) { setWindowTitle(PlaylistController::shownCaption(title)); });
    connect(&controller, &PlaylistController::showWindowsRequested, this, [this] {
        show();
        raise();
    });
    connect(&controller, &PlaylistController::viewerChoiceChanged, ComboBox1, &QComboBox::setCurrentIndex);
    connect(&controller, &PlaylistController::markedChanged, this, &TForm4::syncSelection);
    connect(&controller.Dbf3(), &platform::dbf::Table::currentChanged, this, &TForm4::syncCurrent);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TForm4::syncCurrent);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_syncing || !m_c)
            return;
        // Marks are kept as record numbers, not rows, so they still name the same entries when the
        // rows are ordered differently.
        QList<int> marked;
        for (const QModelIndex& i : DBGrid1->selectionModel()->selectedRows())
            marked << i.data(PlaylistGridModel::RecNoRole).toInt();
        // A plain click selects its row without marking it. The grid makes the
        // row current before it tells of the selection, the table only after.
        const QModelIndex current = DBGrid1->selectionModel()->currentIndex();
        if (marked.size() == 1 && current.isValid()
            && marked.first() == current.data(PlaylistGridModel::RecNoRole).toInt())
            marked.clear();
        // A click on record 7 selects one row that is also current, so nothing is marked; a
        // Ctrl-click on record 9 after it makes two rows, and both 7 and 9 are marked.
        m_c->Marked = marked;
    });
    rebindGrid();
}

bool TForm4::holdsList() const
{
    return m_c && m_c->listOpen();
}

bool TForm4::showMessage(const foundation::UserMessage& message)
{
    if (!m_messages)
        return false;
    return m_messages->show(this, message, 1000);
}

void TForm4::rebindGrid()
{
    DBGrid1->setColumnHidden(lfShow, true);
    DBGrid1->setColumnHidden(lfWORKDIR, true);
    DBGrid1->setColumnHidden(lfBankExt, true);
    DBGrid1->setColumnHidden(lfSubDirExt, true);
}

void TForm4::syncCurrent()
{
    if (!m_c || !m_model || m_syncing)
        return;
    const int row = m_model->currentRow();
    if (row < 0)
        return;
    // Selecting the row sends selectionChanged at once; without this flag the handler in attach
    // would rewrite Marked from a move the player did not make by selecting.
    m_syncing = true;
    // The entry the list stands on is the one highlighted, as a click
    // highlights it ("Next", the search, the tabs move it); entries marked
    // for a change keep their marks.
    const auto highlight = m_c->Marked.isEmpty() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                                 : QItemSelectionModel::SelectionFlags(QItemSelectionModel::NoUpdate);
    DBGrid1->selectionModel()->setCurrentIndex(m_model->index(row, 1), highlight);
    DBGrid1->scrollTo(m_model->index(row, 1));
    m_syncing = false;
}

void TForm4::syncSelection()
{
    if (!m_c || !m_model)
        return;
    // Must be set before clearSelection, whose signal would otherwise empty Marked just before the
    // loop reads it.
    m_syncing = true;
    DBGrid1->clearSelection();
    for (int recNo : std::as_const(m_c->Marked)) {
        const int row = m_c->Dbf3().rowOf(recNo);
        // A marked record without a row is left unselected here but stays in Marked.
        if (row >= 0)
            DBGrid1->selectionModel()->select(m_model->index(row, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    m_syncing = false;
}

void TForm4::hideSearch()
{
    Edit2->hide();
    Button3->hide();
}

// Swaps two sets of controls that share the space under the grid. The grid is disabled during an
// edit so that a click cannot move the table off the entry being edited. Exit is in neither set
// and stays usable, which is why BitBtn4Click closes the panel itself; the drive and viewer boxes
// depend on the keyboard type and are shown or hidden in FormActivate.
void TForm4::setEditPanel(bool open)
{
    for (QWidget* w : {static_cast<QWidget*>(Button2), static_cast<QWidget*>(Button5), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(ComboBox3)})
        w->setVisible(open);
    for (QWidget* w : {static_cast<QWidget*>(DBNavigator1), static_cast<QWidget*>(BitBtn1),
                       static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(BitBtn3), static_cast<QWidget*>(Button1),
                       static_cast<QWidget*>(Button4)})
        w->setVisible(!open);
    DBGrid1->setEnabled(!open);
}

void TForm4::setStayOnTop(bool on)
{
    m_keptAboveByOpener = false;
    foundation::ui::setStayOnTop(this, on);
}

void TForm4::showKeptAbove()
{
    setStayOnTop(true);
    // Set after setStayOnTop, which clears it. While it is true, the pointer leaving the grid does
    // not take the window down from the top; the next call of setStayOnTop ends that.
    m_keptAboveByOpener = true;
    foundation::ui::bringForward(this);
}

void TForm4::SetPlaylistHints(bool on)
{
    const auto hint = [this, on](QWidget* w, const char* key) {
        // An empty text removes the hint, so turning hints off and having no text lookup come to
        // the same.
        w->setToolTip(on && m_text ? m_text(QString::fromLatin1(key)) : QString());
    };
    hint(DBGrid1, "4002");
    hint(Edit1, "4003");
    hint(Button1, "4004");
    hint(BitBtn1, "4005");
    hint(Button4, "4006");
    hint(ComboBox1, "4007");
    hint(ComboBox2, "4009");
    hint(BitBtn2, "4010");
    hint(BitBtn3, "4011");
    hint(BitBtn4, "4012");
    hint(Edit2, "4013");
}

// The frame the window manager draws around the window; until it has drawn it
// (a window just shown), one at least as large, so that the window placed now
// still fits once framed and no later fit races the window manager.
QMargins TForm4::frameAround() const
{
    return foundation::ui::frameAround(*this, foundation::ui::kLargestWindowFrame);
}

// Empty without a desktop or monitors. fittedHeight answers that with the full height, and
// keepBottomAboveEdge by leaving the window where it is.
QRect TForm4::currentScreen() const
{
    if (!m_desktop)
        return {};
    const QList<platform::ScreenInfo> screens = m_desktop->screens();
    if (screens.isEmpty())
        return {};
    return screens.at(platform::nearestScreen(screens, frameGeometry())).geometry;
}

// The layout's height where the monitor has room for it between 20 pixels
// below its top and 40 above its bottom; a small screen gets a shorter grid.
// It is fitted to the largest frame, not to the one drawn now: the window
// manager draws its frame after the first fit, and a height that followed it
// would move "Next" and "Exit" under the musician's pointer between songs.
int TForm4::fittedHeight(const QRect& screen) const
{
    if (screen.isEmpty())
        return kHeight;
    const QMargins frame = foundation::ui::kLargestWindowFrame;
    // A monitor 768 pixels high leaves 768 - 20 - 40 = 708 before the frame is taken off, so the
    // window gets less than its 751. Below 400 the smallest height wins, even where it does not
    // fit.
    const int room = screen.height() - kTopGap - kBottomGap - frame.top() - frame.bottom();
    return std::clamp(room, kSmallestHeight, kHeight);
}

void TForm4::keepBottomAboveEdge()
{
    const QRect screen = currentScreen();
    if (screen.isEmpty())
        return;
    const QMargins frame = frameAround();
    const int frameHeight = frame.top() + height() + frame.bottom();
    // y() and move() count from the frame's corner, so the frame belongs in the sum. With the
    // screen's bottom at 767, a framed height of 700 and y at 100, the last line is 799, and the
    // window moves to 768 - 40 - 700 = 28. A window that just touches the edge is left alone.
    if (y() + frameHeight - 1 > screen.bottom())
        move(x(), screen.bottom() + 1 - kBottomGap - frameHeight);
}

int TForm4::buttonTop() const
{
    // The shift resizeEvent gives the button row: at height 700 the top is 708 + 700 - 751 = 657.
    return kButtonTop + height() - kHeight;
}

void TForm4::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The grid alone takes up the difference. At height 700 the shift is -51: the grid becomes 531
    // high and the labels go from 620 to 569. The rows are set from their remembered tops, so
    // repeated resizing does not add up.
    const int shift = height() - kHeight;
    DBGrid1->resize(DBGrid1->width(), kGridHeight + shift);
    for (const auto& [row, top] : m_lowerRows)
        row->move(row->x(), top + shift);
}

void TForm4::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormActivate();
}

void TForm4::FormActivate()
{
    if (!m_c)
        return;
    // The flag is used up here, so the snapshot and the reset of PlaylistEntryChanged belong to
    // one opening and are not repeated when the window is merely shown again.
    if (PlaylistOpenedByButton) {
        m_c->takeMainFilterSnapshot();
        PlaylistOpenedByButton = false;
        m_c->PlaylistEntryChanged = false;
        SetPlaylistHints(!m_settings->setup.helpOff);
    }
    if (PlaylistFirstActivate) {
        PlaylistFirstActivate = false;
        if (m_desktop && !m_desktop->screens().isEmpty()) {
            const QList<platform::ScreenInfo> screens = m_desktop->screens();
            int monitor = foundation::GetFormMonitor(quint64(m_settings->FormMonitorBits), 4);
            // The stored monitor may no longer be connected; the first one takes its place.
            if (monitor >= screens.size())
                monitor = 0;
            const QRect s = screens.at(monitor).geometry;
            resize(width(), fittedHeight(s));
            const QMargins frame = frameAround();
            // QRect::right() is one less than the left edge plus the width, hence the + 1. On a
            // monitor from 0 to 1919, a window 470 wide starts at 1920 - 20 - 470 = 1430, less the
            // two sides of the frame.
            move(s.right() + 1 - 20 - (frame.left() + width() + frame.right()), s.top() + kTopGap);
        }
        // The caption names the sort key, so it and the sort below must use the same one.
        m_c->setCaption(PlaylistController::sortedCaption(m_c->captionName(), QStringLiteral("SNR")));
        m_c->SortPlaylist(QStringLiteral("SNR"));
    }
    keepBottomAboveEdge();
    rebindGrid();
    const bool driveShown = m_settings->setup.keyboardType >= 15;
    for (QWidget* w : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ComboBox2),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2)})
        w->setVisible(driveShown);
    // The drive and viewer boxes reach to x 132, so the title field and the navigator start at 136
    // when they are shown. The navigator must end before the move buttons at 418: 136 + 279 = 415,
    // or 8 + 406 = 414 without the boxes. Each y is kept as it is, because resizeEvent decides the
    // vertical places.
    if (driveShown) {
        Edit1->setGeometry(136, Edit1->y(), 318, Edit1->height());
        Label3->move(Edit1->x(), Label3->y());
        DBNavigator1->setGeometry(136, DBNavigator1->y(), 279, DBNavigator1->height());
        const int drive = QStringLiteral("CEIJK").indexOf(m_settings->WorkstationDriveLetter);
        if (drive >= 0)
            ComboBox2->setCurrentIndex(drive);
    } else {
        DBNavigator1->setGeometry(8, DBNavigator1->y(), 406, DBNavigator1->height());
        Edit1->setGeometry(8, Edit1->y(), 444, Edit1->height());
        Label3->move(Edit1->x(), Label3->y());
    }
    // Fitted on each activation, not just the first, since the window may have come to stand on
    // another monitor.
    resize(width(), fittedHeight(currentScreen()));
}

void TForm4::DBGrid1DblClick()
{
    if (!m_c)
        return;
    const QModelIndex current = DBGrid1->currentIndex();
    // playChosenEntry is given no entry, so the table must first stand on the one double-clicked.
    // The row is turned into a record number, as the two differ once the list is sorted.
    if (current.isValid())
        m_c->Dbf3().setRecNo(current.data(PlaylistGridModel::RecNoRole).toInt());
    m_c->playChosenEntry();
}

void TForm4::BitBtn3Click()
{
    if (!m_c)
        return;
    hideSearch();
    // The button's centre in screen coordinates is saved, not the pointer's own place as in
    // DBGrid1MouseDown, and it is set before the next entry starts.
    const QPoint centre = BitBtn3->mapToGlobal(BitBtn3->rect().center());
    m_c->setSavedMouse(centre.x(), centre.y());
    m_c->playNextEntry();
}

void TForm4::BitBtn4Click()
{
    if (!m_c) {
        hide();
        return;
    }
    hideSearch();
    // Exit can be pressed during an edit; the panel is closed so that the next showing starts with
    // the browsing controls.
    setEditPanel(false);
    hide();
    if (m_settings && m_desktop) {
        const QList<platform::ScreenInfo> screens = m_desktop->screens();
        if (!screens.isEmpty()) {
            quint64 bits = quint64(m_settings->FormMonitorBits);
            // FormActivate reads slot 4 back when it first places the window, so both must use the
            // same number.
            foundation::SetFormMonitor(bits, 4, platform::nearestScreen(screens, frameGeometry()));
            m_settings->FormMonitorBits = qint64(bits);
        }
    }
    m_c->exitPlaylist();
    // Read after exitPlaylist, so that the boxes show the indexes as it leaves them.
    ComboBox1->setCurrentIndex(m_c->ViewerIndex);
    ComboBox2->setCurrentIndex(m_c->DriveIndex);
    DBGrid1->setEnabled(true);
    setStayOnTop(false);
    if (mainWindowToFront)
        mainWindowToFront();
}

void TForm4::Button1Click()
{
    // The playlist stays open here, unlike with Exit; it only gives up its place on top, or it
    // would go on covering the main window.
    setStayOnTop(false);
    if (mainWindowToFront)
        mainWindowToFront();
}

void TForm4::Button3Click()
{
    // Read before clear(), because clearing a filled field runs Edit2Change, which sets the
    // caption to "Clear". The first click thus empties the field and ends with "Close"; the second
    // finds "Close" and hides the field. The caption is set last to override the one from
    // Edit2Change.
    const bool secondClick = Button3->text() == foundation::caption("Close");
    Edit2->clear();
    if (secondClick)
        hideSearch();
    Button3->setText(foundation::caption("Close"));
}

void TForm4::Edit2Change()
{
    if (!m_c)
        return;
    Button3->setText(foundation::caption("Clear"));
    m_c->searchTextChanged(Edit2->text());
}

void TForm4::DBGrid1KeyPress(QChar key)
{
    if (!m_c)
        return;
    const QString before = m_c->PlaylistSearchText;
    const QString text = m_c->AddSearchChar(key);
    // An unchanged text means the key added nothing to the search, so the field is not opened for
    // it; Esc goes on even then.
    if (text == before && key.unicode() != kEscKey)
        return;
    if (!text.isEmpty()) {
        Edit2->show();
        Button3->show();
        // Puts the pointer under the middle of the field, half its height below the lower edge:
        // for a field at 8, 640 of 300 by 24 that is 158, 676 within the window.
        if (m_desktop)
            m_desktop->setPointerPos(mapToGlobal(QPoint(Edit2->x() + Edit2->width() / 2,
                                                        Edit2->y() + Edit2->height() * 3 / 2)));
        // A changed text runs Edit2Change, which starts the search and turns the button to
        // "Clear", so no search is started here.
        Edit2->setText(text);
    }
}

void TForm4::TabControl1Change(int index)
{
    if (!m_c || index < 0)
        return;
    hideSearch();
    m_c->searchByInitial(TabControl1->tabText(index).at(0));
}

void TForm4::DBGrid1CellClick()
{
    if (!m_c)
        return;
    hideSearch();
    const QModelIndex current = DBGrid1->currentIndex();
    if (current.isValid())
        m_c->Dbf3().setRecNo(current.data(PlaylistGridModel::RecNoRole).toInt());
    m_c->cellClicked();
}

void TForm4::DBGrid1TitleClick(int column)
{
    if (!m_c)
        return;
    // The search field is not hidden first, as elsewhere: the controller is told whether it is
    // open.
    m_c->titleClick(m_model->headerData(column, Qt::Horizontal).toString(), Edit2->isVisible());
}

void TForm4::DBGrid1MouseDown(Qt::MouseButton button)
{
    if (m_c) {
        // Saved for each press in the grid, whichever button it was, before the right button's own
        // work.
        const QPoint p = m_desktop ? m_desktop->pointerPos() : QCursor::pos();
        m_c->setSavedMouse(p.x(), p.y());
    }
    if (button != Qt::RightButton || !m_c || !m_c->tableActive())
        return;
    // Override cursors are stacked, so a return added between this and the restore would leave the
    // wait cursor on for the whole program.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_c->moveMarked();
    QApplication::restoreOverrideCursor();
}

// Answers true for each button but Delete, whose answer comes from deleteEntries.
// DBNavigator1Click has no case of its own for Delete, so work on the entries belongs here.
bool TForm4::DBNavigator1BeforeAction(int button)
{
    if (!m_c || button != PlaylistNavigator::nbDelete)
        return true;
    return m_c->deleteEntries();
}

void TForm4::DBNavigator1Click(int button)
{
    if (!m_c || !m_c->tableActive())
        return;
    hideSearch();
    using Nav = PlaylistController::NavButton;
    switch (button) {
    case PlaylistNavigator::nbFirst:
        m_c->navigate(Nav::First);
        break;
    case PlaylistNavigator::nbPrior:
        m_c->navigate(Nav::Prior);
        break;
    case PlaylistNavigator::nbNext:
        m_c->navigate(Nav::Next);
        break;
    case PlaylistNavigator::nbLast:
        m_c->navigate(Nav::Last);
        break;
    case PlaylistNavigator::nbInsert:
        // The boxes are handed over before the insert and set from the controller after it, so a
        // choice changed by insertEntry shows up in the window.
        m_c->ViewerIndex = ComboBox1->currentIndex();
        m_c->DriveIndex = ComboBox2->currentIndex();
        if (m_c->PlaylistEntryChanged) {
            m_c->insertEntry(); // note 4222; the move buttons stay as they are
            return;
        }
        m_c->insertEntry();
        ComboBox1->setCurrentIndex(m_c->ViewerIndex);
        ComboBox2->setCurrentIndex(m_c->DriveIndex);
        break;
    case PlaylistNavigator::nbEdit: {
        m_c->ViewerIndex = ComboBox1->currentIndex();
        m_c->DriveIndex = ComboBox2->currentIndex();
        const EditPanelValues v = m_c->beginEdit();
        setEditPanel(true);
        Edit1->setText(v.title);
        ComboBox1->setCurrentIndex(std::max(0, ComboBox1->findText(v.view)));
        // A drive not in the list gives -1 and leaves the box without a choice, while an unknown
        // viewer falls back to "OFF" at index 0. Button2Click therefore allows for an empty drive
        // text.
        ComboBox2->setCurrentIndex(ComboBox2->findText(QString(v.drive)));
        ComboBox3->clear();
        ComboBox3->addItems(v.memoryItems);
        ComboBox3->setCurrentIndex(std::max(0, ComboBox3->findText(v.memory)));
        break;
    }
    default:
        break;
    }
    BitBtn1->setEnabled(true);
    BitBtn2->setEnabled(true);
}

void TForm4::Button2Click()
{
    if (!m_c)
        return;
    const QString drive = ComboBox2->currentText();
    const ApplyOutcome outcome = m_c->applyEdit(Edit1->text(), ComboBox1->currentText(),
                                                drive.isEmpty() ? QChar() : drive.at(0), ComboBox3->currentText());
    if (outcome == ApplyOutcome::StayOpen)
        return;
    // The panel stays open with the viewer off and the first memory chosen, so the player can look
    // again and press "Apply" once more.
    if (outcome == ApplyOutcome::StayOpenViewerOff) {
        ComboBox1->setCurrentIndex(0);
        ComboBox3->setCurrentIndex(0);
        return;
    }
    // Closing goes through the handler of "Cancel", which also calls the table's cancel(), so
    // applyEdit must be done with the record by now.
    Button5Click();
}

void TForm4::Button5Click()
{
    setEditPanel(false);
    if (m_c) {
        // The same two boxes serve the edit panel and new entries; the edited entry's values give
        // way to the saved ones.
        ComboBox1->setCurrentIndex(m_c->SavedViewerIndex);
        ComboBox2->setCurrentIndex(m_c->SavedDriveIndex);
        m_c->Dbf3().cancel();
    }
}

void TForm4::Button4Click()
{
    if (!m_c)
        return;
    hideSearch();
    if (m_c->eraseList()) {
        hide();
        if (mainWindowToFront)
            mainWindowToFront();
    }
}

void TForm4::BitBtn1Click()
{
    if (!m_c)
        return;
    hideSearch();
    // Should moveEntry let events run, a further click cannot start a second move inside the
    // first.
    BitBtn1->setEnabled(false);
    m_c->moveEntry(true);
    BitBtn1->setEnabled(true);
}

void TForm4::BitBtn2Click()
{
    if (!m_c)
        return;
    hideSearch();
    BitBtn2->setEnabled(false);
    m_c->moveEntry(false);
    BitBtn2->setEnabled(true);
}

void TForm4::ComboBox2Change()
{
    hideSearch();
}

void TForm4::ComboBox1Change()
{
    hideSearch();
    // The title field is shown only during an edit, so it tells whether there is a memory to test
    // the viewer against. isVisibleTo asks about the field itself, even while the window is
    // hidden.
    if (Edit1->isVisibleTo(this))
        keepViewerThatMemoryHas();
}

void TForm4::ComboBox3Change()
{
    keepViewerThatMemoryHas();
}

void TForm4::keepViewerThatMemoryHas()
{
    if (!m_c || !m_c->tableActive())
        return;
    const QString left = m_c->checkViewer(ComboBox1->currentText(), ComboBox3->currentText());
    // Setting the index from code does not send activated, so this cannot run ComboBox1Change
    // again. A name not in the list falls back to "OFF".
    if (left != ComboBox1->currentText())
        ComboBox1->setCurrentIndex(std::max(0, ComboBox1->findText(left)));
}

void TForm4::closeEvent(QCloseEvent* event)
{
    // The close box never closes the window itself: it runs Exit when Exit is enabled.
    event->ignore();
    if (BitBtn4->isEnabled())
        BitBtn4Click();
}

void TForm4::comeForwardUnderThePointer()
{
    // Without a mayComeForward function the window may come forward.
    if (!mayComeForward || mayComeForward())
        raise();
}

bool TForm4::eventFilter(QObject* watched, QEvent* event)
{
    auto* b = qobject_cast<QPushButton*>(watched);
    if (b && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        const bool enter = event->type() == QEvent::Enter;
        // The top comes from buttonTop, so the button keeps to its row at any window height and
        // grows downwards only. At full height the larger button ends at 708 + 42 = 750, just
        // inside the 751.
        b->setGeometry(b->x(), buttonTop(), b->width(), enter ? 42 : 26);
        if (enter && b == BitBtn3)
            raise();
        // The button still needs the event for its own drawing.
        return false;
    }
    // The filter sees the press before the grid does, so a right click moves the entries marked
    // before it. The event then goes on to the grid as usual.
    if (watched == DBGrid1->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            DBGrid1MouseDown(static_cast<QMouseEvent*>(event)->button());
        else if (event->type() == QEvent::Enter)
            comeForwardUnderThePointer();
        else if (event->type() == QEvent::Leave && !m_keptAboveByOpener)
            setStayOnTop(false);
        else if (event->type() == QEvent::MouseMove) {
            keepBottomAboveEdge();
            comeForwardUnderThePointer();
        }
    } else if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys that carry text feed the search and are kept from the grid, whose own keyboard
        // search would otherwise react too. Arrow keys have no text, and they and Enter pass on to
        // the grid; Esc has a text and goes to DBGrid1KeyPress.
        if (!text.isEmpty() && !text.at(0).isNull() && text.at(0) != QLatin1Char('\r')) {
            DBGrid1KeyPress(text.at(0));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace brenkolt::playlist::ui
