// Line grammar and line utilities of YMS scripts.

#include "script/script_lines.h"
#include "foundation/event_pump.h"

#include "foundation/text_cuts.h"
#include "script/script_table.h"
#include "script/script_view.h"

#include <QSet>

#include <algorithm>

namespace brenkolt::script {

namespace {

// Splits a script line into number, code and comment, judges and rewrites it, and offers list
// operations on whole scripts. The number ends at the first colon and the comment starts at a
// semicolon. Validation tries a single pass over plain ASCII first and falls back to string copies
// for other text; the key tests then classify the code that validation returns. Time marks go from
// text to number and from number to bar and beat. Nothing is remembered between calls: results
// travel through return values, reference parameters or the table passed in.
const QString kControlCharacters = QStringLiteral("-*$#&~%");

// Knows upper-case digits only, so IsHexText upper-cases before it asks.
bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

using foundation::cutBefore;

// Where c first stands in text, -1 if nowhere: QStringView::indexOf takes a
// slower path for one character, and the sort formats every line several times.
qsizetype charIndex(QStringView text, char16_t c)
{
    // A miss comes back as the end of the text, not as null, so the test below compares with the
    // end pointer. An empty text therefore gives -1 as well.
    const char16_t* at = QtPrivate::qustrchr(text, c);
    return at == text.utf16() + text.size() ? -1 : at - text.utf16();
}

// The longer the body, the fewer tabs, so that comments start near one column: length 8 gets six
// tabs, 9 gets five, and from 50 on the comment follows the body directly.
int alignmentTabs(qsizetype length)
{
    if (length <= 1)
        return 7;
    if (length <= 8)
        return 6;
    if (length <= 16)
        return 5;
    if (length <= 24)
        return 4;
    if (length <= 34)
        return 3;
    if (length <= 42)
        return 2;
    if (length <= 49)
        return 1;
    return 0;
}

} // namespace

bool hasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return kControlCharacters.contains(c); });
}

bool IsHexText(const QString& Text)
{
    const QStringView view = QStringView(Text).trimmed();
    // Plain ASCII needs no upper-case copy; other text goes the long way, as
    // an upper-case mapping may change its length.
    if (std::all_of(view.begin(), view.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        // Upper-casing one character at a time lets lower-case digits pass without a copy: "f0" is
        // hex, "f0a" fails on its odd length.
        return view.size() % 2 == 0
            && std::all_of(view.begin(), view.end(), [](QChar c) { return isHexDigit(c.toUpper()); });
    }
    // The length is tested after mapping and trimming, because both may change it.
    const QString s = Text.toUpper().trimmed();
    if (s.size() % 2 != 0)
        return false;
    return std::all_of(s.begin(), s.end(), isHexDigit);
}

bool IsIntegerText(const QString& Text)
{
    bool ok = false;
    // Empty text, and a number too large for int, leave ok false.
    Text.toInt(&ok);
    return ok;
}

// The return value says whether the line could be read here at all; the verdict on the line is in
// invalid. ValidateScriptLine uses this result in place of its own longer path, so a change to the
// grammar has to be made in both. Example: "00012: 90 3c 40 ;x" gives "903c40", three hex pairs,
// valid.
bool ValidatePlainScriptLine(QStringView line, bool& invalid, QString& code, bool upper)
{
    // Printable ASCII and tabs: trimming such a line takes blanks and tabs only.
    const bool plain = std::all_of(line.begin(), line.end(), [](QChar c) {
        return c == QLatin1Char('\t') || (c.unicode() >= 0x20 && c.unicode() < 0x7F);
    });
    if (!plain)
        return false;
    // Without a colon this is -1, which makes every "colon + 1" below start at the beginning of
    // the line.
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    const auto first = std::find_if(line.begin(), line.end(),
                                    [](QChar c) { return c != QLatin1Char(' ') && c != QLatin1Char('\t'); });
    // A line that starts with 8 or 9 and has no colon is a note without its number: "903C40" is
    // invalid although it is proper hex.
    invalid = colon < 0 && first != line.end() && (*first == QLatin1Char('8') || *first == QLatin1Char('9'));
    // Written in place: the code is never longer than the rest of the line.
    code.resize(line.size() - colon - 1);
    // data() detaches the string, so the raw writes below cannot reach another QString that shares
    // the buffer.
    char16_t* out = reinterpret_cast<char16_t*>(code.data());
    qsizetype size = 0;
    bool control = false;
    // Starts true so that an empty code passes: no digit fails and size 0 is even.
    bool hex = true;
    for (qsizetype i = colon + 1; i < line.size(); ++i) {
        char16_t c = line.at(i).unicode();
        if (c == u';')
            break;
        switch (c) {
        case u' ': case u'\t':
            // Leaves out the hex test as well as the write, so blanks between digits neither spoil
            // the code nor appear in it.
            continue;
        case u'-': case u'*': case u'$': case u'#': case u'&': case u'~': case u'%':
            control = true;
            // Leaves the switch only; the control character is still written to the code.
            break;
        default:
            break;
        }
        hex = hex && ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'));
        if (upper && c >= u'a' && c <= u'z')
            c = char16_t(c - (u'a' - u'A'));
        out[size++] = c;
    }
    code.truncate(size);
    // Only ever raises invalid, so the verdict on a missing number stands. A control character
    // excuses odd length and non-hex text: "*17" is valid.
    if (!(control || (hex && code.size() % 2 == 0)))
        invalid = true;
    return true;
}

QString ValidateScriptLine(const QString& Line, bool& Invalid, foundation::UserMessage* alert)
{
    const auto alertFor = [](const QString& shown) {
        return foundation::UserMessage::alert(QStringLiteral("2908"), shown);
    };
    if (QString code; ValidatePlainScriptLine(Line, Invalid, code)) {
        // Both causes lead here, so a bare note line fills the alert too.
        if (Invalid && alert)
            *alert = alertFor(Line.trimmed().remove(QLatin1Char('\t')));
        return code;
    }
    // The plain reader leaves Invalid untouched when it declines a line, so it has to be reset
    // here.
    Invalid = false;
    QString s = Line.trimmed().remove(QLatin1Char('\t'));
    // Copied before the blanks go, so the alert shows the line with its number, blanks and
    // comment.
    const QString shown = s;
    if (!s.isEmpty() && !s.contains(QLatin1Char(':'))
        && (s.startsWith(QLatin1Char('8')) || s.startsWith(QLatin1Char('9'))))
        Invalid = true;
    s.remove(QLatin1Char(' '));
    const qsizetype colon = s.indexOf(QLatin1Char(':'));
    // The search starts behind the colon; a semicolon in front of it does not end the code.
    const qsizetype semicolon = s.indexOf(QLatin1Char(';'), colon + 1);
    s = s.mid(colon + 1, semicolon < 0 ? -1 : semicolon - colon - 1);
    // A line already found invalid falls through even when its code is hex, so that it gets its
    // alert.
    if ((hasControlCharacter(s) || IsHexText(s)) && !Invalid)
        return s;
    if (alert)
        *alert = alertFor(shown);
    Invalid = true;
    return s;
}

QString FormatScriptLine(const QString& Line)
{
    return FormatScriptLine(QStringView(), Line);
}

QString FormatScriptLine(QStringView Prefix, QStringView Line)
{
    // A line that is formatted already needs no cleaned copy.
    QString cleaned;
    QStringView text = Line;
    // The pair test never sees the last character as the first of a pair, hence the separate test
    // for a tab at the end.
    const bool clean = std::adjacent_find(Line.begin(), Line.end(), [](QChar a, QChar b) {
                           return a == QLatin1Char('\t') || (a == QLatin1Char(' ') && b == QLatin1Char(' '));
                       }) == Line.end()
        && !Line.endsWith(QLatin1Char('\t'));
    if (!clean) {
        cleaned = Line.toString();
        // One pass turns each pair of blanks into one, so a run of four leaves two. Tabs go
        // afterwards, and the blanks on either side of a removed tab both stay.
        cleaned.replace(QStringLiteral("  "), QStringLiteral(" "));
        cleaned.remove(QLatin1Char('\t'));
        text = cleaned;
    }

    // The parts are views into text, put together once at the end: the sort
    // formats every line of a script several times.
    QStringView rest = text;
    QStringView number;
    const qsizetype colon = charIndex(rest, u':');
    // A colon counts as the end of a line number only up to index 6; in "00012:" it stands at 5. A
    // later one belongs to the body or the comment.
    if (colon >= 0 && colon <= 6) {
        number = rest.left(colon + 1).trimmed();
        rest = rest.mid(colon + 1);
    }

    QStringView body;
    // Owns the characters that comment points to in the case of several semicolons, so it must
    // live until the line is put together.
    QString commentText;
    QStringView comment;
    const qsizetype semicolon = charIndex(rest, u';');
    if (semicolon >= 0) {
        body = rest.left(semicolon).trimmed();
        const QStringView after = rest.mid(semicolon + 1);
        if (charIndex(after, u';') >= 0) {
            // Extra semicolons are dropped from the whole comment, since the output writes exactly
            // one itself.
            commentText = rest.mid(semicolon).trimmed().toString();
            commentText.remove(QLatin1Char(';'));
            comment = QStringView(commentText).trimmed();
        } else {
            comment = after.trimmed();
        }
    } else {
        body = rest.trimmed();
    }

    // A slash counts as two more characters: a body of 7 with a slash is treated as 9 and gets
    // five tabs instead of six.
    const qsizetype length = body.size() + (charIndex(body, u'/') >= 0 ? 2 : 0);
    const int tabs = alignmentTabs(length);
    // The size must match the writes below exactly, as the buffer is uninitialized and put checks
    // no bounds. The lone 1 is the blank after the number, which is written even when there is no
    // number.
    QString out(Prefix.size() + number.size() + 1 + body.size() + tabs + (semicolon >= 0 ? 1 + comment.size() : 0),
                Qt::Uninitialized);
    char16_t* at = reinterpret_cast<char16_t*>(out.data());
    const auto put = [&at](QStringView part) {
        std::copy(part.utf16(), part.utf16() + part.size(), at);
        at += part.size();
    };
    put(Prefix);
    put(number);
    *at++ = u' ';
    put(body);
    // The tabs are written without a comment too, so such a line ends in tabs.
    at = std::fill_n(at, tabs, u'\t');
    if (semicolon >= 0) {
        *at++ = u';';
        put(comment);
    }
    return out;
}

QString fiveDigitNumber(qint64 value)
{
    if (value >= 0) {
        QString digits(5, QLatin1Char('0'));
        // Fills from the right and stops after five digits, so higher ones are lost: 123456 gives
        // "23456".
        for (qsizetype i = 4; i >= 0 && value > 0; --i, value /= 10)
            digits[i] = QLatin1Char(char('0' + value % 10));
        return digits;
    }
    // The minus sign counts as a character: -7 gives "000-7", while -12345 loses its sign to the
    // cut.
    QString digits = QString::number(value);
    if (digits.size() >= 5)
        return digits.right(5);
    digits.prepend(QString(5 - digits.size(), QLatin1Char('0')));
    return digits;
}

void RenumberScript(ScriptTable& table, ScriptView& view, foundation::EventPump* pump)
{
    const int count = table.lineCount();
    view.showProgress(count);
    const bool tableWasVisible = view.isTableVisible();
    view.setTableVisible(false);
    {
        // The inner block ends the batch before the table is shown again.
        ScriptTableBatch batch(table);
        for (int i = 0; i < table.lineCount(); ++i) {
            if (i % 10 == 0 && pump)
                pump->runPending();
            view.setProgress(i);
            const QString line = table.line(i);
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            // Skipped lines still use up an index, so a number equals the line's place in the
            // table: "00007: 90 3C 40" at index 42 becomes "00042: 90 3C 40".
            if (colon < 0 || line.contains(QStringLiteral("-0000:")))
                continue;
            table.setLine(i, fiveDigitNumber(i) + QStringLiteral(": ") + line.mid(colon + 1).trimmed());
        }
    }
    view.setTableVisible(tableWasVisible);
    view.moveCaretToTop();
    view.hideProgress();
}

void SortLines(QStringList& Lines)
{
    // Compares text, which agrees with numeric order because line numbers are zero-padded to one
    // width. Being stable, it keeps lines that differ in letter case alone in their old order.
    std::stable_sort(Lines.begin(), Lines.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}

void SortLines(ScriptTable& table)
{
    QStringList lines = table.lines();
    SortLines(lines);
    table.setLines(lines);
}

void RemoveDuplicateLines(QStringList& Lines)
{
    QSet<QString> seen;
    QStringList kept;
    kept.reserve(Lines.size());
    for (const QString& line : std::as_const(Lines)) {
        const QString key = line.toCaseFolded();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(line);
    }
    Lines = kept;
}

void RemoveDuplicateLines(ScriptTable& table)
{
    QStringList lines = table.lines();
    RemoveDuplicateLines(lines);
    // Lines are only ever dropped, so an equal count means nothing changed and the table need not
    // be written.
    if (lines.size() != table.lineCount())
        table.setLines(lines);
}

bool ScriptHasControlLines(const QStringList& lines, foundation::EventPump* pump)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (i % 10 == 0 && pump)
            pump->runPending();
        QString kept = lines.at(i);
        const qsizetype colon = kept.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            kept = kept.mid(colon);
        const qsizetype semicolon = kept.indexOf(QLatin1Char(';'));
        if (semicolon >= 0)
            kept = kept.left(semicolon + 1);
        if (kept.contains(QStringLiteral("-0000:")) || kept.contains(QStringLiteral("File:")))
            return false;
        // "&" and "%" do not count here, although hasControlCharacter accepts them.
        if (std::any_of(kept.begin(), kept.end(), [](QChar c) { return QStringLiteral("*#~$-").contains(c); }))
            return true;
    }
    return false;
}

namespace {

enum class KeyKind { None, Down, Up };

// Both key tests go through this one classification, so no line can be key down and key up at
// once. The code has no blanks, which lets fixed positions be read: status at 0, channel digit at
// 1, velocity at 4 and 5.
KeyKind keyKind(const QString& Line, bool& Invalid, bool AnyKey, const QString& ChordChannelHex,
                foundation::UserMessage* alert)
{
    const QString code = ValidateScriptLine(Line, Invalid, alert).toUpper();
    if (AnyKey && code.startsWith(QStringLiteral("F0437E00"))) {
        // Skips the two digits after the prefix and reads the next two, which decide between down
        // and up.
        const QString state = code.mid(10, 2);
        if (state == QLatin1String("7F"))
            return KeyKind::Down;
        if (state == QLatin1String("00"))
            return KeyKind::Up;
        return KeyKind::None;
    }
    if (Invalid || code.size() < 6)
        return KeyKind::None;
    // An empty channel matches no line and must be ruled out before at(0). The code is upper-case,
    // so the channel digit has to be as well.
    const bool channelMatches = AnyKey || (!ChordChannelHex.isEmpty() && code.at(1) == ChordChannelHex.at(0));
    if (!channelMatches)
        return KeyKind::None;
    // By MIDI convention a note-on with velocity 0 is a release: "903C00" is key up, "903C40" key
    // down.
    const bool velocityZero = code.mid(4, 2) == QLatin1String("00");
    if (code.startsWith(QLatin1Char('9')))
        return velocityZero ? KeyKind::Up : KeyKind::Down;
    if (code.startsWith(QLatin1Char('8')))
        return KeyKind::Up;
    return KeyKind::None;
}

} // namespace

bool IsKeyDownLine(const QString& Line, bool& Invalid, bool AnyKey, const QString& ChordChannelHex,
                   foundation::UserMessage* alert)
{
    return keyKind(Line, Invalid, AnyKey, ChordChannelHex, alert) == KeyKind::Down;
}

bool IsKeyUpLine(const QString& Line, bool& Invalid, bool AnyKey, const QString& ChordChannelHex,
                 foundation::UserMessage* alert)
{
    return keyKind(Line, Invalid, AnyKey, ChordChannelHex, alert) == KeyKind::Up;
}

int GetBeatsPerBar(const QString& SignatureText)
{
    const qsizetype slash = SignatureText.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return 0;
    bool ok = false;
    const int beats = SignatureText.left(slash).toInt(&ok);
    return ok ? beats : 0;
}

std::optional<int> timeMarkNumber(const QString& Line)
{
    const qsizetype star = Line.indexOf(QLatin1Char('*'));
    if (star < 0)
        return std::nullopt;
    const QString t = cutBefore(Line.mid(star + 1), QLatin1Char(';')).remove(QLatin1Char('\t')).trimmed();
    bool ok = false;
    const int mark = t.toInt(&ok);
    // A star followed by anything but one integer is no time mark.
    if (!ok)
        return std::nullopt;
    return mark;
}

void DecodeTimeMark(const QString& Line, int& Bar, int& Beat, TimeSignatureSelection& TimeSignature,
                    int& TimeMarkBeatsPerBar)
{
    // Without a readable mark the output parameters keep their old values.
    if (const std::optional<int> mark = timeMarkNumber(Line))
        DecodeTimeMarkNumber(*mark, Bar, Beat, TimeSignature, TimeMarkBeatsPerBar);
}

void DecodeTimeMarkNumber(int mark, int& Bar, int& Beat, TimeSignatureSelection& TimeSignature,
                          int& TimeMarkBeatsPerBar)
{
    if (TimeSignature.text() == QLatin1String("Auto"))
        TimeSignature.itemIndex = 2;
    const int b = GetBeatsPerBar(TimeSignature.text());
    // Leaves the outputs alone and keeps the division below from a zero divisor.
    if (b <= 0)
        return;
    TimeMarkBeatsPerBar = b;
    // Marks count beats from 1. With 4 beats, mark 17 gives bar 4, beat 1, then bar 5. Mark 16
    // gives beat 0, which is really beat 4 of the bar before, so it ends as bar 4, beat 4.
    Bar = mark / b;
    Beat = mark - Bar * b;
    if (Beat == 0) {
        Beat = b;
        Bar -= 1;
    }
    Bar += 1;
}

QString lineCode(const QString& line)
{
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    return cutBefore(line.mid(colon + 1).trimmed(), QLatin1Char(';')).trimmed();
}

int FindPreviousTimeMark(const QStringList& lines, int FromIndex, QString& Code)
{
    // The line at FromIndex itself is left out, and an index past the end is pulled back to the
    // list's size.
    for (int i = qMin(FromIndex, int(lines.size())) - 1; i >= 0; --i) {
        Code = lineCode(lines.at(i));
        const qsizetype tab = Code.indexOf(QLatin1Char('\t'));
        if (tab >= 0)
            Code = Code.left(tab) + QStringLiteral("     ");
        if (Code.contains(QLatin1Char('*')))
            return i;
    }
    // Code now holds the code of the last line looked at, not an empty text, so callers must go by
    // the index.
    return kNoLine;
}

void ParseBeatPosition(const QString& Text, int& X, int& Y)
{
    X = 0;
    Y = 0;
    QString s = Text;
    const qsizetype hash = s.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        s.remove(0, hash + 1);
    s = s.trimmed();
    const qsizetype comma = s.indexOf(QLatin1Char(','));
    if (comma < 0)
        return;
    bool okX = false;
    bool okY = false;
    const int x = s.left(comma).trimmed().toInt(&okX);
    const int y = s.mid(comma + 1).trimmed().toInt(&okY);
    // Both numbers or neither: "# 3, 7" gives 3 and 7, "# 3, x" leaves 0 and 0. A comment still
    // attached would spoil the second number.
    if (okX && okY) {
        X = x;
        Y = y;
    }
}

} // namespace brenkolt::script
