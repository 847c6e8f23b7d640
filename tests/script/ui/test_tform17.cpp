// The shortcut bar window offscreen: section layout, placement on a monitor,
// and the performance's requests through its ShortcutBar adapter.

#include "script/ui/form17_shortcut_bar.h"
#include "script/ui/tform17.h"

#include "foundation/settings.h"
#include "tests/support/qt_print.h"
#include "tests/support/wait_for.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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
    // A row of legends is 35 high, whatever the header's own size.
    EXPECT_EQ(form.height(), 35);
    EXPECT_EQ(form.HeaderControl1->height(), 35);
}

// On stage the sections are no buttons (the row is disabled), and the
// legends are read from the keyboard: dark on the bar's light ground, not a
// disabled control's light grey on white.
TEST_F(ShortcutBarWindow, LegendsStayReadableWhileTheSectionsAreNoButtons)
{
    form.setSectionText(0, QStringLiteral("1: Intro Walzer"));
    form.show();
    form.FormActivate();
    ASSERT_FALSE(form.HeaderControl1->isEnabled());
    const QImage image = form.HeaderControl1->grab().toImage();
    const int textWidth = form.HeaderControl1->fontMetrics().horizontalAdvance(QStringLiteral("1: Intro Walzer"));
    int darkest = 255;
    int lightest = 0;
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 2; x < qMin(textWidth + 8, form.HeaderControl1->sectionSize(0) - 2); ++x) {
            const int grey = qGray(image.pixel(x, y));
            darkest = qMin(darkest, grey);
            lightest = qMax(lightest, grey);
        }
    }
    // Text and ground as far apart as black text on a grey button.
    EXPECT_GE(lightest - darkest, 150) << "legend " << darkest << " on ground " << lightest;
}

TEST_F(ShortcutBarWindow, AllCaptionsEmptyHidesTheBar)
{
    form.show();
    form.FormActivate();
    EXPECT_FALSE(form.shown());
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(form.isVisible());
}

// A legend is changed by hiding the bar, filling it and showing it again in
// one step: the window stays mapped throughout, so it neither blinks nor is
// taken by the window manager for a new window. A hide on its own is carried
// out once the step is over.
TEST_F(ShortcutBarWindow, AHideAndShowInOneStepLeaveTheWindowUp)
{
    struct Hides : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Hide;
            return false;
        }
    } hides;
    form.setSectionText(0, QStringLiteral("1: Intro"));
    form.show();
    form.FormActivate();
    // Up since an earlier step.
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(form.shown());
    form.installEventFilter(&hides);

    form.hide();
    EXPECT_FALSE(form.shown());
    form.setSectionText(0, QStringLiteral("1: Ende"));
    form.show();
    form.FormActivate();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(hides.count, 0);
    EXPECT_TRUE(form.isVisible());

    form.hide();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(hides.count, 1);
    EXPECT_FALSE(form.isVisible());
    form.removeEventFilter(&hides);
}

// What a step leaves on the screen of the hides, shows and heights asked of
// the bar within it: the program's answers follow each request at once, the
// window only what the step ends with.
TEST_F(ShortcutBarWindow, TheWindowFollowsWhatEachStepEndsWith)
{
    struct Track : QObject {
        QStringList seen;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Hide || event->type() == QEvent::Show)
                seen << (event->type() == QEvent::Hide ? QStringLiteral("hide") : QStringLiteral("show"));
            return false;
        }
    };
    struct Steps {
        const char* what;
        bool shownBefore;
        std::function<void(TForm17&)> step;
        std::function<void(TForm17&)> nextStep;
        const char* seen;
        bool mappedAfter;
        int heightAfter;
    };
    const auto fill = [](TForm17& bar) {
        Form17ShortcutBar(bar).setBarHeight(35);
        bar.setSectionText(0, QStringLiteral("1: Ende"));
        bar.show();
        bar.FormActivate();
    };
    const std::vector<Steps> table{
        {"cleared and filled again", true,
         [&](TForm17& bar) {
             bar.hide();
             Form17ShortcutBar(bar).setBarHeight(0);
             EXPECT_FALSE(bar.shown());
             fill(bar);
         },
         nullptr, "", true, 35},
        {"cleared with nothing after", true,
         [](TForm17& bar) {
             bar.hide();
             Form17ShortcutBar(bar).setBarHeight(0);
         },
         nullptr, "hide", false, 0},
        {"shown and hidden again", false,
         [&](TForm17& bar) {
             fill(bar);
             bar.hide();
             // Gone to the program at once, off the screen by the step's end.
             EXPECT_FALSE(bar.shown());
         },
         nullptr, "show hide", false, 35},
        {"hidden, then shown in the next step", true, [](TForm17& bar) { bar.hide(); },
         [](TForm17& bar) { bar.show(); }, "hide show", true, 35},
        {"0 high and shown without a layout", false,
         [](TForm17& bar) {
             Form17ShortcutBar(bar).setBarHeight(0);
             bar.show();
             EXPECT_TRUE(bar.shown());
         },
         nullptr, "show", false, 0},
    };
    for (const Steps& steps : table) {
        SCOPED_TRACE(steps.what);
        TForm17 bar;
        bar.setPlacement({&settings, &monitors, [] {}});
        bar.setSectionText(0, QStringLiteral("1: Intro"));
        bar.FormActivate();
        if (steps.shownBefore) {
            bar.show();
            ASSERT_TRUE(brenkolt::test::waitFor([&] { return bar.windowHandle()->isExposed(); }, 10000));
        }
        Track track;
        bar.installEventFilter(&track);
        int unmapped = 0;
        if (bar.windowHandle())
            QObject::connect(bar.windowHandle(), &QWindow::visibleChanged, &track,
                             [&unmapped](bool visible) { unmapped += visible ? 0 : 1; });
        steps.step(bar);
        QCoreApplication::sendPostedEvents();
        if (steps.nextStep) {
            steps.nextStep(bar);
            QCoreApplication::sendPostedEvents();
        }
        EXPECT_EQ(track.seen.join(QLatin1Char(' ')), QString::fromLatin1(steps.seen));
        EXPECT_EQ(bar.windowHandle() && bar.windowHandle()->isVisible(), steps.mappedAfter);
        EXPECT_EQ(bar.height(), steps.heightAfter);
        if (steps.shownBefore && steps.mappedAfter) {
            EXPECT_EQ(unmapped, steps.nextStep ? 1 : 0);
        }
        bar.removeEventFilter(&track);
    }
}

TEST_F(ShortcutBarWindow, FirstActivationPlacesTheBarOnItsSavedMonitor)
{
    // A saved monitor that is gone gives monitor 0; at the bottom the bar
    // keeps 40 pixels free.
    settings.ShortcutBarOnTop = false;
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

// A number-pad legend as long as musicians write them, and the registration
// sequence after it: eleven sections of at least 140 do not fit a laptop.
QStringList elevenLegends()
{
    QStringList legends;
    for (int i = 1; i <= 10; ++i)
        legends << QStringLiteral("%1:Verse with fill-in %1").arg(i);
    legends << QStringLiteral("Reg. Sequ: 12 < [ 13 ] > 14");
    return legends;
}

QHeaderView* rowShowing(const TForm17& form, int section)
{
    for (QHeaderView* row : form.findChildren<QHeaderView*>()) {
        if (!row->isHidden() && !row->isSectionHidden(section))
            return row;
    }
    return nullptr;
}

void clickSection(QHeaderView& row, int section)
{
    const QPoint at(row.sectionViewportPosition(section) + row.sectionSize(section) / 2, row.height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, row.viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(row.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, row.viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(row.viewport(), &release);
}

class ShortcutBarOnASmallMonitor : public ShortcutBarWindow {
protected:
    void SetUp() override
    {
        ShortcutBarWindow::SetUp();
        monitors[0] = {0, 0, 1366, 768, 683, 384};
    }

    // Every legend is shown whole, every row lies on the monitor.
    void expectEveryLegendReadable()
    {
        const QFontMetrics metrics(form.HeaderControl1->font());
        for (int section = 0; section < TForm17::kSectionCount; ++section) {
            if (form.sectionText(section).isEmpty())
                continue;
            QHeaderView* row = rowShowing(form, section);
            ASSERT_NE(row, nullptr) << section;
            EXPECT_GT(form.sectionWidth(section), metrics.horizontalAdvance(form.sectionText(section))) << section;
            EXPECT_LE(row->sectionViewportPosition(section) + row->sectionSize(section), row->width() + 2)
                << section;
        }
        EXPECT_LE(form.width(), 1366);
        EXPECT_GE(form.x(), 0);
        EXPECT_LE(form.x() + form.width(), 1366);
        EXPECT_LE(form.y() + form.height(), 768);
    }
};

TEST_F(ShortcutBarOnASmallMonitor, ElevenLegendsWrapIntoRowsThatFitTheMonitor)
{
    const QStringList legends = elevenLegends();
    for (int i = 0; i < legends.size(); ++i)
        form.setSectionText(i, legends[i]);
    form.show();
    form.FormActivate();
    expectEveryLegendReadable();
    EXPECT_GE(form.rowCount(), 2);
    EXPECT_EQ(form.height(), form.rowCount() * form.HeaderControl1->height());
    EXPECT_EQ(form.sectionRow(0), 0);
    const int last = legends.size() - 1;
    EXPECT_EQ(form.sectionRow(last), form.rowCount() - 1);
    // The sections keep their order, row by row.
    for (int i = 1; i < legends.size(); ++i)
        EXPECT_GE(form.sectionRow(i), form.sectionRow(i - 1)) << i;

    // Rows below the first follow the header's state that the performance sets.
    QHeaderView* lastRow = rowShowing(form, last);
    ASSERT_NE(lastRow, nullptr);
    ASSERT_NE(lastRow, form.HeaderControl1);
    EXPECT_FALSE(lastRow->isEnabled());
    form.HeaderControl1->setEnabled(true);
    EXPECT_TRUE(lastRow->isEnabled());
    QList<int> clicked;
    QObject::connect(&form, &TForm17::HeaderControl1SectionClick, &form, [&clicked](int s) { clicked << s; });
    clickSection(*lastRow, last);
    EXPECT_EQ(clicked, QList<int>{last});
    form.HeaderControl1->hide();
    EXPECT_TRUE(lastRow->isHidden());
    form.HeaderControl1->show();
    EXPECT_FALSE(lastRow->isHidden());

    // Fewer legends go back to one row, and the second row disappears.
    for (int i = 4; i < TForm17::kSectionCount; ++i)
        form.setSectionText(i, QString());
    form.FormActivate();
    EXPECT_EQ(form.rowCount(), 1);
    EXPECT_TRUE(lastRow->isHidden());
    EXPECT_EQ(form.width(), 4 * form.sectionWidth(0));
}

TEST_F(ShortcutBarOnASmallMonitor, ShortLegendsCloseUpInOneRow)
{
    // Eleven sections of 140 are 1540 wide; closed up to their texts they fit.
    for (int i = 0; i < TForm17::kSectionCount; ++i)
        form.setSectionText(i, QStringLiteral("%1:Fill").arg(i));
    form.FormActivate();
    EXPECT_EQ(form.rowCount(), 1);
    EXPECT_LT(form.sectionWidth(0), TForm17::kSectionWidth);
    expectEveryLegendReadable();
}

TEST_F(ShortcutBarOnASmallMonitor, AtTheBottomMoreRowsGrowUpwards)
{
    settings.ShortcutBarOnTop = false;
    form.setSectionText(0, QStringLiteral("1:Intro"));
    form.FormActivate();
    EXPECT_EQ(form.y(), 768 - 40);
    const int bottom = form.y() + form.height();

    const QStringList legends = elevenLegends();
    for (int i = 0; i < legends.size(); ++i)
        form.setSectionText(i, legends[i]);
    form.FormActivate();
    ASSERT_GE(form.rowCount(), 2);
    EXPECT_EQ(form.y() + form.height(), bottom);
    expectEveryLegendReadable();

    // Placed anew, the bar keeps the same bottom edge.
    form.PlaceShortcutBar(0);
    EXPECT_EQ(form.y() + form.height(), bottom);
}

TEST_F(ShortcutBarOnASmallMonitor, ALegendWiderThanTheMonitorKeepsItsTextAsTooltip)
{
    const QString endless = QStringLiteral("1:") + QString(400, QLatin1Char('W'));
    form.setSectionText(0, endless);
    form.setSectionText(1, QStringLiteral("2:Verse"));
    form.FormActivate();
    EXPECT_EQ(form.sectionWidth(0), 1366);
    EXPECT_EQ(form.width(), 1366);
    EXPECT_EQ(form.sectionRow(1), 1);
    const QAbstractItemModel* sections = form.HeaderControl1->model();
    EXPECT_EQ(sections->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), endless);
    EXPECT_TRUE(sections->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
}

} // namespace
} // namespace brenkolt::script::ui
