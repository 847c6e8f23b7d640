// The file-name cleaner on the evening's messy names: the scan guesses the
// rules, "Check" proposes the new names, "Rename List" renames the banks and
// has the song tables built anew; the playlists follow the banks, the
// program's own note of a renamed bank moves with it, and the end names the
// scores whose names no longer match their bank.

#include "tests/journey/ui/journey_fixture.h"

#include "songdb/ui/song_grid.h"
#include "sync/ui/tform14.h"
#include "tests/support/bank_builder.h"

#include <QCheckBox>
#include <QListWidget>

namespace brenkolt::test {
namespace {

struct Rename {
    QString from; // "/<sub-folder>/<bank>"
    QString to;   // the new file name
};

class Cleaner : public Journey {
protected:
    sync::ui::TForm14& cleaner() { return *windows().Form14; }

    // Scan, check and rename; the proposals as they were listed.
    QList<Rename> cleanTheBanks()
    {
        menu("MenuItem15"); // "Remove special charters"
        EXPECT_TRUE(waitUntil([&] { return cleaner().isVisible(); }));
        checkStep("cleaner opened");
        click(&cleaner(), "Button6"); // the bank folder
        click(&cleaner(), "Button2"); // scan
        checkStep("scanned");
        click(&cleaner(), "Button3"); // "Check"
        checkStep("checked");
        QList<Rename> renames;
        QListWidget* list = control<QListWidget>(&cleaner(), "ListBox1");
        for (int i = 0; list && i < list->count(); ++i) {
            const QString line = list->item(i)->text();
            const QString pair = line.section(QStringLiteral(": "), 1);
            renames << Rename{pair.section(QStringLiteral(" >> "), 0, 0), pair.section(QStringLiteral(" >> "), 1)};
        }
        watcher->answer(text("2434"), false); // the rebuild: choose a default bank?
        watcher->answer(text("2426"), false); // check the playlists against the banks?
        watcher->take();
        click(&cleaner(), "Button7"); // "Rename List"
        EXPECT_TRUE(waitUntil([&] { return !cleaner().isVisible(); }, 30000));
        expectNotBusyAfterClosing("the cleaner");
        checkStep("renamed");
        return renames;
    }

    QString bankFolder() { return settings().setup.bankFolder; }
};

TEST_F(Cleaner, RenamedBanksKeepTheirBytesAndThePlaylistsFollow)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    buildPlaylist(QStringLiteral("Alle"), QStringLiteral("OFF"));
    ASSERT_FALSE(HasFatalFailure());
    const QString playlist = playlistFile(QStringLiteral("Alle"));
    QMap<QString, QByteArray> before;
    for (const JourneySong& s : journeySongs())
        before.insert(QLatin1Char('/') + s.subDir + QLatin1Char('/') + s.bank,
                      readFileBytes(bankFolder() + QLatin1Char('/') + s.subDir + QLatin1Char('/') + s.bank));

    const QList<Rename> renames = cleanTheBanks();
    ASSERT_FALSE(renames.isEmpty()) << "the names with blanks and umlauts were not proposed";
    const QByteArray list = readFileBytes(playlist);
    for (const Rename& r : renames) {
        SCOPED_TRACE(qPrintable(r.from));
        const QString folder = r.from.section(QLatin1Char('/'), 0, -2);
        EXPECT_FALSE(QFile::exists(bankFolder() + r.from));
        EXPECT_EQ(readFileBytes(bankFolder() + folder + QLatin1Char('/') + r.to), before.value(r.from));
        EXPECT_TRUE(list.contains((QStringLiteral("I:/Bank") + folder + QLatin1Char('/') + r.to).toUtf8()))
            << list.constData();
        EXPECT_FALSE(list.contains((QStringLiteral("I:/Bank") + r.from).toUtf8()));
    }
    // The song list was built anew on the new names, read by a new start.
    ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; }));
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([&] { return main().songGrid()->model()->rowCount() > 0; }));
    for (const Rename& r : renames)
        EXPECT_GE(gridRow(r.to, 0), 0) << qPrintable(r.to) << '\n' << qPrintable(gridText());
}

// A renamed bank takes its note and its score along, so the rebuilt song list
// links each bank to its own documents.
TEST_F(Cleaner, ARenamedBanksNoteAndScoreMoveWithIt)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    const JourneySong& song = journeySongs().first(); // "Blue Moon" in "Balladen & Lieder"
    const QString notes = settings().setup.infoFolder + QLatin1Char('/') + song.subDir;
    QDir().mkpath(notes);
    writeFileBytes(notes + QLatin1Char('/') + song.title() + QStringLiteral(".rtf"), "{\\rtf1 Capo 2}");

    const QList<Rename> renames = cleanTheBanks();
    const QStringList said = watcher->take();
    const QString scores = settings().setup.pdfFolder + QLatin1Char('/');
    int moved = 0;
    for (const Rename& r : renames) {
        const QString oldTitle = r.from.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
        const QString newTitle = r.to.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
        if (oldTitle == newTitle)
            continue;
        ++moved;
        EXPECT_TRUE(QFile::exists(scores + newTitle + QStringLiteral(".pdf"))) << qPrintable(newTitle);
        EXPECT_FALSE(QFile::exists(scores + oldTitle + QStringLiteral(".pdf"))) << qPrintable(oldTitle);
        if (r.from == QLatin1Char('/') + song.subDir + QLatin1Char('/') + song.bank) {
            EXPECT_EQ(readFileBytes(notes + QLatin1Char('/') + newTitle + QStringLiteral(".rtf")), "{\\rtf1 Capo 2}")
                << "the note did not move with its bank";
            EXPECT_FALSE(QFile::exists(notes + QLatin1Char('/') + song.title() + QStringLiteral(".rtf")));
        }
    }
    ASSERT_GT(moved, 0);
    EXPECT_TRUE(said.join('\n').contains(QStringLiteral("Every listed file was renamed."))) << qPrintable(said.join('\n'));
}

} // namespace
} // namespace brenkolt::test
