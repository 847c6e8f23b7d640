// Setup's rules without a window: the "Exit" check table, the option
// interlocks, the keyboard-type effects and the fit on a monitor.

#include "app/setup_exit.h"
#include "app/setup_options.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace brenkolt::app;
using namespace brenkolt::foundation;

QString prompt(const QString& key) { return QStringLiteral("Folder  >> Select ") + key; }

// A Setup that passes every check: folders set, internal player, one output
// and one keyboard input ticked on a Genos.
Settings passingSetup()
{
    Settings s = Settings::initial(prompt);
    SetupControls& c = s.setup;
    for (QString* e : {&c.Edit1, &c.Edit2, &c.Edit3, &c.Edit5, &c.Edit12, &c.Edit18})
        *e = QStringLiteral("/data/x/");
    c.CheckBox1 = true;
    c.CheckBox5 = true;
    c.CheckBox11 = true;
    c.ComboBox1 = 15;
    return s;
}

SetupExitPorts ports(QList<bool> outputs = {false, true, false}, QList<bool> inputs = {true})
{
    SetupExitPorts p;
    p.output = {{"Out A", "Out B", "Out C"}, outputs, true};
    p.input1 = {{"Keyboard"}, inputs, true};
    p.footSwitch = {{"Keyboard"}, {false}, true};
    p.useSysExEnabled = true;
    return p;
}

TEST(SetupExit, CheckTableInOrder)
{
    struct Case {
        const char* what;
        std::function<void(Settings&, SetupExitPorts&)> change;
        const char* alert;
        QStringList red;
    };
    const auto unset = [](QString SetupControls::*e) {
        return [e](Settings& s, SetupExitPorts&) { s.setup.*e = prompt(QStringLiteral("x")); };
    };
    const Case cases[] = {
        {"Db folder unset", unset(&SetupControls::Edit1), "1121", {"Edit1"}},
        {"MFD folder unset", unset(&SetupControls::Edit3), "1121", {"Edit3"}},
        {"PList folder unset", unset(&SetupControls::Edit18), "1121", {"Edit18"}},
        {"PDF viewer unset with Show PDF",
         [](Settings& s, SetupExitPorts&) {
             s.setup.CheckBox3 = true;
             s.setup.Edit4 = prompt(QStringLiteral("viewer"));
         },
         "1121", {"Edit4"}},
        {"doc viewer unset with Show Word",
         [](Settings& s, SetupExitPorts&) {
             s.setup.CheckBox4 = true;
             s.setup.Edit11 = prompt(QStringLiteral("viewer"));
         },
         "1121", {"Edit11"}},
        {"extension a dot alone", [](Settings& s, SetupExitPorts&) { s.setup.Edit13 = QStringLiteral("."); }, "1121",
         {"Edit13"}},
        {"no player",
         [](Settings& s, SetupExitPorts&) { s.setup.CheckBox1 = false; }, "1122", {"CheckBox1", "CheckBox2"}},
        {"SysEx without drive",
         [](Settings& s, SetupExitPorts&) {
             s.setup.CheckBox15 = true;
             s.setup.ComboBox5 = -1;
         },
         "1123", {"ComboBox5", "CheckBox15"}},
        {"Output without type", [](Settings& s, SetupExitPorts&) { s.setup.ComboBox1 = -1; }, "1124", {"ComboBox1"}},
        {"Output with a disabled list",
         [](Settings&, SetupExitPorts& p) { p.output.enabled = false; }, "1125", {"lbxOutputDevices"}},
        {"Input with a disabled list",
         [](Settings&, SetupExitPorts& p) { p.input1.enabled = false; }, "1126", {"lbxInputDevices1"}},
    };
    for (const Case& c : cases) {
        Settings s = passingSetup();
        SetupExitPorts p = ports();
        c.change(s, p);
        const SetupExitCheck check = checkSetupOnExit(s, p);
        EXPECT_EQ(check.alert.key, QLatin1String(c.alert)) << c.what;
        EXPECT_EQ(check.redControls, c.red) << c.what;
    }
}

TEST(SetupExit, EveryUnsetFieldIsNamedInOneAlert)
{
    Settings s = passingSetup();
    s.setup.Edit2 = prompt(QStringLiteral("2"));
    s.setup.Edit5 = prompt(QStringLiteral("5"));
    s.setup.CheckBox4 = true;
    s.setup.Edit11 = prompt(QStringLiteral("viewer"));
    s.setup.Edit13 = QStringLiteral(" ");
    const SetupExitCheck check = checkSetupOnExit(s, ports());
    EXPECT_EQ(check.alert.key, QStringLiteral("1121"));
    EXPECT_EQ(check.alert.p1, QStringLiteral("Bank folder, PDF folder, Doc viewer, Word.ext?"));
    EXPECT_EQ(check.redControls, (QStringList{"Edit2", "Edit5", "Edit11", "Edit13"}));
}

TEST(SetupExit, PassingSetupStoresItsValues)
{
    Settings s = passingSetup();
    s.setup.Edit13 = QStringLiteral(".doc");
    s.setup.CheckBox3 = true; // an unset PDF viewer only matters with this
    s.setup.Edit4 = QStringLiteral("/usr/bin/viewer");
    SetupExitPorts p = ports({false, true, true});
    p.output.items[1] = QString(60, QLatin1Char('B'));
    const SetupExitCheck check = checkSetupOnExit(s, p);
    ASSERT_TRUE(check.passed()) << check.alert.key.toStdString();
    EXPECT_EQ(s.DocumentExtension, QStringLiteral("doc"));
    EXPECT_EQ(s.setup.Edit13, QStringLiteral("doc"));
    EXPECT_EQ(s.MidiOutPortName, QString(50, QLatin1Char('B'))); // the upper one, cut to 50
    EXPECT_EQ(s.MidiIn1PortName, QStringLiteral("Keyboard"));
    EXPECT_EQ(s.MidiIn2PortName, QStringLiteral(" "));
    EXPECT_EQ(s.PlayerChoice, QLatin1Char('0'));
    EXPECT_EQ(s.ShowPdfFile, QLatin1Char('1'));
    EXPECT_EQ(s.MidiOutputOn, QLatin1Char('1'));
    EXPECT_EQ(s.setup.Edit1, QStringLiteral("/data/x"));

    Settings unticked = passingSetup();
    unticked.setup.Edit4 = prompt(QStringLiteral("viewer"));
    EXPECT_TRUE(checkSetupOnExit(unticked, ports({false, false, false}, {false})).passed());
    EXPECT_FALSE(unticked.setup.CheckBox5) << "Output without a ticked port";
    EXPECT_FALSE(unticked.setup.CheckBox11);
    EXPECT_EQ(unticked.MidiOutputOn, QLatin1Char('0'));
}

TEST(SetupExit, DerivedChannelValuesAndNotes)
{
    Settings s;
    s.setup.SpinEdit6 = 5;
    s.setup.SpinEdit7 = 12;
    s.setup.SpinEdit8 = 16;
    EXPECT_EQ(deriveChannelValues(s), QStringLiteral("No Chord Ch 12"));
    EXPECT_EQ(s.KeyChannelCcStatus, 0xB4);
    EXPECT_EQ(s.KeyChannelPcStatus, 0xC4);
    EXPECT_EQ(s.ChordChannelHex, QStringLiteral("B"));
    EXPECT_EQ(s.Mfc10ChannelHex, QStringLiteral("F"));
    s.setup.SpinEdit7 = 0;
    EXPECT_TRUE(deriveChannelValues(s).isEmpty());

    EXPECT_TRUE(fnrChannelNotes(1, 1).isEmpty());
    const QList<UserMessage> notes = fnrChannelNotes(5, 1);
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes[0].key, QStringLiteral("1113"));
    EXPECT_EQ(notes[1].key, QStringLiteral("1114"));
    EXPECT_EQ(notes[1].p1, QStringLiteral("CH05"));
    EXPECT_EQ(fnrChannelNotes(12, 1)[1].p1, QStringLiteral("CH12"));
}

TEST(SetupOptions, Interlocks)
{
    Settings s;
    s.setup.CheckBox22 = true;
    setSetupCheckBox(s, 3, true);
    EXPECT_FALSE(s.setup.CheckBox22) << "a show option unticks No file display";
    setSetupCheckBox(s, 7, true);
    setSetupCheckBox(s, 22, true);
    EXPECT_FALSE(s.setup.CheckBox3);
    EXPECT_FALSE(s.setup.CheckBox7);

    setSetupCheckBox(s, 15, true);
    EXPECT_EQ(s.UseSysEx, QLatin1Char('1'));
    s.setup.ComboBox5 = 2;
    s.SysExDriveIndex = 2;
    setSetupCheckBox(s, 10, true);
    EXPECT_FALSE(s.setup.CheckBox15);
    EXPECT_EQ(s.setup.ComboBox5, -1);
    EXPECT_EQ(s.SysExDriveIndex, -1);
    EXPECT_EQ(s.UseSysEx, QLatin1Char('0'));
    setSetupCheckBox(s, 15, true);
    EXPECT_FALSE(s.setup.CheckBox10);

    s.setup.CheckBox16 = true;
    s.setup.CheckBox18 = true;
    const SetupOptionEffects off = setSetupCheckBox(s, 18, false);
    EXPECT_FALSE(s.setup.CheckBox16);
    EXPECT_TRUE(off.closeBeatDisplay);
    EXPECT_TRUE(setSetupCheckBox(s, 17, true).sendShowSysFnr);
    EXPECT_FALSE(setSetupCheckBox(s, 17, true).sendShowSysFnr) << "no change, no effect";

    s.setup.CheckBox16 = true;
    s.setup.SpinEdit3 = 4;
    setSetupSpinEdit(s, 3, 0);
    EXPECT_FALSE(s.setup.CheckBox16);
    setSetupSpinEdit(s, 1, 0);
    EXPECT_EQ(s.HintSeconds, 0);
}

TEST(SetupOptions, ScriptAndPlayerClicks)
{
    Settings s = Settings::initial(prompt);
    UserMessage alert;
    s.setup.CheckBox16 = true;
    confirmScriptBox(s, alert);
    EXPECT_EQ(alert.key, QStringLiteral("1129"));
    EXPECT_FALSE(s.setup.CheckBox16);
    for (int* spin : {&s.setup.SpinEdit2, &s.setup.SpinEdit3, &s.setup.SpinEdit4, &s.setup.SpinEdit5,
                      &s.setup.SpinEdit7})
        *spin = 3;
    alert = {};
    s.setup.CheckBox16 = true;
    confirmScriptBox(s, alert);
    EXPECT_TRUE(alert.isEmpty());
    EXPECT_TRUE(s.setup.CheckBox18);

    s.setup.CheckBox2 = true;
    EXPECT_EQ(clickExternalPlayer(s).key, QStringLiteral("1130"));
    EXPECT_TRUE(s.setup.CheckBox1);
    EXPECT_FALSE(s.setup.CheckBox2);
    s.setup.Edit9 = QStringLiteral("/usr/bin/player");
    EXPECT_TRUE(clickExternalPlayer(s).isEmpty());
    EXPECT_TRUE(s.setup.CheckBox2);
    EXPECT_FALSE(s.setup.CheckBox1);

    s.setup.CheckBox3 = true;
    EXPECT_EQ(clickShowPdf(s).key, QStringLiteral("1131"));
    EXPECT_FALSE(s.setup.CheckBox3);
    s.setup.CheckBox4 = false;
    EXPECT_TRUE(clickShowWord(s).isEmpty()) << "unticked: no alert";
}

TEST(SetupOptions, ModelsDecideListsAndSysEx)
{
    for (int model : {0, 5, 10}) {
        const PortListEnable e = portListsForModel(model);
        EXPECT_FALSE(e.output) << model;
        EXPECT_TRUE(e.input1) << model;
        EXPECT_FALSE(sysExControlsForModel(model).shown) << model;
    }
    EXPECT_TRUE(portListsForModel(15).output);
    EXPECT_TRUE(sysExControlsForModel(15).shown);
    EXPECT_FALSE(sysExControlsForModel(14).shown);
    EXPECT_FALSE(portListsForModel(-1).input1);
    EXPECT_FALSE(sysExControlsForModel(-1).known);

    Settings s;
    s.TemplatePlaylistDir = QStringLiteral("PlayList");
    s.setup.Edit18 = QStringLiteral("/p/Usb1/PlayList");
    s.setup.ComboBox5 = 3;
    applyKeyboardTypeChange(s, 12, true);
    EXPECT_TRUE(s.KeyboardIsNotPsrS);
    EXPECT_FALSE(s.KeyboardIsGenosOrSX);
    EXPECT_EQ(s.setup.ComboBox5, -1);
    EXPECT_EQ(s.InsertionBlockCount, keyboardTypeInfo(12).InsertionBlockCount);
    EXPECT_EQ(s.TemplatePlaylistDir, QLatin1String(kUnselected));
    EXPECT_EQ(s.setup.Edit18, QLatin1String(kPlaylistFolderPrompt));
}

TEST(SetupOptions, FitRule)
{
    const QRect bounds(0, 0, 1920, 1080);
    struct Case {
        QRect work;
        int width, height;
        bool scroll, ask;
    };
    const Case cases[] = {
        {QRect(0, 0, 1024, 800), 810, 823, false, false}, {QRect(0, 0, 1024, 799), 823, 650, true, false},
        {QRect(0, 0, 1024, 720), 823, 650, true, false},  {QRect(0, 0, 1023, 720), 823, 650, true, true},
        {QRect(0, 0, 1024, 719), 823, 650, true, true},
    };
    for (const Case& c : cases) {
        const SetupFit fit = FitSetupToMonitor(c.work, bounds, 50, true);
        EXPECT_EQ(fit.width, c.width) << c.work.height();
        EXPECT_EQ(fit.height, c.height) << c.work.height();
        EXPECT_EQ(fit.scrollBar, c.scroll) << c.work.height();
        EXPECT_EQ(fit.askSmall, c.ask) << c.work.width() << "x" << c.work.height();
    }
    EXPECT_FALSE(FitSetupToMonitor(QRect(0, 0, 800, 600), bounds, 50, false).askSmall);
    EXPECT_EQ(FitSetupToMonitor(QRect(0, 0, 1920, 1040), QRect(0, 100, 1920, 1080), 30, false).top, 110);
    EXPECT_EQ(FitSetupToMonitor(QRect(0, 0, 1920, 1040), bounds, 30, false).top, 30);
    EXPECT_EQ(setupMonitorCaption(1), QStringLiteral("Setup        Monitor: 1"));
}

} // namespace
