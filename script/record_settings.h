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
};

} // namespace brenkolt::script
