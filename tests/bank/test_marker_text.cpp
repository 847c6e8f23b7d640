// Every bank tool on a sound Genos bank whose memories 2 and 10 link "I:/SONG/
// FEnd of the Road.mid" and keep a text holding "BHd" and "GPm": each must do
// what it does on the same bank with those texts spelt otherwise, byte for
// byte. A tool that finds its memory, item or end by looking for the marker
// bytes cuts, shifts or misses here.

#include "bank/bank_analyzer.h"
#include "bank/bank_image.h"
#include "bank/bank_names_tags.h"
#include "bank/bank_walk.h"
#include "bank/catalogues.h"
#include "bank/chunk_writers.h"
#include "bank/content_engine.h"
#include "bank/default_bank.h"
#include "bank/file_links.h"
#include "bank/registration_namer.h"
#include "bank/song_link_queries.h"
#include "tests/bank/bank_test_files.h"
#include "tests/support/real_header_bank.h"

#include <QDir>

#include <functional>

namespace brenkolt::bank {
namespace {

using test::bankItem;
using test::bankLengthErrors;
using test::bankNameItem;
using test::bankTextItem;
using test::readFileBytes;

// The texts that read as markers, and the same texts spelt so that they do not.
struct Spelling {
    // Both spellings must have the same number of bytes. The swap is made in a finished bank,
    // where a longer or shorter text would make the stored lengths wrong.
    QByteArray from;
    QByteArray to;
};
// The second pair gives its size because a plain literal would end at the zero byte, and that byte
// is part of what is searched for.
const QList<Spelling> kMarkerTexts = {{"Fand of the Road", "FEnd of the Road"},
                                      {QByteArray("Bxd\0", 4), QByteArray("BHd\0", 4)},
                                      {"Gxmd", "GPmd"}};

// Works on its own copy. It respells a whole bank as well as the result of a tool run, so texts
// quoted in a result change in the same way.
QByteArray withMarkers(QByteArray bytes)
{
    for (const Spelling& s : kMarkerTexts)
        bytes.replace(s.from, s.to);
    return bytes;
}

// Ten memories named with umlauts; memories 2 and 10 link the song whose
// name starts with "FEnd" and an audio song, and keep a cue text holding a
// memory block's and an item's marker ("GPm" followed by the id of song A);
// memory 5 links a page-call file. Memory 1 is empty when `firstEmpty`.
QByteArray tenMemoryBank(bool markers, bool firstEmpty = false)
{
    QList<QByteArray> memories;
    for (int m = 1; m <= 10; ++m) {
        if (m == 1 && firstEmpty) {
            // The empty entry holds the place of memory 1 in the list, so memory 2 stays the
            // second entry.
            memories << QByteArray();
            continue;
        }
        const bool road = m == 2 || m == 10;
        // The literals are split after \xBC and \x9F because the next letters, "b" and "e", are
        // hex digits and would be read as part of the escape.
        QByteArray items = bankNameItem("Tr\xC3\xA4ume " + QByteArray::number(m) + " \xC3\xBC" "ber Stra\xC3\x9F" "en")
            + bankItem(4, QByteArray::fromHex("6400")) + bankItem(41, QByteArray::fromHex("0000010a0082"));
        // The size 21 is needed to get past the zero bytes inside the text. After the swap, "GPm"
        // is followed by "d", which is byte 100, the id under which the song link is stored below.
        if (road)
            items += bankTextItem(58, QByteArray("Cue Bxd\0\0\0 Gxmd\0\x10 end", 21));
        items += bankItem(71, QByteArray::fromHex("4700000006"));
        QByteArray song = "I:/SONG/Lied " + QByteArray::number(m) + ".mid";
        if (road)
            song = "I:/SONG/Fand of the Road.mid";
        else if (m == 5)
            song = "I:/FNR/Seite 5@S835.mid";
        items += bankTextItem(100, song);
        if (road)
            items += bankTextItem(101, "I:/AUDIO/Applaus.wav");
        items += bankItem(102, QByteArray::fromHex("5a000100040000000000500000006400"));
        memories << items;
    }
    // The lengths are set while the texts are still harmless; the swap then changes bytes in place
    // and moves nothing.
    const QByteArray bank = test::rgstGenosBank(memories);
    return markers ? withMarkers(bank) : bank;
}

// Built at the first call and shared by all later ones.
const Catalogues& builtInCatalogues()
{
    static const Catalogues c = Catalogues::builtIn();
    return c;
}

class MarkerText : public test::BankFiles {};

// A tool run on the bank file `file`; what it gives back (the file's bytes,
// a list, a summary) is compared.
struct ToolCase {
    const char* tool;
    // The result must not contain the path of `file` or `dir`: the plain and the marked run use
    // different folders, and a path would make equal results differ.
    std::function<QByteArray(const QString& file, const QString& dir)> run;
    bool firstEmpty = false;
};

// The edit has already run when this body reads the file, because it is an argument of the call.
// Its result goes in front of the bytes, so a refused edit differs from a written one even when
// the files are equal.
QByteArray afterEdit(BankEdit edit, const QString& file)
{
    return QByteArray::number(int(edit)) + ':' + readFileBytes(file);
}

// The closing line break keeps lists apart when they are put together: an empty list followed by
// "a" gives "\na\n", the other way round "a\n\n".
QByteArray joinedLines(const QStringList& list)
{
    return list.join(QLatin1Char('\n')).toUtf8() + '\n';
}

const QList<ToolCase>& toolCases()
{
    static const QList<ToolCase> cases = {
        {"rename memory 3",
         [](const QString& file, const QString&) {
             // Memory 3 has no marker text itself but lies behind memory 2, so a search from the
             // start of the file would meet the false markers first.
             RegistrationNamer namer;
             namer.ConfirmRegistrationRename = false;
             return afterEdit(namer.SetRegistrationName(file, QStringLiteral("3"), "St\xC3\xA4ndchen"), file);
         }},
        {"rename memory 10",
         [](const QString& file, const QString&) {
             RegistrationNamer namer;
             namer.ConfirmRegistrationRename = false;
             // The name text shrinks from 25 bytes to 7, so the items behind it, the cue text with
             // the markers among them, have to move.
             return afterEdit(namer.SetRegistrationName(file, QStringLiteral("10"), "Gr\xC3\xBC\xC3\x9F" "e"), file);
         }},
        {"new link text in memory 3",
         [](const QString& file, const QString&) {
             // The link text grows from 18 to 30 bytes, which pushes back all the memories that
             // follow.
             return afterEdit(WriteTextChunk(file, "I:/SONG/L\xC3\xA4nger als vorher.mid", 3, 100), file);
         }},
        {"new cue text in memory 10",
         [](const QString& file, const QString&) {
             // Replaces the very text that holds the markers, 21 bytes, by one of 4; its end has
             // to come from the item's length.
             return afterEdit(WriteTextChunk(file, "Ende", 10, 58), file);
         }},
        {"item added to memory 10",
         [](const QString& file, const QString&) { return afterEdit(WriteTypedChunk(file, 10, 5), file); }},
        {"items deleted from memories 3 and 10",
         [](const QString& file, const QString&) {
             // The second deletion works on the file the first one wrote, and the bytes after each
             // step are compared. Item 41 lies before the marker text of memory 10.
             const QByteArray first = afterEdit(DeleteMemoryItem(file, 3, 102), file);
             return first + afterEdit(DeleteMemoryItem(file, 10, 41), file);
         }},
        {"link folder changed in memory 10",
         [](const QString& file, const QString&) {
             return afterEdit(RelinkItemDirectory(file, 10, 100, QStringLiteral("I:/SONG/"),
                                                  QStringLiteral("I:/SONGS/Neu/")),
                              file);
         }},
        {"link folder stripped in memory 2",
         [](const QString& file, const QString&) {
             return afterEdit(StripLinkDirectory(file, QStringLiteral("2"), QStringLiteral("100")), file);
         }},
        {"song volume set in memory 10",
         [](const QString& file, const QString&) {
             // Item 71 lies behind the cue text in memory 10, so the way to it leads past both
             // false markers.
             return afterEdit(SetBankItemValue(file, QStringLiteral("x.mid"), QString(), 10, 71, {77, true}), file);
         }},
        {"song types and page-call memories",
         [](const QString& file, const QString&) {
             QByteArray out;
             // One memory with an ordinary song, the one with the page-call file, and one with the
             // marker texts.
             for (const QString& memory : {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("10")}) {
                 const MemorySongTypesAnswer answer = GetMemorySongTypes(file, memory, QStringLiteral("MID"));
                 out += answer.types.toUtf8() + '/' + answer.note.key.toUtf8() + '|';
             }
             PerMemory<bool> flags{};
             out += FindS835Memories(file, flags) ? "fnr:" : "none:";
             for (bool flag : flags)
                 out += flag ? '1' : '0';
             return out;
         }},
        {"memory summaries",
         [](const QString& file, const QString&) {
             // The separator after each summary shows which memory a text was counted in.
             QByteArray out;
             for (int m = 1; m <= 10; ++m)
                 out += GetMemoryChunkSummary(file, m).toUtf8() + '|';
             return out;
         }},
        {"memories present",
         [](const QString& file, const QString&) {
             QByteArray out;
             for (bool present : ScanBankMemories(file))
                 out += present ? '1' : '0';
             return out + (BankHoldsNoMemory(file) ? " empty" : " filled");
         }},
        {"names and tags",
         [](const QString& file, const QString&) {
             const BankNamesScan scan = ScanBankNamesAndTags(file, true, QStringLiteral("Genos"), nullptr);
             return joinedLines(scan.result.memoryNameLines()) + joinedLines(scan.tagWords)
                 + (scan.result.complete ? "complete" : "cut");
         }},
        {"analysis",
         [](const QString& file, const QString&) {
             BankAnalyzer analyzer(builtInCatalogues());
             // The run fills the lists of the analyzer's state, so they are read only after it.
             const AnalysisRun run = analyzer.AnalyzeBankFile(file, 0, AnalyzerSettings{});
             const AnalysisLists& l = analyzer.state().lists;
             return joinedLines(l.midiLinks) + joinedLines(l.audioLinks) + joinedLines(l.textLinks)
                 + (run.message.isEmpty() ? "no alert" : run.message.key.toUtf8());
         }},
        {"content deleted and saved",
         [](const QString& file, const QString&) {
             ContentEngine engine;
             // The lambda returns a value, and the ASSERT macros work only in functions returning
             // void; a failed load is therefore recorded and the run goes on.
             EXPECT_TRUE(engine.loadBank(file));
             char kind = ' ';
             QByteArray out = engine.FindBankItem(10, 100, kind) ? QByteArray(1, kind) : "-";
             // Both deletions change the loaded bank; the file on disk follows only with the save
             // below.
             engine.DeleteBankItem(10, 41, true);
             engine.DeleteBankItem(3, 102, true);
             return out + afterEdit(engine.SaveBankBuffer(file), file);
         }},
        {"lengths restored",
         [](const QString& file, const QString& dir) {
             QByteArray damaged = readFileBytes(file);
             const qint64 m3 = test::memoryPos(damaged, 3);
             damaged[qsizetype(m3 + 4)] = char(0x12);
             damaged[19] = 0;
             // The damaged copy gets a name of its own, so the bank file itself stays as it was.
             const QString damagedFile = dir + QStringLiteral("/DAMAGED.RGT");
             test::writeFileBytes(damagedFile, damaged);
             BankImage image;
             EXPECT_TRUE(image.read(damagedFile));
             const bool restored = image.restoreLengths();
             // Only the bytes that the image counts as its content are compared.
             return QByteArray(restored ? "restored:" : "not:") + image.data().left(qsizetype(image.count()));
         }},
        {"bank cut in memory 10 written",
         [](const QString& file, const QString& dir) {
             const QByteArray bank = readFileBytes(file);
             // The search starts at memory 10 because earlier memories hold the same folder. The
             // cut falls where the link text begins, behind the cue text with the markers, and
             // only the result of the write is compared.
             const qsizetype cut = bank.indexOf("I:/SONG/", test::memoryPos(bank, 10));
             return QByteArray::number(int(WriteBankBytes(dir + QStringLiteral("/CUT.RGT"), bank, cut)));
         }},
        {"default bank from memory 2",
         [](const QString& file, const QString& dir) {
             // With memory 1 empty, memory 2 is the first filled one, and its texts hold the
             // markers.
             const foundation::UserMessage message = BuildDefaultBank(file, 10, dir);
             return message.key.toUtf8() + ':' + readFileBytes(defaultBankPath(dir));
         },
         true},
    };
    return cases;
}

TEST_F(MarkerText, EveryToolReadsTheBankByItsLengths)
{
    for (const ToolCase& c : toolCases()) {
        SCOPED_TRACE(c.tool);
        const QByteArray plain = tenMemoryBank(false, c.firstEmpty);
        const QByteArray marked = tenMemoryBank(true, c.firstEmpty);
        // The marked bank must be sound and must differ from the plain one; otherwise a mismatch
        // could come from the bank, or a match would prove nothing.
        ASSERT_EQ(bankLengthErrors(marked), QString());
        ASSERT_NE(plain, marked);

        // Fresh folders for each tool keep the edits of one case out of the next.
        QTemporaryDir plainDir, markedDir;
        const QString plainFile = plainDir.filePath(QStringLiteral("BANK.RGT"));
        const QString markedFile = markedDir.filePath(QStringLiteral("BANK.RGT"));
        test::writeFileBytes(plainFile, plain);
        test::writeFileBytes(markedFile, marked);

        // The plain result is respelt after the run, so a link listed as "Fand of the Road" is
        // expected as "FEnd of the Road".
        const QByteArray expected = withMarkers(c.run(plainFile, plainDir.path()));
        const QByteArray got = c.run(markedFile, markedDir.path());
        EXPECT_EQ(got, expected);
        // Tools that only read, or write to another file, leave these bytes alone; for the others
        // the lengths must still be right after the edit.
        if (const QByteArray after = readFileBytes(markedFile); after != marked) {
            EXPECT_EQ(bankLengthErrors(after), QString());
        }
    }
}

// A file that stops right after a block's or an item's marker, the kind or id
// byte missing: the readers that keep just the file's bytes read nothing past
// them.
TEST_F(MarkerText, AFileCutAfterAMarkerIsReadWithinItsBytes)
{
    const QByteArray bank = tenMemoryBank(true);
    for (const QByteArray& marker : {QByteArray("BHd"), QByteArray("GPm")}) {
        SCOPED_TRACE(marker.constData());
        // Memory 3 holds no marker text, so the first hit from its position is a real marker.
        // Keeping three more bytes ends the file right behind it.
        const qsizetype at = bank.indexOf(marker, test::memoryPos(bank, 3));
        const QString file = put(bank.left(at + 3));
        EXPECT_FALSE(ScanBankNamesAndTags(file, true, QStringLiteral("Genos"), nullptr).result.complete);
        // In the "GPm" round the header of the block is whole, yet memory 3 must not count as
        // present.
        EXPECT_FALSE(ScanBankMemories(file)[3]);
        BankAnalyzer analyzer(builtInCatalogues());
        EXPECT_EQ(analyzer.AnalyzeBankFile(file, 0, AnalyzerSettings{}).message.key, QStringLiteral("2383"));
    }
}

// Header bytes before the file's length field that read as the sequence
// block's marker: no block starts inside the header's fields, so the walk
// begins at the real sequence block and a rename keeps the header and every
// length right.
TEST_F(MarkerText, AHeaderHoldingTheSequenceMarkerIsNoBlock)
{
    QByteArray bank = tenMemoryBank(false);
    // The real position is looked up before the false marker is planted, since the search would
    // afterwards stop at byte 8.
    const qsizetype sequence = bank.indexOf(QByteArray("BHd\x01", 4));
    ASSERT_GE(sequence, 20);
    // Four bytes replace four, at offsets 8 to 11, so no block moves and no length changes.
    bank.replace(8, 4, QByteArray("BHd\x01", 4));
    const BankWalk walk = walkBank(bank, bank.size());
    ASSERT_FALSE(walk.blocks.isEmpty());
    EXPECT_EQ(walk.blocks.first().pos, sequence);
    EXPECT_EQ(bankLengthErrors(bank), QString());

    const QString file = put(bank);
    ASSERT_EQ(WriteTextChunk(file, "Neu", 1, 1), BankEdit::Written);
    const QByteArray after = readFileBytes(file);
    // The first 16 bytes include the planted marker and must survive. The bytes behind them are
    // left out, as the file length changes with the new name.
    EXPECT_EQ(after.left(16), bank.left(16));
    EXPECT_EQ(bankLengthErrors(after), QString());
}

} // namespace
} // namespace brenkolt::bank
