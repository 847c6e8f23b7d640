/*
 * Two thin adapters pass calls straight through to objects that live elsewhere: one to the script
 * window's ScriptState, the other to a midi::BeatClock. Each holds just a reference, so the state
 * and the clock must outlive their adapters, and a value set here is at once visible to other code
 * using the same object. The exceptions are the half-display flag and the time line reset request,
 * which are stored in the player adapter itself; two adapters over one ScriptState would not share
 * them.
 */
#pragma once
// The script player as the MIDI clock and the beat display reach it: its run
// state behind the clock's player link, and the clock's counters behind the
// player's counter interface. The program and the JACK test wire these two.

#include "midi/clock_state.h"
#include "midi/script_monitor_link.h"
#include "script/script_runner.h"
#include "script/script_state.h"

namespace brenkolt::script {

// The player's variables, read and set in the script window's run state.
class ScriptPlayerState : public midi::ScriptPlayerLink {
public:
    explicit ScriptPlayerState(ScriptState& state) : m_state(state) {}

    bool ScriptWaitActive() const override { return m_state.ScriptWaitActive; }
    void setScriptWaitActive(bool on) override { m_state.ScriptWaitActive = on; }
    qint32 ScriptWaitBeat() const override { return m_state.ScriptWaitBeat; }
    qint32 ScriptResumeLine() const override { return m_state.ScriptResumeLine; }
    void setScriptResumeLine(qint32 line) override { m_state.ScriptResumeLine = line; }
    // Steps the resume line back onto the time mark when it stands directly behind it: with a stop
    // line of 7, a resume line of 8 becomes 7. Other resume lines stay, so a second call changes
    // nothing. The kNoLine test keeps the marker for "no line" out of the sum.
    void holdPassAtTimeMark() override
    {
        if (m_state.TimeMarkStopLine != kNoLine && m_state.ScriptResumeLine == m_state.TimeMarkStopLine + 1)
            m_state.ScriptResumeLine = m_state.TimeMarkStopLine;
    }
    void setNextJumpNumber(qint32 number) override { m_state.NextJumpNumber = number; }
    qint32 WaitBarsRemaining() const override { return m_state.WaitBarsRemaining; }
    void setWaitBarsRemaining(qint32 bars) override { m_state.WaitBarsRemaining = bars; }
    bool BeatDisplayReady() const override { return m_state.BeatDisplayReady; }
    qint32 CurrentTableLine() const override { return m_state.CurrentTableLine; }
    void setCurrentTableLine(qint32 line) override { m_state.CurrentTableLine = line; }
    bool TimeLineResetRequest() const override { return m_timeLineResetRequest; }
    void setTimeLineResetRequest(bool on) override { m_timeLineResetRequest = on; }
    bool BeatDisplayHalf() const override { return m_half; }
    bool BeatDisplayEighths() const override { return m_state.BeatDisplayEighths; }
    void setBeatDisplayEighths(bool on) override { m_state.BeatDisplayEighths = on; }
    bool BeatDisplayHead() const override { return m_state.BeatDisplayHead; }
    void setBeatDisplayHead(bool on) override { m_state.BeatDisplayHead = on; }
    bool BeatPositionCapture() const override { return m_state.BeatPositionCapture; }
    qint32 BeatDisplayWheelOffset() const override { return m_state.BeatDisplayWheelOffset; }
    void setBeatDisplayWheelOffset(qint32 offset) override { m_state.BeatDisplayWheelOffset = offset; }
    QString BeatButtonState() const override { return m_state.BeatButtonState; }
    void setBeatButtonState(const QString& state) override { m_state.BeatButtonState = state; }
    bool BeatButtonWaiting() const override { return m_state.BeatButtonWaiting; }
    void setCancelWait(bool on) override { m_state.CancelWait = on; }

    // These three are not overrides, so their callers need the concrete type. They are the
    // opposite direction of link calls above: the link reads the half and waiting flags and sets
    // the cancel flag.
    void setBeatDisplayHalf(bool on) { m_half = on; }
    void setBeatButtonWaiting(bool on) { m_state.BeatButtonWaiting = on; }
    bool CancelWait() const { return m_state.CancelWait; }

private:
    ScriptState& m_state;
    // Both flags start out false with each new adapter, whatever the ScriptState holds at that
    // time.
    bool m_timeLineResetRequest = false;
    bool m_half = false;
};

// The MIDI clock's counters as the player sets them.
class BeatClockCounters final : public ScriptBeatCounters {
public:
    explicit BeatClockCounters(midi::BeatClock& clock) : m_clock(clock) {}

    qint32 BeatCounter() const override { return m_clock.BeatCounter; }
    void setBeatCounter(qint32 beat) override { m_clock.BeatCounter = beat; }
    quint16 BarCounter() const override { return m_clock.BarCounter; }
    // The bar is unsigned and 16 bits wide, so it cannot go below 0 or above 65535, unlike the
    // signed beat.
    void setBarCounter(quint16 bar) override { m_clock.BarCounter = bar; }
    void setClockTickCount(quint8 count) override { m_clock.ClockTickCount = count; }
    // Signed on purpose of the value range: ScriptRunner::clockToggled() sets -1 here when it does
    // not start in a loop.
    void setClockTickInBeat(qint32 tick) override { m_clock.ClockTickInBeat = tick; }
    // Leaves the reset to the clock's own method instead of writing 0 to BeatCounter, so the clock
    // decides what belongs to it.
    void ResetBeatCounter() override { m_clock.ResetBeatCounter(); }

private:
    midi::BeatClock& m_clock;
};

} // namespace brenkolt::script
