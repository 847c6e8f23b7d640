// A small RTF reader and writer. The reader walks the bytes once with an
// explicit group stack, so deep or unbalanced nesting cannot exhaust the call
// stack, and writes plain text and looks; the document is built from them
// afterwards. The writer emits only 7-bit text.

#include "platform/rtf/rtf_document.h"

#include "platform/codepage/codepage.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace brenkolt::platform {

namespace {

// Groups deeper than this are skipped, not followed.
constexpr int kMaxDepth = 512;

constexpr char kAllBytes[256] = {
#define BRK_BYTES16(h) char(h + 0), char(h + 1), char(h + 2), char(h + 3), char(h + 4), char(h + 5), char(h + 6), \
                       char(h + 7), char(h + 8), char(h + 9), char(h + 10), char(h + 11), char(h + 12), char(h + 13), \
                       char(h + 14), char(h + 15)
    BRK_BYTES16(0),   BRK_BYTES16(16),  BRK_BYTES16(32),  BRK_BYTES16(48),  BRK_BYTES16(64),  BRK_BYTES16(80),
    BRK_BYTES16(96),  BRK_BYTES16(112), BRK_BYTES16(128), BRK_BYTES16(144), BRK_BYTES16(160), BRK_BYTES16(176),
    BRK_BYTES16(192), BRK_BYTES16(208), BRK_BYTES16(224), BRK_BYTES16(240),
#undef BRK_BYTES16
};

enum class Destination { Text, FontTable, ColourTable, Skip };

struct GroupState {
    Destination destination = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1;
    int halfPoints = 0; // 0: not given
    int foreground = 0; // index into the colour table; 0 is "automatic"
    int background = 0;
    int unicodeSkip = 1; // characters after \uN that stand in for it
    bool firstInGroup = true;
};

// The control words this reader acts on.
enum class Word {
    Other,
    Par,
    Line,
    Tab,
    U,
    Uc,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Font,
    FontSize,
    Foreground,
    Background,
    Plain,
    FontTable,
    ColourTable,
    Red,
    Green,
    Blue,
    // Destinations whose content is never text of the document.
    SkippedDestination,
};

// 32-bit FNV-1a: control words are short, and this spreads them well enough.
constexpr std::uint32_t wordHash(std::string_view word)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : word)
        hash = (hash ^ std::uint8_t(c)) * 16777619u;
    return hash;
}

// Compared letter by letter: the words are short, a library call for each
// costs more than the comparison.
bool sameLetters(const char* a, const char* b, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// Looked up in a small hash table: a control word comes every few bytes, and
// even a binary search through the names was a large share of the reading.
Word wordOf(std::string_view word)
{
    constexpr std::size_t kSlots = 256; // a power of two, well above the names below
    struct Slot {
        std::string_view name;
        Word word = Word::Other;
    };
    static const auto table = [] {
        const std::pair<std::string_view, Word> entries[] = {
        {"par", Word::Par},
        {"line", Word::Line},
        {"tab", Word::Tab},
        {"u", Word::U},
        {"uc", Word::Uc},
        {"b", Word::Bold},
        {"i", Word::Italic},
        {"ul", Word::Underline},
        {"ulnone", Word::UnderlineNone},
        {"f", Word::Font},
        {"fs", Word::FontSize},
        {"cf", Word::Foreground},
        {"highlight", Word::Background},
        {"cb", Word::Background},
        {"chcbpat", Word::Background},
        {"plain", Word::Plain},
        {"fonttbl", Word::FontTable},
        {"colortbl", Word::ColourTable},
        {"red", Word::Red},
        {"green", Word::Green},
        {"blue", Word::Blue},
        {"stylesheet", Word::SkippedDestination},
        {"info", Word::SkippedDestination},
        {"pict", Word::SkippedDestination},
        {"object", Word::SkippedDestination},
        {"header", Word::SkippedDestination},
        {"footer", Word::SkippedDestination},
        {"headerl", Word::SkippedDestination},
        {"headerr", Word::SkippedDestination},
        {"headerf", Word::SkippedDestination},
        {"footerl", Word::SkippedDestination},
        {"footerr", Word::SkippedDestination},
        {"footerf", Word::SkippedDestination},
        {"footnote", Word::SkippedDestination},
        {"fldinst", Word::SkippedDestination},
        {"generator", Word::SkippedDestination},
        {"listtable", Word::SkippedDestination},
        {"listoverridetable", Word::SkippedDestination},
        {"rsidtbl", Word::SkippedDestination},
        {"xmlnstbl", Word::SkippedDestination},
        {"themedata", Word::SkippedDestination},
        {"colorschememapping", Word::SkippedDestination},
        {"datastore", Word::SkippedDestination},
        {"latentstyles", Word::SkippedDestination},
        {"mmathPr", Word::SkippedDestination},
        {"pgdsctbl", Word::SkippedDestination},
        {"revtbl", Word::SkippedDestination},
        {"filetbl", Word::SkippedDestination},
        {"bkmkstart", Word::SkippedDestination},
        {"bkmkend", Word::SkippedDestination},
        {"author", Word::SkippedDestination},
        {"operator", Word::SkippedDestination},
        {"title", Word::SkippedDestination},
        {"subject", Word::SkippedDestination},
        {"comment", Word::SkippedDestination},
        {"keywords", Word::SkippedDestination},
        {"nonshppict", Word::SkippedDestination},
        {"shp", Word::SkippedDestination},
        {"pntext", Word::SkippedDestination},
        {"pntxta", Word::SkippedDestination},
        {"pntxtb", Word::SkippedDestination},
        {"listtext", Word::SkippedDestination},
        {"userprops", Word::SkippedDestination},
        {"docvar", Word::SkippedDestination},
        {"template", Word::SkippedDestination},
        };
        std::array<Slot, kSlots> filled{};
        for (const auto& [name, meaning] : entries) {
            std::size_t i = wordHash(name) & (kSlots - 1);
            while (!filled[i].name.empty())
                i = (i + 1) & (kSlots - 1);
            filled[i] = Slot{name, meaning};
        }
        return filled;
    }();
    for (std::size_t i = wordHash(word) & (kSlots - 1);; i = (i + 1) & (kSlots - 1)) {
        const Slot& slot = table[i];
        if (slot.name.empty())
            return Word::Other;
        if (slot.name.size() == word.size() && sameLetters(slot.name.data(), word.data(), word.size()))
            return slot.word;
    }
}

// The settings of a group that decide how its text looks.
struct LookKey {
    bool bold;
    bool italic;
    bool underline;
    int font;
    int halfPoints;
    int foreground;
    int background;

    bool operator==(const LookKey&) const = default;
};

struct LookKeyHash {
    std::size_t operator()(const LookKey& k) const
    {
        std::uint64_t h = std::uint64_t(k.bold) | std::uint64_t(k.italic) << 1 | std::uint64_t(k.underline) << 2;
        for (const int v : {k.font, k.halfPoints, k.foreground, k.background})
            h = (h ^ std::uint32_t(v)) * 0x100000001b3ull;
        return std::size_t(h ^ (h >> 29));
    }
};

class Reader {
public:
    explicit Reader(QByteArrayView rtf) : m_begin(rtf.data()), m_end(rtf.data() + rtf.size())
    {
        // Each byte's character, looked up once rather than converted per byte.
        const QString all = fromCp1252(QByteArray::fromRawData(kAllBytes, 256));
        for (int b = 0; b < 256; ++b)
            m_cp1252[b] = all.at(b);
        // Every character shown comes from at least one byte, so the text is
        // never longer than the file: it is allocated once and written in
        // place. What stays unwritten is never touched.
        m_out.text = QString(rtf.size(), Qt::Uninitialized);
        m_write = m_out.text.data();
        m_limit = m_write + m_out.text.size();
        m_out.runs.push_back(RtfRun{0, -1});
    }

    RtfText run()
    {
        m_stack.reserve(64);
        m_stack.push_back(GroupState{});
        const char* p = m_begin;
        while (p < m_end) {
            const char c = *p;
            if (c == '{') {
                GroupState next = m_stack.back();
                next.firstInGroup = true;
                if (m_stack.size() >= size_t(kMaxDepth))
                    next.destination = Destination::Skip;
                m_stack.push_back(next);
                ++p;
            } else if (c == '}') {
                endGroup();
                ++p;
            } else if (c == '\\') {
                p = controlAt(p + 1);
            } else if (c == '\r' || c == '\n') {
                ++p;
            } else {
                p = plainText(p);
            }
        }
        m_out.text.resize(m_write - m_out.text.constData());
        return std::move(m_out);
    }

private:
    GroupState& state() { return m_stack.back(); }

    void endGroup()
    {
        const Destination ending = state().destination;
        if (ending == Destination::FontTable && !m_fontName.isEmpty())
            addFont();
        if (m_stack.size() > 1)
            m_stack.pop_back();
        // A stray "}" closes nothing: the outermost group stays.
    }

    void addFont()
    {
        QString name = m_fontName.trimmed();
        if (name.endsWith(QLatin1Char(';')))
            name.chop(1);
        if (m_fontIndex >= 0)
            m_fonts[m_fontIndex] = name.trimmed();
        ++m_tables;
        m_fontName.clear();
    }

    // Reads a control word or symbol starting after the backslash; returns the
    // position after it.
    const char* controlAt(const char* p)
    {
        if (p >= m_end)
            return p;
        const char c = *p;
        if (!isLetter(c))
            return controlSymbol(c, p + 1);
        const char* wordStart = p;
        while (p < m_end && isLetter(*p) && p - wordStart < 32)
            ++p;
        const std::string_view word(wordStart, size_t(p - wordStart));
        std::optional<int> parameter;
        const char* numberStart = p;
        if (p < m_end && (*p == '-' || isDigit(*p))) {
            const bool negative = *p == '-';
            ++p;
            qlonglong value = 0;
            bool digits = !negative;
            if (!negative)
                value = p[-1] - '0';
            while (p < m_end && isDigit(*p) && p - numberStart < 11) {
                value = value * 10 + (*p - '0');
                digits = true;
                ++p;
            }
            if (negative)
                value = -value;
            if (digits && value >= -2147483647LL && value <= 2147483647LL)
                parameter = int(value);
        }
        if (p < m_end && *p == ' ')
            ++p; // the delimiter belongs to the word
        controlWord(wordOf(word), parameter);
        return p;
    }

    const char* controlSymbol(char c, const char* next)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            text(QChar::fromLatin1(c));
            return next;
        case '~':
            text(QChar(0x00A0));
            return next;
        case '_':
            text(QChar(0x2011));
            return next;
        case '*':
            // An optional destination: skipped unless this reader knows it,
            // and it knows none that are marked so.
            state().destination = Destination::Skip;
            return next;
        case '\'': {
            if (m_end - next < 2)
                return m_end;
            const int high = hexValue(next[0]);
            const int low = hexValue(next[1]);
            if (high >= 0 && low >= 0)
                text(m_cp1252[high * 16 + low]);
            return next + 2;
        }
        case '\r':
        case '\n':
            paragraph();
            return next;
        default:
            return next; // \- and other symbols show nothing
        }
    }

    void controlWord(Word word, std::optional<int> parameter)
    {
        GroupState& s = state();
        const bool first = s.firstInGroup;
        s.firstInGroup = false;
        if (s.destination == Destination::Skip)
            return;
        const int value = parameter.value_or(1);
        if (first) {
            if (word == Word::FontTable) {
                s.destination = Destination::FontTable;
                return;
            }
            if (word == Word::ColourTable) {
                s.destination = Destination::ColourTable;
                m_colourStarted = false;
                return;
            }
            if (word == Word::SkippedDestination) {
                s.destination = Destination::Skip;
                return;
            }
        }
        if (s.destination == Destination::FontTable) {
            if (word == Word::Font) {
                if (!m_fontName.isEmpty())
                    addFont();
                m_fontIndex = value;
            }
            return;
        }
        if (s.destination == Destination::ColourTable) {
            if (word == Word::Red)
                m_red = qBound(0, value, 255), m_colourStarted = true;
            else if (word == Word::Green)
                m_green = qBound(0, value, 255), m_colourStarted = true;
            else if (word == Word::Blue)
                m_blue = qBound(0, value, 255), m_colourStarted = true;
            return;
        }
        switch (word) {
        case Word::Par:
            paragraph();
            break;
        case Word::Line:
            text(QChar(QChar::LineSeparator));
            break;
        case Word::Tab:
            text(QLatin1Char('\t'));
            break;
        case Word::U:
            if (parameter) {
                int code = *parameter;
                if (code < 0)
                    code += 65536;
                if (code >= 0 && code <= 0xFFFF)
                    text(QChar(char16_t(code)));
                m_skipAfterUnicode = s.unicodeSkip;
            }
            break;
        case Word::Uc:
            s.unicodeSkip = qBound(0, value, 10);
            break;
        case Word::Bold:
            s.bold = value != 0;
            break;
        case Word::Italic:
            s.italic = value != 0;
            break;
        case Word::Underline:
            s.underline = value != 0;
            break;
        case Word::UnderlineNone:
            s.underline = false;
            break;
        case Word::Font:
            s.font = value;
            break;
        case Word::FontSize:
            s.halfPoints = parameter ? qBound(0, value, 3276) : 24;
            break;
        case Word::Foreground:
            s.foreground = qMax(0, value);
            break;
        case Word::Background:
            s.background = qMax(0, value);
            break;
        case Word::Plain:
            s.bold = s.italic = s.underline = false;
            s.font = -1;
            s.halfPoints = 0;
            s.foreground = s.background = 0;
            break;
        default:
            break;
        }
    }

    static bool sameLook(const GroupState& a, const GroupState& b)
    {
        return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.font == b.font
               && a.halfPoints == b.halfPoints && a.foreground == b.foreground && a.background == b.background;
    }

    // Room for n more characters. The text never outgrows the file (see the
    // constructor); this only keeps a slip in that reckoning from writing
    // past the end.
    void reserve(qsizetype n)
    {
        if (m_limit - m_write >= n)
            return;
        const qsizetype at = m_write - m_out.text.constData();
        m_out.text.resize(qMax(at + n, m_out.text.size() * 2));
        m_write = m_out.text.data() + at;
        m_limit = m_out.text.data() + m_out.text.size();
    }

    // Plain text from here up to the next mark, as text of the current group;
    // returns where it ends.
    const char* plainText(const char* from)
    {
        GroupState& s = state();
        while (from < m_end && !isMark(*from) && (m_skipAfterUnicode > 0 || s.destination != Destination::Text))
            text(m_cp1252[uchar(*from++)]);
        if (from == m_end || isMark(*from))
            return from;
        // Text of the document: taken whole, in one look.
        s.firstInGroup = false;
        lookFor(s);
        reserve(m_end - from);
        QChar* out = m_write;
        while (from < m_end && !isMark(*from))
            *out++ = m_cp1252[uchar(*from++)];
        m_write = out;
        return from;
    }

    // A character of the current group as it goes into the text.
    void text(QChar shown)
    {
        GroupState& s = state();
        s.firstInGroup = false;
        if (m_skipAfterUnicode > 0) {
            --m_skipAfterUnicode;
            return;
        }
        switch (s.destination) {
        case Destination::Skip:
            return;
        case Destination::FontTable:
            m_fontName += shown;
            return;
        case Destination::ColourTable:
            if (shown == QLatin1Char(';')) {
                m_colours << (m_colourStarted ? QColor(m_red, m_green, m_blue) : QColor());
                ++m_tables;
                m_red = m_green = m_blue = 0;
                m_colourStarted = false;
            }
            return;
        case Destination::Text:
            // Characters that end a paragraph in a document end one here.
            if (const char16_t u = shown.unicode();
                u == '\r' || u == '\n' || u == QChar::ParagraphSeparator || u == 0xFDD0 || u == 0xFDD1) {
                paragraph();
                return;
            }
            lookFor(s);
            reserve(1);
            *m_write++ = shown;
            return;
        }
    }

    void paragraph()
    {
        reserve(1);
        *m_write++ = QChar(QChar::ParagraphSeparator);
    }

    // Text written next is in the group's look: a new run where that differs
    // from the run before.
    void lookFor(const GroupState& s)
    {
        if (m_runTables == m_tables && sameLook(m_runState, s))
            return;
        m_runState = s;
        m_runTables = m_tables;
        const int look = lookIndex(s);
        RtfRun& last = m_out.runs.back();
        if (last.look == look)
            return;
        const qsizetype at = m_write - m_out.text.constData();
        if (last.start == at)
            last.look = look; // nothing was written in the run before
        else
            m_out.runs.push_back(RtfRun{at, look});
    }

    QColor colour(int index) const
    {
        return index > 0 && index < m_colours.size() ? m_colours[index] : QColor();
    }

    // One look per combination of the group's settings; made anew once a
    // font or colour entry was read, since the names it resolves may change.
    int lookIndex(const GroupState& s)
    {
        const LookKey key{s.bold, s.italic, s.underline, s.font, s.halfPoints, s.foreground, s.background};
        if (m_lookTables != m_tables) {
            m_looks.clear();
            m_lookTables = m_tables;
        }
        if (const auto known = m_looks.find(key); known != m_looks.end())
            return known->second;
        RtfLook look;
        look.bold = s.bold;
        look.italic = s.italic;
        look.underline = s.underline;
        if (const auto font = m_fonts.constFind(s.font); font != m_fonts.constEnd())
            look.family = *font;
        look.halfPoints = s.halfPoints;
        look.foreground = colour(s.foreground);
        look.background = colour(s.background);
        const int index = int(m_out.looks.size());
        m_out.looks.push_back(look);
        m_looks.emplace(key, index);
        return index;
    }

    // What each byte is, looked up rather than compared: nearly every byte of
    // the file passes one of these.
    enum : std::uint8_t { kMark = 1, kLetter = 2 };
    static constexpr std::array<std::uint8_t, 256> kByteClass = [] {
        std::array<std::uint8_t, 256> classes{};
        for (const char c : {'{', '}', '\\', '\r', '\n'})
            classes[std::uint8_t(c)] = kMark;
        for (int c = 'a'; c <= 'z'; ++c)
            classes[std::size_t(c)] = kLetter;
        for (int c = 'A'; c <= 'Z'; ++c)
            classes[std::size_t(c)] = kLetter;
        return classes;
    }();
    static bool isLetter(char c) { return kByteClass[std::uint8_t(c)] == kLetter; }
    static bool isMark(char c) { return kByteClass[std::uint8_t(c)] == kMark; }
    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    const char* m_begin;
    const char* m_end;
    RtfText m_out;
    QChar* m_write = nullptr;
    QChar* m_limit = nullptr;
    std::vector<GroupState> m_stack;
    QHash<int, QString> m_fonts;
    QString m_fontName;
    int m_fontIndex = -1;
    QList<QColor> m_colours;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourStarted = false;
    int m_skipAfterUnicode = 0;
    QChar m_cp1252[256];
    std::unordered_map<LookKey, int, LookKeyHash> m_looks;
    // Counts the font and colour entries read; looks made before an entry
    // was read are made anew.
    int m_tables = 0;
    int m_lookTables = 0;
    // The settings the current run was made for; -1: no run yet.
    GroupState m_runState;
    int m_runTables = -1;
};

QTextCharFormat formatOf(const RtfLook& look)
{
    QTextCharFormat format;
    format.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(look.italic);
    format.setFontUnderline(look.underline);
    if (!look.family.isEmpty())
        format.setFontFamilies(QStringList{look.family});
    if (look.halfPoints > 0)
        format.setFontPointSize(look.halfPoints / 2.0);
    if (look.foreground.isValid())
        format.setForeground(look.foreground);
    if (look.background.isValid())
        format.setBackground(look.background);
    return format;
}

// Text escaped for RTF: 7-bit characters as they are, the code page's others
// as \'hh, everything else as \uN with "?" for readers without Unicode.
QByteArray escaped(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == QChar::LineSeparator || u == '\n') {
            out += "\\line ";
        } else if (u == 0x00A0) {
            out += "\\~";
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else if (u < 0x20) {
            continue;
        } else {
            const QByteArray cp = toCp1252(QString(c), '\0');
            if (cp.size() == 1 && cp[0] != '\0' && fromCp1252(cp) == QString(c)) {
                out += "\\'" + QByteArray::number(uchar(cp[0]), 16).rightJustified(2, '0');
            } else {
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
            }
        }
    }
    return out;
}

} // namespace

std::optional<RtfText> parseRtf(QByteArrayView rtf, QString* problem)
{
    qsizetype start = 0;
    while (start < rtf.size() && (rtf[start] == ' ' || rtf[start] == '\r' || rtf[start] == '\n' || rtf[start] == '\t'))
        ++start;
    rtf = rtf.sliced(start);
    if (!rtf.startsWith("{\\rtf")) {
        if (problem)
            *problem = QStringLiteral("The file is no RTF text.");
        return std::nullopt;
    }
    return Reader(rtf).run();
}

void buildDocument(const RtfText& text, QTextDocument& document)
{
    std::vector<QTextCharFormat> formats;
    formats.reserve(text.looks.size());
    for (const RtfLook& look : text.looks)
        formats.push_back(formatOf(look));
    const QTextCharFormat none;

    const bool undo = document.isUndoRedoEnabled();
    document.clear();
    // Nothing read is to be undone step by step: the undo history of a large
    // text would cost as much as the text.
    document.setUndoRedoEnabled(false);
    // One edit block: the document's layout and signals see one change at
    // the end. Each run goes in whole; the document makes a paragraph of
    // each separator in it, in the run's look.
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (size_t i = 0; i < text.runs.size(); ++i) {
        const RtfRun& run = text.runs[i];
        const qsizetype end = i + 1 < text.runs.size() ? text.runs[i + 1].start : text.text.size();
        if (end <= run.start)
            continue;
        const QString part = QString::fromRawData(text.text.constData() + run.start, end - run.start);
        cursor.insertText(part, run.look >= 0 && size_t(run.look) < formats.size() ? formats[size_t(run.look)] : none);
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
}

bool readRtf(const QByteArray& rtf, QTextDocument& document, QString* problem)
{
    const std::optional<RtfText> text = parseRtf(rtf, problem);
    if (!text)
        return false;
    buildDocument(*text, document);
    return true;
}

QByteArray writeRtf(const QTextDocument& document)
{
    QStringList fonts;
    QList<QColor> colours;
    const auto fontIndex = [&fonts](const QString& name) {
        qsizetype i = fonts.indexOf(name);
        if (i < 0) {
            fonts << name;
            i = fonts.size() - 1;
        }
        return int(i);
    };
    const auto colourIndex = [&colours](const QColor& c) {
        const QColor plain = c.toRgb();
        qsizetype i = colours.indexOf(plain);
        if (i < 0) {
            colours << plain;
            i = colours.size() - 1;
        }
        return int(i) + 1; // entry 0 is "automatic"
    };
    const QString defaultFamily = document.defaultFont().family();
    fontIndex(defaultFamily);

    QByteArray body;
    bool firstBlock = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!firstBlock)
            body += "\\par\n";
        firstBlock = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat f = fragment.charFormat();
            const QStringList families = f.fontFamilies().toStringList();
            const QString family = families.isEmpty() ? defaultFamily : families.first();
            body += "{\\plain\\f" + QByteArray::number(fontIndex(family));
            const qreal points = f.fontPointSize() > 0 ? f.fontPointSize() : document.defaultFont().pointSizeF();
            if (points > 0)
                body += "\\fs" + QByteArray::number(qRound(points * 2));
            if (f.fontWeight() >= QFont::Bold)
                body += "\\b";
            if (f.fontItalic())
                body += "\\i";
            if (f.fontUnderline())
                body += "\\ul";
            if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
                body += "\\cf" + QByteArray::number(colourIndex(f.foreground().color()));
            if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
                body += "\\highlight" + QByteArray::number(colourIndex(f.background().color()));
            body += ' ' + escaped(fragment.text()) + '}';
        }
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fnil " + escaped(fonts[i]) + ";}";
    out += "}\n{\\colortbl ;";
    for (const QColor& c : std::as_const(colours))
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
               + QByteArray::number(c.blue()) + ';';
    out += "}\n" + body + "}\n";
    return out;
}

} // namespace brenkolt::platform
