// The main window's start, its first activation, the refused close, Exit and
// restart, the language toggle and its layout states.

#include "test_main_window_fixture.h"
#include "foundation/ui/key_tab_rows.h"
#include "tests/support/qt_print.h"

#include "app/single_instance.h"
#include "foundation/ui/db_navigator.h"
#include "songdb/ui/tform26.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

// Starts the main window on a temporary program folder and follows it through activation, locking,
// layout changes, the language toggle and Exit. Nearly all tests build their own fixture, put
// files or settings in place, call start() and only then drive the window, because the start reads
// what was prepared. The fixture's recorders for settings, prompts, MIDI, database and launches
// supply the evidence, often as ordered lists. The constant is one recorded prompt, with title and
// text joined by a bar.
const char* const kNoDatabaseBox = "Message|No database found, edit the setup and create a database.";

TEST(MainWindowTest, StartsVisibleInTheCompactLayoutAndAnswersTheProbe)
{
    MainWindowFixture f;
    // Two numbered configurations and a file naming the last one used. They must exist before
    // start(), which fills the box with both and selects 12, not the first.
    f.home.write(QStringLiteral("1_DirectoryV13.ini"), "x\r\n");
    f.home.write(QStringLiteral("12_DirectoryV13.ini"), "x\r\n");
    f.home.write(QStringLiteral("LastConfig.ini"), "12\r\n");
    f.start();
    app::ui::TForm2& w = f.main();

    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.clientHeight(), 560);
    EXPECT_EQ(w.width(), 1096);
    for (const char* name :
         {"GroupBox1", "GroupBox4", "GroupBox5", "GroupBox6", "GroupBox7", "GroupBox8", "GroupBox11", "Button1"}) {
        const QWidget* hidden = w.findChild<QWidget*>(QLatin1String(name));
        // Stops the test on a missing name, since the next line would use a null pointer.
        ASSERT_TRUE(hidden) << name;
        EXPECT_TRUE(hidden->isHidden()) << name;
    }
    // One read and no write: a plain start must leave the settings file untouched.
    EXPECT_EQ(f.settingsFile.modes, QStringList({QStringLiteral("R")}));
    EXPECT_EQ(f.performance.startSteps,
              (QList<RecordingPerformance::Step>{RecordingPerformance::Step::BeatDisplayLaidOut,
                                                 RecordingPerformance::Step::ScriptsSorted}));
    // The start only arms the timer. The first activation is still pending, and with it the
    // opening of the database.
    EXPECT_TRUE(w.FirstActivation);
    EXPECT_TRUE(w.Timer2->isActive());
    EXPECT_EQ(w.Timer2->interval(), 500);
    EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("ComboBox2"))->currentText(), QStringLiteral("JumpToDir"));
    EXPECT_TRUE(w.appMutex.isHeld());
    EXPECT_TRUE(QDir(f.home.file(QStringLiteral("NPS/Scripts"))).exists());

    EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->count(), 2);
    EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->currentText(), QStringLiteral("12"));
    EXPECT_EQ(f.context.settings.ConfigFileName, QStringLiteral("12_DirectoryV13.ini"));

    // The window listens under this server name, so a message sent from the same process is
    // accepted just like one from a second copy of the program.
    EXPECT_TRUE(app::SendToRunningInstance(f.context.instanceNames.serverName, QStringLiteral("anyMsg")));
}

TEST(MainWindowTest, SecondParameterDeGivesTheGermanGridHint)
{
    MainWindowFixture f;
    // "x" only fills the place of the first parameter, so that "de" becomes the second.
    f.context.arguments << QStringLiteral("x") << QStringLiteral("de");
    f.start();
    EXPECT_TRUE(f.main().MusicFinderGridHint.startsWith(QStringLiteral("\"CTRL\" und")));
}

TEST(MainWindowTest, ClosingIsRefusedAndRunsExit)
{
    MainWindowFixture f;
    f.start();
    app::ui::TForm2& w = f.main();

    // The close is refused and the window stays visible, yet Exit has run through: settings
    // written after the initial read, MIDI input ignored, ports closed as the last step, viewers
    // closed and one termination requested.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(f.context.pump.exitRequested());
    EXPECT_EQ(f.settingsFile.modes, QStringList({QStringLiteral("R"), QStringLiteral("W")}));
    EXPECT_TRUE(f.midi.ignoringInput);
    ASSERT_FALSE(f.midi.steps.isEmpty());
    EXPECT_EQ(f.midi.steps.last(), MidiPortState::Step::AllClosed);
    EXPECT_FALSE(f.midi.portsOpen);
    EXPECT_EQ(f.performance.viewerCloses, 1);
    EXPECT_TRUE(f.performance.pdfViewerClosed);
    EXPECT_TRUE(f.performance.docViewerClosed);
    EXPECT_TRUE(f.launched.isEmpty());
    EXPECT_EQ(f.terminations, 1);
    // Once Exit has run, the window lets the program end.
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(f.launched.isEmpty());
    EXPECT_EQ(f.terminations, 1);
}

TEST(MainWindowTest, ExitWithRestartMarkerStartsTheProgramAgain)
{
    MainWindowFixture f;
    f.start();
    // An empty file is enough: its presence asks for the restart, not its content.
    f.home.write(QStringLiteral("Restart.txt"), {});
    f.main().BitBtn8Click();
    EXPECT_EQ(f.launched, QStringList({QStringLiteral("/opt/brenkolt/brenkolt")}));
    // The new copy has to be launched before this one ends, as nothing runs afterwards that could
    // start it.
    EXPECT_TRUE(f.launchedBeforeEnd);
    EXPECT_EQ(f.terminations, 1);
    // A listener left open would still answer under the server name while the new copy starts.
    EXPECT_FALSE(f.main().IPCServer1.isListening());
}

TEST(MainWindowTest, ExitWhileBusySaysSoAndEndsAnyway)
{
    MainWindowFixture f;
    f.start();
    // A busy tool does not stop Exit. A timed note is shown in place of a question, the menu item
    // is switched off against a second click, and the program still ends.
    f.main().ActiveFunctionName = QStringLiteral("Change entries");
    f.main().MenuItem2Click();
    EXPECT_EQ(f.messages.routines(), QStringList({QStringLiteral("ShowTimedNote")}));
    EXPECT_FALSE(f.main().findChild<QAction*>(QStringLiteral("MenuItem2"))->isEnabled());
    EXPECT_TRUE(f.launched.isEmpty());
    EXPECT_EQ(f.terminations, 1);
}

TEST(MainWindowTest, LanguageToggleSwitchesMarkersAndRestarts)
{
    MainWindowFixture f;
    f.home.write(QStringLiteral("BrenkoltEn.txt"), {});
    f.start();
    app::ui::TForm2& w = f.main();
    // The button names the language it switches to, not the current one: "German" while English
    // runs, "Englisch" afterwards.
    ASSERT_EQ(w.findChild<QPushButton*>(QStringLiteral("ToggleBox3"))->text(), QStringLiteral("German"));

    w.findChild<QPushButton*>(QStringLiteral("ToggleBox3"))->click();
    EXPECT_TRUE(QFile::exists(f.home.file(QStringLiteral("BrenkoltDe.txt"))));
    EXPECT_FALSE(QFile::exists(f.home.file(QStringLiteral("BrenkoltEn.txt"))));
    // The same caption must appear on the main window, on Form26 and in the settings; the settings
    // are written as well, so the restarted program finds it.
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("ToggleBox3"))->text(), QStringLiteral("Englisch"));
    EXPECT_EQ(f.windows->Form26->Button6->text(), QStringLiteral("Englisch"));
    EXPECT_EQ(f.context.settings.LanguageToggleCaption, QStringLiteral("Englisch"));
    EXPECT_EQ(f.settingsFile.modes.last(), QStringLiteral("W"));
    EXPECT_EQ(f.launched, QStringList({QStringLiteral("/opt/brenkolt/brenkolt")}));
    EXPECT_TRUE(f.launchedBeforeEnd);
    EXPECT_EQ(f.terminations, 1);
}

// One row of the activation table. expectBox covers both the prompt and the appearance of Form26,
// and the two expectations are independent, since one case wants the box and an open together. The
// name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ActivationCase {
    const char* name;
    QString folder; // "<home>" stands for the temporary program folder
    bool withSongTable;
    bool expectBox;
    bool expectOpen;
};

class FirstActivationTest : public ::testing::TestWithParam<ActivationCase> {};

TEST_P(FirstActivationTest, OpensTheDatabaseOrReportsItMissing)
{
    const ActivationCase c = GetParam();
    MainWindowFixture f;
    QString folder = c.folder;
    // Folder texts without the marker pass through unchanged. The DB folder is created in every
    // case, so the cases differ only in the setting and in whether the table file exists.
    folder.replace(QStringLiteral("<home>"), f.home.path() + QStringLiteral("DB"));
    QDir().mkpath(f.home.path() + QStringLiteral("DB"));
    if (c.withSongTable)
        f.home.write(QStringLiteral("DB/REGS.DBF"), "x");
    f.context.settings.setup.dbFolder = folder;
    f.start();
    app::ui::TForm2& w = f.main();

    // Called directly, so the test does not depend on the window system activating the window.
    w.FormActivate();
    EXPECT_EQ(f.prompts.boxes.contains(QLatin1String(kNoDatabaseBox)), c.expectBox);
    EXPECT_EQ(f.windows->Form26->isVisible(), c.expectBox);
    EXPECT_EQ(f.database.opens, c.expectOpen ? 1 : 0);
    // The flag is cleared even when nothing was opened; otherwise the box would return with each
    // activation.
    EXPECT_FALSE(w.FirstActivation);
    EXPECT_TRUE(w.Timer2->isActive());
    if (c.expectOpen) {
        EXPECT_EQ(f.database.folderListFills, 1);
        EXPECT_EQ(f.database.filter, QStringLiteral("REG=\"BF\""));
    }

    // Later activations neither open nor report again.
    const int boxes = int(f.prompts.boxes.size());
    const qsizetype requests = f.database.requests();
    w.FormActivate();
    EXPECT_EQ(f.prompts.boxes.size(), boxes);
    EXPECT_EQ(f.database.requests(), requests);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FirstActivationTest,
    ::testing::Values(ActivationCase{"unset", QStringLiteral(">> Select folder 1"), false, false, false},
                      ActivationCase{"noDrive", QStringLiteral("DB"), false, false, false},
                      // Opened all the same: the open completes a swap of
                      // the tables that a stop left with regs.dbf aside.
                      ActivationCase{"setWithoutTable", QStringLiteral("<home>"), false, true, true},
                      ActivationCase{"setWithTable", QStringLiteral("<home>"), true, false, true}),
    [](const ::testing::TestParamInfo<ActivationCase>& info) { return std::string(info.param.name); });

// The first start's box in German speaks German, title and text.
TEST(MainWindowTest, TheMissingDatabaseBoxSpeaksGerman)
{
    // Declared before the fixture, so the German texts are in place before the window is built and
    // are removed only after it is gone.
    GermanCaptions german;
    ASSERT_TRUE(german.installed);
    MainWindowFixture f;
    QDir().mkpath(f.home.path() + QStringLiteral("DB"));
    f.context.settings.setup.dbFolder = f.home.path() + QStringLiteral("DB");
    f.start();
    f.main().FormActivate();
    ASSERT_FALSE(f.prompts.boxes.isEmpty());
    EXPECT_EQ(f.prompts.boxes.last(), QStringLiteral("Meldung|Keine Datenbank gefunden. Bitte das Setup bearbeiten und "
                                                     "eine Datenbank erstellen."));
}

TEST(MainWindowTest, FirstActivationCentresOnTheRecordedMonitor)
{
    MainWindowFixture f;
    f.desktop.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                          {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)}});
    // The main window's monitor number starts at bit 2 of the value, so monitor 1 is stored as 4
    // and monitor 3, further down, as 12.
    f.context.settings.FormMonitorBits = 1 << 2; // main window on monitor 1
    f.start();
    app::ui::TForm2& w = f.main();
    w.FormActivate();
    // The middle of the second screen is 1920 + 1280 / 2 = 2560 across and 1024 / 2 = 512 down. A
    // window 1096 wide would therefore start at 2560 - 548 = 2012.
    EXPECT_EQ(w.x(), 1920 + 640 - w.width() / 2);
    EXPECT_EQ(w.y(), 512 - w.height() / 2);

    MainWindowFixture g;
    // A recorded monitor that is no longer there must not push the window off the desktop. It is
    // centred on the one screen present, whose middle is 960.
    g.context.settings.FormMonitorBits = 3 << 2; // monitor 3 recorded, only one present
    g.start();
    g.main().FormActivate();
    EXPECT_EQ(g.main().x(), 960 - g.main().width() / 2);
}

// The lock's end gives the window back as the lock found it: the folded
// window stays folded, with no "Play Midi" and no status line, and the
// unfolded one shows its lists, drive labels and "Play Midi" again.
TEST(MainWindowTest, UnlockShowsWhatTheWindowShowedBeforeTheLock)
{
    MainWindowFixture f;
    f.start();
    app::ui::TForm2& w = f.main();
    const auto shown = [&w] {
        QStringList names;
        for (const QWidget* c : w.findChildren<QWidget*>()) {
            // Tests each widget's own hidden flag, so a child left shown inside a hidden group is
            // listed too. Unnamed widgets are skipped because they could not be told apart;
            // sorting makes the comparison independent of the order in which children are found.
            if (!c->objectName().isEmpty() && !c->isHidden())
                names << c->objectName();
        }
        names.sort();
        return names;
    };
    // The folded round must come first, because the same window is then unfolded and not folded
    // again.
    for (const bool unfolded : {false, true}) {
        SCOPED_TRACE(unfolded);
        if (unfolded)
            w.ExpandMainLayout();
        const QStringList before = shown();
        EXPECT_EQ(before.contains(QStringLiteral("Button1")), unfolded) << "\"Play Midi\"";
        w.LockMainWindow();
        // The second lock must not record the already locked state as the one to restore. Locks
        // are not counted either: the single unlock below brings everything back.
        w.LockMainWindow(); // a second lock inside the job
        EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("Label9"))->isHidden());
        w.UnlockMainWindow();
        EXPECT_EQ(shown(), before);
        w.UnlockMainWindow(); // a second end changes nothing
        EXPECT_EQ(shown(), before);
    }
}

TEST(MainWindowTest, LockAndUnlock)
{
    MainWindowFixture f;
    f.start();
    app::ui::TForm2& w = f.main();
    w.LockMainWindow();
    EXPECT_FALSE(w.findChild<QTableView*>(QStringLiteral("DBGrid1"))->isEnabled());
    EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("MenuItem2"))->isEnabled());
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("BitBtn8"))->isEnabled());
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("Label9"))->isHidden());

    w.UnlockMainWindow();
    EXPECT_TRUE(w.findChild<QTableView*>(QStringLiteral("DBGrid1"))->isEnabled());
    EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("MenuItem2"))->isEnabled());
    EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("BitBtn8"))->isEnabled());
    // The unlock does not simply enable everything; these two controls stay off while the grid,
    // the menu item and the Exit button come back.
    EXPECT_FALSE(w.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->isEnabled());
    EXPECT_FALSE(w.findChild<QComboBox*>(QStringLiteral("ComboBox3"))->isEnabled());
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("Label9"))->isHidden());
    // "NewRegist on" comes back only with "Memory on" pressed.
    QPushButton* memory = w.findChild<QPushButton*>(QStringLiteral("ToggleBox2"));
    QPushButton* newRegist = w.findChild<QPushButton*>(QStringLiteral("ToggleBox1"));
    EXPECT_TRUE(memory->isEnabled());
    EXPECT_FALSE(newRegist->isEnabled());
    // Pressed before the next lock, so that the following unlock finds "Memory on" pressed and may
    // enable "NewRegist on" too.
    memory->setChecked(true);
    w.LockMainWindow();
    w.UnlockMainWindow();
    EXPECT_TRUE(memory->isEnabled());
    EXPECT_TRUE(newRegist->isEnabled());

    // Called from the unlocked state, it has to return to the compact layout with status line and
    // list hidden.
    w.ResetMainLayout();
    EXPECT_TRUE(w.CompactLayout);
    EXPECT_TRUE(w.findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->isHidden());
    EXPECT_TRUE(w.findChild<QListWidget*>(QStringLiteral("ListBox1"))->isHidden());
    // The toggles leave the "Memory" title free.
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("ToggleBox1"))->y(), app::ui::TForm2::kMemoryTogglesTop);
}

// While the lock holds, a step that switches a button on, shows one it had
// hidden or makes a new one (a navigator or keyboard built again) leaves it
// drawn off until the lock ends: every button of the window, not only those
// there when the lock began.
TEST(MainWindowTest, TheLockHoldsEveryButtonAStepSwitchesOnShowsOrMakes)
{
    MainWindowFixture f;
    f.start();
    app::ui::TForm2& w = f.main();
    w.show();
    QPushButton* playlist = w.findChild<QPushButton*>(QStringLiteral("Button10"));
    ASSERT_NE(playlist, nullptr);
    // Hidden before the lock begins, so the lock meets a button that is enabled and shown only
    // while it holds.
    playlist->hide();
    w.LockMainWindow();
    playlist->setEnabled(true);
    playlist->show();
    auto* made = new QPushButton(QStringLiteral("Tag"), w.centralWidget() ? w.centralWidget() : &w);
    made->show();
    // A button that already exists under another parent and is then moved in, unlike the one
    // created inside the window. After setParent() the window owns it, so the end of holder does
    // not delete it.
    QWidget holder;
    auto* movedIn = new QPushButton(QStringLiteral("Filter off"), &holder);
    movedIn->setParent(w.centralWidget() ? w.centralWidget() : &w);
    movedIn->show();
    QStringList on;
    for (const QAbstractButton* button : w.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&w) && button->isEnabled())
            on << (button->objectName().isEmpty() ? button->text() : button->objectName());
    EXPECT_TRUE(on.isEmpty()) << qPrintable(on.join(QStringLiteral(", ")));

    w.UnlockMainWindow();
    // The lock only delays the switch: buttons enabled, made or moved in meanwhile are usable once
    // it ends.
    EXPECT_TRUE(playlist->isEnabled());
    EXPECT_TRUE(made->isEnabled());
    EXPECT_TRUE(movedIn->isEnabled());
}

TEST(MainWindowTest, OnScreenKeyboardToggleMovesTheGridEnd)
{
    MainWindowFixture f;
    f.start();
    app::ui::TForm2& w = f.main();
    const auto* keyboardButton = w.findChild<QPushButton*>(QStringLiteral("Button11"));
    const auto* tabs = w.findChild<foundation::ui::KeyTabRows*>(QStringLiteral("TabControl1"));
    const auto* grid = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    const auto* chooser = w.findChild<QListWidget*>(QStringLiteral("ListBox7"));
    ASSERT_TRUE(keyboardButton && tabs && grid && chooser);
    // Read before the keyboard opens, as the line to which the grid must reach again once it is
    // closed.
    const int navigatorTop = w.findChild<foundation::ui::DbNavigator*>(QStringLiteral("DBNavigator1"))->y();

    w.Button11Click();
    EXPECT_EQ(keyboardButton->text(), QStringLiteral("KeyOff"));
    EXPECT_FALSE(tabs->isHidden());
    // QRect::bottom() is the last row inside the rectangle, top + height - 1. With top 100 and
    // height 50 it gives 149, so 1 is added to reach the edge where the tabs begin.
    EXPECT_EQ(grid->geometry().bottom() + 1, tabs->y());
    ASSERT_FALSE(f.database.keyboardBuilds.isEmpty());
    EXPECT_EQ(f.database.keyboardBuilds.first().layout, QLatin1Char('S'));
    EXPECT_TRUE(f.database.keyboardBuilds.first().shifted);
    // The chooser's search field moves above the keyboard; the list ends above it.
    EXPECT_EQ(w.edit17()->y(), 353);
    EXPECT_LT(chooser->geometry().bottom(), w.edit17()->y());

    w.Button11Click();
    EXPECT_EQ(keyboardButton->text(), QStringLiteral("KeyOn"));
    EXPECT_TRUE(tabs->isHidden());
    EXPECT_EQ(grid->geometry().bottom() + 1, navigatorTop);
    EXPECT_EQ(w.edit17()->y(), 383);
    EXPECT_LT(chooser->geometry().bottom(), w.edit17()->y());
}

TEST(MainWindowTest, HintsFollowHelpOff)
{
    MainWindowFixture f;
    f.start();
    app::ui::TForm2& w = f.main();
    QTableView* grid = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    ASSERT_TRUE(grid);
    grid->setToolTip(QStringLiteral("2003"));
    // Switching on twice must not put back an older stored hint over the one just set on the grid.
    w.SetHintsEnabled(true); // already on: nothing changes
    EXPECT_EQ(grid->toolTip(), QStringLiteral("2003"));
    // Off empties the hint but has to remember it, since the next call must bring back the same
    // text.
    w.SetHintsEnabled(false);
    EXPECT_TRUE(grid->toolTip().isEmpty());
    w.SetHintsEnabled(true);
    EXPECT_EQ(grid->toolTip(), QStringLiteral("2003"));
}

} // namespace
} // namespace brenkolt::test
