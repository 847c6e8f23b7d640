#pragma once
// What a run of "Create/edit playlist" shows while it works: the note that
// stays open while an existing playlist is read in, the count of the script
// playlist. The event pump in the run's links lets the window's Cancel reach
// a long walk.

#include "foundation/user_message.h"

namespace brenkolt::playlist {

// Implemented by the window that runs the builder.
class PlaylistRunView {
public:
    virtual ~PlaylistRunView() = default;
    virtual void showWorkingNote(const foundation::UserMessage& message) = 0;
    virtual void closeWorkingNote() = 0;
    // Create/edit playlist: the counter shown while the script playlist grows
    virtual void showScriptPlaylistCount(int count) = 0;
};

} // namespace brenkolt::playlist
