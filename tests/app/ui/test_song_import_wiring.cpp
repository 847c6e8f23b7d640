// "Import FNR / MIDI / MP3" opened from the menu over a program folder with a
// song table, banks, a default bank and MIDI songs: what each mode and scope
// button enables, the main window's sub-folder list naming the scope, the
// runs of each mode with the banks they change, and the refusals that change
// nothing.

#include "app/tool_run_state.h"
#include "batch/ui/tform9.h"
#include "foundation/last_config.h"
#include "foundation/startup_steps.h"
#include "platform/dbf/table.h"
#include "songdb/ui/song_filter_handlers.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/control_of.h"
#include "tests/support/tiny_midi.h"
#include "tests/support/window_checks.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>

namespace brenkolt::test {
namespace {

QByteArray wiredImportBank(const QByteArray& name)
{
    const QByteArray style = bankItem(28, QByteArray(5, '\0'));
    return BankBuilder::tyros().memory({bankNameItem(name), style}).memory().build();
}

class SongImportWiring : public ProgramWiring {
protected:
    void SetUp() override
    {
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        usb = home.path() + QStringLiteral("Usb1/");
        for (const char* bank : {"Pop/Abba.S917.RGT", "Pop/Beatles.S917.RGT", "Rock/Queen.S917.RGT"})
            writeFileBytes(usb + "Bank/" + bank, wiredImportBank(QByteArray(bank).mid(4, 5)));
        QDir().mkpath(home.path() + QStringLiteral("WorkSt/DefaultBank"));
        writeFileBytes(home.path() + QStringLiteral("WorkSt/DefaultBank/Default.S917.rgt"), wiredImportBank("Default"));
        song("Pop/Abba.mid");
        song("Pop/Fresh.mid");
        startOverSongTable();
        foundation::Settings& s = context.settings;
        s.setup.keyboardType = 14; // Tyros 5
        s.WorkstationMidiDir = QStringLiteral("I:/Midi");
        s.WorkstationAudioDir = QStringLiteral("I:/Audio");
        s.WorkstationDriveLetter = QLatin1Char('I');
        // Create Database reads the folders from the settings files.
        s.setup.docFolder = home.path() + QStringLiteral("Doc");
        s.setup.pdfFolder = home.path() + QStringLiteral("Pdf");
        QDir().mkpath(s.setup.docFolder);
        QDir().mkpath(s.setup.pdfFolder);
        settingsFile.SetupFile(QLatin1Char('W'));
        main().MenuItem9Click();
        ASSERT_TRUE(window().isVisible());
        messages.clear();
    }

    void song(const QString& relative, bool withTempo = true)
    {
        QDir().mkpath(QFileInfo(usb + "Midi/" + relative).path());
        writeFileBytes(usb + "Midi/" + relative, tinyMidiFile(withTempo));
    }
    QByteArray bank(const QString& relative) { return readFileBytes(usb + "Bank/" + relative); }

    batch::ui::TForm9& window() { return *windows->Form9; }
    template <class T>
    T& control(const char* name)
    {
        return *controlOf<T>(window(), name);
    }
    QListWidget& subFolderList() { return *main().findChild<QListWidget*>(QStringLiteral("ListBox2")); }

    // A click on a named entry of the main window's sub-folder list.
    void clickSubFolder(const QString& name)
    {
        const QList<QListWidgetItem*> found = subFolderList().findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << qPrintable(name);
        subFolderList().setCurrentItem(found.first());
        main().songList().filterHandlers().ListBox2Click();
    }

    QStringList shownKeys() const
    {
        QStringList keys;
        for (const auto& record : messages.records())
            keys << record.text.trimmed();
        return keys;
    }
    QString text(const char* key) { return context.text(QLatin1String(key)).trimmed(); }

    QString usb;
};

TEST_F(SongImportWiring, ModeRadiosSetWhatCanBeChosen)
{
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Import FNR / MIDI"));
    EXPECT_EQ(control<QGroupBox>("GroupBox1").title(), QStringLiteral("Workstation: \"Tyros 5\""));
    EXPECT_EQ(control<QSpinBox>("SpinEdit1").maximum(), 8);
    for (const char* name : {"GroupBox2", "GroupBox3", "GroupBox4", "Button1", "CheckBox7"})
        EXPECT_FALSE(control<QWidget>(name).isEnabled()) << name << ": no mode chosen yet";

    struct Case {
        const char* radio;
        int memoryMinimum;
        bool volumeShown;
        bool oneFnrTicked;
        bool oneFnrEnabled;
        bool createBankEnabled;
    };
    const Case cases[] = {
        {"RadioButton1", 0, false, true, true, false},
        {"RadioButton2", 1, true, false, false, true},
        {"RadioButton3", 1, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        control<QLineEdit>("Edit1").setText(QStringLiteral("Pop"));
        control<QRadioButton>(c.radio).click();
        EXPECT_EQ(control<QSpinBox>("SpinEdit1").minimum(), c.memoryMinimum);
        EXPECT_EQ(control<QSpinBox>("SpinEdit2").isVisible(), c.volumeShown);
        EXPECT_EQ(window().importVolumeShown(), c.volumeShown);
        EXPECT_EQ(control<QCheckBox>("CheckBox3").isChecked(), c.oneFnrTicked);
        EXPECT_EQ(control<QCheckBox>("CheckBox3").isEnabled(), c.oneFnrEnabled);
        EXPECT_EQ(control<QCheckBox>("CheckBox7").isEnabled(), c.createBankEnabled);
        EXPECT_FALSE(control<QCheckBox>("CheckBox7").isChecked());
        EXPECT_TRUE(control<QLineEdit>("Edit1").text().isEmpty()) << "a new mode forgets the scope";
        for (const char* name : {"GroupBox2", "GroupBox3", "GroupBox4", "Button1"})
            EXPECT_TRUE(control<QWidget>(name).isEnabled()) << name;
        EXPECT_EQ(window().FnrMidiSelected(), QLatin1String(c.radio) == QLatin1String("RadioButton1"));
    }
    EXPECT_EQ(control<QSpinBox>("SpinEdit1").value(), 1) << "the song modes start at memory 1";

    // "Create Bank" names the song folder's kind and takes the single-bank
    // and single-file choices away.
    const std::pair<const char*, QString> createBank[] = {{"RadioButton2", "Get subdirectory *.MID"},
                                                          {"RadioButton3", "Get subdirectory *.MP3"}};
    for (const auto& [radio, caption] : createBank) {
        control<QRadioButton>(radio).click();
        control<QCheckBox>("CheckBox7").setChecked(true);
        EXPECT_EQ(control<QPushButton>("Button3").text(), caption);
        for (const char* name : {"Button2", "Button4", "Button5"})
            EXPECT_FALSE(control<QPushButton>(name).isEnabled()) << name;
        control<QCheckBox>("CheckBox7").setChecked(false);
        EXPECT_EQ(control<QPushButton>("Button3").text(), QStringLiteral("Get subdirectory *.RGT"));
        for (const char* name : {"Button2", "Button4", "Button5"})
            EXPECT_TRUE(control<QPushButton>(name).isEnabled()) << name;
    }
}

TEST_F(SongImportWiring, ScopeButtonsAndTheMainWindowsSubFolderListNameTheScope)
{
    control<QRadioButton>("RadioButton2").click();
    control<QPushButton>("Button4").click();
    EXPECT_EQ(control<QLineEdit>("Edit1").text(), QStringLiteral("*"));
    EXPECT_FALSE(control<QCheckBox>("CheckBox7").isEnabled());

    control<QPushButton>("Button5").click();
    platform::dbf::Table& songs = *session->songDatabase().Dbf1();
    EXPECT_EQ(control<QLineEdit>("Edit1").text(),
              QLatin1Char('\\') + QString::fromLatin1(songs.value("SUBDIR")) + QLatin1Char('\\') +
                  QString::fromLatin1(songs.value("BANK")));
    EXPECT_TRUE(control<QPushButton>("Button2").isEnabled()) << "one bank may take a different song file";

    // Without "Create Bank" the list holds the song table's sub-folders.
    control<QPushButton>("Button3").click();
    EXPECT_TRUE(subFolderList().isVisible());
    EXPECT_TRUE(shownKeys().contains(text("12210")));
    clickSubFolder(QStringLiteral("Rock"));
    EXPECT_EQ(control<QLineEdit>("Edit1").text(), QStringLiteral("Rock"));

    // With it, the MIDI folder's sub-folders.
    control<QRadioButton>("RadioButton2").click();
    control<QCheckBox>("CheckBox7").setChecked(true);
    control<QPushButton>("Button3").click();
    EXPECT_TRUE(control<QLineEdit>("Edit1").text().isEmpty());
    QStringList entries;
    for (int i = 0; i < subFolderList().count(); ++i)
        entries << subFolderList().item(i)->text();
    EXPECT_EQ(entries, (QStringList{"Pop", "*"}));
    EXPECT_EQ(main().findChild<QGroupBox*>(QStringLiteral("GroupBox14"))->title(), QStringLiteral("MIDI directory"));
    clickSubFolder(QStringLiteral("Pop"));
    EXPECT_EQ(control<QLineEdit>("Edit1").text(), QStringLiteral("Pop"));

    // Hidden, the window takes no scope from the list.
    control<QPushButton>("Button3").click();
    window().hide();
    clickSubFolder(QStringLiteral("*"));
    EXPECT_TRUE(control<QLineEdit>("Edit1").text().isEmpty());
}

TEST_F(SongImportWiring, SongMidiWithCreateBankMakesTheMissingBankThenLinksTheFolder)
{
    control<QRadioButton>("RadioButton2").click();
    control<QCheckBox>("CheckBox7").setChecked(true);
    control<QPushButton>("Button3").click();
    clickSubFolder(QStringLiteral("Pop"));
    const QByteArray queen = bank("Rock/Queen.S917.RGT");
    const QByteArray beatles = bank("Pop/Beatles.S917.RGT");

    control<QPushButton>("Button1").click();

    // Fresh.mid had no bank: one was made from the default bank and linked.
    EXPECT_TRUE(bank("Pop/Fresh.rgt").contains("I:/Midi/Pop/Fresh.mid"));
    EXPECT_TRUE(bank("Pop/Abba.S917.RGT").contains("I:/Midi/Pop/Abba.mid"));
    EXPECT_EQ(bank("Pop/Beatles.S917.RGT"), beatles) << "no song of that name";
    EXPECT_EQ(bank("Rock/Queen.S917.RGT"), queen) << "outside the scope";
    EXPECT_TRUE(shownKeys().contains(QStringLiteral(
        "The import has ended. Banks linked (memory 1): 2. No song file of the bank's name was found for: "
        "Pop/Beatles.S917.RGT")))
        << qPrintable(shownKeys().join('|'));

    // Banks changed: the window closed and Create Database entered the new bank.
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    EXPECT_FALSE(session->toolRunState().ImportRebuildDatabase);
    platform::dbf::Table rebuilt(context.settings.setup.dbFolder + QStringLiteral("/regs.dbf"));
    ASSERT_TRUE(rebuilt.open());
    ASSERT_TRUE(rebuilt.Locate("BANK", "Fresh.rgt"));
    EXPECT_EQ(rebuilt.value("SUBDIR"), "Pop");
}

TEST_F(SongImportWiring, FnrModeLinksNumberedFilesIntoOneFolderAndRebuilds)
{
    control<QRadioButton>("RadioButton1").click();
    control<QPushButton>("Button3").click();
    clickSubFolder(QStringLiteral("Rock"));
    ASSERT_EQ(control<QLineEdit>("Edit1").text(), QStringLiteral("Rock"));
    const QByteArray abba = bank("Pop/Abba.S917.RGT");

    // No bank was made, so the rebuild asks its questions.
    messages.answerNext(false, QStringLiteral("tag files"));
    messages.answerNext(false, QStringLiteral("playlists"));
    control<QPushButton>("Button1").click();
    EXPECT_EQ(messages.pendingAnswers(), 0);

    // Memory spin 0: memory 1 takes the link, named with "@0".
    EXPECT_TRUE(bank("Rock/Queen.S917.RGT").contains("Queen@0.S835.mid"));
    EXPECT_EQ(readFileBytes(usb + "Bank/Rock/Queen@0.S835.mid").size(), 47);
    EXPECT_EQ(bank("Pop/Abba.S917.RGT"), abba);
    EXPECT_TRUE(shownKeys().contains(QStringLiteral("The import has ended. Banks linked (memory 1): 1.")))
        << qPrintable(shownKeys().join('|'));
    EXPECT_FALSE(window().isVisible()) << "an FNR run ends with Create Database";
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
}

// A folder clicked in a sub-folder list the import opened filters the song
// list to that folder: the song folder's list of "Create Bank", or the main
// window's own "Select SubDir" that "Get subdirectory" opens. A run refused
// then (a song name over 38 characters, or the keyboard's song folder not
// chosen) leaves the main window as it was before the tool (its filter, its
// filter line, its "Tag" button), and so does the tool's Exit after a folder
// was clicked again; "Clear filter" then clears all.
TEST_F(SongImportWiring, ARefusedRunLeavesTheMainWindowAsBeforeTheTool)
{
    platform::dbf::Table& songs = *session->songDatabase().Dbf1();
    QAbstractItemModel& grid = *main().dbGrid1()->model();
    QPushButton& tag = *main().findChild<QPushButton*>(QStringLiteral("Button17"));
    const auto mainWindowNow = [&] {
        return QStringList{QString::fromLatin1(songs.filterText()), main().edit2()->text(), main().edit1()->text(),
                           QString::number(grid.rowCount()), QString::number(songs.RecNo()),
                           tag.isVisibleTo(&main()) ? QStringLiteral("Tag shown") : QStringLiteral("Tag hidden")};
    };
    window().BitBtn1Click();
    ASSERT_FALSE(window().isVisible());
    const QStringList before = mainWindowNow();
    song(QStringLiteral("Pop/A song whose name is longer than the keyboard shows.mid"));

    for (const bool createBank : {true, false}) {
        SCOPED_TRACE(createBank ? "the song folder's list of \"Create Bank\"" : "\"Get subdirectory\"");
        if (!createBank)
            context.settings.WorkstationMidiDir = QStringLiteral("unselected");
        main().MenuItem9Click();
        ASSERT_TRUE(window().isVisible());
        control<QRadioButton>("RadioButton2").click();
        control<QCheckBox>("CheckBox7").setChecked(createBank);
        control<QPushButton>("Button3").click();
        clickSubFolder(QStringLiteral("Pop"));
        ASSERT_NE(QString::fromLatin1(songs.filterText()), before.first()) << "the click filters the song list";
        ASSERT_TRUE(main().edit2()->text().contains(QStringLiteral("Pop")) || createBank) << qPrintable(main().edit2()->text());
        messages.clear();
        control<QPushButton>("Button1").click();
        ASSERT_EQ(messages.records().size(), 1u);
        if (createBank) {
            EXPECT_EQ(messages.records()[0].text.trimmed(), text("12208"));
        }
        EXPECT_TRUE(window().isVisible());
        EXPECT_EQ(mainWindowNow(), before) << "after the refused run";

        control<QPushButton>("Button3").click();
        clickSubFolder(QStringLiteral("Pop"));
        ASSERT_NE(QString::fromLatin1(songs.filterText()), before.first());
        window().BitBtn1Click(); // "Exit"
        ASSERT_FALSE(window().isVisible());
        EXPECT_EQ(mainWindowNow(), before) << "after the tool's Exit";
    }
    main().songList().filterHandlers().Button5Click(); // "Clear filter"
    EXPECT_FALSE(songs.filterText().contains("Pop")) << songs.filterText().toStdString();
}

TEST_F(SongImportWiring, RefusalsChangeNoBankAndKeepTheWindow)
{
    const QByteArray abba = bank("Pop/Abba.S917.RGT");
    control<QRadioButton>("RadioButton2").click();
    control<QPushButton>("Button1").click();
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].owner, &window());
    EXPECT_EQ(messages.records()[0].text.trimmed(), text("12201"));

    // The audio folder of the keyboard is not set: the song mode is refused
    // before any bank is made.
    context.settings.WorkstationAudioDir = QStringLiteral("unselected");
    control<QRadioButton>("RadioButton3").click();
    control<QPushButton>("Button4").click();
    messages.clear();
    control<QPushButton>("Button1").click();
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_TRUE(messages.records()[0].text.startsWith(text("7950").left(20)));

    // A MIDI file without tempo: listed, and a double-click deletes it.
    song("Pop/Slow.mid", false);
    control<QRadioButton>("RadioButton2").click();
    control<QPushButton>("Button4").click();
    messages.clear();
    control<QPushButton>("Button1").click();
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].text.trimmed(), text("12211"));
    auto& problems = control<QListWidget>("ListBox2");
    ASSERT_TRUE(problems.isVisible());
    ASSERT_EQ(problems.count(), 1);
    EXPECT_EQ(problems.item(0)->text(), QDir::toNativeSeparators(usb + "Midi/Pop/Slow.mid"));
    // The list lies whole in the window, on none of the options it is about.
    const QStringList overlaps = overlappingControls(&window());
    EXPECT_TRUE(overlaps.isEmpty()) << qPrintable(overlaps.join('\n'));
    EXPECT_TRUE(window().rect().contains(QRect(problems.mapTo(&window(), QPoint()), problems.size())));
    problems.setCurrentRow(0);
    messages.answerNext(true);
    window().ListBox2DblClick();
    EXPECT_EQ(messages.records().back().owner, &main());
    EXPECT_FALSE(QFileInfo::exists(usb + "Midi/Pop/Slow.mid"));
    EXPECT_FALSE(problems.isVisible());

    EXPECT_EQ(bank("Pop/Abba.S917.RGT"), abba);
    EXPECT_FALSE(QFileInfo::exists(usb + "Bank/Pop/Fresh.rgt"));
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(main().ActiveFunctionName.isEmpty());
    auto* grid = main().findChild<QTableView*>(QStringLiteral("DBGrid1"));
    EXPECT_TRUE(grid->isVisible());
    EXPECT_TRUE(grid->isEnabled()) << "no refusal leaves the main window locked";
    EXPECT_TRUE(control<QPushButton>("Button1").isEnabled());
}

// The library a musician met the fault with: Genos 2 banks whose names hold
// umlauts, blanks, "&" and "!", in two sub-folders, each song at
// <MIDI folder>/<sub-folder>/<bank name>.mid, the Sync window's MIDI folder
// chosen, Song.MIDI into memory 2 of "All files". Some banks have memory 2,
// some get it inserted; one bank has no song.
class GenosSongImport : public ProgramWiring {
protected:
    struct Bank {
        const char* sub;
        const char* name;
        int memories;
        bool song;
    };
    static constexpr Bank kBanks[] = {{"Schlager", "Über den Wolken", 3, true},
                                      {"Schlager", "Rock & Roll!", 1, true},
                                      {"Oldies", "Smoke & Mirrors", 2, true},
                                      {"Oldies", "Grüße aus Köln", 1, true},
                                      {"Oldies", "Ohne Song", 2, false}};

    void SetUp() override
    {
        writeConfiguration(1);
        createConfigurationFolders(1);
        usb = home.path() + QStringLiteral("Usb1/");
        SongTableBuilder songs;
        for (const Bank& b : kBanks) {
            QList<QByteArray> names;
            BankBuilder genos2(0, 185); // Genos 2
            genos2.withTagBlock();
            for (int m = 1; m <= b.memories; ++m) {
                names << "Part " + QByteArray::number(m);
                genos2.memory({bankNameItem(names.last()), bankItem(28, QByteArray(5, '\0'))});
            }
            for (int m = b.memories + 1; m <= 10; ++m)
                genos2.memory(); // a Genos bank keeps an empty block for each unused memory
            songs.bank(b.sub, QByteArray(b.name) + ".RGT", names);
            QDir().mkpath(usb + "Bank/" + QString::fromUtf8(b.sub));
            writeFileBytes(bankPath(b), genos2.build());
            if (b.song) {
                QDir().mkpath(usb + "Midi/" + QString::fromUtf8(b.sub));
                writeFileBytes(usb + "Midi/" + QString::fromUtf8(b.sub) + "/" + QString::fromUtf8(b.name) + ".mid",
                               tinyMidiFile(true));
            }
        }
        QString error;
        ASSERT_TRUE(songs.write(usb + QStringLiteral("DB"), &error)) << qPrintable(error);
        QDir().mkpath(home.path() + QStringLiteral("WorkSt/DefaultBank"));
        writeFileBytes(home.path() + QStringLiteral("WorkSt/DefaultBank/Default.S917.rgt"),
                       readFileBytes(bankPath(kBanks[0])));
        foundation::writeLastConfig(home.path(), 1);
        startOverSongTable();
        foundation::Settings& s = context.settings;
        s.setup.keyboardType = 19; // Genos 2
        s.WorkstationDriveLetter = QLatin1Char('I');
        s.setup.docFolder = home.path() + QStringLiteral("Doc");
        s.setup.pdfFolder = home.path() + QStringLiteral("Pdf");
        QDir().mkpath(s.setup.docFolder);
        QDir().mkpath(s.setup.pdfFolder);
        settingsFile.SetupFile(QLatin1Char('W'));
    }

    QString bankPath(const Bank& b) const
    {
        return usb + "Bank/" + QString::fromUtf8(b.sub) + "/" + QString::fromUtf8(b.name) + ".RGT";
    }
    // The song links of memory 2 (song A and B that hold a text), parsed
    // from the bank.
    QString memoryTwoLink(const Bank& b) const
    {
        const QByteArray bytes = readFileBytes(bankPath(b));
        EXPECT_EQ(bankLengthErrors(bytes), QString()) << b.name;
        QStringList links;
        for (const QByteArray& item : memoryItems(bytes, 2)) {
            const int id = static_cast<quint8>(item.at(3));
            if ((id == 100 || id == 101) && item.size() > 8)
                links << QString::fromUtf8(item.mid(8));
        }
        return links.join(QLatin1Char('|'));
    }
    batch::ui::TForm9& window() { return *windows->Form9; }
    template <class T>
    T& control(const char* name)
    {
        return *controlOf<T>(window(), name);
    }
    void executeSongMidiIntoMemoryTwo()
    {
        main().MenuItem9Click();
        ASSERT_TRUE(window().isVisible());
        control<QRadioButton>("RadioButton2").click();
        control<QSpinBox>("SpinEdit1").setValue(2);
        control<QPushButton>("Button4").click();
        ASSERT_EQ(control<QLineEdit>("Edit1").text(), QStringLiteral("*"));
        messages.clear();
        control<QPushButton>("Button1").click();
    }
    bool restartAsked() const { return QFileInfo::exists(home.path() + QLatin1String(foundation::kRestartMarker)); }

    QString usb;
};

TEST_F(GenosSongImport, SongMidiLinksMemoryTwoOfEveryBankAndSaysWhatItDid)
{
    // First the Sync window's MIDI folder is not chosen (its field still
    // holds its placeholder): refused, and Exit closes the window without
    // building the tables again (no restart).
    context.settings.WorkstationMidiDir = QStringLiteral("Workstation  midi directory. ");
    QList<QByteArray> before;
    for (const Bank& b : kBanks)
        before << readFileBytes(bankPath(b));
    executeSongMidiIntoMemoryTwo();
    ASSERT_EQ(messages.records().size(), 1u);
    const QString refusal = messages.records()[0].text.trimmed();
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("The keyboard's song folder"))) << qPrintable(refusal);
    EXPECT_FALSE(refusal.contains(QStringLiteral("  "))) << qPrintable(refusal);
    EXPECT_FALSE(refusal.contains(QStringLiteral(".."))) << qPrintable(refusal);
    control<QPushButton>("BitBtn1").click();
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(restartAsked()) << "nothing was written";
    EXPECT_FALSE(terminated);
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(readFileBytes(bankPath(kBanks[i])), before[i]) << kBanks[i].name;

    // The Sync window's MIDI folder chosen: every bank with a song gets it in
    // memory 2, the end says how many and which bank had no song.
    context.settings.WorkstationMidiDir = QStringLiteral("I:/MIDI");
    executeSongMidiIntoMemoryTwo();
    for (const Bank& b : kBanks) {
        const QString expected = b.song ? QStringLiteral("I:/MIDI/") + QString::fromUtf8(b.sub) + "/" +
                                              QString::fromUtf8(b.name) + ".mid"
                                        : QString();
        EXPECT_EQ(memoryTwoLink(b), expected) << b.name;
    }
    const QStringList texts = messages.texts();
    const auto end = std::find_if(texts.begin(), texts.end(),
                                  [](const QString& t) { return t.startsWith(QStringLiteral("The import has ended")); });
    ASSERT_NE(end, texts.end()) << qPrintable(texts.join('|'));
    EXPECT_TRUE(end->contains(QStringLiteral("Banks linked (memory 2): 4."))) << qPrintable(*end);
    EXPECT_TRUE(end->contains(QStringLiteral("Oldies/Ohne Song.RGT"))) << qPrintable(*end);
    // Banks were written: the window closed and the tables were built again.
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(restartAsked());
}

// The Sync window's MIDI folder chosen as a folder of this machine: one
// outside every folder that stands for the keyboard's drive is refused by its
// name before a bank is touched, and the run leaves the tables alone; one in
// the device folder is named on the keyboard's drive relative to it.
TEST_F(GenosSongImport, TheLinksNameTheSongRelativeToTheDeviceOrTheFolderIsRefused)
{
    const QString outside = home.path() + QStringLiteral("Elsewhere/MIDI");
    QDir().mkpath(outside);
    context.settings.WorkstationMidiDir = outside;
    QList<QByteArray> before;
    for (const Bank& b : kBanks)
        before << readFileBytes(bankPath(b));
    executeSongMidiIntoMemoryTwo();
    ASSERT_EQ(messages.records().size(), 1u) << qPrintable(messages.texts().join('|'));
    EXPECT_TRUE(messages.records()[0].text.contains(QDir::toNativeSeparators(outside)))
        << qPrintable(messages.records()[0].text);
    control<QPushButton>("BitBtn1").click();
    EXPECT_FALSE(restartAsked()) << "nothing was written";
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(readFileBytes(bankPath(kBanks[i])), before[i]) << kBanks[i].name;

    context.settings.WorkstationMidiDir = usb + QStringLiteral("Midi");
    executeSongMidiIntoMemoryTwo();
    for (const Bank& b : kBanks) {
        const QString expected = b.song ? QStringLiteral("I:/Midi/") + QString::fromUtf8(b.sub) + "/" +
                                              QString::fromUtf8(b.name) + ".mid"
                                        : QString();
        EXPECT_EQ(memoryTwoLink(b), expected) << b.name;
    }
}

} // namespace
} // namespace brenkolt::test
