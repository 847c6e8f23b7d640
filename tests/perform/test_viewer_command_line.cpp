// Command lines, book lines, viewer start and the /proc process test.

#include "perform/call_pages_picture.h"
#include "perform/process_test.h"
#include "perform/viewer_command_line.h"
#include "tests/perform/viewers_fixture.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFile>

namespace brenkolt::test {
namespace {

using perform::splitBookLine;
using perform::splitCommandLine;

// Tests how a viewer's command line is taken apart and what happens when it is run. The splitting
// functions are plain text functions checked with tables of cases. RunExternalProgram gets whole
// lines and is judged by the processes the desktop recorded and the notes the host collected. The
// process test and the picture's installation work in a temporary folder, so neither depends on
// what runs or is installed on the machine.
TEST(ViewerCommandLine, SplitsQuotedAndBlankSeparatedTokens)
{
    struct Case {
        QString line;
        QString program;
        QStringList arguments;
    };
    // Quotes keep a name with blanks together and are dropped from the result, and several blanks
    // count as one separator. An empty pair of quotes still takes the program's place, so "/x"
    // stays an argument and does not become the program.
    const Case cases[] = {
        {QStringLiteral("\"/opt/My Viewer/view\" \"/home/u/PDF/Song A.pdf\""), QStringLiteral("/opt/My Viewer/view"),
         {QStringLiteral("/home/u/PDF/Song A.pdf")}},
        {QStringLiteral("\"/opt/view\"  -page 7 \"/pdf/Song.pdf\""), QStringLiteral("/opt/view"),
         {QStringLiteral("-page"), QStringLiteral("7"), QStringLiteral("/pdf/Song.pdf")}},
        {QStringLiteral("evince /tmp/a.pdf"), QStringLiteral("evince"), {QStringLiteral("/tmp/a.pdf")}},
        {QStringLiteral("\"\" \"/x\""), QString(), {QStringLiteral("/x")}},
        {QStringLiteral("   "), QString(), {}},
    };
    for (const Case& c : cases) {
        const perform::CommandLineParts parts = splitCommandLine(c.line);
        EXPECT_EQ(parts.program, c.program) << c.line.toStdString();
        EXPECT_EQ(parts.arguments, c.arguments) << c.line.toStdString();
    }
}

TEST(ViewerCommandLine, BookLineSplitsBeforeDriveLetterOrAtNativePath)
{
    struct Case {
        QString line, options, pdf;
    };
    // The options keep their blanks, also the one just before the path. A line without a path is
    // all options and leaves pdfPath empty.
    const Case cases[] = {
        {QStringLiteral(" -page 12 E:\\PDF\\Song.pdf"), QStringLiteral(" -page 12 "), QStringLiteral("E:\\PDF\\Song.pdf")},
        {QStringLiteral(" -page 12 /home/u/PDF/Song.pdf"), QStringLiteral(" -page 12 "),
         QStringLiteral("/home/u/PDF/Song.pdf")},
        // A colon inside a native path does not count as a drive.
        {QStringLiteral(" --page=3 /pdf/Live: Part 1.pdf"), QStringLiteral(" --page=3 "),
         QStringLiteral("/pdf/Live: Part 1.pdf")},
        {QStringLiteral("nothing here"), QStringLiteral("nothing here"), QString()},
    };
    for (const Case& c : cases) {
        const perform::BookLine book = splitBookLine(c.line);
        EXPECT_EQ(book.options, c.options) << c.line.toStdString();
        EXPECT_EQ(book.pdfPath, c.pdf) << c.line.toStdString();
    }
}

TEST(ViewerCommandLine, ExtractNameFromPathTakesTextAfterLastSeparator)
{
    EXPECT_EQ(perform::ExtractNameFromPath(QStringLiteral("C:\\Viewer\\View.exe")), QStringLiteral("View.exe"));
    EXPECT_EQ(perform::ExtractNameFromPath(QStringLiteral("/usr/bin/okular")), QStringLiteral("okular"));
    // A name without any separator gives an empty text, not the name itself.
    EXPECT_EQ(perform::ExtractNameFromPath(QStringLiteral("okular")), QString());
}

// Puts a real program file and a real document into the home folder, because RunExternalProgram
// refuses a line when either is missing. The constructor's body runs after the members are built,
// so it can use home although that is declared further down.
class RunExternalProgramTest : public ViewersTest {
protected:
    RunExternalProgramTest()
    {
        home.write(QStringLiteral("bin/view"), "#!/bin/sh\n");
        QFile::setPermissions(home.file(QStringLiteral("bin/view")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        home.write(QStringLiteral("PDF/Song A.pdf"), "%PDF");
    }
    QString program() const { return home.file(QStringLiteral("bin/view")); }
    QString document() const { return home.file(QStringLiteral("PDF/Song A.pdf")); }

    TempHome home;
};

TEST_F(RunExternalProgramTest, StartsProgramWithArgumentsUnchanged)
{
    host.showMainWindowOnExit = true;
    const QString line = QStringLiteral("\"%1\"  -page 7 \"%2\"").arg(program(), document());
    EXPECT_TRUE(viewers.RunExternalProgram(line, QStringLiteral("PDF")));
    ASSERT_EQ(desktop.startedProcesses().size(), 1);
    // The quotes and the double blank are gone, while "-page" and "7" arrive as they were, in
    // their order and before the document.
    EXPECT_EQ(desktop.calls().constLast(),
              QStringLiteral("startProcess %1 -page 7 %2").arg(program(), document()));
    EXPECT_EQ(host.mainShows, 1);
    EXPECT_TRUE(host.notes.isEmpty());
}

TEST_F(RunExternalProgramTest, MissingProgramOrDocumentGivesTimedNoteAndStartsNothing)
{
    struct Case {
        QString line, key, parameter;
    };
    const QString missingProgram = home.file(QStringLiteral("bin/none"));
    const QString missingDocument = home.file(QStringLiteral("PDF/None.pdf"));
    // Key 2382 goes with a missing program and 2289 with a missing document, each with the path
    // that was not found. When the line names none, the parameter is empty, as in the last two
    // cases.
    const Case cases[] = {
        {QStringLiteral("\"%1\" \"%2\"").arg(missingProgram, document()), QStringLiteral("2382"), missingProgram},
        {QStringLiteral("\"%1\" \"%2\"").arg(program(), missingDocument), QStringLiteral("2289"), missingDocument},
        {QStringLiteral("\"%1\"").arg(program()), QStringLiteral("2289"), QString()},
        {QStringLiteral("\"\" \"%1\"").arg(document()), QStringLiteral("2382"), QString()},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that exactly one note is expected and at(0) belongs to the
        // current line.
        host.notes.clear();
        host.noteMs.clear();
        EXPECT_FALSE(viewers.RunExternalProgram(c.line, QStringLiteral("PDF"))) << c.line.toStdString();
        ASSERT_EQ(host.notes.size(), 1) << c.line.toStdString();
        EXPECT_EQ(host.notes.at(0).key, c.key);
        EXPECT_EQ(host.notes.at(0).p1, c.parameter);
        EXPECT_EQ(host.noteMs.at(0), 6000);
    }
    EXPECT_TRUE(desktop.startedProcesses().isEmpty());
}

TEST(ProcessTest, MatchesExecutableByFileNameOrFullPathIgnoringCase)
{
    TempHome home;
    // The length is given because the text holds zero bytes, at which the array would otherwise
    // end: 15 characters and a zero, then 6 and a zero, make 23.
    home.write(QStringLiteral("proc/42/cmdline"), QByteArray("/usr/bin/Okular\0--page\0", 23));
    home.write(QStringLiteral("proc/self/cmdline"), QByteArray("/usr/bin/selfish\0", 17));
    // Process 43 has no cmdline, only an exe link, so "docview" can be found only through the name
    // the link points to. The target itself need not exist.
    QDir().mkpath(home.file(QStringLiteral("proc/43")));
    QFile::link(QStringLiteral("/opt/viewers/docview"), home.file(QStringLiteral("proc/43/exe")));
    const QString proc = home.file(QStringLiteral("proc"));
    EXPECT_TRUE(perform::IsProcessRunning(QStringLiteral("OKULAR"), proc));
    EXPECT_TRUE(perform::IsProcessRunning(QStringLiteral("/usr/bin/okular"), proc));
    EXPECT_TRUE(perform::IsProcessRunning(QStringLiteral("docview"), proc));
    EXPECT_FALSE(perform::IsProcessRunning(QStringLiteral("selfish"), proc)); // not a process folder
    EXPECT_FALSE(perform::IsProcessRunning(QStringLiteral("evince"), proc));
    // An empty name must match nothing, or a viewer that is not set up would count as running.
    EXPECT_FALSE(perform::IsProcessRunning(QString(), proc));
}

TEST(CallPagesPicture, InstalledWhenMissingAndKeptWhenPresent)
{
    TempHome home;
    ASSERT_TRUE(perform::InstallCallPagesPicture(home.path()));
    const QByteArray shipped = home.read(QStringLiteral("WorkSt/Picture/mouse.jpg"));
    // FF D8 are the two bytes that open a JPEG file, so a real picture was written and not an
    // empty file.
    EXPECT_TRUE(shipped.startsWith("\xFF\xD8"));
    // Stands for a picture of the user's own: the second call has to report success and still
    // leave these three bytes alone.
    home.write(QStringLiteral("WorkSt/Picture/mouse.jpg"), "own");
    ASSERT_TRUE(perform::InstallCallPagesPicture(home.path()));
    EXPECT_EQ(home.read(QStringLiteral("WorkSt/Picture/mouse.jpg")), QByteArray("own"));
}

} // namespace
} // namespace brenkolt::test
