#pragma once
// What the Setup window, Memory locations and the configuration switch call in
// subsystems built elsewhere (song table, playlists, tags, Sync window, beat
// display, info panel), as one interface so that tests can record the order of
// the calls. Every call does nothing by default; the program answers them with
// app::ui::SessionServices.

#include <QString>

namespace brenkolt::app {

// Calls out of the configuration handling into other subsystems.
class SetupServices {
public:
    virtual ~SetupServices() = default;

    // The main window's "Voice" handler, leaving its voice view.
    virtual void LeaveVoiceView() {}
    // The main window's playlist box unticked, which closes the Playlist window.
    virtual void ClosePlaylistWindow() {}
    // Refills the main window's playlist names.
    virtual void FillPlaylistNames() {}
    // The main window's "Clear filter".
    virtual void ClearFilter() {}
    virtual void LoadTagList() {}
    virtual void LoadNewTagList() {}
    virtual void LimitNewTagList() {}
    // Rebuilds BankCondition from the main window's filter edit.
    virtual void RebuildBankFilter() {}
    // Saves the Sync window's choices, as its "Exit" does.
    virtual void saveSyncChoices() {}

    // The song table's filter text and whether the table is open and active.
    virtual QString songTableFilter() const { return {}; }
    virtual bool songTableActive() const { return false; }
    // Closes and frees the main window's tables regs, regsi and listen.
    virtual void ReleaseSongTables() {}

    virtual void SetBeatSignatureCode(int) {}
    virtual void SetBeatDisplayShown(bool) {}
    // The beat display's place; false when it does not exist.
    virtual bool beatDisplayPosition(int&, int&) const { return false; }
    virtual void CloseBeatDisplay() {}
    // The info panel's stored state ("Show info").
    virtual void InfoWindowState(const QString&, bool, bool) {}
};

} // namespace brenkolt::app
