// Placeholder filling for numbered message texts.

#include "foundation/text_params.h"

namespace brenkolt::foundation {

QString InsertTextParams(const QString& text, const QString& p1, const QString& p2,
                         const QString& p3)
{
    QString result = text;
    // In this order, so that an argument carrying a later placeholder is filled too.
    if (!p1.isEmpty())
        result.replace(QStringLiteral("%%%"), p1, Qt::CaseSensitive);
    if (!p2.isEmpty())
        result.replace(QStringLiteral("$$$"), p2, Qt::CaseSensitive);
    if (!p3.isEmpty())
        result.replace(QStringLiteral("###"), p3, Qt::CaseSensitive);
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
