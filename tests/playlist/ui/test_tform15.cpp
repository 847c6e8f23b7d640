// The "Create/edit playlist" window offscreen: the function set-ups, the
// memory lists, the typed name, the pickers with fake answers, the drive
// combos and folder text rules, "Execute" with its red marks, and closing.

#include "playlist/ui/tform15.h"
#include "platform/paths/paths.h"
#include "tests/playlist/playlist_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace brenkolt::playlist::ui {
namespace {

class Form15Test : public ::testing::Test {
protected:
    Form15Test()
    {
        f.settings.WorkstationBankDir = QStringLiteral("E:\\Bank");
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
        s.chooseFile = [this](const QString& start, const QString& filter) {
            starts << start;
            filters << filter;
            return fileAnswer;
        };
        s.clearBusy = [this] { ++busyCleared; };
        form.setServices(s);
        form.FormActivate();
        form.RadioButton1Click();
    }

    test::PlaylistFolders f;
    test::FakeSongTypes songTypes;
    PlaylistBuilder builder{f.context, songTypes};
    TForm15 form;
    bool driveShown = false;
    QString folderAnswer;
    QString fileAnswer;
    QStringList starts;
    QStringList filters;
    int busyCleared = 0;
};

QString state(const QWidget* w)
{
    QString text;
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        text = e->text();
    else if (const auto* c = qobject_cast<const QComboBox*>(w))
        text = c->currentText();
    else if (const auto* b = qobject_cast<const QCheckBox*>(w))
        text = b->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear");
    return (w->isEnabled() ? QStringLiteral("on ") : QStringLiteral("off ")) + text;
}

TEST_F(Form15Test, EachFunctionSetsUpItsControls)
{
    struct Row {
        const char* control;
        const char* create;
        const char* append;
    };
    const QString bank = f.settings.setup.bankFolder;
    const QList<Row> rows = {
        {"Edit1", "off <bank>", "off <bank>"},
        {"Edit2", "on ?", "off ?"},
        {"Edit3", "on ", "on "},
        {"Edit4", "on I:/Bank", "on I:/Bank"},
        {"Button3", "on ", "on "},
        {"Button9", "on ", "on "},
        {"Button4", "off ", "on "},
        {"Button11", "off ", "off "},
        {"Button5", "off ", "off "},
        {"Button7", "off ", "off "},
        {"Button6", "on ", "on "},
        {"Button8", "off ", "off "},
        {"CheckBox3", "off clear", "on clear"},
        {"CheckBox1", "off clear", "off clear"},
        {"CheckBox2", "on ticked", "on ticked"},
        {"CheckBox4", "on clear", "on clear"},
        {"CheckBox5", "on clear", "on clear"},
        {"ComboBox2", "on I", "off I"},
        {"ComboBox4", "off *", "off C"},
        {"ComboBox3", "on OFF", "on OFF"},
        {"ComboBox1", "off OFF", "off OFF"},
        {"ComboBox5", "off *", "off *"},
        {"ComboBox6", "off *", "off *"},
    };
    const auto check = [&](bool create) {
        for (const Row& row : rows) {
            QWidget* w = form.findChild<QWidget*>(QLatin1String(row.control));
            ASSERT_NE(w, nullptr) << row.control;
            QString expected = QLatin1String(create ? row.create : row.append);
            expected.replace(QStringLiteral("<bank>"), bank);
            EXPECT_EQ(state(w), expected) << row.control << (create ? " create" : " append");
        }
    };
    check(true);
    EXPECT_FALSE(form.Edit5->isVisibleTo(&form));
    form.RadioButton4->setChecked(true);
    check(false);
    // Back to create: cells the create set-up leaves blank keep what append set.
    form.RadioButton1->setChecked(true);
    form.RadioButton1Click();
    EXPECT_EQ(state(form.Edit2), QStringLiteral("on ?"));
    EXPECT_EQ(state(form.ComboBox4), QStringLiteral("off C"));

    // With the drive selection shown the views may be chosen.
    driveShown = true;
    form.RadioButton1Click();
    EXPECT_EQ(state(form.ComboBox1), QStringLiteral("on OFF"));
    EXPECT_EQ(state(form.ComboBox2), QStringLiteral("on I"));
    for (QRadioButton* function : {form.RadioButton2, form.RadioButton3, form.RadioButton5, form.RadioButton6})
        EXPECT_TRUE(function->isEnabled());
}

TEST_F(Form15Test, MemoryListsFollowSetupsDriveSelection)
{
    const auto items = [](const QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    };
    const QStringList eight = {"*", "OFF", "1", "2", "3", "4", "5", "6", "7", "8"};
    const QStringList ten = eight + QStringList{"9", "10"};
    EXPECT_EQ(items(form.ComboBox3), eight);
    EXPECT_EQ(items(form.ComboBox5), eight);
    EXPECT_EQ(form.PlaylistMemoryListSize, 8);
    driveShown = true;
    form.FormActivate();
    EXPECT_EQ(items(form.ComboBox3), ten);
    EXPECT_EQ(form.PlaylistMemoryListSize, 10);
    form.FormActivate();
    EXPECT_EQ(items(form.ComboBox5), ten);
    driveShown = false;
    form.FormActivate();
    EXPECT_EQ(items(form.ComboBox3), eight);
    EXPECT_EQ(form.ComboBox3->currentText(), QStringLiteral("OFF"));
}

TEST_F(Form15Test, ATypedNameBecomesANewPlaylistUnlessItExists)
{
    form.Edit2Click();
    EXPECT_EQ(form.Edit2->text(), QString());
    form.Edit2->setText(QStringLiteral("My Set"));
    form.Edit2MouseLeave();
    EXPECT_EQ(form.Edit2->text(), f.path(QStringLiteral("Playlist/My Set.tsv")));
    EXPECT_EQ(form.SelectedPlaylistFolder, f.settings.setup.playlistFolder);
    EXPECT_TRUE(f.sink.messages.empty());

    form.Edit2Click();
    EXPECT_EQ(form.Edit2->text(), QStringLiteral("My Set"));

    f.write(QStringLiteral("Playlist/LIVE.TSV"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n");
    form.Edit2->setText(QStringLiteral("live.tsv"));
    form.Edit2MouseLeave();
    EXPECT_EQ(form.Edit2->text(), QStringLiteral("?"));
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16218")});

    form.Edit2->clear();
    form.Edit2MouseLeave();
    EXPECT_EQ(form.Edit2->text(), QStringLiteral("?"));
}

TEST_F(Form15Test, PickersTakeFoldersAndFilesInsideTheBankFolder)
{
    folderAnswer = f.path(QStringLiteral("Bank/Pop"));
    form.Button3Click();
    EXPECT_EQ(form.Edit1->text(), folderAnswer);
    EXPECT_FALSE(TForm15::markedRed(form.Edit1));
    EXPECT_EQ(starts, QStringList{f.settings.setup.bankFolder});

    folderAnswer = f.path(QStringLiteral("Elsewhere"));
    form.Button3Click();
    EXPECT_EQ(form.Edit1->text(), QString());
    EXPECT_TRUE(TForm15::markedRed(form.Edit1));
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16216")});

    fileAnswer = f.path(QStringLiteral("Bank/Pop/Song.RGT"));
    form.Button9Click();
    EXPECT_EQ(form.Edit1->text(), fileAnswer);
    EXPECT_FALSE(TForm15::markedRed(form.Edit1));

    form.RadioButton4->setChecked(true);
    fileAnswer = f.path(QStringLiteral("Playlist/Live.tsv"));
    form.Button4Click();
    EXPECT_EQ(form.Edit2->text(), fileAnswer);
    EXPECT_EQ(form.SelectedPlaylistFolder, f.path(QStringLiteral("Playlist")));

    f.sink.messages.clear();
    f.settings.setup.playlistFolder = QStringLiteral(">>");
    form.Button4Click();
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16209")});
}

TEST_F(Form15Test, TheNewBasePickerTakesAFolderOfTheStickOrOfThePlaylist)
{
    form.Button6Click();
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16217")});

    form.Edit2->setText(f.path(QStringLiteral("Playlist/New.tsv")));
    struct Case {
        const char* folder;
        std::deque<bool> answers;
        const char* base;
        const char* subDir;
        const char* key;
    };
    const QList<Case> cases = {
        {"/REGIST/Bank/Pop", {true}, "I:/Bank", "/Pop/", "16224"},
        {"/REGIST/Bank/Pop", {false}, "I:/Bank/Pop", "", "16224"},
        {"/Bank", {}, "I:/Bank", "", ""},
        {"/", {}, "I:/", "", "16225"},
    };
    for (const Case& c : cases) {
        f.sink.messages.clear();
        f.sink.answers = c.answers;
        folderAnswer = QLatin1String(c.folder);
        form.Button6Click();
        EXPECT_EQ(form.Edit4->text(), QLatin1String(c.base)) << c.folder;
        EXPECT_EQ(form.Edit5->text(), QLatin1String(c.subDir)) << c.folder;
        EXPECT_EQ(f.sink.keys(), *c.key ? QStringList{QLatin1String(c.key)} : QStringList()) << c.folder;
    }

    // Ticked "Playlist / Directory": the folders of the playlist's entries.
    f.write(QStringLiteral("Playlist/Live.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                                 "A\tI:/Bank/Pop/A.RGT\tOFF\tOFF\n\n"
                                                 "B\tI:/Bank/Pop/B.RGT\tOFF\tOFF\n"
                                                 "C\tI:\\Bank\\Rock\\C.RGT\t1\tTEXT\n");
    form.RadioButton4->setChecked(true);
    form.Edit2->setText(f.path(QStringLiteral("Playlist/Live.tsv")));
    form.CheckBox3->setChecked(true);
    form.Button6Click();
    ASSERT_TRUE(form.ListBox1->isVisibleTo(&form));
    QStringList listed;
    for (int i = 0; i < form.ListBox1->count(); ++i)
        listed << form.ListBox1->item(i)->text();
    EXPECT_EQ(listed, (QStringList{"I:/Bank", "I:/Bank/Pop/", "I:/Bank/Rock/"}));
    form.ListBox1->setCurrentRow(2);
    form.ListBox1Click();
    EXPECT_EQ(form.Edit4->text(), QStringLiteral("I:/Bank"));
    EXPECT_EQ(form.Edit5->text(), QString());
    EXPECT_FALSE(form.ListBox1->isVisibleTo(&form));
}

TEST_F(Form15Test, DriveCombosAndFolderTextRules)
{
    form.Edit3->setText(QStringLiteral("E:/Bank/Pop/"));
    form.ComboBox4->setCurrentIndex(form.ComboBox4->findText(QStringLiteral("K")));
    form.ComboBox4Change();
    EXPECT_EQ(form.Edit3->text(), QStringLiteral("K:/Bank/Pop/"));
    form.ComboBox4->setCurrentIndex(0);
    form.ComboBox4Change();
    EXPECT_EQ(form.Edit3->text(), QStringLiteral("*:/Bank/Pop/"));

    // Create never keeps "any drive" for the new base.
    form.Edit4->setText(QStringLiteral("E:/Bank"));
    form.ComboBox2->setCurrentIndex(0);
    form.ComboBox2Change();
    EXPECT_EQ(form.Edit4->text(), QStringLiteral("I:/Bank"));

    struct Case {
        QLineEdit* edit;
        void (TForm15::*rule)();
        const char* typed;
        const char* result;
    };
    const QList<Case> cases = {
        {form.Edit3, &TForm15::Edit3Change, "E:\\Bank\\\\Pop", "E:/Bank/Pop"},
        {form.Edit4, &TForm15::Edit4Change, "E:\\REGIST\\Bank", "E:/Bank"},
        {form.Edit4, &TForm15::Edit4Change, "e:/regist", "e:"},
        {form.Edit4, &TForm15::Edit4Change, "I://Bank", "I:/Bank"},
        {form.Edit5, &TForm15::Edit5Change, "\\Rock\\\\", "/Rock/"},
        {form.Edit5, &TForm15::Edit5EditingDone, "Rock", "/Rock/"},
        {form.Edit5, &TForm15::Edit5EditingDone, "\\Rock", "/Rock/"},
        {form.Edit5, &TForm15::Edit5EditingDone, "", ""},
    };
    for (const Case& c : cases) {
        c.edit->setText(QLatin1String(c.typed));
        (form.*c.rule)();
        EXPECT_EQ(c.edit->text(), QLatin1String(c.result)) << c.typed;
    }
}

TEST_F(Form15Test, ExecuteMarksRefusedSettingsRedAndRunsTheFunction)
{
    form.Button2Click();
    EXPECT_TRUE(TForm15::markedRed(form.Edit2));
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16213")});
    form.Edit2->setText(f.path(QStringLiteral("Playlist/New.tsv")));
    EXPECT_FALSE(TForm15::markedRed(form.Edit2));

    f.sink.messages.clear();
    form.ComboBox3->setCurrentIndex(0);
    form.Edit1->setText(QStringLiteral("relative"));
    form.Button2Click();
    EXPECT_TRUE(TForm15::markedRed(form.ComboBox3));
    EXPECT_TRUE(TForm15::markedRed(form.Edit1));
    EXPECT_TRUE(f.sink.messages.empty());

    driveShown = true;
    form.RadioButton1Click();
    EXPECT_FALSE(TForm15::markedRed(form.ComboBox3));
    form.Edit2->setText(f.path(QStringLiteral("Playlist/New.tsv")));
    form.ComboBox1->setCurrentIndex(form.ComboBox1->findText(QStringLiteral("TEXT")));
    form.Button2Click();
    EXPECT_TRUE(TForm15::markedRed(form.ComboBox1));
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16215")});

    f.sink.messages.clear();
    f.writeBank(QStringLiteral("Bank/Pop/Song.S917.RGT"), {true});
    form.ComboBox1->setCurrentIndex(form.ComboBox1->findText(QStringLiteral("OFF")));
    form.Button2Click();
    EXPECT_EQ(f.read(QStringLiteral("Playlist/New.tsv")),
              "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nSong\tI:/Bank/Pop/Song.S917.RGT\tOFF\tOFF\n");
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16204")});
    EXPECT_EQ(form.BitBtn1->text(), QStringLiteral("exit"));
    EXPECT_TRUE(form.Button2->isEnabled());
}

// A click into a refused field or choice takes its red mark away, also where
// the field is read-only and the click cannot change it.
TEST_F(Form15Test, AClickIntoARedFieldTakesItsMarkAway)
{
    form.Edit2->setText(f.path(QStringLiteral("Playlist/New.tsv")));
    form.ComboBox3->setCurrentIndex(0);
    form.Edit1->setText(QStringLiteral("relative"));
    form.Button2Click();
    ASSERT_TRUE(TForm15::markedRed(form.Edit1));
    ASSERT_TRUE(TForm15::markedRed(form.ComboBox3));
    ASSERT_TRUE(form.Edit1->isReadOnly());
    for (QWidget* control : std::initializer_list<QWidget*>{form.Edit1, form.ComboBox3}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), control->mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(control, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), control->mapToGlobal(QPointF(2, 2)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &release);
        EXPECT_FALSE(TForm15::markedRed(control)) << control->objectName().toStdString();
    }
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("relative"));
}

// The new base of created entries is the workstation's bank folder on the
// chosen drive. A stick that is not mounted never gives a folder made from the
// computer's own root ("I:" and the whole path of the folder): the field stays
// empty, "Execute" says why and writes nothing, and once the stick is back
// "Execute" takes its folder.
TEST_F(Form15Test, TheNewBaseOfAnUnmountedStickIsNeverTheComputersPath)
{
    f.writeBank(QStringLiteral("Bank/Pop/Song.S917.RGT"), {true});
    const QString stick = f.path(QStringLiteral("Media/STICK/Bank"));
    f.settings.WorkstationBankDir = stick;
    form.RadioButton1Click();
    EXPECT_EQ(form.Edit4->text(), QString());

    const QString playlist = f.path(QStringLiteral("Playlist/Gig.tsv"));
    form.Edit2->setText(playlist);
    form.Button2Click();
    EXPECT_TRUE(TForm15::markedRed(form.Edit4));
    ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("2357")});
    EXPECT_EQ(f.sink.messages.front().p1, stick);
    EXPECT_FALSE(QFileInfo::exists(playlist));

    f.sink.messages.clear();
    QDir().mkpath(stick);
    form.Button2Click();
    const QString base = QStringLiteral("I:") + platform::pathWithoutDrive(stick);
    EXPECT_EQ(form.Edit4->text(), base);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")),
              "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nSong\t" + base.toUtf8() + "/Pop/Song.S917.RGT\tOFF\tOFF\n");

}

// Without a Sync window bank folder the new base is the configuration's Bank
// folder as its device folder stands for the drive, as every other writer of
// playlist lines names it; with no such folder the field stays empty and
// "Execute" says what to set, writing nothing: never a FILEPATH guessed from
// the drive's root. (The device folder is the Bank folder's parent, so any
// Bank folder gives one.)
TEST_F(Form15Test, WithoutAWorkstationFolderTheNewBaseIsTheDeviceFoldersBankFolder)
{
    const QString device = f.path(QStringLiteral("Program/Usb0"));
    f.writeBank(QStringLiteral("Program/Usb0/Bank/Pop/Blue Moon.RGT"), {true});
    f.settings.setup.bankFolder = device + QStringLiteral("/Bank");
    const QString playlist = f.path(QStringLiteral("Playlist/Gig.tsv"));
    for (const QString& unset : {QStringLiteral("unselected"), QString()}) {
        f.settings.WorkstationBankDir = unset;
        form.RadioButton1Click();
        EXPECT_EQ(form.Edit4->text(), QStringLiteral("I:/Bank")) << unset.toStdString();
    }
    form.Edit2->setText(playlist);
    form.Button2Click();
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")),
              "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nBlue Moon\tI:/Bank/Pop/Blue Moon.RGT\tOFF\tOFF\n");

    QFile::remove(playlist);
    f.sink.messages.clear();
    f.settings.setup.bankFolder = QStringLiteral(">> Select");
    form.RadioButton1Click();
    EXPECT_EQ(form.Edit4->text(), QString());
    form.Edit2->setText(playlist);
    form.Button2Click();
    EXPECT_TRUE(TForm15::markedRed(form.Edit4));
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("4234")});
    EXPECT_FALSE(QFileInfo::exists(playlist));
}

TEST_F(Form15Test, CheckTheSettingsOpensAndClosesThePreview)
{
    form.Button10Click();
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16208")});
    EXPECT_FALSE(form.Memo1->isVisibleTo(&form));

    f.sink.messages.clear();
    form.RadioButton5->setChecked(true);
    form.Edit2->setText(f.path(QStringLiteral("Playlist/Live.tsv")));
    form.Edit3->setText(QStringLiteral("*:/Bank/Pop/"));
    form.Button10Click();
    EXPECT_TRUE(f.sink.messages.empty());
    EXPECT_EQ(form.Button10->text(), QStringLiteral("Close check the settings"));
    ASSERT_TRUE(form.Memo1->isVisibleTo(&form));
    EXPECT_EQ(form.Memo1->toPlainText().split(QLatin1Char('\n')).mid(2, 6),
              (QStringList{"Delete entries of a playlist.", "----------------------------",
                           "Delete entries if have the following parameters true.", " ",
                           "Digital Workstation directory: ", "*:/Bank/Pop/"}));
    form.Button10Click();
    EXPECT_EQ(form.Button10->text(), QStringLiteral("Check the settings"));
    EXPECT_FALSE(form.Memo1->isVisibleTo(&form));

    // The change function's new sub-folder comes back after the preview.
    form.RadioButton2->setChecked(true);
    form.Edit2->setText(f.path(QStringLiteral("Playlist/Live.tsv")));
    ASSERT_TRUE(form.Edit5->isVisibleTo(&form));
    form.Button10Click();
    EXPECT_FALSE(form.Edit5->isVisibleTo(&form));
    form.Memo1Click();
    EXPECT_FALSE(form.Memo1->isVisibleTo(&form));
    EXPECT_TRUE(form.Edit5->isVisibleTo(&form));
}

TEST_F(Form15Test, TheCheckShowsItsReportUntilClosed)
{
    f.write(QStringLiteral("Playlist/Live.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                                 "Gone\tE:/Bank/Rock/Gone.RGT\tOFF\tOFF\n");
    form.RadioButton3->setChecked(true);
    form.Edit2->setText(f.path(QStringLiteral("Playlist/Live.tsv")));
    form.Button2Click();
    ASSERT_TRUE(form.Memo1->isVisibleTo(&form));
    EXPECT_EQ(form.Button10->text(), QStringLiteral("Close log file."));
    const QStringList shown = form.Memo1->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(shown.value(3), QStringLiteral("Protocol file: ") + f.path(QStringLiteral("Playlist/PlayListCheck.txt")));
    EXPECT_EQ(shown.last(), QStringLiteral("Total entries: 1    Errors: 1"));
    EXPECT_TRUE(f.read(QStringLiteral("Playlist/PlayListCheck.txt")).endsWith("Total entries: 1    Errors: 1\r\n"));
    form.Button10Click();
    EXPECT_FALSE(form.Memo1->isVisibleTo(&form));
    EXPECT_EQ(form.Button10->text(), QStringLiteral("Check the settings"));
}

TEST_F(Form15Test, DeletingEveryEntryResetsThePlaylistField)
{
    f.write(QStringLiteral("Playlist/Live.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                                 "A\tE:/Bank/Pop/A.RGT\tOFF\tOFF\n");
    form.RadioButton5->setChecked(true);
    form.Edit2->setText(f.path(QStringLiteral("Playlist/Live.tsv")));
    form.Button2Click();
    EXPECT_FALSE(f.exists(QStringLiteral("Playlist/Live.tsv")));
    EXPECT_EQ(form.Edit2->text(), QStringLiteral("?"));
    EXPECT_EQ(f.sink.keys(), (QStringList{QStringLiteral("16211"), QStringLiteral("2906")}));
}

TEST_F(Form15Test, AppendAPlaylistTakesAnotherPlaylistOfTheSameFolder)
{
    for (const char* name : {"Playlist/A.tsv", "Playlist/B.tsv", "Other/C.tsv"})
        f.write(QLatin1String(name), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nx\tI:/B/x.RGT\tOFF\tOFF\n");
    struct Case {
        const char* pick;
        const char* field;
        bool stands;
    };
    const QList<Case> cases = {
        {"Playlist/A.tsv", "?", false},
        {"Other/C.tsv", "?", false},
        {"Playlist/B.tsv", "B.tsv append to A.tsv", true},
    };
    for (const Case& c : cases) {
        form.RadioButton1->setChecked(true);
        form.RadioButton4->setChecked(true);
        fileAnswer = f.path(QStringLiteral("Playlist/A.tsv"));
        form.Button4Click();
        ASSERT_TRUE(form.Button11->isEnabled()) << c.pick;
        f.sink.messages.clear();
        fileAnswer = f.path(QLatin1String(c.pick));
        form.Button11Click();
        EXPECT_EQ(form.Edit2->text(), QLatin1String(c.field)) << c.pick;
        EXPECT_EQ(form.Button11->isEnabled(), c.stands) << c.pick;
        EXPECT_EQ(f.sink.keys(), c.stands ? QStringList() : QStringList{QStringLiteral("16210")}) << c.pick;
        EXPECT_EQ(form.MergeTargetPlaylist, c.stands ? f.path(QStringLiteral("Playlist/A.tsv")) : QString());
        EXPECT_EQ(form.MergeSourcePlaylist, c.stands ? fileAnswer : QString());
    }

    // The pair then merges on "Execute".
    f.sink.answers = {false};
    form.Button2Click();
    EXPECT_EQ(f.read(QStringLiteral("Playlist/A.tsv")),
              "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nx\tI:/B/x.RGT\tOFF\tOFF\nx\tI:/B/x.RGT\tOFF\tOFF\n");
    EXPECT_EQ(form.Edit2->text(), QStringLiteral("?"));
    EXPECT_TRUE(form.MergeTargetPlaylist.isEmpty());

    f.settings.setup.playlistFolder = QStringLiteral(">>");
    f.sink.messages.clear();
    form.Button11Click();
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16209")});
}

TEST_F(Form15Test, CancelOnlyTurnsBackWhileAFunctionRuns)
{
    form.show();
    form.BitBtn1->setText(QStringLiteral("Cancel"));
    form.BitBtn1Click();
    EXPECT_EQ(form.BitBtn1->text(), QStringLiteral("Exit"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(busyCleared, 0);
    form.BitBtn1Click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(busyCleared, 1);
}

TEST_F(Form15Test, TheCloseBoxEndsTheWindowThroughItsButton)
{
    form.show();
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(busyCleared, 1);
    form.show();
    form.BitBtn1->setEnabled(false);
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(busyCleared, 1);
}

} // namespace
} // namespace brenkolt::playlist::ui
