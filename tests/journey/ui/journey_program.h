#pragma once
// The program as app/main.cpp builds it, in one test process: the real
// message windows and boxes, the real MIDI backend on JACK, the settings on
// disk, the session, the windows and their wiring, made in main()'s order over
// a program folder of the test's. Only what would leave the process or wait
// for a person is replaced: the pickers answer from a queue, and Exit's end of
// the process is recorded instead of taken. The X11 desktop of display mode
// (the viewers' windows, the hooks) is main()'s only where a journey asks for
// it: its hooks take the pointer of the journey's display.

#include "app/extra_settings.h"
#include "app/language_choice.h"
#include "app/session.h"
#include "app/ui/main_song_list.h"
#include "songdb/ui/song_database_service.h"
#include "app/ui/message_windows.h"
#include "app/ui/session_services.h"
#include "app/ui/song_database_link.h"
#include "app/ui/standard_boxes.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "app/ui/window_wiring.h"
#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "foundation/startup_services.h"
#include "midi/midi_port_control_adapter.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "midi/rtmidi/rtmidi_backend.h"
#include "perform/fake_desktop_windows.h"
#include "platform/desktop/qt/qt_desktop.h"
#include "platform/desktop/x11/x11_desktop.h"
#include "script/ui/script_dialogs.h"
#include "script/ui/tform16.h"
#include "tests/app/ui/test_setup_fixture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>
#include <utility>

namespace brenkolt::test {

// The script window's file dialogs, answering from the same queue.
class QueuedScriptDialogs final : public script::ui::ScriptDialogs {
public:
    explicit QueuedScriptDialogs(ScriptedDialogs& queue) : m_queue(queue) {}
    QString getSaveFileName(QWidget* owner, const QString& folder, const QString&, const QString&) override
    {
        return m_queue.chooseSaveFile(owner, folder, {});
    }
    QString getOpenFileName(QWidget* owner, const QString&, const QString& filter, int*) override
    {
        return m_queue.chooseOpenFile(owner, {}, filter);
    }

private:
    ScriptedDialogs& m_queue;
};

// The real MIDI backend, with the moment each message left the program: the
// JACK server hands messages over once a cycle, and on a busy machine a late
// cycle moves the times a peer reads, never the ones the program sent at.
class SendTimesBackend final : public midi::MidiBackend {
public:
    struct Sent {
        QByteArray bytes;
        qint64 atNs = 0;
    };

    explicit SendTimesBackend(midi::MidiBackend& real) : m_real(real) { m_clock.start(); }
    QString apiName() const override { return m_real.apiName(); }
    QStringList deviceNames(midi::MidiDirection direction, midi::MidiStatus& status) override
    {
        return m_real.deviceNames(direction, status);
    }
    std::unique_ptr<midi::MidiOutputConnection> openOutput(const midi::MidiDeviceRef& device,
                                                           midi::MidiStatus& status) override
    {
        std::unique_ptr<midi::MidiOutputConnection> real = m_real.openOutput(device, status);
        if (!real)
            return nullptr;
        return std::make_unique<Output>(std::move(real), *this);
    }
    std::unique_ptr<midi::MidiInputConnection> openInput(const midi::MidiDeviceRef& device, midi::MidiInputSink sink,
                                                         midi::MidiStatus& status) override
    {
        return m_real.openInput(device, std::move(sink), status);
    }
    // What went out since the last call, oldest first.
    QList<Sent> takeSent() { return std::exchange(m_sent, {}); }

private:
    class Output final : public midi::MidiOutputConnection {
    public:
        Output(std::unique_ptr<midi::MidiOutputConnection> real, SendTimesBackend& owner)
            : m_real(std::move(real)), m_owner(owner)
        {
        }
        midi::MidiStatus send(const quint8* data, qsizetype size) override
        {
            m_owner.m_sent.append({QByteArray(reinterpret_cast<const char*>(data), size), m_owner.m_clock.nsecsElapsed()});
            return m_real->send(data, size);
        }

    private:
        std::unique_ptr<midi::MidiOutputConnection> m_real;
        SendTimesBackend& m_owner;
    };

    midi::MidiBackend& m_real;
    QElapsedTimer m_clock;
    QList<Sent> m_sent;
};

class JourneyProgram {
public:
    // `runtimeFolder` holds the single-instance names, apart from a real
    // start's; `languageCode` is the start's choice ("EN" or "DE").
    // With `x11Desktop` the desktop, display mode's hooks and the viewer's
    // window come from the X display as the real start has them, so a key
    // typed on the display reaches display mode the way the musician's key does.
    JourneyProgram(const QString& programDir, const QString& runtimeFolder,
                   const QString& languageCode = QStringLiteral("EN"), bool x11Desktop = false)
    {
        if (x11Desktop)
            x11 = platform::x11::X11Desktop::open();
        platform::DesktopWindows& desktopWindows =
            x11 ? static_cast<platform::DesktopWindows&>(*x11) : noDesktopWindows;
        app::installCaptionTranslator(*QCoreApplication::instance(), captions, languageCode, programDir);
        app::installQtTranslator(*QCoreApplication::instance(), qtTexts, languageCode);
        context = std::make_unique<foundation::AppContext>(messages, platform::systemClock(), desktop(), pump);
        context->programDir = programDir;
        context->executablePath = programDir + QStringLiteral("brenkolt");
        context->arguments = {context->executablePath};
        context->LanguageCode = languageCode;
        context->instanceNames = foundation::InstanceNames::inFolder(runtimeFolder);
        context->texts.load(languageCode);
        context->settings = foundation::Settings::initial([this](const QString& key) { return context->texts.text(key); });
        messages.setTexts(&context->texts);
        messages.setSettingsProvider([this] {
            foundation::MessageSettings m;
            const foundation::ColourScheme& c = context->settings.colours;
            m.ColorQuestionBack = c.ColorQuestionBack;
            m.ColorInfoBackgr = c.ColorInfoBackgr;
            m.ColorWarningBackgr = c.ColorWarningBackgr;
            m.ColorWarningFont = c.ColorWarningFont;
            m.beep = false;
            return m;
        });

        session = std::make_unique<app::Session>(context->settings, programDir, pump, &sendTimes);
        midi::MidiPortSelection& portSelection = *session->portSelection();
        portSelection.setMessageHandler([this](const foundation::UserMessage& message) {
            messages.show(windows ? static_cast<QWidget*>(windows->Form2) : nullptr, message);
        });
        portSelection.setReadinessProvider([this] {
            const bool setupShown = windows && windows->Form1 && windows->Form1->isVisible();
            return midi::MidiReadinessInputs{context->settings.setup.midiOutput, setupShown,
                                             messages.TimedNoteShowing()};
        });
        session->portControl()->setListsChanged([this] {
            if (windows && windows->Form1)
                windows->Form1->refreshPortLists();
        });

        sessionServices = std::make_unique<app::ui::SessionServices>(*session);
        settingsOnDisk = std::make_unique<foundation::SettingsFileOnDisk>(*context, session->portControl());
        settingsFile = std::make_unique<app::SettingsWithExtra>(*settingsOnDisk, session->extraSettings(), programDir);
        services = std::make_unique<app::ui::MainWindowServices>(app::ui::MainWindowServices{
            *settingsFile, songDatabase, *sessionServices, *session->portControl(), prompts});
        services->portSelection = &portSelection;
        services->dialogs = &dialogs;
        services->setup = sessionServices.get();
        services->restart.launchDetached = [this](const QString& program) {
            launched << program;
            return true;
        };
        services->restart.terminate = [this] { ++terminations; };

        windows = std::make_unique<app::ui::WindowSet>(*context, *session, *services, [this](QWidget* window) {
            if (windows == nullptr && window->objectName() == QLatin1String("Form2"))
                songDatabase.setTarget(&static_cast<app::ui::TForm2*>(window)->songList().service());
        });
        wiring = std::make_unique<app::ui::WindowWiring>(*context, *windows, windows->settingsFile(), &portSelection,
                                                         session->midiPorts(), &desktopWindows);
        sessionServices->attach(windows.get(), wiring.get());
        if (windows->Form16)
            windows->Form16->setDialogs(&scriptDialogs);
        prompts.setParent(windows->Form2);
        messages.setMainWindow(windows->Form2);
    }

    ~JourneyProgram()
    {
        wiring.reset();
        windows.reset();
        QCoreApplication::removeTranslator(&captions);
        QCoreApplication::removeTranslator(&qtTexts);
    }

    app::ui::TForm2& main() { return *windows->Form2; }
    platform::Desktop& desktop() { return x11 ? static_cast<platform::Desktop&>(*x11) : qtDesktop; }

    QTranslator captions;
    QTranslator qtTexts;
    foundation::QtEventPump pump;
    app::ui::MessageWindows messages{pump};
    platform::QtDesktop qtDesktop;
    perform::NoDesktopWindows noDesktopWindows;
    std::unique_ptr<platform::x11::X11Desktop> x11;
    std::unique_ptr<foundation::AppContext> context;
    midi::RtMidiBackend backend{midi::MidiApi::Jack};
    SendTimesBackend sendTimes{backend};
    std::unique_ptr<app::Session> session;
    app::ui::SongDatabaseLink songDatabase;
    std::unique_ptr<app::ui::SessionServices> sessionServices;
    std::unique_ptr<foundation::SettingsFileOnDisk> settingsOnDisk;
    std::unique_ptr<app::SettingsWithExtra> settingsFile;
    app::ui::StandardBoxes prompts;
    ScriptedDialogs dialogs;
    QueuedScriptDialogs scriptDialogs{dialogs};
    std::unique_ptr<app::ui::MainWindowServices> services;
    std::unique_ptr<app::ui::WindowSet> windows;
    std::unique_ptr<app::ui::WindowWiring> wiring;
    QStringList launched;
    int terminations = 0;
};

} // namespace brenkolt::test
