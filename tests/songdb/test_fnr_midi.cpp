// FNR MIDI files: the bytes, the names, reading back and the pool command.

#include "songdb/fnr_midi_file.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenkolt::songdb {
namespace {

// One fixed file, in which the channel and the number vary. Channel 3 shows as nibble 2 in B2 and
// C2, since MIDI counts channels from 0. The number is written in base 128 because a MIDI data
// byte holds seven bits: 300 = 0 x 16384 + 2 x 128 + 44 gives 00, 02 and 2C.
TEST(FnrMidiFile, BytesFollowTheTemplateWithChannelAndNumber)
{
    const QByteArray bytes = FnrMidiBytes(300, 3);
    ASSERT_EQ(bytes.size(), 47);
    EXPECT_EQ(bytes.toHex(' ').toUpper(),
              QByteArray("4D 54 68 64 00 00 00 06 00 00 00 01 07 80 4D 54 72 6B 00 00 00 19 "
                         "00 B2 0A 23 00 B2 0A 33 00 B2 00 64 00 20 00 00 C2 02 00 C2 2C 00 FF 2F 00"));
    struct Case {
        int n;
        QByteArray data; // bytes 36, 39, 42
    };
    // The explicit length 3 is needed because a plain string constructor would stop at the first
    // zero byte. Three times 7F makes 2097151 the highest number.
    for (const Case& c : {Case{16384, QByteArray("\x01\x00\x00", 3)}, Case{127, QByteArray("\x00\x00\x7F", 3)},
                          Case{kFnrMaxNumber, QByteArray("\x7F\x7F\x7F", 3)}}) {
        const QByteArray b = FnrMidiBytes(c.n, 1);
        // Starting from an empty QByteArray makes + append bytes; three chars alone would be added
        // up as integers.
        EXPECT_EQ(QByteArray() + b.at(36) + b.at(39) + b.at(42), c.data) << c.n;
        EXPECT_EQ(fnrNumberFromBytes(b, 1), c.n);
    }
    // Numbers outside 1 to kFnrMaxNumber give no bytes at all instead of a wrapped number.
    EXPECT_TRUE(FnrMidiBytes(kFnrMaxNumber + 1, 1).isEmpty());
    EXPECT_TRUE(FnrMidiBytes(0, 1).isEmpty());
    EXPECT_EQ(fnrNumberFromBytes(FnrMidiBytes(5, 1), 2), kNoFnrNumber);
    // One byte too many is enough to refuse the file, even though its number could still be read.
    EXPECT_EQ(fnrNumberFromBytes(FnrMidiBytes(5, 1) + "x", 1), kNoFnrNumber);
}

TEST(FnrMidiFile, LinkNamesDropTheTimeSignaturePart)
{
    // The part from the plus sign on is dropped and the second argument follows the @, so banks
    // that differ just in that part share one link name.
    EXPECT_EQ(fnrLinkFileName(QStringLiteral("Song+3.S917.RGT"), 4), QStringLiteral("Song@4.S835.mid"));
    EXPECT_EQ(fnrLinkFileName(QStringLiteral("Song.S917.RGT"), 0), QStringLiteral("Song@0.S835.mid"));
    EXPECT_EQ(fnrPoolFileName(42), QStringLiteral("42.S835.mid"));
    EXPECT_TRUE(isFnrLinkFileName(QStringLiteral("Song@12.S835.MID")));
    EXPECT_FALSE(isFnrLinkFileName(QStringLiteral("Song.mid")));
    EXPECT_FALSE(isFnrLinkFileName(QStringLiteral("42.S835.mid")));
    EXPECT_EQ(fnrInputCaption(3), QStringLiteral("Create MIDI files with the channel CH03"));
}

TEST(FnrMidiFile, ReadingChecksTheChannelAndRaisesTheCounter)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("Pop")));
    test::writeFileBytes(dir.filePath(QStringLiteral("Pop/Song@4.S835.mid")), FnrMidiBytes(300, 1));
    int counter = 10;
    // Song+3 leads to the stored Song@4 file. The counter is passed by reference and rises from 10
    // to the 300 that was read.
    EXPECT_EQ(ReadFnrMidiNumber(dir.path(), QStringLiteral("Pop"), QStringLiteral("Song+3.S917.RGT"), 5, 4, 1, counter),
              300);
    EXPECT_EQ(counter, 300);
    EXPECT_EQ(ReadFnrMidiNumber(dir.path(), QStringLiteral("Pop"), QStringLiteral("Song.S917.RGT"), 5, 4, 2, counter),
              kNoFnrNumber);
    // A zero in the fourth argument gives no number, although file and channel match.
    EXPECT_EQ(ReadFnrMidiNumber(dir.path(), QStringLiteral("Pop"), QStringLiteral("Song.S917.RGT"), 0, 4, 1, counter),
              kNoFnrNumber);
    EXPECT_EQ(ReadFnrMidiNumber(dir.path(), QStringLiteral("Pop"), QStringLiteral("Song.S917.RGT"), 5, 5, 1, counter),
              kNoFnrNumber);
}

TEST(FnrMidiFile, PoolCommandNumbersOnAndRefusesWhatCannotBeEncoded)
{
    QTemporaryDir dir;
    const QString programDir = dir.path() + QLatin1Char('/');
    int counter = 41;
    QDir().mkpath(programDir + QStringLiteral("MidiPagePool"));
    // Number 43 is taken beforehand: the command leaves that file alone but still uses up the
    // number, so three files from 41 end at 44.
    test::writeFileBytes(programDir + QStringLiteral("MidiPagePool/43.S835.mid"), "keep");
    FnrPoolOutcome out = createFnrPoolFiles(QStringLiteral("3"), 2, counter, programDir);
    EXPECT_EQ(counter, 44);
    EXPECT_EQ(out.message.key, QStringLiteral("2404"));
    EXPECT_EQ(out.timedMs, 2000);
    EXPECT_TRUE(out.filesMade);
    EXPECT_EQ(test::readFileBytes(programDir + QStringLiteral("MidiPagePool/42.S835.mid")), FnrMidiBytes(42, 2));
    EXPECT_EQ(test::readFileBytes(programDir + QStringLiteral("MidiPagePool/43.S835.mid")), QByteArray("keep"));
    EXPECT_EQ(out.lastFile, programDir + QStringLiteral("MidiPagePool/44.S835.mid"));

    out = createFnrPoolFiles(QStringLiteral("abc"), 2, counter, programDir);
    EXPECT_EQ(out.message.key, QStringLiteral("2403"));
    EXPECT_EQ(out.timedMs, 4000);
    out = createFnrPoolFiles(QStringLiteral("0"), 2, counter, programDir);
    EXPECT_TRUE(out.message.isEmpty());
    EXPECT_FALSE(out.filesMade);

    // Two more numbers would end one above the maximum. The whole order is refused, although the
    // first number would still fit.
    counter = kFnrMaxNumber - 1;
    out = createFnrPoolFiles(QStringLiteral("2"), 2, counter, programDir);
    EXPECT_EQ(out.message.key, QStringLiteral("2496"));
    EXPECT_EQ(counter, kFnrMaxNumber - 1);
    EXPECT_FALSE(out.filesMade);
}

} // namespace
} // namespace brenkolt::songdb
