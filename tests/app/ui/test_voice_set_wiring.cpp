// The voice-set panel as the program wires it: "Move" asks the program's
// folder dialog, and the main window's "Music Finder" button closes the tree.

#include "app/ui/window_wiring.h"

#include "app/ui/tform2.h"
#include "midi/loopback_backend.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "musicfinder/ui/tform6.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/app/ui/test_setup_fixture.h"
#include "tests/musicfinder/finder_records.h"
#include "tests/support/control_of.h"
#include "tests/support/qt_print.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace brenkolt::app::ui {
namespace {

using test::controlOf;

// Runs the voice-set tree of the finder window with the program's own wiring, scripted dialogs and
// loopback MIDI ports. SetUp starts the program, wires it and then lays out one finder record and
// one voice file in the temporary home folder. The test opens the tree with a mouse release on a
// panel, moves the voice file through the folder dialog, and closes the tree with a mouse press on
// a main window button.
class VoiceSetWiring : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scripted dialogs are put in before the start and the wiring, so that no real dialog
        // can wait for a user.
        fixture.services.dialogs = &dialogs;
        fixture.start();
        wiring = std::make_unique<WindowWiring>(fixture.context, *fixture.windows, fixture.settingsFile, &selection,
                                                &ports);
        // These settings are filled after the wiring is built, so wired code that needs them has
        // to read them at the time of use.
        foundation::Settings& s = fixture.context.settings;
        s.setup.r1Channel = 1;
        s.setup.r2Channel = 2;
        s.setup.r3Channel = 3;
        s.setup.leftChannel = 4;
        s.setup.musicFinderFolder = fixture.home.file(QStringLiteral("mfd"));
        musicfinder::test::writeFinderTable(s.setup.musicFinderFolder, {{"Beat It", "Tyros5", "0"}});
        fixture.home.write(QStringLiteral("YMS/VoiceSet/Piano/Grand.yms"), "00001: C0 05\r\n");
    }

    musicfinder::ui::TForm6& finder() { return *fixture.windows->Form6; }
    QTreeWidget* tree() { return controlOf<QTreeWidget>(finder(), "TreeView1"); }
    void mouse(QWidget* widget, QEvent::Type type)
    {
        // A release carries no held buttons, because that argument gives the state after the
        // event; the button that caused it is still the left one.
        QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // Delivered at once: the widget's handlers have run when this returns.
        QApplication::sendEvent(widget, &event);
    }

    test::MainWindowFixture fixture;
    test::ScriptedDialogs dialogs;
    // The order of these members matters: the ports are built on the backend and the selection on
    // the ports. The wiring comes last, so it is destroyed first, while what it points to still
    // exists.
    midi::MidiLoopbackBackend backend;
    midi::MidiPorts ports{backend};
    midi::MidiPortSelection selection{ports};
    std::unique_ptr<WindowWiring> wiring;
};

TEST_F(VoiceSetWiring, MoveUsesTheFolderDialogAndTheMusicFinderButtonClosesTheTree)
{
    // A child widget counts as visible only while its window is shown, so the checks on the tree
    // need this.
    finder().show();
    mouse(controlOf<QLabel>(finder(), "Panel1"), QEvent::MouseButtonRelease);
    ASSERT_TRUE(tree()->isVisible()) << qPrintable(fixture.messages.texts().join(QLatin1Char('|')));

    const QString target = fixture.home.file(QStringLiteral("Keys"));
    QDir().mkpath(target);
    // The answer is queued before the click, which asks for the folder while it runs.
    dialogs.answers.push_back(target);
    // The file lies below its folder's entry, so the search must go into the branches; without a
    // match value(0) gives null and nothing is selected.
    tree()->setCurrentItem(tree()->findItems(QStringLiteral("Grand.yms"), Qt::MatchExactly | Qt::MatchRecursive).value(0));
    controlOf<QPushButton>(finder(), "BitBtn4")->click();
    // Exactly one dialog may be asked for, and it must be the one for folders.
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("folder")});
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/Grand.yms")));
    // Moving a file leaves the tree open, so its closing below is due to the other button.
    EXPECT_TRUE(tree()->isVisible());

    mouse(controlOf<QPushButton>(fixture.main(), "Button10"), QEvent::MouseButtonPress);
    QApplication::processEvents(); // the button takes the press first
    EXPECT_FALSE(tree()->isVisible());
    // With the tree gone, the finder's table is in view again.
    EXPECT_TRUE(controlOf<QTableView>(finder(), "DBGrid1")->isVisible());
}

} // namespace
} // namespace brenkolt::app::ui
