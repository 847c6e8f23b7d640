// "Execute" of "Change entries" over a song table on disk, banks built in
// code and a recording view: what each choice does to the banks, to the song
// table's rows and to the files beside the banks, and what it says.

#include "bank/bank_format.h"
#include "bank/fnr_midi_template.h"
#include "batch/change_entries_main_window.h"
#include "batch/bank_creation.h"
#include "batch/change_entries_run.h"
#include "platform/dbf/table.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"
#include "tests/support/song_table_builder.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <deque>

namespace brenkolt::batch {
namespace {

using test::bankItem;
using test::bankNameItem;
using test::bankTextItem;
using test::BankBuilder;
using test::readFileBytes;
using test::writeFileBytes;

// The tests pair this model code with banks of eight memory blocks. bankWith hands it straight to
// BankBuilder, while the code 0x42 goes through BankBuilder::genos() and is paired with ten
// blocks.
constexpr quint8 kPsrModel = 217;
// Needed by one refusal case alone, a bank built with six blocks, which shows that a bank may hold
// fewer memories than its model allows.
constexpr quint8 kGenos2Model = 185;

// Every verb the run uses, in order, as one line each.
class RecordingViews : public ChangeEntriesMainWindow, public ChangeEntriesRunWindow {
public:
    // One list serves both window interfaces, because the fixture passes the same object for each.
    // The tests can therefore compare the order of calls across the two windows, and an extra or
    // swapped call makes an exact list comparison fail.
    QStringList calls;
    QStringList messages; // keys of alerts, notes and questions
    // Folder walks put a bank's file name here as they reach it, so the list doubles as the order
    // of the walk. The split point test reads its step titles from it.
    QStringList statuses;
    // Replies for ask(), taken from the front. A test has to queue them in the order in which the
    // run puts its questions.
    std::deque<bool> answers;
    // Runs inside processPendingEvents, which is where a test can act like a user in the middle of
    // a run: set a stop flag, or sample the state of the views.
    std::function<void()> onPending;
    // Switched by setLongJobRunning and also cleared by finishEntriesRun, so it reads false after
    // a run that ends through either call.
    bool longJob = false;

    QString filterLine() const override { return {}; }
    void expandDetailLayout() override {}
    void analyseBank(const QString& path) override { calls << QStringLiteral("analyse ") + QFileInfo(path).fileName(); }
    // Left empty and unrecorded, like unlockAfterRun, showProgress and clearExistingMemoryBoxes.
    // Recording them would add entries to every exact list of calls below.
    void lockForRun() override {}
    void unlockAfterRun() override {}
    void setGridEnabled(bool enabled) override { calls << (enabled ? QStringLiteral("grid on") : QStringLiteral("grid off")); }
    void setLongJobRunning(bool running) override { longJob = running; }
    void startCreateDatabase() override { calls << QStringLiteral("create database"); }
    void clearBusyName() override { calls << QStringLiteral("not busy"); }
    void processPendingEvents() override
    {
        // The hook is optional; with no hook set this does nothing and the run simply carries on.
        if (onPending)
            onPending();
    }
    void showProgress(int, int) override {}
    bool ask(const foundation::UserMessage& question) override
    {
        // The "? " prefix keeps a question apart from an alert or note with the same key: question
        // 14209 is stored as "? 14209", an alert 14211 as "14211".
        messages << QStringLiteral("? ") + question.key;
        lastQuestion = question;
        // A question with no scripted reply fails the test but does not end it. The answer is then
        // no, because front() on an empty deque would be undefined behaviour.
        EXPECT_FALSE(answers.empty()) << "unscripted question " << question.key.toStdString();
        if (answers.empty())
            return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void tell(const foundation::UserMessage& message) override { messages << message.key; }
    // Kept whole, since messages holds the key alone and some tests also check the parameters p1
    // and p2.
    foundation::UserMessage lastQuestion;
    void resetLayout() override { calls << QStringLiteral("reset layout"); }
    void saveCompactLayout() override { calls << QStringLiteral("save compact"); }
    void restoreCompactLayout() override { calls << QStringLiteral("restore compact"); }

    void showStatus(const QString& text) override { statuses << text; }
    void clearExistingMemoryBoxes() override {}
    void lockWindowsForRun() override { calls << QStringLiteral("lock"); }
    void unlockWindowsAfterRun() override { calls << QStringLiteral("unlock"); }
    void finishEntriesRun() override
    {
        calls << QStringLiteral("finish");
        // Stands in for the window's part in ending a run: a single-bank run is expected to finish
        // through this call and to leave no long job behind.
        longJob = false;
    }
    void restoreChoicesAfterFolderRun() override { calls << QStringLiteral("choices back"); }
    void hideWindow() override { calls << QStringLiteral("hide"); }
};

QByteArray styleItem()
{
    // The payload is 24 bytes that all hold 3, so a patched byte stands out wherever it lies, and
    // its neighbours show whether anything else was written.
    return bankItem(0x07, QByteArray(24, '\x03'));
}

// A memory with a name and the style settings.
QList<QByteArray> filled(const char* name)
{
    // The order matters to the tests: item 0 is the name and item 1 the style settings, and they
    // are read back by those indexes.
    return {bankNameItem(name), styleItem()};
}

// Memories given by their names; an empty name gives an empty block.
QByteArray bankWith(quint8 model, const QList<QByteArray>& names, int blocks)
{
    // 0x42 is the one code that selects the Genos builder; other codes are passed on as the model
    // byte.
    BankBuilder builder = model == 0x42 ? BankBuilder::genos() : BankBuilder(0, model);
    for (int m = 0; m < blocks; ++m) {
        // value() returns an empty array past the end of the list, so a short list is padded with
        // empty blocks. With {"M1"} and 8 blocks, memory 1 is filled and memories 2 to 8 are
        // empty.
        const QByteArray n = names.value(m);
        if (n.isEmpty())
            builder.memory();
        else
            builder.memory(filled(n.constData()));
    }
    return builder.build();
}

// Shared ground of the run tests: a temporary home with a bank folder, a song table, the recorder
// and a patcher. A test writes the table and the bank files, fills in choice, then calls
// run().Execute(input(...)), and afterwards reads back the files, the rows and the recorder.
class ChangeEntriesRunTest : public testing::Test {
protected:
    ChangeEntriesRunTest()
    {
        bankFolder = home.file(QStringLiteral("Banks"));
        // The folders have to exist before a test writes a bank, as bankPath only joins names.
        // Tests that use other folders make them themselves.
        QDir().mkpath(bankFolder + QStringLiteral("/Rock"));
        QDir().mkpath(bankFolder + QStringLiteral("/Pop"));
        QDir().mkpath(bankFolder + QStringLiteral("/_FOREIGN_"));
    }

    QString bankPath(const QString& sub, const QString& file) const
    {
        return bankFolder + QLatin1Char('/') + sub + QLatin1Char('/') + file;
    }

    void writeTable(const test::SongTableBuilder& builder)
    {
        // The old table is let go before the files are written again, because tests that loop
        // build a new table at the same path on every pass.
        table.reset();
        const QString db = home.file(QStringLiteral("db"));
        QString error;
        // An ASSERT in a helper returns from the helper alone, not from the test that called it.
        ASSERT_TRUE(builder.write(db, &error)) << error.toStdString();
        table = std::make_unique<platform::dbf::Table>(QDir(db).filePath(QStringLiteral("regs.dbf")));
        ASSERT_TRUE(table->open());
        // This filter lets through rows of every bank and folder. Its exact text matters: tests
        // compare it with the filter found after a run, to show that the run put back what it had
        // met.
        table->setFilterText(R"(Bank="*" and SubDir="*")");
        table->setFiltered(true);
    }

    // Builds a new run on each call, with the table that is open now, so writeTable has to come
    // first. The services are recorders or point at members of the fixture, which lets a test see
    // what the run asked for without a real bank editor behind it.
    ChangeEntriesRun& run()
    {
        ChangeEntriesRunServices services;
        services.removeMidiLink = [this](const QString& bank, const QString& link, int memory) {
            // The bank links the page file by its name on the keyboard's
            // drive: the name alone is handed over, never this machine's folder.
            removed << QStringLiteral("%1 %2 %3").arg(QFileInfo(bank).fileName(), link).arg(memory);
            return bank::BankEdit::Written;
        };
        // Also leaves the bank as it is. The memory arrives as text here, while removeMidiLink
        // gets it as a number.
        services.nameMemory = [this](const QString& bank, const QString& memory, const QByteArray& name) {
            named << QStringLiteral("%1 %2 %3").arg(QFileInfo(bank).fileName(), memory, QString::fromUtf8(name));
            return bank::BankEdit::Written;
        };
        // The test home takes the place of the program's folder, so the pool for page files is
        // created inside it and vanishes with it.
        services.programDir = home.path();
        // Handed over by address, so a reset of the counter during the run shows up in the
        // fixture's member.
        services.fnrCounter = &fnrCounter;
        services.importRebuildDatabase = &importRebuild;
        // The recorder goes in twice, once for each window interface. The run is stored in a
        // member so that the returned reference stays valid after this function ends.
        m_run = std::make_unique<ChangeEntriesRun>(state, patcher, *table, views, views, services);
        return *m_run;
    }

    // Takes a copy of choice and foreign as they are now, so a test sets them before it calls
    // this. The directory decides the kind of run: "\Rock\Song.RGT" names one bank, "\Rock" a
    // folder and "*" all folders.
    ChangeEntriesRunInput input(const QString& directory) const
    {
        ChangeEntriesRunInput in;
        in.choice = choice;
        in.directory = directory;
        in.bankFolder = bankFolder;
        in.foreign = foreign;
        return in;
    }

    // The Bank field of every row, in table order.
    QStringList bankFields()
    {
        QStringList out;
        const int rec = table->RecNo();
        // The filter is switched off so that rows it would hide are listed as well. It stays off
        // afterwards; the filter text is kept.
        table->setFiltered(false);
        for (bool ok = table->first(); ok && !table->eof(); ok = table->next())
            out << QString::fromUtf8(table->value("Bank").trimmed());
        // Goes back to the record it started from, since some tests check right after this call
        // which row the run left the table on.
        table->setRecNo(rec);
        return out;
    }

    void locateSnr(int snr)
    {
        // Without the filter every row can be found. SNR counts the rows from 1 in table order,
        // bank rows included: a bank with two memories takes 1 to 3 and the next bank's row is 4.
        table->setFiltered(false);
        ASSERT_TRUE(table->Locate("SNR", QByteArray::number(snr)));
    }

    // Leaves the table on the changed row. A test that calls the run's methods directly has to
    // locate its starting row again afterwards.
    void setRowField(int snr, const char* name, const QByteArray& value)
    {
        table->setFiltered(false);
        ASSERT_TRUE(table->Locate("SNR", QByteArray::number(snr)));
        table->edit();
        table->setValue(name, value);
        ASSERT_TRUE(table->post());
    }

    // The patcher's fields as the window prepares "Chord Fingering" for
    // AI Fingered ($0E).
    HexCodeFields& chordFingeringToFingered()
    {
        choice.settingFunction = SettingFunction::ChordFingering;
        HexCodeFields& hex = patcher.fields();
        // 07 is the code of the item styleItem() builds, and 09 the place of the byte within that
        // item.
        hex.gpm = QStringLiteral("07");
        hex.offset = QStringLiteral("09");
        hex.ifValue = QStringLiteral("0E");
        hex.dataSoll = QStringLiteral("0E");
        // The reference points into the patcher itself, so a test can keep it and read what the
        // run filled in, such as the block number.
        return hex;
    }

    test::TempHome home;
    QString bankFolder;
    // Empty until writeTable has run; run() dereferences it without a check.
    std::unique_ptr<platform::dbf::Table> table;
    bool rebuild = false;
    // Bound to rebuild, so a request to rebuild made through the state can be read from the
    // fixture. For that, rebuild has to be declared first.
    ChangeEntriesState state{rebuild};
    HexCodePatcher patcher;
    RecordingViews views;
    ChangeEntriesChoice choice;
    bool foreign = false;
    // Starts at a value other than zero, so that a reset to 0 can be told from a counter left
    // alone.
    int fnrCounter = 77;
    bool importRebuild = false;
    QStringList removed;
    QStringList named;

private:
    // Declared last and therefore destroyed first, while the table, patcher, state and views it
    // was built on still exist.
    std::unique_ptr<ChangeEntriesRun> m_run;
};

// ------------------------------------------------------------ the markers

struct MarkCase {
    // Source, target and code go unchanged to UpdateMovedMemoryRecords. The code selects the
    // wording: 1 relocated, 2 copied, 3 deleted, 4 exchanged, 5 inserted as blank.
    int source;
    int target;
    int code;
    QStringList rows; // bank row, memories 1 to 8, next bank's row and memory
};

// Adds the case parameter to the fixture, so each case gets a new home, table and recorder.
class MarkerTest : public ChangeEntriesRunTest, public testing::WithParamInterface<MarkCase> {};

// The marker starts from the bank's row, goes through that bank's memories and has to stop at the
// next bank row. N1 is a first memory too, so a marker that ran on would change it when the source
// is 1.
TEST_P(MarkerTest, MarksExactlyTheNamedRowsAndReturnsToTheBankRow)
{
    const MarkCase& c = GetParam();
    writeTable(test::SongTableBuilder()
                   .bank("Rock", "Song.RGT", {"M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8"})
                   .bank("Rock", "Next.RGT", {"N1"}));
    locateSnr(1);
    ASSERT_TRUE(run().UpdateMovedMemoryRecords(c.source, c.target, c.code));
    EXPECT_EQ(bankFields(), c.rows);
    // bankFields has restored the record number, so this is the row on which the marker itself
    // left the table.
    EXPECT_EQ(table->value("SNR").trimmed(), "1");
}

// Codes 1, 2, 3 and 5 write to the source's row alone, and code 4 writes to both rows. For source
// 2 and target 5, memory 2 reads "Exchanged with 5" and memory 5 reads "Exchanged with 2".
INSTANTIATE_TEST_SUITE_P(
    Codes, MarkerTest,
    testing::Values(
        MarkCase{3, 7, 1, {"Song.RGT", "M1", "M2", "Relocated to 7", "M4", "M5", "M6", "M7", "M8", "Next.RGT", "N1"}},
        MarkCase{1, 4, 2, {"Song.RGT", "Copy to 4", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "Next.RGT", "N1"}},
        MarkCase{8, 8, 3, {"Song.RGT", "M1", "M2", "M3", "M4", "M5", "M6", "M7", "Deleted", "Next.RGT", "N1"}},
        MarkCase{2, 5, 4,
                 {"Song.RGT", "M1", "Exchanged with 5", "M3", "M4", "Exchanged with 2", "M6", "M7", "M8", "Next.RGT",
                  "N1"}},
        MarkCase{4, 2, 5,
                 {"Song.RGT", "M1", "M2", "M3", "Copy to inserted as a blank memory 2", "M5", "M6", "M7", "M8",
                  "Next.RGT", "N1"}}));

TEST_F(ChangeEntriesRunTest, MarkingTheLastBankStopsAtTheTablesEndAndABadMemNumberIsRefused)
{
    writeTable(test::SongTableBuilder().bank("Rock", "A.RGT", {"A1"}).bank("Rock", "B.RGT", {"B1", "B2"}));
    // Rows 1 and 2 belong to A, row 3 is B's own row and rows 4 and 5 are its memories. No bank
    // row follows, so the end of the table is what has to stop the marker.
    locateSnr(3);
    ASSERT_TRUE(run().UpdateMovedMemoryRecords(2, 1, 4));
    EXPECT_EQ(bankFields(), (QStringList{"A.RGT", "A1", "B.RGT", "Exchanged with 2", "Exchanged with 1"}));

    // Row 5 is memory 2 of B. With a Mem field that is not a number the marker cannot tell which
    // memory the row stands for; it returns false and still goes back to the bank row.
    setRowField(5, "Mem", "x");
    locateSnr(3);
    EXPECT_FALSE(run().UpdateMovedMemoryRecords(1, 2, 1));
    EXPECT_EQ(table->value("SNR").trimmed(), "3");
}

// ------------------------------------------------------------ single bank

TEST_F(ChangeEntriesRunTest, SingleBankMemoryMoveMovesTheBlockMarksTheRowAndFinishes)
{
    writeTable(test::SongTableBuilder()
                   .bank("Rock", "Song.RGT", {"M1", "M2", "M3"})
                   .bank("Rock", "Other.RGT", {"O1"}));
    // All eight blocks are there although the table lists three memories. Target 7 is therefore an
    // empty block without a row, and the move can mark the source's row only.
    writeFileBytes(bankPath("Rock", "Song.RGT"), bankWith(kPsrModel, {"M1", "M2", "M3"}, 8));
    // A single-bank run is told its row in the song table by this number, kept as text.
    state.SelectedBankSnr = QStringLiteral("1");
    choice.entry = EntryKindChoice::Memory;
    choice.function = EntryFunction::Move;
    choice.source = 3;
    choice.target = 7;
    run().Execute(input(QStringLiteral("\\Rock\\Song.RGT")));

    const QByteArray bank = readFileBytes(bankPath("Rock", "Song.RGT"));
    EXPECT_EQ(test::bankLengthErrors(bank), QString());
    EXPECT_EQ(test::memoryItems(bank, 3).size(), 0);
    // value(0) gives an empty array when the memory has no items, so a failed move ends in a plain
    // mismatch and not in an access out of range.
    EXPECT_EQ(test::memoryItems(bank, 7).value(0), bankNameItem("M3"));
    EXPECT_EQ(bankFields(), (QStringList{"Song.RGT", "M1", "M2", "Relocated to 7", "Other.RGT", "O1"}));
    // A single bank ends with an analysis of that bank and with finish. The window locking and the
    // rebuilt database seen in a folder run have no place here.
    EXPECT_EQ(views.calls, (QStringList{"grid off", "analyse Song.RGT", "finish"}));
    EXPECT_TRUE(views.messages.isEmpty());
    // The run puts back the filter it found.
    EXPECT_EQ(state.savedFilter, QByteArray(R"(Bank="*" and SubDir="*")"));
}

// One choice that the run has to turn down, with the bank it meets and the key of the alert.
// Fields not set by a case keep the meaning given beside them.
struct RefusalCase {
    const char* what;
    EntryKindChoice entry;
    EntryFunction function;
    int source;
    int target;
    quint8 model;
    QList<QByteArray> memories;
    qint64 fileSize; // 0: the bank as built; -1: no file
    QString key;
    int blocks = 0; // memory blocks of the bank; 0: as many as the model has
};

// Parameterised over the refusals; each case has its own home, so a bank file from one case cannot
// be met by the next.
class RefusalTest : public ChangeEntriesRunTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, AlertsFinishesAndLeavesTheBank)
{
    const RefusalCase& c = GetParam();
    writeTable(test::SongTableBuilder().bank("Rock", "Song.RGT", {"M1", "M2"}));
    const QString path = bankPath("Rock", "Song.RGT");
    // The block count is the case's own if given, otherwise 10 for model 0x42 and 8 for the rest.
    QByteArray bytes = bankWith(c.model, c.memories, c.blocks > 0 ? c.blocks : c.model == 0x42 ? 10 : 8);
    // Pads the bank with FF bytes up to the wanted size. With kMaxBankSize + 1 the file is one
    // byte over the limit, the smallest size that has to be refused.
    if (c.fileSize > 0)
        bytes = bytes.leftJustified(c.fileSize, '\xFF');
    // Sizes of 0 and more write the file. With -1 nothing is written, and the run meets a path
    // without a file.
    if (c.fileSize >= 0)
        writeFileBytes(path, bytes);
    state.SelectedBankSnr = QStringLiteral("1");
    choice.entry = c.entry;
    choice.function = c.function;
    choice.source = c.source;
    choice.target = c.target;
    run().Execute(input(QStringLiteral("\\Rock\\Song.RGT")));

    // Exactly one alert: a refusal must not be followed by a second message about the same bank.
    EXPECT_EQ(views.messages, QStringList{c.key}) << c.what;
    // A refusal has to end the run in the same way as success. Without this call the long job flag
    // would stay set.
    EXPECT_EQ(views.calls.count(QStringLiteral("finish")), 1) << c.what;
    EXPECT_FALSE(views.longJob) << c.what;
    if (c.fileSize >= 0) {
        // Byte for byte the same, padding included, so a refused choice may not even rewrite the
        // file.
        EXPECT_EQ(readFileBytes(path), bytes) << c.what;
    }
    // The rows must not be marked either, or the table would report a change that the bank never
    // had.
    EXPECT_EQ(bankFields(), (QStringList{"Song.RGT", "M1", "M2"})) << c.what;
}

// Key 14215 covers several ways in which a memory does not suit the choice: a filled target for
// copy or insert, and an empty memory in an exchange. The cases are named by index, since gtest
// allows only letters, digits and underscores in such names and the descriptions have spaces.
INSTANTIATE_TEST_SUITE_P(
    Keys, RefusalTest,
    testing::Values(
        RefusalCase{"larger than a bank", EntryKindChoice::Memory, EntryFunction::Move, 1, 3, kPsrModel, {"M1"},
                    bank::kMaxBankSize + 1, "14201"},
        RefusalCase{"no such file", EntryKindChoice::Memory, EntryFunction::Move, 1, 3, kPsrModel, {"M1"}, -1,
                    "7800"},
        RefusalCase{"source is target", EntryKindChoice::Memory, EntryFunction::Move, 3, 3, kPsrModel, {"M1"}, 0,
                    "14202"},
        RefusalCase{"no function", EntryKindChoice::Memory, EntryFunction::None, 1, 3, kPsrModel, {"M1"}, 0,
                    "14206"},
        RefusalCase{"copy onto a filled memory", EntryKindChoice::Memory, EntryFunction::Copy, 1, 2, kPsrModel,
                    {"M1", "M2"}, 0, "14215"},
        RefusalCase{"Genos entry on a PSR bank", EntryKindChoice::SongA, EntryFunction::Move, 1, 2, kPsrModel,
                    {"M1", "M2"}, 0, "14216"},
        RefusalCase{"PSR entry on a Genos bank", EntryKindChoice::MidiPsr, EntryFunction::Move, 1, 2, 0x42,
                    {"M1", "M2"}, 0, "14217"},
        RefusalCase{"memory exchange with an empty memory", EntryKindChoice::Memory, EntryFunction::Exchange, 1, 2,
                    kPsrModel, {"M1"}, 0, "14215"},
        RefusalCase{"blank memory into a filled memory", EntryKindChoice::Memory, EntryFunction::Insert, 1, 2,
                    kPsrModel, {"M1", "M2"}, 0, "14215"},
        // A Genos 2 bank of six memories is sound: the insert says that it
        // lacks memory 7, not that it cannot be read or written.
        RefusalCase{"blank memory into a memory the bank lacks", EntryKindChoice::Memory, EntryFunction::Insert, 1,
                    7, kGenos2Model, {"M1", "M2"}, 0, "7808", 6}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::to_string(info.index); });

// What each choice does to a bank is what the mover it names does to a copy
// of the same bank; the run must pick the mover, entry, memories and
// operation of the choice.
QByteArray genosSongsBank()
{
    // Memory 1 holds both songs, memory 3 holds song A alone and memory 2 has just a name. One
    // bank thus offers a source with both songs, a source with one and a free target. The paths
    // differ, so an exchange shows which song went where.
    BankBuilder b = BankBuilder::genos();
    b.memory({bankNameItem("One"), bankTextItem(0x64, "I:/AUDIO/a.wav"), bankTextItem(0x65, "I:/AUDIO/b.wav"),
              bankItem(0x66, QByteArray(16, '\x01'))});
    b.memory({bankNameItem("Two")});
    b.memory({bankNameItem("Three"), bankTextItem(0x64, "I:/AUDIO/c.wav"), bankItem(0x66, QByteArray(16, '\x02'))});
    for (int m = 4; m <= 10; ++m)
        b.memory();
    return b.build();
}

QByteArray psrSongsBank()
{
    // Memory 1 links a MIDI file, memory 3 an audio file, and memory 2 is free to take either. The
    // MIDI name lacks the "@1.S835" form of a page file, so moving memory 1 is not blocked as it
    // is in the FNR test further down.
    BankBuilder b(0, kPsrModel);
    b.memory({bankNameItem("One"), bankItem(0x03, QByteArray(2, '\x01')), bankItem(0x04, QByteArray(2, '\x40')),
              bankTextItem(0x05, "I:/MIDI/Verse.mid"), bankItem(0x29, QByteArray(4, '\x78'))});
    b.memory({bankNameItem("Two")});
    b.memory({bankNameItem("Three"), bankTextItem(0x40, "I:/AUDIO/x.wav"), bankItem(0x41, QByteArray(6, '\x05'))});
    for (int m = 4; m <= 8; ++m)
        b.memory();
    return b.build();
}

// A choice together with the direct call to the mover that should have the same effect. The two
// are written separately, so a run that picks the wrong entry, memory or operation leaves
// different bytes.
struct DoneCase {
    const char* what;
    bool genos;
    EntryKindChoice entry;
    EntryFunction function;
    int source;
    int target;
    bool allMemory;
    bool audioFile;
    // Gets the oracle's own state and the path of the oracle's copy, and changes that copy in
    // place.
    std::function<void(ChangeEntriesState&, const QString&)> expected;
    QStringList rows; // the song table's Bank fields afterwards
};

// The same fixture again, this time over the choices that succeed.
class DoneTest : public ChangeEntriesRunTest, public testing::WithParamInterface<DoneCase> {};

TEST_P(DoneTest, DoesWhatItsMoverDoesAndFinishes)
{
    const DoneCase& c = GetParam();
    writeTable(test::SongTableBuilder().bank("Rock", "Song.RGT", {"One", "Two", "Three"}));
    const QString path = bankPath("Rock", "Song.RGT");
    const QByteArray before = c.genos ? genosSongsBank() : psrSongsBank();
    // The copy lies in the home folder, outside the bank folder, where the run has no reason to
    // go.
    const QString oraclePath = home.file(QStringLiteral("Oracle.RGT"));
    writeFileBytes(oraclePath, before);
    // A separate flag and state keep anything the oracle's mover records away from the state the
    // run works with.
    bool oracleRebuild = false;
    ChangeEntriesState oracle(oracleRebuild);
    c.expected(oracle, oraclePath);
    const QByteArray expected = readFileBytes(oraclePath);
    // Makes sure the mover changed something. If it did nothing, a run that also did nothing would
    // pass.
    ASSERT_NE(expected, before) << c.what;

    // The bank starts from the same bytes as the oracle's copy, so any difference at the end comes
    // from the run's choice of call.
    writeFileBytes(path, before);
    state.SelectedBankSnr = QStringLiteral("1");
    choice.entry = c.entry;
    choice.function = c.function;
    choice.source = c.source;
    choice.target = c.target;
    choice.allMemory = c.allMemory;
    choice.audioFileType = c.audioFile;
    run().Execute(input(QStringLiteral("\\Rock\\Song.RGT")));

    // Whole files are compared, so length fields and untouched memories have to agree as well as
    // the moved entry.
    EXPECT_EQ(readFileBytes(path), expected) << c.what;
    EXPECT_TRUE(views.messages.isEmpty()) << c.what << ": " << views.messages.join(' ').toStdString();
    EXPECT_EQ(views.calls, (QStringList{"grid off", "analyse Song.RGT", "finish"})) << c.what;
    EXPECT_EQ(bankFields(), c.rows) << c.what;
}

// Expected for every song entry: moving or deleting a song inside a memory leaves the table's rows
// alone. Only changes to whole memories are marked.
const QStringList kUnmarked = {"Song.RGT", "One", "Two", "Three"};

INSTANTIATE_TEST_SUITE_P(
    Choices, DoneTest,
    testing::Values(
        DoneCase{"song A moved", true, EntryKindChoice::SongA, EntryFunction::Move, 1, 2, false, false,
                 [](ChangeEntriesState& s, const QString& p) {
                     // The entry appears twice: as the choice made in the window and as the kind
                     // of entry the mover handles. The oracle has to give both, as the run does.
                     MoveBankEntry(s, EntryKindChoice::SongA, p, EntryKind::SongA, 1, 2, EntryOp::Move);
                 },
                 kUnmarked},
        DoneCase{"song B copied", true, EntryKindChoice::SongB, EntryFunction::Copy, 1, 2, false, false,
                 [](ChangeEntriesState& s, const QString& p) {
                     MoveBankEntry(s, EntryKindChoice::SongB, p, EntryKind::SongB, 1, 2, EntryOp::Copy);
                 },
                 kUnmarked},
        DoneCase{"songs A exchanged", true, EntryKindChoice::SongA, EntryFunction::Exchange, 1, 3, false, false,
                 [](ChangeEntriesState& s, const QString& p) {
                     // Memory 3 has a song A as well, so this is a true exchange of two songs and
                     // not a move into a gap.
                     MoveBankEntry(s, EntryKindChoice::SongA, p, EntryKind::SongA, 1, 3, EntryOp::Exchange);
                 },
                 kUnmarked},
        DoneCase{"songs A-B of one memory change places", true, EntryKindChoice::SongsAB, EntryFunction::Exchange,
                 1, 1, false, false,
                 [](ChangeEntriesState& s, const QString& p) {
                     // Source and target are both 1, since the songs change places within one
                     // memory. That pair is refused for a memory move with 14202 but has to be let
                     // through here.
                     MoveBankEntry(s, EntryKindChoice::SongsAB, p, EntryKind::SwapAB, 1, 1, EntryOp::Exchange);
                 },
                 kUnmarked},
        DoneCase{"songs A-B of every memory", true, EntryKindChoice::SongsAB, EntryFunction::Exchange, 2, 2, true,
                 false,
                 [](ChangeEntriesState& s, const QString& p) {
                     // Memory 2 has no songs, so swapping 1 and 3 covers the whole bank. The case
                     // gives 2 as source and target, which shows that with allMemory the run does
                     // not stop at the memory chosen.
                     for (int m : {1, 3})
                         MoveBankEntry(s, EntryKindChoice::SongsAB, p, EntryKind::SwapAB, m, m, EntryOp::Exchange);
                 },
                 kUnmarked},
        DoneCase{"an audio song A deleted", true, EntryKindChoice::SongA, EntryFunction::Delete, 3, 2, false, true,
                 [](ChangeEntriesState& s, const QString& p) {
                     MoveBankEntry(s, EntryKindChoice::SongA, p, EntryKind::SongA, 3, 2, EntryOp::Delete);
                 },
                 kUnmarked},
        DoneCase{"audio songs B of every memory deleted", true, EntryKindChoice::SongB, EntryFunction::Delete, 1, 2,
                 true, true,
                 [](ChangeEntriesState& s, const QString& p) {
                     // Memory 1 is the only one with a song B, so one deletion is what the run
                     // over every memory should come to. Finding no song in the others must not
                     // raise a message.
                     MoveBankEntry(s, EntryKindChoice::SongB, p, EntryKind::SongB, 1, 1, EntryOp::Delete);
                 },
                 kUnmarked},
        DoneCase{"PSR MIDI song moved", false, EntryKindChoice::MidiPsr, EntryFunction::Move, 1, 2, false, false,
                 [](ChangeEntriesState& s, const QString& p) {
                     MoveBankEntry(s, EntryKindChoice::MidiPsr, p, EntryKind::MidiSong, 1, 2, EntryOp::Move);
                 },
                 kUnmarked},
        DoneCase{"PSR MIDI song deleted", false, EntryKindChoice::MidiPsr, EntryFunction::Delete, 1, 2, false, false,
                 [](ChangeEntriesState& s, const QString& p) {
                     // The target means nothing for a deletion, yet the run still passes it on,
                     // and the oracle names the same pair.
                     MoveBankEntry(s, EntryKindChoice::MidiPsr, p, EntryKind::MidiSong, 1, 2, EntryOp::Delete);
                 },
                 kUnmarked},
        DoneCase{"PSR audio song copied", false, EntryKindChoice::AudioPsr, EntryFunction::Copy, 3, 2, false, false,
                 [](ChangeEntriesState& s, const QString& p) {
                     MoveBankEntry(s, EntryKindChoice::AudioPsr, p, EntryKind::AudioSong, 3, 2, EntryOp::Copy);
                 },
                 kUnmarked},
        DoneCase{"PSR audio songs of every memory deleted", false, EntryKindChoice::AudioPsr, EntryFunction::Delete,
                 3, 2, true, false,
                 [](ChangeEntriesState& s, const QString& p) {
                     // Memory 3 alone has an audio song. The MIDI song of memory 1 has to survive
                     // the deletion, as the two kinds are separate entries.
                     MoveBankEntry(s, EntryKindChoice::AudioPsr, p, EntryKind::AudioSong, 3, 3, EntryOp::Delete);
                 },
                 kUnmarked},
        DoneCase{"memories exchanged", false, EntryKindChoice::Memory, EntryFunction::Exchange, 1, 3, false, false,
                 [](ChangeEntriesState& s, const QString& p) {
                     // The expected rows show both marks: memory 1 reads "Exchanged with 3" and
                     // memory 3 reads "Exchanged with 1", while "Two" stays.
                     MoveBankMemory(s, p, 1, 3, EntryOp::Exchange);
                 },
                 {"Song.RGT", "Exchanged with 3", "Two", "Exchanged with 1"}},
        DoneCase{"memory deleted", false, EntryKindChoice::Memory, EntryFunction::Delete, 2, 2, false, false,
                 [](ChangeEntriesState& s, const QString& p) { MoveBankMemory(s, p, 2, 2, EntryOp::Delete); },
                 {"Song.RGT", "One", "Deleted", "Three"}},
        DoneCase{"blank memory inserted", false, EntryKindChoice::Memory, EntryFunction::Insert, 1, 4, false, false,
                 [](ChangeEntriesState&, const QString& p) {
                     // Receives the flag InsertBlankMemory wants to set; the oracle has no use for
                     // it.
                     bool flag = false;
                     // Target 4 is an empty block, as an insert into a filled one is refused. In
                     // the table the source's row, memory 1, takes the mark.
                     InsertBlankMemory(p, 1, 4, true, nullptr, flag);
                 },
                 {"Song.RGT", "Copy to inserted as a blank memory 4", "Two", "Three"}}),
    [](const testing::TestParamInfo<DoneCase>& info) { return std::to_string(info.index); });

TEST_F(ChangeEntriesRunTest, AMoveBlockedByTheMoverAlertsItsStatusText)
{
    // Memory 1 links an FNR page file: the mover keeps it and says why.
    writeTable(test::SongTableBuilder().bank("Rock", "Song.RGT", {"M1"}));
    const QString path = bankPath("Rock", "Song.RGT");
    BankBuilder builder(0, kPsrModel);
    // The name follows the page file pattern: bank base name, "@", memory number. Moved to memory
    // 5, the link would still carry the 1.
    builder.memory({bankNameItem("M1"), bankTextItem(0x05, "E:/Song@1.S835.MID")});
    for (int m = 2; m <= 8; ++m)
        builder.memory();
    const QByteArray bytes = builder.build();
    writeFileBytes(path, bytes);
    state.SelectedBankSnr = QStringLiteral("1");
    choice.entry = EntryKindChoice::Memory;
    choice.function = EntryFunction::Move;
    choice.source = 1;
    // Memory 5 is empty, so the link in memory 1 is the one thing that can stop this move.
    choice.target = 5;
    run().Execute(input(QStringLiteral("\\Rock\\Song.RGT")));
    EXPECT_EQ(views.messages, QStringList{"14211"});
    // The mover has to decide before it writes; a half-done move would show here as changed bytes.
    EXPECT_EQ(readFileBytes(path), bytes);
    EXPECT_EQ(views.calls.count(QStringLiteral("finish")), 1);
}

// ------------------------------------------------------------ folder walk

TEST_F(ChangeEntriesRunTest, FolderWalkRunsEveryBankOfTheSubFolderFromTheLastRowPassingRefusalsOver)
{
    // The chosen folder's banks have a bank of another folder between them, so the walk has to
    // pick by folder and cannot take a plain run of rows.
    writeTable(test::SongTableBuilder()
                   .bank("Rock", "A.RGT", {"A1"})
                   .bank("Pop", "P.RGT", {"P1"})
                   .bank("Rock", "B.RGT", {"B1", "B2"})
                   .bank("Rock", "C.RGT", {"C1"}));
    for (const char* name : {"A.RGT", "C.RGT"})
        writeFileBytes(bankPath("Rock", QString::fromLatin1(name)), bankWith(kPsrModel, {"X1"}, 8));
    // B's target is filled: passed over without a word.
    const QByteArray filledB = bankWith(kPsrModel, {"B1", "B2"}, 8);
    // Memory 2 is filled here. The same choice on a single bank would alert, but in a walk one
    // unsuitable bank must not stop the rest or ask for attention.
    writeFileBytes(bankPath("Rock", "B.RGT"), filledB);
    const QByteArray pop = bankWith(kPsrModel, {"P1"}, 8);
    writeFileBytes(bankPath("Pop", "P.RGT"), pop);

    choice.entry = EntryKindChoice::Memory;
    choice.function = EntryFunction::Move;
    choice.source = 1;
    choice.target = 2;
    QStringList longJobWhileWalking;
    // Samples the flag each time the walk lets events through, which is when a window could
    // otherwise take the program for idle.
    views.onPending = [&] { longJobWhileWalking << (views.longJob ? "on" : "off"); };
    run().Execute(input(QStringLiteral("\\Rock")));

    // From the last row back to the first: C, B, A. B is listed although nothing is done to it,
    // since the name is shown before the bank is tried.
    EXPECT_EQ(views.statuses, (QStringList{"C.RGT", "B.RGT", "A.RGT"}));
    EXPECT_TRUE(views.messages.isEmpty());
    for (const char* name : {"A.RGT", "C.RGT"}) {
        const QByteArray bank = readFileBytes(bankPath("Rock", QString::fromLatin1(name)));
        EXPECT_EQ(test::memoryItems(bank, 2).value(0), bankNameItem("X1")) << name;
    }
    EXPECT_EQ(readFileBytes(bankPath("Rock", "B.RGT")), filledB);
    EXPECT_EQ(readFileBytes(bankPath("Pop", "P.RGT")), pop);
    // A and C are marked, B is not because its move was refused, and P lies in another folder. The
    // marks follow what happened to each file.
    EXPECT_EQ(bankFields(),
              (QStringList{"A.RGT", "Relocated to 2", "P.RGT", "P1", "B.RGT", "B1", "B2", "C.RGT", "Relocated to 2"}));
    EXPECT_FALSE(longJobWhileWalking.contains("off"));
    EXPECT_FALSE(views.longJob);
    // A folder run locks the windows and sets the layout aside, then undoes both and has the
    // database created anew. It neither analyses a bank nor calls finish.
    EXPECT_EQ(views.calls,
              (QStringList{"grid off", "reset layout", "save compact", "lock", "restore compact", "unlock", "grid on", "choices back",
                           "not busy", "create database"}));
    EXPECT_EQ(table->filterText(), QByteArray(R"(Bank="*" and SubDir="*")"));
}

// A folder whose name the table keeps cut inside its umlauts ("Tänze für
// Großm" of "Tänze für Großmütter", "Taenze fuer Grossmue" in SubDirExt): the
// walk runs its banks, and none of the folder that agrees with it up to the
// cut.
TEST_F(ChangeEntriesRunTest, FolderWalkRunsTheBanksOfAFolderTheTableKeepsCut)
{
    // The umlauts are written as UTF-8 bytes, so the text does not depend on how the source file
    // is read. Each escape ends at the letter after it, as that letter is not a hex digit.
    const QString tanze = QString::fromUtf8("T\xC3\xA4nze f\xC3\xBCr Gro\xC3\x9Fm\xC3\xBCtter");
    // Shares "Tänze für Großm" with the first name and differs from there on. Written out and cut
    // to the same length it would be "Taenze fuer Grossmut" against "Taenze fuer Grossmue", so a
    // single letter tells them apart.
    const QString other = QString::fromUtf8("T\xC3\xA4nze f\xC3\xBCr Gro\xC3\x9Fmutti");
    writeTable(test::SongTableBuilder()
                   .bank(tanze.toUtf8(), "A.RGT", {"A1"})
                   .bank(other.toUtf8(), "O.RGT", {"O1"})
                   .bank(tanze.toUtf8(), "C.RGT", {"C1"}));
    // The fixture makes only its own three folders, and a bank file cannot be written into a
    // folder that does not exist.
    for (const QString& folder : {tanze, other})
        QDir().mkpath(bankFolder + QLatin1Char('/') + folder);
    for (const char* name : {"A.RGT", "C.RGT"})
        writeFileBytes(bankPath(tanze, QString::fromLatin1(name)), bankWith(kPsrModel, {"X1"}, 8));
    const QByteArray untouched = bankWith(kPsrModel, {"O1"}, 8);
    writeFileBytes(bankPath(other, "O.RGT"), untouched);

    choice.entry = EntryKindChoice::Memory;
    choice.function = EntryFunction::Move;
    choice.source = 1;
    choice.target = 2;
    // The full name is passed, longer than what the table keeps, so the walk has to match it
    // against the cut form.
    run().Execute(input(QLatin1Char('\\') + tanze));

    EXPECT_EQ(views.statuses, (QStringList{"C.RGT", "A.RGT"}));
    for (const char* name : {"A.RGT", "C.RGT"}) {
        const QByteArray bank = readFileBytes(bankPath(tanze, QString::fromLatin1(name)));
        EXPECT_EQ(test::memoryItems(bank, 2).value(0), bankNameItem("X1")) << name;
    }
    // The bank of the similar folder would have accepted the move, as its memory 2 is empty.
    // Unchanged bytes therefore mean that it was not visited.
    EXPECT_EQ(readFileBytes(bankPath(other, "O.RGT")), untouched);
    EXPECT_EQ(bankFields(), (QStringList{"A.RGT", "Relocated to 2", "O.RGT", "O1", "C.RGT", "Relocated to 2"}));
}

TEST_F(ChangeEntriesRunTest, ExitDuringTheWalkEndsItAfterTheBankInHand)
{
    writeTable(test::SongTableBuilder()
                   .bank("Rock", "A.RGT", {"A1"})
                   .bank("Rock", "B.RGT", {"B1"})
                   .bank("Rock", "C.RGT", {"C1"}));
    for (const char* name : {"A.RGT", "B.RGT", "C.RGT"})
        writeFileBytes(bankPath("Rock", QString::fromLatin1(name)), bankWith(kPsrModel, {"X1"}, 8));
    choice.entry = EntryKindChoice::Memory;
    choice.function = EntryFunction::Copy;
    choice.source = 1;
    choice.target = 3;
    views.onPending = [&] {
        // The walk goes C, B, A, so two statuses mean that B is in hand when the stop is set.
        if (views.statuses.size() == 2)
            state.StopEntriesRun = true;
    };
    run().Execute(input(QStringLiteral("\\Rock")));
    EXPECT_EQ(views.statuses, (QStringList{"C.RGT", "B.RGT"}));
    // B still gets its copy although the stop came while it was being handled, and A is not
    // started. A bank is thus either finished or left alone.
    EXPECT_EQ(test::memoryItems(readFileBytes(bankPath("Rock", "B.RGT")), 3).value(0), bankNameItem("X1"));
    EXPECT_TRUE(test::memoryItems(readFileBytes(bankPath("Rock", "A.RGT")), 3).isEmpty());
}

TEST_F(ChangeEntriesRunTest, TheProgramsExitEndsTheWalkAfterTheBankInHand)
{
    writeTable(test::SongTableBuilder().bank("Rock", "A.RGT", {"A1"}).bank("Rock", "B.RGT", {"B1"}));
    for (const char* name : {"A.RGT", "B.RGT"})
        writeFileBytes(bankPath("Rock", QString::fromLatin1(name)), bankWith(kPsrModel, {"X1"}, 8));
    choice.entry = EntryKindChoice::Memory;
    choice.function = EntryFunction::Copy;
    choice.source = 1;
    choice.target = 3;
    bool exiting = false;
    // Turns true as soon as the first bank has been announced, which is B, the last row.
    views.onPending = [&] { exiting = !views.statuses.isEmpty(); };
    // Built by hand because run() sets no exitRequested. The remaining services keep their
    // defaults, as a memory copy does not call on them here.
    ChangeEntriesRunServices services;
    services.programDir = home.path();
    // Asks the test's local variable, so the run sees the change at its next question. The
    // variable is declared before the run and outlives it.
    services.exitRequested = [&] { return exiting; };
    ChangeEntriesRun exitAware(state, patcher, *table, views, views, services);
    exitAware.Execute(input(QStringLiteral("\\Rock")));
    EXPECT_EQ(views.statuses, QStringList{"B.RGT"});
    EXPECT_FALSE(test::memoryItems(readFileBytes(bankPath("Rock", "B.RGT")), 3).isEmpty());
    EXPECT_TRUE(test::memoryItems(readFileBytes(bankPath("Rock", "A.RGT")), 3).isEmpty());
    // An early end still has to clear the long job flag, as a full walk does.
    EXPECT_FALSE(views.longJob);
}

TEST_F(ChangeEntriesRunTest, ForeignBanksJoinAWholeFolderRunOnlyWhenTheAnswerIsYes)
{
    // Table and files are written again on each pass, since the first pass fills memory 2 of the
    // Rock bank and a second copy onto it would be refused.
    for (const bool yes : {false, true}) {
        writeTable(test::SongTableBuilder().bank("_FOREIGN_", "F.RGT", {"F1"}).bank("Rock", "R.RGT", {"R1"}));
        for (const auto& [sub, name] : {std::pair{"_FOREIGN_", "F.RGT"}, std::pair{"Rock", "R.RGT"}})
            writeFileBytes(bankPath(QString::fromLatin1(sub), QString::fromLatin1(name)),
                           bankWith(kPsrModel, {"X1"}, 8));
        foreign = true;
        choice.entry = EntryKindChoice::Memory;
        choice.function = EntryFunction::Copy;
        choice.source = 1;
        choice.target = 2;
        // Empties the recorder by assignment, which keeps the object at its address; a run holding
        // a reference to it is not left with a dead one.
        views = RecordingViews();
        views.answers = {yes};
        run().Execute(input(QStringLiteral("*")));
        EXPECT_EQ(views.messages, QStringList{"? 14209"});
        // Memory 2 was empty, so any item in it shows that the copy was made there.
        const bool copied = !test::memoryItems(readFileBytes(bankPath("_FOREIGN_", "F.RGT")), 2).isEmpty();
        EXPECT_EQ(copied, yes);
        // The answer concerns foreign banks alone. A no must not cancel the run for the ordinary
        // folders.
        EXPECT_FALSE(test::memoryItems(readFileBytes(bankPath("Rock", "R.RGT")), 2).isEmpty());
    }
}

TEST_F(ChangeEntriesRunTest, AFolderRunOverAnEmptyTableEndsAtOnce)
{
    // No rows at all: the walk has no last row to start from and must not work on an empty record.
    writeTable(test::SongTableBuilder());
    choice.entry = EntryKindChoice::Memory;
    choice.function = EntryFunction::Copy;
    choice.source = 1;
    choice.target = 2;
    run().Execute(input(QStringLiteral("\\Rock")));
    EXPECT_TRUE(views.statuses.isEmpty());
    // The windows were locked before the table turned out to be empty, so the early end has to go
    // through the unlocking too.
    EXPECT_TRUE(views.calls.contains(QStringLiteral("unlock")));
    EXPECT_FALSE(views.longJob);
}

// ------------------------------------------------------------ FNR detach

TEST(FnrPageFile, JoinsTheBankBaseNameMemoryAndSuffixDroppingThePlusPart)
{
    const std::pair<QString, QString> cases[] = {
        {"/b/Song.S917.rgt", "/b/Song@2.S835.mid"},
        {"/b/Song+Live.S917.rgt", "/b/Song@2.S835.mid"},
        {"/b.x/Plain.rgt", "/b.x/Plain@2.S835.mid"},
    };
    for (const auto& [bank, page] : cases)
        EXPECT_EQ(fnrPageFile(bank, 2), page) << bank.toStdString();
}

TEST_F(ChangeEntriesRunTest, DetachParksThePageFileUnderItsFnrAndResetsTheRow)
{
    // The rows are 1 for the bank, 2 and 3 for its memories, 4 for N.RGT and 5 for N1. Memory 2 is
    // therefore row 3.
    writeTable(test::SongTableBuilder().bank("Rock", "Song.S917.RGT", {"M1", "CallPages"}).bank("Rock", "N.RGT", {"N1"}));
    const QString bank = bankPath("Rock", "Song.S917.RGT");
    writeFileBytes(bank, bankWith(kPsrModel, {"M1", "CallPages"}, 8));
    writeFileBytes(bankPath("Rock", "Song@2.S835.mid"), "page");
    const QString pool = home.file(QLatin1String(bank::kMidiPagePool));
    QDir().mkpath(pool);
    // A file with the same number already waits in the pool. The parked page has to replace it, so
    // the move must cope with an existing target.
    writeFileBytes(pool + QStringLiteral("/000123.S835.mid"), "older");
    setRowField(3, "FNR", "000123");
    // A number on the next bank's memory, to show that the detach clears the chosen row and no
    // other.
    setRowField(5, "FNR", "000999");

    state.SelectedBankSnr = QStringLiteral("1");
    choice.entry = EntryKindChoice::Memory;
    choice.function = EntryFunction::DelFnr;
    choice.source = 2;
    choice.target = 1;
    run().Execute(input(QStringLiteral("\\Rock\\Song.S917.RGT")));

    EXPECT_FALSE(QFileInfo::exists(bankPath("Rock", "Song@2.S835.mid")));
    // The pool name is the row's FNR and the page suffix, 000123.S835.mid, and the content is that
    // of the page that lay beside the bank.
    EXPECT_EQ(readFileBytes(pool + QStringLiteral("/000123.S835.mid")), QByteArray("page"));
    // The link is formed from the bank's base name without ".S917", just like the page file's own
    // name.
    EXPECT_EQ(removed, QStringList{"Song.S917.RGT Song@2.S835.mid 2"});
    EXPECT_EQ(named, QStringList{"Song.S917.RGT 2 NewRegist"});
    // The note says what was detached.
    EXPECT_EQ(views.messages, QStringList{"7806"});
    locateSnr(3);
    EXPECT_EQ(table->value("FNR").trimmed(), "");
    // The row and the bank must agree: the name put into the row is the one nameMemory was given
    // for the bank.
    EXPECT_EQ(table->value("Bank").trimmed(), "NewRegist");
    // Compared without trimming, because the leading blank is part of the value.
    EXPECT_EQ(table->value("REG"), " MNN");
    locateSnr(5);
    EXPECT_EQ(table->value("FNR").trimmed(), "000999");
    // Set through the state the run was given; detaching changes the table, and the database has
    // to be built again.
    EXPECT_TRUE(rebuild);
    // Detaching a single memory leaves the number counter alone. Compare the folder run over all
    // memories, which resets it.
    EXPECT_EQ(fnrCounter, 77);
}

// A memory with an FNR number whose page file is gone: the link is removed,
// and the note says that no page file was found rather than that one moved.
TEST_F(ChangeEntriesRunTest, DetachWithoutAPageFileSaysNothingWasMoved)
{
    writeTable(test::SongTableBuilder().bank("Rock", "Song.RGT", {"M1", "M2"}));
    writeFileBytes(bankPath("Rock", "Song.RGT"), bankWith(kPsrModel, {"M1", "M2"}, 8));
    setRowField(3, "FNR", "000123");
    state.SelectedBankSnr = QStringLiteral("1");
    choice.entry = EntryKindChoice::Memory;
    choice.function = EntryFunction::DelFnr;
    choice.source = 2;
    choice.target = 1;
    run().Execute(input(QStringLiteral("\\Rock\\Song.RGT")));
    const QString pool = home.file(QLatin1String(bank::kMidiPagePool));
    // True whether the pool folder was made and left empty or not made at all, as the list of a
    // missing folder is empty as well.
    EXPECT_TRUE(QDir(pool).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(named, QStringList{"Song.RGT 2 NewRegist"});
    EXPECT_EQ(views.messages, QStringList{"7807"});
    locateSnr(3);
    // The number is cleared even without a page file, since it would point to nothing.
    EXPECT_EQ(table->value("FNR").trimmed(), "");
}

TEST_F(ChangeEntriesRunTest, AMoveIntoThePoolThatFailsLeavesFileBankAndRow)
{
    writeTable(test::SongTableBuilder().bank("Rock", "Song.RGT", {"M1"}));
    writeFileBytes(bankPath("Rock", "Song.RGT"), bankWith(kPsrModel, {"M1"}, 8));
    writeFileBytes(bankPath("Rock", "Song@1.S835.mid"), "page");
    // The pool cannot be made: a file stands in its place.
    writeFileBytes(home.file(QLatin1String(bank::kMidiPagePool)), "in the way");
    setRowField(2, "FNR", "000123");
    // DetachFnrLink is called directly and works on the current row, so the table has to stand on
    // the memory's row.
    locateSnr(2);
    run().DetachFnrLink(bankPath("Rock", "Song.RGT"), 1);
    EXPECT_TRUE(QFileInfo::exists(bankPath("Rock", "Song@1.S835.mid")));
    // The move comes first, and link, name and row are changed only once it has succeeded. In the
    // other order a failed move would leave a page file that no bank links and no row numbers.
    EXPECT_TRUE(removed.isEmpty());
    EXPECT_TRUE(named.isEmpty());
    EXPECT_EQ(table->value("FNR").trimmed(), "000123");
    EXPECT_EQ(views.messages, QStringList{"7804"});
}

TEST_F(ChangeEntriesRunTest, DetachWithoutAnFnrNumberParksNothingAndSaysWhichMemory)
{
    writeTable(test::SongTableBuilder().bank("Rock", "Song.RGT", {"M1"}));
    // The bank links the page file, the row has no number for it.
    BankBuilder builder(0, kPsrModel);
    // Here the bank itself holds the link, so a missing number in the row is the one reason not to
    // detach.
    builder.memory({bankNameItem("M1"), bankTextItem(0x05, "E:/Song@1.S835.MID")});
    for (int m = 2; m <= 8; ++m)
        builder.memory();
    const QByteArray bank = builder.build();
    writeFileBytes(bankPath("Rock", "Song.RGT"), bank);
    writeFileBytes(bankPath("Rock", "Song@1.S835.mid"), "page");
    state.SelectedBankSnr = QStringLiteral("1");
    choice.entry = EntryKindChoice::Memory;
    choice.function = EntryFunction::DelFnr;
    choice.source = 1;
    choice.target = 2;
    run().Execute(input(QStringLiteral("\\Rock\\Song.RGT")));
    // Without a number there is no name to park the page under, so the file stays beside the bank
    // and the link to it stays valid.
    EXPECT_TRUE(QFileInfo::exists(bankPath("Rock", "Song@1.S835.mid")));
    EXPECT_EQ(readFileBytes(bankPath("Rock", "Song.RGT")), bank);
    EXPECT_TRUE(removed.isEmpty());
    EXPECT_TRUE(named.isEmpty());
    // Why this memory was left, and nothing more: the chosen memory does link
    // a page file, so "no chosen memory links one" would be untrue.
    EXPECT_EQ(views.messages, QStringList({"7803"}));
}

TEST_F(ChangeEntriesRunTest, FolderDetachOfAllMemoriesResetsTheCounterAndNeverTouchesTheNextBank)
{
    writeTable(test::SongTableBuilder()
                   .bank("Rock", "A.RGT", {"A1", "A2"})
                   .bank("Pop", "B.RGT", {"B1"}));
    writeFileBytes(bankPath("Rock", "A.RGT"), bankWith(kPsrModel, {"A1", "A2"}, 8));
    writeFileBytes(bankPath("Pop", "B.RGT"), bankWith(kPsrModel, {"B1"}, 8));
    // Memory 1 of A holds dashes in place of a number and has no page file, so it goes through the
    // detach without anything to park.
    setRowField(2, "FNR", "-----");
    setRowField(3, "FNR", "000007");
    // The next bank's own row, counted first in its folder like A.
    setRowField(4, "FNR", "000008");
    writeFileBytes(bankPath("Rock", "A@2.S835.mid"), "page");
    choice.entry = EntryKindChoice::Memory;
    choice.function = EntryFunction::DelFnr;
    // With allMemory the source counts for nothing; 0 is no memory of the bank.
    choice.allMemory = true;
    choice.source = 0;
    choice.target = 1;
    run().Execute(input(QStringLiteral("\\Rock")));
    // A detach of all memories over a folder sets the counter from 77 back to 0.
    EXPECT_EQ(fnrCounter, 0);
    EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("MidiPagePool/000007.S835.mid"))));
    locateSnr(2);
    EXPECT_EQ(table->value("FNR").trimmed(), "-----"); // no page file: the row keeps "-----"
    locateSnr(3);
    EXPECT_EQ(table->value("FNR").trimmed(), "");
    EXPECT_TRUE(named.contains(QStringLiteral("A.RGT 1 NewRegist")));
    EXPECT_TRUE(named.contains(QStringLiteral("A.RGT 2 NewRegist")));
    // Both memories are renamed, yet one link is removed: memory 1 had no page file to be unlinked
    // from.
    EXPECT_EQ(removed, QStringList{"A.RGT A@2.S835.mid 2"});
    locateSnr(4);
    EXPECT_EQ(table->value("FNR").trimmed(), "000008");
    EXPECT_FALSE(named.join(' ').contains(QStringLiteral("B.RGT")));
    // Once the walk is over, one note for the whole folder.
    EXPECT_EQ(views.messages.filter(QStringLiteral("780")), QStringList{"7806"});
}

// ------------------------------------------------------------ settings

TEST_F(ChangeEntriesRunTest, ASettingChangeScansAsksAndWritesOnlyOnYes)
{
    for (const bool yes : {false, true}) {
        writeTable(test::SongTableBuilder().bank("Rock", "Song.RGT", {"M1", "M2"}));
        const QString path = bankPath("Rock", "Song.RGT");
        const QByteArray before = bankWith(kPsrModel, {"M1", "M2"}, 8);
        writeFileBytes(path, before);
        // For a setting the target is the memory to change; there is no source.
        choice.target = 2;
        HexCodeFields& hex = chordFingeringToFingered();
        views = RecordingViews();
        views.answers = {yes};
        ChangeEntriesRunInput in = input(QStringLiteral("\\Rock\\Song.RGT"));
        // Sends Execute to the settings instead of the entries. The entry and function in choice
        // are then not used.
        in.entryGroupEnabled = false;
        run().Execute(in);
        EXPECT_EQ(views.messages, QStringList{"? 14221"});
        EXPECT_EQ(views.lastQuestion.p1, QStringLiteral("Chord Fingering"));
        EXPECT_EQ(views.lastQuestion.p2, QStringLiteral("2"));
        // Filled in by the run from target 2, as two hex digits. It is there after a no as well,
        // because the scan that precedes the question needs it.
        EXPECT_EQ(hex.block, QStringLiteral("02"));
        const QByteArray after = readFileBytes(path);
        if (!yes) {
            EXPECT_EQ(after, before);
            continue;
        }
        // Six header bytes come before the payload, and offset 09 is the payload's index 8, so the
        // byte is at 6 + 8. It was 3 and is now 0E.
        EXPECT_EQ(test::memoryItems(after, 2).value(1).at(6 + 8), '\x0E');
        // The same byte of memory 1 keeps its 3: the change stays within the chosen memory.
        EXPECT_EQ(test::memoryItems(after, 1).value(1).at(6 + 8), '\x03');
        EXPECT_EQ(views.calls.count(QStringLiteral("finish")), 1);
    }
}

TEST_F(ChangeEntriesRunTest, ASettingChangeOverAllBanksLeavesForeignBanksAloneUnlessTheyAreIncluded)
{
    // The answer to 14209; without Setup's "Foreign" nothing is asked.
    for (const int included : {0, 1, -1}) {
        writeTable(test::SongTableBuilder().bank("_FOREIGN_", "F.RGT", {"F1"}).bank("Rock", "R.RGT", {"R1"}));
        const QByteArray before = bankWith(kPsrModel, {"X1"}, 8);
        for (const auto& [sub, name] : {std::pair{"_FOREIGN_", "F.RGT"}, std::pair{"Rock", "R.RGT"}})
            writeFileBytes(bankPath(QString::fromLatin1(sub), QString::fromLatin1(name)), before);
        foreign = included >= 0;
        choice.allMemory = true;
        chordFingeringToFingered();
        views = RecordingViews();
        // The reply about foreign banks has to be queued before the one that confirms the change,
        // as the run asks in that order.
        if (foreign)
            views.answers.push_back(included == 1);
        views.answers.push_back(true);
        ChangeEntriesRunInput in = input(QStringLiteral("*"));
        in.entryGroupEnabled = false;
        run().Execute(in);
        // Key 14220 asks about all memories, whereas the change to one memory above asked 14221.
        EXPECT_EQ(views.messages, foreign ? QStringList({"? 14209", "? 14220"}) : QStringList{"? 14220"});
        EXPECT_EQ(test::memoryItems(readFileBytes(bankPath("Rock", "R.RGT")), 1).value(1).at(6 + 8), '\x0E');
        // Changed on a yes alone. With the option off the foreign bank is left out silently, just
        // as after a no.
        EXPECT_EQ(readFileBytes(bankPath("_FOREIGN_", "F.RGT")) != before, included == 1) << included;
    }
}

TEST_F(ChangeEntriesRunTest, SplitPointsRunTheSixStepsInOrder)
{
    writeTable(test::SongTableBuilder().bank("Rock", "Song.RGT", {"M1"}));
    const QString path = bankPath("Rock", "Song.RGT");
    BankBuilder builder = BankBuilder::genos();
    // Item 0A follows the style item, since the R3 split point is kept there and not with the
    // other two. Both have to be present for all six steps to find their byte.
    builder.memory({bankNameItem("M1"), styleItem(), bankItem(0x0A, QByteArray(16, '\x03'))});
    writeFileBytes(path, builder.build());
    choice.settingFunction = SettingFunction::SplitPoint;
    choice.target = 1;
    choice.styleSplit = 26;
    choice.leftSplit = 32;
    choice.r3Split = 44;
    ChangeEntriesRunInput in = input(QStringLiteral("\\Rock\\Song.RGT"));
    in.entryGroupEnabled = false;
    run().Execute(in);
    // Each step reports itself before the next begins, so the list shows order and completeness at
    // once.
    EXPECT_EQ(views.statuses,
              (QStringList{"Action: set \"Upper\" On/Off", "Action: \"Manual bass\" On/Off",
                           "Action:Set \"Chord Fingering\"", "Action:Set \"Style\" split point",
                           "Action:Set \"Left\" split point", "Action:Set \"R3\" split point"}));
    const QList<QByteArray> items = test::memoryItems(readFileBytes(path), 1);
    // Drops the six header bytes, so that the indexes below count within the payload.
    const QByteArray style = items.value(1).mid(6);
    // Payload byte k sits at offset k + 1.
    EXPECT_EQ(style.at(0x10 - 1), '\x00');
    EXPECT_EQ(style.at(0x11 - 1), '\x00');
    EXPECT_EQ(style.at(0x09 - 1), '\x03');
    // The stored byte is the chosen split plus 28: 26 becomes 54, which is 36 in hex, 32 becomes
    // 60 or 3C, and 44 becomes 72 or 48.
    EXPECT_EQ(style.at(0x07 - 1), '\x36');
    EXPECT_EQ(style.at(0x08 - 1), '\x3C');
    EXPECT_EQ(items.value(2).mid(6).at(0x0B - 1), '\x48');
    // No question either: unlike a single setting, the split points are written without asking,
    // and an unscripted question would have failed the test.
    EXPECT_TRUE(views.messages.isEmpty());
    EXPECT_EQ(views.calls, (QStringList{"grid off", "analyse Song.RGT", "finish"}));
}

TEST_F(ChangeEntriesRunTest, WideSplitPointsKeepOnlyBanksWithTheRightModelCode)
{
    const QString genos = bankPath("Rock", "G.RGT");
    const QString psr = bankPath("Rock", "P.RGT");
    // Both files have to be on disk. The result lines carry only paths, so the model code must be
    // read from the banks themselves.
    writeFileBytes(genos, bankWith(0x42, {"G1"}, 10));
    writeFileBytes(psr, bankWith(kPsrModel, {"P1"}, 8));
    // A line with "*" opens a bank and the lines after it belong to that bank. The PSR bank comes
    // before and after the Genos one, so its lines have to be dropped in both places.
    const QStringList results = {"*" + psr, "p line", "*" + genos, "g line 1", "g line 2", "*" + psr, "p again"};
    ChangeEntriesChoice wide;
    wide.styleSplit = 26;
    wide.leftSplit = 68; // C6
    wide.r3Split = 44;
    QStringList filtered = results;
    KeepWideSplitBanks(filtered, wide);
    // The Genos heading stays together with its two lines, and no line of a dropped bank is left
    // behind under it.
    EXPECT_EQ(filtered, (QStringList{"*" + genos, "g line 1", "g line 2"}));

    ChangeEntriesChoice common = wide;
    // With the left split back at 32 no split is wide any more, and the list has to come through
    // unchanged, PSR banks included.
    common.leftSplit = 32;
    filtered = results;
    KeepWideSplitBanks(filtered, common);
    EXPECT_EQ(filtered, results);
}

// ------------------------------------------------------------ split

TEST_F(ChangeEntriesRunTest, SplittingWritesOneBankPerFilledMemoryAndLeavesSourceAndExistingFiles)
{
    writeTable(test::SongTableBuilder().bank("Rock", "Song.S917.rgt", {"M1", "M2", "M5"}));
    const QString source = bankPath("Rock", "Song.S917.rgt");
    // Memories 3 and 4 are empty between filled ones, so the number in the new file's name has to
    // be the memory's own and not a running count.
    const QByteArray original = bankWith(0x42, {"M1", "M2", "", "", "M5"}, 10);
    writeFileBytes(source, original);
    // Takes the name that memory 2 would get. The run has to leave this file as it is and still go
    // on to memory 5.
    writeFileBytes(bankPath("Rock", "Song.S917-2.rgt"), "already there");
    state.SelectedBankSnr = QStringLiteral("1");
    choice.entry = EntryKindChoice::Split;
    choice.function = EntryFunction::Copy;
    choice.source = 1;
    choice.target = 1;
    run().Execute(input(QStringLiteral("\\Rock\\Song.S917.rgt")));

    EXPECT_EQ(readFileBytes(source), original);
    EXPECT_EQ(readFileBytes(bankPath("Rock", "Song.S917-2.rgt")), QByteArray("already there"));
    // Memory 2 is missing here because its file existed before. Memories 1 and 5 give
    // Song.S917-1.rgt and Song.S917-5.rgt.
    for (const auto& [k, name] : {std::pair{1, "M1"}, std::pair{5, "M5"}}) {
        const QByteArray split = readFileBytes(bankPath("Rock", QStringLiteral("Song.S917-%1.rgt").arg(k)));
        EXPECT_EQ(test::bankLengthErrors(split), QString()) << k;
        // The memory moves to block 1 of its new bank, whichever block it came from.
        EXPECT_EQ(test::memoryItems(split, 1).value(0), bankNameItem(name)) << k;
        // The new bank has all ten blocks of its model, with nothing from the source's other
        // memories in them.
        for (int m = 2; m <= 10; ++m)
            EXPECT_TRUE(test::memoryItems(split, m).isEmpty()) << k << " memory " << m;
    }
    // Empty memories give no file. Number 2 is left out of the list because its file was there
    // from the start.
    for (int k : {3, 4, 6, 7, 8, 9, 10})
        EXPECT_FALSE(QFileInfo::exists(bankPath("Rock", QStringLiteral("Song.S917-%1.rgt").arg(k)))) << k;
    EXPECT_EQ(views.statuses.last(), QStringLiteral("Currently edited file or action"));
    // New bank files are not in the song table yet, so the split asks for the database to be
    // created even though a single bank was chosen.
    EXPECT_TRUE(views.calls.contains(QStringLiteral("create database")));
    EXPECT_TRUE(state.StopEntriesRun);
}

} // namespace
} // namespace brenkolt::batch
