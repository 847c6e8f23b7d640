// Padding and geometry rules of the message windows.

#include "foundation/message_layout.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace foundation = brenkolt::foundation;

using foundation::MessageWindowKind;

namespace {

// None of the characters is a blank, so the size of a prepared text minus n is exactly the padding
// added.
QString letters(int n)
{
    return QString(n, QLatin1Char('x'));
}

// Counts the blanks before and after the non-blank core of a prepared text.
std::pair<int, int> margins(const QString& s)
{
    int lead = 0;
    while (lead < s.size() && s.at(lead) == ' ')
        ++lead;
    int trail = 0;
    // The bound leaves out the blanks already counted in front. A text of three blanks therefore
    // gives {3, 0} and not {3, 3}.
    while (trail < s.size() - lead && s.at(s.size() - 1 - trail) == ' ')
        ++trail;
    return {lead, trail};
}

TEST(MessagePadding, QuestionIsCentredTo61Or62OrGetsThreeBlanks)
{
    // The parity of the length decides the final width, as both sides grow by the same amount: 54
    // gains 8 and ends at 62, 55 gains 6 and ends at 61. The rows with 56 and 100 gain a fixed 7
    // instead.
    struct Case {
        int length;
        int expected;
    } cases[] = {{54, 62}, {55, 61}, {56, 63}, {0, 62}, {1, 61}, {100, 107}};
    for (const Case& c : cases) {
        const QString prepared = foundation::prepareQuestionText(letters(c.length));
        EXPECT_EQ(prepared.size(), c.expected) << "length " << c.length;
        EXPECT_TRUE(prepared.contains(letters(c.length)));
    }
    // Long text: two blanks in front, two plus three behind.
    EXPECT_EQ(margins(foundation::prepareQuestionText(letters(56))), std::make_pair(2, 5));
    // Short text: symmetric padding.
    EXPECT_EQ(margins(foundation::prepareQuestionText(letters(54))), std::make_pair(4, 4));
}

TEST(MessagePadding, NoteIsTrimmedFramedAndCentredTo25Or26)
{
    // The text's own blanks go first; the remaining 3 characters then get 11 on each side, 25 in
    // all.
    const QString prepared = foundation::prepareNoteText(QStringLiteral(" abc "));
    EXPECT_EQ(prepared, QString(11, ' ') + "abc" + QString(11, ' '));

    // Odd lengths end at 25 and even ones at 26: 17 and 18 gain 8 blanks, 19 and 20 gain 6. A text
    // of 30 is already wider than that and still gains 6.
    struct Case {
        int length;
        int expected;
    } cases[] = {{4, 26}, {17, 25}, {18, 26}, {19, 25}, {20, 26}, {30, 36}};
    for (const Case& c : cases)
        EXPECT_EQ(foundation::prepareNoteText(letters(c.length)).size(), c.expected) << c.length;

    // Control characters at the ends go with the blanks.
    EXPECT_EQ(foundation::prepareNoteText("\t\r\nabc\r\n").trimmed(), QStringLiteral("abc"));
}

TEST(MessagePadding, OffsetKindsGetSixBlanksInFrontAndKeepTheirBlanks)
{
    // The six blanks are added to the one the text brings along, so seven stand before the letter.
    // Unlike a note, this kind is not trimmed.
    EXPECT_EQ(foundation::prepareMessageText(MessageWindowKind::TimedNoteAt, " a "),
              QStringLiteral("       a "));
    EXPECT_EQ(foundation::prepareMessageText(MessageWindowKind::PersistentNote, "a"),
              QStringLiteral("      a"));
    // The quiet timed note is no offset kind; it follows the rule for notes.
    EXPECT_EQ(foundation::prepareMessageText(MessageWindowKind::TimedNoteQuiet, "abc"),
              foundation::prepareNoteText("abc"));
}

TEST(MessagePadding, OkNoteMeasuresTheLongerLine)
{
    // The result is the longer line plus two blanks. A text without a line break comes back
    // unchanged, without those two.
    EXPECT_EQ(foundation::okNoteMeasureText("short\r\nthe longer line"), QStringLiteral("the longer line  "));
    EXPECT_EQ(foundation::okNoteMeasureText("the longer line\r\nshort"), QStringLiteral("the longer line  "));
    // Equal lengths: line one.
    EXPECT_EQ(foundation::okNoteMeasureText("aaa\r\nbbb"), QStringLiteral("aaa  "));
    EXPECT_EQ(foundation::okNoteMeasureText("one line"), QStringLiteral("one line"));
}

TEST(MessageMeasure, AddsAStarAndStartsWidthAtOne)
{
    const auto size = foundation::measureMessageText("ab", [](QChar c) {
        return c == '*' ? QSize(5, 20) : QSize(7, 12);
    });
    // Widths add up, starting from 1, with the star last. The height is that of the tallest
    // character, here the star's 20 and not the letters' 12.
    EXPECT_EQ(size, QSize(1 + 7 + 7 + 5, 20));
}

TEST(MessageGeometry, FollowsTheOwnerByKind)
{
    // The odd owner size shows the rounding: half of 801 counts as 400 and half of 601 as 300.
    const QRect owner(100, 50, 801, 601);
    const QSize text(300, 15);
    const QSize button(75, 25);

    const auto q = foundation::messageGeometry(MessageWindowKind::Question, owner, text, button);
    // The window is centred across the owner, 400 less half the text width, and opens 200 below
    // the owner's top edge. The other kinds open at 300.
    EXPECT_EQ(q.window, QRect(100 + 400 - 150, 50 + 200, 300, 80));
    EXPECT_EQ(q.label, QRect(0, 10, 300, 15));
    // The two buttons are centred on one quarter and three quarters of the width, 75 and 225, each
    // less half a button, 75 / 2 = 37.
    EXPECT_EQ(q.yesButton, QPoint(75 - 37, 40));
    EXPECT_EQ(q.noButton, QPoint(225 - 37, 40));
    // The pointer target is measured from the owner's corner, not from the screen's. 400 is the
    // middle of the window, between the two buttons.
    EXPECT_EQ(q.pointerClient, QPoint(400, 200 + 40));

    const auto ok = foundation::messageGeometry(MessageWindowKind::OkNote, owner, text, button);
    EXPECT_EQ(ok.window, QRect(350, 50 + 300, 300, 80));
    EXPECT_EQ(ok.okButton, QPoint(150 - 37, 45));
    EXPECT_EQ(ok.pointerClient, QPoint(400, 300 + 45 - 5));

    const auto timed = foundation::messageGeometry(MessageWindowKind::TimedNote, owner, text, button);
    EXPECT_EQ(timed.window, QRect(350, 350, 300, 40));
    EXPECT_FALSE(timed.hasPointerMove);

    for (auto kind : {MessageWindowKind::TimedNoteAt, MessageWindowKind::PersistentNote}) {
        const auto g = foundation::messageGeometry(kind, owner, text, button);
        // These two kinds put their left edge on the owner's middle instead of centring the window
        // there.
        EXPECT_EQ(g.window, QRect(100 + 400, 50 + 300, 300, 40));
        EXPECT_EQ(g.label.left(), 0);
    }
}

// A text broken to fit the screen: at blanks, a word wider than a line in
// pieces, and a list longer than the screen cut after its first lines with the
// count of the rest. Ten pixels a character.
TEST(MessageFit, LinesBreakAtBlanksAndALongListIsCounted)
{
    const auto widthOf = [](const QString& line) { return int(line.size()) * 10; };
    const auto more = [](int hidden) { return QStringLiteral("+%1").arg(hidden); };
    // At 100 pixels a line holds ten characters. "Abba & Queen," would need 13 and breaks, while
    // "three four" has exactly ten and stays whole. The path has no blank and is cut after its
    // tenth character.
    const struct {
        QString text;
        // The line with the count is included in this limit: five lines at a limit of 3 show a and
        // b, and +3 covers c, d and e.
        int maxLines;
        // An empty line left out is not counted: b and c give +2 although a blank line lies
        // between them. When a single long line is cut, its remaining pieces count, "five six" and
        // "seven".
        QStringList lines;
    } cases[] = {
        {QStringLiteral("  Abba & Queen, Sch\u00F6ne Stunden  "), 9,
         {QStringLiteral("Abba &"), QStringLiteral("Queen,"), QStringLiteral("Sch\u00F6ne"), QStringLiteral("Stunden")}},
        {QStringLiteral("I:/MIDI/Abendliste"), 9, {QStringLiteral("I:/MIDI/Ab"), QStringLiteral("endliste")}},
        {QStringLiteral("a\r\nb\nc\nd\ne"), 3, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("+3")}},
        {QStringLiteral("one two\n\nthree"), 9, {QStringLiteral("one two"), QString(), QStringLiteral("three")}},
        // The count is of the text's lines left out (a list's entries), not
        // of the screen lines they would take; one begun on the screen shows.
        {QStringLiteral("L\none two three four five six\nb\n\nc"), 3,
         {QStringLiteral("L"), QStringLiteral("one two"), QStringLiteral("+2")}},
        {QStringLiteral("one two three four five six seven"), 3,
         {QStringLiteral("one two"), QStringLiteral("three four"), QStringLiteral("+2")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foundation::fitMessageLines(c.text, 100, c.maxLines, widthOf, more), c.lines) << qPrintable(c.text);

    const auto ok = foundation::messageGeometry(MessageWindowKind::OkNote, QRect(0, 0, 800, 600), QSize(300, 15),
                                                QSize(75, 25), 45);
    // The last argument is extra height for the text. It moves the window's bottom edge and the
    // button by the same 45, the button from 45 to 90.
    EXPECT_EQ(ok.window.height(), 80 + 45);
    EXPECT_EQ(ok.okButton.y(), 40 + 45 + 5) << "the button stays below the text";
}

} // namespace
