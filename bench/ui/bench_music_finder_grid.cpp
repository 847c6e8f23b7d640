// How long the Music Finder window takes to follow one more typed letter of
// the title pattern on a table of 64,000 records: the pattern handler builds
// the filter, the table narrows, and the first screen of the grid is painted.
// Beside it, the table engine's bare filtered scan of the same table with the
// same patterns. The aim is under 50 ms per letter.

#include "bench/ui/bench_application.h"
#include "tests/support/quiet_music_finder_host.h"
#include "foundation/app_context.h"
#include "midi/loopback_backend.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "musicfinder/browsing.h"
#include "musicfinder/music_finder_filter.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/ui/music_finder_host.h"
#include "musicfinder/ui/tform6.h"
#include "perform/display_mode_state.h"
#include "perform/performance_state.h"
#include "platform/clock/virtual_clock.h"
#include "platform/dbf/table.h"
#include "platform/desktop/fake_desktop.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/scripted_messages.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPixmap>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

using namespace brenkolt;

namespace {

constexpr int kRecords = 64000;
// There are 24 words, and five begin with B: Beat, Bella, Boogie, Blue and Bossa. Two begin with
// "Be" and one with "Bea", so the typed patterns narrow in steps.
const char* const kWords[] = {"Beat",   "Bella",  "Abba",    "Rain",   "Night",  "Summer", "Cello",  "Dance",
                              "Love",   "Fever",  "Boogie",  "Waltz",  "Tango",  "Happy",  "Blue",   "Moon",
                              "Island", "Country", "Sunrise", "Bossa", "Yellow", "Golden", "Memory", "Party"};
const char* const kModels[] = {"Tyros5", "Genos1", "PSRS975", "Tyros4", "PSRSX900"};
// The patterns as the user types them, one more letter each time.
const char* const kTyped[] = {"B*", "Be*", "Bea*", "Beat*", "Beat *", "Beat 1*", "*"};

// Writes the records through a table object of its own and closes it before returning, so the
// fixture can then make its own table over the same folder.
void writeFinderRecords(const QString& folder)
{
    foundation::Settings settings;
    settings.setup.musicFinderFolder = folder;
    musicfinder::MusicFinderTable table(settings);
    table.create();
    table.open(musicfinder::MusicFinderTable::Access::Exclusive);
    platform::dbf::Table& t = table.table();
    const int words = int(std::size(kWords));
    for (int i = 1; i <= kRecords; ++i) {
        // The first word changes with each record, the last word only after 24 records, and the
        // number wraps at 997. Record 1 is "Bella 1 Beat", record 24 is "Beat 24 Bella" and record
        // 1000 is "Island 3 Country".
        const QByteArray title = QByteArray(kWords[i % words]) + ' ' + QByteArray::number(i % 997) + ' '
                                 + kWords[(i / words) % words];
        t.append();
        t.setValue(musicfinder::fieldTitle, title);
        t.setValue(musicfinder::fieldWorkstation, kModels[i % 5]);
        t.setValue(musicfinder::fieldNumber, QByteArray::number(i));
        // Codes repeat: 64,000 records over 16,000 values give each code four times. Only the
        // number field is unique to a record.
        t.setValue(musicfinder::fieldCode, QByteArray::number(i % 16000));
        t.setValue(musicfinder::fieldTempo, QByteArray::number(60 + i % 120));
        t.setValue(musicfinder::fieldIntro, "Intro_1");
        t.setValue(musicfinder::fieldMain, "Main_A");
        t.post();
    }
    table.close();
}


// Member order matters. The context holds what is declared above it, and the form is linked to the
// table, ports, states and host. As members are destroyed in reverse order, the form goes first,
// while everything it was linked to still exists, and the temporary folder goes last.
struct FinderFixture {
    QTemporaryDir dir;
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    test::ScriptedMessages messages{clock};
    test::FakeEventPump pump;
    foundation::AppContext context{messages, clock, desktop, pump};
    std::unique_ptr<musicfinder::MusicFinderTable> table;
    musicfinder::MusicFinderBrowsing browsing;
    midi::MidiLoopbackBackend backend;
    midi::MidiPorts ports{backend};
    midi::MidiPortSelection selection{ports};
    perform::DisplayModeState display;
    perform::PerformanceState performance;
    brenkolt::test::QuietMusicFinderHost host;
    musicfinder::ui::TForm6 form;
    QLineEdit* pattern = nullptr;
    QTableView* grid = nullptr;

    FinderFixture()
    {
        // The folder has to be in the settings before the table is made from them, and the records
        // are written before the form is attached and shown.
        context.settings.setup.musicFinderFolder = dir.path();
        writeFinderRecords(dir.path());
        table = std::make_unique<musicfinder::MusicFinderTable>(context.settings);
        musicfinder::ui::TForm6Links links;
        links.context = &context;
        links.table = table.get();
        links.browsing = &browsing;
        links.ports = &selection;
        links.display = &display;
        links.performance = &performance;
        host.displayButton = true;
        links.host = &host;
        form.attach(links);
        form.show();
        form.FormActivate();
        // The two widgets are found by object name and belong to the form; these pointers only
        // borrow them.
        pattern = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        grid = form.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    }
};

FinderFixture& finderFixture()
{
    return bench::appFixture<FinderFixture>();
}

// The measured time is an average over the pattern cycle, not the cost of one particular letter.
// The cycle also includes the widening step to "*" and the jump back to "B*".
void BM_TypedLetterFiltersAndPaintsFirstScreen(benchmark::State& state)
{
    FinderFixture& f = finderFixture();
    size_t next = 0;
    for (auto _ : state) {
        // setText emits textChanged before it returns, so a handler connected directly has run by
        // the next line.
        f.pattern->setText(QString::fromLatin1(kTyped[next++ % std::size(kTyped)]));
        // grab renders the viewport at once into a pixmap, so painting falls inside the iteration
        // instead of waiting for an event loop.
        QPixmap shown = f.grid->viewport()->grab();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["records"] = f.table->table().physicalRecordCount();
}

// Sets the pattern on a filter directly instead of through the edit field, and paints nothing
// itself. It works on the same table object that the form is linked to, and building the filter is
// part of the measured time.
void BM_EngineFilteredScan(benchmark::State& state)
{
    FinderFixture& f = finderFixture();
    platform::dbf::Table& t = f.table->table();
    size_t next = 0;
    for (auto _ : state) {
        musicfinder::MusicFinderFilter filter;
        filter.setTitlePattern(QString::fromLatin1(kTyped[next++ % std::size(kTyped)]));
        musicfinder::applyFilter(t, filter.titleAndWorkstation());
        // Reading the record count gives the loop a result that the optimizer must keep.
        benchmark::DoNotOptimize(t.recordCount());
    }
}

BENCHMARK(BM_TypedLetterFiltersAndPaintsFirstScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineFilteredScan)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return brenkolt::bench::runBenchmarksInApplication(argc, argv);
}
