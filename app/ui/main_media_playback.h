#pragma once
// The program's media playback: the internal player over the MIDI ports (and
// the audio back-end main() gives), the media player over the main window's
// "Play Midi", "Stop" and lists and the Audio link window, and the players of
// the linked-file lists' "Play".

#include <functional>
#include <memory>

namespace brenkolt::foundation {
class AppContext;
class PerformanceLink;
} // namespace brenkolt::foundation
namespace brenkolt::midi {
class MediaPlayback;
class MediaPlaybackRouter;
class MidiPorts;
class MidiPortSelection;
} // namespace brenkolt::midi
namespace brenkolt::perform {
class ExternalViewers;
class LinkedFilePlayer;
class MediaPlayer;
} // namespace brenkolt::perform
namespace brenkolt::songdb {
class LinkedFilePlayback;
}

namespace brenkolt::app::ui {

class WindowSet;

class MainMediaPlayback {
public:
    struct Links {
        foundation::AppContext& context;
        WindowSet& windows;
        perform::ExternalViewers& viewers;
        foundation::PerformanceLink& performance;
        midi::MidiPorts& ports;
        midi::MidiPortSelection& selection;
    };

    explicit MainMediaPlayback(Links links);
    ~MainMediaPlayback();
    MainMediaPlayback(const MainMediaPlayback&) = delete;
    MainMediaPlayback& operator=(const MainMediaPlayback&) = delete;

    perform::MediaPlayer& player();
    perform::LinkedFilePlayer& linkedFiles();
    // Wave and MP3 play through this back-end; without one they cannot be
    // opened (the internal player says so).
    void setAudioBackend(midi::MediaPlayback* audio);
    // The main window's "Stop", which the Audio link window's "Stop" and
    // leaving a list run.
    void setStopButton(const std::function<void()>& stop);

    // "Play Midi": the file choice and its playing.
    void playMidiClicked();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace brenkolt::app::ui
