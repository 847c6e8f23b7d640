// The Setup window's controls exist under their names, start in their designed
// state, and carry the settings in both directions.

#include "foundation/settings.h"
#include "app/ui/tform1.h"
#include "sync/ui/tform3.h"
#include "tests/support/qt_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using namespace brenkolt::app;
using namespace brenkolt::foundation;
using brenkolt::app::ui::TForm1;

// Builds the Setup window and the sync window on their own and reads their controls by number or
// object name. The Setup tests hand this function to the form, which asks it for the text of a key
// such as 1008; the fixed prefix lets an assertion tell a prompt from a real setting. The
// round-trip tests fill one Settings, load it into a window, store the window into a second
// Settings and compare, so a value can only arrive by way of the controls.
QString prompt(const QString& key) { return QStringLiteral(">> prompt ") + key; }

TEST(SetupWindow, EveryNamedControlExists)
{
    TForm1 form(nullptr, prompt);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Setup"));
    // EXPECT rather than ASSERT, so one run reports every missing number instead of stopping at
    // the first.
    for (int n = 1; n <= 24; ++n)
        EXPECT_NE(form.edit(n), nullptr) << "Edit" << n;
    for (int n = 1; n <= 25; ++n)
        EXPECT_NE(form.checkBox(n), nullptr) << "CheckBox" << n;
    for (int n = 1; n <= 9; ++n)
        EXPECT_NE(form.spinEdit(n), nullptr) << "SpinEdit" << n;
    for (int n = 1; n <= 5; ++n)
        EXPECT_NE(form.comboBox(n), nullptr) << "ComboBox" << n;
    for (int n = 1; n <= 6; ++n)
        EXPECT_NE(form.findChild<QWidget*>(QStringLiteral("GroupBox%1").arg(n)), nullptr) << n;
    // The lookup names the class as well: findChild also returns null for a control of that name
    // that is not a QPushButton. Button1 is not asked for.
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23})
        EXPECT_NE(form.findChild<QPushButton*>(QStringLiteral("Button%1").arg(n)), nullptr) << n;
    // These controls are of different classes, so they are looked up as plain QWidget and only the
    // name counts.
    for (const char* name : {"BitBtn1", "lbxOutputDevices", "lbxInputDevices1", "lbxInputDevices2",
                             "Memo1", "memLog", "edtSysExData", "btnSendSysEx", "Label16"})
        EXPECT_NE(form.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
}

TEST(SetupWindow, StateAtCreation)
{
    TForm1 form(nullptr, prompt);
    EXPECT_EQ(form.edit(1)->text(), prompt(QStringLiteral("1008")));
    EXPECT_FALSE(form.edit(1)->isEnabled());
    EXPECT_TRUE(form.edit(23)->isEnabled());
    // Enabled but read-only: the text can still be selected and copied, though not typed over.
    EXPECT_TRUE(form.edit(23)->isReadOnly());
    EXPECT_EQ(form.edit(13)->text(), QStringLiteral("txt"));
    EXPECT_EQ(form.edit(19)->text(), QStringLiteral("XXX,YYY"));
    EXPECT_EQ(form.edit(24)->text(), QStringLiteral("F0..."));
    // The options start as a new program folder's settings file sets them
    // ("Set FNR", "Input", "Mfd", "Beep", "Script", "Beat On", "Shortcut
    // top" and "Flashing" on, "Hand cursor" off), so that a file that lacks
    // their lines leaves them so.
    const QList<int> on = {10, 11, 12, 13, 14, 16, 18, 19, 22, 24};
    // Both states are compared, so a box that starts ticked by mistake fails too: 9 must be off,
    // 10 on.
    for (int n = 1; n <= 25; ++n) {
        const bool ticked = on.contains(n);
        EXPECT_EQ(form.checkBox(n)->isChecked(), ticked) << "CheckBox" << n;
    }
    EXPECT_EQ(form.spinEdit(1)->value(), 3);
    EXPECT_EQ(form.spinEdit(6)->value(), 1);
    // The minimum equals the starting value, so this box cannot be turned down to 0.
    EXPECT_EQ(form.spinEdit(6)->minimum(), 1);
    EXPECT_FALSE(form.spinEdit(9)->isEnabled());
    EXPECT_EQ(form.comboBox(1)->count(), 22);
    // Qt's index for no selection: the 22 entries are there, but none is chosen until settings are
    // loaded.
    EXPECT_EQ(form.comboBox(1)->currentIndex(), -1);
    // Item indexes count from 0, so this is the third entry. A list too short would give an empty
    // text and fail as well.
    EXPECT_EQ(form.comboBox(4)->itemText(2), QStringLiteral("I"));
    EXPECT_EQ(form.comboBox(5)->itemText(9), QStringLiteral("HD2:"));
    EXPECT_EQ(form.comboBox(3)->count(), 49);
    EXPECT_FALSE(form.lbxOutputDevices->isEnabled());
    EXPECT_TRUE(form.Memo1->toPlainText().startsWith(QStringLiteral("Help Steps:")));
    EXPECT_EQ(form.Label16->text(), QStringLiteral("Txt folder"));
}

TEST(SetupWindow, PromptWithoutUnsetMarkStillCountsAsUnset)
{
    // This prompt returns the bare key, without the ">> prompt " prefix, so the form cannot count
    // on the prompt's wording to mark a field as unset.
    TForm1 form(nullptr, [](const QString& key) { return key; });
    EXPECT_TRUE(isUnsetText(form.edit(4)->text()));
}

TEST(SetupWindow, SettingsRoundTripThroughTheControls)
{
    TForm1 form(nullptr, prompt);
    Settings settings = Settings::initial(prompt);
    settings.setup.bankFolder = QStringLiteral("/songs/Usb1/Bank");
    settings.setup.triggerEndSong = QStringLiteral("B04003");
    settings.setup.noFileDisplay = false;
    settings.setup.midiOutput = true;
    settings.setup.chordChannel = 12;
    settings.setup.keyboardType = 15;
    settings.setup.driveLetter = 4;
    settings.setup.sysExDrive = 3;
    form.loadFromSettings(settings);
    // Checks the entry the musician sees. A wrong offset applied in both directions would cancel
    // out in the round trip below and go unnoticed there.
    EXPECT_EQ(form.comboBox(1)->currentText(), QStringLiteral("Genos 1"));

    // A fresh object, not the loaded one: a field that storeToSettings skips keeps its initial
    // value here and does not pass by accident.
    Settings back = Settings::initial(prompt);
    form.storeToSettings(back);
    EXPECT_EQ(back.setup.bankFolder, settings.setup.bankFolder);
    EXPECT_EQ(back.setup.triggerEndSong, settings.setup.triggerEndSong);
    EXPECT_FALSE(back.setup.noFileDisplay);
    EXPECT_TRUE(back.setup.midiOutput);
    EXPECT_EQ(back.setup.chordChannel, 12);
    EXPECT_EQ(back.setup.keyboardType, 15);
    EXPECT_EQ(back.setup.driveLetter, 4);
    EXPECT_EQ(back.setup.sysExDrive, 3);
}

TEST(SyncWindow, FoldersAndFlagsRoundTrip)
{
    brenkolt::sync::ui::TForm3 form;
    Settings settings;
    settings.WorkstationBankDir = QStringLiteral("/media/stick/REGIST");
    settings.WorkstationPlaylistDir = QStringLiteral("/media/stick/PL");
    // The flags are characters, '1' for on. SyncBank is left at its default, which the window must
    // show as not included.
    settings.SyncMpad = QLatin1Char('1');
    settings.SyncSourceUsb = QLatin1Char('1');
    form.loadFromSettings(settings);
    using Kind = brenkolt::sync::ui::TForm3::Kind;
    EXPECT_EQ(form.workstationFolder(Kind::Bank), QStringLiteral("/media/stick/REGIST"));
    EXPECT_EQ(form.workstationFolder(Kind::Playlist), QStringLiteral("/media/stick/PL"));
    EXPECT_TRUE(form.kindIncluded(Kind::Mpad));
    EXPECT_FALSE(form.kindIncluded(Kind::Bank));
    EXPECT_TRUE(form.fromWorkstation());
    // 7 is left out because that control is no QLineEdit and this lookup would return null for it.
    for (int n : {1, 2, 3, 4, 5, 6, 8})
        EXPECT_NE(form.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n)), nullptr) << n;
    // The marker state wraps over several lines.
    EXPECT_NE(form.findChild<QPlainTextEdit*>(QStringLiteral("Edit7")), nullptr);
    for (int n : {1, 2, 3, 4, 6, 8, 10})
        EXPECT_NE(form.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n)), nullptr) << n;

    // Changed after the load, so the store must read the controls as they stand now, while Mpad
    // and the source flag must survive from the load.
    form.setKindIncluded(Kind::Playlist, true);
    form.setWorkstationFolder(Kind::Style, QStringLiteral("/media/stick/STYLE"));
    Settings back;
    form.storeToSettings(back);
    EXPECT_EQ(back.SyncPlaylist, QLatin1Char('1'));
    EXPECT_EQ(back.SyncMpad, QLatin1Char('1'));
    EXPECT_EQ(back.SyncBank, QLatin1Char('0'));
    EXPECT_EQ(back.SyncSourceUsb, QLatin1Char('1'));
    EXPECT_EQ(back.WorkstationStyleDir, QStringLiteral("/media/stick/STYLE"));
}

} // namespace
