// The script window and its hint under a real window manager (openbox on the
// private display, focus not following the mouse): the hand that moves the
// mouse over its table makes it the active window, so that keys typed next
// reach it; a hint shows over the score's viewer, another program, and leaves
// it the keys.

#include "tests/integration/frames/ui/program_on_screen.h"
#include "tests/support/control_of.h"
#include "tests/support/part_channels.h"

#include "app/ui/window_set.h"
#include "script/ui/overlay_text_window.h"
#include "script/ui/tform16.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QSpinBox>
#include <QPlainTextEdit>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::test {
namespace {

// The script window shown on the display, as the menu opens it with Setup's
// "Script" box ticked, over a program folder of the test's.
class ScriptWindowShown : public ProgramOnScreen<> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProgramOnScreen::SetUp());
        qputenv("BRENKOLT_HOME", f.home.path().toUtf8());
        foundation::SetupValues& setup = f.context.settings.setup;
        brenkolt::test::givePartsTheirChannels(setup);
        setup.fnrChannel = 1;
        setup.script = true;
        f.start();
        script().show();
        ASSERT_TRUE(settle([&] { return script().isVisible() && script().frameGeometry() != script().geometry(); }));
    }
    void TearDown() override
    {
        qunsetenv("BRENKOLT_HOME");
        ProgramOnScreen::TearDown();
    }
    script::ui::TForm16& script() { return *f.windows->Form16; }
};

class ScriptWindowOnTheScreen : public ScriptWindowShown {};

TEST_F(ScriptWindowOnTheScreen, ThePointerOverItsTableMakesItTheActiveWindow)
{
    QWidget other;
    other.setWindowTitle(QStringLiteral("Other"));
    other.setGeometry(10, 10, 200, 150); // clear of the table's middle
    other.show();
    ASSERT_TRUE(settle([&] { return script().isVisible() && x.activeWindow() != 0; }));

    // Nothing else of the program lies over the script window.
    f.main().showMinimized();
    x.activate(other.winId());
    // Both the window manager and the program know it.
    ASSERT_TRUE(settle([&] { return x.activeWindow() == other.winId() && QApplication::activeWindow() == &other; }));
    const QWidget* table = script().Memo1->viewport();
    const QPoint over = table->mapToGlobal(table->rect().center());
    // Two steps, so that the pointer moves inside the table and not only enters it.
    x.movePointer(over.x(), over.y());
    x.movePointer(over.x() + 3, over.y() + 2);
    // The hand goes on moving over the table while it waits, as a musician's
    // does: a window manager may turn down an activation that comes within a
    // moment of the user's last act in another window, and takes the next.
    QElapsedTimer sinceMove;
    sinceMove.start();
    int step = 0;
    EXPECT_TRUE(settle([&] {
        if (x.activeWindow() == script().winId())
            return true;
        if (sinceMove.elapsed() >= 300) {
            ++step;
            x.movePointer(over.x() + 3 + step % 4, over.y() + 2);
            sinceMove.restart();
        }
        return false;
    }))
        << "the active window is " << x.activeWindow() << ", the script window " << script().winId() << " at "
        << script().frameGeometry().x() << "," << script().frameGeometry().y() << " "
        << script().frameGeometry().width() << "x" << script().frameGeometry().height() << ", the other window "
        << other.winId() << " at " << other.frameGeometry().x() << "," << other.frameGeometry().y() << ", the pointer at "
        << over.x() << "," << over.y() << " over "
        << [&] {
               const QWidget* under = QApplication::widgetAt(over);
               return under ? under->window()->windowTitle().toStdString() : std::string("no window of the program");
           }();
}

// A click on the words "Loop num." opens the stored loops as a click on its
// arrows does, and the list drops down under the box, not in the window's corner.
TEST_F(ScriptWindowShown, AClickOnLoopNumOpensTheSlotListUnderIt)
{
    f.home.write(QStringLiteral("Loop.yml"), "*1;*5 Verse\r\n\r\n*9;*17 Chorus & Bridge\r\n");
    QSpinBox* slot = script().SpinEdit5;
    ASSERT_TRUE(slot && slot->isVisible());
    const QWidget* text = slot->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    // Scrolled into sight, as the musician scrolls a window taller than the screen.
    for (QWidget* w = slot->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w))
            area->ensureWidgetVisible(slot);
    // The script window in front, where the musician works in it: the menu
    // that opens it puts the main window away.
    f.main().showMinimized();
    x.activate(script().winId());
    ASSERT_TRUE(settle([&] { return x.activeWindow() == script().winId() && script().isActiveWindow(); }));
    QApplication::processEvents();
    const QPoint on = text->mapToGlobal(QPoint(text->width() / 3, text->height() / 2));
    x.click(on.x(), on.y());
    QWidget* list = script().ListBox3;
    ASSERT_TRUE(settle([&] { return list->isVisible(); }))
        << "the click at " << on.x() << "," << on.y() << " on the text opened nothing; window at "
        << script().frameGeometry().x() << "," << script().frameGeometry().y() << " "
        << script().frameGeometry().width() << "x" << script().frameGeometry().height() << ", under the pointer "
        << [&] {
               std::string chain;
               for (QWidget* w = QApplication::widgetAt(on); w; w = w->parentWidget())
                   chain += w->objectName().toStdString() + ":" + w->metaObject()->className() + " < ";
               return chain;
           }();
    auto* slotList = qobject_cast<QListWidget*>(list);
    EXPECT_EQ(slotList->count(), 2);
    // Each stored loop readable at once, not a sliver that later steps of the
    // window open out over the table.
    const int rowHeight = slotList->sizeHintForRow(0);
    ASSERT_GT(rowHeight, 0);
    EXPECT_GE(slotList->viewport()->height(), slotList->count() * rowHeight)
        << "the list is " << list->height() << " high";
    const QRect opened = list->geometry();
    controlOf<QCheckBox>(script(), "CheckBox8")->click(); // "Record chords"
    QApplication::processEvents();
    EXPECT_EQ(list->geometry(), opened) << "the list moved or grew after \"Record chords\"";
    const QRect box(slot->mapTo(&script(), QPoint(0, 0)), slot->size());
    const QRect dropped(list->mapTo(&script(), QPoint(0, 0)), list->size());
    EXPECT_TRUE(dropped.top() == box.bottom() + 1 || dropped.bottom() + 1 == box.top())
        << "list at " << dropped.x() << "," << dropped.y() << ", the box at " << box.x() << "," << box.y();
    EXPECT_TRUE(dropped.left() <= box.right() && dropped.right() >= box.left());
    EXPECT_TRUE(script().rect().contains(dropped));
}

// After the chord list closes ("Record chords", an analysis) the table takes
// the height the window gives it again, not a fixed one.
TEST_F(ScriptWindowShown, TheTableKeepsTheWindowsHeightAfterTheChordList)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    script().resize(script().width(), area.height() - 60);
    QPlainTextEdit* table = script().Memo1;
    ASSERT_TRUE(settle([&] { return table->height() > 340; })) << "the table is only " << table->height() << " high";
    const int before = table->height();
    script().editor().closeChordInput();
    QApplication::processEvents();
    EXPECT_TRUE(settle([&] { return table->height() == before; }, 2000))
        << "the table is " << table->height() << " high, " << before << " before the chord list";
}

TEST(ScriptHintOnTheScreen, TheHintStaysOverTheViewerAndLeavesItTheKeys)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the private display fixture did not run";
    X11Clients x11(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(x11.isOpen());
    QProcess viewer;
    viewer.start(QStringLiteral(BRK_FAKE_VIEWER_PATH), {QStringLiteral("/scores/Lied & Ä.pdf")});
    ASSERT_TRUE(viewer.waitForStarted());
    const auto viewerWindow = [&x11] {
        for (const ClientWindow& w : x11.stacking())
            if (w.title.endsWith(QLatin1String("Fake Viewer")) && w.viewable)
                return w.id;
        return quint64(0);
    };
    ASSERT_TRUE(settle([&] { return viewerWindow() != 0; }));
    const quint64 score = viewerWindow();
    x11.activate(score);
    ASSERT_TRUE(settle([&] { return x11.activeWindow() == score; }));
    const auto above = [&x11](quint64 upper, quint64 lower) {
        const QList<ClientWindow> stack = x11.stacking();
        qsizetype up = -1;
        qsizetype low = -1;
        for (qsizetype i = 0; i < stack.size(); ++i) {
            if (stack.at(i).id == upper)
                up = i;
            if (stack.at(i).id == lower)
                low = i;
        }
        return up >= 0 && low >= 0 && up > low;
    };

    script::ui::OverlayTextWindow overlay;
    overlay.showOverlay({.Left = 80, .Top = 90, .Width = 120, .Height = 30, .Caption = QStringLiteral("Hint"),
                         .Text = QStringLiteral("Chorus"), .LabelLeft = 20, .LabelTop = 7, .shown = true});
    const quint64 hint = overlay.OverlayForm()->winId();
    EXPECT_TRUE(settle([&] { return above(hint, score); })) << "the hint is not over the viewer";
    // The window manager would hand a window that takes the focus its focus at once.
    EXPECT_FALSE(settle([&] { return x11.activeWindow() != score; }, 1000)) << "the hint took the keys";

    // The musician works in another window; a page turn then brings the
    // viewer to the front, and the hint stays over it.
    QWidget other;
    other.setWindowTitle(QStringLiteral("Other"));
    other.setGeometry(60, 60, 300, 200);
    other.show();
    ASSERT_TRUE(settle([&] { return x11.activeWindow() == other.winId(); }));
    x11.activate(score);
    ASSERT_TRUE(settle([&] { return x11.activeWindow() == score; }));
    EXPECT_TRUE(above(hint, score));
    overlay.closeOverlay();
    viewer.kill();
    viewer.waitForFinished();
}

} // namespace
} // namespace brenkolt::test
