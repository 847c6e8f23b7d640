// The part settings in the program: the script window's editor reaches the
// session's part settings, a script loaded through "Load *.yms" shows its
// part settings in the spin edits and DSP boxes of "Record setting", and
// the housekeeping timer's read-back after a recording lands in them too.

#include "app/session.h"
#include "app/ui/performance_parts.h"
#include "capture/part_settings.h"
#include "foundation/last_config.h"
#include "script/ui/script_dialogs.h"
#include "script/ui/script_window_views.h"
#include "script/ui/tform16.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/script/fake_script_view.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_home.h"
#include "tests/support/part_channels.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <utility>

namespace brenkolt::test {
namespace {

// Chooses the file a test names instead of opening a dialog.
class ChosenFileDialogs final : public script::ui::ScriptDialogs {
public:
    QString getOpenFileName(QWidget*, const QString&, const QString&, int*) override { return chosen; }
    QString chosen;
};

int spinValue(QWidget& form, const char* name)
{
    auto* spin = form.findChild<QSpinBox*>(QLatin1String(name));
    return spin ? spin->value() : -99;
}

// The script window over a session in a program folder of its own, with
// Setup's part channels R1 2, R2 3, R3 4, Left 5 on a Tyros 2.
struct ScriptWindowAtHome {
    ScriptWindowAtHome()
    {
        QDir().mkpath(home.file("YMS"));
        auto& setup = settings.setup;
        brenkolt::test::givePartsTheirChannels(setup);
        foundation::SelectKeyboardType(settings, QStringLiteral("Tyros 2"));
        form.setServices({&settings, &messages, nullptr, &host, &session.partSettings(), &dialogs, nullptr});
        form.FormCreate();
    }

    TempHome home;
    foundation::Settings settings;
    FakeEventPump pump;
    app::Session session{settings, home.path(), pump};
    ScriptedMessages messages;
    ChosenFileDialogs dialogs;
    script::test::FakeScriptHost host;
    script::ui::TForm16 form{session.script()};
};

TEST(PartSettingsWindow, LoadingAScriptShowsItsPartSettings)
{
    ScriptWindowAtHome w;
    TempHome& home = w.home;
    app::Session& session = w.session;
    ScriptedMessages& messages = w.messages;
    ChosenFileDialogs& dialogs = w.dialogs;
    script::ui::TForm16& form = w.form;
    // A voice-set script: R1 at volume 80 an octave up, Left at 64 an octave
    // down, R2's voice volume 48, R1's insertion block 04 connected.
    home.write("YMS/song.yms", "-0000: Voice set (V)\r\n"
                               "00001: B1 07 50\r\n"
                               "00002: B4 07 40\r\n"
                               "00003: F0 43 73 01 50 08 00 03 41 F7\r\n"
                               "00004: F0 43 73 01 50 08 03 03 3F F7\r\n"
                               "00005: F0 43 73 01 50 08 01 04 30 F7\r\n"
                               "99999: F0 43 10 4C 03 04 0C 01 F7\t;SysEx Ins Block [4] connect Part: R1\r\n");

    // "Part change" ticked: the loader asks whether to apply the part settings.
    // Ticking it wrote the part lines into the table, so the loader first
    // asks whether to clear the table.
    form.CheckBox2->setChecked(true);
    EXPECT_FALSE(session.script().scriptTable.isEmpty());
    messages.answerNext(true);
    messages.answerNext(true);
    dialogs.chosen = home.file("YMS/song.yms");
    form.Button1Click();
    EXPECT_EQ(messages.count(QStringLiteral("AskYesNo")), 2);
    EXPECT_EQ(messages.pendingAnswers(), 0);
    EXPECT_TRUE(session.script().state.ApplyPartSettingsOnLoad);

    struct Shown {
        const char* spin;
        int value;
    };
    const Shown shown[] = {
        {"SpinEdit1", 80},  {"SpinEdit2", 100}, {"SpinEdit3", 100}, {"SpinEdit4", 64}, // master
        {"SpinEdit11", 100}, {"SpinEdit12", 48}, {"SpinEdit13", 100}, {"SpinEdit6", 100}, // voice
        {"SpinEdit8", 1},   {"SpinEdit9", 0},   {"SpinEdit10", 0},  {"SpinEdit7", -1}, // octave
    };
    for (const Shown& s : shown)
        EXPECT_EQ(spinValue(form, s.spin), s.value) << s.spin;
    // The loader unticked "Part change": the master volumes are locked, the
    // voice volumes always are.
    EXPECT_FALSE(form.SpinEdit1->isEnabled());
    EXPECT_FALSE(form.SpinEdit12->isEnabled());
    EXPECT_TRUE(form.SpinEdit8->isEnabled());

    auto* r1Dsp = form.findChild<QCheckBox*>(QStringLiteral("CheckBox26"));
    ASSERT_NE(r1Dsp, nullptr);
    EXPECT_TRUE(r1Dsp->isChecked());
    EXPECT_EQ(r1Dsp->text(), QStringLiteral("   6 ")); // block 04, counted from 1, shifted by one
    EXPECT_FALSE(r1Dsp->isEnabled());
    // The DSP boxes stand in a column under their label.
    form.show();
    form.layout()->activate();
    auto* dspLabel = form.findChild<QLabel*>(QStringLiteral("Label16"));
    ASSERT_NE(dspLabel, nullptr);
    const QPoint labelAt = dspLabel->mapTo(&form, QPoint(0, 0));
    const QPoint boxAt = r1Dsp->mapTo(&form, QPoint(0, 0));
    EXPECT_EQ(labelAt.x(), boxAt.x());
    EXPECT_LT(labelAt.y(), boxAt.y());
    for (const char* other : {"CheckBox27", "CheckBox28", "CheckBox25"}) {
        auto* box = form.findChild<QCheckBox*>(QLatin1String(other));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isChecked()) << other;
        EXPECT_TRUE(box->text().isEmpty()) << other;
    }

    // The toggles say what they show: R1 and Left sound through their CC 7
    // lines, R2 and R3 have no line and are off.
    const std::pair<QAbstractButton*, const char*> toggles[] = {
        {form.ToggleBox3, "R1 Ch 2 On"}, {form.ToggleBox4, "R2 Ch 3 Off"},
        {form.ToggleBox5, "R3 Ch 4 Off"}, {form.ToggleBox6, "Left Ch 5 On"}};
    for (const auto& [toggle, caption] : toggles) {
        EXPECT_EQ(toggle->text(), QLatin1String(caption));
        EXPECT_EQ(toggle->isChecked(), QLatin1String(caption).endsWith(QLatin1String(" On")));
    }

    // What the user changes in a spin edit reaches the part settings.
    form.SpinEdit8->setValue(-2);
    EXPECT_EQ(session.script().controls.octaveR1, -2);
}

// "Record chords" unticked by a load or an analysis takes its layout along:
// the command line and "MIDI Sort" come back, the chord positions go.
TEST(PartSettingsWindow, LoadingOrAnalysingEndsTheChordRecordLayout)
{
    ScriptWindowAtHome w;
    w.home.write("YMS/notes.yms", "00000: 90 3C 7F\r\n00001: 80 3C 00\r\n");
    w.home.write("YMS/song.mid", QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\x08\0\x90\x3C\x64\0\xFF\x2F\0", 30));
    script::ui::TForm16& form = w.form;
    const QString files[] = {QStringLiteral("YMS/notes.yms"), QStringLiteral("YMS/song.mid")};
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        form.CheckBox8->setChecked(true);
        ASSERT_FALSE(form.Button14->isEnabled());
        ASSERT_TRUE(form.Edit1->isHidden());
        w.dialogs.chosen = w.home.file(file);
        if (file.endsWith(QLatin1String(".yms")))
            form.Button1Click();
        else
            form.Button10Click();
        EXPECT_FALSE(form.CheckBox8->isChecked());
        EXPECT_TRUE(form.Button14->isEnabled());
        EXPECT_FALSE(form.Edit1->isHidden());
        EXPECT_TRUE(form.GroupBox4->isHidden());
    }
}

TEST_F(ProgramWiring, TheScriptWindowAndTheTimerReachTheSessionsPartSettings)
{
    writeConfigurationWithSongs(1);
    foundation::writeLastConfig(home.path(), 1);
    startProgram();
    script::ui::TForm16& form = *windows->Form16;
    script::ScriptEditor& editor = form.editor();
    EXPECT_EQ(&editor.record(), static_cast<script::RecordSettings*>(&session->partSettings()));

    // After a recording without "Part change" the housekeeping timer's call
    // reads the table back into the window.
    auto& setup = context.settings.setup;
    setup.r1Channel = 2;
    setup.leftChannel = 5;
    editor.state.ApplyPartSettingsOnLoad = true;
    editor.state.ScriptSourceMode = QLatin1Char(' ');
    editor.scriptTable.setLines({"00001: B1 07 50", "00002: F0 43 73 01 50 08 03 03 42 F7"});
    ASSERT_NE(wiring->performance(), nullptr);
    wiring->performance()->scriptWindow->ApplyPartSettings();
    EXPECT_EQ(form.SpinEdit1->value(), 80);
    EXPECT_EQ(form.SpinEdit7->value(), 2);
}

} // namespace
} // namespace brenkolt::test
