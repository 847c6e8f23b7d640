// Exit and start again: after an evening's work (the configuration, the song
// tables, a playlist, a script), Exit ends the program, and the real program
// started on the folder and ended again leaves every file as it was; the
// program started once more shows the same settings, songs and playlist.

#include "tests/journey/ui/journey_fixture.h"

#include "script/script_editor.h"
#include "script/ui/tform16.h"
#include "songdb/ui/song_grid.h"

#include <QDirIterator>
#include <QListWidget>
#include <QMap>

namespace brenkolt::test {
namespace {

// Every file below the folder with its bytes; the viewer's log is the test's.
QMap<QString, QByteArray> filesOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(folder.size());
        if (relative != QLatin1String("viewer.log"))
            files.insert(relative, readFileBytes(path));
    }
    return files;
}

QStringList differences(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            changed << QStringLiteral("gone: ") + it.key();
        else if (after.value(it.key()) != it.value())
            changed << QStringLiteral("changed: ") + it.key();
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            changed << QStringLiteral("new: ") + it.key();
    }
    return changed;
}

TEST_F(Journey, ExitAndStartAgainKeepsEverythingAsItWasLeft)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());

    // A playlist and a script of the evening.
    buildPlaylist(QStringLiteral("Probe"), QStringLiteral("OFF"));
    ASSERT_FALSE(HasFatalFailure());
    menu("MenuItem22"); // "Monitor/Create scripts"
    script::ui::TForm16& scripts = *windows().Form16;
    ASSERT_TRUE(waitUntil([&] { return scripts.isVisible(); }));
    scripts.editor().scriptTable.setLines({QStringLiteral("00001: 90 3C 64"), QStringLiteral("00002: 80 3C 00")});
    program->dialogs.answers.push_back(home.file(QStringLiteral("YMS/Probe.yms")));
    click(&scripts, "Button2"); // "Save *.yms"
    click(&scripts, "BitBtn1"); // "Exit"
    expectNotBusyAfterClosing("the script window");
    checkStep("the evening's work done");

    const foundation::SetupValues setupLeft = settings().setup;
    const int songRows = main().songGrid()->model()->rowCount();

    // Exit ends the program, without a restart.
    click(&main(), "BitBtn8"); // "Exit"
    EXPECT_TRUE(waitUntil([&] { return program->terminations > 0; })) << "Exit did not end the program";
    EXPECT_TRUE(program->launched.isEmpty());
    EXPECT_TRUE(watcher->unexpectedQuestions.isEmpty()) << qPrintable(watcher->unexpectedQuestions.join('\n'));
    for (const platform::ProcessInfo& started : program->desktop().startedProcesses())
        program->desktop().terminateProcess(started.pid);
    program.reset();
    const QMap<QString, QByteArray> left = filesOf(home.path());

    // The real program on the folder, and Exit: every file as it was.
    startAndExitTheRealProgram("restart on the evening's folder");
    EXPECT_EQ(differences(left, filesOf(home.path())).join('\n').toStdString(), "");

    // And once more in this process: the same settings, songs and playlist.
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return main().songGrid()->model()->rowCount() == songRows; }));
    EXPECT_EQ(settings().setup.bankFolder, setupLeft.bankFolder);
    EXPECT_EQ(settings().setup.pdfFolder, setupLeft.pdfFolder);
    EXPECT_EQ(settings().setup.pdfViewer, setupLeft.pdfViewer);
    EXPECT_EQ(settings().setup.fnrChannel, setupLeft.fnrChannel);
    EXPECT_EQ(settings().setup.chordChannel, setupLeft.chordChannel);
    EXPECT_EQ(settings().setup.keyboardType, setupLeft.keyboardType);
    EXPECT_EQ(settings().setup.showPdfFile, setupLeft.showPdfFile);
    // No run is going on: no progress bar standing at "0%".
    EXPECT_FALSE(main().findChild<QWidget*>(QStringLiteral("ProgressBar1"))->isVisible());
    EXPECT_TRUE(waitUntil([&] {
        if (!main().listBox7()->isVisible())
            control(&main(), "Button9")->click(); // "Playlist"
        return main().listBox7()->isVisible();
    }));
    EXPECT_EQ(main().listBox7()->findItems(QStringLiteral("Probe"), Qt::MatchExactly).size(), 1);
    checkStep("started again");
}

// "Check update" unticked in Setup before the first Create Database, the
// window left with "Cancel" (the change stays in force and is to be saved by
// the next writing of the settings): the build's restart keeps it unticked,
// in the settings file and in Setup.
TEST_F(Journey, TheFirstCreateDatabaseKeepsCheckUpdateUntickedInSetup)
{
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());
    firstConfiguration();
    ASSERT_FALSE(HasFatalFailure());
    openSetup();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(setup().checkBox(14)->isChecked()); // "Check update", ticked in a new program
    setup().checkBox(14)->click();
    click(&setup(), "Button17"); // "Cancel"
    EXPECT_TRUE(waitUntil([&] { return !setup().isVisible(); }));
    expectNotBusyAfterClosing("Setup");
    EXPECT_FALSE(settings().setup.checkUpdate);
    copyBanksAndCreateDatabase();
    ASSERT_FALSE(HasFatalFailure());

    const QList<QByteArray> lines = readFileBytes(home.file(QStringLiteral("BrenkoltV13.ini"))).split('\n');
    ASSERT_GT(lines.size(), 81);
    EXPECT_EQ(lines.at(80).trimmed(), QByteArray("0")) << "line 81, \"Check update\"";
    EXPECT_FALSE(settings().setup.checkUpdate);
    openSetup();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(setup().checkBox(14)->isChecked());
}

} // namespace
} // namespace brenkolt::test
