#pragma once
// The set-up every journey shares: a private X display with openbox (the
// small laptop's 1366x768) and a private JACK server, both the journey's own
// and started by its launcher, a JACK peer playing the keyboard, the
// musician's generated library, and the program made as main() makes it in
// this process, driven through its windows by object name. A journey starts from an empty program folder and
// walks the first configuration and Create Database before its own road, so
// that each can run alone.
//
// At every step: no window off the screen, no two sibling controls on each
// other, no busy name without its window, every message shown on the screen
// and not covered by a window that stays on top.

#include "tests/journey/ui/journey_program.h"

#include "app/ui/tform1.h"
#include "app/ui/tform2.h"
#include "tests/integration/jack_peer_process.h"
#include "tests/journey/ui/journey_library.h"
#include "tests/journey/x11_clients.h"
#include "tests/support/temp_home.h"
#include "tests/support/wait_for.h"
#include "tests/support/window_checks.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace brenkolt::test {

inline constexpr int kWaitMs = 10000;
// The real binary starts slower under the sanitizers on a loaded machine.
inline constexpr int kStartWaitMs = 30000;
// Until the real binary shows its main window. Its start opens and closes a
// JACK client for each port list and opens one for each port, on the
// journey's JACK server, which runs synchronously: each open and close waits
// for cycles that every client of the server has run, the keyboard's too.
// On a busy two-core machine one such wait took 24 s and a start 31 s, with
// nothing amiss.
inline constexpr int kRealStartWaitMs = 90000;
// Until the real binary has ended on its Exit, which closes its JACK clients
// on the same synchronous server, each close waiting for cycles as above.
inline constexpr int kRealEndWaitMs = kRealStartWaitMs;
// Until a viewer the program started shows its window. The window manager
// maps a new client's window in its own time: on a busy two-core machine
// openbox mapped a stand-in viewer's window 10 s, 26 s and over 30 s after
// the viewer asked for it, while the program waited in its event loop.
inline constexpr int kViewerWindowWaitMs = 90000;
// What may still come late once the screen shows a step's outcome: the
// program lays its windows' order once more when one it waits for has not
// mapped within 2 s, its housekeeping tick (500 ms) brings the score forward
// again, and the window manager answers in its own time. An outcome that has
// held still for that give-up and a tick more is the one the step leaves; a
// viewer still on its way is waited for apart, as it shows only when its
// document is read.
inline constexpr int kSettleMs = 2500;

inline bool isMessageWindow(const QWidget* window)
{
    return window->objectName() == QLatin1String("MessageDialogForm")
        || window->objectName() == QLatin1String("StandardBox");
}

inline QString messageTextOf(QWidget* window)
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
        qApp->installEventFilter(&m_showSpy);
    }
    ~MessageWatcher() { qApp->removeEventFilter(&m_showSpy); }
    MessageWatcher(const MessageWatcher&) = delete;
    MessageWatcher& operator=(const MessageWatcher&) = delete;

    // The answer to a question whose text contains `part`; every other
    // question is answered No, and noted.
    void answer(const QString& part, bool yes) { m_answers.append({part, yes}); }
    // Runs `act` once, as the first message whose text contains `part` is
    // up and before it is answered: a stop of the program at that moment
    // leaves the disk as `act` finds it.
    void whileShown(const QString& part, std::function<void()> act) { m_whileShown.append({part, std::move(act)}); }

    QStringList take()
    {
        const QStringList texts = m_shown;
        m_shown.clear();
        return texts;
    }
    QStringList faults;
    QStringList unexpectedQuestions;
    // The captions of the buttons of every message window seen.
    QStringList buttons;

private:
    void look()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !isMessageWindow(window) || m_seen.contains(window))
                continue;
            m_seen << window;
            const QString text = messageTextOf(window);
            m_shown << text;
            for (qsizetype i = 0; i < m_whileShown.size(); ++i) {
                if (text.contains(m_whileShown.at(i).first)) {
                    const std::function<void()> act = m_whileShown.takeAt(i).second;
                    act();
                    break;
                }
            }
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
                buttons << button->text();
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
        // A message wider than the screen hides its end and its button.
        faults << messageFaults(message, message->screen()->availableGeometry());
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

    // A timed note holds the program's ticks back until it has gone: it is
    // looked at as it shows. A window with buttons waits for its own loop.
    class ShowSpy : public QObject {
    public:
        explicit ShowSpy(MessageWatcher& watcher) : m_watcher(watcher) {}
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (event->type() == QEvent::Show && object->isWidgetType()) {
                auto* window = static_cast<QWidget*>(object);
                if (window->isWindow() && isMessageWindow(window) && window->findChildren<QPushButton*>().isEmpty())
                    m_watcher.look();
            }
            return false;
        }

    private:
        MessageWatcher& m_watcher;
    };

    QTimer m_timer;
    ShowSpy m_showSpy{*this};
    QList<QPointer<QWidget>> m_seen;
    QStringList m_shown;
    QList<QPair<QString, bool>> m_answers;
    QList<QPair<QString, std::function<void()>>> m_whileShown;
};

// Runs the event loop until the condition holds or the time is up.
inline bool waitUntil(const std::function<bool()>& condition, int ms = kWaitMs)
{
    return waitFor(condition, ms);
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


// The state folder of the journey's private display (its number in
// "display", the window manager's pid in "openbox.pid").
QString journeyDisplayState();
// The shown windows from the bottom, and the one with the focus.
QString stackText(const X11Clients& x);
// The same of a stacking read before, with the window that had the focus then.
QString stackText(const QList<ClientWindow>& stack, quint64 active);
// The shown window with that title, once it is there: a loaded machine's
// window manager may take seconds to map it.
ClientWindow shownWindow(const X11Clients& x, const QString& title, int ms = kStartWaitMs);
// The commonest colour of an image: a window's background.
QRgb dominantColour(const QImage& image);
// Whether a grab of a message shows its text: dark strokes on its background,
// not one flat colour.
bool showsLetters(const QImage& image);
// Waits until a window's pixels have stayed the same for half a second, but
// for a text cursor's blink: the program has drawn what it was drawing. A
// window still one flat colour has not been drawn at all, however long.
bool waitForSteadyContents(const X11Clients& x, quint64 window, int ms = kStartWaitMs);
// Until the shown windows, their order and the active one have held still
// for half a second: a stand-in viewer paints nothing of its own, so its
// window's contents tell nothing of whether the program's steps are over.
bool waitForSteadyStacking(const X11Clients& x, int ms = kStartWaitMs);

// Display mode over the score with that title: the notes that come on the
// way (the folder's FNR note) answered with Return. The score's window, or
// none when display mode did not come within the limit.
ClientWindow displayModeOver(X11Clients& x, const QString& scoreTitle);

// What the screen shows of the real program's Music Finder left of the voice
// sets' tree, where the grid's first column began (both rectangles in the
// window's area): the window's own background, none of the hidden grid's
// pixels (its frame, its rows' initials).
void expectNoGridLeftOfTheTree(const X11Clients& x, quint64 window, const QRect& tree, const QRect& grid,
                               const char* road);

class Journey : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // --- the real binary ---------------------------------------------------

    // Starts the binary, waits for its main window, checks its windows on the
    // real screen, and closes the main window by its title bar: the process
    // must end, with status 0.
    void startAndExitTheRealProgram(const char* which);
    // The in-process program left by its "Exit" and the binary started on its
    // folder in its place (`real`): its main window as shown, none when it did
    // not come.
    ClientWindow startTheRealProgram(const X11Clients& x);

    // --- the shared set-up -------------------------------------------------

    // The program started on the folder, the first configuration made in
    // Setup, the banks copied in and Create Database run: the song grid full.
    void prepareEvening();
    void startInProcess();
    // "German" clicked on the main window: the choice written and the
    // program started again, in German.
    void switchToGerman();
    // Setup's first configuration: the folder guard leads to the memory
    // locations, the device's folder names typed there.
    void firstConfiguration();
    void copyBanksAndCreateDatabase();

    // The steps of a first Setup one by one. A device configuration is added
    // in the memory locations, reached by "Add USB" when `stick` is given
    // (each folder name picked on the stick with its row's button), else by
    // the bank folder's button (the names typed).
    void openSetup();
    void addDeviceConfiguration(const QString& stick = {});
    // Genos 2, whose playlist folder is named in the memory locations too.
    void chooseKeyboardType(const QString& stick = {});
    // The options, the part channels, the keyboard's ports and the viewers'
    // and program-wide folders.
    void fillInSetup();
    // Setup's "Exit", which offers to create the folders that are missing.
    void leaveSetup();
    // Setup opened, the boxes ticked where they are not, and left by Exit.
    void tickInSetup(std::initializer_list<int> boxes);
    // A note of the real program (the Music Finder's as it is activated
    // with no table in its folder, the song folder's at a first start)
    // answered as the musician answers it, once it has the focus. Whether a
    // note was up.
    bool answerNote(X11Clients& x);
    // Create Database, started by `start`, its questions answered, and the
    // program's new start with the song grid full.
    void createDatabase(const std::function<void()>& start);
    // "Create/edit playlist" from the Bank folder: "Memory new" `memory`
    // ("OFF" for whole banks), sorted by title, the entries in the keyboard's
    // form of the bank folder as the README says to type it.
    void buildPlaylist(const QString& name, const QString& memory);
    QString playlistFile(const QString& name);
    // The device configuration's stick, whose folders are chosen in the Sync
    // window and left by its Exit: a volume of its own (a tmpfs) where the
    // machine lets the test mount one, as a real stick is, else a plain folder.
    QString configureTheStick();
    // Where the stick is a volume, the keyboard names its folders from the
    // volume's root ("I:/MIDI"); a plain folder is named from the root of the
    // disk it lies on.
    bool stickIsAVolume() const { return !mountedStick.isEmpty(); }
    // The device folder names the memory locations hold, row by row.
    static const QStringList& deviceFolderNames();
    // A row of the memory locations (1 to 7): its folder picked on the stick
    // with the row's button, or, without a stick, its name typed.
    void nameLocationRow(int row, const QString& stick);

    // --- driving the windows -----------------------------------------------

    app::ui::TForm2& main() { return program->main(); }
    app::ui::WindowSet& windows() { return *program->windows; }
    app::ui::TForm1& setup() { return *windows().Form1; }
    foundation::Settings& settings() { return program->context->settings; }
    QString text(const char* key) { return program->context->text(QLatin1String(key)).trimmed(); }

    template <class T = QPushButton>
    T* control(QWidget* window, const char* name)
    {
        T* found = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << window->objectName().toStdString() << " has no " << name;
        return found;
    }
    void click(QWidget* window, const char* name);
    void menu(const char* name);
    void type(QLineEdit* edit, const QString& text);
    void doubleClickIn(QAbstractItemView& view, const QModelIndex& index);
    void clickIn(QAbstractItemView& view, const QModelIndex& index);
    // The song grid's row of a bank (and memory, 0 for the bank row).
    int gridRow(const QString& bank, int memory = 0);
    // Where a grid row's title lies in the main window's own area: the real
    // program lays its grid out as this process does, on a screen of the
    // same size.
    QPoint placeOfGridRow(int row);
    // That place double-clicked in the real program's main window, again
    // while its start has not taken the click: true once the viewer started
    // or a note of the song's start showed.
    bool doubleClickInTheRealGrid(X11Clients& x, const ClientWindow& mainWindow, const QPoint& rowAt);
    static int columnOf(const QAbstractItemModel& model, const char* name);
    // The song grid as shown, a line per row, for the messages of a failure.
    QString gridText();

    // Every shown window on the screen with no two of its sibling controls on
    // each other; no busy name without a window of its tool; every message so
    // far shown well.
    void checkStep(const char* step);
    // Every window of the program whole on the screen as the window manager
    // frames it.
    void expectFramesOnTheScreen();
    // The program's windows as the window manager shows them once their
    // frames stop moving: it places, frames and stacks in its own time.
    static QList<ClientWindow> steadyFrames(const X11Clients& x);
    void waitForSteadyFrames();
    // Right after a window's own close: its busy name is gone.
    void expectNotBusyAfterClosing(const char* window);

    // Where the musician's pointer finds a playlist's controls in the real
    // program: the same windows, laid out by the same code on a screen of the
    // same size, read in this process with the list opened from the chooser
    // and left again. Points lie in their window's own area.
    struct ListPlaces {
        QPoint playlistButton; // the main window's "Playlist"
        QPoint chooserItem;    // the list's name in the chooser, in the main window
        QPoint firstEntry;     // entry 1, in the list's window
        QPoint next;           // the list's "Next"
        QPoint exit;           // the list's "Exit"
        QPoint plus;           // the list's "+", which adds the song grid's row
        QList<QPoint> entryAt; // every entry, in the list's window
        QSize listSize;
        QString listTitle;
        int entries = 0;
    };
    ListPlaces placesOfList(const QString& name);
    // The list opened in the real program as the musician opens it: "Playlist"
    // on its main window, then the list's name double-clicked in the chooser.
    // Its window once shown; none when it did not come.
    static ClientWindow openListInTheRealProgram(X11Clients& x, const ClientWindow& mainWindow,
                                                 const ListPlaces& places);

    // --- the keyboard ------------------------------------------------------

    // The keyboard's number of a song's registration, noted in its row.
    void noteTheKeyboardsNumber(const JourneySong& song, int fnr);
    // The keyboard reports the registration chosen on it: the FNR capture on
    // the Key/FNR channel 5, then the number in a bank LSB and two programs.
    void chooseOnTheKeyboard(int fnr);

    // The messages the keyboard heard until the line was quiet for `quietMs`.
    QList<QByteArray> heard(int firstWaitMs = kWaitMs, int quietMs = 300);
    // The FNR selection of NR and memory on the Key/FNR channel (1..16).
    static QList<QByteArray> fnrSelection(int channel, int nr, int memory);
    // One message a line in hex, as a failure shows them.
    static std::string hexLines(const QList<QByteArray>& messages);
    // The documents the viewer was started with, one per start.
    QStringList viewerStarts();
    // The keys the viewer got, by their X names, in their order.
    QStringList viewerKeys();
    // The keys the viewer got for what the action did, joined by blanks: once
    // `presses` keys have come (a loaded machine may take seconds), and any
    // more that come within `quietMs` after them.
    std::string viewerKeysFor(const std::function<void()>& action, int presses, int quietMs);
    // The viewer's log lines that begin with prefix, without it.
    QStringList viewerLogLines(const QByteArray& prefix);
    // Whether a viewer that was started has neither shown its window nor ended.
    bool viewerOnItsWay();
    // Until a step's outcome is what the musician is left with: `starts`
    // viewer starts in all have come, each viewer shown or ended, the
    // outcome (when asked for) is `expected`, and it, the stacking, the
    // active window and the viewers' log have held still for kSettleMs.
    // False when that did not come within the limit: the caller then reports
    // what it sees.
    bool waitForSettledOutcome(const X11Clients& x, qsizetype starts, const std::function<QString()>& outcome = {},
                               const QString& expected = {}, int ms = kStartWaitMs);

    TempHome home;
    QTemporaryDir runtime;
    std::unique_ptr<RealStart> real;
    QString display;
    std::unique_ptr<midi::JackPeerProcess> peer;
    std::unique_ptr<MessageWatcher> watcher;
    std::unique_ptr<JourneyProgram> program;
    QSet<QString> reportedOverlaps;
    QString mountedStick;
    // Each song's lyrics beside its score, in the document folder: both
    // viewers start for a song. Set before prepareEvening().
    bool withLyrics = false;
    // The program's display mode on the X display, as main() has it: the
    // viewers' windows found, raised and hooked there.
    bool x11Desktop = false;
};

} // namespace brenkolt::test
