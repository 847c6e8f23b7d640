// A small RTF reader and writer. The reader walks the bytes once with an
// explicit group stack, so deep or unbalanced nesting cannot exhaust the call
// stack; the writer emits only 7-bit text.

#include "platform/rtf/rtf_document.h"

#include "platform/codepage/codepage.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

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

// Destinations whose content is never text of the document.
bool isSkippedDestination(QByteArrayView word)
{
    static const char* const skipped[] = {
        "stylesheet", "info",     "pict",      "object",    "header",    "footer",     "headerl",   "headerr",
        "headerf",    "footerl",  "footerr",   "footerf",   "footnote",  "fldinst",    "generator", "listtable",
        "listoverridetable",      "rsidtbl",   "xmlnstbl",  "themedata", "colorschememapping",      "datastore",
        "latentstyles",           "mmathPr",   "pgdsctbl",  "revtbl",    "filetbl",    "bkmkstart", "bkmkend",
        "author",     "operator", "title",     "subject",   "comment",   "keywords",   "nonshppict", "shp",
        "pntext",     "pntxta",   "pntxtb",    "listtext",  "userprops", "docvar",     "template",
    };
    for (const char* s : skipped) {
        if (word == QByteArrayView(s))
            return true;
    }
    return false;
}

class Reader {
public:
    Reader(const QByteArray& rtf, QTextDocument& document) : m_rtf(rtf), m_cursor(&document)
    {
        // Each byte's character, looked up once rather than converted per byte.
        const QString all = fromCp1252(QByteArray::fromRawData(kAllBytes, 256));
        for (int b = 0; b < 256; ++b)
            m_cp1252[b] = all.at(b);
    }

    void run()
    {
        // One edit block: the document's bookkeeping and its signals come
        // once at the end, not after every run of text.
        m_cursor.beginEditBlock();
        m_stack.push_back(GroupState{});
        qsizetype i = 0;
        const qsizetype n = m_rtf.size();
        while (i < n) {
            const char c = m_rtf[i];
            if (c == '{') {
                flush();
                GroupState next = m_stack.back();
                next.firstInGroup = true;
                if (m_stack.size() >= size_t(kMaxDepth))
                    next.destination = Destination::Skip;
                m_stack.push_back(next);
                ++i;
            } else if (c == '}') {
                flush();
                endGroup();
                ++i;
            } else if (c == '\\') {
                i = controlAt(i + 1);
            } else if (c == '\r' || c == '\n') {
                ++i;
            } else {
                // Plain text runs up to the next mark; it is taken whole.
                qsizetype end = i + 1;
                while (end < n && !isMark(m_rtf[end]))
                    ++end;
                plainText(i, end);
                i = end;
            }
        }
        flush();
        m_cursor.endEditBlock();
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
    qsizetype controlAt(qsizetype i)
    {
        const qsizetype n = m_rtf.size();
        if (i >= n)
            return i;
        const char c = m_rtf[i];
        if (!isLetter(c))
            return controlSymbol(c, i + 1);
        const qsizetype wordStart = i;
        while (i < n && isLetter(m_rtf[i]) && i - wordStart < 32)
            ++i;
        const QByteArrayView word(m_rtf.constData() + wordStart, i - wordStart);
        std::optional<int> parameter;
        const qsizetype numberStart = i;
        if (i < n && (m_rtf[i] == '-' || isDigit(m_rtf[i]))) {
            const bool negative = m_rtf[i] == '-';
            ++i;
            qlonglong value = 0;
            bool digits = !negative;
            if (!negative)
                value = m_rtf[i - 1] - '0';
            while (i < n && isDigit(m_rtf[i]) && i - numberStart < 11) {
                value = value * 10 + (m_rtf[i] - '0');
                digits = true;
                ++i;
            }
            if (negative)
                value = -value;
            if (digits && value >= -2147483647LL && value <= 2147483647LL)
                parameter = int(value);
        }
        if (i < n && m_rtf[i] == ' ')
            ++i; // the delimiter belongs to the word
        controlWord(word, parameter);
        return i;
    }

    qsizetype controlSymbol(char c, qsizetype next)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            text(QString(QChar::fromLatin1(c)));
            return next;
        case '~':
            text(QString(QChar(0x00A0)));
            return next;
        case '_':
            text(QString(QChar(0x2011)));
            return next;
        case '*':
            // An optional destination: skipped unless this reader knows it,
            // and it knows none that are marked so.
            state().destination = Destination::Skip;
            return next;
        case '\'': {
            if (next + 2 > m_rtf.size())
                return m_rtf.size();
            const int high = hexValue(m_rtf[next]);
            const int low = hexValue(m_rtf[next + 1]);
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

    void controlWord(QByteArrayView word, std::optional<int> parameter)
    {
        GroupState& s = state();
        const bool first = s.firstInGroup;
        s.firstInGroup = false;
        if (s.destination == Destination::Skip)
            return;
        const int value = parameter.value_or(1);
        if (first && (word == "fonttbl")) {
            flush();
            s.destination = Destination::FontTable;
            return;
        }
        if (first && word == "colortbl") {
            flush();
            s.destination = Destination::ColourTable;
            m_colourStarted = false;
            return;
        }
        if (first && isSkippedDestination(word)) {
            flush();
            s.destination = Destination::Skip;
            return;
        }
        if (s.destination == Destination::FontTable) {
            if (word == "f") {
                if (!m_fontName.isEmpty())
                    addFont();
                m_fontIndex = value;
            }
            return;
        }
        if (s.destination == Destination::ColourTable) {
            if (word == "red")
                m_red = qBound(0, value, 255), m_colourStarted = true;
            else if (word == "green")
                m_green = qBound(0, value, 255), m_colourStarted = true;
            else if (word == "blue")
                m_blue = qBound(0, value, 255), m_colourStarted = true;
            return;
        }
        if (word == "par") {
            flush();
            paragraph();
        } else if (word == "line") {
            text(QString(QChar::LineSeparator));
        } else if (word == "tab") {
            text(QStringLiteral("\t"));
        } else if (word == "u" && parameter) {
            int code = *parameter;
            if (code < 0)
                code += 65536;
            if (code >= 0 && code <= 0xFFFF)
                text(QString(QChar(char16_t(code))));
            m_skipAfterUnicode = s.unicodeSkip;
        } else if (word == "uc") {
            s.unicodeSkip = qBound(0, value, 10);
        } else {
            applyCharacterWord(word, parameter, value);
        }
    }

    void applyCharacterWord(QByteArrayView word, std::optional<int> parameter, int value)
    {
        GroupState& s = state();
        if (word == "b")
            s.bold = value != 0;
        else if (word == "i")
            s.italic = value != 0;
        else if (word == "ul")
            s.underline = value != 0;
        else if (word == "ulnone")
            s.underline = false;
        else if (word == "f")
            s.font = value;
        else if (word == "fs")
            s.halfPoints = parameter ? qBound(0, value, 3276) : 24;
        else if (word == "cf")
            s.foreground = qMax(0, value);
        else if (word == "highlight" || word == "cb" || word == "chcbpat")
            s.background = qMax(0, value);
        else if (word == "plain") {
            s.bold = s.italic = s.underline = false;
            s.font = -1;
            s.halfPoints = 0;
            s.foreground = s.background = 0;
        }
    }

    static bool sameLook(const GroupState& a, const GroupState& b)
    {
        return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.font == b.font
               && a.halfPoints == b.halfPoints && a.foreground == b.foreground && a.background == b.background;
    }

    // The bytes from..end of the file as text of the current group.
    void plainText(qsizetype from, qsizetype end)
    {
        GroupState& s = state();
        while (from < end && (m_skipAfterUnicode > 0 || s.destination != Destination::Text))
            text(m_cp1252[uchar(m_rtf[from++])]);
        if (from == end)
            return;
        s.firstInGroup = false;
        if (!m_pending.isEmpty() && !sameLook(m_pendingState, s))
            flush();
        m_pendingState = s;
        const qsizetype at = m_pending.size();
        m_pending.resize(at + end - from);
        QChar* out = m_pending.data() + at;
        for (const char* b = m_rtf.constData() + from; b != m_rtf.constData() + end; ++b)
            *out++ = m_cp1252[uchar(*b)];
    }

    // Text of the current group as it goes into the document.
    void text(QChar shown) { text(QStringView(&shown, 1)); }
    void text(QStringView shown)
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
            if (shown == QLatin1StringView(";")) {
                m_colours << (m_colourStarted ? QColor(m_red, m_green, m_blue) : QColor());
                ++m_tables;
                m_red = m_green = m_blue = 0;
                m_colourStarted = false;
            }
            return;
        case Destination::Text:
            // Text written in another look closes the run before it.
            if (!m_pending.isEmpty() && !sameLook(m_pendingState, s))
                flush();
            m_pending += shown;
            m_pendingState = s;
            return;
        }
    }

    void paragraph()
    {
        flush();
        m_cursor.insertBlock(m_blockFormat, m_lastFormat);
    }

    QColor colour(int index) const
    {
        return index > 0 && index < m_colours.size() ? m_colours[index] : QColor();
    }

    void flush()
    {
        if (m_pending.isEmpty())
            return;
        const GroupState& s = m_pendingState;
        // One format object per look: the document hashes a format once.
        const auto key = std::make_tuple(s.bold, s.italic, s.underline, s.font, s.halfPoints, s.foreground,
                                         s.background);
        if (m_formatTables != m_tables) {
            m_formats.clear();
            m_formatTables = m_tables;
        }
        if (const auto known = m_formats.find(key); known != m_formats.end()) {
            m_lastFormat = known->second;
            m_cursor.insertText(m_pending, m_lastFormat);
            m_pending.resize(0);
            return;
        }
        QTextCharFormat format;
        format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(s.italic);
        format.setFontUnderline(s.underline);
        if (const auto font = m_fonts.constFind(s.font); font != m_fonts.constEnd() && !font->isEmpty())
            format.setFontFamilies(QStringList{*font});
        if (s.halfPoints > 0)
            format.setFontPointSize(s.halfPoints / 2.0);
        if (const QColor c = colour(s.foreground); c.isValid())
            format.setForeground(c);
        if (const QColor c = colour(s.background); c.isValid())
            format.setBackground(c);
        m_formats.emplace(key, format);
        m_lastFormat = format;
        m_cursor.insertText(m_pending, format);
        m_pending.resize(0);
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isMark(char c) { return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n'; }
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

    const QByteArray& m_rtf;
    QTextCursor m_cursor;
    std::vector<GroupState> m_stack;
    QHash<int, QString> m_fonts;
    QString m_fontName;
    int m_fontIndex = -1;
    QList<QColor> m_colours;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourStarted = false;
    int m_skipAfterUnicode = 0;
    QString m_pending;
    GroupState m_pendingState;
    QChar m_cp1252[256];
    std::map<std::tuple<bool, bool, bool, int, int, int, int>, QTextCharFormat> m_formats;
    // Counts the font and colour entries read; formats made before an entry
    // was read are made anew.
    int m_tables = 0;
    int m_formatTables = 0;
    QTextCharFormat m_lastFormat;
    QTextBlockFormat m_blockFormat;
};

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

bool readRtf(const QByteArray& rtf, QTextDocument& document, QString* problem)
{
    qsizetype start = 0;
    while (start < rtf.size() && (rtf[start] == ' ' || rtf[start] == '\r' || rtf[start] == '\n' || rtf[start] == '\t'))
        ++start;
    if (!rtf.mid(start, 5).startsWith("{\\rtf")) {
        if (problem)
            *problem = QStringLiteral("The file is no RTF text.");
        return false;
    }
    // The text goes straight into the document, in one edit block: its
    // layout and signals see one change at the end. A copy built aside and
    // inserted whole cost as much again as the reading.
    const bool undo = document.isUndoRedoEnabled();
    document.clear();
    // Nothing read is to be undone step by step: the undo history of a large
    // text would cost as much as the text.
    document.setUndoRedoEnabled(false);
    Reader(rtf.mid(start), document).run();
    document.setUndoRedoEnabled(undo);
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
