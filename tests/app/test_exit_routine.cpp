// Exit's order, recorded through fakes of everything it calls, its restart
// branch, and that it runs only once.

#include "app/exit_routine.h"
#include "foundation/event_pump.h"
#include "foundation/midi_port_control.h"
#include "foundation/monitor_table.h"
#include "foundation/settings.h"
#include "foundation/startup_services.h"
#include "app/tool_openers.h"
#include "platform/desktop/fake_desktop.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::app {
namespace {

// One log for every fake, so the order across them shows.
using Log = QStringList;

// The main window's part of Exit and the program's event pump, both logged.
class FakeExitWindows final : public ExitWindows, public foundation::EventPump {
public:
    // Keeps a reference, so the log must outlive the fake; the other fakes do the same with the
    // same log.
    explicit FakeExitWindows(Log& log) : m_log(log) {}
    void beginExit() override { m_log << QStringLiteral("beginExit"); }
    void disableExitItem() override { m_log << QStringLiteral("disableExitItem"); }
    void showBusyNote() override { m_log << QStringLiteral("note 2401"); }
    // Closing clears setupOpen but leaves setupStaysOpen alone, so a test can have Setup still
    // visible after this step.
    void closeToolWindows() override
    {
        m_log << QStringLiteral("closeToolWindows");
        setupOpen = false;
    }
    void hideToolWindows() override { m_log << QStringLiteral("hideToolWindows"); }
    bool setupVisible() const override { return setupOpen || setupStaysOpen; }
    QRect mainWindowFrame() const override { return frame; }
    void runPending() override { m_log << QStringLiteral("processPendingEvents"); }

    bool setupOpen = false;
    bool setupStaysOpen = false;
    // Lies on the first of the fixture's two screens unless a test moves it.
    QRect frame{100, 100, 1096, 600};

private:
    Log& m_log;
};

class FakeLinks final : public MenuLinks {
public:
    explicit FakeLinks(Log& log) : m_log(log) {}
    // The hook runs after the call is logged and while the routine is still inside run(), which
    // lets a test call run() again from there.
    void CheckForUpdate() override
    {
        m_log << QStringLiteral("CheckForUpdate");
        if (duringUpdateCheck)
            duringUpdateCheck();
    }
    // The empty overrides log nothing, so a call to one of them would not show in the order
    // checks.
    void resetLinkModeToPlay(bool) override {}
    void allowDirectoryEntryChanges() override {}
    void ClearRenamedFilesPending() override {}
    bool MonitorWasVisible() const override { return false; }
    void SetMonitorWasVisible() override {}
    void SetSavedMouse(int, int) override {}
    void ClearViewerTitles() override { m_log << QStringLiteral("ClearViewerTitles"); }

    std::function<void()> duringUpdateCheck;

private:
    Log& m_log;
};

class FakeSettingsFile final : public foundation::SettingsFileAccess {
public:
    explicit FakeSettingsFile(Log& log) : m_log(log) {}
    // The mode letter becomes part of the entry, so a write appears as "SetupFile W". The result
    // is a default one.
    foundation::SetupFileResult SetupFile(QChar Mode) override
    {
        m_log << QStringLiteral("SetupFile ") + Mode;
        return {};
    }

private:
    Log& m_log;
};

class FakeDatabase final : public foundation::SongDatabaseAccess {
public:
    explicit FakeDatabase(Log& log) : m_log(log) {}
    void OpenSongDatabase() override {}
    // One flag answers for both tables, so a test opens or closes them together.
    bool songTableOpen() const override { return open; }
    bool indexTableOpen() const override { return open; }
    void FillSubDirCombo() override {}
    void setSongTableFilter(const QString&) override {}
    void GoToSongNumber(const QString&) override {}
    // The flag is logged as 1 or 0; the entry ending in 1 is the one that stands for keeping the
    // record.
    void SaveRestoreCurrentRecord(bool Save) override
    {
        m_log << QStringLiteral("SaveRestoreCurrentRecord %1").arg(Save ? 1 : 0);
    }
    void BuildOnScreenKeyboard(QChar, bool) override {}
    bool open = true;

private:
    Log& m_log;
};

class FakePerformance final : public foundation::PerformanceShell {
public:
    explicit FakePerformance(Log& log) : m_log(log) {}
    void ApplyBeatDisplayLayout() override {}
    void SortScriptFiles() override {}
    void CloseDocumentViewers(bool pdf, bool doc) override
    {
        m_log << QStringLiteral("CloseDocumentViewers %1 %2").arg(pdf ? 1 : 0).arg(doc ? 1 : 0);
    }

private:
    Log& m_log;
};

class FakeMidi final : public foundation::MidiPortControl {
public:
    explicit FakeMidi(Log& log) : m_log(log) {}
    void CloseAllMidiPorts() override { m_log << QStringLiteral("CloseAllMidiPorts"); }
    void ReinitMidiInput2() override {}
    void OpenSavedMidiPorts(const QString&, const QString&, const QString&) override {}
    void SetIgnoreMidiInput() override { m_log << QStringLiteral("SetIgnoreMidiInput"); }

private:
    Log& m_log;
};

class ExitRoutineTest : public ::testing::Test {
protected:
    // Two screens stand side by side, the second starting at x 1920. The update check is off and a
    // viewer is set, so a test changes just the settings it is about.
    ExitRoutineTest()
    {
        desktop.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                            {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1000)}});
        settings.setup.checkUpdate = false;
        settings.setup.pdfViewer = QStringLiteral("/usr/bin/okular");
        // Reports success without starting a process; the path goes into the log instead.
        hooks.launchDetached = [this](const QString& exe) {
            log << QStringLiteral("launch ") + exe;
            return true;
        };
        // Returns to the caller instead of ending the process, so run() comes back and the test
        // can look at the results.
        hooks.terminate = [this] {
            log << QStringLiteral("terminate");
            // The display mode must be back before the program is gone.
            displayRestoredAtEnd = desktop.calls().contains(QStringLiteral("restoreDisplayMode"));
        };
    }

    // Each call builds a routine with a fresh stage, while the log, the fakes and the home folder
    // stay those of the fixture.
    ExitRoutine makeRoutine()
    {
        return ExitRoutine(ExitServices{links, settingsFile, database, performance, midi, desktop, windows, hooks, nullptr,
                                        home.path(), QStringLiteral("/opt/brenkolt/brenkolt")});
    }

    // Must stay declared before the fakes: members are built in declaration order and destroyed in
    // reverse, and the fakes hold references to it.
    Log log;
    test::TempHome home;
    foundation::Settings settings;
    FakeExitWindows windows{log};
    FakeLinks links{log};
    FakeSettingsFile settingsFile{log};
    FakeDatabase database{log};
    FakePerformance performance{log};
    FakeMidi midi{log};
    platform::FakeDesktop desktop;
    RestartHooks hooks;
    bool ScreenModeChanged = false;
    bool displayRestoredAtEnd = false;
};

// The full exit: update check on, a function busy, Setup open and the display mode changed, so the
// optional steps take part as well.
TEST_F(ExitRoutineTest, RunsEveryStepInOrderAndTerminates)
{
    settings.setup.checkUpdate = true;
    windows.setupOpen = true; // its Cancel closes it before the record is kept
    // From x 2000 to 3095 the frame lies wholly on the second screen, which covers 1920 to 3199.
    windows.frame = QRect(2000, 50, 1096, 600);
    ScreenModeChanged = true;
    ExitRoutine routine = makeRoutine();

    EXPECT_EQ(routine.run(windows, settings, QStringLiteral("Change entries"), ScreenModeChanged),
              ExitRoutine::Outcome::Terminated);

    // Compares the whole log, so a missing, extra or moved call fails. The tool windows close
    // before the record is kept, the settings are written after that, and the MIDI ports close
    // before the last pump call.
    EXPECT_EQ(log, QStringList({"beginExit", "SetIgnoreMidiInput", "CheckForUpdate", "disableExitItem", "note 2401",
                                "closeToolWindows", "hideToolWindows", "SaveRestoreCurrentRecord 1", "SetupFile W",
                                "CloseDocumentViewers 1 1", "ClearViewerTitles", "CloseAllMidiPorts",
                                "processPendingEvents", "terminate"}));
    EXPECT_TRUE(windows.exitRequested()); // long loops stop at their next pump call
    // Monitors count from 0, so the second screen is stored as 1.
    EXPECT_EQ(foundation::GetFormMonitor(quint64(settings.FormMonitorBits), 2), 1);
    EXPECT_TRUE(displayRestoredAtEnd);
    // run() clears the caller's flag once the display mode has been restored.
    EXPECT_FALSE(ScreenModeChanged);
    EXPECT_EQ(routine.stage(), ExitRoutine::Stage::Done);
    EXPECT_FALSE(routine.UpdateCheckPending);
}

// With no busy name, no update check and an unchanged display mode, the optional steps drop out,
// yet the run still ends in terminate.
TEST_F(ExitRoutineTest, IdleExitWithoutUpdateCheckSkipsNoteAndDisplayRestore)
{
    ExitRoutine routine = makeRoutine();
    routine.run(windows, settings, QString(), ScreenModeChanged);
    EXPECT_FALSE(log.contains(QStringLiteral("CheckForUpdate")));
    EXPECT_FALSE(log.contains(QStringLiteral("note 2401")));
    EXPECT_FALSE(log.contains(QStringLiteral("disableExitItem")));
    EXPECT_FALSE(desktop.calls().contains(QStringLiteral("restoreDisplayMode")));
    EXPECT_EQ(log.last(), QStringLiteral("terminate"));
}

TEST_F(ExitRoutineTest, RestartsWhenTheMarkerExists)
{
    // The file is empty: its presence alone selects the restart.
    home.write(QStringLiteral("Restart.txt"), {});
    ExitRoutine routine = makeRoutine();
    EXPECT_EQ(routine.run(windows, settings, QString(), ScreenModeChanged), ExitRoutine::Outcome::Restarted);
    // The settings must be written on this path too. As the launch and terminate entries are the
    // last two in the log, the write comes before the new instance starts.
    const qsizetype written = log.indexOf(QStringLiteral("SetupFile W"));
    ASSERT_GE(written, 0);
    EXPECT_EQ(log.mid(log.size() - 2),
              QStringList({QStringLiteral("launch /opt/brenkolt/brenkolt"), QStringLiteral("terminate")}));
    // The restart path ends without the pump call that the plain exit makes before terminate.
    EXPECT_FALSE(log.contains(QStringLiteral("processPendingEvents")));
}

TEST_F(ExitRoutineTest, SecondCallDoesNothingWhileRunningOrAfterwards)
{
    settings.setup.checkUpdate = true;
    ExitRoutine routine = makeRoutine();
    // Starts with a value the nested call must not return, so the check below also fails if the
    // hook never runs.
    ExitRoutine::Outcome nested = ExitRoutine::Outcome::Terminated;
    // The update check is where the user may get a chance to ask again.
    links.duringUpdateCheck = [&] { nested = routine.run(windows, settings, QString(), ScreenModeChanged); };

    routine.run(windows, settings, QString(), ScreenModeChanged);
    EXPECT_EQ(nested, ExitRoutine::Outcome::AlreadyRunning);
    // A copy, since log itself goes on growing; the call after the finished run must add nothing
    // to it.
    const Log once = log;
    EXPECT_EQ(routine.run(windows, settings, QString(), ScreenModeChanged), ExitRoutine::Outcome::AlreadyRunning);
    EXPECT_EQ(log, once);
    EXPECT_EQ(log.count(QStringLiteral("CheckForUpdate")), 1);
    EXPECT_EQ(log.count(QStringLiteral("SetupFile W")), 1);
    EXPECT_EQ(log.count(QStringLiteral("terminate")), 1);
}

TEST_F(ExitRoutineTest, CurrentRecordIsKeptOnlyWithViewerTableAndSetupClosed)
{
    // Each later row changes one condition of the first, so a failure points to that condition.
    // "unselected" and the prompt text both count as no viewer.
    struct Case {
        const char* label;
        const char* pdfViewer;
        bool tableOpen;
        bool setupStaysOpen;
        bool kept;
    };
    const Case cases[] = {
        {"all set", "/usr/bin/okular", true, false, true},
        {"Setup still open", "/usr/bin/okular", true, true, false},
        {"viewer unselected", "unselected", true, false, false},
        {"viewer prompt", "Select the PDF viewer >> SubDirSelect", true, false, false},
        {"no song table", "/usr/bin/okular", false, false, false},
    };
    for (const Case& c : cases) {
        // The rows share one log, and the entry left by the first row would otherwise make the
        // later ones look as if the record had been kept.
        log.clear();
        settings.setup.pdfViewer = QLatin1String(c.pdfViewer);
        database.open = c.tableOpen;
        // Setup remains visible even after closeToolWindows, which is the state the routine meets
        // when it decides about the record.
        windows.setupStaysOpen = c.setupStaysOpen;
        // A finished routine answers AlreadyRunning and does nothing, so every row needs a new
        // one.
        ExitRoutine routine = makeRoutine();
        routine.run(windows, settings, QString(), ScreenModeChanged);
        EXPECT_EQ(log.contains(QStringLiteral("SaveRestoreCurrentRecord 1")), c.kept) << c.label;
    }
}

} // namespace
} // namespace brenkolt::app
