// Bank scripts converted for another screen: sizes and positions, the scripts
// left alone, the backup made once and brought back.

#include "playlist/script_screen_conversion.h"

#include "tests/support/file_size_limit.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace brenkolt::playlist {
namespace {

const ScreenBounds kFullHd{0, 0, 1920, 1080};
const ScreenBounds kRightQhd{1920, 0, 4480, 1440};

TEST(ScriptScreenConversion, TheChoiceHasOneItemPerMonitorAndFillersToSix)
{
    foundation::MonitorRectTable monitors{};
    monitors[0] = {0, 0, 1920, 1080, 960, 540};
    monitors[1] = {1920, 0, 4480, 1440, 3200, 720};
    const QStringList items = FillTargetScreenChoice(monitors);
    EXPECT_EQ(items, (QStringList{"1. Screen 1920X1080", "2. Screen 2560X1440", "3", "4", "5", "6"}));
    ASSERT_TRUE(targetScreenOf(monitors, items[1], 1).has_value());
    EXPECT_EQ(targetScreenOf(monitors, items[1], 1)->tag(), QStringLiteral("SCREEN:1920,0,4480,1440"));
    EXPECT_FALSE(targetScreenOf(monitors, items[3], 3).has_value());
}

struct LinesCase {
    const char* name;
    QStringList lines;
    ScreenBounds target;
    ScreenCorrection correction;
    QStringList expected; // empty: left unchanged
};

TEST(ScriptScreenConversion, SizesAndPositionsMoveToTheSamePlace)
{
    const LinesCase cases[] = {
        {"a larger screen to the right",
         {"00000: ~ 200 4/4 Screen:0,0,1920,1080", "00001: # 960,540 ;middle", "00002: F0 43 F7"},
         kRightQhd,
         {},
         {"00000: ~ 266 4/4 Screen:1920,0,4480,1440", "00001: # 3200,720 ;middle", "00002: F0 43 F7"}},
        {"the same screen with a correction",
         {"00000: ~ 200 4/4 Screen:0,0,1920,1080", "00001: # 960,540"},
         kFullHd,
         {5, 0},
         {"00000: ~ 200 4/4 Screen:0,0,1920,1080", "00001: # 965,540 "}},
        {"a smaller screen",
         {"00000: ~ 300 Screen:0,0,2560,1440", "00001: # 1280,720 >"},
         kFullHd,
         {},
         {"00000: ~ 225 Screen:0,0,1920,1080", "00001: # 960,540 >"}},
        {"page and pause lines stay",
         {"00000: ~ 200 Screen:0,0,1920,1080", "00001: # <", "00002: # >", "00003: # %"},
         kRightQhd,
         {},
         {"00000: ~ 266 Screen:1920,0,4480,1440", "00001: # <", "00002: # >", "00003: # %"}},
        {"a tag on the third line",
         {"; made on stage", "; by hand", "00000: ~ 200 Screen:0,0,1920,1080"},
         kRightQhd,
         {},
         {"; made on stage", "; by hand", "00000: ~ 266 Screen:1920,0,4480,1440"}},
        {"fits the target already", {"00000: ~ 200 Screen:0,0,1920,1080", "00001: # 960,540"}, kFullHd, {}, {}},
        {"a fresh script", {"00000: ~ 200 Screen:0,0,0,0", "00001: # 960,540"}, kRightQhd, {}, {}},
        {"no tag in the first three lines", {"a", "b", "c", "00000: ~ 200 Screen:0,0,1920,1080"}, kRightQhd, {}, {}},
        {"an unreadable stored screen", {"00000: ~ 200 Screen:0,0,1920"}, kRightQhd, {}, {}},
        {"an unreadable size", {"00000: ~ big Screen:0,0,1920,1080"}, kRightQhd, {}, {}},
        {"an unreadable position", {"00000: ~ 200 Screen:0,0,1920,1080", "00001: # 9x,5"}, kRightQhd, {}, {}},
    };
    for (const LinesCase& c : cases) {
        const std::optional<QStringList> out = convertScriptLines(c.lines, c.target, c.correction);
        if (c.expected.isEmpty())
            EXPECT_FALSE(out.has_value()) << c.name;
        else
            EXPECT_EQ(out.value_or(QStringList{"<unchanged>"}), c.expected) << c.name;
    }
}

class BankScripts : public ::testing::Test {
protected:
    BankScripts() { home.write("YMS/Bank/S/sunrise.yms", kScript); }
    static constexpr const char* kScript = "00000: ~ 200 4/4 Screen:0,0,1920,1080\r\n00001: # 960,540\r\n";
    test::TempHome home;
};

TEST_F(BankScripts, TheOriginalIsKeptOnceAndRestored)
{
    const ScreenConversionRun first = convertBankScripts(home.path(), {"sunrise.yms"}, kRightQhd, {}, "SUNRISE.yms");
    EXPECT_EQ(first.converted, 1);
    EXPECT_TRUE(first.restoreOffered);
    EXPECT_EQ(home.read("YMS/Bank/S/sunrise.yms"),
              QByteArray("00000: ~ 266 4/4 Screen:1920,0,4480,1440\r\n00001: # 3200,720 \r\n"));
    EXPECT_EQ(home.read("YMS/BankBackup/S/sunrise.yms"), QByteArray(kScript));
    EXPECT_EQ(home.read("YMS/ScreenConverted.Log"), QByteArray());

    // A second conversion finds the backup there and leaves the script alone.
    const ScreenConversionRun second = convertBankScripts(home.path(), {"sunrise.yms"}, kFullHd, {3, 3}, "*.*");
    EXPECT_EQ(second.converted, 0);
    EXPECT_EQ(second.notMoved.size(), 1);
    EXPECT_TRUE(home.read("YMS/ScreenConverted.Log").startsWith("The file:"));
    EXPECT_TRUE(home.read("YMS/ScreenConverted.Log").endsWith(" could not be moved to ..\\Yms\\BankBackup\\.\r\n"));
    EXPECT_EQ(home.read("YMS/BankBackup/S/sunrise.yms"), QByteArray(kScript));

    EXPECT_TRUE(restoreBankScript(home.path(), "sunrise.yms"));
    EXPECT_EQ(home.read("YMS/Bank/S/sunrise.yms"), QByteArray(kScript));
    EXPECT_FALSE(QFileInfo::exists(home.file("YMS/BankBackup/S/sunrise.yms")));
    EXPECT_FALSE(restoreBankScript(home.path(), "sunrise.yms"));
}

TEST_F(BankScripts, DigitScriptsLieInTheirFolderAndUnchangedScriptsGetNoBackup)
{
    home.write("YMS/Bank/0-9/7up.yms", kScript);
    const ScreenConversionRun run = convertBankScripts(home.path(), {"7up.yms", "sunrise.yms", "gone.yms"}, kFullHd, {}, "");
    EXPECT_EQ(run.converted, 0);
    EXPECT_FALSE(QFileInfo::exists(home.file("YMS/BankBackup")) && !QDir(home.file("YMS/BankBackup")).isEmpty());

    const ScreenConversionRun moved = convertBankScripts(home.path(), {"7up.yms"}, kRightQhd, {}, "");
    EXPECT_EQ(moved.converted, 1);
    EXPECT_EQ(home.read("YMS/BankBackup/0-9/7up.yms"), QByteArray(kScript));
    EXPECT_TRUE(restoreBankScript(home.path(), "7up.yms"));
    EXPECT_EQ(home.read("YMS/Bank/0-9/7up.yms"), QByteArray(kScript));
}

TEST_F(BankScripts, AConversionStoppedBetweenItsWritesLeavesTheScriptInItsPlace)
{
    const QByteArray converted = "00000: ~ 266 4/4 Screen:1920,0,4480,1440\r\n00001: # 3200,720 \r\n";
    for (const ScreenConversionStep step : {ScreenConversionStep::ConvertedWritten, ScreenConversionStep::BackupWritten}) {
        SCOPED_TRACE(int(step));
        home.write("YMS/Bank/S/sunrise.yms", kScript);
        QDir(home.file("YMS/BankBackup")).removeRecursively();
        const ScreenConversionRun stopped = convertBankScripts(
            home.path(), {"sunrise.yms"}, kRightQhd, {}, "*.*", {},
            [step](ScreenConversionStep at, const QString&) { return at == step; });
        EXPECT_EQ(stopped.converted, 0);
        EXPECT_EQ(home.read("YMS/Bank/S/sunrise.yms"), QByteArray(kScript));

        // The next run converts it as if nothing had happened.
        const ScreenConversionRun next = convertBankScripts(home.path(), {"sunrise.yms"}, kRightQhd, {}, "*.*");
        EXPECT_EQ(next.converted, 1);
        EXPECT_TRUE(next.notMoved.isEmpty());
        EXPECT_TRUE(next.failures.isEmpty());
        EXPECT_EQ(home.read("YMS/Bank/S/sunrise.yms"), converted);
        EXPECT_EQ(home.read("YMS/BankBackup/S/sunrise.yms"), QByteArray(kScript));
        EXPECT_EQ(QDir(home.file("YMS/Bank/S")).entryList(QDir::Files), QStringList{"sunrise.yms"});
    }
}

TEST_F(BankScripts, WhatAKilledRunLeftBesideTheScriptsGoesAtTheNextRun)
{
    // Stopped after the converted text was written, as a kill would; the next
    // run converts another script only.
    const ScreenConversionRun stopped = convertBankScripts(
        home.path(), {"sunrise.yms"}, kRightQhd, {}, "*.*", {},
        [](ScreenConversionStep at, const QString&) { return at == ScreenConversionStep::ConvertedWritten; });
    EXPECT_EQ(stopped.converted, 0);
    ASSERT_TRUE(QFileInfo::exists(home.file("YMS/Bank/S/sunrise.tmp")));
    // The temporary files of writes killed midway, and files that are not the
    // run's (a user's copies, whatever their names look like).
    home.write("YMS/Bank/S/.brk-save-0123456789abcdef0123456789abcdef.tmp", "00000: ~ 2");
    home.write("YMS/BankBackup/S/.brk-save-fedcba9876543210fedcba9876543210.tmp", "00000: ~");
    home.write("YMS/Bank/S/notes.tmp", "mine");
    home.write("YMS/Bank/S/sunrise.tmp.kQzWmA", "mine");
    home.write("YMS/BankBackup/S/sunrise.yms.AbCdEf", "mine");
    home.write("YMS/Bank/M/moon.yms", kScript);

    const ScreenConversionRun next = convertBankScripts(home.path(), {"moon.yms"}, kRightQhd, {}, "*.*");
    EXPECT_EQ(next.converted, 1);
    EXPECT_TRUE(next.failures.isEmpty());
    EXPECT_EQ(QDir(home.file("YMS/Bank/S")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"notes.tmp", "sunrise.tmp.kQzWmA", "sunrise.yms"}));
    EXPECT_EQ(QDir(home.file("YMS/BankBackup/S")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"sunrise.yms.AbCdEf"});
    EXPECT_EQ(QDir(home.file("YMS/Bank/M")).entryList(QDir::Files), QStringList{"moon.yms"});
    EXPECT_EQ(home.read("YMS/Bank/S/sunrise.yms"), QByteArray(kScript));
}

TEST_F(BankScripts, ARestoreStoppedBeforeItsOneStepLeavesTheScriptWholeInItsPlace)
{
    ASSERT_EQ(convertBankScripts(home.path(), {"sunrise.yms"}, kRightQhd, {}, "*.*").converted, 1);
    const QByteArray converted = home.read("YMS/Bank/S/sunrise.yms");
    // The moment before the backup takes the script's place: both are whole.
    EXPECT_FALSE(restoreBankScript(home.path(), "sunrise.yms", [&](ScreenConversionStep at, const QString& name) {
        EXPECT_EQ(at, ScreenConversionStep::BackupRestoring);
        EXPECT_EQ(name, QStringLiteral("sunrise.yms"));
        EXPECT_EQ(home.read("YMS/Bank/S/sunrise.yms"), converted);
        return true;
    }));
    EXPECT_EQ(home.read("YMS/Bank/S/sunrise.yms"), converted);
    EXPECT_EQ(home.read("YMS/BankBackup/S/sunrise.yms"), QByteArray(kScript));

    EXPECT_TRUE(restoreBankScript(home.path(), "sunrise.yms"));
    EXPECT_EQ(home.read("YMS/Bank/S/sunrise.yms"), QByteArray(kScript));
    EXPECT_FALSE(QFileInfo::exists(home.file("YMS/BankBackup/S/sunrise.yms")));
}

TEST_F(BankScripts, AScriptFoundOnlyInItsBackupIsPutBackAndNamedAtTheNextRun)
{
    // What a conversion that moved the script away and stopped before its
    // converted text took the script's name left behind.
    home.write("YMS/BankBackup/S/sunrise.yms", kScript);
    QFile::remove(home.file("YMS/Bank/S/sunrise.yms"));
    home.write("YMS/Bank/S/sunrise.tmp", "00000: ~ 266");
    home.write("YMS/BankBackup/M/moon.yms", kScript);
    home.write("YMS/Bank/M/moon.tmp", "00000: ~ 266");
    // The backups of scripts renamed or deleted since their conversion: no
    // conversion was cut short, and the old scripts stay away.
    home.write("YMS/BankBackup/D/dawn.yms", kScript);
    home.write("YMS/Bank/E/evening.yms", "00000: ~ 266");
    home.write("YMS/BankBackup/N/night.yms", kScript);

    const ScreenConversionRun run = convertBankScripts(home.path(), {"sunrise.yms"}, kRightQhd, {}, "*.*");
    EXPECT_EQ(run.restored, (QStringList{"moon.yms", "sunrise.yms"}));
    EXPECT_EQ(run.converted, 1);
    EXPECT_EQ(home.read("YMS/BankBackup/S/sunrise.yms"), QByteArray(kScript));
    EXPECT_TRUE(home.read("YMS/Bank/S/sunrise.yms").startsWith("00000: ~ 266"));
    EXPECT_EQ(home.read("YMS/Bank/M/moon.yms"), QByteArray(kScript));
    EXPECT_FALSE(QFileInfo::exists(home.file("YMS/BankBackup/M/moon.yms")));
    EXPECT_FALSE(QFileInfo::exists(home.file("YMS/Bank/M/moon.tmp")));
    EXPECT_FALSE(QFileInfo::exists(home.file("YMS/Bank/S/sunrise.tmp")));
    EXPECT_FALSE(QFileInfo::exists(home.file("YMS/Bank/D/dawn.yms")));
    EXPECT_FALSE(QFileInfo::exists(home.file("YMS/Bank/N/night.yms")));
    EXPECT_EQ(home.read("YMS/BankBackup/D/dawn.yms"), QByteArray(kScript));
    EXPECT_EQ(home.read("YMS/BankBackup/N/night.yms"), QByteArray(kScript));
}

TEST_F(BankScripts, AFullDiskIsReportedWithThePathAndTheScriptStaysAsItWas)
{
    ScreenConversionRun run;
    {
        brenkolt::test::FileSizeLimit full(8);
        run = convertBankScripts(home.path(), {"sunrise.yms"}, kRightQhd, {}, "*.*");
    }
    EXPECT_EQ(run.converted, 0);
    ASSERT_FALSE(run.failures.isEmpty());
    EXPECT_TRUE(run.failures.first().path.contains(QStringLiteral("sunrise")));
    EXPECT_FALSE(run.failures.first().reason.isEmpty());
    EXPECT_EQ(home.read("YMS/Bank/S/sunrise.yms"), QByteArray(kScript));
    EXPECT_FALSE(QFileInfo::exists(home.file("YMS/BankBackup/S/sunrise.yms")));

    // A log that cannot be made stops the run before any script, with its path.
    home.write("YMS/ScreenConverted.Log", "");
    QFile::remove(home.file("YMS/ScreenConverted.Log"));
    QDir().mkpath(home.file("YMS/ScreenConverted.Log/x"));
    run = convertBankScripts(home.path(), {"sunrise.yms"}, kRightQhd, {}, "*.*");
    EXPECT_FALSE(run.logCreated);
    ASSERT_EQ(run.failures.size(), 1);
    EXPECT_TRUE(run.failures.first().path.endsWith(QStringLiteral("ScreenConverted.Log")));
    EXPECT_FALSE(run.failures.first().reason.isEmpty());
    EXPECT_EQ(home.read("YMS/Bank/S/sunrise.yms"), QByteArray(kScript));
}

} // namespace
} // namespace brenkolt::playlist
