#pragma once
// The main window's timers on virtual time, a loopback MIDI stack, the fake
// desktop and a recording host; a song table built in code where the test
// follows songs chosen on the keyboard.

#include "foundation/performance_link.h"
#include "foundation/settings.h"
#include "midi/midi_input_gates.h"
#include "perform/display_mode_state.h"
#include "perform/external_viewers.h"
#include "perform/main_timers.h"
#include "perform/performance_state.h"
#include "perform/song_table_rows.h"
#include "midi/received_registration.h"
#include "midi/trigger_matching.h"
#include "platform/clock/virtual_clock.h"
#include "platform/dbf/table.h"
#include "platform/desktop/fake_desktop.h"
#include "songdb/song_database.h"
#include "tests/midi/midi_fixture.h"
#include "tests/perform/recording_main_timers_host.h"
#include "tests/support/qt_print.h"
#include "tests/support/song_table_builder.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::test {

class MainTimersTest : public midi::test::MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        settings.setup.pdfViewer = QStringLiteral("/opt/viewers/pdfview");
        settings.setup.docViewer = QStringLiteral("/opt/viewers/docview");
        timers = std::make_unique<perform::MainTimers>(
            perform::MainTimersState{performanceState, display, viewers, triggers, received, midiStartReceived, gates},
            clock, desktop, performance, settings, selection(), host.views(), host);
    }

    // regs.dbf with the banks, opened as the main window's song table; rows are
    // then given FNR numbers by record number.
    void openSongTable(const SongTableBuilder& builder, const QList<QPair<int, QByteArray>>& fnrs = {})
    {
        const QString db = home.file(QStringLiteral("Db"));
        QString error;
        ASSERT_TRUE(builder.write(db, &error)) << error.toStdString();
        if (!fnrs.isEmpty()) {
            platform::dbf::Table regs(db + QStringLiteral("/regs.dbf"));
            ASSERT_TRUE(regs.open(platform::dbf::OpenMode::Exclusive));
            for (const auto& [recNo, fnr] : fnrs) {
                ASSERT_TRUE(regs.setRecNo(recNo));
                ASSERT_TRUE(regs.edit());
                ASSERT_TRUE(regs.setValue("FNR", fnr));
                ASSERT_TRUE(regs.post());
            }
        }
        settings.setup.dbFolder = db;
        database = std::make_unique<songdb::SongDatabase>(settings);
        ASSERT_TRUE(database->OpenSongDatabase().isEmpty());
        database->reapplyFilter(database->filter().threeParts());
        rows = std::make_unique<perform::SongTableRows>(*database);
        host.rows = rows.get();
    }

    QByteArray filterText() const { return database->Dbf1()->filterText(); }
    QByteArray currentField(const char* field) const { return database->value(field); }

    // Setup's "Input" and the main window's "I/O": songs chosen on the keyboard are followed.
    void followInstrument()
    {
        settings.setup.midiInput = true;
        settings.MainWindowIoBox = true;
    }

    void reportBank(const QString& path, const QString& memory = QStringLiteral("-1"))
    {
        received.ReceivedBankName = path;
        received.RegMemoryText = memory;
        received.FollowInstrumentBusy = false;
    }

    void reportFnr(int number)
    {
        received.ReceivedFnrBytes = {quint8(number / 16384), quint8((number / 128) % 128), quint8(number % 128)};
        received.FnrNumberReceived = true;
        received.FollowInstrumentBusy = false;
    }

    TempHome home;
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    foundation::RecordingPerformanceLink performance;
    foundation::Settings settings;
    perform::PerformanceState performanceState;
    perform::DisplayModeState display;
    perform::ViewerState viewers;
    midi::TriggerRequests triggers;
    midi::ReceivedRegistration received;
    bool midiStartReceived = false;
    midi::MidiInputGates gates;
    RecordingMainTimersHost host;
    std::unique_ptr<songdb::SongDatabase> database;
    std::unique_ptr<perform::SongTableRows> rows;
    std::unique_ptr<perform::MainTimers> timers;
};

} // namespace brenkolt::test
