#pragma once
// The "Create/edit playlist" window's links to the program: the settings, the
// playlist builder over the session's playlist state, the message service,
// Setup's drive selection, the pickers and the menu's busy guard.

#include <functional>

namespace brenkolt::foundation {
class AppContext;
}
namespace brenkolt::playlist {
class PlaylistBuilder;
}

namespace brenkolt::app::ui {

class WindowSet;

// processPendingEvents is the program's one way of letting pending events run.
void wirePlaylistEditor(foundation::AppContext& context, WindowSet& windows, playlist::PlaylistBuilder& builder,
                        std::function<void()> processPendingEvents = {});

} // namespace brenkolt::app::ui
