// Tool windows of the main menu on the wired program: a window that refuses to
// open gives the user the window they came from back, and no window leaves its
// busy name behind when it is closed by its title bar.

#include "test_main_window_fixture.h"

#include "app/session.h"
#include "app/ui/session_services.h"
#include "app/ui/stage_stacking.h"
#include "app/ui/tool_places.h"
#include "foundation/ui/screen_fit.h"
#include "foundation/ui/window_places.h"
#include "app/ui/tform1.h"
#include "app/ui/window_wiring.h"
#include "bank/ui/tform19.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform12.h"
#include "batch/ui/tform21.h"
#include "batch/ui/tform9.h"
#include "musicfinder/ui/tform6.h"
#include "playlist/ui/tform15.h"
#include "playlist/ui/tform4.h"
#include "script/ui/tform16.h"
#include "songdb/ui/tform25.h"
#include "songdb/ui/tform26.h"
#include "sync/ui/tform14.h"
#include "sync/ui/tform3.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QSet>
#include <QTimer>
#include <QDialog>
#include <QWindow>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QPalette>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace brenkolt::test {
namespace {

// The tool windows of the main menu with their openers; "Set Hex Code" keeps
// no busy name of its own.
struct MenuTool {
    const char* name;
    void (app::ui::TForm2::*open)();
    std::function<QWidget*(app::ui::WindowSet&)> window;
    bool setsBusyName = true;
};

const std::vector<MenuTool>& menuTools()
{
    static const std::vector<MenuTool> tools = {
        {"Setup", &app::ui::TForm2::MenuItem3Click, [](auto& w) -> QWidget* { return w.Form1; }},
        {"Sync", &app::ui::TForm2::MenuItem4Click, [](auto& w) -> QWidget* { return w.Form3; }},
        {"Remove special charters", &app::ui::TForm2::MenuItem15Click, [](auto& w) -> QWidget* { return w.Form14; }},
        {"Create directories", &app::ui::TForm2::MenuItem25Click, [](auto& w) -> QWidget* { return w.Form25; }},
        {"Import FNR", &app::ui::TForm2::MenuItem9Click, [](auto& w) -> QWidget* { return w.Form9; }},
        {"Change path entries", &app::ui::TForm2::MenuItem11Click, [](auto& w) -> QWidget* { return w.Form10; }},
        {"Change entries", &app::ui::TForm2::MenuItem13Click, [](auto& w) -> QWidget* { return w.Form11; }},
        {"Delete/Import content", &app::ui::TForm2::MenuItem23Click, [](auto& w) -> QWidget* { return w.Form19; }},
        {"Create/edit playlist", &app::ui::TForm2::MenuItem17Click, [](auto& w) -> QWidget* { return w.Form15; }},
        {"Convert registrations", &app::ui::TForm2::MenuItem24Click, [](auto& w) -> QWidget* { return w.Form21; }},
        {"Monitor/Create scripts", &app::ui::TForm2::MenuItem22Click, [](auto& w) -> QWidget* { return w.Form16; }},
        {"Set Hex Code", &app::ui::TForm2::MenuItem14Click, [](auto& w) -> QWidget* { return w.Form12; }, false},
    };
    return tools;
}

class ToolWindowLifecycle : public ::testing::Test {
protected:
    ToolWindowLifecycle()
    {
        f.context.texts.load(QStringLiteral("EN"));
        f.messages.setTexts(&f.context.texts);
        f.database.open = true;
    }
    ~ToolWindowLifecycle() override
    {
        wiring.reset();
        f.windows.reset();
    }

    void start()
    {
        f.start();
        wiring = std::make_unique<app::ui::WindowWiring>(f.context, *f.windows, f.settingsFile, nullptr);
        main().show();
        // A message window runs the event loop while it is open, as the real
        // ones do: whatever waits for it (an activation) happens meanwhile.
        f.messages.whileOpen = [](const ScriptedMessages::Record&) { QCoreApplication::processEvents(); };
    }

    // The tool's window, opened by its menu item.
    QWidget* openFromMenu(const MenuTool& tool)
    {
        QWidget* window = tool.window(windows());
        if (window) {
            (main().*tool.open)();
            QCoreApplication::processEvents();
        }
        return window;
    }

    void setPartChannels(int r1, int r2, int r3, int left, int fnr)
    {
        foundation::SetupValues& setup = f.context.settings.setup;
        setup.r1Channel = r1;
        setup.r2Channel = r2;
        setup.r3Channel = r3;
        setup.leftChannel = left;
        setup.fnrChannel = fnr;
    }

    app::ui::TForm2& main() { return f.main(); }
    app::ui::WindowSet& windows() { return *f.windows; }

    MainWindowFixture f;
    std::unique_ptr<app::ui::WindowWiring> wiring;
};

TEST_F(ToolWindowLifecycle, ARefusedScriptWindowGivesTheMainWindowBackWithOneAlert)
{
    struct Case {
        const char* what;
        int channels[5];
        const char* alert;
    };
    const Case cases[] = {
        {"a part channel 0 (Setup's default)", {0, 0, 0, 0, 0}, "17223"},
        {"two equal channels", {1, 2, 3, 3, 5}, "17224"},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.messages.clear();
        main().activateWindow(); // the user works in the main window
        QCoreApplication::processEvents();
        setPartChannels(c.channels[0], c.channels[1], c.channels[2], c.channels[3], c.channels[4]);
        main().MenuItem22Click();
        QCoreApplication::processEvents(); // the script window's activation

        EXPECT_FALSE(windows().Form16->isVisible());
        EXPECT_TRUE(main().isVisible());
        EXPECT_FALSE(main().isMinimized()) << "no window would be left to the user";
        EXPECT_EQ(f.messages.count(QStringLiteral("ShowAlert")), 1) << qPrintable(f.messages.texts().join('|'));
        EXPECT_TRUE(f.messages.anyTextContains(f.context.text(QLatin1String(c.alert))));
        EXPECT_EQ(f.messages.records().front().owner, &main()) << "the alert stands over the window left";
        EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    }

    // With the channels set the window opens and stays.
    f.messages.clear();
    main().activateWindow();
    QCoreApplication::processEvents();
    setPartChannels(1, 2, 3, 4, 5);
    main().MenuItem22Click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(windows().Form16->isVisible());
    EXPECT_EQ(f.messages.count(QStringLiteral("ShowAlert")), 0);
}

// The Music Finder opened over a running viewer is kept above it: the script
// window opened from the menu then is kept above with it (the window manager
// would leave it under the finder), its notes go with it, not with the
// finder they would hand the focus back to as they close, and once display
// mode is over neither is kept above.
TEST_F(ToolWindowLifecycle, TheScriptWindowOpenedOverTheMusicFinderKeptAboveIsKeptAboveWithItsNotes)
{
    setPartChannels(1, 2, 3, 4, 5);
    start();
    const auto keptAbove = [](const QWidget* w) { return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); };
    windows().session().performance().WordViewerRunning = true;
    main().Button10Click(); // "Music Finder"
    QCoreApplication::processEvents();
    QWidget* finder = windows().Form6;
    ASSERT_TRUE(finder->isVisible());
    ASSERT_TRUE(keptAbove(finder));

    main().MenuItem22Click(); // "Monitor/Create scripts"
    QCoreApplication::processEvents();
    QWidget* monitor = windows().Form16;
    ASSERT_TRUE(monitor->isVisible());
    EXPECT_TRUE(keptAbove(monitor)) << "opened under the Music Finder";

    QDialog note(monitor);
    note.show();
    QCoreApplication::processEvents();
    ASSERT_NE(note.windowHandle(), nullptr);
    EXPECT_EQ(note.windowHandle()->transientParent(), monitor->windowHandle())
        << "the note hands the focus to another window as it closes";
    note.hide();

    windows().stageStacking().displayModeLeft();
    EXPECT_FALSE(keptAbove(finder));
    EXPECT_FALSE(keptAbove(monitor)) << "kept above once display mode is over";
}

// The shortcut bar shows and the script window, kept above too, is raised
// over it with no new activation (a click into the active window): the order
// the window manager reports lays the bar over it again. A bar on top, or a
// note over it, is left as it lies.
TEST_F(ToolWindowLifecycle, TheBarIsLaidOverAWindowRaisedOverItWithoutAnActivation)
{
    start();
    QWidget* bar = windows().Form17;
    QWidget* script = windows().Form16;
    bar->resize(400, 35);
    bar->show();
    script->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(bar->windowHandle() && script->windowHandle());
    const auto id = [](QWidget* window) { return quint64(window->windowHandle()->winId()); };
    const QString barKeptAbove = QStringLiteral("keepAbove %1").arg(id(bar));

    f.desktop.clearCalls();
    f.desktop.restack({id(script), id(bar), id(&main())});
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.desktop.calls().contains(barKeptAbove)) << qPrintable(f.desktop.calls().join(", "));

    f.desktop.clearCalls();
    f.desktop.restack({id(bar), id(script), id(&main())});
    QDialog note(bar);
    note.show();
    QCoreApplication::processEvents();
    f.desktop.clearCalls();
    f.desktop.restack({id(&note), id(bar), id(script), id(&main())});
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.desktop.calls().contains(barKeptAbove)) << qPrintable(f.desktop.calls().join(", "));
    note.hide();
    script->hide();
    bar->hide();
}

// The script window opened from the menu over the Music Finder lies over it
// in every order the stage lays while it stays open, as after a way out of
// display mode (also one that "Record On" takes as it rewinds a viewer that
// does not run) and after the tray's click, with the focus; the main window
// the menu minimized is left out, not raised nor handed the focus. Closed
// (which gives the main window back) and shown again, it lies where the
// order puts it, under the Music Finder.
TEST_F(ToolWindowLifecycle, TheScriptWindowOpenedOverTheMusicFinderStaysOverItInEveryOrderLaid)
{
    setPartChannels(1, 2, 3, 4, 5);
    start();
    main().Button10Click(); // "Music Finder"
    QCoreApplication::processEvents();
    QWidget* finder = windows().Form6;
    ASSERT_TRUE(finder->isVisible());
    main().MenuItem22Click(); // "Monitor/Create scripts"
    QCoreApplication::processEvents();
    QWidget* monitor = windows().Form16;
    ASSERT_TRUE(monitor->isVisible());
    ASSERT_TRUE(main().isMinimized());
    windows().session().display().MonitorWasVisible = true;
    windows().session().display().MusicFinderWasVisible = true;

    app::ui::StageStacking& stage = windows().stageStacking();
    const QList<QWidget*> finderThenScript{finder, monitor};
    EXPECT_EQ(stage.afterToolOpened(monitor), finderThenScript);
    EXPECT_EQ(stage.afterDisplayMode(), finderThenScript);
    EXPECT_EQ(stage.afterTrayClick(), finderThenScript);

    monitor->close();
    QCoreApplication::processEvents();
    monitor->show(); // as "e" shows it
    QCoreApplication::processEvents();
    const QList<QWidget*> shownAgain = stage.afterDisplayMode();
    EXPECT_LT(shownAgain.indexOf(monitor), shownAgain.indexOf(finder));
    monitor->close();
}

// Every opener that sets a busy name: open the tool, close it by its title bar,
// and another tool opens afterwards.
TEST_F(ToolWindowLifecycle, NoBusyNameOutlivesAToolWindowClosedByItsTitleBar)
{
    setPartChannels(1, 2, 3, 4, 5);
    f.context.settings.setup.dbFolder = f.home.path() + QStringLiteral("Usb1/DB");
    f.context.settings.setup.bankFolder = f.home.path() + QStringLiteral("Usb1/Bank");
    start();
    for (const MenuTool& opener : menuTools()) {
        if (!opener.setsBusyName)
            continue;
        SCOPED_TRACE(opener.name);
        QWidget* window = openFromMenu(opener);
        ASSERT_TRUE(window && window->isVisible());
        ASSERT_FALSE(main().ActiveFunctionName.isEmpty());

        window->close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(main().ActiveFunctionName.isEmpty()) << qPrintable(main().ActiveFunctionName);

        // Another tool opens, without alert 2244.
        f.messages.clear();
        main().MenuItem14Click(); // "Set HEX code" keeps no busy name of its own
        main().MenuItem24Click();
        EXPECT_TRUE(windows().Form21->isVisible());
        EXPECT_EQ(f.messages.count(QStringLiteral("ShowAlert")), 0) << qPrintable(f.messages.texts().join('|'));
        windows().Form21->close();
        windows().Form12->close();
        QCoreApplication::processEvents();
        EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    }
}

// The program ends (a restart after an import's Create Database) with "Import
// FNR / MIDI / MP3" still up: its hide meets the main window's handler while
// every window is whole. (Where a handler read a window already gone, the
// sanitizer build stops here.)
TEST_F(ToolWindowLifecycle, TheProgramEndsWithABankToolUp)
{
    setPartChannels(1, 2, 3, 4, 5);
    f.context.settings.setup.dbFolder = f.home.path() + QStringLiteral("Usb1/DB");
    f.context.settings.setup.bankFolder = f.home.path() + QStringLiteral("Usb1/Bank");
    start();
    for (const MenuTool& tool : menuTools())
        if (tool.window(windows()) == windows().Form9)
            openFromMenu(tool);
    ASSERT_TRUE(windows().Form9->isVisible());
    wiring.reset();
    f.windows.reset();
}

// A tool of the menu that the program places nowhere else opens over the
// main window, wherever that stands, inside the screen and off its "Menu":
// left to the window system it opened in the screen's corner, over the menu.
TEST_F(ToolWindowLifecycle, ToolsOpenOverTheMainWindowOffItsMenu)
{
    // The tools that place themselves nowhere else.
    const QStringList placedOverTheMainWindow = {QStringLiteral("Create directories"),
                                                 QStringLiteral("Delete/Import content"),
                                                 QStringLiteral("Create/edit playlist"),
                                                 QStringLiteral("Convert registrations"), QStringLiteral("Set Hex Code")};
    f.context.settings.setup.dbFolder = f.home.path() + QStringLiteral("Usb1/DB");
    f.context.settings.setup.bankFolder = f.home.path() + QStringLiteral("Usb1/Bank");
    start();
    // The first activation places the main window on its monitor.
    QCoreApplication::processEvents();
    const QRect screen = main().screen()->availableGeometry();
    QMenuBar* bar = main().menuBar();
    for (const QPoint& mainAt : {screen.topLeft(), screen.topLeft() + QPoint(60, 40)}) {
        main().move(mainAt);
        QCoreApplication::processEvents();
        ASSERT_EQ(main().pos(), mainAt);
        QAction* menuTitle = bar->actions().value(0);
        ASSERT_NE(menuTitle, nullptr);
        const QRect menu(bar->mapToGlobal(bar->actionGeometry(menuTitle).topLeft()),
                         bar->actionGeometry(menuTitle).size());
        for (const MenuTool& opener : menuTools()) {
            if (!placedOverTheMainWindow.contains(QLatin1String(opener.name)))
                continue;
            SCOPED_TRACE(opener.name);
            QWidget* window = openFromMenu(opener);
            ASSERT_TRUE(window && window->isVisible());
            const QRect frame = window->frameGeometry();
            // This screen is smaller than some tools; each that fits lies inside.
            const bool fits = frame.width() <= screen.width() && frame.height() <= screen.height();
            EXPECT_TRUE(!fits || screen.contains(frame))
                << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x' << frame.height();
            EXPECT_FALSE(frame.intersects(menu)) << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x'
                                                 << frame.height() << " over the menu at " << menu.x() << ','
                                                 << menu.y() << ' ' << menu.width() << 'x' << menu.height();
            EXPECT_TRUE(main().frameGeometry().contains(frame.center()))
                << frame.x() << ',' << frame.y() << " not over the main window";
            window->close();
            QCoreApplication::processEvents();
        }
    }
}

// Counts each window's shows, such as a tool's that hides again at once when
// its picker is cancelled.
class ShowsSeen final : public QObject {
public:
    QSet<QObject*> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown.insert(watched);
        return QObject::eventFilter(watched, event);
    }
};

// Every opener of the program, walked on the wired windows: each item of the
// main window's menus, each of its buttons, and each button of the script
// window and of the Music Finder. A tool window any of them shows stands
// where the one routine (ToolPlaces) put it as it showed, off the main
// window's "Menu" and over the window it was opened from: an opener that
// places its tool itself, before or after the show, fails here.
TEST_F(ToolWindowLifecycle, EveryOpenerLeavesItsToolWhereTheOneRoutinePlacedIt)
{
    f.context.settings.setup.dbFolder = f.home.path() + QStringLiteral("Usb1/DB");
    f.context.settings.setup.bankFolder = f.home.path() + QStringLiteral("Usb1/Bank");
    setPartChannels(1, 2, 3, 4, 5);
    start();
    QCoreApplication::processEvents();
    // What ends or starts the program again, or shows a window of its own
    // kind the walk would then have to put away: none of them opens a tool.
    const QStringList notWalked = {QStringLiteral("MenuItem2"),  // Exit
                                   QStringLiteral("ToggleBox3"), // German: starts again
                                   QStringLiteral("BitBtn1")};   // the script window's Exit
    app::ui::ToolPlaces& places = windows().toolPlaces();
    QSet<QWidget*> reached;
    ShowsSeen shows;
    for (QWidget* tool : places.tools())
        tool->installEventFilter(&shows);
    // A picker or an input question an opener asks is cancelled as it waits.
    QTimer cancelModal;
    QObject::connect(&cancelModal, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    cancelModal.start(20);
    const auto putAway = [&](QWidget* keep) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &main() && w != keep && w->isVisible() && !w->windowFlags().testFlag(Qt::Popup))
                w->close();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &main() && w != keep && w->isVisible() && !qobject_cast<QMenu*>(w))
                w->hide();
        main().ActiveFunctionName.clear();
        QCoreApplication::processEvents();
    };
    const auto check = [&](const QString& opener, QWidget* openedFrom) {
        for (QWidget* tool : places.tools()) {
            if (!tool->isVisible())
                continue;
            SCOPED_TRACE(qPrintable(opener + QStringLiteral(" showed ") + tool->windowTitle()));
            reached.insert(tool);
            const std::optional<QPoint> placed = places.placedAt(tool);
            ASSERT_TRUE(placed.has_value()) << "shown without the routine";
            EXPECT_EQ(tool->pos(), *placed) << "moved after the routine placed it";
            const QRect frame = tool->frameGeometry();
            const QRect menu = foundation::ui::menuTitlesOf(main());
            // This screen is lower than some tools; each that fits below the
            // menu leaves it free.
            const QRect area = main().screen()->availableGeometry();
            const int framed = frame.height() + foundation::ui::kLargestWindowFrame.top()
                + foundation::ui::kLargestWindowFrame.bottom();
            // "Load csv file" and "Export" open in the middle of the screen.
            if (framed <= area.bottom() - menu.bottom()
                && places.placingOf(tool) != app::ui::ToolPlaces::Placing::MiddleOfOpenersScreen) {
                EXPECT_FALSE(frame.intersects(menu)) << "over the main window's \"Menu\"";
            }
            if (openedFrom != &main()) {
                EXPECT_TRUE(frame.intersects(openedFrom->frameGeometry())) << "not over the window it was opened from";
            }
        }
    };
    const auto walk = [&](QWidget& from, const std::function<void()>& reopen) {
        QList<QPair<QString, std::function<void()>>> openers;
        if (&from == &main()) {
            std::function<void(QMenu*)> items = [&](QMenu* menu) {
                for (QAction* action : menu->actions()) {
                    if (action->isSeparator())
                        continue;
                    if (action->menu())
                        items(action->menu());
                    else if (!action->objectName().isEmpty())
                        openers.append({action->objectName(), [action] { action->trigger(); }});
                }
            };
            for (QAction* title : main().menuBar()->actions())
                if (title->menu())
                    items(title->menu());
        }
        for (QAbstractButton* button : from.findChildren<QAbstractButton*>())
            if (!button->objectName().isEmpty())
                openers.append({button->objectName(), [button] { button->click(); }});
        for (const auto& [name, open] : openers) {
            if (notWalked.contains(name))
                continue;
            SCOPED_TRACE(qPrintable(from.objectName() + QLatin1Char(' ') + name));
            reopen();
            while (f.messages.pendingAnswers() < 4)
                f.messages.answerNext(false);
            open();
            QCoreApplication::processEvents();
            check(from.objectName() + QLatin1Char(' ') + name, &from);
            putAway(&from);
        }
    };
    walk(main(), [&] {
        main().show();
        main().activateWindow();
        QCoreApplication::processEvents();
    });
    walk(*windows().Form16, [&] {
        if (!windows().Form16->isVisible())
            main().MenuItem22Click();
        windows().Form16->activateWindow();
        QCoreApplication::processEvents();
    });
    putAway(nullptr);
    walk(*windows().Form6, [&] {
        if (!windows().Form6->isVisible()) {
            main().show();
            main().Button10Click(); // "Music Finder"
        }
        windows().Form6->activateWindow();
        QCoreApplication::processEvents();
    });
    // "Export" and "Load csv" need a Music Finder table the walk has none
    // of: switched off or refused there, their openers are called as such.
    for (void (musicfinder::ui::TForm6::*open)() : {&musicfinder::ui::TForm6::Button4Click,
                                                    &musicfinder::ui::TForm6::Button5Click}) {
        putAway(nullptr);
        main().show();
        main().Button10Click();
        QCoreApplication::processEvents();
        (windows().Form6->*open)();
        QCoreApplication::processEvents();
        check(QStringLiteral("Music Finder"), windows().Form6);
    }
    putAway(nullptr);
    for (QWidget* tool : places.tools())
        EXPECT_TRUE(reached.contains(tool) || shows.shown.contains(tool)) << "no opener reached " << qPrintable(tool->windowTitle());
}

// The import guide's "Sync Comp.<>Workst." opens the Sync window through the
// menu's opener: closing it by its title bar frees the other tools.
TEST_F(ToolWindowLifecycle, SyncOpenedFromTheImportGuideFreesTheToolsWhenClosed)
{
    f.context.settings.setup.dbFolder = f.home.path() + QStringLiteral("Usb1/DB");
    f.context.settings.setup.bankFolder = f.home.path() + QStringLiteral("Usb1/Bank");
    start();
    main().MenuItem26Click();
    ASSERT_TRUE(windows().Form26->isVisible());
    windows().Form26->Button2->click();
    ASSERT_TRUE(windows().Form3->isVisible());
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Sync Computer<>Workst"));
    windows().Form3->close();
    QCoreApplication::processEvents();
    f.messages.clear();
    main().MenuItem25Click();
    EXPECT_TRUE(windows().Form25->isVisible());
    EXPECT_FALSE(f.messages.anyTextContains(QStringLiteral("still active")));
}

// Made, the Sync window has the Playlist window place itself anew at its next
// activation; activated, it paints the main window's "R3" field in the edit
// colour.
TEST_F(ToolWindowLifecycle, SyncWindowReachesThePlaylistAndTheMainWindow)
{
    f.context.settings.setup.dbFolder = f.home.path() + QStringLiteral("Usb1/DB");
    f.context.settings.setup.bankFolder = f.home.path() + QStringLiteral("Usb1/Bank");
    f.context.settings.colours.ColorEditBackgr = 0x00336699;
    start();
    EXPECT_TRUE(windows().Form4->PlaylistFirstActivate);
    auto* zone = main().findChild<QLineEdit*>(QStringLiteral("Edit8"));
    ASSERT_NE(zone, nullptr);
    zone->setPalette(QPalette(Qt::white));
    main().MenuItem4Click();
    ASSERT_TRUE(windows().Form3->isVisible());
    windows().Form3->FormActivate();
    EXPECT_EQ(zone->palette().color(QPalette::Base), QColor(0x99, 0x66, 0x33));
}

// The Sync window's Exit stores its choices and writes the settings; a change
// of configuration and the main menu's Exit both run it.
TEST_F(ToolWindowLifecycle, ConfigurationChangeAndMainExitRunTheSyncWindowsExit)
{
    f.context.settings.setup.dbFolder = f.home.path() + QStringLiteral("Usb1/DB");
    f.context.settings.setup.bankFolder = f.home.path() + QStringLiteral("Usb1/Bank");
    start();
    app::ui::SessionServices sessionServices(*f.session);
    sessionServices.attach(&windows(), wiring.get());
    for (const bool byExit : {false, true}) {
        SCOPED_TRACE(byExit ? "main Exit" : "configuration change");
        main().ActiveFunctionName.clear();
        main().MenuItem4Click();
        ASSERT_TRUE(windows().Form3->isVisible());
        windows().Form3->FormActivate();
        EXPECT_TRUE(f.session->toolRunState().SyncOrCreateActive);
        windows().Form3->setWorkstationFolder(sync::ui::TForm3::Kind::Midi, QStringLiteral("/media/stick/Midi"));
        windows().Form3->setFromWorkstation(false);
        f.settingsFile.modes.clear();
        if (byExit)
            main().MenuItem2Click();
        else
            sessionServices.saveSyncChoices();
        EXPECT_FALSE(windows().Form3->isVisible());
        EXPECT_FALSE(f.session->toolRunState().SyncOrCreateActive);
        EXPECT_TRUE(f.settingsFile.modes.contains(QStringLiteral("W")));
        EXPECT_EQ(f.context.settings.WorkstationMidiDir, QStringLiteral("/media/stick/Midi"));
        EXPECT_EQ(f.context.settings.SyncSourceUsb, QLatin1Char('0'));
        EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    }
}

} // namespace
} // namespace brenkolt::test
