/*
 * Wires a complete song performer for each test on fakes inside a temporary folder: settings, one
 * loopback MIDI output, the registration sender, the viewers and a recording host. SetUp builds
 * the chain from the bottom up. A case then normally calls openTables, places the cursor with
 * goToSong, lets the performer act and reads the result through sentBytes, started and the
 * recorders. Viewer windows appear when the host's pending-events callback runs or when a case
 * calls openViewerWindows itself.
 */
#pragma once
// Performing songs headless: song tables built in code, the registration
// senders on the loopback backend, the viewers on the fake desktop and fake
// windows, virtual time, and the main window as a recording host.

#include "foundation/performance_link.h"
#include "foundation/settings.h"
#include "midi/loopback_backend.h"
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
#include "tests/support/qt_print.h"
#include "tests/support/recorded_output.h"
#include "tests/support/song_table_builder.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenkolt::test {

// One field of a regs.dbf row, changed after the builder wrote the table.
struct RowEdit {
    // The row is looked up by this number as decimal text in the SNR field, so 12 is searched as
    // "12"; a number without a row fails the test.
    int snr;
    const char* field;
    QByteArray value;
};

// Members are public so that table-driven cases can arrange them.
class PerformSongTest : public ::testing::Test {
public:
    // The order matters: folders before the programs written into them, settings before the
    // objects built on them, and the performer last because it takes dereferenced pointers to the
    // others. A failed assertion leaves the later pointers null, but GoogleTest then skips the
    // test body.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        // canonicalPath() resolves symbolic links and gives an empty string for a missing folder,
        // hence the check before it. The closing slash lets the other paths be made by appending
        // relative names.
        root = QDir(m_root.path()).canonicalPath() + QLatin1Char('/');
        for (const char* folder : {"db", "banks", "pdf", "doc", "info", "viewers", "stick/Regist"})
            ASSERT_TRUE(QDir().mkpath(root + QLatin1String(folder)));
        pdfViewer = makeProgram(QStringLiteral("pdfview"));
        docViewer = makeProgram(QStringLiteral("docview"));

        foundation::SetupValues& s = settings.setup;
        s.dbFolder = root + QStringLiteral("db");
        s.bankFolder = root + QStringLiteral("banks");
        s.pdfFolder = root + QStringLiteral("pdf");
        s.docFolder = root + QStringLiteral("doc");
        s.infoFolder = root + QStringLiteral("info");
        s.pdfViewer = pdfViewer;
        s.docViewer = docViewer;
        s.showPdfFile = true;  // Show PDF file
        s.showWordFile = true;  // Show Word file
        s.midiOutput = true;  // Output
        s.noFileDisplay = false; // No file display
        s.sysExDrive = 2;     // "USB1:"
        s.fnrChannel = 1;
        // Lies below the stick folder, the one the mount table further down reports as a mounted
        // drive.
        settings.WorkstationBankDir = root + QStringLiteral("stick/Regist");

        // The device exists before the ports are built over the backend; its index 0 is the one
        // checkOutputDevice selects and sentBytes reads.
        backend.addDevice(midi::MidiDirection::Output, QStringLiteral("Keyboard"));
        ports = std::make_unique<midi::MidiPorts>(backend);
        selection = std::make_unique<midi::MidiPortSelection>(*ports);
        // Set before the output check, so that a message raised by the check itself is already
        // collected in portMessages; only its key is kept.
        selection->setMessageHandler([this](const foundation::UserMessage& m) { portMessages << m.key; });
        // The provider reads the settings and the host at each call, so a case that changes
        // midiOutput later gets its new value into the next answer.
        selection->setReadinessProvider(
            [this] { return midi::MidiReadinessInputs{settings.setup.midiOutput, host.setupVisible, false}; });
        selection->checkOutputDevice(0, true);
        select = std::make_unique<midi::RegistrationSelect>(settings, received, registration, *selection,
                                                            rows, clock);
        // The lambda copies this local string, because it is called after SetUp has returned.
        const QString stick = root + QStringLiteral("stick");
        select->setMountTableProvider([stick] {
            return platform::MountTable(
                {{stick, QStringLiteral("/"), QStringLiteral("/dev/sdb1"), QStringLiteral("vfat"), true}});
        });
        viewers = std::make_unique<perform::ExternalViewers>(desktop, windows, clock, performance, settings, viewerHost);
        performer = std::make_unique<perform::SongPerformer>(perform::SongPerformerLinks{
            settings, state, display, performance, received, ports->gates(), *selection, *select, *viewers, windows,
            desktop, clock, rows, host.views(), host, BeatSignatureCode});
        host.display = &display;
        // A started viewer shows its document's window at the next chance the
        // program gives events to run.
        host.onPendingEvents = [this] { openViewerWindows(); };
    }

    QString makeProgram(const QString& name)
    {
        const QString path = root + QStringLiteral("viewers/") + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\n");
        f.close();
        // The owner's execute right makes the script count as a program for a file check such as
        // QFileInfo::isExecutable().
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }

    // Missing parent folders are created, so "pdf/a/b.pdf" works at once, and an existing file is
    // overwritten. The default bytes leave an empty file, enough where only its existence matters.
    void writeFile(const QString& relative, const QByteArray& bytes = {})
    {
        const QString path = root + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Writes the tables, changes the given fields and opens them; the filter
    // shows every row.
    void openTables(const SongTableBuilder& tables, const QList<RowEdit>& edits = {})
    {
        QString error;
        ASSERT_TRUE(tables.write(settings.setup.dbFolder, &error)) << qPrintable(error);
        ASSERT_TRUE(tables.createBankFiles(settings.setup.bankFolder));
        {
            // The enclosing block ends this table's life before the database opens the same
            // folder, so the exclusive opening does not reach into OpenSongDatabase.
            platform::dbf::Table regs(root + QStringLiteral("db/regs.dbf"));
            ASSERT_TRUE(regs.open(platform::dbf::OpenMode::Exclusive));
            for (const RowEdit& e : edits) {
                // Locate makes the row current, and edit, setValue and post then work on it. Edits
                // run in list order, so of two for the same field the later one stays.
                ASSERT_TRUE(regs.Locate("SNR", QByteArray::number(e.snr)));
                ASSERT_TRUE(regs.edit());
                ASSERT_TRUE(regs.setValue(e.field, e.value));
                ASSERT_TRUE(regs.post());
            }
        }
        // The returned text is empty on success. The filter is set only after this, on the open
        // tables.
        ASSERT_TRUE(database.OpenSongDatabase().isEmpty());
        database.setFilter(songdb::kAllSongRows);
    }

    // Needs openTables first, since the cursor moved is that of the opened database. A failed
    // assertion here ends only this helper, not the calling case.
    void goToSong(int snr) { ASSERT_TRUE(database.Dbf1()->Locate("SNR", QByteArray::number(snr))); }

    void openViewerWindows()
    {
        // Continues behind the last call looked at, so each start gives one window however often
        // this runs. With viewersShowWindows off the calls still count as handled, and switching
        // it on later brings no window for them.
        const QStringList& calls = desktop.calls();
        for (; m_handledCalls < calls.size(); ++m_handledCalls) {
            const QString& call = calls.at(m_handledCalls);
            if (!call.startsWith(QLatin1String("startProcess ")) || !viewersShowWindows)
                continue;
            // The document has to be the last word of the call, without a space in its path:
            // "/r/pdf/a.pdf" gives the title "a.pdf - Viewer".
            const QString document = call.section(QLatin1Char(' '), -1);
            windows.addWindow(QFileInfo(document).fileName() + viewerTitleSuffix);
        }
    }

    // The bytes that reached the keyboard, all messages joined.
    QByteArray sentBytes() const { return test::sentBytes(backend, 0); }

    midi::MidiInputGates& gates() { return ports->gates(); }

    QStringList started() const { return startedCommandLines(desktop); }

    // Stands first, so it is in place before the other members are constructed and goes after they
    // are destroyed.
    TempHome home;
    QTemporaryDir m_root;
    QString root;
    QString pdfViewer;
    QString docViewer;
    foundation::Settings settings;
    songdb::SongDatabase database{settings};
    perform::SongDatabasePerformRows rows{database};
    platform::VirtualClock clock;
    midi::MidiLoopbackBackend backend;
    // The pointers are filled in SetUp. Members are destroyed in reverse order, so the performer
    // goes before the viewers, the sender, the selection and the ports it was built on; keep this
    // order when adding one.
    std::unique_ptr<midi::MidiPorts> ports;
    std::unique_ptr<midi::MidiPortSelection> selection;
    midi::ReceivedRegistration received;
    midi::RegistrationState registration;
    std::unique_ptr<midi::RegistrationSelect> select;
    platform::FakeDesktop desktop;
    perform::FakeDesktopWindows windows;
    foundation::RecordingPerformanceLink performance;
    RecordingViewerHost viewerHost;
    std::unique_ptr<perform::ExternalViewers> viewers;
    perform::PerformanceState state;
    quint8 BeatSignatureCode = 4; // the MIDI clock's
    perform::DisplayModeState display;
    RecordingPerformHost host;
    std::unique_ptr<perform::SongPerformer> performer;
    QStringList portMessages;
    bool viewersShowWindows = true;
    // What the fake viewer puts after the document's name in its title.
    QString viewerTitleSuffix = QStringLiteral(" - Viewer");

private:
    // Index of the first desktop call not yet looked at. It fits only while the call list grows.
    qsizetype m_handledCalls = 0;
};

} // namespace brenkolt::test
