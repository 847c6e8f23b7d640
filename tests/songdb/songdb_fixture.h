#pragma once
// A device configuration in a temporary folder: Db, Bank and Info folders with
// song tables made by the builder, and the song database opened on them.

#include "foundation/settings.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "tests/support/qt_print.h"
#include "tests/support/song_table_builder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::songdb::test {

// Three folders: Pop with a bank of three memories, Rock with two banks, and
// "Überall" (an umlaut folder) with one bank.
inline brenkolt::test::SongTableBuilder standardSongs()
{
    brenkolt::test::SongTableBuilder b;
    b.bank("Pop", "Abba.S917.RGT", {"Dancing Queen", "NewRegist", "Waterloo.S910"});   // SNR 1..4
    b.bank("Pop", "Beatles.S917.RGT", {"Yesterday", "CallPages"});                     // SNR 5..7
    b.bank("Rock", "Queen+3.S917.RGT", {"Bohemian"});                                   // SNR 8..9
    b.bank("\xC3\x9C" "berall", "Zoo.T835.RGT", {"Anywhere"});                         // SNR 10..11
    return b;
}

// The rows a bank delete leaves: Beatles (SNR 4-5) is gone, the banks behind it
// sit at record numbers below their SNR, and the memory rows behind it keep a
// BSNR that names another bank's regsi.dbf row (Cold's names Dance, Disco's
// names Echo, in the same folder but at another position).
inline brenkolt::test::SongTableBuilder afterADelete()
{
    brenkolt::test::SongTableBuilder b;
    b.bank("Pop", "Abba.S917.RGT", {"Dancing Queen", "Waterloo"}); // SNR 1..3, records 1..3
    brenkolt::test::SongBank gone;
    gone.subDir = "Pop";
    gone.file = "Beatles.S917.RGT";
    gone.memories = {"Yesterday"};
    gone.deleted = true;
    b.bank(gone);                                                    // SNR 4..5
    b.bank("Rock", "Cool.S917.RGT", {"Cold"});                       // SNR 6..7, records 4..5
    b.bank("Jazz", "Dance.S917.RGT", {"Disco"});                     // SNR 8..9, records 6..7
    b.bank("Jazz", "Echo.S917.RGT");                                 // SNR 10, record 8
    return b;
}

class SongDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        settings.setup.dbFolder = path("Db");
        settings.setup.bankFolder = path("Bank");
        settings.setup.infoFolder = path("InfoFile");
        QDir().mkpath(path("Bank"));
        QDir().mkpath(path("InfoFile"));
        db = std::make_unique<SongDatabase>(settings);
    }

    void build(const brenkolt::test::SongTableBuilder& builder = standardSongs())
    {
        QString error;
        ASSERT_TRUE(builder.write(path("Db"), &error)) << error.toStdString();
        ASSERT_TRUE(builder.createBankFiles(path("Bank")));
    }

    void open(const brenkolt::test::SongTableBuilder& builder = standardSongs())
    {
        build(builder);
        ASSERT_TRUE(db->OpenSongDatabase().isEmpty());
        ASSERT_TRUE(db->songTableOpen());
    }

    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    platform::dbf::Table& regs() { return *db->Dbf1(); }
    QByteArray current(const char* field) { return regs().value(field); }

    // SNR values of the rows the grid shows, in order.
    QByteArrayList visibleSnrs()
    {
        QByteArrayList out;
        for (int row = 0; row < regs().recordCount(); ++row)
            out.append(regs().recordValue(regs().recNoAt(row), regs().fieldIndex("SNR")).trimmed());
        return out;
    }

    QTemporaryDir m_dir;
    foundation::Settings settings;
    std::unique_ptr<SongDatabase> db;
};

} // namespace brenkolt::songdb::test
