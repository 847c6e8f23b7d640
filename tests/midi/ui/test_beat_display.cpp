// The beat display window offscreen: placing, the preview on virtual time,
// the main window's controls, close requests, and the clock lighting the
// real window's marks.

#include "midi/midi_in_handlers.h"
#include "midi/ui/beat_display_form.h"

#include "foundation/ui/title_room.h"
#include "platform/clock/virtual_clock.h"

#include "tests/support/qt_print.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace brenkolt::midi::ui::test {
namespace {

// Drives the beat display form through its public calls and reads back its window, marks and
// controls. SetUp lays two monitors side by side, fills a main window that stays unshown and
// builds the form on links to the fixture's members, so a test changes a setting or a fake and the
// form acts on it. Time stands still until clock.advance() moves it, which makes the end of a
// preview exact to the millisecond. What the form reports comes back in code, shown,
// settingsWritten and statusHelp. The form is declared last and so destroyed first, while the
// widgets and fakes it uses still exist.
class BeatDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings.setup.beatOn = true; // Beat On
        settings.setup.script = true; // Script
        settings.setup.midiInput = true; // Input
        // Colours keep red in the low byte: 0x0000FF is read back as QColor(255, 0, 0) in the 12/8
        // test.
        settings.colours.ColorBeatOne = 0x0000FF;
        settings.colours.ColorBeatBackgr = 0x00FF00;
        // The last two numbers are the middle of the area: 2880 lies half-way between 1920 and
        // 3840. The right edge of the first monitor is the left edge of the second.
        monitors[0] = {0, 0, 1920, 1080, 960, 540};
        monitors[1] = {1920, 0, 3840, 1080, 2880, 540};

        // The middle of this rectangle, (100 + 500, 100 + 300), is where the preview is expected.
        main.setGeometry(100, 100, 1000, 600);
        controls.Form2 = &main;
        controls.ComboBox3 = new QComboBox(&main);
        // The order of the items matters, because the form turns the index into a code. Index and
        // code agree from 0 for "Auto" to 9 for "9/8"; "12/8" at index 10 breaks the row and gives
        // 12.
        controls.ComboBox3->addItems({"Auto", "Off", "2/4", "3/4", "4/4", "5/4", "6/8", "7/8", "8/8", "9/8", "12/8"});
        controls.SpeedButton1 = new QToolButton(&main);
        controls.BitBtn9 = new QPushButton(&main);
        controls.BitBtn9->move(834, 440);
        controls.DBNavigator1 = new QWidget(&main);
        controls.DBNavigator1->setGeometry(5, 440, 828, 25); // as the main window places it
        controls.Edit3 = new QWidget(&main);
        controls.Edit3->hide();
        // Built after the controls are filled in, since the form is handed the finished set of
        // pointers.
        form = std::make_unique<BeatDisplayForm>(
            BeatDisplayLinks{settings, monitors, player, monitor, clock, code, shown,
                             [this] { ++settingsWritten; }, [this] { return headerVisible; },
                             [this](bool on) { statusHelp << on; }},
            controls);
    }

    // Selects the item by its text and then calls the form's change handler directly. A text that
    // is not in the list would select index -1, the case without a choice.
    void choose(const QString& item)
    {
        controls.ComboBox3->setCurrentIndex(controls.ComboBox3->findText(item));
        form->ComboBox3Change();
    }

    // Collects the 1-based numbers of the marks that exist. The numbers count eighths, so a plain
    // 4/4 gives 1, 3, 5, 7 and 6/8 gives 1 to 6.
    QList<int> existingMarks() const
    {
        QList<int> marks;
        for (int m = 1; m <= kBeatMarkCount; ++m) {
            if (form->BeatMark(m))
                marks << m;
        }
        return marks;
    }

    foundation::Settings settings;
    foundation::MonitorRectTable monitors{};
    FakeScriptPlayer player;
    FakeScriptMonitor monitor;
    platform::VirtualClock clock;
    quint8 code = 0;
    bool shown = false;
    int settingsWritten = 0;
    bool headerVisible = false;
    QList<bool> statusHelp;
    QWidget main;
    MainBeatControls controls;
    std::unique_ptr<BeatDisplayForm> form;
};

TEST_F(BeatDisplay, ARememberedPlaceOffEveryMonitorIsReset)
{
    struct Case {
        int left, top;
        QPoint remembered;
        QPoint placed;
    };
    // Without a place of its own the display keeps off the top-left corner,
    // where a viewer's title bar and buttons are, and off the bottom, where the
    // shortcut bar is: the first monitor's left edge, half-way down.
    const QPoint unremembered(0, (1080 - 40) / 2);
    // Columns: the remembered left and top, what the settings hold after showing, and where the
    // window stands. A rejected place is also wiped from the settings, so 4000, 500 reads 0, 0
    // afterwards. The default place is (1080 - 40) / 2 = 520 down.
    const Case cases[] = {
        {300, 200, {300, 200}, {300, 200}},
        {2000, 500, {2000, 500}, {2000, 500}}, // the second monitor
        {4000, 500, {0, 0}, unremembered},     // a monitor that has been removed
        {0, 0, {0, 0}, unremembered},          // on the edge: not strictly inside
    };
    for (const Case& c : cases) {
        settings.BeatDisplayLeft = c.left;
        settings.BeatDisplayTop = c.top;
        // Zeros for left and top ask for the remembered place.
        form->ShowBeatDisplay(0, 0, 4, 0);
        ASSERT_NE(form->window(), nullptr);
        EXPECT_EQ(form->window()->pos(), c.placed) << c.left;
        EXPECT_EQ(QPoint(settings.BeatDisplayLeft, settings.BeatDisplayTop), c.remembered);
        EXPECT_TRUE(form->window()->windowFlags() & Qt::WindowStaysOnTopHint);
        // Closed in each round, because a display that still exists would be kept by the next call
        // and its old position compared.
        form->CloseBeatDisplay();
    }
    // An explicit place is taken as it is.
    form->ShowBeatDisplay(5000, 70, 4, 0);
    // 5000 lies beyond the second monitor's right edge at 3840, and the window still goes there:
    // the check on monitors applies to the remembered place.
    EXPECT_EQ(form->window()->pos(), QPoint(5000, 70));
    form->CloseBeatDisplay();
}

// A performance resets the beat counter right after showing the display and
// moves it to the remembered place: with none remembered it stays off the
// viewer's title bar. Before the monitors are counted the screen serves.
TEST_F(BeatDisplay, WithoutARememberedPlaceTheCounterResetKeepsItOffTheTopLeftCorner)
{
    settings.BeatDisplayLeft = 0;
    settings.BeatDisplayTop = 0;
    form->ShowBeatDisplay(0, 0, 4, 0);
    ASSERT_NE(form->window(), nullptr);
    const QPoint unremembered(0, (1080 - form->window()->height()) / 2);
    EXPECT_EQ(form->window()->pos(), unremembered);
    // A move to 0, 0 counts as "nothing remembered" and must not be taken as a real corner
    // position.
    form->moveBeatDisplay(settings.BeatDisplayLeft, settings.BeatDisplayTop);
    EXPECT_EQ(form->window()->pos(), unremembered);
    form->moveBeatDisplay(300, 200);
    EXPECT_EQ(form->window()->pos(), QPoint(300, 200));
    form->CloseBeatDisplay();

    // An all-zero table stands for monitors not yet counted, so the expected place is worked out
    // from the primary screen's own geometry.
    monitors = {};
    form->ShowBeatDisplay(0, 0, 4, 0);
    ASSERT_NE(form->window(), nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(form->window()->pos(),
              QPoint(screen.left(), screen.top() + (screen.height() - form->window()->height()) / 2));
    // Guards the line above: on a screen at the origin that is no higher than the window, the
    // computed place would itself be the corner.
    EXPECT_NE(form->window()->pos(), QPoint(0, 0));
}

TEST_F(BeatDisplay, NothingIsShownForAutoWithoutBeatOnOrWhenOneExists)
{
    // Code 0 is "Auto", which names no signature to draw when it is passed in directly. The button
    // is what turns "Auto" into 4/4.
    form->ShowBeatDisplay(0, 0, 0, 0);
    EXPECT_EQ(form->window(), nullptr);
    settings.setup.beatOn = false;
    form->ShowBeatDisplay(0, 0, 4, 0);
    EXPECT_EQ(form->window(), nullptr);
    settings.setup.beatOn = true;
    form->ShowBeatDisplay(0, 0, 4, 0);
    QWidget* first = form->window();
    // The second call asks for 6/8 but leaves the first window and its 4/4 marks as they are;
    // changing the signature takes a close first.
    form->ShowBeatDisplay(0, 0, 6, 0);
    EXPECT_EQ(form->window(), first);
    EXPECT_EQ(existingMarks(), QList<int>({1, 3, 5, 7}));
}

TEST_F(BeatDisplay, TwelveEightHasTwelveMarksAndItsCaption)
{
    form->ShowBeatDisplay(0, 0, 12, 0);
    QWidget* window = form->window();
    ASSERT_NE(window, nullptr);
    // The width is the larger of what the marks need, 200, and what the longest title needs, so
    // the result depends on the title font.
    EXPECT_EQ(window->width(), std::max(200, foundation::ui::widthShowingTitle(QStringLiteral("12/8 Takt 999,12"))));
    EXPECT_EQ(window->height(), 40);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("12/8 Takt 1/1"));
    EXPECT_EQ(existingMarks().size(), 12);
    // A new display stands on beat one: the first mark is checked and the background has the
    // colour of beat one.
    EXPECT_TRUE(form->BeatMark(1)->isChecked());
    EXPECT_EQ(form->BeatMark(12)->pos(), QPoint(175, 15));
    EXPECT_EQ(form->BeatBarLabel(), nullptr);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(255, 0, 0));
}

// The bar and beat the clock writes into the title stay readable in the
// frame: every signature's window holds its title up to bar 999, at least as
// wide as its marks need.
TEST_F(BeatDisplay, EveryTitleShowsItsBarAndBeatWhole)
{
    // The title for 3/4 carries no "Takt", so its text needs less room than the others.
    const struct {
        int code;
        int marksWidth;
        const char* widest;
    } rows[] = {{3, 95, "3/4 999,12"},        {4, 125, "4/4 Takt 999,12"}, {5, 155, "5/4 Takt 999,12"},
                {6, 105, "6/8 Takt 999,12"},  {7, 125, "7/8 Takt 999,12"}, {8, 140, "8/8 Takt 999,12"},
                {9, 155, "9/8 Takt 999,12"},  {12, 200, "12/8 Takt 999,12"}};
    for (const auto& row : rows) {
        form->ShowBeatDisplay(0, 0, row.code, 0);
        QWidget* window = form->window();
        ASSERT_NE(window, nullptr) << row.code;
        EXPECT_GE(window->width(), row.marksWidth) << row.code;
        EXPECT_GE(window->width(), foundation::ui::widthShowingTitle(QLatin1String(row.widest))) << row.code;
        // Without this the next signature would meet the old window and be measured against the
        // wrong one.
        form->CloseBeatDisplay();
    }
}

TEST_F(BeatDisplay, TheHeadOptionShowsABarLabelInAFramelessWindow)
{
    // Has to be set before showing, as the kind of window is settled when it is built.
    player.head = true;
    form->ShowBeatDisplay(0, 0, 4, 200);
    ASSERT_NE(form->BeatBarLabel(), nullptr);
    EXPECT_EQ(form->BeatBarLabel()->text(), QStringLiteral("1"));
    EXPECT_EQ(form->BeatBarLabel()->pos(), QPoint(1, 10));
    EXPECT_TRUE(form->window()->windowFlags() & Qt::FramelessWindowHint);
    // The width of 200 is the last argument of the call above; in the other tests that argument is
    // 0 and marks and title decide.
    EXPECT_EQ(form->window()->size(), QSize(200, 28));
    EXPECT_EQ(form->BeatMark(3)->pos(), QPoint(67, 2));

    // Closing clears the script's header options and the overlay text.
    form->CloseBeatDisplay();
    EXPECT_FALSE(player.head);
    EXPECT_EQ(monitor.overlayCloses, 1);
    // The one expected overlay call is taken out of the count first, so that untouched() speaks
    // for the rest of the monitor.
    monitor.overlayCloses = 0;
    EXPECT_TRUE(monitor.untouched());
    EXPECT_EQ(settingsWritten, 0) << "the place is remembered only in Pdf/Word setup";
}

TEST_F(BeatDisplay, ChoosingASignaturePreviewsItForEightHundredMilliseconds)
{
    choose(QStringLiteral("3/4"));
    QWidget* window = form->window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->width(), std::max(95, foundation::ui::widthShowingTitle(QStringLiteral("3/4 999,12"))));
    EXPECT_EQ(existingMarks(), QList<int>({1, 3, 5}));
    EXPECT_EQ(window->pos(), QPoint(100 + 500, 100 + 300));
    EXPECT_EQ(code, 3);

    // At 799 ms the preview still stands, and the next millisecond ends it. It leaves shown false:
    // a preview does not count as a display the user asked for.
    clock.advance(799);
    EXPECT_NE(form->window(), nullptr);
    clock.advance(1);
    EXPECT_EQ(form->window(), nullptr);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(controls.SpeedButton1->isEnabled());
}

TEST_F(BeatDisplay, AShownDisplayIsRebuiltAtItsPlaceForTheNewSignature)
{
    settings.BeatDisplayLeft = 400;
    settings.BeatDisplayTop = 300;
    // Opens the display before the signature changes, so there is something to bring back after
    // the preview.
    form->SpeedButton1Click(); // "Auto" shows 4/4
    ASSERT_TRUE(shown);
    ASSERT_EQ(existingMarks(), QList<int>({1, 3, 5, 7}));

    choose(QStringLiteral("6/8"));
    EXPECT_FALSE(shown) << "cleared while the preview runs";
    clock.advance(800);
    ASSERT_NE(form->window(), nullptr);
    EXPECT_TRUE(shown);
    EXPECT_EQ(existingMarks(), QList<int>({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(form->window()->pos(), QPoint(400, 300));
    EXPECT_EQ(code, 6);

    // A second choice during a preview keeps the wish to see the display.
    choose(QStringLiteral("2/4"));
    clock.advance(300);
    choose(QStringLiteral("9/8"));
    clock.advance(800);
    EXPECT_TRUE(shown);
    EXPECT_EQ(existingMarks().size(), 9);
}

TEST_F(BeatDisplay, OffDisablesTheButtonAndShowsNothing)
{
    choose(QStringLiteral("Off"));
    EXPECT_FALSE(controls.SpeedButton1->isEnabled());
    EXPECT_EQ(form->window(), nullptr);
    EXPECT_EQ(code, 1);
    // Runs past the 800 ms of a preview, to show that none is waiting to open or rebuild a window.
    clock.advance(1000);
    EXPECT_EQ(form->window(), nullptr);
    // Calls the handler itself, past the disabled button, so the refusal must come from the form.
    form->SpeedButton1Click();
    EXPECT_EQ(form->window(), nullptr);

    // An index of -1 means no item is selected; it must not enable the button again.
    controls.ComboBox3->setCurrentIndex(-1);
    form->ComboBox3Change();
    EXPECT_FALSE(controls.SpeedButton1->isEnabled());
}

TEST_F(BeatDisplay, TheButtonTogglesAndTheTimeSignatureIndexGivesCodes)
{
    form->SpeedButton1Click();
    EXPECT_TRUE(shown);
    EXPECT_NE(form->window(), nullptr);
    EXPECT_EQ(code, 4);
    // Showing the display reports one false to the status help hook.
    EXPECT_EQ(statusHelp, QList<bool>({false}));
    form->SpeedButton1Click();
    EXPECT_FALSE(shown);
    EXPECT_EQ(form->window(), nullptr);

    // The last step skips from 9 to 12, because the code is the number of eighths there and not
    // the index.
    const int expected[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12};
    for (int i = 0; i < 11; ++i) {
        controls.ComboBox3->setCurrentIndex(i);
        EXPECT_EQ(form->TimeSignatureIndex(), expected[i]);
    }
}

TEST_F(BeatDisplay, CloseRequestsAlwaysGoThroughCanClose1)
{
    for (int left : {0, 700}) { // at the remembered place and elsewhere
        settings.setup.pdfWordSetup = false;
        form->ShowBeatDisplay(left, 50, 4, 0);
        // Cleared after showing, so a true value below can come from the close request alone.
        player.cancelWait = false;
        form->window()->close();
        QApplication::processEvents();
        EXPECT_TRUE(player.cancelWait);
        ASSERT_NE(form->window(), nullptr) << "refused outside Pdf/Word setup";

        settings.setup.pdfWordSetup = true;
        form->window()->move(321, 123);
        form->window()->close();
        QApplication::processEvents();
        EXPECT_EQ(form->window(), nullptr);
        // An accepted close stores the place the window was moved to, not the one it was opened
        // at.
        EXPECT_EQ(QPoint(settings.BeatDisplayLeft, settings.BeatDisplayTop), QPoint(321, 123));
    }
    // Two rounds with one accepted close each; the refused closes write nothing.
    EXPECT_EQ(settingsWritten, 2);
}

TEST_F(BeatDisplay, LayoutOfTheMainWindowFollowsBeatOn)
{
    form->ApplyBeatDisplayLayout();
    // The button moves left from 834 to 737 to make room. The navigator starts at 5, so a width of
    // 732 ends exactly at 737.
    EXPECT_EQ(controls.BitBtn9->x(), 737);
    // The navigator ends where "Info" begins, never under it.
    EXPECT_EQ(controls.DBNavigator1->width(), 732);
    EXPECT_EQ(controls.ComboBox3->currentText(), QStringLiteral("Auto"));
    // isHidden() is asked rather than isVisible(), because the main window is not shown here and
    // isVisible() would be false for both states.
    EXPECT_FALSE(controls.SpeedButton1->isHidden());
    EXPECT_EQ(code, 4);

    settings.setup.beatOn = false;
    form->ApplyBeatDisplayLayout();
    EXPECT_EQ(controls.BitBtn9->x(), 834);
    // 5 + 829 = 834 again meets the button. The width is worked out anew, not put back to the 828
    // of SetUp.
    EXPECT_EQ(controls.DBNavigator1->width(), 829);
    EXPECT_TRUE(controls.SpeedButton1->isHidden());
    EXPECT_TRUE(controls.ComboBox3->isHidden());
}

TEST_F(BeatDisplay, MouseAndWheelWorkOnlyWhileTheShortcutBarIsShown)
{
    form->ShowBeatDisplay(500, 500, 4, 0);
    form->BeatOnMouseDown(1, 0, 3, 4);
    form->BeatMouseWheelDown();
    EXPECT_TRUE(monitor.untouched());
    EXPECT_EQ(form->window()->pos(), QPoint(500, 500));

    headerVisible = true;
    form->BeatOnMouseDown(1, 0, 3, 4);
    form->BeatOnMouseUp(1, 0, 3, 4);
    using Drag = midi::FakeScriptMonitor::Drag;
    EXPECT_EQ(monitor.dragStarts, QList<Drag>({Drag{1, 0, 3, 4}}));
    EXPECT_EQ(monitor.dragStops, QList<Drag>({Drag{1, 0, 3, 4}}));
    EXPECT_FALSE(monitor.dragging);
    // One wheel step is 2 pixels sideways, down to the left: 500, 498, then two steps up to 502.
    form->BeatMouseWheelDown();
    EXPECT_EQ(form->window()->pos(), QPoint(498, 500));
    form->BeatMouseWheelUp();
    form->BeatMouseWheelUp();
    EXPECT_EQ(form->window()->pos(), QPoint(502, 500));

    // With position capture on, the same wheel step moves the window down instead, and the
    // player's offset follows by 2.
    player.positionCapture = true;
    form->BeatMouseWheelDown();
    EXPECT_EQ(form->window()->pos(), QPoint(502, 502));
    EXPECT_EQ(player.wheelOffset, 2);
}

TEST_F(BeatDisplay, AMarkClickReleasesAWaitingBeatButton)
{
    form->ShowBeatDisplay(500, 500, 4, 0);
    player.buttonState = QStringLiteral("*");
    player.buttonWaiting = true;
    form->BeatMark(3)->click();
    EXPECT_EQ(player.buttonState, QStringLiteral("*")) << "Button4 does not read Cancel";
    // The click releases the button once both sides wait, the player's button and the monitor's
    // chord check. The first click had the player's alone and changed nothing.
    monitor.chordCheckWaits = true;
    form->BeatMark(3)->click();
    EXPECT_EQ(player.buttonState, QStringLiteral(","));
}

TEST_F(BeatDisplay, TheClockLightsEveryEighthOfTheDefaultLayout)
{
    FakeMidiInputHost host;
    FakeMonitorRecorder recorder;
    // The form itself is passed as the beat display, so clock messages reach real marks instead of
    // a recording fake.
    MidiInputLinks links{settings, host, monitor, player, recorder, *form};
    MidiInputHandlers handlers(links);
    handlers.clock.BeatSignatureCode = 4;
    // Set before showing: with eighths on, 4/4 gets all 8 marks instead of the four odd ones.
    player.eighths = true;
    form->ShowBeatDisplay(0, 0, 4, 0);
    ASSERT_EQ(existingMarks().size(), 8);

    auto send = [&](quint8 status) {
        MidiShortEvent e;
        e.Status = status;
        handlers.MidiIn1Data(e);
    };
    // 0xFA is MIDI Start and 0xF8 the timing clock, 24 to a quarter note. 96 ticks are therefore
    // one 4/4 bar, and 12 ticks one eighth.
    send(0xFA);
    QList<int> lit;
    for (int tick = 1; tick <= 96; ++tick) {
        send(0xF8);
        for (int m = 1; m <= 8; ++m) {
            // Sampled at the end of each eighth. Tick 12 lights mark 2 and tick 96 comes round to
            // mark 1 in bar 2; a second mark left checked would add an extra number to the list.
            if (tick % 12 == 0 && form->BeatMark(m)->isChecked())
                lit << m;
        }
    }
    EXPECT_EQ(lit, QList<int>({2, 3, 4, 5, 6, 7, 8, 1}));
    EXPECT_EQ(form->window()->windowTitle(), QStringLiteral("4/4 Takt 2,1"));
}

} // namespace
} // namespace brenkolt::midi::ui::test
