// The steps of "Script sort" over a copy of the script table.

#include "script/script_sort_engine.h"

#include "foundation/text_cuts.h"
#include "script/beat_display_control.h"
#include "script/script_editor.h"
#include "script/script_lines.h"
#include "script/script_runner.h"

#include "foundation/user_message.h"
#include "midi/midi_text.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace brenkolt::script {

namespace {

constexpr int kMaxJumps = 20;
constexpr int kNoCount = 9999;
constexpr int kMaxQuietSteps = 2500;
// The note-off summary must stay below the length a keyboard line may take.
constexpr int kOffSummaryLimit = 255;

using foundation::cutBefore;
using foundation::afterFirst;

// QStringView's own search for one character goes the general way; this is
// the vectorised search QString::indexOf(QChar) uses.
qsizetype findChar(QStringView text, char16_t c)
{
    const char16_t* begin = text.utf16();
    const char16_t* end = begin + text.size();
    const char16_t* at = QtPrivate::qustrchr(text, c);
    return at == end ? -1 : at - begin;
}

bool hasChar(QStringView text, char16_t c)
{
    return findChar(text, c) >= 0;
}

// Which ASCII characters a text holds, read in one pass: the walks ask the
// same line about several marks.
class Marks {
public:
    explicit Marks(QStringView text)
    {
        for (const QChar c : text) {
            if (const char16_t u = c.unicode(); u < 0x80)
                m_bits[u >> 6] |= quint64(1) << (u & 63);
        }
    }
    bool has(char16_t c) const { return c < 0x80 && (m_bits[c >> 6] >> (c & 63) & 1) != 0; }

private:
    quint64 m_bits[2] = {0, 0};
};

// The text between the first ':' and the first ';', without its number.
QString bodyOf(const QString& line)
{
    return cutBefore(afterFirst(line, QLatin1Char(':')), QLatin1Char(';'));
}

bool isHexOrX(QChar c)
{
    return c == QLatin1Char(' ') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F')) || c == QLatin1Char('X');
}

// A time text as the sort keys carry it: up to a stray character dropped,
// "ERROR" when empty, zero-padded and cut to its last four characters.
QString timeKey(QString text)
{
    text = text.trimmed();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (!isHexOrX(text.at(i))) {
            text = text.mid(i + 1);
            break;
        }
    }
    if (text.isEmpty())
        text = QStringLiteral("ERROR");
    return (QStringLiteral("0000") + text).right(4);
}

bool isChordStack(const QString& hex, const QString& channel)
{
    return hex.size() > 6 && (hex.at(0) == QLatin1Char('9') || hex.at(0) == QLatin1Char('8')) && !channel.isEmpty()
        && hex.at(1) == channel.at(0);
}

// The order of QString::compare ignoring case. Plain ASCII, which keyed
// script lines nearly always are, is folded in place; the first differing
// character outside ASCII hands the whole comparison to Qt, as such a
// character may fold onto an ASCII one.
bool lessIgnoringCase(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    const char16_t* left = a.utf16();
    const char16_t* right = b.utf16();
    // Keyed lines share long beginnings; equal runs are passed four
    // characters at a time, as equal characters fold alike.
    qsizetype i = 0;
    for (; i + 4 <= common; i += 4) {
        quint64 l = 0;
        quint64 r = 0;
        std::memcpy(&l, left + i, sizeof l);
        std::memcpy(&r, right + i, sizeof r);
        if (l != r)
            break;
    }
    for (; i < common; ++i) {
        char16_t l = left[i];
        char16_t r = right[i];
        if (l == r)
            continue;
        if (l >= 0x80 || r >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) < 0;
        if (l >= u'A' && l <= u'Z')
            l = char16_t(l + (u'a' - u'A'));
        if (r >= u'A' && r <= u'Z')
            r = char16_t(r + (u'a' - u'A'));
        if (l != r)
            return l < r;
    }
    return a.size() < b.size();
}

// The case-insensitive order the sort keys rely on; equal lines keep their order.
void sortStable(QStringList& lines)
{
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QString& a, const QString& b) { return lessIgnoringCase(a, b); });
}

// The class a key message gives a line: "3" chord key pressed, "8" released,
// "4" and "9" the same on any channel (or a style section switched on or
// off), empty for anything else. One validation serves all four tests, which
// read the code as IsKeyDownLine and IsKeyUpLine do.
const char* keyClassOf(QStringView line, const QString& channel, bool& invalid, QString& code)
{
    if (!ValidatePlainScriptLine(line, invalid, code, true))
        code = ValidateScriptLine(line.toString(), invalid).toUpper();
    if (invalid)
        return "";
    const auto kind = [&code](bool matches) -> int {
        if (code.size() < 6 || !matches)
            return 0;
        const bool velocityZero = code.at(4) == QLatin1Char('0') && code.at(5) == QLatin1Char('0');
        if (code.at(0) == QLatin1Char('9'))
            return velocityZero ? 2 : 1;
        return code.at(0) == QLatin1Char('8') ? 2 : 0;
    };
    const int chord = kind(!channel.isEmpty() && code.size() > 1 && code.at(1) == channel.at(0));
    if (chord != 0)
        return chord == 1 ? "3" : "8";
    int any = 0;
    if (code.startsWith(QLatin1String("F0437E00"))) {
        const QStringView state = QStringView(code).mid(10, 2);
        any = state == QLatin1String("7F") ? 1 : state == QLatin1String("00") ? 2 : 0;
    } else {
        any = kind(true);
    }
    if (any != 0)
        return any == 1 ? "4" : "9";
    return "";
}

// The pass tag of a body: up to three characters from its first '-'.
QString passTag(const QString& body)
{
    const qsizetype dash = findChar(body, u'-');
    return dash < 0 ? QString() : body.mid(dash, 3).trimmed();
}

// Whether the upper-cased text holds "BEEP". Plain ASCII is compared in
// place; other text is upper-cased first, as a mapping may change its length.
bool mentionsBeep(QStringView text)
{
    const auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c; };
    bool ascii = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        ascii = ascii && c < 0x80;
        if (upper(c) == u'B' && i + 4 <= text.size() && upper(text.at(i + 1).unicode()) == u'E'
            && upper(text.at(i + 2).unicode()) == u'E' && upper(text.at(i + 3).unicode()) == u'P')
            return true;
    }
    return !ascii && text.toString().toUpper().contains(QStringLiteral("BEEP"));
}

// passTag(bodyOf(line)) without copying the line.
QStringView passTagView(QStringView line)
{
    if (const qsizetype colon = findChar(line, u':'); colon >= 0)
        line = line.mid(colon + 1);
    if (const qsizetype semicolon = findChar(line, u';'); semicolon >= 0)
        line = line.left(semicolon);
    const qsizetype dash = findChar(line, u'-');
    return dash < 0 ? QStringView() : line.mid(dash, 3).trimmed();
}

// bodyOf(line) as a view; its tabs are still in it.
QStringView bodyView(QStringView line)
{
    if (const qsizetype colon = findChar(line, u':'); colon >= 0)
        line = line.mid(colon + 1);
    if (const qsizetype semicolon = findChar(line, u';'); semicolon >= 0)
        line = line.left(semicolon);
    return line;
}

// The text without its tabs, trimmed; a copy is cut only for tabs inside it.
QString trimmedWithoutTabs(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (!hasChar(trimmed, u'\t'))
        return trimmed.toString();
    return text.toString().remove(QLatin1Char('\t')).trimmed();
}

// midi::NoteName of the 128 notes, named once: a summary names every note.
const QString& noteName(int note)
{
    static const std::array<QString, 128> names = [] {
        std::array<QString, 128> all;
        for (int n = 0; n < 128; ++n)
            all[std::size_t(n)] = midi::NoteName(quint8(n));
        return all;
    }();
    return names[std::size_t(note & 0x7F)];
}

// SpaceHexPairs(hex) appended with one resize; spacedSize is its length.
void appendHexPairs(QString& text, QStringView hex, qsizetype spacedSize)
{
    const qsizetype at = text.size();
    text.resize(at + spacedSize);
    char16_t* out = reinterpret_cast<char16_t*>(text.data()) + at;
    for (qsizetype k = 0; k < hex.size(); k += 2) {
        *out++ = hex.at(k).unicode();
        if (k + 1 < hex.size())
            *out++ = hex.at(k + 1).unicode();
        *out++ = u' ';
    }
}

// Where a short mark first stands in a line: Qt's general search costs more
// to set up than these lines take to walk.
qsizetype findMark(QStringView text, QLatin1String mark)
{
    const qsizetype last = text.size() - mark.size();
    const char16_t first = char16_t(mark.at(0).unicode());
    for (qsizetype i = 0; i <= last; ++i) {
        if (text.at(i).unicode() != first)
            continue;
        qsizetype k = 1;
        while (k < mark.size() && text.at(i + k) == QLatin1Char(mark.at(k)))
            ++k;
        if (k == mark.size())
            return i;
    }
    return -1;
}

// Whether the line begins with fiveDigitNumber(value), read without a copy.
bool hasFiveDigitNumber(QStringView line, qint64 value)
{
    if (value < 0 || line.size() < 5)
        return false;
    for (qsizetype k = 4; k >= 0; --k, value /= 10) {
        if (line.at(k) != QLatin1Char(char('0' + value % 10)))
            return false;
    }
    return true;
}

} // namespace

QString TakePassMarker(QString& Text)
{
    if (!hasChar(Text, u'-') || !hasChar(Text, u':'))
        return {};
    QString squeezed;
    squeezed.reserve(Text.size());
    bool afterColon = false;
    for (QChar c : std::as_const(Text)) {
        if (afterColon && c == QLatin1Char(' '))
            continue;
        afterColon = c == QLatin1Char(':');
        squeezed += c;
    }
    const qsizetype colon = findChar(squeezed, u':');
    const qsizetype blank = squeezed.indexOf(QLatin1Char(' '), colon);
    const QString marker = squeezed.mid(colon + 1, blank < 0 ? -1 : blank - colon - 1);
    // Only a word that begins with '-' names a pass; anything else stays in place.
    if (!marker.startsWith(QLatin1Char('-'))) {
        return {};
    }
    Text = squeezed.left(colon + 1) + squeezed.mid(colon + 1 + marker.size()).trimmed();
    return marker + QLatin1Char(' ');
}

QString SpaceHexPairs(const QString& Text)
{
    QString out;
    out.reserve(Text.size() + Text.size() / 2 + 1);
    const QStringView pairs(Text);
    for (qsizetype i = 0; i < pairs.size(); i += 2) {
        out += pairs.mid(i, 2);
        out += QLatin1Char(' ');
    }
    return out;
}

ScriptSortEngine::ScriptSortEngine(ScriptEditor& editor) : m_editor(editor) {}

void ScriptSortEngine::step(const char* name, int maximum)
{
    const QString text = QString::fromLatin1(name);
    stepNames << text;
    m_editor.controls.searchText = text;
    m_editor.controls.searchTextColour = kHighlightColour;
    m_editor.view().showProgress(maximum);
    m_editor.changed();
}

void ScriptSortEngine::progress(int index)
{
    if (index % 10 == 0) {
        m_editor.view().setProgress(index);
        m_editor.pumpEvents();
    }
}

void ScriptSortEngine::writeBack()
{
    m_editor.scriptTable.setLines(m_lines);
}

bool ScriptSortEngine::stop()
{
    writeBack();
    m_editor.EndScriptSort();
    return false;
}

void ScriptSortEngine::alertOverWindow(const foundation::UserMessage& message)
{
    ScriptView& view = m_editor.view();
    if (view.isWindowVisible()) {
        writeBack();
        view.setTableVisible(true);
        view.showMessage(message);
    } else {
        view.showMainWindowMessage(message);
    }
}

bool ScriptSortEngine::run()
{
    ScriptEditor& e = m_editor;
    m_chordChannel = e.settings().ChordChannelHex;
    m_lines = e.scriptTable.lines();
    e.state.SearchFieldColour = e.controls.searchTextColour;
    e.controls.loopSlotsSorted = true;
    e.controls.loopSlotItems.clear();
    e.controls.loopSlotsVisible = false;

    if (!gatherStackedChords())
        return stop();
    deleteEmptyLines();
    step("Update numbering", int(m_lines.size()));
    renumber();
    if (!splitChordLines())
        return false;
    for (int pass = 0; pass < 2; ++pass) {
        if (!orderingPass())
            return stop();
    }
    compressPages();
    if (!summariseChords())
        return stop();
    step("Delete empty time lines ", int(m_lines.size()));
    renumber();
    fillBarsAndCheckBeatLines();
    if (e.state.MaxJumpNumber > e.state.JumpLineCount) {
        step("Recalculate jumps", int(m_lines.size()));
        recalculateJumps();
    }
    if (m_onCount != m_offCount) {
        alertOverWindow(foundation::UserMessage::alert(QStringLiteral("17265"), findUnbalancedChordTime()));
        return stop();
    }

    step("Renumber", int(m_lines.size()));
    e.pumpEvents();
    renumber();
    writeBack();
    e.view().moveCaretToTop();
    e.view().setTableVisible(true);
    e.controls.searchTextColour = e.state.SearchFieldColour;
    e.controls.searchText = QStringLiteral("Search");
    e.changed();
    e.pumpEvents();
    if (!m_timeLineErrors.isEmpty()) {
        e.controls.commandLine = QStringLiteral("Error in the timeline >> ") + m_timeLineErrors
            + QStringLiteral(" To go to error position press \"Start search\" button");
        e.controls.searchText = cutBefore(m_timeLineErrors.trimmed(), QLatin1Char(',')).trimmed();
        e.changed();
        e.view().showMessage(foundation::UserMessage::alert(QStringLiteral("17211")));
    } else {
        buildRepetitionList();
    }
    finish();
    return true;
}

bool ScriptSortEngine::gatherStackedChords()
{
    step("Sort list", int(m_lines.size()));
    QStringList gathered;
    QList<int> places;
    const auto flush = [&] {
        if (gathered.isEmpty())
            return;
        sortStable(gathered);
        // The gathered lines leave their places and come back as one block
        // where the first of them stood; lines between them stay in the table.
        for (qsizetype k = places.size() - 1; k >= 0; --k)
            m_lines.removeAt(places.at(k));
        const int start = places.first();
        for (qsizetype k = 0; k < gathered.size(); ++k)
            m_lines.insert(start + k, QStringLiteral("00000: ") + gathered.at(k));
        gathered.clear();
        places.clear();
    };
    for (int i = 0; i < m_lines.size(); ++i) {
        progress(i);
        QStringView body = QStringView(m_lines.at(i)).trimmed();
        if (const qsizetype colon = findChar(body, u':'); colon >= 0)
            body = body.mid(colon + 1);
        if (body.trimmed().isEmpty())
            continue;
        if (hasChar(body, u'*')) {
            flush();
            continue;
        }
        if (!hasChar(body, u'-'))
            continue;
        QString rest = QLatin1Char(':') + body.toString();
        TakePassMarker(rest);
        const QString hex = rest.mid(1).remove(QLatin1Char(' '));
        if (isChordStack(hex, m_chordChannel)) {
            gathered << body.trimmed().toString();
            places << i;
        }
    }
    flush();
    return true;
}

void ScriptSortEngine::deleteEmptyLines()
{
    step("Delete empty lines", int(m_lines.size()));
    // Kept lines go to a new list: deleting in place would move the rest of
    // the table once per empty line.
    QStringList kept;
    kept.reserve(m_lines.size());
    for (QString& line : m_lines) {
        progress(int(kept.size()));
        QStringView c = line;
        const qsizetype semicolon = findChar(c, u';');
        const bool hasComment = semicolon >= 0;
        if (hasComment)
            c = c.left(semicolon);
        const Marks marks(c);
        const bool hash = marks.has(u'#');
        const bool control = hash || marks.has(u'$') || marks.has(u'*') || marks.has(u'~');
        const bool wait = marks.has(u'%');
        // A wait inside a control line is dropped, but only where a comment
        // marks its end; a wait line of its own keeps it.
        if (control && hasComment && wait && ((hash && marks.has(u',')) || !hash)) {
            const qsizetype from = findChar(line, u'%');
            const qsizetype to = findChar(line, u';');
            if (from >= 0 && to > from) {
                line.remove(from, to - from);
                line = FormatScriptLine(line);
            }
        }
        if (QStringView(line).trimmed().isEmpty())
            continue;
        kept << std::move(line);
    }
    m_lines = std::move(kept);
}

void ScriptSortEngine::renumber()
{
    for (int i = 0; i < m_lines.size(); ++i) {
        progress(i);
        const QString& line = m_lines.at(i);
        const qsizetype colon = findChar(line, u':');
        if (colon < 0)
            continue;
        const QStringView rest = QStringView(line).mid(colon + 1).trimmed();
        // Most lines already carry their number; they are left as they are,
        // which is also what becomes of a "-0000:" line.
        if (colon == 5 && line.size() == 7 + rest.size() && line.at(6) == QLatin1Char(' ')
            && hasFiveDigitNumber(line, i))
            continue;
        if (findMark(line, QLatin1String("-0000:")) >= 0)
            continue;
        QString numbered(7 + rest.size(), Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(numbered.data());
        qint64 value = i;
        for (int k = 4; k >= 0; --k, value /= 10)
            out[k] = char16_t(u'0' + value % 10);
        out[5] = u':';
        out[6] = u' ';
        std::copy_n(rest.utf16(), rest.size(), out + 7);
        m_lines[i] = std::move(numbered);
    }
}

bool ScriptSortEngine::splitChordLines()
{
    step("Split chord line", int(m_lines.size()));
    // The table as it stood, for a chord-channel error; the chord list is not
    // touched, so a list not taken over survives the sort.
    const QStringList backup = m_lines;
    QStringList out;
    out.reserve(m_lines.size());
    const auto provisional = [&out] { return fiveDigitNumber(out.size()) + QLatin1Char(':'); };
    // The new line's number and colon, written in place for every line.
    std::array<char16_t, 6> numbered{u'0', u'0', u'0', u'0', u'0', u':'};
    const auto numberedView = [&out, &numbered] {
        qint64 value = out.size();
        for (int k = 4; k >= 0; --k, value /= 10)
            numbered[std::size_t(k)] = char16_t(u'0' + value % 10);
        return QStringView(numbered.data(), 6);
    };
    // The text a line is formatted from, reused from line to line.
    QString formatted;
    for (int i = 0; i < m_lines.size(); ++i) {
        progress(i);
        QString l = m_lines.at(i);
        l.remove(QLatin1Char('\t'));
        QStringView text = l;
        QStringView comment;
        QString beep;
        if (const qsizetype semicolon = findChar(text, u';'); semicolon >= 0) {
            comment = text.mid(semicolon + 1);
            if (mentionsBeep(comment))
                beep = QStringLiteral(" Beep");
            text = text.left(semicolon);
        }
        QStringView number = u"00000";
        QStringView body = text;
        if (const qsizetype colon = findChar(text, u':'); colon >= 0) {
            number = text.left(colon);
            body = text.mid(colon + 1);
        }
        if (std::any_of(body.begin(), body.end(), [](QChar c) {
                switch (c.unicode()) {
                case u'*': case u'#': case u'~': case u'$': case u'%':
                    return true;
                default:
                    return false;
                }
            })) {
            formatted.resize(0);
            formatted += body;
            formatted += QLatin1Char(';');
            formatted += comment;
            out << FormatScriptLine(numberedView(), formatted);
            continue;
        }
        // Only a pass marker needs a copy of the line to be taken off.
        QString whole;
        QStringView wholeView = text;
        QString marker;
        if (hasChar(text, u'-')) {
            whole = text.toString();
            marker = TakePassMarker(whole);
            wholeView = whole;
        }
        bool invalid = false;
        // Blanks do not change what the validator reads; a line it refuses
        // is read again without them, as the message shows it so.
        QString& v = m_splitCode;
        if (!ValidatePlainScriptLine(wholeView, invalid, v, false))
            v = ValidateScriptLine(wholeView.toString(), invalid);
        if (invalid) {
            whole = wholeView.toString();
            whole.remove(QLatin1Char(' '));
            m_editor.ValidateScriptLine(whole, invalid);
            writeBack();
            m_editor.EndScriptSort();
            return false;
        }
        if (isChordStack(v, m_chordChannel)) {
            QStringList notes;
            while (!v.isEmpty()) {
                while (v.size() >= 8 && v.mid(6, 2) == QLatin1String("00"))
                    v.remove(6, 2);
                const QString message = v.left(6);
                if ((message.startsWith(QLatin1Char('9')) || message.startsWith(QLatin1Char('8')))
                    && message.size() > 1 && message.at(1) == m_chordChannel.at(0)) {
                    notes << message;
                    v.remove(0, 6);
                    continue;
                }
                m_lines = backup;
                writeBack();
                m_editor.view().setTableVisible(true);
                m_editor.EndScriptSort();
                m_editor.view().showMainWindowMessage(foundation::UserMessage::alert(
                    QStringLiteral("2922"), number.toString()));
                return false;
            }
            sortStable(notes);
            for (const QString& note : std::as_const(notes))
                out << provisional() + FormatScriptLine(marker + SpaceHexPairs(note)) + QStringLiteral(" ;Key On/Off")
                        + beep;
            continue;
        }
        // The marker keeps its blank and the pairs follow it: the formatter
        // would fold the marker's blank and another one into one.
        formatted.resize(0);
        formatted += marker.isEmpty() ? QStringView(u" ") : QStringView(marker);
        appendHexPairs(formatted, v, v.size() + (v.size() + 1) / 2);
        formatted += QLatin1Char(';');
        formatted += comment;
        out << FormatScriptLine(numberedView(), formatted);
    }
    m_lines = out;
    return true;
}

bool ScriptSortEngine::orderingPass()
{
    if (!keyLines())
        return false;
    raiseJumpPassLines();
    dedupe();
    m_editor.controls.nextJump = 1;
    m_editor.state.NextJumpNumber = 1;
    return true;
}

ScriptSortEngine::LineKind ScriptSortEngine::classify(const QString& line) const
{
    LineKind kind;
    kind.source = line;
    QStringView l = QStringView(line).trimmed();
    if (const qsizetype semicolon = findChar(l, u';'); semicolon >= 0)
        l = l.left(semicolon);
    l = l.trimmed();
    for (qsizetype k = 0; k < l.size(); ++k) {
        if (!isHexOrX(l.at(k))) {
            if (k > 0)
                l = l.mid(k + 1);
            break;
        }
    }
    l = l.trimmed();

    // One look at the line for every mark the kinds depend on.
    bool tilde = false, wait = false, hash = false, jump = false, amp = false, dash = false, star = false,
         page = false;
    for (const QChar c : l) {
        switch (c.unicode()) {
        case u'~': tilde = true; break;
        case u'%': wait = true; break;
        case u'#': hash = true; break;
        case u'$': jump = true; break;
        case u'&': amp = true; break;
        case u'-': dash = true; break;
        case u'*': star = true; break;
        case u'>': case u'<': page = true; break;
        default: break;
        }
    }

    const char* cls = "";
    QString& code = m_classCode;
    const auto keyClass = [&](const QString& tested, const char* invalidClass) {
        bool bad = false;
        const char* found = keyClassOf(tested, m_chordChannel, bad, code);
        return bad ? invalidClass : found;
    };
    if (!(tilde || star || hash || wait || jump || dash || amp)) {
        cls = keyClass(line, "5");
    } else {
        if (tilde)
            cls = "0";
        if (wait)
            cls = hash ? "7" : "99";
        if (jump || amp)
            cls = "21";
        if (dash) {
            QString rest = line;
            TakePassMarker(rest);
            cls = keyClass(rest, "1");
        }
    }
    if (star)
        cls = "1";
    if ((hash || page) && !wait && !jump)
        cls = "6";
    if (*cls == 0)
        cls = "5";
    kind.cls = cls;
    kind.tilde = tilde;
    if (star) {
        kind.star = true;
        kind.starTime = timeKey(l.mid(findChar(l, u'*') + 1).toString());
    }
    // A chord note passed its validation while being classed.
    if (qstrcmp(cls, "3") == 0 || qstrcmp(cls, "8") == 0) {
        bool ok = false;
        const int note = QStringView(code).mid(2, 2).toInt(&ok, 16);
        kind.note = ok ? note : 0;
    }
    return kind;
}

bool ScriptSortEngine::keyLines()
{
    step("Sort list", int(m_lines.size()));
    m_keyed.clear();
    QString t = QStringLiteral("00000");
    for (int i = 0; i < m_lines.size(); ++i) {
        progress(i);
        const QString& line = m_lines.at(i);
        // A line that came through the last pass unchanged keeps its kind.
        int kindIndex = i < int(m_keptKinds.size()) ? m_keptKinds[std::size_t(i)] : -1;
        if (kindIndex < 0 || m_kinds[std::size_t(kindIndex)].source != line) {
            m_kinds.push_back(classify(line));
            kindIndex = int(m_kinds.size()) - 1;
        }
        const LineKind& kind = m_kinds[std::size_t(kindIndex)];
        if (kind.tilde)
            t = QStringLiteral("0000");
        if (kind.star)
            t = kind.starTime;

        // The key: time, kind and note, cut to nine characters.
        std::array<char16_t, 16> key{};
        std::size_t keySize = 0;
        for (const QChar c : std::as_const(t))
            key[keySize++] = c.unicode();
        for (const char* c = kind.cls; *c != 0; ++c)
            key[keySize++] = char16_t(*c);
        for (int divisor = 1000; divisor > 0; divisor /= 10)
            key[keySize++] = char16_t(u'0' + (kind.note >= 0 ? kind.note / divisor % 10 : 0));
        QString keyed(9 + 2 + line.size(), Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(keyed.data());
        out = std::copy_n(key.data(), 9, out);
        *out++ = u',';
        *out++ = u'@';
        std::copy_n(line.utf16(), line.size(), out);
        KeyedLine keyedLine{std::move(keyed), kindIndex};
        briefOrder(keyedLine, QStringView(key.data(), 9), line);
        m_keyed.push_back(std::move(keyedLine));
    }
    m_keptKinds.clear();
    m_order.resize(m_keyed.size());
    std::iota(m_order.begin(), m_order.end(), 0);
    sortKeyed();
    return true;
}

// After the split every line begins with its own five-digit number, so two
// keyed lines nearly always differ in their key or in that number: both fit
// in two integers, compared without reading the lines.
void ScriptSortEngine::briefOrder(KeyedLine& keyed, QStringView key, QStringView line)
{
    quint64 folded = 0;
    for (const QChar c : key) {
        char16_t u = c.unicode();
        if (u >= 0x80)
            return;
        if (u >= u'A' && u <= u'Z')
            u = char16_t(u + (u'a' - u'A'));
        folded = folded << 7 | u;
    }
    if (line.size() < 6 || line.at(5) != QLatin1Char(':'))
        return;
    int number = 0;
    for (qsizetype k = 0; k < 5; ++k) {
        const char16_t u = line.at(k).unicode();
        if (u < u'0' || u > u'9')
            return;
        number = number * 10 + (u - u'0');
    }
    keyed.foldedKey = folded;
    keyed.number = number;
}

// The keyed lines stay where keying put them; the sort orders their places,
// in small entries, so that it moves little memory.
void ScriptSortEngine::sortKeyed()
{
    struct Entry {
        quint64 foldedKey;
        int number;
        int index;
    };
    std::vector<Entry> entries;
    entries.reserve(m_order.size());
    for (const int index : m_order) {
        const KeyedLine& keyed = m_keyed[std::size_t(index)];
        entries.push_back(Entry{keyed.foldedKey, keyed.number, index});
    }
    std::stable_sort(entries.begin(), entries.end(), [this](const Entry& a, const Entry& b) {
        if (a.number >= 0 && b.number >= 0) {
            if (a.foldedKey != b.foldedKey)
                return a.foldedKey < b.foldedKey;
            if (a.number != b.number)
                return a.number < b.number;
        }
        return lessIgnoringCase(m_keyed[std::size_t(a.index)].text, m_keyed[std::size_t(b.index)].text);
    });
    for (std::size_t k = 0; k < entries.size(); ++k)
        m_order[k] = entries[k].index;
}

void ScriptSortEngine::raiseJumpPassLines()
{
    step("Sort list", int(m_keyed.size()));
    const int count = int(m_keyed.size());
    QList<QStringView> jumps;
    bool raised = false;
    for (int i = 0; i < count; ++i) {
        progress(i);
        const QString& line = m_keyed[std::size_t(m_order[std::size_t(i)])].text;
        if (hasChar(QStringView(line).left(27), u'*')) {
            jumps.clear();
            for (int j = i + 1; j < count; ++j) {
                if (j == count - 1 && j != i + 1)
                    break;
                const QStringView walked = m_keyed[std::size_t(m_order[std::size_t(j)])].text;
                const QStringView head = walked.left(25);
                if (hasChar(head, u'$')) {
                    const QStringView after = walked.mid(findChar(walked, u'$') + 1).left(10).trimmed();
                    if (const qsizetype comma = findChar(after, u','); comma >= 0)
                        jumps << after.left(comma).trimmed();
                }
                if (hasChar(head, u'*'))
                    break;
            }
            continue;
        }
        if (jumps.isEmpty())
            continue;
        QStringView p = line;
        if (const qsizetype colon = findChar(p, u':'); colon >= 0)
            p = p.mid(colon + 1);
        p.chop(1);
        p = p.trimmed().left(12).trimmed();
        if (!hasChar(p, u'-'))
            continue;
        p = p.left(3).trimmed();
        // The pass tag "-N" against the jump numbers "N" read above.
        if (!p.startsWith(QLatin1Char('-'))
            || std::none_of(jumps.begin(), jumps.end(), [tag = p.mid(1)](QStringView j) { return j == tag; }))
            continue;
        const QString key = line.left(9);
        KeyedLine& keyed = m_keyed[std::size_t(m_order[std::size_t(i)])];
        keyed.text = key.left(4) + QStringLiteral("20") + key.mid(4, 1) + key.right(2) + line.mid(9);
        keyed.number = -1;
        raised = true;
    }
    // The keyed lines came sorted; only a raised key can move a line.
    if (raised)
        sortKeyed();
}

void ScriptSortEngine::dedupe()
{
    step("Delete duplicate entries", int(m_keyed.size()));
    // Kept lines go to a new list: deleting in place would move the whole
    // table once per duplicate.
    QStringList kept;
    kept.reserve(qsizetype(m_keyed.size()));
    m_keptKinds.clear();
    m_keptKinds.reserve(m_keyed.size());
    // The compared text is a view into the line unless tabs had to be taken
    // out of it; the keyed lines do not change during the walk.
    QString previousOwned;
    QStringView previous;
    int index = 0;
    for (const int place : m_order) {
        const KeyedLine& keyedLine = m_keyed[std::size_t(place)];
        progress(index++);
        QStringView line = keyedLine.text;
        const qsizetype key = findMark(line, QLatin1String(",@"));
        if (key >= 0)
            line = line.mid(key + 2).trimmed();
        QStringView d = line;
        if (const qsizetype colon = findChar(d, u':'); colon >= 0)
            d = d.mid(colon + 1);
        if (const qsizetype semicolon = findChar(d, u';'); semicolon >= 0)
            d = d.left(semicolon);
        bool wait = false;
        if (const qsizetype percent = findChar(d, u'%'); percent >= 0 && !hasChar(d, u'#')) {
            d = d.left(percent);
            wait = true;
        }
        // Tabs at either end go with the trimming; only tabs inside the
        // text need a copy without them.
        QString currentOwned;
        QStringView current = d.trimmed();
        if (hasChar(current, u'\t')) {
            currentOwned = d.toString().remove(QLatin1Char('\t')).trimmed();
            current = currentOwned;
        }
        const bool repeated = current == previous;
        previousOwned = std::move(currentOwned);
        previous = current;
        if (repeated && !wait)
            continue;
        // Of two waits in a row the later one stays.
        if (repeated && !kept.isEmpty()) {
            kept.removeLast();
            m_keptKinds.pop_back();
        }
        // The line as it was keyed is shared rather than copied.
        // After a key of nine characters the line follows as it was keyed.
        const QString& source = m_kinds[std::size_t(keyedLine.kind)].source;
        const bool unchanged = key == 9 ? line.size() == source.size() : line == source;
        kept << (key < 0 ? keyedLine.text : unchanged ? source : line.toString());
        m_keptKinds.push_back(keyedLine.kind);
    }
    m_lines = kept;
    m_keyed.clear();
    m_order.clear();
}

void ScriptSortEngine::compressPages()
{
    step("Compress pages and bar", int(m_lines.size()));
    ScriptState& s = m_editor.state;
    int beatLine = 0;
    int nextLine = 0;
    int prevLine = 0;
    QString count;
    bool merged = false;
    bool beatHasPage = false;
    // The lines walked move to a new list; a merged page line is taken out
    // there, close to its end, rather than from the middle of the table.
    // Line numbers count as if the lines were one list.
    QStringList walked;
    walked.reserve(m_lines.size());
    qsizetype next = 0; // the first line of m_lines not walked yet
    const auto lineAt = [&](int index) -> QString& {
        return index < walked.size() ? walked[index] : m_lines[next + (index - walked.size())];
    };
    const auto removeLine = [&](int index) {
        if (index < walked.size())
            walked.removeAt(index);
        else if (index == walked.size())
            ++next;
        else
            m_lines.removeAt(next + (index - walked.size()));
    };
    for (int i = 0; i < walked.size() + (m_lines.size() - next);) {
        progress(i);
        if (findMark(lineAt(i), QLatin1String(">0")) >= 0)
            lineAt(i).replace(QStringLiteral(">0"), QStringLiteral(">1"));
        // Read in place; the text is not looked at once lines are merged.
        const QStringView line = lineAt(i);
        if (const qsizetype dollar = findChar(line, u'$'); dollar >= 0) {
            QStringView after = line.mid(dollar + 1);
            if (const qsizetype semicolon = findChar(after, u';'); semicolon >= 0)
                after = after.left(semicolon);
            if (hasChar(after, u'$'))
                ++s.JumpLineCount;
        }
        if (hasChar(line, u'*')) {
            beatLine = nextLine = prevLine = 0;
            count.clear();
            merged = beatHasPage = false;
        }
        QStringView text = line;
        if (const qsizetype semicolon = findChar(text, u';'); semicolon >= 0)
            text = text.left(semicolon);
        const Marks marks(text);
        const bool hash = marks.has(u'#');
        const bool comma = marks.has(u',');
        if ((marks.has(u'>') || marks.has(u'<')) && hash && comma)
            beatHasPage = true;
        if (comma && hash)
            beatLine = i;
        for (const char16_t arrow : {u'>', u'<'}) {
            if (comma || !marks.has(arrow))
                continue;
            if (const qsizetype at = findChar(text, arrow); at >= 0) {
                const QStringView after = text.mid(at + 1).trimmed();
                count = after.isEmpty() ? QStringLiteral("1") : after.toString();
                (arrow == u'>' ? nextLine : prevLine) = i;
            }
        }
        bool deleted = false;
        if (beatLine != 0 && (nextLine != 0 || prevLine != 0) && !text.trimmed().isEmpty()) {
            const QString b = bodyOf(lineAt(beatLine)).remove(QLatin1Char('\t')).trimmed();
            QString h = lineAt(beatLine);
            if (nextLine != 0)
                h.replace(b, b + QStringLiteral(" > ") + count);
            if (prevLine != 0)
                h.replace(b, b + QStringLiteral(" < ") + count);
            if (!merged && !beatHasPage) {
                lineAt(beatLine) = h;
                merged = beatHasPage = true;
            }
            if (beatHasPage) {
                for (int* page : {&nextLine, &prevLine}) {
                    if (*page == 0)
                        continue;
                    removeLine(*page);
                    if (*page < beatLine)
                        --beatLine;
                    *page = 0;
                    deleted = true;
                }
            }
        }
        if (!deleted)
            ++i;
        while (walked.size() < i && next < m_lines.size())
            walked << std::move(m_lines[next++]);
    }
    walked.append(m_lines.mid(next));
    m_lines = std::move(walked);
}

void ScriptSortEngine::flushChordSummary(QStringList& lines)
{
    m_marker = m_marker.trimmed();
    const auto insert = [&](int at, const QString& text, const char* label, const QString& names) {
        QString number = fiveDigitNumber(m_editor.ScriptLineCounter);
        number += QLatin1Char(':');
        QString summary = m_marker;
        summary += QLatin1Char(' ');
        summary += text;
        QString line = FormatScriptLine(number, summary);
        line.reserve(line.size() + qsizetype(qstrlen(label)) + names.size() + 5);
        line += QLatin1String(label);
        line += names;
        if (m_beep)
            line += QLatin1String(" Beep");
        lines.insert(at, line);
        ++m_editor.ScriptLineCounter;
    };
    if (m_firstOffLine != -1)
        insert(m_firstOffLine, m_offText, ";Note Off ", m_offNames);
    if (m_firstOnLine != -1)
        insert(m_firstOnLine, m_onText, ";Note On ", m_onNames);
    m_beep = false;
    m_marker.clear();
    m_editor.pumpEvents();
    m_onText.clear();
    m_offText.clear();
    m_onNames.clear();
    m_offNames.clear();
    m_firstOnLine = m_firstOffLine = -1;
}

bool ScriptSortEngine::summariseChords()
{
    step("Summarize chords ", int(m_lines.size()));
    ScriptEditor& e = m_editor;
    m_onText.clear();
    m_offText.clear();
    m_firstOnLine = m_firstOffLine = -1;
    e.ScriptLineCounter = 0;
    m_jumps.fill(Jump{});
    m_jumpsRead = 0;
    int jumpOrdinal = 0;
    // The lines that stay, with the summaries put in; a stop leaves them
    // followed by the lines not walked yet.
    QStringList out;
    out.reserve(m_lines.size());
    const auto stopAt = [&](int i) {
        // The notes gathered so far are no longer in the table: they go back
        // as their summary, so that a stop loses none of them.
        flushChordSummary(out);
        m_lines = out + m_lines.mid(i);
        return false;
    };
    for (int i = 0; i < m_lines.size(); ++i) {
        progress(i);
        const QString& line = m_lines.at(i);
        // Only a jump line needs its body taken apart here.
        const QString s =
            hasChar(line, u'$') ? bodyOf(QString(line).remove(QLatin1Char('\t'))).trimmed() : QString();
        if (hasChar(s, u'$')) {
            const QString body = s;
            QString rest = afterFirst(s, QLatin1Char('$'));
            if (!hasChar(rest, u',')) {
                e.view().showMessage(foundation::UserMessage::alert(
                    QStringLiteral("2923"), body));
                return stopAt(i);
            }
            const QString j = cutBefore(rest, QLatin1Char(','));
            rest = afterFirst(rest, QLatin1Char(','));
            if (!hasChar(rest, u',')) {
                e.view().showMessage(foundation::UserMessage::alert(
                    QStringLiteral("2923"), body));
                return stopAt(i);
            }
            const QString t = cutBefore(rest, QLatin1Char(','));
            rest = afterFirst(rest, QLatin1Char(','));
            bool jumpRead = false;
            const int number = j.trimmed().toInt(&jumpRead);
            if (jumpRead)
                e.state.MaxJumpNumber = qMax(e.state.MaxJumpNumber, number);
            if (m_jumpsRead >= kMaxJumps) {
                e.view().showMessage(foundation::UserMessage::alert(QStringLiteral("2925")));
                return stopAt(i);
            }
            bool targetRead = false;
            const int target = t.trimmed().toInt(&targetRead);
            if (!targetRead) {
                e.view().showMessage(foundation::UserMessage::alert(
                    QStringLiteral("2924"), QString(line).remove(QLatin1Char('\t')).trimmed()));
                return stopAt(i);
            }
            Jump& jump = m_jumps[m_jumpsRead++];
            jump.number = jumpRead ? number : 0;
            jump.ordinal = jumpOrdinal++;
            jump.target = target;
            jump.count = kNoCount;
            for (const QChar arrow : {QLatin1Char('>'), QLatin1Char('<')}) {
                if (!rest.contains(arrow))
                    continue;
                bool ok = false;
                const int n = afterFirst(rest, arrow).trimmed().toInt(&ok);
                if (ok)
                    jump.count = arrow == QLatin1Char('>') ? n : -n;
                break;
            }
        }

        // The code's first two characters decide whether the line is a note;
        // only a line with a pass marker needs a copy to take it off.
        QStringView bodyView = line;
        if (const qsizetype colon = findChar(bodyView, u':'); colon >= 0)
            bodyView = bodyView.mid(colon + 1);
        if (const qsizetype semicolon = findChar(bodyView, u';'); semicolon >= 0)
            bodyView = bodyView.left(semicolon);
        QString tagThis;
        std::array<char16_t, 2> head{};
        qsizetype headSize = 0;
        if (hasChar(bodyView, u'-')) {
            const QString body = bodyView.toString().remove(QLatin1Char('\t'));
            tagThis = passTag(body);
            QString withoutMarker = QLatin1Char(':') + body;
            TakePassMarker(withoutMarker);
            for (qsizetype k = 1; k < withoutMarker.size() && headSize < 2; ++k) {
                if (withoutMarker.at(k) != QLatin1Char(' '))
                    head[std::size_t(headSize++)] = withoutMarker.at(k).unicode();
            }
        } else {
            for (qsizetype k = 0; k < bodyView.size() && headSize < 2; ++k) {
                const QChar c = bodyView.at(k);
                if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
                    head[std::size_t(headSize++)] = c.unicode();
            }
        }
        const QStringView tagNext = i + 1 < m_lines.size() ? passTagView(m_lines.at(i + 1)) : QStringView();
        const bool noteStart = (headSize > 0 && head[0] == u'9')
            || (headSize > 0 && head[0] == u'8' && headSize > 1 && !m_chordChannel.isEmpty()
                && head[1] == m_chordChannel.at(0).unicode());
        if (headSize == 0 || !noteStart) {
            flushChordSummary(out);
            out << line;
            continue;
        }
        // The code before the comment; only a pass marker needs a copy to
        // be taken off.
        QStringView code = line;
        if (const qsizetype semicolon = findChar(code, u';'); semicolon >= 0)
            code = code.left(semicolon);
        QString m;
        if (hasChar(code, u'-')) {
            m = code.toString();
            m_marker = TakePassMarker(m);
            code = m;
        } else {
            m_marker.clear();
        }
        if (mentionsBeep(line))
            m_beep = true;
        bool invalid = false;
        QString& v = m_summaryCode;
        const char* kind = keyClassOf(code, m_chordChannel, invalid, v);
        if (invalid) {
            foundation::UserMessage alert;
            ValidateScriptLine(code.toString(), invalid, &alert);
            if (!alert.isEmpty())
                e.view().showMessage(alert);
            return stopAt(i);
        }
        const bool down = qstrcmp(kind, "3") == 0;
        const bool up = qstrcmp(kind, "8") == 0;
        if (down || up) {
            bool ok = false;
            const int note = QStringView(v).mid(2, 2).toInt(&ok, 16);
            // SpaceHexPairs(v): every pair and a blank.
            const qsizetype spacedSize = v.size() + (v.size() + 1) / 2;
            const auto appendSpaced = [&v, spacedSize](QString& text) {
                appendHexPairs(text, v, spacedSize);
            };
            const QString& name = noteName(ok ? note & 0x7F : 0);
            if (down) {
                if (m_firstOnLine == -1)
                    m_firstOnLine = int(out.size());
                ++m_onCount;
                appendSpaced(m_onText);
                if (!m_onNames.isEmpty())
                    m_onNames += QLatin1Char('-');
                m_onNames += name;
            } else {
                if (m_offText.size() + spacedSize >= kOffSummaryLimit) {
                    stopAt(i);
                    alertOverWindow(foundation::UserMessage::alert(QStringLiteral("17264")));
                    return false;
                }
                if (m_firstOffLine == -1)
                    m_firstOffLine = int(out.size());
                ++m_offCount;
                appendSpaced(m_offText);
                if (!m_offNames.isEmpty())
                    m_offNames += QLatin1Char('-');
                m_offNames += name;
            }
        } else {
            out << line;
        }
        if (tagThis != tagNext)
            flushChordSummary(out);
    }
    flushChordSummary(out);
    m_lines = out;
    m_marker.clear();
    m_beep = false;
    return true;
}

void ScriptSortEngine::fillBarsAndCheckBeatLines()
{
    step("Timestamp and \"#\"", int(m_lines.size()));
    ScriptEditor& e = m_editor;
    bool seen = false;
    bool previousWasBeatLine = false;
    int prevBar = 0;
    QString previousMark;
    QString currentMark;
    for (int i = 0; i < m_lines.size(); ++i) {
        progress(i);
        const QStringView s = bodyView(m_lines.at(i));
        const Marks marks(s);
        if (marks.has(u'#') && marks.has(u','))
            seen = true;
        if (marks.has(u'$'))
            seen = true;
        const bool beatLine = marks.has(u'#') && !marks.has(u'%');
        if (marks.has(u'*')) {
            previousMark = currentMark;
            currentMark = trimmedWithoutTabs(s);
            if (seen) {
                int bar = 0;
                int beat = 0;
                e.DecodeTimeMark(currentMark, bar, beat);
                const int beats = e.state.TimeMarkBeatsPerBar;
                if (prevBar > 1 && prevBar + 1 < bar && beats > 0) {
                    const int tCur = timeMarkNumber(currentMark).value_or(0);
                    if (!m_fillAsked) {
                        m_fillAsked = true;
                        writeBack();
                        e.view().setTableVisible(true);
                        e.controls.searchText = currentMark;
                        e.changed();
                        m_fillAnswer = e.view().ask(foundation::UserMessage{QStringLiteral("17273"), currentMark, {}, {},
                                                                              foundation::UserMessage::Kind::Question});
                        e.view().setTableVisible(false);
                    }
                    if (m_fillAnswer) {
                        // Only marks before the current one: a mark off the bar grid
                        // must not gain a mark behind it.
                        for (int t = timeMarkNumber(previousMark).value_or(0) + beats; t < tCur; t += beats) {
                            int fillBar = 0;
                            int fillBeat = 0;
                            e.DecodeTimeMarkNumber(t, fillBar, fillBeat);
                            m_lines.insert(i, QStringLiteral("00000: ")
                                                  + FormatScriptLine(QStringLiteral("* ") + QString::number(t)
                                                                     + QStringLiteral(" ;") + QString::number(fillBar - 1)
                                                                     + QLatin1Char(',') + QString::number(fillBeat)
                                                                     + QLatin1Char(' ') + e.controls.timeSignature.text()
                                                                     + QStringLiteral(" TimeLine")));
                            ++i;
                        }
                    }
                }
                prevBar = bar;
            }
        }
        if (beatLine && previousWasBeatLine) {
            e.view().setTableVisible(true);
            e.controls.searchText = currentMark;
            e.changed();
            m_timeLineErrors += QStringLiteral("    ") + currentMark + QStringLiteral(" , ");
            e.view().showMessage(foundation::UserMessage::note(QStringLiteral("17285"), currentMark));
            e.view().setTableVisible(false);
        }
        previousWasBeatLine = beatLine;
    }
}

void ScriptSortEngine::recalculateJumps()
{
    // Neighbour exchanges that never move an unread jump (number 0).
    for (int pass = 0; pass < kMaxJumps; ++pass) {
        for (int p = 0; p + 1 < int(m_jumps.size()); ++p) {
            if (m_jumps[p].number != 0 && m_jumps[p + 1].number != 0 && m_jumps[p].number > m_jumps[p + 1].number)
                std::swap(m_jumps[p], m_jumps[p + 1]);
        }
    }
    for (int p = 0; p < int(m_jumps.size()); ++p) {
        if (m_jumps[p].number != 0)
            m_jumps[p].number = p + 1;
    }
    // The jump lines, in the order they were read; their places moved since.
    QList<int> jumpLines;
    for (int i = 0; i < m_lines.size(); ++i) {
        progress(i);
        const QString& line = m_lines.at(i);
        const QStringView s = bodyView(line);
        if (hasChar(s, u'$'))
            jumpLines << i;
        if (hasChar(s, u'*')) {
            if (const std::optional<int> value = timeMarkNumber(line)) {
                for (Jump& jump : m_jumps) {
                    if (jump.target == *value)
                        jump.targetLine = i;
                }
            }
        }
    }
    for (int k = 0; k < m_jumpsRead; ++k) {
        const Jump& jump = m_jumps[k];
        if (jump.number == 0 || jump.ordinal >= jumpLines.size())
            continue;
        const int index = jumpLines.at(jump.ordinal);
        const QString line = m_lines.at(index);
        const qsizetype colon = findChar(line, u':');
        const QString head = colon < 0 ? QString() : line.left(colon + 1);
        const qsizetype semicolon = findChar(line, u';');
        const QString comment = semicolon < 0 ? QString() : line.mid(semicolon);
        // A pass marker in front of the jump stays with it.
        const QString before = cutBefore(bodyOf(line), QLatin1Char('$')).remove(QLatin1Char('\t')).trimmed();
        QString countText;
        if (jump.count <= 0)
            countText = QStringLiteral(" < ") + QString::number(-jump.count);
        else if (jump.count != kNoCount)
            countText = QStringLiteral(" > ") + QString::number(jump.count);
        m_lines[index] = FormatScriptLine(head + (before.isEmpty() ? QString() : before + QLatin1Char(' '))
                                          + QStringLiteral("$ ") + QString::number(jump.number) + QLatin1Char(',')
                                          + QString::number(jump.target) + QLatin1Char(',')
                                          + QString::number(jump.targetLine) + countText + QStringLiteral("\t\t\t"))
            + comment;
    }
}

QString ScriptSortEngine::findUnbalancedChordTime()
{
    QString result;
    int down = 0;
    int up = 0;
    for (const QString& line : std::as_const(m_lines)) {
        const QString cut = cutBefore(line, QLatin1Char(';'));
        if (hasChar(cut, u'*')) {
            if (down != up)
                break;
            result = QString(hasChar(line, u':') ? afterFirst(line, QLatin1Char(':')) : line)
                         .replace(QLatin1Char('\t'), QLatin1Char(' '))
                         .simplified();
            down = up = 0;
        }
        bool invalid = false;
        if (IsKeyDownLine(cut, invalid, false, m_chordChannel))
            ++down;
        if (invalid)
            break;
        if (IsKeyUpLine(line, invalid, false, m_chordChannel))
            ++up;
        if (invalid)
            break;
    }
    return result;
}

void ScriptSortEngine::buildRepetitionList()
{
    ScriptEditor& e = m_editor;
    ScriptState& s = e.state;
    step("Create repetition list", kMaxQuietSteps);
    e.view().setProgress(0);
    s.CurrentTableLine = 0;
    s.TimeMarkCount = 0;
    s.TimeMarkTable = {QString()};
    s.TimeMarkPassTable = {TimeMarkPassRow{}};
    s.ScriptEndReached = false;
    s.NextJumpNumber = 1;
    e.controls.nextJump = 1;
    int steps = 0;
    while (!s.ScriptEndReached && steps < kMaxQuietSteps) {
        e.runner().StepScript(true);
        ++steps;
        progress(steps);
    }
    if (!s.ScriptEndReached)
        e.view().showMessage(foundation::UserMessage::alert(QStringLiteral("17212"), QString::number(kMaxQuietSteps)));
    e.controls.searchTextColour = s.SearchFieldColour;
    e.controls.searchText = QStringLiteral("Search");
}

void ScriptSortEngine::finish()
{
    ScriptEditor& e = m_editor;
    if (e.settings().setup.script) {
        for (const QString& line : e.scriptTable.lines()) {
            if (!hasChar(line, u'#'))
                continue;
            if (hasChar(line, u','))
                e.beat().ShowLineBeatPosition(bodyOf(line).trimmed());
            break;
        }
    }
    e.view().hideProgress();
    e.state.ScriptModified = false;
    e.controls.runLabelVisible = true;
    e.state.CurrentTableLine = 0;
    e.ShowPassSelection(0, {}, {});
    e.runner().ResetScriptToStart();
}

} // namespace brenkolt::script
