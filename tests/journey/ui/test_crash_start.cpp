// The start after a crash at the wrong moment: the program killed while
// Create Database put its new song tables in place (regs.dbf moved aside),
// and killed after the file-name cleaner renamed a bank but before the song
// tables were built anew. The next start leaves tables that match the disk
// and says what it did.

#include "tests/journey/ui/journey_fixture.h"

#include "songdb/ui/song_grid.h"

#include <QDir>
#include <QFile>
#include <QMap>

namespace brenkolt::test {
namespace {

class CrashStart : public Journey {
protected:
    // Exit, as the musician leaves the evening; the files stay.
    void leave()
    {
        click(&main(), "BitBtn8"); // "Exit"
        ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; })) << "Exit did not end the program";
        for (const platform::ProcessInfo& started : program->desktop().startedProcesses())
            program->desktop().terminateProcess(started.pid);
        program.reset();
    }
    bool shownContains(const QStringList& shown, const QString& part)
    {
        for (const QString& text : shown)
            if (text.contains(part))
                return true;
        return false;
    }
};

TEST_F(CrashStart, ATableSwapCutShortIsCompletedAndARenameTheTablesMissedIsBuiltIn)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    const int songRows = main().songGrid()->model()->rowCount();
    const QString db = settings().setup.dbFolder;
    const JourneySong song = journeySongs().first();
    const QString bankFile = settings().setup.bankFolder + QLatin1Char('/') + song.subDir + QLatin1Char('/') + song.bank;
    leave();
    ASSERT_FALSE(HasFatalFailure());

    // Killed between the swap's second and third rename: both tables aside,
    // both built tables whole beside them, no regs.dbf. The real program
    // started on the folder says so in a note and puts the built pair in
    // place; its main window shows no "No database found".
    QMap<QString, QByteArray> built;
    for (const char* table : {"regsi.dbf", "regs.dbf"}) {
        const QString live = db + QLatin1Char('/') + QLatin1String(table);
        built[QLatin1String(table)] = readFileBytes(live);
        ASSERT_TRUE(QFile::copy(live, live + QStringLiteral(".new")));
        ASSERT_TRUE(QFile::rename(live, live + QStringLiteral(".old")));
    }
    {
        X11Clients x(display);
        ASSERT_TRUE(x.isOpen()) << qPrintable(display);
        RealStart real(home.path(), display, runtime.path());
        QStringList titles;
        ClientWindow mainWindow;
        bool noteClosed = false;
        ASSERT_TRUE(waitUntil([&] {
            for (const ClientWindow& w : x.stacking()) {
                if (w.pid != real.pid() || !w.viewable)
                    continue;
                if (!titles.contains(w.title))
                    titles << w.title;
                if (w.title.trimmed() == QLatin1String("Note") && !noteClosed) {
                    x.close(w.id); // the note's close box, as OK
                    noteClosed = true;
                }
                if (w.title.startsWith(QLatin1String("Brenkolt V")))
                    mainWindow = w;
            }
            return (noteClosed && mainWindow.id != 0) || !real.running();
        }, kRealStartWaitMs)) << qPrintable(titles.join('|')) << qPrintable(real.output());
        EXPECT_TRUE(noteClosed) << "the start said nothing: " << qPrintable(titles.join('|'));
        // Let the first activation end before the look for its box.
        waitUntil([] { return false; }, 2000);
        for (const ClientWindow& w : x.stacking())
            EXPECT_FALSE(w.pid == real.pid() && w.viewable && w.title.trimmed() == QLatin1String("Message"))
                << "a box at the start";
        x.close(mainWindow.id);
        EXPECT_TRUE(real.waitForEnd(kRealEndWaitMs)) << "the process did not end on Exit";
    }
    for (auto it = built.cbegin(); it != built.cend(); ++it)
        EXPECT_EQ(readFileBytes(db + QLatin1Char('/') + it.key()), it.value()) << qPrintable(it.key());
    EXPECT_EQ(QDir(db).entryList({"*.old", "*.new"}, QDir::Files), QStringList());

    // Killed before the swap's last rename: the index in place, regs.dbf
    // still aside. The program as main() makes it names the repair and lists
    // the songs as before.
    for (const char* table : {"regsi.dbf", "regs.dbf"}) {
        const QString live = db + QLatin1Char('/') + QLatin1String(table);
        ASSERT_TRUE(QFile::copy(live, live + QStringLiteral(".new")));
        ASSERT_TRUE(QFile::rename(live, live + QStringLiteral(".old")));
    }
    ASSERT_TRUE(QFile::rename(db + QStringLiteral("/regsi.dbf.new"), db + QStringLiteral("/regsi.dbf")));
    watcher->take();
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return main().songGrid()->model()->rowCount() == songRows; }))
        << main().songGrid()->model()->rowCount() << " rows of " << songRows << "\n"
        << qPrintable(watcher->take().join('\n')) << qPrintable(gridText());
    QStringList shown = watcher->take();
    EXPECT_TRUE(shownContains(shown, QStringLiteral("The new tables were whole"))) << qPrintable(shown.join('\n'));
    EXPECT_FALSE(shownContains(shown, QStringLiteral("No database found"))) << qPrintable(shown.join('\n'));
    EXPECT_EQ(QDir(db).entryList({"*.old", "*.new"}, QDir::Files), QStringList());
    checkStep("the swap completed at the start");
    leave();
    ASSERT_FALSE(HasFatalFailure());

    // Killed after the cleaner renamed a bank and finished its journal, while
    // its note waited: the tables still name the bank as it was.
    const QString renamed = QFileInfo(bankFile).path() + QStringLiteral("/Umbenannt & Süß.S917.RGT");
    ASSERT_TRUE(QFile::rename(bankFile, renamed));
    writeFileBytes(db + QStringLiteral("/SongTables.stale"), "The song tables do not yet follow the banks on disk.\n");
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());
    // The start says so and builds the tables anew without a question; the
    // build ends with a new start.
    ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; }, 60000)) << qPrintable(watcher->take().join('\n'));
    shown = watcher->take();
    EXPECT_TRUE(shownContains(shown, QStringLiteral("before the song tables were built anew")))
        << qPrintable(shown.join('\n'));
    EXPECT_TRUE(watcher->unexpectedQuestions.isEmpty()) << qPrintable(watcher->unexpectedQuestions.join('\n'));
    EXPECT_FALSE(QFile::exists(db + QStringLiteral("/SongTables.stale")));
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return gridRow(QFileInfo(renamed).fileName()) >= 0; }))
        << qPrintable(gridText());
    EXPECT_LT(gridRow(song.bank), 0);
    EXPECT_TRUE(watcher->take().isEmpty());
    checkStep("the tables rebuilt at the start");
}

} // namespace
} // namespace brenkolt::test
