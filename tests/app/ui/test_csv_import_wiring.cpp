// The Music Finder's CSV import over the program's real windows and session:
// from "Add import" through the file picker and "Load csv file" to a table
// built in a temporary MFD folder and the restart through Exit, with the
// refusals of "Execute" on the way.

#include "app/ui/tform2.h"
#include "songdb/ui/song_grid.h"
#include "foundation/last_config.h"
#include "foundation/startup_steps.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/ui/tform6.h"
#include "musicfinder/ui/tform7.h"
#include "platform/dbf/table.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/musicfinder/finder_records.h"
#include "tests/support/control_of.h"
#include "tests/support/view_clicks.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

class CsvImportWiring : public ProgramWiring {
protected:
    void SetUp() override
    {
        services.restart.launchDetached = [this](const QString&) {
            ++launches;
            return true;
        };
        startForMusicFinder();
        main().Button10Click();
        finder().FormActivate();
    }

    musicfinder::ui::TForm6& finder() { return *windows->Form6; }
    musicfinder::ui::TForm7& loadCsv() { return *windows->Form7; }
    template <class T>
    T* inLoadCsv(const char* name)
    {
        return controlOf<T>(loadCsv(), name);
    }
    // Writes the list below the program folder and picks it through "Add
    // import"; gives its path.
    QString pickList(const QString& name, const QByteArray& content)
    {
        home.write(QStringLiteral("MfD/") + name, content);
        const QString path = home.file(QStringLiteral("MfD/") + name);
        dialogs.answers.push_back(path);
        controlOf<QPushButton>(finder(), "Button5")->click();
        return path;
    }
    // A Music Finder table of these titles, numbered from 0, with its model
    // list; gives the table's bytes.
    QByteArray writeTable(const QByteArrayList& titles)
    {
        QList<musicfinder::test::FinderRecord> records;
        for (const QByteArray& title : titles) {
            musicfinder::test::FinderRecord r;
            r.title = title;
            r.snr = QByteArray::number(records.size());
            records << r;
        }
        musicfinder::test::writeFinderTable(context.settings.setup.musicFinderFolder, records);
        home.write(QStringLiteral("MusicFinder/MfdV13.keyb"), "Tyros5\r\n");
        return home.read(QStringLiteral("MusicFinder/MfdV13.dbf"));
    }
    QByteArrayList storedTitles()
    {
        platform::dbf::Table t(context.settings.setup.musicFinderFolder + QStringLiteral("/MfdV13.dbf"));
        QByteArrayList titles;
        if (!t.open())
            return titles;
        for (int rec = 1; rec <= t.physicalRecordCount(); ++rec)
            titles << t.recordValue(rec, musicfinder::fieldTitle);
        return titles;
    }

    // A double-click on the song grid's first row performs its song.
    void performFirstSong()
    {
        songdb::ui::SongGrid& grid = *main().songGrid();
        doubleClickCell(grid, grid.model()->index(0, 2));
    }
    // As "Load csv file" goes, the window manager gives the focus back to the
    // Music Finder; the event reaches it while the import lets events run.
    void handFocusBackDuringTheImport()
    {
        QTimer::singleShot(0, &finder(), [this] { QApplication::setActiveWindow(&finder()); });
    }

    // The part of alert 7761 that names no path.
    QString refusedText()
    {
        return context.text(QStringLiteral("7761")).section(QStringLiteral("%%%"), 1).section(QStringLiteral("($$$)"), 0, 0).trimmed();
    }

    int launches = 0;
};

TEST_F(CsvImportWiring, AddImportLeadsThroughLoadCsvToTheNewTableAndARestart)
{
    // A cancelled picker leaves the Music Finder as it was.
    controlOf<QPushButton>(finder(), "Button5")->click();
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("open")});
    EXPECT_FALSE(loadCsv().isVisible());
    EXPECT_TRUE(controlOf<QPushButton>(finder(), "Button5")->isEnabled());

    pickList(QStringLiteral("list.csv"), "Title;Style;Tempo;Workstation;Info\r\n"
                                         "my song;8BeatBallad;0100;Tyros1;a note\r\n"
                                         "other song;8BeatBallad;90;PSR-S975;\r\n");
    ASSERT_TRUE(loadCsv().isVisible());
    EXPECT_EQ(inLoadCsv<QComboBox>("ComboBox1")->currentText(), QStringLiteral("Title"));
    EXPECT_EQ(inLoadCsv<QComboBox>("ComboBox4")->currentText(), QStringLiteral("Workstation"));
    EXPECT_EQ(inLoadCsv<QComboBox>("ComboBox4")->itemText(inLoadCsv<QComboBox>("ComboBox4")->count() - 1),
              QStringLiteral("< Set type to:"));
    EXPECT_EQ(inLoadCsv<QLineEdit>("Edit9")->text(), QStringLiteral("my song"));
    EXPECT_EQ(inLoadCsv<QComboBox>("ComboBox8")->count(), 3);
    // The Info column is checked at once.
    EXPECT_EQ(loadCsv().importOptions().CsvPresetValues, QStringLiteral("5"));

    // Only the Tyros 1 rows, into a new table.
    inLoadCsv<QComboBox>("ComboBox8")->setCurrentIndex(inLoadCsv<QComboBox>("ComboBox8")->findText("TYROS1"));
    inLoadCsv<QRadioButton>("RadioButton2")->setChecked(true);
    EXPECT_FALSE(inLoadCsv<QRadioButton>("RadioButton1")->isChecked());
    inLoadCsv<QPushButton>("Button2")->click();

    EXPECT_EQ(storedTitles(), QByteArrayList{"mySong"}) << messages.texts().join('|').toStdString();
    EXPECT_EQ(home.read(QStringLiteral("MusicFinder/MfdV13.keyb")), "Tyros1\r\n");
    EXPECT_TRUE(QFile::exists(home.file(QLatin1String(foundation::kRestartMarker))));
    EXPECT_EQ(launches, 1);
    EXPECT_FALSE(loadCsv().isVisible());
    EXPECT_FALSE(finder().isVisible());
    // Each row passed the search field; what was there before is back.
    EXPECT_EQ(main().edit1()->text(), QStringLiteral("*"));
}

// As the file picker closes, the window manager hands the focus back to the
// Music Finder that opened it; "Load csv file" comes back to the front.
TEST_F(CsvImportWiring, LoadCsvStaysInFrontWhenItsPickerCloses)
{
    finder().show();
    dialogs.whenClosed = [this] {
        // The picker's own event loop has run meanwhile.
        pump.runPending();
        finder().raise();
        QApplication::setActiveWindow(&finder());
    };
    pickList(QStringLiteral("Grüße & Lieder.csv"), "Title;Style;Tempo;Workstation\r\n"
                                                   "my song;8BeatBallad;100;Tyros1\r\n");
    pump.runPending();
    ASSERT_TRUE(loadCsv().isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &loadCsv());
}

// A spreadsheet's "Manufacturer" column is assigned by its name, and the rows
// left out are counted by their reason in a note.
TEST_F(CsvImportWiring, ASpreadsheetsManufacturerIsAssignedAndLeftOutRowsAreCounted)
{
    pickList(QStringLiteral("Liste & Grüße.csv"), "Title;Style;Tempo;Workstation;Manufacturer\r\n"
                                                  "first song;8BeatBallad;100;Tyros1;Yamaha\r\n"
                                                  "second song;8BeatBallad;90;Tyros1;Yamaha\r\n"
                                                  "third song;8BeatBallad;80;Tyros1;Yamaha\r\n"
                                                  "unknown style;NoSuchStyle;80;Tyros1;Yamaha\r\n"
                                                  ";8BeatBallad;80;Tyros1;Yamaha\r\n"
                                                  "other keyboard;8BeatBallad;80;PSR-S975;Yamaha\r\n");
    ASSERT_TRUE(loadCsv().isVisible());
    EXPECT_EQ(inLoadCsv<QComboBox>("ComboBox5")->currentText(), QStringLiteral("Manufacturer"));
    inLoadCsv<QComboBox>("ComboBox8")->setCurrentIndex(inLoadCsv<QComboBox>("ComboBox8")->findText("TYROS1"));
    inLoadCsv<QRadioButton>("RadioButton2")->setChecked(true);
    messages.clear();
    inLoadCsv<QPushButton>("Button2")->click();

    EXPECT_EQ(storedTitles(), (QByteArrayList{"firstSong", "secondSong", "thirdSong"}))
        << messages.texts().join('|').toStdString();
    platform::dbf::Table t(context.settings.setup.musicFinderFolder + QStringLiteral("/MfdV13.dbf"));
    ASSERT_TRUE(t.open());
    EXPECT_EQ(t.recordValue(1, musicfinder::fieldManufacturer).trimmed(), "Yamaha");
    const QString said = context.text(QStringLiteral("7764"))
                             .replace(QStringLiteral("%%%"), QStringLiteral("1"))
                             .replace(QStringLiteral("$$$"), QStringLiteral("1"))
                             .replace(QStringLiteral("###"), QStringLiteral("1"));
    EXPECT_TRUE(messages.anyTextContains(said.trimmed())) << messages.texts().join('|').toStdString();
    EXPECT_EQ(launches, 1);
}

// Under the import's end notes the main window is still locked: every one of
// its buttons is off ("Playlist", "KeyOn", "Tag", "German" among them), and
// none of them starts anything beside the import.
TEST_F(CsvImportWiring, EveryMainWindowButtonStaysOffUntilTheImportEnds)
{
    main().show();
    pickList(QStringLiteral("Liste.csv"), "Title;Style;Tempo;Workstation\r\n"
                                          "first song;8BeatBallad;100;Tyros1\r\n"
                                          "unknown style;NoSuchStyle;80;Tyros1\r\n");
    ASSERT_TRUE(loadCsv().isVisible());
    inLoadCsv<QComboBox>("ComboBox8")->setCurrentIndex(inLoadCsv<QComboBox>("ComboBox8")->findText("TYROS1"));
    inLoadCsv<QRadioButton>("RadioButton2")->setChecked(true);
    QStringList enabledUnderNotes;
    int notes = 0;
    messages.whileOpen = [&](const ScriptedMessages::Record&) {
        ++notes;
        for (QAbstractButton* button : main().findChildren<QAbstractButton*>()) {
            const QString named = button->objectName() + QStringLiteral(" \"") + button->text() + QLatin1Char('"');
            if (button->isEnabled() && !enabledUnderNotes.contains(named))
                enabledUnderNotes << named;
        }
    };
    inLoadCsv<QPushButton>("Button2")->click();
    messages.whileOpen = nullptr;
    EXPECT_GE(notes, 1) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(enabledUnderNotes.isEmpty()) << "switched on under the import's notes: "
                                             << enabledUnderNotes.join(", ").toStdString();
}

// The lock holds against the program's own steps, which switch a button on
// while it runs, and its end gives back every button it switched off.
TEST_F(CsvImportWiring, TheMainWindowsLockHoldsUntilItsEnd)
{
    main().show();
    QStringList before;
    for (QAbstractButton* button : main().findChildren<QAbstractButton*>())
        if (button->isEnabled())
            before << button->objectName();
    ASSERT_TRUE(before.contains(QStringLiteral("Button9"))); // "Playlist"
    main().LockMainWindow();
    // A playlist list refreshed and the on-screen keyboard's button set,
    // as steps of a job do.
    main().button9()->setEnabled(true);
    main().findChild<QPushButton*>(QStringLiteral("Button11"))->setEnabled(true);
    QStringList during;
    for (QAbstractButton* button : main().findChildren<QAbstractButton*>())
        if (button->isEnabled())
            during << button->objectName();
    EXPECT_TRUE(during.isEmpty()) << during.join(", ").toStdString();
    main().UnlockMainWindow();
    QStringList after;
    for (QAbstractButton* button : main().findChildren<QAbstractButton*>())
        if (button->isEnabled())
            after << button->objectName();
    // What the unlock itself keeps off ("SpeedButton1") stays off.
    before.removeAll(QStringLiteral("SpeedButton1"));
    for (const QString& name : before)
        EXPECT_TRUE(after.contains(name)) << name.toStdString() << " stayed off after the lock";
}

TEST_F(CsvImportWiring, ExecuteWaitsForEveryChoiceAndAModel)
{
    pickList(QStringLiteral("plain.txt"), "Number\tSong\tStyle\r\n1\tplain song\t8BeatBallad\r\n");
    ASSERT_TRUE(loadCsv().isVisible());
    QComboBox* models = inLoadCsv<QComboBox>("ComboBox4");
    EXPECT_EQ(models->currentText(), QStringLiteral("< Set type to:"));
    EXPECT_FALSE(inLoadCsv<QComboBox>("ComboBox6")->isHidden());

    inLoadCsv<QPushButton>("Button2")->click();
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("8201")).trimmed()))
        << messages.texts().join('|').toStdString();
    EXPECT_TRUE(loadCsv().isVisible());
    EXPECT_EQ(launches, 0);

    QComboBox* setModel = inLoadCsv<QComboBox>("ComboBox6");
    setModel->setCurrentIndex(setModel->findText(QStringLiteral("Tyros1")));
    emit setModel->activated(setModel->currentIndex());
    EXPECT_EQ(models->currentText(), QStringLiteral("Tyros1"));
    EXPECT_EQ(inLoadCsv<QLineEdit>("Edit15")->text(), QStringLiteral("Converts to Tyros1"));
    EXPECT_TRUE(setModel->isHidden());
    // "Attach" without a table asks to start one.
    messages.answerNext(true, context.text(QStringLiteral("2424")).left(20));
    inLoadCsv<QPushButton>("Button2")->click();
    EXPECT_EQ(storedTitles(), QByteArrayList{"plainSong"});
    EXPECT_EQ(launches, 1);
}

// The Info column is checked from its header name; a further column picked
// in the Info list joins it under its own label, and one picked again leaves.
TEST_F(CsvImportWiring, InfoSourcesPickedInTheWindowFillTheInfoField)
{
    pickList(QStringLiteral("info.csv"), "Title;Style;Tempo;Workstation;Info;VL;Genre\r\n"
                                         "my song;8BeatBallad;100;Tyros1;a note;Strings;Pop\r\n");
    ASSERT_TRUE(loadCsv().isVisible());
    auto* info = inLoadCsv<QComboBox>("ComboBox11");
    ASSERT_EQ(info->itemText(6), QStringLiteral("VL"));
    emit info->activated(6);
    emit info->activated(7);
    EXPECT_EQ(loadCsv().importOptions().CsvPresetValues, QStringLiteral("5,6,7"));
    emit info->activated(7);
    EXPECT_EQ(loadCsv().importOptions().CsvPresetValues, QStringLiteral("5,6"));
    EXPECT_EQ(loadCsv().importOptions().CsvFieldContent, QStringLiteral("Info, VL, "));
    EXPECT_EQ(inLoadCsv<QLineEdit>("Edit18")->text(), QStringLiteral("VL:Strings Info:a note "));

    inLoadCsv<QRadioButton>("RadioButton2")->setChecked(true);
    inLoadCsv<QPushButton>("Button2")->click();
    platform::dbf::Table t(context.settings.setup.musicFinderFolder + QStringLiteral("/MfdV13.dbf"));
    ASSERT_TRUE(t.open()) << messages.texts().join('|').toStdString();
    QByteArray stored = t.recordValue(1, musicfinder::fieldInfo);
    while (stored.endsWith(' '))
        stored.chop(1);
    EXPECT_EQ(stored, QByteArray("a noteVL: Strings\n\r"));
    EXPECT_EQ(launches, 1);
}

TEST_F(CsvImportWiring, AnUnusableHeaderIsRefusedAndTheMusicFinderStaysUsable)
{
    pickList(QStringLiteral("bad.csv"), "----\r\nx\r\n");
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("8202")).trimmed()));
    EXPECT_FALSE(loadCsv().isVisible());
    EXPECT_TRUE(finder().isVisible());
    EXPECT_TRUE(controlOf<QPushButton>(finder(), "Button5")->isEnabled());
}

// "Replace" with a list emptied after "Load csv file" read it: the 300
// records, their model list and the running program stay, and the message
// says why; the Music Finder is usable again.
TEST_F(CsvImportWiring, ReplaceWithAListEmptiedMeanwhileKeepsTheMusicFinder)
{
    QByteArrayList titles;
    for (int i = 0; i < 300; ++i)
        titles << "Song" + QByteArray::number(i);
    const QByteArray table = writeTable(titles);

    pickList(QStringLiteral("list.csv"), "Title;Style;Tempo;Workstation;Info\r\nmy song;8BeatBallad;0100;Tyros1;a note\r\n");
    ASSERT_TRUE(loadCsv().isVisible());
    home.write(QStringLiteral("MfD/list.csv"), QByteArray());
    inLoadCsv<QRadioButton>("RadioButton2")->setChecked(true);
    inLoadCsv<QPushButton>("Button2")->click();

    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("7762")).section(QStringLiteral("%%%"), 1).trimmed()))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(launches, 0);
    EXPECT_FALSE(QFile::exists(home.file(QLatin1String(foundation::kRestartMarker))));
    EXPECT_EQ(home.read(QStringLiteral("MusicFinder/MfdV13.dbf")), table);
    EXPECT_EQ(home.read(QStringLiteral("MusicFinder/MfdV13.keyb")), "Tyros5\r\n");
    EXPECT_TRUE(controlOf<QPushButton>(finder(), "Button5")->isEnabled());
}

// "Attach" of a list none of whose styles the catalogue knows for the chosen
// model: the records, their model list and the running program stay, and the
// message says that nothing was imported and why.
TEST_F(CsvImportWiring, AnAttachThatKeepsNoRowSaysSoAndKeepsTheTable)
{
    const QByteArray table = writeTable({"Über den Wolken", "Rock & Roll", "Grüße"});

    const QString list = pickList(QStringLiteral("Lieder & Tänze.csv"), "Title;Style;Tempo;Workstation;Info\r\n"
                                                                        "my song;No Such Beat;0100;Tyros1;a note\r\n"
                                                                        "other song;Polka Ünknown;90;Tyros1;\r\n");
    ASSERT_TRUE(loadCsv().isVisible());
    inLoadCsv<QComboBox>("ComboBox8")->setCurrentIndex(inLoadCsv<QComboBox>("ComboBox8")->findText("TYROS1"));
    ASSERT_TRUE(inLoadCsv<QRadioButton>("RadioButton1")->isChecked()) << "Attach";
    messages.clear();
    inLoadCsv<QPushButton>("Button2")->click();

    const QString said = context.text(QStringLiteral("7763"))
                             .replace(QStringLiteral("%%%"), QDir::toNativeSeparators(list))
                             .replace(QStringLiteral("$$$"), QStringLiteral("2"))
                             .trimmed();
    EXPECT_TRUE(messages.anyTextContains(said)) << messages.texts().join('|').toStdString();
    EXPECT_EQ(launches, 0);
    EXPECT_FALSE(QFile::exists(home.file(QLatin1String(foundation::kRestartMarker))));
    EXPECT_EQ(home.read(QStringLiteral("MusicFinder/MfdV13.dbf")), table);
    EXPECT_EQ(home.read(QStringLiteral("MusicFinder/MfdV13.keyb")), "Tyros5\r\n");
    EXPECT_EQ(storedTitles().size(), 3);
    EXPECT_TRUE(controlOf<QPushButton>(finder(), "Button5")->isEnabled());
    // The rows passed the search field; the songs show again.
    EXPECT_EQ(main().edit1()->text(), QStringLiteral("*"));
    EXPECT_GT(gridRows(), 0);
}

// After a song was performed, an Attach onto the table whose window gets the
// focus back while the rows run: the program never refuses its own import.
TEST_F(CsvImportWiring, AnAttachAfterASongIsNotRefusedByTheProgramsOwnHold)
{
    writeTable({"Über den Wolken", "Rock & Roll"});
    performFirstSong();
    main().Button10Click();
    finder().FormActivate();
    ASSERT_TRUE(session->musicFinder().table().isOpen());

    pickList(QStringLiteral("Lieder & Tänze.csv"), "Title;Style;Tempo;Workstation;Info\r\n"
                                                 "my song;8BeatBallad;0100;Tyros1;a note\r\n");
    ASSERT_TRUE(loadCsv().isVisible());
    ASSERT_TRUE(inLoadCsv<QRadioButton>("RadioButton1")->isChecked()) << "Attach";
    messages.clear();
    handFocusBackDuringTheImport();
    inLoadCsv<QPushButton>("Button2")->click();

    EXPECT_FALSE(messages.anyTextContains(refusedText()))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(storedTitles(), (QByteArrayList{"Über den Wolken", "Rock & Roll", "mySong"}))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(launches, 1);
}

// Another program holding the table refuses the Attach; the table stays and
// the song grid shows the songs again, not the import's last row as filter.
TEST_F(CsvImportWiring, ARefusedAttachGivesTheSongFilterBack)
{
    const QByteArray table = writeTable({"Über den Wolken", "Rock & Roll"});
    const int allSongs = gridRows();
    main().edit1()->setText(QStringLiteral("Abba"));
    const int songs = gridRows();
    ASSERT_GT(songs, 0);
    ASSERT_LT(songs, allSongs);
    const QString filter = main().edit1()->text();

    pickList(QStringLiteral("Lieder & Tänze.csv"), "Title;Style;Tempo;Workstation;Info\r\n"
                                                 "my song;8BeatBallad;0100;Tyros1;a note\r\n");
    ASSERT_TRUE(loadCsv().isVisible());
    platform::dbf::Table otherProgram(context.settings.setup.musicFinderFolder + QStringLiteral("/MfdV13.dbf"));
    ASSERT_TRUE(otherProgram.open());
    messages.clear();
    inLoadCsv<QPushButton>("Button2")->click();

    EXPECT_TRUE(messages.anyTextContains(refusedText()))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(main().edit1()->text(), filter);
    EXPECT_EQ(gridRows(), songs);
    otherProgram.close();
    EXPECT_EQ(home.read(QStringLiteral("MusicFinder/MfdV13.dbf")), table);
}

TEST_F(CsvImportWiring, ClosingTheWindowCancelsInstead)
{
    pickList(QStringLiteral("list.csv"), "Title;Style\r\nx;y\r\n");
    ASSERT_TRUE(loadCsv().isVisible());
    EXPECT_FALSE(controlOf<QPushButton>(finder(), "Button5")->isEnabled());
    loadCsv().close();
    EXPECT_FALSE(loadCsv().isVisible());
    EXPECT_TRUE(controlOf<QPushButton>(finder(), "Button5")->isEnabled());
    EXPECT_EQ(launches, 0);
}

} // namespace
} // namespace brenkolt::test
