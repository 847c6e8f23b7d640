#pragma once
// Playing a linked or chosen media file with the external player that Setup
// names for its kind, or inside the program, and stopping it again; the
// "Play Midi" button and the Audio link window's buttons lead here too.

#include "foundation/user_message.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace brenkolt::platform {
class Desktop;
}
namespace brenkolt::foundation {
class EventPump;
class PerformanceLink;
struct Settings;
} // namespace brenkolt::foundation
namespace brenkolt::midi {
class MediaPlayback;
}

namespace brenkolt::perform {

class ExternalViewers;

// What plays now.
struct PlaybackState {
    // Main window: the file name (without folder) of what plays, "*" = nothing.
    QString PlayingFileName = QStringLiteral("*");
    // "AUD", "MID", "PAD", "STY" for an external player; for internal playback
    // the last three characters of the quoted file, which name no player.
    QString PlayingMediaType;
    // A playback was started (externally or internally); a stop acts on it.
    bool ExternalPlayerRunning = false;
    // Main window: "Stop" is offered; leaving a list without Ctrl stops.
    bool InternalPlaybackRunning = false;
    // The file to play, in double quotes.
    QString SelectedFile;
};

// The main window's playback controls and the messages of playing.
class PlaybackControlsView {
public:
    virtual ~PlaybackControlsView() = default;
    // "Stop" beside "Play Midi"; the linked-file lists lose their border and
    // take the style-window colour.
    virtual void showPlaybackControls() = 0;
    // "Play Midi" without "Stop"; the lists get their border back, the colour
    // and are enabled.
    virtual void hidePlaybackControls() = 0;
    virtual void showPlaybackMessage(const foundation::UserMessage& message) = 0;
};

// The Audio link window.
class AudioLinkView {
public:
    virtual ~AudioLinkView() = default;
    virtual void setAudioLinkCaption(const QString& caption) = 0;
    virtual void setAudioLinks(const std::array<QString, 4>& links) = 0;
    virtual void showAudioLinkWindow() = 0;
    virtual void hideAudioLinkWindow() = 0;
};

inline constexpr const char* kAudioLinkCaption = "Audio link";

class MediaPlayer {
public:
    struct Links {
        const foundation::Settings& settings;
        midi::MediaPlayback& media;
        ExternalViewers& viewers;
        platform::Desktop& desktop;
        foundation::PerformanceLink& performance;
        PlaybackControlsView& controls;
        // Lets the window paint and the player report between the steps of a start.
        foundation::EventPump& pump;
        // Where "dummy.mid" is made; the system's temporary folder.
        QString temporaryFolder;
        QString programDir;
    };

    explicit MediaPlayer(Links links);

    PlaybackState& state() { return m_state; }
    const PlaybackState& state() const { return m_state; }

    void setAudioLinkView(AudioLinkView* view) { m_audioLink = view; }
    AudioLinkView* audioLinkView() const { return m_audioLink; }
    // The main window's "Stop", which the Audio link window's "Stop" runs.
    void setStopButton(std::function<void()> stop) { m_stopButton = std::move(stop); }

    void PlayMediaFile(const QString& FileName);
    void PlayInternal(const QString& QuotedFileName);
    void StopPlayback();
    void ShowPlaybackControls();
    // A media folder or the MIDI or audio player is not set (or the player
    // does not exist).
    bool MediaSetupIncomplete() const;

    // "Play Midi": where the file choice starts, and the chosen file.
    QString playMidiStartFolder() const;
    static QString playMidiFilter();
    void playChosenMidiFile(const QString& file);

    // The Audio link window.
    void PlayAudioLink(const QString& Link);
    void audioLinkButtonClicked(const QString& link);
    void audioLinkStopClicked();
    void audioLinkExitClicked();
    void audioLinkClosed();

private:
    void alert(const foundation::UserMessage& message) { m_l.controls.showPlaybackMessage(message); }
    bool internalPlayerOn() const;
    bool externalPlayerOn() const;

    Links m_l;
    PlaybackState m_state;
    AudioLinkView* m_audioLink = nullptr;
    std::function<void()> m_stopButton;
    bool m_internalStarted = false;
    QString m_externalMediaType; // the kind an external player was started for
};

// A player or media setting that names an existing file.
bool playerExists(const QString& path);

} // namespace brenkolt::perform
