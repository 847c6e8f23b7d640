// "Compress" and "Set Workstations" of the Music Finder window offscreen on a
// table kept on disk: the questions, the caption the main window's timer
// blinks while the run lasts, the window afterwards, and the model list.

#include "musicfinder/ui/tform6.h"

#include "musicfinder/ui/music_finder_views.h"
#include "platform/dbf/table.h"

#include "tests/musicfinder/finder_records.h"
#include "tests/musicfinder/ui/music_finder_window_rig.h"
#include "tests/support/control_of.h"
#include "tests/support/qt_print.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace brenkolt::musicfinder::ui {
namespace {

using brenkolt::test::controlOf;

// The tests press the window's own buttons and then compare three things: the files on disk, the
// controls, and the messages the rig recorded. Answers to the yes/no questions are queued before
// the click, because the click runs the whole compression before it returns. The fixtures differ
// only in the records and the model list they hand to the shared rig, which writes both files and
// then opens the window. Fields a test does not vary get fixed values here.
test::FinderRecord record(const char* title, const char* workstation, const char* snr, const char* group = "")
{
    test::FinderRecord r;
    r.title = title;
    r.workstation = workstation;
    r.snr = snr;
    r.group = group;
    r.style = "Swing";
    r.intro = "Intro_1";
    r.main = "Main_A";
    return r;
}

// The window opened on a table of these records and this model list.
class CompressWindowRig : public ::testing::Test, protected brenkolt::test::MusicFinderWindowRig<> {
protected:
    // The base rig has already pointed the settings at "mfd", so both files must be in that folder
    // before openWith attaches and activates the window.
    CompressWindowRig(const QList<test::FinderRecord>& records, const QByteArray& modelList)
    {
        test::writeFinderTable(home.file(QStringLiteral("mfd")), records);
        home.write(QStringLiteral("mfd/MfdV13.keyb"), modelList);
        openWith(links());
    }

    QPushButton* button(const char* name) { return controlOf<QPushButton>(form, name); }
    // What "Set Workstations" shows.
    QStringList offeredModels()
    {
        button("Button2")->click();
        QListWidget* list = controlOf<QListWidget>(form, "ListBox1");
        EXPECT_TRUE(list->isVisible());
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }
    // Picks a model of the filter list.
    void pickModel(int row)
    {
        // Setting the row from code is no mouse click, so the click handler is called by hand, and
        // only after the row is set. Rows count from 0 in the order offeredModels returns.
        controlOf<QListWidget>(form, "ListBox1")->setCurrentRow(row);
        form.ListBox1Click();
    }
    // Read from disk, so a comparison covers what was saved and not just what the open table
    // holds.
    QByteArray tableBytes() const { return home.read(QStringLiteral("mfd/MfdV13.dbf")); }
    QByteArray listBytes() const { return home.read(QStringLiteral("mfd/MfdV13.keyb")); }
    QStringList titles()
    {
        QStringList shown;
        const platform::dbf::Table& t = table.table();
        // recordCount and recNoAt follow the current filter and order, so this gives the titles as
        // the grid would list them, not in the order they were written.
        for (int row = 0; row < t.recordCount(); ++row)
            shown << QString::fromLatin1(t.recordValue(t.recNoAt(row), fieldTitle));
        return shown;
    }
};

class CompressWindowTest : public CompressWindowRig {
protected:
    // Two records carry the groups "Unsupported" and "Not_found", two Tyros5 titles are alike up
    // to the bracket once blanks are ignored, and Tyros4 is listed without any record. Each of
    // these shows in what a full run leaves.
    CompressWindowTest()
        : CompressWindowRig({record("Beat It", "Tyros5", "0"), record("Bella Ciao", "Genos", "1", "Unsupported"),
                             record("BeatIt(live)", "Tyros5", "2"), record("Abba", "Genos", "3"),
                             record("Rabbit", "SX900", "4", "Not_found")},
                            "Tyros5\r\nGenos\r\nSX900\r\nTyros4\r\n")
    {
    }
};

TEST_F(CompressWindowTest, YesToTheFirstQuestionChangesNothing)
{
    const QByteArray tableBefore = tableBytes();
    const QByteArray listBefore = listBytes();
    messages.answerNext(true, context.text(QStringLiteral("7241")));
    button("Button6")->click();
    // One question only: a yes here ends the matter before the second is asked.
    EXPECT_EQ(messages.count(QStringLiteral("AskYesNo")), 1);
    EXPECT_EQ(tableBytes(), tableBefore);
    EXPECT_EQ(listBytes(), listBefore);
    EXPECT_TRUE(button("Button6")->isEnabled());
    EXPECT_TRUE(controlOf<QTableView>(form, "DBGrid1")->isVisible());
}

TEST_F(CompressWindowTest, NothingStartsWhileAnotherMessageShows)
{
    const QByteArray tableBefore = tableBytes();
    messages.ShowPersistentNote(&form, QStringLiteral("busy"), 0xFFFFFF, 0, true);
    button("Button6")->click();
    // No answer is queued, because the click must give up before it asks anything.
    EXPECT_EQ(messages.count(QStringLiteral("AskYesNo")), 0);
    EXPECT_EQ(tableBytes(), tableBefore);
    messages.ShowPersistentNote(&form, QString(), 0, 0, false);
}

TEST_F(CompressWindowTest, TheCaptionBlinksWhileTheRunLastsAndTheWindowShowsTheResult)
{
    MusicFinderViews views(&form, nullptr, nullptr, context.MonitorRects, desktop);
    QStringList captions;
    // The pump calls this while the compression lets events through, the only chance to look at
    // the window in the middle of the click.
    pump.onRun = [&] {
        // What the main window's housekeeping timer does at its ticks.
        if (views.MusicFinderCompressing()) {
            // The number of captions taken so far picks the mark: 0 gives "--", 1 gives "|", 2
            // gives "--" again.
            views.showMusicFinderCompressMark(captions.size() % 2 ? QStringLiteral("|") : QStringLiteral("--"));
            captions << button("Button6")->text();
        }
    };
    // A search that would hide "Abba". The run has to reset it to "*", or the result below would
    // show one record instead of two.
    controlOf<QLineEdit>(form, "Edit1")->setText(QStringLiteral("B*"));
    messages.answerNext(false, context.text(QStringLiteral("7241")));
    messages.answerNext(true, context.text(QStringLiteral("7240")));
    button("Button6")->click();

    // Two ticks are needed to see both marks. How many more come depends on how often the run
    // pumps, so only the first two are compared.
    ASSERT_GE(captions.size(), 2);
    EXPECT_EQ(captions.mid(0, 2), (QStringList{"--", "|"}));
    EXPECT_FALSE(views.MusicFinderCompressing());
    EXPECT_EQ(button("Button6")->text(), QStringLiteral("Compress"));
    EXPECT_TRUE(button("Button6")->isEnabled());
    EXPECT_TRUE(controlOf<QTableView>(form, "DBGrid1")->isVisible());
    EXPECT_EQ(controlOf<QLineEdit>(form, "Edit3")->text(), QStringLiteral("2/64000"));
    EXPECT_EQ(controlOf<QLineEdit>(form, "Edit1")->text(), QStringLiteral("*"));
    EXPECT_EQ(controlOf<QTableView>(form, "DBGrid1")->model()->rowCount(), 2);
    // Of five records two remain: those with the groups "Unsupported" and "Not_found" are gone,
    // and of "Beat It" and "BeatIt(live)" one is left.
    EXPECT_EQ(titles(), (QStringList{"Abba", "BeatIt(live)"}));
    // "Genos" names no model the catalogue knows, yet its record stays reachable.
    EXPECT_EQ(listBytes(), QByteArray("Tyros5\r\nGenos\r\n"));
    // The host is told once per run, not once per record removed.
    EXPECT_EQ(host.mainSongListEmptied, 1);
    EXPECT_EQ(messages.routines(), (QStringList{"AskYesNo", "AskYesNo"}));
}

TEST_F(CompressWindowTest, SetWorkstationsListsTheModelsAndAll)
{
    EXPECT_EQ(offeredModels(), (QStringList{"Tyros5", "Genos", "SX900", "Tyros4", "All"}));

    // Picking a model filters by it.
    pickModel(1);
    // Row 1 is "Genos". Its records were written as "Bella Ciao", then "Abba", so the result also
    // shows title order.
    EXPECT_EQ(titles(), (QStringList{"Abba", "Bella Ciao"}));
}

// The newest models (codes 20 and 21) and names no model matches stay on the
// list a compression writes, so "Set Workstations" still offers their records.
class CompressModelsTest : public CompressWindowRig {
protected:
    // The literals are split after \xDC because a hex escape takes every hex digit that follows,
    // and "b" and "e" are hex digits.
    CompressModelsTest()
        : CompressWindowRig({record("\xDC" "ber & \xDC" "ber", "PSRSX920", "0"), record("Bella Ciao", "Tyros5", "1"),
                             record("Dancing Queen", "PSRSX720", "2"), record("Abba Gold", "Casio&Co", "3"),
                             record("Cherry Pink", "PSRSX920", "4")},
                            "Tyros5\r\nPSRSX920\r\nPSRSX720\r\nCasio&Co\r\n")
    {
    }
};

TEST_F(CompressModelsTest, EveryModelTheRecordsUseIsOfferedAfterACompression)
{
    // Two refusals still let the compression run, as the titles without blanks show at the end.
    messages.answerNext(false, context.text(QStringLiteral("7241")));
    messages.answerNext(false, context.text(QStringLiteral("7240")));
    button("Button6")->click();
    // The list is rewritten, not just trimmed: PSRSX720 now stands before PSRSX920, and the name
    // no model matches comes last.
    EXPECT_EQ(listBytes(), QByteArray("Tyros5\r\nPSRSX720\r\nPSRSX920\r\nCasio&Co\r\n"));
    EXPECT_EQ(offeredModels(), (QStringList{"Tyros5", "PSRSX720", "PSRSX920", "Casio&Co", "All"}));
    // Row 2 is PSRSX920 in the new order; in the list as first written it was PSRSX720.
    pickModel(2);
    EXPECT_EQ(titles(), (QStringList{"CherryPink", QString::fromLatin1("\xDC" "ber&\xDC" "ber")}));
}

} // namespace
} // namespace brenkolt::musicfinder::ui
