// Selecting a song's registration on the keyboard: the FNR selection and the
// SysEx pair, byte-exact on a timed output, driven by song tables built in code.

#include "foundation/settings.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "midi/registration_rows.h"
#include "midi/received_registration.h"
#include "midi/registration_select.h"
#include "platform/clock/virtual_clock.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"

#include "tests/support/qt_print.h"
#include "tests/support/song_table_builder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace brenkolt::midi {
namespace {

using platform::MountEntry;
using platform::MountTable;

// Outputs that note the virtual time of every message, so the pause between
// the two SysEx messages can be checked exactly.
class TimedBackend final : public MidiBackend {
public:
    // One recorded message. The bytes are an owned copy, so a test can read them after the
    // sender's buffer is gone.
    struct Sent {
        qint64 ms;
        int output;
        QByteArray bytes;
    };

    explicit TimedBackend(platform::Clock& clock) : m_clock(clock) {}

    QString apiName() const override { return QStringLiteral("Timed"); }
    // Two outputs exist so that the tests can select index 1 and see that messages go there and
    // not simply to the first device.
    QStringList deviceNames(MidiDirection direction, MidiStatus& status) override
    {
        status = MidiStatus::success();
        return direction == MidiDirection::Output ? QStringList{QStringLiteral("Out A"), QStringLiteral("Out B")}
                                                  : QStringList{};
    }
    std::unique_ptr<MidiOutputConnection> openOutput(const MidiDeviceRef& device, MidiStatus& status) override
    {
        status = MidiStatus::success();
        // The connection keeps a reference to this backend and stamps each message with the device
        // index it was opened for, so the backend must outlive its connections.
        return std::make_unique<Output>(*this, device.index);
    }
    std::unique_ptr<MidiInputConnection> openInput(const MidiDeviceRef&, MidiInputSink, MidiStatus& status) override
    {
        status = MidiStatus::failure(QStringLiteral("no inputs"));
        return nullptr;
    }

    QList<Sent> sent;

private:
    class Output final : public MidiOutputConnection {
    public:
        Output(TimedBackend& backend, int index) : m_backend(backend), m_index(index) {}
        MidiStatus send(const quint8* data, qsizetype size) override
        {
            // The time is read at the moment of sending, so a wait between two messages shows up
            // as a difference of their ms values.
            m_backend.sent.append({m_backend.m_clock.nowMs(), m_index,
                                   QByteArray(reinterpret_cast<const char*>(data), size)});
            return MidiStatus::success();
        }

    private:
        TimedBackend& m_backend;
        int m_index;
    };

    // Must be the same clock that the code under test waits on. With a separate clock, the pause
    // before the select-memory message would not appear in the recorded times.
    platform::Clock& m_clock;
};

QByteArray hex(const QString& text)
{
    return QByteArray::fromHex(text.toLatin1());
}

// Builds the expected message from a path that is already encoded. The 00 after the path ends it,
// and F7 ends the SysEx.
QByteArray loadBank(const QByteArray& path)
{
    return QByteArray::fromHex("F0437301522603000000") + path + QByteArray::fromHex("00F7");
}

// The digit is the memory number counted from zero and is appended as one raw byte, not as text:
// memory 3 is passed as 2 and gives 02.
QByteArray selectMemory(int digit)
{
    return QByteArray::fromHex("F0437301522511000200") + char(digit) + QByteArray::fromHex("F7");
}

// SNR 1 bank Pop/MySong.RGT (memories 2 to 4), SNR 5 Ärger.RGT (6), SNR 7
// Rock/Other.RGT without memories, SNR 8 Übung/Café.RGT (9, a memory "x").
brenkolt::test::SongTableBuilder songTables()
{
    brenkolt::test::SongTableBuilder tables;
    tables.bank("Pop", "MySong.RGT", {"Intro", "Verse", "Chorus"});
    tables.bank("Pop", "\xC3\x84rger.RGT", {"Loud"});
    tables.bank("Rock", "Other.RGT");
    // The literal is split after \x9C because a hex escape takes in all hex digits that follow,
    // and the b of "bung" is one.
    tables.bank("\xC3\x9C" "bung", "Caf\xC3\xA9.RGT", {"Soft"});
    return tables;
}

class RegistrationSelectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Resolved once here, so that the mount point, the database folder and the bank folder all
        // start with the same path, free of symbolic links.
        const QString root = QDir(m_dir.path()).canonicalPath();
        stick = root + QStringLiteral("/stick");
        ASSERT_TRUE(QDir().mkpath(stick + QStringLiteral("/Regist")));
        mounts = MountTable({{stick, QStringLiteral("/"), QStringLiteral("/dev/sdb1"), QStringLiteral("vfat"), true}});

        QString error;
        ASSERT_TRUE(songTables().write(root + QStringLiteral("/db"), &error)) << qPrintable(error);
        settings.setup.dbFolder = root + QStringLiteral("/db");
        settings.setup.bankFolder = root + QStringLiteral("/banks");
        settings.setup.sysExDrive = 2; // "USB1:"
        settings.setup.fnrChannel = 1;
        settings.WorkstationBankDir = stick + QStringLiteral("/Regist");
        ASSERT_TRUE(database.OpenSongDatabase().isEmpty());
        // Lets goToSong reach bank rows as well as memory rows.
        database.setFilter(songdb::kAllSongRows);

        selection.setMessageHandler([this](const foundation::UserMessage& m) { reported << m.key; });
        selection.setReadinessProvider([this] { return readiness; });
        selection.clickOutputDevice(1);
        // The provider reads the member on each call, so a test can replace the mount table after
        // SetUp. The readiness provider above works the same way.
        select.setMountTableProvider([this] { return mounts; });
    }

    // Moves the table's cursor, from which sendSysEx then takes its values. A failed assertion
    // here leaves this helper only, and the calling test runs on with the old row.
    void goToSong(int snr)
    {
        ASSERT_TRUE(database.Dbf1()->Locate("SNR", QByteArray::number(snr)));
    }

    // Performs the current row as performing a song passes its values.
    foundation::UserMessage sendSysEx()
    {
        const RegistrationRow row = rows.currentRow();
        return select.SendBankSelectSysEx(songdb::fieldText(database.value("BANK")), row.SubDir, row.MEM);
    }

    QList<QByteArray> sentBytes() const
    {
        QList<QByteArray> out;
        for (const auto& s : backend.sent)
            out << s.bytes;
        return out;
    }

    // Declared before the database, hence destroyed after it, because the database files lie in
    // this folder.
    QTemporaryDir m_dir;
    QString stick;
    MountTable mounts;
    // The order of the members from here to select matters: each object is built from references
    // to ones declared above it, such as database from settings, ports from backend and selection
    // from ports.
    foundation::Settings settings;
    songdb::SongDatabase database{settings};
    SongDatabaseRows rows{database};
    platform::VirtualClock clock;
    TimedBackend backend{clock};
    MidiPorts ports{backend};
    MidiPortSelection selection{ports};
    MidiReadinessInputs readiness{true, false, false};
    ReceivedRegistration received;
    RegistrationState state;
    RegistrationSelect select{settings, received, state, selection, rows, clock};
    QStringList reported;
};

TEST(RegistrationTexts, FnrSelectionForChannelsNumbersAndMemories)
{
    struct Case {
        int channel, nr, mem;
        const char* text;
    };
    // The number and the memory are sent less one, and the number is split into two 7-bit halves.
    // For channel 16, number 200, memory 10: 199 is 1 * 128 + 71, giving 01 and 47 in hex, memory
    // 10 gives 09, and the channel gives the F in BF and CF. Numbers 128 and 129 lie on either
    // side of the carry into the upper half.
    const Case cases[] = {
        {1, 1, 1, "B00000B02000C000"},
        {16, 200, 10, "BF0001BF2047CF09"},
        {5, 129, 128, "B40001B42000C47F"},
        {10, 16384, 3, "B9007FB9207FC902"},
        {1, 128, 1, "B00000B0207FC000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FnrSelectionText(c.channel, c.nr, c.mem), QLatin1String(c.text)) << c.text;
}

TEST(RegistrationTexts, PathKeepsTheSevenUmlautFormsAndEncodesEveryOtherLetter)
{
    struct Case {
        const char* path; // UTF-8
        const char* bytes;
    };
    // Each letter outside ASCII becomes a group of its own: plus sign, Base64 of its UTF-16 code,
    // minus sign. For U+00C4 the 16 bits split into 000000, 001100 and 0100 padded with 00, which
    // are A, M and Q. A plus sign already in the name is passed on as it is, where standard UTF-7
    // would write "+-".
    const Case cases[] = {
        {"USB1:/Regist/Pop/MySong.RGT", "USB1:/Regist/Pop/MySong.RGT"},
        {"\xC3\x84rger", "+AMQ-rger"},
        {"\xC3\x84\xC3\xA4\xC3\x9C\xC3\xBC\xC3\x96\xC3\xB6\xC3\x9F", "+AMQ-+AOQ-+ANw-+APw-+ANY-+APY-+AN8-"},
        {"Caf\xC3\xA9", "Caf+AOk-"},
        {"\xC3\x91o\xC3\xB1o", "+ANE-o+APE-o"},
        {"\xE2\x82\xAC", "+IKw-"},               // the euro sign
        {"\xF0\x9F\x8E\xB9", "+2DzfuQ-"},        // outside the basic plane: one group
        {"Song+3.RGT", "Song+3.RGT"},            // a time-signature marker stays
    };
    for (const Case& c : cases) {
        const QByteArray bytes = SysExPathBytes(QString::fromUtf8(c.path));
        EXPECT_EQ(bytes, QByteArray(c.bytes)) << c.path;
        // SysEx data bytes must stay below 0x80. The cast matters because a signed char of 0x80 or
        // more would be negative and pass the comparison.
        for (const char b : bytes)
            EXPECT_LT(quint8(b), 0x80) << c.path;
    }
    EXPECT_EQ(LoadBankText(QStringLiteral("A\u00C4")),
              QStringLiteral("F0 43 73 01 52 26 03 00 00 00 41 2B 41 4D 51 2D 00 F7"));
    // The text goes in unchanged, 7 becoming 07, so the step from a memory number to a count from
    // zero has to happen before this call.
    EXPECT_EQ(SelectMemoryText(QStringLiteral("7")), QStringLiteral("F0 43 73 01 52 25 11 00 02 00 07 F7"));
}

TEST_F(RegistrationSelectTest, SysExPairIsByteExactWithTheMemoryOneSecondLater)
{
    struct Case {
        const char* name;
        int snr;
        int drive;           // Setup's SysEx-DRV index
        const char* folder;  // the workstation bank folder below the stick
        int defaultMemory;
        const char* path;    // UTF-8 before the UTF-7 forms
        int digit;           // -1: no select-memory message
    };
    // The drive index picks the prefix, here 0 for USB:, 2 for USB1:, 6 for User:, 7 for HD0: and
    // 9 for HD2:. User: leaves out a folder named exactly Regist, while RegistOld stays. The row's
    // own memory comes before the default: song 6 is memory 1 and gives 0 although the default is
    // 4, whereas bank row 1 with default 4 gives 3.
    const Case cases[] = {
        {"memory row", 4, 2, "/Regist", 0, "USB1:/Regist/Pop/MySong.RGT", 2},
        {"User: drops Regist", 4, 6, "/Regist", 0, "User:/Pop/MySong.RGT", 2},
        {"User: keeps other folders", 3, 6, "/Banks", 0, "User:/Banks/Pop/MySong.RGT", 1},
        {"User: keeps RegistOld", 3, 6, "/RegistOld", 0, "User:/RegistOld/Pop/MySong.RGT", 1},
        {"stick root", 2, 7, "", 0, "HD0:/Pop/MySong.RGT", 0},
        {"bank row, no default", 1, 0, "/Regist", 0, "USB:/Regist/Pop/MySong.RGT", -1},
        {"bank row, default 4", 1, 0, "/Regist", 4, "USB:/Regist/Pop/MySong.RGT", 3},
        {"bank row, default 10", 7, 9, "/Regist", 10, "HD2:/Regist/Rock/Other.RGT", 9},
        {"memory row wins over default", 6, 2, "/Regist", 4, "USB1:/Regist/Pop/\xC3\x84rger.RGT", 0},
        {"umlaut bank", 5, 2, "/Regist", 0, "USB1:/Regist/Pop/\xC3\x84rger.RGT", -1},
        {"umlaut folders", 9, 2, "/B\xC3\xA4nke", 0, "USB1:/B\xC3\xA4nke/\xC3\x9C" "bung/Caf\xC3\xA9.RGT", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.sent.clear();
        // Without this, a case that repeats the song of the case before it, as the second does
        // with song 4, would count as already loaded and send nothing.
        state.LastBankSelectKey.clear();
        const QString folder = stick + QString::fromUtf8(c.folder);
        // The folder has to exist, since a missing one gives note 2205 instead of a message.
        ASSERT_TRUE(QDir().mkpath(folder));
        settings.WorkstationBankDir = folder;
        settings.setup.sysExDrive = c.drive;
        settings.setup.defaultMemory = c.defaultMemory;
        goToSong(c.snr);

        const qint64 start = clock.nowMs();
        EXPECT_TRUE(sendSysEx().isEmpty());
        const QByteArray path = SysExPathBytes(QString::fromUtf8(c.path));
        // An assertion rather than an expectation, because the lines below index into the list.
        ASSERT_EQ(backend.sent.size(), c.digit < 0 ? 1 : 2);
        EXPECT_EQ(backend.sent[0].bytes, loadBank(path));
        EXPECT_EQ(backend.sent[0].ms, start);
        EXPECT_EQ(backend.sent[0].output, 1);
        if (c.digit >= 0) {
            EXPECT_EQ(backend.sent[1].bytes, selectMemory(c.digit));
            // The clock may run up to 1 ms past the nominal delay, so a range is checked instead
            // of one value.
            EXPECT_GE(backend.sent[1].ms - start, kMemorySelectDelayMs);
            EXPECT_LE(backend.sent[1].ms - start, kMemorySelectDelayMs + 1);
        } else {
            // With no memory to select there is nothing to wait for, so virtual time must not have
            // moved.
            EXPECT_EQ(clock.nowMs(), start);
        }
        EXPECT_TRUE(reported.isEmpty());
    }
}

TEST_F(RegistrationSelectTest, TheSameRegistrationIsLoadedOnceButTheFnrSelectionEveryTime)
{
    goToSong(3);
    sendSysEx();
    EXPECT_EQ(state.LastBankSelectKey, QStringLiteral("POP;1;2;"));
    sendSysEx();
    // Still the two messages of the first call: the second one found its key equal to
    // LastBankSelectKey.
    EXPECT_EQ(backend.sent.size(), 2);

    // Another memory of the same bank is a new registration.
    goToSong(4);
    sendSysEx();
    EXPECT_EQ(backend.sent.size(), 4);
    EXPECT_EQ(state.LastBankSelectKey, QStringLiteral("POP;1;3;"));

    backend.sent.clear();
    select.SendFnrProgramChange(QStringLiteral("1"), QStringLiteral("3"));
    select.SendFnrProgramChange(QStringLiteral("1"), QStringLiteral("3"));
    // Unlike the SysEx pair, two equal calls give two equal messages.
    EXPECT_EQ(sentBytes(), QList<QByteArray>({hex("B00000B02000C002"), hex("B00000B02000C002")}));
}

TEST_F(RegistrationSelectTest, AMemoryWhoseBankRowIsFilteredOutSendsItsOwnBank)
{
    // Only the memory "Loud" of Ärger.RGT passes; the rows above it in the
    // grid are of no concern.
    ASSERT_TRUE(database.reapplyFilter("BankExt=\"Loud\""));
    ASSERT_EQ(database.Dbf1()->recordCount(), 1);
    // No goToSong here: the row that is current after filtering is the one under test.
    sendSysEx();
    ASSERT_EQ(backend.sent.size(), 2);
    // The encoded path is written out, so this check does not depend on SysExPathBytes.
    EXPECT_EQ(backend.sent[0].bytes, loadBank("USB1:/Regist/Pop/+AMQ-rger.RGT"));
    EXPECT_EQ(backend.sent[1].bytes, selectMemory(0));

    ASSERT_TRUE(database.reapplyFilter("BankExt=\"Soft\""));
    // The key may stay as it is, because the next row is a different registration and is sent
    // anyway.
    backend.sent.clear();
    sendSysEx();
    ASSERT_EQ(backend.sent.size(), 2);
    EXPECT_EQ(backend.sent[0].bytes, loadBank("USB1:/Regist/+ANw-bung/Caf+AOk-.RGT"));
}

TEST_F(RegistrationSelectTest, NothingIsSentWhileShowSysFnrIsOnAndTheNoteShowsBothPaths)
{
    settings.setup.showSysExFnr = true;
    received.ReceivedBankPath = QStringLiteral("USB1:/Regist/Pop/\u00C4rger.RGT");
    goToSong(4);
    const foundation::UserMessage note = sendSysEx();
    EXPECT_EQ(note.key, QStringLiteral("2206"));
    EXPECT_EQ(note.kind, foundation::UserMessage::Kind::Note);
    // The path that would have been sent comes first, then the received one, each closed by a
    // quotation mark and parted by CR LF.
    EXPECT_EQ(note.p1, QStringLiteral("USB1:/Regist/Pop/MySong.RGT\"\r\nUSB1:/Regist/Pop/\u00C4rger.RGT\""));
    EXPECT_TRUE(backend.sent.isEmpty());
    // Since nothing was sent, the key must stay empty, or this registration would later be taken
    // as loaded.
    EXPECT_TRUE(state.LastBankSelectKey.isEmpty());
    // The memory to select is still noted.
    EXPECT_EQ(received.RegMemoryText, QStringLiteral("2"));
}

TEST_F(RegistrationSelectTest, WithoutAReadyOutputNothingIsSentAndTheKeyIsKept)
{
    selection.checkOutputDevice(1, false);
    state.LastBankSelectKey = QStringLiteral("OLD;1;1;");
    goToSong(4);
    sendSysEx();
    select.SendFnrProgramChange(QStringLiteral("1"), QStringLiteral("3"));
    EXPECT_TRUE(backend.sent.isEmpty());
    EXPECT_EQ(state.LastBankSelectKey, QStringLiteral("OLD;1;1;"));
    // One alert before each message that is not sent.
    EXPECT_EQ(reported, QStringList(3, QStringLiteral("2314")));

    // "Output" off: silently nothing.
    reported.clear();
    readiness.outputOn = false;
    selection.checkOutputDevice(1, true);
    // An empty key rules out the duplicate check as the reason for the silence.
    state.LastBankSelectKey.clear();
    sendSysEx();
    EXPECT_TRUE(backend.sent.isEmpty());
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(RegistrationSelectTest, FnrSelectionSendsNothingForASongFromTheKeyboardOrBadNumbers)
{
    settings.setup.fnrChannel = 16;
    received.SongFromInstrument = true;
    // The values are valid, as the last call of this test shows, so the flag alone stops the
    // message.
    select.SendFnrProgramChange(QStringLiteral("200"), QStringLiteral("10"));
    EXPECT_TRUE(backend.sent.isEmpty());

    received.SongFromInstrument = false;
    // The pairs are number and memory. They cover text, empty strings and the first values outside
    // the ranges 1 to 16384 and 1 to 128.
    const char* bad[][2] = {{"x", "1"}, {"1", ""}, {"", "1"}, {"0", "1"}, {"16385", "1"}, {"1", "0"}, {"1", "129"}};
    for (const auto& values : bad)
        select.SendFnrProgramChange(QLatin1String(values[0]), QLatin1String(values[1]));
    EXPECT_TRUE(backend.sent.isEmpty());

    select.SendFnrProgramChange(QStringLiteral(" 200 "), QStringLiteral("10"));
    EXPECT_EQ(sentBytes(), QList<QByteArray>({hex("BF0001BF2047CF09")}));
}

TEST_F(RegistrationSelectTest, BadSettingsAndValuesGiveTheirNotesOrTheBankMessageOnly)
{
    goToSong(4);
    settings.setup.sysExDrive = -1;
    EXPECT_EQ(sendSysEx().key, QStringLiteral("2204"));

    settings.setup.sysExDrive = 2;
    // In turn a word that is no path, an empty path, a relative path and an absolute path to a
    // folder that does not exist.
    for (const QString& folder : {QStringLiteral("unselected"), QString(), QStringLiteral("Regist"),
                                  stick + QStringLiteral("/Missing")}) {
        settings.WorkstationBankDir = folder;
        EXPECT_EQ(sendSysEx().key, QStringLiteral("2205")) << qPrintable(folder);
    }
    // The folder exists, but on no mounted volume.
    settings.WorkstationBankDir = stick + QStringLiteral("/Regist");
    mounts = MountTable({{QStringLiteral("/media/other"), QStringLiteral("/"), QStringLiteral("/dev/sdc1"),
                          QStringLiteral("vfat"), true}});
    EXPECT_EQ(sendSysEx().key, QStringLiteral("2205"));
    EXPECT_TRUE(backend.sent.isEmpty());

    // A memory that is not a number selects no memory, unless a default is set.
    mounts = MountTable({{stick, QStringLiteral("/"), QStringLiteral("/dev/sdb1"), QStringLiteral("vfat"), true}});
    select.SendBankSelectSysEx(QStringLiteral("Verse"), QStringLiteral("Pop"), QStringLiteral("x"));
    EXPECT_EQ(sentBytes(), QList<QByteArray>({loadBank("USB1:/Regist/Pop/MySong.RGT")}));
    EXPECT_EQ(received.RegMemoryText, QStringLiteral("-1"));

    backend.sent.clear();
    // The same bank and memory text follow, so a kept key could suppress the second send.
    state.LastBankSelectKey.clear();
    settings.setup.defaultMemory = 2;
    select.SendBankSelectSysEx(QStringLiteral("Verse"), QStringLiteral("Pop"), QStringLiteral("x"));
    EXPECT_EQ(sentBytes(), QList<QByteArray>({loadBank("USB1:/Regist/Pop/MySong.RGT"), selectMemory(1)}));
    // The notes above came back as return values; the message handler was not called.
    EXPECT_TRUE(reported.isEmpty());
}

} // namespace
} // namespace brenkolt::midi
