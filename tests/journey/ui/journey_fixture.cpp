// The set-up every journey shares and the steps every journey takes.

#include "tests/journey/ui/journey_fixture.h"

#include "app/startup.h"
#include "app/ui/main_song_list.h"
#include "app/ui/tform13.h"
#include "foundation/settings.h"
#include "platform/dbf/table.h"
#include "playlist/ui/playlist_navigator.h"
#include "playlist/ui/tform15.h"
#include "playlist/ui/tform4.h"
#include "songdb/ui/tform26.h"
#include "sync/ui/tform3.h"
#include "songdb/song_database.h"
#include "songdb/ui/song_grid.h"
#include "tests/journey/x11_clients.h"
#include "tests/support/bank_builder.h"
#include "tests/support/window_checks.h"

#include <QCheckBox>
#include <QToolButton>
#include <QRadioButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTableView>

#include <sys/mount.h>

namespace brenkolt::test {

// Plays a musician's session against the program in two forms: an in-process instance whose
// widgets are operated directly, and a separate real process that is seen and operated through an
// X11 connection. SetUp points the environment at the display and starts the MIDI peer,
// startInProcess creates the instance, and the step methods act on its windows, wait with
// waitUntil and mostly end in checkStep, which looks over layout, busy name and collected faults.
// The steps build on each other through `program`, `home` and the settings: configuration first,
// then banks and database, then playlists. A restart replaces `program`, so a reference to one of
// its windows must not be kept across it. Fatal assertions leave just the method they stand in,
// which is why callers ask HasFatalFailure between steps.
QString journeyDisplayState()
{
    return qEnvironmentVariable("BRK_JOURNEY_DISPLAY_STATE");
}

// Runs once before the suite's first SetUp, because the MIDI peer and the program both read the
// JACK server from the environment. The launcher's name is written after useTestJackServer, so it
// is the one that stands when both have spoken.
void Journey::SetUpTestSuite()
{
    midi::useTestJackServer();
    // The server of this journey's desk, which its launcher started.
    if (!qEnvironmentVariableIsEmpty("BRK_JOURNEY_JACK_SERVER"))
        qputenv("JACK_DEFAULT_SERVER", qgetenv("BRK_JOURNEY_JACK_SERVER"));
}

// The environment has to be complete before startInProcess or RealStart creates a program, as a
// child process takes it over at its start. An assertion that fails here leaves the later members
// null; TearDown still runs and copes with a null `program`.
void Journey::SetUp()
{
    QFile displayFile(journeyDisplayState() + QStringLiteral("/display"));
    // The state is tested for emptiness before the open, so that without a launcher the path
    // "/display" in the root folder is not read.
    ASSERT_TRUE(!journeyDisplayState().isEmpty() && displayFile.open(QIODevice::ReadOnly))
        << "no display of the journey's own: run the journeys through CTest, whose launcher"
           " (tests/journey/journey_launcher.sh) gives each one";
    // The launcher's file may end in a newline; left in, it would become part of the display's
    // name.
    display = QString::fromLatin1(displayFile.readAll()).trimmed();
    ASSERT_TRUE(runtime.isValid());
    // Owner only, mode 0700. startInProcess derives the single-instance server's name from this
    // folder, so it stays private to the user running the journey.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The viewers the program starts show on the private display and note
    // the document they were started with.
    qputenv("DISPLAY", display.toLocal8Bit());
    // The log lies in this journey's own home, so viewerLogLines counts the viewers of this
    // journey and not those of one running beside it.
    qputenv("BRK_FAKE_VIEWER_LOG", home.file(QStringLiteral("viewer.log")).toLocal8Bit());
    // The process id keeps the JACK client names of journeys that run at the same time apart. The
    // ports' names, by which fillInSetup finds the keyboard in the lists, come from this peer.
    peer = std::make_unique<midi::JackPeerProcess>(
        QStringLiteral("BrkJourneyKeyboard%1").arg(QCoreApplication::applicationPid()));
    const QString failure = peer->start();
    ASSERT_TRUE(failure.isEmpty()) << qPrintable(failure);
    watcher = std::make_unique<MessageWatcher>();
}

// The order matters: the viewers are known to the program's desktop, so they are ended while it
// still exists, then the program goes, then the watcher. The stick is unmounted last, before the
// fixture's members with the home folder are destroyed. MNT_DETACH takes the mount out of the tree
// even if something still holds a file on it open.
void Journey::TearDown()
{
    if (program) {
        for (const platform::ProcessInfo& started : program->desktop().startedProcesses())
            program->desktop().terminateProcess(started.pid);
    }
    program.reset();
    watcher.reset();
    if (!mountedStick.isEmpty())
        ::umount2(mountedStick.toLocal8Bit().constData(), MNT_DETACH);
}

QString stackText(const X11Clients& x)
{
    return stackText(x.stacking(), x.activeWindow());
}

// One line for failure messages, in the order of the stack, with a star before the active window:
// a Note over the main window reads "Brenkolt V | *Note". Windows that are not viewable are left
// out, so a stack of hidden windows gives an empty text.
QString stackText(const QList<ClientWindow>& stack, quint64 active)
{
    QStringList titles;
    for (const ClientWindow& w : stack) {
        if (w.viewable)
            titles << (w.id == active ? QStringLiteral("*") : QString()) + w.title;
    }
    return titles.join(QStringLiteral(" | "));
}

// Looks for an exact title among the viewable windows. If several carry it, the last in stacking
// order wins. Callers pass 0 for a look at the present state; a window with id 0 means it was not
// there in time.
ClientWindow shownWindow(const X11Clients& x, const QString& title, int ms)
{
    ClientWindow found;
    waitUntil([&] {
        for (const ClientWindow& w : x.stacking()) {
            if (w.viewable && w.title == title)
                found = w;
        }
        return found.id != 0;
    }, ms);
    return found;
}

QRgb dominantColour(const QImage& image)
{
    // The mask drops the alpha byte, so that pixels that differ in nothing but alpha count as one
    // colour. An image of 7 white and 3 black pixels gives 0xFFFFFF; an empty image gives 0, and
    // between equal counts the hash's order decides.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int px = 0; px < image.width(); ++px)
            ++counts[image.pixel(px, y) & 0xFFFFFF];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

// Compares the strip between the grid's left edge and the tree's with the window's background.
// With the grid at x 10 and the tree at x 30, the background is the commonest colour of columns 0
// to 9 and the strip is columns 10 to 29, both over the tree's height. The grid therefore has to
// start right of column 0, or there is nothing to sample. Both rectangles are in the coordinates
// of the window's grab.
void expectNoGridLeftOfTheTree(const X11Clients& x, quint64 window, const QRect& tree, const QRect& grid,
                               const char* road)
{
    ASSERT_TRUE(waitForSteadyContents(x, window)) << road << ": the Music Finder was never drawn whole";
    const QImage shown = x.contents(window);
    ASSERT_FALSE(shown.isNull()) << road;
    ASSERT_LT(grid.left(), tree.left());
    const QRect strip(grid.left(), tree.top(), tree.left() - grid.left(), tree.height());
    const QRgb background = dominantColour(shown.copy(QRect(0, tree.top(), grid.left(), tree.height())));
    int foreign = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int px = strip.left(); px <= strip.right(); ++px)
            foreign += (shown.pixel(px, y) & 0xFFFFFF) != background;
    // The grab is kept for a person to look at when the check is about to fail and BRK_GRAB_DIR
    // names a folder. The file is called after `road`, so each road needs a text that can serve as
    // a file name.
    if (foreign != 0 && !qEnvironmentVariableIsEmpty("BRK_GRAB_DIR"))
        shown.save(qEnvironmentVariable("BRK_GRAB_DIR") + QLatin1Char('/') + QString::fromLatin1(road) + ".png");
    EXPECT_EQ(foreign, 0) << road << ": " << foreign << " pixels of the grid show in the " << strip.width()
                          << "-px strip left of the tree";
}

// Counts dark pixels, grey below 80 of 255, and takes more than 40 of them for writing. This holds
// for dark letters on a lighter ground; the caller has to cut the image to a place where nothing
// else dark is drawn.
bool showsLetters(const QImage& image)
{
    qsizetype strokes = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int px = 0; px < image.width(); ++px)
            strokes += qGray(image.pixel(px, y)) < 80;
    return strokes > 40;
}

namespace {

// Whether two grabs differ by more than a text cursor's blink.
bool drawnAnew(const QImage& before, const QImage& after)
{
    // A missing grab or a changed size counts as drawn anew. waitForSteadyContents relies on this:
    // its first drawn grab is compared with a null image and so starts the clock.
    if (before.isNull() || after.isNull() || before.size() != after.size())
        return true;
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int px = 0; px < after.width(); ++px)
            changed += before.pixel(px, y) != after.pixel(px, y);
    // A blinking cursor 2 pixels wide and 20 high changes 40 pixels and passes as steady; 65
    // changed pixels do not.
    return changed > 64;
}

// Whether a grab shows a window the program has drawn. A window the window
// manager maps shows one flat colour until the program paints it, and a
// loaded machine's program may paint it seconds later: steady all that while,
// but not drawn.
bool drawnAtAll(const QImage& grab)
{
    // A window that cannot be grabbed counts as not drawn, which also keeps pixel(0, 0) below from
    // being read on a null image.
    if (grab.isNull())
        return false;
    const QRgb first = grab.pixel(0, 0);
    for (int y = 0; y < grab.height(); ++y)
        for (int px = 0; px < grab.width(); ++px)
            if (grab.pixel(px, y) != first)
                return true;
    return false;
}

} // namespace

// True once the window has been drawn and then kept its looks for 500 ms, so `ms` has to leave
// room for that. `last` is the grab the clock started from and not the latest one: small changes
// that each stay under drawnAnew's limit still add up against it and start the clock again.
bool waitForSteadyContents(const X11Clients& x, quint64 window, int ms)
{
    QImage last;
    QDeadlineTimer steadySince;
    return waitUntil([&] {
        const QImage now = x.contents(window);
        if (!drawnAtAll(now)) {
            // A window that turns flat again loses its earlier grab, so the next drawn one starts
            // a full 500 ms even if it looks the same as before.
            last = QImage();
            return false;
        }
        if (drawnAnew(last, now)) {
            last = now;
            steadySince = QDeadlineTimer(500);
            return false;
        }
        return steadySince.hasExpired();
    }, ms);
}

// Waits until the active window and the order of the viewable windows have stayed the same for 500
// ms. The snapshot is a text such as "7 3 5 7": window 7 is active, and 3, 5 and 7 are stacked in
// that order. Raising, mapping or activating a window changes it; moving or retitling one does
// not.
bool waitForSteadyStacking(const X11Clients& x, int ms)
{
    const auto snapshot = [&x] {
        QString shown = QString::number(x.activeWindow());
        for (const ClientWindow& w : x.stacking()) {
            if (w.viewable)
                shown += QLatin1Char(' ') + QString::number(w.id);
        }
        return shown;
    };
    // A default QDeadlineTimer has already expired. The empty `last` is what keeps the first look
    // from passing as steady, since a snapshot holds at least the active window's number.
    QString last;
    QDeadlineTimer steadySince;
    return waitUntil([&] {
        const QString now = snapshot();
        if (now != last) {
            last = now;
            steadySince = QDeadlineTimer(500);
            return false;
        }
        return steadySince.hasExpired();
    }, ms);
}

// Waits for the score window together with the pointer hold, answering any Note that comes in
// between. If the time runs out the result has id 0, even when the score itself was found but the
// hold was not.
ClientWindow displayModeOver(X11Clients& x, const QString& scoreTitle)
{
    ClientWindow score;
    const bool shown = waitUntil([&] {
        const ClientWindow note = shownWindow(x, QStringLiteral("Note"), 0);
        // A typed key goes to the window with the focus, so Return is held back until the Note is
        // the active one. Typed earlier it would land in whatever window lies below.
        if (note.id != 0 && x.activeWindow() == note.id) {
            x.typeKey("Return");
            // Waits for this very Note to go, by its id: the next round would otherwise type a
            // second Return while the first is still being worked on. A new Note with another id
            // ends the wait and is answered in the next round.
            waitUntil([&] { return shownWindow(x, QStringLiteral("Note"), 0).id != note.id; }, kWaitMs);
        }
        score = shownWindow(x, scoreTitle, 0);
        return score.id != 0 && x.pointerHoldShown();
    }, kViewerWindowWaitMs);
    return shown ? score : ClientWindow{};
}

// Moves from the in-process instance to a real process on the same home and runtime folder. The
// first one is ended through its own Exit and destroyed before the second starts, because a start
// probes that folder for a running instance. From here on `program` is null, so the steps that use
// its windows need startInProcess first.
ClientWindow Journey::startTheRealProgram(const X11Clients& x)
{
    click(&main(), "BitBtn8"); // "Exit"
    EXPECT_TRUE(waitUntil([&] { return program->terminations > 0; })) << "Exit did not end the program";
    program.reset();
    real = std::make_unique<RealStart>(home.path(), display, runtime.path());
    ClientWindow mainWindow;
    // The process id tells this program's window from others with a like title. The wait also ends
    // when the process does, so that a start that failed is reported at once, with its output, and
    // not after the whole time.
    waitUntil([&] {
        for (const ClientWindow& w : x.stacking()) {
            if (w.viewable && w.pid == real->pid() && w.title.startsWith(QLatin1String("Brenkolt V")))
                mainWindow = w;
        }
        return mainWindow.id != 0 || !real->running();
    }, kRealStartWaitMs);
    EXPECT_NE(mainWindow.id, 0u) << "no main window, the screen shows " << qPrintable(stackText(x))
                                 << "; the program said: " << qPrintable(real->output());
    // Its start goes on drawing the song grid after the window shows; a
    // click meanwhile would fall on a window still being laid out.
    if (mainWindow.id != 0) {
        EXPECT_TRUE(waitForSteadyContents(x, mainWindow.id)) << "the main window was never drawn whole";
    }
    return mainWindow;
}

// Here the local `program` is the separate process and hides the fixture's member of that name.
// The method checks a whole start and end: main window up, each window on the screen, no message
// shown, exit code 0.
void Journey::startAndExitTheRealProgram(const char* which)
{
    SCOPED_TRACE(which);
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen()) << qPrintable(display);
    RealStart program(home.path(), display, runtime.path());
    ClientWindow mainWindow;
    const bool shown = waitUntil([&] {
        for (const ClientWindow& w : x.stacking()) {
            if (w.pid == program.pid() && w.viewable && w.title.startsWith(QLatin1String("Brenkolt V")))
                mainWindow = w;
        }
        return mainWindow.id != 0 || !program.running();
    }, kRealStartWaitMs);
    ASSERT_TRUE(shown && mainWindow.id != 0) << "no main window; the program said: " << qPrintable(program.output());
    const QRect screen(QPoint(0, 0), x.screenSize());
    const QList<ClientWindow> stack = x.stacking();
    // The index is needed besides the window: the list runs from the bottom of the stack to the
    // top, so a message is uncovered if it stands at size - 1.
    for (qsizetype i = 0; i < stack.size(); ++i) {
        const ClientWindow& w = stack[i];
        if (w.pid != program.pid() || !w.viewable)
            continue;
        EXPECT_TRUE(screen.contains(w.frame)) << qPrintable(w.title) << " off the screen: " << w.frame.x() << ','
                                              << w.frame.y() << ' ' << w.frame.width() << 'x' << w.frame.height();
        // A start that has something to say shows it, and shows it on top.
        const QStringList messageTitles = {QStringLiteral("Note"), QStringLiteral("Question"),
                                           QStringLiteral("Message"), QStringLiteral("Brenkolt")};
        if (messageTitles.contains(w.title.trimmed())) {
            ADD_FAILURE() << "the start shows a message: " << qPrintable(w.title);
            EXPECT_EQ(i, stack.size() - 1) << "a message is covered";
        }
    }

    x.close(mainWindow.id); // the title bar's close button runs Exit
    // close() is a request the program answers in its own time, so the end is waited for before
    // the exit code is read.
    EXPECT_TRUE(program.waitForEnd(kRealEndWaitMs)) << "the process did not end on Exit";
    EXPECT_EQ(program.exitCode(), 0) << qPrintable(program.output());
}


// Brings a test to the point where a musician could start playing. The order is forced: the
// configuration names the folders the banks are copied into, and the database is built from those
// banks.
void Journey::prepareEvening()
{
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());
    firstConfiguration();
    ASSERT_FALSE(HasFatalFailure());
    copyBanksAndCreateDatabase();
    ASSERT_FALSE(HasFatalFailure());
    // Creating the database has restarted the program, so the port is asked of the new instance's
    // session. Messages sent before the peer listens on it would be lost to the test.
    ASSERT_TRUE(peer->waitUntilListening(*program->session->portSelection())) << "the keyboard never heard the program";
}

// The button is sought by object name; without one nothing is clicked. QPushButton::click does
// nothing on a disabled button, so a step has to check the outcome and not count on the click. The
// events are run afterwards so that queued work is done before the next look.
void Journey::click(QWidget* window, const char* name)
{
    if (QPushButton* button = control(window, name))
        button->click();
    QCoreApplication::processEvents();
}

void Journey::menu(const char* name)
{
    // Sought below the main window by object name. A missing action ends this method with a fatal
    // failure, but not the caller, which goes on unless it asks HasFatalFailure.
    QAction* action = main().findChild<QAction*>(QLatin1String(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
    QCoreApplication::processEvents();
}

// The whole old text is selected first, so the insert replaces it and does not add to it. setText
// would not send textEdited, which slots listening for a user's typing need. editingFinished is
// not sent either; buildPlaylist emits it itself where it is wanted.
void Journey::type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    edit->insert(text); // as typed: textEdited and textChanged
    QCoreApplication::processEvents();
}

namespace {

// Item views take their mouse events on the viewport, so the events go there, at the middle of the
// item in viewport coordinates. The item must be scrolled into sight for that point to lie in the
// viewport. A release carries no held button, because Qt reports the buttons as they are after the
// event.
void mouseIn(QAbstractItemView& view, const QModelIndex& index, std::initializer_list<QEvent::Type> events)
{
    const QPoint at = view.visualRect(index).center();
    QWidget* viewport = view.viewport();
    for (QEvent::Type t : events) {
        QMouseEvent event(t, at, viewport->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    }
    QCoreApplication::processEvents();
}

} // namespace

void Journey::doubleClickIn(QAbstractItemView& view, const QModelIndex& index)
{
    // The sequence Qt delivers for a real double-click: the second press arrives as
    // MouseButtonDblClick, between two releases. Views that act on the first press or release get
    // their turn as well.
    mouseIn(view, index,
            {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
             QEvent::MouseButtonRelease});
}

void Journey::clickIn(QAbstractItemView& view, const QModelIndex& index)
{
    mouseIn(view, index, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
}

// Matches the column's header text as shown, exactly and with the first hit winning; -1 when no
// column has it.
int Journey::columnOf(const QAbstractItemModel& model, const char* name)
{
    for (int c = 0; c < model.columnCount(); ++c) {
        if (model.headerData(c, Qt::Horizontal).toString() == QLatin1String(name))
            return c;
    }
    return -1;
}

// The middle of the row's third column, in the main window's coordinates. doubleClickInTheRealGrid
// adds the real window's position to it, so it has to be read while the in-process window shows
// the same grid in the same layout.
QPoint Journey::placeOfGridRow(int row)
{
    songdb::ui::SongGrid& grid = *main().songGrid();
    return grid.viewport()->mapTo(&main(), grid.visualRect(grid.model()->index(row, 2)).center());
}

// Repeats the double-click until the program has answered with a new viewer or a Note. With the
// client area at (40, 60) and the row at (200, 150), the click falls at (240, 210). The area is
// read anew for each try, as the window may have moved. A Note still open from an earlier step
// would count as the answer, so it has to be gone before the call.
bool Journey::doubleClickInTheRealGrid(X11Clients& x, const ClientWindow& mainWindow, const QPoint& rowAt)
{
    const qsizetype viewersBefore = viewerStarts().size();
    return waitUntil([&] {
        const QRect area = shownWindow(x, mainWindow.title, 0).client;
        x.doubleClick(area.left() + rowAt.x(), area.top() + rowAt.y());
        return waitUntil([&] {
            return viewerStarts().size() > viewersBefore || shownWindow(x, QStringLiteral("Note"), 0).id != 0;
        }, 5000);
    }, kStartWaitMs);
}

// Gives the row of a bank, or of one of its memories; memory 0 asks for the bank row itself, and
// -1 means not found. Say bank "Pop" stands in row 4 with BSNR 12 and its memories in rows 5 to 8:
// for memory 3 the inner loop runs down while BSNR is 12 and returns the row whose MEM reads 3.
// MEM is compared as a number, so "03" matches too.
int Journey::gridRow(const QString& bank, int memory)
{
    // A bank row ("BF") names its bank; its memory rows follow with the
    // memory's name and the bank row's song number in BSNR.
    const QAbstractItemModel& rows = *main().songGrid()->model();
    const auto cell = [&](int row, const char* column) {
        return rows.index(row, columnOf(rows, column)).data().toString().trimmed();
    };
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (cell(row, "REG") != QLatin1String("BF") || cell(row, "BANK") != bank)
            continue;
        if (memory == 0)
            return row;
        const QString bankSnr = cell(row, "BSNR");
        // The change of BSNR marks the end of the bank's block. If the memory is not in it, the
        // outer loop goes on to a later bank row of the same name.
        for (int m = row + 1; m < rows.rowCount() && cell(m, "BSNR") == bankSnr; ++m) {
            if (cell(m, "REG") != QLatin1String("BF") && cell(m, "MEM").toInt() == memory)
                return m;
        }
    }
    return -1;
}

// The grid as text, the header first and then a line for each row, with cells parted by a bar. It
// is meant for failure messages and needs the grid to have its model already.
QString Journey::gridText()
{
    const QAbstractItemModel& rows = *main().songGrid()->model();
    QStringList lines;
    QStringList header;
    for (int c = 0; c < rows.columnCount(); ++c)
        header << rows.headerData(c, Qt::Horizontal).toString();
    lines << header.join(QLatin1Char('|'));
    for (int r = 0; r < rows.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rows.columnCount(); ++c)
            cells << rows.index(r, c).data().toString().trimmed();
        lines << cells.join(QLatin1Char('|'));
    }
    return lines.join(QLatin1Char('\n'));
}

// The look taken after a step: layout of each visible window, the busy name and the faults the
// watcher gathered. It uses EXPECT for these, so a step's flaw is reported and the journey goes
// on. Message windows are passed over, since the watcher deals with those.
void Journey::checkStep(const char* step)
{
    SCOPED_TRACE(step);
    QCoreApplication::processEvents();
    bool toolShown = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || isMessageWindow(window))
            continue;
        // Any visible window besides the main one and the messages may account for a busy name,
        // which is tested after the loop.
        if (window != &main())
            toolShown = true;
        // Each overlap once, at the first step that shows it.
        QStringList overlaps;
        // The tag search's lists open over the song grid on purpose, beside
        // the columns a song is picked by and under the column titles.
        static const QList<AllowedOverlay> onPurpose = {
            {QStringLiteral("Panel4"), QStringLiteral("DBGrid1")},   {QStringLiteral("ListBox14"), QStringLiteral("DBGrid1")},
            {QStringLiteral("Edit19"), QStringLiteral("DBGrid1")},   {QStringLiteral("Panel5"), QStringLiteral("DBGrid1")},
            {QStringLiteral("ListBox15"), QStringLiteral("DBGrid1")}, {QStringLiteral("Edit18"), QStringLiteral("DBGrid1")},
            // The split display draws its zones over the Data group's bar.
            {QStringLiteral("Edit5"), QStringLiteral("Edit9"), QStringLiteral("GroupBox11")},
            {QStringLiteral("Edit6"), QStringLiteral("Edit9"), QStringLiteral("GroupBox11")},
            {QStringLiteral("Edit7"), QStringLiteral("Edit9"), QStringLiteral("GroupBox11")},
            {QStringLiteral("Edit8"), QStringLiteral("Edit9"), QStringLiteral("GroupBox11")},
        };
        // reportedOverlaps lasts for the whole journey: an overlap that stays on the screen
        // through ten steps fails the first and is silent in the other nine. It is kept as the
        // full text, so the same pair overlapping in a different way counts as new.
        for (const QString& overlap : overlappingControls(window, onPurpose)) {
            if (!reportedOverlaps.contains(overlap))
                overlaps << overlap;
            reportedOverlaps.insert(overlap);
        }
        EXPECT_TRUE(overlaps.isEmpty()) << "controls on each other:\n" << qPrintable(overlaps.join(QLatin1Char('\n')));
        // This is Qt's own idea of the frame and of the space free of panels;
        // expectFramesOnTheScreen below asks the X server for the same windows.
        const QRect screen = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        if (screen.contains(frame))
            continue;
        ADD_FAILURE() << qPrintable(QStringLiteral("%1 (%2) off the screen at %3,%4 %5x%6")
                                        .arg(window->objectName(), window->windowTitle())
                                        .arg(frame.x())
                                        .arg(frame.y())
                                        .arg(frame.width())
                                        .arg(frame.height()));
    }
    expectFramesOnTheScreen();
    const QString busy = main().ActiveFunctionName;
    EXPECT_TRUE(busy.isEmpty() || toolShown) << "the busy name \"" << qPrintable(busy) << "\" outlived its window";
    EXPECT_TRUE(watcher->faults.isEmpty()) << qPrintable(watcher->faults.join(QLatin1Char('\n')));
    // Cleared after the report, so that a fault is charged to the step it happened in and not to
    // the following ones too.
    watcher->faults.clear();
}

// The window manager's own view of the windows, as the musician sees them:
// each frame whole on the screen, its bottom border included. It places and
// frames a window in its own time, so the frames are read once they stop
// moving.
void Journey::expectFramesOnTheScreen()
{
    // A connection of its own, opened for this check, so that what is read is the server's state
    // and not what Qt remembers.
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen()) << qPrintable(display);
    const QRect screen(QPoint(0, 0), x.screenSize());
    for (const ClientWindow& w : steadyFrames(x)) {
        if (!screen.contains(w.frame))
            ADD_FAILURE() << qPrintable(QStringLiteral("\"%1\" framed off the screen at %2 (the screen %3x%4)")
                                            .arg(w.title, rectText(w.frame))
                                            .arg(screen.width())
                                            .arg(screen.height()));
    }
}

// Reads this process's viewable windows until three looks in a row equal the one before. With a
// pause of 30 ms a look, that takes at least about 90 ms; after 50 looks, about 1.5 s, the last
// reading is returned even if the windows still move.
QList<ClientWindow> Journey::steadyFrames(const X11Clients& x)
{
    const qint64 self = QCoreApplication::applicationPid();
    const auto ours = [&] {
        QList<ClientWindow> windows;
        for (const ClientWindow& w : x.stacking()) {
            if (w.pid == self && w.viewable)
                windows << w;
        }
        return windows;
    };
    // Compared in stacking order, so a window being raised counts as movement just as a changed
    // frame does.
    const auto same = [](const QList<ClientWindow>& a, const QList<ClientWindow>& b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a[i].id != b[i].id || a[i].frame != b[i].frame)
                return false;
        }
        return true;
    };
    QList<ClientWindow> last = ours();
    for (int steady = 0, looks = 0; steady < 3 && looks < 50; ++looks) {
        QDeadlineTimer pause(30);
        // Events are run during the pause because the windows belong to this very thread: with the
        // loop standing still they could not answer the window manager, and their frames would
        // look steady too early.
        while (!pause.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const QList<ClientWindow> now = ours();
        steady = same(now, last) ? steady + 1 : 0;
        last = now;
    }
    return last;
}

void Journey::waitForSteadyFrames()
{
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen()) << qPrintable(display);
    // The frames themselves are not needed here; the wait inside steadyFrames is the point.
    steadyFrames(x);
}

void Journey::expectNotBusyAfterClosing(const char* window)
{
    QCoreApplication::processEvents();
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty())
        << "after " << window << "'s close the busy name \"" << qPrintable(main().ActiveFunctionName) << "\" stays";
}

// Collects what the keyboard received until a pause of `quietMs`. The first message gets the
// longer `firstWaitMs`, as the program may need time to react. With 5000 and 200, messages at 0,
// 50 and 100 ms are returned together at about 300 ms, and a silent program gives an empty list
// after 5 s. An empty message stands for "nothing came in time".
QList<QByteArray> Journey::heard(int firstWaitMs, int quietMs)
{
    // The program's input and timers run on this thread: its event loop
    // turns while the keyboard is asked what it received.
    const auto next = [this](int waitMs) {
        QDeadlineTimer deadline(waitMs);
        QByteArray message;
        while (message.isEmpty() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            message = peer->received(10);
        }
        return message;
    };
    QList<QByteArray> messages;
    for (QByteArray message = next(firstWaitMs); !message.isEmpty(); message = next(quietMs))
        messages << message;
    return messages;
}

// The three MIDI messages that select a number: bank select as controllers 0x00 and 0x20, then a
// program change. Channel, number and memory count from 1, but go out counted from 0. Channel 5,
// number 300 and memory 3 give B4 00 02, B4 20 2B and C4 02, since 299 is 2 * 128 + 43. Data bytes
// have 7 bits, so `nr` may run up to 16384 and `memory` up to 128.
QList<QByteArray> Journey::fnrSelection(int channel, int nr, int memory)
{
    const auto message = [](std::initializer_list<int> bytes) {
        QByteArray m;
        for (int b : bytes)
            m += char(b);
        return m;
    };
    const int control = 0xB0 + channel - 1;
    return {message({control, 0x00, (nr - 1) / 128}), message({control, 0x20, (nr - 1) % 128}),
            message({0xC0 + channel - 1, memory - 1})};
}

// One message a line, such as "B4 00 02", as a std::string that GoogleTest prints readably when
// two lists differ.
std::string Journey::hexLines(const QList<QByteArray>& messages)
{
    QStringList lines;
    for (const QByteArray& m : messages)
        lines << QString::fromLatin1(m.toHex(' ').toUpper());
    return lines.join(QLatin1Char('\n')).toStdString();
}

// Gives the rest of each log line that starts with the prefix, in the order written. A log that
// does not exist yet gives an empty list, which is the normal state before the first viewer
// starts. An empty prefix matches each line, and the empty piece after the last newline too.
QStringList Journey::viewerLogLines(const QByteArray& prefix)
{
    QStringList rest;
    QFile log(home.file(QStringLiteral("viewer.log")));
    if (!log.open(QIODevice::ReadOnly))
        return rest;
    for (const QByteArray& line : log.readAll().split('\n')) {
        if (line.startsWith(prefix))
            rest << QString::fromUtf8(line.mid(prefix.size()));
    }
    return rest;
}

// True while a viewer has logged its "pid" line but not yet its "mapped" line and is still alive.
// A viewer that ended before it showed a window must not count, or a wait for things to settle
// would last its full time.
bool Journey::viewerOnItsWay()
{
    const QStringList mappedLines = viewerLogLines("mapped ");
    const QSet<QString> mapped(mappedLines.cbegin(), mappedLines.cend());
    for (const QString& pid : viewerLogLines("pid ")) {
        if (mapped.contains(pid))
            continue;
        // Gone, or ended and not yet reaped ("Z" after the name in brackets).
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray fields = stat.readAll();
        // The last bracket is sought because a process name may itself hold brackets. In "812
        // (viewer) Z 1" it is at 11, and the state letter follows two further on, at 13.
        const qsizetype nameEnd = fields.lastIndexOf(')');
        if (nameEnd >= 0 && fields.mid(nameEnd + 2, 1) == "Z")
            continue;
        return true;
    }
    return false;
}

// Waits until at least `starts` viewers have been started in all, none is on its way, the outcome
// is the expected one, and then nothing has changed for kSettleMs. `starts` is a total since the
// journey began, not the number of new ones. Without an outcome function just the viewers, windows
// and log are watched.
bool Journey::waitForSettledOutcome(const X11Clients& x, qsizetype starts, const std::function<QString()>& outcome,
                                    const QString& expected, int ms)
{
    const auto snapshot = [&] {
        QString shown = QString::number(x.activeWindow());
        for (const ClientWindow& w : x.stacking()) {
            if (w.viewable)
                shown += QLatin1Char(' ') + QString::number(w.id);
        }
        // The number of log lines is part of the snapshot, so a key arriving at a viewer starts
        // the settling time again even when no window changes.
        return shown + QLatin1Char(' ') + QString::number(viewerLogLines("").size());
    };
    QString last;
    QDeadlineTimer steadySince;
    return waitUntil([&] {
        const QString seen = outcome ? outcome() : QString();
        const QString now = snapshot() + QLatin1Char('\n') + seen;
        if (viewerStarts().size() < starts || viewerOnItsWay() || (outcome && seen != expected)) {
            // An empty `last` differs from any snapshot, so the settling time starts from the
            // beginning once the conditions hold again.
            last.clear();
            return false;
        }
        if (now != last) {
            last = now;
            steadySince = QDeadlineTimer(kSettleMs);
            return false;
        }
        // The settling time is added to `ms` below, so an outcome reached just before `ms` is up
        // can still prove itself steady.
        return steadySince.hasExpired();
    }, ms + kSettleMs);
}

// The documents the viewers were started with, one entry a start, in log order. The cut is at the
// last bracket so that names with brackets stay whole: "args: [Song [live].pdf]" gives "Song
// [live].pdf".
QStringList Journey::viewerStarts()
{
    QStringList documents = viewerLogLines("args: [");
    for (QString& document : documents) {
        if (const qsizetype end = document.lastIndexOf(QLatin1Char(']')); end >= 0)
            document.truncate(end);
    }
    return documents;
}

QStringList Journey::viewerKeys()
{
    return viewerLogLines("key ");
}

// Returns the keys the viewers received through `action`, and just those, by skipping the ones
// counted before. If fewer than `presses` arrive, the wait runs out and the shorter text shows it
// in the caller's comparison.
std::string Journey::viewerKeysFor(const std::function<void()>& action, int presses, int quietMs)
{
    const qsizetype before = viewerKeys().size();
    action();
    waitUntil([&] { return viewerKeys().size() - before >= presses; });
    // A press turned twice shows as one key more.
    waitUntil([] { return false; }, quietMs);
    return viewerKeys().mid(before).join(QLatin1Char(' ')).toStdString();
}

// The order is that of the rows in the memory locations window: row 1 is "Bank", row 7 "PlayList".
// nameLocationRow reads the list by row - 1, so the names cannot be reordered by themselves.
const QStringList& Journey::deviceFolderNames()
{
    static const QStringList names = {QStringLiteral("Bank"), QStringLiteral("Style"), QStringLiteral("MIDI"),
                                      QStringLiteral("Audio"), QStringLiteral("MPad"), QStringLiteral("Text"),
                                      QStringLiteral("PlayList")};
    return names;
}

// Fills one row, 1 to 7. Without a stick the folder's name is typed in; with one it is picked
// through the row's button, where row 1 has Button3 and row 7 Button9. Either way the field ends
// up with the bare name, not the path.
void Journey::nameLocationRow(int row, const QString& stick)
{
    app::ui::TForm13& locations = *windows().Form13;
    const QString name = deviceFolderNames().value(row - 1);
    if (stick.isEmpty()) {
        type(locations.rowEdit(row), name);
        return;
    }
    QPushButton* button = control(&locations, qPrintable(QStringLiteral("Button%1").arg(row + 2)));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << "row " << row << "'s folder button is hidden";
    // Queued before the click, because the folder dialog asks for its answer while click() is
    // still running.
    program->dialogs.answers.push_back(stick + QLatin1Char('/') + name);
    button->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(locations.rowEdit(row)->text(), name) << "row " << row;
}

// The folders come before the keyboard type, because chooseKeyboardType goes by whether they
// already include a playlist folder. leaveSetup comes last, and its outcome is for the caller to
// check.
void Journey::firstConfiguration()
{
    openSetup();
    ASSERT_FALSE(HasFatalFailure());
    addDeviceConfiguration();
    ASSERT_FALSE(HasFatalFailure());
    chooseKeyboardType();
    ASSERT_FALSE(HasFatalFailure());
    fillInSetup();
    ASSERT_FALSE(HasFatalFailure());
    leaveSetup();
}

void Journey::openSetup()
{
    menu("MenuItem3"); // "Setup"
    ASSERT_TRUE(setup().isVisible());
    checkStep("Setup opened");
}

// Setup gives way to the memory locations window and comes back after "Execute", so both are
// checked for being shown and hidden. An empty `stick` means the first configuration, with typed
// names.
void Journey::addDeviceConfiguration(const QString& stick)
{
    app::ui::TForm13& locations = *windows().Form13;
    if (stick.isEmpty())
        click(&setup(), "Button3"); // the bank folder's button, before any configuration
    else
        click(&setup(), "Button18"); // "Add USB"
    ASSERT_TRUE(waitUntil([&] { return locations.isVisible(); }));
    EXPECT_FALSE(setup().isVisible());
    checkStep("memory locations shown");
    for (int row = 1; row <= 7; ++row) {
        // The playlist row only for the keyboard types with a playlist folder.
        if (!stick.isEmpty() && !locations.rowEdit(row)->isVisible())
            continue;
        nameLocationRow(row, stick);
        ASSERT_FALSE(HasFatalFailure());
    }
    checkStep("memory locations named");
    click(&locations, "Button1"); // "Execute"
    ASSERT_TRUE(waitUntil([&] { return setup().isVisible(); })) << qPrintable(watcher->take().join('\n'));
    EXPECT_FALSE(locations.isVisible());
    // home.path() is joined without a separator, so it has to end in a slash. The folder expected
    // is the copy in the home folder, with a stick as well as without.
    ASSERT_EQ(settings().setup.bankFolder, home.path() + QStringLiteral("Usb0/Bank"));
    checkStep("device configuration added");
}

void Journey::chooseKeyboardType(const QString& stick)
{
    QComboBox* keyboard = setup().comboBox(1);
    const int genos = keyboard->findText(QStringLiteral("Genos 2"));
    ASSERT_GE(genos, 0);
    // setCurrentIndex does not send `activated`, which Qt keeps for a choice made by the user, so
    // the signal is emitted by hand for slots that wait for it.
    keyboard->setCurrentIndex(genos);
    emit keyboard->activated(genos);
    QCoreApplication::processEvents();
    checkStep("keyboard type chosen");

    // The first type chosen keeps the playlist folder "Add USB" named.
    if (!foundation::isUnsetText(settings().setup.playlistFolder)) {
        // Two roads lead to the same folder: here it was already named along with the others and
        // must have survived the choice of type. Below, Setup asks for it through row 7 alone.
        EXPECT_EQ(settings().setup.playlistFolder, home.path() + QStringLiteral("Usb0/PlayList"));
        EXPECT_EQ(setup().edit(18)->text(), settings().setup.playlistFolder);
        checkStep("playlist folder kept");
        return;
    }
    // This type keeps its playlists in a folder of its own, named in the
    // memory locations too.
    app::ui::TForm13& locations = *windows().Form13;
    click(&setup(), "Button23");
    ASSERT_TRUE(waitUntil([&] { return locations.isVisible(); }));
    checkStep("memory locations asked for the playlist folder");
    nameLocationRow(7, stick);
    ASSERT_FALSE(HasFatalFailure());
    click(&locations, "Button1");
    ASSERT_TRUE(waitUntil([&] { return setup().isVisible(); }));
    EXPECT_EQ(settings().setup.playlistFolder, home.path() + QStringLiteral("Usb0/PlayList"));
    checkStep("playlist folder named");
}

// Needs Setup open and the peer started. It ticks boxes, sets the channels, chooses the MIDI ports
// and then the folders and viewers.
void Journey::fillInSetup()
{
    // Scores are shown with each song; documents are not.
    if (!setup().checkBox(3)->isChecked())
        setup().checkBox(3)->click(); // "Show PDF file"
    // click() toggles, so each box is read first; a box that already has the wanted state is left
    // alone.
    if (setup().checkBox(4)->isChecked())
        setup().checkBox(4)->click();
    if (!setup().checkBox(1)->isChecked())
        setup().checkBox(1)->click(); // "Internal player"
    // The part channels: R1 1, R2 2, R3 3, Left 4, Key/FNR 5, Chord 6.
    for (int spin = 2; spin <= 7; ++spin)
        setup().spinEdit(spin)->setValue(spin - 1);
    // The keyboard: the JACK peer's input among the MIDI outputs.
    QListWidget* outputs = control<QListWidget>(&setup(), "lbxOutputDevices");
    // The lists are refreshed on each look because a JACK port turns up in its own time. The
    // port's name is matched as a part of the entry, so an entry may carry more text than the
    // name.
    ASSERT_TRUE(waitUntil([&] {
        setup().refreshPortLists();
        return !outputs->findItems(peer->inputPort(), Qt::MatchContains).isEmpty();
    })) << "the keyboard's port is not listed";
    outputs->findItems(peer->inputPort(), Qt::MatchContains).first()->setCheckState(Qt::Checked);
    // And what the keyboard plays, for the script window's recording.
    if (!setup().checkBox(11)->isChecked())
        setup().checkBox(11)->click(); // "Input"
    QListWidget* inputs = control<QListWidget>(&setup(), "lbxInputDevices1");
    ASSERT_TRUE(waitUntil([&] { return !inputs->findItems(peer->outputPort(), Qt::MatchContains).isEmpty(); }))
        << "the keyboard's output is not listed";
    inputs->findItems(peer->outputPort(), Qt::MatchContains).first()->setCheckState(Qt::Checked);
    QCoreApplication::processEvents();

    // The Music Finder, score and document folders and the viewers, chosen
    // with their buttons.
    const struct {
        // The object names of the field that shows the choice and of the button that opens its
        // dialog; `answer` is the path the dialog gives back.
        const char* edit;
        const char* button;
        QString answer;
    } pickers[] = {
        {"Edit3", "Button19", home.path() + QStringLiteral("Usb0/MusicFinder")},
        {"Edit4", "Button4", QStringLiteral(BRK_FAKE_VIEWER_PATH)},
        {"Edit5", "Button5", home.path() + QStringLiteral("Scores")},
        {"Edit11", "Button11", QStringLiteral(BRK_FAKE_VIEWER_PATH)},
        {"Edit12", "Button12", home.path() + QStringLiteral("Documents")},
    };
    for (const auto& picker : pickers) {
        // A field that is filled already is skipped before its answer is queued. An answer without
        // a click would be left over and go to a later dialog.
        if (!foundation::isUnsetText(control<QLineEdit>(&setup(), picker.edit)->text()))
            continue;
        // The folders are made first so that there is something to pick. The viewer's path names a
        // program and not a folder, so it is left out.
        if (picker.answer != QLatin1String(BRK_FAKE_VIEWER_PATH))
            QDir().mkpath(picker.answer);
        program->dialogs.answers.push_back(picker.answer);
        click(&setup(), picker.button);
        EXPECT_EQ(control<QLineEdit>(&setup(), picker.edit)->text(), picker.answer) << picker.edit;
    }
    checkStep("Setup filled in");
}

void Journey::leaveSetup()
{
    // The answer is laid ready before the click, since the question comes up while Exit runs. Its
    // text is taken from the program's own language table, so the step works in either language.
    watcher->answer(program->context->text(QStringLiteral("1137")).trimmed(), true);
    click(&setup(), "BitBtn1"); // "Exit"
    EXPECT_TRUE(waitUntil([&] { return !setup().isVisible(); })) << qPrintable(watcher->take().join('\n'));
    expectNotBusyAfterClosing("Setup");
    checkStep("Setup left");
}

// Ticks boxes by their numbers in Setup and leaves those already ticked as they are; it does not
// untick any.
void Journey::tickInSetup(std::initializer_list<int> boxes)
{
    openSetup();
    ASSERT_FALSE(HasFatalFailure());
    for (const int box : boxes) {
        if (!setup().checkBox(box)->isChecked())
            setup().checkBox(box)->click();
    }
    leaveSetup();
}

// True means a Note was on the screen, not that it was answered: one without the focus is left
// alone, as Return would reach another window. A caller that wants it gone calls again until the
// result is false.
bool Journey::answerNote(X11Clients& x)
{
    const ClientWindow note = shownWindow(x, QStringLiteral("Note"), 0);
    if (note.id == 0)
        return false;
    if (x.activeWindow() == note.id) {
        x.typeKey("Return");
        waitUntil([&] { return shownWindow(x, QStringLiteral("Note"), 0).id != note.id; }, kWaitMs);
    }
    return true;
}

// Needs a finished configuration, since the target folders are read from the settings.
// `withLyrics` has to be set before this is called, and the files are in place before the database
// is built.
void Journey::copyBanksAndCreateDatabase()
{
    // The banks from the keyboard's stick into the Bank folder, the scores
    // into the PDF folder.
    writeJourneyBanks(settings().setup.bankFolder);
    writeJourneyScores(settings().setup.pdfFolder);
    if (withLyrics)
        writeJourneyLyrics(settings().setup.docFolder, settings().DocumentExtension);
    checkStep("banks copied in");
    // The import guide says how; its steps are the ones taken here.
    menu("MenuItem26"); // "Help for importing registrations"
    checkStep("import guide shown");
    ASSERT_TRUE(windows().Form26->isVisible());
    windows().Form26->close(); // by its title bar
    expectNotBusyAfterClosing("the import guide");
    // The way the build is started is passed in, so that createDatabase serves other ways to start
    // it with the same questions and restart.
    createDatabase([this] { menu("MenuItem5"); }); // "Create Database"
}

// The three answers are registered before `start`, because the questions come up while it runs. On
// return `program` is a new instance with a filled grid, so window references taken before the
// call are no longer valid.
void Journey::createDatabase(const std::function<void()>& start)
{
    const auto question = [this](const char* key) { return program->context->text(QLatin1String(key)).trimmed(); };
    watcher->answer(question("2425"), true);  // build the database?
    watcher->answer(question("2434"), false); // no default bank yet: choose a bank for it?
    watcher->answer(question("2426"), false); // check the playlists against the banks?
    start();
    // A new database is read by a new start: the build ends with Exit and
    // starts the program again.
    ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; }))
        << qPrintable(watcher->take().join('\n')) << "\nbusy: " << qPrintable(main().ActiveFunctionName);
    // The restart is recorded and not carried out: one launch is expected, and startInProcess
    // below takes its place.
    EXPECT_EQ(program->launched.size(), 1);
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    checkStep("database created");
    startInProcess();
    // The model is tested before its row count, as the grid has none until the new start has read
    // the database.
    ASSERT_TRUE(waitUntil([&] { return main().songGrid()->model() && main().songGrid()->model()->rowCount() > 0; }))
        << qPrintable(watcher->take().join('\n'));
}

// `memory` has to be the text of an entry in the editor's combo box. Needs the playlist folder
// from the configuration, where playlistFile looks for the result.
void Journey::buildPlaylist(const QString& name, const QString& memory)
{
    menu("MenuItem17"); // "Create/edit playlist"
    playlist::ui::TForm15& editor = *windows().Form15;
    ASSERT_TRUE(waitUntil([&] { return editor.isVisible(); }));
    checkStep("playlist editor opened");
    editor.RadioButton1->click(); // "Create new playlist."
    EXPECT_EQ(editor.Edit1->text(), settings().setup.bankFolder);
    type(editor.Edit2, name);
    // Typing sends textEdited and textChanged but not editingFinished, which a user causes by
    // leaving the field.
    emit editor.Edit2->editingFinished();
    type(editor.Edit4, QStringLiteral("I:/Bank"));
    if (!editor.CheckBox4->isChecked())
        editor.CheckBox4->click(); // "Sort by title."
    const int item = editor.ComboBox3->findText(memory);
    ASSERT_GE(item, 0) << qPrintable(memory);
    editor.ComboBox3->setCurrentIndex(item);
    emit editor.ComboBox3->activated(item);
    QCoreApplication::processEvents();
    checkStep("playlist set up");
    click(&editor, "Button2"); // "Execute"
    // Checked without a wait: the file has to be there by the time the click on "Execute" returns.
    ASSERT_TRUE(QFile::exists(playlistFile(name))) << qPrintable(watcher->take().join('\n'));
    checkStep("playlist written");
    click(&editor, "BitBtn1"); // its "Exit"
    EXPECT_TRUE(waitUntil([&] { return !editor.isVisible(); }));
    expectNotBusyAfterClosing("Create/edit playlist");
    checkStep("playlist editor left");
}

// Writes the number into the first record whose BANK is the song's, straight into the table of the
// running session. edit, setValue and post are chained, so `noted` turns true when all three
// succeeded; if one fails, the search goes on to the next record of that bank.
void Journey::noteTheKeyboardsNumber(const JourneySong& song, int fnr)
{
    platform::dbf::Table& regs = *program->session->songDatabase().Dbf1();
    bool noted = false;
    for (bool more = regs.first(); more && !noted; more = regs.next()) {
        if (QString::fromUtf8(regs.value("BANK")).trimmed() == song.bank)
            noted = regs.edit() && regs.setValue("FNR", QByteArray::number(fnr)) && regs.post();
    }
    EXPECT_TRUE(noted) << qPrintable(gridText());
}

// Plays the keyboard's side of a choice, on channel 5 (0xB4, 0xC4). The number is spread over the
// last three messages in steps of 128: 20000 goes out as 1, 28 and 32, since 1 * 16384 + 28 * 128
// + 32 = 20000. Unlike in fnrSelection nothing is subtracted first.
void Journey::chooseOnTheKeyboard(int fnr)
{
    const auto hex = [](std::initializer_list<int> bytes) {
        QByteArray m;
        for (int b : bytes)
            m += char(b);
        return QString::fromLatin1(m.toHex());
    };
    for (const QString& message : {hex({0xB4, 0x0A, 35}), hex({0xB4, 0x0A, 51}), hex({0xB4, 0x00, 100}),
                                   hex({0xB4, 0x20, fnr / 16384}), hex({0xC4, fnr / 128 % 128}),
                                   hex({0xC4, fnr % 128})})
        peer->send(message);
}

// Opens the playlist once in the in-process program and notes where its controls lie, each
// relative to its own window. The real program's widgets cannot be asked, so this has to run
// before startTheRealProgram. If the button or the entry is missing, the places found so far are
// returned.
Journey::ListPlaces Journey::placesOfList(const QString& name)
{
    ListPlaces places;
    const auto middleIn = [](const QWidget* control, const QWidget* window, const QRect& area) {
        return control->mapTo(window, area.center());
    };
    QPushButton* playlistButton = control(&main(), "Button9");
    if (!playlistButton)
        return places;
    places.playlistButton = middleIn(playlistButton, &main(), playlistButton->rect());
    QListWidget* chooser = main().listBox7();
    EXPECT_TRUE(waitUntil([&] {
        // The button also closes an open chooser, so it is clicked just while the chooser is
        // hidden.
        if (!chooser->isVisible())
            click(&main(), "Button9");
        return chooser->isVisible();
    })) << "the chooser did not open";
    const QList<QListWidgetItem*> found = chooser->findItems(name, Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1) << "the chooser does not list " << qPrintable(name);
    if (found.size() != 1)
        return places;
    // Read before the double-click, while the chooser still shows the item; the places in the list
    // window are likewise read before its Exit.
    places.chooserItem = middleIn(chooser->viewport(), &main(), chooser->visualItemRect(found.first()));
    doubleClickIn(*chooser, chooser->indexFromItem(found.first()));
    playlist::ui::TForm4& list = *windows().Form4;
    EXPECT_TRUE(waitUntil([&] { return list.isVisible(); })) << "the list did not open";
    QTableView& entries = *list.DBGrid1;
    places.entries = entries.model()->rowCount();
    places.firstEntry = middleIn(entries.viewport(), &list, entries.visualRect(entries.model()->index(0, 1)));
    places.next = middleIn(list.BitBtn3, &list, list.BitBtn3->rect());
    places.exit = middleIn(list.BitBtn4, &list, list.BitBtn4->rect());
    const QWidget* plus = list.DBNavigator1->button(playlist::ui::PlaylistNavigator::nbInsert);
    places.plus = middleIn(plus, &list, plus->rect());
    for (int row = 0; row < places.entries; ++row)
        places.entryAt << middleIn(entries.viewport(), &list, entries.visualRect(entries.model()->index(row, 1)));
    places.listSize = list.size();
    places.listTitle = list.windowTitle();
    click(&list, "BitBtn4"); // "Exit"
    EXPECT_TRUE(waitUntil([&] { return !list.isVisible(); }));
    return places;
}

// Opens the list in the real program by clicking at the noted places, offset by the main window's
// client area. Id 0 in the result means that the list did not show in time.
ClientWindow Journey::openListInTheRealProgram(X11Clients& x, const ClientWindow& mainWindow,
                                              const ListPlaces& places)
{
    // A patch of 20 by 6 pixels around the item's middle: an item at (100, 50) gives columns 90 to
    // 109 and rows 47 to 52.
    const QRect itemArea(places.chooserItem - QPoint(10, 3), QSize(20, 6));
    const auto itemPixels = [&] {
        const QImage shown = x.contents(mainWindow.id);
        return shown.isNull() ? shown : shown.copy(itemArea);
    };
    // The chooser shows as a change of the main window's pixels where its
    // item lies: they are taken from the window as the program drew it.
    waitForSteadyContents(x, mainWindow.id);
    // Has to be taken before the first click, with the chooser closed, because chooserShown is
    // nothing but a difference from this patch.
    const QImage beforeChooser = itemPixels();
    const auto chooserShown = [&] { return itemPixels() != beforeChooser; };
    ClientWindow shownList;
    const auto listShown = [&] {
        shownList = shownWindow(x, places.listTitle, 0);
        return shownList.id != 0;
    };
    // A step is taken again only when the program plainly did not take it.
    // "Playlist" takes a click only a moment after the program's start, but a
    // second click closes the chooser the first one opened: the musician
    // clicks again only after a busy machine's time to draw the chooser. A
    // double-click the program did not take as one leaves the chooser up.
    waitUntil([&] {
        // Each round takes the one step the screen calls for: done if the list shows, "Playlist"
        // if the chooser does not, the item otherwise. The item is double-clicked once the chooser
        // has finished drawing.
        if (listShown())
            return true;
        if (!chooserShown()) {
            x.click(mainWindow.client.left() + places.playlistButton.x(),
                    mainWindow.client.top() + places.playlistButton.y());
            waitUntil([&] { return chooserShown() || listShown(); });
        } else if (waitForSteadyContents(x, mainWindow.id)) {
            x.doubleClick(mainWindow.client.left() + places.chooserItem.x(),
                          mainWindow.client.top() + places.chooserItem.y());
            waitUntil(listShown);
        }
        return shownList.id != 0;
    }, 2 * kStartWaitMs);
    return shownList;
}

QString Journey::playlistFile(const QString& name)
{
    return settings().setup.playlistFolder + QLatin1Char('/') + name + QStringLiteral(".tsv");
}

// Gives the stick's path after choosing its folders in the Sync window. The tmpfs makes it a file
// system of its own, as a real stick is; where mounting is not permitted, the plain folder serves
// instead. mountedStick is set on success alone, so TearDown unmounts what was mounted, and a
// second call does not mount over the first.
QString Journey::configureTheStick()
{
    const QString stick = home.file(QStringLiteral("Stick"));
    QDir().mkpath(stick);
    if (mountedStick.isEmpty()
        && ::mount("tmpfs", stick.toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16m,mode=0755") == 0)
        mountedStick = stick;
    menu("MenuItem4"); // "Sync Comp.<>Workst."
    QWidget* sync = windows().Form3;
    EXPECT_TRUE(waitUntil([&] { return sync->isVisible(); })) << qPrintable(watcher->take().join('\n'));
    checkStep("Sync window opened");
    // Each of the seven "Select  workstation directory" buttons with its
    // folder on the stick.
    const std::pair<const char*, const char*> folders[] = {{"Button2", "Bank"},  {"Button3", "MIDI"},
                                                           {"Button4", "Style"}, {"Button5", "Audio"},
                                                           {"Button7", "MPad"},  {"Button8", "Text"},
                                                           {"Button9", "PlayList"}};
    // The folder is made and its path queued before the click, as the button's dialog takes the
    // answer at once.
    for (const auto& [button, folder] : folders) {
        QDir().mkpath(stick + QLatin1Char('/') + QLatin1String(folder));
        program->dialogs.answers.push_back(stick + QLatin1Char('/') + QLatin1String(folder));
        click(sync, button);
    }
    checkStep("stick's folders chosen");
    click(sync, "BitBtn1"); // "Exit"
    EXPECT_TRUE(waitUntil([&] { return !sync->isVisible(); }));
    expectNotBusyAfterClosing("the Sync window");
    return stick;
}

// The language is read at the start, so the change shows in a new instance. The assertion on
// LanguageCode proves that the choice was written and found again by startInProcess.
void Journey::switchToGerman()
{
    click(&main(), "ToggleBox3"); // "German" writes the choice and starts again
    ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; })) << qPrintable(watcher->take().join('\n'));
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(program->context->LanguageCode, QStringLiteral("DE"));
}

void Journey::startInProcess()
{
    // The old instance has to be gone before decideStartup probes for a running one, or the probe
    // could find it and the start would not proceed.
    program.reset();
    // The real start's first step: the single-instance probe and the restart marker.
    const app::StartupDecision decision =
        app::decideStartup(home.path(), foundation::InstanceNames::inFolder(runtime.path()).serverName);
    ASSERT_TRUE(decision.proceed);
    program = std::make_unique<JourneyProgram>(home.path(), runtime.path(), decision.languageCode, x11Desktop);
    main().show();
    // Set just before the direct call, so that FormActivate does its first-time work here even if
    // showing the window has already activated it once.
    main().FirstActivation = true;
    main().FormActivate();
    checkStep("main window shown");
}


} // namespace brenkolt::test
