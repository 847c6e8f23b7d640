// The import half of the content engine: which parts of a target memory take
// the source's items, the transfer of effect blocks, and the insertion of
// source items in id order.

#include "bank/bank_format.h"
#include "bank/bank_gap.h"
#include "bank/bank_walk.h"
#include "bank/content_engine.h"
#include "bank/content_log.h"
#include "bank/content_source.h"
#include "bank/keyboard_models.h"
#include "platform/codepage/codepage.h"
#include "foundation/captions.h"

#include <cstring>

namespace brenkolt::bank {

namespace {

constexpr qint64 kImportSearchLimit = 400000;
// Payload byte 12 of an effect item names the part the block is assigned to;
// $7F assigns it to none.
constexpr qint64 kImportEffectPartOffset = 6 + 12;
constexpr quint8 kFreeEffect = 0x7F;
constexpr quint8 kStyleEffectPart = 24;

int partIndex(PartFilter filter)
{
    switch (filter) {
    case PartFilter::Right1: return 0;
    case PartFilter::Right2: return 1;
    case PartFilter::Right3: return 2;
    case PartFilter::Left: return 3;
    case PartFilter::AllParts: break;
    }
    return -1;
}

const std::array<ItemIdSet, 4>& partSets()
{
    static const std::array<ItemIdSet, 4> sets{VoiceR1Ids, VoiceR2Ids, VoiceR3Ids, VoiceLeftIds};
    return sets;
}

} // namespace

bool ContentEngine::partTicked(int part) const
{
    return m_options.groups.has(ContentBox(int(ContentBox::ImportVoiceR1) + part));
}

bool ContentEngine::partDone(quint8 part) const
{
    if (part < 4)
        return m_partDone[part];
    return part == kStyleEffectPart && m_partDone[4];
}

void ContentEngine::setPartDone(quint8 part)
{
    if (part < 4)
        m_partDone[part] = true;
    else if (part == kStyleEffectPart)
        m_partDone[4] = true;
}

void ContentEngine::applyNoFilterRule()
{
    if (m_options.partFilter == PartFilter::AllParts && !m_options.voiceChosen())
        m_partFlags.fill(true);
}

bool ContentEngine::MemoryHasVoice(int Memory, PartFilter part) const
{
    const int index = partIndex(part);
    if (index < 0)
        return false;
    static const std::array<quint8, 4> fileItems{66, 67, 69, 68};
    static const std::array<quint8, 4> voiceItems{11, 15, 23, 19};
    const QByteArray& data = m_image.data();

    auto holds = [&](quint8 id) {
        const qint64 start = firstItemIn(Memory, id);
        if (start == 0)
            return false;
        const qint64 length = readU16(data, start + 4);
        const qint64 payload = start + 6;
        const bool fileItem = id == 67 || id == 68 || id == 69 || (id == 66 && bank::byteAt(data, payload + 3) == ':');
        if (fileItem) {
            if (length < 2)
                return false;
            const QByteArray bytes = data.mid(qsizetype(payload + 2), qsizetype(length - 2));
            const QString text = platform::fromUtf8OrCp1252(bytes);
            return text.compare(m_options.voiceFilter, Qt::CaseInsensitive) == 0;
        }
        return length >= 4 && bank::byteAt(data, payload + 1) == m_options.voiceFilterMsb
               && bank::byteAt(data, payload + 2) == m_options.voiceFilterLsb
               && bank::byteAt(data, payload + 3) == m_options.voiceFilterProgram;
    };
    return holds(fileItems[size_t(index)]) || holds(voiceItems[size_t(index)]);
}

void ContentEngine::prepareImport(int Memory)
{
    m_partFlags = {};
    m_partDone = {};
    const int filtered = partIndex(m_options.partFilter);
    if (filtered >= 0 && m_options.voiceChosen() && MemoryHasVoice(Memory, m_options.partFilter))
        m_partFlags[size_t(filtered)] = true;
    // A memory chosen by one part's voice takes every ticked part.
    if (std::any_of(m_partFlags.begin(), m_partFlags.end(), [](bool f) { return f; })) {
        for (int p = 0; p < 4; ++p) {
            if (partTicked(p))
                m_partFlags[size_t(p)] = true;
        }
    }
    applyNoFilterRule();

    // Right 1, Right 2, Right 3, Left: effect parts 0, 1, 3, 2.
    static const std::array<quint8, 4> effectParts{0, 1, 3, 2};
    for (int p = 0; p < 4; ++p) {
        const quint8 part = effectParts[size_t(p)];
        if (!partTicked(p) || !m_partFlags[size_t(p)] || partDone(part))
            continue;
        const bool released = ReleasePartEffects(Memory, part);
        const bool copied = CopyPartEffects(Memory, part);
        if (released || copied)
            m_changed = true;
    }
    if (m_options.importStyleEffects && m_options.importStyle && !partDone(kStyleEffectPart)) {
        for (quint8 part = 24; part <= 31; ++part)
            ReleasePartEffects(Memory, part);
        const QList<SourceEffectPart>& pairs = m_source->effectParts();
        for (qsizetype i = pairs.size() - 1; i >= 0; --i) {
            if (pairs[i].part > 23 && CopyPartEffects(Memory, pairs[i].part))
                m_changed = true;
        }
    }
    applyNoFilterRule();
}

bool ContentEngine::ReleasePartEffects(int Memory, quint8 Part)
{
    setPartDone(Part);
    m_effectTargets = {};
    const int effectCount = m_bankIsGenosOrSXByName ? 28 : 8;
    const QByteArray& data = bytes();
    const Span span = memorySpan(Memory);
    const QList<WalkedPart> items =
        span.found() ? walkItems(data, WalkedPart{span.first, kMemoryBlock, span.last + 1}) : QList<WalkedPart>{};
    // The effect items stand in id order: once one is missing, the rest stay
    // unlocated.
    qsizetype pos = 0;
    for (int k = 1; k <= effectCount; ++k) {
        const quint8 id = EffectIds[size_t(k - 1)];
        qint64 found = -1;
        for (; pos < items.size(); ++pos) {
            if (items.at(pos).kind == id) {
                found = items.at(pos).pos;
                break;
            }
        }
        if (found < 0)
            break;
        EffectTarget& target = m_effectTargets[size_t(k)];
        target.start = found;
        target.last = found + readU16(data, found + 4) + 5;
        target.id = id;
        if (found + kImportEffectPartOffset <= target.last && m_image.at(found + kImportEffectPartOffset) == Part)
            m_image.set(found + kImportEffectPartOffset, kFreeEffect);
    }
    return false;
}

bool ContentEngine::CopyPartEffects(int Memory, quint8 Part)
{
    Q_UNUSED(Memory);
    const int effectCount = m_bankIsGenosOrSXByName ? 28 : 8;
    QList<int> blocks;
    for (int k = 1; k <= effectCount; ++k) {
        const QByteArray& record = m_source->effectBlock(k);
        const int bytes = quint8(record[0]);
        if (bytes != 0xFF && bytes > kImportEffectPartOffset && recordHoldsItem(record, 1)
            && quint8(record[1 + kImportEffectPartOffset]) == Part)
            blocks.append(k);
    }
    if (blocks.isEmpty())
        return false;
    bool changed = false;
    qsizetype next = 0;
    // False ends the copy: a target that is not there, or no block left.
    auto visit = [&](int slot) {
        const EffectTarget& target = m_effectTargets[size_t(slot)];
        if (target.start == 0 || target.start > kImportSearchLimit || target.last <= target.start)
            return false;
        if (target.start + kImportEffectPartOffset > target.last || m_image.at(target.start + kImportEffectPartOffset) != kFreeEffect)
            return true;
        const QByteArray& record = m_source->effectBlock(blocks[next++]);
        // The payload as far as both the record and the target item reach;
        // the target keeps its own head and length.
        const qint64 sourcePayload = qint64(quint8(record[0])) - 6;
        const qint64 targetPayload = target.last - (target.start + 6) + 1;
        const qint64 n = std::min(sourcePayload, targetPayload);
        if (n > 0) {
            std::memcpy(m_image.data().data() + target.start + 6, record.constData() + 1 + 6, size_t(n));
            changed = true;
        }
        return next < blocks.size();
    };
    if (Part < 5) {
        for (int slot = 1; slot < 20; ++slot) {
            if (!visit(slot))
                break;
        }
    } else {
        for (int slot = effectCount; slot >= 21; --slot) {
            if (!visit(slot))
                break;
        }
    }
    return changed;
}

void ContentEngine::importItem(const QString& FileName, int Memory, quint8 Id)
{
    int length = 0;
    quint8 slot = ContentSource::kNoSlot;
    m_source->SourceItemSlot(Id, length, slot);
    if (slot == ContentSource::kNoSlot || length <= 0)
        return;
    bool wanted = Id == 7 || Id == 8 || Id == 9 || Id == 10 || Id == 41;
    for (int p = 0; p < 4 && !wanted; ++p)
        wanted = m_partFlags[size_t(p)] && IdInSet(partSets()[size_t(p)], Id, m_bankIsSX);
    if (!wanted)
        return;
    char kind = ' ';
    const bool held = FindBankItem(Memory, Id, kind);
    if (held)
        ClassifyAndLogItem(FileName, true, 'X', Memory, Id);
    // Without "Add Voice" a part's items only replace what the target has;
    // the style text always goes in, as the style name needs it.
    if (held || m_options.addVoice || Id == 9)
        InsertSourceItem(FileName, Memory, Id, slot, length, 'V');
}

void ContentEngine::importControllers(const QString& FileName, int Memory)
{
    auto copyItems = [&](ItemIdSet ids, bool knobs) {
        for (size_t k = 1; k <= ids.size(); ++k) {
            const QByteArray& record = knobs ? m_source->knobItem(int(k)) : m_source->sliderItem(int(k));
            if (!recordHoldsItem(record))
                continue;
            const int length = readU16(record, 4);
            if (length == 0 || length == 0xFF)
                continue;
            const quint8 id = ids[k - 1];
            char kind = ' ';
            if (FindBankItem(Memory, id, kind))
                ClassifyAndLogItem(FileName, true, 'X', Memory, id);
            InsertSourceItem(FileName, Memory, id, int(k), length, knobs ? 'K' : 'S');
        }
    };
    // The source load extracts the slider items only while "Slider" is
    // ticked, so that is when they are copied.
    if (m_options.slider)
        copyItems(SliderIds, false);
    if (m_options.knob)
        copyItems(KnobIds, true);

    const QByteArray& item164 = m_source->sliderItem(0);
    auto setFrom164 = [&](bool ticked, int offset) {
        const quint8 value = quint8(item164[offset]);
        if (ticked && value != 0xFF)
            SetItemByte(Memory, 164, offset, value);
    };
    setFrom164(m_options.slider, 6);
    setFrom164(m_options.knob, 7);
    setFrom164(m_options.position, 8);
    const quint8 keyboard = quint8(m_source->voiceSlot(0)[17]);
    if (m_options.keyboardByte && keyboard != 0xFF)
        SetItemByte(Memory, 10, 17, keyboard);
}

void ContentEngine::SetItemByte(int Memory, quint8 Id, int Offset, quint8 Value)
{
    const Span span = memorySpan(Memory);
    if (!span.found())
        return;
    const qint64 start = firstItemIn(Memory, Id);
    if (start == 0)
        return;
    // The byte must lie inside the item: past it lies the next item.
    if (Offset < 0 || start + Offset > start + readU16(bytes(), start + 4) + 5)
        return;
    m_image.set(start + Offset, Value);
    m_changed = true;
}

bool ContentEngine::InsertSourceItem(const QString& FileName, int Memory, quint8 Id, int Slot, int Length, char Kind)
{
    const Span span = memorySpan(Memory);
    if (!span.found())
        return false;
    const QByteArray& data = bytes();
    const qint64 count = m_image.count();
    // Items stay in ascending id order: the new one goes before the first
    // item with a higher id, else at the end of the memory.
    qint64 point = span.last + 1;
    for (const WalkedPart& item : walkItems(data, WalkedPart{span.first, kMemoryBlock, span.last + 1})) {
        if (item.kind > Id) {
            point = item.pos;
            break;
        }
    }
    const QByteArray& record = Kind == 'S'   ? m_source->sliderItem(Slot)
                               : Kind == 'K' ? m_source->knobItem(Slot)
                                             : m_source->voiceSlot(Slot);
    const qint64 size = qint64(Length) + 6;
    if (size > record.size() || !openGap(m_image.data(), point, size, count, 0)) {
        m_doesNotFit = true;
        return false;
    }
    std::memcpy(m_image.data().data() + point, record.constData(), size_t(size));
    m_image.setCount(count + size);
    memoryChanged(span, size);

    const bool r1 = partTicked(0), r2 = partTicked(1), r3 = partTicked(2);
    const bool sourceByteWins = (r1 && r2 && r3) || (r1 && r2 && !m_bankIsTyrosGenosOrSX);
    if ((Id == 11 || Id == 15 || Id == 19 || Id == 23) && m_targetItemByte0 != kNoByte && !sourceByteWins)
        m_image.set(point + 6, m_targetItemByte0);

    if (const BankWalk walked = m_image.walk(); walked.endMarker >= 0)
        m_image.setCount(walked.usedLength());
    m_changed = true;

    QString label = QString::number(Memory);
    if (Kind == 'S')
        label += foundation::caption("   Slider:");
    else if (Kind == 'K')
        label += foundation::caption("   Knob:");
    else if (Slot <= 12)
        label += QStringLiteral("   Voice");
    else if (Slot <= 16)
        label += QStringLiteral("   Style");
    else
        label += QStringLiteral("   Tempo");
    if (m_log)
        m_log->line(foundation::caption("Imported: ") + (m_fileLabel.isEmpty() ? fileLabel(FileName) : m_fileLabel) + foundation::caption("  Memory:") + label
                    + QStringLiteral(" Gpm:") + QString::number(Id) + QStringLiteral(" Blockbegin:")
                    + QStringLiteral("%1").arg(point, 4, 16, QLatin1Char('0')).toUpper());
    return true;
}

} // namespace brenkolt::bank
