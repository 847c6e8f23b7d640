// "Import FNR / MIDI / MP3": walks over a song table and banks on disk with
// the real analyser, the song search and the link writers; the FNR pool and
// the song values are recorded.

#include "batch/song_import_run.h"
#include "bank/bank_of_row.h"

#include "bank/catalogues.h"
#include "bank/song_link_queries.h"
#include "platform/codepage/codepage.h"
#include "platform/dbf/table.h"

#include "tests/batch/song_import_bank.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"
#include "tests/support/song_table_builder.h"
#include "tests/support/tiny_midi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::batch {
namespace {

// The catalogues are built on the first call and kept in a function-local static, so every
// analyser in these tests works from one instance and the returned reference stays valid until the
// program ends.
const bank::Catalogues& songImportCatalogues()
{
    static const bank::Catalogues c = bank::Catalogues::builtIn();
    return c;
}

// Stands in for the main window during a walk. Bank captions and progress positions are kept in
// call order, the long-job flag holds its last state, and the remaining calls are swallowed.
struct RecordingImportWindow final : SongImportMainWindow {
    void showCurrentBank(const QString& text) override { banksShown << text; }
    void setMemoryCaption(const QString&) override {}
    void showMemoryGroup() override {}
    void startProgress(int) override {}
    void setProgress(int position) override { progress.push_back(position); }
    void runPending() override
    {
        // Calling an empty std::function throws, and tests that don't step into the walk leave the
        // hook unset.
        if (onPending)
            onPending();
    }
    void setLongJobRunning(bool on) override { longJob = on; }
    QStringList banksShown;
    std::vector<int> progress;
    bool longJob = false;
    std::function<void()> onPending;
};

using BankList = QList<std::pair<QByteArray, QByteArray>>;
// Two banks share the folder Pop, and the bank in Rock repeats the name Song. A run limited to Pop
// must leave the Rock bank alone, so its bytes serve as the control.
const BankList kImportBanks = {{"Pop", "Song.S917.RGT"}, {"Pop", "Tune.RGT"}, {"Rock", "Song.RGT"}};

// One temporary import site: bank files, the song table that lists them, a few songs and recording
// services. The service lambdas capture this, so the object has to stay where it was built; its
// QTemporaryDir member already rules out copying.
struct ImportFixture {
    explicit ImportFixture(BankList own = kImportBanks) : banks(std::move(own))
    {
        bankFolder = dir.filePath("Bank");
        midiFolder = dir.filePath("Midi");
        QDir().mkpath(midiFolder + "/Pop");
        test::SongTableBuilder builder;
        for (const auto& [sub, file] : banks) {
            // Every bank gets a table entry with two memory names and a file with the same fixed
            // content. Tests can therefore compare a file with songImportBank() to prove that a
            // run left it untouched.
            builder.bank(sub, file, {"One", "Two"});
            QDir().mkpath(bankFolder + "/" + sub);
            test::writeFileBytes(path(sub, file), test::songImportBank());
        }
        EXPECT_TRUE(builder.write(dir.path()));
        // The table can be opened only now, because builder.write() has just created regs.dbf in
        // the temporary folder.
        table.setFilePath(dir.filePath("regs.dbf"));
        EXPECT_TRUE(table.open());
        // Pop holds both Song.S917.mid and Song.mid, so the search has to choose between a full
        // match and a shorter name for the bank Song.S917.RGT. Rock gets no song at all. The files
        // contain nothing but the four letters of a MIDI header tag.
        for (const char* song : {"Song.S917.mid", "Song.mid", "Tune.mid"})
            test::writeFileBytes(midiFolder + "/Pop/" + song, "MThd");
        // Reports success without creating a file, so a test sees where the FNR copy would go but
        // finds nothing on disk.
        services.importMidiPagePool = [this](const QString&, const QString& target, int) {
            poolTargets << target;
            return true;
        };
        // Keeps each value as "file:item", for instance "Tune.mid:4", and writes nothing to the
        // bank. What a test finds in a bank file after a run is thus the work of the link writer.
        services.setBankItemValue = [this](const QString&, const QString& file, const QString&, int, quint8 item) {
            values << file + ":" + QString::number(item);
        };
    }

    QString path(const QByteArray& sub, const QByteArray& file) const
    {
        return bankFolder + "/" + QString::fromUtf8(sub) + "/" + QString::fromUtf8(file);
    }
    // Settings shared by the fixture's tests. Banks and songs are read below the temporary folder,
    // while links are expected to begin with the keyboard form: a song at
    // <midiFolder>/Pop/Tune.mid becomes I:/Midi/Pop/Tune.mid. The memory number keeps the default
    // of the struct unless a test sets it.
    SongImportSettings settings(SongImportMode mode, const char* scope) const
    {
        SongImportSettings s;
        s.mode = mode;
        s.scope = scope;
        s.bankFolder = bankFolder;
        s.midiFolder = midiFolder;
        s.audioFolder = dir.filePath("Audio");
        s.keyboardMidiFolder = "I:/Midi";
        s.keyboardAudioFolder = "I:/Audio";
        return s;
    }
    // Without an importer of its own the walk uses a local one that is gone on return. A test that
    // wants to read the tally or the flags afterwards, or to stop the walk, passes its own and
    // keeps it alive.
    SongImporter::WalkResult run(const SongImportSettings& s, SongImporter* own = nullptr)
    {
        SongImporter importer(table, analyzer, bank::AnalyzerSettings{}, main, services);
        SongImporter& use = own ? *own : importer;
        return use.Walk(s);
    }
    // Reads the bank back from disk and returns the content of the first item with this id in the
    // memory. An empty result means that no such item exists or that it carries no content.
    QByteArray linkOf(const QByteArray& sub, const QByteArray& file, int memory, int id) const
    {
        // An item has its id in byte 3 and its content from byte 8 on. The cast matters for ids
        // above 127, which would compare as negative numbers where char is signed.
        for (const QByteArray& item : test::memoryItems(test::readFileBytes(path(sub, file)), memory)) {
            if (static_cast<quint8>(item.at(3)) == id)
                return item.mid(8);
        }
        return {};
    }

    const BankList banks;
    // Declared before the table, hence destroyed after it: the table object is gone by the time
    // the folder with regs.dbf is deleted.
    QTemporaryDir dir;
    QString bankFolder;
    QString midiFolder;
    platform::dbf::Table table;
    bank::BankAnalyzer analyzer{songImportCatalogues()};
    RecordingImportWindow main;
    SongLinkServices services;
    QStringList poolTargets;
    QStringList values;
};

// Song.MIDI mode with a folder as scope: both banks in Pop get a link in memory 1, the Rock bank
// keeps every byte, and no file is placed through the pool because the link points at the song
// itself.
TEST(SongImportRun, SongMidiLinksEachBankOfTheFolderToItsOwnSong)
{
    ImportFixture f;
    EXPECT_EQ(f.run(f.settings(SongImportMode::SongMidi, "Pop")), SongImporter::WalkResult::Done);
    // Song.mid lies in the same folder, so this also proves that the name with the matching .S917
    // part is preferred to the shorter one.
    EXPECT_EQ(f.linkOf("Pop", "Song.S917.RGT", 1, 5), QByteArray("I:/Midi/Pop/Song.S917.mid"));
    EXPECT_EQ(f.linkOf("Pop", "Tune.RGT", 1, 5), QByteArray("I:/Midi/Pop/Tune.mid"));
    EXPECT_EQ(test::readFileBytes(f.path("Rock", "Song.RGT")), test::songImportBank());
    EXPECT_TRUE(f.values.contains("Song.S917.mid:41"));
    EXPECT_TRUE(f.values.contains("Tune.mid:4"));
    EXPECT_TRUE(f.poolTargets.isEmpty());
    // The flag must not stay set once the walk has returned, or the window would go on showing a
    // running job.
    EXPECT_FALSE(f.main.longJob);
}

TEST(SongImportRun, FnrModeLinksTheNumberedFileNextToTheBank)
{
    ImportFixture f;
    // The importer is built here instead of inside run(), since CreateDatabaseAtEnd is read after
    // the walk.
    SongImporter importer(f.table, f.analyzer, bank::AnalyzerSettings{}, f.main, f.services);
    auto s = f.settings(SongImportMode::FnrMidi, "\\Pop\\Tune.RGT");
    s.memorySpin = 0;
    EXPECT_EQ(f.run(s, &importer), SongImporter::WalkResult::Done);
    EXPECT_EQ(f.poolTargets, QStringList{f.bankFolder + "/Pop/Tune@0.S835.mid"});
    // The link is the bare file name without a folder, as the file is placed beside its bank. With
    // memorySpin 0 it is found in memory 1.
    EXPECT_EQ(f.linkOf("Pop", "Tune.RGT", 1, 5), QByteArray("Tune@0.S835.mid"));
    EXPECT_EQ(test::readFileBytes(f.path("Pop", "Song.S917.RGT")), test::songImportBank());
    EXPECT_TRUE(importer.CreateDatabaseAtEnd);
}

// Each case takes settings that cover all banks and changes one thing that has to keep the run
// from writing. Only the missing keyboard folder is reported as a result of its own; the others
// end as Done with nothing changed.
TEST(SongImportRun, RunsThatMustNotTouchABank)
{
    struct Case {
        const char* what;
        std::function<void(SongImportSettings&)> change;
        SongImporter::WalkResult result;
    };
    const Case cases[] = {
        {"no keyboard form of the MIDI folder", [](SongImportSettings& s) { s.keyboardMidiFolder.clear(); },
         SongImporter::WalkResult::NoKeyboardFolder},
        {"memory 9 on a bank that is no Genos", [](SongImportSettings& s) { s.memorySpin = 9; },
         SongImporter::WalkResult::Done},
        {"a folder without banks", [](SongImportSettings& s) { s.scope = "Jazz"; }, SongImporter::WalkResult::Done},
        {"only the keyboard of Setup", [](SongImportSettings& s) {
             // Both settings are needed: the model name restricts the run only when not all
             // workstations are wanted, and no bank belongs to a model of this name.
             s.allWorkstations = false;
             s.setupModelName = "No Such Model";
         },
         SongImporter::WalkResult::Done},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case, so that a bank changed by one case can't make the next
        // one fail.
        ImportFixture f;
        auto s = f.settings(SongImportMode::SongMidi, "*");
        c.change(s);
        EXPECT_EQ(f.run(s), c.result) << c.what;
        for (const auto& [sub, file] : f.banks)
            EXPECT_EQ(test::readFileBytes(f.path(sub, file)), test::songImportBank()) << c.what << " " << file.data();
    }
}

// A bank whose own row has an unreadable SNR is skipped and listed, and the walk still goes on to
// the other bank of the folder.
TEST(SongImportRun, BankRowWithoutANumberIsPassedOverAndNamed)
{
    ImportFixture f;
    for (bool more = f.table.first(); more; more = f.table.next()) {
        // Memory rows use the BANK column too, for the memory's name, so the REG value BF is
        // checked as well to be sure of the bank's own row.
        if (f.table.value("BANK") == "Tune.RGT" && f.table.value("REG") == "BF") {
            // A change to a row takes three steps in this order: edit() opens it, setValue()
            // changes the field and post() stores it.
            ASSERT_TRUE(f.table.edit());
            ASSERT_TRUE(f.table.setValue("SNR", "x1"));
            ASSERT_TRUE(f.table.post());
        }
    }
    SongImporter importer(f.table, f.analyzer, bank::AnalyzerSettings{}, f.main, f.services);
    EXPECT_EQ(f.run(f.settings(SongImportMode::SongMidi, "Pop"), &importer), SongImporter::WalkResult::Done);
    EXPECT_EQ(importer.unnumberedBanks, QStringList{"Pop/Tune.RGT"});
    EXPECT_TRUE(f.linkOf("Pop", "Tune.RGT", 1, 5).isEmpty());
    EXPECT_EQ(f.linkOf("Pop", "Song.S917.RGT", 1, 5), QByteArray("I:/Midi/Pop/Song.S917.mid"));
}

// The song table keeps folder names to 20 bytes: the songs are looked for in
// the real folders and linked under the keyboard's form of them, also for
// two folders that agree on their first 20 bytes.
TEST(SongImportRun, BanksOfFoldersTheTableKeepsCutFindAndLinkTheirSongs)
{
    // The literal is split before "e!" because a hex escape takes in every hex digit that follows,
    // and \x9Fe would be a single escape. In UTF-8 the text up to and including the sharp s is
    // exactly 20 bytes long, so the table loses "e! Nr 2" without cutting a character in half.
    const QByteArray tanze = "Alte T\xC3\xA4nze & Gr\xC3\xBC\xC3\x9F" "e! Nr 2";
    // Both Volksmusik folders are cut to "Volksmusik und Schla". The rows alone can't tell them
    // apart; only the bank names, which differ, show which real folder is meant.
    ImportFixture f({{tanze, "Caf\xC3\xA9.RGT"},
                     {"Volksmusik und Schlager A", "Nur in A.RGT"},
                     {"Volksmusik und Schlager B", "Nur in B.RGT"}});
    ASSERT_TRUE(f.table.first());
    // Checks the premise first: if the table kept the full name, the rest of the test would pass
    // without proving anything.
    ASSERT_EQ(f.table.value("SUBDIR"), "Alte T\xC3\xA4nze & Gr\xC3\xBC\xC3\x9F") << "the table keeps the cut";
    // The bank in folder B gets no song, so a link turning up there would have to come from the
    // wrong folder.
    for (const QByteArray& song : {tanze + "/Caf\xC3\xA9.mid", QByteArray("Volksmusik und Schlager A/Nur in A.mid")}) {
        QDir().mkpath(QFileInfo(f.midiFolder + "/" + QString::fromUtf8(song)).path());
        test::writeFileBytes(f.midiFolder + "/" + QString::fromUtf8(song), "MThd");
    }
    SongImporter importer(f.table, f.analyzer, bank::AnalyzerSettings{}, f.main, f.services);
    EXPECT_EQ(f.run(f.settings(SongImportMode::SongMidi, "*"), &importer), SongImporter::WalkResult::Done);
    // A Tyros bank keeps its links in Windows-1252.
    EXPECT_EQ(f.linkOf(tanze, "Caf\xC3\xA9.RGT", 1, 5),
              platform::toCp1252(QStringLiteral("I:/Midi/") + QString::fromUtf8(tanze) + QStringLiteral("/Caf\u00e9.mid")));
    EXPECT_EQ(f.linkOf("Volksmusik und Schlager A", "Nur in A.RGT", 1, 5),
              QByteArray("I:/Midi/Volksmusik und Schlager A/Nur in A.mid"));
    EXPECT_TRUE(f.linkOf("Volksmusik und Schlager B", "Nur in B.RGT", 1, 5).isEmpty());
    // Although two rows carry the same shortened folder name, no bank may be reported here.
    EXPECT_TRUE(importer.untoldBank.isEmpty());
}

// Aims at memory 3, which the fixture's bank does not have. With insertMissing the memory is
// created and linked; without it the bank stays unlinked and is listed by folder and name.
TEST(SongImportRun, MissingMemoryIsInsertedOnlyWhenAsked)
{
    for (const bool insert : {true, false}) {
        ImportFixture f;
        auto s = f.settings(SongImportMode::SongMidi, "\\Pop\\Tune.RGT");
        s.memorySpin = 3;
        s.insertMissing = insert;
        SongImporter importer(f.table, f.analyzer, bank::AnalyzerSettings{}, f.main, f.services);
        f.run(s, &importer);
        EXPECT_EQ(f.linkOf("Pop", "Tune.RGT", 3, 5), insert ? QByteArray("I:/Midi/Pop/Tune.mid") : QByteArray())
            << insert;
        // Its song was found: a bank left without the link is named at the end.
        EXPECT_EQ(importer.tally.notLinked, insert ? QStringList{} : QStringList{"Pop/Tune.RGT"}) << insert;
        // Checked in both passes: inserting a memory makes the bank longer, and the lengths stored
        // in it must still agree with the data.
        EXPECT_EQ(test::bankLengthErrors(test::readFileBytes(f.path("Pop", "Tune.RGT"))), "");
    }
}

// A stop request made while the walk handles pending events lets the current bank finish and keeps
// the next one from starting.
TEST(SongImportRun, ExitStopsAfterTheBankInHand)
{
    ImportFixture f;
    SongImporter importer(f.table, f.analyzer, bank::AnalyzerSettings{}, f.main, f.services);
    // The hook is set after the importer exists because it refers to it. It fires on every call of
    // runPending(), so the request already comes at the first one.
    f.main.onPending = [&] { importer.stop(); };
    EXPECT_EQ(f.run(f.settings(SongImportMode::SongMidi, "Pop"), &importer), SongImporter::WalkResult::Stopped);
    const bool tuneLinked = !f.linkOf("Pop", "Tune.RGT", 1, 5).isEmpty();
    const bool songLinked = !f.linkOf("Pop", "Song.S917.RGT", 1, 5).isEmpty();
    // Exactly one of the two banks is linked. Which one depends on the order of the walk, and the
    // test deliberately leaves that open.
    EXPECT_TRUE(tuneLinked != songLinked);
    EXPECT_TRUE(importer.ImportIdle);
}

// A Genos 2 run into memory 2 of every bank below <home>/Bank, its songs
// below <home>/MIDI, linked as "I:/MIDI/…".
SongImportSettings genosMemoryTwo(SongImportMode mode, const QString& home)
{
    SongImportSettings s;
    s.mode = mode;
    // insertMissing is not set here, so the Genos tests run with its default and still expect a
    // link where memory 2 was empty.
    s.memorySpin = 2;
    s.scope = "*";
    s.bankFolder = home + "/Bank";
    s.midiFolder = home + "/MIDI";
    s.audioFolder = home + "/Audio";
    s.keyboardMidiFolder = "I:/MIDI";
    s.keyboardAudioFolder = "I:/AUDIO";
    s.setupModelName = "Genos 2";
    return s;
}

// Genos 2 banks whose names hold umlauts, blanks, "&" and "!", each with its
// song at <MIDI folder>/<sub-folder>/<bank name>.mid, linked into memory 2:
// banks that have that memory and banks that get it inserted, in Song.MIDI
// and in FNR-MIDI mode (one FNR file placed per bank).
TEST(SongImportRun, GenosBanksOfEveryFolderGetTheirSongInMemoryTwo)
{
    // memories tells how many leading memories are filled. Banks with 1 have an empty memory 2
    // that must be filled in, those with 2 or 3 already have one to link into.
    struct Bank {
        const char* sub;
        const char* name;
        int memories;
    };
    const Bank banks[] = {{"Schlager", "Über den Wolken", 3}, {"Schlager", "Rock & Roll!", 1},
                          {"Oldies", "Smoke & Mirrors", 2}, {"Oldies", "Grüße aus Köln", 1}};
    // Everything is built anew for each mode, since the first walk changes the bank files.
    for (const SongImportMode mode : {SongImportMode::SongMidi, SongImportMode::FnrMidi}) {
        const bool fnr = mode == SongImportMode::FnrMidi;
        SCOPED_TRACE(fnr ? "FNR-MIDI" : "Song.MIDI");
        QTemporaryDir dir;
        const QString bankFolder = dir.filePath("Bank");
        const QString midiFolder = dir.filePath("MIDI");
        test::SongTableBuilder builder;
        for (const Bank& b : banks) {
            const QString sub = QString::fromUtf8(b.sub);
            const QString name = QString::fromUtf8(b.name);
            QList<QByteArray> names;
            test::BankBuilder genos2(0, 185);
            genos2.withTagBlock();
            // The same names go into the bank file and into the table. For a bank with one memory,
            // this loop writes "Part 1" and the next one adds nine empty blocks, which makes ten
            // in all.
            for (int m = 1; m <= b.memories; ++m) {
                names << "Part " + QByteArray::number(m);
                genos2.memory({test::bankNameItem(names.last()), test::bankItem(28, QByteArray(5, '\0'))});
            }
            for (int m = b.memories + 1; m <= 10; ++m)
                genos2.memory(); // a Genos bank keeps an empty block for each unused memory
            builder.bank(b.sub, QByteArray(b.name) + ".RGT", names);
            QDir().mkpath(bankFolder + "/" + sub);
            QDir().mkpath(midiFolder + "/" + sub);
            test::writeFileBytes(bankFolder + "/" + sub + "/" + name + ".RGT", genos2.build());
            test::writeFileBytes(midiFolder + "/" + sub + "/" + name + ".mid", test::tinyMidiFile(true));
        }
        ASSERT_TRUE(builder.write(dir.path()));
        platform::dbf::Table table(dir.filePath("regs.dbf"));
        ASSERT_TRUE(table.open());
        bank::BankAnalyzer analyzer{songImportCatalogues()};
        RecordingImportWindow main;
        QStringList placed;
        SongLinkServices services;
        // Refuses a target it has seen before, as a pool would that finds the file in place.
        // placed therefore has no duplicates, and a size of 4 below means four different files.
        services.importMidiPagePool = [&](const QString&, const QString& target, int) {
            if (placed.contains(target))
                return false; // the file is there already
            placed << target;
            return true;
        };
        SongImporter importer(table, analyzer, bank::AnalyzerSettings{}, main, services);
        const SongImportSettings s = genosMemoryTwo(mode, dir.path());
        EXPECT_EQ(importer.Walk(s), SongImporter::WalkResult::Done);
        // Each of the four banks must count as linked, including the two whose memory 2 was empty.
        EXPECT_EQ(importer.tally.banksLinked, 4);
        EXPECT_TRUE(importer.tally.songsNotFound.isEmpty());
        EXPECT_EQ(placed.size(), fnr ? 4 : 0);

        for (const Bank& b : banks) {
            const QString sub = QString::fromUtf8(b.sub);
            const QString name = QString::fromUtf8(b.name);
            const QByteArray bytes = test::readFileBytes(bankFolder + "/" + sub + "/" + name + ".RGT");
            EXPECT_EQ(test::bankLengthErrors(bytes), "") << b.name;
            QByteArray link;
            // In these banks the song link is an item with id 100 or 101, not 5 as in the
            // fixture's banks. If several are present, the last one is compared.
            for (const QByteArray& item : test::memoryItems(bytes, 2)) {
                const int id = static_cast<quint8>(item.at(3));
                if (id == 100 || id == 101)
                    link = item.mid(8);
            }
            // For "Rock & Roll!" this expects "Rock & Roll!@2.S835.mid" in FNR mode and
            // "I:/MIDI/Schlager/Rock & Roll!.mid" in Song.MIDI mode. The link is decoded as UTF-8,
            // while the Tyros banks above hold Windows-1252.
            EXPECT_EQ(QString::fromUtf8(link), fnr ? name + "@2.S835.mid" : "I:/MIDI/" + sub + "/" + name + ".mid")
                << b.name;
        }
    }
}

// Genos 2 banks linked into memory 2 with the real item writers: memory 2
// holding no song item (a style, the memory settings and a text), the same
// without the memory settings (the analysis does not list that memory), and
// no memory 2 at all. A run killed while it wrote a bank left its temporary
// beside it. The run links both, removes only the bank writer's temporaries,
// and a second run over the linked banks changes no byte and writes nothing.
TEST(SongImportRun, AMemoryWithoutASongItemTakesTheSongAndASecondRunChangesNothing)
{
    QTemporaryDir dir;
    const QString bankFolder = dir.filePath("Bank");
    const QString midiFolder = dir.filePath("MIDI");
    const QString sub = QStringLiteral("Schlager & Pop");
    QDir().mkpath(bankFolder + "/" + sub);
    QDir().mkpath(midiFolder + "/" + sub);
    // The order matters: the builder below takes out item 28 by its index 2.
    const QByteArray memoryTwo[] = {test::bankNameItem("Strophe"), test::bankItem(7, QByteArray::fromHex("0034aabb")),
                                    test::bankItem(28, QByteArray(5, '\0')),
                                    test::bankTextItem(57, "I:/TEXT/Grüße.txt")};
    // Shape 0 has a full memory 2, shape 1 lacks item 28 there, and shape 2 leaves memory 2 empty.
    const auto genos2 = [&](int shape) {
        test::BankBuilder b(0, 185);
        b.withTagBlock();
        b.memory({test::bankNameItem("Intro"), test::bankItem(28, QByteArray(5, '\0'))});
        QList<QByteArray> two(std::begin(memoryTwo), std::end(memoryTwo));
        if (shape == 1)
            two.removeAt(2); // no item 28
        if (shape != 2)
            b.memory(two);
        // Fills up to ten blocks in every shape: one or two written memories are followed by nine
        // or eight empty ones.
        for (int m = shape != 2 ? 3 : 2; m <= 10; ++m)
            b.memory();
        return b.build();
    };
    const QStringList names = {QStringLiteral("Über den Wolken"), QStringLiteral("Grüße aus Köln"),
                               QStringLiteral("Rock & Roll")};
    test::SongTableBuilder builder;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        // The table names a second memory for all three banks, also for the last one, whose file
        // has an empty block there. The file, not the table, has to decide what the writer does.
        builder.bank(sub.toUtf8(), name.toUtf8() + ".RGT", {"Intro", "Strophe"});
        // The position in names doubles as the shape, so the order of the names decides which bank
        // has which memory 2.
        test::writeFileBytes(bankFolder + "/" + sub + "/" + name + ".RGT", genos2(int(i)));
        test::writeFileBytes(midiFolder + "/" + sub + "/" + name + ".mid", test::tinyMidiFile(true));
    }
    // What a killed write of a bank left goes; the user's copies beside the
    // banks, whatever their names look like, stay.
    const QString leftover = bankFolder + "/" + sub + "/.brk-save-0123456789abcdef0123456789abcdef.tmp";
    test::writeFileBytes(leftover, "cut");
    QStringList notOurs;
    // Each of these endings has six characters, the form QTemporaryFile gives its own names by
    // default. A clean-up that went by that form alone would delete the user's files.
    for (const QString& copy : {names.first() + ".RGT.backup", names.first() + ".RGT.240915",
                                names.first() + ".rgt.Kopie1", QStringLiteral("Notizen.txt.aBcDeF")}) {
        notOurs << bankFolder + "/" + sub + "/" + copy;
        test::writeFileBytes(notOurs.back(), "mine");
    }
    ASSERT_TRUE(builder.write(dir.path()));
    platform::dbf::Table table(dir.filePath("regs.dbf"));
    ASSERT_TRUE(table.open());
    bank::BankAnalyzer analyzer{songImportCatalogues()};
    RecordingImportWindow main;
    SongLinkServices services;
    // The real writer instead of a recorder: the value items have to reach the files, or neither
    // the check for item 41 nor the unchanged second run would mean much.
    services.setBankItemValue = [](const QString& bankPath, const QString& file, const QString& folder, int memory,
                                   quint8 item) {
        bank::SetBankItemValue(bankPath, file, folder, memory, item, bank::ImportVolume{});
    };
    const SongImportSettings s = genosMemoryTwo(SongImportMode::SongMidi, dir.path());

    SongImporter first(table, analyzer, bank::AnalyzerSettings{}, main, services);
    EXPECT_EQ(first.Walk(s), SongImporter::WalkResult::Done);
    EXPECT_EQ(first.tally.banksLinked, 3);
    EXPECT_TRUE(first.tally.banksWritten);
    EXPECT_TRUE(first.tally.notLinked.isEmpty()) << first.tally.notLinked.join(", ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(leftover));
    for (const QString& copy : std::as_const(notOurs))
        EXPECT_EQ(test::readFileBytes(copy), "mine") << copy.toStdString();
    // Keeps the bytes of each bank after the first run as the reference for the second.
    QList<QByteArray> linked;
    for (const QString& name : names) {
        const QByteArray bytes = test::readFileBytes(bankFolder + "/" + sub + "/" + name + ".RGT");
        EXPECT_EQ(test::bankLengthErrors(bytes), "") << name.toStdString();
        QList<int> ids;
        QByteArray link;
        for (const QByteArray& item : test::memoryItems(bytes, 2)) {
            const int id = static_cast<quint8>(item.at(3));
            ids << id;
            if (id == 100 || id == 101)
                link = item.mid(8);
        }
        EXPECT_EQ(QString::fromUtf8(link), "I:/MIDI/" + sub + "/" + name + ".mid") << name.toStdString();
        // Exactly once: a writer that added the item without looking for an existing one would
        // give 2.
        EXPECT_EQ(ids.count(41), 1) << name.toStdString();
        linked << bytes;
    }

    // A new importer starts with an empty tally, so what is read below comes from the second walk
    // alone. Table and analyser are reused.
    SongImporter second(table, analyzer, bank::AnalyzerSettings{}, main, services);
    EXPECT_EQ(second.Walk(s), SongImporter::WalkResult::Done);
    // The walk must notice that link and values are already in place and skip the write; with
    // nothing written, no rebuild of the database may be asked for either.
    EXPECT_FALSE(second.tally.banksWritten);
    EXPECT_FALSE(second.ImportRebuildDatabase);
    // The banks hold this very song: none is named as one that took no link.
    EXPECT_TRUE(second.tally.notLinked.isEmpty()) << second.tally.notLinked.join(", ").toStdString();
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_EQ(test::readFileBytes(bankFolder + "/" + sub + "/" + names[i] + ".RGT"), linked[i])
            << names[i].toStdString();
}

// ------------------------------------------------------------ collection and bank creation

// In 4/4, with or without a tempo.
QByteArray tinyMidi(bool withTempo)
{
    return test::tinyMidiFile(withTempo, QByteArray::fromHex("00FF580404021808"));
}

// All checks get the same list of seven songs, built so that each check has one offender. A song
// wrongly caught by another check shows up at once as an extra entry.
TEST(SongImportChecks, EachCheckListsExactlyItsFailingSongs)
{
    QTemporaryDir dir;
    const QString midi = dir.filePath("Midi");
    QDir().mkpath(midi + "/Pop/Old");
    QDir().mkpath(midi + "/Songs.RGT");
    const QString good = midi + "/Pop/Good.S917.mid";
    const QString noTempo = midi + "/Pop/Slow.mid";
    // This name has 39 characters before its first dot and must be reported; the next has 37 and
    // must pass, although ".ab" brings it to 40 without the extension.
    const QString longName = midi + "/Pop/" + QString(39, 'x') + ".S917.mid";
    const QString longWithDot = midi + "/Pop/" + QString(37, 'x') + ".ab.mid"; // 38 with its dot: fine
    const QString inOld = midi + "/Pop/Old/Older.mid";
    const QString inBankFolder = midi + "/Songs.RGT/Odd.mid";
    const QString top = midi + "/Top.mid";
    for (const QString& p : {good, longName, longWithDot, inOld, inBankFolder, top})
        test::writeFileBytes(p, tinyMidi(true));
    test::writeFileBytes(noTempo, tinyMidi(false));
    const QStringList all = {good, noTempo, longName, longWithDot, inOld, inBankFolder, top};

    EXPECT_EQ(songNamesTooLong(all), QStringList{longName});
    EXPECT_EQ(songsWithoutTempo(all), QStringList{noTempo});
    EXPECT_EQ(songsInBankFolders(all), QStringList{inBankFolder});
    EXPECT_EQ(songsDirectlyIn(all, midi), QStringList{top});
    // The folder is also given with a closing slash, which must not matter. Where the file system
    // tells letter case apart, the upper-case folder doesn't exist, so the match has to come from
    // comparing the path text.
    EXPECT_EQ(songsDirectlyIn(all, midi.toUpper() + "/"), QStringList{top}) << "letter case is ignored";
    // Songs in Pop/Old are left out: a folder as scope does not take in its sub-folders.
    EXPECT_EQ(keepSongsOfScope(all, midi, "Pop"), (QStringList{good, noTempo, longName, longWithDot}));
    // Blanks around the star are ignored, and the full list comes back in its old order.
    EXPECT_EQ(keepSongsOfScope(all, midi, " * "), all);
}

// A song is dropped if the table's column or the bank folder already has a bank of its name. The
// song paths don't exist on disk, so names are all there is to go by.
TEST(SongImportChecks, OnlySongsWithoutABankAnywhereGetOne)
{
    QTemporaryDir dir;
    const QString bankFolder = dir.filePath("Bank");
    QDir().mkpath(bankFolder + "/Pop");
    test::writeFileBytes(bankFolder + "/Pop/ONDISK.RGT", "x"); // a bank the table does not know yet
    const QStringList songs = {"/m/Pop/Known.S917.mid", "/m/Pop/New One.mid", "/m/Pop/OnDisk.mid",
                               "/m/Rock/known.mid",     "/m/Pop/Twice.mid",   "/m/Rock/Twice.mid"};
    // Letter case, the closing blank and the .S number are all ignored: "KNOWN.S900.RGT " covers
    // Known.S917.mid and also known.mid in Rock, because the column holds no folder.
    const QStringList column = {"KNOWN.S900.RGT ", "Other.rgt"};
    const auto made = songsWithoutBank(songs, column, bankFolder);
    QStringList names;
    for (const NewSongBank& b : made)
        names << b.subDir + "/" + b.bank;
    // The result matches a pass from the end of the list: Rock/Twice is taken, Pop/Twice is
    // dropped as a repeat, then New One follows. One bank per name is made, even when two folders
    // hold such a song.
    EXPECT_EQ(names, (QStringList{"Rock/Twice.rgt", "Pop/New One.rgt"}));
}

TEST(SongImportChecks, NewBankRecordCarriesTheFieldsOfABankRow)
{
    QTemporaryDir dir;
    test::SongTableBuilder builder;
    builder.bank("Pop", "Old.RGT", {"One"});
    ASSERT_TRUE(builder.write(dir.path()));
    platform::dbf::Table table(dir.filePath("regs.dbf"));
    ASSERT_TRUE(table.open());
    // The new row's number is derived from this count: with 2 rows before, SNR is 3 and BSNR is
    // 000003.
    const int before = table.physicalRecordCount();
    ASSERT_TRUE(appendSongBankRecord(table, {QString::fromUtf8("Süß.rgt"), QString::fromUtf8("Bär"), "/m/Bär/Süß.mid"}));
    ASSERT_TRUE(table.last());
    // Text fields may be stored as UTF-8 or Windows-1252, so the comparison is made on decoded
    // text.
    const auto f = [&](const char* name) { return platform::fromUtf8OrCp1252(table.value(name)); };
    EXPECT_EQ(f("BANK"), QString::fromUtf8("Süß.rgt"));
    EXPECT_EQ(f("SUBDIR"), QString::fromUtf8("Bär"));
    // The two EXT fields must hold a form without umlauts: no ü from the bank name here, no ä from
    // the folder name below.
    EXPECT_FALSE(f("BANKEXT").contains(QChar(0xFC)));
    EXPECT_FALSE(f("SUBDIREXT").contains(QChar(0xE4)));
    EXPECT_EQ(f("REG"), "BF");
    EXPECT_EQ(f("MEM"), "1");
    EXPECT_EQ(f("NR"), "0");
    EXPECT_EQ(f("GEN1"), ";;;;;;");
    EXPECT_EQ(f("PDF"), "Not set");
    EXPECT_EQ(f("TXT"), "Not set");
    EXPECT_EQ(f("SNR").trimmed(), QString::number(before + 1));
    EXPECT_EQ(f("BSNR"), QString::number(before + 1).rightJustified(6, '0'));

    // A name longer than its field is kept so that the row still leads to
    // the whole bank file, umlauts and all.
    const QString longBank = QString::fromUtf8("Ärger über große Bälle und lange Namen die nicht passen.rgt");
    // In UTF-8 this folder name takes 27 bytes, more than the 20 the table keeps.
    const QString longFolder = QString::fromUtf8("Überlange Ordnernamen hier");
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Bank/") + longFolder));
    // The bank file has to exist, since the full name can be recovered only from what is in the
    // folder. An empty file is enough for that.
    QFile file(dir.filePath(QStringLiteral("Bank/") + longFolder + QLatin1Char('/') + longBank));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(appendSongBankRecord(table, {longBank, longFolder, QString()}));
    ASSERT_TRUE(table.last());
    // bankOfRow() works on the table's current row, hence the move to the last row just before.
    const bank::RowBank real = bank::bankOfRow(dir.filePath(QStringLiteral("Bank")), table);
    EXPECT_TRUE(real.found());
    EXPECT_EQ(real.bank, longBank);
    EXPECT_EQ(real.subDir, longFolder);
}

// Creates banks by copying a default bank and adding a table row for each. A name already taken on
// disk is passed over without a row and without ending the run.
TEST(SongImportChecks, BanksAreCreatedFromTheDefaultBankWithoutReplacingAnyFile)
{
    QTemporaryDir dir;
    const QString bankFolder = dir.filePath("Bank");
    const QString defaultBank = dir.filePath("Default.S917.rgt");
    test::writeFileBytes(defaultBank, test::songImportBank());
    QDir().mkpath(bankFolder + "/Pop");
    // Differs from the wanted Taken.rgt only in letter case, which must count as taken even where
    // the file system would allow both names.
    test::writeFileBytes(bankFolder + "/Pop/TAKEN.RGT", "keep me");
    test::SongTableBuilder builder;
    builder.bank("Pop", "Old.RGT", {"One"});
    ASSERT_TRUE(builder.write(dir.path()));
    platform::dbf::Table table(dir.filePath("regs.dbf"));
    ASSERT_TRUE(table.open());
    // The column has one entry per row, so the memory name "One" is listed after the bank.
    EXPECT_EQ(bankColumnOf(table), (QStringList{"Old.RGT", "One"}));
    const int rows = table.physicalRecordCount();

    // Three situations in one call: a free name in an existing folder, a name already taken, and a
    // folder that has to be created first.
    const std::vector<NewSongBank> wanted = {{"Fresh.rgt", "Pop", "/m/Pop/Fresh.mid"},
                                             {"Taken.rgt", "Pop", "/m/Pop/Taken.mid"},
                                             {"Far.rgt", "Rock", "/m/Rock/Far.mid"}};
    QStringList moved;
    QStringList created;
    // The callback gets the path of each new bank together with the memory number passed in, here
    // 3. The skipped bank must not reach it, and the result is still Done.
    EXPECT_EQ(CreateSongBanks(table, wanted, bankFolder, defaultBank, 3,
                              [&](const QString& path, int target) {
                                  moved << QFileInfo(path).fileName() + ":" + QString::number(target);
                              },
                              &created),
              CreateSongBanksResult::Done);
    EXPECT_EQ(created, (QStringList{bankFolder + "/Pop/Fresh.rgt", bankFolder + "/Rock/Far.rgt"}));
    EXPECT_EQ(moved, (QStringList{"Fresh.rgt:3", "Far.rgt:3"}));
    EXPECT_EQ(test::readFileBytes(bankFolder + "/Pop/Fresh.rgt"), test::songImportBank());
    EXPECT_EQ(test::readFileBytes(bankFolder + "/Pop/TAKEN.RGT"), QByteArray("keep me"));
    // One row for each created bank and none for its memories.
    EXPECT_EQ(table.physicalRecordCount(), rows + 2);
    EXPECT_TRUE(bankColumnOf(table).contains("Far.rgt"));
    EXPECT_FALSE(bankColumnOf(table).contains("Taken.rgt"));

    // Without the default bank there is nothing to copy. The call must then leave neither a file
    // nor a row, because a row alone would point to a bank that doesn't exist.
    QFile::remove(defaultBank);
    EXPECT_EQ(CreateSongBanks(table, {{"Late.rgt", "Pop", "/m/Pop/Late.mid"}}, bankFolder, defaultBank, 1, {}),
              CreateSongBanksResult::NoDefaultBank);
    EXPECT_FALSE(QFileInfo::exists(bankFolder + "/Pop/Late.rgt"));
    EXPECT_EQ(table.physicalRecordCount(), rows + 2);
}

} // namespace
} // namespace brenkolt::batch
