#pragma once
// The windows the ways out of display mode put back, as plain values,
// recording each call as one line ("ShowPlaylist", "GoToSongNumber(5)").

#include "perform/display_exit_host.h"

#include <QStringList>

namespace brenkolt::test {

class RecordingDisplayExitHost final : public perform::DisplayExitHost {
public:
    bool MainWindowVisible() const override { return mainVisible; }
    void ShowMainWindow() override
    {
        record(QStringLiteral("ShowMainWindow"));
        mainVisible = true;
    }
    void FocusMainWindow() override { record(QStringLiteral("FocusMainWindow")); }
    void BringMainWindowToFront() override { record(QStringLiteral("BringMainWindowToFront")); }
    void SetMainWindowStayOnTop(bool onTop) override
    {
        record(QStringLiteral("SetMainWindowStayOnTop(%1)").arg(int(onTop)));
    }
    void setComboBox3Index(int index) override { record(QStringLiteral("setComboBox3Index(%1)").arg(index)); }
    bool MainIoChecked() const override { return ioChecked; }
    QString JumpEditText() const override { return jumpEdit; }
    void GoToSongNumber(const QString& SongNumber) override
    {
        record(QStringLiteral("GoToSongNumber(%1)").arg(SongNumber));
    }
    void setNextSongButtonEnabled(bool enabled) override
    {
        record(QStringLiteral("setNextSongButtonEnabled(%1)").arg(int(enabled)));
    }
    void BitBtn5Click() override { record(QStringLiteral("BitBtn5Click")); }
    void PlaceNextSongButton(int top, int height) override
    {
        record(QStringLiteral("PlaceNextSongButton(%1,%2)").arg(top).arg(height));
    }
    bool DisplayButtonVisible() const override { return displayButtonVisible; }
    void HideDisplayButton() override
    {
        record(QStringLiteral("HideDisplayButton"));
        displayButtonVisible = false;
    }
    void Button10Click() override { record(QStringLiteral("Button10Click")); }
    void EnableSongNavigation(bool enabled) override
    {
        record(QStringLiteral("EnableSongNavigation(%1)").arg(int(enabled)));
    }

    bool PlaylistVisible() const override { return playlistVisible; }
    bool PlaylistActive() const override { return playlistActive; }
    void ShowPlaylist() override
    {
        record(QStringLiteral("ShowPlaylist"));
        playlistVisible = true;
    }
    void FocusPlaylist() override { record(QStringLiteral("FocusPlaylist")); }
    void BringPlaylistToFront() override { record(QStringLiteral("BringPlaylistToFront")); }
    void RestorePlaylistPosition() override { record(QStringLiteral("RestorePlaylistPosition")); }
    void SetPlaylistNextEnabled(bool enabled) override
    {
        record(QStringLiteral("SetPlaylistNextEnabled(%1)").arg(int(enabled)));
    }

    void ShowMusicFinder() override { record(QStringLiteral("ShowMusicFinder")); }

    void SetCallPagesActive(bool active) override
    {
        record(QStringLiteral("SetCallPagesActive(%1)").arg(int(active)));
        callPagesActive = active;
    }
    void HideCallPagesWindow() override { record(QStringLiteral("HideCallPagesWindow")); }
    void ShowCallPages(bool show) override { record(QStringLiteral("ShowCallPages(%1)").arg(int(show))); }
    void CloseInfoPanel() override { record(QStringLiteral("CloseInfoPanel")); }

    bool BeatDisplayHead() const override { return beatDisplayHead; }
    bool BeatDisplayEighths() const override { return beatDisplayEighths; }
    void SetBeatDisplayEighths(bool on) override
    {
        record(QStringLiteral("SetBeatDisplayEighths(%1)").arg(int(on)));
        beatDisplayEighths = on;
    }

    bool called(const QString& call) const { return calls.contains(call); }

    bool mainVisible = false;
    bool ioChecked = false;
    QString jumpEdit;
    bool displayButtonVisible = false;
    bool playlistVisible = false;
    bool playlistActive = false;
    bool callPagesActive = false;
    bool beatDisplayHead = false;
    bool beatDisplayEighths = false;
    QStringList calls;

private:
    void record(const QString& call) { calls << call; }
};

} // namespace brenkolt::test
