// Switched-off captions as the musician reads them on the private display
// (openbox): in every window of the program, in English and in German, each
// label, box, button and group title that is switched off stands out from
// what it is drawn on by at least 4.5:1, measured on the screen's pixels,
// whatever colour the window, its panel or the colour set gives it.

#include "app/ui/tform1.h"
#include "app/ui/tform13.h"
#include "app/ui/tform2.h"
#include "app/ui/tform20.h"
#include "app/ui/tform22.h"
#include "app/ui/tform23.h"
#include "bank/ui/tform19.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform12.h"
#include "batch/ui/tform21.h"
#include "batch/ui/tform9.h"
#include "midi/ui/tform24.h"
#include "midi/ui/tform5.h"
#include "musicfinder/ui/tform6.h"
#include "musicfinder/ui/tform7.h"
#include "musicfinder/ui/tform8.h"
#include "playlist/ui/tform15.h"
#include "playlist/ui/tform18.h"
#include "playlist/ui/tform4.h"
#include "script/ui/tform16.h"
#include "script/ui/tform17.h"
#include "songdb/ui/tform25.h"
#include "songdb/ui/tform26.h"
#include "sync/ui/tform14.h"
#include "sync/ui/tform3.h"
#include "app/session.h"
#include "foundation/colour_scheme.h"
#include "script/script_editor.h"
#include "tests/integration/frames/ui/program_on_screen.h"
#include "tests/support/part_channels.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>

namespace brenkolt::test {
namespace {

// What a caption needs against what it is drawn on to be read.
constexpr double kLeastContrast = 4.5;

double luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

double contrastOf(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where a switched-off control draws its caption, in its window; empty for
// one that shows none.
QRect captionRect(QWidget* control)
{
    QStyle* style = control->style();
    QRect inControl;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->text().trimmed().isEmpty() || label->textFormat() == Qt::RichText || label->wordWrap())
            return {};
        const QSize text = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
        inControl = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, label->contentsRect());
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        if (box->text().trimmed().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        inControl = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        if (radio->text().trimmed().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        inControl = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        if (button->text().trimmed().isEmpty() || !button->icon().isNull())
            return {};
        // The text's own box in the middle of the button: its bevel and
        // frame stay out of the measure.
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        inControl = QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter, text, button->rect())
                        .intersected(button->rect().adjusted(3, 3, -3, -3));
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        if (group->title().trimmed().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.textAlignment = group->alignment();
        if (group->isCheckable())
            return {};
        inControl = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    } else {
        return {};
    }
    if (inControl.isEmpty())
        return {};
    return QRect(control->mapTo(control->window(), inControl.topLeft()), inControl.size());
}

class GreyedCaptionsOnScreen : public ProgramOnScreen<::testing::TestWithParam<const char*>> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProgramOnScreen::SetUp());
        qputenv("BRENKOLT_HOME", f.home.path().toUtf8());
        foundation::SetupValues& setup = prepare({.language = GetParam(), .songListOpen = true});
        // The script window opens with Setup's "Script" box ticked.
        givePartsTheirChannels(setup);
        setup.fnrChannel = 1;
        setup.script = true;
        foundation::DefaultColors(f.context.settings.colours);
        f.start();
        // The import guide a fresh start shows, kept above the others, is
        // put away; it is measured in its own turn.
        if (f.windows->Form26)
            f.windows->Form26->hide();
    }
    void TearDown() override
    {
        qunsetenv("BRENKOLT_HOME");
        ProgramOnScreen::TearDown();
    }

    // Shown and drawn on the screen, framed by the window manager where it
    // frames it in time.
    void showFramed(QWidget* window)
    {
        window->show();
        window->raise();
        ASSERT_TRUE(settle([&] { return window->isVisible(); })) << window->objectName().toStdString();
        settle([&] { return window->frameGeometry() != window->geometry(); }, 3000);
        settle([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }, 1000);
        bringToFront(window);
        QApplication::processEvents();
        window->repaint();
    }

    // In front of the program's other windows, as the window manager stacks it.
    void bringToFront(QWidget* window)
    {
        // The import guide, kept above the others, comes back on a fresh
        // start's first windows; it is measured in its own turn.
        if (f.windows->Form26 && window != f.windows->Form26)
            f.windows->Form26->hide();
        x.activate(window->winId());
        settle([&] {
            QWidget* top = QApplication::widgetAt(window->mapToGlobal(window->rect().center()));
            return top && top->window() == window;
        }, 2000);
    }

    // The weakest contrast between a caption's strokes and its background,
    // as the screen shows it; 0 where nothing could be read.
    static double contrastOnScreen(QWidget* window, const QRect& inWindow)
    {
        const QPoint at = window->mapToGlobal(inWindow.topLeft());
        const QImage image = QGuiApplication::primaryScreen()
                                 ->grabWindow(0, at.x(), at.y(), inWindow.width(), inWindow.height())
                                 .toImage();
        if (image.isNull())
            return 0;
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int px = 0; px < image.width(); ++px)
                ++counts[image.pixel(px, y) | 0xFF000000u];
        QRgb background = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                background = it.key();
            }
        }
        double best = 1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            best = std::max(best, contrastOf(it.key(), background));
        return best;
    }

    // Every shown, switched-off caption of the window that nothing covers,
    // measured: one line for each that does not reach 4.5:1. `measured`
    // collects the object names of those measured.
    QStringList weakCaptions(QWidget* window, const char* state, QStringList& measured)
    {
        QStringList weak;
        bringToFront(window);
        window->repaint();
        QApplication::processEvents();
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (control->isEnabled() || !control->isVisible() || control->window() != window)
                continue;
            // A control of a panel that scrolls is scrolled into sight, as
            // the musician scrolls to it.
            for (QWidget* up = control->parentWidget(); up && up != window; up = up->parentWidget()) {
                if (auto* panel = qobject_cast<QScrollArea*>(up)) {
                    panel->ensureWidgetVisible(control);
                    QApplication::processEvents();
                    panel->widget()->repaint();
                }
            }
            const QRect caption = captionRect(control).intersected(window->rect());
            if (caption.width() < 4 || caption.height() < 4)
                continue;
            // Something else lies over it (a list laid over a panel, another
            // window): the musician does not read it there. A container that
            // holds it counts (a scrolling panel's viewport takes the pointer
            // for it); another window or control does not.
            const auto ours = [&](const QPoint& inWindow) {
                QWidget* top = QApplication::widgetAt(window->mapToGlobal(inWindow));
                return top && (top == control || control->isAncestorOf(top) || top->isAncestorOf(control));
            };
            const QRect inside = caption.adjusted(1, 1, -1, -1);
            if (!ours(inside.center()) || !ours(inside.topLeft()) || !ours(inside.topRight())
                || !ours(inside.bottomLeft()) || !ours(inside.bottomRight()))
                continue;
            // A busy machine may paint the caption, or the window manager
            // settle the window, after the first grab: a weak reading is
            // taken again until the limit before it counts.
            double contrast = 0;
            settle([&] {
                contrast = contrastOnScreen(window, caption);
                return contrast >= kLeastContrast;
            }, 3000);
            measured << control->objectName();
            if (contrast < kLeastContrast)
                weak << QStringLiteral("%1 %2: %3 \"%4\" %5:1")
                            .arg(window->objectName(), QLatin1String(state), control->objectName(),
                                 captionText(control), QString::number(contrast, 'f', 2));
        }
        return weak;
    }

    static QString captionText(QWidget* control)
    {
        if (auto* label = qobject_cast<QLabel*>(control))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            return button->text();
        if (auto* group = qobject_cast<QGroupBox*>(control))
            return group->title();
        return {};
    }

    QList<QWidget*> allWindows() const
    {
        const app::ui::WindowSet& w = *f.windows;
        return {w.Form1,  w.Form2,  w.Form3,  w.Form4,  w.Form5,  w.Form6,  w.Form7,  w.Form8,  w.Form9,
                w.Form10, w.Form11, w.Form12, w.Form13, w.Form14, w.Form15, w.Form16, w.Form18, w.Form19,
                w.Form20, w.Form21, w.Form22, w.Form23, w.Form24, w.Form25, w.Form26};
    }
};

TEST_P(GreyedCaptionsOnScreen, EverySwitchedOffCaptionOfEveryWindowStandsOut)
{
    QStringList weak;
    QStringList measured;
    for (QWidget* window : allWindows()) {
        if (!window)
            continue;
        ASSERT_NO_FATAL_FAILURE(showFramed(window));
        weak << weakCaptions(window, "as opened", measured);
        window->hide();
    }
    EXPECT_TRUE(weak.isEmpty()) << GetParam() << ": " << weak.size() << " switched-off captions fade into "
                                << "what they are drawn on:\n  " << weak.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_GE(measured.size(), 10) << "too few switched-off captions were found to measure";
}

// The script window's record setting and group "Other", whose captions the
// boxes switch off: with "Set loop" ticked, and with "Part change" unticked
// on the window's own colour.
TEST_P(GreyedCaptionsOnScreen, TheScriptWindowsSwitchedOffCaptionsStandOut)
{
    script::ui::TForm16& script = *f.windows->Form16;
    ASSERT_NO_FATAL_FAILURE(showFramed(&script));
    auto* partChange = script.findChild<QCheckBox*>(QStringLiteral("CheckBox2"));
    ASSERT_TRUE(partChange);
    QStringList weak;
    QStringList measured;
    weak << weakCaptions(&script, "as opened", measured);
    // What "Set loop" does to the window once a loop of the script is set.
    script::ScriptEditor& editor = f.windows->session().script();
    editor.EnableForLoopMode(true);
    QApplication::processEvents();
    weak << weakCaptions(&script, "with \"Set loop\" ticked", measured);
    editor.EnableForLoopMode(false);
    QApplication::processEvents();
    if (partChange->isChecked())
        partChange->click();
    ASSERT_FALSE(partChange->isChecked());
    weak << weakCaptions(&script, "with \"Part change\" unticked", measured);
    EXPECT_TRUE(weak.isEmpty()) << GetParam() << ":\n  " << weak.join(QStringLiteral("\n  ")).toStdString();
    // The captions the musician could not read were measured.
    for (const char* name : {"CheckBox12", "CheckBox5", "CheckBox29"}) {
        auto* box = script.findChild<QCheckBox*>(QLatin1String(name));
        EXPECT_TRUE(measured.contains(QLatin1String(name)))
            << name << " was never switched off and shown; now enabled " << box->isEnabled() << " visible "
            << box->isVisible() << " caption " << captionRect(box).x() << "," << captionRect(box).y() << " "
            << captionRect(box).width() << "x" << captionRect(box).height() << " in a window " << script.width()
            << "x" << script.height();
    }
    script.hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, GreyedCaptionsOnScreen, ::testing::Values("EN", "DE"));

} // namespace
} // namespace brenkolt::test
