// The shortcut bar on stage with the real program: the evening's list opened
// from the chooser, its first entry double-clicked (the FNR note answered),
// Esc, the list's "Next", display mode's "n" twice and "a" three times, every
// step a click or key through the X server, with the window manager lagging
// behind each as a loaded machine's does. After each road into display mode the bar is shown,
// kept above by the window manager and stacked over the score, also after a
// page turn has raised the score; and another key brings it in front of a
// window kept above that covers it.

#include "tests/journey/ui/journey_fixture.h"

#include "tests/journey/x11_clients.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <csignal>

namespace brenkolt::test {
namespace {

const QString kBarTitle = QStringLiteral("Shortcut keys top");
const QString kAbove = QStringLiteral("_NET_WM_STATE_ABOVE");
// Long enough for the program to start the song while the window manager lags.
constexpr int kLagMs = 2000;

// The window manager held still a moment after a step, as a loaded
// machine's lags behind the program: what the program asked of it meanwhile
// (the bar hidden and shown again while a song starts) it takes in one go.
class WindowManagerLag {
public:
    explicit WindowManagerLag(int ms)
    {
        QFile pidFile(journeyDisplayState() + QStringLiteral("/openbox.pid"));
        if (pidFile.open(QIODevice::ReadOnly))
            m_pid = pid_t(pidFile.readAll().trimmed().toLongLong());
        if (m_pid > 0 && ::kill(m_pid, SIGSTOP) == 0)
            m_until = QDeadlineTimer(ms);
    }
    ~WindowManagerLag() { release(); }
    WindowManagerLag(const WindowManagerLag&) = delete;
    WindowManagerLag& operator=(const WindowManagerLag&) = delete;

    // The program runs on meanwhile; then the window manager goes on.
    void release()
    {
        if (m_pid <= 0)
            return;
        waitUntil([&] { return m_until.hasExpired(); }, kWaitMs);
        ::kill(m_pid, SIGCONT);
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
    QDeadlineTimer m_until;
};

class ShortcutBarOnStage : public Journey {
protected:
    // The shown window with that title as the window manager has it now.
    ClientWindow now(const X11Clients& x, const QString& title) { return shownWindow(x, title, 0); }

    // Where in the stacking a window lies, bottom 0; -1 when it is not shown.
    static qsizetype levelOf(const QList<ClientWindow>& stack, quint64 window)
    {
        for (qsizetype i = 0; i < stack.size(); ++i) {
            if (stack[i].id == window && stack[i].viewable)
                return i;
        }
        return -1;
    }

    // The stage as the screen shows it at one instant: the stacking, and the
    // bar's map state and window-manager states read with it. A check and the
    // report of its failure read the same snapshot, so the report tells
    // whether the bar was unmapped, not kept above, or under the window.
    struct Stage {
        QList<ClientWindow> stack;
        quint64 active = 0;
        ClientWindow bar;
        QStringList barStates;
    };

    static Stage stageNow(const X11Clients& x)
    {
        Stage stage;
        stage.stack = x.stacking();
        stage.active = x.activeWindow();
        for (const ClientWindow& w : stage.stack) {
            // Of two windows with the bar's title (one on its way out), the mapped one.
            if (w.title == kBarTitle && (stage.bar.id == 0 || (w.viewable && !stage.bar.viewable)))
                stage.bar = w;
        }
        if (stage.bar.id != 0)
            stage.barStates = x.states(stage.bar.id);
        return stage;
    }

    // The bar shown, kept above and stacked over `under`.
    static bool barOver(const Stage& stage, quint64 under)
    {
        return stage.bar.viewable && stage.barStates.contains(kAbove)
            && levelOf(stage.stack, stage.bar.id) > levelOf(stage.stack, under);
    }

    static bool barOver(const X11Clients& x, quint64 under) { return barOver(stageNow(x), under); }

    // The snapshot in words: the shown windows from the bottom (* = active),
    // then the bar's map state and states.
    static QString described(const Stage& stage)
    {
        QString bar = QStringLiteral("no bar listed");
        if (stage.bar.id != 0)
            bar = QStringLiteral("the bar %1, states: %2")
                      .arg(stage.bar.viewable ? QStringLiteral("mapped") : QStringLiteral("unmapped"),
                           stage.barStates.join(QLatin1Char(' ')));
        return stackText(stage.stack, stage.active) + QStringLiteral("; ") + bar;
    }

    QString said(const X11Clients& x)
    {
        return described(stageNow(x)) + QStringLiteral("; the program said: ") + real->output();
    }

    // Once the road reached display mode over the score (the FNR note
    // answered where it comes), the bar lies over the score and stays there
    // through a page turn, which raises the score.
    void expectBarOverTheScore(X11Clients& x, const JourneySong& song, const char* road)
    {
        SCOPED_TRACE(road);
        const QString scoreTitle = song.title() + QStringLiteral(".pdf - Fake Viewer");
        expectBarOver(x, scoreTitle);
    }

    void expectBarOver(X11Clients& x, const QString& scoreTitle)
    {
        const ClientWindow score = displayModeOver(x, scoreTitle);
        ASSERT_NE(score.id, 0u) << "no display mode over " << qPrintable(scoreTitle) << ": " << qPrintable(said(x));
        EXPECT_TRUE(waitUntil([&] { return barOver(x, score.id); }, kStartWaitMs))
            << "the bar is not kept over the score: " << qPrintable(said(x));
        // A page turn activates and raises the score.
        x.typeKey("Next");
        EXPECT_TRUE(waitUntil([&] { return x.activeWindow() == score.id; }, kStartWaitMs)) << qPrintable(said(x));
        EXPECT_TRUE(waitUntil([&] { return barOver(x, score.id); }, kStartWaitMs))
            << "the bar lies under the score after a page turn: " << qPrintable(said(x));
        // For the whole song: it stays there while the housekeeping tick runs.
        QString lost;
        waitUntil([&] {
            const Stage stage = stageNow(x);
            if (!barOver(stage, score.id))
                lost = described(stage);
            return !lost.isEmpty();
        }, 1500);
        // What the screen shows just after tells a moment's drop from a lasting one.
        EXPECT_TRUE(lost.isEmpty()) << "the bar left its place over the score, at the check: " << qPrintable(lost)
                                    << "; then: " << qPrintable(said(x));
    }
};

TEST_F(ShortcutBarOnStage, TheBarStaysOverTheScoreOnEveryRoadIntoDisplayMode)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    buildPlaylist(QStringLiteral("Abend"), QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure());
    QList<JourneySong> songs = journeySongs();
    std::sort(songs.begin(), songs.end(),
              [](const JourneySong& a, const JourneySong& b) { return a.title() < b.title(); });
    ASSERT_GE(songs.size(), 4);

    const ListPlaces places = placesOfList(QStringLiteral("Abend"));
    ASSERT_FALSE(HasFatalFailure());

    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow mainWindow = startTheRealProgram(x);
    ASSERT_NE(mainWindow.id, 0u);
    const ClientWindow placed = now(x, mainWindow.title);

    // "Playlist", then "Abend" double-clicked in the chooser.
    ClientWindow shownList = openListInTheRealProgram(x, placed, places);
    ASSERT_NE(shownList.id, 0u) << "the list did not open: " << qPrintable(said(x));
    ASSERT_TRUE(waitForSteadyContents(x, shownList.id));
    shownList = now(x, places.listTitle);

    // Entry 1 double-clicked: the FNR note, then the score.
    x.doubleClick(shownList.client.left() + places.firstEntry.x(), shownList.client.top() + places.firstEntry.y());
    WindowManagerLag(kLagMs).release();
    expectBarOverTheScore(x, songs[0], "double-click on the list's entry 1 after the FNR note");
    ASSERT_FALSE(HasFatalFailure());

    // Esc, and the list's "Next".
    x.typeKey("Escape");
    ASSERT_TRUE(waitUntil([&] { return !x.pointerHoldShown() && now(x, places.listTitle).id != 0; }, kStartWaitMs))
        << "the list did not come back: " << qPrintable(said(x));
    ASSERT_TRUE(waitForSteadyContents(x, now(x, places.listTitle).id));
    shownList = now(x, places.listTitle);
    x.click(shownList.client.left() + places.next.x(), shownList.client.top() + places.next.y());
    WindowManagerLag(kLagMs).release();
    expectBarOverTheScore(x, songs[1], "the list's \"Next\"");
    ASSERT_FALSE(HasFatalFailure());

    // "n" over the score, twice.
    for (int entry : {2, 3}) {
        x.typeKey("n");
        WindowManagerLag(kLagMs).release();
        expectBarOverTheScore(x, songs[entry], "display mode's \"n\"");
        ASSERT_FALSE(HasFatalFailure());
    }

    // "a" while the list is open: the list's own adding is on, so the key is
    // refused with its note, and when the note has gone the bar is over the
    // score again and stays there: also after "a" once more, for as long as
    // a verse (a bar unmapped at the note's end stayed so), and after the
    // keyboard's start, whose legend the housekeeping tick reloads.
    const ClientWindow lastScore = now(x, songs[3].title() + QStringLiteral(".pdf - Fake Viewer"));
    ASSERT_NE(lastScore.id, 0u) << qPrintable(said(x));
    struct Press {
        const char* how;
        bool keyboardStart;
        int watchMs;
    };
    for (const Press& press : {Press{"\"a\" with the list open", false, 3000},
                               Press{"\"a\" once more", false, 35000},
                               Press{"\"a\" after the keyboard's start", true, 3000}}) {
        SCOPED_TRACE(press.how);
        if (press.keyboardStart) {
            // The start puts the bank's legend on the bar once, at the next
            // housekeeping tick; the bar is over the score again after it.
            peer->send(QStringLiteral("fa"));
            const QDeadlineTimer tick(1000);
            EXPECT_TRUE(waitUntil([&] { return tick.hasExpired() && barOver(x, lastScore.id); }, kStartWaitMs))
                << "the bar is not back after the keyboard's start: " << qPrintable(said(x));
        }
        x.typeKey("a");
        EXPECT_TRUE(waitUntil([&] { return now(x, QStringLiteral("Note")).id != 0; }, kStartWaitMs))
            << "no note for \"a\": " << qPrintable(said(x));
        ASSERT_TRUE(waitUntil([&] { return now(x, QStringLiteral("Note")).id == 0; }, kStartWaitMs))
            << "the note stayed: " << qPrintable(said(x));
        EXPECT_TRUE(waitUntil([&] { return barOver(x, lastScore.id); }, kStartWaitMs))
            << "the bar is not back over the score after the note: " << qPrintable(said(x));
        // Through the housekeeping ticks.
        QString lost;
        waitUntil([&] {
            const Stage stage = stageNow(x);
            if (!barOver(stage, lastScore.id))
                lost = described(stage);
            return !lost.isEmpty();
        }, press.watchMs);
        EXPECT_TRUE(lost.isEmpty()) << "the bar left its place over the score, at the check: " << qPrintable(lost)
                                    << "; then: " << qPrintable(said(x));
        ASSERT_FALSE(HasFatalFailure());
    }

    // Another program's window kept above, clicked over the bar: any other
    // key brings the bar in front of it.
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("BRK_FAKE_VIEWER_LOG"));
    other.setProcessEnvironment(environment);
    other.start(QStringLiteral(BRK_FAKE_VIEWER_PATH), {QStringLiteral("Band notes.txt")});
    const ClientWindow cover = shownWindow(x, QStringLiteral("Band notes.txt - Fake Viewer"), kStartWaitMs);
    ASSERT_NE(cover.id, 0u) << "the other window never showed";
    x.keepAbove(cover.id);
    ASSERT_TRUE(waitUntil([&] {
        x.activate(cover.id);
        return waitUntil([&] { return x.states(cover.id).contains(kAbove) && !barOver(x, cover.id); }, 2000);
    }, kStartWaitMs)) << "the window manager did not put the other window over the bar: " << qPrintable(said(x));
    x.typeKey("x");
    EXPECT_TRUE(waitUntil([&] { return barOver(x, cover.id); }, kStartWaitMs))
        << "\"x\" did not bring the bar forward: " << qPrintable(said(x));
    other.kill();
    other.waitForFinished(kWaitMs);
    x.typeKey("Escape");
}

// The grid's roads with the real program: a song double-clicked in the grid,
// "Next song" after Esc, "a" and Add to playlist closed again, and a song
// chosen on the keyboard during display mode.
TEST_F(ShortcutBarOnStage, TheBarStaysOverTheScoreOnTheGridsRoads)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    const QList<JourneySong>& songs = journeySongs();
    ASSERT_GE(songs.size(), 3);
    const int fnr = 172;
    noteTheKeyboardsNumber(songs[2], fnr);
    const int row = gridRow(songs[0].bank);
    ASSERT_GE(row, 0) << qPrintable(gridText());
    const QPoint rowAt = placeOfGridRow(row);
    QPushButton* nextSong = control(&main(), "BitBtn5");
    ASSERT_NE(nextSong, nullptr);
    const QPoint nextSongAt = nextSong->mapTo(&main(), nextSong->rect().center());

    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow mainWindow = startTheRealProgram(x);
    ASSERT_NE(mainWindow.id, 0u);
    const auto mainArea = [&] { return now(x, mainWindow.title).client; };
    const QString anyScore = QStringLiteral(".pdf - Fake Viewer");

    // A double-click the program's start did not take is given again.
    const qsizetype viewersAtStart = viewerStarts().size();
    ASSERT_TRUE(waitUntil([&] {
        x.doubleClick(mainArea().left() + rowAt.x(), mainArea().top() + rowAt.y());
        WindowManagerLag(kLagMs).release();
        return waitUntil([&] {
            return viewerStarts().size() > viewersAtStart || now(x, QStringLiteral("Note")).id != 0;
        }, 5000);
    }, kStartWaitMs)) << "the double-click in the grid started no score: " << qPrintable(said(x));
    expectBarOverTheScore(x, songs[0], "a double-click in the grid after the FNR note");
    ASSERT_FALSE(HasFatalFailure());

    // "a", and Add to playlist closed by its title bar: display mode again.
    x.typeKey("a");
    const ClientWindow adding = shownWindow(x, QStringLiteral("Add to playlist"));
    ASSERT_NE(adding.id, 0u) << "no Add to playlist: " << qPrintable(said(x));
    x.close(adding.id);
    WindowManagerLag(kLagMs).release();
    // The score, the bar and the pointer's hold of the song before "a" are
    // still on the screen until the program has taken the close: the song
    // goes on once the window has gone.
    ASSERT_TRUE(waitUntil([&] { return now(x, QStringLiteral("Add to playlist")).id == 0; }, kStartWaitMs))
        << "Add to playlist did not close: " << qPrintable(said(x));
    expectBarOverTheScore(x, songs[0], "\"a\" and back");
    ASSERT_FALSE(HasFatalFailure());

    // Esc, and the main window's "Next song".
    x.typeKey("Escape");
    ASSERT_TRUE(waitUntil([&] { return !x.pointerHoldShown() && now(x, mainWindow.title).id != 0; }, kStartWaitMs))
        << "the main window did not come back: " << qPrintable(said(x));
    ASSERT_TRUE(waitForSteadyContents(x, mainWindow.id));
    const qsizetype viewersBefore = viewerStarts().size();
    x.click(mainArea().left() + nextSongAt.x(), mainArea().top() + nextSongAt.y());
    ASSERT_TRUE(waitUntil([&] { return viewerStarts().size() > viewersBefore; }, kStartWaitMs))
        << "\"Next song\" started no score: " << qPrintable(said(x));
    const QString nextScore = QFileInfo(viewerStarts().last()).completeBaseName() + anyScore;
    WindowManagerLag(kLagMs).release();
    {
        SCOPED_TRACE("the main window's \"Next song\"");
        expectBarOver(x, nextScore);
    }
    ASSERT_FALSE(HasFatalFailure());

    // A song chosen on the keyboard while the score is up.
    chooseOnTheKeyboard(fnr);
    WindowManagerLag(kLagMs).release();
    expectBarOverTheScore(x, songs[2], "a song chosen on the keyboard");
    x.typeKey("Escape");
}

// The keyboard names a number no row of the song list holds: display mode
// ends, the note says so, the main window comes back, and the bar goes with
// display mode instead of staying above every window.
TEST_F(ShortcutBarOnStage, TheBarGoesWithDisplayModeWhenTheKeyboardNamesASongTheListLacks)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    const JourneySong& song = journeySongs().first();
    const int row = gridRow(song.bank);
    ASSERT_GE(row, 0) << qPrintable(gridText());
    const QPoint rowAt = placeOfGridRow(row);

    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow mainWindow = startTheRealProgram(x);
    ASSERT_NE(mainWindow.id, 0u);
    ASSERT_TRUE(doubleClickInTheRealGrid(x, mainWindow, rowAt))
        << "the double-click in the grid started no score: " << qPrintable(said(x));
    expectBarOverTheScore(x, song, "a double-click in the grid");
    ASSERT_FALSE(HasFatalFailure());

    chooseOnTheKeyboard(77);
    const QString anyScore = QStringLiteral(".pdf - Fake Viewer");
    const auto scoreShown = [&] {
        for (const ClientWindow& w : x.stacking()) {
            if (w.viewable && w.title.endsWith(anyScore))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(waitUntil([&] { return !x.pointerHoldShown() && !scoreShown() && now(x, mainWindow.title).id != 0; },
                          kStartWaitMs))
        << "display mode did not end: " << qPrintable(said(x));
    // The way out shows the main window and ends the viewers before it puts
    // the bar away, and a busy machine may pause the program in between:
    // the bar goes within the limit, and stays away until the note has gone
    // and a while after.
    EXPECT_TRUE(waitUntil([&] { return !stageNow(x).bar.viewable; }, kStartWaitMs))
        << "the bar stayed after display mode: " << qPrintable(said(x));
    QString barSeen;
    waitUntil([&] {
        const Stage stage = stageNow(x);
        if (stage.bar.viewable)
            barSeen = described(stage);
        return !barSeen.isEmpty();
    }, 5000);
    EXPECT_TRUE(barSeen.isEmpty()) << "the bar came back after display mode: " << qPrintable(barSeen);
    EXPECT_NE(now(x, mainWindow.title).id, 0u) << qPrintable(said(x));
}

} // namespace
} // namespace brenkolt::test
