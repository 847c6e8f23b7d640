#pragma once
// Small tables built in code for the engine tests.

#include "platform/dbf/table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QTemporaryDir>

namespace brenkolt::platform::dbf::test {

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Creates the table and appends the rows (values in field order).
inline void buildTable(const QString& path, const QList<FieldDef>& fields, const QList<QByteArrayList>& rows)
{
    QString error;
    ASSERT_TRUE(Table::createTable(path, fields, &error)) << error.toStdString();
    Table t(path);
    ASSERT_TRUE(t.open(OpenMode::Exclusive)) << t.errorString().toStdString();
    for (const QByteArrayList& row : rows) {
        ASSERT_TRUE(t.append());
        for (int i = 0; i < row.size(); ++i)
            ASSERT_TRUE(t.setValue(i, row[i]));
        ASSERT_TRUE(t.post()) << t.errorString().toStdString();
    }
}

// Record numbers of the visible rows, walked with Next from First.
inline QList<int> walk(Table& t)
{
    QList<int> seen;
    if (!t.first())
        return seen;
    do
        seen.append(t.RecNo());
    while (t.next());
    return seen;
}

inline QByteArrayList column(Table& t, const char* field)
{
    QByteArrayList seen;
    if (!t.first())
        return seen;
    do
        seen.append(t.value(field));
    while (t.next());
    return seen;
}

} // namespace brenkolt::platform::dbf::test
