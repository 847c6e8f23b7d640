// Info texts through RTF and back: what a musician formats survives, texts
// from other editors come in readable, and broken files never crash.

#include "platform/rtf/rtf_document.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace brenkolt::platform {
namespace {

// Flat, comparable copy of the character formatting these tests check. The first test feeds looks
// in through add() and compares them with what lookOf() reads back. The defaults stand for text
// with no formatting of its own, so Look{} equals the look of an untouched format, and an invalid
// colour means that none was set.
struct Look {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString family;
    qreal points = 0;
    QColor foreground;
    QColor background;

    // Compares all seven fields, so a colour that is unset differs from one explicitly set to
    // black.
    bool operator==(const Look&) const = default;
};

Look lookOf(const QTextCharFormat& f)
{
    Look look;
    // Weights heavier than Bold count as bold too.
    look.bold = f.fontWeight() >= QFont::Bold;
    look.italic = f.fontItalic();
    look.underline = f.fontUnderline();
    const QStringList families = f.fontFamilies().toStringList();
    look.family = families.isEmpty() ? QString() : families.first();
    look.points = f.fontPointSize();
    // An unset brush would still report black, so the property is checked first and the colour
    // stays invalid when the format holds none.
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        look.foreground = f.foreground().color();
    if (f.hasProperty(QTextFormat::BackgroundBrush))
        look.background = f.background().color();
    return look;
}

// Every character with the look it is drawn in.
QList<std::pair<QChar, Look>> characters(const QTextDocument& document)
{
    // Working per character makes the result independent of how the document splits its text into
    // fragments. An entry is one UTF-16 unit, so a character beyond the basic plane takes two
    // entries with the same look.
    QList<std::pair<QChar, Look>> result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block boundary becomes one newline with an empty look; an empty block therefore still
        // shows up, and its own format is not compared.
        if (block != document.begin())
            result.append({QChar(u'\n'), Look{}});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const Look look = lookOf(it.fragment().charFormat());
            for (const QChar c : it.fragment().text())
                result.append({c, look});
        }
    }
    return result;
}

// Inserts at the cursor, which then stands behind the new text, so successive calls append in
// order.
void add(QTextCursor& cursor, const QString& text, const Look& look)
{
    QTextCharFormat f;
    f.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(look.italic);
    f.setFontUnderline(look.underline);
    f.setFontFamilies(QStringList{look.family});
    f.setFontPointSize(look.points);
    // Invalid colours are left out of the format, so that lookOf() finds no brush property and
    // gives back an invalid colour again.
    if (look.foreground.isValid())
        f.setForeground(look.foreground);
    if (look.background.isValid())
        f.setBackground(look.background);
    cursor.insertText(text, f);
}

// A refusal is reported with the reader's own message but does not end the test, since the check
// is not fatal.
QTextDocument* read(const QByteArray& rtf, QTextDocument& document)
{
    QString problem;
    EXPECT_TRUE(readRtf(rtf, document, &problem)) << qPrintable(problem);
    return &document;
}

TEST(RtfDocument, StyledTextComesBackAsItWasWritten)
{
    QTextDocument original;
    QTextCursor cursor(&original);
    add(cursor, QStringLiteral("Intro: "), {true, false, false, QStringLiteral("Arial"), 14, Qt::red, {}});
    // Braces and the backslash are RTF syntax, so they survive only if the writer escapes them and
    // the reader undoes it.
    add(cursor, QStringLiteral("leise {anfangen} \\ dann"), {false, true, false, QStringLiteral("Times New Roman"), 12, {}, Qt::yellow});
    add(cursor, QStringLiteral("\tKöln Straße €"), {false, false, true, QStringLiteral("Arial"), 26, QColor(0, 128, 255), {}});
    cursor.insertBlock();
    add(cursor, QStringLiteral("Ελληνικά 日本語 🎹"), {true, true, true, QStringLiteral("DejaVu Sans"), 72, {}, QColor(200, 255, 200)});
    cursor.insertBlock();
    // A line separator breaks the line inside one block, unlike insertBlock(), and must not come
    // back as a new paragraph.
    add(cursor, QStringLiteral("Zeile") + QChar(QChar::LineSeparator) + QStringLiteral("zwei"),
        {false, false, false, QStringLiteral("Arial"), 8, {}, {}});

    const QByteArray rtf = writeRtf(original);
    // Where char is signed, a byte from 0x80 up would be negative and pass the comparison; the
    // cast to uchar prevents that.
    for (const char c : rtf)
        ASSERT_LT(uchar(c), 0x80) << "RTF is written in 7 bits";
    QTextDocument copy;
    read(rtf, copy);
    EXPECT_EQ(copy.toPlainText(), original.toPlainText());
    const auto expected = characters(original);
    const auto got = characters(copy);
    // Fatal, because the loop indexes both lists with the same i.
    ASSERT_EQ(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, expected[i].first) << i;
        EXPECT_TRUE(got[i].second == expected[i].second) << "character " << i << " '"
                                                          << QString(got[i].first).toStdString() << "'";
    }
}

TEST(RtfDocument, ReadsWhatOtherEditorsWrite)
{
    // As word processors write it: a stylesheet and information to skip, an
    // optional destination, code-page bytes, \uN with its stand-in, \line.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031"
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New Roman{\\*\\panose 0000};}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "{\\stylesheet{\\s0 Normal;}}{\\info{\\author Someone}}{\\*\\generator Riched20 10.0;}"
        "\\viewkind4\\uc1\\pard\\f0\\fs24 Tempo \\b 120\\b0 , \\cf1 rot\\cf0  und {\\i kursiv}\\par\r\n"
        "\\f1\\fs32 Gr\\'fc\\'dfe \\u8364?uro \\u-10180?\\u-8263?\\line neu\\tab Tab\\par\r\n"
        "{\\*\\unknowngroup nicht zeigen}\\highlight2 markiert\\highlight0\\par}";
    QTextDocument document;
    read(rtf, document);
    // The raw text keeps paragraph and line separators apart, where toPlainText() would turn both
    // into newlines and split the \line in the second paragraph as well.
    const QStringList lines = document.toRawText().split(QChar(QChar::ParagraphSeparator));
    // At least three, as the final \par may leave an empty paragraph at the end.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Tempo 120, rot und kursiv"));
    EXPECT_EQ(lines[1], QStringLiteral("Grüße €uro 🎹") + QChar(QChar::LineSeparator) + QStringLiteral("neu\tTab"));
    EXPECT_EQ(lines[2], QStringLiteral("markiert"));

    const auto chars = characters(document);
    // Gives the look of the first occurrence of the text. The joined string has one QChar for each
    // entry of chars, so a position in it is also an index into chars. The text must occur, since
    // indexOf() otherwise returns -1.
    const auto lookAt = [&chars](const QString& text, qsizetype offset = 0) {
        qsizetype line = 0;
        QString all;
        for (const auto& c : chars)
            all += c.first;
        line = all.indexOf(text);
        return chars[line + offset].second;
    };
    EXPECT_TRUE(lookAt(QStringLiteral("120")).bold);
    // The look is taken at the comma, the first character after \b0.
    EXPECT_FALSE(lookAt(QStringLiteral(", rot")).bold);
    EXPECT_EQ(lookAt(QStringLiteral("rot")).foreground, QColor(255, 0, 0));
    EXPECT_TRUE(lookAt(QStringLiteral("kursiv")).italic);
    EXPECT_EQ(lookAt(QStringLiteral("Tempo")).family, QStringLiteral("Arial"));
    // \fs counts half points: \fs24 is 12 points, and \fs32 below is 16.
    EXPECT_EQ(lookAt(QStringLiteral("Tempo")).points, 12);
    EXPECT_EQ(lookAt(QStringLiteral("Grüße")).family, QStringLiteral("Times New Roman"));
    EXPECT_EQ(lookAt(QStringLiteral("Grüße")).points, 16);
    // The empty entry before the first semicolon of the colour table is number 0, so \highlight2
    // picks blue.
    EXPECT_EQ(lookAt(QStringLiteral("markiert")).background, QColor(0, 0, 255));
}

TEST(RtfDocument, ParsedTextHoldsParagraphsAndRunsOfOneLook)
{
    // Separators end paragraphs, whether written as \par, as a backslash
    // before a line end or as a character; a run begins only where the look
    // changes, and a separator belongs to the run before it.
    const QByteArray rtf = "  {\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                           "\\par\\f0 Eins {\\b zwei}\\par\n{\\b drei}\\\n\\par\\cf1 rot\\u8233?rot\\'0dvier\\par}";
    const std::optional<RtfText> parsed = parseRtf(rtf);
    ASSERT_TRUE(parsed);
    const QChar sep(QChar::ParagraphSeparator);
    EXPECT_EQ(parsed->text, sep + QStringLiteral("Eins zwei") + sep + QStringLiteral("drei") + sep + sep
                                + QStringLiteral("rot") + sep + QStringLiteral("rot") + sep + QStringLiteral("vier")
                                + sep);

    struct Expected {
        qsizetype start;
        bool bold;
        QColor foreground;
    };
    // Position 0 is the first separator, "Eins " fills 1 to 5 and "zwei" starts at 6. "drei" at 11
    // is bold as well, so it and the separators at 10, 15 and 16 stay in that run until the red
    // text at 17.
    const Expected expected[] = {{1, false, {}}, {6, true, {}}, {17, false, QColor(255, 0, 0)}};
    // One more than expected, for the run of the leading separator, which is checked on its own.
    ASSERT_EQ(parsed->runs.size(), std::size(expected) + 1);
    EXPECT_EQ(parsed->runs[0].start, 0);
    EXPECT_EQ(parsed->runs[0].look, -1) << "the separator before any text has no look";
    for (size_t i = 0; i < std::size(expected); ++i) {
        const RtfRun& run = parsed->runs[i + 1];
        EXPECT_EQ(run.start, expected[i].start) << i;
        // Must hold before the cast below, which would turn -1 into a huge index.
        ASSERT_GE(run.look, 0);
        const RtfLook& look = parsed->looks[size_t(run.look)];
        EXPECT_EQ(look.bold, expected[i].bold) << i;
        EXPECT_EQ(look.foreground, expected[i].foreground) << i;
        EXPECT_EQ(look.family, QStringLiteral("Arial")) << i;
    }

    QTextDocument document;
    buildDocument(*parsed, document);
    // Seven separators divide the text into eight blocks, the first and the last of them empty.
    EXPECT_EQ(document.blockCount(), 8);
    EXPECT_EQ(document.findBlockByNumber(2).text(), QStringLiteral("drei"));
    // Typing into the empty paragraph after "drei" goes on in its look; in
    // the one before any text, in the document's own.
    const QTextBlock empty = document.findBlockByNumber(3);
    EXPECT_TRUE(empty.text().isEmpty());
    EXPECT_TRUE(lookOf(QTextCursor(empty).charFormat()).bold);
    EXPECT_TRUE(lookOf(QTextCursor(document.firstBlock()).charFormat()) == Look{});

    QString problem;
    // The input ends inside the signature, so it is refused and a reason is given.
    EXPECT_FALSE(parseRtf("{\\rt", &problem));
    EXPECT_FALSE(problem.isEmpty());
}

TEST(RtfDocument, BrokenInputNeverCrashesAndForeignTextIsRefused)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("kept"));
    QString problem;
    EXPECT_FALSE(readRtf("Just a plain text file", document, &problem));
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_FALSE(readRtf(QByteArray(), document, &problem));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("kept")) << "a refused file leaves the text as it was";

    const QByteArray broken[] = {
        "{\\rtf1",
        "{\\rtf1 unbalanced}}}}} text {{{",
        "{\\rtf1 \\'",
        "{\\rtf1 \\'zz \\'4",
        "{\\rtf1 \\u",
        "{\\rtf1 \\u99999999999999999999 x\\fs-5 y\\fs99999999 z}",
        "{\\rtf1 {\\colortbl ;\\red999\\green-4\\blue}\\cf7\\highlight-3 text}",
        "{\\rtf1 {\\fonttbl{\\f0 Arial}\\f\\f} \\f12345 x}",
        "{\\rtf1 \\" ,
        "{\\rtf1 \\uc99 \\u8364 abc}",
        "{\\rtf1\\uc0 a\\u13\\u10 b\\'0d\\'0a c\\u64976\\u-559 d}",
        QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + "deep" + QByteArray(100000, '}'),
        QByteArray("{\\rtf1 ") + QByteArray(5000, '\\') + QByteArray(3, '\0') + "}",
    };
    // A fresh document for each input keeps text from an earlier one out of the comparison.
    for (const QByteArray& rtf : broken) {
        QTextDocument target;
        // Only the first 40 bytes are printed on failure, as some entries are thousands of bytes
        // long.
        EXPECT_TRUE(readRtf(rtf, target)) << rtf.left(40).constData();
        // Nothing parsed is lost or made up on the way into the document.
        const std::optional<RtfText> parsed = parseRtf(rtf);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(target.toRawText(), parsed->text) << rtf.left(40).constData();
    }
}

} // namespace
} // namespace brenkolt::platform
