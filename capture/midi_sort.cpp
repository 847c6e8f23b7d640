// "MIDI Sort": the category of each line, its number from the category's
// block, the block headers and the sort that gathers each block.

#include "capture/midi_sort.h"

#include "script/script_editor.h"
#include "script/script_lines.h"

#include <algorithm>

namespace brenkolt::capture {

namespace {

// A table longer than this is sorted only in its first lines.
constexpr int kMidiSortMaxLines = 64000;
constexpr int kMidiSortTableHeight = 329;

// The refusals, language keys.
const QString kOnlyForVoiceSets = QStringLiteral("17296");
const QString kControlCharactersFound = QStringLiteral("17297");

// The counters of "unsorted" ([0]) and channels 0 to 15 ([c + 1]): where
// each starts, and the first number of the next block.
int sortCounterStart(int category)
{
    // The caller raises the counter before using it, so channel 2 (category 3) starts at 3004 and
    // its first line gets 3005. That keeps it above its header, which is numbered 3000.
    return category == 0 ? 4 : 1000 * category + 4;
}

int sortBlockLimit(int category)
{
    // One above the highest number given out: category 3 returns 4001, so its lines stop at 4000.
    return category == 0 ? 1001 : 1000 * (category + 1) + 1;
}

// Lower-case letters give -1 as well, so a caller that wants to accept them converts to upper case
// first.
int upperHexDigit(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - u'0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - u'A' + 10;
    return -1;
}

bool inList(const QString& text, std::initializer_list<const char*> list)
{
    return std::any_of(list.begin(), list.end(), [&text](const char* item) { return text == QLatin1String(item); });
}

} // namespace

bool SortCategories::any() const
{
    return std::any_of(given.begin(), given.end(), [](bool g) { return g; });
}

// The order of the tests matters. A part named in the comment wins over the bytes, then come the
// longer code patterns, then the shorter ones, and each of these groups returns once it has a
// match. The last three patterns do not return and lead to the "unsorted" test at the end.
SortCategories MidiSortCategories(const QString& Code, const QString& Text)
{
    SortCategories s;
    const auto channel = [&s](int c) { s.given[std::size_t(c + 1)] = true; };
    if (!Code.startsWith(QLatin1String("F0"))) {
        // A channel message: its status byte's second digit is the channel.
        const int digit = Code.size() > 1 ? upperHexDigit(Code.at(1).toUpper()) : -1;
        // "C205" goes to channel 2. Without a hex digit in second place no category is set, and
        // the caller makes up a number of its own.
        if (digit >= 0)
            channel(digit);
        return s;
    }

    // The insertion lines written for the parts name their part in the
    // comment ("Part: R1"); the text compared holds no blanks.
    if (Code.contains(QLatin1String("F043104C03"))) {
        static const char* const parts[] = {"Part:R1", "Part:R2", "Part:R3", "Part:Left"};
        for (int p = 0; p < 4; ++p) {
            if (Text.contains(QLatin1String(parts[p]))) {
                channel(p);
                break;
            }
        }
    }
    if (s.any())
        return s;

    // The comparison covers the whole 20-character message including its closing F7, and a match
    // is unsorted without any channel.
    if (Code.left(20) == QLatin1String("F0437301500501012AF7")) {
        s.given[0] = true;
        return s;
    }
    const QString head16 = Code.left(16).toUpper();
    static const char* const partPairs[4][2] = {{"F043730150080000", "F043730150080003"},
                                                {"F043730150080100", "F043730150080103"},
                                                {"F043730150080200", "F043730150080203"},
                                                {"F043730150080300", "F043730150080303"}};
    for (int p = 0; p < 4; ++p) {
        if (head16 == QLatin1String(partPairs[p][0]) || head16 == QLatin1String(partPairs[p][1])) {
            channel(p);
            return s;
        }
    }

    const QString head14 = Code.left(14);
    if (inList(head14, {"F0437301500800", "F0437301500400", "F0437301510800", "F0437301510400"}))
        channel(0);
    else if (inList(head14, {"F0437301500801", "F0437301500401", "F0437301510801"}))
        channel(1);
    else if (inList(head14, {"F0437301500802", "F0437301500402", "F0437301510802"}))
        channel(2);
    else if (inList(head14, {"F0437301500803", "F0437301500403", "F0437301510803"}))
        channel(3);
    if (s.any())
        return s;

    const QString head12 = Code.left(12).toUpper();
    // The twelfth character is the channel, so F043104C0804 goes to channel 4. The size test keeps
    // a shorter code from being read past its end.
    if (head12.size() == 12 && head12.startsWith(QLatin1String("F043104C080")) && upperHexDigit(head12.at(11)) >= 0)
        channel(upperHexDigit(head12.at(11)));
    // Here the channel comes from the four characters after the address digit, not from that
    // digit, which only has to be hex: 0C03 gives channel 2.
    if (Code.size() >= 16 && Code.startsWith(QLatin1String("F043104C030")) && upperHexDigit(Code.at(11)) >= 0) {
        const QString value = Code.mid(12, 4);
        static const char* const connects[] = {"0C01", "0C02", "0C03", "0C04"};
        for (int p = 0; p < 4; ++p) {
            if (value == QLatin1String(connects[p]))
                channel(p);
        }
    }
    if (Code.size() >= 12 && Code.startsWith(QLatin1String("F043104C0A0"))) {
        const int digit = upperHexDigit(Code.at(11));
        if (digit >= 0 && digit <= 3)
            channel(digit);
    }
    // Only channels 0 to 3 are looked at, so a message for channel 4 or above is marked unsorted
    // besides its channel.
    if (!s.given[1] && !s.given[2] && !s.given[3] && !s.given[4])
        s.given[0] = true;
    return s;
}

// Lines are renumbered in place from the counter of their category, fresh headers are appended,
// and the final sort by number brings each block together. Nothing is moved before that sort, so
// the numbers alone decide the order.
void MidiSort(script::ScriptEditor& editor)
{
    script::ScriptEditor& e = editor;
    script::ScriptControls& c = e.controls;
    script::ScriptTable& table = e.scriptTable;
    script::ScriptView& view = e.view();

    if (e.state.ScriptSourceMode != QLatin1Char('V')) {
        view.showMessage(foundation::UserMessage::alert(kOnlyForVoiceSets));
        return;
    }
    if (table.isEmpty())
        return;
    c.clock.checked = false;
    e.SetRunMode(false);
    view.setTableVisible(false);
    // The guard object that brings the window back does not exist yet, so this refusal has to undo
    // the steps above by hand.
    if (e.ScriptHasControlLines(QLatin1Char('1'))) {
        view.setTableVisible(true);
        e.SetRunMode(true);
        view.controlsChanged();
        view.showMessage(foundation::UserMessage::alert(kControlCharactersFound));
        return;
    }

    c.runLabelVisible = false;
    view.controlsChanged();
    // Indexed by channel and used only for the header texts; the answer to the question below
    // changes the labels of channels 1 to 3, not where lines go.
    std::array<QString, 16> names = {
        QStringLiteral("Right_1"),    QStringLiteral("Left"),       QStringLiteral("Right_2"),
        QStringLiteral("Right_3"),    QStringLiteral("Multipad_1"), QStringLiteral("Multipad_2"),
        QStringLiteral("Multipad_3"), QStringLiteral("Multipad_4"), QStringLiteral("Rhythm_1"),
        QStringLiteral("Rhythm_2"),   QStringLiteral("Bass"),       QStringLiteral("Chord_1"),
        QStringLiteral("Chord_2"),    QStringLiteral("Pad"),        QStringLiteral("Phrase_1"),
        QStringLiteral("Phrase_2")};
    if (view.ask(foundation::UserMessage{QStringLiteral("17283"), {}, {}, {}, foundation::UserMessage::Kind::Question})) {
        names[1] = QStringLiteral("Right_2");
        names[2] = QStringLiteral("Right_3");
        names[3] = QStringLiteral("Left");
    }

    e.host().setMidiInputBlocked(true);
    // Keyboard input and the window come back also when a step throws.
    struct Restore {
        script::ScriptEditor& e;
        ~Restore()
        {
            e.SetRunMode(true);
            e.view().hideProgress();
            e.controls.helpPictureVisible = false;
            e.controls.runLabelVisible = true;
            e.view().setTableVisible(true);
            e.host().setMidiInputBlocked(false);
            e.view().controlsChanged();
        }
    } restore{e};

    c.tableHeight = kMidiSortTableHeight;
    view.showProgress(table.lineCount());
    view.setTableVisible(false);
    c.helpPictureVisible = true;
    view.controlsChanged();

    std::array<int, 17> counters{};
    for (int i = 0; i < 17; ++i)
        counters[std::size_t(i)] = sortCounterStart(i);

    // Declared after the guard and therefore destroyed before it: the batch ends before the table
    // is shown again, also when a step throws.
    script::ScriptTableBatch batch(table);
    // The loop has no step of its own. After a deletion the next line has moved up to index t, so
    // t must stay; each path that keeps its line raises it.
    for (int t = 0; t < table.lineCount() && t < kMidiSortMaxLines;) {
        view.setProgress(t);
        if (t % 10 == 0)
            e.pumpEvents();
        const QString line = table.line(t);
        if (line.trimmed().isEmpty()) {
            table.deleteLine(t);
            continue;
        }
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const QString rest = colon >= 0 ? line.mid(colon + 1) : line;
        // This mark lasts only on a line without code, such as a pure comment; a line with code is
        // written anew further down with its block number.
        if (rest.contains(QLatin1String("FILE"), Qt::CaseInsensitive))
            table.setLine(t, QStringLiteral("-0000:") + rest);
        if (rest.trimmed().isEmpty()) {
            ++t;
            continue;
        }
        const QString kept = rest.trimmed();
        QString squeezed = rest;
        squeezed.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
        static const char* const headers[] = {";***Channel:",     ";***Unsortedcommands", ";***PartR1file",
                                              ";***PartR2file",   ";***PartR3file",       ";***PartLeftfile",
                                              ";***OTS1file",     ";***OTS2file",         ";***OTS3file",
                                              ";***OTS4file"};
        // Headers of an earlier run are removed here and written again after the loop, otherwise
        // each run would add another set.
        if (std::any_of(std::begin(headers), std::end(headers),
                        [&squeezed](const char* h) { return squeezed.contains(QLatin1String(h)); })) {
            table.deleteLine(t);
            continue;
        }
        QString code = rest;
        code.remove(QLatin1Char(' '));
        // The code ends at whichever comes first, semicolon or tab; cutting at both in turn gives
        // that result in either order.
        for (QChar end : {QLatin1Char(';'), QLatin1Char('\t')}) {
            const qsizetype at = code.indexOf(end);
            if (at >= 0)
                code.truncate(at);
        }
        code = code.trimmed();
        // A line with only a comment uses up no number and keeps the one it has.
        if (code.isEmpty()) {
            ++t;
            continue;
        }

        const SortCategories categories = MidiSortCategories(code, squeezed);
        // Without a category the code's second character serves as the number: "XY" becomes 0000Y,
        // and a code of one character 00000.
        QString number = categories.any() || code.size() < 2 ? QString() : code.mid(1, 1).toUpper();
        // Each category given raises its own counter, but the last one sets the number. A line
        // that is both unsorted and on channel 4 therefore lands in the block of channel 4.
        for (std::size_t i = 0; i < counters.size(); ++i) {
            if (!categories.given[i])
                continue;
            const int value = ++counters[i];
            // A full block keeps giving its last number.
            number = QString::number(qMin(value, sortBlockLimit(int(i)) - 1));
        }
        // Padding to five digits keeps all numbers the same width: 3005 becomes 03005, and the
        // highest possible one, 17000, still fits.
        number = (QStringLiteral("00000") + number).right(5);

        const qsizetype semicolon = kept.indexOf(QLatin1Char(';'));
        // Only the part before the semicolon is formatted; the comment is put back exactly as it
        // was.
        QString formatted = script::FormatScriptLine(semicolon >= 0 ? kept.left(semicolon) : kept);
        // The ": " written below already brings one blank, so a leading one is dropped here.
        if (formatted.startsWith(QLatin1Char(' ')))
            formatted.remove(0, 1);
        table.setLine(t, number + QStringLiteral(": ") + formatted + (semicolon >= 0 ? kept.mid(semicolon) : QString()));
        ++t;
    }

    table.append(QStringLiteral("00000:  \t;*** Unsorted commands ***"));
    for (int ch = 0; ch < 16; ++ch)
        table.append(script::fiveDigitNumber(1000 * (ch + 1)) + QStringLiteral(":  \t;*** Channel:") + QString::number(ch)
                     + QStringLiteral(" (") + names[std::size_t(ch)] + QStringLiteral(") ***"));
    view.setProgress(0);
    // Runs while the table is still hidden and the batch still open, since both end only when the
    // function is left.
    script::SortLines(table);
}

} // namespace brenkolt::capture
