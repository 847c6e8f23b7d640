// The program's long jobs and the script window's edits pause the keyboard's
// input at the one place the input handlers look: the ports' input gates.

#include "app/session.h"
#include "script/script_editor.h"
#include "tests/app/ui/wired_keyboard_fixture.h"
#include "tests/support/qt_print.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

class InputGatesWiring : public WiredKeyboardTest {
protected:
    void SetUp() override
    {
        foundation::Settings& settings = fixture.context.settings;
        settings.setup.keyboardType = 0;
        settings.setup.dbFolder = fixture.home.file(QStringLiteral("Db"));
        settings.setup.bankFolder.clear(); // no Bank folder: the build stops after its confirmation
        QDir().mkpath(settings.setup.dbFolder);
        WiredKeyboardTest::SetUp();
    }
};

TEST_F(InputGatesWiring, CreateDatabaseIgnoresTheKeyboardFromItsConfirmationOn)
{
    QStringList seen;
    fixture.messages.whileOpen = [&](const ScriptedMessages::Record& r) {
        seen << (ports.gates().LongJobRunning() ? QStringLiteral("blocked ") : QStringLiteral("open ")) + r.routine;
    };
    fixture.messages.answerNext(true);  // build the database?
    fixture.messages.answerNext(false); // no default bank: choose one?
    fixture.main().findChild<QAction*>(QStringLiteral("MenuItem5"))->trigger();

    EXPECT_EQ(seen, QStringList({"open AskYesNo", "blocked AskYesNo", "blocked ShowAlert"}));
    EXPECT_FALSE(ports.gates().LongJobRunning()) << "the refused build gives the keyboard back";
    EXPECT_TRUE(fixture.main().ActiveFunctionName.isEmpty());
}

TEST_F(InputGatesWiring, FnrFileCreationIgnoresTheKeyboardWhileItRuns)
{
    // The count is typed into the input box once it is open; "x" is no number,
    // so the command ends with its note, given while the job still runs.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->setTextValue(QStringLiteral("x"));
        box->accept();
    });
    QStringList seen;
    fixture.messages.whileOpen = [&](const ScriptedMessages::Record& r) {
        seen << (ports.gates().LongJobRunning() ? QStringLiteral("blocked ") : QStringLiteral("open ")) + r.routine;
    };
    fixture.main().findChild<QAction*>(QStringLiteral("MenuItem8"))->trigger();

    EXPECT_EQ(seen, QStringList{"blocked ShowTimedNote"});
    EXPECT_FALSE(ports.gates().LongJobRunning());
    EXPECT_TRUE(fixture.main().ActiveFunctionName.isEmpty());
}

TEST_F(InputGatesWiring, TheScriptWindowsInputBlockReachesTheGates)
{
    script::ScriptHost& host = fixture.windows->session().script().host();
    host.setMidiInputBlocked(true);
    EXPECT_TRUE(ports.gates().MidiInputBlocked());
    EXPECT_TRUE(ports.gates().snapshot().MidiInputBlocked);
    host.setMidiInputBlocked(false);
    EXPECT_FALSE(ports.gates().MidiInputBlocked());
}

} // namespace
} // namespace brenkolt::test
