/*
 * SetUp writes the database and the bank files into a temporary folder and creates the controller,
 * but loads no playlist. A test then calls build or buildNumbered, which write a playlist file and
 * turn it into the listen table. The controller is given the same ListenTable that the helpers
 * read and move.
 */
#pragma once
// A small song database (regs.dbf, regsi.dbf), a playlist built into listen.dbf
// and the controller over both with the plain main window, for the Playlist
// window's tests.

#include "platform/dbf/table.h"
#include "playlist/listen_table.h"
#include "playlist/playlist_controller.h"
#include "playlist/playlist_main_link.h"
#include "tests/playlist/playlist_fixture.h"
#include "tests/support/song_table_builder.h"

#include <memory>

namespace brenkolt::test {

class PlaylistControllerFixture : public ::testing::Test {
protected:
    // Declaration order matters: listen is initialised from f.context and songTypes, and
    // destruction runs backwards, so the controller goes before the link, tables and folders it
    // was given.
    PlaylistFolders f;
    FakeSongTypes songTypes;
    playlist::ListenTable listen{f.context, songTypes};
    std::unique_ptr<platform::dbf::Table> regs;
    std::unique_ptr<platform::dbf::Table> regsi;
    std::unique_ptr<playlist::PlainMainLink> main;
    std::unique_ptr<playlist::PlaylistController> c;

    // Pop/Alpha.RGT (rows 1-4), Pop/Beta.RGT with 12 memory rows (5-17),
    // Rock/Gamma.RGT with a score (18-19).
    void SetUp() override
    {
        SongTableBuilder b;
        b.bank("Pop", "Alpha.RGT", {"A1", "A2", "A3"});
        QList<QByteArray> many;
        for (int i = 1; i <= 12; ++i)
            many << "B" + QByteArray::number(i);
        b.bank("Pop", "Beta.RGT", many);
        SongBank gamma;
        gamma.subDir = "Rock";
        gamma.file = "Gamma.RGT";
        gamma.memories = {"G1"};
        gamma.pdf = "Gamma.pdf";
        b.bank(gamma);
        // This bank exists only in the database; no file is written for it below.
        b.bank("Pop", "Song.S917.RGT", {"S1"});
        QString error;
        ASSERT_TRUE(b.write(f.path(QStringLiteral("DB")), &error)) << error.toStdString();
        regs = std::make_unique<platform::dbf::Table>(f.path(QStringLiteral("DB/regs.dbf")));
        regsi = std::make_unique<platform::dbf::Table>(f.path(QStringLiteral("DB/regsi.dbf")));
        ASSERT_TRUE(regs->open());
        ASSERT_TRUE(regsi->open());
        f.writeBank(QStringLiteral("Bank/Pop/Alpha.RGT"), {true, true, true});
        f.writeBank(QStringLiteral("Bank/Pop/Beta.RGT"), QList<bool>(12, true));
        f.writeBank(QStringLiteral("Bank/Rock/Gamma.RGT"), {true});
        // The reverse case: a file on disk without database rows, with registrations only in
        // memories 2 and 5.
        f.writeBank(QStringLiteral("Bank/Pop/Two.RGT"), {false, true, false, false, true});
        main = std::make_unique<playlist::PlainMainLink>(regs.get(), regsi.get());
        c = std::make_unique<playlist::PlaylistController>(f.context, listen, *main, songTypes);
    }

    // Each entry in lines needs the four tab-separated columns and its own line end. A failed
    // assertion leaves only this helper, so the calling test runs on.
    void build(const QByteArray& lines, const QString& name = QStringLiteral("Live"))
    {
        f.write(QStringLiteral("Playlist/") + name + QStringLiteral(".tsv"),
                "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n" + lines);
        ASSERT_TRUE(listen.BuildListenTable(name));
        c->PlaylistName = name;
        c->setCaption(QStringLiteral("\"") + name + QStringLiteral("\""));
        // Tests start on the first row in the current order.
        listen.Dbf3().first();
    }
    // n entries "Title<k>" of Alpha memory 1.
    void buildNumbered(int n)
    {
        QByteArray lines;
        // REGIST counts from zero, so 0 is memory 1. The I:/Bank prefix corresponds to the
        // workstation bank folder set in PlaylistFolders.
        for (int k = 1; k <= n; ++k)
            lines += "Title" + QByteArray::number(k) + "\tI:/Bank/Pop/Alpha.RGT\t0\tOFF\n";
        build(lines);
    }
    platform::dbf::Table& t() { return listen.Dbf3(); }
    // "SNR:TITLE" of every row in the current order.
    QStringList rows()
    {
        QStringList out;
        // row is a position in the current order; recNoAt turns it into the record number that
        // recordValue needs.
        for (int row = 0; row < t().recordCount(); ++row) {
            const int r = t().recNoAt(row);
            out << QString::fromUtf8(t().recordValue(r, playlist::lfSNR) + ":" + t().recordValue(r, playlist::lfTitle));
        }
        return out;
    }
    void gotoSnr(const char* snr) { ASSERT_TRUE(t().Locate("SNR", snr)); }
    // Moves the table's cursor, because RecNo reports the record Locate stopped on.
    int recOf(const char* snr)
    {
        t().Locate("SNR", snr);
        return t().RecNo();
    }
};

} // namespace brenkolt::test
