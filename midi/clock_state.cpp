// Clock counting and the beat steps it shows.

#include "midi/clock_state.h"

#include "midi/midi_text.h"

namespace brenkolt::midi {

namespace {

// Counts the MIDI clock in two stages. countMessage adds up ticks and clears StepHandled when
// twelve of them complete a step, and showStep then shows that step once through lightStep, which
// calls BeatTick when the step is also a beat. ClockTickInBeat is the step within the bar, and -1
// marks a bar just finished, so that the next step becomes 0. A start or stop message resets the
// counters and lets step 0 show without waiting for twelve ticks.
constexpr qint32 kCounterLimit = 64000;
constexpr qint32 kTicksPerStep = 12;

// Codes 10 and 11 are in neither group: captionForBeat names them, but lightStep counts no beats
// for them.
bool isEighthSignature(int code)
{
    return (code >= 6 && code <= 9) || code == 12;
}

bool isQuarterSignature(int code)
{
    return code >= 2 && code <= 5;
}

} // namespace

void BeatClock::ResetBeatCounter()
{
    ScriptMonitorLink& monitor = m_links.monitor;
    ScriptPlayerLink& player = m_links.player;
    BarCounter = 1;
    BeatCounter = 0;
    ClockSubTick = 0;
    StepHandled = true;
    ClockTickInBeat = 0;
    player.setNextJumpNumber(1);
    monitor.setRunTrigger(false);

    if (resetStartsScriptPass()) {
        // The resume line has to be 0 before the trigger goes on, or the pass would not begin at
        // the first line.
        player.setScriptResumeLine(0);
        monitor.setRunTrigger(true);
    }
    if (m_links.beatDisplay.BeatDisplayExists())
        m_links.beatDisplay.moveBeatDisplay(m_links.settings.BeatDisplayLeft, m_links.settings.BeatDisplayTop);
    if (monitor.visible()) {
        monitor.resetBarAndBeat();
        BeatCountRestarted = true;
    }
}

bool BeatClock::resetStartsScriptPass() const
{
    const ScriptMonitorLink& monitor = m_links.monitor;
    return monitor.ScriptTableLineCount() > 0 && (!monitor.visible() || !monitor.RecordOn());
}

QString BeatClock::captionForBeat() const
{
    const int c = BeatSignatureCode;
    const QString position = QStringLiteral("%1,%2").arg(BarCounter).arg(CurrentBeat);
    if (c == 2)
        return position;
    if (c == 3)
        return QStringLiteral("3/4 ") + position;
    if (c == 4 || c == 5)
        return QStringLiteral("%1/4 Takt ").arg(c) + position;
    if (c >= 6 && c <= 12)
        return QStringLiteral("%1/8 Takt ").arg(c) + position;
    return {};
}

void BeatClock::BeatTick()
{
    ScriptMonitorLink& monitor = m_links.monitor;
    ScriptPlayerLink& player = m_links.player;
    ++BeatCounter;
    // Falls by one per beat. The beat that brings it to 0 already shows its caption, because the
    // test below reads the new value.
    if (player.WaitBarsRemaining() > 0)
        player.setWaitBarsRemaining(player.WaitBarsRemaining() - 1);

    if (m_links.beatDisplay.BeatDisplayExists() && player.WaitBarsRemaining() == 0) {
        if (!player.BeatDisplayHead()) {
            const QString caption = captionForBeat();
            if (!caption.isEmpty())
                m_links.beatDisplay.setBeatCaption(caption);
        } else {
            m_links.beatDisplay.setBeatBarLabel(QString::number(BarCounter));
        }
    }

    monitor.ScriptBeatTick();
}

void BeatClock::WriteTimeLine()
{
    const int c = BeatSignatureCode;
    qint32 b = BeatCounter;
    // In a quarter signature the last step of a bar is an off-beat eighth, so a mark made after it
    // belongs to the next beat: in 4/4 after four beats, b becomes 5, which reads as bar 2, beat
    // 1.
    if (ClockTickInBeat == -1 && c < 6)
        ++b;
    if (BeatCounter == 0)
        ++b;

    ScriptMonitorLink& monitor = m_links.monitor;
    if (!monitor.RecordOn() || !m_links.player.BeatDisplayReady() || !monitor.RecordChords())
        return;

    QString line = NextSequenceNo(m_links.recorder.ScriptLineCounter()) + QStringLiteral(": * ")
        + QString::number(b) + QStringLiteral("\t\t;");
    // Without a time signature ("Auto", "Off") there is no bar to name.
    if (c >= 2) {
        // b counts from 1 over all bars: with b = 6 and c = 4, barIndex is 1 and beatInBar is 2,
        // written as 2,2 4/4.
        const qint32 barIndex = (b - 1) / c;
        const qint32 beatInBar = b - c * barIndex;
        line += QStringLiteral(" %1,%2 %3/%4")
                    .arg(barIndex + 1)
                    .arg(beatInBar)
                    .arg(c)
                    .arg(isQuarterSignature(c) ? QStringLiteral("4") : QStringLiteral("8"));
    }
    monitor.appendTimeLine(line);
}

void BeatClock::countMessage(quint8 status)
{
    if (status == kClockTick) {
        ++ClockSubTick;
    } else if (status == kClockStart || status == kClockStop) {
        const bool passStarted = resetStartsScriptPass();
        ResetBeatCounter();
        ClockSubTick = 0;
        // The reset marked the step as handled; clearing that lets showStep light step 0 right
        // after this message.
        StepHandled = false;
        ClockTickInBeat = 0;
        // The first beat follows at once. The pass the reset started has
        // sent the lines before its first stop: the beat goes on from that
        // stop (nothing, when the pass reached the script's end), or each of
        // those lines would reach the keyboard twice.
        if (passStarted)
            m_links.player.holdPassAtTimeMark();
        else
            m_links.player.setScriptResumeLine(0);
        BeatCountRestarted = true;
        ClockHalfSkip = false;
        // Start sets the flag only while the monitor is hidden and leaves one already set alone;
        // stop clears it.
        if (status == kClockStart)
            MidiStartReceived = MidiStartReceived || !m_links.monitor.visible();
        else
            MidiStartReceived = false;
    }

    ++ClockTickCount;
    if (ClockTickCount == 6 && m_links.player.ScriptWaitActive()) {
        m_links.player.setScriptWaitActive(false);
        m_links.monitor.setRunTrigger(true);
    }
    if (ClockTickCount > 6)
        ClockTickCount = 0;

    if (ClockSubTick >= kTicksPerStep) {
        ClockSubTick = 0;
        ++ClockTickInBeat;
        StepHandled = false;
    }
}

void BeatClock::lightStep()
{
    BeatDisplayView& display = m_links.beatDisplay;
    const foundation::ColourScheme& colours = m_links.settings.colours;
    const int code = BeatSignatureCode;
    const qint32 s = ClockTickInBeat;

    if (isEighthSignature(code)) {
        display.lightBeatMark(s + 1);
        CurrentBeat = quint8(s + 1);
        BeatTick();
        if (s == 0)
            display.setBeatColour(colours.ColorBeatOne);
        else if (s == 1)
            display.setBeatColour(colours.ColorBeatBackgr);
        if (s == 0)
            BarStarted = true;
        if (s == code - 1)
            ClockTickInBeat = -1;
    } else if (isQuarterSignature(code)) {
        if (s % 2 == 0 || m_links.player.BeatDisplayEighths())
            display.lightBeatMark(s + 1);
        // Two steps make a quarter: in 4/4, steps 0, 2, 4 and 6 are beats 1 to 4, and step 7 ends
        // the bar. CurrentBeat is set first because BeatTick puts it in the caption.
        if (s % 2 == 0) {
            CurrentBeat = quint8(s / 2 + 1);
            BeatTick();
        }
        if (s == 0)
            display.setBeatColour(colours.ColorBeatOne);
        else if (s == 2)
            display.setBeatColour(colours.ColorBeatBackgr);
        if (s == 0)
            BarStarted = true;
        if (s == 2 * code - 1)
            ClockTickInBeat = -1;
    }
}

bool BeatClock::showStep()
{
    if (StepHandled)
        return false;
    ScriptPlayerLink& player = m_links.player;
    if (player.TimeLineResetRequest()) {
        player.setTimeLineResetRequest(false);
        WriteTimeLine();
    }
    // Signatures that lightStep ignores never reach its -1, so their steps wrap here, after step
    // 12.
    if (ClockTickInBeat > 12)
        ClockTickInBeat = 0;

    // StepHandled stays false on this return, so the next call tries the step again.
    if (!m_links.beatDisplay.BeatDisplayExists() || !m_links.settings.setup.script
        || !player.BeatDisplayReady())
        return false;

    lightStep();
    if (BeatCounter > kCounterLimit)
        BeatCounter = 0;
    if (ClockTickInBeat == -1 && BarStarted) {
        if (player.WaitBarsRemaining() <= 0)
            ++BarCounter;
        BarStarted = false;
        // BarCounter has 16 bits, so it restarts before it could wrap past 65535.
        if (BarCounter > kCounterLimit)
            BarCounter = 0;
    }
    StepHandled = true;
    return true;
}

} // namespace brenkolt::midi
