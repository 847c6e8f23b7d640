// The Music Finder table on real files: its layout as written, the values it
// keeps, its numbering, the model list beside it, and the folder it must be
// given.

#include "foundation/settings.h"
#include "musicfinder/music_finder_table.h"
#include "platform/dbf/table.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace brenkolt::musicfinder {
namespace {

using platform::dbf::Table;

// A file that cannot be opened reads as empty, so a test that expects an empty file has to ask
// separately whether it exists.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class MusicFinderTableTest : public ::testing::Test {
protected:
    MusicFinderTableTest()
    {
        QDir().mkpath(home.file(QStringLiteral("MfD")));
        // The blanks around the path are deliberate test data: the tests look for the files in the
        // folder without them, so the table has to trim the setting before use.
        settings.setup.musicFinderFolder = QStringLiteral("  ") + home.file(QStringLiteral("MfD")) + QStringLiteral(" ");
    }

    QString mfd(const QString& name) const { return home.file(QStringLiteral("MfD/") + name); }

    // A new table with records of these titles and models, closed again.
    void createWith(const QList<QPair<QByteArray, QByteArray>>& titleAndModel)
    {
        // Creating replaces a table left by an earlier call, which lets one test call this twice.
        ASSERT_TRUE(table.create().isEmpty());
        ASSERT_TRUE(table.open(MusicFinderTable::Access::Exclusive).isEmpty());
        for (const auto& [title, model] : titleAndModel) {
            Table& t = table.table();
            ASSERT_TRUE(t.append());
            t.setValue("Title", title);
            t.setValue("Workstation", model);
            // The same number in each record, so that renumbering has something to change.
            t.setValue("SNR", "0");
            ASSERT_TRUE(t.post()) << t.errorString().toStdString();
        }
        // Closed so that the table's own operations start from a file on disk and open it as they
        // need.
        table.close();
    }

    brenkolt::test::TempHome home;
    foundation::Settings settings;
    MusicFinderTable table{settings};
};

TEST_F(MusicFinderTableTest, ACreatedTableHasTheElevenFieldsByteForByte)
{
    ASSERT_TRUE(table.create().isEmpty());
    EXPECT_EQ(QDir(home.file(QStringLiteral("MfD"))).entryList(QDir::Files), QStringList{"MfdV13.dbf"});
    const QByteArray file = readFile(mfd(QStringLiteral("MfdV13.dbf")));

    const struct {
        const char* name;
        int width;
    } fields[] = {{"TITLE", 40}, {"STYLE", 20}, {"GROUP", 15},     {"TEMPO", 4}, {"INTRO", 10}, {"MAIN", 10},
                  {"WORKSTATION", 8}, {"MANUFACTUR", 15}, {"INFO", 100}, {"SNR", 6},  {"CODE", 6}};
    QByteArray expected;
    // Starts at 1 for the deletion flag in front of each record's fields. The widths add up to
    // 234, so the expected length is 235.
    int recordLength = 1;
    for (const auto& f : fields) {
        // A field descriptor is 48 bytes: the name padded with zeros to 32, then the type letter
        // and the width. Replacing as many bytes as the name is long keeps the size at 48.
        QByteArray descriptor(48, '\0');
        descriptor.replace(0, int(qstrlen(f.name)), f.name);
        descriptor[32] = 'C';
        descriptor[33] = char(f.width);
        expected += descriptor;
        recordLength += f.width;
    }
    // One 0x0D closes the descriptors: 11 * 48 + 1 = 529 bytes, compared from offset 68 on.
    expected += '\x0D';
    ASSERT_GE(file.size(), 68 + expected.size());
    EXPECT_EQ(file.mid(68, expected.size()).toHex(' '), expected.toHex(' '));
    EXPECT_EQ(quint8(file[0]), 0x04); // level 7
    // The length is stored low byte first: 235 is EB 00.
    EXPECT_EQ(quint8(file[10]) | quint8(file[11]) << 8, recordLength);
    EXPECT_EQ(musicFinderFields().size(), int(std::size(fields)));
}

TEST_F(MusicFinderTableTest, AnEmptyTitleIsRefusedAlsoInTheNextRun)
{
    ASSERT_TRUE(table.create().isEmpty());
    // The next run of the program opens the file with a table object of its own.
    MusicFinderTable nextRun(settings);
    // The second object knows nothing of the creation, so the rule for the title must hold for a
    // table that was merely opened.
    ASSERT_TRUE(nextRun.open().isEmpty());
    Table& t = nextRun.table();
    for (const QByteArray& title : {QByteArray(), QByteArray("   ")}) {
        ASSERT_TRUE(t.append());
        t.setValue("Title", title);
        t.setValue("Style", "CoolBossa");
        EXPECT_FALSE(t.post()) << "title \"" << title.toStdString() << "\"";
        // The refused record is still pending; it is dropped before the next append.
        t.cancel();
    }
    EXPECT_EQ(t.physicalRecordCount(), 0);
}

TEST_F(MusicFinderTableTest, LongValuesAreCutToTheFieldAndTrailingBlanksDropped)
{
    ASSERT_TRUE(table.create().isEmpty());
    ASSERT_TRUE(table.open().isEmpty());
    const QByteArray title = QByteArray(45, 'T');
    // 13 + 120 = 133 bytes against a field of 100. The line break lies near the front, so it must
    // survive the cut.
    const QByteArray info = "Verse\n\rChorus" + QByteArray(120, 'i');
    Table& t = table.table();
    ASSERT_TRUE(t.append());
    t.setValue("Title", title);
    t.setValue("Style", "Pop   ");
    t.setValue("Workstation", "PSRSX900LONG");
    t.setValue("Info", info);
    ASSERT_TRUE(t.post());
    table.close();

    // Read through a second object after closing, so the values come from the file and not from
    // the first object's buffers.
    MusicFinderTable nextRun(settings);
    ASSERT_TRUE(nextRun.open().isEmpty());
    Table& r = nextRun.table();
    ASSERT_TRUE(r.first());
    EXPECT_EQ(r.value("Title"), title.left(40));
    EXPECT_EQ(r.value("Style"), "Pop");
    EXPECT_EQ(r.value("Workstation"), "PSRSX900");
    EXPECT_EQ(r.value("Info"), info.left(100));
    EXPECT_EQ(r.value("Info").left(13), "Verse\n\rChorus");
}

TEST_F(MusicFinderTableTest, RenumberingRunsDenselyFromZeroInPhysicalOrder)
{
    createWith({{"Eve", "Tyros5"}, {"Bob", "Tyros5"}, {"Dan", "Genos1"}, {"Al", "Genos1"}, {"Cy", "Genos2"}});
    ASSERT_TRUE(table.openForImport().isEmpty());
    // Opening a second time must not add the tags again.
    ASSERT_TRUE(table.openForImport().isEmpty());
    Table& t = table.table();
    EXPECT_TRUE(t.isExclusive());
    // Opened twice, the table still has one tag of each name with its key.
    QStringList tags;
    for (const platform::dbf::IndexTag& tag : t.indexTags())
        tags << tag.name + QLatin1Char(':') + QString::fromLatin1(tag.field);
    EXPECT_EQ(tags, (QStringList{"Title:TITLE", "SNR:SNR"}));
    // The import's index name is no tag's: it walks in physical order.
    QByteArrayList walked;
    for (bool more = t.first(); more && !t.eof(); more = t.next())
        walked << t.value("Title");
    EXPECT_EQ(walked, (QByteArrayList{"Eve", "Bob", "Dan", "Al", "Cy"}));
    // Dan stays in the file as a deleted record, so Al and Cy keep the record numbers 4 and 5.
    ASSERT_TRUE(t.setRecNo(3));
    ASSERT_TRUE(t.deleteRecord());
    // A filter and the title order must not change which records are numbered
    // or in what order.
    t.setIndexName(QStringLiteral("Title"));
    // Obeying this filter would number Al and Cy alone; obeying the title order would give Al 0
    // and Eve 3.
    ASSERT_TRUE(t.setFilterText("Workstation=\"Genos*\""));
    t.setFiltered(true);

    ASSERT_TRUE(table.renumber().isEmpty());
    // Renumbering has to work around the filter and still leave it switched on for its caller.
    EXPECT_TRUE(t.isFiltered());
    t.setIndexName(QStringLiteral("SNR"));
    t.setFiltered(false);
    QByteArrayList bySnr;
    for (bool more = t.first(); more && !t.eof(); more = t.next())
        bySnr << t.value("Title");
    EXPECT_EQ(bySnr, (QByteArrayList{"Eve", "Bob", "Al", "Cy"}));
    table.close();

    MusicFinderTable nextRun(settings);
    ASSERT_TRUE(nextRun.open().isEmpty());
    const Table& r = nextRun.table();
    EXPECT_TRUE(r.isDeleted(3));
    // Indexed by record number less one. The empty entry is the deleted record 3, which the loop
    // skips, so the numbers run on from 1 to 2 without a gap.
    const QByteArrayList expected = {"0", "1", "", "2", "3"};
    for (int rec : {1, 2, 4, 5})
        EXPECT_EQ(r.recordValue(rec, fieldNumber), expected[rec - 1]) << "record " << rec;
}

TEST_F(MusicFinderTableTest, RenumberingAnEmptyTableLeavesItAsItWas)
{
    createWith({});
    const QByteArray before = readFile(mfd(QStringLiteral("MfdV13.dbf")));
    // The table is closed at this point, so renumbering opens it by itself.
    ASSERT_TRUE(table.renumber().isEmpty());
    table.close();
    EXPECT_EQ(readFile(mfd(QStringLiteral("MfdV13.dbf"))), before);
}

TEST_F(MusicFinderTableTest, TheModelListNamesEachModelOnceInFirstAppearanceOrder)
{
    // " Tyros5" counts as "Tyros5" once its leading blank is gone, the empty name is skipped, and
    // "tyros5" is a name of its own because case matters.
    createWith({{"A", " Tyros5"}, {"B", "Tyros5"}, {"C", "Genos2"}, {"D", ""}, {"E", "PSRS975"}, {"F", "Tyros5"},
                {"G", "tyros5"}});
    ASSERT_TRUE(table.writeModelList().isEmpty());
    EXPECT_EQ(readFile(mfd(QStringLiteral("MfdV13.keyb"))), "Tyros5\r\nGenos2\r\nPSRS975\r\ntyros5\r\n");
    // The table was closed before the call and must be closed again after it.
    EXPECT_FALSE(table.table().isOpen());
}

// Every name the records use is listed, also beyond 22: the model filter
// reaches only the records of a listed name.
TEST_F(MusicFinderTableTest, TheModelListHoldsEveryNameAndIsEmptyForAnEmptyTable)
{
    QList<QPair<QByteArray, QByteArray>> rows;
    QByteArray expected;
    for (int i = 1; i <= 25; ++i) {
        const QByteArray model = "M" + QByteArray::number(i);
        rows.append({"Song" + QByteArray::number(i), model});
        expected += model + "\r\n";
    }
    createWith(rows);
    ASSERT_TRUE(table.writeModelList().isEmpty());
    EXPECT_EQ(readFile(mfd(QStringLiteral("MfdV13.keyb"))), expected);

    createWith({});
    ASSERT_TRUE(table.writeModelList().isEmpty());
    // Asked separately because the comparison below would also pass without a file.
    EXPECT_TRUE(QFile::exists(mfd(QStringLiteral("MfdV13.keyb"))));
    EXPECT_EQ(readFile(mfd(QStringLiteral("MfdV13.keyb"))), QByteArray());
}

TEST_F(MusicFinderTableTest, AModelListThatCannotBeWrittenIsReportedAndTheOldOneStays)
{
    QList<QPair<QByteArray, QByteArray>> rows;
    // The 22 names with their line ends make 189 bytes, so the write goes past the limit of 64.
    for (int i = 1; i <= 22; ++i)
        rows.append({"Song", "Model" + QByteArray::number(i)});
    createWith(rows);
    home.write(QStringLiteral("MfD/MfdV13.keyb"), "Tyros1\r\n");
    foundation::UserMessage message;
    {
        brenkolt::test::FileSizeLimit full(64);
        message = table.writeModelList();
    }
    EXPECT_EQ(message.key, QStringLiteral("7253"));
    EXPECT_EQ(message.p1, QDir::toNativeSeparators(mfd(QStringLiteral("MfdV13.keyb"))));
    EXPECT_FALSE(message.p2.isEmpty());
    // The old list is whole, neither emptied nor cut at the limit.
    EXPECT_EQ(readFile(mfd(QStringLiteral("MfdV13.keyb"))), "Tyros1\r\n");
}

TEST_F(MusicFinderTableTest, FilesInAnotherLetterCaseAreTheOnesUsed)
{
    ASSERT_TRUE(Table::createTable(mfd(QStringLiteral("mfdV13.dbf")), musicFinderFields(), nullptr));
    home.write(QStringLiteral("MfD/mfdv13.KEYB"), "Old\r\n");

    ASSERT_TRUE(table.tableExists());
    ASSERT_TRUE(table.open().isEmpty());
    // The path keeps the letter case found on disk, not the program's own spelling.
    EXPECT_EQ(table.table().filePath(), mfd(QStringLiteral("mfdV13.dbf")));
    table.close();
    ASSERT_TRUE(table.writeModelList().isEmpty());
    // The table has no records, so the list becomes empty. That "Old" is gone shows that the
    // existing file was written to.
    EXPECT_EQ(readFile(mfd(QStringLiteral("mfdv13.KEYB"))), QByteArray());

    // Creating anew replaces that table by one of the program's own name.
    ASSERT_TRUE(table.create().isEmpty());
    // One table file is left: creating removed the other spelling instead of putting a second file
    // beside it.
    EXPECT_EQ(QDir(home.file(QStringLiteral("MfD"))).entryList(QDir::Files),
              (QStringList{"MfdV13.dbf", "mfdv13.KEYB"}));
}

TEST_F(MusicFinderTableTest, AFolderThatIsUnsetOrMissingIsNamedAndNothingIsCreated)
{
    // A folder text taken for a relative path would make files here.
    const QString before = QDir::currentPath();
    // The current folder is moved into the temporary home, so a file made through a relative path
    // would show in the tree comparison below.
    ASSERT_TRUE(QDir::setCurrent(home.path()));
    // Texts that name no folder, the empty one included, give 7250; a real path to a folder that
    // does not exist gives 2264.
    const struct {
        QString folder;
        const char* key;
    } cases[] = {
        {QStringLiteral(">> Select folder 3"), "7250"},
        {QStringLiteral("unselected"), "7250"},
        {QString(), "7250"},
        {home.file(QStringLiteral("Nowhere")), "2264"},
    };
    for (const auto& c : cases) {
        settings.setup.musicFinderFolder = c.folder;
        const QStringList homeBefore = brenkolt::test::treeOf(home.path());
        // The five calls run in this order, and all have finished before the first message is
        // checked.
        for (const foundation::UserMessage& message : {table.open(), table.openForImport(), table.create(),
                                                       table.renumber(), table.writeModelList()}) {
            EXPECT_EQ(message.key, QLatin1String(c.key)) << c.folder.toStdString();
            EXPECT_EQ(message.p1, QDir::toNativeSeparators(c.folder));
        }
        EXPECT_FALSE(table.tableExists());
        EXPECT_FALSE(table.table().isOpen());
        EXPECT_EQ(brenkolt::test::treeOf(home.path()), homeBefore) << c.folder.toStdString();
    }
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(before);
}

} // namespace
} // namespace brenkolt::musicfinder
