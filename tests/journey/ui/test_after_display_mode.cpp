// The windows during and after display mode with the real program, every
// step a click, a wheel notch or a key through the X server: the score in
// front of the lyrics when both viewers run, the Music Finder among the
// windows (not kept above) once display mode is over, the wheel at the end
// of the song list, the Music Finder called up over the viewer by the wheel
// with its voice sets' tree on, the script window opened by "E": the
// shortcut bar's nine sections, and Esc and "Exit" back to the score alone,
// also Esc pressed in the score or the beat display beside it; its table's
// place and the line it plays as the screen shows them; and the song list as
// it was after each way out of the Playlist's performances.

#include "tests/journey/ui/journey_fixture.h"

#include "tests/journey/x11_clients.h"
#include "tests/musicfinder/finder_records.h"
#include "tests/support/bank_builder.h"

#include "app/ui/performance_parts.h"
#include "app/ui/window_wiring.h"
#include "musicfinder/ui/tform6.h"
#include "perform/display_mode_state.h"
#include "platform/desktop/x11/x11_desktop.h"
#include "playlist/ui/tform4.h"
#include "script/ui/tform16.h"
#include "songdb/ui/song_grid.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QRegion>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <iterator>
#include <functional>
#include <iostream>
#include <memory>
#include <utility>

namespace brenkolt::test {
namespace {

const QString kKeptAboveState = QStringLiteral("_NET_WM_STATE_ABOVE");
const QString kShortcutBarTitle = QStringLiteral("Shortcut keys top");
const QString kScriptTitle = QStringLiteral("Monitor / Create script");
// A moment for the housekeeping tick (half a second) and the window manager.
constexpr int kSomeTicksMs = 2000;

// Whether the window's image shows more than one flat colour in the area:
// a control drawn there.
bool drawnIn(const QImage& window, const QRect& area)
{
    if (window.isNull() || !window.rect().contains(area))
        return false;
    const QImage part = window.copy(area);
    const QRgb first = part.pixel(0, 0) & 0xFFFFFF;
    for (int y = 0; y < part.height(); ++y)
        for (int px = 0; px < part.width(); ++px)
            if ((part.pixel(px, y) & 0xFFFFFF) != first)
                return true;
    return false;
}

class AfterDisplayMode : public Journey {
protected:
    ~AfterDisplayMode() override
    {
        if (m_tray.state() != QProcess::NotRunning) {
            m_tray.kill();
            m_tray.waitForFinished(kWaitMs);
        }
    }

    // A system tray on the display, as the musician's desktop has one, in
    // the screen's bottom right corner: the program docks its icon there as
    // it starts. False where the machine has no tray host.
    bool startTray()
    {
        const QString trayer = QStandardPaths::findExecutable(QStringLiteral("trayer"));
        if (trayer.isEmpty())
            return false;
        m_tray.setStandardOutputFile(QProcess::nullDevice());
        m_tray.setStandardErrorFile(QProcess::nullDevice());
        m_tray.start(trayer, {QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"),
                              QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                              QStringLiteral("--width"), QStringLiteral("40"), QStringLiteral("--height"),
                              QStringLiteral("32"), QStringLiteral("--SetPartialStrut"), QStringLiteral("false")});
        return m_tray.waitForStarted(kWaitMs);
    }

    // Where "Menu", "Monitor/Scripts" and "Monitor/Create scripts" lie in the
    // main window.
    void noteScriptPlaces()
    {
        QMenuBar* bar = main().menuBar();
        auto* popup = main().findChild<QMenu*>(QStringLiteral("MenuItem1"));
        auto* scripts = main().findChild<QAction*>(QStringLiteral("MenuItem18"));
        auto* monitor = main().findChild<QAction*>(QStringLiteral("MenuItem22"));
        ASSERT_TRUE(bar && popup && scripts && monitor && scripts->menu());
        const QRect title = bar->actionGeometry(popup->menuAction());
        m_menuTitle = bar->mapTo(&main(), title.center());
        // The menu opens below its title, its sub-menu beside its item with
        // the first entry level with it.
        const QPoint menuAt = bar->mapTo(&main(), title.bottomLeft());
        const QRect item = popup->actionGeometry(scripts);
        m_scriptsItem = menuAt + item.center();
        const int besideMenu = popup->sizeHint().width() + scripts->menu()->actionGeometry(monitor).center().x();
        m_monitorItem = menuAt + QPoint(besideMenu, item.center().y());
    }

    // "Menu", "Monitor/Scripts", "Monitor/Create scripts" clicked on the
    // real program's main window: the script window, once shown.
    ClientWindow openTheScriptWindow(X11Clients& x, const ClientWindow& mainWindow)
    {
        ClientWindow script;
        waitUntil([&] {
            const QRect area = now(x, mainWindow.title).client;
            if (area.isEmpty())
                return false;
            // Each click once the menu it lands on has popped up.
            const QPoint scriptsAt = area.topLeft() + m_scriptsItem;
            const QPoint monitorAt = area.topLeft() + m_monitorItem;
            x.click(area.left() + m_menuTitle.x(), area.top() + m_menuTitle.y());
            if (waitUntil([&] { return x.popupShownAt(scriptsAt.x(), scriptsAt.y()); }, 5000)) {
                x.click(scriptsAt.x(), scriptsAt.y());
                if (waitUntil([&] { return x.popupShownAt(monitorAt.x(), monitorAt.y()); }, 5000)) {
                    x.click(monitorAt.x(), monitorAt.y());
                    if (waitUntil([&] { return (script = now(x, kScriptTitle)).id != 0; }, 5000))
                        return true;
                }
            }
            // A menu left open by a click the program did not take is closed.
            x.typeKey("Escape");
            x.typeKey("Escape");
            return false;
        }, kStartWaitMs);
        return script;
    }

    // Set up in-process where the real program's controls lie, in their windows.
    void notePlaces()
    {
        songdb::ui::SongGrid& grid = *main().songGrid();
        const int row = gridRow(journeySongs().first().bank);
        ASSERT_GE(row, 0) << qPrintable(gridText());
        m_firstRow = grid.viewport()->mapTo(&main(), grid.visualRect(grid.model()->index(row, 2)).center());
        // Below the last row: the list cannot scroll further there.
        const int last = grid.model()->rowCount() - 1;
        m_listEnd = grid.viewport()->mapTo(&main(), grid.visualRect(grid.model()->index(last, 2)).center());
        QPushButton* finderButton = control(&main(), "Button10");
        ASSERT_NE(finderButton, nullptr);
        m_finderButton = finderButton->mapTo(&main(), finderButton->rect().center());
        // The Music Finder as it opens, laid out.
        click(&main(), "Button10");
        musicfinder::ui::TForm6& finder = *windows().Form6;
        ASSERT_TRUE(waitUntil([&] { return finder.isVisible(); })) << "no Music Finder in-process";
        waitForSteadyFrames();
        QPushButton* back = control(&finder, "Button8");
        ASSERT_NE(back, nullptr);
        ASSERT_TRUE(back->isVisible()) << "no \"Brenkolt\" on the Music Finder";
        m_finderBrenkolt = back->mapTo(&finder, back->rect().center());
        QPushButton* exit = control(&finder, "BitBtn3");
        ASSERT_NE(exit, nullptr);
        m_finderExit = exit->mapTo(&finder, exit->rect().center());
        QPushButton* addImport = control(&finder, "Button5");
        ASSERT_NE(addImport, nullptr);
        m_finderAddImport = addImport->mapTo(&finder, addImport->rect().center());
        click(&finder, "BitBtn3"); // its "Exit"
        ASSERT_TRUE(waitUntil([&] { return !finder.isVisible(); }));
    }

    ClientWindow now(const X11Clients& x, const QString& title) const { return shownWindow(x, title, 0); }

    // The main window's "Music Finder" clicked: the finder once shown and active.
    ClientWindow openTheMusicFinder(X11Clients& x, const ClientWindow& mainWindow)
    {
        const QRect area = now(x, mainWindow.title).client;
        x.click(area.left() + m_finderButton.x(), area.top() + m_finderButton.y());
        return musicFinderShown(x);
    }

    ClientWindow musicFinderShown(X11Clients& x)
    {
        const ClientWindow finder = shownWindow(x, QStringLiteral("Music Finder"));
        waitUntil([&] { return !answerNote(x) && x.activeWindow() == finder.id; }, kWaitMs);
        return finder;
    }

    // A button of the Music Finder, clicked once the finder is active with no
    // note over it, again only when it plainly was not taken.
    bool clickOnFinder(X11Clients& x, const ClientWindow& finder, QPoint button, const std::function<bool()>& done)
    {
        return waitUntil([&] {
            if (done())
                return true;
            if (answerNote(x))
                return false;
            if (x.activeWindow() != finder.id) {
                x.activate(finder.id);
                waitUntil([&] { return x.activeWindow() == finder.id || now(x, QStringLiteral("Note")).id != 0; },
                          2000);
                return false;
            }
            const QRect area = now(x, QStringLiteral("Music Finder")).client;
            x.click(area.left() + button.x(), area.top() + button.y());
            return waitUntil(done, 3000);
        }, kStartWaitMs);
    }

    bool clickExitOn(X11Clients& x, const ClientWindow& finder, const std::function<bool()>& done)
    {
        return clickOnFinder(x, finder, m_finderExit, done);
    }

    // The Music Finder called up over the score, active with its notes
    // answered: "Add import" clicked opens no "Load csv file" over the score.
    void expectNoImportOverTheScore(X11Clients& x)
    {
        const ClientWindow finder = now(x, QStringLiteral("Music Finder"));
        ASSERT_NE(finder.id, 0u) << qPrintable(said(x));
        ASSERT_TRUE(waitUntil([&] { return !answerNote(x) && x.activeWindow() == finder.id; }, kStartWaitMs))
            << "the Music Finder did not come active: " << qPrintable(said(x));
        x.click(finder.client.left() + m_finderAddImport.x(), finder.client.top() + m_finderAddImport.y());
        const QString loadCsv = QStringLiteral("Load csv file");
        EXPECT_FALSE(waitUntil([&] { return now(x, loadCsv).id != 0; }, kSomeTicksMs))
            << "\"Add import\" opened over the score: " << qPrintable(said(x));
        if (const ClientWindow opened = now(x, loadCsv); opened.id != 0) {
            x.close(opened.id);
            waitUntil([&] { return now(x, loadCsv).id == 0; }, kWaitMs);
        }
    }

    // "Brenkolt" puts the main window in front of the finder.
    bool clickBrenkoltOn(X11Clients& x, const ClientWindow& finder, quint64 mainWindow)
    {
        return clickOnFinder(x, finder, m_finderBrenkolt, [&] { return inFront(x, mainWindow, finder.id); });
    }

    QString said(const X11Clients& x) { return stackText(x) + QStringLiteral("; the program said: ") + real->output(); }

    // The evening's first song double-clicked in the real program's grid (a
    // double-click its start did not take is given again), the FNR note
    // answered where it comes: its score and display mode's pointer hold.
    ClientWindow performTheFirstSong(X11Clients& x, const ClientWindow& mainWindow)
    {
        const QString scoreTitle = journeySongs().first().title() + QStringLiteral(".pdf - Fake Viewer");
        const qsizetype viewersAtStart = viewerStarts().size();
        const QRect area = now(x, mainWindow.title).client;
        const bool started = waitUntil([&] {
            x.doubleClick(area.left() + m_firstRow.x(), area.top() + m_firstRow.y());
            return waitUntil([&] {
                return viewerStarts().size() > viewersAtStart || now(x, QStringLiteral("Note")).id != 0;
            }, 5000);
        }, kStartWaitMs);
        EXPECT_TRUE(started) << "the double-click started no song: " << qPrintable(said(x));
        const ClientWindow score = displayModeOver(x, scoreTitle);
        EXPECT_NE(score.id, 0u) << "no display mode over " << qPrintable(scoreTitle) << " (viewers started: "
                                << viewerStarts().size() - viewersAtStart << "): " << qPrintable(said(x));
        return score;
    }

    // The evening prepared with Setup's "Script" ticked, what the journey
    // notes in-process before the real program starts (`beforeStart`), the
    // real program started and its first song performed: its main window and
    // the score in display mode; none where a step failed.
    struct ScriptStage {
        ClientWindow mainWindow;
        ClientWindow score;
    };
    ScriptStage firstSongWithScripts(X11Clients& x, const std::function<void()>& beforeStart = {})
    {
        prepareEvening();
        if (HasFatalFailure())
            return {};
        tickInSetup({16}); // "Script"
        if (HasFatalFailure())
            return {};
        notePlaces();
        if (beforeStart && !HasFatalFailure())
            beforeStart();
        if (HasFatalFailure() || !x.isOpen())
            return {};
        ScriptStage stage;
        stage.mainWindow = startTheRealProgram(x);
        if (stage.mainWindow.id != 0)
            stage.score = performTheFirstSong(x, stage.mainWindow);
        return stage;
    }

    // Where two windows lie in the stacking, bottom 0; -1 for one not shown.
    static std::pair<qsizetype, qsizetype> levelsOf(const X11Clients& x, quint64 first, quint64 second)
    {
        std::pair<qsizetype, qsizetype> levels{-1, -1};
        const QList<ClientWindow> stack = x.stacking();
        for (qsizetype i = 0; i < stack.size(); ++i) {
            if (stack[i].id == first && stack[i].viewable)
                levels.first = i;
            if (stack[i].id == second && stack[i].viewable)
                levels.second = i;
        }
        return levels;
    }

    // Both shown, the first stacked over the second.
    static bool stackedOver(const X11Clients& x, quint64 upper, quint64 lower)
    {
        const auto [upperAt, lowerAt] = levelsOf(x, upper, lower);
        return lowerAt >= 0 && upperAt > lowerAt;
    }

    // Of two windows, the one shown over the other with the focus.
    static bool inFront(const X11Clients& x, quint64 window, quint64 other)
    {
        const auto [at, otherAt] = levelsOf(x, window, other);
        return at >= 0 && at > otherAt && x.activeWindow() == window;
    }

    QProcess m_tray;
    QPoint m_menuTitle;
    QPoint m_scriptsItem;
    QPoint m_monitorItem;
    QPoint m_firstRow;
    QPoint m_listEnd;
    QPoint m_finderButton;
    QPoint m_finderBrenkolt;
    QPoint m_finderExit;
    QPoint m_finderAddImport;
};

// A song with a score and lyrics: the text viewer shows its window first, the
// score's viewer a moment later, as a PDF viewer does. Once the score is
// there it is in front with the focus, and stays there tick after tick: page
// keys go to the score.
TEST_F(AfterDisplayMode, TheScoreLiesInFrontOfTheLyricsOnceItHasCome)
{
    withLyrics = true;
    qputenv("BRK_FAKE_VIEWER_PDF_LATE_MS", "1500");
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    tickInSetup({4}); // "Show Word file"
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(settings().setup.showWordFile);
    notePlaces();
    ASSERT_FALSE(HasFatalFailure());
    const QString lyricsTitle =
        journeySongs().first().title() + QLatin1Char('.') + settings().DocumentExtension + QStringLiteral(" - Fake Viewer");

    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow mainWindow = startTheRealProgram(x);
    ASSERT_NE(mainWindow.id, 0u);
    const ClientWindow score = performTheFirstSong(x, mainWindow);
    qunsetenv("BRK_FAKE_VIEWER_PDF_LATE_MS");
    ASSERT_NE(score.id, 0u);
    const ClientWindow lyrics = shownWindow(x, lyricsTitle);
    ASSERT_NE(lyrics.id, 0u) << "no lyrics: " << qPrintable(said(x));

    EXPECT_TRUE(waitUntil([&] { return inFront(x, score.id, lyrics.id); }, kStartWaitMs))
        << "the lyrics stay in front of the score: " << qPrintable(said(x));
    // Tick after tick the score keeps the front.
    QString lost;
    waitUntil([&] {
        if (!inFront(x, score.id, lyrics.id))
            lost = stackText(x);
        return !lost.isEmpty();
    }, kSomeTicksMs);
    EXPECT_TRUE(lost.isEmpty()) << "the lyrics came in front of the score: " << qPrintable(lost);
    x.typeKey("Escape");
}

// The wheel turned towards the player at the end of the song list moves
// nothing and says nothing: no note of the script window's beat display.
// Then a song in display mode left by two roads: the Music Finder called up
// over the score with "m" (its "Add import" off: nothing opens over the
// score) and left by its Exit, then Esc; or Esc, the script
// window opened from the menu, the tray icon clicked and the script window's
// "Exit". After either the main window's "Music Finder" opens it among the
// windows, not kept above, and its "Brenkolt" brings the main window in
// front of it.
TEST_F(AfterDisplayMode, TheMusicFinderIsNotKeptAboveOnceDisplayModeIsOver)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    notePlaces();
    ASSERT_FALSE(HasFatalFailure());
    noteScriptPlaces();
    ASSERT_FALSE(HasFatalFailure());
    const bool tray = startTray();

    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow mainWindow = startTheRealProgram(x);
    ASSERT_NE(mainWindow.id, 0u);
    const auto mainArea = [&] { return now(x, mainWindow.title).client; };
    QRect trayIcon;
    if (tray)
        waitUntil([&] { return !(trayIcon = x.trayIconOf(real->pid())).isEmpty(); }, kStartWaitMs);
    if (trayIcon.isEmpty())
        std::cout << "No system tray on this display: the script window's road is walked without the tray "
                     "icon's click.\n";

    {
        // Any note for the notch is seen, however short: the note came at
        // once wherever it came.
        const WindowGrab note(display, QStringLiteral("Note"), 0);
        x.click(mainArea().left() + m_listEnd.x(), mainArea().top() + m_listEnd.y(), 5);
        EXPECT_FALSE(waitUntil([&] { return note.done(); }, 3000))
            << "a note showed for the wheel at the list's end: " << qPrintable(said(x));
    }
    {
        const ClientWindow finder = openTheMusicFinder(x, mainWindow);
        ASSERT_NE(finder.id, 0u) << "no Music Finder: " << qPrintable(said(x));
        ASSERT_TRUE(clickBrenkoltOn(x, finder, mainWindow.id))
            << "\"Brenkolt\" did not bring the main window forward: " << qPrintable(said(x));
        // Closed by its "Exit" before the song, as the road begins.
        ASSERT_TRUE(clickExitOn(x, finder, [&] { return now(x, QStringLiteral("Music Finder")).id == 0; }))
            << "the Music Finder's Exit did not close it: " << qPrintable(said(x));
        ASSERT_TRUE(waitForSteadyContents(x, mainWindow.id));
    }

    // Given again only when plainly not taken: display mode's keys come back
    // a moment after its pointer hold.
    const auto escape = [&] {
        return waitUntil([&] {
            x.typeKey("Escape");
            return waitUntil([&] { return !x.pointerHoldShown() && now(x, mainWindow.title).id != 0; }, 5000);
        }, kStartWaitMs);
    };
    for (const char* road :
         {"\"m\", the Music Finder's Exit, Esc", "Esc, the script window, the tray icon, its Exit"}) {
        SCOPED_TRACE(road);
        const ClientWindow score = performTheFirstSong(x, mainWindow);
        ASSERT_NE(score.id, 0u);
        if (QByteArray(road).startsWith("\"m\"")) {
            // "m": the Music Finder over the score, the pointer on it.
            ASSERT_TRUE(waitUntil([&] {
                x.typeKey("m");
                return waitUntil(
                    [&] { return now(x, QStringLiteral("Music Finder")).id != 0 && !x.pointerHoldShown(); }, 5000);
            }, kStartWaitMs)) << "\"m\" showed no Music Finder: " << qPrintable(said(x));
            // No table: after its note "Add import" would be on.
            expectNoImportOverTheScore(x);
            ASSERT_FALSE(HasFatalFailure());
            // Its "Exit": display mode again.
            ASSERT_TRUE(clickExitOn(x, now(x, QStringLiteral("Music Finder")), [&] {
                return x.pointerHoldShown() && now(x, QStringLiteral("Music Finder")).id == 0;
            })) << "the Music Finder's Exit gave back no display mode: " << qPrintable(said(x));
            ASSERT_TRUE(escape()) << "Esc brought no main window back: " << qPrintable(said(x));
        } else {
            ASSERT_TRUE(escape()) << "Esc brought no main window back: " << qPrintable(said(x));
            ASSERT_TRUE(waitForSteadyContents(x, mainWindow.id));
            const ClientWindow script = openTheScriptWindow(x, mainWindow);
            ASSERT_NE(script.id, 0u) << "the menu opened no script window: " << qPrintable(said(x));
            if (!trayIcon.isEmpty()) {
                // The main window the script window's opening put away comes back.
                x.click(trayIcon.center().x(), trayIcon.center().y());
                EXPECT_TRUE(waitUntil([&] { return now(x, mainWindow.title).id != 0; }, kStartWaitMs))
                    << "the tray icon's click brought no main window back: " << qPrintable(said(x));
            }
            // Its "Exit" lies below the screen's edge on this small screen:
            // the title bar's close button, which runs it.
            ASSERT_TRUE(waitUntil([&] {
                x.close(script.id);
                return waitUntil([&] { return now(x, kScriptTitle).id == 0; }, 5000);
            }, kStartWaitMs)) << "the script window's Exit did not close it: " << qPrintable(said(x));
            ASSERT_TRUE(waitUntil([&] { return now(x, mainWindow.title).id != 0; }, kStartWaitMs))
                << "no main window after the script window: " << qPrintable(said(x));
            // The main window in front, so that the click below lands on it.
            ASSERT_TRUE(waitUntil([&] {
                if (x.activeWindow() != mainWindow.id)
                    x.activate(mainWindow.id);
                return waitUntil([&] { return x.activeWindow() == mainWindow.id; }, 2000);
            }, kStartWaitMs)) << qPrintable(said(x));
        }
        ASSERT_TRUE(waitForSteadyContents(x, mainWindow.id));

        const ClientWindow finder = openTheMusicFinder(x, mainWindow);
        ASSERT_NE(finder.id, 0u) << "no Music Finder: " << qPrintable(said(x));
        ASSERT_TRUE(waitUntil([&] { return inFront(x, finder.id, mainWindow.id); }, kStartWaitMs))
            << qPrintable(said(x));
        EXPECT_FALSE(x.states(finder.id).contains(kKeptAboveState))
            << "the Music Finder is kept above: " << qPrintable(said(x));
        EXPECT_TRUE(clickBrenkoltOn(x, finder, mainWindow.id))
            << "\"Brenkolt\" left the Music Finder over the main window: " << qPrintable(said(x));
        // Closed again for the next road.
        ASSERT_TRUE(clickExitOn(x, finder, [&] { return now(x, QStringLiteral("Music Finder")).id == 0; }))
            << "the Music Finder's Exit did not close it: " << qPrintable(said(x));
        ASSERT_TRUE(waitForSteadyContents(x, mainWindow.id));
        ASSERT_FALSE(HasFatalFailure());
    }
}

// Display mode over a song's score and lyrics: three wheel notches over the
// viewer call the Music Finder up over it, with its voice sets' tree on and
// the voice volume slider shown, as the musician left it, and its "Add
// import" off, however the window manager activates it. The screen shows the
// tree alone where the grid was, no strip of the hidden grid at its left, and
// "Clear filter" whole where the window lays it out, not under the slider.
TEST_F(AfterDisplayMode, TheMusicFinderCalledUpOverTheViewerShowsTheTreeAloneAndClearFilterWhole)
{
    withLyrics = true;
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    // A Music Finder table and a voice set: the tree has something to show.
    foundation::SetupValues& values = settings().setup;
    musicfinder::test::writeFinderTable(values.musicFinderFolder,
                                        {{"Amazing Grace", "Tyros5", "1"}, {"Blue Moon", "Tyros5", "2"}});
    ASSERT_FALSE(HasFatalFailure());
    const QString voiceSet = program->context->programDir + QStringLiteral("YMS/VoiceSet/Piano/Grand & Ä.yms");
    QDir().mkpath(QFileInfo(voiceSet).path());
    writeFileBytes(voiceSet, "00001: C0 05\r\n");
    values.r1Channel = 1;
    values.r2Channel = 2;
    values.r3Channel = 3;
    values.leftChannel = 4;
    tickInSetup({4, 12}); // "Show Word file", "Mfd "
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(settings().setup.musicFinder);
    notePlaces();
    ASSERT_FALSE(HasFatalFailure());

    // In-process, the same steps: the tree switched on and the slider shown
    // in the Music Finder opened from the main window, then the window called
    // up again as display mode calls it, its tools off.
    musicfinder::ui::TForm6& finder = *windows().Form6;
    click(&main(), "Button10");
    ASSERT_TRUE(waitUntil([&] { return finder.isVisible(); }));
    QWidget* panel = control<QWidget>(&finder, "Panel1");
    auto* volume = control<QCheckBox>(&finder, "CheckBox4"); // "Adjust Voice Volume"
    ASSERT_TRUE(panel && volume);
    const QPoint panelAt = panel->mapTo(&finder, QPoint(6, 6));
    finder.Panel1Click();
    QWidget* tree = control<QWidget>(&finder, "TreeView1");
    ASSERT_TRUE(tree->isVisible()) << qPrintable(watcher->take().join('\n'));
    ASSERT_TRUE(volume->isChecked()); // as a fresh program folder has it
    const QRect treeArea(tree->mapTo(&finder, QPoint(0, 0)), tree->size());
    QWidget* grid = control<QWidget>(&finder, "DBGrid1");
    const QRect gridArea(grid->mapTo(&finder, QPoint(0, 0)), grid->size());
    click(&finder, "BitBtn3");
    ASSERT_TRUE(waitUntil([&] { return !finder.isVisible(); }));
    main().Button10Click();
    ASSERT_TRUE(waitUntil([&] { return finder.isVisible(); }));
    finder.setToolsEnabled(false);
    waitForSteadyFrames();
    ASSERT_TRUE(tree->isVisible());
    QWidget* clearFilter = control<QWidget>(&finder, "Button3");
    QWidget* slider = control<QWidget>(&finder, "TrackBar1");
    ASSERT_TRUE(slider->isVisible());
    const QRect sliderArea(slider->mapTo(&finder, QPoint(0, 0)), slider->size());
    const QRect clearFilterArea(clearFilter->mapTo(&finder, QPoint(0, 0)), clearFilter->size());
    const bool clearFilterShown = clearFilter->isVisible();
    EXPECT_FALSE(clearFilterShown && clearFilterArea.intersects(sliderArea)) << "\"Clear filter\" under the slider";
    const QImage clearFilterDrawn = clearFilterShown ? clearFilter->grab().toImage() : QImage();
    finder.setToolsEnabled(true);
    click(&finder, "BitBtn3");
    ASSERT_TRUE(waitUntil([&] { return !finder.isVisible(); }));

    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow mainWindow = startTheRealProgram(x);
    ASSERT_NE(mainWindow.id, 0u);
    {
        const ClientWindow opened = openTheMusicFinder(x, mainWindow);
        ASSERT_NE(opened.id, 0u) << "no Music Finder: " << qPrintable(said(x));
        ASSERT_TRUE(waitForSteadyContents(x, opened.id));
        x.click(opened.client.x() + panelAt.x(), opened.client.y() + panelAt.y()); // "Voice On"
        expectNoGridLeftOfTheTree(x, opened.id, treeArea, gridArea, "the tree switched on from the main window");
        // "Adjust Voice Volume" is ticked from the start: its slider drawn.
        ASSERT_TRUE(waitUntil([&] { return drawnIn(x.contents(opened.id), sliderArea); }))
            << "no voice volume slider beside the tree: " << qPrintable(said(x));
        ASSERT_TRUE(clickExitOn(x, opened, [&] { return now(x, QStringLiteral("Music Finder")).id == 0; }))
            << "the Music Finder's Exit did not close it: " << qPrintable(said(x));
        ASSERT_TRUE(waitForSteadyContents(x, mainWindow.id));
    }

    const ClientWindow score = performTheFirstSong(x, mainWindow);
    ASSERT_NE(score.id, 0u);
    // Three notches over the viewer, given again only when plainly not taken.
    ClientWindow called;
    ASSERT_TRUE(waitUntil([&] {
        const QRect over = now(x, score.title).client;
        for (int notch = 0; notch < 3; ++notch)
            x.click(over.center().x(), over.center().y(), 5);
        return waitUntil([&] {
            called = now(x, QStringLiteral("Music Finder"));
            return called.id != 0 && !x.pointerHoldShown();
        }, 5000);
    }, kStartWaitMs)) << "three wheel notches over the viewer showed no Music Finder: " << qPrintable(said(x));
    expectNoGridLeftOfTheTree(x, called.id, treeArea, gridArea, "called up over the viewer");
    expectNoImportOverTheScore(x);
    called = now(x, QStringLiteral("Music Finder"));
    const QImage calledUp = x.contents(called.id);
    EXPECT_TRUE(drawnIn(calledUp, sliderArea)) << "the Music Finder called up over the viewer shows no volume slider";
    if (!clearFilterShown) {
        // Hidden with the grid it filters: where it would lie beside the
        // slider the window shows its own background.
        const QRegion beside = QRegion(clearFilterArea).subtracted(sliderArea);
        const QRgb background = dominantColour(calledUp.copy(clearFilterArea.united(sliderArea)));
        int drawn = 0;
        for (const QRect& part : beside)
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int px = part.left(); px <= part.right(); ++px)
                    drawn += (calledUp.pixel(px, y) & 0xFFFFFF) != background;
        if (drawn != 0 && !qEnvironmentVariableIsEmpty("BRK_GRAB_DIR"))
            calledUp.save(qEnvironmentVariable("BRK_GRAB_DIR") + QStringLiteral("/called up over the viewer.png"));
        EXPECT_EQ(drawn, 0) << drawn << " pixels of a \"Clear filter\" show beside the slider";
    } else {
        // Drawn as the window draws the button alone: a slider over half of
        // it would change half of its pixels.
        const QImage shown = x.contents(called.id).copy(clearFilterArea).convertToFormat(QImage::Format_RGB32);
        const QImage alone = clearFilterDrawn.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), alone.size());
        int other = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int px = 0; px < shown.width(); ++px)
                other += (shown.pixel(px, y) & 0xFFFFFF) != (alone.pixel(px, y) & 0xFFFFFF);
        EXPECT_LT(other, shown.width() * shown.height() / 10)
            << other << " of " << shown.width() * shown.height() << " pixels of \"Clear filter\" are drawn otherwise";
    }
    x.typeKey("Escape");
}

// The musician's evening in German, a song with score and lyrics performed
// from the song list, display mode standing with the beat display: "m" calls
// the Music Finder up over the score, a click on its "Beenden" gives the
// score back (the pointer held, the score in front, the bar and the beat
// display up), then Esc, at once or a while later. Every time display mode
// ends whole: the main window in front with the keys, both viewers ended, no
// bar, no beat display, and so still after some housekeeping ticks.
class EscAfterTheFinder : public AfterDisplayMode {
protected:
    // `closeMs`: how long the viewers keep their windows after the end
    // request, as a real viewer takes its time to close a document. With
    // `alsoWithoutTheFinder` every other song is left by Esc alone.
    void walk(const char* closeMs, bool alsoWithoutTheFinder);
};

void EscAfterTheFinder::walk(const char* closeMs, bool alsoWithoutTheFinder)
{
    withLyrics = true;
    // The stand-in viewers take a moment to show their windows, as real ones do.
    qputenv("BRK_FAKE_VIEWER_MAP_DELAY_MS", "1500");
    qputenv("BRK_FAKE_VIEWER_CLOSE_MS", closeMs);
    const auto unsetViewers = qScopeGuard([] {
        qunsetenv("BRK_FAKE_VIEWER_MAP_DELAY_MS");
        qunsetenv("BRK_FAKE_VIEWER_CLOSE_MS");
    });
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    click(&main(), "ToggleBox3"); // "German" writes the choice and starts again
    ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; })) << qPrintable(watcher->take().join('\n'));
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(program->context->LanguageCode, QStringLiteral("DE"));
    musicfinder::test::writeFinderTable(settings().setup.musicFinderFolder,
                                        {{"Amazing Grace", "Tyros5", "1"}, {"Blue Moon", "Tyros5", "2"}});
    ASSERT_FALSE(HasFatalFailure());
    tickInSetup({4, 12}); // "Show Word file", "Mfd "
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(settings().setup.showWordFile && settings().setup.musicFinder);
    notePlaces();
    ASSERT_FALSE(HasFatalFailure());

    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow mainWindow = startTheRealProgram(x);
    ASSERT_NE(mainWindow.id, 0u);
    const QString finderTitle = QStringLiteral("Music Finder");
    // Every viewer window, also one hidden while its viewer closes.
    const auto viewerWindows = [&](bool shownOnly) {
        QStringList titles;
        for (const ClientWindow& w : x.stacking()) {
            if (w.title.endsWith(QLatin1String(" - Fake Viewer")) && (w.viewable || !shownOnly))
                titles << w.title + (w.viewable ? QString() : QStringLiteral(" (hidden)"));
        }
        return titles;
    };
    // The program's windows shown beside its main window: the bar, the beat display.
    const auto stageWindows = [&] {
        QStringList titles;
        for (const ClientWindow& w : x.stacking()) {
            if (w.viewable && w.pid == real->pid() && w.id != mainWindow.id)
                titles << w.title;
        }
        return titles;
    };
    const auto viewerProcesses = [&] {
        QStringList running;
        const QByteArray ours = home.path().toLocal8Bit();
        for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (cmdline.open(QIODevice::ReadOnly)) {
                const QByteArray line = cmdline.readAll();
                if (line.contains("brk_fake_viewer") && line.contains(ours))
                    running << pid;
            }
        }
        return running;
    };
    const auto state = [&] {
        return said(x) + QStringLiteral("; viewer windows: ") + viewerWindows(false).join(QStringLiteral(", "))
            + QStringLiteral("; viewer processes: ") + viewerProcesses().join(QLatin1Char(' '))
            + QStringLiteral("; the program's other windows: ") + stageWindows().join(QStringLiteral(", "));
    };
    // What the musician sees once display mode is over: the main window in
    // front with the keys, no bar, no beat display, no pointer hold; a
    // viewer still closing lies behind it.
    const auto mainWindowInFront = [&] {
        const ClientWindow shown = now(x, mainWindow.title);
        if (shown.id == 0 || x.activeWindow() != shown.id || x.pointerHoldShown() || !stageWindows().isEmpty())
            return false;
        const QList<ClientWindow> stack = x.stacking();
        qsizetype mainAt = -1;
        for (qsizetype i = 0; i < stack.size(); ++i) {
            if (stack[i].id == shown.id)
                mainAt = i;
            else if (mainAt >= 0 && stack[i].viewable && stack[i].title.endsWith(QLatin1String(" - Fake Viewer")))
                return false;
        }
        return true;
    };
    // The program's notes read "Hinweis" in German; answered as the musician
    // answers them, once they have the keys.
    const QString noteTitle = QStringLiteral("Hinweis");
    const auto answerNotes = [&] {
        const ClientWindow note = now(x, noteTitle);
        if (note.id == 0)
            return false;
        if (x.activeWindow() == note.id) {
            x.typeKey("Return");
            waitUntil([&] { return now(x, noteTitle).id != note.id; }, kWaitMs);
        }
        return true;
    };
    waitUntil([&] { return answerNotes() && false; }, kSomeTicksMs);
    const QString scoreTitle = journeySongs().first().title() + QStringLiteral(".pdf - Fake Viewer");
    // The first song double-clicked in the grid (again only when its start
    // plainly did not take it): display mode over its score.
    const auto performTheSong = [&] {
        const qsizetype viewersAtStart = viewerStarts().size();
        const QRect area = now(x, mainWindow.title).client;
        EXPECT_TRUE(waitUntil([&] {
            answerNotes();
            x.doubleClick(area.left() + m_firstRow.x(), area.top() + m_firstRow.y());
            return waitUntil([&] { return viewerStarts().size() > viewersAtStart || now(x, noteTitle).id != 0; },
                             5000);
        }, kStartWaitMs)) << "the double-click started no song: " << qPrintable(state());
        ClientWindow score;
        waitUntil([&] {
            answerNotes();
            score = now(x, scoreTitle);
            return score.id != 0 && x.pointerHoldShown();
        }, kViewerWindowWaitMs);
        return score;
    };

    const int moments[] = {0, 300, 1000, 3000};
    for (int round = 0; round < int(std::size(moments)); ++round) {
        const int moment = moments[round];
        const bool throughTheFinder = !alsoWithoutTheFinder || round % 2 == 0;
        SCOPED_TRACE(QStringLiteral("Esc %1 ms after %2")
                         .arg(moment)
                         .arg(QLatin1String(throughTheFinder ? "the hand-back" : "the score came"))
                         .toStdString());
        const ClientWindow score = performTheSong();
        ASSERT_NE(score.id, 0u) << "no display mode over " << qPrintable(scoreTitle) << ": " << qPrintable(state());
        ASSERT_TRUE(waitUntil([&] { return stageWindows().size() >= 2 && viewerWindows(true).size() == 2; },
                              kStartWaitMs))
            << "no bar and beat display over the score and the lyrics: " << qPrintable(state());
        if (throughTheFinder) {
            ASSERT_TRUE(waitUntil([&] {
                x.typeKey("m");
                return waitUntil([&] { return now(x, finderTitle).id != 0 && !x.pointerHoldShown(); }, 5000);
            }, kStartWaitMs)) << "\"m\" showed no Music Finder: " << qPrintable(state());
            ASSERT_TRUE(clickExitOn(x, now(x, finderTitle), [&] {
                return x.pointerHoldShown() && now(x, finderTitle).id == 0;
            })) << "\"Beenden\" gave back no display mode: " << qPrintable(state());
            // The hand-back complete as the musician sees it.
            ASSERT_TRUE(waitUntil([&] {
                return x.pointerHoldShown() && x.activeWindow() == now(x, score.title).id && stageWindows().size() >= 2
                    && now(x, mainWindow.title).id == 0;
            }, kStartWaitMs)) << "the hand-back did not give the score back: " << qPrintable(state());
        }
        waitUntil([] { return false; }, moment);
        x.typeKey("Escape");
        ASSERT_TRUE(waitUntil(mainWindowInFront, kStartWaitMs))
            << "Esc ended display mode by half: " << qPrintable(state());
        // While the viewers close, and for some housekeeping ticks after
        // them, nothing comes back over the main window.
        QString lost;
        QDeadlineTimer quietUntil(3000);
        waitUntil([&] {
            if (!mainWindowInFront())
                lost = state();
            if (!viewerProcesses().isEmpty() || !viewerWindows(false).isEmpty())
                quietUntil = QDeadlineTimer(3000);
            return !lost.isEmpty() || quietUntil.hasExpired();
        }, kStartWaitMs);
        ASSERT_TRUE(lost.isEmpty()) << "after Esc display mode came back by half: " << qPrintable(lost);
        ASSERT_TRUE(viewerProcesses().isEmpty() && viewerWindows(false).isEmpty())
            << "the viewers run on: " << qPrintable(state());
        ASSERT_TRUE(waitForSteadyContents(x, mainWindow.id));
    }
}

TEST_F(EscAfterTheFinder, EndsDisplayModeWhole)
{
    walk("0", false);
}

// The viewers end a while after they are asked to, as real ones may: the
// score's window, hidden meanwhile, is not brought back over the main window
// by the housekeeping ticks, after the Music Finder's "Beenden" as after a
// plain start.
TEST_F(EscAfterTheFinder, EndsDisplayModeWholeWhileTheViewersTakeTheirTimeToClose)
{
    walk("2000", true);
}

// The Music Finder opened from the main window, the main window brought in
// front by its "Brenkolt", then "Monitor/Create scripts" from the menu: the
// script window lies over the Music Finder with the focus, and with
// `pressRecord` keeps both through "Record On" and "Record Off" clicked on it.
class ScriptOverTheFinder : public AfterDisplayMode {
protected:
    void openOverTheFinder(bool pressRecord);
};

void ScriptOverTheFinder::openOverTheFinder(bool pressRecord)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    tickInSetup({16}); // "Script": "Record On" works
    ASSERT_FALSE(HasFatalFailure());
    notePlaces();
    ASSERT_FALSE(HasFatalFailure());
    noteScriptPlaces();
    ASSERT_FALSE(HasFatalFailure());
    // Where "Record On" lies in the script window, laid out in-process, with
    // its controls scrolled to their top as the wheel over its scroll bar
    // takes them.
    script::ui::TForm16& monitor = *windows().Form16;
    menu("MenuItem22");
    ASSERT_TRUE(waitUntil([&] { return monitor.isVisible(); }));
    waitForSteadyFrames();
    auto* panel = monitor.findChild<QScrollArea*>(QStringLiteral("ScrollBox"));
    ASSERT_NE(panel, nullptr);
    QScrollBar* scroll = panel->verticalScrollBar();
    const QPoint wheelAt = scroll->mapTo(&monitor, scroll->rect().center());
    scroll->setValue(scroll->minimum());
    QPushButton* record = control(&monitor, "ToggleBox2");
    ASSERT_NE(record, nullptr);
    // Then down, notch by notch, until it lies in the window's middle.
    const int notch = scroll->singleStep() * QApplication::wheelScrollLines();
    const int down = std::max(0, record->mapTo(&monitor, QPoint(0, 0)).y() - monitor.height() / 2);
    const int notches = notch > 0 ? (down + notch - 1) / notch : 0;
    scroll->setValue(std::min(scroll->maximum(), notches * notch));
    const QPoint recordAt = record->mapTo(&monitor, record->rect().center());
    ASSERT_TRUE(monitor.rect().contains(recordAt))
        << "\"Record On\" at " << recordAt.x() << ',' << recordAt.y() << " lies outside the window of "
        << monitor.width() << 'x' << monitor.height();
    // "R1" beside it: switched off, "Record On" shows its note.
    QPushButton* r1 = control(&monitor, "ToggleBox3");
    ASSERT_NE(r1, nullptr);
    const QPoint r1At = r1->mapTo(&monitor, r1->rect().center());
    ASSERT_TRUE(monitor.rect().contains(r1At));
    monitor.close(); // its "Exit"
    ASSERT_TRUE(waitUntil([&] { return !monitor.isVisible(); }));

    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow mainWindow = startTheRealProgram(x);
    ASSERT_NE(mainWindow.id, 0u);
    const ClientWindow finder = openTheMusicFinder(x, mainWindow);
    ASSERT_NE(finder.id, 0u) << "no Music Finder: " << qPrintable(said(x));
    ASSERT_TRUE(clickBrenkoltOn(x, finder, mainWindow.id)) << qPrintable(said(x));
    ASSERT_TRUE(waitForSteadyContents(x, mainWindow.id));

    const ClientWindow script = openTheScriptWindow(x, mainWindow);
    ASSERT_NE(script.id, 0u) << "the menu opened no script window: " << qPrintable(said(x));
    const auto scriptInFront = [&] { return inFront(x, script.id, finder.id); };
    EXPECT_TRUE(waitUntil(scriptInFront, kStartWaitMs)) << "opened under the Music Finder: " << qPrintable(said(x));
    ASSERT_TRUE(waitForSteadyStacking(x));
    EXPECT_TRUE(scriptInFront()) << "the Music Finder came over it: " << qPrintable(said(x));
    {
        const QRect area = now(x, kScriptTitle).client;
        for (int up = 0; up < 30; ++up)
            x.click(area.left() + wheelAt.x(), area.top() + wheelAt.y(), 4);
        for (int each = 0; each < notches; ++each)
            x.click(area.left() + wheelAt.x(), area.top() + wheelAt.y(), 5);
        ASSERT_TRUE(waitForSteadyContents(x, script.id));
    }
    const QString noteTitle = QStringLiteral("Note");
    // The Music Finder over the script window, or it or the main window with
    // the focus. (While the focus goes to a note and back, the window manager
    // names no active window for a moment.)
    const auto scriptLost = [&] {
        const quint64 active = x.activeWindow();
        return !stackedOver(x, script.id, finder.id) || active == finder.id || active == mainWindow.id;
    };
    struct Press {
        const char* what;
        QPoint at;
    };
    const Press presses[] = {{"Record On", recordAt},
                             {"Record Off", recordAt},
                             {"R1 off", r1At},
                             {"Record On with R1 off: its timed note", recordAt},
                             {"Record Off after the note", recordAt}};
    for (const Press& press : presses) {
        if (!pressRecord)
            break;
        SCOPED_TRACE(press.what);
        const QRect area = now(x, kScriptTitle).client;
        // The button drawn otherwise once the click has pressed or released it.
        const QRect button(press.at - QPoint(20, 6), QSize(40, 12));
        const QImage drawn = x.contents(script.id).copy(button);
        x.click(area.left() + press.at.x(), area.top() + press.at.y());
        EXPECT_TRUE(waitUntil([&] { return x.contents(script.id).copy(button) != drawn; }, kStartWaitMs))
            << "the click did not reach the button: " << qPrintable(said(x));
        QString lost;
        waitUntil([&] {
            if (scriptLost())
                lost = stackText(x);
            return !lost.isEmpty();
        }, kSomeTicksMs);
        EXPECT_TRUE(lost.isEmpty()) << "the Music Finder came over the script window: " << qPrintable(lost);
        // A note of the script window's gives the focus back to it as it closes.
        EXPECT_TRUE(waitUntil([&] { return now(x, noteTitle).id == 0; }, kStartWaitMs)) << qPrintable(said(x));
        ASSERT_TRUE(waitUntil(scriptInFront, kStartWaitMs)) << qPrintable(said(x));
        EXPECT_LT(levelsOf(x, mainWindow.id, script.id).first, 0)
            << "the minimized main window was brought back: " << qPrintable(said(x));
    }
    x.close(script.id);
}

TEST_F(ScriptOverTheFinder, TheScriptWindowOpensOverTheMusicFinderAndKeepsTheFocus)
{
    openOverTheFinder(false);
}

// "Record On" and "Record Off" rewind the script to its first line, and with
// it a viewer that does not run, a way out of display mode that was never
// entered: the windows laid as after display mode keep the script window
// over the Music Finder it was opened over, with the focus, and the main
// window the menu minimized stays an icon. A note of the script window's
// ("Record On" with "R1" off) gives it the focus back as it closes.
TEST_F(ScriptOverTheFinder, RecordOnAndOffLeaveTheScriptWindowOverTheMusicFinder)
{
    openOverTheFinder(true);
}

// "E" over the score opens the script window: the shortcut bar shows all
// nine sections of its commands and lies over the script window, whose
// frame stands where the window is placed; " Monitor On/Off" hides the
// script window in front and shows it again. Esc in the script window, and
// the bar's "Exit" another time, give the score back: display mode's pointer hold, the
// script window gone, and the main window not mapped beside the score.
TEST_F(AfterDisplayMode, TheScriptWindowOpenedByEShowsTheWholeBarAndEscGoesBack)
{
    X11Clients x(display);
    const auto [mainWindow, score] = firstSongWithScripts(x);
    ASSERT_NE(score.id, 0u);
    const auto mainMapped = [&] {
        for (const ClientWindow& w : x.stacking())
            if (w.id == mainWindow.id && w.viewable)
                return true;
        return false;
    };

    const char* const firstWay = "Esc in the script window";
    for (const char* way : {firstWay, "the bar's \"Exit\""}) {
        SCOPED_TRACE(way);
        // A row's height, read once the bar has held its size for a moment:
        // display mode's start may still be changing its legend.
        ClientWindow before;
        QDeadlineTimer heldSince;
        ASSERT_TRUE(waitUntil([&] {
            const ClientWindow bar = now(x, kShortcutBarTitle);
            if (bar.id == 0 || bar.id != before.id || bar.client.size() != before.client.size()) {
                before = bar;
                heldSince = QDeadlineTimer(500);
                return false;
            }
            return heldSince.hasExpired();
        }, kStartWaitMs)) << "no bar over the score: " << qPrintable(said(x));
        const int rowHeight = before.client.height();
        // The legend changes to the commands: the bar goes from the old
        // legend's size straight to the new one's, and stays on the screen.
        const WindowChanges changes(display, before.id);
        ASSERT_TRUE(waitUntil([&] {
            x.typeKey("e");
            return waitUntil([&] { return now(x, kScriptTitle).id != 0; }, 5000);
        }, kStartWaitMs)) << "\"e\" opened no script window: " << qPrintable(said(x));
        // Nine sections, 140 pixels each at least: on one row, or wrapped onto more.
        ClientWindow commands;
        EXPECT_TRUE(waitUntil([&] {
            commands = now(x, kShortcutBarTitle);
            return commands.id != 0 && commands.client.width() * (commands.client.height() / qMax(1, rowHeight)) >= 9 * 140;
        }, kStartWaitMs)) << "the bar shows fewer than nine sections: " << commands.client.width() << 'x'
                          << commands.client.height() << " with rows of " << rowHeight << "; " << qPrintable(said(x));
        EXPECT_EQ(commands.id, before.id) << "the bar was made anew";
        EXPECT_EQ(changes.unmaps(), 0) << "the bar left the screen on its way to the commands";
        QStringList onTheWay;
        for (const QSize& size : changes.sizes()) {
            if (size != before.client.size() && size != commands.client.size())
                onTheWay << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        }
        EXPECT_TRUE(onTheWay.isEmpty()) << "from " << before.client.width() << 'x' << rowHeight << " to "
                                        << commands.client.width() << 'x' << commands.client.height()
                                        << " the bar passed through " << qPrintable(onTheWay.join(QStringLiteral(", ")));

        // The bar lies over the script window, also once the script window is
        // activated, and the window's frame stands where the window was
        // placed, its top a fifth of the room the screen leaves it down.
        const auto barOverScript = [&] { return stackedOver(x, commands.id, now(x, kScriptTitle).id); };
        EXPECT_TRUE(waitUntil(barOverScript, kStartWaitMs)) << "the script window lies over the bar: " << qPrintable(said(x));
        const ClientWindow placed = now(x, kScriptTitle);
        EXPECT_EQ(placed.frame.top(), (x.screenSize().height() - placed.client.height()) / 5)
            << "the script window's frame at " << placed.frame.top() << ", its area at " << placed.client.top();
        const auto scriptActive = [&] {
            return waitUntil([&] {
                const quint64 script = now(x, kScriptTitle).id;
                if (script != 0 && x.activeWindow() != script)
                    x.activate(script);
                return waitUntil([&] { return script != 0 && x.activeWindow() == script; }, 2000);
            }, kStartWaitMs);
        };
        if (way == firstWay) {
            // " Monitor On/Off", the last of the nine on the bar's one row:
            // the script window in front goes, and comes back with the next click.
            ASSERT_EQ(commands.client.height(), rowHeight) << "the nine sections wrapped";
            const QPoint monitorOnOff(commands.client.right() - 40, commands.client.top() + rowHeight / 2);
            ASSERT_TRUE(scriptActive()) << qPrintable(said(x));
            EXPECT_TRUE(waitUntil(barOverScript, kStartWaitMs))
                << "activated, the script window lies over the bar: " << qPrintable(said(x));
            // A click into the active window raises it with no new
            // activation: the bar comes over it again and stays there.
            const ClientWindow active = now(x, kScriptTitle);
            x.click(active.frame.center().x(), (active.frame.top() + active.client.top()) / 2);
            // Once the window manager's answers to the click are over, the
            // program's answer to them, which a busy machine may hold back
            // past a moment of steady stacking.
            EXPECT_TRUE(waitForSteadyStacking(x)) << qPrintable(said(x));
            EXPECT_TRUE(waitUntil(barOverScript, kStartWaitMs))
                << "clicked, the script window lies over the bar: " << qPrintable(said(x));
            QString lost;
            EXPECT_FALSE(waitUntil([&] {
                if (!barOverScript())
                    lost = stackText(x);
                return !lost.isEmpty();
            }, kSomeTicksMs)) << "the script window came over the bar again: " << qPrintable(lost);
            x.click(monitorOnOff.x(), monitorOnOff.y());
            EXPECT_TRUE(waitUntil([&] { return now(x, kScriptTitle).id == 0; }, kStartWaitMs))
                << "\" Monitor On/Off\" left the script window in front: " << qPrintable(said(x));
            // A click of its own, not the second of a double-click.
            waitUntil([] { return false; }, QApplication::doubleClickInterval() + 200);
            x.click(monitorOnOff.x(), monitorOnOff.y());
            EXPECT_TRUE(waitUntil([&] { return now(x, kScriptTitle).id != 0 && barOverScript(); }, kStartWaitMs))
                << "\" Monitor On/Off\" did not bring the script window back under the bar: " << qPrintable(said(x));
        }

        if (way == firstWay) {
            ASSERT_TRUE(scriptActive()) << qPrintable(said(x));
            x.typeKey("Escape");
        } else {
            // Section 0 at the bar's left end.
            x.click(commands.client.left() + 40, commands.client.top() + qMin(rowHeight, commands.client.height()) / 2);
        }
        EXPECT_TRUE(waitUntil([&] { return now(x, kScriptTitle).id == 0 && x.pointerHoldShown(); }, kStartWaitMs))
            << "no display mode again: " << qPrintable(said(x));
        // The housekeeping ticks have run; the main window stays hidden.
        EXPECT_FALSE(waitUntil(mainMapped, kSomeTicksMs)) << "the main window is mapped beside the score: "
                                                      << qPrintable(said(x));
        ASSERT_FALSE(HasFatalFailure());
    }
    x.typeKey("Escape");
}

// The script table as the real program's window shows it, read from the
// pixels the X server holds: where its lines begin, how much of it is in
// sight, and whether its marked line shows.
class ScriptTableInSight : public AfterDisplayMode {
protected:
    // A button of the panel: wheel notches down from the top, and where it then lies.
    struct PanelPlace {
        int notches = -1;
        QPoint at;
    };
    struct Sight {
        int top = -1;   // the table's first row of its own colour, in the window's area
        int height = 0; // how many rows of it show from there, down the column
        bool lineMarked = false;
        // Where the table lies and how much of it shows, whichever line is marked.
        bool samePlace(const Sight& other) const { return top == other.top && height == other.height; }
    };

    // Every song's bank script: as many lines as fill the table twice.
    void writeBankScripts()
    {
        for (const JourneySong& song : journeySongs()) {
            const QString folder = home.file(QStringLiteral("YMS/Bank/") + song.title().left(1).toUpper());
            ASSERT_TRUE(QDir().mkpath(folder));
            QFile file(folder + QLatin1Char('/') + song.title() + QStringLiteral(".yms"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            for (int line = 0; line < 90; ++line)
                file.write(QStringLiteral("%1: 90 3C 00\t\t\t;Note C3 OFF\r\n").arg(line, 5, 10, QLatin1Char('0')).toLatin1());
        }
    }

    // The window opened in-process, laid out as the real program lays it out
    // on a screen of the same size: where its table and buttons lie.
    void noteScriptWindowPlaces()
    {
        menu("MenuItem22"); // "Monitor/Create scripts"
        script::ui::TForm16& form = *windows().Form16;
        ASSERT_TRUE(waitUntil([&] { return form.isVisible(); }));
        waitForSteadyFrames();
        auto* panel = form.findChild<QScrollArea*>(QStringLiteral("ScrollBox"));
        ASSERT_NE(panel, nullptr);
        QScrollBar* down = panel->verticalScrollBar();
        ASSERT_GT(down->maximum(), 0) << "the window shows all its controls on this screen";
        const QPalette colours = form.Memo1->palette();
        m_tableColour = colours.color(QPalette::Base).rgb() & 0xFFFFFF;
        m_markColours = {colours.color(QPalette::Active, QPalette::Highlight).rgb() & 0xFFFFFF,
                         colours.color(QPalette::Inactive, QPalette::Highlight).rgb() & 0xFFFFFF};
        const QRect table(form.Memo1->mapTo(&form, QPoint(0, 0)), form.Memo1->size());
        m_tableLeft = table.left() + 4;
        // Right of the lines' text, left of the table's own scroll bar.
        m_tableColumn = table.right() - 40;
        const auto centre = [&](QWidget* w) { return w->mapTo(&form, w->rect().center()); };
        m_wheelPoint = QPoint(centre(form.Button15).x(), form.height() / 2);
        // A wheel notch moves the panel by its lines.
        const int notch = QApplication::wheelScrollLines() * down->singleStep();
        // The fewest notches down from the panel's top that bring the button
        // whole into sight, or the most ("farthest", the table's head as far
        // out of sight as it goes), and where the button then lies.
        const auto placeOf = [&](QWidget* button, bool farthest, QWidget* beside = nullptr) {
            PanelPlace place;
            const auto inSight = [&](QWidget* w) {
                return !w || panel->viewport()->rect().contains(QRect(w->mapTo(panel->viewport(), QPoint(0, 0)), w->size()));
            };
            for (int notches = 0; (notches - 1) * notch < down->maximum(); ++notches) {
                down->setValue(notches * notch);
                QCoreApplication::processEvents();
                if (!inSight(button) || !inSight(beside))
                    continue;
                place.notches = notches;
                place.at = centre(button);
                if (!farthest)
                    break;
            }
            return place;
        };
        m_recordOn = placeOf(form.ToggleBox2, false);
        m_exit = placeOf(form.BitBtn1, false);
        // "First line" and "Step" in one place of the panel.
        m_firstLine = placeOf(form.Button6, true, form.Button16);
        down->setValue(m_firstLine.notches * notch);
        QCoreApplication::processEvents();
        ASSERT_LT(form.Memo1->mapTo(panel->viewport(), QPoint(0, 3 * form.Memo1->fontMetrics().height())).y(), 0)
            << "\"First line\" and \"Step\" show only with the table's head";
        m_step = PanelPlace{m_firstLine.notches, centre(form.Button16)};
        for (const PanelPlace& place : {m_recordOn, m_exit, m_firstLine})
            ASSERT_GE(place.notches, 0) << "no place of the panel shows a button as the journey needs it";
        down->setValue(0);
        click(&form, "BitBtn1"); // "Exit"
        ASSERT_TRUE(waitUntil([&] { return !form.isVisible(); }));
    }

    Sight sightOf(const QImage& image) const
    {
        Sight sight;
        if (image.isNull() || m_tableColumn >= image.width())
            return sight;
        for (int y = 0; y < image.height(); ++y) {
            const bool table = (image.pixel(m_tableColumn, y) & 0xFFFFFF) == m_tableColour;
            if (table && sight.top < 0)
                sight.top = y;
            if (sight.top < 0)
                continue;
            if (!table)
                break;
            ++sight.height;
        }
        for (int y = qMax(0, sight.top); y < sight.top + sight.height && !sight.lineMarked; ++y) {
            for (int px = m_tableLeft; px < m_tableColumn && !sight.lineMarked; ++px)
                sight.lineMarked = m_markColours.contains(image.pixel(px, y) & 0xFFFFFF);
        }
        return sight;
    }

    // The script window as the screen shows it once drawn.
    Sight sightNow(const X11Clients& x)
    {
        const quint64 window = now(x, kScriptTitle).id;
        if (window == 0)
            return {};
        waitForSteadyContents(x, window);
        return sightOf(x.contents(window));
    }

    static std::string sightText(const Sight& sight)
    {
        return QStringLiteral("the table from %1, %2 rows in sight%3")
            .arg(sight.top)
            .arg(sight.height)
            .arg(sight.lineMarked ? QStringLiteral(", its marked line among them") : QString())
            .toStdString();
    }

    // The wheel over the window's controls, notch by notch.
    void wheel(X11Clients& x, int notches)
    {
        const QRect area = now(x, kScriptTitle).client;
        for (int i = 0; i < qAbs(notches); ++i)
            x.click(area.left() + m_wheelPoint.x(), area.top() + m_wheelPoint.y(), notches > 0 ? 5 : 4);
        waitForSteadyContents(x, now(x, kScriptTitle).id);
    }

    // A button of the script window clicked where the noted place shows it;
    // whether the window's pixels there changed with the click.
    bool clickInScript(X11Clients& x, const PanelPlace& place)
    {
        // From the panel's top, notch by notch.
        wheel(x, -60);
        wheel(x, place.notches);
        const QPoint at = place.at;
        const ClientWindow window = now(x, kScriptTitle);
        const QRect around(at - QPoint(30, 8), QSize(60, 16));
        const QImage before = x.contents(window.id).copy(around);
        x.click(window.client.left() + at.x(), window.client.top() + at.y());
        return waitUntil([&] { return x.contents(window.id).copy(around) != before; }, kWaitMs);
    }

    // "e" over the score: the script window, once shown.
    bool openByE(X11Clients& x)
    {
        return waitUntil([&] {
            x.typeKey("e");
            return waitUntil([&] { return now(x, kScriptTitle).id != 0; }, 5000);
        }, kStartWaitMs);
    }

    quint32 m_tableColour = 0;
    QList<quint32> m_markColours;
    int m_tableLeft = 0;
    int m_tableColumn = 0;
    QPoint m_wheelPoint;
    PanelPlace m_recordOn;
    PanelPlace m_exit;
    PanelPlace m_firstLine;
    PanelPlace m_step;
};

// With the real program on the laptop's screen: the script window opened by
// "e" over a song with a bank script; a recording (the panel scrolled down
// to "Record On" and back up); the panel scrolled down to "Exit" and the next
// song's "e"; "First line" and "Step" with the panel scrolled down; "s".
// Each time the table begins where it begins from a fresh start, as much of
// it in sight, and the line the player plays shows in the window.
TEST_F(ScriptTableInSight, TheTableStaysAtTheTopOfItsSlotAndItsPlayedLineInSight)
{
    X11Clients x(display);
    const ClientWindow score = firstSongWithScripts(x, [&] {
        writeBankScripts();
        if (!HasFatalFailure())
            noteScriptWindowPlaces();
    }).score;
    ASSERT_NE(score.id, 0u);
    ASSERT_TRUE(openByE(x)) << "\"e\" opened no script window: " << qPrintable(said(x));
    const Sight fresh = sightNow(x);
    ASSERT_GT(fresh.height, 300) << sightText(fresh);

    // "Record On" and "Record Off" at the panel's foot, the keyboard playing between.
    ASSERT_TRUE(clickInScript(x, m_recordOn)) << "\"Record On\" did not take the click";
    for (const char* hex : {"90 3C 64", "80 3C 40"})
        peer->send(QLatin1String(hex));
    waitForSteadyContents(x, now(x, kScriptTitle).id);
    ASSERT_TRUE(clickInScript(x, m_recordOn)) << "\"Record Off\" did not take the click";
    wheel(x, -60);
    const Sight afterRecording = sightNow(x);
    EXPECT_TRUE(afterRecording.samePlace(fresh)) << "after a recording " << sightText(afterRecording) << "; fresh " << sightText(fresh);

    // "Exit" at the panel's foot; the next song and its "e".
    wheel(x, m_exit.notches);
    x.click(now(x, kScriptTitle).client.left() + m_exit.at.x(), now(x, kScriptTitle).client.top() + m_exit.at.y());
    ASSERT_TRUE(waitUntil([&] { return now(x, kScriptTitle).id == 0 && x.pointerHoldShown(); }, kStartWaitMs))
        << "\"Exit\" did not go back to display mode: " << qPrintable(said(x));
    const qsizetype startsBefore = viewerStarts().size();
    x.typeKey("n");
    ASSERT_TRUE(waitUntil([&] {
        answerNote(x);
        return viewerStarts().size() > startsBefore && x.pointerHoldShown();
    }, kViewerWindowWaitMs)) << "\"n\" performed no next song: " << qPrintable(said(x));
    ASSERT_TRUE(waitForSteadyStacking(x)) << qPrintable(said(x));
    ASSERT_TRUE(openByE(x)) << "\"e\" opened no script window: " << qPrintable(said(x));
    const Sight nextSong = sightNow(x);
    EXPECT_TRUE(nextSong.samePlace(fresh)) << "the next song's \"e\" " << sightText(nextSong) << "; fresh " << sightText(fresh);

    // "First line" and "Step" with the table's head scrolled out of the
    // window: once the score has been turned back to its first page, the
    // step plays the first line and marks the next, and the panel scrolls
    // to where that shows.
    viewerKeysFor([&] { clickInScript(x, m_firstLine); }, 1, 2000);
    const ClientWindow scriptWindow = now(x, kScriptTitle);
    x.click(scriptWindow.client.left() + m_step.at.x(), scriptWindow.client.top() + m_step.at.y());
    Sight stepped;
    EXPECT_TRUE(waitUntil([&] { return (stepped = sightNow(x)).lineMarked; }, kStartWaitMs))
        << "the line \"Step\" marked is out of the window's sight: " << sightText(stepped);

    const quint64 script = now(x, kScriptTitle).id;
    x.activate(script);
    waitUntil([&] { return x.activeWindow() == script; }, kWaitMs);
    x.typeKey("Escape");
    ASSERT_TRUE(waitUntil([&] { return now(x, kScriptTitle).id == 0 && x.pointerHoldShown(); }, kStartWaitMs))
        << qPrintable(said(x));

    // The window shown on the stage by "s", after all this.
    x.typeKey("s");
    ASSERT_TRUE(waitUntil([&] { return now(x, kScriptTitle).id != 0; }, kStartWaitMs))
        << "\"s\" showed no script window: " << qPrintable(said(x));
    const Sight byS = sightNow(x);
    EXPECT_TRUE(byS.samePlace(fresh)) << "shown by \"s\" " << sightText(byS) << "; fresh " << sightText(fresh);
    x.typeKey("s");
    EXPECT_TRUE(waitUntil([&] { return now(x, kScriptTitle).id == 0; }, kStartWaitMs)) << qPrintable(said(x));
    x.typeKey("Escape");
}

// The script window opened by "e" over the score, and the score given the
// focus as the musician gives it: the bar's " Next Page", or a click into the
// score. "n", "a", "m" and a page key are then the score's own (no next song,
// no Add to playlist, no Music Finder, no second turn); Esc goes back to
// display mode as it does from the script window, also from the beat
// display clicked beside it. The page key after it
// reaches the score as display mode's first one does from a fresh start.
TEST_F(AfterDisplayMode, EscFromTheScoreBesideTheScriptWindowGoesBackToDisplayMode)
{
    X11Clients x(display);
    const ClientWindow score = firstSongWithScripts(x).score;
    ASSERT_NE(score.id, 0u);
    ASSERT_TRUE(waitForSteadyStacking(x)) << qPrintable(said(x));
    const auto pageKey = [&] {
        return viewerKeysFor([&] {
            if (x.activeWindow() != score.id)
                x.activate(score.id);
            waitUntil([&] { return x.activeWindow() == score.id; }, kWaitMs);
            x.typeKey("Next");
        }, 1, 1000);
    };
    const std::string fresh = pageKey();
    ASSERT_EQ(fresh, "Next") << "display mode's page key from a fresh start: " << qPrintable(said(x));

    const char* const fromTheBar = "the bar's \" Next Page\"";
    const char* const intoTheBeatDisplay = "a click into the beat display";
    for (const char* way : {fromTheBar, "a click into the score", intoTheBeatDisplay}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(waitUntil([&] {
            x.typeKey("e");
            return waitUntil([&] { return now(x, kScriptTitle).id != 0; }, 5000);
        }, kStartWaitMs)) << "\"e\" opened no script window: " << qPrintable(said(x));
        ASSERT_TRUE(waitForSteadyStacking(x)) << qPrintable(said(x));
        const qsizetype keysBefore = viewerKeys().size();
        if (way == fromTheBar) {
            const ClientWindow bar = now(x, kShortcutBarTitle);
            ASSERT_NE(bar.id, 0u) << qPrintable(said(x));
            // Section 2 of the nine, 140 pixels each.
            x.click(bar.client.left() + 2 * 140 + 70, bar.client.top() + bar.client.height() / 2);
        } else if (way == intoTheBeatDisplay) {
            ClientWindow beat;
            for (const ClientWindow& w : x.stacking()) {
                if (w.viewable && w.pid == real->pid() && w.title.contains(QLatin1String(" Takt ")))
                    beat = w;
            }
            ASSERT_NE(beat.id, 0u) << "no beat display beside the script window: " << qPrintable(said(x));
            x.click(beat.client.center().x(), beat.client.center().y());
            ASSERT_TRUE(waitUntil([&] { return x.activeWindow() == beat.id; }, kStartWaitMs))
                << "the beat display did not get the focus: " << qPrintable(said(x));
        } else {
            // Left of the script window, which lies right of the screen's fifth.
            const ClientWindow script = now(x, kScriptTitle);
            const int left = score.client.left() + 20;
            ASSERT_LT(left, script.frame.left()) << qPrintable(said(x));
            x.click(left, score.client.top() + score.client.height() / 2);
        }
        if (way != intoTheBeatDisplay) {
            ASSERT_TRUE(waitUntil([&] { return x.activeWindow() == score.id; }, kStartWaitMs))
                << "the score did not get the focus: " << qPrintable(said(x));
        }
        if (way == fromTheBar) {
            EXPECT_TRUE(waitUntil([&] { return viewerKeys().size() > keysBefore; }, kStartWaitMs))
                << "the bar turned no page";
        }
        ASSERT_TRUE(waitForSteadyStacking(x)) << qPrintable(said(x));

        // Display mode's keys are the score's here.
        if (way != intoTheBeatDisplay) {
            const qsizetype startsBefore = viewerStarts().size();
            const std::string keys = viewerKeysFor([&] {
                for (const char* key : {"n", "a", "m", "Next"})
                    x.typeKey(key);
            }, 4, kSomeTicksMs);
            EXPECT_EQ(keys, "n a m Next") << qPrintable(said(x));
            EXPECT_EQ(viewerStarts().size(), startsBefore) << "a key over the score performed a song";
            for (const char* title : {"Add to playlist", "Music Finder"})
                EXPECT_EQ(now(x, QString::fromLatin1(title)).id, 0u) << title << " opened: " << qPrintable(said(x));
            EXPECT_NE(now(x, kScriptTitle).id, 0u) << "the script window went: " << qPrintable(said(x));
            EXPECT_EQ(x.activeWindow(), score.id) << qPrintable(said(x));
        }

        x.typeKey("Escape");
        EXPECT_TRUE(waitUntil([&] { return now(x, kScriptTitle).id == 0 && x.pointerHoldShown(); }, kStartWaitMs))
            << "Esc from the score did not go back to display mode: " << qPrintable(said(x));
        EXPECT_NE(now(x, score.title).id, 0u) << "the score went with the script window: " << qPrintable(said(x));
        ASSERT_TRUE(waitForSteadyStacking(x)) << qPrintable(said(x));
        EXPECT_EQ(pageKey(), fresh) << "the page key after Esc from the score: " << qPrintable(said(x));
        ASSERT_FALSE(HasFatalFailure());
    }
    x.typeKey("Escape");
    EXPECT_TRUE(waitUntil([&] { return !x.pointerHoldShown() && now(x, score.title).id == 0; }, kStartWaitMs))
        << "Esc did not end display mode: " << qPrintable(said(x));
}

} // namespace
} // namespace brenkolt::test

namespace brenkolt::test {
namespace {

// The evening's memory list opened from the chooser, its entry 1
// double-clicked (the list shows memories, the main window's song list shows
// banks only, "Memory on" released), Esc, then the list's "Next" and Esc: each
// way out leaves the song list as it was, and "Memory on" says what it shows.
TEST_F(AfterDisplayMode, ThePlaylistsPerformancesLeaveTheSongListAsItWas)
{
    x11Desktop = true;
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    buildPlaylist(QStringLiteral("Abend"), QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure());
    QPushButton* memory = control(&main(), "ToggleBox2");
    ASSERT_NE(memory, nullptr);
    const auto view = [&] {
        return QStringLiteral("\"%1\" %2, %3 rows")
            .arg(memory->text(), memory->isChecked() ? QStringLiteral("pressed") : QStringLiteral("released"))
            .arg(main().songGrid()->model()->rowCount());
    };
    const QString before = view();
    ASSERT_FALSE(memory->isChecked()) << qPrintable(before);

    QListWidget* chooser = main().listBox7();
    ASSERT_TRUE(waitUntil([&] {
        if (!chooser->isVisible())
            control(&main(), "Button9")->click(); // "Playlist"
        return chooser->isVisible();
    })) << "the chooser did not open";
    const QList<QListWidgetItem*> found = chooser->findItems(QStringLiteral("Abend"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    chooser->setCurrentItem(found.first());
    doubleClickIn(*chooser, chooser->indexFromItem(found.first()));
    playlist::ui::TForm4& list = *windows().Form4;
    ASSERT_TRUE(waitUntil([&] { return list.isVisible(); }));
    app::ui::PerformanceParts& parts = *program->wiring->performance();

    for (const char* way : {"a double-click on entry 1", "the list's \"Next\""}) {
        SCOPED_TRACE(way);
        if (QByteArray(way).startsWith("a double")) {
            QTableView& entries = *list.DBGrid1;
            entries.setCurrentIndex(entries.model()->index(0, 1));
            doubleClickIn(entries, entries.model()->index(0, 1));
        } else {
            click(&list, "BitBtn3");
        }
        ASSERT_TRUE(waitUntil([&] { return parts.display.DisplayModeActive && parts.display.KeyboardHookInstalled; }))
            << "no display mode";
        EXPECT_TRUE(waitUntil([&] { return !heard().isEmpty(); })) << "the keyboard heard no song";
        X11Clients(display).typeKey("Escape");
        ASSERT_TRUE(waitUntil([&] { return !parts.display.DisplayModeActive && list.isVisible(); }))
            << "Esc did not bring the list back";
        EXPECT_EQ(view(), before) << "the song list is not as it was";
        checkStep("after Esc");
    }
    click(&list, "BitBtn4"); // "Exit"
    EXPECT_TRUE(waitUntil([&] { return !list.isVisible(); }));
    EXPECT_EQ(view(), before);
}

// A song of the song list's middle performed from the grid, then display
// mode left by Esc, or by the keyboard naming an FNR number no row holds
// ("No song in the song list matches 80."); then "Next song". Both ways
// leave the song list on the performed song under its filter line, and
// "Next song" sends the same song after it to the keyboard.
TEST_F(AfterDisplayMode, ASongTheKeyboardNamesThatTheListLacksLeavesNextSongWhereEscLeavesIt)
{
    x11Desktop = true;
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    app::ui::PerformanceParts& parts = *program->wiring->performance();
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    songdb::ui::SongGrid& grid = *main().songGrid();
    const int row = gridRow(journeySongs().at(3).bank, 0);
    ASSERT_GT(row, 0) << qPrintable(gridText());
    ASSERT_LT(row + 1, grid.model()->rowCount());
    const auto listNow = [&] {
        return QStringLiteral("row %1, filter line %2, jump box %3")
            .arg(grid.currentIndex().row())
            .arg(main().edit2()->text(), main().edit4()->text().trimmed());
    };
    const auto displayModeUntil = [&](bool active) {
        return waitUntil([&] { return parts.display.DisplayModeActive == active && (active || main().isVisible()); },
                         kViewerWindowWaitMs);
    };
    struct Way {
        const char* name;
        std::function<void()> leave;
    };
    const Way ways[] = {
        {"Esc", [&] { x.typeKey("Escape"); }},
        {"the keyboard naming FNR 80", [&] { chooseOnTheKeyboard(80); }},
    };
    QStringList seen;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        grid.setCurrentIndex(grid.model()->index(row, 2));
        doubleClickIn(grid, grid.model()->index(row, 2));
        ASSERT_TRUE(displayModeUntil(true)) << "no display mode";
        heard();
        waitUntil([] { return false; }, 1000);
        way.leave();
        ASSERT_TRUE(displayModeUntil(false)) << "display mode did not end";
        // The note of the unknown number closes itself.
        waitUntil([&] { return QApplication::activeModalWidget() == nullptr; });
        waitUntil([] { return false; }, 3500);
        const QString list = listNow();
        checkStep("display mode left");
        click(&main(), "BitBtn5"); // "Next song"
        const QList<QByteArray> next = heard();
        EXPECT_TRUE(displayModeUntil(true)) << "\"Next song\" started no song";
        x.typeKey("Escape");
        EXPECT_TRUE(displayModeUntil(false));
        seen << list + QStringLiteral("; \"Next song\" sent ") + QString::fromStdString(hexLines(next));
    }
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[0].startsWith(QStringLiteral("row %1,").arg(row))) << qPrintable(seen[0]);
    EXPECT_EQ(seen[1].toStdString(), seen[0].toStdString());
}

} // namespace
} // namespace brenkolt::test

namespace brenkolt::test {
namespace {

// The song list as the real program's main window shows it: how far down
// the grid's rows reach (memory rows make the list longer), and the pixels
// of "Memory on", pressed or not.
struct SongListOnScreen {
    int rowsReach = -1;
    QImage memoryOn;
    bool operator==(const SongListOnScreen& other) const
    {
        return rowsReach == other.rowsReach && memoryOn == other.memoryOn;
    }
};

class PlaylistOnTheRealProgram : public AfterDisplayMode {
protected:
    void noteListPlaces()
    {
        songdb::ui::SongGrid& grid = *main().songGrid();
        m_rows = QRect(grid.viewport()->mapTo(&main(), QPoint(0, 0)), grid.viewport()->size());
        QPushButton* memory = control(&main(), "ToggleBox2");
        ASSERT_NE(memory, nullptr);
        m_memoryOn = QRect(memory->mapTo(&main(), QPoint(0, 0)), memory->size());
    }

    // Read with the main window in front and drawn, the windows over it put
    // aside the way the musician clicks the main window's title bar.
    SongListOnScreen songList(X11Clients& x, const ClientWindow& mainWindow)
    {
        SongListOnScreen seen;
        const bool inFront = waitUntil([&] {
            if (x.activeWindow() != mainWindow.id)
                x.activate(mainWindow.id);
            return waitUntil([&] { return x.activeWindow() == mainWindow.id; }, 2000);
        }, kStartWaitMs);
        if (!inFront || !waitForSteadyContents(x, mainWindow.id))
            return seen;
        const QImage shown = x.contents(mainWindow.id);
        if (shown.isNull())
            return seen;
        // The left part of the rows, clear of the Playlist's chooser, which
        // opens over the grid's right end.
        const QImage rows = shown.copy(m_rows.adjusted(0, 0, -m_rows.width() / 2, 0));
        // Below the last row the grid shows its empty background to its end.
        const QRgb empty = rows.pixel(rows.width() - 2, rows.height() - 2);
        seen.rowsReach = 0;
        for (int y = rows.height() - 1; y >= 0 && seen.rowsReach == 0; --y) {
            for (int x0 = 0; x0 < rows.width() - 1; ++x0) {
                if (rows.pixel(x0, y) != empty) {
                    seen.rowsReach = y + 1;
                    break;
                }
            }
        }
        seen.memoryOn = shown.copy(m_memoryOn);
        return seen;
    }

    // Display mode over the entry's score, the FNR note answered where it
    // comes: display mode's hold is up from before the note, so the score
    // tells that the start got past it.
    bool displayModeCame(X11Clients& x)
    {
        const auto scoreShown = [&] {
            for (const ClientWindow& w : x.stacking()) {
                if (w.viewable && w.title.endsWith(QStringLiteral(".pdf - Fake Viewer")))
                    return true;
            }
            return false;
        };
        return waitUntil([&] {
            const ClientWindow note = now(x, QStringLiteral("Note"));
            if (note.id != 0 && x.activeWindow() == note.id) {
                x.typeKey("Return");
                waitUntil([&] { return now(x, QStringLiteral("Note")).id != note.id; }, kWaitMs);
            }
            return x.pointerHoldShown() && now(x, QStringLiteral("Note")).id == 0 && scoreShown();
        }, kViewerWindowWaitMs);
    }

    // The list's window as shown: its title names the order it is sorted
    // in, which its end changes.
    static ClientWindow listWindow(const X11Clients& x, const ListPlaces& places)
    {
        const QString listName = places.listTitle.section(QStringLiteral(" sorted by "), 0, 0);
        for (const ClientWindow& w : x.stacking()) {
            if (w.viewable && w.title.startsWith(listName))
                return w;
        }
        return ClientWindow{};
    }

    QRect m_rows;
    QRect m_memoryOn;
};

// The evening's list open from the chooser, a song double-clicked in the
// main window's song list, Esc: the list comes back over the main window
// with the keys, whole, as it was shown when display mode began; also after
// the musician had minimised and restored it, where its change back from
// kept above to a normal window gives it a new native window. Walked a few
// times each: the window manager maps the two windows in its own order.
TEST_F(PlaylistOnTheRealProgram, TheListComesBackOverTheMainWindowAfterASongOfTheSongList)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    buildPlaylist(QStringLiteral("Abend"), QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure());
    const ListPlaces places = placesOfList(QStringLiteral("Abend"));
    ASSERT_FALSE(HasFatalFailure());
    songdb::ui::SongGrid& grid = *main().songGrid();
    const int row = gridRow(journeySongs().first().bank);
    ASSERT_GE(row, 0) << qPrintable(gridText());
    const QPoint rowAt = grid.viewport()->mapTo(&main(), grid.visualRect(grid.model()->index(row, 2)).center());

    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const std::unique_ptr<platform::x11::X11Desktop> desktop = platform::x11::X11Desktop::open(display);
    ASSERT_NE(desktop, nullptr);
    const ClientWindow mainWindow = startTheRealProgram(x);
    ASSERT_NE(mainWindow.id, 0u);
    ClientWindow list = openListInTheRealProgram(x, now(x, mainWindow.title), places);
    ASSERT_NE(list.id, 0u) << "the list did not open: " << qPrintable(said(x));
    const auto theList = [&] { return listWindow(x, places); };

    for (const bool minimisedFirst : {false, false, false, true, true, true}) {
        SCOPED_TRACE(minimisedFirst ? "the list minimised and restored first" : "the list as opened");
        if (minimisedFirst) {
            list = theList();
            ASSERT_NE(list.id, 0u) << qPrintable(said(x));
            desktop->hideWindow(list.id);
            ASSERT_TRUE(waitUntil([&] { return theList().id == 0; }, kStartWaitMs))
                << "the list was not minimised: " << qPrintable(said(x));
            ASSERT_TRUE(waitUntil([&] {
                x.activate(list.id);
                return waitUntil([&] { return theList().id != 0 && x.activeWindow() == theList().id; }, 2000);
            }, kStartWaitMs)) << "the list was not restored: " << qPrintable(said(x));
        }
        // The song list's row double-clicked, the main window in front.
        ASSERT_TRUE(waitUntil([&] {
            x.activate(mainWindow.id);
            return waitUntil([&] { return x.activeWindow() == mainWindow.id; }, 2000);
        }, kStartWaitMs)) << qPrintable(said(x));
        ASSERT_TRUE(waitForSteadyContents(x, mainWindow.id));
        const ClientWindow shownMain = now(x, mainWindow.title);
        x.doubleClick(shownMain.client.left() + rowAt.x(), shownMain.client.top() + rowAt.y());
        ASSERT_TRUE(displayModeCame(x)) << "no display mode: " << qPrintable(said(x));
        ASSERT_TRUE(waitUntil([&] {
            x.typeKey("Escape");
            return waitUntil([&] { return !x.pointerHoldShown(); }, 5000);
        }, kStartWaitMs)) << "display mode did not take Esc: " << qPrintable(said(x));
        ASSERT_TRUE(waitUntil([&] { return theList().id != 0 && now(x, mainWindow.title).id != 0; }, kStartWaitMs))
            << "the list and the main window did not come back: " << qPrintable(said(x));
        EXPECT_TRUE(waitForSteadyStacking(x)) << qPrintable(said(x));
        list = theList();
        EXPECT_TRUE(stackedOver(x, list.id, mainWindow.id))
            << "the list lies under the main window: " << qPrintable(said(x));
        EXPECT_EQ(x.activeWindow(), list.id) << "the list has not the keys: " << qPrintable(said(x));
        ASSERT_FALSE(HasFatalFailure());
    }
}

// The evening's memory list on the real program, every step a click or key
// through the X server: the list's performances end by Esc after a
// double-clicked entry, by Esc after the list's "Next", and by "n" past the
// list's end while its last entry is still starting. After each the
// main window's song list shows the bank rows it showed before, and
// "Memory on" looks as it did.
TEST_F(PlaylistOnTheRealProgram, EveryWayOutLeavesTheSongListAsItWas)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    buildPlaylist(QStringLiteral("Abend"), QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure());
    QPushButton* memory = control(&main(), "ToggleBox2");
    ASSERT_NE(memory, nullptr);
    ASSERT_FALSE(memory->isChecked()) << "the evening begins with the banks alone";
    noteListPlaces();
    const ListPlaces places = placesOfList(QStringLiteral("Abend"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(places.entries, 2);

    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    // The score's window comes as late as a real viewer's: a key pressed in
    // the first second meets the entry still starting.
    qputenv("BRK_FAKE_VIEWER_MAP_DELAY_MS", "1500");
    const ClientWindow mainWindow = startTheRealProgram(x);
    qunsetenv("BRK_FAKE_VIEWER_MAP_DELAY_MS");
    ASSERT_NE(mainWindow.id, 0u);
    const SongListOnScreen atStart = songList(x, mainWindow);
    ASSERT_GT(atStart.rowsReach, 0) << "the song list could not be read: " << qPrintable(said(x));
    ASSERT_LT(atStart.rowsReach, m_rows.height()) << "the bank rows fill the grid: the memory rows would not show";

    ClientWindow shownList = openListInTheRealProgram(x, now(x, mainWindow.title), places);
    ASSERT_NE(shownList.id, 0u) << "the list did not open: " << qPrintable(said(x));
    const SongListOnScreen before = songList(x, mainWindow);
    EXPECT_EQ(before.rowsReach, atStart.rowsReach) << "opening the list changed the song list";

    const auto theList = [&] { return listWindow(x, places); };
    const auto listInFront = [&] {
        return waitUntil([&] {
            shownList = theList();
            if (shownList.id == 0)
                return false;
            if (x.activeWindow() != shownList.id)
                x.activate(shownList.id);
            return waitUntil([&] { return x.activeWindow() == shownList.id; }, 2000)
                && waitForSteadyContents(x, shownList.id);
        }, kStartWaitMs);
    };
    const auto at = [&](QPoint point) { return shownList.client.topLeft() + point; };

    for (const char* way : {"Esc after entry 1 double-clicked", "Esc after the list's \"Next\""}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(listInFront()) << "the list is not there: " << qPrintable(said(x));
        const QByteArray road(way);
        if (road.contains("entry 1"))
            x.doubleClick(at(places.firstEntry).x(), at(places.firstEntry).y());
        else
            x.click(at(places.next).x(), at(places.next).y());
        ASSERT_TRUE(displayModeCame(x)) << "no display mode: " << qPrintable(said(x));
        // Given again only when plainly not taken: display mode's keys come
        // back a moment after its pointer hold.
        ASSERT_TRUE(waitUntil([&] {
            x.typeKey("Escape");
            return waitUntil([&] { return !x.pointerHoldShown(); }, 5000);
        }, kStartWaitMs)) << "display mode did not take Esc: " << qPrintable(said(x));
        ASSERT_TRUE(waitUntil([&] { return !x.pointerHoldShown() && theList().id != 0; }, kStartWaitMs))
            << "the list did not come back: " << qPrintable(said(x)) << " pointer hold " << x.pointerHoldShown();
        const SongListOnScreen after = songList(x, mainWindow);
        EXPECT_EQ(after.rowsReach, before.rowsReach)
            << "the song list's rows reach " << after.rowsReach << " pixels down, not " << before.rowsReach;
        EXPECT_TRUE(after.memoryOn == before.memoryOn) << "\"Memory on\" looks otherwise than before";
        if (after.memoryOn != before.memoryOn) {
            before.memoryOn.save(home.file(QStringLiteral("memory-on-before.png")));
            after.memoryOn.save(home.file(QStringLiteral("memory-on-after.png")));
        }
        ASSERT_FALSE(HasFatalFailure());
    }

    // "n" while the list's last entry is still starting: display mode ends,
    // the list is over ("End of the playlist." for its second) and the song
    // list is as it was. The entry once through first, so that its folder's
    // note does not take the "n".
    const auto doubleClickTheLast = [&] {
        const QPoint last = at(places.entryAt.last());
        x.doubleClick(last.x(), last.y());
    };
    ASSERT_TRUE(listInFront()) << "the list is not there: " << qPrintable(said(x));
    doubleClickTheLast();
    ASSERT_TRUE(displayModeCame(x)) << "the last entry showed no display mode: " << qPrintable(said(x));
    ASSERT_TRUE(waitUntil([&] {
        x.typeKey("Escape");
        return waitUntil([&] { return !x.pointerHoldShown(); }, 5000);
    }, kStartWaitMs)) << "display mode did not take Esc: " << qPrintable(said(x));
    for (const int moment : {300, 800, 1200, 2000}) {
        SCOPED_TRACE(QStringLiteral("\"n\" %1 ms after the last entry's double-click").arg(moment).toStdString());
        ASSERT_TRUE(listInFront()) << "the list is not there: " << qPrintable(said(x));
        doubleClickTheLast();
        waitUntil([] { return false; }, moment);
        x.typeKey("n");
        EXPECT_NE(shownWindow(x, QStringLiteral("Note"), kWaitMs).id, 0u) << "no end note: " << qPrintable(said(x));
        EXPECT_TRUE(waitUntil([&] { return shownWindow(x, QStringLiteral("Note"), 0).id == 0; }, kWaitMs))
            << "the end note stayed up: " << qPrintable(said(x));
        ASSERT_TRUE(waitUntil([&] { return !x.pointerHoldShown() && theList().id != 0; }, kStartWaitMs))
            << "display mode stayed, or the list did not come back: " << qPrintable(said(x));
        const SongListOnScreen after = songList(x, mainWindow);
        EXPECT_EQ(after.rowsReach, before.rowsReach)
            << "the song list's rows reach " << after.rowsReach << " pixels down, not " << before.rowsReach;
        EXPECT_TRUE(after.memoryOn == before.memoryOn) << "\"Memory on\" looks otherwise than before";
        ASSERT_FALSE(HasFatalFailure());
    }
}

} // namespace
} // namespace brenkolt::test
