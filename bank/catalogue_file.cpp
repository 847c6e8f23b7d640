// Reading the tab-separated catalogue files.

#include "bank/catalogue_file.h"

#include <QFile>

namespace brenkolt::bank {

QList<CatalogueLine> readCatalogueLines(const QByteArray& content)
{
    QList<CatalogueLine> lines;
    const QString text = QString::fromUtf8(content);
    const QStringList raw = text.split(QLatin1Char('\n'));
    for (int i = 0; i < raw.size(); ++i) {
        QString line = raw[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        lines.append({i + 1, line.split(QLatin1Char('\t'))});
    }
    return lines;
}

QByteArray readCatalogueResource(const QString& resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The caller sizes out beforehand: its size is the upper limit, and entries past the last number
// keep their values. On failure out may be partly changed: "12 256" stores 12 in out[0], then
// returns false.
bool parseCatalogueBytes(const QString& text, int minCount, QList<quint8>& out)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < minCount || parts.size() > out.size())
        return false;
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const uint value = parts[i].toUInt(&ok);
        if (!ok || value > 255)
            return false;
        out[i] = quint8(value);
    }
    return true;
}

int parseRowNumber(const QString& text, int rowCount)
{
    bool ok = false;
    const int row = text.toInt(&ok);
    // Rows start at 1, which leaves 0 free to mean failure.
    return (ok && row >= 1 && row <= rowCount) ? row : 0;
}

bool isDigitField(const QString& text, int minLength, int maxLength)
{
    if (text.size() < minLength || text.size() > maxLength)
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString catalogueProblem(const QString& file, const CatalogueLine& line, const QString& what)
{
    return QStringLiteral("%1 line %2: %3").arg(file).arg(line.lineNumber).arg(what);
}

} // namespace brenkolt::bank
