// The event search of the file analysis. A standard MIDI file is read as one.
// Any other file gets the byte scan, a heuristic, not a parser: it keeps a few
// windows of the newest bytes and flags for the event kinds it has seen a
// status byte of, and writes an event out once enough bytes of it have passed.

#include "capture/file_scanner.h"

#include <algorithm>
#include <vector>

namespace brenkolt::capture {

FileScanSink::~FileScanSink() = default;

namespace {

QString scanHex(quint8 value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// A meta event's data as the sink takes it: a blank, then a blank and two
// digits a byte; nothing for the end of a track.
QString metaDataText(quint8 type, QByteArrayView data)
{
    if (type == 0x2F)
        return {};
    QString text = QStringLiteral(" ");
    for (const char byte : data)
        text += QLatin1Char(' ') + scanHex(quint8(byte));
    return text;
}

bool windowHolds(const quint8* window, const char* text, int length)
{
    for (int k = 0; k < length; ++k) {
        if (window[k] != quint8(text[k]))
            return false;
    }
    return true;
}

class EventScanner {
public:
    EventScanner(QByteArrayView bytes, const FileScanOptions& options, FileScanSink& sink)
        : m_bytes(bytes), m_options(options), m_sink(sink), m_midiData(options.midiData)
    {
    }

    void run();

private:
    bool readByte(quint8& byte)
    {
        if (m_position >= m_bytes.size())
            return false;
        byte = quint8(m_bytes[m_position++]);
        return true;
    }
    void shiftWindows(quint8 byte)
    {
        std::rotate(m_window10.begin(), m_window10.begin() + 1, m_window10.end());
        m_window10.back() = byte;
        std::rotate(m_window5.begin(), m_window5.begin() + 1, m_window5.end());
        m_window5.back() = byte;
    }
    void setNewestByte(quint8 byte)
    {
        m_window10.back() = byte;
        m_window5.back() = byte;
    }
    void allKindsOff()
    {
        m_control = m_system = m_pressure = m_noteOff = m_noteOn = m_meta = m_sysEx = false;
    }
    void resetStep()
    {
        m_midiData = true;
        m_eventCount = 0;
        m_window10.fill(0);
    }
    void detectStatus();
    void controlByte();
    void systemByte();
    void pressureByte();
    void noteByte();
    void takeChannelByte();
    void metaEvent();
    void sysExByte();
    void emitMessage(bool adjustChannel);

    QByteArrayView m_bytes;
    const FileScanOptions& m_options;
    FileScanSink& m_sink;
    qsizetype m_position = 0;

    quint8 m_byte = 0;
    quint8 m_pending = 0;
    bool m_hasPending = false;
    std::array<quint8, 10> m_window10{};
    std::array<quint8, 5> m_window5{};
    qint64 m_fileCounter = 0;
    bool m_midiData = false;
    int m_eventCount = 0;
    QString m_text;

    bool m_control = false;
    bool m_system = false;
    bool m_pressure = false;
    bool m_noteOff = false;
    bool m_noteOn = false;
    bool m_meta = false;
    bool m_sysEx = false;

    bool m_runningArmed = false;
    QString m_savedStatus;
    quint8 m_rememberedStatus = 0;

    int m_track = 0;
    bool m_nameText = false;
    bool m_nameSkip = false;
    int m_nameCount = 0;
    QString m_name;
    bool m_stop = false;
};

void EventScanner::run()
{
    const bool oneTouch = m_options.oneTouchMode;
    while (!m_stop) {
        if (m_hasPending) {
            m_byte = m_pending;
        } else if (!readByte(m_byte)) {
            break;
        }
        m_hasPending = false;
        m_pending = 0;
        m_sink.byteTaken();
        ++m_fileCounter;
        shiftWindows(m_byte);
        if (!m_midiData)
            continue;

        if (windowHolds(m_window5.data(), "MThd\0", 5)) {
            // The header's length and its three words carry no events.
            quint8 skipped = 0;
            for (int k = 0; k < 9 && readByte(skipped); ++k)
                ++m_fileCounter;
            m_byte = 0;
            m_eventCount = 0;
        }
        if (windowHolds(m_window5.data(), "MTrk\0", 5)) {
            m_eventCount = 0;
            // The style's own song track lies within the first hundred
            // bytes; the one-touch tracks come after it.
            if (m_fileCounter > 100)
                ++m_track;
            quint8 next = 0;
            for (int k = 0; k < 4; ++k) {
                if (!readByte(next)) {
                    m_stop = true;
                    break;
                }
                m_byte = next;
            }
            if (m_stop)
                break;
            m_nameSkip = false;
        }
        if (m_nameSkip)
            m_byte = 0;
        if (m_nameText) {
            if (m_byte == 0) {
                m_nameSkip = true;
                m_nameText = false;
                ++m_nameCount;
                if (m_nameCount == m_options.choice)
                    m_sink.settingName(m_name);
                resetStep();
            } else {
                m_name += QChar(ushort(m_byte));
            }
            m_meta = false;
        }
        if (m_window10[2] == 0xFF && m_window10[3] == 0x7F && windowHolds(m_window10.data() + 6, "\x43\x73\x0C\x01", 4)) {
            m_name.clear();
            m_nameText = true;
        }
        // A zero delta time before a controller whose status is left out.
        if (m_eventCount == 0 && m_byte == 0 && m_rememberedStatus >= 0xB0 && m_rememberedStatus <= 0xBF) {
            m_byte = m_rememberedStatus;
            setNewestByte(m_byte);
        }
        if (!m_sysEx)
            detectStatus();
        if (oneTouch && m_track != m_options.choice) {
            allKindsOff();
            continue;
        }
        if (m_control)
            controlByte();
        if (m_system)
            systemByte();
        if (m_pressure)
            pressureByte();
        if (m_noteOff)
            noteByte();
        if (m_noteOn)
            noteByte();
        if (m_meta)
            metaEvent();
        if (m_sysEx)
            sysExByte();
    }
}

void EventScanner::detectStatus()
{
    const bool oneTouch = m_options.oneTouchMode;
    const quint8 b = m_byte;
    if (b == 0xFF && !oneTouch) {
        m_meta = true;
        m_runningArmed = false;
    } else if (b >= 0x80 && b <= 0x8F && !oneTouch) {
        m_noteOff = true;
        m_runningArmed = false;
    } else if (b >= 0x90 && b <= 0x9F && !oneTouch) {
        m_noteOn = true;
        m_runningArmed = false;
    } else if (b == 0xF0) {
        m_sysEx = true;
        m_text.clear();
        m_runningArmed = false;
    } else if (b >= 0xF1 && b <= 0xFE && b != 0xF7) {
        m_system = true;
        m_runningArmed = false;
    } else if (b >= 0xA0 && b <= 0xAF) {
        m_pressure = true;
        m_runningArmed = false;
    } else if (b >= 0xB0 && b <= 0xCF) {
        m_control = true;
        m_text.clear();
        m_eventCount = 0;
        m_runningArmed = false;
    } else if (m_runningArmed && b < 0x80) {
        if (m_text.isEmpty())
            m_text = m_savedStatus;
        m_savedStatus.clear();
        m_control = true;
        m_eventCount = 0;
        m_runningArmed = false;
    }
}

void EventScanner::controlByte()
{
    m_text = (m_text + QLatin1Char(' ') + scanHex(m_byte)).trimmed();
    const bool complete = (m_text.size() >= 11 && m_text.startsWith(QLatin1Char('B')))
        || (m_text.size() >= 8 && m_text.startsWith(QLatin1Char('C')));
    if (!complete)
        return;
    m_text.remove(QLatin1Char(' '));
    if (m_text.size() > 6) {
        // The byte after a controller's value is the next delta time: a zero
        // one lets the next controller leave out its status.
        const QString following = m_text.mid(6, 2);
        m_text.truncate(6);
        if (following == QLatin1String("00")) {
            m_runningArmed = true;
            m_savedStatus = m_text.left(2);
        } else {
            m_pending = quint8(following.toUInt(nullptr, 16));
            m_hasPending = true;
        }
        emitMessage(false);
    }
    if (m_text.startsWith(QLatin1Char('C'))) {
        m_text.truncate(4);
        m_runningArmed = false;
        m_savedStatus.clear();
        emitMessage(false);
    }
    m_control = false;
}

void EventScanner::systemByte()
{
    m_text += scanHex(m_byte);
    ++m_eventCount;
    if (m_eventCount == 1 && m_byte >= 0x80)
        m_rememberedStatus = m_byte;
    if (m_byte == 0xF8 || m_byte == 0xFB || m_byte == 0xFC || m_byte == 0xFE)
        emitMessage(true);
}

// Adds the byte to the event: a status byte where the third byte belongs ends
// the scan, and the event's own status is kept for running status.
void EventScanner::takeChannelByte()
{
    m_text += scanHex(m_byte);
    ++m_eventCount;
    if (m_eventCount >= 3 && m_byte >= 0x80)
        m_stop = true;
    if (m_eventCount == 1 && m_byte >= 0x80)
        m_rememberedStatus = m_byte;
}

void EventScanner::pressureByte()
{
    takeChannelByte();
    if (m_eventCount >= 3 && !m_stop)
        emitMessage(true);
}

void EventScanner::noteByte()
{
    takeChannelByte();
    if (m_eventCount == 2) {
        // A note with one data byte: the status after it comes next.
        quint8 next = 0;
        if (!readByte(next)) {
            m_stop = true;
            return;
        }
        m_pending = next;
        m_hasPending = true;
        if (next >= 0x80)
            emitMessage(true);
        return;
    }
    if (m_eventCount >= 3 && !m_stop)
        emitMessage(true);
}

void EventScanner::metaEvent()
{
    quint8 type = 0;
    quint8 length = 0;
    if (!readByte(type) || !readByte(length)) {
        m_stop = true;
        return;
    }
    if (m_bytes.size() - m_position < length) {
        m_position = m_bytes.size();
        m_stop = true;
        return;
    }
    const QByteArrayView data = m_bytes.sliced(m_position, length);
    m_position += length;
    m_sink.metaEvent(type, length, metaDataText(type, data));
    resetStep();
    m_meta = false;
    m_text.clear();
}

void EventScanner::sysExByte()
{
    m_text += QLatin1Char(' ') + scanHex(m_byte);
    if (m_byte != 0xF7)
        return;
    m_sysEx = false;
    m_text = m_text.trimmed();
    // Some files keep the message's length after F0; the keyboard's own
    // messages carry the maker (43) or the universal id (7E) there.
    const QString second = m_text.mid(3, 2);
    const QString third = m_text.mid(6, 2);
    if ((second != QLatin1String("43") && third == QLatin1String("43"))
        || (second != QLatin1String("7E") && third == QLatin1String("7E")))
        m_text = QStringLiteral("F0 ") + m_text.mid(6);
    m_sink.sysExMessage(m_text);
    m_text.clear();
}

void EventScanner::emitMessage(bool adjustChannel)
{
    m_eventCount = 0;
    m_control = m_system = m_pressure = m_sysEx = m_noteOff = m_noteOn = false;
    QString text = m_text.trimmed();
    text.remove(QLatin1Char(' '));
    auto byteAt = [&text](int index) { return quint8(text.mid(index, 2).toUInt(nullptr, 16)); };
    quint8 status = byteAt(0);
    const quint8 data1 = byteAt(2);
    const quint8 data2 = byteAt(4);
    const int choice = m_options.choice;
    if (adjustChannel && status >= 0x80 && status <= 0xEF && choice >= 1 && choice <= 4) {
        const int channel = m_options.settingChannels[size_t(choice - 1)];
        if (channel >= 1 && channel <= 16)
            status = quint8((status & 0xF0) | (channel - 1));
    }
    m_sink.channelMessage(status, data1, data2);
    m_text.clear();
}


// A standard MIDI file read as the format lays it out: chunk by chunk, each
// track event after its delta time, running status kept. The byte scan would
// take a delta time of 128 ticks or more for a status byte; here none is.
// Everything is read before anything is handed on, so bytes that are not such
// a file throughout leave the sink untouched for the byte scan.
class MidiFileReader {
public:
    explicit MidiFileReader(QByteArrayView bytes) : m_bytes(bytes) {}

    bool read();
    void handOver(FileScanSink& sink) const;

private:
    struct Event {
        enum class Kind { Channel, Meta, SysEx } kind;
        qsizetype end; // the position after the event's last byte
        quint8 status;
        quint8 data1;
        quint8 data2;
        QString text;
    };

    quint8 at(qsizetype position) const { return quint8(m_bytes[position]); }
    quint32 word32(qsizetype position) const
    {
        return quint32(at(position)) << 24 | quint32(at(position + 1)) << 16 | quint32(at(position + 2)) << 8
            | at(position + 3);
    }
    // A variable-length number of at most four bytes that ends before end.
    bool number(qsizetype& position, qsizetype end, qsizetype& value) const
    {
        value = 0;
        for (int k = 0; k < 4; ++k) {
            if (position >= end)
                return false;
            const quint8 byte = at(position++);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return true;
        }
        return false;
    }
    bool readTrack(qsizetype position, qsizetype end);

    QByteArrayView m_bytes;
    std::vector<Event> m_events;
};

bool MidiFileReader::read()
{
    if (m_bytes.size() < 14 || !m_bytes.startsWith("MThd") || word32(4) < 6)
        return false;
    qsizetype position = 8 + qsizetype(word32(4));
    bool tracks = false;
    while (m_bytes.size() - position >= 8) {
        const QByteArrayView name = m_bytes.sliced(position, 4);
        const qsizetype length = word32(position + 4);
        const qsizetype start = position + 8;
        const bool track = name == "MTrk";
        if (length > m_bytes.size() - start) {
            // A track cut off is no file of this kind; bytes after the last
            // whole chunk are left alone.
            if (track)
                return false;
            break;
        }
        if (track) {
            if (!readTrack(start, start + length))
                return false;
            tracks = true;
        }
        position = start + length;
    }
    return tracks;
}

bool MidiFileReader::readTrack(qsizetype position, qsizetype end)
{
    quint8 running = 0;
    QString sysEx; // a message split over several events until its F7
    while (position < end) {
        qsizetype delta = 0;
        if (!number(position, end, delta) || position >= end)
            return false;
        quint8 status = at(position);
        if (status >= 0x80)
            ++position;
        else if (running != 0)
            status = running;
        else
            return false;

        if (status < 0xF0) {
            const int dataBytes = (status & 0xE0) == 0xC0 ? 1 : 2; // program change, channel pressure
            if (end - position < dataBytes)
                return false;
            const quint8 data1 = at(position);
            const quint8 data2 = dataBytes == 2 ? at(position + 1) : 0;
            if (data1 >= 0x80 || data2 >= 0x80)
                return false;
            position += dataBytes;
            running = status;
            // Channel pressure and pitch bend were never part of the analysis.
            if (status < 0xD0)
                m_events.push_back({Event::Kind::Channel, position, status, data1, data2, {}});
            continue;
        }
        running = 0;
        if (status == 0xFF) {
            if (position >= end)
                return false;
            const quint8 type = at(position++);
            qsizetype length = 0;
            if (!number(position, end, length) || length > end - position)
                return false;
            const QByteArrayView data = m_bytes.sliced(position, length);
            position += length;
            m_events.push_back({Event::Kind::Meta, position, status, type, quint8(std::min<qsizetype>(length, 0xFF)),
                                metaDataText(type, data)});
            if (type == 0x2F)
                return true;
            continue;
        }
        if (status != 0xF0 && status != 0xF7)
            return false;
        qsizetype length = 0;
        if (!number(position, end, length) || length > end - position)
            return false;
        const QByteArrayView data = m_bytes.sliced(position, length);
        position += length;
        if (status == 0xF0)
            sysEx = QStringLiteral("F0");
        else if (sysEx.isEmpty())
            continue; // an escape: bytes sent as they stand, no message of their own
        for (const char byte : data)
            sysEx += QLatin1Char(' ') + scanHex(quint8(byte));
        if (!data.isEmpty() && quint8(data.back()) == 0xF7) {
            m_events.push_back({Event::Kind::SysEx, position, status, 0, 0, sysEx});
            sysEx.clear();
        }
    }
    return true;
}

void MidiFileReader::handOver(FileScanSink& sink) const
{
    qsizetype taken = 0;
    const auto takeUpTo = [&](qsizetype end) {
        for (; taken < end; ++taken)
            sink.byteTaken();
    };
    for (const Event& event : m_events) {
        takeUpTo(event.end);
        switch (event.kind) {
        case Event::Kind::Channel: sink.channelMessage(event.status, event.data1, event.data2); break;
        case Event::Kind::Meta: sink.metaEvent(event.data1, event.data2, event.text); break;
        case Event::Kind::SysEx: sink.sysExMessage(event.text); break;
        }
    }
    takeUpTo(m_bytes.size());
}

} // namespace

bool HasStyleSignature(QByteArrayView bytes)
{
    const QByteArrayView head = bytes.first(std::min<qsizetype>(bytes.size(), 100));
    for (qsizetype at = 0; at <= 95 && at + 4 <= head.size(); ++at) {
        const QByteArrayView four = head.sliced(at, 4);
        if (four == "SFF1" || four == "SFF2")
            return true;
    }
    return false;
}

qsizetype CountZeroBytes(QByteArrayView bytes)
{
    return std::count(bytes.begin(), bytes.end(), '\0');
}

bool HasMidiDataMark(QByteArrayView bytes, bool styleFile)
{
    if (styleFile) {
        const qsizetype at = bytes.indexOf("OTS");
        return at >= 0 && at + 3 < bytes.size();
    }
    return bytes.indexOf("MThd") >= 0;
}

void ScanFileEvents(QByteArrayView bytes, const FileScanOptions& options, FileScanSink& sink)
{
    // A style's one-touch tracks lie inside a chunk of its own and are told
    // apart by their place; they keep the byte scan.
    if (options.midiData && !options.oneTouchMode) {
        MidiFileReader file(bytes);
        if (file.read()) {
            file.handOver(sink);
            return;
        }
    }
    EventScanner(bytes, options, sink).run();
}

} // namespace brenkolt::capture
