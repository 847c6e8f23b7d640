// The batch tools' windows where the window manager frames them, opened the
// musician's way: "Menu", "Batch Processing" and the tool clicked on the real
// program's main window through the X server, in English and in German. Each
// tool opens over the main window, whole on the screen and off its "Menu";
// once it is closed by its title bar the main window stands where it stood.

#include "tests/journey/ui/journey_fixture.h"

#include "bank/ui/tform19.h"
#include "foundation/captions.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform9.h"
#include "playlist/ui/tform15.h"
#include "sync/ui/tform14.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>

namespace brenkolt::test {
namespace {

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The shown windows of a process once the window manager has placed and
// framed them and their frames have held still for half a second.
QList<ClientWindow> steadyFramesOf(const X11Clients& x, qint64 pid)
{
    const auto frames = [&] {
        QList<ClientWindow> shown;
        for (const ClientWindow& w : x.stacking())
            if (w.viewable && w.pid == pid)
                shown << w;
        return shown;
    };
    const auto text = [](const QList<ClientWindow>& windows) {
        QString t;
        for (const ClientWindow& w : windows)
            t += QString::number(w.id) + QLatin1Char(' ') + rectText(w.frame) + QLatin1Char(';');
        return t;
    };
    QList<ClientWindow> last;
    QString lastText;
    QDeadlineTimer steadySince;
    waitUntil([&] {
        last = frames();
        const QString now = text(last);
        if (now != lastText) {
            lastText = now;
            steadySince = QDeadlineTimer(500);
            return false;
        }
        return steadySince.hasExpired();
    }, kStartWaitMs);
    return last;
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
        switchToGerman();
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
        const std::pair<const char*, QWidget*> forms[] = {
            {"MenuItem13", windows().Form11}, {"MenuItem23", windows().Form19}, {"MenuItem17", windows().Form15},
            {"MenuItem11", windows().Form10}, {"MenuItem15", windows().Form14}, {"MenuItem9", windows().Form9}};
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
            // Its far end, well clear of the menu beside it, whose items
            // ("Exit" among them) a click there must never reach.
            m_routes.append({item, shownTitle, menuAt + batchItem.center(),
                             menuAt + QPoint(popup->sizeHint().width() + entry.left() + entry.width() * 3 / 4,
                                             batchItem.top() + entry.center().y() - first.top())});
        }
    }

    // The tool opened on the real program's main window: its window as the
    // window manager shows it, none when it did not come. With a note's
    // title, the note that comes first is answered with Return once it has
    // the keys.
    ClientWindow openTool(X11Clients& x, const ClientWindow& mainWindow, const ToolRoute& route,
                          const QString& noteFirst = {})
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
            // "Batch Processing" is found by the sub-menu it opens under the
            // pointer: the real program's items may stand a few pixels off
            // the ones read here, and a click on a neighbour ("Create
            // Database") would start it. The tool's item, at the far end of
            // the sub-menu, shows only once that has opened.
            if (!waitUntil([&] { return x.popupShownAt(batchAt.x(), batchAt.y()); }, 5000)
                || x.popupShownAt(toolAt.x(), toolAt.y()))
                return closeMenus(x);
            for (const int shift : {0, -8, 8, -16, 16}) {
                x.movePointer(batchAt.x(), batchAt.y() + shift);
                if (!waitUntil([&] { return x.popupShownAt(toolAt.x(), toolAt.y() + shift); }, 1500))
                    continue;
                x.click(toolAt.x(), toolAt.y() + shift);
                if (!noteFirst.isEmpty()) {
                    ClientWindow note;
                    if (!waitUntil([&] {
                            note = shownWindow(x, noteFirst, 0);
                            return note.id != 0 && x.activeWindow() == note.id;
                        }, kStartWaitMs))
                        return closeMenus(x);
                    x.typeKey("Return");
                }
                return waitUntil([&] { return (tool = shownWindow(x, route.title, 0)).id != 0; }, 5000)
                    || closeMenus(x);
            }
            return closeMenus(x);
        }, kStartWaitMs);
        return tool;
    }

    // A menu left open by a click the program did not take is closed.
    static bool closeMenus(X11Clients& x)
    {
        x.typeKey("Escape");
        x.typeKey("Escape");
        return false;
    }

    QRect m_menuTitle;
    QList<ToolRoute> m_routes;
};

// Delete/Import content, Create/edit playlist and the name cleaner, kept
// above, open over the main window and leave its "Menu" in reach; Change
// entries, Change path entries and Import FNR / MIDI / MP3, which step the
// main window aside where the screen has no room beside its bank columns,
// put it back when they close.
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
        ClientWindow before;
        for (const ClientWindow& w : steadyFramesOf(x, real->pid()))
            if (w.id == started.id)
                before = w;
        ASSERT_NE(before.id, 0u) << qPrintable(stackText(x));
        const ClientWindow opened = openTool(x, before, route);
        ASSERT_NE(opened.id, 0u) << "the tool did not open: " << qPrintable(stackText(x)) << "; the program "
                                 << (real->running() ? "runs" : "has ended") << " (" << real->exitCode() << ")"
                                 << "; menu " << qPrintable(rectText(m_menuTitle)) << " batch " << route.batch.x()
                                 << ',' << route.batch.y() << " tool " << route.tool.x() << ',' << route.tool.y()
                                 << " main " << qPrintable(rectText(before.client))
                                 << "; the program said: " << qPrintable(real->output());
        // Placed, framed and perhaps placed again: read once it holds still.
        ASSERT_TRUE(waitForSteadyStacking(x));
        const QList<ClientWindow> frames = steadyFramesOf(x, real->pid());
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
        const QList<ClientWindow> after = steadyFramesOf(x, real->pid());
        QRect mainAfter;
        for (const ClientWindow& w : after)
            if (w.id == before.id)
                mainAfter = w.frame;
        EXPECT_EQ(mainAfter, before.frame) << "the main window stands at " << qPrintable(rectText(mainAfter))
                                           << ", not where it stood: " << qPrintable(rectText(before.frame));
    }
}

// Change entries opened first after a start, which shows the one-time
// backup note before it; the note answered with Return, as a musician
// answers it. The window stands where its next opening in the same start,
// which has no note, puts it: off the main window's "Menu". Several starts,
// for the note's end and the tool's show race the window manager.
TEST_P(ToolWindows, ChangeEntriesAfterTheBackupNoteOpensWhereItOpensWithoutIt)
{
    prepareInLanguage();
    ASSERT_FALSE(HasFatalFailure());
    notePlaces();
    ASSERT_FALSE(HasFatalFailure());
    const QString noteTitle = foundation::caption("Note");
    const ToolRoute route = m_routes.first();
    ASSERT_EQ(QByteArray(route.item), QByteArray("MenuItem13"));
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    ClientWindow started = startTheRealProgram(x);
    for (int start = 1; start <= 4; ++start) {
        SCOPED_TRACE(start);
        ASSERT_NE(started.id, 0u);
        ASSERT_TRUE(waitForSteadyStacking(x));
        QStringList frames;
        for (const bool note : {true, false}) {
            const ClientWindow opened = openTool(x, started, route, note ? noteTitle : QString());
            ASSERT_NE(opened.id, 0u) << "the tool did not open: " << qPrintable(stackText(x));
            ASSERT_TRUE(waitForSteadyStacking(x));
            ClientWindow tool, mainWindow;
            for (const ClientWindow& w : steadyFramesOf(x, real->pid())) {
                if (w.id == opened.id)
                    tool = w;
                else if (w.id == started.id)
                    mainWindow = w;
            }
            ASSERT_NE(tool.id, 0u);
            const QRect menu = m_menuTitle.translated(mainWindow.client.topLeft());
            EXPECT_FALSE(tool.frame.intersects(menu)) << "the tool " << qPrintable(rectText(tool.frame))
                                                      << " covers \"Menu\" " << qPrintable(rectText(menu))
                                                      << (note ? " after the note" : "");
            frames << QStringLiteral("tool %1, main window %2").arg(rectText(tool.frame), rectText(mainWindow.frame));
            x.close(tool.id);
            ASSERT_TRUE(waitUntil([&] { return shownWindow(x, route.title, 0).id == 0; }, kStartWaitMs));
            ASSERT_TRUE(waitForSteadyStacking(x));
        }
        EXPECT_EQ(frames.first().toStdString(), frames.last().toStdString()) << "after the note, and without it";
        if (start == 4)
            break;
        x.close(started.id); // the program ends by its main window's title bar
        ASSERT_TRUE(real->waitForEnd(kRealEndWaitMs)) << "the program did not end";
        real = std::make_unique<RealStart>(home.path(), display, runtime.path());
        started = ClientWindow{};
        waitUntil([&] {
            for (const ClientWindow& w : x.stacking())
                if (w.viewable && w.pid == real->pid() && w.title.startsWith(QLatin1String("Brenkolt V")))
                    started = w;
            return started.id != 0 || !real->running();
        }, kRealStartWaitMs);
        ASSERT_NE(started.id, 0u) << qPrintable(real->output());
        EXPECT_TRUE(waitForSteadyContents(x, started.id));
    }
}

// "About", a box of several lines, stands centred over the main window as a
// box of one line does: left to its first size, it stood 30 to 40 px left of
// the centre once it had laid out its lines.
TEST_P(ToolWindows, AboutStandsCentredOverTheMainWindow)
{
    prepareInLanguage();
    ASSERT_FALSE(HasFatalFailure());
    QMenuBar* bar = main().menuBar();
    auto* popup = main().findChild<QMenu*>(QStringLiteral("MenuItem1"));
    auto* about = main().findChild<QAction*>(QStringLiteral("MenuItem6"));
    ASSERT_TRUE(bar && popup && about);
    const QRect title = bar->actionGeometry(popup->menuAction());
    const QPoint menuTitle = bar->mapTo(&main(), title.center());
    const QPoint aboutItem = bar->mapTo(&main(), title.bottomLeft()) + popup->actionGeometry(about).center();
    const QString caption = about->text().remove(QLatin1Char('&'));
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow started = startTheRealProgram(x);
    ASSERT_NE(started.id, 0u);
    ASSERT_TRUE(waitForSteadyStacking(x));
    ClientWindow mainWindow;
    for (const ClientWindow& w : steadyFramesOf(x, real->pid()))
        if (w.id == started.id)
            mainWindow = w;
    ASSERT_NE(mainWindow.id, 0u);
    ClientWindow box;
    ASSERT_TRUE(waitUntil([&] {
        const QPoint menuAt = mainWindow.client.topLeft() + menuTitle;
        const QPoint aboutAt = mainWindow.client.topLeft() + aboutItem;
        x.click(menuAt.x(), menuAt.y());
        if (!waitUntil([&] { return x.popupShownAt(aboutAt.x(), aboutAt.y()); }, 5000))
            return closeMenus(x);
        x.click(aboutAt.x(), aboutAt.y());
        return waitUntil([&] { return (box = shownWindow(x, caption, 0)).id != 0; }, 5000) || closeMenus(x);
    }, kStartWaitMs)) << "no box \"" << qPrintable(caption) << "\": " << qPrintable(stackText(x));
    ASSERT_TRUE(waitForSteadyStacking(x));
    for (const ClientWindow& w : steadyFramesOf(x, real->pid()))
        if (w.id == box.id)
            box = w;
    const QPoint off = box.frame.center() - mainWindow.frame.center();
    EXPECT_LE(std::abs(off.x()), 2) << "the box " << qPrintable(rectText(box.frame)) << " over the main window "
                                    << qPrintable(rectText(mainWindow.frame));
    // The window manager's title bar is not counted when the box is placed.
    EXPECT_LE(std::abs(off.y()), 20) << "the box " << qPrintable(rectText(box.frame)) << " over the main window "
                                     << qPrintable(rectText(mainWindow.frame));
    x.typeKey("Return");
    EXPECT_TRUE(waitUntil([&] { return shownWindow(x, caption, 0).id == 0; }, kStartWaitMs));
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, ToolWindows, ::testing::Values("EN", "DE"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace brenkolt::test
