#pragma once
// The "Next song" buttons and the keyboard input block go on and off together.

class QAbstractButton;

namespace brenkolt::foundation {
class PerformanceLink;
} // namespace brenkolt::foundation

namespace brenkolt::app::ui {

// Enables or disables the main window's "Next song" (BitBtn5) and, when the
// Playlist window exists, its "Next" (BitBtn3; null when it does not), and
// tells the MIDI layer that keyboard input is stopped while they are off.
void EnableSongNavigation(bool enable, foundation::PerformanceLink& performance, QAbstractButton* nextSongButton,
                          QAbstractButton* playlistNextButton);

} // namespace brenkolt::app::ui
