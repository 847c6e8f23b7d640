/*
 * SetupFixture owns the devices, settings, recorders and windows. Its constructor only fills the
 * context and wires the test doubles into the services; the session and windows come into being in
 * start(). A test therefore writes files, changes settings and queues picker answers first, then
 * calls start(), works the forms and reads back what the doubles recorded. The doubles are public
 * members, so a test scripts and inspects them directly.
 */
#pragma once
// The program's windows over a temporary program folder, real settings files
// and a loopback MIDI stack, with the pickers, the messages and the calls into
// other subsystems scripted or recorded, for driving Setup and Memory locations.

#include "app/config_lists.h"
#include "foundation/event_pump.h"
#include "foundation/device_config.h"
#include "app/setup_services.h"
#include "app/ui/dialog_service.h"
#include "app/ui/tform1.h"
#include "app/ui/tform13.h"
#include "midi/loopback_backend.h"
#include "midi/midi_port_control_adapter.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "tests/app/ui/test_main_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>

#include <deque>
#include <functional>

namespace brenkolt::test {

// Most calls append to one list, so a test can compare the whole sequence as well as count single
// effects. The two song table queries return whatever the test has set, and ReleaseSongTables()
// leaves both values as they are.
class RecordingSetupServices final : public app::SetupServices {
public:
    // What the setup made happen elsewhere, in the order it happened.
    enum class Effect {
        VoiceViewLeft,
        PlaylistWindowClosed,
        PlaylistNamesFilled,
        FilterCleared,
        TagListLoaded,
        NewTagListLoaded,
        NewTagListLimited,
        BankFilterRebuilt,
        SyncChoicesSaved,
        SongTablesReleased,
        BeatDisplayClosed,
    };
    void LeaveVoiceView() override { effects << Effect::VoiceViewLeft; }
    void ClosePlaylistWindow() override { effects << Effect::PlaylistWindowClosed; }
    void FillPlaylistNames() override { effects << Effect::PlaylistNamesFilled; }
    void ClearFilter() override { effects << Effect::FilterCleared; }
    void LoadTagList() override { effects << Effect::TagListLoaded; }
    void LoadNewTagList() override { effects << Effect::NewTagListLoaded; }
    void LimitNewTagList() override { effects << Effect::NewTagListLimited; }
    void RebuildBankFilter() override { effects << Effect::BankFilterRebuilt; }
    void saveSyncChoices() override { effects << Effect::SyncChoicesSaved; }
    QString songTableFilter() const override { return filter; }
    bool songTableActive() const override { return active; }
    void ReleaseSongTables() override { effects << Effect::SongTablesReleased; }
    // Codes go to a list of their own because they carry a value; their order relative to the
    // entries in effects is not kept.
    void SetBeatSignatureCode(int code) override { beatSignatureCodes << code; }
    void CloseBeatDisplay() override { effects << Effect::BeatDisplayClosed; }

    qsizetype count(Effect effect) const { return effects.count(effect); }

    QList<Effect> effects;
    QList<int> beatSignatureCodes;
    QString filter;
    bool active = false;
};

// Answers pickers from a queue; an unexpected picker is recorded and cancelled.
class ScriptedDialogs final : public app::ui::DialogService {
public:
    QString chooseFolder(QWidget*, const QString&) override { return next(QStringLiteral("folder")); }
    QString chooseFile(QWidget*, const QString&) override { return next(QStringLiteral("file")); }
    QString chooseOpenFile(QWidget*, const QString&, const QString& filter) override
    {
        filters << filter;
        return next(QStringLiteral("open"));
    }
    // Only the latest start path and suffix are kept, whereas filters grows with each open picker.
    QString chooseSaveFile(QWidget*, const QString& start, const QString&, const QString& defaultSuffix = {}) override
    {
        saveOffered = start;
        suffixOffered = defaultSuffix;
        return next(QStringLiteral("save"));
    }
    QColor chooseColour(QWidget*, const QColor& start) override
    {
        asked << QStringLiteral("colour");
        colourOffered = start;
        // An empty queue gives an invalid QColor, the same result Qt's own colour dialog gives on
        // cancel. Colours have their own queue, and this picker does not run whenClosed.
        if (colours.empty())
            return {};
        const QColor c = colours.front();
        colours.pop_front();
        return c;
    }

    // One queue serves the folder, file, open and save pickers, so answers must be queued in the
    // order the pickers appear, whatever their kind. A null or empty string in the queue scripts a
    // cancel between two real answers.
    std::deque<QString> answers;
    std::deque<QColor> colours;
    QColor colourOffered;
    QString saveOffered;
    QString suffixOffered;
    QStringList asked;
    QStringList filters; // the name filters the open pickers offered
    // What the window manager does as a picker closes (hands the focus on).
    std::function<void()> whenClosed;

private:
    QString next(const QString& kind)
    {
        asked << kind;
        // The hook runs after the request is recorded but before the answer is taken, so a picker
        // opened from inside it would use up the front answer first.
        if (whenClosed)
            whenClosed();
        if (answers.empty())
            return {};
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Outputs "Out A", "Out B", "Out C"; inputs "Keyboard", "Pedal"; made before
// the port layer lists them.
struct LoopbackDevices {
    LoopbackDevices()
    {
        for (const char* name : {"Out A", "Out B", "Out C"})
            backend.addDevice(midi::MidiDirection::Output, QLatin1String(name));
        for (const char* name : {"Keyboard", "Pedal"})
            backend.addDevice(midi::MidiDirection::Input, QLatin1String(name));
    }
    midi::MidiLoopbackBackend backend;
};

class SetupFixture {
public:
    SetupFixture() : messages(clock), context(messages, clock, desktop, pump)
    {
        // Two screens side by side: the second starts at x = 1920, where the first ends. In each
        // pair the second rectangle is 40 pixels shorter at the bottom (1080 against 1040).
        desktop.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                            {QRect(1920, 0, 1920, 1080), QRect(1920, 0, 1920, 1040)}});
        context.programDir = home.path();
        context.executablePath = QStringLiteral("/opt/brenkolt/brenkolt");
        context.arguments = {context.executablePath};
        context.instanceNames = foundation::InstanceNames::inFolder(runtime.path());
        // The lookup returns each key unchanged, so no translation is needed here.
        context.settings = foundation::Settings::initial([](const QString& key) { return key; });
        // Restart is stubbed: launching reports success without starting a process, and
        // terminating only sets a flag, so the test process lives on to check it.
        services.restart.launchDetached = [](const QString&) { return true; };
        services.restart.terminate = [this] { terminated = true; };
        services.portSelection = &selection;
        services.dialogs = &dialogs;
        services.setup = &setupCalls;
    }

    // A configuration file whose folders lie in P/Usb<n> (not created).
    void writeConfiguration(int n, const QString& device = QString())
    {
        // The parts are joined without a separator, so home.path() must end in one. With n = 2 and
        // no device, the first line ends in "Usb2/DB"; a given device name replaces "Usb2"
        // entirely.
        const QString D = home.path() + (device.isEmpty() ? QStringLiteral("Usb%1").arg(n) : device) + '/';
        // Lines are positional: eight folders under D, then seven under /ws, which have no DB
        // entry and put Style before Audio, unlike the first group.
        const QStringList lines = {D + "DB",       D + "Bank",       D + "Midi",       D + "Audio",
                                   D + "Style",    D + "MPad",       D + "Text",       D + "PlayList",
                                   "/ws/Bank",     "/ws/Midi",       "/ws/Style",      "/ws/Audio",
                                   "/ws/MPad",     "/ws/Text",       "/ws/PlayList"};
        home.write(foundation::configFileNameFor(n), (lines.join(QStringLiteral("\r\n")) + "\r\n").toLatin1());
    }
    // Always uses Usb<n>, so it matches writeConfiguration() only when that was called without a
    // device name.
    void createConfigurationFolders(int n)
    {
        for (const char* f : {"DB", "Bank", "Midi", "Audio", "Style", "MPad", "Text", "PlayList"})
            QDir().mkpath(home.path() + QStringLiteral("Usb%1/").arg(n) + QLatin1String(f));
    }

    // Call once, after settings and files are prepared. The session must exist first because the
    // windows take a reference to it, and the form accessors below dereference windows, which is
    // null until then.
    void start() { session = std::make_unique<app::Session>(context.settings, context.programDir, context.pump);
 windows = std::make_unique<app::ui::WindowSet>(context, *session, services); }
    app::ui::TForm1& setup() { return *windows->Form1; }
    app::ui::TForm13& locations() { return *windows->Form13; }
    app::ui::TForm2& main() { return *windows->Form2; }
    foundation::Settings& settings() { return context.settings; }

    // The message texts as shown, without the blanks that filling a text appends.
    QStringList shown() const
    {
        QStringList texts;
        // Trimming strips both ends, so leading blanks cannot be checked through this list.
        for (const QString& t : messages.texts())
            texts << t.trimmed();
        return texts;
    }

    // Widgets paint their background from different palette roles, so pure red in any one of the
    // three counts.
    bool isRed(QWidget* w) const
    {
        return w->palette().color(QPalette::Base) == QColor(255, 0, 0)
            || w->palette().color(QPalette::Button) == QColor(255, 0, 0)
            || w->palette().color(QPalette::Window) == QColor(255, 0, 0);
    }

    // Declaration order matters from here on: members are built top to bottom and destroyed in
    // reverse. The temporary folders thus outlast the windows and session, and clock precedes
    // messages and context, which are constructed from it.
    TempHome home;
    QTemporaryDir runtime;
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    ScriptedMessages messages;
    foundation::QtEventPump pump;
    foundation::AppContext context;
    // The devices are added in this member's own constructor because the fixture's constructor
    // body would run only after ports had been built.
    LoopbackDevices devices;
    midi::MidiLoopbackBackend& backend = devices.backend;
    midi::MidiPorts ports{backend};
    midi::MidiPortSelection selection{ports};
    // The keyboard type is read through a callback, so a change to the settings is seen at the
    // next query.
    midi::MidiPortControlAdapter midiControl{ports, selection, [this] { return context.settings.setup.keyboardType; }};
    foundation::SettingsFileOnDisk settingsFile{context, &midiControl};
    RecordingSongDatabase database;
    RecordingPerformance performance;
    RecordingPrompts prompts;
    RecordingSetupServices setupCalls;
    ScriptedDialogs dialogs;
    app::ui::MainWindowServices services{settingsFile, database, performance, midiControl, prompts};
    bool terminated = false;
    // Made before the windows, as main() makes it, and ended after them.
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::ui::WindowSet> windows;
};

} // namespace brenkolt::test
