// Handing the windows their links to each other after creation.

#include "app/ui/window_wiring.h"
#include "batch/ui/tform10.h"
#include "foundation/captions.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform12.h"
#include "app/ui/main_record_editing.h"
#include "app/ui/main_song_list.h"
#include "songdb/navigator_actions.h"
#include "bank/analysis_result.h"
#include "bank/bank_analyzer.h"
#include "bank/bank_of_row.h"
#include "bank/catalogues.h"
#include "bank/file_links.h"
#include "songdb/ui/link_list_handlers.h"

#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "app/session.h"
#include "capture/midi_recorder.h"
#include "capture/part_settings.h"
#include "capture/script_file_player.h"
#include "app/ui/dialog_service.h"
#include "foundation/startup_services.h"
#include "foundation/ui/db_navigator.h"
#include "app/ui/main_create_database_host.h"
#include "app/ui/info_window_views.h"
#include "app/ui/main_display_views.h"
#include "app/ui/main_file_links.h"
#include "app/ui/main_grid_services.h"
#include "app/ui/main_media_playback.h"
#include "app/ui/main_menu_links.h"
#include "app/ui/main_midi_input_links.h"
#include "app/ui/main_music_finder_effects.h"
#include "app/ui/main_music_finder_host.h"
#include "app/ui/main_song_list_views.h"
#include "app/ui/main_window_perform_view.h"
#include "app/ui/program_views.h"
#include "app/ui/main_playlist_chooser.h"
#include "app/ui/main_playlist_editor.h"
#include "app/ui/main_playlist_link.h"
#include "app/ui/main_screen_conversion.h"
#include "app/ui/main_script_host.h"
#include "app/ui/main_script_runner_host.h"
#include "app/ui/shortcut_bar_commands.h"
#include "app/ui/main_song_list.h"
#include "songdb/navigator_actions.h"
#include "bank/ui/tform19.h"
#include "app/ui/main_viewer_host.h"
#include "app/ui/performance_parts.h"
#include "app/ui/queued_hook_windows.h"
#include "app/ui/tform1.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "midi/loopback_backend.h"
#include "midi/midi_in_handlers.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "perform/call_pages_picture.h"
#include "platform/desktop/desktop.h"
#include "perform/display_exits.h"
#include "perform/linked_file_player.h"
#include "perform/display_mode.h"
#include "perform/external_viewers.h"
#include "perform/fake_desktop_windows.h"
#include "perform/main_timers.h"
#include "perform/music_finder_hand_over.h"
#include "perform/perform_rows.h"
#include "perform/perform_song.h"
#include "app/ui/tform22.h"
#include "foundation/ui/window_places.h"
#include "app/ui/text_prompt.h"
#include "perform/media_player.h"
#include "perform/song_grid_pointer.h"
#include "perform/playlist_chooser.h"
#include "perform/shortcut_bar_texts.h"
#include "perform/song_table_rows.h"
#include "midi/registration_select.h"
#include "midi/set_style_stepper.h"
#include "midi/trigger_edits.h"
#include "midi/ui/audio_link_views.h"
#include "midi/ui/beat_display_form.h"
#include "midi/ui/beat_display_views.h"
#include "midi/ui/call_pages_views.h"
#include "musicfinder/ui/music_finder_views.h"
#include "musicfinder/ui/tform6.h"
#include "musicfinder/ui/tform7.h"
#include "musicfinder/ui/tform8.h"
#include "playlist/ui/add_to_playlist_views.h"
#include "playlist/ui/playlist_window_views.h"
#include "script/ui/script_window_views.h"
#include "script/ui/shortcut_bar_views.h"
#include "sync/ui/cleaner_views.h"
#include "midi/ui/call_pages_window.h"
#include "midi/ui/tform24.h"
#include "playlist/bank_memory_song_types.h"
#include "playlist/playlist_builder.h"
#include "playlist/listen_table.h"
#include "playlist/playlist_controller.h"
#include "playlist/playlist_file.h"
#include "playlist/ui/tform18.h"
#include "playlist/ui/tform15.h"
#include "playlist/ui/tform4.h"
#include "script/mfc10_commands.h"
#include "script/vocal_harmony_list.h"
#include "script/record_settings.h"
#include "script/script_player_link.h"
#include "script/ui/form17_shortcut_bar.h"
#include "script/beat_display_control.h"
#include "script/ui/beat_display_form_link.h"
#include "script/ui/tform16.h"
#include "script/ui/tform17.h"
#include "app/ui/main_bank_export.h"
#include "app/ui/main_bank_tools.h"
#include "app/ui/main_change_entries.h"
#include "app/ui/main_link_rewrite.h"
#include "app/ui/main_song_import.h"
#include "batch/ui/tform9.h"
#include "songdb/ui/bank_tools.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"
#include "platform/dbf/table.h"
#include "songdb/ui/create_database_adapters.h"
#include "songdb/ui/create_database_runner.h"
#include "songdb/ui/song_grid.h"

#include <QAction>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace brenkolt::app::ui {

namespace {

// "Get Style" of the script window, which the Set Style window ticks off.
class ScriptGetStyleBox final : public midi::GetStyleBox {
public:
    // Keeps the set rather than the script window, so Form16 and its box are looked up at each
    // call and no pointer to a single window is held here.
    explicit ScriptGetStyleBox(WindowSet& windows) : m_windows(windows) {}
    // The box is changed by program, not by a click: setChecked emits toggled when the state
    // really changes but not clicked, so handlers that listen for the user's click stay quiet.
    void setGetStyle(bool checked) override
    {
        // A set without a script window, or a script window without this box, drops the request;
        // the Set Style window gets no sign of that.
        if (m_windows.Form16 && m_windows.Form16->CheckBox31)
            m_windows.Form16->CheckBox31->setChecked(checked);
    }

private:
    WindowSet& m_windows;
};

// A double-click on the chooser where no entry lies.
class ChooserDoubleClick final : public QObject {
public:
    // The list is the QObject parent, so the filter is deleted with the list and needs no owner of
    // its own. The chooser is merely borrowed and has to be there whenever the list can still
    // receive a double-click.
    ChooserDoubleClick(QListWidget& list, perform::PlaylistChooser& chooser)
        : QObject(&list), m_list(list), m_chooser(chooser)
    {
    }

protected:
    // Complements the list's itemDoubleClicked signal, which reports double-clicks on entries.
    // Here a double-click counts just where no entry lies, so the two routes never answer the same
    // click and chooserDoubleClicked runs once for it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            // The filter sits on the list's viewport, so the event's position is already in
            // viewport coordinates, which is what indexAt expects. Installed on the list itself,
            // the point could be off by the frame.
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (!m_list.indexAt(at).isValid())
                m_chooser.chooserDoubleClicked();
        }
        // The event is watched, not consumed: the base class returns false, so the list still
        // handles the double-click in its usual way.
        return QObject::eventFilter(watched, event);
    }

private:
    QListWidget& m_list;
    perform::PlaylistChooser& m_chooser;
};

} // namespace

// The input handlers and the beat display need each other: the handlers'
// clock drives the display, the display reads the clock's time signature. The
// handlers are made first and reach the display through this relay.
class BeatDisplayRelay final : public midi::BeatDisplayView {
public:
    // False in two cases the caller can't tell apart: no target has been set yet, or the target
    // itself says it doesn't exist. Either way the clock sees a program without a beat display.
    bool BeatDisplayExists() const override { return target && target->BeatDisplayExists(); }
    // Like the other setters of this relay, a call that comes before the target is set is dropped,
    // not stored; the display doesn't catch up on it later.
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

    // Borrowed, not owned. wireMidiInput sets it right after it has made the beat display form,
    // and it stays null when there is no main window, because no form is made then.
    midi::BeatDisplayView* target = nullptr;
};

// Builds the links in an order the steps depend on: each wire method uses members that earlier
// ones have filled. The members in the initialiser list are built in the order the class declares
// them, so m_menuLinks has to be declared before m_scriptHost, whose constructor takes
// *m_menuLinks.
WindowWiring::WindowWiring(foundation::AppContext& context, WindowSet& windows, foundation::SettingsFileAccess& settingsFile,
                           midi::MidiPortSelection* ports, midi::MidiPorts* midiPorts,
                           platform::DesktopWindows* desktopWindows)
    : m_menuLinks(std::make_unique<MainMenuLinks>(windows, context)),
      m_scriptHost(std::make_unique<MainScriptHost>(windows, *m_menuLinks, settingsFile)),
      m_getStyleBox(std::make_unique<ScriptGetStyleBox>(windows)),
      m_windows(windows)
{
    if (windows.Form2)
        windows.Form2->setMenuLinks(*m_menuLinks);

    if (windows.Form16) {
        // A bundle of pointers into the context, the session and this object, so all three must
        // remain in place while the script window uses it. `ports` may be null here, since the
        // substitute ports are made later, in wirePerformance.
        script::ui::ScriptWindowServices services;
        services.settings = &context.settings;
        services.messages = &context.messages;
        services.ports = ports;
        services.host = m_scriptHost.get();
        // The same part settings object is handed over twice, here and as partSettings below, so
        // what is changed through one member is seen through the other.
        services.record = &windows.session().partSettings();
        services.mainWindow = windows.Form2;
        services.clock = &context.clock;
        services.desktop = &context.desktop;
        services.languageCode = context.LanguageCode;
        services.text = [&context](const QString& key) { return context.text(key); };
        services.partSettings = &windows.session().partSettings();
        services.voices = &windows.session().catalogues().voices;
        windows.Form16->setServices(services);
        windows.Form16->setRecorder(&windows.session().recorder());
    }

    if (midi::ui::TForm24* setStyle = windows.Form24) {
        // Holds the pointer as the caller gave it. With no ports the answer is false and nothing
        // is sent or checked; otherwise CheckOnly is passed on unchanged, and the port selection
        // decides what it means.
        setStyle->setHexSender([ports](const QString& text, bool CheckOnly) {
            return ports && ports->SendHexString(text, CheckOnly);
        });
        setStyle->setGetStyleBox(m_getStyleBox.get());
        setStyle->setMessageService(&context.messages);
    }

    // Leaving one of Setup's trigger edits stores its trigger at once and
    // shows the text as stored.
    if (TForm1* setup = windows.Form1) {
        // One row ties an edit's number to the setting it fills and to the function that stores
        // it. A pointer to member lets one loop serve all the rows: row 20 writes
        // setup.triggerPrevPage and then calls storePrevPageTrigger.
        struct TriggerEdit {
            int number;
            QString foundation::SetupValues::*text;
            void (*exit)(foundation::Settings&);
        };
        const TriggerEdit edits[] = {{20, &foundation::SetupValues::triggerPrevPage, &midi::storePrevPageTrigger},
                                     {21, &foundation::SetupValues::triggerEndSong, &midi::storeEndSongTrigger},
                                     {22, &foundation::SetupValues::triggerNextPage, &midi::storeNextPageTrigger},
                                     {24, &foundation::SetupValues::triggerNextSong, &midi::storeNextSongTrigger}};
        for (const TriggerEdit& e : edits) {
            QLineEdit* edit = setup->edit(e.number);
            // An edit that Setup doesn't have is passed over, and the remaining rows are still
            // connected.
            if (!edit)
                continue;
            // The row is captured by copy because the table is a local array that is gone when the
            // user leaves the edit. The edit is also the connection's context, so the connection
            // ends with it.
            QObject::connect(edit, &QLineEdit::editingFinished, edit, [&context, edit, e] {
                // The typed text must be in the settings before the call, because the exit
                // function is given nothing but the settings. Whatever it leaves there is written
                // back to the edit; setText doesn't emit editingFinished, so this can't start the
                // handler again.
                context.settings.setup.*e.text = edit->text();
                e.exit(context.settings);
                edit->setText(context.settings.setup.*e.text);
            });
        }
    }

    // Comes before wireDatabaseBuilds and wirePerformance: the first needs m_listenTable and
    // m_playlistContext for its builds, the second passes m_playlistContext and m_playlistLink on.
    wirePlaylist(context, windows);
    if (TForm2* main = windows.Form2) {
        // The main window gets a bare pointer and this object stays the owner, so the destructor
        // takes the pointer back before the conversion goes.
        m_screenConversion = std::make_unique<MainScreenConversion>(context, windows);
        main->setScreenConversion(m_screenConversion.get());
    }
    // Needed by what follows: the next line builds m_fnrLinks on it, and wireDatabaseBuilds gives
    // it to the tools that change links inside bank files.
    m_fileLinks = makeMainFileLinks(context, windows, settingsFile);
    m_fnrLinks = makeMainFnrLinks(context, windows, settingsFile, *m_fileLinks);
    if (TForm2* main = windows.Form2)
        main->songList().recordEditing().navigatorActions().setFnrColumnActions(m_fnrLinks.get());
    if (TForm2* main = windows.Form2) {
        bank::FileLinks& links = *m_fileLinks;
        // Binds the object behind m_fileLinks, not the member, so a new object put into
        // m_fileLinks later would leave this link pointing at the old one.
        main->linkLists().links().SetMemoryFileLink = [&links](const QString& bankFile, const QString& newFolder,
                                                                 const QString& oldFolder, const QString& fileName,
                                                                 int memory, QChar kind) {
            links.SetMemoryFileLink(bankFile, newFolder, oldFolder, fileName, memory, kind);
        };
        main->linkLists().setSourceVoiceChooser(windows.Form19);
        main->linkLists().links().pump = &context.pump;
    }
    // The builder's notes belong to the window that runs it.
    playlist::PlaylistContext builderContext = windows.session().playlistContext();
    if (playlist::ui::TForm15* editor = windows.Form15) {
        builderContext.messages = [&context, editor](const foundation::UserMessage& message) {
            return context.messages.show(editor, message);
        };
    }
    m_playlistBuilder = std::make_unique<playlist::PlaylistBuilder>(builderContext, windows.session().songTypes());
    wirePlaylistEditor(context, windows, *m_playlistBuilder);
    wireDatabaseBuilds(context, windows, settingsFile);
    // Makes m_inputHandlers and m_performanceLink. wireViewers needs the link, wireScriptPlayer
    // needs the handlers' clock, and wirePerformance needs both, so this call can't move below
    // them.
    wireMidiInput(context, windows, settingsFile, ports, midiPorts);
    wireViewers(context, windows, desktopWindows);
    wireScriptPlayer(context, windows);
    // Last, because it takes references to nearly everything made above: the handlers, the
    // viewers, the call pages, the beat display and the playlist link.
    wirePerformance(context, windows, settingsFile, ports, midiPorts, desktopWindows);
}

// The script player reaches the clock's counters, the beat display and the
// viewer through links made here, above both; the clock reaches the player's
// run condition through the monitor link's beat hook.
void WindowWiring::wireScriptPlayer(foundation::AppContext& context, WindowSet& windows)
{
    script::ui::TForm16* scriptWindow = windows.Form16;
    // Leaves m_scriptRunnerHost null, which the destructor reads as "the session's runner was
    // never given links from here".
    if (!scriptWindow)
        return;
    m_scriptRunnerHost = std::make_unique<MainScriptRunnerHost>(windows, context.desktop);
    // Reads the counters from the input handlers' own clock, so script conditions on beats go by
    // the same count that incoming MIDI clock advances.
    m_scriptCounters = std::make_unique<script::BeatClockCounters>(m_inputHandlers->clock);
    m_scriptPages = std::make_unique<MainViewerPages>(*m_viewers);
    script::ScriptEditor& script = windows.session().script();
    script::ScriptRunner& runner = script.runner();
    runner.setHost(m_scriptRunnerHost.get());
    runner.setBeatCounters(m_scriptCounters.get());
    runner.setViewerPages(m_scriptPages.get());
    script.beat().setViewerPages(m_scriptPages.get());
    // The form exists only when wireMidiInput found a main window. One link object then goes to
    // three users, the runner, the script's beat control and the script host, and the destructor
    // has to clear all three.
    if (m_beatDisplay) {
        // The time signature code is the clock's own member, the same one the beat display form
        // and the song performer are given, so they all start from one value.
        m_scriptBeatDisplay = std::make_unique<script::ui::BeatDisplayFormLink>(
            *m_beatDisplay, m_inputHandlers->clock.BeatSignatureCode);
        runner.setBeatDisplay(m_scriptBeatDisplay.get());
        script.beat().setBeatDisplay(m_scriptBeatDisplay.get());
        m_scriptHost->setBeatDisplay(m_scriptBeatDisplay.get());
    }
    // Only the user's own clicks on "RSC" are the choice that enabling it
    // again brings back.
    if (TForm2* main = windows.Form2; main && main->checkBox12()) {
        MainScriptRunnerHost* host = m_scriptRunnerHost.get();
        // The present state has to be taken over by hand, since the signal below reports later
        // clicks and says nothing about how the box stands now.
        host->setScriptControlEnabled(main->checkBox12()->isChecked());
        // clicked, not toggled: toggled would also fire when the program sets or clears the box,
        // and the host would then take that for the user's choice.
        QObject::connect(main->checkBox12(), &QAbstractButton::clicked, main,
                         [host](bool checked) { host->setScriptControlEnabled(checked); });
    }
}

// Display mode with its ways out and the shortcut bar, the song performer
// and the main window's timers, with the two hosts over the windows; then the
// stand-ins the viewers, the script window and the message windows used are
// pointed at them.
void WindowWiring::wirePerformance(foundation::AppContext& context, WindowSet& windows, foundation::SettingsFileAccess& settingsFile,
                                   midi::MidiPortSelection* ports, midi::MidiPorts* midiPorts,
                                   platform::DesktopWindows* desktopWindows)
{
    TForm2* main = windows.Form2;
    script::ui::TForm17* bar = windows.Form17;
    // Display mode needs both the main window and the bar. Returning here leaves m_performance and
    // m_media null: the destructor skips its performance block and linkedFilePlayback answers
    // null.
    if (!main || !bar)
        return;

    // Without the program's ports, ports of our own that list no devices:
    // everything is built, and sending reaches no output.
    if (!ports || !midiPorts) {
        // Made when either one is missing, as the substitute selection is itself built on a
        // MidiPorts. With a selection but no ports, the given selection stays in use and the gates
        // come from these ports.
        m_noMidiBackend = std::make_unique<midi::MidiLoopbackBackend>();
        m_noMidiPorts = std::make_unique<midi::MidiPorts>(*m_noMidiBackend);
    }
    // Replaces the local pointer, so below this point `ports` is never null and can be
    // dereferenced without a test.
    if (!ports) {
        m_noPortSelection = std::make_unique<midi::MidiPortSelection>(*m_noMidiPorts);
        ports = m_noPortSelection.get();
    }
    // One set of gates for the whole performance: the long jobs, the script window, display mode,
    // the performer and the timers all receive this object, so a pause set by one is seen by the
    // others.
    midi::MidiInputGates& gates = midiPorts ? midiPorts->gates() : m_noMidiPorts->gates();
    // The long jobs and the script window's edits pause keyboard input here.
    if (m_createDatabaseHost)
        m_createDatabaseHost->setInputGates(&gates);
    m_scriptHost->setInputGates(&gates);
    // Form12 and Form10 get a direct link to the gates. The other tools report through
    // m_createDatabaseHost, which was given the same gates just above.
    if (windows.Form12)
        windows.Form12->setLongJobRunningLink([&gates](bool running) { gates.setLongJobRunning(running); });
    if (windows.Form10)
        windows.Form10->setLongJobRunningLink([&gates](bool running) { gates.setLongJobRunning(running); });
    // Relies on wireViewers having run with the same argument: it makes m_noDesktopWindows exactly
    // when desktopWindows is null, so one of the two is there.
    platform::DesktopWindows& otherWindows = desktopWindows ? *desktopWindows : *m_noDesktopWindows;
    // Display mode's handlers run from the event loop, not inside the
    // desktop layer's reading of its connection.
    m_hookWindows = std::make_unique<QueuedHookWindows>(otherWindows);
    m_registrationState = std::make_unique<midi::RegistrationState>();
    // Remembered for the destructor, which has no context at hand and must take the modal hook off
    // the message service.
    m_messages = &context.messages;

    // Gives the bar the settings, the monitors and a way to write the settings file. The writer
    // holds a reference to settingsFile, which is why the destructor hands the bar an empty
    // placement.
    bar->setPlacement({&context.settings, &context.MonitorRects,
                       [&settingsFile] { settingsFile.SetupFile(QLatin1Char('W')); }, &context.desktop});

    Session& session = windows.session();
    // Wraps the session's performance and display states and is then filled step by step. Many of
    // the lines below dereference a part made a few lines earlier, so moving one up can
    // dereference a null pointer.
    m_performance = std::make_unique<PerformanceParts>(session.performance(), session.display());
    PerformanceParts& parts = *m_performance;
    songdb::SongDatabase& database = session.songDatabase();

    parts.gates = &gates;
    const bank::RegistrationSequenceInfo& sequence = session.analyzer().state().sequence;
    // Each window's views, beside the window; the program's around them.
    parts.program = std::make_unique<ProgramViews>(context, windows, parts, *m_viewers, otherWindows);
    parts.mainDisplay = std::make_unique<MainDisplayViews>(context, windows, parts, *m_performanceLink);
    parts.songList = std::make_unique<MainSongListViews>(context, windows, parts, *m_performanceLink);
    parts.info = std::make_unique<InfoWindowViews>(context, windows);
    parts.playlistWindow = std::make_unique<playlist::ui::PlaylistWindowViews>(windows.Form4, context.MonitorRects);
    parts.addToPlaylist = std::make_unique<playlist::ui::AddToPlaylistViews>(windows.Form18);
    parts.musicFinder = std::make_unique<musicfinder::ui::MusicFinderViews>(windows.Form6, windows.Form7, windows.Form8,
                                                                            context.MonitorRects, context.desktop);
    parts.cleaner = std::make_unique<sync::ui::CleanerViews>(windows.Form14);
    parts.scriptWindow = std::make_unique<script::ui::ScriptWindowViews>(
        session.script(), windows.Form16, script::ui::ScriptWindowLinks{context.settings, *m_playerLink, sequence});
    // Needs the script window's views and the program's views as references, so it follows both of
    // them. Display mode and the legends don't exist yet and are supplied by setPerformance
    // further down.
    parts.shortcutBarViews = std::make_unique<script::ui::ShortcutBarViews>(
        bar, script::ui::ShortcutBarLinks{parts.display, parts.performance, gates, context.MonitorRects,
                                          *parts.scriptWindow, *parts.program, sequence});
    parts.beatDisplay = std::make_unique<midi::ui::BeatDisplayViews>(m_inputHandlers->clock, m_beatDisplay.get());
    parts.callPages = std::make_unique<midi::ui::CallPagesViews>(*m_callPages, context.MonitorRects);
    parts.audioLink = std::make_unique<midi::ui::AudioLinkViews>(windows.Form5);
    // Filled by position, so the order has to follow the struct's members. An object may serve
    // several roles: shortcutBarViews stands first and ninth, mainDisplay fourth and fifth, which
    // makes twelve entries over ten objects. Display mode, its exits and the hand-over all receive
    // this same set.
    const perform::DisplayModeViews displayViews{*parts.shortcutBarViews, *parts.scriptWindow, *parts.beatDisplay,
                                                 *parts.mainDisplay,      *parts.mainDisplay,  *parts.program,
                                                 *parts.playlistWindow,   *parts.addToPlaylist, *parts.shortcutBarViews,
                                                 *parts.musicFinder,      *parts.callPages,    *parts.info};

    parts.shortcutBar = std::make_unique<script::ui::Form17ShortcutBar>(*bar);
    parts.legends = std::make_unique<perform::ShortcutBarLegends>(*parts.shortcutBar, *parts.shortcutBarViews,
                                                              context.settings, context.programDir);
    parts.displayMode = std::make_unique<perform::DisplayMode>(parts.display, parts.performance, m_viewers->state(),
                                                            gates, *m_hookWindows, context.clock, context.settings,
                                                            displayViews, context.pump);
    // Closes a circle: display mode is built on views that include this one, and this one needs
    // display mode. The views are therefore made first and told about it afterwards.
    parts.shortcutBarViews->setPerformance(parts.displayMode.get(), parts.legends.get());
    parts.songRows = std::make_unique<perform::SongTableRows>(database);
    auto performRows = std::make_unique<perform::SongDatabasePerformRows>(database);
    // Taken before the move, because performRows is null after it. The move passes on ownership
    // and leaves the object where it is, so this reference stays good for RegistrationSelect,
    // which is given the rows under their concrete type.
    perform::SongDatabasePerformRows& registrationRows = *performRows;
    parts.performRows = std::move(performRows);
    parts.exits = std::make_unique<perform::DisplayModeExits>(perform::DisplayExitParts{
        parts.display, parts.performance, m_inputHandlers->received, gates, *m_viewers, *parts.displayMode,
        *parts.legends, *parts.songRows, *m_performanceLink, context.desktop, context.clock, context.settings,
        context.MonitorRects, displayViews, context.pump});
    // The second half of another circle: the exits are built with a reference to display mode, and
    // display mode gets its pointer to the exits now that they exist.
    parts.displayMode->setExits(parts.exits.get());
    parts.displayMode->setShortcutBarTexts(parts.legends.get());
    parts.handOver = std::make_unique<perform::MusicFinderHandOver>(perform::MusicFinderHandOverLinks{
        parts.display, *m_performanceLink, *m_viewers, *parts.displayMode, *parts.exits, context.settings,
        context.MonitorRects, context.desktop, context.clock, context.pump, displayViews});
    parts.musicFinder->setHandOver(parts.handOver.get());
    // The number keys, the pad and the voice sets play through the windows' ports.
    capture::ScriptFilePlayer& player = session.scriptFilePlayer();
    // `ports` has been made non-null above, so the player has a sender in a program without MIDI
    // too; with the substitute ports its data reaches no output.
    player.setSender(ports);
    parts.shortcutBarViews->setScriptFilePlayer(&player, [&context, main](const foundation::UserMessage& alert) {
        context.messages.show(main, alert);
    });
    parts.select = std::make_unique<midi::RegistrationSelect>(context.settings, m_inputHandlers->received,
                                                              *m_registrationState, *ports, registrationRows,
                                                              context.clock);

    // The internal player sends to the output ticked last of these ports.
    m_media = std::make_unique<MainMediaPlayback>(MainMediaPlayback::Links{
        context, windows, *m_viewers, *m_performanceLink, midiPorts ? *midiPorts : *m_noMidiPorts, *ports});

    parts.mainWindow =
        std::make_unique<MainWindowPerformView>(context, windows, *m_performanceLink, &m_media->player());
    // Collects references to the parts made so far, so it must stay below them. As in the display
    // views, one object can fill two positions: parts.program is both the ninth and the last of
    // the perform views.
    parts.performer = std::make_unique<perform::SongPerformer>(perform::SongPerformerLinks{
        context.settings, parts.performance, parts.display, *m_performanceLink, m_inputHandlers->received, gates,
        *ports, *parts.select, *m_viewers, otherWindows, context.desktop, context.clock, *parts.performRows,
        perform::PerformViews{*parts.mainWindow, *parts.audioLink, *parts.playlistWindow, *parts.musicFinder,
                                               *parts.info, *parts.scriptWindow, *parts.beatDisplay,
                                               *parts.shortcutBarViews, *parts.program, *parts.callPages,
                                               *parts.program},
        context.pump,
        m_inputHandlers->clock.BeatSignatureCode});
    // Works on the live states of the performance, the display, the viewers and the MIDI input
    // rather than on copies made here, so the timers can notice what the other parts change
    // between two ticks.
    parts.timers = std::make_unique<perform::MainTimers>(
        perform::MainTimersState{parts.performance, parts.display, m_viewers->state(), m_inputHandlers->triggers,
                              m_inputHandlers->received, m_inputHandlers->clock.MidiStartReceived, gates},
        context.clock, context.desktop, *m_performanceLink, context.settings, *ports,
        perform::MainTimersViews{*parts.program, *parts.songList, *parts.songList, *parts.playlistWindow,
                                 *parts.addToPlaylist, *parts.program, *parts.shortcutBarViews, *parts.scriptWindow,
                                 *parts.musicFinder, *parts.cleaner, *parts.callPages},
        context.pump);

    // Waits until the performer and the timers exist. The playlist link is null when the set has
    // no Form4. The destructor calls disconnectPerformance with the same parts and link to undo
    // this.
    connectPerformance(windows, parts, m_playlistLink.get());
    perform::SongPerformer* performer = parts.performer.get();
    m_media->setStopButton([performer] { performer->stopInternalPlayback(); });
    connectSongGridPointer(context, windows, parts, m_media->player().state());
    // Has a result from here on, because linkedFilePlayback answers null until m_media has been
    // made in this method.
    if (TForm2* main = windows.Form2)
        main->linkLists().setPlayback(linkedFilePlayback());

    // These three were made before there was a performance and have worked without one so far.
    // They get it once it is complete, and the destructor sets all three back to null before it
    // frees it.
    m_viewerHost->setPerformance(&parts);
    m_performanceLink->setPerformance(&parts);
    m_scriptHost->setPerformance(&parts);
    script::ui::ShortcutBarViews* barViews = parts.shortcutBarViews.get();
    // The hook window object is the connection's context, so the connection ends when that object
    // is destroyed, even if the bar's button lives on.
    QObject::connect(bar->Button1, &QPushButton::clicked, m_hookWindows.get(),
                     [barViews] { barViews->returnToProgrammeControl(); });
    if (musicfinder::ui::TForm6* finder = windows.Form6) {
        m_musicFinderHost =
            std::make_unique<MainMusicFinderHost>(context, windows, parts, &m_media->player().state());
        // Mostly pointers into the session, the parts and this object. The destructor therefore
        // calls detach on the finder before the performance is freed.
        musicfinder::ui::TForm6Links links;
        links.context = &context;
        links.table = &session.musicFinder();
        links.browsing = &session.musicFinderBrowsing();
        links.ports = ports;
        links.display = &parts.display;
        links.performance = &parts.performance;
        links.host = m_musicFinderHost.get();
        links.loadCsv = windows.Form7;
        links.exportWindow = windows.Form8;
        links.styles = &session.catalogues().styles;
        links.finder = &session.styleFinder();
        links.player = &player;
        links.bar = parts.shortcutBar.get();
        links.barState = &parts.legends->state();
        links.writeSettings = [&settingsFile] { settingsFile.SetupFile(QLatin1Char('W')); };
        // Without a dialog service the three choosers stay unset in the links; the finder is
        // attached all the same.
        if (DialogService* dialogs = windows.dialogs()) {
            links.chooseOpenFile = [dialogs](QWidget* owner, const QString& start, const QString& filter) {
                return dialogs->chooseOpenFile(owner, start, filter);
            };
            links.chooseSaveFile = [dialogs](QWidget* owner, const QString& start, const QString& filter) {
                return dialogs->chooseSaveFile(owner, start, filter);
            };
            links.chooseFolder = [dialogs](QWidget* owner, const QString& start) {
                return dialogs->chooseFolder(owner, start);
            };
        }
        finder->attach(links);
    }
    if (script::ui::TForm16* scriptWindow = windows.Form16) {
        // "Clear Eff." is the Music Finder's "Clear-Eff.".
        m_musicFinderEffects = std::make_unique<MainMusicFinderEffects>(windows.Form6);
        scriptWindow->setMusicFinderEffects(m_musicFinderEffects.get());
        // Needs the script window as well as the bar, so in a set without Form16 the header
        // signals below are not connected at all.
        m_shortcutCommands = std::make_unique<ShortcutBarCommands>(ShortcutBarCommandLinks{
            *bar, *scriptWindow, *m_viewers, parts.display, otherWindows, context.messages, context.MonitorRects});
        ShortcutBarCommands* commands = m_shortcutCommands.get();
        QObject::connect(bar, &script::ui::TForm17::HeaderControl1SectionClick, bar,
                         [commands](int section) { commands->HeaderControl1SectionClick(section); });
        // Of the pointer's two coordinates only x is passed on, and the release handler below
        // passes on neither; the commands work from the place along the header.
        QObject::connect(bar, &script::ui::TForm17::HeaderControl1MouseDown, bar,
                         [commands](Qt::MouseButton button, int x, int) { commands->HeaderControl1MouseDown(button, x); });
        QObject::connect(bar, &script::ui::TForm17::HeaderControl1MouseUp, bar,
                         [commands](Qt::MouseButton button, int, int) { commands->HeaderControl1MouseUp(button); });
        QObject::connect(bar, &script::ui::TForm17::HeaderControl1MouseWheel, bar,
                         [commands](int x, int delta) { commands->HeaderControl1MouseWheel(x, delta); });
    }
    perform::DisplayMode* displayMode = parts.displayMode.get();
    // Opening and closing come as a pair: the pointer hold is released before a box opens and
    // restored after it closes. The hook captures display mode, which belongs to m_performance, so
    // the destructor must remove the hook before the performance goes.
    context.messages.setModalHook([displayMode](bool opening) {
        if (opening)
            displayMode->ReleasePointerHold();
        else
            displayMode->RestorePointerHold();
    });

    // "Add to playlist", which display mode's key opens.
    if (playlist::ui::TForm18* addTo = windows.Form18) {
        TForm2* main = windows.Form2;
        perform::ShortcutBarLegends* legends = parts.legends.get();
        // Filled by position. The callbacks ask for the table, the legends' file and the display
        // state at the moment they run, so they follow later changes instead of holding what was
        // true at start.
        addTo->setLinks(playlist::ui::AddToPlaylistLinks{
            m_playlistContext,
            [&database] { return static_cast<const platform::dbf::Table*>(database.Dbf1()); },
            [&context, main, addTo](const foundation::UserMessage& note, bool overMain, int ms) {
                context.messages.show(overMain ? static_cast<QWidget*>(main) : addTo, note, ms);
            },
            [addTo](QString& name) {
                const std::optional<QString> typed =
                    askTextOverOwner(addTo, foundation::caption("Question"), foundation::caption("Playlist name?"), {});
                // A cancelled box and an accepted empty name both leave `name` empty; the returned
                // flag is what tells them apart: false for the first, true for the second.
                name = typed.value_or(QString());
                return typed.has_value();
            },
            [displayMode, legends] { displayMode->LeaveAddToPlaylist(legends->state().ShortcutBarFile); },
            // Only while the window is up: an activation the window manager
            // hands over after the way back to display mode would leave the
            // bar 0 high, which unmaps it.
            [barViews, addTo, &display = parts.display] {
                if (addTo->isVisible() && !display.DisplayModeActive)
                    barViews->setBarHeight(0);
            }});
        addTo->selectDrive(context.settings.setup.driveLetter);
        // Copies the chooser's palette as it stands now, so that both lists start in the same
        // colours.
        if (main && main->listBox7())
            addTo->ListBox1->setPalette(main->listBox7()->palette());
    }
}

// The pointer over the song grid: entering brings the main window back to
// the front of the stage, leaving it without Ctrl ends internal playback.
void WindowWiring::connectSongGridPointer(foundation::AppContext& context, WindowSet& windows, PerformanceParts& parts,
                                          const perform::PlaybackState& playback)
{
    // Used without a test because the one caller, wirePerformance, has already returned when there
    // is no main window.
    TForm2* main = windows.Form2;
    songdb::ui::SongGrid* grid = main->songGrid();
    // Context object for both grid connections. It belongs to the parts, so the connections end
    // with them, and the display state and the performer captured below aren't reached after that.
    QObject* connections = parts.connections.get();
    const perform::DisplayModeState& display = parts.display;
    QObject::connect(grid, &songdb::ui::SongGrid::mouseEntered, connections,
                     [&context, &windows, &display, &playback, main] {
                         main->ShowStatusHelp(false);
                         if (script::ui::TForm17* bar = windows.Form17)
                             bar->songGridEntered(context.settings.setup.pdfWordSetup);
                         QWidget* playlist = windows.Form4;
                         // The handler gathers facts, lets perform::songGridEntered decide, and
                         // carries out the steps it returns. A new condition therefore belongs in
                         // that function, with its fact added here, and not in the widget code.
                         perform::GridEnterFacts facts;
                         facts.mainFrame = main->frameGeometry();
                         facts.playlistShown = playlist && playlist->isVisible();
                         // Filled only for a shown playlist; otherwise the frame keeps its default
                         // and playlistShown tells the decision not to rely on it.
                         if (facts.playlistShown)
                             facts.playlistFrame = playlist->frameGeometry();
                         // monitorOf gives an index into the monitor list. It is used without a
                         // range check, so the list must not be empty and the index must belong to
                         // this same list.
                         const int monitor = foundation::ui::monitorOf(context.MonitorRects, main);
                         facts.mainMonitorTop = context.MonitorRects[size_t(monitor)].Top;
                         facts.setupShown = windows.Form1 && windows.Form1->isVisible();
                         facts.displayModeActive = display.DisplayModeActive;
                         facts.externalPlayerRunning = playback.ExternalPlayerRunning;
                         // isHidden looks at the button's own flag. Unlike isVisible it doesn't
                         // turn with the parent, so a button that hasn't been hidden still counts
                         // as shown while the main window itself is out of sight.
                         facts.displayButtonShown = !main->bitBtn4()->isHidden();
                         facts.musicFinderFromDisplayMode = display.MusicFinderFromDisplayMode;
                         const perform::GridEnterSteps steps = perform::songGridEntered(facts);
                         // The target is optional: no value means the playlist stays where it is.
                         // `playlist` is null in a set without Form4, so a target may be returned
                         // only when playlistShown was true.
                         if (steps.playlistTo)
                             playlist->move(*steps.playlistTo);
                         if (steps.showMain)
                             main->show();
                     });
    if (playlist::ui::TForm4* playlist = windows.Form4)
        playlist->mayComeForward = [&windows, &display, &playback] {
            return !(windows.Form1 && windows.Form1->isVisible()) && !display.DisplayModeActive
                && !playback.ExternalPlayerRunning && !display.MusicFinderFromDisplayMode;
        };
    perform::SongPerformer* performer = parts.performer.get();
    // With Ctrl held, or with bitBtn6 hidden, nothing happens at all: playback goes on and the
    // main window is neither restored nor raised.
    QObject::connect(grid, &songdb::ui::SongGrid::mouseLeft, connections, [&windows, main, performer](bool ctrlHeld) {
        if (ctrlHeld || main->bitBtn6()->isHidden())
            return;
        performer->stopInternalPlayback();
        main->showNormal();
        // While Form22 is visible the main window is still restored but not raised, so that it
        // doesn't cover that window.
        if (!(windows.Form22 && windows.Form22->isVisible()))
            main->raise();
    });
}

void WindowWiring::wireMidiInput(foundation::AppContext& context, WindowSet& windows, foundation::SettingsFileAccess& settingsFile,
                                 midi::MidiPortSelection* ports, midi::MidiPorts* midiPorts)
{
    // The order here resolves the loop between handlers and display: host, links and relay first,
    // then the handlers, then the form that reads the handlers' clock, and finally the form as the
    // relay's target.
    m_inputHost = std::make_unique<MainMidiInputHost>(windows, context.desktop, ports);
    m_monitorLink = std::make_unique<MainScriptMonitorLink>(windows);
    m_playerLink = std::make_unique<MainScriptPlayerLink>(windows);
    m_beatRelay = std::make_unique<BeatDisplayRelay>();
    m_inputLinks = std::make_unique<midi::MidiInputLinks>(midi::MidiInputLinks{
        context.settings, *m_inputHost, *m_monitorLink, *m_playerLink, windows.session().recorder(), *m_beatRelay});
    m_inputHandlers = std::make_unique<midi::MidiInputHandlers>(*m_inputLinks);
    // Made empty, long before a performance exists, because the beat display already needs its
    // BeatDisplayShown flag and the viewers need the link itself. wirePerformance attaches the
    // performance to it at the end.
    m_performanceLink = std::make_unique<MainPerformanceLink>();
    m_scriptHost->setPerformanceFlags(&m_performanceLink->flags());

    if (TForm2* main = windows.Form2) {
        midi::ui::MainBeatControls controls;
        controls.Form2 = main;
        controls.ComboBox3 = main->comboBox3();
        controls.SpeedButton1 = main->speedButton1();
        controls.BitBtn9 = main->bitBtn9();
        controls.DBNavigator1 = main->dbNavigator1();
        controls.Edit3 = main->edit3();
        // Filled by position. Several entries are references to members of the handlers and of the
        // performance link, so both objects must outlive the form.
        midi::ui::BeatDisplayLinks links{context.settings,
                                         context.MonitorRects,
                                         *m_playerLink,
                                         *m_monitorLink,
                                         context.clock,
                                         m_inputHandlers->clock.BeatSignatureCode,
                                         m_performanceLink->flags().BeatDisplayShown,
                                         [&settingsFile] { settingsFile.SetupFile(QLatin1Char('W')); },
                                         // Hidden only while the bar is in its edit mode.
                                         [bar = windows.Form17] {
                                             // isVisibleTo(bar) asks whether the header would show
                                             // if the bar were shown, so a bar that is itself
                                             // hidden still gives true. Without a bar the answer
                                             // is false.
                                             return bar && bar->HeaderControl1->isVisibleTo(bar);
                                         },
                                         [main](bool show) { main->ShowStatusHelp(show); }};
        m_beatDisplay = std::make_unique<midi::ui::BeatDisplayForm>(links, controls);
        // From here on, what the clock sends to the relay reaches the form; until now it was
        // dropped.
        m_beatRelay->target = m_beatDisplay.get();
        midi::ui::BeatDisplayForm* beat = m_beatDisplay.get();
        m_performanceLink->closeBeatDisplay = [beat] { beat->CloseBeatDisplay(); };
        if (main->speedButton1())
            QObject::connect(main->speedButton1(), &QAbstractButton::clicked, beat,
                             [beat] { beat->SpeedButton1Click(); });
        // Only the user's choice counts, not the list being filled or set.
        if (main->comboBox3())
            QObject::connect(main->comboBox3(), &QComboBox::activated, beat, [beat] { beat->ComboBox3Change(); });
    }

    // Kept so that the destructor can take the handlers off these ports; null when the caller gave
    // none.
    m_midiPorts = midiPorts;
    // The final step, so that the first message from a port finds the handlers, the links and the
    // beat display complete. Substitute ports are never connected to the handlers.
    if (midiPorts)
        m_inputHandlers->connect(*midiPorts);
}

void WindowWiring::wireViewers(foundation::AppContext& context, WindowSet& windows, platform::DesktopWindows* desktopWindows)
{
    // Changes the local pointer only. wirePerformance receives the caller's original null and goes
    // back to m_noDesktopWindows itself.
    if (!desktopWindows) {
        m_noDesktopWindows = std::make_unique<perform::NoDesktopWindows>();
        desktopWindows = m_noDesktopWindows.get();
    }
    m_viewerHost = std::make_unique<MainViewerHost>(windows, context.messages, *m_performanceLink);
    m_viewers = std::make_unique<perform::ExternalViewers>(context.desktop, *desktopWindows, context.clock,
                                                        *m_performanceLink, context.settings, *m_viewerHost);
    ExtraSettings& extra = windows.session().extraSettings();
    // Given as a function so that the separator can be read from the session's settings when it is
    // needed, and a change made while the program runs isn't missed.
    m_viewers->setTitleSeparator([&extra] { return extra.viewerTitleSeparator; });
    TForm2* main = windows.Form2;
    songdb::SongDatabase& songs = windows.session().songDatabase();
    // Collects the inputs each time it is called, so the help window shows the bank and beat
    // setting of that moment.
    m_callPages = std::make_unique<midi::ui::CallPages>(context.messages, context.texts, [&context, main, &songs] {
        midi::ui::CallPagesInputs inputs;
        inputs.mainWindow = main;
        // Works on the table's current row. With no table, a closed one or one without rows,
        // bankName stays empty; reading a row isn't attempted in these cases.
        if (const platform::dbf::Table* regs = songs.Dbf1(); regs && regs->isOpen() && regs->recordCount() > 0)
            inputs.bankName = bank::isBankRow(*regs) ? bank::bankOfRow(songs.bankFolder(), *regs).bank
                                                     : bank::registrationNameOfRow(*regs);
        inputs.picturePath = perform::callPagesPicturePath(context.programDir);
        inputs.beatOn = context.settings.setup.beatOn;
        return inputs;
    });
    // A start that stopped at its checks writes nothing, not even samples.
    if (!main || !main->programEnding()) {
        // A missing picture only leaves the help window without it.
        perform::InstallCallPagesPicture(context.programDir);
        // The sample rows of the MFC10 list, never over the user's own file.
        script::InstallMfc10Sample(context.programDir);
        // The sample rows of the vocal-harmony lists, likewise.
        script::InstallVocalHarmonySamples(context.programDir);
    }

    if (main && main->bitBtn4()) {
        perform::ExternalViewers* viewers = m_viewers.get();
        QObject::connect(main->bitBtn4(), &QAbstractButton::clicked, main, [viewers] { viewers->endDocumentDisplay(); });
    }
}

void WindowWiring::wirePlaylist(foundation::AppContext& context, WindowSet& windows)
{
    TForm2* main = windows.Form2;
    playlist::ui::TForm4* playlistWindow = windows.Form4;
    // Leaves the listen table pointer, the controller and the playlist link null.
    // wireDatabaseBuilds then offers no database build, and the destructor has no playlist
    // callbacks to clear.
    if (!main || !playlistWindow)
        return;
    // Captures the Playlist window and is stored in the session, which outlives the windows. The
    // destructor has to replace it with an empty sink.
    const playlist::MessageSink sink = [playlistWindow](const foundation::UserMessage& message) {
        return playlistWindow->showMessage(message);
    };
    Session& session = windows.session();
    session.setPlaylistMessages(sink);
    m_playlistContext = &session.playlistContext();
    m_listenTable = &session.listenTable();
    m_playlistLink = std::make_unique<MainPlaylistLink>(*main, session.songDatabase());
    m_playlistController = std::make_unique<playlist::PlaylistController>(*m_playlistContext, *m_listenTable,
                                                                          *m_playlistLink, session.songTypes());
    m_playlistController->eventPump = &context.pump;
    // The note about a missing viewer link is for a player who chose a viewer.
    playlist::BankMemorySongTypes& songTypes = session.songTypes();
    // The viewer choice is read from the box on each call, so it follows the user. Without the box
    // the answer is 0, the index of a list's first entry.
    songTypes.viewerChoice = [playlistWindow] {
        return playlistWindow->ComboBox1 ? playlistWindow->ComboBox1->currentIndex() : 0;
    };
    songTypes.beep = [&context] { context.desktop.beep(); };
    playlistWindow->attach(*m_playlistController, context.messages, context.settings, &context.desktop,
                           [&context](const QString& key) { return context.text(key); });
    // show comes first because a hidden window can't be raised or activated; activateWindow then
    // asks for the keyboard focus as well.
    playlistWindow->mainWindowToFront = [main] {
        main->show();
        main->raise();
        main->activateWindow();
    };

    // The main window's playlist chooser opens the picked list.
    m_playlistChooserView = std::make_unique<MainPlaylistChooser>(context, windows, *m_playlistController);
    songdb::SongDatabase& database = session.songDatabase();
    // The chooser reaches the widgets through m_playlistChooserView, which is why that view is
    // made just before it. The session's states and tables are passed by reference and remain the
    // session's.
    m_playlistChooser = std::make_unique<perform::PlaylistChooser>(perform::PlaylistChooserLinks{
        session.performance(), session.display(), *m_playlistController, *m_listenTable, *m_playlistContext,
        main->ActiveFunctionName, main->gridWidths, [&database] { return database.songTableOpen(); },
        *m_playlistChooserView});
    perform::PlaylistChooser* chooser = m_playlistChooser.get();
    QObject::connect(main->button9(), &QPushButton::clicked, main, [chooser] { chooser->playlistButtonClicked(); });
    QObject::connect(main->button19(), &QPushButton::clicked, main, [chooser] { chooser->searchClicked(); });
    QObject::connect(main->listBox7(), &QListWidget::itemDoubleClicked, main,
                     [chooser] { chooser->chooserDoubleClicked(); });
    // A double-click beside the entries counts as well: with none selected it
    // sorts the open playlist.
    auto* besideEntries = new ChooserDoubleClick(*main->listBox7(), *chooser);
    // On the viewport, because a scroll area's mouse events are delivered there and not to the
    // list widget itself.
    main->listBox7()->viewport()->installEventFilter(besideEntries);
    // A click on a song puts the chooser away, but with no song table there is no song to go to
    // and the chooser stays as it is.
    QObject::connect(main->songGrid(), &songdb::ui::SongGrid::cellClickStarted, main, [chooser, &database] {
        if (database.Dbf1())
            chooser->closeForSongClick();
    });
}

void WindowWiring::wireDatabaseBuilds(foundation::AppContext& context, WindowSet& windows, foundation::SettingsFileAccess& settingsFile)
{
    TForm2* main = windows.Form2;
    // Without a main window none of the tools below are wired, and m_createDatabaseHost stays
    // null, which wirePerformance tests for.
    if (!main)
        return;
    m_createDatabaseHost = std::make_unique<MainCreateDatabaseHost>(context, windows, settingsFile);
    MainCreateDatabaseHost* host = m_createDatabaseHost.get();
    // A build after a bank repair asks none of the questions the menu's asks;
    // one that completes a stopped change asks none at all.
    enum class BuildCause { Menu, AfterBankRepair, AfterStop };
    // Stays an empty function when there is no listen table or no menu item, so code that holds a
    // copy has to test it before calling.
    std::function<void(BuildCause)> build;
    if (m_listenTable && main->menuItem5()) {
        m_buildPlaylists = std::make_unique<songdb::ui::ListenTablePlaylists>(*m_listenTable, *m_playlistContext);
        songdb::ui::ListenTablePlaylists* playlists = m_buildPlaylists.get();
        build = [&context, &windows, main, host, playlists](BuildCause cause) {
            QWidget* grid = main->dbGrid1();
            // The grid's rectangle in the main window's coordinates: a grid of 600 by 400 whose
            // corner lies at (10, 80) in the main window gives (10, 80, 600, 400). Without a grid
            // the rectangle is null.
            const QRect gridArea = grid ? QRect(grid->mapTo(main, QPoint(0, 0)), grid->size()) : QRect();
            songdb::CreateDatabaseFlags flags = host->flags();
            // From the menu the host's own flag decides; the two other causes force it to true.
            // The next line then marks AfterStop alone as completing a stopped change, so a build
            // after a bank repair has the first flag without the second.
            flags.CreateDbFromBankCheck = flags.CreateDbFromBankCheck || cause != BuildCause::Menu;
            flags.CompletingStoppedChange = cause == BuildCause::AfterStop;
            const auto chooseFile = [&windows, main](const QString& start, const QString& filter) {
                DialogService* dialogs = windows.dialogs();
                // An empty name stands for a cancelled choice, and a program without pickers gives
                // the same answer.
                return dialogs ? dialogs->chooseOpenFile(main, start, filter) : QString();
            };
            songdb::ui::runCreateDatabase(context, main, gridArea, *host, *playlists, flags, chooseFile);
            // The flags were a copy for this run; the host learns of them here, after the run has
            // ended.
            host->apply(flags);
        };
        // Copies the function object into the connection, because `build` is a local that is gone
        // when this method returns. What it captured stays by pointer or reference.
        QObject::connect(main->menuItem5(), &QAction::triggered, main, [build] { build(BuildCause::Menu); });
        // Tables marked stale by a change a stop interrupted (a cleaner run,
        // or its rebuild) list banks under names gone from disk: they are
        // built anew, once the open is over, without a question.
        Session& session = windows.session();
        QObject::connect(
            &session.songDatabase(), &songdb::SongDatabase::tablesChanged, main,
            [&session, build] {
                if (session.takeSongTablesStale())
                    build(BuildCause::AfterStop);
            },
            Qt::QueuedConnection);
    }
    m_bankToolsWindow = std::make_unique<MainBankToolsWindow>(
        *main, windows, [host](bool on) { host->setLongJobRunning(on); },
        [build] {
            // A bank repair may be possible where a build isn't; in that case the repair simply
            // ends without one.
            if (build)
                build(BuildCause::AfterBankRepair);
        });
    m_bankTools = std::make_unique<songdb::ui::BankTools>(context, windows.session().songDatabase(), *m_bankToolsWindow);
    if (windows.Form11) {
        m_changeEntriesWindow = std::make_unique<MainChangeEntriesWindow>(
            *main, *m_bankToolsWindow, windows.session().songDatabase(), [host](bool on) { host->setLongJobRunning(on); },
            &context);
        windows.Form11->setMainWindow(m_changeEntriesWindow.get());
        batch::ChangeEntriesRunServices entriesRun;
        if (m_fileLinks) {
            bank::FileLinks& links = *m_fileLinks;
            // Removal is expressed as setting a link to nothing: compared with the call in the
            // constructor, both the new and the old folder are empty here, and the kind is fixed
            // to 'M'.
            entriesRun.removeMidiLink = [&links](const QString& bankFile, const QString& linkName, int memory) {
                return links.SetMemoryFileLink(bankFile, QString(), QString(), linkName, memory, QLatin1Char('M'));
            };
        }
        bank::RegistrationNamer& namer = main->songList().gridServices().namer();
        // A memory whose page file is detached is named "NewRegist" over
        // whatever name it had; the namer keeps that name otherwise for a
        // "CallPages" memory only.
        entriesRun.nameMemory = [&namer](const QString& bankFile, const QString& memory, const QByteArray& name) {
            // Saves, forces and restores the flag instead of just clearing it: false becomes true
            // for the one call and then false again, while true stays true. The namer is shared
            // with the main window's grid, so a flag left set would change how names are stored
            // there.
            const bool forced = namer.ForceNewRegistName;
            namer.ForceNewRegistName = true;
            const bank::BankEdit edit = namer.SetRegistrationName(bankFile, memory, name);
            namer.ForceNewRegistName = forced;
            return edit;
        };
        entriesRun.programDir = context.programDir;
        // A pointer, like the one on the next line, so the run works on the program's own counter
        // and rebuild flag and not on copies that would be lost with the window's services.
        entriesRun.fnrCounter = &context.settings.FnrCounter;
        entriesRun.importRebuildDatabase = &windows.session().toolRunState().ImportRebuildDatabase;
        windows.Form11->setRunServices(std::move(entriesRun));
    }
    // The link rewrite changes links through m_fileLinks, so without them Form10 gets no rewrite
    // function; the import for Form9 below follows the same rule.
    if (windows.Form10 && m_fileLinks) {
        m_linkRewriteWindow = std::make_unique<MainLinkRewriteWindow>(
            context, *main, *m_bankToolsWindow, *windows.Form10, windows.session(), *m_fileLinks,
            [host](bool on) { host->setLongJobRunning(on); });
        MainLinkRewriteWindow* rewrite = m_linkRewriteWindow.get();
        windows.Form10->setBankRewrite([rewrite](const batch::LinkRewriteOptions& options) {
            return rewrite->rewriteLinks(options);
        });
    }
    if (windows.Form9 && m_fileLinks) {
        m_songImportWindow = std::make_unique<MainSongImportWindow>(
            context, *windows.Form9, *main, *m_bankToolsWindow, windows.session(), *m_fileLinks,
            [host](bool on) { host->setLongJobRunning(on); },
            [main] {
                // Goes through the menu action, so a rebuild after an import behaves exactly like
                // the user's own choice of that item. trigger does nothing on a disabled action.
                if (QAction* build = main->menuItem5())
                    build->trigger();
            });
        MainSongImportWindow* import = m_songImportWindow.get();
        // Three callbacks for the run, the exit and the list of subfolders. All capture the import
        // object, so the destructor replaces the three together.
        windows.Form9->setRun(
            [import](const batch::SongImportRequest& request, batch::SongImportWindowView& window) {
                return import->execute(request, window);
            },
            [import](batch::SongImportWindowView& window) { import->exit(window); },
            [import](const QString& title, const QStringList& names) { import->placeSubFolderList(title, names); });
    }
    main->setBankTools(m_bankTools.get());
    // One small function, copied to both the export window and the main window, so either can
    // report the start and end of a long job to the same host.
    auto longJob = [host](bool on) { host->setLongJobRunning(on); };
    m_bankExportWindow = std::make_unique<MainBankExportWindow>(*main, windows, windows.session(), longJob);
    m_bankExport = std::make_unique<musicfinder::BankExport>(context, windows.session().songDatabase(),
                                                             *m_bankExportWindow, windows.session().programDir());
    main->setBankExport(m_bankExport.get(), longJob);
    if (main->menuItem8()) {
        QObject::connect(main->menuItem8(), &QAction::triggered, main, [&context, main, host] {
            // Taken before the run. Afterwards only ActiveFunctionName is refreshed from the main
            // window, so the host gets its other flags back as they were before it.
            songdb::CreateDatabaseFlags flags = host->flags();
            songdb::ui::runCreateFnrMidiFiles(
                context, main, main->ActiveFunctionName, [host](bool on) { host->setLongJobRunning(on); },
                [host] { host->writeSettings(); });
            flags.ActiveFunctionName = main->ActiveFunctionName;
            host->apply(flags);
        });
    }
}

// Null until wirePerformance has made the playback, and for good when that method returned early
// for want of a main window or a bar.
songdb::LinkedFilePlayback* WindowWiring::linkedFilePlayback()
{
    return m_media ? &m_media->linkedFiles() : nullptr;
}

// Cuts the pointers and callbacks that windows, session and ports hold into this object, while its
// members still exist; the members are destroyed after this body. It uses m_windows and its
// session throughout, so the wiring has to be destroyed before the window set.
WindowWiring::~WindowWiring()
{
    // The script window may still close after the beat display's link is gone.
    m_scriptHost->setBeatDisplay(nullptr);
    // Both tests matter: the first says the object was handed out, the second that the window that
    // got it is in the set. The next three blocks work the same way.
    if (m_screenConversion && m_windows.Form2)
        m_windows.Form2->setScreenConversion(nullptr);
    if (m_bankExport && m_windows.Form2)
        m_windows.Form2->setBankExport(nullptr, {});
    if (m_changeEntriesWindow && m_windows.Form11)
        m_windows.Form11->setMainWindow(nullptr);
    if (m_songImportWindow && m_windows.Form9)
        m_windows.Form9->setRun({}, {}, {});
    // The performance goes first; nothing outside it may call into it after.
    if (m_performance) {
        // Usable without a test of its own, since wirePerformance sets m_messages before it makes
        // m_performance.
        m_messages->setModalHook({});
        disconnectPerformance(m_windows, *m_performance, m_playlistLink.get());
        m_viewerHost->setPerformance(nullptr);
        m_performanceLink->setPerformance(nullptr);
        m_scriptHost->setPerformance(nullptr);
        if (m_windows.Form17)
            m_windows.Form17->setPlacement({});
        if (m_windows.Form6)
            m_windows.Form6->detach();
        // Freed here by hand instead of with the other members, because the parts hold references
        // to the viewers, the input handlers and the performance link, which are certain to be
        // alive at this point.
        m_performance.reset();
    }
    // The session's script outlives us; neither it nor its player may reach our links.
    script::ScriptEditor& script = m_windows.session().script();
    // Set exactly when wireScriptPlayer gave the session's runner its links, so this clears what
    // that method set and nothing otherwise.
    if (m_scriptRunnerHost) {
        script::ScriptRunner& runner = script.runner();
        runner.setHost(nullptr);
        runner.setBeatCounters(nullptr);
        runner.setViewerPages(nullptr);
        runner.setBeatDisplay(nullptr);
        script.beat().setViewerPages(nullptr);
        script.beat().setBeatDisplay(nullptr);
    }
    if (m_windows.Form16) {
        script.setHost(nullptr);
        script.setRecordSettings(nullptr);
    }
    // Nor may the session's playlist tables reach the Playlist window.
    if (m_playlistController) {
        // The counterpart of wirePlaylist: the sink and viewerChoice capture the Playlist window
        // and the beep captures the context, and the session would otherwise keep all three.
        m_windows.session().setPlaylistMessages({});
        m_windows.session().songTypes().viewerChoice = {};
        m_windows.session().songTypes().beep = {};
    }
    // The ports outlive us; nothing may reach the handlers once they are gone.
    if (m_midiPorts) {
        // Undoes the connect call of wireMidiInput on both inputs, for short messages and system
        // exclusive data alike. Empty functions are put in place because the old ones lead to
        // handlers that are about to be destroyed.
        m_midiPorts->keyboardInput().OnMidiData = {};
        m_midiPorts->keyboardInput().OnSysExData = {};
        m_midiPorts->footSwitchInput().OnMidiData = {};
        m_midiPorts->footSwitchInput().OnSysExData = {};
    }
}

} // namespace brenkolt::app::ui
