// The set list: "Create/edit playlist" builds the evening's playlists from
// the bank folders, one of every bank's memory 1 and one of whole banks, with
// "Show PDF file" on; the main window's chooser opens one; entry 1 is
// double-clicked and "Next" walks every further entry: each sends its exact
// FNR selection and shows its song's score, in the playlist's order; one
// step past the last entry, by "Next" or display mode's "n" (typed on the
// X display and caught by display mode's hook), says the list is over and
// sends nothing. Exit writes the list back and frees the tools,
// and the main window's "Next song" goes on with the grid.

#include "tests/journey/ui/journey_fixture.h"

#include "tests/journey/x11_clients.h"
#include "tests/support/song_table_builder.h"

#include "batch/ui/tform12.h"
#include "batch/ui/tform21.h"
#include "app/ui/message_windows.h"
#include "app/ui/performance_parts.h"
#include "perform/display_mode.h"
#include "perform/display_mode_state.h"
#include "perform/performance_state.h"
#include "platform/desktop/desktop_windows.h"
#include "playlist/ui/tform15.h"
#include "playlist/ui/tform4.h"
#include "songdb/ui/song_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QRadioButton>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace brenkolt::test {
namespace {

class SetList : public Journey {
protected:
    // The songs of the library sorted by title, as the playlist lists them.
    static QList<JourneySong> byTitle()
    {
        QList<JourneySong> songs = journeySongs();
        std::sort(songs.begin(), songs.end(),
                  [](const JourneySong& a, const JourneySong& b) { return a.title() < b.title(); });
        return songs;
    }

    // The chooser behind the main window's "Playlist" button opens it.
    playlist::ui::TForm4* openFromChooser(const QString& name)
    {
        // "Playlist" takes a click only a moment after the last one, as a
        // musician's next click comes.
        QListWidget* chooser = main().listBox7();
        EXPECT_TRUE(waitUntil([&] {
            if (!chooser->isVisible())
                control(&main(), "Button9")->click(); // "Playlist"
            return chooser->isVisible();
        })) << "the chooser did not open";
        checkStep("chooser open");
        const QList<QListWidgetItem*> found = chooser->findItems(name, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << "the chooser does not list " << qPrintable(name);
        if (found.size() != 1)
            return nullptr;
        chooser->setCurrentItem(found.first());
        doubleClickIn(*chooser, chooser->indexFromItem(found.first()));
        playlist::ui::TForm4* window = windows().Form4;
        EXPECT_TRUE(waitUntil([&] { return window->isVisible(); })) << qPrintable(watcher->take().join('\n'));
        checkStep("playlist window open");
        return window;
    }

    // The evening prepared, a list of every bank's memory 1 built and opened
    // from the chooser; none when a step failed.
    playlist::ui::TForm4* openEveningList(const QString& name)
    {
        prepareEvening();
        if (HasFatalFailure())
            return nullptr;
        buildPlaylist(name, QStringLiteral("1"));
        if (HasFatalFailure())
            return nullptr;
        return openFromChooser(name);
    }

    // What the keyboard must hear and the viewer must show for a memory of
    // a song (0: the bank row's).
    void expectPerformed(const JourneySong& song, int memory, int viewersBefore, const char* how)
    {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 (%2)").arg(song.bank, QLatin1String(how))));
        const QAbstractItemModel& rows = *main().songGrid()->model();
        // The bank row's number, which its memories share.
        const int row = gridRow(song.bank, 0);
        ASSERT_GE(row, 0);
        const int nr = rows.index(row, columnOf(rows, "NR")).data().toString().trimmed().toInt();
        EXPECT_EQ(hexLines(heard()), hexLines(fnrSelection(5, nr, memory == 0 ? 1 : memory)))
            << qPrintable(watcher->take().join('\n'));
        EXPECT_TRUE(waitUntil([&] { return viewerStarts().size() > viewersBefore; }, 3000)) << "no score shown";
        EXPECT_EQ(viewerStarts().value(viewersBefore).toStdString(),
                  (settings().setup.pdfFolder + QLatin1Char('/') + song.title() + QStringLiteral(".pdf")).toStdString());
    }

    // The Playlist highlights the entry it stands on, and the song list
    // stands on the song performed (its bank row where the list shows banks).
    void expectOnTheEntry(playlist::ui::TForm4& window, int entry, const JourneySong& song, int memory)
    {
        QList<int> highlighted;
        int songListOn = -1;
        const QList<int> songRows{gridRow(song.bank, 0), memory == 0 ? -1 : gridRow(song.bank, memory)};
        // The song's start may still be putting the song list back.
        waitUntil([&] {
            highlighted.clear();
            for (const QModelIndex& index : window.DBGrid1->selectionModel()->selectedRows())
                highlighted << index.row();
            songListOn = main().songGrid()->currentIndex().row();
            return highlighted == QList<int>{entry} && songRows.contains(songListOn);
        }, 3000);
        EXPECT_EQ(highlighted, QList<int>{entry}) << "the list's highlight is not on entry " << entry + 1;
        EXPECT_TRUE(songRows.contains(songListOn))
            << "the song list stands on row " << songListOn << ", not on " << qPrintable(song.bank) << ":\n"
            << qPrintable(gridText());
    }

    // How the musician goes on to the next entry.
    enum class Step { Next, DisplayModesN };

    // On to the next entry: the Playlist window's "Next", or "n" over the
    // score in display mode, a moment after the entry began, typed on the X
    // display so that it reaches display mode through its hook as in the
    // real program (the journey runs with `x11Desktop` for it).
    void step(playlist::ui::TForm4& window, Step how)
    {
        if (how == Step::Next) {
            ASSERT_TRUE(window.BitBtn3->isEnabled()) << "\"Next\" disabled";
            click(&window, "BitBtn3"); // "Next"
            return;
        }
        app::ui::PerformanceParts& parts = *program->wiring->performance();
        ASSERT_TRUE(waitUntil([&] { return parts.display.DisplayModeActive; })) << "the entry did not start display mode";
        ASSERT_TRUE(parts.display.KeyboardHookInstalled) << "display mode has no keyboard hook";
        waitUntil([] { return false; }, 500);
        X11Clients(display).typeKey("n");
    }

    // Past the last entry "Next" and display mode's "n" end alike: nothing
    // is sent, the note says the list is over, and the jump box keeps the
    // number of the song last performed.
    void goPastTheLastEntry(playlist::ui::TForm4& window, Step how, const JourneySong& lastSong, int memory)
    {
        QLineEdit* jump = control<QLineEdit>(&main(), "Edit4");
        const QString last = jump->text().trimmed();
        const QStringList songNumbers = songNumbersIn(settings().setup.dbFolder);
        EXPECT_FALSE(songNumbers.isEmpty());
        const auto isASong = [&](const QString& number) { return songNumbers.contains(number); };
        EXPECT_TRUE(isASong(last)) << qPrintable(last) << " is none of " << qPrintable(songNumbers.join(' '));
        watcher->take();
        step(window, how);
        QStringList shown;
        EXPECT_TRUE(waitUntil([&] {
            shown += watcher->take();
            return shown.contains(text("4223"));
        }, 3000)) << qPrintable(shown.join('\n'));
        EXPECT_TRUE(heard(500).isEmpty()) << "past the end something was sent";
        EXPECT_EQ(jump->text().trimmed(), last);
        EXPECT_TRUE(isASong(jump->text().trimmed())) << qPrintable(jump->text()) << " is none of "
                                                     << qPrintable(songNumbers.join(' '));
        EXPECT_TRUE(window.isVisible());
        expectOnTheEntry(window, window.DBGrid1->model()->rowCount() - 1, lastSong, memory);
        if (how == Step::DisplayModesN) {
            // "n" ended display mode: the keys are the desktop's again.
            const app::ui::PerformanceParts& parts = *program->wiring->performance();
            EXPECT_FALSE(parts.display.DisplayModeActive);
            EXPECT_FALSE(parts.display.KeyboardHookInstalled);
        }
        checkStep("past the last entry");
    }

    // "Next" and "Exit" where the musician's pointer found them when the list
    // opened.
    void expectButtonsInPlace(playlist::ui::TForm4& window, const QList<QPoint>& where, const char* when)
    {
        SCOPED_TRACE(when);
        const QList<QPushButton*> buttons{window.BitBtn3, window.BitBtn4};
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            const QPoint middle = buttons[i]->mapToGlobal(buttons[i]->rect().center());
            EXPECT_EQ(middle, where.value(i)) << qPrintable(buttons[i]->objectName()) << " moved";
        }
    }

    static QList<QPoint> buttonMiddles(playlist::ui::TForm4& window)
    {
        return {window.BitBtn3->mapToGlobal(window.BitBtn3->rect().center()),
                window.BitBtn4->mapToGlobal(window.BitBtn4->rect().center())};
    }

    // Entry 1 by a double-click, the others by "Next" or by "n", one step
    // past the last, then Exit.
    void playEveryEntry(playlist::ui::TForm4& window, int memory, Step stepBy, Step pastTheEnd)
    {
        const QList<JourneySong> songs = byTitle();
        QTableView& entries = *window.DBGrid1;
        ASSERT_EQ(entries.model()->rowCount(), songs.size());
        // As the window manager framed the list when it opened.
        waitForSteadyFrames();
        const QList<QPoint> buttons = buttonMiddles(window);
        entries.setCurrentIndex(entries.model()->index(0, 1));
        int viewers = int(viewerStarts().size());
        doubleClickIn(entries, entries.model()->index(0, 1));
        expectPerformed(songs[0], memory, viewers, "double-click on entry 1");
        checkStep("entry 1 performed");
        for (qsizetype next = 1; next < songs.size(); ++next) {
            viewers = int(viewerStarts().size());
            step(window, stepBy);
            expectPerformed(songs[next], memory, viewers, stepBy == Step::Next ? "Next" : "n");
            expectOnTheEntry(window, int(next), songs[next], memory);
            checkStep("Next");
        }
        expectButtonsInPlace(window, buttons, "after the last entry");
        goPastTheLastEntry(window, pastTheEnd, songs.last(), memory);
        expectButtonsInPlace(window, buttons, "past the end");
        click(&window, "BitBtn4"); // the playlist's "Exit"
        EXPECT_TRUE(waitUntil([&] { return !window.isVisible(); }));
        expectNotBusyAfterClosing("the Playlist window");
        checkStep("playlist closed");
    }

    // The evening's banks as one whole-bank list built by the program,
    // opened from the chooser and walked by the given step to past its end.
    void playTheWholeBankList(Step stepBy)
    {
        x11Desktop = stepBy == Step::DisplayModesN;
        prepareEvening();
        ASSERT_FALSE(HasFatalFailure());
        buildPlaylist(QStringLiteral("Ganze B\u00E4nke"), QStringLiteral("OFF"));
        ASSERT_FALSE(HasFatalFailure());
        playlist::ui::TForm4* window = openFromChooser(QStringLiteral("Ganze B\u00E4nke"));
        ASSERT_NE(window, nullptr);
        playEveryEntry(*window, 0, stepBy, stepBy);
    }

    // A one-entry list walked with the real program past its end; the list
    // raised by its title before "Next", or left as Esc brought it back.
    void walkAOneEntryListPastItsEnd(bool raiseListByTitle);

    // How an entry of another folder than the chosen one is performed.
    enum class Way { DoubleClick, ListsNext, DisplayModesN };
    void songOfAnotherFolderThenNextSong(Way way);
};

// The main window's "Select SubDir" left each way it is left, then
// "Playlist": the chooser opens as from a fresh start, in its place, in
// sight and holding the evening's lists, and opens the list.
TEST_F(SetList, AfterTheSubFolderListThePlaylistChooserOpensAsFromAFreshStart)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    buildPlaylist(QStringLiteral("Abend"), QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure());
    QListWidget& chooser = *main().listBox7();
    QListWidget& subFolders = *main().listBox2();
    // "Playlist" takes a click only a moment after the last one.
    const auto playlistButtonUntil = [&](bool shown) {
        return waitUntil([&] {
            if (chooser.isVisible() != shown)
                control(&main(), "Button9")->click();
            return chooser.isVisible() == shown;
        });
    };
    const auto chooserSeen = [&] {
        EXPECT_TRUE(playlistButtonUntil(true)) << "the chooser did not open";
        QStringList entries;
        for (int i = 0; i < chooser.count(); ++i)
            entries << chooser.item(i)->text();
        const QRect place = chooser.geometry();
        const QString seen = QStringLiteral("%1x%2 at %3,%4, %5 in sight: %6")
                                 .arg(place.width())
                                 .arg(place.height())
                                 .arg(place.x())
                                 .arg(place.y())
                                 .arg(chooser.visibleRegion().boundingRect().height())
                                 .arg(entries.join(QStringLiteral(", ")));
        checkStep("chooser open");
        EXPECT_TRUE(playlistButtonUntil(false)) << "\"List cancel\" did not close the chooser";
        return seen;
    };
    const QString fresh = chooserSeen();
    ASSERT_TRUE(fresh.contains(QStringLiteral("Abend"))) << qPrintable(fresh);
    ASSERT_GT(chooser.height(), 100) << qPrintable(fresh);

    struct Step {
        const char* name;
        std::function<void()> leave;
    };
    const Step steps[] = {
        {"\"Select SubDir\" opened and closed by \"List cancel\"", [&] { click(&main(), "Button4"); }},
        {"a folder chosen in \"Select SubDir\"",
         [&] {
             const QList<QListWidgetItem*> found = subFolders.findItems(journeySongs().at(2).subDir, Qt::MatchExactly);
             ASSERT_EQ(found.size(), 1);
             clickIn(subFolders, subFolders.indexFromItem(found.first()));
             click(&main(), "Button5"); // "Clear filter"
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        click(&main(), "Button4"); // "Select SubDir"
        ASSERT_TRUE(waitUntil([&] { return subFolders.isVisible(); })) << "no sub-folder list";
        step.leave();
        ASSERT_TRUE(waitUntil([&] { return !subFolders.isVisible(); })) << "the sub-folder list stayed";
        checkStep("sub-folder list left");
        EXPECT_EQ(chooserSeen().toStdString(), fresh.toStdString());
    }
    EXPECT_NE(openFromChooser(QStringLiteral("Abend")), nullptr);
}

TEST_F(SetList, AWholeBankPlaylistBuiltByTheProgramPlaysEveryEntryWithNext)
{
    playTheWholeBankList(Step::Next);
}

// The same evening walked over the scores alone: display mode's "n" after
// each entry and once past the last.
TEST_F(SetList, AWholeBankPlaylistIsWalkedByDisplayModesN)
{
    playTheWholeBankList(Step::DisplayModesN);
}

// Waits on the stage mend of the memory playlist's "Next".
TEST_F(SetList, AMemoryPlaylistBuiltByTheProgramPlaysEveryEntryWithNext)
{
    x11Desktop = true; // the "n" past the end goes through display mode's hook on the display
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    buildPlaylist(QStringLiteral("Abend"), QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure());
    // Each bank's memory 1, titled by bank and memory.
    const QByteArray written = readFileBytes(playlistFile(QStringLiteral("Abend")));
    for (const JourneySong& song : journeySongs())
        EXPECT_TRUE(written.contains((song.title() + QStringLiteral(" (1)\tI:/Bank/") + song.subDir + QLatin1Char('/')
                                      + song.bank + QStringLiteral("\t0\t"))
                                         .toUtf8()))
            << written.constData();
    playlist::ui::TForm4* window = openFromChooser(QStringLiteral("Abend"));
    ASSERT_NE(window, nullptr);
    playEveryEntry(*window, 1, Step::Next, Step::DisplayModesN);
}

// Waits on the stage mends of "Next song" and of the chooser's .lst note.
TEST_F(SetList, AfterThePlaylistTheMainWindowsNextSongPerformsOnItsFirstClick)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    buildPlaylist(QStringLiteral("Kurz"), QStringLiteral("OFF"));
    ASSERT_FALSE(HasFatalFailure());
    watcher->take();
    playlist::ui::TForm4* window = openFromChooser(QStringLiteral("Kurz"));
    ASSERT_NE(window, nullptr);
    // A musician without old *.lst lists is not told they cannot be converted.
    EXPECT_FALSE(watcher->take().contains(text("2356")));
    QTableView& entries = *window->DBGrid1;
    doubleClickIn(entries, entries.model()->index(0, 1));
    heard();
    click(window, "BitBtn4");
    EXPECT_TRUE(waitUntil([&] { return !window->isVisible(); }));
    expectNotBusyAfterClosing("the Playlist window");

    // "Next song" performs the grid's next song on each click and stays
    // where it is.
    songdb::ui::SongGrid& grid = *main().songGrid();
    QPushButton* nextSong = control(&main(), "BitBtn5");
    ASSERT_NE(nextSong, nullptr);
    const QRect where = nextSong->geometry();
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        const int before = grid.currentIndex().row();
        ASSERT_TRUE(nextSong->isEnabled());
        click(&main(), "BitBtn5");
        const QList<QByteArray> sent = heard(3000);
        EXPECT_FALSE(sent.isEmpty()) << "the click performed nothing";
        EXPECT_NE(grid.currentIndex().row(), before);
        EXPECT_EQ(nextSong->geometry(), where) << "the button moved";
        checkStep("Next song");
    }
}


// An entry of the list performed (the keyboard's folder differs from the
// entry's, so the FNR note comes first and is answered), then Esc typed on
// the X display over the score, twice in the run: each time display mode
// ends and the list comes back with the main window, still holding its
// entries, so that "Playlist" is not needed to open it again. (Which of the
// two lies over the other is seen on the window manager's screen in the
// frames tests; the journey's windows are drawn off the screen.)
TEST_F(SetList, EscAfterAnEntryBringsTheListBackAlsoAfterTheFnrNote)
{
    x11Desktop = true;
    playlist::ui::TForm4* window = openEveningList(QStringLiteral("Abend"));
    ASSERT_NE(window, nullptr);
    app::ui::PerformanceParts& parts = *program->wiring->performance();
    QTableView& entries = *window->DBGrid1;
    for (const int entry : {0, 1}) {
        SCOPED_TRACE(entry == 0 ? "the run's first Esc" : "a later Esc");
        watcher->take();
        doubleClickIn(entries, entries.model()->index(entry, 1));
        ASSERT_TRUE(waitUntil([&] { return parts.display.DisplayModeActive; })) << "no display mode";
        if (entry == 0) {
            EXPECT_TRUE(watcher->take().join('\n').contains(text("2211").section(QLatin1Char('"'), 0, 0)))
                << "no FNR note before the first entry";
        }
        ASSERT_TRUE(waitUntil([&] { return parts.display.KeyboardHookInstalled; }));
        waitUntil([] { return false; }, 500);
        X11Clients(display).typeKey("Escape");
        ASSERT_TRUE(waitUntil([&] { return !parts.display.DisplayModeActive; })) << "Esc did not end display mode";
        EXPECT_TRUE(waitUntil([&] { return window->isVisible() && main().isVisible(); }))
            << "the list " << window->isVisible() << ", the main window " << main().isVisible();
        EXPECT_TRUE(window->holdsList());
        EXPECT_EQ(entries.model()->rowCount(), journeySongs().size());
        checkStep("list back after Esc");
    }
}

// Esc the moment display mode takes the keys, while the entry's performance
// is still finishing (display mode's keys come in as the program's events
// run, and a performance runs them before it ends): the list comes back all
// the same.
TEST_F(SetList, EscTheMomentDisplayModeTakesTheKeysBringsTheListBack)
{
    x11Desktop = true;
    playlist::ui::TForm4* window = openEveningList(QStringLiteral("Abend"));
    ASSERT_NE(window, nullptr);
    app::ui::PerformanceParts& parts = *program->wiring->performance();
    bool performing = false;
    bool escapedWhilePerforming = false;
    QTimer escape;
    escape.setInterval(0);
    QObject::connect(&escape, &QTimer::timeout, [&] {
        if (!parts.display.KeyboardHookInstalled)
            return;
        escape.stop();
        escapedWhilePerforming = performing;
        parts.displayMode->KeyboardHookProc({platform::vk::kEscape, false, false});
    });
    escape.start();
    performing = true;
    QTableView& entries = *window->DBGrid1;
    doubleClickIn(entries, entries.model()->index(0, 1));
    performing = false;
    ASSERT_TRUE(waitUntil([&] { return !escape.isActive(); })) << "display mode never took the keys";
    EXPECT_TRUE(escapedWhilePerforming) << "Esc came only after the performance";
    EXPECT_FALSE(parts.display.DisplayModeActive);
    EXPECT_TRUE(waitUntil([&] { return window->isVisible() && main().isVisible(); }))
        << "the list " << window->isVisible() << ", the main window " << main().isVisible();
    checkStep("list back after an early Esc");
}

// An entry of the list performed from a folder other than the one "Select
// SubDir" chose before the list was opened ("Rock & Roll!"), then Esc typed
// over its score; then the main window's "Next song". The song list, its
// filter line and the jump box after Esc, and what "Next song" sends to the
// keyboard and shows, are the same as from a fresh start, where no folder
// was chosen.
void SetList::songOfAnotherFolderThenNextSong(Way way)
{
    x11Desktop = true;
    playlist::ui::TForm4* window = openEveningList(QStringLiteral("Abend"));
    ASSERT_NE(window, nullptr);
    app::ui::PerformanceParts& parts = *program->wiring->performance();
    songdb::ui::SongGrid& grid = *main().songGrid();
    QListWidget& subFolders = *main().listBox2();
    const QString otherFolder = QStringLiteral("Rock & Roll!");
    // Entry 1 (Blue Moon) by a double-click, entry 2 (Dancing Queen) by "Next" or "n".
    const JourneySong& performed = byTitle().at(way == Way::DoubleClick ? 0 : 1);
    ASSERT_NE(performed.subDir, otherFolder);
    const auto listNow = [&] {
        const QAbstractItemModel& rows = *grid.model();
        const int row = grid.currentIndex().row();
        return QStringLiteral("filter line %1, %2 rows, on row %3 (SNR %4), jump box %5")
            .arg(main().edit2()->text())
            .arg(rows.rowCount())
            .arg(row)
            .arg(rows.index(row, columnOf(rows, "SNR")).data().toString().trimmed(),
                 main().edit4()->text().trimmed());
    };
    const auto displayModeUntil = [&](bool active) {
        return waitUntil([&] {
            return parts.display.DisplayModeActive == active
                && (active ? parts.display.KeyboardHookInstalled : main().isVisible());
        }, kViewerWindowWaitMs);
    };
    // The entry, Esc, the list as it is left, "Next song" and what it did.
    const auto entryEscNextSong = [&](playlist::ui::TForm4& list) {
        QTableView& entries = *list.DBGrid1;
        entries.setCurrentIndex(entries.model()->index(0, 1));
        if (way == Way::ListsNext) {
            clickIn(entries, entries.model()->index(0, 1));
            click(&list, "BitBtn3"); // "Next"
        } else {
            doubleClickIn(entries, entries.model()->index(0, 1));
        }
        EXPECT_TRUE(displayModeUntil(true)) << "the entry started no display mode";
        if (way == Way::DisplayModesN) {
            const quint32 ends = parts.display.DisplayModeEnds;
            waitUntil([] { return false; }, 500);
            X11Clients(display).typeKey("n");
            EXPECT_TRUE(waitUntil([&] { return parts.display.DisplayModeEnds > ends; })) << "\"n\" did not leave";
            EXPECT_TRUE(displayModeUntil(true)) << "\"n\" started no next entry";
        }
        const qsizetype scores = viewerStarts().size();
        heard();
        X11Clients(display).typeKey("Escape");
        EXPECT_TRUE(displayModeUntil(false)) << "Esc did not end display mode";
        QPushButton* nextSong = control(&main(), "BitBtn5");
        EXPECT_TRUE(waitUntil([&] { return nextSong->isEnabled(); }));
        const QString left = listNow();
        checkStep("display mode left");
        click(&main(), "BitBtn5"); // "Next song"
        const QList<QByteArray> sent = heard();
        EXPECT_TRUE(displayModeUntil(true)) << "\"Next song\" started no song";
        // The keyboard's numbers count within a folder: the score names the song.
        EXPECT_TRUE(waitUntil([&] { return viewerStarts().size() > scores; })) << "no score shown";
        X11Clients(display).typeKey("Escape");
        EXPECT_TRUE(displayModeUntil(false));
        return left + QStringLiteral("; \"Next song\" sent ") + QString::fromStdString(hexLines(sent))
               + QStringLiteral(" and showed ") + QFileInfo(viewerStarts().value(scores)).fileName();
    };

    const QString fresh = entryEscNextSong(*window);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(fresh.contains(QStringLiteral("Bank=\"*\" and SubDir=\"*\""))) << qPrintable(fresh);
    click(window, "BitBtn4"); // the list's "Exit"
    ASSERT_TRUE(waitUntil([&] { return !window->isVisible(); }));

    click(&main(), "Button4"); // "Select SubDir"
    ASSERT_TRUE(waitUntil([&] { return subFolders.isVisible(); })) << "no sub-folder list";
    const QList<QListWidgetItem*> found = subFolders.findItems(otherFolder, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    clickIn(subFolders, subFolders.indexFromItem(found.first()));
    ASSERT_TRUE(waitUntil([&] { return !subFolders.isVisible(); })) << "the sub-folder list stayed";
    ASSERT_TRUE(main().edit2()->text().contains(otherFolder)) << qPrintable(main().edit2()->text());
    checkStep("another folder chosen");
    playlist::ui::TForm4* again = openFromChooser(QStringLiteral("Abend"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(entryEscNextSong(*again).toStdString(), fresh.toStdString());
}

TEST_F(SetList, ADoubleClickedSongOfAnotherFolderLeavesTheListItsLineNames)
{
    songOfAnotherFolderThenNextSong(Way::DoubleClick);
}

TEST_F(SetList, ASongOfAnotherFolderByTheListsNextLeavesTheListItsLineNames)
{
    songOfAnotherFolderThenNextSong(Way::ListsNext);
}

TEST_F(SetList, ASongOfAnotherFolderByDisplayModesNLeavesTheListItsLineNames)
{
    songOfAnotherFolderThenNextSong(Way::DisplayModesN);
}

} // namespace
} // namespace brenkolt::test

namespace brenkolt::test {
namespace {

// A one-entry list walked with the real program on the desktop, every step a
// click or key through the X server: the entry performed after the FNR note,
// "a" in display mode (which a playlist's performance answers with a note
// over the main window), Esc, and "Next" past its one entry. The note that
// the list is over is up for its second and, once drawn, shows its text over
// the list for as long as it is up, never the list's pixels or a flat colour.
void SetList::walkAOneEntryListPastItsEnd(bool raiseListByTitle)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    buildPlaylist(QStringLiteral("Solo"), QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure());
    {
        // Its first entry alone: Blue Moon, the first title.
        QFile list(playlistFile(QStringLiteral("Solo")));
        ASSERT_TRUE(list.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = list.readAll().split('\n');
        list.close();
        ASSERT_GE(lines.size(), 3);
        ASSERT_TRUE(lines.value(1).contains("Blue Moon")) << lines.value(1).constData();
        ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        list.write(lines.value(0) + '\n' + lines.value(1) + '\n');
        list.close();
    }

    const ListPlaces places = placesOfList(QStringLiteral("Solo"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(places.entries, 1);
    const QPoint entryAt = places.firstEntry;
    const QPoint nextAt = places.next;
    const QSize listSize = places.listSize;

    // The notes' colour, from the settings the real program reads too.
    const QRgb background =
        app::ui::colourFromSetting(program->messages.settings().ColorInfoBackgr).rgb() & 0xFFFFFF;

    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    ClientWindow mainWindow = startTheRealProgram(x);
    ASSERT_NE(mainWindow.id, 0u);
    // Where the window manager has the window now: it frames and places a
    // window after it first shows.
    const auto now = [&](const ClientWindow& window) {
        for (const ClientWindow& w : x.stacking()) {
            if (w.id == window.id)
                return w;
        }
        return window;
    };
    mainWindow = now(mainWindow);
    const auto said = [&] { return stackText(x) + QStringLiteral("; the program said: ") + real->output(); };

    // "Playlist", then a double-click on "Solo" once the chooser shows it.
    const QString listTitle = places.listTitle;
    ClientWindow shownList = openListInTheRealProgram(x, mainWindow, places);
    ASSERT_NE(shownList.id, 0u) << qPrintable(said());
    ASSERT_TRUE(waitForSteadyContents(x, shownList.id));
    shownList = now(shownList);
    ASSERT_EQ(shownList.client.size(), listSize) << "the list is laid out apart from this process's";

    // The entry: the FNR note first, answered with OK (its default button),
    // then the score in display mode.
    x.doubleClick(shownList.client.left() + entryAt.x(), shownList.client.top() + entryAt.y());
    const ClientWindow fnrNote = shownWindow(x, QStringLiteral("Note"));
    ASSERT_NE(fnrNote.id, 0u) << "no FNR note: " << qPrintable(said());
    ASSERT_TRUE(waitUntil([&] { return x.activeWindow() == fnrNote.id; }, kStartWaitMs)) << qPrintable(said());
    x.typeKey("Return");
    ASSERT_NE(shownWindow(x, QStringLiteral("Blue Moon.pdf - Fake Viewer"), kViewerWindowWaitMs).id, 0u)
        << qPrintable(said());
    ASSERT_TRUE(waitUntil([&] { return x.pointerHoldShown(); }, kStartWaitMs)) << "no display mode";

    // "a": the performance came from the list, so a note says so.
    // Display mode's key hook follows its pointer hold at once; a key typed
    // in between goes to the score alone, and the musician presses again,
    // but only when plainly nothing came: a second "a" brings a second note.
    ClientWindow busyNote;
    ASSERT_TRUE(waitUntil([&] {
        x.typeKey("a");
        busyNote = shownWindow(x, QStringLiteral("Note"), kWaitMs);
        return busyNote.id != 0;
    }, kStartWaitMs)) << "no note after \"a\": " << qPrintable(said());
    // Over the main window it speaks for, never in the screen's corner.
    EXPECT_TRUE(mainWindow.frame.contains(busyNote.frame.center()))
        << "the note at " << busyNote.frame.x() << ',' << busyNote.frame.y() << ", the main window at "
        << mainWindow.frame.x() << ',' << mainWindow.frame.y() << ' ' << mainWindow.frame.width() << 'x'
        << mainWindow.frame.height();
    ASSERT_TRUE(waitUntil([&] { return shownWindow(x, QStringLiteral("Note"), 0).id == 0; }))
        << "the note after \"a\" stayed: " << qPrintable(said());

    // Esc: the list comes back.
    x.typeKey("Escape");
    shownList = shownWindow(x, listTitle);
    ASSERT_NE(shownList.id, 0u) << "the list did not come back: " << qPrintable(said());
    ASSERT_TRUE(waitForSteadyContents(x, shownList.id));
    shownList = now(shownList);
    // A click on its title brings the list forward; clicked again where the
    // window manager dropped the click.
    const auto raiseList = [&] {
        return waitUntil([&] {
            x.click(shownList.client.center().x(), (shownList.frame.top() + shownList.client.top()) / 2);
            return waitUntil([&] { return x.activeWindow() == shownList.id; }, 2000);
        }, kStartWaitMs);
    };
    if (raiseListByTitle) {
        ASSERT_TRUE(raiseList()) << qPrintable(said());
    }

    // "Next" past the one entry: the note comes for its second and shows its
    // text, in its own colour under its letters (the list's pixels show
    // letters too). A busy machine may map the note a moment before the
    // program draws it, and the list shows through until then; once drawn,
    // it keeps its text for as long as it is up. Each click past the end
    // brings the note again; the list is brought forward and "Next" clicked
    // once more only when this process, on a busy machine, took no look at
    // the note drawn while it was up.
    const auto drawn = [&](const QImage& image) {
        return showsLetters(image) && dominantColour(image) == background;
    };
    QList<QImage> images;
    for (int click = 1; click <= 3 && std::none_of(images.cbegin(), images.cend(), drawn); ++click) {
        SCOPED_TRACE(click);
        if (click > 1) {
            ASSERT_TRUE(raiseList()) << qPrintable(said());
        }
        const WindowGrab grabs(display, QStringLiteral("Note"), 100, 40);
        x.click(shownList.client.left() + nextAt.x(), shownList.client.top() + nextAt.y());
        ASSERT_TRUE(waitUntil([&] { return grabs.done(); }, kStartWaitMs)) << qPrintable(said());
        // Up for its second from the moment it showed: a busy machine's
        // looks come late, so the bound they give may be longer, never
        // shorter (-1: never seen, or never gone).
        ASSERT_GE(grabs.upAtMostMs(), 1000) << "no note past the end for its second: " << qPrintable(said());
        images = grabs.images();
    }
    const qsizetype first = std::find_if(images.cbegin(), images.cend(), drawn) - images.cbegin();
    EXPECT_LT(first, images.size()) << "the note was never drawn in " << images.size()
                                    << " grabs: " << qPrintable(said());
    for (qsizetype i = first; i < images.size(); ++i) {
        if (!drawn(images[i])) {
            images[i].save(home.file(QStringLiteral("end-note.png")));
            ADD_FAILURE() << "grab " << i + 1 << " of " << images.size() << " is not the note drawn: "
                          << QColor(dominantColour(images[i])).name().toStdString() << " where "
                          << QColor(background).name().toStdString() << " with letters: " << qPrintable(said());
            break;
        }
    }
}

TEST_F(SetList, TheRealProgramDrawsTheEndOfAOneEntryListOverTheList)
{
    walkAOneEntryListPastItsEnd(true);
}

// The same with the list left as Esc brought it back: "Next" is the click
// that brings it forward, while the program is idle.
TEST_F(SetList, TheEndOfAOneEntryListIsDrawnWhenNextIsTheListsFirstClick)
{
    walkAOneEntryListPastItsEnd(false);
}

} // namespace
} // namespace brenkolt::test
