// Every batch tool reads a bank by its length fields: a song link holding
// "FEnd", or a text holding "GPm" and "BHd", is text like any other. Each tool
// runs on a sound Genos bank whose texts hold those bytes and on its twin
// whose texts hold other letters at the same places; the results must be the
// same bytes, those letters apart: nothing cut, the same item changed.

#include "bank/bank_format.h"
#include "batch/bank_buffer.h"
#include "batch/bank_creation.h"
#include "batch/change_entries.h"
#include "batch/convert_bank.h"
#include "batch/hex_code.h"
#include "batch/song_import.h"
#include "batch/song_import_run.h"
#include "platform/dbf/table.h"
#include "tests/support/bank_builder.h"
#include "tests/support/evening_bank.h"
#include "tests/support/qt_print.h"
#include "tests/support/real_header_bank.h"
#include "tests/support/song_table_builder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::batch {
namespace {

using test::eveningBank;
using test::twinned;
using test::readFileBytes;
using test::writeFileBytes;

// Fixture that gives a tool its bank as a file on disk. The test framework builds a new fixture
// for each test, so each test has its own temporary folder, which is deleted with its contents
// when the test ends. Within one test the path stays the same, so each run starts by writing its
// own bank over the file the run before it left.
class WalkedBanks : public ::testing::Test {
public:
    QString bankFile(const QByteArray& bytes)
    {
        // The name holds a non-ASCII letter, spaces and an ampersand, so a tool that mangles paths
        // fails here too. The literal is split after \xBC because the b and e that follow are hex
        // digits and would be read as part of the escape.
        const QString path = m_dir.filePath(QString::fromUtf8("Bank/Pop/Abend \xC3\xBC" "ber & Nacht.RGT"));
        // The temporary folder starts empty, so Bank/Pop has to be made before the file; on later
        // runs the folder is already there and mkpath still succeeds.
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeFileBytes(path, bytes);
        return path;
    }

protected:
    QTemporaryDir m_dir;
};

// One row of the table of tools. The test calls run twice, first on the twin and then on the
// marked bank, so run must depend on nothing but the bytes it is given.
struct Tool {
    const char* name;
    // What the tool gives on the bank: the bytes it wrote, or what it reports.
    std::function<QByteArray(WalkedBanks&, const QByteArray& bank)> run;
    // Whether the twin's result differs from the twin itself (the tool did
    // something); false for tools that report.
    bool changes = true;
};

// Puts the bank at the start of a zero-filled buffer of kImageSize bytes, for the tool that edits
// in memory. The bank must not be longer than kImageSize.
QByteArray bankInImage(const QByteArray& bank)
{
    return bank + QByteArray(bank::kImageSize - bank.size(), '\0');
}

TEST_F(WalkedBanks, EachToolGivesOnTextsHoldingMarkersWhatItGivesOnOtherLetters)
{
    // Makes a run function out of an edit that works on a path: write the bank, edit the file,
    // read it back. The inner lambda copies edit, because the reference is gone by the time the
    // table is run.
    const auto fileAfter = [](const std::function<void(const QString&)>& edit) {
        return [edit](WalkedBanks& t, const QByteArray& bank) {
            const QString path = t.bankFile(bank);
            edit(path);
            return readFileBytes(path);
        };
    };
    const Tool tools[] = {
        {"Set parameter byte",
         [](WalkedBanks&, const QByteArray& bank) {
             QByteArray image = bankInImage(bank);
             SetParamByte(image, 10, 0x64, bank.size(), 9, 'Z', 0);
             // The padding is cut off again. With it the result would differ from the twin even if
             // no byte had been set, and the check for a change would prove nothing.
             return image.left(bank.size());
         }},
        {"Set Hex Code scan",
         [](WalkedBanks& t, const QByteArray& bank) {
             HexCodeValues values;
             values.gpm = 0x64;
             values.offset = 9;
             values.dataSoll = 'Z';
             QStringList lines;
             ScanGpmBytes(t.bankFile(bank), values, lines);
             return lines.join(QLatin1Char('\n')).toUtf8();
         },
         false},
        {"remove tag block", fileAfter([](const QString& path) { RemoveBhd02Block(path); })},
        {"convert: song A to song B, an item added, a memory appended",
         [](WalkedBanks& t, const QByteArray& bank) {
             const QString path = t.bankFile(bank);
             ConvertBank convert;
             EXPECT_TRUE(convert.LoadBankFile(path));
             convert.IndexRegistrationGroups(10, true);
             // What the index found is noted before the edits below move groups about. It goes in
             // front of the file's bytes, so a wrong position shows in the comparison by itself.
             QByteArray found = convert.SongLinkKinds.toLatin1() + ' '
                                + QByteArray::number(convert.ParamGroupPos[0x64]) + ' '
                                + QByteArray::number(convert.ParamGroupPos[0x09]) + '\n';
             convert.MoveParamGroup(10, 0x64, 0x65);
             convert.InsertParamGroup(10, 0x29, QStringLiteral("0102"));
             convert.GrowParamGroup(2, 0x02, 8);
             convert.ShrinkBankHeader(convert.headerPayloadLength(), 16);
             convert.AppendEmptyRegistration();
             convert.SaveConvertedBank(path);
             return found + readFileBytes(path);
         }},
        {"change entries: song A of memory 1 to memory 9",
         [](WalkedBanks& t, const QByteArray& bank) {
             const QString path = t.bankFile(bank);
             bool rebuild = false;
             ChangeEntriesState state(rebuild);
             const bank::BankEdit edit =
                 MoveBankEntry(state, EntryKindChoice::SongA, path, EntryKind::SongA, 1, 9, EntryOp::Move);
             // The returned edit and the status are compared along with the file, so two runs that
             // write the same bytes but report differently still fail.
             return QByteArray::number(int(edit)) + ' ' + QByteArray::number(state.MoveStatus) + '\n'
                    + readFileBytes(path);
         },
         true},
        {"change entries: memory 1 to the empty memory 3",
         [](WalkedBanks& t, const QByteArray& bank) {
             const QString path = t.bankFile(bank);
             bool rebuild = false;
             ChangeEntriesState state(rebuild);
             const bank::BankEdit edit = MoveBankMemory(state, path, 1, 3, EntryOp::Move);
             return QByteArray::number(int(edit)) + ' ' + QByteArray::number(state.MoveStatus) + '\n'
                    + readFileBytes(path);
         },
         true},
        {"song import: NewRegist becomes CallPages",
         fileAfter([](const QString& path) { RenameNewRegistToCallPages(path, 8); })},
        {"change entries: the memory check",
         [](WalkedBanks& t, const QByteArray& bank) {
             const QString path = t.bankFile(bank);
             bool rebuild = false;
             ChangeEntriesState state(rebuild);
             ChangeEntriesChoice choice;
             choice.entry = EntryKindChoice::Memory;
             return QByteArray::number(CheckEntryMemories(state, choice, path, 10, 3, false))
                    + QByteArray::number(CheckEntryMemories(state, choice, path, 10, 4, true));
         },
         false},
        {"bank creation: a blank memory after memory 10's settings", fileAfter([](const QString& path) {
             bool rebuild = false;
             InsertBlankMemory(path, 10, 3, true, nullptr, rebuild);
         })},
        {"bank creation: may a memory go in",
         [](WalkedBanks& t, const QByteArray& bank) {
             const QString path = t.bankFile(bank);
             return QByteArray::number(CanInsertMemory(path, 1, 4)) + QByteArray::number(CanInsertMemory(path, 10, 3));
         },
         false},
    };
    const QByteArray marked = eveningBank(true);
    // Both conditions stop the test if they fail: the marked bank must be sound by its own length
    // fields, and it must equal the twin once its letters are exchanged. Otherwise a difference
    // further down could come from the banks and not from a tool.
    ASSERT_EQ(test::bankLengthErrors(marked), QString());
    const QByteArray twin = eveningBank(false);
    ASSERT_EQ(twinned(marked), twin);
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.name);
        // The twin's result is the yardstick, as its texts hold no marker letters that could
        // mislead a tool.
        const QByteArray expected = tool.run(*this, twin);
        if (tool.changes) {
            // A tool that did nothing would give matching results on both banks, so it must also
            // have changed the twin.
            EXPECT_NE(expected, twin);
            // Some tools put a line of numbers before the file's bytes. The length check therefore
            // starts at the bank's own RGST01.
            EXPECT_EQ(test::bankLengthErrors(expected.mid(expected.indexOf("RGST01"))), QString());
        }
        // The marked result gets the twin's letters before comparing, so those letters are the one
        // difference allowed.
        EXPECT_EQ(twinned(tool.run(*this, marked)), expected);
    }
}

// A default bank is whole when the walk over its blocks arrives at an end
// marker, not when its bytes hold "FEnd": a cut one whose link does is no
// default bank, and no song bank is made of it.
TEST_F(WalkedBanks, SongImportMakesNoBankOfACutDefaultBankWhoseLinkHoldsFEnd)
{
    for (const bool markers : {false, true}) {
        SCOPED_TRACE(markers);
        // Each round has its own folder, so a Fresh.rgt made in the first round cannot be there
        // when the second expects none.
        QTemporaryDir dir;
        const QString bankFolder = dir.filePath("Bank");
        const QString defaultBank = dir.filePath("Default.S917.rgt");
        const QByteArray whole = eveningBank(markers);
        // The bank loses its last six bytes. Without markers the cut bank must be refused just the
        // same.
        writeFileBytes(defaultBank, whole.left(whole.size() - 6));
        test::SongTableBuilder builder;
        builder.bank("Pop", "Old.RGT", {"One"});
        ASSERT_TRUE(builder.write(dir.path()));
        platform::dbf::Table table(dir.filePath("regs.dbf"));
        ASSERT_TRUE(table.open());
        EXPECT_EQ(CreateSongBanks(table, {{"Fresh.rgt", "Pop", "/m/Pop/Fresh.mid"}}, bankFolder, defaultBank, 1, {}),
                  CreateSongBanksResult::NoDefaultBank);
        EXPECT_FALSE(QFileInfo::exists(bankFolder + "/Pop/Fresh.rgt"));

        // The same call on the same open table now succeeds, so the refusal above was due to the
        // cut alone.
        writeFileBytes(defaultBank, whole);
        EXPECT_EQ(CreateSongBanks(table, {{"Fresh.rgt", "Pop", "/m/Pop/Fresh.mid"}}, bankFolder, defaultBank, 1, {}),
                  CreateSongBanksResult::Done);
        // The new song bank is a byte for byte copy of the default bank.
        EXPECT_EQ(readFileBytes(bankFolder + "/Pop/Fresh.rgt"), whole);
    }
}

} // namespace
} // namespace brenkolt::batch
