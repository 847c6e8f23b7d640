// "Create OTS" and "MIDI Sort" of the program's script window: the voice set
// made from an analysed table is saved under YMS/VoiceSet with its proposed
// name, and neither operation leaves keyboard input blocked.

#include "app/ui/window_wiring.h"

#include "script/ui/script_dialogs.h"
#include "script/ui/tform16.h"
#include "tests/app/ui/wired_keyboard_fixture.h"
#include "tests/capture/file_fixtures.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brenkolt::app::ui {
namespace {

// Picks the file to analyse, answers the octave question and saves under
// the name the window proposes.
class CreateOtsDialogs final : public script::ui::ScriptDialogs {
public:
    QString getOpenFileName(QWidget*, const QString&, const QString&, int*) override { return analysed; }
    QString getSaveFileName(QWidget*, const QString& folder, const QString& proposedName, const QString&) override
    {
        offeredFolder = folder;
        return proposedName;
    }
    QString getText(QWidget*, const QString& caption, const QString&, const QString&) override
    {
        captions << caption;
        return QStringLiteral("0");
    }
    QString analysed;
    QString offeredFolder;
    QStringList captions;
};

class CreateOtsWiring : public test::WiredKeyboardTest {
protected:
    void SetUp() override
    {
        WiredKeyboardTest::SetUp();
        auto& setup = fixture.context.settings.setup;
        setup.r1Channel = 1;
        setup.r2Channel = 2;
        setup.r3Channel = 3;
        setup.leftChannel = 4;
        foundation::SelectKeyboardType(fixture.context.settings, QStringLiteral("Genos 1"));
        fixture.context.settings.KeyboardIsNotPsrS = true;
        form = fixture.windows->Form16;
        ASSERT_NE(form, nullptr);
        form->setDialogs(&dialogs);
        // "Create OTS" waits for the saved ports to be opened.
        selection.OpenSavedMidiPorts({}, 0);
    }

    script::ui::TForm16* form = nullptr;
    CreateOtsDialogs dialogs;
};

TEST_F(CreateOtsWiring, CreateOtsAfterAnAnalysisThenSaveWritesTheVoiceSetUnderItsProposedName)
{
    // A song with a volume on its second channel, which a song file gives Left.
    const QByteArray track = capture::test::hexBytes("00 B1 07 50 00 91 3C 64 60 81 3C 00 00 FF 2F 00");
    fixture.home.write(QStringLiteral("YMS/Song.mid"), capture::test::standardMidiFile({track}));
    dialogs.analysed = fixture.home.file(QStringLiteral("YMS/Song.mid"));
    form->Button10->click();
    script::ScriptEditor& editor = form->editor();
    ASSERT_EQ(editor.state.ScriptSourceMode, QLatin1Char('M'));
    ASSERT_TRUE(form->Button20->isEnabled());

    form->Button20->click();
    EXPECT_EQ(dialogs.captions, QStringList{QStringLiteral("Question >> ")});
    const QString name = QStringLiteral("Song_UppOct0.yms");
    EXPECT_EQ(form->Edit1->text(), name);
    EXPECT_EQ(editor.state.ScriptSourceMode, QLatin1Char('V'));
    EXPECT_FALSE(ports.gates().MidiInputBlocked());
    EXPECT_FALSE(form->Button20->isEnabled());
    EXPECT_TRUE(form->Button10->isEnabled());
    EXPECT_TRUE(form->Button14->isEnabled());
    // Left is on channel 4 in Setup; the note is gone.
    EXPECT_TRUE(form->Memo1->toPlainText().contains(QStringLiteral(": B3 07 50")));
    EXPECT_FALSE(form->Memo1->toPlainText().contains(QStringLiteral("3C 64")));

    form->Button2->click();
    const QString folder = fixture.home.file(QStringLiteral("YMS/VoiceSet"));
    EXPECT_EQ(QDir(dialogs.offeredFolder).canonicalPath(), QDir(folder).canonicalPath());
    QFile saved(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << qPrintable(saved.fileName());
    const QString text = QString::fromUtf8(saved.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("(V)Var Activ. >> ") + name));
    EXPECT_TRUE(text.contains(QStringLiteral("F0 43 10 4C 03 12 0C 7F F7")));
}

TEST_F(CreateOtsWiring, MidiSortLeavesKeyboardInputOpen)
{
    script::ScriptEditor& editor = form->editor();
    editor.scriptTable.setLines({"-0000: ;Voice set (V)", "00001: 91 3C 64", "00002: B0 07 64"});
    editor.state.ScriptSourceMode = QLatin1Char('V');
    form->showControls();
    fixture.messages.answerNext(false);
    form->Button14->click();
    EXPECT_EQ(fixture.messages.pendingAnswers(), 0);
    EXPECT_FALSE(ports.gates().MidiInputBlocked());
    EXPECT_TRUE(form->Memo1->toPlainText().contains(QStringLiteral("02005: 91 3C 64")));
    EXPECT_TRUE(form->Memo1->isVisibleTo(form));
    EXPECT_TRUE(form->Button14->isEnabled());
}

} // namespace
} // namespace brenkolt::app::ui
