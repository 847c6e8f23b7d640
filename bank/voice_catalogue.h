#pragma once
// The keyboard maker's voices, so that a registration's bank select and
// program numbers can be shown by name and category for the bank's model.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace brenkolt::bank {

// The 123 voice category names; a category byte n names entry n - 1.
const QStringList& VoiceCategories();

// One row of the voice table. A row the data file does not hold stays empty
// and matches nothing.
struct VoiceRow {
    QString number; // 9 digits: MSB, LSB, program + 1, three digits each
    QString name;   // at most 22 characters
    // Indexed by the model column 1 to 23 ([0] unused): 0 = not on that model,
    // else the category byte.
    std::array<quint8, 24> category{};
};

// The built-in voice table, rows 1 to 3309 in the maker's order.
class VoiceCatalogue {
public:
    static constexpr int kRows = 3309;
    static constexpr int kColumns = 23;
    static constexpr int kNameLength = 22;

    VoiceCatalogue();

    // Rows from catalogue text (row, number, name, 23 category bytes, tab
    // separated). Malformed lines are skipped and described in problems.
    static VoiceCatalogue fromData(const QByteArray& content, QStringList* problems = nullptr);
    // The table embedded in the program.
    static VoiceCatalogue builtIn(QStringList* problems = nullptr);

    // Row 1 to kRows.
    const VoiceRow& row(int n) const { return m_rows[n - 1]; }
    // The rows the data holds.
    int filledRows() const;

    // "name [category]" of the first row with the voice's number that the
    // model column has, else "NotFound >> " and the number.
    QString VoiceNameForPart(quint8 Msb, quint8 Lsb, quint8 Program, int Column) const;

    // What the "Delete/Import content" window lists for a model: its voices by
    // name and category with their running number, and the numbers behind them.
    struct ModelVoices {
        QStringList voiceNames;   // "Delete/Import content": the voice choice, "name [category]    :n"
        QStringList voiceNumbers; // "Delete/Import content": hidden list, "n: " and the voice number
    };
    ModelVoices ListVoicesOfModel(int Column) const;

    static QString voiceKey(quint8 Msb, quint8 Lsb, quint8 Program);

private:
    quint8 categoryOf(const VoiceRow& row, int column) const;

    QList<VoiceRow> m_rows;
};

} // namespace brenkolt::bank
