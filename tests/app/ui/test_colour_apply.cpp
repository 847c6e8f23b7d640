// Applying the colour settings to the windows of a group.

#include "foundation/colour_scheme.h"
#include "app/ui/colour_apply.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <gtest/gtest.h>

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

} // namespace
