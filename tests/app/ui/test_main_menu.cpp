// The main menu on the real windows: openers refusing, restoring and
// preparing their windows, the second screen resolution, and Exit closing the
// tool windows before the settings are written.

#include "test_main_window_fixture.h"
#include "tests/support/qt_print.h"

#include "foundation/monitor_table.h"
#include "app/tool_openers.h"
#include "app/ui/tform1.h"
#include "bank/keyboard_models.h"
#include "bank/ui/tform19.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform21.h"
#include "batch/ui/tform9.h"
#include "playlist/ui/tform15.h"
#include "script/ui/tform16.h"
#include "sync/ui/tform14.h"
#include "sync/ui/tform3.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

// Clicks through the main menu's handlers on the real windows and checks what each leaves behind:
// visible windows, the busy name, messages, settings and the desktop. The class here takes the
// place of the links the menu calls out to; it counts the requests and notes what had already
// happened when some of them arrived, so tests can check order as well as number. The fixture
// starts the main window and then hands it these links. Most openers take ActiveFunctionName as
// they open their window, which is why tests clear it before using a different tool.
class RecordingLinks final : public app::MenuLinks {
public:
    explicit RecordingLinks(const ScriptedMessages& messages) : m_messages(messages) {}
    void CheckForUpdate() override { ++updateChecks; }
    void resetLinkModeToPlay(bool allowOtherModes) override
    {
        ++linkModeResets;
        otherModesAllowed = allowOtherModes;
        // Keeps the number of messages shown up to this moment. A later 0 means the reset came
        // before the first message, while the initial -1 means it never came.
        messagesBeforeLinkModeReset = m_messages.records().size();
        entryChangesAllowedBeforeLinkModeReset = directoryEntryChangesAllowed > 0;
    }
    void allowDirectoryEntryChanges() override { ++directoryEntryChangesAllowed; }
    void ClearRenamedFilesPending() override { ++renamedFilesClears; }
    bool MonitorWasVisible() const override { return monitorWasVisible; }
    void SetMonitorWasVisible() override { monitorWasVisible = true; }
    void SetSavedMouse(int x, int y) override { savedMouse = QPoint(x, y); }
    void ClearViewerTitles() override
    {
        ++viewerTitleClears;
        // True only if an update check was already counted, so a title clearing that comes first
        // leaves it false.
        updateCheckedBeforeTitlesCleared = updateChecks > 0;
    }

    // How often the menu asked anything of the links that changes them.
    int requests() const
    {
        // SetMonitorWasVisible and SetSavedMouse are left out of the sum. A test that expects an
        // exact total therefore also proves that none of the other counted requests slipped in.
        return updateChecks + linkModeResets + directoryEntryChangesAllowed + renamedFilesClears + viewerTitleClears;
    }

    int updateChecks = 0;
    int linkModeResets = 0;
    bool otherModesAllowed = false;
    qsizetype messagesBeforeLinkModeReset = -1;
    bool entryChangesAllowedBeforeLinkModeReset = false;
    int directoryEntryChangesAllowed = 0;
    int renamedFilesClears = 0;
    int viewerTitleClears = 0;
    bool updateCheckedBeforeTitlesCleared = false;
    bool monitorWasVisible = false;
    QPoint savedMouse;

private:
    // Only a reference, so the message recorder has to live as long as this object uses it.
    const ScriptedMessages& m_messages;
};

class MainMenuTest : public ::testing::Test {
protected:
    MainMenuTest()
    {
        // The texts are loaded and given to the message recorder before start(), so messages shown
        // during the start can already use them. The links follow after start(), when there is a
        // main window to receive them.
        f.context.texts.load(QStringLiteral("EN"));
        f.messages.setTexts(&f.context.texts);
        f.start();
        f.main().setMenuLinks(links);
    }
    app::ui::TForm2& main() { return f.main(); }
    app::ui::WindowSet& windows() { return *f.windows; }
    QString text(const char* key) const { return f.context.text(QLatin1String(key)); }

    // Must stay declared before links, whose initialiser binds to f.messages; members are
    // constructed in the order of their declaration.
    MainWindowFixture f;
    RecordingLinks links{f.messages};
};

TEST_F(MainMenuTest, OpenPlaylistEditorRefusesChangeEntriesByName)
{
    f.database.open = true;
    main().MenuItem17Click();
    ASSERT_TRUE(windows().Form15->isVisible());
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Create/edit playlist"));
    EXPECT_TRUE(windows().Form15->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(f.messages.routines(), QStringList({QStringLiteral("ShowNote")}));
    EXPECT_TRUE(f.messages.texts().first().startsWith(text("2217")));

    // The first tool still holds the busy name, so this opener must alert with the name of the
    // holder, keep its own window closed and leave the name as it was.
    main().MenuItem13Click();
    EXPECT_FALSE(windows().Form11->isVisible());
    EXPECT_EQ(f.messages.routines().last(), QStringLiteral("ShowAlert"));
    EXPECT_TRUE(f.messages.texts().last().contains(QStringLiteral("\"Create/edit playlist\"")));
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Create/edit playlist"));
}

TEST_F(MainMenuTest, OpenToolIsOnlyRestoredAndTheToolNoteComesOnce)
{
    f.database.open = true;
    main().MenuItem13Click();
    ASSERT_TRUE(windows().Form11->isVisible());
    // Minimised but still open, which is the state the second click has to recognise. The busy
    // name also still belongs to this tool, so a plain busy check would wrongly raise an alert.
    windows().Form11->showMinimized();
    const auto shown = f.messages.records().size();
    EXPECT_EQ(shown, 1u);

    main().MenuItem13Click();
    EXPECT_EQ(f.messages.records().size(), shown) << "no alert, no second note";
    EXPECT_FALSE(windows().Form11->isMinimized());
    EXPECT_TRUE(windows().Form11->isVisible());

    // Clearing the name by hand frees the menu for another tool while the first window stays open.
    // Form9 then opens without a further note, so the once-only rule spans different tools.
    main().ActiveFunctionName.clear();
    main().MenuItem9Click();
    EXPECT_TRUE(windows().Form9->isVisible());
    EXPECT_EQ(f.messages.records().size(), shown) << "the tool note is shown once per run";
}

TEST_F(MainMenuTest, DatabaseToolsDoNothingWithoutASongTable)
{
    // The database is not marked open here, unlike in the tests above. The openers must return
    // before they take the busy name or show a message, or a tool that never opened would block
    // the others.
    main().MenuItem9Click();
    main().MenuItem11Click();
    main().MenuItem13Click();
    main().MenuItem17Click();
    EXPECT_FALSE(windows().Form9->isVisible());
    EXPECT_FALSE(windows().Form11->isVisible());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    EXPECT_TRUE(f.messages.records().empty());
}

TEST_F(MainMenuTest, ChangeEntriesFollowsTheSetupModel)
{
    f.database.open = true;
    // The setup stores the model as its position in the list of models, so the test looks the
    // position up by name and keeps working if the list is reordered.
    f.context.settings.setup.keyboardType = int(bank::SetupKeyboardModels().indexOf(QStringLiteral("Genos 2")));
    main().MenuItem13Click();
    batch::ui::TForm11& entries = *windows().Form11;
    EXPECT_EQ(entries.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"))->maximum(), 10);
    EXPECT_EQ(entries.findChild<QSpinBox*>(QStringLiteral("SpinEdit2"))->maximum(), 10);
    EXPECT_EQ(entries.findChild<QLabel*>(QStringLiteral("Label4"))->text(),
              QStringLiteral("Type selected in the setup: Genos 2"));

    // Hiding the window does not go through its own Exit, so the name has to be cleared separately
    // before the next opener can run. The limit then follows the new model: 10 for "Genos 2", 8
    // for "Tyros 5".
    entries.hide();
    main().ActiveFunctionName.clear();
    f.context.settings.setup.keyboardType = int(bank::SetupKeyboardModels().indexOf(QStringLiteral("Tyros 5")));
    main().MenuItem23Click();
    EXPECT_EQ(windows().Form19->findChild<QSpinBox*>(QStringLiteral("SpinEdit1"))->maximum(), 8);
}

TEST_F(MainMenuTest, CleanerOpensAgainUnderItsOwnNameAndIsPreparedAnew)
{
    // The busy name is already the cleaner's own while its window is closed. The opener must let
    // that pass and alert only for a foreign name.
    main().ActiveFunctionName = QStringLiteral("Remove special charters");
    sync::ui::TForm14& cleaner = *windows().Form14;
    const auto control = [&cleaner](const char* name) { return cleaner.findChild<QWidget*>(QLatin1String(name)); };
    auto* newName = cleaner.findChild<QLineEdit*>(QStringLiteral("Edit3"));
    // Leftover input from an earlier use; the opener has to empty and disable the field.
    newName->setText(QStringLiteral("old"));
    main().MenuItem15Click();
    ASSERT_TRUE(cleaner.isVisible());
    EXPECT_TRUE(f.messages.routines().contains(QStringLiteral("ShowNote")));
    EXPECT_FALSE(f.messages.routines().contains(QStringLiteral("ShowAlert")));
    EXPECT_EQ(links.renamedFilesClears, 1);
    // The single request is the clearing of renamed files counted above, so the opener asked for
    // no link mode reset, update check or entry change.
    EXPECT_EQ(links.requests(), 1);
    // isHidden() reads the widget's own hidden flag, so it does not depend on whether the parents
    // are on screen.
    EXPECT_TRUE(control("ListBox1")->isHidden());
    EXPECT_TRUE(control("Button7")->isHidden());
    // At least its designed height, and as high as "Scan" needs.
    EXPECT_GE(cleaner.height(), 425);
    EXPECT_TRUE(newName->text().isEmpty());
    EXPECT_FALSE(newName->isEnabled());
    EXPECT_FALSE(control("CheckBox5")->isEnabled());
    EXPECT_TRUE(cleaner.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(main().CompactLayout);
}

TEST_F(MainMenuTest, ChangePathEntriesResetsTheLinkModeBeforeTheNote)
{
    f.database.open = true;
    // Starts from another choice, so finding RadioButton1 checked at the end proves that the
    // opener switched it back.
    main().findChild<QRadioButton*>(QStringLiteral("RadioButton3"))->setChecked(true);
    main().MenuItem11Click();
    batch::ui::TForm10& paths = *windows().Form10;
    ASSERT_TRUE(paths.isVisible());
    EXPECT_EQ(links.linkModeResets, 1);
    EXPECT_TRUE(links.otherModesAllowed);
    // The expected order is link mode reset, then permission for entry changes, with the note
    // after the reset. Zero messages and no permission at the moment of the reset pin this down.
    EXPECT_EQ(links.messagesBeforeLinkModeReset, 0);
    EXPECT_FALSE(links.entryChangesAllowedBeforeLinkModeReset);
    EXPECT_EQ(links.directoryEntryChangesAllowed, 1);
    // One reset plus one permission; nothing else was asked for.
    EXPECT_EQ(links.requests(), 2);
    EXPECT_EQ(f.messages.routines(), QStringList({QStringLiteral("ShowNote")}));
    EXPECT_EQ(paths.windowTitle(), QStringLiteral("Change path entries"));
    EXPECT_TRUE(main().findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->isChecked());
    EXPECT_TRUE(paths.findChild<QLineEdit*>(QStringLiteral("Edit4"))->isHidden());
    EXPECT_TRUE(paths.findChild<QLineEdit*>(QStringLiteral("Edit1"))->isReadOnly());
    EXPECT_FALSE(paths.findChild<QCheckBox*>(QStringLiteral("CheckBox6"))->isChecked());
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Change path entries"));
}

TEST_F(MainMenuTest, SyncRefusesWithoutFoldersAndFreesTheBusyName)
{
    // Neither folder is set yet. The refusal must undo what the opener may have taken: the name is
    // empty and the menu item usable, so the second click below can succeed.
    main().MenuItem4Click();
    EXPECT_FALSE(windows().Form3->isVisible());
    EXPECT_EQ(f.messages.routines(), QStringList({QStringLiteral("ShowNote")}));
    EXPECT_TRUE(f.messages.texts().first().startsWith(text("2224")));
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    EXPECT_TRUE(main().findChild<QAction*>(QStringLiteral("MenuItem4"))->isEnabled());

    f.context.settings.setup.dbFolder = f.home.path() + QStringLiteral("Usb1/DB");
    f.context.settings.setup.bankFolder = f.home.path() + QStringLiteral("Usb1/Bank");
    main().MenuItem4Click();
    EXPECT_TRUE(windows().Form3->isVisible());
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Sync Computer<>Workst"));
    // Opening and painting the window must not mark the colours as changed.
    EXPECT_FALSE(f.context.settings.colours.ColorSchemeDirty);
}

// "Convert registrations" opens on top, painted in its own colour, with
// "Execute" usable; its Exit frees the busy name and shows the main window.
TEST_F(MainMenuTest, ConvertRegistrationsOpensInItsColour)
{
    f.context.settings.colours.ColorConvertReg = 0x0000FF; // red, in the settings' BBGGRR order
    batch::ui::TForm21& convert = *windows().Form21;
    main().MenuItem24Click();
    ASSERT_TRUE(convert.isVisible());
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Convert registrations"));
    EXPECT_EQ(convert.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_FALSE(f.context.settings.colours.ColorSchemeDirty);
    EXPECT_TRUE(convert.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(convert.findChild<QPushButton*>(QStringLiteral("Button3"))->isEnabled());

    // Hidden first, so that its visibility at the end can only come from the Exit button.
    main().hide();
    convert.findChild<QPushButton*>(QStringLiteral("Button4"))->click();
    EXPECT_FALSE(convert.isVisible());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    EXPECT_TRUE(main().isVisible());
}

TEST_F(MainMenuTest, SetupIsPlacedOnceAndRefusedWhileBusy)
{
    app::ui::TForm1& setup = *windows().Form1;
    // A caption with an addition from earlier use. The opener must cut it back to plain "Setup"
    // even when it then refuses to open.
    setup.setWindowTitle(QStringLiteral("Setup        Monitor: 0"));
    main().ActiveFunctionName = QStringLiteral("Change entries");
    main().MenuItem3Click();
    EXPECT_EQ(setup.windowTitle(), QStringLiteral("Setup")) << "the caption is set before the busy check";
    EXPECT_FALSE(setup.isVisible());
    // The refusal comes before any placement, so the first placement is still due for the click
    // that succeeds.
    EXPECT_TRUE(main().SetupFirstPlacement);

    // Setup was last on the second monitor.
    const QRect second(1920, 0, 1280, 1024);
    // The desktop, the table of monitor rectangles and the recorded monitor must agree before the
    // click: window 1 is recorded on monitor 1, which is the second screen starting at x 1920.
    f.desktop.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}, {second, second}});
    foundation::FillMonitorRects(f.context.MonitorRects, {QRect(0, 0, 1920, 1080), second});
    quint64 bits = 0;
    foundation::SetFormMonitor(bits, 1, 1);
    f.context.settings.FormMonitorBits = qint64(bits);

    main().ActiveFunctionName.clear();
    f.context.settings.setup.fnrChannel = 7;
    main().MenuItem3Click();
    ASSERT_TRUE(setup.isVisible());
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Setup"));
    // The opener keeps the channel as it stood on opening; 7 is set just before the click so that
    // the copy can be recognised.
    EXPECT_EQ(main().SpinEdit6AtSetupOpen, 7);
    EXPECT_FALSE(main().SetupFirstPlacement);
    EXPECT_EQ(main().SetupMonitorIndex, 1);
    EXPECT_TRUE(second.contains(setup.geometry().center()));
}

TEST_F(MainMenuTest, MonitorOpenerMovesThePointerToTheScriptWindow)
{
    main().MenuItem22Click();
    script::ui::TForm16& monitor = *windows().Form16;
    ASSERT_TRUE(monitor.isVisible());
    EXPECT_FALSE(monitor.Memo1->isReadOnly());
    EXPECT_TRUE(links.monitorWasVisible);
    // Taken after the opener has run, since that may move or resize the window. The same
    // whole-number halving is used for both axes, and the saved position and the real pointer must
    // both land on this point.
    const QPoint centre(monitor.x() + monitor.width() / 2, monitor.y() + monitor.height() / 2);
    EXPECT_EQ(links.savedMouse, centre);
    EXPECT_EQ(f.desktop.pointerPos(), centre);
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Monitor/Create scripts"));
}

TEST_F(MainMenuTest, ScreenResolutionSwitchesAndExitPutsItBack)
{
    // No second resolution is configured yet, so the click has to end in an alert.
    main().MenuItem19Click();
    EXPECT_EQ(f.messages.routines(), QStringList({QStringLiteral("ShowAlert")}));
    EXPECT_TRUE(f.messages.texts().last().startsWith(text("2252")));

    // The desktop must offer the mode as well as the setup naming it, with width before height in
    // the text.
    f.desktop.addDisplayMode(QSize(1280, 1024));
    f.context.settings.setup.secondScreen = QStringLiteral("1280,1024");
    main().MenuItem19Click();
    EXPECT_TRUE(main().ScreenModeChanged);
    EXPECT_TRUE(f.messages.texts().last().contains(QStringLiteral("1280,1024")));
    ASSERT_EQ(f.desktop.screens().first().geometry.size(), QSize(1280, 1024));

    // Exit has to restore 1920 x 1080 itself, because the changed mode belongs to the desktop and
    // not to the window. The program ends once and is not started again.
    main().MenuItem2Click();
    EXPECT_EQ(f.desktop.screens().first().geometry.size(), QSize(1920, 1080));
    EXPECT_TRUE(f.launched.isEmpty());
    EXPECT_EQ(f.terminations, 1);
}

TEST_F(MainMenuTest, ExitClosesSetupAndToolWindowsBeforeKeepingTheRecord)
{
    f.database.open = true;
    f.context.settings.setup.pdfViewer = QStringLiteral("/usr/bin/okular");
    f.context.settings.setup.checkUpdate = true;
    // The windows are shown directly and not through the menu, so no busy name is set and Exit
    // runs without its busy note.
    windows().Form1->show();
    windows().Form15->show();
    windows().Form19->show();
    windows().Form9->show();

    main().MenuItem2Click();
    EXPECT_FALSE(windows().Form1->isVisible());
    EXPECT_FALSE(windows().Form15->isVisible());
    EXPECT_FALSE(windows().Form19->isVisible());
    EXPECT_TRUE(windows().Form9->isVisible()) << "Import FNR is left to end with the program";
    EXPECT_GE(f.database.recordSaves, 1);
    EXPECT_EQ(links.updateChecks, 1);
    EXPECT_EQ(links.viewerTitleClears, 1);
    // The update check has to come first, then the clearing of the viewer titles. The total of 2
    // below is one of each.
    EXPECT_TRUE(links.updateCheckedBeforeTitlesCleared);
    EXPECT_EQ(links.requests(), 2);
    EXPECT_EQ(f.settingsFile.modes.last(), QStringLiteral("W"));

    // A second Exit must be without effect: still one write of the settings and one termination.
    main().MenuItem2Click();
    EXPECT_EQ(f.settingsFile.modes.count(QStringLiteral("W")), 1);
    EXPECT_TRUE(f.launched.isEmpty());
    EXPECT_EQ(f.terminations, 1);
}

TEST_F(MainMenuTest, MenuItemsCarryTheirHints)
{
    EXPECT_EQ(main().findChild<QAction*>(QStringLiteral("MenuItem13"))->toolTip(), text("2093"));
    EXPECT_EQ(main().findChild<QAction*>(QStringLiteral("MenuItem2"))->toolTip(), text("2079"));
    // Guards the two checks above. If the texts were not loaded and a key came back as its own
    // text, hint and expectation would both be "2093" and still agree.
    EXPECT_NE(text("2093"), QStringLiteral("2093"));
}

} // namespace
} // namespace brenkolt::test
