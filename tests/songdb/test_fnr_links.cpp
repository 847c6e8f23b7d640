// The navigator's FNR links on real song tables and files: linking from the
// pool or a new file, unlinking back into the pool, the names in bank and row,
// and every refusal leaving the table as it was.

#include "songdb/fnr_links.h"
#include "songdb/fnr_midi_file.h"
#include "tests/songdb/songdb_fixture.h"
#include "tests/support/bank_builder.h"

#include <QFileInfo>

namespace brenkolt::songdb::test {
namespace {

using brenkolt::test::readFileBytes;
// Writes a file, making its folder first.
void writeFileInFolder(const QString& file, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    brenkolt::test::writeFileBytes(file, bytes);
}

// Runs FnrLinks on real tables and real MIDI files, while the changes to the bank files themselves
// are only recorded in calls. The flags answer and bankWritable decide what the services report
// back.
class FnrLinksTest : public SongDbTest {
protected:
    // The tests address rows by number: 12 is the bank without memories and 13 the ZZ bank. A bank
    // added in front of them would shift both.
    void SetUp() override
    {
        brenkolt::test::SongTableBuilder b = standardSongs();
        b.bank("Pop", "Empty.S917.RGT");
        b.bank("Pop", "ZZ12.S917.RGT", {"One"});
        restart(b);
    }
    // A fresh device with these tables, an empty pool and a counter of 40.
    void restart(const brenkolt::test::SongTableBuilder& b)
    {
        // links was built on *db, so it has to go before db, and both before the folders with the
        // open tables are removed.
        links.reset();
        db.reset();
        for (const char* folder : {"Db", "Bank", "Prog"})
            QDir(path(folder)).removeRecursively();
        // The class name is needed: a plain SetUp() would call this class's own version, which
        // calls restart again without end.
        SongDbTest::SetUp();
        settings.setup.setFnr = true;
        settings.setup.fnrChannel = 3;
        settings.FnrCounter = 40;
        open(b);
        FnrLinkServices services;
        // Records "key:p1", or the key alone when p1 is empty, so the tests mostly compare
        // beginnings. Only a question gets the scripted answer; any other message returns false.
        services.tell = [this](const foundation::UserMessage& m) {
            told << m.key + (m.p1.isEmpty() ? QString() : QLatin1Char(':') + m.p1);
            if (m.kind != foundation::UserMessage::Kind::Question)
                return false;
            return answer;
        };
        // Unlinking names the MIDI file without a folder and linking names the bank relative to
        // the Bank folder, so each of the two services strips the path from its other argument.
        services.unlinkMidi = [this](const QString& bank, const QString& linked, int memory) {
            // The name alone, never this machine's folder.
            calls << QStringLiteral("unlink %1 %2 %3").arg(QFileInfo(bank).fileName(), linked).arg(memory);
            return bankWritable;
        };
        services.linkMidi = [this](const QString& bank, const QString& linked, int memory) {
            calls << QStringLiteral("link %1 %2 %3").arg(bank, QFileInfo(linked).fileName()).arg(memory);
            return bankWritable;
        };
        // Has no result, so a test cannot make the renaming fail.
        services.setRegistrationName = [this](const QString& bank, int memory, const QByteArray& name) {
            calls << QStringLiteral("name %1 %2 %3").arg(QFileInfo(bank).fileName()).arg(memory).arg(QString::fromLatin1(name));
        };
        services.saveSettings = [this] { ++saves; };
        links = std::make_unique<FnrLinks>(settings, path("Prog"), *db, services);
    }

    QString pool(int n) const { return path("Prog/MidiPagePool/") + fnrPoolFileName(n); }
    // The 3 is the fnrChannel set in restart, which makes these files equal byte for byte to those
    // FnrLinks writes itself. The files are written in the order given.
    void fillPool(std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            writeFileInFolder(pool(n), FnrMidiBytes(n, 3));
    }
    QString inBank(const char* name) const { return path(QStringLiteral("Bank/Pop/") + QLatin1String(name)); }
    // A failed ASSERT leaves only this helper; the test that called it runs on.
    void go(int recNo) { ASSERT_TRUE(regs().setRecNo(recNo)); }
    // Reads by record number and leaves the current row alone, which the RecNo checks after it
    // rely on. The value keeps its padding, so callers trim it or compare the spaces too.
    QByteArray at(int recNo, const char* field)
    {
        return regs().recordValue(recNo, regs().fieldIndex(field));
    }
    // Every row's FNR, BANK and REG, to prove a refusal changed nothing.
    QByteArrayList snapshot()
    {
        QByteArrayList out;
        for (int rec = 1; rec <= regs().physicalRecordCount(); ++rec)
            out << at(rec, "FNR") + '|' + at(rec, "BANK") + '|' + at(rec, "REG");
        return out;
    }

    std::unique_ptr<FnrLinks> links;
    QStringList told;
    QStringList calls;
    bool answer = false;
    // False plays a bank file that takes neither a link nor an unlink.
    bool bankWritable = true;
    int saves = 0;
};

// From 5, 12 and 7 it is 7 that goes, so neither the highest nor the lowest number decides.
TEST_F(FnrLinksTest, ABankRowTakesTheLastPoolFileAndMarksMemoryOne)
{
    fillPool({5, 12, 7});
    go(1); // Abba's bank row
    links->EditOnFnrColumn();

    EXPECT_TRUE(told.isEmpty()) << told.join(u',').toStdString();
    EXPECT_EQ(readFileBytes(inBank("Abba@0.S835.mid")), FnrMidiBytes(7, 3));
    EXPECT_FALSE(QFileInfo::exists(pool(7)));
    EXPECT_TRUE(QFileInfo::exists(pool(12)));
    EXPECT_EQ(at(1, "FNR").trimmed(), "7");
    // Compared untrimmed: the mark is one space and five dashes. It stands in the row of memory 1
    // while the number itself is in the bank row.
    EXPECT_EQ(at(2, "FNR"), " -----");
    // The order counts as well: the link comes first, then the name. Memory 0 stands for the bank
    // row and gives the "@0" in the file name.
    EXPECT_EQ(calls, QStringList({QStringLiteral("link Pop\\Abba.S917.RGT Abba@0.S835.mid 0"),
                                  QStringLiteral("name Abba.S917.RGT 0 CallPages")}));
    EXPECT_EQ(regs().RecNo(), 1);
    // The number came with the pool file, so the counter was not used and there is nothing to
    // save.
    EXPECT_EQ(saves, 0);
}

TEST_F(FnrLinksTest, AnEmptyPoolWritesANewFileAndSavesTheCounter)
{
    go(3); // Abba memory 2, "NewRegist"
    links->EditOnFnrColumn();

    EXPECT_TRUE(told.isEmpty());
    // With no pool file to take, the counter goes from 40 to 41 and the new file carries that
    // number.
    EXPECT_EQ(readFileBytes(inBank("Abba@2.S835.mid")), FnrMidiBytes(41, 3));
    EXPECT_EQ(settings.FnrCounter, 41);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(at(3, "FNR").trimmed(), "41");
    EXPECT_EQ(at(3, "BANK").trimmed(), "CallPages");
    EXPECT_EQ(at(3, "BANKEXT").trimmed(), "CallPages");
    EXPECT_EQ(at(3, "REG"), " MNN");
    EXPECT_TRUE(calls.contains(QStringLiteral("name Abba.S917.RGT 2 CallPages")));

    // A bank row linked from an empty pool leaves memory 1 unmarked.
    go(5);
    // The pool is still empty, so the counter moves on from 41 to 42.
    links->EditOnFnrColumn();
    EXPECT_EQ(at(5, "FNR").trimmed(), "42");
    EXPECT_EQ(at(6, "FNR").trimmed(), "");
}

TEST_F(FnrLinksTest, AnUnlinkPutsTheFileBackAndTheNextLinkTakesTheSameNumber)
{
    fillPool({3});
    go(9); // Queen+3 memory 1: its file is "Queen@1.S835.mid"
    links->EditOnFnrColumn();
    ASSERT_EQ(at(9, "FNR").trimmed(), "3");
    // The MIDI file's name stops before the plus sign, while the bank keeps "Queen+3" in the
    // recorded calls.
    ASSERT_TRUE(QFileInfo::exists(path("Bank/Rock/Queen@1.S835.mid")));
    // Drops the calls of the link, so that the comparison below sees those of the unlink alone.
    calls.clear();

    links->DeleteOnFnrColumn();
    EXPECT_TRUE(told.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("Bank/Rock/Queen@1.S835.mid")));
    EXPECT_EQ(readFileBytes(pool(3)), FnrMidiBytes(3, 3));
    // The path of the file just put back is remembered. The next link takes that file and empties
    // the name again.
    EXPECT_EQ(links->FnrMidiFileName(), pool(3));
    EXPECT_EQ(at(9, "FNR").trimmed(), "");
    EXPECT_EQ(calls, QStringList({QStringLiteral("unlink Queen+3.S917.RGT Queen@1.S835.mid 1"),
                                  QStringLiteral("name Queen+3.S917.RGT 1 NewRegist")}));

    // Other files wait in the pool; the one just put back is taken first.
    fillPool({50, 60});
    go(7); // Beatles memory 2, "CallPages" without a link
    links->EditOnFnrColumn();
    EXPECT_EQ(at(7, "FNR").trimmed(), "3");
    EXPECT_TRUE(links->FnrMidiFileName().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(pool(60)));

    // Unlinking a "CallPages" memory row names it "NewRegist" in the row too.
    links->DeleteOnFnrColumn();
    EXPECT_EQ(at(7, "BANK").trimmed(), "NewRegist");
    EXPECT_EQ(at(7, "REG"), " MNN");
}

// A mark left in row 6 would go on blocking a delete there, as the "2337" case below shows.
TEST_F(FnrLinksTest, UnlinkingABankRowClearsMemoryOne)
{
    fillPool({8});
    go(5);
    links->EditOnFnrColumn();
    ASSERT_EQ(at(6, "FNR"), " -----");
    links->DeleteOnFnrColumn();
    EXPECT_EQ(at(5, "FNR").trimmed(), "");
    EXPECT_EQ(at(6, "FNR").trimmed(), "");
    EXPECT_TRUE(QFileInfo::exists(pool(8)));
}

// The number 77 is written straight into the row, so no MIDI file belongs to it. No leaves row and
// bank alone; yes clears the number and still makes both bank calls, but there is no file to
// remember for the next link.
TEST_F(FnrLinksTest, UnlinkingWithTheFileMissingAsksFirst)
{
    go(2);
    regs().edit();
    regs().setValue("FNR", QByteArray("77"));
    regs().post();

    answer = false;
    links->DeleteOnFnrColumn();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("2419:")));
    EXPECT_EQ(at(2, "FNR").trimmed(), "77");
    EXPECT_TRUE(calls.isEmpty());

    answer = true;
    links->DeleteOnFnrColumn();
    EXPECT_EQ(at(2, "FNR").trimmed(), "");
    EXPECT_EQ(calls.size(), 2);
    EXPECT_TRUE(links->FnrMidiFileName().isEmpty());
}

// Each case must give exactly one message and leave rows, counter, bank calls, current row and
// filter as they were.
TEST_F(FnrLinksTest, EveryRefusalLeavesTheTableAsItWas)
{
    struct Case {
        const char* name;
        int recNo;
        std::function<void()> prepare;
        bool edit; // Edit, else Delete
        const char* key;
    };
    // Returns the edit as a function to be run later. It captures by value because the arguments
    // are gone by then. Running it moves the current row.
    const auto setField = [this](int recNo, const char* field, QByteArray value) {
        return [=, this] {
            regs().setRecNo(recNo);
            regs().edit();
            regs().setValue(field, value);
            regs().post();
        };
    };
    // Bank row and memory 1 block each other: a number in row 2 stops a link on row 1, and a
    // number in row 1 stops one on row 2. Changing MEM in row 2 to "2" leaves the bank without a
    // memory 1.
    const Case cases[] = {
        {"Set FNR off", 2, [this] { settings.setup.setFnr = false; }, true, "2351"},
        {"no memories", 12, {}, true, "2334"},
        {"no memories, delete", 12, {}, false, "2334"},
        {"deleted row", 2, setField(2, "BANK", "Deleted"), true, "2340"},
        {"ZZ bank", 13, {}, true, "2341"},
        {"no memory 1", 1, setField(2, "MEM", "2"), true, "2342"},
        {"FNR set", 2, setField(2, "FNR", "9"), true, "2343"},
        {"FNR set on memory 1 of a bank row", 1, setField(2, "FNR", "9"), true, "2343"},
        {"file there", 2, [this] { writeFileInFolder(inBank("Abba@1.S835.mid"), "x"); }, true, "2344"},
        {"bank row has FNR", 2, setField(1, "FNR", "9"), true, "2346"},
        {"Bank folder unset", 2, [this] { settings.setup.bankFolder = QStringLiteral(">>"); }, true, "2350"},
        {"no FNR", 3, {}, false, "2335"},
        {"memory 1 of a linked bank", 2, setField(2, "FNR", " -----"), false, "2337"},
        {"pool holds the number", 2,
         [this, setField] {
             // The second pair of parentheses runs the edit at once. With number 5 both beside the
             // bank and in the pool, the unlink has no free place for its file.
             setField(2, "FNR", "5")();
             writeFileInFolder(inBank("Abba@1.S835.mid"), FnrMidiBytes(5, 3));
             fillPool({5});
         },
         false, "2338"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts every case from fresh tables, settings and files, since the one before may have
        // switched setFnr off or edited rows.
        SetUp();
        answer = false;
        if (c.prepare)
            c.prepare();
        // Comes after prepare, which may have moved the current row. The snapshot follows too, so
        // that the case's own edits count as the state to keep.
        go(c.recNo);
        const QByteArrayList before = snapshot();
        const int counter = settings.FnrCounter;
        told.clear();
        calls.clear();
        c.edit ? links->EditOnFnrColumn() : links->DeleteOnFnrColumn();
        // A wrong number of messages ends the whole test and skips the remaining cases; the checks
        // after it let the loop go on.
        ASSERT_EQ(told.size(), 1) << told.join(u',').toStdString();
        EXPECT_TRUE(told.first().startsWith(QLatin1String(c.key))) << told.first().toStdString();
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(settings.FnrCounter, counter);
        EXPECT_TRUE(calls.isEmpty());
        // Looking up related rows must not show: the same row is current afterwards and the filter
        // is still on.
        EXPECT_EQ(regs().RecNo(), c.recNo);
        EXPECT_TRUE(regs().isFiltered());
    }
}

TEST_F(FnrLinksTest, ANameTooLongForTheFileIsRefused)
{
    // With "@1.S835.mid" behind it, a stem of 39 makes 50 characters and one of 38 makes 49. So 49
    // still passes, and the refusal reports 1 too many.
    for (const auto& [stem, over] : {std::pair{QByteArray(39, 'a'), 1}, std::pair{QByteArray(38, 'b'), 0}}) {
        brenkolt::test::SongTableBuilder b;
        b.bank("Pop", stem + ".S917.RGT", {"One"});
        // The table now holds this bank alone: row 1 is the bank and row 2 its memory. The counter
        // is back at 40, so the name that fits gets 41.
        restart(b);
        go(2);
        told.clear();
        links->EditOnFnrColumn();
        if (over > 0) {
            EXPECT_EQ(told, QStringList{QStringLiteral("2345:1")});
            EXPECT_EQ(at(2, "FNR").trimmed(), "");
        } else {
            EXPECT_TRUE(told.isEmpty());
            EXPECT_EQ(at(2, "FNR").trimmed(), "41");
        }
    }
}

TEST_F(FnrLinksTest, FailedMovesAndLinksLeaveTheFilesWhereTheyWere)
{
    // The move out of the pool fails.
    fillPool({5});
    // Every move now reports that the target exists, without touching a file.
    links->setRename([](const QString&, const QString&) { return platform::RenameResult::TargetExists; });
    go(2);
    links->EditOnFnrColumn();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("2348:")));
    EXPECT_TRUE(QFileInfo::exists(pool(5)));
    EXPECT_EQ(at(2, "FNR").trimmed(), "");
    // An empty function ends the forced failure; the steps below move files for real.
    links->setRename({});

    // The bank cannot take the link: the pool file goes back.
    bankWritable = false;
    // Here the file has already left the pool when the bank refuses, so it must be moved back.
    links->EditOnFnrColumn();
    EXPECT_TRUE(QFileInfo::exists(pool(5)));
    EXPECT_FALSE(QFileInfo::exists(inBank("Abba@1.S835.mid")));
    EXPECT_EQ(at(2, "FNR").trimmed(), "");

    // A new file that cannot be linked waits in the pool under its own name.
    QFile::remove(pool(5));
    links->EditOnFnrColumn();
    EXPECT_TRUE(QFileInfo::exists(pool(41)));
    // The number stays used although the link failed, because a file carrying it now waits in the
    // pool.
    EXPECT_EQ(settings.FnrCounter, 41);
    EXPECT_EQ(at(2, "FNR").trimmed(), "");

    // An unlink the bank refuses puts the file back beside the bank.
    bankWritable = true;
    // Takes the waiting file, so the row gets 41 and not 42.
    links->EditOnFnrColumn();
    ASSERT_EQ(at(2, "FNR").trimmed(), "41");
    bankWritable = false;
    links->DeleteOnFnrColumn();
    EXPECT_TRUE(QFileInfo::exists(inBank("Abba@1.S835.mid")));
    EXPECT_FALSE(QFileInfo::exists(pool(41)));
    EXPECT_EQ(at(2, "FNR").trimmed(), "41");
    // The file is no longer in the pool, so its pool path must not be kept for the next link.
    EXPECT_TRUE(links->FnrMidiFileName().isEmpty());
}

// Needs the empty pool that restart leaves, since a waiting file would bring its own number. With
// the counter at the limit the next number would be one too high, so no file is written and the
// counter stays.
TEST_F(FnrLinksTest, ANumberBeyondTheFileFormatStopsTheLink)
{
    settings.FnrCounter = kFnrMaxNumber;
    go(2);
    links->EditOnFnrColumn();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("2496")));
    EXPECT_FALSE(QFileInfo::exists(inBank("Abba@1.S835.mid")));
    EXPECT_EQ(settings.FnrCounter, kFnrMaxNumber);
}

} // namespace
} // namespace brenkolt::songdb::test
