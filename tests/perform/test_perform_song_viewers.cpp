// The documents of a performed song: book links, a book file that cannot be
// read, and a MIDI text whose player shows no window.

#include "tests/perform/perform_song_fixture.h"

namespace brenkolt::test {
namespace {

class PerformSongViewers : public PerformSongTest {
protected:
    void performBank(const QByteArray& pdf, const QByteArray& txt = "Not set")
    {
        SongTableBuilder tables;
        SongBank bank;
        bank.subDir = "Pop";
        bank.file = "Song.RGT";
        bank.pdf = pdf;
        tables.bank(bank);
        openTables(tables, {{1, "TXT", txt}});
        settings.setup.useSysEx = true; // SysEx: no folder note
        goToSong(1);
        performer->performCurrentRow();
    }
};

TEST_F(PerformSongViewers, BookLinkStartsTheViewerWithItsOptionsAndThePdfItNames)
{
    const QString score = root + QStringLiteral("scores/Song.pdf");
    writeFile(QStringLiteral("scores/Song.pdf"));
    writeFile(QStringLiteral("pdf/Song.bok"), " -page 5 " + score.toUtf8() + "\r\n");
    performBank("Song.bok");

    EXPECT_EQ(started(), QStringList{pdfViewer + QStringLiteral(" -page 5 ") + score});
    EXPECT_EQ(viewers->state().PdfTitle, QStringLiteral("Song.pdf"));
    EXPECT_EQ(state.PdfViewerCommand,
              QLatin1Char('"') + pdfViewer + QStringLiteral("\"  -page 5 \"") + score + QLatin1Char('"'));
    // The viewer's window shows the PDF's name, not the book's.
    EXPECT_EQ(viewers->state().ViewerWindowTitle, QStringLiteral("Song.pdf - Viewer"));
    EXPECT_TRUE(display.DisplayModeActive);
}

TEST_F(PerformSongViewers, UnreadableBookFileIsReportedAndNoViewerStarts)
{
    writeFile(QStringLiteral("pdf/Song.bok"), " -page 5 /x/Song.pdf\n");
    performer->setBookLineReader([](const QString&, QString&, QString& error) {
        error = QStringLiteral("Permission denied");
        return false;
    });
    performBank("Song.bok");

    EXPECT_EQ(host.shownKeys(), QStringList{QStringLiteral("Permission denied (Song.bok)")});
    EXPECT_TRUE(started().isEmpty());
    EXPECT_EQ(viewerHost.notes.value(0).key, QStringLiteral("2289")); // no document to open
    // Without a viewer the performance shows the call-pages window instead.
    EXPECT_TRUE(display.ScriptOnlyDisplayMode);
    EXPECT_TRUE(host.callPagesVisible);
}

TEST_F(PerformSongViewers, MidiTextCountsAsFoundOnceItsPlayerRuns)
{
    writeFile(QStringLiteral("doc/Song.mid"));
    viewersShowWindows = false;
    host.runningPrograms << QStringLiteral("docview");
    const qint64 before = clock.nowMs();
    performBank("Not set", "Song.mid");
    EXPECT_EQ(viewers->state().ViewerWindowTitle, QStringLiteral("*"));
    EXPECT_LT(clock.nowMs() - before, 100); // found at the first try
}

TEST_F(PerformSongViewers, WaitForAWindowThatNeverComesIsBounded)
{
    writeFile(QStringLiteral("doc/Song.txt"));
    viewersShowWindows = false;
    const qint64 before = clock.nowMs();
    performBank("Not set", "Song.txt");
    EXPECT_TRUE(performance.state.WordViewerStarted);
    EXPECT_TRUE(viewers->state().ViewerWindowTitle.isEmpty());
    const qint64 waited = clock.nowMs() - before;
    EXPECT_GE(waited, 51 * 10);
    EXPECT_LE(waited, 51 * 11 + 100);
}

// Viewers that separate the document's name by something else are found once
// the settings name that separator; the dashes stay accepted either way.
class ViewerTitleSeparator : public PerformSongViewers {
protected:
    QString titleFound(const char* suffix, const QString& setting)
    {
        writeFile(QStringLiteral("doc/Song.txt"));
        viewerTitleSuffix = QString::fromUtf8(suffix);
        if (!setting.isNull())
            viewers->setTitleSeparator([setting] { return setting; });
        performBank("Not set", "Song.txt");
        return viewers->state().ViewerWindowTitle;
    }
};

TEST_F(ViewerTitleSeparator, TheDefaultIsTheHyphen)
{
    EXPECT_EQ(titleFound(" | Viewer", QString()), QString());
}

TEST_F(ViewerTitleSeparator, AnEmptySettingCountsAsTheDefault)
{
    EXPECT_EQ(titleFound(" - Viewer", QStringLiteral("")), QStringLiteral("Song.txt - Viewer"));
}

TEST_F(ViewerTitleSeparator, AChangedSeparatorFindsItsViewer)
{
    EXPECT_EQ(titleFound(" | Viewer", QStringLiteral(" | ")), QStringLiteral("Song.txt | Viewer"));
}

TEST_F(ViewerTitleSeparator, DashesStayAcceptedAndTheHyphenGivesWay)
{
    EXPECT_EQ(titleFound(" \u2013 Viewer", QStringLiteral(" | ")), QStringLiteral("Song.txt \u2013 Viewer"));
}

TEST_F(ViewerTitleSeparator, TheHyphenIsNotFoundOnceReplaced)
{
    EXPECT_EQ(titleFound(" - Viewer", QStringLiteral(" | ")), QString());
}

} // namespace
} // namespace brenkolt::test
