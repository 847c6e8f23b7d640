// Taking a source memory apart for the content import.

#include "bank/content_source.h"

#include "bank/bank_format.h"
#include "bank/content_item_sets.h"

#include <cstring>

namespace brenkolt::bank {

namespace {

constexpr std::array<quint8, 18> kSlotIds{10, 11, 13, 66, 15, 17, 67, 23, 25, 69, 19, 21, 68, 7, 8, 9, 77, 41};

// Payload byte 12 of an effect item: the part it is assigned to.
constexpr int kEffectPartOffset = 6 + 12;

} // namespace

bool recordHoldsItem(const QByteArray& record, int offset)
{
    return record.size() >= offset + 6 && record.mid(offset, 3) == kItemMarker;
}

ContentSource::ContentSource() : m_image(kImageSize, 0)
{
    clearTables();
}

void ContentSource::clearTables()
{
    for (QByteArray& r : m_voiceSlots)
        r = QByteArray(kVoiceRecordSize, char(0xFF));
    for (QByteArray& r : m_sliderItems)
        r = QByteArray(kControllerRecordSize, char(0xFF));
    for (QByteArray& r : m_knobItems)
        r = QByteArray(kControllerRecordSize, char(0xFF));
    for (QByteArray& r : m_effectBlocks)
        r = QByteArray(kEffectRecordSize, char(0xFF));
    m_effectParts.clear();
    m_firstLoad = true;
}

bool ContentSource::load(const QString& path)
{
    clearTables();
    const bool read = m_image.read(path);
    m_byte6 = m_image.variant();
    m_byte7 = m_image.model();
    return read;
}

void ContentSource::ExtractSourceItem(int Memory, quint8 Id, int Index, Table table)
{
    const QByteArray& data = m_image.data();
    const WalkedPart found = m_image.memoryItem(Memory, Id);
    if (found.pos < 0)
        return;
    const qint64 size = found.end - found.pos;
    const QByteArray item = data.mid(qsizetype(found.pos), qsizetype(size));
    switch (table) {
    case EffectBlocks: {
        if (Index < 1 || Index > 28)
            return;
        // The record keeps the first 39 bytes of a longer effect item; the
        // copy into a target takes no more than the record holds.
        QByteArray& record = m_effectBlocks[size_t(Index)];
        const qsizetype n = std::min<qsizetype>(item.size(), kEffectItemLimit);
        record[0] = char(n);
        std::memcpy(record.data() + 1, item.constData(), size_t(n));
        return;
    }
    case VoiceSlots:
        if (Index < 0 || Index >= kVoiceSlotCount || size > kVoiceItemLimit)
            return;
        std::memcpy(m_voiceSlots[size_t(Index)].data(), item.constData(), size_t(size));
        return;
    case SliderItems:
    case SliderItem164:
        if (Index < 0 || Index > 27 || size > kControllerRecordSize)
            return;
        std::memcpy(m_sliderItems[size_t(Index)].data(), item.constData(), size_t(size));
        return;
    case KnobItems:
        if (Index < 1 || Index > 18 || size > kControllerRecordSize)
            return;
        std::memcpy(m_knobItems[size_t(Index)].data(), item.constData(), size_t(size));
        return;
    }
}

bool ContentSource::ExtractSourceEffects(int Memory)
{
    for (int k = 1; k <= 28; ++k)
        ExtractSourceItem(Memory, EffectIds[size_t(k - 1)], k, EffectBlocks);
    m_effectParts.clear();
    for (int k = 1; k <= 28; ++k) {
        const QByteArray& record = m_effectBlocks[size_t(k)];
        const int bytes = quint8(record[0]);
        if (bytes == 0xFF || bytes <= kEffectPartOffset || !recordHoldsItem(record, 1))
            continue;
        const quint8 part = quint8(record[1 + kEffectPartOffset]);
        if (part < 5 || (part >= 24 && part <= 31))
            m_effectParts.append({part, k});
    }
    if (m_firstLoad && m_effectParts.isEmpty())
        return true;
    m_firstLoad = false;
    return false;
}

quint8 ContentSource::slotOfId(quint8 Id)
{
    for (size_t s = 0; s < kSlotIds.size(); ++s) {
        if (kSlotIds[s] == Id)
            return quint8(s);
    }
    return kNoSlot;
}

void ContentSource::SourceItemSlot(quint8 Id, int& Length, quint8& Slot) const
{
    Slot = slotOfId(Id);
    Length = 0;
    if (Slot == kNoSlot)
        return;
    const QByteArray& record = m_voiceSlots[Slot];
    if (!recordHoldsItem(record)) {
        Slot = kNoSlot;
        return;
    }
    Length = readU16(record, 4);
}

bool ContentSource::holdsVoiceOrStyle() const
{
    for (int s = 1; s <= 17; ++s) {
        if (recordHoldsItem(m_voiceSlots[size_t(s)]))
            return true;
    }
    return false;
}

} // namespace brenkolt::bank
