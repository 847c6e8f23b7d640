// Line-by-line reading and writing of BrenkoltV13.ini and N_DirectoryV13.ini.

#include "foundation/settings_files.h"

#include "foundation/device_config.h"
#include "foundation/midi_port_control.h"
#include "foundation/settings_lines.h"
#include "platform/codepage/codepage.h"
#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace brenkolt::foundation {

namespace {

// Converts the settings to and from two text files: the main one, where a setting is found by its
// line number, and one per configuration that holds the folders. SetupFile drives both: it creates
// what is missing, writes or reads the main file, does the same for the folder file, then creates
// folders and derives the channel values. writtenLines lays out the main file and also supplies
// the lines a short file lacks. Reading repeats the side effects of ticking Setup's boxes, so the
// order of the steps in afterMainRead matters. A failure sets SettingsFileLocked, which stops
// later calls at their start.
const QString kUnselectedText = QLatin1String(kUnselected);

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
QString number(qint64 value) { return QString::number(value); }
// Stored as a signed 32-bit number because the reader parses an int: 0xFFFFFFFF is written as "-1"
// and the cast on reading gives 0xFFFFFFFF again. Written unsigned, it would not fit and would
// read as 255.
QString colour(quint32 value) { return QString::number(static_cast<qint32>(value)); }

// The reader's conversion of lines 44 onward: empty is 0, not a number is 255.
int lineNumberValue(const QString& line)
{
    // Tested first because toInt fails on an empty text, which would otherwise end as 255. A
    // number too large for an int fails as well and gives 255.
    if (line.isEmpty())
        return 0;
    bool ok = false;
    const int value = line.toInt(&ok);
    return ok ? value : 255;
}

// Lines 32 and 38 have no fallback of their own; a line that is no number
// counts as 0, the value of an unused counter.
qint64 plainNumber(const QString& line)
{
    // Parsed with 64 bits because the window monitor bits use all of them; a set top bit makes the
    // stored number negative.
    bool ok = false;
    const qint64 value = line.toLongLong(&ok);
    return ok ? value : 0;
}

// The first character of a flag line. An empty line gives '0'.
QChar firstChar(const QString& line) { return line.isEmpty() ? QLatin1Char('0') : line.at(0); }

// Keeps a stored number inside the range of its Setup control. The 255 of an unreadable line
// becomes 16 for a channel and 10 for the default memory.
int clampSpin(int value, int low, int high) { return qBound(low, value, high); }

// A folder or program that shows the instruction text is stored as "unselected".
QString pathForFile(const QString& text) { return isUnsetText(text) ? kUnselectedText : text; }

// The Setup window's immediate change effects that alter other settings; the
// reader sets the options like the window would, so their effects follow too.
void setShowOption(Settings& s, bool SetupValues::*option, bool on)
{
    // The old state is taken before the store because only the change from off to on clears "No
    // file display"; an option that was already on leaves it as it is.
    const bool wasOn = s.setup.*option;
    s.setup.*option = on;
    if (on && !wasOn)
        s.setup.noFileDisplay = false;
}

// Declared ahead because this routine and setSetFnr call each other. The calls end after one
// exchange: switching one option on switches the other off, and switching off never switches
// anything on.
void setUseSysEx(Settings& s, bool on);

void setSetFnr(Settings& s, bool on)
{
    const bool wasOn = s.setup.setFnr;
    s.setup.setFnr = on;
    // "Set FNR" and "Use SysEx" exclude each other. Ticking this one also resets the stored drive
    // index, so the next write puts -1 in the file, whereas setUseSysEx clears just the Setup
    // selection.
    if (on && !wasOn) {
        setUseSysEx(s, false);
        s.setup.sysExDrive = -1;
        s.SysExDriveIndex = -1;
    }
}

void setUseSysEx(Settings& s, bool on)
{
    const bool wasOn = s.setup.useSysEx;
    // An unchanged option has no side effects. With "Use SysEx" already off, a drive that was just
    // taken from the file therefore stays selected.
    if (on == wasOn)
        return;
    s.setup.useSysEx = on;
    if (on)
        setSetFnr(s, false);
    else
        s.setup.sysExDrive = -1;
}

void setChannel(Settings& s, int SetupValues::*channel, int value, bool scriptFollows)
{
    // Scripts are switched off only when a channel in use is cleared: 5 to 0 clears "Script",
    // while 0 to 0 leaves it alone, so a file with unused channels can keep scripts on.
    const int old = s.setup.*channel;
    s.setup.*channel = value;
    if (scriptFollows && old != 0 && value == 0)
        s.setup.script = false;
}

void setBeatOn(Settings& s, bool on)
{
    const bool wasOn = s.setup.beatOn;
    s.setup.beatOn = on;
    // As with the channels, it is the change that counts: a beat that was already off does not
    // switch scripts off again.
    if (wasOn && !on)
        s.setup.script = false;
}

void setShortcutBarOnTop(Settings& s, bool on)
{
    // The option is held twice, as Setup's box and as the value outside it, and both must change
    // together.
    s.setup.shortcutBarOnTop = on;
    s.ShortcutBarOnTop = on;
}

void readColourBlockLine(Settings& s, int lineNo, int value)
{
    const auto& block = settingsFileColourBlock();
    const int offset = lineNo - lineNumber(MainLine::FirstColour);
    s.colours.setItem(block[static_cast<size_t>(offset)], static_cast<quint32>(value));
}

// Single colour lines outside the block of lines 44 to 75, with their item.
struct ColourLine {
    MainLine line;
    quint32 ColourScheme::*member;
};
// Writer and reader both walk this table, so one entry here is enough to store a colour and to
// load it again. A line number must appear once, as the reader stops at the first match.
const ColourLine kColourLines[] = {
    {MainLine::ColorQuestionBack, &ColourScheme::ColorQuestionBack},
    {MainLine::ColorWarningBackgr, &ColourScheme::ColorWarningBackgr},
    {MainLine::ColorWarningFont, &ColourScheme::ColorWarningFont},
    {MainLine::ColorBeatOne, &ColourScheme::ColorBeatOne},
    {MainLine::ColorBeatBackgr, &ColourScheme::ColorBeatBackgr},
    {MainLine::ColorRemoveCharters, &ColourScheme::ColorRemoveCharters},
    {MainLine::ColorManPlaylist, &ColourScheme::ColorManPlaylist},
    {MainLine::ColorMonitorCreateScript, &ColourScheme::ColorMonitorCreateScript},
    {MainLine::ColorMemoryContent, &ColourScheme::ColorMemoryContent},
    {MainLine::ColorVoiceSetBackgr, &ColourScheme::ColorVoiceSetBackgr},
    {MainLine::ColorConvertReg, &ColourScheme::ColorConvertReg},
    {MainLine::ColorInfoEditBackgr, &ColourScheme::ColorInfoEditBackgr},
    {MainLine::ColorCreateDirAssignFile, &ColourScheme::ColorCreateDirAssignFile},
};

QString modelText(const Settings& s)
{
    // The file holds the model's name, not its index. Without a valid index it gets "*", which
    // readHeadLine turns into PSR-S700.
    const int index = s.setup.keyboardType;
    if (index < 0 || index >= kSetupModelCount)
        return QStringLiteral("*");
    return setupKeyboardTypes().at(index);
}

// Lines whose Written and New file columns agree are filled by this routine;
// the New file differences are applied by newMainSettingsLines.
QStringList writtenLines(const Settings& s)
{
    // Starts with an empty text for each line, so a line that gets no value still takes its place
    // and the ones after it keep their numbers.
    QStringList lines(kMainLineCount);
    auto put = [&lines](MainLine line, const QString& text) {
        // Line numbers count from 1 and the list from 0.
        lines[lineNumber(line) - 1] = text;
    };
    const SetupValues& c = s.setup;
    put(MainLine::TemplateBankDir, s.TemplateBankDir);
    put(MainLine::TemplateStyleDir, s.TemplateStyleDir);
    put(MainLine::TemplateMidiDir, s.TemplateMidiDir);
    put(MainLine::TemplateAudioDir, s.TemplateAudioDir);
    put(MainLine::TemplateTextDir, s.TemplateTextDir);
    put(MainLine::TemplateMpadDir, s.TemplateMpadDir);
    put(MainLine::TemplatePlaylistDir, s.TemplatePlaylistDir);
    put(MainLine::MidiOutPortName, s.MidiOutPortName);
    put(MainLine::MidiIn1PortName, s.MidiIn1PortName);
    // The instruction text depends on the program language, so an unset program is stored as the
    // neutral "unselected" instead.
    put(MainLine::PdfViewer, pathForFile(c.pdfViewer));
    put(MainLine::MidiPlayer, pathForFile(c.midiPlayer));
    put(MainLine::PlayerChoice, QString(s.PlayerChoice));
    put(MainLine::AudioPlayer, pathForFile(c.audioPlayer));
    put(MainLine::DocViewer, pathForFile(c.docViewer));
    // These flags come from the committed characters, not from Setup's boxes, so an edit that Exit
    // has not committed is not stored. A character other than '0' or '1' goes back to the file
    // unchanged.
    put(MainLine::ShowPdfFile, QString(s.ShowPdfFile));
    put(MainLine::ShowEveryone, QString(s.ShowEveryone));
    put(MainLine::ShowWordFile, QString(s.ShowWordFile));
    put(MainLine::DocFolder, pathForFile(c.docFolder));
    put(MainLine::PdfFolder, pathForFile(c.pdfFolder));
    put(MainLine::MfdFolder, pathForFile(c.musicFinderFolder));
    put(MainLine::MidiOutputOn, QString(s.MidiOutputOn));
    put(MainLine::SyncBank, QString(s.SyncBank));
    put(MainLine::SyncMidi, QString(s.SyncMidi));
    put(MainLine::SyncStyle, QString(s.SyncStyle));
    put(MainLine::SyncAudio, QString(s.SyncAudio));
    put(MainLine::SyncSourceUsb, QString(s.SyncSourceUsb));
    put(MainLine::SyncMpad, QString(s.SyncMpad));
    put(MainLine::SyncText, QString(s.SyncText));
    put(MainLine::SyncPlaylist, QString(s.SyncPlaylist));
    put(MainLine::DocumentExtension, c.documentExtension);
    put(MainLine::CurrentSongNo, s.CurrentSongNo);
    // The cast to signed keeps the bit pattern: with only bit 63 set, the line holds
    // -9223372036854775808, and the reader's cast to quint64 restores it.
    put(MainLine::FormMonitorBits, number(qint64(s.FormMonitorBits)));
    put(MainLine::StylePlayer, pathForFile(c.stylePlayer));
    put(MainLine::MpadPlayer, pathForFile(c.mpadPlayer));
    put(MainLine::HelpOff, QString(s.HelpOff));
    put(MainLine::KeyboardModel, modelText(s));
    put(MainLine::ForeignOn, QString(s.ForeignOn));
    put(MainLine::FnrCounter, number(s.FnrCounter));
    put(MainLine::SetFnrOn, QString(s.SetFnrOn));
    put(MainLine::PdfWordSetup, flag(c.pdfWordSetup));
    put(MainLine::MidiInputOn, flag(c.midiInput));
    put(MainLine::MusicFinderOn, flag(c.musicFinder));
    // Neither read switch has a case for this line; it holds a fixed place between the head lines
    // and the numbers.
    put(MainLine::Separator, QStringLiteral("-"));
    const auto& block = settingsFileColourBlock();
    for (size_t i = 0; i < block.size(); ++i)
        lines[lineNumber(MainLine::FirstColour) - 1 + static_cast<int>(i)] =
            colour(s.colours.item(block[i]));
    for (const ColourLine& cl : kColourLines)
        put(cl.line, colour(s.colours.*cl.member));
    put(MainLine::HintSeconds, number(s.HintSeconds));
    put(MainLine::Beep, flag(c.beep));
    put(MainLine::CheckUpdate, flag(c.checkUpdate));
    put(MainLine::Script, flag(c.script));
    put(MainLine::BeatDisplayLeft, number(s.BeatDisplayLeft));
    put(MainLine::BeatDisplayTop, number(s.BeatDisplayTop));
    put(MainLine::MainWindowIo, flag(s.MainWindowIoBox));
    // Stored as the character's code, not as a letter: "I" becomes 73. The mask matches the one in
    // readTailLine.
    put(MainLine::WorkstationDriveLetter, number(s.WorkstationDriveLetter.unicode() & 0xFF));
    put(MainLine::ChannelR1, number(c.r1Channel));
    put(MainLine::ChannelR2, number(c.r2Channel));
    put(MainLine::ChannelR3, number(c.r3Channel));
    put(MainLine::ChannelLeft, number(c.leftChannel));
    put(MainLine::ChannelKeyFnr, number(c.fnrChannel));
    put(MainLine::ChannelChord, number(c.chordChannel));
    put(MainLine::ShortcutBarMonitor, number(s.ShortcutBarMonitor));
    put(MainLine::SecondScreen, c.secondScreen);
    put(MainLine::UseSysEx, flag(c.useSysEx));
    // Writes the index as stored, not Setup's selection, so an index outside the list survives a
    // read and a write.
    put(MainLine::SysExDriveIndex, number(s.SysExDriveIndex));
    put(MainLine::ChannelMfc10, number(c.mfc10Channel));
    put(MainLine::BeatOn, flag(c.beatOn));
    put(MainLine::ShortcutTop, flag(c.shortcutBarOnTop));
    put(MainLine::TriggerPrevPage, s.TriggerPrevPage);
    put(MainLine::TriggerNextPage, s.TriggerNextPage);
    put(MainLine::TriggerEndSong, s.TriggerEndSong);
    put(MainLine::MidiIn2PortName, s.MidiIn2PortName);
    put(MainLine::ColorSet1Active, flag(s.colours.ColorSet1Active));
    put(MainLine::ColorSet2Active, flag(s.colours.ColorSet2Active));
    put(MainLine::ColorSet3Active, flag(s.colours.ColorSet3Active));
    put(MainLine::AdjustVoiceVolume, QString(s.AdjustVoiceVolume));
    put(MainLine::VoiceVolumeAdjust, number(s.VoiceVolumeAdjust));
    put(MainLine::InfoWindowSetting, s.InfoWindowSetting);
    put(MainLine::LanguageToggleCaption, s.LanguageToggleCaption);
    put(MainLine::FirstTimeMarkBar, number(s.FirstTimeMarkBar));
    put(MainLine::TriggerNextSong, s.TriggerNextSong);
    put(MainLine::DefaultMemory, number(c.defaultMemory));
    put(MainLine::NoGmXgReset, flag(s.NoGmXgReset));
    put(MainLine::MusicFinderEffect, s.MusicFinderEffect);
    // Two boxes share one number: flashing counts 2 and the hand cursor 1, so both together are 3
    // and flashing alone is 2.
    put(MainLine::FlashingAndHandCursor,
        number(2 * (c.flashing ? 1 : 0) + (c.handCursor ? 1 : 0)));
    put(MainLine::RegSequence, flag(c.regSequence));
    return lines;
}

// Lines 1 to 42 of BrenkoltV13.ini; returns false for an unknown model.
bool readHeadLine(int lineNo, const QString& line, Settings& s, int monitorCount)
{
    SetupValues& c = s.setup;
    const bool unselected = line == kUnselectedText;
    // A single blank stands for no port. Other names are cut to the field length and trimmed, the
    // same form under which a device is looked up later.
    auto portName = [&](QString& name) {
        name = unselected ? QStringLiteral(" ") : keptPortName(line.trimmed());
    };
    // "unselected" leaves the edit untouched: at the first read it keeps showing its instruction
    // text, and at a later read it keeps the path it already had. An empty line, by contrast, does
    // replace it.
    auto path = [&](QString& text) {
        if (!unselected)
            text = line;
    };
    // "unselected" keeps the current character, so a new settings file leaves these flags at their
    // initial values.
    auto flagChar = [&](QChar& value) {
        if (!unselected)
            value = firstChar(line);
    };
    // "0" gives '0'; "unselected" and anything else give '1'.
    auto onUnlessZero = [&](QChar& value) {
        value = line == QLatin1String("0") ? QLatin1Char('0') : QLatin1Char('1');
    };

    switch (static_cast<MainLine>(lineNo)) {
    case MainLine::TemplateBankDir: s.TemplateBankDir = line; break;
    case MainLine::TemplateStyleDir: s.TemplateStyleDir = line; break;
    case MainLine::TemplateMidiDir: s.TemplateMidiDir = line; break;
    case MainLine::TemplateAudioDir: s.TemplateAudioDir = line; break;
    case MainLine::TemplateTextDir: s.TemplateTextDir = line; break;
    case MainLine::TemplateMpadDir: s.TemplateMpadDir = line; break;
    case MainLine::TemplatePlaylistDir: s.TemplatePlaylistDir = line; break;
    case MainLine::MidiOutPortName: portName(s.MidiOutPortName); break;
    case MainLine::MidiIn1PortName: portName(s.MidiIn1PortName); break;
    case MainLine::PdfViewer: path(c.pdfViewer); break;
    case MainLine::MidiPlayer: path(c.midiPlayer); break;
    case MainLine::PlayerChoice: {
        // An empty line counts as "0" here because text.at(0) needs at least one character.
        const QString text = line.isEmpty() ? QStringLiteral("0") : line;
        if (text != kUnselectedText)
            s.PlayerChoice = text.at(0);
        // The test uses the character now in force, so "unselected" ticks the box of the choice
        // held before. A character other than '0' or '1' ticks neither box but is kept for the
        // next write.
        if (s.PlayerChoice == QLatin1Char('0'))
            c.internalPlayer = true;
        else if (s.PlayerChoice == QLatin1Char('1'))
            c.externalPlayer = true;
        break;
    }
    case MainLine::AudioPlayer: path(c.audioPlayer); break;
    case MainLine::DocViewer: path(c.docViewer); break;
    case MainLine::ShowPdfFile: flagChar(s.ShowPdfFile); break;
    case MainLine::ShowEveryone: flagChar(s.ShowEveryone); break;
    case MainLine::ShowWordFile: flagChar(s.ShowWordFile); break;
    case MainLine::DocFolder: path(c.docFolder); break;
    case MainLine::PdfFolder: path(c.pdfFolder); break;
    case MainLine::MfdFolder: path(c.musicFinderFolder); break;
    case MainLine::MidiOutputOn: flagChar(s.MidiOutputOn); break;
    case MainLine::SyncBank: flagChar(s.SyncBank); break;
    case MainLine::SyncMidi: flagChar(s.SyncMidi); break;
    case MainLine::SyncStyle: flagChar(s.SyncStyle); break;
    case MainLine::SyncAudio: flagChar(s.SyncAudio); break;
    case MainLine::SyncSourceUsb: flagChar(s.SyncSourceUsb); break;
    case MainLine::SyncMpad: flagChar(s.SyncMpad); break;
    case MainLine::SyncText: flagChar(s.SyncText); break;
    case MainLine::SyncPlaylist: flagChar(s.SyncPlaylist); break;
    case MainLine::DocumentExtension:
        // The edit and the committed value are set together, so no difference is left for Setup's
        // Exit to commit after a read.
        if (!unselected) {
            c.documentExtension = line;
            s.DocumentExtension = line;
        }
        break;
    case MainLine::CurrentSongNo:
        s.CurrentSongNo = unselected ? QStringLiteral("0") : line.left(kCurrentSongNoMaxLength);
        break;
    case MainLine::FormMonitorBits:
        s.FormMonitorBits = (unselected || line.isEmpty()) ? 0 : quint64(plainNumber(line));
        // With one monitor there is nothing to choose between, so the stored window places are
        // dropped, and the next write stores 0.
        if (monitorCount <= 1)
            s.FormMonitorBits = 0;
        break;
    case MainLine::StylePlayer: path(c.stylePlayer); break;
    case MainLine::MpadPlayer: path(c.mpadPlayer); break;
    case MainLine::HelpOff:
        if (line == QLatin1String("1")) {
            c.helpOff = true;
            s.HelpOff = QLatin1Char('1');
        } else {
            s.HelpOff = QLatin1Char('0');
        }
        break;
    case MainLine::KeyboardModel:
        // "*" is what modelText writes when no model is chosen. This and a new file's "unselected"
        // both select PSR-S700, which is a listed name, so no alert follows.
        if (unselected || line == QLatin1String("*"))
            return SelectKeyboardType(s, QStringLiteral("PSR-S700"));
        // The list has two Genos models and no plain "Genos", so the short name is mapped to the
        // first before the exact comparison in SelectKeyboardType.
        if (line == QLatin1String("Genos"))
            return SelectKeyboardType(s, QStringLiteral("Genos 1"));
        return SelectKeyboardType(s, line);
    case MainLine::ForeignOn:
        if (line == QLatin1String("1")) {
            c.foreign = true;
            s.ForeignOn = QLatin1Char('1');
        } else {
            s.ForeignOn = QLatin1Char('0');
        }
        break;
    case MainLine::FnrCounter:
        s.FnrCounter = unselected ? 0 : static_cast<int>(plainNumber(line));
        break;
    case MainLine::SetFnrOn: onUnlessZero(s.SetFnrOn); break;
    case MainLine::PdfWordSetup: {
        // The opposite default to "Set FNR": "unselected" means off here. Both copies are set
        // because the viewers read the one outside Setup.
        const bool on = !(unselected || line == QLatin1String("0"));
        c.pdfWordSetup = on;
        s.PdfWordSetup = on;
        break;
    }
    // "0" is off; "unselected" and anything else are on.
    case MainLine::MidiInputOn: c.midiInput = line != QLatin1String("0"); break;
    case MainLine::MusicFinderOn: c.musicFinder = line != QLatin1String("0"); break;
    default: break;
    }
    return true;
}

// Lines 44 to 127: text rows first, then the number rows.
void readTailLine(int lineNo, const QString& line, Settings& s)
{
    SetupValues& c = s.setup;
    // Text lines return from this switch before the conversion below, which would turn a port name
    // or a trigger message into 255.
    switch (static_cast<MainLine>(lineNo)) {
    case MainLine::SecondScreen: c.secondScreen = line; return;
    case MainLine::TriggerPrevPage: s.TriggerPrevPage = line; return;
    case MainLine::TriggerNextPage: s.TriggerNextPage = line; return;
    case MainLine::TriggerEndSong: s.TriggerEndSong = line; return;
    case MainLine::MidiIn2PortName:
        s.MidiIn2PortName =
            line == QLatin1String(" ") ? QString() : keptPortName(line.trimmed());
        return;
    case MainLine::AdjustVoiceVolume: s.AdjustVoiceVolume = firstChar(line); return;
    case MainLine::InfoWindowSetting:
        // The line is the only place "Show info" is kept: the box follows it
        // at every read, or each start would untick it and the next write
        // store "0;".
        s.InfoWindowSetting = line.left(kInfoWindowSettingMaxLength);
        c.showInfo = showInfoOf(s.InfoWindowSetting);
        return;
    case MainLine::TriggerNextSong: s.TriggerNextSong = line; return;
    case MainLine::MusicFinderEffect: s.MusicFinderEffect = line; return;
    case MainLine::RegSequence: c.regSequence = line == QLatin1String("1"); return;
    default: break;
    }

    // From here on an unreadable line is 255. The options that test for 1 therefore read it as
    // off, and "Shortcut bar monitor" as not chosen.
    const int value = lineNumberValue(line);
    if (lineNo >= lineNumber(MainLine::FirstColour) && lineNo <= lineNumber(MainLine::LastBlockColour)) {
        readColourBlockLine(s, lineNo, value);
        return;
    }
    // The single colours are looked up before the switch, so they need no cases there.
    for (const ColourLine& cl : kColourLines) {
        if (lineNumber(cl.line) == lineNo) {
            s.colours.*cl.member = static_cast<quint32>(value);
            return;
        }
    }
    switch (static_cast<MainLine>(lineNo)) {
    case MainLine::HintSeconds: s.HintSeconds = value; break;
    case MainLine::Beep: c.beep = value == 1; break;
    case MainLine::CheckUpdate: c.checkUpdate = value == 1; break;
    case MainLine::Script: c.script = value == 1; break;
    case MainLine::BeatDisplayLeft: s.BeatDisplayLeft = value; break;
    case MainLine::BeatDisplayTop: s.BeatDisplayTop = value; break;
    // Only a 1 changes the box: the design checks it and a 0 leaves it so.
    case MainLine::MainWindowIo:
        if (value == 1)
            s.MainWindowIoBox = true;
        break;
    case MainLine::WorkstationDriveLetter: s.WorkstationDriveLetter = QChar(value & 0xFF); break;
    // A stored 20 becomes 16. The last argument lets the change to 0 switch scripts off, as
    // clearing the channel in Setup does.
    case MainLine::ChannelR1: setChannel(s, &SetupValues::r1Channel, clampSpin(value, 0, 16), true); break;
    case MainLine::ChannelR2: setChannel(s, &SetupValues::r2Channel, clampSpin(value, 0, 16), true); break;
    case MainLine::ChannelR3: setChannel(s, &SetupValues::r3Channel, clampSpin(value, 0, 16), true); break;
    case MainLine::ChannelLeft: setChannel(s, &SetupValues::leftChannel, clampSpin(value, 0, 16), true); break;
    // This channel starts at 1, so it can never be cleared, and the script rule is not asked for.
    case MainLine::ChannelKeyFnr: setChannel(s, &SetupValues::fnrChannel, clampSpin(value, 1, 16), false); break;
    case MainLine::ChannelChord: setChannel(s, &SetupValues::chordChannel, clampSpin(value, 0, 16), true); break;
    case MainLine::ShortcutBarMonitor: s.ShortcutBarMonitor = value; break;
    case MainLine::SysExDriveIndex: s.SysExDriveIndex = value; break;
    case MainLine::ChannelMfc10: c.mfc10Channel = clampSpin(value, 0, 16); break;
    case MainLine::BeatOn: setBeatOn(s, value == 1); break;
    case MainLine::ShortcutTop: setShortcutBarOnTop(s, value == 1); break;
    case MainLine::ColorSet1Active: s.colours.ColorSet1Active = value == 1; break;
    case MainLine::ColorSet2Active: s.colours.ColorSet2Active = value == 1; break;
    case MainLine::ColorSet3Active: s.colours.ColorSet3Active = value == 1; break;
    case MainLine::VoiceVolumeAdjust: s.VoiceVolumeAdjust = value; break;
    case MainLine::FirstTimeMarkBar: s.FirstTimeMarkBar = value; break;
    case MainLine::DefaultMemory: c.defaultMemory = clampSpin(value, 0, 10); break;
    case MainLine::NoGmXgReset: s.NoGmXgReset = value == 1; break;
    case MainLine::FlashingAndHandCursor:
        // Undoes the sum made in writtenLines: 0 is neither, 1 the hand cursor, 2 flashing, 3
        // both. The 255 of an unreadable line gives flashing without the hand cursor.
        c.flashing = value > 1;
        c.handCursor = value == 1 || value == 3;
        break;
    default: break;
    }
}

// What follows reading the lines of BrenkoltV13.ini: Setup's options take the
// stored values with the effects of ticking them. `useSysEx` is the file's
// "Use SysEx" line, applied only now, after the SysEx drive.
void afterMainRead(Settings& s, bool useSysEx)
{
    SetupValues& c = s.setup;
    // Setup's trigger edits show the learnt messages, so they are refreshed from them after each
    // read.
    c.triggerEndSong = s.TriggerEndSong;
    c.triggerNextPage = s.TriggerNextPage;
    c.triggerPrevPage = s.TriggerPrevPage;
    c.triggerNextSong = s.TriggerNextSong;

    // An index outside the list leaves Setup without a selection, while SysExDriveIndex itself
    // keeps the value; 12, for example, is written back as 12.
    c.sysExDrive = (s.SysExDriveIndex >= 0 && s.SysExDriveIndex <= kSysExDriveMaxIndex)
                      ? s.SysExDriveIndex
                      : -1;
    // Must follow the drive: switching the option off clears the selection just made, and in the
    // other order a drive would stay selected with "Use SysEx" off.
    setUseSysEx(s, useSysEx);

    const int drive = setupDriveLetters().indexOf(QString(s.WorkstationDriveLetter));
    // Index 2 is "I". Only Setup's selection falls back; the stored letter is not changed.
    c.driveLetter = drive >= 0 ? drive : 2;

    const QChar zero = QLatin1Char('0');
    // Any character but '0' ticks the box. Ticking one of these three that was off also clears "No
    // file display".
    setShowOption(s, &SetupValues::showPdfFile, s.ShowPdfFile != zero);
    setShowOption(s, &SetupValues::showEveryone, s.ShowEveryone != zero);
    setShowOption(s, &SetupValues::showWordFile, s.ShowWordFile != zero);
    c.midiOutput = s.MidiOutputOn != zero;
    // Comes after "Use SysEx", so "Set FNR" wins when the file has both on: setUseSysEx first
    // switches FNR off, then this call switches it on again, which turns SysEx off and resets the
    // drive to -1.
    setSetFnr(s, s.SetFnrOn != zero);

    s.ShortcutBarOnTop = c.shortcutBarOnTop;
    c.hintDelay = s.HintSeconds;
}

void deriveFromControls(Settings& s)
{
    const SetupValues& c = s.setup;
    const int i = c.keyboardType;
    // Relies on the order of setupKeyboardTypes: index 15, Genos 1, starts the Genos and SX
    // models, and index 10, Tyros 1, is the first that is not a PSR-S.
    s.KeyboardIsGenosOrSX = i > 14;
    s.KeyboardIsNotPsrS = i > 9;
    // Setup counts channels from 1 and MIDI from 0. Channel 1 gives 0xB0 for control change and
    // 0xC0 for program change; channel 16 gives 0xBF and 0xCF.
    s.KeyChannelCcStatus = c.fnrChannel + 0xAF;
    s.KeyChannelPcStatus = c.fnrChannel + 0xBF;
    // One hex digit of the channel counted from 0: channel 1 is "0", channel 11 is "A", channel 16
    // is "F". The test keeps an unused channel, 0, from being converted as -1.
    if (c.chordChannel > 0)
        s.ChordChannelHex = QString::number(c.chordChannel - 1, 16).toUpper();
    if (c.mfc10Channel > 0)
        s.Mfc10ChannelHex = QString::number(c.mfc10Channel - 1, 16).toUpper();
}

// The bank folder's parent followed by "InfoFile": one trailing separator and
// the last component removed.
QString infoFolderFor(const QString& bankFolder)
{
    // "/media/usb/Bank/" loses its last separator, then "Bank", and becomes "/media/usb/InfoFile"
    // where "/" is the system's separator. Both kinds of slash are accepted, as a stored path may
    // use either. If the separator were left on, the cut would remove nothing but that.
    QString path = bankFolder;
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString parent = cut >= 0 ? path.left(cut) : QString();
    return parent + QDir::separator() + QStringLiteral("InfoFile");
}

// The system's reason when the file could not be written, empty on success.
QString writeFile(const QString& path, const QStringList& lines)
{
    return platform::writeWholeFile(path, encodeSettingsLines(lines));
}

bool programDirIsVolumeRoot(const QString& programDir)
{
    const QString dir = QDir(programDir).absolutePath();
    // The root of a mounted volume counts too, even where it is a folder such as "/media/stick"
    // for the system. Without volume data, the plain root test decides. The answer only picks the
    // wording of the write failure.
    const QStorageInfo storage(dir);
    return storage.isValid() ? QDir(storage.rootPath()).absolutePath() == dir : QDir(dir).isRoot();
}

// A folder the settings name may be created only where it is a full path; an
// instruction text or a relative name would land in the working folder.
bool creatablePath(const QString& path)
{
    // An empty name must be refused as well, because the callers go on to create the path with
    // mkpath.
    return !path.trimmed().isEmpty() && !isUnsetText(path) && QDir::isAbsolutePath(path);
}

} // namespace

QString configFileNameFor(int n) { return QString::number(n) + QLatin1String(kDirSettingsSuffix); }

QString shortConfigFileName(const QString& name)
{
    // Drops one leading zero from a two-digit number: "03_x.ini" becomes "3_x.ini", while
    // "10_x.ini" stays. This matches configFileNameFor, which writes numbers without a leading
    // zero. The size test comes first so that at(2) is valid.
    if (name.size() > 2 && name.at(2) == QLatin1Char('_') && name.at(0) == QLatin1Char('0'))
        return name.mid(1);
    return name;
}

QByteArray encodeSettingsLines(const QStringList& lines)
{
    QByteArray bytes;
    // The last line gets its line end too; decodeSettingsLines counts on that when it drops the
    // empty piece behind it.
    for (const QString& line : lines)
        bytes += platform::toCp1252(line) + "\r\n";
    return bytes;
}

QStringList decodeSettingsLines(const QByteArray& bytes)
{
    QList<QByteArray> pieces = bytes.split('\n');
    // "a\r\nb\r\n" splits into three pieces, the last one empty; removing it gives two lines. An
    // empty file gives one empty piece and so no lines, which lets the callers see it as too
    // short. A last line without a line end is kept.
    if (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    QStringList lines;
    lines.reserve(pieces.size());
    for (QByteArray& piece : pieces) {
        // The carriage return is optional, so a file saved with bare line feeds reads the same.
        if (piece.endsWith('\r'))
            piece.chop(1);
        lines << platform::fromCp1252(piece);
    }
    return lines;
}

QStringList mainSettingsLines(const Settings& settings) { return writtenLines(settings); }

QStringList newMainSettingsLines(Settings& settings)
{
    // Changes the caller's settings, not just the lines: the default colours are set first so that
    // the colour lines written next hold them.
    DefaultColors(settings.colours);
    QStringList lines = writtenLines(settings);
    // The head lines become "unselected", which the reader takes as "keep what you have" for paths
    // and most flags, as on for MIDI input and the music finder, and as off for "Pdf/Word setup".
    for (int n = lineNumber(MainLine::TemplateBankDir); n <= lineNumber(MainLine::MusicFinderOn); ++n)
        lines[n - 1] = kUnselectedText;
    auto put = [&lines](MainLine line, const char* text) {
        lines[lineNumber(line) - 1] = QLatin1String(text);
    };
    // These follow the loop so that their values stand over both "unselected" and the values of
    // the running program.
    put(MainLine::ForeignOn, "1");
    put(MainLine::Beep, "1");
    put(MainLine::CheckUpdate, "1");
    put(MainLine::Script, "1");
    put(MainLine::MainWindowIo, "0");
    put(MainLine::SecondScreen, "XXX,YYY");
    put(MainLine::BeatOn, "1");
    put(MainLine::ShortcutTop, "1");
    put(MainLine::VoiceVolumeAdjust, "0");
    put(MainLine::TriggerNextSong, "F0...");
    put(MainLine::DefaultMemory, "0");
    put(MainLine::NoGmXgReset, "1");
    put(MainLine::FlashingAndHandCursor, "2");
    return lines;
}

bool readMainSettingsLines(const QStringList& fileLines, Settings& settings, int monitorCount)
{
    // A file cut short (emptied by a crash or a full disk) leaves every setting
    // it lacks as the program holds it: a missing line reads as the line the
    // writer makes of the setting's value, so no setting takes a value it
    // never had (colours 0, options switched by "unselected") and the next
    // Exit writes what the program had.
    QStringList lines = fileLines.mid(0, kMainLineCount);
    // The missing lines are made from the settings before any line is applied. A file of 100 lines
    // supplies the first 100, and the rest come from the program's values; lines beyond the full
    // count were cut off above.
    if (lines.size() < kMainLineCount)
        lines += mainSettingsLines(settings).mid(lines.size());
    bool modelKnown = true;
    for (int n = 1; n <= kLastHeadMainLine; ++n) {
        const QString& line = lines[n - 1];
        // Blanks around the earlier lines are dropped, but later lines reach the reader as stored.
        // An unknown model does not stop the loop, so the remaining settings are still read.
        if (!readHeadLine(n, n <= kLastTrimmedMainLine ? line.trimmed() : line, settings, monitorCount))
            modelKnown = false;
    }
    for (int n = lineNumber(MainLine::FirstColour); n <= kMainLineCount; ++n)
        readTailLine(n, lines[n - 1], settings);
    // "Use SysEx" has no case in readTailLine; its line is handed over here because it must be
    // applied after the SysEx drive.
    afterMainRead(settings, lineNumberValue(lines[lineNumber(MainLine::UseSysEx) - 1]) == 1);
    return modelKnown;
}

QStringList dirSettingsLines(const Settings& s)
{
    const SetupValues& c = s.setup;
    // The order is the file format and must match readDirSettingsLines. The workstation folders
    // run bank, MIDI, style, audio, whereas Setup's run bank, MIDI, audio, style. Setup's folders
    // are stored as shown, instruction texts included.
    return {c.dbFolder,
            c.bankFolder,
            c.midiFolder,
            c.audioFolder,
            c.styleFolder,
            c.mpadFolder,
            c.textFolder,
            c.playlistFolder,
            s.WorkstationBankDir,
            s.WorkstationMidiDir,
            s.WorkstationStyleDir,
            s.WorkstationAudioDir,
            s.WorkstationMpadDir,
            s.WorkstationTextDir,
            s.WorkstationPlaylistDir};
}

void readDirSettingsLines(const QStringList& lines, Settings& s)
{
    SetupValues& c = s.setup;
    // The older form has no lines for the two playlist folders, so the number of lines decides how
    // the ones after the text folder are assigned.
    const bool fullForm = lines.size() > kOldDirMaxLineCount;
    int next = 0;
    // A file shorter than its form leaves the folders it lacks as they are:
    // an empty line would read as a folder chosen, and be written so.
    auto take = [&](QString& folder) {
        if (next < lines.size())
            folder = lines[next].trimmed();
        // Counts on even past the end, so a missing line cannot shift a later folder onto the
        // wrong text.
        ++next;
    };
    auto workstation = [&](QString& folder) {
        // Starts from the present folder, so a missing line keeps it, just as "unselected" does.
        // Setup's folders above take the text as it is.
        QString text = folder;
        take(text);
        if (text != kUnselectedText)
            folder = text;
    };
    take(c.dbFolder);
    take(c.bankFolder);
    // A drive root such as "C:\" has three characters and no parent to hold the info folder, so
    // the info folder is then left as it was.
    if (c.bankFolder.size() > 3)
        c.infoFolder = infoFolderFor(c.bankFolder);
    take(c.midiFolder);
    take(c.audioFolder);
    take(c.styleFolder);
    take(c.mpadFolder);
    take(c.textFolder);
    if (fullForm) {
        take(c.playlistFolder);
    } else {
        // An older file says nothing of playlists, so values left from the configuration read
        // before must not carry over: the edit shows its instruction text again and both
        // counterparts become unselected.
        c.playlistFolder = s.playlistFolderPrompt;
        s.TemplatePlaylistDir = kUnselectedText;
        s.WorkstationPlaylistDir = kUnselectedText;
    }
    workstation(s.WorkstationBankDir);
    workstation(s.WorkstationMidiDir);
    workstation(s.WorkstationStyleDir);
    workstation(s.WorkstationAudioDir);
    workstation(s.WorkstationMpadDir);
    workstation(s.WorkstationTextDir);
    if (fullForm)
        workstation(s.WorkstationPlaylistDir);
}

SetupFileResult SetupFile(QChar Mode, Settings& settings, const SetupFileEnvironment& env)
{
    SetupFileResult result;
    const QString P = env.programDir;
    // The name is joined directly to the folder, so programDir must end with a separator.
    const QString mainPath = P + QLatin1String(kMainSettingsFileName);
    // 'W' writes; any other mode reads.
    const bool writing = Mode == QLatin1Char('W');

    // Every failure names the whole path and the system's reason. Once locked,
    // a later write says again that it did not happen, so that no change is
    // lost in silence; reads stay quiet.
    auto fail = [&](const QString& text) {
        // Sets the lock along with the message, so returning through here is what keeps later
        // calls away from the files.
        result.standardBoxText = text;
        settings.SettingsFileLocked = true;
        settings.SettingsFileLockText = text;
        return result;
    };
    auto mainWriteFailure = [&](const QString& reason) {
        const QString where = mainPath + QLatin1Char('\n') + reason;
        return fail(programDirIsVolumeRoot(P)
                        ? QStringLiteral("Brenkolt.exe must be installed in a subdirectory with write access.\n") + where
                        : QStringLiteral("Directory or file no write access: ") + where);
    };

    // This comes before any file access: after a failure the program's values may not match the
    // file, and neither may overwrite the other.
    if (settings.SettingsFileLocked) {
        if (writing)
            result.standardBoxText = settings.SettingsFileLockText;
        return result;
    }

    // Runs in both modes. When reading, the new file is read back just below, so a first start
    // takes the same path as later ones; when writing, it is replaced at once by the current
    // settings.
    if (!QFileInfo::exists(mainPath)) {
        if (const QString reason = writeFile(mainPath, newMainSettingsLines(settings)); !reason.isEmpty())
            return mainWriteFailure(reason);
    }

    if (writing) {
        if (const QString reason = writeFile(mainPath, mainSettingsLines(settings)); !reason.isEmpty())
            return mainWriteFailure(reason);
    } else {
        // The ports are closed before the read because it may change their names; they are opened
        // again under the names that the file gives. The MIDI control may be absent, hence the
        // test.
        if (env.midi)
            env.midi->CloseAllMidiPorts();
        QFile file(mainPath);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("File no read access: ") + QStringLiteral("\n\r") + P
                        + QLatin1String(kMainSettingsFileName) + QLatin1Char('\n') + file.errorString());
        // The size is checked before readAll so that a damaged, huge file is not loaded into
        // memory.
        if (file.size() > kMaxSettingsFileBytes)
            return fail(QStringLiteral("File :") + mainPath + QStringLiteral("  Defect! (")
                        + QString::number(file.size()) + QStringLiteral(" bytes)"));
        const QStringList lines = decodeSettingsLines(file.readAll());
        file.close();
        // The next write replaces the short file with a full one, so its remains are copied first.
        // The old backup has to go because QFile::copy does not overwrite an existing file.
        if (lines.size() < kMainLineCount) {
            const QString backup = mainPath + QStringLiteral(".bak");
            QFile::remove(backup);
            QFile::copy(mainPath, backup);
            result.shortFileAlert = UserMessage::alert(QStringLiteral("1165"), mainPath,
                                                       QString::number(lines.size()), backup);
        }
        // An unknown model is no read failure: the other settings are in force and the caller gets
        // an alert to show.
        if (!readMainSettingsLines(lines, settings, env.monitorCount))
            result.modelAlert = UserMessage::alert(QStringLiteral("1143"));
        if (env.midi) {
            env.midi->ReinitMidiInput2();
            env.midi->OpenSavedMidiPorts(settings.MidiOutPortName, settings.MidiIn1PortName,
                                         settings.MidiIn2PortName);
        }
        result.settingsRead = true;
    }

    result.handCursor = settings.setup.handCursor;
    // Replaces the caption just read, so the toggle follows the language that is running and not
    // the one the file was written under.
    settings.LanguageToggleCaption = env.LanguageCode == QLatin1String("EN")
                                         ? QStringLiteral("German")
                                         : QStringLiteral("Englisch");

    // Without a configuration name there is no folder file, so the folder checks and the derived
    // channel values below are left out too.
    if (settings.ConfigFileName.isEmpty())
        return result;
    settings.ConfigFileName = shortConfigFileName(settings.ConfigFileName);
    const QString dirPath = P + settings.ConfigFileName;

    // A folder file that does not exist is created from the current settings even when reading; it
    // would hold the same values, so it is not read back.
    if (!QFileInfo::exists(dirPath) || writing) {
        if (const QString reason = writeFile(dirPath, dirSettingsLines(settings)); !reason.isEmpty())
            return fail(QStringLiteral("File no write access: ") + QStringLiteral("\n\r") + dirPath
                        + QLatin1Char('\n') + reason);
    } else {
        QFile file(dirPath);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("File no read access: ") + dirPath + QLatin1Char('\n') + file.errorString());
        const bool oversized = file.size() > kMaxSettingsFileBytes;
        // A file that is too large is treated as one without lines, so it ends in the same branch
        // as a file that is too short.
        const QStringList lines = oversized ? QStringList() : decodeSettingsLines(file.readAll());
        file.close();
        if (lines.size() < kDirMinLineCount) {
            // Nothing more may be read or written: the program ends after the box.
            result.endProgram = true;
            result.standardBoxText = QStringLiteral("File :") + dirPath + QStringLiteral("  Defect!");
            settings.SettingsFileLocked = true;
            // The program is about to end on settings it could not load, so incoming MIDI must not
            // be acted on meanwhile.
            if (env.midi)
                env.midi->SetIgnoreMidiInput();
            return result;
        }
        readDirSettingsLines(lines, settings);
    }

    // A device that is not there is never re-created here: the folders would
    // land on a bare mount point, and a later check would find them empty.
    const QString missingDevice = missingDeviceFolder(settings);
    // Told on reading only, so that repeated writes do not bring the same note again.
    if (!missingDevice.isEmpty() && !writing)
        result.deviceMissing = UserMessage::note(QStringLiteral("1154"), missingDevice);
    const QString info = settings.setup.infoFolder;
    // The subfolder is made only together with a new info folder; an existing info folder is left
    // as it is.
    if (missingDevice.isEmpty() && creatablePath(info) && !QFileInfo(info).isDir()) {
        QDir().mkpath(info);
        QDir().mkpath(QDir(info).filePath(QStringLiteral("_FOREIGN_")));
    }

    // No model is chosen yet, as when a write comes before the first read, so nothing can be
    // derived from its index.
    if (settings.setup.keyboardType < 0)
        return result;
    // Has to wait until both files are done, because it uses the keyboard type and the channels
    // now in force.
    deriveFromControls(settings);
    result.chordBoxCaption = QStringLiteral("No Chord Ch ") + QString::number(settings.setup.chordChannel);

    const QString playlist = settings.setup.playlistFolder;
    // Follows the same rule as the info folder, but is reached only when a keyboard type is
    // selected.
    if (missingDevice.isEmpty() && creatablePath(playlist) && !QFileInfo(playlist).isDir())
        QDir().mkpath(playlist);
    return result;
}

} // namespace brenkolt::foundation
