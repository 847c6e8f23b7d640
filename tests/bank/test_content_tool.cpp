// The content tool's work behind its window: the run over the chosen banks
// with its progress, size limit and "Cancel"; the source bank and memory of
// an import; the voice filter and the voice text a main-window list hands over.

#include "bank/content_tool.h"
#include "foundation/event_pump.h"
#include "bank/keyboard_models.h"
#include "bank/voice_catalogue.h"
#include "tests/bank/bank_test_files.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace brenkolt::bank {
namespace {

using test::bankItem;
using test::bankNameItem;
using test::BankBuilder;
using test::readFileBytes;

// What a run showed, in order, and a hook for the events it lets run.
class RecordingRunView : public ContentRunView, public foundation::EventPump {
public:
    void showProgress(int done, int total) override { progress.append({done, total}); }
    // Keeps the file name alone, so the expected lists in the tests do not depend on the temporary
    // folder the banks lie in.
    void showBankInProcess(const QString& path) override
    {
        banks.append(QFileInfo(path).fileName());
        shown.append(QStringLiteral("bank ") + banks.last());
    }
    // The pump is counted and logged before the hook runs, so a hook that tests for pump 1 acts in
    // the first pause of the run, and whatever it causes comes after that "events" entry in
    // `shown`.
    void runPending() override
    {
        ++pumps;
        shown.append(QStringLiteral("events"));
        if (onEvents)
            onEvents(pumps);
    }
    // The bare key goes into `shown`, without a word before it, so one list can prove where
    // between two banks a message came.
    void showBankMessage(const foundation::UserMessage& message) override
    {
        bankMessages.append(message);
        shown.append(message.key);
    }
    // Forgets what earlier runs showed (the pump itself is not copied).
    void forget()
    {
        progress.clear();
        banks.clear();
        bankMessages.clear();
        shown.clear();
        pumps = 0;
        // The hook has to go too: a hook that cancels at pump 1 would otherwise cancel the next
        // run as well, because `pumps` starts from 0 again.
        onEvents = nullptr;
    }
    // Pairs of banks done and banks in total. They are kept out of `shown`, so the tests on order
    // do not depend on how often progress is reported.
    QList<std::pair<int, int>> progress;
    QStringList banks;
    QList<foundation::UserMessage> bankMessages;
    QStringList shown; // events, banks and messages as they came
    int pumps = 0;
    std::function<void(int)> onEvents;
};

// Reduces messages to their keys in the order given, for tests in which the parameters do not
// matter.
QStringList keys(const QList<foundation::UserMessage>& messages)
{
    QStringList list;
    for (const foundation::UserMessage& message : messages)
        list.append(message.key);
    return list;
}

// A catalogue whose voices all belong to the Tyros 1 column.
VoiceCatalogue tyrosVoices()
{
    // The column is looked up by the model name of the pair 0 and 217, the model that the expected
    // name "Tyros 1" belongs to further down. Writing the column as a plain number would break as
    // soon as the model order changed.
    const int column = NormalizeModelName(KeyboardModelName(0, 217));
    auto row = [column](int n, const char* number, const char* name, int category) {
        // A catalogue line is the running number, the nine-digit voice number and the name, with a
        // tab after each, then 23 category numbers parted by spaces. The last one is followed by
        // the line end instead of a space.
        QByteArray line = QByteArray::number(n) + '\t' + number + '\t' + name + '\t';
        // Columns count from 1. A category of 0 stands in the other 22 columns, so the voice is
        // listed for one model only.
        for (int c = 1; c <= 23; ++c)
            line += QByteArray::number(c == column ? category : 0) + (c < 23 ? " " : "\n");
        return line;
    };
    // The nine digits are three groups of three: 000121063 is bank select 0 and 121 with program
    // 63. The running numbers 1 to 3 are what a voice text carries after its colon, and they are
    // deliberately not in alphabetical order of the names.
    return VoiceCatalogue::fromData(row(1, "000000001", "GrandPiano", 1) + row(2, "000121063", "PowerBrass", 2)
                                    + row(3, "000002001", "Accordion", 1));
}

class ContentToolTest : public test::BankFiles {
protected:
    // The view is passed twice because it plays two roles, the display of the run and the event
    // pump. `target` may be a folder or a single bank; the tests below use both.
    QList<foundation::UserMessage> run(ContentRun kind, const ContentToolOptions& options, const QString& target,
                                       bool includeForeign = false)
    {
        return tool.ProcessBankSelection(kind, options, target, includeForeign, m_dir.path(), view, view);
    }

    // Has to stand above `tool`: members are initialised in the order they are declared, and the
    // tool is built from this catalogue.
    VoiceCatalogue voices = tyrosVoices();
    ContentTool tool{voices};
    RecordingRunView view;
};

// Item 41 is the one that the tempo box stands for in the ID lists. The delete test below uses it
// as the thing to remove.
const QByteArray kTempo = bankItem(41, QByteArray::fromHex("0078"));

TEST(ContentToolIdLists, ThreeDigitSortedAndWithoutDuplicates)
{
    QStringList list;
    const std::array<quint8, 3> first{41, 7, 200};
    const std::array<quint8, 2> second{7, 9};
    // The 7 is in both sets and may appear only once. Padding to three digits matters for the
    // sorting, since as plain text "200" would come before "41".
    AddSetToIdList(list, first);
    AddSetToIdList(list, second);
    EXPECT_EQ(list, QStringList({"007", "009", "041", "200"}));

    // The style box alone brings 007, 008 and 009, and the tempo box adds 041 behind them.
    EXPECT_EQ(BuildDeleteIdList({ContentBox::StyleOnly, ContentBox::Tempo}), QStringList({"007", "008", "009", "041"}));
    ContentToolOptions options;
    options.groups.set(ContentBox::ImportVoiceR1);
    // Tempo is a flag of its own for an import and not one of the groups, yet its item 041 is
    // sorted in between the 013 and 066 of the Right 1 voice.
    options.importTempo = true;
    EXPECT_EQ(BuildImportIdList(options), QStringList({"011", "013", "041", "066"}));

    EXPECT_FALSE(AnyDeleteGroupSelected({}));
    // Import boxes do not count as something to delete, so a delete run with only these ticked has
    // no work. The two boxes below do count, although neither is called a delete box.
    EXPECT_FALSE(AnyDeleteGroupSelected({ContentBox::ImportVoiceR1, ContentBox::ImportVoiceLeft}));
    EXPECT_TRUE(AnyDeleteGroupSelected({ContentBox::ReplaceStyle}));
    EXPECT_TRUE(AnyDeleteGroupSelected({ContentBox::KeybHarmony}));
}

// The limit itself is already too large: a file of `kMaxBankSize` bytes is skipped with message
// 20204, while one of a single byte less is processed. The content plays no part in this, as both
// files hold nothing but the letter x.
TEST_F(ContentToolTest, BanksFromTheLargestSizeOnAreSkippedWhereTheRunMeetsThem)
{
    put(BankBuilder::tyros().memory(kTempo).build(), QStringLiteral("A_FIRST.RGT"));
    const QString large = put(QByteArray(int(kMaxBankSize), 'x'), QStringLiteral("B_LARGE.RGT"));
    put(QByteArray(int(kMaxBankSize) - 1, 'x'), QStringLiteral("C_NEARLY.RGT"));
    const QList<foundation::UserMessage> messages = run(ContentRun::Scan, {}, m_dir.path());
    // Events run once before each of the three banks, and the skipped bank leaves its message
    // exactly where its "bank" entry would have been. The order A, B, C comes from the file names.
    EXPECT_EQ(view.shown, QStringList({"events", "bank A_FIRST.RGT", "events", "20204", "events", "bank C_NEARLY.RGT"}));
    ASSERT_EQ(view.bankMessages.size(), 1);
    EXPECT_EQ(view.bankMessages[0].p1, QDir::toNativeSeparators(large));
    // p2 is the size of the file and p3 the limit. They are equal here because the file was made
    // exactly as large as the limit.
    EXPECT_EQ(view.bankMessages[0].p2, QStringLiteral("400000"));
    EXPECT_EQ(view.bankMessages[0].p3, QStringLiteral("400000"));
    // A bank without a name item lists nothing: the run says so.
    EXPECT_EQ(keys(messages), QStringList{QStringLiteral("20219")});
    EXPECT_EQ(view.progress.first(), std::make_pair(0, 3));
    // The skipped bank counts towards the total of 3 as well, so the bar still moves evenly: 2 of
    // 3 before the last bank, then 3 of 3.
    EXPECT_EQ(view.progress.at(view.progress.size() - 2), std::make_pair(2, 3));
    EXPECT_EQ(view.progress.last(), std::make_pair(3, 3)) << "the finished run ends full";
}

TEST_F(ContentToolTest, ALargeBankLastBeforeCancelIsStillReportedAndTheRunEndsWithTheLog)
{
    put(QByteArray(int(kMaxBankSize) + 10, 'x'), QStringLiteral("A_LARGE.RGT"));
    put(BankBuilder::tyros().memory(kTempo).build(), QStringLiteral("B.RGT"));
    // The cancel arrives while the events before the first bank run. That bank is still dealt
    // with, and only the one after it is left out.
    view.onEvents = [this](int pump) {
        if (pump == 1)
            tool.requestCancel();
    };
    const QList<foundation::UserMessage> messages = run(ContentRun::Scan, {}, m_dir.path());
    // Neither a second "events" nor B.RGT appears, so the run stopped before it turned to the
    // second bank.
    EXPECT_EQ(view.shown, QStringList({"events", "20204"}));
    EXPECT_EQ(view.bankMessages[0].p2, QString::number(kMaxBankSize + 10));
    // The one bank looked at was skipped: nothing found in the bank, said
    // without a count.
    EXPECT_EQ(keys(messages), QStringList{QStringLiteral("20220")});
    EXPECT_EQ(readFileBytes(path(QStringLiteral("MemoryContents.log"))),
              QByteArray("Nothing found in the bank file.\n"));
}

TEST_F(ContentToolTest, CancelStopsBeforeTheNextBankAndStillEndsWithTheLog)
{
    // The three files hold the same bytes, so one comparison with `bank` tells for any of them
    // whether the run wrote to it.
    const QByteArray bank = BankBuilder::tyros().memory({bankNameItem("A"), kTempo}).build();
    for (const char* name : {"A.RGT", "B.RGT", "C.RGT"})
        put(bank, QLatin1String(name));
    view.onEvents = [this](int pump) {
        if (pump == 1)
            tool.requestCancel();
    };
    ContentToolOptions options;
    options.groups.set(ContentBox::Tempo);
    const QList<foundation::UserMessage> messages = run(ContentRun::Delete, options, m_dir.path());
    EXPECT_EQ(keys(messages), QStringList{QStringLiteral("20201")});
    EXPECT_EQ(view.banks, QStringList{QStringLiteral("A.RGT")});
    // The list of chosen banks is complete even after a cancel. It says what the run was given,
    // not how far it got.
    EXPECT_EQ(tool.bankFiles().size(), 3);
    // The tempo item is gone from A.RGT although the cancel was already asked for when its turn
    // came: a bank that is begun is finished, never left half done.
    EXPECT_NE(readFileBytes(path(QStringLiteral("A.RGT"))), bank);
    EXPECT_EQ(readFileBytes(path(QStringLiteral("B.RGT"))), bank);

    // The next run starts afresh.
    view.forget();
    // The cancel request belongs to one run. If it were not cleared at the start of the next, this
    // scan would stop early and `view.banks` would not reach 3.
    EXPECT_EQ(keys(run(ContentRun::Scan, {}, m_dir.path())), QStringList{QStringLiteral("20201")});
    EXPECT_EQ(view.banks.size(), 3);
}

TEST_F(ContentToolTest, ARefusedRunShowsOneMessageAndTouchesNoBank)
{
    put(BankBuilder::tyros().memory(kTempo).build());
    // Without a target there is nothing to look through. The delete run below has a valid folder
    // but no ticked group, and gets a different key.
    EXPECT_EQ(keys(run(ContentRun::Scan, {}, QString())), QStringList{QStringLiteral("20209")});
    EXPECT_EQ(keys(run(ContentRun::Delete, {}, m_dir.path())), QStringList{QStringLiteral("20205")});
    // The view is not cleared between the two runs, so this one check covers both.
    EXPECT_TRUE(view.banks.isEmpty());
}

TEST(ContentToolFilter, APartFilterWithoutAVoiceIsRefusedForATickedPart)
{
    struct Case {
        // The part the filter is set to. A refusal needs this part, its own import box and a
        // missing voice together; the last three cases take away one of these conditions at a
        // time.
        PartFilter part;
        ContentBox box;
        bool voice;
        const char* refusal;
    };
    const Case cases[] = {
        {PartFilter::Right1, ContentBox::ImportVoiceR1, false, "R1 (Filter)"},
        {PartFilter::Right2, ContentBox::ImportVoiceR2, false, "R2 (Filter)"},
        {PartFilter::Right3, ContentBox::ImportVoiceR3, false, "R3 (Filter)"},
        {PartFilter::Left, ContentBox::ImportVoiceLeft, false, "Left (Filter)"},
        {PartFilter::Right1, ContentBox::ImportVoiceR1, true, ""},
        {PartFilter::Right1, ContentBox::ImportVoiceR2, false, ""},
        {PartFilter::AllParts, ContentBox::ImportVoiceR1, false, ""},
    };
    // The check is static and looks at the options alone, so neither a source bank nor a tool is
    // needed here.
    for (const Case& c : cases) {
        ContentToolOptions options;
        options.partFilter = c.part;
        options.groups.set(c.box);
        if (c.voice)
            options.voiceFilter = QStringLiteral("GrandPiano [Piano]    :1");
        const foundation::UserMessage refusal = ContentTool::importFilterCheck(options);
        if (*c.refusal) {
            // The same key is used when nothing is ticked to import; p1 is what tells the user
            // which filter lacks its voice.
            EXPECT_EQ(refusal.key, QStringLiteral("20211"));
            EXPECT_EQ(refusal.p1, QLatin1String(c.refusal));
        } else {
            EXPECT_TRUE(refusal.isEmpty()) << c.refusal;
        }
    }
}

// A global voice item, number 10, with the keyboard byte as its only filled byte. The payload
// begins at byte 6 of an item, which is why index 11 here is index 17 of the whole item.
QByteArray globalVoice(quint8 keyboard)
{
    QByteArray payload(16, '\0');
    payload[11] = char(keyboard); // byte 17 of the item
    return bankItem(10, payload);
}
QByteArray effectFor(quint8 id, quint8 part)
{
    // The filling is 1 and not 0, so that byte 12, the part, is the only byte that can be 0. The
    // tests use part 0 together with the Right 1 voice.
    QByteArray payload(16, '\x01');
    payload[12] = char(part);
    return bankItem(id, payload);
}
const QByteArray kVoiceR1 = bankItem(11, QByteArray::fromHex("05007001"));
const QByteArray kToolStyle = bankItem(7, QByteArray::fromHex("0034aabb"));

TEST_F(ContentToolTest, TheSourceMemoryTellsWhichImportBoxesHaveSomethingToCopy)
{
    const QString source = put(BankBuilder::tyros()
                                   .memory({bankNameItem("S"), globalVoice(0x2A), kToolStyle, kVoiceR1, kTempo,
                                            effectFor(92, 0)})
                                   .build(),
                               QStringLiteral("SOURCE.RGT"));
    // The blanks around the path are there on purpose: a path typed or pasted with blanks at its
    // ends must still open.
    const SourceBankInfo info = tool.LoadSourceBank(QStringLiteral(" ") + source + QStringLiteral(" "));
    ASSERT_TRUE(info.opened);
    EXPECT_EQ(info.modelName, QStringLiteral("Tyros 1"));
    // The count is that of the keyboard model: the bank was built with one memory and still
    // reports 8.
    EXPECT_EQ(info.memoryCount, 8);
    EXPECT_EQ(info.voiceNames.size(), 3);
    // The names are sorted by the alphabet, while the number after the colon stays the catalogue's
    // own: Accordion comes first but keeps its 3. Its category 1 is entry 0 of the category list.
    EXPECT_EQ(info.voiceNames.first(), QStringLiteral("Accordion [%1]    :3").arg(VoiceCategories()[0]));

    SourceMemoryChoice choice;
    choice.parts = {true, true, true, true};
    choice.style = true;
    choice.slider = true;
    // The arguments are the memory, the last memory the tool may move on to, the ticked boxes, and
    // whether a message is wanted if nothing is ticked.
    const SourceMemoryOutcome outcome = tool.LoadSourceMemory(1, 8, choice, true);
    EXPECT_FALSE(outcome.moveToNextMemory);
    // All four parts were ticked, but the memory holds a voice for Right 1 only. Ticking a box
    // never makes a part held.
    EXPECT_EQ(outcome.partHeld, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_TRUE(outcome.styleHeld);
    EXPECT_TRUE(outcome.tempoHeld);
    // Slider was ticked as well, yet the source has no slider item, so the answer is no.
    EXPECT_FALSE(outcome.sliderHeld);
    EXPECT_FALSE(outcome.positionHeld);
    EXPECT_TRUE(outcome.globalVoiceHeld);
    EXPECT_EQ(outcome.keyboardByte, 0x2A);
    EXPECT_TRUE(outcome.message.isEmpty());
    EXPECT_TRUE(tool.source().holdsVoiceOrStyle());

    // "Kbd" changes what the import writes into the global voice item.
    tool.setKeyboardByte(100);
    // The loaded voice slot itself is changed, not just a setting kept beside it. The value read
    // from the bank was 0x2A.
    EXPECT_EQ(quint8(tool.source().voiceSlot(0)[17]), 100);

    // Nothing ticked to import: told so only when asked to.
    EXPECT_EQ(tool.LoadSourceMemory(1, 8, {}, true).message.key, QStringLiteral("20211"));
    EXPECT_TRUE(tool.LoadSourceMemory(1, 8, {}, false).message.isEmpty());
}

// "Slider" as the musician meets it: the box ticked when the source memory is
// loaded and when the import runs copies the source's slider items and the
// slider byte of item 164; unticked, the target's sliders stay as they were.
TEST_F(ContentToolTest, SlidersAreCopiedExactlyWhenSliderIsTicked)
{
    // Source and target hold the same voice item, so importing it changes nothing, and any
    // difference in the target comes from the sliders.
    const QByteArray voice = bankItem(11, QByteArray::fromHex("05007001"));
    // Item 109 is in the target with other bytes and has to be replaced; 110 and 139 are missing
    // there and have to be inserted at their place by number.
    const QByteArray sourceSlider1 = bankItem(109, QByteArray::fromHex("aa01"));
    const QByteArray sourceSlider2 = bankItem(110, QByteArray::fromHex("bb02"));
    const QByteArray sourceSlider20 = bankItem(139, QByteArray::fromHex("cc03"));
    const QString source = put(BankBuilder::tyros()
                                   .memory({bankNameItem("S"), voice, effectFor(92, 0), sourceSlider1, sourceSlider2,
                                            sourceSlider20, bankItem(164, QByteArray::fromHex("7f2233"))})
                                   .build(),
                               QStringLiteral("SOURCE.RGT"));
    const QByteArray targetSlider1 = bankItem(109, QByteArray::fromHex("0101"));
    // The source's item 164 is 7f2233 and this one is 000000. The expected 7f0000 shows that the
    // first byte alone is taken over and the other two stay the target's.
    const QByteArray target164 = bankItem(164, QByteArray::fromHex("000000"));
    const QByteArray targetBank =
        BankBuilder::tyros().memory({bankNameItem("T"), voice, targetSlider1, target164}).build();

    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked ? "Slider ticked" : "Slider not ticked");
        // The source is loaded and the target written anew in both passes, so the unticked pass
        // cannot profit from what the ticked one left behind.
        ASSERT_TRUE(tool.LoadSourceBank(source).opened);
        SourceMemoryChoice choice;
        choice.parts = {true, false, false, false};
        choice.slider = ticked;
        // The source has slider items in both passes. Unticked, they are reported as not held.
        EXPECT_EQ(tool.LoadSourceMemory(1, 8, choice, false).sliderHeld, ticked);

        // Blanks, an umlaut and an ampersand in the name make sure that the file is found and
        // written back under exactly this name.
        const QString target = put(targetBank, QStringLiteral("Ballade für Anna & Co.RGT"));
        ContentToolOptions options;
        options.groups = {ContentBox::ImportVoiceR1};
        options.slider = ticked;
        run(ContentRun::Import, options, target);
        // The source's effect item 92 is not expected in the result, since no effect group is
        // ticked. It is in the source so that the memory counts as one with effects and the tool
        // stays on it.
        const QByteArray expected =
            ticked ? BankBuilder::tyros()
                         .memory({bankNameItem("T"), voice, sourceSlider1, sourceSlider2, sourceSlider20,
                                  bankItem(164, QByteArray::fromHex("7f0000"))})
                         .build()
                   : targetBank;
        EXPECT_EQ(readFileBytes(target), expected);
    }
}

TEST_F(ContentToolTest, AFreshSourceMovesOnFromAMemoryWithoutEffectsAndAMissingOneIsReported)
{
    const QString source = put(BankBuilder::tyros()
                                   .memory({bankNameItem("A"), kVoiceR1})
                                   .memory({bankNameItem("B"), kVoiceR1, effectFor(92, 0)})
                                   .build(),
                               QStringLiteral("SOURCE.RGT"));
    SourceMemoryChoice choice;
    choice.parts[0] = true;
    ASSERT_TRUE(tool.LoadSourceBank(source).opened);
    // Memory 1 has a voice but no effect item and 8 allows going further, so the caller is told to
    // try the next memory.
    EXPECT_TRUE(tool.LoadSourceMemory(1, 8, choice, true).moveToNextMemory);
    EXPECT_FALSE(tool.LoadSourceMemory(1, 1, choice, true).moveToNextMemory) << "the last memory stays";
    // Loaded again so that the checks above have no influence: the advice to move on is meant for
    // a source that has just been opened.
    ASSERT_TRUE(tool.LoadSourceBank(source).opened);
    EXPECT_FALSE(tool.LoadSourceMemory(1, 0, choice, true).moveToNextMemory) << "a memory the user chose stays";
    ASSERT_TRUE(tool.LoadSourceBank(source).opened);
    // Memory 2 holds an effect item for the chosen part, so there is no reason to leave it
    // although later memories would be allowed.
    EXPECT_FALSE(tool.LoadSourceMemory(2, 8, choice, true).moveToNextMemory);

    // The file vanishes after it was loaded. Loading a memory looks for it again and reports
    // 20212, rather than working on with the old content.
    QFile::remove(source);
    const SourceMemoryOutcome missing = tool.LoadSourceMemory(2, 8, choice, true);
    EXPECT_TRUE(missing.sourceMissing);
    EXPECT_EQ(missing.message.key, QStringLiteral("20212"));
}

TEST_F(ContentToolTest, AChosenVoiceGivesTheFilterItsBankSelectAndProgram)
{
    ASSERT_TRUE(tool.LoadSourceBank(put(BankBuilder::tyros().memory(kVoiceR1).build())).opened);
    ContentToolOptions options;
    // The number after the colon finds the voice. The category in brackets is wrong here and does
    // no harm.
    ASSERT_TRUE(tool.chooseVoice(QStringLiteral("PowerBrass [x]    :2"), options));
    EXPECT_EQ(options.voiceFilterMsb, 0);
    EXPECT_EQ(options.voiceFilterLsb, 121);
    EXPECT_EQ(options.voiceFilterProgram, 62) << "the catalogue counts programs from 1";
    EXPECT_EQ(options.voiceFilter, QStringLiteral("PowerBrass [x]    :2"));

    ContentToolOptions broken;
    // No voice has the number 9, and the second text has no number at all. Both are refused and
    // leave the options without a voice, so a failed choice cannot act as a filter.
    EXPECT_FALSE(tool.chooseVoice(QStringLiteral("Nothing [x]    :9"), broken));
    EXPECT_FALSE(tool.chooseVoice(QStringLiteral("No number"), broken));
    EXPECT_FALSE(broken.voiceChosen());

    tool.clearVoiceFilter(options);
    EXPECT_FALSE(options.voiceChosen());
    // 0xFF lies outside the 0 to 127 of a MIDI bank select, so it cannot be confused with a real
    // voice such as the one above, whose MSB is 0.
    EXPECT_EQ(options.voiceFilterMsb, 0xFF);
}

TEST(ContentToolVoiceText, AMainWindowEntryBecomesTheVoiceText)
{
    // The memory number in front, with its blanks or star, and the part in round brackets at the
    // end are cut off. For a link to a voice file the text starts one character before the colon,
    // which turns "USB1:/" into "1:/" and leaves "D:/" whole.
    const std::pair<const char*, const char*> cases[] = {
        {"1 GrandPiano [Piano] (R1)", "GrandPiano [Piano]"},
        {"3   PowerBrass [Brass]", "PowerBrass [Brass]"},
        {"2 USB1:/Voices/Strings.VOI", "1:/Voices/Strings.VOI"},
        {"4 Choir", "Choir"},
        {"10*GrandPiano [Piano]", "GrandPiano [Piano]"},
        {"10 D:/Voices/Strings.VOI", "D:/Voices/Strings.VOI"},
    };
    for (const auto& [entry, text] : cases)
        EXPECT_EQ(ContentTool::sourceVoiceText(QLatin1String(entry)), QLatin1String(text)) << entry;
}

} // namespace
} // namespace brenkolt::bank
