// The script playlist in the "Create/edit playlist" window offscreen: its
// set-up, the busy message and counter while it runs, and Cancel through the
// window's button or its close box.

#include "platform/dbf/table.h"
#include "tests/support/fake_event_pump.h"
#include "playlist/listen_table.h"
#include "playlist/ui/tform15.h"
#include "tests/playlist/playlist_fixture.h"
#include "tests/support/song_table_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace brenkolt::playlist::ui {
namespace {

// Fixture that builds a three-song database, the matching bank files and three script files in the
// folders of f, then opens the form offscreen with the script function already chosen. The form
// and the builder hold pointers to each other and to the members declared above form, so the
// declaration order matters: form is destroyed before the pump, builder and settings it was given.
class Form15Scripts : public ::testing::Test {
protected:
    Form15Scripts()
    {
        f.settings.WorkstationBankDir = QStringLiteral("E:\\Bank");
        test::SongTableBuilder songs;
        songs.bank("Pop", "Abba.S917.RGT", {"One"});
        songs.bank("Pop", "Beatles.S917.RGT", {"Two"});
        songs.bank("Rock", "Queen.S917.RGT", {"Three"});
        QString error;
        // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used
        // in a constructor. The tables must be written before regsi is opened below.
        EXPECT_TRUE(songs.write(f.path(QStringLiteral("DB")), &error)) << qPrintable(error);
        EXPECT_TRUE(songs.createBankFiles(f.path(QStringLiteral("Bank"))));
        regsi = std::make_unique<platform::dbf::Table>(f.path(QStringLiteral("DB/regsi.dbf")));
        EXPECT_TRUE(regsi->open());
        // One script per song, sharing the song's base name (Abba.S917.yms beside Abba.S917.RGT)
        // but sorted into letter folders instead of Pop and Rock.
        for (const char* script : {"A/Abba.S917.yms", "B/Beatles.S917.yms", "Q/Queen.S917.yms"})
            f.write(QStringLiteral("Program/YMS/Bank/") + QLatin1String(script), "1: F0 F7\n");

        Form15Services s;
        s.settings = &f.settings;
        s.programDir = f.path(QStringLiteral("Program/"));
        s.builder = &builder;
        s.tell = f.sink.sink();
        s.driveSelectionShown = [] { return false; };
        s.clearBusy = [this] { ++busyCleared; };
        // Keeps the order of the note calls: showing a note records its message key, hiding it
        // records "close".
        s.workingNote = [this](const foundation::UserMessage& m, bool show) {
            notes << (show ? m.key : QStringLiteral("close"));
        };
        // The count goes up before the hook runs, so duringRun sees 1 at the first pump of a run.
        pump.onRun = [this] {
            ++eventRuns;
            if (duringRun)
                duringRun();
        };
        s.pump = &pump;
        form.setServices(s);
        // The builder gets regsi as a plain pointer on request; the fixture keeps ownership.
        builder.setRunLinks({&listen, [this] { return regsi.get(); }, &form, &pump});
        form.FormActivate();
        // setChecked does not emit clicked, so the click handler is called explicitly afterwards.
        form.RadioButton6->setChecked(true);
        form.RadioButton6Click();
    }

    test::PlaylistFolders f;
    test::FakeSongTypes songTypes;
    ListenTable listen{f.context, songTypes};
    std::unique_ptr<platform::dbf::Table> regsi;
    PlaylistBuilder builder{f.context, songTypes};
    test::FakeEventPump pump;
    TForm15 form;
    QStringList notes;
    int eventRuns = 0;
    int busyCleared = 0;
    // Stays empty unless a test sets it, hence the check in onRun before the call.
    std::function<void()> duringRun;
};

// Folds enabled state and content into one string, such as "on I" for an enabled combo box showing
// I. Widgets of other types, like the push buttons, and empty edits give just "on " or "off " with
// the trailing space.
QString controlState(const QWidget* w)
{
    QString text;
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        text = e->text();
    else if (const auto* c = qobject_cast<const QComboBox*>(w))
        text = c->currentText();
    else if (const auto* b = qobject_cast<const QCheckBox*>(w))
        text = b->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear");
    return (w->isEnabled() ? QStringLiteral("on ") : QStringLiteral("off ")) + text;
}

TEST_F(Form15Scripts, TheScriptFunctionSetsUpItsControls)
{
    EXPECT_TRUE(form.RadioButton6->isEnabled());
    const QList<std::pair<const char*, QString>> rows = {
        {"Edit1", QStringLiteral("off ") + f.path(QStringLiteral("Program/YMS/Bank"))},
        {"Edit2", QStringLiteral("on ?")},
        {"Edit3", QStringLiteral("on ")},
        {"Edit4", QStringLiteral("on I:/Bank")},
        {"Button3", QStringLiteral("on ")},
        {"Button9", QStringLiteral("on ")},
        {"Button4", QStringLiteral("on ")},
        {"Button11", QStringLiteral("off ")},
        {"Button5", QStringLiteral("off ")},
        {"Button7", QStringLiteral("off ")},
        {"Button6", QStringLiteral("on ")},
        {"Button8", QStringLiteral("off ")},
        {"CheckBox3", QStringLiteral("on clear")},
        {"CheckBox1", QStringLiteral("on clear")},
        {"CheckBox2", QStringLiteral("on ticked")},
        {"CheckBox4", QStringLiteral("on clear")},
        {"CheckBox5", QStringLiteral("on clear")},
        // Without Setup's drive selection only the script and create set-ups
        // give the new drive back; the views stay OFF and "*".
        {"ComboBox2", QStringLiteral("on I")},
        {"ComboBox4", QStringLiteral("off *")},
        {"ComboBox3", QStringLiteral("on OFF")},
        {"ComboBox1", QStringLiteral("off OFF")},
        {"ComboBox5", QStringLiteral("off *")},
        {"ComboBox6", QStringLiteral("off *")},
    };
    for (const auto& [control, expected] : rows) {
        // Lookup goes by object name, so each control must carry its member name as its
        // objectName. The ASSERT below stops the test before a null widget reaches controlState.
        QWidget* w = form.findChild<QWidget*>(QLatin1String(control));
        ASSERT_NE(w, nullptr) << control;
        EXPECT_EQ(controlState(w), expected) << control;
    }
    EXPECT_FALSE(form.Edit5->isVisibleTo(&form));

    // Leaving the script function gives the source back to the bank folder.
    form.RadioButton1->setChecked(true);
    // Only the checked state changed here, no click handler was called, so the source folder must
    // follow the toggle itself.
    EXPECT_EQ(form.Edit1->text(), f.settings.setup.bankFolder);
}

TEST_F(Form15Scripts, ExecuteShowsTheBusyMessageAndCancelStopsTheWalk)
{
    form.Edit2->setText(f.path(QStringLiteral("Playlist/Scripts.tsv")));
    QString memoWhileRunning;
    QString buttonWhileRunning;
    bool counterShown = false;
    duringRun = [&] {
        // Later pumps must not overwrite what the first one captured, nor press Cancel again.
        if (eventRuns > 1)
            return;
        // A hidden memo yields an empty string, which splits into one line and so fails the count
        // of 10 below.
        memoWhileRunning = form.Memo1->isVisibleTo(&form) ? form.Memo1->toPlainText() : QString();
        buttonWhileRunning = form.BitBtn1->text();
        counterShown = form.SpinEdit1->isVisibleTo(&form) && form.SpinEdit1->value() == 1;
        EXPECT_FALSE(form.Button2->isEnabled());
        form.BitBtn1Click();
    };
    form.Button2Click();

    EXPECT_EQ(buttonWhileRunning, QStringLiteral("Cancel"));
    EXPECT_TRUE(counterShown);
    const QStringList lines = memoWhileRunning.split(QLatin1Char('\n'));
    // ASSERT guards the index 9 below. The first line is empty because the message starts with a
    // line break.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("   Please wait until all banks have been read in and"));
    EXPECT_EQ(lines[9], QStringLiteral("   of 2500 entries depending on the keyboard."));
    // One script was taken before the Cancel; the window stays open.
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Scripts.tsv")).count('\n'), 2);
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16204")});
    EXPECT_EQ(busyCleared, 0);
    EXPECT_EQ(form.BitBtn1->text(), QStringLiteral("Exit"));
    EXPECT_FALSE(form.Memo1->isVisibleTo(&form));
    EXPECT_FALSE(form.SpinEdit1->isVisibleTo(&form));
    EXPECT_TRUE(form.Button2->isEnabled());

    // On the existing playlist the rest comes in, under the working note, and
    // the close box acts as Cancel after the first new entry.
    f.sink.messages.clear();
    notes.clear();
    // Restarting the count lets the hook, which tests for 1, fire at the first pump of the second
    // run.
    eventRuns = 0;
    duringRun = [&] {
        if (eventRuns == 1)
            form.close();
    };
    // The form has to be really shown here, since isVisible below would be false for a window
    // never opened, whether or not close was refused.
    form.show();
    form.Button2Click();
    EXPECT_TRUE(form.isVisible());
    // One line more than after the first run: the earlier entry is kept, one is added, and the
    // third script is left out.
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Scripts.tsv")).count('\n'), 3);
    EXPECT_EQ(notes.value(0), QStringLiteral("16222"));
    EXPECT_TRUE(notes.contains(QStringLiteral("close")));
    // ASSERT, because the next line reads the first message.
    ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("16204")});
    EXPECT_EQ(f.sink.messages[0].p2, QStringLiteral("2"));
}

} // namespace
} // namespace brenkolt::playlist::ui
