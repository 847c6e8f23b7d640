// The song grid among the program's real windows: what the pointer entering
// and leaving it does to the stage, what a cell click puts back around it, the
// name edit of a bank, the filter box typed into after "Clear filter", and the
// sub-folder list that other windows must not cover.

#include "app/ui/main_window_perform_view.h"
#include "app/ui/performance_parts.h"
#include "foundation/last_config.h"
#include "foundation/ui/db_navigator.h"
#include "foundation/ui/hint_display.h"
#include "perform/display_mode_state.h"
#include "perform/main_timers.h"
#include "platform/dbf/table.h"
#include "playlist/ui/tform4.h"
#include "musicfinder/ui/tform6.h"
#include "script/ui/tform17.h"
#include "songdb/song_tables.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/support/qt_print.h"
#include "tests/support/real_header_bank.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

// Two banks whose names hold umlauts, blanks and "&", in a folder named so too.
class SongGridOnStage : public ProgramWiring {
protected:
    void SetUp() override
    {
        writeConfiguration(1);
        createConfigurationFolders(1);
        SongTableBuilder songs;
        for (const QByteArray& file : {QByteArray("Über den Wolken.S917.RGT"), QByteArray("Blue Moon & Stars.S917.RGT")}) {
            songs.bank("Rock & Pop", file, {"Intro", "Verse"});
            home.write(QStringLiteral("Usb1/Bank/Rock & Pop/") + QString::fromUtf8(file), rgstGenosBank());
        }
        QString error;
        ASSERT_TRUE(songs.write(home.path() + QStringLiteral("Usb1/DB"), &error)) << qPrintable(error);
        home.write(QStringLiteral("Usb1/PlayList/Live.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                                            "Intro\tI:/Bank/Rock & Pop/Blue Moon & Stars.S917.RGT\t1\tOFF\n");
        foundation::writeLastConfig(home.path(), 1);
        startProgram();
        openSongTable();
        main().show();
    }

    songdb::ui::SongGrid& grid() { return *main().songGrid(); }
    QModelIndex cell(const QByteArray& bank, int column)
    {
        platform::dbf::Table& regs = *session->songDatabase().Dbf1();
        EXPECT_TRUE(regs.Locate("BANK", bank)) << bank.constData();
        return grid().model()->index(regs.rowOf(regs.RecNo()), column);
    }
    static void mouse(QWidget& target, QPoint at, Qt::MouseButton button)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)), button,
                              type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&target, &event);
        }
    }
    void clickCell(const QModelIndex& index, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(*grid().viewport(), grid().visualRect(index).center(), button);
    }
    static void type(QWidget& target, const QString& text)
    {
        for (const QChar c : text) {
            const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : int(c.unicode());
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&target, &press);
        }
    }
    void enterGrid()
    {
        const QPointF inside(10, 10);
        QEnterEvent enter(inside, inside, grid().mapToGlobal(inside));
        QCoreApplication::sendEvent(&grid(), &enter);
    }
    void leaveGrid()
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&grid(), &leave);
    }
    void followingTicks(int n)
    {
        for (int i = 0; i < n; ++i)
            wiring->performance()->timers->followingTick();
    }
    playlist::ui::TForm4& playlistWindow() { return *windows->Form4; }
    QString bankFolder() { return home.path() + QStringLiteral("Usb1/Bank/Rock & Pop/"); }
};

// A click on a song closes the playlist chooser that a search did not keep,
// lets "Next song" take the song and shows no folder in the jump box.
TEST_F(SongGridOnStage, ACellClickPutsTheControlsAroundTheGridBack)
{
    followingTicks(3);
    main().button9()->click();
    ASSERT_FALSE(main().listBox7()->isHidden());
    ASSERT_EQ(main().button9()->text(), QStringLiteral("List cancel"));
    main().comboBox2()->setEditText(QStringLiteral("Rock & Pop"));
    main().bitBtn5()->setEnabled(false);

    clickCell(cell("Blue Moon & Stars.S917.RGT", songdb::colBank));

    EXPECT_TRUE(main().listBox7()->isHidden());
    EXPECT_EQ(main().listBox7()->count(), 0);
    EXPECT_EQ(main().button9()->text(), QStringLiteral("Playlist"));
    EXPECT_TRUE(main().edit17()->isHidden());
    EXPECT_TRUE(main().button19()->isHidden());
    EXPECT_EQ(main().comboBox2()->currentText(), QStringLiteral("JumpToDir"));
    EXPECT_TRUE(main().bitBtn5()->isEnabled());
}

// While tags are being chosen "Next song" stays off, and the tag panel with its
// list stays in front of the grid the click brought forward.
TEST_F(SongGridOnStage, ACellClickKeepsTheTagPanelInFront)
{
    main().findChild<QPushButton*>(QStringLiteral("Button17"))->click();
    QWidget* panel = main().groupBox13();
    QWidget* tags = main().findChild<QWidget*>(QStringLiteral("ListBox14"));
    ASSERT_FALSE(panel->isHidden());
    ASSERT_FALSE(tags->isHidden());

    clickCell(cell("Über den Wolken.S917.RGT", songdb::colBank));

    EXPECT_FALSE(main().bitBtn5()->isEnabled());
    // What the pointer finds in the middle of each is the panel, not the grid.
    for (QWidget* shown : {panel, tags}) {
        const QWidget* found = main().childAt(shown->mapTo(&main(), shown->rect().center()));
        EXPECT_TRUE(found == shown || shown->isAncestorOf(found)) << shown->objectName().toStdString();
    }
}

TEST_F(SongGridOnStage, EnteringTheGridMovesACoveringPlaylistAsideAndBringsTheMainWindowBack)
{
    script::ui::TForm17& bar = *windows->Form17;
    bar.ShortcutBarBottomGap = 30;
    main().ShowStatusHelp(true);
    ASSERT_FALSE(main().findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->isHidden());
    main().move(300, 200);
    playlistWindow().show();
    playlistWindow().resize(300, 200);
    playlistWindow().move(main().frameGeometry().topLeft() + QPoint(100, 100));
    const QRect frame = main().frameGeometry();

    enterGrid();

    EXPECT_TRUE(main().findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->isHidden());
    EXPECT_EQ(bar.ShortcutBarBottomGap, 0);
    EXPECT_EQ(playlistWindow().frameGeometry().topLeft(),
              QPoint(frame.left() + frame.width() + 50 - playlistWindow().frameGeometry().width(), frame.top() - 50));

    // Beside the main window it stays where it is.
    const QPoint aside = playlistWindow().frameGeometry().topLeft();
    enterGrid();
    EXPECT_EQ(playlistWindow().frameGeometry().topLeft(), aside);
}

// The status/help line names the hint of the control the mouse comes onto,
// and only while it is shown; shown anew it starts empty.
TEST_F(SongGridOnStage, TheStatusLineNamesTheHintOfTheControlUnderTheMouse)
{
    QStatusBar& line = *main().findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    auto enter = [](QWidget& control) {
        const QPointF inside(2, 2);
        QEnterEvent event(inside, inside, control.mapToGlobal(inside));
        QCoreApplication::sendEvent(&control, &event);
    };
    QWidget& finder = *main().findChild<QWidget*>(QStringLiteral("Button10"));
    auto& helpTree = *main().findChild<QAbstractScrollArea*>(QStringLiteral("TreeView1"));
    foundation::ui::showHint(&finder, QStringLiteral("2070"), QStringLiteral("Music Finder:\r\nopen the styles"));
    foundation::ui::showHint(&helpTree, QStringLiteral("2071"), QStringLiteral("Help pictures"));

    enter(finder);
    EXPECT_TRUE(line.currentMessage().isEmpty());

    main().ShowStatusHelp(true);
    enter(finder);
    EXPECT_EQ(line.currentMessage(), QStringLiteral("Music Finder: open the styles"));
    // The tree's viewport takes the mouse; the hint is the tree's.
    enter(*helpTree.viewport());
    EXPECT_EQ(line.currentMessage(), QStringLiteral("Help pictures"));

    main().ShowStatusHelp(false);
    main().ShowStatusHelp(true);
    EXPECT_TRUE(line.currentMessage().isEmpty());
}

// The main window comes back on entering the grid only while nothing else has
// the stage.
TEST_F(SongGridOnStage, EnteringTheGridShowsTheMainWindowUnlessAnotherScreenHasTheStage)
{
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<void()> undo;
        bool shown;
    };
    perform::DisplayModeState& display = wiring->performance()->display;
    const QList<Case> cases{
        {"nothing else", [] {}, [] {}, true},
        {"Setup open", [&] { windows->Form1->show(); }, [&] { windows->Form1->hide(); }, false},
        {"display mode", [&] { display.DisplayModeActive = true; }, [&] { display.DisplayModeActive = false; }, false},
        {"\"Display\" offered", [&] { main().bitBtn4()->show(); }, [&] { main().bitBtn4()->hide(); }, false},
        {"Music Finder over the viewer", [&] { display.MusicFinderFromDisplayMode = true; },
         [&] { display.MusicFinderFromDisplayMode = false; }, false},
    };
    for (const Case& c : cases) {
        c.set();
        main().hide();
        enterGrid();
        EXPECT_EQ(main().isVisible(), c.shown) << c.name;
        c.undo();
    }
}

TEST_F(SongGridOnStage, LeavingTheGridStopsInternalPlayback)
{
    wiring->performance()->mainWindow->setInternalPlaybackRunning(true);
    ASSERT_FALSE(main().bitBtn6()->isHidden());
    main().showMinimized();

    leaveGrid();

    EXPECT_TRUE(main().bitBtn6()->isHidden());
    EXPECT_FALSE(main().isMinimized());
    EXPECT_FALSE(grid().KeepPlayingOnLeave);
}

// The name edit takes no double quote: the keyboard's stick could not hold
// the renamed bank.
TEST_F(SongGridOnStage, ATypedDoubleQuoteNeverReachesTheRenamedBanksFile)
{
    grid().setCurrentIndex(cell("Über den Wolken.S917.RGT", songdb::colBank));
    main().dbNavigator1()->button(foundation::ui::DbNavigator::nbEdit)->click();
    QLineEdit& edit = *main().edit3();
    ASSERT_FALSE(edit.isHidden());
    edit.clear();

    type(edit, QStringLiteral("Ab\"ba & Söhne"));

    EXPECT_EQ(edit.text(), QStringLiteral("Abba & Söhne"));
    main().bitBtn17()->click();
    EXPECT_TRUE(QFile::exists(bankFolder() + QStringLiteral("Abba & Söhne.S917.RGT")));
    EXPECT_FALSE(QFile::exists(bankFolder() + QStringLiteral("Über den Wolken.S917.RGT")));
}

// Renaming a bank in the grid reaches the playlist lines of its own
// sub-folder only: a same-named bank in another sub-folder keeps its line,
// title and all, and the playlist keeps its CR LF.
TEST_F(SongGridOnStage, ARenamedBankReachesOnlyThePlaylistLinesOfItsSubFolder)
{
    home.write(QStringLiteral("Usb1/PlayList/Live.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n"
                                                        "Über den Wolken\tI:/Bank/Rock & Pop/Über den Wolken.S917.RGT\t1\tOFF\r\n"
                                                        "Über den Wolken\tI:/Bank/Jazz/Über den Wolken.S917.RGT\t2\tOFF\r\n");
    grid().setCurrentIndex(cell("Über den Wolken.S917.RGT", songdb::colBank));
    main().dbNavigator1()->button(foundation::ui::DbNavigator::nbEdit)->click();
    QLineEdit& edit = *main().edit3();
    ASSERT_FALSE(edit.isHidden());
    edit.setText(QStringLiteral("Wolken & Söhne"));
    main().bitBtn17()->click();
    ASSERT_TRUE(QFile::exists(bankFolder() + QStringLiteral("Wolken & Söhne.S917.RGT")));
    EXPECT_EQ(home.read(QStringLiteral("Usb1/PlayList/Live.tsv")),
              "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n"
              "Wolken & Söhne\tI:/Bank/Rock & Pop/Wolken & Söhne.S917.RGT\t1\tOFF\r\n"
              "Über den Wolken\tI:/Bank/Jazz/Über den Wolken.S917.RGT\t2\tOFF\r\n");
}

// A right click on a bank's name remembers it; a right click into the name
// edit of another bank pastes it.
TEST_F(SongGridOnStage, ARightClickIntoTheNameEditPastesTheNameClickedLast)
{
    const QModelIndex wolken = cell("Über den Wolken.S917.RGT", songdb::colBank);
    clickCell(wolken);
    clickCell(wolken, Qt::RightButton);
    clickCell(cell("Blue Moon & Stars.S917.RGT", songdb::colBank));
    main().dbNavigator1()->button(foundation::ui::DbNavigator::nbEdit)->click();
    QLineEdit& edit = *main().edit3();
    ASSERT_EQ(edit.text(), QStringLiteral("Blue Moon & Stars"));

    mouse(edit, QPoint(5, 5), Qt::RightButton);

    EXPECT_EQ(edit.text(), QStringLiteral("Über den Wolken"));
    main().button13()->click();
    EXPECT_TRUE(QFile::exists(bankFolder() + QStringLiteral("Blue Moon & Stars.S917.RGT")));

    // A memory row clicked last adds its memory to the pasted name.
    main().findChild<QPushButton*>(QStringLiteral("ToggleBox2"))->setChecked(true);
    platform::dbf::Table& regs = *session->songDatabase().Dbf1();
    ASSERT_TRUE(regs.Locate("BANK", "Verse"));
    const QModelIndex verse = grid().model()->index(regs.rowOf(regs.RecNo()), songdb::colBank);
    clickCell(verse);
    clickCell(verse, Qt::RightButton);
    main().dbNavigator1()->button(foundation::ui::DbNavigator::nbEdit)->click();
    ASSERT_FALSE(edit.isHidden());
    mouse(edit, QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(edit.text(), QStringLiteral("Verse_Mt2"));
    main().button13()->click();
}

// With "A_Shift" ticked a letter typed into the emptied filter box finds the
// names that begin with its capital, whether the musician types at once or
// clicks into the box first.
TEST_F(SongGridOnStage, OneLetterAfterClearFilterIsACapitalPrefix)
{
    QLineEdit& filter = *main().edit1();
    ASSERT_TRUE(main().findChild<QCheckBox*>(QStringLiteral("CheckBox9"))->isChecked());
    for (bool clickFirst : {false, true}) {
        filter.setText(QStringLiteral("Moon"));
        main().findChild<QPushButton*>(QStringLiteral("Button5"))->click();
        ASSERT_EQ(filter.text(), QStringLiteral("*"));
        if (clickFirst)
            mouse(filter, QPoint(filter.width() - 4, filter.height() / 2), Qt::LeftButton);
        type(filter, QStringLiteral("b"));
        EXPECT_EQ(filter.text(), QStringLiteral("B*")) << (clickFirst ? "clicked first" : "typed at once");
        EXPECT_EQ(gridRows(), 1);
    }
    // A whole word typed in small letters finds the names that begin with it.
    main().findChild<QPushButton*>(QStringLiteral("Button5"))->click();
    type(filter, QStringLiteral("blue"));
    EXPECT_EQ(filter.text(), QStringLiteral("Blue*"));
    EXPECT_EQ(gridRows(), 1);
}

// "Jump" to a number no song has says so, whether the number lies beyond the
// list or is "0"; the jump box and the song shown stay usable.
TEST_F(SongGridOnStage, AJumpToANumberNoSongHasSaysSo)
{
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    QLineEdit& jump = *main().edit4();
    for (const char* number : {"987654", "0"}) {
        messages.clear();
        jump.setText(QLatin1String(number));
        main().findChild<QPushButton*>(QStringLiteral("Button12"))->click();
        EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("2336")).replace(QStringLiteral("%%%"),
                                                                                         QLatin1String(number))))
            << number << ": " << qPrintable(messages.texts().join(QLatin1Char('|')));
        EXPECT_TRUE(main().isVisible());
    }
}

// The sub-folder list takes the stay-on-top style from the Playlist and the
// Music Finder window while it is open, and a choice gives it back.
TEST_F(SongGridOnStage, TheSubFolderListIsNotCoveredByWindowsKeptOnTop)
{
    QWidget& finder = *windows->Form6;
    for (QWidget* w : {static_cast<QWidget*>(&playlistWindow()), &finder}) {
        w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        w->show();
    }
    QPushButton& button = *main().findChild<QPushButton*>(QStringLiteral("Button4"));
    QListWidget& list = *main().findChild<QListWidget*>(QStringLiteral("ListBox2"));

    button.click();
    ASSERT_FALSE(list.isHidden());
    for (QWidget* w : {static_cast<QWidget*>(&playlistWindow()), &finder}) {
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << w->objectName().toStdString();
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    }

    list.setCurrentRow(1);
    emit list.itemClicked(list.item(1));
    EXPECT_TRUE(list.isHidden());
    for (QWidget* w : {static_cast<QWidget*>(&playlistWindow()), &finder}) {
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << w->objectName().toStdString();
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    }

    // A window that was not on top is not put on top.
    finder.setWindowFlag(Qt::WindowStaysOnTopHint, false);
    finder.show();
    button.click();
    list.setCurrentRow(0);
    emit list.itemClicked(list.item(0));
    EXPECT_FALSE(finder.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(playlistWindow().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace
} // namespace brenkolt::test
