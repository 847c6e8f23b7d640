// The main window's voice and linked-file lists over a real bank and the song
// tables: Delete and Path rewrite the bank of the current row, the hand-over
// to "Change directory entries", the owner-drawn colours, the Extension
// switch, the help notes, leaving a list, and the voice choice for
// "Delete/Import content".

#include "batch/ui/tform10.h"
#include "foundation/last_config.h"
#include "platform/dbf/table.h"
#include "songdb/link_lists.h"
#include "songdb/linked_file_requests.h"
#include "songdb/ui/link_list_handlers.h"
#include "tests/support/control_of.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/support/bank_builder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QSet>
#include <QStatusBar>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

namespace brenkolt::test {
namespace {

// Plays nothing and keeps the requests and the number of stops, so a test can check what the list
// handlers asked for and that nothing further was asked. The handlers get a bare pointer to it, so
// a test that sets it has to take it away again before the object goes out of scope.
class RecordingPlayback : public songdb::LinkedFilePlayback {
public:
    void playLinkedFile(const songdb::LinkPlayRequest& request) override { played.append(request); }
    void stopPlayback() override { ++stops; }
    QList<songdb::LinkPlayRequest> played;
    int stops = 0;
};

// Stands in for the window that takes a source voice. The handlers ask choosingSourceVoice()
// before they pass an entry on, so a chooser that is set but not shown must receive nothing; shown
// starts as false for that case.
class RecordingVoiceChooser : public songdb::SourceVoiceChooser {
public:
    bool choosingSourceVoice() const override { return shown; }
    void SelectSourceVoice(const QString& Entry, int Part) override { chosen.append({Entry, Part}); }
    bool shown = false;
    QList<std::pair<QString, int>> chosen;
};

// Starts the program with one configuration and its main window on view, then leaves it to the
// tests to write the bank file and show it. The order to keep is writeFileBytes, then showBankAt
// or AnalyzeBankFile, then the click, because the lists show the bank as it was last analysed.
class LinkListsWiring : public ProgramWiring {
protected:
    void SetUp() override
    {
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        startProgram();
        openSongTable();
        // The main window is really shown, because the tests ask its lists for isVisible(), which
        // is false for a child of a hidden window.
        main().ExpandMainLayout();
        main().show();
        // The questions' arguments show in the texts.
        context.texts.load(QStringLiteral("EN"));
        messages.setTexts(&context.texts);
    }

    // Pop agrees with the SUBDIR of the song row. The handlers work out the bank of the current
    // row from the table, so a file put elsewhere would not be the one they rewrite.
    QString bankFile() const { return context.settings.setup.bankFolder + QStringLiteral("/Pop/Abba.S917.RGT"); }

    // Memory 1 holds a song link, memory 2 a text and a style link. The two parameters let an
    // expected result be written as the same bank with one link changed:
    // bank("J:/Words/Words.txt") differs from bank() in the text link alone.
    static QByteArray bank(const QByteArray& text = "I:/TXT/Words.txt", const QByteArray& style = "I:/STY/Rock.sty")
    {
        return BankBuilder::genos()
            .memory({bankNameItem("Dancing Queen"), bankTextItem(100, "I:/SONGS/A.MID")})
            .memory({bankNameItem("NewRegist"), bankTextItem(57, text), bankTextItem(9, style)})
            .build();
    }

    // Makes the row with SNR current and shows its bank.
    void showBankAt(const QByteArray& snr)
    {
        // The walk starts at the first row and compares trimmed values, as DBF fields are padded
        // with blanks. A number that is not there ends in the failing next(), not in an endless
        // loop; that failure leaves this helper, not the calling test.
        platform::dbf::Table& rows = *session->songDatabase().Dbf1();
        ASSERT_TRUE(rows.first());
        while (rows.value("SNR").trimmed() != snr)
            ASSERT_TRUE(rows.next());
        main().songList().AnalyzeBankFile(bankFile(), 0);
    }

    QListWidget& list(const char* name) { return *main().findChild<QListWidget*>(QLatin1String(name)); }
    QRadioButton& mode(const char* name) { return *main().findChild<QRadioButton*>(QLatin1String(name)); }

    // Emits the signal itself in place of mouse events, after dropping an earlier selection and
    // making the row current. The row has to exist, as item() gives null for one that does not.
    void doubleClick(QListWidget& box, int row)
    {
        box.clearSelection();
        box.setCurrentRow(row);
        emit box.itemDoubleClicked(box.item(row));
    }

    songdb::ui::LinkListHandlers& lists() { return main().linkLists(); }
};

TEST_F(LinkListsWiring, DeleteAsksThenRewritesTheBankAndShowsItAgain)
{
    writeFileBytes(bankFile(), bank());
    showBankAt("1");
    QListWidget& songs = list("ListBox1");
    ASSERT_EQ(songs.count(), 1);
    EXPECT_EQ(songs.item(0)->text(), QStringLiteral("1 I:/SONGS/A.MID"));
    mode("RadioButton2").click();

    messages.answerNext(false);
    doubleClick(songs, 0);
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].routine, QStringLiteral("AskYesNo"));
    EXPECT_TRUE(messages.records()[0].text.contains(QStringLiteral(" \"1 I:/SONGS/A.MID")));
    EXPECT_EQ(readFileBytes(bankFile()), bank()) << "No changes nothing";

    // The list is hidden and the window's events run before the bank is rewritten.
    bool eventsRan = false;
    // Queued on the list, this runs only when events are processed, and the double-click below has
    // to do that itself between hiding the list and writing the file. The flag is needed because
    // the checks inside would otherwise be skipped in silence if it never ran.
    QMetaObject::invokeMethod(
        &songs,
        [&] {
            eventsRan = true;
            EXPECT_TRUE(songs.isHidden());
            EXPECT_EQ(readFileBytes(bankFile()), bank());
        },
        Qt::QueuedConnection);
    messages.answerNext(true);
    doubleClick(songs, 0);
    EXPECT_TRUE(eventsRan);
    // Memory 1 keeps its name and loses the song link; memory 2 comes out unchanged, so the
    // rewrite touches the one link of the clicked entry.
    EXPECT_EQ(readFileBytes(bankFile()),
              BankBuilder::genos()
                  .memory({bankNameItem("Dancing Queen")})
                  .memory({bankNameItem("NewRegist"), bankTextItem(57, "I:/TXT/Words.txt"),
                           bankTextItem(9, "I:/STY/Rock.sty")})
                  .build());
    EXPECT_EQ(songs.count(), 0) << "the bank was shown again";
    EXPECT_FALSE(songs.isHidden());
}

// The caption of RadioButton3 carries the state of the mode: "Path" while nothing has been chosen
// in Form10, "Path ren" once a new directory is set, "Path del" for removing the directory. The
// double-click handlers act on that choice, and going back to Play resets it.
TEST_F(LinkListsWiring, PathMovesAMemoryRowsLinkInItsOwnBankUnderANameFilter)
{
    writeFileBytes(bankFile(), bank());
    messages.clear();
    mode("RadioButton3").click();
    batch::ui::TForm10& window = *windows->Form10;
    ASSERT_TRUE(window.isVisible()) << "Path opens Change directory entries";
    EXPECT_EQ(messages.count(QStringLiteral("ShowNote")), 1);
    EXPECT_EQ(messages.records().back().text.trimmed(), songdb::pathHelpNote(false).trimmed());
    EXPECT_FALSE(controlOf<QLineEdit>(window, "Edit2")->isReadOnly());

    // A caption still "Path" does nothing.
    showBankAt("1");
    messages.clear();
    doubleClick(list("ListBox8"), 0);
    EXPECT_TRUE(messages.records().empty());

    // The window chooses "Rename directory" with a new folder on the stick.
    controlOf<QLineEdit>(window, "Edit2")->setText(QStringLiteral("J:\\Words"));
    // Button1 takes the typed folder over: J:\Words is stored as J:/Words, with forward slashes as
    // in the links, shown in Label22, and the window closes.
    window.Button1Click();
    EXPECT_EQ(mode("RadioButton3").text(), QStringLiteral("Path ren"));
    EXPECT_EQ(lists().LinkFileName, QStringLiteral("J:/Words"));
    EXPECT_EQ(main().findChild<QLabel*>(QStringLiteral("Label22"))->text(), QStringLiteral("J:/Words"));
    EXPECT_FALSE(window.isVisible());

    // Only Abba's memory 2 passes the filter; its own bank is rewritten.
    ASSERT_TRUE(session->songDatabase().setFilter(QByteArrayLiteral("BANK = \"Dancing*\"")));
    // Setting the filter is followed by a move to the first row that passes it, so the current row
    // is one the filter lets through. The check on SUBDIR makes sure that row belongs to the file
    // that bankFile() names.
    ASSERT_TRUE(session->songDatabase().Dbf1()->first());
    ASSERT_EQ(session->songDatabase().Dbf1()->value("SUBDIR").trimmed(), QByteArray("Pop"));
    main().songList().AnalyzeBankFile(bankFile(), 0);
    QListWidget& texts = list("ListBox8");
    ASSERT_EQ(texts.count(), 1);
    messages.clear();
    messages.answerNext(true);
    doubleClick(texts, 0);
    ASSERT_FALSE(messages.records().empty());
    EXPECT_EQ(messages.records()[0].routine, QStringLiteral("AskYesNo"));
    EXPECT_TRUE(messages.records()[0].text.contains(QStringLiteral("  \"2 I:/TXT/Words.txt")))
        << messages.records()[0].text.toStdString();
    // The directory is replaced and the file name kept: I:/TXT/Words.txt with J:/Words becomes
    // J:/Words/Words.txt. The style link in the same memory is not touched.
    EXPECT_EQ(readFileBytes(bankFile()), bank("J:/Words/Words.txt"));

    // Refusals leave the bank as it is.
    const QByteArray internal = bank("J:/Words/Words.txt", "Cool Beat");
    writeFileBytes(bankFile(), internal);
    main().songList().AnalyzeBankFile(bankFile(), 0);
    QListWidget& styles = list("ListBox3");
    ASSERT_EQ(styles.count(), 1);
    messages.clear();
    doubleClick(styles, 0);
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].routine, QStringLiteral("ShowAlert"));
    EXPECT_TRUE(messages.records()[0].text.contains(QStringLiteral("2 Cool Beat"))) << messages.records()[0].text.toStdString();
    EXPECT_EQ(readFileBytes(bankFile()), internal);

    // "Play" ends the one-link mode.
    mode("RadioButton1").click();
    EXPECT_EQ(mode("RadioButton3").text(), QStringLiteral("Path"));
    EXPECT_TRUE(lists().LinkFileName.isEmpty());
    EXPECT_EQ(controlOf<QLineEdit>(window, "Edit2")->text(), songdb::kChooseNewDirectory);
}

TEST_F(LinkListsWiring, OnlyANewDriveAndPathDelOnTheFileLists)
{
    writeFileBytes(bankFile(), bank());
    showBankAt("1");
    batch::ui::TForm10& window = *windows->Form10;
    mode("RadioButton3").click();
    // With this box ticked only the drive of the typed path counts: K:/Anything turns
    // I:/STY/Rock.sty into K:/STY/Rock.sty, and "Anything" is ignored.
    controlOf<QCheckBox>(window, "CheckBox6")->setChecked(true);
    controlOf<QLineEdit>(window, "Edit2")->setText(QStringLiteral("K:/Anything"));
    window.Button1Click();
    messages.answerNext(true);
    doubleClick(list("ListBox3"), 0);
    EXPECT_EQ(readFileBytes(bankFile()), bank("I:/TXT/Words.txt", "K:/STY/Rock.sty"));

    window.Button5Click();
    EXPECT_EQ(mode("RadioButton3").text(), QStringLiteral("Path del"));
    EXPECT_TRUE(lists().LinkFileName.isEmpty());
    // The box for the drive alone is cleared, since "Path del" is to be tried by itself:
    // I:/TXT/Words.txt becomes I:/Words.txt, with drive and file name kept. The style still has K:
    // from the step before, as each double-click changes one link.
    controlOf<QCheckBox>(window, "CheckBox6")->setChecked(false);
    messages.clear();
    messages.answerNext(true);
    doubleClick(list("ListBox8"), 0);
    EXPECT_TRUE(messages.records()[0].text.contains(QStringLiteral("  \"2 I:/TXT/Words.txt")))
        << messages.records()[0].text.toStdString();
    EXPECT_EQ(readFileBytes(bankFile()), bank("I:/Words.txt", "K:/STY/Rock.sty"));
}

TEST_F(LinkListsWiring, VoiceFilesAndFnrLinksOnABuiltBank)
{
    const auto voices = [](const QByteArray& file) {
        return BankBuilder::genos()
            .memory({bankNameItem("Dancing Queen"), bankTextItem(100, "I:/MidiPagePool/Pg@0012.S835.MID"),
                     bankTextItem(66, file)})
            .build();
    };
    writeFileBytes(bankFile(), voices("I:/VOICES/PIANO/Mine.VRM"));
    showBankAt("1");

    // The bank's FNR number goes with memory 1: its page link stays, after the question.
    platform::dbf::Table& rows = *session->songDatabase().Dbf1();
    ASSERT_EQ(rows.value("REG").trimmed(), QByteArray("BF"));
    // The value reaches the row through edit, setValue and post, in that order. FNR 00012 agrees
    // with the 0012 in the page link, the case in which the link is kept.
    ASSERT_TRUE(rows.edit());
    ASSERT_TRUE(rows.setValue("FNR", "00012"));
    ASSERT_TRUE(rows.post());
    mode("RadioButton2").click();
    QListWidget& songs = list("ListBox1");
    ASSERT_EQ(songs.count(), 1);
    messages.clear();
    messages.answerNext(true);
    doubleClick(songs, 0);
    // Here the refusal comes after the question was answered with yes: record 0 is the question,
    // record 1 the message, and the bank keeps its bytes.
    ASSERT_EQ(messages.records().size(), 2u);
    EXPECT_EQ(messages.records()[1].text.trimmed(), context.text(QStringLiteral("2369")));
    EXPECT_EQ(readFileBytes(bankFile()), voices("I:/VOICES/PIANO/Mine.VRM"));

    // "Path del" on a Right 1 voice file keeps its drive; the part box is ticked only for the rewrite.
    main().Button2Click();
    mode("RadioButton3").click();
    windows->Form10->Button5Click();
    ASSERT_EQ(mode("RadioButton3").text(), QStringLiteral("Path del"));
    QListWidget& right1 = list("ListBox11");
    // The row is put in by hand, with the memory number in front and the path in brackets, and
    // names the voice file the bank holds. The rewrite turns I:/VOICES/PIANO/Mine.VRM into
    // I:/Mine.VRM.
    right1.clear();
    right1.addItem(QStringLiteral("1 User:(I:/VOICES/PIANO/Mine.VRM)"));
    messages.clear();
    messages.answerNext(true);
    doubleClick(right1, 0);
    ASSERT_FALSE(messages.records().empty());
    EXPECT_TRUE(messages.records()[0].text.contains(QStringLiteral("  \"1 User:"))) << messages.records()[0].text.toStdString();
    EXPECT_EQ(readFileBytes(bankFile()), voices("I:/Mine.VRM"));
    EXPECT_FALSE(windows->Form10->findChild<QCheckBox*>(QStringLiteral("CheckBox10"))->isChecked());

    // An expansion voice needs "With expansion pack on ".
    right1.clear();
    right1.addItem(QStringLiteral("1 User:(I:/EXPANSION/Sax.VRM)"));
    messages.clear();
    doubleClick(right1, 0);
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].text.trimmed(), context.text(QStringLiteral("2445")));
    EXPECT_EQ(readFileBytes(bankFile()), voices("I:/Mine.VRM"));
}

TEST_F(LinkListsWiring, TheChordLooperListDeletesOnlyWithExtension)
{
    const auto looper = [](bool linked) {
        QList<QByteArray> items{bankNameItem("Dancing Queen")};
        if (linked)
            items << bankTextItem(120, "I:/LOOP/Riff.lpd");
        return BankBuilder::genos().memory(items).build();
    };
    writeFileBytes(bankFile(), looper(true));
    showBankAt("1");
    QListWidget& loops = list("ListBox16");
    ASSERT_EQ(loops.count(), 1);
    mode("RadioButton2").click();
    QCheckBox& extension = *main().findChild<QCheckBox*>(QStringLiteral("CheckBox13"));
    extension.setEnabled(true);
    extension.setChecked(false);
    messages.clear();
    doubleClick(loops, 0);
    EXPECT_TRUE(messages.records().empty()) << "without Extension the list does nothing";

    extension.setChecked(true);
    messages.answerNext(true);
    doubleClick(loops, 0);
    ASSERT_FALSE(messages.records().empty());
    EXPECT_TRUE(messages.records()[0].text.contains(QStringLiteral("1  \"") + bankFile()))
        << messages.records()[0].text.toStdString();
    EXPECT_EQ(readFileBytes(bankFile()), looper(false));
}

// "Path ren" on the chord-looper list takes the new directory as it stands in
// Change directory entries, where a musician may paste a folder of this
// machine: it enters relative to the device folder holding it, as the
// window's own pickers enter it, and a folder outside every device is refused
// by name with the bank left as it was.
TEST_F(LinkListsWiring, PathEntersAFolderOfThisMachineRelativeToItsDevice)
{
    const auto looper = [](const QByteArray& link) {
        return BankBuilder::genos().memory({bankNameItem("Dancing Queen"), bankTextItem(120, link)}).build();
    };
    // Usb1 in the home folder counts as the device with letter I, so a folder below it can be
    // written as I:/ and the rest. Downloads lies beside it and has no such form.
    context.settings.WorkstationDriveLetter = QLatin1Char('I');
    const QString usb = home.path() + QStringLiteral("Usb1/");
    const QString outside = home.path() + QStringLiteral("Downloads/LOOP");
    const QString german = usb + QString::fromUtf8("LOOP/Grüße & Co");
    for (const QString& folder : {outside, german})
        ASSERT_TRUE(QDir().mkpath(folder));
    writeFileBytes(bankFile(), looper("I:/LOOP/Riff.lpd"));
    showBankAt("1");
    QCheckBox& extension = *main().findChild<QCheckBox*>(QStringLiteral("CheckBox13"));
    extension.setEnabled(true);
    extension.setChecked(true);
    mode("RadioButton3").click();
    batch::ui::TForm10& window = *windows->Form10;
    QLineEdit& newDirectory = *controlOf<QLineEdit>(window, "Edit2");
    // This first path serves to switch the caption to "Path ren". Button1 is not pressed again in
    // the loop, so the directory is read from the field at each double-click.
    newDirectory.setText(QStringLiteral("I:/LOOP/Neu"));
    window.Button1Click();
    ASSERT_EQ(mode("RadioButton3").text(), QStringLiteral("Path ren"));

    struct Case {
        QString typed;
        QByteArray link; // empty: refused
    };
    // The device part of a path is exchanged for I:, so Usb1/LOOP/ gives I:/LOOP/Riff.lpd and
    // Usb1/ gives I:/Riff.lpd, in both cases without a doubled slash. J:\LOOP\Alt already is a
    // device path and has only its slashes turned.
    const Case cases[] = {
        {german, QByteArray("I:/LOOP/Grüße & Co/Riff.lpd")},
        {usb + QStringLiteral("LOOP/"), "I:/LOOP/Riff.lpd"},
        {usb, "I:/Riff.lpd"},
        {QStringLiteral("J:\\LOOP\\Alt"), "J:/LOOP/Alt/Riff.lpd"},
        {outside, {}},
    };
    QListWidget& loops = list("ListBox16");
    for (const Case& c : cases) {
        const QByteArray before = looper("I:/LOOP/Riff.lpd");
        // Each case starts from the same bank, written and analysed anew, because a case that
        // succeeds leaves a changed link behind.
        writeFileBytes(bankFile(), before);
        main().songList().AnalyzeBankFile(bankFile(), 0);
        ASSERT_EQ(loops.count(), 1);
        newDirectory.setText(c.typed);
        messages.clear();
        messages.answerNext(true);
        doubleClick(loops, 0);
        // A refused folder gives two records: the question, answered with yes, then the alert over
        // the main window. The refusal comes only after the answer, so the test needs the file
        // comparison to show that nothing was written.
        if (c.link.isEmpty()) {
            EXPECT_EQ(readFileBytes(bankFile()), before);
            ASSERT_EQ(messages.records().size(), 2u) << qPrintable(messages.texts().join('|'));
            EXPECT_EQ(messages.records()[1].routine, QStringLiteral("ShowAlert"));
            EXPECT_EQ(messages.records()[1].text.trimmed(),
                      context.text(QStringLiteral("7915"))
                          .replace(QStringLiteral("%%%"), QDir::toNativeSeparators(outside))
                          .trimmed());
            EXPECT_EQ(messages.records()[1].owner, &main());
            continue;
        }
        EXPECT_EQ(readFileBytes(bankFile()), looper(c.link)) << qPrintable(c.typed);
        ASSERT_EQ(loops.count(), 1);
        EXPECT_EQ(loops.item(0)->text(), QStringLiteral("1 ") + QString::fromUtf8(c.link)) << "shown again";
        EXPECT_EQ(messages.records().size(), 1u) << qPrintable(messages.texts().join('|'));
    }
}

TEST_F(LinkListsWiring, AClickHandsTheEntryToChangeDirectoryEntries)
{
    writeFileBytes(bankFile(), bank());
    showBankAt("1");
    batch::ui::TForm10& window = *windows->Form10;
    window.show();
    controlOf<QGroupBox>(window, "GroupBox1")->setEnabled(true);
    controlOf<QCheckBox>(window, "CheckBox15")->setChecked(true);
    QListWidget& styles = list("ListBox3");
    styles.setCurrentRow(0);
    emit styles.itemClicked(styles.item(0));
    // The field receives the directory alone, with its closing slash: I:/STY/Rock.sty gives
    // I:/STY/.
    EXPECT_EQ(controlOf<QLineEdit>(window, "Edit1")->text(), QStringLiteral("I:/STY/"));
    EXPECT_TRUE(controlOf<QCheckBox>(window, "CheckBox3")->isChecked());
    EXPECT_FALSE(controlOf<QCheckBox>(window, "CheckBox15")->isChecked());
    EXPECT_TRUE(controlOf<QListWidget>(window, "CheckListBox1")->isEnabled());
    EXPECT_TRUE(main().LinkListSelected);
}

// The window over the real main window: shown from "Path", it takes the
// main window's sub-folder choice and gives the main window its choices back
// as it is left.
TEST_F(LinkListsWiring, ChangeDirectoryEntriesFollowsTheSubFolderListAndGivesTheChoicesBack)
{
    mode("RadioButton3").click();
    batch::ui::TForm10& window = *windows->Form10;
    ASSERT_TRUE(window.isVisible());
    EXPECT_FALSE(controlOf<QLineEdit>(window, "Edit4")->isHidden());
    EXPECT_FALSE(controlOf<QCheckBox>(window, "CheckBox1")->isEnabled());
    EXPECT_FALSE(controlOf<QListWidget>(window, "CheckListBox1")->isEnabled());
    EXPECT_TRUE(list("ListBox2").isHidden()) << "the sub-folder list goes as the window shows";

    // A click in the main window's sub-folder list.
    controlOf<QPushButton>(main(), "Button4")->click();
    QListWidget& folders = list("ListBox2");
    ASSERT_TRUE(folders.isVisible());
    ASSERT_GT(folders.count(), 1);
    const QList<QListWidgetItem*> found = folders.findItems(QStringLiteral("Pop"), Qt::MatchContains);
    ASSERT_FALSE(found.isEmpty());
    folders.setCurrentItem(found.first());
    emit folders.itemClicked(found.first());
    EXPECT_EQ(controlOf<QLineEdit>(window, "Edit3")->text(), found.first()->text());

    // Leaving by this button must free the main window again: both mode buttons can be used, the
    // caption is back to "Path" and the name of the running function is empty, so that another
    // tool can open.
    controlOf<QPushButton>(window, "BitBtn1")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(mode("RadioButton1").isEnabled());
    EXPECT_TRUE(mode("RadioButton3").isEnabled());
    EXPECT_EQ(mode("RadioButton3").text(), QStringLiteral("Path"));
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
}

TEST_F(LinkListsWiring, RowsAreDrawnInTheFoundColours)
{
    foundation::ColourScheme& colours = context.settings.colours;
    // The link I:/SONGS/A.MID is looked up below the MIDI folder with its drive left off, so an
    // empty file at SONGS/A.MID makes it count as found. The text link has no such file and serves
    // as the missing case.
    context.settings.setup.midiFolder = home.file(QStringLiteral("Midi"));
    ASSERT_TRUE(QDir().mkpath(context.settings.setup.midiFolder + QStringLiteral("/SONGS")));
    QFile found(context.settings.setup.midiFolder + QStringLiteral("/SONGS/A.MID"));
    ASSERT_TRUE(found.open(QIODevice::WriteOnly));
    found.close();
    writeFileBytes(bankFile(), bank());
    showBankAt("1");
    QListWidget& songs = list("ListBox1");
    QListWidget& texts = list("ListBox8");
    ASSERT_EQ(songs.count(), 1);
    ASSERT_EQ(texts.count(), 1);

    // The rows are filled with the list colour and set the drawn-row flag.
    colours.ColorStyleWindow = 0x00FFFFFF;
    const QRect row = songs.visualItemRect(songs.item(0));
    QCoreApplication::processEvents();
    // Drawing is what sets SongRowFound, so the grab has to come before that check. The pixel is
    // taken near the right end, beyond the short text, and white reads the same in either byte
    // order.
    const QImage image = songs.viewport()->grab().toImage();
    // The row runs on past the viewport, to the scroll width.
    const int visibleRight = std::min(row.right(), songs.viewport()->width() - 1);
    EXPECT_EQ(image.pixel(visibleRight - 2, row.center().y()) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_TRUE(lists().SongRowFound) << "the song file lies in the MIDI folder";

    using songdb::LinkList;
    struct Case {
        quint32 background;
        LinkList list;
        quint32 text;
    };
    // Colours are written blue, green, red from the high byte down: 0xFF0000 is blue and 0x00FFFF
    // yellow. The pairs show that the text colour follows from two things, whether the file was
    // found and whether the background is light or dark.
    const Case cases[] = {{0x00FFFFFF, LinkList::Song, 0xFF0000},  // found: blue on light
                          {0x00FFFFFF, LinkList::Text, 0x000000},  // missing: black
                          {0x00000000, LinkList::Song, 0x00FFFF},  // found: yellow on dark
                          {0x00000000, LinkList::Text, 0xFFFFFF}}; // missing: white
    for (const Case& c : cases) {
        colours.ColorStyleWindow = c.background;
        const auto painted = lists().rowColours(c.list, 0, false);
        EXPECT_EQ(painted.background, c.background);
        EXPECT_EQ(painted.text, c.text) << int(c.list) << " on " << c.background;
    }
    colours.ColorSelectBackgr = 0x000080;
    colours.ColorSelectFont = 0x00FF00;
    EXPECT_EQ(lists().rowColours(LinkList::Song, 0, true).background, 0x000080u);
    EXPECT_EQ(lists().rowColours(LinkList::Song, 0, true).text, 0x00FF00u);
    // Voice rows are marked by a "*" on the voice colour.
    colours.ColorVoiceWindow = 0x00FFFFFF;
    QListWidget& left = list("ListBox10");
    left.clear();
    left.addItems({QStringLiteral("1*Piano"), QStringLiteral("2 Organ")});
    EXPECT_EQ(lists().rowColours(LinkList::VoiceLeft, 0, false).text, 0xFF0000u);
    EXPECT_EQ(lists().rowColours(LinkList::VoiceLeft, 1, false).text, 0x000000u);

    // A model whose audio links the bank cannot hold draws no Audio rows.
    EXPECT_TRUE(lists().rowColours(LinkList::Audio, 0, false).drawn);
    // The model is taken from the title of this group box, so changing the title is enough to
    // switch the Audio rows off.
    main().findChild<QGroupBox*>(QStringLiteral("GroupBox3"))->setTitle(QStringLiteral("Memory Tyros 2"));
    EXPECT_FALSE(lists().rowColours(LinkList::Audio, 0, false).drawn);
}

TEST_F(LinkListsWiring, EveryListScrollsSidewaysToItsScrollWidthAndNoFurther)
{
    const QString longEntry = QStringLiteral("1 I:/") + QString(300, QLatin1Char('W')) + QStringLiteral(".MID");
    for (const char* name : {"ListBox1", "ListBox3", "ListBox5", "ListBox8", "ListBox9", "ListBox10", "ListBox11",
                             "ListBox12", "ListBox13", "ListBox16", "ListBox17"}) {
        QListWidget& box = list(name);
        box.clear();
        box.addItem(QStringLiteral("1 I:/SONGS/A.MID"));
        box.show();
        box.resize(200, 120);
        QCoreApplication::processEvents();
        const int viewport = box.viewport()->width();
        ASSERT_LT(viewport, songdb::ui::kLinkListScrollWidth) << name;
        QScrollBar& bar = *box.horizontalScrollBar();
        EXPECT_EQ(bar.maximum(), songdb::ui::kLinkListScrollWidth - viewport) << name;
        bar.setValue(bar.maximum());
        const QRect row = box.visualItemRect(box.item(0));
        EXPECT_EQ(row.width(), songdb::ui::kLinkListScrollWidth) << name;
        // visualItemRect counts from the viewport's left edge, so after scrolling to the end the
        // row starts left of it. right() is the last pixel inside the row, hence the viewport
        // width less 1.
        EXPECT_EQ(row.right(), viewport - 1) << name << ": the row's end comes into view";

        // A longer entry does not widen what the list scrolls over.
        box.addItem(longEntry);
        QCoreApplication::processEvents();
        EXPECT_EQ(bar.maximum(), songdb::ui::kLinkListScrollWidth - viewport) << name;
    }
}

TEST_F(LinkListsWiring, ExtensionSwitchesTheLooperAndMidiSettingLists)
{
    QCheckBox& extension = *main().findChild<QCheckBox*>(QStringLiteral("CheckBox13"));
    extension.setEnabled(true);
    // The looper and MIDI setting lists take the place of ListBox3 and ListBox9. GroupBox5 serves
    // in both states, so its title must change with the lists, and back again when the box is
    // cleared.
    extension.setChecked(true);
    EXPECT_EQ(main().findChild<QGroupBox*>(QStringLiteral("GroupBox8"))->title(), QStringLiteral("Chord looper file"));
    EXPECT_EQ(main().findChild<QGroupBox*>(QStringLiteral("GroupBox5"))->title(), QStringLiteral("MIDI setting file"));
    EXPECT_TRUE(list("ListBox16").isVisible());
    EXPECT_TRUE(list("ListBox17").isVisible());
    EXPECT_FALSE(list("ListBox3").isVisible());
    EXPECT_FALSE(list("ListBox9").isVisible());
    extension.setChecked(false);
    EXPECT_EQ(main().findChild<QGroupBox*>(QStringLiteral("GroupBox5"))->title(),
              QStringLiteral("Int/External  style file"));
    EXPECT_TRUE(list("ListBox3").isVisible());
    EXPECT_FALSE(list("ListBox16").isVisible());
}

TEST_F(LinkListsWiring, PathHelpNoteInTheProgramsLanguage)
{
    // The caption names the language to change to, so "Englisch" means that the program speaks
    // German at the moment.
    main().findChild<QPushButton*>(QStringLiteral("ToggleBox3"))->setText(QStringLiteral("Englisch"));
    messages.clear();
    mode("RadioButton3").click();
    ASSERT_EQ(messages.count(QStringLiteral("ShowNote")), 1);
    EXPECT_TRUE(messages.records().back().text.startsWith(QString::fromUtf8("Im folgenden Fenster wählen Sie")));
    // Pressed again while chosen, it opens the window again.
    windows->Form10->hide();
    // A button that is already chosen does not toggle when pressed again, so the window is
    // reopened from the mouse press.
    lists().RadioButton3MouseDown();
    EXPECT_TRUE(windows->Form10->isVisible());
}

TEST_F(LinkListsWiring, LeavingAListStopsPlaybackUnlessCtrlIsHeld)
{
    RecordingPlayback playback;
    lists().setPlayback(&playback);
    Qt::KeyboardModifiers held = Qt::ControlModifier;
    // The function reads held by reference, so assigning to held later is the same as pressing or
    // releasing Ctrl.
    lists().links().keyboardModifiers = [&held] { return held; };
    writeFileBytes(bankFile(), bank());
    showBankAt("1");
    QListWidget& songs = list("ListBox1");
    doubleClick(songs, 0);
    ASSERT_EQ(playback.played.size(), 1);
    EXPECT_EQ(playback.played[0].list, songdb::LinkedFileList::Song);
    EXPECT_EQ(playback.played[0].entry, QStringLiteral("1 I:/SONGS/A.MID"));

    // Moving over a list shows the status bar unless a path change runs.
    QStatusBar& status = *main().findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    status.hide();
    lists().PathChangeRunning = true;
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(songs.viewport(), &move);
    EXPECT_TRUE(status.isHidden());
    lists().PathChangeRunning = false;
    QCoreApplication::sendEvent(songs.viewport(), &move);
    EXPECT_FALSE(status.isHidden());

    // Internal playback runs: "Stop" is shown.
    main().findChild<QWidget*>(QStringLiteral("BitBtn6"))->show();
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&songs, &leave);
    EXPECT_EQ(playback.stops, 0);
    EXPECT_TRUE(main().songGrid()->KeepPlayingOnLeave);
    held = Qt::NoModifier;
    songs.setCurrentRow(0);
    QCoreApplication::sendEvent(&songs, &leave);
    EXPECT_EQ(playback.stops, 1);
    // While it runs, a double-click on the song list starts nothing else.
    doubleClick(songs, 0);
    EXPECT_EQ(playback.played.size(), 1);
    main().findChild<QWidget*>(QStringLiteral("BitBtn6"))->hide();
    QCoreApplication::sendEvent(&songs, &leave);
    EXPECT_EQ(playback.stops, 1) << "nothing plays: nothing to stop";
    EXPECT_FALSE(main().songGrid()->KeepPlayingOnLeave);
    EXPECT_TRUE(songs.selectedItems().isEmpty());
    lists().setPlayback(nullptr);
}

TEST_F(LinkListsWiring, VoiceListsChooseASourceVoiceWhileDeleteImportContentIsShown)
{
    writeFileBytes(bankFile(), bank());
    showBankAt("1");
    main().Button2Click(); // the voice view
    QListWidget& left = list("ListBox10");
    left.clear();
    left.addItem(QStringLiteral("10*Grand Piano  (I:/VOICES/Mine.VRM)"));

    messages.clear();
    doubleClick(left, 0);
    ASSERT_EQ(messages.records().size(), 1u) << "no chooser: the alert";
    EXPECT_EQ(messages.records()[0].text.trimmed(), context.text(QStringLiteral("2363")));

    RecordingVoiceChooser chooser;
    lists().setSourceVoiceChooser(&chooser);
    doubleClick(left, 0);
    // The messages are not cleared between the clicks, so the second alert raises the count to 2.
    // A chooser that is set but reports itself closed is treated as if there were none.
    EXPECT_EQ(messages.records().size(), 2u) << "the window is closed: still the alert";
    EXPECT_TRUE(chooser.chosen.isEmpty());
    chooser.shown = true;
    doubleClick(left, 0);
    ASSERT_EQ(chooser.chosen.size(), 1);
    EXPECT_EQ(chooser.chosen[0].first, QStringLiteral("10*Grand Piano  (I:/VOICES/Mine.VRM)"));
    // The entry is passed on as it stands in the list, star and path included, and the list
    // decides the part: ListBox10 gives part 4.
    EXPECT_EQ(chooser.chosen[0].second, 4);
    lists().setSourceVoiceChooser(nullptr);
}

} // namespace
} // namespace brenkolt::test
