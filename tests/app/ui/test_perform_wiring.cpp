// The main window performs songs through the wiring: a double-click on a row
// of the song grid sends its registration and starts the viewer, "Next song"
// steps the grid, and a pedal flag of the MIDI input is acted on by Timer3.

#include "app/ui/window_wiring.h"

#include "app/ui/main_song_list.h"
#include "app/ui/performance_parts.h"
#include "midi/loopback_backend.h"
#include "midi/midi_in_handlers.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "midi/ui/call_pages_window.h"
#include "perform/display_exits.h"
#include "perform/display_mode_state.h"
#include "perform/external_viewers.h"
#include "perform/fake_desktop_windows.h"
#include "perform/main_timers.h"
#include "perform/performance_state.h"
#include "songdb/song_database.h"
#include "songdb/song_filter.h"
#include "songdb/ui/song_grid.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/support/view_clicks.h"
#include "tests/support/qt_print.h"
#include "tests/support/recorded_output.h"
#include "tests/support/song_table_builder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brenkolt::app::ui {
namespace {

class PerformWiring : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString root = fixture.home.path();
        foundation::SetupValues& s = fixture.context.settings.setup;
        s.dbFolder = root + QStringLiteral("Db");
        s.bankFolder = root + QStringLiteral("Bank");
        s.pdfFolder = root + QStringLiteral("Pdf");
        s.docFolder = root + QStringLiteral("Doc");
        for (const QString& folder : {s.dbFolder, s.bankFolder, s.pdfFolder, s.docFolder})
            ASSERT_TRUE(QDir().mkpath(folder));
        s.pdfViewer = makeProgram(QStringLiteral("pdfview"));
        s.docViewer = makeProgram(QStringLiteral("docview"));
        s.showPdfFile = true;  // Show PDF file
        s.midiOutput = true;  // Output
        s.noFileDisplay = false; // No file display
        s.useSysEx = false; // FNR, not SysEx
        fixture.context.settings.ShowPdfFile = QLatin1Char('1');

        test::SongTableBuilder songs;
        test::SongBank first;
        first.subDir = "Pop";
        first.file = "First.RGT";
        first.memories = {"Intro"};
        first.pdf = "First.pdf";
        test::SongBank second;
        second.subDir = "Pop";
        second.file = "Second.RGT";
        second.memories = {"Verse"};
        second.pdf = "Second.pdf";
        songs.bank(first).bank(second);
        QString error;
        ASSERT_TRUE(songs.write(s.dbFolder, &error)) << qPrintable(error);
        ASSERT_TRUE(songs.createBankFiles(s.bankFolder));
        for (const char* pdf : {"First.pdf", "Second.pdf"}) {
            QFile file(s.pdfFolder + QLatin1Char('/') + QLatin1String(pdf));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }

        selection.checkOutputDevice(0, true);
        fixture.start();
        wiring = std::make_unique<WindowWiring>(fixture.context, *fixture.windows, fixture.settingsFile, &selection,
                                                &ports, &desktopWindows);
        songdb::SongDatabase& database = fixture.main().songList().database();
        ASSERT_TRUE(database.OpenSongDatabase().isEmpty());
        database.reapplyFilter("REG=\"BF\"");
        QCoreApplication::processEvents();
    }

    QString makeProgram(const QString& name)
    {
        const QString path = fixture.home.path() + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }

    // The press makes the row current, the second click performs it.
    void doubleClickRow(int row)
    {
        songdb::ui::SongGrid& grid = *fixture.main().songGrid();
        test::doubleClickCell(grid, grid.model()->index(row, 2));
    }

    QByteArray sentBytes() const { return test::sentBytes(backend, keyboard); }
    QStringList started() const { return test::startedCommandLines(fixture.desktop); }

    QString pdf(const char* name) const
    {
        return fixture.context.settings.setup.pdfViewer + QLatin1Char(' ') + fixture.context.settings.setup.pdfFolder
            + QLatin1Char('/') + QLatin1String(name);
    }

    PerformanceParts& parts() { return *wiring->performance(); }

    test::MainWindowFixture fixture;
    midi::MidiLoopbackBackend backend;
    int keyboard = backend.addDevice(midi::MidiDirection::Output, QStringLiteral("Keyboard"));
    midi::MidiPorts ports{backend};
    midi::MidiPortSelection selection{ports};
    perform::FakeDesktopWindows desktopWindows;
    std::unique_ptr<WindowWiring> wiring;
};

TEST_F(PerformWiring, DoubleClickOnARowSendsItsRegistrationAndStartsTheViewer)
{
    desktopWindows.addWindow(QStringLiteral("Second.pdf - Viewer"));
    doubleClickRow(1);

    // Bank select of the folder's FNR number 2, program change of the bank row's memory.
    EXPECT_EQ(sentBytes(), QByteArray::fromHex("B00000B02001C000"));
    EXPECT_EQ(started(), QStringList{pdf("Second.pdf")});
    EXPECT_EQ(wiring->viewers().state().ViewerWindowTitle, QStringLiteral("Second.pdf - Viewer"));
    EXPECT_EQ(parts().performance.PerformedSongKey, QStringLiteral("Second.RGT;2;Pop;1"));
    EXPECT_TRUE(parts().display.DisplayModeActive);
    // Display mode hid the main window over the viewer; its "Next song" is on again.
    EXPECT_FALSE(fixture.main().isVisible());
    EXPECT_TRUE(fixture.main().findChild<QPushButton*>(QStringLiteral("BitBtn5"))->isEnabled());
}

// Without a viewer display mode shows the call-pages window, named after the
// bank the musician performs.
TEST_F(PerformWiring, TheCallPagesWindowNamesThePerformedBank)
{
    fixture.context.settings.setup.showPdfFile = false;
    fixture.context.settings.ShowPdfFile = QLatin1Char('0');
    fixture.context.texts.load(QStringLiteral("EN"));
    doubleClickRow(1);

    ASSERT_TRUE(parts().display.DisplayModeActive);
    QWidget* pages = wiring->callPages().CallPagesWindow();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->windowTitle(), QStringLiteral("Call pages  Second.RGT"));
    EXPECT_TRUE(started().isEmpty());
}

// The grid's click keeps the pointer's return point; leaving display mode by
// the middle button puts the pointer back over the song list.
TEST_F(PerformWiring, LeavingDisplayModeBringsThePointerBackToTheSongGrid)
{
    desktopWindows.addWindow(QStringLiteral("Second.pdf - Viewer"));
    doubleClickRow(1);
    ASSERT_TRUE(parts().display.DisplayModeActive);
    const songdb::ui::SongGrid& grid = *fixture.main().songGrid();
    const QPoint topLeft = grid.mapToGlobal(QPoint(0, 0));
    const QPoint back(topLeft.x() + grid.width() / 2, topLeft.y() + grid.height() / 3);
    EXPECT_EQ(QPoint(parts().display.SavedMouseX, parts().display.SavedMouseY), back);

    fixture.desktop.setPointerPos(QPoint(5, 5));
    parts().exits->LeaveDisplayModeByMouse();
    EXPECT_FALSE(parts().display.DisplayModeActive);
    EXPECT_EQ(fixture.desktop.pointerPos(), back);
}

TEST_F(PerformWiring, NextSongStepsTheGridToTheNextSongAndPerformsIt)
{
    songdb::SongDatabase& database = fixture.main().songList().database();
    ASSERT_EQ(database.value("SNR").trimmed(), "1");

    fixture.main().findChild<QPushButton*>(QStringLiteral("BitBtn5"))->click();

    EXPECT_EQ(database.value("SNR").trimmed(), "3");
    EXPECT_EQ(fixture.context.settings.CurrentSongNo, QStringLiteral("3"));
    EXPECT_EQ(started(), QStringList{pdf("Second.pdf")});
    EXPECT_EQ(parts().performance.SongSource, perform::kSourceMainGrid);

    // At the end of the list nothing is performed and navigation stays on.
    fixture.main().show();
    fixture.main().findChild<QPushButton*>(QStringLiteral("BitBtn5"))->click();
    EXPECT_EQ(started().size(), 1);
    EXPECT_TRUE(fixture.main().findChild<QPushButton*>(QStringLiteral("BitBtn5"))->isEnabled());
    EXPECT_TRUE(fixture.messages.anyTextContains(fixture.context.text(QStringLiteral("2410"))));
}

// The pointer comes onto "Next song" and clicks where it stands, each event
// going to the control under the pointer at that moment, as the window system
// delivers them: the button growing under the pointer must not leave it.
TEST_F(PerformWiring, NextSongPerformsOnTheFirstClickWhereThePointerStands)
{
    TForm2& main = fixture.main();
    main.show();
    QPushButton& nextSong = *main.findChild<QPushButton*>(QStringLiteral("BitBtn5"));
    const QPoint at = nextSong.mapTo(&main, nextSong.rect().center());
    const auto deliver = [&](QEvent::Type type) {
        QWidget* under = main.childAt(at);
        ASSERT_NE(under, nullptr);
        const QPoint local = under->mapFrom(&main, at);
        if (type == QEvent::Enter) {
            QEnterEvent enter(local, main.mapToGlobal(at), main.mapToGlobal(at));
            QCoreApplication::sendEvent(under, &enter);
            return;
        }
        const bool move = type == QEvent::MouseMove;
        QMouseEvent event(type, local, main.mapToGlobal(at), move ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(under, &event);
    };
    for (QEvent::Type type : {QEvent::Enter, QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        deliver(type);

    songdb::SongDatabase& database = main.songList().database();
    EXPECT_EQ(database.value("SNR").trimmed(), "3");
    EXPECT_EQ(started(), QStringList{pdf("Second.pdf")});
    EXPECT_EQ(sentBytes(), QByteArray::fromHex("B00000B02001C000"));
    // Grown, it still covers the pointer and keeps clear of the navigator row.
    EXPECT_TRUE(nextSong.geometry().contains(nextSong.parentWidget()->mapFrom(&main, at)));
    EXPECT_FALSE(nextSong.geometry().intersects(main.findChild<QWidget*>(QStringLiteral("DBNavigator1"))->geometry()));
}

TEST_F(PerformWiring, APedalFlagOfTheInputIsTurnedIntoAPageTurnByTimer3)
{
    desktopWindows.addWindow(QStringLiteral("First.pdf - Viewer"));
    doubleClickRow(0);
    ASSERT_TRUE(parts().display.DisplayModeActive);
    midi::TriggerRequests& triggers = wiring->inputHandlers().triggers;
    const qsizetype before = desktopWindows.calls().size();

    triggers.PagePresses.append(true);
    fixture.clock.advance(perform::kFollowingTickMs);

    EXPECT_TRUE(triggers.PagePresses.isEmpty());
    const QStringList after = desktopWindows.calls().mid(before);
    EXPECT_FALSE(after.filter(QStringLiteral("postKey")).isEmpty()) << qPrintable(after.join(QLatin1Char('|')));
    EXPECT_EQ(wiring->viewers().state().ViewerPageNumber, 1);
}

} // namespace
} // namespace brenkolt::app::ui
