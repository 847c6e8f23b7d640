// Applying the colour settings to the windows of a group.

#include "foundation/colour_scheme.h"
#include "app/ui/colour_apply.h"
#include "foundation/ui/program_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace brenkolt::app;
using namespace brenkolt::foundation;
using namespace brenkolt::app::ui;

QWidget* child(QWidget* parent, QWidget* widget, const char* name)
{
    widget->setParent(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QColor background(QWidget* w) { return w->palette().color(QPalette::Window); }
QColor base(QWidget* w) { return w->palette().color(QPalette::Base); }

struct Windows {
    std::unique_ptr<QWidget> setup = std::make_unique<QWidget>();
    std::unique_ptr<QWidget> main = std::make_unique<QWidget>();
    std::unique_ptr<QWidget> guide = std::make_unique<QWidget>();
    std::unique_ptr<QWidget> sync = std::make_unique<QWidget>();
    std::unique_ptr<QWidget> memory = std::make_unique<QWidget>();
    QWidget* setupBox = child(setup.get(), new QGroupBox, "GroupBox3");
    QWidget* setupPorts = child(setup.get(), new QListWidget, "lbxInputDevices2");
    QWidget* mainEdit = child(main.get(), new QLineEdit, "Edit2");
    QWidget* syncEdit = child(sync.get(), new QLineEdit, "Edit8");
    QWidget* memoryEdit = child(memory.get(), new QLineEdit, "Edit7");

    ColourWindows map() const
    {
        return {{1, setup.get()}, {2, main.get()}, {26, guide.get()}, {3, sync.get()}, {13, memory.get()}};
    }
};

TEST(ColourApply, ConvertsBgrToQColor)
{
    EXPECT_EQ(toQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0xFF8000), QColor(0, 128, 255));
    EXPECT_FALSE(toQColor(kColourDefault).isValid());
}

TEST(ColourApply, OnlyTheGroupsWindowsChangeAndTheFlagClears)
{
    Windows w;
    ColourScheme scheme;
    DefaultColors(scheme);
    scheme.ColorSetup = 0x0000FF;
    scheme.ColorEditBackgr = 0x00FF00;
    scheme.ColorSyncCompWork = 0x123456;
    const QColor syncBefore = background(w.sync.get());

    scheme.ColorSchemeDirty = true;
    ApplyColorScheme(1, w.map(), scheme);
    EXPECT_FALSE(scheme.ColorSchemeDirty);
    EXPECT_EQ(background(w.setup.get()), QColor(255, 0, 0));
    EXPECT_EQ(background(w.setupBox), QColor(255, 0, 0));
    EXPECT_EQ(base(w.setupPorts), QColor(255, 0, 0));
    // Memory locations belongs to groups 13 and 1.
    EXPECT_EQ(background(w.memory.get()), QColor(255, 0, 0));
    EXPECT_EQ(base(w.memoryEdit), QColor(0, 255, 0));
    EXPECT_EQ(background(w.sync.get()), syncBefore);
}

TEST(ColourApply, NothingHappensUnlessDirtyAndUnknownGroupStillClears)
{
    Windows w;
    ColourScheme scheme;
    DefaultColors(scheme);
    scheme.ColorSyncCompWork = 0x0000FF;
    const QColor before = background(w.sync.get());
    ApplyColorScheme(3, w.map(), scheme);
    EXPECT_EQ(background(w.sync.get()), before);

    scheme.ColorSchemeDirty = true;
    ApplyColorScheme(99, w.map(), scheme);
    EXPECT_FALSE(scheme.ColorSchemeDirty);
    EXPECT_EQ(background(w.sync.get()), before);
}

TEST(ColourApply, AllGroupsAndTheGuideFollowsTheMainWindow)
{
    Windows w;
    ColourScheme scheme;
    DefaultColors(scheme);
    scheme.ColorBrenkolt = 0x00FFFF;
    scheme.ColorInfoBackgr = 0x0000FF;
    scheme.ColorSyncCompWork = 0xFF0000;
    scheme.ColorEditBackgr = 0x00FF00;
    scheme.ColorSchemeDirty = true;
    ApplyColorScheme(0, w.map(), scheme);
    EXPECT_EQ(background(w.main.get()), QColor(255, 255, 0));
    EXPECT_EQ(base(w.mainEdit), QColor(255, 0, 0));
    EXPECT_EQ(background(w.guide.get()), QColor(255, 255, 0));
    EXPECT_EQ(background(w.sync.get()), QColor(0, 0, 255));
    EXPECT_EQ(base(w.syncEdit), QColor(0, 255, 0));
}

// Brightness as the eye weighs it (sRGB made linear, green counted most).
double luminance(const QColor& c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A switched-off caption or entry stays readable on every colour the program
// ships: each item of the default colour set, the colours Setup and Memory
// locations give their folder fields by state, and the colour dialog's basic
// colours a user picks first. Pure green looks bright though its grey value
// is middling.
TEST(ColourApply, SwitchedOffTextStaysReadableOnEveryShippedColour)
{
    ColourScheme scheme;
    DefaultColors(scheme);
    QList<quint32> colours;
    for (int i = 0; i < kColourCount; ++i)
        colours << scheme.item(i);
    // Setup's and Memory locations' field states: lime, aqua, silver, white, red.
    colours << 0x00FF00 << 0xFFFF00 << 0xC0C0C0 << 0xFFFFFF << 0x0000FF;
    // The basic colours: black, maroon, green, olive, navy, purple, teal, grey,
    // blue, fuchsia, yellow.
    colours << 0x000000 << 0x000080 << 0x008000 << 0x008080 << 0x800000 << 0x800080 << 0x808000 << 0x808080
            << 0xFF0000 << 0xFF00FF << 0x00FFFF;
    QStringList unreadable;
    for (const quint32 colour : colours) {
        if (colour == kColourDefault)
            continue;
        QWidget window;
        QLineEdit edit;
        paintControl(&window, toQColor(colour));
        paintControl(&edit, toQColor(colour));
        const QPalette w = window.palette(), e = edit.palette();
        const double caption = contrast(w.color(QPalette::Disabled, QPalette::WindowText), w.color(QPalette::Window));
        const double entry = contrast(e.color(QPalette::Disabled, QPalette::Text), e.color(QPalette::Base));
        if (caption < 4.5 || entry < 4.5)
            unreadable << QStringLiteral("%1: caption %2:1, entry %3:1")
                              .arg(toQColor(colour).name())
                              .arg(caption, 0, 'f', 2)
                              .arg(entry, 0, 'f', 2);
    }
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QStringLiteral("\n")).toStdString();
}


// A switched-off spin box that only shows a value (the script window's voice
// volumes) draws its digits in the program's own palette, not through the
// style's captions: on screen they keep 4.5:1 against the field, as every
// switched-off caption does.
TEST(ColourApply, SwitchedOffValuesAreDrawnReadable)
{
    brenkolt::foundation::ui::ProgramStyle::installed();
    QSpinBox value;
    value.setRange(0, 127);
    value.setValue(100);
    value.setEnabled(false);
    value.resize(60, 24);
    const QImage shown = value.grab().toImage();
    const QColor field = value.palette().color(QPalette::Disabled, QPalette::Base);
    double strongest = 1.0;
    // Inside the frame, left of the arrows.
    for (int y = 4; y < shown.height() - 4; ++y)
        for (int x = 4; x < shown.width() / 2; ++x)
            strongest = std::max(strongest, contrast(shown.pixelColor(x, y), field));
    EXPECT_GE(strongest, 4.5) << "the digits on " << field.name().toStdString();
}

} // namespace
