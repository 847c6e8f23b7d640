// The "Export" window offscreen over the Music Finder window on a temporary
// table: the format and limit interlocks, the filter lines, "9201", cancelled
// dialogs that leave the Music Finder usable, and files written from it.

#include "musicfinder/ui/tform8.h"

#include "bank/style_catalogue.h"
#include "musicfinder/style_finder.h"
#include "musicfinder/ui/tform6.h"
#include "platform/dbf/table.h"

#include "tests/musicfinder/finder_records.h"
#include "tests/musicfinder/ui/music_finder_window_rig.h"
#include "tests/support/control_of.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/qt_print.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace brenkolt::musicfinder::ui {
namespace {

using brenkolt::test::controlOf;

// Drives a TForm8 from the Music Finder window it belongs to and checks both windows after each
// attempt. The constructor writes a two-row table, opens the Music Finder with the export window
// linked in, then attaches the export window to the same context, table, browsing state and form.
// A test enters by clicking "Button4" on the Music Finder, picks a format by radio button and
// starts the writing with "Button2". The save dialog is a lambda that logs what it was offered and
// returns the member answer, so a test sets answer before that click; left empty, it stands for a
// cancelled dialog.
class ExportWindowTest : public ::testing::Test, protected brenkolt::test::MusicFinderWindowRig<> {
protected:
    ExportWindowTest()
        : MusicFinderWindowRig(bank::StyleCatalogue::builtIn(), QStringLiteral("tables"))
    {
        QDir().mkpath(home.file(QStringLiteral("Mfd")));
        test::FinderRecord a;
        a.title = "Alpha";
        a.workstation = "Tyros1";
        a.style = "ModCntryPop";
        a.tempo = "120";
        a.intro = "Intro_1";
        a.main = "Main_A";
        // Beta is a copy of Alpha, so the two rows differ only in title, style and tempo; the CSV
        // expected further down relies on that.
        test::FinderRecord b = a;
        b.title = "Beta";
        b.style = "8BeatBallad";
        b.tempo = "90";
        test::writeFinderTable(home.file(QStringLiteral("tables")), {a, b});

        TForm6Links windowLinks = links();
        // Only the address is handed over here. The export window gets its own links below, before
        // any test can click "Button4".
        windowLinks.exportWindow = &exportWindow;
        openWith(windowLinks);

        TForm8Links exportLinks;
        exportLinks.context = &context;
        exportLinks.table = &table;
        exportLinks.browsing = &browsing;
        exportLinks.styles = &finder;
        exportLinks.finder = &form;
        // Reads answer when the dialog is called, not when the lambda is made, so one test can
        // export twice to different files. The third argument is ignored.
        exportLinks.chooseSaveFile = [this](const QString& start, const QString& filter, const QString&) {
            offered << start + QLatin1Char('|') + filter;
            return answer;
        };
        exportWindow.attach(exportLinks);
    }

    template <class T>
    T* in(const char* name)
    {
        return controlOf<T>(exportWindow, name);
    }
    // The temporary QByteArray lives until the whole return expression is done, so the pointer
    // holds throughout the lookup: 5 looks up "RadioButton5".
    QRadioButton* radio(int n) { return in<QRadioButton>(QByteArray("RadioButton" + QByteArray::number(n)).constData()); }
    // QPushButton::click() does nothing on a disabled button, so opening a second time works only
    // if the previous export enabled the Music Finder again.
    void openExport() { controlOf<QPushButton>(form, "Button4")->click(); }
    // The Music Finder as a user finds it after the export: enabled and usable.
    void expectFinderUsable()
    {
        EXPECT_TRUE(form.isEnabled());
        EXPECT_TRUE(controlOf<QPushButton>(form, "Button4")->isEnabled());
        EXPECT_TRUE(controlOf<QTableView>(form, "DBGrid1")->isVisible());
        EXPECT_FALSE(controlOf<QProgressBar>(form, "ProgressBar1")->isVisible());
        EXPECT_FALSE(controlOf<QLabel>(form, "Image1")->isVisible());
    }

    TForm8 exportWindow;
    QString answer;
    // One "start|filter" entry for each dialog shown, in order, so its size also counts the
    // dialogs.
    QStringList offered;
};

TEST_F(ExportWindowTest, TheFormatChoiceSetsTheLimitAndTheModelList)
{
    openExport();
    ASSERT_TRUE(exportWindow.isVisible());
    EXPECT_FALSE(form.isEnabled());
    EXPECT_TRUE(controlOf<QLabel>(form, "Image1")->isVisible());
    QComboBox* models = in<QComboBox>("ComboBox1");
    EXPECT_EQ(models->count(), 15);
    // No model is preselected; the "9201" test depends on this.
    EXPECT_EQ(models->currentIndex(), -1);

    // The steps run in one window, each from the state the last one left, so their order matters.
    // Format 5 comes once after 2 and once after 1: the second time it must bring back the limit
    // and the model list that format 1 had switched off.
    const struct {
        int format; // the radio button clicked
        bool noLimit, noLimitEnabled, limited, limitedEnabled, modelsEnabled, backup;
    } steps[] = {
        {2, false, false, true, true, true, false},
        {5, false, false, true, true, true, false},
        {1, true, true, false, false, false, true},
        {5, false, false, true, true, true, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.format);
        radio(s.format)->click();
        EXPECT_EQ(radio(3)->isChecked(), s.noLimit);
        EXPECT_EQ(radio(3)->isEnabled(), s.noLimitEnabled);
        EXPECT_EQ(radio(4)->isChecked(), s.limited);
        EXPECT_EQ(radio(4)->isEnabled(), s.limitedEnabled);
        EXPECT_EQ(models->isEnabled(), s.modelsEnabled);
        EXPECT_EQ(exportWindow.exportState().backup, s.backup);
        EXPECT_EQ(exportWindow.exportState().limit, s.limited);
    }

    // The filter's two parts.
    browsing.filter.setTitlePattern(QStringLiteral("A*"));
    browsing.filter.setWorkstation(QStringLiteral("Tyros5"));
    applyFilter(table.table(), browsing.filter.titleAndWorkstation());
    exportWindow.FormActivate();
    // The filter text is cut at its "and", which is dropped, while the blank before it stays with
    // the title part.
    EXPECT_EQ(in<QLabel>("Label2")->text(), QStringLiteral("Title=\"A*\" "));
    EXPECT_EQ(in<QLabel>("Label1")->text(), QStringLiteral("Workstation=\"Tyros5\""));
    // Without a workstation part the whole text goes to the workstation label and the title stays
    // empty. "Band" holds the letters "and": a cut at the bare letters would give "B" and "*".
    EXPECT_EQ(exportFilterLabels(QStringLiteral("Title=\"Band*\"")).workstation, QStringLiteral("Title=\"Band*\""));
    EXPECT_TRUE(exportFilterLabels(QStringLiteral("Title=\"Band*\"")).title.isEmpty());
}

TEST_F(ExportWindowTest, NoModelForTheMfdFileShows9201AndWritesNothing)
{
    openExport();
    radio(5)->click();
    in<QPushButton>("Button2")->click();
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts()[0].trimmed(), context.text(QStringLiteral("9201")).trimmed());
    // The model is checked before the dialog, so nothing is offered, the window stays open and no
    // request is noted.
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_TRUE(exportWindow.isVisible());
    EXPECT_FALSE(exportWindow.exportState().requested);
}

TEST_F(ExportWindowTest, ACancelledDialogLeavesTheMusicFinderUsableInEitherFormat)
{
    for (int format : {1, 2, 5}) {
        SCOPED_TRACE(format);
        openExport();
        radio(format)->click();
        // Format 2 also enables the model list but reaches the dialog with nothing chosen; only
        // format 5 needs a model here.
        if (format == 5)
            in<QComboBox>("ComboBox1")->setCurrentIndex(0);
        in<QPushButton>("Button2")->click();
        EXPECT_FALSE(exportWindow.isVisible());
        expectFinderUsable();
        // A cancelled dialog hides the window yet leaves the request set; "Exit", below, is what
        // clears it.
        EXPECT_TRUE(exportWindow.exportState().requested);
    }
    // Each format asked once, in loop order, so entry 0 belongs to format 1 and entry 2 to format
    // 5.
    EXPECT_EQ(offered.size(), 3);
    const QString start = QDir::toNativeSeparators(home.file(QStringLiteral("Mfd")));
    EXPECT_EQ(offered[0], start + QStringLiteral("|Excel *.csv or *.txt files only (*.csv *.txt)"));
    EXPECT_EQ(offered[2], start + QStringLiteral("|Musicfinder import mfd files only *.mfd (*.mfd)"));

    // "Exit" ends the request and gives the Music Finder back.
    openExport();
    in<QPushButton>("BitBtn1")->click();
    EXPECT_FALSE(exportWindow.exportState().requested);
    EXPECT_FALSE(exportWindow.isVisible());
    expectFinderUsable();
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(ExportWindowTest, ExecuteWritesTheChosenFormatAndClosesTheWindow)
{
    // A mark shows "ClearAllSelection"; the *.mfd writing hides it meanwhile
    // and gives it back, and only the marked row is written.
    browsing.marks.setMarked(2, true);
    // The mark was set straight in the browsing state, not by a click in the grid, so the button
    // is shown by hand.
    QRadioButton* clearAll = controlOf<QRadioButton>(form, "RadioButton1");
    clearAll->show();

    answer = home.file(QStringLiteral("Mfd/songs.mfd"));
    openExport();
    radio(5)->click();
    in<QComboBox>("ComboBox1")->setCurrentIndex(0);
    in<QPushButton>("Button2")->click();
    const QByteArray file = home.read(QStringLiteral("Mfd/songs.mfd"));
    // 36 bytes before the rows, 92 for each row and 12 after them: 140 for one row, where both
    // rows would give 232.
    ASSERT_EQ(file.size(), 36 + 92 + 12);
    EXPECT_EQ(file.left(21), QByteArray("MDB-100-100-1000TYROS"));
    // The title starts 11 bytes into a row, so the first one stands at byte 47.
    EXPECT_EQ(file.mid(36 + 11, 4), QByteArray("Beta"));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("Tyros 1"))) << messages.texts()[0].toStdString();
    EXPECT_FALSE(exportWindow.isVisible());
    expectFinderUsable();
    EXPECT_TRUE(clearAll->isVisible());

    // The backup CSV writes every record, marks or not.
    answer = home.file(QStringLiteral("Mfd/backup.csv"));
    openExport();
    radio(1)->click();
    in<QPushButton>("Button2")->click();
    // Empty fields keep their semicolons, and each data line ends with one more than the header
    // has: nine against eight. Lines end in CR LF.
    EXPECT_EQ(home.read(QStringLiteral("Mfd/backup.csv")),
              QByteArray("Title;Style;Tempo;Group;Intro;Main;Workstation;Manufactur;Info\r\n"
                         "Alpha;ModCntryPop;120;;Intro_1;Main_A;Tyros1;;;\r\n"
                         "Beta;8BeatBallad;90;;Intro_1;Main_A;Tyros1;;;\r\n"));
    EXPECT_FALSE(exportWindow.isVisible());
    expectFinderUsable();
}

TEST_F(ExportWindowTest, AWriteThatFailsMidwayKeepsTheEarlierFileAndShowsTheReason)
{
    home.write(QStringLiteral("Mfd/songs.mfd"), "the earlier file");
    answer = home.file(QStringLiteral("Mfd/songs.mfd"));
    openExport();
    radio(5)->click();
    in<QComboBox>("ComboBox1")->setCurrentIndex(0);
    {
        // The new file (36 + 2 x 92 + 12 bytes) does not fit.
        const brenkolt::test::FileSizeLimit limit(100);
        // The limit lives only as long as this block, so it covers the click and not the reading
        // back.
        in<QPushButton>("Button2")->click();
    }
    // The old bytes must survive whole, so a failed write may not have touched the file under its
    // final name.
    EXPECT_EQ(home.read(QStringLiteral("Mfd/songs.mfd")), QByteArray("the earlier file"));
    ASSERT_EQ(messages.texts().size(), 1);
    const QString shown = messages.texts()[0];
    EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(answer))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("could not be written ("))) << shown.toStdString();
    // Empty brackets would mean that the reason for the failure was lost on its way to the
    // message.
    EXPECT_FALSE(shown.contains(QStringLiteral("()"))) << shown.toStdString();
    // The window stays hidden until it is opened again; the Music Finder is usable.
    EXPECT_FALSE(exportWindow.isVisible());
    expectFinderUsable();
}

} // namespace
} // namespace brenkolt::musicfinder::ui
