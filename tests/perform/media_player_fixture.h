#pragma once
// The media player and the linked-file player over a temporary tree of media
// folders and player programs, the fake desktop and a recording media playback.

#include "foundation/performance_link.h"
#include "tests/support/fake_event_pump.h"
#include "foundation/settings.h"
#include "midi/recording_media_playback.h"
#include "perform/external_viewers.h"
#include "perform/fake_desktop_windows.h"
#include "perform/linked_file_player.h"
#include "perform/media_player.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"
#include "tests/perform/recording_viewer_host.h"
#include "tests/support/qt_print.h"
#include "tests/support/recorded_output.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace brenkolt::test {

// The windows' side of playing: what they show, as plain values.
class RecordingPlaybackView final : public perform::PlaybackControlsView,
                                    public perform::AudioLinkView,
                                    public perform::LinkedFileView {
public:
    void showPlaybackControls() override { controlsShown = true; }
    void hidePlaybackControls() override
    {
        controlsShown = false;
        ++controlHides;
    }
    void showPlaybackMessage(const foundation::UserMessage& message) override { messages.append(message); }

    void setAudioLinkCaption(const QString& text) override { caption = text; }
    void setAudioLinks(const std::array<QString, 4>& texts) override { links = texts; }
    void showAudioLinkWindow() override { audioLinkVisible = true; }
    void hideAudioLinkWindow() override { audioLinkVisible = false; }

    void showLinkMessage(const foundation::UserMessage& message) override { messages.append(message); }
    void showTimedInfoNote(const foundation::UserMessage& message, int ms) override
    {
        messages.append(message);
        noteMs = ms;
    }
    void showOpenError(const QString& path) override { openErrors.append(path); }
    void showStopButton() override { stopButtonShown = true; }
    QRect textViewAnchor() const override { return anchor; }
    QRect textViewBounds() const override { return memo; }
    void openTextView(const perform::TextViewPlacement& place, const QStringList& lines) override
    {
        memo = place.memo;
        panel = place.panel;
        textLines = lines;
        textOpen = true;
    }
    void closeTextView(const QRect& bounds) override
    {
        memo = bounds;
        panel = bounds;
        textLines.clear();
        textOpen = false;
    }

    QStringList messageKeys() const
    {
        QStringList keys;
        for (const foundation::UserMessage& message : messages)
            keys.append(message.key);
        return keys;
    }

    bool controlsShown = false;
    int controlHides = 0;
    QList<foundation::UserMessage> messages;
    int noteMs = 0;
    QString caption;
    std::array<QString, 4> links;
    bool audioLinkVisible = false;
    QStringList openErrors;
    bool stopButtonShown = false;
    QRect anchor{400, 66, 200, 120};
    QRect memo{5, 270, 828, 170};
    QRect panel;
    QStringList textLines;
    bool textOpen = false;
};

class MediaPlayerTest : public ::testing::Test {
protected:
    MediaPlayerTest()
    {
        foundation::SetupValues& setup = settings.setup;
        setup.midiFolder = folder(QStringLiteral("Usb1/Midi"));
        setup.audioFolder = folder(QStringLiteral("Usb1/Audio"));
        setup.styleFolder = folder(QStringLiteral("Usb1/Style"));
        setup.mpadFolder = folder(QStringLiteral("Usb1/Multipad"));
        setup.textFolder = folder(QStringLiteral("Usb1/Text"));
        folder(QStringLiteral("tmp"));
        setup.midiPlayer = program(QStringLiteral("bin/midiplay"));
        setup.audioPlayer = program(QStringLiteral("bin/audioplay"));
        setup.stylePlayer = program(QStringLiteral("bin/styleplay"));
        setup.mpadPlayer = program(QStringLiteral("bin/padplay"));
        setup.pdfViewer = QStringLiteral("/opt/viewers/pdfview");
        setup.docViewer = QStringLiteral("/opt/viewers/docview");
        player.setAudioLinkView(&view);
    }

    QString folder(const QString& relative) const
    {
        QDir().mkpath(home.file(relative));
        return home.file(relative);
    }
    QString program(const QString& relative) const
    {
        home.write(relative, "#!/bin/sh\n");
        QFile::setPermissions(home.file(relative), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return home.file(relative);
    }
    QString file(const QString& relative, const QByteArray& bytes = "data") const
    {
        home.write(relative, bytes);
        return home.file(relative);
    }
    void useInternalPlayer()
    {
        settings.setup.internalPlayer = true;
        settings.setup.externalPlayer = false;
    }
    void useExternalPlayer()
    {
        settings.setup.internalPlayer = false;
        settings.setup.externalPlayer = true;
    }
    QStringList started() const { return startedCommandLines(desktop); }

    TempHome home;
    platform::FakeDesktop desktop;
    perform::FakeDesktopWindows windows;
    platform::VirtualClock clock;
    foundation::RecordingPerformanceLink performance;
    foundation::Settings settings;
    RecordingViewerHost host;
    perform::ExternalViewers viewers{desktop, windows, clock, performance, settings, host};
    midi::RecordingMediaPlayback media;
    RecordingPlaybackView view;
    FakeEventPump pump;
    perform::MediaPlayer player{{settings, media, viewers, desktop, performance, view, pump,
                                 home.file(QStringLiteral("tmp")), home.path()}};
    perform::LinkedFilePlayer linked{settings, home.path(), player, view};
};

} // namespace brenkolt::test
