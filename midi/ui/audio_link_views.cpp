/*
 * Reports to performing whether the Audio link window shows, and reshows it by hiding it first,
 * since Qt's show() alone does nothing on a visible widget.
 */
#include "midi/ui/audio_link_views.h"

#include "foundation/ui/window_places.h"
#include "midi/ui/tform5.h"

namespace brenkolt::midi::ui {

AudioLinkViews::AudioLinkViews(TForm5* audioLink) : m_audioLink(audioLink) {}

bool AudioLinkViews::AudioLinkVisible() const
{
    return foundation::ui::shown(m_audioLink);
}

void AudioLinkViews::ReshowAudioLink()
{
    if (m_audioLink) {
        m_audioLink->hide();
        m_audioLink->show();
    }
}

} // namespace brenkolt::midi::ui
