// The one-time repairs of voice-set files on a temporary program folder:
// address conversion, dropped lines, the backups that mark each repair as
// done, the log, and failures that must leave the file where it was.

#include "capture/voice_set_repair.h"

#include "tests/support/file_size_limit.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace brenkolt::capture {
namespace {

// Runs the address repair and the repeated-line repair on small files in a temporary folder and
// compares the text, backups and log left on disk with what is expected. The address repair leaves
// a .bak beside the file, the repeated-line repair a .bak1. A backup keeps its repair from running
// again, so a test that repairs one path several times must delete the backups in between.
const QString kPiano = QStringLiteral("YMS/VoiceSet/Keys/Piano.yms");
const QString kPianoBak = QStringLiteral("YMS/VoiceSet/Keys/Piano.bak");
const QString kPianoBak1 = QStringLiteral("YMS/VoiceSet/Keys/Piano.bak1");
const QString kLog = QStringLiteral("YMS/VoiceSet/Log.txt");

// The last line ends with CR LF too, so an empty list gives an empty file and a null QString gives
// a blank line.
QByteArray crlf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// In this old layout the block is the first address byte and 02 the second: insertion("0A") holds
// 4C 0A 02 0C, which the repair turns into 4C 03 0A 0C.
QString insertion(const char* block)
{
    return QStringLiteral("00004: F0 43 10 4C %1 02 0C 7F F7\t;Eff Insertion").arg(QLatin1String(block));
}

class VoiceSetRepairTest : public ::testing::Test {
protected:
    bool exists(const QString& relative) const { return QFileInfo::exists(home.file(relative)); }
    QStringList lines(const QString& relative) const
    {
        QStringList out = QString::fromLatin1(home.read(relative)).split(QStringLiteral("\r\n"));
        // The final CR LF leaves one empty element behind it. Just that one goes, so a blank line
        // left at the end of a file still shows.
        if (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        return out;
    }
    foundation::UserMessage repairAddresses() { return RepairInsertionAddressing(home.file(kPiano), home.path()); }

    brenkolt::test::TempHome home;
};

// The hex blocks 00 to 12 are the 19 that convert. Block 02 is the delicate one: 4C 02 02 becomes
// 4C 03 02, which read once more as old layout would mean block 03 and become 4C 03 03.
TEST_F(VoiceSetRepairTest, OldAddressesTakeTheBlockIntoTheSecondByte)
{
    struct Case {
        QString before;
        QString after;
    };
    const Case cases[] = {
        {insertion("00"), QStringLiteral("00004: F0 43 10 4C 03 00 0C 7F F7\t;Eff Insertion")},
        {insertion("01"), QStringLiteral("00004: F0 43 10 4C 03 01 0C 7F F7\t;Eff Insertion")},
        // Block 02 must not go on to become block 03.
        {insertion("02"), QStringLiteral("00004: F0 43 10 4C 03 02 0C 7F F7\t;Eff Insertion")},
        {insertion("03"), QStringLiteral("00004: F0 43 10 4C 03 03 0C 7F F7\t;Eff Insertion")},
        {insertion("04"), QStringLiteral("00004: F0 43 10 4C 03 04 0C 7F F7\t;Eff Insertion")},
        {insertion("0A"), QStringLiteral("00004: F0 43 10 4C 03 0A 0C 7F F7\t;Eff Insertion")},
        {insertion("12"), QStringLiteral("00004: F0 43 10 4C 03 12 0C 7F F7\t;Eff Insertion")},
        // Beyond the 19 blocks, and other lines, nothing changes.
        {insertion("13"), insertion("13")},
        {QStringLiteral("00005: F0 43 10 4C 02 01 40 00 00 F7"), QStringLiteral("00005: F0 43 10 4C 02 01 40 00 00 F7")},
    };
    for (const Case& c : cases) {
        const QByteArray original = crlf({QStringLiteral("-0000: ;Piano"), c.before});
        home.write(kPiano, original);
        // The backup of the previous case would mark the file as repaired and leave this case's
        // text unconverted.
        QFile::remove(home.file(kPianoBak));
        EXPECT_TRUE(repairAddresses().isEmpty()) << qPrintable(c.before);
        EXPECT_EQ(lines(kPiano), QStringList({QStringLiteral("-0000: ;Piano"), c.after})) << qPrintable(c.before);
        // This holds for the last two cases as well, where no line changes: the backup records
        // that the repair ran.
        EXPECT_EQ(home.read(kPianoBak), original) << "the backup holds the text before the repair";
    }
    EXPECT_FALSE(exists(kLog)) << "converted addresses alone are not logged";
}

TEST_F(VoiceSetRepairTest, FilesCreateOtsWroteKeepTheirBlockLines)
{
    // Read as old layout, 4C 03 02 is block 03 and would turn into 4C 03 03, the address of the
    // next line. The final 4C 00 02 line would convert in an old file and has to stay here.
    const QStringList newLayout = {
        QStringLiteral("-0000: ;R1_R2_R3_Left (+)Part,(-)DSP,(V)Var Activ. >> Piano.yms"),
        QStringLiteral("00001: F0 43 10 4C 03 02 0C 7F F7\t;Eff Insertion block 02"),
        QStringLiteral("00002: F0 43 10 4C 03 03 0C 7F F7\t;Eff Insertion block 03"),
        QStringLiteral("00003: F0 43 10 4C 00 02 0C 7F F7"),
    };
    home.write(kPiano, crlf(newLayout + QStringList{QStringLiteral("00004: F0 F0 43 10")}));
    const foundation::UserMessage message = repairAddresses();
    EXPECT_EQ(lines(kPiano), newLayout) << "only the broken line goes";
    EXPECT_TRUE(exists(kPianoBak));
    EXPECT_EQ(message.key, QStringLiteral("7201"));
}

TEST_F(VoiceSetRepairTest, BrokenLinesAreDroppedLoggedAndReported)
{
    home.write(kPiano, crlf({QStringLiteral("-0000: *** OTS 2 ;Pop.sty"), QStringLiteral("00001: F0F0 43 10"),
                             QStringLiteral("00002: C0 05")}));
    home.write(QStringLiteral("YMS/VoiceSet/Strings.yms"), crlf({QStringLiteral("00001: F0 F0 43 10")}));

    EXPECT_EQ(repairAddresses().key, QStringLiteral("7201"));
    EXPECT_EQ(lines(kPiano), QStringList({QStringLiteral("-0000: *** OTS 2 ;Pop.sty"), QStringLiteral("00002: C0 05")}));
    const QString strings = home.file(QStringLiteral("YMS/VoiceSet/Strings.yms"));
    EXPECT_EQ(RepairInsertionAddressing(strings, home.path()).key, QStringLiteral("7201"));
    EXPECT_TRUE(lines(QStringLiteral("YMS/VoiceSet/Strings.yms")).isEmpty());

    // The log grows by one line per file. The name is the header's text from its semicolon on; the
    // second file has no header, so its name is empty and the space before it and the three after
    // it run together.
    EXPECT_EQ(lines(kLog), QStringList({QStringLiteral("Source Style and OTS: ;Pop.sty   ")
                                            + QDir::toNativeSeparators(home.file(kPiano)),
                                        QStringLiteral("Source Style and OTS:    ") + QDir::toNativeSeparators(strings)}));
}

TEST_F(VoiceSetRepairTest, RepeatedInsertionLinesAndEmptyLinesGo)
{
    const QString first = QStringLiteral("00001: F0 43 10 4C 03 00 0C 7F F7\t;Eff Insertion A");
    const QString variation = QStringLiteral("00002: F0 43 10 4C 02 01 00 00 00 F7\t;Eff Var Parameter");
    const QString insertionAfter = QStringLiteral("00003: F0 43 10 4C 03 00 0C 7F F7\t;Eff Insertion A");
    // 00003 stays because the variation line stands between it and 00001. 00004 directly follows
    // its equal and goes, although the line numbers differ. The blank line, the bare number and
    // the message cut off after its address go too, and kept lines are not renumbered.
    home.write(kPiano, crlf({first, variation, insertionAfter,
                             QStringLiteral("00004: F0 43 10 4C 03 00 0C 7F F7\t;Eff Insertion A"), QString(),
                             QStringLiteral("00005"), QStringLiteral("00006: F0 43 10 4C 03 00"),
                             QStringLiteral("00007: C0 05")}));
    RemoveRepeatedInsertionLines(home.file(kPiano));
    EXPECT_EQ(lines(kPiano), QStringList({first, variation, insertionAfter, QStringLiteral("00007: C0 05")}));
    EXPECT_TRUE(exists(kPianoBak1));
    EXPECT_FALSE(exists(kLog));
}

TEST_F(VoiceSetRepairTest, BackupsRecordWhichRepairsAreDone)
{
    const QByteArray old = crlf({QStringLiteral("00001: C0 05"), insertion("02")});
    const QByteArray converted = crlf({QStringLiteral("00001: C0 05"),
                                       QStringLiteral("00004: F0 43 10 4C 03 02 0C 7F F7\t;Eff Insertion")});
    const QByteArray marker("earlier");
    struct Case {
        bool bakBefore, bak1Before, doubleClick;
        QByteArray fileAfter;
        bool bakAfter, bak1After;
    };
    // .bak1 outranks .bak: with it present the address repair does not run and deletes an existing
    // .bak, as the last row shows without the second repair. The text has a single insertion line,
    // so the second repair changes nothing and fileAfter depends on the first.
    const Case cases[] = {
        {false, false, true, converted, true, true},
        {false, false, false, converted, true, false},
        {true, false, true, old, true, true}, // a second backup removed by hand: the second repair again
        {true, false, false, old, true, false},
        {false, true, true, old, false, true},
        {true, true, true, old, false, true},
        {true, true, false, old, false, true},
    };
    for (const Case& c : cases) {
        const QString name = QStringLiteral("bak %1, bak1 %2, %3")
                                 .arg(c.bakBefore)
                                 .arg(c.bak1Before)
                                 .arg(c.doubleClick ? QStringLiteral("double-click") : QStringLiteral("track bar"));
        QFile::remove(home.file(kPianoBak));
        QFile::remove(home.file(kPianoBak1));
        home.write(kPiano, old);
        if (c.bakBefore)
            home.write(kPianoBak, marker);
        if (c.bak1Before)
            home.write(kPianoBak1, marker);

        repairAddresses();
        if (c.doubleClick)
            RemoveRepeatedInsertionLines(home.file(kPiano));

        EXPECT_EQ(home.read(kPiano), c.fileAfter) << qPrintable(name);
        EXPECT_EQ(exists(kPianoBak), c.bakAfter) << qPrintable(name);
        EXPECT_EQ(exists(kPianoBak1), c.bak1After) << qPrintable(name);
        if (!c.bakBefore && c.bakAfter) {
            EXPECT_EQ(home.read(kPianoBak), old) << qPrintable(name);
        }
        // A case that starts with .bak is left out: its first repair is skipped, so .bak1 is made
        // from text that was not converted.
        if (!c.bakBefore && !c.bak1Before && c.bak1After) {
            EXPECT_EQ(home.read(kPianoBak1), converted) << qPrintable(name) << ": the text after the first repair";
        }
        if (c.bak1Before) {
            EXPECT_EQ(home.read(kPianoBak1), marker) << qPrintable(name);
        }
    }
}

TEST_F(VoiceSetRepairTest, FailuresLeaveTheFileAndNoBackup)
{
    // Nothing to repair: no backup appears.
    repairAddresses();
    RemoveRepeatedInsertionLines(home.file(kPiano));
    EXPECT_TRUE(brenkolt::test::treeOf(home.path()).isEmpty());

    // A file with LF endings grows when rewritten with CR LF: a file-size
    // limit of its own size lets the backup be made and the rewrite fail.
    QStringList kept;
    // Each kept line grows by one byte, while dropping F0F0 with its LF saves five: 314 bytes
    // become 314 - 5 + 21 = 330, over the limit. With fewer than six kept lines the rewrite would
    // fit.
    for (int i = 0; i < 20; ++i)
        kept << QStringLiteral("00002: C0 05");
    kept << insertion("02");
    const QByteArray original = "F0F0\n" + kept.join(QLatin1Char('\n')).toLatin1() + "\n";
    home.write(kPiano, original);
    {
        // Each repair says why it could not be made; both together say it once.
        brenkolt::test::FileSizeLimit full(original.size());
        // The braced list is built before the loop body runs, so all three calls happen in order
        // before the first check, each on what the one before left.
        for (const foundation::UserMessage& failed :
             {repairAddresses(), RemoveRepeatedInsertionLines(home.file(kPiano)),
              RepairVoiceSetFile(home.file(kPiano), home.path())}) {
            EXPECT_EQ(failed.key, QStringLiteral("7244"));
            EXPECT_EQ(failed.p1, QDir::toNativeSeparators(home.file(kPiano)));
            EXPECT_EQ(failed.p2, QStringLiteral("File too large"));
        }
    }
    EXPECT_EQ(home.read(kPiano), original);
    // A leftover .bak would make the next attempt skip the repair, and the old addresses would
    // stay.
    EXPECT_FALSE(exists(kPianoBak)) << "the repair is not marked done";
    EXPECT_FALSE(exists(kPianoBak1));
    EXPECT_FALSE(exists(kLog));

    // With room again both repairs run.
    EXPECT_EQ(repairAddresses().key, QStringLiteral("7201"));
    RemoveRepeatedInsertionLines(home.file(kPiano));
    // The twenty equal C0 05 lines are expected to stay: being repeated is not enough for removal,
    // as they are no insertion lines.
    kept.last() = QStringLiteral("00004: F0 43 10 4C 03 02 0C 7F F7\t;Eff Insertion");
    EXPECT_EQ(lines(kPiano), kept);
    EXPECT_EQ(home.read(kPianoBak), original);
}

} // namespace
} // namespace brenkolt::capture
