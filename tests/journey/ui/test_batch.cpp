// Batch tools, one run each on the evening's library, with the banks' bytes
// checked after: Change entries (a song link moved between memories and a
// setting changed), Convert registrations to another keyboard (its window and
// the hex-code window it opens each free the busy name at their own close),
// Import FNR / MIDI / MP3 linking memory 2 of every bank whose song exists,
// the bank export to CSV, and Delete/Import content scanning the banks and
// taking their song links out.

#include "tests/journey/ui/journey_fixture.h"

#include "foundation/captions.h"

#include "bank/bank_format.h"
#include "bank/bank_image.h"
#include "bank/ui/tform19.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform12.h"
#include "batch/ui/tform21.h"
#include "batch/ui/tform9.h"
#include "tests/support/bank_builder.h"
#include "tests/support/real_header_bank.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <functional>

namespace brenkolt::test {
namespace {

class BatchTools : public Journey {
protected:
    QString bankPath(const JourneySong& song)
    {
        return settings().setup.bankFolder + QLatin1Char('/') + song.subDir + QLatin1Char('/') + song.bank;
    }
    // Every bank whole, its memory 1 holding the items it held `before`,
    // changed as `change` says, and its other memories as they were.
    void expectMemoryOneChanged(const QHash<QString, QByteArray>& before,
                                const std::function<void(QList<QByteArray>&)>& change)
    {
        for (const JourneySong& s : journeySongs()) {
            SCOPED_TRACE(qPrintable(s.bank));
            const QByteArray bank = readFileBytes(bankPath(s));
            const QByteArray old = before.value(s.bank);
            EXPECT_EQ(bankLengthErrors(bank), QString());
            QList<QByteArray> expected = memoryItems(old, 1);
            change(expected);
            EXPECT_EQ(memoryItems(bank, 1), expected);
            for (int m = 2; m <= s.memories.size(); ++m)
                EXPECT_EQ(memoryItems(bank, m), memoryItems(old, m)) << m;
        }
    }
    // "Delete/Import content" opened from the menu, once it shows.
    bank::ui::TForm19& openContentTool()
    {
        menu("MenuItem23");
        bank::ui::TForm19& content = *windows().Form19;
        waitUntil([&] { return content.isVisible(); });
        return content;
    }
    // The questions of "Export Bank to CSV" answered for "MIDI-Song_A",
    // links with "/" as the keyboard writes them, each link once: the kind
    // is chosen in its modal window once the menu item has opened it.
    // `chosen` says it was.
    void answerTheMidiSongExport(bool& chosen)
    {
        watcher->answer(text("2436").left(20), false);
        watcher->answer(text("2427").section(QLatin1Char('%'), 0, 0).left(20), true);
        chosen = false;
        QTimer::singleShot(0, &main(), [this, &chosen] {
            QWidget* choice = QApplication::activeModalWidget();
            ASSERT_NE(choice, nullptr);
            ASSERT_EQ(choice->objectName(), QStringLiteral("CheckBoxDialogForm"));
            QComboBox* kinds = control<QComboBox>(choice, "ComboBoxF");
            ASSERT_NE(kinds, nullptr);
            kinds->setCurrentIndex(kinds->findText(QStringLiteral("MIDI-Song_A")));
            emit kinds->activated(kinds->currentIndex());
            click(choice, "MessageButton1");
            chosen = true;
        });
    }
    // "Import FNR / MIDI / MP3" opened, "Song.MIDI" chosen, "Create Bank"
    // ticked or not, and the folder clicked in the sub-folder list that
    // "Button3" opens (the song folder's, or the main window's "Select
    // SubDir"); none when a step failed.
    batch::ui::TForm9* importWithFolderClicked(bool createBank, const QString& folder)
    {
        menu("MenuItem9"); // "Import FNR / MIDI / MP3"
        batch::ui::TForm9& songImport = *windows().Form9;
        EXPECT_TRUE(waitUntil([&] { return songImport.isVisible(); }));
        control<QRadioButton>(&songImport, "RadioButton2")->click(); // "Song.MIDI"
        QCheckBox* bankBox = control<QCheckBox>(&songImport, "CheckBox7");
        if (!bankBox)
            return nullptr;
        if (bankBox->isChecked() != createBank)
            bankBox->click(); // "Create Bank"
        click(&songImport, "Button3"); // the sub-folder
        QListWidget& subFolders = *main().listBox2();
        EXPECT_TRUE(waitUntil([&] { return subFolders.isVisible(); })) << "no sub-folder list";
        const QList<QListWidgetItem*> found = subFolders.findItems(folder, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << qPrintable(folder);
        if (found.size() != 1)
            return nullptr;
        clickIn(subFolders, subFolders.indexFromItem(found.first()));
        return &songImport;
    }
    QString midiSongExportFile() { return settings().setup.dbFolder + QStringLiteral("/MIDI-Song_A-Export.csv"); }
    // Every bank's bytes by its file name.
    QHash<QString, QByteArray> bankBytes()
    {
        QHash<QString, QByteArray> bytes;
        for (const JourneySong& s : journeySongs())
            bytes.insert(s.bank, readFileBytes(bankPath(s)));
        return bytes;
    }
};

// The payload byte `offset` bytes into memory `memory`'s first item `id`, as
// the program's bank image finds it; -1 when the memory has no such item.
int itemByte(const QString& bankFile, int memory, quint8 id, int offset)
{
    bank::BankImage image;
    EXPECT_TRUE(image.read(bankFile)) << qPrintable(bankFile);
    const bank::MemorySpan span = image.locateMemory(memory);
    if (!span.found())
        return -1;
    const qint64 at = image.findItem(span.start, span.next, id);
    return at < 0 ? -1 : image.at(at + 6 + offset);
}

// The text of memory `memory`'s first item `id` (after its two leading bytes).
QByteArray itemText(const QString& bankFile, int memory, quint8 id)
{
    bank::BankImage image;
    EXPECT_TRUE(image.read(bankFile)) << qPrintable(bankFile);
    const bank::MemorySpan span = image.locateMemory(memory);
    const qint64 at = span.found() ? image.findItem(span.start, span.next, id) : -1;
    if (at < 0)
        return {};
    const int length = image.at(at + 4) << 8 | image.at(at + 5);
    return image.data().mid(at + 8, length - 2);
}

TEST_F(BatchTools, ChangeEntriesMovesASongLinkAndChangesASetting)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    // Blue Moon as the keyboard saves it: song A of memory 1 is a MIDI file,
    // so the memory holds the MIDI song's own items beside the link, and
    // every memory carries its marker (item 28) and its settings (ACMP off).
    // Memory 3's song B is a recording whose name holds "FEnd": text, which
    // neither the move nor the setting's scan takes for the bank's end.
    const JourneySong& song = journeySongs().first();
    const QString file = bankPath(song);
    const QByteArray link = song.midiLink().toUtf8();
    const QByteArray marker = bankItem(28, QByteArray(5, '\0'));
    const QByteArray settingsItem = bankItem(7, QByteArray::fromHex("ffff001000003031020800010000000000"));
    const QByteArray road = "I:/AUDIO/FEnd of the Road.wav";
    BankBuilder bank = BankBuilder::genos().withTagBlock("Evening");
    for (int m = 0; m < song.memories.size(); ++m) {
        if (m == 0)
            bank.memory({bankNameItem(song.memories[m]), marker, bankItem(3, QByteArray(4, '\0')),
                         bankItem(4, QByteArray(8, '\0')), bankTextItem(5, link), settingsItem,
                         bankTextItem(100, link)});
        else if (m == 2)
            bank.memory({bankNameItem(song.memories[m]), marker, settingsItem, bankTextItem(101, road)});
        else
            bank.memory({bankNameItem(song.memories[m]), marker, settingsItem});
    }
    writeFileBytes(file, bank.build());
    ASSERT_EQ(itemText(file, 1, 100), link);
    ASSERT_EQ(itemText(file, 3, 101), road);

    // The grid as Create Database leaves it; the bank clicked before the
    // window opens.
    QAbstractItemView& grid = *main().songGrid();
    const int row = gridRow(song.bank, 0);
    ASSERT_GE(row, 0) << qPrintable(gridText());
    clickIn(grid, grid.model()->index(row, 1));

    menu("MenuItem13"); // "Change entries"
    batch::ui::TForm11& entries = *windows().Form11;
    ASSERT_TRUE(waitUntil([&] { return entries.isVisible(); }));
    checkStep("Change entries opened");
    // "Existing Memory" ticks the memories the chosen bank holds, whichever
    // way it was chosen.
    QGroupBox* existing = control<QGroupBox>(&entries, "GroupBox5");
    const auto ticked = [&] {
        QStringList on;
        for (int m = 1; m <= 10; ++m) {
            if (control<QCheckBox>(&entries, qPrintable(QStringLiteral("CheckBox%1").arg(m)))->isChecked())
                on << QString::number(m);
        }
        return (existing->isEnabled() ? QStringLiteral("enabled: ") : QStringLiteral("disabled: ")) + on.join(',');
    };
    QStringList held;
    for (int m = 1; m <= song.memories.size(); ++m)
        held << QString::number(m);
    const QString allHeld = QStringLiteral("enabled: ") + held.join(',');
    const QString chosen = QStringLiteral("\\") + song.subDir + QLatin1Char('\\') + song.bank;
    click(&entries, "Button3"); // "File select"
    EXPECT_EQ(control<QLineEdit>(&entries, "Edit1")->text(), chosen);
    EXPECT_EQ(ticked(), allHeld) << "\"File select\" after a click on the bank's row";
    click(&entries, "Button4"); // "Get SubDir"
    EXPECT_EQ(ticked(), QStringLiteral("disabled: "));
    // The bank chosen by a click on its row in the song grid.
    clickIn(grid, grid.model()->index(row, 1));
    ASSERT_EQ(control<QLineEdit>(&entries, "Edit1")->text(), chosen);
    EXPECT_EQ(ticked(), allHeld) << "a click on the bank's row";
    // A click on one of its memory rows chooses the same bank.
    control(&main(), "ToggleBox2")->click(); // "Memory on"
    const int memoryRow = gridRow(song.bank, 2);
    ASSERT_GE(memoryRow, 0) << qPrintable(gridText());
    click(&entries, "Button5"); // "All"
    EXPECT_EQ(ticked(), QStringLiteral("disabled: "));
    clickIn(grid, grid.model()->index(memoryRow, 1));
    EXPECT_EQ(control<QLineEdit>(&entries, "Edit1")->text(), chosen);
    EXPECT_EQ(ticked(), allHeld) << "a click on memory 2's row";
    EXPECT_EQ(grid.currentIndex().row(), gridRow(song.bank, 0)) << "the grid moves to the bank's row";
    checkStep("bank chosen");

    // Song A of memory 1 moved to memory 2.
    // The window keeps its choices itself: a click on a ticked one unticks it.
    for (const char* name : {"RadioButton5", "RadioButton7"}) { // "A Genos,SX-MIDI", "Move"
        QRadioButton* choice = control<QRadioButton>(&entries, name);
        if (!choice->isChecked())
            choice->click();
        EXPECT_TRUE(choice->isChecked()) << name;
    }
    control<QSpinBox>(&entries, "SpinEdit1")->setValue(1);
    control<QSpinBox>(&entries, "SpinEdit2")->setValue(2);
    checkStep("move chosen");
    watcher->take();
    click(&entries, "Button2"); // "Execute"
    ASSERT_TRUE(waitUntil([&] { return !main().ActiveFunctionName.isEmpty() || !entries.isVisible(); }));
    const QString said = watcher->take().join('\n');
    for (const quint8 id : {quint8(5), quint8(100)}) {
        SCOPED_TRACE(int(id));
        EXPECT_EQ(itemText(file, 1, id), QByteArray()) << qPrintable(said);
        EXPECT_EQ(itemText(file, 2, id), link) << qPrintable(said);
        EXPECT_EQ(itemText(file, 3, id), QByteArray());
    }
    EXPECT_EQ(bankLengthErrors(readFileBytes(file)), QString());
    checkStep("song link moved");

    // ACMP switched on in memory 3 alone.
    QComboBox* function = control<QComboBox>(&entries, "ComboBox2");
    function->setCurrentIndex(function->findText(QStringLiteral("ACMP")));
    emit function->activated(function->currentIndex());
    QCheckBox* all = control<QCheckBox>(&entries, "CheckBox11");
    if (all->isChecked())
        all->click();
    control<QSpinBox>(&entries, "SpinEdit2")->setValue(3);
    QComboBox* setting = control<QComboBox>(&entries, "ComboBox1");
    setting->setCurrentIndex(setting->findText(QStringLiteral("On"), Qt::MatchFixedString));
    ASSERT_GE(setting->currentIndex(), 0);
    emit setting->activated(setting->currentIndex());
    control<QLineEdit>(&entries, "Edit1")->setText(chosen);
    checkStep("setting chosen");
    watcher->answer(QStringLiteral("Do you want to change the parameter :ACMP of memory 3?"), true);
    click(&entries, "Button2"); // "Execute"
    EXPECT_TRUE(watcher->unexpectedQuestions.isEmpty()) << qPrintable(watcher->unexpectedQuestions.join('\n'));
    EXPECT_EQ(itemByte(file, 1, 7, 2), 0x00);
    EXPECT_EQ(itemByte(file, 2, 7, 2), 0x00);
    EXPECT_EQ(itemByte(file, 3, 7, 2), 0x7F) << qPrintable(watcher->take().join('\n'));
    EXPECT_EQ(bankLengthErrors(readFileBytes(file)), QString());
    EXPECT_EQ(itemText(file, 2, 100), link) << "the moved link stays";
    EXPECT_EQ(itemText(file, 3, 101), road);
    checkStep("setting changed");

    // Exit: the banks changed, so the song tables are built again from them.
    watcher->take();
    click(&entries, "BitBtn1");
    EXPECT_TRUE(waitUntil([&] { return !entries.isVisible() || program->terminations > 0; }))
        << qPrintable(watcher->take().join('\n'));
    expectNotBusyAfterClosing("Change entries");
    EXPECT_EQ(itemText(file, 2, 100), link) << "the build left the bank as it was";
}

TEST_F(BatchTools, ConvertRegistrationsWritesTheBanksForAnotherKeyboard)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    const QString target = home.file(QStringLiteral("Tyros5"));
    QDir().mkpath(target);
    const JourneySong& song = journeySongs().first();
    const QString source = settings().setup.bankFolder + QLatin1Char('/') + song.subDir;

    menu("MenuItem24"); // "Convert registrations"
    batch::ui::TForm21& convert = *windows().Form21;
    ASSERT_TRUE(waitUntil([&] { return convert.isVisible(); }));
    checkStep("Convert registrations opened");
    program->dialogs.answers.push_back(source);
    click(&convert, "Button1"); // "Select Source Directory"
    program->dialogs.answers.push_back(target);
    click(&convert, "Button2"); // "Select Target Directory"
    QComboBox* model = control<QComboBox>(&convert, "ComboBox1");
    const int tyros5 = model->findText(QStringLiteral("Tyros 5/76"));
    ASSERT_GE(tyros5, 0);
    model->setCurrentIndex(tyros5);
    emit model->activated(tyros5);
    checkStep("Convert registrations set up");
    click(&convert, "Button3"); // "Execute"
    checkStep("converted");

    // Each bank of the folder, converted: a whole bank of the other model
    // with the same memories.
    for (const JourneySong& s : journeySongs()) {
        if (s.subDir != song.subDir)
            continue;
        SCOPED_TRACE(qPrintable(s.bank));
        const QByteArray converted = readFileBytes(target + QLatin1Char('/') + s.bank);
        ASSERT_FALSE(converted.isEmpty()) << qPrintable(watcher->take().join('\n'));
        EXPECT_TRUE(converted.startsWith("RGST01"));
        EXPECT_EQ(bankLengthErrors(converted), QString());
        EXPECT_NE(converted.mid(7, 1), readFileBytes(bankPath(s)).mid(7, 1)) << "still the old model";
        for (int m = 1; m <= s.memories.size(); ++m)
            EXPECT_TRUE(memoryItems(converted, m).join().contains(s.memories[m - 1])) << m;
    }
    EXPECT_EQ(readFileBytes(bankPath(song)).mid(0, 6), QByteArray("RGST01")) << "the source bank stays";

    // The window's title-bar close frees the tools at once; the hex-code
    // window beside it frees its own.
    convert.close();
    EXPECT_FALSE(convert.isVisible());
    expectNotBusyAfterClosing("Convert registrations");
    checkStep("Convert registrations closed");
    if (windows().Form12->isVisible()) {
        windows().Form12->close();
        expectNotBusyAfterClosing("Set Hex Code");
    }
    checkStep("Set Hex Code closed");
}

// Delete/Import content over the whole bank folder: the scan names and ticks
// what the banks hold and leaves them as they are; the delete, asked for
// first, takes the ticked song links out of every bank and keeps the rest.
TEST_F(BatchTools, DeleteImportContentScansThenDeletesTheSongLinks)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    const QHash<QString, QByteArray> before = bankBytes();

    bank::ui::TForm19& content = openContentTool();
    ASSERT_TRUE(content.isVisible());
    EXPECT_EQ(control<QLineEdit>(&content, "Edit1")->text(), settings().setup.bankFolder);
    checkStep("Delete/Import content opened");

    const QString log = settings().setup.dbFolder + QStringLiteral("/MemoryContents.log");
    watcher->take();
    click(&content, "Button6"); // "Scan"
    QString said = watcher->take().join('\n');
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(log))) << qPrintable(said);
    EXPECT_TRUE(control<QCheckBox>(&content, "CheckBox18")->isChecked()) << "the Genos songs were not found";
    for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox19"})
        EXPECT_FALSE(control<QCheckBox>(&content, box)->isChecked()) << box;
    for (const JourneySong& s : journeySongs())
        EXPECT_EQ(readFileBytes(bankPath(s)), before.value(s.bank)) << "a scan wrote " << qPrintable(s.bank);
    const QString found = QString::fromUtf8(readFileBytes(log));
    for (const JourneySong& s : journeySongs())
        EXPECT_TRUE(found.contains(QStringLiteral("Found: ") + s.bank + QStringLiteral("  Memory:1   MIDI Song Genos/SX")))
            << qPrintable(found);
    checkStep("scanned");

    watcher->answer(text("20207").left(30), true);
    click(&content, "Button3"); // "Delete"
    said = watcher->take().join('\n');
    EXPECT_TRUE(said.contains(text("20207").left(30))) << "deleted without asking: " << qPrintable(said);
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(log))) << qPrintable(said);
    expectMemoryOneChanged(before, [](QList<QByteArray>& items) {
        items.removeIf([](const QByteArray& item) { return quint8(item.at(3)) == 100; });
    });
    EXPECT_TRUE(QString::fromUtf8(readFileBytes(log))
                    .contains(QStringLiteral("Deleted: ") + journeySongs().first().bank
                              + QStringLiteral("  Memory:1   MIDI Song Genos/SX")));
    checkStep("song links deleted");

    click(&content, "Button1"); // "Exit"
    EXPECT_FALSE(content.isVisible());
    expectNotBusyAfterClosing("Delete/Import content");
    checkStep("Delete/Import content left");
}

// A Scan of the "Rock & Roll!" folder ticks what it found there, "Tempo" is
// ticked by hand, then "Select file" takes a bank of "Pop Hits!": the new
// target starts with no group ticked, so "Delete" refuses before it asks and
// every bank keeps its bytes.
TEST_F(BatchTools, DeleteImportContentStartsEveryNewTargetWithNoGroupTicked)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    const QHash<QString, QByteArray> before = bankBytes();
    bank::ui::TForm19& content = openContentTool();
    ASSERT_TRUE(content.isVisible());
    const JourneySong& rock = journeySongs().at(5);
    const JourneySong& pop = journeySongs().at(4);
    program->dialogs.answers.push_back(settings().setup.bankFolder + QLatin1Char('/') + rock.subDir);
    click(&content, "Button4"); // "Select directory"
    watcher->take();
    click(&content, "Button6"); // "Scan"
    watcher->take();
    QCheckBox* found = control<QCheckBox>(&content, "CheckBox18");
    QCheckBox* tempo = control<QCheckBox>(&content, "CheckBox7");
    ASSERT_TRUE(found->isChecked()) << "the scan found the Genos songs";
    tempo->click(); // "Tempo", by hand
    ASSERT_TRUE(tempo->isChecked());
    checkStep("scanned and ticked by hand");

    program->dialogs.answers.push_back(bankPath(pop));
    click(&content, "Button5"); // "Select file"
    EXPECT_EQ(control<QLineEdit>(&content, "Edit1")->text(), bankPath(pop));
    EXPECT_FALSE(found->isChecked());
    EXPECT_FALSE(tempo->isChecked());
    watcher->answer(text("20207").left(30), true);
    click(&content, "Button3"); // "Delete"
    const QString said = watcher->take().join('\n');
    EXPECT_TRUE(said.contains(text("20205").left(30))) << qPrintable(said);
    EXPECT_FALSE(said.contains(text("20207").left(30))) << "asked to delete: " << qPrintable(said);
    for (const JourneySong& s : journeySongs())
        EXPECT_EQ(readFileBytes(bankPath(s)), before.value(s.bank)) << qPrintable(s.bank);
    checkStep("new target, nothing deleted");

    click(&content, "Button1"); // "Exit"
    expectNotBusyAfterClosing("Delete/Import content");
}

// The import half: a Genos bank whose memory 1 holds a Right 1 voice is the
// source; with "Add Voice" its voice items go into memory 1 of every bank of
// the folder, in the order of the items' ids, and nothing else changes.
TEST_F(BatchTools, DeleteImportContentCopiesASourceVoiceIntoEveryBank)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    const QHash<QString, QByteArray> before = bankBytes();
    const QByteArray voice = bankItem(11, QByteArray::fromHex("7F0800300000640040007F00"));
    const QByteArray voiceSettings = bankItem(13, QByteArray::fromHex("7F7F0000"));
    const QString source = home.file(QStringLiteral("Sounds/Strings & Pads.S917.RGT"));
    QDir().mkpath(QFileInfo(source).path());
    writeFileBytes(source, BankBuilder::genos()
                               .withTagBlock("Evening")
                               .memory({bankNameItem("Strings"), voice, voiceSettings})
                               .build());

    bank::ui::TForm19& content = openContentTool();
    ASSERT_TRUE(content.isVisible());
    click(&content, "ToggleBox1"); // "Activate Voice Replace"
    program->dialogs.answers.push_back(source);
    click(&content, "Button9"); // "Source file"
    EXPECT_EQ(control<QLabel>(&content, "Label12")->text(), QStringLiteral("Genos 1"));
    EXPECT_TRUE(control<QCheckBox>(&content, "CheckBox26")->isChecked()) << "Voice R1";
    for (const char* part : {"CheckBox27", "CheckBox28", "CheckBox29"})
        EXPECT_FALSE(control<QCheckBox>(&content, part)->isEnabled()) << part << " has nothing to copy";
    control<QCheckBox>(&content, "CheckBox32")->setChecked(true); // "Add Voice"
    control<QSpinBox>(&content, "SpinEdit1")->setValue(1);
    checkStep("source bank loaded");

    watcher->take();
    click(&content, "Button8"); // "Execution of voice / style copying"
    const QString said = watcher->take().join('\n');
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(settings().setup.dbFolder + QStringLiteral("/MemoryContents.log"))))
        << qPrintable(said);
    expectMemoryOneChanged(before, [&](QList<QByteArray>& items) {
        // In id order: after the name, before the memory marker.
        items.insert(1, voice);
        items.insert(2, voiceSettings);
    });
    checkStep("voice copied");

    click(&content, "Button1"); // "Exit"
    expectNotBusyAfterClosing("Delete/Import content");
    checkStep("Delete/Import content left");
}

// Song.MIDI into memory 2 of every bank: the MIDI file of the bank's name in
// its sub-folder of the MIDI folder, linked as the keyboard finds it on the
// stick, with memory 1's own link left alone.
TEST_F(BatchTools, ImportMidiLinksMemoryTwoOfEveryBankWhoseSongExists)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    const QString stick = configureTheStick();
    writeJourneyMidiFiles(settings().setup.midiFolder);
    const QHash<QString, QByteArray> before = bankBytes();
    menu("MenuItem9"); // "Import FNR / MIDI / MP3"
    batch::ui::TForm9& songImport = *windows().Form9;
    ASSERT_TRUE(waitUntil([&] { return songImport.isVisible(); }));
    checkStep("song import opened");
    control<QRadioButton>(&songImport, "RadioButton2")->click(); // "Song.MIDI"
    control<QSpinBox>(&songImport, "SpinEdit1")->setValue(2);
    click(&songImport, "Button4"); // "All files"

    // The keyboard's MIDI folder in a plain folder of the computer's disk:
    // the links could not name it on the keyboard's drive, so the run is
    // refused by the folder's name, writes nothing and does not restart.
    const QString onTheStick = settings().WorkstationMidiDir;
    const QString plainFolder = home.file(QStringLiteral("M"));
    QDir().mkpath(plainFolder);
    settings().WorkstationMidiDir = plainFolder;
    watcher->take();
    click(&songImport, "Button1"); // "Execute"
    const QString refused = watcher->take().join('\n');
    EXPECT_TRUE(refused.contains(QDir::toNativeSeparators(plainFolder))) << qPrintable(refused);
    for (const JourneySong& s : journeySongs())
        EXPECT_EQ(readFileBytes(bankPath(s)), before.value(s.bank)) << qPrintable(s.bank);
    EXPECT_TRUE(songImport.isVisible());
    EXPECT_TRUE(program->launched.isEmpty()) << "nothing was written, yet the program restarts";
    settings().WorkstationMidiDir = onTheStick;
    checkStep("a song folder off the keyboard's drive refused");

    watcher->take();
    click(&songImport, "Button1"); // "Execute"
    EXPECT_TRUE(waitUntil([&] { return main().ActiveFunctionName.isEmpty() || !songImport.isVisible(); }));
    const QString said = watcher->take().join('\n');
    if (!stickIsAVolume()) {
        // A plain folder is no drive of the keyboard either: refused by name.
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(stick + QStringLiteral("/MIDI")))) << qPrintable(said);
        for (const JourneySong& s : journeySongs())
            EXPECT_EQ(readFileBytes(bankPath(s)), before.value(s.bank)) << qPrintable(s.bank);
        EXPECT_TRUE(program->launched.isEmpty());
        click(&songImport, "BitBtn1");
        expectNotBusyAfterClosing("Import FNR / MIDI / MP3");
        checkStep("song import refused");
        return;
    }
    // A stick of its own is the keyboard's drive.
    const QString midiOnKeyboard = QStringLiteral("I:/MIDI");
    for (const JourneySong& s : journeySongs()) {
        SCOPED_TRACE(qPrintable(s.bank));
        const QByteArray bank = readFileBytes(bankPath(s));
        EXPECT_EQ(bankLengthErrors(bank), QString());
        EXPECT_EQ(memoryItems(bank, 1), memoryItems(before.value(s.bank), 1)) << "memory 1 was changed";
        QStringList songLinks;
        for (const QByteArray& item : memoryItems(bank, 2)) {
            const quint8 id = quint8(item.at(3));
            if (id == 100 || id == 101)
                songLinks << QString::fromUtf8(item.mid(8));
        }
        EXPECT_EQ(songLinks, QStringList{midiOnKeyboard + QLatin1Char('/') + s.subDir + QLatin1Char('/') + s.title()
                                         + QStringLiteral(".mid")})
            << "the program said: " << qPrintable(said);
    }
    EXPECT_TRUE(said.contains(QStringLiteral("Banks linked (memory 2): %1.").arg(journeySongs().size())))
        << qPrintable(said);
    if (songImport.isVisible())
        click(&songImport, "BitBtn1");
    expectNotBusyAfterClosing("Import FNR / MIDI / MP3");
    checkStep("song import done");

    // The same import again: every bank already holds its song, so none is
    // named as one that took no link, and no bank changes.
    QHash<QString, QByteArray> linked;
    for (const JourneySong& s : journeySongs())
        linked.insert(s.bank, readFileBytes(bankPath(s)));
    // The run rebuilt the song list and restarted the program.
    if (!program->launched.isEmpty()) {
        startInProcess();
        ASSERT_FALSE(HasFatalFailure());
    }
    batch::ui::TForm9& secondImport = *windows().Form9;
    menu("MenuItem9");
    ASSERT_TRUE(waitUntil([&] { return secondImport.isVisible(); }));
    control<QRadioButton>(&secondImport, "RadioButton2")->click();
    control<QSpinBox>(&secondImport, "SpinEdit1")->setValue(2);
    click(&secondImport, "Button4");
    watcher->take();
    click(&secondImport, "Button1");
    // Nothing to write: the window stays, and its end says so.
    QStringList shown;
    EXPECT_TRUE(waitUntil([&] {
        shown += watcher->take();
        return !shown.isEmpty() && secondImport.findChild<QPushButton*>(QStringLiteral("Button1"))->isEnabled();
    }));
    const QString again = shown.join('\n');
    EXPECT_FALSE(again.contains(QStringLiteral("took no link"))) << qPrintable(again);
    for (const JourneySong& s : journeySongs())
        EXPECT_EQ(readFileBytes(bankPath(s)), linked.value(s.bank)) << qPrintable(s.bank);
    if (secondImport.isVisible())
        click(&secondImport, "BitBtn1");
    expectNotBusyAfterClosing("Import FNR / MIDI / MP3");
    checkStep("song import run again");
}

// Waits on the batch mend of Change directory entries.
TEST_F(BatchTools, ChangeDirectoryEntriesTakesFoldersInTheKeyboardsFormAndSaysWhatItChanged)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    const QString newFolder = settings().setup.midiFolder + QStringLiteral("/Abend");
    QDir().mkpath(newFolder);
    menu("MenuItem11"); // "Change path entries"
    batch::ui::TForm10& paths = *windows().Form10;
    ASSERT_TRUE(waitUntil([&] { return paths.isVisible(); }));
    checkStep("Change path entries opened");
    QCheckBox* midi = control<QCheckBox>(&paths, "CheckBox1");
    if (!midi->isChecked())
        midi->click(); // "MIDI"
    // Folders chosen inside the device's MIDI folder, entered as the keyboard names them.
    program->dialogs.answers.push_back(settings().setup.midiFolder);
    click(&paths, "Button2"); // "Old directory"
    EXPECT_EQ(control<QLineEdit>(&paths, "Edit1")->text().toStdString(), "I:/MIDI");
    program->dialogs.answers.push_back(newFolder);
    click(&paths, "Button3"); // "New directory"
    EXPECT_EQ(control<QLineEdit>(&paths, "Edit2")->text().toStdString(), "I:/MIDI/Abend");
    checkStep("directories chosen");
    watcher->answer(text("13214").left(20), true);
    watcher->take();
    click(&paths, "Button1"); // "Rename directory"
    QStringList said = watcher->take();
    for (const JourneySong& s : journeySongs()) {
        SCOPED_TRACE(qPrintable(s.bank));
        const QByteArray memory1 = memoryItems(readFileBytes(bankPath(s)), 1).join();
        EXPECT_TRUE(memory1.contains(("I:/MIDI/Abend/" + s.title() + ".mid").toUtf8()))
            << "the link did not change; the program said: " << qPrintable(said.join('\n'));
    }
    // The same run again matches nothing now, and says so.
    click(&paths, "Button1");
    said = watcher->take();
    EXPECT_FALSE(said.isEmpty()) << "a run that changed nothing said nothing";
    click(&paths, "BitBtn1"); // "Exit"
    expectNotBusyAfterClosing("Change path entries");
    checkStep("Change path entries left");
}

// A sub-folder past the song table's 20 bytes, chosen in the main window's
// list of sub-folders: "Rename directory" moves the links of its banks, and
// the banks of the folders outside it stay byte for byte.
TEST_F(BatchTools, ChangeDirectoryEntriesMovesTheLinksOfAFolderTheTableKeepsCut)
{
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());
    firstConfiguration();
    ASSERT_FALSE(HasFatalFailure());
    writeJourneyBanks(settings().setup.bankFolder, longNameSongs());
    createDatabase([this] { menu("MenuItem5"); }); // "Create Database"
    ASSERT_FALSE(HasFatalFailure());
    const QString folder = longNameSongs().front().subDir;
    ASSERT_GT(folder.toUtf8().size(), 20);
    const auto path = [this](const JourneySong& s) {
        return settings().setup.bankFolder + QLatin1Char('/') + s.subDir + QLatin1Char('/') + s.bank;
    };
    QHash<QString, QByteArray> before;
    for (const JourneySong& s : longNameSongs())
        before.insert(s.bank, readFileBytes(path(s)));

    const QString newFolder = settings().setup.midiFolder + QStringLiteral("/Abend");
    QDir().mkpath(newFolder);
    menu("MenuItem11"); // "Change path entries"
    batch::ui::TForm10& paths = *windows().Form10;
    ASSERT_TRUE(waitUntil([&] { return paths.isVisible(); }));
    // The sub-folder, chosen in the main window's list that "Subdirectory" opens.
    click(&paths, "Button4"); // "Subdirectory"
    QListWidget* folders = control<QListWidget>(&main(), "ListBox2");
    ASSERT_TRUE(waitUntil([&] { return folders->isVisible() && folders->count() > 1; }));
    const QList<QListWidgetItem*> named = folders->findItems(folder, Qt::MatchExactly);
    ASSERT_EQ(named.size(), 1) << "the list names the folder whole";
    clickIn(*folders, folders->indexFromItem(named.front()));
    ASSERT_TRUE(control<QLineEdit>(&main(), "Edit2")->text().contains(folder));
    checkStep("long sub-folder chosen");
    QCheckBox* midi = control<QCheckBox>(&paths, "CheckBox1");
    if (!midi->isChecked())
        midi->click(); // "MIDI"
    program->dialogs.answers.push_back(settings().setup.midiFolder);
    click(&paths, "Button2"); // "Old directory"
    program->dialogs.answers.push_back(newFolder);
    click(&paths, "Button3"); // "New directory"
    ASSERT_EQ(control<QLineEdit>(&paths, "Edit2")->text().toStdString(), "I:/MIDI/Abend");
    watcher->answer(text("13214").left(20), true);
    watcher->take();
    click(&paths, "Button1"); // "Rename directory"
    const QStringList said = watcher->take();
    for (const JourneySong& s : longNameSongs()) {
        SCOPED_TRACE(qPrintable(s.subDir + QLatin1Char('/') + s.bank));
        const QByteArray bank = readFileBytes(path(s));
        if (s.subDir != folder) {
            EXPECT_EQ(bank, before.value(s.bank));
            continue;
        }
        EXPECT_EQ(bankLengthErrors(bank), QString());
        EXPECT_TRUE(memoryItems(bank, 1).join().contains(("I:/MIDI/Abend/" + s.title() + ".mid").toUtf8()))
            << "the link did not change; the program said: " << qPrintable(said.join('\n'));
    }
    click(&paths, "BitBtn1"); // "Exit"
    expectNotBusyAfterClosing("Change path entries");
    checkStep("Change path entries left");
}

TEST_F(BatchTools, TheBankExportToCsvListsEverySongLinkOnce)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    bool chosen = false;
    answerTheMidiSongExport(chosen);
    // While the banks are read the search field names each, under "Read file: ".
    QStringList runLabels;
    QLabel* label1 = control<QLabel>(&main(), "Label1");
    QLabel* label4 = control<QLabel>(&main(), "Label4");
    const QMetaObject::Connection reading =
        QObject::connect(control<QLineEdit>(&main(), "Edit1"), &QLineEdit::textChanged, &main(), [&](const QString& bank) {
            if (bank.contains(QLatin1String(".RGT"), Qt::CaseInsensitive))
                runLabels << label1->text() + '|' + label4->text();
        });
    menu("MenuItem7"); // "Export Bank to CSV"
    QObject::disconnect(reading);
    ASSERT_TRUE(chosen);
    EXPECT_FALSE(runLabels.isEmpty());
    EXPECT_EQ(runLabels.filter(QStringLiteral("Read file: |")).size(), runLabels.size())
        << qPrintable(runLabels.join('\n'));
    EXPECT_TRUE(watcher->unexpectedQuestions.isEmpty()) << qPrintable(watcher->unexpectedQuestions.join('\n'));
    QByteArray expected = "Export of the bank contents \"MIDI-Song_A\";\r\n";
    QStringList links;
    for (const JourneySong& s : journeySongs())
        links << s.midiLink();
    links.sort();
    for (const QString& link : links)
        expected += link.toUtf8() + ";\r\n";
    EXPECT_EQ(readFileBytes(midiSongExportFile()), expected) << qPrintable(watcher->take().join('\n'));
    // The list shown over the song grid, until its Exit.
    QPlainTextEdit* shown = control<QPlainTextEdit>(&main(), "Memo2");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->toPlainText(), links.join(QLatin1Char('\n')));
    click(&main(), "Button16"); // its "Exit"
    EXPECT_FALSE(shown->isVisible());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    checkStep("the export's list left");
}

// "Create Bank": a click on a folder of the import's sub-folder list also
// filters the song list to it; the run is then refused (the keyboard's song
// folder is not chosen in Sync). The main window is as it was before the
// tool opened, and the musician's next step, "Clear filter", acts on it as
// from a fresh start: the same filter line, rows and "Tag" button.
TEST_F(BatchTools, ARefusedSongImportLeavesTheMainWindowAsBeforeTheTool)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    writeJourneyMidiFiles(settings().setup.midiFolder);
    QPushButton* tag = control(&main(), "Button17");
    ASSERT_NE(tag, nullptr);
    const auto mainWindowNow = [&] {
        return QStringList{main().edit2()->text(), main().edit1()->text(),
                           QStringLiteral("%1 rows").arg(main().songGrid()->model()->rowCount()),
                           tag->isVisibleTo(&main()) ? QStringLiteral("Tag shown") : QStringLiteral("Tag hidden")};
    };
    const auto clearFilter = [&] {
        click(&main(), "Button5"); // "Clear filter"
        return mainWindowNow();
    };
    // The main window from a fresh start, its filter cleared.
    const QStringList freshCleared = clearFilter();

    const QString folder = journeySongs().at(2).subDir; // umlauts
    batch::ui::TForm9* opened = importWithFolderClicked(true, folder);
    ASSERT_NE(opened, nullptr);
    batch::ui::TForm9& songImport = *opened;
    ASSERT_NE(mainWindowNow(), freshCleared) << "the click did not filter the song list";
    checkStep("a sub-folder chosen for the import");

    // Not chosen in Sync: the links could not name the keyboard's song folder.
    settings().WorkstationMidiDir.clear();
    watcher->take();
    click(&songImport, "Button1"); // "Execute"
    EXPECT_TRUE(waitUntil([&] { return !watcher->take().isEmpty(); })) << "the run was not refused";
    EXPECT_TRUE(songImport.isVisible());
    checkStep("the import refused");

    EXPECT_EQ(mainWindowNow(), freshCleared) << "the refused run left the main window changed";
    EXPECT_EQ(clearFilter(), freshCleared) << "\"Clear filter\" after the refused run";
    click(&songImport, "BitBtn1"); // its "Exit"
    EXPECT_TRUE(waitUntil([&] { return !songImport.isVisible(); }));
    EXPECT_EQ(mainWindowNow(), freshCleared);
}

// "Get subdirectory" opens the main window's own "Select SubDir"; a folder
// clicked there filters the song list to it; the run is refused (the
// keyboard's song folder is not chosen in Sync) and the tool left by its
// Exit. The musician's next, unrelated step, "Export Bank to CSV" of the
// "MIDI-Song_A" links, writes the bytes it writes from a fresh start: every
// bank's link, not only that folder's, and asks only its own questions.
TEST_F(BatchTools, AfterARefusedSongImportTheBankExportListsEveryBankAsFromAFreshStart)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    writeJourneyMidiFiles(settings().setup.midiFolder);
    const auto exportTheLinks = [&] {
        bool chosen = false;
        answerTheMidiSongExport(chosen);
        menu("MenuItem7"); // "Export Bank to CSV"
        EXPECT_TRUE(chosen);
        const QByteArray exported = readFileBytes(midiSongExportFile());
        click(&main(), "Button16"); // the exported list's "Exit"
        EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
        checkStep("the export's list left");
        return exported;
    };
    const QString lineBefore = main().edit2()->text();
    const QByteArray fresh = exportTheLinks();
    ASSERT_FALSE(HasFatalFailure());
    for (const JourneySong& s : journeySongs())
        ASSERT_TRUE(fresh.contains(s.midiLink().toUtf8())) << fresh.constData();
    watcher->take();

    // "Get subdirectory": the banks' own folders in "Select SubDir".
    const QString folder = journeySongs().at(2).subDir; // umlauts
    batch::ui::TForm9* opened = importWithFolderClicked(false, folder);
    ASSERT_NE(opened, nullptr);
    batch::ui::TForm9& songImport = *opened;
    ASSERT_TRUE(waitUntil([&] { return main().edit2()->text().contains(folder); }))
        << "the click did not filter the song list: " << qPrintable(main().edit2()->text());
    checkStep("a sub-folder chosen for the import");

    settings().WorkstationMidiDir.clear();
    watcher->take();
    click(&songImport, "Button1"); // "Execute"
    EXPECT_TRUE(waitUntil([&] { return !watcher->take().isEmpty(); })) << "the run was not refused";
    checkStep("the import refused");
    click(&songImport, "BitBtn1"); // its "Exit"
    ASSERT_TRUE(waitUntil([&] { return !songImport.isVisible(); }));
    expectNotBusyAfterClosing("Import FNR / MIDI / MP3");
    EXPECT_EQ(main().edit2()->text(), lineBefore);

    watcher->take();
    EXPECT_EQ(exportTheLinks(), fresh) << "after the refused import";
    const QStringList asked = watcher->take();
    EXPECT_TRUE(asked.filter(folder).isEmpty()) << qPrintable(asked.join('\n'));
    EXPECT_TRUE(watcher->unexpectedQuestions.isEmpty()) << qPrintable(watcher->unexpectedQuestions.join('\n'));
}

TEST_F(BatchTools, TheSongImportLeftByItsExitFreesTheTools)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    menu("MenuItem9"); // "Import FNR / MIDI / MP3"
    batch::ui::TForm9& songImport = *windows().Form9;
    EXPECT_TRUE(waitUntil([&] { return songImport.isVisible(); }));
    checkStep("song import opened");
    click(&songImport, "BitBtn1"); // its "Exit"
    EXPECT_TRUE(waitUntil([&] { return !songImport.isVisible(); }));
    expectNotBusyAfterClosing("Import FNR / MIDI / MP3");
    EXPECT_TRUE(program->launched.isEmpty()) << "nothing changed, yet the program restarts";
    checkStep("song import left by its Exit");
}

// Check Bank File in the real program over a bank whose length field is
// wrong, its result list left with the mouse, the repair answered Yes: under
// the repair question and under the note that names the repaired bank, the
// main window's buttons are drawn switched off, as the X server shows them
// (their pixels differ from the same buttons drawn on an idle window), not
// as if they could be pressed.
// Check Bank File's repair in the program's either language.
class BankRepairDrawing : public BatchTools, public ::testing::WithParamInterface<const char*> {};

TEST_P(BankRepairDrawing, TheRealProgramDrawsEveryButtonOffUnderTheBankRepair)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    if (QByteArray(GetParam()) == "DE") {
        switchToGerman();
        ASSERT_FALSE(HasFatalFailure());
    }
    const QString questionTitle = foundation::caption(" Question ");
    const QString noteTitle = foundation::caption("Note");
    // A Genos bank whose memory 3 links "I:/SONG/FEnd of the Road.mid", with
    // memory 1's length leading onto those letters: the repair gives back the
    // sound bank, memories 3 to 10 whole.
    const JourneySong& song = journeySongs().at(1);
    const QString badBank = bankPath(song);
    QList<QByteArray> memories;
    for (int m = 1; m <= 10; ++m) {
        const QByteArray n = QByteArray::number(m);
        memories << bankNameItem("Song " + n)
                        + bankTextItem(100, m == 3 ? QByteArray("I:/SONG/FEnd of the Road.mid")
                                                   : "I:/SONG/Song " + n + ".mid");
    }
    const QByteArray sound = rgstGenosBank(memories);
    QByteArray bad = sound;
    const qint64 first = memoryPos(sound, 1);
    bank::writeU16(bad, first + 4, quint16(sound.indexOf("FEnd of") - first - 6));
    writeFileBytes(badBank, bad);

    // Where the real program's controls lie: the same windows laid out by
    // the same code on a screen of the same size.
    QMenuBar* bar = main().menuBar();
    auto* popup = main().findChild<QMenu*>(QStringLiteral("MenuItem1"));
    auto* batch = main().findChild<QAction*>(QStringLiteral("MenuItem10"));
    auto* check = main().findChild<QAction*>(QStringLiteral("MenuItem12"));
    ASSERT_TRUE(bar && popup && batch && check && batch->menu());
    // "Menu" opens below its title, "Batch Processing" beside its item with
    // the first entry level with it.
    const QRect title = bar->actionGeometry(popup->menuAction());
    const QPoint menuTitle = bar->mapTo(&main(), title.center());
    const QPoint menuAt = bar->mapTo(&main(), title.bottomLeft());
    const QRect batchArea = popup->actionGeometry(batch);
    const QPoint batchItem = menuAt + batchArea.center();
    const QRect checkArea = batch->menu()->actionGeometry(check);
    const QPoint checkItem = menuAt
                             + QPoint(popup->sizeHint().width() + checkArea.center().x(),
                                      batchArea.top() + checkArea.center().y());
    QTableView* grid = control<QTableView>(&main(), "DBGrid1");
    const QRect gridArea(grid->mapTo(&main(), QPoint(0, 0)), grid->size());
    struct Place {
        QString name;
        QRect area;
    };
    // Every button of the main window that an idle window draws usable:
    // "Tag", "Clear filter", "Select SubDir", "Memory on", the navigator's.
    QList<Place> buttons;
    for (const QAbstractButton* button : main().findChildren<QAbstractButton*>()) {
        // "SpeedButton1" shows only while a record is edited.
        if (!button->objectName().isEmpty() && button->objectName() != QLatin1String("SpeedButton1")
            && button->isVisibleTo(&main()) && button->isEnabled()
            && button->width() > 6 && button->height() > 6)
            buttons.append({button->objectName(),
                            QRect(button->mapTo(&main(), QPoint(0, 0)), button->size()).adjusted(2, 2, -2, -2)});
    }
    ASSERT_GE(buttons.size(), 10);
    const bool foreignAsked = settings().setup.foreign;

    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow mainWindow = startTheRealProgram(x);
    ASSERT_NE(mainWindow.id, 0u);
    const auto said = [&] { return stackText(x) + QStringLiteral("; the program said: ") + real->output(); };
    const QImage idle = x.contents(mainWindow.id);
    ASSERT_FALSE(idle.isNull());
    // Where the window manager placed and framed it after it first showed.
    QPoint at = mainWindow.client.topLeft();
    const auto placed = [&] {
        for (const ClientWindow& w : x.stacking()) {
            if (w.id == mainWindow.id)
                at = w.client.topLeft();
        }
    };
    waitForSteadyStacking(x);
    placed();

    // A question of the real program, answered once it has the focus: Return
    // is its focused " Yes ", Tab and Return its " No ".
    const auto answer = [&](bool yes) {
        ClientWindow question;
        const bool shown = waitUntil([&] {
            question = shownWindow(x, questionTitle, 0);
            return question.id != 0 && x.activeWindow() == question.id;
        }, kStartWaitMs);
        if (!shown)
            return ClientWindow{};
        waitForSteadyContents(x, question.id);
        if (!yes)
            x.typeKey("Tab");
        x.typeKey("Return");
        waitUntil([&] { return shownWindow(x, questionTitle, 0).id != question.id; });
        return question;
    };
    // Which of the buttons are drawn as on the idle window, where no message
    // covers them.
    const auto drawnOn = [&](const ClientWindow& message) {
        QStringList on;
        int looked = 0;
        const QImage now = x.contents(mainWindow.id);
        for (const Place& b : buttons) {
            if (message.frame.intersects(b.area.translated(at)))
                continue;
            ++looked;
            if (now.copy(b.area) == idle.copy(b.area))
                on << b.name;
        }
        EXPECT_GE(looked, 2) << "the message covers the buttons: " << qPrintable(said());
        return on;
    };

    // "Menu", "Check Bank File", and Yes to checking the banks.
    ASSERT_TRUE(waitUntil([&] {
        // Each click once the menu it lands on has popped up; a menu left
        // open by a click the program did not take is closed.
        placed();
        x.click(at.x() + menuTitle.x(), at.y() + menuTitle.y());
        if (waitUntil([&] { return x.popupShownAt(at.x() + batchItem.x(), at.y() + batchItem.y()); }, 5000)) {
            x.click(at.x() + batchItem.x(), at.y() + batchItem.y());
            if (waitUntil([&] { return x.popupShownAt(at.x() + checkItem.x(), at.y() + checkItem.y()); }, 5000)) {
                x.click(at.x() + checkItem.x(), at.y() + checkItem.y());
                return true;
            }
        }
        x.typeKey("Escape");
        x.typeKey("Escape");
        return false;
    }, kStartWaitMs)) << qPrintable(said()) << " menu at " << menuTitle.x() << ',' << menuTitle.y() << " batch at "
                        << batchItem.x() << ',' << batchItem.y() << " check at " << checkItem.x() << ','
                        << checkItem.y() << " window at " << at.x() << ',' << at.y();
    ASSERT_NE(answer(true).id, 0u) << "no question whether to check: " << qPrintable(said());
    if (foreignAsked) {
        ASSERT_NE(answer(false).id, 0u) << "no question about _FOREIGN_: " << qPrintable(said());
    }

    // The result list over the grid, once drawn; the pointer passes into it
    // and out again.
    const QRect listOnScreen = gridArea.translated(at);
    ASSERT_TRUE(waitUntil([&] {
        const QImage shown = x.contents(mainWindow.id);
        return !shown.isNull() && shown.copy(gridArea) != idle.copy(gridArea);
    }, kStartWaitMs)) << "no result list: " << qPrintable(said());
    waitForSteadyContents(x, mainWindow.id);
    ClientWindow repairQuestion;
    ASSERT_TRUE(waitUntil([&] {
        x.movePointer(listOnScreen.center().x(), listOnScreen.center().y());
        waitUntil([] { return false; }, 200);
        x.movePointer(listOnScreen.center().x(), listOnScreen.top() - 40);
        return waitUntil([&] {
            repairQuestion = shownWindow(x, questionTitle, 0);
            return repairQuestion.id != 0;
        }, 3000);
    }, kStartWaitMs)) << "no repair question: " << qPrintable(said());
    ASSERT_TRUE(waitForSteadyContents(x, repairQuestion.id));
    waitForSteadyContents(x, mainWindow.id);
    EXPECT_EQ(drawnOn(repairQuestion).join(QStringLiteral(", ")).toStdString(), "")
        << "drawn as if enabled under the repair question";
    ASSERT_NE(answer(true).id, 0u) << qPrintable(said());

    // The note naming the repaired bank.
    ClientWindow note;
    ASSERT_TRUE(waitUntil([&] {
        note = shownWindow(x, noteTitle, 0);
        return note.id != 0;
    }, kStartWaitMs)) << "no note of the repair: " << qPrintable(said());
    ASSERT_TRUE(waitForSteadyContents(x, note.id));
    waitForSteadyContents(x, mainWindow.id);
    EXPECT_EQ(drawnOn(note).join(QStringLiteral(", ")).toStdString(), "")
        << "drawn as if enabled under the repair's note";
    EXPECT_EQ(readFileBytes(badBank), sound) << "the bank was not given back";
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, BankRepairDrawing, ::testing::Values("EN", "DE"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Check Bank File on the real program over the evening's banks, sound Genos
// banks of ten memories, among them one whose memory 10 links "I:/SONG/FEnd of
// the Road.mid" and one whose only fault is an item out of order, which no
// repair mends. The linked bank passes (its link is text); the other is listed, and
// leaving the list says that nothing needs repairing instead of asking to
// repair. Both banks keep their bytes.
TEST_F(BatchTools, CheckBankFileReadsBanksByTheirLengthsAndAsksOnlyWhereARepairChangesSomething)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    QList<QByteArray> memories;
    for (int m = 1; m <= 9; ++m) {
        const QByteArray n = QByteArray::number(m);
        memories << bankNameItem("Song " + n) + bankTextItem(100, "I:/SONG/Song " + n + ".mid");
    }
    // The evening's other banks, as a Genos saves them: ten memories each.
    for (const JourneySong& s : journeySongs())
        writeFileBytes(bankPath(s), rgstGenosBank(memories + QList<QByteArray>{bankNameItem("Song 10")}));
    memories << bankNameItem("Road") + bankTextItem(100, "I:/SONG/FEnd of the Road.mid");
    const QByteArray road = rgstGenosBank(memories);
    const QString roadFile = bankPath(journeySongs().at(0));
    writeFileBytes(roadFile, road);
    BankBuilder unordered = BankBuilder::genos().withTagBlock();
    unordered.memory({bankTextItem(5, "A.mid"), bankNameItem("Late")});
    for (int m = 2; m <= 10; ++m)
        unordered.memory(bankNameItem("M" + QByteArray::number(m)));
    const QByteArray late = unordered.build();
    const QString lateFile = bankPath(journeySongs().at(1));
    writeFileBytes(lateFile, late);

    // Where "Menu", its "Batch Processing" and that one's "Check Bank File" lie
    // in the main window (a sub-menu opens beside its item, its first entry
    // level with it), where the result list shows over the grid, and a point
    // outside it.
    QMenuBar* bar = main().menuBar();
    auto* popup = main().findChild<QMenu*>(QStringLiteral("MenuItem1"));
    auto* batchItem = main().findChild<QAction*>(QStringLiteral("MenuItem10"));
    auto* check = main().findChild<QAction*>(QStringLiteral("MenuItem12"));
    ASSERT_TRUE(bar && popup && batchItem && batchItem->menu() && check);
    QMenu* batchMenu = batchItem->menu();
    const QRect title = bar->actionGeometry(popup->menuAction());
    const QPoint menuTitle = bar->mapTo(&main(), title.center());
    const QPoint menuAt = bar->mapTo(&main(), title.bottomLeft());
    const QRect batchRow = popup->actionGeometry(batchItem);
    const QPoint batchAt = menuAt + batchRow.center();
    const QRect checkRow = batchMenu->actionGeometry(check);
    const QPoint checkItem =
        menuAt + QPoint(popup->sizeHint().width() + checkRow.center().x(),
                        batchRow.center().y() + checkRow.center().y()
                            - batchMenu->actionGeometry(batchMenu->actions().first()).center().y());
    const QWidget* grid = control<QWidget>(&main(), "DBGrid1");
    const QPoint inList = grid->mapTo(&main(), grid->rect().center());
    const QString logFile = settings().setup.dbFolder + QStringLiteral("/BankCheck.log");

    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow mainWindow = startTheRealProgram(x);
    ASSERT_NE(mainWindow.id, 0u);
    QPoint origin = mainWindow.client.topLeft();
    // The message windows by their titles (" Question ", "Note").
    const auto shownMessage = [&](const QString& title) {
        for (const ClientWindow& w : x.stacking()) {
            if (w.viewable && w.title.trimmed() == title)
                return w;
        }
        return ClientWindow{};
    };
    const auto questionShown = [&] { return shownMessage(QStringLiteral("Question")); };
    ClientWindow asked;
    int reached = 0;
    ASSERT_TRUE(waitUntil([&] {
        // Each click once the menu it lands on has popped up, where the window
        // stands now.
        origin = shownWindow(x, mainWindow.title, 0).client.topLeft();
        x.click(origin.x() + menuTitle.x(), origin.y() + menuTitle.y());
        const QPoint batchOn = origin + batchAt;
        const QPoint checkOn = origin + checkItem;
        if (waitUntil([&] { return x.popupShownAt(batchOn.x(), batchOn.y()); }, 5000)) {
            reached = std::max(reached, 1);
            x.click(batchOn.x(), batchOn.y());
            if (waitUntil([&] { return x.popupShownAt(checkOn.x(), checkOn.y()); }, 5000)) {
                reached = std::max(reached, 2);
                x.click(checkOn.x(), checkOn.y());
                if (waitUntil([&] { return (asked = questionShown()).id != 0; }, 5000))
                    return true;
            }
        }
        x.typeKey("Escape");
        x.typeKey("Escape");
        return false;
    }, kStartWaitMs)) << "menus reached: " << reached << "; " << qPrintable(stackText(x));
    // "Check the banks below …?" Yes, and "… of the _FOREIGN_ folder too?" when
    // Setup asks it.
    while (asked.id != 0) {
        waitUntil([&] { return x.activeWindow() == asked.id; });
        x.typeKey("Return");
        waitUntil([&] { return questionShown().id != asked.id; });
        waitUntil([&] { return (asked = questionShown()).id != 0; }, 2000);
    }
    ASSERT_TRUE(waitForSteadyContents(x, mainWindow.id));
    EXPECT_EQ(shownMessage(QStringLiteral("Note")).id, 0u) << "the check said every bank passed";

    // The pointer over the result list and away from it again.
    ClientWindow said;
    const auto answered = [&] {
        return (said = shownMessage(QStringLiteral("Note"))).id != 0 || questionShown().id != 0;
    };
    // The list must see the pointer come in before it can see it leave: a
    // program held up meanwhile takes both moves as one and sees neither, so
    // each try lets the pointer rest in the list longer.
    int restMs = 200;
    ASSERT_TRUE(waitUntil([&] {
        // An answer to an earlier try that came late on a busy machine counts.
        if (answered())
            return true;
        x.movePointer(origin.x() + inList.x(), origin.y() + inList.y());
        waitUntil([] { return false; }, restMs);
        restMs = qMin(2 * restMs, 3200);
        x.movePointer(origin.x() + menuTitle.x(), origin.y() + menuTitle.y());
        return waitUntil(answered, 2000);
    }, kStartWaitMs)) << "no note and no question once the pointer left the result list: " << qPrintable(stackText(x));
    EXPECT_EQ(questionShown().id, 0u) << "asked to repair what no repair changes: "
                                      << readFileBytes(logFile).constData();
    EXPECT_NE(said.id, 0u) << qPrintable(stackText(x));
    EXPECT_EQ(readFileBytes(roadFile), road);
    EXPECT_EQ(readFileBytes(lateFile), late);
    const QString log = QString::fromUtf8(readFileBytes(logFile));
    EXPECT_TRUE(log.contains(journeySongs().at(1).bank)) << qPrintable(log);
    EXPECT_FALSE(log.contains(journeySongs().at(0).bank)) << qPrintable(log);

    // The note answered once it has the keys: a loaded machine's window
    // manager may give them to it a moment later.
    EXPECT_TRUE(waitUntil([&] { return !answerNote(x); }, kStartWaitMs)) << qPrintable(stackText(x));
    x.close(mainWindow.id); // the title bar's close button runs Exit
    EXPECT_TRUE(real->waitForEnd(kRealEndWaitMs)) << "the process did not end on Exit";
}

} // namespace
} // namespace brenkolt::test
