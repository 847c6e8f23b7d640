// The keyboard and foot-switch input handlers, in the order their steps must
// run: clock counting and the capture sequence depend on message order.

#include "midi/midi_in_handlers.h"

#include "midi/hex_text.h"
#include "midi/midi_ports.h"
#include "midi/midi_text.h"

namespace brenkolt::midi {

namespace {

// 80 to 8F are the note-offs and 90 to 9F the note-ons of the 16 channels.
bool isNote(quint8 status)
{
    return status >= 0x80 && status <= 0x9F;
}

QString receivedHexText(const QByteArray& stream)
{
    QString text = SysExStreamToStr(stream);
    if (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

} // namespace

MidiInputHandlers::MidiInputHandlers(MidiInputLinks& links) : clock(links), m_links(links) {}

void MidiInputHandlers::connect(MidiPorts& ports)
{
    // The hooks capture this object, so it must stay in place for as long as the ports can deliver
    // events.
    ports.keyboardInput().OnMidiData = [this](const MidiShortEvent& e) { MidiIn1Data(e); };
    ports.keyboardInput().OnSysExData = [this](const MidiSysExEvent& e) { MidiIn1SysEx(e); };
    ports.footSwitchInput().OnMidiData = [this](const MidiShortEvent& e) { MidiIn2Data(e); };
    ports.footSwitchInput().OnSysExData = [this](const MidiSysExEvent& e) { MidiIn2SysEx(e); };
}

void MidiInputHandlers::advanceTableLine()
{
    ScriptPlayerLink& player = m_links.player;
    if (m_links.monitor.ScriptTableLineCount() > player.CurrentTableLine())
        player.setCurrentTableLine(player.CurrentTableLine() + 1);
}

void MidiInputHandlers::recordInputMessage(quint8 status, quint8 data1, quint8 data2)
{
    if (!m_links.player.BeatDisplayReady())
        return;
    const ScriptMonitorLink& monitor = m_links.monitor;
    const int chord = m_links.settings.setup.chordChannel;
    // The setting counts channels from 1 and the status nibble from 0: setting 2 matches status
    // 91. A setting of 0 matches no channel.
    const bool onChordChannel = chord > 0 && (status & 0x0F) == chord - 1;
    const quint8 kind = status & 0xF0;
    const bool noteEvent = (kind == 0x90 && data2 > 0) || ((kind == 0x90 || kind == 0x80) && data2 == 0);
    if (noteEvent && data1 > 0 && onChordChannel && monitor.RecordChords() && !monitor.NoChord()) {
        // The time line goes ahead of the chord's message and takes a table line of its own, hence
        // the extra advance.
        clock.WriteTimeLine();
        advanceTableLine();
    }
    m_links.recorder.RecordChannelMessage(0, status, data1, data2, QString());
    advanceTableLine();
}

void MidiInputHandlers::feedRecorder(quint8 status, quint8 data1, quint8 data2)
{
    const ScriptMonitorLink& monitor = m_links.monitor;
    if (!monitor.exists() || !monitor.RecordOn() || !m_links.settings.setup.script)
        return;
    if (monitor.AllOn() && status != kClockTick)
        recordInputMessage(status, data1, data2);
    if (!isNote(status) || !monitor.RecordChords())
        return;
    const int chord = m_links.settings.setup.chordChannel;
    const bool onChordChannel = chord > 0 && (status & 0x0F) == chord - 1;
    if (monitor.PartChange())
        recordInputMessage(status, data1, data2);
    // This check and the next exclude each other by channel, and both are shut under AllOn, which
    // has recorded the message above. Without a chord channel every note counts as a part note.
    if (!monitor.AllOn() && !monitor.noPartNotes() && !onChordChannel)
        recordInputMessage(status, data1, data2);
    if (!monitor.AllOn() && !monitor.NoChord() && onChordChannel)
        recordInputMessage(status, data1, data2);
}

void MidiInputHandlers::MidiIn1Data(const MidiShortEvent& e)
{
    const MidiInputFlags& flags = e.flags;
    if (flags.IgnoreMidiInput || flags.LongJobRunning)
        return;
    if (flags.MidiInputBlocked) {
        // The pause after a registration send keeps the keyboard's answer
        // out; a page pedal's press is none, and waits for the new song's
        // score.
        if (m_links.host.MidiIn2Port() == kClosedPort && e.Status != kClockTick && !m_links.settings.setup.pdfWordSetup)
            MatchPageTrigger(ShortTriggerText(e.Status, e.Data1, e.Data2), m_links.settings, triggers);
        return;
    }

    // Lets every other clock tick through: the first sets the flag and goes on, the second clears
    // it and is dropped before recorder and counter, so 24 ticks count as 12. Other messages leave
    // the flag alone.
    if (m_links.player.BeatDisplayHalf() && e.Status == kClockTick) {
        if (clock.ClockHalfSkip) {
            clock.ClockHalfSkip = false;
            return;
        }
        clock.ClockHalfSkip = true;
    }

    if (e.Status == kActiveSensing) {
        // The count runs from 0 to 11 and starts over. 0 to 5 show the bar at 0, 6 to 11 at 10, so
        // it changes every six messages.
        ActiveSensingCount = ActiveSensingCount >= 11 ? 0 : ActiveSensingCount + 1;
        m_links.host.setActiveSensingIndicator(ActiveSensingCount > 5 ? 10 : 0);
        return;
    }

    const foundation::Settings& settings = m_links.settings;
    // Comes after active sensing, so the indicator keeps moving during this setup.
    if (settings.setup.pdfWordSetup)
        return;

    // With no foot-switch port open the keyboard raises the triggers itself; otherwise MidiIn2Data
    // does. This runs before the midiInput test, so triggers work with that setting off.
    if (m_links.host.MidiIn2Port() == kClosedPort && e.Status != kClockTick)
        MatchShortTrigger(ShortTriggerText(e.Status, e.Data1, e.Data2), settings, triggers);

    if (!settings.setup.midiInput || !settings.setup.beatOn)
        return;

    // Recorded before it is counted, so a time line written here sees the clock as the earlier
    // messages left it.
    feedRecorder(e.Status, e.Data1, e.Data2);

    clock.countMessage(e.Status);
    // When a step is shown, this message is not captured.
    if (clock.showStep())
        return;

    CaptureFnrMessage(received, e.Status, e.Data1, e.Data2, settings.KeyChannelCcStatus,
                      settings.KeyChannelPcStatus, m_links.monitor.visible());
}

void MidiInputHandlers::MidiIn2Data(const MidiShortEvent& e)
{
    if (e.Status == kActiveSensing)
        return;
    if (m_links.host.MidiIn2Port() == kClosedPort)
        return;
    if (e.Status == kClockTick)
        return;
    MatchShortTrigger(ShortTriggerText(e.Status, e.Data1, e.Data2), m_links.settings, triggers);
}

void MidiInputHandlers::MidiIn1SysEx(const MidiSysExEvent& e)
{
    const MidiInputFlags& flags = e.flags;
    foundation::Settings& settings = m_links.settings;
    // Keyboard input is ignored completely while the program closes, a
    // settings file is defective or a long job runs, SysEx included.
    if (flags.RegistrationSendActive || flags.MidiInputBlocked || flags.IgnoreMidiInput
        || flags.LongJobRunning || !settings.setup.midiInput || settings.setup.pdfWordSetup)
        return;

    // Starts from the stored name, so a message that brings no new one writes the old one back at
    // the end.
    QString workingName = received.ReceivedBankName;
    ScriptMonitorLink& monitor = m_links.monitor;
    const bool useSysEx = settings.setup.useSysEx;
    if (!monitor.RecordOn() && !useSysEx)
        return;

    const QString text = receivedHexText(e.Stream);

    if (monitor.visible() && monitor.RecordOn() && !monitor.RecordChords()) {
        m_links.recorder.RecordSysExMessage(SequenceNoText(m_links.recorder.ScriptLineCounter()), text);
        advanceTableLine();
    }

    const QLatin1String selectMemory(kSelectMemoryHeader);
    const QLatin1String sequence(kSequenceHeader);
    const QLatin1String loadBank(kLoadBankHeader);
    const bool isSequence = text.contains(sequence);
    // At two digits and a blank per byte, position 33 is the start of byte 11, counted from 0 (33
    // / 3). A shorter text gives an empty step.
    if (isSequence)
        received.ReceivedSequenceStep = text.mid(33, 2);

    received.SongFromInstrument = true;

    // With the monitor visible, a registration message changes only the sequence step and
    // SongFromInstrument; name, path and memory text stay.
    if (useSysEx && monitor.visible()
        && (text.contains(selectMemory) || isSequence || text.contains(loadBank)))
        return;

    if (useSysEx) {
        if (text.contains(selectMemory) || isSequence) {
            QString bare = text;
            bare.remove(QLatin1Char(' '));
            // Takes the low digit of the last byte but one: a text ending in 05F7 gives 5. A
            // shorter text keeps the old value.
            if (bare.size() >= 3)
                received.RegMemoryText = bare.at(bare.size() - 3);
            if (settings.setup.showSysExFnr && settings.setup.beep)
                m_links.host.Beep();
            received.FollowInstrumentBusy = false;
        } else if (text.contains(loadBank)) {
            workingName = DecodeSysExName(text);
            received.RegMemoryText = QStringLiteral("-1");
            if (settings.setup.showSysExFnr)
                received.ReceivedBankPath = workingName;
            received.FollowInstrumentBusy = false;
        }
    }

    // Runs only while no drive is set. A name matching index 2 sets both values to 2, and later
    // messages skip this block. Without a match the index held so far is taken over.
    if (m_links.host.SetupShown() && useSysEx && settings.setup.sysExDrive < 0) {
        const int index = SysExDriveIndexOf(workingName);
        if (index >= 0)
            settings.SysExDriveIndex = index;
        settings.setup.sysExDrive = settings.SysExDriveIndex;
        m_links.host.selectSysExDrive(settings.SysExDriveIndex);
    }

    // Reached also by messages that matched no header, so both texts are converted each time.
    workingName = TurnBackUtf7Forms(workingName);
    received.ReceivedBankPath = TurnBackUtf7Forms(received.ReceivedBankPath);
    received.ReceivedBankName = workingName;
}

void MidiInputHandlers::MidiIn2SysEx(const MidiSysExEvent& e)
{
    if (m_links.host.MidiIn2Port() == kClosedPort)
        return;
    QString text = receivedHexText(e.Stream);
    if (e.flags.MidiTriggersBlocked || e.flags.ShortcutEditMode || text.isEmpty())
        return;
    // Brings the text to one form for matching: "f0 43 f7" becomes "F043F7".
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\t'));
    text = text.toUpper();
    MatchSysExTrigger(text, m_links.settings, triggers);
}

} // namespace brenkolt::midi
