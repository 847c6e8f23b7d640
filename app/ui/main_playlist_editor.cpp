// Hands the "Create/edit playlist" window what it reaches outside itself.

#include "app/ui/main_playlist_editor.h"

#include "app/session.h"
#include "app/ui/dialog_service.h"
#include "app/ui/tform1.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "foundation/message_service.h"
#include "playlist/listen_table.h"
#include "playlist/ui/tform15.h"
#include "songdb/song_database.h"

#include <QComboBox>

namespace brenkolt::app::ui {

// Fills a set of services and callbacks for the playlist editor window, hands it over, and then
// links the builder to the session's tables and the event pump. Without Form15 it returns at once
// and the builder gets no links either. Form1, Form2 and the dialog service are looked up once and
// captured as pointers, so they must be in place before this runs. The context is captured by
// reference and has to outlive the editor's use of the callbacks.
void wirePlaylistEditor(foundation::AppContext& context, WindowSet& windows, playlist::PlaylistBuilder& builder)
{
    playlist::ui::TForm15* editor = windows.Form15;
    if (!editor)
        return;
    playlist::ui::Form15Services services;
    services.settings = &context.settings;
    services.programDir = context.programDir;
    services.builder = &builder;
    services.tell = [&context, editor](const foundation::UserMessage& message) {
        return context.messages.show(editor, message);
    };
    // isVisibleTo asks whether the box would show if Setup were open, so the answer also holds
    // while Setup is closed. Without a Setup window it is false.
    TForm1* setup = windows.Form1;
    // Setup shows its drive selection for the keyboards with ten memories.
    services.driveSelectionShown = [setup] { return setup && setup->comboBox(4)->isVisibleTo(setup); };
    // Without a dialog service both pickers keep their default value from Form15Services.
    if (DialogService* dialogs = windows.dialogs()) {
        services.chooseFolder = [dialogs, editor](const QString& start) { return dialogs->chooseFolder(editor, start); };
        services.chooseFile = [dialogs, editor](const QString& start, const QString& filter) {
            return dialogs->chooseOpenFile(editor, start, filter);
        };
    }
    TForm2* main = windows.Form2;
    services.clearBusy = [main] {
        if (main)
            main->releaseBusyName(foundation::busy_names::kCreateEditPlaylist);
    };
    // For hiding, the message is not looked up; a fixed text goes along with show set to false.
    services.workingNote = [&context, editor](const foundation::UserMessage& message, bool show) {
        context.messages.ShowPersistentNote(editor, show ? context.messages.messageText(message) : QStringLiteral("Close"),
                                            context.settings.colours.ColorInfoBackgr, foundation::kColourBlack, show);
    };
    services.pump = &context.pump;
    // The services are moved away here, so every field must be filled before this line.
    editor->setServices(std::move(services));
    // The builder reads an existing playlist into the session's playlist
    // table and finds the banks of the scripts in regsi.dbf.
    app::Session& session = windows.session();
    // The lambda asks for Dbf2 at each use instead of keeping the table pointer from the time of
    // wiring.
    songdb::SongDatabase& songs = session.songDatabase();
    builder.setRunLinks({&session.listenTable(), [&songs] { return songs.Dbf2(); }, editor, &context.pump});
}

} // namespace brenkolt::app::ui
