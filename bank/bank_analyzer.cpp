// The bank analyser: one pass over the bank's bytes, in the order the keyboard
// wrote them, filling the lists and tables as items complete.

#include "bank/bank_analyzer.h"
#include "foundation/captions.h"

#include "foundation/service_routines.h"
#include "foundation/settings.h"
#include "bank/bank_format.h"
#include "bank/bank_walk.h"
#include "bank/catalogues.h"
#include "bank/keyboard_models.h"
#include "bank/registration_sequence.h"
#include "platform/codepage/codepage.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <stdexcept>

namespace brenkolt::bank {

namespace {

// Turns the bytes of one bank into list lines, per-memory tables and window captions in a single
// forward pass. AnalyzeBankFile clears the lasting state, reads the file and hands the bytes to a
// Scan, which takes the model from the header and then feeds item payloads byte by byte. Fixed
// bytes go straight into the tables, while text is collected and listed when its item ends. The
// order of items matters: song links seen earlier decide what item 102 stores, and a user voice
// file is added to the voice line before it. The memory filter holds back list lines, not the
// values takeValue stores.
constexpr quint32 kSilver = 0xC0C0C0;
// Silver marks the lists a model does not support, so the style colour must
// never be exactly silver.
constexpr quint32 kSilverStandIn = 0xC0C0BF;

// The list captions are shown as they stand, in the program's language.
constexpr const char* kExtMidi = "External MIDI file";
constexpr const char* kExtAudio = "External audio file";

const QString kStyleMasks = QStringLiteral("*.sty;*.bcs;*.prs;*.fps;*.aus;*.pst;*.pcs;*.scp;*.sst");
const QString kPadMasks = QStringLiteral("*.pd2;*.pad");

enum class Captions { Unchanged, External, Unsupported, NoAudio, Song };
enum class ListColour { Unchanged, Style, Silver };

// Built by position, with the audio list before the MIDI list: {NoAudio, Silver, Style} greys the
// audio list and leaves the MIDI list in the style colour. Unchanged leaves the matching optional
// of the run unset.
struct Presentation {
    Captions captions = Captions::Unchanged;
    ListColour audioList = ListColour::Unchanged;
    ListColour midiList = ListColour::Unchanged;
};

// How the main window presents a bank of each model code.
Presentation presentationFor(quint8 variant, quint8 code)
{
    const Presentation ext{Captions::External, ListColour::Style, ListColour::Style};
    switch (code) {
    case 11: case 32: case 136: case 137: case 162: case 164: case 172: case 173:
    case 177: case 184: case 190: case 191: case 194: case 223: case 224:
        return ext;
    case 12: case 163: case 165: case 196:
        return {Captions::Unsupported, ListColour::Silver, ListColour::Silver};
    case 18: case 117: case 198: case 199: case 217:
        return {Captions::NoAudio, ListColour::Silver, ListColour::Style};
    case 66: case 185:
        return {Captions::Song, ListColour::Style, ListColour::Style};
    // The one code whose presentation also depends on the variant byte; with a variant other than
    // 12 or 15 it changes nothing.
    case 193:
        return (variant == 12 || variant == 15) ? ext : Presentation{};
    default:
        return {};
    }
}

// Gaps in the numbering up to 35 read as "Off", so 3 and 20 both give "Off", while a code from 36
// on gives an empty text.
QString styleSectionName(quint8 code)
{
    switch (code) {
    case 0: return QStringLiteral("Intro_1");
    case 1: return QStringLiteral("Intro_2");
    case 2: return QStringLiteral("Intro_3");
    case 16: return QStringLiteral("Fill-In-A");
    case 17: return QStringLiteral("Fill-In-B");
    case 18: return QStringLiteral("Fill-In-C");
    case 19: return QStringLiteral("Fill-In-D");
    case 24: return QStringLiteral("Break");
    case 32: return QStringLiteral("Ending_1");
    case 33: return QStringLiteral("Ending_2");
    case 34: return QStringLiteral("Ending_3");
    default: return code <= 35 ? QStringLiteral("Off") : QString();
    }
}

// Ids whose payload is collected as text up to its last byte.
bool collectsText(quint8 id)
{
    switch (id) {
    case 5: case 7: case 9: case 10: case 11: case 13: case 15: case 17: case 19: case 21:
    case 23: case 25: case 28: case 36: case 37: case 41: case 57: case 58: case 64: case 65:
    case 100: case 101: case 120: case 219:
        return true;
    default:
        return false;
    }
}

// None of these ids is in collectsText or readLimit, so payloadByte normally gives them up at byte
// 2. startItem therefore looks ahead for the bytes it needs.
bool IsPartEffectItem(quint8 id)
{
    return (id >= 30 && id <= 34) || (id >= 60 && id <= 62) || (id >= 74 && id <= 99);
}

// The last payload byte read of the items that are read only in part; -1 for
// the others.
int readLimit(quint8 id)
{
    // Each limit must reach the highest byte takeValue uses for that id, such as byte 10 of item
    // 10 and byte 15 of item 102. A new case for a later byte needs a higher limit here.
    switch (id) {
    case 10: return 10;
    case 65: return 5;
    case 71: return 4;
    case 102: return 15;
    default: return -1;
    }
}

// The letters that make payloadByte treat an unlisted item as a path when a colon follows; B is
// not among them.
bool isDriveLetter(quint8 b)
{
    return b == 'A' || (b >= 'C' && b <= 'K');
}

// Slot of a part in the part tables: Right 1, Right 2, Right 3, Left.
int partSlot(quint8 id)
{
    switch (id) {
    case 11: case 13: return 0;
    case 15: case 17: return 1;
    case 23: case 25: return 2;
    case 19: case 21: return 3;
    default: return -1;
    }
}

// Keeps the drive letter and the last path component: "D:/VOICE/My.vce" becomes "D:My.vce".
QString ShortDrivePath(const QString& text)
{
    const QString last = text.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    return text.left(1) + QLatin1Char(':') + last;
}

// The part of a text before the first sep; empty when sep does not occur.
QString before(const QString& text, QChar sep)
{
    const qsizetype i = text.indexOf(sep);
    return i < 0 ? QString() : text.left(i);
}

// A high byte other than 0 or 1 counts as 0. High 1 and low 44 give 300 with factor 256 and 299
// with factor 255; high 7 and low 44 give 44.
qint32 nineBit(quint8 high, quint8 low, int factor)
{
    return qint32(high > 1 ? 0 : high) * factor + low;
}

// Local to this source file, so callers can catch it only through a base such as
// std::runtime_error.
class BankReadError : public std::runtime_error {
public:
    explicit BankReadError(const QString& file)
        : std::runtime_error(("Read error: " + file).toStdString())
    {
    }
};

// One analysis run over the bytes of one bank.
class Scan {
public:
    // Catalogues, state, run and settings are held by reference and must outlive the scan; the
    // bank's file name is copied. A Scan serves one run, as its block counter and flags are not
    // set back.
    Scan(const Catalogues& catalogues, BankAnalysis& state, AnalysisRun& run, const AnalyzerSettings& settings,
         const QString& bankFile, int memory, quint32 styleColour)
        : m_cat(catalogues), m_state(state), m_run(run), m_settings(settings), m_bankFile(bankFile),
          m_filterMemory(memory), m_styleColour(styleColour)
    {
    }

    // False when the scan stopped before the end of the bytes.
    bool run(const QByteArray& data);

private:
    bool header(quint8 code);
    // One block precedes the memories in an old-format bank and two in a new-format one, so memory
    // 1 is block 2 or block 3. The result can be 0, negative or above 10, so callers check the
    // range before they index a table.
    int memory() const { return m_blocks - (m_newFormat ? 2 : 1); }
    bool filter(int m) const { return m_filterMemory == 0 || m_filterMemory == m; }
    void startItem(qint64 payloadStart);
    bool payloadByte(int i, quint8 b);
    void takeValue(int i, quint8 b, int m);
    bool complete();
    void process(int m);
    QString resolve(QStringList& list, const QString& text, int kind);
    QString resolveInternal(const QString& text, int kind, bool& found);
    void fileLine(QStringList& list, int m, const QString& text, int kind);
    void suffixLine(QStringList& list, int m, const QString& text, int kind);
    void voiceLine(QStringList& list, int m, int onFlagRow);
    void AppendUserVoiceFile(QStringList& list, int m, QString text);
    bool isLinkText(const QByteArray& bytes) const;

    const Catalogues& m_cat;
    BankAnalysis& m_state;
    AnalysisRun& m_run;
    const AnalyzerSettings& m_settings;
    const QString m_bankFile;
    const int m_filterMemory;
    const quint32 m_styleColour;

    const QByteArray* m_data = nullptr;
    // Absolute position of the current byte in the bank; payloadByte needs it to look one byte
    // ahead.
    qint64 m_pos = 0;
    quint8 m_variant = 0;
    int m_column = 0;
    bool m_newFormat = false;
    bool m_genos = false;
    bool m_sx600 = false;
    int m_blocks = 0;

    // Cleared by payloadByte to end the current item early; the byte loop in run() tests it.
    bool m_reading = false;
    quint8 m_id = 0;
    int m_length = 0;
    int m_index = 0;
    // The first two payload bytes of items 7, 36 and 37, high byte first. 0xFFFF means no number.
    quint16 m_number = 0;
    QByteArray m_text;
    // The start of item 36 counted from payload byte 0, unlike m_text, which begins at byte 2.
    // Zeroed per item, so a short item leaves no bytes of the one before.
    std::array<quint8, 18> m_pad{};
    quint8 m_high = 0;

    // Mark and voice bytes come from the first four bytes of the current part item, so they are
    // complete when voiceLine reads them at the item's end.
    QChar m_mark = QLatin1Char(' ');
    quint8 m_msb = 0, m_lsb = 0, m_program = 0;
    // Set when a song link names a MIDI or karaoke file and cleared by byte 15 of item 102. They
    // outlive the item that set them, which is why startItem leaves them alone.
    bool m_songA = false, m_songB = false;
    // Values of items 4 and 41 held back by memory, since only item 102 tells whether they belong
    // to a linked song.
    PerMemory<quint8> m_item4{};
    PerMemory<qint32> m_item41{};
};

bool Scan::run(const QByteArray& data)
{
    m_data = &data;
    // Too short to hold the model byte and one more: the scan counts as complete with nothing
    // listed, and AnalyzeBankFile's end-marker test follows in any case.
    if (kModelPos + 1 >= data.size())
        return true;
    m_variant = quint8(data[kVariantPos]);
    if (!header(quint8(data[kModelPos])))
        return false;
    // The last byte is never examined: an item cannot end there in a bank
    // that closes with its end marker.
    const qint64 last = data.size() - 1;
    // The counter goes up before the block's items are read, so memory() is right from the first
    // of them on.
    for (const WalkedPart& block : walkBank(data, data.size()).blocks) {
        ++m_blocks;
        for (const WalkedPart& item : walkItems(data, block)) {
            if (m_blocks == 3)
                m_run.hideSideList = true;
            m_id = item.kind;
            m_length = readU16(data, item.pos + 4);
            // Items this short hold nothing to list or store; item 78 is let through because its
            // first byte is a value by itself. The payload starts six bytes into the item, after
            // the length at offset 4.
            if (m_length <= 2 && m_id != 78)
                continue;
            startItem(item.pos + 6);
            m_reading = true;
            // The payload index and the file position advance together. An item cut off by the end
            // of the file leaves the loop without reaching complete(), so its text is not listed,
            // though bytes already given to takeValue stay stored.
            for (m_pos = item.pos + 6; m_reading && m_pos < last; ++m_pos) {
                if (!payloadByte(m_index++, quint8(data[qsizetype(m_pos)])))
                    return false;
            }
        }
    }
    return true;
}

bool Scan::header(quint8 code)
{
    const Presentation p = presentationFor(m_variant, code);
    const QString name = KeyboardModelName(m_variant, code);
    m_state.BankModelName = name;
    switch (p.captions) {
    case Captions::External:
        m_run.midiListCaption = foundation::caption(kExtMidi);
        m_run.audioListCaption = foundation::caption(kExtAudio);
        break;
    case Captions::Unsupported:
        m_run.midiListCaption = foundation::caption("unsupported");
        // kept in English: the notes name the Music Finder's "Unsupported" entry by this word
        m_run.audioListCaption = foundation::caption("Unsupported"); // kept in English
        break;
    case Captions::NoAudio:
        m_run.midiListCaption = foundation::caption(kExtMidi);
        m_run.audioListCaption = foundation::caption("External audio not available");
        break;
    case Captions::Song:
        m_run.midiListCaption = foundation::caption("Song A");
        m_run.audioListCaption = foundation::caption("Song B");
        break;
    case Captions::Unchanged:
        break;
    }
    // Style can never yield silver here, because AnalyzeBankFile has replaced a silver setting
    // beforehand. process() relies on that when it takes a silver audio list as unsupported.
    const auto colour = [this](ListColour c) { return c == ListColour::Silver ? kSilver : m_styleColour; };
    if (p.audioList != ListColour::Unchanged)
        m_run.audioListColour = colour(p.audioList);
    if (p.midiList != ListColour::Unchanged)
        m_run.midiListColour = colour(p.midiList);

    // An unknown model stops the scan before an item is read; without a column the catalogue
    // lookups would have nothing to go by.
    if (NormalizeModelName(name) == 0) {
        m_run.message = foundation::UserMessage::alert(QStringLiteral("2281"), name);
        return false;
    }
    m_run.memoryGroupCaption = foundation::caption("Memory ") + name;
    m_state.LookupModelName = name.left(10);
    // The column comes from the shortened name, the same one the style lookup receives, while the
    // test above used the full name.
    m_column = NormalizeModelName(m_state.LookupModelName);
    m_newFormat = IsGenosOrSXModel(name);
    m_genos = IsGenosBank(m_variant, code);
    m_sx600 = name == QStringLiteral("PSR-SX600");
    m_run.extensionEnabled = m_newFormat;

    // Saved before the view captions below replace them, so the state keeps the model's own
    // captions. An unset optional leaves the value of an earlier bank in place.
    if (m_run.midiListCaption)
        m_state.savedMidiListCaption = *m_run.midiListCaption;
    if (m_run.audioListCaption)
        m_state.savedAudioListCaption = *m_run.audioListCaption;
    if (m_run.midiListColour)
        m_state.SavedMidiListColor = *m_run.midiListColour;
    if (m_run.audioListColour)
        m_state.SavedAudioListColor = *m_run.audioListColour;

    // Captions for the current view overwrite those chosen by model code. The colours stay as the
    // model code set them.
    if (m_settings.VoiceView) {
        m_run.midiListCaption = foundation::caption("Voice Left");
        m_run.audioListCaption = foundation::caption("Voice right 1");
    } else if (name.contains(QStringLiteral("Genos"))) {
        m_run.midiListCaption = foundation::caption("Song A");
        m_run.audioListCaption = foundation::caption("Song B");
    } else {
        m_run.midiListCaption = foundation::caption(kExtMidi);
        m_run.audioListCaption = foundation::caption(kExtAudio);
    }
    return true;
}

void Scan::startItem(qint64 payloadStart)
{
    m_index = 0;
    m_number = 0;
    m_text.clear();
    m_pad.fill(0);
    const int m = memory();
    // Insertion effects are counted by their part number, which lies beyond
    // the bytes the text collector keeps for such an item.
    if (IsPartEffectItem(m_id) && m >= 1 && m <= kMaxMemories && m_length >= 13) {
        // Bytes 1 and 12 are read ahead of the byte loop, hence the minimum length of 13. An
        // effect counts when byte 1 is 0x7F, and the part number must stay within 0 to 3 because
        // it indexes the four counters.
        const QByteArray& d = *m_data;
        const quint8 on = byteAt(d, payloadStart + 1);
        const quint8 part = byteAt(d, payloadStart + 12);
        if (on == 0x7F && part <= 3)
            ++m_state.MemoryPartItemCount[size_t(m)][part];
    }
}

// Handles one payload byte: fixed values first, then number, pad and voice bytes, then text. False
// comes only from complete() and ends the whole scan; the end of a single item is signalled
// through m_reading.
bool Scan::payloadByte(int i, quint8 b)
{
    const int m = memory();
    if (m >= 1 && m <= kMaxMemories)
        takeValue(i, b, m);
    if (m_id == 7 || m_id == 36 || m_id == 37) {
        if (i == 0)
            m_number = quint16(b << 8);
        else if (i == 1)
            m_number = quint16(m_number | b);
    }
    // Two indexes are in play: this copy keeps payload numbering, while the text collected below
    // starts two bytes later.
    if (m_id == 36 && i < int(m_pad.size()))
        m_pad[size_t(i)] = b;
    if (partSlot(m_id) >= 0) {
        if (i == 0)
            m_mark = b == 0x7F ? QLatin1Char('*') : QLatin1Char(' ');
        else if (i == 1)
            m_msb = b;
        else if (i == 2)
            m_lsb = b;
        else if (i == 3)
            m_program = b;
    }
    const int limit = readLimit(m_id);
    if (i >= 2) {
        // Decides at byte 2 whether an unlisted item is worth reading on: it must look like a
        // path, such as "D:". Items 66 to 69 get their file names this way. takeValue has already
        // seen bytes 0 to 2 by now, but a case for byte 3 or later needs its id in collectsText or
        // readLimit.
        if (i == 2 && !collectsText(m_id) && limit < 0
            && !(isDriveLetter(b) && byteAt(*m_data, m_pos + 1) == ':')) {
            m_reading = false;
            return true;
        }
        m_text.append(char(b));
    }
    // Tested before the limit, so an item whose last byte is also its limit still completes: item
    // 65 with 6 bytes ends at index 5 and goes to complete().
    if (i == m_length - 1) {
        m_reading = false;
        // Only an item of at least 5 payload bytes carries anything to list.
        if (m_length >= 5)
            return complete();
        return true;
    }
    if (limit >= 0 && i >= limit)
        m_reading = false;
    return true;
}

// Stores single bytes the moment they pass, without the memory filter, so the tables cover
// memories the lists leave out. The caller guarantees m from 1 to 10. A repeated item overwrites
// what an earlier one stored.
void Scan::takeValue(int i, quint8 b, int m)
{
    BankAnalysis& s = m_state;
    const size_t mi = size_t(m);
    switch (m_id) {
    case 4:
        if (i == 0) {
            m_item4[mi] = b;
            // With m_genos set, the value waits in m_item4 until item 102 shows whether a song is
            // linked.
            if (!m_genos)
                s.MemoryByteParams[4][mi] = b;
        }
        break;
    case 7:
        switch (i) {
        case 2: s.MemoryAcmpState[mi] = b; break;
        case 3: s.MemoryStyleTable[0][mi] = styleSectionName(b); break;
        case 6: s.MemorySplitPoints[0][mi] = b; break;
        case 7: s.MemorySplitPoints[1][mi] = b; break;
        case 8: s.MemoryFingeringType[mi] = b; break;
        // 8 to 11 name the main sections, so 10 gives "Main_C". 0 leaves the entry as it is, and
        // other values clear it.
        case 9:
            if (b >= 8 && b <= 11)
                s.MemoryStyleTable[1][mi] = QStringLiteral("Main_") + QChar(u'A' + (b - 8));
            else if (b != 0)
                s.MemoryStyleTable[1][mi].clear();
            break;
        case 10: s.MemoryStyleTable[2][mi] = b ? QStringLiteral("On") : QStringLiteral("Off"); break;
        case 11: s.MemoryStyleTable[4][mi] = b ? QStringLiteral("On") : QStringLiteral("Off"); break;
        case 15: s.MemoryBassFlags[0][mi] = b; break;
        case 16: s.MemoryBassFlags[1][mi] = b; break;
        default: break;
        }
        break;
    case 8:
        if (i == 0)
            s.MemoryByteParams[5][mi] = b;
        break;
    case 10:
        // One byte serves all four parts here, so the whole row entry is filled: byte 1 goes to
        // row 2 and byte 2 to row 1.
        if (i == 1)
            s.MemoryPartParams[2][mi].fill(b);
        else if (i == 2)
            s.MemoryPartParams[1][mi].fill(b);
        else if (i == 10)
            s.MemorySplitPoints[2][mi] = b;
        break;
    case 11: case 15: case 19: case 23: {
        // These rows put Left first, unlike the part slots, where Left is 3. Item 19 has slot 3
        // and so writes row 0.
        static const std::array<int, 4> volumeRow = {1, 2, 3, 0}; // by slot R1, R2, R3, Left
        const int slot = partSlot(m_id);
        if (i == 6)
            s.MemoryByteParams[size_t(volumeRow[size_t(slot)])][mi] = b;
        else if (i == 8)
            s.MemoryPartParams[3][mi][size_t(slot)] = b;
        break;
    }
    case 13: case 17: case 21: case 25:
        // Bytes 0 and 1 go to rows 4 and 5; the ids pair with 11, 15, 23 and 19 through partSlot.
        if (i == 0 || i == 1)
            s.MemoryPartParams[size_t(4 + i)][mi][size_t(partSlot(m_id))] = b;
        break;
    case 36:
        if (i == 2)
            s.MemoryByteParams[7][mi] = b;
        break;
    case 38:
        if (i == 0)
            s.MemoryPartParams[0][mi][0] = b;
        break;
    case 41:
        if (i == 2) {
            m_high = b;
        } else if (i == 3) {
            if (!m_newFormat) {
                // Old-format banks count the high bit as 255, as the
                // keyboard's own display of these banks does.
                s.MemorySongTempo[0][mi] = nineBit(m_high, b, 255);
            } else {
                // Kept aside even when it is stored at once, since item 102 may need it. With
                // m_genos set, the table gets it only if a song link was seen.
                m_item41[mi] = nineBit(m_high, b, 256);
                if (!m_genos)
                    s.MemorySongTempo[0][mi] = m_item41[mi];
            }
        }
        break;
    case 65:
        // Items 65 and 71 fill the same two entries in an old-format bank, so the later one in the
        // bank wins.
        if (!m_newFormat || m_sx600) {
            if (i == 0)
                s.MemoryByteParams[6][mi] = b;
            else if (i == 4)
                s.MemorySongTempo[2][mi] = b;
        }
        break;
    case 71:
        if (!m_newFormat) {
            if (i == 0)
                s.MemoryByteParams[6][mi] = b;
            else if (i == 4)
                s.MemorySongTempo[2][mi] = b;
        }
        break;
    case 78:
        if (i == 0)
            s.MemoryEnsembleState[mi] = b;
        break;
    case 102:
        if (!m_newFormat)
            break;
        if (!m_sx600) {
            switch (i) {
            case 0: s.MemoryByteParams[4][mi] = b; break;
            // Bytes 2 and 12 are the high halves for bytes 4 and 14. Sharing m_high works because
            // each low byte arrives before the next high one.
            case 2: case 12: m_high = b; break;
            case 4: s.MemorySongTempo[1][mi] = nineBit(m_high, b, 256); break;
            case 10: s.MemoryByteParams[6][mi] = b; break;
            case 14: s.MemorySongTempo[2][mi] = nineBit(m_high, b, 256); break;
            default: break;
            }
        }
        // Byte 15 is the last one read, so a linked song's value from item 4 replaces what bytes 0
        // and 10 have just stored. Clearing both flags keeps one memory's songs from affecting the
        // next.
        if (i == 15) {
            if (m_songA)
                s.MemoryByteParams[4][mi] = m_item4[mi];
            if (m_songB)
                s.MemoryByteParams[6][mi] = m_item4[mi];
            if (m_genos && (m_songA || m_songB))
                s.MemorySongTempo[0][mi] = m_item41[mi];
            m_songA = false;
            m_songB = false;
        }
        break;
    default:
        break;
    }
}

// Called at the last byte of an item with at least 5 payload bytes. In an old-format bank an item
// completed in block 11 ends the scan with a note, and what was listed before remains. Items
// outside memories 1 to 10 are passed over.
bool Scan::complete()
{
    if (!m_newFormat && m_blocks > 10) {
        m_run.message = foundation::UserMessage::note(QStringLiteral("2207"), m_state.BankModelName, m_bankFile);
        return false;
    }
    const int m = memory();
    if (m >= 1 && m <= kMaxMemories)
        process(m);
    return true;
}

// Works on the raw bytes without regard to case, and finds the extension anywhere in the text, not
// just at its end.
bool Scan::isLinkText(const QByteArray& bytes) const
{
    const QByteArray upper = bytes.toUpper();
    return upper.contains(".MID") || upper.contains(".KAR");
}

void Scan::process(int m)
{
    BankAnalysis& s = m_state;
    AnalysisLists& l = s.lists;
    // The text's own bytes tell its encoding, weighed by the code page the
    // bank's model keeps: in an older model's bank an ANSI text that happens
    // to decode ("CAFÉ’S" is C9 92) stays ANSI.
    const QString text = platform::fromUtf8OrCp1252(
        m_text, m_newFormat ? platform::KeptCodePage::Utf8Bank : platform::KeptCodePage::Windows1252);
    const bool f = filter(m);
    const bool number = m_number != 0xFFFF;
    switch (m_id) {
    case 28:
        if (f)
            s.AnalyzedMemories[size_t(m)] = true;
        break;
    case 57:
        if (f)
            fileLine(l.textLinks, m, text, 5);
        break;
    case 58:
    case 64:
        // Silver marks a model without audio links, so nothing is listed then. An unset colour
        // counts as 0 and lets the line through.
        if ((!m_newFormat || (m_id == 64 && m_sx600)) && f && m_run.audioListColour.value_or(0) != kSilver)
            fileLine(l.audioLinks, m, text, 2);
        break;
    case 5:
        if (m_newFormat && !m_sx600)
            break;
        // Noted even for a memory the filter leaves out, because item 102 fills its tables without
        // the filter.
        if (m_newFormat && isLinkText(m_text))
            m_songA = true;
        if (f)
            fileLine(l.midiLinks, m, text, 1);
        break;
    case 100:
    case 101:
        if (!m_newFormat)
            break;
        (m_id == 100 ? m_songA : m_songB) |= isLinkText(m_text);
        if (f) {
            QStringList& list = m_id == 100 ? l.midiLinks : l.audioLinks;
            // The lookup gets the text as stored; the addition for a new song is for display only.
            // It has to run before the line is appended, since it takes the list's size as the
            // line's index.
            resolve(list, text, m_id == 100 ? 1 : 2);
            QString shown = text;
            if (text == QStringLiteral("D:/SONG/New Song"))
                shown += m_id == 100 ? QStringLiteral(" (.MID)") : QStringLiteral("  >> .MID");
            list << QString::number(m) + QLatin1Char(' ') + shown;
        }
        break;
    case 3:
    case 4:
        // Such an item gets here only when its text began like a drive path. The file is looked
        // up, but the line says just "Midi" after the memory number.
        if (m_newFormat && f) {
            resolve(l.midiLinks, text, 1);
            l.midiLinks << QString::number(m) + QStringLiteral(" Midi");
        }
        break;
    case 7:
        if (f && number)
            fileLine(l.styleLinks, m, m_cat.styles.FindStyleByNumber(m_number, m_column, s.LookupModelName), 3);
        break;
    case 9:
        if (f)
            suffixLine(l.styleLinks, m, text, 3);
        break;
    case 36:
        if (f && number) {
            // An old-format item of 8 bytes carries a plain pad number; otherwise payload bytes 8
            // and 9 identify the pad together with the model's column.
            const QString name = (!m_newFormat && m_length == 8)
                                     ? m_cat.multiPads.FindMultiPadByNumber(m_number)
                                     : m_cat.multiPads.FindMultiPadName(m_pad[8], m_pad[9], m_column);
            suffixLine(l.multiPadLinks, m, name, 4);
        }
        break;
    case 37:
        // The 0xFFFF test applies to new-format banks only; an old-format bank lists the text
        // whatever the number says.
        if (f && (!m_newFormat || number))
            suffixLine(l.multiPadLinks, m, text, 4);
        break;
    case 41:
        if (f)
            s.MemoryStyleTable[3][size_t(m)] =
                QString::number((int(byteAt(m_text, 2, 0)) << 8) | byteAt(m_text, 3, 0));
        break;
    case 66: AppendUserVoiceFile(l.voicesRight1, m, text); break;
    case 67: AppendUserVoiceFile(l.voicesRight2, m, text); break;
    case 68: AppendUserVoiceFile(l.voicesLeft, m, text); break;
    case 69: AppendUserVoiceFile(l.voicesRight3, m, text); break;
    case 120:
    case 219:
        // These lines are listed without a file lookup, so linkFound has no row for them.
        if (m_newFormat && f)
            (m_id == 120 ? l.chordLooperLinks : l.midiSettingLinks) << QString::number(m) + QLatin1Char(' ') + text;
        break;
    // The last argument is the row of the on-flags, with Left at 0 as in the volume rows.
    case 11: voiceLine(l.voicesRight1, m, 1); break;
    case 15: voiceLine(l.voicesRight2, m, 2); break;
    case 19: voiceLine(l.voicesLeft, m, 0); break;
    case 23: voiceLine(l.voicesRight3, m, 3); break;
    default:
        break;
    }
}

void Scan::fileLine(QStringList& list, int m, const QString& text, int kind)
{
    resolve(list, text, kind);
    list << QString::number(m) + QLatin1Char(' ') + text;
}

// Differs from fileLine in showing what resolve returns: a blank, or " (alink)" for a .PD2 file.
void Scan::suffixLine(QStringList& list, int m, const QString& text, int kind)
{
    const QString suffix = resolve(list, text, kind);
    list << QString::number(m) + QLatin1Char(' ') + text + suffix;
}

// The part mark stands where other lines have a blank, giving "3*Name" or "3 Name".
// AppendUserVoiceFile depends on this form to find the number again. The voice bytes are cleared
// even for a memory that is filtered out.
void Scan::voiceLine(QStringList& list, int m, int onFlagRow)
{
    const QString voice = m_cat.voices.VoiceNameForPart(m_msb, m_lsb, m_program, m_column);
    m_msb = m_lsb = m_program = 0;
    if (!filter(m))
        return;
    m_state.MemoryPartOnFlags[size_t(onFlagRow)][size_t(m)] = m_mark;
    list << QString::number(m) + m_mark + voice;
}

// Adds a user voice's file name to the line its voice item has just made, so that item must come
// first in the bank. With an empty list it starts a line of its own, if the filter allows.
void Scan::AppendUserVoiceFile(QStringList& list, int m, QString text)
{
    if (text.startsWith(QLatin1Char('D')))
        text = ShortDrivePath(text);
    if (list.isEmpty()) {
        if (filter(m))
            list << QString::number(m) + QLatin1Char(' ') + text;
        return;
    }
    QString& last = list.last();
    const QString own = QString::number(m);
    // Compares the whole number, so memory 1 does not match a line of memory 10. Both separators
    // are tried because the mark may be a star: "3*Grand Piano" gives "3" only up to the star. A
    // line of another memory is left alone.
    if (before(last, QLatin1Char(' ')) != own && before(last, QLatin1Char('*')) != own)
        return;
    // The memory number and the part mark stay; memory 10 has two digits.
    if (last.contains(QStringLiteral("NotFound")))
        last = last.left(own.size() + 1) + QStringLiteral("User:(") + text + QLatin1Char(')');
    else
        last = last + QStringLiteral("  (") + text + QLatin1Char(')');
}

// Records whether the linked file exists and returns the suffix for the line. The result is filed
// under the list's current size, the index of the line the caller adds next; appending first would
// shift the results by one line. Early returns leave the entry false.
QString Scan::resolve(QStringList& list, const QString& linkText, int kind)
{
    QList<bool>& foundRow = m_state.linkFound[size_t(kind - 1)];
    const qsizetype line = list.size();
    // Lists can outgrow ten lines (a memory may link a multipad twice), so
    // the row grows with its list.
    while (foundRow.size() <= line)
        foundRow.append(false);

    QString suffix = QStringLiteral(" ");
    QString t = linkText;
    t.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Also protects the look at t[1] just below.
    if (t.size() < 2)
        return suffix;
    // A style or pad name without a drive colon belongs to the keyboard's own stock and is looked
    // up below the program folder instead of in the user's folders.
    if ((kind == 3 || kind == 4) && t[1] != QLatin1Char(':')) {
        bool found = false;
        const QString file = resolveInternal(t, kind, found);
        foundRow[line] = found;
        if (found && file.toUpper().endsWith(QStringLiteral(".PD2")))
            suffix = QStringLiteral(" (alink)");
        return suffix;
    }
    const QStringList parts = t.split(QLatin1Char('\\'));
    const QString name = parts.last();
    const QString upper = name.toUpper();
    if (upper.contains(QStringLiteral(".PD2")))
        suffix = QStringLiteral(" (alink)");
    if (parts.size() < 2)
        return suffix;
    // Only the last folder of the stored path is kept: "D:\STYLE\Pop\Beat.sty" is looked up as
    // Pop/Beat.sty in the style folder, and "D:\Beat.sty" directly in it.
    const QString parent = parts.size() >= 3 ? parts[parts.size() - 2] : QString();

    QString folder;
    switch (kind) {
    case 1:
    case 2:
        // The extension decides, not the list: a MIDI file linked in the audio list is still
        // looked up in the MIDI folder.
        folder = (upper.contains(QStringLiteral(".MID")) || upper.contains(QStringLiteral(".KAR")))
                     ? m_settings.MidiFolder
                     : m_settings.AudioFolder;
        break;
    case 3: folder = m_settings.StyleFolder; break;
    case 4: folder = m_settings.MultiPadFolder; break;
    default: folder = m_settings.TextFolder; break;
    }
    if (!platform::isFolderSet(folder))
        return suffix;
    // Numbered FNR songs lie directly in the MIDI folder.
    const bool fnrSong = name.contains(QLatin1Char('@')) && upper.contains(QStringLiteral(".S835."));
    const QString local = (parent.isEmpty() || fnrSong) ? QDir(folder).filePath(name)
                                                       : QDir(folder).filePath(parent + QLatin1Char('/') + name);
    // Upper and lower case in the bank's text may differ from the name on disk, so the path is
    // matched without regard to case.
    foundRow[line] = !platform::resolveCaseInsensitive(local).isEmpty();
    return suffix;
}

QString Scan::resolveInternal(const QString& text, int kind, bool& found)
{
    QString name;
    QString folder;
    QString masks;
    if (kind == 3) {
        const QString t = text.contains(QStringLiteral(">>")) ? QStringLiteral("XXX [") : text;
        // A style text is cut at its bracket, so "Beat [x]" is searched as "Beat". A text with
        // ">>" is searched as "XXX". Without a bracket indexOf gives -1, and left() then returns
        // the whole text.
        name = t.left(t.indexOf(QLatin1Char('['))).trimmed();
        folder = QDir(m_settings.ProgramDir).filePath(QStringLiteral("WorkSt/Style"));
        masks = kStyleMasks;
    } else {
        name = text;
        folder = QDir(m_settings.ProgramDir).filePath(QStringLiteral("WorkSt/Mpad"));
        masks = kPadMasks;
    }
    // Without a program folder the path built above would be relative to the working directory, so
    // no search is made and found stays false.
    if (m_settings.ProgramDir.isEmpty())
        return {};
    // The added dot closes the name: "Beat." does not occur in "Beat2.sty".
    const QString file = foundation::FindFileContaining(folder, name + QLatin1Char('.'), masks);
    found = !file.isEmpty();
    return file;
}

// Gives the tables their values for a memory that lacks an item. Model names, saved captions and
// colours and the registration sequence are not touched here.
void resetState(BankAnalysis& s)
{
    s.AnalyzedMemories.fill(false);
    for (QList<bool>& row : s.linkFound)
        row.clear();
    for (int row = 0; row <= 3; ++row)
        s.MemoryStyleTable[size_t(row)].fill(QString());
    // Starts at 1, unlike the other number tables, so a memory without item 7 reads as 1.
    s.MemoryAcmpState.fill(1);
    s.MemoryFingeringType.fill(0);
    for (auto& row : s.MemorySplitPoints)
        row.fill(0);
    for (auto& row : s.MemoryBassFlags)
        row.fill(0);
    for (auto& row : s.MemoryByteParams)
        row.fill(0);
    for (auto& row : s.MemoryPartParams)
        row.fill(PartBytes{});
    for (auto& row : s.MemorySongTempo)
        row.fill(0);
    for (auto& row : s.MemoryPartOnFlags)
        row.fill(QLatin1Char(' '));
    s.MemoryEnsembleState.fill(0);
    s.MemoryPartItemCount.fill(PartBytes{});
    s.lists = AnalysisLists{};
}

} // namespace

bool BankAnalysis::LinkFileFound(int kind, int line) const
{
    if (kind < 1 || kind > 5)
        return false;
    const QList<bool>& row = linkFound[size_t(kind - 1)];
    return line >= 1 && line <= row.size() && row[line - 1];
}

// Sets the defaults before the first analysis, since some differ from the members' initial values,
// such as the 1 in MemoryAcmpState and the blanks in MemoryPartOnFlags.
BankAnalyzer::BankAnalyzer(const Catalogues& catalogues) : m_catalogues(catalogues)
{
    resetState(m_state);
}

// Copies folders and style colour; VoiceView and CompactLayout are not taken from the settings
// here.
AnalyzerSettings analyzerSettingsOf(const foundation::Settings& settings, const QString& programDir)
{
    AnalyzerSettings analysis;
    analysis.MidiFolder = settings.setup.midiFolder;
    analysis.AudioFolder = settings.setup.audioFolder;
    analysis.StyleFolder = settings.setup.styleFolder;
    analysis.MultiPadFolder = settings.setup.mpadFolder;
    analysis.TextFolder = settings.setup.textFolder;
    analysis.ProgramDir = programDir;
    analysis.ColorStyleWindow = settings.colours.ColorStyleWindow;
    return analysis;
}

// Refills the lasting state and returns what changes on the windows. In the compact layout the
// tables and lists of the earlier bank stay as they were, and ran is false. Otherwise the state is
// cleared before the file is looked at, so a missing or oversized file leaves the lists empty.
AnalysisRun BankAnalyzer::AnalyzeBankFile(const QString& BankFile, int Memory, const AnalyzerSettings& settings)
{
    AnalysisRun run;
    if (settings.CompactLayout) {
        // Folded in, the window hides the panels and lists, not the bank's
        // registration sequence: the status bar and the shortcut bar's
        // "Reg. Sequ" follow the bank clicked last in either layout.
        m_state.sequence = ShowRegistrationSequence(BankFile);
        run.sequenceRead = true;
        return run;
    }
    run.ran = true;
    resetState(m_state);

    if (!QFileInfo::exists(BankFile)) {
        run.message = foundation::UserMessage{QStringLiteral("2382"), BankFile, {}, {},
                                       foundation::UserMessage::Kind::TimedNote};
        run.timedMs = 2000;
        return run;
    }
    // No bank is larger; a bigger file is not read whole only to be refused.
    if (QFileInfo(BankFile).size() > kMaxBankSize) {
        run.message = foundation::UserMessage::alert(QStringLiteral("2491"), BankFile);
        return run;
    }
    m_state.sequence = ShowRegistrationSequence(BankFile);

    QFile file(BankFile);
    if (!file.open(QIODevice::ReadOnly))
        return run;
    const QByteArray data = file.readAll();
    // readAll() also returns after an error, with the bytes it got, so the error state must be
    // asked. By the time this throws, the state has been cleared and the sequence replaced.
    if (file.error() != QFileDevice::NoError)
        throw BankReadError(BankFile);
    file.close();

    quint32 styleColour = settings.ColorStyleWindow;
    if (styleColour == kSilver) {
        styleColour = kSilverStandIn;
        // Reported back, so that the caller learns of the changed setting.
        run.ColorStyleWindow = styleColour;
    }
    Scan scan(m_catalogues, m_state, run, settings, BankFile, Memory, styleColour);
    // False for an unknown model or for an old-format bank stopped at its eleventh block. The
    // scan's message may still be replaced by the end-marker alert below.
    run.scanCompleted = scan.run(data);
    // An empty, cut or foreign file would otherwise leave the lists blank
    // without a word, or be named an unknown model.
    if (!walkEndsAtEndMarker(data, data.size()))
        run.message = foundation::UserMessage::alert(QStringLiteral("2383"), BankFile, QString::number(data.size()));
    return run;
}

} // namespace brenkolt::bank
