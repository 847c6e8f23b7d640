#pragma once
// The beat display's side of performing and of display mode, over the beat
// display window and the keyboard's clock that lights it.

#include "perform/display_mode_host.h"
#include "perform/perform_host.h"

namespace brenkolt::midi {
class BeatClock;
}

namespace brenkolt::midi::ui {

class BeatDisplayForm;

class BeatDisplayViews final : public perform::PerformBeatDisplay, public perform::BeatDisplayView {
public:
    // beatDisplay may be null: the program has none.
    BeatDisplayViews(BeatClock& clock, BeatDisplayForm* beatDisplay);

    // --- PerformBeatDisplay
    void ResetBeatCounter() override;
    void ShowBeatDisplay(int Left, int Top, int Code, int Width) override;
    void CloseBeatDisplay() override;

    // --- BeatDisplayView
    bool beatDisplayOpen() const override;
    QPoint beatDisplayPosition() const override;
    void moveBeatDisplay(QPoint topLeft) override;
    void makeBeatDisplaySizeable() override;
    void showBeatDisplay(int Left, int Top, int Code, int Width) override;
    void closeBeatDisplay() override;
    int beatCount() const override;
    int beatSignatureCode() const override;
    void setBeatSignatureCode(int code) override;
    bool midiStartReceived() const override;
    void clearMidiStartReceived() override;

private:
    BeatClock& m_clock;
    BeatDisplayForm* m_beatDisplay;
};

} // namespace brenkolt::midi::ui
