// The "Delete/Import content" window's work apart from its controls.

#include "bank/content_tool.h"
#include "foundation/event_pump.h"

#include "bank/content_engine.h"
#include "bank/keyboard_models.h"
#include "bank/voice_catalogue.h"

#include <QFileInfo>

#include <algorithm>

namespace brenkolt::bank {

namespace {

QString idText(quint8 id)
{
    return QStringLiteral("%1").arg(id, 3, 10, QLatin1Char('0'));
}

QStringList idTexts(const QList<quint8>& ids)
{
    QStringList list;
    for (quint8 id : ids)
        list.append(idText(id));
    return list;
}

// The source's items of each part, with the voice slots they go to.
struct PartItems {
    std::array<quint8, 3> ids;
    int firstSlot;
};
constexpr std::array<PartItems, 4> kPartItems{{
    {{11, 13, 66}, 1},
    {{15, 17, 67}, 4},
    {{23, 25, 69}, 7},
    {{19, 21, 68}, 10},
}};

} // namespace

void AddSetToIdList(QStringList& list, ItemIdSet set)
{
    for (quint8 id : set) {
        const QString text = idText(id);
        if (!list.contains(text))
            list.append(text);
    }
    // The engine meets the ids in ascending order; three digits sort as numbers.
    list.sort();
}

QStringList BuildDeleteIdList(const ContentGroups& groups)
{
    return idTexts(deleteIdList(groups));
}

QStringList BuildImportIdList(const ContentToolOptions& options)
{
    return idTexts(importIdList(options));
}

bool AnyDeleteGroupSelected(const ContentGroups& groups)
{
    for (ContentBox box : groups.boxes()) {
        if (box < ContentBox::ImportVoiceR1)
            return true;
    }
    return false;
}

ContentTool::ContentTool(const VoiceCatalogue& voices) : m_voices(voices) {}

QList<foundation::UserMessage> ContentTool::ProcessBankSelection(ContentRun run, const ContentToolOptions& options,
                                                                 const QString& target, bool includeForeign,
                                                                 const QString& logFolder, ContentRunView& view,
                                                                 foundation::EventPump& pump)
{
    m_cancelRequested = false;
    m_found = {};
    m_files.clear();
    ContentSelectionRun selection;
    const foundation::UserMessage refused =
        selection.start(run, options, target, includeForeign, logFolder, run == ContentRun::Import ? &m_source : nullptr);
    if (!refused.isEmpty())
        return {refused};
    m_files = selection.files();
    const int total = int(m_files.size());
    view.showProgress(0, total);
    for (int i = 0; i < total && !m_cancelRequested; ++i) {
        view.showProgress(i, total);
        // "Cancel" pressed while the events run lets this bank finish and
        // stops before the next one.
        pump.runPending();
        if (QFileInfo(m_files[i]).size() < kMaxBankSize)
            view.showBankInProcess(m_files[i]);
        for (const foundation::UserMessage& message : selection.processFile(i))
            view.showBankMessage(message);
    }
    // A run that went through every bank shows it: the bar ends full, not one
    // bank short of it.
    if (!m_cancelRequested)
        view.showProgress(total, total);
    m_found = selection.foundGroups();
    return selection.finish();
}

foundation::UserMessage ContentTool::importFilterCheck(const ContentToolOptions& options)
{
    if (options.voiceChosen())
        return {};
    struct Filter {
        PartFilter part;
        ContentBox box;
        const char* name;
    };
    static constexpr Filter kFilters[] = {
        {PartFilter::Right1, ContentBox::ImportVoiceR1, "R1 (Filter)"},
        {PartFilter::Right2, ContentBox::ImportVoiceR2, "R2 (Filter)"},
        {PartFilter::Right3, ContentBox::ImportVoiceR3, "R3 (Filter)"},
        {PartFilter::Left, ContentBox::ImportVoiceLeft, "Left (Filter)"},
    };
    for (const Filter& filter : kFilters) {
        if (options.partFilter == filter.part && options.groups.has(filter.box)) {
            return foundation::UserMessage::alert(QStringLiteral("20211"), QLatin1String(filter.name));
        }
    }
    return {};
}

SourceBankInfo ContentTool::LoadSourceBank(const QString& path)
{
    m_sourceFile = path.trimmed();
    SourceBankInfo info;
    m_voiceNumbers.clear();
    if (!m_source.load(m_sourceFile))
        return info;
    info.opened = true;
    info.modelName = sourceModelName();
    info.memoryCount = IsGenosBank(m_source.sourceByte6(), m_source.sourceByte7()) ? 10 : 8;
    const VoiceCatalogue::ModelVoices voices = m_voices.ListVoicesOfModel(NormalizeModelName(info.modelName));
    info.voiceNames = voices.voiceNames;
    info.voiceNames.sort();
    info.voiceNumbers = voices.voiceNumbers;
    m_voiceNumbers = voices.voiceNumbers;
    return info;
}

QString ContentTool::sourceModelName() const
{
    return KeyboardModelName(m_source.sourceByte6(), m_source.sourceByte7());
}

SourceMemoryOutcome ContentTool::LoadSourceMemory(int Memory, int MemoryMaximum, const SourceMemoryChoice& choice,
                                                  bool ShowAlerts)
{
    SourceMemoryOutcome outcome;
    if (m_sourceFile.isEmpty() || !QFileInfo::exists(m_sourceFile)) {
        outcome.sourceMissing = true;
        outcome.message = foundation::UserMessage::alert(QStringLiteral("20212"));
        return outcome;
    }
    // A source memory without an assigned effect block is passed over on the
    // first load; the next memory's load then does all the work. Only towards
    // a memory that holds one, though: a bank without any would otherwise
    // open at its last memory, as a rule an empty one.
    if (m_source.ExtractSourceEffects(Memory) && Memory < MemoryMaximum) {
        for (int later = Memory + 1; later <= MemoryMaximum; ++later) {
            if (!m_source.ExtractSourceEffects(later)) {
                outcome.moveToNextMemory = true;
                return outcome;
            }
        }
        m_source.ExtractSourceEffects(Memory);
        m_source.endFirstLoad();
    }
    m_source.ExtractSourceItem(Memory, 10, 0, ContentSource::VoiceSlots);
    outcome.globalVoiceHeld = recordHoldsItem(m_source.voiceSlot(0));

    auto slotHeld = [this](int slot) { return recordHoldsItem(m_source.voiceSlot(slot)); };
    bool anyPart = false;
    for (size_t p = 0; p < kPartItems.size(); ++p) {
        if (!choice.parts[p])
            continue;
        const PartItems& items = kPartItems[p];
        for (int i = 0; i < 3; ++i)
            m_source.ExtractSourceItem(Memory, items.ids[size_t(i)], items.firstSlot + i, ContentSource::VoiceSlots);
        outcome.partHeld[p] = slotHeld(items.firstSlot) || slotHeld(items.firstSlot + 1) || slotHeld(items.firstSlot + 2);
        anyPart = anyPart || outcome.partHeld[p];
    }

    if (choice.style) {
        const std::array<std::pair<quint8, int>, 5> styleItems{{{7, 13}, {8, 14}, {9, 15}, {41, 17}, {77, 16}}};
        for (const auto& [id, slot] : styleItems)
            m_source.ExtractSourceItem(Memory, id, slot, ContentSource::VoiceSlots);
    }
    outcome.styleHeld = slotHeld(13) || slotHeld(14) || slotHeld(15) || slotHeld(16);
    outcome.tempoHeld = slotHeld(17);

    if (choice.slider) {
        for (int k = 1; k <= int(SliderIds.size()); ++k)
            m_source.ExtractSourceItem(Memory, SliderIds[size_t(k - 1)], k, ContentSource::SliderItems);
    }
    outcome.sliderHeld = recordHoldsItem(m_source.sliderItem(1)) || recordHoldsItem(m_source.sliderItem(2))
                         || recordHoldsItem(m_source.sliderItem(3));
    if (choice.knob) {
        for (int k = 1; k <= int(KnobIds.size()); ++k)
            m_source.ExtractSourceItem(Memory, KnobIds[size_t(k - 1)], k, ContentSource::KnobItems);
    }
    outcome.knobHeld = recordHoldsItem(m_source.knobItem(1)) || recordHoldsItem(m_source.knobItem(2))
                       || recordHoldsItem(m_source.knobItem(3));
    if (choice.slider || choice.knob)
        m_source.ExtractSourceItem(Memory, 164, 0, ContentSource::SliderItem164);
    outcome.positionHeld = recordHoldsItem(m_source.sliderItem(0));

    outcome.keyboardByte = outcome.globalVoiceHeld ? quint8(m_source.voiceSlot(0)[17]) : 0;

    if (!anyPart && !(choice.style && outcome.styleHeld) && ShowAlerts)
        outcome.message = foundation::UserMessage::alert(QStringLiteral("20211"));
    return outcome;
}

void ContentTool::setKeyboardByte(int value)
{
    if (recordHoldsItem(m_source.voiceSlot(0)))
        m_source.voiceSlot(0)[17] = char(quint8(value));
}

bool ContentTool::chooseVoice(const QString& entry, ContentToolOptions& options) const
{
    const qsizetype colon = entry.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    const QString running = entry.mid(colon + 1).trimmed();
    for (const QString& line : m_voiceNumbers) {
        const qsizetype split = line.indexOf(QLatin1Char(':'));
        if (split < 0 || line.left(split) != running)
            continue;
        const QString number = line.mid(split + 1, 10).trimmed();
        bool msbOk = false;
        bool lsbOk = false;
        bool programOk = false;
        const int msb = number.mid(0, 3).toInt(&msbOk);
        const int lsb = number.mid(3, 3).toInt(&lsbOk);
        const int program = number.mid(6, 3).toInt(&programOk);
        if (!msbOk || !lsbOk || !programOk || number.size() < 9)
            return false;
        options.voiceFilter = entry;
        options.voiceFilterMsb = quint8(msb);
        options.voiceFilterLsb = quint8(lsb);
        // The catalogue counts programs from 1, the keyboard from 0.
        options.voiceFilterProgram = quint8(program - 1);
        return true;
    }
    return false;
}

void ContentTool::clearVoiceFilter(ContentToolOptions& options) const
{
    options.voiceFilter = QStringLiteral("None");
    options.voiceFilterMsb = ContentEngine::kNoByte;
    options.voiceFilterLsb = ContentEngine::kNoByte;
    options.voiceFilterProgram = ContentEngine::kNoByte;
    options.partFilter = PartFilter::AllParts;
}

QString ContentTool::sourceVoiceText(const QString& entry)
{
    // The memory number and the part mark go; memory 10 has two digits.
    qsizetype digits = 0;
    while (digits < entry.size() && entry.at(digits).isDigit())
        ++digits;
    QString text = entry.mid(std::max<qsizetype>(digits, 1) + 1);
    const qsizetype path = text.indexOf(QLatin1String(":/"));
    if (path > 0)
        text = text.mid(path - 1);
    text = text.trimmed();
    const qsizetype bracket = text.indexOf(QLatin1Char(']'));
    if (bracket >= 0)
        text = text.left(bracket + 2).trimmed();
    return text;
}

} // namespace brenkolt::bank
