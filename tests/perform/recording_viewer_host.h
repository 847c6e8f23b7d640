#pragma once
// The windows' side of the viewer routines as plain flags, recording each call.

#include "perform/viewer_host.h"

#include <QList>
#include <QStringList>

namespace brenkolt::test {

class RecordingViewerHost final : public perform::ViewerHost {
public:
    bool DisplayModeActive() const override { return displayModeActive; }
    bool MouseHookInstalled() const override { return mouseHookInstalled; }
    bool MouseModeOn() const override { return mouseModeOn; }
    void RemoveDisplayHooks() override
    {
        calls << QStringLiteral("RemoveDisplayHooks");
        displayModeActive = false;
        mouseHookInstalled = false;
    }
    void ClearPerformedSongKey() override { calls << QStringLiteral("ClearPerformedSongKey"); }
    bool ShowMainWindowOnExit() const override { return showMainWindowOnExit; }
    void ClearViewerRunning() override { calls << QStringLiteral("ClearViewerRunning"); }
    bool ViewerActivationBlocked() const override { return activationBlocked; }
    bool ShortcutBarVisible() const override { return shortcutBarVisible; }
    void HideShortcutEditMode() override { calls << QStringLiteral("HideShortcutEditMode"); }
    void ClearShortcutBarFirstActivate() override { calls << QStringLiteral("ClearShortcutBarFirstActivate"); }
    void HideShortcutBar() override
    {
        calls << QStringLiteral("HideShortcutBar");
        shortcutBarVisible = false;
    }
    void runDisplayRequest() override { calls << QStringLiteral("StartTimer1"); }
    bool PlaylistVisible() const override { return playlistVisible; }
    bool PlaylistActive() const override { return playlistActive; }
    void BringPlaylistToFront() override { calls << QStringLiteral("BringPlaylistToFront"); }
    void SetPlaylistStayOnTop() override { calls << QStringLiteral("SetPlaylistStayOnTop"); }
    void ShowMainWindow() override { calls << QStringLiteral("ShowMainWindow"); }
    void BringMainWindowToFront() override { calls << QStringLiteral("BringMainWindowToFront"); }
    void RepaintMainWindow() override { calls << QStringLiteral("RepaintMainWindow"); }
    void HideDisplayButton() override { calls << QStringLiteral("HideDisplayButton"); }
    void ShowTimedNote(const foundation::UserMessage& message, int ms) override
    {
        notes.append(message);
        noteMs.append(ms);
    }

    bool displayModeActive = false;
    bool mouseHookInstalled = false;
    bool mouseModeOn = false;
    bool showMainWindowOnExit = false;
    bool activationBlocked = false;
    bool shortcutBarVisible = false;
    bool playlistVisible = false;
    bool playlistActive = false;
    QStringList calls;
    QList<foundation::UserMessage> notes;
    QList<int> noteMs;
};

} // namespace brenkolt::test
