// The positional settings files: what a first start writes, what the reader
// makes of odd files, and that writing and reading keep every line.

#include "foundation/last_config.h"
#include "foundation/midi_port_control.h"
#include "foundation/settings.h"
#include "foundation/device_config.h"
#include "foundation/settings_files.h"
#include "foundation/settings_lines.h"
#include "tests/support/midi_port_state.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace brenkolt::foundation;
using brenkolt::test::MidiPortState;
using brenkolt::test::TempHome;

// Stands in for the translated instruction texts. The key stays visible in the result, so a test
// can tell which text was asked for: key 1040 gives "Select folder >> 1040".
QString promptFor(const QString& key) { return QStringLiteral("Select folder >> ") + key; }

// Gives the start values before a file has been read. Tests call it again wherever a second,
// independent Settings is needed, so that nothing carries over from the first.
Settings freshSettings() { return Settings::initial(promptFor); }

// Reads a file back through the same decoder the program uses. Tests that care about line ends or
// the character set take home.read and look at the raw bytes instead.
QStringList fileLines(const TempHome& home, const QString& name)
{
    return decodeSettingsLines(home.read(name));
}

// A BrenkoltV13.ini with the given lines changed against a new file's lines.
QByteArray mainFileWith(std::initializer_list<std::pair<MainLine, QString>> changes)
{
    Settings defaults = freshSettings();
    // The base is a complete new file, so a test that changes one line still hands the reader the
    // full number of lines and doesn't set off the short file alert.
    QStringList lines = newMainSettingsLines(defaults);
    for (const auto& [line, text] : changes)
        lines[lineNumber(line) - 1] = text;
    return encodeSettingsLines(lines);
}

// Googletest builds a new fixture for each test, so folder, MIDI state and settings start afresh
// every time. The aliases further down give this one type several suite names, which groups the
// tests by topic. The order of the members matters: env takes its path from home and a pointer to
// midi, so both must be declared before it.
struct SettingsFixture : ::testing::Test {
    TempHome home;
    MidiPortState midi;
    // The path from home ends in a slash, and file names are appended to it directly. Two monitors
    // are the normal case here, because with one the reader clears the monitor bits.
    SetupFileEnvironment env{home.path(), QStringLiteral("EN"), 2, &midi};
    Settings settings = freshSettings();

    // Works on the fixture's own settings, so a second call starts from what the first one left.
    // Tests rely on this to show which values a read leaves alone.
    SetupFileResult read() { return SetupFile(QLatin1Char('R'), settings, env); }
    // A per-configuration file of count lines, line n reading pattern with n,
    // as the configuration in use.
    void useConfigFile(const QString& name, int count, const QString& pattern)
    {
        QStringList lines;
        for (int n = 1; n <= count; ++n)
            lines << pattern.arg(n);
        home.write(name, encodeSettingsLines(lines));
        // The configuration file is found through this name, so the next read or write picks up
        // the file just stored.
        settings.ConfigFileName = name;
    }
    SetupFileResult write() { return SetupFile(QLatin1Char('W'), settings, env); }
};

using SettingsFirstStart = SettingsFixture;

// Reading in an empty folder first writes the new files and then reads them, so the test checks
// both halves: the exact lines on disk, and the values they turn into.
TEST_F(SettingsFirstStart, ReadInEmptyFolderCreatesBothFilesWithExactLines)
{
    // The configuration file needs a name before the read can create it. The write test below sets
    // none and expects no 0_DirectoryV13.ini.
    settings.ConfigFileName = QStringLiteral("0_DirectoryV13.ini");
    const SetupFileResult result = read();

    const QByteArray mainBytes = home.read(QStringLiteral("BrenkoltV13.ini"));
    // Two equal counts show that each line ends in CR LF: a bare LF would raise the second count
    // above the first. As the count is also that of the lines, the last line has its line end too.
    EXPECT_EQ(mainBytes.count("\r\n"), kMainLineCount);
    EXPECT_EQ(mainBytes.count('\n'), kMainLineCount);
    const QStringList lines = decodeSettingsLines(mainBytes);
    ASSERT_EQ(lines.size(), kMainLineCount);
    // Takes the line number as the file counts it, from 1, so the numbers below can be compared
    // with MainLine directly.
    auto at = [&](int n) { return lines[n - 1]; };
    for (int n = 1; n <= 42; ++n)
        EXPECT_EQ(at(n), n == 37 ? QStringLiteral("1") : QStringLiteral("unselected")) << n;
    EXPECT_EQ(at(43), QStringLiteral("-"));
    // Colours are stored as decimal numbers: 226 * 65536 + 226 * 256 + 226 = 14869218.
    EXPECT_EQ(at(44), QStringLiteral("14869218")); // ColorTableFrame $E2E2E2
    EXPECT_EQ(at(53), QStringLiteral("1")); // ColorTableFont
    EXPECT_EQ(at(67), QString::number(0x20000000)); // ColorAudioLinkBackg
    EXPECT_EQ(at(76), QStringLiteral("1"));
    EXPECT_EQ(at(88), QStringLiteral("0"));
    EXPECT_EQ(at(89), QStringLiteral("73"));
    EXPECT_EQ(at(96), QStringLiteral("1")); // Key/FNR spin edit
    EXPECT_EQ(at(98), QStringLiteral("255"));
    EXPECT_EQ(at(99), QStringLiteral("XXX,YYY"));
    EXPECT_EQ(at(101), QStringLiteral("-1"));
    EXPECT_EQ(at(117), QStringLiteral("0;"));
    EXPECT_EQ(at(121), QStringLiteral("F0..."));
    EXPECT_EQ(at(123), QString::number(0xFFD5AE));
    EXPECT_EQ(at(125), QStringLiteral("Select an effect"));
    EXPECT_EQ(at(126), QStringLiteral("2"));
    EXPECT_EQ(at(127), QStringLiteral("0"));

    const QStringList dirLines = fileLines(home, QStringLiteral("0_DirectoryV13.ini"));
    ASSERT_EQ(dirLines.size(), kDirLineCount);
    EXPECT_EQ(dirLines[0], promptFor(QStringLiteral("1008")));
    EXPECT_EQ(dirLines[8], QStringLiteral("unselected"));

    // Then the new file is read back.
    EXPECT_TRUE(result.settingsRead);
    // The model line of a new file reads "unselected". That counts as type 0 without an alert,
    // unlike an unknown model name, which gives type 0 together with alert 1143.
    EXPECT_EQ(result.modelAlert.key, QString());
    EXPECT_TRUE(result.shortFileAlert.isEmpty());
    EXPECT_EQ(settings.setup.keyboardType, 0);
    EXPECT_EQ(settings.CurrentSongNo, QStringLiteral("0"));
    // One blank stands for no port. The MIDI state below gets it in the same form.
    EXPECT_EQ(settings.MidiOutPortName, QStringLiteral(" "));
    EXPECT_EQ(settings.SetFnrOn, QLatin1Char('1'));
    EXPECT_TRUE(settings.setup.setFnr);
    EXPECT_TRUE(settings.setup.showPdfFile); // ShowPdfFile keeps its initial '1'
    EXPECT_FALSE(settings.setup.noFileDisplay); // so "No file display" goes off
    EXPECT_EQ(settings.setup.driveLetter, 2);
    EXPECT_EQ(settings.LanguageToggleCaption, QStringLiteral("German"));
    // Comparing the whole list checks the order as well as the number of steps: the ports are
    // closed before the saved ones are opened. The parentheses around the list are needed, as the
    // preprocessor would otherwise split the macro's arguments at the commas in the braces.
    EXPECT_EQ(midi.steps, (QList<MidiPortState::Step>{MidiPortState::Step::AllClosed,
                                                      MidiPortState::Step::FootSwitchReconnected,
                                                      MidiPortState::Step::SavedPortsOpened}));
    EXPECT_TRUE(midi.portsOpen);
    EXPECT_EQ(midi.outPort, QStringLiteral(" "));
    EXPECT_EQ(midi.in1Port, QStringLiteral(" "));
    EXPECT_EQ(midi.in2Port, QString());
    // Input is ignored no longer once a read has gone through. After a defective configuration
    // file it stays ignored, as a later test checks.
    EXPECT_FALSE(midi.ignoringInput);
}

// A write needs no read before it: it creates the main file from the values in memory. It also
// leaves the MIDI ports alone, which a read closes and opens again.
TEST_F(SettingsFirstStart, WriteInEmptyFolderStoresCurrentValues)
{
    settings.TemplateBankDir = QStringLiteral("Bank");
    settings.setup.pdfViewer = QStringLiteral("/usr/bin/viewer");
    write();
    const QStringList lines = fileLines(home, QStringLiteral("BrenkoltV13.ini"));
    ASSERT_EQ(lines.size(), kMainLineCount);
    EXPECT_EQ(lines[0], QStringLiteral("Bank"));
    EXPECT_EQ(lines[9], QStringLiteral("/usr/bin/viewer"));
    EXPECT_EQ(lines[10], QStringLiteral("unselected")); // MIDI player still unset
    EXPECT_TRUE(midi.untouched());
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("0_DirectoryV13.ini"))));
}

using SettingsRoundTrip = SettingsFixture;

// Sets values that mostly differ from the start values, writes them, reads them into a second
// Settings and compares the lines both would write. A value lost on the way then shows up as a
// different line. The checks at the end cover what the reader derives from the lines.
TEST_F(SettingsRoundTrip, WriteThenReadKeepsEveryLine)
{
    SetupValues& c = settings.setup;
    settings.TemplateBankDir = QStringLiteral("REGIST");
    settings.TemplatePlaylistDir = QStringLiteral("PLAYLIST");
    settings.MidiOutPortName = QStringLiteral("Digital Piano");
    settings.MidiIn1PortName = QStringLiteral("Digital Piano In");
    settings.MidiIn2PortName = QStringLiteral("Foot");
    c.pdfViewer = QStringLiteral("/opt/pdf/viewer");
    c.docFolder = QStringLiteral("/home/me/Brenkolt/DOC");
    c.documentExtension = QStringLiteral("doc");
    // This choice exists twice, as a letter in Settings and as a switch in SetupValues. Both are
    // set, here and for the help option, so that the two agree as they do after a read.
    settings.PlayerChoice = QLatin1Char('1');
    c.externalPlayer = true;
    settings.ShowPdfFile = QLatin1Char('1');
    settings.ShowWordFile = QLatin1Char('0');
    settings.SyncStyle = QLatin1Char('1');
    settings.CurrentSongNo = QStringLiteral("1234");
    // Needs more than 32 bits, so a reader or writer that went through a 32-bit number would lose
    // the top digits and leave 0x34567890. The two monitors in env matter too, since with one the
    // reader would set this to 0.
    settings.FormMonitorBits = 0x1234567890LL;
    settings.HelpOff = QLatin1Char('1');
    c.helpOff = true;
    c.keyboardType = 19; // Genos 2
    settings.FnrCounter = 77;
    // Must be off for the SysEx values below to survive: with it on, the reader switches useSysEx
    // off and sets the drive to -1.
    settings.SetFnrOn = QLatin1Char('0');
    c.pdfWordSetup = true;
    c.midiInput = true;
    c.musicFinder = false;
    // Comes before the single colours, which would otherwise be overwritten with the built-in
    // ones.
    DefaultColors(settings.colours);
    settings.colours.ColorSetup = 0x123456;
    settings.colours.ColorInfoEditBackgr = 0x00ABCD;
    settings.colours.ColorSet2Active = true;
    settings.HintSeconds = 4;
    c.beep = true;
    c.script = true;
    c.beatOn = true;
    // Negative on purpose, as is the volume adjustment of -12 below: the sign has to survive the
    // way through text.
    settings.BeatDisplayLeft = -20;
    settings.BeatDisplayTop = 300;
    settings.WorkstationDriveLetter = QLatin1Char('K');
    // The channels get different numbers so that two lines mixed up between writer and reader
    // can't cancel out.
    c.r1Channel = 1;
    c.r2Channel = 2;
    c.r3Channel = 3;
    c.leftChannel = 4;
    c.fnrChannel = 5;
    c.chordChannel = 6;
    c.mfc10Channel = 16;
    c.defaultMemory = 7;
    settings.ShortcutBarMonitor = 1;
    c.secondScreen = QStringLiteral("1920,1080");
    c.useSysEx = true;
    settings.SysExDriveIndex = 3;
    settings.TriggerPrevPage = QStringLiteral("B04001");
    settings.TriggerNextPage = QStringLiteral("B04002");
    settings.TriggerEndSong = QStringLiteral("B04003");
    settings.TriggerNextSong = QStringLiteral("B04004");
    settings.AdjustVoiceVolume = QLatin1Char('0');
    settings.VoiceVolumeAdjust = -12;
    settings.InfoWindowSetting = QStringLiteral("1;10;20;300;400");
    settings.FirstTimeMarkBar = 5;
    settings.NoGmXgReset = false;
    settings.MusicFinderEffect = QStringLiteral("Hall 2");
    c.handCursor = true;
    c.flashing = false;
    c.regSequence = true;
    settings.ConfigFileName = QStringLiteral("3_DirectoryV13.ini");
    c.dbFolder = home.file(QStringLiteral("Usb3/DB"));
    c.bankFolder = home.file(QStringLiteral("Usb3/REGIST"));
    c.playlistFolder = home.file(QStringLiteral("Usb3/PLAYLIST"));
    settings.WorkstationBankDir = QStringLiteral("/media/stick/REGIST");
    settings.WorkstationPlaylistDir = QStringLiteral("/media/stick/PLAYLIST");

    // The folders above lie under Usb3. If it were missing, the device would count as not
    // connected and its folders would not be created, which the last checks of this test depend
    // on.
    QDir().mkpath(home.file(QStringLiteral("Usb3"))); // the device is there
    ASSERT_TRUE(write().standardBoxText.isEmpty());
    const QStringList written = fileLines(home, QStringLiteral("BrenkoltV13.ini"));
    const QStringList writtenDir = fileLines(home, QStringLiteral("3_DirectoryV13.ini"));

    Settings back = freshSettings();
    // The main file is found by its fixed name, the configuration file by this one, so the second
    // Settings needs it before the read.
    back.ConfigFileName = QStringLiteral("3_DirectoryV13.ini");
    SetupFile(QLatin1Char('R'), back, env);
    EXPECT_EQ(mainSettingsLines(back), written);
    EXPECT_EQ(dirSettingsLines(back), writtenDir);
    EXPECT_EQ(back.setup.sysExDrive, 3);
    EXPECT_TRUE(back.setup.useSysEx);
    // The list entry follows from the drive letter: K gives 4, and B gives 2 in a test below.
    EXPECT_EQ(back.setup.driveLetter, 4);
    // The test sets no info folder. It comes out beside the other folders: with Usb3/DB and
    // Usb3/REGIST it is Usb3/InfoFile.
    EXPECT_EQ(back.setup.infoFolder, home.file(QStringLiteral("Usb3/InfoFile")));
    EXPECT_EQ(back.setup.triggerNextSong, QStringLiteral("B04004"));
    EXPECT_TRUE(back.KeyboardIsGenosOrSX);
    // MIDI status bytes count channels from 0. The Key/FNR channel is 5, so control change is 0xB0
    // + 4 = 0xB4 and program change 0xC0 + 4 = 0xC4.
    EXPECT_EQ(back.KeyChannelCcStatus, 0xB4);
    EXPECT_EQ(back.KeyChannelPcStatus, 0xC4);
    // Channel 6 becomes the hex digit 5, counted from 0. The MFC10 channel 16 below becomes 15,
    // which is F.
    EXPECT_EQ(back.ChordChannelHex, QStringLiteral("5"));
    EXPECT_EQ(back.Mfc10ChannelHex, QStringLiteral("F"));
    EXPECT_EQ(back.PartAddressingMode, 1);
    // The count depends on the model and equals the type number 19 just by chance: type 21 has 13
    // blocks.
    EXPECT_EQ(back.InsertionBlockCount, 19);
    // Below the device folder the missing folders are created, here InfoFile with its subfolder
    // and the playlist folder. The test itself made nothing but Usb3.
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("Usb3/InfoFile/_FOREIGN_"))).isDir());
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("Usb3/PLAYLIST"))).isDir());
}

TEST_F(SettingsRoundTrip, TextIsWrittenInWindows1252)
{
    settings.setup.docFolder = QStringLiteral("/home/jürgen/Dokumente");
    write();
    const QByteArray bytes = home.read(QStringLiteral("BrenkoltV13.ini"));
    // In Windows-1252 the ü is the single byte FC, where UTF-8 would have two. The escape ends
    // before the r because r is no hex digit.
    EXPECT_TRUE(bytes.contains(QByteArray("/home/j\xFCrgen/Dokumente\r\n")));
    Settings back = freshSettings();
    SetupFile(QLatin1Char('R'), back, env);
    EXPECT_EQ(back.setup.docFolder, QStringLiteral("/home/jürgen/Dokumente"));
}

using SettingsReader = SettingsFixture;

// A settings file emptied by a crash or a full disk, or cut anywhere: what
// it lacks keeps the program's start values, which are what a new program
// folder's file gives, and Exit writes them back: never a black colour, and
// never an option off that a new folder has on (the keyboard's input, the
// scripts, the beat, the beep).
TEST_F(SettingsReader, AnEmptyOrCutFileKeepsTheStartValuesOfWhatItLacks)
{
    // A start in a new program folder and its Exit.
    Settings first = freshSettings();
    // The folder is empty at this point, so this read creates the file. The write after it gives
    // the lines that the cut files are later measured against.
    SetupFile(QLatin1Char('R'), first, env);
    SetupFile(QLatin1Char('W'), first, env);
    const QStringList newFolderExit = decodeSettingsLines(home.read(QStringLiteral("BrenkoltV13.ini")));
    ASSERT_EQ(newFolderExit.size(), kMainLineCount);

    // The file an earlier run's Exit left.
    Settings earlier = freshSettings();
    SetupFile(QLatin1Char('R'), earlier, env);
    // These four values are moved away from the start values. Otherwise a reader that replaced
    // lines still present in the file with start values would go unnoticed.
    earlier.colours.ColorSetup = 0x123456;
    earlier.setup.beep = false;
    earlier.setup.midiInput = false;
    earlier.TemplateBankDir = QStringLiteral("Bank");
    SetupFile(QLatin1Char('W'), earlier, env);
    // Read and written once more, as the next start and Exit do: a port line
    // of one blank reads as none and is written empty from then on.
    Settings again = freshSettings();
    SetupFile(QLatin1Char('R'), again, env);
    SetupFile(QLatin1Char('W'), again, env);
    const QStringList complete = decodeSettingsLines(home.read(QStringLiteral("BrenkoltV13.ini")));
    ASSERT_EQ(complete.size(), kMainLineCount);
    // What Exit writes of the start values, the model chosen as a new file
    // chooses it.
    QStringList startLines = mainSettingsLines(freshSettings());
    startLines[lineNumber(MainLine::KeyboardModel) - 1] = QStringLiteral("PSR-S700");
    Settings defaults = freshSettings();
    const QStringList newFile = newMainSettingsLines(defaults);

    for (const int kept : {0, 20, 43, 60, 126}) {
        SCOPED_TRACE(kept);
        const QByteArray cutBytes = encodeSettingsLines(complete.mid(0, kept));
        // Written anew in each round, because the write at the end of the round before has put a
        // complete file in its place.
        home.write(QStringLiteral("BrenkoltV13.ini"), cutBytes);
        Settings s = freshSettings();
        const SetupFileResult result = SetupFile(QLatin1Char('R'), s, env);

        // The player hears of it, and the damaged file stays beside it.
        EXPECT_EQ(result.shortFileAlert.key, QStringLiteral("1165"));
        // The second parameter of the alert is the number of lines found, so an empty file reports
        // 0.
        EXPECT_EQ(result.shortFileAlert.p2, QString::number(kept));
        EXPECT_EQ(home.read(QStringLiteral("BrenkoltV13.ini.bak")), cutBytes);
        EXPECT_TRUE(result.modelAlert.isEmpty());
        // The complete file holds the built-in values for these three colours. The same numbers
        // must therefore come out at each cut, whether the line was read or was missing.
        EXPECT_EQ(s.colours.ColorBrenkolt, 0xFCA503u);
        EXPECT_EQ(s.colours.ColorWarningBackgr, 0x014DFEu);
        EXPECT_EQ(s.colours.ColorWarningFont, 0x80FFFFu);
        // What the file lacks is on as in a new folder.
        if (kept < lineNumber(MainLine::SetFnrOn)) {
            EXPECT_EQ(s.SetFnrOn, QLatin1Char('1'));
            EXPECT_TRUE(s.setup.setFnr);
            EXPECT_TRUE(s.setup.midiInput);
            EXPECT_TRUE(s.setup.musicFinder);
        }
        // The complete file has the beep off, so a cut that still contains the Beep line rightly
        // reads it as off. The start value can be expected just where the cut comes before that
        // line.
        if (kept < lineNumber(MainLine::Beep)) {
            EXPECT_TRUE(s.setup.beep);
            EXPECT_TRUE(s.setup.script);
            EXPECT_TRUE(s.setup.beatOn);
            EXPECT_EQ(s.TriggerNextSong, QStringLiteral("F0..."));
        }

        // Exit's bytes: the lines the file had, and the start values for the rest.
        SetupFile(QLatin1Char('W'), s, env);
        const QStringList written = decodeSettingsLines(home.read(QStringLiteral("BrenkoltV13.ini")));
        ASSERT_EQ(written.size(), kMainLineCount);
        for (int n = 1; n <= kMainLineCount; ++n) {
            // Left out because startLines comes from settings that have not been through a read,
            // while a read with the language EN sets the caption to "German".
            if (n == lineNumber(MainLine::LanguageToggleCaption))
                continue;
            EXPECT_EQ(written[n - 1], n <= kept ? complete[n - 1] : startLines[n - 1]) << "line " << n;
            // A line the file lacks is written as a new folder's Exit writes
            // it; a port of none is written empty or as one blank.
            const bool port = n == lineNumber(MainLine::MidiOutPortName) || n == lineNumber(MainLine::MidiIn1PortName);
            if (n > kept && !port) {
                EXPECT_EQ(written[n - 1], newFolderExit[n - 1]) << "line " << n;
            }
        }
    }
    // The start values' colours are the built-in ones a new file holds.
    for (const MainLine line : {MainLine::FirstColour, MainLine::LastBlockColour, MainLine::ColorWarningBackgr,
                                MainLine::ColorWarningFont, MainLine::ColorCreateDirAssignFile})
        EXPECT_EQ(startLines[lineNumber(line) - 1], newFile[lineNumber(line) - 1]) << lineNumber(line);
}

TEST_F(SettingsReader, ACutFileTakesTheLinesItHasAndKeepsTheRest)
{
    Settings defaults = freshSettings();
    QStringList lines = newMainSettingsLines(defaults).mid(0, 40);
    // The blanks on both sides are there to be trimmed: the value expected below is the bare path.
    lines[lineNumber(MainLine::MfdFolder) - 1] = QStringLiteral("  /home/mfd  ");
    lines[lineNumber(MainLine::KeyboardModel) - 1] = QStringLiteral("Genos 2");
    home.write(QStringLiteral("BrenkoltV13.ini"), encodeSettingsLines(lines));
    settings.colours.ColorSetup = 0x123456; // a colour the program holds
    // The start value is on, so the value off can be told apart from it. The read must keep what
    // the program holds at that moment, not go back to the start values.
    settings.setup.midiInput = false;
    read();
    EXPECT_EQ(settings.setup.musicFinderFolder, QStringLiteral("/home/mfd"));
    EXPECT_EQ(settings.setup.keyboardType, 19);
    // Lines 41 onward are missing: they leave what the program held, where a
    // repeated line 40 or a 0 would have switched "Input" on or coloured black.
    EXPECT_FALSE(settings.setup.midiInput);
    EXPECT_EQ(settings.colours.ColorSetup, 0x123456u);
    // Not changed by this test, so the built-in grey is still there, as are the effect name and
    // the monitor number below.
    EXPECT_EQ(settings.colours.ColorTableFrame, 0xE2E2E2u);
    EXPECT_EQ(settings.MusicFinderEffect, QStringLiteral("Select an effect"));
    EXPECT_EQ(settings.ShortcutBarMonitor, 255);
}

// One changed line and what the reader must make of it. The check gets the settings after the
// read, so it can also look at values derived from the line.
struct LineCase {
    MainLine line;
    const char* text;
    std::function<void(const Settings&)> check;
};

TEST_F(SettingsReader, SingleLineQuirks)
{
    // Each case changes one line of an otherwise new file. Text that isn't a number doesn't stop
    // the read: a colour of "abc" becomes 255 and an empty one 0, while "abc" for an option means
    // off. A channel that is too high ends at the highest one, so 40 gives 16.
    const LineCase cases[] = {
        {MainLine::FirstColour, "abc", [](const Settings& s) { EXPECT_EQ(s.colours.ColorTableFrame, 255u); }},
        {MainLine::ColorWarningFont, "", [](const Settings& s) { EXPECT_EQ(s.colours.ColorWarningFont, 0u); }},
        {MainLine::Beep, "abc", [](const Settings& s) { EXPECT_FALSE(s.setup.beep); }},
        {MainLine::CheckUpdate, "abc", [](const Settings& s) { EXPECT_FALSE(s.setup.checkUpdate); }},
        {MainLine::WorkstationDriveLetter, "75", [](const Settings& s) {
             // The line stores the character code of the drive letter, so 75 is K and 66 is B.
             EXPECT_EQ(s.WorkstationDriveLetter, QLatin1Char('K'));
             EXPECT_EQ(s.setup.driveLetter, 4);
         }},
        {MainLine::WorkstationDriveLetter, "66", [](const Settings& s) {
             EXPECT_EQ(s.WorkstationDriveLetter, QLatin1Char('B'));
             EXPECT_EQ(s.setup.driveLetter, 2);
         }},
        {MainLine::SysExDriveIndex, "10", [](const Settings& s) { EXPECT_EQ(s.setup.sysExDrive, -1); }},
        {MainLine::KeyboardModel, "Genos", [](const Settings& s) {
             EXPECT_EQ(s.setup.keyboardType, 15);
             EXPECT_EQ(s.setup.keyboardTypeColour, 0xFFFFFFu);
         }},
        {MainLine::KeyboardModel, "*", [](const Settings& s) { EXPECT_EQ(s.setup.keyboardType, 0); }},
        {MainLine::KeyboardModel, "PSR-SX920", [](const Settings& s) {
             EXPECT_EQ(s.setup.keyboardType, 21);
             EXPECT_EQ(s.InsertionBlockCount, 13);
         }},
        {MainLine::FlashingAndHandCursor, "1", [](const Settings& s) {
             // One number carries both options: 1 gives the hand cursor alone, 3 gives the hand
             // cursor and the flashing.
             EXPECT_FALSE(s.setup.flashing);
             EXPECT_TRUE(s.setup.handCursor);
         }},
        {MainLine::FlashingAndHandCursor, "3", [](const Settings& s) {
             EXPECT_TRUE(s.setup.flashing);
             EXPECT_TRUE(s.setup.handCursor);
         }},
        {MainLine::MidiIn2PortName, " ", [](const Settings& s) { EXPECT_EQ(s.MidiIn2PortName, QString()); }},
        {MainLine::MidiOutPortName, "123456789012345678901234567890123456789012345678901234567890", [](const Settings& s) {
             // The name in the line has 60 characters, of which 50 are kept.
             EXPECT_EQ(s.MidiOutPortName.size(), 50);
         }},
        {MainLine::PdfViewer, "unselected", [](const Settings& s) {
             // "unselected" does not become the path. The viewer keeps what it had, which in fresh
             // settings is the instruction text.
             EXPECT_EQ(s.setup.pdfViewer, promptFor(QStringLiteral("1040")));
         }},
        {MainLine::PlayerChoice, "", [](const Settings& s) {
             EXPECT_EQ(s.PlayerChoice, QLatin1Char('0'));
             EXPECT_TRUE(s.setup.internalPlayer);
         }},
        {MainLine::ShowPdfFile, "", [](const Settings& s) {
             // An empty line counts as '0', even though the start value is '1'. In a new file the
             // start value stays.
             EXPECT_EQ(s.ShowPdfFile, QLatin1Char('0'));
             EXPECT_FALSE(s.setup.showPdfFile);
         }},
        {MainLine::ChannelKeyFnr, "40", [](const Settings& s) { EXPECT_EQ(s.setup.fnrChannel, 16); }},
    };
    for (const LineCase& c : cases) {
        // Names the line and its text in a failure message, since all cases share the same loop
        // and checks.
        SCOPED_TRACE(std::string("line ") + std::to_string(lineNumber(c.line)) + " \"" + c.text + "\"");
        home.write(QStringLiteral("BrenkoltV13.ini"),
                   mainFileWith({{c.line, QString::fromLatin1(c.text)}}));
        Settings s = freshSettings();
        SetupFile(QLatin1Char('R'), s, env);
        c.check(s);
    }
}

// An unknown name doesn't end the read. The model falls back to type 0, and the colour 0x0000FF,
// with red in the lowest byte, marks the list; a known model such as Genos gives white.
TEST_F(SettingsReader, UnknownModelTurnsTheListRedAndAsksForAlert1143)
{
    home.write(QStringLiteral("BrenkoltV13.ini"), mainFileWith({{MainLine::KeyboardModel, QStringLiteral("PSR-9000")}}));
    const SetupFileResult result = read();
    EXPECT_EQ(result.modelAlert.key, QStringLiteral("1143"));
    EXPECT_EQ(settings.setup.keyboardType, 0);
    EXPECT_EQ(settings.setup.keyboardTypeColour, 0x0000FFu);
    EXPECT_EQ(settings.PartAddressingMode, 2);
}

TEST_F(SettingsReader, OneMonitorClearsTheMonitorBits)
{
    home.write(QStringLiteral("BrenkoltV13.ini"), mainFileWith({{MainLine::FormMonitorBits, QStringLiteral("12")}}));
    env.monitorCount = 1;
    read();
    EXPECT_EQ(settings.FormMonitorBits, 0);
    // The file still holds 12, as clearing the bits with one monitor changed the value in memory
    // and not the line. With two monitors the same file therefore gives the bits back.
    env.monitorCount = 2;
    read();
    EXPECT_EQ(settings.FormMonitorBits, 12);
}

// SetFnrOn has to be changed to "0" here. A new file leaves it on, and then the drive would come
// out as -1, as the next test shows.
TEST_F(SettingsReader, LastSysExDriveIsSelectedWithoutSetFnr)
{
    home.write(QStringLiteral("BrenkoltV13.ini"),
               mainFileWith({{MainLine::SysExDriveIndex, QStringLiteral("9")},
                             {MainLine::SetFnrOn, QStringLiteral("0")}}));
    read();
    EXPECT_EQ(settings.setup.sysExDrive, 9);
}

TEST_F(SettingsReader, SetFnrWinsOverUseSysEx)
{
    home.write(QStringLiteral("BrenkoltV13.ini"),
               mainFileWith({{MainLine::UseSysEx, QStringLiteral("1")},
                             {MainLine::SysExDriveIndex, QStringLiteral("2")},
                             {MainLine::SetFnrOn, QStringLiteral("1")}}));
    read();
    EXPECT_TRUE(settings.setup.setFnr);
    EXPECT_FALSE(settings.setup.useSysEx);
    EXPECT_EQ(settings.setup.sysExDrive, -1);
    // The result also reaches the next write: the line that came in as "1" would be stored as "0".
    EXPECT_EQ(mainSettingsLines(settings)[lineNumber(MainLine::UseSysEx) - 1], QStringLiteral("0"));
    EXPECT_EQ(settings.SysExDriveIndex, -1);
}

TEST_F(SettingsReader, UnselectedViewerIsWrittenAsUnselectedAndLeftAloneOnRead)
{
    write();
    // The fresh viewer field holds an instruction text. The writer stores the fixed word in its
    // place, so that no text in the user's language ends up where a path belongs.
    EXPECT_EQ(fileLines(home, QStringLiteral("BrenkoltV13.ini"))[9], QStringLiteral("unselected"));
    settings.setup.pdfViewer = QStringLiteral("/keep/me");
    read();
    EXPECT_EQ(settings.setup.pdfViewer, QStringLiteral("/keep/me"));
}

using SettingsConfigFile = SettingsFixture;

TEST_F(SettingsConfigFile, TwoDigitNameIsShortened)
{
    settings.ConfigFileName = QStringLiteral("05_DirectoryV13.ini");
    write();
    // The leading zero is dropped in the settings as well as on disk: 05 becomes 5. A real
    // two-digit number such as 12, checked at the end, stays as it is.
    EXPECT_EQ(settings.ConfigFileName, QStringLiteral("5_DirectoryV13.ini"));
    EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("5_DirectoryV13.ini"))));
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("05_DirectoryV13.ini"))));

    home.write(QStringLiteral("5_DirectoryV13.ini"),
               encodeSettingsLines(QStringList(15, QStringLiteral("x/Db"))));
    settings.ConfigFileName = QStringLiteral("05_DirectoryV13.ini");
    read();
    EXPECT_EQ(settings.setup.dbFolder, QStringLiteral("x/Db"));

    EXPECT_EQ(shortConfigFileName(QStringLiteral("12_DirectoryV13.ini")), QStringLiteral("12_DirectoryV13.ini"));
    EXPECT_EQ(configFileNameFor(7), QStringLiteral("7_DirectoryV13.ini"));
}

TEST_F(SettingsConfigFile, FourteenLinesAreReadInTheOlderForm)
{
    useConfigFile(QStringLiteral("2_DirectoryV13.ini"), 14, QStringLiteral(" old/%1 "));
    // Given a value beforehand so that the reset to "unselected" can be seen.
    settings.TemplatePlaylistDir = QStringLiteral("PL");
    read();
    EXPECT_EQ(settings.setup.textFolder, QStringLiteral("old/7"));
    EXPECT_EQ(settings.WorkstationBankDir, QStringLiteral("old/8"));
    EXPECT_EQ(settings.WorkstationTextDir, QStringLiteral("old/13"));
    EXPECT_EQ(settings.WorkstationPlaylistDir, QStringLiteral("unselected"));
    EXPECT_EQ(settings.TemplatePlaylistDir, QStringLiteral("unselected"));
    // The PList folder's instruction text in the program's language.
    EXPECT_EQ(settings.setup.playlistFolder, promptFor(QStringLiteral("1035")));
    EXPECT_EQ(settings.setup.infoFolder, QStringLiteral("old/InfoFile"));
}

// Ten lines are enough to read; the workstation folders the file lacks keep
// their values, and the next write stores them, not empty lines.
TEST_F(SettingsConfigFile, TenLinesLeaveTheFoldersTheyLackAsTheyWere)
{
    useConfigFile(QStringLiteral("3_DirectoryV13.ini"), 10, QStringLiteral("/old/%1"));
    settings.WorkstationAudioDir = QStringLiteral("Audio");
    const SetupFileResult result = read();
    EXPECT_FALSE(result.endProgram);
    EXPECT_EQ(settings.WorkstationBankDir, QStringLiteral("/old/8"));
    EXPECT_EQ(settings.WorkstationStyleDir, QStringLiteral("/old/10"));
    EXPECT_EQ(settings.WorkstationAudioDir, QStringLiteral("Audio"));
    EXPECT_EQ(settings.WorkstationTextDir, QStringLiteral("unselected"));
    write();
    const QStringList written = fileLines(home, QStringLiteral("3_DirectoryV13.ini"));
    ASSERT_EQ(written.size(), kDirLineCount);
    EXPECT_EQ(written.mid(11), (QStringList{QStringLiteral("Audio"), QStringLiteral("unselected"),
                                            QStringLiteral("unselected"), QStringLiteral("unselected")}));
}

// Ten lines are the least the reader accepts. With nine it reports the file as defective and asks
// for the program to end.
TEST_F(SettingsConfigFile, NineLinesEndTheProgramWithoutWriting)
{
    home.write(QStringLiteral("4_DirectoryV13.ini"), encodeSettingsLines(QStringList(9, QStringLiteral("x"))));
    settings.ConfigFileName = QStringLiteral("4_DirectoryV13.ini");
    const SetupFileResult result = read();
    EXPECT_TRUE(result.endProgram);
    EXPECT_EQ(result.standardBoxText, QStringLiteral("File :") + home.file(QStringLiteral("4_DirectoryV13.ini")) + QStringLiteral("  Defect!"));
    EXPECT_TRUE(midi.ignoringInput);
    // Taken after the failed read, so the comparison shows what the later write does, whatever the
    // read itself left in the file.
    const QByteArray before = home.read(QStringLiteral("BrenkoltV13.ini"));
    settings.TemplateBankDir = QStringLiteral("changed");
    write();
    EXPECT_EQ(home.read(QStringLiteral("BrenkoltV13.ini")), before);
}

TEST_F(SettingsConfigFile, MissingFileIsCreatedFromTheCurrentValuesNotRead)
{
    settings.ConfigFileName = QStringLiteral("9_DirectoryV13.ini");
    settings.setup.dbFolder = QStringLiteral("kept/DB");
    read();
    EXPECT_EQ(settings.setup.dbFolder, QStringLiteral("kept/DB"));
    EXPECT_EQ(fileLines(home, QStringLiteral("9_DirectoryV13.ini"))[0], QStringLiteral("kept/DB"));
}

TEST_F(SettingsConfigFile, ADeviceThatIsNotThereIsNamedAndNotRecreated)
{
    // A configuration on a stick that is not mounted: its mount point is bare.
    QDir().mkpath(home.file(QStringLiteral("media/stick")));
    // The mount point exists but this folder on it does not, and that is how the missing device
    // shows. The alert must name this folder.
    const QString device = home.file(QStringLiteral("media/stick/Keyboard"));
    QStringList lines;
    for (const char* folder : {"DB", "Bank", "Midi", "Audio", "Style", "MPad", "Text", "PlayList"})
        lines << device + QLatin1Char('/') + QLatin1String(folder);
    // The eight folders above and these seven workstation folders make the 15 lines of the current
    // form.
    for (int i = 0; i < 7; ++i)
        lines << QStringLiteral("unselected");
    home.write(QStringLiteral("1_DirectoryV13.ini"), encodeSettingsLines(lines));
    settings.ConfigFileName = QStringLiteral("1_DirectoryV13.ini");
    settings.setup.keyboardType = 15; // with a keyboard type the playlist folder is due too

    const SetupFileResult result = read();
    EXPECT_EQ(result.deviceMissing.key, QStringLiteral("1154"));
    EXPECT_EQ(result.deviceMissing.p1, device);
    EXPECT_EQ(settings.setup.infoFolder, device + QStringLiteral("/InfoFile"));
    EXPECT_TRUE(QDir(home.file(QStringLiteral("media/stick"))).isEmpty()) << "nothing on the bare mount point";
    // These two calls can create folders as well, so they too must leave the bare mount point
    // empty.
    CreateOldTagDirs(settings);
    followBankWithInfoFolder(settings);
    EXPECT_TRUE(QDir(home.file(QStringLiteral("media/stick"))).isEmpty());

    // Once the device is there, the same read completes its tree as before.
    QDir().mkpath(device);
    EXPECT_TRUE(read().deviceMissing.isEmpty());
    EXPECT_TRUE(QFileInfo(device + QStringLiteral("/InfoFile/_FOREIGN_")).isDir());
    EXPECT_TRUE(QFileInfo(device + QStringLiteral("/PlayList")).isDir());
}

using SettingsFailures = SettingsFixture;

TEST_F(SettingsFailures, UnwritableFolderLocksTheSettings)
{
    // A plain file used as a folder makes the open fail for any user, root included, which taking
    // away access rights would not do.
    home.write(QStringLiteral("plainfile"), "x");
    env.programDir = home.file(QStringLiteral("plainfile/"));
    const SetupFileResult result = write();
    // The whole path and the system's reason on the next line.
    const QStringList text = result.standardBoxText.split(QLatin1Char('\n'));
    ASSERT_EQ(text.size(), 2) << result.standardBoxText.toStdString();
    EXPECT_EQ(text[0], QStringLiteral("Directory or file no write access: ") + home.file(QStringLiteral("plainfile/BrenkoltV13.ini")));
    EXPECT_FALSE(text[1].trimmed().isEmpty());
    EXPECT_TRUE(settings.SettingsFileLocked);
    // Once the settings are locked, a read returns without a message and doesn't touch the MIDI
    // ports.
    EXPECT_TRUE(read().standardBoxText.isEmpty());
    EXPECT_TRUE(midi.untouched());
    EXPECT_EQ(write().standardBoxText, result.standardBoxText) << "a later write says again that it failed";
    EXPECT_EQ(home.read(QStringLiteral("plainfile")), QByteArray("x"));
}

// A settings file far beyond any real one is damaged: it is not read, and
// the locked settings keep Exit from writing over it.
TEST_F(SettingsFailures, OversizedFileIsNeitherReadNorRewritten)
{
    // The file starts with valid lines, so its size alone can be the reason to refuse it. The
    // added bytes equal the limit, which puts the total above it whatever the length of those
    // lines.
    const QByteArray huge = mainFileWith({}) + QByteArray(kMaxSettingsFileBytes, 'x');
    home.write(QStringLiteral("BrenkoltV13.ini"), huge);
    const SetupFileResult result = read();
    EXPECT_TRUE(result.standardBoxText.startsWith(QStringLiteral("File :") + home.file(QStringLiteral("BrenkoltV13.ini"))));
    EXPECT_TRUE(settings.SettingsFileLocked);
    write();
    EXPECT_EQ(home.read(QStringLiteral("BrenkoltV13.ini")), huge);
}

TEST_F(SettingsFailures, UnreadableFileGivesReadAccessBox)
{
    // A folder with the name of the settings file exists but can't be read as a file, which
    // reaches the read error without changing access rights.
    QDir().mkpath(home.file(QStringLiteral("BrenkoltV13.ini")));
    const SetupFileResult result = read();
    EXPECT_TRUE(result.standardBoxText.startsWith(QStringLiteral("File no read access: \n\r") + home.path()
                                                  + QStringLiteral("BrenkoltV13.ini\n")))
        << result.standardBoxText.toStdString();
    EXPECT_TRUE(settings.SettingsFileLocked);
}

TEST_F(SettingsFailures, UnwritableConfigFileGivesWriteAccessBox)
{
    settings.ConfigFileName = QStringLiteral("1_DirectoryV13.ini");
    // The same trick for the configuration file. The main file can still be written, so the
    // message must name the configuration file.
    QDir().mkpath(home.file(QStringLiteral("1_DirectoryV13.ini")));
    const SetupFileResult result = write();
    EXPECT_TRUE(result.standardBoxText.startsWith(QStringLiteral("File no write access: \n\r")
                                                  + home.file(QStringLiteral("1_DirectoryV13.ini")) + QLatin1Char('\n')))
        << result.standardBoxText.toStdString();
    EXPECT_TRUE(settings.SettingsFileLocked);
}

TEST(SettingsLastConfig, MissingOrBadFileCountsAsZeroAndWritesOneLine)
{
    TempHome home;
    EXPECT_EQ(readLastConfig(home.path()), 0);
    home.write(QStringLiteral("LastConfig.ini"), "abc\r\n");
    // Text that is not a number counts as 0, just like a missing file, so the caller always gets a
    // number to start with.
    EXPECT_EQ(readLastConfig(home.path()), 0);
    ASSERT_TRUE(writeLastConfig(home.path(), 12));
    EXPECT_EQ(home.read(QStringLiteral("LastConfig.ini")), QByteArray("12\r\n"));
    EXPECT_EQ(readLastConfig(home.path()), 12);
}

TEST(SettingsLastConfig, AFailedWriteNamesThePathAndKeepsTheOldNumber)
{
    TempHome home;
    ASSERT_TRUE(writeLastConfig(home.path(), 3));
    // A program folder that is not there stands in for one the user cannot
    // write (which root could still write).
    const QString missing = home.path() + QStringLiteral("gone/");
    const QString problem = writeLastConfigOrSayWhy(missing, 5);
    EXPECT_TRUE(problem.startsWith(QStringLiteral("Directory or file no write access: ") + missing
                                   + QStringLiteral("LastConfig.ini\n")))
        << qPrintable(problem);
    // The check above has found a line break, so this compares the length with the position just
    // after it: at least one character must follow.
    EXPECT_GT(problem.size(), problem.indexOf(QLatin1Char('\n')) + 1) << "the system's reason follows";
    EXPECT_EQ(readLastConfig(home.path()), 3);
}

} // namespace
