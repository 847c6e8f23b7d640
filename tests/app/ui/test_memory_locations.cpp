// Device configurations on a temporary program folder: adding one in Memory
// locations, switching from Setup and from the main window, "Create Dir" and
// "Delete USB" with its refusals.

#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/app/ui/test_setup_fixture.h"

#include "app/session.h"
#include "foundation/last_config.h"
#include "songdb/song_database.h"
#include "sync/ui/tform3.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using namespace brenkolt;
using brenkolt::test::SetupFixture;
using Effect = brenkolt::test::RecordingSetupServices::Effect;

// The tests call the windows' handlers directly and then compare the places that must agree on the
// configuration: both combo boxes, the settings in memory, the note of the last one used and the
// files in the temporary folder.
class MemoryLocationsTest : public ::testing::Test, public SetupFixture {
protected:
    // Setup lists a configuration with two digits, as 02_DirectoryV13.ini, while its file on disk
    // is 2_DirectoryV13.ini. Checks of the list and of the disk therefore use different names.
    QStringList setupItems()
    {
        QStringList items;
        for (int i = 0; i < setup().comboBox(2)->count(); ++i)
            items << setup().comboBox(2)->itemText(i);
        return items;
    }
    QStringList mainItems()
    {
        QStringList items;
        for (int i = 0; i < main().findChild<QComboBox*>(QStringLiteral("ComboBox1"))->count(); ++i)
            items << main().findChild<QComboBox*>(QStringLiteral("ComboBox1"))->itemText(i);
        return items;
    }
    // Rows count from 1 and names from 0. value() gives an empty string past the end, so a short
    // list clears the remaining rows.
    void fillTemplates(const QStringList& names)
    {
        for (int r = 1; r <= 7; ++r)
            locations().rowEdit(r)->setText(names.value(r - 1));
    }
    // The order is that of the rows 1 to 7, and a row's meaning depends on it.
    const QStringList kNames = {"Bank", "Style", "Midi", "Audio", "MPad", "Text", "PlayList"};
};

TEST_F(MemoryLocationsTest, ExecuteAddsTheNextFreeConfiguration)
{
    // Number 2 is left out on purpose. The first Execute must fill this gap and the second,
    // finding 0 to 3 taken, must go on to 4.
    for (int n : {0, 1, 3})
        writeConfiguration(n);
    foundation::writeLastConfig(home.path(), 1);
    start();
    ASSERT_EQ(setupItems(), (QStringList{"00_DirectoryV13.ini", "01_DirectoryV13.ini", "03_DirectoryV13.ini"}));
    setup().Button18Click();
    EXPECT_TRUE(locations().isVisible());
    // Opened from "Add USB" the window adds a configuration. In the other mode, which a later test
    // reaches through a folder picker, it only completes the templates.
    EXPECT_FALSE(locations().EditTemplatesMode);
    fillTemplates(kNames);
    locations().Button1Click();

    // The new entry goes to the end and is not sorted in: 02 follows 03, so its index is 3
    // although its number is 2.
    EXPECT_EQ(setupItems().last(), QStringLiteral("02_DirectoryV13.ini"));
    EXPECT_EQ(setup().comboBox(2)->currentIndex(), 3);
    EXPECT_EQ(mainItems().last(), QStringLiteral("02"));
    EXPECT_EQ(main().findChild<QComboBox*>(QStringLiteral("ComboBox1"))->currentIndex(), 3);
    EXPECT_EQ(foundation::readLastConfig(home.path()), 2);
    EXPECT_EQ(settings().ConfigFileName, QStringLiteral("2_DirectoryV13.ini"));
    const QByteArray file = home.read(QStringLiteral("2_DirectoryV13.ini"));
    // The file begins with the database folder and then the bank folder, a line each with CR LF.
    // home.path() already ends with a separator, which is why nothing is put between it and Usb2.
    EXPECT_TRUE(file.startsWith((home.path() + QStringLiteral("Usb2/DB\r\n") + home.path()
                                 + QStringLiteral("Usb2/Bank\r\n")).toUtf8()));
    // No row asks for this folder. It is derived from the number of the new configuration.
    EXPECT_EQ(settings().setup.infoFolder, home.path() + QStringLiteral("Usb2/InfoFile"));
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("Usb2/DB")))) << "folders come with Create Dir";
    EXPECT_GE(database.opens, 1);
    // last() on an empty list is not allowed, so the test has to end here if nothing was recorded.
    ASSERT_FALSE(setupCalls.effects.isEmpty());
    EXPECT_EQ(setupCalls.effects.last(), Effect::PlaylistNamesFilled);
    EXPECT_FALSE(locations().isVisible());
    EXPECT_TRUE(setup().isVisible());

    setup().Button18Click();
    fillTemplates(kNames);
    locations().Button1Click();
    EXPECT_EQ(setupItems().last(), QStringLiteral("04_DirectoryV13.ini"));
    EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("4_DirectoryV13.ini"))));
}

// "Add USB" shows the window laid out at its final size: the activation that
// the first keystroke brings moves no row, so the next click lands in the
// field it aims at.
TEST_F(MemoryLocationsTest, TheWindowIsLaidOutOnceBeforeTheFirstKeystroke)
{
    start();
    setup().Button18Click();
    ASSERT_TRUE(locations().isVisible());
    // The window's own rectangle comes first, then one for each row in the window's coordinates. A
    // hidden row gives an empty rectangle, so a row that appears or vanishes changes the list as
    // surely as one that moves.
    const auto places = [this] {
        QList<QRect> rects{QRect(locations().pos(), locations().size())};
        for (int row = 1; row <= 7; ++row) {
            const QLineEdit* edit = locations().rowEdit(row);
            rects << (edit->isVisible() ? QRect(edit->mapTo(&locations(), QPoint()), edit->size()) : QRect());
        }
        return rects;
    };
    const QList<QRect> shown = places();
    locations().activateWindow();
    // Activation arrives through the event loop, so the events must run before the window counts
    // as active.
    QCoreApplication::processEvents();
    ASSERT_TRUE(locations().isActiveWindow());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("B"));
    QCoreApplication::sendEvent(locations().rowEdit(1), &key);
    QCoreApplication::processEvents();
    // Only the end is compared, because the field may already hold text before the key.
    EXPECT_TRUE(locations().rowEdit(1)->text().endsWith(QLatin1Char('B')));
    EXPECT_EQ(places(), shown);
}

TEST_F(MemoryLocationsTest, ExecuteRefusesUnsetAndPathTemplates)
{
    start();
    setup().Button18Click();
    // Row 2 still holds the word for an unset folder. The refusal marks that row and adds nothing.
    fillTemplates({"Bank", "unselected", "Midi", "Audio", "MPad", "Text", "PlayList"});
    locations().Button1Click();
    EXPECT_EQ(shown().last(), QStringLiteral("11202"));
    EXPECT_TRUE(isRed(locations().Edit2));
    EXPECT_TRUE(setupItems().isEmpty());

    // A template is a bare folder name below the device, so a whole path is refused with a message
    // of its own, 11201 instead of 11202.
    fillTemplates({"F:\\Keyboard\\Bank", "Style", "Midi", "Audio", "MPad", "Text", "PlayList"});
    locations().Button1Click();
    EXPECT_EQ(messages.records().back().text.trimmed(), QStringLiteral("11201"));
    EXPECT_TRUE(isRed(locations().Edit1));
    // Row 1 held a valid "Bank" in the first attempt, and even that was not stored: all rows are
    // checked before the settings change.
    EXPECT_EQ(settings().TemplateBankDir, QLatin1String(foundation::kUnselected)) << "nothing taken";
    EXPECT_TRUE(setupItems().isEmpty());

    // An unselected playlist template is taken as "PlayList" once the row is hidden.
    setup().comboBox(4)->hide();
    // The activation handler decides again which rows show, so it is called after the combo box in
    // Setup has been hidden.
    locations().FormActivate();
    EXPECT_FALSE(locations().Edit7->isVisibleTo(&locations()));
    fillTemplates({"Bank", "Style", "Midi", "Audio", "MPad", "Text", "unselected"});
    locations().Button1Click();
    EXPECT_EQ(settings().TemplatePlaylistDir, QStringLiteral("PlayList"));
    // The number is 00, so the two refused attempts used none up.
    EXPECT_EQ(setupItems(), QStringList{QStringLiteral("00_DirectoryV13.ini")});
}

TEST_F(MemoryLocationsTest, RowPickerTakesTheLastComponentAndFillsTheSyncWindow)
{
    start();
    // The answers are taken in order, one for each picker. The row keeps the last component, as in
    // F:/Keyboard/Style giving Style, while the Sync window gets the whole path.
    dialogs.answers = {QStringLiteral("/media/stick/Keyboard/Bank"), QStringLiteral("F:/Keyboard/Style")};
    locations().rowFolderClick(1);
    locations().rowFolderClick(2);
    EXPECT_EQ(locations().Edit1->text(), QStringLiteral("Bank"));
    EXPECT_EQ(windows->Form3->workstationFolder(sync::ui::TForm3::Kind::Bank), QStringLiteral("/media/stick/Keyboard/Bank"));
    EXPECT_EQ(locations().Edit2->text(), QStringLiteral("Style"));
    EXPECT_EQ(windows->Form3->workstationFolder(sync::ui::TForm3::Kind::Style), QStringLiteral("F:/Keyboard/Style"));
}

// "Execute" in German takes the Sync window's folders: a row still showing
// its German prompt is stored as "unselected", never as a folder.
TEST_F(MemoryLocationsTest, InGermanExecuteStoresNoPromptAsAStickFolder)
{
    // Installed before the start, so that the windows are built with German captions and the rows
    // hold German prompts.
    test::GermanCaptions german;
    ASSERT_TRUE(german.installed);
    start();
    // There is one answer, so only the bank row gets a folder. The others keep their prompts,
    // which is the case under test.
    dialogs.answers = {QStringLiteral("/media/stick/Keyboard/Bank")};
    setup().Button18Click();
    fillTemplates(kNames);
    locations().rowFolderClick(1);
    locations().Button1Click();

    EXPECT_EQ(settings().WorkstationBankDir, QStringLiteral("/media/stick/Keyboard/Bank"));
    EXPECT_EQ(settings().WorkstationPlaylistDir, QLatin1String(foundation::kUnselected));
    EXPECT_EQ(settings().WorkstationMidiDir, QLatin1String(foundation::kUnselected));
    const QStringList lines = QString::fromUtf8(home.read(settings().ConfigFileName)).split(QStringLiteral("\r\n"));
    // at() must not be called past the end, and the checks below reach the fifteenth line.
    ASSERT_GE(lines.size(), 15);
    // Index 8 is the ninth line. The loop below counts lines from 1 and subtracts one, so its 10
    // to 15 are the six lines right after this one.
    EXPECT_EQ(lines.at(8), QStringLiteral("/media/stick/Keyboard/Bank"));
    for (int line = 10; line <= 15; ++line)
        EXPECT_EQ(lines.at(line - 1), QLatin1String(foundation::kUnselected)) << line;
}

TEST_F(MemoryLocationsTest, CompletingTemplatesDerivesThePlaylistFolderOnce)
{
    writeConfiguration(3);
    foundation::writeLastConfig(home.path(), 3);
    start();
    setup().show();
    setup().pickerClick(QStringLiteral("Button2")); // the guard opens Memory locations
    ASSERT_TRUE(locations().EditTemplatesMode);
    fillTemplates(kNames);
    locations().Button1Click();
    // Execute only raises this flag. Setup's next activation derives the playlist folder from the
    // template, here Usb3/PlayList for configuration 3, and clears the flag so that it happens
    // once.
    EXPECT_TRUE(locations().TemplatesChanged);
    EXPECT_EQ(setupItems().size(), 1) << "no configuration added";
    // The templates are kept in the program's own settings file, not in that of a single
    // configuration.
    EXPECT_TRUE(home.read(QStringLiteral("BrenkoltV13.ini")).contains("PlayList\r\n"));
    setup().FormActivate();
    EXPECT_EQ(settings().setup.playlistFolder, home.path() + QStringLiteral("Usb3/PlayList"));
    EXPECT_FALSE(locations().TemplatesChanged);
}

TEST_F(MemoryLocationsTest, SwitchFromSetupReadsTheOtherConfiguration)
{
    writeConfiguration(1);
    writeConfiguration(2);
    foundation::writeLastConfig(home.path(), 1);
    start();
    ASSERT_EQ(settings().setup.dbFolder, home.path() + QStringLiteral("Usb1/DB"));
    // The start has effects of its own. They are cleared, and the opens counted, so that the
    // checks see only what the switch does.
    setupCalls.effects.clear();
    const int opensBefore = database.opens;
    QDir().mkpath(home.file(QStringLiteral("Usb2"))); // its device is there, so its folders are completed
    setup().comboBox(2)->setCurrentIndex(1);
    // The handler is called by hand after the index is set. The single reopening expected below
    // would become two if setting the index also ran it.
    setup().ComboBox2Change();

    EXPECT_EQ(main().findChild<QComboBox*>(QStringLiteral("ComboBox1"))->currentIndex(), 1);
    EXPECT_EQ(foundation::readLastConfig(home.path()), 2);
    EXPECT_EQ(settings().ConfigFileName, QStringLiteral("2_DirectoryV13.ini"));
    EXPECT_EQ(settings().setup.dbFolder, home.path() + QStringLiteral("Usb2/DB"));
    EXPECT_EQ(setup().edit(1)->text(), home.path() + QStringLiteral("Usb2/DB"));
    EXPECT_EQ(settings().CurrentSongNo, QStringLiteral("0"));
    // The whole list is compared, so the order counts too: the playlist window closes before the
    // names are filled again, and the filter is cleared before the tags load.
    EXPECT_EQ(setupCalls.effects, (QList<Effect>{Effect::PlaylistWindowClosed, Effect::PlaylistNamesFilled,
                                                 Effect::FilterCleared, Effect::TagListLoaded}));
    EXPECT_EQ(database.opens, opensBefore + 1);
    // The test created only Usb2 itself, so these subfolders come from the switch.
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("Usb2/OldTag/_FOREIGN_"))).isDir());
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("Usb2/InfoFile/_FOREIGN_"))).isDir());
}

TEST_F(MemoryLocationsTest, SwitchFromTheMainWindowLetsTheSyncWindowSaveFirst)
{
    writeConfiguration(1);
    writeConfiguration(2);
    foundation::writeLastConfig(home.path(), 1);
    start();
    windows->Form3->show();
    setupCalls.effects.clear();
    main().findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(1);
    main().ComboBox1Change();

    ASSERT_FALSE(setupCalls.effects.isEmpty());
    // The choices must be saved while the settings still belong to configuration 1, so this effect
    // has to come before the others.
    EXPECT_EQ(setupCalls.effects.first(), Effect::SyncChoicesSaved);
    EXPECT_EQ(setupCalls.effects.last(), Effect::NewTagListLimited);
    EXPECT_EQ(setup().comboBox(2)->currentIndex(), 1);
    EXPECT_EQ(foundation::readLastConfig(home.path()), 2);
    EXPECT_EQ(settings().setup.bankFolder, home.path() + QStringLiteral("Usb2/Bank"));
    // The workstation's folder is a path of its own and does not lie under Usb2 as the device's
    // bank folder does.
    EXPECT_EQ(windows->Form3->workstationFolder(sync::ui::TForm3::Kind::Bank), QStringLiteral("/ws/Bank"));
    // After the switch the filter accepts every subfolder, so no choice from the previous
    // configuration hides songs.
    EXPECT_EQ(windows->session().songDatabase().filter().SubDirCondition, QByteArray("SubDir=\"*\""));
}

TEST_F(MemoryLocationsTest, CreateDirAsksThenCreatesTheTree)
{
    writeConfiguration(1);
    foundation::writeLastConfig(home.path(), 1);
    start();
    // The scripted answer is No to question 1137. With it nothing may be created, and the second
    // round differs only in the Yes.
    messages.answerNext(false, QStringLiteral("1137"));
    setup().Button21Click();
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("Usb1/DB"))));
    messages.answerNext(true, QStringLiteral("1137"));
    setup().Button21Click();
    for (const char* f : {"Usb1/DB", "Usb1/Bank/_FOREIGN_", "Usb1/Bank/DELETED", "Usb1/PlayList"})
        EXPECT_TRUE(QFileInfo(home.file(QLatin1String(f))).isDir()) << f;
}

TEST_F(MemoryLocationsTest, DeleteUsbRemovesTheDeviceAndSwitches)
{
    writeConfiguration(1);
    writeConfiguration(3);
    foundation::writeLastConfig(home.path(), 3);
    createConfigurationFolders(3);
    // A file inside the folder, so that the removal has to cope with a tree that is not empty.
    home.write(QStringLiteral("Usb3/DB/regs.dbf"), "table");
    start();
    // Button20 deletes the configuration that is selected, so the test makes sure first that this
    // is 3.
    ASSERT_EQ(setup().comboBox(2)->currentText(), QStringLiteral("03_DirectoryV13.ini"));
    messages.answerNext(true, QStringLiteral("1136"));
    setup().Button20Click();

    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("Usb3"))));
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("3_DirectoryV13.ini"))));
    EXPECT_EQ(setupCalls.count(Effect::SongTablesReleased), 1);
    EXPECT_EQ(setupItems(), QStringList{QStringLiteral("01_DirectoryV13.ini")});
    EXPECT_EQ(mainItems(), QStringList{QStringLiteral("01")});
    EXPECT_TRUE(shown().contains(QStringLiteral("1110")));
    // The deleted configuration was also the last one used. The note must move on to the one that
    // remains, or the next start would look for a file that is gone.
    EXPECT_EQ(foundation::readLastConfig(home.path()), 1);
    EXPECT_EQ(settings().setup.dbFolder, home.path() + QStringLiteral("Usb1/DB"));
}

TEST_F(MemoryLocationsTest, DeleteUsbRefusesAnyOtherFolder)
{
    // The device folder is Songs instead of Usb1, and the deletion accepts only the latter kind,
    // since it removes the whole tree.
    writeConfiguration(1, QStringLiteral("Songs"));
    foundation::writeLastConfig(home.path(), 1);
    QDir().mkpath(home.file(QStringLiteral("Songs/DB")));
    start();
    // Messages from the start are dropped, because the next check compares the complete list. A
    // question 1136 would show up in it as a second entry.
    messages.clear();
    setup().Button20Click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1120")}) << "refused without a question";
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("Songs/DB"))).isDir());
    EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("1_DirectoryV13.ini"))));
    EXPECT_EQ(setupItems().size(), 1);
}

} // namespace
