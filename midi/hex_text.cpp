// The hex rules live in one place so that the sender, the monitor and the
// tests agree on what a valid message text is.

#include "midi/hex_text.h"

#include <algorithm>

namespace brenkolt::midi {

namespace {

// Blanks and control characters, as the trimming of the sender removes them.
QStringView trimmedControls(QStringView v)
{
    while (!v.isEmpty() && v.front().unicode() <= u' ')
        v = v.mid(1);
    while (!v.isEmpty() && v.back().unicode() <= u' ')
        v.chop(1);
    return v;
}

// The sender looks at no more groups than this.
constexpr int kMaxGroupPasses = 501;

} // namespace

void StrToSysExStream(QStringView text, QByteArray& stream)
{
    // Tabs and line ends are layout like blanks; read as digits they would
    // shift every byte after them.
    const auto isLayout = [](QChar c) { return c.unicode() <= u' '; };
    qsizetype digits = 0;
    for (QChar c : text) {
        if (!isLayout(c))
            ++digits;
    }
    stream.resize(digits / 2);
    char* out = stream.data();
    int high = -1;
    qsizetype written = 0;
    for (QChar c : text) {
        if (isLayout(c))
            continue;
        if (written == stream.size())
            break;
        if (high < 0) {
            high = HexDigitOrZero(c);
        } else {
            out[written++] = char(high * 16 + HexDigitOrZero(c));
            high = -1;
        }
    }
}

QByteArray StrToSysExStream(QStringView text)
{
    QByteArray stream;
    StrToSysExStream(text, stream);
    return stream;
}

QString SysExStreamToStr(const QByteArray& stream)
{
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    QString text;
    text.resize(stream.size() * 3);
    QChar* out = text.data();
    for (char ch : stream) {
        const auto b = quint8(ch);
        *out++ = QChar(kDigits[b >> 4]);
        *out++ = QChar(kDigits[b & 0x0F]);
        *out++ = QChar(u' ');
    }
    return text;
}

HexTextCheck CheckHexText(const QString& text)
{
    HexTextCheck check;

    // One left-to-right pass: three blanks become two, four become two.
    QString& shown = check.shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        shown.append(text[i]);
        if (text[i] == u' ' && i + 1 < text.size() && text[i + 1] == u' ')
            ++i;
    }

    QString noTabs;
    noTabs.reserve(shown.size());
    check.bytes.reserve(shown.size());
    for (QChar c : shown) {
        if (c == u'\t')
            continue;
        noTabs.append(c);
        if (c != u' ')
            check.bytes.append(c);
    }

    QStringView w = trimmedControls(noTabs);
    if (w.isEmpty()) {
        check.refused = true;
        return check;
    }

    if (!HoldsOnlyHexDigits(check.bytes))
        check.invalid = true;

    for (int pass = 0; pass < kMaxGroupPasses; ++pass) {
        const qsizetype blank = w.indexOf(u' ');
        if (blank >= 0) {
            const QStringView group = trimmedControls(w.left(blank));
            w = trimmedControls(w.mid(blank + 1));
            if (group.size() != 2)
                check.invalid = true;
        } else {
            // The last group: further passes would find it unchanged.
            if (w.size() % 2 != 0)
                check.invalid = true;
            break;
        }
        if (w.size() < 3)
            break;
    }

    // A last group of one digit ("C0 5") is a message cut short: said like
    // every other broken text, so that a script does not stop without a word.
    if (w.size() < 2)
        check.invalid = true;
    return check;
}

namespace {

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

int HexDigitOrZero(QChar c)
{
    return std::max(hexDigitValue(c), 0);
}

bool HoldsOnlyHexDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() <= u' ' || hexDigitValue(c) >= 0; });
}

} // namespace brenkolt::midi
