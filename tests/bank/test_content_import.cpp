// The content import on banks built from the layout: replacing and adding
// items, the voice-number byte, the voice filter, effect blocks, sliders and
// knobs, and banks of another model.

#include "bank/bank_format.h"
#include "bank/content_engine.h"
#include "bank/content_log.h"
#include "bank/content_source.h"
#include "tests/bank/bank_test_files.h"

#include <QRegularExpression>

namespace brenkolt::bank {
namespace {

using test::bankItem;
using test::bankLengthErrors;
using test::bankNameItem;
using test::bankTextItem;
using test::BankBuilder;
using test::memoryItems;
using test::readFileBytes;

QByteArray effect(quint8 id, quint8 part, char fill, int payload = 16)
{
    QByteArray bytes(payload, fill);
    bytes[12] = char(part);
    return bankItem(id, bytes);
}

// What the window's source memory load extracts, for every part and group.
void extractSourceMemory(ContentSource& source, int m)
{
    source.ExtractSourceEffects(m);
    const QList<quint8> voiceIds = {10, 11, 13, 66, 15, 17, 67, 23, 25, 69, 19, 21, 68, 7, 8, 9, 77, 41};
    for (quint8 id : voiceIds)
        source.ExtractSourceItem(m, id, ContentSource::slotOfId(id), ContentSource::VoiceSlots);
    for (int k = 1; k <= int(SliderIds.size()); ++k)
        source.ExtractSourceItem(m, SliderIds[size_t(k - 1)], k, ContentSource::SliderItems);
    for (int k = 1; k <= int(KnobIds.size()); ++k)
        source.ExtractSourceItem(m, KnobIds[size_t(k - 1)], k, ContentSource::KnobItems);
    source.ExtractSourceItem(m, 164, 0, ContentSource::SliderItem164);
}

class ContentImportTest : public test::BankFiles {
protected:
    void loadSource(const QByteArray& bank, int memory = 1)
    {
        ASSERT_TRUE(source.load(put(bank, QStringLiteral("SOURCE.RGT"))));
        extractSourceMemory(source, memory);
    }
    ContentFileOutcome import(const ContentToolOptions& options, const QString& file)
    {
        engine.beginRun(ContentRun::Import, options, log, &source);
        return engine.ProcessBankFile(2, true, file);
    }
    static QString imported(const QString& file, const QString& label, int id, qint64 at)
    {
        return QStringLiteral("Imported: %1  Memory:%2 Gpm:%3 Blockbegin:%4")
            .arg(file, label)
            .arg(id)
            .arg(QStringLiteral("%1").arg(at, 4, 16, QLatin1Char('0')).toUpper());
    }

    ContentSource source;
    ContentEngine engine;
    ContentLogLines log;
};

const QByteArray kSrcName = bankNameItem("Src");
const QByteArray kSrc7 = bankItem(7, QByteArray::fromHex("0034aabb"));
const QByteArray kSrc8 = bankItem(8, QByteArray::fromHex("0203"));
const QByteArray kSrc9 = bankTextItem(9, "SrcStyle");
const QByteArray kSrc11 = bankItem(11, QByteArray::fromHex("05007001"));
const QByteArray kSrc13 = bankItem(13, QByteArray::fromHex("0101"));
const QByteArray kSrc15 = bankItem(15, QByteArray::fromHex("06080002"));
const QByteArray kSrc41 = bankItem(41, QByteArray::fromHex("0090"));

const QByteArray kTgtName = bankNameItem("Tgt");
const QByteArray kTgt8 = bankItem(8, QByteArray::fromHex("0909"));
const QByteArray kTgt11 = bankItem(11, QByteArray::fromHex("09007001"));
const QByteArray kTgt15 = bankItem(15, QByteArray::fromHex("0a010101"));
const QByteArray kTgt41 = bankItem(41, QByteArray::fromHex("0078"));

QByteArray sourceBank(BankBuilder builder = BankBuilder::tyros())
{
    return builder.memory({kSrcName, kSrc7, kSrc8, kSrc9, kSrc11, kSrc13, kSrc15, kSrc41}).build();
}

TEST_F(ContentImportTest, WithoutAddVoiceOnlyHeldItemsAreReplacedButTheStyleTextAlwaysComes)
{
    loadSource(sourceBank());
    const QString file = put(BankBuilder::tyros().memory({kTgtName, kTgt8, kTgt11, kTgt15, kTgt41}).build(),
                             QStringLiteral("T.RGT"));
    ContentToolOptions options;
    options.groups = {ContentBox::ImportVoiceR1};
    options.importStyle = true;
    options.importTempo = true;
    const ContentFileOutcome outcome = import(options, file);
    EXPECT_EQ(outcome.saved, BankEdit::Written);

    // Item 11 keeps the target's voice-number byte (09) as only Right 1 is imported.
    const QByteArray kept11 = bankItem(11, QByteArray::fromHex("09007001"));
    const QByteArray expected = BankBuilder::tyros().memory({kTgtName, kSrc8, kSrc9, kept11, kTgt15, kSrc41}).build();
    const QByteArray got = readFileBytes(file);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(bankLengthErrors(got), QString());
    EXPECT_EQ(log.lines, QStringList({
                             QStringLiteral("Deleted: T.RGT  Memory:1   Style"),
                             imported("T.RGT", "1   Style", 8, expected.indexOf(kSrc8)),
                             imported("T.RGT", "1   Style", 9, expected.indexOf(kSrc9)),
                             QStringLiteral("Deleted: T.RGT  Memory:1   Voice"),
                             imported("T.RGT", "1   Voice", 11, expected.indexOf(kept11)),
                             QStringLiteral("Deleted: T.RGT  Memory:1   Tempo"),
                             imported("T.RGT", "1   Tempo", 41, expected.indexOf(kSrc41)),
                         }));
}

TEST_F(ContentImportTest, AddVoiceInsertsWhatTheTargetLacksInIdOrder)
{
    loadSource(sourceBank());
    // The last memory: new items land before "FEnd"; the first: before the next "BHd".
    const QString file = put(BankBuilder::tyros().memory({kTgtName, kTgt15}).memory({kTgtName}).build(),
                             QStringLiteral("T.RGT"));
    ContentToolOptions options;
    options.groups = {ContentBox::ImportVoiceR1};
    options.importStyle = true;
    options.addVoice = true;
    import(options, file);
    const QByteArray memory = kTgtName + kSrc7 + kSrc8 + kSrc9 + kSrc11;
    EXPECT_EQ(readFileBytes(file),
              BankBuilder::tyros().memory({memory + kSrc13 + kTgt15}).memory({memory + kSrc13}).build());
}

struct VoiceByteCase {
    const char* name;
    quint8 variant, model;
    ContentGroups parts;
    quint8 expected;
};

TEST_F(ContentImportTest, TheTargetKeepsItsVoiceNumberByteUnlessThePartsTakeTheSources)
{
    const QList<VoiceByteCase> cases = {
        {"Tyros, R1", 0, 217, {ContentBox::ImportVoiceR1}, 0x09},
        {"Tyros, R1 R2", 0, 217, {ContentBox::ImportVoiceR1, ContentBox::ImportVoiceR2}, 0x09},
        {"Tyros, R1 R2 R3",
         0,
         217,
         {ContentBox::ImportVoiceR1, ContentBox::ImportVoiceR2, ContentBox::ImportVoiceR3},
         0x05},
        {"PSR-S910, R1 R2", 0, 136, {ContentBox::ImportVoiceR1, ContentBox::ImportVoiceR2}, 0x05},
        {"PSR-S910, R1", 0, 136, {ContentBox::ImportVoiceR1}, 0x09},
    };
    loadSource(sourceBank());
    for (const VoiceByteCase& c : cases) {
        const QString file = put(BankBuilder(c.variant, c.model).memory({kTgtName, kTgt11}).build());
        ContentToolOptions options;
        options.groups = c.parts;
        import(options, file);
        const QList<QByteArray> items = memoryItems(readFileBytes(file), 1);
        ASSERT_EQ(items.size(), 2) << c.name;
        EXPECT_EQ(items[1], bankItem(11, QByteArray(1, char(c.expected)) + QByteArray::fromHex("007001"))) << c.name;
    }
}

TEST_F(ContentImportTest, TheVoiceFilterChoosesMemoriesByVoiceNumberAndSpreadsToTickedParts)
{
    loadSource(sourceBank());
    const QByteArray other11 = bankItem(11, QByteArray::fromHex("09007002"));
    const QByteArray untouched = kTgtName + other11 + kTgt15;
    const QString file = put(BankBuilder::tyros().memory({kTgtName, kTgt11, kTgt15}).memory(untouched).build());
    ContentToolOptions options;
    options.groups = {ContentBox::ImportVoiceR1, ContentBox::ImportVoiceR2};
    options.partFilter = PartFilter::Right1;
    options.voiceFilter = QStringLiteral("Grand Piano (Piano)    :12");
    options.voiceFilterMsb = 0x00;
    options.voiceFilterLsb = 0x70;
    options.voiceFilterProgram = 0x01;
    import(options, file);
    // Memory 1 holds the voice in Right 1, so Right 2 comes too (the Tyros
    // keeps its voice-number bytes with Right 1 and 2).
    EXPECT_EQ(readFileBytes(file),
              BankBuilder::tyros()
                  .memory({kTgtName, bankItem(11, QByteArray::fromHex("09007001")),
                           bankItem(15, QByteArray::fromHex("0a080002"))})
                  .memory(untouched)
                  .build());
}

TEST_F(ContentImportTest, TheVoiceFilterComparesAVoiceFileByName)
{
    loadSource(sourceBank());
    const QByteArray piano = bankTextItem(66, "I:/VOICE/Piano.T5V");
    const QByteArray own11 = bankItem(11, QByteArray::fromHex("09010203"));
    const QByteArray organ = kTgtName + own11 + bankTextItem(66, "I:/VOICE/Organ.T5V");
    const QString file = put(BankBuilder::tyros().memory({kTgtName, own11, piano}).memory(organ).build());
    ContentToolOptions options;
    options.groups = {ContentBox::ImportVoiceR1};
    options.partFilter = PartFilter::Right1;
    options.voiceFilter = QStringLiteral("i:/voice/PIANO.t5v");
    import(options, file);
    EXPECT_EQ(readFileBytes(file),
              BankBuilder::tyros().memory({kTgtName, kTgt11, piano}).memory(organ).build());
}

TEST_F(ContentImportTest, APartsEffectBlocksAreReleasedThenFilledInTargetOrder)
{
    loadSource(BankBuilder::tyros()
                   .memory({kSrcName, kSrc11, effect(30, 0, 'a'), effect(31, 1, 'b'), effect(32, 0, 'c')})
                   .build());
    const QString file = put(BankBuilder::tyros()
                                 .memory({kTgtName, kTgt11, effect(30, 0, 'x'), effect(31, 0x7F, 'y'),
                                          effect(32, 1, 'z')})
                                 .build());
    ContentToolOptions options;
    options.groups = {ContentBox::ImportVoiceR1};
    EXPECT_EQ(import(options, file).saved, BankEdit::Written);
    // Right 1's own block is freed; the source's two Right 1 blocks fill the
    // two free blocks in ascending order, each keeping the target's head.
    EXPECT_EQ(readFileBytes(file), BankBuilder::tyros()
                                       .memory({kTgtName, kTgt11, effect(30, 0, 'a'), effect(31, 0, 'c'),
                                                effect(32, 1, 'z')})
                                       .build());
}

TEST_F(ContentImportTest, ALongSourceEffectIsCopiedOnlyAsFarAsItsRecordReaches)
{
    loadSource(BankBuilder::tyros().memory({kSrcName, kSrc11, effect(30, 0, 'a', 40)}).build());
    const QString file = put(BankBuilder::tyros().memory({kTgtName, kTgt11, effect(30, 0, 'x', 40)}).build());
    ContentToolOptions options;
    options.groups = {ContentBox::ImportVoiceR1};
    import(options, file);
    // The record holds 39 item bytes: 33 of the payload.
    QByteArray payload = QByteArray(33, 'a') + QByteArray(7, 'x');
    payload[12] = 0;
    EXPECT_EQ(readFileBytes(file), BankBuilder::tyros().memory({kTgtName, kTgt11, bankItem(30, payload)}).build());
}

TEST_F(ContentImportTest, StyleEffectsAreCopiedFromTheLastBlockDown)
{
    auto allEffects = [](quint8 style99, quint8 style98) {
        QByteArray bytes;
        for (quint8 id : EffectIds) {
            const quint8 part = id == 99 ? style99 : id == 98 ? style98 : 0x10;
            bytes += effect(id, part, 'x');
        }
        return bytes;
    };
    QByteArray sourceEffects;
    for (quint8 id : EffectIds)
        sourceEffects += effect(id, id == 95 ? 24 : id == 96 ? 25 : 0x10, id == 95 ? 'A' : id == 96 ? 'B' : 's');
    loadSource(BankBuilder::genos().memory({kSrcName, kSrc7, sourceEffects}).build());
    const QString file = put(BankBuilder::genos().memory({kTgtName, allEffects(24, 25)}).build());
    ContentToolOptions options;
    options.importStyle = true;
    options.importStyleEffects = true;
    import(options, file);
    // Effect part 25 (listed last) is copied first and takes the last block.
    QByteArray expectedEffects;
    for (quint8 id : EffectIds) {
        if (id == 99)
            expectedEffects += effect(99, 25, 'B');
        else if (id == 98)
            expectedEffects += effect(98, 24, 'A');
        else
            expectedEffects += effect(id, 0x10, 'x');
    }
    EXPECT_EQ(readFileBytes(file), BankBuilder::genos().memory({kTgtName, expectedEffects}).build());
}

TEST_F(ContentImportTest, SlidersKnobsAndControllerBytes)
{
    const QByteArray source10 = bankItem(10, QByteArray::fromHex("000102030405060708090a44"));
    loadSource(BankBuilder::tyros()
                   .memory({kSrcName, source10, kSrc11, bankItem(109, QByteArray::fromHex("aa")),
                            bankItem(121, QByteArray::fromHex("bb")), bankItem(164, QByteArray::fromHex("112233"))})
                   .build());
    const QByteArray target10 = bankItem(10, QByteArray(12, '\0'));
    const QByteArray target109 = bankItem(109, QByteArray::fromHex("01"));
    const QByteArray target164 = bankItem(164, QByteArray::fromHex("000000"));
    const QByteArray target = BankBuilder::tyros().memory({kTgtName, target10, target109, target164}).build();

    ContentToolOptions options;
    options.knob = true;
    options.position = true;
    options.keyboardByte = true;
    const QString file = put(target);
    import(options, file);
    QByteArray with10 = QByteArray(12, '\0');
    with10[11] = 0x44;
    // "Slider" not ticked: the target's slider item stays.
    EXPECT_EQ(readFileBytes(file), BankBuilder::tyros()
                                       .memory({kTgtName, bankItem(10, with10), target109,
                                                bankItem(121, QByteArray::fromHex("bb")),
                                                bankItem(164, QByteArray::fromHex("002233"))})
                                       .build());

    // "Slider" ticked: the slider items come, with item 164's slider byte.
    const QString second = put(target, QStringLiteral("SECOND.RGT"));
    ContentToolOptions sliders;
    sliders.slider = true;
    import(sliders, second);
    EXPECT_EQ(readFileBytes(second), BankBuilder::tyros()
                                         .memory({kTgtName, target10, bankItem(109, QByteArray::fromHex("aa")),
                                                  bankItem(164, QByteArray::fromHex("110000"))})
                                         .build());
}

TEST_F(ContentImportTest, AnInsertionPastTheLargestBankLeavesTheFileUnchanged)
{
    loadSource(sourceBank());
    auto build = [](int lastFill) {
        BankBuilder b = BankBuilder::tyros();
        for (int m = 1; m <= 7; ++m)
            b.memory({bankNameItem("M"), bankItem(57, QByteArray(49000, 'x'))});
        b.memory({kTgtName, kTgt11, bankItem(57, QByteArray(lastFill, 'x'))});
        return b.build();
    };
    const QByteArray large = build(int(kMaxBankSize) - 4 - int(build(0).size()));
    ASSERT_EQ(large.size(), kMaxBankSize - 4);
    const QString file = put(large);
    ContentToolOptions options;
    options.groups = {ContentBox::ImportVoiceR1};
    options.addVoice = true; // item 13 is new: eight more bytes
    options.targetMemory = 8;
    const ContentFileOutcome outcome = import(options, file);
    EXPECT_EQ(outcome.saved, BankEdit::DoesNotFit);
    ASSERT_EQ(outcome.messages.size(), 1);
    EXPECT_EQ(outcome.messages[0].key, QStringLiteral("2492"));
    EXPECT_EQ(readFileBytes(file), large);
    EXPECT_EQ(log.lines.filter(QRegularExpression(QStringLiteral("^(Deleted|Imported): "))), QStringList())
        << log.lines.join('\n').toStdString();
    EXPECT_EQ(log.lines.value(log.lines.size() - 1), QStringLiteral("Left unchanged: BANK.RGT"));
}

TEST_F(ContentImportTest, BanksOfAnotherModelAreIgnored)
{
    loadSource(sourceBank());
    const QByteArray foreign = BankBuilder(12, 193).memory({kTgtName, kTgt11}).build();
    const QString ignoredFile = put(foreign, QStringLiteral("TYROS4.RGT"));
    ContentToolOptions options;
    options.groups = {ContentBox::ImportVoiceR1};
    const ContentFileOutcome ignored = import(options, ignoredFile);
    EXPECT_TRUE(ignored.ignored);
    EXPECT_FALSE(ignored.saveDue);
    EXPECT_EQ(readFileBytes(ignoredFile), foreign);
    EXPECT_EQ(log.lines,
              QStringList{QStringLiteral("Ignored: TYROS4.RGT  Does not correspond to the source file type!")});

    // The same model code with another variant is imported into.
    options.addVoice = true;
    const QString variant = put(BankBuilder(5, 217).memory({kTgtName, kTgt11}).build(), QStringLiteral("V.RGT"));
    const ContentFileOutcome done = import(options, variant);
    EXPECT_FALSE(done.ignored);
    EXPECT_EQ(done.saved, BankEdit::Written);
    EXPECT_EQ(readFileBytes(variant), BankBuilder(5, 217).memory({kTgtName, kTgt11, kSrc13}).build());
}

TEST_F(ContentImportTest, SourceSlotsAndEffectParts)
{
    loadSource(BankBuilder::tyros()
                   .memory({kSrcName, kSrc7, kSrc41})
                   .memory({kSrcName, kSrc11, effect(31, 2, 'e'), effect(60, 0x7F, 'f'), effect(62, 26, 'g')})
                   .build(),
               2);
    int length = -1;
    quint8 slot = 0;
    source.SourceItemSlot(11, length, slot);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(length, 4);
    source.SourceItemSlot(7, length, slot); // memory 1 only
    EXPECT_EQ(slot, ContentSource::kNoSlot);
    EXPECT_EQ(length, 0);
    source.SourceItemSlot(12, length, slot);
    EXPECT_EQ(slot, ContentSource::kNoSlot);
    ASSERT_EQ(source.effectParts().size(), 2);
    EXPECT_EQ(source.effectParts()[0].part, 2);
    EXPECT_EQ(source.effectParts()[0].block, 2);
    EXPECT_EQ(source.effectParts()[1].part, 26);
    EXPECT_EQ(source.effectParts()[1].block, 8);
    EXPECT_TRUE(source.holdsVoiceOrStyle());

    // A first load whose memory has no assigned block asks for the next one.
    ContentSource fresh;
    ASSERT_TRUE(fresh.load(path(QStringLiteral("SOURCE.RGT"))));
    EXPECT_TRUE(fresh.ExtractSourceEffects(1));
    EXPECT_FALSE(fresh.ExtractSourceEffects(2));
    EXPECT_FALSE(fresh.firstLoad());
}

} // namespace
} // namespace brenkolt::bank
