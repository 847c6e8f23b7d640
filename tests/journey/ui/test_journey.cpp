// A musician's first evening with the program, end to end. The real program
// binary starts on an empty program folder as ./run.sh starts it (on a
// private X display with a window manager, its MIDI on a private JACK server)
// and is ended by its main window's title-bar close. Then the program's own
// objects, made as main() makes them in this process, are driven through
// their windows by object name: the first configuration, Create Database on
// banks copied into the new Bank folder, filter and jump, a song clicked and
// performed (its bytes at a JACK peer), a playlist chosen and two songs played
// with "Next", the playlist closed, a tool opened after it, the script window
// opened and closed, and Exit with the beat display shown. Last the real
// binary starts again on the folder so made, and ends on Exit.
//
// At every step: no window off the screen, no busy name without its window,
// every message shown on the screen and not covered by a window that stays
// on top, and the process ends when asked to.

#include "tests/journey/ui/journey_program.h"

#include "app/startup.h"
#include "app/ui/main_song_list.h"
#include "app/ui/tform1.h"
#include "app/ui/tform13.h"
#include "app/ui/tform2.h"
#include "batch/ui/tform12.h"
#include "batch/ui/tform21.h"
#include "batch/ui/tform9.h"
#include "midi/ui/beat_display_form.h"
#include "perform/performance_state.h"
#include "playlist/ui/tform4.h"
#include "script/ui/tform16.h"
#include "songdb/song_database.h"
#include "songdb/ui/song_grid.h"
#include "tests/integration/jack_peer_process.h"
#include "tests/journey/x11_clients.h"
#include "tests/support/bank_builder.h"
#include "tests/support/temp_home.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::test {
namespace {

constexpr int kWaitMs = 10000;
// The real binary starts slower under the sanitizers on a loaded machine.
constexpr int kStartWaitMs = 30000;

bool isMessageWindow(const QWidget* window)
{
    return window->objectName() == QLatin1String("MessageDialogForm")
        || window->objectName() == QLatin1String("StandardBox");
}

QString messageTextOf(QWidget* window)
{
    if (auto* box = qobject_cast<QMessageBox*>(window))
        return box->text();
    if (auto* label = window->findChild<QLabel*>(QStringLiteral("MessageLabel")))
        return label->text().trimmed();
    return {};
}

// Answers the message windows as they come up, the way the user does, and
// checks each of them where the user looks: on the screen and not covered.
class MessageWatcher {
public:
    MessageWatcher()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start();
    }

    // The answer to a question whose text contains `part`; every other
    // question is answered No, and noted.
    void answer(const QString& part, bool yes) { m_answers.append({part, yes}); }

    QStringList take()
    {
        const QStringList texts = m_shown;
        m_shown.clear();
        return texts;
    }
    QStringList faults;
    QStringList unexpectedQuestions;

private:
    void look()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !isMessageWindow(window) || m_seen.contains(window))
                continue;
            m_seen << window;
            const QString text = messageTextOf(window);
            m_shown << text;
            check(window, text);
            respond(window, text);
        }
        // A modal window the journey does not know would wait for ever.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !isMessageWindow(modal) && !m_seen.contains(modal)) {
            m_seen << modal;
            faults << QStringLiteral("an unexpected modal window: %1 \"%2\"").arg(modal->objectName(),
                                                                                 modal->windowTitle());
            modal->close();
        }
        m_seen.removeAll(nullptr);
    }

    void check(QWidget* message, const QString& text)
    {
        const QRect screen = message->screen()->availableGeometry();
        if (!screen.contains(message->frameGeometry()))
            faults << QStringLiteral("message off the screen at %1,%2 %3x%4: %5")
                          .arg(message->frameGeometry().x())
                          .arg(message->frameGeometry().y())
                          .arg(message->frameGeometry().width())
                          .arg(message->frameGeometry().height())
                          .arg(text);
        const bool onTop = message->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other == message || !other->isVisible() || isMessageWindow(other))
                continue;
            if (other->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && !onTop
                && other->frameGeometry().intersects(message->frameGeometry()))
                faults << QStringLiteral("message behind %1, which stays on top: %2").arg(other->objectName(), text);
        }
    }

    void respond(QWidget* message, const QString& text)
    {
        if (auto* box = qobject_cast<QMessageBox*>(message)) {
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            if (ok) {
                ok->click();
                return;
            }
            box->button(yesFor(text) ? QMessageBox::Yes : QMessageBox::No)->click();
            return;
        }
        if (auto* ok = message->findChild<QPushButton*>(QStringLiteral("OkButton"))) {
            ok->click();
            return;
        }
        if (message->findChild<QPushButton*>(QStringLiteral("YesButton"))) {
            const char* button = yesFor(text) ? "YesButton" : "NoButton";
            message->findChild<QPushButton*>(QLatin1String(button))->click();
        }
        // A timed note closes itself.
    }

    bool yesFor(const QString& text)
    {
        for (const auto& [part, yes] : m_answers) {
            if (text.contains(part))
                return yes;
        }
        unexpectedQuestions << text;
        return false;
    }

    QTimer m_timer;
    QList<QPointer<QWidget>> m_seen;
    QStringList m_shown;
    QList<QPair<QString, bool>> m_answers;
};

// Runs the event loop until the condition holds or the time is up.
bool waitUntil(const std::function<bool()>& condition, int ms = kWaitMs)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The real binary, started as ./run.sh starts it, on the private display.
class RealStart {
public:
    RealStart(const QString& programDir, const QString& display, const QString& runtime)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("BRENKOLT_HOME"), programDir);
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Its single-instance names apart from any other start on the machine.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(BRK_PROGRAM_PATH), {});
    }
    ~RealStart()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kWaitMs);
        }
    }

    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    bool waitForEnd(int ms) { return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(ms); }
    int exitCode() const { return m_process.exitCode(); }
    QString output() { return QString::fromLocal8Bit(m_process.readAll()); }

private:
    QProcess m_process;
};

// The banks the musician copies from the keyboard's stick: three sub-folders.
struct Song {
    const char* subDir;
    const char* file;
    QList<QByteArray> memories;
};
const Song kSongs[] = {
    {"Ballads", "Blue Moon.S917.RGT", {"Intro", "Verse", "Ending"}},
    {"Ballads", "Yesterday.S917.RGT", {"Guitar", "Strings"}},
    {"Pop", "Dancing Queen.S917.RGT", {"Piano", "Full band"}},
    {"Pop", "Moon River.S917.RGT", {"Harmonica", "Strings"}},
    {"Rock", "Smoke on the Water.S917.RGT", {"Riff", "Verse"}},
};

class Journey : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qputenv("JACK_DEFAULT_SERVER", BRK_JACK_SERVER_NAME);
        qputenv("JACK_NO_START_SERVER", "1");
        qputenv("JACK_NO_AUDIO_RESERVATION", "1");
    }

    void SetUp() override
    {
        QFile displayFile(QStringLiteral(BRK_JOURNEY_DISPLAY_STATE "/display"));
        ASSERT_TRUE(displayFile.open(QIODevice::ReadOnly)) << "the journey's display fixture did not run";
        display = QString::fromLatin1(displayFile.readAll()).trimmed();
        ASSERT_TRUE(runtime.isValid());
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        peer = std::make_unique<midi::JackPeerProcess>(
            QStringLiteral("BrkJourneyKeyboard%1").arg(QCoreApplication::applicationPid()));
        const QString failure = peer->start();
        ASSERT_TRUE(failure.isEmpty()) << qPrintable(failure);
    }

    void TearDown() override
    {
        program.reset();
        watcher.reset();
    }

    // --- the real binary ---------------------------------------------------

    // Starts the binary, waits for its main window, checks its windows on the
    // real screen, and closes the main window by its title bar: the process
    // must end, with status 0.
    void startAndExitTheRealProgram(const char* which)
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
        }, kStartWaitMs);
        ASSERT_TRUE(shown && mainWindow.id != 0) << "no main window; the program said: " << qPrintable(program.output());
        const QRect screen(QPoint(0, 0), x.screenSize());
        const QList<ClientWindow> stack = x.stacking();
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
        EXPECT_TRUE(program.waitForEnd(kWaitMs)) << "the process did not end on Exit";
        EXPECT_EQ(program.exitCode(), 0) << qPrintable(program.output());
    }

    // --- the program in this process ---------------------------------------

    app::ui::TForm2& main() { return program->main(); }
    app::ui::WindowSet& windows() { return *program->windows; }
    app::ui::TForm1& setup() { return *windows().Form1; }
    foundation::Settings& settings() { return program->context->settings; }

    template <class T = QPushButton>
    T* control(QWidget* window, const char* name)
    {
        T* found = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << window->objectName().toStdString() << " has no " << name;
        return found;
    }
    void click(QWidget* window, const char* name)
    {
        if (QPushButton* button = control(window, name))
            button->click();
        QCoreApplication::processEvents();
    }
    void menu(const char* name)
    {
        QAction* action = main().findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
        QCoreApplication::processEvents();
    }
    void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        edit->insert(text); // as typed: textEdited and textChanged
        QCoreApplication::processEvents();
    }

    // Every shown window on the screen; no busy name without a window of its
    // tool; every message so far shown well.
    void checkStep(const char* step)
    {
        SCOPED_TRACE(step);
        QCoreApplication::processEvents();
        bool toolShown = false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || isMessageWindow(window))
                continue;
            if (window != &main())
                toolShown = true;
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
        const QString busy = main().ActiveFunctionName;
        EXPECT_TRUE(busy.isEmpty() || toolShown) << "the busy name \"" << qPrintable(busy) << "\" outlived its window";
        EXPECT_TRUE(watcher->faults.isEmpty()) << qPrintable(watcher->faults.join(QLatin1Char('\n')));
        watcher->faults.clear();
    }

    void doubleClickRow(int row) { doubleClickIn(*main().songGrid(), main().songGrid()->model()->index(row, 2)); }
    void doubleClickIn(QAbstractItemView& grid, const QModelIndex& index)
    {
        const QPoint at = grid.visualRect(index).center();
        QWidget* viewport = grid.viewport();
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease}) {
            QMouseEvent event(t, at, viewport->mapToGlobal(at), Qt::LeftButton,
                              t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &event);
        }
        QCoreApplication::processEvents();
    }
    // Whether a registration reached the keyboard: a control change or a
    // program change on the Key/FNR channel (5); later bytes are read away.
    bool sentToTheKeyboard()
    {
        const QByteArray first = peer->received(kWaitMs);
        while (!peer->received(200).isEmpty()) {
        }
        return !first.isEmpty() && (quint8(first[0]) == 0xB4 || quint8(first[0]) == 0xC4);
    }
    static int columnOf(const QAbstractItemModel& model, const char* name)
    {
        for (int c = 0; c < model.columnCount(); ++c) {
            if (model.headerData(c, Qt::Horizontal).toString() == QLatin1String(name))
                return c;
        }
        return -1;
    }
    // A playlist of the given banks, with the paths as the keyboard's drive names them.
    void writePlaylist(const QString& name, const QStringList& banks)
    {
        // The keyboard's bank folder as its stick names it, which the first
        // configuration leaves unset.
        settings().WorkstationBankDir = QStringLiteral("I:\\Bank");
        const QString drive = QStringLiteral("I:/Bank");
        QByteArray text = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";
        for (const QString& bank : banks) {
            for (const Song& song : kSongs) {
                if (QLatin1String(song.file) == bank)
                    text += (bank.section(QLatin1Char('.'), 0, 0) + QLatin1Char('\t') + drive + QLatin1Char('/')
                             + QLatin1String(song.subDir) + QLatin1Char('/') + bank + QStringLiteral("\t1\tOFF\n"))
                                .toUtf8();
            }
        }
        writeFileBytes(settings().setup.playlistFolder + QLatin1Char('/') + name + QStringLiteral(".tsv"), text);
    }
    void startInProcess();
    void firstConfiguration();
    void copyBanksAndCreateDatabase();

    TempHome home;
    QTemporaryDir runtime;
    QString display;
    std::unique_ptr<midi::JackPeerProcess> peer;
    std::unique_ptr<MessageWatcher> watcher;
    std::unique_ptr<JourneyProgram> program;
};

void Journey::firstConfiguration()
{
    // The main menu's "Setup"; the bank folder's button leads to the memory
    // locations, where the device's folder names are typed.
    menu("MenuItem3");
    ASSERT_TRUE(setup().isVisible());
    checkStep("Setup opened");
    click(&setup(), "Button3");
    app::ui::TForm13& locations = *windows().Form13;
    ASSERT_TRUE(waitUntil([&] { return locations.isVisible(); }));
    const QStringList names = {"Bank", "Style", "Midi", "Audio", "MPad", "Text", "PlayList"};
    for (int row = 1; row <= 7; ++row)
        type(locations.rowEdit(row), names[row - 1]);
    checkStep("memory locations typed");
    click(&locations, "Button1"); // "Execute"
    ASSERT_TRUE(waitUntil([&] { return setup().isVisible(); }));
    ASSERT_EQ(settings().setup.bankFolder, home.path() + QStringLiteral("Usb0/Bank"));

    // The keyboard type.
    QComboBox* keyboard = setup().comboBox(1);
    const int genos = keyboard->findText(QStringLiteral("Genos 2"));
    ASSERT_GE(genos, 0);
    keyboard->setCurrentIndex(genos);
    emit keyboard->activated(genos);
    QCoreApplication::processEvents();
    checkStep("keyboard type chosen");

    // This type keeps its playlists in a folder of its own, named in the
    // memory locations too.
    click(&setup(), "Button23");
    ASSERT_TRUE(waitUntil([&] { return locations.isVisible(); }));
    type(locations.rowEdit(7), QStringLiteral("PlayList"));
    click(&locations, "Button1");
    ASSERT_TRUE(waitUntil([&] { return setup().isVisible(); }));
    EXPECT_EQ(settings().setup.playlistFolder, home.path() + QStringLiteral("Usb0/PlayList"));
    checkStep("playlist folder named");

    // Scores and documents are not shown on this first evening.
    for (int option : {3, 4}) {
        if (setup().checkBox(option)->isChecked())
            setup().checkBox(option)->click();
    }
    if (!setup().checkBox(1)->isChecked())
        setup().checkBox(1)->click(); // "Internal player"
    // The part channels the script window asks for.
    for (int spin = 2; spin <= 6; ++spin)
        setup().spinEdit(spin)->setValue(spin - 1);
    // The keyboard: the JACK peer's input among the MIDI outputs.
    QListWidget* outputs = control<QListWidget>(&setup(), "lbxOutputDevices");
    ASSERT_TRUE(waitUntil([&] {
        setup().refreshPortLists();
        return !outputs->findItems(peer->inputPort(), Qt::MatchContains).isEmpty();
    })) << "the keyboard's port is not listed";
    outputs->findItems(peer->inputPort(), Qt::MatchContains).first()->setCheckState(Qt::Checked);
    QCoreApplication::processEvents();

    // The score and document folders and viewers, chosen with their buttons.
    const std::pair<const char*, const char*> pickers[] = {
        {"Edit3", "Button19"}, {"Edit4", "Button4"}, {"Edit5", "Button5"}, {"Edit11", "Button11"}, {"Edit12", "Button12"}};
    for (const auto& [edit, button] : pickers) {
        if (!foundation::isUnsetText(control<QLineEdit>(&setup(), edit)->text()))
            continue;
        const bool viewer = QLatin1String(edit) == QLatin1String("Edit4") || QLatin1String(edit) == QLatin1String("Edit11");
        program->dialogs.answers.push_back(viewer ? QStringLiteral(BRK_FAKE_VIEWER_PATH)
                                                  : home.path() + QStringLiteral("Usb0/") + QLatin1String(edit));
        click(&setup(), button);
        EXPECT_FALSE(foundation::isUnsetText(control<QLineEdit>(&setup(), edit)->text())) << edit;
    }
    checkStep("Setup filled in");

    // Exit offers to create the folders that are missing.
    watcher->answer(program->context->text(QStringLiteral("1137")).trimmed(), true);
    click(&setup(), "BitBtn1");
    EXPECT_TRUE(waitUntil([&] { return !setup().isVisible(); })) << qPrintable(watcher->take().join('\n'));
    checkStep("Setup left");
}

void Journey::copyBanksAndCreateDatabase()
{
    const QString bankFolder = settings().setup.bankFolder;
    for (const Song& song : kSongs) {
        BankBuilder bank = BankBuilder::genos().withTagBlock("Evening");
        for (const QByteArray& memory : song.memories)
            bank.memory(bankNameItem(memory));
        QDir().mkpath(bankFolder + QLatin1Char('/') + QLatin1String(song.subDir));
        writeFileBytes(bankFolder + QLatin1Char('/') + QLatin1String(song.subDir) + QLatin1Char('/')
                           + QLatin1String(song.file),
                       bank.build());
    }
    const auto question = [this](const char* key) { return program->context->text(QLatin1String(key)).trimmed(); };
    watcher->answer(question("2425"), true);  // build the database?
    watcher->answer(question("2434"), false); // no default bank yet: choose a bank for it?
    watcher->answer(question("2426"), false); // check the playlists against the banks?
    menu("MenuItem5"); // "Create Database"
    // A new database is read by a new start: the build ends with Exit and
    // starts the program again.
    ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; }))
        << qPrintable(watcher->take().join('\n')) << "\nbusy: " << qPrintable(main().ActiveFunctionName);
    EXPECT_EQ(program->launched.size(), 1);
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    checkStep("database created");
    startInProcess();
    ASSERT_TRUE(waitUntil([&] { return main().songGrid()->model() && main().songGrid()->model()->rowCount() > 0; }))
        << qPrintable(watcher->take().join('\n'));
}

void Journey::startInProcess()
{
    program.reset();
    // The real start's first step: the single-instance probe and the restart marker.
    const app::StartupDecision decision =
        app::decideStartup(home.path(), foundation::InstanceNames::inFolder(runtime.path()).serverName);
    ASSERT_TRUE(decision.proceed);
    program = std::make_unique<JourneyProgram>(home.path(), runtime.path());
    main().show();
    main().FirstActivation = true;
    main().FormActivate();
    checkStep("main window shown");
}

TEST_F(Journey, AMusiciansFirstEveningFromAnEmptyFolderToASetListAndBack)
{
    // The first start of the real program on an empty program folder.
    startAndExitTheRealProgram("first start on an empty folder");
    ASSERT_TRUE(QFile::exists(home.file(QStringLiteral("BrenkoltV13.ini"))));

    // The same program in this process, over the same folder.
    watcher = std::make_unique<MessageWatcher>();
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());

    firstConfiguration();
    ASSERT_FALSE(HasFatalFailure());
    copyBanksAndCreateDatabase();
    ASSERT_FALSE(HasFatalFailure());
    songdb::ui::SongGrid& grid = *main().songGrid();
    QAbstractItemModel& rows = *grid.model();

    // Filter and jump.
    const int allRows = rows.rowCount();
    type(control<QLineEdit>(&main(), "Edit1"), QStringLiteral("Moon"));
    EXPECT_TRUE(waitUntil([&] { return rows.rowCount() > 0 && rows.rowCount() < allRows; }))
        << rows.rowCount() << " of " << allRows;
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

    // A song clicked and performed: the keyboard hears it.
    ASSERT_TRUE(peer->waitUntilListening(*program->session->portSelection())) << "the keyboard never heard the program";
    doubleClickRow(1);
    EXPECT_TRUE(sentToTheKeyboard()) << "nothing reached the keyboard: " << qPrintable(watcher->take().join('\n'));
    checkStep("song performed");

    // A playlist of three songs, chosen in the main window's chooser; "Next"
    // plays the songs after the first.
    const QStringList evening = {QStringLiteral("Smoke on the Water.S917.RGT"), QStringLiteral("Moon River.S917.RGT"),
                                 QStringLiteral("Yesterday.S917.RGT")};
    writePlaylist(QStringLiteral("Evening"), evening);
    program->sessionServices->FillPlaylistNames();
    QListWidget* chooser = main().listBox7();
    const QList<QListWidgetItem*> found = chooser->findItems(QStringLiteral("Evening"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << "the chooser does not list the playlist";
    chooser->setCurrentItem(found.first());
    emit chooser->itemDoubleClicked(found.first());
    playlist::ui::TForm4& playlistWindow = *windows().Form4;
    ASSERT_TRUE(waitUntil([&] { return playlistWindow.isVisible(); }));
    ASSERT_EQ(playlistWindow.DBGrid1->model()->rowCount(), evening.size());
    checkStep("playlist chosen");
    // The first song by a double-click on its entry, the others by "Next".
    QTableView& entries = *playlistWindow.DBGrid1;
    entries.setCurrentIndex(entries.model()->index(0, 1));
    doubleClickIn(entries, entries.model()->index(0, 1));
    EXPECT_TRUE(sentToTheKeyboard()) << "the first entry sent nothing: " << qPrintable(watcher->take().join('\n'))
                                     << settings().setup.showPdfFile << qPrintable(settings().ShowPdfFile);
    for (int next = 1; next <= 2; ++next) {
        SCOPED_TRACE(next);
        click(&playlistWindow, "BitBtn3"); // "Next"
        EXPECT_TRUE(sentToTheKeyboard()) << "Next sent nothing: " << qPrintable(watcher->take().join('\n'));
        checkStep("Next");
        // The main grid follows the song performed: its current row shows
        // the name and sub-folder of the performance's key (Bank;NR;SubDir;Mem).
        const QModelIndex row = grid.currentIndex();
        const QString shown = row.siblingAtColumn(columnOf(rows, "BANK")).data().toString().trimmed()
            + QLatin1Char(';') + row.siblingAtColumn(columnOf(rows, "SUBDIR")).data().toString().trimmed();
        const QStringList key = program->session->performance().PerformedSongKey.split(QLatin1Char(';'));
        const QString performed = key.value(0) + QLatin1Char(';') + key.value(2);
        EXPECT_EQ(shown, performed) << "the grid shows another song than the playlist played";
    }
    click(&playlistWindow, "BitBtn4"); // the playlist's "Exit"
    EXPECT_TRUE(waitUntil([&] { return !playlistWindow.isVisible(); }));
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty()) << qPrintable(main().ActiveFunctionName);
    checkStep("playlist closed");

    // A tool after the playlist opens without being refused, and its title
    // bar's close frees the tools again.
    const QString refusal = program->context->text(QStringLiteral("2244")).section(QLatin1Char('"'), 0, 0);
    watcher->take();
    menu("MenuItem24"); // "Convert registrations"
    batch::ui::TForm21& tool = *windows().Form21;
    EXPECT_TRUE(waitUntil([&] { return tool.isVisible(); }));
    EXPECT_FALSE(watcher->take().join('\n').contains(refusal));
    checkStep("tool opened");
    tool.close();
    QCoreApplication::processEvents();
    checkStep("tool closed by its title bar");
    windows().Form12->close(); // the hex-code window the tool opened beside it
    QCoreApplication::processEvents();
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty()) << qPrintable(main().ActiveFunctionName);

    // The song import opens and its Exit, with no bank changed, frees the
    // tools again without rebuilding the song tables.
    menu("MenuItem9"); // "Import FNR / MIDI / MP3"
    batch::ui::TForm9& songImport = *windows().Form9;
    EXPECT_TRUE(waitUntil([&] { return songImport.isVisible(); }));
    checkStep("song import opened");
    click(&songImport, "BitBtn1"); // its "Exit"
    EXPECT_TRUE(waitUntil([&] { return !songImport.isVisible(); }));
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty()) << qPrintable(main().ActiveFunctionName);
    checkStep("song import left by its Exit");

    // The script window, opened and left by its Exit, leaves the beat display
    // of a 4/4 bar shown.
    menu("MenuItem22"); // "Monitor/Create scripts"
    script::ui::TForm16& scripts = *windows().Form16;
    ASSERT_TRUE(waitUntil([&] { return scripts.isVisible(); })) << qPrintable(watcher->take().join('\n'));
    checkStep("script window opened");
    const int fourFour = scripts.ComboBox1->findText(QStringLiteral("4/4"));
    ASSERT_GE(fourFour, 0);
    scripts.ComboBox1->setCurrentIndex(fourFour);
    emit scripts.ComboBox1->activated(fourFour);
    QCoreApplication::processEvents();
    click(&scripts, "BitBtn1"); // the script window's "Exit"
    EXPECT_TRUE(waitUntil([&] { return !scripts.isVisible(); }));
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty()) << qPrintable(main().ActiveFunctionName);
    ASSERT_TRUE(program->wiring->beatDisplay()->BeatDisplayExists());
    EXPECT_TRUE(program->wiring->beatDisplay()->window()->isVisible());
    checkStep("script window closed, beat display shown");

    // Exit with the beat display shown ends the program, without a restart.
    click(&main(), "BitBtn8"); // "Exit"
    EXPECT_TRUE(waitUntil([&] { return program->terminations > 0; })) << "Exit did not end the program";
    EXPECT_TRUE(program->launched.isEmpty());
    EXPECT_TRUE(watcher->unexpectedQuestions.isEmpty()) << qPrintable(watcher->unexpectedQuestions.join('\n'));
    program.reset();

    // The real program again, on the folder the evening made, and Exit.
    startAndExitTheRealProgram("restart on the configured folder");
}

} // namespace
} // namespace brenkolt::test
