// The table formats, the header test, column widths and bank base names.

#include "foundation/startup_steps.h"
#include "songdb/bank_base_name.h"
#include "songdb/song_tables.h"
#include "songdb_fixture.h"

#include <QFile>

namespace brenkolt::songdb::test {
namespace {

TEST_F(SongDbTest, HeaderTestAcceptsOnlyTablesWithBsnrAsTwelfthField)
{
    build();
    EXPECT_TRUE(CheckRegsDbfHeader(path("Db/regs.dbf")));
    // regsi.dbf has nine fields: byte 596 lies in its records, not a descriptor.
    EXPECT_FALSE(CheckRegsDbfHeader(path("Db/regsi.dbf")));
    EXPECT_FALSE(CheckRegsDbfHeader(path("Db/missing.dbf")));

    ASSERT_TRUE(brenkolt::test::writeForeignDbf(path("foreign.dbf")));
    EXPECT_FALSE(CheckRegsDbfHeader(path("foreign.dbf")));

    QFile source(path("Db/regs.dbf"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QFile shortFile(path("short.dbf"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(source.read(607));
    shortFile.close();
    EXPECT_FALSE(CheckRegsDbfHeader(path("short.dbf")));
}

TEST_F(SongDbTest, ForeignRegsDbfIsRefusedWithAlert2293AndNothingOpens)
{
    QDir().mkpath(path("Db"));
    ASSERT_TRUE(brenkolt::test::writeForeignDbf(path("Db/regs.dbf")));
    const foundation::UserMessage message = db->OpenSongDatabase();
    EXPECT_EQ(message.key, QStringLiteral("2293"));
    EXPECT_EQ(db->Dbf1(), nullptr);
    EXPECT_EQ(db->Dbf2(), nullptr);
}

TEST_F(SongDbTest, MissingRegsDbfOpensNothingWithoutMessage)
{
    EXPECT_TRUE(db->OpenSongDatabase().isEmpty());
    EXPECT_EQ(db->Dbf1(), nullptr);
}

// The name keys follow the fields older builds wrote, so that their readers
// (and the header test at byte 596) meet the fields where they always were.
TEST_F(SongDbTest, TablesHaveTheirExactFieldLists)
{
    build();
    platform::dbf::Table regs(path("Db/regs.dbf"));
    ASSERT_TRUE(regs.open());
    QByteArrayList names;
    for (const auto& f : regs.fields())
        names.append(f.name + ':' + QByteArray::number(f.length));
    EXPECT_EQ(names.join(' '), QByteArray("REG:5 MEM:2 BANK:54 SUBDIR:20 PDF:54 TXT:54 FNR:6 SNR:6 NR:4 MK:1 "
                                          "GEN1:30 BSNR:6 BANKEXT:54 SUBDIREXT:20 SUBDIRKEY:8 BANKKEY:8"));
    platform::dbf::Table regsi(path("Db/regsi.dbf"));
    ASSERT_TRUE(regsi.open());
    names.clear();
    for (const auto& f : regsi.fields())
        names.append(f.name + ':' + QByteArray::number(f.length));
    EXPECT_EQ(names.join(' '),
              QByteArray("REG:5 BANK:54 BANKEXT:54 SUBDIR:20 NR:3 PDF:54 TXT:54 SNR:6 SUBDIREXT:20 SUBDIRKEY:8 BANKKEY:8"));
}

TEST(GridColumnWidths, HiddenColumnsAndTxtFnrByKeyboardType)
{
    foundation::GridWidths w;
    w.GridWidthReg = 40;
    w.GridWidthMem = 41;
    w.GridWidthBank = 280;
    w.GridWidthSubDir = 130;
    w.GridWidthPdf = 230;
    w.GridWidthTxt = 231;
    w.GridWidthFnr = 60;
    w.GridWidthSnr = 50;
    struct Case {
        int type;
        int txt;
        int fnr;
    };
    for (const Case& c : {Case{-1, -1, 60}, Case{0, -1, -1}, Case{4, 231, 60}, Case{9, 231, 60},
                          Case{10, -1, -1}, Case{11, 231, 60}, Case{21, 231, 60}}) {
        const auto widths = gridColumnWidths(w, c.type);
        SCOPED_TRACE(c.type);
        EXPECT_EQ(widths[colTXT], c.txt);
        EXPECT_EQ(widths[colFNR], c.fnr);
        EXPECT_EQ(widths[colREG], 40);
        EXPECT_EQ(widths[colBank], 280);
        EXPECT_EQ(widths[colSNR], 50);
        EXPECT_EQ(widths[colNR], -1);
        for (int hidden = colMK; hidden <= colSubDirExt; ++hidden)
            EXPECT_EQ(widths[size_t(hidden)], 0);
    }
}

TEST(BankBaseName, RemovesExtensionMarkerAndModelSuffix)
{
    const QList<QPair<QString, QString>> cases = {
        {"Song+12.S917.RGT", "Song"}, {"Song.RGT", "Song"},       {"Song+3.S917.RGT", "Song"},
        {"Song.T835.RGT", "Song"},    {"Song+12.RGT", "Song"},    {"Name.X12", "Name.X12"},
        {"Song.s917.rgt", "Song"},    {"My Song+6", "My Song"},   {"Abc", "Abc"},
        // A "+" with digits inside the name is no marker.
        {"Top+100.RGT", "Top+100"},   {"Rock+Roll.S917.RGT", "Rock+Roll"}, {"A+3 B+3.S917.RGT", "A+3 B"},
        {"Top+12 Mix.RGT", "Top+12 Mix"},
    };
    for (const auto& [file, base] : cases)
        EXPECT_EQ(BankBaseName(file), base) << file.toStdString();
}

TEST(RowKind, ReadsTheStoredKinds)
{
    EXPECT_EQ(rowKindOf("BF"), RowKind::Bank);
    EXPECT_EQ(rowKindOf(" MT"), RowKind::Memory);
    EXPECT_EQ(rowKindOf(" MNN"), RowKind::NewRegist);
    EXPECT_EQ(rowKindOf("MT"), RowKind::Other);
}

} // namespace
} // namespace brenkolt::songdb::test
