#pragma once
// The part-setting lines of the script table: the messages that put the
// keyboard's four voice parts (R1, R2, R3, Left) and its harmony into a known
// state. They are written from the script window's "Record setting" controls
// after a recording, rewritten in place by the part toggles and DSP boxes,
// and read back into those controls when a script is loaded or analysed.

#include "script/record_settings.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <array>

namespace brenkolt::script {
class ScriptEditor;
struct CheckState;
struct NumberState;
} // namespace brenkolt::script

namespace brenkolt::capture {

// Parts are numbered 1 R1, 2 R2, 3 R3, 4 Left; switch lines use 5 for the harmony.
inline constexpr int kHarmonyPart = 5;
// The byte readers' answer when the table holds no such line.
inline constexpr quint8 kNoSetting = 255;
// The bank the hidden "Reset Workst." puts into the command line as a
// pattern of the load-bank message.
inline constexpr char kSampleBankPath[] = "USB1:/Regist/Sample.RGT";

// What GetPartDspInfo gives for one part.
struct PartDspInfo {
    QString PartName;   // "R1", "R2", "R3", "Left"
    QString ChannelHex; // Setup channel minus one, two digits; "7F" when disconnecting
    QString ChannelDec; // Setup channel in decimal
    QString Block;      // characters 1-2 of the part's DSP slot
    QString Variation;  // characters 3-4 of the part's DSP slot
};

// Line's part before its first ";" normalised as a script line, the comment
// from the ";" kept as it is; a line without ";" comes back unchanged.
QString FormatCodeKeepComment(const QString& Line);
// Text (tabs and blanks removed) and Mask (blanks removed) have the same
// length and agree, upper-cased, wherever Mask holds no "X".
bool MatchHexMask(const QString& Text, const QString& Mask);

// The part settings of the script window over the session's script editor:
// its table and its "Record setting" controls. Runs without a display.
class PartSettings final : public script::RecordSettings {
public:
    // ImportLogPath is the file "Import Log." empties; none when empty.
    explicit PartSettings(script::ScriptEditor& editor, QString ImportLogPath = {});

    // --- Writers
    // Rewrite the part's line in place or append it under LineNo.
    void UpdatePartVolumeLine(int Part, const QString& LineNo) override;
    void UpdatePartOctaveLine(int Part, const QString& LineNo) override;
    // Only while "Part change" is ticked; part 5 is the harmony line.
    void UpdatePartSwitchLine(int Part, const QString& LineNo) override;
    // The on or off line of the part after Prefix, as its toggle stands.
    QString BuildPartSwitchLine(int Part, const QString& Prefix);
    // Part's name, channel and DSP slot; false for a part outside 1 to 4.
    bool GetPartDspInfo(int Part, bool Connect, PartDspInfo& Info) const;
    // Connect or disconnect the part's DSP block or variation line in the table.
    void SetDspBlockLine(int Part, bool Connect);
    void SetDspVarLine(int Part, bool Connect);
    // With "Part change": writes every part line and gathers the duplicates
    // at the end of the table. Without it, while the loader's question was
    // answered Yes: reads the part settings back into the controls.
    void ApplyPartSettings() override;
    void EnableRecordOptions(bool Enable) override;

    // --- Readers
    // The value byte of a part line: kind 'A' off, 'E' on, 'F' voice volume,
    // 'V' parameter 06, 'B' master volume (CC 7); kNoSetting when none.
    quint8 GetPartSettingByte(int Part, QChar Kind) override;
    // 1 the topmost harmony line switches it on, 2 off, 0 none.
    int GetHarmonyState() override;
    // 1 on, 0 off, kNoSetting none.
    quint8 GetPartSwitchState(int Part);
    // -2 to 2, kNoSetting none.
    int GetPartOctave(int Part) override;
    // Reads one DSP line into the DSP boxes, their captions and the slots.
    void ReadDspSettingLine(const QString& Line) override;
    // The caption a part's DSP box shows for the block in its slot.
    QString DspBoxCaption(int Part);
    void AddDspVarMark(int Part);
    // Locks the DSP boxes; unlocks the ticked ones only for a voice-set
    // script with "Part change" on a model that changes parts.
    void UpdateDspSettings() override;
    void ReadPartSettingsFromScript() override;
    void ReadPartSwitchesFromScript();
    void ResetRecordSettings() override;

    // --- Record On/Off and the record-setting controls (record_switches.cpp).
    // Each handler runs after its control changed, from the window or from
    // setBox, so that the cascades between the boxes follow each other.
    void recordOnChanged() override;
    void recordChordsChanged() override;
    void volumeRecorded(int Channel, int Volume) override;
    void partToggleChanged(int Part) override;
    void noChordChanged() override;
    void noPartNotesChanged() override;
    void allOnChanged() override;
    void partChangeClicked() override;
    void partChangeChanged() override;
    void timeMarkerChanged() override;
    void sustainChanged() override;
    void dspBoxChanged(int Part) override;
    void importLogChanged() override;
    void harmonyOnChanged() override;
    void getStyleChanged() override;
    void applyPartLines() override;
    void crash() override;
    void putResetWorkstationSample() override;
    void partFieldClicked(int Field) override;
    // Sets a record-setting box; on an actual change its handler runs.
    void setBox(script::CheckState& Box, bool Checked);
    // The GM and XG reset lines when the table lacks them.
    void EnsureResetLines();
    // The volume, on/off and octave line of part 1 to 4, the harmony line of
    // part 5, under their fixed numbers.
    void WritePartLines(int Part);

    bool MonitorRecording() const override { return m_monitorRecording; }
    bool ApplyPartSettingsPending() const override { return m_applyPartSettingsPending; }
    void setApplyPartSettingsPending(bool Pending) override { m_applyPartSettingsPending = Pending; }

    // One slot per part R1, R2, R3, Left: the insertion block (two hex
    // digits), the value that connects the part (two digits) and a trailing
    // "V" when the part's variation is active; blank: no DSP line.
    std::array<QString, 4>& PartDspTable() { return m_partDspTable; }
    const std::array<QString, 4>& PartDspTable() const { return m_partDspTable; }

private:
    // The controls and Setup channel of part 1 to 4.
    struct Part {
        script::CheckState& toggle;
        script::NumberState& masterVolume;
        int& voiceVolume;
        int& octave;
        script::CheckState& dsp;
        QString& dspCaption;
        int channel;
    };
    Part part(int index);
    QString& slot(int index) { return m_partDspTable[std::size_t(index - 1)]; }
    // The prefix of a rewritten line: the found line's number, the next
    // number after the table's last line, or LineNo for a new line.
    QString numberPrefix(int found, const QString& LineNo, bool blankAfterFound) const;
    void putLine(int found, const QString& text);
    // Rewrites the part's DSP line of the parameter ("0C" block, "02"
    // variation) from its old to its new value; its index, -1 when none.
    int switchDspLine(int Part, bool Connect, const char* parameter);
    void readDspInsertionLine(const QString& Block, const QString& Value, const QString& Suffix);
    void readDspPartLine(const QString& Block, const QString& Value, const QString& Suffix, bool variationLine);
    void readDspBlockCodedLine(const QString& Block, const QString& Value);
    void readPartSettingsBack(bool withToggles = true);
    // The volumes this recording took from the keyboard become the parts' own.
    void takeRecordedVolumes();
    // Step by step, what Record On and Record Off do.
    void continueLineNumbering();
    void startRecording();
    void stopRecording();
    bool emptyImportLog();
    void deletePartLines();
    void gatherDuplicates();

    script::ScriptEditor& m_editor;
    std::array<QString, 4> m_partDspTable;
    QString m_importLogPath;
    bool m_monitorRecording = false;
    bool m_applyPartSettingsPending = false;
    // Per MIDI channel, the last volume recorded since Record On; -1: none.
    std::array<int, 16> m_recordedVolumes{};
};

} // namespace brenkolt::capture
