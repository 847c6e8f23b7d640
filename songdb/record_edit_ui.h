#pragma once
// What renaming a record and the navigator's file actions ask of the window
// while they run: questions, messages, a file choice and a typed answer.

#include "foundation/user_message.h"

#include <QString>

#include <optional>

namespace brenkolt::songdb {

// The main window's side; tests answer it from a script.
class RecordEditUi {
public:
    virtual ~RecordEditUi() = default;
    // AskYesNo in the question colours; True for Yes.
    virtual bool askYesNo(const foundation::UserMessage& question) = 0;
    // Alert or note, by the message's kind.
    virtual void show(const foundation::UserMessage& message) = 0;
    // A note in the info colours that goes by itself after ms.
    virtual void showTimedNote(const foundation::UserMessage& message, int ms) = 0;
    // The open dialog in folder with fileName preset and a name filter
    // ("PDF file (*.pdf *.PDF)"); empty when cancelled.
    virtual QString chooseFile(const QString& folder, const QString& fileName, const QString& filter) = 0;
    // An input box with a text key as its prompt; nullopt when cancelled.
    virtual std::optional<QString> askText(const QString& caption, const foundation::UserMessage& prompt,
                                           const QString& value) = 0;
    // The Playlist window is open.
    virtual bool playlistWindowOpen() const = 0;
};

} // namespace brenkolt::songdb
