// "Create OTS" over tables built here: the blocks per model, the channel
// moves, partner lines and removals, the voice names and the proposed file
// name with the octave question, the completed voice set and its block list.

#include "voice_set_fixture.h"

#include "script/script_lines.h"
#include "tests/support/qt_print.h"

#include <QDir>

#include <stdexcept>

namespace brenkolt::capture::test {
namespace {

// Adds two readers of the finished table to the fixture, so that the tests can look for codes and
// for the name in the header without knowing the exact line layout.
class VoiceSet : public VoiceSetFixture {
public:
    // The header line's text after its ">> ".
    QString headerName() const
    {
        const QStringList header = linesWith(QStringLiteral("(+)Part,(-)DSP,(V)Var Activ. >> "));
        // No header and more than one header both give the placeholder text, so a doubled header
        // fails the name checks too. section() without an end keeps all that follows the first ">>
        // ", so a name such as "Reading: Pop.sty >> OTS 1" comes back whole.
        return header.size() == 1 ? header.first().section(QStringLiteral(">> "), 1) : QStringLiteral("<no header>");
    }
    // Lines whose code, blanks and tabs ignored, begins with the given code.
    int countCode(const QString& code) const
    {
        QString wanted = code;
        wanted.remove(QLatin1Char(' '));
        int n = 0;
        for (const QString& line : lines()) {
            // Blanks and tabs go from both sides before comparing, and the match is by prefix:
            // "B4" counts each message with that status, a longer code just the messages that
            // begin with it.
            QString body = script::lineCode(line);
            body.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
            n += body.startsWith(wanted) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(VoiceSet, EachModelHasItsInsertionBlocksAndDisplays)
{
    struct Case {
        const char* model;
        int mode;
        std::array<const char*, 4> blocks;
        std::array<const char*, 4> displays;
    };
    // The four entries stand for R1, R2, R3 and Left. In the rows of mode 1 they are neighbours
    // with R1 highest, then R2, Left and R3: 08, 07, 06 and 05 on the PSR-SX900. The PSR-S rows
    // put R3 on 05. The Genos shows a block as its decimal number plus 1, so 12 (18) becomes 19;
    // the other models show the hex number without its leading zero.
    const Case cases[] = {
        {"Genos 1", 1, {"12", "11", "0F", "10"}, {"19", "18", "16", "17"}},
        {"Genos 2", 1, {"12", "11", "0F", "10"}, {"19", "18", "16", "17"}},
        {"Tyros 1", 2, {"04", "03", "01", "02"}, {"4", "3", "1", "2"}},
        {"Tyros 5", 2, {"04", "03", "01", "02"}, {"4", "3", "1", "2"}},
        {"PSR-S700", 2, {"04", "03", "05", "02"}, {"4", "3", "5", "2"}},
        {"PSR-S975", 2, {"04", "03", "05", "02"}, {"4", "3", "5", "2"}},
        {"PSR-SX600", 1, {"04", "03", "01", "02"}, {"4", "3", "1", "2"}},
        {"PSR-SX700", 1, {"05", "04", "02", "03"}, {"5", "4", "2", "3"}},
        {"PSR-SX900", 1, {"08", "07", "05", "06"}, {"8", "7", "5", "6"}},
        {"PSR-SX720", 1, {"08", "07", "05", "06"}, {"8", "7", "5", "6"}},
        {"PSR-SX920", 1, {"0D", "0C", "0A", "0B"}, {"D", "C", "A", "B"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.model);
        const QString model = QLatin1String(k.model);
        const int index = int(bank::SetupKeyboardModels().indexOf(model));
        // indexOf gives -1 for a model missing from the list, and that must not go on as an index
        // into the keyboard table.
        ASSERT_GE(index, 0);
        EXPECT_EQ(PartAddressingModeOf(model), k.mode);
        const InsertionBlocks b = AssignInsertionBlocks(model, foundation::keyboardTypeInfo(index).InsertionBlockCount);
        for (std::size_t p = 0; p < 4; ++p) {
            EXPECT_EQ(b.block[p], QLatin1String(k.blocks[p])) << p;
            EXPECT_EQ(b.display[p], QLatin1String(k.displays[p])) << p;
        }
    }
}

TEST_F(VoiceSet, VoiceSetNamesComeFromTheCatalogueWithTheirMarks)
{
    // A voice text is program, bank LSB and bank MSB in hex, in this order: "30;00;08" belongs to
    // the messages B1 00 08, B1 20 00 and C1 30.
    struct Case {
        const char* what;
        const char* model;
        std::array<const char*, 4> voices;
        std::array<bool, 4> toggles;
        std::array<bool, 4> dsp;
        std::array<const char*, 4> dspSlots;
        const char* name;
        bool found;
    };
    const std::array<bool, 4> none{};
    const std::array<const char*, 4> blank = {"     ", "     ", "     ", "     "};
    // A voice missing from the catalogue is written as nine digits with the program counted from
    // 1, so "05;00;00" becomes 000000006. Part marks follow the voice name: "+" for the toggle,
    // "-" for the DSP box, then "V" for a variation. In the row with marks "0440V" gives R2 its V;
    // Left's "01V  " gives none, as its box is off and its V is not in the fifth place.
    const Case cases[] = {
        {"R1 needs the model's column", "Tyros 2", {"00;00;68", "00;00;68", "30;00;08", "20;00;00"}, none, none, blank,
         "OtherPiano_GenosPiano_Strings_Bass", true},
        {"the Genos column has it", "Genos 1", {"00;00;68", "00;00;68", "30;00;08", "20;00;00"}, none, none, blank,
         "GenosPiano_GenosPiano_Strings_Bass", true},
        {"PSR-S: no R3; an unknown Left is its number", "PSR-S910", {"00;00;00", "18;70;00", "30;00;08", "05;00;00"},
         none, none, blank, "GrandPiano_NylonGtr_000000006", false},
        {"PSR-SX600 reads the PSR-SX700 column", "PSR-SX600", {"00;00;68", "30;00;08", "18;70;00", "20;00;00"},
         none, none, blank, "OtherPiano_Strings_NylonGtr_Bass", true},
        {"an empty R3 is left out", "Tyros 2", {"00;00;00", "30;00;08", "", "20;00;00"}, none, none, blank,
         "GrandPiano_Strings__Bass", true},
        {"toggles, DSP boxes and variations", "Tyros 2", {"00;00;00", "30;00;08", "18;70;00", "20;00;00"},
         {true, true, false, true}, {false, true, true, false}, {"     ", "0440V", "0240 ", "01V  "},
         "GrandPiano+_Strings+-V_NylonGtr-_Bass+", true},
        {"a voice text that is no hex counts as 0", "Tyros 2", {"xx;00;00", "30;00;08", "18;70;00", "20;00;00"}, none,
         none, blank, "GrandPiano_Strings_NylonGtr_Bass", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        useModel(QLatin1String(k.model));
        script::CheckState* toggles[] = {&c().recordR1, &c().recordR2, &c().recordR3, &c().recordLeft};
        script::CheckState* boxes[] = {&c().dspR1, &c().dspR2, &c().dspR3, &c().dspLeft};
        // All four parts are set for each case, so no mark is carried over from the case before.
        for (std::size_t p = 0; p < 4; ++p) {
            toggles[p]->checked = k.toggles[p];
            boxes[p]->checked = k.dsp[p];
            parts.PartDspTable()[p] = QLatin1String(k.dspSlots[p]);
        }
        // Starts as the opposite of the expected value. If BuildVoiceSetName left the flag alone,
        // the check below would fail.
        bool found = !k.found;
        const QString name =
            creator.BuildVoiceSetName(QLatin1String(k.voices[0]), QLatin1String(k.voices[1]), QLatin1String(k.voices[2]),
                                      QLatin1String(k.voices[3]), bank::NormalizeModelName(QLatin1String(k.model)), found);
        EXPECT_EQ(name, QLatin1String(k.name));
        EXPECT_EQ(found, k.found);
    }
    // Without a model column R1 is never found, and stays its number.
    bool found = false;
    // Model number 0 gives R1 no column to look in. The other three voices are still named, and
    // the flag turns false because of R1 alone.
    EXPECT_EQ(creator.BuildVoiceSetName(QStringLiteral("00;00;00"), QStringLiteral("30;00;08"), QStringLiteral("18;70;00"),
                                        QStringLiteral("20;00;00"), 0, found),
              QStringLiteral("000000001_Strings_NylonGtr_Bass"));
}

TEST_F(VoiceSet, MidiFileMovesChannelsRemovesNotesAndNamesFoundVoices)
{
    // R1 gets both bank selects and a program change. R2, read from channel 3, gets a program
    // change alone and so counts as incomplete in the proposed name.
    analysed(QLatin1Char('M'),
             {"-0000: ;Reading: Song.mid (M)", "00001: F0 7E 7F 09 01 F7\t\t;SysEx Gm Reset",
              "00002: F0 43 10 4C 00 00 7E 00 F7\t;SysEx XG Reset", "00003: B1 07 50\t\t\t\t\t;CC Volume 80",
              "00004: B4 0A 40\t\t\t\t\t;CC Pan", "00005: 94 3C 64\t\t\t\t\t;Note on", "00006: B0 00 00",
              "00007: B0 20 00", "00008: C0 00", "00009: C2 18"});
    // Two questions come for a song file: the keyboard's octave first, then the octave that ends
    // up in the file name, here as UppOct0.
    view.typed = {QStringLiteral("2"), QStringLiteral("0")};
    create();

    // Channel 2 of a song file is Left, which Setup puts on channel 4.
    EXPECT_EQ(countCode(QStringLiteral("B3 07")), 1);
    EXPECT_EQ(countCode(QStringLiteral("B1 07 50")), 0);
    // Channel 5 has no part: its control change goes in the first pass, its note in the second.
    EXPECT_EQ(countCode(QStringLiteral("B4")), 0);
    EXPECT_EQ(countCode(QStringLiteral("94")), 0);
    // Channel 3 of a song file is R2, on channel 2.
    EXPECT_EQ(countCode(QStringLiteral("C1 18")), 1);
    // The resets were taken out and put back once, at the top.
    EXPECT_EQ(countCode(QStringLiteral("F0 7E 7F 09 01 F7")), 1);
    EXPECT_EQ(countCode(QStringLiteral("F0 43 10 4C 00 00 7E 00 F7")), 1);

    // Only R1's voice is complete: its piece is named, the others stay ",".
    EXPECT_EQ(view.inputBoxes.size(), 2);
    EXPECT_EQ(view.inputBoxes.first(),
              QStringLiteral("Question >> |17295")); // the keyboard's octave
    // The proposed name has to agree in three places: the command line, the table's header and the
    // editor's file name.
    EXPECT_EQ(c().commandLine, QStringLiteral("+GrandPiano+_,_,_,_UppOct0.yms"));
    EXPECT_EQ(headerName(), c().commandLine);
    EXPECT_EQ(editor.state.ScriptFileName, c().commandLine);
    EXPECT_TRUE(linesWith(QStringLiteral("(+)Part")).first().startsWith(QStringLiteral("-0000: ;R1_R2_R3_Left ")));
    // The source letter in the reading line changes from M to V, in step with ScriptSourceMode.
    EXPECT_EQ(linesWith(QStringLiteral(";Reading: Song.mid (V)")).size(), 1);

    // Tyros 2: blocks 00 to 04 are disconnected, called DSP 2 to 6.
    EXPECT_EQ(countCode(QStringLiteral("F0 43 10 4C 03 00 0C 7F F7")), 1);
    EXPECT_EQ(countCode(QStringLiteral("F0 43 10 4C 03 04 0C 7F F7")), 1);
    EXPECT_EQ(countCode(QStringLiteral("F0 43 10 4C 03 05 0C 7F F7")), 0);
    // This model shows blocks from 2 on, so block 04 is [6]. The word "Ins Block" may not remain
    // anywhere in the table.
    EXPECT_EQ(linesWith(QStringLiteral(";SysEx DSP [6] disconnect")).size(), 1);
    EXPECT_TRUE(linesWith(QStringLiteral("Ins Block")).isEmpty());

    // Everything the operation locked is back; "Create OTS" waits for the next analysis.
    EXPECT_EQ(editor.state.ScriptSourceMode, QLatin1Char('V'));
    EXPECT_EQ(editor.state.ScriptDirectory, QStringLiteral("VoiceSet"));
    EXPECT_TRUE(QDir(home.file(QStringLiteral("YMS/VoiceSet"))).exists());
    EXPECT_FALSE(host.midiBlocked);
    // At least two changes with the input open at the end mean that it was blocked during the work
    // and released afterwards.
    EXPECT_GE(host.blockChanges, 2);
    EXPECT_FALSE(c().createOtsEnabled);
    EXPECT_TRUE(c().fileAnalysisEnabled);
    EXPECT_TRUE(c().midiSortEnabled);
    EXPECT_TRUE(c().runLabelVisible);
    EXPECT_FALSE(c().helpPictureVisible);
    EXPECT_TRUE(view.tableVisible);
    EXPECT_TRUE(c().partChange.checked);
    EXPECT_TRUE(c().partChange.enabled);
    EXPECT_FALSE(editor.state.PartSettingsBusy);
    EXPECT_EQ(editor.state.MarkedLineIndex, script::kNoLine);
    EXPECT_EQ(editor.state.PartNumberShift, 1);
}

TEST_F(VoiceSet, OneTouchSettingOnGenosGetsItsBlocksPartnersAndName)
{
    useModel(QStringLiteral("Genos 1"));
    // Moves R2 away from its usual channel, so that its address byte becomes 05 and a moved line
    // can be told from one left alone.
    settings.setup.r2Channel = 6;
    c().dspR1 = {true, true};
    c().dspR1Caption = QStringLiteral("   4  V");
    // Block 05 with further data behind it. The operation must exchange the first two characters
    // for R2's block and keep the rest, which gives "1140 ".
    parts.PartDspTable()[1] = QStringLiteral("0540 ");
    analysed(QLatin1Char('O'),
             {"-0000: ;Reading: Pop.sty >> OTS 1 (O)", "00001: F0 43 10 4C 03 00 0C 00 F7\t\t\t;SysEx Ins Block [1]",
              "00002: F0 43 73 01 50 08 00 08 7F F7\t\t;SysEx Part DSP On [1]",
              "00003: F0 43 73 01 50 08 01 08 00 F7\t\t;SysEx Part DSP Off [2]",
              "00004: F0 43 10 4C 08 01 07 00 F7\t\t;XG Part Ch: 02 mode", "00005: F0 43 10 4C 08 05 07 00 F7",
              "00006: F0 43 10 4C 0A 02 15 00 F7", "00007: B0 00 00", "00008: B0 20 00", "00009: C0 00",
              "00010: B1 00 08", "00011: B1 20 00", "00012: C1 30", "00013: B2 00 00", "00014: B2 20 70",
              "00015: C2 18", "00016: B3 00 00", "00017: B3 20 00", "00018: C3 20"},
             QStringLiteral("Reading: Pop.sty >> OTS 1"));
    view.typed = {QStringLiteral("0")};
    create();

    // The insertion line of block 00 moves to R1's block 12, its placeholder to 19.
    EXPECT_EQ(linesWith(QStringLiteral("F0 43 10 4C 03 12 0C 00 F7\t\t\t;SysEx Ins Block [19]")).size(), 2);
    EXPECT_EQ(linesWith(QStringLiteral("F0 43 10 4C 03 00 0C 00")).size(), 0);
    // The part number in the code, 00 for R1 and 01 for R2, stays as it is. What changes is the
    // number in the comment, from the table's placeholder to the block the keyboard shows.
    EXPECT_EQ(linesWith(QStringLiteral("F0 43 73 01 50 08 00 08 7F F7")).filter(QStringLiteral("[19]")).size(), 1);
    EXPECT_EQ(linesWith(QStringLiteral("F0 43 73 01 50 08 01 08 00 F7")).filter(QStringLiteral("[18]")).size(), 1);
    // R1's DSP is on: connected to its channel; R2's is off: disconnected.
    EXPECT_EQ(linesWith(QStringLiteral("F0 43 10 4C 03 12 0C 00 F7\t\t\t;SysEx Ins Block [19] connect Part: R1")).size(), 1);
    EXPECT_EQ(linesWith(QStringLiteral("F0 43 10 4C 03 11 0C 7F F7\t\t\t;SysEx Ins Block [18] disconnect Part: R2")).size(),
              1);
    EXPECT_EQ(parts.PartDspTable()[0].left(2), QStringLiteral("12"));
    EXPECT_EQ(parts.PartDspTable()[1], QStringLiteral("1140 "));
    // R2's line refreshes R1's box: still checked, it shows R1's block.
    EXPECT_EQ(c().dspR1Caption, QStringLiteral("   19  V"));
    // XG multi-part lines of parts 1 and 2 move to R2's and R3's channels (05 and 02), with R2's label.
    EXPECT_EQ(linesWith(QStringLiteral("F0 43 10 4C 08 05 07 00 F7\t\t\t;XG Part Ch: 06 mode")).size(), 1);
    EXPECT_EQ(countCode(QStringLiteral("F0 43 10 4C 08 05 07 00 F7")), 1);
    EXPECT_EQ(countCode(QStringLiteral("F0 43 10 4C 0A 02 15 00 F7")), 1);
    // Genos: blocks 00 to 12 disconnected as Ins Block 1 to 19.
    EXPECT_EQ(linesWith(QStringLiteral("] disconnect")).filter(QStringLiteral("Ins Block [")).size(), 19 + 1);
    EXPECT_EQ(countCode(QStringLiteral("F0 43 10 4C 03 12 0C 7F F7")), 1);

    // The names come from the bank and program messages: B2 00 00, B2 20 70 and C2 18 make
    // "18;70;00", the catalogue's NylonGtr. R1 alone has its DSP box checked and so alone carries
    // the "-".
    EXPECT_EQ(c().commandLine, QStringLiteral("GrandPiano+-_Strings+_NylonGtr+_Bass+_UppOct0.yms"));
    EXPECT_EQ(headerName(), c().commandLine);
    EXPECT_EQ(linesWith(QStringLiteral(";Reading: Pop.sty >> OTS 1 (V)")).size(), 1);
}

TEST_F(VoiceSet, FileNameRulesAndTheOctaveQuestion)
{
    // The count of questions tells whether an answer was taken at once or asked for again.
    struct Case {
        const char* what;
        QChar mode;
        const char* model;
        const char* fileName;
        QStringList typed;
        const char* proposed;
        int questions;
    };
    // A proper answer is written into the name as typed, sign included: "+1" gives UppOct+1. "2",
    // "x" and " 0" with its leading blank are refused, so "-1" is the fourth question's answer. An
    // empty list of answers stands for Cancel.
    const Case cases[] = {
        {"style with an incomplete voice", 'O', "Tyros 2", "Reading: Pop.sty >> OTS 1", {"0"}, "Reading: Pop_UppOct0.yms",
         1},
        {"Cancel keeps the name without octave", 'O', "Tyros 2", "Reading: Pop.sty >> OTS 1", {}, "Reading: Pop.sty >> OTS 1",
         1},
        {"voice file", 'C', "Tyros 2", "Pad.YMS", {"0"}, "Pad_UppOct0.yms", 1},
        {"a second dot with S is cut", 'C', "Genos 1", "Best.Sax.YMS", {"+1"}, "Best_UppOct+1.yms", 1},
        {"a dot with T is cut", 'V', "Tyros 2", "My.Tune.yms", {"1"}, "My_UppOct1.yms", 1},
        {"wrong answers repeat the question", 'V', "PSR-S910", "Set.yms", {"2", "x", " 0", "-1"}, "Set_UppOct-1.yms", 4},
        {"song without voices", 'M', "Tyros 2", "Song.yms", {"0"}, "Song_UppOct0.yms", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        useModel(QLatin1String(k.model));
        // The fake window collects its questions over all cases, so they are cleared to count
        // those of this case alone.
        view.inputBoxes.clear();
        view.typed.assign(k.typed.begin(), k.typed.end());
        analysed(k.mode, {"-0000: ;Reading", "00001: B0 07 64"}, QLatin1String(k.fileName));
        create();
        EXPECT_EQ(c().commandLine, QLatin1String(k.proposed));
        EXPECT_EQ(editor.state.ScriptFileName, QLatin1String(k.proposed));
        EXPECT_EQ(headerName(), QLatin1String(k.proposed));
        EXPECT_EQ(view.inputBoxes.size(), k.questions);
        // The header leaves out R3 on a PSR-S, just as the voice name does.
        const QString partNames = settings.KeyboardIsNotPsrS ? QStringLiteral("R1_R2_R3_Left") : QStringLiteral("R1_R2_Left");
        EXPECT_EQ(linesWith(QStringLiteral("-0000: ;") + partNames + QStringLiteral(" (+)Part")).size(), 1);
    }
}

TEST_F(VoiceSet, VoiceFileGetsR1OnAndNoBlockList)
{
    // All parts start switched off, so the checked R1 at the end must come from the operation
    // itself.
    c().recordR1.checked = false;
    c().recordR2.checked = false;
    c().recordR3.checked = false;
    c().recordLeft.checked = false;
    // The last line is an explanation for readers of the voice file. It has to be gone from the
    // voice set, which is checked below.
    analysed(QLatin1Char('C'), {"-0000: ;Reading: Pad.sar (C)", "00001: B0 00 00", "00002: B0 20 00", "00003: C0 05",
                                "-0000: ;***  The placeholder code \"NN XX\" of this list is changed to the correct part before calling. !"},
             QStringLiteral("Pad.YMS"));
    view.typed = {QStringLiteral("0")};
    create();
    EXPECT_EQ(c().commandLine, QStringLiteral("Pad_UppOct0.yms"));
    EXPECT_TRUE(c().recordR1.checked);
    EXPECT_EQ(linesWith(QStringLiteral(";SysEx Voice R1 On")).size(), 1);
    // A voice file gets no disconnect list, unlike a song or a One Touch Setting, although it
    // becomes a voice set as well.
    EXPECT_TRUE(linesWith(QStringLiteral("disconnect")).isEmpty());
    EXPECT_TRUE(linesWith(QStringLiteral("The placeholder")).isEmpty());
    EXPECT_EQ(linesWith(QStringLiteral(";Reading: Pad.sar (V)")).size(), 1);
}

TEST_F(VoiceSet, BlockListAndBlockWordFollowTheModelAndRepeatTheSame)
{
    struct Case {
        const char* model;
        const char* word;      // what the comments call a block
        int blocks;            // lines of the disconnect list
        int firstNumber;       // the number the keyboard gives block 00
    };
    // R3 sits on block 05 (shown as 5) on both: the PSR-S row puts it there,
    // the PSR-SX900's eight blocks give 8 - 3.
    const Case cases[] = {
        {"PSR-S910", "DSP", 4, 2},
        {"PSR-SX900", "Ins Block", 8, 1},
    };
    const QStringList table = {"-0000: ;Reading: Pop.sty >> OTS 2 (O)",
                               "00001: F0 43 10 4C 03 02 0C 02 F7\t\t\t;SysEx Ins Block [3] Part: R3",
                               "00002: F0 43 73 01 50 08 02 08 7F F7\t\t;SysEx Part DSP On [3]"};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.model);
        useModel(QLatin1String(k.model));
        const QString word = QLatin1String(k.word);
        QStringList first;
        // The second run starts from the same table and must give the same lines. A difference
        // would mean that something left by the first run still has an effect.
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            // The operation leaves this box checked, so it is cleared to give both runs the same
            // start.
            c().partChange.checked = false;
            view.typed = {QStringLiteral("0")};
            analysed(QLatin1Char('O'), table, QStringLiteral("Reading: Pop.sty >> OTS 2"));
            create();
            // Matches the moved line alone; the added line has "connect" between the number and
            // the part and is counted by the next check.
            EXPECT_EQ(linesWith(QStringLiteral("F0 43 10 4C 03 05 0C 02 F7\t\t\t;SysEx ") + word
                                + QStringLiteral(" [5] Part: R3"))
                          .size(),
                      1);
            EXPECT_EQ(linesWith(QStringLiteral("F0 43 10 4C 03 05 0C 02 F7\t\t\t;SysEx ") + word
                                + QStringLiteral(" [5] connect Part: R3"))
                          .size(),
                      1);
            // Works in both directions: no "Ins Block" may be left where the model says "DSP", and
            // there must be some where it does not.
            EXPECT_EQ(linesWith(QStringLiteral("Ins Block")).isEmpty(), word == QLatin1String("DSP"));
            // Block 00 is shown as firstNumber and the others count up from there: 00 to 03 as 2
            // to 5 on the PSR-S910, 00 to 07 as 1 to 8 on the PSR-SX900.
            for (int j = 0; j < k.blocks; ++j)
                EXPECT_EQ(linesWith(QStringLiteral("F0 43 10 4C 03 0%1 0C 7F F7\t\t\t;SysEx %2 [%3] disconnect")
                                        .arg(j)
                                        .arg(word)
                                        .arg(j + k.firstNumber))
                              .size(),
                          1)
                    << j;
            // The first block past the list, 04 or 08, must not appear. R3's own block 05 is
            // connected on the PSR-S910 although its list ends at 03.
            EXPECT_EQ(countCode(QStringLiteral("F0 43 10 4C 03 %1 0C 7F F7").arg(k.blocks, 2, 10, QLatin1Char('0'))), 0);
            EXPECT_EQ(parts.PartDspTable()[2].left(2), QStringLiteral("05"));
            if (run == 0)
                first = lines();
        }
        EXPECT_EQ(lines(), first);
    }
}

TEST_F(VoiceSet, SecondPassRemovesWhatNoVoiceSetHolds)
{
    struct Case {
        const char* line;
        bool kept;
    };
    // The rows with 2A and 2B differ in one byte, so the comparison must reach that far. Notes go
    // even on a channel without a part, while the control change BA stays in a voice set; in a
    // song file one without a part is removed.
    const Case cases[] = {
        {"F0 43 73 01 51 05 00 00 F7", false}, {"F0 43 7E 00 38 7F F7", false},
        {"F0 43 73 01 50 05 01 01 2A F7", false}, {"F0 43 73 01 50 05 01 02 32 F7", false},
        {"F0 43 73 01 50 05 01 01 2B F7", true}, {"F0 43 73 01 50 00 00 00 F7", false},
        {"F0 43 73 01 50 07 00 01 F7", false}, {"F0 43 73 01 51 07 00 01 F7", false},
        {"FF 2F 00", false}, {"F0 43 10 52 28 10 00 F7", false},
        {"9A 3C 64", false}, {"8A 3C 00", false}, {"BA 5B 28", true},
    };
    // A note on that would be removed from any other place; it is still there at the end because
    // the search starts behind it.
    QStringList table = {"00000: 95 3C 64\t;the first line is never looked at"};
    for (const Case& k : cases)
        table << QStringLiteral("00001: ") + QLatin1String(k.line);
    view.typed = {QStringLiteral("0")};
    analysed(QLatin1Char('V'), table, QStringLiteral("Set.yms"));
    create();
    for (const Case& k : cases)
        EXPECT_EQ(countCode(QLatin1String(k.line)), k.kept ? 1 : 0) << k.line;
    EXPECT_EQ(countCode(QStringLiteral("95 3C 64")), 1);
}

TEST_F(VoiceSet, EmptyTableAsksNothingAndSetsTheRecordDefaults)
{
    // The boxes start opposite to what is expected at the end, so each of these checks proves a
    // change.
    c().noPartNotes.checked = true;
    c().noSplitTempo.checked = false;
    c().recordR2.checked = false;
    c().keyboardChannel1On.checked = false;
    analysed(QLatin1Char('O'), {});
    create();
    EXPECT_TRUE(view.inputBoxes.isEmpty());
    EXPECT_FALSE(c().noPartNotes.checked);
    EXPECT_FALSE(c().recordChords.checked);
    EXPECT_TRUE(c().noSplitTempo.checked);
    EXPECT_TRUE(c().recordR2.checked);
    EXPECT_TRUE(c().keyboardChannel1On.checked);
    // Without lines there is no name to propose and no list to write, but the mode still becomes V
    // and the locks below are still released.
    EXPECT_EQ(editor.state.ScriptSourceMode, QLatin1Char('V'));
    EXPECT_TRUE(linesWith(QStringLiteral("disconnect")).isEmpty());
    EXPECT_FALSE(host.midiBlocked);
    EXPECT_TRUE(c().fileAnalysisEnabled);
    EXPECT_TRUE(c().midiSortEnabled);
}

TEST_F(VoiceSet, PartChannelZeroIsRefusedBeforeAnythingChanges)
{
    // A part without a channel has nowhere to move its messages to, so the whole operation is
    // refused with message 17223.
    settings.setup.leftChannel = 0;
    const QStringList table = {"-0000: ;Reading (O)", "00001: B3 07 64"};
    analysed(QLatin1Char('O'), table);
    create();
    EXPECT_EQ(view.messages, QStringList{QStringLiteral("17223")});
    EXPECT_EQ(lines(), table);
    // Not one change: the channels are checked before the keyboard input is blocked, so nothing
    // has to be undone.
    EXPECT_EQ(host.blockChanges, 0);
    EXPECT_TRUE(c().createOtsEnabled);
    EXPECT_EQ(editor.state.ScriptSourceMode, QLatin1Char('O'));
}

// A window that fails while the octave question is open.
class FailingOctaveView : public script::test::FakeScriptView {
public:
    QString askText(const QString&, const QString&, const QString&) override
    {
        // Breaks off in the middle of the work, when input is blocked and the buttons are locked.
        // A single question comes for this table, so no other one can be hit.
        throw std::runtime_error("the input box failed");
    }
};

TEST_F(VoiceSet, AFailureOnTheWayGivesKeyboardInputAndTheButtonsBack)
{
    FailingOctaveView failing;
    // The editor now points to a local object, which is why the fixture's view has to be put back
    // before the test ends.
    editor.setView(&failing);
    analysed(QLatin1Char('O'), {"-0000: ;Reading (O)", "00001: B0 07 64"});
    // EXPECT and not ASSERT: a failed ASSERT would leave the test at once and the editor would
    // keep a pointer to the destroyed view.
    EXPECT_THROW(create(), std::runtime_error);
    EXPECT_TRUE(host.blockChanges >= 2);
    EXPECT_FALSE(host.midiBlocked);
    // Unlike after a finished run, the button stays enabled, so that the user can start the same
    // operation again.
    EXPECT_TRUE(c().createOtsEnabled);
    EXPECT_TRUE(c().fileAnalysisEnabled);
    EXPECT_TRUE(c().midiSortEnabled);
    EXPECT_TRUE(c().runLabelVisible);
    EXPECT_FALSE(c().helpPictureVisible);
    // Asked of the failing window, because that is the one the editor was using when the table was
    // hidden and shown again.
    EXPECT_TRUE(failing.tableVisible);
    EXPECT_FALSE(editor.state.PartSettingsBusy);
    editor.setView(&view);
}

} // namespace
} // namespace brenkolt::capture::test
