// The shortcut bar's monitor-mode sections as the program wires them: each
// section reaches the script window or the viewer, section 3 passes its mouse
// gestures on to "#X,Y Beat", and display mode's time-mark key writes into
// the open script.

#include "app/ui/window_wiring.h"

#include "app/ui/main_viewer_host.h"
#include "app/ui/main_script_host.h"
#include "app/ui/performance_parts.h"
#include "app/ui/shortcut_bar_commands.h"
#include "midi/loopback_backend.h"
#include "midi/midi_in_handlers.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "midi/ui/beat_display_form.h"
#include "midi/ui/beat_display_views.h"
#include "perform/display_mode.h"
#include "perform/shortcut_bar_texts.h"
#include "perform/external_viewers.h"
#include "perform/fake_desktop_windows.h"
#include "script/script_editor.h"
#include "script/ui/tform16.h"
#include "script/ui/shortcut_bar_views.h"
#include "script/ui/tform17.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/support/qt_print.h"
#include "tests/support/part_channels.h"
#include "tests/support/wait_for.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace brenkolt::app::ui {
namespace {

namespace vk = platform::vk;

class ShortcutBarWiring : public ::testing::Test {
protected:
    void SetUp() override
    {
        foundation::SetupValues& setup = fixture.context.settings.setup;
        setup.script = true; // "Script"
        // Part channels the script window accepts when it is activated.
        brenkolt::test::givePartsTheirChannels(setup);
        fixture.start();
        viewer = desktopWindows.addWindow(QStringLiteral("SONG.PDF - VIEWER"));
        wiring = std::make_unique<WindowWiring>(fixture.context, *fixture.windows, fixture.settingsFile, &selection,
                                                &ports, &desktopWindows);
        parts = wiring->performance();
        ASSERT_NE(parts, nullptr);
        // Monitor mode: the nine commands on the bar.
        wiring->scriptHost().showMonitorStatus(QLatin1Char('E'));
        bar().FormActivate();
        ASSERT_TRUE(bar().HeaderControl1->isEnabled());
        script().editor().controls.timeSignature.selectText(QStringLiteral("4/4"));
    }

    script::ui::TForm17& bar() { return *fixture.windows->Form17; }
    script::ui::TForm16& script() { return *fixture.windows->Form16; }
    script::ScriptEditor& editor() { return script().editor(); }
    void click(int section) { emit bar().HeaderControl1SectionClick(section); }
    int insideBeatSection() { return bar().sectionLeft(3) + 10; }

    test::MainWindowFixture fixture;
    midi::MidiLoopbackBackend backend;
    midi::MidiPorts ports{backend};
    midi::MidiPortSelection selection{ports};
    perform::FakeDesktopWindows desktopWindows;
    perform::FakeDesktopWindows::WindowId viewer = 0;
    std::unique_ptr<WindowWiring> wiring;
    PerformanceParts* parts = nullptr;
};

TEST_F(ShortcutBarWiring, PageSectionsTurnTheViewer)
{
    // The score viewer started for the song, found again by its title.
    wiring->performanceLink().flags().PdfViewerStarted = true;
    wiring->viewers().state().PdfTitle = QStringLiteral("SONG.PDF");
    wiring->viewers().state().ViewerWindowHandle = viewer;
    desktopWindows.clearCalls();
    click(1);
    click(2);
    const QString calls = desktopWindows.calls().join(QLatin1Char('|'));
    const QString up = QStringLiteral("postKey %1 0x%2").arg(viewer).arg(int(Qt::Key_PageUp), 0, 16);
    const QString down = QStringLiteral("postKey %1 0x%2").arg(viewer).arg(int(Qt::Key_PageDown), 0, 16);
    EXPECT_TRUE(calls.contains(up)) << calls.toStdString();
    EXPECT_TRUE(calls.contains(down)) << calls.toStdString();
    EXPECT_LT(calls.indexOf(up), calls.indexOf(down));
}

TEST_F(ShortcutBarWiring, TurnPageScriptWritesThePageLineTheAnswerChooses)
{
    struct Case {
        bool yes;
        QString line;
    };
    for (const Case& c : {Case{true, "# >1\t"}, Case{false, "# <0\t"}}) {
        editor().scriptTable.clear();
        fixture.messages.answerNext(c.yes);
        click(4);
        EXPECT_EQ(fixture.messages.records().back().routine, "AskYesNo");
        // Over the script window it writes into, not over the bar at the
        // screen's top, whose sections the question would cover.
        EXPECT_EQ(fixture.messages.records().back().owner, &script());
        ASSERT_EQ(editor().scriptTable.lineCount(), 2) << c.yes;
        EXPECT_TRUE(editor().scriptTable.line(0).contains(": * 1\t"));
        EXPECT_TRUE(editor().scriptTable.line(1).contains(c.line)) << editor().scriptTable.line(1).toStdString();
        EXPECT_EQ(script().SpinEdit18->value(), c.yes ? 1 : 0);
    }
}

TEST_F(ShortcutBarWiring, ScriptSectionsReachTheScriptWindow)
{
    // " Script sort" and " Record On" bring the window up.
    click(5);
    EXPECT_TRUE(script().isVisible());
    script().hide();
    EXPECT_FALSE(editor().controls.recordOn.checked);
    click(6);
    EXPECT_TRUE(script().isVisible());
    EXPECT_TRUE(editor().controls.recordOn.checked);
    EXPECT_TRUE(script().ToggleBox2->isChecked());

    // " Run script" toggles the box.
    const bool run = editor().controls.runScript.checked;
    click(7);
    EXPECT_NE(editor().controls.runScript.checked, run);

    // " Exit" runs the window's "Exit".
    click(0);
    EXPECT_FALSE(script().isVisible());
}

TEST_F(ShortcutBarWiring, MonitorOnOffFollowsTheForegroundWindow)
{
    bar().show();
    click(8); // behind (not even shown): shown
    EXPECT_TRUE(script().isVisible());
    EXPECT_TRUE(bar().isVisible());

    const auto scriptWindow = desktopWindows.addWindow(script().windowTitle());
    desktopWindows.activateWindow(scriptWindow);
    click(8); // in front: hidden
    EXPECT_FALSE(script().isVisible());
    EXPECT_TRUE(bar().isVisible());

    desktopWindows.activateWindow(viewer);
    click(8);
    EXPECT_TRUE(script().isVisible());
}

// The click activates the bar: the window in front is then the one the bar
// took the focus from.
TEST_F(ShortcutBarWiring, MonitorOnOffLooksBehindTheBarItWasClickedOn)
{
    bar().show();
    script().show();
    script().activateWindow();
    ASSERT_TRUE(test::waitFor([&] { return QGuiApplication::focusWindow() == script().windowHandle(); }, 5000));
    bar().activateWindow();
    ASSERT_TRUE(test::waitFor([&] { return QGuiApplication::focusWindow() == bar().windowHandle(); }, 5000));
    desktopWindows.activateWindow(desktopWindows.addWindow(bar().windowTitle()));
    click(8);
    EXPECT_FALSE(script().isVisible()) << "the script window in front was shown again";
    click(8);
    EXPECT_TRUE(script().isVisible());
}

TEST_F(ShortcutBarWiring, SectionsNineAndTenDoNothing)
{
    editor().scriptTable.setLines({QStringLiteral("00001: * 5")});
    const size_t messages = fixture.messages.records().size();
    desktopWindows.clearCalls();
    click(9);
    click(10);
    EXPECT_EQ(editor().scriptTable.lineCount(), 1);
    EXPECT_FALSE(script().isVisible());
    EXPECT_EQ(fixture.messages.records().size(), messages);
    EXPECT_TRUE(desktopWindows.calls().isEmpty());
}

TEST_F(ShortcutBarWiring, BeatSectionRunsBeatAndPassesGestures)
{
    // Without a beat display "#X,Y Beat" only says so.
    click(3);
    EXPECT_EQ(fixture.messages.records().back().routine, "ShowTimedNote");
    EXPECT_TRUE(editor().scriptTable.isEmpty());

    midi::ui::BeatDisplayForm* beatDisplay = wiring->beatDisplay();
    ASSERT_NE(beatDisplay, nullptr);
    fixture.context.settings.setup.beatOn = true;
    beatDisplay->ShowBeatDisplay(300, 400, 4, 0);
    ASSERT_TRUE(beatDisplay->BeatDisplayExists());
    QWidget* display = beatDisplay->window();
    const QPoint at = display->pos();

    // A middle press on section 3 stores the display's place.
    emit bar().HeaderControl1MouseDown(Qt::MiddleButton, insideBeatSection(), 5);
    EXPECT_EQ(editor().state.BeatStoredX, at.x());
    EXPECT_EQ(editor().state.BeatStoredY, at.y());
    emit bar().HeaderControl1MouseUp(Qt::MiddleButton, insideBeatSection(), 5);

    // Elsewhere on the bar a press passes nothing on.
    emit bar().HeaderControl1MouseDown(Qt::ForwardButton, bar().sectionLeft(1) + 10, 5);
    EXPECT_FALSE(editor().state.BeatPositionCapture);

    // A release outside the section still ends what began on it.
    emit bar().HeaderControl1MouseDown(Qt::ForwardButton, insideBeatSection(), 5);
    EXPECT_TRUE(editor().state.BeatPositionCapture);
    emit bar().HeaderControl1MouseUp(Qt::ForwardButton, bar().sectionLeft(6), 5);
    EXPECT_FALSE(editor().state.BeatPositionCapture);

    // The wheel over the section moves the display; elsewhere it does not.
    emit bar().HeaderControl1MouseWheel(insideBeatSection(), -120);
    EXPECT_EQ(display->pos(), at + QPoint(-2, 0));
    emit bar().HeaderControl1MouseWheel(insideBeatSection(), 120);
    EXPECT_EQ(display->pos(), at);
    emit bar().HeaderControl1MouseWheel(bar().sectionLeft(5) + 10, 120);
    EXPECT_EQ(display->pos(), at);
}

// The script window's beat-size line and its beat captions reach the
// program's beat display through the script host.
TEST_F(ShortcutBarWiring, TheScriptHostReachesTheBeatDisplay)
{
    MainScriptHost& host = wiring->scriptHost();
    ASSERT_NE(wiring->beatDisplay(), nullptr);
    fixture.context.settings.setup.beatOn = true;
    // The keyboard's clock holds the beats per bar the captions count in.
    parts->beatDisplay->setBeatSignatureCode(3);
    EXPECT_EQ(host.beatSignatureCode(), 3);
    host.closeBeatDisplay();
    EXPECT_FALSE(host.beatDisplayExists());
    // Wider than its frame's title needs, so the width asked for is kept.
    host.showBeatDisplay(40, 60, 3, 260);
    ASSERT_TRUE(host.beatDisplayExists());
    EXPECT_EQ(host.beatDisplayGeometry().topLeft(), QPoint(40, 60));
    EXPECT_EQ(host.beatDisplayGeometry().width(), 260);
    host.closeBeatDisplay();
    EXPECT_FALSE(host.beatDisplayExists());
}

TEST_F(ShortcutBarWiring, TheBarsHeaderEmitsItsMouseEvents)
{
    bar().show();
    QList<int> downs;
    QObject::connect(&bar(), &script::ui::TForm17::HeaderControl1MouseDown, &bar(),
                     [&downs](Qt::MouseButton, int x, int) { downs << x; });
    const QPointF point(insideBeatSection(), 5);
    QMouseEvent press(QEvent::MouseButtonPress, point, bar().HeaderControl1->viewport()->mapToGlobal(point),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar().HeaderControl1->viewport(), &press);
    EXPECT_EQ(downs, QList<int>({insideBeatSection()}));
}

TEST_F(ShortcutBarWiring, DisplayModesTimeMarkKeyWritesIntoTheOpenScript)
{
    wiring->viewers().state().ViewerWindowHandle = viewer;
    fixture.main().hide();
    parts->displayMode->StartDisplayHooks();
    ASSERT_TRUE(parts->display.KeyboardHookInstalled);
    fixture.context.settings.setup.beatOn = true;
    // "S" opens the script window from display mode.
    desktopWindows.pressKey({83, false, false});
    QCoreApplication::processEvents();
    ASSERT_TRUE(script().isVisible());
    wiring->inputHandlers().clock.BeatCounter = 17;

    desktopWindows.pressKey({vk::kTab, false, false});
    QCoreApplication::processEvents();

    ASSERT_GE(editor().scriptTable.lineCount(), 1);
    // Beat 17 of 4/4 is bar 5, beat 2: time mark 18.
    EXPECT_TRUE(editor().scriptTable.line(editor().scriptTable.lineCount() - 1).contains(": * 18\t"))
        << editor().scriptTable.lines().join(QLatin1Char('|')).toStdString();
}

// The performance hides and shows the bar many times a song; each time it is
// mapped anew, and on any key without a task of its own in display mode, the
// desktop's window manager is asked to keep it above every window.
TEST_F(ShortcutBarWiring, TheWindowManagerKeepsTheBarAboveAfterEveryShowAndOnAnyOtherKey)
{
    script::ui::TForm17& bar = this->bar();
    const auto eventually = [](const std::function<bool()>& condition) {
        QDeadlineTimer deadline(10000);
        while (!condition() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return condition();
    };
    const auto exposed = [&] { return bar.isVisible() && bar.windowHandle() && bar.windowHandle()->isExposed(); };
    const auto keptAbove = [&] {
        return fixture.desktop.calls().count(QStringLiteral("keepAbove %1").arg(bar.windowHandle()->winId()));
    };
    ASSERT_TRUE(eventually(exposed));
    fixture.desktop.clearCalls();
    bar.hide();
    QCoreApplication::processEvents();
    bar.show();
    EXPECT_TRUE(eventually([&] { return keptAbove() == 1; })) << fixture.desktop.calls().join('\n').toStdString();

    wiring->viewers().state().ViewerWindowHandle = viewer;
    fixture.main().hide();
    parts->displayMode->StartDisplayHooks();
    ASSERT_TRUE(parts->display.KeyboardHookInstalled);
    // The key legend on the bar, as performing shows it.
    parts->legends->ShowMonitorFunctions();
    ASSERT_TRUE(eventually(exposed));
    // The mapping's own request is past.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_TRUE(exposed());
    fixture.desktop.clearCalls();
    desktopWindows.pressKey({88, false, false}); // "x"
    EXPECT_TRUE(eventually([&] { return keptAbove() == 1; })) << fixture.desktop.calls().join('\n').toStdString();
}

// Every place and size the bar's window takes, and every time it leaves the
// screen, from the moment it is watched.
struct BarTrack : QObject {
    explicit BarTrack(script::ui::TForm17& bar) : bar(bar)
    {
        bar.installEventFilter(this);
        QObject::connect(bar.windowHandle(), &QWindow::visibleChanged, this, [this](bool visible) {
            unmapped += visible ? 0 : 1;
        });
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            places.push_back(QRect(bar.pos(), bar.size()));
        return false;
    }
    static QString text(const QRect& place)
    {
        return QStringLiteral("%1x%2 at %3,%4").arg(place.width()).arg(place.height()).arg(place.x()).arg(place.y());
    }
    // The places the window passed through before the last one.
    QString onTheWay() const
    {
        QStringList way;
        for (const QRect& place : places) {
            if (place != QRect(bar.pos(), bar.size()))
                way << text(place);
        }
        return way.join(QStringLiteral("; "));
    }
    script::ui::TForm17& bar;
    std::vector<QRect> places;
    int unmapped = 0;
};

// A legend changed over the score takes the bar from the old legend's place
// and size straight to the new one's, and the window stays on the screen
// throughout: each place on the way shows as a flicker over the score, and
// a window the window manager has to map anew may come up under it.
TEST_F(ShortcutBarWiring, ALegendChangeTakesTheBarStraightToItsNewPlace)
{
    script::ui::TForm17& bar = this->bar();
    // The step's end has come once the bar stands where the program put it.
    const auto settle = [&] {
        ASSERT_TRUE(test::waitFor([&] { return bar.bounds() == QRect(bar.pos(), bar.size()) && bar.shown(); }, 10000))
            << "the bar stands at " << qPrintable(BarTrack::text(QRect(bar.pos(), bar.size())));
    };
    wiring->viewers().state().ViewerWindowHandle = viewer;
    parts->displayMode->StartDisplayHooks();
    parts->legends->ShowMonitorFunctions();
    ASSERT_TRUE(test::waitFor([&] { return bar.windowHandle() && bar.windowHandle()->isExposed(); }, 10000));
    settle();

    struct Change {
        const char* legend;
        std::function<void()> show;
    };
    const std::vector<Change> changes{
        {"the command legend", [&] { parts->legends->SetMonitorStatus(QLatin1Char('E')); }},
        {"the key legend", [&] { parts->legends->ShowMonitorFunctions(); }},
        {"the script keys' legend", [&] { parts->displayMode->ShowScriptKeyLegend(); }},
        {"the key legend back after a start", [&] { parts->displayMode->RestoreShortcutBarLegend(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.legend);
        const QRect before(bar.pos(), bar.size());
        BarTrack track(bar);
        change.show();
        settle();
        EXPECT_TRUE(bar.isVisible());
        EXPECT_EQ(track.unmapped, 0);
        EXPECT_EQ(track.onTheWay(), QString()) << "from " << qPrintable(BarTrack::text(before)) << " to "
                                               << qPrintable(BarTrack::text(QRect(bar.pos(), bar.size())));
        EXPECT_EQ(bar.height(), bar.rowCount() * bar.HeaderControl1->height());
    }
}

// A step that clears the bar and goes on to other windows: the bar stays on
// the screen until the step is over, but to the program it is gone already,
// and a dialog opened in that step is not kept above every window of the
// desktop for the bar's sake.
TEST_F(ShortcutBarWiring, ABarOnItsWayOutIsGoneToTheStepThatHidIt)
{
    script::ui::TForm17& bar = this->bar();
    ASSERT_TRUE(test::waitFor([&] { return bar.windowHandle() && bar.windowHandle()->isExposed(); }, 10000));
    parts->legends->SetMonitorStatus(QLatin1Char('A'));
    EXPECT_FALSE(parts->shortcutBarViews->barShown());
    EXPECT_EQ(parts->shortcutBarViews->barBounds().height(), 0);
    QDialog note(&fixture.main());
    note.show();
    EXPECT_FALSE(note.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(note.windowHandle()->transientParent(), fixture.main().windowHandle());
    note.hide();
}

} // namespace
} // namespace brenkolt::app::ui
