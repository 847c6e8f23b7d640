#pragma once
// The Audio link window's side of performing.

#include "perform/perform_host.h"

namespace brenkolt::midi::ui {

class TForm5;

class AudioLinkViews final : public perform::PerformAudioLink {
public:
    // audioLink may be null: the program has no Audio link window.
    explicit AudioLinkViews(TForm5* audioLink);

    bool AudioLinkVisible() const override;
    void ReshowAudioLink() override;

private:
    TForm5* m_audioLink;
};

} // namespace brenkolt::midi::ui
