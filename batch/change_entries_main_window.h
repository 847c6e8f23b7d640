#pragma once
// What the "Change entries" window and its run ask of the main window, in the
// words of the job: the main window implements it beside its other tools'
// views, so the batch tools never reach its controls.

#include "foundation/user_message.h"

#include <QString>

namespace brenkolt::batch {

class ChangeEntriesMainWindow {
public:
    virtual ~ChangeEntriesMainWindow() = default;
    // The main window's read-only filter line ('Bank="*" and SubDir="Rock"').
    virtual QString filterLine() const = 0;
    // The detail layout, so that an analysis fills the panels.
    virtual void expandDetailLayout() = 0;
    // The bank shown in the main window's panels; while the "Change entries"
    // window is visible the analysis also ticks its memories there.
    virtual void analyseBank(const QString& path) = 0;
    // The grid gives way to the busy picture and the progress bar and the
    // song table shows every row; unlockAfterRun brings grid and filter back.
    virtual void lockForRun() = 0;
    virtual void unlockAfterRun() = 0;
    virtual void setGridEnabled(bool enabled) = 0;
    // Keyboard input and the MIDI clock wait while a long job runs.
    virtual void setLongJobRunning(bool running) = 0;
    // Rebuilds the song tables from the bank folders (Create Database).
    virtual void startCreateDatabase() = 0;
    // No tool is busy any more.
    virtual void clearBusyName() = 0;

    // What a run needs while it walks: waiting events (Exit among them), the
    // progress bar, and messages owned by the main window (questions in the
    // question colours; true for Yes).
    virtual void processPendingEvents() = 0;
    virtual void showProgress(int position, int maximum) = 0;
    virtual bool ask(const foundation::UserMessage& question) = 0;
    virtual void tell(const foundation::UserMessage& message) = 0;
    // A folder walk starts from the compact layout, as the other long walks
    // over the song table do.
    virtual void resetLayout() = 0;
    // The compact layout keeps the analysis from filling the panels: a run
    // clears it and puts it back afterwards.
    virtual void saveCompactLayout() = 0;
    virtual void restoreCompactLayout() = 0;
};

} // namespace brenkolt::batch
