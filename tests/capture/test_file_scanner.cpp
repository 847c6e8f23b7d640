// The byte scan of the file analysis on MIDI bytes built in the test: what
// it finds in tracks, how the one-touch tracks are told apart, and that
// truncated and hostile bytes end it without reading past the end.

#include "capture/file_scanner.h"

#include "tests/capture/file_fixtures.h"

#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

namespace brenkolt::capture::test {
namespace {

// Pads to two digits and writes capitals, so 5 gives "05" and 10 gives "0A"; the expected texts
// below depend on exactly this form.
QString hx(quint8 value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// Every finding as one text: "90 3C 64", "FF 03 03|<data>", "SX <text>", "NAME <name>".
class RecordingSink final : public FileScanSink {
public:
    // Both data bytes are written even for a message that has just one, so a program change to 5
    // reads "C0 05 00".
    void channelMessage(quint8 status, quint8 data1, quint8 data2) override
    {
        found << hx(status) + QLatin1Char(' ') + hx(data1) + QLatin1Char(' ') + hx(data2);
    }
    // The data text is appended as it was handed over, including its leading blanks; a meta event
    // without data ends at the bar, as in "FF 2F 00|".
    void metaEvent(quint8 type, quint8 length, const QString& data) override
    {
        found << QStringLiteral("FF ") + hx(type) + QLatin1Char(' ') + hx(length) + QLatin1Char('|') + data;
    }
    void sysExMessage(const QString& text) override { found << QStringLiteral("SX ") + text; }
    void settingName(const QString& name) override { found << QStringLiteral("NAME ") + name; }
    // Counted apart from the findings, so a test can compare the total with the file size even
    // when nothing was found.
    void byteTaken() override { ++bytesTaken; }

    QStringList found;
    int bytesTaken = 0;
};

// Uses a new sink for each call, so findings of one case can't leak into the next. The default
// argument sets just midiData; the other options keep the values of FileScanOptions.
QStringList scanned(const QByteArray& bytes, FileScanOptions options = {.midiData = true})
{
    RecordingSink sink;
    ScanFileEvents(bytes, options, sink);
    return sink.found;
}

// The track is hex text for the events alone, delta times included; standardMidiFile puts the
// header and chunk around it. The order of the expected texts counts, as the lists are compared
// whole.
struct TrackCase {
    const char* what;
    const char* track;
    QStringList expected;
};

TEST(FileScanner, FindsTheEventsOfAStandardMidiTrack)
{
    // Running status: after B0 07 64 and the delta 00 comes 0A, which is below 80, so B0 is used
    // again and "B0 0A 40" is expected. A SysEx length byte is missing from the result, but 43
    // straight after F0 is kept as data. A note whose second data byte is replaced by a status
    // gets 00 for it, and the scan goes on with that status. In the last case the B0 message after
    // the stop must not turn up either.
    const TrackCase cases[] = {
        {"a meta event, then a note", "00 FF 03 03 41 42 43 00 90 3C 64 00 FF 2F 00",
         {"FF 03 03|  41 42 43", "90 3C 64", "FF 2F 00|"}},
        {"controllers in running status after a zero delta", "00 B0 07 64 00 0A 40 00 FF 2F 00",
         {"B0 07 64", "B0 0A 40", "FF 2F 00|"}},
        {"a program change drops the delta after it", "00 C0 05 00 FF 2F 00", {"C0 05 00", "FF 2F 00|"}},
        {"SysEx with the file's length byte", "00 F0 0A 43 10 4C 00 00 7E 00 F7 00 FF 2F 00",
         {"SX F0 43 10 4C 00 00 7E 00 F7", "FF 2F 00|"}},
        {"SysEx without one stays as it is", "00 F0 43 10 4C 00 00 7E 00 F7",
         {"SX F0 43 10 4C 00 00 7E 00 F7"}},
        {"universal SysEx with a length byte", "00 F0 05 7E 7F 09 01 F7", {"SX F0 7E 7F 09 01 F7"}},
        {"a note with one data byte, then the next status", "00 90 3C 80 3C 00 00 FF 2F 00",
         {"90 3C 00", "80 3C 00", "FF 2F 00|"}},
        {"real-time bytes", "00 F8 00 FC", {"F8 00 00", "FC 00 00"}},
        {"a status where a data byte belongs stops the scan", "00 A0 3C 90 00 B0 07 64 00", {}},
    };
    for (const TrackCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(scanned(standardMidiFile({hexBytes(c.track)})), c.expected);
    }
}

// A delta time of 128 ticks or more has bytes of 80 or above; read as the
// file holds them they are times, not status bytes.
TEST(FileScanner, ReadsAStandardMidiFileEventByEvent)
{
    // 130 needs two length bytes in the file, 81 02, as 1 * 128 + 2 = 130. The sink gets the
    // length as one byte, 82 in hex.
    const QByteArray longText = QByteArray(130, 'x');
    // This blank and the one before the first 78 make the two blanks that meta data starts with in
    // the other cases too.
    QString longTextData = QStringLiteral(" ");
    for (int k = 0; k < longText.size(); ++k)
        longTextData += QStringLiteral(" 78");
    // The delta 83 60 is 3 * 128 + 96 = 480 ticks and BE 40 is 62 * 128 + 64 = 8000. Taken for a
    // status, BE would be a controller on another channel. In the split SysEx the F7 04 that opens
    // the second part is a marker with its length, so neither byte shows in the joined text.
    // Pressure and pitch bend leave no finding, but their data must still be passed over for the
    // B0 after them to be found.
    const struct {
        const char* what;
        QList<QByteArray> tracks;
        QStringList expected;
    } cases[] = {
        {"a note released a quarter later", {hexBytes("00 90 3C 64 83 60 80 3C 00 00 FF 2F 00")},
         {"90 3C 64", "80 3C 00", "FF 2F 00|"}},
        {"a program change after 8000 ticks", {hexBytes("00 C0 01 BE 40 C0 05 00 FF 2F 00")},
         {"C0 01 00", "C0 05 00", "FF 2F 00|"}},
        {"a controller after a long pause", {hexBytes("00 B0 07 64 BE 40 B0 0A 40 00 FF 2F 00")},
         {"B0 07 64", "B0 0A 40", "FF 2F 00|"}},
        {"notes in running status", {hexBytes("00 90 3C 64 60 3C 00 00 40 7F 83 60 40 00 00 FF 2F 00")},
         {"90 3C 64", "90 3C 00", "90 40 7F", "90 40 00", "FF 2F 00|"}},
        {"a text of two length bytes", {hexBytes("00 FF 01 81 02") + longText + hexBytes("00 C0 07 00 FF 2F 00")},
         {"FF 01 82|" + longTextData, "C0 07 00", "FF 2F 00|"}},
        {"channel pressure and pitch bend are left out", {hexBytes("00 D0 10 83 60 E0 00 40 00 B0 07 64")},
         {"B0 07 64"}},
        {"SysEx after a long pause, split in two", {hexBytes("00 90 3C 64 BE 40 F0 03 43 10 4C 00 F7 04 00 00 7E F7")},
         {"90 3C 64", "SX F0 43 10 4C 00 00 7E F7"}},
        {"two tracks and a chunk of another kind between them",
         {hexBytes("00 FF 03 02 41 42 00 FF 2F 00"), hexBytes("8F 00 90 40 7F 00 FF 2F 00")},
         {"FF 03 02|  41 42", "FF 2F 00|", "90 40 7F", "FF 2F 00|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray file = standardMidiFile(c.tracks);
        // Just the last case has two tracks, so the count picks it out. The foreign chunk goes in
        // front of the second MTrk and holds 81 82 83, bytes that would look like statuses if the
        // chunk were read as events.
        if (c.tracks.size() == 2) {
            const qsizetype second = file.lastIndexOf("MTrk");
            file.insert(second, QByteArray("XFIH") + bigEndian32(3) + hexBytes("81 82 83"));
        }
        RecordingSink sink;
        ScanFileEvents(file, {.midiData = true}, sink);
        EXPECT_EQ(sink.found, c.expected);
        // The file has grown by the inserted 11 bytes in the two-track case, so this also proves
        // that the bytes of a skipped chunk are counted.
        EXPECT_EQ(sink.bytesTaken, file.size()) << "every byte once for the progress bar";
    }
}

TEST(FileScanner, TakesNothingWithoutTheMidiMark)
{
    // A plain track with a note and an end event, which would give two findings if midiData were
    // set as in the tests above.
    const QByteArray file = standardMidiFile({hexBytes("00 90 3C 64 00 FF 2F 00")});
    RecordingSink sink;
    ScanFileEvents(file, FileScanOptions{}, sink);
    EXPECT_TRUE(sink.found.isEmpty());
    // The bytes are still taken one by one for the progress bar.
    EXPECT_EQ(sink.bytesTaken, file.size());
}

TEST(FileScanner, PrepassesReadSignatureZerosAndMark)
{
    // The signature is found when it starts at offset 95 and no longer at 96, so these two lines
    // fix the edge of the searched part. Three of its four letters are not enough.
    EXPECT_TRUE(HasStyleSignature(QByteArray(95, 'x') + "SFF1"));
    EXPECT_FALSE(HasStyleSignature(QByteArray(96, 'x') + "SFF2"));
    EXPECT_TRUE(HasStyleSignature("SFF2"));
    EXPECT_FALSE(HasStyleSignature("SFF"));
    EXPECT_EQ(CountZeroBytes(hexBytes("00 01 00 00")), 3);
    // The second argument chooses which mark counts: with true, MThd is no longer accepted and
    // OTSc is. The mark may stand behind other bytes, and "OTS" alone is too short.
    EXPECT_TRUE(HasMidiDataMark("xxMThd", false));
    EXPECT_FALSE(HasMidiDataMark("xxMThd", true));
    EXPECT_TRUE(HasMidiDataMark("OTSc", true));
    EXPECT_FALSE(HasMidiDataMark("xxOTS", true));
}

// Four one-touch tracks, each with its own program and a pressure message,
// closed by its name.
QByteArray fourSettings()
{
    QList<QByteArray> events;
    // The program number is the number of the track, so a finding such as "C0 03 00" tells which
    // track it came from. The controller and pressure bytes are the same in the four tracks.
    for (int n = 1; n <= 4; ++n)
        events << hexBytes("00 B0 07 64 00 C0") + char(n) + hexBytes("00 A0 3C 40 00 90 40 7F");
    return styleFile(events, {"Name1", "Name2", "Name3", "Name4"});
}

TEST(FileScanner, StyleTakesOnlyTheChosenOneTouchTrack)
{
    FileScanOptions options{.oneTouchMode = true, .midiData = true};
    // Channels count from 1 here and from 0 in the status byte: choice 1 takes the first entry, 5,
    // and turns A0 into A4; choice 3 takes 3 and gives A2. The controller and the program change
    // keep channel 0.
    options.settingChannels = {5, 2, 3, 4};
    const struct {
        int choice;
        QStringList expected;
    } cases[] = {
        // Pressure moves to the setting's voice channel (Left, R1, R2, R3);
        // notes are not looked for in a style.
        {1, {"B0 07 64", "C0 01 00", "A4 3C 40", "NAME Name1"}},
        {3, {"B0 07 64", "C0 03 00", "A2 3C 40", "NAME Name3"}},
        {4, {"B0 07 64", "C0 04 00", "A3 3C 40", "NAME Name4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        options.choice = c.choice;
        EXPECT_EQ(scanned(fourSettings(), options), c.expected);
    }
}

TEST(FileScanner, TruncatedAndHostileBytesEndTheScan)
{
    const QByteArray header = standardMidiFile({});
    // What was complete before the break stays found: the note survives although the meta event
    // after it claims 127 bytes and has one. A note cut off by the end of the data is dropped,
    // whereas one cut short by a new status is reported with 00.
    const struct {
        const char* what;
        QByteArray bytes;
        QStringList expected;
    } cases[] = {
        {"a meta length past the end", header + trackChunk(hexBytes("00 90 3C 64 00 FF 03 7F 41")), {"90 3C 64"}},
        {"a SysEx without its end", header + trackChunk(hexBytes("00 F0 43 10 4C 00 00")), {}},
        {"a track name cut off", header + QByteArray("MTrk") + hexBytes("00 00"), {}},
        {"a note cut off after its key", header + trackChunk(hexBytes("00 90 3C")), {}},
        {"a header cut off", QByteArray("MThd") + hexBytes("00 00 00"), {}},
        {"nothing at all", QByteArray(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(scanned(c.bytes), c.expected);
    }

    // Noise after a header, in both modes and every choice: the scan ends,
    // taking each byte at most twice (once more when it is put back).
    QByteArray noise = header + QByteArray("MTrk") + bigEndian32(4096);
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    QRandomGenerator random(67);
    for (int k = 0; k < 4096; ++k)
        noise += char(random.bounded(256));
    for (bool oneTouch : {false, true}) {
        // kAllSettings is itself a valid choice, hence the inclusive end of the loop.
        for (int choice = 1; choice <= kAllSettings; ++choice) {
            RecordingSink sink;
            ScanFileEvents(noise, {.oneTouchMode = oneTouch, .midiData = true, .choice = choice}, sink);
            // The findings in noise are left unchecked; what counts is that the call returns and
            // stays within the bound.
            EXPECT_LE(sink.bytesTaken, 2 * noise.size());
        }
    }
}

} // namespace
} // namespace brenkolt::capture::test
