// The import guide's lines in both languages and editions.

#include "songdb/import_guide.h"

#include <gtest/gtest.h>

namespace brenkolt::songdb {
namespace {

// The guide pads its lines with long runs of blanks. Giving the run as a number keeps the expected
// texts readable, and a run that is one blank longer or shorter still fails the comparison.
QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The first argument selects German, the second the portable edition. Lines are checked by index,
// so the fixed count of 23 is asserted before indexing: a line added or lost would shift the later
// ones.
TEST(ImportGuide, EditionLanguageAndBankFolder)
{
    const QString bank = QStringLiteral("/music/Usb1/Bank");
    QStringList lines = importGuideLines(false, false, bank);
    ASSERT_EQ(lines.size(), 23);
    // A keyboard type is refused before a configuration exists.
    EXPECT_EQ(lines[0], QStringLiteral("Create a new USBX configuration in the setup and then select your keyboard type. "
                                       "(X=USB number)") + blanks(53) + QStringLiteral(">> “Setup” button"));
    EXPECT_EQ(lines[2], bank);
    EXPECT_EQ(lines[8], QStringLiteral(" ") + bank);
    EXPECT_EQ(lines[12], QStringLiteral(" ") + bank);
    EXPECT_EQ(lines[18], QStringLiteral(" only non-nested subdirectories exist. e.g. “\\Bank\\Aa-Az”, “\\Bank\\Ba-Bz”, "
                                        "“\\Bank\\Ca-Cz” etc.") + blanks(62) + QStringLiteral(">>  “Sync Comp.<>Workst.” Button"));
    EXPECT_TRUE(lines[22].startsWith(QStringLiteral(" Please answer")));
    // The guide names the tools of this program, on this system.
    for (bool german : {false, true}) {
        // Both languages are searched, in the edition that is not portable; the offending line is
        // printed on failure.
        for (const QString& line : importGuideLines(german, false, bank)) {
            EXPECT_FALSE(line.contains(QStringLiteral("Windows"))) << qPrintable(line);
            EXPECT_FALSE(line.contains(QStringLiteral("Memu"))) << qPrintable(line);
        }
    }
    EXPECT_TRUE(lines[11].contains(QStringLiteral("“Menu/Batch Processing/Create directories/assign files”")));

    // The portable edition shows the second line instead of the first.
    lines = importGuideLines(false, true, bank);
    ASSERT_EQ(lines.size(), 23);
    // Two blanks follow the >> here, but one in the other edition's first line.
    EXPECT_EQ(lines[0], QStringLiteral("Select your keyboard in the setup.") + blanks(167) + QStringLiteral(">>  “Setup” button"));
    EXPECT_EQ(lines[1], QStringLiteral("Then copy your registrations to the non-nested subdirectories below to:"));

    const QString unset = QStringLiteral("The directories have not yet been stored in the setup!");
    // The text >> stands for a folder not set in the setup; a notice then replaces the path at the
    // same three places, with the same indent.
    lines = importGuideLines(false, false, QStringLiteral(">>"));
    EXPECT_EQ(lines[2], unset);
    EXPECT_EQ(lines[8], QStringLiteral(" ") + unset);
    EXPECT_EQ(lines[12], QStringLiteral(" ") + unset);

    lines = importGuideLines(true, false, QStringLiteral(">>"));
    ASSERT_EQ(lines.size(), 23);
    // German has two runs of blanks in this line, one on each side of the bracketed hint, where
    // English has one run after it.
    EXPECT_EQ(lines[0], QStringLiteral("Erstellen Sie im Setup eine neue USBX Konfiguration und wählen dann Ihren "
                                       "Keyboard Type.") + blanks(3) + QStringLiteral("(X=USB-Nummer)") + blanks(49)
                            + QStringLiteral(">>  Taster “Setup”"));
    EXPECT_EQ(lines[2], QStringLiteral("Die Verzeichnisse wurden noch nicht im Setup hinterlegt!"));
    EXPECT_EQ(lines[8], QStringLiteral("  Die Verzeichnisse wurden noch nicht im Setup hinterlegt!"));
    EXPECT_EQ(lines[11], QStringLiteral("  2.1  Erstellen Sie mit der \"Brenkolt\" Funktion \"Menu/Batch Processing/Create "
                                        "directories/assign files\" Ihre Verzeichnisstruktur unter:") + blanks(42)
                             + QStringLiteral(">> Taster \"Create directory and Copy files\""));
    lines = importGuideLines(true, true, bank);
    EXPECT_EQ(lines[0], QStringLiteral("Wählen Sie im Setup Ihr Keyboard aus.") + blanks(177) + QStringLiteral(">>  Taster “Setup”"));
    EXPECT_EQ(lines[8], QStringLiteral("  ") + bank);
    EXPECT_EQ(lines.size(), 23);
}

} // namespace
} // namespace brenkolt::songdb
