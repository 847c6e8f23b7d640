// "Voice/StyleOts/MIDI" in the wired program: the analysis blocks the
// keyboard's input at the ports' gates while it reads and gives the input and
// the buttons back on every way out.

#include "app/session.h"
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
        blockedWhileChoosing = gates && gates->MidiInputBlocked();
        return chosen;
    }
    QString chosen;
    const midi::MidiInputGates* gates = nullptr;
    bool blockedWhileChoosing = false;
};

class FileAnalysisWiring : public WiredKeyboardTest {};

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

} // namespace
} // namespace brenkolt::test
