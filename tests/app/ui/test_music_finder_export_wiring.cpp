// The Music Finder's "Export" over the program's real windows, session and
// style catalogue: a *.mfd file and a tab list written from a table in a
// temporary folder through the program's save picker, and a cancelled
// picker that leaves the Music Finder usable.

#include "app/ui/dialog_service.h"
#include "app/ui/tform2.h"
#include "foundation/ui/db_navigator.h"
#include "foundation/last_config.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/ui/tform6.h"
#include "musicfinder/ui/tform8.h"
#include "platform/dbf/table.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/support/control_of.h"
#include "tests/support/view_clicks.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

class MusicFinderExportWiring : public ProgramWiring {
protected:
    void SetUp() override
    {
        // The table lies in Setup's MFD folder; the program's own MfD folder
        // takes the exports.
        startForMusicFinder();
        musicfinder::MusicFinderTable& table = session->musicFinder();
        ASSERT_TRUE(table.create().isEmpty());
        ASSERT_TRUE(table.open(musicfinder::MusicFinderTable::Access::Exclusive).isEmpty());
        platform::dbf::Table& t = table.table();
        const struct {
            const char* title;
            const char* style;
            const char* tempo;
            const char* intro;
            const char* main;
        } rows[] = {{"Alpha", "ModCntryPop", "120", "Intro_2", "Main_C"},
                    {"Beta", "8BeatBallad", "80", "Fill-In-C", "Break"},
                    {"Gamma", "Unknown style", "100", "Off", "Main_A"}};
        for (const auto& r : rows) {
            ASSERT_TRUE(t.append());
            t.setValue(musicfinder::fieldTitle, r.title);
            t.setValue(musicfinder::fieldStyle, r.style);
            t.setValue(musicfinder::fieldTempo, r.tempo);
            t.setValue(musicfinder::fieldIntro, r.intro);
            t.setValue(musicfinder::fieldMain, r.main);
            t.setValue(musicfinder::fieldWorkstation, "Tyros1");
            ASSERT_TRUE(t.post());
        }
        table.close();
        main().Button10Click();
        finder().FormActivate();
        ASSERT_TRUE(table.table().isOpen());
    }

    musicfinder::ui::TForm6& finder() { return *windows->Form6; }
    musicfinder::ui::TForm8& exportWindow() { return *windows->Form8; }
    template <class T>
    T* inExport(const char* name)
    {
        return controlOf<T>(exportWindow(), name);
    }
    void expectFinderUsable()
    {
        EXPECT_TRUE(finder().isVisible());
        EXPECT_TRUE(finder().isEnabled());
        EXPECT_TRUE(controlOf<QTableView>(finder(), "DBGrid1")->isVisible());
        EXPECT_TRUE(controlOf<QPushButton>(finder(), "Button4")->isEnabled());
        EXPECT_FALSE(exportWindow().isVisible());
    }
};

TEST_F(MusicFinderExportWiring, TheExportButtonWritesTheChosenFileThroughTheProgramsPicker)
{
    // A cancelled picker first.
    controlOf<QPushButton>(finder(), "Button4")->click();
    ASSERT_TRUE(exportWindow().isVisible());
    EXPECT_FALSE(finder().isEnabled());
    inExport<QPushButton>("Button2")->click();
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("save")});
    EXPECT_EQ(dialogs.saveOffered, QDir::toNativeSeparators(home.file(QStringLiteral("MfD"))));
    expectFinderUsable();

    // The *.mfd file for Tyros 1: the row without a catalogue style stays out.
    const QString mfd = home.file(QStringLiteral("MfD/Songs.mfd"));
    dialogs.answers.push_back(mfd);
    controlOf<QPushButton>(finder(), "Button4")->click();
    inExport<QRadioButton>("RadioButton5")->click();
    inExport<QComboBox>("ComboBox1")->setCurrentIndex(0);
    inExport<QPushButton>("Button2")->click();
    const QByteArray bytes = home.read(QStringLiteral("MfD/Songs.mfd"));
    ASSERT_EQ(bytes.size(), 36 + 2 * 92 + 12);
    EXPECT_EQ(bytes.mid(34, 2).toHex(), "0002");
    EXPECT_EQ(bytes.mid(36 + 4, 2).toHex(), "016e"); // 366
    EXPECT_EQ(quint8(bytes[36 + 91]), 0x26);
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("Tyros 1"))) << messages.texts().join('|').toStdString();
    expectFinderUsable();
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());

    // A name typed without ".mfd" gets it, or the keyboard would not list the file.
    dialogs.answers.push_back(home.file(QStringLiteral("MfD/Abendliste & Grüße")));
    controlOf<QPushButton>(finder(), "Button4")->click();
    inExport<QRadioButton>("RadioButton5")->click();
    inExport<QComboBox>("ComboBox1")->setCurrentIndex(0);
    inExport<QPushButton>("Button2")->click();
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("MfD/Abendliste & Grüße"))));
    EXPECT_EQ(home.read(QStringLiteral("MfD/Abendliste & Grüße.mfd")), bytes);
    // The picker knew the suffix, so it asked about the file that was written.
    EXPECT_EQ(dialogs.suffixOffered, QStringLiteral("mfd"));
    expectFinderUsable();

    // The tab list, over the same table.
    dialogs.answers.push_back(home.file(QStringLiteral("MfD/List.csv")));
    controlOf<QPushButton>(finder(), "Button4")->click();
    inExport<QRadioButton>("RadioButton2")->click();
    inExport<QPushButton>("Button2")->click();
    const QList<QByteArray> lines = home.read(QStringLiteral("MfD/List.csv")).split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[2], "2\tANY\tBeta\t8BeatBallad\t0/ 0\t80\t\tNo\tNo\tNo\tMain C\tOff\t\r");
    expectFinderUsable();
}

// The program's own save dialog, told the suffix, asks before a typed name
// without it replaces the existing *.mfd file; No keeps the dialog open.
TEST_F(MusicFinderExportWiring, TheSaveDialogAsksBeforeATypedNameReplacesAnExistingMfdFile)
{
    home.write(QStringLiteral("MfD/Abendliste.mfd"), "kept");
    QStringList asked;
    bool typed = false;
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked << box->text();
            box->button(QMessageBox::No)->click();
            return;
        }
        auto* picker = qobject_cast<QFileDialog*>(modal);
        if (!picker)
            return;
        if (!typed) {
            typed = true;
            picker->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("Abendliste"));
            // Queued: the question it may ask runs its own loop, which this
            // timer must be able to reach.
            QMetaObject::invokeMethod(picker, "accept", Qt::QueuedConnection);
        } else if (!asked.isEmpty()) {
            picker->reject();
        }
    });
    driver.start();
    app::ui::QtDialogService pickers;
    const QString chosen = pickers.chooseSaveFile(&finder(), home.file(QStringLiteral("MfD")),
                                                  QStringLiteral("Musicfinder import mfd files only *.mfd (*.mfd)"),
                                                  QStringLiteral("mfd"));
    driver.stop();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains(QStringLiteral("Abendliste.mfd"))) << asked.first().toStdString();
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(home.read(QStringLiteral("MfD/Abendliste.mfd")), "kept");
}

// The hidden voice-set tree starts out selecting several nodes; the first
// navigator button of a run must still act on the grid's clicked record, not
// end a tree search nobody started and move to the first record.
TEST_F(MusicFinderExportWiring, TheFirstNavigatorButtonActsOnTheClickedRecord)
{
    ASSERT_FALSE(controlOf<QWidget>(finder(), "TreeView1")->isVisible());
    const QString filter = controlOf<QLineEdit>(finder(), "Edit1")->text();
    QTableView& grid = *controlOf<QTableView>(finder(), "DBGrid1");
    clickCell(grid, grid.model()->index(1, 1));
    messages.clear();
    controlOf<foundation::ui::DbNavigator>(finder(), "DBNavigator1")
        ->button(foundation::ui::DbNavigator::nbEdit)
        ->click();
    EXPECT_EQ(controlOf<QLineEdit>(finder(), "Edit5")->text().trimmed(), QStringLiteral("Beta"));
    EXPECT_EQ(controlOf<QLineEdit>(finder(), "Edit1")->text(), filter);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}

} // namespace
} // namespace brenkolt::test
