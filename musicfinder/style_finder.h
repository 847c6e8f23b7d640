#pragma once
// Naming a style for one keyboard model from a written name: the import, the
// *.mfd writer and the record editor get names as people and other models
// write them ("70s Chart Cntry", "coolbossa", "8BeatBallad3") and need the
// catalogue's number, name and group of the style that model has.

#include "bank/style_catalogue.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace brenkolt::musicfinder {

// A Music Finder model code: the catalogue column that NormalizeModelName
// gives a model's name, 1 to 21, Unknown (0) for a name it does not know.
// Setup's keyboard type (setup.keyboardType: 0 = PSR-S700, -1 = none) counts
// another list of 22 models and is never one of these.
enum class ModelCode : quint8 { Unknown = 0 };

// The code of a model name as records and files write it ("Tyros5", "PSR-S975").
ModelCode modelCodeOf(const QString& modelName);
inline quint8 catalogueColumn(ModelCode code) { return quint8(code); }

// The style look-up by name over one catalogue. Answers are "number*name*group"
// (00263*70sChartCntry*Country), or empty when nothing fits; the group is the
// one the style has on that model (the general group for Unknown).
class CatalogueStyleFinder final : public bank::StyleFinder {
public:
    // The catalogue must outlive the finder; it is constant for the run.
    explicit CatalogueStyleFinder(const bank::StyleCatalogue& catalogue);

    // The name with blanks and apostrophes removed, tried as written, in
    // capitals, with a trailing 3 or 2 tried as 2 and 1 and a trailing digit
    // dropped, and last among the stand-in names of its run.
    QString FindStyleForModel(const QString& Name, ModelCode model) const;
    // The bank routines' entry: Column is a model code.
    QString FindStyleForModel(const QString& Name, quint8 Column) const override;

    // The first row of exactly that name that the model has.
    QString MatchStyleExact(const QString& Name, ModelCode model) const;
    // The first row whose name in capitals is UpperName and that the model has.
    QString MatchStyleIgnoreCase(const QString& UpperName, ModelCode model) const;
    // The model's own name for a style: from the first row of that name (in
    // capitals), the first row of its run that the model has; the run ends
    // before the next first row of a run and at the end of the table.
    QString MatchStyleInRun(const QString& UpperName, ModelCode model) const;

    // Scans of the table made so far (each match step is one), so that callers
    // and tests can see what a look-up cost.
    int scanCount() const { return m_scans; }

    const bank::StyleCatalogue& catalogue() const { return m_catalogue; }

private:
    QString answer(int index, ModelCode model) const;
    bool hasModel(int index, ModelCode model) const;

    const bank::StyleCatalogue& m_catalogue;
    // Per row (index 0 is row 1): the name trimmed, and in capitals; empty for
    // a row the data does not hold, which no name matches. Their hashes let a
    // scan pass most rows on one integer comparison.
    std::vector<QString> m_names;
    std::vector<QString> m_upperNames;
    std::vector<size_t> m_nameHashes;
    std::vector<size_t> m_upperHashes;
    mutable int m_scans = 0;
};

} // namespace brenkolt::musicfinder
