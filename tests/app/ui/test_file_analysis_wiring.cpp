// "Voice/StyleOts/MIDI" in the wired program: the analysis blocks the
// keyboard's input at the ports' gates while it reads and gives the input and
// the buttons back on every way out.

#include "app/session.h"
#include "bank/fnr_midi_template.h"
#include "script/ui/script_dialogs.h"
#include "script/ui/tform16.h"
#include "tests/app/ui/wired_keyboard_fixture.h"

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

class ChosenAnalysisFile final : public script::ui::ScriptDialogs {
public:
    QString getOpenFileName(QWidget*, const QString&, const QString&, int*) override
    {
        ++opened;
        blockedWhileChoosing = gates && gates->MidiInputBlocked();
        return chosen;
    }
    QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        ++saveOffered;
        return saveAs;
    }
    QString chosen;
    QString saveAs;
    int opened = 0;
    int saveOffered = 0;
    const midi::MidiInputGates* gates = nullptr;
    bool blockedWhileChoosing = false;
};

class FileAnalysisWiring : public WiredKeyboardTest {
protected:
    // Recording takes a channel for every part.
    void SetUp() override
    {
        giveEveryPartAChannel();
        WiredKeyboardTest::SetUp();
    }
};

TEST_F(FileAnalysisWiring, InputAndButtonsAreGivenBackOnEveryWayOut)
{
    script::ui::TForm16& form = *fixture.windows->Form16;
    ChosenAnalysisFile dialogs;
    dialogs.gates = &ports.gates();
    form.setDialogs(&dialogs);
    bool blockedInChoice = false;
    int choice = 5;
    form.setModalRunner([&](QDialog& window) {
        blockedInChoice = ports.gates().MidiInputBlocked();
        window.findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(choice))->click();
        window.findChild<QPushButton*>(QStringLiteral("MessageButton1"))->click();
    });
    fixture.home.write(QStringLiteral("YMS/Song.mid"),
                       QByteArray("MThd\0\0\0\x06\0\x01\0\x01\x01\xE0MTrk\0\0\0\x04\0\x90\x3C\x64", 26));
    fixture.home.write(QStringLiteral("YMS/Pop.sty"), QByteArray("MThd\0\0\0\x06SFF2 OTSc", 17));

    const struct {
        const char* what;
        QString file;
        int choice;
        bool recorded;
    } cases[] = {
        {"a song", fixture.home.file(QStringLiteral("YMS/Song.mid")), 5, true},
        {"Exit in the choice", fixture.home.file(QStringLiteral("YMS/Pop.sty")), 5, false},
        {"a style's setting", fixture.home.file(QStringLiteral("YMS/Pop.sty")), 2, false},
        {"a file that is gone", fixture.home.file(QStringLiteral("YMS/Gone.mid")), 5, false},
        {"the dialog cancelled", QString(), 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.chosen = c.file;
        choice = c.choice;
        // The lines a case left were never saved: they are offered first.
        if (!form.editor().scriptTable.isEmpty())
            fixture.messages.answerNext(false);
        form.Button10Click();
        EXPECT_FALSE(ports.gates().MidiInputBlocked());
        EXPECT_FALSE(dialogs.blockedWhileChoosing) << "the keyboard is free while the user picks";
        EXPECT_TRUE(form.Button10->isEnabled());
        EXPECT_TRUE(form.Button14->isEnabled());
        EXPECT_FALSE(form.editor().state.ScriptLoadBusy);
        EXPECT_EQ(form.editor().scriptTable.text().contains(QStringLiteral("90 3C 64")), c.recorded);
    }
    EXPECT_TRUE(blockedInChoice) << "the style is chosen while the file is open and the input blocked";
}

// A recording not saved yet is offered for saving before the analysis empties
// the table, as the window's Exit offers it; a save that does not happen keeps
// it, and No lets it go even when no file is then chosen.
TEST_F(FileAnalysisWiring, AnUnsavedRecordingIsOfferedForSavingFirst)
{
    script::ui::TForm16& form = *fixture.windows->Form16;
    script::ScriptEditor& editor = form.editor();
    ChosenAnalysisFile dialogs;
    form.setDialogs(&dialogs);
    const auto record = [&] {
        form.CheckBox9->setChecked(true); // All on
        form.ToggleBox2->setChecked(true); // Record On
        play("903c64");
        form.ToggleBox2->setChecked(false);
        ASSERT_TRUE(editor.scriptTable.text().contains(QStringLiteral("90 3C 64")));
    };

    record();
    fixture.messages.answerNext(true);
    form.Button10->click();
    EXPECT_EQ(fixture.messages.pendingAnswers(), 0);
    EXPECT_EQ(dialogs.saveOffered, 1);
    EXPECT_EQ(dialogs.opened, 0) << "the save was cancelled: nothing is analysed";
    EXPECT_TRUE(editor.scriptTable.text().contains(QStringLiteral("90 3C 64")));

    fixture.messages.answerNext(false);
    form.Button10->click();
    EXPECT_EQ(fixture.messages.pendingAnswers(), 0);
    EXPECT_EQ(dialogs.opened, 1);
    EXPECT_FALSE(editor.scriptTable.text().contains(QStringLiteral("90 3C 64")));

    record();
    dialogs.saveAs = fixture.home.file(QStringLiteral("YMS/Take & Grüße.yms"));
    fixture.messages.answerNext(true);
    form.Button10->click();
    EXPECT_EQ(fixture.messages.pendingAnswers(), 0);
    EXPECT_TRUE(fixture.home.read(QStringLiteral("YMS/Take & Grüße.yms")).contains("90 3C 64"));
    EXPECT_EQ(dialogs.opened, 2);
}

// A song as a sequencer writes it: a note held for a quarter (a delta time of
// two bytes, 83 60) and a program change after a long pause (BE 40, 8000
// ticks). Both are times, not events.
TEST_F(FileAnalysisWiring, ASongIsReadEventByEvent)
{
    script::ui::TForm16& form = *fixture.windows->Form16;
    ChosenAnalysisFile dialogs;
    form.setDialogs(&dialogs);
    const QByteArray track = QByteArray::fromHex("00 C0 01 00 90 3C 64 83 60 80 3C 00 BE 40 C0 05 00 FF 2F 00");
    QByteArray song = QByteArray("MThd\0\0\0\x06\0\0\0\x01\x01\xE0MTrk\0\0\0", 21) + char(track.size()) + track;
    fixture.home.write(QStringLiteral("YMS/Grüße & Co/Schöne Maid.mid"), song);
    dialogs.chosen = fixture.home.file(QStringLiteral("YMS/Grüße & Co/Schöne Maid.mid"));
    form.Button10->click();

    const QString table = form.Memo1->toPlainText();
    EXPECT_TRUE(table.contains(QStringLiteral("Schöne Maid.mid"))) << qPrintable(table);
    EXPECT_FALSE(table.contains(QStringLiteral(" 83 60"))) << qPrintable(table);
    EXPECT_TRUE(table.contains(QStringLiteral(": C0 01"))) << qPrintable(table);
    EXPECT_TRUE(table.contains(QStringLiteral(": C0 05"))) << qPrintable(table);
    EXPECT_TRUE(table.contains(QStringLiteral(": 90 3C 64"))) << qPrintable(table);
    EXPECT_TRUE(table.contains(QStringLiteral(": 80 3C 00"))) << qPrintable(table);
    EXPECT_FALSE(table.contains(QStringLiteral(": BE"))) << qPrintable(table);
}

// "MIDI FNR" names the channel of a file Create FNR MIDI wrote, and calls a
// file that holds none not valid instead of a channel 17 or 0.
TEST_F(FileAnalysisWiring, MidiFnrShowsAChannelOnlyWhereTheFileHoldsOne)
{
    fixture.context.texts.load(QStringLiteral("EN"));
    fixture.messages.setTexts(&fixture.context.texts);
    script::ui::TForm16& form = *fixture.windows->Form16;
    ChosenAnalysisFile dialogs;
    form.setDialogs(&dialogs);
    fixture.context.settings.setup.bankFolder = fixture.home.file(QStringLiteral("Bank/Schlager & Co"));
    fixture.home.write(QStringLiteral("Bank/Schlager & Co/.keep"), {});
    QByteArray wrongStatus = bank::FnrMidiBytes(42, 1);
    wrongStatus[23] = char(0xC0);
    const struct {
        const char* what;
        QByteArray bytes;
        const char* routine;
        QString shown;
    } cases[] = {
        {"made for channel 16", bank::FnrMidiBytes(42, 16), "ShowNote", QStringLiteral("MIDI channel 16.")},
        {"a program change status where the controller belongs", wrongStatus, "ShowAlert",
         QStringLiteral("Grüße 42.S835.mid is no valid FNR MIDI file")},
        {"four bytes", QByteArray("MThd"), "ShowAlert", QStringLiteral("Grüße 42.S835.mid is no valid FNR MIDI file")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture.home.write(QStringLiteral("Bank/Schlager & Co/Grüße 42.S835.mid"), c.bytes);
        dialogs.chosen = fixture.home.file(QStringLiteral("Bank/Schlager & Co/Grüße 42.S835.mid"));
        fixture.messages.clear();
        form.Button21->click();
        ASSERT_EQ(fixture.messages.records().size(), 1u);
        EXPECT_EQ(fixture.messages.records().front().routine, QLatin1String(c.routine));
        EXPECT_TRUE(fixture.messages.anyTextContains(c.shown)) << qPrintable(fixture.messages.texts().join(u'|'));
        EXPECT_FALSE(fixture.messages.anyTextContains(QStringLiteral("channel 17")));
        EXPECT_FALSE(fixture.messages.anyTextContains(QStringLiteral("channel 0")));
    }
}

} // namespace
} // namespace brenkolt::test
