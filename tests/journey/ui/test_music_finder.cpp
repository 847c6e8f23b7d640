// The Music Finder: a list saved by a spreadsheet (';'-separated, CRLF,
// umlauts) loaded with "Load csv" and attached as the program's table, the
// restart that reads it, the filter, and a record recalled by a double-click:
// the keyboard hears its style, Main A, its tempo, in the recall's order.

#include "tests/journey/ui/journey_fixture.h"

#include "musicfinder/ui/tform6.h"
#include "musicfinder/ui/tform7.h"
#include "tests/support/bank_builder.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QTableView>

namespace brenkolt::test {
namespace {

class MusicFinder : public Journey {
protected:
    musicfinder::ui::TForm6& finder() { return *windows().Form6; }

    void openFinder()
    {
        click(&main(), "Button10"); // "Music Finder"
        ASSERT_TRUE(waitUntil([&] { return finder().isVisible(); })) << qPrintable(watcher->take().join('\n'));
        checkStep("Music Finder opened");
    }

    // "Load csv" on the spreadsheet's list, "Attach" as a new table, and the
    // restart that reads it; the Music Finder open again on it.
    void attachTheSpreadsheet()
    {
        prepareEvening();
        ASSERT_FALSE(HasFatalFailure());
        const QString csv = home.file(QStringLiteral("Stick/Music Finder & Lieder!.csv"));
        QDir().mkpath(QFileInfo(csv).path());
        writeFileBytes(csv, journeyMusicFinderCsv());
        openFinder();
        ASSERT_FALSE(HasFatalFailure());
        program->dialogs.answers.push_back(csv);
        click(&finder(), "Button5"); // "Load csv"
        musicfinder::ui::TForm7& load = *windows().Form7;
        ASSERT_TRUE(waitUntil([&] { return load.isVisible(); })) << qPrintable(watcher->take().join('\n'));
        checkStep("Load csv opened");
        control<QRadioButton>(&load, "RadioButton2")->click(); // a new table
        watcher->answer(text("2424").left(20), true);
        click(&load, "Button2"); // "Attach"
        ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; })) << qPrintable(watcher->take().join('\n'));
        EXPECT_EQ(program->launched.size(), 1);
        startInProcess();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(peer->waitUntilListening(*program->session->portSelection()));
        openFinder();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(control<QTableView>(&finder(), "DBGrid1")->model()->rowCount(), 2)
            << qPrintable(watcher->take().join('\n'));
    }

    QString rowText(int row)
    {
        const QAbstractItemModel& rows = *control<QTableView>(&finder(), "DBGrid1")->model();
        QStringList cells;
        for (int c = 0; c < rows.columnCount(); ++c)
            cells << rows.index(row, c).data().toString();
        return cells.join(QLatin1Char('|'));
    }
    int rowWith(const QString& part)
    {
        const QAbstractItemModel& rows = *control<QTableView>(&finder(), "DBGrid1")->model();
        for (int r = 0; r < rows.rowCount(); ++r) {
            if (rowText(r).contains(part))
                return r;
        }
        return -1;
    }
};

// The style (its number in 7-bit halves), Main A pressed and released, and
// the tempo in microseconds a quarter (three 7-bit parts).
QList<QByteArray> recall(int style, int bpm)
{
    const auto hex = [](const char* h) { return QByteArray::fromHex(h); };
    const int micros = 60000000 / bpm;
    QByteArray styleMessage = hex("F0437301510500030400000000F7");
    styleMessage[11] = char(style >> 7);
    styleMessage[12] = char(style & 0x7F);
    const QByteArray tempo = hex("F0437E0100") + QByteArray(1, char((micros >> 14) & 0x7F)) + QByteArray(1, char((micros >> 7) & 0x7F))
        + QByteArray(1, char(micros & 0x7F)) + hex("F7");
    return {styleMessage, hex("F0437E00087FF7"), hex("F0437E000800F7"), tempo};
}

TEST_F(MusicFinder, AListFromTheSpreadsheetIsAttachedAndARecordRecalledByteForByte)
{
    attachTheSpreadsheet();
    ASSERT_FALSE(HasFatalFailure());
    QTableView& grid = *control<QTableView>(&finder(), "DBGrid1");
    const int row = rowWith(QStringLiteral("Stunden"));
    ASSERT_GE(row, 0) << "the title with its umlaut is not listed";
    // The title as the keyboard's list keeps it: one word, the umlaut written out.
    EXPECT_EQ(grid.model()->index(row, 0).data().toString(), QStringLiteral("SchoeneStunden"));

    // The record double-clicked: the keyboard hears exactly its recall.
    grid.setCurrentIndex(grid.model()->index(row, 1));
    heard(300);
    doubleClickIn(grid, grid.model()->index(row, 1));
    EXPECT_EQ(hexLines(heard()), hexLines(recall(60, 96))) << qPrintable(watcher->take().join('\n'));
    checkStep("record recalled");
}

TEST_F(MusicFinder, TheSpreadsheetsUmlautsReachTheRecordsInfo)
{
    attachTheSpreadsheet();
    ASSERT_FALSE(HasFatalFailure());
    const int row = rowWith(QStringLiteral("Stunden"));
    ASSERT_GE(row, 0);
    EXPECT_TRUE(rowText(row).contains(QStringLiteral("Walzer f\u00FCr K\u00F6ln"))) << qPrintable(rowText(row));
}

} // namespace
} // namespace brenkolt::test
