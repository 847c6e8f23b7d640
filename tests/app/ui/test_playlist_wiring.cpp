// The main window's playlist chooser opens the picked list in the Playlist
// window, built from the playlist file over the program's own folders.

#include "foundation/app_context.h"
#include "foundation/midi_port_control.h"
#include "foundation/startup_services.h"
#include "app/ui/window_set.h"
#include "app/ui/window_wiring.h"
#include "perform/display_mode_state.h"
#include "perform/media_player.h"
#include "app/ui/main_media_playback.h"
#include "app/ui/performance_parts.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"
#include "playlist/playlist_controller.h"
#include "playlist/playlist_lists.h"
#include "playlist/ui/tform4.h"
#include "perform/main_timers.h"
#include "platform/dbf/table.h"
#include "app/ui/main_song_list.h"
#include "songdb/song_database.h"
#include "songdb/ui/song_grid.h"
#include "songdb/ui/song_grid_model.h"
#include "app/ui/tform1.h"
#include "script/ui/tform16.h"
#include "tests/app/ui/layout_faults.h"
#include "tests/app/ui/live_playlist.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/song_table_builder.h"
#include "tests/support/temp_home.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace brenkolt::test {
namespace {

class PlaylistWiring : public WiredWindowsTest {
protected:
    PlaylistWiring()
    {
        foundation::SetupValues& setup = context.settings.setup;
        setup.dbFolder = home.file(QStringLiteral("Db"));
        setup.bankFolder = home.file(QStringLiteral("Bank"));
        setup.playlistFolder = home.file(QStringLiteral("Playlist"));
        context.settings.WorkstationBankDir = QStringLiteral("I:\\Bank");
        for (const QString& folder : {setup.dbFolder, setup.bankFolder, setup.playlistFolder})
            QDir().mkpath(folder);
    }

    void writeSongsAndPlaylist() { writeLivePlaylist(context.settings.setup); }
    void openLiveFromTheChooser() { test::openLiveFromTheChooser(*windows->Form2); }
};

TEST_F(PlaylistWiring, DoubleClickInTheChooserShowsThePlaylistWithItsEntries)
{
    writeSongsAndPlaylist();
    start();
    playlist::ui::TForm4& playlistWindow = *windows->Form4;
    ASSERT_FALSE(playlistWindow.isVisible());

    QListWidget& chooser = *windows->Form2->findChild<QListWidget*>(QStringLiteral("ListBox7"));
    chooser.addItem(QStringLiteral("Live"));
    chooser.setCurrentRow(0);
    emit chooser.itemDoubleClicked(chooser.item(0));

    EXPECT_TRUE(playlistWindow.isVisible());
    EXPECT_EQ(wiring->playlistController()->PlaylistName, QStringLiteral("Live"));
    EXPECT_EQ(playlistWindow.windowTitle(), QStringLiteral("Playlist \"Live\" sorted by SNR"));
    QAbstractItemModel* model = playlistWindow.DBGrid1->model();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 2);
    QStringList titles;
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            if (model->index(row, column).data().toString().trimmed() == QLatin1String("Waterloo")
                || model->index(row, column).data().toString().trimmed() == QLatin1String("Bohemian"))
                titles << model->index(row, column).data().toString().trimmed();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Waterloo"), QStringLiteral("Bohemian")}));
}

// A list kept in a sub-folder of the playlist folder, holding an entry titled
// "MAIN TITLE" (a bank named in capitals, as keyboards write them): Create
// Database's playlist check reads and writes it where it lies and makes no
// list beside it; the chooser lists it once by its bare name and opens it;
// the Playlist window's Exit writes it back whole. A list without a header
// whose first entry is a bank titled "TITLE" keeps that entry through the
// check.
TEST_F(PlaylistWiring, AListInASubFolderIsCheckedAndPlayedWhereItLiesWithEveryEntry)
{
    writeSongsAndPlaylist();
    foundation::SetupValues& setup = context.settings.setup;
    writeFileBytes(setup.bankFolder + QStringLiteral("/Pop/MAIN TITLE.RGT"),
                   BankBuilder().memory(bankNameItem("MAIN TITLE")).memory(bankNameItem("Reg")).build());
    const QString sub = setup.playlistFolder + QStringLiteral("/Sub/Unter.tsv");
    const QString beside = setup.playlistFolder + QStringLiteral("/Unter.tsv");
    const QByteArray list = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                            "MAIN TITLE\tI:/Bank/Pop/MAIN TITLE.RGT\t1\tOFF\n"
                            "Waterloo\tI:/Bank/Pop/Abba.RGT\t1\tOFF\n";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(sub).path()));
    writeFileBytes(sub, list);
    writeFileBytes(setup.bankFolder + QStringLiteral("/Pop/Blue Moon.RGT"),
                   BankBuilder().memory(bankNameItem("Blue Moon")).build());
    const QString headerless = setup.playlistFolder + QStringLiteral("/Ohne.tsv");
    const QByteArray headerlessEntries = "TITLE\tI:/Bank/Pop/Blue Moon.RGT\t0\tOFF\n"
                                         "Waterloo\tI:/Bank/Pop/Abba.RGT\t1\tOFF\n";
    writeFileBytes(headerless, headerlessEntries);
    // Setup as Create Database needs it: a keyboard, Doc and PDF folders.
    setup.keyboardType = int(foundation::setupKeyboardTypes().indexOf(QStringLiteral("Genos 2")));
    setup.docFolder = home.file(QStringLiteral("Doc"));
    setup.pdfFolder = home.file(QStringLiteral("PDF"));
    for (const QString& folder : {setup.docFolder, setup.pdfFolder})
        ASSERT_TRUE(QDir().mkpath(folder));
    start();

    messages.answerNext(true);  // build the database?
    messages.answerNext(false); // no default bank: choose one?
    messages.answerNext(true);  // check the playlists?
    messages.answerNext(false); // delete the entries of "Live" whose memory is gone?
    main().findChild<QAction*>(QStringLiteral("MenuItem5"))->trigger();
    EXPECT_EQ(messages.pendingAnswers(), 0) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(readFileBytes(sub), list);
    EXPECT_FALSE(QFileInfo::exists(beside));
    EXPECT_FALSE(messages.anyTextContains(beside)) << messages.texts().join('\n').toStdString();
    // Written back with the header the exporter always writes, and every entry.
    EXPECT_EQ(readFileBytes(headerless), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n" + headerlessEntries);
    EXPECT_FALSE(QFileInfo::exists(headerless + QStringLiteral(".bak")));

    // The chooser's list, as the main window's "Playlist" button fills it.
    QStringList names;
    playlist::FillPlaylistNames(names, session->playlistContext());
    EXPECT_EQ(names.count(QStringLiteral("Unter")), 1) << names.join('|').toStdString();
    QListWidget& chooser = *main().findChild<QListWidget*>(QStringLiteral("ListBox7"));
    chooser.clear();
    chooser.addItems(names);
    const QList<QListWidgetItem*> listed = chooser.findItems(QStringLiteral("Unter"), Qt::MatchExactly);
    ASSERT_EQ(listed.size(), 1);
    chooser.setCurrentItem(listed.first());
    emit chooser.itemDoubleClicked(listed.first());
    playlist::ui::TForm4& playlistWindow = *windows->Form4;
    ASSERT_TRUE(playlistWindow.isVisible());
    EXPECT_EQ(playlistWindow.DBGrid1->model()->rowCount(), 2);
    playlistWindow.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->click(); // "Exit"
    EXPECT_EQ(readFileBytes(sub), list);
    EXPECT_FALSE(QFileInfo::exists(beside));
}

// Two lists of one name, in the playlist folder and in a sub-folder: the
// chooser names them apart, and each opens and writes back its own file.
TEST_F(PlaylistWiring, ListsOfOneNameInTwoFoldersOpenEachItsOwnFile)
{
    writeSongsAndPlaylist();
    const QString folder = context.settings.setup.playlistFolder;
    const QByteArray header = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";
    const QList<std::pair<QString, QByteArray>> lists{
        {QStringLiteral("Unter"), header + "Waterloo\tI:/Bank/Pop/Abba.RGT\t1\tOFF\n"},
        {QStringLiteral("Sub/Unter"),
         header + "Waterloo\tI:/Bank/Pop/Abba.RGT\t1\tOFF\nBohemian\tI:/Bank/Rock/Queen.RGT\t1\tOFF\n"},
    };
    for (const auto& [name, bytes] : lists) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder + QLatin1Char('/') + name).path()));
        writeFileBytes(folder + QLatin1Char('/') + name + QStringLiteral(".tsv"), bytes);
    }
    start();
    QListWidget& chooser = *main().findChild<QListWidget*>(QStringLiteral("ListBox7"));
    playlist::ui::TForm4& playlistWindow = *windows->Form4;
    for (const auto& [name, bytes] : lists) {
        SCOPED_TRACE(name.toStdString());
        // The chooser's list, as the main window's "Playlist" button fills it.
        QStringList names;
        playlist::FillPlaylistNames(names, session->playlistContext());
        chooser.clear();
        chooser.addItems(names);
        const QList<QListWidgetItem*> listed = chooser.findItems(name, Qt::MatchExactly);
        ASSERT_EQ(listed.size(), 1);
        chooser.setCurrentItem(listed.first());
        emit chooser.itemDoubleClicked(listed.first());
        ASSERT_TRUE(playlistWindow.isVisible());
        EXPECT_EQ(playlistWindow.DBGrid1->model()->rowCount(), int(bytes.count('\n')) - 1);
        EXPECT_TRUE(playlistWindow.windowTitle().contains(name)) << playlistWindow.windowTitle().toStdString();
        playlistWindow.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->click(); // "Exit"
        EXPECT_EQ(readFileBytes(folder + QLatin1Char('/') + name + QStringLiteral(".tsv")), bytes);
    }
}

// The Playlist window names its list one way only, with the order it shows:
// opening the list again while it is shown, after sorting it by title, never
// shows the bare quoted name.
TEST_F(PlaylistWiring, ThePlaylistTitleAlwaysNamesItsOrder)
{
    writeSongsAndPlaylist();
    start();
    playlist::ui::TForm4& playlistWindow = *windows->Form4;
    QStringList shownTitles;
    QObject::connect(&playlistWindow, &QWidget::windowTitleChanged, &playlistWindow,
                     [&](const QString& title) {
                         if (playlistWindow.isVisible())
                             shownTitles << title;
                     });
    openLiveFromTheChooser();
    ASSERT_TRUE(playlistWindow.isVisible());
    wiring->playlistController()->titleClick(QStringLiteral("TITLE"), false);
    EXPECT_EQ(playlistWindow.windowTitle(), QStringLiteral("Playlist \"Live\" sorted by TITLE"));
    openLiveFromTheChooser();
    EXPECT_EQ(playlistWindow.windowTitle(), QStringLiteral("Playlist \"Live\" sorted by SNR"));
    ASSERT_FALSE(shownTitles.isEmpty());
    static const QRegularExpression oneForm(QStringLiteral("^Playlist \"Live\" sorted by (SNR|TITLE)$"));
    for (const QString& title : shownTitles)
        EXPECT_TRUE(oneForm.match(title).hasMatch()) << qPrintable(title);
}

// On the small laptop's screen the Playlist window opens whole, its frame
// 20 pixels below the top and 20 in from the right, with the bottom strip free
// for the shortcut bar: the grid gets shorter, and nothing has to pull the
// window back once it is framed.
TEST_F(PlaylistWiring, OnASmallScreenThePlaylistOpensWholeWithTheBottomStripFree)
{
    desktop.setScreens({{QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 768)}});
    writeSongsAndPlaylist();
    start();
    openLiveFromTheChooser();
    playlist::ui::TForm4& playlistWindow = *windows->Form4;
    ASSERT_TRUE(playlistWindow.isVisible());
    QCoreApplication::processEvents();
    const QRect framed = playlistWindow.frameGeometry();
    EXPECT_EQ(framed.top(), 20);
    EXPECT_EQ(framed.right(), 1366 - 1 - 20);
    EXPECT_LE(framed.bottom(), 768 - 1 - 40) << "framed " << framed.height() << " px high";
    const QStringList faults = layoutFaults(&playlistWindow);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));
}

// After a playlist was played and left through its "Exit", no tool is refused
// as if the playlist were still running.
TEST_F(PlaylistWiring, ExitFromThePlaylistLetsEveryToolOpenAgain)
{
    writeSongsAndPlaylist();
    start();
    playlist::ui::TForm4& playlistWindow = *windows->Form4;
    openLiveFromTheChooser();
    ASSERT_TRUE(playlistWindow.isVisible());
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Playlist"));

    playlistWindow.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->click(); // "Exit"
    EXPECT_FALSE(playlistWindow.isVisible());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());

    const QString refusal = context.text(QStringLiteral("2244")).section(QLatin1Char('"'), 0, 0);
    main().MenuItem3Click(); // "Setup"
    EXPECT_TRUE(windows->Form1->isVisible());
    EXPECT_FALSE(messages.anyTextContains(refusal)) << messages.texts().join('\n').toStdString();
    windows->Form1->Button17Click(); // Setup's "Cancel"

    main().MenuItem22Click(); // "Monitor/Create scripts"
    EXPECT_TRUE(windows->Form16->isVisible());
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Monitor/Create scripts"));
    EXPECT_FALSE(messages.anyTextContains(refusal)) << messages.texts().join('\n').toStdString();
}

// "Exit" writes the playlist back with the line end the file has: CR LF
// stays CR LF, LF stays LF.
TEST_F(PlaylistWiring, ExitWritesThePlaylistBackWithItsOwnLineEnd)
{
    writeSongsAndPlaylist();
    start();
    playlist::ui::TForm4& playlistWindow = *windows->Form4;
    const QString live = context.settings.setup.playlistFolder + QStringLiteral("/Live.tsv");
    const QByteArray lf = readFileBytes(live);
    for (const QByteArray& file : {QByteArray(lf).replace("\n", "\r\n"), lf}) {
        writeFileBytes(live, file);
        openLiveFromTheChooser();
        ASSERT_TRUE(playlistWindow.isVisible());
        playlistWindow.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->click(); // "Exit"
        EXPECT_FALSE(playlistWindow.isVisible());
        EXPECT_EQ(readFileBytes(live), file);
    }
}

// The main grid shows the song the playlist performed: after a double-click
// on an entry and after "Next" (which puts the main window's bank-only view
// back, where a memory row is hidden) the grid's current row is that song's
// row, or its bank row, and the jump box holds the same song.
TEST_F(PlaylistWiring, TheMainGridFollowsTheSongThePlaylistPerformed)
{
    SongTableBuilder songs;
    songs.bank("Pop", "Hey Jude.RGT", {"Jude Intro", "Jude Coda"});
    songs.bank("Pop", "Your Song.RGT", {"Song Intro", "Song Ballad"});
    songs.bank("Rock", "Angels.RGT", {"Angels Intro"});
    QString error;
    ASSERT_TRUE(songs.write(context.settings.setup.dbFolder, &error)) << error.toStdString();
    ASSERT_TRUE(songs.createBankFiles(context.settings.setup.bankFolder));
    writeFileBytes(context.settings.setup.playlistFolder + QStringLiteral("/Live.tsv"),
                   "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                   "Hey Jude (2)\tI:/Bank/Pop/Hey Jude.RGT\t1\tOFF\n"
                   "Your Song (1)\tI:/Bank/Pop/Your Song.RGT\t0\tOFF\n");
    // Folders and a viewer, so that a song may be performed.
    foundation::SetupValues& setup = context.settings.setup;
    setup.pdfFolder = home.file(QStringLiteral("Pdf"));
    setup.docFolder = home.file(QStringLiteral("Doc"));
    setup.pdfViewer = home.file(QStringLiteral("pdfview"));
    start();
    main().show();
    songdb::SongDatabase& database = main().songList().database();
    ASSERT_TRUE(database.OpenSongDatabase().isEmpty());
    database.reapplyFilter("REG=\"BF\"");
    // The main window's "Playlist" button opens the chooser; the window then
    // keeps the main window's view to put back.
    clock.advance(4 * perform::kFollowingTickMs);
    main().findChild<QPushButton*>(QStringLiteral("Button9"))->click();
    openLiveFromTheChooser();
    playlist::ui::TForm4& playlistWindow = *windows->Form4;
    ASSERT_TRUE(playlistWindow.isVisible());

    // The grid's current row, read from the grid itself.
    songdb::ui::SongGrid& grid = *main().songGrid();
    const auto gridSong = [&] {
        const QModelIndex current = grid.currentIndex();
        if (!current.isValid())
            return QString();
        const int recNo = grid.model()->data(current, songdb::ui::SongGridModel::RecNoRole).toInt();
        const platform::dbf::Table& regs = *database.Dbf1();
        return QString::fromUtf8(regs.recordValue(recNo, regs.fieldIndex("BANK")).trimmed()) + QLatin1Char('#')
            + QString::fromUtf8(regs.recordValue(recNo, regs.fieldIndex("SNR")).trimmed());
    };

    // Hey Jude's second memory is row 3; the double-click puts the bank-only
    // view back as "Next" does, so the grid stands on the song's bank row.
    QTableView& entries = *playlistWindow.DBGrid1;
    entries.setCurrentIndex(entries.model()->index(0, 1));
    emit entries.doubleClicked(entries.currentIndex());
    EXPECT_EQ(main().edit4()->text().trimmed(), QStringLiteral("3"));
    EXPECT_EQ(gridSong(), QStringLiteral("Hey Jude.RGT#1"));

    // "Next" performs Your Song's first memory (row 5); the bank-only view the
    // main window had before hides it, so the grid stands on its bank row, not
    // on the bank after it.
    playlistWindow.findChild<QPushButton*>(QStringLiteral("BitBtn3"))->click();
    EXPECT_EQ(main().edit4()->text().trimmed(), QStringLiteral("5"));
    EXPECT_EQ(gridSong(), QStringLiteral("Your Song.RGT#4"));
    EXPECT_EQ(database.value("SNR").trimmed(), QByteArray("4"));

    // The list highlights the entry it performed.
    const auto highlighted = [&] {
        QList<int> rows;
        for (const QModelIndex& index : entries.selectionModel()->selectedRows())
            rows << index.row();
        return rows;
    };
    EXPECT_EQ(highlighted(), QList<int>{1});

    // "Next" past the list's end: the highlight and the grid stay on the
    // song performed last.
    playlistWindow.findChild<QPushButton*>(QStringLiteral("BitBtn3"))->click();
    EXPECT_EQ(highlighted(), QList<int>{1});
    EXPECT_EQ(main().edit4()->text().trimmed(), QStringLiteral("5"));
    EXPECT_EQ(gridSong(), QStringLiteral("Your Song.RGT#4"));

    // Exit keeps it there too.
    playlistWindow.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->click();
    EXPECT_EQ(gridSong(), QStringLiteral("Your Song.RGT#4"));
}

// The note that old lists cannot be converted without the workstation bank
// folder comes only when there is an old list (*.lst) to convert, not at
// every opening of the chooser.
TEST_F(PlaylistWiring, TheOldListNoteComesOnlyWithAnOldList)
{
    writeSongsAndPlaylist();
    // Neither the Sync window nor the configuration names the keyboard's
    // bank folder.
    context.settings.WorkstationBankDir = QString();
    context.settings.setup.bankFolder = QStringLiteral(">> Select");
    start();
    main().show();
    ASSERT_TRUE(main().songList().database().OpenSongDatabase().isEmpty());
    QPushButton& playlistButton = *main().findChild<QPushButton*>(QStringLiteral("Button9"));
    QListWidget& chooser = *main().findChild<QListWidget*>(QStringLiteral("ListBox7"));
    const QString note = context.text(QStringLiteral("2356"));
    // The button takes a click only a while after the one before.
    const auto click = [&] {
        clock.advance(4 * perform::kFollowingTickMs);
        playlistButton.click();
    };

    click();
    ASSERT_TRUE(chooser.isVisible());
    EXPECT_FALSE(messages.anyTextContains(note)) << messages.texts().join('\n').toStdString();
    click();
    ASSERT_FALSE(chooser.isVisible());

    writeFileBytes(context.settings.setup.dbFolder + QStringLiteral("/Gig.lst"), "1;A;Pop;2;Abba.RGT;;OFF\n");
    click();
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_TRUE(messages.anyTextContains(note)) << messages.texts().join('\n').toStdString();
}

// "Erase List" closes the Playlist window with its list gone: the tools the
// menu opens are not refused as if the playlist were still running.
TEST_F(PlaylistWiring, EraseListLetsEveryToolOpenAgain)
{
    writeSongsAndPlaylist();
    start();
    playlist::ui::TForm4& playlistWindow = *windows->Form4;
    openLiveFromTheChooser();
    ASSERT_TRUE(playlistWindow.isVisible());
    ASSERT_EQ(main().ActiveFunctionName, QStringLiteral("Playlist"));

    messages.answerNext(true);
    playlistWindow.findChild<QPushButton*>(QStringLiteral("Button4"))->click(); // "Erase List"
    EXPECT_FALSE(playlistWindow.isVisible());
    EXPECT_FALSE(QFileInfo::exists(context.settings.setup.playlistFolder + QStringLiteral("/Live.tsv")));
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());

    const QString refusal = context.text(QStringLiteral("2244")).section(QLatin1Char('"'), 0, 0);
    main().MenuItem22Click(); // "Monitor/Create scripts"
    EXPECT_TRUE(windows->Form16->isVisible());
    EXPECT_FALSE(messages.anyTextContains(refusal)) << messages.texts().join('\n').toStdString();
}

// The pointer over the list brings the window forward only while nothing
// else holds the musician's attention.
TEST_F(PlaylistWiring, ThePointerOverTheListBringsItForwardOnlyWhileNothingElseHoldsTheStage)
{
    start();
    playlist::ui::TForm4& playlistWindow = *windows->Form4;
    ASSERT_TRUE(playlistWindow.mayComeForward);
    app::ui::PerformanceParts& parts = *wiring->performance();
    perform::PlaybackState& playback = wiring->mediaPlayback()->player().state();
    EXPECT_TRUE(playlistWindow.mayComeForward());
    const std::pair<const char*, std::function<void(bool)>> holders[] = {
        {"Setup shown", [&](bool on) { windows->Form1->setVisible(on); }},
        {"display mode", [&](bool on) { parts.display.DisplayModeActive = on; }},
        {"external player", [&](bool on) { playback.ExternalPlayerRunning = on; }},
        {"Music Finder from display mode", [&](bool on) { parts.display.MusicFinderFromDisplayMode = on; }},
    };
    for (const auto& [name, hold] : holders) {
        hold(true);
        EXPECT_FALSE(playlistWindow.mayComeForward()) << name;
        hold(false);
        EXPECT_TRUE(playlistWindow.mayComeForward()) << name;
    }
}

} // namespace
} // namespace brenkolt::test
