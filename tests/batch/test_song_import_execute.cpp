// "Execute" of the song import over a song table, banks, a default bank and
// MIDI and audio folders on disk: the refusals leave banks, table and grid as
// they were; a run makes banks for songs without one, links, ends with its
// note and enters changed banks through Create Database; Exit stops a walk.

#include "batch/song_import_execute.h"

#include "bank/catalogues.h"
#include "platform/codepage/codepage.h"
#include "platform/dbf/table.h"

#include "tests/batch/song_import_bank.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"
#include "tests/support/song_table_builder.h"
#include "tests/support/tiny_midi.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::batch {
namespace {

// Every call of both views, in order, as one line each.
struct RecordingExecuteViews final : SongImportRunMainWindow {
    // Methods with an empty body leave no line in calls, so tests that compare the whole list do
    // not see progress, caption or filter-line traffic.
    void showCurrentBank(const QString&) override {}
    void setMemoryCaption(const QString&) override {}
    void showMemoryGroup() override {}
    void startProgress(int) override {}
    void setProgress(int) override {}
    void runPending() override
    {
        // The hook is empty unless a test sets it, and calling an empty std::function throws
        // std::bad_function_call, hence the check.
        if (onPending)
            onPending();
    }
    void setLongJobRunning(bool on) override { longJob = on; }
    void keepFilterLine() override {}
    void giveBackFilterLine() override {}
    void setImportLayout(bool start) override
    {
        // The flag keeps the last state for the refusal checks, while the line in calls keeps the
        // moment of the change for the tests that check order.
        layout = start;
        calls << (start ? "layout on" : "layout off");
    }
    void setGridShown(bool shown) override { gridShown = shown; }
    void hideProgress() override {}
    void unlockMainWindow() override { calls << "unlock"; }
    bool importRebuildDatabase() const override { return rebuild; }
    void setImportRebuildDatabase(bool on) override { rebuild = on; }
    void setBusyName(const QString& name) override { busy = name; }
    void clearBusyName() override { busy.clear(); }
    void createDatabase() override
    {
        calls << "create database";
        // Building the song tables settles the pending request. Without this reset an Exit after
        // the run would still find the flag set, and the last test could not expect a lone "hide"
        // from its second Exit.
        rebuild = false;
    }
    void hideSubFolderList() override {}
    void tell(const foundation::UserMessage& m) override
    {
        // A message becomes its key plus p1, with the blank added only when p1 has text: "main
        // 12203" on its own, "window 7952 2" with a count. p2 and p3 are not recorded, so they are
        // tested on the note functions directly.
        calls << "main " + m.key + (m.p1.isEmpty() ? QString() : " " + m.p1);
    }

    // The import window's side, reached through ExecuteViews.
    void showProblemList(const QStringList& paths) { problems = paths; }
    void setRunControlsEnabled(bool enabled) { controlsEnabled = enabled; }
    void hideWindow()
    {
        calls << "hide";
        windowShown = false;
    }
    void windowTell(const foundation::UserMessage& m)
    {
        calls << "window " + m.key + (m.p1.isEmpty() ? QString() : " " + m.p1);
    }

    // Both views append to this one list, so the order of calls between the main window and the
    // import window can be compared.
    QStringList calls;
    QStringList problems;
    // Starts with text, so an empty value after a run proves that clearBusyName was called.
    QString busy = "Import FNR / MIDI";
    bool longJob = false;
    bool layout = false;
    // The starting values of layout and gridShown describe an idle main window; a refused run has
    // to end with the same values.
    bool gridShown = true;
    bool rebuild = false;
    bool controlsEnabled = true;
    bool windowShown = true;
    // Runs inside runPending, so a test can call back into the run while Execute is still on the
    // stack.
    std::function<void()> onPending;
};

// The import window's view over the same record; its messages are marked
// "window", the main window's "main".
struct ExecuteViews final : SongImportWindowView {
    // Keeps a reference, so the record must outlive this view; the fixture declares views ahead of
    // window for that reason.
    explicit ExecuteViews(RecordingExecuteViews& r) : rec(r) {}
    void showProblemList(const QStringList& paths) override { rec.showProblemList(paths); }
    void setRunControlsEnabled(bool enabled) override { rec.setRunControlsEnabled(enabled); }
    void enableLinkOptions() override {}
    void importLayoutEnded() override {}
    void hideWindow() override { rec.hideWindow(); }
    void tell(const foundation::UserMessage& m) override { rec.windowTell(m); }
    RecordingExecuteViews& rec;
};

// Built once on first use and alive until the program ends, so the analyzer of every fixture can
// be given the same catalogues.
const bank::Catalogues& executeCatalogues()
{
    static const bank::Catalogues c = bank::Catalogues::builtIn();
    return c;
}

// One complete import setting in a temporary folder: two banks on disk and in the song table,
// three MIDI songs, a default bank and a run wired to the recording views. Tests build a fresh
// one, so files changed by one test cannot reach the next.
struct ExecuteFixture {
    // The members, run included, are already constructed when this body starts. The run therefore
    // holds a table that is opened only further down, which is fine as long as Execute is called
    // after the constructor.
    ExecuteFixture()
    {
        bankFolder = dir.filePath("Bank");
        midiFolder = dir.filePath("Midi");
        audioFolder = dir.filePath("Audio");
        defaultBank = dir.filePath("Default.S917.rgt");
        test::SongTableBuilder builder;
        builder.bank("Pop", "Known.S917.RGT", {"One", "Two"});
        builder.bank("Rock", "Loud.RGT", {"One", "Two"});
        EXPECT_TRUE(builder.write(dir.path()));
        for (const char* bank : {"Pop/Known.S917.RGT", "Rock/Loud.RGT"}) {
            // path() drops the file name and mkpath creates missing parents, so the first pass
            // makes both Bank and Bank/Pop.
            QDir().mkpath(QFileInfo(bankFolder + "/" + bank).path());
            // Both banks and the default bank get the same bytes, so comparing a file with
            // songImportBank() later shows whether the run touched it.
            test::writeFileBytes(bankFolder + "/" + bank, test::songImportBank());
        }
        test::writeFileBytes(defaultBank, test::songImportBank());
        QDir().mkpath(audioFolder + "/Pop");
        // The three songs differ in one respect each: Known already has a bank, Fresh has none,
        // and Deep has none and lies one folder further down. No song belongs to Loud, which makes
        // the Rock scope the case without a song.
        song("Pop/Known.mid");
        song("Pop/Fresh.mid");
        song("Pop/Old/Deep.mid");
        table.setFilePath(dir.filePath("regs.dbf"));
        EXPECT_TRUE(table.open());
        // The table starts with a filter that shows Rock alone. Tests can then check that a run
        // gives the filter back, and that it still reaches the Pop banks this filter hides.
        table.setFilterText("SubDir=\"Rock\"");
        table.setFiltered(true);
        table.first();
        startRecNo = table.RecNo();
    }

    // The relative path decides the song's folder and name, for example "Pop/Old/Deep.mid". With
    // withTempo false the file becomes the one refused for its missing tempo.
    void song(const QString& relative, bool withTempo = true)
    {
        const QString path = midiFolder + "/" + relative;
        QDir().mkpath(QFileInfo(path).path());
        test::writeFileBytes(path, test::tinyMidiFile(withTempo));
    }
    // Returns a request that passes the checks as it stands, so a test that spoils one field knows
    // which check must answer.
    SongImportRequest request(SongImportMode mode, const QString& scope)
    {
        SongImportRequest r;
        SongImportSettings& s = r.settings;
        s.mode = mode;
        s.scope = scope;
        s.bankFolder = bankFolder;
        s.midiFolder = midiFolder;
        s.audioFolder = audioFolder;
        // The keyboard folders are text for the links and need not exist here; "I:/Midi" comes
        // back in a bank as "I:/Midi/Pop/Fresh.mid".
        s.keyboardMidiFolder = "I:/Midi";
        s.keyboardAudioFolder = "I:/Audio";
        s.setupModelName = "Tyros 5";
        r.defaultBankPath = defaultBank;
        return r;
    }
    SongImportRun::Outcome execute(const SongImportRequest& r)
    {
        return run.Execute(r);
    }
    // Lists files exactly one folder below the bank folder, as "Pop/Known.S917.RGT". QDir sorts by
    // name unless told otherwise, so the result can be compared with a fixed list.
    QStringList bankFiles() const
    {
        QStringList files;
        for (const QString& sub : QDir(bankFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QString& f : QDir(bankFolder + "/" + sub).entryList(QDir::Files))
                files << sub + "/" + f;
        return files;
    }

    // Declared first and so destroyed last: the table and the run are gone before QTemporaryDir
    // deletes the files under them.
    QTemporaryDir dir;
    QString bankFolder;
    QString midiFolder;
    QString audioFolder;
    QString defaultBank;
    platform::dbf::Table table;
    int startRecNo = 0;
    bank::BankAnalyzer analyzer{executeCatalogues()};
    RecordingExecuteViews views;
    ExecuteViews window{views};
    QStringList values;
    // Declared last because members are initialised in declaration order and the run is given
    // table, analyzer, views and window. Of the two services, the first answers true without
    // looking at its arguments and the second only notes what it was called with.
    SongImportRun run{table,
                      nullptr,
                      analyzer,
                      bank::AnalyzerSettings{},
                      views,
                      window,
                      SongLinkServices{[](const QString&, const QString&, int) { return true; },
                                       [this](const QString&, const QString& file, const QString&, int, quint8 item) {
                                           values << file + ":" + QString::number(item);
                                       }}};
};

// Each case spoils one thing in an otherwise valid setup, then the same checks run for all of
// them. A new refusal needs only a new row in the table.
TEST(SongImportExecute, RefusalsLeaveBanksTableAndGridAsTheyWere)
{
    struct Case {
        const char* name;
        SongImportMode mode;
        // May change the request, the files on disk or both; it runs before the state is noted for
        // comparison.
        std::function<void(ExecuteFixture&, SongImportRequest&)> prepare;
        SongImportRun::Outcome outcome;
        // The full recorded line, including which window speaks. It stays empty for
        // SongsInAudioRoot, whose text holds the temporary path and is put together in the loop.
        QString message;
        QStringList problems; // relative to the MIDI folder
    };
    using O = SongImportRun::Outcome;
    const QList<Case> cases = {
        {"no scope", SongImportMode::SongMidi, [](ExecuteFixture&, SongImportRequest& r) { r.settings.scope = " "; },
         O::NoScope, "window 12201", {}},
        {"MIDI folder unset", SongImportMode::SongMidi,
         [](ExecuteFixture&, SongImportRequest& r) { r.settings.midiFolder = ">>"; }, O::NoSongFolder, "window 12202", {}},
        {"keyboard folder not mounted", SongImportMode::SongMidi,
         [](ExecuteFixture&, SongImportRequest& r) {
             // Both fields are needed here: an empty keyboard folder with an unmounted path names
             // that path, while the next row clears the folder alone and gets a different message.
             r.settings.keyboardMidiFolder.clear();
             r.unmountedFolder = "/media/stick/Midi";
         },
         O::NoKeyboardFolder, "window 7950 /media/stick/Midi", {}},
        {"keyboard folder not chosen", SongImportMode::SongMidi,
         [](ExecuteFixture&, SongImportRequest& r) { r.settings.keyboardMidiFolder.clear(); }, O::NoKeyboardFolder,
         "window 7954", {}},
        {"MP3 in the audio folder itself", SongImportMode::SongMp3,
         [](ExecuteFixture& f, SongImportRequest&) { test::writeFileBytes(f.audioFolder + "/Top.mp3", "ID3"); },
         O::SongsInAudioRoot, "", {}},
        {"long song name", SongImportMode::SongMidi,
         [](ExecuteFixture& f, SongImportRequest&) { f.song("Pop/" + QString(39, 'x') + ".mid"); }, O::ProblemFiles,
         "window 12208", {"Pop/" + QString(39, 'x') + ".mid"}},
        {"MIDI without tempo", SongImportMode::SongMidi,
         [](ExecuteFixture& f, SongImportRequest&) { f.song("Pop/Slow.mid", false); }, O::ProblemFiles, "window 12211",
         {"Pop/Slow.mid"}},
        {"song below a bank-named folder", SongImportMode::SongMidi,
         [](ExecuteFixture& f, SongImportRequest&) { f.song("Odd.RGT/Odd.mid"); }, O::ProblemFiles, "window 12214",
         {"Odd.RGT/Odd.mid"}},
        {"no default bank", SongImportMode::SongMidi,
         [](ExecuteFixture& f, SongImportRequest&) { QFile::remove(f.defaultBank); }, O::NoDefaultBank, "main 12203",
         {}},
        {"bank folder unset", SongImportMode::FnrMidi,
         [](ExecuteFixture&, SongImportRequest& r) { r.settings.bankFolder = ""; }, O::FolderUnset, "window 12205", {}},
        {"audio folder unset", SongImportMode::FnrMidi,
         [](ExecuteFixture&, SongImportRequest& r) { r.settings.audioFolder = "unselected"; }, O::FolderUnset,
         "window 12207", {}},
        {"no keyboard model", SongImportMode::FnrMidi,
         [](ExecuteFixture&, SongImportRequest& r) { r.settings.setupModelName = "Set in setup!"; }, O::NoModel,
         "main 12204", {}},
    };
    for (const Case& c : cases) {
        // Adds the case name to a failure message, since the checks below are shared by all rows.
        SCOPED_TRACE(c.name);
        ExecuteFixture f;
        SongImportRequest r = f.request(c.mode, "*");
        c.prepare(f, r);
        // Noted after prepare, so a file the case itself added or removed does not count as a
        // change made by the run.
        const QStringList banks = f.bankFiles();
        const QByteArray known = test::readFileBytes(f.bankFolder + "/Pop/Known.S917.RGT");
        const int rows = f.table.physicalRecordCount();

        EXPECT_EQ(f.execute(r), c.outcome);
        QString message = c.message;
        // The message shows the path with the platform's own separators, so the expected text has
        // to be converted too.
        if (c.outcome == O::SongsInAudioRoot)
            message = "window 12215 " + QDir::toNativeSeparators(f.audioFolder);
        // Looks for the line anywhere in the list, because layout changes may be recorded around
        // it.
        EXPECT_TRUE(f.views.calls.contains(message)) << f.views.calls.join(" | ").toStdString();
        QStringList problems;
        for (const QString& p : c.problems)
            problems << f.midiFolder + "/" + p;
        // Cases without problem files expect an empty list here, which also proves that no paths
        // were shown for them.
        EXPECT_EQ(f.views.problems, problems);
        EXPECT_EQ(f.bankFiles(), banks);
        EXPECT_EQ(test::readFileBytes(f.bankFolder + "/Pop/Known.S917.RGT"), known);
        EXPECT_EQ(f.table.physicalRecordCount(), rows);
        EXPECT_EQ(f.table.filterText(), QByteArray("SubDir=\"Rock\""));
        EXPECT_TRUE(f.table.isFiltered());
        EXPECT_FALSE(f.table.controlsDisabled()) << "the grid follows the table again";
        EXPECT_FALSE(f.views.layout) << "the main window's layout is back";
        EXPECT_TRUE(f.views.gridShown);
        EXPECT_TRUE(f.views.windowShown) << "a refusal keeps the window to correct the choice";
        EXPECT_FALSE(f.views.longJob);
        EXPECT_FALSE(f.views.calls.contains("create database"));
        // Nothing was written, so Exit closes without building the song
        // tables again (which would restart the program).
        EXPECT_TRUE(f.run.Exit());
        EXPECT_FALSE(f.views.calls.contains("create database"));
    }
}

TEST(SongImportExecute, ARunThatFindsNoSongSaysSoAndLeavesTheTablesAlone)
{
    ExecuteFixture f;
    // Every song has its bank, so the collection makes none.
    ASSERT_TRUE(QFile::remove(f.midiFolder + "/Pop/Fresh.mid"));
    ASSERT_TRUE(QFile::remove(f.midiFolder + "/Pop/Old/Deep.mid"));
    // Loud is the one bank in Rock and has no MIDI file, so the run reaches its end normally with
    // nothing linked.
    EXPECT_EQ(f.execute(f.request(SongImportMode::SongMidi, "Rock")), SongImportRun::Outcome::Ended);
    EXPECT_EQ(test::readFileBytes(f.bankFolder + "/Rock/Loud.RGT"), test::songImportBank());
    // filter keeps the lines containing "window", so this demands exactly one message from the
    // import window, with a count of 0.
    EXPECT_EQ(f.views.calls.filter("window"), QStringList{"window 7953 0"});
    EXPECT_FALSE(f.views.calls.contains("create database"));
    EXPECT_TRUE(f.views.windowShown);

    // The note is also tested without a run, on a tally filled by hand: the number linked comes
    // first and the third member lists the banks whose song was not found. The second argument
    // comes back as p2.
    const foundation::UserMessage note = endOfRunNote({0, false, {"Rock/Loud.RGT"}, {}, {}}, 2);
    EXPECT_EQ(note.key, "7953");
    EXPECT_EQ(note.p2, "2");
    EXPECT_EQ(note.p3, "Rock/Loud.RGT");
    SongImportTally many{5, true, {}, {}, {}};
    // 23 names exceed what the note spells out: the first 20 are written and the other 3 become "…
    // (+3)", so splitting at the commas gives 21 parts.
    for (int i = 1; i <= 23; ++i)
        many.songsNotFound << QStringLiteral("Pop/B%1.RGT").arg(i);
    const QStringList named = endOfRunNote(many, 1).p3.split(", ");
    EXPECT_EQ(named.size(), 21);
    EXPECT_EQ(named.first(), "Pop/B1.RGT");
    EXPECT_EQ(named.last(), QString::fromUtf8("… (+3)"));
    // Five links were made, yet the key is the one for missing songs: a single entry in
    // songsNotFound decides it. The same tally with empty lists gets 7952.
    EXPECT_EQ(endOfRunNote(many, 1).key, "7953");
    EXPECT_EQ(endOfRunNote({5, true, {}, {}, {}}, 1).key, "7952");
    EXPECT_EQ(endOfRunNote({5, true, {}, {}, {}}, 1).p1, "5");
    // An empty message means there is nothing to tell; the note takes its text from the fourth
    // member of the tally, empty here and filled in the next call.
    EXPECT_TRUE(notLinkedNote({5, true, {}, {}, {}}, 1).isEmpty());
    const foundation::UserMessage notLinked = notLinkedNote({0, false, {}, {"Pop/A.RGT", "Rock/B.RGT"}, {}}, 2);
    EXPECT_EQ(notLinked.key, "7958"); // "Insert missing memory." is ticked by default
    EXPECT_EQ(notLinked.p1, "Pop/A.RGT, Rock/B.RGT");
    EXPECT_EQ(notLinked.p2, "2");
    // The note names the options still unticked, and the players only where
    // the window offers them; with every option set, none is suggested.
    struct Case {
        bool insertMissing, overwrite, playersEnabled, playerB;
        const char* key;
    };
    // The first four rows have player B ticked and the next four do not, which changes the key for
    // the same pair of options. The last two rows switch the players off: playerB is false there
    // too, but the keys match those of rows one and four.
    const Case cases[] = {
        {true, true, true, true, "7956"},   {false, true, true, true, "7957"},  {true, false, true, true, "7958"},
        {false, false, true, true, "7959"}, {true, true, true, false, "7961"},  {false, true, true, false, "7962"},
        {true, false, true, false, "7963"}, {false, false, true, false, "7955"}, {true, true, false, false, "7956"},
        {false, false, false, false, "7959"},
    };
    for (const Case& c : cases) {
        SongImportSettings s;
        s.insertMissing = c.insertMissing;
        s.overwrite = c.overwrite;
        s.playersEnabled = c.playersEnabled;
        s.playerB = c.playerB;
        EXPECT_EQ(notLinkedNote({0, false, {}, {"Pop/A.RGT"}, {}}, 2, s).key, c.key)
            << c.insertMissing << c.overwrite << c.playersEnabled << c.playerB;
    }
}

// Follows one song-mode run from making a bank to linking it and building the tables again, with
// one song inside the scope that lacks a bank, one that has its bank, and one outside the scope.
TEST(SongImportExecute, CreateBankMakesTheScopesMissingBanksThenLinksAndRebuilds)
{
    ExecuteFixture f;
    SongImportRequest r = f.request(SongImportMode::SongMidi, "Pop");
    r.createBank = true;
    r.settings.memorySpin = 3;
    const QByteArray known = test::readFileBytes(f.bankFolder + "/Pop/Known.S917.RGT");

    EXPECT_EQ(f.execute(r), SongImportRun::Outcome::Ended);

    // Known has its bank; Deep lies below Pop and is not in scope.
    EXPECT_EQ(f.run.createdBanks(), QStringList{f.bankFolder + "/Pop/Fresh.rgt"});
    // The complete list also shows that no bank appeared for Deep and that the new name comes from
    // the song, Fresh.mid giving Fresh.rgt.
    EXPECT_EQ(f.bankFiles(), (QStringList{"Pop/Fresh.rgt", "Pop/Known.S917.RGT", "Rock/Loud.RGT"}));
    EXPECT_EQ(f.table.filterText(), QByteArray("SubDir=\"Rock\""));
    // The filter, checked just above to be back in place, shows Rock alone and would hide the new
    // Pop row from Locate.
    f.table.setFiltered(false);
    ASSERT_TRUE(f.table.Locate("BANK", "Fresh.rgt"));
    EXPECT_EQ(f.table.value("SUBDIR"), "Pop");
    // The default bank's memory 1 moved to memory 3, which the link then took.
    const QByteArray fresh = test::readFileBytes(f.bankFolder + "/Pop/Fresh.rgt");
    EXPECT_TRUE(test::memoryItems(fresh, 1).isEmpty());
    // A link is the keyboard folder, the song's subfolder and its file name, stored as plain text
    // in the bank.
    EXPECT_TRUE(fresh.contains("I:/Midi/Pop/Fresh.mid"));
    EXPECT_TRUE(test::readFileBytes(f.bankFolder + "/Pop/Known.S917.RGT").contains("I:/Midi/Pop/Known.mid"));
    EXPECT_NE(test::readFileBytes(f.bankFolder + "/Pop/Known.S917.RGT"), known);
    EXPECT_EQ(test::readFileBytes(f.bankFolder + "/Rock/Loud.RGT"), test::songImportBank());

    // The note, then Exit because banks changed: the window goes and the
    // song tables are built again.
    const qsizetype note = f.views.calls.indexOf("window 7952 2");
    ASSERT_GE(note, 0) << f.views.calls.join(" | ").toStdString();
    // Comparing everything from the note onward fixes the order and proves nothing follows the
    // rebuild. The count of 2 stands for Fresh and Known.
    EXPECT_EQ(f.views.calls.mid(note), (QStringList{"window 7952 2", "layout off", "hide", "create database"}));
    EXPECT_TRUE(f.views.busy.isEmpty());
    EXPECT_TRUE(f.views.controlsEnabled);
    EXPECT_TRUE(f.run.ImportIdle());
}

// Any mounted volume of the Sync window's folders is taken for the stick; the
// end of a run that linked banks names the folder the links' drive stands for.
TEST(SongImportExecute, TheEndNamesTheFolderTakenForTheKeyboardsDrive)
{
    ExecuteFixture f;
    SongImportRequest r = f.request(SongImportMode::SongMidi, "Pop");
    r.createBank = true;
    // The space, the umlaut and the ampersand must reach the message unchanged.
    r.settings.keyboardDriveFolder = QStringLiteral("/media/Stick Über & Co");
    EXPECT_EQ(f.execute(r), SongImportRun::Outcome::Ended);
    const qsizetype note = f.views.calls.indexOf("window 7952 2");
    ASSERT_GE(note, 0) << f.views.calls.join(" | ").toStdString();
    // value() gives an empty string past the end of the list, so a missing line fails the
    // comparison without reading out of range.
    EXPECT_EQ(f.views.calls.value(note + 1), QString::fromUtf8("window 7964 /media/Stick Über & Co"));

    SongImportSettings s;
    s.mode = SongImportMode::SongMidi;
    s.keyboardMidiFolder = QStringLiteral("I:/Midi");
    s.keyboardDriveFolder = QStringLiteral("/media/Stick Über & Co");
    const foundation::UserMessage drive = driveNote({3, true, {}, {}, {}}, s);
    EXPECT_EQ(drive.key, "7964");
    // p2 is the drive part of the keyboard MIDI folder: "I:/Midi" gives "I:".
    EXPECT_EQ(drive.p2, "I:");
    EXPECT_TRUE(driveNote({0, false, {"Pop/A.RGT"}, {}, {}}, s).isEmpty()) << "no link, nothing to name";
    s.mode = SongImportMode::FnrMidi;
    EXPECT_TRUE(driveNote({3, true, {}, {}, {}}, s).isEmpty()) << "FNR links name no drive";
}

TEST(SongImportExecute, FnrRunEndsWithCreateDatabaseBeforeItsNote)
{
    ExecuteFixture f;
    EXPECT_EQ(f.execute(f.request(SongImportMode::FnrMidi, "Rock")), SongImportRun::Outcome::Ended);
    EXPECT_TRUE(test::readFileBytes(f.bankFolder + "/Rock/Loud.RGT").contains("Loud@1.S835.mid"));
    EXPECT_TRUE(f.run.createdBanks().isEmpty());
    // In this mode the tables are built and the window hidden before the note, the reverse of the
    // song mode, where the note comes first. Comparing the whole list also rules out any other
    // recorded call.
    EXPECT_EQ(f.views.calls, (QStringList{"create database", "hide", "window 7952 1", "layout off"}));
}

TEST(SongImportExecute, BankRowsWithoutANumberAreNamedBeforeTheEnd)
{
    ExecuteFixture f;
    f.table.setFiltered(false);
    ASSERT_TRUE(f.table.Locate("BANK", "Loud.RGT"));
    ASSERT_TRUE(f.table.edit());
    // "x1" does not read as a number, so this row counts as a bank without one.
    ASSERT_TRUE(f.table.setValue("SNR", "x1"));
    ASSERT_TRUE(f.table.post());
    // Gives the table back its filter as the fixture left it, so the run starts from the usual
    // state.
    f.table.setFiltered(true);
    EXPECT_EQ(f.execute(f.request(SongImportMode::FnrMidi, "*")), SongImportRun::Outcome::Ended);
    EXPECT_EQ(f.run.unnumberedBanks(), QStringList{"Rock/Loud.RGT"});
    // The bank without a number is passed over and keeps its bytes, while the run goes on and
    // links Known.
    EXPECT_EQ(test::readFileBytes(f.bankFolder + "/Rock/Loud.RGT"), test::songImportBank());
    EXPECT_TRUE(test::readFileBytes(f.bankFolder + "/Pop/Known.S917.RGT").contains("Known@1.S835.mid"));
    // The message naming the skipped bank comes ahead of the usual FNR ending, and the final count
    // of 1 stands for Known alone.
    EXPECT_EQ(f.views.calls,
              (QStringList{"window 7951 Rock/Loud.RGT", "create database", "hide", "window 7952 1", "layout off"}));
}

TEST(SongImportExecute, ExitDuringTheWalkStopsItAndTheEndClosesTheWindow)
{
    ExecuteFixture f;
    int pending = 0;
    // Starts as true, so the test also fails if the hook never gets as far as calling Exit.
    bool closedMidRun = true;
    // Exit is called from within Execute, the way a click arrives while events are processed
    // during a run.
    f.views.onPending = [&] {
        // After the collection's own event run the walk reaches its first
        // bank, the one just made for Old/Deep.mid at the table's end.
        if (++pending == 2)
            closedMidRun = f.run.Exit();
    };
    EXPECT_EQ(f.execute(f.request(SongImportMode::SongMidi, "*")), SongImportRun::Outcome::Stopped);
    EXPECT_FALSE(closedMidRun) << "during the walk Exit only asks it to stop";
    EXPECT_EQ(test::readFileBytes(f.bankFolder + "/Pop/Known.S917.RGT").contains("I:/Midi"), false)
        << "the walk ended before Known";
    // The bank in hand when Exit was called is still finished, so a stopped run reports one link.
    EXPECT_TRUE(f.views.calls.contains("window 7952 1")) << f.views.calls.join(" | ").toStdString();
    EXPECT_EQ(f.views.calls.mid(f.views.calls.size() - 2), (QStringList{"hide", "create database"}))
        << "the song mode set the rebuild flag, so the end ran Exit";
    EXPECT_FALSE(f.views.longJob);
    EXPECT_TRUE(f.run.ImportIdle());

    // Idle, Exit closes at once.
    f.views.calls.clear();
    f.views.windowShown = true;
    EXPECT_TRUE(f.run.Exit());
    // No second "create database" appears, because the first one cleared the rebuild flag.
    EXPECT_EQ(f.views.calls, QStringList{"hide"});
}

} // namespace
} // namespace brenkolt::batch
