// Padding and placement of the message windows.

#include "foundation/message_layout.h"

#include "foundation/text_params.h"

#include <algorithm>

namespace brenkolt::foundation {

namespace {

// One blank at each end for every even count from the current length up to
// the limit, which centres short texts in a window of a steady width.
QString centreTo(QString framed, qsizetype limit)
{
    const qsizetype length = framed.size();
    for (qsizetype i = length; i <= limit; ++i) {
        if (i % 2 == 0)
            framed = QLatin1Char(' ') + framed + QLatin1Char(' ');
    }
    return framed;
}

} // namespace

QString prepareQuestionText(const QString& text)
{
    const QString framed = QStringLiteral("  ") + text + QStringLiteral("  ");
    if (framed.size() < 60)
        return centreTo(framed, 60);
    return framed + QStringLiteral("   ");
}

QString prepareNoteText(const QString& text)
{
    const QString framed = QStringLiteral("   ") + trimControls(text) + QStringLiteral("   ");
    if (framed.size() < 25)
        return centreTo(framed, 25);
    return framed;
}

QString prepareOffsetText(const QString& text)
{
    return QStringLiteral("      ") + text;
}

QString prepareMessageText(MessageWindowKind kind, const QString& text)
{
    switch (kind) {
    case MessageWindowKind::Question:
        return prepareQuestionText(text);
    case MessageWindowKind::OkNote:
    case MessageWindowKind::TimedNote:
    case MessageWindowKind::TimedNoteQuiet:
        return prepareNoteText(text);
    case MessageWindowKind::TimedNoteAt:
    case MessageWindowKind::PersistentNote:
        return prepareOffsetText(text);
    case MessageWindowKind::None:
        break;
    }
    return text;
}

QString okNoteMeasureText(const QString& prepared)
{
    const qsizetype cr = prepared.indexOf(QLatin1Char('\r'));
    if (cr < 0)
        return prepared;
    const QString line1 = prepared.left(cr) + QStringLiteral("  ");
    const QString line2 = prepared.mid(cr + 2) + QStringLiteral("  ");
    return line2.size() > line1.size() ? line2 : line1;
}

QSize measureMessageText(const QString& text, const std::function<QSize(QChar)>& charSize)
{
    const QString measured = text + QLatin1Char('*');
    int width = 1;
    int height = 0;
    for (const QChar c : measured) {
        const QSize size = charSize(c);
        width += size.width();
        height = std::max(height, size.height());
    }
    return {width, height};
}

MessageGeometry messageGeometry(MessageWindowKind kind, const QRect& owner, QSize textSize,
                                QSize buttonSize, int extraHeight)
{
    MessageGeometry g;
    const int width = textSize.width();
    const bool withButtons =
        kind == MessageWindowKind::Question || kind == MessageWindowKind::OkNote;
    const int oneLineHeight = withButtons ? 80 : 40;
    const int height = oneLineHeight + extraHeight;

    int left = owner.x() + owner.width() / 2 - width / 2;
    int top = owner.y() + owner.height() / 2;
    int labelLeft = width / 2 - width / 2;
    switch (kind) {
    case MessageWindowKind::Question:
        top = owner.y() + owner.height() / 3;
        break;
    case MessageWindowKind::TimedNoteAt:
    case MessageWindowKind::PersistentNote:
        // The left edge sits at the owner's centre, not the note's centre.
        left = owner.x() + owner.width() / 2;
        labelLeft = 0;
        break;
    default:
        break;
    }
    g.window = QRect(left, top, width, height);
    g.label = QRect(labelLeft, 10, width, textSize.height());

    if (kind == MessageWindowKind::Question) {
        g.yesButton = QPoint(width / 4 - buttonSize.width() / 2, oneLineHeight / 2 + extraHeight);
        g.noButton = QPoint((width / 4) * 3 - buttonSize.width() / 2, oneLineHeight / 2 + extraHeight);
        g.pointerClient = QPoint(owner.width() / 2, owner.height() / 3 + g.yesButton.y());
        g.hasPointerMove = true;
    } else if (kind == MessageWindowKind::OkNote) {
        g.okButton = QPoint(width / 2 - buttonSize.width() / 2, oneLineHeight / 2 + extraHeight + 5);
        g.pointerClient = QPoint(owner.width() / 2, owner.height() / 2 + g.okButton.y() - 5);
        g.hasPointerMove = true;
    }
    return g;
}

namespace {

// Cuts a word wider than the line into pieces that fit, the last piece left
// to go on with.
QString breakLongWord(QString word, int maxWidth, const std::function<int(const QString&)>& widthOf,
                      QStringList& lines)
{
    while (word.size() > 1 && widthOf(word) > maxWidth) {
        qsizetype fits = 1;
        while (fits + 1 < word.size() && widthOf(word.left(fits + 1)) <= maxWidth)
            ++fits;
        lines << word.left(fits);
        word = word.mid(fits);
    }
    return word;
}

} // namespace

QStringList fitMessageLines(const QString& text, int maxWidth, int maxLines,
                            const std::function<int(const QString&)>& widthOf,
                            const std::function<QString(int hidden)>& moreLine)
{
    QString flat = text;
    flat.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    QList<qsizetype> paragraphEnds; // the screen lines up to the end of each line of the text
    QList<bool> paragraphEmpty;
    for (const QString& paragraph : flat.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (widthOf(longer) <= maxWidth) {
                line = longer;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            line = breakLongWord(word, maxWidth, widthOf, lines);
        }
        lines << line;
        paragraphEnds << lines.size();
        paragraphEmpty << paragraph.trimmed().isEmpty();
    }
    while (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    maxLines = std::max(maxLines, 2);
    if (lines.size() > maxLines) {
        const qsizetype kept = maxLines - 1;
        // A line of the text whose first screen line shows counts as shown.
        int hidden = 0;
        for (qsizetype p = 0; p < paragraphEnds.size(); ++p) {
            const qsizetype first = p == 0 ? 0 : paragraphEnds.at(p - 1);
            if (first >= kept && first < lines.size() && !paragraphEmpty.at(p))
                ++hidden;
        }
        if (hidden == 0)
            hidden = int(lines.size() - kept);
        lines = lines.mid(0, kept);
        lines << moreLine(hidden);
    }
    return lines;
}

} // namespace brenkolt::foundation
