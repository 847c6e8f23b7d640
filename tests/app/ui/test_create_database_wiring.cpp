// The main menu's "Create Database" runs the build over the real main window.

#include "app/session.h"
#include "batch/bank_creation.h"
#include "batch/ui/tform10.h"
#include "foundation/app_context.h"
#include "foundation/midi_port_control.h"
#include "foundation/startup_services.h"
#include "app/ui/window_set.h"
#include "app/ui/window_wiring.h"
#include "songdb/ui/tform25.h"
#include "songdb/ui/tform26.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/app/ui/test_setup_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/control_of.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_home.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::test {
namespace {

class CreateDatabaseWiring : public WiredWindowsTest {
protected:
    CreateDatabaseWiring()
    {
        context.settings.setup.keyboardType = 0;
        context.settings.setup.dbFolder = home.file(QStringLiteral("Db"));
        context.settings.setup.bankFolder.clear(); // no Bank folder
        QDir().mkpath(context.settings.setup.dbFolder);
        services.dialogs = &dialogs;
        start();
        settingsFile.modes.clear(); // what the windows read while they were made
    }

    ScriptedDialogs dialogs;
};

TEST_F(CreateDatabaseWiring, MenuItemRefusesWithoutABankFolderAndFreesTheMainWindow)
{
    messages.answerNext(true);  // build the database?
    messages.answerNext(false); // no default bank: choose one?
    main().findChild<QAction*>(QStringLiteral("MenuItem5"))->trigger();

    EXPECT_EQ(messages.pendingAnswers(), 0);
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("2271"))));
    // The settings in force are written before the build reads them again.
    EXPECT_EQ(settingsFile.modes, (QStringList{QStringLiteral("W"), QStringLiteral("R")}));
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(context.settings.setup.dbFolder + QStringLiteral("/regs.dbf")));
}

TEST_F(CreateDatabaseWiring, MenuItemWaitsForARunningTool)
{
    main().ActiveFunctionName = QStringLiteral("Synchronize");
    main().findChild<QAction*>(QStringLiteral("MenuItem5"))->trigger();

    EXPECT_EQ(messages.records().size(), 1u);
    EXPECT_TRUE(settingsFile.modes.isEmpty());
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Synchronize"));
}

TEST_F(CreateDatabaseWiring, TheImportGuideRunsCreateDatabaseOffTheTop)
{
    songdb::ui::TForm26& guide = *windows->Form26;
    guide.show();
    ASSERT_TRUE(guide.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    messages.answerNext(true);  // build the database?
    messages.answerNext(false); // no default bank: choose one?
    guide.Button5Click();

    // The run's questions come up over a guide that no longer covers them.
    EXPECT_FALSE(guide.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(messages.pendingAnswers(), 0);
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("2271"))));
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
}

// With no default bank yet, the musician picks one of the keyboard's own banks
// (upper-case extension) through the program's picker, and the build makes the
// default bank from it; the on-screen keyboard closes and the "Tag" button goes
// away while the build runs.
TEST_F(CreateDatabaseWiring, TheDefaultBankIsPickedThroughTheProgramsPickerAndTheKeyboardCloses)
{
    context.settings.setup.keyboardType = 10; // Tyros 1, the builder's model
    home.write(QStringLiteral("Stick/MY SONGS/STANDARD.S917.RGT"),
               BankBuilder::tyros().memory({bankNameItem("Standard")}).memory().build());
    dialogs.answers.push_back(home.file(QStringLiteral("Stick/MY SONGS/STANDARD.S917.RGT")));
    main().Button11Click();
    ASSERT_TRUE(main().onScreenKeyboardShown());
    controlOf<QPushButton>(main(), "Button17")->show();

    QPushButton* tag = controlOf<QPushButton>(main(), "Button17");
    QStringList tagWhileAsked;
    messages.whileOpen = [&](const ScriptedMessages::Record& r) {
        tagWhileAsked << r.routine + (tag->isHidden() ? QStringLiteral(" hidden") : QStringLiteral(" shown"));
    };
    messages.answerNext(true); // build the database?
    messages.answerNext(true); // no default bank: choose one?
    main().findChild<QAction*>(QStringLiteral("MenuItem5"))->trigger();

    // Hidden from the confirmation on; the refusal gives it back.
    ASSERT_GE(tagWhileAsked.size(), 2);
    EXPECT_EQ(tagWhileAsked.first(), QStringLiteral("AskYesNo shown"));
    EXPECT_EQ(tagWhileAsked.at(1), QStringLiteral("AskYesNo hidden"));
    EXPECT_FALSE(tag->isHidden());
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("open")});
    ASSERT_EQ(dialogs.filters.size(), 1);
    EXPECT_TRUE(dialogs.filters.first().contains(QStringLiteral("*.RGT"))) << dialogs.filters.first().toStdString();
    EXPECT_TRUE(QFileInfo::exists(context.programDir + QStringLiteral("WorkSt/DefaultBank/Default.S917.rgt")));
    EXPECT_FALSE(messages.anyTextContains(context.text(QStringLiteral("2269"))));
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("2271")))); // then: no Bank folder
    EXPECT_FALSE(main().onScreenKeyboardShown());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());

    // A No to the first question leaves the button where it was.
    messages.answerNext(false);
    main().findChild<QAction*>(QStringLiteral("MenuItem5"))->trigger();
    EXPECT_FALSE(tag->isHidden());
}

// A bank creation marks the rebuild in the session's run flags, where every
// tool reads it: the rebuild that the changing tool's Exit starts takes it as
// asked for, so the build puts its first question ("build the database?")
// aside, and the rebuild stays due while the build is refused.
TEST_F(CreateDatabaseWiring, ABankCreationMarksTheRebuildThatTheBuildThenTakesAsAskedFor)
{
    app::ToolRunState& run = session->toolRunState();
    ASSERT_FALSE(run.ImportRebuildDatabase);
    const QString bankFile = home.file(QStringLiteral("New.S917.RGT"));
    home.write(QStringLiteral("New.S917.RGT"),
               BankBuilder::tyros().memory({bankNameItem("Source")}).memory().build());
    EXPECT_TRUE(batch::InsertBlankMemory(bankFile, 1, 2, true, nullptr, run.ImportRebuildDatabase));
    EXPECT_TRUE(run.ImportRebuildDatabase);

    messages.answerNext(false); // no default bank: choose one?
    main().findChild<QAction*>(QStringLiteral("MenuItem5"))->trigger();

    EXPECT_EQ(messages.pendingAnswers(), 0);
    EXPECT_FALSE(messages.anyTextContains(context.text(QStringLiteral("2425"))));
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("2271")))); // no Bank folder
    EXPECT_TRUE(run.ImportRebuildDatabase);
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
}

// Tool windows are painted in their own colours from the start, not only
// after a colour is changed in Setup.
TEST(ToolWindowColours, EachWindowTakesItsColoursAsItIsMade)
{
    struct Case {
        const char* window;
        QWidget* (*of)(app::ui::WindowSet&);
        quint32 foundation::ColourScheme::*windowColour;
        const char* edit;
        quint32 foundation::ColourScheme::*editColour;
    };
    const Case cases[] = {
        {"Create directories", [](app::ui::WindowSet& w) -> QWidget* { return w.Form25; },
         &foundation::ColourScheme::ColorCreateDirAssignFile, "Edit1",
         &foundation::ColourScheme::ColorEditBackgr},
        {"Change directory entries", [](app::ui::WindowSet& w) -> QWidget* { return w.Form10; },
         &foundation::ColourScheme::ColorManPathEntries, "Edit3",
         &foundation::ColourScheme::ColorInfoBackgr},
    };
    for (const Case& c : cases) {
        MainWindowFixture f;
        f.context.settings.colours.*c.windowColour = 0x00336699;
        f.context.settings.colours.*c.editColour = 0x00102030;
        f.start();
        QWidget* window = c.of(*f.windows);
        EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33)) << c.window;
        EXPECT_EQ(controlOf<QLineEdit>(*window, c.edit)->palette().color(QPalette::Base), QColor(0x30, 0x20, 0x10))
            << c.window;
        EXPECT_FALSE(f.context.settings.colours.ColorSchemeDirty) << c.window;
    }
}

} // namespace
} // namespace brenkolt::test
