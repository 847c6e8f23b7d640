// A settings file that a crash emptied or cut: the real program started on it
// says so, and its Exit writes the options the file lacked as a new program
// folder has them. The program still hears the keyboard, runs its scripts,
// beeps and shows the beat.

#include "tests/journey/ui/journey_fixture.h"

namespace brenkolt::test {
namespace {

class DamagedSettings : public Journey {
protected:
    QString settingsFile() const { return home.file(QStringLiteral("BrenkoltV13.ini")); }

    QList<QByteArray> settingsLines() const
    {
        QList<QByteArray> lines = readFileBytes(settingsFile()).split('\n');
        if (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        return lines;
    }

    // The real program started on the folder: its note of the damaged file
    // answered, its main window closed by the title bar, which runs Exit.
    void startAndLeave(X11Clients& x, const char* which)
    {
        SCOPED_TRACE(which);
        RealStart program(home.path(), display, runtime.path());
        QStringList titles;
        ClientWindow mainWindow;
        bool answered = false;
        const QStringList messageTitles = {QStringLiteral("Note"), QStringLiteral("Message"),
                                           QStringLiteral("Brenkolt"), QStringLiteral("Warning")};
        ASSERT_TRUE(waitUntil([&] {
            for (const ClientWindow& w : x.stacking()) {
                if (w.pid != program.pid() || !w.viewable)
                    continue;
                if (!titles.contains(w.title))
                    titles << w.title;
                if (messageTitles.contains(w.title.trimmed())) {
                    x.close(w.id); // the message's close box, as OK
                    answered = true;
                }
                if (w.title.startsWith(QLatin1String("Brenkolt V")))
                    mainWindow = w;
            }
            return (answered && mainWindow.id != 0) || !program.running();
        }, kRealStartWaitMs)) << qPrintable(titles.join('|')) << qPrintable(program.output());
        EXPECT_TRUE(answered) << "the start said nothing of the damaged file: " << qPrintable(titles.join('|'));
        ASSERT_TRUE(waitForSteadyContents(x, mainWindow.id)) << "the main window was never drawn whole";
        x.close(mainWindow.id);
        EXPECT_TRUE(program.waitForEnd(kRealEndWaitMs)) << "the process did not end on Exit";
        EXPECT_EQ(program.exitCode(), 0) << qPrintable(program.output());
    }
};

TEST_F(DamagedSettings, AnEmptiedOrCutFileLeavesWhatItLacksOnAsANewFolderHasIt)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    // The evening's settings with the options a new folder has off switched
    // off, and those it has on left on.
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen()) << qPrintable(display);
    click(&main(), "BitBtn8"); // "Exit"
    ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; })) << "Exit did not end the program";
    for (const platform::ProcessInfo& started : program->desktop().startedProcesses())
        program->desktop().terminateProcess(started.pid);
    program.reset();
    const QList<QByteArray> complete = settingsLines();
    ASSERT_EQ(complete.size(), 127);

    // Line by line, what a new program folder's file makes the program
    // write: "Set FNR", "Input" and "Mfd" on, "Beep", "Script" and "Beat On"
    // on, and no Next Song trigger learnt.
    const QList<QPair<int, QByteArray>> startValues = {
        {39, "1"}, {41, "1"}, {42, "1"}, {77, "1"}, {82, "1"}, {103, "1"}, {121, "F0..."}};

    for (const int kept : {0, 60}) {
        SCOPED_TRACE(kept);
        QByteArray cut;
        for (int n = 0; n < kept; ++n)
            cut += complete.at(n) + '\n';
        writeFileBytes(settingsFile(), cut);
        startAndLeave(x, kept == 0 ? "an emptied file" : "a file cut after line 60");
        if (HasFatalFailure())
            return;
        const QList<QByteArray> written = settingsLines();
        ASSERT_EQ(written.size(), 127);
        for (int n = 1; n <= kept; ++n)
            EXPECT_EQ(written.at(n - 1), complete.at(n - 1)) << "line " << n << " the file had";
        for (const auto& [line, value] : startValues) {
            if (line > kept) {
                EXPECT_EQ(written.at(line - 1).trimmed(), value) << "line " << line;
            }
        }
        EXPECT_EQ(readFileBytes(settingsFile() + QStringLiteral(".bak")), cut);
        // The evening's file again for the next cut.
        QByteArray whole;
        for (const QByteArray& line : complete)
            whole += line + '\n';
        writeFileBytes(settingsFile(), whole);
    }
}

} // namespace
} // namespace brenkolt::test
