// The grid's double-click on a memory row of a 50,000-row regs.dbf up to the
// first MIDI byte handed to the backend, against the registration sender and
// the one hex sender alone, in the same run. The viewers are faked; the
// waits after the first byte run on a virtual clock and are not timed.

#include "foundation/performance_link.h"
#include "foundation/settings.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "perform/display_mode_state.h"
#include "perform/external_viewers.h"
#include "perform/fake_desktop_windows.h"
#include "perform/perform_rows.h"
#include "perform/perform_song.h"
#include "perform/performance_state.h"
#include "midi/received_registration.h"
#include "midi/registration_select.h"
#include "platform/clock/virtual_clock.h"
#include "platform/dbf/table.h"
#include "platform/desktop/fake_desktop.h"
#include "songdb/song_database.h"
#include "songdb/song_filter.h"
#include "tests/perform/recording_perform_host.h"
#include "tests/perform/recording_viewer_host.h"
#include "tests/support/song_table_builder.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace brenkolt;
using Clock = std::chrono::steady_clock;

constexpr int kBanks = 5000;
constexpr int kMemories = 9; // 5,000 bank rows and 45,000 memory rows

// One output that notes when its first byte arrived after being armed.
class StampBackend final : public midi::MidiBackend {
public:
    // Has to be called before each measured action. The time point is reset too, so a stamp from
    // the previous pass cannot pass for a new one.
    void arm()
    {
        m_armed = true;
        m_first = {};
    }
    // Equals a default time point as long as nothing has been sent since arm(); toFirstByte()
    // tests for exactly that.
    Clock::time_point firstByte() const { return m_first; }

    QString apiName() const override { return QStringLiteral("Stamp"); }
    // Offers a single output and no inputs. An empty input list is still a success, whereas
    // opening an input fails.
    QStringList deviceNames(midi::MidiDirection direction, midi::MidiStatus& status) override
    {
        status = midi::MidiStatus::success();
        return direction == midi::MidiDirection::Output ? QStringList{QStringLiteral("Keyboard")} : QStringList{};
    }
    std::unique_ptr<midi::MidiOutputConnection> openOutput(const midi::MidiDeviceRef&,
                                                           midi::MidiStatus& status) override
    {
        status = midi::MidiStatus::success();
        return std::make_unique<Output>(*this);
    }
    std::unique_ptr<midi::MidiInputConnection> openInput(const midi::MidiDeviceRef&, midi::MidiInputSink,
                                                         midi::MidiStatus& status) override
    {
        status = midi::MidiStatus::failure(QStringLiteral("no inputs"));
        return nullptr;
    }

private:
    // Keeps a reference to the backend, which therefore has to outlive every connection; Rig
    // declares the backend ahead of the ports for this reason.
    class Output final : public midi::MidiOutputConnection {
    public:
        explicit Output(StampBackend& backend) : m_backend(backend) {}
        midi::MidiStatus send(const quint8*, qsizetype) override
        {
            // Only the first send after arm() takes a stamp. Later ones change nothing, yet still
            // report success so that the sender carries on as with a real device.
            if (m_backend.m_armed) {
                m_backend.m_first = Clock::now();
                m_backend.m_armed = false;
            }
            return midi::MidiStatus::success();
        }

    private:
        StampBackend& m_backend;
    };

    bool m_armed = false;
    Clock::time_point m_first{};
};

// The whole chain from the song database to the MIDI backend, with fakes for desktop, windows and
// hosts. Members are declared in order of dependence: each is built after those it takes, and
// destroyed before them.
struct Rig {
    Rig()
    {
        const QString root = dir.path() + QLatin1Char('/');
        QDir().mkpath(root + QStringLiteral("stick/Regist"));
        test::SongTableBuilder tables;
        // Bank 4999 lands in "Folder49" (4999 % 50) as "Song4999.S917.RGT" with the memories
        // "Reg4999_0" to "Reg4999_8". The benchmarks of the single senders repeat these names
        // literally, so a change here has to be made there too.
        for (int b = 0; b < kBanks; ++b) {
            QList<QByteArray> memories;
            for (int m = 0; m < kMemories; ++m)
                memories << "Reg" + QByteArray::number(b) + "_" + QByteArray::number(m);
            tables.bank("Folder" + QByteArray::number(b % 50), "Song" + QByteArray::number(b) + ".S917.RGT",
                        memories);
        }
        QString error;
        if (!tables.write(root + QStringLiteral("db"), &error))
            std::fprintf(stderr, "tables: %s\n", qPrintable(error));

        foundation::SetupValues& s = settings.setup;
        s.dbFolder = root + QStringLiteral("db");
        s.bankFolder = root + QStringLiteral("banks");
        s.pdfFolder = root + QStringLiteral("pdf");
        s.docFolder = root + QStringLiteral("doc");
        s.infoFolder = root + QStringLiteral("info");
        // A program that exits at once stands in for both viewers, so no window opens.
        s.pdfViewer = QStringLiteral("/usr/bin/true");
        s.docViewer = QStringLiteral("/usr/bin/true");
        s.showPdfFile = true;
        s.showWordFile = true;
        s.midiOutput = true;
        s.midiInput = true;
        s.noFileDisplay = false;
        s.sysExDrive = 2;
        // Lies inside the directory that the mount table below reports as a mounted stick, which
        // leaves "/Regist" as the path on the stick.
        settings.WorkstationBankDir = root + QStringLiteral("stick/Regist");
        // Opened only after the tables are written and dbFolder is set, since it reads from that
        // folder.
        database.OpenSongDatabase();
        database.setFilter(songdb::kAllSongRows);
        // A memory row of the last bank: its bank row lies 50,000 rows down.
        database.Dbf1()->Locate("BANK", "Reg4999_7");

        selection.setReadinessProvider([] { return midi::MidiReadinessInputs{true, false, false}; });
        // Index 0 is "Keyboard", the only output the backend lists.
        selection.checkOutputDevice(0, true);
        const QString stick = root + QStringLiteral("stick");
        // Replaces the machine's real mounts with one vfat stick. The path is captured by value
        // because the lambda outlives this constructor.
        select.setMountTableProvider([stick] {
            return platform::MountTable(
                {{stick, QStringLiteral("/"), QStringLiteral("/dev/sdb1"), QStringLiteral("vfat"), true}});
        });
        // The host keeps a pointer to this member. reset() assigns a new value to the same object,
        // so the pointer stays valid.
        host.display = &display;
    }

    // Puts back what a performance leaves behind, outside the timing.
    void reset()
    {
        // Emptied so that each pass starts without a remembered bank selection from the one
        // before.
        registration.LastBankSelectKey.clear();
        // The recording host collects entries in these lists; uncleared, they would grow from pass
        // to pass.
        host.shown.clear();
        host.analysed.clear();
        host.loadedScripts.clear();
        host.beatDisplays.clear();
        display = {};
    }

    test::TempHome home;
    QTemporaryDir dir;
    foundation::Settings settings;
    songdb::SongDatabase database{settings};
    perform::SongDatabasePerformRows rows{database};
    platform::VirtualClock clock;
    StampBackend backend;
    midi::MidiPorts ports{backend};
    midi::MidiPortSelection selection{ports};
    midi::ReceivedRegistration received;
    midi::RegistrationState registration;
    midi::RegistrationSelect select{settings, received, registration, selection, rows, clock};
    platform::FakeDesktop desktop;
    perform::FakeDesktopWindows windows;
    foundation::RecordingPerformanceLink performance;
    test::RecordingViewerHost viewerHost;
    perform::ExternalViewers viewers{desktop, windows, clock, performance, settings, viewerHost};
    perform::PerformanceState state;
    quint8 BeatSignatureCode = 4;
    perform::DisplayModeState display;
    test::RecordingPerformHost host;
    perform::SongPerformer performer{{settings, state, display, performance, received, ports.gates(), selection, select,
                                   viewers, windows, desktop, clock, rows, host.views(), host, BeatSignatureCode}};
};

// One instance for all benchmarks, as writing the 50,000 rows is slow. Settings changed by one
// benchmark therefore stay in force for the next.
Rig& rig()
{
    static Rig instance;
    return instance;
}

// Runs the work to its end but reports only the span up to the first send. If that comes after 150
// µs and the work returns after 400 µs, the iteration counts as 150 µs.
template <typename Work>
void toFirstByte(benchmark::State& state, Work work)
{
    Rig& r = rig();
    for (auto _ : state) {
        r.reset();
        // Armed after reset() and directly before the start is taken, so only a send made by the
        // work itself can set the stamp.
        r.backend.arm();
        const Clock::time_point start = Clock::now();
        work(r);
        // Without a stamp the difference would be a meaningless negative number, so the benchmark
        // ends with an error instead.
        if (r.backend.firstByte() == Clock::time_point{}) {
            state.SkipWithError("nothing reached the backend");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(r.backend.firstByte() - start).count());
    }
}

void BM_DoubleClickToFirstByte_SysEx(benchmark::State& state)
{
    // Set explicitly here and in the Fnr variant, because the shared rig still holds the value of
    // whichever ran before.
    rig().settings.setup.useSysEx = true;
    toFirstByte(state, [](Rig& r) { r.performer.performCurrentRow(); });
}

void BM_DoubleClickToFirstByte_Fnr(benchmark::State& state)
{
    rig().settings.setup.useSysEx = false;
    toFirstByte(state, [](Rig& r) { r.performer.performCurrentRow(); });
}

void BM_RegistrationSender_SysEx(benchmark::State& state)
{
    toFirstByte(state, [](Rig& r) {
        // The same bank and memory that the rig located for the double-click: "Reg4999_7" is the
        // eighth memory when counted from 1. The difference from the double-click is what the
        // steps before the sender cost.
        r.select.SendBankSelectSysEx(QStringLiteral("Song4999.S917.RGT"), QStringLiteral("Folder49"),
                                     QStringLiteral("8"));
    });
}

void BM_RegistrationSender_Fnr(benchmark::State& state)
{
    toFirstByte(state,
                [](Rig& r) { r.select.SendFnrProgramChange(QStringLiteral("100"), QStringLiteral("8")); });
}

void BM_HexSender_LoadBank(benchmark::State& state)
{
    // Built once outside the loop, so composing the text is not measured. Capturing it by
    // reference is enough, since toFirstByte() finishes before it goes out of scope.
    const QString text = midi::LoadBankText(QStringLiteral("USB1:/Regist/Folder49/Song4999.S917.RGT"));
    toFirstByte(state, [&text](Rig& r) { r.selection.SendSysExToOutputs(text); });
}

// Manual time is required for all five: the library then uses the value from SetIterationTime()
// instead of its own clock, which would include reset() and everything after the first byte.
BENCHMARK(BM_DoubleClickToFirstByte_SysEx)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DoubleClickToFirstByte_Fnr)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegistrationSender_SysEx)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegistrationSender_Fnr)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HexSender_LoadBank)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
