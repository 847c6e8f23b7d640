// Handing the windows their links to each other after creation.

#include "app/ui/window_wiring.h"

#include "app/app_context.h"
#include "app/ui/main_create_database_host.h"
#include "app/ui/main_menu_links.h"
#include "app/ui/main_playlist_link.h"
#include "app/ui/main_script_host.h"
#include "app/ui/tform1.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "midi/midi_port_selection.h"
#include "midi/set_style_stepper.h"
#include "midi/trigger_edits.h"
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
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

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

WindowWiring::WindowWiring(AppContext& context, WindowSet& windows, SettingsFileAccess& settingsFile,
                           midi::MidiPortSelection* ports)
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

WindowWiring::~WindowWiring() = default;

} // namespace brenkolt::app::ui
