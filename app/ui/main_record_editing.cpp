// The main window answering what record editing and the navigator ask.

#include "app/ui/main_record_editing.h"

#include "app/ui/dialog_service.h"
#include "app/ui/tform2.h"
#include "app/ui/text_prompt.h"
#include "app/ui/window_set.h"
#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "playlist/ui/tform4.h"
#include "songdb/navigator_actions.h"
#include "songdb/record_editor.h"

namespace brenkolt::app::ui {

// Answers the questions of record editing and the navigator with the main window as owner of each
// message and dialog, and owns the two objects that do the work. The editor is created first
// because the navigator is given a reference to it. In the class the members stand in the same
// order, so the navigator is destroyed before the editor it refers to.
MainRecordEditing::MainRecordEditing(foundation::AppContext& context, TForm2& main, WindowSet& windows,
                                     songdb::SongDatabase& database, songdb::SongGridServices& services,
                                     songdb::SongGridState& gridState)
    : m_context(context), m_main(main), m_windows(windows)
{
    m_editor = std::make_unique<songdb::RecordEditor>(database, context.settings, services, gridState,
                                                      context.programDir);
    m_navigator = std::make_unique<songdb::NavigatorActions>(database, context.settings, services, gridState,
                                                             *m_editor, context.programDir);
}

// Defaulted here and not in the header, because the unique_ptr members need the complete types to
// delete them and the header only declares those by name.
MainRecordEditing::~MainRecordEditing() = default;

bool MainRecordEditing::askYesNo(const foundation::UserMessage& question)
{
    // The message is copied so that its kind can be set without changing the caller's; whatever
    // kind was passed in, it is shown as a question.
    foundation::UserMessage asked = question;
    asked.kind = foundation::UserMessage::Kind::Question;
    return m_context.messages.show(&m_main, asked);
}

void MainRecordEditing::show(const foundation::UserMessage& message)
{
    m_context.messages.show(&m_main, message);
}

void MainRecordEditing::showTimedNote(const foundation::UserMessage& message, int ms)
{
    foundation::UserMessage note = message;
    note.kind = foundation::UserMessage::Kind::TimedNote;
    m_context.messages.show(&m_main, note, ms);
}

QString MainRecordEditing::chooseFile(const QString& folder, const QString& fileName, const QString& filter)
{
    DialogService* dialogs = m_windows.dialogs();
    // Folder and name are joined as they are, so folder must end with a separator: "Songs/" and
    // "a.txt" give "Songs/a.txt". Without a dialog service the result is an empty string.
    return dialogs ? dialogs->chooseOpenFile(&m_main, folder + fileName, filter) : QString();
}

std::optional<QString> MainRecordEditing::askText(const QString& caption, const foundation::UserMessage& prompt,
                                                  const QString& value)
{
    // No prompt window gives nullopt, which stays distinct from an empty text.
    TextPrompt* box = m_windows.textPrompt();
    if (!box)
        return std::nullopt;
    return box->askText(&m_main, caption, m_context.messages.messageText(prompt), value);
}

bool MainRecordEditing::playlistWindowOpen() const
{
    // A minimised Playlist window still counts as open, because Qt calls it visible.
    return m_windows.Form4 && m_windows.Form4->isVisible();
}

} // namespace brenkolt::app::ui
