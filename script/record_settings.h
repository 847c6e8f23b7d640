#pragma once
// The recorder's part-setting routines that the script files and the script
// window call. The recorder lives in the same window but is built on its own;
// until it is, these do nothing and report "no setting".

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
    virtual quint8 GetPartOctave(int /*Part*/) { return 255; }
    // 0 no harmony line, 1 harmony on, 2 harmony off.
    virtual int GetHarmonyState() { return 0; }
    virtual void UpdatePartVolumeLine(int /*Part*/, const QString& /*SequenceNo*/) {}
    virtual void UpdatePartSwitchLine(int /*Part*/, const QString& /*SequenceNo*/) {}
    virtual void UpdatePartOctaveLine(int /*Part*/, const QString& /*SequenceNo*/) {}
    // The script window's "Record On" was switched.
    virtual void recordOnChanged() {}
    // The script window's "Record chords" was ticked or unticked.
    virtual void recordChordsChanged() {}
};

} // namespace brenkolt::script
