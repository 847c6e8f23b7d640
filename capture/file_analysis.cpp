// The file analysis around the byte scan: preparing the window, the open
// dialog, the one-touch choice, feeding the recorder and shaping the table.

#include "capture/file_analysis.h"
#include "foundation/captions.h"

#include "capture/file_scanner.h"
#include "capture/midi_recorder.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_text.h"
#include "script/script_editor.h"
#include "script/script_lines.h"

#include "foundation/message_service.h"
#include "foundation/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

namespace brenkolt::capture {

// Takes one file from the open dialog to a finished, sorted script table. run() empties the table,
// asks for the file, tells a style from other files by its content, then calls scan() and finish()
// in that order. During scan() the events come back through RecorderFeed, which writes to the
// table by way of the recorder. Both stages share the editor's state: run() settles
// ScriptSourceMode as 'C', 'M' or 'O', and finish() shapes lines, header, name and buttons by it.
// MIDI input is blocked once the file is open, so a later exit must pass through
// endWithButtonsBack() or finish().
VoicePartChooser::~VoicePartChooser() = default;

namespace {

// The two digits after either prefix are the part. finish() reads them at prefix length plus one
// blank, 14 + 1 and 17 + 1, so changing a prefix means changing its offset there.
const QString kPartLineOld = QStringLiteral("F0 43 10 4C 03");
const QString kPartLineNew = QStringLiteral("F0 43 73 01 50 08");

// A voice file's lines are written for a placeholder part; "Create OTS"
// puts the real one in.
const std::pair<const char*, const char*> kPlaceholderSwaps[] = {
    {" B0 F7", " XX F7"},
    {"F0 43 10 4C 08 B0", "F0 43 10 4C 08 NN"},
    {"F0 43 10 4C 0A B0", "F0 43 10 4C 0A NN"},
    {"F0 43 10 4C 03 B0", "F0 43 10 4C 03 NN"},
    {"F0 43 73 01 50 08 B0", "F0 43 73 01 50 08 NN"},
    {"F0 43 73 01 50 04 B0", "F0 43 73 01 50 04 NN"},
    {"F0 43 73 01 51 08 B0", "F0 43 73 01 51 08 NN"},
    {"F0 43 73 01 51 04 B0", "F0 43 73 01 51 04 NN"},
};

// Lives only for the length of scan(); it holds references to the editor and recorder and owns
// neither.
class RecorderFeed final : public FileScanSink {
public:
    RecorderFeed(script::ScriptEditor& editor, MidiRecorder& recorder, std::function<void()> progress)
        : m_editor(editor), m_recorder(recorder), m_progress(std::move(progress))
    {
    }

    void channelMessage(quint8 status, quint8 data1, quint8 data2) override
    {
        // The recorder is pointed at the last line before each message; on an empty table this is
        // -1.
        m_editor.state.CurrentTableLine = m_editor.scriptTable.lineCount() - 1;
        // Cleared each time, so the recorder starts every message without a status left from the
        // one before.
        m_recorder.LastRecordedStatus = 0;
        m_recorder.RecordChannelMessage(0, status, data1, data2, QString());
    }
    void metaEvent(quint8 type, quint8 length, const QString& data) override
    {
        // A meta event shares the channel message entry: FF stands as the status, type and length
        // take the places of the two data bytes, and the data travels as text.
        m_recorder.RecordChannelMessage(0, 0xFF, type, length, data);
    }
    void sysExMessage(const QString& text) override
    {
        // Past its limit the recorder refuses each message with an alert; a
        // file full of SysEx gets that alert once, not once per message.
        const bool full = m_recorder.tableFull(kSysExLineLimit);
        if (full && m_sysExRefused)
            return;
        // The first message past the limit still goes on and brings the alert; those after it stop
        // above. The flag follows the limit, so messages pass again if the table has room later.
        m_sysExRefused = full;
        m_recorder.RecordSysExMessage(midi::SequenceNoText(m_editor.ScriptLineCounter), text);
    }
    void settingName(const QString& name) override
    {
        qint32& counter = m_editor.ScriptLineCounter;
        // This line bypasses the recorder, so it takes its number and advances the counter itself.
        // finish() finds it again by the ";*** " mark; keep the two in step.
        m_editor.scriptTable.append(midi::SequenceNoText(counter) + QStringLiteral(": 00 \t;***   ") + name
                                    + QStringLiteral("   ***"));
        ++counter;
    }
    void byteTaken() override { m_progress(); }

private:
    script::ScriptEditor& m_editor;
    MidiRecorder& m_recorder;
    std::function<void()> m_progress;
    bool m_sysExRefused = false;
};

} // namespace

FileAnalysis::FileAnalysis(script::ScriptEditor& editor, MidiRecorder& recorder, VoicePartChooser& chooser,
                           QString programDir)
    : m_editor(editor), m_recorder(recorder), m_chooser(chooser), m_programDir(std::move(programDir))
{
}

void FileAnalysis::progressStep()
{
    // Updates the window at steps 0, 10, 20 and so on, since doing so for every byte would slow a
    // large file. The count is 64-bit and the view takes an int, hence the limit. Each pass sets
    // m_progress back to 0 first.
    if (m_progress % 10 == 0) {
        m_editor.view().setProgress(int(std::min<qint64>(m_progress, std::numeric_limits<int>::max())));
        m_editor.pumpEvents();
    }
    ++m_progress;
}

// The table, empty, back in place of the picture.
void FileAnalysis::showTableAgain()
{
    script::ScriptControls& c = m_editor.controls;
    c.helpPictureVisible = false;
    c.runLabelVisible = true;
    m_editor.view().setTableVisible(true);
    m_editor.view().controlsChanged();
}

// Every way out before the scan: nothing is left locked.
void FileAnalysis::endWithButtonsBack()
{
    script::ScriptControls& c = m_editor.controls;
    // No finished table exists on these ways out, so there is nothing to create a setting from.
    c.createOtsEnabled = false;
    c.fileAnalysisEnabled = true;
    c.midiSortEnabled = true;
    m_editor.state.ScriptLoadBusy = false;
    m_editor.host().setMidiInputBlocked(false);
    m_editor.view().hideProgress();
    showTableAgain();
}

void FileAnalysis::run()
{
    script::ScriptEditor& e = m_editor;
    script::ScriptState& s = e.state;
    script::ScriptControls& c = e.controls;
    script::ScriptView& view = e.view();

    // The analysis starts on an empty table: an unsaved recording is offered
    // for saving first, as leaving the window does.
    if (e.keepUnsavedLines())
        return;
    s.PartNumberShift = 1;
    // "Part change" is switched off below without its question.
    s.PartSettingsBusy = true;
    c.helpPictureVisible = true;
    c.runLabelVisible = false;
    view.setTableVisible(false);
    e.scriptTable.clear();
    e.record().ResetRecordSettings();
    s.PartHexCode.clear();
    // 'C' is the starting value for a voice file; a MID or KAR ending makes it 'M', and a chosen
    // one-touch setting makes it 'O'.
    s.ScriptSourceMode = QLatin1Char('C');
    s.ScriptSorted = false;
    if (c.partChange.checked) {
        c.partChange.checked = false;
        e.record().partChangeChanged();
    }
    c.partChange.enabled = false;
    s.PartSettingsBusy = false;
    view.controlsChanged();

    const QString base = m_programDir + QStringLiteral("YMS/");
    s.ScriptFileName.clear();
    // The dialog works on a copy, so cancelling leaves the remembered filter entry as it was.
    int entry = s.AnalysisFilterEntry;
    const QString chosen =
        view.chooseOpenFile(base + s.AnalysisStartDir, QLatin1String(kAnalysisFileFilter), &entry).trimmed();
    if (chosen.isEmpty()) {
        // Buttons and MIDI input are not locked yet, so bringing the table back is enough. It
        // stays empty, having been cleared above.
        showTableAgain();
        return;
    }

    c.createOtsEnabled = false;
    c.fileAnalysisEnabled = false;
    c.midiSortEnabled = false;
    s.AnalysisFilterEntry = entry;
    c.helpPictureVisible = true;
    s.ScriptFileName = chosen;
    const QFileInfo info(QDir::fromNativeSeparators(chosen));
    const QString fileName = info.fileName();
    const QString ending = fileName.right(3).toUpper();
    if (ending == QLatin1String("MID") || ending == QLatin1String("KAR"))
        s.ScriptSourceMode = QLatin1Char('M');
    // A folder below YMS/ is kept as its path below it; the dialog starts
    // there next time. Elsewhere it starts in YMS/ itself.
    const QString folder = info.path();
    // With base ".../YMS/", a file in ".../YMS/Piano" leaves "Piano". A file directly in YMS has
    // the path ".../YMS" without the slash, does not match, and gives the empty text, which again
    // means YMS/ itself.
    s.AnalysisStartDir = folder.startsWith(base) ? folder.mid(base.size()) : QString();
    s.MarkedLineIndex = script::kNoLine;
    c.commandLine = foundation::caption("Reading: ") + fileName;

    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        view.showMessage(foundation::UserMessage::alert(QStringLiteral("7960"), QDir::toNativeSeparators(info.filePath())));
        endWithButtonsBack();
        return;
    }
    s.ScriptLoadBusy = true;
    e.host().setMidiInputBlocked(true);
    view.controlsChanged();

    QByteArray owned;
    QByteArrayView bytes;
    // The view owns nothing: it looks into the mapping, which lasts as long as file, or into
    // owned. Both must therefore outlive the scan. An empty file cannot be mapped and is read
    // instead, as is one whose mapping fails.
    if (uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr) {
        bytes = QByteArrayView(mapped, file.size());
    } else {
        owned = file.readAll();
        bytes = owned;
    }

    // Decided by the signature near the start of the file, not by its ending or the filter, so a
    // style opened under another filter is still treated as one.
    const bool style = HasStyleSignature(bytes);
    view.showProgress(int(std::min<qsizetype>(CountZeroBytes(bytes), std::numeric_limits<int>::max())));
    view.setProgress(0);
    m_progress = 0;
    for (qsizetype k = 0; k < bytes.size(); ++k)
        progressStep();
    // Without this mark the scan only steps through the bytes and reports no event.
    const bool midiData = HasMidiDataMark(bytes, style);

    int choice = kAllSettings;
    QString header;
    if (!style) {
        header = script::FormatScriptLine(QStringLiteral("-0000:") + QString(13, QLatin1Char(' '))
                                          + QStringLiteral("\t;***    File: ") + fileName + QStringLiteral("  ***"));
        if (s.ScriptSourceMode == QLatin1Char('C'))
            e.scriptTable.append(QStringLiteral(
                "-0000: ;***  The placeholder code \"NN XX\" of this list is changed to the correct part before calling. !"));
    } else {
        const QStringList captions{QStringLiteral("OTS 1"), QStringLiteral("OTS 2"), QStringLiteral("OTS 3"),
                                   QStringLiteral("OTS 4"), QStringLiteral("Exit")};
        choice = m_chooser.ShowVoicePartDialog(e.settings().colours.ColorExportBank, foundation::kColourBlack,
                                              kAllSettings, captions);
        // Only 1 to 4 name a setting; 5 is "Exit".
        if (choice < 1 || choice > 4) {
            file.close();
            endWithButtonsBack();
            return;
        }
        const QString n = QString::number(choice);
        c.commandLine = foundation::caption("Reading: ") + fileName + QStringLiteral(" >> OTS ") + n;
        // "Ballad.sty" with choice 2 becomes "Ballad.OTS2"; the dot stays because only three
        // characters are cut.
        s.ScriptFileName = fileName.left(fileName.size() - 3) + QStringLiteral("OTS") + n;
        c.createOtsCaption = QStringLiteral("Create OTS ") + n;
        header = script::FormatScriptLine(QStringLiteral("-0000:  \t;*** OTS ") + n + QStringLiteral("   File: ")
                                          + fileName + QStringLiteral("  ***"));
        s.ScriptSourceMode = QLatin1Char('O');
    }
    // RecorderFeed numbers its lines from this counter, so it is reset before the scan.
    e.ScriptLineCounter = 1;
    view.controlsChanged();

    scan(bytes, style, midiData, choice);
    file.close();
    finish(fileName, header, choice);
}

void FileAnalysis::scan(QByteArrayView bytes, bool styleFile, bool midiData, int choice)
{
    const auto& setup = m_editor.settings().setup;
    FileScanOptions options;
    options.oneTouchMode = styleFile;
    options.midiData = midiData;
    options.choice = choice;
    // The scanner takes entry choice - 1, so the order matters. With choice 2 and r1Channel 3, a
    // pressure status A0 becomes A2; controllers and program changes keep their own channel.
    options.settingChannels = {setup.leftChannel, setup.r1Channel, setup.r2Channel, setup.r3Channel};
    RecorderFeed feed(m_editor, m_recorder, [this] { progressStep(); });
    m_progress = 0;
    ScanFileEvents(bytes, options, feed);
}

void FileAnalysis::finish(const QString& fileName, QString header, int choice)
{
    script::ScriptEditor& e = m_editor;
    script::ScriptState& s = e.state;
    script::ScriptControls& c = e.controls;
    script::ScriptTable& table = e.scriptTable;
    const QChar mode = s.ScriptSourceMode;

    if (mode == QLatin1Char('O') && !table.isEmpty()) {
        // Looks for the setting's name line, from the end up. The header is not in the table yet,
        // so it cannot be found by mistake.
        for (int i = table.lineCount() - 1; i >= 0; --i) {
            const QString line = table.line(i);
            if (!line.contains(QLatin1String(";*** ")))
                continue;
            const qsizetype own = header.indexOf(QLatin1Char(';'));
            // Puts the name first and the "OTS n File" text after it, starting at the old header's
            // semicolon and leaving out its last character.
            header = QStringLiteral("-0000: ") + line.mid(line.indexOf(QLatin1Char(';')) + 1) + QLatin1Char(' ')
                + header.mid(own, header.size() - 1 - own);
            // The name now stands in the header; its own line goes.
            table.deleteLine(i);
            break;
        }
    }
    // Done in every mode, so the table has at least this line from here on, even if the scan found
    // nothing.
    table.insertLine(0, header);

    e.record().ReadPartSettingsFromScript();
    c.harmonyOn.checked = e.record().GetHarmonyState() == 1;

    const foundation::KeyboardTypeInfo model = foundation::keyboardTypeInfo(e.settings().setup.keyboardType);
    e.view().showProgress(table.lineCount());
    m_progress = 0;
    {
        script::ScriptTableBatch batch(table);
        // Going upwards, the topmost part line is read last, so its PartHexCode is the one that
        // stays.
        for (int i = table.lineCount() - 1; i >= 0; --i) {
            progressStep();
            QString line = table.line(i);
            const qsizetype atNew = line.indexOf(kPartLineNew);
            const qsizetype atOld = line.indexOf(kPartLineOld);
            if (atNew >= 0 || atOld >= 0) {
                s.PartNumberShift = model.PartAddressingMode > 1 ? 1 : 0;
                if (atNew >= 0)
                    s.PartHexCode = line.mid(atNew + 18, 2);
                if (atOld >= 0)
                    s.PartHexCode = line.mid(atOld + 15, 2);
                // The part is read before the swaps below, so a voice file's placeholder gives
                // PartHexCode "B0" and not "NN".
                e.record().ReadDspSettingLine(line);
            }
            if (mode == QLatin1Char('C')) {
                // The order of the swaps counts. "F0 43 10 4C 08 B0 F7" first becomes "... 08 XX
                // F7" and no longer matches the NN entry, while "F0 43 10 4C 08 B0 07 F7" becomes
                // "... 08 NN 07 F7".
                for (const auto& [from, to] : kPlaceholderSwaps)
                    line.replace(QLatin1String(from), QLatin1String(to));
            }
            table.setLine(i, script::FormatScriptLine(line));
        }
    }

    QString first = table.line(0);
    if (first.contains(QLatin1String("-0000")) && first.size() >= 2) {
        // The mode goes in before the last two characters: a header ending in "***" ends in "* (M)
        // ***" for a song. The size check above keeps the position from going negative.
        first.insert(first.size() - 2, QStringLiteral(" (") + mode + QStringLiteral(") *"));
        table.setLine(0, first);
    }

    const QString stem = fileName.left(fileName.size() - 3);
    // Replaces the full path run() stored with a bare name to save under: "Piano.vce" gives
    // "Piano.YMS", and a MIDI song gets the same ending.
    s.ScriptFileName = mode == QLatin1Char('O') ? stem + QStringLiteral("OTS") + QString::number(choice)
                                                : stem + QStringLiteral("YMS");
    if (mode == QLatin1Char('O'))
        c.partChange.enabled = false;

    c.runLabelVisible = true;
    script::SortLines(table);
    e.view().setTableVisible(true);
    e.pumpEvents();
    // Input is let in again only after the lines have been rewritten and sorted.
    e.host().setMidiInputBlocked(false);
    c.helpPictureVisible = false;
    e.view().setProgress(0);
    e.view().hideProgress();
    e.record().UpdateDspSettings();

    if (s.AnalysisFilterEntry != kStyleFilterEntry)
        c.createOtsCaption = QStringLiteral("Create OTS");
    const midi::MidiPortSelection* ports = e.ports();
    const bool outputList = ports && ports->portLists().enabled;
    // Needs an enabled port list, and a missing port selection counts as none. A voice table then
    // always qualifies; a song or one-touch table does only on a model that supports part change.
    c.createOtsEnabled = outputList && (mode == QLatin1Char('C') || model.ModelSupportsPartChange);
    c.fileAnalysisEnabled = true;
    c.midiSortEnabled = true;
    s.ScriptLoadBusy = false;
    e.view().controlsChanged();
}

} // namespace brenkolt::capture
