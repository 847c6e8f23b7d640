// The readers of the song list are made with the windows, before the song
// database opens, and live through its reopening with another configuration.

#include "foundation/settings.h"
#include "perform/perform_rows.h"
#include "perform/song_table_rows.h"
#include "songdb/song_database.h"
#include "songdb/song_filter.h"
#include "tests/support/qt_print.h"
#include "tests/support/song_table_builder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenkolt::perform {

namespace {

TEST(SongListRows, FollowTheDatabaseFromClosedThroughOpenToReopenedElsewhere)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString first = root.filePath(QStringLiteral("first"));
    const QString second = root.filePath(QStringLiteral("second"));
    QString error;
    ASSERT_TRUE(test::SongTableBuilder().bank("Pop", "Alpha.RGT", {"Intro"}).write(first, &error))
        << qPrintable(error);
    ASSERT_TRUE(test::SongTableBuilder().bank("Rock", "Beta.RGT").bank("Rock", "Gamma.RGT").write(second, &error))
        << qPrintable(error);

    foundation::Settings settings;
    songdb::SongDatabase database{settings};
    SongDatabasePerformRows perform{database};
    SongTableRows table{database};

    // Closed: nothing to read, nothing to step, and no crash.
    EXPECT_FALSE(perform.exists());
    EXPECT_TRUE(perform.eof());
    EXPECT_FALSE(perform.next());
    EXPECT_TRUE(perform.current().Bank.isEmpty());
    EXPECT_FALSE(perform.currentRow().exists);
    EXPECT_FALSE(table.first());
    EXPECT_TRUE(table.value("BANK").isEmpty());

    settings.setup.dbFolder = first;
    ASSERT_TRUE(database.OpenSongDatabase().isEmpty());
    database.reapplyFilter(songdb::kAllSongRows);
    EXPECT_EQ(perform.current().Bank, QStringLiteral("Alpha.RGT"));
    ASSERT_TRUE(perform.next());
    EXPECT_EQ(perform.current().Bank, QStringLiteral("Intro"));
    // The memory's bank through its BSNR, for the sender and the starters alike.
    EXPECT_EQ(perform.currentRow().BANK, QStringLiteral("Alpha.RGT"));
    EXPECT_EQ(perform.bankOfCurrentRow().Bank, QStringLiteral("Alpha.RGT"));
    EXPECT_EQ(table.value("MEM"), "1");

    settings.setup.dbFolder = second;
    ASSERT_TRUE(database.OpenSongDatabase().isEmpty());
    database.reapplyFilter(songdb::kAllSongRows);
    EXPECT_EQ(perform.current().Bank, QStringLiteral("Beta.RGT"));
    ASSERT_TRUE(table.locate("BANK", "Gamma.RGT"));
    EXPECT_EQ(perform.current().SubDir, QStringLiteral("Rock"));
    EXPECT_EQ(perform.currentRow().BANK, QStringLiteral("Gamma.RGT"));
    EXPECT_FALSE(perform.next());
    EXPECT_TRUE(perform.eof());
}

} // namespace
} // namespace brenkolt::perform
