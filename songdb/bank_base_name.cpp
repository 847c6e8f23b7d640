// Base names of bank files.

#include "songdb/bank_base_name.h"

namespace brenkolt::songdb {

QString RemoveTimeSignatureMarkers(const QString& Name)
{
    QString s = Name;
    s.remove(QStringLiteral("+12."));
    // A marker only ever ends the name (before a model suffix or the extension);
    // a "+" with digits elsewhere is part of the name, as in "Top+100".
    const auto endsName = [&s](qsizetype at) { return at == s.size() || s.at(at) == QLatin1Char('.'); };
    // "+12" right before ".RGT" has no dot after it once the extension is gone;
    // without this step it would leave a "2" in the base name.
    if (s.endsWith(QStringLiteral("+12")))
        s.chop(3);
    for (int digit = 1; digit <= 9; ++digit) {
        const QString marker = QLatin1Char('+') + QString::number(digit);
        for (qsizetype at = s.indexOf(marker); at >= 0; at = s.indexOf(marker, at)) {
            if (endsName(at + 2))
                s.remove(at, 2);
            else
                at += 2;
        }
    }
    while (s.contains(QStringLiteral("..")))
        s.replace(QStringLiteral(".."), QStringLiteral("."));
    return s;
}

QString BankBaseName(const QString& BankFile)
{
    QString s = BankFile;
    const qsizetype ext = s.indexOf(QStringLiteral(".RGT"), 0, Qt::CaseInsensitive);
    if (ext >= 0)
        s.truncate(ext);
    s = RemoveTimeSignatureMarkers(s).trimmed();
    const qsizetype n = s.size();
    if (n > 4) {
        const QChar kind = s.at(n - 4).toUpper();
        const bool digits = s.at(n - 3).isDigit() && s.at(n - 2).isDigit() && s.at(n - 1).isDigit();
        if ((kind == QLatin1Char('S') || kind == QLatin1Char('T')) && digits)
            s.chop(4);
    }
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

} // namespace brenkolt::songdb
