// "Set Hex Code": the scan, the write run and the presets.

#include "batch/hex_code.h"
#include "batch/bank_buffer.h"

#include "bank/bank_format.h"
#include "bank/bank_image.h"
#include "bank/bank_walk.h"
#include "bank/bank_writer.h"
#include "foundation/service_routines.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <limits>

namespace brenkolt::batch {

namespace {

// Finds banks whose byte at a given place is not as wanted and changes that byte, or removes a
// whole tag block. The scan and the write run meet only in the list of result lines: ScanGpmBytes
// and ScanBhd02Blocks write them, and RunHexWrite reads path, memory number and position back out
// of the text. A change to a line's format therefore has to be made on both sides.
// HexCodePatcher::Execute drives both and first turns the text fields into numbers, where -1
// stands for an empty field.
constexpr int kMemories = 10;
// Both constants are file positions of the first tag byte. The addresses $43 and $49 in the result
// texts are those of the fourth, 64 + 3 and 70 + 3.
constexpr qint64 kTagBlockAt64 = 64;
constexpr qint64 kTagBlockAt70 = 70;

// Pads with zeros but never cuts: with two digits 10 gives "0A" and 300 gives "12C".
QString hex(qint64 value, int digits)
{
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

// The limit is the buffer's capacity, not the bank's length, so the fill behind a short bank is
// compared as well. A range that would leave the buffer counts as no match.
bool bytesAt(const bank::BankImage& image, qint64 pos, const char* pattern, qsizetype length)
{
    if (pos < 0 || pos + length > image.capacity())
        return false;
    return std::memcmp(image.data().constData() + pos, pattern, size_t(length)) == 0;
}

// The high byte comes first: 01 2C reads as 300.
int u16At(const bank::BankImage& image, qint64 pos)
{
    return (image.at(pos) << 8) | image.at(pos + 1);
}

// The fourth byte, $02, belongs to the pattern, so a "BHd" followed by another number is no match.
bool hasTagBlockAt(const bank::BankImage& image, qint64 pos)
{
    return bytesAt(image, pos, "BHd\x02", 4);
}

// The result lines are built in one buffer each: a folder scan can list
// tens of thousands of them.
void appendHexTo(QByteArray& out, qint64 value, int digits)
{
    char buffer[17];
    // Digits come out lowest first, so they are written backwards from the buffer's end. 58 with
    // four digits puts A at 15 and 3 at 14, then two zeros go out ahead of them: "003A".
    int at = 16;
    quint64 rest = quint64(value);
    // The test comes last so that the value 0 still gives one digit. A 64-bit number has at most
    // 16 hex digits, which is the room below the starting index.
    do {
        buffer[--at] = "0123456789ABCDEF"[rest & 0xF];
        rest >>= 4;
    } while (rest != 0 && at > 0);
    for (int width = 16 - at; width < digits; ++width)
        out += '0';
    out.append(buffer + at, 16 - at);
}

// The value 7F gives ", Ist:7F Bit8: 0111 1111 :Bit1". The comma at the start matters: RunHexWrite
// takes the position as the text between "DataPos:" and the next comma.
void appendBitsLineTo(QByteArray& out, quint8 value)
{
    out += ", Ist:";
    appendHexTo(out, value, 2);
    out += " Bit8: ";
    for (int bit = 7; bit >= 0; --bit) {
        out += foundation::BitIsSet(value, bit) ? '1' : '0';
        if (bit == 4)
            out += ' ';
    }
    out += " :Bit1";
}

// RunHexWrite relies on three things here: "Mem:" at the start, the memory number in decimal
// between the first two colons, and the hex position after "DataPos:".
QString memoryLine(int memory, qint64 start, qint64 end, qint64 dataPos, quint8 byte)
{
    QByteArray line;
    line.reserve(80);
    line += "Mem:";
    line += QByteArray::number(memory);
    line += ": Block: ";
    appendHexTo(line, start, 4);
    line += ':';
    appendHexTo(line, end, 4);
    line += ",  DataPos:";
    appendHexTo(line, dataPos, 4);
    appendBitsLineTo(line, byte);
    return QString::fromLatin1(line);
}

// kbTyp is only printed: it is the number from the field, not one read from the bank. The "Typ:"
// at the start makes RunHexWrite take the line as a position without a memory.
QString headerLine(int kbTyp, qint64 offset, quint8 byte)
{
    QByteArray line;
    line.reserve(80);
    line += "Typ:";
    appendHexTo(line, kbTyp, 2);
    line += " Block: 0000:000F,DataPos:";
    appendHexTo(line, offset, 4);
    appendBitsLineTo(line, byte);
    return QString::fromLatin1(line);
}

// Narrows the bank writer's results to those this tool tells apart. With no default in the switch
// a compiler can warn about a result that has no case; such a value would end as WriteFailed.
HexPatch fromEdit(bank::BankEdit edit)
{
    switch (edit) {
    case bank::BankEdit::Written:
        return HexPatch::Written;
    case bank::BankEdit::NotRead:
        return HexPatch::NotRead;
    case bank::BankEdit::TooLarge:
    case bank::BankEdit::DoesNotFit:
        return HexPatch::TooLarge;
    case bank::BankEdit::NoEndMarker:
        return HexPatch::NoEndMarker;
    case bank::BankEdit::Unchanged:
    case bank::BankEdit::WriteFailed:
    case bank::BankEdit::Exists:
        break;
    }
    return HexPatch::WriteFailed;
}

// Only ASCII digits and letters pass; QChar's own digit test would also accept digits of other
// scripts.
bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

// The scans' image: read anew for every bank (a read restores the fill
// beyond the bank), so nothing of one bank survives into the next, while a
// folder scan does not allocate and fill 400,001 bytes per bank.
bank::BankImage& scanImage(const QString& bankPath)
{
    // One image per thread. A reference from an earlier call shows the new bank as soon as
    // scanImage runs again, so a scan must not keep it.
    static thread_local bank::BankImage image;
    image.read(bankPath); // a bank that does not open reads as $FF bytes of length 0
    return image;
}

// ScanBhd02Blocks puts these texts into its lines, and RunHexWrite searches for them to recognise
// a block to remove.
const QLatin1String kBlockAt64("Typ:Bhd02 Block: $00000043:02");
const QLatin1String kBlockAt70("Typ:Bhd02 Block: $00000049:02");

} // namespace

// An empty field is valid and gives -1, which the callers treat as not given. Blanks around the
// number and one leading '$' are accepted: " $0A" gives 10. On false the value is left as it was.
bool parseHexField(const QString& text, int& value)
{
    QString digits = text.trimmed();
    if (digits.isEmpty()) {
        value = -1;
        return true;
    }
    if (digits.startsWith(QLatin1Char('$')))
        digits.remove(0, 1);
    // Up to eight digits, as the 32-bit numbers of the fields hold.
    if (digits.isEmpty() || digits.size() > 8 || !std::all_of(digits.begin(), digits.end(), isHexDigit))
        return false;
    // Eight digits reach FFFFFFFF, more than an int holds, so the number is read as 64 bits and
    // refused above 7FFFFFFF.
    const qint64 number = digits.toLongLong(nullptr, 16);
    if (number > std::numeric_limits<int>::max())
        return false;
    value = int(number);
    return true;
}

// Stops at the first field that cannot be read and names it by its caption, for the message to the
// user. Values read before that are already stored, so the result is only complete when badField
// was not set.
HexCodeParse parseHexCodeFields(const HexCodeFields& fields)
{
    HexCodeParse parse;
    // The entries hold references into fields and parse, so the loop below writes each number
    // straight to its place.
    const struct {
        const QString& text;
        int& value;
        const char* caption;
    } hexFields[] = {
        {fields.kbTyp, parse.values.kbTyp, "KbTyp"},       {fields.block, parse.values.block, "Block"},
        {fields.gpm, parse.values.gpm, "$Gpm"},            {fields.size, parse.values.size, "Size"},
        {fields.offset, parse.values.offset, "$Offset"},   {fields.ifValue, parse.values.ifValue, "$If !=Data"},
        {fields.dataSoll, parse.values.dataSoll, "$DataSoll"},
    };
    for (const auto& field : hexFields) {
        if (!parseHexField(field.text, field.value)) {
            parse.badField = QLatin1String(field.caption);
            return parse;
        }
    }
    // Bits count from 1 to 8 as in the captions, and 0 stands for no bit. The code that uses them
    // subtracts 1.
    if (fields.setBit < 0 || fields.setBit > 8) {
        parse.badField = QStringLiteral("Set Bit1-8");
        return parse;
    }
    if (fields.resBit < 0 || fields.resBit > 8) {
        parse.badField = QStringLiteral("Res Bit1-8");
        return parse;
    }
    parse.values.setBit = fields.setBit;
    parse.values.resBit = fields.resBit;
    return parse;
}

// Gives back exactly two hex digits and an empty text for anything else: "7" and "$7" both come
// out empty.
QString validateHexField(const QString& text)
{
    if (!std::all_of(text.begin(), text.end(), isHexDigit))
        return {};
    return text.size() == 2 ? text : QString();
}

// 0B gives "0000 1011", with bit 8 on the left.
QString FormatBits8(quint8 value)
{
    QString bits;
    for (int bit = 7; bit >= 0; --bit) {
        bits += foundation::BitIsSet(value, bit) ? QLatin1Char('1') : QLatin1Char('0');
        if (bit == 4)
            bits += QLatin1Char(' ');
    }
    return bits;
}

// A given kbTyp selects the header mode, where the offset counts from the start of the file.
// Otherwise a first pass over the blocks collects one byte per memory, and a second decides which
// memories are listed.
void ScanGpmBytes(const QString& bankPath, const HexCodeValues& values, QStringList& lines)
{
    const bank::BankImage& image = scanImage(bankPath);

    if (values.kbTyp >= 0) {
        // Header mode: one byte of the file, compared with the test value only.
        if (values.offset < 0 || values.ifValue < 0)
            return;
        const quint8 byte = image.at(values.offset);
        if (byte == quint8(values.ifValue))
            return;
        // The bank line has to come first, because RunHexWrite patches the path of the last '*'
        // line it has met.
        lines << QLatin1Char('*') + bankPath
              << headerLine(values.kbTyp, values.offset, byte);
        return;
    }
    if (values.gpm < 0 || values.offset < 0)
        return;

    // dataPos 0 means that no matching item was found. The position of a found one has 5 added to
    // it and is never 0.
    struct Memory {
        qint64 start = -1;
        qint64 end = -1;
        qint64 dataPos = 0;
        quint8 byte = 0;
    };
    // The memories and their items as the length fields lead: a "FEnd" or
    // "GPm" inside a text is text.
    std::array<Memory, kMemories + 1> memories{};
    const QByteArray& data = image.data();
    const bank::BankWalk walk = bank::walkBank(data, image.count());
    int m = 0;
    for (const bank::WalkedPart& block : walk.blocks) {
        if (block.kind != bank::kMemoryBlock)
            continue;
        // Every memory block counts, also one the block field leaves out, so the numbers follow
        // the bank. The check keeps the index within the 11 entries, of which entry 0 is unused.
        if (++m > kMemories)
            break;
        Memory& memory = memories[size_t(m)];
        memory.start = block.pos;
        // Four tag bytes and two length bytes come before the payload, so the last byte is at pos
        // + 6 + length - 1. A block at 100 with length 50 ends at 155.
        memory.end = block.pos + 5 + u16At(image, block.pos + 4);
        // A memory the block field leaves out is never listed.
        if (block.end < 0 || (values.block >= 0 && values.block != m))
            continue;
        for (const bank::WalkedPart& item : bank::walkItems(data, block)) {
            if (item.kind != quint8(values.gpm))
                continue;
            const int length = u16At(image, item.pos + 4);
            // Without a size the first item long enough to reach the offset is taken and shorter
            // ones are passed over. With a size the length has to be equal to it.
            if (values.size < 0 ? length >= values.offset : length == values.size) {
                // The offset counts from 1, the first payload byte at pos + 6: offset 3 in an item
                // at 200 is byte 208.
                memory.dataPos = item.pos + 5 + values.offset;
                memory.byte = image.at(memory.dataPos);
                break;
            }
        }
    }

    // Most banks of a folder list nothing: their line is made only when a
    // memory of theirs is listed.
    bool bankListed = false;
    for (int m = 1; m <= kMemories; ++m) {
        const Memory& memory = memories[size_t(m)];
        if (memory.dataPos == 0 || (values.block >= 0 && values.block != m))
            continue;
        bool listed = false;
        // A test value takes precedence, and the bits and the target value are then not looked at.
        // With 7F as the test value a byte 00 is listed and a byte 7F is not.
        if (values.ifValue >= 0) {
            listed = memory.byte != quint8(values.ifValue);
        } else {
            // Without a test value one unmet wish is enough: a bit to set is clear, a bit to clear
            // is set, or the byte is not the target value. With none of the three given nothing is
            // listed.
            listed = (values.setBit > 0 && !foundation::BitIsSet(memory.byte, values.setBit - 1))
                || (values.resBit > 0 && foundation::BitIsSet(memory.byte, values.resBit - 1))
                || (values.dataSoll >= 0 && memory.byte != quint8(values.dataSoll));
        }
        if (!listed)
            continue;
        if (!bankListed) {
            lines << QLatin1Char('*') + bankPath;
            bankListed = true;
        }
        lines << memoryLine(m, memory.start, memory.end, memory.dataPos, memory.byte);
    }
}

// Each hit is a single line with block text and path together, as no position line follows it. A
// bank with the tag at both places gives two lines.
void ScanBhd02Blocks(const QString& bankPath, QStringList& lines)
{
    const bank::BankImage& image = scanImage(bankPath);
    if (hasTagBlockAt(image, kTagBlockAt64))
        lines << QStringLiteral("* ") + kBlockAt64 + QStringLiteral(" = ") + bankPath;
    if (hasTagBlockAt(image, kTagBlockAt70))
        lines << QStringLiteral("* ") + kBlockAt70 + QStringLiteral(" = ") + bankPath;
}

// Changes one byte, at a file position counted from 0, and writes the bank back. The steps build
// on each other: 03 with bit 8 set gives 83, then with bit 1 cleared 82, and a target value
// replaces the whole byte.
HexPatch PatchBankByte(const QString& bankPath, qint64 dataPos, int setBit, int resBit, int dataSoll)
{
    bank::BankImage image;
    bank::BankEdit failure = bank::BankEdit::Unchanged;
    if (!bank::ReadBankForEdit(image, bankPath, failure))
        return fromEdit(failure);
    // A byte past the bank's end would be lost, since the bank keeps its length.
    if (dataPos < 0 || dataPos >= image.count())
        return HexPatch::BeyondEnd;
    quint8 byte = image.at(dataPos);
    if (setBit > 0)
        foundation::SetByteBit(byte, setBit - 1);
    // When both fields name the same bit, clearing comes last and wins.
    if (resBit > 0)
        foundation::ClearByteBit(byte, resBit - 1);
    if (dataSoll >= 0)
        byte = quint8(dataSoll & 0xFF);
    image.set(dataPos, byte);
    return fromEdit(bank::WriteBankImage(image));
}

// Cuts the block out of the buffer, moves up what follows and puts the shorter length into the
// header. One call removes one block, and position 70 is tried first.
HexPatch RemoveBhd02Block(const QString& bankPath)
{
    bank::BankImage image;
    bank::BankEdit failure = bank::BankEdit::Unchanged;
    if (!bank::ReadBankForEdit(image, bankPath, failure))
        return fromEdit(failure);
    qint64 start = -1;
    if (hasTagBlockAt(image, kTagBlockAt70))
        start = kTagBlockAt70;
    else if (hasTagBlockAt(image, kTagBlockAt64))
        start = kTagBlockAt64;
    if (start < 0)
        return HexPatch::NoBlock;

    // The block goes by its own length, and the bank ends where the walk
    // arrives: a "FEnd" inside a text is no end.
    QByteArray& data = image.data();
    const bank::BankWalk walk = bank::walkBank(data, image.count());
    // The four tag bytes alone are not enough: the position also has to be the start of a block
    // the walk found.
    const auto tag = std::find_if(walk.blocks.begin(), walk.blocks.end(),
                                  [start](const bank::WalkedPart& b) { return b.pos == start; });
    if (walk.endMarker < start || tag == walk.blocks.end() || tag->end < 0)
        return HexPatch::NoBlock;
    const qint64 cut = tag->end - start;
    const qint64 capacity = data.size();
    const qint64 from = start + cut;
    // Source and target can overlap, which memmove allows and memcpy does not. With a block from
    // 64 up to 80, byte 80 moves to 64 and the last 16 bytes of the buffer are filled with FF.
    if (from < capacity)
        std::memmove(data.data() + start, data.constData() + from, size_t(capacity - from));
    std::memset(data.data() + capacity - cut, 0xFF, size_t(cut));
    // The walk still describes the bank before the cut, so the cut has to be subtracted.
    const qint64 newLength = walk.usedLength() - cut;
    quint8 b1 = 0, b2 = 0, b3 = 0, b4 = 0;
    bank::SplitLongToBytes(quint32(newLength), b1, b2, b3, b4);
    // Bytes 16 to 19 of the header take the new length. They lie before both possible block
    // positions, so the move has not shifted them.
    data[16] = char(b1);
    data[17] = char(b2);
    data[18] = char(b3);
    data[19] = char(b4);
    return fromEdit(bank::WriteBankBytes(bankPath, data, newLength));
}

// The '!' at the start makes a later write run pass over the line. Written and NoBlock need no
// reason, as RunHexWrite does not report them as skipped.
QString skippedLine(const HexSkippedBank& skipped)
{
    QString why;
    switch (skipped.reason) {
    case HexPatch::NotRead:
        why = QStringLiteral("the bank cannot be read");
        break;
    case HexPatch::TooLarge:
        why = QStringLiteral("the bank is larger than a bank may be");
        break;
    case HexPatch::NoEndMarker:
        why = QStringLiteral("the bank has no end marker FEnd");
        break;
    case HexPatch::BeyondEnd:
        why = QStringLiteral("the position lies beyond the bank's end");
        break;
    case HexPatch::WriteFailed:
        why = QStringLiteral("the bank could not be written");
        break;
    case HexPatch::Written:
    case HexPatch::NoBlock:
        break;
    }
    return QStringLiteral("! Not written, ") + why + QStringLiteral(": ") + skipped.path;
}

// Goes from top to bottom, since a position line needs the bank line before it. Each position
// reads and writes its bank separately, so several lines for one bank add up. A failure is noted
// and the run goes on.
QList<HexSkippedBank> RunHexWrite(const QStringList& lines, const QString& blockField, const HexCodeValues& values,
                                  const std::function<void(int line, int total)>& progress)
{
    QList<HexSkippedBank> skipped;
    QString bankPath;
    const QString block = blockField.trimmed();
    const int total = int(lines.size());
    for (int i = 0; i < total; ++i) {
        if (progress)
            progress(i + 1, total);
        const QString& line = lines.at(i);
        if (line.startsWith(QLatin1Char('!')))
            continue; // a place an earlier write run could not write
        if (line.startsWith(QLatin1Char('*'))) {
            bankPath = line.mid(1);
            if (line.contains(kBlockAt64) || line.contains(kBlockAt70)) {
                // Takes everything after the first "= ", so a path that contains "= " itself stays
                // whole.
                const QString path = line.section(QStringLiteral("= "), 1);
                const HexPatch result = RemoveBhd02Block(path);
                // NoBlock counts as done: the block may be gone already, for example after an
                // earlier run over the same lines.
                if (result != HexPatch::Written && result != HexPatch::NoBlock)
                    skipped.append({path, result});
            }
            continue;
        }
        int memory = 0;
        if (line.startsWith(QLatin1String("Mem:"))) {
            bool ok = false;
            // In "Mem:3: Block: ..." section 1 is the 3.
            memory = line.section(QLatin1Char(':'), 1, 1).toInt(&ok);
            if (!ok)
                continue;
        } else if (!line.startsWith(QLatin1String("Typ:"))) {
            continue;
        }
        // A header line has memory 0, compared as "00", and passes when the block field is empty.
        // Memory 10 is compared as "0A", in capitals or not.
        if (!block.isEmpty() && block.compare(hex(memory, 2), Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype at = line.indexOf(QLatin1String("DataPos:"));
        if (at < 0)
            continue;
        // 8 is the length of "DataPos:". From "DataPos:0234, Ist:7F" this leaves "0234".
        const QString posText = line.mid(at + 8).section(QLatin1Char(','), 0, 0);
        int dataPos = -1;
        // parseHexField accepts an empty text and gives -1, so the sign has to be checked too.
        if (!parseHexField(posText, dataPos) || dataPos < 0)
            continue;
        const HexPatch result = PatchBankByte(bankPath, dataPos, values.setBit, values.resBit, values.dataSoll);
        if (result != HexPatch::Written)
            skipped.append({bankPath, result});
    }
    return skipped;
}

// Each entry becomes one line: the caption padded to 36 characters, then nine values, each closed
// by ';'. The rows hold seven of them, and the ";;" at the end adds the two empty bits.
const QStringList& SetHexCodePresets()
{
    static const QStringList presets = [] {
        // Caption; KbTyp, Block, $Gpm, Size, $Offset, $If !=Data, $DataSoll
        // (both bits empty in every entry).
        static const char* const rows[][8] = {
            {"ACMP OFF (All Mem)", "", "", "07", "", "03", "00", "00"},
            {"Taste ACMP ON = $7F", "", "", "07", "", "03", "7F", ""},
            {"Main A", "", "01", "07", "", "0A", "", "08"},
            {"Sync Start = $7F  M1", "", "01", "07", "", "0B", "7F", "7F"},
            {"SingelFinger $01", "", "", "07", "", "09", "01", "01"},
            {"MultilFinger $02", "", "", "07", "", "09", "02", "02"},
            {"AI Fingered  $03", "", "", "07", "", "09", "03", "03"},
            {"Finge On Bass $06", "", "", "07", "", "09", "06", "06"},
            {"T5  (0D) B8", "B8", "", "00", "00", "6", "0D", "0D"},
            {"T5  0D (B8)", "B8", "", "00", "00", "7", "B8", "B8"},
            {"Genos (0E) 42", "42", "", "00", "00", "6", "0E", "0E"},
            {"Genos 0E (42)", "42", "", "00", "00", "7", "42", "42"},
            {"R1  aktiv 0B 01 7F", "", "", "0B", "", "01", "7F", "7F"},
            {"R2  aktiv 0F 01 7F", "", "", "0F", "", "01", "7F", "7F"},
            {"R3  aktiv 17 01 7F", "", "", "17", "", "01", "7F", "7F"},
            {"L    aktiv 13 01 7F", "", "", "13", "", "01", "7F", "7F"},
            {"Del Genos Block Bhd02", "42", "02", "00", "00", "00", "02", ""},
            {"Pedal1 T5 Block Bhd2A", "", "", "2A", "", "01", "21", "21"},
            {"Pedal2 T5 Block Bhd2A", "", "", "2A", "", "07", "22", "22"},
            {"Pedal3 T5 Block Bhd2A", "", "", "2A", "", "0D", "23", "23"},
            {"Slider T5 Block Bhd2A", "", "", "3B", "", "04", "01", "01"},
            {"Intro 1-3 = $07 $04 $0  $0-02", "", "", "07", "", "04", "02", "02"},
            {"Main A-C=$07 $0A $8-0B", "", "", "07", "", "0A", "08", "08"},
            {"SyncStart =$07 $0B $0-7F", "", "", "07", "", "0B", "7F", "7F"},
            {"SyncStop= $07 $0C $0-7F", "", "", "07", "", "0C", "0", "0"},
            {"ACMP Stop=$07 $0F $0,1,2", "", "", "07", "", "0F", "0", "0"},
            {"Style Synchro  Stop=$03 $02 $0,$7F", "", "", "03", "", "02", "0", "0"},
            {"MIDI/Audio=$64 $01 $0,1,2", "", "", "64", "", "01", "0", "0"},
            {"MIDI/Audio=$64 $02 $0,1,2", "", "", "64", "", "02", "0", "0"},
            {"Gpmxx 1234567890123456789", "", "", "", "", "", "", ""},
        };
        QStringList texts;
        for (const auto& row : rows) {
            QString text = QString::fromLatin1(row[0]).leftJustified(36) + QLatin1Char(';');
            for (int i = 1; i < 8; ++i)
                text += QLatin1String(row[i]) + QLatin1Char(';');
            text += QStringLiteral(";;");
            texts << text;
        }
        return texts;
    }();
    return presets;
}

// Takes such a line apart again: "Main A;;01;07;" gives an empty KbTyp, block 01 and $Gpm 07, and
// the values beyond are empty. A last value without its ';' is not taken.
HexCodePreset parseHexCodePreset(const QString& text)
{
    HexCodePreset preset;
    preset.text = text;
    QString rest = text.section(QLatin1Char(';'), 1); // the caption goes
    if (!text.contains(QLatin1Char(';')))
        rest.clear();
    for (QString& value : preset.values) {
        const qsizetype end = rest.indexOf(QLatin1Char(';'));
        if (end < 0) {
            value.clear();
            continue;
        }
        value = rest.left(end);
        rest.remove(0, end + 1);
    }
    return preset;
}

// Overwrites all nine fields, with empty values too, so nothing of an earlier preset stays. Bits
// are read as decimal numbers, and anything but 0 to 8 becomes 0.
void applyHexCodePreset(const HexCodePreset& preset, HexCodeFields& fields)
{
    fields.kbTyp = preset.values[0];
    fields.block = preset.values[1];
    fields.gpm = preset.values[2];
    fields.size = preset.values[3];
    fields.offset = preset.values[4];
    fields.ifValue = preset.values[5];
    fields.dataSoll = preset.values[6];
    const auto bit = [](const QString& value) {
        bool ok = false;
        const int n = value.trimmed().toInt(&ok);
        return ok && n >= 0 && n <= 8 ? n : 0;
    };
    fields.setBit = bit(preset.values[7]);
    fields.resBit = bit(preset.values[8]);
}

// On failure the user has already been told and the busy state ended, so a caller only has to
// return. values is then unchanged.
bool HexCodePatcher::convert(HexCodeRunView& view, HexCodeValues& values)
{
    const HexCodeParse parse = parseHexCodeFields(m_fields);
    if (parse.ok()) {
        values = parse.values;
        return true;
    }
    view.report(foundation::UserMessage::alert(QStringLiteral("7400"), parse.badField));
    view.setLongJobRunning(false);
    return false;
}

// 42 with block 02, as in the preset "Del Genos Block Bhd02", selects the search for tag blocks,
// which uses none of the other values.
void HexCodePatcher::scanBank(const QString& path, const HexCodeValues& values)
{
    if (values.kbTyp == 0x42 && values.block == 2)
        ScanBhd02Blocks(path, m_fields.results);
    else
        ScanGpmBytes(path, values, m_fields.results);
}

void HexCodePatcher::Execute(HexCodeRunView& view)
{
    // $Gpm has to be filled in even for the header mode, which does not read it; the header
    // presets carry 00 there and so pass.
    if (m_fields.gpm.trimmed().isEmpty() || m_fields.offset.trimmed().isEmpty()
        || (m_fields.bankFile.trimmed().isEmpty() && m_fields.bankFolder.trimmed().isEmpty())) {
        view.tell(foundation::UserMessage::alert(QStringLiteral("10202")));
        return;
    }
    view.setLongJobRunning(true);
    view.processPendingEvents();
    const foundation::UserMessage finished = foundation::UserMessage::note(QStringLiteral("2930"));

    HexCodeValues values;
    if (m_fields.mode == HexCodeMode::Scan && m_fields.bankFile.contains(QLatin1String(".RGT"), Qt::CaseInsensitive)) {
        m_fields.results.clear();
        if (!convert(view, values))
            return;
        scanBank(m_fields.bankFile, values);
    }
    // Only an existing absolute folder is walked.
    const QString folder = m_fields.bankFolder.trimmed();
    if (m_fields.mode == HexCodeMode::Scan && platform::isFolderSet(folder) && QFileInfo(folder).isDir()) {
        const QStringList banks = platform::listFilesRecursive(folder, QStringLiteral("*.rgt"), true);
        const int total = int(banks.size());
        view.showProgress(0, total);
        m_fields.results.clear();
        for (int i = 0; i < total; ++i) {
            view.showProgress(i + 1, total);
            // Lets pending events run between two banks, so the fields may have changed when
            // convert reads them next. A field that cannot be read then ends the scan, and the
            // lines found so far stay.
            view.processPendingEvents();
            // A field changed while the scan runs applies to the banks that follow.
            if (!convert(view, values))
                return;
            scanBank(banks.at(i), values);
        }
        if (view.windowShown())
            view.tell(finished);
    }
    // The places come from the lines of an earlier scan, but the bits and the target value are
    // read from the fields as they are now.
    if (m_fields.mode == HexCodeMode::Write && !m_fields.results.isEmpty()) {
        if (!convert(view, values))
            return;
        // RunHexWrite reads m_fields.results by reference, so the lines for skipped places are
        // appended only after it has returned.
        const QList<HexSkippedBank> skipped =
            RunHexWrite(m_fields.results, m_fields.block, values,
                        [&view](int line, int total) { view.showProgress(line, total); });
        for (const HexSkippedBank& place : skipped)
            m_fields.results << skippedLine(place);
        if (!skipped.isEmpty())
            view.report(foundation::UserMessage::alert(QStringLiteral("7401"), QString::number(skipped.size())));
        if (view.windowShown())
            view.tell(finished);
    }
    if (view.windowShown())
        view.setLongJobRunning(false);
}

} // namespace brenkolt::batch
