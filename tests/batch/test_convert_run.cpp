// Converting banks written to disk between keyboard models: what the
// converted files hold, the second file of a split Genos bank, the start
// checks, the overwrite question and the banks a run passes over.

#include "bank/keyboard_models.h"
#include "batch/convert_run.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::batch {
namespace {

using test::bankItem;
using test::bankNameItem;
using test::bankTextItem;
using test::BankBuilder;
using test::bankLengthErrors;
using test::memoryItems;
using test::memoryPos;
using test::readFileBytes;

// Positions count from 1, so {5, 70} puts 70 into p[4] and the remaining bytes stay zero. A
// position must lie between 1 and size, because the index is used as it comes.
QByteArray runPayload(int size, std::initializer_list<std::pair<int, int>> bytes = {})
{
    QByteArray p(size, '\0');
    for (const auto& [k, value] : bytes)
        p[k - 1] = char(value);
    return p;
}

// "Café" in the two encodings the models use.
const QByteArray kAnsiName = QByteArray("Caf\xE9 ");
// The é takes one byte in the ANSI form and two in UTF-8, so a name that changes encoding also
// changes length, and the lengths of the blocks around it must follow. That makes the accent the
// useful part of these names.
const QByteArray kUtf8Name = QByteArray("Caf\xC3\xA9 ");

// The two links differ in folder and extension, which lets a test tell an audio link from a MIDI
// link after a conversion has moved them to other items.
const QByteArray kRunAudio = "I:/AUDIO/Intro.wav";
const QByteArray kRunMidi = "I:/SONG/Tune.mid";

// A PSR-S910 memory: MIDI link in item 5 (volume in item 4), audio link in
// item 58 (volume values in item 71), a pedal setting (item 42).
QByteArray s910Memory(const QByteArray& name)
{
    // Bytes with a value here are the ones later tests look for: 90 in item 4, 80 and 70 in item
    // 71. The other payloads are zeros and matter only by their length, for example 15 bytes in
    // item 7 against 29 in a Genos 2 memory.
    return bankNameItem(kAnsiName + name) + bankItem(2, runPayload(10)) + bankItem(4, runPayload(18, {{1, 90}}))
           + bankTextItem(5, kRunMidi) + bankItem(7, runPayload(15)) + bankItem(10, runPayload(12))
           + bankItem(42, runPayload(3)) + bankTextItem(58, kRunAudio)
           + bankItem(71, runPayload(10, {{1, 80}, {5, 70}}));
}

// A Genos 2 memory: audio in song A, MIDI in song B, their values in 102,
// a third right-hand voice (item 23) and two of the Genos 2's long items.
QByteArray genos2Memory(const QByteArray& name)
{
    // The four values in item 102 all differ, so a value that lands in the wrong byte or comes
    // from the wrong song shows up. Bytes 1 and 5 belong to song A, bytes 11 and 15 to song B.
    return bankNameItem(kUtf8Name + name) + bankItem(2, runPayload(16)) + bankItem(7, runPayload(29))
           + bankItem(10, runPayload(20)) + bankItem(23, runPayload(71)) + bankTextItem(100, kRunAudio)
           + bankTextItem(101, kRunMidi)
           + bankItem(102, runPayload(21, {{1, 88}, {5, 66}, {11, 77}, {15, 55}}))
           + bankItem(0x79, runPayload(308)) + bankItem(0xA5, runPayload(308));
}

QByteArray genos1Memory(const QByteArray& name)
{
    return bankNameItem(kUtf8Name + name) + bankItem(2, runPayload(16)) + bankItem(7, runPayload(19))
           + bankTextItem(100, kRunAudio) + bankTextItem(101, kRunMidi) + bankItem(102, runPayload(21));
}

// A PSR-SX600 memory: MIDI in item 5, audio in item 64 with item 65.
QByteArray sx600Memory(const QByteArray& name)
{
    return bankNameItem(kUtf8Name + name) + bankItem(4, runPayload(18, {{1, 90}})) + bankTextItem(5, kRunMidi)
           + bankItem(7, runPayload(22)) + bankTextItem(64, kRunAudio)
           + bankItem(65, runPayload(10, {{1, 80}, {5, 70}}));
}

// Memory n takes entry n - 1. No entry is the ending of another, so endsWith() on a converted name
// identifies the source memory whichever encoding the name has.
const QList<QByteArray> kMemoryNames = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};

QByteArray s910Bank()
{
    // The first two arguments are the variant and model, which end up in header bytes 6 and 7.
    // This bank gets no tag block, unlike the Genos and PSR-SX banks below, so converting it to a
    // Genos 2 has to add one.
    BankBuilder b(12, 136, 16);
    for (int m = 0; m < 8; ++m)
        b.memory(s910Memory(kMemoryNames[m]));
    return b.build();
}

// A Genos 2 bank; `held` names the memories (1 to 10) that hold items.
QByteArray genos2Bank(const QList<int>& held)
{
    BankBuilder b(15, 185, 22);
    b.withTagBlock("Rock");
    // A memory that is not held is still added, as an empty one. Its place must be kept: with only
    // 1, 2 and 10 held, memory 10 has to stay the tenth and not become the third.
    for (int m = 1; m <= 10; ++m)
        b.memory(held.contains(m) ? genos2Memory(kMemoryNames[m - 1]) : QByteArray());
    return b.build();
}

QByteArray genos1Bank(const QList<int>& held)
{
    BankBuilder b(0, 66, 16);
    b.withTagBlock("Pop");
    for (int m = 1; m <= 10; ++m)
        b.memory(held.contains(m) ? genos1Memory(kMemoryNames[m - 1]) : QByteArray());
    return b.build();
}

QByteArray sx600Bank()
{
    BankBuilder b(15, 177, 22);
    b.withTagBlock();
    for (int m = 0; m < 8; ++m)
        b.memory(sx600Memory(kMemoryNames[m]));
    return b.build();
}

// The two lists decide whether a target with eight memories needs a second file: kAllTen leaves
// memories 9 and 10 over, kFirstEight leaves nothing over.
const QList<int> kAllTen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const QList<int> kFirstEight = {1, 2, 3, 4, 5, 6, 7, 8};

// The item of memory n with the id; empty when the memory lacks it.
QByteArray itemOf(const QByteArray& bank, int n, int id)
{
    for (const QByteArray& item : memoryItems(bank, n)) {
        // The cast matters for ids above 0x7F. Where char is signed, the byte 0xA5 would read as
        // -91 and never equal 165.
        if (quint8(item.at(3)) == id)
            return item;
    }
    return {};
}

// An item has 6 bytes ahead of its payload, so a 16-byte item has a payload of 10. The result is 0
// both for a missing item and for one without payload; the case tables use 0 to mean absent.
int payloadLength(const QByteArray& bank, int n, int id)
{
    const QByteArray item = itemOf(bank, n, id);
    return item.isEmpty() ? 0 : item.size() - 6;
}

QByteArray nameOf(const QByteArray& bank, int n)
{
    // For a memory without item 1, mid() works on an empty array and the name comes back empty.
    return itemOf(bank, n, 1).mid(6);
}

int memoryCount(const QByteArray& bank)
{
    // Counting stops at the first number memoryPos() reports as negative. Empty memories count
    // too, which is how an eight-memory bank converted to a Genos 2 is seen to have ten.
    int n = 0;
    while (memoryPos(bank, n + 1) >= 0)
        ++n;
    return n;
}

// The header's payload: the bytes before the first block, less "RGST01".
int headerPayload(const QByteArray& bank)
{
    // With the first "BHd" at offset 22 the result is 16, with it at 28 the result is 22. The
    // search starts at 20, ahead of both places. If no block is found the result is -7, which
    // matches no expected length.
    return int(bank.indexOf("BHd", 20)) - 6;
}

bool hasTagBlock(const QByteArray& bank)
{
    // The block after the first one starts 42 bytes further on. With a header payload of 22 the
    // first block is at 28, so the four bytes compared are those at 70. In a bank too short for
    // that, mid() returns less than four bytes and the answer is false.
    return bank.mid(headerPayload(bank) + 6 + 42, 4) == QByteArray("BHd\x02", 4);
}

// Stands in for the window during a run: it stores what the run reports and answers from preset
// fields. The lists grow with each call, apart from banks, which holds the last list shown.
// Because nothing is ever cleared, a test that starts a second run and wants separate records
// needs a second view.
class RecordingConvertView : public ConvertRunView {
public:
    void showBankList(const QStringList& list) override { banks = list; }
    void showProgress(int position, int maximum) override { progress << QPair<int, int>(position, maximum); }
    void showBankInProcess(const QString& path) override { status << path; }
    void showSourceType(const QString& name) override { sourceTypes << name; }
    void processPendingEvents() override { ++pumps; }
    bool exitRequested() const override { return exit; }
    bool ask(const foundation::UserMessage& question) override
    {
        // Key and first parameter are joined by a space, so one string comparison checks both
        // which question was put and which file it was about.
        questions << question.key + QLatin1Char(' ') + question.p1;
        return answer;
    }
    void tell(const foundation::UserMessage& message) override { told << message.key; }
    void showPlainMessage(const QString& text) override { plain << text; }

    QStringList banks, status, sourceTypes, questions, told, plain;
    QList<QPair<int, int>> progress;
    int pumps = 0;
    // Returned by exitRequested(); a test sets it to have the run stop.
    bool exit = false;
    // The reply to each question. It starts as yes, so a test that expects a refusal has to set it
    // to false before the run.
    bool answer = true;
};

// GoogleTest builds a new fixture for each test, so every test starts with its own empty src and
// out folders, and QTemporaryDir removes them afterwards. The constructor fills in the two folders
// only; a test has to set targetType itself before calling run().
class ConvertRunTest : public ::testing::Test {
protected:
    ConvertRunTest()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("src"));
        QDir(m_dir.path()).mkpath(QStringLiteral("out"));
        options.sourceFolder = src();
        options.targetFolder = out();
    }
    QString src() const { return m_dir.filePath(QStringLiteral("src")); }
    QString out() const { return m_dir.filePath(QStringLiteral("out")); }
    // The relative path may name subfolders. They are created first, since writing a file does not
    // create its folder.
    QString put(const QString& relative, const QByteArray& bytes)
    {
        const QString file = src() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(file).absolutePath());
        test::writeFileBytes(file, bytes);
        return file;
    }
    QByteArray result(const QString& relative) const { return readFileBytes(out() + QLatin1Char('/') + relative); }
    ConvertRunResult run() { return ConvertRegistrations(options, view); }

    QTemporaryDir m_dir;
    ConvertOptions options;
    RecordingConvertView view;
};

// One row of the conversion table: what to convert, how, and what the result must look like. The
// rows are brace-initialised by position, so a new field in the middle shifts the values of all
// existing rows.
struct PairCase {
    const char* label;
    // A function and not the bytes themselves, so that a row can call a bank builder with its own
    // list of held memories.
    std::function<QByteArray()> source;
    const char* targetType;
    bool expand;
    const char* modelName; // of the converted bank's header bytes 6 and 7
    int headerPayload;
    bool tagBlock;
    int memories;
    QByteArray name; // memory 1's name
    QList<QPair<int, int>> lengths; // memory 1: item id, payload length (0: absent)
    QList<int> secondFileNames; // memory n (from 1) of the second file named after memory n of the source; empty: none
};

TEST_F(ConvertRunTest, ConvertsBetweenModelPairs)
{
    // The first two rows differ only in expand: item 7 of the PSR-S910 has 15 bytes and becomes 29
    // when fields are expanded, but keeps its 15 otherwise. In the other direction fields are cut,
    // such as item 7 from 29 to 17 for the Tyros 5/76. The Genos 1 row with memories 1, 2 and 10
    // shows that the second file is packed: memory 10 becomes its first memory, with no gap for
    // the empty 9.
    const QList<PairCase> cases = {
        {"PSR-S910 to Genos 2, fields expanded", s910Bank, "Genos 2", true, "Genos 2", 22, true, 10,
         kUtf8Name + "One", {{2, 16}, {7, 29}, {10, 20}, {42, 0}, {5, 0}, {58, 0}, {102, 21}}, {}},
        {"PSR-S910 to Genos 2, fields kept", s910Bank, "Genos 2", false, "Genos 2", 22, true, 10,
         kUtf8Name + "One", {{2, 10}, {7, 15}, {10, 12}}, {}},
        {"Genos 2 to Tyros 5/76 with a second file", [] { return genos2Bank(kAllTen); }, "Tyros 5/76", false,
         "Tyros 5/76", 16, false, 8, kAnsiName + "One",
         {{2, 10}, {7, 17}, {10, 16}, {23, 52}, {100, 0}, {101, 0}, {102, 0}, {0x79, 0}, {0xA5, 0}}, {9, 10}},
        {"Genos 1 to Tyros 4, only memory 10 held", [] { return genos1Bank({1, 2, 10}); }, "Tyros 4", false,
         "Tyros 4", 16, false, 8, kAnsiName + "One", {{2, 10}, {7, 17}}, {10}},
        {"Genos 1 to PSR-S970 without a second file", [] { return genos1Bank(kFirstEight); }, "PSR-S970", false,
         "PSR-S970", 16, false, 8, kAnsiName + "One", {{7, 17}}, {}},
        {"Genos 2 to PSR-SX700", [] { return genos2Bank(kAllTen); }, "PSR-SX700", false, "PSR-SX700", 22, true,
         8, kUtf8Name + "One", {{7, 22}, {0x79, 216}, {0xA5, 0}, {23, 54}}, {9, 10}},
        {"Genos 2 to PSR-SX600", [] { return genos2Bank(kFirstEight); }, "PSR-SX600", false, "PSR-SX600", 22,
         true, 8, kUtf8Name + "One", {{23, 0}, {100, 0}, {101, 0}, {102, 0}, {65, 10}}, {}},
        {"PSR-SX600 to Genos 2", sx600Bank, "Genos 2", false, "Genos 2", 22, true, 10, kUtf8Name + "One",
         {{5, 0}, {64, 0}, {7, 22}, {102, 21}}, {}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row gets folders of its own. In a shared target the next BANK.RGT would meet the
        // previous one and bring up the overwrite question.
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("src"));
        QDir(dir.path()).mkpath(QStringLiteral("out"));
        const QByteArray sourceBytes = c.source();
        const QString source = dir.filePath(QStringLiteral("src/BANK.RGT"));
        test::writeFileBytes(source, sourceBytes);
        ConvertOptions o;
        o.sourceFolder = dir.filePath(QStringLiteral("src"));
        o.targetFolder = dir.filePath(QStringLiteral("out"));
        o.targetType = QLatin1String(c.targetType);
        o.expandBankFields = c.expand;
        // Kept, so that the newer models' long items go through the length pass.
        o.removeLiveControl = false;
        RecordingConvertView v;
        const ConvertRunResult r = ConvertRegistrations(o, v);

        EXPECT_EQ(r.end, ConvertRunResult::End::Finished);
        EXPECT_TRUE(v.told.isEmpty()) << qPrintable(v.told.join(' '));
        EXPECT_EQ(v.plain, QStringList{QLatin1String(kConversionFinished)});
        EXPECT_EQ(readFileBytes(source), sourceBytes) << "the source stays as it was";

        const QByteArray bank = readFileBytes(dir.filePath(QStringLiteral("out/BANK.RGT")));
        // The checks below read bytes 6 and 7 with at(), which needs a bank that long. ASSERT
        // leaves the test here, so the remaining rows do not run either.
        ASSERT_FALSE(bank.isEmpty());
        // bankLengthErrors() describes what it finds wrong, so an empty string means the nested
        // lengths agree.
        EXPECT_EQ(bankLengthErrors(bank), QString());
        EXPECT_EQ(bank.left(6), QByteArray("RGST01")) << "the magic bytes are no length";
        EXPECT_EQ(bank::KeyboardModelName(quint8(bank.at(6)), quint8(bank.at(7))), QLatin1String(c.modelName));
        EXPECT_EQ(headerPayload(bank), c.headerPayload);
        EXPECT_EQ(hasTagBlock(bank), c.tagBlock);
        EXPECT_EQ(memoryCount(bank), c.memories);
        EXPECT_EQ(nameOf(bank, 1), c.name);
        for (const auto& [id, length] : c.lengths)
            EXPECT_EQ(payloadLength(bank, 1, id), length) << "item " << id;
        // Runs only for targets with ten memories, from 10 down to 9. The rows with such a target
        // all start from an eight-memory bank, so both must be empty. A row whose source fills
        // memories 9 and 10 would not fit this check.
        for (int m = c.memories; m > 8; --m)
            EXPECT_TRUE(memoryItems(bank, m).isEmpty()) << "appended memory " << m;

        // The second file takes the base name with "-2" and a lower-case extension, whatever the
        // case of the source's extension. On a file system that distinguishes case, the exact
        // spelling matters here.
        const QString second = dir.filePath(QStringLiteral("out/BANK-2.rgt"));
        EXPECT_EQ(QFileInfo::exists(second), !c.secondFileNames.isEmpty());
        EXPECT_EQ(r.written.size(), c.secondFileNames.isEmpty() ? 1 : 2);
        if (!c.secondFileNames.isEmpty()) {
            const QByteArray split = readFileBytes(second);
            EXPECT_EQ(bankLengthErrors(split), QString());
            EXPECT_EQ(memoryCount(split), 8);
            // The first eight bytes are the magic bytes plus the two model bytes, so both halves
            // must name the same keyboard.
            EXPECT_EQ(split.left(8), bank.left(8));
            for (int m = 1; m <= 8; ++m) {
                // For {9, 10}, m = 1 gives 9, m = 2 gives 10 and m = 3 to 8 give 0, meaning an
                // empty memory. For {10}, m = 1 already gives 10.
                const int from = m <= c.secondFileNames.size() ? c.secondFileNames.at(m - 1) : 0;
                if (from == 0)
                    EXPECT_TRUE(memoryItems(split, m).isEmpty()) << "memory " << m;
                else
                    EXPECT_TRUE(nameOf(split, m).endsWith(kMemoryNames.at(from - 1))) << "memory " << m;
            }
            // Memory 8 must still be the source's eighth when 9 and 10 have moved out. The row
            // with only memory 10 in its second file is left out, because its source has nothing
            // in memory 8.
            if (c.secondFileNames.contains(9)) {
                EXPECT_TRUE(nameOf(bank, 8).endsWith("Eight"));
            }
        }
    }
}

// One bank converted alone into a folder of its own; the converted bytes.
QByteArray convertedBank(const QByteArray& source, const char* targetType)
{
    // The source lies beside the out folder and not in it, since a source file inside the target
    // folder is refused. Options not set here keep their defaults. The run's result is dropped, so
    // a failed run becomes visible only through the checks the callers make on the returned bytes.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("out"));
    test::writeFileBytes(dir.filePath(QStringLiteral("BANK.RGT")), source);
    ConvertOptions o;
    o.sourceFile = dir.filePath(QStringLiteral("BANK.RGT"));
    o.targetFolder = dir.filePath(QStringLiteral("out"));
    o.targetType = QLatin1String(targetType);
    RecordingConvertView v;
    ConvertRegistrations(o, v);
    return readFileBytes(dir.filePath(QStringLiteral("out/BANK.RGT")));
}

TEST_F(ConvertRunTest, SongLinksLandWhereTheTargetKeepsThem)
{
    struct LinkCase {
        const char* label;
        std::function<QByteArray()> source;
        const char* targetType;
        QList<QPair<int, QByteArray>> links; // memory 1: item id, link text
        // Item and byte share one number: 102 * 100 + 11 is 10211, which splits into item 102 by
        // division and byte 11 by remainder. This works for payload bytes 1 to 99.
        QList<QPair<int, int>> values;       // memory 1: (item id * 100 + payload byte), value
    };
    const QList<LinkCase> cases = {
        // The audio values of item 71 go to song A's bytes 1 and 5, the MIDI
        // volume of item 4 to song B's byte 11, whose byte 15 is cleared.
        {"PSR-S910 to Genos 2", s910Bank, "Genos 2", {{100, kRunAudio}, {101, kRunMidi}},
         {{102 * 100 + 1, 80}, {102 * 100 + 5, 70}, {102 * 100 + 11, 90}, {102 * 100 + 15, 0}}},
        {"Genos 2 to Tyros 5/76", [] { return genos2Bank(kAllTen); }, "Tyros 5/76", {{58, kRunAudio}, {5, kRunMidi}},
         {{71 * 100 + 1, 88}, {71 * 100 + 5, 66}}},
        {"Genos 2 to PSR-SX700", [] { return genos2Bank(kAllTen); }, "PSR-SX700", {{100, kRunAudio}, {101, kRunMidi}},
         {}},
        // The PSR-SX600 keeps its links in items 5 and 64 after the length pass.
        {"Genos 2 to PSR-SX600", [] { return genos2Bank(kFirstEight); }, "PSR-SX600", {{5, kRunMidi}, {64, kRunAudio}},
         {{65 * 100 + 1, 88}, {65 * 100 + 5, 66}}},
        {"PSR-SX600 to Genos 2", sx600Bank, "Genos 2", {{100, kRunAudio}, {101, kRunMidi}}, {}},
        // The PSR-S750 keeps its audio link in item 58, as the PSR-S910 does.
        {"Genos 2 to PSR-S750", [] { return genos2Bank(kFirstEight); }, "PSR-S750", {{58, kRunAudio}, {5, kRunMidi}},
         {}},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray bank = convertedBank(c.source(), c.targetType);
        EXPECT_EQ(bankLengthErrors(bank), QString());
        for (const auto& [id, text] : c.links)
            EXPECT_EQ(itemOf(bank, 1, id).mid(8), text) << "item " << id;
        // Payload byte 1 sits at offset 6 of the item, hence 5 + where % 100: for 10211 that is
        // offset 16. The item must be known to exist first, because at() may not be called on an
        // empty array.
        for (const auto& [where, value] : c.values) {
            const QByteArray item = itemOf(bank, 1, where / 100);
            ASSERT_FALSE(item.isEmpty()) << "item " << where / 100;
            EXPECT_EQ(quint8(item.at(5 + where % 100)), value) << "item " << where / 100 << " byte " << where % 100;
        }
    }
}

// A song-item memory whose song A and song B hold the given links (empty:
// the song item is missing), with their values in item 102.
QByteArray songItemsBank(quint8 variant, quint8 model, const QByteArray& songA, const QByteArray& songB)
{
    // Only memory 1 holds items; 2 to 8 are empty. Item 102 is written even when one of the links
    // is missing, so its values for that song are then present without a song to go with them.
    QByteArray memory = bankNameItem(kUtf8Name + "One") + bankItem(2, runPayload(16)) + bankItem(7, runPayload(29))
                        + bankItem(10, runPayload(20));
    if (!songA.isEmpty())
        memory += bankTextItem(100, songA);
    if (!songB.isEmpty())
        memory += bankTextItem(101, songB);
    memory += bankItem(102, runPayload(21, {{1, 88}, {5, 66}, {11, 77}, {15, 55}}));
    BankBuilder b(variant, model, 22);
    b.withTagBlock();
    b.memory(memory);
    for (int m = 2; m <= 8; ++m)
        b.memory();
    return b.build();
}

TEST_F(ConvertRunTest, ASongLinkReachesAnOlderModelFromTheSongThatHoldsIt)
{
    const QByteArray outro = "I:/AUDIO/Outro.mp3";
    struct AudioCase {
        const char* label;
        quint8 variant, model; // header bytes 6 and 7 of the source
        QByteArray songA, songB;
        const char* targetType;
        int audioItem;
        QByteArray audio; // the link expected in the target's audio item
        // The default lets a row leave the field out; item 5 is then not compared.
        QByteArray midi = {}; // when given, the link expected in item 5
    };
    // The models differ when both songs are audio: those with the link in item 58 get Outro.mp3
    // from song B, while the PSR-S970, with item 64, gets Intro.wav from song A. With audio in
    // just one song, that song's link is expected, and a MIDI link in the other song must not take
    // its place.
    const QList<AudioCase> cases = {
        // Of two audio songs the item-58 models keep song B.
        {"Genos 2, audio in both songs, to Tyros 5/76", 15, 185, kRunAudio, outro, "Tyros 5/76", 58, outro},
        {"Genos 2, audio in both songs, to PSR-S910", 15, 185, kRunAudio, outro, "PSR-S910", 58, outro},
        {"Genos 2, audio in song B only, to Tyros 4", 15, 185, {}, outro, "Tyros 4", 58, outro},
        {"Genos 2, audio in song B only, to PSR-S970", 15, 185, {}, outro, "PSR-S970", 64, outro},
        {"Genos 2, MIDI in song A and audio in song B, to PSR-S970", 15, 185, kRunMidi, outro, "PSR-S970", 64,
         outro, kRunMidi},
        {"Genos 2, audio in both songs, to PSR-S970", 15, 185, kRunAudio, outro, "PSR-S970", 64, kRunAudio},
        {"Genos 2, audio in song A, to PSR-S970", 15, 185, kRunAudio, kRunMidi, "PSR-S970", 64, kRunAudio},
        {"PSR-SX700, MIDI in song A and audio in song B, to Tyros 4", 15, 173, kRunMidi, outro, "Tyros 4", 58,
         outro, kRunMidi},
        {"PSR-SX700, audio in song A only, to PSR-S970", 15, 173, kRunAudio, {}, "PSR-S970", 64, kRunAudio},
    };
    for (const AudioCase& c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray bank = convertedBank(songItemsBank(c.variant, c.model, c.songA, c.songB), c.targetType);
        EXPECT_EQ(bankLengthErrors(bank), QString());
        // The link text starts at offset 8: 6 bytes ahead of the payload, then 2 bytes before the
        // text itself.
        EXPECT_EQ(itemOf(bank, 1, c.audioItem).mid(8), c.audio);
        if (!c.midi.isEmpty()) {
            EXPECT_EQ(itemOf(bank, 1, 5).mid(8), c.midi);
        }
    }
}

TEST_F(ConvertRunTest, MemoryOptionsApplyToEveryMemory)
{
    options.targetType = QStringLiteral("Tyros 4");
    // The source's items 7 and 10 hold only zeros, so the split points and the ACMP value checked
    // below can come only from the conversion. removeMidi must take the MIDI items away and leave
    // the audio link in item 58 alone.
    options.removePedal = false;
    options.removeMidi = true;
    options.setSplitPointFs2 = true;
    options.acmpOn = true;
    put(QStringLiteral("BANK.RGT"), s910Bank());
    run();
    const QByteArray bank = result(QStringLiteral("BANK.RGT"));
    EXPECT_EQ(bankLengthErrors(bank), QString());
    for (int m = 1; m <= 8; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(payloadLength(bank, m, 42), 3) << "the pedal setting stays when its box is off";
        for (const int id : {3, 4, 5})
            EXPECT_EQ(payloadLength(bank, m, id), 0) << "item " << id;
        EXPECT_EQ(itemOf(bank, m, 58).mid(8), kRunAudio);
        const QByteArray item7 = itemOf(bank, m, 7);
        // Payload bytes 7 and 8 hold two split points, both 0x36, which is 54 or F#2. The one in
        // item 10, byte 11, is expected a semitone higher, at 55.
        EXPECT_EQ(item7.mid(5 + 7, 2), QByteArray("\x36\x36")) << "split points F#2";
        EXPECT_EQ(quint8(item7.at(5 + 3)), 127) << "ACMP on";
        EXPECT_EQ(quint8(itemOf(bank, m, 10).at(5 + 11)), 55) << "split point G2";
    }
}

TEST_F(ConvertRunTest, BanksOfSubFoldersKeepTheirFolderBelowTheTarget)
{
    options.targetType = QStringLiteral("Genos 2");
    put(QStringLiteral("ROOT.RGT"), s910Bank());
    put(QStringLiteral("A/B/DEEP.RGT"), s910Bank());
    const ConvertRunResult r = run();
    EXPECT_EQ(r.written.size(), 2);
    EXPECT_FALSE(result(QStringLiteral("ROOT.RGT")).isEmpty());
    // The folder names below the source are joined without a separator, so A/B becomes the single
    // folder AB in the target.
    EXPECT_FALSE(result(QStringLiteral("AB/DEEP.RGT")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(out() + QStringLiteral("/DEEP.RGT"))) << "nothing half-done in the target root";
    EXPECT_EQ(view.banks.size(), 2);
    // Each bank done moves the bar on; the end leaves it full.
    EXPECT_EQ(view.progress, (QList<QPair<int, int>>{{0, 2}, {1, 2}, {1, 2}, {2, 2}}));
    // The last path reported is empty, which clears the display of the bank in process once the
    // run is over.
    EXPECT_EQ(view.status.last(), QString());
}

// Every row starts from options that would convert one bank, then spoils one setting, so the
// message it gets belongs to that setting. A refused run must leave the target folder empty and
// must not show the closing text.
TEST_F(ConvertRunTest, StartChecksRefuseInTheirOrder)
{
    struct StartCase {
        const char* label;
        std::function<void(ConvertOptions&, const QString& root)> setUp;
        const char* key;
    };
    // Some rows also pin down precedence. With the empty target as source folder there are no
    // banks either, yet 22204 is expected and not 22207. X.RGT is never created, so that check
    // goes by the path alone. CVP-609 is a name the program knows for source banks, but it is not
    // accepted as a target.
    const QList<StartCase> cases = {
        {"target folder missing", [](ConvertOptions& o, const QString& root) { o.targetFolder = root + "/none"; },
         "22203"},
        {"source folder is the target", [](ConvertOptions& o, const QString&) { o.sourceFolder = o.targetFolder; },
         "22204"},
        {"source file lies in the target",
         [](ConvertOptions& o, const QString&) { o.sourceFile = o.targetFolder + "/X.RGT"; }, "22204"},
        {"no target type", [](ConvertOptions& o, const QString&) { o.targetType.clear(); }, "22205"},
        {"the placeholder text", [](ConvertOptions& o, const QString&) { o.targetType = "Target type"; }, "22205"},
        {"a model that is not listed", [](ConvertOptions& o, const QString&) { o.targetType = "CVP-609"; }, "22205"},
        {"relative source", [](ConvertOptions& o, const QString&) { o.sourceFolder = "src"; }, "22206"},
        {"no banks in the source", [](ConvertOptions& o, const QString& root) { o.sourceFolder = root + "/empty"; },
         "22207"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("src"));
        QDir(dir.path()).mkpath(QStringLiteral("out"));
        QDir(dir.path()).mkpath(QStringLiteral("empty"));
        test::writeFileBytes(dir.filePath(QStringLiteral("src/BANK.RGT")), s910Bank());
        ConvertOptions o;
        o.sourceFolder = dir.filePath(QStringLiteral("src"));
        o.targetFolder = dir.filePath(QStringLiteral("out"));
        o.targetType = QStringLiteral("Genos 2");
        // Applied last, so that the row's change is not overwritten by the valid settings above.
        c.setUp(o, dir.path());
        RecordingConvertView v;
        const ConvertRunResult r = ConvertRegistrations(o, v);
        EXPECT_EQ(r.end, ConvertRunResult::End::Refused);
        EXPECT_EQ(v.told, QStringList{QLatin1String(c.key)});
        EXPECT_TRUE(v.plain.isEmpty());
        EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("out"))).isEmpty());
    }
}

TEST_F(ConvertRunTest, TheOverwriteQuestionIsAskedOnceAndNoEndsTheRun)
{
    options.targetType = QStringLiteral("Genos 2");
    put(QStringLiteral("A.RGT"), s910Bank());
    put(QStringLiteral("B.RGT"), s910Bank());
    put(QStringLiteral("C.RGT"), s910Bank());
    test::writeFileBytes(out() + QStringLiteral("/B.RGT"), "old");
    test::writeFileBytes(out() + QStringLiteral("/C.RGT"), "old");

    // A.RGT has no counterpart in the target and is converted before any question. B.RGT meets an
    // existing file, the answer is no, and the run ends without reaching C.RGT.
    view.answer = false;
    ConvertRunResult r = run();
    EXPECT_EQ(r.end, ConvertRunResult::End::Declined);
    EXPECT_EQ(view.questions, QStringList{"22213 " + out() + "/B.RGT"});
    EXPECT_EQ(result(QStringLiteral("B.RGT")), QByteArray("old"));
    EXPECT_EQ(r.written, QStringList{out() + "/A.RGT"}) << "the bank before the question was written";
    EXPECT_TRUE(view.plain.isEmpty()) << "no closing message";

    // The target now also holds A.RGT from the first run, so all three files exist. The question
    // comes up for one of them, and the yes covers the other two. A new view is needed because the
    // fixture's already holds a question and still answers no.
    RecordingConvertView yes;
    r = ConvertRegistrations(options, yes);
    EXPECT_EQ(r.end, ConvertRunResult::End::Finished);
    EXPECT_EQ(yes.questions.size(), 1) << "once per run";
    EXPECT_EQ(r.written.size(), 3);
    EXPECT_EQ(bankLengthErrors(result(QStringLiteral("C.RGT"))), QString());
}

TEST_F(ConvertRunTest, BanksThatCannotBeConvertedArePassedOver)
{
    options.targetType = QStringLiteral("Genos 2");
    const QByteArray already = genos2Bank(kFirstEight);
    const QByteArray cvp = BankBuilder(0, 163).memory(s910Memory("Cvp")).build();
    // Its header names a PSR-S910, a model that can be converted, so what stops this bank is the
    // missing end.
    const QByteArray noEnd = BankBuilder(12, 136).memory(s910Memory("Open")).withoutEnd().build();
    // The leading digits fix the order of the banks, on which the expected lists of messages and
    // source types depend. The bank that can be converted comes last, to show that the run goes on
    // after the ones it passes over.
    put(QStringLiteral("1ALREADY.RGT"), already);
    put(QStringLiteral("2CVP.RGT"), cvp);
    put(QStringLiteral("3NOEND.RGT"), noEnd);
    put(QStringLiteral("4GOOD.RGT"), s910Bank());

    const ConvertRunResult r = run();
    EXPECT_EQ(r.end, ConvertRunResult::End::Finished);
    EXPECT_EQ(r.written, QStringList{out() + "/4GOOD.RGT"});
    EXPECT_EQ(r.passedOver, 3);
    EXPECT_EQ(view.told, (QStringList{"22202", "7850"})) << "a bank of the target model passes silently";
    // The source type is reported before a bank is passed over, so all four banks appear here
    // although only one is written.
    EXPECT_EQ(view.sourceTypes, (QStringList{"Genos 2", "CVP-609", "PSR-S910", "PSR-S910"}));
    EXPECT_EQ(readFileBytes(src() + "/3NOEND.RGT"), noEnd);
}

TEST_F(ConvertRunTest, ExitEndsTheRunAfterTheBankInHand)
{
    options.targetType = QStringLiteral("Genos 2");
    put(QStringLiteral("A.RGT"), s910Bank());
    put(QStringLiteral("B.RGT"), s910Bank());
    // Exit is asked for while the first bank is converted.
    struct ExitAfterFirst final : RecordingConvertView {
        void showSourceType(const QString& name) override
        {
            // The base method is called first so that the type is still recorded.
            RecordingConvertView::showSourceType(name);
            exit = true;
        }
    } exiting;
    const ConvertRunResult r = ConvertRegistrations(options, exiting);
    EXPECT_EQ(r.end, ConvertRunResult::End::Stopped);
    EXPECT_EQ(r.written, QStringList{out() + "/A.RGT"});
    EXPECT_EQ(bankLengthErrors(result(QStringLiteral("A.RGT"))), QString());
    EXPECT_TRUE(exiting.plain.isEmpty());
}

} // namespace
} // namespace brenkolt::batch
