// Renaming banks and registrations through the name edit: the files named
// after a bank, both tables, the playlists and the record's links follow.

#include "record_edit_fixture.h"

#include "songdb/song_tables.h"
#include "tests/support/bank_builder.h"

namespace brenkolt::songdb::test {
namespace {

using Strings = QStringList;

// The check works on bytes, not characters, and edits the name in place. The list opens with a
// double quote and then gives the removed bytes, separated by commas, each as the character with
// that code: the three bytes of the euro sign become three entries.
TEST(NameCharacters, ForbiddenBytesAreRemovedAndListed)
{
    struct Case {
        QByteArray name;
        // Decides about the slash: AC/DC loses it as a file name and keeps it as a registration
        // name.
        bool fileName;
        QByteArray cleaned;
        QString list; // empty: accepted as it is
    };
    const QList<Case> cases{
        {"Müller Straße", true, "Müller Straße", {}},
        // é is C3 A9: the C3 stays, as it does for the umlauts.
        {"Caf\xC3\xA9", false, "Caf\xC3", QStringLiteral("\"\xA9")},
        {"\xE2\x82\xAC" "Euro", false, "Euro", QStringLiteral("\"\xE2,\x82,\xAC")},
        {"AC/DC\\Live\x01", true, "ACDCLive", QStringLiteral("\"/,\\,\x01")},
        {"AC/DC", false, "AC/DC", {}},
    };
    for (const Case& c : cases) {
        // A working copy, because the call removes the forbidden bytes from the array it is given.
        QByteArray name = c.name;
        QString list;
        EXPECT_EQ(CheckNameCharacters(name, c.fileName, &list), c.list.isEmpty()) << c.name.toStdString();
        EXPECT_EQ(name, c.cleaned) << c.name.toStdString();
        EXPECT_EQ(list, c.list) << c.name.toStdString();
    }
}

// A time signature choice and the bank file that posting "Tune" with it must give. The marker is
// the number before the slash, so 12/8 gives +12; Off gives +1 and Auto adds nothing.
struct MarkerCase {
    const char* item;
    const char* file;
};

class BankRename : public RecordEditTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(BankRename, TheBankFileAndEverythingNamedAfterItFollow)
{
    open();
    const QString yms = programDir + "YMS/Bank/";
    const QString nps = programDir + "NPS/Bank/";
    touch(yms + "Abba.YMS");
    // Sorted copies lie in a folder named by the first letter, so the new name moves them from A
    // to T, in the backup folder as well. The copies directly under Bank only change their name.
    touch(yms + "A/Abba.YMS");
    touch(programDir + "YMS/BankBackup/A/Abba.YMS");
    touch(nps + "Abba.NPS");
    touch(nps + "Abba.nps1");
    touch(path("InfoFile/Pop/Abba.rtf"));
    touch(path("OldTag/Pop/Abba.txt"));

    const auto opening = openEdit("1");
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->text, "Abba");
    // The spaces around the name must be gone from everything checked below.
    const PostOutcome out = editor->Post(QStringLiteral(" Tune "), QLatin1String(GetParam().item), ui);
    EXPECT_TRUE(out.closeEdit);
    EXPECT_TRUE(out.resetBankFilter);
    const QString file = QLatin1String(GetParam().file);
    // The message shows the name and the rest of the file name apart, so the marker belongs to the
    // rest. With Auto the rest is just ".S917.RGT".
    const QString suffix = file.mid(4); // "+3.S917.RGT"
    EXPECT_EQ(ui.shown, Strings{"2385|Abba.S917.RGT|Tune|" + suffix + "@3000"});

    EXPECT_TRUE(fileExists(path("Bank/Pop/") + file));
    EXPECT_FALSE(fileExists(path("Bank/Pop/Abba.S917.RGT")));
    for (const QString& f : {yms + "Tune.YMS", yms + "T/Tune.YMS", programDir + "YMS/BankBackup/T/Tune.YMS",
                             nps + "Tune.NPS", nps + "Tune.nps1",
                             path("InfoFile/Pop/Tune.rtf"), path("OldTag/Pop/Tune.txt")})
        EXPECT_TRUE(fileExists(f)) << f.toStdString();
    EXPECT_FALSE(fileExists(yms + "A/Abba.YMS"));
    EXPECT_FALSE(fileExists(programDir + "YMS/BankBackup/A/Abba.YMS"));
    EXPECT_EQ(rowValue("1", "BANK"), file.toUtf8());
    EXPECT_EQ(rowValue("1", "BANKEXT"), file.toUtf8());
    // The same bank has the number 1 in the song table and 000001 in regsi.dbf, so the two
    // look-ups need different spellings.
    EXPECT_EQ(regsiValue("000001", "BANK"), file.toUtf8());
    EXPECT_EQ(regsiValue("000001", "BANKEXT"), file.toUtf8());
    // The playlists get the old file and name, then the new ones. The new name is cut at the first
    // dot and so keeps its marker: "Tune+3" for 3/4.
    EXPECT_EQ(services.playlists, Strings{"BF|Abba.S917.RGT|Abba|" + file + "|" + file.section('.', 0, 0)});
    // A memory row finds the renamed file through regsi.dbf.
    showAll();
    goTo("2");
    EXPECT_EQ(db->GetBankFilePath(false), path("Bank/Pop/") + file);
}

INSTANTIATE_TEST_SUITE_P(EachMarker, BankRename,
                         ::testing::Values(MarkerCase{"Auto", "Tune.S917.RGT"}, MarkerCase{"Off", "Tune+1.S917.RGT"},
                                           MarkerCase{"3/4", "Tune+3.S917.RGT"},
                                           MarkerCase{"12/8", "Tune+12.S917.RGT"}));

// The record of a song table whose SNR is snr.
int recordOf(const platform::dbf::Table& t, const QByteArray& snr)
{
    // Record numbers start at 1, which leaves 0 free to mean that no record matches. Deleted
    // records still count as physical ones and must be passed over.
    for (int rec = 1; rec <= t.physicalRecordCount(); ++rec) {
        if (!t.isDeleted(rec) && t.recordValue(rec, t.fieldIndex("SNR")).trimmed() == snr)
            return rec;
    }
    return 0;
}

// A bank whose folder and file name the table had to cut is renamed by its
// real names (a folder B and a bank beside it share both cuts), and both
// tables keep the keys of the new name: every reader of the row still finds
// the renamed file.
TEST_F(RecordEditTest, ACutRowIsRenamedByItsRealNamesAndKeepsLeadingToIt)
{
    const QByteArray folderA = "Volksmusik und Schlager A";
    // The literal is split after BC because a hex escape takes in every hex digit that follows,
    // and the b and e of "ber" would be read as part of it. The renamed title below is split
    // before its e for the same reason.
    const QByteArray longName = "Ein sehr langer Liedtitel \xC3\xBC" "ber den Sommer am Meer, K\xC3\xA4lte";
    brenkolt::test::SongTableBuilder songs;
    // Each neighbour shares one full name with the bank to be renamed: Teil 2 its folder, the bank
    // in folder B its file name. A look-up by the cut values could hit either of them, so both
    // files are checked to be still there afterwards.
    songs.bank(folderA, longName + " Teil 1.RGT", {"Polka"});
    songs.bank(folderA, longName + " Teil 2.RGT");
    songs.bank("Volksmusik und Schlager B", longName + " Teil 1.RGT");
    open(songs);
    // Proves that the row really is a cut one: the 25 bytes of the folder name are stored as their
    // first 20, which folder B has too.
    ASSERT_EQ(rowValue("1", "SUBDIR"), QByteArray("Volksmusik und Schla"));

    const auto opening = openEdit("1");
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->text, QString::fromUtf8(longName + " Teil 1"));
    const QString renamed = QString::fromUtf8("Gr\xC3\xBC\xC3\x9F" "e & K\xC3\xBCsse");
    editor->Post(renamed, QStringLiteral("Auto"), ui);
    EXPECT_EQ(ui.keys(), Strings{"2385"});

    const QString a = path("Bank/") + QString::fromUtf8(folderA) + QLatin1Char('/');
    const QString b = path("Bank/Volksmusik und Schlager B/");
    EXPECT_TRUE(fileExists(a + renamed + ".RGT"));
    EXPECT_FALSE(fileExists(a + QString::fromUtf8(longName + " Teil 1.RGT")));
    EXPECT_TRUE(fileExists(a + QString::fromUtf8(longName + " Teil 2.RGT")));
    EXPECT_TRUE(fileExists(b + QString::fromUtf8(longName + " Teil 1.RGT")));
    EXPECT_EQ(services.playlists.size(), 1);

    // The name fits now: no key may still name the old, cut one.
    EXPECT_EQ(rowValue("1", "BANKKEY"), QByteArray());
    EXPECT_EQ(regsiValue("000001", "BANKKEY"), QByteArray());
    // The folder was not renamed and is still too long for its field, so its key has to stay while
    // the bank's key goes.
    EXPECT_EQ(rowValue("1", "SUBDIRKEY"), bank::nameKey(QString::fromUtf8(folderA), bank::kSubDirWidth));
    const QString real = QDir::toNativeSeparators(a + renamed + ".RGT");
    EXPECT_EQ(bank::bankOfRow(path("Bank"), regs(), recordOf(regs(), "1")).path, real);
    EXPECT_EQ(bank::bankOfRow(path("Bank"), *db->Dbf2(), recordOf(*db->Dbf2(), "000001")).path, real);
    showAll();
    goTo("2");
    EXPECT_EQ(db->GetBankFilePath(false), real);
}

// Describes how far a rename got before the program ended. Post itself halts at the stop step; the
// later file moves are then done by hand in the test, as many as playlistPlaced and swapSteps say.
struct RenameStopCase {
    const char* name;
    BankRenameStep stop;
    bool playlistPlaced; // the stop came after these files were put in place
    // Counts the renames already done of those that exchange the two song tables. The first two
    // move the old tables aside and the next two put the new ones in place, so 2 leaves neither
    // table under its own name.
    int swapSteps;
    bool renamed; // the names the next start finds
};

class BankRenameStopped : public RecordEditTest, public ::testing::WithParamInterface<RenameStopCase> {};

// Renaming the bank file is the turning point. Stopped before it, the next start must go back to
// Abba everywhere; stopped after it, the next start must carry the tables and the playlist forward
// to Tune.
TEST_P(BankRenameStopped, TheNextStartFindsOneNameInTheTablesThePlaylistsAndTheBankFolder)
{
    const RenameStopCase& c = GetParam();
    open();
    services.playlistFile = path("PList/Set.txt");
    touch(services.playlistFile, "Set\nDancing Queen\tPop\\Abba.S917.RGT\t1\t\n");
    editor->setStop([&c](BankRenameStep step) { return step == c.stop; });
    ASSERT_TRUE(openEdit("1"));
    editor->Post(QStringLiteral("Tune"), QStringLiteral("Auto"), ui);
    // What the stop left as it was: the files written beside the old ones.
    if (c.playlistPlaced) {
        // QFile::rename does not replace an existing file, so the old playlist has to be removed
        // first.
        ASSERT_TRUE(QFile::remove(services.playlistFile));
        ASSERT_TRUE(QFile::rename(services.playlistFile + ".new", services.playlistFile));
    }
    const QList<std::pair<QString, QString>> swap = songTableSwapSteps(path("Db"));
    for (int step = 0; step < c.swapSteps; ++step)
        ASSERT_TRUE(QFile::rename(swap[step].first, swap[step].second)) << step;
    db->CloseSongTables();

    // The next start.
    SongDatabase next(settings);
    ASSERT_TRUE(next.OpenSongDatabase().isEmpty());
    ASSERT_TRUE(next.songTableOpen() && next.indexTableOpen());
    const QByteArray bank = c.renamed ? "Tune.S917.RGT" : "Abba.S917.RGT";
    EXPECT_TRUE(fileExists(path("Bank/Pop/") + QString::fromUtf8(bank)));
    // Comparing the two answers for inequality demands that exactly one of the files exists:
    // neither both names nor none.
    EXPECT_NE(fileExists(path("Bank/Pop/Tune.S917.RGT")), fileExists(path("Bank/Pop/Abba.S917.RGT")));
    platform::dbf::Table& regs = *next.Dbf1();
    // A filter could hide the row from Locate or leave rows out of the loop below.
    regs.setFiltered(false);
    ASSERT_TRUE(regs.Locate("SNR", "1"));
    EXPECT_EQ(regs.value("BANK"), bank);
    // Every row of the folder finds its bank file through regsi.dbf.
    for (bool more = regs.first(); more && !regs.eof(); more = regs.next()) {
        if (regs.value("SUBDIR") != "Pop")
            continue;
        const QString file = next.GetBankFilePath(false);
        EXPECT_TRUE(fileExists(file)) << regs.RecNo() << " " << file.toStdString();
    }
    EXPECT_TRUE(brenkolt::test::readFileBytes(services.playlistFile).contains("Pop\\" + bank));
    // The repair must also clear up after itself, since a leftover staged file or journal could be
    // taken for an unfinished rename at a later start.
    EXPECT_EQ(QDir(path("Db")).entryList({"*.new", "*.old", "*.journal"}, QDir::Files), Strings());
    EXPECT_EQ(QDir(path("PList")).entryList({"*.new"}, QDir::Files), Strings());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, BankRenameStopped,
    ::testing::Values(RenameStopCase{"staged", BankRenameStep::Staged, false, 0, false},
                      RenameStopCase{"renamed", BankRenameStep::BankRenamed, false, 0, true},
                      RenameStopCase{"playlist placed", BankRenameStep::BankRenamed, true, 1, true},
                      RenameStopCase{"tables half swapped", BankRenameStep::BankRenamed, true, 2, true},
                      RenameStopCase{"regsi placed", BankRenameStep::BankRenamed, true, 3, true}),
    [](const ::testing::TestParamInfo<RenameStopCase>& info) {
        // GoogleTest does not accept spaces in the names of parameterized tests, and some case
        // names have them. The index stands in and keeps the names distinct: Renamed1 to Renamed4.
        return std::string(info.param.name) == "staged" ? std::string("Staged")
                                                          : "Renamed" + std::to_string(info.index);
    });

// Names that begin with a digit share the folder 0-9, so going from 1Song to 2Song changes the
// file name but not the folder.
TEST_F(RecordEditTest, ADigitNameMovesItsSortedScriptWithinZeroToNine)
{
    brenkolt::test::SongTableBuilder b;
    b.bank("Pop", "1Song.S917.RGT");
    open(b);
    touch(programDir + "YMS/Bank/0-9/1Song.YMS");
    ASSERT_TRUE(openEdit("1"));
    editor->Post(QStringLiteral("2Song"), QStringLiteral("Auto"), ui);
    EXPECT_TRUE(fileExists(programDir + "YMS/Bank/0-9/2Song.YMS"));
    EXPECT_FALSE(fileExists(programDir + "YMS/Bank/0-9/1Song.YMS"));
}

TEST_F(RecordEditTest, AnExistingCompanionTargetIsRefusedAndTheRestGoesOn)
{
    open();
    const QString yms = programDir + "YMS/Bank/";
    touch(yms + "Abba.YMS", "old");
    touch(yms + "Tune.YMS", "other");
    touch(programDir + "NPS/Bank/Abba.NPS");
    ASSERT_TRUE(openEdit("1"));
    const PostOutcome out = editor->Post(QStringLiteral("Tune"), QStringLiteral("Auto"), ui);
    EXPECT_TRUE(out.closeEdit);
    // The bank's own message comes first, then the one for the refused script. The extra
    // parentheses keep the preprocessor from splitting the braced list at its comma into two macro
    // arguments.
    EXPECT_EQ(ui.keys(), (Strings{"2385", "2311"}));
    EXPECT_TRUE(fileExists(yms + "Abba.YMS"));
    EXPECT_TRUE(fileExists(programDir + "NPS/Bank/Tune.NPS"));
    EXPECT_EQ(rowValue("1", "BANK"), "Tune.S917.RGT");
}

// One edit stays open through three refusals, each for its own reason: a dot the user declines to
// accept, a file name already taken, and a forbidden character. The fourth post then has to work
// as if it were the first.
TEST_F(RecordEditTest, RefusalsKeepTheEditOpenAndASecondPostAddsTheMarkerOnce)
{
    open();
    touch(path("Bank/Pop/Taken.S917.RGT"));
    ASSERT_TRUE(openEdit("1"));

    ui.answers = {false};
    PostOutcome out = editor->Post(QStringLiteral("Tu.ne"), QStringLiteral("3/4"), ui);
    EXPECT_FALSE(out.closeEdit);
    EXPECT_EQ(ui.questions, Strings{"2415"});

    out = editor->Post(QStringLiteral("Taken"), QStringLiteral("Auto"), ui);
    EXPECT_FALSE(out.closeEdit);
    EXPECT_TRUE(out.restoreTimeSignature);
    EXPECT_EQ(ui.shown.last(), "2297|Pop\\Taken.S917.RGT");

    out = editor->Post(QStringLiteral("Tu/ne"), QStringLiteral("3/4"), ui);
    EXPECT_FALSE(out.closeEdit);
    EXPECT_EQ(ui.shown.last(), "2296|\"/");
    EXPECT_EQ(out.editText, "Tune");
    EXPECT_TRUE(fileExists(path("Bank/Pop/Abba.S917.RGT")));

    // The cleaned text of the refused post is posted again with the same time signature. Had the
    // refusal left its marker in the text, the file would get +3 twice.
    out = editor->Post(out.editText, QStringLiteral("3/4"), ui);
    EXPECT_TRUE(out.closeEdit);
    EXPECT_TRUE(fileExists(path("Bank/Pop/Tune+3.S917.RGT")));
    EXPECT_EQ(rowValue("1", "BANK"), "Tune+3.S917.RGT");
}

TEST_F(RecordEditTest, NameLengthLimits)
{
    struct Case {
        const char* snr;
        int length;
        bool renamed;
        const char* alert;
    };
    // Bank rows take 38 characters, registration rows 37; a refusal closes the edit.
    for (const Case& c : {Case{"1", 38, true, ""}, Case{"5", 39, false, "2299"}, Case{"2", 37, true, ""},
                          Case{"6", 38, false, "2300"}, Case{"9", 0, false, "2300"}}) {
        // The tables are opened in the first pass and then shared by all cases, so each case edits
        // a row of its own.
        if (!db->songTableOpen())
            open();
        showAll();
        ui.shown.clear();
        ASSERT_TRUE(openEdit(c.snr));
        const QString name(c.length, QLatin1Char('x'));
        const PostOutcome out = editor->Post(name, QStringLiteral("Auto"), ui);
        EXPECT_TRUE(out.closeEdit) << c.snr;
        const QByteArray bank = rowValue(c.snr, "BANK");
        // Every array starts with an empty one, so the length 0 case would count as renamed
        // without the second condition.
        EXPECT_EQ(bank.startsWith(name.toUtf8()) && !name.isEmpty(), c.renamed) << c.snr << " " << bank.data();
        if (*c.alert) {
            EXPECT_EQ(ui.keys(), Strings{QLatin1String(c.alert)}) << c.snr;
        }
    }
}

TEST_F(RecordEditTest, UnchangedAndPlaceholderNamesRenameNothing)
{
    open();
    showAll();
    ASSERT_TRUE(openEdit("8")); // Queen+3.S917.RGT: the edit shows "Queen" with "3/4"
    PostOutcome out = editor->Post(QStringLiteral("Queen"), QStringLiteral("3/4"), ui);
    EXPECT_TRUE(out.closeEdit);
    EXPECT_FALSE(out.resetBankFilter);
    EXPECT_TRUE(fileExists(path("Bank/Rock/Queen+3.S917.RGT")));

    ASSERT_TRUE(openEdit("2"));
    // Placeholder names close the edit but reach neither the bank nor the row, and the first two
    // do so without a message. "NewRegist CallPages" further down is the one that is reported.
    out = editor->Post(QStringLiteral("NewRegist 2"), QStringLiteral("Auto"), ui);
    EXPECT_TRUE(out.closeEdit);
    ASSERT_TRUE(openEdit("2"));
    editor->Post(QStringLiteral("Call Pages"), QStringLiteral("Auto"), ui);
    EXPECT_EQ(rowValue("2", "BANK"), "Dancing Queen");
    EXPECT_TRUE(services.renamed.isEmpty());
    EXPECT_TRUE(ui.shown.isEmpty());

    ASSERT_TRUE(openEdit("2"));
    editor->Post(QStringLiteral("NewRegist CallPages"), QStringLiteral("Auto"), ui);
    EXPECT_EQ(ui.keys(), Strings{"2260"});
}

// The bank and the row get the name with its marker, "Tune Two+3", while the playlists get the
// plain "Tune Two". The bank file keeps its name, so it appears unchanged on both sides of the
// playlist entry.
TEST_F(RecordEditTest, ARegistrationIsRenamedInItsBankAndThePlaylists)
{
    open();
    showAll();
    setField("4", "PDF", "Waterloo.pdf");
    touch(path("Doc/Tune Two.doc"));
    ASSERT_TRUE(openEdit("4"));
    const PostOutcome out = editor->Post(QStringLiteral("Tune Two"), QStringLiteral("3/4"), ui);
    EXPECT_TRUE(out.closeEdit);
    EXPECT_EQ(services.renamed, Strings{path("Bank/Pop/Abba.S917.RGT") + "#3#Tune Two+3"});
    EXPECT_EQ(rowValue("4", "BANK"), "Tune Two+3");
    EXPECT_EQ(rowValue("4", "REG"), "MT");
    EXPECT_EQ(services.playlists, Strings{"BT|Abba.S917.RGT|Waterloo|Abba.S917.RGT|Tune Two"});
    // The PDF link carried the old name and is dropped, while the text link picks up the document
    // that already bears the new name.
    EXPECT_EQ(rowValue("4", "PDF"), "Not set");
    EXPECT_EQ(rowValue("4", "TXT"), "Tune Two.doc");
    // The bank's own links stay as they were.
    EXPECT_EQ(regsiValue("000001", "TXT"), "Not set");
}

TEST_F(RecordEditTest, AFailedBankWriteLeavesTheRowAlone)
{
    open();
    showAll();
    // With the bank write failing, neither the row nor the playlists may change; otherwise they
    // would show a name that the bank does not hold.
    services.nameResult = bank::BankEdit::WriteFailed;
    ASSERT_TRUE(openEdit("2"));
    editor->Post(QStringLiteral("Tune"), QStringLiteral("Auto"), ui);
    EXPECT_EQ(rowValue("2", "BANK"), "Dancing Queen");
    EXPECT_FALSE(ui.shown.isEmpty());
    EXPECT_TRUE(services.playlists.isEmpty());
}

// While earlier renames still wait for playlists that name the bank, a new
// name of one of its registrations changes neither the bank nor the row.
TEST_F(RecordEditTest, ARegistrationKeepsItsNameWhileEarlierRenamesOfItsBankWait)
{
    open();
    showAll();
    services.mayStart = false;
    ASSERT_TRUE(openEdit("4"));
    editor->Post(QStringLiteral("Tune Two"), QStringLiteral("Auto"), ui);
    // The question is asked for the bank's file name, not for the registration, and a refusal has
    // to come before the bank is written.
    EXPECT_EQ(services.askedToStart, Strings{"Abba.S917.RGT"});
    EXPECT_EQ(rowValue("4", "BANK"), "Waterloo");
    EXPECT_TRUE(services.renamed.isEmpty());
    EXPECT_TRUE(services.playlists.isEmpty());
}

// The links before the rename from Abba to Tune, whether Doc/Tune.doc exists, and the links
// expected afterwards in both tables.
struct LinkCase {
    const char* pdf;
    const char* txt;
    bool docOfNewName;
    const char* pdfAfter;
    const char* txtAfter;
};

class LinksAfterRename : public RecordEditTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinksAfterRename, InTheRowAndInRegsi)
{
    const LinkCase& c = GetParam();
    open();
    setField("1", "PDF", c.pdf);
    setField("1", "TXT", c.txt);
    // Gives regsi.dbf the same links as the row, so that the checks below show both tables
    // changing together.
    ASSERT_TRUE(editor->UpdateRegsiLinks("000001", {}, QLatin1String(c.pdf), QLatin1String(c.txt)));
    touch(path("PDF/Abba.bok"), " -page 2 /x.pdf\r\n");
    if (c.docOfNewName)
        touch(path("Doc/Tune.doc"));
    ASSERT_TRUE(openEdit("1"));
    editor->Post(QStringLiteral("Tune"), QStringLiteral("Auto"), ui);
    EXPECT_EQ(rowValue("1", "PDF"), c.pdfAfter);
    EXPECT_EQ(rowValue("1", "TXT"), c.txtAfter);
    EXPECT_EQ(regsiValue("000001", "PDF"), c.pdfAfter);
    EXPECT_EQ(regsiValue("000001", "TXT"), c.txtAfter);
    // A book file belongs to its one song and goes when the link goes.
    EXPECT_EQ(fileExists(path("PDF/Abba.bok")), qstrcmp(c.pdf, "Abba.bok") != 0);
}

// The cases in turn: an old PDF link is dropped and a new document found; old book and text links
// are dropped with nothing to replace them; links that already bear the new name stay as written,
// whatever their letter case.
INSTANTIATE_TEST_SUITE_P(PdfBookAndText, LinksAfterRename,
                         ::testing::Values(LinkCase{"Abba.pdf", "Not set", true, "Not set", "Tune.doc"},
                                           LinkCase{"Abba.bok", "Abba.doc", false, "Not set", "Not set"},
                                           LinkCase{"Tune.PDF", "tune.DOC", false, "Tune.PDF", "tune.DOC"}));

} // namespace
} // namespace brenkolt::songdb::test
