// Registration selection over a real JACK server: the test peer plays the
// keyboard and must receive the FNR selection and the SysEx pair byte-exact.

#include "foundation/settings.h"
#include "midi/registration_rows.h"
#include "midi/received_registration.h"
#include "midi/registration_select.h"
#include "tests/integration/jack_peer_process.h"
#include "platform/clock/virtual_clock.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"

#include "tests/support/qt_print.h"
#include "tests/support/song_table_builder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::midi {
namespace {

// Builds a small song database and a pretend USB stick, then drives RegistrationSelect against
// them and compares what the peer receives. One test covers bank and program numbers on several
// channels. The other moves the database to a row, sends its bank path as SysEx and, where a
// memory applies, expects a second SysEx after a delay on the virtual clock. Both tests share the
// fixture's settings and change them between sends, so each case must set the fields it depends
// on.
QByteArray loadBank(const QByteArray& path)
{
    return QByteArray::fromHex("F0437301522603000000") + path + QByteArray::fromHex("00F7");
}

// The digit goes in as a raw byte, not as a character: 2 becomes 02, not 32.
QByteArray selectMemory(int digit)
{
    return QByteArray::fromHex("F0437301522511000200") + char(digit) + QByteArray::fromHex("F7");
}

class JackRegistration : public JackKeyboardTest {
protected:
    JackRegistration() : JackKeyboardTest("BrkRegKeyboard", JackKeyboard::PeerHearsProgram, true) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(JackKeyboardTest::SetUp());

        ASSERT_TRUE(dir.isValid());
        // Symbolic links in the temporary path are resolved first, so the mount point and the bank
        // folders built from it share one spelling.
        const QString root = QDir(dir.path()).canonicalPath();
        stick = root + QStringLiteral("/stick");
        ASSERT_TRUE(QDir().mkpath(stick + QStringLiteral("/Regist")));
        ASSERT_TRUE(QDir().mkpath(stick + QStringLiteral("/B\u00E4nke")));
        test::SongTableBuilder tables;
        tables.bank("Pop", "MySong.RGT", {"Intro", "Verse", "Chorus"});
        // The literals are split because a hex escape takes in every hex digit that follows:
        // without the break, the b of "bung" and the d after the \xB3 would become part of the
        // escape.
        tables.bank("\xC3\x9C" "bung", "\xC3\x84rger \xC5\x81\xC3\xB3" "d\xC5\xBA.RGT", {"Soft"});
        QString error;
        ASSERT_TRUE(tables.write(root + QStringLiteral("/db"), &error)) << qPrintable(error);
        // The database reads this folder through its reference to the settings, so it must be set
        // before opening.
        settings.setup.dbFolder = root + QStringLiteral("/db");
        ASSERT_TRUE(database.OpenSongDatabase().isEmpty());
        database.setFilter(songdb::kAllSongRows);

        select = std::make_unique<RegistrationSelect>(settings, received, state, jack.selection(), rows, clock);
        select->setMountTableProvider([this] {
            return platform::MountTable(
                {{stick, QStringLiteral("/"), QStringLiteral("/dev/sdb1"), QStringLiteral("vfat"), true}});
        });
    }

    void TearDown() override
    {
        select.reset();
    }

    QTemporaryDir dir;
    QString stick;
    // The order of these members matters: the database is built on the settings and the rows on
    // the database, while select, which is given most of them, comes last and is created in SetUp.
    foundation::Settings settings;
    songdb::SongDatabase database{settings};
    SongDatabaseRows rows{database};
    platform::VirtualClock clock;
    ReceivedRegistration received;
    RegistrationState state;
    std::unique_ptr<RegistrationSelect> select;
};

TEST_F(JackRegistration, KeyboardReceivesTheFnrSelectionsByteExact)
{
    // Numbers count from 1 and go out from 0. For 200 on channel 16, 199 is 1 * 128 + 71, giving
    // bank bytes 01 and 47; memory 10 becomes 09 and the channel nibble F.
    const struct {
        int channel;
        const char* nr;
        const char* mem;
        const char* bytes;
    } cases[] = {
        {1, "1", "1", "B00000B02000C000"},
        {16, "200", "10", "BF0001BF2047CF09"},
        {7, "16384", "128", "B6007FB6207FC67F"},
    };
    for (const auto& c : cases) {
        settings.setup.fnrChannel = c.channel;
        select->SendFnrProgramChange(QLatin1String(c.nr), QLatin1String(c.mem));
    }
    // Each selection arrives as its three messages, bank MSB, bank LSB and program change.
    for (const auto& c : cases) {
        QByteArray selection;
        for (int i = 0; i < 3; ++i)
            selection += jack.peer.received();
        EXPECT_EQ(selection, QByteArray::fromHex(c.bytes)) << c.bytes;
    }
    EXPECT_TRUE(jack.messages.isEmpty());
}

TEST_F(JackRegistration, KeyboardReceivesTheSysExPairsByteExact)
{
    // Digits count from 0, so default memory 4 on the SNR 1 row gives 3; with default 0 that row
    // sends no memory message, marked here by -1. Drive 6 leaves the folder out of the path. In
    // the last case each non-ASCII character gets its own +...- group, even when two are adjacent.
    const struct {
        int snr;
        int drive;
        const char* folder;
        int defaultMemory;
        QByteArray path;
        int digit;
    } cases[] = {
        {4, 2, "/Regist", 0, "USB1:/Regist/Pop/MySong.RGT", 2},
        {3, 6, "/Regist", 0, "User:/Pop/MySong.RGT", 1},
        {1, 0, "/Regist", 0, "USB:/Regist/Pop/MySong.RGT", -1},
        {1, 7, "/Regist", 4, "HD0:/Regist/Pop/MySong.RGT", 3},
        {6, 2, "/B\u00E4nke", 0, "USB1:/B+AOQ-nke/+ANw-bung/+AMQ-rger +AUE-+APM-d+AXo-.RGT", 0},
    };
    for (const auto& c : cases) {
        settings.setup.sysExDrive = c.drive;
        settings.setup.defaultMemory = c.defaultMemory;
        settings.WorkstationBankDir = stick + QString::fromUtf8(c.folder);
        // Emptied so that no case starts with the key left by the one before it.
        state.LastBankSelectKey.clear();
        // Both the BANK value and currentRow() below follow the table's position, so the row must
        // be found first.
        ASSERT_TRUE(database.Dbf1()->Locate("SNR", QByteArray::number(c.snr)));
        const qint64 start = clock.nowMs();
        select->SendBankSelectSysEx(songdb::fieldText(database.value("BANK")), rows.currentRow().SubDir,
                                    rows.currentRow().MEM);
        EXPECT_EQ(jack.peer.received(), loadBank(c.path)) << c.path.constData();
        // A stray memory message after a -1 case would still be caught, as the next read would
        // return it in place of the expected bank path.
        if (c.digit >= 0) {
            EXPECT_EQ(jack.peer.received(), selectMemory(c.digit)) << c.path.constData();
            EXPECT_GE(clock.nowMs() - start, kMemorySelectDelayMs);
        }
    }
    EXPECT_TRUE(jack.messages.isEmpty());
}

} // namespace
} // namespace brenkolt::midi
