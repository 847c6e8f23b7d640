// The main window's stage controls in the program: the playlist chooser, "I/O"
// and "RSC", the bank scripts sorted at start, the on-screen keyboard, the
// target-screen panel and the viewer-title separator.

#include "app/ui/main_playlist_chooser.h"
#include "app/ui/main_viewer_host.h"
#include "app/ui/main_screen_conversion.h"
#include "app/ui/main_script_runner_host.h"
#include "app/ui/performance_parts.h"
#include "app/ui/script_screen_conversion.h"
#include "foundation/last_config.h"
#include "midi/midi_in_handlers.h"
#include "midi/received_registration.h"
#include "perform/display_exits.h"
#include "perform/display_mode_state.h"
#include "perform/external_viewers.h"
#include "perform/main_timers.h"
#include "perform/performance_state.h"
#include "playlist/playlist_controller.h"
#include "playlist/ui/tform4.h"
#include "script/script_editor.h"
#include "script/ui/tform16.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "foundation/ui/key_tab_rows.h"
#include "tests/support/qt_print.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>

#include <set>
#include <functional>
#include <QTableView>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

// Gives the tests in this file shared helpers for finding controls, sending mouse clicks, reading
// the playlist chooser and advancing a timer by hand. Clicks and ticks are delivered
// synchronously, so a test can check their direct effects on the next line without waiting.
class StageControls : public ProgramWiring {
protected:
    // Looks the control up by its object name among all descendants of the window, since these
    // controls are reached without an accessor. A wrong name or type is recorded as a failure that
    // prints the name, and null is still returned, because a fatal assertion is only allowed in a
    // function returning void.
    template <class T>
    T* control(QWidget& window, const char* name)
    {
        T* found = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Sends a press and then a release straight to the target, so no hit testing takes place and a
    // covered widget would still receive them. The point is in the target's own coordinates.
    static void leftClick(QWidget& target, QPoint at)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Qt reports the buttons held after the event, so the press carries the left button in
            // that set and the release carries none, although both name the left button as their
            // cause.
            QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&target, &event);
        }
    }
    // Reads the texts in row order whether or not the list is shown, so a test must check
    // visibility separately.
    QStringList chooserEntries()
    {
        QStringList names;
        QListWidget* list = main().listBox7();
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }
    // The following timer's ticks: the "Playlist" button counts three of them.
    void followingTicks(int n)
    {
        // The tick handler is called directly, so the count moves forward without real time
        // passing and the tests do not depend on the speed of the machine.
        for (int i = 0; i < n; ++i)
            wiring->performance()->timers->followingTick();
    }
};

// The sub-folder list enlarges its frame for a while; the chooser opened
// after it, whichever way the list was left, lies where it lies from a fresh
// start, with its playlists in sight.
TEST_F(StageControls, TheChooserAfterTheSubFolderListOpensAsFromAFreshStart)
{
    startWithSongs();
    QPushButton& playlistButton = *main().button9();
    QListWidget& chooser = *main().listBox7();
    // Opens the chooser, notes where it lies, closes it again and returns the place. Each run
    // therefore ends with the chooser hidden, and the same steps can be repeated after every way
    // of leaving the sub-folder list.
    const auto openChooser = [&] {
        followingTicks(3);
        playlistButton.click();
        EXPECT_FALSE(chooser.isHidden());
        EXPECT_EQ(chooserEntries(), (QStringList{"Live", "+ New list"}));
        // The geometry is taken while the chooser is open, as that is the place the player sees.
        // The three ticks that follow are needed again before the same button can act as the
        // cancel button.
        const QRect place = chooser.geometry();
        followingTicks(3);
        playlistButton.click(); // "List cancel"
        EXPECT_TRUE(chooser.isHidden());
        return place;
    };
    const QRect fresh = openChooser();
    // Guards the comparison below: two collapsed rectangles would also be equal, so the fresh one
    // must first be tall enough to show its playlists.
    ASSERT_GT(fresh.height(), 100);

    QPushButton& subDirButton = *control<QPushButton>(main(), "Button4"); // "Select SubDir"
    QListWidget& subDirs = *control<QListWidget>(main(), "ListBox2");
    // Both ways out work on the same window one after the other, so the second round also starts
    // from whatever the first has left behind.
    const std::function<void()> waysOut[] = {
        [&] { subDirButton.click(); }, // "List cancel"
        [&] {
            subDirs.setCurrentRow(0); // "No Filter"
            // Selecting a row from code does not emit itemClicked, so the signal is emitted by
            // hand to stand for the player's click.
            emit subDirs.itemClicked(subDirs.item(0));
        },
    };
    for (const std::function<void()>& leave : waysOut) {
        subDirButton.click();
        ASSERT_FALSE(subDirs.isHidden());
        leave();
        ASSERT_TRUE(subDirs.isHidden());
        // Compares position and size together, so a chooser that keeps its height but is moved
        // would fail as well.
        EXPECT_EQ(openChooser(), fresh);
    }
}

TEST_F(StageControls, ThePlaylistButtonOpensTheChooserAndADoubleClickThePlaylist)
{
    startWithSongs();
    QPushButton& button = *main().button9();
    QListWidget& chooser = *main().listBox7();
    EXPECT_TRUE(chooser.isHidden());

    // The first three following ticks after the start only count.
    button.click();
    // This click comes before any tick, so it must leave the chooser closed. The same click after
    // three ticks opens it, which shows that the ticks make the difference.
    EXPECT_TRUE(chooser.isHidden());
    followingTicks(3);
    button.click();
    EXPECT_FALSE(chooser.isHidden());
    EXPECT_EQ(chooserEntries(), (QStringList{"Live", "+ New list"}));
    EXPECT_EQ(button.text(), QStringLiteral("List cancel"));
    EXPECT_FALSE(main().edit17()->isHidden());

    chooser.setCurrentRow(0);
    // The double click is emitted as a signal on the first row, "Live". It should open the
    // playlist window, close the chooser, give the button its usual caption back and disable it,
    // and record "Playlist" as the active function.
    emit chooser.itemDoubleClicked(chooser.item(0));
    playlist::ui::TForm4& playlistWindow = *windows->Form4;
    EXPECT_TRUE(playlistWindow.isVisible());
    EXPECT_EQ(wiring->playlistController()->PlaylistName, QStringLiteral("Live"));
    EXPECT_EQ(playlistWindow.DBGrid1->model()->rowCount(), 1);
    EXPECT_TRUE(chooser.isHidden());
    EXPECT_EQ(button.text(), QStringLiteral("Playlist"));
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Playlist"));
    // The grid's rectangle is built in screen coordinates, because the saved pointer position is
    // one too. The middle is taken as left plus half the width, not with QRect::center(): for left
    // 0 and width 10 the sum gives 5, while center() gives 4.
    const QRect grid(playlistWindow.DBGrid1->mapToGlobal(QPoint(0, 0)), playlistWindow.DBGrid1->size());
    EXPECT_EQ(session->display().SavedMouseX, grid.left() + grid.width() / 2);
    EXPECT_EQ(session->display().SavedMouseY, grid.top() + grid.height() / 2);

    // While the Playlist window is open "Playlist" only restores it.
    playlistWindow.setWindowState(Qt::WindowMinimized);
    followingTicks(3);
    // click() does nothing on a disabled button, and opening the playlist disabled this one. It is
    // enabled by hand so that the click reaches the handler while the window is still open.
    button.setEnabled(true);
    button.click();
    EXPECT_FALSE(playlistWindow.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(chooser.isHidden());

    // A configuration switch closes it through the hidden "CloseForm4" routine.
    QCheckBox* closeForm4 = control<QCheckBox>(main(), "CheckBox8");
    EXPECT_TRUE(closeForm4->isHidden());
    EXPECT_FALSE(closeForm4->isEnabled());
    // The check box is both hidden and disabled, so the player cannot operate it. The window is
    // closed through the session services, the way a configuration switch does it.
    sessionServices->ClosePlaylistWindow();
    EXPECT_FALSE(playlistWindow.isVisible());
}

// Display mode sends the pointer back to one return point; a press into the
// song grid, a click on a song and a press on "Music Finder" each set it.
TEST_F(StageControls, TheGridAndTheMusicFinderButtonSetThePointersReturnPoint)
{
    startWithSongs();
    main().show();
    QTableView& grid = *main().songGrid();
    ASSERT_GT(grid.model()->rowCount(), 0);
    const perform::DisplayModeState& display = session->display();
    // The cell is in the first row and second column. visualRect() answers in viewport
    // coordinates, which is why the events below go to the grid's viewport and are mapped from
    // there.
    const QRect cell = grid.visualRect(grid.model()->index(0, 1));
    const QPoint at = cell.center();

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), grid.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid.viewport(), &press);
    // After the press alone the return point is exactly the pressed spot. It is checked before the
    // release, because the release replaces it.
    EXPECT_EQ(QPoint(display.SavedMouseX, display.SavedMouseY), grid.viewport()->mapToGlobal(at));

    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), grid.viewport()->mapToGlobal(QPointF(at)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid.viewport(), &release);
    // The completed click moves the return point to half the width and a third of the height of
    // the grid, measured from its own corner and not the viewport's. A grid of 900 by 600 at 10,
    // 20 would give 460, 220.
    const QPoint gridCorner = grid.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(display.SavedMouseX, gridCorner.x() + grid.width() / 2);
    EXPECT_EQ(display.SavedMouseY, gridCorner.y() + grid.height() / 3);

    QPushButton& finderButton = *control<QPushButton>(main(), "Button10");
    // Only a press is sent. Without a release the button emits no clicked signal, so the new
    // return point must come from the press itself.
    QMouseEvent onButton(QEvent::MouseButtonPress, QPointF(2, 2), finderButton.mapToGlobal(QPointF(2, 2)),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&finderButton, &onButton);
    const QPoint buttonCorner = finderButton.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(display.SavedMouseX, buttonCorner.x() + finderButton.width() / 2);
    EXPECT_EQ(display.SavedMouseY, buttonCorner.y() + finderButton.height() / 2);
}

TEST_F(StageControls, BusyToolsRefuseTheChooser)
{
    startWithSongs();
    // The ticks are run first so that the refusal below comes from the busy tool and not from the
    // waiting time after the start.
    followingTicks(3);
    for (const char* tool : {"Create/edit playlist", "Remove special charters"}) {
        // Cleared in each round, so that the expected list holds exactly one alert per tool and
        // not the alerts of both.
        messages.clear();
        main().ActiveFunctionName = QLatin1String(tool);
        main().button9()->click();
        EXPECT_TRUE(main().listBox7()->isHidden()) << tool;
        EXPECT_EQ(messages.routines(), QStringList{QStringLiteral("ShowAlert")}) << tool;
    }
}

TEST_F(StageControls, SearchNarrowsTheChooserAndANewListIsAskedFor)
{
    startWithSongs();
    // The file is written after the start and still appears in the chooser below, so the folder
    // has to be read when the chooser opens, not once at the start.
    home.write(QStringLiteral("Usb1/PlayList/Rock.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                                        "Bohemian\tI:/Bank/Rock/Queen.S917.RGT\t1\tOFF\n");
    followingTicks(3);
    main().button9()->click();
    EXPECT_EQ(chooserEntries(), (QStringList{"Live", "Rock", "+ New list"}));
    // The word stands in a title inside Rock.tsv, not in a playlist name, and differs in case from
    // "Bohemian". The search must therefore look into the files and ignore case. "+ New list"
    // stays although it does not match.
    main().edit17()->setText(QStringLiteral("bohemian"));
    main().button19()->click();
    EXPECT_EQ(chooserEntries(), (QStringList{"Rock", "+ New list"}));
    EXPECT_EQ(main().button19()->text(), QStringLiteral("Clear"));

    QStringList prompts;
    // Replaces the modal input dialog, which would otherwise wait for a person. Returning true
    // stands for confirming, and the answer goes back through the reference parameter.
    wiring->playlistChooserView()->inputBox = [&prompts](QWidget*, const QString& caption, const QString& prompt,
                                                          QString& answer) {
        prompts << caption + '|' + prompt;
        answer = QStringLiteral("Gala");
        return true;
    };
    // Row 1 is "+ New list" here only because the search has left "Rock" as the single playlist
    // above it.
    main().listBox7()->setCurrentRow(1);
    emit main().listBox7()->itemDoubleClicked(main().listBox7()->item(1));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts.first().startsWith(QStringLiteral("Question|")));
    EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("Usb1/PlayList/Gala.tsv"))));
    EXPECT_TRUE(windows->Form4->isVisible());
    EXPECT_EQ(wiring->playlistController()->PlaylistName, QStringLiteral("Gala"));
}

// A name the disk refuses (longer than a file name may be) is refused with
// the disk's reason, and nothing opens for a list that does not exist.
TEST_F(StageControls, ANewListTheDiskRefusesOpensNothing)
{
    startWithSongs();
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    followingTicks(3);
    main().button9()->click();
    ASSERT_FALSE(main().listBox7()->isHidden());
    QString longName;
    // The phrase has 14 characters, so the loop stops after 18 rounds at 252. With ".tsv" that
    // makes 256, one more than the 255 common file systems allow, and more still where the bytes
    // of the umlaut and the sharp s are counted.
    while (longName.size() < 250)
        longName += QStringLiteral("Abend & Grüße ");
    wiring->playlistChooserView()->inputBox = [&longName](QWidget*, const QString&, const QString&, QString& answer) {
        answer = longName;
        return true;
    };
    messages.clear();
    QListWidget& chooser = *main().listBox7();
    // The entry is looked up by its text, as its row depends on how many playlists exist. Exactly
    // one match is required before it is used.
    const QList<QListWidgetItem*> newList = chooser.findItems(QStringLiteral("+ New list"), Qt::MatchExactly);
    ASSERT_EQ(newList.size(), 1);
    chooser.setCurrentItem(newList.first());
    emit chooser.itemDoubleClicked(newList.first());
    // Lets queued events run before the checks, so that a window opened with a delay would be
    // noticed too.
    QCoreApplication::processEvents();

    EXPECT_EQ(messages.routines(), QStringList{QStringLiteral("ShowAlert")}) << messages.texts().join('|').toStdString();
    EXPECT_FALSE(windows->Form4->isVisible());
    EXPECT_NE(wiring->playlistController()->PlaylistName, longName);
    EXPECT_TRUE(chooser.isHidden());
    // The listing must hold the old playlist alone, which also rules out an empty or shortened
    // file left by the failed attempt.
    EXPECT_EQ(QDir(home.file(QStringLiteral("Usb1/PlayList"))).entryList(QDir::Files), QStringList{"Live.tsv"});
    EXPECT_NE(main().ActiveFunctionName, QStringLiteral("Playlist"));

    // The next "Playlist" opens the chooser again, not a window for that name.
    followingTicks(3);
    main().button9()->setEnabled(true);
    main().button9()->click();
    EXPECT_FALSE(windows->Form4->isVisible());
    EXPECT_FALSE(chooser.isHidden());
}

TEST_F(StageControls, InputAndScriptControlBoxes)
{
    startWithSongs();
    QCheckBox& io = *main().checkBox11();
    QLabel& connected = *main().labelConnected();
    // setChecked() emits toggled only when the state changes, so the box is taken through both
    // states and the label is read after each.
    io.setChecked(false);
    EXPECT_EQ(connected.text(), QStringLiteral("Input Stop"));
    io.setChecked(true);
    EXPECT_EQ(connected.text(), QStringLiteral("Connected"));

    // Unticked, "I/O" stops following the keyboard: the housekeeping tick
    // leaves "Input Stop", a reported bank waits, and the state is the one saved.
    foundation::Settings& settings = context.settings;
    settings.setup.midiInput = true;
    settings.setup.useSysEx = true;
    io.setChecked(false);
    EXPECT_FALSE(settings.MainWindowIoBox);
    perform::MainTimers& timers = *wiring->performance()->timers;
    midi::ReceivedRegistration& received = wiring->inputHandlers().received;
    // A bank name waiting here is what the following tick acts on. With "I/O" unticked it must
    // survive the tick unchanged; once the box is ticked again, the next tick takes it and leaves
    // the field empty.
    received.ReceivedBankName = QStringLiteral("USB1:/Pop/First.RGT");
    timers.housekeepingTick();
    timers.followingTick();
    EXPECT_EQ(connected.text(), QStringLiteral("Input Stop"));
    EXPECT_EQ(received.ReceivedBankName, QStringLiteral("USB1:/Pop/First.RGT"));
    io.setChecked(true);
    EXPECT_TRUE(settings.MainWindowIoBox);
    timers.followingTick();
    EXPECT_TRUE(received.ReceivedBankName.isEmpty());

    QCheckBox& rsc = *main().checkBox12();
    QCheckBox& runScript = *windows->Form16->CheckBox15;
    const script::ScriptRunnerHost& host = session->script().runner().host();
    // The two boxes mirror each other: ticking "Run script" in the script window ticks "RSC" in
    // the main window, and the changes below travel the other way.
    runScript.setChecked(true);
    EXPECT_TRUE(rsc.isChecked());
    ASSERT_TRUE(host.ScriptControlEnabled());

    // Program code changing "RSC" reaches "Run script" but not the player's choice.
    rsc.setChecked(false);
    EXPECT_FALSE(runScript.isChecked());
    EXPECT_TRUE(host.ScriptControlEnabled());
    runScript.setChecked(true);
    EXPECT_TRUE(rsc.isChecked());

    // Only the player's click is the choice.
    rsc.click();
    EXPECT_FALSE(rsc.isChecked());
    EXPECT_FALSE(runScript.isChecked());
    EXPECT_FALSE(host.ScriptControlEnabled());
    // After the player has switched script control off, "Run script" can still tick "RSC", but the
    // host keeps reporting it as disabled. The box shows the current state and the host the
    // player's choice, and the two may differ.
    runScript.setChecked(true);
    EXPECT_TRUE(rsc.isChecked());
    EXPECT_FALSE(host.ScriptControlEnabled());
}

TEST_F(StageControls, TheStartSortsBankScriptsIntoTheirFolders)
{
    // The configuration and the scripts must be on disk before the program starts, because the
    // start does the sorting. That is why the separate steps are used here instead of
    // startWithSongs().
    writeConfigurationWithSongs(1);
    foundation::writeLastConfig(home.path(), 1);
    home.write(QStringLiteral("YMS/Bank/abba.yms"), "00000: ~ 0 4/4\r\n");
    home.write(QStringLiteral("YMS/Bank/7up.yms"), "00000: ~ 0 4/4\r\n");
    startProgram();
    // The folder comes from the first character of the file name: a lower-case "a" goes to the
    // capital folder "A", and a leading digit such as 7 goes to the shared folder "0-9".
    EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("YMS/Bank/A/abba.yms"))));
    EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("YMS/Bank/0-9/7up.yms"))));
}

using Keys = foundation::ui::KeyTabRows;

// The letters share several rows of keys, each wide enough for its caption;
// the digits of the jump box fit one row.
TEST_F(StageControls, TheOnScreenKeysAreWideEnoughToReadInSeveralRows)
{
    startWithSongs();
    main().show();
    Keys& keys = *control<Keys>(main(), "TabControl1");
    main().Button11Click();
    // The first round measures the letters and ends with a click into the jump box, which changes
    // the keys to digits for the second round.
    for (int layout = 0; layout < 2; ++layout) {
        // Keys in one row share the same top edge, so the number of different tops is the number
        // of rows.
        std::set<int> rowTops;
        for (int i = 0; i < keys.count(); ++i) {
            const QRect key = keys.tabRect(i);
            rowTops.insert(key.top());
            // Each key needs at least 8 pixels beyond the width of its caption in the current
            // font, so a caption 20 pixels wide needs a key of 28 or more.
            EXPECT_GE(key.width(), keys.fontMetrics().horizontalAdvance(keys.tabText(i)) + 8)
                << "key \"" << qPrintable(keys.tabText(i)) << "\" is " << key.width() << " px wide";
            EXPECT_GE(key.height(), keys.fontMetrics().height()) << qPrintable(keys.tabText(i));
            EXPECT_TRUE(keys.rect().contains(key)) << qPrintable(keys.tabText(i));
        }
        if (layout == 0) {
            ASSERT_EQ(keys.count(), 41);
            EXPECT_GE(rowTops.size(), 2u);
            leftClick(*main().edit4(), QPoint(3, 3)); // the digits
        } else {
            ASSERT_EQ(keys.count(), 12);
            EXPECT_EQ(rowTops.size(), 1u);
        }
    }
}

TEST_F(StageControls, TheOnScreenKeyboardTypesIntoTheFilterAndTheJumpBox)
{
    startWithSongs();
    Keys& keys = *control<Keys>(main(), "TabControl1");
    QLineEdit& filter = *main().edit1();
    QTableView& grid = *main().dbGrid1();
    main().Button11Click();
    ASSERT_EQ(keys.count(), 41);
    EXPECT_EQ(keys.tabText(5), QStringLiteral("A")); // "A_Shift" on an empty filter
    EXPECT_EQ(keys.geometry(), QRect(keys.x(), 398, 1085, 40));
    // QRect::bottom() is the last row of pixels inside the rectangle, so one is added to get the
    // first row below it. The grid must end exactly where the keys begin, with neither a gap nor
    // an overlap.
    EXPECT_EQ(grid.geometry().bottom() + 1, 398);
    // Presses a key by making its tab current, the first one with that caption. The search is case
    // sensitive, so "u" is found only while the small letters are shown. A missing key is reported
    // as a failure and nothing is pressed.
    const auto press = [&keys](const QString& key) {
        for (int i = 0; i < keys.count(); ++i) {
            if (keys.tabText(i) == key) {
                keys.setCurrentIndex(i);
                return;
            }
        }
        ADD_FAILURE() << qPrintable(key);
    };
    press(QStringLiteral("Q"));
    EXPECT_EQ(filter.text(), QStringLiteral("Q*"));
    // The current tab returns to index 0 after each key. Without that, pressing the same key twice
    // would not change the index and would emit no signal, as with the two "Del" presses below.
    EXPECT_EQ(keys.currentIndex(), 0);
    EXPECT_EQ(keys.tabText(5), QStringLiteral("a"));
    press(QStringLiteral("u"));
    EXPECT_EQ(filter.text(), QStringLiteral("Qu*"));
    EXPECT_EQ(gridRows(), 1);
    EXPECT_FALSE(main().comboBox2()->isEnabled());
    // "Del" removes the character before the closing star: "Qu*" becomes "Q*" and then "*". With
    // only the star left the filter counts as empty, so all three songs and the capitals come
    // back.
    press(QStringLiteral("Del"));
    press(QStringLiteral("Del"));
    EXPECT_EQ(filter.text(), QStringLiteral("*"));
    EXPECT_EQ(gridRows(), 3);
    EXPECT_EQ(keys.tabText(5), QStringLiteral("A"));

    // The right click switches the letters; "A_Shift" sets them on an empty filter.
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&keys, &right);
    EXPECT_EQ(keys.tabText(5), QStringLiteral("a"));
    EXPECT_EQ(filter.text(), QStringLiteral("*"));
    // Switching "A_Shift" off leaves the letters as they are. Switching it on again while the
    // filter is empty brings the capitals back at once.
    control<QCheckBox>(main(), "CheckBox9")->setChecked(false);
    EXPECT_EQ(keys.tabText(5), QStringLiteral("a"));
    control<QCheckBox>(main(), "CheckBox9")->setChecked(true);
    EXPECT_EQ(keys.tabText(5), QStringLiteral("A"));

    // A click on the jump box gives digits that type into it without stars.
    QLineEdit& jump = *main().edit4();
    // The same press is sent to the jump box here and to the filter box at the end, as the box
    // that receives it decides which layout appears.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&jump, &click);
    ASSERT_EQ(keys.count(), 12);
    EXPECT_EQ(keys.geometry(), QRect(keys.x(), 414, 580, 27));
    EXPECT_EQ(grid.geometry().bottom() + 1, 414);
    press(QStringLiteral("2"));
    press(QStringLiteral("1"));
    EXPECT_EQ(jump.text(), QStringLiteral("21"));
    EXPECT_EQ(filter.text(), QStringLiteral("*"));
    press(QStringLiteral("Del"));
    EXPECT_EQ(jump.text(), QStringLiteral("2"));

    // Back to the filter box: letters again.
    QCoreApplication::sendEvent(&filter, &click);
    EXPECT_EQ(keys.count(), 41);
    EXPECT_FALSE(main().JumpKeyboardActive);
}

// A key works where the musician sees it: for every key of both layouts the
// point in the middle of the key, found in the main window the way a click is,
// lands on that key, and the click types what the key says.
TEST_F(StageControls, EveryKeyOfBothLayoutsAnswersAClickAtItsPlace)
{
    startWithSongs();
    // The window must be shown, because childAt() passes over hidden children and would not find
    // the keys.
    main().show();
    Keys& keys = *control<Keys>(main(), "TabControl1");
    QLineEdit& filter = *main().edit1();
    QLineEdit& jump = *main().edit4();
    main().Button11Click();
    const auto clickKey = [&](int index) -> bool {
        // Only the part of the key inside the control can be clicked. A key 40 pixels wide with 15
        // showing fails the test below, since 15 is less than half of 40.
        const QRect shown = keys.tabRect(index) & keys.rect();
        if (shown.width() < keys.tabRect(index).width() / 2 || shown.isEmpty()) {
            ADD_FAILURE() << "key \"" << qPrintable(keys.tabText(index)) << "\" lies outside the row: "
                          << keys.tabRect(index).x() << " of " << keys.width() << " px";
            return false;
        }
        const QPoint inWindow = keys.mapTo(&main(), shown.center());
        // childAt() returns the topmost visible child at the point, as for a real click, so
        // another control lying over the keys is found here and named in the failure.
        QWidget* hit = main().childAt(inWindow);
        if (hit != &keys) {
            ADD_FAILURE() << "key \"" << qPrintable(keys.tabText(index)) << "\" at x = " << inWindow.x()
                          << " is covered by "
                          << (hit ? qPrintable(hit->objectName()) : "nothing");
            return false;
        }
        leftClick(*hit, hit->mapFrom(&main(), inWindow));
        return true;
    };

    // The letters: each key typed after a "Q".
    ASSERT_EQ(keys.count(), 41);
    // Starts at 1 because tab 0 is the resting position to which the keyboard returns, not a key
    // that types something.
    for (int i = 1; i < keys.count(); ++i) {
        filter.setText(QStringLiteral("Q*"));
        // The caption and the state of the letters are read before the click, since the click
        // itself may change them.
        const QString key = keys.tabText(i);
        const bool capitals = keys.tabText(5) == QStringLiteral("A");
        if (!clickKey(i))
            continue;
        // "Shift" types nothing and only flips the letters. "Space" and ordinary keys insert
        // before the closing star, "Del" removes the "Q", and the star key puts its star in front,
        // which gives "*Q*".
        if (key == QStringLiteral("Shift"))
            EXPECT_NE(keys.tabText(5) == QStringLiteral("A"), capitals) << "Shift";
        else if (key == QStringLiteral("Space"))
            EXPECT_EQ(filter.text(), QStringLiteral("Q *"));
        else if (key == QStringLiteral("Del"))
            EXPECT_EQ(filter.text(), QStringLiteral("*"));
        else if (key == QStringLiteral("*"))
            EXPECT_EQ(filter.text(), QStringLiteral("*Q*"));
        else
            EXPECT_EQ(filter.text(), QStringLiteral("Q") + key + QLatin1Char('*')) << qPrintable(key);
        EXPECT_EQ(keys.currentIndex(), 0) << qPrintable(key);
    }

    // The digits of the jump box.
    leftClick(jump, QPoint(3, 3));
    ASSERT_EQ(keys.count(), 12);
    for (int i = 1; i < keys.count(); ++i) {
        const QString key = keys.tabText(i);
        // Every digit is typed after a lone 7, so the key "3" gives "73", while "Del" leaves the
        // box empty.
        jump.setText(QStringLiteral("7"));
        if (!clickKey(i))
            continue;
        EXPECT_EQ(jump.text(), key == QStringLiteral("Del") ? QString() : QStringLiteral("7") + key)
            << qPrintable(key);
    }
}

// Stands in for the real conversion and only notes the name of each call in order, so the test can
// see which control leads to which call without any script being changed.
class RecordingConversion final : public app::ui::ScriptScreenConversion {
public:
    void FillTargetScreenChoice() override { calls << QStringLiteral("fill"); }
    void convertScripts() override { calls << QStringLiteral("convert"); }
    void pickOrRestoreScript() override { calls << QStringLiteral("file"); }
    QStringList calls;
};

TEST_F(StageControls, ScriptScreenChangeListsTheBankScriptsForTheConversion)
{
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    startWithSongs();
    QAction* menuItem = main().findChild<QAction*>(QStringLiteral("MenuItem21"));
    ASSERT_NE(menuItem, nullptr);
    EXPECT_TRUE(menuItem->isEnabled());
    // The menu item is available only while a conversion is set, so passing null disables it and
    // setting one enables it again.
    main().setScreenConversion(nullptr);
    EXPECT_FALSE(menuItem->isEnabled());

    RecordingConversion conversion;
    main().setScreenConversion(&conversion);
    EXPECT_TRUE(menuItem->isEnabled());
    main().listBox7()->clear();
    messages.clear();
    menuItem->trigger();
    // No bank script: no panel, and the note says there is nothing to
    // convert instead of asking for a screen.
    EXPECT_TRUE(conversion.calls.isEmpty());
    EXPECT_EQ(messages.routines(), QStringList{QStringLiteral("ShowNote")});
    // The expected note is the program's own text with its placeholder replaced by the bank folder
    // in the system's notation. The recorded text is trimmed so that surrounding blanks do not
    // matter.
    EXPECT_EQ(messages.texts().join('|').trimmed(),
              context.text(QStringLiteral("2221!"))
                  .replace(QStringLiteral("%%%"), QDir::toNativeSeparators(home.path() + QStringLiteral("YMS/Bank"))))
        << messages.texts().join('|').toStdString();

    home.write(QStringLiteral("YMS/Bank/S/sunrise.yms"), "00000: ~ 0 4/4\r\n");
    home.write(QStringLiteral("YMS/Bank/0-9/7up.yms"), "00000: ~ 0 4/4\r\n");
    menuItem->trigger();
    // A single "fill" shows that the first attempt, made without scripts, added no call. The list
    // holds both scripts although they lie in different sub-folders.
    EXPECT_EQ(conversion.calls, QStringList{QStringLiteral("fill")});
    EXPECT_TRUE(main().listBox7()->isHidden());
    EXPECT_EQ(main().listBox7()->count(), 2);

    main().button14()->click();
    main().button15()->click();
    EXPECT_EQ(conversion.calls, (QStringList{"fill", "convert", "file"}));
    // The state after a conversion is set up by hand. A click into the file box must then undo all
    // of it: the caption goes back to "File", the pattern to "*.*", and both scripts are listed
    // again.
    main().button15()->setText(QStringLiteral("Restore"));
    main().edit10()->setText(QStringLiteral("sunrise.yms"));
    main().listBox7()->clear();
    main().Edit10Click();
    EXPECT_EQ(main().button15()->text(), QStringLiteral("File"));
    EXPECT_EQ(main().edit10()->text(), QStringLiteral("*.*"));
    EXPECT_EQ(main().listBox7()->count(), 2);
    main().panel3()->show();
    main().button6()->click();
    EXPECT_TRUE(main().panel3()->isHidden());
    // The conversion is a local object and the main window outlives it, so it is detached before
    // it goes out of scope.
    main().setScreenConversion(nullptr);
}

TEST_F(StageControls, TheProgramConvertsTheBankScriptsForTheChosenScreen)
{
    startWithSongs();
    const QByteArray script = "00000: ~ 100 4/4 Screen:0,0,960,540\r\n00001: # 480,270\r\n";
    home.write(QStringLiteral("YMS/Bank/S/sunrise.yms"), script);
    main().findChild<QAction*>(QStringLiteral("MenuItem21"))->trigger();
    ASSERT_FALSE(main().panel3()->isHidden());
    const QList<QRadioButton*> items = main().radioGroup1()->findChildren<QRadioButton*>();
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items.at(0)->text(), QStringLiteral("1. Screen 1920X1080"));
    EXPECT_EQ(items.at(5)->text(), QStringLiteral("6"));

    // A filler item only closes the panel.
    items.at(5)->setChecked(true);
    // The sixth item carries no resolution, so the button closes the panel and the script must
    // stay the same byte for byte.
    main().button14()->click();
    EXPECT_TRUE(main().panel3()->isHidden());
    EXPECT_EQ(home.read(QStringLiteral("YMS/Bank/S/sunrise.yms")), script);

    // One picked script, converted for the first screen and restored.
    wiring->screenConversion()->chooseScript = [this](QWidget*, const QString&) {
        return home.file(QStringLiteral("YMS/Bank/S/sunrise.yms"));
    };
    main().findChild<QAction*>(QStringLiteral("MenuItem21"))->trigger();
    main().button15()->click();
    EXPECT_EQ(main().edit10()->text(), QStringLiteral("sunrise.yms"));
    EXPECT_EQ(main().listBox7()->count(), 1);
    // The offset applies to the vertical position after scaling. From 960 by 540 to 1920 by 1080
    // the factor is 2, so 480,270 becomes 960,540 and then 960,440. Applied before scaling it
    // would have given 340.
    main().spinEdit2()->setValue(-100);
    main().radioGroup1()->findChildren<QRadioButton*>().at(0)->setChecked(true);
    main().button14()->click();
    EXPECT_EQ(home.read(QStringLiteral("YMS/Bank/S/sunrise.yms")),
              QByteArray("00000: ~ 200 4/4 Screen:0,0,1920,1080\r\n00001: # 960,440 \r\n"));
    // The backup keeps the original bytes under the same sub-folder, and "Restore" below brings
    // exactly these back.
    EXPECT_EQ(home.read(QStringLiteral("YMS/BankBackup/S/sunrise.yms")), script);
    EXPECT_EQ(main().button15()->text(), QStringLiteral("Restore"));
    main().button15()->click();
    EXPECT_EQ(home.read(QStringLiteral("YMS/Bank/S/sunrise.yms")), script);
    EXPECT_EQ(main().button15()->text(), QStringLiteral("File"));
    EXPECT_EQ(main().edit10()->text(), QStringLiteral("*.*"));
}

// A script whose backup exists already is left as it is, and the note names
// the log that lists it by a path the system itself would write.
TEST_F(StageControls, TheNoteAboutUnconvertedScriptsNamesTheLogByANativePath)
{
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    startWithSongs();
    const QByteArray script = "00000: ~ 100 4/4 Screen:0,0,960,540\r\n00001: # 480,270\r\n";
    home.write(QStringLiteral("YMS/Bank/S/sunrise.yms"), script);
    // The backup differs from the script on purpose. Its mere existence must stop the conversion,
    // so the script is expected unchanged although the first screen is chosen.
    home.write(QStringLiteral("YMS/BankBackup/S/sunrise.yms"), "an older backup\r\n");
    main().findChild<QAction*>(QStringLiteral("MenuItem21"))->trigger();
    ASSERT_FALSE(main().panel3()->isHidden());
    messages.clear();
    main().radioGroup1()->findChildren<QRadioButton*>().at(0)->setChecked(true);
    main().button14()->click();

    EXPECT_EQ(home.read(QStringLiteral("YMS/Bank/S/sunrise.yms")), script);
    ASSERT_EQ(messages.routines(), QStringList{QStringLiteral("ShowNote")});
    const QString note = messages.texts().front();
    const QString log = QDir::toNativeSeparators(home.path() + QStringLiteral("YMS/ScreenConverted.Log"));
    EXPECT_TRUE(note.contains(log)) << note.toStdString();
    // Looks for the other system's slash anywhere in the note: a forward slash where the separator
    // is a backslash, and a backslash elsewhere. A path with mixed separators would fail here.
    EXPECT_FALSE(note.contains(QDir::separator() == QLatin1Char('/') ? QLatin1Char('\\') : QLatin1Char('/')))
        << note.toStdString();
}

TEST_F(StageControls, ViewersAreFoundWithTheSeparatorOfTheSettings)
{
    startWithSongs();
    desktopWindows.addWindow(QStringLiteral("Song.pdf | Viewer"));
    perform::ExternalViewers& viewers = wiring->viewers();
    // The file name is matched against the part of the title before the separator, so nothing is
    // found until " | " is set. The title found is returned in capitals.
    EXPECT_EQ(viewers.FindWindowTitleStartingWith(QStringLiteral("Song.pdf")), QString());
    session->extraSettings().viewerTitleSeparator = QStringLiteral(" | ");
    EXPECT_EQ(viewers.FindWindowTitleStartingWith(QStringLiteral("Song.pdf")), QStringLiteral("SONG.PDF | VIEWER"));
}

// The program's performance shell: Exit ends the viewers the songs started.
TEST_F(StageControls, ExitClosesTheDocumentViewers)
{
    startWithSongs();
    foundation::PerformanceFlags& flags = wiring->performanceLink().flags();
    // The flags are set by hand to stand for viewers started by songs, so no real viewer is
    // needed. Exit must clear both as well as end the program, which the fixture records in
    // "terminated".
    flags.PdfViewerStarted = true;
    flags.WordViewerStarted = true;
    main().MenuItem2Click();
    EXPECT_TRUE(terminated);
    EXPECT_FALSE(flags.PdfViewerStarted);
    EXPECT_FALSE(flags.WordViewerStarted);
}

// The script window open when display mode began comes back at its end, but
// not once the player has left it by its Exit, nor when opened from the menu.
TEST_F(StageControls, TheScriptWindowLeftByItsExitStaysAwayAfterDisplayMode)
{
    startWithSongs();
    perform::DisplayModeState& display = wiring->performance()->display;
    script::ui::TForm16& monitor = *windows->Form16;
    main().MenuItem22Click();
    ASSERT_TRUE(monitor.isVisible());
    EXPECT_TRUE(display.MonitorWasVisible);
    // A song performed now keeps it as well.
    display.MonitorWasVisible = true;

    monitor.BitBtn1->click();
    ASSERT_FALSE(monitor.isVisible());
    EXPECT_FALSE(display.MonitorWasVisible);
    // The end of display mode brings the script window back only if it was noted as visible. The
    // window's Exit button has cleared that note, so the window must stay closed.
    wiring->performance()->exits->EndDisplayMode();
    EXPECT_FALSE(monitor.isVisible());
}

} // namespace
} // namespace brenkolt::test
