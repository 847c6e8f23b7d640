// Wires the libraries together and runs the event loop.

#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "app/extra_settings.h"
#include "app/language_choice.h"
#include "foundation/message_service.h"
#include "foundation/program_dir.h"
#include "app/session.h"
#include "perform/display_mode_state.h"
#include "app/startup.h"
#include "foundation/startup_services.h"
#include "app/ui/brenkolt_application.h"
#include "app/ui/dialog_service.h"
#include "app/ui/text_prompt.h"
#include "app/ui/main_media_playback.h"
#include "app/ui/main_song_list.h"
#include "app/ui/message_windows.h"
#include "app/ui/session_services.h"
#include "app/ui/song_database_link.h"
#include "app/ui/standard_boxes.h"
#include "app/ui/tform1.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "app/ui/window_wiring.h"
#include "songdb/ui/song_database_service.h"
#include "midi/midi_port_control_adapter.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "perform/fake_desktop_windows.h"
#include "midi/qtmedia/qt_media_playback.h"
#include "midi/rtmidi/rtmidi_backend.h"
#include "platform/desktop/qt/qt_desktop.h"
#include "platform/desktop/x11/x11_desktop.h"

#include <QTranslator>

// Builds the program's long-lived objects as locals, connects them and runs the event loop. The
// order of declaration is also the order of lifetime: locals are destroyed in reverse, so whatever
// is handed on by reference or pointer stands above its user. Session and services come before the
// windows, and the wiring comes last. Callbacks that need a window are registered earlier and go
// through the windowSet pointer, which stays null until the window set reports a window.
int main(int argc, char* argv[])
{
    using namespace brenkolt;
    app::ui::BrenkoltApplication application(argc, argv);
    QCoreApplication::setApplicationName(QLatin1String(foundation::kProgramName));
    // Only Exit ends the program; closing other windows never does.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    const QString programDir = foundation::GetProgramDir();
    const foundation::InstanceNames names = foundation::InstanceNames::perUser();
    const app::StartupDecision decision = app::decideStartup(programDir, names.serverName);
    // Leaves before any translator, desktop connection or window has been created.
    if (!decision.proceed)
        return 0;

    // Qt does not take ownership of an installed translator, so both are locals of main and last
    // as long as the windows.
    QTranslator captions;
    app::installCaptionTranslator(application, captions, decision.languageCode, programDir);
    QTranslator qtTexts;
    // The result is not needed: without the catalogue Qt's standard texts simply stay in English.
    app::installQtTranslator(application, qtTexts, decision.languageCode);

    // Display mode and the viewers need X11; elsewhere (a Wayland session, say)
    // the program still runs with what Qt offers and says so once.
    std::unique_ptr<platform::x11::X11Desktop> x11Desktop = platform::x11::X11Desktop::open();
    // Built in either case, because the reference chosen below must bind to an object that lives
    // until the end of main.
    platform::QtDesktop qtDesktop;
    if (!x11Desktop)
        qWarning("%s", qPrintable(platform::x11::displayModeNeedsX11()));
    // The cast gives both branches the common base type; the two desktop classes would otherwise
    // not fit into one conditional expression.
    platform::Desktop& desktop = x11Desktop ? static_cast<platform::Desktop&>(*x11Desktop) : qtDesktop;
    perform::NoDesktopWindows noDesktopWindows;
    platform::DesktopWindows& desktopWindows =
        x11Desktop ? static_cast<platform::DesktopWindows&>(*x11Desktop) : noDesktopWindows;
    // The one place that runs Qt's pending events for the windows and long jobs.
    foundation::QtEventPump pump;
    app::ui::MessageWindows messages(pump);
    foundation::AppContext context(messages, platform::systemClock(), desktop, pump);
    context.programDir = programDir;
    context.executablePath = QCoreApplication::applicationFilePath();
    context.arguments = QCoreApplication::arguments();
    context.LanguageCode = decision.languageCode;
    context.instanceNames = names;
    // Has to come before the initial settings, which fetch their texts by key from this table.
    context.texts.load(decision.languageCode);
    context.settings = foundation::Settings::initial([&context](const QString& key) { return context.texts.text(key); });
    messages.setTexts(&context.texts);
    // A function and not a copy: each call reads the settings as they are then, so changed colours
    // or a changed beep setting take effect without registering again.
    messages.setSettingsProvider([&context] {
        foundation::MessageSettings m;
        const foundation::ColourScheme& c = context.settings.colours;
        m.ColorQuestionBack = c.ColorQuestionBack;
        m.ColorInfoBackgr = c.ColorInfoBackgr;
        m.ColorWarningBackgr = c.ColorWarningBackgr;
        m.ColorWarningFont = c.ColorWarningFont;
        m.beep = context.settings.setup.beep;
        return m;
    });
    application.setMessageService(&messages);

    // The models live before and after every window.
    app::ui::WindowSet* windowSet = nullptr;
    midi::RtMidiBackend midiBackend(midi::RtMidiBackend::defaultApi());
    // The session receives the backend's address, so the backend is declared first and destroyed
    // after it.
    app::Session session(context.settings, programDir, pump, &midiBackend);
    midi::MidiPorts& midiPorts = *session.midiPorts();
    midi::MidiPortSelection& portSelection = *session.portSelection();
    midi::MidiPortControlAdapter& midi = *session.portControl();
    portSelection.setMessageHandler([&messages, &windowSet](const foundation::UserMessage& message) {
        // Before the first window is reported there is no owner, and the message is shown with a
        // null one.
        QWidget* owner = windowSet ? static_cast<QWidget*>(windowSet->Form1) : nullptr;
        // A timed note passes on only the message key, with the port error's own colours and
        // duration; other kinds go through the general display.
        if (message.kind == foundation::UserMessage::Kind::TimedNote)
            messages.ShowTimedNote(owner, message.key, midi::kPortErrorNoteBackColour,
                                   midi::kPortErrorNoteFontColour, midi::kPortErrorNoteMs);
        else
            messages.show(owner, message);
    });
    portSelection.setReadinessProvider([&context, &messages, &windowSet] {
        // The pointers are tested in order, so a query that comes before the windows exist answers
        // false instead of reaching through null.
        const bool setupShown = windowSet && windowSet->Form1 && windowSet->Form1->isVisible();
        return midi::MidiReadinessInputs{context.settings.setup.midiOutput, setupShown, messages.TimedNoteShowing()};
    });
    midi.setListsChanged([&windowSet] {
        // Port lists can change before Setup exists; such a change is skipped here.
        if (windowSet && windowSet->Form1)
            windowSet->Form1->refreshPortLists();
    });

    // The song database's calls need the main window's controls; until the
    // window exists they reach nothing. Setup's and Exit's calls into the
    // other subsystems reach the windows once the wiring is attached.
    app::ui::SongDatabaseLink songDatabase;
    app::ui::SessionServices sessionServices(session);
    app::ui::QtDialogService dialogs;
    app::ui::QtTextPrompt textPrompt;
    foundation::SettingsFileOnDisk settingsOnDisk(context, &midi);
    // Wraps the file access above, so that one SetupFile call handles the positional settings and
    // the named ones together. The windows are given this object and not the inner one.
    app::SettingsWithExtra settingsFile(settingsOnDisk, session.extraSettings(), programDir);
    // Must be set before the first read: SetupFile passes the width on only when it knows the
    // target, and a write takes it back from the same place.
    settingsFile.keepMusicFinderWidthIn(&session.display().MusicFinderFormWidth);
    app::ui::StandardBoxes prompts;
    app::ui::MainWindowServices services{settingsFile, songDatabase, sessionServices, midi, prompts};
    // The optional members are filled in before services is handed to the window set below.
    services.portSelection = &portSelection;
    services.dialogs = &dialogs;
    services.textPrompt = &textPrompt;
    services.setup = &sessionServices;

    // The callback refers to windows inside its own initialiser. Only the reference is captured
    // here; the members are looked at when the callback runs.
    app::ui::WindowSet windows(context, session, services, [&windowSet, &windows, &songDatabase](QWidget* window) {
        windowSet = &windows;
        // The song database gets its target as soon as the main window is reported, without
        // waiting for the remaining wiring.
        if (window == windows.Form2)
            songDatabase.setTarget(&windows.Form2->songList().service());
    });
    // The internal player's wave and MP3 audio; it outlives the wiring that plays through it.
    midi::QtMediaPlayback audioPlayback;
    app::ui::WindowWiring wiring(context, windows, windows.settingsFile(), &portSelection, &midiPorts,
                                      &desktopWindows);
    // The wiring may have no media playback, in which case the audio backend stays unconnected.
    if (app::ui::MainMediaPlayback* media = wiring.mediaPlayback())
        media->setAudioBackend(&audioPlayback);
    // Possible only now, since it needs both the windows and the finished wiring.
    sessionServices.attach(&windows, &wiring);
    // The boxes and the message windows were created before the main window, so they learn of it
    // afterwards.
    prompts.setParent(windows.Form2);
    messages.setMainWindow(windows.Form2);
    // Blocks until the program is told to quit; on return the locals above are destroyed in
    // reverse order, the wiring before the windows and the windows before the session.
    return QApplication::exec();
}
