// "Rename directory", "Delete directory" and "Delete entry" of "Change
// directory entries" opened from the menu: the links of the sub-folder's
// banks in the song table follow, the main window is given back afterwards,
// and refusals and a No leave the banks as they are.

#include "batch/ui/tform10.h"
#include "foundation/last_config.h"
#include "platform/dbf/table.h"
#include "songdb/ui/link_list_handlers.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/control_of.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMetaObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace brenkolt::test {
namespace {

// Fixture for the program with three banks in two sub-folders and Form10 opened from the menu. The
// tests fill its edits and tick boxes, queue the answers in messages, call the button handlers
// directly and then compare the bank files on disk. The byte comparisons rest on songBank, which
// writes the banks and also builds the bytes they are checked against.
class ChangeDirectoryActions : public ProgramWiring {
protected:
    void SetUp() override
    {
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        startOverSongTable();
        // bankFile takes its folder from context.settings, so the configuration has to be in place
        // before this loop. The banks are written again here so that their bytes are exactly what
        // songBank builds, whatever the configuration helper put there.
        for (const char* bank : kBanks)
            writeFileBytes(bankFile(bank), songBank(bank, "I:/SONGS/"));
        main().MenuItem11Click();
        ASSERT_TRUE(window().isVisible());
        // Tests count the records exactly, for instance one question after a click, so whatever
        // the start and the menu click reported must be dropped here.
        messages.clear();
    }

    // The number 3 in the expectations is the length of this list, and kBanks[0] is compared
    // against bytes spelled out with its name item "Pop/". Adding or reordering banks means
    // changing those expectations too.
    static constexpr const char* kBanks[] = {"Pop/Abba.S917.RGT", "Pop/Beatles.S917.RGT", "Rock/Queen.S917.RGT"};

    QString bankFile(const char* bank) const
    {
        return context.settings.setup.bankFolder + QLatin1Char('/') + QLatin1String(bank);
    }

    // One MIDI song link and one text link, each under folder.
    static QByteArray songBank(const QByteArray& name, const QByteArray& folder, bool withSong = true)
    {
        // Item 57 carries the text link and item 100 the MIDI link. They sit in different
        // memories, so a run on one type can be seen to leave the other alone.
        QList<QByteArray> second{bankNameItem("Two"), bankTextItem(57, folder + "Words.txt")};
        // The name passed in starts with the sub-folder, so the first four characters of
        // "Pop/Abba.S917.RGT" give the memory name "Pop/", and those of "Rock/Queen.S917.RGT" give
        // "Rock".
        QList<QByteArray> first{bankNameItem(name.left(4))};
        if (withSong)
            first << bankTextItem(100, folder + "A.MID");
        return BankBuilder::genos().memory(first).memory(second).build();
    }

    batch::ui::TForm10& window() { return *windows->Form10; }
    QLineEdit& edit(const char* name) { return *controlOf<QLineEdit>(window(), name); }
    QCheckBox& box(const char* name) { return *controlOf<QCheckBox>(window(), name); }

    // Holds after a run that was carried through or stopped by Exit. It does not hold after a
    // refusal or a No, which keep ActiveFunctionName set.
    void expectMainWindowGivenBack()
    {
        EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
        EXPECT_FALSE(main().linkLists().PathChangeRunning);
        auto* grid = main().findChild<QTableView*>(QStringLiteral("DBGrid1"));
        EXPECT_TRUE(grid->isEnabled());
        // isHidden asks about the grid itself. isVisible would also depend on its parent windows
        // being on the screen.
        EXPECT_FALSE(grid->isHidden());
        EXPECT_TRUE(main().findChild<QPushButton*>(QStringLiteral("BitBtn1"))->isEnabled());
        for (const char* button : {"Button1", "Button2", "Button3"})
            EXPECT_TRUE(controlOf<QPushButton>(window(), button)->isEnabled()) << button;
    }

    // Counts banks, not occurrences: contains gives a bool that adds 0 or 1, so a bank with the
    // link twice would still count once.
    int banksHolding(const QByteArray& link)
    {
        int count = 0;
        for (const char* bank : kBanks)
            count += readFileBytes(bankFile(bank)).contains(link);
        return count;
    }

    // Compares whole files with both links under folder. For "I:/SONGS/" the result 3 therefore
    // means that no bank was touched. After a rename of the MIDI links alone it would be 0 for the
    // old and for the new folder, because the text link stays behind.
    int rewrittenBanks(const QByteArray& folder)
    {
        int count = 0;
        for (const char* bank : kBanks)
            count += readFileBytes(bankFile(bank)) == songBank(bank, folder);
        return count;
    }
};

TEST_F(ChangeDirectoryActions, RenameAsksAndMovesTheTickedLinksOfTheBanks)
{
    edit("Edit1").setText(QStringLiteral("I:/SONGS/"));
    // Typed with backslashes on purpose: the question and NewLinkDir are both expected to show
    // "J:/MUSIC/" with forward slashes.
    edit("Edit2").setText(QStringLiteral("J:\\MUSIC\\"));
    box("CheckBox1").setChecked(true);

    // The answer is queued before the click because the question is put and answered inside
    // Button1Click.
    messages.answerNext(false);
    window().Button1Click();
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].routine, QStringLiteral("AskYesNo"));
    EXPECT_TRUE(messages.records()[0].text.contains(QStringLiteral("Midi from \"I:/SONGS/\" to \"J:/MUSIC/\"")))
        << messages.records()[0].text.toStdString();
    EXPECT_EQ(rewrittenBanks("I:/SONGS/"), 3) << "No changes nothing";

    messages.clear();
    messages.answerNext(true);
    window().Button1Click();
    EXPECT_EQ(window().NewLinkDir, QStringLiteral("J:/MUSIC/"));
    // Only the MIDI links moved, in every bank.
    const QByteArray abba = readFileBytes(bankFile(kBanks[0]));
    // The whole file is compared, so a stray change elsewhere in the bank would show as well. Both
    // folders have nine characters, so the link keeps its length here; the tests that move links
    // to I:/MIDI/Neu/ cover links that grow or shrink.
    EXPECT_EQ(abba,
              BankBuilder::genos()
                  .memory({bankNameItem("Pop/"), bankTextItem(100, "J:/MUSIC/A.MID")})
                  .memory({bankNameItem("Two"), bankTextItem(57, "I:/SONGS/Words.txt")})
                  .build());
    EXPECT_EQ(banksHolding("J:/MUSIC/A.MID"), 3);
    expectMainWindowGivenBack();
}

TEST_F(ChangeDirectoryActions, OneLinkModeHandsTheDirectoryToTheMainWindow)
{
    // SetUp opened the window from the menu. It is left first so that the click on RadioButton3
    // below opens it anew, this time for a single link.
    window().BitBtn1Click();
    auto& path = *main().findChild<QRadioButton*>(QStringLiteral("RadioButton3"));
    auto& play = *main().findChild<QRadioButton*>(QStringLiteral("RadioButton1"));
    auto& remove = *main().findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
    path.click();
    ASSERT_TRUE(window().isVisible());
    // Set by hand so that the isEmpty check after the click proves something: an already empty
    // name would pass without any work by the handler. RadioButton2 is disabled below for the same
    // reason.
    main().ActiveFunctionName = QStringLiteral("Change path entries");
    remove.setEnabled(false);
    edit("Edit2").setText(QStringLiteral("J:/A/Rather/Long/Folder/Name/"));
    window().Button1Click();
    EXPECT_EQ(path.text(), QStringLiteral("Path ren"));
    // The label keeps the end of a long path: of the 29 characters the first five, "J:/A/", give
    // way to two dots, and the last 24 stay.
    EXPECT_EQ(main().findChild<QLabel*>(QStringLiteral("Label22"))->text(),
              QStringLiteral("..Rather/Long/Folder/Name/"));
    EXPECT_FALSE(play.isChecked());
    EXPECT_TRUE(remove.isEnabled()) << "the links, not the voices, show";
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(rewrittenBanks("I:/SONGS/"), 3) << "nothing is rewritten here";

    // Second round in the same mode, now with the delete button. The handover closed the window
    // and cleared the busy name, so both are set up again.
    path.click();
    main().ActiveFunctionName = QStringLiteral("Change path entries");
    window().Button5Click();
    EXPECT_EQ(path.text(), QStringLiteral("Path del"));
    EXPECT_TRUE(path.isChecked());
    // An empty LinkFileName is what a delete hands over in this mode, where a rename hands over a
    // directory.
    EXPECT_TRUE(main().linkLists().LinkFileName.isEmpty());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    EXPECT_FALSE(window().isVisible());
}

// Three ways to end without a change, one after the other in the same window. Each step removes
// the cause of the refusal before it, so that the next message can only come from the new cause.
TEST_F(ChangeDirectoryActions, RefusalsAndNoLeaveTheBanksAndTheMainWindow)
{
    // No link type ticked: the alert lies over the main window.
    edit("Edit1").setText(QStringLiteral("I:/SONGS/"));
    edit("Edit2").setText(QStringLiteral("J:/MUSIC/"));
    window().Button1Click();
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].routine, QStringLiteral("ShowAlert"));
    // The owner tells which window a message lies over: the main window for the missing link type,
    // this window for the empty old directory below.
    EXPECT_EQ(messages.records()[0].owner, &main());
    EXPECT_EQ(messages.records()[0].text.trimmed(), context.text(QStringLiteral("13205")).trimmed());

    // "Delete directory" with an empty old directory: over this window.
    box("CheckBox1").setChecked(true);
    edit("Edit1").clear();
    messages.clear();
    window().Button5Click();
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].owner, &window());
    EXPECT_EQ(messages.records()[0].text.trimmed(), context.text(QStringLiteral("13207")).trimmed());

    // "Delete entry" answered No.
    edit("Edit1").setText(QStringLiteral("I:/SONGS/"));
    messages.clear();
    messages.answerNext(false);
    window().Button6Click();
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].routine, QStringLiteral("AskYesNo"));
    EXPECT_EQ(rewrittenBanks("I:/SONGS/"), 3);
    EXPECT_FALSE(main().ActiveFunctionName.isEmpty()) << "refusals and a No keep the busy name";
    EXPECT_TRUE(window().isVisible());
}

// Two runs on the same banks, where the second starts from what the first left. NewLinkDir tells
// the two kinds of delete apart: empty takes the directory out of the link, "***" takes the link
// out of the bank.
TEST_F(ChangeDirectoryActions, DeleteDirectoryAndDeleteEntryOnTheSameBanks)
{
    edit("Edit1").setText(QStringLiteral("I:/SONGS/"));
    box("CheckBox5").setChecked(true); // "Text"
    auto& remove = *main().findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
    remove.setEnabled(false);
    messages.answerNext(true);
    window().Button5Click();
    EXPECT_TRUE(window().NewLinkDir.isEmpty());
    EXPECT_TRUE(remove.isEnabled()) << "the links, not the voices, show";
    // Deleting the directory shortens "I:/SONGS/Words.txt" to "I:/Words.txt": the drive and the
    // file name stay. The MIDI link lies under the same folder but keeps it, as its type is not
    // ticked.
    EXPECT_EQ(readFileBytes(bankFile(kBanks[0])),
              BankBuilder::genos()
                  .memory({bankNameItem("Pop/"), bankTextItem(100, "I:/SONGS/A.MID")})
                  .memory({bankNameItem("Two"), bankTextItem(57, "I:/Words.txt")})
                  .build());
    expectMainWindowGivenBack();

    // "Delete entry" hands "***" over: the MIDI links go.
    box("CheckBox5").setChecked(false);
    box("CheckBox1").setChecked(true);
    // The first run cleared the busy name, so it is set again; otherwise the check at the end
    // could not tell whether the second run clears it.
    main().ActiveFunctionName = QStringLiteral("Change path entries");
    messages.clear();
    messages.answerNext(true);
    window().Button6Click();
    EXPECT_EQ(window().NewLinkDir, QStringLiteral("***"));
    ASSERT_FALSE(messages.records().empty());
    EXPECT_TRUE(messages.records()[0].text.contains(QStringLiteral("Midi under \"I:/SONGS/\"")))
        << messages.records()[0].text.toStdString();
    // The link item is gone as a whole, not left with an empty text, while the memory and its name
    // remain. The text link is as the first run left it.
    EXPECT_EQ(readFileBytes(bankFile(kBanks[0])),
              BankBuilder::genos()
                  .memory({bankNameItem("Pop/")})
                  .memory({bankNameItem("Two"), bankTextItem(57, "I:/Words.txt")})
                  .build());
    expectMainWindowGivenBack();
}

TEST_F(ChangeDirectoryActions, ExitDuringTheRunStopsAfterTheBankInHand)
{
    edit("Edit1").setText(QStringLiteral("I:/SONGS/"));
    edit("Edit2").setText(QStringLiteral("J:/MUSIC/"));
    box("CheckBox1").setChecked(true);
    // The window's Exit is clicked while the first bank is rewritten.
    QMetaObject::invokeMethod(&window(), [this] { window().BitBtn1Click(); }, Qt::QueuedConnection);
    // The click queued above is delivered once the run lets events through. It has to be queued
    // before Button1Click, which does not return until the run has ended.
    messages.answerNext(true);
    window().Button1Click();
    // One and not 0 or 3: the bank being rewritten when Exit arrives is finished, and the two
    // after it are not begun.
    EXPECT_EQ(banksHolding("J:/MUSIC/A.MID"), 1);
    EXPECT_FALSE(window().isVisible());
    expectMainWindowGivenBack();
}

// A musician's configuration Usb1 with its MIDI folder, Genos banks whose
// names and song links hold umlauts, blanks, "&" and "!", and the folder
// picker choosing folders of the configuration: they enter in the keyboard's
// form, "Rename directory" moves the links, and a run that finds nothing to
// change says so.
class ChangeDirectoryOnTheDevice : public ProgramWiring {
protected:
    // All three are UTF-8 bytes without an ending: ".RGT" is added to name and ".mid" to song.
    // Convert them with fromUtf8 before comparing them with a QString, as the umlauts take two
    // bytes.
    struct Bank {
        const char* sub;
        const char* name;
        const char* song;
    };
    // The third bank links a song named differently from the bank itself, so a link rebuilt from
    // the bank's name would be noticed. Two banks share the sub-folder Oldies.
    static constexpr Bank kSongBanks[] = {{"Schlager", "Über den Wolken", "Über den Wolken"},
                                          {"Oldies", "Rock & Roll!", "Rock & Roll!"},
                                          {"Oldies", "Grüße aus Köln", "Köln & Bonn"}};

    void SetUp() override
    {
        writeConfiguration(1);
        createConfigurationFolders(1);
        usb = home.path() + QStringLiteral("Usb1/");
        QDir().mkpath(usb + "MIDI/Neu");
        SongTableBuilder songs;
        for (const Bank& b : kSongBanks) {
            songs.bank(b.sub, QByteArray(b.name) + ".RGT", {"Intro", "Verse"});
            QDir().mkpath(usb + "Bank/" + QString::fromUtf8(b.sub));
            writeFileBytes(bankPath(b), songBank(QByteArray("I:/MIDI/") + b.song + ".mid"));
        }
        QString error;
        ASSERT_TRUE(songs.write(usb + QStringLiteral("DB"), &error)) << qPrintable(error);
        foundation::writeLastConfig(home.path(), 1);
        startOverSongTable();
        // The letter the tests expect in front of folders of this configuration: usb + "MIDI" is
        // to appear as I:/MIDI in the edits. It is set before the window opens.
        context.settings.WorkstationDriveLetter = QLatin1Char('I');
        main().MenuItem11Click();
        ASSERT_TRUE(window().isVisible());
        messages.clear();
    }

    // Song A of memory 1 links the song; memory 2 holds a text link.
    static QByteArray songBank(const QByteArray& song)
    {
        const QByteArray style = bankItem(28, QByteArray(5, '\0'));
        return BankBuilder(0, 185)
            .withTagBlock()
            .memory({bankNameItem("Intro"), style, bankTextItem(100, song)})
            .memory({bankNameItem("Verse"), style, bankTextItem(57, "I:/TEXT/Words.txt")})
            .build();
    }
    QString bankPath(const Bank& b) const
    {
        return usb + "Bank/" + QString::fromUtf8(b.sub) + "/" + QString::fromUtf8(b.name) + ".RGT";
    }
    // Song A of memory 1, parsed from the bank.
    QString songLink(const Bank& b) const
    {
        const QByteArray bytes = readFileBytes(bankPath(b));
        // Checked on every read, so a link that was replaced without its lengths being brought
        // into line fails here even if its text is right.
        EXPECT_EQ(bankLengthErrors(bytes), QString()) << b.name;
        for (const QByteArray& item : memoryItems(bytes, 1)) {
            // The byte at index 3 holds the item's number, 100 for the song, and the text begins
            // at index 8. The items are walked in order and the first song link is returned.
            if (static_cast<quint8>(item.at(3)) == 100)
                return QString::fromUtf8(item.mid(8));
        }
        // Without a song link the result is empty, which fails the comparison in the calling test
        // instead of stopping it here.
        return {};
    }
    batch::ui::TForm10& window() { return *windows->Form10; }
    QLineEdit& edit(const char* name) { return *controlOf<QLineEdit>(window(), name); }
    // Goes through the button itself, so a disabled button does nothing. The tests of the first
    // fixture call the handlers directly and would not notice that.
    void click(const char* name) { controlOf<QPushButton>(window(), name)->click(); }

    QString usb;
};

TEST_F(ChangeDirectoryOnTheDevice, ChosenFoldersTakeTheKeyboardsFormAndRenameMovesTheLinks)
{
    controlOf<QCheckBox>(window(), "CheckBox1")->setChecked(true); // "MIDI"
    // Used up in order: the first folder answers "Old directory", the second "New directory".
    // Swapping the two clicks below would swap the edits.
    dialogs.answers = {usb + "MIDI", usb + "MIDI/Neu"};
    click("Button2"); // "Old directory"
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("I:/MIDI"));
    click("Button3"); // "New directory"
    EXPECT_EQ(edit("Edit2").text(), QStringLiteral("I:/MIDI/Neu"));
    EXPECT_TRUE(messages.records().empty()) << qPrintable(messages.texts().join('|'));

    messages.answerNext(true);
    click("Button1"); // "Rename directory"
    for (const Bank& b : kSongBanks)
        EXPECT_EQ(songLink(b), QStringLiteral("I:/MIDI/Neu/") + QString::fromUtf8(b.song) + ".mid") << b.name;
    EXPECT_EQ(messages.count(QStringLiteral("AskYesNo")), 1);
    // Exactly two records: the question first, then the note. The tests below read the note by its
    // index 1 and rely on this order.
    ASSERT_EQ(messages.records().size(), 2u) << qPrintable(messages.texts().join('|'));
    // The run says what it did.
    EXPECT_EQ(messages.records()[1].routine, QStringLiteral("ShowNote"));
    // The placeholder %%% takes the count: three banks with one song link each make 3.
    EXPECT_EQ(messages.records()[1].text.trimmed(),
              context.text(QStringLiteral("7917")).replace(QStringLiteral("%%%"), QStringLiteral("3")).trimmed());

    // The same rename again finds no link under the old directory: the banks
    // stay and the window says so.
    QList<QByteArray> before;
    for (const Bank& b : kSongBanks)
        before << readFileBytes(bankPath(b));
    main().ActiveFunctionName = QStringLiteral("Change path entries");
    messages.clear();
    messages.answerNext(true);
    // The moved links now lie in I:/MIDI/Neu/, which is itself below the old directory I:/MIDI.
    // They are still not found, because "Including all subdirectories" is not ticked.
    click("Button1");
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(readFileBytes(bankPath(kSongBanks[i])), before[i]) << kSongBanks[i].name;
    ASSERT_EQ(messages.records().size(), 2u) << qPrintable(messages.texts().join('|'));
    EXPECT_EQ(messages.records()[1].text.trimmed(),
              context.text(QStringLiteral("7916")).replace(QStringLiteral("%%%"), QStringLiteral("I:/MIDI")).trimmed());
    EXPECT_EQ(messages.records()[1].owner, &window());
}

// The song import links songs of the Sync window's MIDI folder in its
// keyboard form (I:/MIDI/<folder>/<song>.mid); "Including all subdirectories"
// measures the links against that same form, so a rename of the MIDI folder
// takes the songs of its sub-folders along.
TEST_F(ChangeDirectoryOnTheDevice, IncludingAllSubdirectoriesMovesTheSubFoldersOfTheSyncMidiFolder)
{
    context.settings.WorkstationMidiDir = usb + "MIDI";
    QDir().mkpath(usb + "MIDI2");
    // Replaces the links written by SetUp, which lie directly in I:/MIDI/, with links one folder
    // deeper, such as I:/MIDI/Schlager/Über den Wolken.mid. This has to happen before the rename
    // reads the banks.
    for (const Bank& b : kSongBanks)
        writeFileBytes(bankPath(b), songBank(QByteArray("I:/MIDI/") + b.sub + "/" + b.song + ".mid"));
    controlOf<QCheckBox>(window(), "CheckBox1")->setChecked(true); // "MIDI"
    dialogs.answers = {usb + "MIDI", usb + "MIDI2"};
    click("Button2");
    click("Button3");
    ASSERT_EQ(edit("Edit1").text(), QStringLiteral("I:/MIDI"));
    ASSERT_EQ(edit("Edit2").text(), QStringLiteral("I:/MIDI2"));
    controlOf<QCheckBox>(window(), "CheckBox15")->setChecked(true); // "Including all subdirectories"
    messages.clear();
    messages.answerNext(true);
    click("Button1"); // "Rename directory"
    // The old directory is exchanged and the sub-folder kept: I:/MIDI/Oldies/Rock & Roll!.mid
    // becomes I:/MIDI2/Oldies/Rock & Roll!.mid.
    for (const Bank& b : kSongBanks)
        EXPECT_EQ(songLink(b), QStringLiteral("I:/MIDI2/") + QString::fromUtf8(b.sub) + "/" + QString::fromUtf8(b.song)
                                   + ".mid")
            << b.name;
    // The text is shown with %%% filled in, so the raw text would not be found. Its first twelve
    // characters are compared instead.
    EXPECT_FALSE(messages.anyTextContains(context.text(QStringLiteral("7916")).left(12)))
        << qPrintable(messages.texts().join('|'));
}

// A Sync MIDI folder that is a plain folder of this machine has no keyboard
// form to measure the links against; its own length would move the links of
// some sub-folders and not others. The box is refused, ticked before the type
// or after it, and nothing is asked or changed.
TEST_F(ChangeDirectoryOnTheDevice, IncludingAllSubdirectoriesIsRefusedWithoutTheSyncFoldersKeyboardForm)
{
    const QString plainFolder = QStringLiteral("/opt/Stick MIDI");
    context.settings.WorkstationMidiDir = plainFolder;
    QDir().mkpath(usb + "MIDI2");
    for (const Bank& b : kSongBanks)
        writeFileBytes(bankPath(b), songBank(QByteArray("I:/MIDI/") + b.sub + "/" + b.song + ".mid"));
    QList<QByteArray> before;
    for (const Bank& b : kSongBanks)
        before << readFileBytes(bankPath(b));
    dialogs.answers = {usb + "MIDI", usb + "MIDI2"};
    click("Button2");
    click("Button3");
    ASSERT_EQ(edit("Edit1").text(), QStringLiteral("I:/MIDI"));
    QCheckBox& midi = *controlOf<QCheckBox>(window(), "CheckBox1");
    QCheckBox& subfolders = *controlOf<QCheckBox>(window(), "CheckBox15"); // "Including all subdirectories"
    // The refusal comes at a different moment in each order. With MIDI ticked first, ticking the
    // box is enough to raise it; with the box first, both ticks stand until "Rename directory" is
    // clicked.
    for (const bool boxFirst : {false, true}) {
        SCOPED_TRACE(boxFirst ? "the box ticked before MIDI" : "the box ticked after MIDI");
        midi.setChecked(false);
        subfolders.setChecked(false);
        // Cleared after the boxes are reset, so that the single record expected below belongs to
        // this round.
        messages.clear();
        if (boxFirst) {
            subfolders.setChecked(true);
            midi.setChecked(true);
            ASSERT_TRUE(subfolders.isChecked());
            click("Button1"); // "Rename directory"
        } else {
            midi.setChecked(true);
            subfolders.setChecked(true);
        }
        EXPECT_FALSE(subfolders.isChecked());
        // One record means the alert alone. No answer is queued in this test, since the question
        // must not be reached.
        ASSERT_EQ(messages.records().size(), 1u) << qPrintable(messages.texts().join('|'));
        EXPECT_EQ(messages.records()[0].routine, QStringLiteral("ShowAlert"));
        // Two placeholders are filled: %%% with the link type and $$$ with the folder that has no
        // keyboard form.
        EXPECT_EQ(messages.records()[0].text.trimmed(), context.text(QStringLiteral("13224!"))
                                                            .replace(QStringLiteral("%%%"), QStringLiteral("MIDI"))
                                                            .replace(QStringLiteral("$$$"), plainFolder)
                                                            .trimmed());
        for (qsizetype i = 0; i < before.size(); ++i)
            EXPECT_EQ(readFileBytes(bankPath(kSongBanks[i])), before[i]) << kSongBanks[i].name;
    }
}

TEST_F(ChangeDirectoryOnTheDevice, AFolderOutsideEveryDeviceIsRefusedByName)
{
    // Lies in the home folder beside Usb1, not below it, so no keyboard path can stand for it.
    const QString outside = home.path() + QStringLiteral("Downloads/MIDI");
    QDir().mkpath(outside);
    dialogs.answers = {outside};
    click("Button2");
    // The refused folder is not entered; the edit shows "*" instead.
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("*"));
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].routine, QStringLiteral("ShowAlert"));
    // The message shows the path with the separators of the platform, so the expected path is
    // converted before the search.
    EXPECT_TRUE(messages.records()[0].text.contains(QDir::toNativeSeparators(outside)))
        << qPrintable(messages.records()[0].text);
}

// Song links of 97, 98 and 99 characters and more, in a folder whose name
// the song table keeps cut: "Rename directory" moves every one of them, byte
// for byte as the main window's "Path" would, and the same rename again finds
// nothing left under the old folder.
class LongLinksOnTheDevice : public ProgramWiring {
protected:
    struct Case {
        const char* sub;
        const char* bank;
        // Kept without a slash at the end, as it is typed into Edit1. Code that builds a link adds
        // the slash itself.
        const char* oldDir;
        QByteArray first;  // memory 1's song, below oldDir
        QByteArray second; // memory 2's song, below oldDir
    };

    void SetUp() override
    {
        writeConfiguration(1);
        createConfigurationFolders(1);
        usb = home.path() + QStringLiteral("Usb1/");
        SongTableBuilder songs;
        for (const Case& c : cases()) {
            songs.bank(c.sub, c.bank, {"Kurz1", "Kurz2"});
            QDir().mkpath(usb + "Bank/" + QString::fromUtf8(c.sub));
            writeFileBytes(bankPath(c), songBank(QByteArray(c.oldDir) + '/', c));
        }
        QString error;
        ASSERT_TRUE(songs.write(usb + QStringLiteral("DB"), &error)) << qPrintable(error);
        foundation::writeLastConfig(home.path(), 1);
        startOverSongTable();
        main().MenuItem11Click();
        ASSERT_TRUE(window().isVisible());
        messages.clear();
    }

    // Builds a new list at each call with the same contents, so entries are matched by position or
    // by text, not by address.
    static QList<Case> cases()
    {
        // "I:/MIDI/Pop/" and 83 "X" and ".mid": 99 characters; memory 2: 97.
        const QByteArray pop99 = QByteArray(83, 'X') + ".mid";
        const QByteArray pop97 = QByteArray(81, 'Y') + ".mid";
        // 99 characters, 100 bytes: the umlaut takes two.
        const QByteArray fluss = "Ein wundersch\xC3\xB6ner Sommerabend mit Freunden und Liedern, am Fluss.mid";
        // The second folder with its slash has 31 characters. With the 68 of the song name that
        // makes 99, and with 160 "Z" and ".mid" it makes 195, far past the lengths around 99.
        return {{"Pop", "Kurz.RGT", "I:/MIDI/Pop", pop99, pop97},
                {"Schlager & Volksmusik!", "Am Fluss.S917.RGT", "I:/MIDI/Schlager & Volksmusik!", fluss,
                 QByteArray(160, 'Z') + ".mid"}};
    }

    // Both memories hold a song link, item 100, so one ticked type has to move two links in the
    // same bank. The test uses this also to build the expected bytes, with the new folder in place
    // of the old.
    static QByteArray songBank(const QByteArray& folder, const Case& c)
    {
        const QByteArray style = bankItem(28, QByteArray(5, '\0'));
        return BankBuilder(0, 185)
            .withTagBlock()
            .memory({bankNameItem("Kurz1"), style, bankTextItem(100, folder + c.first)})
            .memory({bankNameItem("Kurz2"), style, bankTextItem(100, folder + c.second)})
            .build();
    }
    QString bankPath(const Case& c) const
    {
        return usb + "Bank/" + QString::fromUtf8(c.sub) + "/" + QString::fromUtf8(c.bank);
    }
    batch::ui::TForm10& window() { return *windows->Form10; }
    QLineEdit& edit(const char* name) { return *controlOf<QLineEdit>(window(), name); }

    QString usb;
};

// The cases run one after the other in the same program, so the second starts with the first bank
// already moved. Every round needs its busy name, messages and answer set anew, since the runs
// before it used them up.
TEST_F(LongLinksOnTheDevice, RenameDirectoryMovesEveryLinkWhateverItsLength)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.sub);
        // Guards the test data: the size is taken after fromUtf8 and so counts characters.
        // Counting bytes would give 100 for the name with the umlaut.
        ASSERT_EQ(QString::fromUtf8(QByteArray(c.oldDir) + '/' + c.first).size(), 99);
        // Taken anew in each round, before the rename, so that in the second round the bank of Pop
        // is compared in its moved state and not as SetUp wrote it.
        const QList<QByteArray> others = [&] {
            QList<QByteArray> bytes;
            for (const Case& o : cases())
                bytes << readFileBytes(bankPath(o));
            return bytes;
        }();
        edit("Edit1").setText(QString::fromUtf8(c.oldDir));
        edit("Edit2").setText(QStringLiteral("I:/MIDI/Neu"));
        controlOf<QCheckBox>(window(), "CheckBox1")->setChecked(true); // "MIDI"
        main().ActiveFunctionName = QStringLiteral("Change path entries");
        messages.clear();
        messages.answerNext(true);
        window().Button1Click();
        // For Pop the new folder is as long as the old and the links keep 99 and 97 characters.
        // For the other case the folder part shrinks from 31 to 12, so the links go from 99 to 80
        // and from 195 to 176.
        EXPECT_EQ(readFileBytes(bankPath(c)), songBank("I:/MIDI/Neu/", c));
        for (qsizetype i = 0; i < cases().size(); ++i) {
            // Compares the text of the names: the two pointers come from separate calls, and ==
            // would compare addresses.
            if (qstrcmp(cases()[i].sub, c.sub) != 0) {
                EXPECT_EQ(readFileBytes(bankPath(cases()[i])), others[i]) << "another folder's bank";
            }
        }
        ASSERT_EQ(messages.records().size(), 2u) << qPrintable(messages.texts().join('|'));
        // One bank with two links gives 2, so the number in the note does not count banks.
        EXPECT_EQ(messages.records()[1].text.trimmed(),
                  context.text(QStringLiteral("7917")).replace(QStringLiteral("%%%"), QStringLiteral("2")).trimmed());

        // Again: nothing is left under the old folder, and the note says so.
        const QByteArray moved = readFileBytes(bankPath(c));
        main().ActiveFunctionName = QStringLiteral("Change path entries");
        messages.clear();
        messages.answerNext(true);
        window().Button1Click();
        // Compared with the bytes after the first rename: a run that finds nothing must leave the
        // bank as it is, not merely write equal links.
        EXPECT_EQ(readFileBytes(bankPath(c)), moved);
        ASSERT_EQ(messages.records().size(), 2u) << qPrintable(messages.texts().join('|'));
        EXPECT_EQ(messages.records()[1].text.trimmed(), context.text(QStringLiteral("7916"))
                                                            .replace(QStringLiteral("%%%"), QString::fromUtf8(c.oldDir))
                                                            .trimmed());
    }
}

} // namespace
} // namespace brenkolt::test
