// The Music Finder: a list saved by a spreadsheet (';'-separated, CRLF,
// umlauts) loaded with "Load csv" and attached as the program's table, the
// restart that reads it, the filter, and a record recalled by a double-click:
// the keyboard hears its style, Main A, its tempo, in the recall's order;
// a record edited and posted, and the list exported as the keyboard's *.mfd.

#include "tests/journey/ui/journey_fixture.h"

#include "app/ui/performance_parts.h"
#include "bank/catalogues.h"
#include "foundation/ui/db_navigator.h"
#include "musicfinder/mfd_file.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/ui/tform6.h"
#include "musicfinder/ui/tform7.h"
#include "musicfinder/ui/tform8.h"
#include "perform/display_mode.h"
#include "perform/display_mode_state.h"
#include "platform/dbf/table.h"
#include "platform/desktop/desktop_windows.h"
#include "playlist/playlist_format.h"
#include "playlist/ui/playlist_navigator.h"
#include "playlist/ui/tform4.h"
#include "songdb/ui/song_grid.h"
#include "tests/support/bank_builder.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

namespace brenkolt::test {
namespace {

class MusicFinder : public Journey {
protected:
    musicfinder::ui::TForm6& finder() { return *windows().Form6; }

    void openFinder()
    {
        click(&main(), "Button10"); // "Music Finder"
        ASSERT_TRUE(waitUntil([&] { return finder().isVisible(); })) << qPrintable(watcher->take().join('\n'));
        checkStep("Music Finder opened");
    }

    // A song of the evening double-clicked in the song list, heard by the
    // keyboard, and display mode left with Esc, as the musician does before
    // turning to the Music Finder.
    void performASong()
    {
        songdb::ui::SongGrid& grid = *main().songGrid();
        const int row = gridRow(journeySongs().first().bank);
        ASSERT_GE(row, 0) << qPrintable(gridText());
        const int viewersBefore = int(viewerStarts().size());
        doubleClickIn(grid, grid.model()->index(row, 2));
        EXPECT_FALSE(heard().isEmpty()) << "the keyboard heard no song";
        EXPECT_TRUE(waitUntil([&] { return viewerStarts().size() > viewersBefore; })) << "no score shown";
        app::ui::PerformanceParts& parts = *program->wiring->performance();
        EXPECT_TRUE(waitUntil([&] { return parts.display.DisplayModeActive; })) << "no display mode over the score";
        // The musician reads the score a moment before pressing Esc.
        waitUntil([] { return false; }, 500);
        parts.displayMode->KeyboardHookProc({platform::vk::kEscape, false, false});
        EXPECT_TRUE(waitUntil([&] { return main().isVisible(); })) << "the main window did not come back";
        checkStep("song performed");
    }

    // "Load csv" on a list and Execute: the program restarts onto the table.
    void loadList(const QString& csv, const char* mode)
    {
        program->dialogs.answers.push_back(csv);
        click(&finder(), "Button5"); // "Load csv"
        musicfinder::ui::TForm7& load = *windows().Form7;
        ASSERT_TRUE(waitUntil([&] { return load.isVisible(); })) << qPrintable(watcher->take().join('\n'));
        checkStep("Load csv opened");
        control<QRadioButton>(&load, mode)->click();
        watcher->take();
        watcher->answer(text("2424").left(20), true);
        click(&load, "Button2"); // "Execute"
        ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; })) << qPrintable(watcher->take().join('\n'));
        EXPECT_EQ(program->launched.size(), 1);
        startInProcess();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(peer->waitUntilListening(*program->session->portSelection()));
        openFinder();
    }

    // "Voice On", a panel clicked as the mouse clicks it.
    void clickVoicePanel()
    {
        QWidget* panel = control<QWidget>(&finder(), "Panel1");
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), panel->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &release);
        QCoreApplication::processEvents();
    }

    // "Load csv" on the spreadsheet's list, "Attach" as a new table, and the
    // restart that reads it; the Music Finder open again on it.
    void attachTheSpreadsheet()
    {
        prepareEvening();
        ASSERT_FALSE(HasFatalFailure());
        const QString csv = home.file(QStringLiteral("Stick/Music Finder & Lieder!.csv"));
        QDir().mkpath(QFileInfo(csv).path());
        writeFileBytes(csv, journeyMusicFinderCsv());
        performASong();
        ASSERT_FALSE(HasFatalFailure());
        openFinder();
        ASSERT_FALSE(HasFatalFailure());
        loadList(csv, "RadioButton2"); // "Replace": a new table
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(control<QTableView>(&finder(), "DBGrid1")->model()->rowCount(), 2)
            << qPrintable(watcher->take().join('\n'));
    }

    QString rowText(int row)
    {
        const QAbstractItemModel& rows = *control<QTableView>(&finder(), "DBGrid1")->model();
        QStringList cells;
        for (int c = 0; c < rows.columnCount(); ++c)
            cells << rows.index(row, c).data().toString();
        return cells.join(QLatin1Char('|'));
    }
    int rowWith(const QString& part)
    {
        const QAbstractItemModel& rows = *control<QTableView>(&finder(), "DBGrid1")->model();
        for (int r = 0; r < rows.rowCount(); ++r) {
            if (rowText(r).contains(part))
                return r;
        }
        return -1;
    }
};

// What MfdV13.dbf holds, read by the program's table engine apart from the
// open window: per record title, style, tempo and workstation.
QStringList tableRecords(const QString& path)
{
    using namespace musicfinder;
    platform::dbf::Table table(path);
    EXPECT_TRUE(table.open()) << qPrintable(path);
    QStringList records;
    for (bool more = table.first(); more && !table.eof(); more = table.next()) {
        QStringList fields;
        for (int field : {int(fieldTitle), int(fieldStyle), int(fieldTempo), int(fieldWorkstation)})
            fields << QString::fromLatin1(table.value(field)).trimmed();
        records << fields.join(QLatin1Char(';'));
    }
    return records;
}

// The style (its number in 7-bit halves), Main A pressed and released, and
// the tempo in microseconds a quarter (three 7-bit parts).
QList<QByteArray> recall(int style, int bpm)
{
    const auto hex = [](const char* h) { return QByteArray::fromHex(h); };
    const int micros = 60000000 / bpm;
    QByteArray styleMessage = hex("F0437301510500030400000000F7");
    styleMessage[11] = char(style >> 7);
    styleMessage[12] = char(style & 0x7F);
    const QByteArray tempo = hex("F0437E0100") + QByteArray(1, char((micros >> 14) & 0x7F)) + QByteArray(1, char((micros >> 7) & 0x7F))
        + QByteArray(1, char(micros & 0x7F)) + hex("F7");
    return {styleMessage, hex("F0437E00087FF7"), hex("F0437E000800F7"), tempo};
}

TEST_F(MusicFinder, AListFromTheSpreadsheetIsAttachedAndARecordRecalledByteForByte)
{
    attachTheSpreadsheet();
    ASSERT_FALSE(HasFatalFailure());
    QTableView& grid = *control<QTableView>(&finder(), "DBGrid1");
    const int row = rowWith(QStringLiteral("Stunden"));
    ASSERT_GE(row, 0) << "the title with its umlaut is not listed";
    // The title as the keyboard's list keeps it: one word, the umlaut written out.
    EXPECT_EQ(grid.model()->index(row, 0).data().toString(), QStringLiteral("SchoeneStunden"));

    // The record double-clicked: the keyboard hears exactly its recall, the
    // style given its 300 ms before the section buttons are pressed.
    grid.setCurrentIndex(grid.model()->index(row, 1));
    heard(300);
    program->sendTimes.takeSent();
    doubleClickIn(grid, grid.model()->index(row, 1));
    EXPECT_EQ(hexLines(heard(kWaitMs, 800)), hexLines(recall(60, 96))) << qPrintable(watcher->take().join('\n'));
    // The wait read where the program sends: the server hands messages over
    // once a cycle, and a late cycle on a busy machine moves the times the
    // keyboard reads them at.
    const QList<SendTimesBackend::Sent> sent = program->sendTimes.takeSent();
    const QList<QByteArray> expected = recall(60, 96);
    EXPECT_TRUE(sent.size() >= 2 && sent[0].bytes == expected[0] && sent[1].bytes == expected[1])
        << "the program sent " << sent.size() << " messages";
    if (sent.size() >= 2) {
        const qint64 styleToSectionUs = (sent[1].atNs - sent[0].atNs) / 1000;
        // The program counts its wait in whole milliseconds.
        EXPECT_GE(styleToSectionUs, 299'000) << "the section followed the style after " << styleToSectionUs << " us";
    }
    checkStep("record recalled");

    // "Voice On": the voice sets' tree with the effect row under it, whole in
    // the window and on none of its buttons; "Voice Off" brings the list back.
    clickVoicePanel();
    EXPECT_TRUE(control<QWidget>(&finder(), "TreeView1")->isVisible()) << qPrintable(watcher->take().join('\n'));
    EXPECT_TRUE(control<QWidget>(&finder(), "Button33")->isVisible()) << "no effect row";
    checkStep("voice sets shown");
    clickVoicePanel();
    EXPECT_TRUE(grid.isVisible());
    checkStep("voice sets closed");

    // The same in the real program on the same folder, the Music Finder
    // opened from the main window and the tree switched on with the mouse:
    // each showing draws the tree alone where the grid was, also after
    // "Voice Off" and "Voice On" again, and in the window left and opened
    // anew (which comes back with the grid).
    clickVoicePanel();
    const QRect tree = control<QWidget>(&finder(), "TreeView1")->geometry();
    const QRect gridArea = grid.geometry();
    clickVoicePanel();
    const QWidget* finderButton = control<QWidget>(&main(), "Button10");
    const QPoint finderAt = finderButton->mapTo(&main(), finderButton->rect().center());
    const QWidget* panel = control<QWidget>(&finder(), "Panel1");
    const QPoint panelAt = panel->mapTo(&finder(), QPoint(6, 6));
    const QWidget* exitButton = control<QWidget>(&finder(), "BitBtn3");
    const QPoint exitAt = exitButton->mapTo(&finder(), exitButton->rect().center());
    const QString finderTitle = finder().windowTitle();
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow mainWindow = startTheRealProgram(x);
    ASSERT_NE(mainWindow.id, 0u);
    const auto openRealFinder = [&] {
        x.click(mainWindow.client.x() + finderAt.x(), mainWindow.client.y() + finderAt.y());
        return shownWindow(x, finderTitle);
    };
    const auto clickPanel = [&](const ClientWindow& w) {
        waitForSteadyContents(x, w.id);
        x.click(w.client.x() + panelAt.x(), w.client.y() + panelAt.y());
    };
    ClientWindow shown = openRealFinder();
    ASSERT_NE(shown.id, 0u) << qPrintable(stackText(x));
    clickPanel(shown); // "Voice On"
    expectNoGridLeftOfTheTree(x, shown.id, tree, gridArea, "the tree switched on");
    clickPanel(shown); // "Voice Off"
    clickPanel(shown); // "Voice On"
    expectNoGridLeftOfTheTree(x, shown.id, tree, gridArea, "the tree switched on a second time");
    x.click(shown.client.x() + exitAt.x(), shown.client.y() + exitAt.y());
    waitUntil([&] { return shownWindow(x, finderTitle, 300).id == 0; });
    shown = openRealFinder();
    ASSERT_NE(shown.id, 0u) << qPrintable(stackText(x));
    clickPanel(shown); // "Voice On"
    expectNoGridLeftOfTheTree(x, shown.id, tree, gridArea, "the tree switched on in the Music Finder opened again");
}

// A second list attached onto the table after a song was performed: the
// program's own hold on the table never refuses it, and after the restart
// the table holds the old records and the new one.
TEST_F(MusicFinder, ASecondListIsAttachedOntoTheTableAfterASong)
{
    attachTheSpreadsheet();
    ASSERT_FALSE(HasFatalFailure());
    click(&finder(), "BitBtn3"); // the Music Finder's "Exit"
    performASong();
    ASSERT_FALSE(HasFatalFailure());
    openFinder();
    ASSERT_FALSE(HasFatalFailure());
    const QString csv = home.file(QStringLiteral("Stick/Zugabe & Tänze.csv"));
    writeFileBytes(csv, QStringLiteral("Title;Style;Tempo;Workstation;Info\r\n"
                                       "Über den Wolken;8BeatBallad;100;Tyros1;Zugabe\r\n")
                            .toUtf8());
    loadList(csv, "RadioButton1"); // "Attach"
    ASSERT_FALSE(HasFatalFailure());
    const QStringList records = tableRecords(settings().setup.musicFinderFolder + QStringLiteral("/MfdV13.dbf"));
    EXPECT_EQ(records.size(), 3) << qPrintable(records.join('\n'));
    EXPECT_TRUE(records.contains(QStringLiteral("UeberDenWolken;8BeatBallad;100;Tyros1"))) << qPrintable(records.join('\n'));
    EXPECT_EQ(control<QTableView>(&finder(), "DBGrid1")->model()->rowCount(), 3);
}

// The set list open and a song added to it with "+", then a list imported
// into the Music Finder: the import hides the program's windows, the list's
// among them, and restarts the program. The restart closes the open list
// through its own Exit first, so the file holds the added entry.
TEST_F(MusicFinder, TheImportsRestartWritesTheOpenPlaylistFirst)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    buildPlaylist(QStringLiteral("Probe"), QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure());
    const QString listFile = playlistFile(QStringLiteral("Probe"));
    const QList<playlist::PlaylistEntry> built = playlist::readPlaylistEntries(readFileBytes(listFile));
    ASSERT_FALSE(built.isEmpty());

    QListWidget* chooser = main().listBox7();
    ASSERT_TRUE(waitUntil([&] {
        if (!chooser->isVisible())
            click(&main(), "Button9"); // "Playlist"
        return chooser->isVisible();
    }));
    const QList<QListWidgetItem*> found = chooser->findItems(QStringLiteral("Probe"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    doubleClickIn(*chooser, chooser->indexFromItem(found.first()));
    playlist::ui::TForm4& list = *windows().Form4;
    ASSERT_TRUE(waitUntil([&] { return list.isVisible(); }));
    QAbstractItemModel& entries = *list.DBGrid1->model();
    const int before = entries.rowCount();

    // The first song as a whole bank, which the list of memories 1 does not hold.
    const JourneySong& song = journeySongs().first();
    songdb::ui::SongGrid& grid = *main().songGrid();
    const int row = gridRow(song.bank);
    ASSERT_GE(row, 0) << qPrintable(gridText());
    clickIn(grid, grid.model()->index(row, 2));
    watcher->answer(QStringLiteral("is already in the playlist"), true);
    list.DBNavigator1->button(playlist::ui::PlaylistNavigator::nbInsert)->click();
    ASSERT_TRUE(waitUntil([&] { return entries.rowCount() == before + 1; }))
        << qPrintable(watcher->take().join('\n'));
    checkStep("a song added to the list");
    EXPECT_EQ(playlist::readPlaylistEntries(readFileBytes(listFile)), built);

    const QString csv = home.file(QStringLiteral("Stick/Music Finder & Lieder!.csv"));
    QDir().mkpath(QFileInfo(csv).path());
    writeFileBytes(csv, journeyMusicFinderCsv());
    openFinder();
    ASSERT_FALSE(HasFatalFailure());
    loadList(csv, "RadioButton2"); // "Replace": a new table, and the restart
    ASSERT_FALSE(HasFatalFailure());

    const QList<playlist::PlaylistEntry> written = playlist::readPlaylistEntries(readFileBytes(listFile));
    ASSERT_EQ(written.size(), built.size() + 1) << readFileBytes(listFile).constData();
    QList<playlist::PlaylistEntry> added = written;
    for (const playlist::PlaylistEntry& entry : built)
        added.removeOne(entry);
    ASSERT_EQ(added.size(), 1) << readFileBytes(listFile).constData();
    EXPECT_TRUE(added.first().FILEPATH.endsWith(song.bank.toUtf8())) << added.first().FILEPATH.constData();
    EXPECT_EQ(added.first().REGIST, QByteArray("OFF"));
}

TEST_F(MusicFinder, TheSpreadsheetsUmlautsReachTheRecordsInfo)
{
    attachTheSpreadsheet();
    ASSERT_FALSE(HasFatalFailure());
    const int row = rowWith(QStringLiteral("Stunden"));
    ASSERT_GE(row, 0);
    EXPECT_TRUE(rowText(row).contains(QStringLiteral("Walzer f\u00FCr K\u00F6ln"))) << qPrintable(rowText(row));
}

TEST_F(MusicFinder, ARecordEditedAndPostedIsExportedAsTheKeyboardsFile)
{
    attachTheSpreadsheet();
    ASSERT_FALSE(HasFatalFailure());
    QTableView& grid = *control<QTableView>(&finder(), "DBGrid1");
    const int row = rowWith(QStringLiteral("BlueMoon"));
    ASSERT_GE(row, 0) << qPrintable(rowText(0));

    // The record clicked, Edit on the navigator, a new tempo, Post.
    clickIn(grid, grid.model()->index(row, 0));
    auto* navigator = control<foundation::ui::DbNavigator>(&finder(), "DBNavigator1");
    ASSERT_NE(navigator, nullptr);
    QToolButton* edit = navigator->button(foundation::ui::DbNavigator::nbEdit);
    ASSERT_TRUE(edit->isVisible()) << "no Edit after the record was clicked";
    edit->click();
    QCoreApplication::processEvents();
    QLineEdit* tempo = control<QLineEdit>(&finder(), "Edit7");
    ASSERT_TRUE(tempo->isVisible()) << "the edit panel did not open";
    EXPECT_EQ(tempo->text().toStdString(), "120");
    checkStep("edit panel opened");
    type(tempo, QStringLiteral("132"));
    click(&finder(), "BitBtn1"); // "Post"
    checkStep("record posted");
    const int posted = rowWith(QStringLiteral("BlueMoon"));
    ASSERT_GE(posted, 0);
    EXPECT_TRUE(rowText(posted).contains(QStringLiteral("|132|"))) << qPrintable(rowText(posted));
    const QString tablePath = settings().setup.musicFinderFolder + QStringLiteral("/MfdV13.dbf");
    const QStringList records = tableRecords(tablePath);
    EXPECT_TRUE(records.contains(QStringLiteral("BlueMoon;8BeatBallad;132;Tyros1"))) << qPrintable(records.join('\n'));
    EXPECT_TRUE(records.contains(QStringLiteral("SchoeneStunden;8BeatBallad;96;Tyros1"))) << qPrintable(records.join('\n'));

    // "Export" as "MusicFinderFile.Mfd" for the first Tyros.
    click(&finder(), "Button4");
    musicfinder::ui::TForm8& exporting = *windows().Form8;
    ASSERT_TRUE(waitUntil([&] { return exporting.isVisible(); }));
    checkStep("Export opened");
    control<QRadioButton>(&exporting, "RadioButton5")->click();
    QComboBox* model = control<QComboBox>(&exporting, "ComboBox1");
    ASSERT_TRUE(model->isEnabled());
    model->setCurrentIndex(model->findText(QStringLiteral("Tyros 1")));
    ASSERT_EQ(model->currentIndex(), 0);
    const QString mfd = home.file(QStringLiteral("Stick/Lieder & T\u00E4nze!.mfd"));
    program->dialogs.answers.push_back(mfd);
    watcher->take();
    click(&exporting, "Button2"); // "Execute"
    ASSERT_TRUE(waitUntil([&] { return !exporting.isVisible() && finder().isEnabled(); }));
    checkStep("exported");
    ASSERT_TRUE(QFileInfo::exists(mfd)) << qPrintable(watcher->take().join('\n'));

    // The program's own reader turns the file into its list again: the
    // records as the table holds them for that model.
    QTemporaryDir readerDir;
    musicfinder::MfdReadLinks reader;
    reader.programDir = readerDir.path() + QLatin1Char('/');
    reader.styles = &program->session->catalogues().styles;
    reader.askManufacturer = [](const QString&, const QString&, const QString&) { return QStringLiteral("Me"); };
    QStringList said;
    reader.show = [&said](const foundation::UserMessage& m) { said << m.key; };
    ASSERT_TRUE(musicfinder::ConvertMfdToCsv(mfd, reader)) << qPrintable(said.join(' '));
    QList<QByteArray> lines = readFileBytes(musicfinder::mfdTempCsvPath(reader.programDir)).split('\n');
    ASSERT_GE(lines.size(), 2);
    lines.removeFirst(); // the list's header
    if (lines.last().isEmpty())
        lines.removeLast();
    QStringList converted;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> f = line.trimmed().split(';');
        ASSERT_GE(f.size(), 7) << line.constData();
        converted << QStringList{QString::fromLatin1(f[0]), QString::fromLatin1(f[1]).trimmed(),
                                 QString::fromLatin1(f[2]), QString::fromLatin1(f[6])}
                         .join(QLatin1Char(';'));
    }
    // The file keeps the table's order; the comparison does not depend on it.
    QStringList expected = records;
    expected.sort();
    converted.sort();
    EXPECT_EQ(converted, expected);
}

} // namespace
} // namespace brenkolt::test
