// The main road end to end: the program's windows and wiring on the real
// desktop layer (the private X display) and the real MIDI backend (the
// private JACK server). A double-click on a memory row sends the FNR
// selection to the keyboard peer and opens the bank's score in the fake
// viewer, which comes to the front; a pedal controller from the peer turns
// its page; Esc typed through XTest ends display mode and the viewer.

#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "foundation/midi_port_control.h"
#include "app/session.h"
#include "foundation/startup_services.h"
#include "app/ui/main_song_list.h"
#include "app/ui/performance_parts.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "app/ui/window_wiring.h"
#include "midi/midi_in_handlers.h"
#include "perform/display_mode_state.h"
#include "perform/external_viewers.h"
#include "perform/main_timers.h"
#include "platform/clock/clock.h"
#include "songdb/song_database.h"
#include "songdb/song_filter.h"
#include "songdb/ui/song_grid.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/integration/jack_peer_process.h"
#include "tests/integration/x11/x11_fixture.h"
#include "tests/support/view_clicks.h"
#include "tests/support/song_table_builder.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>

namespace brenkolt::test {
namespace {

// A name of its own: the desktop tests leave viewers of other documents.
constexpr char kViewerTitle[] = "Ballad.pdf - Fake Viewer";

class PerformOnDesktopAndJack : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        midi::useTestJackServer();
    }

    void SetUp() override
    {
        const QString display = fixtureDisplay();
        ASSERT_FALSE(display.isEmpty()) << "the private display fixture did not run";
        desktop = platform::x11::X11Desktop::open(display);
        ASSERT_NE(desktop, nullptr) << qPrintable(display);
        user = std::make_unique<XTestUser>(display);
        qputenv("DISPLAY", display.toLocal8Bit());
        qputenv("BRK_FAKE_VIEWER_LOG", home.file(QStringLiteral("viewer.log")).toLocal8Bit());

        jack = std::make_unique<midi::JackKeyboard>(midi::jackPeerName(QStringLiteral("BrkPerformKeyboard")));
        ASSERT_EQ(jack->start(), QString());

        context = std::make_unique<foundation::AppContext>(messages, platform::systemClock(), *desktop, pump);
        context->programDir = home.path();
        context->executablePath = QStringLiteral("/opt/brenkolt/brenkolt");
        context->arguments = {context->executablePath};
        context->instanceNames = foundation::InstanceNames::inFolder(runtime.path());
        context->texts.load(QStringLiteral("EN"));
        messages.setTexts(&context->texts);
        QList<QRect> bounds;
        for (const platform::ScreenInfo& screen : desktop->screens())
            bounds << screen.geometry;
        foundation::FillMonitorRects(context->MonitorRects, bounds);
        services.restart.launchDetached = [](const QString&) { return true; };
        services.restart.terminate = [] {};

        foundation::Settings& settings = context->settings;
        foundation::SetupValues& s = settings.setup;
        s.dbFolder = home.file(QStringLiteral("Db"));
        s.bankFolder = home.file(QStringLiteral("Bank"));
        s.pdfFolder = home.file(QStringLiteral("Pdf"));
        s.docFolder = home.file(QStringLiteral("Doc"));
        for (const QString& folder : {s.dbFolder, s.bankFolder, s.pdfFolder, s.docFolder})
            ASSERT_TRUE(QDir().mkpath(folder));
        s.pdfViewer = QStringLiteral(BRK_FAKE_VIEWER_PATH);
        s.showPdfFile = true;   // Show PDF file
        s.midiOutput = true;   // Output
        s.noFileDisplay = false; // No file display
        s.useSysEx = false; // FNR selection
        s.fnrChannel = 1;      // keyboard channel
        settings.ShowPdfFile = QLatin1Char('1');
        settings.TriggerNextPage = QStringLiteral("B0417F"); // the peer's pedal

        SongTableBuilder songs;
        SongBank bank;
        bank.subDir = "Pop";
        bank.file = "Ballad.RGT";
        bank.memories = {"Intro", "Verse"};
        bank.pdf = "Ballad.pdf";
        songs.bank(bank);
        // A song with its lyrics beside the score: rows 3 (bank) and 4 (memory).
        SongBank lyrics;
        lyrics.subDir = "Pop";
        lyrics.file = "Lyrics.RGT";
        lyrics.memories = {"Intro"};
        lyrics.pdf = "Lyrics.pdf";
        lyrics.txt = "Lyrics.txt";
        songs.bank(lyrics);
        QString error;
        ASSERT_TRUE(songs.write(s.dbFolder, &error)) << qPrintable(error);
        ASSERT_TRUE(songs.createBankFiles(s.bankFolder));
        home.write(QStringLiteral("Pdf/Ballad.pdf"), "%PDF");
        home.write(QStringLiteral("Pdf/Lyrics.pdf"), "%PDF");
        home.write(QStringLiteral("Doc/Lyrics.txt"), "Verse one");
        s.docViewer = QStringLiteral(BRK_FAKE_VIEWER_PATH);
        s.showWordFile = true; // Show Word file
        settings.ShowWordFile = QLatin1Char('1');

        ASSERT_EQ(jack->open(midi::JackKeyboard::BothWays), QString());

        session = std::make_unique<app::Session>(context->settings, context->programDir, context->pump);
        windows = std::make_unique<app::ui::WindowSet>(*context, *session, services);
        wiring = std::make_unique<app::ui::WindowWiring>(*context, *windows, settingsFile, &jack->selection(),
                                                         &jack->ports(), desktop.get());
        ASSERT_NE(wiring->performance(), nullptr) << "the performance is not wired";
        // The other way round too: the peer's sensing must reach the input's
        // handlers before a pedal can.
        ASSERT_TRUE(waitFor([this] {
            jack->peer.send(QStringLiteral("FE"));
            return wiring->inputHandlers().ActiveSensingCount > 0;
        })) << "the program never heard the keyboard";
        songdb::SongDatabase& database = windows->Form2->songList().database();
        ASSERT_TRUE(database.OpenSongDatabase().isEmpty());
        database.reapplyFilter(songdb::kAllSongRows);
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        wiring.reset();
        windows.reset();
        if (desktop) {
            desktop->stopMouseHook();
            desktop->stopKeyboardHook();
            for (const platform::ProcessInfo& process : desktop->startedProcesses())
                desktop->terminateProcess(process.pid);
        }
        jack.reset();
    }

    bool waitFor(const std::function<bool()>& condition, int ms = 5000)
    {
        return waitForDesktop(*desktop, condition, ms);
    }

    void doubleClickRow(int row)
    {
        songdb::ui::SongGrid& grid = *windows->Form2->songGrid();
        test::doubleClickCell(grid, grid.model()->index(row, 2));
    }

    QStringList logLines() const
    {
        return QString::fromUtf8(home.read(QStringLiteral("viewer.log"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    TempHome home;
    QTemporaryDir runtime;
    ScriptedMessages messages{platform::systemClock()};
    std::unique_ptr<platform::x11::X11Desktop> desktop;
    std::unique_ptr<XTestUser> user;
    std::unique_ptr<midi::JackKeyboard> jack;
    foundation::QtEventPump pump;
    std::unique_ptr<foundation::AppContext> context;
    RecordingSettingsFile settingsFile;
    NoSongDatabase database;
    RecordingPerformance performance;
    foundation::RecordingMidiPortControl midi;
    RecordingPrompts prompts;
    app::ui::MainWindowServices services{settingsFile, database, performance, midi, prompts};
    // Made before the windows, as main() makes it, and ended after them.
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::ui::WindowSet> windows;
    std::unique_ptr<app::ui::WindowWiring> wiring;
};

TEST_F(PerformOnDesktopAndJack, DoubleClickSendsOpensTurnsAPageAndEscEndsIt)
{
    app::ui::PerformanceParts& parts = *wiring->performance();

    // Row 1 is the memory "Intro" of Ballad.RGT (FNR 1, memory 1).
    doubleClickRow(1);

    QByteArray selected;
    for (int i = 0; i < 3; ++i)
        selected += jack->peer.received();
    EXPECT_EQ(selected, QByteArray::fromHex("B00000B02000C000"));

    platform::DesktopWindows::WindowId viewer = 0;
    ASSERT_TRUE(waitFor([&] { return (viewer = desktop->findWindowByTitle(QLatin1String(kViewerTitle))) != 0; }));
    EXPECT_TRUE(logLines().value(0).endsWith(home.file(QStringLiteral("Pdf/Ballad.pdf")) + QStringLiteral("]")))
        << qPrintable(logLines().join(QLatin1Char('|')));
    EXPECT_TRUE(waitFor([&] { return desktop->foregroundWindow() == viewer; }));
    EXPECT_TRUE(parts.display.DisplayModeActive);
    ASSERT_TRUE(waitFor([&] { return logLines().contains(QStringLiteral("focus in")); }));

    // Another program's window takes the front; the housekeeping tick brings
    // the viewer forward again.
    ASSERT_NE(desktop->startProcess(QStringLiteral(BRK_FAKE_VIEWER_PATH), {home.file(QStringLiteral("Other.pdf"))}), 0);
    platform::DesktopWindows::WindowId other = 0;
    ASSERT_TRUE(waitFor([&] { return (other = desktop->findWindowByTitle(QStringLiteral("Other.pdf - Fake Viewer"))) != 0; }));
    ASSERT_TRUE(waitFor([&] { return desktop->activateWindow(other) && desktop->foregroundWindow() == other; }));
    EXPECT_TRUE(waitFor([&] { return desktop->foregroundWindow() == viewer; })) << "the viewer stayed behind";

    // The pedal: the input raises the request, the following tick turns the page.
    jack->peer.send(QStringLiteral("B0 41 7F"));
    EXPECT_TRUE(waitFor([&] { return logLines().contains(QStringLiteral("key Next")); }))
        << qPrintable(logLines().join(QLatin1Char('|')));

    // A viewer request within the pause after the last is ignored: Esc waits for its end.
    ASSERT_TRUE(waitFor([&] { return !parts.timers->viewerRequestPauseRunning(); }));
    // The page key the program sends the viewer is not a key of the user's:
    // taken for one, it would turn a second page when the pause ends.
    waitFor([] { return false; }, 700);
    EXPECT_EQ(logLines().count(QStringLiteral("key Next")), 1) << "the program's own page key reached its keyboard hook";
    EXPECT_TRUE(wiring->viewers().state().pageRequests.isEmpty());
    user->tap("Escape");
    EXPECT_TRUE(waitFor([&] { return !parts.display.DisplayModeActive; }));
    EXPECT_TRUE(waitFor([&] { return desktop->findWindowByTitle(QLatin1String(kViewerTitle)) == 0; }));
    EXPECT_TRUE(waitFor([&] { return desktop->startedProcesses().isEmpty(); }));
    EXPECT_TRUE(windows->Form2->isVisible());
    EXPECT_TRUE(jack->messages.isEmpty()) << qPrintable(jack->messages.join(QLatin1Char(' ')));
}

// The score and the lyrics of a song in two viewers, in display mode. The
// musician clicks the lyrics forward and presses Page Down once: the lyrics
// turn their page, and the score is not turned with them. Keys typed through
// the X server, each viewer logging the keys it got.
TEST_F(PerformOnDesktopAndJack, APageKeyTypedIntoTheLyricsTurnsTheLyricsAlone)
{
    qputenv("BRK_FAKE_VIEWER_SAYS_WHO", "1");
    app::ui::PerformanceParts& parts = *wiring->performance();
    doubleClickRow(4); // "Intro" of Lyrics.RGT
    platform::DesktopWindows::WindowId score = 0;
    platform::DesktopWindows::WindowId text = 0;
    ASSERT_TRUE(waitFor([&] {
        score = desktop->findWindowByTitle(QStringLiteral("Lyrics.pdf - Fake Viewer"));
        text = desktop->findWindowByTitle(QStringLiteral("Lyrics.txt - Fake Viewer"));
        return score != 0 && text != 0;
    })) << qPrintable(logLines().join(QLatin1Char('|')));
    qunsetenv("BRK_FAKE_VIEWER_SAYS_WHO");
    ASSERT_TRUE(waitFor([&] { return parts.display.DisplayModeActive; }));
    const auto keysOf = [this](const char* document) {
        return logLines().filter(QRegularExpression(QStringLiteral("^%1: key ").arg(QLatin1String(document))));
    };
    // The housekeeping tick brings the score forward again within half a
    // second; a press that came after it reached the score itself and is
    // no press into the lyrics: it is made again.
    for (int attempt = 0; attempt < 5 && keysOf("Lyrics.txt").isEmpty(); ++attempt) {
        ASSERT_TRUE(waitFor([&] { return !parts.timers->viewerRequestPauseRunning(); }));
        const qsizetype focused = logLines().filter(QStringLiteral("Lyrics.txt: focus in")).size();
        // The lyrics may be in front with the focus already: opened last.
        const bool alreadyFocused = focused > 0 && desktop->foregroundWindow() == text;
        ASSERT_TRUE(alreadyFocused || waitFor([&] {
            return desktop->activateWindow(text) && desktop->foregroundWindow() == text
                && logLines().filter(QStringLiteral("Lyrics.txt: focus in")).size() > focused;
        })) << "the lyrics never got the focus";
        const qsizetype scoreKeys = keysOf("Lyrics.pdf").size();
        user->tap("Next");
        ASSERT_TRUE(waitFor([&] { return !keysOf("Lyrics.txt").isEmpty() || keysOf("Lyrics.pdf").size() > scoreKeys; }));
        // The turn's pause and a moment for a key the turn would add.
        ASSERT_TRUE(waitFor([&] { return !parts.timers->viewerRequestPauseRunning(); }));
        waitFor([] { return false; }, 300);
        if (keysOf("Lyrics.txt").isEmpty()) {
            EXPECT_EQ(keysOf("Lyrics.pdf").size(), scoreKeys + 1) << "one press, one page";
        }
    }
    EXPECT_EQ(keysOf("Lyrics.txt"), QStringList{QStringLiteral("Lyrics.txt: key Next")});
    const QStringList all = logLines();
    const qsizetype textKey = all.indexOf(QStringLiteral("Lyrics.txt: key Next"));
    EXPECT_TRUE(all.mid(textKey + 1).filter(QStringLiteral("Lyrics.pdf: key ")).isEmpty())
        << "the score turned with the lyrics: " << qPrintable(all.join(QLatin1Char('|')));
}

} // namespace
} // namespace brenkolt::test
