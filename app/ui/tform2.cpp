// The main window's controls and menu, placed as the window definition places
// them.

#include "app/ui/tform2.h"
#include "foundation/captions.h"
#include "foundation/ui/hint_display.h"
#include "foundation/ui/make_widget.h"
#include "playlist/ui/playlist_list_items.h"
#include "songdb/ui/link_list_handlers.h"

#include "foundation/app_context.h"
#include "app/exit_routine.h"
#include "foundation/message_service.h"
#include "app/tool_openers.h"
#include "foundation/ui/db_navigator.h"
#include "foundation/ui/key_tab_rows.h"
#include "app/ui/main_song_list.h"
#include "app/ui/program_icon.h"
#include "app/ui/window_set.h"
#include "bank/ui/analysis_view.h"
#include "batch/ui/tform11.h"
#include "songdb/song_grid_actions.h"
#include "songdb/ui/on_screen_keyboard_tabs.h"
#include "songdb/ui/song_filter_handlers.h"
#include "songdb/ui/song_grid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QSlider>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

namespace brenkolt::app::ui {

namespace {

using widgets::make;

// A checkable push button stands in for a toggle box: it stays down while on, and isChecked gives
// the state.
QPushButton* makeToggle(QWidget* parent, const char* name, int left, int top, int width, int height,
                        const QString& text)
{
    auto* b = make<QPushButton>(parent, name, left, top, width, height, text);
    b->setCheckable(true);
    return b;
}

// The status/help line, while it shows, names the hint of the control under
// the mouse, as a help line beside the hints that pop up.
class StatusHelpHints final : public QObject {
public:
    // The status line is the parent, so the filter goes with it and m_line cannot dangle.
    // Installed on the application, it also sees the events of controls created later.
    StatusHelpHints(QWidget* window, QStatusBar* line) : QObject(line), m_window(window), m_line(line)
    {
        qApp->installEventFilter(this);
    }

protected:
    // Returns false on every path: it watches, and the events reach their controls as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cheap tests come first, since the events of the whole application pass through here.
        // isWidgetType also makes the cast below valid, and a hidden line ends the work at once.
        if (event->type() != QEvent::Enter || !watched->isWidgetType() || m_line->isHidden())
            return false;
        auto* control = static_cast<QWidget*>(watched);
        // Controls of other top-level windows leave the line unchanged. The test also guarantees
        // that the climb below meets m_window before it runs out of parents.
        if (control->window() != m_window)
            return false;
        // A list's or grid's viewport takes the mouse; the hint is its owner's.
        while (control != m_window && control->toolTip().isEmpty())
            control = control->parentWidget();
        // simplified folds line breaks and runs of spaces, so a hint of two lines fits on one. If
        // the climb ended at a window without a hint, the empty text clears the previous one.
        m_line->showMessage(control->toolTip().simplified());
        return false;
    }

private:
    QWidget* m_window;
    QStatusBar* m_line;
};

} // namespace

// MainSongList is handed this window, so buildControls has to have made the grid before it. The
// height comes last, when the menu bar has its entries and can give a true size hint.
TForm2::TForm2(foundation::AppContext& context, MainWindowServices& services, WindowSet& windows)
    : m_context(context), m_services(services), m_windows(windows)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QLatin1String(foundation::kProgramName));
    // System menu and minimise only: the window has a fixed design size.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    Timer2 = context.clock.createTimer();
    buildMenu();
    buildControls();
    m_songList = std::make_unique<MainSongList>(context, *this, windows);
    buildTagPanel();
    buildLinkLists();
    setClientHeight(kMainHeight);
}

// Two helpers build the actions, and connectMenu comes at the end because it needs the MenuItem
// pointers set. Entries appear in the order of these calls, not in that of their numbers.
void TForm2::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    MenuItem1 = bar->addMenu(QStringLiteral("Menu"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    // The hints are language keys; "" where the item has none.
    auto item = [this](QMenu* menu, const char* name, const char* caption, const char* hintKey) {
        QAction* action = menu->addAction(QLatin1String(caption));
        action->setObjectName(QLatin1String(name));
        // An item without a key gets no tip of its own, and Qt then falls back to its caption.
        if (*hintKey)
            action->setToolTip(m_context.text(QLatin1String(hintKey)));
        return action;
    };
    auto subMenu = [this](QMenu* menu, const char* name, const char* caption, const char* hintKey) {
        QMenu* sub = menu->addMenu(QLatin1String(caption));
        sub->setToolTipsVisible(true);
        // The submenu's name and hint belong to menuAction, the entry that stands for it in the
        // parent menu.
        sub->menuAction()->setObjectName(QLatin1String(name));
        sub->menuAction()->setToolTip(m_context.text(QLatin1String(hintKey)));
        return sub;
    };
    MenuItem1->setToolTipsVisible(true);
    MenuItem3 = item(MenuItem1, "MenuItem3", "Setup", "2073");
    MenuItem4 = item(MenuItem1, "MenuItem4", "Sync Comp.<>Workst.", "2074");
    MenuItem5 = item(MenuItem1, "MenuItem5", "Create Database", "2075");
    MenuItem20 = item(MenuItem1, "MenuItem20", "Import a bank file", "2088");
    MenuItem26 = item(MenuItem1, "MenuItem26", "Help for importing registrations", "");
    QMenu* batch = subMenu(MenuItem1, "MenuItem10", "Batch Processing", "2089");
    // MenuItem10 and MenuItem18 hold the entry and not the menu, so disabling or hiding one of
    // them shuts off its whole submenu.
    MenuItem10 = batch->menuAction();
    MenuItem15 = item(batch, "MenuItem15", "Remove special charters", "2090");
    MenuItem25 = item(batch, "MenuItem25", "Create directories/assign files", "");
    MenuItem8 = item(batch, "MenuItem8", "Create file number MIDI-FNR", "2076");
    MenuItem9 = item(batch, "MenuItem9", "Import FNR / MIDI / MP3", "2091");
    MenuItem11 = item(batch, "MenuItem11", "Change path entries", "2092");
    MenuItem13 = item(batch, "MenuItem13", "Change entries", "2093");
    MenuItem23 = item(batch, "MenuItem23", "Delete/Import content ", "2094");
    MenuItem17 = item(batch, "MenuItem17", "Create/edit playlist", "2095");
    MenuItem12 = item(batch, "MenuItem12", "Check Bank File", "2096");
    MenuItem7 = item(batch, "MenuItem7", "Export Bank to CSV", "2077");
    MenuItem24 = item(batch, "MenuItem24", "Convert registrations", "2078");
    QMenu* scripts = subMenu(MenuItem1, "MenuItem18", "Monitor/Scripts", "2097");
    MenuItem18 = scripts->menuAction();
    MenuItem22 = item(scripts, "MenuItem22", "Monitor/Create scripts", "2100");
    MenuItem21 = item(scripts, "MenuItem21", "Script screen change", "2101");
    MenuItem14 = item(scripts, "MenuItem14", "Set Hex Code", "2103");
    // Created but not shown; the pointer is valid and the entry can be made visible later.
    MenuItem14->setVisible(false);
    MenuItem19 = item(MenuItem1, "MenuItem19", "Switch screen resolution", "2099");
    MenuItem6 = item(MenuItem1, "MenuItem6", "About", "2102");
    MenuItem2 = item(MenuItem1, "MenuItem2", "Exit", "2079");
    connectMenu();
}

// Places the controls by fixed coordinates relative to their parent. Several share one area, and
// hide() decides which of them a fresh window shows. Among siblings the one made later lies on
// top, so moving a block can change what covers what.
void TForm2::buildControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    // As the central widget it starts below the menu bar, so a top of 0 here is the first row
    // under the menu.
    setCentralWidget(m_client);
    QWidget* c = m_client;

    // Filter.
    GroupBoxFilter = make<QGroupBox>(c, "GroupBox2", 5, 0, 460, 62, QStringLiteral("Filter"));
    // The filter controls' coordinates count from this box's corner. Its object name is GroupBox2,
    // which differs from the member GroupBoxFilter, so a lookup by name needs the former.
    QWidget* f = GroupBoxFilter;
    // In the title row, right of "Filter".
    Label1 = make<QLabel>(f, "Label1", 46, 0, 214, 15, QLatin1String(kFilterRulesCaption));
    Label4 = make<QLabel>(f, "Label4", 264, 0, 128, 15, QStringLiteral("Search directory"));
    // Below the "Filter" title.
    Edit1 = make<QLineEdit>(f, "Edit1", 8, 17, 120, 21);
    // Every name, with the caret before the star: a first letter typed makes
    // a prefix pattern.
    Edit1->setText(QStringLiteral("*"));
    Edit1->setCursorPosition(0);
    Button17 = make<QPushButton>(f, "Button17", 172, 15, 40, 23, QStringLiteral("Tag"));
    Button17->hide();
    Button5 = make<QPushButton>(f, "Button5", 216, 15, 80, 23, QStringLiteral("Clear filter"));
    // Lies across Button5 and Button4: 216 + 174 = 390, the right edge of Button4 at 300 + 90. It
    // starts hidden, so the two smaller buttons take the clicks.
    Button7 = make<QPushButton>(f, "Button7", 216, 15, 174, 23, QStringLiteral("Details off  \\ Search on"));
    Button7->hide();
    Button4 = make<QPushButton>(f, "Button4", 300, 15, 90, 23, QStringLiteral("Select SubDir"));
    Edit2 = make<QLineEdit>(f, "Edit2", 8, 38, 288, 20);
    Edit2->setReadOnly(true);
    // Needs the star in Edit1 first, since the filter text shown here is built from it.
    Edit2->setText(songdb::BuildBankFilterText(Edit1->text(), 0, QString()));
    // Covers the left 120 pixels of Edit2 and therefore starts hidden; its signal and event filter
    // are set up with the Post and Cancel buttons below.
    Edit3 = make<QLineEdit>(f, "Edit3", 8, 38, 120, 20);
    Edit3->hide();
    BitBtn7 = make<QPushButton>(f, "BitBtn7", 300, 38, 90, 22, QStringLiteral("CallPageOff"));
    CheckBox9 = make<QCheckBox>(f, "CheckBox9", 396, 6, 62, 17, QStringLiteral("A_Shift"));
    // A keyboard opened on an empty filter starts with capitals.
    CheckBox9->setChecked(true);
    CheckBox11 = make<QCheckBox>(f, "CheckBox11", 396, 23, 62, 17, QStringLiteral("I/O"));
    // Hidden, yet its checked state can still be read.
    CheckBox11->setChecked(true);
    CheckBox11->hide();
    CheckBox12 = make<QCheckBox>(f, "CheckBox12", 396, 40, 62, 17, QStringLiteral("RSC"));
    // The bank's script runs with the song unless the player says otherwise.
    CheckBox12->setChecked(true);

    // Memory.
    GroupBox3 = make<QGroupBox>(c, "GroupBox3", 470, 0, 194, 62, QStringLiteral("Memory"));
    ToggleBox2 = makeToggle(GroupBox3, "ToggleBox2", 4, kMemoryTogglesTop, 88, 23, QStringLiteral("Memory on"));
    ToggleBox1 = makeToggle(GroupBox3, "ToggleBox1", 94, kMemoryTogglesTop, 96, 23, QStringLiteral("NewRegist on"));
    // The three share a parent, so Qt lets one be checked at a time. None is checked here;
    // ResetLinkModeButtons picks Play.
    RadioButton1 = make<QRadioButton>(GroupBox3, "RadioButton1", 4, 40, 64, 18, QStringLiteral("Play"));
    RadioButton2 = make<QRadioButton>(GroupBox3, "RadioButton2", 68, 40, 72, 18, QStringLiteral("Delete"));
    RadioButton3 = make<QRadioButton>(GroupBox3, "RadioButton3", 140, 40, 52, 18, QStringLiteral("Path"));

    // Jump and configuration.
    Edit4 = make<QLineEdit>(c, "Edit4", 668, 8, 62, 22);
    // The pattern accepts an empty field and sets no limit on the digits, so a reader has to cope
    // with no number and with one too large for an int. Text put in by setText is not held back by
    // the validator.
    Edit4->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit4));
    Button12 = make<QPushButton>(c, "Button12", 734, 7, 58, 24, QStringLiteral("Jump"));
    ComboBox2 = make<QComboBox>(c, "ComboBox2", 668, 34, 124, 22);
    ComboBox2->setEditable(true);
    make<QLabel>(c, "LabelUsb", 800, 10, 60, 20, QStringLiteral("USB"));
    ComboBox1 = make<QComboBox>(c, "ComboBox1", 800, 34, 60, 22);

    // Lists.
    auto* lists = make<QGroupBox>(c, "GroupBoxLists", 866, 0, 225, 62, QStringLiteral("Lists"));
    // Wide enough for "List cancel", which it reads while the chooser is open.
    Button9 = make<QPushButton>(lists, "Button9", 6, 28, 74, 27, QStringLiteral("Playlist"));
    Button10 = make<QPushButton>(lists, "Button10", 84, 28, 90, 27, QStringLiteral("Music Finder"));
    // WA_Hover makes Qt send hover events to the button, and the filter lets this window's
    // eventFilter see them.
    Button10->setAttribute(Qt::WA_Hover);
    Button10->installEventFilter(this);
    BitBtn4 = make<QPushButton>(lists, "BitBtn4", 176, 28, 47, 27, QStringLiteral("Display"));
    BitBtn4->hide();

    // Song grid, the picture under it and the navigator.
    Image1 = make<QLabel>(c, "Image1", 5, 66, 828, 374);
    // Shown over the grid while a job runs; a job's end hides it again.
    Image1->hide();
    // The import's own picture over the grid while rows move.
    Image4 = make<QLabel>(c, "Image4", 5, 66, 828, 374);
    // Image1, Image4 and the grid have one rectangle. The grid is made after them and lies on top,
    // so a picture has to be raised, or the grid hidden, for it to be seen.
    Image4->hide();
    m_songGrid = make<songdb::ui::SongGrid>(c, "DBGrid1", 5, 66, 828, 374);
    // Two pointers to one grid: the control bundles pass on m_songGrid, so both have to change
    // together.
    DBGrid1 = m_songGrid;
    foundation::ui::showHint(DBGrid1, QLatin1String(songdb::ui::SongGrid::kHintKey),
                             m_context.text(QLatin1String(songdb::ui::SongGrid::kHintKey)));
    DBNavigator1 = new foundation::ui::DbNavigator(c);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    // 440 is the grid's bottom edge, 66 + 374, so the navigator sits flush under it.
    DBNavigator1->setGeometry(5, 440, 828, 25);
    // Post and Cancel stand in the navigator's place while a name is edited.
    BitBtn17 = make<QPushButton>(c, "BitBtn17", 5, 440, 60, 25, QStringLiteral("Post"));
    BitBtn17->hide();
    connect(BitBtn17, &QPushButton::clicked, this, &TForm2::BitBtn17Click);
    Button13 = make<QPushButton>(c, "Button13", 67, 440, 60, 25, QStringLiteral("Cancel"));
    Button13->hide();
    connect(Button13, &QPushButton::clicked, this, &TForm2::Button13Click);
    connect(Edit3, &QLineEdit::textChanged, this, &TForm2::Edit3Change);
    // Its right button pastes; a menu there would cover the edit.
    Edit3->setContextMenuPolicy(Qt::NoContextMenu);
    Edit3->installEventFilter(this);
    // Takes the grid's upper part, 66 to 266; Panel2 and Memo2 fill 270 to 440 below it, so a list
    // and a text can share the grid's area.
    ListBox6 = make<QListWidget>(c, "ListBox6", 5, 66, 828, 200);
    ListBox6->hide();
    ListBox4 = make<QListWidget>(c, "ListBox4", 408, 40, 216, 144);
    ListBox4->hide();
    ListBox4->installEventFilter(this);
    Panel2 = make<QGroupBox>(c, "Panel2", 5, 270, 828, 170);
    Panel2->setTitle(QStringLiteral("Text file"));
    Panel2->setMouseTracking(true);
    Panel2->hide();
    // Same rectangle as Panel2 but its sibling, not its child, so the two have to be shown and
    // hidden separately.
    Memo2 = make<QPlainTextEdit>(c, "Memo2", 5, 270, 828, 170);
    Memo2->hide();
    ListBox2 = make<QListWidget>(c, "ListBox2", 5, 66, 200, 120);
    ListBox2->hide();
    // A bank tool over the sub-folder list steps aside while it shows.
    ListBox2->installEventFilter(this);
    ListBox15 = make<QListWidget>(c, "ListBox15", 5, 66, 200, 120);
    ListBox15->hide();
    // The help tree opens in the grid's place.
    TreeView1 = make<QTreeWidget>(c, "TreeView1", 5, 66, 828, 374);
    TreeView1->setHeaderHidden(true);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    foundation::ui::showHint(TreeView1, QStringLiteral("2071"), m_context.text(QStringLiteral("2071")));
    TreeView1->hide();
    connect(TreeView1, &QTreeWidget::itemClicked, this, &TForm2::TreeView1Click);
    // Every key must stay in sight: the letters' row holds 41 keys.
    TabControl1 = make<foundation::ui::KeyTabRows>(c, "TabControl1", 5, 398, 828, 40);
    TabControl1->hide();
    Panel1 = make<QLabel>(TabControl1, "Panel1", 5, 22, 54, 18);
    // An empty panel over the second row of keys; the keys under it take the clicks.
    Panel1->setAttribute(Qt::WA_TransparentForMouseEvents);

    BitBtn9 = make<QPushButton>(c, "BitBtn9", 834, 440, 60, 25, QStringLiteral("Info"));
    SpeedButton1 = make<QToolButton>(c, "SpeedButton1", 898, 440, 25, 25);
    ComboBox3 = make<QComboBox>(c, "ComboBox3", 926, 441, 70, 22);
    // The index follows this order: 0 is Auto, 1 is Off, 2 is 2/4 and 10 is 12/8. An entry put in
    // the middle shifts the ones after it.
    ComboBox3->addItems({QStringLiteral("Auto"), QStringLiteral("Off"), QStringLiteral("2/4"), QStringLiteral("3/4"),
                         QStringLiteral("4/4"), QStringLiteral("5/4"), QStringLiteral("6/8"), QStringLiteral("7/8"),
                         QStringLiteral("8/8"), QStringLiteral("9/8"), QStringLiteral("12/8")});

    // Side.
    // Only as tall as its boxes: the on-screen keyboard's row runs below it.
    auto* side = make<QWidget>(c, "SidePanel", 840, 66, 251, 283);
    ToggleBox3 = makeToggle(side, "ToggleBox3", 0, 6, 84, 26, QStringLiteral("German"));
    connect(ToggleBox3, &QPushButton::clicked, this, &TForm2::ToggleBox3Change);
    GroupBox14 = make<QGroupBox>(side, "GroupBox14", 90, 0, 161, kSideTopRowHeight);
    // 43 + 240 = 283 is the full height of SidePanel, which ends at 66 + 283 = 349, above the
    // keyboard's top at 398. cellClickContext reports whether this box is visible.
    GroupBox13 = make<QGroupBox>(side, "GroupBox13", 0, 43, 251, 240, QStringLiteral("Tag search"));
    GroupBox13->hide();
    // The playlist chooser, also the list of bank scripts; hidden until used.
    ListBox7 = make<QListWidget>(c, "ListBox7", -17113, 385, 154, 336);
    // Its left edge of -17113 is far outside the window, so showing the list is not enough: it
    // also needs a new position.
    ListBox7->hide();
    Edit17 = make<QLineEdit>(c, "Edit17", 840, 383, 170, 21);
    Edit17->hide();
    Button19 = make<QPushButton>(c, "Button19", 1015, 385, 70, 21, QStringLiteral("Search"));
    Button19->hide();

    // Bars and buttons under the grid.
    ProgressBar1 = make<QProgressBar>(c, "ProgressBar1", 5, 470, 300, 16);
    // Shown by each run for its time only: a start without one shows no "0%".
    ProgressBar1->hide();
    ProgressBar2 = make<QProgressBar>(c, "ProgressBar2", 310, 470, 150, 16);
    LabelConnected = make<QLabel>(c, "LabelConnected", 465, 468, 80, 20, QStringLiteral("Connected"));
    Button1 = make<QPushButton>(c, "Button1", 5, 492, 84, 27, QStringLiteral("Play Midi"));
    BitBtn6 = make<QPushButton>(c, "BitBtn6", 90, 492, 60, 27, QStringLiteral("Stop"));
    BitBtn6->hide();
    BitBtn5 = make<QPushButton>(c, "BitBtn5", 155, kNextSongTop, 90, kNextSongHeight, QStringLiteral("Next song"));
    Button2 = make<QPushButton>(c, "Button2", 250, 492, 60, 27, QStringLiteral("Voice"));
    Button11 = make<QPushButton>(c, "Button11", 315, 492, 60, 27, QStringLiteral("KeyOn"));
    connect(Button11, &QPushButton::clicked, this, &TForm2::Button11Click);
    BitBtn1 = make<QPushButton>(c, "BitBtn1", 380, 492, 90, 27, QStringLiteral("Fold out"));
    BitBtn2 = make<QPushButton>(c, "BitBtn2", 380, 492, 90, 27, QStringLiteral("Fold out"));
    // BitBtn1, BitBtn2 and BitBtn3 have one rectangle, with BitBtn3 on top. At the start BitBtn1
    // alone is shown; code that shows another has to hide the one before it.
    BitBtn2->hide();
    BitBtn3 = make<QPushButton>(c, "BitBtn3", 380, 492, 90, 27, QStringLiteral("Collaps"));
    BitBtn3->hide();
    foundation::ui::showHint(BitBtn1, QStringLiteral("2006"), m_context.text(QStringLiteral("2006")));
    foundation::ui::showHint(Button2, QStringLiteral("2034"), m_context.text(QStringLiteral("2034")));
    Button20 = make<QPushButton>(c, "Button20", 475, 492, 27, 27, QStringLiteral("?"));
    for (QPushButton* hover : {Button2, Button20}) {
        hover->setAttribute(Qt::WA_Hover);
        hover->installEventFilter(this);
    }
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
    connect(Button20, &QPushButton::clicked, this, &TForm2::Button20Click);
    Button16 = make<QPushButton>(c, "Button16", 700, 492, 80, 27, QStringLiteral("Exit"));
    Button16->hide();
    connect(Button16, &QPushButton::clicked, this, &TForm2::Button16Click);
    BitBtn8 = make<QPushButton>(c, "BitBtn8", 1010, 500, 80, 27, QStringLiteral("Exit"));
    BitBtn8->setAttribute(Qt::WA_Hover);
    BitBtn8->installEventFilter(this);
    connect(BitBtn8, &QPushButton::clicked, this, &TForm2::BitBtn8Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TForm2::BitBtn9Click);
    connect(Button10, &QPushButton::clicked, this, &TForm2::Button10Click);
    connect(ListBox6, &QListWidget::itemClicked, this, &TForm2::ListBox6Click);
    connect(ListBox4, &QListWidget::itemClicked, this, &TForm2::ListBox4Click);

    // Detail boxes: shown only in the unfolded layout, below the compact height.
    auto detail = [c](const char* name, int left, const char* title) {
        // The top puts the boxes under the window's lower edge, so the compact height keeps them
        // out of sight without a hide. The lefts go up by 162, a width of 160 and a gap of 2: 5,
        // 167, 329, 491, 653.
        return make<QGroupBox>(c, name, left, kMainHeight + 2, 160, 128, QLatin1String(title));
    };
    // Lists of one box get the same rectangle and cover one another, so the one that is seen
    // depends on the hides below.
    auto list = [](QGroupBox* box, const char* name) { return make<QListWidget>(box, name, 4, 18, 152, 106); };
    GroupBox4 = detail("GroupBox4", 5, "External MIDI file");
    ListBox1 = list(GroupBox4, "ListBox1");
    ListBox10 = list(GroupBox4, "ListBox10");
    GroupBox5 = detail("GroupBox5", 167, "Int/External  style file");
    ListBox3 = list(GroupBox5, "ListBox3");
    ListBox12 = list(GroupBox5, "ListBox12");
    ListBox17 = list(GroupBox5, "ListBox17");
    GroupBox6 = detail("GroupBox6", 329, "External audio file");
    ListBox5 = list(GroupBox6, "ListBox5");
    ListBox11 = list(GroupBox6, "ListBox11");
    GroupBox7 = detail("GroupBox7", 491, "External text file");
    ListBox8 = list(GroupBox7, "ListBox8");
    GroupBox8 = detail("GroupBox8", 653, "Int/External mpad file");
    ListBox9 = list(GroupBox8, "ListBox9");
    ListBox13 = list(GroupBox8, "ListBox13");
    ListBox16 = list(GroupBox8, "ListBox16");
    // The voice lists lie over the link lists and show only in the voice view.
    for (QListWidget* voices : {ListBox10, ListBox11, ListBox12, ListBox13})
        voices->hide();
    // The chord looper and MIDI setting links are read by tools, not shown here.
    ListBox16->hide();
    ListBox17->hide();
    buildDataGroup();
    GroupBox1 = make<QGroupBox>(c, "GroupBox1", 5, kMainHeight + 132, 808, 38, QStringLiteral("Drive"));
    const char* driveLabels[][2] = {{"Label9", "A: Floppy "}, {"Label7", "C: Hard disk "}, {"Label11", "D: CD/DVD "},
                                    {"Label8", "E: First usb "}, {"Label10", "F: Second usb "},
                                    {"Label12", "G: Network "}, {"Label3", "K: Third usb"}};
    // Pairs with driveLabels by position; the label numbers do not follow the drive letters, so
    // both arrays change together. With a step of 100 they start at 6, 106 and so on to 606, and
    // CheckBox13 takes the next place at 706.
    QLabel** labels[] = {&Label9, &Label7, &Label11, &Label8, &Label10, &Label12, &Label3};
    for (int i = 0; i < 7; ++i)
        *labels[i] = make<QLabel>(GroupBox1, driveLabels[i][0], 6 + i * 100, 16, 96, 18, QLatin1String(driveLabels[i][1]));
    CheckBox13 = make<QCheckBox>(GroupBox1, "CheckBox13", 6 + 7 * 100, 16, 96, 18, QStringLiteral("Extension"));

    // A plain child of the client area, not set through QMainWindow's setStatusBar, so it lies
    // over the bottom 20 rows and moves nothing when it appears.
    StatusBar1 = new QStatusBar(c);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, kMainHeight - 20, kMainWidth, 20);
    StatusBar1->setToolTip(foundation::caption("Status / Help"));
    StatusBar1->hide();
    // No pointer is kept, as StatusBar1 owns the object.
    new StatusHelpHints(this, StatusBar1);

    buildStageControls();

    TrayIcon1 = new QSystemTrayIcon(this);
    TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
    TrayIcon1->setToolTip(QStringLiteral("Brenkolt/BrenkoltUsb"));
    // The icon is set before showTrayIcon, since Qt needs one to show a tray entry.
    TrayIcon1->setIcon(programIcon());
    connect(TrayIcon1, &QSystemTrayIcon::activated, this, &TForm2::TrayIcon1Click);
    showTrayIcon();
}

// A snapshot in plain values that does not follow later changes, so a new click needs a new one.
// isVisible is also false when a parent of the tag box is hidden.
songdb::CellClickContext TForm2::cellClickContext() const
{
    songdb::CellClickContext c;
    c.CompactLayout = CompactLayout;
    c.voiceDataClosed = voiceDataClosed;
    c.tagPanelVisible = GroupBox13->isVisible();
    c.showsVoices = showsVoices;
    return c;
}

// Hands a finished bank analysis to the view functions: the bundles name the widgets,
// ShowBankAnalysis gets them with the state and the run, and the message call comes after it.
void TForm2::ShowBankAnalysis(const bank::BankAnalysis& state, const bank::AnalysisRun& run)
{
    // The run may carry no colour value; the setting then stays as it was.
    if (run.ColorStyleWindow)
        m_context.settings.colours.ColorStyleWindow = *run.ColorStyleWindow;

    bank::ui::AnalysisControls controls;
    controls.GroupBox3 = GroupBox3;
    controls.GroupBox4 = GroupBox4;
    controls.GroupBox6 = GroupBox6;
    controls.ListBox1 = ListBox1;
    controls.ListBox3 = ListBox3;
    controls.ListBox5 = ListBox5;
    controls.ListBox7 = ListBox7;
    controls.ListBox8 = ListBox8;
    controls.ListBox9 = ListBox9;
    controls.ListBox10 = ListBox10;
    controls.ListBox11 = ListBox11;
    controls.ListBox12 = ListBox12;
    controls.ListBox13 = ListBox13;
    controls.ListBox16 = ListBox16;
    controls.ListBox17 = ListBox17;
    controls.CheckBox13 = CheckBox13;
    controls.StatusBar1 = StatusBar1;

    bank::ui::ExistingMemoryControls changeEntries;
    // The batch window may not exist, and nullptr is then passed in place of the bundle.
    // changeEntries is a local, so its address is good for this call only.
    const batch::ui::TForm11* form11 = m_windows.Form11;
    if (form11) {
        changeEntries.Form11 = m_windows.Form11;
        changeEntries.GroupBox5 = form11->existingMemoryGroup();
        changeEntries.CheckBox = form11->existingMemoryBoxes();
    }
    bank::ui::ShowBankAnalysis(state, run, controls, form11 ? &changeEntries : nullptr);
    bank::ui::ShowAnalysisMessage(m_context.messages, this, run);
}

// Lends the widgets to the filter handlers as pointers, without ownership. They are set from
// buildControls on and valid while the window lives.
songdb::ui::SongFilterControls TForm2::songFilterControls() const
{
    songdb::ui::SongFilterControls c;
    c.Edit1 = Edit1;
    c.Edit2 = Edit2;
    c.CheckBox9 = CheckBox9;
    c.ToggleBox1 = ToggleBox1;
    c.ToggleBox2 = ToggleBox2;
    c.BitBtn7 = BitBtn7;
    c.Button4 = Button4;
    c.Button5 = Button5;
    c.Button7 = Button7;
    c.Button12 = Button12;
    c.ListBox2 = ListBox2;
    c.GroupBox14 = GroupBox14;
    c.Edit4 = Edit4;
    c.ComboBox2 = ComboBox2;
    c.TabControl1 = TabControl1;
    c.DBGrid1 = m_songGrid;
    return c;
}

// Not const, because the bundle carries the address of JumpKeyboardActive, through which the
// keyboard code can change this window's flag. The bundle must not outlive the window.
songdb::ui::OnScreenKeyboardControls TForm2::onScreenKeyboardControls()
{
    songdb::ui::OnScreenKeyboardControls c;
    c.TabControl1 = TabControl1;
    c.Panel1 = Panel1;
    c.Button11 = Button11;
    c.DBGrid1 = m_songGrid;
    c.Image1 = Image1;
    c.Edit1 = Edit1;
    c.Edit4 = Edit4;
    c.CheckBox9 = CheckBox9;
    c.ComboBox2 = ComboBox2;
    c.Button5 = Button5;
    c.JumpKeyboardActive = &JumpKeyboardActive;
    return c;
}

// Clears the five link lists and the four voice lists that lie over them. ListBox16 and ListBox17
// are not among them and keep their rows.
void TForm2::ClearLinkedFileLists()
{
    for (QListWidget* list :
         {ListBox1, ListBox3, ListBox5, ListBox8, ListBox9, ListBox10, ListBox11, ListBox12, ListBox13})
        list->clear();
}

// Audio, style and MIDI links go; the text list ListBox8 and the mpad list ListBox9 keep their
// rows.
void TForm2::ClearSongAndStyleLists()
{
    for (QListWidget* list : {ListBox5, ListBox3, ListBox1})
        list->clear();
}

// Rows stay in place. clearSelection leaves the current item as it is, so code that asks for
// currentRow still gets it.
void TForm2::ClearFileListSelections()
{
    for (QListWidget* list : {ListBox1, ListBox3, ListBox5, ListBox8, ListBox9})
        list->clearSelection();
}

// Checking Play unchecks Delete and Path, and this works on disabled buttons too, so a disabled
// group cannot be left in Delete.
void TForm2::ResetLinkModeButtons(bool enable)
{
    RadioButton1->setChecked(true);
    for (QRadioButton* choice : {RadioButton1, RadioButton2, RadioButton3})
        choice->setEnabled(enable);
}

// ListBox10 answers for the four voice lists, so they have to be shown and hidden together.
bool TForm2::voiceListVisible() const
{
    // The voice lists keep their own visibility while the detail boxes are
    // collapsed: a voice view closed by collapsing still counts as open.
    return !ListBox10->isHidden();
}

void TForm2::showPlaylistNames(const QStringList& names)
{
    ListBox7->clear();
    playlist::ui::fillPlaylistList(ListBox7, names);
}

void TForm2::setPlaylistSearchText(const QString& text)
{
    Edit17->setText(text);
}

// Index -1 empties the text of an editable box, so the prompt is set after it; the other way round
// it would be wiped.
void TForm2::resetJumpFolder()
{
    ComboBox2->setCurrentIndex(-1);
    showJumpToDirPrompt();
}

// setEditText changes the shown text without adding an entry, so the prompt does not join the
// folders in the list.
void TForm2::showJumpToDirPrompt()
{
    ComboBox2->setEditText(foundation::caption(kJumpToDirPrompt));
}

// A translated prompt comes back as kJumpToDirPrompt, so callers can compare with the constant; a
// folder name comes back unchanged.
QString TForm2::jumpFolderText() const
{
    // The prompt is read in its English words, whatever the language shows.
    const QString text = ComboBox2->currentText();
    return text == foundation::caption(kJumpToDirPrompt) ? QLatin1String(kJumpToDirPrompt) : text;
}

int TForm2::clientHeight() const
{
    return m_clientHeight;
}

// The window is taller than the client area by the menu bar: 540 with a 22-pixel bar gives 562.
// The size hint serves because the bar may not be laid out before the window shows. setFixedSize
// stops the user from resizing, so folding in and out needs a new call.
void TForm2::setClientHeight(int h)
{
    m_clientHeight = h;
    setFixedSize(kMainWidth, h + menuBar()->sizeHint().height());
}

} // namespace brenkolt::app::ui
