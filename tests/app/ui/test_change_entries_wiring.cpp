// "Change entries" in the program: a click in the song grid chooses the bank
// while the window shows, and Exit rebuilds the song tables when a bank may
// have changed.

#include "batch/change_entries.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform9.h"
#include "foundation/last_config.h"
#include "midi/midi_ports.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"
#include "songdb/ui/song_grid.h"
#include "songdb/ui/song_filter_handlers.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/control_of.h"
#include "tests/support/qt_print.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

// An item the analyser counts a memory by.
const QByteArray kMemoryItem = bankItem(28, QByteArray(5, '\0'));

class ChangeEntriesWiring : public ProgramWiring {
protected:
    void SetUp() override
    {
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        bankFolder = home.path() + QStringLiteral("Usb1/Bank/");
        // Abba holds memories 1 and 3, memory 2 is an empty block.
        writeFileBytes(bankFolder + QStringLiteral("Pop/Abba.S917.RGT"),
                       BankBuilder::tyros()
                           .memory({bankNameItem("Dancing"), kMemoryItem})
                           .memory()
                           .memory({bankNameItem("Queen"), kMemoryItem})
                           .build());
        writeFileBytes(bankFolder + QStringLiteral("Pop/Beatles.S917.RGT"),
                       BankBuilder::tyros().memory({bankNameItem("Yesterday")}).build());
        writeFileBytes(bankFolder + QStringLiteral("Rock/Queen.S917.RGT"),
                       BankBuilder::tyros().memory({bankNameItem("Bohemian")}).build());
        startProgram();
        openSongTable();
        // Create Database reads the folders from the settings files.
        for (QString* folder : {&context.settings.setup.docFolder, &context.settings.setup.pdfFolder}) {
            *folder = home.path() + (folder == &context.settings.setup.docFolder ? QStringLiteral("Doc") : QStringLiteral("Pdf"));
            QDir().mkpath(*folder);
        }
        settingsFile.SetupFile(QLatin1Char('W'));
    }
    batch::ui::TForm11& entries() { return *windows->Form11; }
    // "Change entries" opened from the menu, the memory rows shown in the
    // grid, and the row of the registration clicked: its bank is chosen.
    void chooseMemoryRow(const QByteArray& registration)
    {
        main().MenuItem13Click();
        main().findChild<QPushButton*>(QStringLiteral("ToggleBox2"))->click();
        const QAbstractItemModel* model = main().songGrid()->model();
        int memoryRow = -1;
        for (int row = 0; row < model->rowCount(); ++row) {
            songs().setRecNo(songs().recNoAt(row));
            if (songs().value("BANK").trimmed() == registration)
                memoryRow = row;
        }
        ASSERT_GE(memoryRow, 1) << registration.constData();
        songs().setRecNo(songs().recNoAt(memoryRow));
        main().songGrid()->DBGrid1CellClick(model->index(memoryRow, 1));
    }
    platform::dbf::Table& songs() { return *session->songDatabase().Dbf1(); }

    QString bankFolder;
};

TEST_F(ChangeEntriesWiring, AGridClickWhileTheWindowShowsChoosesTheBankAndTicksItsMemories)
{
    main().MenuItem13Click();
    ASSERT_TRUE(entries().isVisible());
    ASSERT_TRUE(main().CompactLayout);
    main().findChild<QPushButton*>(QStringLiteral("ToggleBox2"))->click(); // the memory rows join the grid

    // The memory row of Abba, below its bank row.
    const QAbstractItemModel* model = main().songGrid()->model();
    int memoryRow = -1;
    for (int row = 0; row < model->rowCount(); ++row) {
        songs().setRecNo(songs().recNoAt(row));
        if (songs().value("BANK") == "Dancing Queen")
            memoryRow = row;
    }
    ASSERT_GE(memoryRow, 1);
    songs().setRecNo(songs().recNoAt(memoryRow));
    main().songGrid()->DBGrid1CellClick(model->index(memoryRow, 1));

    EXPECT_EQ(controlOf<QLineEdit>(entries(), "Edit1")->text(), QStringLiteral("\\Pop\\Abba.S917.RGT"));
    EXPECT_EQ(session->changeEntries().SelectedBankSnr, QStringLiteral("1"));
    EXPECT_FALSE(main().CompactLayout) << "the panels are shown for the analysis";
    EXPECT_TRUE(entries().existingMemoryGroup()->isEnabled());
    const auto& boxes = entries().existingMemoryBoxes();
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_FALSE(boxes[1]->isChecked());
    EXPECT_TRUE(boxes[2]->isChecked());
    EXPECT_FALSE(boxes[3]->isChecked());

    // Hidden, the window takes no part in a click.
    entries().hide();
    controlOf<QLineEdit>(entries(), "Edit1")->setText(QStringLiteral("*"));
    main().songGrid()->DBGrid1CellClick(model->index(0, 1));
    EXPECT_EQ(controlOf<QLineEdit>(entries(), "Edit1")->text(), QStringLiteral("*"));
}

// In German a memory deleted through the window is marked in the song table
// in the English word the bank tools compare, and the grid shows it in
// German; a click on the marked row is refused as in English.
TEST_F(ChangeEntriesWiring, InGermanTheMarkerOfADeletedMemoryIsStoredInEnglishAndShownInGerman)
{
    GermanCaptions german;
    ASSERT_TRUE(german.installed);
    main().MenuItem13Click();
    main().findChild<QPushButton*>(QStringLiteral("ToggleBox2"))->click(); // the memory rows join the grid
    const QAbstractItemModel* model = main().songGrid()->model();
    const auto rowOf = [&](const QByteArray& bank) {
        for (int row = 0; row < model->rowCount(); ++row) {
            songs().setRecNo(songs().recNoAt(row));
            if (songs().value("BANK").trimmed() == bank)
                return row;
        }
        return -1;
    };
    const int memoryRow = rowOf("Dancing Queen");
    ASSERT_GE(memoryRow, 1);
    songs().setRecNo(songs().recNoAt(memoryRow));
    main().songGrid()->DBGrid1CellClick(model->index(memoryRow, 1));
    ASSERT_EQ(controlOf<QLineEdit>(entries(), "Edit1")->text(), QStringLiteral("\\Pop\\Abba.S917.RGT"));

    controlOf<QRadioButton>(entries(), "RadioButton4")->click(); // "Memory"
    controlOf<QRadioButton>(entries(), "RadioButton9")->click(); // "Delete"
    controlOf<QSpinBox>(entries(), "SpinEdit1")->setValue(1);
    messages.answerNext(true);
    controlOf<QPushButton>(entries(), "Button2")->click();

    const int marked = rowOf("Deleted");
    ASSERT_GE(marked, 1) << "the table keeps the English marker";
    QStringList shown;
    for (int column = 0; column < model->columnCount(); ++column)
        shown << model->index(marked, column).data().toString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Gelöscht"))) << shown.join('|').toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Deleted"))) << shown.join('|').toStdString();

    messages.clear();
    songs().setRecNo(songs().recNoAt(marked));
    main().songGrid()->DBGrid1CellClick(model->index(marked, 1));
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("14203")))) << messages.texts().join('|').toStdString();
}

// "Del. FNR" on Abba's memory 2, which links a page file beside the bank:
// the page file goes into the page pool under its FNR number, the memory's
// link is gone and its name is "NewRegist" in the bank's bytes; a note says
// what was done. With the source left at 0 nothing changes, and a note says so.
TEST_F(ChangeEntriesWiring, DelFnrNamesTheDetachedMemoryNewRegistAndSaysWhatItDid)
{
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    const QString abba = bankFolder + QStringLiteral("Pop/Abba.S917.RGT");
    writeFileBytes(abba, BankBuilder::tyros()
                             .memory({bankNameItem("Dancing"), kMemoryItem})
                             .memory({bankNameItem("Highway Star M2"), bankTextItem(0x05, "USB1:/Pop/Abba@2.S835.MID"),
                                      kMemoryItem})
                             .memory({bankNameItem("Queen"), kMemoryItem})
                             .build());
    writeFileBytes(bankFolder + QStringLiteral("Pop/Abba@2.S835.mid"), "page");
    // Abba's memory row stands for memory 2, with its FNR number.
    songs().setFiltered(false);
    ASSERT_TRUE(songs().Locate("BANK", "Dancing Queen"));
    songs().edit();
    songs().setValue("MEM", "2");
    songs().setValue("FNR", "000123");
    songs().setValue("BANK", "Highway Star M2");
    ASSERT_TRUE(songs().post());
    songs().setFiltered(true);

    chooseMemoryRow("Highway Star M2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(controlOf<QLineEdit>(entries(), "Edit1")->text(), QStringLiteral("\\Pop\\Abba.S917.RGT"));

    controlOf<QRadioButton>(entries(), "RadioButton4")->click();  // "Memory"
    controlOf<QRadioButton>(entries(), "RadioButton12")->click(); // "Del. FNR"
    auto* source = controlOf<QSpinBox>(entries(), "SpinEdit1");
    ASSERT_EQ(source->value(), 0);

    // Left at 0: nothing to detach, and the note says so.
    const QByteArray before = readFileBytes(abba);
    messages.clear();
    controlOf<QPushButton>(entries(), "Button2")->click();
    EXPECT_EQ(readFileBytes(abba), before);
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("changed nothing in"))) << qPrintable(messages.texts().join('|'));
    EXPECT_TRUE(QFileInfo::exists(bankFolder + QStringLiteral("Pop/Abba@2.S835.mid")));

    // Memory 2 with no FNR number in its row: the page file stays, one note
    // says why, and none says that the memory links no page file.
    const auto setFnrOfMemoryRow = [this](const char* fnr) {
        songs().setFiltered(false);
        ASSERT_TRUE(songs().Locate("BANK", "Highway Star M2"));
        songs().edit();
        songs().setValue("FNR", fnr);
        ASSERT_TRUE(songs().post());
        songs().setFiltered(true);
    };
    source->setValue(2);
    setFnrOfMemoryRow("");
    messages.clear();
    controlOf<QPushButton>(entries(), "Button2")->click();
    EXPECT_EQ(readFileBytes(abba), before);
    EXPECT_TRUE(QFileInfo::exists(bankFolder + QStringLiteral("Pop/Abba@2.S835.mid")));
    ASSERT_EQ(messages.records().size(), 1u) << qPrintable(messages.texts().join('|'));
    EXPECT_TRUE(messages.records()[0].text.contains(QStringLiteral("has no FNR number"))) << qPrintable(messages.texts().join('|'));
    setFnrOfMemoryRow("000123");

    messages.clear();
    controlOf<QPushButton>(entries(), "Button2")->click();
    const QByteArray after = readFileBytes(abba);
    EXPECT_TRUE(after.contains("NewRegist")) << after.toHex(' ').toStdString();
    EXPECT_FALSE(after.contains("Highway Star M2"));
    EXPECT_FALSE(after.contains("Abba@2.S835")) << "the link is gone";
    EXPECT_TRUE(after.contains("Dancing") && after.contains("Queen"));
    EXPECT_FALSE(QFileInfo::exists(bankFolder + QStringLiteral("Pop/Abba@2.S835.mid")));
    EXPECT_EQ(readFileBytes(home.file(QStringLiteral("MidiPagePool/000123.S835.mid"))), QByteArray("page"));
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("removed 1 FNR link: Abba.S917.RGT (2)")))
        << qPrintable(messages.texts().join('|'));
}

// "Insert" into memory 7 of a sound Genos 2 bank that holds six memories:
// nothing is tried and the bank keeps its bytes; the alert says that the bank
// does not hold memory 7 and how many it holds, not that it cannot be read.
TEST_F(ChangeEntriesWiring, InsertIntoAMemoryTheBankLacksSaysSoAndLeavesTheBank)
{
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    const QString abba = bankFolder + QStringLiteral("Pop/Abba.S917.RGT");
    BankBuilder six(0, 185); // Genos 2
    six.withTagBlock().memory({bankNameItem("Dancing"), kMemoryItem});
    for (int m = 2; m <= 6; ++m)
        six.memory();
    const QByteArray before = six.build();
    writeFileBytes(abba, before);
    chooseMemoryRow("Dancing Queen");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(controlOf<QLineEdit>(entries(), "Edit1")->text(), QStringLiteral("\\Pop\\Abba.S917.RGT"));

    controlOf<QRadioButton>(entries(), "RadioButton4")->click();  // "Memory"
    controlOf<QRadioButton>(entries(), "RadioButton11")->click(); // "Insert"
    controlOf<QSpinBox>(entries(), "SpinEdit1")->setValue(1);
    controlOf<QSpinBox>(entries(), "SpinEdit2")->setValue(7);
    ASSERT_EQ(controlOf<QSpinBox>(entries(), "SpinEdit2")->value(), 7);
    messages.clear();
    messages.answerNext(true);
    controlOf<QPushButton>(entries(), "Button2")->click(); // "Execute"
    EXPECT_EQ(readFileBytes(abba), before);
    const QString said = messages.texts().join('|');
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("Memory 7 is not in the bank"))) << qPrintable(said);
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("it holds 6 memories"))) << qPrintable(said);
    EXPECT_FALSE(messages.anyTextContains(QStringLiteral("cannot be read"))) << qPrintable(said);
}

// The musician's road: the window steps aside from the sub-folder list its
// "Get SubDir" reads while that list shows; a bank row clicked in the grid
// (the memory rows not shown) ticks the memories that bank holds, and so does
// the next bank clicked after "File select".
TEST_F(ChangeEntriesWiring, ABankRowClickedTicksItsMemoriesAndTheWindowKeepsClearOfTheSubFolderList)
{
    writeFileBytes(bankFolder + QStringLiteral("Pop/Beatles.S917.RGT"),
                   BankBuilder::tyros()
                       .memory()
                       .memory({bankNameItem("Yesterday"), kMemoryItem})
                       .memory({bankNameItem("Help!"), kMemoryItem})
                       .memory({bankNameItem("Let it be"), kMemoryItem})
                       .build());
    main().MenuItem13Click();
    ASSERT_TRUE(entries().isVisible());
    main().findChild<QPushButton*>(QStringLiteral("Button4"))->click(); // "Select SubDir"
    const QWidget* subFolders = main().findChild<QWidget*>(QStringLiteral("ListBox2"));
    ASSERT_TRUE(subFolders->isVisible());
    EXPECT_FALSE(entries().frameGeometry().intersects(QRect(subFolders->mapToGlobal(QPoint(0, 0)), subFolders->size())));

    const QAbstractItemModel* model = main().songGrid()->model();
    const auto clickBank = [&](const QByteArray& bank) {
        for (int row = 0; row < model->rowCount(); ++row) {
            songs().setRecNo(songs().recNoAt(row));
            if (songs().value("BANK").trimmed() == bank) {
                main().songGrid()->DBGrid1CellClick(model->index(row, 1));
                return;
            }
        }
        ADD_FAILURE() << bank.constData() << " is not in the grid";
    };
    const auto ticked = [&] {
        QList<int> memories;
        for (size_t i = 0; i < entries().existingMemoryBoxes().size(); ++i) {
            if (entries().existingMemoryBoxes()[i]->isChecked())
                memories << int(i + 1);
        }
        return memories;
    };
    clickBank("Abba.S917.RGT");
    EXPECT_EQ(controlOf<QLineEdit>(entries(), "Edit1")->text(), QStringLiteral("\\Pop\\Abba.S917.RGT"));
    EXPECT_TRUE(entries().existingMemoryGroup()->isEnabled());
    EXPECT_EQ(ticked(), (QList<int>{1, 3}));

    controlOf<QPushButton>(entries(), "Button3")->click(); // "File select"
    EXPECT_EQ(ticked(), (QList<int>{1, 3}));
    clickBank("Beatles.S917.RGT");
    EXPECT_EQ(controlOf<QLineEdit>(entries(), "Edit1")->text(), QStringLiteral("\\Pop\\Beatles.S917.RGT"));
    EXPECT_EQ(ticked(), (QList<int>{2, 3, 4}));
}

// On the 1366x768 screen, with the main window in the middle where it opens,
// "Change entries" and "Import FNR / MIDI / MP3" open beside the filter line,
// "Clear filter", "Select SubDir" and the grid's bank and sub-folder columns,
// inside the screen; "Change entries" steps off the sub-folder list while it
// shows and back beside the bank columns once a sub-folder is taken.
TEST_F(ChangeEntriesWiring, OnTheSmallScreenTheBankToolsLeaveTheControlsThatPickBanksInSight)
{
    const QRect workArea(0, 0, 1366, 728);
    desktop.setScreens({{QRect(0, 0, 1366, 768), workArea}});
    main().show();
    main().move((workArea.width() - main().frameGeometry().width()) / 2,
                (workArea.height() - main().frameGeometry().height()) / 2);
    pump.runPending();
    const auto global = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    // What the musician reaches in the main window to pick a bank.
    QList<std::pair<std::string, QRect>> picking;
    for (const char* name : {"Edit1", "Button5", "Button4"})
        picking.append({name, global(main().findChild<QWidget*>(QLatin1String(name)))});
    const songdb::ui::SongGrid* grid = main().songGrid();
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        const QByteArray field = songdb::columnField(column);
        if ((field == "BANK" || field == "SUBDIR") && !grid->isColumnHidden(column)) {
            const QRect cells(grid->viewport()->mapToGlobal(QPoint(grid->columnViewportPosition(column), 0)),
                              QSize(grid->columnWidth(column), grid->viewport()->height()));
            picking.append({field.toStdString(), cells & global(grid->viewport())});
        }
    }
    ASSERT_GE(picking.size(), 5) << "the bank and sub-folder columns show";
    const auto expectBesidePicking = [&](const QWidget& tool, const char* state) {
        const QRect frame = tool.frameGeometry();
        EXPECT_TRUE(workArea.contains(frame)) << tool.objectName().toStdString() << " " << state << " " << text(frame);
        for (const auto& [name, place] : picking)
            EXPECT_FALSE(frame.intersects(place)) << tool.objectName().toStdString() << " " << state << " "
                                                  << text(frame) << " over " << name << " " << text(place);
    };

    main().MenuItem13Click();
    ASSERT_TRUE(entries().isVisible());
    expectBesidePicking(entries(), "opened");

    main().findChild<QPushButton*>(QStringLiteral("Button4"))->click(); // "Select SubDir"
    QListWidget* subFolders = main().findChild<QListWidget*>(QStringLiteral("ListBox2"));
    ASSERT_TRUE(subFolders->isVisible());
    EXPECT_FALSE(entries().frameGeometry().intersects(global(subFolders)))
        << text(entries().frameGeometry()) << " over the sub-folder list " << text(global(subFolders));
    EXPECT_TRUE(workArea.contains(entries().frameGeometry()));
    ASSERT_GT(subFolders->count(), 0);
    subFolders->setCurrentRow(0);
    emit subFolders->itemClicked(subFolders->item(0)); // a sub-folder taken
    ASSERT_FALSE(subFolders->isVisible());
    expectBesidePicking(entries(), "after a sub-folder was taken");
    controlOf<QPushButton>(entries(), "BitBtn1")->click(); // "Exit"
    ASSERT_FALSE(entries().isVisible());

    main().MenuItem9Click();
    ASSERT_TRUE(windows->Form9->isVisible());
    expectBesidePicking(*windows->Form9, "opened");
}

TEST_F(ChangeEntriesWiring, ExitOnlyHidesTheWindowWhenNoBankChanged)
{
    main().MenuItem13Click();
    ASSERT_EQ(main().ActiveFunctionName, QStringLiteral("Change entries"));
    const int rows = songs().recordCount();
    const size_t shown = messages.records().size(); // the tools' note

    controlOf<QPushButton>(entries(), "BitBtn1")->click();

    EXPECT_FALSE(entries().isVisible());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    EXPECT_TRUE(session->changeEntries().StopEntriesRun);
    EXPECT_EQ(messages.records().size(), shown);
    EXPECT_EQ(session->songDatabase().Dbf1()->recordCount(), rows);
}

TEST_F(ChangeEntriesWiring, ExitAfterABankChangeRebuildsTheSongTablesWithoutAsking)
{
    main().MenuItem13Click();
    // A mover sets the session's flag, the one Create Database reads.
    const QString abba = bankFolder + QStringLiteral("Pop/Abba.S917.RGT");
    EXPECT_EQ(batch::MoveBankMemory(session->changeEntries(), abba, 3, 2, batch::EntryOp::Move),
              bank::BankEdit::Written);
    ASSERT_TRUE(session->toolRunState().RebuildDatabaseOnExit);
    ASSERT_FALSE(songs().Locate("BANK", "Queen"));
    const QByteArray before = readFileBytes(context.settings.setup.dbFolder + QStringLiteral("/regs.dbf"));

    messages.answerNext(false); // no default bank: choose one?
    messages.answerNext(false); // delete the tags of banks gone?
    messages.answerNext(false); // check the playlists?
    controlOf<QPushButton>(entries(), "BitBtn1")->click();

    EXPECT_EQ(messages.pendingAnswers(), 0);
    EXPECT_FALSE(messages.anyTextContains(context.text(QStringLiteral("2425"))));
    EXPECT_FALSE(entries().isVisible());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    // The tables were built again from the banks: Abba's memory 2 is now "Queen".
    // The program restarts after a build; the new tables are on disk.
    platform::dbf::Table rebuilt(context.settings.setup.dbFolder + QStringLiteral("/regs.dbf"));
    ASSERT_TRUE(rebuilt.open());
    ASSERT_TRUE(rebuilt.Locate("BANK", "Queen"));
    EXPECT_EQ(rebuilt.value("MEM"), "2");
    EXPECT_NE(readFileBytes(context.settings.setup.dbFolder + QStringLiteral("/regs.dbf")), before);
    EXPECT_TRUE(session->toolRunState().RebuildDatabaseOnExit) << "nothing clears it";
}

TEST_F(ChangeEntriesWiring, AFolderRunHoldsTheKeyboardWhileItWalksAndExitEndsItAfterTheBankInHand)
{
    main().MenuItem13Click();
    controlOf<QRadioButton>(entries(), "RadioButton4")->click(); // "Memory"
    controlOf<QRadioButton>(entries(), "RadioButton8")->click(); // "Copy"
    controlOf<QSpinBox>(entries(), "SpinEdit1")->setValue(1);
    controlOf<QSpinBox>(entries(), "SpinEdit2")->setValue(2);
    controlOf<QLineEdit>(entries(), "Edit1")->setText(QStringLiteral("\\Pop"));
    const QByteArray abba = readFileBytes(bankFolder + QStringLiteral("Pop/Abba.S917.RGT"));

    // Exit is pressed while the walk shows Beatles, the first Pop bank from
    // the table's end; the click arrives at the walk's next event run.
    QStringList keyboardHeld;
    auto* status = controlOf<QLineEdit>(entries(), "Edit2");
    QObject::connect(status, &QLineEdit::textChanged, &entries(), [&](const QString& text) {
        keyboardHeld << (ports.gates().LongJobRunning() ? QStringLiteral("held ") : QStringLiteral("free ")) + text;
        if (text == QLatin1String("Beatles.S917.RGT"))
            QMetaObject::invokeMethod(
                &entries(), [this] { controlOf<QPushButton>(entries(), "BitBtn1")->click(); }, Qt::QueuedConnection);
    });
    controlOf<QPushButton>(entries(), "Button2")->click();

    EXPECT_EQ(keyboardHeld, QStringList{"held Beatles.S917.RGT"});
    EXPECT_EQ(readFileBytes(bankFolder + QStringLiteral("Pop/Abba.S917.RGT")), abba) << "the walk ended before Abba";
    EXPECT_FALSE(ports.gates().LongJobRunning());
    EXPECT_FALSE(entries().isVisible()) << "nothing changed: the window hides";
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    EXPECT_TRUE(main().songGrid()->isEnabled());
}

TEST_F(ChangeEntriesWiring, AFolderRunThatChangedABankRebuildsTheTablesThroughCreateDatabase)
{
    main().MenuItem13Click();
    controlOf<QRadioButton>(entries(), "RadioButton4")->click(); // "Memory"
    controlOf<QRadioButton>(entries(), "RadioButton8")->click(); // "Copy"
    controlOf<QSpinBox>(entries(), "SpinEdit1")->setValue(1);
    controlOf<QSpinBox>(entries(), "SpinEdit2")->setValue(2);
    controlOf<QLineEdit>(entries(), "Edit1")->setText(QStringLiteral("\\Pop"));

    messages.answerNext(false); // no default bank: choose one?
    messages.answerNext(false); // delete the tags of banks gone?
    messages.answerNext(false); // check the playlists?
    controlOf<QPushButton>(entries(), "Button2")->click();

    EXPECT_EQ(messages.pendingAnswers(), 0);
    EXPECT_FALSE(ports.gates().LongJobRunning());
    EXPECT_TRUE(session->toolRunState().RebuildDatabaseOnExit);
    // Abba's memory 1 now stands in memory 2 as well; the rebuilt table says so.
    platform::dbf::Table rebuilt(context.settings.setup.dbFolder + QStringLiteral("/regs.dbf"));
    ASSERT_TRUE(rebuilt.open());
    int dancing = 0;
    for (bool ok = rebuilt.first(); ok && !rebuilt.eof(); ok = rebuilt.next())
        dancing += rebuilt.value("BANK").startsWith("Dancing") ? 1 : 0;
    EXPECT_EQ(dancing, 2);
}

TEST_F(ChangeEntriesWiring, AFolderWalkShowsTheCompactLayoutAndItsProgressBarAcrossTheGrid)
{
    QWidget* bar = controlOf<QWidget>(main(), "ProgressBar1");
    QWidget* detailBox = controlOf<QWidget>(main(), "GroupBox4");
    QWidget* busyPicture = controlOf<QWidget>(main(), "Image1");
    main().MenuItem13Click();
    main().ExpandMainLayout();
    ASSERT_FALSE(main().CompactLayout);
    const QRect barPlace = bar->geometry();
    controlOf<QRadioButton>(entries(), "RadioButton4")->click(); // "Memory"
    controlOf<QRadioButton>(entries(), "RadioButton3")->click(); // "Exchange"
    controlOf<QSpinBox>(entries(), "SpinEdit1")->setValue(1);
    controlOf<QSpinBox>(entries(), "SpinEdit2")->setValue(2);
    controlOf<QLineEdit>(entries(), "Edit1")->setText(QStringLiteral("\\Pop"));

    struct Seen {
        bool compactFlag = true;
        bool detailBoxShown = true;
        bool barShown = false;
        QRect bar, grid;
    };
    QList<Seen> walk;
    QObject::connect(controlOf<QLineEdit>(entries(), "Edit2"), &QLineEdit::textChanged, &entries(),
                     [&](const QString& text) {
                         if (text.endsWith(QLatin1String(".RGT")))
                             walk << Seen{main().CompactLayout, detailBox->isVisibleTo(&main()),
                                          bar->isVisibleTo(&main()), bar->geometry(),
                                          busyPicture->geometry()};
                     });
    // The movers mark the tables out of date as they start: the end of the
    // walk rebuilds them.
    messages.answerNext(false); // no default bank: choose one?
    messages.answerNext(false); // delete the tags of banks gone?
    messages.answerNext(false); // check the playlists?
    controlOf<QPushButton>(entries(), "Button2")->click();

    ASSERT_FALSE(walk.isEmpty());
    for (const Seen& seen : walk) {
        EXPECT_FALSE(seen.detailBoxShown) << "the walk runs in the compact layout";
        EXPECT_FALSE(seen.compactFlag) << "cleared for the walk, so that an analysis fills the panels";
        EXPECT_TRUE(seen.barShown);
        EXPECT_EQ(seen.bar.x(), seen.grid.x());
        EXPECT_EQ(seen.bar.width(), seen.grid.width());
    }
    EXPECT_TRUE(main().CompactLayout) << "the compact layout stays after the walk";
    EXPECT_FALSE(bar->isVisibleTo(&main()));
    EXPECT_EQ(bar->geometry(), barPlace);
}

} // namespace
} // namespace brenkolt::test
