#pragma once
// The source half of the content import: one memory of a source bank taken
// apart into fixed tables (voice and style items, tempo, effect blocks,
// sliders, knobs) that every target bank of an import run is given.

#include "bank/bank_image.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

namespace brenkolt::bank {

// An effect block of the source and the part it is assigned to.
struct SourceEffectPart {
    quint8 part;
    int block; // 1 to 28
};

class ContentSource {
public:
    static constexpr int kVoiceSlotCount = 18;
    static constexpr int kVoiceRecordSize = 256;
    static constexpr int kVoiceItemLimit = 254;
    static constexpr int kControllerRecordSize = 336;
    static constexpr int kEffectRecordSize = 40;
    static constexpr int kEffectItemLimit = 39;
    static constexpr quint8 kNoSlot = 0xFF;

    enum Table { EffectBlocks = 0, VoiceSlots = 1, SliderItems = 2, KnobItems = 3, SliderItem164 = 4 };

    ContentSource();

    // Reads the source bank into a zero-filled image and empties the tables;
    // false when it does not open.
    bool load(const QString& path);
    bool isLoaded() const { return m_image.isRead(); }
    quint8 sourceByte6() const { return m_byte6; }
    quint8 sourceByte7() const { return m_byte7; }
    const BankImage& image() const { return m_image; }

    // Every record back to $FF, and the first-load mark set.
    void clearTables();

    // Copies item Id of source memory Memory into record Index of Table. An
    // item that does not fit its record leaves the record empty: a cut item
    // would go into the target with its full length.
    void ExtractSourceItem(int Memory, quint8 Id, int Index, Table table);
    // All 28 effect items into their blocks, then the part list. True when
    // this first load of the source found no assigned effect block, so the
    // window may move on to the next source memory.
    bool ExtractSourceEffects(int Memory);

    // Slot of an importable item id and the source item's payload length; the
    // slot is kNoSlot and the length 0 when the id has none or it is empty.
    void SourceItemSlot(quint8 Id, int& Length, quint8& Slot) const;
    static quint8 slotOfId(quint8 Id);

    // Records (each $FF when empty). Voice records hold the item from "GPm" on;
    // effect records the number of item bytes, then the item.
    const QByteArray& voiceSlot(int slot) const { return m_voiceSlots[size_t(slot)]; }
    QByteArray& voiceSlot(int slot) { return m_voiceSlots[size_t(slot)]; }
    const QByteArray& sliderItem(int index) const { return m_sliderItems[size_t(index)]; }
    const QByteArray& knobItem(int index) const { return m_knobItems[size_t(index)]; }
    const QByteArray& effectBlock(int k) const { return m_effectBlocks[size_t(k)]; }
    const QList<SourceEffectPart>& effectParts() const { return m_effectParts; }

    bool firstLoad() const { return m_firstLoad; }
    void endFirstLoad() { m_firstLoad = false; }
    // Any voice or style item to import (voice slots 1 to 17).
    bool holdsVoiceOrStyle() const;

private:
    BankImage m_image;
    quint8 m_byte6 = 0;
    quint8 m_byte7 = 0;
    bool m_firstLoad = true;
    std::array<QByteArray, kVoiceSlotCount> m_voiceSlots;
    std::array<QByteArray, 28> m_sliderItems;
    std::array<QByteArray, 19> m_knobItems;
    std::array<QByteArray, 29> m_effectBlocks;
    QList<SourceEffectPart> m_effectParts;
};

// True when a record holds an item ("GPm" at its start).
bool recordHoldsItem(const QByteArray& record, int offset = 0);

} // namespace brenkolt::bank
