#pragma once
// Before a list is imported the musician sees what it holds: its separator,
// a sample of every column, the keyboard models named in it and a first
// assignment of its columns to the table's fields by their header names.

#include <QString>
#include <QStringList>

namespace brenkolt::musicfinder {

inline constexpr int kCsvSampleCount = 21; // index 0 is "None"
inline constexpr int kCsvSampleLength = 40;
inline constexpr const char* kSetModelItem = "< Set type to:";
inline constexpr const char* kFoundModelsItem = "Found workstation";

struct CsvPreparation {
    enum class Status { Ready, CannotOpen, Unusable };
    Status status = Status::Unusable;
    char separator = '\0';
    // The first cell of each column below the header, or "not used".
    QStringList samples;
    // "Found workstation" and the models named in the rows, sorted.
    QStringList foundModels;
    // "None" and the header's cells; the Workstation choice has "< Set type
    // to:" after them.
    QStringList items;

    // The first choices, as indexes of the items.
    int title = 0;
    int style = 0;
    int tempo = 0;
    int manufacturer = 0;
    int group = 0;
    int intro = 0;
    int main = 0;
    // An index of the Workstation choice's items.
    int workstation = 0;
    // The column named "Info"; 0 when none is.
    int info = 0;

    bool modelsFound() const { return foundModels.size() > 1; }
    int setModelIndex() const { return int(items.size()); }
};

// Reads the list (an *.mfd file converted first) and prepares its choices.
CsvPreparation prepareCsvFile(const QString& path);

// The model a row names, as the found-model list shows it; empty for none.
QString foundModelOf(const QString& line, char separator);

} // namespace brenkolt::musicfinder
