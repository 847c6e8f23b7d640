// Names longer than the song table's fields, on a German evening: the table
// keeps 20 bytes of a folder and 54 of a bank, but the list Create/edit
// playlist wrote, "+" in the real binary (clicks through the X server) on the
// long bank of a folder with "&" and umlauts and on a bank of one of two
// folders that agree on their first 20 bytes, and the real binary's list
// opened from the chooser, one entry performed (its score opens), Esc and
// "Exit" ("Beenden") keep every folder, file and title whole, byte for byte.

#include "tests/journey/ui/journey_fixture.h"

#include "bank/bank_of_row.h"
#include "platform/dbf/table.h"

#include "playlist/ui/playlist_navigator.h"
#include "playlist/ui/tform4.h"
#include "songdb/ui/song_grid.h"
#include "tests/journey/x11_clients.h"
#include "tests/support/bank_builder.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QScreen>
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

    // A second list of the evening, empty so far: "+" fills it in the real
    // program with the long bank of the folder with "&" and umlauts and with
    // "Nur in A.RGT" of folder A, which agrees with folder B on the 20 bytes
    // the table keeps.
    const QString addedFile = playlistFile(QStringLiteral("Nachtrag"));
    const QByteArray header = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";
    writeFileBytes(addedFile, header);
    const ListPlaces added = placesOfList(QStringLiteral("Nachtrag"));
    ASSERT_FALSE(HasFatalFailure());
    const QList<JourneySong> toAdd{longSong, onlyInA};
    QList<QPoint> rowAt;
    {
        songdb::ui::SongGrid& grid = *main().songGrid();
        for (const JourneySong& song : toAdd) {
            // The grid shows what the table keeps of the name.
            const int row = gridRow(QString::fromUtf8(bank::keptInField(song.bank, bank::kBankWidth)), 0);
            ASSERT_GE(row, 0) << qPrintable(song.bank) << '\n' << qPrintable(gridText());
            rowAt << grid.viewport()->mapTo(&main(), grid.visualRect(grid.model()->index(row, 1)).center());
        }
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
    const auto framed = [&](ClientWindow w) {
        for (const ClientWindow& on : x.stacking()) {
            if (on.id == w.id)
                w = on;
        }
        return w;
    };
    // The shown window on top at a point of the screen.
    const auto topAt = [&](const QPoint& point) {
        quint64 top = 0;
        for (const ClientWindow& on : x.stacking()) {
            if (on.viewable && on.frame.contains(point))
                top = on.id;
        }
        return top;
    };

    // "+": the new list from the chooser, each bank's row clicked in the
    // song grid, "+" clicked on the list, then the list's "Exit".
    {
        ClientWindow addTo = openListInTheRealProgram(x, mainWindow, added);
        ASSERT_NE(addTo.id, 0u) << qPrintable(said());
        ASSERT_TRUE(waitForSteadyContents(x, addTo.id));
        addTo = framed(addTo);
        for (qsizetype i = 0; i < toAdd.size(); ++i) {
            SCOPED_TRACE(qPrintable(toAdd[i].bank));
            const QPoint row = mainWindow.client.topLeft() + rowAt[i];
            ASSERT_FALSE(addTo.frame.contains(row)) << "the list covers the grid's row: " << qPrintable(said());
            x.click(row.x(), row.y());
            waitForSteadyContents(x, mainWindow.id);
            addTo = framed(addTo);
            const QPoint plus = addTo.client.topLeft() + added.plus;
            ASSERT_EQ(topAt(plus), addTo.id) << "the list's \"+\" is covered: " << qPrintable(said());
            const QImage before = x.contents(addTo.id);
            x.click(plus.x(), plus.y());
            EXPECT_TRUE(waitUntil([&] { return x.contents(addTo.id) != before; }))
                << "\"+\" added nothing: " << qPrintable(said());
            waitForSteadyContents(x, addTo.id);
        }
        x.click(addTo.client.left() + added.exit.x(), addTo.client.top() + added.exit.y());
        EXPECT_TRUE(waitUntil([&] { return shownWindow(x, addTo.title, 0).id == 0; }, kStartWaitMs))
            << "the list did not close: " << qPrintable(said());
    }
    // The list is written as its window goes: a moment on a loaded machine.
    waitUntil([&] { return readFileBytes(addedFile) != header; });
    const QByteArray plus = readFileBytes(addedFile);
    expectWholeNames(plus, "after \"+\" in the real program");
    QStringList addedPaths;
    for (const QStringList& fields : entriesOf(plus))
        addedPaths << fields.value(1);
    addedPaths.sort();
    QStringList wanted{keyboardPath(longSong), keyboardPath(onlyInA)};
    wanted.sort();
    EXPECT_EQ(addedPaths, wanted) << plus.constData();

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
    EXPECT_TRUE(real->waitForEnd(kRealEndWaitMs)) << qPrintable(said());
    EXPECT_EQ(readFileBytes(listFile), beforeTheRealProgram);
}

// The jump list of the main window names the two folders that agree on their
// first 20 bytes whole when it opens on the real window system: the list as
// wide as its widest folder, inside the screen.
TEST_F(LongNames, TheJumpListOpensWithEveryFolderWhole)
{
    prepareGermanEvening();
    ASSERT_FALSE(HasFatalFailure());
    QComboBox* jump = main().comboBox2();
    ASSERT_NE(jump, nullptr);
    ASSERT_GE(jump->count(), 2);
    jump->showPopup();
    QWidget* list = jump->view()->window();
    ASSERT_TRUE(waitUntil([&] { return list->isVisible(); }));
    const QFontMetrics metrics = jump->view()->fontMetrics();
    for (int i = 0; i < jump->count(); ++i)
        EXPECT_GE(jump->view()->viewport()->width(), metrics.horizontalAdvance(jump->itemText(i)))
            << qPrintable(jump->itemText(i)) << " is cut in a list " << list->width() << " px wide";
    EXPECT_TRUE(list->screen()->availableGeometry().contains(list->frameGeometry()))
        << list->frameGeometry().x() << "," << list->frameGeometry().y() << " " << list->width();
    jump->hidePopup();
    checkStep("jump list shown");
}

// "Select SubDir" lists the two folders that agree on their first 20 bytes
// whole; clicked through the X server, each shows its own bank only.
TEST_F(LongNames, ChoosingOneOfTwoFoldersThatShareTheCutShowsItsOwnBanks)
{
    prepareGermanEvening();
    ASSERT_FALSE(HasFatalFailure());
    QListWidget* folders = control<QListWidget>(&main(), "ListBox2");
    ASSERT_NE(folders, nullptr);
    for (const char* chosen : {"Volksmusik und Schlager B", "Volksmusik und Schlager A"}) {
        SCOPED_TRACE(chosen);
        click(&main(), "Button4"); // "Select SubDir"
        ASSERT_TRUE(waitUntil([&] { return folders->isVisible() && folders->count() > 2; }));
        const QList<QListWidgetItem*> items = folders->findItems(QLatin1String(chosen), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << "the list names the folder whole";
        clickIn(*folders, folders->indexFromItem(items.first()));
        ASSERT_TRUE(waitUntil([&] { return !folders->isVisible(); }));
        const QString own = QStringLiteral("Nur in %1.RGT").arg(QLatin1Char(chosen[24]));
        const QString other = QStringLiteral("Nur in %1.RGT").arg(QLatin1Char(chosen[24] == 'A' ? 'B' : 'A'));
        EXPECT_GE(gridRow(own), 0) << qPrintable(gridText());
        EXPECT_LT(gridRow(other), 0) << qPrintable(gridText());
        checkStep("a folder chosen");
    }
}

// Song tables as written before the keys (the same rows, the key fields
// empty), over three folders that agree in the 19 bytes the field keeps and
// go on with a German letter: "Select SubDir" names them by what the table
// keeps, once, and choosing that entry shows the banks of all three, never
// an empty list.
TEST_F(LongNames, ATableWrittenBeforeTheKeysShowsEveryFolderOfTheCut)
{
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());
    firstConfiguration();
    ASSERT_FALSE(HasFatalFailure());
    const QList<JourneySong> cut = {
        {QStringLiteral("Volkslieder und Sch\u00F6ne A"), QStringLiteral("Am Brunnen.S917.RGT"), {"Eins"}},
        {QStringLiteral("Volkslieder und Sch\u00F6ne B"), QStringLiteral("Der Mond.S917.RGT"), {"Zwei"}},
        {QStringLiteral("Volkslieder und Sch\u00FCler"), QStringLiteral("Die Gedanken.S917.RGT"), {"Drei"}},
    };
    writeJourneyBanks(settings().setup.bankFolder);
    writeJourneyBanks(settings().setup.bankFolder, cut);
    createDatabase([this] { menu("MenuItem5"); }); // "Create Database"
    ASSERT_FALSE(HasFatalFailure());

    const QString db = settings().setup.dbFolder;
    click(&main(), "BitBtn8"); // "Exit"
    ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; })) << "Exit did not end the program";
    program.reset();
    for (const char* name : {"regs.dbf", "regsi.dbf"}) {
        platform::dbf::Table table(db + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(table.open(platform::dbf::OpenMode::Exclusive)) << name;
        for (int rec = 1; rec <= table.physicalRecordCount(); ++rec) {
            ASSERT_TRUE(table.setRecNo(rec) && table.edit()) << name << ' ' << rec;
            for (const char* key : {bank::kSubDirKeyField, bank::kBankKeyField}) {
                if (table.fieldIndex(QLatin1String(key)) >= 0) {
                    ASSERT_TRUE(table.setValue(QLatin1String(key), QByteArray())) << name << ' ' << key;
                }
            }
            ASSERT_TRUE(table.post()) << name << ' ' << rec;
        }
    }
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());

    QListWidget* folders = control<QListWidget>(&main(), "ListBox2");
    ASSERT_NE(folders, nullptr);
    click(&main(), "Button4"); // "Select SubDir"
    ASSERT_TRUE(waitUntil([&] { return folders->isVisible() && folders->count() > 2; }));
    const QList<QListWidgetItem*> items = folders->findItems(QStringLiteral("Volkslieder und Sch"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << "the three folders are one entry, as the table keeps them";
    clickIn(*folders, folders->indexFromItem(items.first()));
    ASSERT_TRUE(waitUntil([&] { return !folders->isVisible(); }));
    for (const JourneySong& song : cut)
        EXPECT_GE(gridRow(song.bank), 0) << qPrintable(song.bank) << "\n" << qPrintable(gridText());
    checkStep("the cut folder chosen");
}

} // namespace
} // namespace brenkolt::test
