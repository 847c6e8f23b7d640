// Placeholder filling for numbered message texts.

#include "app/text_params.h"

namespace brenkolt::app {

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

} // namespace brenkolt::app
