#pragma once
// The "Create/edit playlist" window's links to the program: the settings, the
// playlist builder over the session's playlist state, the message service,
// Setup's drive selection, the pickers and the menu's busy guard.

namespace brenkolt::foundation {
class AppContext;
}
namespace brenkolt::playlist {
class PlaylistBuilder;
}

namespace brenkolt::app::ui {

class WindowSet;

// The window and the builder let pending events run through the context's pump.
void wirePlaylistEditor(foundation::AppContext& context, WindowSet& windows, playlist::PlaylistBuilder& builder);

} // namespace brenkolt::app::ui
