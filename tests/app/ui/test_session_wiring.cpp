// The program's calls from Setup and Exit into the other subsystems, wired as
// main() wires them over the session, reach those subsystems; and the session's
// models outlive the windows that show them.

#include "foundation/last_config.h"
#include "foundation/settings_files.h"
#include "foundation/settings_lines.h"
#include "app/session.h"
#include "app/ui/main_song_list.h"
#include "app/ui/main_viewer_host.h"
#include "app/ui/performance_parts.h"
#include "app/ui/session_services.h"
#include "app/ui/song_database_link.h"
#include "app/ui/window_set.h"
#include "app/ui/window_wiring.h"
#include "midi/midi_in_handlers.h"
#include "perform/display_mode_state.h"
#include "perform/external_viewers.h"
#include "perform/fake_desktop_windows.h"
#include "perform/performance_state.h"
#include "midi/ui/beat_display_form.h"
#include "platform/dbf/table.h"
#include "playlist/playlist_format.h"
#include "playlist/ui/tform4.h"
#include "script/script_editor.h"
#include "script/ui/tform16.h"
#include "songdb/song_database.h"
#include "songdb/ui/song_database_service.h"
#include "songdb/ui/song_grid.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/app/ui/wired_keyboard_fixture.h"
#include "tests/support/qt_print.h"
#include "tests/support/song_table_builder.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace brenkolt::test {
namespace {

// Exercises calls that cross from one subsystem into another and checks them at the receiving end:
// song grid rows, running processes, files in the program folder, bytes at the output port. The
// ProgramWiring tests write the configuration and the last-configuration record before
// startProgram(), because the start reads them. The SessionOutlivesWindows tests destroy the
// windows, build new ones over the same session and look for what was left in it. Exit is mostly
// seen through the terminated flag; one test installs the system's terminate hook instead and runs
// the message loop.
TEST_F(ProgramWiring, SwitchingTheConfigurationInSetupClearsTheSongFilterAndListsItsPlaylists)
{
    writeConfigurationWithSongs(1);
    writeConfigurationWithSongs(2);
    // An empty file is enough for the list, which shows it as "Gig", the name without folder and
    // extension.
    home.write(QStringLiteral("Usb2/PlayList/Gig.tsv"), {});
    foundation::writeLastConfig(home.path(), 1);
    startProgram();
    openSongTable();
    main().findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("eatl"));
    // This proves that the filter really hides rows; without it the three rows expected after the
    // switch would say nothing.
    ASSERT_EQ(gridRows(), 1);
    windows->Form4->show();

    setup().comboBox(2)->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), the signal of a user's choice, so the handler
    // is called by hand.
    setup().ComboBox2Change();

    EXPECT_EQ(settings().setup.dbFolder, home.path() + QStringLiteral("Usb2/DB"));
    EXPECT_EQ(main().findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("*"));
    // The table's own filter is checked besides the edit field, since a field showing "*" could
    // still stand over a table that remains filtered.
    EXPECT_FALSE(session->songDatabase().Dbf1()->filterText().contains("eatl"));
    EXPECT_EQ(gridRows(), 3);
    QStringList names;
    const auto* playlists = main().findChild<QListWidget*>(QStringLiteral("ListBox7"));
    for (int i = 0; i < playlists->count(); ++i)
        names << playlists->item(i)->text();
    // The playlists come from the second configuration's folder, and the entry for a new list
    // stands after them.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Gig"), QLatin1String(playlist::kNewListItem)}));
    EXPECT_FALSE(windows->Form4->isVisible());
}

TEST_F(ProgramWiring, ReleasedSongTablesStayClosedUntilTheDatabaseOpensAgain)
{
    writeConfigurationWithSongs(1);
    foundation::writeLastConfig(home.path(), 1);
    startProgram();
    openSongTable();
    app::SetupServices& setupCalls = *sessionServices;
    EXPECT_TRUE(setupCalls.songTableActive());

    setupCalls.ReleaseSongTables();

    EXPECT_FALSE(setupCalls.songTableActive());
    // The grid has to let go of its rows together with the table, not just report the table as
    // closed.
    EXPECT_EQ(gridRows(), 0);
    // Opening goes through the database link and not through the Setup services, yet both must
    // agree on the state afterwards.
    link.OpenSongDatabase();
    EXPECT_TRUE(setupCalls.songTableActive());
    EXPECT_EQ(gridRows(), 3);
}

TEST_F(ProgramWiring, ExitEndsTheViewersTheProgramStartedAndNoOthers)
{
    writeConfiguration(1);
    foundation::writeLastConfig(home.path(), 1);
    startProgram();
    settings().ShowPdfFile = QLatin1Char('1');
    settings().ShowWordFile = QLatin1Char('1');
    settings().setup.pdfViewer = QStringLiteral("/usr/bin/pdfshow");
    settings().setup.docViewer = QStringLiteral("/usr/bin/docshow");
    const qint64 pdf = desktop.startProcess(settings().setup.pdfViewer, {QStringLiteral("/songs/a.pdf")});
    const qint64 doc = desktop.startProcess(settings().setup.docViewer, {QStringLiteral("/songs/a.txt")});
    // This process runs the same program as the PDF viewer above, so ending viewers by their
    // program path would take it down too. Only the process identity tells the two apart.
    const qint64 foreign = desktop.addForeignProcess(settings().setup.pdfViewer);
    foundation::PerformanceFlags& flags = wiring->performanceLink().flags();
    // The viewers were started directly on the fake desktop, so the flags that normally record a
    // start are set by hand. Exit has to clear them again.
    flags.PdfViewerStarted = true;
    flags.WordViewerStarted = true;

    main().BitBtn8Click(); // "Exit"

    EXPECT_TRUE(terminated);
    EXPECT_FALSE(desktop.isRunning(pdf));
    EXPECT_FALSE(desktop.isRunning(doc));
    EXPECT_TRUE(desktop.isRunning(foreign));
    EXPECT_FALSE(flags.PdfViewerStarted);
    EXPECT_FALSE(flags.WordViewerStarted);
}

TEST_F(ProgramWiring, SetupFindsAndClosesTheBeatDisplay)
{
    writeConfiguration(1);
    foundation::writeLastConfig(home.path(), 1);
    startProgram();
    app::SetupServices& setupCalls = *sessionServices;
    int left = -1;
    int top = -1;
    // Before the display has been shown there is no position to report, and the call says so by
    // returning false.
    EXPECT_FALSE(setupCalls.beatDisplayPosition(left, top));

    setupCalls.SetBeatSignatureCode(3);
    wiring->beatDisplay()->ShowBeatDisplay(120, 240, 3, 0);
    ASSERT_TRUE(wiring->beatDisplay()->BeatDisplayExists());
    ASSERT_TRUE(setupCalls.beatDisplayPosition(left, top));
    const QWidget* beat = wiring->beatDisplay()->window();
    // The comparison is with the window's real position and not with 120 and 240, so the test does
    // not depend on where the window system puts it.
    EXPECT_EQ(QPoint(left, top), beat->pos());
    EXPECT_EQ(wiring->inputHandlers().clock.BeatSignatureCode, 3);

    setupCalls.CloseBeatDisplay();
    EXPECT_FALSE(wiring->beatDisplay()->BeatDisplayExists());
    // After closing, the answer must be false again, as it was before the first showing, and not
    // the last known position.
    EXPECT_FALSE(setupCalls.beatDisplayPosition(left, top));
}

// A BrenkoltV13.ini emptied by a crash or a full disk: the program starts in
// its built-in colours, says so in an alert that can be read, and its Exit
// writes those colours, so the next start is not black either.
TEST_F(ProgramWiring, AnEmptiedSettingsFileStartsInTheBuiltInColours)
{
    // The texts are loaded before the start because the alert is looked up below by the file name
    // in its wording, not by its key.
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    writeConfiguration(1);
    foundation::writeLastConfig(home.path(), 1);
    // The file exists but holds no bytes, which is a different case from a first start without the
    // file.
    home.write(QStringLiteral("BrenkoltV13.ini"), QByteArray());
    foundation::ColourScheme builtIn;
    foundation::DefaultColors(builtIn);

    startProgram();

    const auto& records = messages.records();
    const auto alert = std::find_if(records.begin(), records.end(), [](const ScriptedMessages::Record& r) {
        return r.text.contains(QStringLiteral("BrenkoltV13.ini"));
    });
    // If no record matches, the failure prints the texts of all messages shown, and the iterator
    // is not dereferenced below.
    ASSERT_NE(alert, records.end()) << messages.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(alert->backColour, builtIn.ColorWarningBackgr);
    EXPECT_EQ(alert->fontColour, builtIn.ColorWarningFont);
    // The settings keep colours with red in the lowest byte: 0x0000FF gives QColor(255, 0, 0), and
    // 0xFF0000 gives blue.
    const auto colourOf = [](quint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); };
    QWidget* client = main().findChild<QWidget*>(QStringLiteral("ClientArea"));
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->palette().color(QPalette::Window), colourOf(builtIn.ColorBrenkolt));

    main().MenuItem2Click(); // Exit
    ASSERT_TRUE(terminated);
    foundation::Settings fresh = foundation::Settings::initial([](const QString& key) { return key; });
    // The reference is the file that untouched initial settings would produce, so the colour lines
    // are compared as text, including their number format.
    const QStringList newFile = foundation::newMainSettingsLines(fresh);
    const QStringList written =
        foundation::decodeSettingsLines(home.read(QStringLiteral("BrenkoltV13.ini")));
    ASSERT_EQ(written.size(), foundation::kMainLineCount);
    // Line numbers count from 1 and list indexes from 0, hence n - 1. The size assertion above
    // keeps these accesses within the list.
    for (int n = foundation::lineNumber(foundation::MainLine::FirstColour);
         n <= foundation::lineNumber(foundation::MainLine::LastBlockColour); ++n)
        EXPECT_EQ(written[n - 1], newFile[n - 1]) << "line " << n;
    EXPECT_EQ(written[foundation::lineNumber(foundation::MainLine::ColorWarningBackgr) - 1],
              QString::number(builtIn.ColorWarningBackgr));
}

// A start that a defective per-configuration file ends writes nothing into the
// program folder, not even the sample files the windows' wiring installs.
TEST_F(ProgramWiring, AStartEndedByADefectiveConfigurationWritesNothing)
{
    foundation::writeLastConfig(home.path(), 1);
    settingsFile.SetupFile(QLatin1Char('W')); // a BrenkoltV13.ini from an earlier run
    writeConfiguration(1);
    QByteArray nineLines;
    // The split takes away only '\n', so a '\r' stays with its line and the nine lines kept have
    // the same endings as before. Only the length of the file makes it defective.
    for (const QByteArray& line : home.read(foundation::configFileNameFor(1)).split('\n').mid(0, 9))
        nineLines += line + '\n';
    home.write(foundation::configFileNameFor(1), nineLines);
    // The snapshot is taken after the last preparation, so any difference found below comes from
    // the start itself.
    const QStringList before = treeOf(home.path());

    startProgram();

    EXPECT_TRUE(terminated);
    EXPECT_TRUE(prompts.boxes.join('\n').contains(QStringLiteral("  Defect!")));
    EXPECT_EQ(treeOf(home.path()), before);
}

// Exit ends the program whatever windows are still open: the beat display,
// which the player cannot close while "Pdf/Word setup" is off, stays open after
// the script window's Exit and must not keep the program running.
TEST_F(ProgramWiring, ExitEndsTheProgramWhileTheBeatDisplayIsShown)
{
    writeConfiguration(1);
    foundation::writeLastConfig(home.path(), 1);
    // The hook is replaced before the start, so that Exit really asks the application to quit
    // instead of only setting the fixture's flag.
    services.restart.terminate = app::RestartHooks::system().terminate;
    startProgram();
    ASSERT_FALSE(terminated);
    settings().setup.pdfWordSetup = false;

    main().MenuItem22Click(); // "Monitor/Create scripts"
    script::ui::TForm16& scriptWindow = *windows->Form16;
    ASSERT_TRUE(scriptWindow.isVisible());
    const int fourFour = scriptWindow.ComboBox1->findText(QStringLiteral("4/4"));
    scriptWindow.ComboBox1->setCurrentIndex(fourFour);
    // Setting the index does not emit activated(), so the signal is sent by hand to act as the
    // user's choice of 4/4, which brings up the beat display.
    emit scriptWindow.ComboBox1->activated(fourFour);
    ASSERT_TRUE(wiring->beatDisplay()->BeatDisplayExists());
    scriptWindow.BitBtn1->click(); // the script window's "Exit"
    // The case under test exists only if the display survives the script window's Exit; these
    // assertions stop the test if it does not.
    ASSERT_TRUE(wiring->beatDisplay()->BeatDisplayExists());
    ASSERT_TRUE(wiring->beatDisplay()->window()->isVisible());

    // Exit is pressed before the message loop runs, so the request to quit has to take effect once
    // exec() has started.
    main().BitBtn8Click(); // "Exit"

    // The message loop must end by itself; should it not, a bounded number of
    // turns of the loop ends it with another status.
    int turns = 0;
    QTimer guard;
    guard.setInterval(0);
    QObject::connect(&guard, &QTimer::timeout, [&turns] {
        // A timer with interval 0 fires about once per turn of the loop. Turn 500 ends it with
        // status 1, which the check for status 0 tells apart from a proper Exit.
        if (++turns == 500)
            QCoreApplication::exit(1);
    });
    guard.start();
    EXPECT_EQ(QApplication::exec(), 0) << "the program kept running after Exit";
    EXPECT_LT(turns, 500);
}

// The script is the session's: a script put into the script window is still
// there, and runs on the keyboard's clock, once every window has gone and the
// windows have been made anew over the same session.
class SessionOutlivesWindows : public WiredKeyboardTest {
protected:
    void SetUp() override
    {
        WiredKeyboardTest::SetUp();
        selection.checkOutputDevice(output, true);
        // Whatever ticking the port may have sent is dropped, so the tests count only the script's
        // own bytes.
        backend.clearSent();
    }

    void remakeWindows()
    {
        // The wiring is built over the windows, so it goes first. Both are gone before the new set
        // is made, which means that two sets of windows are not attached to the session at once.
        // Session, port selection and ports stay the same objects.
        wiring.reset();
        fixture.windows.reset();
        fixture.windows = std::make_unique<app::ui::WindowSet>(fixture.context, *fixture.session, fixture.services);
        wiring = std::make_unique<app::ui::WindowWiring>(fixture.context, *fixture.windows, fixture.settingsFile,
                                                         &selection, &ports);
    }
};

TEST_F(SessionOutlivesWindows, AScriptPutIntoItsWindowRunsFromTheNextMainWindow)
{
    const QStringList script = {"00000: ~ 0 4/4\t;Beat size display", "00001: * 1", "00002: 90 3C 64", "00003: * 2",
                                "00004: 90 3E 64"};
    script::ui::TForm16* scriptWindow = fixture.windows->Form16;
    scriptWindow->show();
    // The script is entered in the text field and not in the model, so the assertion below also
    // covers the way from the window into the session.
    scriptWindow->Memo1->setPlainText(script.join(QLatin1Char('\n')));
    // This reference stays valid across remakeWindows(), because the model belongs to the session,
    // which is not made anew.
    script::ScriptEditor& model = fixture.session->script();
    ASSERT_EQ(model.scriptTable.lines(), script);
    model.state.BankScriptActive = true; // as performing the bank leaves it
    scriptWindow->hide();

    remakeWindows();

    EXPECT_EQ(model.scriptTable.lines(), script);
    // The new window has to fill its field from the session, since nothing has been typed into it.
    EXPECT_EQ(fixture.windows->Form16->Memo1->toPlainText(), script.join(QLatin1Char('\n')));
    // Beat size, display and "RSC" are set through the new wiring and windows; with "RSC" off no
    // beat would resume the script.
    wiring->inputHandlers().clock.BeatSignatureCode = 4;
    wiring->beatDisplay()->ShowBeatDisplay(0, 0, 4, 0);
    fixture.windows->Form2->findChild<QCheckBox*>(QStringLiteral("CheckBox12"))->setChecked(true); // "RSC"
    play("fa");
    // MIDI clock sends 24 ticks to the quarter note, so this is one beat. It releases the line
    // under mark 1, and the next 24 ticks release the one under mark 2.
    play("f8", 24);
    EXPECT_EQ(backend.sent(output), QList<QByteArray>{QByteArray::fromHex("903C64")});
    play("f8", 24);
    EXPECT_EQ(backend.sent(output).size(), 2);
}

TEST_F(SessionOutlivesWindows, TheSongFilterAndPerformanceStateOutliveTheWindows)
{
    songdb::SongDatabase& database = fixture.session->songDatabase();
    // The three values are set on the session's objects and not through a window, so finding them
    // later shows that making windows does not reset them.
    database.filter().BankCondition = "BankExt=\"Beatles*\"";
    fixture.session->performance().SongSource = perform::kSourcePlaylist;
    fixture.session->display().DisplayModeActive = true;

    remakeWindows();

    // Comparing addresses shows that the new list uses the session's database itself and not a
    // copy with equal contents.
    EXPECT_EQ(&fixture.windows->Form2->songList().database(), &database);
    EXPECT_EQ(database.filter().BankCondition, QByteArray("BankExt=\"Beatles*\""));
    ASSERT_NE(wiring->performance(), nullptr);
    // These reads go through the new wiring, which must refer to the session's state and not start
    // with a fresh one.
    EXPECT_EQ(wiring->performance()->performance.SongSource, perform::kSourcePlaylist);
    EXPECT_TRUE(wiring->performance()->display.DisplayModeActive);
}

} // namespace
} // namespace brenkolt::test
