#pragma once
// The built-in catalogues ship as tab-separated text files embedded as
// resources, one table row per line with its row number first, so that rows
// can be added without touching the code and keep their place in the table.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace brenkolt::bank {

// One data line of a catalogue file: its line number (for problem reports) and
// its tab-separated fields.
struct CatalogueLine {
    int lineNumber = 0;
    QStringList fields;
};

// The data lines of a catalogue file (UTF-8); blank lines and lines starting
// with "#" are skipped.
QList<CatalogueLine> readCatalogueLines(const QByteArray& content);

// The bytes of an embedded catalogue file; empty when it is missing.
QByteArray readCatalogueResource(const QString& resourcePath);

// Parses blank-separated decimal bytes (0-255) into out; false unless there are
// between minCount and out.size() of them.
bool parseCatalogueBytes(const QString& text, int minCount, QList<quint8>& out);

// A row number field in 1..rowCount, or 0 when it is not one.
int parseRowNumber(const QString& text, int rowCount);

// A field of digits only, at most maxLength long (the fixed number fields).
bool isDigitField(const QString& text, int minLength, int maxLength);

QString catalogueProblem(const QString& file, const CatalogueLine& line, const QString& what);

} // namespace brenkolt::bank
