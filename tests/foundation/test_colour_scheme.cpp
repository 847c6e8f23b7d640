// The colour settings' defaults and the three colour-set files.

#include "foundation/colour_scheme.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace {

using namespace brenkolt::foundation;
using brenkolt::test::TempHome;

// Checks the default colours and the saving and loading of colour sets through ColorSetFile, whose
// bool argument saves when true and loads when false. Each file test works in its own temporary
// home on a fresh scheme from defaults(), so no test depends on another. A set file holds one
// decimal number per line, and the line's position decides which colour it belongs to.
ColourScheme defaults()
{
    ColourScheme scheme;
    DefaultColors(scheme);
    return scheme;
}

TEST(ColourSchemeDefaults, TableValuesAndClearedSetFlags)
{
    ColourScheme scheme;
    // Set beforehand, so the check below shows that DefaultColors clears the flag.
    scheme.ColorSet2Active = true;
    DefaultColors(scheme);
    EXPECT_EQ(scheme.ColorTableFrame, 0xE2E2E2u);
    EXPECT_EQ(scheme.ColorTableFont, 1u);
    EXPECT_EQ(scheme.ColorAudioLinkBackg, kColourDefault);
    EXPECT_EQ(scheme.ColorExportBank, 0xF0C9A6u);
    EXPECT_EQ(scheme.ColorInfoEditBackgr, 0xFFD5AEu);
    EXPECT_FALSE(scheme.ColorSet1Active || scheme.ColorSet2Active || scheme.ColorSet3Active);
    for (int i = 0; i < kColourCount; ++i)
        EXPECT_EQ(scheme.item(i), colourItems()[static_cast<size_t>(i)].defaultColour) << i;

    const QStringList texts = colourListTexts();
    ASSERT_EQ(texts.size(), 49);
    EXPECT_EQ(texts[28], QStringLiteral("Brenkolt"));
    EXPECT_EQ(texts[31], QStringLiteral("CreateDirAssignFile "));
    EXPECT_EQ(texts[48], QStringLiteral("ResetAllColor"));
}

TEST(ColourSetFile, SavedInFileLineOrderWithCrLf)
{
    TempHome home;
    ColourScheme scheme = defaults();
    // Each value equals its colour's line number, so a colour on the wrong line shows up: 31
    // belongs in lines[30], 45 in lines[44].
    scheme.ColorMonitorCreateScript = 31;
    scheme.ColorSyncCompWork = 32;
    scheme.ColorRemoveCharters = 40;
    scheme.ColorCreateDirAssignFile = 45;
    ASSERT_EQ(ColorSetFile(home.path(), 1, true, scheme).status, ColourSetStatus::Done);
    const QByteArray bytes = home.read(QStringLiteral("ColSetting1.ini"));
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 46); // 45 lines and the piece after the last line end
    // 14869218 is 0xE2E2E2, the table frame's default, in decimal. Splitting at the line feed
    // leaves the carriage return on each line.
    EXPECT_EQ(lines[0], QByteArray("14869218\r"));
    EXPECT_EQ(lines[30], QByteArray("31\r"));
    EXPECT_EQ(lines[31], QByteArray("32\r"));
    EXPECT_EQ(lines[39], QByteArray("40\r"));
    EXPECT_EQ(lines[44], QByteArray("45\r"));
    EXPECT_TRUE(scheme.ColorSet1Active);
}

TEST(ColourSetFile, SaveChangeLoadRestoresAndMarksTheSet)
{
    TempHome home;
    ColourScheme scheme = defaults();
    scheme.ColorSetup = 0x010203;
    ColorSetFile(home.path(), 2, true, scheme);
    // Changed after the save, so that only a real load can bring the colour back and move the mark
    // from set 1 to set 2.
    scheme.ColorSetup = 0x0000FF;
    scheme.ColorSet1Active = true;
    ASSERT_EQ(ColorSetFile(home.path(), 2, false, scheme).status, ColourSetStatus::Done);
    EXPECT_EQ(scheme.ColorSetup, 0x010203u);
    EXPECT_FALSE(scheme.ColorSet1Active);
    EXPECT_TRUE(scheme.ColorSet2Active);
    EXPECT_FALSE(scheme.ColorSet3Active);
}

TEST(ColourSetFile, OldFortyOneLineSetGreysTheLastFourItems)
{
    TempHome home;
    QByteArray content;
    for (int line = 1; line <= kOldColourSetLineCount; ++line)
        content += QByteArray::number(line) + "\r\n";
    home.write(QStringLiteral("ColSetting3.ini"), content);
    ColourScheme scheme = defaults();
    ASSERT_EQ(ColorSetFile(home.path(), 3, false, scheme).status, ColourSetStatus::Done);
    EXPECT_EQ(scheme.ColorTableFrame, 1u);
    EXPECT_EQ(scheme.ColorMonitorCreateScript, 31u);
    EXPECT_EQ(scheme.ColorRemoveCharters, 40u);
    EXPECT_EQ(scheme.ColorMemoryContent, 41u);
    EXPECT_EQ(scheme.ColorVoiceSetBackgr, kColourMissingInSet);
    EXPECT_EQ(scheme.ColorConvertReg, kColourMissingInSet);
    EXPECT_EQ(scheme.ColorInfoEditBackgr, kColourMissingInSet);
    EXPECT_EQ(scheme.ColorCreateDirAssignFile, kColourMissingInSet);
}

TEST(ColourSetFile, MissingFileChangesNoColourButMarksTheSet)
{
    TempHome home;
    ColourScheme scheme = defaults();
    const ColourScheme before = scheme;
    // The status reports the failure, yet set 2 is marked active all the same.
    EXPECT_EQ(ColorSetFile(home.path(), 2, false, scheme).status, ColourSetStatus::FileUnavailable);
    EXPECT_TRUE(scheme.sameColours(before));
    EXPECT_TRUE(scheme.ColorSet2Active);
}

TEST(ColourSetFile, BadLineStopsTheLoadKeepingEarlierItems)
{
    TempHome home;
    home.write(QStringLiteral("ColSetting1.ini"), "7\r\n8 trailing text\r\nabc\r\n9\r\n");
    ColourScheme scheme = defaults();
    const ColourSetResult result = ColorSetFile(home.path(), 1, false, scheme);
    EXPECT_EQ(result.status, ColourSetStatus::BadNumber);
    EXPECT_EQ(result.badLine, 3);
    EXPECT_FALSE(colourSetErrorText(result).isEmpty());
    EXPECT_EQ(scheme.ColorTableFrame, 7u);
    EXPECT_EQ(scheme.ColorTableGridLines, 8u);
    EXPECT_EQ(scheme.ColorTableDefault, 0xFFFF00u);
}

} // namespace
