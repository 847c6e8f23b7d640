/*
 * Lets a test run the main window's timer code without real windows, since one object implements
 * each view that views() hands out and a change made through one view can be read back through
 * another. A test sets the public fields, runs the code under test and compares the call log and
 * the detail lists beside it. Song rows come from a table the test lends, or else from one that is
 * closed and empty. Some setters log only a real change, which keeps the log of an idle tick
 * empty, and forget() separates a test's setup from the step it checks.
 */
#pragma once
// The windows' side of the main window's timers as plain values: queries
// answer from the public fields, actions change them, and each action's name
// goes into an ordered log so that a test can check what came in which order
// and that an idle tick did nothing. The pointer shape, the "Playlist" button
// and the record indicator only keep their last value.

#include "perform/main_timers_host.h"
#include "foundation/event_pump.h"
#include "songdb/song_filter.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>

namespace brenkolt::test {

// A song table that is not open.
class ClosedSongRows final : public perform::SongRows {
public:
    // The answers agree with each other as those of an empty table: first(), next() and locate()
    // all fail, so a loop over the rows ends before its first pass and a search finds nothing.
    bool isOpen() const override { return false; }
    QByteArray filterText() const override { return {}; }
    void setFilterText(const QByteArray&) override {}
    void setFiltered(bool) override {}
    bool first() override { return false; }
    bool next() override { return false; }
    bool locate(const char*, const QByteArray&) override { return false; }
    QByteArray value(const char*) const override { return {}; }
    Names names() const override { return {}; }
    QString realSubDir() const override { return {}; }
    bool showBankOfNames(const QString&, const QString&) override { return false; }
    bank::StoredFolder storedFolder() const override { return {}; }
    void DisableControls() override {}
    void EnableControls() override {}
    // The one part of the closed table that holds state. The filter can be written while no table
    // is open, as setRowToggle() below does, so a lasting object has to be returned here, and a
    // test can read the settings back from parts.
    songdb::SongFilter& filterParts() override { return parts; }

    songdb::SongFilter parts;
};

// Every window's view at once, and the program's event pump, whose runs a
// test may script.
class RecordingMainTimersHost final : public perform::ApplicationView,
                                      public perform::SongListView,
                                      public perform::SongStepView,
                                      public perform::PlaylistStepView,
                                      public perform::AddToPlaylistWindowView,
                                      public perform::SongPlayer,
                                      public perform::ShortcutBarLegendView,
                                      public perform::ScriptMonitorView,
                                      public perform::MusicFinderTimersView,
                                      public perform::CleanerView,
                                      public perform::CallPagesView,
                                      public foundation::EventPump {
public:
    using Window = perform::ProgramWindow;

    // Every entry is this same object, converted to a different base each time. The event pump is
    // a base too, but it is no view, so code that needs the pump must be given the host itself.
    perform::MainTimersViews views()
    {
        return {*this, *this, *this, *this, *this, *this, *this, *this, *this, *this, *this};
    }

    // The choice is made anew on each call, so a test can open or close the table midway by
    // setting rows or putting it back to null.
    perform::SongRows& songRows() override { return rows ? *rows : closedRows; }

    void runPending() override
    {
        // Counted before the script runs, so the script already sees its own run in the number. A
        // script that leads back into runPending() is entered again, and it must end that
        // recursion itself, for instance by looking at this counter.
        ++pendingEventRuns;
        if (onPendingEvents)
            onPendingEvents();
    }

    bool MessageWindowOpen() const override { return messageWindowOpen; }
    void ShowTimedNote(const foundation::UserMessage& message, int ms) override
    {
        // notes and noteMs grow together, so the same index in both belongs to one message.
        notes.append(message);
        noteMs.append(ms);
        record("ShowTimedNote");
    }
    void ShowAlert(const foundation::UserMessage& message) override
    {
        notes.append(message);
        // An alert has no duration, but it still needs an entry to keep the two lists in step. A
        // timed note of 3000 ms followed by an alert leaves noteMs as 3000, 0.
        noteMs.append(0);
        record("ShowAlert");
    }

    QString ActiveFunctionName() const override { return activeFunctionName; }

    void enablePlaylistOpening() override { ++playlistOpeningEnabled; }
    bool tagSearchShown() const override { return tagSearchVisible; }
    void setPointerShape(perform::PointerShape shape) override { pointerShape = shape; }
    void setConnectionBarEnabled(bool enabled) override { connectionBarEnabled = enabled; }
    void showConnectionState(const QString& text) override { connectionState = text; }
    bool songNameEditOpen() const override { return nameEditOpen; }
    void setGridEnabled(bool enabled) override
    {
        // Only a change is logged, because a timer may set the same state on each tick. The
        // comparison has to come before the assignment. On a new host setGridEnabled(true) leaves
        // no entry, while setGridEnabled(false) leaves one, and repeating it adds none.
        if (gridEnabled != enabled)
            record("setGridEnabled");
        gridEnabled = enabled;
    }
    void repaintSongList() override
    {
        ++songListRepaints;
        record("repaintSongList");
    }
    QString jumpFolderSelection() const override { return jumpFolderSelected; }
    QString jumpFolderText() const override { return jumpFolder; }
    void resetJumpFolder() override
    {
        // The same text that jumpFolder starts with, so after a reset the box cannot be told from
        // an untouched one except by the log entry.
        jumpFolder = QStringLiteral("JumpToDir");
        jumpFolderSelected.clear();
        record("resetJumpFolder");
    }
    perform::ToggleState rowToggle(int which) const override
    {
        // Only kNewRegistToggle is compared; any other number means the memory toggle.
        // setRowToggle() chooses in the same way, and the two must stay alike for a written state
        // to be read back.
        return which == perform::kNewRegistToggle ? newRegistToggle : memoryToggle;
    }
    // As the toggles' change handlers do, the row kinds follow the ticked states.
    void setRowToggle(int which, const perform::ToggleState& state) override
    {
        (which == perform::kNewRegistToggle ? newRegistToggle : memoryToggle) = state;
        // Runs after the assignment above, so the filter gets the new state of the changed toggle
        // along with the unchanged one. The memory toggle is the first argument: with only the
        // new-regist toggle ticked the call is setRowView(false, true). Without an open table the
        // result lands in closedRows.parts.
        songRows().filterParts().setRowView(memoryToggle.checked, newRegistToggle.checked);
        rowToggleChanges.append({which, state});
        record("setRowToggle");
    }
    void setNamePattern(const QString& text) override
    {
        namePattern = text;
        record("setNamePattern");
    }
    void showSearchFolderText(const QString& text) override { searchFolderText = text; }
    void showJumpSongNumber(const QString& text) override { jumpSongNumber = text; }
    void BuildBankFilterText() override
    {
        ++bankFilterTextBuilds;
        record("BuildBankFilterText");
    }
    void setCurrentSongNo(const QString& songNo) override { currentSongNo = songNo; }
    void setNextSongEnabled(bool enabled) override { nextSongEnabled = enabled; }
    QRect nextSongButtonRect() const override { return nextSongRect; }
    void setPlaylistNextEnabled(bool enabled) override { playlistNextEnabled = enabled; }
    QRect playlistNextButtonRect() const override { return playlistNextRect; }
    bool LinkListSelected() const override { return linkListSelected; }
    bool ShownMemoryBassFlag() const override { return bassFlag; }
    bool blinkFieldVisible(perform::BlinkField field) const override { return visibleBlinkFields.contains(field); }
    void toggleBlinkColour(perform::BlinkField field) override
    {
        // Repeats are kept, so a field toggled on two ticks stands here twice. Whether the field
        // is visible is not checked; a toggle of a hidden field shows up as well.
        blinks.append(field);
        record("toggleBlinkColour");
    }
    void ClearCallPagesActive() override { record("ClearCallPagesActive"); }
    void EnableSongNavigation(bool enabled) override
    {
        songNavigation.append(enabled);
        record("EnableSongNavigation");
    }

    // The four windows share the helpers at the end of the class. Their log entries read
    // "setWindowVisible" or "bringToFront" without naming the window, so a test has to look in
    // visible or broughtToFront to learn which one it was.
    bool mainWindowVisible() const override { return windowVisible(Window::MainWindow); }
    void setMainWindowVisible(bool shown) override { setWindowVisible(Window::MainWindow, shown); }
    void bringMainWindowForward() override { bringToFront(Window::MainWindow); }
    bool playlistWindowVisible() const override { return windowVisible(Window::Playlist); }
    void setPlaylistWindowVisible(bool shown) override { setWindowVisible(Window::Playlist, shown); }
    void bringPlaylistForward() override { bringToFront(Window::Playlist); }
    bool musicFinderWindowVisible() const override { return windowVisible(Window::MusicFinder); }
    void setMusicFinderWindowVisible(bool shown) override { setWindowVisible(Window::MusicFinder, shown); }
    void bringMusicFinderForward() override { bringToFront(Window::MusicFinder); }
    bool monitorWindowVisible() const override { return windowVisible(Window::ScriptMonitor); }
    void setMonitorWindowVisible(bool shown) override { setWindowVisible(Window::ScriptMonitor, shown); }
    void bringMonitorForward() override { bringToFront(Window::ScriptMonitor); }
    void ShowMainWindowNormal() override
    {
        // Written directly and not through setWindowVisible(), so the log gets the single entry
        // "ShowMainWindowNormal" even when the window was hidden before.
        visible[Window::MainWindow] = true;
        ++mainWindowShownNormal;
        record("ShowMainWindowNormal");
    }
    bool AddToPlaylistVisible() const override { return addToPlaylistVisible; }
    bool CleanerWindowVisible() const override { return cleanerVisible; }

    void PerformSong(const QString& Bank, const QString& NR, const QString& SubDir, const QString& Mem,
                     const QString& PDF, const QString& TXT, QChar Mode) override
    {
        // Empty arguments keep their separators, so the position tells which one is which. Bank
        // "Pop", NR "3", Mem "1" and Mode 'G' with the rest empty give "Pop;3;;1;;;G".
        performed.append(QStringList{Bank, NR, SubDir, Mem, PDF, TXT, Mode}.join(';'));
        record("PerformSong");
    }
    void playNextSong() override
    {
        // Only the step is counted. currentSongNo and the song rows stay as they are, so a test
        // that needs the next song in place must set it itself.
        ++nextSongSteps;
        record("playNextSong");
    }
    void playNextPlaylistSong() override
    {
        ++playlistNextSteps;
        record("playNextPlaylistSong");
    }

    void StopDisplayHooks() override
    {
        ++displayHooksStopped;
        record("StopDisplayHooks");
    }
    void LeaveDisplayMode(bool Restore) override
    {
        // One value for each "LeaveDisplayMode" in the log, in the same order; forget() empties
        // both, so they stay matched.
        displayModeLeft.append(Restore);
        record("LeaveDisplayMode");
    }
    void NextSongFromDisplay() override
    {
        ++nextSongsFromDisplay;
        record("NextSongFromDisplay");
    }
    void TurnViewerPage() override
    {
        // Logged before the callback, so whatever the callback sets off comes after
        // "TurnViewerPage" in the log, in the order of cause and effect.
        record("TurnViewerPage");
        if (onTurnViewerPage)
            onTurnViewerPage();
    }
    void ActivateWindowByTitle(const QString& title) override { activatedTitles.append(title); }
    bool CallPagesExists() const override { return false; }
    int CallPagesMonitor() const override { return 0; }
    void HideCallPages() override {}
    void ShowCallPages(bool show) override
    {
        // The request is kept, but CallPagesExists() goes on answering false. Code under test
        // therefore meets the same answer on its next tick, however often it has asked for the
        // pages.
        callPagesShown.append(show);
        record("ShowCallPages");
    }

    bool ShortcutBarVisible() const override { return shortcutBarVisible; }
    // value() gives an empty string for an index outside the list, so a test fills in just the
    // sections it needs. The index counts from 0.
    QString ShortcutBarSection(int index) const override { return shortcutSections.value(index); }
    void SetMonitorStatus(QChar code) override
    {
        monitorStatus.append(code);
        // Every code except 'E' also hides the shortcut bar, without a "HideShortcutBar" entry.
        // With the bar visible, 'E' and then 'X' leave monitorStatus as "EX", and the bar
        // disappears at the second call.
        if (code != QLatin1Char('E'))
            shortcutBarVisible = false;
        record("SetMonitorStatus");
    }
    void RestoreShortcutBarLegend() override
    {
        ++legendRestored;
        record("RestoreShortcutBarLegend");
    }
    void leaveShortcutBarEditMode() override { record("leaveShortcutBarEditMode"); }
    void HideShortcutBar() override
    {
        shortcutBarVisible = false;
        record("HideShortcutBar");
    }

    bool ScriptPageTurnActive() const override { return scriptPageTurnActive; }
    bool ScriptMonitorExists() const override { return scriptMonitorExists; }
    bool monitorSendsClock() const override { return monitorClock; }
    void setRecordIndicator(bool ticked) override { recordIndicator = ticked; }
    bool MonitorRecording() const override { return monitorRecording; }
    bool ApplyPartSettingsPending() const override { return applyPartSettingsPending; }
    void setApplyPartSettingsPending(bool pending) override { applyPartSettingsPending = pending; }
    void ApplyPartSettings() override
    {
        // The pending flag is left alone. It is the caller's task to clear it through
        // setApplyPartSettingsPending(), and that call is not logged, so a test checks the field.
        ++partSettingsApplied;
        record("ApplyPartSettings");
    }
    qint32 ScriptLineCounter() const override { return scriptLineCounter; }

    QString RegistrationSequenceText() const override { return registrationSequenceText; }

    bool MusicFinderCompressing() const override { return musicFinderCompressing; }
    bool IsCursorOutsideMusicFinder() const override { return cursorOutsideMusicFinder; }
    void HideFormsAndHookInput() override
    {
        // No window's entry in visible changes here; the counter and the log are the only traces.
        ++backToDisplayMode;
        record("HideFormsAndHookInput");
    }
    void showMusicFinderCompressMark(const QString& mark) override
    {
        compressMarks.append(mark);
        record("showMusicFinderCompressMark");
    }
    void RepaintMusicFinder() override { record("RepaintMusicFinder"); }
    void stopMusicFinderHidingMainWindow() override
    {
        musicFinderHidesMain = false;
        record("stopMusicFinderHidingMainWindow");
    }

    bool SpecialCharJobRunning() const override { return specialCharJobRunning; }
    void ToggleBusyMark() override
    {
        ++busyMarkToggles;
        record("ToggleBusyMark");
    }

    QStringList noteKeys() const
    {
        // Alerts and timed notes come mixed, in the order shown and with repeats, so one
        // comparison covers both which messages came and how often.
        QStringList keys;
        for (const foundation::UserMessage& m : notes)
            keys << m.key;
        return keys;
    }
    // Forgets what was recorded; the windows' state stays.
    void forget()
    {
        // Meant to be called between a test's setup and the step under test. The log and the lists
        // that detail its entries have to be emptied together, or an old detail would be taken for
        // one of a new call.
        calls.clear();
        performed.clear();
        displayModeLeft.clear();
        songNavigation.clear();
        callPagesShown.clear();
        broughtToFront.clear();
        rowToggleChanges.clear();
        blinks.clear();
        monitorStatus.clear();
        displayHooksStopped = 0;
        mainWindowShownNormal = 0;
        legendRestored = 0;
    }

    // Lent by the test and never deleted here, so the table must outlive its use by the code under
    // test. Null means that no table is open.
    perform::SongRows* rows = nullptr;
    ClosedSongRows closedRows;
    // Both callbacks may stay empty; each is tested before it is called. They may change any
    // public field, which is how a test lets the world change in the middle of a tick.
    std::function<void()> onPendingEvents;
    std::function<void()> onTurnViewerPage;

    // The actions' names in order.
    QStringList calls;
    QList<foundation::UserMessage> notes;
    QList<int> noteMs;
    QStringList activatedTitles;
    QStringList performed; // Bank;NR;SubDir;Mem;PDF;TXT;Mode of each PerformSong
    QList<bool> displayModeLeft; // the Restore of each LeaveDisplayMode
    QList<bool> songNavigation;
    QList<bool> callPagesShown;
    QList<Window> broughtToFront;
    QList<QPair<int, perform::ToggleState>> rowToggleChanges;
    QList<perform::BlinkField> blinks;
    QStringList compressMarks;
    QString monitorStatus; // the codes set, in order
    // A total for the host's whole life, which forget() does not reset. Compare it with its value
    // before the step.
    int pendingEventRuns = 0;
    int playlistOpeningEnabled = 0;
    int songListRepaints = 0;
    int bankFilterTextBuilds = 0;
    int nextSongSteps = 0;
    int playlistNextSteps = 0;
    int nextSongsFromDisplay = 0;
    int displayHooksStopped = 0;
    int mainWindowShownNormal = 0;
    int legendRestored = 0;
    int partSettingsApplied = 0;
    int backToDisplayMode = 0;
    int busyMarkToggles = 0;

    bool messageWindowOpen = false;
    QString activeFunctionName;
    bool tagSearchVisible = false;
    perform::PointerShape pointerShape = perform::PointerShape::Default;
    bool connectionBarEnabled = true;
    QString connectionState;
    bool nameEditOpen = false;
    bool gridEnabled = true;
    QString jumpFolderSelected;
    QString jumpFolder = QStringLiteral("JumpToDir");
    perform::ToggleState newRegistToggle{QStringLiteral("NewRegist on"), false, false};
    perform::ToggleState memoryToggle{QStringLiteral("Memory on"), false, true};
    QString namePattern;
    QString searchFolderText;
    QString jumpSongNumber;
    QString currentSongNo;
    bool nextSongEnabled = true;
    bool playlistNextEnabled = true;
    // Position, then size: the button covers x from 100 to 219 and y from 440 to 484, which
    // matters to a test that places the pointer inside or just outside it.
    QRect nextSongRect{100, 440, 120, 45};
    QRect playlistNextRect{600, 300, 80, 30};
    bool linkListSelected = false;
    bool bassFlag = false;
    QList<perform::BlinkField> visibleBlinkFields;
    // A window without an entry counts as hidden, so all of them start hidden, the main window
    // too.
    QMap<Window, bool> visible;
    bool addToPlaylistVisible = false;
    bool cleanerVisible = false;
    bool shortcutBarVisible = false;
    QStringList shortcutSections;
    bool scriptPageTurnActive = false;
    bool scriptMonitorExists = false;
    bool monitorClock = false;
    bool recordIndicator = false;
    bool monitorRecording = false;
    bool applyPartSettingsPending = false;
    qint32 scriptLineCounter = 0;
    QString registrationSequenceText;
    bool musicFinderCompressing = false;
    bool cursorOutsideMusicFinder = false;
    bool musicFinderHidesMain = true;
    bool specialCharJobRunning = false;

private:
    // The names are compared as text by tests, so renaming an action here breaks them without any
    // compile error.
    void record(const char* action) { calls << QString::fromLatin1(action); }
    bool windowVisible(Window window) const { return visible.value(window, false); }
    void setWindowVisible(Window window, bool shown)
    {
        // A missing entry is read as hidden, so hiding a window that was never shown logs nothing,
        // while showing it logs one entry.
        if (visible.value(window, false) != shown)
            record("setWindowVisible");
        visible[window] = shown;
    }
    void bringToFront(Window window)
    {
        // Logged on every call, unlike a change of visibility, and a hidden window stays hidden.
        broughtToFront.append(window);
        record("bringToFront");
    }
};

} // namespace brenkolt::test
