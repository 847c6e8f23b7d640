// A song's start with the real program, its score in a viewer that takes
// 1.5 s to show its window as a PDF viewer does: a press in each moment of
// the start (0.3, 0.8, 1.2 and 2.0 s after the double-click: the program
// waiting for the score, display mode entered with the score still on its
// way, and the score up) has its one effect. A page key or the foot switch's
// "Next page" turns the score one page once it is there; Esc and the middle
// button end the song whole, the score and the program's stage windows never
// showing when they were not up yet; "a" opens "Add to playlist", "n" the
// next song's score, "e" the script window and "m" the Music Finder over the
// score with the keys, each once the start is over and the score has come
// (its window, mapped, would take the keys from them). The song is
// started on each road into it: the song list's double-click, the Playlist
// window's double-click on its entry, and display mode's "n" over the song
// before; the script window's Esc or the Music Finder's title bar close, then
// Esc, bring back the road's own windows. An "e" the script window refuses
// (every part channel 0) leaves display mode as it was: once its note is
// answered, Esc ends the song. Foot-switch presses 20 ms
// apart turn the score in the order pressed. A page key, the foot switch or
// the right button pressed while the folder's note is up (the first song of
// its sub-folder after another's) turns the score that shows once the note
// is answered; the middle button then ends the song. A key the script window
// refuses takes its note the keys, and the score has them back once it is
// answered.
// Display mode taken up again (the Music Finder's Exit, "Add to playlist"
// left by the pointer) holds the stage alone, and Esc then ends it whole;
// after the whole road of "Add to playlist" (the song added, added again, a
// new list named) Esc ends it whole too, pressed as the pointer leaves the
// window or with the window still up. Every other way back into display
// mode (the script window's Esc, the Music Finder's Exit, the bar's edit
// mode left by its button) is one step too: Esc pressed with it or once
// display mode holds the pointer again ends the song whole, Page Down turns
// the score one page. So do the Music Finder's other roads back over a score
// with its lyrics (both viewers up): the pointer moved out of it ("Mfd " off
// or ticked), its Exit clicked, its Exit twice, the finder called up by the
// wheel; then Esc, Esc held down, "n" (and Esc on the next song), the middle
// button or the foot switch's "End Song" end the song whole, no viewer left
// running, the main window with the keys; the song performed again then
// takes Page Down as from a fresh start. What the musician is left with once
// the start is over (every viewer started has shown its window or ended, and
// the screen has held still past what may still come late) is read from the
// window manager's stacking and the viewer's log of the page keys it got.

#include "tests/journey/ui/journey_fixture.h"

#include "tests/journey/x11_clients.h"
#include "tests/musicfinder/finder_records.h"

#include "musicfinder/ui/tform6.h"
#include "playlist/ui/tform18.h"
#include "script/ui/tform17.h"
#include "songdb/ui/song_grid.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QFile>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include <csignal>
#include <functional>
#include <ostream>
#include <vector>

namespace brenkolt::test {
namespace {

constexpr int kViewerMapDelayMs = 1500;
// The moment "once the score is up in display mode".
constexpr int kScoreUp = -1;
// The moment "while the folder's note is up": the song is the first from its
// sub-folder since a song of another one, so the keyboard must be switched
// to it (FNR mode), and the note is answered after the press.
constexpr int kUnderTheFolderNote = -2;
constexpr int kNoteUpBeforePressMs = 500;
// Three of the housekeeping tick's half seconds.
constexpr int kNoteReadMs = 1500;
// The moments of a way back into display mode, the score up: the key pressed
// at once with the step that goes back (the script window's Esc, the finder's
// close, the bar's button clicked), or as soon as display mode's hold of the
// pointer is back, while the rest of the way back may still run.
constexpr int kAsItGoesBack = -3;
constexpr int kOnceBack = -4;
const std::vector<int> kWayBack = {kAsItGoesBack, kOnceBack};
constexpr int kKeyAfterTheStepMs = 50;
constexpr int kPedalPressesApartMs = 20;
// The foot switch's "End Song": soft pedal on channel 1.
const QString kEndSongTrigger = QStringLiteral("b0437f");
constexpr int kHeldKeyRepeats = 6;
constexpr int kKeyRepeatMs = 33;
constexpr int kNotchesForTheFinder = 3;
// The wheel turned towards the musician, as X reports it.
constexpr int kWheelDown = 5;
const QString kScore = QStringLiteral(".pdf - Fake Viewer");
const QString kViewerTitleEnd = QStringLiteral(" - Fake Viewer");
const QString kAddTo = QStringLiteral("Add to playlist");
const QString kListName = QStringLiteral("Vier");
// The playlist "Add to playlist" adds the song to: the first in its list.
const QString kAddedToList = QStringLiteral("Zugaben");
const QString kScriptTitle = QStringLiteral("Monitor / Create script");
const QString kFinderTitle = QStringLiteral("Music Finder");
const QString kStageBarTitle = QStringLiteral("Shortcut keys top");

// The roads into a song: the song list's double-click, the Playlist window's
// double-click on its entry, display mode's "n" over the song before.
enum class Road { Grid, Playlist, NextSong };

enum class Press {
    PageKey,
    FootSwitchNext,
    Esc,
    MiddleButton,
    AddKey,
    PedalBurst,
    NextKey,
    MonitorKey,
    FinderKey,
    // "m", and once the Music Finder is over the score, its Exit (its title bar's close).
    FinderKeyThenExit,
    // "a", and once "Add to playlist" is over the score, the pointer out of
    // it (back to display mode), then Esc.
    AddKeyThenEsc,
    // "e" with every part channel 0, as a new configuration has them: the
    // script window's refusal takes the keys, is answered by Return, gives
    // the keys back to the score, then Esc. The same for "s" (last below).
    RefusedMonitorKeyThenEsc,
    // The whole road of "Add to playlist": "a", the song added to a playlist,
    // added again (the note that it is there already), "+ New list" and a
    // new list's name given; then Esc with the pointer moved out of the
    // window at the same moment, or with the window still up right after
    // the name.
    AddRoadThenEscAsItCloses,
    AddRoadThenEscAfterTheName,
    // A way back into display mode once the score is up, and a key at the
    // row's moment of it (kAsItGoesBack, kOnceBack): "e" and Esc in the script
    // window; "m" and the Music Finder's Exit (its title bar's close); "o"
    // and the bar's "Mouse off, back to programme control". Then Esc, or
    // Page Down.
    ScriptExitThenEsc,
    ScriptExitThenPageKey,
    FinderExitThenEsc,
    FinderExitThenPageKey,
    EditModeLeftThenEsc,
    EditModeLeftThenPageKey,
    RefusedScriptKeyThenEsc,
    RightButton,
    // The other roads back from the Music Finder over the score and its
    // lyrics (both viewers up): the finder given back by the pointer moved
    // out of it (Setup's "Mfd " off, or ticked), then Esc, "n" or the middle
    // button; "m" and the finder's Exit twice, then Esc; the finder's Exit,
    // then the foot switch's "End Song"; the finder called up by three
    // notches of the wheel (Setup's "Mfd "), its Exit, then Esc; the
    // finder's Exit clicked with the pointer (not its title bar's close),
    // with a table in it, then "n" and Esc on the next song's score, "End
    // Song", or Esc held down (its repeats).
    FinderLeftThenEsc,
    FinderLeftWithMfdThenEsc,
    FinderLeftThenNextKey,
    FinderLeftThenMiddleButton,
    FinderTwiceThenEsc,
    FinderExitThenEndSong,
    FinderByWheelThenExitThenEsc,
    FinderExitClickedThenNextKeyThenEsc,
    FinderExitClickedThenEndSong,
    FinderExitClickedThenEscHeld
};

struct Row {
    Road road;
    Press press;
    const char* name;
    // In ms after the double-click or "n".
    std::vector<int> moments;
    // What the musician is left with once the start is over.
    const char* expected;
};

const std::vector<int> kEveryMoment = {300, 800, 1200, 2000};
// Waiting for the score, and display mode entered with the score on its way.
const std::vector<int> kScoreOnItsWay = {800, 1200};

const Row kRows[] = {
    {Road::Grid, Press::PageKey, "Page Down", kEveryMoment, "the score in display mode; the viewer got: Next"},
    {Road::Grid, Press::FootSwitchNext, "the foot switch's Next page", kEveryMoment,
     "the score in display mode; the viewer got: Next"},
    {Road::Grid, Press::Esc, "Esc", kEveryMoment, "the main window alone; the viewer got: "},
    {Road::Grid, Press::MiddleButton, "the middle button", kEveryMoment, "the main window alone; the viewer got: "},
    {Road::Grid, Press::AddKey, "\"a\"", kEveryMoment, "Add to playlist over the score; the viewer got: "},
    {Road::Grid, Press::NextKey, "\"n\"", kEveryMoment, "the next song's score in display mode; the viewer got: "},
    {Road::Grid, Press::MonitorKey, "\"e\"", kEveryMoment, "the script window over the score; the viewer got: "},
    {Road::Grid, Press::RefusedMonitorKeyThenEsc, "\"e\" refused, then Esc", {300, 5000},
     "the main window alone; the viewer got: "},
    {Road::Grid, Press::RefusedScriptKeyThenEsc, "\"s\" refused, then Esc", {300, 5000},
     "the main window alone; the viewer got: "},
    {Road::Grid, Press::FinderKey, "\"m\"", kEveryMoment, "the Music Finder over the score; the viewer got: "},
    {Road::Grid, Press::FinderKeyThenExit, "\"m\" and the Music Finder's Exit", {300, 300, 300},
     "the score in display mode; the viewer got: "},
    {Road::Grid, Press::AddKeyThenEsc, "\"a\", the pointer out of Add to playlist, and Esc", {kScoreUp, kScoreUp, 300},
     "the main window alone; the viewer got: "},
    {Road::Grid, Press::AddRoadThenEscAsItCloses, "the road of Add to playlist, the pointer out and Esc at once",
     {kScoreUp, kScoreUp, 300, 300}, "the main window alone; the viewer got: "},
    {Road::Grid, Press::AddRoadThenEscAfterTheName, "the road of Add to playlist and Esc after the name",
     {kScoreUp, kScoreUp, 300, 300}, "the main window alone; the viewer got: "},
    {Road::Grid, Press::ScriptExitThenEsc, "\"e\", the script window's Esc and Esc", kWayBack,
     "the main window alone; the viewer got: "},
    {Road::Grid, Press::ScriptExitThenPageKey, "\"e\", the script window's Esc and Page Down", kWayBack,
     "the score in display mode; the viewer got: Next"},
    {Road::Grid, Press::FinderExitThenEsc, "\"m\", the Music Finder's Exit and Esc", kWayBack,
     "the main window alone; the viewer got: "},
    {Road::Grid, Press::FinderExitThenPageKey, "\"m\", the Music Finder's Exit and Page Down", kWayBack,
     "the score in display mode; the viewer got: Next"},
    {Road::Grid, Press::EditModeLeftThenEsc, "\"o\", the bar's edit mode left and Esc", kWayBack,
     "the main window alone; the viewer got: "},
    {Road::Grid, Press::EditModeLeftThenPageKey, "\"o\", the bar's edit mode left and Page Down", kWayBack,
     "the score in display mode; the viewer got: Next"},
    {Road::Grid, Press::PedalBurst, "the foot switch's Next, Next, Prior 20 ms apart", {kScoreUp},
     "the score in display mode; the viewer got: Next Next Prior"},
    {Road::Playlist, Press::PageKey, "Page Down", kScoreOnItsWay, "the score in display mode; the viewer got: Next"},
    {Road::Playlist, Press::Esc, "Esc", {800, 1200, 2000}, "the list over the main window; the viewer got: "},
    {Road::NextSong, Press::PageKey, "Page Down", kScoreOnItsWay, "the score in display mode; the viewer got: Next"},
    {Road::NextSong, Press::Esc, "Esc", {800, 1200, 2000}, "the main window alone; the viewer got: "},
    {Road::Grid, Press::FootSwitchNext, "the foot switch's Next page", {kUnderTheFolderNote},
     "the score in display mode; the viewer got: Next"},
    {Road::Grid, Press::PageKey, "Page Down", {kUnderTheFolderNote}, "the score in display mode; the viewer got: Next"},
    {Road::Playlist, Press::FootSwitchNext, "the foot switch's Next page", {kUnderTheFolderNote},
     "the score in display mode; the viewer got: Next"},
    {Road::Playlist, Press::PageKey, "Page Down", {kUnderTheFolderNote},
     "the score in display mode; the viewer got: Next"},
    {Road::Grid, Press::RightButton, "the right button", {kUnderTheFolderNote},
     "the score in display mode; the viewer got: Next"},
    {Road::Grid, Press::MiddleButton, "the middle button", {kUnderTheFolderNote},
     "the main window alone; the viewer got: "},
    {Road::Grid, Press::FinderLeftThenEsc, "\"m\", the pointer out of the Music Finder and Esc", kWayBack,
     "the main window alone; the viewer got: "},
    {Road::Grid, Press::FinderLeftWithMfdThenEsc, "\"m\" with \"Mfd \", the pointer out of the Music Finder and Esc",
     kWayBack, "the main window alone; the viewer got: "},
    {Road::Grid, Press::FinderLeftThenNextKey, "\"m\", the pointer out of the Music Finder and \"n\"", kWayBack,
     "the next song's score in display mode; the viewer got: "},
    {Road::Grid, Press::FinderLeftThenMiddleButton, "\"m\", the pointer out of the Music Finder and the middle button",
     {kOnceBack}, "the main window alone; the viewer got: "},
    {Road::Grid, Press::FinderTwiceThenEsc, "\"m\" and the Music Finder's Exit twice, and Esc", kWayBack,
     "the main window alone; the viewer got: "},
    {Road::Grid, Press::FinderByWheelThenExitThenEsc, "three wheel notches, the Music Finder's Exit and Esc", kWayBack,
     "the main window alone; the viewer got: "},
    {Road::Grid, Press::FinderExitClickedThenNextKeyThenEsc, "\"m\", the Music Finder's Exit clicked, \"n\" and Esc",
     kWayBack, "the main window alone; the viewer got: "},
    {Road::Grid, Press::FinderExitClickedThenEndSong,
     "\"m\", the Music Finder's Exit clicked and the foot switch's End Song", kWayBack,
     "the main window alone; the viewer got: "},
    {Road::Grid, Press::FinderExitClickedThenEscHeld, "\"m\", the Music Finder's Exit clicked and Esc held down",
     kWayBack, "the main window alone; the viewer got: "},
    {Road::Playlist, Press::FinderLeftThenEsc, "\"m\", the pointer out of the Music Finder and Esc", kWayBack,
     "the list over the main window; the viewer got: "},
    {Road::Playlist, Press::FinderTwiceThenEsc, "\"m\" and the Music Finder's Exit twice, and Esc", kWayBack,
     "the list over the main window; the viewer got: "},
    {Road::Playlist, Press::FinderExitThenEndSong, "\"m\", the Music Finder's Exit and the foot switch's End Song",
     kWayBack, "the list over the main window; the viewer got: "},
};

// The Music Finder's other roads back, over a song's score and lyrics.
bool otherFinderRoad(Press press)
{
    return press >= Press::FinderLeftThenEsc;
}

std::string rowName(const Row& row)
{
    static const char* const roads[] = {"", "Playlist", "NextSong"};
    static const char* const presses[] = {"PageKey",    "FootSwitchNext", "Esc",        "MiddleButton", "AddKey",
                                          "PedalBurst", "NextKey",        "MonitorKey", "FinderKey",    "FinderKeyThenExit",
                                          "AddKeyThenEsc", "RefusedMonitorKeyThenEsc", "AddRoadThenEscAsItCloses",
                                          "AddRoadThenEscAfterTheName", "ScriptExitThenEsc", "ScriptExitThenPageKey",
                                          "FinderExitThenEsc", "FinderExitThenPageKey", "EditModeLeftThenEsc",
                                          "EditModeLeftThenPageKey", "RefusedScriptKeyThenEsc", "RightButton",
                                          "FinderLeftThenEsc", "FinderLeftWithMfdThenEsc", "FinderLeftThenNextKey",
                                          "FinderLeftThenMiddleButton", "FinderTwiceThenEsc", "FinderExitThenEndSong",
                                          "FinderByWheelThenExitThenEsc",
                                          "FinderExitClickedThenNextKeyThenEsc", "FinderExitClickedThenEndSong",
                                          "FinderExitClickedThenEscHeld"};
    const bool underTheNote = row.moments.size() == 1 && row.moments.front() == kUnderTheFolderNote;
    return std::string(roads[int(row.road)]) + presses[int(row.press)] + (underTheNote ? "UnderTheFolderNote" : "");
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

    // The windows the road starts from: the main window, and the list's on
    // the Playlist's road.
    bool homeShown(const X11Clients& x)
    {
        for (const QString& title : home) {
            if (now(x, title).id == 0)
                return false;
        }
        return true;
    }

    bool anyHomeShown(const X11Clients& x)
    {
        for (const QString& title : home) {
            if (now(x, title).id != 0)
                return true;
        }
        return false;
    }

    // The program's own shown windows besides the road's: the bar, the beat
    // display, the call pages, "Add to playlist".
    QStringList stageWindows(const X11Clients& x) const
    {
        QStringList titles;
        for (const ClientWindow& w : x.stacking()) {
            if (w.viewable && w.pid == real->pid() && !home.contains(w.title))
                titles << w.title;
        }
        return titles;
    }

    bool inDisplayMode(const X11Clients& x) { return shownEndingWith(x, kScore).id != 0 && x.pointerHoldShown(); }

    // The shown window titled `title` stacked above the window `below`.
    bool over(const X11Clients& x, const QString& title, quint64 below)
    {
        const quint64 window = now(x, title).id;
        if (window == 0)
            return false;
        qsizetype at = -1;
        qsizetype belowAt = -1;
        const QList<ClientWindow> stack = x.stacking();
        for (qsizetype i = 0; i < stack.size(); ++i) {
            if (stack[i].id == window)
                at = i;
            if (stack[i].id == below)
                belowAt = i;
        }
        return belowAt >= 0 && at > belowAt;
    }

    // The keys go to one of the program's windows (the script window, the
    // Music Finder or its note), not to the score behind.
    bool programHasTheKeys(const X11Clients& x) const
    {
        const quint64 active = x.activeWindow();
        for (const ClientWindow& w : x.stacking()) {
            if (w.id == active)
                return w.pid == real->pid();
        }
        return false;
    }

    // With both viewers up for a song: no viewer's window left at all, shown
    // or hidden (its process gone), and the road's own window has the keys.
    bool endedWhole(const X11Clients& x)
    {
        if (!bothViewers)
            return true;
        for (const ClientWindow& w : x.stacking()) {
            if (w.title.endsWith(kViewerTitleEnd))
                return false;
        }
        return x.activeWindow() == now(x, home.last()).id;
    }

    // The screen as the musician reads it, in the table's words.
    QString seen(const X11Clients& x, const QStringList& keys)
    {
        const ClientWindow score = shownEndingWith(x, kScore);
        const bool held = x.pointerHoldShown();
        const bool nothingOver = now(x, kAddTo).id == 0 && now(x, kScriptTitle).id == 0 && now(x, kFinderTitle).id == 0;
        QString state = QStringLiteral("something else");
        if (score.id != 0 && held && !anyHomeShown(x) && nothingOver) {
            if (score.title == startedScore)
                state = QStringLiteral("the score in display mode");
            else if (score.title == nextScore)
                state = QStringLiteral("the next song's score in display mode");
        } else if (score.id == 0 && !held && homeShown(x) && stageWindows(x).isEmpty() && endedWhole(x)) {
            state = home.size() > 1 ? QStringLiteral("the list over the main window")
                                    : QStringLiteral("the main window alone");
        } else if (over(x, kAddTo, score.id)) {
            // Worked with the pointer, which the program puts on it; display
            // mode's hook keeps Esc for it.
            state = QStringLiteral("Add to playlist over the score");
        } else if (programHasTheKeys(x)) {
            if (over(x, kScriptTitle, score.id))
                state = QStringLiteral("the script window over the score");
            else if (over(x, kFinderTitle, score.id))
                state = QStringLiteral("the Music Finder over the score");
        }
        return state + QStringLiteral("; the viewer got: ") + keys.join(QLatin1Char(' '));
    }

    // Back where the road starts as the musician gets there: a note
    // answered, "Add to playlist" and the Music Finder closed by their title
    // bars (the finder's runs its "Exit", back to the score), Esc in the
    // script window (back to the score), then Esc; the road's windows up.
    bool backToTheStart(X11Clients& x)
    {
        return waitUntil([&] {
            if (answerNote(x))
                return false;
            if (const ClientWindow addTo = now(x, kAddTo); addTo.id != 0) {
                x.close(addTo.id);
                waitUntil([&] { return now(x, kAddTo).id == 0; }, kWaitMs);
            }
            if (const ClientWindow finder = now(x, kFinderTitle); finder.id != 0) {
                x.close(finder.id);
                waitUntil([&] { return now(x, kFinderTitle).id == 0 || now(x, QStringLiteral("Note")).id != 0; },
                          kWaitMs);
                return false;
            }
            if (const ClientWindow script = now(x, kScriptTitle); script.id != 0) {
                if (x.activeWindow() != script.id) {
                    x.activate(script.id);
                    waitUntil([&] { return x.activeWindow() == script.id; }, 2000);
                } else {
                    x.typeKey("Escape");
                    waitUntil([&] { return now(x, kScriptTitle).id == 0; }, kWaitMs);
                }
                return false;
            }
            if (x.pointerHoldShown() || shownEndingWith(x, kScore).id != 0) {
                x.typeKey("Escape");
                waitUntil([&] { return !x.pointerHoldShown() && shownEndingWith(x, kScore).id == 0; }, kWaitMs);
            }
            return homeShown(x) && !x.pointerHoldShown() && shownEndingWith(x, kScore).id == 0
                && stageWindows(x).isEmpty();
        }, kStartWaitMs);
    }

    void waitMs(int ms)
    {
        QElapsedTimer since;
        since.start();
        waitUntil([&] { return since.elapsed() >= ms; }, ms + kWaitMs);
    }

    void press(X11Clients& x, Press which, int moment)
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
        case Press::MiddleButton:
        case Press::RightButton: {
            const QSize screen = x.screenSize();
            x.click(screen.width() / 2, screen.height() / 2, which == Press::MiddleButton ? 2 : 3);
            break;
        }
        case Press::AddKey:
        case Press::AddKeyThenEsc:
            x.typeKey("a");
            break;
        case Press::NextKey:
            x.typeKey("n");
            break;
        case Press::MonitorKey:
            x.typeKey("e");
            break;
        case Press::FinderKey:
        case Press::FinderKeyThenExit:
            x.typeKey("m");
            break;
        case Press::RefusedMonitorKeyThenEsc:
        case Press::RefusedScriptKeyThenEsc:
            refusedThenEsc(x, which == Press::RefusedMonitorKeyThenEsc ? "e" : "s");
            break;
        case Press::AddRoadThenEscAsItCloses:
        case Press::AddRoadThenEscAfterTheName:
            addRoadThenEsc(x, which);
            break;
        case Press::ScriptExitThenEsc:
        case Press::ScriptExitThenPageKey:
        case Press::FinderExitThenEsc:
        case Press::FinderExitThenPageKey:
        case Press::EditModeLeftThenEsc:
        case Press::EditModeLeftThenPageKey:
        case Press::FinderLeftThenEsc:
        case Press::FinderLeftWithMfdThenEsc:
        case Press::FinderLeftThenNextKey:
        case Press::FinderLeftThenMiddleButton:
        case Press::FinderTwiceThenEsc:
        case Press::FinderExitThenEndSong:
        case Press::FinderByWheelThenExitThenEsc:
        case Press::FinderExitClickedThenNextKeyThenEsc:
        case Press::FinderExitClickedThenEndSong:
        case Press::FinderExitClickedThenEscHeld:
            wayBackThenKey(x, which, moment);
            break;
        case Press::PedalBurst:
            peer->send(QStringLiteral("b0407f"));
            waitMs(kPedalPressesApartMs);
            peer->send(QStringLiteral("b0407f"));
            waitMs(kPedalPressesApartMs);
            peer->send(QStringLiteral("b0417f"));
            break;
        }
    }

    // The key refused by the script window: its note takes the keys (the
    // musician's hands are on them) until Return answers it, then the score
    // has them again, and Esc ends the song.
    void refusedThenEsc(X11Clients& x, const char* key)
    {
        x.typeKey(key);
        ClientWindow note;
        EXPECT_TRUE(waitUntil([&] {
            note = now(x, QStringLiteral("Note"));
            return note.id != 0;
        }, kStartWaitMs)) << "\"" << key << "\" was not refused: " << qPrintable(stackText(x));
        EXPECT_TRUE(waitUntil([&] { return x.activeWindow() == note.id; }, kStartWaitMs))
            << "the refusal has not the keys: " << qPrintable(stackText(x));
        // And keeps them while the musician reads it, through the housekeeping
        // ticks that bring the score forward.
        EXPECT_FALSE(waitUntil([&] { return x.activeWindow() != note.id; }, kNoteReadMs))
            << "the refusal lost the keys: " << qPrintable(stackText(x));
        EXPECT_TRUE(waitUntil([&] { return !answerNote(x); }, kStartWaitMs)) << "the refusal stayed up";
        EXPECT_TRUE(waitUntil([&] { return x.activeWindow() == shownEndingWith(x, kScore).id; }, kStartWaitMs))
            << "the score did not get the keys back: " << qPrintable(stackText(x));
        x.typeKey("Escape");
    }

    // Where the bar's "Mouse off, back to programme control" lies in its edit
    // mode in the real program: the same bar laid out by the same code, with
    // one monitor button for the one screen.
    void placeTheEditModeButton()
    {
        script::ui::TForm17& bar = *windows().Form17;
        bar.layOutEditMode(1);
        editModeBack = bar.Button1->geometry().translated(bar.GroupBox1->pos()).center();
        editModeHeight = bar.GroupBox1->height();
    }

    // "m" (or three notches of the wheel) and the Music Finder over the score
    // with the keys, for a moment.
    void finderOverTheScore(X11Clients& x, const ClientWindow& score, bool byWheel = false)
    {
        const auto said = [&] { return stackText(x) + QStringLiteral("; the program said: ") + real->output(); };
        if (byWheel) {
            // Display mode holds the pointer: the notches count wherever it is.
            const QSize screen = x.screenSize();
            for (int notch = 0; notch < kNotchesForTheFinder; ++notch) {
                x.click(screen.width() / 2, screen.height() / 2, kWheelDown);
                waitMs(kKeyRepeatMs);
            }
        } else {
            x.typeKey("m");
        }
        // Its first activation in the run notes the missing table: the
        // note answered, as the program may read the activation late.
        if (!finderNoteAnswered) {
            ASSERT_TRUE(waitUntil([&] { return answerNote(x); }, kStartWaitMs))
                << "no note of the missing table: " << qPrintable(said());
            finderNoteAnswered = true;
        }
        QDeadlineTimer steadySince;
        ASSERT_TRUE(waitUntil([&] {
            const ClientWindow finder = now(x, kFinderTitle);
            const bool up = !answerNote(x) && over(x, kFinderTitle, score.id) && x.activeWindow() == finder.id;
            if (!up)
                steadySince = QDeadlineTimer(500);
            return up && steadySince.hasExpired();
        }, kStartWaitMs)) << "no Music Finder over the score with the keys: " << qPrintable(said());
    }

    // Where the pointer goes out of the Music Finder centred on the screen:
    // the screen's far corner, beyond the margins that still count as inside.
    static QPoint outOfTheFinder(const X11Clients& x)
    {
        const QSize screen = x.screenSize();
        return {screen.width() - 5, screen.height() - 5};
    }

    // The way out of display mode the press takes, with the window it opens
    // up and holding the keys; then the way back into display mode and the
    // key at the moment.
    void wayBackThenKey(X11Clients& x, Press which, int moment)
    {
        const auto said = [&] { return stackText(x) + QStringLiteral("; the program said: ") + real->output(); };
        const ClientWindow score = shownEndingWith(x, kScore);
        const bool byPointer = which == Press::FinderLeftThenEsc || which == Press::FinderLeftWithMfdThenEsc
            || which == Press::FinderLeftThenNextKey || which == Press::FinderLeftThenMiddleButton;
        const bool finderRoad = byPointer || otherFinderRoad(which) || which == Press::FinderExitThenEsc
            || which == Press::FinderExitThenPageKey;
        std::function<void()> back;
        if (which == Press::ScriptExitThenEsc || which == Press::ScriptExitThenPageKey) {
            x.typeKey("e");
            ASSERT_TRUE(waitUntil([&] {
                const ClientWindow script = now(x, kScriptTitle);
                if (script.id != 0 && x.activeWindow() != script.id)
                    x.activate(script.id);
                return script.id != 0 && over(x, kScriptTitle, score.id) && x.activeWindow() == script.id;
            }, kStartWaitMs)) << "no script window over the score with the keys: " << qPrintable(said());
            back = [&] { x.typeKey("Escape"); };
        } else if (finderRoad) {
            const auto closeTheFinder = [&] { x.close(now(x, kFinderTitle).id); };
            if (which == Press::FinderTwiceThenEsc) {
                finderOverTheScore(x, score);
                ASSERT_FALSE(HasFatalFailure());
                closeTheFinder();
                ASSERT_TRUE(waitUntil([&] { return x.pointerHoldShown() && now(x, kFinderTitle).id == 0; },
                                      kStartWaitMs)) << "the first Exit gave no display mode: " << qPrintable(said());
                ASSERT_TRUE(waitForSteadyStacking(x)) << qPrintable(said());
            }
            finderOverTheScore(x, score, which == Press::FinderByWheelThenExitThenEsc);
            ASSERT_FALSE(HasFatalFailure());
            if (exitClicked(which))
                back = [&] {
                    const QRect finder = now(x, kFinderTitle).client;
                    x.click(finder.left() + finderExitAt.x(), finder.top() + finderExitAt.y());
                };
            else if (byPointer)
                back = [&] {
                    const QPoint out = outOfTheFinder(x);
                    x.movePointer(out.x(), out.y());
                };
            else
                back = closeTheFinder;
        } else {
            x.typeKey("o");
            ClientWindow bar;
            ASSERT_TRUE(waitUntil([&] {
                bar = now(x, kStageBarTitle);
                return bar.id != 0 && bar.client.height() >= editModeHeight && !x.pointerHoldShown();
            }, kStartWaitMs)) << "no edit mode on the bar: " << qPrintable(said());
            ASSERT_TRUE(waitForSteadyStacking(x)) << qPrintable(said());
            bar = now(x, kStageBarTitle);
            back = [&, bar] { x.click(bar.client.left() + editModeBack.x(), bar.client.top() + editModeBack.y()); };
        }
        ASSERT_FALSE(x.pointerHoldShown()) << "display mode holds the pointer with the window up: " << qPrintable(said());
        std::function<void()> key;
        switch (which) {
        case Press::ScriptExitThenPageKey:
        case Press::FinderExitThenPageKey:
        case Press::EditModeLeftThenPageKey:
            key = [&] { x.typeKey("Next"); };
            break;
        case Press::FinderLeftThenNextKey:
        case Press::FinderExitClickedThenNextKeyThenEsc:
            key = [&] { x.typeKey("n"); };
            break;
        case Press::FinderLeftThenMiddleButton:
            // Where the pointer went out: display mode holds it there.
            key = [&] {
                const QPoint out = outOfTheFinder(x);
                x.click(out.x(), out.y(), 2);
            };
            break;
        case Press::FinderExitThenEndSong:
        case Press::FinderExitClickedThenEndSong:
            key = [&] { peer->send(kEndSongTrigger); };
            break;
        case Press::FinderExitClickedThenEscHeld:
            // A held key repeats about thirty times a second.
            key = [&] {
                for (int repeat = 0; repeat < kHeldKeyRepeats; ++repeat) {
                    x.typeKey("Escape");
                    waitMs(kKeyRepeatMs);
                }
            };
            break;
        default:
            key = [&] { x.typeKey("Escape"); };
            break;
        }
        if (moment == kOnceBack) {
            back();
            ASSERT_TRUE(waitUntil([&] { return x.pointerHoldShown(); }, kStartWaitMs))
                << "the way back gave no display mode: " << qPrintable(said());
            key();
        } else {
            // At once: the program, held still a moment as a busy machine
            // holds it, finds the key behind the step in its queue. The key
            // comes a few milliseconds later, as a hand presses it: a second
            // press of the same key at the same instant is no press of its
            // own but the key's repeat.
            ASSERT_EQ(::kill(pid_t(real->pid()), SIGSTOP), 0);
            back();
            waitMs(kKeyAfterTheStepMs);
            key();
            waitMs(kKeyAfterTheStepMs);
            ASSERT_EQ(::kill(pid_t(real->pid()), SIGCONT), 0);
        }
        if (which == Press::FinderExitClickedThenNextKeyThenEsc) {
            ASSERT_TRUE(waitUntil([&] {
                const ClientWindow next = shownEndingWith(x, kScore);
                return next.title == nextScore && x.pointerHoldShown();
            }, kStartWaitMs)) << "\"n\" showed no next song in display mode: " << qPrintable(said());
            ASSERT_TRUE(waitForSteadyStacking(x)) << qPrintable(said());
            x.typeKey("Escape");
        }
    }

    static bool exitClicked(Press which)
    {
        return which == Press::FinderExitClickedThenNextKeyThenEsc || which == Press::FinderExitClickedThenEndSong
            || which == Press::FinderExitClickedThenEscHeld;
    }

    // Where the Music Finder's "Exit" lies in its window in the real program:
    // the same window laid out by the same code, opened and left in this
    // process.
    void placeTheFinderExit()
    {
        click(&main(), "Button10"); // "Music Finder"
        musicfinder::ui::TForm6& finder = *windows().Form6;
        ASSERT_TRUE(waitUntil([&] { return finder.isVisible(); })) << "no Music Finder in-process";
        waitForSteadyFrames();
        QPushButton* exit = control(&finder, "BitBtn3");
        ASSERT_NE(exit, nullptr);
        finderExitAt = exit->mapTo(&finder, exit->rect().center());
        click(&finder, "BitBtn3");
        ASSERT_TRUE(waitUntil([&] { return !finder.isVisible(); }));
    }

    bool isAddRoad(Press which) const
    {
        return which == Press::AddRoadThenEscAsItCloses || which == Press::AddRoadThenEscAfterTheName;
    }

    // Where the rows of "Add to playlist"'s list lie in the real program: the
    // same window laid out by the same code, read in this process.
    void placeTheAddList()
    {
        QFile made(playlistFile(kAddedToList));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write("TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n");
        made.close();
        playlist::ui::TForm18& form = *windows().Form18;
        form.fillPlaylistNames();
        form.adjustSize();
        form.layout()->activate();
        ASSERT_EQ(form.ListBox1->count(), 2);
        // The rows are laid out only once the list shows; their height is known before.
        addRowHeight = form.ListBox1->sizeHintForRow(0);
        ASSERT_GT(addRowHeight, 0);
        const int frame = form.ListBox1->frameWidth();
        addListFirst = form.ListBox1->geometry().topLeft() + QPoint(frame + 30, frame + addRowHeight / 2);
    }

    // "a", the song added, added again, "+ New list" and a name; then Esc at
    // the press's moment.
    void addRoadThenEsc(X11Clients& x, Press which)
    {
        const auto said = [&] { return stackText(x) + QStringLiteral("; the program said: ") + real->output(); };
        const QString note = QStringLiteral("Note");
        // Opened, and once it stands where the window manager placed it, the
        // song added and added again. A double-click given while the window
        // manager still moved the window may miss it: the pointer then leaves
        // it and it closes, and "a" opens it again.
        ClientWindow addTo;
        const auto rowAt = [&](int index) {
            return addTo.client.topLeft() + addListFirst + QPoint(0, index * addRowHeight);
        };
        int added = 0;
        for (int misses = 0; added < 2 && misses < 3;) {
            if (now(x, kAddTo).id == 0) {
                x.typeKey("a");
                ASSERT_TRUE(waitUntil([&] { return now(x, kAddTo).id != 0; }, kStartWaitMs))
                    << "no Add to playlist: " << qPrintable(said());
            }
            ASSERT_TRUE(waitForSteadyStacking(x)) << qPrintable(said());
            addTo = now(x, kAddTo);
            const QPoint first = rowAt(0);
            if (addTo.id != 0)
                x.doubleClick(first.x(), first.y());
            if (addTo.id == 0 || !waitUntil([&] { return now(x, note).id != 0; })) {
                ++misses;
                continue;
            }
            ASSERT_TRUE(waitUntil([&] { return now(x, note).id == 0; }, kStartWaitMs)) << qPrintable(said());
            ++added;
        }
        ASSERT_EQ(added, 2) << "the song was not added twice: " << qPrintable(said());
        ASSERT_TRUE(waitUntil([&] { return now(x, kAddTo).id != 0; })) << qPrintable(said());
        addTo = now(x, kAddTo);
        const QPoint plus = rowAt(1 + listsMade);
        x.doubleClick(plus.x(), plus.y());
        ClientWindow question;
        ASSERT_TRUE(waitUntil([&] {
            question = now(x, QStringLiteral("Question"));
            return question.id != 0 && x.activeWindow() == question.id;
        }, kStartWaitMs)) << "no question for the name: " << qPrintable(said());
        // Named after the list the song goes to, so that it stays the first.
        const QByteArray last(1, char('a' + listsMade));
        x.typeKey("z");
        x.typeKey("z");
        x.typeKey(last.constData());
        x.typeKey("Return");
        ++listsMade;
        ASSERT_TRUE(waitUntil([&] { return now(x, QStringLiteral("Question")).id == 0; })) << qPrintable(said());
        // With the pointer's way out of the window, or with the window up.
        if (which == Press::AddRoadThenEscAsItCloses) {
            const QSize screen = x.screenSize();
            x.movePointer(screen.width() - 5, screen.height() - 5);
        }
        x.typeKey("Escape");
    }

    QStringList home;
    QPoint editModeBack;
    int editModeHeight = 0;
    bool finderNoteAnswered = false;
    bool bothViewers = false;
    QPoint finderExitAt;
    QPoint addListFirst;
    int addRowHeight = 0;
    int listsMade = 0;
    // The viewer's titles of the song the road starts and of the one after
    // it in the song list.
    QString startedScore;
    QString nextScore;
};

TEST_P(SongStart, EachPressInEachMomentOfTheStartHasItsOneEffect)
{
    const Row& row = GetParam();
    bothViewers = otherFinderRoad(row.press);
    withLyrics = bothViewers;
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    if (bothViewers) {
        if (row.press == Press::FinderLeftWithMfdThenEsc || row.press == Press::FinderByWheelThenExitThenEsc)
            tickInSetup({4, 12}); // "Show Word file", "Mfd "
        else
            tickInSetup({4});
        ASSERT_FALSE(HasFatalFailure());
    }
    if (exitClicked(row.press)) {
        // A table in the finder: no note of a missing one on its way.
        musicfinder::test::writeFinderTable(settings().setup.musicFinderFolder,
                                            {{"Amazing Grace", "Tyros5", "1"}, {"Blue Moon", "Tyros5", "2"}});
        ASSERT_FALSE(HasFatalFailure());
        finderNoteAnswered = true;
        placeTheFinderExit();
        ASSERT_FALSE(HasFatalFailure());
    }
    const bool refused = row.press == Press::RefusedMonitorKeyThenEsc || row.press == Press::RefusedScriptKeyThenEsc;
    if (row.press == Press::MonitorKey || refused
        || row.press == Press::ScriptExitThenEsc || row.press == Press::ScriptExitThenPageKey) {
        tickInSetup({16}); // "Script"
        ASSERT_FALSE(HasFatalFailure());
    }
    if (row.press == Press::EditModeLeftThenEsc || row.press == Press::EditModeLeftThenPageKey)
        placeTheEditModeButton();
    if (isAddRoad(row.press)) {
        tickInSetup({18}); // "Beat On"
        ASSERT_FALSE(HasFatalFailure());
        placeTheAddList();
        ASSERT_FALSE(HasFatalFailure());
    }
    if (refused) {
        foundation::SetupValues& channels = settings().setup;
        channels.r1Channel = channels.r2Channel = channels.r3Channel = channels.leftChannel = 0;
    }
    // The foot switch on the keyboard's own input: sustain on channel 1 and 2.
    settings().setup.triggerNextPage = settings().TriggerNextPage = QStringLiteral("B0407F");
    settings().setup.triggerPrevPage = settings().TriggerPrevPage = QStringLiteral("B0417F");
    settings().setup.triggerEndSong = settings().TriggerEndSong = kEndSongTrigger.toUpper();
    const JourneySong& song = journeySongs().first();
    songdb::ui::SongGrid& grid = *main().songGrid();
    const int gridRowOfSong = gridRow(song.bank);
    ASSERT_GE(gridRowOfSong, 0) << qPrintable(gridText());
    const auto scoreOfRow = [&](int at) {
        for (const JourneySong& each : journeySongs()) {
            if (gridRow(each.bank) == at)
                return each.title() + kScore;
        }
        return QString();
    };
    // Display mode's "n" starts the song list's next row.
    const int startedRow = row.road == Road::NextSong ? gridRowOfSong + 1 : gridRowOfSong;
    startedScore = scoreOfRow(startedRow);
    nextScore = scoreOfRow(startedRow + 1);
    ASSERT_FALSE(startedScore.isEmpty() || nextScore.isEmpty()) << qPrintable(gridText());
    const QPoint rowAt =
        grid.viewport()->mapTo(&main(), grid.visualRect(grid.model()->index(gridRowOfSong, 2)).center());
    // A song of another sub-folder on the same road: the song list's row, or
    // the list's second entry (sorted by title, the first is "Blue Moon").
    const JourneySong& otherFolders = journeySongs().at(3);
    ASSERT_NE(otherFolders.subDir, song.subDir);
    const int otherRow = gridRow(otherFolders.bank);
    ASSERT_GE(otherRow, 0) << qPrintable(gridText());
    const QPoint otherRowAt =
        grid.viewport()->mapTo(&main(), grid.visualRect(grid.model()->index(otherRow, 2)).center());
    // The evening's list of whole banks: its first entry is the same song.
    ListPlaces places;
    if (row.road == Road::Playlist) {
        buildPlaylist(kListName, QStringLiteral("OFF"));
        ASSERT_FALSE(HasFatalFailure());
        places = placesOfList(kListName);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_GE(places.entries, 1);
    }

    qputenv("BRK_FAKE_VIEWER_MAP_DELAY_MS", QByteArray::number(kViewerMapDelayMs));
    // The refusal's note comes while the score has had the last key: a real
    // viewer's toolkit notes that key's time, and the window manager keeps
    // the keys with the score for a window mapped later.
    if (refused)
        qputenv("BRK_FAKE_VIEWER_USER_TIME", "1");
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow mainWindow = startTheRealProgram(x);
    qunsetenv("BRK_FAKE_VIEWER_MAP_DELAY_MS");
    qunsetenv("BRK_FAKE_VIEWER_USER_TIME");
    ASSERT_NE(mainWindow.id, 0u);
    const QString mainTitle = mainWindow.title;
    home = QStringList{mainTitle};
    const auto said = [&] { return stackText(x) + QStringLiteral("; the program said: ") + real->output(); };
    if (row.road == Road::Playlist) {
        ASSERT_NE(openListInTheRealProgram(x, now(x, mainTitle), places).id, 0u) << qPrintable(said());
        home << places.listTitle;
    }
    // The song list's or the Playlist's double-click on the song.
    const auto doubleClickTheSong = [&] {
        if (row.road == Road::Playlist) {
            const ClientWindow list = now(x, places.listTitle);
            x.doubleClick(list.client.left() + places.firstEntry.x(), list.client.top() + places.firstEntry.y());
            return;
        }
        const ClientWindow shown = now(x, mainTitle);
        x.doubleClick(shown.client.left() + rowAt.x(), shown.client.top() + rowAt.y());
    };
    const auto doubleClickAnotherFoldersSong = [&] {
        if (row.road == Road::Playlist) {
            const ClientWindow list = now(x, places.listTitle);
            const QPoint at = places.entryAt.value(1);
            x.doubleClick(list.client.left() + at.x(), list.client.top() + at.y());
            return;
        }
        const ClientWindow shown = now(x, mainTitle);
        x.doubleClick(shown.client.left() + otherRowAt.x(), shown.client.top() + otherRowAt.y());
    };
    const auto scoreUp = [&] { return waitUntil([&] { return inDisplayMode(x); }, kStartWaitMs); };
    // A song started until its score shows, its folder's note answered, and
    // back where the road starts. A double-click the program did not take is
    // given again.
    const auto throughOnce = [&](const std::function<void()>& start) {
        const qsizetype startsBefore = viewerStarts().size();
        return waitUntil([&] {
            start();
            return waitUntil([&] {
                const ClientWindow note = now(x, QStringLiteral("Note"));
                if (note.id != 0 && x.activeWindow() == note.id)
                    x.typeKey("Return");
                return viewerStarts().size() > startsBefore && shownEndingWith(x, kScore).id != 0;
            }, kWaitMs);
        }, kStartWaitMs) && backToTheStart(x) && waitForSteadyContents(x, now(x, home.last()).id);
    };

    // The song once through, its folder's note answered: the starts below
    // show none.
    ASSERT_TRUE(throughOnce(doubleClickTheSong)) << "the first start showed no score: " << qPrintable(said());

    for (const int moment : row.moments) {
        const QString when = moment == kAsItGoesBack ? QStringLiteral("at once with the way back")
            : moment == kOnceBack                    ? QStringLiteral("once display mode is back")
                                                     : QStringLiteral("%1 ms after the start").arg(moment);
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(row.name), when).toStdString());
        // On the road of "n", the song before it in display mode.
        if (row.road == Road::NextSong) {
            doubleClickTheSong();
            ASSERT_TRUE(scoreUp()) << "the song before \"n\" showed no score: " << qPrintable(said());
        }
        // A song of another sub-folder before it: the folder's note comes again.
        if (moment == kUnderTheFolderNote) {
            ASSERT_TRUE(throughOnce(doubleClickAnotherFoldersSong))
                << "the other folder's song showed no score: " << qPrintable(said());
        }
        const qsizetype startsBefore = viewerStarts().size();
        const qsizetype keysBefore = viewerKeys().size();
        const qsizetype mapsBefore = viewerLogLines("mapped").size();
        if (row.road == Road::NextSong)
            x.typeKey("n");
        else
            doubleClickTheSong();
        QElapsedTimer sinceStart;
        sinceStart.start();
        ClientWindow note;
        if (moment == kScoreUp || moment == kAsItGoesBack || moment == kOnceBack) {
            ASSERT_TRUE(scoreUp()) << "no score: " << qPrintable(said());
            ASSERT_TRUE(waitForSteadyStacking(x)) << qPrintable(said());
        } else if (moment == kUnderTheFolderNote) {
            ASSERT_TRUE(waitUntil([&] {
                note = now(x, QStringLiteral("Note"));
                return note.id != 0 && x.activeWindow() == note.id;
            }, kStartWaitMs)) << "no folder note: " << qPrintable(said());
            waitMs(kNoteUpBeforePressMs);
        } else {
            waitMs(moment);
        }
        press(x, row.press, moment);
        ASSERT_FALSE(HasFatalFailure());
        // The note answered as the musician answers it, once the press is made.
        if (moment == kUnderTheFolderNote) {
            waitMs(kNoteUpBeforePressMs);
            ASSERT_EQ(now(x, QStringLiteral("Note")).id, note.id) << "the note went with the press: " << qPrintable(said());
            ASSERT_EQ(x.activeWindow(), note.id) << qPrintable(said());
            x.typeKey("Return");
        }
        // "n" starts the next song after the song; the middle button under
        // the folder's note ends the song before its viewer starts.
        const bool endedUnderTheNote = row.press == Press::MiddleButton && moment == kUnderTheFolderNote;
        const bool twoSongs = row.press == Press::NextKey || row.press == Press::FinderLeftThenNextKey
            || row.press == Press::FinderExitClickedThenNextKeyThenEsc;
        const qsizetype starts = (twoSongs ? 2 : (endedUnderTheNote ? 0 : 1)) * (bothViewers ? 2 : 1);
        // The Music Finder left by its Exit, its note answered on the way,
        // once the start is over: display mode over the score again, the
        // main window not under it.
        if (row.press == Press::FinderKeyThenExit) {
            waitForSettledOutcome(x, startsBefore + starts);
            QElapsedTimer sinceClose;
            ASSERT_TRUE(waitUntil([&] {
                answerNote(x);
                const ClientWindow finder = now(x, kFinderTitle);
                // A close the program did not take is given again.
                if (finder.id != 0 && programHasTheKeys(x) && (!sinceClose.isValid() || sinceClose.elapsed() > 3000)) {
                    x.close(finder.id);
                    sinceClose.start();
                }
                return finder.id == 0 && now(x, QStringLiteral("Note")).id == 0;
            }, kStartWaitMs)) << "the Music Finder did not go: " << qPrintable(said());
        }
        if (row.press == Press::AddKeyThenEsc) {
            waitForSettledOutcome(x, startsBefore + starts);
            ASSERT_NE(now(x, kAddTo).id, 0u) << "no Add to playlist: " << qPrintable(said());
            const QSize screen = x.screenSize();
            x.movePointer(screen.width() - 5, screen.height() - 5);
            ASSERT_TRUE(waitUntil([&] { return now(x, kAddTo).id == 0 && x.pointerHoldShown(); }, kStartWaitMs))
                << "Add to playlist left by the pointer did not give display mode back: " << qPrintable(said());
            x.typeKey("Escape");
        }

        // The page keys the viewer got, which turned its pages: a key the
        // program does not take from the window that has the focus (Esc,
        // "a") reaches the score too once it is there.
        const auto pageKeysSoFar = [&] {
            return QStringList(viewerKeys().mid(keysBefore))
                .filter(QRegularExpression(QStringLiteral("^(Next|Prior)$")));
        };
        // A busy machine's start takes longer than a quiet one's: the row's
        // outcome is waited for with a limit, and then held still, as an
        // outcome reached may still be overturned late.
        waitForSettledOutcome(x, startsBefore + starts, [&] { return seen(x, pageKeysSoFar()); },
                              QLatin1String(row.expected));
        EXPECT_EQ(viewerStarts().size(), startsBefore + starts) << "not " << starts << " viewer start(s)";
        const QStringList pageKeys = pageKeysSoFar();
        EXPECT_EQ(seen(x, pageKeys).toStdString(), std::string(row.expected)) << qPrintable(said());
        // Left before its score came: the score never showed.
        if ((row.press == Press::Esc || row.press == Press::MiddleButton) && moment != kScoreUp && moment < 1000) {
            EXPECT_EQ(viewerLogLines("mapped").size(), mapsBefore) << "the score showed after the song was left";
        }
        ASSERT_TRUE(backToTheStart(x)) << qPrintable(said());
        ASSERT_TRUE(waitForSteadyContents(x, now(x, home.last()).id));
        // The next step, unrelated, acts as from a fresh start: the song
        // performed again, its score turned one page by Page Down.
        if (bothViewers) {
            const qsizetype keysAtStart = viewerKeys().size();
            const qsizetype startsAtStart = viewerStarts().size();
            doubleClickTheSong();
            ASSERT_TRUE(scoreUp()) << "the song after the road showed no score: " << qPrintable(said());
            ASSERT_TRUE(waitForSteadyStacking(x)) << qPrintable(said());
            x.typeKey("Next");
            const auto turned = [&] {
                return QStringList(viewerKeys().mid(keysAtStart))
                    .filter(QRegularExpression(QStringLiteral("^(Next|Prior)$")));
            };
            const QString turnedOnce = QStringLiteral("the score in display mode; the viewer got: Next");
            waitForSettledOutcome(x, startsAtStart + 2, [&] { return seen(x, turned()); }, turnedOnce);
            EXPECT_EQ(seen(x, turned()).toStdString(), turnedOnce.toStdString())
                << "after the road: " << qPrintable(said());
            ASSERT_TRUE(backToTheStart(x)) << qPrintable(said());
            ASSERT_TRUE(waitForSteadyContents(x, now(x, home.last()).id));
        }
    }
}

std::string testName(const ::testing::TestParamInfo<Row>& info)
{
    return rowName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Presses, SongStart, ::testing::ValuesIn(kRows), testName);

} // namespace
} // namespace brenkolt::test
