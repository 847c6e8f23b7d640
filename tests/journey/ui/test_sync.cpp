// Sync to the stick: the device configuration's stick is a plain folder;
// "Start" copies the computer's banks onto it byte for byte; after a bank is
// changed and another deleted on the computer, a second sync copies the
// change and asks before the deleted bank leaves the stick; a run that leaves
// case twins alone names them, and its first "Exit" closes the window.

#include "tests/journey/ui/journey_fixture.h"

#include "sync/ui/tform3.h"
#include "tests/support/bank_builder.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QMap>
#include <QRadioButton>

namespace brenkolt::test {
namespace {

// The banks below a folder with their bytes, by path below it.
QMap<QString, QByteArray> banksOf(const QString& folder)
{
    QMap<QString, QByteArray> banks;
    QDirIterator it(folder, {QStringLiteral("*.RGT"), QStringLiteral("*.rgt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        banks.insert(path.mid(folder.size()), readFileBytes(path));
    }
    return banks;
}

class Sync : public Journey {
protected:
    sync::ui::TForm3& window() { return *windows().Form3; }

    void syncTheBanks()
    {
        menu("MenuItem4"); // "Sync Comp.<>Workst."
        ASSERT_TRUE(waitUntil([&] { return window().isVisible(); }));
        if (!control<QCheckBox>(&window(), "CheckBox1")->isChecked())
            control<QCheckBox>(&window(), "CheckBox1")->click(); // the Bank row's "Sync"
        control<QRadioButton>(&window(), "RadioButton2")->click(); // from the computer
        checkStep("sync set up");
        click(&window(), "Button6"); // "Start"
        checkStep("synchronised");
        click(&window(), "BitBtn1"); // "Exit"
        EXPECT_TRUE(waitUntil([&] { return !window().isVisible(); }));
        expectNotBusyAfterClosing("the Sync window");
    }
};

TEST_F(Sync, TheStickGetsTheBanksByteForByteAndADeletionIsAskedFirst)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    const QString stick = configureTheStick() + QStringLiteral("/Bank");
    const QString computer = settings().setup.bankFolder;
    // The stick becomes this configuration's; copying onto it is confirmed,
    // and so is deleting what only the stick holds.
    watcher->answer(text("3253").section(QStringLiteral("%%%"), 0, 0), true);
    watcher->answer(text("3243"), true);
    watcher->answer(text("3250"), true);
    watcher->answer(text("3251"), true);
    syncTheBanks();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(banksOf(stick).keys(), banksOf(computer).keys()) << qPrintable(watcher->take().join('\n'));
    EXPECT_TRUE(banksOf(stick) == banksOf(computer)) << "a copy differs from its bank";

    // A bank changed, another deleted on the computer.
    const JourneySong& changed = journeySongs().at(1);
    const JourneySong& deleted = journeySongs().at(3);
    const QString changedPath = QLatin1Char('/') + changed.subDir + QLatin1Char('/') + changed.bank;
    const QString deletedPath = QLatin1Char('/') + deleted.subDir + QLatin1Char('/') + deleted.bank;
    writeFileBytes(computer + changedPath,
                   BankBuilder::genos().withTagBlock("Evening").memory(bankNameItem("Neu")).build());
    ASSERT_TRUE(QFile::remove(computer + deletedPath));
    watcher->take();
    syncTheBanks();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList said = watcher->take();
    EXPECT_TRUE(readFileBytes(stick + changedPath) == readFileBytes(computer + changedPath)) << "the change was not copied";
    EXPECT_FALSE(QFile::exists(stick + deletedPath)) << qPrintable(said.join('\n'));
    EXPECT_TRUE(said.join('\n').contains(text("3243")) || said.join('\n').contains(deleted.title()))
        << "the deletion was not asked: " << qPrintable(said.join('\n'));
    EXPECT_EQ(banksOf(stick).keys(), banksOf(computer).keys());
    EXPECT_TRUE(banksOf(stick) == banksOf(computer)) << "a copy differs from its bank";
}

// Two songs whose folders differ only in letter case cannot both go onto the
// stick: the run names them, and the first "Exit" afterwards closes the
// window and stores the stick's folders.
TEST_F(Sync, AfterARunThatLeftCaseTwinsAloneTheFirstExitCloses)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    const QString stick = configureTheStick();
    const QString midi = settings().setup.midiFolder;
    for (const char* folder : {"/Twins/", "/TWINS/"}) {
        QDir().mkpath(midi + QLatin1String(folder));
        writeFileBytes(midi + QLatin1String(folder) + QStringLiteral("Zwilling.mid"), QByteArray("MThd") + folder);
    }
    watcher->answer(text("3253").section(QStringLiteral("%%%"), 0, 0), true);
    watcher->answer(text("3243"), true);
    watcher->answer(text("3250"), true);
    watcher->answer(text("3251"), true);
    watcher->take();
    menu("MenuItem4"); // "Sync Comp.<>Workst."
    ASSERT_TRUE(waitUntil([&] { return window().isVisible(); }));
    for (const char* box : {"CheckBox1", "CheckBox2"}) // the Bank and MIDI rows' "Sync"
        if (!control<QCheckBox>(&window(), box)->isChecked())
            control<QCheckBox>(&window(), box)->click();
    control<QRadioButton>(&window(), "RadioButton2")->click(); // from the computer
    click(&window(), "Button6"); // "Start"
    const QString said = watcher->take().join('\n');
    EXPECT_TRUE(said.contains(QStringLiteral("/Twins/Zwilling.mid"))) << qPrintable(said);
    settings().WorkstationMidiDir.clear();
    click(&window(), "BitBtn1"); // "Exit"
    EXPECT_TRUE(waitUntil([&] { return !window().isVisible(); })) << qPrintable(watcher->take().join('\n'));
    EXPECT_EQ(settings().WorkstationMidiDir, stick + QStringLiteral("/MIDI"));
    expectNotBusyAfterClosing("the Sync window");
}

} // namespace
} // namespace brenkolt::test
