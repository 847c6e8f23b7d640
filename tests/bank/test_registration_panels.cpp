// The Data group's values: split-point zones along the scale, linked-file and
// voice data, fingering names, from hand-filled analysis tables.

#include "bank/registration_panels.h"

#include <gtest/gtest.h>

namespace brenkolt::bank {
namespace {

// Every character is the same number of pixels wide.
class FixedWidths final : public ZoneTextMetrics {
public:
    // With a fixed width the limits can be worked out by hand: Left:C2 has 7 characters and needs
    // 42 pixels at 6 per character, or 70 at 10.
    explicit FixedWidths(int perChar) : m_perChar(perChar) {}
    int textWidth(const QString& text) const override { return int(text.size()) * m_perChar; }

private:
    int m_perChar;
};

// What one zone should look like. The order within a case is style, left, right 1 and 2, right 3.
struct Zone {
    bool shown;
    int left;
    int width;
    const char* text;
};

struct SplitCase {
    const char* name;
    const char* caption;
    // Note numbers of the style split, the left split and the right 3 split, in that order. 54
    // reads F#2 and 60 reads C3.
    int s0, s1, s2;
    int acmp;
    // Must have at least four characters, because analysisFor reads positions 0 to 3 without
    // checking the length.
    const char* parts; // Left, Right 1, Right 2, Right 3: '*' on
    int ensemble;
    int bass;
    int pixelsPerChar;
    bool noData;
    // Three outcomes: true, false, or no value when the display makes no statement about the
    // selection. The comparison tells no value apart from false.
    std::optional<bool> linkListSelected;
    Zone zones[4]; // width -1: not checked (a hidden zone's left or width)
};

// Fills only the column of memory m and leaves the rest of the tables at their defaults. The casts
// to quint8 cut off anything above 255, so the values of a case must stay within a byte.
BankAnalysis analysisFor(const SplitCase& c, int m)
{
    BankAnalysis a;
    a.MemorySplitPoints[0][m] = quint8(c.s0);
    a.MemorySplitPoints[1][m] = quint8(c.s1);
    a.MemorySplitPoints[2][m] = quint8(c.s2);
    a.MemoryAcmpState[m] = quint8(c.acmp);
    for (int part = 0; part < 4; ++part)
        a.MemoryPartOnFlags[part][m] = QLatin1Char(c.parts[part]);
    a.MemoryEnsembleState[m] = quint8(c.ensemble);
    a.MemoryBassFlags[0][m] = quint8(c.bass);
    return a;
}

TEST(SplitPointDisplay, ZonesAlongTheScale)
{
    // Zones lie end to end: in the merged case style and left take 9 to 72 and right 1 starts at
    // 72. A zone shows its name and key if they fit, else the key alone: R1/2:C5 needs 42 pixels
    // at 6 per character and fits into 61, but at 10 it needs 70 and shrinks to C5. Without right
    // 3 the right zone is labelled with the top key, G6 or C5 depending on the model in the
    // caption. Splits of 47 and 48 are neighbours, so the right zones join.
    const SplitCase cases[] = {
        {"no split data", "Memory Genos 1", 0, 0, 60, 127, "****", 0, 0, 6, true, std::nullopt,
         {{false, 9, 0, ""}, {false, 9, 0, ""}, {false, 9, 0, ""}, {false, 9, 0, ""}}},
        {"equal style and left split merge, right 1 reaches the top key", "Memory Genos 1", 54, 54, 0, 127, "**  ", 0,
         0, 6, false, std::nullopt,
         {{true, 9, 63, "St/Le:F#2"}, {false, 9, 0, "F#2"}, {true, 72, 105, "R1:G6"}, {false, 9, 0, ""}}},
        {"no ACMP: the style zone gives way, the top key of a smaller keyboard", "Memory PSR-S975", 36, 48, 0, 0,
         "*** ", 0, 0, 6, false, true,
         {{false, 9, 0, "C1"}, {true, 9, 105, "Left:C2"}, {true, 114, 61, "R1/2:C5"}, {false, 9, 0, ""}}},
        {"zones too narrow for their text show the key alone", "Memory PSR-S975", 36, 48, 0, 0, "*** ", 0, 0, 10,
         false, true,
         {{false, 9, 0, "C1"}, {true, 9, 105, "Left:C2"}, {true, 114, 61, "C5"}, {false, 9, 0, ""}}},
        {"shift above 50 with ACMP, four zones keep a width of 20", "Memory Tyros 5/61", 55, 58, 79, 127, "****", 0, 0,
         6, false, std::nullopt,
         {{true, 9, 65, "Style:G2"}, {true, 74, 32, "Bb2"}, {true, 106, 32, "F#4"}, {true, 138, 39, "R3:G4"}}},
        {"a high right split is capped at 90", "Memory Genos 2", 30, 95, 127, 127, "**  ", 0, 0, 6, false,
         std::nullopt,
         {{true, 9, 24, "F#0"}, {true, 33, 105, "Left:B5"}, {true, 138, 38, "R1:G6"}, {false, -1, -1, ""}}},
        {"splits beyond the scale draw no edge; the zone before runs to the end", "Memory Genos 1", 120, 125, 0, 127,
         "**  ", 0, 0, 6, false, std::nullopt,
         {{false, 9, 0, "C8"}, {false, 9, 0, "F8"}, {true, 9, 166, "R1:G6"}, {false, -1, -1, ""}}},
        {"ensemble with ACMP fills the right part", "Memory Genos 1", 54, 60, 0, 127, "** *", 127, 0, 6, false,
         std::nullopt,
         {{true, 9, 63, "Style:F#2"}, {false, -1, -1, "C3"}, {false, -1, 0, ""}, {true, 72, 106, "ENSEMBLE LR123"}}},
        {"ensemble without ACMP fills the whole bar", "Memory Genos 1", 54, 60, 0, 0, "** *", 127, 0, 6, false, false,
         {{false, 9, 0, "F#2"}, {false, -1, -1, "Left:C3"}, {false, -1, 0, ""}, {true, 9, 169, "ENSEMBLE LR123"}}},
        {"adjacent right zones join under one name", "Memory Genos 1", 40, 47, 48, 127, "****", 0, 0, 6, false,
         std::nullopt,
         {{true, 9, 65, "Style:E1"}, {true, 74, 32, "B1"}, {true, 106, 72, "R1/2/3:G6"}, {false, -1, -1, ""}}},
        {"adjacent right zones too narrow read Rx", "Memory Genos 1", 40, 47, 48, 127, "****", 0, 0, 10, false,
         std::nullopt,
         {{true, 9, 65, "E1"}, {true, 74, 32, "B1"}, {true, 106, 72, "RxG6"}, {false, -1, -1, ""}}},
        {"right 3 alone starts a semitone above the left split", "Memory Genos 1", 36, 59, 72, 0, "*  *", 0, 0, 6,
         false, true,
         {{false, 9, 0, "C1"}, {true, 9, 81, "Left:B2"}, {false, -1, -1, ""}, {true, 90, 86, "R3:C3"}}},
        {"a bass flag names the style split Left", "Memory Genos 1", 54, 54, 0, 0, "**  ", 0, 1, 6, false,
         std::nullopt, {{false, 9, 0, "F#2"}, {true, 9, -1, "Left:F#2"}, {true, -1, -1, "R1:G6"}, {false, 9, 0, ""}}},
    };
    const SplitZoneGeometry geometry; // the bar 169 pixels wide from 9
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A column other than the first, so that a lookup which forgets the memory number finds
        // defaults and fails.
        const int memory = 3;
        // The caption is an input too: the keyboard model is taken from it, which is why the
        // PSR-S975 cases end at C5 and the Genos cases at G6.
        const SplitPointDisplay d =
            splitPointDisplay(analysisFor(c, memory), memory, QLatin1String(c.caption), geometry,
                              FixedWidths(c.pixelsPerChar));
        EXPECT_EQ(d.ShownMemoryNo, memory);
        EXPECT_EQ(d.barText, c.noData ? QStringLiteral("No data available") : QString());
        EXPECT_EQ(d.LinkListSelected, c.linkListSelected);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const SplitZone& zone = d.zones[i];
            EXPECT_EQ(zone.shown, c.zones[i].shown);
            // A left of -1 skips the check. The bass case uses -1 for visible zones as well, since
            // it is about the label and not the position.
            if (c.zones[i].left >= 0) {
                EXPECT_EQ(zone.left, c.zones[i].left);
            }
            if (c.zones[i].width >= 0) {
                EXPECT_EQ(zone.width, c.zones[i].width);
            }
            // A hidden zone may keep a text, such as F#2 after a merge. For a hidden zone an empty
            // expectation means not checked, not that the text must be empty.
            if (zone.shown || *c.zones[i].text) {
                EXPECT_EQ(zone.text, QLatin1String(c.zones[i].text));
            }
        }
    }
}

TEST(SplitPointDisplay, ZoneColoursFollowTheParts)
{
    BankAnalysis a;
    // Splits 40, 47 and 70 are neither equal nor neighbours, so no zones merge and all four keep a
    // colour of their own.
    a.MemorySplitPoints[0][1] = 40;
    a.MemorySplitPoints[1][1] = 47;
    a.MemorySplitPoints[2][1] = 70;
    a.MemoryAcmpState[1] = 127;
    for (int part = 0; part < 4; ++part)
        a.MemoryPartOnFlags[part][1] = QLatin1Char('*');
    const FixedWidths metrics(6);
    SplitPointDisplay d = splitPointDisplay(a, 1, QStringLiteral("Memory Genos 1"), {}, metrics);
    // Colours are written blue, green, red from the high byte down: 0xF0CAA6 is the sky blue
    // mentioned below, and 0x00FFFF is yellow.
    EXPECT_EQ(d.zones[kStyleZone].colour, 0x00FF00u);
    EXPECT_EQ(d.zones[kLeftZone].colour, 0xF0CAA6u);
    EXPECT_EQ(d.zones[kRight12Zone].colour, 0xFFFFFFu);
    EXPECT_EQ(d.zones[kRight3Zone].colour, 0x00FFFFu);

    // ACMP merely set (not on) paints the style zone sky blue; parts that are
    // off keep whatever colour their field had.
    a.MemoryAcmpState[1] = 1;
    a.MemoryPartOnFlags[3][1] = QLatin1Char(' ');
    d = splitPointDisplay(a, 1, QStringLiteral("Memory Genos 1"), {}, metrics);
    EXPECT_EQ(d.zones[kStyleZone].colour, 0xF0CAA6u);
    // No value tells the caller to leave the field's colour alone, which a default such as black
    // would not.
    EXPECT_FALSE(d.zones[kRight3Zone].colour.has_value());
}

TEST(RegistrationPanels, FingeringNamesNotesAndListLines)
{
    // Code 0 gives a single space, not an empty text. Code 5 is a gap among the valid codes, and
    // codes from 15 up give Error, so a stray byte like 200 still yields a caption.
    const std::pair<int, const char*> names[] = {{0, " "},  {1, "Single Finger"}, {5, "Error"},
                                                 {6, "Fingered On Bass"}, {12, "AI Full Keyboard"},
                                                 {14, "Fingered*"}, {15, "Error"}, {16, "Error"}, {200, "Error"}};
    for (const auto& [code, name] : names)
        EXPECT_EQ(fingeringTypeName(code), QLatin1String(name)) << code;

    // The octave is the note divided by 12, less 2: 60 gives 5 - 2 = 3, so C3. 127 gives 10 - 2 =
    // 8 with remainder 7, so G8.
    EXPECT_EQ(noteKey(60), QStringLiteral("C3"));
    EXPECT_EQ(noteKey(0), QStringLiteral("C-2"));
    EXPECT_EQ(noteKey(127), QStringLiteral("G8"));

    BankAnalysis a;
    a.MemoryFingeringType[2] = 6;
    a.MemoryBassFlags[0][2] = 1;
    a.MemoryBassFlags[1][2] = 1;
    // The suffix M.Bass comes from the bass flags set above. Both rows are set, so this check does
    // not show what one of them does alone.
    EXPECT_EQ(fingeringFor(a, 2, true).caption, QStringLiteral("Fingered On Bass M.Bass"));
    EXPECT_TRUE(fingeringFor(a, 2, true).shown);
    EXPECT_FALSE(fingeringFor(a, 2, false).shown) << "the voice view never shows the fingering";
    EXPECT_EQ(fingeringFor(a, 2, false).caption, QStringLiteral("Fingering"));
    // Memory 1 was never filled, so there is no fingering to show even though the view would allow
    // it.
    EXPECT_FALSE(fingeringFor(a, 1, true).shown);

    // The memory number ends at a space or at an asterisk. 0 means no memory and is returned for
    // 11, which is beyond the ten memories, and for a line that starts with no number, so callers
    // must test for it before using the result as an index.
    EXPECT_EQ(memoryOfListLine(QStringLiteral("3 D:/MIDI/a.mid")), 3);
    EXPECT_EQ(memoryOfListLine(QStringLiteral("10*Grand Piano")), 10);
    EXPECT_EQ(memoryOfListLine(QStringLiteral("4 Strings")), 4);
    EXPECT_EQ(memoryOfListLine(QStringLiteral("11 out of range")), 0);
    EXPECT_EQ(memoryOfListLine(QStringLiteral("x not a number")), 0);
}

TEST(RegistrationPanels, LinkedFileDataOfEachList)
{
    BankAnalysis a;
    a.MemoryAcmpState[3] = 127;
    a.MemoryAcmpState[4] = 1;
    // Lies above the limit of 500 that applies to song A. Row 2 in the next line holds the
    // separate value used for audio files.
    a.MemorySongTempo[0][3] = 600;
    a.MemorySongTempo[2][3] = 95;
    a.MemoryByteParams[4][3] = 90;
    a.MemoryStyleTable[0][4] = QStringLiteral("Ending_3");
    a.MemoryStyleTable[1][4] = QStringLiteral("Main_B");
    a.MemoryStyleTable[2][4] = QStringLiteral("On");
    a.MemoryStyleTable[4][4] = QStringLiteral("Off");

    // The call takes the tables by reference and may change them. For song A the tempo 600 is
    // replaced by 0 both in the result and in the table.
    LinkedFileData d = linkedFileData(a, kSongAList, QStringLiteral("3 D:/MIDI/a.mid"), QStringLiteral("Song A"));
    ASSERT_TRUE(d.valid);
    EXPECT_EQ(d.groupCaption, QStringLiteral("Song A Midi Mem:3 ACMP On"));
    EXPECT_EQ(d.volume, 90);
    EXPECT_EQ(d.tempo.kind, TempoScaleKind::Tempo);
    EXPECT_EQ(d.tempo.value, 0);
    EXPECT_EQ(a.MemorySongTempo[0][3], 0) << "a song A tempo over 500 is written back as 0";

    // Puts back the value that the song A call just cleared. Without it the song B check would
    // read 0 and prove nothing.
    a.MemorySongTempo[0][3] = 600;
    // The capital .MID is still recognised as Midi, and the spaces and arrows in front of it do no
    // harm. Song B passes the 600 through because the limit belongs to song A.
    d = linkedFileData(a, kSongBList, QStringLiteral("3 D:/SONG/New Song  >> .MID"), QStringLiteral("Song B"));
    EXPECT_EQ(d.groupCaption, QStringLiteral("Song B Midi Mem:3 ACMP On"));
    EXPECT_EQ(d.tempo.value, 600);
    EXPECT_EQ(a.MemorySongTempo[0][3], 600) << "song B leaves the table alone";

    d = linkedFileData(a, kSongBList, QStringLiteral("3 D:/AUDIO/x.wav"), QStringLiteral("External audio file"));
    // For an audio file the caption does not use the list title passed in. The scale also changes
    // from a tempo to a stretch value, taken from row 2 of the tempo table.
    EXPECT_EQ(d.groupCaption, QStringLiteral("Audio Mem:3 ACMP On"));
    EXPECT_EQ(d.tempo.kind, TempoScaleKind::Stretch);
    EXPECT_EQ(d.tempo.value, 95);

    d = linkedFileData(a, kStyleList, QStringLiteral("4 Cool [Pop] "), QStringLiteral("Int/External style"));
    // Memory 4 holds ACMP 1, which is neither 127 for on nor 0 for off, so the caption gets no
    // ACMP part.
    EXPECT_EQ(d.groupCaption, QStringLiteral("Style Mem:4")) << "ACMP not set appends nothing";
    EXPECT_TRUE(d.switchesEnabled);
    EXPECT_TRUE(d.tempo.noTempo);
    // Stored names replace the general captions: Main_B is used as it is and Ending_3 is shortened
    // to End_3, and both are ticked. SyStart is ticked by the stored On. Intro, FillIn and Break
    // have no stored entry and keep their general captions, unticked.
    const char* captions[7] = {"SyStop", "Intro", "Main_B", "FillIn", "End_3", "Break", "SyStart"};
    const bool ticks[7] = {false, false, true, false, true, false, true};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(d.switches[i].caption, QLatin1String(captions[i])) << i;
        EXPECT_EQ(d.switches[i].checked, ticks[i]) << i;
    }

    // A line without a leading number names no memory, so the result is marked invalid and its
    // other fields should not be used.
    EXPECT_FALSE(linkedFileData(a, kStyleList, QStringLiteral("Cool"), QString()).valid);
    EXPECT_FALSE(linkedFileData(a, 8, QStringLiteral("3 x.txt"), QString()).valid);
}

TEST(RegistrationPanels, VoiceDataOfEachPart)
{
    BankAnalysis a;
    const int m = 2;
    a.MemoryAcmpState[m] = 0;
    a.MemoryPartParams[0][m] = {127, 0, 0, 0};
    // Initial touch set for Left (b1 bit 2) and Right 3 (b2 bit 0); sustain for Right 2.
    a.MemoryPartParams[1][m] = {127, 0x04, 0x01, 0};
    a.MemoryPartParams[2][m] = {127, 0x02, 0, 0};
    // The last byte belongs to Left. The rows for mono, DSP and variation all count Right 1, Right
    // 2, Right 3, Left.
    a.MemoryPartParams[3][m] = {0, 0, 0, 127};   // mono: Left
    a.MemoryPartParams[4][m] = {127, 0, 0, 0};   // DSP: Right 1
    a.MemoryPartParams[5][m] = {0, 0, 127, 0};   // variation: Right 3
    // Same order as the rows above, so the insertion effect for Left is 4 and for Right 1 it is 1.
    a.MemoryPartItemCount[m] = {1, 2, 3, 4};
    // The volume rows start with Left instead: Left reads 100 and Right 1 reads 101. Different
    // numbers per row make a mix-up of the two orders visible.
    for (int row = 0; row < 4; ++row)
        a.MemoryByteParams[row][m] = quint8(100 + row);

    struct Case {
        int list;
        const char* caption;
        int volume;
        // Positions 2 to 6 are initial touch, sustain, mono, DSP and variation. For Left, touch
        // and mono are set, hence ticks at 2 and 4. Position 1 is ticked for all four parts and
        // does not depend on the part.
        std::array<bool, 7> checked;
        const char* effect;
    };
    const Case cases[] = {
        {kVoiceLeftList, "Voice L Mem: 2 ACMP Off", 100, {false, true, true, false, true, false, false}, "4"},
        {kVoiceRight1List, "Voice R1 Mem: 2 ACMP Off", 101, {false, true, false, false, false, true, false}, "1"},
        {kVoiceRight2List, "Voice R2 Mem: 2 ACMP Off", 102, {false, true, false, true, false, false, false}, "2"},
        {kVoiceRight3List, "Voice R3 Mem: 2 ACMP Off", 103, {false, true, true, false, false, false, true}, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const VoiceData d = voiceData(a, c.list, m);
        EXPECT_TRUE(d.partShown);
        EXPECT_EQ(d.groupCaption, QLatin1String(c.caption));
        EXPECT_EQ(d.volume, c.volume);
        EXPECT_EQ(d.checked, c.checked);
        EXPECT_EQ(d.insertionEffect, QLatin1String(c.effect));
    }

    // List 0 is no voice list, so only the values common to the memory are filled in. The result
    // is still valid; partShown tells the caller to hide the fields of a single part.
    const VoiceData common = voiceData(a, 0, m);
    EXPECT_TRUE(common.valid);
    EXPECT_FALSE(common.partShown);
    EXPECT_EQ(common.groupCaption, QStringLiteral(" Voice Data "));
    EXPECT_TRUE(common.checked[1]);
    // A negative memory number must be refused before it is used as an index into the tables.
    EXPECT_FALSE(voiceData(a, kVoiceLeftList, -1).valid);
}

} // namespace
} // namespace brenkolt::bank
