// The file-name cleaner opened from the main menu scans Setup's bank folder
// and checks the names through its own buttons, over the real windows, with
// the main window's timers asking the real cleaner view whether a job runs.

#include "app/session.h"
#include "app/ui/performance_parts.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "app/ui/window_wiring.h"
#include "sync/ui/cleaner_views.h"
#include "perform/main_timers.h"
#include "platform/clock/virtual_clock.h"
#include "platform/dbf/table.h"
#include "sync/name_cleaner.h"
#include "sync/ui/tform14.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/control_of.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/null_rename_view.h"
#include "tests/support/qt_print.h"
#include "tests/support/song_table_builder.h"
#include "tests/support/wait_for.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>

namespace brenkolt::test {
namespace {

class CleanerWiring : public WiredWindowsTest {
protected:
    CleanerWiring()
    {
        context.settings.setup.dbFolder = home.file(QStringLiteral("Db"));
        context.settings.setup.bankFolder = home.file(QStringLiteral("Bank"));
        QDir().mkpath(context.settings.setup.dbFolder);
        QDir().mkpath(context.settings.setup.bankFolder + QStringLiteral("/Rock"));
        start();
    }

    void bank(const QString& relative, const QByteArray& bytes)
    {
        writeFileBytes(context.settings.setup.bankFolder + QLatin1Char('/') + relative, bytes);
    }
    sync::ui::TForm14& cleaner() { return *windows->Form14; }
    bool jobRunning() { return wiring->performance()->cleaner->SpecialCharJobRunning(); }
    // Clicks a button and tells whether the cleaner view answered "running"
    // while the click's job let events run.
    bool clickAndWatch(const char* button)
    {
        bool seen = false;
        QTimer::singleShot(0, &cleaner(), [&] { seen = seen || jobRunning(); });
        controlOf<QPushButton>(cleaner(), button)->click();
        return seen;
    }
    bool ticked(const char* box) { return controlOf<QCheckBox>(cleaner(), box)->isChecked(); }
    // The playlist, Doc and PDF folders a rebuild of the song tables needs,
    // with a keyboard type and the keyboard's bank folder.
    void useRebuildFolders()
    {
    context.settings.setup.playlistFolder = home.file(QStringLiteral("PList"));
    context.settings.WorkstationBankDir = QStringLiteral("I:\\Bank");
    context.settings.setup.keyboardType = 0;
    context.settings.setup.docFolder = home.file(QStringLiteral("Doc"));
    context.settings.setup.pdfFolder = home.file(QStringLiteral("Pdf"));
    for (const QString& folder :
         {context.settings.setup.playlistFolder, context.settings.setup.docFolder, context.settings.setup.pdfFolder})
        QDir().mkpath(folder);
    }
};

TEST_F(CleanerWiring, ScanTicksTheGuessedRulesAndCheckListsTheProposals)
{
    const QByteArray name = bankNameItem("Reg");
    bank(QStringLiteral("Rock/Fnr.rgt"),
         BankBuilder().memory({name}).memory({name, bankTextItem(100, "E:/S/Song@2.S835.mid")}).build());
    bank(QStringLiteral("Rock/Tom & Jerry.rgt"), BankBuilder().memory({name}).build());
    main().MenuItem15Click();
    ASSERT_TRUE(cleaner().isVisible());
    controlOf<QCheckBox>(cleaner(), "CheckBox12")->setChecked(true); // a tick from before goes

    controlOf<QPushButton>(cleaner(), "Button6")->click();
    EXPECT_EQ(controlOf<QLineEdit>(cleaner(), "Edit1")->text(),
              context.settings.setup.bankFolder + QStringLiteral("/*.*"));
    messages.clear();
    EXPECT_TRUE(clickAndWatch("Button2"));
    EXPECT_FALSE(jobRunning());
    EXPECT_EQ(messages.routines(), QStringList({QStringLiteral("ShowAlert"), QStringLiteral("ShowNote")}));
    EXPECT_EQ(controlOf<QLineEdit>(cleaner(), "Edit2")->text(), QStringLiteral("1"));
    EXPECT_TRUE(ticked("CheckBox1"));
    EXPECT_TRUE(ticked("CheckBox4"));
    EXPECT_TRUE(ticked("CheckBox10"));
    EXPECT_FALSE(ticked("CheckBox12"));
    EXPECT_TRUE(controlOf<QPushButton>(cleaner(), "Button3")->isEnabled());
    EXPECT_TRUE(controlOf<QPlainTextEdit>(cleaner(), "Memo1")->isHidden());
    EXPECT_TRUE(controlOf<QPushButton>(main(), "Button2")->isEnabled());

    messages.clear();
    EXPECT_TRUE(clickAndWatch("Button3"));
    EXPECT_FALSE(jobRunning());
    auto* list = controlOf<QListWidget>(cleaner(), "ListBox1");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("1: /Rock/Tom & Jerry.rgt >> TomAndJerry.rgt"));
    EXPECT_EQ(messages.routines(), QStringList({QStringLiteral("ShowNote")}));
    EXPECT_FALSE(controlOf<QPushButton>(cleaner(), "Button7")->isHidden());

    // Exit writes the log of the banks set aside and frees the busy name.
    controlOf<QPushButton>(cleaner(), "BitBtn1")->click();
    EXPECT_FALSE(cleaner().isVisible());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    QFile log(context.settings.setup.dbFolder + QStringLiteral("/RenameLog.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().endsWith("/Rock/Fnr.rgt Mem:2\n"));
}

// In German the log names the bank set aside in German.
TEST_F(CleanerWiring, InGermanTheLogOfTheBanksSetAsideIsGerman)
{
    GermanCaptions german;
    ASSERT_TRUE(german.installed);
    const QByteArray name = bankNameItem("Reg");
    bank(QStringLiteral("Rock/Für Elise.rgt"),
         BankBuilder().memory({name}).memory({name, bankTextItem(100, "E:/S/Song@2.S835.mid")}).build());
    main().MenuItem15Click();
    ASSERT_TRUE(cleaner().isVisible());
    controlOf<QPushButton>(cleaner(), "Button6")->click();
    clickAndWatch("Button2");
    controlOf<QPushButton>(cleaner(), "BitBtn1")->click();
    QFile log(context.settings.setup.dbFolder + QStringLiteral("/RenameLog.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Übersprungen (mit FNR-Verknüpfung) "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("/Rock/Für Elise.rgt Mem:2\n"))) << text.toStdString();
    EXPECT_EQ(text.count(QLatin1Char('\n')), 1);
}

// A capital's accent is drawn above the font's ascent ("Ü" in DejaVu Sans);
// the list rows hold it, so that "Über Alles" is not read as "Uber Alles".
TEST_F(CleanerWiring, TheListedNamesKeepTheAccentsOfTheirCapitals)
{
    main().MenuItem15Click();
    ASSERT_TRUE(cleaner().isVisible());
    auto* list = controlOf<QListWidget>(cleaner(), "ListBox1");
    // The proposal for a bank of that name, by the word-start rule alone.
    const auto listedRow = [&](const QString& bankName) {
        QDir rock(context.settings.setup.bankFolder + QStringLiteral("/Rock"));
        rock.removeRecursively();
        rock.mkpath(rock.path());
        bank(QStringLiteral("Rock/") + bankName, BankBuilder().memory({bankNameItem("Reg")}).build());
        controlOf<QPushButton>(cleaner(), "Button6")->click();
        controlOf<QPushButton>(cleaner(), "Button2")->click();
        controlOf<QCheckBox>(cleaner(), "CheckBox14")->setChecked(true); // every rule unticked
        controlOf<QCheckBox>(cleaner(), "CheckBox1")->setChecked(true); // word starts only
        controlOf<QPushButton>(cleaner(), "Button3")->click();
        EXPECT_EQ(list->count(), 1) << qPrintable(messages.texts().join(QLatin1Char('\n')));
        list->clearSelection();
        return list->count() == 1 ? list->viewport()->grab(list->visualItemRect(list->item(0))).toImage() : QImage();
    };
    // How dark an image is, summed over its pixels.
    const auto ink = [](const QImage& image) {
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += 255 - qGray(image.pixel(x, y));
        return sum;
    };
    const QImage umlaut = listedRow(QStringLiteral("Über Alles.rgt"));
    ASSERT_EQ(list->item(0)->text(), QStringLiteral("0: /Rock/Über Alles.rgt >> ÜberAlles.rgt"));
    const QImage plain = listedRow(QStringLiteral("Uber Alles.rgt"));
    ASSERT_EQ(list->item(0)->text(), QStringLiteral("0: /Rock/Uber Alles.rgt >> UberAlles.rgt"));
    ASSERT_EQ(umlaut.size(), plain.size());

    // The dots of "Ü" as the list's font draws them where nothing cuts them.
    const auto drawn = [&](const QString& letter) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(list->font());
        painter.setPen(Qt::black);
        painter.drawText(10, 30, letter);
        painter.end();
        return ink(image);
    };
    const qint64 dots = drawn(QStringLiteral("Ü")) - drawn(QStringLiteral("U"));
    ASSERT_GT(dots, 0);
    // The row shows both names' dots nearly whole.
    EXPECT_GE(ink(umlaut) - ink(plain), 2 * dots * 3 / 4)
        << "row height " << umlaut.height() << ", dots " << dots << " each, shown " << ink(umlaut) - ink(plain);
}

// Renamed banks follow into the playlists; while the renaming runs the main
// window is locked and the program's timers blink the busy mark; Exit then
// notes the log and has the song database rebuilt.
TEST_F(CleanerWiring, RenamedBanksReachThePlaylistsAndTheDatabaseIsRebuilt)
{
    useRebuildFolders();
    const QByteArray header = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";
    writeFileBytes(context.settings.setup.playlistFolder + QStringLiteral("/Gig.tsv"),
                   header + "my song\tI:/Bank/Rock/my song.rgt\t1\tOFF\n");
    bank(QStringLiteral("Rock/my song.rgt"), BankBuilder().memory({bankNameItem("Reg")}).build());
    main().show();
    main().MenuItem15Click();
    controlOf<QPushButton>(cleaner(), "Button6")->click();
    controlOf<QPushButton>(cleaner(), "Button2")->click();
    controlOf<QCheckBox>(cleaner(), "CheckBox14")->setChecked(true);
    controlOf<QCheckBox>(cleaner(), "CheckBox1")->setChecked(true);
    controlOf<QPushButton>(cleaner(), "Button3")->click();
    auto* list = controlOf<QListWidget>(cleaner(), "ListBox1");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("0: /Rock/my song.rgt >> mySong.rgt"));

    QRadioButton* busyMark = controlOf<QRadioButton>(cleaner(), "RadioButton1");
    bool locked = false;
    bool markBefore = false;
    bool markAfter = false;
    // Looks once the renaming lets events run.
    QTimer during;
    during.setInterval(0);
    QObject::connect(&during, &QTimer::timeout, &cleaner(), [&] {
        if (!jobRunning())
            return;
        during.stop();
        locked = !main().comboBox2()->isEnabled();
        markBefore = busyMark->isVisible();
        clock.advance(5 * perform::kFollowingTickMs);
        markAfter = busyMark->isVisible();
    });
    during.start();
    messages.clear();
    messages.answerNext(false); // the rebuild: no default bank, choose one?
    controlOf<QPushButton>(cleaner(), "Button7")->click();
    EXPECT_TRUE(locked);
    EXPECT_TRUE(markBefore);
    EXPECT_FALSE(markAfter);

    EXPECT_TRUE(QFile::exists(context.settings.setup.bankFolder + QStringLiteral("/Rock/mySong.rgt")));
    EXPECT_EQ(readFileBytes(context.settings.setup.playlistFolder + QStringLiteral("/Gig.tsv")),
              header + "mySong\tI:/Bank/Rock/mySong.rgt\t1\tOFF\n");
    EXPECT_FALSE(cleaner().isVisible());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    const QString logPath = context.settings.setup.dbFolder + QStringLiteral("/RenameLog.txt");
    EXPECT_TRUE(messages.anyTextContains(logPath));
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("15211"))));

    // Create Database ran on the renamed banks and cleared the flag.
    EXPECT_FALSE(session->toolRunState().RenamedFilesPending);
    EXPECT_TRUE(QFile::exists(context.settings.setup.dbFolder + QStringLiteral("/regs.dbf")));
}

// A Rename List killed after its first bank: the next open of the song
// database completes it, names the rename it left, and has the song tables
// built anew, so that they list the banks under the names they have on disk.
TEST_F(CleanerWiring, AfterAStoppedRenameListTheSongTablesAreBuiltAnew)
{
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    useRebuildFolders();
    for (const char* name : {"Rock/my song.rgt", "Rock/Süß & Co’s.rgt"})
        bank(QString::fromUtf8(name), BankBuilder().memory({bankNameItem("Reg")}).build());
    SongTableBuilder songs;
    songs.bank("Rock", "my song.rgt", {"Reg"});
    songs.bank("Rock", "Süß & Co’s.rgt", {"Reg"});
    ASSERT_TRUE(songs.write(context.settings.setup.dbFolder));
    const auto banksListed = [this] {
        platform::dbf::Table regs(context.settings.setup.dbFolder + QStringLiteral("/regs.dbf"));
        QStringList banks;
        if (!regs.open(platform::dbf::OpenMode::Shared))
            return banks;
        for (bool more = regs.first(); more && !regs.eof(); more = regs.next())
            if (regs.value("REG").trimmed() == "BF")
                banks << QString::fromUtf8(regs.value("BANK").trimmed());
        banks.sort();
        return banks;
    };
    ASSERT_EQ(banksListed(), QStringList({QStringLiteral("Süß & Co’s.rgt"), QStringLiteral("my song.rgt")}));
    {
        platform::VirtualClock runClock;
        FakeEventPump runPump;
        sync::NameCleaner cleaner(runClock, &runPump);
        sync::RenameRequest request;
        request.proposals = {QStringLiteral("0: /Rock/my song.rgt >> mySong.rgt"),
                             QString::fromUtf8("1: /Rock/Süß & Co’s.rgt >> Suess.rgt")};
        request.scanText = context.settings.setup.bankFolder + QStringLiteral("/*.*");
        request.bankFolder = context.settings.setup.bankFolder;
        request.playlists = &session->playlistContext();
        request.stopAt = [](sync::CleanerRenameStep step) { return step == sync::CleanerRenameStep::BankRenamed; };
        NullRenameView view;
        const sync::RenameOutcome outcome = cleaner.renameList(request, view);
        ASSERT_TRUE(QFile::exists(context.settings.setup.bankFolder + QStringLiteral("/Rock/mySong.rgt")))
            << outcome.renamed;
    }

    messages.clear();
    session->songDatabase().OpenSongDatabase();
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("were not carried out")));
    EXPECT_TRUE(messages.anyTextContains(QString::fromUtf8("Süß & Co’s.rgt >> Suess.rgt")));
    // The rebuild runs once the open is over, without its questions.
    const QStringList renamed = {QStringLiteral("Süß & Co’s.rgt"), QStringLiteral("mySong.rgt")};
    waitFor([&] { return banksListed() == renamed; }, 20000);
    EXPECT_EQ(banksListed(), renamed) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(session->takeSongTablesStale());
    // The build after the completion asked nothing, not even for a default bank.
    EXPECT_EQ(messages.count(QStringLiteral("AskYesNo")), 0) << messages.texts().join(QLatin1Char('\n')).toStdString();
}

// A Rename List and what follows it, killed (SIGKILL) in a child process of
// this test program at the moment a scenario names; the next start runs over
// the same library.
constexpr const char* kKillScenario = "BRK_TEST_CLEANER_KILL";
constexpr const char* kKillLibrary = "BRK_TEST_CLEANER_KILL_LIBRARY";
constexpr int kKillBanks = 300;

QString killBank(int i)
{
    return QStringLiteral("lied nr %1.rgt").arg(i, 3, 10, QLatin1Char('0'));
}

class CleanerKill : public CleanerWiring {
protected:
    // The library's folders as Setup names them, with a keyboard type.
    void useLibrary(const QString& library)
    {
        foundation::SetupValues& s = context.settings.setup;
        s.bankFolder = library + QStringLiteral("/Bank");
        s.dbFolder = library + QStringLiteral("/Db");
        s.playlistFolder = library + QStringLiteral("/PList");
        s.docFolder = library + QStringLiteral("/Doc");
        s.pdfFolder = library + QStringLiteral("/Pdf");
        s.keyboardType = 0;
        context.settings.WorkstationBankDir = QStringLiteral("I:\\Bank");
        context.texts.load(QStringLiteral("EN"));
        messages.setTexts(&context.texts);
    }
    // Kills this process while a message whose text holds `part` is open.
    void killWhileShown(const QString& part)
    {
        killedAt = part;
        messages.whileOpen = [part](const ScriptedMessages::Record& r) {
            if ((r.text + r.prepared).contains(part))
                ::raise(SIGKILL);
        };
    }
    QString killedAt;
    // The cleaner's window, as the player uses it: all banks, the word-start
    // rule alone, Check, Rename List.
    void renameListThroughTheWindow()
    {
        main().show();
        main().MenuItem15Click();
        controlOf<QPushButton>(cleaner(), "Button6")->click();
        controlOf<QPushButton>(cleaner(), "Button2")->click();
        controlOf<QCheckBox>(cleaner(), "CheckBox14")->setChecked(true);
        controlOf<QCheckBox>(cleaner(), "CheckBox1")->setChecked(true);
        controlOf<QPushButton>(cleaner(), "Button3")->click();
        controlOf<QPushButton>(cleaner(), "Button7")->click();
        // The window closes and the rebuild follows once events run, up to
        // the note the kill waits for.
        waitFor([this] { return messages.anyTextContains(killedAt); }, 60000);
    }
};

// The programs the test below kills, one scenario each.
TEST_F(CleanerKill, KilledProgram)
{
    const QString scenario = qEnvironmentVariable(kKillScenario);
    if (scenario.isEmpty())
        GTEST_SKIP() << "run by Kills/CleanerKillStart";
    useLibrary(qEnvironmentVariable(kKillLibrary));
    if (scenario == QLatin1String("at the 100th rename") || scenario == QLatin1String("while the playlists are written")) {
        const bool atTheEnd = scenario == QLatin1String("while the playlists are written");
        platform::VirtualClock runClock;
        FakeEventPump runPump;
        sync::NameCleaner run(runClock, &runPump);
        sync::RenameRequest request;
        for (int i = 0; i < kKillBanks; ++i)
            request.proposals << QStringLiteral("%1: /Rock/%2 >> Lied%3.rgt").arg(i).arg(killBank(i)).arg(i, 3, 10, QLatin1Char('0'));
        request.scanText = context.settings.setup.bankFolder + QStringLiteral("/*.*");
        request.bankFolder = context.settings.setup.bankFolder;
        request.playlists = &session->playlistContext();
        int renamed = 0;
        // Every rename done, the run is killed as it writes the playlists.
        request.stopAt = [&renamed, atTheEnd](sync::CleanerRenameStep step) {
            if (step == sync::CleanerRenameStep::BankRenamed && ++renamed == 100 && !atTheEnd)
                ::raise(SIGKILL);
            if (step == sync::CleanerRenameStep::BeforeWrite && renamed == kKillBanks)
                ::raise(SIGKILL);
            return false;
        };
        NullRenameView view;
        run.renameList(request, view);
    } else if (scenario == QLatin1String("at the start, while its note waits")) {
        killWhileShown(QStringLiteral("were not carried out"));
        session->songDatabase().OpenSongDatabase();
    } else if (scenario == QLatin1String("while the renamed files are told")) {
        killWhileShown(QStringLiteral("The files were renamed."));
        renameListThroughTheWindow();
    } else if (scenario == QLatin1String("while the rebuild asks for a default bank")) {
        killWhileShown(QStringLiteral("There is no default bank yet"));
        renameListThroughTheWindow();
    }
    FAIL() << "not killed: " << scenario.toStdString();
}

struct KillCase {
    const char* name;
    QStringList kills; // one child program each, in order
    const char* said;  // what the next start says
};

void PrintTo(const KillCase& c, std::ostream* os)
{
    *os << c.name;
}

class CleanerKillStart : public CleanerKill, public testing::WithParamInterface<KillCase> {};

// Every kill leaves the next start to build the song tables anew, without a
// question, and to say why: no row then names a bank gone from disk, and
// every bank on disk has its row. The start after that has nothing to do.
TEST_P(CleanerKillStart, LeavesTablesThatMatchTheDiskAfterTheNextStart)
{
    const KillCase& c = GetParam();
    QTemporaryDir library;
    SongTableBuilder songs;
    for (const char* folder : {"Bank/Rock", "Db", "PList", "Doc", "Pdf"})
        QDir().mkpath(library.filePath(QLatin1String(folder)));
    QByteArray gig = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";
    for (int i = 0; i < kKillBanks; ++i) {
        writeFileBytes(library.filePath(QStringLiteral("Bank/Rock/") + killBank(i)),
                       BankBuilder().memory({bankNameItem("Reg")}).build());
        songs.bank("Rock", killBank(i).toUtf8(), {"Reg"});
        gig += killBank(i).chopped(4).toUtf8() + "\tI:/Bank/Rock/" + killBank(i).toUtf8() + "\t1\tOFF\n";
    }
    writeFileBytes(library.filePath(QStringLiteral("PList/Gig.tsv")), gig);
    ASSERT_TRUE(songs.write(library.filePath(QStringLiteral("Db"))));

    for (const QString& kill : c.kills) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kKillScenario), kill);
        environment.insert(QLatin1String(kKillLibrary), library.path());
        program.setProcessEnvironment(environment);
        program.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                      {QStringLiteral("--gtest_filter=CleanerKill.KilledProgram")});
        ASSERT_TRUE(program.waitForFinished(180000)) << kill.toStdString();
        ASSERT_EQ(program.exitStatus(), QProcess::CrashExit)
            << kill.toStdString() << " ended without the kill:\n"
            << program.readAllStandardOutput().toStdString() << program.readAllStandardError().toStdString();
    }
    const QString mark = library.filePath(QStringLiteral("Db/SongTables.stale"));
    ASSERT_TRUE(QFile::exists(mark));

    // The next start.
    useLibrary(library.path());
    messages.clear();
    session->songDatabase().OpenSongDatabase();
    waitFor([&mark] { return !QFile::exists(mark); }, 120000);
    EXPECT_TRUE(messages.anyTextContains(QLatin1String(c.said))) << messages.texts().join('\n').toStdString();
    EXPECT_FALSE(messages.anyTextContains(QStringLiteral(" 0 renames"))) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(messages.count(QStringLiteral("AskYesNo")), 0) << messages.texts().join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(mark));

    // Every bank row names a bank on disk, and every bank has one.
    platform::dbf::Table regs(library.filePath(QStringLiteral("Db/regs.dbf")));
    ASSERT_TRUE(regs.open(platform::dbf::OpenMode::Shared));
    QStringList listed;
    for (bool more = regs.first(); more && !regs.eof(); more = regs.next()) {
        if (regs.value("REG").trimmed() != "BF")
            continue;
        const QString file = QString::fromUtf8(regs.value("SUBDIR").trimmed()) + QLatin1Char('/')
                             + QString::fromUtf8(regs.value("BANK").trimmed());
        EXPECT_TRUE(QFile::exists(library.filePath(QStringLiteral("Bank/") + file))) << file.toStdString();
        listed << file;
    }
    regs.close();
    QStringList onDisk;
    for (const QString& name : QDir(library.filePath(QStringLiteral("Bank/Rock"))).entryList(QDir::Files))
        onDisk << QStringLiteral("Rock/") + name;
    listed.sort();
    onDisk.sort();
    EXPECT_EQ(listed, onDisk);
    EXPECT_EQ(onDisk.size(), kKillBanks);
    EXPECT_FALSE(onDisk.contains(QStringLiteral("Rock/") + killBank(0))) << "nothing was renamed";

    // The start after it has nothing to say or build: the program's answer to
    // the open, queued before the test's own, has run once the test's has.
    messages.clear();
    bool openAnswered = false;
    QObject answers;
    QObject::connect(&session->songDatabase(), &songdb::SongDatabase::tablesChanged, &answers,
                     [&openAnswered] { openAnswered = true; }, Qt::QueuedConnection);
    session->songDatabase().OpenSongDatabase();
    ASSERT_TRUE(waitFor([&openAnswered] { return openAnswered; }, 10000));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_FALSE(session->takeSongTablesStale());
    session->songDatabase().CloseSongTables();
}

INSTANTIATE_TEST_SUITE_P(
    Kills, CleanerKillStart,
    testing::Values(KillCase{"AtThe100thRename", {QStringLiteral("at the 100th rename")}, "were not carried out"},
                    // The renames not carried out stay on disk until a note
                    // has shown them: the start after a kill under the note
                    // names them again.
                    KillCase{"AndTheStartWhileItsNoteWaits",
                             {QStringLiteral("at the 100th rename"), QStringLiteral("at the start, while its note waits")},
                             "These 200 renames were not carried out"},
                    // Never "0 renames were not carried out".
                    KillCase{"AfterTheLastRenameWhileThePlaylistsAreWritten",
                             {QStringLiteral("while the playlists are written")}, "All 300 renames were carried out"},
                    KillCase{"WhileTheRenamedFilesAreTold", {QStringLiteral("while the renamed files are told")},
                             "the program was stopped before the song tables were built anew"},
                    KillCase{"WhileTheRebuildAsksForADefaultBank",
                             {QStringLiteral("while the rebuild asks for a default bank")},
                             "the program was stopped before the song tables were built anew"}),
    [](const testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

TEST_F(CleanerWiring, AnUncreatableLogIsShownInTheWarningColoursAndClosesTheWindow)
{
    bank(QStringLiteral("Rock/Song.rgt"), BankBuilder().memory({bankNameItem("Reg")}).build());
    writeFileBytes(home.file(QStringLiteral("NotAFolder")), "x");
    context.settings.setup.dbFolder = home.file(QStringLiteral("NotAFolder"));
    main().MenuItem15Click();
    controlOf<QPushButton>(cleaner(), "Button6")->click();
    messages.clear();
    controlOf<QPushButton>(cleaner(), "Button2")->click();
    ASSERT_EQ(messages.routines(), QStringList({QStringLiteral("ShowOkNote")}));
    EXPECT_EQ(messages.records().front().backColour, context.settings.colours.ColorWarningBackgr);
    EXPECT_EQ(messages.records().front().fontColour, context.settings.colours.ColorWarningFont);
    EXPECT_TRUE(messages.records().front().text.contains(QStringLiteral("NotAFolder/RenameLog.txt")));
    EXPECT_FALSE(cleaner().isVisible());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    EXPECT_FALSE(jobRunning());
}

TEST_F(CleanerWiring, CheckWithoutARuleOnlyTellsSo)
{
    bank(QStringLiteral("Rock/Song.rgt"), BankBuilder().memory({bankNameItem("Reg")}).build());
    main().MenuItem15Click();
    controlOf<QPushButton>(cleaner(), "Button6")->click();
    controlOf<QPushButton>(cleaner(), "Button2")->click();
    EXPECT_FALSE(ticked("CheckBox1"));
    messages.clear();
    controlOf<QPushButton>(cleaner(), "Button3")->click();
    EXPECT_EQ(messages.routines(), QStringList({QStringLiteral("ShowNote")}));
    EXPECT_EQ(controlOf<QListWidget>(cleaner(), "ListBox1")->count(), 0);
}

} // namespace
} // namespace brenkolt::test
