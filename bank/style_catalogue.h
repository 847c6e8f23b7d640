#pragma once
// The keyboard maker's styles: for every style its number, its name and its
// group on each model that has it. The Music Finder owns the table and its
// look-up by name; the bank routines name a registration's style by number.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace brenkolt::bank {

// The 29 style group names, index 0 ("Unsupported") to 28 ("Latin&World").
const QStringList& StyleGroupNames();
// StyleGroupNames()[Index]; "Not found" for an index outside 0-28.
QString StyleCategoryName(int Index);

// Whether a look-up's answer ("Not found Genos (00263)", "Not found (key)")
// names nothing the catalogue has. The answer reads in the program's language,
// so either language's words count.
bool isNotFoundAnswer(const QString& answer);

// One row of the style table; a row the data file does not hold stays empty.
struct StyleRow {
    quint8 variant = 0; // position in its run of stand-in names, 1 for the first
    QString number;     // 5 digits, zero-padded ("00263")
    QString name;       // at most 30 characters
    // Byte 0 the style's general group; bytes 1 to 21 its group on the model
    // column of that number (0 = not on that model); byte 22 unused.
    std::array<quint8, 23> groups{};
};

// The Music Finder's look-up of a style by name for one model column; the
// answer is "number*name*group", or empty when no row matches.
class StyleFinder {
public:
    virtual ~StyleFinder() = default;
    virtual QString FindStyleForModel(const QString& Name, quint8 Column) const = 0;
};

// The built-in style table, rows 1 to 1788, and the look-ups by number.
class StyleCatalogue {
public:
    static constexpr int kRows = 1788;
    static constexpr int kGroupBytes = 23;
    static constexpr int kNameLength = 30;

    StyleCatalogue();

    // Rows from catalogue text (row, variant, number, name, 23 group bytes,
    // tab separated); malformed lines are skipped and described.
    static StyleCatalogue fromData(const QByteArray& content, QStringList* problems = nullptr);
    static StyleCatalogue builtIn(QStringList* problems = nullptr);

    const StyleRow& row(int n) const { return m_rows[n - 1]; }
    int filledRows() const;
    // The row's group byte for a model column, 0 outside 0-22.
    static quint8 groupOf(const StyleRow& row, int Column);

    // "name [group]" of the first row of the number that the model column has;
    // else "Not found ", the model name and, in brackets, the last row's name
    // of that number (when there is one) and the number.
    QString FindStyleByNumber(quint16 StyleNo, int Column, const QString& LookupModelName) const;
    // As FindStyleByNumber, but a style the model has under another name is
    // asked of the Music Finder by that name; "Not_found (name)" otherwise.
    QString FindStyleByNumberOrName(quint16 StyleNo, int Column, const StyleFinder* finder) const;

    static QString styleKey(quint16 StyleNo);

private:
    // The result for the model column, and the name of a row of the number
    // that the model does not have.
    QString findByNumber(const QString& key, int Column, QString& fallback) const;

    QList<StyleRow> m_rows;
};

} // namespace brenkolt::bank
