// Portable mode: the bank count, the drive question and exactly which stored
// lines move to the stick's drive.

#include "app/portable_mode.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace brenkolt::app {
namespace {

// Runs portable mode against a temporary folder that plays the stick, with every message and
// question recorded here and answered from one flag. A test writes LastConfig.ini, numbered
// configuration files and the main ini, calls runPortableMode, and compares messages, outcome and
// file bytes. The outcome also carries the previous and the new drive, which moveBookLinks needs
// afterwards to rewrite the links in the .bok files. The last group repeats the run while the
// folder refuses writes.
class RecordingPrompts : public foundation::StartupPrompts {
public:
    void ShowMessage(const QString& text) override { messages << text; }
    // Boxes land in the same list as plain messages, so a count of messages covers both, in the
    // order shown.
    void ShowBox(const QString& title, const QString& text) override { messages << title + QLatin1Char('|') + text; }
    bool Confirm(const QString& title, const QString& text) override
    {
        questions << title + QLatin1Char('|') + text;
        return answer;
    }
    QStringList messages;
    QStringList questions;
    // One answer serves every question of a run, so it has to be set before runPortableMode is
    // called.
    bool answer = true;
};

// Ends every line with CR LF, the last one too, since the results are compared with the files byte
// for byte.
QByteArray joinLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// Stored paths live on fake drives "/drv/<letter>/"; the program's own drive is
// the temporary program folder.
class PortableTest : public ::testing::Test {
protected:
    PortableTest()
    {
        m_env.programDir = m_home.path();
        // The program folder is its own drive here, so a moved path is simply this folder followed
        // by the rest of the old path.
        m_env.programDrive = m_home.path();
        m_env.bankCountText = QStringLiteral(" banks in ");
        // Each entry is a drive, a colon and its kind. The kind decides whether workstation
        // folders move too, which is why one test replaces this list.
        m_env.driveList = {QStringLiteral("/: Hard disk"), drive() + QStringLiteral(": USB/Floppy")};
        const QString programDrive = m_home.path();
        // Maps a path to its drive root, with the trailing slash: "/drv/E/Brk/Bank" gives the
        // seven characters "/drv/E/". A shorter "/drv/E" has no complete root and gives an empty
        // string, as does a path on neither kind of drive. The folder name is captured by value,
        // so the function does not lean on the fixture.
        m_env.driveRoot = [programDrive](const QString& path) -> QString {
            if (path.startsWith(programDrive))
                return programDrive;
            if (path.startsWith(QLatin1String("/drv/")) && path.size() >= 7)
                return path.left(7);
            return {};
        };
        // Makes filler such as "line1" count as no folder, so those lines have to come through a
        // move unchanged.
        m_env.folderIsSet = [](const QString& path) { return path.startsWith(QLatin1Char('/')); };
    }

    // The folder path ends in a slash, which the drive list and the question leave out.
    QString drive() const { return m_home.path().chopped(1); }
    // The rest must come without a leading slash, because the folder path already ends in one.
    QString onStick(const QString& rest) const { return m_home.path() + rest; }

    void writeConfig(int n, const QStringList& lines)
    {
        m_home.write(QString::number(n) + QStringLiteral("_DirectoryV13.ini"), joinLines(lines));
    }

    // Builds 15 lines: the database folder at index 0, the computer's folders at 1 to 7 and the
    // workstation's at 8 to 14. The order within the two groups differs: Audio comes before Style
    // for the computer and after it for the workstation, so index 13 is the workstation's Text and
    // index 6 the computer's.
    static QStringList configLines(const QString& computer, const QString& workstation)
    {
        QStringList lines{computer + QStringLiteral("DB")};
        for (const char* f : {"Bank", "Midi", "Audio", "Style", "Mpad", "Text", "Playlist"})
            lines << computer + QLatin1String(f);
        for (const char* f : {"Bank", "Midi", "Style", "Audio", "Mpad", "Text", "Playlist"})
            lines << workstation + QLatin1String(f);
        return lines;
    }

    // Gives 25 lines, numbered from 1 in their text but indexed from 0. Index 9 holds a viewer
    // program, 11 a documents folder and 18 the PDF folder; the others are filler that shows
    // whether a move touches a wrong line.
    QStringList mainLines(const QString& pdfFolder) const
    {
        QStringList lines;
        for (int i = 1; i <= 25; ++i)
            lines << QStringLiteral("line%1").arg(i);
        lines[9] = QStringLiteral("/drv/C/Viewer/pdfview.EXE");
        lines[11] = QStringLiteral("/drv/C/Docs/notes");
        lines[18] = pdfFolder;
        return lines;
    }

    test::TempHome m_home;
    PortableEnvironment m_env;
    RecordingPrompts m_prompts;
};

TEST(PortableNameTest, RecognisesThePortableExecutableInAnyCase)
{
    // The extension is optional and case is ignored, but the name must match to its end:
    // "brenkoltusbx" is refused.
    EXPECT_TRUE(isPortableExecutable(QStringLiteral("/media/stick/BrenkoltUsb.exe")));
    EXPECT_TRUE(isPortableExecutable(QStringLiteral("/media/stick/BRENKOLTUSB.EXE")));
    EXPECT_TRUE(isPortableExecutable(QStringLiteral("/media/stick/brenkoltusb")));
    EXPECT_FALSE(isPortableExecutable(QStringLiteral("/opt/brenkolt/brenkolt")));
    EXPECT_FALSE(isPortableExecutable(QStringLiteral("/opt/brenkoltusbx")));
    EXPECT_EQ(portableCaption(QStringLiteral("Brenkolt V1.4.4 - Brenkolt")),
              QStringLiteral("BrenkoltUsb V1.4.4 - BrenkoltUsb"));
}

TEST_F(PortableTest, CountsTheStickBanksAndMovesEveryFolderOfAStick)
{
    m_home.write(QStringLiteral("LastConfig.ini"), "1\r\n");
    writeConfig(1, configLines(QStringLiteral("/drv/E/Brk/"), QStringLiteral("/drv/E/Ws/")));
    // A second configuration that LastConfig.ini does not name, on yet another drive, to show that
    // the move covers it as well.
    writeConfig(7, configLines(QStringLiteral("/drv/F/Brk/"), QStringLiteral("/drv/F/Ws/")));
    // One bank in a subfolder with an upper-case extension and one directly in the bank folder
    // must both count, giving 2. They lie on the stick although the configuration still names
    // /drv/E, so the count has to look at the folder's place on the program's drive.
    m_home.write(QStringLiteral("Brk/Bank/Pop/A.RGT"), "x");
    m_home.write(QStringLiteral("Brk/Bank/b.rgt"), "x");
    m_home.write(QStringLiteral("BrenkoltV13.ini"), joinLines(mainLines(QStringLiteral("/drv/E/PDF"))));

    // The last argument is true for a restart; with false the bank count is shown.
    const PortableOutcome outcome = runPortableMode(m_env, m_prompts, false);

    ASSERT_EQ(m_prompts.messages.size(), 1);
    EXPECT_EQ(m_prompts.messages.first(), QStringLiteral("2 banks in ") + onStick(QStringLiteral("Brk/Bank")));
    // Asked once for the whole move, not once for each configuration file.
    EXPECT_EQ(m_prompts.questions,
              QStringList({QStringLiteral("Question|Change configuration to the drive ") + drive() + QStringLiteral(" ?")}));
    EXPECT_TRUE(outcome.driveChanged);
    EXPECT_FALSE(outcome.terminate);
    EXPECT_TRUE(outcome.showImportGuide);

    // The stick is no hard disk: workstation folders move as well.
    EXPECT_EQ(m_home.read(QStringLiteral("7_DirectoryV13.ini")),
              joinLines(configLines(onStick(QStringLiteral("Brk/")), onStick(QStringLiteral("Ws/")))));
    // Both the PDF folder and the documents folder move, though they were on different drives,
    // while the viewer's path at index 9 stays on /drv/C.
    QStringList expectedMain = mainLines(onStick(QStringLiteral("PDF")));
    expectedMain[11] = onStick(QStringLiteral("Docs/notes"));
    EXPECT_EQ(m_home.read(QStringLiteral("BrenkoltV13.ini")), joinLines(expectedMain));
}

TEST_F(PortableTest, OnAHardDiskOnlyTheComputerFoldersMove)
{
    // With the program's own drive listed as a hard disk, the workstation folders on /drv/G belong
    // to another medium and must keep their paths.
    m_env.driveList = {drive() + QStringLiteral(": Hard disk")};
    m_home.write(QStringLiteral("LastConfig.ini"), "0\r\n");
    writeConfig(0, configLines(QStringLiteral("/drv/E/Brk/"), QStringLiteral("/drv/G/Ws/")));
    m_home.write(QStringLiteral("BrenkoltV13.ini"), joinLines(mainLines(QStringLiteral("/drv/E/PDF"))));

    EXPECT_TRUE(runPortableMode(m_env, m_prompts, true).driveChanged);
    EXPECT_TRUE(m_prompts.messages.isEmpty()); // restart: no bank count
    EXPECT_EQ(m_home.read(QStringLiteral("0_DirectoryV13.ini")),
              joinLines(configLines(onStick(QStringLiteral("Brk/")), QStringLiteral("/drv/G/Ws/"))));
}

TEST_F(PortableTest, EqualComputerAndWorkstationFolderRefusesThatFile)
{
    m_home.write(QStringLiteral("LastConfig.ini"), "0\r\n");
    QStringList clash = configLines(QStringLiteral("/drv/E/Brk/"), QStringLiteral("/drv/E/Ws/"));
    clash[13] = QStringLiteral("/drv/E/Brk/Text"); // workstation text == computer text after the move
    writeConfig(0, clash);
    // A second file without a clash shows that the refusal holds for one file and does not stop
    // the others.
    writeConfig(2, configLines(QStringLiteral("/drv/E/Brk/"), QStringLiteral("/drv/E/Ws/")));

    runPortableMode(m_env, m_prompts, true);
    // The whole file keeps its bytes, including the lines that had no clash of their own.
    EXPECT_EQ(m_home.read(QStringLiteral("0_DirectoryV13.ini")), joinLines(clash));
    EXPECT_EQ(m_prompts.messages,
              QStringList({QStringLiteral("A \"Brenkolt\" and a \"USB\" directory are the same. No drive customization.")}));
    EXPECT_EQ(m_home.read(QStringLiteral("2_DirectoryV13.ini")),
              joinLines(configLines(onStick(QStringLiteral("Brk/")), onStick(QStringLiteral("Ws/")))));
}

TEST_F(PortableTest, PdfFolderAlreadyOnTheProgramDriveAsksNothing)
{
    m_home.write(QStringLiteral("LastConfig.ini"), "0\r\n");
    const QStringList config = configLines(QStringLiteral("/drv/E/Brk/"), QStringLiteral("/drv/E/Ws/"));
    writeConfig(0, config);
    // The PDF folder in the main file decides: it is on the program's drive, so no question comes,
    // even though the configuration still points to /drv/E.
    m_home.write(QStringLiteral("BrenkoltV13.ini"), joinLines(mainLines(onStick(QStringLiteral("PDF")))));

    const PortableOutcome outcome = runPortableMode(m_env, m_prompts, true);
    EXPECT_TRUE(m_prompts.questions.isEmpty());
    EXPECT_FALSE(outcome.driveChanged);
    EXPECT_EQ(m_home.read(QStringLiteral("0_DirectoryV13.ini")), joinLines(config));
}

TEST_F(PortableTest, AnsweringNoChangesNothing)
{
    // No main file is written here, so no PDF folder can settle whether to ask.
    m_prompts.answer = false;
    m_home.write(QStringLiteral("LastConfig.ini"), "0\r\n");
    const QStringList config = configLines(QStringLiteral("/drv/E/Brk/"), QStringLiteral("/drv/E/Ws/"));
    writeConfig(0, config);

    const PortableOutcome outcome = runPortableMode(m_env, m_prompts, true);
    EXPECT_EQ(m_prompts.questions.size(), 1); // proposed from the drive list: the stick is USB
    EXPECT_FALSE(outcome.driveChanged);
    EXPECT_EQ(m_home.read(QStringLiteral("0_DirectoryV13.ini")), joinLines(config));
}

TEST_F(PortableTest, NoBanksShowsZeroAndMissingLastConfigIsCreated)
{
    writeConfig(0, configLines(QStringLiteral("/drv/E/Brk/"), QStringLiteral("/drv/E/Ws/")));
    m_prompts.answer = false;
    const PortableOutcome outcome = runPortableMode(m_env, m_prompts, false);
    // The missing file is created with configuration 0, which exists, so the run can go on.
    EXPECT_EQ(m_home.read(QStringLiteral("LastConfig.ini")).trimmed(), QByteArray("0"));
    ASSERT_FALSE(m_prompts.messages.isEmpty());
    EXPECT_TRUE(m_prompts.messages.first().startsWith(QStringLiteral("0 banks in ")));
    EXPECT_TRUE(outcome.showImportGuide);
}

TEST_F(PortableTest, MissingConfigurationFileEndsTheProgram)
{
    m_home.write(QStringLiteral("LastConfig.ini"), "4\r\n");
    m_prompts.answer = false;
    const PortableOutcome outcome = runPortableMode(m_env, m_prompts, false);
    EXPECT_TRUE(outcome.terminate);
    ASSERT_FALSE(m_prompts.messages.isEmpty());
    // file() puts the folder in front of whatever text it gets, so it can build the whole message,
    // not just a path.
    EXPECT_EQ(m_prompts.messages.first(), m_home.file(QStringLiteral("4_DirectoryV13.ini not found! ")));
    // The number 4 is replaced by 0, so the next start no longer looks for the configuration that
    // is missing.
    EXPECT_EQ(m_home.read(QStringLiteral("LastConfig.ini")).trimmed(), QByteArray("0"));
}

TEST_F(PortableTest, BookLinksUnderThePreviousRootGetTheNewDrive)
{
    // Five links: a.bok and Sub/b.BOK lie under the old root and must change, also in a subfolder
    // and with an upper-case extension. The one already on the stick, the one on /drv/F and the
    // Windows path must keep every byte.
    m_home.write(QStringLiteral("PDF/a.bok"), " -page 3 /drv/E/PDF/Song.pdf\r\n");
    m_home.write(QStringLiteral("PDF/Sub/b.BOK"), " -page 1 /drv/E/PDF/Other.pdf\r\n");
    const QByteArray already = (QStringLiteral(" -page 2 ") + onStick(QStringLiteral("PDF/c.pdf")) + QStringLiteral("\r\n")).toUtf8();
    m_home.write(QStringLiteral("PDF/c.bok"), already);
    m_home.write(QStringLiteral("PDF/d.bok"), " -page 4 /drv/F/Books/Other.pdf\r\n");
    m_home.write(QStringLiteral("PDF/e.bok"), " -page 5 D:\\Scores\\Book.pdf\r\n");

    // Swaps just the leading root: "/drv/E/PDF/Song.pdf" becomes the stick's folder followed by
    // "PDF/Song.pdf". Both roots end in a slash, so none is lost or doubled.
    moveBookLinks(m_home.file(QStringLiteral("PDF")), QStringLiteral("/drv/E/"), m_home.path());
    EXPECT_EQ(m_home.read(QStringLiteral("PDF/d.bok")), QByteArray(" -page 4 /drv/F/Books/Other.pdf\r\n"));
    EXPECT_EQ(m_home.read(QStringLiteral("PDF/e.bok")), QByteArray(" -page 5 D:\\Scores\\Book.pdf\r\n"));
    EXPECT_EQ(m_home.read(QStringLiteral("PDF/a.bok")),
              (QStringLiteral(" -page 3 ") + onStick(QStringLiteral("PDF/Song.pdf")) + QStringLiteral("\r\n")).toUtf8());
    EXPECT_EQ(m_home.read(QStringLiteral("PDF/Sub/b.BOK")),
              (QStringLiteral(" -page 1 ") + onStick(QStringLiteral("PDF/Other.pdf")) + QStringLiteral("\r\n")).toUtf8());
    EXPECT_EQ(m_home.read(QStringLiteral("PDF/c.bok")), already);
}

TEST_F(PortableTest, BookLinksMoveWithThePreviousRootAlsoOnceItsVolumeIsGone)
{
    m_home.write(QStringLiteral("LastConfig.ini"), "1\r\n");
    writeConfig(1, configLines(QStringLiteral("/drv/E/Brk/"), QStringLiteral("/drv/E/Ws/")));
    m_home.write(QStringLiteral("BrenkoltV13.ini"), joinLines(mainLines(QStringLiteral("/drv/E/PDF"))));
    m_home.write(QStringLiteral("PDF/a.bok"), " -page 3 /drv/E/PDF/Song.pdf\r\n");
    const PortableOutcome outcome = runPortableMode(m_env, m_prompts, true);
    ASSERT_TRUE(outcome.driveChanged);
    EXPECT_EQ(outcome.previousDrive, QStringLiteral("/drv/E/"));

    // The old stick is unplugged: the mount table knows nothing of /drv/E any more.
    m_env.driveRoot = [](const QString&) { return QStringLiteral("/"); };
    // The old root comes from the outcome as text, so the links can still be matched when the
    // drive can no longer be looked up. The returned list holds one message for each file that
    // could not be written; empty means no failure.
    EXPECT_TRUE(moveBookLinks(m_home.file(QStringLiteral("PDF")), outcome.previousDrive, outcome.newDrive).isEmpty());
    EXPECT_EQ(m_home.read(QStringLiteral("PDF/a.bok")),
              (QStringLiteral(" -page 3 ") + onStick(QStringLiteral("PDF/Song.pdf")) + QStringLiteral("\r\n")).toUtf8());
}

// A program folder that refuses every write: read-only, and a one-byte file
// size that stops root as well (a full stick).
class PortableOnARefusingStick : public PortableTest {
protected:
    // May be called for several folders; each is noted, and the size limit is set up anew. Reading
    // and listing stay possible, so a run still finds its files. Files a test needs must be
    // written before the first call.
    void refuseWrites(const QString& folder)
    {
        m_readOnly << folder;
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        m_limit.emplace(1);
    }
    // Lifts the limit and gives the owner write access again. A second call finds no limit and an
    // empty list and changes nothing, so a test may call it before the destructor does.
    void allowWrites()
    {
        m_limit.reset();
        for (const QString& folder : std::as_const(m_readOnly))
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_readOnly.clear();
    }
    // Runs before the base class destroys m_home, so the temporary folder can be written again
    // when it is removed, also after an ASSERT has left the test early.
    ~PortableOnARefusingStick() override { allowWrites(); }

    QStringList files() const
    {
        // Hidden files are included so that a leftover temporary file would show, and sorting by
        // name lets two listings be compared directly. Subfolders are not entered.
        QStringList names = QDir(m_home.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        return names;
    }
    // The standard box of a file that could not be written: its whole path
    // and, on the next line, the system's reason.
    static void expectRefused(const QString& message, const QString& path)
    {
        const QString head = QStringLiteral("Directory or file no write access: ") + path + QLatin1Char('\n');
        EXPECT_TRUE(message.startsWith(head)) << qPrintable(message);
        // The reason's wording depends on the system, so the check is just that some text follows
        // the path.
        EXPECT_FALSE(message.mid(head.size()).trimmed().isEmpty()) << "no reason in: " << qPrintable(message);
    }

private:
    QStringList m_readOnly;
    std::optional<test::FileSizeLimit> m_limit;
};

TEST_F(PortableOnARefusingStick, AMissingLastConfigThatCannotBeWrittenIsSaidOnceWithPathAndReason)
{
    writeConfig(0, configLines(QStringLiteral("/drv/E/Brk/"), QStringLiteral("/drv/E/Ws/")));
    m_prompts.answer = false;
    // Taken after the test's own files are written and before writes are refused, so any
    // difference later comes from the run.
    const QStringList before = files();
    refuseWrites(m_home.path());
    const PortableOutcome outcome = runPortableMode(m_env, m_prompts, false);
    allowWrites();

    ASSERT_EQ(m_prompts.messages.size(), 2);
    expectRefused(m_prompts.messages[0], m_home.file(QStringLiteral("LastConfig.ini")));
    EXPECT_TRUE(m_prompts.messages[1].startsWith(QStringLiteral("0 banks in ")));
    // Configuration 0 exists, so a LastConfig.ini that cannot be written is reported but does not
    // end the program.
    EXPECT_FALSE(outcome.terminate);
    EXPECT_EQ(files(), before) << "nothing half-written is left behind";
}

TEST_F(PortableOnARefusingStick, LastConfigNamingAMissingConfigurationKeepsItsNumber)
{
    m_home.write(QStringLiteral("LastConfig.ini"), "4\r\n");
    m_prompts.answer = false;
    const QStringList before = files();
    refuseWrites(m_home.path());
    const PortableOutcome outcome = runPortableMode(m_env, m_prompts, false);
    allowWrites();

    ASSERT_EQ(m_prompts.messages.size(), 2);
    // Resetting the number to 0 is tried and refused before the missing configuration is reported,
    // hence this order.
    expectRefused(m_prompts.messages[0], m_home.file(QStringLiteral("LastConfig.ini")));
    EXPECT_EQ(m_prompts.messages[1], m_home.file(QStringLiteral("4_DirectoryV13.ini not found! ")));
    EXPECT_TRUE(outcome.terminate);
    // Compared untrimmed: a failed write must not even shorten the old content.
    EXPECT_EQ(m_home.read(QStringLiteral("LastConfig.ini")), QByteArray("4\r\n"));
    EXPECT_EQ(files(), before);
}

TEST_F(PortableOnARefusingStick, NeitherLastConfigNorConfigurationRepeatsTheSameFailure)
{
    m_prompts.answer = false;
    refuseWrites(m_home.path());
    runPortableMode(m_env, m_prompts, false);
    allowWrites();

    // Both the missing LastConfig.ini and the missing configuration call for writing a 0, but the
    // refusal is told once; the second message is about the configuration.
    ASSERT_EQ(m_prompts.messages.size(), 2);
    expectRefused(m_prompts.messages[0], m_home.file(QStringLiteral("LastConfig.ini")));
    EXPECT_TRUE(m_prompts.messages[1].endsWith(QStringLiteral("0_DirectoryV13.ini not found! ")));
    EXPECT_FALSE(QFile::exists(m_home.file(QStringLiteral("LastConfig.ini"))));
}

TEST_F(PortableOnARefusingStick, AnAcceptedMoveThatCannotBeWrittenNamesEachFileAndKeepsIt)
{
    m_home.write(QStringLiteral("LastConfig.ini"), "1\r\n");
    const QStringList config = configLines(QStringLiteral("/drv/E/Brk/"), QStringLiteral("/drv/E/Ws/"));
    writeConfig(1, config);
    const QByteArray mainFile = joinLines(mainLines(QStringLiteral("/drv/E/PDF")));
    m_home.write(QStringLiteral("BrenkoltV13.ini"), mainFile);
    m_home.write(QStringLiteral("PDF/a.bok"), " -page 3 /drv/E/PDF/Song.pdf\r\n");
    const QStringList before = files();

    refuseWrites(m_home.path());
    // Permissions hold for one directory, so the PDF folder needs its own call.
    refuseWrites(m_home.file(QStringLiteral("PDF")));
    const PortableOutcome outcome = runPortableMode(m_env, m_prompts, true);
    const QStringList bookProblems =
        moveBookLinks(m_home.file(QStringLiteral("PDF")), outcome.previousDrive, outcome.newDrive);
    allowWrites();

    // True although nothing could be written: it reports the accepted move, and the two drives in
    // the outcome still serve moveBookLinks.
    EXPECT_TRUE(outcome.driveChanged);
    ASSERT_EQ(m_prompts.messages.size(), 2);
    // The main file is tried before the configuration, and its failure does not keep the
    // configuration from being tried.
    expectRefused(m_prompts.messages[0], m_home.file(QStringLiteral("BrenkoltV13.ini")));
    expectRefused(m_prompts.messages[1], m_home.file(QStringLiteral("1_DirectoryV13.ini")));
    ASSERT_EQ(bookProblems.size(), 1);
    expectRefused(bookProblems[0], m_home.file(QStringLiteral("PDF/a.bok")));
    EXPECT_EQ(m_home.read(QStringLiteral("BrenkoltV13.ini")), mainFile);
    EXPECT_EQ(m_home.read(QStringLiteral("1_DirectoryV13.ini")), joinLines(config));
    EXPECT_EQ(m_home.read(QStringLiteral("PDF/a.bok")), QByteArray(" -page 3 /drv/E/PDF/Song.pdf\r\n"));
    EXPECT_EQ(files(), before);
    // files() lists just the program folder, so the PDF folder needs its own look for leftovers.
    EXPECT_EQ(QDir(m_home.file(QStringLiteral("PDF"))).entryList(QDir::Files), QStringList{QStringLiteral("a.bok")});
}

} // namespace
} // namespace brenkolt::app
