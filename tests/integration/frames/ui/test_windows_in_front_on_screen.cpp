// Windows the main window opens, under a real window manager (openbox on the
// private display), clicked through the X server as the musician clicks: each
// must lie in front of the main window where the musician works next, and
// stay there when the musician clicks back into the main window's list.

#include "app/ui/tform1.h"
#include "app/ui/tform2.h"
#include "app/ui/tform22.h"
#include "musicfinder/ui/tform6.h"
#include "playlist/ui/tform4.h"
#include "platform/rtf/rtf_document.h"
#include "songdb/info_panel.h"
#include "songdb/ui/tform26.h"
#include "tests/app/ui/live_playlist.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/integration/frames/on_screen.h"
#include "tests/musicfinder/finder_records.h"
#include "tests/support/control_of.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

QPoint centreOf(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

void clickOn(X11Clients& x, const QWidget* widget)
{
    const QPoint at = centreOf(widget);
    x.click(at.x(), at.y());
}

// The windows the window manager shows, bottom first, the active one marked.
QString stackText(const X11Clients& x)
{
    QString text;
    const QString active = activeTitle(x);
    for (const ClientWindow& w : x.stacking())
        if (w.viewable)
            text += (w.title == active ? QStringLiteral("*") : QString()) + w.title + QLatin1String(" | ");
    return text;
}

class WindowsInFrontOnTheScreen : public ProgramWiring {
protected:
    // Configuration 1 with its songs, the program started over its song
    // table with the main window shown.
    void startOverSongs()
    {
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        startOverSongTable();
    }
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the private display fixture did not run";
        ASSERT_TRUE(x.isOpen());
        // The program places its windows on the screen the window manager shows.
        const QScreen* screen = QGuiApplication::primaryScreen();
        desktop.setScreens({{screen->geometry(), screen->availableGeometry()}});
    }
    // The Music Finder over a table of four titles, with the voice channels
    // set and a voice set to list in its tree.
    void startFinderWithVoiceSets()
    {
        startForMusicFinder();
        foundation::SetupValues& setup = context.settings.setup;
        setup.r1Channel = 1;
        setup.r2Channel = 2;
        setup.r3Channel = 3;
        setup.leftChannel = 4;
        musicfinder::test::writeFinderTable(setup.musicFinderFolder, {{"Amazing Grace", "Tyros5", "1"},
                                                                      {"Blue Moon", "Tyros5", "2"},
                                                                      {"Dream", "Tyros5", "3"},
                                                                      {"Gloria", "Tyros5", "4"}});
        home.write(QStringLiteral("YMS/VoiceSet/Piano/Grand & Ä.yms"), "00001: C0 05\r\n");
    }
    // The window lies over the main window and has the focus.
    bool inFrontOfMain(const QWidget& window) const
    {
        const QList<ClientWindow> stack = x.stacking();
        const qsizetype mainAt = stackIndex(stack, windows->Form2->windowTitle());
        return mainAt >= 0 && stackIndex(stack, window.windowTitle()) > mainAt
            && activeTitle(x) == window.windowTitle();
    }
    // The window manager shows the window's own area where the program has it.
    bool shownWhereThePlaceIs(const QWidget& window) const
    {
        for (const ClientWindow& w : x.stacking())
            if (w.viewable && w.title == window.windowTitle())
                return w.client.topLeft() == window.mapToGlobal(QPoint(0, 0));
        return false;
    }
    bool overMain(const QWidget& window) const
    {
        const QList<ClientWindow> stack = x.stacking();
        const qsizetype mainAt = stackIndex(stack, windows->Form2->windowTitle());
        return mainAt >= 0 && stackIndex(stack, window.windowTitle()) > mainAt;
    }

    X11Clients x{qEnvironmentVariable("DISPLAY")};
};

// "Info", a text typed, "Exit" and No, "Info" again and No to the question
// about the unsaved text: the editor the musician types into lies in front.
TEST_F(WindowsInFrontOnTheScreen, TheInfoEditorOpenedAfterItsQuestionLiesInFrontWithTheFocus)
{
    startOverSongs();
    context.settings.setup.infoFolder = home.file(QStringLiteral("InfoFile"));
    QTextDocument text;
    text.setPlainText(QStringLiteral("Capo 2 & Ä"));
    home.write(QStringLiteral("InfoFile/Pop/Abba.rtf"), platform::writeRtf(text));
    main().songList().infoPanel().state().InfoFileName = home.file(QStringLiteral("InfoFile/Pop/Abba.rtf"));
    ASSERT_TRUE(shownInTheStack(x, main()));
    ASSERT_TRUE(settle([&] { return activeTitle(x) == main().windowTitle(); }));
    app::ui::TForm22& editor = *windows->Form22;

    // The question shows as the program's does: a window of its own, kept
    // above, that takes the focus until the musician answers.
    messages.whileOpen = [&](const ScriptedMessages::Record&) {
        showModalAWhile(x, QStringLiteral(" Question "), nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
    };

    clickOn(x, main().bitBtn9()); // "Info"
    ASSERT_TRUE(settle([&] { return editor.isVisible() && inFrontOfMain(editor); })) << qPrintable(stackText(x));
    editor.RichEdit1->insertPlainText(QStringLiteral("Slow intro "));
    // The tool bar laid out where the window manager put the window.
    settle([] { return false; }, 500);
    messages.answerNext(false);
    clickOn(x, editor.findChild<QToolButton*>(QStringLiteral("ToolButton5"))); // "Exit", No
    ASSERT_TRUE(settle([&] { return !editor.isVisible() && activeTitle(x) == main().windowTitle(); }))
        << qPrintable(stackText(x));

    messages.answerNext(false);
    clickOn(x, main().bitBtn9()); // "Info", No
    ASSERT_TRUE(settle([&] { return editor.isVisible() && messages.pendingAnswers() == 0; }));
    EXPECT_TRUE(settle([&] { return inFrontOfMain(editor); }, 5000)) << qPrintable(stackText(x));
    settle([] { return false; }, 1000);
    EXPECT_TRUE(inFrontOfMain(editor)) << "the main window came back over it: " << qPrintable(stackText(x));
    messages.whileOpen = nullptr;
    editor.hide();
}

// The main window's playlist chooser opens the list kept above the main
// window: the musician picks a song in the main grid for the list's "+", and
// the click on its row leaves the list over the main window, also after the
// pointer went through the list's rows; "Brenkolt" gives the main window the
// front back.
TEST_F(WindowsInFrontOnTheScreen, AClickOnAMainGridRowLeavesThePlaylistInFrontTillBrenkolt)
{
    startWithSongs();
    main().show();
    ASSERT_TRUE(shownInTheStack(x, main()));
    openLiveFromTheChooser(main());
    playlist::ui::TForm4& list = *windows->Form4;
    ASSERT_TRUE(list.isVisible());
    ASSERT_TRUE(settle([&] { return overMain(list); })) << qPrintable(stackText(x));

    // On its way to the main grid the hand crosses the list's rows.
    QWidget* listRows = list.findChild<QAbstractItemView*>(QStringLiteral("DBGrid1"))->viewport();
    const QPoint inList = centreOf(listRows);
    x.movePointer(inList.x(), inList.y());
    ASSERT_TRUE(settle([&] { return listRows->underMouse(); }));

    // A row of the main grid where the list does not cover it.
    QAbstractItemView* grid = main().songGrid();
    ASSERT_GT(grid->model()->rowCount(), 1);
    QPoint onRow;
    for (int column = 0; column < grid->model()->columnCount() && onRow.isNull(); ++column) {
        const QRect cell = grid->visualRect(grid->model()->index(1, column));
        const QPoint at = grid->viewport()->mapToGlobal(cell.center());
        if (!cell.isEmpty() && !list.frameGeometry().adjusted(-2, -2, 2, 2).contains(at))
            onRow = at;
    }
    ASSERT_FALSE(onRow.isNull()) << "the list covers the main grid's second row";
    x.click(onRow.x(), onRow.y());
    ASSERT_TRUE(settle([&] { return grid->currentIndex().row() == 1; })) << "the click did not reach the main grid";
    settle([] { return false; }, 1000);
    EXPECT_TRUE(overMain(list)) << "the click on the main grid laid the main window over the list: "
                                << qPrintable(stackText(x));

    // "Brenkolt": the main window in front, the list open behind it.
    clickOn(x, list.Button1);
    EXPECT_TRUE(settle([&] { return !overMain(list); })) << qPrintable(stackText(x));
    EXPECT_TRUE(list.isVisible());
    list.hide();
}

// The main window's "Music Finder" with the voice sets' tree on: one click
// brings the Music Finder in front with its grid, whether it was closed with
// the tree showing or left open behind the main window.
struct FinderLeft {
    const char* name;
    bool closed;
};

class MusicFinderButtonOnTheScreen : public WindowsInFrontOnTheScreen,
                                     public ::testing::WithParamInterface<FinderLeft> {};

TEST_P(MusicFinderButtonOnTheScreen, OneClickBringsTheFinderInFrontWithItsGrid)
{
    startFinderWithVoiceSets();
    main().show();
    ASSERT_TRUE(shownInTheStack(x, main()));
    musicfinder::ui::TForm6& finder = *windows->Form6;
    main().Button10Click();
    ASSERT_TRUE(shownInTheStack(x, finder));
    auto* tree = controlOf<QTreeWidget>(finder, "TreeView1");
    auto* grid = controlOf<QTableView>(finder, "DBGrid1");
    finder.Panel1Click();
    ASSERT_TRUE(tree->isVisible()) << qPrintable(messages.texts().join(QLatin1Char('|')));
    ASSERT_FALSE(grid->isVisible());

    if (GetParam().closed) {
        x.close(finder.winId()); // the title bar's close button
        ASSERT_TRUE(settle([&] { return !finder.isVisible(); }));
    } else {
        x.activate(main().winId());
        ASSERT_TRUE(settle([&] { return activeTitle(x) == main().windowTitle() && !overMain(finder); }))
            << qPrintable(stackText(x));
    }
    ASSERT_TRUE(settle([&] { return activeTitle(x) == main().windowTitle(); })) << qPrintable(stackText(x));

    clickOn(x, main().findChild<QPushButton*>(QStringLiteral("Button10"))); // "Music Finder"
    EXPECT_TRUE(settle([&] { return finder.isVisible() && inFrontOfMain(finder); })) << qPrintable(stackText(x));
    settle([] { return false; }, 1000);
    EXPECT_TRUE(inFrontOfMain(finder)) << "the main window came back over it: " << qPrintable(stackText(x));
    EXPECT_TRUE(grid->isVisible()) << "the finder came without its grid";
    EXPECT_FALSE(tree->isVisible());
    finder.hide();
}

INSTANTIATE_TEST_SUITE_P(Finder, MusicFinderButtonOnTheScreen,
                         ::testing::Values(FinderLeft{"ClosedWithTheTree", true},
                                           FinderLeft{"OpenBehindTheMainWindow", false}),
                         [](const ::testing::TestParamInfo<FinderLeft>& info) { return info.param.name; });

// Display mode calls the Music Finder up through the main window's "Music
// Finder" without a press on the button, so the tree stays on: the grid's
// "Clear filter" stays away from the volume slider that lies where it would
// be, and the effect list shows its text whole from its start.
TEST_F(WindowsInFrontOnTheScreen, TheFinderCalledUpWithTheTreeOnKeepsClearFilterAway)
{
    startFinderWithVoiceSets();
    musicfinder::ui::TForm6& finder = *windows->Form6;
    main().Button10Click();
    ASSERT_TRUE(shownInTheStack(x, finder));
    finder.Panel1Click();
    auto* tree = controlOf<QTreeWidget>(finder, "TreeView1");
    ASSERT_TRUE(tree->isVisible()) << qPrintable(messages.texts().join(QLatin1Char('|')));
    controlOf<QCheckBox>(finder, "CheckBox4")->setChecked(true); // "Adjust Voice Volume": the slider shows
    finder.hide();
    ASSERT_TRUE(settle([&] { return stackIndex(x.stacking(), finder.windowTitle()) < 0; }));

    main().Button10Click();
    ASSERT_TRUE(shownInTheStack(x, finder));
    ASSERT_TRUE(tree->isVisible());
    QWidget* clearFilter = controlOf<QWidget>(finder, "Button3");
    QWidget* slider = controlOf<QWidget>(finder, "TrackBar1");
    ASSERT_TRUE(slider->isVisible());
    EXPECT_FALSE(clearFilter->isVisible() && clearFilter->geometry().intersects(slider->geometry()))
        << "\"" << clearFilter->property("text").toString().toStdString() << "\" lies under the volume slider";
    auto* effects = controlOf<QComboBox>(finder, "ComboBox1");
    if (effects->isVisible()) {
        EXPECT_LE(effects->fontMetrics().horizontalAdvance(effects->currentText()), effects->lineEdit()->width())
            << "\"" << effects->currentText().toStdString() << "\" in a list " << effects->width() << " px wide";
        EXPECT_EQ(effects->lineEdit()->cursorPosition(), 0);
    }
    finder.hide();
}

// The tree switched on in a shown Music Finder takes the grid's place, also
// once an export, a compression or "Load csv file" has ended and given the
// controls back: no strip of the grid stays beside it. The effect buttons
// under it show their captions whole, inside the window.
TEST_F(WindowsInFrontOnTheScreen, TheVoiceSetTreeLeavesNoGridBesideItAndItsButtonsWhole)
{
    startFinderWithVoiceSets();
    musicfinder::ui::TForm6& finder = *windows->Form6;
    main().Button10Click();
    ASSERT_TRUE(shownInTheStack(x, finder));
    auto* grid = controlOf<QTableView>(finder, "DBGrid1");
    ASSERT_TRUE(grid->isVisible());

    finder.Panel1Click();
    auto* tree = controlOf<QTreeWidget>(finder, "TreeView1");
    ASSERT_TRUE(tree->isVisible());
    finder.endExport();
    EXPECT_FALSE(grid->isVisible()) << "the grid shows behind the tree";
    for (const char* name : {"Button29", "Button1", "Button28", "Button32", "Button30", "CheckBox5", "Button31",
                             "Button34", "Button33"}) {
        const QWidget* control = controlOf<QWidget>(finder, name);
        EXPECT_TRUE(control->isVisible()) << name;
        const auto* button = qobject_cast<const QPushButton*>(control);
        const int caption = button ? button->fontMetrics().horizontalAdvance(button->text()) + 8
                                   : control->sizeHint().width();
        EXPECT_GE(control->width(), caption) << name << " cuts its caption";
        EXPECT_LE(control->geometry().right(), finder.width()) << name << " runs past the window's edge";
    }
    finder.hide();
}

// Create Database with the import guide open. The guide's own "Create
// Database" takes the guide off the top for the build, whose default-bank
// picker then gives the main window the front; the guide shown again from the
// menu is the window kept above it is made as. Started from the main menu, the
// build leaves the guide kept above through its picker. Either way a click in
// the main window's list leaves the guide in front.
struct CreateDatabaseFrom {
    const char* name;
    bool guidesButton;
};

class ImportGuideOnTheScreen : public WindowsInFrontOnTheScreen,
                               public ::testing::WithParamInterface<CreateDatabaseFrom> {};

TEST_P(ImportGuideOnTheScreen, TheGuideStaysInFrontOfTheMainWindowAfterTheDefaultBankPicker)
{
    startOverSongs();
    ASSERT_TRUE(shownInTheStack(x, main()));
    songdb::ui::TForm26& guide = *windows->Form26;
    guide.show();
    ASSERT_TRUE(settle([&] { return overMain(guide); })) << qPrintable(stackText(x));

    // The default-bank picker: a modal window of the main window's that takes
    // the focus and closes again.
    bool picked = false;
    dialogs.whenClosed = [&] {
        showModalAWhile(x, QStringLiteral("Open"), &main());
        picked = true;
    };
    for (int i = 0; i < 4; ++i)
        messages.answerNext(true);
    if (GetParam().guidesButton) {
        // The click lands where the window manager shows the guide: on a busy
        // machine it frames and moves the guide a while after the program
        // placed it (over the main window's middle, once that is drawn).
        ASSERT_TRUE(settle([&] { return shownWhereThePlaceIs(guide); }, 30000)) << qPrintable(stackText(x));
        clickOn(x, guide.Button5); // "Create Database"
    }
    else
        main().menuItem5()->trigger();
    ASSERT_TRUE(settle([&] { return picked && main().ActiveFunctionName.isEmpty(); }, 30000))
        << qPrintable(messages.texts().join(QLatin1Char('|')));
    dialogs.whenClosed = nullptr;
    settle([] { return false; }, 500);
    if (GetParam().guidesButton) {
        EXPECT_FALSE(overMain(guide)) << "the guide stayed on top: " << qPrintable(stackText(x));
        main().findChild<QAction*>(QStringLiteral("MenuItem26"))->trigger(); // "Help for importing registrations"
    }
    ASSERT_TRUE(settle([&] { return overMain(guide); })) << qPrintable(stackText(x));

    QAbstractItemView* grid = main().songGrid();
    ASSERT_GT(grid->model()->rowCount(), 0);
    QPoint onRow;
    for (int column = 0; column < grid->model()->columnCount() && onRow.isNull(); ++column) {
        const QPoint at = grid->viewport()->mapToGlobal(grid->visualRect(grid->model()->index(0, column)).center());
        if (!guide.frameGeometry().adjusted(-2, -2, 2, 2).contains(at)
            && grid->viewport()->rect().contains(grid->viewport()->mapFromGlobal(at)))
            onRow = at;
    }
    ASSERT_FALSE(onRow.isNull()) << "the guide covers the main grid's first row";
    x.click(onRow.x(), onRow.y());
    ASSERT_TRUE(settle([&] { return activeTitle(x) == main().windowTitle(); })) << qPrintable(stackText(x));
    settle([] { return false; }, 1000);
    EXPECT_TRUE(overMain(guide)) << "the click in the main window laid it over the guide: " << qPrintable(stackText(x));
    guide.hide();
}

// The window manager's frame of the shown window with that title; empty
// while none shows.
QRect frameOnScreen(const X11Clients& x, const QString& title)
{
    for (const ClientWindow& w : x.stacking())
        if (w.viewable && w.title == title)
            return w.frame;
    return {};
}

// Whether a window's middle lies within an eighth of the owner's size of the
// owner's middle: over it, not in a corner or where the owner was.
bool centredOn(const QRect& window, const QRect& owner)
{
    const QPoint off = window.center() - owner.center();
    return !window.isEmpty() && !owner.isEmpty() && std::abs(off.x()) <= owner.width() / 8
        && std::abs(off.y()) <= owner.height() / 8;
}

// The main window moved elsewhere, as a hand drags it by its title bar,
// while the import guide is open: the guide stays centred on it, where it now
// is (the desktop repaints nothing for a move).
TEST_F(WindowsInFrontOnTheScreen, TheImportGuideStaysCentredOnTheMainWindowWhenThatMoves)
{
    startOverSongs();
    ASSERT_TRUE(shownInTheStack(x, main()));
    // Smaller than the screen, so that it has room to move.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    main().setMinimumSize(0, 0);
    main().resize(area.width() * 2 / 3, area.height() * 2 / 3);
    ASSERT_TRUE(settle([&] { return frameOnScreen(x, main().windowTitle()).width() < area.width() * 3 / 4; }, 10000));
    songdb::ui::TForm26& guide = *windows->Form26;
    guide.show();
    ASSERT_TRUE(settle([&] { return overMain(guide) && shownWhereThePlaceIs(guide); }, 10000))
        << qPrintable(stackText(x));
    settle([] { return false; }, 500);
    const QRect before = frameOnScreen(x, main().windowTitle());

    main().move(area.right() - 10 - before.width(), area.bottom() - 10 - before.height());
    ASSERT_TRUE(settle([&] { return frameOnScreen(x, main().windowTitle()).topLeft() != before.topLeft(); }, 10000))
        << "the main window did not move";
    const auto guideOnMain = [&] {
        return centredOn(frameOnScreen(x, guide.windowTitle()), frameOnScreen(x, main().windowTitle()));
    };
    EXPECT_TRUE(settle(guideOnMain, 10000))
        << "the guide's middle at " << frameOnScreen(x, guide.windowTitle()).center().x() << ','
        << frameOnScreen(x, guide.windowTitle()).center().y() << ", the main window's at "
        << frameOnScreen(x, main().windowTitle()).center().x() << ','
        << frameOnScreen(x, main().windowTitle()).center().y() << ", it was at " << before.center().x() << ','
        << before.center().y();
    guide.hide();
}

// Setup's "Add USB": the Memory locations window comes in Setup's place,
// over where the musician worked, with the focus for the first folder name.
TEST_F(WindowsInFrontOnTheScreen, AddUsbShowsTheMemoryLocationsInSetupsPlaceWithTheFocus)
{
    startOverSongs();
    ASSERT_TRUE(shownInTheStack(x, main()));
    main().MenuItem3Click(); // the main menu's "Setup"
    app::ui::TForm1& setup = *windows->Form1;
    ASSERT_TRUE(settle([&] { return setup.isVisible() && shownWhereThePlaceIs(setup); }, 10000))
        << qPrintable(stackText(x));
    settle([] { return false; }, 500);
    const QRect setupFrame = frameOnScreen(x, setup.windowTitle());
    auto* addUsb = setup.findChild<QPushButton*>(QStringLiteral("Button18"));
    ASSERT_NE(addUsb, nullptr);
    ASSERT_TRUE(addUsb->isVisible());
    clickOn(x, addUsb);
    QWidget& locations = *windows->Form13;
    ASSERT_TRUE(settle([&] { return locations.isVisible() && !setup.isVisible(); }, 10000));
    EXPECT_TRUE(settle([&] { return activeTitle(x) == locations.windowTitle(); }, 10000))
        << "without the focus: " << qPrintable(stackText(x));
    EXPECT_TRUE(settle([&] { return centredOn(frameOnScreen(x, locations.windowTitle()), setupFrame); }, 5000))
        << "Memory locations at " << frameOnScreen(x, locations.windowTitle()).x() << ','
        << frameOnScreen(x, locations.windowTitle()).y() << ' ' << frameOnScreen(x, locations.windowTitle()).width()
        << 'x' << frameOnScreen(x, locations.windowTitle()).height() << ", Setup was at " << setupFrame.x() << ','
        << setupFrame.y() << ' ' << setupFrame.width() << 'x' << setupFrame.height();
    locations.hide();
}

INSTANTIATE_TEST_SUITE_P(Guide, ImportGuideOnTheScreen,
                         ::testing::Values(CreateDatabaseFrom{"GuidesButtonThenTheMenu", true},
                                           CreateDatabaseFrom{"MainMenu", false}),
                         [](const ::testing::TestParamInfo<CreateDatabaseFrom>& info) { return info.param.name; });

} // namespace
} // namespace brenkolt::test
