// The song info panel at its stored place: a place stored on a larger screen
// (or a panel larger than this one) shows the panel whole on this screen each
// time it shows; a stored place that fits is the musician's and is kept.

#include "tests/journey/ui/journey_fixture.h"

#include "app/ui/tform22.h"
#include "songdb/ui/song_grid.h"

#include <QCheckBox>

namespace brenkolt::test {
namespace {

class InfoPanel : public Journey {
protected:
    // The first song's note written and "Show info" ticked in Setup.
    void writeTheNoteAndShowInfo()
    {
        const JourneySong& song = journeySongs().first();
        const QString notes = settings().setup.infoFolder + QLatin1Char('/') + song.subDir;
        QDir().mkpath(notes);
        writeFileBytes(notes + QLatin1Char('/') + song.title() + QStringLiteral(".rtf"), "{\\rtf1 Capo 2 & mehr}");
        openSetup();
        control<QCheckBox>(&setup(), "CheckBox21")->click(); // "Show info"
        leaveSetup();
    }

    // The panel's place stored as `place` and the song's bank clicked: the
    // panel's frame once shown.
    QRect panelShownAt(const QString& place)
    {
        app::ui::TForm22& panel = *windows().Form22;
        panel.hide();
        settings().InfoWindowSetting = place;
        QAbstractItemView& grid = *main().songGrid();
        const int row = gridRow(journeySongs().first().bank, 0);
        EXPECT_GE(row, 0) << qPrintable(gridText());
        clickIn(grid, grid.model()->index(row, 1));
        EXPECT_TRUE(waitUntil([&] { return panel.isVisible(); })) << qPrintable(watcher->take().join('\n'));
        QCoreApplication::processEvents();
        EXPECT_TRUE(panel.RichEdit1->isReadOnly()) << "shown as the editing window, not as the panel";
        return panel.frameGeometry();
    }
};

TEST_F(InfoPanel, AStoredPlaceShowsThePanelWholeOnThisScreenAndAPlaceThatFitsIsKept)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    writeTheNoteAndShowInfo();
    ASSERT_FALSE(HasFatalFailure());
    const QRect area = main().screen()->availableGeometry();
    const struct {
        const char* place;
        const char* what;
    } offScreen[] = {{"1;1233;120;993;285;", "stored on a screen 1920 wide"},
                     {"1;1500;700;1600;400;", "wider than this screen and below its edge"},
                     {"1;-400;-50;600;200;", "left of and above this screen"}};
    for (const auto& c : offScreen) {
        SCOPED_TRACE(c.what);
        const QRect frame = panelShownAt(QLatin1String(c.place));
        EXPECT_TRUE(area.contains(frame)) << qPrintable(rectText(frame));
        checkStep(c.what);
    }
    // A place that fits is the musician's choice.
    EXPECT_EQ(panelShownAt(QStringLiteral("1;300;400;500;200;")), QRect(300, 400, 500, 200));
    EXPECT_EQ(settings().InfoWindowSetting, QStringLiteral("1;300;400;500;200;"));
}

} // namespace
} // namespace brenkolt::test
