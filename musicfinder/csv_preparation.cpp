// Preparing a list for the "Load csv file" window.

#include "musicfinder/csv_preparation.h"

#include "foundation/captions.h"
#include "musicfinder/csv_import.h"

#include <QRegularExpression>

#include <algorithm>

namespace brenkolt::musicfinder {

namespace {

// Cuts L to Length characters from where Name starts, then before the first
// separator (nothing when none follows).
void cutAtModel(QString& upper, const QString& name, int length, QChar separator)
{
    const qsizetype at = upper.indexOf(name);
    // Without the name the text stays whole, so the caller's later tests still see the full row.
    if (at < 0)
        return;
    // The window has to hold the separator too: with Length 10, "PSR-SX900;" just fits, while a
    // cell one character longer has no separator left in it and comes back empty.
    upper = upper.mid(at, length);
    const qsizetype end = upper.indexOf(separator);
    upper = end < 0 ? QString() : upper.left(end);
}

bool containsAny(const QString& text, std::initializer_list<const char*> parts)
{
    return std::any_of(parts.begin(), parts.end(), [&](const char* p) { return text.contains(QLatin1String(p)); });
}

} // namespace

// Each family found cuts the row down to its own cell, and the later tests see just that
// remainder. A row with "TYROS 5" in one column and "PSR-S970" in the next therefore gives
// "TYROS5".
QString foundModelOf(const QString& line, char separator)
{
    const QChar sep = QLatin1Char(separator);
    QString upper = line.toUpper();
    if (upper.contains(QLatin1String("TYROS")))
        cutAtModel(upper, QStringLiteral("TYROS"), 15, sep);
    if (upper.contains(QLatin1String("GENOS")))
        cutAtModel(upper, QStringLiteral("GENOS"), 15, sep);
    // The extra test for "9000" is needed because that text also holds "900" and would pass as a
    // known series.
    if (upper.contains(QLatin1String("PSR"))) {
        cutAtModel(upper, QStringLiteral("PSR"), 10, sep);
        // The series the Music Finder knows, by their model numbers.
        if (!containsAny(upper, {"3000", "SX", "670", "700", "710", "750", "770", "775", "910", "950", "900", // not a text key
                                 "970", "975"})
            || upper.contains(QLatin1String("9000"))) // not a text key
            upper.clear();
    }
    // Of models joined by a slash the first is kept: "TYROS 4/5" becomes "TYROS 4".
    if (const qsizetype slash = upper.indexOf(QLatin1Char('/')); slash >= 0)
        upper.truncate(slash);
    upper.remove(QLatin1Char('\''));
    if (!containsAny(upper, {"PSR", "GENOS", "TYROS"}))
        upper.clear();
    // The length is taken before the blanks go, so "TYROS 5 XL" with its ten characters is
    // refused.
    if (upper.isEmpty() || upper.size() >= 10)
        return {};
    upper.remove(QLatin1Char(' '));
    // A bare "PSR" is no model: "PSR/970" passes the series test, is cut at the slash to three
    // characters and gives nothing.
    return upper.size() > 3 ? upper : QString();
}

// An early return leaves samples, foundModels and items empty, so the status must be checked
// before they are indexed.
CsvPreparation prepareCsvFile(const QString& path)
{
    CsvPreparation prep;
    QList<QByteArray> raw;
    QString error;
    if (readCsvLines(path, CsvBlankLines::Keep, raw, error) != CsvReadStatus::Read) {
        prep.status = CsvPreparation::Status::CannotOpen;
        return prep;
    }
    QStringList lines;
    lines.reserve(raw.size());
    for (const QByteArray& line : raw)
        lines.append(QString::fromUtf8(line));

    const QString header = lines.isEmpty() ? QString() : lines.first();
    static const QRegularExpression letterOrDigit(QStringLiteral("[A-Z0-9]"));
    const bool usable = header.toUpper().contains(letterOrDigit);
    // A semicolon wins when the header holds both. With neither, the separator stays '\0' and the
    // list is unusable.
    if (header.contains(QLatin1Char(';')))
        prep.separator = ';';
    else if (header.contains(QLatin1Char('\t')))
        prep.separator = '\t';
    if (!usable || prep.separator == '\0') {
        prep.status = CsvPreparation::Status::Unusable;
        return prep;
    }
    const QChar sep = QLatin1Char(prep.separator);

    // Filled up front so that column numbers 1 to 20 index the list directly. The loop never
    // writes slot 0, which ends as "not used".
    for (int i = 0; i < kCsvSampleCount; ++i)
        prep.samples.append(QString());
    for (qsizetype l = 1; l < lines.size(); ++l) {
        // The added separator closes the last column: "a;b" becomes "a;b; " and gives the cells a
        // and b. The blank behind it has no separator after it, so it is not taken as a cell.
        const QString text = lines.at(l) + sep + QLatin1Char(' ');
        qsizetype from = 0;
        for (int column = 1; column <= kCsvCellCount; ++column) {
            const qsizetype at = text.indexOf(sep, from);
            if (at < 0)
                break;
            const QString cell = text.mid(from, qMin<qsizetype>(at - from, kCsvSampleLength));
            // The first filled cell wins; rows that are empty in this column are passed over.
            if (prep.samples[column].isEmpty() && !cell.isEmpty())
                prep.samples[column] = cell;
            from = at + 1;
        }
    }
    for (QString& sample : prep.samples)
        if (sample.isEmpty())
            sample = foundation::caption("not used");

    QStringList models;
    for (qsizetype l = 1; l < lines.size(); ++l) {
        // Closed by a separator, as for the samples: a model in the last
        // column has none after it, and would not be found.
        const QString model = foundModelOf(lines.at(l) + sep, prep.separator);
        if (!model.isEmpty() && !models.contains(model, Qt::CaseInsensitive))
            models.append(model);
    }
    // This entry is there even when no row names a model, which is why modelsFound() asks for more
    // than one. It sorts ahead of names beginning with GENOS, PSR or TYROS.
    models.append(QLatin1String(kFoundModelsItem));
    std::sort(models.begin(), models.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    prep.foundModels = models;

    QString rest = header;
    rest.remove(QLatin1Char('"'));
    // With "None" at index 0, an item's index equals its 1-based file column.
    prep.items.append(foundation::caption("None"));
    while (rest.size() >= 2) {
        const qsizetype at = rest.indexOf(sep);
        prep.items.append((at < 0 ? rest : rest.left(at)).trimmed());
        rest = at < 0 ? QString() : rest.mid(at + 1);
    }

    // Compares whole cells, case included, and lets the last match win: for the header
    // "Title;Style;Music" the title becomes 3. No match gives 0, which is "None".
    auto lastMatch = [&](std::initializer_list<const char*> names) {
        int chosen = 0;
        for (int i = 0; i < prep.items.size(); ++i)
            for (const char* name : names)
                if (prep.items.at(i) == QLatin1String(name))
                    chosen = i;
        return chosen;
    };
    prep.title = lastMatch({"Title", "Music", "Titel", "Song"});
    prep.style = lastMatch({"Style"});
    prep.tempo = lastMatch({"Tempo"});
    prep.manufacturer = lastMatch({"Manufactur", "Manufacturer", "Hersteller"});
    prep.group = lastMatch({"Group"});
    prep.intro = lastMatch({"Intro"});
    prep.main = lastMatch({"Main", "Section"});
    prep.info = lastMatch({"Info"});

    // Without a model in the rows one must be set; with models the last
    // column named "Workstation" is taken, else one must be set too.
    const int named = lastMatch({"Workstation"});
    // setModelIndex() is one past the last item, the place of "< Set type to:". Four header cells
    // make five items with "None", so the index is 5.
    prep.workstation = prep.modelsFound() && named != 0 ? named : prep.setModelIndex();
    prep.status = CsvPreparation::Status::Ready;
    return prep;
}

} // namespace brenkolt::musicfinder
