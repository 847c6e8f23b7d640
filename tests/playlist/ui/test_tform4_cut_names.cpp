// Names longer than the song table's fields, through the Playlist window:
// the table keeps "Alte Tänze & Grüß" of the folder and 54 bytes of the long
// bank, while the list, "+" and Exit keep the real names byte for byte.

#include "playlist/ui/tform4.h"

#include "platform/desktop/fake_desktop.h"
#include "playlist/listen_table.h"
#include "playlist/playlist_controller.h"
#include "playlist/playlist_main_link.h"
#include "tests/playlist/playlist_fixture.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/song_table_builder.h"

#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace brenkolt;
using namespace brenkolt::playlist;

namespace {

const QByteArray kFolder = "Alte T\xC3\xA4nze & Gr\xC3\xBC\xC3\x9F" "e! Nr 2";
const QByteArray kLongTitle = "Ein sehr langer Liedtitel \xC3\xBC" "ber den Sommer am Meer, K\xC3\xA4lte";
const QByteArray kLongBank = kLongTitle + ".RGT";

class CutNamesPlaylistTest : public ::testing::Test {
protected:
    test::PlaylistFolders f;
    test::FakeSongTypes songTypes;
    ListenTable listen{f.context, songTypes};
    std::unique_ptr<platform::dbf::Table> regs, regsi;
    std::unique_ptr<PlainMainLink> main;
    std::unique_ptr<PlaylistController> c;
    test::ScriptedMessages messages;
    platform::FakeDesktop desktop;
    std::unique_ptr<ui::TForm4> form;

    void SetUp() override
    {
        // The table engine cuts what does not fit, as Create Database's
        // tables hold it; the banks lie under their real names.
        test::SongTableBuilder b;
        b.bank(kFolder, kLongBank, {"Strophe", "Refrain"});
        b.bank(kFolder, "Caf\xC3\xA9.RGT", {"Walzer"});
        b.bank("Volksmusik und Schlager A", "Nur in A.RGT", {"Eins"});
        b.bank("Volksmusik und Schlager B", "Nur in B.RGT", {"Zwei"});
        QString error;
        ASSERT_TRUE(b.write(f.path(QStringLiteral("DB")), &error)) << error.toStdString();
        for (const QByteArray& bank : {kFolder + "/" + kLongBank, kFolder + "/Caf\xC3\xA9.RGT",
                                       QByteArray("Volksmusik und Schlager A/Nur in A.RGT"),
                                       QByteArray("Volksmusik und Schlager B/Nur in B.RGT")})
            f.writeBank(QStringLiteral("Bank/") + QString::fromUtf8(bank), {true, true});
        regs = std::make_unique<platform::dbf::Table>(f.path(QStringLiteral("DB/regs.dbf")));
        regsi = std::make_unique<platform::dbf::Table>(f.path(QStringLiteral("DB/regsi.dbf")));
        ASSERT_TRUE(regs->open());
        ASSERT_TRUE(regsi->open());
        ASSERT_EQ(regs->value("SUBDIR"), "Alte T\xC3\xA4nze & Gr\xC3\xBC\xC3\x9F") << "the table keeps the cut";
        main = std::make_unique<PlainMainLink>(regs.get(), regsi.get());
        c = std::make_unique<PlaylistController>(f.context, listen, *main, songTypes);
        desktop.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}});
        form = std::make_unique<ui::TForm4>();
        form->attach(*c, messages, f.settings, &desktop);
    }

    void open(const QByteArray& lines)
    {
        f.write(QStringLiteral("Playlist/Abend.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n" + lines);
        ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Abend")));
        c->PlaylistName = QStringLiteral("Abend");
        c->setCaption(QStringLiteral("\"Abend\""));
        listen.Dbf3().first();
        form->PlaylistOpenedByButton = true;
        form->show();
    }
    void doubleClickRow(int row)
    {
        const QModelIndex index = form->DBGrid1->model()->index(row, 1);
        form->DBGrid1->setCurrentIndex(index);
        emit form->DBGrid1->doubleClicked(index);
    }
    void goToBankRow(const QByteArray& snr)
    {
        ASSERT_TRUE(regs->Locate("SNR", snr));
    }
};

// Opened, one entry performed, Exit: the list is written back as it was read.
TEST_F(CutNamesPlaylistTest, ExitWritesTheWholeNamesItRead)
{
    const QByteArray lines = kLongTitle + "\tI:/Bank/" + kFolder + "/" + kLongBank + "\t0\tOFF\n"
                             + "Caf\xC3\xA9\tI:/Bank/" + kFolder + "/Caf\xC3\xA9.RGT\tOFF\tOFF\n";
    open(lines);
    doubleClickRow(0);
    EXPECT_EQ(main->performed, QList<QByteArray>({"2"})) << "the long bank's memory 1 was found in the table";
    form->BitBtn4->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Abend.tsv")), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n" + lines);
}

// "+" on rows whose folder and bank the table keeps cut: the entries name the
// real folder and file, also where two folders agree on their first 20 bytes.
TEST_F(CutNamesPlaylistTest, PlusAddsTheRealFolderAndFile)
{
    open("Caf\xC3\xA9\tI:/Bank/" + kFolder + "/Caf\xC3\xA9.RGT\tOFF\tOFF\n");
    listen.Dbf3().last();
    goToBankRow("1");
    ASSERT_TRUE(c->insertEntry());
    listen.Dbf3().last();
    goToBankRow("6");
    ASSERT_TRUE(c->insertEntry());
    form->BitBtn4->click();
    const QByteArray written = f.read(QStringLiteral("Playlist/Abend.tsv"));
    EXPECT_TRUE(written.contains(kLongTitle + "\tI:/Bank/" + kFolder + "/" + kLongBank + "\tOFF\t")) << written.toStdString();
    EXPECT_TRUE(written.contains("Nur in A\tI:/Bank/Volksmusik und Schlager A/Nur in A.RGT\tOFF\t"))
        << written.toStdString();
    EXPECT_FALSE(written.contains("Schla/")) << written.toStdString();
}

// A name longer than the Playlist table holds keeps the list from being
// written back from the table, and says so.
TEST_F(CutNamesPlaylistTest, ANameLongerThanTheTableHoldsIsNeverWrittenBackCut)
{
    const QByteArray title = QByteArray("Lied ").repeated(60);
    const QByteArray lines = title + "\tI:/Bank/" + kFolder + "/Caf\xC3\xA9.RGT\tOFF\tOFF\n";
    open(lines);
    EXPECT_TRUE(f.sink.keys().contains(QStringLiteral("4235"))) << f.sink.keys().join(QLatin1Char(' ')).toStdString();
    form->BitBtn4->click();
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Abend.tsv")), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n" + lines);
}


// An entry is played from the bank row that keeps its whole names: by the
// keys beside the cut names, and where an older table keeps two banks under
// one cut and no key, from none. A folder whose whole name is the cut of the
// entry's folder holds another bank: an entry of a bank the table lacks
// plays none.
TEST(CutNamesFindBank, AnEntryPlaysItsOwnBankOrNoneWhereTwoShareTheCut)
{
    const QByteArray schlager = "Schlager & Volksmusik!";
    const QByteArray wolken =
        "\xC3\x9C" "ber den Wolken \xE2\x80\x93 Reinhard Mey Version extended live 2024.RGT";
    const QByteArray tanze = "T\xC3\xA4nze f\xC3\xBCr Gro\xC3\x9Fm\xC3\xBCtter";
    test::PlaylistFolders f;
    test::FakeSongTypes songTypes;
    ListenTable listen{f.context, songTypes};
    test::SongTableBuilder b;
    b.bank("Volksmusik und Schlager A", "Polka.RGT");
    b.bank("Volksmusik und Schlager B", "Polka.RGT");
    b.keylessBank("Schlager und Volksmusik A", "Walzer.RGT");
    b.keylessBank("Schlager und Volksmusik B", "Walzer.RGT");
    b.keylessBank(kFolder, "Caf\xC3\xA9.RGT");
    b.bank(schlager, wolken, {"Strophe"});
    b.bank("Schlager & Volksmusi", "Song.RGT");
    b.bank(tanze, "Song.RGT");
    b.bank("T\xC3\xA4nze f\xC3\xBCr Gro\xC3\x9Fm\xC3\xBC", "Walzer.RGT");
    ASSERT_TRUE(b.write(f.path(QStringLiteral("DB"))));
    ASSERT_TRUE(b.createBankFiles(f.path(QStringLiteral("Bank"))));
    platform::dbf::Table regs(f.path(QStringLiteral("DB/regs.dbf")));
    platform::dbf::Table regsi(f.path(QStringLiteral("DB/regsi.dbf")));
    ASSERT_TRUE(regs.open());
    ASSERT_TRUE(regsi.open());
    PlainMainLink main(&regs, &regsi);
    PlaylistController c(f.context, listen, main, songTypes);

    struct Case {
        QByteArray subDir, bank, snr;
    };
    for (const Case& e : {Case{"Volksmusik und Schlager A", "Polka.RGT", "1"},
                          Case{"Volksmusik und Schlager B", "Polka.RGT", "2"},
                          Case{"Volksmusik und Schlager C", "Polka.RGT", "-1"},
                          Case{"Schlager und Volksmusik B", "Walzer.RGT", "-1"},
                          Case{kFolder, "Caf\xC3\xA9.RGT", "5"},
                          Case{schlager, wolken, "6"},
                          Case{"Schlager & Volksmusi", "Song.RGT", "8"},
                          Case{schlager, "Song.RGT", "-1"},
                          Case{tanze, "Song.RGT", "9"},
                          Case{tanze, "Walzer.RGT", "-1"},
                          Case{"T\xC3\xA4nze f\xC3\xBCr Gro\xC3\x9Fm\xC3\xBC", "Walzer.RGT", "10"}})
        EXPECT_EQ(c.FindBankSnr(e.subDir, e.bank), e.snr) << e.subDir.toStdString();
}

} // namespace
