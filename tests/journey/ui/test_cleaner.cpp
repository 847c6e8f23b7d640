// The file-name cleaner on the evening's messy names: the scan guesses the
// rules, "Check" proposes the new names, "Rename List" renames the banks and
// has the song tables built anew; the playlists follow the banks, the
// program's own note and the player's script of a renamed bank move with it,
// and the end names the scores whose names no longer match their bank.

#include "tests/journey/ui/journey_fixture.h"

#include "songdb/ui/song_grid.h"
#include "sync/ui/tform14.h"
#include "tests/support/bank_builder.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QListWidget>
#include <QTemporaryDir>

namespace brenkolt::test {
namespace {

struct Rename {
    QString from; // "/<sub-folder>/<bank>"
    QString to;   // the new file name
};

class Cleaner : public Journey {
protected:
    sync::ui::TForm14& cleaner() { return *windows().Form14; }

    // Scan, check and rename; the proposals as they were listed.
    QList<Rename> cleanTheBanks()
    {
        menu("MenuItem15"); // "Remove special charters"
        EXPECT_TRUE(waitUntil([&] { return cleaner().isVisible(); }));
        checkStep("cleaner opened");
        click(&cleaner(), "Button6"); // the bank folder
        click(&cleaner(), "Button2"); // scan
        checkStep("scanned");
        click(&cleaner(), "Button3"); // "Check"
        checkStep("checked");
        QList<Rename> renames;
        QListWidget* list = control<QListWidget>(&cleaner(), "ListBox1");
        for (int i = 0; list && i < list->count(); ++i) {
            const QString line = list->item(i)->text();
            const QString pair = line.section(QStringLiteral(": "), 1);
            renames << Rename{pair.section(QStringLiteral(" >> "), 0, 0), pair.section(QStringLiteral(" >> "), 1)};
        }
        watcher->answer(text("2434"), false); // the rebuild: choose a default bank?
        watcher->answer(text("2426"), false); // check the playlists against the banks?
        watcher->take();
        click(&cleaner(), "Button7"); // "Rename List"
        EXPECT_TRUE(waitUntil([&] { return !cleaner().isVisible(); }, 30000));
        expectNotBusyAfterClosing("the cleaner");
        checkStep("renamed");
        return renames;
    }

    QString bankFolder() { return settings().setup.bankFolder; }
};

// Every file and folder below `from`, copied to `to`.
void copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(entry.filePath()));
        if (entry.isDir()) {
            QDir().mkpath(target);
        } else if (entry.isFile()) {
            EXPECT_TRUE(QFile::copy(entry.filePath(), target)) << qPrintable(target);
        }
    }
}

int timesSaid(const QStringList& said, const QString& part)
{
    int count = 0;
    for (const QString& text : said)
        count += int(text.count(part));
    return count;
}

TEST_F(Cleaner, RenamedBanksKeepTheirBytesAndThePlaylistsFollow)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    buildPlaylist(QStringLiteral("Alle"), QStringLiteral("OFF"));
    ASSERT_FALSE(HasFatalFailure());
    const QString playlist = playlistFile(QStringLiteral("Alle"));
    QMap<QString, QByteArray> before;
    for (const JourneySong& s : journeySongs())
        before.insert(QLatin1Char('/') + s.subDir + QLatin1Char('/') + s.bank,
                      readFileBytes(bankFolder() + QLatin1Char('/') + s.subDir + QLatin1Char('/') + s.bank));

    const QList<Rename> renames = cleanTheBanks();
    ASSERT_FALSE(renames.isEmpty()) << "the names with blanks and umlauts were not proposed";
    const QByteArray list = readFileBytes(playlist);
    for (const Rename& r : renames) {
        SCOPED_TRACE(qPrintable(r.from));
        const QString folder = r.from.section(QLatin1Char('/'), 0, -2);
        EXPECT_FALSE(QFile::exists(bankFolder() + r.from));
        EXPECT_EQ(readFileBytes(bankFolder() + folder + QLatin1Char('/') + r.to), before.value(r.from));
        EXPECT_TRUE(list.contains((QStringLiteral("I:/Bank") + folder + QLatin1Char('/') + r.to).toUtf8()))
            << list.constData();
        EXPECT_FALSE(list.contains((QStringLiteral("I:/Bank") + r.from).toUtf8()));
    }
    // The song list was built anew on the new names, read by a new start.
    ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; }));
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([&] { return main().songGrid()->model()->rowCount() > 0; }));
    for (const Rename& r : renames)
        EXPECT_GE(gridRow(r.to, 0), 0) << qPrintable(r.to) << '\n' << qPrintable(gridText());
}

// A renamed bank takes its note, its score and the player's script along
// (the script sorted into its letter folder and the original a screen
// conversion kept), so the rebuilt song list links each bank to its own
// documents and no script stays under a name no bank carries.
TEST_F(Cleaner, ARenamedBanksNoteAndScoreMoveWithIt)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    const JourneySong& song = journeySongs().first(); // "Blue Moon" in "Balladen & Lieder"
    const QString notes = settings().setup.infoFolder + QLatin1Char('/') + song.subDir;
    QDir().mkpath(notes);
    writeFileBytes(notes + QLatin1Char('/') + song.title() + QStringLiteral(".rtf"), "{\\rtf1 Capo 2}");
    // Where a script of this title lies, below the program folder's YMS.
    const auto scriptFiles = [this](const QString& title) {
        const QString letter = title.left(1).toUpper() + QLatin1Char('/');
        return QStringList{home.file(QStringLiteral("YMS/Bank/") + letter + title + QStringLiteral(".yms")),
                           home.file(QStringLiteral("YMS/BankBackup/") + letter + title + QStringLiteral(".yms"))};
    };
    const QList<QByteArray> scriptBytes = {"00000: ~ 0 4/4\r\n00001: * 1\r\n00002: B4 07 50\r\n", "00000: ~ 0 4/4\r\n"};
    for (qsizetype i = 0; i < scriptBytes.size(); ++i) {
        QDir().mkpath(QFileInfo(scriptFiles(song.title()).at(i)).path());
        writeFileBytes(scriptFiles(song.title()).at(i), scriptBytes.at(i));
    }

    const QList<Rename> renames = cleanTheBanks();
    const QStringList said = watcher->take();
    const QString scores = settings().setup.pdfFolder + QLatin1Char('/');
    int moved = 0;
    for (const Rename& r : renames) {
        const QString oldTitle = r.from.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
        const QString newTitle = r.to.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
        if (oldTitle == newTitle)
            continue;
        ++moved;
        EXPECT_TRUE(QFile::exists(scores + newTitle + QStringLiteral(".pdf"))) << qPrintable(newTitle);
        EXPECT_FALSE(QFile::exists(scores + oldTitle + QStringLiteral(".pdf"))) << qPrintable(oldTitle);
        if (r.from == QLatin1Char('/') + song.subDir + QLatin1Char('/') + song.bank) {
            EXPECT_EQ(readFileBytes(notes + QLatin1Char('/') + newTitle + QStringLiteral(".rtf")), "{\\rtf1 Capo 2}")
                << "the note did not move with its bank";
            EXPECT_FALSE(QFile::exists(notes + QLatin1Char('/') + song.title() + QStringLiteral(".rtf")));
            for (qsizetype i = 0; i < scriptBytes.size(); ++i) {
                EXPECT_EQ(readFileBytes(scriptFiles(newTitle).at(i)), scriptBytes.at(i))
                    << "the script did not move with its bank: " << qPrintable(scriptFiles(newTitle).at(i));
                EXPECT_FALSE(QFile::exists(scriptFiles(song.title()).at(i)));
            }
        }
    }
    ASSERT_GT(moved, 0);
    EXPECT_TRUE(said.join('\n').contains(QStringLiteral("Every listed file was renamed."))) << qPrintable(said.join('\n'));
}

// Rename List with one rename the bank folder refuses (the new name is a
// bank's of the folder in other letter case) and one bank the scan set aside
// for its FNR links. Where the program is stopped while "The files were
// renamed." is up, the disk as that moment leaves it is what the next start
// finds: it names both, and so does the rename log. Where it is not stopped,
// the run's end note counts and names them.
TEST_F(Cleaner, ARefusedRenameAndABankSetAsideAreNamedWheneverTheStopComes)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    const QString fnrBank = bankFolder() + QStringLiteral("/Pop Hits!/Fnr Hit.S917.RGT");
    writeFileBytes(fnrBank, BankBuilder::genos()
                                .memory({bankNameItem("Song"), bankItem(28, QByteArray(5, '\0')),
                                         bankTextItem(100, "I:/MIDI/0172.S835.MID")})
                                .build());
    const QString refusedFrom = QStringLiteral("/Balladen & Lieder/Blue Moon.S917.RGT");
    const QString banks = bankFolder();
    const QString db = settings().setup.dbFolder;

    menu("MenuItem15"); // "Remove special charters"
    ASSERT_TRUE(waitUntil([&] { return cleaner().isVisible(); }));
    click(&cleaner(), "Button6"); // the bank folder
    click(&cleaner(), "Button2"); // scan
    click(&cleaner(), "Button3"); // "Check"
    checkStep("checked");
    // The musician edits Blue Moon's proposal to the name of the bank beside
    // it, in capitals.
    QListWidget* list = control<QListWidget>(&cleaner(), "ListBox1");
    ASSERT_NE(list, nullptr);
    int edited = 0;
    int renames = 0;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        const QString from = item->text().section(QStringLiteral(": "), 1).section(QStringLiteral(" >> "), 0, 0);
        EXPECT_FALSE(from.contains(QStringLiteral("Fnr Hit"))) << "a bank set aside was proposed";
        if (from == refusedFrom) {
            item->setText(item->text().section(QStringLiteral(" >> "), 0, 0) + QStringLiteral(" >> YESTERDAY.S917.RGT"));
            ++edited;
        } else {
            ++renames;
        }
    }
    ASSERT_EQ(edited, 1) << "Blue Moon was not proposed";
    ASSERT_GT(renames, 0);

    // The disk while the note on the renamed files is up.
    QTemporaryDir stopped;
    ASSERT_TRUE(stopped.isValid());
    bool copied = false;
    watcher->whileShown(text("15223"), [&] {
        copyTree(home.path(), stopped.path());
        copied = true;
    });
    watcher->answer(text("2434"), false); // the rebuild: choose a default bank?
    watcher->answer(text("2426"), false); // check the playlists against the banks?
    watcher->take();
    click(&cleaner(), "Button7"); // "Rename List"
    ASSERT_TRUE(waitUntil([&] { return !cleaner().isVisible(); }, 30000));
    ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; }, 60000)) << qPrintable(watcher->take().join('\n'));
    ASSERT_TRUE(copied) << "no note on the renamed files";

    const QString refused = QDir::toNativeSeparators(banks + refusedFrom)
                            + QStringLiteral(" >> YESTERDAY.S917.RGT (refused)");
    const QString setAside = QDir::toNativeSeparators(fnrBank) + QStringLiteral(" (set aside: it links FNR MIDI files)");
    // Not stopped: the end note in place of "Renaming is finished.".
    QStringList said = watcher->take();
    EXPECT_EQ(timesSaid(said, refused), 1) << qPrintable(said.join('\n'));
    EXPECT_EQ(timesSaid(said, setAside), 1) << qPrintable(said.join('\n'));
    EXPECT_EQ(timesSaid(said, text("15217")), 0) << qPrintable(said.join('\n'));
    EXPECT_FALSE(QFile::exists(db + QStringLiteral("/CleanerRename.note")));

    // Stopped at the note: the next start on the disk it left.
    program.reset();
    ASSERT_TRUE(QDir(home.path()).removeRecursively());
    QDir().mkpath(home.path());
    copyTree(stopped.path(), home.path());
    const QByteArray log = readFileBytes(db + QStringLiteral("/RenameLog.txt"));
    EXPECT_TRUE(log.contains(("File: " + banks + refusedFrom + " >> " + banks
                              + "/Balladen & Lieder/YESTERDAY.S917.RGT could not be renamed\n")
                                 .toUtf8()))
        << log.constData();
    EXPECT_TRUE(log.contains(("Skipped (FNR link included) *" + fnrBank + " Mem:1\n").toUtf8())) << log.constData();
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());
    // It says what the run refused and set aside, and builds the tables anew;
    // the build ends with a new start.
    ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; }, 60000)) << qPrintable(watcher->take().join('\n'));
    said = watcher->take();
    EXPECT_EQ(timesSaid(said, refused), 1) << qPrintable(said.join('\n'));
    EXPECT_EQ(timesSaid(said, setAside), 1) << qPrintable(said.join('\n'));
    EXPECT_EQ(timesSaid(said, QStringLiteral("before the song tables were built anew")), 1) << qPrintable(said.join('\n'));
    EXPECT_EQ(readFileBytes(db + QStringLiteral("/RenameLog.txt")), log);
    // Said once: the start after says nothing of it.
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return main().songGrid()->model()->rowCount() > 0; }));
    said = watcher->take();
    EXPECT_EQ(timesSaid(said, refused), 0) << qPrintable(said.join('\n'));
    checkStep("the start after the stopped run");
}

} // namespace
} // namespace brenkolt::test
