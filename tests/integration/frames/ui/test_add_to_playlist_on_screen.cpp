// "Add to playlist" under a real window manager (openbox on the private
// display): the window closes when the pointer leaves it, so the name question
// of "+ New list" must open over it, where the pointer reaches it without
// leaving the window, and the window must still be there once the list is made.

#include "app/ui/performance_parts.h"
#include "app/ui/window_set.h"
#include "app/ui/window_wiring.h"
#include "midi/loopback_backend.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "perform/display_mode.h"
#include "perform/fake_desktop_windows.h"
#include "playlist/playlist_format.h"
#include "playlist/ui/tform18.h"
#include "tests/app/ui/live_playlist.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/integration/frames/on_screen.h"

#include <QFile>
#include <QGuiApplication>
#include <QInputDialog>
#include <QListWidget>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

QRect frameOf(const X11Clients& x, const QString& title)
{
    for (const ClientWindow& w : x.stacking())
        if (w.viewable && w.title == title)
            return w.frame;
    return {};
}

TEST(AddToPlaylistOnTheScreen, TheNewListQuestionOpensOverItsWindowWhichStays)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the private display fixture did not run";
    X11Clients x(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(x.isOpen());
    MainWindowFixture f;
    const QScreen* screen = QGuiApplication::primaryScreen();
    f.desktop.setScreens({{screen->geometry(), screen->availableGeometry()}});
    foundation::SetupValues& setup = f.context.settings.setup;
    setup.dbFolder = f.home.file(QStringLiteral("Db"));
    setup.bankFolder = f.home.file(QStringLiteral("Bank"));
    setup.playlistFolder = f.home.file(QStringLiteral("Playlist"));
    for (const QString& folder : {setup.dbFolder, setup.bankFolder, setup.playlistFolder})
        QDir().mkpath(folder);
    writeLivePlaylist(setup);
    f.start();
    midi::MidiLoopbackBackend backend;
    midi::MidiPorts ports{backend};
    midi::MidiPortSelection selection{ports};
    perform::FakeDesktopWindows desktopWindows;
    app::ui::WindowWiring wiring(f.context, *f.windows, f.settingsFile, &selection, &ports, &desktopWindows);
    app::ui::PerformanceParts& parts = *wiring.performance();

    app::ui::TForm2& main = f.main();
    main.show();
    ASSERT_TRUE(settle([&] { return stackIndex(x.stacking(), main.windowTitle()) >= 0; }));

    // Display mode's key "A" opens the window; the pointer goes into it.
    parts.displayMode->StartDisplayHooks();
    ASSERT_TRUE(parts.display.DisplayModeActive);
    desktopWindows.pressKey({platform::vk::kLetterA, false, false});
    playlist::ui::TForm18& addTo = *f.windows->Form18;
    ASSERT_TRUE(settle([&] { return addTo.isVisible() && !frameOf(x, addTo.windowTitle()).isEmpty(); }));
    const QRect addToFrame = frameOf(x, addTo.windowTitle());
    x.movePointer(addToFrame.center().x(), addToFrame.center().y());
    ASSERT_TRUE(settle([&] { return addTo.underMouse(); }));

    const QList<QListWidgetItem*> newList =
        addTo.ListBox1->findItems(QLatin1String(playlist::kNewListItem), Qt::MatchExactly);
    ASSERT_EQ(newList.size(), 1);
    addTo.ListBox1->setCurrentItem(newList.first());

    QRect questionFrame;
    QTimer::singleShot(0, [&] {
        auto* question = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!question) {
            ADD_FAILURE() << "no name question";
            return;
        }
        settle([&] { return !frameOf(x, question->windowTitle()).isEmpty(); });
        questionFrame = frameOf(x, question->windowTitle());
        // The musician's hand takes the pointer to the question to type.
        x.movePointer(questionFrame.center().x(), questionFrame.center().y());
        settle([&] { return question->underMouse(); });
        question->setTextValue(QStringLiteral("Zugaben"));
        question->accept();
    });
    emit addTo.ListBox1->itemDoubleClicked(newList.first());

    EXPECT_TRUE(addToFrame.contains(questionFrame.center()))
        << "the question at " << questionFrame.x() << "," << questionFrame.y() << ", its window at "
        << addToFrame.x() << "," << addToFrame.y();
    EXPECT_TRUE(QFile::exists(setup.playlistFolder + QStringLiteral("/Zugaben.tsv")));
    // The window stays for the song to add, unless the pointer left it.
    EXPECT_FALSE(settle([&] { return !addTo.isVisible(); }, 1500)) << "\"Add to playlist\" closed";
    addTo.hide();
}

} // namespace
} // namespace brenkolt::test
