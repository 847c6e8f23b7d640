#pragma once
// A temporary folder for the bank files of one test.

#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenkolt::test {

class BankFiles : public ::testing::Test {
protected:
    QString put(const QByteArray& bytes, const QString& name = QStringLiteral("BANK.RGT"))
    {
        const QString path = m_dir.filePath(name);
        writeFileBytes(path, bytes);
        return path;
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

} // namespace brenkolt::test
