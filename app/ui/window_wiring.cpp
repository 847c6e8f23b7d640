// Handing the windows their links to each other after creation.

#include "app/ui/window_wiring.h"

#include "app/app_context.h"
#include "app/startup_services.h"
#include "app/ui/db_navigator.h"
#include "app/ui/main_create_database_host.h"
#include "app/ui/main_menu_links.h"
#include "app/ui/main_midi_input_links.h"
#include "app/ui/main_playlist_link.h"
#include "app/ui/main_script_host.h"
#include "app/ui/main_viewer_host.h"
#include "app/ui/tform1.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "midi/midi_in_handlers.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "midi/perform/call_pages_picture.h"
#include "midi/perform/external_viewers.h"
#include "midi/perform/fake_desktop_windows.h"
#include "midi/set_style_stepper.h"
#include "midi/trigger_edits.h"
#include "midi/ui/beat_display_form.h"
#include "midi/ui/call_pages_window.h"
#include "midi/ui/tform24.h"
#include "playlist/listen_table.h"
#include "playlist/playlist_controller.h"
#include "playlist/playlist_file.h"
#include "playlist/ui/tform4.h"
#include "script/record_settings.h"
#include "script/ui/tform16.h"
#include "songdb/ui/create_database_adapters.h"
#include "songdb/ui/create_database_runner.h"
#include "songdb/ui/song_grid.h"

#include <QAction>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace brenkolt::app::ui {

namespace {

// "Get Style" of the script window, which the Set Style window ticks off.
class ScriptGetStyleBox final : public midi::GetStyleBox {
public:
    explicit ScriptGetStyleBox(WindowSet& windows) : m_windows(windows) {}
    void setCheckBox31(bool checked) override
    {
        if (m_windows.Form16 && m_windows.Form16->CheckBox31)
            m_windows.Form16->CheckBox31->setChecked(checked);
    }

private:
    WindowSet& m_windows;
};

} // namespace

// The input handlers and the beat display need each other: the handlers'
// clock drives the display, the display reads the clock's time signature. The
// handlers are made first and reach the display through this relay.
class BeatDisplayRelay final : public midi::BeatDisplayView {
public:
    bool BeatDisplayExists() const override { return target && target->BeatDisplayExists(); }
    void lightBeatMark(int mark) override
    {
        if (target)
            target->lightBeatMark(mark);
    }
    void setBeatColour(quint32 colour) override
    {
        if (target)
            target->setBeatColour(colour);
    }
    void setBeatCaption(const QString& caption) override
    {
        if (target)
            target->setBeatCaption(caption);
    }
    void setBeatBarLabel(const QString& text) override
    {
        if (target)
            target->setBeatBarLabel(text);
    }
    void moveBeatDisplay(int left, int top) override
    {
        if (target)
            target->moveBeatDisplay(left, top);
    }

    midi::BeatDisplayView* target = nullptr;
};

WindowWiring::WindowWiring(AppContext& context, WindowSet& windows, SettingsFileAccess& settingsFile,
                           midi::MidiPortSelection* ports, midi::MidiPorts* midiPorts,
                           platform::DesktopWindows* desktopWindows)
    : m_menuLinks(std::make_unique<MainMenuLinks>(windows)),
      m_scriptHost(std::make_unique<MainScriptHost>(windows, *m_menuLinks, settingsFile)),
      m_recordSettings(std::make_unique<script::RecordSettings>()),
      m_getStyleBox(std::make_unique<ScriptGetStyleBox>(windows))
{
    if (windows.Form2)
        windows.Form2->setMenuLinks(*m_menuLinks);

    if (windows.Form16) {
        script::ui::ScriptWindowServices services;
        services.settings = &context.settings;
        services.messages = &context.messages;
        services.ports = ports;
        services.host = m_scriptHost.get();
        services.record = m_recordSettings.get();
        services.mainWindow = windows.Form2;
        windows.Form16->setServices(services);
    }

    if (midi::ui::TForm24* setStyle = windows.Form24) {
        setStyle->setHexSender([ports](const QString& text, bool CheckOnly) {
            return ports && ports->SendHexString(text, CheckOnly);
        });
        setStyle->setGetStyleBox(m_getStyleBox.get());
        setStyle->setMessageService(&context.messages);
    }

    // Leaving one of Setup's trigger edits stores its trigger at once and
    // shows the text as stored.
    if (TForm1* setup = windows.Form1) {
        struct TriggerEdit {
            int number;
            QString SetupControls::*text;
            void (*exit)(Settings&);
        };
        const TriggerEdit edits[] = {{20, &SetupControls::Edit20, &midi::Edit20Exit},
                                     {21, &SetupControls::Edit21, &midi::Edit21Exit},
                                     {22, &SetupControls::Edit22, &midi::Edit22Exit},
                                     {24, &SetupControls::Edit24, &midi::Edit24Exit}};
        for (const TriggerEdit& e : edits) {
            QLineEdit* edit = setup->edit(e.number);
            if (!edit)
                continue;
            QObject::connect(edit, &QLineEdit::editingFinished, edit, [&context, edit, e] {
                context.settings.setup.*e.text = edit->text();
                e.exit(context.settings);
                edit->setText(context.settings.setup.*e.text);
            });
        }
    }

    wirePlaylist(context, windows);
    wireDatabaseBuilds(context, windows, settingsFile);
    wireMidiInput(context, windows, settingsFile, ports, midiPorts);
    wireViewers(context, windows, desktopWindows);
}

void WindowWiring::wireMidiInput(AppContext& context, WindowSet& windows, SettingsFileAccess& settingsFile,
                                 midi::MidiPortSelection* ports, midi::MidiPorts* midiPorts)
{
    m_inputHost = std::make_unique<MainMidiInputHost>(windows, context.desktop, ports);
    m_monitorLink = std::make_unique<MainScriptMonitorLink>(windows);
    m_playerLink = std::make_unique<MainScriptPlayerLink>();
    m_recorder = std::make_unique<NoMonitorRecorder>();
    m_beatRelay = std::make_unique<BeatDisplayRelay>();
    m_inputLinks = std::make_unique<midi::MidiInputLinks>(midi::MidiInputLinks{
        context.settings, *m_inputHost, *m_monitorLink, *m_playerLink, *m_recorder, *m_beatRelay});
    m_inputHandlers = std::make_unique<midi::MidiInputHandlers>(*m_inputLinks);
    m_performanceLink = std::make_unique<MainPerformanceLink>();

    if (TForm2* main = windows.Form2) {
        midi::ui::MainBeatControls controls;
        controls.Form2 = main;
        controls.ComboBox3 = main->ComboBox3;
        controls.SpeedButton1 = main->SpeedButton1;
        controls.BitBtn9 = main->BitBtn9;
        controls.DBNavigator1 = main->DBNavigator1;
        controls.Edit3 = main->Edit3;
        midi::ui::BeatDisplayLinks links{context.settings,
                                         context.MonitorRects,
                                         *m_playerLink,
                                         *m_monitorLink,
                                         context.clock,
                                         m_inputHandlers->clock.BeatSignatureCode,
                                         m_performanceLink->flags().BeatDisplayShown,
                                         [&settingsFile] { settingsFile.SetupFile(QLatin1Char('W')); },
                                         // The shortcut bar has no header control yet.
                                         [] { return false; },
                                         [main](bool show) { main->ShowStatusHelp(show); }};
        m_beatDisplay = std::make_unique<midi::ui::BeatDisplayForm>(links, controls);
        m_beatRelay->target = m_beatDisplay.get();
        midi::ui::BeatDisplayForm* beat = m_beatDisplay.get();
        m_performanceLink->closeBeatDisplay = [beat] { beat->CloseBeatDisplay(); };
        if (main->SpeedButton1)
            QObject::connect(main->SpeedButton1, &QAbstractButton::clicked, beat,
                             [beat] { beat->SpeedButton1Click(); });
        // Only the user's choice counts, not the list being filled or set.
        if (main->ComboBox3)
            QObject::connect(main->ComboBox3, &QComboBox::activated, beat, [beat] { beat->ComboBox3Change(); });
    }

    m_midiPorts = midiPorts;
    if (midiPorts)
        m_inputHandlers->connect(*midiPorts);
}

void WindowWiring::wireViewers(AppContext& context, WindowSet& windows, platform::DesktopWindows* desktopWindows)
{
    if (!desktopWindows) {
        m_noDesktopWindows = std::make_unique<midi::NoDesktopWindows>();
        desktopWindows = m_noDesktopWindows.get();
    }
    m_viewerHost = std::make_unique<MainViewerHost>(windows, context.messages, *m_performanceLink);
    m_viewers = std::make_unique<midi::ExternalViewers>(context.desktop, *desktopWindows, context.clock,
                                                        *m_performanceLink, context.settings, *m_viewerHost);
    TForm2* main = windows.Form2;
    m_callPages = std::make_unique<midi::ui::CallPages>(context.messages, context.texts, [&context, main] {
        midi::ui::CallPagesInputs inputs;
        inputs.mainWindow = main;
        // The current record's bank comes with the performance, which the
        // program does not have yet.
        inputs.picturePath = midi::callPagesPicturePath(context.programDir);
        inputs.beatOn = context.settings.setup.CheckBox18;
        return inputs;
    });
    // A missing picture only leaves the help window without it.
    midi::InstallCallPagesPicture(context.programDir);

    if (main && main->BitBtn4) {
        midi::ExternalViewers* viewers = m_viewers.get();
        QObject::connect(main->BitBtn4, &QAbstractButton::clicked, main, [viewers] { viewers->BitBtn4Click(); });
    }
}

void WindowWiring::wirePlaylist(AppContext& context, WindowSet& windows)
{
    TForm2* main = windows.Form2;
    playlist::ui::TForm4* playlistWindow = windows.Form4;
    if (!main || !playlistWindow)
        return;
    const playlist::MessageSink sink = [playlistWindow](const UserMessage& message) {
        return playlistWindow->showMessage(message);
    };
    m_playlistFile = std::make_unique<playlist::PlaylistFile>(sink);
    m_playlistContext = std::make_unique<playlist::PlaylistContext>(
        playlist::PlaylistContext{context.settings, *m_playlistFile, sink, context.programDir});
    m_songTypes = std::make_unique<AllLinksPresent>();
    m_listenTable = std::make_unique<playlist::ListenTable>(*m_playlistContext, *m_songTypes);
    m_playlistLink = std::make_unique<MainPlaylistLink>(*main);
    m_playlistController = std::make_unique<playlist::PlaylistController>(*m_playlistContext, *m_listenTable,
                                                                          *m_playlistLink, *m_songTypes);
    playlistWindow->attach(*m_playlistController, context.messages, context.settings, &context.desktop,
                           [&context](const QString& key) { return context.text(key); });
    playlistWindow->mainWindowToFront = [main] {
        main->show();
        main->raise();
        main->activateWindow();
    };

    // The main window's playlist chooser opens the picked list.
    playlist::PlaylistController* controller = m_playlistController.get();
    playlist::ListenTable* listen = m_listenTable.get();
    QObject::connect(main->ListBox7, &QListWidget::itemDoubleClicked, main,
                     [controller, listen, playlistWindow](QListWidgetItem* item) {
                         QString name = item->text();
                         if (name.endsWith(QLatin1String(".tsv"), Qt::CaseInsensitive))
                             name.chop(4);
                         controller->PlaylistName = name;
                         listen->setPlaylistEditorLoading(false);
                         listen->BuildListenTable(name);
                         controller->SortPlaylist(QStringLiteral("SNR"));
                         playlistWindow->PlaylistOpenedByButton = true;
                         playlistWindow->show();
                         playlistWindow->raise();
                         playlistWindow->activateWindow();
                     });
}

void WindowWiring::wireDatabaseBuilds(AppContext& context, WindowSet& windows, SettingsFileAccess& settingsFile)
{
    TForm2* main = windows.Form2;
    if (!main)
        return;
    m_createDatabaseHost = std::make_unique<MainCreateDatabaseHost>(context, windows, settingsFile);
    MainCreateDatabaseHost* host = m_createDatabaseHost.get();
    if (m_listenTable && main->MenuItem5) {
        m_buildPlaylists = std::make_unique<songdb::ui::ListenTablePlaylists>(*m_listenTable, *m_playlistContext);
        songdb::ui::ListenTablePlaylists* playlists = m_buildPlaylists.get();
        QObject::connect(main->MenuItem5, &QAction::triggered, main, [&context, main, host, playlists] {
            QWidget* grid = main->DBGrid1;
            const QRect gridArea = grid ? QRect(grid->mapTo(main, QPoint(0, 0)), grid->size()) : QRect();
            songdb::CreateDatabaseFlags flags = host->flags();
            songdb::ui::runCreateDatabase(context, main, gridArea, *host, *playlists, flags);
            host->apply(flags);
        });
    }
    if (main->MenuItem8) {
        QObject::connect(main->MenuItem8, &QAction::triggered, main, [&context, main, host] {
            songdb::CreateDatabaseFlags flags = host->flags();
            songdb::ui::runCreateFnrMidiFiles(context, main, main->ActiveFunctionName, flags.LongJobRunning,
                                              [host] { host->writeSettings(); });
            flags.ActiveFunctionName = main->ActiveFunctionName;
            host->apply(flags);
        });
    }
}

WindowWiring::~WindowWiring()
{
    // The ports outlive us; nothing may reach the handlers once they are gone.
    if (m_midiPorts) {
        m_midiPorts->MidiInput1().OnMidiData = {};
        m_midiPorts->MidiInput1().OnSysExData = {};
        m_midiPorts->MidiInput2().OnMidiData = {};
        m_midiPorts->MidiInput2().OnSysExData = {};
    }
}

} // namespace brenkolt::app::ui
