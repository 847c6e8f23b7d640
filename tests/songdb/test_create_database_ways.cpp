// Create Database reads the banks on several threads and writes each table
// once at the end; the result must be exactly what one thread appending row by
// row gives, and the old tables must stay whole while a build runs.

#include "songdb/fnr_midi_file.h"
#include "tests/songdb/test_create_database_fakes.h"
#include "tests/support/song_table_builder.h"

namespace brenkolt::songdb::test {
namespace {

using brenkolt::test::BankBuilder;
using brenkolt::test::readFileBytes;

// What a build leaves and shows, for comparing two builds.
struct BuildRecord {
    QByteArray regs, regsi, log;
    QStringList tags, currentTexts;
    QList<int> progress;
    int fnrCounter = 0;
};

class CreateDatabaseWays : public DeviceTree {
protected:
    // Banks in three folders: Genos banks whose tag words come in varying
    // order (their numbers depend on the banks before them), FNR links,
    // document links, empty banks and names the log complains about.
    void putTree()
    {
        settings.setup.keyboardType = 19; // Genos 2: tags, no questions about tag files
        host.replaceEmptyBanks = false;
        const QList<QByteArray> words = {"Rock", "Ballad", "Swing", "Latin", "Waltz", "Polka", "Pop"};
        for (int i = 0; i < 60; ++i) {
            const QString folder = QStringLiteral("F%1/").arg(i % 3);
            const QString name = QStringLiteral("Song%1").arg(i, 2, 10, QLatin1Char('0'));
            QByteArray tagWords;
            for (int w = 0; w < 1 + i % 6; ++w)
                tagWords += words[(i * 3 + w) % words.size()] + ' ';
            BankBuilder builder = i % 4 == 0 ? BankBuilder::tyros() : BankBuilder::genos().withTagBlock(tagWords);
            QList<QByteArray> names;
            for (int m = 0; m < (i % 7 == 0 ? 0 : 1 + i % 5); ++m)
                names << "Memory " + QByteArray::number(i) + '.' + QByteArray::number(m);
            const QString file = i % 11 == 0 ? name + QStringLiteral("S917.RGT") : name + QStringLiteral(".S917.RGT");
            putBank(folder + file, names, builder);
            if (i % 5 == 0)
                put(QStringLiteral("Bank/") + folder + name + QStringLiteral("@1.S835.mid"), FnrMidiBytes(100 + i, 1));
            if (i % 6 == 0)
                put(QStringLiteral("PDF/") + name + QStringLiteral(".pdf"), "x");
        }
        putBank(QStringLiteral("F1/") + QString(40, QLatin1Char('n')) + QStringLiteral(".S917.RGT"), {"Long"});
    }

    BuildRecord buildWith(CreateDatabase::Tuning tuning)
    {
        flags = {};
        ui = {};
        host.savedTags.clear();
        ui.answer(QStringLiteral("2425"), true);
        ui.answer(QStringLiteral("2434"), false);
        ui.answer(QStringLiteral("2426"), false);
        ui.onProgress = [this](int position) {
            if (position == 30) {
                EXPECT_EQ(readFileBytes(path("Db/regs.dbf")), m_oldRegs);
                EXPECT_EQ(readFileBytes(path("Db/regsi.dbf")), m_oldRegsi);
            }
        };
        CreateDatabase run(settings, home.path(), flags, host, ui, playlists, pump);
        run.setTuning(tuning);
        EXPECT_EQ(run.run(), CreateDatabase::Outcome::Completed);
        BuildRecord r;
        r.regs = readFileBytes(path("Db/regs.dbf"));
        r.regsi = readFileBytes(path("Db/regsi.dbf"));
        r.log = readFileBytes(path("Db/CreateDbLog.txt"));
        r.tags = host.savedTags;
        r.currentTexts = ui.currentTexts;
        r.progress = ui.progress;
        r.fnrCounter = settings.FnrCounter;
        settings.FnrCounter = 0;
        return r;
    }

    void keepOldTables()
    {
        brenkolt::test::SongTableBuilder old;
        old.bank("Old", "Old.S917.RGT", {"Old memory"});
        QString error;
        ASSERT_TRUE(old.write(path("Db"), &error)) << error.toStdString();
        m_oldRegs = readFileBytes(path("Db/regs.dbf"));
        m_oldRegsi = readFileBytes(path("Db/regsi.dbf"));
    }

    QByteArray m_oldRegs, m_oldRegsi;
};

TEST_F(CreateDatabaseWays, ThreadsAndBulkWritesGiveTheSameTablesAsOneThreadRowByRow)
{
    putTree();
    keepOldTables();
    const BuildRecord single = buildWith({1, false});
    ASSERT_GT(single.regs.size(), 60 * 100);
    // 150 is the highest number read; the unclaimed 100, 135 and 155 went
    // into the pool, and their numbers stay used.
    EXPECT_EQ(single.fnrCounter, 155);
    ASSERT_TRUE(QFile::exists(home.path() + QStringLiteral("MidiPagePool/155.S835.mid")));
    EXPECT_GE(single.tags.size(), 7);
    EXPECT_GE(single.log.count('\n'), 12);

    // The same tree again for the second way.
    ASSERT_TRUE(QDir(home.path() + QStringLiteral("MidiPagePool")).removeRecursively());
    putTree();
    keepOldTables();
    const BuildRecord pooled = buildWith({4, true});
    EXPECT_EQ(pooled.regs, single.regs);
    EXPECT_EQ(pooled.regsi, single.regsi);
    EXPECT_EQ(pooled.log, single.log);
    EXPECT_EQ(pooled.tags, single.tags);
    EXPECT_EQ(pooled.currentTexts, single.currentTexts);
    EXPECT_EQ(pooled.progress, single.progress);
    EXPECT_EQ(pooled.fnrCounter, single.fnrCounter);
}

} // namespace
} // namespace brenkolt::songdb::test
