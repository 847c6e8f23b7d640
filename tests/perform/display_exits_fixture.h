#pragma once
// The ways out of display mode on the fake desktop: real display mode and
// viewer routines, recording windows, a song table on disk and two monitors.

#include "midi/midi_input_gates.h"
#include "perform/display_exits.h"
#include "perform/display_mode.h"
#include "perform/display_mode_state.h"
#include "perform/performance_state.h"
#include "perform/song_table_rows.h"
#include "midi/received_registration.h"
#include "songdb/song_database.h"
#include "tests/perform/recording_display_exit_host.h"
#include "tests/perform/recording_display_mode_host.h"
#include "tests/perform/viewers_fixture.h"
#include "tests/support/song_table_builder.h"

#include <QTemporaryDir>

namespace brenkolt::test {

class DisplayExitsTest : public ViewersTest {
protected:
    DisplayExitsTest()
    {
        monitors[0] = {0, 0, 1920, 1080, 960, 540};
        monitors[1] = {1920, 0, 3600, 1050, 2760, 525};
        mode.setExits(&exits);
        mode.setShortcutBarTexts(&texts);
    }

    using Step = RecordingDisplayExitHost::Step;
    using Steps = QList<Step>;

    // Display mode on, with nothing recorded yet.
    void enter()
    {
        mode.StartDisplayHooks();
        ASSERT_TRUE(state.DisplayModeActive);
        windows.clearCalls();
        dm.forget();
        texts.forget();
    }

    // SNR 1 bank Pop/A.RGT (memories 2, 3) with tag 07, SNR 4 Pop/B.RGT, SNR 5
    // Rock/C.RGT (6); the list shows the banks with tag 07.
    void openSongTable()
    {
        ASSERT_TRUE(dbDir.isValid());
        SongTableBuilder tables;
        tables.bank(SongBank{"Pop", "A.RGT", {"Intro", "Verse"}, "07"});
        tables.bank("Pop", "B.RGT");
        tables.bank("Rock", "C.RGT", {"Loud"});
        QString error;
        ASSERT_TRUE(tables.write(dbDir.path(), &error)) << qPrintable(error);
        settings.setup.dbFolder = dbDir.path();
        ASSERT_TRUE(database.OpenSongDatabase().isEmpty());
        database.filter().GenreCondition = "GEN1=\"*07*\"";
        ASSERT_TRUE(database.reapplyFilter(database.filter().fourParts()));
    }

    void mouse(int message, int wheelDelta = 0, int xButton = 0)
    {
        windows.mouseEvent(platform::HookMouseEvent{message, wheelDelta, xButton});
    }

    qint64 startViewer(const QString& program) { return desktop.startProcess(program, {}); }

    // The viewers' host as the program's: display mode's own hooks and the
    // one end of display mode behind it.
    void viewersHostAsTheProgram(bool mouseHookIn)
    {
        host.displayModeActive = true;
        host.mouseHookInstalled = mouseHookIn;
        host.onRemoveHooks = [this] { mode.RemoveDisplayHooks(); };
        host.onLayWindows = [this] { exits.DisplayModeLeft(); };
    }

    QTemporaryDir dbDir;
    foundation::MonitorRectTable monitors{};
    perform::DisplayModeState state;
    perform::PerformanceState performanceState;
    midi::ReceivedRegistration received;
    midi::MidiInputGates gates;
    FakeDisplayModeViews dm;
    RecordingDisplayExitHost& exitHost = dm.exitHost;
    RecordingShortcutBarTexts texts{dm};
    songdb::SongDatabase database{settings};
    perform::SongTableRows rows{database};
    perform::DisplayMode mode{state, performanceState, viewers.state(), gates, windows, clock, settings, dm.views(), dm};
    perform::DisplayModeExits exits{{state, performanceState, received, gates, viewers, mode, texts, rows, performance,
                                  desktop, clock, settings, monitors, dm.views(), dm}};
};

} // namespace brenkolt::test
