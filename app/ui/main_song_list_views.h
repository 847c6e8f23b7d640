/*
 * Declares one object that serves two interfaces of the performance code, so the song list and the
 * song stepping act on the same main window. It borrows everything it works with and owns just a
 * fallback set of song rows, used while the performance parts supply none.
 */
#pragma once
// The main window's side of the timers and of following the instrument: the
// song list with its filter, jump and registration-data views, and the song
// stepping with the connection state and the window itself.

#include "perform/main_timers_host.h"

#include <memory>

class QPushButton;

namespace brenkolt::foundation {
class AppContext;
class PerformanceLink;
} // namespace brenkolt::foundation
namespace brenkolt::perform {
class SongTableRows;
}

namespace brenkolt::app::ui {

class WindowSet;
struct PerformanceParts;

class MainSongListViews final : public perform::SongListView, public perform::SongStepView {
public:
    // The parts may still be incomplete when this is built: the constructor reads nothing from
    // them.
    MainSongListViews(foundation::AppContext& context, WindowSet& windows, PerformanceParts& parts,
                      foundation::PerformanceLink& performance);
    ~MainSongListViews() override;
    // Not copyable, as the object owns its fallback rows and is handed out through its interfaces.
    MainSongListViews(const MainSongListViews&) = delete;
    MainSongListViews& operator=(const MainSongListViews&) = delete;

    // --- SongListView
    perform::SongRows& songRows() override;
    bool tagSearchShown() const override;
    bool songNameEditOpen() const override;
    void setGridEnabled(bool enabled) override;
    void repaintSongList() override;
    QString jumpFolderSelection() const override;
    QString jumpFolderText() const override;
    void resetJumpFolder() override;
    // Gives a default state when there is no main window; which follows the rule of toggle().
    perform::ToggleState rowToggle(int which) const override;
    void setRowToggle(int which, const perform::ToggleState& state) override;
    void setNamePattern(const QString& text) override;
    void showSearchFolderText(const QString& text) override;
    void showJumpSongNumber(const QString& text) override;
    void BuildBankFilterText() override;
    // Stores at most kCurrentSongNoMaxLength characters.
    void setCurrentSongNo(const QString& songNo) override;
    bool LinkListSelected() const override;
    bool ShownMemoryBassFlag() const override;
    bool blinkFieldVisible(perform::BlinkField field) const override;
    void toggleBlinkColour(perform::BlinkField field) override;

    // --- SongStepView
    void enablePlaylistOpening() override;
    void setConnectionBarEnabled(bool enabled) override;
    void showConnectionState(const QString& text) override;
    void setNextSongEnabled(bool enabled) override;
    QRect nextSongButtonRect() const override;
    void ClearCallPagesActive() override;
    void EnableSongNavigation(bool enabled) override;
    bool mainWindowVisible() const override;
    void setMainWindowVisible(bool visible) override;
    void bringMainWindowForward() override;
    void ShowMainWindowNormal() override;

private:
    // Maps a toggle number to its button, or null without the main window. Const, yet the button
    // it returns can be changed.
    QPushButton* toggle(int which) const;

    foundation::AppContext& m_context;
    // Asked for its windows at each call, so a window created or removed later is noticed.
    WindowSet& m_windows;
    // Its songRows pointer is read at each songRows() call, so it may be filled in after
    // construction.
    PerformanceParts& m_parts;
    foundation::PerformanceLink& m_performance;
    // Stays null until songRows() first needs it, then lives as long as this object, even if
    // shared rows turn up in m_parts afterwards.
    std::unique_ptr<perform::SongTableRows> m_ownRows;
};

} // namespace brenkolt::app::ui
