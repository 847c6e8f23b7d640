// "Create/edit playlist" in the program: the menu opens it set up for a new
// playlist, a typed name and "Execute" write the playlist from the
// configuration's bank folder, the memory lists follow Setup's keyboard type,
// the window's button ends it and the busy guard, a playlist of the
// configuration is checked, changed and emptied, and a playlist of memories it
// built plays from the Playlist window.

#include "app/ui/performance_parts.h"
#include "batch/ui/tform12.h"
#include "musicfinder/ui/tform6.h"
#include "script/ui/tform16.h"
#include "foundation/last_config.h"
#include "playlist/listen_table.h"
#include "playlist/ui/tform15.h"
#include "perform/display_mode_state.h"
#include "perform/main_timers.h"
#include "playlist/ui/tform4.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/support/recorded_output.h"
#include "tests/support/real_header_bank.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>

namespace brenkolt::test {
namespace {

class PlaylistEditorWiring : public ProgramWiring {
protected:
    void SetUp() override
    {
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        startProgram();
        openSongTable();
        // The configuration's workstation folder "/ws/Bank" is a stick that is
        // not mounted here, which gives no folder for new entries; the
        // keyboard's own form of it does.
        settings().WorkstationBankDir = QStringLiteral("E:\\ws\\Bank");
    }
    playlist::ui::TForm15& editor() { return *windows->Form15; }
    // Picks the list from the main window's chooser, as the musician does.
    void openInPlaylistWindow(const QString& name)
    {
        for (int tick = 0; tick < 3; ++tick)
            wiring->performance()->timers->followingTick();
        main().button9()->click();
        QListWidget& chooser = *main().listBox7();
        const QList<QListWidgetItem*> found = chooser.findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        chooser.setCurrentItem(found.first());
        emit chooser.itemDoubleClicked(found.first());
    }
};

TEST_F(PlaylistEditorWiring, TheMenuOpensItForANewPlaylistAndExecuteWritesIt)
{
    main().MenuItem17Click();
    ASSERT_TRUE(editor().isVisible());
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Create/edit playlist"));
    EXPECT_TRUE(editor().RadioButton1->isChecked());
    EXPECT_EQ(editor().ComboBox3->currentText(), QStringLiteral("OFF"));
    EXPECT_EQ(editor().ComboBox1->currentText(), QStringLiteral("OFF"));
    EXPECT_EQ(editor().Edit1->text(), settings().setup.bankFolder);
    EXPECT_EQ(editor().Edit4->text(), QStringLiteral("I:/ws/Bank"));

    editor().Edit2->setText(QStringLiteral("Gig"));
    editor().Edit2MouseLeave();
    const QString gig = home.path() + QStringLiteral("Usb1/PlayList/Gig.tsv");
    EXPECT_EQ(editor().Edit2->text(), gig);
    messages.clear();
    editor().Button2Click();
    EXPECT_EQ(home.read(QStringLiteral("Usb1/PlayList/Gig.tsv")),
              "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
              "Queen\tI:/ws/Bank/Rock/Queen.S917.RGT\tOFF\tOFF\n"
              "Beatles\tI:/ws/Bank/Pop/Beatles.S917.RGT\tOFF\tOFF\n"
              "Abba\tI:/ws/Bank/Pop/Abba.S917.RGT\tOFF\tOFF\n");
    EXPECT_EQ(messages.routines(), QStringList{QStringLiteral("ShowNote")});
    // This program has no texts loaded: the note shows its key.
    EXPECT_TRUE(messages.texts().value(0).startsWith(QStringLiteral("16204")));

    editor().BitBtn1Click();
    EXPECT_FALSE(editor().isVisible());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
}

TEST_F(PlaylistEditorWiring, APlaylistIsCheckedChangedAndEmptied)
{
    home.write(QStringLiteral("Usb1/PlayList/Gig.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                                       "Abba\tI:/ws/Bank/Pop/Abba.S917.RGT\tOFF\tOFF\n"
                                                       "Gone\tI:/ws/Bank/Jazz/Gone.RGT\tOFF\tOFF\n");
    const QString gig = home.path() + QStringLiteral("Usb1/PlayList/Gig.tsv");
    main().MenuItem17Click();
    ASSERT_TRUE(editor().isVisible());

    editor().RadioButton3->setChecked(true);
    editor().Edit2->setText(gig);
    editor().Button2Click();
    const QByteArray report = home.read(QStringLiteral("Usb1/PlayList/PlayListCheck.txt"));
    EXPECT_TRUE(report.contains("Gone, I:/ws/Bank/Jazz/Gone.RGT\r\n -Error: Bank=")) << report.constData();
    EXPECT_TRUE(report.endsWith("Total entries: 2    Errors: 1\r\n")) << report.constData();
    EXPECT_TRUE(editor().Memo1->isVisible());
    EXPECT_EQ(editor().Button10->text(), QStringLiteral("Close log file."));

    editor().RadioButton2->setChecked(true);
    EXPECT_FALSE(editor().Memo1->isVisible());
    editor().Edit2->setText(gig);
    editor().Edit4->setText(QStringLiteral("K:/*"));
    editor().CheckBox1->setChecked(true);
    messages.clear();
    editor().Button2Click();
    EXPECT_EQ(home.read(QStringLiteral("Usb1/PlayList/Gig.tsv")),
              "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nAbba\tK:/ws/Bank/Pop/Abba.S917.RGT\tOFF\tOFF\n");
    // The working note stands while the playlist is read, then the report.
    EXPECT_EQ(messages.routines(), (QStringList{QStringLiteral("ShowPersistentNote"), QStringLiteral("ShowNote")}));

    editor().RadioButton5->setChecked(true);
    editor().Edit2->setText(gig);
    messages.clear();
    editor().Button2Click();
    EXPECT_FALSE(QFileInfo::exists(gig));
    EXPECT_EQ(editor().Edit2->text(), QStringLiteral("?"));
    EXPECT_EQ(messages.routines(), (QStringList{QStringLiteral("ShowPersistentNote"), QStringLiteral("ShowAlert"),
                                                QStringLiteral("ShowAlert")}));
    EXPECT_EQ(messages.texts().value(2).trimmed(), QStringLiteral("2906"));
}

// The Playlist window keeps its busy name while it is open: the hidden "Set
// Hex Code" handler is refused meanwhile. And should "Create/edit playlist"
// still check another list into the same table, the Playlist window's Exit
// must not save that list's entries as its own.
TEST_F(PlaylistEditorWiring, ThePlaylistWindowNeverSavesAnotherListsEntriesAsItsOwn)
{
    const QByteArray live = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                            "Yesterday\tI:/ws/Bank/Pop/Beatles.S917.RGT\t1\tOFF\n";
    const QByteArray rock = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                            "Bohemian\tI:/ws/Bank/Rock/Queen.S917.RGT\t1\tOFF\n"
                            "Abba\tI:/ws/Bank/Pop/Abba.S917.RGT\t1\tOFF\n";
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    home.write(QStringLiteral("Usb1/PlayList/Live & Grüße.tsv"), live);
    home.write(QStringLiteral("Usb1/PlayList/Rock.tsv"), rock);
    openInPlaylistWindow(QStringLiteral("Live & Grüße"));
    playlist::ui::TForm4& playlistWindow = *windows->Form4;
    ASSERT_TRUE(playlistWindow.isVisible());
    ASSERT_EQ(main().ActiveFunctionName, QStringLiteral("Playlist"));

    messages.clear();
    main().MenuItem14Click();
    EXPECT_FALSE(windows->Form12->isVisible());
    EXPECT_EQ(messages.routines(), QStringList{QStringLiteral("ShowAlert")});
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("Playlist")));
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Playlist"));

    // Whatever freed the name meanwhile, the check of "Rock" builds into the
    // Playlist window's table.
    main().ActiveFunctionName.clear();
    main().MenuItem17Click();
    ASSERT_TRUE(editor().isVisible());
    editor().RadioButton3->setChecked(true);
    editor().Edit2->setText(home.path() + QStringLiteral("Usb1/PlayList/Rock.tsv"));
    editor().Button2Click();
    editor().BitBtn1Click();

    messages.clear();
    main().ActiveFunctionName = QStringLiteral("Playlist");
    playlistWindow.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->click();
    EXPECT_FALSE(playlistWindow.isVisible());
    EXPECT_EQ(home.read(QStringLiteral("Usb1/PlayList/Live & Grüße.tsv")), live);
    EXPECT_EQ(home.read(QStringLiteral("Usb1/PlayList/Rock.tsv")), rock);
    const QString said = context.text(QStringLiteral("4224"))
                             .replace(QStringLiteral("%%%"), QStringLiteral("Live & Grüße"))
                             .replace(QStringLiteral("$$$"), QStringLiteral("Rock"));
    EXPECT_TRUE(messages.anyTextContains(said.trimmed())) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
}

// Windows opened without a busy name leave the Playlist window's name alone
// when they go: the Music Finder's and the script window's Exit. And should
// the list's file be written meanwhile all the same, the Playlist window's
// Exit keeps the file as it is now instead of putting its old rows back.
TEST_F(PlaylistEditorWiring, OtherWindowsLeaveThePlaylistsBusyNameAndItsExitKeepsAChangedFile)
{
    const QByteArray live = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                            "Yesterday\tI:/ws/Bank/Pop/Beatles.S917.RGT\t1\tOFF\n"
                            "Bohemian\tI:/ws/Bank/Rock/Queen.S917.RGT\t1\tOFF\n";
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    home.write(QStringLiteral("Usb1/PlayList/Live & Grüße.tsv"), live);
    openInPlaylistWindow(QStringLiteral("Live & Grüße"));
    playlist::ui::TForm4& playlistWindow = *windows->Form4;
    ASSERT_TRUE(playlistWindow.isVisible());
    ASSERT_EQ(main().ActiveFunctionName, QStringLiteral("Playlist"));

    main().Button10Click();
    ASSERT_TRUE(windows->Form6->isVisible());
    windows->Form6->findChild<QPushButton*>(QStringLiteral("BitBtn3"))->click();
    EXPECT_FALSE(windows->Form6->isVisible());
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Playlist"));

    windows->Form16->show();
    windows->Form16->BitBtn1Click();
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Playlist"));

    messages.clear();
    main().MenuItem17Click();
    EXPECT_FALSE(editor().isVisible());
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("Playlist"))) << messages.texts().join('|').toStdString();

    // A bank appended all the same (the name freed by hand here).
    main().ActiveFunctionName.clear();
    main().MenuItem17Click();
    ASSERT_TRUE(editor().isVisible());
    editor().RadioButton4->setChecked(true);
    editor().Edit2->setText(home.path() + QStringLiteral("Usb1/PlayList/Live & Grüße.tsv"));
    editor().Button2Click();
    editor().BitBtn1Click();
    const QByteArray appended = home.read(QStringLiteral("Usb1/PlayList/Live & Grüße.tsv"));
    ASSERT_NE(appended, live);

    messages.clear();
    main().ActiveFunctionName = QStringLiteral("Playlist");
    playlistWindow.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->click();
    EXPECT_FALSE(playlistWindow.isVisible());
    EXPECT_EQ(home.read(QStringLiteral("Usb1/PlayList/Live & Grüße.tsv")), appended);
    const QString said = context.text(QStringLiteral("4224"))
                             .replace(QStringLiteral("%%%"), QStringLiteral("Live & Grüße"))
                             .replace(QStringLiteral("$$$"), QStringLiteral("Live & Grüße"));
    EXPECT_TRUE(messages.anyTextContains(said.trimmed())) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
}

// "Append" of the Bank folder to a playlist that lists Abba: the three banks
// it lacks are appended, and the note before says three.
TEST_F(PlaylistEditorWiring, AppendSaysTheNumberOfBanksItAppends)
{
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    writeFileBytes(settings().setup.bankFolder + QString::fromUtf8("/Pop/Über & Co!.S917.RGT"),
                   BankBuilder::tyros().memory({bankNameItem("Grüße")}).build());
    const QByteArray listed = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nAbba\tI:/ws/Bank/Pop/Abba.S917.RGT\tOFF\tOFF\n";
    home.write(QStringLiteral("Usb1/PlayList/Haupt.tsv"), listed);
    main().MenuItem17Click();
    ASSERT_TRUE(editor().isVisible());
    editor().RadioButton4->setChecked(true); // append
    editor().Edit2->setText(home.path() + QStringLiteral("Usb1/PlayList/Haupt.tsv"));
    messages.clear();
    editor().Button2Click();
    const QByteArray after = home.read(QStringLiteral("Usb1/PlayList/Haupt.tsv"));
    EXPECT_EQ(after.count('\n'), listed.count('\n') + 3) << after.toStdString();
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("3 banks of the folder are not in the playlist yet")))
        << qPrintable(messages.texts().join('|'));
    editor().BitBtn1Click();
}

// A playlist appended to and then changed is read for each run alone: the
// Playlist window, which the player never opened, holds no list afterwards,
// and the end of the next performance brings back the main window, not a
// Playlist window with the rows a run had read.
TEST_F(PlaylistEditorWiring, ARunLeavesNoListForThePlaylistWindowToShow)
{
    const QString haupt = home.path() + QStringLiteral("Usb1/PlayList/Haupt.tsv");
    home.write(QStringLiteral("Usb1/PlayList/Haupt.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                                         "Abba\tI:/ws/Bank/Pop/Abba.S917.RGT\tOFF\tOFF\n");
    main().MenuItem17Click();
    ASSERT_TRUE(editor().isVisible());
    editor().RadioButton4->setChecked(true); // append
    editor().Edit2->setText(haupt);
    editor().Button2Click();
    ASSERT_GT(home.read(QStringLiteral("Usb1/PlayList/Haupt.tsv")).count('\n'), 2);
    editor().RadioButton2->setChecked(true); // change
    editor().Edit2->setText(haupt);
    editor().Edit4->setText(QStringLiteral("K:/*"));
    editor().CheckBox1->setChecked(true);
    editor().Button2Click();
    ASSERT_TRUE(home.read(QStringLiteral("Usb1/PlayList/Haupt.tsv")).contains("K:/ws/Bank"));
    editor().BitBtn1Click();

    playlist::ui::TForm4& playlistWindow = *windows->Form4;
    EXPECT_FALSE(playlistWindow.holdsList());
    EXPECT_FALSE(session->listenTable().Dbf3().isOpen());

    app::ui::PerformanceParts& parts = *wiring->performance();
    // The next song chosen on the keyboard; display mode's way back shows the
    // Playlist window whenever that holds a list.
    parts.performance.SongFromMainGrid = false;
    parts.display.ShowMainWindowOnExit = true;
    main().bitBtn4()->hide();
    main().hide();
    parts.exits->RestoreFormsAfterDisplay();
    EXPECT_FALSE(playlistWindow.isVisible());
    EXPECT_TRUE(main().isVisible());
}

TEST_F(PlaylistEditorWiring, MemoryListsFollowSetupsKeyboardType)
{
    // A keyboard without the drive selection, as Setup shows it at start.
    setup().comboBox(1)->setCurrentIndex(3);
    setup().ComboBox1Change();
    setup().comboBox(4)->hide();
    main().MenuItem17Click();
    EXPECT_EQ(editor().ComboBox3->count(), 10);
    editor().BitBtn1Click();

    setup().comboBox(1)->setCurrentIndex(16);
    setup().ComboBox1Change();
    main().MenuItem17Click();
    ASSERT_TRUE(editor().isVisible());
    EXPECT_EQ(editor().ComboBox3->count(), 12);
    EXPECT_EQ(editor().ComboBox3->itemText(11), QStringLiteral("10"));
}

// With Setup's drive selection shown the menu enables the view boxes; a new
// playlist has no views to filter, at the first opening and every later one.
TEST_F(PlaylistEditorWiring, CreateLeavesOpenviewFilterOffAtEveryOpening)
{
    setup().comboBox(1)->setCurrentIndex(16);
    setup().ComboBox1Change();
    for (int opening = 0; opening < 2; ++opening) {
        main().MenuItem17Click();
        ASSERT_TRUE(editor().isVisible());
        ASSERT_TRUE(editor().RadioButton1->isChecked());
        EXPECT_FALSE(editor().ComboBox6->isEnabled()) << opening;
        EXPECT_TRUE(editor().ComboBox1->isEnabled()) << opening;
        editor().BitBtn1Click();
    }
}

// The pickers offer the files they ask for, not every file.
TEST_F(PlaylistEditorWiring, ThePickersOfferPlaylistsAndBankFiles)
{
    main().MenuItem17Click();
    editor().RadioButton2->setChecked(true);
    ASSERT_TRUE(editor().RadioButton2->isChecked());
    dialogs.answers = {{}, {}, {}};
    editor().Button4Click(); // "Select a playlist"
    editor().Button9Click(); // "Select a bank file"
    editor().RadioButton4->setChecked(true);
    editor().Button11Click(); // "Append a playlist"
    EXPECT_EQ(dialogs.asked, QStringList(3, QStringLiteral("open"))) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(dialogs.filters, (QStringList{QStringLiteral("Playlist (*.TSV *.tsv)"),
                                            QStringLiteral("Bank file (*.RGT *.rgt)"),
                                            QStringLiteral("Playlist (*.TSV *.tsv)")}));
}

TEST_F(PlaylistEditorWiring, TheScriptPlaylistTakesTheBanksOfTheProgramsScripts)
{
    for (const char* script : {"YMS/Bank/A/Abba.S917.yms", "YMS/Bank/Q/Queen.S917.yms", "YMS/Bank/X/Nobody.yms"})
        home.write(QLatin1String(script), "1: F0 F7\n");
    main().MenuItem17Click();
    ASSERT_TRUE(editor().RadioButton6->isEnabled());
    editor().RadioButton6->setChecked(true);
    editor().RadioButton6Click();
    EXPECT_EQ(editor().Edit1->text(), home.path() + QStringLiteral("YMS/Bank"));
    editor().Edit2->setText(QStringLiteral("Scripts"));
    editor().Edit2MouseLeave();
    messages.clear();
    editor().Button2Click();
    EXPECT_EQ(home.read(QStringLiteral("Usb1/PlayList/Scripts.tsv")),
              "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
              "Abba\tI:/ws/Bank/Pop/Abba.S917.RGT\tOFF\tOFF\n"
              "Queen\tI:/ws/Bank/Rock/Queen.S917.RGT\tOFF\tOFF\n");
    EXPECT_EQ(messages.routines(), QStringList{QStringLiteral("ShowNote")});

    // Again on the now existing playlist: read in under the working note,
    // which is closed before the report; nothing new comes in.
    messages.clear();
    editor().Button2Click();
    EXPECT_EQ(messages.routines(), (QStringList{QStringLiteral("ShowPersistentNote"), QStringLiteral("ShowNote")}));
    EXPECT_FALSE(messages.persistentNoteOpen());
    EXPECT_TRUE(messages.texts().value(1).startsWith(QStringLiteral("16204")));
    EXPECT_EQ(home.read(QStringLiteral("Usb1/PlayList/Scripts.tsv")).count('\n'), 3);
    EXPECT_FALSE(session->listenTable().PlaylistEditorLoading());

    // A click on Exit waiting among the pending events reaches the walk
    // through the program's event pump and cancels it after one entry.
    editor().Edit2->setText(QStringLiteral("Cut"));
    editor().Edit2MouseLeave();
    QMetaObject::invokeMethod(editor().BitBtn1, &QPushButton::click, Qt::QueuedConnection);
    editor().Button2Click();
    EXPECT_EQ(home.read(QStringLiteral("Usb1/PlayList/Cut.tsv")),
              "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
              "Abba\tI:/ws/Bank/Pop/Abba.S917.RGT\tOFF\tOFF\n");
    EXPECT_TRUE(editor().isVisible());
}

// A playlist of memories that "Create/edit playlist" builds from the bank
// folder, played in the Playlist window: "Next" performs the following entry
// with its bank's score, as a double-click on it would.
class BuiltPlaylistOnStage : public ProgramWiring {
protected:
    struct Bank {
        QByteArray subDir;
        QByteArray file;
        QByteArray pdf;
        int nr; // its position in its folder
    };
    // A fixture of other banks sets its own before SetUp.
    QList<Bank> banks{{"Rock & Pop", "Über den Wolken.S917.RGT", "Über den Wolken.pdf", 1},
                            {"Rock & Pop", "Blue Moon & Stars.S917.RGT", "Blue Moon & Stars.pdf", 2},
                            {"Schöne Lieder", "Ännchen von Tharau.S917.RGT", "Ännchen von Tharau.pdf", 1}};

    void SetUp() override
    {
        writeConfiguration(1);
        createConfigurationFolders(1);
        SongTableBuilder songs;
        for (const Bank& b : banks) {
            // Scores are linked to the banks; the memories have none of their own.
            songs.bank(SongBank{b.subDir, b.file, {"Intro", "Verse"}, {}, b.pdf});
            home.write(QStringLiteral("Usb1/Bank/") + QString::fromUtf8(b.subDir + '/' + b.file), rgstGenosBank());
            home.write(QStringLiteral("Pdf/") + QString::fromUtf8(b.pdf), "%PDF-1.4\n");
        }
        QString error;
        ASSERT_TRUE(songs.write(home.path() + QStringLiteral("Usb1/DB"), &error)) << qPrintable(error);
        foundation::writeLastConfig(home.path(), 1);
        startProgram();
        openSongTable();
        foundation::SetupValues& s = settings().setup;
        s.pdfFolder = home.file(QStringLiteral("Pdf"));
        s.docFolder = home.file(QStringLiteral("Pdf"));
        s.pdfViewer = home.file(QStringLiteral("pdfview"));
        s.docViewer = home.file(QStringLiteral("pdfview"));
        home.write(QStringLiteral("pdfview"), "#!/bin/sh\n");
        QFile(s.pdfViewer).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        s.showPdfFile = true; // Show PDF file
        s.showWordFile = false;
        settings().ShowPdfFile = QLatin1Char('1');
        s.noFileDisplay = false;
        s.midiOutput = true; // Output
        s.useSysEx = false;
        selection.checkOutputDevice(0, true); // "Out A"
        settings().WorkstationBankDir = QStringLiteral("E:\\ws\\Bank");
    }

    QByteArray sentBytes() const { return test::sentBytes(backend, 0); }
    QStringList started() const { return startedCommandLines(desktop); }
    QString viewerOf(const Bank& b) const
    {
        const foundation::SetupValues& s = context.settings.setup;
        return s.pdfViewer + QLatin1Char(' ') + s.pdfFolder + QLatin1Char('/') + QString::fromUtf8(b.pdf);
    }
    // Bank select of the bank's place in its folder, program change of memory 1.
    static QByteArray fnrBytes(const Bank& b)
    {
        return QByteArray::fromHex("B00000B020") + char(b.nr - 1) + QByteArray::fromHex("C000");
    }
    const Bank& bankOfLine(const QByteArray& line) const
    {
        for (const Bank& b : banks)
            if (line.contains('/' + b.subDir + '/' + b.file + '\t'))
                return b;
        ADD_FAILURE() << line.constData();
        return banks.first();
    }

    // Batch Processing, "Create/edit playlist" over the bank folder with
    // "Memory new" set to memory ("OFF": whole banks); its entries' lines.
    QList<QByteArray> buildPlaylist(const QString& memory)
    {
        main().MenuItem17Click();
        playlist::ui::TForm15& editor = *windows->Form15;
        EXPECT_TRUE(editor.isVisible());
        editor.ComboBox3->setCurrentText(memory);
        editor.Edit2->setText(QStringLiteral("Gig"));
        editor.Edit2MouseLeave();
        editor.Button2Click();
        editor.BitBtn1Click();
        QList<QByteArray> lines = home.read(QStringLiteral("Usb1/PlayList/Gig.tsv")).split('\n');
        lines.removeFirst();
        lines.removeAll(QByteArray());
        return lines;
    }

    // Opened from the main window's chooser.
    playlist::ui::TForm4& openPlaylist()
    {
        clock.advance(4 * perform::kFollowingTickMs);
        main().findChild<QPushButton*>(QStringLiteral("Button9"))->click();
        QListWidget& chooser = *main().findChild<QListWidget*>(QStringLiteral("ListBox7"));
        const QList<QListWidgetItem*> gig = chooser.findItems(QStringLiteral("Gig"), Qt::MatchExactly);
        EXPECT_EQ(gig.size(), 1);
        if (!gig.isEmpty()) {
            chooser.setCurrentItem(gig.first());
            emit chooser.itemDoubleClicked(gig.first());
        }
        return *windows->Form4;
    }
};

TEST_F(BuiltPlaylistOnStage, NextPerformsTheFollowingMemoryWithItsBanksScore)
{
    const QList<QByteArray> lines = buildPlaylist(QStringLiteral("1"));
    ASSERT_EQ(lines.size(), 3) << lines.join('|').constData();
    for (const QByteArray& line : lines)
        EXPECT_TRUE(line.contains(" (1)\tI:/ws/Bank/") && line.endsWith("\t0\tOFF")) << line.constData();
    const Bank& first = bankOfLine(lines[0]);
    const Bank& second = bankOfLine(lines[1]);

    playlist::ui::TForm4& playlistWindow = openPlaylist();
    ASSERT_TRUE(playlistWindow.isVisible());

    QTableView& entries = *playlistWindow.DBGrid1;
    entries.setCurrentIndex(entries.model()->index(0, 1));
    emit entries.doubleClicked(entries.currentIndex());
    EXPECT_EQ(sentBytes(), fnrBytes(first));
    EXPECT_EQ(started(), QStringList{viewerOf(first)});

    backend.clearSent();
    desktop.clearCalls();
    messages.clear();
    QPushButton& next = *playlistWindow.findChild<QPushButton*>(QStringLiteral("BitBtn3"));
    next.click();
    EXPECT_EQ(sentBytes(), fnrBytes(second));
    EXPECT_EQ(started(), QStringList{viewerOf(second)});
    EXPECT_FALSE(messages.anyTextContains(context.text(QStringLiteral("4223"))))
        << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(next.isEnabled());
}

// One step past the last entry of a set list ends alike whether the musician
// clicks "Next" or presses "n" over the score: the key comes through display
// mode's keyboard hook as the desktop delivers it, the Playlist window hidden
// by the performance, and ends display mode. Nothing is sent, the note says
// the list is over, the Playlist window is back, and the jump box holds a
// song's number.
TEST_F(BuiltPlaylistOnStage, PastTheLastEntryNextAndDisplayModesNEndAlike)
{
    enum class Step { Next, DisplayModesN };
    const struct {
        const char* memory;
        Step pastTheEnd;
    } cases[] = {{"1", Step::Next}, {"1", Step::DisplayModesN}, {"OFF", Step::Next}, {"OFF", Step::DisplayModesN}};
    QByteArray builtWith;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.memory) + (c.pastTheEnd == Step::Next ? " Next" : " n"));
        if (builtWith != c.memory) {
            QFile::remove(home.file(QStringLiteral("Usb1/PlayList/Gig.tsv")));
            ASSERT_EQ(buildPlaylist(QString::fromLatin1(c.memory)).size(), 3);
            builtWith = c.memory;
        }
        playlist::ui::TForm4& window = openPlaylist();
        ASSERT_TRUE(window.isVisible());
        const QStringList numbers = songNumbersIn(settings().setup.dbFolder);
        ASSERT_FALSE(numbers.isEmpty());
        QTableView& entries = *window.DBGrid1;
        entries.setCurrentIndex(entries.model()->index(0, 1));
        emit entries.doubleClicked(entries.currentIndex());
        QPushButton& next = *window.findChild<QPushButton*>(QStringLiteral("BitBtn3"));
        for (int entry = 2; entry <= 3; ++entry)
            next.click();
        ASSERT_TRUE(wiring->performance()->display.DisplayModeActive) << "the last entry did not start display mode";
        ASSERT_FALSE(window.isVisible());
        QLineEdit& jump = *main().edit4();
        const QString last = jump.text().trimmed();
        EXPECT_TRUE(numbers.contains(last)) << qPrintable(last) << " is none of " << qPrintable(numbers.join(' '));

        // The score's window has come; a moment passes over it before the
        // musician goes on.
        for (const char* score : {"Über den Wolken.pdf", "Blue Moon & Stars.pdf", "Ännchen von Tharau.pdf"})
            desktopWindows.addWindow(QString::fromUtf8(score) + QStringLiteral(" - Viewer"));
        clock.advance(1000);
        QCoreApplication::processEvents();
        backend.clearSent();
        messages.clear();
        if (c.pastTheEnd == Step::Next) {
            next.click();
        } else {
            desktopWindows.pressKey({'N', false, false});
            QCoreApplication::processEvents();
            // "n" ended display mode: the keys are the desktop's again.
            EXPECT_FALSE(wiring->performance()->display.DisplayModeActive);
            EXPECT_FALSE(desktopWindows.mouseHookActive());
        }

        EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("4223"))))
            << messages.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(sentBytes(), QByteArray());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(jump.text().trimmed(), last);
        EXPECT_TRUE(numbers.contains(jump.text().trimmed()))
            << qPrintable(jump.text()) << " is none of " << qPrintable(numbers.join(' '));
        window.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->click(); // "Exit"
        ASSERT_FALSE(window.isVisible());
    }
}

// Banks whose folder and file names are longer than the song table keeps,
// played from a set list that names them whole: each entry plays its own
// bank with its score, and an entry of a bank the table lacks plays none,
// though a folder whose whole name is the cut of the entry's holds a bank of
// that name.
class CutNamesOnStage : public BuiltPlaylistOnStage {
protected:
    CutNamesOnStage()
    {
        banks = {{"Schlager & Volksmusik!",
                  "\xC3\x9C" "ber den Wolken \xE2\x80\x93 Reinhard Mey Version extended live 2024.S917.RGT",
                  "\xC3\x9C" "ber den Wolken \xE2\x80\x93 Reinhard Mey Version extended live 2024.pdf", 1},
                 {"Schlager & Volksmusi", "Blue Moon.S917.RGT", "Blue Moon.pdf", 1},
                 {"Schlager & Volksmusi", "Song.S917.RGT", "Song.pdf", 2},
                 {"T\xC3\xA4nze f\xC3\xBCr Gro\xC3\x9Fm\xC3\xBCtter", "Walzer.S917.RGT", "Walzer.pdf", 1}};
    }
};

TEST_F(CutNamesOnStage, EachEntryPlaysItsOwnBankByItsWholeNames)
{
    QByteArray list = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";
    for (const Bank& b : banks)
        list += "Entry\tI:/ws/Bank/" + b.subDir + '/' + b.file + "\t0\tOFF\n";
    list += "Not there\tI:/ws/Bank/Schlager & Volksmusik!/Song.S917.RGT\t0\tOFF\n";
    home.write(QStringLiteral("Usb1/PlayList/Gig.tsv"), list);

    playlist::ui::TForm4& playlistWindow = openPlaylist();
    ASSERT_TRUE(playlistWindow.isVisible());
    QTableView& entries = *playlistWindow.DBGrid1;
    for (int row = 0; row <= banks.size(); ++row) {
        backend.clearSent();
        desktop.clearCalls();
        entries.setCurrentIndex(entries.model()->index(row, 1));
        emit entries.doubleClicked(entries.currentIndex());
        if (row < banks.size()) {
            const Bank& b = banks.at(row);
            EXPECT_EQ(sentBytes(), fnrBytes(b)) << b.subDir.constData() << "/" << b.file.constData();
            EXPECT_EQ(started(), QStringList{viewerOf(b)}) << b.file.constData();
        } else {
            EXPECT_EQ(sentBytes(), QByteArray()) << "another folder's Song was played";
            EXPECT_EQ(started(), QStringList());
        }
    }
}

// The keyboard reports the same banks by their whole names: each is found in
// the song list, its number shown and its score opened; a bank the table
// lacks is not taken for another folder's bank of the same name.
TEST_F(CutNamesOnStage, AReportedBankIsFoundByItsWholeNames)
{
    foundation::Settings& s = settings();
    s.setup.midiInput = true;
    s.setup.useSysEx = true;
    s.MainWindowIoBox = true;
    perform::MainTimers& timers = *wiring->performance()->timers;
    midi::ReceivedRegistration& received = wiring->inputHandlers().received;
    QLineEdit& jump = *main().edit4();
    const auto report = [&](const QByteArray& subDir, const QByteArray& file) {
        backend.clearSent();
        desktop.clearCalls();
        jump.clear();
        received.ReceivedBankName = QStringLiteral("USB1:/") + QString::fromUtf8(subDir + '/' + file);
        received.RegMemoryText = QStringLiteral("-1");
        received.FollowInstrumentBusy = false;
        clock.advance(4 * perform::kFollowingTickMs);
        timers.followingTick();
    };
    // Bank rows are 1, 4, 7 and 10: each bank has two memories.
    for (int i = 0; i < banks.size(); ++i) {
        const Bank& b = banks.at(i);
        report(b.subDir, b.file);
        EXPECT_EQ(jump.text().trimmed(), QString::number(1 + 3 * i)) << b.file.constData();
        EXPECT_EQ(started(), QStringList{viewerOf(b)}) << b.file.constData();
        EXPECT_EQ(sentBytes(), QByteArray()) << "chosen on the keyboard: nothing is sent back";
    }
    report("Schlager & Volksmusik!", "Song.S917.RGT");
    EXPECT_NE(jump.text().trimmed(), QStringLiteral("7")) << "another folder's Song was taken";
    EXPECT_EQ(started(), QStringList());
}

} // namespace
} // namespace brenkolt::test
