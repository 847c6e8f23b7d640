// The stage: the real program's first start on an empty folder, the first
// configuration in Setup, the banks copied in and Create Database, then the
// evening's song list: filter, jump, and a memory double-clicked, which sends
// its FNR selection (bank MSB, bank LSB, program change on the Key/FNR
// channel) to the keyboard byte for byte and starts the viewer with the
// song's score.

#include "tests/journey/ui/journey_fixture.h"

#include "perform/performance_state.h"
#include "songdb/ui/song_grid.h"

#include <QAbstractItemModel>
#include <QFile>

namespace brenkolt::test {
namespace {

TEST_F(Journey, StageFromAnEmptyFolderToAPerformedMemory)
{
    // The first start of the real program on an empty program folder.
    startAndExitTheRealProgram("first start on an empty folder");
    ASSERT_TRUE(QFile::exists(home.file(QStringLiteral("BrenkoltV13.ini"))));

    // The same program in this process, over the same folder.
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    songdb::ui::SongGrid& grid = *main().songGrid();
    QAbstractItemModel& rows = *grid.model();

    // Filter and jump.
    const int allRows = rows.rowCount();
    type(control<QLineEdit>(&main(), "Edit1"), QStringLiteral("Moon"));
    EXPECT_TRUE(waitUntil([&] { return rows.rowCount() > 0 && rows.rowCount() < allRows; }))
        << rows.rowCount() << " of " << allRows;
    click(&main(), "Button5"); // "Clear filter"
    EXPECT_TRUE(waitUntil([&] { return rows.rowCount() == allRows; }));
    checkStep("filtered");

    // The jump box: a song number and "Jump" make that song the current row.
    const int snrColumn = columnOf(rows, "SNR");
    ASSERT_GE(snrColumn, 0);
    const int target = allRows - 2;
    const QString number = rows.index(target, snrColumn).data().toString().trimmed();
    type(control<QLineEdit>(&main(), "Edit4"), number);
    click(&main(), "Button12"); // "Jump"
    EXPECT_EQ(grid.currentIndex().row(), target) << "jumped to song " << qPrintable(number);
    checkStep("jumped");

    // Memories double-clicked: the keyboard hears exactly their selection,
    // the viewer shows the song's score. One in a sub-folder with "&" and
    // "!", one whose name and sub-folder hold umlauts.
    const struct {
        const char* bank;
        int memory;
    } performed[] = {{"Dancing Queen.S917.RGT", 2}, {"Sch\u00F6ne Stunden.S917.RGT", 1}};
    control(&main(), "ToggleBox2")->click(); // "Memory on": the memories under their banks
    ASSERT_TRUE(waitUntil([&] { return rows.rowCount() > allRows; })) << qPrintable(gridText());
    checkStep("memories shown");
    const int nrColumn = columnOf(rows, "NR");
    ASSERT_GE(nrColumn, 0);
    for (const auto& song : performed) {
        const QString bank = QString::fromUtf8(song.bank);
        SCOPED_TRACE(qPrintable(bank));
        const int row = gridRow(bank, song.memory);
        ASSERT_GE(row, 0) << "no row for memory " << song.memory << "\n" << qPrintable(gridText());
        const int nr = rows.index(row, nrColumn).data().toString().trimmed().toInt();
        ASSERT_GT(nr, 0);
        const int viewersBefore = int(viewerStarts().size());
        doubleClickIn(grid, rows.index(row, 2));
        const QList<QByteArray> sent = heard();
        EXPECT_EQ(hexLines(sent), hexLines(fnrSelection(5, nr, song.memory)))
            << qPrintable(watcher->take().join('\n'));
        EXPECT_TRUE(waitUntil([&] { return viewerStarts().size() > viewersBefore; })) << "no viewer started";
        EXPECT_EQ(viewerStarts().value(viewersBefore).toStdString(),
                  (settings().setup.pdfFolder + QLatin1Char('/') + bank.section(QLatin1Char('.'), 0, 0)
                   + QStringLiteral(".pdf"))
                      .toStdString());
        checkStep("memory performed");
    }
}

} // namespace
} // namespace brenkolt::test
