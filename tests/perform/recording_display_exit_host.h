#pragma once
// The windows the ways out of display mode put back, as plain values,
// recording the other calls as one line each ("showPlaylist", "goToSongNumber(5)").

#include "perform/display_exit_host.h"

#include <QStringList>

namespace brenkolt::test {

class RecordingDisplayExitHost final : public perform::DisplayExitHost {
public:
    bool mainWindowShown() const override { return mainVisible; }
    void showMainWindow() override
    {
        record(QStringLiteral("showMainWindow"));
        mainVisible = true;
        ++mainWindowShows;
    }
    void focusMainWindow() override { record(QStringLiteral("focusMainWindow")); }
    void bringMainWindowToFront() override { record(QStringLiteral("bringMainWindowToFront")); }
    void keepMainWindowOnTop(bool onTop) override
    {
        record(QStringLiteral("keepMainWindowOnTop(%1)").arg(int(onTop)));
    }
    void setMainTimeSignatureChoice(int index) override { mainTimeSignatureChoice = index; }
    bool connectionShown() const override { return ioChecked; }
    QString jumpText() const override { return jumpEdit; }
    void goToSongNumber(const QString& SongNumber) override
    {
        songJumps.append(SongNumber);
    }
    void setNextSongEnabled(bool enabled) override
    {
        record(QStringLiteral("setNextSongEnabled(%1)").arg(int(enabled)));
    }
    void nextSong() override { ++nextSongs; }
    void placeNextSongButton(int top, int height) override
    {
        record(QStringLiteral("placeNextSongButton(%1,%2)").arg(top).arg(height));
    }
    bool displayButtonShown() const override { return displayButtonVisible; }
    void hideDisplayButton() override
    {
        record(QStringLiteral("hideDisplayButton"));
        displayButtonVisible = false;
    }
    void openMusicFinder() override { ++musicFinderOpenings; }
    void enableSongNavigation(bool enabled) override
    {
        record(QStringLiteral("enableSongNavigation(%1)").arg(int(enabled)));
        songNavigationEnabled = enabled;
    }

    bool playlistShown() const override { return playlistVisible; }
    bool playlistActive() const override { return playlistIsActive; }
    void showPlaylist() override
    {
        record(QStringLiteral("showPlaylist"));
        playlistVisible = true;
        ++playlistShows;
    }
    void focusPlaylist() override { record(QStringLiteral("focusPlaylist")); }
    void bringPlaylistToFront() override { record(QStringLiteral("bringPlaylistToFront")); }
    void restorePlaylistPosition() override
    {
        record(QStringLiteral("restorePlaylistPosition"));
        ++playlistPositionRestores;
    }
    void setPlaylistNextEnabled(bool enabled) override
    {
        record(QStringLiteral("setPlaylistNextEnabled(%1)").arg(int(enabled)));
        playlistNextEnabled = enabled;
    }

    void showMusicFinder() override
    {
        record(QStringLiteral("showMusicFinder"));
        ++musicFinderShows;
    }

    void setCallPagesActive(bool active) override
    {
        record(QStringLiteral("setCallPagesActive(%1)").arg(int(active)));
        callPagesActive = active;
    }
    void hideCallPagesWindow() override { record(QStringLiteral("hideCallPagesWindow")); }
    void showCallPages(bool show) override
    {
        record(QStringLiteral("showCallPages(%1)").arg(int(show)));
        callPagesShown = show;
    }
    void closeInfoPanel() override { record(QStringLiteral("closeInfoPanel")); }

    bool beatDisplayHead() const override { return headOn; }
    bool beatDisplayEighths() const override { return eighthsOn; }
    void setBeatDisplayEighths(bool on) override
    {
        record(QStringLiteral("setBeatDisplayEighths(%1)").arg(int(on)));
        eighthsOn = on;
    }

    bool called(const QString& call) const { return calls.contains(call); }
    // Forgets what was done so far; the windows keep their state.
    void forget()
    {
        calls.clear();
        songJumps.clear();
        mainWindowShows = 0;
        playlistShows = 0;
        playlistPositionRestores = 0;
        musicFinderShows = 0;
        mainTimeSignatureChoice = -1;
        nextSongs = 0;
        musicFinderOpenings = 0;
    }

    bool mainVisible = false;
    bool ioChecked = false;
    QString jumpEdit;
    bool displayButtonVisible = false;
    bool playlistVisible = false;
    bool playlistIsActive = false;
    bool callPagesActive = false;
    bool headOn = false;
    bool eighthsOn = false;
    int mainTimeSignatureChoice = -1; // untouched
    int nextSongs = 0;
    QStringList songJumps; // the song numbers jumped to
    bool songNavigationEnabled = true;
    bool callPagesShown = true;
    int musicFinderOpenings = 0;
    int mainWindowShows = 0;
    int playlistShows = 0;
    int playlistPositionRestores = 0;
    int musicFinderShows = 0;
    bool playlistNextEnabled = false;
    QStringList calls;

private:
    void record(const QString& call) { calls << call; }
};

} // namespace brenkolt::test
