// The stage: the real program's first start on an empty folder, Setup filled
// in, the keyboard's stick added as a new device configuration ("Add USB",
// each folder picked on the stick) and its folders made by "Create Dir", the
// banks copied from the stick into them and Create Database run through the
// import guide, then the evening's song list: filter, jump, and a memory
// double-clicked, which sends its FNR selection (bank MSB, bank LSB, program
// change on the Key/FNR channel) to the keyboard byte for byte and starts the
// viewer with the song's score.

#include "tests/journey/ui/journey_fixture.h"

#include "app/ui/performance_parts.h"
#include "perform/display_mode.h"
#include "perform/display_mode_state.h"
#include "platform/dbf/table.h"
#include "platform/desktop/desktop_windows.h"
#include "perform/performance_state.h"
#include "script/ui/tform17.h"
#include "midi/ui/beat_display_form.h"
#include "playlist/ui/tform18.h"
#include "platform/paths/paths.h"
#include "songdb/ui/song_grid.h"
#include "songdb/ui/tform26.h"
#include "tests/journey/x11_clients.h"
#include "tests/support/bank_builder.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>

#include <csignal>

namespace brenkolt::test {
namespace {

// Every file below `from` copied to the same place below `to`, as the file
// manager copies a folder's contents.
void copyFolderContents(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(source, target)) << qPrintable(target);
    }
}

// The settings file's text as written: Windows-1252, CR LF after each line.
QByteArray settingsText(const QStringList& lines)
{
    QByteArray text;
    for (const QString& line : lines)
        text += line.toLatin1() + "\r\n";
    return text;
}

TEST_F(Journey, StageFromAnEmptyFolderToAPerformedMemory)
{
    // The first start of the real program on an empty program folder.
    startAndExitTheRealProgram("first start on an empty folder");
    ASSERT_TRUE(QFile::exists(home.file(QStringLiteral("BrenkoltV13.ini"))));

    // The same program in this process, over the same folder.
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());

    // The keyboard's stick, as the computer shows it: a plain folder with the
    // keyboard's main folders, the banks in its Bank folder.
    QTemporaryDir stickDir;
    ASSERT_TRUE(stickDir.isValid());
    const QString stick = stickDir.path() + QStringLiteral("/USB-Stick J\u00FCrgen");
    for (const QString& folder : deviceFolderNames())
        ASSERT_TRUE(QDir().mkpath(stick + QLatin1Char('/') + folder));
    writeJourneyBanks(stick + QStringLiteral("/Bank"));

    // Setup: "Add USB" makes the stick a device configuration.
    openSetup();
    ASSERT_FALSE(HasFatalFailure());
    addDeviceConfiguration(stick);
    ASSERT_FALSE(HasFatalFailure());
    // Configuration 0, listed in Setup and in the main window.
    EXPECT_EQ(setup().comboBox(2)->currentText(), QStringLiteral("00_DirectoryV13.ini"));
    EXPECT_EQ(main().comboBox1()->currentText(), QStringLiteral("00"));
    const QString device = home.path() + QStringLiteral("Usb0");
    EXPECT_FALSE(QFileInfo::exists(device)) << "the folders come with Create Dir";
    chooseKeyboardType(stick);
    ASSERT_FALSE(HasFatalFailure());
    fillInSetup();
    ASSERT_FALSE(HasFatalFailure());

    // "Create Dir": the configuration's folders, as the memory locations
    // named them, with the bank and info folders' own sub-folders.
    const QString createQuestion = text("1137");
    const QStringList before = treeOf(device); // the Music Finder folder picked in Setup
    watcher->take();
    watcher->answer(createQuestion, true);
    click(&setup(), "Button21"); // "Create Dir"
    EXPECT_EQ(watcher->take(), QStringList{createQuestion});
    QStringList made = treeOf(device);
    for (const QString& old : before)
        made.removeAll(old);
    EXPECT_EQ(made.join(QLatin1Char('\n')).toStdString(),
              QStringList({"/Audio", "/Bank", "/Bank/DELETED", "/Bank/_FOREIGN_", "/DB", "/InfoFile",
                           "/InfoFile/_FOREIGN_", "/MIDI", "/MPad", "/PlayList", "/Style", "/Text"})
                  .join(QLatin1Char('\n'))
                  .toStdString());
    checkStep("device folders created");

    // Exit has nothing left to create, and the configuration is stored: its
    // folders on the computer and, for the Sync window, on the stick.
    leaveSetup();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(watcher->take().contains(createQuestion)) << "Exit offered to create folders Create Dir made";
    EXPECT_EQ(home.read(QStringLiteral("LastConfig.ini")), QByteArray("0\r\n"));
    QStringList stored;
    for (const char* folder : {"DB", "Bank", "MIDI", "Audio", "Style", "MPad", "Text", "PlayList"})
        stored << device + QLatin1Char('/') + QLatin1String(folder);
    for (const char* folder : {"Bank", "MIDI", "Style", "Audio", "MPad", "Text", "PlayList"})
        stored << stick + QLatin1Char('/') + QLatin1String(folder);
    EXPECT_EQ(home.read(QStringLiteral("0_DirectoryV13.ini")).toStdString(), settingsText(stored).toStdString());

    // Exit found no database and shows the import guide, which names the
    // Bank folder: the banks are copied from the stick into it as its first
    // way says, the scores into the PDF folder, and its "Create Database"
    // builds the database.
    songdb::ui::TForm26& guide = *windows().Form26;
    ASSERT_TRUE(guide.isVisible());
    EXPECT_TRUE(guide.Memo1->toPlainText().contains(settings().setup.bankFolder))
        << qPrintable(guide.Memo1->toPlainText());
    checkStep("import guide shown");
    copyFolderContents(stick + QStringLiteral("/Bank"), settings().setup.bankFolder);
    ASSERT_FALSE(HasFatalFailure());
    writeJourneyScores(settings().setup.pdfFolder);
    checkStep("banks copied in");
    createDatabase([&] { click(&guide, "Button5"); }); // "Create Database"
    ASSERT_FALSE(HasFatalFailure());
    // The new start reads the stored configuration back.
    EXPECT_EQ(settings().setup.bankFolder, device + QStringLiteral("/Bank"));
    EXPECT_EQ(settings().WorkstationBankDir, stick + QStringLiteral("/Bank"));
    ASSERT_TRUE(peer->waitUntilListening(*program->session->portSelection())) << "the keyboard never heard the program";
    songdb::ui::SongGrid& grid = *main().songGrid();
    QAbstractItemModel& rows = *grid.model();

    // Filter and jump.
    const int allRows = rows.rowCount();
    type(control<QLineEdit>(&main(), "Edit1"), QStringLiteral("Moon"));
    EXPECT_TRUE(waitUntil([&] { return rows.rowCount() > 0 && rows.rowCount() < allRows; }))
        << rows.rowCount() << " of " << allRows;
    click(&main(), "Button5"); // "Clear filter"
    EXPECT_TRUE(waitUntil([&] { return rows.rowCount() == allRows; }));
    // With "A_Shift" one letter, typed after a click into the emptied box,
    // finds the names beginning with its capital.
    QLineEdit* filter = control<QLineEdit>(&main(), "Edit1");
    const QPoint rightEnd(filter->width() - 4, filter->height() / 2);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent press(t, rightEnd, filter->mapToGlobal(rightEnd), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(filter, &press);
    }
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
    QCoreApplication::sendEvent(filter, &letter);
    EXPECT_EQ(filter->text().toStdString(), "D*");
    const int bankColumn = columnOf(rows, "BANK");
    EXPECT_TRUE(waitUntil([&] {
        if (rows.rowCount() == 0 || rows.rowCount() == allRows)
            return false;
        for (int r = 0; r < rows.rowCount(); ++r)
            if (!rows.index(r, bankColumn).data().toString().startsWith(u'D'))
                return false;
        return true;
    })) << qPrintable(gridText());
    click(&main(), "Button5"); // "Clear filter"
    EXPECT_TRUE(waitUntil([&] { return rows.rowCount() == allRows; }));
    checkStep("filtered");

    // The jump box: a song number and "Jump" make that song the current row.
    const int snrColumn = columnOf(rows, "SNR");
    ASSERT_GE(snrColumn, 0);
    const int target = allRows - 2;
    const QString number = rows.index(target, snrColumn).data().toString().trimmed();
    type(control<QLineEdit>(&main(), "Edit4"), number);
    click(&main(), "Button12"); // "Jump"
    EXPECT_EQ(grid.currentIndex().row(), target) << "jumped to song " << qPrintable(number);
    checkStep("jumped");

    // The panels the main window's buttons show, each whole on the screen
    // and on no other control: the folded-out window with its link lists and
    // the tag search over the grid.
    click(&main(), "BitBtn1");
    EXPECT_TRUE(control<QWidget>(&main(), "GroupBox1")->isVisible()) << "the window did not fold out";
    checkStep("main window folded out");
    click(&main(), "BitBtn1");
    checkStep("main window folded in");
    click(&main(), "Button17"); // "Tag"
    EXPECT_TRUE(control<QWidget>(&main(), "GroupBox13")->isVisible()) << "no tag search shown";
    checkStep("tag search shown");
    click(&main(), "Button17");
    checkStep("tag search closed");

    // Memories double-clicked: the keyboard hears exactly their selection,
    // the viewer shows the song's score. One in a sub-folder with "&" and
    // "!", one whose name and sub-folder hold umlauts.
    const struct {
        const char* bank;
        int memory;
    } performed[] = {{"Dancing Queen.S917.RGT", 2}, {"Sch\u00F6ne Stunden.S917.RGT", 1}};
    control(&main(), "ToggleBox2")->click(); // "Memory on": the memories under their banks
    ASSERT_TRUE(waitUntil([&] { return rows.rowCount() > allRows; })) << qPrintable(gridText());
    checkStep("memories shown");
    const int nrColumn = columnOf(rows, "NR");
    ASSERT_GE(nrColumn, 0);
    for (const auto& song : performed) {
        const QString bank = QString::fromUtf8(song.bank);
        SCOPED_TRACE(qPrintable(bank));
        const int row = gridRow(bank, song.memory);
        ASSERT_GE(row, 0) << "no row for memory " << song.memory << "\n" << qPrintable(gridText());
        const int nr = rows.index(row, nrColumn).data().toString().trimmed().toInt();
        ASSERT_GT(nr, 0);
        const int viewersBefore = int(viewerStarts().size());
        doubleClickIn(grid, rows.index(row, 2));
        const QList<QByteArray> sent = heard();
        EXPECT_EQ(hexLines(sent), hexLines(fnrSelection(5, nr, song.memory)))
            << qPrintable(watcher->take().join('\n'));
        EXPECT_TRUE(waitUntil([&] { return viewerStarts().size() > viewersBefore; })) << "no viewer started";
        EXPECT_EQ(viewerStarts().value(viewersBefore).toStdString(),
                  (settings().setup.pdfFolder + QLatin1Char('/') + bank.section(QLatin1Char('.'), 0, 0)
                   + QStringLiteral(".pdf"))
                      .toStdString());
        checkStep("memory performed");
    }
}

// The fold-out panels with a song chosen: its song link listed, a click on
// it shows memory 1's song data in the Data group, the voice view and back
// through folding in and out; every step whole on the small laptop's screen
// with no control on another.
TEST_F(Journey, TheFoldOutPanelsShowTheChosenSongsMemories)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    songdb::ui::SongGrid& grid = *main().songGrid();
    QAbstractItemModel& rows = *grid.model();
    const JourneySong& song = journeySongs().first();
    click(&main(), "BitBtn1"); // "Fold out"
    const int row = gridRow(song.bank);
    ASSERT_GE(row, 0) << qPrintable(gridText());
    clickIn(grid, rows.index(row, 2));
    QListWidget* songs = control<QListWidget>(&main(), "ListBox1");
    ASSERT_TRUE(waitUntil([&] { return songs->count() > 0; })) << "no song link listed";
    EXPECT_EQ(songs->item(0)->text(), QStringLiteral("1 ") + song.midiLink());
    EXPECT_EQ(control<QGroupBox>(&main(), "GroupBox4")->title(), QStringLiteral("Song A"));
    checkStep("folded out with the song's links");

    clickIn(*songs, songs->model()->index(0, 0));
    QGroupBox* data = control<QGroupBox>(&main(), "GroupBox11");
    EXPECT_TRUE(data->isVisible());
    EXPECT_TRUE(data->title().startsWith(QStringLiteral("Song A Midi Mem:1"))) << qPrintable(data->title());
    checkStep("song data shown");

    click(&main(), "Button2"); // "Voice"
    EXPECT_EQ(control<QPushButton>(&main(), "Button2")->text(), QStringLiteral("Style"));
    EXPECT_TRUE(control<QListWidget>(&main(), "ListBox10")->isVisible());
    EXPECT_EQ(control<QGroupBox>(&main(), "GroupBox4")->title(), QStringLiteral("Voice Left"));
    checkStep("voice view");
    click(&main(), "BitBtn1"); // folded in while the voices show
    checkStep("folded in from the voice view");
    click(&main(), "BitBtn1");
    EXPECT_EQ(control<QPushButton>(&main(), "Button2")->text(), QStringLiteral("Voice"));
    EXPECT_TRUE(songs->isVisible()) << "not back in the link view";
    EXPECT_EQ(control<QGroupBox>(&main(), "GroupBox4")->title(), QStringLiteral("Song A"));
    EXPECT_FALSE(control<QLineEdit>(&main(), "Edit6")->isVisible()) << "an empty split zone over the bar";
    checkStep("folded out again in the link view");

    // The keyboard saved the song again, now with a style whose split the
    // left hand shares and two parts on: the style's data and its zones.
    QByteArray style(17, '\0');
    style[0] = '\x01';
    style[2] = '\x7F'; // ACMP on
    style[6] = 54;     // F#2, the style split
    style[7] = 54;     // and the left split
    style[8] = 4;      // Fingered
    style[9] = 8;      // Main A
    const QByteArray on = QByteArray::fromHex("7F000000000064000000");
    QList<QByteArray> first = {bankNameItem(song.memories.first()), bankItem(7, style), bankItem(11, on),
                               bankItem(19, on), bankItem(28, QByteArray(5, '\0')),
                               bankTextItem(100, song.midiLink().toUtf8())};
    BankBuilder saved = BankBuilder::genos().withTagBlock("Evening");
    saved.memory(first);
    for (qsizetype m = 1; m < song.memories.size(); ++m)
        saved.memory({bankNameItem(song.memories[m]), bankItem(28, QByteArray(5, '\0'))});
    writeFileBytes(settings().setup.bankFolder + QLatin1Char('/') + song.subDir + QLatin1Char('/') + song.bank,
                   saved.build());
    clickIn(grid, rows.index(gridRow(song.bank), 2));
    QListWidget* styles = control<QListWidget>(&main(), "ListBox3");
    ASSERT_TRUE(waitUntil([&] { return styles->count() > 0; })) << "no style listed";
    clickIn(*styles, styles->model()->index(0, 0));
    EXPECT_EQ(data->title(), QStringLiteral("Style Mem:1 ACMP On"));
    EXPECT_EQ(control<QCheckBox>(&main(), "CheckBox3")->text(), QStringLiteral("Main_A"));
    EXPECT_EQ(control<QCheckBox>(&main(), "CheckBox10")->text(), QStringLiteral("Fingered"));
    QLineEdit* styleZone = control<QLineEdit>(&main(), "Edit5");
    QLineEdit* rightZone = control<QLineEdit>(&main(), "Edit7");
    EXPECT_TRUE(styleZone->isVisible() && styleZone->text().endsWith(QStringLiteral("F#2"))) << qPrintable(styleZone->text());
    EXPECT_TRUE(rightZone->isVisible() && rightZone->text().endsWith(QStringLiteral("G6"))) << qPrintable(rightZone->text());
    EXPECT_FALSE(control<QLineEdit>(&main(), "Edit6")->isVisible()) << "the shared split has one zone";
    checkStep("style data and split zones shown");

    click(&main(), "Button2"); // "Voice"
    QListWidget* right1 = control<QListWidget>(&main(), "ListBox11");
    ASSERT_GT(right1->count(), 0) << "no Right 1 voice listed";
    clickIn(*right1, right1->model()->index(0, 0));
    EXPECT_EQ(data->title(), QStringLiteral("Voice R1 Mem: 1 ACMP On"));
    EXPECT_EQ(control<QLabel>(&main(), "Label24")->text(), QStringLiteral("100"));
    checkStep("Right 1 voice data shown");
}

// Of two windows, the one the window manager stacks higher and gives the
// focus: the one in front of the other.
bool inFrontOf(const X11Clients& x, quint64 window, quint64 other)
{
    qsizetype at = -1;
    qsizetype otherAt = -1;
    const QList<ClientWindow> stack = x.stacking();
    for (qsizetype i = 0; i < stack.size(); ++i) {
        if (stack[i].id == window)
            at = i;
        if (stack[i].id == other)
            otherAt = i;
    }
    return at > otherAt && x.activeWindow() == window;
}

// The tick's interval and a moment for the window manager.
constexpr int kTickAndWindowManagerMs = 1000;

// Another program's window opened over the score, as a message of the
// desktop or a terminal would be.
class CoveredScore {
public:
    // `program`, a process of its own, is held still while the other window
    // is raised.
    CoveredScore(X11Clients& x, const QString& display, const ClientWindow& score, qint64 program = 0)
        : m_x(x), m_watch(display), m_score(score), m_program(program)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("BRK_FAKE_VIEWER_LOG"));
        m_other.setProcessEnvironment(environment);
        m_other.start(QStringLiteral(BRK_FAKE_VIEWER_PATH), {QStringLiteral("Band notes.txt")});
        m_cover = shownWindow(x, QStringLiteral("Band notes.txt - Fake Viewer"));
    }
    ~CoveredScore()
    {
        m_other.kill();
        m_other.waitForFinished(kWaitMs);
    }
    bool coverShown() const { return m_cover.id != 0; }
    // The other window clicked to the front, as the user does, and clicked
    // again where the window manager dropped the click. The program may
    // bring the score back at once: the raise is looked for among the window
    // manager's changes, however briefly it stood; a program of its own,
    // which a loaded machine may run before this process looks, is held
    // still until the raise is seen.
    bool raiseCover()
    {
        if (m_program)
            ::kill(pid_t(m_program), SIGSTOP);
        qsizetype seen = -1;
        waitUntil([&] {
            const qsizetype mark = m_watch.changes();
            m_x.activate(m_cover.id);
            seen = m_watch.waitForInFront(mark, m_cover.id, m_score.id, 2000);
            return seen >= 0;
        }, kStartWaitMs);
        if (m_program)
            ::kill(pid_t(m_program), SIGCONT);
        return look(seen);
    }
    // The score in front again since the last look.
    bool scoreComesBack() { return look(m_watch.waitForInFront(m_mark, m_score.id, m_cover.id, kStartWaitMs)); }
    // The other window still in front after a tick.
    bool coverStays()
    {
        waitUntil([] { return false; }, kTickAndWindowManagerMs);
        return inFrontOf(m_x, m_cover.id, m_score.id);
    }

private:
    X11Clients& m_x;
    StackingWatch m_watch;
    ClientWindow m_score;
    qint64 m_program = 0;
    ClientWindow m_cover;
    QProcess m_other;
    qsizetype m_mark = 0;

    bool look(qsizetype after)
    {
        if (after < 0)
            return false;
        m_mark = after;
        return true;
    }
};

// The evening's first song double-clicked in the grid, its score in a
// viewer on the X display and display mode over it, the keys caught by its
// hook there.
class OverTheScore : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        x11Desktop = true;
    }

    // The X display as the window manager sees it.
    X11Clients& x()
    {
        if (!m_x)
            m_x = std::make_unique<X11Clients>(display);
        EXPECT_TRUE(m_x->isOpen());
        return *m_x;
    }

    ClientWindow performTheFirstSong()
    {
        songdb::ui::SongGrid& grid = *main().songGrid();
        const JourneySong& song = journeySongs().first();
        const int row = gridRow(song.bank);
        EXPECT_GE(row, 0) << qPrintable(gridText());
        if (row < 0)
            return {};
        doubleClickIn(grid, grid.model()->index(row, 2));
        EXPECT_FALSE(heard().isEmpty()) << "the keyboard heard no song";
        EXPECT_TRUE(waitUntil([&] { return parts().display.DisplayModeActive; })) << "no display mode over the score";
        const QString scoreTitle = song.title() + QStringLiteral(".pdf - Fake Viewer");
        const ClientWindow score = shownWindow(x(), scoreTitle);
        EXPECT_NE(score.id, 0u) << "no viewer window " << qPrintable(scoreTitle);
        checkStep("score shown");
        return score;
    }

    app::ui::PerformanceParts& parts() { return *program->wiring->performance(); }

private:
    std::unique_ptr<X11Clients> m_x;
};

// In display mode the score stays in front: another window raised over the
// viewer gives way within the half-second housekeeping tick, except while
// the shortcut bar is being edited, where the musician works beside it.
TEST_F(OverTheScore, TheScoreComesBackInFrontOfAnotherWindowInDisplayMode)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    const ClientWindow score = performTheFirstSong();
    ASSERT_NE(score.id, 0u);
    X11Clients& x = this->x();
    app::ui::PerformanceParts& parts = this->parts();

    CoveredScore covered(x, display, score);
    ASSERT_TRUE(covered.coverShown()) << "the other window never showed";
    ASSERT_TRUE(covered.raiseCover()) << "the window manager did not raise the other window: " << qPrintable(stackText(x));
    EXPECT_TRUE(covered.scoreComesBack()) << "the score stayed behind: " << qPrintable(stackText(x));
    checkStep("score back in front");

    // Key O: the shortcut bar's edit mode; the other window may stay on top.
    x.typeKey("o");
    script::ui::TForm17& bar = *windows().Form17;
    ASSERT_TRUE(waitUntil([&] { return bar.Button1->isVisibleTo(&bar); })) << "the bar's edit mode did not open";
    ASSERT_TRUE(covered.raiseCover());
    EXPECT_TRUE(covered.coverStays()) << "the score was pushed over the window in use: " << qPrintable(stackText(x));
    checkStep("edit mode beside the other window");

    // "Mouse off, back to programme control": display mode again, the score in front.
    bar.Button1->click();
    EXPECT_TRUE(parts.display.DisplayModeActive);
    EXPECT_TRUE(covered.scoreComesBack()) << "the score stayed behind after the edit mode: " << qPrintable(stackText(x));
    checkStep("score back in front after the edit mode");

    parts.displayMode->KeyboardHookProc({platform::vk::kEscape, false, false});
    EXPECT_TRUE(waitUntil([&] { return main().isVisible(); })) << "the main window did not come back";
}

// The real program on the display, started on the evening's folder, and the
// first song chosen on the keyboard: its FNR number reported on the Key/FNR
// channel, its score shown in display mode.
class RealProgramOverTheScore : public Journey {
protected:
    ClientWindow chooseTheFirstSongOnTheKeyboard(X11Clients& x)
    {
        const JourneySong& song = journeySongs().first();
        const int fnr = 172;
        noteTheKeyboardsNumber(song, fnr);
        if (startTheRealProgram(x).id == 0)
            return {};
        const QString scoreTitle = song.title() + QStringLiteral(".pdf - Fake Viewer");
        // A choice made before the program listens is lost, and the keyboard
        // chooses again; a choice repeated while the first one's score is
        // still on its way performs the song twice.
        ClientWindow score;
        const bool shown = waitUntil([&] {
            chooseOnTheKeyboard(fnr);
            score = shownWindow(x, scoreTitle, kWaitMs);
            return score.id != 0;
        }, kStartWaitMs);
        EXPECT_TRUE(shown) << "no viewer window " << qPrintable(scoreTitle) << "; the program said: "
                           << qPrintable(real->output());
        return score;
    }

    // The evening prepared, then the real program started and the keyboard's
    // choice of the first song showing its score.
    ClientWindow scoreOfTheRealProgram(X11Clients& x)
    {
        prepareEvening();
        if (HasFatalFailure())
            return {};
        return chooseTheFirstSongOnTheKeyboard(x);
    }

    // That score with display mode's hooks in place: the pointer held.
    ClientWindow scoreInDisplayMode(X11Clients& x)
    {
        const ClientWindow score = scoreOfTheRealProgram(x);
        if (score.id == 0)
            return {};
        const bool held = waitUntil([&] { return x.pointerHoldShown(); }, kStartWaitMs);
        EXPECT_TRUE(held) << "display mode holds no pointer";
        return held ? score : ClientWindow{};
    }
};

// In display mode the score stays in front with the real program too.
TEST_F(RealProgramOverTheScore, TheRealProgramBringsTheScoreBackInFrontOfAnotherWindow)
{
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow score = scoreOfTheRealProgram(x);
    ASSERT_NE(score.id, 0u);
    {
        CoveredScore covered(x, display, score, real->pid());
        ASSERT_TRUE(covered.coverShown()) << "the other window never showed";
        ASSERT_TRUE(covered.raiseCover())
            << "the window manager did not raise the other window: " << qPrintable(stackText(x));
        // The bar's edit mode, in which the other window keeps the front, is
        // walked in-process above, where the journey can wait until the
        // program has entered it; from outside only a guessed wait could.
        EXPECT_TRUE(covered.scoreComesBack()) << "the score stayed behind: " << qPrintable(stackText(x))
                                              << "; the program said: " << qPrintable(real->output());
    }
    x.close(score.id);
}

// "r" over the score switches the script's run and says so in a timed note:
// with the real program the musician reads that note on the screen while it
// is up, over the score the key went to, not the score's pixels where the
// note should be.
TEST_F(RealProgramOverTheScore, TheScriptRunKeysNoteShowsOverTheScore)
{
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow score = scoreInDisplayMode(x);
    ASSERT_NE(score.id, 0u);
    // The score as drawn: two grabs alike.
    QImage scoreImage;
    ASSERT_TRUE(waitUntil([&] {
        const QImage now = x.contents(score.id);
        const bool steady = !now.isNull() && now == scoreImage;
        scoreImage = now;
        return steady;
    })) << "the score was never drawn";
    const WindowGrab grab(display, QStringLiteral("Note"), 700);
    x.typeKey("r");
    ASSERT_TRUE(waitUntil([&] { return grab.done(); }, kWaitMs));
    const QImage note = grab.image();
    ASSERT_FALSE(note.isNull()) << "no note on the screen: " << qPrintable(stackText(x)) << "; the program said: "
                                << qPrintable(real->output());
    note.save(home.file(QStringLiteral("r-note.png")));
    EXPECT_NE(dominantColour(note), dominantColour(scoreImage)) << "the note shows the score's pixels";
    EXPECT_TRUE(showsLetters(note)) << "no letters on the note";
    x.close(score.id);
}

// With the real program, keys and the button through the X server: two quick
// Page Ups over the score turn two pages back, and the right button after
// them one page on, not back once more. A button pressed just after a key,
// inside the program's pause after the key's turn, turns its page when the
// pause ends; three quick Page Downs while the shortcut bar holds the focus
// turn three pages. Nothing waits for a later press.
TEST_F(RealProgramOverTheScore, QuickPageKeysThenTheRightButtonTurnTheWayEachSays)
{
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow score = scoreInDisplayMode(x);
    ASSERT_NE(score.id, 0u);
    ASSERT_TRUE(waitUntil([&] { return x.activeWindow() == score.id; })) << qPrintable(stackText(x));
    // Display mode's key hook follows its pointer hold.
    waitUntil([] { return false; }, kTickAndWindowManagerMs);
    EXPECT_EQ(viewerKeysFor([&] {
                  x.typeKey("Prior");
                  x.typeKey("Prior");
              }, 2, kTickAndWindowManagerMs),
              "Prior Prior");
    EXPECT_EQ(viewerKeysFor([&] { x.click(score.client.center().x(), score.client.center().y(), 3); }, 1,
                            kTickAndWindowManagerMs),
              "Next")
        << "the program said: " << qPrintable(real->output());
    EXPECT_EQ(viewerKeysFor([&] {
                  x.typeKey("Prior");
                  x.click(score.client.center().x(), score.client.center().y(), 3);
              }, 2, kTickAndWindowManagerMs),
              "Prior Next")
        << "the program said: " << qPrintable(real->output());

    const ClientWindow bar = shownWindow(x, QStringLiteral("Shortcut keys top"));
    ASSERT_NE(bar.id, 0u) << qPrintable(stackText(x));
    // The program brings the score back in front within its tick: the keys
    // may go to either window, and each must turn one page all the same.
    x.activate(bar.id);
    waitUntil([&] { return x.activeWindow() == bar.id; });
    EXPECT_EQ(viewerKeysFor([&] {
                  for (int press = 0; press < 3; ++press)
                      x.typeKey("Next");
              }, 3, kTickAndWindowManagerMs),
              "Next Next Next")
        << "the program said: " << qPrintable(real->output());
    x.close(score.id);
}

// With the real program: "a" over the score, a double-click on a playlist,
// and while the note "The song was added…" is still up the pointer moved
// back out of "Add to playlist" and Esc pressed, as a quick hand does. Esc
// ends display mode whole once the note has gone: the score closed, "Add to
// playlist" down; no second Esc is needed.
TEST_F(RealProgramOverTheScore, EscAfterAddToPlaylistWhileItsNoteIsUpEndsDisplayModeWhole)
{
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    QFile made(playlistFile(QStringLiteral("Zugaben")));
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.write("TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n");
    made.close();
    const ClientWindow score = chooseTheFirstSongOnTheKeyboard(x);
    ASSERT_NE(score.id, 0u);
    ASSERT_TRUE(waitUntil([&] { return x.pointerHoldShown(); }, kStartWaitMs)) << "display mode holds no pointer";
    waitUntil([] { return false; }, kTickAndWindowManagerMs);

    const auto up = [&x](quint64 id) {
        for (const ClientWindow& window : x.stacking())
            if (window.id == id && window.viewable)
                return true;
        return false;
    };
    // "a", and a double-click on the list's first line, the one playlist,
    // once the window stands where the window manager placed it.
    ClientWindow addTo;
    ClientWindow note;
    for (int attempt = 0; attempt < 3 && note.id == 0; ++attempt) {
        if (addTo.id == 0 || !up(addTo.id)) {
            x.typeKey("a");
            shownWindow(x, QStringLiteral("Add to playlist"));
            waitUntil([] { return false; }, kTickAndWindowManagerMs);
            addTo = shownWindow(x, QStringLiteral("Add to playlist"), 0);
            if (addTo.id == 0)
                continue;
        }
        x.doubleClick(addTo.client.left() + 40, addTo.client.top() + 22);
        // Given again only when plainly not taken: a second one adds the song twice.
        note = shownWindow(x, QStringLiteral("Note"), kWaitMs);
    }
    ASSERT_NE(note.id, 0u) << "no note: " << qPrintable(stackText(x)) << "; the program said: "
                           << qPrintable(real->output());
    const QRect away = addTo.frame.united(note.frame);
    x.movePointer(qMax(0, away.left() - 40), qMax(0, away.top() - 40));
    x.typeKey("Escape");
    EXPECT_TRUE(waitUntil([&] { return !up(score.id) && !up(addTo.id); }))
        << "still up after Esc: " << qPrintable(stackText(x)) << "; the program said: " << qPrintable(real->output());
}

// A page-turner pedal sends Page Down, Right or Page Up as a key. In display
// mode the key reaches the score, which turns its page, and display mode's
// hook sees it too: one press must turn one page, as it does outside display
// mode, never two.
TEST_F(OverTheScore, OnePageKeyTurnsOnePageOfTheScore)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    const ClientWindow score = performTheFirstSong();
    ASSERT_NE(score.id, 0u);
    X11Clients& x = this->x();
    ASSERT_TRUE(waitUntil([&] { return x.activeWindow() == score.id; })) << qPrintable(stackText(x));
    for (const char* key : {"Next", "Right", "Prior", "Down"}) {
        SCOPED_TRACE(key);
        // The page timer's start, the viewer's activation and a posted key's way.
        EXPECT_EQ(viewerKeysFor([&] { x.typeKey(key); }, 1, kTickAndWindowManagerMs), key);
        EXPECT_TRUE(parts().display.DisplayModeActive);
    }
    // Two quick presses, the second while the program still pauses after the
    // first turn: two pages, and the second's waiting request turns none
    // later.
    EXPECT_EQ(viewerKeysFor([&] {
                  x.typeKey("Prior");
                  x.typeKey("Prior");
              }, 2, kTickAndWindowManagerMs),
              "Prior Prior");
    // A mouse button, which the hook keeps from the score, still turns one,
    // the way it says.
    EXPECT_EQ(viewerKeysFor([&] {
                  parts().displayMode->MouseHookProc({platform::mouse_msg::kRButtonDown});
                  parts().displayMode->MouseHookProc({platform::mouse_msg::kRButtonUp});
              }, 1, kTickAndWindowManagerMs),
              "Next");
    checkStep("pages turned");
}

// In a fresh program folder no place of the beat display is remembered: the
// performance shows it at the screen's left edge half-way down, clear of the
// viewer's title bar and buttons, and it stays there when the performance
// resets the beat counter.
TEST_F(OverTheScore, TheBeatDisplayKeepsOffTheViewersTitleBarInAFreshFolder)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(QPoint(settings().BeatDisplayLeft, settings().BeatDisplayTop), QPoint(0, 0));
    openSetup();
    ASSERT_FALSE(HasFatalFailure());
    if (!setup().checkBox(18)->isChecked())
        setup().checkBox(18)->click(); // "Beat On"
    leaveSetup();
    ASSERT_FALSE(HasFatalFailure());
    // The beat display's box at "Auto": the performance shows the bank's bar.
    ASSERT_EQ(main().comboBox3()->currentIndex(), 0);

    const ClientWindow score = performTheFirstSong();
    ASSERT_NE(score.id, 0u);
    X11Clients& x = this->x();
    midi::ui::BeatDisplayForm& beat = *program->wiring->beatDisplay();
    ASSERT_TRUE(beat.BeatDisplayExists()) << "no beat display with the performance";
    // As the window manager frames it, a moment after the performance.
    waitUntil([] { return false; }, kTickAndWindowManagerMs);
    const QRect frame = beat.window()->frameGeometry();
    const QSize screen = x.screenSize();
    EXPECT_EQ(frame.left(), 0);
    EXPECT_GT(frame.top(), screen.height() / 4) << "at " << frame.top() << ", over the viewer's title bar";
    EXPECT_LT(frame.bottom(), screen.height() * 3 / 4);
    checkStep("beat display shown");
}

// "a" over the score in a configuration made in Setup alone, as the first
// steps of the README make it (no Sync window, so no workstation folder):
// "Add to playlist" adds the song in the drive form of the device's Bank
// folder and says so.
TEST_F(OverTheScore, AddToPlaylistByItsKeyAddsTheSongAndSaysSo)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(platform::isFolderSet(settings().WorkstationBankDir)) << qPrintable(settings().WorkstationBankDir);
    const QByteArray header = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n";
    const QString list = playlistFile(QStringLiteral("Zugaben"));
    QFile made(list);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.write(header);
    made.close();

    const ClientWindow score = performTheFirstSong();
    ASSERT_NE(score.id, 0u);
    X11Clients& x = this->x();
    waitUntil([] { return false; }, 500);
    x.typeKey("a");
    playlist::ui::TForm18& addTo = *windows().Form18;
    ASSERT_TRUE(waitUntil([&] { return addTo.isVisible(); })) << "\"Add to playlist\" did not open";
    checkStep("Add to playlist open");
    const QList<QListWidgetItem*> found = addTo.ListBox1->findItems(QStringLiteral("Zugaben"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    addTo.ListBox1->setCurrentItem(found.first());
    watcher->take();
    doubleClickIn(*addTo.ListBox1, addTo.ListBox1->indexFromItem(found.first()));
    QStringList shown;
    EXPECT_TRUE(waitUntil([&] {
        shown += watcher->take();
        return !shown.isEmpty();
    })) << "no note";
    EXPECT_EQ(shown.join(QLatin1Char('\n')).toStdString(), text("19203").toStdString());

    const JourneySong& song = journeySongs().first();
    const QByteArray written = readFileBytes(list);
    const QByteArray entry = (song.bank.left(song.bank.lastIndexOf(QLatin1Char('.'))) + QLatin1Char('\t')
                              + addTo.ComboBox2->currentText() + QStringLiteral(":/Bank/") + song.subDir + QLatin1Char('/')
                              + song.bank + QStringLiteral("\tOFF\t"))
                                 .toUtf8();
    EXPECT_TRUE(written.startsWith(header) && written.contains(entry)) << written.constData() << "\nwanted "
                                                                      << entry.constData();
    checkStep("song added");
}

} // namespace
} // namespace brenkolt::test
