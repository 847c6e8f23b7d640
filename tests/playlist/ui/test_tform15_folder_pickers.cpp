// The filter picker of "Create/edit playlist" and the small controls around
// the folder pickers offscreen: where the pickers take their folders from,
// the filter as the keyboard names it, the clicks into the playlist and
// sub-folder fields, and the marks that ticking a box clears.

#include "playlist/ui/tform15.h"
#include "tests/playlist/playlist_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace brenkolt::playlist::ui {
namespace {

class Form15Pickers : public ::testing::Test {
protected:
    Form15Pickers()
    {
        f.settings.WorkstationBankDir = QStringLiteral("/media/stick/Bank");
        Form15Services s;
        s.settings = &f.settings;
        s.programDir = f.path(QStringLiteral("Program/"));
        s.builder = &builder;
        s.tell = f.sink.sink();
        s.driveSelectionShown = [this] { return driveShown; };
        s.chooseFolder = [this](const QString& start) {
            starts << start;
            return folderAnswer;
        };
        form.setServices(s);
        form.FormActivate();
        form.RadioButton1Click();
    }

    void mouse(QWidget* w, QEvent::Type type)
    {
        const QPointF at(2, 2);
        QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }

    test::PlaylistFolders f;
    test::FakeSongTypes songTypes;
    PlaylistBuilder builder{f.context, songTypes};
    TForm15 form;
    bool driveShown = false;
    QString folderAnswer;
    QStringList starts;
};

TEST_F(Form15Pickers, TheFilterPickerTakesAFolderOfTheStickOrOfThePlaylist)
{
    // Cleared "Playlist / Directory": a folder dialog on the stick.
    EXPECT_EQ(form.Button5->text(), QStringLiteral("USB directory"));
    EXPECT_EQ(form.Button6->text(), QStringLiteral("USB directory"));
    EXPECT_TRUE(form.Label16->isVisibleTo(&form));
    struct Case {
        const char* drive;
        const char* folder;
        const char* filter;
        const char* driveAfter;
    };
    const QList<Case> cases = {
        {"*", "/Bank/Pop", "E:/Bank/Pop/", "E"},
        {"K", "/Bank/Pop/", "K:/Bank/Pop/", "K"},
        {"C", "I:\\Bank\\Rock", "I:/Bank/Rock/", "I"},
        {"*", "", "*:/*", "*"}, // cancelled: nothing changes
    };
    for (const Case& c : cases) {
        form.Edit3->setText(QStringLiteral("*:/*"));
        form.ComboBox4->setCurrentIndex(form.ComboBox4->findText(QLatin1String(c.drive)));
        folderAnswer = QLatin1String(c.folder);
        starts.clear();
        form.Button5Click();
        EXPECT_EQ(starts, QStringList{f.settings.WorkstationBankDir}) << c.folder;
        EXPECT_EQ(form.Edit3->text(), QLatin1String(c.filter)) << c.folder;
        EXPECT_EQ(form.ComboBox4->currentText(), QLatin1String(c.driveAfter)) << c.folder;
    }

    // Ticked: the folders of the playlist's entries, once the playlist is chosen.
    form.CheckBox3->setChecked(true);
    EXPECT_EQ(form.Button5->text(), QStringLiteral("Playlist entries"));
    EXPECT_FALSE(form.Label16->isVisibleTo(&form));
    form.Edit2->setText(QStringLiteral("?"));
    form.Button5Click();
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16217")});
    EXPECT_FALSE(form.ListBox1->isVisibleTo(&form));

    f.write(QStringLiteral("Playlist/Live.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                                 "A\tI:/Bank/Pop/A.RGT\tOFF\tOFF\n"
                                                 "C\tI:/Bank/Rock/C.RGT\t1\tTEXT\n");
    form.Edit2->setText(f.path(QStringLiteral("Playlist/Live.tsv")));
    form.Edit5->setText(QStringLiteral("/Old/"));
    form.Button5Click();
    ASSERT_TRUE(form.ListBox1->isVisibleTo(&form));
    ASSERT_EQ(form.ListBox1->count(), 3);
    form.ListBox1->setCurrentRow(2);
    form.ListBox1Click();
    EXPECT_EQ(form.Edit3->text(), QStringLiteral("I:/Bank/Rock/"));
    EXPECT_EQ(form.Edit5->text(), QString());
    EXPECT_FALSE(form.ListBox1->isVisibleTo(&form));
}

TEST_F(Form15Pickers, ClicksIntoTheFieldsAndTheDriveLabel)
{
    // A click into the playlist field leaves the bare name to edit.
    form.Edit2->setText(f.path(QStringLiteral("Playlist/Gig.tsv")));
    mouse(form.Edit2, QEvent::MouseButtonPress);
    EXPECT_EQ(form.Edit2->text(), QStringLiteral("Gig"));
    form.Edit2->setText(QStringLiteral("? "));
    mouse(form.Edit2, QEvent::MouseButtonPress);
    EXPECT_EQ(form.Edit2->text(), QString());

    form.Edit5->setText(QStringLiteral("/Rock/"));
    mouse(form.Edit5, QEvent::MouseButtonDblClick);
    EXPECT_EQ(form.Edit5->text(), QString());

    // Ticking the setting tests takes the playlist's red mark away.
    form.Edit2->setText(QStringLiteral("?"));
    form.Button2Click();
    ASSERT_TRUE(TForm15::markedRed(form.Edit2));
    form.CheckBox2->setChecked(!form.CheckBox2->isChecked());
    EXPECT_FALSE(TForm15::markedRed(form.Edit2));

    // The filter's drive label stands only beside Setup's drive selection.
    EXPECT_FALSE(form.Label2->isVisibleTo(&form));
    driveShown = true;
    form.FormActivate();
    EXPECT_TRUE(form.Label2->isVisibleTo(&form));
    driveShown = false;
    form.FormActivate();
    EXPECT_FALSE(form.Label2->isVisibleTo(&form));
}

} // namespace
} // namespace brenkolt::playlist::ui
