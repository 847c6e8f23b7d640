// The "Export Bank to CSV" command over a recording window: its guards, the
// three kinds of file in a temporary device tree, and the run flags cleared
// on every way out.

#include "foundation/app_context.h"
#include "musicfinder/bank_export_command.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "tests/support/bank_builder.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/song_table_builder.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenkolt::musicfinder {
namespace {

// Replaces the reading of real bank files: nothing is opened, and the style links come from a hash
// keyed by the bare file name, so a test decides what each bank contains.
class StyleReader : public BankReader {
public:
    const bank::BankAnalysis& read(const QString& path, QString& caption) override
    {
        // The reset drops the links of the bank read before. Callers get a reference to this one
        // member, so a result holds only until the next read.
        m_state = {};
        // A name absent from the hash yields an empty list. SetUp gives Rock.RGT no entry, so it
        // reads as a bank without styles.
        m_state.lists.styleLinks = styles.value(QFileInfo(path).fileName());
        caption = QStringLiteral("Memory Tyros 5");
        return m_state;
    }
    QHash<QString, QStringList> styles;

private:
    bank::BankAnalysis m_state;
};

// Keeps what the command did to its window in public fields. The on/off pairs share one flag each,
// so a test sees the state they were left in, not how often they were switched.
class RecordingWindow : public BankExportWindow {
public:
    QWidget* owner() override { return nullptr; }
    // Handed out by reference: the command writes straight into the field, and a test can fill it
    // beforehand to look busy.
    QString& activeFunctionName() override { return active; }
    QString& lastExportFile() override { return lastFile; }
    void setLongJobRunning(bool on) override { longJob = on; }
    void hideStatusHelp() override {}
    bool contentsListShown() const override { return listShown; }
    void setTagButtonShown(bool shown) override { tagShown = shown; }
    // Copies the busy name before the test's callback makes its choice, because the name is empty
    // again once run() has returned. Without a callback the choice stays untouched.
    void chooseExport(ExportChoice& choice) override
    {
        ++choices;
        activeDuringChoice = active;
        if (choose)
            choose(choice);
        // Set after a cancelled choice too, so a false flag in expectCleared() shows that the
        // command itself took it back.
        longJob = true; // both buttons set it
    }
    QString deviceConfiguration() const override { return QStringLiteral("01"); }
    void prepareForWalk() override { walking = true; }
    void startProgress(int maximum) override { progressMaximum = maximum; }
    void restoreAfterWalk() override { walking = false; }
    void startExportRun() override { exportRunning = true; }
    void endExportRun() override { exportRunning = false; }
    void showCurrentBank(const QString& text) override { banks.append(text); }
    void setProgress(int) override {}
    // An empty optional stands for a cancelled question, as distinct from an empty name.
    std::optional<QString> askManufacturer(const QString& preset) override
    {
        askedManufacturer = preset;
        return manufacturer;
    }
    void showContentsList(const QStringList& lines) override
    {
        shownList = lines;
        listShown = true;
    }
    quint32 displayButtonColour() const override { return 0x123456; }
    BankReader& bankReader() override { return reader; }

    QString active, lastFile, activeDuringChoice, askedManufacturer;
    bool longJob = false, listShown = false, tagShown = true, walking = false, exportRunning = false;
    int choices = 0, progressMaximum = -1;
    std::function<void(ExportChoice&)> choose;
    std::optional<QString> manufacturer = QStringLiteral("Yamaha");
    QStringList banks, shownList;
    StyleReader reader;
};

class BankExportCommand : public ::testing::Test {
protected:
    // The context is built from messages, desktop and pump, so these must stay declared above it.
    BankExportCommand() : context(messages, messages.clock(), desktop, pump) {}

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The closing slash matters: paths below are made by appending to this string.
        program = dir.path() + QLatin1Char('/');
        // Both folders must be set before the tables are written and the database is built from
        // these settings.
        context.settings.setup.dbFolder = program + QStringLiteral("usb1/db");
        context.settings.setup.bankFolder = program + QStringLiteral("usb1/Bank");
        QDir().mkpath(context.settings.setup.dbFolder);
        QDir().mkpath(program + QStringLiteral("MfD"));
        test::SongTableBuilder b;
        // Jazz has a Pdf only, Party neither link and Rock both, which covers one, two and no
        // missing links.
        test::SongBank jazz{"Pop", "Jazz.RGT", {}, {}, "Jazz.pdf"};
        b.bank(jazz);
        b.bank("Pop", "Party.RGT");
        test::SongBank rock{"Rock", "Rock.RGT", {}, {}, "Rock.pdf"};
        rock.txt = "Rock.txt";
        b.bank(rock);
        QString error;
        // A fatal failure here ends SetUp and the test body is skipped, so no test runs with a
        // null command.
        ASSERT_TRUE(b.write(context.settings.setup.dbFolder, &error)) << error.toStdString();
        ASSERT_TRUE(b.createBankFiles(context.settings.setup.bankFolder));
        database = std::make_unique<songdb::SongDatabase>(context.settings);
        ASSERT_TRUE(database->OpenSongDatabase().isEmpty());
        command = std::make_unique<BankExport>(context, *database, window, program);
        // The entry shared by both banks tests the distinct list. The path and the entry without a
        // bracketed group are styles that get no line in the Music Finder list.
        window.reader.styles["Jazz.RGT"] = {"1 Cool Pop [Pop&Rock]", "2 E:/STYLE/x.sty"};
        window.reader.styles["Party.RGT"] = {"1 Cool Pop [Pop&Rock]", "3 80s Pop"};
    }
    // Every way out leaves no busy name, no long job and no export run.
    void expectCleared()
    {
        EXPECT_TRUE(window.active.isEmpty());
        EXPECT_FALSE(window.longJob);
        EXPECT_FALSE(window.walking);
        EXPECT_FALSE(window.exportRunning);
        EXPECT_TRUE(window.tagShown);
    }
    // Drops one closing line break before splitting, so "a\r\nb\r\n" gives two lines rather than a
    // third empty one. A further blank line at the end would still show.
    QStringList fileLines(const QString& path)
    {
        QString text = QString::fromUtf8(test::readFileBytes(path));
        if (text.endsWith(QStringLiteral("\r\n")))
            text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }

    QTemporaryDir dir;
    QString program;
    test::ScriptedMessages messages;
    platform::FakeDesktop desktop;
    test::FakeEventPump pump;
    foundation::AppContext context;
    std::unique_ptr<songdb::SongDatabase> database;
    RecordingWindow window;
    // Declared last and so destroyed first, while the database, window and context it was given
    // still exist.
    std::unique_ptr<BankExport> command;
};

TEST_F(BankExportCommand, RefusesWhileBusyOrWhileAListIsShown)
{
    window.active = QStringLiteral("Setup");
    command->run();
    EXPECT_EQ(messages.routines(), QStringList{"ShowAlert"});
    EXPECT_EQ(window.choices, 0);
    // The refusal must leave the name alone, since it belongs to the function that is still
    // running.
    EXPECT_EQ(window.active, QStringLiteral("Setup"));

    // The name has to go first, or the busy guard would refuse again and the shown list would not
    // be what is tested.
    window.active.clear();
    window.listShown = true;
    command->run();
    EXPECT_EQ(window.choices, 0);
    EXPECT_TRUE(messages.records().back().text.startsWith(context.text(QStringLiteral("2287"))));
    EXPECT_TRUE(window.active.isEmpty());
}

TEST_F(BankExportCommand, NothingChosenWritesNothing)
{
    for (const auto& choose : std::vector<std::function<void(ExportChoice&)>>{
             [](ExportChoice&) {}, [](ExportChoice& c) { c.kindChosen(QStringLiteral("Cancel")); },
             [](ExportChoice& c) {
                 // A box and a kind are both picked before the cancel, which must win over them.
                 c.linkBoxClicked(LinkBox::Pdf, true);
                 c.kindChosen(QStringLiteral("Style"));
                 c.cancel();
             }}) {
        window.choose = choose;
        command->run();
        EXPECT_EQ(window.activeDuringChoice, QStringLiteral("Export Bank to CSV"));
        expectCleared();
    }
    EXPECT_TRUE(messages.records().empty());
    EXPECT_EQ(QDir(context.settings.setup.dbFolder).entryList({"*.csv"}), QStringList());
}

TEST_F(BankExportCommand, LinkListInTheDeviceFolderAnyCase)
{
    platform::dbf::Table& regsi = *database->Dbf2();
    // This filter would hide Jazz and Party. Their lines in the file show that the export looks
    // past it.
    regsi.setFilterText("SubDir=\"Rock\"");
    window.choose = [](ExportChoice& c) {
        c.linkBoxClicked(LinkBox::Pdf, true);
        c.linkBoxClicked(LinkBox::Word, true);
    };
    command->run();

    const QString file = program + QStringLiteral("usb1/db/WordLinkExport.csv");
    // An empty column means the link is there; a missing one is named after the bank with the
    // other extension. Rock lacks nothing and gets no line.
    EXPECT_EQ(fileLines(file), (QStringList{"Bank File; Missing Pdf; Missing Word; ", "Jazz.RGT;;Jazz.txt;",
                                            "Party.RGT;Party.pdf;Party.txt;"}));
    ASSERT_EQ(messages.routines(), QStringList{"ShowOkNote"});
    EXPECT_TRUE(messages.records().back().text.endsWith(QDir::toNativeSeparators(file)));
    // The bank table's filter is as it was.
    EXPECT_EQ(regsi.filterText(), QByteArray("SubDir=\"Rock\""));
    expectCleared();
}

// The list of all banks names each bank by its name on the disk, umlauts
// and all, with the state of the link ticked.
TEST_F(BankExportCommand, AllBanksAreListedByTheirRealNamesWithTheirLinkState)
{
    // The command goes before the database it was built on.
    command.reset();
    database.reset(); // the tables are written anew
    test::SongTableBuilder b;
    // The literal is split because the "b" of "ber" would otherwise be read as another hex digit
    // of the escape.
    b.bank("Pop", "\xc3\x9c" "ber den Wolken.RGT");
    test::SongBank rock{"Rock", "R\xc3\xb6" "ck & Roll.RGT", {}, {}, "Rock.pdf"};
    b.bank(rock);
    QString error;
    ASSERT_TRUE(b.write(context.settings.setup.dbFolder, &error)) << error.toStdString();
    database = std::make_unique<songdb::SongDatabase>(context.settings);
    ASSERT_TRUE(database->OpenSongDatabase().isEmpty());
    command = std::make_unique<BankExport>(context, *database, window, program);
    window.choose = [](ExportChoice& c) {
        // With this box ticked a bank lacking nothing is listed as well, marked "ok", and the file
        // has another name.
        c.linkBoxClicked(LinkBox::AllBanks, true);
        c.linkBoxClicked(LinkBox::Pdf, true);
    };
    command->run();

    EXPECT_EQ(fileLines(program + QStringLiteral("usb1/db/AllBankFileExport.csv")),
              (QStringList{QStringLiteral("Bank File; Missing Pdf; "),
                           QStringLiteral("Über den Wolken.RGT;Über den Wolken.pdf;"),
                           QStringLiteral("Röck & Roll.RGT;ok;")}));
    expectCleared();
}

TEST_F(BankExportCommand, MusicFinderListAndAFailedOneLeavesTheOldFile)
{
    window.choose = [](ExportChoice& c) { c.musicFinderBoxClicked(true, [] { return true; }); };
    command->run();
    const QString file = program + QStringLiteral("MfD/BrenkoltExport.csv");
    EXPECT_EQ(window.askedManufacturer, QStringLiteral("UserBank"));
    // "1 Cool Pop [Pop&Rock]" becomes style CoolPop and group Pop&Rock, with number and blank
    // dropped. Rows end in a separator that the heading does not have.
    EXPECT_EQ(fileLines(file), (QStringList{"Title;Style;Tempo;Group;Intro;Main;Workstation;Manufactur;MP;L;R1;R2;R3",
                                            "Jazz;CoolPop;;Pop&Rock;;;Tyros 5;Yamaha;;;;;;",
                                            "Party;CoolPop;;Pop&Rock;;;Tyros 5;Yamaha;;;;;;"}));
    // All three banks are walked, although only two of them yield a line.
    EXPECT_EQ(window.progressMaximum, 3);
    EXPECT_EQ(window.banks.size(), 3);
    expectCleared();

    // Cancelling the manufacturer leaves the file as it was.
    window.manufacturer.reset();
    const QByteArray before = test::readFileBytes(file);
    messages.clear();
    command->run();
    EXPECT_EQ(test::readFileBytes(file), before);
    expectCleared();
}

TEST_F(BankExportCommand, ContentsListDistinctAndShown)
{
    window.choose = [](ExportChoice& c) {
        c.linkBoxClicked(LinkBox::AllBanks, true); // a kind takes precedence
        c.kindChosen(QStringLiteral("Style"));
    };
    messages.answerNext(false); // 2436: all entries, not only paths
    messages.answerNext(true);  // 2427: distinct
    command->run();

    const QString file = QDir::toNativeSeparators(program + QStringLiteral("usb1/db/Style-Export.csv"));
    EXPECT_EQ(window.lastFile, file);
    // Four links give three lines: the shared one appears once, the leading numbers are gone and
    // the order is sorted, not that of the banks.
    EXPECT_EQ(fileLines(file), (QStringList{"Export of the bank contents \"Style\";", "80s Pop;", "Cool Pop [Pop&Rock];",
                                            "E:/STYLE/x.sty;"}));
    EXPECT_EQ(window.shownList, (QStringList{"80s Pop", "Cool Pop [Pop&Rock]", "E:/STYLE/x.sty"}));
    EXPECT_FALSE(QFileInfo::exists(program + QStringLiteral("usb1/db/AllBankFileExport.csv")));
    expectCleared();
    // Nothing left over means that both questions were asked.
    EXPECT_EQ(messages.pendingAnswers(), 0);
}

TEST_F(BankExportCommand, AFileThatCannotBeMadeIsNamed)
{
    // Changed only after SetUp has opened the tables, so it is the making of the file that fails.
    context.settings.setup.dbFolder = program + QStringLiteral("missing");
    window.choose = [](ExportChoice& c) { c.kindChosen(QStringLiteral("Text")); };
    messages.answerNext(false); // 2427
    command->run();
    ASSERT_EQ(messages.routines().back(), QStringLiteral("ShowOkNote"));
    EXPECT_TRUE(messages.records().back().text.startsWith(QStringLiteral("2903")));
    EXPECT_EQ(messages.records().back().backColour, 0x123456u);
    EXPECT_FALSE(window.listShown);
    expectCleared();
}

} // namespace
} // namespace brenkolt::musicfinder
