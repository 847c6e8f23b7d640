// The FNR links the program makes for the navigator, over the real song
// tables, link writers and registration namer.

#include "app/ui/main_record_editing.h"
#include "app/ui/main_song_list.h"
#include "app/ui/window_wiring.h"
#include "foundation/last_config.h"
#include "platform/dbf/table.h"
#include "songdb/fnr_links.h"
#include "songdb/fnr_midi_file.h"
#include "songdb/navigator_actions.h"
#include "songdb/song_database.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/support/bank_builder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

// Takes one bank through a link and an unlink on the action object behind the navigator's FNR
// column. SetUp writes the configuration and a bank with a single memory before the program
// starts, then sets the FNR option and counter on the running program. The test checks the files,
// the bank's bytes and the table record after each action, and the unlink needs the state the link
// left behind.
class FnrLinksWiring : public ProgramWiring {
protected:
    void SetUp() override
    {
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        bankFolder = home.path() + QStringLiteral("Usb1/Bank/");
        original = BankBuilder::tyros().memory(bankNameItem("Dancing Queen")).build();
        writeFileBytes(bankFolder + QStringLiteral("Pop/Abba.S917.RGT"), original);
        startProgram();
        openSongTable();
        context.settings.setup.setFnr = true;
        context.settings.FnrCounter = 300;
    }
    QString bankFolder;
    QByteArray original;
};

TEST_F(FnrLinksWiring, ABankRowLinksANewFileIntoItsFirstMemoryAndUnlinksItIntoThePool)
{
    songdb::FnrColumnActions& actions = wiring->fnrLinks();
    // The navigator's FNR column reaches these links.
    ASSERT_EQ(main().songList().recordEditing().navigatorActions().fnrColumnActions(), &actions);
    songdb::SongDatabase& db = session->songDatabase();
    platform::dbf::Table& regs = *db.Dbf1();
    ASSERT_TRUE(regs.Locate("BANK", "Abba.S917.RGT"));
    // The record number is kept so that the same row can be selected again after each action,
    // wherever the action leaves the table's cursor.
    const int abba = regs.RecNo();

    actions.EditOnFnrColumn();
    const QString linked = bankFolder + QStringLiteral("Pop/Abba@0.S835.mid");
    // The counter stood at 300 and is raised before it is used, so the first link gets 301, in the
    // file's content as well as in the FNR field.
    EXPECT_EQ(readFileBytes(linked), songdb::FnrMidiBytes(301, context.settings.setup.fnrChannel));
    EXPECT_TRUE(readFileBytes(bankFolder + QStringLiteral("Pop/Abba.S917.RGT")).contains("Abba@0.S835.mid"));
    regs.setRecNo(abba);
    EXPECT_EQ(regs.value("FNR").trimmed(), "301");
    EXPECT_EQ(context.settings.FnrCounter, 301);

    regs.setRecNo(abba);
    actions.DeleteOnFnrColumn();
    EXPECT_FALSE(QFileInfo::exists(linked));
    // Unlinking keeps the MIDI file: it leaves the bank's folder and is found in the pool under
    // its number, 301.
    EXPECT_TRUE(QFileInfo::exists(context.programDir + QStringLiteral("MidiPagePool/301.S835.mid")));
    EXPECT_FALSE(readFileBytes(bankFolder + QStringLiteral("Pop/Abba.S917.RGT")).contains("Abba@0.S835.mid"));
    regs.setRecNo(abba);
    EXPECT_EQ(regs.value("FNR").trimmed(), "");
    EXPECT_EQ(messages.pendingAnswers(), 0);
}

} // namespace
} // namespace brenkolt::test
