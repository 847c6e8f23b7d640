#pragma once
// The recorder of the script window: every message the keyboard sends (and
// every event the file analysis finds) becomes one numbered script line with
// a comment that names it, written into the script editor's table.

#include "capture/record_parts.h"
#include "midi/script_monitor_link.h"

#include <QString>
#include <QtGlobal>

namespace brenkolt::script {
class ScriptEditor;
}

namespace brenkolt::capture {

// Channel messages stop being recorded once the table holds more lines than
// this; a recording that reaches it is switched off and says so. The lines
// are counted, not the last line's number: part-switch lines carry numbers
// far above the limit and may end a short table.
inline constexpr qint32 kChannelLineLimit = 1550;
// SysEx messages stop with "Import Maximum" once the table holds more lines than this.
inline constexpr qint32 kSysExLineLimit = 1500;

class MidiRecorder final : public midi::MonitorRecorderLink {
public:
    // The import log goes to MidiImportLog.txt in programDir (ending with "/").
    MidiRecorder(script::ScriptEditor& editor, QString programDir);

    // Position is not used; Text is further hex text for the line (the data
    // bytes of a meta event), empty from the keyboard.
    void RecordChannelMessage(quint8 position, quint8 status, quint8 data1, quint8 data2,
                              const QString& text) override;
    // LineNo is the five-digit line number the caller gives.
    void RecordSysExMessage(const QString& lineNo, const QString& text) override;
    // The editor's counter: recorder, clock time lines and the housekeeping
    // tick count one number.
    qint32& ScriptLineCounter() override;

    // The part name of a decimal part number under the current settings.
    QString PartName(const QString& Number) const;
    // Appends one line to MidiImportLog.txt; a log that cannot be opened is skipped.
    void AppendImportLog(const QString& Text);
    QString importLogPath() const { return m_programDir + QStringLiteral("MidiImportLog.txt"); }

    // The script table holds more lines than limit.
    bool tableFull(qint32 limit) const;

    // The parts and source mode as the script window and Setup give them now.
    RecordParts currentParts() const;

    // Fields of the line being recorded (0 between calls) and the status
    // of the last message that got past the filters; the file analysis
    // clears the latter before it feeds a file.
    qint32 RecordLineKind = 0;
    qint32 LastRecordedStatus = 0;

private:
    // Releases "Record On" when it is down; true when it was.
    bool switchRecordingOff();
    // Inserted after the current line while that is inside the table, else appended.
    void insertAfterCurrentLine(const QString& line);

    script::ScriptEditor& m_editor;
    QString m_programDir;
};

} // namespace brenkolt::capture
