// Windows in the states a musician reaches them, in English and in German: no
// control lies on a control it does not belong to, and no caption is cut off.
// The playlist chooser beside the main window's buttons, the Playlist window
// of a keyboard with drive letters and its edit row, and Music Finder's edit
// panel over its grid.

#include "tests/app/ui/layout_faults.h"
#include "tests/app/ui/program_wiring_fixture.h"

#include "app/language_choice.h"
#include "foundation/last_config.h"
#include "musicfinder/ui/tform6.h"
#include "perform/main_timers.h"
#include "app/ui/performance_parts.h"
#include "playlist/ui/playlist_navigator.h"
#include "playlist/ui/tform4.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>

namespace brenkolt::test {
namespace {

class WindowOverlapsTest : public ProgramWiring, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        context.LanguageCode = QLatin1String(GetParam());
        context.texts.load(context.LanguageCode);
        messages.setTexts(&context.texts);
        app::installCaptionTranslator(*QCoreApplication::instance(), captions, context.LanguageCode,
                                      context.programDir);
        startWithSongs();
    }
    void TearDown() override { QCoreApplication::removeTranslator(&captions); }

    void expectNoFaults(QWidget* window, const char* state)
    {
        QApplication::processEvents();
        const QStringList faults = layoutFaults(window);
        EXPECT_TRUE(faults.isEmpty()) << window->objectName().toStdString() << " " << state << " (" << GetParam()
                                      << "):\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    }

    // "Playlist" on the main window, after the start's three following ticks.
    void openChooser()
    {
        main().show();
        for (int i = 0; i < 3; ++i)
            wiring->performance()->timers->followingTick();
        main().button9()->click();
        ASSERT_FALSE(main().listBox7()->isHidden());
    }

    QTranslator captions;
};

TEST_P(WindowOverlapsTest, TheChooserCoversNoButtonOfTheMainWindow)
{
    openChooser();
    QApplication::processEvents();
    QStringList faults = layoutFaults(&main());
    const QStringList chooser = {QStringLiteral("ListBox7"), QStringLiteral("Edit17"), QStringLiteral("Button19"),
                                 QStringLiteral("Button9"), QStringLiteral("Button10"), QStringLiteral("ToggleBox3")};
    faults.removeIf([&](const QString& fault) {
        return std::none_of(chooser.cbegin(), chooser.cend(), [&](const QString& name) { return fault.contains(name); });
    });
    EXPECT_TRUE(faults.isEmpty()) << GetParam() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
}

TEST_P(WindowOverlapsTest, ThePlaylistWindowOfAKeyboardWithDrivesNamesEachControlOnce)
{
    settings().setup.keyboardType = 15; // the drive and viewer choices show
    openChooser();
    QListWidget& chooser = *main().listBox7();
    chooser.setCurrentRow(0);
    emit chooser.itemDoubleClicked(chooser.item(0));
    playlist::ui::TForm4& playlistWindow = *windows->Form4;
    ASSERT_TRUE(playlistWindow.isVisible());
    ASSERT_TRUE(playlistWindow.findChild<QWidget*>(QStringLiteral("Label1"))->isVisibleTo(&playlistWindow));
    expectNoFaults(&playlistWindow, "with drive letters");
    playlistWindow.DBNavigator1->press(playlist::ui::PlaylistNavigator::nbEdit);
    ASSERT_TRUE(playlistWindow.findChild<QWidget*>(QStringLiteral("Label4"))->isVisibleTo(&playlistWindow));
    expectNoFaults(&playlistWindow, "editing an entry");
}

TEST_P(WindowOverlapsTest, MusicFindersEditPanelLeavesTheGridFree)
{
    musicfinder::ui::TForm6& finder = *windows->Form6;
    finder.show();
    finder.OpenEditPanel();
    expectNoFaults(&finder, "with the edit panel open");
    finder.CloseEditPanel();
    expectNoFaults(&finder, "with the edit panel closed again");
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowOverlapsTest, ::testing::Values("EN", "DE"));

} // namespace
} // namespace brenkolt::test
