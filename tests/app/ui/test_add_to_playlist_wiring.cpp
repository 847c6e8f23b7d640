// "Add to playlist" in the program: display mode's key opens it with the
// playlists listed, a double-click adds the selected song, "+ New list" makes
// a playlist, and the pointer leaving the window resumes display mode.

#include "app/ui/performance_parts.h"
#include "foundation/last_config.h"
#include "perform/display_mode.h"
#include "perform/display_mode_state.h"
#include "platform/dbf/table.h"
#include "playlist/ui/tform18.h"
#include "songdb/song_database.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/support/null_rename_view.h"
#include "tests/support/qt_print.h"
#include "tests/support/unwritable_file.h"
#include "platform/clock/virtual_clock.h"
#include "songdb/song_tables.h"
#include "sync/name_cleaner.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

const QByteArray kHeader = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";

class AddToPlaylistWiring : public ProgramWiring {
protected:
    void SetUp() override
    {
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        home.write(QStringLiteral("Usb1/PlayList/Live.tsv"), kHeader);
        startProgram();
        openSongTable();
        context.settings.WorkstationBankDir = QStringLiteral("E:\\Bank");
    }

    playlist::ui::TForm18& form() { return *windows->Form18; }
    QStringList listed()
    {
        QStringList names;
        for (int i = 0; i < form().ListBox1->count(); ++i)
            names << form().ListBox1->item(i)->text();
        return names;
    }
    void doubleClick(const QString& name)
    {
        const QList<QListWidgetItem*> items = form().ListBox1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << qPrintable(name);
        form().ListBox1->setCurrentItem(items.first());
        form().ListBox1DblClick();
    }
    // Display mode as a performed song leaves it, then its key for the window.
    void openByKey()
    {
        perform::DisplayMode& mode = *wiring->performance()->displayMode;
        mode.StartDisplayHooks();
        ASSERT_TRUE(wiring->performance()->display.DisplayModeActive);
        desktopWindows.pressKey({'A', false, false});
        QCoreApplication::processEvents();
    }
    // The window opened by its key over the Beatles bank's row, as the grid
    // selected it; the row added to the list with the viewer and drive chosen.
    void addTheBeatlesBankTo(const QString& list, const QString& viewer)
    {
        openByKey();
        selectTheBeatlesRow();
        form().ComboBox1->setCurrentText(viewer);
        form().ComboBox2->setCurrentText(QStringLiteral("I"));
        doubleClick(list);
    }
    void selectTheBeatlesRow()
    {
        platform::dbf::Table& songs = *session->songDatabase().Dbf1();
        ASSERT_TRUE(songs.first());
        while (songs.value("BANK") != "Beatles.S917.RGT")
            ASSERT_TRUE(songs.next());
    }
};

TEST_F(AddToPlaylistWiring, TheKeyOpensTheListAndADoubleClickAddsTheSelectedSong)
{
    openByKey();
    EXPECT_TRUE(form().isVisible());
    EXPECT_FALSE(wiring->performance()->display.DisplayModeActive);
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("Live"), QStringLiteral("+ New list")}));

    // The second bank's row, as the grid selected it.
    selectTheBeatlesRow();
    platform::dbf::Table& songs = *session->songDatabase().Dbf1();
    const int recNo = songs.RecNo();
    form().ComboBox1->setCurrentText(QStringLiteral("SCORE"));
    form().ComboBox2->setCurrentText(QStringLiteral("I"));
    doubleClick(QStringLiteral("Live"));
    EXPECT_EQ(home.read(QStringLiteral("Usb1/PlayList/Live.tsv")),
              kHeader + "Beatles.S917\tI:/Bank/Pop/Beatles.S917.RGT\tOFF\tSCORE\n");
    EXPECT_EQ(songs.RecNo(), recNo);
    // The note shows over the main window, for two seconds.
    ASSERT_FALSE(messages.records().empty());
    EXPECT_EQ(messages.records().back().routine, QStringLiteral("ShowTimedNote"));
    EXPECT_EQ(messages.records().back().owner, &main());
    EXPECT_EQ(messages.records().back().ms, 2000);

    // Once only, whichever viewer.
    form().ComboBox1->setCurrentText(QStringLiteral("OFF"));
    doubleClick(QStringLiteral("Live"));
    EXPECT_EQ(home.read(QStringLiteral("Usb1/PlayList/Live.tsv")),
              kHeader + "Beatles.S917\tI:/Bank/Pop/Beatles.S917.RGT\tOFF\tSCORE\n");
}

// Two lists of one name in different folders are listed apart, the one in
// a sub-folder by its path, and each double-click adds to its own file.
TEST_F(AddToPlaylistWiring, ListsOfOneNameInTwoFoldersAreListedApartAndEachGetsItsEntry)
{
    home.write(QStringLiteral("Usb1/PlayList/Unter.tsv"), kHeader);
    home.write(QStringLiteral("Usb1/PlayList/Sub/Unter.tsv"), kHeader);
    openByKey();
    QStringList names = listed();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("+ New list"), QStringLiteral("Live"), QStringLiteral("Sub/Unter"),
                                  QStringLiteral("Unter")}));
    const QByteArray entry = "Beatles.S917\tI:/Bank/Pop/Beatles.S917.RGT\tOFF\tOFF\n";
    selectTheBeatlesRow();
    form().ComboBox1->setCurrentText(QStringLiteral("OFF"));
    form().ComboBox2->setCurrentText(QStringLiteral("I"));
    doubleClick(QStringLiteral("Sub/Unter"));
    EXPECT_EQ(home.read(QStringLiteral("Usb1/PlayList/Sub/Unter.tsv")), kHeader + entry);
    EXPECT_EQ(home.read(QStringLiteral("Usb1/PlayList/Unter.tsv")), kHeader);
    doubleClick(QStringLiteral("Unter"));
    EXPECT_EQ(home.read(QStringLiteral("Usb1/PlayList/Unter.tsv")), kHeader + entry);
}

// A playlist written with CR LF gets the entry with CR LF, one written with
// LF (above) with LF: each keeps its own line end.
TEST_F(AddToPlaylistWiring, TheEntryTakesThePlaylistsOwnLineEnd)
{
    const QByteArray crlf = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\nTom’s & Süß\tI:/Bank/Pop/Tom.RGT\t1\tOFF\r\n";
    home.write(QString::fromUtf8("Usb1/PlayList/Gig’s & Süß.tsv"), crlf);
    addTheBeatlesBankTo(QString::fromUtf8("Gig’s & Süß"), QStringLiteral("OFF"));
    EXPECT_EQ(home.read(QString::fromUtf8("Usb1/PlayList/Gig’s & Süß.tsv")),
              crlf + "Beatles.S917\tI:/Bank/Pop/Beatles.S917.RGT\tOFF\tOFF\r\n");
}

// A renaming of banks waits for Gig2, which cannot be replaced, when the
// musician adds a song to "Live": the next open of the song database names
// Gig2 again and leaves the entry just added as it is, though it names a bank
// by a name the waiting renaming renamed away.
TEST_F(AddToPlaylistWiring, AnEntryAddedWhileARenamingWaitsIsNotRenamedAtTheNextOpen)
{
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    const QString bank = home.path() + QStringLiteral("Usb1/Bank");
    home.write(QStringLiteral("Usb1/PlayList/Gig2.tsv"), kHeader + "Abba\tI:/Bank/Pop/Abba.S917.RGT\t1\tOFF\n"
                                                                "Beatles\tI:/Bank/Pop/Beatles.S917.RGT\t1\tOFF\n");
    UnwritableFile gig2(home.path() + QStringLiteral("Usb1/PlayList/Gig2.tsv"));
    if (gig2.writable())
        GTEST_SKIP() << "no way to make a file unwritable here";
    {
        platform::VirtualClock clock;
        sync::NameCleaner cleaner(clock, &context.pump);
        sync::RenameRequest request;
        request.proposals = {QStringLiteral("0: /Pop/Beatles.S917.RGT >> Yesterday.S917.RGT"),
                             QStringLiteral("1: /Pop/Abba.S917.RGT >> Beatles.S917.RGT")};
        request.scanText = bank + QStringLiteral("/*.*");
        request.bankFolder = bank;
        request.playlists = &session->playlistContext();
        NullRenameView view;
        const sync::RenameOutcome outcome = cleaner.renameList(request, view);
        ASSERT_EQ(outcome.renamed, 2);
        ASSERT_EQ(outcome.completionMessages.size(), 1);
        ASSERT_EQ(outcome.completionMessages.front().key, QStringLiteral("15238"));
    }
    // The window's Exit builds the tables anew after the run, which takes
    // their stale mark away; this song table stands for one built before.
    songdb::clearSongTablesStale(context.settings.setup.dbFolder);
    // The song table still names the bank that now carries the name
    // Beatles.S917.RGT: its row is the one added.
    addTheBeatlesBankTo(QStringLiteral("Live"), QStringLiteral("OFF"));
    const QByteArray live = kHeader + "Beatles.S917\tI:/Bank/Pop/Beatles.S917.RGT\tOFF\tOFF\n";
    ASSERT_EQ(home.read(QStringLiteral("Usb1/PlayList/Live.tsv")), live);

    messages.clear();
    session->songDatabase().OpenSongDatabase();
    EXPECT_EQ(home.read(QStringLiteral("Usb1/PlayList/Live.tsv")), live);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().front().contains(QStringLiteral("do not yet follow the renamed banks")));
    EXPECT_TRUE(messages.texts().front().contains(QStringLiteral("Gig2")));
    EXPECT_TRUE(QFile::exists(home.path() + QStringLiteral("Usb1/DB/CleanerRename.journal")));
}

TEST_F(AddToPlaylistWiring, NewListAsksForTheNameAndListsIt)
{
    openByKey();
    auto answer = [](const QString& name) {
        QTimer::singleShot(0, [name] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Question"));
            EXPECT_EQ(box->labelText(), QStringLiteral("Playlist name?"));
            box->setTextValue(name);
            box->accept();
        });
    };
    answer(QStringLiteral("Summer"));
    doubleClick(QStringLiteral("+ New list"));
    EXPECT_EQ(home.read(QStringLiteral("Usb1/PlayList/Summer.tsv")), kHeader);
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("Live"), QStringLiteral("Summer"), QStringLiteral("+ New list")}));
    // The dialog took the pointer away, yet the window stays for the next pick.
    EXPECT_TRUE(form().isVisible());

    answer(QStringLiteral("../Elsewhere"));
    doubleClick(QStringLiteral("+ New list"));
    EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("Usb1/Elsewhere.tsv")));
    EXPECT_EQ(listed().size(), 3);
}

TEST_F(AddToPlaylistWiring, ThePointerLeavingTheWindowResumesDisplayMode)
{
    openByKey();
    ASSERT_TRUE(form().isVisible());
    // Opened without a busy name, it leaves the one another window holds.
    main().ActiveFunctionName = QStringLiteral("Change entries");
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&form(), &leave);
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(wiring->performance()->display.DisplayModeActive);
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Change entries"));

    // Asked to close, it only hides: the next key shows it again, list kept.
    desktopWindows.pressKey({'A', false, false});
    QCoreApplication::processEvents();
    EXPECT_TRUE(form().isVisible());
    EXPECT_FALSE(form().close());
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(wiring->performance()->display.DisplayModeActive);
}

// Display mode opens the window at the middle of the main window: with the main
// window in the lower right corner of the screen, it still opens inside the
// work area, on the small screen and on a full-HD one.
TEST_F(AddToPlaylistWiring, TheKeyOpensTheWindowInsideTheWorkArea)
{
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        const QRect whole(QPoint(0, 0), screen);
        const QRect workArea = whole.adjusted(0, 0, 0, -40);
        desktop.setScreens({{whole, workArea}});
        main().show();
        main().move(workArea.right() + 1 - main().frameGeometry().width(),
                    workArea.bottom() + 1 - main().frameGeometry().height());
        QCoreApplication::processEvents();
        ASSERT_TRUE(workArea.contains(main().frameGeometry())) << screen.width();
        openByKey();
        ASSERT_TRUE(form().isVisible());
        const QRect frame = form().frameGeometry();
        EXPECT_TRUE(workArea.contains(frame)) << screen.width() << "x" << screen.height() << ": " << frame.x()
                                              << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        form().hide();
        main().ActiveFunctionName.clear();
    }
}

} // namespace
} // namespace brenkolt::test
