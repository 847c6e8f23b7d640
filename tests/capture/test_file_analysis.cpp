// "Voice/StyleOts/MIDI" over a script editor without a window: files built in
// the test are chosen in a scripted dialog and recorded through the real
// recorder; the table, the mode, the script's name and every way out are
// checked.

#include "capture/file_analysis.h"

#include "capture/midi_recorder.h"
#include "capture/part_settings.h"
#include "script/script_editor.h"
#include "tests/capture/file_fixtures.h"
#include "tests/script/fake_script_view.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/temp_home.h"
#include "tests/support/part_channels.h"

#include "midi/loopback_backend.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace brenkolt::capture::test {
namespace {

// Answers the one-touch choice with a scripted number and records the asks.
class ScriptedChooser final : public VoicePartChooser {
public:
    // Keeps the arguments of the last call, so that a test can check what the user would have been
    // shown, and returns the prepared answer at once.
    quint8 ShowVoicePartDialog(quint32 dialogColour, quint32 textColour, quint8 initialChoice,
                               const QStringList& captions) override
    {
        ++asked;
        colours = {dialogColour, textColour};
        initial = initialChoice;
        shownCaptions = captions;
        return answer;
    }
    // 1 to 4 pick a one-touch setting and 5 is "Exit", so a test that forgets to set an answer
    // leaves the choice without recording.
    quint8 answer = 5;
    int asked = 0;
    std::pair<quint32, quint32> colours;
    int initial = 0;
    QStringList shownCaptions;
};

// The analysis, the recorder and the part settings all work on the one editor, so what a run did
// is read from its table, state and controls.
class FileAnalysisTest : public ::testing::Test {
protected:
    FileAnalysisTest()
    {
        auto& setup = settings.setup;
        brenkolt::test::givePartsTheirChannels(setup);
        setup.fnrChannel = 1;
        // An arbitrary value that is easy to recognise; the style test expects it back as the
        // dialog's colour.
        settings.colours.ColorExportBank = 0x123456;
        editor.setSettings(&settings);
        editor.setView(&view);
        editor.setHost(&host);
        editor.setRecordSettings(&parts);
    }

    // Puts the file below YMS/Files/ and lets the dialog choose it.
    void choose(const QString& name, const QByteArray& bytes, int filterEntry = -1)
    {
        home.write(QStringLiteral("YMS/Files/") + name, bytes);
        view.openChoice = home.file(QStringLiteral("YMS/Files/") + name);
        view.chosenFilterEntry = filterEntry;
    }

    // The code of every line after the header: its hex text, blanks single.
    QStringList codes() const
    {
        // Takes what lies between the first colon and the first semicolon and turns runs of tabs
        // into one blank: "00001: 90 3C 64", tabs, ";Note C3 ON" becomes "90 3C 64". The header at
        // index 0 is skipped, and an empty table gives an empty list.
        QStringList result;
        const QStringList& lines = editor.scriptTable.lines();
        for (int i = 1; i < lines.size(); ++i) {
            QString line = lines.at(i);
            line = line.mid(line.indexOf(QLatin1Char(':')) + 1);
            result << line.left(line.indexOf(QLatin1Char(';'))).simplified();
        }
        return result;
    }

    // Nothing stays locked, whatever way the analysis ended.
    void expectReleased()
    {
        // Covers the controls, the busy flag, the MIDI block and the table's visibility, because a
        // run that leaves early has to undo the same things as one that finishes.
        EXPECT_TRUE(editor.controls.fileAnalysisEnabled);
        EXPECT_TRUE(editor.controls.midiSortEnabled);
        EXPECT_FALSE(editor.state.ScriptLoadBusy);
        EXPECT_FALSE(host.midiBlocked);
        EXPECT_TRUE(view.tableVisible);
        EXPECT_FALSE(editor.controls.helpPictureVisible);
        EXPECT_TRUE(editor.controls.runLabelVisible);
    }

    // The order matters: members are built from top to bottom, and those below take the folder's
    // path and a reference to the editor, which must exist by then.
    brenkolt::test::TempHome home;
    foundation::Settings settings;
    script::test::FakeScriptView view;
    script::test::FakeScriptHost host;
    script::ScriptEditor editor;
    PartSettings parts{editor, home.path() + QStringLiteral("MidiImportLog.txt")};
    MidiRecorder recorder{editor, home.path()};
    ScriptedChooser chooser;
    FileAnalysis analysis{editor, recorder, chooser, home.path()};
};

TEST_F(FileAnalysisTest, MidiSongBecomesDescribedLinesInOrder)
{
    choose(QStringLiteral("Song.mid"),
           standardMidiFile({hexBytes("00 FF 03 03 41 42 43 00 90 3C 64 00 B0 07 64 00 0A 40 00"
                                      "F0 0A 43 10 4C 00 00 7E 00 F7 00 FF 2F 00")}),
           1);
    // The whole run happens inside this call: the dialog answers at once with the prepared path,
    // so the results can be checked right after it.
    analysis.run();

    EXPECT_EQ(editor.state.ScriptSourceMode, QLatin1Char('M'));
    EXPECT_EQ(editor.state.ScriptFileName, QStringLiteral("Song.YMS"));
    EXPECT_FALSE(editor.state.ScriptSorted);
    EXPECT_EQ(chooser.asked, 0);
    const QString header = editor.scriptTable.line(0);
    EXPECT_TRUE(header.startsWith(QStringLiteral("-0000:"))) << qPrintable(header);
    EXPECT_TRUE(header.endsWith(QStringLiteral("File: Song.mid * (M) ***"))) << qPrintable(header);

    const QStringList found = codes();
    // The track holds six events and each gives one line, the end of track included.
    ASSERT_EQ(found.size(), 6) << qPrintable(found.join(QLatin1Char('\n')));
    EXPECT_TRUE(found.at(0).startsWith(QStringLiteral("FF 03 03 41 42 43")));
    EXPECT_EQ(found.at(1), QStringLiteral("90 3C 64"));
    EXPECT_EQ(found.at(2), QStringLiteral("B0 07 64"));
    // The file has only 0A 40 here, relying on the status of the event before. The line has to
    // carry the full B0, since it must be readable on its own.
    EXPECT_EQ(found.at(3), QStringLiteral("B0 0A 40"));
    EXPECT_EQ(found.at(4), QStringLiteral("F0 43 10 4C 00 00 7E 00 F7"));
    // Numbered from 1 in the order found; the sort keeps that order.
    const QStringList& lines = editor.scriptTable.lines();
    for (int i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(lines.at(i).startsWith(QStringLiteral("%1:").arg(i, 5, 10, QLatin1Char('0')))) << qPrintable(lines.at(i));
    EXPECT_EQ(editor.controls.createOtsCaption, QStringLiteral("Create OTS"));
    // Without Setup's port lists there is nothing to send a voice set to.
    EXPECT_FALSE(editor.controls.createOtsEnabled);
    expectReleased();
    // Once to block the MIDI input and once to release it, at least.
    EXPECT_GE(host.blockChanges, 2);
    EXPECT_TRUE(view.messages.isEmpty());
}

TEST_F(FileAnalysisTest, ModeAndScriptNameFollowTheFile)
{
    const QByteArray song = standardMidiFile({hexBytes("00 90 3C 64")});
    // The same song serves the first three rows, so the ending alone decides between M and C, in
    // either case. The script's name is the file's with its ending replaced by .YMS.
    const struct {
        const char* file;
        QByteArray bytes;
        QChar mode;
        const char* scriptName;
    } cases[] = {
        {"song.kar", song, QLatin1Char('M'), "song.YMS"},
        {"Track.MID", song, QLatin1Char('M'), "Track.YMS"},
        {"Organ.org", song, QLatin1Char('C'), "Organ.YMS"},
        {"Piano.vce", hexBytes("01 02 03 90 3C 64 F0 43 F7"), QLatin1Char('C'), "Piano.YMS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        choose(QLatin1String(c.file), c.bytes);
        // One analysis object takes all four files in turn, so nothing from an earlier file may
        // show in the next one's mode, name or header.
        analysis.run();
        EXPECT_EQ(editor.state.ScriptSourceMode, c.mode);
        EXPECT_EQ(editor.state.ScriptFileName, QLatin1String(c.scriptName));
        EXPECT_TRUE(editor.scriptTable.line(0).endsWith(QStringLiteral(" (") + c.mode + QStringLiteral(") ***")));
        expectReleased();
    }
}

TEST_F(FileAnalysisTest, VoiceFileWithoutMidiGivesHeaderAndPlaceholderNote)
{
    // The bytes of a note and a SysEx are there, but no MIDI header or track mark, so none of them
    // may be taken for a message.
    choose(QStringLiteral("Piano.vce"), hexBytes("01 02 03 90 3C 64 F0 43 10 4C 08 B0 03 05 F7"));
    analysis.run();
    ASSERT_EQ(editor.scriptTable.lineCount(), 2);
    EXPECT_TRUE(editor.scriptTable.line(0).contains(QStringLiteral("File: Piano.vce")));
    EXPECT_TRUE(editor.scriptTable.line(1).contains(QStringLiteral("The placeholder code \"NN XX\"")));
}

TEST_F(FileAnalysisTest, VoiceFileWithMidiGetsPlaceholderParts)
{
    // The song starts five bytes into the file, so its mark has to be searched for and not
    // expected at the beginning.
    choose(QStringLiteral("Strings.vce"),
           QByteArray("VOICE") + standardMidiFile({hexBytes("00 F0 43 10 4C 08 B0 03 05 F7 00 90 3C 64")}));
    analysis.run();
    EXPECT_EQ(editor.state.ScriptSourceMode, QLatin1Char('C'));
    const QStringList found = codes();
    // The byte after 08 selects the part in such a message. In a voice file it is replaced by NN,
    // so B0 disappears here while the bytes around it stay.
    EXPECT_TRUE(found.contains(QStringLiteral("F0 43 10 4C 08 NN 03 05 F7"))) << qPrintable(found.join(QLatin1Char('\n')));
    EXPECT_TRUE(found.contains(QStringLiteral("90 3C 64")));
    EXPECT_TRUE(editor.scriptTable.lines().join(QLatin1Char('\n')).contains(QStringLiteral("The placeholder code")));
}

// Four one-touch tracks that differ only in the program byte and the name, so the recorded lines
// and the header tell which one was taken.
QByteArray popStyle()
{
    QList<QByteArray> events;
    for (int n = 1; n <= 4; ++n)
        events << hexBytes("00 B0 07 64 00 C0") + char(n) + hexBytes("00 A0 3C 40");
    return styleFile(events, {"Name1", "Name2", "Name3", "Name4"});
}

TEST_F(FileAnalysisTest, StyleRecordsTheChosenOneTouchSetting)
{
    choose(QStringLiteral("Pop.sty"), popStyle(), kStyleFilterEntry);
    // Different from the preselected 5, so the result must come from the answer and not from the
    // initial choice.
    chooser.answer = 3;
    analysis.run();

    EXPECT_EQ(chooser.asked, 1);
    EXPECT_EQ(chooser.initial, 5);
    EXPECT_EQ(chooser.shownCaptions,
              (QStringList{"OTS 1", "OTS 2", "OTS 3", "OTS 4", "Exit"}));
    EXPECT_EQ(chooser.colours, (std::pair<quint32, quint32>{0x123456, 0}));
    EXPECT_EQ(editor.state.ScriptSourceMode, QLatin1Char('O'));
    // A one-touch script carries the setting's number in its ending, where other files get .YMS.
    EXPECT_EQ(editor.state.ScriptFileName, QStringLiteral("Pop.OTS3"));
    EXPECT_EQ(editor.controls.commandLine, QStringLiteral("Reading: Pop.sty >> OTS 3"));
    EXPECT_EQ(editor.controls.createOtsCaption, QStringLiteral("Create OTS 3"));
    EXPECT_FALSE(editor.controls.partChange.enabled);

    const QString header = editor.scriptTable.line(0);
    EXPECT_TRUE(header.contains(QStringLiteral("Name3"))) << qPrintable(header);
    EXPECT_TRUE(header.contains(QStringLiteral("OTS 3"))) << qPrintable(header);
    EXPECT_TRUE(header.endsWith(QStringLiteral("(O) ***"))) << qPrintable(header);
    // The name moved into the header; the setting's events stay, on R2's channel for pressure.
    EXPECT_EQ(codes(), (QStringList{"B0 07 64", "C0 03", "A2 3C 40"}));
    expectReleased();
}

TEST_F(FileAnalysisTest, StyleChosenUnderAnotherFilterGetsThePlainCaptionBack)
{
    // The one-touch choice still comes, so it depends on the file and not on the filter entry; the
    // entry only affects whether the caption keeps the setting's number.
    choose(QStringLiteral("Pop.sty"), popStyle(), 3);
    chooser.answer = 1;
    analysis.run();
    EXPECT_EQ(editor.state.ScriptFileName, QStringLiteral("Pop.OTS1"));
    EXPECT_EQ(editor.controls.createOtsCaption, QStringLiteral("Create OTS"));
}

TEST_F(FileAnalysisTest, ExitInTheChoiceLeavesAnEmptyTableAndNothingLocked)
{
    // Filled beforehand, so that an empty table at the end shows that the old script was cleared.
    editor.scriptTable.setLines({QStringLiteral("00001: 90 3C 64")});
    choose(QStringLiteral("Pop.sty"), popStyle());
    chooser.answer = 5;
    analysis.run();
    EXPECT_TRUE(editor.scriptTable.isEmpty());
    EXPECT_FALSE(editor.controls.createOtsEnabled);
    // Exactly one block and one release: the early way out must neither skip the release nor
    // repeat it.
    EXPECT_EQ(host.blockChanges, 2);
    expectReleased();
}

TEST_F(FileAnalysisTest, CancelledDialogShowsTheEmptiedTable)
{
    editor.scriptTable.setLines({QStringLiteral("00001: 90 3C 64")});
    // A choice of nothing but blanks counts as cancelled.
    view.openChoice = QStringLiteral("   ");
    analysis.run();
    EXPECT_TRUE(editor.scriptTable.isEmpty());
    // The input is not blocked before a file has been chosen, though the old lines are already
    // gone by then.
    EXPECT_EQ(host.blockChanges, 0);
    // Without an earlier file the dialog opens in the YMS folder on the first filter entry.
    EXPECT_EQ(view.openFolder, home.path() + QStringLiteral("YMS/"));
    EXPECT_EQ(view.openFilter, QLatin1String(kAnalysisFileFilter));
    EXPECT_EQ(view.openFilterEntry, 0);
    expectReleased();
}

TEST_F(FileAnalysisTest, FileThatCannotBeOpenedIsReportedAndReleasesEverything)
{
    // This path is never written, so the choice succeeds and only the opening fails.
    view.openChoice = home.file(QStringLiteral("YMS/Files/Gone.mid"));
    analysis.run();
    EXPECT_EQ(view.messages, QStringList{QStringLiteral("7960")});
    EXPECT_TRUE(view.messageArguments.value(0).endsWith(QStringLiteral("Gone.mid")));
    EXPECT_TRUE(editor.scriptTable.isEmpty());
    expectReleased();
}

TEST_F(FileAnalysisTest, TruncatedSongKeepsWhatWasFoundAndFinishes)
{
    // The text event announces 40 hex, that is 64 bytes, and only two follow. The track's own
    // length is right, so it is the event that runs past the end of the data.
    QByteArray song = standardMidiFile({hexBytes("00 90 3C 64 00 B0 07 64 00 FF 01 40 41 42")});
    choose(QStringLiteral("Cut.mid"), song);
    analysis.run();
    // The two complete events stay and the broken one leaves no line. The header is still added,
    // as the run goes on to its normal end.
    EXPECT_EQ(codes(), (QStringList{"90 3C 64", "B0 07 64"}));
    EXPECT_TRUE(editor.scriptTable.line(0).endsWith(QStringLiteral("(M) ***")));
    expectReleased();
}

TEST_F(FileAnalysisTest, SysExPastTheRecordersLimitIsRefusedOnce)
{
    QByteArray track;
    // With 100 messages over the limit one still fits and 99 are refused, yet a single alert is
    // expected below.
    for (int k = 0; k < kSysExLineLimit + 100; ++k)
        track += hexBytes("00 F0 43 10 4C 00 00 7E 00 F7");
    choose(QStringLiteral("Big.mid"), standardMidiFile({track}));
    analysis.run();
    EXPECT_EQ(view.messages, QStringList{QStringLiteral("2927")});
    // Lines up to one past the limit, and the heading the end puts on top.
    EXPECT_EQ(editor.scriptTable.lineCount(), kSysExLineLimit + 2);
    expectReleased();
}

TEST_F(FileAnalysisTest, CreateOtsNeedsThePortListsAndAModelOrVoiceFile)
{
    midi::MidiLoopbackBackend backend;
    midi::MidiPorts ports{backend};
    midi::MidiPortSelection selection{ports};
    editor.setPorts(&selection);
    const QByteArray song = standardMidiFile({hexBytes("00 90 3C 64")});
    // The order of the rows matters: the port lists, once opened, stay ready, so the row without
    // them must come first. The last two rows use the same model and differ only in the file,
    // which shows that a voice file is enough.
    const struct {
        const char* what;
        bool listsReady;
        const char* model;
        const char* file;
        bool enabled;
    } cases[] = {
        {"port lists not ready yet", false, "Tyros 2", "Song.mid", false},
        {"a model that changes parts", true, "Tyros 2", "Song.mid", true},
        {"a model that does not", true, "PSR-S700", "Song.mid", false},
        {"a voice file on that model", true, "PSR-S700", "Organ.org", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.listsReady)
            selection.OpenSavedMidiPorts({}, 0);
        // Has to come before the run, which sets the button from the model chosen at that time.
        foundation::SelectKeyboardType(settings, QLatin1String(c.model));
        choose(QLatin1String(c.file), song);
        analysis.run();
        EXPECT_EQ(editor.controls.createOtsEnabled, c.enabled);
    }
}

TEST_F(FileAnalysisTest, ProgressLetsEventsRunEveryTenthByte)
{
    brenkolt::test::FakeEventPump pump;
    editor.setEventPump(&pump);
    // Steps of ten over 995 bytes, counted from 0 to 990, make 100 calls a pass. The file holds no
    // MIDI mark, so nothing is recorded that could add to them.
    const QByteArray file = QByteArray(995, 'x');
    choose(QStringLiteral("Long.vce"), file);
    analysis.run();
    // The mark pass and the scan each take every byte: at least 100 calls each.
    EXPECT_GE(pump.calls, 200);
    // The upper bound leaves room for a few calls outside the two passes, but fails if events were
    // run at every byte, which would be 1990 calls.
    EXPECT_LE(pump.calls, 210);
}

TEST_F(FileAnalysisTest, DialogStartsWhereTheLastFileWasAndOnItsEntry)
{
    choose(QStringLiteral("Song.mid"), standardMidiFile({hexBytes("00 90 3C 64")}), 1);
    analysis.run();
    // The first dialog opened on entry 0; the entry chosen in it only counts for the next one.
    EXPECT_EQ(view.openFilterEntry, 0);
    // The second run is cancelled, as it only has to show where the dialog opens.
    view.openChoice.clear();
    view.chosenFilterEntry = -1;
    analysis.run();
    // The folder of the last file, here without a closing slash, unlike the starting folder.
    EXPECT_EQ(view.openFolder, home.path() + QStringLiteral("YMS/Files"));
    EXPECT_EQ(view.openFilterEntry, 1);
}

} // namespace
} // namespace brenkolt::capture::test
