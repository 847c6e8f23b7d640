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
    SetupValues& c = s.setup;
    for (QString* e : {&c.dbFolder, &c.bankFolder, &c.musicFinderFolder, &c.pdfFolder, &c.docFolder, &c.playlistFolder})
        *e = QStringLiteral("/data/x/");
    c.internalPlayer = true;
    c.midiOutput = true;
    c.midiInput = true;
    c.keyboardType = 15;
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
        QList<SetupField> red;
    };
    const auto unset = [](QString SetupValues::*e) {
        return [e](Settings& s, SetupExitPorts&) { s.setup.*e = prompt(QStringLiteral("x")); };
    };
    const Case cases[] = {
        {"Db folder unset", unset(&SetupValues::dbFolder), "1121", {SetupField::dbFolder}},
        {"MFD folder unset", unset(&SetupValues::musicFinderFolder), "1121", {SetupField::musicFinderFolder}},
        {"PList folder unset", unset(&SetupValues::playlistFolder), "1121", {SetupField::playlistFolder}},
        {"PDF viewer unset with Show PDF",
         [](Settings& s, SetupExitPorts&) {
             s.setup.showPdfFile = true;
             s.setup.pdfViewer = prompt(QStringLiteral("viewer"));
         },
         "1121", {SetupField::pdfViewer}},
        {"doc viewer unset with Show Word",
         [](Settings& s, SetupExitPorts&) {
             s.setup.showWordFile = true;
             s.setup.docViewer = prompt(QStringLiteral("viewer"));
         },
         "1121", {SetupField::docViewer}},
        {"extension a dot alone", [](Settings& s, SetupExitPorts&) { s.setup.documentExtension = QStringLiteral("."); }, "1121",
         {SetupField::documentExtension}},
        {"no player",
         [](Settings& s, SetupExitPorts&) { s.setup.internalPlayer = false; }, "1122", {SetupField::internalPlayer, SetupField::externalPlayer}},
        {"SysEx without drive",
         [](Settings& s, SetupExitPorts&) {
             s.setup.useSysEx = true;
             s.setup.sysExDrive = -1;
         },
         "1123", {SetupField::sysExDrive, SetupField::useSysEx}},
        {"Output without type", [](Settings& s, SetupExitPorts&) { s.setup.keyboardType = -1; }, "1124", {SetupField::keyboardType}},
        {"Output with a disabled list",
         [](Settings&, SetupExitPorts& p) { p.output.enabled = false; }, "1125", {SetupField::outputPorts}},
        {"Input with a disabled list",
         [](Settings&, SetupExitPorts& p) { p.input1.enabled = false; }, "1126", {SetupField::keyboardInputPorts}},
    };
    for (const Case& c : cases) {
        Settings s = passingSetup();
        SetupExitPorts p = ports();
        c.change(s, p);
        const SetupExitCheck check = checkSetupOnExit(s, p);
        EXPECT_EQ(check.alert.key, QLatin1String(c.alert)) << c.what;
        EXPECT_EQ(check.redFields, c.red) << c.what;
    }
}

TEST(SetupExit, EveryUnsetFieldIsNamedInOneAlert)
{
    Settings s = passingSetup();
    s.setup.bankFolder = prompt(QStringLiteral("2"));
    s.setup.pdfFolder = prompt(QStringLiteral("5"));
    s.setup.showWordFile = true;
    s.setup.docViewer = prompt(QStringLiteral("viewer"));
    s.setup.documentExtension = QStringLiteral(" ");
    const SetupExitCheck check = checkSetupOnExit(s, ports());
    EXPECT_EQ(check.alert.key, QStringLiteral("1121"));
    EXPECT_EQ(check.alert.p1, QStringLiteral("Bank folder, PDF folder, Doc viewer, Word.ext?"));
    EXPECT_EQ(check.redFields, (QList<SetupField>{SetupField::bankFolder, SetupField::pdfFolder, SetupField::docViewer,
                                                SetupField::documentExtension}));
}

TEST(SetupExit, PassingSetupStoresItsValues)
{
    Settings s = passingSetup();
    s.setup.documentExtension = QStringLiteral(".doc");
    s.setup.showPdfFile = true; // an unset PDF viewer only matters with this
    s.setup.pdfViewer = QStringLiteral("/usr/bin/viewer");
    SetupExitPorts p = ports({false, true, true});
    p.output.items[1] = QString(60, QLatin1Char('B'));
    const SetupExitCheck check = checkSetupOnExit(s, p);
    ASSERT_TRUE(check.passed()) << check.alert.key.toStdString();
    EXPECT_EQ(s.DocumentExtension, QStringLiteral("doc"));
    EXPECT_EQ(s.setup.documentExtension, QStringLiteral("doc"));
    EXPECT_EQ(s.MidiOutPortName, QString(50, QLatin1Char('B'))); // the upper one, cut to 50
    EXPECT_EQ(s.MidiIn1PortName, QStringLiteral("Keyboard"));
    EXPECT_EQ(s.MidiIn2PortName, QStringLiteral(" "));
    EXPECT_EQ(s.PlayerChoice, QLatin1Char('0'));
    EXPECT_EQ(s.ShowPdfFile, QLatin1Char('1'));
    EXPECT_EQ(s.MidiOutputOn, QLatin1Char('1'));
    EXPECT_EQ(s.setup.dbFolder, QStringLiteral("/data/x"));

    Settings unticked = passingSetup();
    unticked.setup.pdfViewer = prompt(QStringLiteral("viewer"));
    EXPECT_TRUE(checkSetupOnExit(unticked, ports({false, false, false}, {false})).passed());
    EXPECT_FALSE(unticked.setup.midiOutput) << "Output without a ticked port";
    EXPECT_FALSE(unticked.setup.midiInput);
    EXPECT_EQ(unticked.MidiOutputOn, QLatin1Char('0'));
}

TEST(SetupExit, DerivedChannelValuesAndNotes)
{
    Settings s;
    s.setup.fnrChannel = 5;
    s.setup.chordChannel = 12;
    s.setup.mfc10Channel = 16;
    EXPECT_EQ(deriveChannelValues(s), QStringLiteral("No Chord Ch 12"));
    EXPECT_EQ(s.KeyChannelCcStatus, 0xB4);
    EXPECT_EQ(s.KeyChannelPcStatus, 0xC4);
    EXPECT_EQ(s.ChordChannelHex, QStringLiteral("B"));
    EXPECT_EQ(s.Mfc10ChannelHex, QStringLiteral("F"));
    s.setup.chordChannel = 0;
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
    s.setup.noFileDisplay = true;
    setSetupOption(s, &SetupValues::showPdfFile, true);
    EXPECT_FALSE(s.setup.noFileDisplay) << "a show option unticks No file display";
    setSetupOption(s, &SetupValues::showEveryone, true);
    setSetupOption(s, &SetupValues::noFileDisplay, true);
    EXPECT_FALSE(s.setup.showPdfFile);
    EXPECT_FALSE(s.setup.showEveryone);

    setSetupOption(s, &SetupValues::useSysEx, true);
    EXPECT_TRUE(s.setup.useSysEx);
    s.setup.sysExDrive = 2;
    s.SysExDriveIndex = 2;
    setSetupOption(s, &SetupValues::setFnr, true);
    EXPECT_FALSE(s.setup.useSysEx);
    EXPECT_EQ(s.setup.sysExDrive, -1);
    EXPECT_EQ(s.SysExDriveIndex, -1);
    setSetupOption(s, &SetupValues::useSysEx, true);
    EXPECT_FALSE(s.setup.setFnr);

    s.setup.script = true;
    s.setup.beatOn = true;
    const SetupOptionEffects off = setSetupOption(s, &SetupValues::beatOn, false);
    EXPECT_FALSE(s.setup.script);
    EXPECT_TRUE(off.closeBeatDisplay);
    EXPECT_TRUE(setSetupOption(s, &SetupValues::showSysExFnr, true).sendShowSysFnr);
    EXPECT_FALSE(setSetupOption(s, &SetupValues::showSysExFnr, true).sendShowSysFnr) << "no change, no effect";

    s.setup.script = true;
    s.setup.r2Channel = 4;
    setSetupNumber(s, &SetupValues::r2Channel, 0);
    EXPECT_FALSE(s.setup.script);
    setSetupNumber(s, &SetupValues::hintDelay, 0);
    EXPECT_EQ(s.HintSeconds, 0);
}

TEST(SetupOptions, ScriptAndPlayerClicks)
{
    Settings s = Settings::initial(prompt);
    UserMessage alert;
    s.setup.script = true;
    confirmScriptBox(s, alert);
    EXPECT_EQ(alert.key, QStringLiteral("1129"));
    EXPECT_FALSE(s.setup.script);
    for (int* spin : {&s.setup.r1Channel, &s.setup.r2Channel, &s.setup.r3Channel, &s.setup.leftChannel,
                      &s.setup.chordChannel})
        *spin = 3;
    alert = {};
    s.setup.script = true;
    confirmScriptBox(s, alert);
    EXPECT_TRUE(alert.isEmpty());
    EXPECT_TRUE(s.setup.beatOn);

    s.setup.externalPlayer = true;
    EXPECT_EQ(clickExternalPlayer(s).key, QStringLiteral("1130"));
    EXPECT_TRUE(s.setup.internalPlayer);
    EXPECT_FALSE(s.setup.externalPlayer);
    s.setup.midiPlayer = QStringLiteral("/usr/bin/player");
    EXPECT_TRUE(clickExternalPlayer(s).isEmpty());
    EXPECT_TRUE(s.setup.externalPlayer);
    EXPECT_FALSE(s.setup.internalPlayer);

    s.setup.showPdfFile = true;
    EXPECT_EQ(clickShowPdf(s).key, QStringLiteral("1131"));
    EXPECT_FALSE(s.setup.showPdfFile);
    s.setup.showWordFile = false;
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

    // The first type chosen for a configuration "Add USB" just made keeps its
    // playlist folder; so does the same type again; another type asks for the
    // folder again.
    const struct {
        bool newConfiguration;
        int before;
        int chosen;
        bool kept;
    } changes[] = {{true, 0, 12, true}, {false, 12, 12, true}, {false, 14, 12, false}, {false, -1, 12, false}};
    for (const auto& c : changes) {
        SCOPED_TRACE(c.before);
        Settings s;
        s.NewConfigurationAwaitsKeyboardType = c.newConfiguration;
        s.setup.keyboardType = c.before;
        s.TemplatePlaylistDir = QStringLiteral("PlayList");
        s.setup.playlistFolder = QStringLiteral("/p/Usb1/PlayList");
        s.setup.sysExDrive = 3;
        applyKeyboardTypeChange(s, c.chosen, true);
        EXPECT_TRUE(s.KeyboardIsNotPsrS);
        EXPECT_FALSE(s.KeyboardIsGenosOrSX);
        EXPECT_EQ(s.setup.sysExDrive, -1);
        EXPECT_EQ(s.InsertionBlockCount, keyboardTypeInfo(12).InsertionBlockCount);
        EXPECT_EQ(s.TemplatePlaylistDir, c.kept ? QStringLiteral("PlayList") : QLatin1String(kUnselected));
        EXPECT_EQ(s.setup.playlistFolder,
                  c.kept ? QStringLiteral("/p/Usb1/PlayList") : QLatin1String(kPlaylistFolderPrompt));
        EXPECT_FALSE(s.NewConfigurationAwaitsKeyboardType);
    }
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
