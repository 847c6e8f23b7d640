// The script window's run controls offscreen: the buttons reach the player,
// the time step runs on the injected clock, and the lock shows on the controls.

#include "script/ui/tform16.h"

#include "tests/script/fake_script_view.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"

#include "midi/loopback_backend.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "platform/clock/virtual_clock.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace brenkolt::script::ui {
namespace {

class ScriptWindowRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend.addDevice(midi::MidiDirection::Output, QStringLiteral("Keyboard"));
        selection = std::make_unique<midi::MidiPortSelection>(ports);
        selection->setReadinessProvider([] { return midi::MidiReadinessInputs{true, false, false}; });
        selection->checkOutputDevice(0, true);
        backend.clearSent();
        settings.setup.script = true;
        form.setServices({.settings = &settings,
                          .messages = &messages,
                          .ports = selection.get(),
                          .host = &host,
                          .clock = &clock,
                          .text = [](const QString& key) { return QStringLiteral("hint ") + key; }});
        form.editor().scriptTable.setLines({QStringLiteral("00000: ~ 0 4/4\t;Beat size display"),
                                      QStringLiteral("00001: 90 30 7F"), QStringLiteral("00002: * 5"),
                                      QStringLiteral("00003: 90 31 7F")});
        form.editor().state.ScriptModified = false;
        form.editor().state.BankScriptActive = true;
    }

    int sentCount() const { return int(backend.sent(0).size()); }

    midi::MidiLoopbackBackend backend;
    midi::MidiPorts ports{backend};
    std::unique_ptr<midi::MidiPortSelection> selection;
    foundation::Settings settings;
    brenkolt::test::ScriptedMessages messages;
    script::test::FakeScriptHost host;
    platform::VirtualClock clock;
    TForm16 form;
};

TEST_F(ScriptWindowRun, ButtonsReachThePlayer)
{
    EXPECT_EQ(form.Button3->text(), " Send the table");
    EXPECT_EQ(form.Button6->text(), "First line");
    EXPECT_EQ(form.Button3->toolTip(), "hint 17009");
    form.Button3->click();
    EXPECT_EQ(sentCount(), 1);
    EXPECT_EQ(form.editor().state.ScriptResumeLine, 3);

    form.Button8->click(); // the hidden trigger runs on from the resume line
    EXPECT_EQ(sentCount(), 2);
    EXPECT_FALSE(form.CheckBox11->isChecked());

    form.Button6->click();
    EXPECT_EQ(form.editor().state.ScriptResumeLine, 0);
    form.Button16->click();
    form.Button16->click();
    EXPECT_EQ(sentCount(), 3);
}

TEST_F(ScriptWindowRun, TheWindowMarksTheLineThePlayerReached)
{
    form.show();
    form.Button3->click();
    EXPECT_EQ(form.Memo1->textCursor().blockNumber(), 2);
    EXPECT_EQ(form.Memo1->textCursor().selectedText(), "00002: * 5");
    form.Button6->click();
    EXPECT_EQ(form.Memo1->textCursor().blockNumber(), 0);
    form.Button16->click();
    EXPECT_EQ(form.Memo1->textCursor().blockNumber(), 1);
}

// The panel scrolled down to the buttons below the table (as the musician
// scrolls on a low screen): a run and "Step" bring the line they play into
// the window's sight, not only into the table's. "First line" marks a line
// it does not play and leaves the panel where the hand put it, as "Record
// On", which starts there too, does.
TEST_F(ScriptWindowRun, TheLineBeingPlayedShowsInTheWindow)
{
    form.resize(form.width(), 400);
    form.show();
    auto* panel = form.findChild<QScrollArea*>(QStringLiteral("ScrollBox"));
    ASSERT_NE(panel, nullptr);
    QScrollBar* down = panel->verticalScrollBar();
    ASSERT_GT(down->maximum(), 0) << "the panel is taller than the window";
    const auto lineInSight = [&] {
        const QRect line = form.Memo1->cursorRect();
        const QRect inPanel(form.Memo1->viewport()->mapTo(panel->viewport(), line.topLeft()), line.size());
        return panel->viewport()->rect().contains(inPanel);
    };
    struct Step {
        const char* name;
        QPushButton* button;
        int line;
        bool played;
    };
    for (const Step& step : {Step{"Send the table", form.Button3, 2, true}, Step{"First line", form.Button6, 0, false},
                             Step{"Step", form.Button16, 1, true}}) {
        SCOPED_TRACE(step.name);
        down->setValue(down->maximum());
        ASSERT_FALSE(lineInSight()) << "the table's lines lie above the window's edge";
        step.button->click();
        EXPECT_EQ(form.Memo1->textCursor().blockNumber(), step.line);
        if (step.played)
            EXPECT_TRUE(lineInSight()) << "the panel stands at " << down->value();
        else
            EXPECT_EQ(down->value(), down->maximum());
    }
}

// Each showing begins where the first one does: the panel at its top and
// the table in sight, wherever the last showing was scrolled to.
TEST_F(ScriptWindowRun, EachShowingBeginsAtThePanelsTop)
{
    form.resize(form.width(), 400);
    form.show();
    auto* panel = form.findChild<QScrollArea*>(QStringLiteral("ScrollBox"));
    ASSERT_NE(panel, nullptr);
    const int first = panel->verticalScrollBar()->value();
    panel->verticalScrollBar()->setValue(panel->verticalScrollBar()->maximum());
    form.hide();
    form.show();
    EXPECT_EQ(panel->verticalScrollBar()->value(), first);
}

TEST_F(ScriptWindowRun, TheTimeStepLocksTheWindowAndRunsOnTheClock)
{
    form.FloatSpinEdit1->setValue(0.5);
    form.Button24->click();
    EXPECT_EQ(form.Button24->text(), "Step Stop");
    EXPECT_FALSE(form.Button3->isEnabled());
    EXPECT_FALSE(form.BitBtn1->isEnabled());
    EXPECT_TRUE(form.Button24->isEnabled());
    clock.advance(1600);
    EXPECT_EQ(sentCount(), 1);
    form.Button24->click();
    EXPECT_EQ(form.Button24->text(), "Time step on");
    EXPECT_TRUE(form.Button3->isEnabled());
    clock.advance(10000);
    EXPECT_EQ(sentCount(), 1);
}

} // namespace
} // namespace brenkolt::script::ui
