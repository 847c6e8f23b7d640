// The readers of the song list are made with the windows, before the song
// database opens, and live through its reopening with another configuration.

#include "foundation/settings.h"
#include "perform/perform_rows.h"
#include "perform/song_table_rows.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/song_filter.h"
#include "tests/support/qt_print.h"
#include "tests/support/song_table_builder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenkolt::perform {

namespace {

// Writes small song databases into a temporary folder and reads them through
// SongDatabasePerformRows and, in the first test, SongTableRows as well. Rows can be read once the
// tables are written, the folder is set in the settings, the database is opened and the filter is
// applied; the first test also asks before that and expects empty answers. Both readers share the
// database's current row, so a move through one shows in the other. The later tests use names too
// long for the table and expect the full ones back.
TEST(SongListRows, FollowTheDatabaseFromClosedThroughOpenToReopenedElsewhere)
{
    // Declared first and so destroyed last: the folder is removed after the database that works on
    // its files is gone.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString first = root.filePath(QStringLiteral("first"));
    const QString second = root.filePath(QStringLiteral("second"));
    QString error;
    // One bank with one memory makes two rows, the bank's and then the memory's. The second
    // database has two banks without memories, so its two rows are both banks.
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
    // On a memory's row current().Bank holds the memory's own name, while currentRow().BANK and
    // bankOfCurrentRow() name the bank it belongs to.
    ASSERT_TRUE(perform.next());
    EXPECT_EQ(perform.current().Bank, QStringLiteral("Intro"));
    // The memory's bank through its BSNR, for the sender and the starters alike.
    EXPECT_EQ(perform.currentRow().BANK, QStringLiteral("Alpha.RGT"));
    EXPECT_EQ(perform.bankOfCurrentRow().Bank, QStringLiteral("Alpha.RGT"));
    // This reader was not moved itself; it stands on the memory because perform.next() moved the
    // row they share.
    EXPECT_EQ(table.value("MEM"), "1");

    // The readers made before the first opening are used again, so they must not hold on to
    // anything from the first folder's table.
    settings.setup.dbFolder = second;
    ASSERT_TRUE(database.OpenSongDatabase().isEmpty());
    database.reapplyFilter(songdb::kAllSongRows);
    EXPECT_EQ(perform.current().Bank, QStringLiteral("Beta.RGT"));
    ASSERT_TRUE(table.locate("BANK", "Gamma.RGT"));
    EXPECT_EQ(perform.current().SubDir, QStringLiteral("Rock"));
    EXPECT_EQ(perform.currentRow().BANK, QStringLiteral("Gamma.RGT"));
    // Gamma is the last row of the second database, so there is nothing left to step to.
    EXPECT_FALSE(perform.next());
    EXPECT_TRUE(perform.eof());
}

} // namespace
} // namespace brenkolt::perform

namespace brenkolt::perform {
namespace {

// The table keeps the folder "Alte Tänze & Grüß" and 54 bytes of the long
// bank and of its score's name; performing the row, and sending its bank,
// take the real folder, bank and score.
TEST(SongListRows, PerformTheRealFolderBankAndScoreOfACutRow)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The literal is split after \x9F because a hex escape takes in every hex digit that follows
    // it, and the "e" would become part of the number. The "b" of "ber" in the titles needs the
    // same split.
    const QByteArray folder = "Alte T\xC3\xA4nze & Gr\xC3\xBC\xC3\x9F" "e! Nr 2";
    // This title is 58 bytes long in UTF-8, and the 54th is the first of the two bytes of its last
    // umlaut. A cut after 54 bytes therefore falls inside a character, and the kept bytes are not
    // valid text by themselves.
    const QByteArray title = "Ein sehr langer Liedtitel \xC3\xBC" "ber den Sommer am Meer, K\xC3\xA4lte";
    test::SongBank bank;
    bank.subDir = folder;
    bank.file = title + ".RGT";
    bank.memories = {"Strophe"};
    bank.pdf = title + ".pdf";
    QString error;
    ASSERT_TRUE(test::SongTableBuilder().bank(bank).write(root.filePath(QStringLiteral("Db")), &error))
        << qPrintable(error);
    const QString bankFolder = root.filePath(QStringLiteral("Bank"));
    // The same bank is also laid out in the bank folder, because the cut fields of the table no
    // longer hold the whole names.
    ASSERT_TRUE(test::SongTableBuilder().bank(bank).createBankFiles(bankFolder));

    foundation::Settings settings;
    settings.setup.dbFolder = root.filePath(QStringLiteral("Db"));
    settings.setup.bankFolder = bankFolder;
    songdb::SongDatabase database{settings};
    SongDatabasePerformRows perform{database};
    ASSERT_TRUE(database.OpenSongDatabase().isEmpty());
    database.reapplyFilter(songdb::kAllSongRows);
    // Guards the test itself: if the table kept the whole name, the checks below would pass
    // without showing that anything was restored.
    ASSERT_NE(database.Dbf1()->value("PDF"), title + ".pdf") << "the table keeps the score's name cut";

    const SongRowFields row = perform.current();
    EXPECT_EQ(row.Bank, QString::fromUtf8(title + ".RGT"));
    EXPECT_EQ(row.SubDir, QString::fromUtf8(folder));
    EXPECT_EQ(row.PDF, QString::fromUtf8(title + ".pdf"));
    // Steps to the memory "Strophe", from which the full folder and the full names of its bank
    // have to be found as well.
    ASSERT_TRUE(perform.next());
    EXPECT_EQ(perform.current().SubDir, QString::fromUtf8(folder));
    EXPECT_EQ(perform.bankOfCurrentRow().Bank, QString::fromUtf8(title + ".RGT"));
    EXPECT_EQ(perform.bankOfCurrentRow().PDF, QString::fromUtf8(title + ".pdf"));
    EXPECT_EQ(perform.currentRow().BANK, QString::fromUtf8(title + ".RGT"));
    EXPECT_EQ(perform.currentRow().SubDir, QString::fromUtf8(folder));
}

} // namespace
} // namespace brenkolt::perform

namespace brenkolt::perform {
namespace {

// Banks whose document names the PDF and TXT fields keep cut, the cut
// inside the name or past it, so that the score's and the text's stored
// names are the same bytes: each field gives back the document of its own
// kind that lies in its own folder.
TEST(SongListRows, EachLinkFieldOfACutRowNamesTheDocumentOfItsOwnKind)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QByteArray sterne = "Ein Lied \xC3\xBC" "ber die Sommernacht am See & die Sterne!";
    const QByteArray sommer = "Wir singen & tanzen \xE2\x80\x93 ein Lied \xC3\xBC" "ber die Sommernacht am See!";
    const QByteArray wolken = "\xC3\x9C" "ber den Wolken \xE2\x80\x93 Reinhard Mey Version extended live 2024";
    foundation::Settings settings;
    settings.setup.dbFolder = root.filePath(QStringLiteral("Db"));
    settings.setup.bankFolder = root.filePath(QStringLiteral("Bank"));
    settings.setup.pdfFolder = root.filePath(QStringLiteral("Noten"));
    settings.setup.docFolder = root.filePath(QStringLiteral("Lyrics"));
    settings.DocumentExtension = QStringLiteral("txt");
    test::SongTableBuilder builder;
    for (const QByteArray& title : {sterne, sommer, wolken}) {
        // The shortest title has 51 bytes, and 51 + 5 = 56 is over the limit. A shorter title put
        // here later could fit the field and would test nothing.
        ASSERT_GT(title.size() + 5, 54);
        test::SongBank bank;
        bank.subDir = "Lieder";
        bank.file = title + ".S917.RGT";
        bank.memories = {"Strophe"};
        bank.pdf = title + ".pdf";
        bank.txt = title + ".txt";
        builder.bank(bank);
        // Score and text share one base name and differ only in folder and extension, so a field
        // that picked the wrong kind of document would show at once. Empty files are enough, but
        // their folder must exist before open() can create them.
        for (const QString& file : {settings.setup.pdfFolder + QLatin1Char('/') + QString::fromUtf8(title + ".pdf"),
                                    settings.setup.docFolder + QLatin1Char('/') + QString::fromUtf8(title + ".txt")}) {
            QDir().mkpath(QFileInfo(file).path());
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    QString error;
    ASSERT_TRUE(builder.write(settings.setup.dbFolder, &error)) << qPrintable(error);
    ASSERT_TRUE(builder.createBankFiles(settings.setup.bankFolder));

    songdb::SongDatabase database{settings};
    SongDatabasePerformRows perform{database};
    ASSERT_TRUE(database.OpenSongDatabase().isEmpty());
    database.reapplyFilter(songdb::kAllSongRows);
    // The titles come in the order their banks were added. Each has two rows, and the two next()
    // calls of a pass lead to the following bank; the last call finds no further row, so its
    // result is not checked.
    for (const QByteArray& title : {sterne, sommer, wolken}) {
        SCOPED_TRACE(title.toStdString());
        ASSERT_EQ(database.Dbf1()->value("REG"), "BF");
        ASSERT_NE(database.Dbf1()->value("TXT"), title + ".txt") << "the table keeps the text's name cut";
        const SongRowFields row = perform.current();
        EXPECT_EQ(row.PDF, QString::fromUtf8(title + ".pdf"));
        EXPECT_EQ(row.TXT, QString::fromUtf8(title + ".txt"));
        ASSERT_TRUE(perform.next());
        EXPECT_EQ(perform.bankOfCurrentRow().PDF, QString::fromUtf8(title + ".pdf"));
        EXPECT_EQ(perform.bankOfCurrentRow().TXT, QString::fromUtf8(title + ".txt"));
        perform.next();
    }
}

} // namespace
} // namespace brenkolt::perform
