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
class MainDisplayHost final : public perform::ShortcutBarView,
                              public perform::ScriptWindowView,
                              public perform::BeatDisplayView,
                              public perform::MainWindowView,
                              public perform::MainWindowExitView,
                              public perform::DisplayProgramView,
                              public perform::PlaylistExitView,
                              public perform::AddToPlaylistView,
                              public perform::NumberPadView,
                              public perform::MusicFinderView,
                              public perform::CallPagesView,
                              public perform::InfoWindowView,
                              public perform::ShortcutBarSources {
public:
    MainDisplayHost(foundation::AppContext& context, WindowSet& windows, PerformanceParts& parts, MainDisplayLinks links);
    ~MainDisplayHost() override;
    MainDisplayHost(const MainDisplayHost&) = delete;
    MainDisplayHost& operator=(const MainDisplayHost&) = delete;

    // Display mode's views, all of them this host.
    perform::DisplayModeViews views()
    {
        return {*this, *this, *this, *this, *this, *this, *this, *this, *this, *this, *this, *this};
    }

    // --- ShortcutBarView
    bool barShown() const override;
    QRect barBounds() const override;
    void showBar() override;
    void hideBar() override;
    void bringBarToFront() override;
    void setBarHeight(int height) override;
    void setSectionsClickable(bool enabled) override;
    QString sectionText(int section) const override;
    void setSectionText(int section, const QString& text) override;
    void placeBar(int monitor) override;
    // Leaves the edit mode: the hooks come back, the edit controls go, the
    // legend and the header show again, and MIDI input is no longer held.
    void closeEditMode() override;
    bool editModeOpen() const override;
    void parkHintText() override;
    void openEditMode() override;
    void layOutBar() override;
    // "Mouse off, back to programme control".
    void returnToProgrammeControl() override;

    // --- ScriptWindowView
    bool scriptWindowShown() const override;
    void showScriptWindow() override;
    void hideScriptWindow() override;
    void keepScriptWindowOnTop(bool onTop) override;
    void bringScriptWindowToFront() override;
    QRect scriptWindowBounds() const override;
    QSize cornerButtonSize() const override;
    void setMainWindowSwitchEnabled(bool enabled) override;
    QString exitCaption() const override;
    void setExitCaption(const QString& caption) override;
    bool recording() const override;
    void setRecording(bool down) override;
    bool runScript() const override;
    void setRunScript(bool checked) override;
    bool timeMarker() const override;
    void setTimeMarker(bool checked) override;
    int timeSignatureChoice() const override;
    void setTimeSignatureChoice(int index) override;
    void showMarkBar(int bar) override;
    void showMarkBeat(int beat) override;
    int scriptLineCount() const override;
    QString scriptLine(int index) const override;
    void replaceScriptLine(int index, const QString& line) override;
    void deleteScriptLine(int index) override;
    void clearScript() override;
    void setScriptEditable(bool editable) override;
    void setScriptLinesEnabled(bool enabled) override;
    void markScriptSaved() override;
    void setScriptSortEnabled(bool enabled) override;
    void saveScriptAs(const QString& FileName) override;

    // --- ScriptWindowView: the player
    void rewindScript() override;
    void selectScriptLine(int LineIndex) override;
    void insertTimeMark(QChar Mode) override;
    void rebuildBeatSizeLine(QChar Mode) override;
    bool applyAutoBeatDisplay() override;
    void placeBeatDisplay(const QString& XY) override;
    int beatsPerBar() const override;
    void closeOverlayText() override;
    int currentScriptLine() const override;
    int firstTimeMarkBar() const override;
    int beatDisplayWidth() const override;
    void setBeatDisplayHead(bool on) override;
    void requestTimeLineReset(bool on) override;
    void setScriptBeatSize(int size) override;
    void setTargetBeat(int beat) override;
    void clearBankScriptActive() override;
    void markScriptRunStarted() override;
    bool scriptTurningPage() const override;

    // --- BeatDisplayView
    bool beatDisplayOpen() const override;
    QPoint beatDisplayPosition() const override;
    void moveBeatDisplay(QPoint topLeft) override;
    void makeBeatDisplaySizeable() override;
    void showBeatDisplay(int Left, int Top, int Code, int Width) override;
    void closeBeatDisplay() override;
    int beatCount() const override;
    int beatSignatureCode() const override;
    void setBeatSignatureCode(int code) override;
    bool midiStartReceived() const override;
    void clearMidiStartReceived() override;

    // --- MainWindowView
    QRect mainWindowBounds() const override;
    int mainTimeSignatureChoice() const override;
    bool scriptControl() const override;
    void setScriptControl(bool checked) override;
    void showConnectionStatus(const QString& text) override;
    void runViewerRequests() override;
    void scheduleInputResume(int ms) override;
    void movePointerTo(int X, int Y) override;
    // Also ShortcutBarSources'.
    QString ActiveFunctionName() const override;
    void showTimedNote(const foundation::UserMessage& message, int ms) override;
    bool callPagesActive() const override;
    bool CallPagesExists() const override;
    int CallPagesMonitor() const override;
    void HideCallPages() override;
    void ShowCallPages(bool show) override;
    QString currentBankFilePath() const override;
    // Reads the bank's sequence into the analyser's state, where the bar's
    // texts and the timers read it.
    void showRegistrationSequence(const QString& Path) override;

    // --- MainWindowView: playlists
    bool addToPlaylistEmpty() const override;
    void fillPlaylistNames() override;
    QRect addToPlaylistBounds() const override;
    void moveAddToPlaylist(QPoint topLeft) override;
    void showAddToPlaylist() override;
    void nextPlaylistSong() override;

    // --- MainWindowView: number-pad scripts
    void SendYmsScriptFile(const QString& FileName, const QString& SubFolder) override;
    QString numberPadFileName() const override;
    void setNumberPadFileName(const QString& name) override;

    // --- MainWindowView: the Music Finder
    void HideFormsAndHookInput();
    bool pointerOutsideMusicFinder() const override;
    bool musicFinderShown() const override;
    QRect musicFinderBounds() const override;
    void setMusicFinderBounds(const QRect& bounds) override;
    void setMusicFinderFromDisplayMode(bool on) override;
    void setMusicFinderAutoHide(bool on) override;
    void setMusicFinderToolsEnabled(bool enabled) override;
    void bringMusicFinderToFront() override;
    // The flags SwitchToMusicFinder sets, for the timers' return to display mode.
    bool MusicFinderFromDisplayMode() const { return m_musicFinderFromDisplayMode; }
    bool MusicFinderAutoHide() const { return m_musicFinderAutoHide; }

    // --- DisplayExitHost
    bool mainWindowShown() const override;
    void showMainWindow() override;
    void focusMainWindow() override;
    void bringMainWindowToFront() override;
    void keepMainWindowOnTop(bool onTop) override;
    void setMainTimeSignatureChoice(int index) override;
    bool connectionShown() const override;
    QString jumpText() const override;
    void goToSongNumber(const QString& SongNumber) override;
    void setNextSongEnabled(bool enabled) override;
    void nextSong() override;
    void placeNextSongButton(int top, int height) override;
    bool displayButtonShown() const override;
    void hideDisplayButton() override;
    void openMusicFinder() override;
    void enableSongNavigation(bool enabled) override;
    bool playlistShown() const override;
    bool playlistActive() const override;
    void showPlaylist() override;
    void focusPlaylist() override;
    void bringPlaylistToFront() override;
    void restorePlaylistPosition() override;
    void setPlaylistNextEnabled(bool enabled) override;
    void showMusicFinder() override;
    void setCallPagesActive(bool active) override;
    void closeInfoPanel() override;
    bool beatDisplayHead() const override;
    bool beatDisplayEighths() const override;
    void setBeatDisplayEighths(bool on) override;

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
    bool m_musicFinderFromDisplayMode = false;
    bool m_musicFinderAutoHide = false;
};

} // namespace brenkolt::app::ui
