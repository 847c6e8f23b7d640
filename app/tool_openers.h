#pragma once
// Every tool window opened from the main menu follows one pattern: database
// tools need an open song table, an open window is only restored, and a busy
// state refuses with the busy function's name. The decision is kept here, away
// from the windows, so that each menu row can be checked on its own.

#include "foundation/busy_guard.h"
#include "foundation/monitor_table.h"
#include "foundation/user_message.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

namespace brenkolt::platform {
class Desktop;
}

namespace brenkolt::app {

// The tool windows of the main menu that open through the common opener.
enum class ToolOpener {
    Setup,
    Sync,
    ImportGuide,
    RemoveSpecialCharters,
    CreateDirectories,
    ImportFnr,
    ChangePathEntries,
    ChangeEntries,
    DeleteImportContent,
    CreateEditPlaylist,
    ConvertRegistrations,
    MonitorScripts,
    SetHexCode,
};

// One row of the menu's opener table: which of the common checks it makes.
struct OpenerRow {
    ToolOpener tool;
    const char* busyName;    // nullptr: ActiveFunctionName stays as it is
    bool hidesStatusHelp;    // the status bar's help text is hidden first
    bool needsDatabase;      // nothing happens without an open song table
    bool restoresVisible;    // an open window is only restored
    bool checksBusy;         // a busy state refuses
    foundation::BusyPass busyPass;
    bool showsToolNote;      // note 2217 before the window opens
    // A tool that picks songs over the main window: the song list it finds
    // comes back when its window goes.
    bool keepsSongList = false;
};

// The rows in menu order.
const std::vector<OpenerRow>& openerTable();
const OpenerRow& openerRow(ToolOpener tool);

// What an opener sees when it is clicked.
struct OpenerState {
    bool songTableOpen = false;
    bool windowVisible = false;
    QString ActiveFunctionName;
    bool RebuildDatabaseOnExit = false;
};

enum class OpenerAction {
    Nothing, // no song table: ends without a message
    Restore, // already open: restored to normal state
    Refuse,  // busy: alert 2244
    Open,    // prepare and show
};

struct OpenerDecision {
    OpenerAction action = OpenerAction::Nothing;
    foundation::UserMessage message;         // the refusal
    bool showToolNote = false;   // note 2217 before the window opens
    bool setsBusyName = false;
    QString ActiveFunctionName;  // the busy name after opening
};

// The common opener's decision: no song table, restore, refuse or open, and
// the busy name to set. `toolNote` is consumed only when the window really
// opens through a row that shows the note.
OpenerDecision decideOpener(ToolOpener tool, const OpenerState& state, foundation::ToolNoteOnce& toolNote);

// Memories per bank on the model chosen in Setup: 10 on Genos 1 and 2, else 8.
int workstationMemoryCount(const QString& workstationModelName);
// The model line that the "Change entries" window shows.
QString changeEntriesModelLabel(const QString& workstationModelName);

// The Sync window needs the database and bank folders to lie on a drive
// (native: both are absolute paths); otherwise it refuses with note 2224.
bool syncFoldersSet(const QString& databaseFolder, const QString& bankFolder);
foundation::UserMessage syncRefusal();

// Where Setup goes the first time it opens: centred across the monitor, a
// little above the middle (its height divided by 1.7, not 2).
QPoint setupPlacement(const foundation::MonitorRect& monitor, QSize setupSize);
// The recorded monitor of window 1, or 0 when that monitor is gone.
int setupMonitor(quint64 FormMonitorBits, int monitorCount);

// Setup's second-resolution field parsed as "width,height".
struct SecondResolution {
    bool ok = false;
    int width = 0;
    int height = 0;
    foundation::UserMessage error; // 2252 while unset, else the conversion error
};
SecondResolution parseSecondResolution(const QString& secondScreen);

// "Switch screen resolution": toggles between the second resolution of
// Setup's field and the system's stored mode. ScreenModeChanged is true only
// while the screen really has the requested size. Returns what to tell the
// user.
foundation::UserMessage SwitchScreenResolution(const QString& secondScreen, bool& ScreenModeChanged, platform::Desktop& desktop);

// The screen's size as the resolution notes write it: "1280,1024".
QString screenSizeText(QSize size);

// Calls of the openers and of Exit into subsystems that are built elsewhere.
class MenuLinks {
public:
    virtual ~MenuLinks() = default;
    virtual void CheckForUpdate() = 0;
    // The main window's link mode of the file lists back to "Play"; the other
    // modes can be chosen only when `allowOtherModes`.
    virtual void resetLinkModeToPlay(bool allowOtherModes) = 0;
    // "Change directory entries" lets the user choose the file types and the
    // old folder.
    virtual void allowDirectoryEntryChanges() = 0;
    // Names changed by the cleaner no longer need Create Database's questions.
    virtual void ClearRenamedFilesPending() = 0;
    // The script window was visible when display mode began.
    virtual bool MonitorWasVisible() const = 0;
    virtual void SetMonitorWasVisible() = 0;
    // Where the pointer returns after display mode.
    virtual void SetSavedMouse(int SavedMouseX, int SavedMouseY) = 0;
    // The viewer titles the performance looks for become "*".
    virtual void ClearViewerTitles() = 0;
};

// Stand-in until those subsystems are wired: it keeps the display-mode flag and
// the pointer point so the menu behaves consistently, and does nothing else.
class UnwiredMenuLinks final : public MenuLinks {
public:
    void CheckForUpdate() override {}
    void resetLinkModeToPlay(bool) override {}
    void allowDirectoryEntryChanges() override {}
    void ClearRenamedFilesPending() override {}
    bool MonitorWasVisible() const override { return m_monitorWasVisible; }
    void SetMonitorWasVisible() override { m_monitorWasVisible = true; }
    void SetSavedMouse(int x, int y) override { m_savedMouse = QPoint(x, y); }
    void ClearViewerTitles() override {}

private:
    bool m_monitorWasVisible = false;
    QPoint m_savedMouse;
};

} // namespace brenkolt::app
