#pragma once
// Display mode, its ways out and the shortcut bar's texts reach the windows
// through the hosts they declare; this is the program's, over its windows.

#include "perform/display_exit_host.h"
#include "perform/display_mode_host.h"
#include "perform/shortcut_bar_texts.h"

#include <QStringList>

namespace brenkolt::foundation {
class AppContext;
class PerformanceLink;
} // namespace brenkolt::foundation
namespace brenkolt::midi {
class MidiInputGates;
class MidiInputHandlers;
} // namespace brenkolt::midi
namespace brenkolt::perform {
class ExternalViewers;
} // namespace brenkolt::perform
namespace brenkolt::midi::ui {
class BeatDisplayForm;
class CallPages;
} // namespace brenkolt::midi::ui
namespace brenkolt::playlist {
struct PlaylistContext;
}
namespace brenkolt::script {
class ScriptEditor;
class ScriptPlayerState;
} // namespace brenkolt::script

namespace brenkolt::app::ui {

class WindowSet;
struct PerformanceParts;

// What the host needs besides the context, the windows and the parts.
struct MainDisplayLinks {
    perform::ExternalViewers& viewers;
    midi::MidiInputHandlers& handlers; // the beat clock's counters and flags
    foundation::PerformanceLink& performance;
    midi::MidiInputGates& gates;
    midi::ui::CallPages& callPages;
    script::ScriptPlayerState& player; // TimeLineResetRequest
    // Each may be absent: no beat display, no playlist window.
    midi::ui::BeatDisplayForm* beatDisplay = nullptr;
    const playlist::PlaylistContext* playlists = nullptr;
};

// The windows' side of display mode (Form2, Form4, Form6, Form16, Form17,
// Form18, Form22, the beat display). The Music Finder, "Add to playlist" and
// the number-pad player are not part of the program yet: their steps work on
// the windows that exist and keep their flags here.
class MainDisplayHost final : public perform::DisplayModeHost,
                              public perform::DisplayExitHost,
                              public perform::ShortcutBarSources {
public:
    MainDisplayHost(foundation::AppContext& context, WindowSet& windows, PerformanceParts& parts, MainDisplayLinks links);
    ~MainDisplayHost() override;
    MainDisplayHost(const MainDisplayHost&) = delete;
    MainDisplayHost& operator=(const MainDisplayHost&) = delete;

    // --- DisplayModeHost: the shortcut bar
    bool ShortcutBarVisible() const override;
    QRect ShortcutBarBounds() const override;
    void ShowShortcutBar() override;
    void HideShortcutBar() override;
    void BringShortcutBarToFront() override;
    void SetShortcutBarHeight(int height) override;
    void SetShortcutHeaderEnabled(bool enabled) override;
    QString ShortcutSectionText(int section) const override;
    void SetShortcutSectionText(int section, const QString& text) override;
    void PlaceShortcutBar(int monitor) override;
    // Leaves the edit mode: the hooks come back, the edit controls go, the
    // legend and the header show again, and MIDI input is no longer held.
    void HideShortcutEditMode() override;
    bool ShortcutEditButtonVisible() const override;
    void PutLabel2AtButton1() override;
    void OpenShortcutEditMode() override;
    void TForm17FormActivate() override;
    // "Mouse off, back to programme control".
    void TForm17Button1Click() override;

    // --- DisplayModeHost: the script window
    bool ScriptWindowVisible() const override;
    void ShowScriptWindow() override;
    void HideScriptWindow() override;
    void SetScriptWindowStayOnTop(bool onTop) override;
    void BringScriptWindowToFront() override;
    QRect ScriptWindowBounds() const override;
    QSize ScriptButton1Size() const override;
    void SetScriptButton19Enabled(bool enabled) override;
    QString ScriptExitCaption() const override;
    void SetScriptExitCaption(const QString& caption) override;
    bool RecordOn() const override;
    void SetRecordOn(bool down) override;
    bool RunScript() const override;
    void SetRunScript(bool checked) override;
    bool TimeMarker() const override;
    void SetTimeMarker(bool checked) override;
    int ScriptTimeSignatureIndex() const override;
    void SetScriptTimeSignatureIndex(int index) override;
    void SetScriptBarField(int bar) override;
    void SetScriptBeatField(int beat) override;
    int ScriptTableLineCount() const override;
    QString ScriptTableLine(int index) const override;
    void SetScriptTableLine(int index, const QString& line) override;
    void DeleteScriptTableLine(int index) override;
    void ClearScriptTable() override;
    void SetScriptTableEditable(bool editable) override;
    void SetScriptTableEnabled(bool enabled) override;
    void ClearScriptModified() override;
    void SetScriptSortEnabled(bool enabled) override;
    void SaveScriptAs(const QString& FileName) override;

    // --- DisplayModeHost: the script player
    void ResetScriptToStart() override;
    void SelectScriptLine(int LineIndex) override;
    void InsertTimeMark(QChar Mode) override;
    void UpdateBeatSizeLine(QChar Mode) override;
    bool ApplyAutoBeatDisplay() override;
    void MoveBeatDisplay(const QString& XY) override;
    int GetBeatsPerBar() const override;
    void CloseOverlayText() override;
    int CurrentTableLine() const override;
    int FirstTimeMarkBar() const override;
    int BeatDisplayWidth() const override;
    void SetBeatDisplayHead(bool on) override;
    void SetTimeLineResetRequest(bool on) override;
    void SetScriptBeatSize(int size) override;
    void SetScriptTargetBeat(int beat) override;
    void ClearBankScriptActive() override;
    void MarkScriptRunStarted() override;
    bool ScriptPageTurnActive() const override;

    // --- DisplayModeHost: the beat display and the keyboard's clock
    bool BeatDisplayExists() const override;
    QPoint BeatDisplayPosition() const override;
    void MoveBeatDisplayTo(QPoint topLeft) override;
    void SetBeatDisplaySizeable() override;
    void ShowBeatDisplay(int Left, int Top, int Code, int Width) override;
    void CloseBeatDisplay() override;
    int BeatCounter() const override;
    int BeatSignatureCode() const override;
    void SetBeatSignatureCode(int code) override;
    bool MidiStartReceived() const override;
    void ClearMidiStartReceived() override;

    // --- DisplayModeHost: the main window and the program
    QRect MainWindowBounds() const override;
    int MainTimeSignatureIndex() const override;
    bool ScriptControl() const override;
    void SetScriptControl(bool checked) override;
    void SetStatusLabel(const QString& text) override;
    void StartTimer1() override;
    void StartTimer4(int ms) override;
    void MoveMouseTo(int X, int Y) override;
    void ProcessMessages() override;
    // Also ShortcutBarSources'.
    QString ActiveFunctionName() const override;
    void ShowTimedNote(const foundation::UserMessage& message, int ms) override;
    bool CallPagesActive() const override;
    bool CallPagesWindowExists() const override;
    QString CurrentBankFilePath() const override;
    // Reads the bank's sequence into the analyser's state, where the bar's
    // texts and the timers read it.
    void ShowRegistrationSequence(const QString& Path) override;

    // --- DisplayModeHost: playlists
    bool AddToPlaylistListEmpty() const override;
    void FillPlaylistNames() override;
    QRect AddToPlaylistBounds() const override;
    void MoveAddToPlaylist(QPoint topLeft) override;
    void ShowAddToPlaylist() override;
    void TForm4BitBtn3Click() override;

    // --- DisplayModeHost: number-pad scripts
    void SendYmsScriptFile(const QString& FileName, const QString& SubFolder) override;
    QString NumberPadFileName() const override;
    void SetNumberPadFileName(const QString& name) override;

    // --- DisplayModeHost: the Music Finder
    void HideFormsAndHookInput() override;
    bool IsCursorOutsideMusicFinder() const override;
    bool MusicFinderVisible() const override;
    QRect MusicFinderBounds() const override;
    void SetMusicFinderBounds(const QRect& bounds) override;
    void SetMusicFinderFromDisplayMode(bool on) override;
    void SetMusicFinderAutoHide(bool on) override;
    void SetMusicFinderToolsEnabled(bool enabled) override;
    void BringMusicFinderToFront() override;
    // The flags SwitchToMusicFinder sets, for the timers' return to display mode.
    bool MusicFinderFromDisplayMode() const { return m_musicFinderFromDisplayMode; }
    bool MusicFinderAutoHide() const { return m_musicFinderAutoHide; }

    // --- DisplayExitHost
    bool MainWindowVisible() const override;
    void ShowMainWindow() override;
    void FocusMainWindow() override;
    void BringMainWindowToFront() override;
    void SetMainWindowStayOnTop(bool onTop) override;
    void setComboBox3Index(int index) override;
    bool MainIoChecked() const override;
    QString JumpEditText() const override;
    void GoToSongNumber(const QString& SongNumber) override;
    void setNextSongButtonEnabled(bool enabled) override;
    void BitBtn5Click() override;
    void PlaceNextSongButton(int top, int height) override;
    bool DisplayButtonVisible() const override;
    void HideDisplayButton() override;
    void Button10Click() override;
    void EnableSongNavigation(bool enabled) override;
    bool PlaylistVisible() const override;
    bool PlaylistActive() const override;
    void ShowPlaylist() override;
    void FocusPlaylist() override;
    void BringPlaylistToFront() override;
    void RestorePlaylistPosition() override;
    void SetPlaylistNextEnabled(bool enabled) override;
    void ShowMusicFinder() override;
    void SetCallPagesActive(bool active) override;
    void HideCallPagesWindow() override;
    void ShowCallPages(bool show) override;
    void CloseInfoPanel() override;
    bool BeatDisplayHead() const override;
    bool BeatDisplayEighths() const override;
    void SetBeatDisplayEighths(bool on) override;

    // --- ShortcutBarSources
    bool MonitorVisible() const override;
    bool TimeMarkerChecked() const override;
    bool ScriptOnlyDisplayMode() const override;
    const bank::RegistrationSequenceInfo& RegistrationSequence() const override;
    int SequencePosition() const override;

private:
    void showScriptControls();

    foundation::AppContext& m_context;
    WindowSet& m_windows;
    script::ScriptEditor& m_script; // the session's
    PerformanceParts& m_parts;
    MainDisplayLinks m_links;
    // "Add to playlist" has no list yet; the names it would show live here.
    QStringList m_addToPlaylistNames;
    bool m_musicFinderFromDisplayMode = false;
    bool m_musicFinderAutoHide = false;
};

} // namespace brenkolt::app::ui
