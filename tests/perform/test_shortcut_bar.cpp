// The shortcut bar's texts: caption files, the key legends, the command legend
// and the registration-sequence section, and how the routines show them.

#include "foundation/settings.h"
#include "perform/shortcut_bar_texts.h"
#include "tests/perform/recording_shortcut_bar.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

using perform::CaptionTexts;
using perform::ShortcutSections;

// Checks the shortcut bar's texts in two layers: plain functions that work out section texts from
// files, flags and a sequence, and a legends object that puts such texts on a recording bar. Tests
// of the functions compare results as a whole, so a stray text in an unused section fails as well.
// The fixture tests prepare settings, sources, files or the bar first, call the legends, and then
// read what the bar recorded.
QByteArray captionFile(int lines, const char* prefix)
{
    QByteArray bytes;
    // captionFile(2, "B") gives "B1: Script1.yms" and "B2: Script2.yms", each ended by CR LF. The
    // expected sections read "B1: Script1", so the reader under test has to drop both the
    // extension and the line end.
    for (int i = 1; i <= lines; ++i)
        bytes += QByteArray(prefix) + QByteArray::number(i) + ": Script" + QByteArray::number(i) + ".yms\r\n";
    return bytes;
}

// Steps sit at index 1 and up. Step 2 shows entries 2, 3 and 4, and the entry after the last step,
// which is not set here, has to read as 0: "3 < [ 2 ] > 0".
bank::RegistrationSequenceInfo sequence132()
{
    bank::RegistrationSequenceInfo info;
    info.RegistrationSequence[1] = 1;
    info.RegistrationSequence[2] = 3;
    info.RegistrationSequence[3] = 2;
    info.RegSequenceActive = true;
    return info;
}

class ShortcutBarTest : public ::testing::Test {
protected:
    TempHome home;
    foundation::Settings settings;
    RecordingShortcutBar bar;
    FakeShortcutBarSources sources;
    // Members are built in the order they are declared, so legends has to stay below the four it
    // is given. Tests change settings and sources afterwards and expect the legends to see the
    // change.
    perform::ShortcutBarLegends legends{bar, sources, settings, home.path()};
};

TEST(ShortcutBarTexts, RegistrationSequenceSectionShowsTheStepAndTheTwoAfterIt)
{
    const bank::RegistrationSequenceInfo info = sequence132();
    EXPECT_EQ(perform::registrationSequenceSection(info.RegistrationSequence, 1), QStringLiteral("Reg. Sequ: 1 < [ 3 ] > 2"));
    EXPECT_EQ(perform::registrationSequenceSection(info.RegistrationSequence, 2), QStringLiteral("Reg. Sequ: 3 < [ 2 ] > 0"));
    // A reported position near or past the sequence's end reads nothing beyond it.
    EXPECT_EQ(perform::registrationSequenceSection(info.RegistrationSequence, 255), QStringLiteral("Reg. Sequ: 0 < [ 0 ] > 0"));
}

TEST(ShortcutBarTexts, CaptionFilesBankFirstThenDefaultThenNone)
{
    const QString seq = QStringLiteral("Reg. Sequ: 1 < [ 3 ] > 2");
    struct Case {
        const char* name;
        bool bankFile;
        bool defaultFile;
        QString sequence;
        CaptionTexts::Source source;
        const char* fileRead;
        ShortcutSections sections;
    };
    ShortcutSections bank10;
    // arg() fills both %1 marks with the same number, so i = 0 gives "B1: Script1". The bank's
    // file has 12 lines, but only the first ten become captions.
    for (int i = 0; i < 10; ++i)
        bank10[size_t(i)] = QStringLiteral("B%1: Script%1").arg(i + 1);
    ShortcutSections bank10Seq = bank10;
    // The sequence goes into the section right after the last caption: index 10 after ten
    // captions, index 3 after three.
    bank10Seq[10] = seq;
    ShortcutSections default3;
    for (int i = 0; i < 3; ++i)
        default3[size_t(i)] = QStringLiteral("D%1: Script%1").arg(i + 1);
    ShortcutSections default3Seq = default3;
    default3Seq[3] = seq;
    // The first case has both files, which shows that the bank's own file wins. The last one
    // passes a sequence but has no file, and then not even the sequence is shown.
    const Case cases[] = {
        {"bank, 12 lines", true, true, {}, CaptionTexts::Source::BankFile, "NPS/Bank/song.nps1", bank10},
        {"bank with sequence", true, false, seq, CaptionTexts::Source::BankFile, "NPS/Bank/song.nps1", bank10Seq},
        {"default only", false, true, {}, CaptionTexts::Source::DefaultFile, "NPS/Bank/Default.nps", default3},
        {"default with sequence", false, true, seq, CaptionTexts::Source::DefaultFile, "NPS/Bank/Default.nps",
         default3Seq},
        {"neither", false, false, seq, CaptionTexts::Source::None, "", ShortcutSections{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempHome home;
        // The bank's file is looked up ignoring case, as the keyboard's names are.
        if (c.bankFile)
            home.write(QStringLiteral("NPS/Bank/song.nps1"), captionFile(12, "B"));
        if (c.defaultFile)
            home.write(QStringLiteral("NPS/Bank/Default.nps"), captionFile(3, "D"));
        // The "+3" and both extensions have to be dropped before the lookup for this name to lead
        // to song.nps1.
        const CaptionTexts t = perform::numberPadCaptionTexts(home.path(), QStringLiteral("Song+3.S917.RGT"), c.sequence);
        EXPECT_EQ(t.source, c.source);
        // An empty fileRead stands for no file. Otherwise the path must be spelled like the file
        // on disk, "song", and not like the bank, "Song".
        EXPECT_EQ(t.NumberPadFileName, *c.fileRead ? home.file(QLatin1String(c.fileRead)) : QString());
        EXPECT_EQ(t.sections, c.sections);
    }
}

TEST(ShortcutBarTexts, ShortAndEmptyCaptionLines)
{
    TempHome home;
    // A line keeps its section even when it gives no text: ".yms" has nothing before the
    // extension, "ab" is shorter than one and the fourth line is empty, so sections 1 to 3 stay
    // blank and "Outro" lands at index 4. The last line needs no line end.
    home.write(QStringLiteral("NPS/Bank/Default.nps"), "Intro.yms\n.yms\nab\n\nOutro.yms");
    const CaptionTexts t = perform::numberPadCaptionTexts(home.path(), QStringLiteral("X.RGT"), {});
    ShortcutSections expected;
    expected[0] = QStringLiteral("Intro");
    expected[4] = QStringLiteral("Outro");
    EXPECT_EQ(t.sections, expected);
    // Default.nps lies in this home, yet a name with nothing before its extension does not fall
    // back to it.
    EXPECT_EQ(perform::numberPadCaptionTexts(home.path(), QStringLiteral(".RGT"), {}).source,
              CaptionTexts::Source::NoName);
}

TEST(ShortcutBarTexts, KeyLegendOfTheScriptWindowAndOfDisplayMode)
{
    const auto legend = [](std::initializer_list<const char*> texts) {
        ShortcutSections s;
        size_t i = 0;
        for (const char* t : texts)
            s[i++] = QString::fromUtf8(t);
        return s;
    };
    struct Case {
        const char* name;
        perform::LegendConditions conditions;
        ShortcutSections expected;
    };
    // The flags are, in order, script window, time marker, script and script only. Texts that do
    // not apply leave no gap: without the time marker "Tab" is dropped and "-+Return" moves from
    // index 6 to 5. The T_key text names what the key will do, so it says "off" while the marker
    // is on.
    const Case cases[] = {
        {"monitor, time marker on", {true, true, true, false, {}},
         legend({"L_Ctrl=Clear list", "R_Ctrl=Record on", "L_Shift=First line", "R_Shift=Run script",
                 "T_key=Time marker off", "Tab/\".\"=Set TimeLine", "-+Return=Mark (-,+,*)", "S_key=Exit monitor"})},
        {"monitor, time marker off", {true, false, true, false, {}},
         legend({"L_Ctrl=Clear list", "R_Ctrl=Record on", "L_Shift=First line", "R_Shift=Run script",
                 "T_key=Time marker on", "-+Return=Mark (-,+,*)", "S_key=Exit monitor"})},
        {"display mode with script", {false, false, true, false, {}},
         legend({"A_key=Add to playlist", "R_key=Run script", "M-wheel=music finder", "E_key=Script edit",
                 "S_key=Script show", "O_key=Mouse On"})},
        {"display mode, script off", {false, false, false, false, {}},
         legend({"A_key=Add to playlist", "R_key=Run script", "M-wheel=music finder", "O_key=Mouse On"})},
        {"display mode, script only", {false, false, true, true, {}},
         legend({"A_key=Add to playlist", "R_key=Run script", "M-wheel=music finder", "O_key=Mouse On"})},
        {"sequence replaces section 6", {true, true, true, false, QStringLiteral("Reg. Sequ: 1 < [ 3 ] > 2")},
         legend({"L_Ctrl=Clear list", "R_Ctrl=Record on", "L_Shift=First line", "R_Shift=Run script",
                 "T_key=Time marker off", "Tab/\".\"=Set TimeLine", "Reg. Sequ: 1 < [ 3 ] > 2",
                 "S_key=Exit monitor"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(perform::monitorFunctionTexts(c.conditions), c.expected);
    }
}

TEST_F(ShortcutBarTest, CaptionsGoOnTheBarWithTheSequenceWhenSetupAsksForIt)
{
    home.write(QStringLiteral("NPS/Bank/Song.nps1"), captionFile(2, "B"));
    sources.sequence = sequence132();
    sources.position = 1;
    for (const bool regSequence : {false, true}) {
        SCOPED_TRACE(regSequence);
        settings.setup.regSequence = regSequence;
        bar.forget();
        // The bar starts shown and with its header on, so the checks below fail unless loading
        // turns the header off and hides the bar before it changes a text.
        bar.headerEnabled = true;
        bar.visible = true;
        legends.LoadShortcutBarCaptions(QStringLiteral("Song.S917.RGT"));
        EXPECT_EQ(bar.sections[0], QStringLiteral("B1: Script1"));
        EXPECT_EQ(bar.sections[2], regSequence ? QStringLiteral("Reg. Sequ: 1 < [ 3 ] > 2") : QString());
        // Hidden while its texts change, shown again at full height, then activated.
        EXPECT_FALSE(bar.headerEnabled);
        EXPECT_FALSE(bar.textsChangedWhileShown);
        EXPECT_TRUE(bar.visible);
        EXPECT_EQ(bar.heightWhenShown, 35);
        EXPECT_EQ(bar.activations, 1);
        EXPECT_TRUE(bar.activatedWhileShown);
        EXPECT_EQ(bar.fronts, 0);
    }
    EXPECT_EQ(legends.state().ShortcutBarFile, QStringLiteral("Song.S917.RGT"));
    EXPECT_EQ(legends.state().NumberPadFileName, home.file(QStringLiteral("NPS/Bank/Song.nps1")));
}

TEST_F(ShortcutBarTest, CaptionsReplaceALegendShownBefore)
{
    home.write(QStringLiteral("NPS/Bank/Song.nps1"), captionFile(2, "B"));
    settings.setup.script = true;
    legends.ShowMonitorFunctions();
    // The six texts must be up first, or the loop below would find sections 2 to 5 empty without
    // anything having been cleared.
    ASSERT_EQ(bar.sections[5], QStringLiteral("O_key=Mouse On"));
    legends.LoadShortcutBarCaptions(QStringLiteral("Song.RGT"));
    for (size_t i = 2; i < bar.sections.size(); ++i)
        EXPECT_TRUE(bar.sections[i].isEmpty()) << i;
}

TEST_F(ShortcutBarTest, WithoutCaptionFilesTheDisplayModeLegendShows)
{
    legends.state().NumberPadFileName = QStringLiteral("old");
    legends.LoadShortcutBarCaptions(QStringLiteral("Song.S917.RGT"));
    EXPECT_EQ(bar.sections[0], QStringLiteral("A_key=Add to playlist"));
    EXPECT_TRUE(legends.state().NumberPadFileName.isEmpty());
    EXPECT_TRUE(bar.visible);
    EXPECT_EQ(bar.height, 35);
}

TEST_F(ShortcutBarTest, AnEmptyCaptionFileLeavesTheBarHidden)
{
    // The file exists but holds no caption. That differs from having no file at all, which brings
    // up display mode's legend.
    home.write(QStringLiteral("NPS/Bank/Default.nps"), "");
    legends.LoadShortcutBarCaptions(QStringLiteral("Song.RGT"));
    EXPECT_FALSE(bar.visible);
    EXPECT_EQ(bar.activations, 0);
}

TEST_F(ShortcutBarTest, TheMonitorToolKeepsTheBarAsItIs)
{
    sources.activeFunction = QStringLiteral("Monitor/Create scripts");
    bar.sections[0] = QStringLiteral("kept");
    legends.state().NumberPadFileName = QStringLiteral("kept.nps1");
    legends.ShowMonitorFunctions();
    EXPECT_EQ(bar.sections[0], QStringLiteral("kept"));
    EXPECT_EQ(legends.state().NumberPadFileName, QStringLiteral("kept.nps1"));
    EXPECT_EQ(bar.changes, 0);
}

TEST_F(ShortcutBarTest, MonitorStatusEShowsTheCommandLegendAndAnyOtherClearsTheBar)
{
    // The command legend fills sections 0 to 8. This text lies just past them and has to survive
    // it, while the clearing for status 'A' removes it too.
    bar.sections[9] = QStringLiteral("nine");
    bar.visible = true;
    legends.SetMonitorStatus(QLatin1Char('E'));
    const QStringList expected{" Exit", " Prev Page", " Next Page", " #X,Y Beat ", " Turn page Script",
                               " Script sort", " Record On", " Run script", " Monitor On/Off"};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(bar.sections[size_t(i)], expected[i]);
    EXPECT_EQ(bar.sections[9], QStringLiteral("nine"));
    // Hidden while its texts change, then shown at full height and brought forward.
    EXPECT_FALSE(bar.textsChangedWhileShown);
    EXPECT_TRUE(bar.headerEnabled);
    EXPECT_TRUE(bar.visible);
    EXPECT_EQ(bar.heightWhenShown, 35);
    EXPECT_EQ(bar.fronts, 1);
    // Laid out anew: the six sections of display mode's legend would hide the last three.
    EXPECT_EQ(bar.activations, 1);

    bar.forget();
    legends.SetMonitorStatus(QLatin1Char('A'));
    EXPECT_EQ(bar.sections, ShortcutSections{});
    EXPECT_FALSE(bar.visible);
    EXPECT_EQ(bar.height, 0);
    // -1 tells that the bar was not shown again after forget(), not even for a moment while its
    // texts were cleared.
    EXPECT_EQ(bar.heightWhenShown, -1);
    EXPECT_EQ(bar.fronts, 0);
    EXPECT_FALSE(bar.textsChangedWhileShown);
}

} // namespace
} // namespace brenkolt::test
