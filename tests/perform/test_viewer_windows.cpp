// Title searches, page turns, leaving display mode and closing the viewers.

#include "tests/perform/viewers_fixture.h"

namespace brenkolt::test {
namespace {

using WindowId = perform::DesktopWindows::WindowId;

TEST_F(ViewersTest, FindViewerWindowTakesLastVisibleMatchAndPdfWins)
{
    windows.addWindow(QStringLiteral("Song.pdf - Viewer"));
    windows.addWindow(QStringLiteral("song.pdf (hidden)"), false);
    const WindowId later = windows.addWindow(QStringLiteral("Old song.pdf \u2014 Viewer"));
    windows.addWindow(QStringLiteral("Song.txt - Editor"));
    performance.state.PdfViewerStarted = true;
    performance.state.WordViewerStarted = true;
    viewers.state().PdfTitle = QStringLiteral("Song.pdf");
    viewers.state().DocumentTitle = QStringLiteral("Song.txt");

    viewers.FindViewerWindow();
    EXPECT_EQ(viewers.state().ViewerClassName, QStringLiteral("Old song.pdf \u2014 Viewer"));
    EXPECT_EQ(viewers.state().ViewerWindowHandle, later);
    EXPECT_EQ(viewers.state().visibleTitles.size(), 3); // invisible windows are not listed

    // "*": no search at all, the earlier result stays.
    viewers.state().PdfTitle = QStringLiteral("*");
    viewers.state().ViewerWindowHandle = 0;
    viewers.FindViewerWindow();
    EXPECT_EQ(viewers.state().ViewerClassName, QStringLiteral("Old song.pdf \u2014 Viewer"));
    EXPECT_EQ(viewers.state().ViewerWindowHandle, 0u);

    // A blank search finds nothing.
    viewers.state().PdfTitle = QStringLiteral("  ");
    viewers.FindViewerWindow();
    EXPECT_TRUE(viewers.state().ViewerClassName.isEmpty());
    EXPECT_EQ(viewers.state().ViewerWindowHandle, 0u);
}

TEST_F(ViewersTest, FindWindowTitleStartingWithAcceptsEachSeparator)
{
    struct Case {
        QString title;
        bool found;
    };
    const Case cases[] = {
        {QStringLiteral("Song.pdf - Document Viewer"), true},
        {QStringLiteral("song.pdf \u2013 Okular "), true},
        {QStringLiteral("Song.pdf \u2014 Atril"), true},
        {QStringLiteral("Song.pdf-Viewer"), false},
        {QStringLiteral("My Song.pdf - Viewer"), false},
    };
    for (const Case& c : cases) {
        perform::FakeDesktopWindows own;
        perform::ExternalViewers search(desktop, own, clock, performance, settings, host);
        own.addWindow(c.title);
        const QString result = search.FindWindowTitleStartingWith(QStringLiteral("Song.pdf"));
        EXPECT_EQ(result, c.found ? c.title.toUpper().trimmed() : QString()) << c.title.toStdString();
    }
    // The last listed one wins.
    windows.addWindow(QStringLiteral("Song.pdf - First"));
    windows.addWindow(QStringLiteral("Song.pdf - Second"));
    EXPECT_EQ(viewers.FindWindowTitleStartingWith(QStringLiteral("song.pdf")), QStringLiteral("SONG.PDF - SECOND"));
}

TEST_F(ViewersTest, ActivateWindowByTitleNeedsExactTitleAndNoBlockingState)
{
    const WindowId viewer = windows.addWindow(QStringLiteral("Song.pdf - Viewer"), false);
    viewers.ActivateWindowByTitle(QStringLiteral("Song.pdf"));
    EXPECT_EQ(windows.foregroundWindow(), 0u);

    struct Block {
        const char* why;
        std::function<void()> set, reset;
    };
    const Block blocks[] = {
        {"Pdf/Word setup", [&] { settings.setup.pdfWordSetup = true; }, [&] { settings.setup.pdfWordSetup = false; }},
        {"mouse mode", [&] { host.mouseModeOn = true; }, [&] { host.mouseModeOn = false; }},
        {"tool window", [&] { host.activationBlocked = true; }, [&] { host.activationBlocked = false; }},
    };
    for (const Block& block : blocks) {
        block.set();
        viewers.ActivateWindowByTitle(QStringLiteral("Song.pdf - Viewer"));
        EXPECT_EQ(windows.foregroundWindow(), 0u) << block.why;
        block.reset();
    }
    viewers.ActivateWindowByTitle(QStringLiteral("*"));
    viewers.ActivateWindowByTitle(QStringLiteral(" "));
    EXPECT_EQ(windows.foregroundWindow(), 0u);

    viewers.ActivateWindowByTitle(QStringLiteral("Song.pdf - Viewer"));
    EXPECT_EQ(windows.foregroundWindow(), viewer);
    EXPECT_TRUE(windows.isVisible(viewer));
}

class PageTurnTest : public ViewersTest {
protected:
    PageTurnTest()
    {
        viewer = windows.addWindow(QStringLiteral("Song.pdf - Viewer"));
        performance.state.PdfViewerStarted = true;
        viewers.state().PdfTitle = QStringLiteral("Song.pdf");
        host.displayModeActive = true;
        host.mouseHookInstalled = true;
    }
    WindowId viewer = 0;
};

TEST_F(PageTurnTest, NextAndPreviousPagesKeepTheCount)
{
    viewers.state().pageRequests.add(true);
    viewers.TurnViewerPage();
    EXPECT_EQ(viewers.state().ViewerWindowHandle, viewer);
    EXPECT_EQ(viewers.state().ViewerKeyTarget, viewer);
    EXPECT_EQ(windows.foregroundWindow(), viewer);
    EXPECT_EQ(keyPosts(Qt::Key_PageDown), 1);
    EXPECT_EQ(viewers.state().ViewerPageNumber, 2);
    EXPECT_EQ(clock.totalSlept(), 50);

    // Two waiting: each turns its page, in the order asked for.
    windows.clearCalls();
    viewers.state().pageRequests.add(false);
    viewers.state().pageRequests.add(true);
    viewers.TurnViewerPage();
    EXPECT_EQ(windows.calls().filter(QStringLiteral("postKey")),
              QStringList({QStringLiteral("postKey %1 0x%2").arg(viewer).arg(Qt::Key_PageUp, 0, 16),
                           QStringLiteral("postKey %1 0x%2").arg(viewer).arg(Qt::Key_PageDown, 0, 16)}));
    EXPECT_EQ(viewers.state().ViewerPageNumber, 2);
    EXPECT_TRUE(viewers.state().pageRequests.isEmpty());

    // Previous page at 0 still posts, the count stays 0.
    viewers.state().ViewerPageNumber = 0;
    viewers.state().pageRequests.add(false);
    viewers.TurnViewerPage();
    EXPECT_EQ(keyPosts(Qt::Key_PageUp), 2);
    EXPECT_EQ(viewers.state().ViewerPageNumber, 0);
}

// A page key is also handed to the window that has the focus: pressed over
// the viewer it has turned the page already, and no key is posted after it.
// Pressed over another window, or a mouse button pressed, the turn carries
// it to the viewer. One press, one page, either way.
// The song's text viewer in front gets the key itself and turns the text: the
// score, which the program turns when both run, is not turned with it.
TEST_F(PageTurnTest, APageKeyPressedOverTheViewerTurnsOnePage)
{
    const WindowId other = windows.addWindow(QStringLiteral("Terminal"));
    const WindowId text = windows.addWindow(QStringLiteral("Song.txt - Editor"));
    performance.state.WordViewerStarted = true;
    viewers.state().DocumentTitle = QStringLiteral("Song.txt");
    const struct {
        const char* how;
        bool byKey;
        WindowId inFront;
        bool next;
        int posts;
    } cases[] = {
        {"Page Down over the viewer", true, viewer, true, 0},
        {"Page Up over the viewer", true, viewer, false, 0},
        {"Page Down over the song's text", true, text, true, 0},
        {"Page Down over another window", true, other, true, 1},
        {"right button over the viewer", false, viewer, true, 1},
        {"right button over the song's text", false, text, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        windows.activateWindow(c.inFront);
        viewers.state().ViewerPageNumber = 3;
        const int before = keyPosts(Qt::Key_PageDown) + keyPosts(Qt::Key_PageUp);
        if (c.byKey)
            viewers.state().pageRequests.addKey(c.next, windows.foregroundWindow());
        else
            viewers.state().pageRequests.add(c.next);
        viewers.TurnViewerPage();
        EXPECT_EQ(keyPosts(Qt::Key_PageDown) + keyPosts(Qt::Key_PageUp) - before, c.posts);
        EXPECT_EQ(viewers.state().ViewerPageNumber, c.next ? 4 : 2) << "the count follows every page";
        EXPECT_EQ(windows.foregroundWindow(), viewer);
        EXPECT_TRUE(viewers.state().pageRequests.isEmpty());
    }
}

// Requests that waited for a turn are carried out in the order they came,
// each as itself: a page key turned the window it was pressed over, so it is
// only counted when that was one of the song's viewers, whichever window is
// in front by the time of the turn; a mouse button is always carried to the
// viewer.
TEST_F(PageTurnTest, WaitingRequestsTurnInTheirOrderEachAsItself)
{
    const WindowId bar = windows.addWindow(QStringLiteral("Shortcut keys top"));
    enum Origin { KeyOverViewer, KeyOverBar, Button };
    struct Asked {
        bool forward;
        Origin origin;
    };
    const struct {
        const char* how;
        WindowId inFrontAtTheTurn;
        QList<Asked> asked;
        QString posted;
        int count;
    } cases[] = {
        {"Page Up over the score, then the right button", viewer, {{false, KeyOverViewer}, {true, Button}}, "Next", 3},
        {"Page Up and Page Down over the score", viewer, {{false, KeyOverViewer}, {true, KeyOverViewer}}, "", 3},
        {"the left button, then Page Down over the score", viewer, {{false, Button}, {true, KeyOverViewer}}, "Prior", 3},
        {"both buttons: one page back, then one on", viewer, {{false, Button}, {true, Button}}, "Prior Next", 3},
        {"Page Down, right button, Page Up, left button", viewer,
         {{true, KeyOverViewer}, {true, Button}, {false, KeyOverViewer}, {false, Button}}, "Next Prior", 3},
        {"three Page Downs over the bar", viewer,
         {{true, KeyOverBar}, {true, KeyOverBar}, {true, KeyOverBar}}, "Next Next Next", 6},
        {"Page Down over the score, the bar in front since", bar, {{true, KeyOverViewer}}, "", 4},
        {"Page Up over the bar, then the right button", viewer, {{false, KeyOverBar}, {true, Button}}, "Prior Next", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        viewers.state().ViewerPageNumber = 3;
        windows.clearCalls();
        for (const Asked& asked : c.asked) {
            if (asked.origin == Button)
                viewers.state().pageRequests.add(asked.forward);
            else
                viewers.state().pageRequests.addKey(asked.forward, asked.origin == KeyOverViewer ? viewer : bar);
        }
        windows.activateWindow(c.inFrontAtTheTurn);
        viewers.TurnViewerPage();
        QStringList posted;
        for (const QString& call : windows.calls().filter(QStringLiteral("postKey")))
            posted << QLatin1String(call.endsWith(QString::number(Qt::Key_PageDown, 16)) ? "Next" : "Prior");
        EXPECT_EQ(posted.join(QLatin1Char(' ')), c.posted);
        EXPECT_EQ(viewers.state().ViewerPageNumber, c.count);
        EXPECT_TRUE(viewers.state().pageRequests.isEmpty());
    }
}

// The first turn of a song finds the viewer in one list of the desktop's
// windows; later turns use the kept handle while its window still bears the
// document's name. Once the viewer is closed the next turn looks for it
// again: a reopened viewer gets the key, a window that was given the old
// window's number never gets one, and with no viewer left display mode ends.
TEST_F(PageTurnTest, KeptViewerHandleServesWhileItsWindowBearsTheDocument)
{
    const auto keysTo = [&](WindowId window) {
        return int(windows.calls().filter(QStringLiteral("postKey %1 ").arg(window)).size());
    };
    const auto turn = [&] {
        viewers.state().pageRequests.add(true);
        viewers.TurnViewerPage();
    };
    windows.addWindow(QStringLiteral("Notes - Editor"));
    turn();
    EXPECT_EQ(windows.windowListReads(), 1);
    EXPECT_EQ(viewers.state().ViewerKeyTarget, viewer);
    EXPECT_EQ(keysTo(viewer), 1);
    turn();
    EXPECT_EQ(windows.windowListReads(), 1);
    EXPECT_EQ(keysTo(viewer), 2);

    windows.removeWindow(viewer);
    const WindowId reopened = windows.addWindow(QStringLiteral("Song.pdf - Viewer"));
    turn();
    EXPECT_EQ(windows.windowListReads(), 2);
    EXPECT_EQ(viewers.state().ViewerWindowHandle, reopened);
    EXPECT_EQ(keysTo(reopened), 1);
    EXPECT_EQ(keysTo(viewer), 2);

    windows.setTitle(reopened, QStringLiteral("Song2.pdf - Viewer"));
    const WindowId third = windows.addWindow(QStringLiteral("Song.pdf - Viewer"));
    turn();
    EXPECT_EQ(viewers.state().ViewerWindowHandle, third);
    EXPECT_EQ(keysTo(third), 1);
    EXPECT_EQ(keysTo(reopened), 1);

    windows.removeWindow(third);
    turn();
    EXPECT_EQ(keyPosts(Qt::Key_PageDown), 4);
    EXPECT_EQ(viewers.state().ViewerWindowHandle, 0u);
    EXPECT_EQ(host.hookRemovals, 1);
    EXPECT_EQ(host.mainShows, 1);
}

// The viewer's window number now belongs to another program's window and no
// viewer is left: display mode ends without hiding that window.
TEST_F(PageTurnTest, DisplayModeEndsWithoutHidingTheWindowThatTookTheViewersNumber)
{
    viewers.state().pageRequests.add(true);
    viewers.TurnViewerPage();
    ASSERT_EQ(viewers.state().ViewerKeyTarget, viewer);
    windows.setTitle(viewer, QStringLiteral("Mail - Client"));
    viewers.state().pageRequests.add(true);
    viewers.TurnViewerPage();
    EXPECT_EQ(viewers.state().ViewerWindowHandle, 0u);
    EXPECT_EQ(host.hookRemovals, 1);
    EXPECT_TRUE(windows.isVisible(viewer));
    EXPECT_EQ(keyPosts(Qt::Key_PageDown), 1);
}

TEST_F(PageTurnTest, AnExitPendingBehindAPageTurnIsStillCarriedOut)
{
    viewers.state().pageRequests.add(true);
    viewers.state().ExitDisplayRequest = true;
    viewers.TurnViewerPage();
    EXPECT_EQ(keyPosts(Qt::Key_PageDown), 1);
    EXPECT_FALSE(host.displayModeActive);
    EXPECT_FALSE(windows.isVisible(viewer));
    EXPECT_FALSE(viewers.state().ExitDisplayRequest);
}

TEST_F(PageTurnTest, CountWrapsAfter255)
{
    viewers.state().ViewerPageNumber = 0;
    for (int i = 0; i < 256; ++i) {
        viewers.state().pageRequests.add(true);
        viewers.TurnViewerPage();
    }
    EXPECT_EQ(viewers.state().ViewerPageNumber, 0);
    EXPECT_EQ(keyPosts(Qt::Key_PageDown), 256);
}

TEST_F(PageTurnTest, BothButtonsRewindByTheCountWithPauses)
{
    for (const int count : {3, 0}) {
        windows.clearCalls();
        const qint64 slept = clock.totalSlept();
        viewers.state().ViewerPageNumber = static_cast<quint8>(count);
        viewers.state().PrevPageButtonDown = true;
        viewers.state().NextPageButtonDown = true;
        viewers.state().pageRequests.add(false);
        viewers.TurnViewerPage();
        EXPECT_EQ(keyPosts(Qt::Key_PageUp), count);
        EXPECT_EQ(keyPosts(Qt::Key_PageDown), 0);
        EXPECT_EQ(clock.totalSlept() - slept, 50 + 100 * count);
        EXPECT_EQ(viewers.state().ViewerPageNumber, 0);
        EXPECT_FALSE(viewers.state().PrevPageButtonDown);
        EXPECT_FALSE(viewers.state().NextPageButtonDown);
        EXPECT_TRUE(viewers.state().pageRequests.isEmpty());
    }
}

// A script's rewind ("First line", Record On) with no viewer there: nothing
// waits for the next song's viewer, whose first turn turns its page.
TEST_F(PageTurnTest, ARewindWithNoViewerLeavesNothingForTheNextSongsFirstTurn)
{
    windows.removeWindow(viewer);
    viewers.state().PrevPageButtonDown = true;
    viewers.state().NextPageButtonDown = true;
    viewers.state().pageRequests.add(false);
    viewers.TurnViewerPage();
    EXPECT_FALSE(viewers.state().PrevPageButtonDown);
    EXPECT_FALSE(viewers.state().NextPageButtonDown);
    EXPECT_TRUE(viewers.state().pageRequests.isEmpty());

    // The next song's score in display mode.
    const WindowId next = windows.addWindow(QStringLiteral("Song.pdf - Viewer"));
    performance.state.PdfViewerStarted = true;
    viewers.state().PdfTitle = QStringLiteral("Song.pdf");
    host.displayModeActive = true;
    host.mouseHookInstalled = true;
    viewers.state().ViewerPageNumber = 0;
    viewers.state().pageRequests.add(true);
    viewers.TurnViewerPage();
    EXPECT_EQ(viewers.state().ViewerKeyTarget, next);
    EXPECT_EQ(keyPosts(Qt::Key_PageDown), 1);
    EXPECT_EQ(keyPosts(Qt::Key_PageUp), 0);
    EXPECT_EQ(viewers.state().ViewerPageNumber, 1);
}

TEST_F(PageTurnTest, NoWindowEndsDisplayModeAndOurViewersOnly)
{
    windows.removeWindow(viewer);
    settings.setup.docViewer = QString(); // no document viewer set
    const qint64 ours = desktop.startProcess(QStringLiteral("/opt/viewers/pdfview"), {QStringLiteral("/a.pdf")});
    const qint64 foreign = desktop.addForeignProcess(QStringLiteral("/opt/viewers/pdfview"));
    host.shortcutBarVisible = true;
    viewers.state().ViewerKeyTarget = 77;
    viewers.state().pageRequests.add(true);
    viewers.state().ExitDisplayRequest = true;

    viewers.TurnViewerPage();

    // The shortcut bar leaves its edit mode, carries out its request and goes.
    EXPECT_FALSE(host.shortcutEditModeShowing);
    EXPECT_FALSE(host.shortcutBarFirstActivate);
    EXPECT_EQ(host.displayRequests, 1);
    EXPECT_FALSE(host.shortcutBarVisible);
    EXPECT_EQ(host.hookRemovals, 1);
    EXPECT_TRUE(host.performedSongKeyCleared);
    EXPECT_FALSE(host.displayButtonVisible);
    EXPECT_FALSE(host.viewerRunning);
    EXPECT_EQ(host.mainShows, 1);
    EXPECT_EQ(host.windowsLaid, 1);
    EXPECT_EQ(host.mainRepaints, 0);
    EXPECT_FALSE(host.displayModeActive);
    EXPECT_EQ(clock.totalSlept(), 100);
    EXPECT_FALSE(desktop.isRunning(ours));
    EXPECT_TRUE(desktop.isRunning(foreign));
    EXPECT_FALSE(performance.state.PdfViewerStarted);
    EXPECT_EQ(viewers.state().ViewerKeyTarget, 0u);
    EXPECT_TRUE(viewers.state().pageRequests.isEmpty());
    EXPECT_FALSE(viewers.state().ExitDisplayRequest);
    EXPECT_EQ(keyPosts(Qt::Key_PageDown), 0);
}

// A song starting, its score still on its way: page presses wait in their
// order, whatever the screen shows meanwhile, and turn once the score is
// there; a score that never comes ends display mode once its time is up, as
// a closed viewer does. An exit never waits.
TEST_F(PageTurnTest, PagePressesWaitForTheScoreOnItsWayAndTurnWhenItShows)
{
    windows.removeWindow(viewer);
    perform::ViewerState& state = viewers.state();
    state.PerformanceStarting = true;
    state.pageRequests.add(true);
    state.pageRequests.add(true);
    state.pageRequests.add(false);
    viewers.TurnViewerPage();
    EXPECT_EQ(state.pageRequests.waiting().size(), 3);
    EXPECT_EQ(host.hookRemovals, 0);

    // Display mode entered, the window not yet shown.
    state.PerformanceStarting = false;
    state.ViewerAwaitedUntilMs = clock.nowMs() + 15000;
    clock.advance(1500);
    viewers.TurnViewerPage();
    EXPECT_EQ(state.pageRequests.waiting().size(), 3);
    EXPECT_EQ(host.hookRemovals, 0);
    EXPECT_TRUE(host.displayModeActive);

    const WindowId score = windows.addWindow(QStringLiteral("Song.pdf - Viewer"));
    viewers.TurnViewerPage();
    EXPECT_EQ(windows.calls().filter(QStringLiteral("postKey")),
              QStringList({QStringLiteral("postKey %1 0x%2").arg(score).arg(Qt::Key_PageDown, 0, 16),
                           QStringLiteral("postKey %1 0x%2").arg(score).arg(Qt::Key_PageDown, 0, 16),
                           QStringLiteral("postKey %1 0x%2").arg(score).arg(Qt::Key_PageUp, 0, 16)}));
    EXPECT_TRUE(state.pageRequests.isEmpty());
    EXPECT_EQ(state.ViewerAwaitedUntilMs, 0);

    // The next song's score never comes: its time up, display mode ends.
    windows.removeWindow(score);
    state.ViewerWindowHandle = 0;
    state.ViewerAwaitedUntilMs = clock.nowMs() + 15000;
    state.pageRequests.add(true);
    clock.advance(14999);
    viewers.TurnViewerPage();
    EXPECT_EQ(host.hookRemovals, 0);
    clock.advance(1);
    viewers.TurnViewerPage();
    EXPECT_EQ(host.hookRemovals, 1);
    EXPECT_TRUE(state.pageRequests.isEmpty());

    // Esc while the score is on its way ends it at once.
    host.displayModeActive = true;
    state.ViewerAwaitedUntilMs = clock.nowMs() + 15000;
    state.PerformanceStarting = true;
    state.ExitDisplayRequest = true;
    viewers.TurnViewerPage();
    EXPECT_EQ(host.hookRemovals, 2);
    EXPECT_FALSE(state.ExitDisplayRequest);
}

TEST_F(PageTurnTest, MainWindowStaysHiddenBehindVisiblePlaylist)
{
    windows.removeWindow(viewer);
    host.playlistVisible = true;
    viewers.TurnViewerPage();
    EXPECT_EQ(host.mainShows, 0);
}

TEST_F(PageTurnTest, ExitRequestHidesViewerEndsProcessesAndForgetsTitles)
{
    const qint64 ours = desktop.startProcess(QStringLiteral("/opt/viewers/docview"), {QStringLiteral("/a.txt")});
    host.showMainWindowOnExit = true;
    host.playlistVisible = true;
    viewers.state().ExitDisplayRequest = true;
    viewers.TurnViewerPage();

    EXPECT_FALSE(windows.isVisible(viewer));
    EXPECT_FALSE(host.displayModeActive);
    EXPECT_EQ(viewers.state().ViewerPageNumber, 0);
    EXPECT_EQ(viewers.state().PdfTitle, QStringLiteral("*"));
    EXPECT_EQ(viewers.state().DocumentTitle, QStringLiteral("*"));
    EXPECT_EQ(viewers.state().ViewerWindowHandle, 0u);
    EXPECT_FALSE(desktop.isRunning(ours));
    EXPECT_EQ(host.mainShows, 1);
    EXPECT_EQ(host.windowsLaid, 1);
    EXPECT_EQ(host.mainRepaints, 0);
}

TEST_F(PageTurnTest, NextSongRequestEndsHooksOnlyInDisplayMode)
{
    host.displayModeActive = false;
    viewers.state().NextSongRequest = true;
    viewers.TurnViewerPage();
    EXPECT_EQ(host.hookRemovals, 0);
    EXPECT_FALSE(viewers.state().NextSongRequest);
    EXPECT_TRUE(windows.isVisible(viewer));

    host.displayModeActive = true;
    viewers.state().NextSongRequest = true;
    viewers.TurnViewerPage();
    EXPECT_EQ(host.hookRemovals, 1);
    EXPECT_FALSE(windows.isVisible(viewer));
}

TEST_F(ViewersTest, CloseDocumentViewersEndsOnlyWhatIsShownAndAsked)
{
    struct Case {
        bool pdfStarted, docStarted;
        QChar showPdf;
        bool closePdf, closeDoc;
        bool pdfEnds, docEnds;
    };
    const QChar on = QLatin1Char('1'), off = QLatin1Char('0');
    const Case cases[] = {
        {true, true, on, true, true, true, true},
        {true, true, off, true, true, false, true},
        {true, true, on, false, true, false, true},
        {false, true, on, true, true, false, true},
    };
    for (const Case& c : cases) {
        platform::FakeDesktop own;
        RecordingViewerHost ownHost;
        perform::ExternalViewers close(own, windows, clock, performance, settings, ownHost);
        const qint64 pdf = own.startProcess(settings.setup.pdfViewer, {});
        const qint64 doc = own.startProcess(settings.setup.docViewer, {});
        const qint64 foreign = own.addForeignProcess(settings.setup.pdfViewer);
        performance.state.PdfViewerStarted = c.pdfStarted;
        performance.state.WordViewerStarted = c.docStarted;
        settings.ShowPdfFile = c.showPdf;
        close.CloseDocumentViewers(c.closePdf, c.closeDoc);
        EXPECT_EQ(own.isRunning(pdf), !c.pdfEnds);
        EXPECT_EQ(own.isRunning(doc), !c.docEnds);
        EXPECT_TRUE(own.isRunning(foreign));
        EXPECT_FALSE(performance.state.PdfViewerStarted);
        EXPECT_FALSE(performance.state.WordViewerStarted);
    }
}

TEST_F(ViewersTest, DisplayButtonClosesBothViewers)
{
    const qint64 pdf = desktop.startProcess(settings.setup.pdfViewer, {});
    performance.state.PdfViewerStarted = true;
    viewers.state().PdfTitle = QStringLiteral("Song.pdf");
    viewers.endDocumentDisplay();
    EXPECT_TRUE(host.playlistStaysOnTop);
    EXPECT_FALSE(host.displayButtonVisible);
    EXPECT_EQ(viewers.state().PdfTitle, QStringLiteral("*"));
    EXPECT_FALSE(desktop.isRunning(pdf));
}

TEST_F(ViewersTest, WindowRectByExactTitle)
{
    const WindowId w = windows.addWindow(QStringLiteral("Overlay"), true, QRect(10, 20, 300, 40));
    EXPECT_EQ(viewers.GetWindowRectByTitle(QStringLiteral("Overlay")), QRect(10, 20, 300, 40));
    EXPECT_EQ(viewers.state().LastTitleWindow, w);
    EXPECT_TRUE(viewers.GetWindowRectByTitle(QStringLiteral("Overla")).isNull());
    EXPECT_EQ(viewers.state().LastTitleWindow, 0u);
}

} // namespace
} // namespace brenkolt::test
