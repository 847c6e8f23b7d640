// The batch tools' windows where the window manager frames them, opened the
// musician's way: "Menu", "Batch Processing" and the tool clicked on the real
// program's main window through the X server, in English and in German. Each
// tool opens over the main window, whole on the screen and off its "Menu";
// once it is closed by its title bar the main window stands where it stood.
// And a playlist appended to and changed by "Create/edit playlist" leaves no
// Playlist window behind: the next song from the grid, left by Esc, brings
// back the main window alone.

#include "tests/journey/ui/journey_fixture.h"

#include "app/ui/performance_parts.h"
#include "bank/ui/tform19.h"
#include "batch/ui/tform11.h"
#include "playlist/ui/tform15.h"
#include "playlist/ui/tform4.h"
#include "songdb/ui/song_grid.h"
#include "tests/support/bank_builder.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include <functional>

namespace brenkolt::test {
namespace {

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where a tool's menu item lies, in the main window's own area, and the
// title its window shows.
struct ToolRoute {
    const char* item;
    QString title;
    QPoint batch;
    QPoint tool;
};

class ToolWindows : public Journey, public ::testing::WithParamInterface<const char*> {
protected:
    bool german() const { return QByteArray(GetParam()) == "DE"; }

    // The evening, in the parameter's language.
    void prepareInLanguage()
    {
        prepareEvening();
        if (HasFatalFailure() || !german())
            return;
        click(&main(), "ToggleBox3"); // "German" writes the choice and starts again
        ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; })) << qPrintable(watcher->take().join('\n'));
        startInProcess();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(program->context->LanguageCode, QStringLiteral("DE"));
    }

    // Read in this process, whose windows are laid out by the same code on a
    // screen of the same size: "Menu", and each tool's item beside "Batch
    // Processing", where the menus open.
    void notePlaces()
    {
        QMenuBar* bar = main().menuBar();
        auto* popup = main().findChild<QMenu*>(QStringLiteral("MenuItem1"));
        auto* batch = main().findChild<QAction*>(QStringLiteral("MenuItem10"));
        ASSERT_TRUE(bar && popup && batch && batch->menu());
        QMenu* tools = batch->menu();
        const QRect title = bar->actionGeometry(popup->menuAction());
        m_menuTitle = QRect(bar->mapTo(&main(), title.topLeft()), title.size());
        const QPoint menuAt = bar->mapTo(&main(), title.bottomLeft());
        const QRect batchItem = popup->actionGeometry(batch);
        const QRect first = tools->actionGeometry(tools->actions().first());
        const std::pair<const char*, QWidget*> forms[] = {{"MenuItem13", windows().Form11},
                                                          {"MenuItem23", windows().Form19},
                                                          {"MenuItem17", windows().Form15}};
        for (const auto& pair : forms) {
            const char* item = pair.first;
            QWidget* form = pair.second;
            auto* action = main().findChild<QAction*>(QLatin1String(item));
            ASSERT_NE(action, nullptr) << item;
            const QRect entry = tools->actionGeometry(action);
            // Its title as the window shows it, in the program's language.
            menu(item);
            ASSERT_TRUE(waitUntil([&] { return form->isVisible(); })) << item;
            const QString shownTitle = form->windowTitle();
            form->close();
            ASSERT_TRUE(waitUntil([&] { return !form->isVisible(); })) << item;
            // The sub-menu opens beside its item with its first entry level with it.
            m_routes.append({item, shownTitle, menuAt + batchItem.center(),
                             menuAt + QPoint(popup->sizeHint().width() + entry.center().x(),
                                             batchItem.top() + entry.center().y() - first.top())});
        }
    }

    // The tool opened on the real program's main window: its window as the
    // window manager shows it, none when it did not come.
    ClientWindow openTool(X11Clients& x, const ClientWindow& mainWindow, const ToolRoute& route)
    {
        ClientWindow tool;
        waitUntil([&] {
            const QRect area = shownWindow(x, mainWindow.title, 0).client;
            if (area.isEmpty())
                return false;
            const QPoint batchAt = area.topLeft() + route.batch;
            const QPoint toolAt = area.topLeft() + route.tool;
            const QPoint menuAt = area.topLeft() + m_menuTitle.center();
            x.click(menuAt.x(), menuAt.y());
            if (waitUntil([&] { return x.popupShownAt(batchAt.x(), batchAt.y()); }, 5000)) {
                x.click(batchAt.x(), batchAt.y());
                if (waitUntil([&] { return x.popupShownAt(toolAt.x(), toolAt.y()); }, 5000)) {
                    x.click(toolAt.x(), toolAt.y());
                    if (waitUntil([&] { return (tool = shownWindow(x, route.title, 0)).id != 0; }, 5000))
                        return true;
                }
            }
            // A menu left open by a click the program did not take is closed.
            x.typeKey("Escape");
            x.typeKey("Escape");
            return false;
        }, kStartWaitMs);
        return tool;
    }

    QRect m_menuTitle;
    QList<ToolRoute> m_routes;
};

// Delete/Import content and Create/edit playlist, kept above, open over the
// main window and leave its "Menu" in reach; Change entries, which steps the
// main window aside where the screen has no room beside its bank columns,
// puts it back when it closes.
TEST_P(ToolWindows, EachOpensOverTheMainWindowOffItsMenuAndTheMainWindowStaysWhereItStood)
{
    prepareInLanguage();
    ASSERT_FALSE(HasFatalFailure());
    notePlaces();
    ASSERT_FALSE(HasFatalFailure());
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow started = startTheRealProgram(x);
    ASSERT_NE(started.id, 0u);
    const QRect screen(QPoint(0, 0), x.screenSize());

    for (const ToolRoute& route : m_routes) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(GetParam()), route.title)));
        ASSERT_TRUE(waitForSteadyStacking(x));
        const ClientWindow before = shownWindow(x, started.title, kWaitMs);
        ASSERT_NE(before.id, 0u) << qPrintable(stackText(x));
        const ClientWindow opened = openTool(x, before, route);
        ASSERT_NE(opened.id, 0u) << "the tool did not open: " << qPrintable(stackText(x))
                                 << "; the program said: " << qPrintable(real->output());
        // Placed, framed and perhaps placed again: read once it holds still.
        ASSERT_TRUE(waitForSteadyStacking(x));
        const QList<ClientWindow> frames = steadyFrames(x);
        ClientWindow tool, mainWindow;
        for (const ClientWindow& w : frames) {
            if (w.id == opened.id)
                tool = w;
            else if (w.id == before.id)
                mainWindow = w;
        }
        ASSERT_NE(tool.id, 0u);
        ASSERT_NE(mainWindow.id, 0u);
        const QRect menu = m_menuTitle.translated(mainWindow.client.topLeft());
        EXPECT_TRUE(screen.contains(tool.frame)) << "the tool is not whole on the screen: " << qPrintable(rectText(tool.frame));
        EXPECT_FALSE(tool.frame.intersects(menu))
            << "the tool " << qPrintable(rectText(tool.frame)) << " covers \"Menu\" " << qPrintable(rectText(menu));
        EXPECT_TRUE(tool.frame.intersects(mainWindow.frame))
            << "the tool " << qPrintable(rectText(tool.frame)) << " is not over the main window "
            << qPrintable(rectText(mainWindow.frame));

        x.close(tool.id);
        ASSERT_TRUE(waitUntil([&] { return shownWindow(x, route.title, 0).id == 0; }, kStartWaitMs))
            << "the tool did not close by its title bar";
        ASSERT_TRUE(waitForSteadyStacking(x));
        const QList<ClientWindow> after = steadyFrames(x);
        QRect mainAfter;
        for (const ClientWindow& w : after)
            if (w.id == before.id)
                mainAfter = w.frame;
        EXPECT_EQ(mainAfter, before.frame) << "the main window stands at " << qPrintable(rectText(mainAfter))
                                           << ", not where it stood: " << qPrintable(rectText(before.frame));
    }
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, ToolWindows, ::testing::Values("EN", "DE"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The evening's first song performed from the grid over its score, on the X
// display, after "Create/edit playlist" appended to and changed a playlist.
class NoPlaylistWindowLeft : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        x11Desktop = true;
    }

    void runOnTheList(QRadioButton* function, const QString& list, const char* step,
                      const std::function<void()>& setUp = {})
    {
        playlist::ui::TForm15& editor = *windows().Form15;
        function->click();
        type(editor.Edit2, list);
        emit editor.Edit2->editingFinished();
        if (setUp)
            setUp();
        QCoreApplication::processEvents();
        click(&editor, "Button2"); // "Execute"
        checkStep(step);
    }
};

TEST_F(NoPlaylistWindowLeft, AfterAppendAndChangeTheNextSongFromTheGridEndsWithoutAPlaylistWindow)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    buildPlaylist(QStringLiteral("Haupt"), QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure());
    const QString file = playlistFile(QStringLiteral("Haupt"));
    // The list loses its last entry, so that "append" has a bank to add.
    QByteArray lines = readFileBytes(file);
    lines.chop(1);
    lines = lines.left(lines.lastIndexOf('\n') + 1);
    {
        QFile cut(file);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cut.write(lines);
    }

    menu("MenuItem17"); // "Create/edit playlist"
    playlist::ui::TForm15& editor = *windows().Form15;
    ASSERT_TRUE(waitUntil([&] { return editor.isVisible(); }));
    runOnTheList(editor.RadioButton4, QStringLiteral("Haupt"), "banks appended");
    const QByteArray appended = readFileBytes(file);
    EXPECT_GT(appended.count('\n'), lines.count('\n')) << "nothing was appended: " << appended.constData();
    runOnTheList(editor.RadioButton2, QStringLiteral("Haupt"), "entries changed", [&] {
        type(editor.Edit4, QStringLiteral("K:/*")); // the drive changed, the folders kept
    });
    EXPECT_TRUE(readFileBytes(file).contains("K:/Bank")) << "nothing was changed: " << readFileBytes(file).constData();
    click(&editor, "BitBtn1"); // its "Exit"
    ASSERT_TRUE(waitUntil([&] { return !editor.isVisible(); }));
    watcher->take();

    songdb::ui::SongGrid& grid = *main().songGrid();
    const JourneySong& song = journeySongs().first();
    const int row = gridRow(song.bank);
    ASSERT_GE(row, 0) << qPrintable(gridText());
    doubleClickIn(grid, grid.model()->index(row, 2));
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow score = displayModeOver(x, song.title() + QStringLiteral(".pdf - Fake Viewer"));
    ASSERT_NE(score.id, 0u) << "no display mode over the score: " << qPrintable(stackText(x));
    ASSERT_TRUE(waitUntil([&] {
        x.typeKey("Escape");
        return waitUntil([&] { return !x.pointerHoldShown(); }, 5000);
    }, kStartWaitMs)) << "display mode did not take Esc";
    ASSERT_TRUE(waitUntil([&] { return main().isVisible(); })) << "the main window did not come back";
    ASSERT_TRUE(waitForSteadyStacking(x));

    const qint64 pid = QCoreApplication::applicationPid();
    for (const ClientWindow& w : x.stacking()) {
        EXPECT_FALSE(w.viewable && w.pid == pid && w.title.startsWith(QLatin1String("Playlist")))
            << "a Playlist window nobody opened shows: " << qPrintable(w.title);
    }
    EXPECT_FALSE(windows().Form4->isVisible());
    EXPECT_TRUE(shownWindow(x, main().windowTitle(), kWaitMs).id != 0) << qPrintable(stackText(x));
    checkStep("display mode left");
}

} // namespace
} // namespace brenkolt::test
