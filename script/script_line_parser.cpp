// Reads a script line once into the run's and the step's typed readings.

#include "script/script_line_parser.h"

#include "foundation/text_cuts.h"
#include "script/script_lines.h"

#include <utility>

namespace brenkolt::script {

namespace {

using foundation::afterFirst;

// Reads a script line into typed values for three readers: the run, the step and the quiet walk.
// parseScriptLine takes the line-wide facts first, then strips a pass marker and hands the rest to
// readRunLine or readStepLine, while parseQuietScriptLine makes only the quiet readings. Both
// paths share the helpers for jumps, page marks and positions, so a change there reaches all
// readers. The original line travels along as source because a position body is cut from it and
// not from the stripped text. Nothing is kept between calls, and text that does not read yields
// defaults or empty optionals.
bool containsAnyOf(const QString& text, QLatin1String chars)
{
    for (QChar c : chars) {
        if (text.contains(c))
            return true;
    }
    return false;
}

// The code of a line as the run reads it: cut before the first ";", with
// every blank removed (tabs stay).
QString codeWithoutBlanks(const QString& line)
{
    QString code;
    code.reserve(line.size());
    for (QChar c : line) {
        if (c == QLatin1Char(';'))
            break;
        if (c != QLatin1Char(' '))
            code.append(c);
    }
    return code;
}

int beatFlagOf(const QString& text)
{
    // The whole text must equal the mark, so "&5" or "&1x" gives 0, which callers also use as "no
    // flag".
    if (text == QLatin1String("&1"))
        return 1;
    if (text == QLatin1String("&2"))
        return 2;
    if (text == QLatin1String("&3"))
        return 3;
    if (text == QLatin1String("&4"))
        return 4;
    return 0;
}

// The page mark at the first mark character of part; the part keeps what
// stands before it.
PageTurn takePageMark(QString& part, QChar mark)
{
    // The mark must be in part; callers check this first. With ">" a part "5,3>2" becomes "5,3"
    // and turns forward twice, and "5,3>" turns once.
    const qsizetype at = part.indexOf(mark);
    bool parsed = false;
    int count = part.mid(at + 1).trimmed().toInt(&parsed);
    if (!parsed)
        count = 1;
    part = part.left(at).trimmed();
    return PageTurn{mark == QLatin1Char('>'), count};
}

JumpMark readJump(QString text)
{
    JumpMark f;
    const qsizetype dollar = text.indexOf(QLatin1Char('$'));
    if (dollar >= 0)
        text.remove(dollar, 1);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return f;
    f.pass = text.left(comma).trimmed().toInt(&f.passRead);
    QString rest = text.mid(comma + 1);
    const qsizetype second = rest.indexOf(QLatin1Char(','));
    // A beat or line that does not read as a number becomes 0; only the pass reports through
    // passRead whether it was read.
    f.beat = (second < 0 ? rest : rest.left(second)).trimmed().toInt();
    rest = second < 0 ? QString() : rest.mid(second + 1);
    qsizetype mark = rest.indexOf(QLatin1Char('>'));
    const qsizetype back = rest.indexOf(QLatin1Char('<'));
    // The earlier of the two marks ends the line number, so mark takes back's place when back
    // comes first or stands alone.
    if (mark < 0 || (back >= 0 && back < mark))
        mark = back;
    if (mark >= 0) {
        // A jump turns by its first page mark, forward before back.
        QString pagePart = rest.mid(mark);
        if (pagePart.contains(QLatin1Char('>')))
            f.turn = takePageMark(pagePart, QLatin1Char('>'));
        else if (pagePart.contains(QLatin1Char('<')))
            f.turn = takePageMark(pagePart, QLatin1Char('<'));
        // The page mark has to go before the line number is read, since toInt gives 0 for "40>1".
        rest = rest.left(mark);
    }
    if (rest.contains(QLatin1Char(',')))
        rest = afterFirst(rest, QLatin1Char(','));
    f.line = rest.trimmed().toInt();
    return f;
}

bool holdsPosition(const QString& text)
{
    return text.contains(QLatin1Char('#'))
        && (text.contains(QLatin1Char('>')) || text.contains(QLatin1Char('<')) || text.contains(QLatin1Char(',')));
}

// Back marks are taken first; a forward mark behind a back mark spoils the
// back count (one turn) and turns nothing. Taking the marks leaves a text
// with a "," its position, so the display moves exactly when the text holds one.
BeatPosition readPosition(const QString& positionBody, const QString& text)
{
    BeatPosition p;
    // Kept before any mark is taken, because takePageMark shortens position in place. For "1,2>3"
    // this stays "1,2>3" while position ends as "1,2".
    p.unturnedPosition = positionBody;
    p.position = positionBody;
    if (p.position.contains(QLatin1Char('<')))
        p.turns << takePageMark(p.position, QLatin1Char('<'));
    if (p.position.contains(QLatin1Char('>')))
        p.turns << takePageMark(p.position, QLatin1Char('>'));
    p.moves = text.contains(QLatin1Char(','));
    return p;
}

// The body of a position line, as SplitScriptLineText reads it for kind ">".
QString positionBodyOf(const QString& line)
{
    // Works on a view into line, so nothing is copied until the body is built. "00012: # 3, 4 ;x"
    // gives "3, 4": inner blanks stay here, while the run's own text has lost them.
    QStringView code(line);
    if (const qsizetype semicolon = code.indexOf(QLatin1Char(';')); semicolon >= 0)
        code = code.left(semicolon);
    const qsizetype at = code.indexOf(QLatin1Char('#'));
    if (at < 0
        || (!code.contains(QLatin1Char(',')) && !code.contains(QLatin1Char('<')) && !code.contains(QLatin1Char('>'))))
        return QString();
    QString body;
    body.reserve(code.size() - at);
    for (QChar c : code.mid(at + 1)) {
        if (c != QLatin1Char('\t'))
            body.append(c);
    }
    // Trimming a moved string lets Qt reuse its buffer.
    return std::move(body).trimmed();
}

RunLine readRunLine(const QString& line, const QString& source)
{
    const QString raw = codeWithoutBlanks(line);

    // A line whose code has none of these characters can only be a bar wait, MIDI text or nothing.
    // The comment is already cut off, so marks in it do not count.
    if (!containsAnyOf(raw, QLatin1String("*#&$~"))) {
        QStringView code(raw);
        const qsizetype colon = code.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            code = code.mid(colon + 1);
        const qsizetype tab = code.indexOf(QLatin1Char('\t'));
        if (tab >= 0)
            code = code.left(tab);
        // What is left is the text between the line number and the first tab after it.
        QString text = code.trimmed().toString();

        // "%2" and "%12" are waits; "%123" has four characters and goes on as MIDI text.
        if (text.contains(QLatin1Char('%')) && text.size() < 4) {
            const qsizetype percent = text.indexOf(QLatin1Char('%'));
            bool parsed = false;
            const int bars = QString(text.mid(percent + 1)).remove(QLatin1Char('\t')).trimmed().toInt(&parsed);
            if (parsed && bars != 0)
                return BarWait{bars};
            // A zero or unreadable count is no wait, and the text before "%" is kept: "%0" leaves
            // nothing and ends as NoCode, "90%" leaves "90".
            text = text.left(percent);
        }
        if (text.isEmpty())
            return NoCode{};
        MidiLine midi{text, text};
        if (text.startsWith(QLatin1String("F0"))) {
            // Two characters make a byte, and F0 itself is not counted. "F07E7F0901F7" has 12
            // characters, so the count is 5 and the text becomes "F0057E7F0901F7".
            const qsizetype count = (text.size() - 2) / 2;
            midi.hexWithSize.insert(2, QStringLiteral("%1").arg(count, 2, 16, QLatin1Char('0')).toUpper());
        }
        return midi;
    }

    // Checked before the other marks, so a "~" anywhere in the code decides the line.
    if (raw.contains(QLatin1Char('~')))
        return BeatDisplayReset{};

    MarkLine mark;
    // Tabs go only now, because the branch above needs them as the end of the code.
    QString text = QString(raw).remove(QLatin1Char('\t'));
    if (text.contains(QLatin1Char(':')))
        text = afterFirst(text, QLatin1Char(':'));
    if (text.contains(QLatin1Char('*')))
        text = afterFirst(text, QLatin1Char('*'));
    mark.text = text;
    // The jump does not replace the action; both are read. "$2,17,40" also gets an action, and
    // being no number it is a MalformedTimeMark.
    if (text.contains(QLatin1Char('$')))
        mark.jump = readJump(text);

    // The order decides between overlapping marks: a text with "#", "%" and "," would also pass
    // holdsPosition, but it is a pause.
    if (text.contains(QLatin1Char('#')) && text.contains(QLatin1Char('%'))) {
        mark.action = PauseMark{};
    } else if (const int flag = beatFlagOf(text)) {
        mark.action = BeatFlagMark{flag};
    } else if (holdsPosition(text)) {
        // The body comes from source, but whether it moves the display is judged from text.
        mark.action = readPosition(positionBodyOf(source), text);
    } else if (!text.isEmpty()) {
        bool parsed = false;
        // Accepts 0 to 65535; 65536 fails and counts as malformed. A lone "*" leaves an empty text
        // and no action at all.
        const quint16 beat = text.toUShort(&parsed);
        if (parsed)
            mark.action = TimeMark{beat};
        else
            mark.action = MalformedTimeMark{
                QString(text).replace(QLatin1Char('\t'), QLatin1Char(' ')).contains(QLatin1String("**"))};
    }
    return mark;
}

// The code a step reads: after the first ":" of the whole line, up to the
// first ";" after it, without blanks or tabs, trimmed.
QString stepCode(const QString& line)
{
    QStringView rest(line);
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        rest = rest.mid(colon + 1);
    // The buffer is as long as the input, which the filtered code can never exceed. Its characters
    // start out uninitialized, so the truncate below must cut off the part not written.
    QString code(rest.size(), Qt::Uninitialized);
    QChar* out = code.data();
    qsizetype size = 0;
    for (QChar c : rest) {
        if (c == QLatin1Char(';'))
            break;
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            out[size++] = c;
    }
    code.truncate(size);
    return std::move(code).trimmed();
}

bool holdsStepMark(QStringView code)
{
    // Has to list every mark readStepLine looks for, since a code without any of these returns
    // early there. "-" has no reading of its own; it only keeps a text from counting as sendable.
    for (QChar c : code) {
        switch (c.unicode()) {
        case '*':
        case '#':
        case '>':
        case '<':
        case ',':
        case '-':
        case '~':
        case '$':
        case '&':
            return true;
        default:
            break;
        }
    }
    return false;
}

// A step reads line (its tabs ignored); a position takes its body from the
// whole source line, pass marker and all.
StepLine readStepLine(const QString& line, const QString& source)
{
    StepLine s;
    s.code = stepCode(line);
    const QString& code = s.code;
    // Most lines of a script are plain MIDI text without a mark to read.
    if (!holdsStepMark(code)) {
        s.sendable = !code.isEmpty();
        return s;
    }
    // The parts below are independent, not alternatives: "*12$2,17,40" sets both the time mark and
    // the jump.
    if (code.contains(QLatin1Char('*')) && !code.contains(QLatin1String("***"))) {
        s.timeMark = true;
        s.timeMarkNumber = timeMarkNumber(code);
    }
    // A "***" line gets a key too, although it is no time mark.
    if (code.contains(QLatin1Char('*')))
        s.timeMarkKey = code.left(10);
    s.beatDisplayReset = code.contains(QLatin1Char('~'));
    s.beatFlag = beatFlagOf(code);
    if (holdsPosition(code))
        s.position = readPosition(positionBodyOf(source), code);
    if (code.contains(QLatin1Char('$')))
        s.jump = readJump(code);
    return s;
}

std::optional<QString> jumpPassTextOf(const QString& line)
{
    // Looks at the whole line, comment included. No value means no "$"; an empty text means a "$"
    // without a pass. "$ 2,17,40" takes the three characters " 2," and gives "2".
    const qsizetype dollar = line.indexOf(QLatin1Char('$'));
    if (dollar < 0)
        return std::nullopt;
    return foundation::cutBefore(line.mid(dollar + 1, 3), QLatin1Char(',')).trimmed();
}

} // namespace

void SplitScriptLineText(const QString& Line, QString& Number, QString& Body, QString& Comment, QChar Kind)
{
    // Cleared first so that each early return leaves all three empty. Line must therefore not be
    // the same string as one of the outputs.
    Number.clear();
    Body.clear();
    Comment.clear();
    const QString line = QString(Line).remove(QLatin1Char('\t'));
    const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
    const QString code = semicolon < 0 ? line : line.left(semicolon);
    // Kinds ">" and "#" both look for "#"; they differ in what else the code must hold.
    const QChar mark = Kind == QLatin1Char('>') ? QLatin1Char('#') : Kind;
    const qsizetype at = code.indexOf(mark);
    if (at < 0)
        return;
    if (Kind == QLatin1Char('#') && !code.contains(QLatin1Char(',')))
        return;
    if (Kind == QLatin1Char('>') && !code.contains(QLatin1Char(',')) && !code.contains(QLatin1Char('<'))
        && !code.contains(QLatin1Char('>')))
        return;
    const qsizetype colon = code.indexOf(QLatin1Char(':'));
    // The number keeps its ":" and the comment its ";". With kind ">", "00012: # 3,4>1 ;x" splits
    // into "00012:", "3,4>1" and ";x".
    Number = colon < 0 ? QString() : code.left(colon + 1);
    Body = code.mid(at + 1).trimmed();
    Comment = semicolon < 0 ? QString() : line.mid(semicolon);
}

PassMarker readPassMarker(const QString& line)
{
    PassMarker m;
    // The three characters may stand anywhere. "00001: 90 3C 7F ; a-b" counts as marked, but "b"
    // is no number, so pass stays empty and the line plays in every pass.
    if (!line.contains(QLatin1Char('-')) || !line.contains(QLatin1Char(':')) || !line.contains(QLatin1Char(';')))
        return m;
    m.present = true;
    const qsizetype dash = line.indexOf(QLatin1Char('-'));
    const QString pass = foundation::cutBefore(line.mid(dash + 1, 6).trimmed(), QLatin1Char(' '));
    bool parsed = false;
    const uint n = pass.toUInt(&parsed);
    // Above 255 the pass stays unset while present stays true, so "-300" is still taken off the
    // line but skips no pass.
    if (parsed && n <= 255)
        m.pass = int(n);
    const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
    // Only the code is changed; the comment is put back as it was. "00001: -2 90 3C 7F ;x" becomes
    // "00001:  90 3C 7F;x".
    QString code = line.left(semicolon);
    const QString comment = line.mid(semicolon + 1);
    code.remove(QLatin1Char('-') + pass);
    code.replace(QStringLiteral("  ") + pass, QStringLiteral(" "));
    m.unmarked = code.trimmed() + QLatin1Char(';') + comment;
    m.beep = comment.contains(QLatin1String("BEEP"), Qt::CaseInsensitive);
    return m;
}

ParsedScriptLine parseScriptLine(const QString& line)
{
    ParsedScriptLine p;
    p.source = line;
    // Counts a "#" in the comment too, unlike isPosition, which asks the code alone.
    p.hasHash = line.contains(QLatin1Char('#'));
    p.isPosition = lineCode(line).contains(QLatin1Char('#'));
    p.hasStar = line.contains(QLatin1Char('*'));
    p.jumpPassText = jumpPassTextOf(line);

    const QString withoutTabs = QString(line).remove(QLatin1Char('\t'));
    const QString hint = afterFirst(foundation::cutBefore(withoutTabs, QLatin1Char(';')), QLatin1Char('#'));
    // Other text leaves the hint without a value, so the reader can tell "no hint" from a text.
    if (hint.contains(QLatin1String("!!")))
        p.hint = hint;

    const qsizetype slash = withoutTabs.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        const QString head = withoutTabs.left(slash);
        const qsizetype blank = head.lastIndexOf(QLatin1Char(' '));
        bool parsed = false;
        // "00000: 4/4" gives head "00000: 4" and so 4 beats. Without a blank before the number
        // parsed stays false and no value is set.
        const int beatsPerBar = blank < 0 ? 0 : head.mid(blank + 1).toInt(&parsed);
        if (parsed)
            p.beatsPerBar = beatsPerBar;
    }

    // The comment from its first ";"; a line without one is read whole.
    const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
    const QString comment = semicolon < 0 ? line : line.mid(semicolon);
    p.commentBeep = comment.contains(QLatin1String("BEEP"), Qt::CaseInsensitive);
    static const std::pair<QLatin1String, QLatin1String> kTitleMarks[] = {
        {QLatin1String(";(+)"), QLatin1String("  ( + )")},
        {QLatin1String(";(-)"), QLatin1String("  ( - )")},
        {QLatin1String(";(*)"), QLatin1String("  ( * )")}};
    // The marks are added in the table's order, each at most once, however they stand in the
    // comment. They begin with ";", so a line without a comment has none.
    for (const auto& [mark, shown] : kTitleMarks) {
        if (comment.contains(mark, Qt::CaseInsensitive))
            p.titleMarks << shown;
    }

    p.runPass = readPassMarker(line);
    // unmarked is empty when there is no marker, hence the choice. The run gets the line with its
    // tabs, the step the one without.
    p.run = readRunLine(p.runPass.present ? p.runPass.unmarked : line, line);
    p.stepPass = readPassMarker(withoutTabs);
    p.step = readStepLine(p.stepPass.present ? p.stepPass.unmarked : withoutTabs, line);
    p.quietStep = readStepLine(line, line);
    return p;
}

QuietScriptLine parseQuietScriptLine(const QString& line)
{
    // These readings must stay the same as those in parseScriptLine; change both together.
    QuietScriptLine q;
    q.source = line;
    q.hasStar = line.contains(QLatin1Char('*'));
    q.jumpPassText = jumpPassTextOf(line);
    q.quietStep = readStepLine(line, line);
    return q;
}

} // namespace brenkolt::script
