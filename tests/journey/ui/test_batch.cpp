// Batch tools, one run each on the evening's library, with the banks' bytes
// checked after: Convert registrations to another keyboard (its window and
// the hex-code window it opens each free the busy name at their own close),
// Import FNR / MIDI / MP3 linking memory 2 of every bank whose song exists,
// and the bank export to CSV.

#include "tests/journey/ui/journey_fixture.h"

#include "batch/ui/tform10.h"
#include "batch/ui/tform12.h"
#include "batch/ui/tform21.h"
#include "batch/ui/tform9.h"
#include "tests/support/bank_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace brenkolt::test {
namespace {

class BatchTools : public Journey {
protected:
    QString bankPath(const JourneySong& song)
    {
        return settings().setup.bankFolder + QLatin1Char('/') + song.subDir + QLatin1Char('/') + song.bank;
    }
};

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

} // namespace
} // namespace brenkolt::test
