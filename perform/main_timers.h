#pragma once
// The main window's four timers: the pause after a page turn or next song on
// request, half-second housekeeping, following what the keyboard reported four
// times a second, and the end of the input pause after a send.
// The MIDI input only stores values and raises flags; these ticks act on them
// on the user-interface thread.

#include "perform/main_timers_host.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace brenkolt::foundation {
class EventPump;
class PerformanceLink;
struct Settings;
} // namespace brenkolt::foundation

namespace brenkolt::platform {
class Clock;
class Desktop;
class Timer;
} // namespace brenkolt::platform

namespace brenkolt::midi {
class MidiInputGates;
class MidiPortSelection;
struct ReceivedRegistration;
struct TriggerRequests;
} // namespace brenkolt::midi

namespace brenkolt::perform {

struct DisplayModeState;
struct PerformanceState;
struct ViewerState;

inline constexpr int kViewerRequestPauseMs = 350;
inline constexpr int kHousekeepingMs = 500;
inline constexpr int kFollowingTickMs = 250;
inline constexpr int InputPauseMs = 500;

// Two active-sensing bytes and twelve timing clocks per housekeeping tick: 24 clocks
// a second for a keyboard that follows an external clock.
inline constexpr char kMonitorClockHex[] = "FE F8 F8 F8 F8 F8 F8 F8 FE F8 F8 F8 F8 F8";

// The state the timers read and clear, each owned by its subsystem.
struct MainTimersState {
    PerformanceState& performance;
    DisplayModeState& display;
    ViewerState& viewers;
    midi::TriggerRequests& triggers;
    midi::ReceivedRegistration& received;
    bool& MidiStartReceived; // the beat clock's: a MIDI start arrived
    midi::MidiInputGates& gates;
};

class MainTimers {
public:
    MainTimers(MainTimersState state, platform::Clock& clock, platform::Desktop& desktop,
               foundation::PerformanceLink& performance, const foundation::Settings& settings, midi::MidiPortSelection& ports,
               const MainTimersViews& views, foundation::EventPump& pump);
    ~MainTimers();
    MainTimers(const MainTimers&) = delete;
    MainTimers& operator=(const MainTimers&) = delete;

    // Housekeeping and following run from the main window's creation until exit.
    void startHousekeeping();
    // Housekeeping rests while the main window opens the song database.
    void pauseHousekeeping();
    // Every timer ends; nothing ticks until the next start.
    void stop();

    // Acts on the viewers' requests (next song, page turns, the end of
    // display mode) and pauses kViewerRequestPauseMs: a call within the
    // pause does nothing, and the requests raised meanwhile are acted on
    // when it ends.
    void actOnViewerRequest();
    bool viewerRequestPauseRunning() const;
    // The input pause lasts InputPauseMs; a start while it runs does nothing.
    void startInputPause();
    void cancelInputPause();
    bool inputPauseRunning() const;

    void housekeepingTick();
    void followingTick();
    void endInputPause();

    // Whether the reported song became the song on show; otherwise the song
    // list is left to be put back as it was.
    bool SelectReceivedSong(QChar Mode);
    // The SNR of the reported bank and memory, empty when there is none.
    QString FindReceivedBankRow();
    // The reported FNR number as text, empty when it is to be ignored.
    QString TakeReceivedFnrNumber();
    void RestoreAfterReceivedSong();
    void MoveMouseTo(int X, int Y);

private:
    struct KeptFilterParts {
        QByteArray bank, subDir, reg;
        QByteArray songNo; // the row the song list stood on
    };
    KeptFilterParts widenSongFilter(bool showSearchFolder);
    // A reported song that is not followed leaves the song list as it was:
    // its filter, its filter line and its row.
    void putBackSongList(const KeptFilterParts& kept);
    void handleViewerRequest();
    void endViewerRequestPause();
    // The end song trigger, else the next song's.
    void handleTrigger(bool endSong);
    void followReportedBank();
    void followReportedFnr();
    void stepToNextTitle();
    void showProgramWindowsAfterMiss();
    bool performFoundSong();
    void restoreToggles();
    void keepToggles();
    void setComposedFilter(const QByteArray& bankPart, const QByteArray& subDirPart);
    bool windowVisible(ProgramWindow window) const;
    void setWindowVisible(ProgramWindow window, bool visible);
    void bringToFront(ProgramWindow window);
    void setStepButtonEnabled(StepButton button, bool enabled);
    QRect stepButtonRect(StepButton button) const;

    // The timers are the routines' own, on the clock they are given.
    struct Timers {
        std::unique_ptr<platform::Timer> viewerRequestPause;
        std::unique_ptr<platform::Timer> housekeeping;
        std::unique_ptr<platform::Timer> following;
        std::unique_ptr<platform::Timer> inputPause;
    };
    Timers m_timers;
    MainTimersState m_state;
    platform::Clock& m_clock;
    platform::Desktop& m_desktop;
    foundation::PerformanceLink& m_performance;
    const foundation::Settings& m_settings;
    midi::MidiPortSelection& m_ports;
    MainTimersViews m_views;
    foundation::EventPump& m_pump;
    bool m_compressMark = false;
    // The bar's legend was reloaded for the MIDI start received.
    bool m_legendReloadedForStart = false;
};

// The decimal text of the number plus one, "-1" when the text is no decimal number.
QString IncrementNumberText(const QString& Text);

// The reported sequence step as a position: its decimal number, 0 when it is none.
quint8 SequencePositionOf(const QString& step);

} // namespace brenkolt::perform
