// "Delete/Import content" under a real window manager (openbox on the private
// display): a hint shown over the group boxes must not swallow the click that
// ticks the box beneath it, as the X server delivers the click.

#include "app/ui/window_set.h"
#include "bank/ui/tform19.h"
#include "foundation/ui/hint_display.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/integration/frames/on_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

const QWidget* shownHint()
{
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::ToolTip && w->isVisible())
            return w;
    return nullptr;
}

TEST(ContentToolOnTheScreen, AClickOnAHintTicksTheBoxBeneathIt)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the private display fixture did not run";
    X11Clients x(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(x.isOpen());
    MainWindowFixture f;
    f.start();
    f.windows->hintDisplay().apply(1);
    bank::ui::TForm19& content = *f.windows->Form19;
    ASSERT_TRUE(shownInTheStack(x, content));
    // Hints show over the window the musician works in.
    x.activate(x.stacking().at(stackIndex(x.stacking(), content.windowTitle())).id);
    ASSERT_TRUE(settle([&] { return content.isActiveWindow(); }));

    // "Voice Left" of the partial deletion explains itself; its hint falls over
    // the boxes below it.
    const QCheckBox* voiceLeft = content.findChild<QCheckBox*>(QStringLiteral("CheckBox21"));
    ASSERT_NE(voiceLeft, nullptr);
    ASSERT_FALSE(voiceLeft->toolTip().isEmpty());
    // The pointer on the start of its caption: the hint opens below it. On a
    // busy machine the window manager may still move the window, and the
    // hint shown may be another's, or not yet where it lands: the pointer
    // follows the caption until its hint lies over a box.
    const QWidget* boxes = content.findChildren<QGroupBox*>(QStringLiteral("GroupBox1")).value(0);
    ASSERT_NE(boxes, nullptr);
    QCheckBox* beneath = nullptr;
    QPoint at;
    auto hintOverABox = [&] {
        const QPoint over = voiceLeft->mapToGlobal(QPoint(voiceLeft->sizeHint().width() / 4, voiceLeft->height() / 2));
        if (QCursor::pos() != over)
            x.movePointer(over.x(), over.y());
        const auto* hint = qobject_cast<const QLabel*>(shownHint());
        if (!hint || hint->text() != voiceLeft->toolTip())
            return false;
        const QRect hintRect = hint->frameGeometry();
        for (QCheckBox* box : boxes->findChildren<QCheckBox*>()) {
            // A box takes clicks on its mark and its caption, not on the rest of its cell.
            const QRect shared =
                QRect(box->mapToGlobal(QPoint(0, 0)), box->sizeHint().boundedTo(box->size())).intersected(hintRect);
            if (box != voiceLeft && box->isEnabled() && box->isVisible() && shared.width() > 4 && shared.height() > 4) {
                beneath = box;
                at = shared.center();
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(settle(hintOverABox)) << (shownHint() ? "the hint covers no other box" : "no hint shown");
    const bool before = beneath->isChecked();
    x.click(at.x(), at.y());
    EXPECT_TRUE(settle([&] { return beneath->isChecked() != before; }, 2000))
        << qPrintable(beneath->text()) << " under the hint was not ticked";
    content.hide();
}

} // namespace
} // namespace brenkolt::test
