// The README's pictures: the main window with songs, Setup, the Playlist window,
// the script window, the info editor and the shortcut bar that display mode
// shows over the score, each at the size the program gives it.
// tools/screenshots.sh runs this under Xvfb with BRK_SCREENSHOT_DIR set, and
// the pictures are written there; in the normal test run the windows are
// rendered and checked, and nothing is written. The test's program folder is a
// scratch folder; the pictures show a musician's program folder instead.

#include "app/ui/performance_parts.h"
#include "app/ui/tform22.h"
#include "app/ui/main_song_list.h"
#include "platform/rtf/rtf_document.h"
#include "script/ui/tform16.h"
#include "songdb/info_panel.h"
#include "foundation/last_config.h"
#include "perform/shortcut_bar_texts.h"
#include "playlist/ui/tform4.h"
#include "script/ui/tform17.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QStatusBar>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::test {
namespace {

// Where the pictures say the program folder is.
constexpr char kShownProgramFolder[] = "/home/musician/Brenkolt/";

// Passes every text a picture of the window shows (the title, fields, captions,
// list and combo box entries, the status line) through `change`. A field reacts
// to a new text as to the user's typing, so only a text that changes is set.
void forEachText(QWidget& window, const std::function<QString(const QString&)>& change)
{
    const auto set = [&](const QString& text, const auto& apply) {
        const QString changed = change(text);
        if (changed != text)
            apply(changed);
    };
    set(window.windowTitle(), [&](const QString& t) { window.setWindowTitle(t); });
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        set(edit->text(), [&](const QString& t) { edit->setText(t); });
    for (QLabel* label : window.findChildren<QLabel*>())
        set(label->text(), [&](const QString& t) { label->setText(t); });
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        set(button->text(), [&](const QString& t) { button->setText(t); });
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        for (int i = 0; i < box->count(); ++i)
            set(box->itemText(i), [&](const QString& t) { box->setItemText(i, t); });
    }
    for (QListWidget* list : window.findChildren<QListWidget*>()) {
        for (int i = 0; i < list->count(); ++i)
            set(list->item(i)->text(), [&](const QString& t) { list->item(i)->setText(t); });
    }
    for (QStatusBar* bar : window.findChildren<QStatusBar*>())
        set(bar->currentMessage(), [&](const QString& t) { bar->showMessage(t); });
}

class Screenshots : public ProgramWiring {
protected:
    // Real banks and a playlist in configuration 1, so every window has
    // something a musician would recognise.
    void writeSongsAndPlaylist()
    {
        writeConfiguration(1);
        createConfigurationFolders(1);
        const QString folder = home.path() + QStringLiteral("Usb1/");
        SongTableBuilder songs;
        struct Song {
            const char* subDir;
            const char* file;
            QList<QByteArray> memories;
        };
        const Song list[] = {
            {"Ballads", "Hallelujah.S917.RGT", {"Intro", "Verse", "Chorus", "Ending"}},
            {"Ballads", "Yesterday.S917.RGT", {"Guitar", "Strings"}},
            {"Pop", "Dancing Queen.S917.RGT", {"Piano", "Full band", "Break"}},
            {"Pop", "Let It Be.S917.RGT", {"Organ", "Verse", "Solo"}},
            {"Rock", "Bohemian Rhapsody.S917.RGT", {"Ballad", "Opera", "Rock"}},
            {"Rock", "Smoke on the Water.S917.RGT", {"Riff", "Verse"}},
        };
        for (const Song& song : list) {
            songs.bank(song.subDir, song.file, song.memories);
            BankBuilder bank;
            for (const QByteArray& memory : song.memories)
                bank.memory(bankNameItem(memory));
            QDir().mkpath(folder + QStringLiteral("Bank/") + QLatin1String(song.subDir));
            writeFileBytes(folder + QStringLiteral("Bank/") + QLatin1String(song.subDir) + QLatin1Char('/')
                               + QLatin1String(song.file),
                           bank.build());
        }
        QString error;
        ASSERT_TRUE(songs.write(folder + QStringLiteral("DB"), &error)) << qPrintable(error);
        home.write(QStringLiteral("Usb1/PlayList/Saturday gig.tsv"),
                   "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                   "Dancing Queen\tI:/Bank/Pop/Dancing Queen.S917.RGT\t1\tOFF\n"
                   "Hallelujah\tI:/Bank/Ballads/Hallelujah.S917.RGT\t2\tOFF\n"
                   "Smoke on the Water\tI:/Bank/Rock/Smoke on the Water.S917.RGT\t1\tOFF\n");
        foundation::writeLastConfig(home.path(), 1);
    }

    // Renders the window as it stands and keeps the picture when asked to;
    // the scratch program folder is shown as a musician's.
    void take(QWidget& window, const char* name)
    {
        const QString scratch = home.path();
        const QString temp = QDir::tempPath();
        forEachText(window, [&](const QString& text) {
            QString shown = text;
            return shown.replace(scratch, QLatin1String(kShownProgramFolder));
        });
        QStringList left;
        forEachText(window, [&](const QString& text) {
            if (text.contains(temp))
                left << text;
            return text;
        });
        EXPECT_TRUE(left.isEmpty()) << name << ": " << qPrintable(left.join(QLatin1Char('|')));
        QApplication::processEvents();
        const QPixmap picture = window.grab();
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(picture.size(), window.size()) << name;
        const QString folder = qEnvironmentVariable("BRK_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
        EXPECT_TRUE(picture.save(path)) << qPrintable(path);
    }
};

TEST_F(Screenshots, MainWindowSetupPlaylistAndDisplayModeBar)
{
    // The instruction texts of unset fields as the program shows them.
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    context.settings = foundation::Settings::initial([this](const QString& key) { return context.texts.text(key); });
    writeSongsAndPlaylist();
    startProgram();
    // The keyboard's drive as the playlist lines name it.
    settings().WorkstationBankDir = QStringLiteral("I:\\Bank");
    openSongTable();
    ASSERT_EQ(gridRows(), 6); // one row a bank
    main().show();
    take(main(), "main-window");

    setup().show();
    take(setup(), "setup");
    setup().hide();

    sessionServices->FillPlaylistNames();
    auto* chooser = main().findChild<QListWidget*>(QStringLiteral("ListBox7"));
    ASSERT_NE(chooser, nullptr);
    const QList<QListWidgetItem*> gig = chooser->findItems(QStringLiteral("Saturday gig"), Qt::MatchExactly);
    ASSERT_EQ(gig.size(), 1);
    chooser->setCurrentItem(gig.front());
    emit chooser->itemDoubleClicked(gig.front());
    playlist::ui::TForm4& playlistWindow = *windows->Form4;
    ASSERT_TRUE(playlistWindow.isVisible());
    take(playlistWindow, "playlist");
    playlistWindow.close();
    QApplication::processEvents();

    // The script window, opened from the menu with the part channels set.
    foundation::SetupValues& channels = settings().setup;
    channels.r1Channel = 1;
    channels.r2Channel = 2;
    channels.r3Channel = 3;
    channels.leftChannel = 4;
    channels.fnrChannel = 5;
    main().MenuItem22Click();
    QApplication::processEvents();
    script::ui::TForm16& scripts = *windows->Form16;
    ASSERT_TRUE(scripts.isVisible()) << qPrintable(shown().join(QLatin1Char('|')));
    take(scripts, "script-window");
    scripts.close();
    QApplication::processEvents();

    // The info editor over the first song's note.
    settings().setup.infoFolder = home.path() + QStringLiteral("Usb1/InfoFile");
    QTextDocument note;
    note.setPlainText(QStringLiteral("Capo 2, start soft.\nSecond verse: strings in.\nEnding: ritardando, fermata."));
    home.write(QStringLiteral("Usb1/InfoFile/Ballads/Hallelujah.rtf"), platform::writeRtf(note));
    main().songList().infoPanel().state().InfoFileName = home.file(QStringLiteral("Usb1/InfoFile/Ballads/Hallelujah.rtf"));
    main().BitBtn9Click();
    app::ui::TForm22& editor = *windows->Form22;
    ASSERT_TRUE(editor.isVisible());
    ASSERT_TRUE(editor.InfoEditMode);
    take(editor, "info-editor");
    main().BitBtn9Click();

    // Display mode hides the program's windows and leaves the shortcut bar with
    // its key legend above the score viewer.
    app::ui::PerformanceParts* parts = wiring->performance();
    ASSERT_NE(parts, nullptr);
    parts->legends->ShowMonitorFunctions();
    script::ui::TForm17& bar = *windows->Form17;
    ASSERT_TRUE(bar.isVisible());
    EXPECT_FALSE(bar.sectionText(0).isEmpty());
    // Each key's legend shows whole in the bar's bold font.
    const QFontMetrics metrics(bar.HeaderControl1->font());
    for (int section = 0; section < script::ui::TForm17::kSectionCount; ++section) {
        if (bar.sectionWidth(section) > 0) {
            EXPECT_GT(bar.sectionWidth(section), metrics.horizontalAdvance(bar.sectionText(section)))
                << qPrintable(bar.sectionText(section));
        }
    }
    take(bar, "display-mode-shortcut-bar");
}

} // namespace
} // namespace brenkolt::test
