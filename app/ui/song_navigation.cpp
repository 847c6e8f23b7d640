// Enabling song navigation.

#include "app/ui/song_navigation.h"

#include "foundation/performance_link.h"

#include <QAbstractButton>

namespace brenkolt::app::ui {

// Applies one flag to the performance link first, then to each button that is not null.
void EnableSongNavigation(bool enable, foundation::PerformanceLink& performance, QAbstractButton* nextSongButton,
                          QAbstractButton* playlistNextButton)
{
    // The link takes the opposite sense: enable true arrives as stopped false.
    performance.SetInputStopped(!enable);
    if (nextSongButton)
        nextSongButton->setEnabled(enable);
    if (playlistNextButton)
        playlistNextButton->setEnabled(enable);
}

} // namespace brenkolt::app::ui
