// The shared bank-image operations of the converter and the bank check.

#include "batch/bank_buffer.h"

#include "bank/bank_format.h"
#include "bank/bank_walk.h"
#include "platform/codepage/codepage.h"

#include <algorithm>
#include <cstring>

namespace brenkolt::batch {

using bank::byteAt;

namespace {

constexpr qint64 kLastEndSearch = 399997;

void setByte(QByteArray& image, qint64 pos, quint8 value)
{
    if (pos >= 0 && pos < image.size())
        image[qsizetype(pos)] = char(value);
}

void writeLengthIfFound(QByteArray& image, quint32& length, BankDiagnostics* diagnostics)
{
    GetBankLength(image, length, diagnostics);
    if (length > 0)
        bank::writeFileLengthField(image, length);
}

} // namespace

foundation::UserMessage doesNotFitMessage()
{
    return foundation::UserMessage::alert(QStringLiteral("22211"));
}

void GetBankLength(const QByteArray& image, quint32& length, BankDiagnostics* diagnostics)
{
    // The end is where the walk over the blocks arrives: a "FEnd" inside a
    // text is no end.
    const qint64 end = bank::walkBank(image, kLastEndSearch + 4).endMarker;
    if (end >= 0) {
        length = quint32(end + 6);
        return;
    }
    length = 0;
    if (diagnostics) {
        diagnostics->messages.append(foundation::UserMessage::alert(QStringLiteral("22202")));
        diagnostics->BankLengthError = true;
    }
}

void RemoveExtendedBankHeader(QByteArray& image, quint32& length, BankDiagnostics* diagnostics)
{
    if (diagnostics)
        diagnostics->BankLengthError = false;
    quint32 used = 0;
    GetBankLength(image, used, diagnostics);
    length = used;
    // Without an end marker nothing tells where the bank stops.
    if (used == 0)
        return;
    const bank::BankWalk walk = bank::walkBank(image, used);
    const auto tag = std::find_if(walk.blocks.begin(), walk.blocks.end(),
                                  [](const bank::WalkedPart& b) { return b.kind == bank::kTagBlock; });
    if (tag == walk.blocks.end() || tag->end < 0)
        return;
    closeGap(image, tag->pos, tag->end - tag->pos, used, 0xFF);
    writeLengthIfFound(image, length, diagnostics);
}

void InsertExtendedBankHeader(QByteArray& image, quint32& length, BankDiagnostics* diagnostics)
{
    quint32 used = 0;
    GetBankLength(image, used);
    if (used == 0)
        return;
    // The tag block follows the registration sequence block.
    const bank::BankWalk walk = bank::walkBank(image, used);
    if (walk.blocks.isEmpty() || walk.blocks.first().end < 0)
        return;
    const qint64 p = walk.blocks.first().end;
    if (!openGap(image, p, kTagBlockSize, used, 0)) {
        if (diagnostics)
            diagnostics->messages.append(doesNotFitMessage());
        return;
    }
    const char header[6] = {'B', 'H', 'd', char(bank::kTagBlock), 0x02, 0x00};
    std::memcpy(image.data() + p, header, 6);
    writeLengthIfFound(image, length, diagnostics);
}

void FixRegistrationLength(QByteArray& image, int m, qint64 scanEnd)
{
    const bank::WalkedPart memory = walkedMemory(image, scanEnd < 0 ? image.size() : scanEnd, m);
    if (memory.pos >= 0 && memory.end >= 0 && memory.actualLength() < 65536)
        bank::writeU16(image, memory.pos + 4, quint16(memory.actualLength()));
}

void RecodeRegistrationText(QByteArray& image, int m, quint8 id, quint32& length, bool toUtf8,
                            platform::KeptCodePage from, BankDiagnostics* diagnostics)
{
    const qint64 used = std::min<qint64>(length, image.size());
    const bank::WalkedPart memory = walkedMemory(image, used, m);
    const bank::WalkedPart item = walkedItem(image, memory, id);
    if (item.pos < 0)
        return;
    const qint64 textStart = item.pos + (id == 1 ? 6 : 8);
    const qint64 t = item.end - textStart;
    if (t < 0 || t > 254)
        return;

    QByteArray text = image.mid(qsizetype(textStart), qsizetype(t));
    // Zero bytes are no letters, as the bank check reads a text; FF fills an
    // item up at its end, but inside a text it is a letter ("ÿ").
    text.replace(QByteArray(1, '\0'), QByteArray());
    while (text.endsWith(char(0xFF)))
        text.chop(1);
    // The bank's own code page weighs the text (an ANSI text that happens to
    // decode, "CAFÉ’S" as C9 92, is ANSI in a bank that keeps Windows-1252).
    const bool utf8 = platform::isUtf8Text(text, from);
    // A UTF-8 text cut inside its last character loses the cut tail.
    const qsizetype cutTail = utf8 ? platform::utf8CutTail(text, from) : 0;
    // A text already in the wanted encoding is left alone; plain ASCII counts
    // as ANSI, so a recode to UTF-8 still drops its filler bytes.
    if (utf8 == toUtf8 && cutTail == 0)
        return;
    // The letters the text reads as here, a cut tail left out: the new bytes
    // must read as the same letters in the bank they are written for.
    const QString letters = platform::fromUtf8OrCp1252(text, from);
    if (!utf8) {
        text = platform::toUtf8(platform::fromCp1252(text));
    } else {
        text.chop(cutTail);
        // Windows-1252 both ways, so that a text recoded to UTF-8 and back
        // gets its original bytes again. A letter Windows-1252 lacks would
        // become a "?", lost for good: such a text keeps its bytes.
        if (!toUtf8) {
            if (!platform::isUtf8Text(text, platform::KeptCodePage::Windows1252))
                return;
            text = platform::toCp1252(platform::fromUtf8(text));
        }
    }
    if (text.isEmpty())
        return;
    const platform::KeptCodePage to = toUtf8 ? platform::KeptCodePage::Utf8Bank : platform::KeptCodePage::Windows1252;
    if (platform::fromUtf8OrCp1252(text, to) != letters)
        return;

    const qint64 n = text.size();
    if (memory.actualLength() + (n - t) > 0xFFFF)
        return;
    if (n > t && !openGap(image, textStart + t, n - t, used, 0)) {
        if (diagnostics)
            diagnostics->messages.append(doesNotFitMessage());
        return;
    }
    if (n < t)
        closeGap(image, textStart + n, t - n, used, byteAt(image, used, 0));
    std::memcpy(image.data() + textStart, text.constData(), size_t(n));
    bank::writeU16(image, item.pos + 4, quint16(id == 1 ? n : n + 2));

    bank::writeU16(image, memory.pos + 4, quint16(memory.actualLength() + (n - t)));
    length = quint32(qint64(length) + (n - t));
    bank::writeFileLengthField(image, length);
}

void SetParamByte(QByteArray& image, int m, quint8 id, qint64 scanLimit, int offset, quint8 value,
                  quint8 repeat)
{
    const bank::WalkedPart item = walkedItem(image, walkedMemory(image, scanLimit, m), id);
    if (item.pos < 0)
        return;
    // A byte beyond the item belongs to the next one or to a length field.
    const auto set = [&](qint64 pos) {
        if (pos >= item.pos && pos < item.end)
            setByte(image, pos, value);
    };
    set(item.pos + offset);
    if (repeat != 255)
        set(item.pos + offset + 1);
}

} // namespace brenkolt::batch
