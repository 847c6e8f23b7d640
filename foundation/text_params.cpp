// Placeholder filling for numbered message texts.

#include "foundation/text_params.h"

namespace brenkolt::foundation {

namespace {

// An empty argument takes its placeholder out, with the blank before it, so
// that "not supported: %%%" reads "not supported:" rather than showing the
// placeholder to the user.
void fillPlaceholder(QString& text, const QString& placeholder, const QString& value)
{
    if (!value.isEmpty()) {
        text.replace(placeholder, value, Qt::CaseSensitive);
        return;
    }
    qsizetype at = 0;
    while ((at = text.indexOf(placeholder, at, Qt::CaseSensitive)) >= 0) {
        const bool blankBefore = at > 0 && text.at(at - 1) == QLatin1Char(' ');
        text.remove(blankBefore ? at - 1 : at, placeholder.size() + (blankBefore ? 1 : 0));
        if (blankBefore)
            --at;
    }
}

} // namespace

QString InsertTextParams(const QString& text, const QString& p1, const QString& p2,
                         const QString& p3)
{
    QString result = text;
    // In this order, so that an argument carrying a later placeholder is filled too.
    fillPlaceholder(result, QStringLiteral("%%%"), p1);
    fillPlaceholder(result, QStringLiteral("$$$"), p2);
    fillPlaceholder(result, QStringLiteral("###"), p3);
    return result + QStringLiteral("   ");
}

QString trimControls(const QString& s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && s.at(end - 1).unicode() <= 0x20)
        --end;
    return s.mid(begin, end - begin);
}

} // namespace brenkolt::foundation
