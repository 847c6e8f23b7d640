// BrenkoltExtra.ini: read with the settings files, written back with them, a
// missing file or key giving the default.

#include "app/extra_settings.h"

#include "foundation/settings_files.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace brenkolt::app {
namespace {

class RecordingSettingsFile final : public foundation::SettingsFileAccess {
public:
    foundation::SetupFileResult SetupFile(QChar Mode) override
    {
        modes += Mode;
        foundation::SetupFileResult result;
        result.endProgram = failRead;
        return result;
    }
    QString modes;
    bool failRead = false;
};

class ExtraSettingsTest : public ::testing::Test {
protected:
    // Goes through the file on disk, not through extra, so it shows what a write really stored. A
    // missing file or key gives an empty string, which differs from the default " - ".
    QString separatorInFile() const
    {
        return QSettings(home.file(kExtraSettingsFileName), QSettings::IniFormat)
            .value(QStringLiteral("ViewerTitleSeparator"))
            .toString();
    }

    test::TempHome home;
    RecordingSettingsFile inner;
    ExtraSettings extra;
    // Declared last because it is built from inner, extra and home, and members are initialised in
    // the order of declaration.
    SettingsWithExtra settingsFile{inner, extra, home.path()};
};

TEST_F(ExtraSettingsTest, AMissingFileGivesTheDefaultAndTheWriteAddsIt)
{
    // A value that is neither empty nor the default shows that the read resets the field when
    // there is no file.
    extra.viewerTitleSeparator = QStringLiteral("stale");
    settingsFile.SetupFile(QLatin1Char('R'));
    EXPECT_EQ(extra.viewerTitleSeparator, QStringLiteral(" - "));
    EXPECT_FALSE(QFile::exists(home.file(kExtraSettingsFileName)));

    settingsFile.SetupFile(QLatin1Char('W'));
    EXPECT_EQ(inner.modes, QStringLiteral("RW"));
    EXPECT_EQ(separatorInFile(), QStringLiteral(" - "));
}

TEST_F(ExtraSettingsTest, APresentFileIsReadAndOtherKeysSurviveTheWrite)
{
    // The quotes keep the blanks around the bar, which QSettings would trim from an unquoted
    // value.
    home.write(kExtraSettingsFileName, "[General]\nViewerTitleSeparator=\" | \"\nUpdateAddress=https://example.org\n");
    settingsFile.SetupFile(QLatin1Char('R'));
    EXPECT_EQ(extra.viewerTitleSeparator, QStringLiteral(" | "));

    extra.viewerTitleSeparator = QStringLiteral(" : ");
    settingsFile.SetupFile(QLatin1Char('W'));
    EXPECT_EQ(separatorInFile(), QStringLiteral(" : "));
    EXPECT_EQ(QSettings(home.file(kExtraSettingsFileName), QSettings::IniFormat).value("UpdateAddress").toString(),
              QStringLiteral("https://example.org"));
}

TEST_F(ExtraSettingsTest, AnEmptyKeyOrAKeyMissingKeepsTheDefault)
{
    for (const QByteArray& text : {QByteArray("[General]\nViewerTitleSeparator=\n"), QByteArray("[General]\nOther=1\n")}) {
        home.write(kExtraSettingsFileName, text);
        settingsFile.SetupFile(QLatin1Char('R'));
        EXPECT_EQ(extra.viewerTitleSeparator, QStringLiteral(" - ")) << text.constData();
    }
}

TEST_F(ExtraSettingsTest, AnOversizedFileIsNeitherReadNorRewritten)
{
    // The file starts with a valid separator, so getting the default proves that nothing of it was
    // used. The filler alone is as long as the limit, and the lines before it push the file over.
    const QByteArray big = "[General]\nViewerTitleSeparator=\" | \"\n;" + QByteArray(foundation::kMaxSettingsFileBytes, 'x');
    home.write(kExtraSettingsFileName, big);
    settingsFile.SetupFile(QLatin1Char('R'));
    EXPECT_EQ(extra.viewerTitleSeparator, QStringLiteral(" - "));
    const foundation::SetupFileResult written = settingsFile.SetupFile(QLatin1Char('W'));
    EXPECT_EQ(home.read(kExtraSettingsFileName), big);
    EXPECT_TRUE(written.standardBoxText.contains(home.file(kExtraSettingsFileName))) << "the user is told why";
}

TEST_F(ExtraSettingsTest, WindowWidthsRoundTripAndTheMusicFinderWidthLivesWithItsBounds)
{
    // What the file may hold: a width, or something that is none.
    struct Case {
        const char* value;
        int width;
    };
    // Only the positive number that fits an int is taken; zero, a negative, text, nothing and an
    // overflowing number all give 0.
    const Case cases[] = {{"1034", 1034}, {"0", 0}, {"-5", 0}, {"wide", 0}, {"", 0}, {"99999999999", 0}};
    for (const Case& c : cases) {
        home.write(kExtraSettingsFileName, QByteArray("[General]\nPlaylistFormWidth=") + c.value
                                               + "\nMusicFinderFormWidth=" + c.value + "\n");
        settingsFile.SetupFile(QLatin1Char('R'));
        EXPECT_EQ(extra.PlaylistFormWidth, c.width) << c.value;
        EXPECT_EQ(extra.MusicFinderFormWidth, c.width) << c.value;
    }

    int liveWidth = 7;
    // The address is kept for later calls, and settingsFile outlives this local, so no SetupFile
    // may follow the end of the test body.
    settingsFile.keepMusicFinderWidthIn(&liveWidth);
    home.write(kExtraSettingsFileName, "[General]\nMusicFinderFormWidth=900\nPlaylistFormWidth=640\n");
    settingsFile.SetupFile(QLatin1Char('R'));
    EXPECT_EQ(liveWidth, 900) << "handed to the window's bounds";
    // Differs from the 900 just read, so the write must fetch the width through the pointer again,
    // while 640 goes back unchanged.
    liveWidth = 1034; // the window saved its bounds since
    settingsFile.SetupFile(QLatin1Char('W'));
    const QSettings written(home.file(kExtraSettingsFileName), QSettings::IniFormat);
    EXPECT_EQ(written.value("MusicFinderFormWidth").toInt(), 1034);
    EXPECT_EQ(written.value("PlaylistFormWidth").toInt(), 640);
}

TEST_F(ExtraSettingsTest, NothingIsWrittenWhenTheSettingsEndTheProgram)
{
    // The inner result now has endProgram set, and the wrapper must then leave its own file
    // unwritten.
    inner.failRead = true;
    settingsFile.SetupFile(QLatin1Char('W'));
    EXPECT_FALSE(QFile::exists(home.file(kExtraSettingsFileName)));
}

} // namespace
} // namespace brenkolt::app
