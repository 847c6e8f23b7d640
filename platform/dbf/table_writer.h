#pragma once
// Writing a new table of many rows in one pass, for builds that make a table
// from scratch (the song tables of Create Database).

#include "platform/dbf/dbf_header.h"
#include "platform/dbf/field_def.h"
#include "platform/paths/whole_file.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace brenkolt::platform::dbf {

// Writes a table row after row straight into a temporary file beside its path
// and puts it in place with one rename in finish(); the header's record count
// and date are written once, at the end. No record area is kept: a row is
// formatted into a small buffer that goes to the file whenever it fills, so a
// build of many rows touches little fresh memory. The file gets the same bytes
// as Table::createTable() followed by appending the rows one by one.
//
// Until finish() succeeds the file at the path stays as it was; a writer that
// fails or is destroyed unfinished leaves no trace. Required flags are not
// checked here: a build that writes blank values into them is the caller's
// business, as it is for a table opened without them.
class TableWriter {
public:
    TableWriter(QString filePath, QList<FieldDef> fields);
    ~TableWriter();
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    // Starts the temporary file; refused while another holds the table open
    // exclusively or when the fields are not valid.
    bool open();
    bool isOpen() const { return m_out.isOpen(); }

    int fieldIndex(QAnyStringView name) const; // case-insensitive; -1 when unknown
    // Values of the row being made: blank-padded and cut to the field width,
    // as Table::setValue() stores them. Fields left alone stay blank.
    bool setValue(int field, QByteArrayView value);
    // Adds the row to the table and starts the next one, blank.
    bool post();
    // Writes what is buffered, the end-of-file mark, count and date, and
    // renames the file into place.
    bool finish();

    int rowCount() const { return int(m_count); }
    QString filePath() const { return m_path; }
    QString errorString() const { return m_error; }

    // Tests fix the date written into the header.
    void setDateSource(std::function<QDate()> today) { m_today = std::move(today); }

private:
    bool fail(const QString& what);
    bool flushRows();
    void abandon();

    QString m_path;
    QList<FieldDef> m_fields;
    QString m_error;
    WholeFileWriter m_out;
    QList<int> m_offsets; // each field's place in a record (flag byte = 0)
    int m_recordLength = 0;
    QByteArray m_row;     // the row being made
    QByteArray m_pending; // posted rows not yet written
    quint32 m_count = 0;
    std::function<QDate()> m_today;
};

} // namespace brenkolt::platform::dbf
