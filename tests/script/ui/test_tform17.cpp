// The shortcut bar window offscreen: section layout, placement on a monitor,
// and the performance's requests through its ShortcutBar adapter.

#include "script/ui/form17_shortcut_bar.h"
#include "script/ui/tform17.h"

#include "foundation/settings.h"
#include "tests/support/qt_print.h"

#include <QHeaderView>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brenkolt::script::ui {
namespace {

class ShortcutBarWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        monitors[0] = {0, 0, 1920, 1080, 960, 540};
        monitors[1] = {1920, 0, 3200, 1024, 2560, 512};
        form.setPlacement({&settings, &monitors, [this] { ++writes; }});
    }

    foundation::Settings settings;
    foundation::MonitorRectTable monitors{};
    int writes = 0;
    TForm17 form;
};

TEST_F(ShortcutBarWindow, SectionsWithACaptionAfterTheColonAre140Wide)
{
    ASSERT_EQ(form.HeaderControl1->objectName(), QStringLiteral("HeaderControl1"));
    ASSERT_EQ(form.HeaderControl1->count(), 11);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Shortcut keys top"));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));

    form.setSectionText(0, QStringLiteral("1: Intro"));
    form.setSectionText(1, QString());
    form.setSectionText(2, QStringLiteral("3:"));
    form.setSectionText(3, QStringLiteral("Verse"));
    form.HeaderControl1->resizeSection(2, 77);
    form.FormActivate();
    EXPECT_EQ(form.sectionWidth(0), 140);
    EXPECT_EQ(form.sectionWidth(1), 0);
    EXPECT_EQ(form.sectionWidth(2), 77);
    EXPECT_EQ(form.sectionWidth(3), 140);
    for (int i = 4; i < 11; ++i)
        EXPECT_EQ(form.sectionWidth(i), 0) << i;
    EXPECT_EQ(form.width(), 280);
}

TEST_F(ShortcutBarWindow, AllCaptionsEmptyHidesTheBar)
{
    form.show();
    form.FormActivate();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ShortcutBarWindow, FirstActivationPlacesTheBarOnItsSavedMonitor)
{
    // A saved monitor that is gone gives monitor 0; at the bottom the bar
    // keeps 40 pixels free.
    settings.ShortcutBarMonitor = 2;
    form.setSectionText(0, QStringLiteral("Intro"));
    form.FormActivate();
    EXPECT_EQ(settings.ShortcutBarMonitor, 0);
    EXPECT_EQ(form.pos(), QPoint(960 - 70, 1040));
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(form.ShortcutBarFirstActivate);

    settings.ShortcutBarOnTop = true;
    form.PlaceShortcutBar(1);
    EXPECT_EQ(form.pos(), QPoint(1920 + 640 - 70, 0));
    EXPECT_EQ(writes, 2);

    // Later activations centre the bar on its monitor and leave the top alone.
    form.setSectionText(1, QStringLiteral("Outro"));
    form.FormActivate();
    EXPECT_EQ(form.pos(), QPoint(1920 + 640 - 140, 0));
}

TEST_F(ShortcutBarWindow, TheAdapterCarriesThePerformancesRequests)
{
    Form17ShortcutBar bar(form);
    bar.setSectionText(4, QStringLiteral("S_key=Script show"));
    EXPECT_EQ(form.sectionText(4), QStringLiteral("S_key=Script show"));
    EXPECT_EQ(bar.sectionText(4), QStringLiteral("S_key=Script show"));
    EXPECT_FALSE(form.HeaderControl1->isEnabled());
    bar.setHeaderEnabled(true);
    EXPECT_TRUE(form.HeaderControl1->isEnabled());
    bar.showBar();
    EXPECT_TRUE(bar.barVisible());
    bar.FormActivate();
    // One section: the bar is as wide as it, at least its usual width and
    // wide enough for the legend.
    EXPECT_EQ(form.width(), form.sectionWidth(4));
    EXPECT_GE(form.sectionWidth(4), TForm17::kSectionWidth);
    EXPECT_GT(form.sectionWidth(4),
              form.HeaderControl1->fontMetrics().horizontalAdvance(QStringLiteral("S_key=Script show")));
    bar.hideBar();
    EXPECT_FALSE(bar.barVisible());
}

} // namespace
} // namespace brenkolt::script::ui
