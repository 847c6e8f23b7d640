// A song's start with the real program, its score in a viewer that takes
// 1.5 s to show its window as a PDF viewer does: a press in each moment of
// the start (0.3, 0.8, 1.2 and 2.0 s after the double-click: the program
// waiting for the score, display mode entered with the score still on its
// way, and the score up) has its one effect. A page key or the foot switch's
// "Next page" turns the score one page once it is there; Esc and the middle
// button end the song whole, the score and the program's stage windows never
// showing when they were not up yet; "a" opens "Add to playlist". What the
// musician sees six seconds later is read from the window manager's stacking
// and the viewer's log of the page keys it got.

#include "tests/journey/ui/journey_fixture.h"

#include "tests/journey/x11_clients.h"

#include "songdb/ui/song_grid.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <ostream>

namespace brenkolt::test {
namespace {

constexpr int kViewerMapDelayMs = 1500;
constexpr int kLookAfterMs = 6000;
constexpr int kMoments[] = {300, 800, 1200, 2000};
const QString kScore = QStringLiteral(".pdf - Fake Viewer");
const QString kAddTo = QStringLiteral("Add to playlist");

enum class Press { PageKey, FootSwitchNext, Esc, MiddleButton, AddKey };

struct Row {
    Press press;
    const char* name;
    // What the musician sees six seconds later.
    const char* expected;
};

const Row kRows[] = {
    {Press::PageKey, "Page Down", "the score in display mode; the viewer got: Next"},
    {Press::FootSwitchNext, "the foot switch's Next page", "the score in display mode; the viewer got: Next"},
    {Press::Esc, "Esc", "the main window alone; the viewer got: "},
    {Press::MiddleButton, "the middle button", "the main window alone; the viewer got: "},
    {Press::AddKey, "\"a\"", "Add to playlist over the score; the viewer got: "},
};

const char* rowName(const Row& row)
{
    static const char* const names[] = {"PageKey", "FootSwitchNext", "Esc", "MiddleButton", "AddKey"};
    return names[int(row.press)];
}

// The row's name where the test list shows it.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << rowName(row);
}

class SongStart : public Journey, public ::testing::WithParamInterface<Row> {
protected:
    ClientWindow now(const X11Clients& x, const QString& title) { return shownWindow(x, title, 0); }

    static ClientWindow shownEndingWith(const X11Clients& x, const QString& end)
    {
        for (const ClientWindow& w : x.stacking()) {
            if (w.viewable && w.title.endsWith(end))
                return w;
        }
        return {};
    }

    // The program's own shown windows besides its main window: the bar, the
    // beat display, the call pages, "Add to playlist".
    QStringList stageWindows(const X11Clients& x, const QString& mainTitle) const
    {
        QStringList titles;
        for (const ClientWindow& w : x.stacking()) {
            if (w.viewable && w.pid == real->pid() && w.title != mainTitle)
                titles << w.title;
        }
        return titles;
    }

    // The screen as the musician reads it, in the table's words.
    QString seen(const X11Clients& x, const QString& mainTitle, const QStringList& keys)
    {
        const bool score = shownEndingWith(x, kScore).id != 0;
        const bool held = x.pointerHoldShown();
        const bool main = now(x, mainTitle).id != 0;
        QString state = QStringLiteral("something else");
        if (score && held && !main && now(x, kAddTo).id == 0)
            state = QStringLiteral("the score in display mode");
        else if (!score && !held && main && stageWindows(x, mainTitle).isEmpty())
            state = QStringLiteral("the main window alone");
        else if (now(x, kAddTo).id != 0 && score)
            state = QStringLiteral("Add to playlist over the score");
        return state + QStringLiteral("; the viewer got: ") + keys.join(QLatin1Char(' '));
    }

    // Back to the song list: "Add to playlist" closed, Esc, the main window up.
    bool backToTheList(X11Clients& x, const QString& mainTitle)
    {
        return waitUntil([&] {
            if (const ClientWindow addTo = now(x, kAddTo); addTo.id != 0) {
                x.close(addTo.id);
                waitUntil([&] { return now(x, kAddTo).id == 0; }, kWaitMs);
            }
            if (x.pointerHoldShown() || shownEndingWith(x, kScore).id != 0) {
                x.typeKey("Escape");
                waitUntil([&] { return !x.pointerHoldShown() && shownEndingWith(x, kScore).id == 0; }, kWaitMs);
            }
            return now(x, mainTitle).id != 0 && !x.pointerHoldShown() && shownEndingWith(x, kScore).id == 0
                && stageWindows(x, mainTitle).isEmpty();
        }, kStartWaitMs);
    }

    void press(X11Clients& x, Press which)
    {
        switch (which) {
        case Press::PageKey:
            x.typeKey("Next");
            break;
        case Press::FootSwitchNext:
            peer->send(QStringLiteral("b0407f"));
            break;
        case Press::Esc:
            x.typeKey("Escape");
            break;
        case Press::MiddleButton: {
            const QSize screen = x.screenSize();
            x.click(screen.width() / 2, screen.height() / 2, 2);
            break;
        }
        case Press::AddKey:
            x.typeKey("a");
            break;
        }
    }
};

TEST_P(SongStart, EachPressInEachMomentOfTheStartHasItsOneEffect)
{
    const Row& row = GetParam();
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    // The foot switch on the keyboard's own input: sustain on channel 1 and 2.
    settings().setup.triggerNextPage = settings().TriggerNextPage = QStringLiteral("B0407F");
    settings().setup.triggerPrevPage = settings().TriggerPrevPage = QStringLiteral("B0417F");
    const JourneySong& song = journeySongs().first();
    songdb::ui::SongGrid& grid = *main().songGrid();
    const int gridRowOfSong = gridRow(song.bank);
    ASSERT_GE(gridRowOfSong, 0) << qPrintable(gridText());
    const QPoint rowAt =
        grid.viewport()->mapTo(&main(), grid.visualRect(grid.model()->index(gridRowOfSong, 2)).center());

    qputenv("BRK_FAKE_VIEWER_MAP_DELAY_MS", QByteArray::number(kViewerMapDelayMs));
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow mainWindow = startTheRealProgram(x);
    qunsetenv("BRK_FAKE_VIEWER_MAP_DELAY_MS");
    ASSERT_NE(mainWindow.id, 0u);
    const QString mainTitle = mainWindow.title;
    const auto doubleClickTheSong = [&] {
        const ClientWindow shown = now(x, mainTitle);
        x.doubleClick(shown.client.left() + rowAt.x(), shown.client.top() + rowAt.y());
    };
    const auto said = [&] { return stackText(x) + QStringLiteral("; the program said: ") + real->output(); };

    // The song once through, its folder's note answered: the starts below
    // show none.
    const qsizetype firstStarts = viewerStarts().size();
    ASSERT_TRUE(waitUntil([&] {
        doubleClickTheSong();
        return waitUntil([&] {
            const ClientWindow note = now(x, QStringLiteral("Note"));
            if (note.id != 0 && x.activeWindow() == note.id)
                x.typeKey("Return");
            return viewerStarts().size() > firstStarts && shownEndingWith(x, kScore).id != 0;
        }, kWaitMs);
    }, kStartWaitMs)) << "the first start showed no score: " << qPrintable(said());
    ASSERT_TRUE(backToTheList(x, mainTitle)) << qPrintable(said());
    ASSERT_TRUE(waitForSteadyContents(x, now(x, mainTitle).id));

    for (const int moment : kMoments) {
        SCOPED_TRACE(QStringLiteral("%1 %2 ms after the double-click").arg(QLatin1String(row.name)).arg(moment).toStdString());
        const qsizetype startsBefore = viewerStarts().size();
        const qsizetype keysBefore = viewerKeys().size();
        const qsizetype mapsBefore = viewerLogLines("mapped").size();
        doubleClickTheSong();
        QElapsedTimer sinceDoubleClick;
        sinceDoubleClick.start();
        waitUntil([&] { return sinceDoubleClick.elapsed() >= moment; }, moment + kWaitMs);
        press(x, row.press);
        waitUntil([] { return false; }, kLookAfterMs);

        EXPECT_EQ(viewerStarts().size(), startsBefore + 1) << "the double-click did not start the song once";
        // The page keys the viewer got, which turned its pages: a key the
        // program does not take from the window that has the focus (Esc,
        // "a") reaches the score too once it is there.
        const QStringList pageKeys = QStringList(viewerKeys().mid(keysBefore))
                                         .filter(QRegularExpression(QStringLiteral("^(Next|Prior)$")));
        const QString state = seen(x, mainTitle, pageKeys);
        EXPECT_EQ(state, QString::fromLatin1(row.expected)) << qPrintable(said());
        // Left before its score came: the score never showed.
        if ((row.press == Press::Esc || row.press == Press::MiddleButton) && moment < 1000) {
            EXPECT_EQ(viewerLogLines("mapped").size(), mapsBefore) << "the score showed after the song was left";
        }
        ASSERT_TRUE(backToTheList(x, mainTitle)) << qPrintable(said());
        ASSERT_TRUE(waitForSteadyContents(x, now(x, mainTitle).id));
    }
}

std::string pressName(const ::testing::TestParamInfo<Row>& info)
{
    return rowName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Presses, SongStart, ::testing::ValuesIn(kRows), pressName);

} // namespace
} // namespace brenkolt::test
