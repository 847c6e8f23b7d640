#pragma once
// The windows the ways out of display mode put back, as plain values; the
// changes whose order matters are kept as a list of named steps. The playlist's,
// the Music Finder's, the call pages' and the beat display options' requests
// of the ways out reach it through FakeDisplayModeViews.

#include "perform/display_exit_host.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace brenkolt::test {

class RecordingDisplayExitHost final : public perform::MainWindowExitView, public perform::InfoWindowView {
public:
    bool mainWindowShown() const override { return mainVisible; }
    void showMainWindow() override
    {
        step(Step::MainShown);
        mainVisible = true;
        ++mainWindowShows;
    }
    void hideMainWindow() override
    {
        step(Step::MainHidden);
        mainVisible = false;
    }
    void keepMainWindowOnTop(bool onTop) override
    {
        step(onTop ? Step::MainOnTop : Step::MainNotOnTop);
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
        step(enabled ? Step::NextSongOn : Step::NextSongOff);
    }
    void nextSong() override { ++nextSongs; }
    void setNextSongButtonTall(bool tall) override
    {
        step(Step::NextSongPlaced);
        nextSongButtonTall = tall;
    }
    bool displayButtonShown() const override { return displayButtonVisible; }
    void hideDisplayButton() override
    {
        ++effects;
        displayButtonVisible = false;
    }
    void openMusicFinder() override { ++musicFinderOpenings; }
    void enableSongNavigation(bool enabled) override
    {
        ++effects;
        songNavigationEnabled = enabled;
    }

    bool playlistShown() const { return playlistVisible; }
    void showPlaylist()
    {
        step(Step::PlaylistShown);
        playlistVisible = true;
        ++playlistShows;
    }
    void restorePlaylistPosition()
    {
        ++effects;
        ++playlistPositionRestores;
    }
    void setPlaylistNextEnabled(bool enabled)
    {
        ++effects;
        playlistNextEnabled = enabled;
    }

    void showMusicFinder()
    {
        ++effects;
        ++musicFinderShows;
    }

    void setCallPagesActive(bool active) override
    {
        ++effects;
        callPagesActive = active;
    }
    void hideCallPagesWindow() { ++effects; }
    void showCallPages(bool show)
    {
        ++effects;
        callPagesShown = show;
    }
    void closeInfoPanel() override { ++effects; }

    bool beatDisplayHead() const { return headOn; }
    bool beatDisplayEighths() const { return eighthsOn; }
    void setBeatDisplayEighths(bool on)
    {
        ++effects;
        eighthsOn = on;
    }

    // Forgets what was done so far; the windows keep their state.
    void forget()
    {
        steps.clear();
        effects = 0;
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
    bool nextSongButtonTall = false;

    // The main window's, the playlist's and the next-song button's changes, in order.
    enum class Step {
        MainShown,
        MainHidden,
        MainOnTop,
        MainNotOnTop,
        NextSongOn,
        NextSongOff,
        NextSongPlaced,
        PlaylistShown,
    };
    QList<Step> steps;
    int effects = 0; // the other requests, counted

    // Nothing was done since the last forget().
    bool untouched() const { return steps.isEmpty() && effects == 0; }

private:
    void step(Step s) { steps << s; }
};

} // namespace brenkolt::test
