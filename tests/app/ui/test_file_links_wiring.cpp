// The bank link routines in the program: the playlists ask the banks whether
// a memory links what its viewer needs, and the link writers read the choices
// of the main window, "Change directory entries" and the import window.

#include "app/session.h"
#include "app/ui/window_set.h"
#include "app/ui/window_wiring.h"
#include "bank/chunk_writers.h"
#include "bank/file_links.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform9.h"
#include "platform/dbf/table.h"
#include "playlist/listen_table.h"
#include "playlist/playlist_controller.h"
#include "playlist/ui/playlist_navigator.h"
#include "playlist/ui/tform4.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

class FileLinksWiring : public WiredWindowsTest {
protected:
    FileLinksWiring()
    {
        foundation::SetupValues& setup = context.settings.setup;
        setup.dbFolder = home.file(QStringLiteral("Db"));
        setup.bankFolder = home.file(QStringLiteral("Bank"));
        setup.playlistFolder = home.file(QStringLiteral("Playlist"));
        setup.setFnr = true;
        context.settings.WorkstationBankDir = QStringLiteral("I:\\Bank");
        for (const QString& folder : {setup.dbFolder, setup.bankFolder + QStringLiteral("/Pop"), setup.playlistFolder})
            QDir().mkpath(folder);
    }
    QString bankFile(const char* name) const
    {
        return context.settings.setup.bankFolder + QStringLiteral("/Pop/") + QLatin1String(name);
    }
};

TEST_F(FileLinksWiring, APlaylistEntryWhoseMemoryLacksTheViewersLinkOpensWithTheViewerOff)
{
    writeFileBytes(bankFile("Abba.RGT"), BankBuilder::genos()
                                             .memory({bankNameItem("Words"), bankTextItem(57, "I:/Text/Waterloo.txt")})
                                             .memory({bankNameItem("Plain")})
                                             .build());
    writeFileBytes(context.settings.setup.playlistFolder + QStringLiteral("/Live.tsv"),
                   "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                   "Waterloo\tI:/Bank/Pop/Abba.RGT\t0\tTEXT\n"
                   "Plain\tI:/Bank/Pop/Abba.RGT\t1\tTEXT\n");
    context.settings.setup.beep = true;
    start();

    QListWidget& chooser = *windows->Form2->findChild<QListWidget*>(QStringLiteral("ListBox7"));
    chooser.addItem(QStringLiteral("Live"));
    chooser.setCurrentRow(0);
    emit chooser.itemDoubleClicked(chooser.item(0));
    ASSERT_TRUE(windows->Form4->isVisible());

    platform::dbf::Table& rows = wiring->listenTable()->Dbf3();
    QStringList shown;
    for (bool more = rows.first(); more && !rows.eof(); more = rows.next())
        shown << QString::fromUtf8(rows.value("Title").trimmed() + '=' + rows.value("Show").trimmed());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Waterloo=*"), QStringLiteral("Plain=")}));
    // Building the table tells nobody.
    EXPECT_EQ(messages.count(QStringLiteral("ShowNote")), 0);

    // Choosing the viewer and the memory in the edit panel of the entry: the
    // player hears why the viewer went off, once in the run.
    playlist::ui::TForm4& form = *windows->Form4;
    ASSERT_TRUE(rows.last());
    form.DBNavigator1->press(playlist::ui::PlaylistNavigator::nbEdit);
    ASSERT_TRUE(form.Edit1->isVisible());
    ASSERT_EQ(form.ComboBox3->currentText(), QStringLiteral("2"));
    const auto choose = [](QComboBox& box, const char* item) {
        box.setCurrentIndex(box.findText(QLatin1String(item)));
        emit box.activated(box.currentIndex());
    };
    choose(*form.ComboBox1, "TEXT");
    EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("OFF"));
    choose(*form.ComboBox3, "1");
    choose(*form.ComboBox1, "TEXT");
    EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("TEXT"));
    choose(*form.ComboBox3, "2");
    EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("OFF"));
    EXPECT_EQ(messages.count(QStringLiteral("ShowNote")), 1);
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("Memory 2 has no text file link")));
    EXPECT_EQ(desktop.beepCount(), 1);
}

TEST_F(FileLinksWiring, LinkKindsReadTheVoiceBoxesAndThePathChoice)
{
    start();
    bank::FileLinks& links = wiring->fileLinks();
    const QByteArray x = "\x01\x02";
    const auto voices = [&](bool r2) {
        QList<QByteArray> items{bankNameItem("Reg")};
        if (!r2)
            items << bankItem(15, x) << bankItem(16, x) << bankItem(17, x) << bankTextItem(67, "E:/V/r2.vrm");
        items << bankTextItem(68, "E:/V/left.vrm");
        return BankBuilder::tyros().memory(items).build();
    };
    writeFileBytes(bankFile("Voices.RGT"), voices(false));
    windows->Form10->findChild<QCheckBox*>(QStringLiteral("CheckBox11"))->setChecked(true);
    main().CompactLayout = true;
    links.SetMemoryFileLink(bankFile("Voices.RGT"), QString(), QString(), QString(), 1, 'X');
    EXPECT_EQ(readFileBytes(bankFile("Voices.RGT")), voices(true));
    EXPECT_TRUE(main().CompactLayout);

    // While "Path" is chosen, taking song A keeps the song values; "Play"
    // is the other choice of the group.
    QRadioButton& play = *main().findChild<QRadioButton*>(QStringLiteral("RadioButton1"));
    const auto songs = [](bool songA, bool values) {
        QList<QByteArray> items{bankNameItem("Reg")};
        if (songA)
            items << bankTextItem(100, "E:/Songs/Old.mid");
        if (values)
            items << bank::TypedItemTemplate(102);
        return BankBuilder::genos().memory(items).build();
    };
    for (bool path : {true, false}) {
        writeFileBytes(bankFile("Songs.RGT"), songs(true, true));
        (path ? *main().radioButton3() : play).setChecked(true);
        ASSERT_EQ(main().radioButton3()->isChecked(), path);
        links.SetMemoryFileLink(bankFile("Songs.RGT"), QString(), QString(), QStringLiteral("Old.mid"), 1, 'M');
        EXPECT_EQ(readFileBytes(bankFile("Songs.RGT")), songs(false, path)) << path;
    }
    // The main window shows the bank as it now is.
    EXPECT_EQ(main().findChild<QListWidget*>(QStringLiteral("ListBox1"))->count(), 0);
    writeFileBytes(bankFile("Songs.RGT"), songs(true, true));
    links.SetMemoryFileLink(bankFile("Songs.RGT"), QStringLiteral("F:/New"), QStringLiteral("E:/Songs"),
                            QStringLiteral("Old.mid"), 1, 'B');
    QListWidget& songA = *main().findChild<QListWidget*>(QStringLiteral("ListBox1"));
    ASSERT_EQ(songA.count(), 1);
    EXPECT_EQ(songA.item(0)->text(), QStringLiteral("1 F:/New/Old.mid"));
}

TEST_F(FileLinksWiring, SongValuesAndFnrFilesUseTheImportWindowAndTheSettingsFile)
{
    start();
    bank::FileLinks& links = wiring->fileLinks();
    const auto bank = [](char volume) {
        return BankBuilder::tyros()
            .memory({bankNameItem("Reg"), bankItem(4, QByteArray(1, volume) + QByteArray(17, '\x02'))})
            .build();
    };
    writeFileBytes(bankFile("Song.RGT"), bank(50));
    windows->Form9->findChild<QSpinBox*>(QStringLiteral("SpinEdit2"))->setValue(80);
    links.SetBankItemValue(bankFile("Song.RGT"), QString(), QString(), 1, 4);
    EXPECT_EQ(readFileBytes(bankFile("Song.RGT")), bank(100));

    windows->Form9->show();
    windows->Form9->findChild<QSpinBox*>(QStringLiteral("SpinEdit2"))->show();
    links.SetBankItemValue(bankFile("Song.RGT"), QString(), QString(), 1, 4);
    EXPECT_EQ(readFileBytes(bankFile("Song.RGT")), bank(80));

    context.settings.FnrCounter = 41;
    const qsizetype writes = settingsFile.modes.size();
    const QString target = bankFile("Song@1.S835.mid");
    ASSERT_TRUE(links.LinkMidiToMemory(QStringLiteral("Pop\\Song.RGT"), target, 1));
    ASSERT_TRUE(links.ProvideFnrMidiFile(target));
    EXPECT_EQ(context.settings.FnrCounter, 42);
    EXPECT_EQ(settingsFile.modes.mid(writes), QStringList{QStringLiteral("W")});
    EXPECT_EQ(readFileBytes(target).size(), 47);
}

} // namespace
} // namespace brenkolt::test
