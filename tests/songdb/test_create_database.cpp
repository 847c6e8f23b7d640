// Create Database on bank trees built in code: the rows, the log, the
// questions and refusals, and that a refused build leaves the old tables.

#include "bank/bank_of_row.h"
#include "platform/dbf/table.h"
#include "songdb/bank_check.h"
#include "songdb/create_database.h"
#include "songdb/create_db_log.h"
#include "songdb/fnr_midi_file.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"
#include "tests/songdb/test_create_database_fakes.h"
#include "tests/support/song_table_builder.h"
#include "tests/support/file_size_limit.h"

#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <string>

namespace brenkolt::songdb::test {
namespace {

using brenkolt::test::BankBuilder;
using Row = QMap<QByteArray, QByteArray>;

// A column the row lacks reads as an empty array, since QMap::value falls back to a default, so
// comparing a misspelt name with "" would still pass.
QByteArray field(const Row& row, const char* name)
{
    return row.value(QByteArray(name));
}

// The tests share one course: lay out bank files, queue the answers by message key, run build(),
// then read the tables, the log and what the fake host and fake user interface recorded. Answers
// have to be queued before build(), because the questions come while it runs.
class CreateDatabaseTest : public DeviceTree {
protected:
    // Writes a sound pair of tables holding one bank and remembers their exact bytes, which
    // expectOldTablesKept() compares with later. It must run before the build under test. The
    // ASSERT inside leaves this helper alone, not the calling test, so after a failure here the
    // remembered bytes stay empty.
    void writeOldTables()
    {
        brenkolt::test::SongTableBuilder old;
        old.bank("Old", "Old.S917.RGT", {"Old memory"});
        QString error;
        ASSERT_TRUE(old.write(path("Db"), &error)) << error.toStdString();
        m_oldRegs = brenkolt::test::readFileBytes(path("Db/regs.dbf"));
        m_oldRegsi = brenkolt::test::readFileBytes(path("Db/regsi.dbf"));
    }
    // The full meaning of "refused": both tables byte for byte as writeOldTables() left them, no
    // half-made .new table beside them, and no trace of a finishing build such as an Exit,
    // released tables or a restart marker. `busyName` is the function name expected to stay
    // registered. It is empty by default, and is given when another function was running before
    // the build was asked for and must still be registered afterwards.
    void expectOldTablesKept(const QString& busyName = {})
    {
        EXPECT_EQ(brenkolt::test::readFileBytes(path("Db/regs.dbf")), m_oldRegs);
        EXPECT_EQ(brenkolt::test::readFileBytes(path("Db/regsi.dbf")), m_oldRegsi);
        EXPECT_FALSE(QFile::exists(path("Db/regs.dbf.new")));
        EXPECT_FALSE(QFile::exists(path("Db/regsi.dbf.new")));
        EXPECT_EQ(flags.ActiveFunctionName, busyName);
        EXPECT_FALSE(host.longJobRunning);
        // The counterpart of a completed build, after which this flag is expected to stay set
        // until the program has ended.
        EXPECT_FALSE(flags.SyncOrCreateActive);
        EXPECT_EQ(host.exits, 0);
        EXPECT_EQ(host.tableReleases, 0);
        EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("Restart.txt"))));
    }
    // Filled by writeOldTables(), empty until then.
    QByteArray m_oldRegs, m_oldRegsi;
};

TEST_F(CreateDatabaseTest, WritesBankAndMemoryRowsFieldForField)
{
    writeOldTables();
    // The three memory names each take another path. "Intro+12" keeps its suffix in BANK but finds
    // Intro.pdf without it, "NewRegist" is the default name and takes no score although
    // NewRegist.pdf exists, and "Verse.S910" loses its icon and is stored as "Verse".
    putBank(QStringLiteral("Pop/Song+3.S917.RGT"), {"Intro+12", "NewRegist", "Verse.S910"});
    putBank(QStringLiteral("Pop/Empty.S917.RGT"), {});
    // The literal is split after \x9C because a hex escape takes as many hex digits as follow: "b"
    // and "e" of "ber" would be swallowed into it. "B\xE4r" needs no split, as "r" is no hex
    // digit.
    putBank(QString::fromUtf8("Rock/\xC3\x9C" "ber.T105.rgt"), {"B\xE4r"}); // old-format ANSI name
    put(QStringLiteral("PDF/Song.pdf"), "x");
    put(QStringLiteral("PDF/Intro.pdf"), "x");
    put(QStringLiteral("PDF/NewRegist.pdf"), "x");
    put(QStringLiteral("PDF/Verse.bok"), "x");
    put(QStringLiteral("Doc/Song.doc"), "x");
    put(QStringLiteral("Doc/Intro.doc"), "x");
    // The link files carry the bank's name without "+3" and the icon. The number after "@" picks
    // the row: 0 is the bank row, which gets FNR 7, and 3 is the third memory, which gets 300. The
    // larger of the two, 300, is also what the settings' counter must hold at the end.
    put(QStringLiteral("Bank/Pop/Song@0.S835.mid"), FnrMidiBytes(7, 1));
    put(QStringLiteral("Bank/Pop/Song@3.S835.mid"), FnrMidiBytes(300, 1));
    // What a killed write of a bank left beside it: no bank, and it goes. The
    // user's copies of a bank stay, whatever their names look like.
    put(QStringLiteral("Bank/Pop/.brk-save-0123456789abcdef0123456789abcdef.tmp"), "half a bank");
    const QStringList copies = {QStringLiteral("Bank/Pop/Song+3.S917.RGT.x7Yq2Z"),
                                QStringLiteral("Bank/Pop/Song+3.S917.RGT.backup"),
                                QString::fromUtf8("Bank/Rock/\xC3\x9C" "ber.T105.rgt.Kopie1")};
    for (const QString& copy : copies)
        put(copy, "mine");
    // 2425 is the question that starts the build, 2434 offers to choose a default bank and 2435
    // concerns the old tag files, which is why tests for newer models leave 2435 out. Tests that
    // put a default bank in place beforehand need no answer to 2434.
    ui.answer(QStringLiteral("2425"), true);
    ui.answer(QStringLiteral("2434"), false);
    ui.answer(QStringLiteral("2435"), false);
    ui.answer(QStringLiteral("2426"), false);

    ASSERT_EQ(build(), CreateDatabase::Outcome::Completed);
    EXPECT_FALSE(QFile::exists(path("Bank/Pop/.brk-save-0123456789abcdef0123456789abcdef.tmp")));
    for (const QString& copy : copies)
        EXPECT_EQ(brenkolt::test::readFileBytes(path(copy)), "mine") << copy.toStdString();

    const auto regs = rows(QStringLiteral("regs.dbf"));
    // An ASSERT, because the loop below runs over the rows found and indexes `expected` with the
    // same number; an eighth row would read past its end.
    ASSERT_EQ(regs.size(), 7);
    // SNR numbers the rows of the whole table, 1 to 7. NR numbers the banks within their folder
    // and is repeated on their memories: Empty is 1 and Song+3 is 2 in Pop, and Rock starts again
    // at 1. BSNR is the SNR of the bank row a memory belongs to, padded to six digits, so Verse
    // with SNR 5 carries 000002. The EXT columns hold the name with its umlauts spelt out, "Ueber"
    // and "Baer".
    const QList<QByteArrayList> expected = {
        // REG, MEM, BANK, SUBDIR, PDF, TXT, FNR, SNR, NR, MK, GEN1, BSNR, BANKEXT, SUBDIREXT
        {"BF", "1", "Empty.S917.RGT", "Pop", "Not set", "Not set", "", "1", "1", "", "; ; ; ; ; ;", "000001",
         "Empty.S917.RGT", "Pop"},
        {"BF", "1", "Song+3.S917.RGT", "Pop", "Song.pdf", "Song.doc", "7", "2", "2", "", "; ; ; ; ; ;", "000002",
         "Song+3.S917.RGT", "Pop"},
        {" MT", "1", "Intro+12", "Pop", "Intro.pdf", "Intro.doc", " -----", "3", "2", "", "", "000002", "Intro+12",
         "Pop"},
        {" MNN", "2", "NewRegist", "Pop", "Not set", "Not set", "", "4", "2", "", "", "000002", "NewRegist", "Pop"},
        {" MT", "3", "Verse", "Pop", "Verse.bok", "Not set", "300", "5", "2", "", "", "000002", "Verse", "Pop"},
        {"BF", "1", "\xC3\x9C" "ber.T105.rgt", "Rock", "Not set", "Not set", "", "6", "1", "", "; ; ; ; ; ;",
         "000006", "Ueber.T105.rgt", "Rock"},
        {" MT", "1", "B\xC3\xA4r", "Rock", "Not set", "Not set", "", "7", "1", "", "", "000006", "Baer", "Rock"},
    };
    // The order must match the columns of `expected`, since the loop pairs the two by position.
    const QByteArrayList names = {"REG", "MEM", "BANK", "SUBDIR", "PDF", "TXT", "FNR",
                                  "SNR", "NR", "MK", "GEN1", "BSNR", "BANKEXT", "SUBDIREXT"};
    for (int r = 0; r < regs.size(); ++r)
        for (int f = 0; f < names.size(); ++f)
            EXPECT_EQ(regs[r].value(names[f]), expected[r][f])
                << "row " << r << " field " << names[f].constData();

    const auto regsi = rows(QStringLiteral("regsi.dbf"));
    // The second table has one row per bank and none for memories, hence 3 rows against 7. Its SNR
    // is the padded number that the first table keeps as BSNR, which ties the two together: 000002
    // here is Song+3 and its three memories there.
    ASSERT_EQ(regsi.size(), 3);
    EXPECT_EQ(field(regsi[0], "SNR"), "000001");
    EXPECT_EQ(field(regsi[1], "SNR"), "000002");
    EXPECT_EQ(field(regsi[1], "NR"), "2");
    EXPECT_EQ(field(regsi[2], "BANKEXT"), "Ueber.T105.rgt");
    EXPECT_EQ(field(regsi[1], "PDF"), "Song.pdf");

    // The empty bank went to the default-bank copy and was logged; the old
    // file was moved beside the log first.
    EXPECT_EQ(host.replaced, QStringList{path("Bank/Pop/Empty.S917.RGT")});
    // The moved file keeps its sub-folder below ReplacedBanks, so banks of the same name from two
    // folders do not meet there.
    const QString backup = path("Db/ReplacedBanks/Pop/Empty.S917.RGT");
    // The log names a bank by its place below the bank folder and writes that with backslashes on
    // every platform. The backup is a full path in the platform's own form, so the test converts
    // that part alone.
    EXPECT_EQ(logLines(), QStringList{QStringLiteral(
                              "The empty bank was replaced with the default bank. \\Pop\\Empty.S917.RGT"
                              " The old file was moved to: ") + QDir::toNativeSeparators(backup)});
    // Compared with a bank freshly built without memories: the backup must be the user's old file,
    // not a copy of the default bank that took its place.
    EXPECT_EQ(brenkolt::test::readFileBytes(backup), BankBuilder::tyros().build());
    EXPECT_EQ(ui.shown, QStringList{QStringLiteral("2283")});
    EXPECT_EQ(ui.messages.last().p1, path("Db/CreateDbLog.txt"));

    // The end: settings, tags, the restart marker and one Exit.
    EXPECT_EQ(settings.FnrCounter, 300);
    // The host notes what was already done when Exit reached it. The marker and the settings are
    // checked as of that moment, because whatever is written after Exit may come too late in the
    // real program.
    EXPECT_EQ(host.exits, 1);
    EXPECT_TRUE(host.restartMarkerAtExit);
    EXPECT_GT(host.settingsWritesAtExit, 0) << "the settings are written before Exit";
    EXPECT_GT(host.tagListSaves, 0);
    // The function name is given back although the program is about to end, while
    // SyncOrCreateActive stays set; after a refusal both are expected to be clear.
    EXPECT_TRUE(flags.ActiveFunctionName.isEmpty());
    EXPECT_TRUE(flags.SyncOrCreateActive);
    EXPECT_FALSE(QFile::exists(path("Db/regs.dbf.new")));
}

// The path of the newer model: tags come from a block inside the bank, and names are UTF-8
// already.
TEST_F(CreateDatabaseTest, GenosBanksGiveTagsAndKeepUtf8Names)
{
    settings.setup.keyboardType = 19; // Genos 2: no tag-file question
    BankBuilder genos = BankBuilder::genos().withTagBlock("Rock Ballad");
    // A name may hold UTF-8 without an umlaut ("’" is E2 80 99): it is taken
    // as it stands, never read as ANSI a second time.
    putBank(QStringLiteral("Pop/G.S917.RGT"), {"Caf\xC3\xA9", "Don\xE2\x80\x99t Stop"}, genos);
    ui.answer(QStringLiteral("2425"), true);
    ui.answer(QStringLiteral("2434"), false);
    ui.answer(QStringLiteral("2426"), false);
    ASSERT_EQ(build(), CreateDatabase::Outcome::Completed);
    const auto regs = rows(QStringLiteral("regs.dbf"));
    ASSERT_EQ(regs.size(), 3);
    // GEN1 holds positions in the saved tag list, not the words. "Rock Ballad" is split at the
    // blank into two tags, Rock at 0 and Ballad at 1, and the three unused places stay blank:
    // ";0;1; ; ; ;".
    EXPECT_EQ(field(regs[0], "GEN1"), ";0;1; ; ; ;");
    EXPECT_EQ(field(regs[1], "BANK"), "Caf\xC3\xA9");
    EXPECT_EQ(field(regs[2], "BANK"), "Don\xE2\x80\x99t Stop");
    EXPECT_EQ(host.savedTags, QStringList({QStringLiteral("Rock"), QStringLiteral("Ballad")}));
}

// The table holds UTF-8 names whatever the keyboard: a name that decodes as
// UTF-8 (with or without an umlaut) is taken as it stands, any other is ANSI
// and converted, on a Tyros configuration as on a Genos one.
TEST_F(CreateDatabaseTest, AnyNameThatDecodesAsUtf8IsTakenAsItStands)
{
    // The four names cover both readings. The first and last decode as UTF-8 and stay as they are.
    // In the second, 0x92 is a curly apostrophe in Windows-1252 and becomes E2 80 99; read as
    // Latin-1 it would be a control character. In the third, FC and F6 are single-byte umlauts and
    // become C3 BC and C3 B6.
    putBank(QStringLiteral("Oldies/T.S917.RGT"),
            {"Don\xE2\x80\x99t Stop", "Rock \x92n\x92 Roll", "M\xFCller & S\xF6hne", "Gr\xC3\xBC\xC3\x9F Gott"});
    putBank(QStringLiteral("Oldies/U.S917.RGT"), {"Caf\xE9 & Bar"}, BankBuilder::genos().withTagBlock());
    const QByteArrayList expected = {"Don\xE2\x80\x99t Stop", "Rock \xE2\x80\x99n\xE2\x80\x99 Roll",
                                     "M\xC3\xBCller & S\xC3\xB6hne", "Gr\xC3\xBC\xC3\x9F Gott", "Caf\xC3\xA9 & Bar"};
    // The same banks are built twice, the second time over the first tables, and must give the
    // same names: the setup's model changes which questions come, not how a name is read.
    for (const int model : {10, 19}) { // Tyros 1, Genos 2
        SCOPED_TRACE(model);
        settings.setup.keyboardType = model;
        ui.answer(QStringLiteral("2425"), true);
        ui.answer(QStringLiteral("2434"), false);
        if (model == 10)
            ui.answer(QStringLiteral("2435"), false);
        ui.answer(QStringLiteral("2426"), false);
        ASSERT_EQ(build(), CreateDatabase::Outcome::Completed);
        QByteArrayList names;
        // Bank rows are skipped, so the list is the memory names of T followed by that of U, in
        // table order.
        for (const auto& row : rows(QStringLiteral("regs.dbf"))) {
            if (field(row, "REG") != "BF")
                names << field(row, "BANK");
        }
        EXPECT_EQ(names, expected);
    }
}

// The build lists the OldTag folder once instead of trying a file per bank;
// the banks that have one must still get their tags, in bank order.
TEST_F(CreateDatabaseTest, OldFormatBanksTakeTheirTagsFromTheOldTagFiles)
{
    putBank(QStringLiteral("Pop/A.S917.RGT"), {"One"});
    putBank(QStringLiteral("Pop/B.S917.RGT"), {"Two"});
    putBank(QStringLiteral("Rock/C.S917.RGT"), {"Three"});
    // One tag file ends its lines with CR LF and the other with LF alone; neither ending may
    // become part of a tag, or "Rock" from the two files would count as two tags.
    put(QStringLiteral("OldTag/Pop/B.txt"), "Swing\r\nRock\r\n");
    put(QStringLiteral("OldTag/Rock/C.txt"), "Rock\n");
    ui.answer(QStringLiteral("2425"), true);
    ui.answer(QStringLiteral("2434"), false);
    ui.answer(QStringLiteral("2435"), false);
    ui.answer(QStringLiteral("2426"), false);
    ASSERT_EQ(build(), CreateDatabase::Outcome::Completed);
    const auto regs = rows(QStringLiteral("regs.dbf"));
    // Each bank has one memory, so the bank rows are at 0, 2 and 4. Tags are numbered in the order
    // they are first met: B brings Swing (0) and Rock (1), then C finds Rock known and gets 1
    // again. A has no tag file and keeps five blanks.
    ASSERT_EQ(regs.size(), 6);
    EXPECT_EQ(field(regs[0], "GEN1"), "; ; ; ; ; ;");
    EXPECT_EQ(field(regs[2], "GEN1"), ";0;1; ; ; ;");
    EXPECT_EQ(field(regs[4], "GEN1"), ";1; ; ; ; ;");
    EXPECT_EQ(host.savedTags, QStringList({QStringLiteral("Swing"), QStringLiteral("Rock")}));
}

TEST_F(CreateDatabaseTest, LogsNameProblemsAndMarksBanksLeftEmpty)
{
    // The host now declines to put the default bank in place of an empty one, so Zero stays empty,
    // gets its own log line and is marked in MK.
    host.replaceEmptyBanks = false;
    // The two Song banks differ in the dot before the icon. "SongS917.RGT" is logged, while
    // "Song.T105.rgt" is well formed and must give no line.
    putBank(QStringLiteral("Pop/SongS917.RGT"), {"A"});
    putBank(QStringLiteral("Pop/Song.T105.rgt"), {"A"});
    // A folder whose name is too long is named once, not once per bank.
    putBank(QStringLiteral("ABCDEFGHIJKLMNOPQRSTU/A.S917.RGT"), {"A"});
    putBank(QStringLiteral("ABCDEFGHIJKLMNOPQRSTU/B.S917.RGT"), {"A"});
    putBank(QStringLiteral("ABCDEFGHIJKLMNOPQRSTU/C.S917.RGT"), {"A"});
    // The same name one letter shorter has exactly 20 characters and must pass. The two Pop banks
    // below test the limit of 38 in the same way: 39 letters are logged with their count, 38 are
    // not.
    putBank(QStringLiteral("ABCDEFGHIJKLMNOPQRST/A.S917.RGT"), {"A"});
    putBank(QStringLiteral("Pop/") + QString(39, QLatin1Char('n')) + QStringLiteral(".S917.RGT"), {"A"});
    putBank(QStringLiteral("Pop/") + QString(38, QLatin1Char('m')) + QStringLiteral(".S917.RGT"), {"A"});
    putBank(QStringLiteral("Pop/Zero.S917.RGT"), {});
    ui.answer(QStringLiteral("2425"), true);
    ui.answer(QStringLiteral("2434"), false);
    ui.answer(QStringLiteral("2435"), false);
    ui.answer(QStringLiteral("2426"), false);
    ASSERT_EQ(build(), CreateDatabase::Outcome::Completed);
    const QString n39(39, QLatin1Char('n'));
    // The lines follow the order in which the banks are read: folder ABC before Pop, and within
    // Pop the names without regard to case. In plain byte order "S" (0x53) and "Z" (0x5A) would
    // come before "n" (0x6E), and the long name would be last.
    EXPECT_EQ(logLines(),
              QStringList({QStringLiteral("The length of the bank subdirectory: \"ABCDEFGHIJKLMNOPQRSTU\" is too "
                                          "long. Maximum 20 characters."),
                           QStringLiteral("The bank name is too long (39) . Maximum 38 characters. \"\\Pop\\") + n39
                               + QStringLiteral(".S917.RGT\""),
                           QStringLiteral("Wrong file name, dot before the icon \".S917\" is missing: "
                                          "\\Pop\\SongS917.RGT"),
                           QStringLiteral("No memory in the bank: \\Pop\\Zero.S917.RGT")}));
    EXPECT_EQ(errorCount, 4);
    // Without this flag the loop would pass just as well if the empty bank had no row.
    bool found = false;
    for (const Row& row : rows(QStringLiteral("regs.dbf"))) {
        if (field(row, "BANK") == "Zero.S917.RGT") {
            EXPECT_EQ(field(row, "MK"), "*");
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

// A memory with a flipped marker byte or a lying name length is damaged,
// not empty: its bank keeps every byte and the log names the memory.
TEST_F(CreateDatabaseTest, DamagedBanksAreKeptAndLogged)
{
    // Three kinds of damage in three banks: a changed marker, a length that lies, and a missing
    // end. In none of them may the loss of a readable memory be taken for emptiness, because an
    // empty bank is replaced and the user's data would go with it.
    QByteArray flipped = BankBuilder::tyros()
                             .memory({brenkolt::test::bankNameItem("Ballad"),
                                      brenkolt::test::bankTextItem(5, "Style.sty")})
                             .build();
    // One changed bit (0x47 to 0x67) in the first item's marker. The bytes of the name "Ballad"
    // are all still there, but no name item can be found by its marker.
    flipped[flipped.indexOf("GPm")] = 'g';
    QByteArray lying = BankBuilder::tyros()
                           .memory({brenkolt::test::bankNameItem("First")})
                           .memory({brenkolt::test::bankNameItem("Second")})
                           .build();
    // Searching for the complete item, not just the text, gives the position of its marker. The
    // length stands behind three marker letters and one id byte, so at +4 and +5, high byte first.
    const qsizetype first = lying.indexOf(brenkolt::test::bankNameItem("First"));
    // Both bytes at 0xFF claim 65,535 bytes of name, far past the end of this small file. The
    // second memory must still be read, with its own number 2.
    lying[first + 4] = char(0xFF);
    lying[first + 5] = char(0xFF);
    put(QStringLiteral("Bank/Pop/Flipped.S917.RGT"), flipped);
    put(QStringLiteral("Bank/Pop/Lying.S917.RGT"), lying);
    const QByteArray cut = BankBuilder::tyros().memory({brenkolt::test::bankNameItem("Cut")}).withoutEnd().build();
    put(QStringLiteral("Bank/Pop/NoEnd.S917.RGT"), cut);
    ui.answer(QStringLiteral("2425"), true);
    ui.answer(QStringLiteral("2434"), false);
    ui.answer(QStringLiteral("2435"), false);
    ui.answer(QStringLiteral("2426"), false);

    ASSERT_EQ(build(), CreateDatabase::Outcome::Completed);
    // The host replaces empty banks in this test, so an empty list proves that the build did not
    // offer it the damaged ones.
    EXPECT_TRUE(host.replaced.isEmpty());
    EXPECT_EQ(brenkolt::test::readFileBytes(path("Bank/Pop/Flipped.S917.RGT")), flipped);
    EXPECT_EQ(brenkolt::test::readFileBytes(path("Bank/Pop/Lying.S917.RGT")), lying);
    EXPECT_FALSE(QFile::exists(path("Db/ReplacedBanks")));
    const QString unread = QStringLiteral(" could not be read (damaged name item or wrong length) and has no row: ");
    EXPECT_EQ(logLines(), QStringList({QStringLiteral("Memory 1") + unread + QStringLiteral("\\Pop\\Flipped.S917.RGT"),
                                       QStringLiteral("Memory 1") + unread + QStringLiteral("\\Pop\\Lying.S917.RGT"),
                                       QStringLiteral("The bank is cut or damaged (no end marker \"FEnd\", or larger "
                                                      "than 400,000 bytes): \\Pop\\NoEnd.S917.RGT"),
                                       // The reader stops short of a cut bank's last bytes.
                                       QStringLiteral("Memory 1") + unread + QStringLiteral("\\Pop\\NoEnd.S917.RGT")}));
    EXPECT_EQ(brenkolt::test::readFileBytes(path("Bank/Pop/NoEnd.S917.RGT")), cut);
    const auto regs = rows(QStringLiteral("regs.dbf"));
    // Flipped and NoEnd give their bank row alone, Lying gives its bank row and "Second": 1 + 2 +
    // 1 rows. MEM stays 2 for that memory; it does not move up to fill the gap of the unread first
    // one.
    ASSERT_EQ(regs.size(), 4);
    EXPECT_EQ(field(regs[0], "MK"), "*");
    EXPECT_EQ(field(regs[2], "MEM"), "2");
    EXPECT_EQ(field(regs[2], "BANK"), "Second");
}

TEST_F(CreateDatabaseTest, WarnsOnceForAFolderOverTheModelLimitAlsoWhenItIsLast)
{
    // Names B000 to B250, one bank more than the 250 this model allows in a folder. Two folders
    // are filled because a count that is checked only when the folder changes would report A and
    // miss C, after which no further folder comes.
    for (int i = 0; i < 251; ++i) {
        put(QStringLiteral("Bank/A/B%1.S917.RGT").arg(i, 3, 10, QLatin1Char('0')),
            BankBuilder::tyros().memory({brenkolt::test::bankNameItem("x")}).build());
        put(QStringLiteral("Bank/C/B%1.S917.RGT").arg(i, 3, 10, QLatin1Char('0')),
            BankBuilder::tyros().memory({brenkolt::test::bankNameItem("x")}).build());
    }
    ui.answer(QStringLiteral("2425"), true);
    ui.answer(QStringLiteral("2434"), false);
    ui.answer(QStringLiteral("2435"), false);
    ui.answer(QStringLiteral("2426"), false);
    ASSERT_EQ(build(), CreateDatabase::Outcome::Completed);
    // One line per folder with its full count, not one for each bank past the limit.
    EXPECT_EQ(ui.limitLines, QStringList({QStringLiteral("Bank: A >> 251"), QStringLiteral("Bank: C >> 251")}));
    EXPECT_EQ(ui.shown.count(QStringLiteral("2279")), 2);
    // Too many banks are a warning, not a refusal: the build goes on to its closing note and its
    // single Exit.
    EXPECT_EQ(ui.shown.last(), QStringLiteral("2284"));
    EXPECT_EQ(host.exits, 1);
}

TEST_F(CreateDatabaseTest, FolderLimitsFollowTheModel)
{
    // `count` is the number of banks in one folder, `alert` the expected message key, with "" for
    // none.
    struct Case {
        const char* model;
        int count;
        const char* alert;
    };
    // The limited models are tested on both sides of their border: 250 passes and 251 alerts, 499
    // passes and 500 alerts, 2500 passes and 2501 alerts. The last two models have no limit that
    // 9999 banks would reach. A null QString compares equal to "", so either counts as no alert.
    const Case cases[] = {{"Tyros 1", 250, ""},     {"Tyros 1", 251, "2279"}, {"PSR-S970", 499, ""},
                          {"PSR-S970", 500, "2280"}, {"Genos 2", 2500, ""},    {"Genos 2", 2501, "2282"},
                          {"PSR-S750", 9999, ""},    {"PSR-SX600", 9999, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(folderLimitAlert(QLatin1String(c.model), QStringLiteral("Pop"), c.count), QLatin1String(c.alert))
            << c.model << " " << c.count;
    // The folder for foreign banks is exempt, even with far more banks than the model's 250.
    EXPECT_EQ(folderLimitAlert(QStringLiteral("Tyros 1"), QStringLiteral("_FOREIGN_"), 999), QString());
}

TEST_F(CreateDatabaseTest, RefusalsLeaveTheOldTablesUntouched)
{
    // `arrange` spoils one thing in an otherwise fresh set-up, and `alert` is the key of the
    // message that must be shown last.
    struct Case {
        const char* name;
        std::function<void(CreateDatabaseTest&)> arrange;
        const char* alert;
    };
    // The order of the checks shows in the answers queued below: the busy check comes before any
    // question, the keyboard type after the first, and the folder checks after the second.
    const std::vector<Case> cases = {
        {"busy", [](CreateDatabaseTest& t) { t.flags.ActiveFunctionName = QStringLiteral("Setup"); }, "2244"},
        {"no keyboard type", [](CreateDatabaseTest& t) { t.settings.setup.keyboardType = -1; }, "2268"},
        {"bank folder unset",
         [](CreateDatabaseTest& t) { t.settings.setup.bankFolder = QStringLiteral(">> Select folder 2"); }, "2271"},
        {"doc folder unset", [](CreateDatabaseTest& t) { t.settings.setup.docFolder = QStringLiteral("unselected"); },
         "2273"},
        {"pdf folder unset", [](CreateDatabaseTest& t) { t.settings.setup.pdfFolder = QStringLiteral(">>"); }, "2274"},
        {"no bank in a sub-folder", [](CreateDatabaseTest& t) { t.putBank(QStringLiteral("Top.S917.RGT"), {"a"}); },
         "2275"},
        {"nested folder",
         [](CreateDatabaseTest& t) {
             t.putBank(QStringLiteral("Pop/A.S917.RGT"), {"a"});
             QDir().mkpath(t.path("Bank/Pop/Deeper"));
         },
         "2277"},
        {"bank in the Bank folder",
         [](CreateDatabaseTest& t) {
             t.putBank(QStringLiteral("Pop/A.S917.RGT"), {"a"});
             t.putBank(QStringLiteral("Top.S917.RGT"), {"a"});
         },
         "2278"},
        {"only deleted banks", [](CreateDatabaseTest& t) { t.putBank(QStringLiteral("DELETED/A.S917.RGT"), {"a"}); },
         "2437"},
        {"only foreign banks, not included",
         [](CreateDatabaseTest& t) {
             t.settings.setup.foreign = false;
             t.putBank(QStringLiteral("_FOREIGN_/A.S917.RGT"), {"a"});
         },
         "2275"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty bank folder, or banks of the case before would decide the
        // outcome; a leftover nested folder, for instance, would turn later cases into 2277.
        QDir(path("Bank")).removeRecursively();
        QDir().mkpath(path("Bank"));
        // The order matters. Settings go back to their defaults before SetUp() fills them for the
        // test tree, the old tables are written into that tree, and `arrange` comes last so that
        // nothing resets what it spoiled.
        settings = foundation::Settings();
        SetUp();
        writeOldTables();
        flags = CreateDatabaseFlags();
        ui = FakeBuildUi();
        host.forgetSteps();
        c.arrange(*this);
        // Answers are queued for the questions a case can reach: none when busy, 2425 alone
        // without a keyboard type, both for the rest.
        if (QLatin1String(c.alert) != QLatin1String("2244")) {
            ui.answer(QStringLiteral("2425"), true);
            if (QLatin1String(c.alert) != QLatin1String("2268"))
                ui.answer(QStringLiteral("2434"), false);
        }
        EXPECT_EQ(build(), CreateDatabase::Outcome::Refused);
        // QList::value() gives an empty string for position -1, so a refusal that showed no
        // message fails the comparison and does not read outside the list.
        EXPECT_EQ(ui.shown.value(ui.shown.size() - 1), QLatin1String(c.alert));
        // In the busy case "Setup" was registered before the build and must stay so, as a refused
        // build may not clear the name of the function that is still at work.
        expectOldTablesKept(QLatin1String(c.alert) == QLatin1String("2244") ? QStringLiteral("Setup") : QString());
        // A build that got past the busy check must have unlocked the host again before it
        // returned; the busy refusal is not held to this.
        if (QLatin1String(c.alert) != QLatin1String("2244")) {
            EXPECT_GT(host.unlocks, 0);
        }
    }
}

TEST_F(CreateDatabaseTest, NoToTheFirstQuestionChangesNothing)
{
    // Real old tables are needed here, since a "No" is only shown to change nothing if there is
    // something it could have changed.
    writeOldTables();
    putBank(QStringLiteral("Pop/A.S917.RGT"), {"a"});
    ui.answer(QStringLiteral("2425"), false);
    EXPECT_EQ(build(), CreateDatabase::Outcome::Refused);
    expectOldTablesKept();
    // The user's own "No" needs no message, unlike the refusals above.
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(CreateDatabaseTest, StartedByAnotherToolAsksNothingAndClearsItsFlags)
{
    // With the import flag set, the registered name "Change entries" is the caller's own. Without
    // the flag, a name standing there is the busy case, refused with 2244.
    flags.ImportRebuildDatabase = true;
    flags.ActiveFunctionName = QStringLiteral("Change entries");
    flags.RebuildDatabaseOnExit = true;
    putBank(QStringLiteral("Pop/A.S917.RGT"), {"a"});
    // A default bank already in place leaves nothing to ask about it; together with the flag this
    // lets the list of questions stay empty.
    QDir().mkpath(home.file(QStringLiteral("WorkSt/DefaultBank")));
    home.write(QStringLiteral("WorkSt/DefaultBank/Default.S917.RGT"), BankBuilder::tyros().build());
    ASSERT_EQ(build(), CreateDatabase::Outcome::Completed);
    EXPECT_TRUE(ui.asked.isEmpty());
    // The flag holds for one build. Left set, it would let the next build, started by hand, run
    // without its questions.
    EXPECT_FALSE(flags.ImportRebuildDatabase);
}

// The program's pump over Qt's event loop, counted; at the chosen call it
// posts Exit as a queued event, so that Exit arrives the way a click would.
class ExitPostingPump : public foundation::QtEventPump {
public:
    explicit ExitPostingPump(int exitAtCall) : m_exitAtCall(exitAtCall) {}
    // Counts the call first and then lets Qt deliver its events. The zero timer posted here is due
    // at once, so the base call below runs it and Exit is already requested when this same call
    // returns.
    void runPending() override
    {
        // Equality, not "at least", so that Exit is posted once, however often the pump is called.
        if (++calls == m_exitAtCall)
            QTimer::singleShot(0, [this] { requestExit(); });
        foundation::QtEventPump::runPending();
    }
    // Public because the test compares it with the call at which Exit came.
    int calls = 0;

private:
    // Counted from 1, as `calls` is raised before the comparison.
    int m_exitAtCall;
};

// Exit asked for while the build runs (at the step's first pump call, at a
// bank, at a memory): the build stops at that call, asks nothing more, and
// leaves the old tables as they were, through the fake pump and through Qt's.
TEST_F(CreateDatabaseTest, ExitStopsTheBuildWithinOnePumpCall)
{
    // Pump calls: 1 before the banks are read, then one per bank (2, 5, 8)
    // and one per memory (3, 4, 6, 7, 9, 10).
    writeOldTables();
    // Three banks of two memories each: 1 + 3 + 6 = 10 calls.
    for (const char* bank : {"Pop/A.S917.RGT", "Pop/B.S917.RGT", "Rock/C.S917.RGT"})
        putBank(QLatin1String(bank), {"one", "two"});
    // With this default bank in place question 2434 does not come up, so 2425 is the one question
    // before the first pump call.
    QDir().mkpath(home.file(QStringLiteral("WorkSt/DefaultBank")));
    home.write(QStringLiteral("WorkSt/DefaultBank/Default.S917.RGT"), BankBuilder::tyros().build());

    for (const bool realPump : {false, true}) {
        // One call of each kind and both ends: 1 is before the banks, 2 the first bank, 4 the last
        // memory of the first bank, 8 the last bank and 10 the very last memory, where stopping
        // must still keep the new tables from taking the old ones' place.
        for (const int exitAt : {1, 2, 4, 8, 10}) {
            SCOPED_TRACE((realPump ? "Qt's pump, Exit at call " : "fake pump, Exit at call ") + std::to_string(exitAt));
            // The rounds share one fixture, so the flags and the recorded questions and messages
            // are cleared; otherwise the expected single 2425 would pile up from round to round.
            flags = CreateDatabaseFlags();
            ui.asked.clear();
            ui.shown.clear();
            ui.answer(QStringLiteral("2425"), true);
            brenkolt::test::FakeEventPump fake;
            // The fake has no event loop, so its hook requests Exit directly, inside the chosen
            // call.
            fake.onRun = [&] {
                if (fake.calls == exitAt)
                    fake.requestExit();
            };
            ExitPostingPump qt(exitAt);
            // The cast gives both branches the base type; the two pump classes are unrelated to
            // each other, and the conditional operator could not find a common type by itself.
            foundation::EventPump& used = realPump ? static_cast<foundation::EventPump&>(qt) : fake;

            // Made by hand instead of through build(), because the pump has to be chosen and the
            // object is asked afterwards why it stopped.
            CreateDatabase run(settings, home.path(), flags, host, ui, playlists, used);
            run.setTuning(buildTuning);
            EXPECT_EQ(run.run(), CreateDatabase::Outcome::Refused);

            // The build may not pump again once Exit is requested: a further call would show here
            // as exitAt + 1.
            EXPECT_EQ(realPump ? qt.calls : fake.calls, exitAt);
            EXPECT_TRUE(run.stoppedByExit());
            // The outcome is Refused, as with a "No", so stoppedByExit() is what tells the two
            // apart, and neither a message nor a further question may follow.
            EXPECT_EQ(ui.asked, QStringList{QStringLiteral("2425")});
            EXPECT_TRUE(ui.shown.isEmpty());
            expectOldTablesKept();
        }
    }
}

// Without Exit the same tree is built through as many pump calls as the
// test above counts on.
TEST_F(CreateDatabaseTest, ABuildWithoutExitRunsEveryPumpCall)
{
    // The same three banks as above. If the number of pump calls in a build changes, this test
    // fails and shows that the chosen calls above no longer fall on the places they are meant for.
    for (const char* bank : {"Pop/A.S917.RGT", "Pop/B.S917.RGT", "Rock/C.S917.RGT"})
        putBank(QLatin1String(bank), {"one", "two"});
    QDir().mkpath(home.file(QStringLiteral("WorkSt/DefaultBank")));
    home.write(QStringLiteral("WorkSt/DefaultBank/Default.S917.RGT"), BankBuilder::tyros().build());
    ui.answer(QStringLiteral("2425"), true);
    ui.answer(QStringLiteral("2435"), false);
    ui.answer(QStringLiteral("2426"), false);
    ASSERT_EQ(build(), CreateDatabase::Outcome::Completed);
    // The ten of the build and one of the FNR link check that follows it.
    EXPECT_EQ(pump.calls, 11);
}

TEST_F(CreateDatabaseTest, AMissingLogFileRefusesWithTheWarningNote)
{
    // The log cannot be opened, and the old tables must come through that as they do through a
    // refusal by question or folder.
    writeOldTables();
    putBank(QStringLiteral("Pop/A.S917.RGT"), {"a"});
    QDir().mkpath(path("Db/CreateDbLog.txt")); // a folder where the log should go
    ui.answer(QStringLiteral("2425"), true);
    ui.answer(QStringLiteral("2434"), false);
    EXPECT_EQ(build(), CreateDatabase::Outcome::Refused);
    // This goes out as a warning with free text, not as a numbered message, so it is looked for in
    // `warnings` and not in `shown`.
    ASSERT_EQ(ui.warnings.size(), 1);
    EXPECT_TRUE(ui.warnings.first().startsWith(QStringLiteral("Error open log file ")));
    expectOldTablesKept();
}

TEST_F(CreateDatabaseTest, ADeviceThatIsNotThereIsNamedAndNothingIsCreatedOnItsMountPoint)
{
    // The stick's mount point is there, bare; the device folder on it is not.
    QDir().mkpath(path("media/stick"));
    // The five folders set below share this parent, which does not exist, while its own parent
    // does. Creating the missing path would succeed on the computer's own disk, and the user would
    // find an empty device there.
    const QString device = path("media/stick/Keyboard");
    settings.setup.dbFolder = device + QStringLiteral("/DB");
    settings.setup.bankFolder = device + QStringLiteral("/Bank");
    settings.setup.midiFolder = device + QStringLiteral("/Midi");
    settings.setup.playlistFolder = device + QStringLiteral("/PlayList");
    settings.setup.infoFolder = device + QStringLiteral("/InfoFile");
    ui.answer(QStringLiteral("2425"), true);
    ui.answer(QStringLiteral("2434"), false);
    EXPECT_EQ(build(), CreateDatabase::Outcome::Refused);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages.first().key, QStringLiteral("1154"));
    // The message names the common parent, not the first folder missed below it (DB or Bank) nor
    // the mount point above it.
    EXPECT_EQ(ui.messages.first().p1, device);
    EXPECT_TRUE(QDir(path("media/stick")).isEmpty()) << "nothing created on the bare mount point";
    EXPECT_TRUE(ui.asked.isEmpty()) << "refused before the first question";
}

TEST_F(CreateDatabaseTest, ALogThatCannotBeWrittenNamesThePathAndTheReason)
{
    putBank(QStringLiteral("Pop/A.S917.RGT"), {"a"});
    QDir().mkpath(path("Db/CreateDbLog.txt"));
    ui.answer(QStringLiteral("2425"), true);
    ui.answer(QStringLiteral("2434"), false);
    EXPECT_EQ(build(), CreateDatabase::Outcome::Refused);
    ASSERT_EQ(ui.warnings.size(), 1);
    // The text is checked up to the colon. What follows comes from the system and differs by
    // platform and language, so the test asks just that something is there.
    const QString prefix = QStringLiteral("Error open log file ") + path("Db/CreateDbLog.txt") + QStringLiteral(": ");
    EXPECT_TRUE(ui.warnings.first().startsWith(prefix)) << ui.warnings.first().toStdString();
    EXPECT_GT(ui.warnings.first().size(), prefix.size()) << "the system's reason follows the path";
}

TEST_F(CreateDatabaseTest, ALogThatRunsOutOfSpaceIsNotReportedAsWritten)
{
    // An older log is in place so that the test can see whether a failed write destroys it.
    put(QStringLiteral("Db/CreateDbLog.txt"), "old log\n");
    CreateDbLog log;
    ASSERT_TRUE(log.open(path("Db/CreateDbLog.txt")));
    // Four bytes stand in for a full disk: the one line written is longer, so it cannot be stored
    // whole. The limit holds as long as the object lives.
    auto fullDisk = std::make_unique<brenkolt::test::FileSizeLimit>(4);
    log.line(CreateDbLog::noMemoryLine(QStringLiteral("Pop"), QStringLiteral("A.S917.RGT")));
    const bool closed = log.close();
    // Lifted before the checks, so that they run without the limit.
    fullDisk.reset();
    EXPECT_FALSE(closed);
    EXPECT_FALSE(log.errorString().isEmpty());
    // line() reports nothing, so close() is where the caller learns of the failure. By then the
    // new log must not have taken the place of the old one.
    EXPECT_EQ(brenkolt::test::readFileBytes(path("Db/CreateDbLog.txt")), QByteArray("old log\n"));
}

TEST_F(CreateDatabaseTest, DefaultBankIsBuiltOnlyFromABankOfTheSetupModel)
{
    putBank(QStringLiteral("Pop/A.S917.RGT"), {"a"});
    // A readable bank with another model byte, laid beside the bank folder so that the build
    // itself does not list it. The model is the one thing wrong with it.
    put(QStringLiteral("Wrong.S917.RGT"), BankBuilder(0, 0x88).memory({brenkolt::test::bankNameItem("x")}).build());
    ui.chosenDefaultBank = path("Wrong.S917.RGT");
    ui.answer(QStringLiteral("2425"), true);
    ui.answer(QStringLiteral("2434"), true);
    ui.answer(QStringLiteral("2435"), false);
    ui.answer(QStringLiteral("2426"), false);
    ASSERT_EQ(build(), CreateDatabase::Outcome::Completed);
    // Just the first two messages are compared, because the build goes on without a default bank
    // and shows its closing note after them.
    EXPECT_EQ(ui.shown.mid(0, 2), QStringList({QStringLiteral("2227"), QStringLiteral("2269")}));
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("WorkSt/DefaultBank/Default.S917.rgt"))));
}

TEST_F(CreateDatabaseTest, TheDefaultBankAsksWhetherItsFirstNameKeepsItsSuffix)
{
    // `drop` is the answer to question 2414, `name` the first memory name the finished default
    // bank must hold.
    struct Case {
        bool drop;
        QByteArray name;
    };
    // The chosen bank's first memory is "Ballad.S123". Its title is replaced by "NewRegist" in
    // either case; the answer decides whether ".S123" is kept behind it.
    for (const Case& c : {Case{true, "NewRegist"}, Case{false, "NewRegist.S123"}}) {
        // The first round leaves a default bank behind. If it stayed, 2434 would not be asked in
        // the second round and the queued answers would be left over.
        QFile::remove(home.file(QStringLiteral("WorkSt/DefaultBank/Default.S917.rgt")));
        putBank(QStringLiteral("Pop/A.S917.RGT"), {"a"});
        put(QStringLiteral("Own.S917.RGT"), BankBuilder::tyros()
                                                .memory({brenkolt::test::bankNameItem("Ballad.S123")})
                                                .memory({brenkolt::test::bankNameItem("Rock")})
                                                .build());
        ui.chosenDefaultBank = path("Own.S917.RGT");
        ui.answer(QStringLiteral("2425"), true);
        ui.answer(QStringLiteral("2434"), true);
        ui.answer(QStringLiteral("2414"), c.drop);
        ui.answer(QStringLiteral("2435"), false);
        ui.answer(QStringLiteral("2426"), false);
        ASSERT_EQ(build(), CreateDatabase::Outcome::Completed);
        // Each answer is used up by its question, so an empty queue shows that 2414 was asked.
        EXPECT_TRUE(ui.answers.empty()) << "question 2414 was not asked";
        const QByteArray bank =
            brenkolt::test::readFileBytes(home.file(QStringLiteral("WorkSt/DefaultBank/Default.S917.rgt")));
        // The name item must be followed directly by the marker of the next memory block, so the
        // first memory holds the new name and nothing after it.
        EXPECT_TRUE(bank.contains(brenkolt::test::bankNameItem(c.name) + "BHd")) << c.name.constData();
        // Leftovers of a failed round would otherwise answer questions of the next.
        ui.answers.clear();
    }
}

// Names longer in bytes than their fields: the table keeps the whole
// characters that fit, the log counts the bytes, and every row still leads to
// its real bank, for the grid's look-up, the bank check and the FNR links.
TEST_F(CreateDatabaseTest, NamesTooLongForTheirFieldsAreCutAtWholeCharactersAndStillLeadToTheirBank)
{
    // The field holds 20 bytes. "Oldies Jürgen Grö" takes 19, and "ß" would need bytes 20 and 21,
    // so the cut falls back to 19 and not to half a character.
    const QString folder = QString::fromUtf8("Oldies J\xC3\xBCrgen Gr\xC3\xB6\xC3\x9F" "e"); // 19 characters, 22 bytes
    // The ellipsis after these 52 bytes takes bytes 53 to 55, across the limit of 54, so the whole
    // character goes and exactly this text is kept.
    const QByteArray longStart = "Rote Rosen, rote Lippen, roter Wein & Medley Zugaben"; // 52 bytes
    const QString longBank = QString::fromUtf8(longStart) + QStringLiteral("\u2026.RGT");  // 59 bytes
    // A memory name of 31 characters, 57 bytes: the 54th byte lies inside a "ß".
    const QByteArray longName =
        QByteArray("\xC3\xA4\xC3\xB6\xC3\xBC ").repeated(4) + "x" + QByteArray("\xC3\x9F").repeated(14);
    // This bank is "Rote Rosen" and the next starts with "Rote Rosen,": a look-up that matched
    // loosely by the beginning of the name could lead to the wrong one. The comma (0x2C) sorts
    // before the dot (0x2E), so the long bank comes first in the tables.
    putBank(folder + QStringLiteral("/Rote Rosen.RGT"), {longName});
    putBank(folder + QLatin1Char('/') + longBank, {"Medley", "Zugabe"});
    put(QStringLiteral("Bank/") + folder + QStringLiteral("/Rote Rosen@1.S835.mid"), FnrMidiBytes(5, 1));
    // The link file's name is made from the bank's real name, which the table no longer holds in
    // full.
    put(QStringLiteral("Bank/") + folder + QLatin1Char('/') + fnrLinkFileName(longBank, 2), FnrMidiBytes(6, 1));
    ui.answer(QStringLiteral("2425"), true);
    ui.answer(QStringLiteral("2434"), false);
    ui.answer(QStringLiteral("2435"), false);
    ui.answer(QStringLiteral("2426"), false);
    ASSERT_EQ(build(), CreateDatabase::Outcome::Completed);

    const QByteArray keptFolder = "Oldies J\xC3\xBCrgen Gr\xC3\xB6"; // "ß" would end at byte 21
    const auto regs = rows(QStringLiteral("regs.dbf"));
    // Long bank at 0, its memories at 1 and 2, the short bank at 3 and its memory at 4. The links
    // for memory 2 and memory 1 therefore show in rows 2 and 4.
    ASSERT_EQ(regs.size(), 5);
    for (const Row& row : regs)
        EXPECT_EQ(field(row, "SUBDIR"), keptFolder);
    EXPECT_EQ(field(regs[0], "BANK"), longStart);
    EXPECT_EQ(field(regs[2], "FNR"), "6") << "the link of memory 2 was found by the real name";
    EXPECT_EQ(field(regs[4], "FNR"), "5");
    const auto regsi = rows(QStringLiteral("regsi.dbf"));
    ASSERT_EQ(regsi.size(), 2);
    // In the order of the second table, long bank first.
    const QStringList real = {path(QStringLiteral("Bank/") + folder + QLatin1Char('/') + longBank),
                              path(QStringLiteral("Bank/") + folder + QStringLiteral("/Rote Rosen.RGT"))};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(field(regsi[i], "SUBDIR"), keptFolder);
        // The way back: from the folder and bank name as they were cut, together with what lies on
        // disk, to the file itself.
        EXPECT_EQ(brenkolt::bank::bankFileOfRow(path("Bank"), field(regsi[i], "SUBDIR"), field(regsi[i], "BANK")),
                  QDir::toNativeSeparators(real[i]));
    }
    // The grid's way to the bank: the song database over the new tables.
    SongDatabase database(settings);
    ASSERT_TRUE(database.OpenSongDatabase().isEmpty());
    // SNR 1 is the long bank's own row, 3 its second memory, 5 the memory of the short bank: a
    // memory row must lead to its bank's file just as a bank row does.
    for (const auto& [snr, bank] : {std::pair{"1", real[0]}, std::pair{"3", real[0]}, std::pair{"5", real[1]}}) {
        // Filtering is switched off before each search, so that no filter can hide the row looked
        // for.
        ASSERT_TRUE(database.Dbf1()->setFiltered(false));
        ASSERT_TRUE(database.Dbf1()->Locate("SNR", snr)) << snr;
        EXPECT_EQ(database.GetBankFilePath(false), QDir::toNativeSeparators(bank)) << snr;
    }
    // The FNR link check found the links of the real banks: nothing went to the pool.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Bank/") + folder + QStringLiteral("/Rote Rosen@1.S835.mid"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Bank/") + folder + QLatin1Char('/') + fnrLinkFileName(longBank, 2))));
    // An empty pool shows that the link check took neither file for unclaimed; it would have done
    // so had it compared with the cut names.
    EXPECT_TRUE(QDir(home.file(QStringLiteral("MidiPagePool"))).isEmpty(QDir::Files));

    const QStringList log = logLines();
    const QString folderLine = QString::fromUtf8("The bank subdirectory \"Oldies J\xC3\xBCrgen Gr\xC3\xB6\xC3\x9F" "e\" takes 22 "
                                                 "bytes; the database holds 20 and keeps \"Oldies J\xC3\xBCrgen Gr\xC3\xB6\"");
    EXPECT_EQ(log.count(folderLine), 1) << "once for the folder of two banks: " << qPrintable(log.join('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("The bank file name takes 59 bytes; the database holds 54 and keeps \"")
                             + QString::fromUtf8(longStart) + QStringLiteral("\": \\") + folder + QLatin1Char('\\')
                             + longBank))
        << qPrintable(log.join('\n'));
    // After 29 bytes of start each "ß" takes two, so one covers bytes 54 and 55. The cut keeps the
    // 12 that end at byte 53.
    EXPECT_EQ(field(regs[4], "BANK"), longName.left(53));
    EXPECT_TRUE(log.contains(QStringLiteral("The name of memory 1 takes 57 bytes; the database holds 54 and keeps \"")
                             + QString::fromUtf8(longName.left(53)) + QStringLiteral("\": \\") + folder
                             + QStringLiteral("\\Rote Rosen.RGT")))
        << qPrintable(log.join('\n'));
    EXPECT_EQ(ui.shown.first(), QStringLiteral("2283"));
}

// Every tool that writes a row's names (Create Database for the whole table,
// "Import bank file" for one bank) lays down the same bytes, so that the
// name filter and the keys find a row whoever wrote it: here the bank name's
// last kept letter is the first half of "ä", which BankExt keeps as "a".
TEST_F(CreateDatabaseTest, CreateDatabaseAndTheImportWriteTheSameNameBytes)
{
    // The real names as they are on disk, before any cutting.
    struct Bank {
        QString subDir, file;
    };
    // The first bank has its "ä" on bytes 54 and 55, across the end of the field. The second is
    // cut inside plain letters. The third has a short file name, but its folder takes 24 bytes and
    // ends its 20th exactly with the second "ü", where no character has to be broken. The folder
    // of the first two is cut before its last two letters.
    const QList<Bank> banks = {
        {QString::fromUtf8("Schlager & Volksmusik!"),
         QString::fromUtf8("Lieder \xE2\x80\x93 Reinhard Mey Version extended live 2024, K\xC3\xA4lte.RGT")},
        {QString::fromUtf8("Schlager & Volksmusik!"),
         QString::fromUtf8("\xC3\x9C" "ber den Wolken \xE2\x80\x93 Reinhard Mey Version extended live 2024.RGT")},
        {QString::fromUtf8("T\xC3\xA4nze f\xC3\xBCr Gro\xC3\x9Fm\xC3\xBCtter"), QStringLiteral("Walzer.RGT")},
    };
    for (const Bank& b : banks)
        putBank(b.subDir + QLatin1Char('/') + b.file, {"Strophe"});
    ui.answer(QStringLiteral("2425"), true);
    ui.answer(QStringLiteral("2434"), false);
    ui.answer(QStringLiteral("2435"), false);
    ui.answer(QStringLiteral("2426"), false);
    ASSERT_EQ(build(), CreateDatabase::Outcome::Completed);

    // Everything a row stores about its names: folder and bank as cut, their forms without
    // umlauts, and the two keys that tell cut names apart.
    const auto names = [](const platform::dbf::Table& t, int rec) {
        const bank::StoredNames n = bank::storedNamesOfRow(t, rec);
        return QList<QByteArray>{n.subDir, n.subDirExt, n.bank, n.bankExt, n.subDirKey, n.bankKey};
    };
    for (const QString& file : {QStringLiteral("Db/regs.dbf"), QStringLiteral("Db/regsi.dbf")}) {
        platform::dbf::Table t(path(file));
        // Rewritten in memory only: the file stays as Create Database wrote it.
        ASSERT_TRUE(t.open(platform::dbf::OpenMode::Exclusive));
        // From here on changes are held in memory, which lets the same rows be rewritten and
        // compared without touching the file.
        ASSERT_TRUE(t.beginBulkChange());
        int banksSeen = 0;
        for (int rec = 1; rec <= t.physicalRecordCount(); ++rec) {
            // Read before the rewriting below, which overwrites the same fields of this record.
            const QList<QByteArray> built = names(t, rec);
            // The real names have to be found first. Writing from the cut ones would cut them a
            // second time and lose the letter that BankExt is built from.
            const bank::RowBank real = bank::bankOfRow(path("Bank"), t, rec);
            if (bank::isBankRow(t, rec)) {
                ASSERT_TRUE(real.found()) << file.toStdString() << " " << rec;
                EXPECT_TRUE(std::any_of(banks.begin(), banks.end(), [&](const Bank& b) {
                    return b.subDir == real.subDir && b.file == real.bank;
                })) << real.subDir.toStdString() << "/" << real.bank.toStdString();
                ++banksSeen;
                ASSERT_TRUE(bank::setBankRowNames(t, real.subDir, real.bank, rec));
            } else {
                // A memory row is rewritten from its stored memory name, but with the real folder
                // name, since the folder's cut form, plain form and key all derive from the whole
                // one.
                ASSERT_TRUE(bank::setMemoryRowNames(t, bank::realSubDirOfRow(path("Bank"), t, rec),
                                                    bank::storedRegistrationName(t, rec), rec));
            }
            EXPECT_EQ(names(t, rec), built) << file.toStdString() << " record " << rec;
        }
        // Three bank rows must have been met in each table; if none were recognised, the checks
        // inside the branch above would have been skipped silently.
        EXPECT_EQ(banksSeen, banks.size()) << file.toStdString();
        // Drops the rewritten rows, so the next table and later readers find what the build wrote.
        t.closeDiscardingBulk();
    }
}

// Records what the bank check does instead of showing it: alerts as "key:first parameter", the
// texts naming the current bank, and the paths handed over for analysis, turned to forward slashes
// so that they compare with the test's own paths.
class CutNamesCheckView final : public BankCheckView {
public:
    void alert(const foundation::UserMessage& m) override { alerts << m.key + QLatin1Char(':') + m.p1; }
    void startProgress(int) override {}
    void setProgress(int) override {}
    void showCurrentBank(const QString& text) override { shown << text; }
    void analyseForPanels(const QString& path) override { analysed << QDir::fromNativeSeparators(path); }
    QStringList alerts, shown, analysed;
};

// Names that agree up to the table's field widths: two folders agree on their
// first 20 bytes, two banks on their first 54. The table keeps a key of each
// cut name beside it, so every row leads to its own file; a table of an older
// build without the keys still opens, leads the rows it can to their files and
// says of the others that it cannot tell; the bank check checks every bank
// under its real name, also when asked for the folder by the name the list of
// folders showed.
TEST_F(CreateDatabaseTest, NamesThatAgreeUpToTheCutAreToldApartForEveryReader)
{
    // Here byte 20 is the last byte of "ß", so the cut folder name ends on a whole character.
    const QString tanze = QString::fromUtf8("Alte T\xC3\xA4nze & Gr\xC3\xBC\xC3\x9F" "e! Nr 2");
    // The title's first 53 bytes end in "K", and "ä" takes 54 and 55. The stored name is therefore
    // cut to "... am Meer, K" for each bank with this title.
    const QString longTitle = QString::fromUtf8("Ein sehr langer Liedtitel \xC3\xBC" "ber den Sommer am Meer, K\xC3\xA4lte");
    // Two pairs collide. In Pop the two long titles differ in one "r" behind the cut, and the two
    // Volksmusik folders both shrink to "Volksmusik und Schla". The long title in the first folder
    // repeats one from Pop, so the folder has to count as well as the bank name.
    const QStringList banks = {tanze + QLatin1Char('/') + longTitle + QStringLiteral(".RGT"),
                               tanze + QStringLiteral("/Caf\u00e9.RGT"),
                               QStringLiteral("Pop/") + longTitle + QStringLiteral(".RGT"),
                               QStringLiteral("Pop/") + longTitle + QStringLiteral("r.RGT"),
                               QStringLiteral("Volksmusik und Schlager A/Nur in A.RGT"),
                               QStringLiteral("Volksmusik und Schlager B/Nur in B.RGT")};
    for (const QString& bank : banks)
        putBank(bank, {"Strophe"});
    put(QStringLiteral("PDF/") + longTitle + QStringLiteral(".pdf"), "%PDF-1.4\n");
    ui.answer(QStringLiteral("2425"), true);
    ui.answer(QStringLiteral("2434"), false);
    ui.answer(QStringLiteral("2435"), false);
    ui.answer(QStringLiteral("2426"), false);
    ASSERT_EQ(build(), CreateDatabase::Outcome::Completed);

    QStringList wanted;
    for (const QString& bank : banks)
        wanted << path(QStringLiteral("Bank/") + bank);
    wanted.sort();
    // Leads every bank row of a table to its file and returns the sorted paths. Rows it cannot
    // lead go to `untold` if given; with nullptr they are just missing from the result, and the
    // comparison with `wanted` fails.
    const auto realFiles = [&](const QString& table, QStringList* untold) {
        platform::dbf::Table t(path(QStringLiteral("Db/")) + table);
        EXPECT_TRUE(t.open());
        QStringList found;
        for (int rec = 1; rec <= t.physicalRecordCount(); ++rec) {
            if (t.recordValue(rec, t.fieldIndex("REG")) != "BF")
                continue;
            const brenkolt::bank::RowBank row = brenkolt::bank::bankOfRow(path("Bank"), t, rec);
            if (row.found())
                found << QDir::fromNativeSeparators(row.path);
            else if (untold)
                *untold << row.storedSubDir + QLatin1Char('/') + row.storedBank;
        }
        found.sort();
        return found;
    };
    EXPECT_EQ(realFiles(QStringLiteral("regs.dbf"), nullptr), wanted);
    EXPECT_EQ(realFiles(QStringLiteral("regsi.dbf"), nullptr), wanted);

    // The score named after the long bank: the PDF field keeps it cut, and the
    // row's real bank gives its whole name back.
    QString storedPdf;
    // Looks for the long title in the first folder by beginnings, because neither name is stored
    // in full.
    for (const Row& row : rows(QStringLiteral("regs.dbf"))) {
        if (field(row, "REG") == "BF" && field(row, "SUBDIR").startsWith("Alte") && field(row, "BANK").startsWith("Ein"))
            storedPdf = QString::fromUtf8(field(row, "PDF"));
    }
    // First makes sure that the field really was cut; otherwise the next check would prove
    // nothing.
    EXPECT_NE(storedPdf, longTitle + QStringLiteral(".pdf"));
    EXPECT_EQ(brenkolt::bank::wholeLink(brenkolt::bank::LinkField::Score,
                                        {settings.setup.pdfFolder, settings.setup.docFolder, settings.DocumentExtension},
                                        storedPdf, longTitle + QStringLiteral(".RGT")),
              longTitle + QStringLiteral(".pdf"));

    // The list of folders names the real folders.
    {
        // The database lives in this block alone and is gone before the tables are opened again
        // below to make the older ones.
        SongDatabase database(settings);
        ASSERT_TRUE(database.OpenSongDatabase().isEmpty());
        const QStringList folders = database.FillSubDirCombo();
        for (const QString& folder : {tanze, QStringLiteral("Volksmusik und Schlager A"),
                                      QStringLiteral("Volksmusik und Schlager B")})
            EXPECT_TRUE(folders.contains(folder)) << folders.join(QLatin1Char('|')).toStdString();

        // The bank check: every bank under its real name, no alert; asked for
        // the folder as the table keeps it, both folders' banks.
        for (const auto& [pattern, count] : {std::pair{QStringLiteral("*"), 6},
                                             std::pair{QStringLiteral("Volksmusik und Schla"), 2}}) {
            // A fresh view for each pattern, so that banks of the first run do not count in the
            // second.
            CutNamesCheckView view;
            BankCheck checker(settings, view);
            checker.CheckBankFiles(*database.Dbf1(), pattern, false);
            // Compared as a set: what matters is which files were checked, not how often each was
            // handed over.
            QStringList analysed = view.analysed;
            analysed.removeDuplicates();
            EXPECT_EQ(analysed.size(), count) << pattern.toStdString() << analysed.join(QLatin1Char('|')).toStdString();
            for (const QString& file : std::as_const(analysed))
                EXPECT_TRUE(wanted.contains(file)) << file.toStdString();
            EXPECT_TRUE(view.alerts.isEmpty()) << view.alerts.join(QLatin1Char('|')).toStdString();
            // The two traces a cut name would leave: the folder ending in "Schla" before the
            // separator, or the long title stopping at ", K".
            for (const QString& text : std::as_const(view.shown))
                EXPECT_FALSE(text.contains(QLatin1String("Schla\\")) || text.endsWith(QLatin1String(", K")))
                    << text.toStdString();
        }
    }

    // Tables of an older build: the same fields without the keys at the end.
    for (const QString& table : {QStringLiteral("regs.dbf"), QStringLiteral("regsi.dbf")}) {
        platform::dbf::Table fresh(path(QStringLiteral("Db/")) + table);
        ASSERT_TRUE(fresh.open());
        QList<platform::dbf::FieldDef> fields = fresh.fields();
        // The keys are taken from the end one by one, and both are checked by name. Being last,
        // they leave the positions of the other fields unchanged, so the copy below can go by
        // field number.
        ASSERT_EQ(fields.takeLast().name, "BANKKEY");
        ASSERT_EQ(fields.takeLast().name, "SUBDIRKEY");
        const QString oldPath = path(QStringLiteral("Db/old-")) + table;
        ASSERT_TRUE(platform::dbf::Table::createTable(oldPath, fields, nullptr));
        platform::dbf::Table old(oldPath);
        ASSERT_TRUE(old.open(platform::dbf::OpenMode::Exclusive));
        for (int rec = 1; rec <= fresh.physicalRecordCount(); ++rec) {
            // Record by record and in the same order, so the older tables differ from the fresh
            // ones in nothing but the two keys.
            ASSERT_TRUE(old.append());
            for (int f = 0; f < fields.size(); ++f)
                old.setValue(f, fresh.recordValue(rec, f));
            ASSERT_TRUE(old.post());
        }
    }
    for (const QString& table : {QStringLiteral("old-regs.dbf"), QStringLiteral("old-regsi.dbf")}) {
        QStringList untold;
        // Without keys the disk has to decide. "Nur in A" exists in one of the two Volksmusik
        // folders, so that row is clear despite the equal folder names, and the long title in the
        // first folder has no rival there. In Pop two files fit the same cut name, so both rows
        // stay undecided instead of being given one of them by chance.
        QStringList told = wanted;
        told.removeAll(path(QStringLiteral("Bank/Pop/")) + longTitle + QStringLiteral(".RGT"));
        told.removeAll(path(QStringLiteral("Bank/Pop/")) + longTitle + QStringLiteral("r.RGT"));
        EXPECT_EQ(realFiles(table, &untold), told);
        EXPECT_EQ(untold.size(), 2) << untold.join(QLatin1Char('|')).toStdString();
    }
}

// The code page a bank's model keeps decides what a name is: an ANSI name of
// a Tyros 4 bank that happens to decode as UTF-8 ("CAFÉ’S" is 43 41 46 C9 92
// 53) is ANSI, and a Genos 2 name cut inside its last character keeps what
// decodes, the broken end dropped and named.
TEST_F(CreateDatabaseTest, NamesAreReadByTheCodePageTheirBankKeeps)
{
    settings.setup.keyboardType = 19; // Genos 2
    // C9 92 and C9 85 would each pass as one UTF-8 character, yet must come out as "É’" and "É…".
    // C3 A9 in the same bank is still taken as "é".
    putBank(QStringLiteral("Oldies/T4.S917.RGT"), {"CAF\xC9\x92S", "OL\xC9\x85", "Caf\xC3\xA9"}, BankBuilder(0, 0xC1));
    // Cut after plain ASCII too: inside "€", an emoji and a letter; an ANSI
    // word's last letter ("Gruß") is no cut.
    putBank(QStringLiteral("Oldies/G2.S917.RGT"),
            {"Sch\xC3\xB6ne Gr\xC3\xBC\xC3\x9F" "e \xC3", "Preis 10 \xE2\x82", "Keys \xF0\x9F\x8E", "Schone Grusse \xC3",
             "Gru\xDF"},
            BankBuilder(0, 0xB9).withTagBlock());
    ui.answer(QStringLiteral("2425"), true);
    ui.answer(QStringLiteral("2434"), false);
    ui.answer(QStringLiteral("2426"), false);
    ASSERT_EQ(build(), CreateDatabase::Outcome::Completed);
    // G2 sorts before T4, so its five names come first.
    QByteArrayList names;
    for (const Row& row : rows(QStringLiteral("regs.dbf")))
        if (field(row, "REG") != "BF")
            names << field(row, "BANK");
    // The blank in front of a dropped end goes with it: "Preis 10 " plus E2 82 becomes "Preis 10".
    // In "Gru\xDF" the last byte could also begin a UTF-8 character, but it follows a word's
    // letters and is read as ANSI "ß".
    EXPECT_EQ(names, QByteArrayList({"Sch\xC3\xB6ne Gr\xC3\xBC\xC3\x9F" "e", "Preis 10", "Keys", "Schone Grusse",
                                     "Gru\xC3\x9F", "CAF\xC3\x89\xE2\x80\x99S", "OL\xC3\x89\xE2\x80\xA6", "Caf\xC3\xA9"}));
    const QString cut = QStringLiteral("The name of memory %1 ends inside a character; its broken end (%2) was dropped: "
                                       "\\Oldies\\G2.S917.RGT");
    // One line for each of the four cut names with the dropped bytes in hex. Memory 5 gives none,
    // since nothing was lost there, and neither does any name of T4.
    EXPECT_EQ(logLines(), QStringList({cut.arg(1).arg(QStringLiteral("C3")), cut.arg(2).arg(QStringLiteral("E2 82")),
                                       cut.arg(3).arg(QStringLiteral("F0 9F 8E")), cut.arg(4).arg(QStringLiteral("C3"))}));
}

// A bank file named by an older system (Latin-1, not UTF-8), or lying in a
// folder so named, is listed by no folder listing of the program: it is named
// in the log and the end note.
TEST_F(CreateDatabaseTest, ABankWhoseNameIsNotUtf8IsNamed)
{
    // One bank with a sound name, to show that the others do not stop the build or keep this one
    // out.
    putBank(QStringLiteral("Oldies/Fine.S917.RGT"), {"Fine"});
    const QByteArray bank = BankBuilder::tyros().memory({brenkolt::test::bankNameItem("Alt")}).build();
    // Put together as raw bytes and made with the C library: a QString holds characters, and a
    // lone E9 byte in a file name cannot be expressed through it.
    const QByteArray folder = QFile::encodeName(path("Bank")) + "/Caf\xE9";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    // Two cases: a bad file name in a good folder, and a good file name in a bad folder.
    const QByteArray files[] = {QFile::encodeName(path("Bank/Oldies")) + "/M\xFCller & S\xF6hne.S917.RGT",
                                folder + "/Alt.S917.RGT"};
    for (const QByteArray& raw : files) {
        std::FILE* file = std::fopen(raw.constData(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bank.constData(), 1, size_t(bank.size()), file);
        std::fclose(file);
    }
    ui.answer(QStringLiteral("2425"), true);
    ui.answer(QStringLiteral("2434"), false);
    ui.answer(QStringLiteral("2435"), false);
    ui.answer(QStringLiteral("2426"), false);
    ASSERT_EQ(build(), CreateDatabase::Outcome::Completed);
    // The names are shown as Latin-1 would read them, so the user can recognise the files: E9
    // becomes "é", FC "ü" and F6 "ö".
    const QStringList shown = {QString::fromUtf8("\\Caf\xC3\xA9\\Alt.S917.RGT"),
                               QString::fromUtf8("\\Oldies\\M\xC3\xBCller & S\xC3\xB6hne.S917.RGT")};
    const QString line = QStringLiteral("The name is not UTF-8 (an older system wrote it), so the bank cannot be "
                                        "entered; please rename: ");
    EXPECT_EQ(logLines(), QStringList({line + shown[0], line + shown[1]}));
    // Two notes: the one that points to the log, and then one that lists the banks themselves, a
    // line for each, with the log's path as its second parameter.
    EXPECT_EQ(ui.shown, QStringList({QStringLiteral("2283"), QStringLiteral("2469")}));
    EXPECT_EQ(ui.messages.last().p1, shown.join(QLatin1Char('\n')));
    EXPECT_EQ(ui.messages.last().p2, QDir::toNativeSeparators(path("Db/CreateDbLog.txt")));
    // Just "Fine" has a row; the two others are named but not entered.
    EXPECT_EQ(rows(QStringLiteral("regsi.dbf")).size(), 1);
    // No Qt listing sees them, so the temporary folder could not remove them.
    for (const QByteArray& raw : files)
        EXPECT_EQ(std::remove(raw.constData()), 0);
    // After the files, because rmdir removes an empty folder only.
    EXPECT_EQ(::rmdir(folder.constData()), 0);
}

// A link named like an FNR link file is the user's: the build leaves it
// where it points from, and the log says so.
TEST_F(CreateDatabaseTest, ALinkNamedLikeAnFnrFileIsLeftAndTheLogSaysWhy)
{
    // One memory, so no registration can claim a link file for memory 2, and the file below counts
    // as unclaimed.
    putBank(QStringLiteral("Pop/Song.S917.RGT"), {"Intro"});
    put(QStringLiteral("Midi/Song & Co.mid"), FnrMidiBytes(3, 1));
    // The target is relative to Bank/Pop. From the pool folder the same text would lead somewhere
    // else, which is why moving the link would break it.
    ASSERT_TRUE(QFile::link(QStringLiteral("../../Midi/Song & Co.mid"), path("Bank/Pop/Song@2.S835.mid")));
    ui.answer(QStringLiteral("2425"), true);
    ui.answer(QStringLiteral("2434"), false);
    ui.answer(QStringLiteral("2435"), false);
    ui.answer(QStringLiteral("2426"), false);
    ASSERT_EQ(build(), CreateDatabase::Outcome::Completed);
    // Reading goes through the link, so the right bytes show both that it is still there and that
    // it still leads to the song. The pool must not hold a file under the song's number, 3,
    // either.
    EXPECT_EQ(brenkolt::test::readFileBytes(path("Bank/Pop/Song@2.S835.mid")), FnrMidiBytes(3, 1));
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("MidiPagePool/3.S835.mid"))));
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("No registration links the FNR MIDI file \\Pop\\Song@2.S835.mid, "
                                                     "and it was left in place: it is a link, which moved would point "
                                                     "nowhere")});
}

TEST(CreateDatabaseHelpers, TagFieldIconAndLinkBase)
{
    const QString blank = QStringLiteral(" ");
    // Each tag is written behind a semicolon, and one more closes the field: five blanks give "; ;
    // ; ; ; ;". Empty tags are left out, so "3" with four empty ones gives ";3;", and an empty
    // list gives nothing, not even the closing semicolon.
    EXPECT_EQ(BuildTagField({blank, blank, blank, blank, blank}), "; ; ; ; ; ;");
    EXPECT_EQ(BuildTagField({QStringLiteral("3"), QString(), QString(), QString(), QString()}), ";3;");
    EXPECT_EQ(BuildTagField({}), QByteArray());
    // Looks for an icon that runs straight into the name. "Song.RGT" has no icon, so no dot can be
    // missing.
    EXPECT_TRUE(iconDotMissing(QStringLiteral("/b/Pop/SongS917.RGT")));
    EXPECT_FALSE(iconDotMissing(QStringLiteral("/b/Pop/Song.T105.rgt")));
    EXPECT_FALSE(iconDotMissing(QStringLiteral("/b/Pop/Song.RGT")));
    // The suffix "+3", the icon and the ending go, but one dot stays at the end, so that a file
    // type can be added directly: "Name." and "pdf" give "Name.pdf".
    EXPECT_EQ(bankLinkBase(QStringLiteral("Name+3.S917.RGT")), QStringLiteral("Name."));
    EXPECT_EQ(bankLinkBase(QStringLiteral("Song.S917.RGT")), QStringLiteral("Song."));
    // Dots inside the name belong to it: the score is Tanz..Abend.pdf.
    EXPECT_EQ(bankLinkBase(QStringLiteral("Tanz..Abend.RGT")), QStringLiteral("Tanz..Abend."));
    EXPECT_EQ(bankLinkBase(QStringLiteral("Mr. Bo+2.T105.rgt")), QStringLiteral("Mr. Bo."));
}

} // namespace
} // namespace brenkolt::songdb::test
