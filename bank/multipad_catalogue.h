#pragma once
// The keyboard maker's multipads, so that a registration's multipad item can be
// shown by name (and, on some models, category).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace brenkolt::bank {

// The 29 multipad category names; a category byte n names entry n - 1.
const QStringList& MultiPadCategories();

// The multipad tables: one per group of models, and the main table for all.
enum class MultiPadTable { Tyros1, Tyros5, Genos1, S700, S710, S770, Genos2, SX720, Main };

// One row of a multipad table; a row the data file does not hold stays empty.
struct MultiPadRow {
    QString number; // 6 digits: item-36 bytes 8 and 9, three digits each ("+" first in a few)
    QString name;   // at most 30 characters
    // Indexed by the category column 1 to 5 ([0] unused); byte 6 is carried
    // but never read.
    std::array<quint8, 7> category{};
};

// The built-in multipad tables and their look-ups.
class MultiPadCatalogue {
public:
    static constexpr int kNameLength = 30;
    static constexpr int kCategoryColumns = 5;

    MultiPadCatalogue();

    // Rows from catalogue text (table, row, number, name, 5 or 6 category
    // bytes, tab separated); malformed lines are skipped and described.
    static MultiPadCatalogue fromData(const QByteArray& content, QStringList* problems = nullptr);
    static MultiPadCatalogue builtIn(QStringList* problems = nullptr);

    static int rowCount(MultiPadTable table);
    // The file's name for a table ("TYROS1", "MAIN", ...).
    static QString tableName(MultiPadTable table);
    // The table the model column uses before the main table; none for the
    // models without one.
    static std::optional<MultiPadTable> tableForColumn(int Column);
    // The category column of a model column: 1 Genos 1, 2 PSR-S770/S775,
    // 3 Genos 2, 4 PSR-SX720, 5 PSR-SX920; 0 for the others.
    static int categoryColumn(int Column);

    const QList<MultiPadRow>& table(MultiPadTable table) const;
    int filledRows(MultiPadTable table) const;

    // The name (with its category where the model has one) of the first of
    // rows 1 to RowCount whose number is Key; empty when none.
    QString FindPadName(MultiPadTable Table, int RowCount, const QString& Key, int Column) const;
    // Item 36 named by its bytes 8 and 9: the model's table first, then the
    // main table; "Not found (key)" when neither has it.
    QString FindMultiPadName(quint8 Byte8, quint8 Byte9, int Column) const;
    // An 8-byte item 36 named by its 16-bit number through the Tyros 1 table;
    // "NotFound >>" and the row number when the table has no such row.
    QString FindMultiPadByNumber(quint16 Number) const;

private:
    QString nameWithCategory(const MultiPadRow& row, int categoryColumn) const;

    std::array<QList<MultiPadRow>, 9> m_tables;
};

} // namespace brenkolt::bank
