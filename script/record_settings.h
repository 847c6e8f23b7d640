#pragma once
// The recorder's part-setting routines that the script files and the script
// window call. The capture layer implements them; the editor's own stand-in
// does nothing and reports "no setting", so the script logic runs alone.

#include <QString>
#include <QtGlobal>

namespace brenkolt::script {

// The record-setting side of the script window; override what is built.
class RecordSettings {
public:
    virtual ~RecordSettings();

    virtual void EnableRecordOptions(bool /*Enable*/) {}
    virtual void ResetRecordSettings() {}
    virtual void ReadPartSettingsFromScript() {}
    virtual void ReadDspSettingLine(const QString& /*Line*/) {}
    virtual void UpdateDspSettings() {}
    // 255: the table holds no such line.
    virtual quint8 GetPartSettingByte(int /*Part*/, QChar /*Kind*/) { return 255; }
    // -2 to 2; 255: no such line.
    virtual int GetPartOctave(int /*Part*/) { return 255; }
    // 0 no harmony line, 1 harmony on, 2 harmony off.
    virtual int GetHarmonyState() { return 0; }
    virtual void UpdatePartVolumeLine(int /*Part*/, const QString& /*SequenceNo*/) {}
    virtual void UpdatePartSwitchLine(int /*Part*/, const QString& /*SequenceNo*/) {}
    virtual void UpdatePartOctaveLine(int /*Part*/, const QString& /*SequenceNo*/) {}
    // Writes the part lines from the controls after a recording, or reads them back.
    virtual void ApplyPartSettings() {}
    // The script window's "Record On" was switched.
    virtual void recordOnChanged() {}
    // The script window's "Record chords" was ticked or unticked.
    virtual void recordChordsChanged() {}
    // The recorder wrote a volume (CC 7) line of channel 1 to 16 into the table.
    virtual void volumeRecorded(int /*Channel*/, int /*Volume*/) {}

    // The other record settings: each runs after its control changed.
    // Part 1 to 4 (R1, R2, R3, Left), 0 the keyboard's own channel.
    virtual void partToggleChanged(int /*Part*/) {}
    virtual void noChordChanged() {}      // "No Chord "
    virtual void noPartNotesChanged() {}  // "No R1,R2,R3,L"
    virtual void allOnChanged() {}        // "All on"
    virtual void partChangeClicked() {}   // "Part change" clicked by the user
    virtual void partChangeChanged() {}   // "Part change"
    virtual void timeMarkerChanged() {}   // "Time marker"
    virtual void sustainChanged() {}      // "Sustain"
    virtual void dspBoxChanged(int /*Part*/) {}
    virtual void importLogChanged() {}    // "Import Log."
    virtual void harmonyOnChanged() {}    // "Harmony on"
    virtual void getStyleChanged() {}     // "Get Style"
    // "Apply": the reset lines and every part line into the table.
    virtual void applyPartLines() {}
    // "Crash": silences the keyboard at once.
    virtual void crash() {}
    // The hidden "Reset Workst.": a sample command into the command line.
    virtual void putResetWorkstationSample() {}
    // A record-setting spin edit clicked: the keypad types into field Field.
    virtual void partFieldClicked(int /*Field*/) {}

    // What the main window's timers read: recording runs, and the part
    // settings wait for the recording to go quiet.
    virtual bool MonitorRecording() const { return false; }
    virtual bool ApplyPartSettingsPending() const { return false; }
    virtual void setApplyPartSettingsPending(bool /*Pending*/) {}
};

} // namespace brenkolt::script
