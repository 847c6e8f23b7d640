// Names longer than the song table's fields, on a German evening: the table
// keeps 20 bytes of a folder and 54 of a bank, but the list Create/edit
// playlist wrote, "+" on a bank of one of two folders that agree on their
// first 20 bytes (the program as main() makes it, in this process), and the
// real binary's list opened from the chooser, one entry performed (its score
// opens), Esc and "Exit" ("Beenden") keep every folder, file and title whole,
// byte for byte.

#include "tests/journey/ui/journey_fixture.h"

#include "playlist/ui/playlist_navigator.h"
#include "playlist/ui/tform4.h"
#include "songdb/ui/song_grid.h"
#include "tests/journey/x11_clients.h"
#include "tests/support/bank_builder.h"

#include <QFile>
#include <QListWidget>
#include <QTableView>
#include <QToolButton>

namespace brenkolt::test {
namespace {

class LongNames : public Journey {
protected:
    // Setup in English, "German" (a new start), then the long-named banks and
    // their scores copied in and Create Database run in German.
    void prepareGermanEvening()
    {
        startInProcess();
        ASSERT_FALSE(HasFatalFailure());
        firstConfiguration();
        ASSERT_FALSE(HasFatalFailure());
        click(&main(), "ToggleBox3"); // "German"
        ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; })) << qPrintable(watcher->take().join('\n'));
        startInProcess();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(program->context->LanguageCode, QStringLiteral("DE"));
        writeJourneyBanks(settings().setup.bankFolder, longNameSongs());
        writeJourneyScores(settings().setup.pdfFolder, longNameSongs());
        createDatabase([this] { menu("MenuItem5"); }); // "Create Database"
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(peer->waitUntilListening(*program->session->portSelection()))
            << "the keyboard never heard the program";
    }

    static QString keyboardPath(const JourneySong& song)
    {
        return QStringLiteral("I:/Bank/") + song.subDir + QLatin1Char('/') + song.bank;
    }

    // The list's entries, a line each, split at the TABs; the header left out.
    static QList<QStringList> entriesOf(const QByteArray& bytes)
    {
        QList<QStringList> entries;
        const QList<QByteArray> lines = bytes.split('\n');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (!lines[i].trimmed().isEmpty())
                entries << QString::fromUtf8(lines[i]).split(QLatin1Char('\t'));
        }
        return entries;
    }

    // Every entry names a real bank by its whole keyboard path and carries
    // its whole title; nothing of a cut name is left.
    static void expectWholeNames(const QByteArray& bytes, const char* when)
    {
        SCOPED_TRACE(when);
        QStringList paths;
        for (const JourneySong& song : longNameSongs())
            paths << keyboardPath(song);
        const QList<QStringList> entries = entriesOf(bytes);
        EXPECT_FALSE(entries.isEmpty()) << bytes.constData();
        for (const QStringList& fields : entries) {
            ASSERT_GE(fields.size(), 2) << bytes.constData();
            EXPECT_TRUE(paths.contains(fields[1])) << "FILEPATH " << qPrintable(fields[1]) << " names no bank in\n"
                                                   << bytes.constData();
            const JourneySong& song = longNameSongs().at(paths.indexOf(fields[1]) < 0 ? 0 : paths.indexOf(fields[1]));
            EXPECT_TRUE(fields[0].startsWith(song.title())) << "title " << qPrintable(fields[0]);
        }
        EXPECT_FALSE(bytes.contains("Gr\xC3\xBC\xC3\x9F/")) << bytes.constData();
        EXPECT_FALSE(bytes.contains("Schla/")) << bytes.constData();
    }
};

TEST_F(LongNames, TheListKeepsWholeNamesThroughPlusAndTheRealProgramsExit)
{
    prepareGermanEvening();
    ASSERT_FALSE(HasFatalFailure());
    buildPlaylist(QStringLiteral("Abend"), QStringLiteral("OFF"));
    ASSERT_FALSE(HasFatalFailure());
    const QString listFile = playlistFile(QStringLiteral("Abend"));
    const QByteArray built = readFileBytes(listFile);
    expectWholeNames(built, "as Create/edit playlist wrote it");
    const JourneySong& longSong = longNameSongs().at(0);
    const JourneySong& onlyInA = longNameSongs().at(2);
    ASSERT_TRUE(built.contains((QLatin1Char('\n') + longSong.title() + QLatin1Char('\t') + keyboardPath(longSong)
                                + QLatin1Char('\t'))
                                   .toUtf8()))
        << built.constData();

    // "+" on "Nur in A.RGT" of folder A, its bank row chosen in the song grid.
    {
        QListWidget* chooser = main().listBox7();
        ASSERT_TRUE(waitUntil([&] {
            if (!chooser->isVisible())
                control(&main(), "Button9")->click(); // "Playlist"
            return chooser->isVisible();
        }));
        const QList<QListWidgetItem*> found = chooser->findItems(QStringLiteral("Abend"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        doubleClickIn(*chooser, chooser->indexFromItem(found.first()));
        playlist::ui::TForm4& list = *windows().Form4;
        ASSERT_TRUE(waitUntil([&] { return list.isVisible(); }));
        const int row = gridRow(onlyInA.bank, 0);
        ASSERT_GE(row, 0) << qPrintable(gridText());
        songdb::ui::SongGrid& grid = *main().songGrid();
        clickIn(grid, grid.model()->index(row, 1));
        // Asked whether to add it again, the message names the real folder.
        watcher->answer(QStringLiteral("Nur in A.RGT, Ordner Volksmusik und Schlager A "), true);
        watcher->take();
        list.DBNavigator1->button(playlist::ui::PlaylistNavigator::nbInsert)->click();
        QCoreApplication::processEvents();
        const QStringList plusSaid = watcher->take();
        click(&list, "BitBtn4"); // "Exit"
        ASSERT_TRUE(waitUntil([&] { return !list.isVisible(); }));
        checkStep("\"+\" on a bank of folder A");
        const QByteArray plus = readFileBytes(listFile);
        expectWholeNames(plus, "after \"+\"");
        EXPECT_EQ(plus.count((QLatin1Char('\t') + keyboardPath(onlyInA) + QLatin1Char('\t')).toUtf8()), 2)
            << plus.constData() << "\nsaid: " << qPrintable(plusSaid.join('\n')) << "\ngrid row " << row << " current "
            << grid.currentIndex().row();
    }

    // The real binary: the list from the chooser, the long entry performed.
    const ListPlaces places = placesOfList(QStringLiteral("Abend"));
    ASSERT_FALSE(HasFatalFailure());
    int longEntry = -1;
    const QList<QStringList> entries = entriesOf(readFileBytes(listFile));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].value(1) == keyboardPath(longSong))
            longEntry = int(i);
    }
    ASSERT_GE(longEntry, 0);
    ASSERT_LT(longEntry, places.entryAt.size());
    const QString score = settings().setup.pdfFolder + QLatin1Char('/') + longSong.title() + QStringLiteral(".pdf");
    const QString exitCaption = windows().Form4->BitBtn4->text();
    EXPECT_EQ(exitCaption, QStringLiteral("Beenden"));
    const QByteArray beforeTheRealProgram = readFileBytes(listFile);

    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    ClientWindow mainWindow = startTheRealProgram(x);
    ASSERT_NE(mainWindow.id, 0u);
    // Where the window manager placed and framed it after it first showed.
    for (const ClientWindow& w : x.stacking()) {
        if (w.id == mainWindow.id)
            mainWindow = w;
    }
    const auto said = [&] { return stackText(x) + QStringLiteral("; the program said: ") + real->output(); };
    ClientWindow shownList = openListInTheRealProgram(x, mainWindow, places);
    ASSERT_NE(shownList.id, 0u) << qPrintable(said()) << " chooser item at " << places.chooserItem.x() << ','
                                << places.chooserItem.y();
    EXPECT_EQ(shownList.title, places.listTitle);
    ASSERT_TRUE(waitForSteadyContents(x, shownList.id));
    for (const ClientWindow& w : x.stacking()) {
        if (w.id == shownList.id)
            shownList = w;
    }

    // The entry: a note first where the keyboard's folder differs (OK, its
    // default button), then the score under the bank's whole name.
    const qsizetype viewersBefore = viewerStarts().size();
    x.doubleClick(shownList.client.left() + places.entryAt[longEntry].x(),
                  shownList.client.top() + places.entryAt[longEntry].y());
    const QString viewerTitle = longSong.title() + QStringLiteral(".pdf - Fake Viewer");
    ASSERT_TRUE(waitUntil([&] {
        for (const ClientWindow& w : x.stacking()) {
            if (!w.viewable)
                continue;
            if (w.title == viewerTitle)
                return true;
            if (w.pid == real->pid() && w.id == x.activeWindow() && w.id != mainWindow.id && w.id != shownList.id) {
                x.typeKey("Return");
                waitUntil([] { return false; }, 300);
            }
        }
        return false;
    }, kStartWaitMs)) << "the score did not open: " << qPrintable(said());
    EXPECT_TRUE(waitUntil([&] { return viewerStarts().size() > viewersBefore; }));
    EXPECT_EQ(viewerStarts().value(viewersBefore).toStdString(), score.toStdString());
    ASSERT_TRUE(waitUntil([&] { return x.pointerHoldShown(); }, kStartWaitMs)) << "no display mode";
    waitUntil([] { return false; }, 500);

    // Esc: the list comes back; its "Exit" ("Beenden").
    x.typeKey("Escape");
    shownList = shownWindow(x, shownList.title);
    ASSERT_NE(shownList.id, 0u) << "the list did not come back: " << qPrintable(said());
    ASSERT_TRUE(waitForSteadyContents(x, shownList.id));
    for (const ClientWindow& w : x.stacking()) {
        if (w.id == shownList.id)
            shownList = w;
    }
    x.click(shownList.client.left() + places.exit.x(), shownList.client.top() + places.exit.y());
    EXPECT_TRUE(waitUntil([&] { return shownWindow(x, shownList.title, 0).id == 0; }, kStartWaitMs))
        << "\"" << qPrintable(exitCaption) << "\" did not close the list: " << qPrintable(said());
    const QByteArray afterExit = readFileBytes(listFile);
    expectWholeNames(afterExit, "after the real program's Exit");
    EXPECT_EQ(afterExit, beforeTheRealProgram);

    // The program's own end writes nothing else.
    x.close(mainWindow.id);
    EXPECT_TRUE(real->waitForEnd(kWaitMs)) << qPrintable(said());
    EXPECT_EQ(readFileBytes(listFile), beforeTheRealProgram);
}

} // namespace
} // namespace brenkolt::test
