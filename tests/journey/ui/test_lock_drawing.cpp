// The main window's lock as the X server shows it. Each tool that switches
// the main window's buttons off is walked on the real program, the window
// first moved down from its start place as a musician moves it; at each of
// the tool's questions and notes the window is grabbed from the screen once
// the pointer has passed over it, and every button that the tool switches off
// must be drawn off there: with less caption ink than the idle window shows
// on it (a button already off on the idle window with none more). The window
// stays where the musician put it meanwhile, or where a bank tool's window
// put it aside as it opened. The tools' own windows and file dialogs are
// driven on the real program as a hand does: clicks, and paths typed.

#include "tests/journey/ui/journey_fixture.h"

#include "bank/bank_format.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform9.h"
#include "foundation/captions.h"
#include "foundation/ui/db_navigator.h"
#include "musicfinder/ui/tform6.h"
#include "musicfinder/ui/tform7.h"
#include "sync/ui/tform14.h"
#include "sync/ui/tform3.h"
#include "tests/support/bank_builder.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>
#include <memory>

#include <sys/mount.h>

namespace brenkolt::test {
namespace {

enum class Holder {
    CheckBankFile,
    CreateDatabase,
    ExportBankContents,
    Cleaner,
    Sync,
    CsvImport,
    SongImport,
    LinkRewrite,
};

struct LockRoad {
    const char* name;
    Holder holder;
    const char* language;
};

void PrintTo(const LockRoad& road, std::ostream* out)
{
    *out << road.name;
}

// The dark pixels of an area: the ink of captions, arrows and marks that a
// usable button is drawn with and a switched-off one draws grey.
int inkIn(const QImage& image, const QRect& area)
{
    int ink = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) + qGreen(p) + qBlue(p) < 200)
                ++ink;
        }
    }
    return ink;
}

// A folder on a volume of its own that has no room left, its files kept:
// a write there fails as on a full stick. Mounted where the machine lets the
// test mount one; unmounted at the end.
class FullDisk {
public:
    explicit FullDisk(const QString& folder) : m_folder(folder)
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            files.insert(name, readFileBytes(folder + QLatin1Char('/') + name));
        if (::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0755") != 0)
            return;
        m_mounted = true;
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            writeFileBytes(folder + QLatin1Char('/') + it.key(), it.value());
        QFile filler(folder + QStringLiteral("/.filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        m_full = true;
    }
    ~FullDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.toLocal8Bit().constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool full() const { return m_full; }

private:
    QString m_folder;
    bool m_mounted = false;
    bool m_full = false;
};

class LockDrawing : public Journey, public ::testing::WithParamInterface<LockRoad> {
protected:
    std::unique_ptr<FullDisk> fullDisk;

    struct Place {
        QString name;
        QRect area;
    };

    QString bankPath(const JourneySong& song)
    {
        return settings().setup.bankFolder + QLatin1Char('/') + song.subDir + QLatin1Char('/') + song.bank;
    }
    // Where a menu command lies in the real program, in its main window's
    // area: "Menu" opens below its title, a sub-menu beside its item with its
    // first entry level with it. The points to click in turn.
    QList<QPoint> menuPath(const QStringList& names)
    {
        QMenuBar* bar = main().menuBar();
        auto* popup = main().findChild<QMenu*>(QStringLiteral("MenuItem1"));
        EXPECT_TRUE(bar && popup);
        if (!bar || !popup)
            return {};
        const QRect title = bar->actionGeometry(popup->menuAction());
        QList<QPoint> points{bar->mapTo(&main(), title.center())};
        QPoint menuAt = bar->mapTo(&main(), title.bottomLeft());
        QMenu* menu = popup;
        for (const QString& name : names) {
            auto* action = main().findChild<QAction*>(name);
            EXPECT_TRUE(action && menu) << qPrintable(name);
            if (!action || !menu)
                return {};
            const QRect area = menu->actionGeometry(action);
            points << menuAt + area.center();
            menuAt += QPoint(menu->sizeHint().width(), area.top());
            menu = action->menu();
        }
        return points;
    }
    // Where a control takes a click, in its window's own area: a radio
    // button or a tick box on its mark, as its caption's end may lie short
    // of its middle.
    static QPoint centreIn(const QWidget* window, const QWidget* control)
    {
        const QPoint middle = control->rect().center();
        const bool marked = qobject_cast<const QRadioButton*>(control) || qobject_cast<const QCheckBox*>(control);
        return control->mapTo(window, marked ? QPoint(8, middle.y()) : middle);
    }
    // The buttons the tool switches off, where the idle window shows them:
    // every button and the navigator under the main window's lock; the
    // export names its own.
    QList<Place> switchedOff(Holder holder)
    {
        QList<Place> places;
        const auto add = [&](const QWidget* w, const QString& name) {
            if (w->isVisibleTo(&main()) && w->width() > 6 && w->height() > 6)
                places.append({name, QRect(w->mapTo(&main(), QPoint(0, 0)), w->size()).adjusted(2, 2, -2, -2)});
        };
        if (holder == Holder::ExportBankContents) {
            for (const char* name : {"Button4", "Button5", "Button9", "Button10", "Button11", "Button12",
                                     "ToggleBox1", "ToggleBox2", "BitBtn1", "BitBtn4", "BitBtn5"}) {
                const auto* button = control<QAbstractButton>(&main(), name);
                if (button)
                    add(button, QStringLiteral("%1 \"%2\"").arg(QLatin1String(name), button->text()));
            }
            return places;
        }
        for (const QAbstractButton* button : main().findChildren<QAbstractButton*>()) {
            if (!button->objectName().isEmpty())
                add(button, QStringLiteral("%1 \"%2\"").arg(button->objectName(), button->text()));
        }
        for (const auto* navigator : main().findChildren<foundation::ui::DbNavigator*>())
            add(navigator, QStringLiteral("the navigator"));
        return places;
    }
};

TEST_P(LockDrawing, EveryButtonTheToolSwitchesOffIsDrawnOffUnderEachOfItsMessages)
{
    const LockRoad& road = GetParam();
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    if (QByteArray(road.language) == "DE")
        switchToGerman();
    ASSERT_FALSE(HasFatalFailure());

    // The answers to the tool's questions in their order, No to any after;
    // the messages before the tool switches the buttons off; how many come
    // after at least; whether only its questions come while the buttons are
    // off (the cleaner's notes come after its run, its rebuild's questions
    // under the rebuild's lock).
    QList<bool> answers;
    int before = 0;
    // The messages after the tool has switched the buttons on again.
    int after = 0;
    int atLeast = 0;
    bool questionsOnly = false;
    bool lookUnderTool = false;
    // The clicks on the main window that start the tool.
    QList<QPoint> menuClicks;
    // A tool window's title and the points of its controls to click in turn,
    // each once no message is up.
    QString toolTitle;
    QList<QPoint> toolClicks;
    // The musician's steps in the tool's windows before its run, before any
    // message of the run can come: a point clicked in the window with that
    // title, and the path typed into the file dialog the click opens.
    struct Step {
        QString title;
        QPoint at;
        QString path;
    };
    QList<Step> steps;
    // The idle window's buttons, before a tool opened in this process for
    // its places changes anything.
    const QList<Place> buttons = switchedOff(road.holder);
    ASSERT_GE(buttons.size(), road.holder == Holder::ExportBankContents ? 8 : 15);
    switch (road.holder) {
    case Holder::CheckBankFile: {
        // A bank cut short, which the analyser cannot show, and one whose
        // length field is wrong, which the repair mends.
        const QString cut = bankPath(journeySongs().at(0));
        const QByteArray cutBytes = readFileBytes(cut);
        writeFileBytes(cut, cutBytes.left(cutBytes.size() - 40));
        const QString bad = bankPath(journeySongs().at(1));
        QByteArray badBytes = readFileBytes(bad);
        bank::writeFileLengthField(badBytes, 7);
        writeFileBytes(bad, badBytes);
        answers << true; // check the banks
        if (settings().setup.foreign)
            answers << false; // and _FOREIGN_'s
        before = int(answers.size());
        answers << true; // repair
        // The analyser's note, the repair's question and its note.
        atLeast = 3;
        menuClicks = menuPath({QStringLiteral("MenuItem10"), QStringLiteral("MenuItem12")});
        break;
    }
    case Holder::CreateDatabase:
        answers << true;
        before = 1;
        atLeast = 1;
        menuClicks = menuPath({QStringLiteral("MenuItem5")});
        break;
    case Holder::Cleaner: {
        // The bank folder scanned and checked; its names with blanks and
        // umlauts are renamed, and the song list is built anew quietly.
        menuClicks = menuPath({QStringLiteral("MenuItem10"), QStringLiteral("MenuItem15")});
        menu("MenuItem15");
        sync::ui::TForm14& cleaner = *windows().Form14;
        ASSERT_TRUE(waitUntil([&] { return cleaner.isVisible(); }));
        toolTitle = cleaner.windowTitle();
        for (const char* name : {"Button6", "Button2", "Button3", "Button7"}) { // folder, scan, "Check", "Rename List"
            auto* button = control<QAbstractButton>(&cleaner, name);
            ASSERT_TRUE(button && button->isVisible()) << name;
            toolClicks << button->mapTo(&cleaner, button->rect().center());
            if (QByteArray(name) != "Button7")
                click(&cleaner, name);
        }
        click(&cleaner, "BitBtn1"); // its "Exit"
        ASSERT_TRUE(waitUntil([&] { return !cleaner.isVisible(); }));
        // The quiet rebuild's questions: a default bank, the playlists.
        atLeast = 1;
        questionsOnly = true;
        break;
    }
    case Holder::Sync:
        // Its window holds the lock while it shows, before any message.
        toolTitle = windows().Form3->windowTitle();
        lookUnderTool = true;
        menuClicks = menuPath({QStringLiteral("MenuItem4")});
        atLeast = 1;
        break;
    case Holder::ExportBankContents:
        answers << true << true; // slashes only; each entry once
        atLeast = 2;
        menuClicks = menuPath({QStringLiteral("MenuItem10"), QStringLiteral("MenuItem7")});
        break;
    case Holder::CsvImport: {
        // A spreadsheet's list with a row whose style no keyboard knows: the
        // import's count of the rows left out comes under the lock, before
        // the restart onto the new table.
        const QString csv = home.file(QStringLiteral("MfD/Lock List.csv"));
        QDir().mkpath(QFileInfo(csv).path());
        writeFileBytes(csv, journeyMusicFinderCsv() + "Lost Song;NoSuchStyleAtAll;100;Tyros1;None\r\n");
        const auto* finderButton = control<QAbstractButton>(&main(), "Button10"); // "Music Finder"
        ASSERT_NE(finderButton, nullptr);
        menuClicks << centreIn(&main(), finderButton);
        click(&main(), "Button10");
        musicfinder::ui::TForm6& finder = *windows().Form6;
        ASSERT_TRUE(waitUntil([&] { return finder.isVisible(); }));
        const auto* addImport = control<QAbstractButton>(&finder, "Button5");
        ASSERT_NE(addImport, nullptr);
        steps << Step{finder.windowTitle(), centreIn(&finder, addImport), csv};
        // "Load csv file" lays itself out for the list as it shows.
        program->dialogs.answers.push_back(csv);
        click(&finder, "Button5");
        musicfinder::ui::TForm7& load = *windows().Form7;
        ASSERT_TRUE(waitUntil([&] { return load.isVisible(); }));
        for (const char* name : {"RadioButton2", "Button2"}) { // "Replace", "Execute"
            const auto* button = control<QAbstractButton>(&load, name);
            ASSERT_NE(button, nullptr);
            steps << Step{load.windowTitle(), centreIn(&load, button), {}};
        }
        click(&load, "BitBtn1"); // its "Cancel"
        ASSERT_TRUE(waitUntil([&] { return !load.isVisible(); }));
        click(&finder, "BitBtn3"); // its "Exit"
        ASSERT_TRUE(waitUntil([&] { return !finder.isVisible(); }));
        atLeast = 1;
        break;
    }
    case Holder::SongImport: {
        // Song.MIDI over the stick's MIDI folder, one song's name too long
        // for the keyboard: the refusal comes under the lock.
        configureTheStick();
        ASSERT_FALSE(HasFatalFailure());
        if (!stickIsAVolume())
            GTEST_SKIP() << "no volume can be mounted here for the stick: the import refuses before its lock";
        writeJourneyMidiFiles(settings().setup.midiFolder);
        const QString songs = settings().setup.midiFolder + QLatin1Char('/') + journeySongs().at(0).subDir;
        writeFileBytes(songs + QStringLiteral("/A Song Whose Name Is Far Too Long For The Keyboard.mid"),
                       readFileBytes(songs + QLatin1Char('/') + journeySongs().at(0).title() + QStringLiteral(".mid")));
        menuClicks = menuPath({QStringLiteral("MenuItem10"), QStringLiteral("MenuItem9")});
        menu("MenuItem9");
        batch::ui::TForm9& songImport = *windows().Form9;
        ASSERT_TRUE(waitUntil([&] { return songImport.isVisible(); }));
        for (const char* name : {"RadioButton2", "Button4", "Button1"}) { // "Song.MIDI", "All files", "Execute"
            const auto* button = control<QAbstractButton>(&songImport, name);
            ASSERT_NE(button, nullptr);
            steps << Step{songImport.windowTitle(), centreIn(&songImport, button), {}};
        }
        click(&songImport, "BitBtn1"); // its "Exit"
        ASSERT_TRUE(waitUntil([&] { return !songImport.isVisible(); }));
        atLeast = 1;
        break;
    }
    case Holder::LinkRewrite: {
        // The MIDI links moved into a new folder of the MIDI folder; the
        // banks of one sub-folder lie on a full disk, and the rewrite says
        // under the lock that it cannot write them. The run's count comes
        // after the lock.
        const QString midi = settings().setup.midiFolder;
        const QString moved = midi + QStringLiteral("/Abend");
        QDir().mkpath(moved);
        fullDisk = std::make_unique<FullDisk>(QFileInfo(bankPath(journeySongs().last())).path());
        if (!fullDisk->full())
            GTEST_SKIP() << "no volume can be mounted here for a full disk: nothing comes under the rewrite's lock";
        menuClicks = menuPath({QStringLiteral("MenuItem10"), QStringLiteral("MenuItem11")});
        menu("MenuItem11");
        batch::ui::TForm10& paths = *windows().Form10;
        ASSERT_TRUE(waitUntil([&] { return paths.isVisible(); }));
        const QString title = paths.windowTitle();
        const auto at = [&](const char* name) {
            const auto* button = control<QAbstractButton>(&paths, name);
            return button ? centreIn(&paths, button) : QPoint();
        };
        if (!control<QCheckBox>(&paths, "CheckBox1")->isChecked())
            steps << Step{title, at("CheckBox1"), {}}; // "MIDI"
        steps << Step{title, at("Button2"), midi}     // "Old directory"
              << Step{title, at("Button3"), moved}    // "New directory"
              << Step{title, at("Button1"), {}};      // "Rename directory"
        click(&paths, "BitBtn1"); // its "Exit"
        ASSERT_TRUE(waitUntil([&] { return !paths.isVisible(); }));
        answers << true; // rename?
        before = 1;
        after = 1;
        atLeast = 1;
        break;
    }
    }
    ASSERT_FALSE(menuClicks.isEmpty());
    const QStringList titles{foundation::caption(" Question "), foundation::caption("Note")};
    QTableView* grid = control<QTableView>(&main(), "DBGrid1");
    ASSERT_NE(grid, nullptr);
    const QRect gridArea(grid->mapTo(&main(), QPoint(0, 0)), grid->size());

    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow mainWindow = startTheRealProgram(x);
    ASSERT_NE(mainWindow.id, 0u);
    const auto said = [&] { return stackText(x) + QStringLiteral("; the program said: ") + real->output(); };
    QPoint at = mainWindow.client.topLeft();
    const auto placed = [&] {
        for (const ClientWindow& w : x.stacking()) {
            if (w.id == mainWindow.id)
                at = w.client.topLeft();
        }
        return at;
    };
    // Lower than the program puts it, as a musician places it on a laptop.
    const QPoint home(mainWindow.client.left(), 135);
    ASSERT_TRUE(waitUntil([&] {
        x.moveTo(mainWindow.id, home.x(), home.y());
        return waitUntil([&] { return placed() == home; }, 2000);
    }, kStartWaitMs)) << "the window manager did not move the window: " << qPrintable(said());
    waitForSteadyStacking(x);
    ASSERT_TRUE(waitForSteadyContents(x, mainWindow.id));
    const QImage idle = x.contents(mainWindow.id);
    ASSERT_FALSE(idle.isNull());

    ASSERT_TRUE(waitUntil([&] {
        // Each click once the menu it lands on has popped up; a menu left
        // open by a click the program did not take is closed.
        for (int i = 0; i < menuClicks.size(); ++i) {
            const QPoint p = at + menuClicks.at(i);
            if (i > 0 && !waitUntil([&] { return x.popupShownAt(p.x(), p.y()); }, 5000)) {
                x.typeKey("Escape");
                x.typeKey("Escape");
                return false;
            }
            x.click(p.x(), p.y());
        }
        return true;
    }, kStartWaitMs)) << qPrintable(said());

    if (road.holder == Holder::ExportBankContents) {
        // The choice: "Style" from the contents kinds ("Cancel" first), then
        // "Execute" at the window's lower right.
        ClientWindow choice;
        ASSERT_TRUE(waitUntil([&] {
            for (const ClientWindow& w : x.stacking()) {
                if (w.viewable && w.id != mainWindow.id && w.pid == real->pid())
                    choice = w;
            }
            return choice.id != 0 && x.activeWindow() == choice.id;
        }, kStartWaitMs)) << qPrintable(said());
        ASSERT_TRUE(waitForSteadyContents(x, choice.id));
        const QPoint kinds = choice.client.topLeft() + QPoint(40, 124);
        x.click(kinds.x(), kinds.y());
        ASSERT_TRUE(waitUntil([&] { return x.popupShownAt(kinds.x(), kinds.y()); }, kStartWaitMs)) << qPrintable(said());
        for (int i = 0; i < 4; ++i)
            x.typeKey("Down");
        x.typeKey("Return");
        ASSERT_TRUE(waitUntil([&] { return !x.popupShownAt(kinds.x(), kinds.y()); }, kStartWaitMs));
        const QPoint execute = choice.client.topLeft() + QPoint(choice.client.width() - 50, 165);
        x.click(execute.x(), execute.y());
    }

    // A note before the run (the Music Finder's on its missing table, the
    // one-time backup note) answered, in the program's language.
    const auto answerANote = [&] {
        const ClientWindow note = shownWindow(x, titles.last(), 0);
        if (note.id == 0)
            return false;
        if (x.activeWindow() == note.id) {
            x.typeKey("Return");
            waitUntil([&] { return shownWindow(x, titles.last(), 0).id != note.id; });
        }
        return true;
    };
    for (const Step& step : steps) {
        // Once the window shows with no note over it, active; clicked again
        // where a note came up in the meantime and took the click.
        ClientWindow window;
        ClientWindow dialog;
        ASSERT_TRUE(waitUntil([&] {
            if (answerANote())
                return false;
            window = shownWindow(x, step.title, 0);
            if (window.id == 0 || window.pid != real->pid())
                return false;
            if (x.activeWindow() != window.id) {
                x.activate(window.id);
                return false;
            }
            waitForSteadyContents(x, window.id);
            const QPoint p = window.client.topLeft() + step.at;
            x.click(p.x(), p.y());
            if (step.path.isEmpty())
                return true;
            // The file dialog the click opened.
            dialog = {};
            waitUntil([&] {
                for (const ClientWindow& w : x.stacking()) {
                    if (w.viewable && w.pid == real->pid() && w.id == x.activeWindow() && w.id != window.id
                        && w.id != mainWindow.id)
                        dialog = w;
                }
                return dialog.id != 0;
            }, kWaitMs);
            return dialog.id != 0 && !titles.contains(dialog.title);
        }, kStartWaitMs)) << qPrintable(step.title) << ": " << qPrintable(said());
        if (step.path.isEmpty())
            continue;
        // The path typed into its name line and Return given until it closes
        // (the first may only close the line's completion list).
        ASSERT_TRUE(waitForSteadyContents(x, dialog.id));
        x.typeText(step.path);
        ASSERT_TRUE(waitUntil([&] {
            x.typeKey("Return");
            return waitUntil([&] { return shownWindow(x, dialog.title, 0).id != dialog.id; }, 3000);
        }, kStartWaitMs)) << "the file dialog took no " << qPrintable(step.path) << ": " << qPrintable(said());
    }

    // What the grab under each message showed drawn as if usable, by the
    // message's number (-1 under the tool's window).
    struct Look {
        int message;
        QString what;
        QStringList on;
    };
    QList<Look> looks;
    // The main window grabbed under a window of the tool once the pointer has
    // passed over it; the buttons drawn as if usable are noted.
    const auto lookUnder = [&](const ClientWindow& over, const QString& what) {
        const QPoint now = placed();
        // What the tool's windows and its messages over the main
        // window cover, the X server does not hold for it.
        QList<QRect> covering;
        bool above = false;
        for (const ClientWindow& w : x.stacking()) {
            if (above && w.viewable)
                covering << w.frame;
            above = above || w.id == mainWindow.id;
        }
        const auto covered = [&](const QRect& area) {
            return std::any_of(covering.begin(), covering.end(),
                               [&](const QRect& c) { return c.intersects(area); });
        };
        // The pointer over the window beside them, as a hand moves it.
        for (const Place& b : buttons) {
            const QRect onScreen = b.area.translated(now);
            if (!covered(onScreen)) {
                x.movePointer(onScreen.center().x(), onScreen.center().y());
                waitUntil([] { return false; }, 30);
            }
        }
        x.movePointer(over.frame.center().x(), over.frame.center().y());
        waitForSteadyContents(x, mainWindow.id);
        const QImage grab = x.contents(mainWindow.id);
        int seen = 0;
        QStringList on;
        for (const Place& b : buttons) {
            if (covered(b.area.translated(now)))
                continue;
            ++seen;
            const int idleInk = inkIn(idle, b.area);
            const int ink = inkIn(grab, b.area);
            if (idleInk > 0 ? ink >= idleInk : ink > 0)
                on << b.name;
        }
        EXPECT_GE(seen, 3) << qPrintable(what) << " covers the buttons";
        return on;
    };

    if (lookUnderTool) {
        ClientWindow tool;
        ASSERT_TRUE(waitUntil([&] {
            tool = shownWindow(x, toolTitle, 0);
            return tool.id != 0 && tool.pid == real->pid() && x.activeWindow() == tool.id;
        }, kStartWaitMs)) << qPrintable(said());
        ASSERT_TRUE(waitForSteadyContents(x, tool.id));
        // Moved down out of the way, as a hand drags it to see the main window.
        const QPoint aside(tool.client.left(), x.screenSize().height() - 60);
        x.moveTo(tool.id, aside.x(), aside.y());
        waitUntil([&] {
            tool = shownWindow(x, toolTitle, 0);
            return tool.client.topLeft() == aside;
        });
        looks << Look{-1, toolTitle, lookUnder(tool, toolTitle)};
    }

    // The bank tools' windows put the main window aside as they open; the
    // run keeps it where it is then.
    const QPoint runPlace = steps.isEmpty() ? home : placed();

    // Every message of the tool, one after the other: the main window grabbed
    // under it once the pointer has passed over the window, then answered.
    QStringList moved;
    int messages = 0;
    int quiet = 0;
    // Check Bank File's result list waits for the pointer to leave it.
    const int quietRounds = road.holder == Holder::CheckBankFile ? 3 : 1;
    while (quiet < quietRounds && messages < 20) {
        ClientWindow message;
        const bool shown = waitUntil([&] {
            for (const ClientWindow& w : x.stacking()) {
                if (w.viewable && w.pid == real->pid() && titles.contains(w.title) && x.activeWindow() == w.id)
                    message = w;
            }
            return message.id != 0;
        }, 8000);
        if (!shown && !toolClicks.isEmpty()) {
            ClientWindow tool;
            ASSERT_TRUE(waitUntil([&] {
                tool = shownWindow(x, toolTitle, 0);
                return tool.id != 0 && tool.pid == real->pid();
            }, kStartWaitMs)) << qPrintable(said());
            waitForSteadyContents(x, tool.id);
            const QPoint p = tool.client.topLeft() + toolClicks.takeFirst();
            x.click(p.x(), p.y());
            continue;
        }
        if (!shown) {
            ++quiet;
            const QRect list = gridArea.translated(placed());
            x.movePointer(list.center().x(), list.center().y());
            waitUntil([] { return false; }, 300);
            x.movePointer(list.center().x(), list.top() - 40);
            continue;
        }
        quiet = 0;
        const bool question = message.title == titles.first();
        waitForSteadyContents(x, message.id);
        const QPoint now = placed();
        if (now != runPlace)
            moved << QStringLiteral("at %1,%2 under message %3").arg(now.x()).arg(now.y()).arg(messages + 1);
        if (messages >= before && toolClicks.isEmpty() && (question || !questionsOnly)) {
            const QString what = QStringLiteral("message %1 (%2)").arg(messages + 1).arg(message.title);
            looks << Look{messages, what, lookUnder(message, what)};
        }
        ++messages;
        const bool yes = question && !answers.isEmpty() && answers.takeFirst();
        if (question && !yes)
            x.typeKey("Tab");
        x.typeKey("Return");
        waitUntil([&] {
            for (const ClientWindow& w : x.stacking()) {
                if (w.id == message.id && w.viewable)
                    return false;
            }
            return true;
        });
    }
    // Only the messages that came before the tool's last ones, which come
    // with the buttons on again.
    int looked = 0;
    QStringList drawnOn;
    for (const Look& look : looks) {
        if (look.message >= messages - after)
            continue;
        ++looked;
        if (!look.on.isEmpty())
            drawnOn << look.what + QStringLiteral(": ") + look.on.join(QStringLiteral(", "));
    }
    EXPECT_GE(looked, atLeast) << "messages while the buttons are off; " << qPrintable(said());
    EXPECT_TRUE(answers.isEmpty()) << answers.size() << " questions did not come";
    EXPECT_TRUE(drawnOn.isEmpty()) << "drawn as if usable under " << qPrintable(drawnOn.join('\n'));
    EXPECT_TRUE(moved.isEmpty()) << "the window left its place " << runPlace.x() << ',' << runPlace.y() << ": "
                                 << qPrintable(moved.join(QStringLiteral("; ")));
}

INSTANTIATE_TEST_SUITE_P(LockHolders, LockDrawing,
                         ::testing::Values(LockRoad{"CheckBankFile", Holder::CheckBankFile, "EN"},
                                           LockRoad{"CheckBankFileGerman", Holder::CheckBankFile, "DE"},
                                           LockRoad{"CreateDatabaseGerman", Holder::CreateDatabase, "DE"},
                                           LockRoad{"ExportBankContents", Holder::ExportBankContents, "EN"},
                                           LockRoad{"Cleaner", Holder::Cleaner, "EN"},
                                           LockRoad{"SyncGerman", Holder::Sync, "DE"},
                                           LockRoad{"CsvImport", Holder::CsvImport, "EN"},
                                           LockRoad{"CsvImportGerman", Holder::CsvImport, "DE"},
                                           LockRoad{"SongImport", Holder::SongImport, "EN"},
                                           LockRoad{"LinkRewrite", Holder::LinkRewrite, "EN"},
                                           LockRoad{"LinkRewriteGerman", Holder::LinkRewrite, "DE"}),
                         [](const ::testing::TestParamInfo<LockRoad>& info) { return std::string(info.param.name); });

} // namespace
} // namespace brenkolt::test
