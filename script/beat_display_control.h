#pragma once
// The script window's side of the beat display: the beat-size line 0 and its
// options, re-creating and moving the display, its titles, the beat-position
// list that jumps the script to a place of the score, and the overlay hints.

#include "script/beat_display_link.h"
#include "script/script_state.h"

#include "foundation/user_message.h"

#include <QChar>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::platform {
class Clock;
class Desktop;
} // namespace brenkolt::platform

namespace brenkolt::script {

class ScriptEditor;
class ViewerPages;

// The default beat-size line of an empty table without a beat display.
inline constexpr const char* kDefaultBeatSizeLine =
    "00000: ~ 0 4/4\t\t\t\t\t;Beat size display. Please do not remove or edit. Screen:0,0,0,0";
inline constexpr const char* kBeatSizeComment = "Beat size display. Please do not remove or edit. Screen:";
inline constexpr int kBeatOptionNoteMs = 3000;
inline constexpr int kRecreateWaitMs = 400;

// What the beat control needs of the window and its neighbours besides the
// editor; the defaults do nothing.
class BeatControlHost {
public:
    virtual ~BeatControlHost();
    virtual void ShowTimedNote(const QString& /*Key*/, int /*Ms*/) {}
    // A timed note without the message sound, over the main window.
    virtual void ShowTimedNoteQuiet(const QString& /*Key*/, int /*Ms*/) {}
    // A timed note with its arguments.
    virtual void ShowTimedMessage(const foundation::UserMessage& message, int Ms) { ShowTimedNote(message.key, Ms); }
    // The chord check's position boxes for the new time signature.
    virtual void ShowChordPositionBoxes() {}
};

// The controls of the script window that only the beat control uses, and its
// own variables. Whether the beat-position list is shown, and the timers'
// flags, are in ScriptControls.
struct BeatControlState {
    CheckState eighthNote; // "1/8 note"
    int beatMaximum = 12;
    QStringList beatPositions; // the beat-position list
    int chosenBeatPosition = -1;
    quint32 beatPositionsColour = 0xFFFFFF;
    quint32 listNormalColour = 0xFFFFFF;
    bool closeListVisible = false; // "Close" of the list
    bool closeListEnabled = false;
    bool ApplyingBeatOptions = false;
    bool SavedRunScriptState = false;
    bool overlayOpen = false; // an overlay window exists
};

// Works on the editor's table, state and controls.
class BeatDisplayControl {
public:
    explicit BeatDisplayControl(ScriptEditor& editor);
    BeatDisplayControl(const BeatDisplayControl&) = delete;
    BeatDisplayControl& operator=(const BeatDisplayControl&) = delete;

    // Null arguments fall back on do-nothing services (no beat display, no
    // overlay, no monitors, no waits, no page turns).
    void setBeatDisplay(BeatDisplayLink* display);
    void setOverlay(OverlayTextLink* overlay);
    void setHost(BeatControlHost* host);
    void setDesktop(platform::Desktop* desktop);
    void setClock(platform::Clock* clock);
    void setViewerPages(ViewerPages* pages);
    // Called after the control changed values of its own (BeatControlState).
    void setChangedHandler(std::function<void()> handler) { m_onChanged = std::move(handler); }

    BeatControlState state;

    // While set, the MIDI input drops every second clock message ("50%").
    bool BeatDisplayHalf() const;

    // Line 0 and the options.
    bool UpdateBeatSizeLine(QChar Mode);
    bool ApplyAutoBeatDisplay();
    int RecreateBeatDisplay(int Beats);
    void headToggled(); // "Head"
    void eighthNoteToggled(); // "1/8 note"
    void halfSpeedToggled(); // "50%"
    void timeSignatureChosen();  // time signature

    // Position and titles.
    void ShowTimeMarkPosition();
    void ShowBeatPositionCaption(int Code, int Bar, int Beat);
    // True on an error.
    static bool ReadBeatDisplayPosition(const QString& Text, int& X, int& Y);
    void MoveBeatDisplay(const QString& Text);
    void ShowLineBeatPosition(const QString& Text);
    // Whether the point lies on the work area of the monitor that shows the
    // beat display; Monitor (when given) receives that monitor's index.
    bool PointOnBeatDisplayMonitor(int X, int Y, int* Monitor = nullptr) const;

    // The beat-position list.
    void CaptureBeatPosition(int X, int Y);
    void JumpToBeatListEntry(int Index);
    void beatPositionChosen();
    void jumpToChosenBeatPosition();
    void dismissBeatPositions();
    void closeBeatPositions(); // "Close" of the list

    // "#X,Y Beat": one click records the display's place over the bar and
    // moves it on; the mouse gestures place it on the score.
    void insertBeatPosition();
    void beatPositionPressed(Qt::MouseButton button);
    void beatPositionReleased(Qt::MouseButton button);
    void beatPositionWheel(bool down);

    BeatControlHost& host() { return *m_host; }
    platform::Clock* clock() const { return m_clock; }
    BeatDisplayLink& display() { return *m_display; }

    // The overlay text.
    void ShowHintOverlay(const QString& Text);
    void ShowOverlayText(int Left, int Top, int Width, int Height, const QString& Caption, const QString& Text);
    void CloseOverlayText();

private:
    enum class OptionBox { Head, Eighths };
    void optionChanged(OptionBox box);
    QString beatSizeCode(const QString& marks) const;
    QString rebuiltLine0(const QString& marks);
    void writeLine0(const QString& line);
    QString line0Code() const;
    void takeOptionsFromLine0();
    void waitMs(int ms);
    void changed();
    void confirmStoredPosition(const QString& Key);

    ScriptEditor& m_editor;
    RecordingBeatDisplayLink m_noDisplay;
    RecordingOverlayText m_noOverlay;
    BeatControlHost m_noHost;
    BeatDisplayLink* m_display = &m_noDisplay;
    OverlayTextLink* m_overlay = &m_noOverlay;
    BeatControlHost* m_host = &m_noHost;
    platform::Desktop* m_desktop = nullptr;
    platform::Clock* m_clock = nullptr;
    ViewerPages* m_pages = nullptr;
    std::function<void()> m_onChanged;
};

// Beats per bar of the script window's time-signature entry Index: 2 to 9
// for "2/4" to "9/8", 12 for "12/8"; 0 for no entry.
int beatsOfSignatureEntry(int Index);
// The title of the beat display for a bar and beat; Code outside 2 to 12
// gives an empty text (the title stays unchanged).
QString beatPositionCaption(int Code, int Bar, int Beat);

} // namespace brenkolt::script
