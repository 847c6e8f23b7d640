// The multipad tables and their look-ups.

#include "bank/multipad_catalogue.h"
#include "foundation/captions.h"

#include "bank/catalogue_file.h"

namespace brenkolt::bank {

namespace {

// Loads the multipad tables from tab-separated text and finds a pad's name by its number. Each
// table is allocated at full size with empty rows, and fromData fills them by row number, leaving
// gaps where a line is absent or rejected. A look-up builds a six-digit text key, tries the table
// of the model's column and then falls back to the main table, adding a category where that column
// has one. The look-ups are const, so a loaded catalogue does not change while it is being
// searched.
const QString kMultiPadFile = QStringLiteral("multipads.txt");

// Lists each enumerator of MultiPadTable once. The constructor and fromData loop over it, so a
// table left out here would keep no rows and its name would not be recognised in the data.
constexpr std::array<MultiPadTable, 9> kTables = {
    MultiPadTable::Tyros1, MultiPadTable::Tyros5, MultiPadTable::Genos1,
    MultiPadTable::S700,   MultiPadTable::S710,   MultiPadTable::S770,
    MultiPadTable::Genos2, MultiPadTable::SX720,  MultiPadTable::Main};

QString pad3(int value)
{
    // Keeps leading zeros, so 7 becomes "007". A byte is at most 255, so right(3) cuts nothing for
    // the callers here.
    return QString::number(value).rightJustified(3, QLatin1Char('0')).right(3);
}

QString quotesToApostrophes(QString text)
{
    return text.replace(QLatin1Char('"'), QLatin1Char('\''));
}

// Where the scan of the main table starts: the table is sorted by number, and
// these rows open the ranges of the key's leading digits.
int mainTableStartRow(const QString& key)
{
    // The key needs at least two characters, which the six digits from FindMultiPadName provide.
    // Byte 8 of 100 or more makes the first digit non-zero and starts at row 570; 45 gives
    // "045..." and starts at row 210. Rows are counted from 1, and inserting or removing rows in
    // the main table means checking these starts, because a match above the start row is not seen.
    if (key.at(0) != QLatin1Char('0'))
        return 570;
    switch (key.at(1).toLatin1()) {
    case '2':
    case '3':
        return 140;
    case '4':
    case '5':
    case '6':
        return 210;
    case '7':
    case '8':
        return 320;
    case '9':
        return 450;
    default:
        return 1;
    }
}

} // namespace

const QStringList& MultiPadCategories()
{
    // The order is part of the data format: inserting a name anywhere but at the end would shift
    // the meaning of the category bytes after it.
    static const QStringList names = {
    QStringLiteral("SteelGuitar"), QStringLiteral("NylonGuitar"), QStringLiteral("VintageGuitar"),
    QStringLiteral("Vocal"), QStringLiteral("Brass&Strings"), QStringLiteral("LatinPercussion"),
    QStringLiteral("WorldPercussion"), QStringLiteral("PercussionShot"), QStringLiteral("DrumLoop"),
    QStringLiteral("DrumShot"), QStringLiteral("ArrangerLoop"), QStringLiteral("ArrangerShot"),
    QStringLiteral("EDM Synth"), QStringLiteral("EDM Drum"), QStringLiteral("DJ Phrase"),
    QStringLiteral("Legacy/SteelGtr"), QStringLiteral("Legacy/NylonGtr"),
    QStringLiteral("Legacy/Vintage"), QStringLiteral("Legacy/Vocal"),
    QStringLiteral("Legacy/Brs&Str"), QStringLiteral("Legacy/Percussion"),
    QStringLiteral("Legacy/Drum"), QStringLiteral("Legacy/Keyboard"),
    QStringLiteral("Legacy/Synth"), QStringLiteral("Legacy/SFX"), QStringLiteral("Drum"),
    QStringLiteral("ArrangerOneshot"), QStringLiteral("Legacy/DJ Phrase"),
    QStringLiteral("PercussionOneShot"),
    };
    return names;
}

MultiPadCatalogue::MultiPadCatalogue()
{
    // Sizes the tables up front so that fromData can store a row by its index in whatever order
    // the lines come.
    for (MultiPadTable t : kTables)
        m_tables[size_t(t)] = QList<MultiPadRow>(rowCount(t));
}

int MultiPadCatalogue::rowCount(MultiPadTable table)
{
    // These sizes both allocate the tables and limit the row numbers accepted from the data, so a
    // table that grows needs its count raised here first.
    switch (table) {
    case MultiPadTable::Tyros1: return 79;
    case MultiPadTable::Tyros5: return 20;
    case MultiPadTable::Genos1: return 35;
    case MultiPadTable::S700: return 7;
    case MultiPadTable::S710: return 2;
    case MultiPadTable::S770: return 33;
    case MultiPadTable::Genos2: return 89;
    case MultiPadTable::SX720: return 105;
    case MultiPadTable::Main: return 682;
    }
    return 0;
}

QString MultiPadCatalogue::tableName(MultiPadTable table)
{
    switch (table) {
    case MultiPadTable::Tyros1: return QStringLiteral("TYROS1");
    case MultiPadTable::Tyros5: return QStringLiteral("TYROS5");
    case MultiPadTable::Genos1: return QStringLiteral("GENOS1");
    case MultiPadTable::S700: return QStringLiteral("PSRS700");
    case MultiPadTable::S710: return QStringLiteral("PSRS710");
    case MultiPadTable::S770: return QStringLiteral("PSRS770");
    case MultiPadTable::Genos2: return QStringLiteral("GENOS2");
    case MultiPadTable::SX720: return QStringLiteral("PSRSX720");
    case MultiPadTable::Main: return QStringLiteral("MAIN");
    }
    return {};
}

std::optional<MultiPadTable> MultiPadCatalogue::tableForColumn(int Column)
{
    // The numbers are the columns NormalizeModelName returns, so 7 and 12 are the PSR-S700 and
    // PSR-S900, which share a table. Columns such as 2 or 9 have none and go straight to the main
    // table.
    switch (Column) {
    case 1: return MultiPadTable::Tyros1;
    case 5: return MultiPadTable::Tyros5;
    case 6: return MultiPadTable::Genos1;
    case 7:
    case 12: return MultiPadTable::S700;
    case 8: return MultiPadTable::S710;
    case 10:
    case 11:
    case 15:
    case 16:
    case 17:
    case 18: return MultiPadTable::S770;
    case 19: return MultiPadTable::Genos2;
    case 20:
    case 21: return MultiPadTable::SX720;
    default: return std::nullopt;
    }
}

int MultiPadCatalogue::categoryColumn(int Column)
{
    switch (Column) {
    case 6: return 1;
    case 10:
    case 11: return 2;
    case 19: return 3;
    case 20: return 4;
    case 21: return 5;
    default: return 0;
    }
}

MultiPadCatalogue MultiPadCatalogue::fromData(const QByteArray& content, QStringList* problems)
{
    MultiPadCatalogue catalogue;
    QStringList found;
    for (const CatalogueLine& line : readCatalogueLines(content)) {
        const QStringList& f = line.fields;
        if (f.size() != 5) {
            found << catalogueProblem(kMultiPadFile, line, QStringLiteral("expected 5 fields"));
            continue;
        }
        std::optional<MultiPadTable> table;
        for (MultiPadTable t : kTables) {
            if (tableName(t) == f[0])
                table = t;
        }
        // An unknown table name leaves no table and gives row 0, which the check below rejects
        // before the table is dereferenced.
        const int row = table ? parseRowNumber(f[1], rowCount(*table)) : 0;
        QString number = f[2];
        // The plus sign is set aside only for the digit check; it still counts towards the length
        // of six, so "+12345" can pass and "+123456" cannot.
        const QString digits = number.startsWith(QLatin1Char('+')) ? number.mid(1) : number;
        QList<quint8> bytes(kCategoryColumns + 1, 0);
        if (row == 0 || number.size() > 6 || !isDigitField(digits, 1, 6) || f[3].isEmpty()
            || f[3].size() > kNameLength || !parseCatalogueBytes(f[4], kCategoryColumns, bytes)) {
            found << catalogueProblem(kMultiPadFile, line, QStringLiteral("malformed row"));
            continue;
        }
        MultiPadRow& target = catalogue.m_tables[size_t(*table)][row - 1];
        // A filled number marks the row as taken, so the first line for a row wins and later ones
        // are only reported.
        if (!target.number.isEmpty()) {
            found << catalogueProblem(kMultiPadFile, line,
                                      QStringLiteral("%1 row %2 given twice").arg(f[0]).arg(row));
            continue;
        }
        target.number = number;
        target.name = f[3];
        // Shifts by one, because categories are indexed from 1: bytes[0] goes to category[1] and
        // bytes[5] to category[6].
        for (int c = 1; c <= kCategoryColumns + 1; ++c)
            target.category[c] = bytes[c - 1];
    }
    // Problems are appended, so a caller can collect those of several catalogues in one list; null
    // discards them.
    if (problems)
        *problems << found;
    return catalogue;
}

MultiPadCatalogue MultiPadCatalogue::builtIn(QStringList* problems)
{
    return fromData(readCatalogueResource(QStringLiteral(":/brenkolt/bank/catalogues/multipads.txt")),
                    problems);
}

const QList<MultiPadRow>& MultiPadCatalogue::table(MultiPadTable table) const
{
    return m_tables[size_t(table)];
}

int MultiPadCatalogue::filledRows(MultiPadTable t) const
{
    int n = 0;
    for (const MultiPadRow& r : table(t))
        n += r.number.isEmpty() ? 0 : 1;
    return n;
}

QString MultiPadCatalogue::nameWithCategory(const MultiPadRow& row, int categoryColumn) const
{
    if (categoryColumn < 1 || categoryColumn > kCategoryColumns)
        return row.name;
    const quint8 category = row.category[categoryColumn];
    // Guards the index below: 0 means no category, and a byte above the list's size falls back to
    // the plain name. Byte 1 would add " [SteelGuitar]".
    if (category == 0 || category > MultiPadCategories().size())
        return row.name;
    return row.name + QStringLiteral(" [") + MultiPadCategories()[category - 1] + QLatin1Char(']');
}

QString MultiPadCatalogue::FindPadName(MultiPadTable Table, int RowCount, const QString& Key,
                                       int Column) const
{
    const QList<MultiPadRow>& rows = table(Table);
    // RowCount may exceed the table; the smaller number limits the scan.
    const int last = qMin(RowCount, int(rows.size()));
    for (int i = 0; i < last; ++i) {
        if (rows[i].number == Key)
            return nameWithCategory(rows[i], categoryColumn(Column));
    }
    return {};
}

QString MultiPadCatalogue::FindMultiPadName(quint8 Byte8, quint8 Byte9, int Column) const
{
    // Bytes 12 and 7 give the key "012007", compared as text with the stored numbers.
    const QString key = pad3(Byte8) + pad3(Byte9);
    QString result;
    if (const auto own = tableForColumn(Column))
        result = FindPadName(*own, rowCount(*own), key, Column);
    if (result.isEmpty()) {
        // The main table names categories for fewer models than the model
        // tables do: not for the PSR-SX720 and PSR-SX920.
        const int mainCategoryColumn = (Column == 6 || Column == 10 || Column == 11 || Column == 19)
                                           ? categoryColumn(Column)
                                           : 0;
        const QList<MultiPadRow>& rows = table(MultiPadTable::Main);
        // Starts part-way down but runs to the table's end, so only the start row depends on the
        // sorting.
        for (int row = mainTableStartRow(key); row <= rows.size(); ++row) {
            if (rows[row - 1].number == key) {
                result = nameWithCategory(rows[row - 1], mainCategoryColumn);
                break;
            }
        }
    }
    // Applied after both look-ups, so names from either table come out without double quotes.
    result = quotesToApostrophes(result);
    if (result.isEmpty())
        return foundation::caption("Not found (%1)").arg(key);
    return result;
}

QString MultiPadCatalogue::FindMultiPadByNumber(quint16 Number) const
{
    // The number counts from 0 and rows from 1: 0 reads row 1, 78 reads row 79, the last, and 79
    // gives "NotFound >>80". Adding in int keeps 65535 from wrapping to 0.
    const int n = int(Number) + 1;
    const QList<MultiPadRow>& rows = table(MultiPadTable::Tyros1);
    // A row the shipped data lacks reads like one outside the table rather
    // than as an empty name.
    if (n >= 1 && n <= rows.size() && !rows[n - 1].number.isEmpty())
        return quotesToApostrophes(rows[n - 1].name);
    return QStringLiteral("NotFound >>") + QString::number(n);
}

} // namespace brenkolt::bank
