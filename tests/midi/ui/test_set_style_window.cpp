// The "Set Style " window offscreen: its controls, and Start, Stop and Exit
// driving the stepping on virtual time.

#include "midi/ui/tform24.h"

#include "platform/clock/virtual_clock.h"
#include "tests/support/qt_print.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace brenkolt::midi::ui {
namespace {

// Works the style stepping window through its controls and records what it sends. The fixture
// hands the window a sender that collects the texts and a box that notes each change to the
// get-style tick. After Start, advancing the virtual clock produces the steps; nothing is sent in
// real time.
class RecordingGetStyleBox final : public GetStyleBox {
public:
    void setGetStyle(bool checked) override { calls << checked; }
    QList<bool> calls;
};

class SetStyleWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Returns false for each text, and the stepping goes on all the same, as the runs below
        // show.
        form.setHexSender([this](const QString& text, bool) {
            texts << text;
            return false;
        });
        form.setGetStyleBox(&box);
    }

    platform::VirtualClock clock;
    TForm24 form{clock};
    RecordingGetStyleBox box;
    QStringList texts;
};

TEST_F(SetStyleWindow, ControlsHaveTheirRangesDefaultsAndCaptions)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Set Style "));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form.size(), QSize(253, 200));
    EXPECT_FALSE(form.isVisible());

    const struct {
        QSpinBox* spin;
        const char* name;
        int min, max, value;
    } spins[] = {
        {form.SpinEdit1, "SpinEdit1", 0, 64000, 0},
        {form.SpinEdit2, "SpinEdit2", 0, 12000, 20},
        {form.SpinEdit4, "SpinEdit4", 3, 20, 5},
    };
    for (const auto& s : spins) {
        EXPECT_EQ(s.spin->objectName(), QLatin1String(s.name));
        EXPECT_EQ(s.spin->minimum(), s.min) << s.name;
        EXPECT_EQ(s.spin->maximum(), s.max) << s.name;
        EXPECT_EQ(s.spin->value(), s.value) << s.name;
    }
    EXPECT_TRUE(form.CheckBox1->isChecked());
    EXPECT_TRUE(form.CheckBox2->isChecked());
    EXPECT_EQ(form.CheckBox1->text(), QStringLiteral("CheckBox1"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Start Style number"));
    EXPECT_EQ(form.Label2->text(), QStringLiteral("Stop Style number"));
    EXPECT_EQ(form.Label4->text(), QStringLiteral("Tact time in seconds"));
    EXPECT_EQ(form.Button1->text(), QStringLiteral("Start"));
    EXPECT_EQ(form.Button2->text(), QStringLiteral("Stop"));
    EXPECT_EQ(form.Button3->text(), QStringLiteral("Exit"));
}

TEST_F(SetStyleWindow, StartStepsWithTheControlsValuesAndStopHalts)
{
    form.SpinEdit1->setValue(40);
    form.SpinEdit2->setValue(45);
    form.SpinEdit4->setValue(4);
    // With this box off a step sends two texts; with both boxes on it sends three, as the Exit
    // test counts.
    form.CheckBox2->setChecked(false);
    form.show();
    form.Button1->click();
    clock.advance(4000);
    // One interval of 4 s makes one step: style 40 is selected, its follow-up sent, and the start
    // number moves on to 41.
    EXPECT_EQ(texts, QStringList({StyleSelectText(40), kStyleFollowUp1}));
    EXPECT_EQ(form.SpinEdit1->value(), 41);

    // A change during the run counts from the next step on.
    form.CheckBox1->setChecked(false);
    clock.advance(4000);
    EXPECT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.last(), StyleSelectText(41));

    form.Button2->click();
    // Time for 15 more steps. The stop number 45 is not reached yet, so it is the Stop button that
    // ends the run.
    clock.advance(60000);
    EXPECT_EQ(texts.size(), 3);
    EXPECT_EQ(form.SpinEdit1->value(), 42);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(SetStyleWindow, ExitInMidRunHidesStopsAndUnticksGetStyle)
{
    form.SpinEdit1->setValue(1);
    form.show();
    form.Button1->click();
    clock.advance(5000);
    ASSERT_EQ(texts.size(), 3);

    form.Button3->click();
    EXPECT_FALSE(form.isVisible());
    // Exactly one call, with false: neither Start nor the steps touch the box.
    EXPECT_EQ(box.calls, QList<bool>({false}));
    EXPECT_FALSE(form.stepper().running());
    // Twelve intervals of the default 5 s, which would still lie below the default stop number 20
    // had the run gone on.
    clock.advance(60000);
    EXPECT_EQ(texts.size(), 3);
}

} // namespace
} // namespace brenkolt::midi::ui
