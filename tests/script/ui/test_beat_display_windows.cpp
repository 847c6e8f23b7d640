// The overlay text window, the script window's beat controls and the beat
// display form behind the beat control, offscreen.

#include "script/beat_display_control.h"
#include "script/ui/beat_display_form_link.h"
#include "script/ui/overlay_text_window.h"
#include "script/ui/tform16.h"

#include "tests/script/fake_script_view.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"

#include "foundation/monitor_table.h"
#include "midi/script_monitor_link.h"
#include "midi/ui/beat_display_form.h"
#include "platform/clock/virtual_clock.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brenkolt::script::ui {
namespace {

// Runs real widgets with fakes behind them. The overlay window is built from a shape, replaced by
// the next one and closed. The script window's beat controls are driven through the editor of
// TForm16, whose results appear in its list box, button and overlay. The last test moves a real
// beat display form through its link. Each check relies on the state the calls before it left, so
// the order of steps within a test matters.
TEST(OverlayTextWindow, OneFramelessYellowWindowOnTopAtATime)
{
    OverlayTextWindow overlay;
    OverlayTextShape shape;
    shape.Left = 144;
    shape.Top = 200;
    shape.Width = 86;
    shape.Height = 30;
    shape.Caption = QStringLiteral("Hint");
    shape.Text = QStringLiteral("Play softly");
    shape.LabelLeft = 10;
    shape.LabelTop = 7;
    shape.shown = true;
    overlay.showOverlay(shape);

    // A QPointer turns null when its widget is destroyed, so the check after the second
    // showOverlay() can see that this window is gone without touching freed memory.
    QPointer<QWidget> first = overlay.OverlayForm();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->objectName(), "OverlayForm");
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(first->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(first->geometry(), QRect(144, 200, 86, 30));
    EXPECT_EQ(first->windowTitle(), "Hint");
    EXPECT_TRUE(first->isVisible());
    ASSERT_TRUE(overlay.OverlayLabel());
    EXPECT_EQ(overlay.OverlayLabel()->text(), "Play softly");
    EXPECT_EQ(overlay.OverlayLabel()->pos(), QPoint(10, 7));
    // Only the order of the widths is compared, as the pixel values depend on the font in use.
    EXPECT_GT(overlay.textWidth(shape.Text), overlay.textWidth(QStringLiteral("Play")));

    // A shape that is not shown still replaces the window: the old one is destroyed and the new
    // one exists, but hidden.
    shape.shown = false;
    overlay.showOverlay(shape);
    EXPECT_FALSE(first); // the one before is gone
    ASSERT_TRUE(overlay.OverlayForm());
    EXPECT_FALSE(overlay.OverlayForm()->isVisible());

    overlay.closeOverlay();
    EXPECT_EQ(overlay.OverlayForm(), nullptr);
    EXPECT_EQ(overlay.OverlayLabel(), nullptr);
}

class ScriptWindowBeat : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every part gets a channel, as the window refuses activation with r3Channel at 0.
        settings.setup.r1Channel = 2;
        settings.setup.r2Channel = 3;
        settings.setup.r3Channel = 4;
        settings.setup.leftChannel = 5;
        settings.setup.fnrChannel = 1;
        settings.setup.beatOn = true;
        ScriptWindowServices services;
        services.settings = &settings;
        services.messages = &messages;
        services.host = &host;
        form.setServices(services);
        form.editor().beat().setBeatDisplay(&display);
    }

    foundation::Settings settings;
    brenkolt::test::ScriptedMessages messages;
    script::test::FakeScriptHost host;
    RecordingBeatDisplayLink display;
    TForm16 form;
};

TEST_F(ScriptWindowBeat, OptionsWithoutASignatureGiveTheTimedNote)
{
    ASSERT_TRUE(form.CheckBox14);
    // No time signature has been chosen, so the option leads to a note. The note does not undo the
    // choice: eighthNote stays checked in the editor's state.
    form.CheckBox14->setChecked(true);
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records().front().kind, foundation::MessageWindowKind::TimedNote);
    EXPECT_EQ(messages.records().front().ms, kBeatOptionNoteMs);
    EXPECT_TRUE(form.editor().beat().state.eighthNote.checked);
}

TEST_F(ScriptWindowBeat, SeveralHitsShowTheListWithCloseUnderItAndARightClickClosesIt)
{
    // Two lines with the same position make the hit ambiguous, which is what brings up the list.
    form.editor().scriptTable.setLines({QStringLiteral("00000: # 100,200"), QStringLiteral("00001: # 100,200")});
    // Qt reports a child as visible only while its window is shown, so the isVisible() checks need
    // this.
    form.show();
    // The point need not match the position exactly: 120,210 lies 20 to the right of and 10 below
    // 100,200 and still hits both lines.
    form.editor().beat().CaptureBeatPosition(120, 210);
    ASSERT_EQ(form.ListBox1->count(), 2);
    EXPECT_EQ(form.ListBox1->item(1)->text(), "Set:1  # 100,200");
    EXPECT_TRUE(form.ListBox1->isVisible());
    ASSERT_TRUE(form.Button47);
    EXPECT_TRUE(form.Button47->isVisible());
    EXPECT_EQ(form.Button47->x(), form.ListBox1->x());
    // The button sits directly under the list, with the same left edge and width, so it has to
    // follow when the list's height changes.
    EXPECT_EQ(form.Button47->y(), form.ListBox1->y() + form.ListBox1->height());
    EXPECT_EQ(form.Button47->width(), form.ListBox1->width());

    form.ListBox1MouseDown(Qt::RightButton);
    EXPECT_FALSE(form.ListBox1->isVisible());
    EXPECT_FALSE(form.Button47->isVisible());
    // Closing also empties the list, so old hits cannot mix with those of the next click.
    EXPECT_EQ(form.ListBox1->count(), 0);
}

TEST_F(ScriptWindowBeat, HintsShowInTheWindowsOverlay)
{
    form.editor().beat().ShowHintOverlay(QStringLiteral("100,200 !!Slower"));
    ASSERT_TRUE(form.OverlayForm());
    // The position is read from the front of the hint text: "100,200" puts the window's top at
    // 200.
    EXPECT_EQ(form.OverlayForm()->y(), 200);
    form.editor().CloseOverlayText();
    EXPECT_EQ(form.OverlayForm(), nullptr);
}

TEST(BeatDisplayFormLink, ReachesTheBeatDisplayWindow)
{
    foundation::Settings settings;
    settings.setup.beatOn = true; // "Beat On"
    foundation::MonitorRectTable monitors{};
    foundation::FillMonitorRects(monitors, {QRect(0, 0, 1920, 1080)});
    midi::FakeScriptPlayer player;
    midi::FakeScriptMonitor monitor;
    platform::VirtualClock clock;
    // The link works on this variable itself: after setBeatSignatureCode(6) it holds 6. It is
    // declared before the form and the link and so outlives both.
    quint8 code = 4;
    bool shown = false;
    midi::ui::BeatDisplayForm form({settings, monitors, player, monitor, clock, code, shown, {}, {}, {}},
                                   midi::ui::MainBeatControls{});
    BeatDisplayFormLink link(form, code);

    // The form object alone is no display yet; the window comes with ShowBeatDisplay() and goes
    // with CloseBeatDisplay().
    EXPECT_FALSE(link.displayExists());
    link.setBeatSignatureCode(6);
    EXPECT_EQ(code, 6);
    link.ShowBeatDisplay(300, 400, link.BeatSignatureCode(), 112);
    ASSERT_TRUE(link.displayExists());
    EXPECT_TRUE(link.isShown());
    EXPECT_TRUE(link.hasTitleBar());
    // The window may grow past the width asked for so that its title shows whole.
    EXPECT_EQ(link.bounds().topLeft(), QPoint(300, 400));
    EXPECT_EQ(link.bounds().height(), 28);
    EXPECT_GE(link.bounds().width(), 112);
    link.moveTo(500, 600);
    EXPECT_EQ(link.bounds().topLeft(), QPoint(500, 600));
    link.setCaption(QStringLiteral("6/8 Takt 2,1"));
    EXPECT_EQ(form.window()->windowTitle(), "6/8 Takt 2,1");
    link.CloseBeatDisplay();
    EXPECT_FALSE(link.displayExists());
    EXPECT_EQ(monitor.overlayCloses, 1);
    // Closing the display closes the overlay once. With that one expected count set back to 0,
    // untouched() shows that the monitor saw nothing else.
    monitor.overlayCloses = 0;
    EXPECT_TRUE(monitor.untouched());

    // With a head label the display has no title bar.
    player.head = true;
    // The display was closed above, so this call builds it anew and takes up the changed head
    // setting.
    link.ShowBeatDisplay(300, 400, 4, 0);
    EXPECT_FALSE(link.hasTitleBar());
}

} // namespace
} // namespace brenkolt::script::ui
