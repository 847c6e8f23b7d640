// The session keeps the one Music Finder table and the one style look-up: the
// table follows Setup's MFD folder as it changes, and the look-up reads the
// session's own catalogue.

#include "app/session.h"
#include "bank/catalogues.h"
#include "foundation/settings.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/style_finder.h"
#include "platform/dbf/table.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>

#include <gtest/gtest.h>

namespace brenkolt::app {
namespace {

TEST(SessionMusicFinder, TheTableFollowsSetupsFolderAndTheLookUpReadsTheSessionsCatalogue)
{
    test::TempHome home;
    QDir().mkpath(home.file(QStringLiteral("A")));
    QDir().mkpath(home.file(QStringLiteral("B")));
    foundation::Settings settings;
    test::FakeEventPump pump;
    Session session(settings, home.path(), pump);

    settings.setup.musicFinderFolder = home.file(QStringLiteral("A"));
    ASSERT_TRUE(session.musicFinder().create().isEmpty());
    settings.setup.musicFinderFolder = home.file(QStringLiteral("B"));
    ASSERT_TRUE(session.musicFinder().create().isEmpty());
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("A/MfdV13.dbf"))));
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("B/MfdV13.dbf"))));
    ASSERT_TRUE(session.musicFinder().open().isEmpty());
    EXPECT_EQ(session.musicFinder().table().filePath(), home.file(QStringLiteral("B/MfdV13.dbf")));

    // Style 371 is not on Tyros 5 by its number; its name is, under 366.
    EXPECT_EQ(session.catalogues().styles.FindStyleByNumberOrName(371, 5, &session.styleFinder()),
              QStringLiteral("CoolBossa [Latin]"));
    EXPECT_EQ(session.styleFinder().FindStyleForModel(QStringLiteral("70s Chart Cntry"), musicfinder::ModelCode(3)),
              QStringLiteral("00263*70sChartCntry*Country"));
}

} // namespace
} // namespace brenkolt::app
