// The Data group's values from the analyser's per-memory tables.

#include "bank/registration_panels.h"

#include "foundation/captions.h"

namespace brenkolt::bank {

namespace {

// Turns the analyser's per-memory tables into plain display values: a clicked link's switches,
// volume and tempo, a clicked voice's switches and volume, and the split points laid out as
// coloured zones. The memory number is range-checked before it is used as a table index, and a bad
// one returns the default result. linkedFileData takes its number from the list line through
// memoryOfListLine and adds the fingering box through fingeringFor. splitPointDisplay is the long
// one: it decides which zones exist, spaces them on a 104-key scale, converts keys to pixels and
// last fits the texts to the widths.
constexpr quint32 kLime = 0x00FF00;
// Red sits in the low byte, so this colour is blue 0xF0, green 0xCA and red 0xA6, and 0x00FFFF is
// yellow.
constexpr quint32 kSkyBlue = 0xF0CAA6;
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kYellow = 0x00FFFF;

// Indexed with note % 12 and no further check, so the notes passed in must not be negative.
const char* const kNoteNames[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

bool validMemory(int memory)
{
    return memory >= 1 && memory <= kMaxMemories;
}

// State 1 gives no text in the link view, which passes true, but reads as off in the voice view,
// which passes false.
QString acmpText(quint8 state, bool notSetCounts)
{
    if (state == 127)
        return foundation::caption(" ACMP On");
    if (state == 1 && notSetCounts)
        return {};
    return foundation::caption(" ACMP Off");
}

// A song link counts as MIDI by its extension or as the keyboard's own new song.
bool isMidiLink(const QString& text)
{
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : text.mid(dot).toUpper();
    return extension == QLatin1String(".MID") || text.contains(QLatin1String("/New Song"));
}

// The style tempo text as a number; the analyser writes it in decimal, so
// anything else is treated as no tempo.
std::optional<int> styleTempo(const BankAnalysis& a, int m)
{
    // Row 3 is the tempo text; the multi pad list reads the same row through this function.
    const QString& text = a.MemoryStyleTable[3][m];
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// Where one voice list finds its values in the shared tables. The volume row and the part byte
// count differently: Left is volume row 0 but part byte 3.
struct PartColumn {
    const char* caption;
    int volumeRow;
    int partByte;   // byte of MemoryPartParams rows 3 to 5 and of MemoryPartItemCount
    int touchByte;  // byte holding the initial-touch and sustain bit
    int touchBit;
};

// Indexed by list - kVoiceLeftList, so the order must stay that of the VoiceList enum.
const PartColumn kParts[4] = {
    {"Voice L Mem: ", 0, 3, 1, 2},
    {"Voice R1 Mem: ", 1, 0, 1, 0},
    {"Voice R2 Mem: ", 2, 1, 1, 1},
    {"Voice R3 Mem: ", 3, 2, 2, 0},
};

} // namespace

// Code 0 gives a blank, though fingeringFor returns before it would ask for that one. The gaps 5,
// 8 to 11 and 13 fall through to the default.
QString fingeringTypeName(int code)
{
    switch (code) {
    case 0: return QStringLiteral(" ");
    case 1: return QStringLiteral("Single Finger");
    case 2: return QStringLiteral("Multi Finger");
    case 3: return QStringLiteral("AI Fingered");
    case 4: return QStringLiteral("Fingered");
    case 6: return QStringLiteral("Fingered On Bass");
    case 7: return QStringLiteral("Full Keyboard");
    case 12: return QStringLiteral("AI Full Keyboard");
    case 14: return QStringLiteral("Fingered*");
    default: return QStringLiteral("Error");
    }
}

QString noteKey(int note)
{
    // Integer division gives the octave: 54 is index 6 and 54 / 12 - 2 = 2, so "F#2".
    return QLatin1String(kNoteNames[note % 12]) + QString::number(note / 12 - 2);
}

FingeringShown fingeringFor(const BankAnalysis& a, int m, bool linkView)
{
    FingeringShown out;
    if (!validMemory(m))
        return out;
    const int code = a.MemoryFingeringType[m];
    // The early return leaves shown false and the caption at its default "Fingering".
    if (code == 0 || !linkView)
        return out;
    out.shown = true;
    out.caption = fingeringTypeName(code);
    if (a.MemoryBassFlags[0][m] == 1 && a.MemoryBassFlags[1][m] == 1)
        out.caption += QStringLiteral(" M.Bass");
    return out;
}

int memoryOfListLine(const QString& line)
{
    // "3* Piano" is cut to "3*" at the blank and to "3" at the mark. A line that starts with a
    // blank has an empty first section, which fails the conversion and returns 0.
    QString text = line.section(QLatin1Char(' '), 0, 0);
    const qsizetype mark = text.indexOf(QLatin1Char('*'));
    if (mark >= 0)
        text.truncate(mark);
    bool ok = false;
    const int memory = text.trimmed().toInt(&ok);
    return ok && validMemory(memory) ? memory : 0;
}

// The analysis is not const because a song A tempo above 500 is reset in the table itself, so
// later reads see 0 as well.
LinkedFileData linkedFileData(BankAnalysis& a, int list, const QString& itemText, const QString& listCaption)
{
    LinkedFileData out;
    const int m = memoryOfListLine(itemText);
    if (m == 0)
        return out;
    out.valid = true;
    out.memory = m;
    const char* const captions[7] = {"SyStop", "Intro", "Main", "FillIn", "End", "Break", "SyStart"};
    for (int i = 0; i < 7; ++i)
        out.switches[i].caption = QLatin1String(captions[i]);
    const QString memoryText = itemText.section(QLatin1Char(' '), 0, 0).trimmed();
    const QString acmp = acmpText(a.MemoryAcmpState[m], true);
    out.fingering = fingeringFor(a, m, true);
    // The box caption decides only whether a "Song A " or "Song B " prefix is added; the list
    // number picks the table rows.
    const bool songBox = listCaption.contains(QLatin1String("Song"));

    switch (list) {
    case kSongAList:
    case kSongBList: {
        const bool songA = list == kSongAList;
        out.volume = a.MemoryByteParams[songA ? 4 : 6][m];
        const QString prefix = !songBox ? QString() : songA ? QStringLiteral("Song A ") : QStringLiteral("Song B ");
        out.tempo.show = true;
        if (isMidiLink(itemText)) {
            // The keyboard stores no tempo above 500 for a MIDI song; the table
            // keeps what the scale shows.
            if (songA && a.MemorySongTempo[0][m] > 500)
                a.MemorySongTempo[0][m] = 0;
            out.tempo.kind = TempoScaleKind::Tempo;
            out.tempo.value = a.MemorySongTempo[0][m];
            out.groupCaption = prefix + foundation::caption("Midi Mem:");
        } else {
            out.tempo.kind = TempoScaleKind::Stretch;
            // The stretch has a row for each song, 1 for A and 2 for B.
            out.tempo.value = a.MemorySongTempo[songA ? 1 : 2][m];
            out.groupCaption = prefix + foundation::caption("Audio Mem:");
        }
        break;
    }
    case kStyleList: {
        out.switchesEnabled = true;
        out.groupCaption = foundation::caption("Style Mem:");
        out.volume = a.MemoryByteParams[5][m];
        out.tempo.show = true;
        out.tempo.kind = TempoScaleKind::Tempo;
        if (const std::optional<int> tempo = styleTempo(a, m)) {
            out.tempo.value = *tempo;
        } else {
            // noTempo tells the window that there is no real tempo; the 1 is just a filler value.
            out.tempo.value = 1;
            out.tempo.noTempo = true;
        }
        // This one text names the section the style starts with, and the tests below look for its
        // kind to tick the matching switch and, except for Break, to replace its caption.
        const QString& start = a.MemoryStyleTable[0][m];
        if (start.contains(QLatin1String("Intro")))
            out.switches[1] = {start, true};
        if (start.contains(QLatin1String("Fill")))
            out.switches[3] = {start, true};
        if (a.MemoryStyleTable[2][m].contains(QLatin1String("On")))
            out.switches[6].checked = true;
        if (a.MemoryStyleTable[4][m].contains(QLatin1String("On")))
            out.switches[0].checked = true;
        out.switches[2] = {a.MemoryStyleTable[1][m], true};
        // "Ending_" has seven characters, so mid(7, 1) takes the letter after it: "Ending_A"
        // becomes "End_A".
        if (start.contains(QLatin1String("Ending_")))
            out.switches[4] = {QStringLiteral("End_") + start.mid(7, 1), true};
        if (start.contains(QLatin1String("Break")))
            out.switches[5].checked = true;
        break;
    }
    case kMultiPadList: {
        out.groupCaption = foundation::caption("Mpad  Mem:");
        out.volume = a.MemoryByteParams[7][m];
        if (const std::optional<int> tempo = styleTempo(a, m)) {
            out.tempo.show = true;
            out.tempo.kind = TempoScaleKind::Tempo;
            out.tempo.value = *tempo;
        } else {
            // show stays false here, unlike for a style without a tempo.
            out.tempo.noTempo = true;
        }
        break;
    }
    default:
        // memory and fingering are already filled in at this point, so callers have to test valid
        // before using the rest.
        out.valid = false;
        return out;
    }
    // Common tail of the four lists, giving for example "Style Mem:" + "3" + " ACMP On".
    out.groupCaption += memoryText + acmp;
    return out;
}

VoiceData voiceData(const BankAnalysis& a, int list, int m)
{
    VoiceData out;
    if (!validMemory(m))
        return out;
    out.valid = true;
    // Harmony belongs to the memory and not to a part, so it is set before the list is checked.
    out.checked[1] = a.MemoryPartParams[0][m][0] == 127;
    // Keeps the index into kParts within 0 to 3. The result is still valid, with partShown false.
    if (list < kVoiceLeftList || list > kVoiceRight3List)
        return out;
    const PartColumn& part = kParts[list - kVoiceLeftList];
    out.partShown = true;
    out.groupCaption = foundation::caption(part.caption) + QString::number(m) + acmpText(a.MemoryAcmpState[m], false);
    out.volume = a.MemoryByteParams[part.volumeRow][m];
    // Byte 0 of the row must be 127 and the part's own bit must be set. For Right 2 that is byte
    // 1, bit 1, so a byte 1 of value 2 ticks the switch.
    const auto partBitSet = [&](int row) {
        const PartBytes& bytes = a.MemoryPartParams[row][m];
        return bytes[0] == 127 && (bytes[part.touchByte] >> part.touchBit & 1) != 0;
    };
    out.checked[2] = partBitSet(1);
    out.checked[3] = partBitSet(2);
    // Rows 3 to 5 fill switches 4 to 6, and here a whole byte per part holds 127 for on.
    for (int row = 3; row <= 5; ++row)
        out.checked[row + 1] = a.MemoryPartParams[row][m][part.partByte] == 127;
    out.insertionEffect = QString::number(a.MemoryPartItemCount[m][part.partByte]);
    return out;
}

SplitPointDisplay splitPointDisplay(const BankAnalysis& a, int m, const QString& modelCaption,
                                    const SplitZoneGeometry& g, const ZoneTextMetrics& metrics)
{
    SplitPointDisplay out;
    const auto captionHas = [&](const char* text) { return modelCaption.contains(QLatin1String(text)); };
    // Highest key named in the right-hand zone texts; it depends on the model caption alone.
    const QString top = captionHas("Genos") || captionHas("76") ? QStringLiteral("G6") : QStringLiteral("C5");
    // These flags say which zones will be drawn. They start as what the model allows and are
    // cleared below for parts that are off in this memory.
    bool st = true, le = true, r12 = true;
    bool r3 = captionHas("Genos") || captionHas("76") || captionHas("SX") || captionHas("Tyros");

    out.ShownMemoryNo = m;
    std::array<SplitZone, 4>& z = out.zones;
    // Set before the early returns, so hidden zones also have a defined left edge.
    for (SplitZone& zone : z)
        zone.left = g.styleZoneLeft;
    if (!validMemory(m))
        return out;
    const int s0 = a.MemorySplitPoints[0][m];
    const int s1 = a.MemorySplitPoints[1][m];
    const int s2 = a.MemorySplitPoints[2][m];
    // The third split point is not looked at here: without the first two the "No data available"
    // text stays.
    if (s0 == 0 && s1 == 0)
        return out;
    out.barText.clear();

    const int acmp = a.MemoryAcmpState[m];
    const bool left = a.MemoryPartOnFlags[0][m] == QLatin1Char('*');
    const bool right1 = a.MemoryPartOnFlags[1][m] == QLatin1Char('*');
    const bool right2 = a.MemoryPartOnFlags[2][m] == QLatin1Char('*');
    const bool right3 = a.MemoryPartOnFlags[3][m] == QLatin1Char('*');
    if (acmp == 0)
        st = false;
    if (!left)
        le = false;
    if (!right1 && !right2)
        r12 = false;
    if (!right3)
        r3 = false;
    // When style and left share a split, the left zone is dropped and the style zone stands for
    // both, labelled "St/Le:".
    const bool sameSplit = s0 == s1 && st && le;
    if (sameSplit)
        le = false;
    // True when right 3 starts on the key directly above the style or left split, for example 54
    // and 55. The right zones are then joined further down.
    const bool adjacent = s0 + 1 == s2 || s1 + 1 == s2;

    if (st)
        z[kStyleZone].colour = acmp == 127 ? kLime : kSkyBlue;
    if (le)
        z[kLeftZone].colour = kSkyBlue;
    if (r12)
        z[kRight12Zone].colour = kWhite;
    if (r3)
        z[kRight3Zone].colour = kYellow;

    // Scale positions: high splits are drawn an octave and a fifth lower so
    // that the zones above them keep room, and every zone keeps a minimum width.
    int p[3] = {s0, s1, s2};
    // A style split above 50 counts only with ACMP on, a left split above 50 counts in any case.
    // Splits 60, 66 and 80 move to 45, 51 and 65; a position of 15 or less stays where it is.
    if ((s0 > 50 && acmp == 127) || s1 > 50) {
        for (int& position : p) {
            if (position - 15 > 0)
                position -= 15;
        }
    }
    // Four separate zones have to share the scale, so they get a smaller minimum. Continuing with
    // 45, 51 and 65, the left split is pushed to 65 and the right one to 85.
    const int minimum = st && le && r12 && r3 && p[0] != p[1] ? 20 : 30;
    if (p[1] != 0) {
        if (p[1] - p[0] < minimum)
            p[1] = p[0] + minimum;
        if (p[2] - p[1] < minimum)
            p[2] = p[1] + minimum;
    }
    // Keeps keys free at the top of the scale for the last zone; the 85 from above becomes 80.
    if (p[1] < 76 && p[2] > 80)
        p[2] = 80;
    else if (p[2] > 90)
        p[2] = 90;

    // Pixels per key. The default geometry gives 169 / 104 = 1.625, and span cuts the product
    // down, so 45 keys are 73 pixels.
    const double unit = double(g.barLeft + g.barWidth - g.scaleLeft) / kSplitScaleKeys;
    const auto span = [unit](int keys) { return int(keys * unit); };
    std::array<int, kSplitScaleKeys + 1> marks{};
    // Positions off the scale are dropped instead of written past the array. If two zones land on
    // one position, the later call wins.
    const auto mark = [&marks](int position, int value) {
        if (position >= 0 && position <= kSplitScaleKeys)
            marks[position] = value;
    };
    if (st)
        mark(p[0], 1);
    if (le)
        mark(p[1], 2);
    if (r12)
        mark(p[2], 3);

    // x is the pixel where the next zone starts, previous the key of the last mark, and last the
    // kind of zone placed most recently; 4 stands for right 3.
    int x = z[kStyleZone].left;
    int previous = 1;
    int last = 0;
    const auto place = [&](SplitZone& zone, int i) {
        zone.left = x;
        zone.width = span(i - previous);
        previous = i;
        x = zone.left + zone.width;
        zone.shown = true;
    };
    // Walks the keys from low to high, ending a zone at each mark. Marks 45, 65 and 80 give widths
    // of 73, 32 and 24 pixels, and right 3 takes the remaining 24 keys as 39 pixels.
    for (int i = 1; i <= kSplitScaleKeys; ++i) {
        if (marks[i] == 1) {
            last = 1;
            z[kStyleZone].width = span(i);
            x = z[kStyleZone].left + z[kStyleZone].width;
            previous = i;
            z[kStyleZone].shown = true;
        } else if (marks[i] == 2) {
            last = 2;
            place(z[kLeftZone], i);
        } else if (marks[i] == 3) {
            last = 3;
            place(z[kRight12Zone], i);
        }
        if (i == kSplitScaleKeys && r3) {
            last = 4;
            z[kRight3Zone].left = x;
            z[kRight3Zone].width = span(kSplitScaleKeys - previous);
        }
    }
    if (r3)
        z[kRight3Zone].shown = true;
    // With right 3 off, right 1/2 ended at its mark, so the keys above that mark are added to its
    // width.
    if (last == 3) {
        z[kRight12Zone].width += span(kSplitScaleKeys - previous);
    } else if ((last == 1 || last == 2 || last == 0) && (le || r12)) {
        // Fills the rest of the scale when no right 1/2 mark was met. With left on and both right
        // parts off this zone still appears, but without a colour.
        z[kRight12Zone].left = x;
        z[kRight12Zone].width = last == 0 ? span(kSplitScaleKeys) : span(kSplitScaleKeys - previous);
        z[kRight12Zone].shown = true;
    }

    // Key names come from the stored split points; the shifted values in p serve for drawing.
    const QString key0 = noteKey(s0);
    QString styleText = (sameSplit ? QStringLiteral("St/Le:") : QStringLiteral("Style:")) + key0;
    if (a.MemoryBassFlags[0][m] == 1)
        styleText = QStringLiteral("Left:") + key0;
    else if (acmp == 0)
        out.LinkListSelected = true;
    // The prefix is dropped when the full text would not be narrower than the zone.
    z[kStyleZone].text = metrics.textWidth(styleText) < z[kStyleZone].width ? styleText : key0;
    const QString key1 = noteKey(s1);
    const QString leftText = QStringLiteral("Left:") + key1;
    z[kLeftZone].text = metrics.textWidth(leftText) < z[kLeftZone].width ? leftText : key1;

    const bool ensemble = a.MemoryEnsembleState[m] == 127;
    // An ensemble takes over the whole bar, or the part right of the style zone when there is an
    // ACMP state, and is drawn in the right 3 zone.
    if (ensemble) {
        if (acmp == 0) {
            out.LinkListSelected = false;
            z[kStyleZone].width = 0;
            z[kStyleZone].shown = false;
            z[kRight3Zone].left = g.barLeft;
            z[kRight3Zone].width = g.barWidth;
            z[kRight3Zone].shown = true;
        } else {
            z[kRight3Zone].left = z[kStyleZone].left + z[kStyleZone].width;
            z[kRight3Zone].width = g.barWidth - z[kStyleZone].width;
            // Swaps the words before the colon for "Style", so "St/Le:F#2" becomes "Style:F#2".
            const QString old = z[kStyleZone].text;
            const qsizetype colon = old.indexOf(QLatin1Char(':'));
            z[kStyleZone].text = QStringLiteral("Style") + (colon < 0 ? old : old.mid(colon));
        }
        z[kLeftZone].shown = false;
        // Hiding this zone also skips the right 1/2 text block below, which would otherwise change
        // the right 3 zone again.
        z[kRight12Zone].width = 0;
        z[kRight12Zone].shown = false;
        z[kRight3Zone].text = QStringLiteral("ENSEMBLE LR123");
    }

    if (z[kRight12Zone].shown) {
        QString prefix;
        if (right1 && right2) {
            prefix = QStringLiteral("R1/2:");
        } else {
            if (right1)
                prefix = QStringLiteral("R1:");
            if (right2)
                prefix = QStringLiteral("R2:");
        }
        // Name of the key just below the right 3 split. 67 gives "F#3"; 60 is a C, where the index
        // would become -1 and the octave changes, so it is built separately as "B2".
        const QString keyBelow = s2 % 12 == 0 ? QStringLiteral("B") + QString::number(s2 / 12 - 3)
                                              : QLatin1String(kNoteNames[s2 % 12 - 1]) + QString::number(s2 / 12 - 2);
        SplitZone& zone = z[kRight12Zone];
        // Separate right zones: right 1/2 ends below the right 3 split, or at the top key when
        // right 3 is off.
        if (!adjacent || !right3) {
            const QString end = right3 ? keyBelow : top;
            const QString text = prefix + end;
            zone.text = zone.width < metrics.textWidth(text) - 2 ? end : text;
        } else {
            QString text = prefix;
            if (right1 && right2)
                text = QStringLiteral("R1/2/3:") + top;
            else if (right2)
                text = QStringLiteral("R2/3:") + top;
            else if (right1)
                text = QStringLiteral("R1/3:") + top;
            // Right 3 covers the same keys as right 1/2 here, so one zone carries the joint label
            // over all the space beside style and left. Hiding right 3 also keeps the next block
            // from labelling it.
            z[kRight3Zone].shown = false;
            zone.width = g.barWidth - z[kStyleZone].width - z[kLeftZone].width;
            zone.text = zone.width < metrics.textWidth(text) - 2 ? QStringLiteral("Rx") + top : text;
        }
    }

    if (z[kRight3Zone].shown && a.MemoryEnsembleState[m] == 0) {
        QString prefix = QStringLiteral("R3:");
        if (p[2] - 1 == p[1]) {
            prefix.clear();
            if (right1 && right2) {
                prefix = QStringLiteral("R1/2/3:");
            } else {
                if (right1)
                    prefix = QStringLiteral("R1/3:");
                if (right2)
                    prefix = QStringLiteral("R2/3:");
            }
        }
        QString key = noteKey(s2);
        if (!right1 && !right2 && right3) {
            prefix = QStringLiteral("R3:");
            // With right 3 alone the label names the key above the left split instead of s2: 54
            // gives "G2", and 59, a B, steps into the next octave as "C3".
            key = s1 % 12 == 11 ? QStringLiteral("C") + QString::number(s1 / 12 - 1)
                                : QLatin1String(kNoteNames[s1 % 12 + 1]) + QString::number(s1 / 12 - 2);
        }
        SplitZone& zone = z[kRight3Zone];
        zone.text = zone.width < metrics.textWidth(prefix + key) ? key : prefix + key;
    }
    return out;
}

} // namespace brenkolt::bank
