// The converter's bank image. Every size change moves the shared used length
// along, so that later moves always carry the whole bank.

#include "batch/convert_bank.h"

#include "bank/bank_format.h"
#include "bank/bank_walk.h"
#include "bank/bank_writer.h"
#include "bank/keyboard_models.h"
#include "batch/default_payloads.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <utility>

namespace brenkolt::batch {

using bank::byteAt;
using bank::isBlockAt;
using bank::kImageSize;

namespace {

// Both uses add 4, which gives 400001, the size of the whole image. Those walks therefore look for
// the end marker beyond the used length too.
constexpr qint64 kConvertLastEndSearch = 399997;

// Hex pairs to bytes; an odd last digit is ignored. False on a non-hex digit.
bool parseHexPairs(const QString& text, QByteArray& bytes)
{
    // On a bad digit the bytes parsed so far stay in the output, so callers must use it only after
    // true. An empty text succeeds with no bytes.
    bytes.clear();
    // The bound i + 1 drops a lone last digit: "0A1" gives the single byte 0x0A.
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
        bool ok = false;
        const int value = text.mid(i, 2).toInt(&ok, 16);
        if (!ok)
            return false;
        bytes.append(char(value));
    }
    return true;
}

} // namespace

ConvertBank::ConvertBank()
    : m_buffer(kImageSize, '\0')
{
}

QList<foundation::UserMessage> ConvertBank::takeMessages()
{
    // Handing the list over and leaving an empty one behind keeps a message from being shown
    // twice.
    return std::exchange(m_diagnostics.messages, {});
}

bool ConvertBank::LoadBankFile(const QString& FileName)
{
    // Cleared before any check, so a shorter file leaves no bytes of the previous bank behind its
    // end, and a failed load leaves an image of zeros.
    m_buffer.fill('\0');
    m_bankSize = 0;
    m_loaded = 0;
    if (!QFileInfo::exists(FileName)) {
        m_diagnostics.messages.append(foundation::UserMessage::alert(QStringLiteral("22201"), FileName));
        return false;
    }
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_sourceTypeName.clear();
        return false;
    }
    // A bank beyond the image would be converted and saved without its tail.
    if (file.size() > bank::kMaxBankSize) {
        m_sourceTypeName.clear();
        m_diagnostics.messages.append(bank::bankEditMessage(bank::BankEdit::TooLarge, FileName));
        return false;
    }
    const qint64 got = file.read(m_buffer.data(), m_buffer.size());
    if (got < 0) {
        m_sourceTypeName.clear();
        return false;
    }
    // The used length starts as the number of bytes read. The first IndexRegistrationGroups call
    // replaces it with the length GetBankLength finds.
    m_bankSize = quint32(got);
    m_loaded = got;
    m_sourceTypeName = bank::KeyboardModelName(byteAt(m_buffer, bank::kVariantPos, 0),
                                               byteAt(m_buffer, bank::kModelPos, 0));
    return true;
}

// The length is measured afresh from the image instead of taken from m_bankSize. A result of 0
// stops the save before the file is touched.
bool ConvertBank::SaveConvertedBank(const QString& FileName, QString* writeFailure)
{
    QString name = FileName;
    name.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    quint32 length = 0;
    GetBankLength(m_buffer, length, &m_diagnostics);
    if (length == 0)
        return false;
    // The field lies inside the bytes about to be written, so it has to be set first.
    bank::writeFileLengthField(m_buffer, length);
    QString reason;
    const bank::BankEdit edit = bank::WriteBankBytes(name, m_buffer, length, bank::BankWriteMode::Replace, &reason);
    if (edit == bank::BankEdit::WriteFailed && writeFailure)
        *writeFailure = reason;
    else if (edit != bank::BankEdit::Written)
        m_diagnostics.messages.append(bank::bankEditMessage(edit, name, reason));
    return edit == bank::BankEdit::Written;
}

// Rebuilds the item index of one memory and also refreshes m_bankSize. The positions hold only
// until the next edit, since an edit shifts the items behind it. Returns false, with an index of
// zeros, when the memory is not found or has no items.
bool ConvertBank::IndexRegistrationGroups(int m, bool detectLinks)
{
    // Position 0 means that the memory lacks the item; the bank header stands there, so no item
    // can. Without the clearing, items of the memory indexed before would seem to belong to this
    // one.
    ParamGroupPos.fill(0);
    ParamGroupLen.fill(0);
    GetBankLength(m_buffer, m_bankSize, &m_diagnostics);

    // Memory m and its items as the length fields lead: a "GPm" or "FEnd"
    // inside a text is text.
    const qint64 used = std::min<qint64>(m_bankSize, m_buffer.size());
    const bank::WalkedPart memory = walkedMemory(m_buffer, used, m);
    bool found = false;
    if (memory.pos >= 0 && memory.end >= 0) {
        // If a memory holds the same kind twice, the later item overwrites the earlier one in the
        // index.
        for (const bank::WalkedPart& item : bank::walkItems(m_buffer, memory)) {
            ParamGroupPos[item.kind] = quint32(item.pos);
            ParamGroupLen[item.kind] = bank::readU16(m_buffer, item.pos + 4);
            found = true;
        }
    }

    // Without detectLinks the three link fields keep the values of the last detection, even if a
    // song item has been removed since.
    if (detectLinks) {
        AudioLinkItem = 0;
        MidiLinkItem = 0;
        SongLinkKinds = QStringLiteral("  ");
        // Items 100 and 101 map to characters 0 and 1 of SongLinkKinds. An .mp3 in item 100 and a
        // .mid in item 101 give "AM", AudioLinkItem 100 and MidiLinkItem 101. If both songs are
        // audio, AudioLinkItem ends as 101.
        for (int k = 0; k < 2; ++k) {
            const quint8 id = quint8(100 + k);
            if (ParamGroupPos[id] == 0)
                continue;
            QByteArray text;
            const qint64 payload = ParamGroupPos[id] + 6;
            // The second bound stops at the used length, in case a damaged length field points
            // past it.
            for (qint64 j = payload; j < payload + ParamGroupLen[id] && j < used; ++j) {
                const quint8 b = byteAt(m_buffer, j, 0);
                // Zeros, control bytes and spaces are dropped, so an extension is still found when
                // such bytes stand between its letters.
                if (b > ' ')
                    text += char(b);
            }
            text = text.toUpper();
            if (text.contains(".WAV") || text.contains(".MP3")) {
                SongLinkKinds[k] = QLatin1Char('A');
                AudioLinkItem = id;
            } else if (text.contains(".MID") || text.contains(".KAR")) {
                SongLinkKinds[k] = QLatin1Char('M');
                MidiLinkItem = id;
            }
        }
    }
    return found;
}

// Walks the image itself and not the index, so the result is right after an edit without
// re-indexing, provided m_bankSize has been updated.
ConvertBank::ItemRef ConvertBank::findItem(int m, quint8 id) const
{
    const qint64 i = walkedItem(m_buffer, walkedMemory(m_buffer, m_bankSize, m), id).pos;
    if (i < 0)
        return {};
    return {i, bank::readU16(m_buffer, i + 4)};
}

void ConvertBank::writeFileLength()
{
    quint32 length = 0;
    GetBankLength(m_buffer, length, &m_diagnostics);
    if (length > 0)
        bank::writeFileLengthField(m_buffer, length);
}

// Every edit lies behind the memory's start, so a start taken before the edit is still valid here.
// The clamp keeps the sum within the 16-bit field instead of letting it wrap.
void ConvertBank::changeMemoryLength(qint64 memoryStart, qint64 delta)
{
    const qint64 length = std::clamp<qint64>(bank::readU16(m_buffer, memoryStart + 4) + delta, 0, 0xFFFF);
    bank::writeU16(m_buffer, memoryStart + 4, quint16(length));
}

// Used where openGap fails, before the caller has changed a length field or the used length.
void ConvertBank::refuse()
{
    m_diagnostics.messages.append(doesNotFitMessage());
}

// With apply false this only tells whether the item exists, though it still re-indexes the memory.
// The file length field is not rewritten here; finishEdit or a save does that.
bool ConvertBank::RemoveParamGroup(int m, quint8 id, bool apply)
{
    const ItemRef item = findItem(m, id);
    bool found = item.pos >= 0;
    if (found && apply) {
        // The 6 bytes are the item's own header: "GPm", the id and the two length bytes. An item
        // with 20 payload bytes thus takes 26 out of the memory and the bank.
        const qint64 size = item.length + 6;
        const qint64 memory = walkedMemory(m_buffer, m_bankSize, m).pos;
        // The gap is closed with the old used length, which tells how far the bytes to move reach;
        // only then is that length reduced.
        if (closeGap(m_buffer, item.pos, size, m_bankSize, 0)) {
            changeMemoryLength(memory, -size);
            m_bankSize -= quint32(size);
        } else {
            found = false;
        }
    }
    // Link detection is left out, so a caller that removes a song item must index with detectLinks
    // before relying on the link fields.
    IndexRegistrationGroups(m, false);
    return found;
}

bool ConvertBank::finishEdit(const QString* file)
{
    if (file)
        return SaveConvertedBank(*file);
    writeFileLength();
    return true;
}

// The overloads with and without a file name share one implementation; a null file pointer means
// that nothing is saved.
bool ConvertBank::InsertParamGroup(const QString& FileName, int m, quint8 id, const QString& payloadHex)
{
    return insertItem(&FileName, m, id, payloadHex);
}

bool ConvertBank::InsertParamGroup(int m, quint8 id, const QString& payloadHex)
{
    return insertItem(nullptr, m, id, payloadHex);
}

bool ConvertBank::MoveParamGroup(const QString& FileName, int m, quint8 oldId, quint8 newId)
{
    return moveItem(&FileName, m, oldId, newId);
}

bool ConvertBank::MoveParamGroup(int m, quint8 oldId, quint8 newId)
{
    return moveItem(nullptr, m, oldId, newId);
}

bool ConvertBank::GrowParamGroup(const QString& FileName, int m, quint8 id, int newLength)
{
    return growItem(&FileName, m, id, newLength);
}

bool ConvertBank::GrowParamGroup(int m, quint8 id, int newLength)
{
    return growItem(nullptr, m, id, newLength);
}

// Inserts the item so that ids stay in ascending order. A memory that is not found still leads to
// a save of the image, whereas a duplicate id or a bad payload returns before anything is changed
// or written.
bool ConvertBank::insertItem(const QString* file, int m, quint8 id, const QString& payloadHex)
{
    const bank::WalkedPart memory = walkedMemory(m_buffer, m_bankSize, m);
    if (memory.pos < 0 || memory.end < 0) {
        IndexRegistrationGroups(m, true);
        finishEdit(file);
        return false;
    }
    qint64 point = -1;
    // The loop goes on after the insertion point is found, because the same id could still follow.
    // With items 5, 64 and 102, a new 71 goes in front of 102.
    for (const bank::WalkedPart& i : bank::walkItems(m_buffer, memory)) {
        if (i.kind == id)
            return false;
        if (i.kind > id && point < 0)
            point = i.pos;
    }
    if (point < 0)
        point = memory.end;

    QByteArray payload;
    if (!parseHexPairs(payloadHex, payload) || payload.size() > 0xFFFF)
        return false;
    // The length is stored high byte first: 300 payload bytes give 0x01 0x2C. This is why longer
    // payloads than 0xFFFF were turned away above.
    const QByteArray item = QByteArray("GPm") + char(id) + char(payload.size() >> 8)
                            + char(payload.size() & 0xFF) + payload;
    if (!openGap(m_buffer, point, item.size(), m_bankSize, 0)) {
        refuse();
        return false;
    }
    std::memcpy(m_buffer.data() + point, item.constData(), size_t(item.size()));
    // The memory's length field grows with it, so that the walk over the
    // blocks goes on by the fields while the conversion runs.
    changeMemoryLength(memory.pos, item.size());
    m_bankSize += quint32(item.size());
    // Indexed with link detection, since the new item may be a song.
    IndexRegistrationGroups(m, true);
    return finishEdit(file);
}

// Removes the item and inserts it again under the new id, rather than overwriting the id byte, so
// that the items stay in id order.
bool ConvertBank::moveItem(const QString* file, int m, quint8 oldId, quint8 newId)
{
    const ItemRef item = findItem(m, oldId);
    if (item.pos < 0 || (newId != oldId && findItem(m, newId).pos >= 0)) {
        finishEdit(file);
        return false;
    }
    // The payload has to be copied first, because the removal closes the gap over it.
    const QByteArray payload = m_buffer.mid(qsizetype(item.pos + 6), qsizetype(item.length));
    if (!RemoveParamGroup(m, oldId, true)) {
        finishEdit(file);
        return false;
    }
    const bool inserted = insertItem(file, m, newId, QString::fromLatin1(payload.toHex()));
    // finishEdit comes first in the condition so that it runs even when the insert failed; the
    // removal has changed the image by then.
    return finishEdit(file) && inserted;
}

// Returns false and changes nothing when the item is missing or already has the wanted length or
// more. The index is not refreshed, so callers must re-index before using positions or lengths.
bool ConvertBank::growItem(const QString* file, int m, quint8 id, int newLength)
{
    const ItemRef item = findItem(m, id);
    if (item.pos < 0 || item.length >= newLength || newLength > 0xFFFF)
        return false;
    const qint64 memory = walkedMemory(m_buffer, m_bankSize, m).pos;
    const qint64 grow = newLength - item.length;
    // The end of the payload by its old length, so the length field may be rewritten only after
    // this is taken.
    const qint64 tail = item.pos + 6 + item.length;
    if (!openGap(m_buffer, tail, grow, m_bankSize, 0)) {
        refuse();
        return false;
    }
    // Only the added bytes come from the defaults: growing from 60 to 76 copies default bytes 60
    // to 75 and keeps the first 60.
    if (newLength == 76) {
        const QByteArray defaults = DefaultPayload76();
        std::memcpy(m_buffer.data() + tail, defaults.constData() + item.length, size_t(grow));
    }
    bank::writeU16(m_buffer, item.pos + 4, quint16(newLength));
    changeMemoryLength(memory, grow);
    m_bankSize += quint32(grow);

    // Payload byte k stands at the item + 5 + k.
    auto setPayload = [&](int k, const QByteArray& bytes) {
        std::memcpy(m_buffer.data() + item.pos + 5 + k, bytes.constData(), size_t(bytes.size()));
    };
    // Counted from 1, bytes 17 to 20 are the last four of the 20. The values in these branches are
    // written whatever the old length was, so they can also replace bytes the item already had.
    if (id == 10 && newLength == 20)
        setPayload(17, QByteArray::fromHex("fbfffbff"));
    else if (id == 2 && newLength == 16)
        setPayload(11, QByteArray(6, '\x7F'));
    else if (id == 38 && newLength == 9)
        setPayload(7, QByteArray::fromHex("036464"));

    writeFileLength();
    // Growth to 76 bytes, and item 2 at 16 bytes, end in the image even when a file is given. A
    // caller that needs them on disk has to save afterwards.
    if (newLength != 76 && !(id == 2 && newLength == 16))
        return finishEdit(file);
    return true;
}

// True means that the item exists, not that it was cut: a length that is negative or not shorter
// also gives true. The index keeps the old positions and length until the next indexing.
bool ConvertBank::ShrinkParamGroup(int m, quint8 id, int newLength)
{
    const ItemRef item = findItem(m, id);
    if (item.pos < 0)
        return false;
    if (newLength < 0 || newLength >= item.length)
        return true;
    const qint64 memory = walkedMemory(m_buffer, m_bankSize, m).pos;
    const qint64 cut = item.length - newLength;
    // The cut takes the end of the payload. From 20 to 14 bytes, the 6 bytes from item position +
    // 20 go.
    if (!closeGap(m_buffer, item.pos + 6 + newLength, cut, m_bankSize, 0))
        return true;
    m_bankSize -= quint32(cut);
    changeMemoryLength(memory, -cut);
    if (id == 38 && newLength < 7) {
        m_buffer[qsizetype(item.pos + 6)] = '\0';
        m_buffer[qsizetype(item.pos + 7)] = '\0';
    }
    bank::writeU16(m_buffer, item.pos + 4, quint16(newLength));
    writeFileLength();
    return true;
}

void ConvertBank::SetParamByte(int m, quint8 id, int offset, quint8 value, quint8 repeat)
{
    // The batch:: prefix is needed because the member of the same name hides the free function.
    batch::SetParamByte(m_buffer, m, id, m_bankSize, offset, value, repeat);
}

void ConvertBank::RecodeRegistrationText(int m, quint8 id, bool toUtf8)
{
    // A conversion recodes between the two kinds of model: a text going to
    // UTF-8 comes from a bank that keeps Windows-1252, and the other way.
    batch::RecodeRegistrationText(m_buffer, m, id, m_bankSize, toUtf8,
                                  toUtf8 ? platform::KeptCodePage::Windows1252 : platform::KeptCodePage::Utf8Bank,
                                  &m_diagnostics);
}

// Cuts the end of the header payload and writes the new length into bytes 4 and 5. It does nothing
// without an end marker or when the header would reach past it.
void ConvertBank::ShrinkBankHeader(int currentLength, int newLength)
{
    const qint64 end = bank::walkBank(m_buffer, kConvertLastEndSearch + 4).endMarker;
    if (end < 0 || newLength < 0 || newLength >= currentLength || currentLength + 6 > end)
        return;
    const qint64 cut = currentLength - newLength;
    // The range ends at end + 6 so that the end marker moves along with its two length bytes.
    if (!closeGap(m_buffer, newLength + 6, cut, end + 6, 0))
        return;
    m_buffer[4] = '\0';
    m_buffer[5] = char(newLength);
    // The used length may be smaller than the cut, and an unsigned subtraction would then wrap to
    // a huge value.
    m_bankSize = quint32(std::max<qint64>(0, qint64(m_bankSize) - cut));
    writeFileLength();
}

void ConvertBank::GrowBankHeader(int newLength)
{
    // The current length is read from byte 5 alone, hence the limit of 0xFF for the new one.
    const int current = byteAt(m_buffer, 5, 0);
    if (current >= newLength || newLength > 0xFF)
        return;
    quint32 used = 0;
    GetBankLength(m_buffer, used, &m_diagnostics);
    if (used == 0)
        return;
    const qint64 grow = newLength - current;
    // The larger of the measured and the kept length is used, so that no used bytes stay behind
    // when the two differ.
    if (!openGap(m_buffer, current + 6, grow, std::max<qint64>(used, m_bankSize), 0)) {
        refuse();
        return;
    }
    m_buffer[5] = char(newLength);
    m_bankSize += quint32(grow);
    writeFileLength();
}

int ConvertBank::headerPayloadLength() const
{
    // Bytes 16 to 19 (the file length) belong to every header, so the first
    // block cannot start before byte 20.
    // The first block is where the walk starts.
    const bank::BankWalk walk = bank::walkBank(m_buffer, std::min<qint64>(m_bankSize, m_buffer.size()));
    if (walk.blocks.isEmpty() || walk.blocks.first().pos < 20)
        return -1;
    // A first block at byte 20 gives 14, the smallest length setHeaderPayloadLength accepts.
    return int(walk.blocks.first().pos - 6);
}

bool ConvertBank::setHeaderPayloadLength(int newLength)
{
    const int current = headerPayloadLength();
    if (current < 0 || newLength < 14 || newLength == current || newLength > 0xFF)
        return false;
    const qint64 payloadEnd = 6 + current;
    if (newLength < current) {
        const qint64 cut = current - newLength;
        // Going from 30 to 14 removes the 16 bytes from position 20, and the first block moves
        // from 36 to 20.
        if (!closeGap(m_buffer, 6 + newLength, cut, m_bankSize, 0))
            return false;
        m_bankSize -= quint32(cut);
    } else {
        const qint64 grow = newLength - current;
        if (!openGap(m_buffer, payloadEnd, grow, m_bankSize, 0)) {
            refuse();
            return false;
        }
        m_bankSize += quint32(grow);
    }
    writeFileLength();
    return true;
}

// Later memories move up into the gap and the index is not refreshed, so memory numbers and
// positions taken before the call no longer fit.
void ConvertBank::DeleteRegistration(int m)
{
    const bank::WalkedPart memory = walkedMemory(m_buffer, m_bankSize, m);
    if (memory.pos < 0 || memory.end < 0)
        return;
    const qint64 size = memory.end - memory.pos;
    // Passes 0xFF as the last argument, where the other edits pass 0.
    if (!closeGap(m_buffer, memory.pos, size, m_bankSize, 0xFF))
        return;
    m_bankSize -= quint32(size);
    writeFileLength();
}

// An empty memory is a 6-byte header with length 0. With the end marker at 1000, it takes 1000 to
// 1005 and a new marker follows at 1006, so the bank grows by 6 although 12 bytes are written.
void ConvertBank::AppendEmptyRegistration()
{
    const qint64 end = bank::walkBank(m_buffer, kConvertLastEndSearch + 4).endMarker;
    if (end < 0)
        return;
    static const char kEmptyMemory[] = {'B', 'H', 'd', 0, 0, 0, 'F', 'E', 'n', 'd', 0, 0};
    // The new memory goes where the end marker stood; room for 6 more bytes.
    if (!openGap(m_buffer, end + 6, 6, std::max<qint64>(end + 6, m_bankSize), 0)) {
        refuse();
        return;
    }
    std::memcpy(m_buffer.data() + end, kEmptyMemory, sizeof(kEmptyMemory));
    m_bankSize += 6;
    writeFileLength();
}

void ConvertBank::FixRegistrationLength(int m, int)
{
    // Indexing first also refreshes m_bankSize, which the next line uses.
    IndexRegistrationGroups(m, false);
    // The larger of the loaded and the used length is the limit, so it covers both the bytes read
    // from the file and those added since.
    batch::FixRegistrationLength(m_buffer, m, std::max<qint64>(m_loaded, m_bankSize));
}

void ConvertBank::RemoveExtendedBankHeader()
{
    // The helper works on a copy, and a result of 0 leaves the used length as it was.
    quint32 length = m_bankSize;
    batch::RemoveExtendedBankHeader(m_buffer, length, &m_diagnostics);
    if (length > 0)
        m_bankSize = length;
}

void ConvertBank::InsertExtendedBankHeader()
{
    quint32 length = m_bankSize;
    batch::InsertExtendedBankHeader(m_buffer, length, &m_diagnostics);
    // Only a larger result is taken over, so a call that adds nothing cannot lower the used
    // length.
    if (length > m_bankSize)
        m_bankSize = length;
}

} // namespace brenkolt::batch
