// The workstation list on disk: looking a name up, the whole list for the
// model filter, and adding a model without ever losing one.

#include "musicfinder/workstation_list.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace brenkolt::musicfinder {
namespace {

// Each test writes the raw bytes of one list file in a temporary home, passes its path to
// LoadWorkstationList or AddWorkstationToList, and checks the returned struct, the bytes left on
// disk, or both. The temporary home is the only state, so a test that writes nothing starts
// without a list. Several tests load again after adding, which ties the bytes written to what a
// look-up then finds.
class WorkstationListTest : public ::testing::Test {
protected:
    QString listPath() const { return home.file(QStringLiteral("MfdV13.keyb")); }
    void writeList(const QByteArray& bytes) const { home.write(QStringLiteral("MfdV13.keyb"), bytes); }
    QByteArray list() const { return home.read(QStringLiteral("MfdV13.keyb")); }

    // Every line ends in CR LF, the last one too, so a name added later can be expected as plain
    // concatenation: namesOf(2) is "Model1\r\nModel2\r\n".
    static QByteArray namesOf(int count)
    {
        QByteArray bytes;
        for (int i = 1; i <= count; ++i)
            bytes += "Model" + QByteArray::number(i) + "\r\n";
        return bytes;
    }

    brenkolt::test::TempHome home;
};

TEST_F(WorkstationListTest, LookUpFindsNamesTrimmedInAnyCase)
{
    // Padding, an empty line and a bare LF are mixed on purpose. "PSR-SX900" matches only if the
    // list's side is trimmed, " TYROS5 " only if the asked name is. "Tyros" must fail because
    // whole names are compared, and "" must not match the empty line.
    writeList("Tyros5\r\n  psr-sx900 \r\n\r\nGenos\n");
    struct Case {
        const char* name;
        bool listed;
    } cases[] = {
        {"Tyros5", true}, {" TYROS5 ", true}, {"PSR-SX900", true}, {"genos", true}, {"Tyros", false}, {"", false},
    };
    for (const Case& c : cases) {
        const WorkstationListRead read = LoadWorkstationList(listPath(), QString::fromLatin1(c.name));
        // found tells that there was a list to read, not that the name is on it, so it holds for
        // "Tyros" as well.
        EXPECT_TRUE(read.found) << c.name;
        EXPECT_EQ(read.listed, c.listed) << c.name;
        EXPECT_TRUE(read.names.isEmpty()) << "only FULL returns names";
        EXPECT_TRUE(read.failure.isEmpty());
    }
}

TEST_F(WorkstationListTest, FullGivesTheNonBlankLinesAsReadThenAll)
{
    // The last name has no line end and must still count, while the line holding one blank is
    // dropped.
    writeList("Tyros5\r\n  psr-sx900 \r\n \r\nGenos");
    const WorkstationListRead read = LoadWorkstationList(listPath(), QStringLiteral(" full"));
    EXPECT_TRUE(read.found);
    // "All" is not in the file; the load appends it. The names keep their padding here, although a
    // look-up ignores it.
    EXPECT_EQ(read.names, (QStringList{"Tyros5", "  psr-sx900 ", "Genos", "All"}));
}

TEST_F(WorkstationListTest, AMissingListFindsNothingAndIsNoError)
{
    const WorkstationListRead read = LoadWorkstationList(listPath(), QStringLiteral("FULL"));
    EXPECT_FALSE(read.found);
    EXPECT_FALSE(read.listed);
    // Without a list not even "All" is offered.
    EXPECT_TRUE(read.names.isEmpty());
    EXPECT_TRUE(read.failure.isEmpty());
}

TEST_F(WorkstationListTest, AFolderInTheListsPlaceIsNoList)
{
    ASSERT_TRUE(QDir().mkpath(listPath()));
    const WorkstationListRead read = LoadWorkstationList(listPath(), QStringLiteral("FULL"));
    EXPECT_FALSE(read.found);
    EXPECT_TRUE(read.failure.isEmpty());
    const WorkstationAdd added = AddWorkstationToList(listPath(), QStringLiteral("Genos"));
    EXPECT_EQ(added.outcome, WorkstationAddOutcome::NoList);
    // Adding must leave the folder as it is and not put a file in its place.
    EXPECT_TRUE(QFileInfo(listPath()).isDir());
}

TEST_F(WorkstationListTest, AddingAppendsToTheNamesAsRead)
{
    writeList("Tyros5\n\n  psr-sx900 \r\n");
    const WorkstationAdd added = AddWorkstationToList(listPath(), QStringLiteral("Genos2"));
    EXPECT_EQ(added.outcome, WorkstationAddOutcome::Added);
    EXPECT_TRUE(added.failure.isEmpty());
    // The whole list is written anew: the bare LF becomes CR LF and the empty line goes, but the
    // padding round "psr-sx900" stays.
    EXPECT_EQ(list(), QByteArray("Tyros5\r\n  psr-sx900 \r\nGenos2\r\n"));
    EXPECT_TRUE(LoadWorkstationList(listPath(), QStringLiteral("genos2")).listed);
}

TEST_F(WorkstationListTest, AddingNeverCreatesAListNorShortensOne)
{
    struct Case {
        const char* what;
        bool exists;
        QByteArray before;
        QString name;
        WorkstationAddOutcome outcome;
    } cases[] = {
        {"no list", false, {}, QStringLiteral("Genos"), WorkstationAddOutcome::NoList},
        {"a blank name", true, namesOf(3), QStringLiteral("  "), WorkstationAddOutcome::Blank},
    };
    for (const Case& c : cases) {
        // All rows share one path, so a list left by an earlier row would spoil a row that expects
        // none.
        QFile::remove(listPath());
        if (c.exists)
            writeList(c.before);
        const WorkstationAdd added = AddWorkstationToList(listPath(), c.name);
        EXPECT_EQ(added.outcome, c.outcome) << c.what;
        EXPECT_EQ(QFileInfo::exists(listPath()), c.exists) << c.what;
        if (c.exists) {
            EXPECT_EQ(list(), c.before) << c.what;
        }
    }
}

// A record posted for a model the list lacks puts the model on it however
// long the list already is: the model filter offers only what the list holds.
TEST_F(WorkstationListTest, AnyListTakesTheModelOfANewRecord)
{
    for (int count : {19, 20, 22}) {
        writeList(namesOf(count));
        EXPECT_EQ(AddWorkstationToList(listPath(), QStringLiteral("PSR-SX920")).outcome, WorkstationAddOutcome::Added)
            << count;
        // Comparing all the bytes shows that the earlier names keep their order and that exactly
        // one line is added.
        EXPECT_EQ(list(), namesOf(count) + "PSR-SX920\r\n") << count;
        EXPECT_TRUE(LoadWorkstationList(listPath(), QStringLiteral("psr-sx920")).listed) << count;
    }
}

} // namespace
} // namespace brenkolt::musicfinder
