// "Add to playlist" under a real window manager (openbox on the private
// display): the window closes when the pointer leaves it, so the name question
// of "+ New list" must open over it, where the pointer reaches it without
// leaving the window, and the window must still be there once the list is made.

#include "perform/display_mode.h"
#include "playlist/playlist_format.h"
#include "playlist/ui/tform18.h"
#include "tests/app/ui/live_playlist.h"
#include "tests/integration/frames/ui/program_on_screen.h"

#include <QFile>
#include <QInputDialog>
#include <QListWidget>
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

class AddToPlaylistOnTheScreen : public ProgramOnScreen<> {};

TEST_F(AddToPlaylistOnTheScreen, TheNewListQuestionOpensOverItsWindowWhichStays)
{
    foundation::SetupValues& setup = prepare({.playlistFolder = true});
    writeLivePlaylist(setup);
    f.start();
    LoopbackWiring wired(f);
    perform::FakeDesktopWindows& desktopWindows = wired.desktopWindows;
    app::ui::PerformanceParts& parts = wired.parts();

    app::ui::TForm2& main = f.main();
    ASSERT_TRUE(shownInTheStack(x, main));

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
