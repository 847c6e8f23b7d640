#pragma once
// The windows' side of the main window's timers as plain values, recording
// each action as one line ("PerformSong(Song.S917.RGT;1;Pop;1;Not set;Not set;S)").
// Queries answer from the public fields; the pointer shape, the "Playlist"
// button and the record indicator keep their last value instead of a line,
// so that an idle tick records nothing.

#include "perform/main_timers_host.h"
#include "songdb/song_filter.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>

namespace brenkolt::test {

// A song table that is not open.
class ClosedSongRows final : public perform::SongRows {
public:
    bool isOpen() const override { return false; }
    QByteArray filterText() const override { return {}; }
    void setFilterText(const QByteArray&) override {}
    void setFiltered(bool) override {}
    bool first() override { return false; }
    bool next() override { return false; }
    bool locate(const char*, const QByteArray&) override { return false; }
    QByteArray value(const char*) const override { return {}; }
    void DisableControls() override {}
    void EnableControls() override {}
    songdb::SongFilter& filterParts() override { return parts; }

    songdb::SongFilter parts;
};

class RecordingMainTimersHost final : public perform::MainTimersHost {
public:
    using Window = perform::ProgramWindow;

    perform::SongRows& songRows() override { return rows ? *rows : closedRows; }

    void ProcessPendingEvents() override
    {
        ++pendingEventRuns;
        if (onPendingEvents)
            onPendingEvents();
    }

    bool MessageWindowOpen() const override { return messageWindowOpen; }
    void ShowTimedNote(const foundation::UserMessage& message, int ms) override
    {
        notes.append(message);
        noteMs.append(ms);
        record(QStringLiteral("ShowTimedNote %1").arg(message.key));
    }
    void ShowAlert(const foundation::UserMessage& message) override
    {
        notes.append(message);
        noteMs.append(0);
        record(QStringLiteral("ShowAlert %1").arg(message.key));
    }

    QString ActiveFunctionName() const override { return activeFunctionName; }

    void enablePlaylistOpening() override { ++button9Enabled; }
    bool tagSearchShown() const override { return tagSearchVisible; }
    void setPointerShape(perform::PointerShape shape) override { pointerShape = shape; }
    void setConnectionBarEnabled(bool enabled) override { progressBar2Enabled = enabled; }
    void showConnectionState(const QString& text) override { label23 = text; }
    bool songNameEditOpen() const override { return edit3Visible; }
    void setGridEnabled(bool enabled) override
    {
        if (gridEnabled != enabled)
            record(QStringLiteral("setGridEnabled(%1)").arg(enabled ? 1 : 0));
        gridEnabled = enabled;
    }
    void repaintSongList() override { record(QStringLiteral("RepaintGrid")); }
    QString jumpFolderSelection() const override { return comboBox2Selected; }
    QString jumpFolderText() const override { return comboBox2Text; }
    void resetJumpFolder() override
    {
        comboBox2Text = QStringLiteral("JumpToDir");
        comboBox2Selected.clear();
        record(QStringLiteral("ResetComboBox2"));
    }
    perform::ToggleState rowToggle(int which) const override { return which == 1 ? toggle1 : toggle2; }
    // As the toggles' change handlers do, the row kinds follow the ticked states.
    void setRowToggle(int which, const perform::ToggleState& state) override
    {
        (which == 1 ? toggle1 : toggle2) = state;
        songRows().filterParts().setRowView(toggle2.checked, toggle1.checked);
        record(QStringLiteral("setToggleBox%1(%2;%3;%4)")
                   .arg(which)
                   .arg(state.caption)
                   .arg(state.checked ? 1 : 0)
                   .arg(state.enabled ? 1 : 0));
    }
    void setNamePattern(const QString& text) override { record(QStringLiteral("setEdit1 ") + text); }
    void showSearchFolderText(const QString& text) override { edit2 = text; }
    void showJumpSongNumber(const QString& text) override { edit4 = text; }
    void BuildBankFilterText() override { record(QStringLiteral("BuildBankFilterText")); }
    void setCurrentSongNo(const QString& songNo) override { currentSongNo = songNo; }
    void setStepButtonEnabled(perform::StepButton button, bool enabled) override
    {
        (button == perform::StepButton::NextSong ? nextSongEnabled : playlistNextEnabled) = enabled;
    }
    QRect stepButtonRect(perform::StepButton button) const override
    {
        return button == perform::StepButton::NextSong ? nextSongRect : playlistNextRect;
    }
    bool LinkListSelected() const override { return linkListSelected; }
    bool ShownMemoryBassFlag() const override { return bassFlag; }
    bool blinkFieldVisible(perform::BlinkField field) const override { return visibleBlinkFields.contains(field); }
    void toggleBlinkColour(perform::BlinkField field) override
    {
        record(QStringLiteral("toggleBlinkColour Edit%1").arg(int(field) + 5));
    }
    void ClearCallPagesActive() override { record(QStringLiteral("ClearCallPagesActive")); }
    void EnableSongNavigation(bool enabled) override
    {
        record(QStringLiteral("EnableSongNavigation(%1)").arg(enabled ? 1 : 0));
    }

    bool windowVisible(Window window) const override { return visible.value(window, false); }
    void setWindowVisible(Window window, bool shown) override
    {
        if (visible.value(window, false) != shown)
            record(QStringLiteral("setWindowVisible(%1,%2)").arg(int(window)).arg(shown ? 1 : 0));
        visible[window] = shown;
    }
    void bringToFront(Window window) override { record(QStringLiteral("bringToFront(%1)").arg(int(window))); }
    void ShowMainWindowNormal() override
    {
        visible[Window::MainWindow] = true;
        record(QStringLiteral("ShowMainWindowNormal"));
    }
    bool AddToPlaylistVisible() const override { return addToPlaylistVisible; }
    bool CleanerWindowVisible() const override { return cleanerVisible; }

    void PerformSong(const QString& Bank, const QString& NR, const QString& SubDir, const QString& Mem,
                     const QString& PDF, const QString& TXT, QChar Mode) override
    {
        record(QStringLiteral("PerformSong(%1)").arg(QStringList{Bank, NR, SubDir, Mem, PDF, TXT, Mode}.join(';')));
    }
    void playNextSong() override { record(QStringLiteral("BitBtn5Click")); }
    void playNextPlaylistSong() override { record(QStringLiteral("Form4BitBtn3Click")); }

    void StopDisplayHooks() override { record(QStringLiteral("StopDisplayHooks")); }
    void LeaveDisplayMode(bool Restore) override
    {
        record(QStringLiteral("LeaveDisplayMode(%1)").arg(Restore ? 1 : 0));
    }
    void NextSongFromDisplay() override { record(QStringLiteral("NextSongFromDisplay")); }
    void TurnViewerPage() override
    {
        record(QStringLiteral("TurnViewerPage"));
        if (onTurnViewerPage)
            onTurnViewerPage();
    }
    void ActivateWindowByTitle(const QString& title) override { activatedTitles.append(title); }
    void ShowCallPages(bool show) override { record(QStringLiteral("ShowCallPages(%1)").arg(show ? 1 : 0)); }

    bool ShortcutBarVisible() const override { return shortcutBarVisible; }
    QString ShortcutBarSection(int index) const override { return shortcutSections.value(index); }
    void SetMonitorStatus(QChar code) override
    {
        record(QStringLiteral("SetMonitorStatus(%1)").arg(code));
        if (code != QLatin1Char('E'))
            shortcutBarVisible = false;
    }
    void RestoreShortcutBarLegend() override { record(QStringLiteral("RestoreShortcutBarLegend")); }
    void leaveShortcutBarEditMode() override { record(QStringLiteral("ShortcutBarButton1Click")); }
    void HideShortcutBar() override
    {
        shortcutBarVisible = false;
        record(QStringLiteral("HideShortcutBar"));
    }

    bool ScriptPageTurnActive() const override { return scriptPageTurnActive; }
    bool ScriptMonitorExists() const override { return scriptMonitorExists; }
    bool monitorSendsClock() const override { return monitorClockTicked; }
    void setRecordIndicator(bool ticked) override { recordIndicator = ticked; }
    bool MonitorRecording() const override { return monitorRecording; }
    bool ApplyPartSettingsPending() const override { return applyPartSettingsPending; }
    void setApplyPartSettingsPending(bool pending) override { applyPartSettingsPending = pending; }
    void ApplyPartSettings() override { record(QStringLiteral("ApplyPartSettings")); }
    qint32 ScriptLineCounter() const override { return scriptLineCounter; }

    QString RegistrationSequenceText() const override { return registrationSequenceText; }

    bool MusicFinderFromDisplayMode() const override { return musicFinderFromDisplayMode; }
    bool MusicFinderAutoHide() const override { return musicFinderAutoHide; }
    bool MusicFinderCompressing() const override { return musicFinderCompressing; }
    bool IsCursorOutsideMusicFinder() const override { return cursorOutsideMusicFinder; }
    void HideFormsAndHookInput() override { record(QStringLiteral("HideFormsAndHookInput")); }
    void showMusicFinderCompressMark(const QString& caption) override
    {
        record(QStringLiteral("MusicFinderButton6 ") + caption);
    }
    void RepaintMusicFinder() override { record(QStringLiteral("RepaintMusicFinder")); }
    void stopMusicFinderHidingMainWindow() override { record(QStringLiteral("UntickMusicFinderHideMain")); }

    bool SpecialCharJobRunning() const override { return specialCharJobRunning; }
    void ToggleBusyMark() override { record(QStringLiteral("ToggleBusyMark")); }

    // The actions of one kind, in order.
    QStringList callsStartingWith(const QString& prefix) const
    {
        QStringList found;
        for (const QString& call : calls) {
            if (call.startsWith(prefix))
                found << call;
        }
        return found;
    }
    QStringList noteKeys() const
    {
        QStringList keys;
        for (const foundation::UserMessage& m : notes)
            keys << m.key;
        return keys;
    }

    perform::SongRows* rows = nullptr;
    ClosedSongRows closedRows;
    std::function<void()> onPendingEvents;
    std::function<void()> onTurnViewerPage;

    QStringList calls;
    QList<foundation::UserMessage> notes;
    QList<int> noteMs;
    QStringList activatedTitles;
    int pendingEventRuns = 0;
    int button9Enabled = 0;

    bool messageWindowOpen = false;
    QString activeFunctionName;
    bool tagSearchVisible = false;
    perform::PointerShape pointerShape = perform::PointerShape::Default;
    bool progressBar2Enabled = true;
    QString label23;
    bool edit3Visible = false;
    bool gridEnabled = true;
    QString comboBox2Selected;
    QString comboBox2Text = QStringLiteral("JumpToDir");
    perform::ToggleState toggle1{QStringLiteral("NewRegist on"), false, false};
    perform::ToggleState toggle2{QStringLiteral("Memory on"), false, true};
    QString edit2;
    QString edit4;
    QString currentSongNo;
    bool nextSongEnabled = true;
    bool playlistNextEnabled = true;
    QRect nextSongRect{100, 440, 120, 45};
    QRect playlistNextRect{600, 300, 80, 30};
    bool linkListSelected = false;
    bool bassFlag = false;
    QList<perform::BlinkField> visibleBlinkFields;
    QMap<Window, bool> visible;
    bool addToPlaylistVisible = false;
    bool cleanerVisible = false;
    bool shortcutBarVisible = false;
    QStringList shortcutSections;
    bool scriptPageTurnActive = false;
    bool scriptMonitorExists = false;
    bool monitorClockTicked = false;
    bool recordIndicator = false;
    bool monitorRecording = false;
    bool applyPartSettingsPending = false;
    qint32 scriptLineCounter = 0;
    QString registrationSequenceText;
    bool musicFinderFromDisplayMode = false;
    bool musicFinderAutoHide = false;
    bool musicFinderCompressing = false;
    bool cursorOutsideMusicFinder = false;
    bool specialCharJobRunning = false;

private:
    void record(const QString& line) { calls << line; }
};

} // namespace brenkolt::test
