// Every tool window the menu opens shows its whole frame on the screen, title
// bar and borders as the window manager draws them (openbox on the private
// display), in English and in German: the frame is known only after a window
// is shown, and some windows place themselves after that.

#include "app/ui/standard_boxes.h"
#include "app/ui/tform1.h"
#include "batch/ui/tform21.h"
#include "midi/ui/call_pages_window.h"
#include "tests/integration/frames/ui/program_on_screen.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace brenkolt::test {
namespace {

class WindowFramesTest : public ProgramOnScreen<::testing::TestWithParam<const char*>> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProgramOnScreen::SetUp());
        prepare({.language = GetParam(), .songListOpen = true}); // the tools that need the song list open
        f.start();
    }

    // The window manager answers in its own time: until every shown window
    // has its frame and none has moved for a while. While it frames a window
    // the window may be reported for a moment at the screen's corner, so a
    // look is steady only when it stays the same across time, not across a
    // few event runs that took no time at all.
    QList<QWidget*> shownWindowsWhenFramed()
    {
        QElapsedTimer time;
        time.start();
        QString last;
        int steady = 0;
        while (time.elapsed() < 5000) {
            QEventLoop pause;
            QTimer::singleShot(40, &pause, &QEventLoop::quit);
            pause.exec();
            QString now;
            bool framed = true;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
                    continue;
                framed = framed && w->frameGeometry() != w->geometry();
                const QRect r = w->frameGeometry();
                now += QStringLiteral("%1 %2,%3 %4x%5;").arg(w->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            }
            steady = framed && now == last ? steady + 1 : 0;
            last = now;
            if (steady >= 5)
                break;
        }
        QList<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
                shown << w;
        return shown;
    }

    // "Convert registrations" opened from the menu of a main window that
    // stands off the screen's middle and corners; the shown windows, framed.
    QList<QWidget*> convertRegistrationsOverAMainWindowAside()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        f.main().showNormal();
        f.main().setGeometry(area.left() + area.width() / 3, area.top() + area.height() / 4, area.width() / 2,
                             area.height() / 2);
        shownWindowsWhenFramed();
        f.main().findChild<QAction*>(QStringLiteral("MenuItem24"))->trigger();
        return shownWindowsWhenFramed();
    }
};

TEST_P(WindowFramesTest, EveryToolWindowFromTheMenuShowsItsWholeFrame)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    f.main().show();
    // The menu's tool windows, each opened on its own ("Monitor/Create scripts"
    // waits for Setup's "Script" box and is not among them).
    const char* items[] = {"MenuItem3",  "MenuItem13", "MenuItem9",  "MenuItem11", "MenuItem23", "MenuItem17",
                           "MenuItem24", "MenuItem14", "MenuItem4",  "MenuItem15", "MenuItem26", "MenuItem25"};
    for (const char* name : items) {
        auto* item = f.main().findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
        const QList<QWidget*> shown = shownWindowsWhenFramed();
        EXPECT_GT(shown.size(), 1) << name << " opened no window; last message: "
                                   << (f.messages.records().empty() ? std::string()
                                                                    : f.messages.records().back().text.toStdString());
        for (QWidget* window : shown) {
            const QRect frame = window->frameGeometry();
            EXPECT_TRUE(area.contains(frame))
                << name << " (" << GetParam() << "): " << window->objectName().toStdString() << " frame "
                << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << " outside "
                << area.width() << "x" << area.height();
            // Closed as the musician closes it, which frees the menu for the next tool.
            if (window != &f.main())
                window->close();
        }
        QApplication::processEvents();
        // "Import FNR / MIDI / MP3" leaves through the run the program's wiring
        // gives it, which these windows are made without.
        if (qstrcmp(name, "MenuItem9") != 0) {
            EXPECT_TRUE(f.main().ActiveFunctionName.isEmpty())
                << name << " (" << GetParam() << "): closed, the window leaves the busy name \""
                << f.main().ActiveFunctionName.toStdString() << "\" behind";
        }
        f.main().ActiveFunctionName.clear();
    }
}

// "Convert registrations" opens centred on the main window that opened it,
// wherever that stands, not in the screen's corner.
TEST_P(WindowFramesTest, ConvertRegistrationsOpensCentredOnItsOwner)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget* convert = nullptr;
    for (QWidget* window : convertRegistrationsOverAMainWindowAside())
        if (window->objectName() == QLatin1String("Form21"))
            convert = window;
    ASSERT_NE(convert, nullptr);
    const QRect frame = convert->frameGeometry();
    QPoint expected = f.main().frameGeometry().center();
    // Kept inside the work area, as a window too large to centre would be.
    expected.setX(std::clamp(expected.x(), area.left() + frame.width() / 2, area.right() - frame.width() / 2));
    expected.setY(std::clamp(expected.y(), area.top() + frame.height() / 2, area.bottom() - frame.height() / 2));
    const QPoint offset = frame.center() - expected;
    // The frame the window manager adds is known only once it is shown. Up
    // and down, a window taller than the room below the owner's menu titles
    // may stand off the middle to leave them free as far as it can; it stays
    // over its owner.
    EXPECT_LE(std::abs(offset.x()), 40) << GetParam() << ": centre " << frame.center().x() << ","
                                        << frame.center().y() << ", expected " << expected.x() << ","
                                        << expected.y();
    EXPECT_TRUE(f.main().frameGeometry().contains(frame.center()))
        << GetParam() << ": centre " << frame.center().x() << "," << frame.center().y() << " off its owner";
    EXPECT_TRUE(area.contains(frame));
    convert->close();
}

// A plain box a tool window shows at the end of its run ("The conversion is
// finished") stands over that window, not in a corner of the screen nor
// over another window that has the activation.
TEST_P(WindowFramesTest, ThePlainBoxOfConvertRegistrationsStandsOverIt)
{
    convertRegistrationsOverAMainWindowAside();
    QWidget* convert = f.windows->Form21;
    ASSERT_TRUE(convert->isVisible());
    app::ui::StandardBoxes boxes(&f.main());
    QRect boxFrame;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("StandardBox") || !w->isVisible() || w->frameGeometry() == w->geometry())
                continue;
            boxFrame = w->frameGeometry();
            if (auto* box = qobject_cast<QMessageBox*>(w))
                box->button(QMessageBox::Ok)->click();
        }
    });
    look.start();
    // Said for the Convert window, as its run says it, even where another
    // window has the activation by then.
    f.main().activateWindow();
    settle([&] { return f.main().isActiveWindow(); }, 2000);
    boxes.ShowMessageOver(convert, QStringLiteral("The conversion is finished"));
    look.stop();
    ASSERT_TRUE(boxFrame.isValid());
    const QPoint offset = boxFrame.center() - convert->frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 60) << GetParam() << ": box at " << boxFrame.x() << "," << boxFrame.y()
                                            << ", its window centred at " << convert->frameGeometry().center().x()
                                            << "," << convert->frameGeometry().center().y();
    convert->close();
}

// Setup on a laptop's screen (768 high) scrolls; after a message, which takes
// the activation and gives it back, it stays where the musician scrolled to,
// so the control under the pointer is still the one aimed at.
TEST_P(WindowFramesTest, SetupKeepsItsScrolledPlaceWhenActiveAgain)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect laptop(screen.topLeft(), QSize(screen.width(), 768));
    f.desktop.setScreens({{laptop, laptop}});
    f.main().show();
    f.main().findChild<QAction*>(QStringLiteral("MenuItem3"))->trigger();
    app::ui::TForm1& setup = *f.windows->Form1;
    shownWindowsWhenFramed();
    ASSERT_TRUE(setup.isVisible());
    auto* scroll = setup.findChild<QScrollArea*>(QStringLiteral("ScrollBox"));
    ASSERT_NE(scroll, nullptr);
    QScrollBar* bar = scroll->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << GetParam() << ": Setup does not scroll on a screen 768 high";
    x.activate(setup.winId());
    ASSERT_TRUE(settle([&] { return setup.isActiveWindow(); }));
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    const QPoint aim = scroll->viewport()->mapToGlobal(scroll->viewport()->rect().center());
    const QWidget* aimedAt = QApplication::widgetAt(aim);

    // A message window comes, takes the activation, and goes.
    QWidget message;
    message.setWindowTitle(QStringLiteral("Message"));
    message.setGeometry(laptop.left() + 40, laptop.top() + 60, 300, 120);
    message.show();
    ASSERT_TRUE(settle([&] { return x.activeWindow() == message.winId() && message.isActiveWindow(); }));
    message.hide();
    x.activate(setup.winId());
    ASSERT_TRUE(settle([&] { return x.activeWindow() == setup.winId() && setup.isActiveWindow(); }));
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum()) << GetParam() << ": Setup jumped back to " << bar->value();
    EXPECT_EQ(QApplication::widgetAt(aim), aimedAt) << "another control lies under the pointer now";
    setup.hide();
}

// The file-name cleaner opens with its "Scan" in sight, not below the end of
// its scrolled view.
TEST_P(WindowFramesTest, TheCleanerOpensWithScanInSight)
{
    f.main().show();
    f.main().findChild<QAction*>(QStringLiteral("MenuItem15"))->trigger();
    QWidget* cleaner = nullptr;
    for (QWidget* window : shownWindowsWhenFramed())
        if (window->objectName() == QLatin1String("Form14"))
            cleaner = window;
    ASSERT_NE(cleaner, nullptr);
    auto* scroll = cleaner->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    // The button the musician reads as "Scan", in either language.
    QPushButton* scan = nullptr;
    for (QPushButton* button : cleaner->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Scan") || button->text() == QLatin1String("Durchsuchen"))
            scan = button;
    ASSERT_TRUE(scroll && scan);
    const QRect inView(scan->mapTo(scroll->viewport(), QPoint(0, 0)), scan->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(inView))
        << GetParam() << ": Scan at " << inView.y() << " of a view " << scroll->viewport()->height() << " high";
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(cleaner->frameGeometry()));
    cleaner->close();
}

// "Change entries" and "Import FNR / MIDI / MP3" open, framed, clear of the
// main window's filter line, "Clear filter" and "Select SubDir" that pick the
// banks they work on, and of "Memory on" next to them, wherever the main
// window stands: as it opens, in the middle of the screen, at its lower right.
// On a screen too narrow for the tool beside that row (the suite's 1280 wide
// one, the musician's 1366 one) the main window steps aside.
TEST_P(WindowFramesTest, TheBankToolsOpenBesideTheControlsThatPickBanks)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    f.main().show();
    shownWindowsWhenFramed();
    const QWidget* memoryOn = f.main().findChild<QWidget*>(QStringLiteral("ToggleBox2"));
    ASSERT_NE(memoryOn, nullptr);
    enum class Stand { AsOpened, Centred, LowerRight };
    for (const Stand stand : {Stand::AsOpened, Stand::Centred, Stand::LowerRight}) {
        const QSize size = f.main().frameGeometry().size();
        if (stand == Stand::Centred)
            f.main().move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
        else if (stand == Stand::LowerRight)
            f.main().move(area.right() + 1 - size.width(), area.bottom() + 1 - size.height());
        shownWindowsWhenFramed();
        for (const auto& [item, tool] : {std::pair{"MenuItem13", "Form11"}, std::pair{"MenuItem9", "Form9"}}) {
            f.main().findChild<QAction*>(QLatin1String(item))->trigger();
            QWidget* window = nullptr;
            for (QWidget* shown : shownWindowsWhenFramed())
                if (shown->objectName() == QLatin1String(tool))
                    window = shown;
            ASSERT_NE(window, nullptr) << tool;
            const QRect frame = window->frameGeometry();
            const int where = int(stand);
            EXPECT_TRUE(area.contains(frame)) << tool << " main window stand " << where;
            EXPECT_TRUE(area.contains(f.main().frameGeometry())) << tool << " main window stand " << where;
            const std::pair<const char*, const QWidget*> inSight[] = {{"the filter line", f.main().edit1()},
                                                                      {"Clear filter", f.main().button5()},
                                                                      {"Select SubDir", f.main().button4()},
                                                                      {"Memory on", memoryOn}};
            for (const auto& [name, control] : inSight) {
                const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
                EXPECT_FALSE(frame.intersects(place))
                    << tool << " (" << GetParam() << ", main window stand " << where << ") frame " << frame.x() << ","
                    << frame.y() << " " << frame.width() << "x" << frame.height() << " over " << name << " at "
                    << place.x() << "," << place.y();
            }
            window->close();
            f.main().ActiveFunctionName.clear();
        }
    }
}

// Unfolded, the main window moves up to make room for its panels; folded
// again (by its button, as a bank export and a bank tool's run do at their
// end) it goes back to where the musician had it, not left at the top edge.
TEST_P(WindowFramesTest, FoldingPutsTheMainWindowBackWhereItWas)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    f.main().show();
    shownWindowsWhenFramed();
    f.main().move(area.left() + 40, area.top() + area.height() / 3);
    shownWindowsWhenFramed();
    const QPoint before = f.main().frameGeometry().topLeft();
    QPushButton* fold = f.main().findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    ASSERT_NE(fold, nullptr);
    fold->click();
    shownWindowsWhenFramed();
    ASSERT_FALSE(f.main().CompactLayout);
    ASSERT_LT(f.main().frameGeometry().top(), before.y()) << "unfolding made no room";
    fold->click();
    shownWindowsWhenFramed();
    ASSERT_TRUE(f.main().CompactLayout);
    EXPECT_EQ(f.main().frameGeometry().topLeft(), before)
        << "at " << f.main().frameGeometry().y() << " instead of " << before.y();
}

// Display mode's call-pages window opens whole on the screen, frame and all,
// over a main window in the lower half of it, with a mouse picture taller
// than the screen leaves room for: the picture is shown smaller, the lines
// under it whole.
TEST_P(WindowFramesTest, TheCallPagesWindowOpensInsideTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    f.main().showNormal();
    f.main().setGeometry(area.left() + 8, area.top() + area.height() / 2, area.width() - 16, area.height() / 2 - 8);
    shownWindowsWhenFramed();
    const QString picture = f.home.file(QStringLiteral("WorkSt/Picture/mouse.jpg"));
    QDir().mkpath(QFileInfo(picture).path());
    QImage mouse(700, 700, QImage::Format_RGB32);
    mouse.fill(Qt::white);
    ASSERT_TRUE(mouse.save(picture, "JPG"));
    midi::ui::CallPages pages(f.messages, f.context.texts, [&] {
        return midi::ui::CallPagesInputs{&f.main(), QStringLiteral("Tom & Jörg"), picture, true};
    });
    pages.ShowCallPages(true);
    QWidget* window = pages.CallPagesWindow();
    ASSERT_NE(window, nullptr);
    shownWindowsWhenFramed();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << GetParam() << ": frame " << frame.x() << "," << frame.y() << " "
                                      << frame.width() << "x" << frame.height() << " on a work area "
                                      << area.width() << "x" << area.height();
    for (const QLabel* line : window->findChildren<QLabel*>())
        EXPECT_TRUE(window->rect().contains(line->geometry())) << line->text().toStdString() << " cut off";
    pages.ShowCallPages(false);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowFramesTest, ::testing::Values("EN", "DE"));

} // namespace
} // namespace brenkolt::test
