// The main window's playlist chooser over the real playlist code on a
// temporary playlist folder, with the windows recorded by a fake view.

#include "perform/playlist_chooser.h"

#include "foundation/startup_steps.h"
#include "perform/display_mode_state.h"
#include "perform/performance_state.h"
#include "tests/playlist/playlist_controller_fixture.h"

namespace brenkolt::test {
namespace {

// Drives the chooser through its button, double click and search, and checks the result in three
// places: the fake view, the playlist state and the files on disk. The fake answers the chooser's
// questions from plain fields, which a test presets and the chooser's own calls change, so what
// was shown or set can be read back afterwards. A typical test opens the chooser, selects an
// entry, presets the search or the typed name and then double-clicks. The last test needs no
// window and checks the column arithmetic alone.
class FakeChooserView final : public perform::PlaylistChooserView {
public:
    void hideStatusHelp() override { ++statusHelpHidden; }
    // Key and argument are joined by a bar, so an alert without an argument is recorded as "2316|"
    // and not as the bare key.
    void showAlert(const QString& key, const QString& argument) override { alerts << key + '|' + argument; }
    bool chooserVisible() const override { return chooserShown; }
    void setChooserEntries(const QStringList& e) override { entries = e; }
    QStringList chooserEntries() const override { return entries; }
    void clearChooser() override
    {
        // The selection goes with the entries; a kept index could point at a different entry once
        // the list is filled again.
        entries.clear();
        selected = -1;
    }
    void showChooser() override { chooserShown = true; }
    void hideChooser() override { chooserShown = false; }
    bool selectedEntry(QString& entry) const override
    {
        // An index of -1 or one past the end counts as no selection, and the caller's string is
        // then left untouched.
        if (selected < 0 || selected >= entries.size())
            return false;
        entry = entries.at(selected);
        return true;
    }
    void placeChooser() override { ++placed; }
    void showChooserSearch(bool shown) override { searchShown = shown; }
    QString chooserSearchText() const override { return searchText; }
    void setChooserSearchText(const QString& text) override { searchText = text; }
    QString searchButtonCaption() const override { return searchCaption; }
    void setSearchButtonCaption(const QString& caption) override { searchCaption = caption; }
    QString playlistButtonCaption() const override { return buttonCaption; }
    void setPlaylistButtonCaption(const QString& caption) override { buttonCaption = caption; }
    void enablePlaylistButton(bool enabled) override { buttonEnabled = enabled; }
    bool askNewListName(QString& name) override
    {
        ++asked;
        // The name is handed over even when the question is cancelled, so the chooser has to go by
        // the return value and not by whether a name arrived.
        name = typedName;
        return confirmName;
    }
    void rememberCurrentRecord() override { ++recordsRemembered; }
    bool playlistWindowVisible() const override { return windowShown; }
    void bringPlaylistWindowToFront() override { ++broughtToFront; }
    void restorePlaylistWindow() override { ++restored; }
    void showPlaylistWindow() override { windowShown = true; }
    void markOpenedByButton() override { openedByButton = true; }
    void enablePlaylistNext() override { nextEnabled = true; }
    void showPlaylistSearch(const QString& text) override { playlistSearch = text; }
    perform::PlaylistGridMeasures playlistGridMeasures() const override { return {400, 40, 30}; }
    void applyPlaylistGridColumns(const perform::PlaylistGridColumns& c) override { columns = c; }
    // The odd sizes give an exact centre: the right edge is 100 + 401 - 1 = 500 and the bottom
    // edge 500, so the middle is (300, 350).
    QRect playlistGridOnScreen() const override { return QRect(100, 200, 401, 301); }

    int statusHelpHidden = 0;
    QStringList alerts;
    bool chooserShown = false;
    QStringList entries;
    int selected = -1;
    int placed = 0;
    bool searchShown = false;
    QString searchText;
    QString searchCaption = QStringLiteral("Search");
    QString buttonCaption = QStringLiteral("Playlist");
    bool buttonEnabled = true;
    int asked = 0;
    QString typedName;
    bool confirmName = true;
    int recordsRemembered = 0;
    bool windowShown = false;
    int broughtToFront = 0;
    int restored = 0;
    bool openedByButton = false;
    bool nextEnabled = false;
    QString playlistSearch;
    perform::PlaylistGridColumns columns;
};

class PlaylistChooserTest : public PlaylistControllerFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, since the playlists are written and the chooser
        // is built on what it provides.
        PlaylistControllerFixture::SetUp();
        f.write(QStringLiteral("Playlist/Live.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                                     "A2\tI:/Bank/Pop/Alpha.RGT\t2\tOFF\n"
                                                     "G1\tI:/Bank/Rock/Gamma.RGT\t1\tOFF\n");
        f.write(QStringLiteral("Playlist/Rock.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                                     "G1\tI:/Bank/Rock/Gamma.RGT\t1\tOFF\n");
        // A click counts only once three ticks have passed since the last one; starting at 3 lets
        // a test's first click through.
        performance.playlistButtonDelayTicks = 3;
        // The song table's state is passed as a function, so a test can change songTable after the
        // chooser is built and the next click sees it.
        chooser = std::make_unique<perform::PlaylistChooser>(perform::PlaylistChooserLinks{
            performance, display, *c, listen, f.context, activeFunction, gridWidths, [this] { return songTable; }, view});
    }
    // Opens the chooser and selects the entry.
    void choose(const QString& entry)
    {
        // An earlier click sets the ticks back to 0, and without this line a second call in the
        // same test would be ignored. The chooser must be closed beforehand, because a click on an
        // open one closes it.
        performance.playlistButtonDelayTicks = 3;
        chooser->playlistButtonClicked();
        view.selected = int(view.entries.indexOf(entry));
        // A missing entry gives index -1, which would otherwise pass for "nothing selected". The
        // assertion leaves only this helper, not the calling test.
        ASSERT_GE(view.selected, 0) << qPrintable(entry);
    }

    perform::PerformanceState performance;
    perform::DisplayModeState display;
    QString activeFunction;
    foundation::GridWidths gridWidths;
    bool songTable = true;
    FakeChooserView view;
    // Declared last and therefore destroyed first, before the state and the view it was built
    // with.
    std::unique_ptr<perform::PlaylistChooser> chooser;
};

TEST_F(PlaylistChooserTest, ThePlaylistButtonOpensAndClosesTheChooser)
{
    view.searchText = QStringLiteral("old");
    view.searchCaption = QStringLiteral("Clear");
    chooser->playlistButtonClicked();
    EXPECT_TRUE(view.chooserShown);
    EXPECT_EQ(view.entries, (QStringList{"Live", "Rock", "+ New list"}));
    EXPECT_EQ(view.buttonCaption, QStringLiteral("List cancel"));
    EXPECT_TRUE(view.searchShown);
    // Always from an empty search and an unnarrowed list.
    EXPECT_EQ(view.searchText, QString());
    EXPECT_EQ(view.searchCaption, QStringLiteral("Search"));
    EXPECT_TRUE(view.openedByButton);
    EXPECT_EQ(performance.playlistButtonDelayTicks, 0);

    // Within three following ticks a click does nothing more.
    chooser->playlistButtonClicked();
    EXPECT_TRUE(view.chooserShown);
    // The ignored click still hides the status help, so the count reaches 2 although the chooser
    // did not change.
    EXPECT_EQ(view.statusHelpHidden, 2);

    performance.playlistButtonDelayTicks = 3;
    chooser->playlistButtonClicked();
    EXPECT_FALSE(view.chooserShown);
    EXPECT_FALSE(view.searchShown);
    EXPECT_TRUE(view.entries.isEmpty());
    EXPECT_EQ(view.buttonCaption, QStringLiteral("Playlist"));
}

TEST_F(PlaylistChooserTest, RefusalsAndAnOpenPlaylistWindowKeepTheChooserClosed)
{
    struct Case {
        const char* function;
        bool windowOpen;
        bool songTableOpen;
        const char* alert;
    } const cases[] = {
        {"Create/edit playlist", false, true, "2316|"},
        {"Remove special charters", false, true, "2339|"},
        {"", true, true, ""},
        {"", false, false, ""},
    };
    for (const Case& k : cases) {
        // Assigning a fresh view resets the records in place; the chooser keeps working with the
        // same object.
        view = FakeChooserView();
        activeFunction = QLatin1String(k.function);
        view.windowShown = k.windowOpen;
        songTable = k.songTableOpen;
        c->PlaylistEntryChanged = true;
        chooser->playlistButtonClicked();
        EXPECT_FALSE(view.chooserShown) << k.function;
        EXPECT_EQ(view.alerts.join(','), QLatin1String(k.alert)) << k.function;
        EXPECT_EQ(view.restored, k.windowOpen ? 1 : 0) << k.function;
        EXPECT_EQ(view.broughtToFront, k.windowOpen ? 1 : 0) << k.function;
        // An alert leaves the changed mark set. The two silent cases, an open playlist window and
        // a closed song table, clear it, so the expected value follows from whether the row has an
        // alert.
        EXPECT_EQ(c->PlaylistEntryChanged, *k.alert != 0) << k.function;
    }
}

TEST_F(PlaylistChooserTest, DoubleClickOnAPlaylistOpensItAndClosesTheChooser)
{
    choose(QStringLiteral("Live"));
    // Both flags are set beforehand so that the checks below prove that opening a playlist clears
    // them.
    c->PlaylistOrderChanged = true;
    c->PlaylistNextPressed = true;
    chooser->chooserDoubleClicked();

    EXPECT_EQ(c->PlaylistName, QStringLiteral("Live"));
    EXPECT_EQ(listen.Dbf3().recordCount(), 2);
    EXPECT_TRUE(view.windowShown);
    EXPECT_TRUE(view.nextEnabled);
    EXPECT_FALSE(c->PlaylistOrderChanged);
    EXPECT_FALSE(c->PlaylistNextPressed);
    EXPECT_EQ(activeFunction, QStringLiteral("Playlist"));
    EXPECT_FALSE(view.buttonEnabled);
    EXPECT_FALSE(view.chooserShown);
    EXPECT_EQ(view.buttonCaption, QStringLiteral("Playlist"));
    // Without a search the list comes in the table's order, and the caption says so.
    EXPECT_EQ(c->caption(), QStringLiteral("Playlist \"Live\" sorted by SNR"));
    EXPECT_EQ(view.playlistSearch, QString());
    // The pointer comes back to the middle of the playlist grid.
    EXPECT_EQ(display.SavedMouseX, 300);
    EXPECT_EQ(display.SavedMouseY, 350);
    // The grid: a quarter each for title, bank and folder, grown to fill it.
    EXPECT_TRUE(view.columns.bindColumns);
    EXPECT_EQ(view.columns.titleWidth, gridWidths.GridWidthBank);
    // The bank width counts twice because the title column shares it. From a quarter of 400, which
    // is 100, the three columns grow to 110: 40 + 330 + 30 = 400.
    EXPECT_GE(40 + 2 * gridWidths.GridWidthBank + gridWidths.GridWidthSubDir + 30, 400);
    // One pixel less in each column would fall short, 40 + 327 + 30 = 397, so the growth stops at
    // the first width that fills the grid.
    EXPECT_LT(40 + 2 * (gridWidths.GridWidthBank - 1) + gridWidths.GridWidthSubDir - 1 + 30, 400);
    EXPECT_EQ(view.columns.bfWidth, 20);
}

// The text is trimmed and cut to 20 characters before it is stored and shown: "a very long search
// text beyond twenty" becomes "a very long search t". The chosen sort field also appears in the
// caption.
TEST_F(PlaylistChooserTest, ASearchTextChoosesTheSortAndIsCutForThePlaylistWindow)
{
    struct Case {
        const char* search;
        const char* field;
        const char* shown;
    } const cases[] = {
        {"  a2  ", "TITLE", "a2"},
        {"alpha.rgt", "BANK", "alpha.rgt"},
        {"a very long search text beyond twenty", "TITLE", "a very long search t"},
    };
    for (const Case& k : cases) {
        // The previous round left the playlist window shown, and with it open the button would
        // only bring that window forward. The fresh view closes it again.
        view = FakeChooserView();
        choose(QStringLiteral("Live"));
        // The search is typed after choose(), because opening the chooser empties the search text.
        view.searchText = QLatin1String(k.search);
        chooser->chooserDoubleClicked();
        EXPECT_EQ(c->PlaylistSortField, QLatin1String(k.field)) << k.search;
        EXPECT_EQ(c->PlaylistSearchText, QLatin1String(k.shown)) << k.search;
        EXPECT_EQ(view.playlistSearch, QLatin1String(k.shown)) << k.search;
        EXPECT_EQ(c->caption(), QStringLiteral("Playlist \"Live\" sorted by ") + QLatin1String(k.field));
        // A narrowed chooser stays open.
        EXPECT_TRUE(view.chooserShown) << k.search;
        EXPECT_EQ(view.buttonCaption, QStringLiteral("List cancel"));
    }
}

TEST_F(PlaylistChooserTest, NoSelectionSortsTheOpenPlaylistBySnr)
{
    build("G1\tI:/Bank/Rock/Gamma.RGT\t1\tOFF\nA2\tI:/Bank/Pop/Alpha.RGT\t2\tOFF\n");
    // Sorting by title puts A2, the second row, on top. Only a return to SNR order brings the row
    // numbered 0001 back to the front.
    c->SortPlaylist(QStringLiteral("TITLE"));
    view.selected = -1;
    chooser->chooserDoubleClicked();
    EXPECT_EQ(c->caption(), QStringLiteral("Playlist \"Live\" sorted by SNR"));
    EXPECT_EQ(rows().first().left(4), QStringLiteral("0001"));
}

TEST_F(PlaylistChooserTest, CancelEntryClosesTheChooserAndLeavesThePlaylistWindow)
{
    chooser->playlistButtonClicked();
    // The list filled by the button has no such entry, so the test adds it by hand and selects it
    // as the last one.
    view.entries << QStringLiteral("- Cancel");
    view.selected = int(view.entries.size()) - 1;
    chooser->chooserDoubleClicked();
    EXPECT_EQ(c->PlaylistName, QStringLiteral("Playlist"));
    EXPECT_EQ(c->caption(), QStringLiteral("\"Playlist\""));
    EXPECT_FALSE(view.windowShown);
    EXPECT_FALSE(view.chooserShown);
    EXPECT_EQ(view.buttonCaption, QStringLiteral("Playlist"));
    // The button read "List cancel" when the entry was taken: the following
    // ticks enable it again.
    EXPECT_FALSE(view.buttonEnabled);
    EXPECT_EQ(activeFunction, QString());
}

// The new list exists as a file and is opened in the same step, so the window shows with no
// records and the playlist function becomes active.
TEST_F(PlaylistChooserTest, NewListMakesAnEmptyPlaylistAndOpensIt)
{
    choose(QStringLiteral("+ New list"));
    view.typedName = QStringLiteral("Gala");
    chooser->chooserDoubleClicked();
    EXPECT_EQ(view.asked, 1);
    EXPECT_TRUE(f.exists(QStringLiteral("Playlist/Gala.tsv")));
    EXPECT_EQ(c->PlaylistName, QStringLiteral("Gala"));
    EXPECT_TRUE(view.windowShown);
    EXPECT_EQ(listen.Dbf3().recordCount(), 0);
    EXPECT_EQ(activeFunction, QStringLiteral("Playlist"));
    EXPECT_TRUE(view.alerts.isEmpty());
}

TEST_F(PlaylistChooserTest, CancelledOrEmptyNewListMakesNothing)
{
    // The first round cancels with a usable name typed, the second confirms a name of blanks only.
    // Either one alone must be enough to stop the new list.
    for (const bool confirm : {false, true}) {
        view = FakeChooserView();
        choose(QStringLiteral("+ New list"));
        view.typedName = confirm ? QStringLiteral("  ") : QStringLiteral("Gala");
        view.confirmName = confirm;
        chooser->chooserDoubleClicked();
        EXPECT_EQ(c->PlaylistName, QStringLiteral("Playlist"));
        EXPECT_FALSE(view.windowShown);
        EXPECT_FALSE(view.chooserShown);
        EXPECT_TRUE(view.buttonEnabled);
    }
    // Hidden files are counted too, so a leftover of any name beside Live.tsv and Rock.tsv would
    // show.
    EXPECT_EQ(QDir(f.path(QStringLiteral("Playlist"))).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// The typed name becomes a file name; an existing playlist is never emptied.
TEST_F(PlaylistChooserTest, NewListRefusesNamesOutsideTheFolderAndExistingLists)
{
    // Separators of both kinds and ".." are refused with 24441. An existing list is refused with
    // 24442 whatever the case of the letters, so "live" clashes with Live.tsv.
    struct Case {
        const char* name;
        const char* alert;
    } const cases[] = {
        {"../Gala", "24441"}, {"Sub/Gala", "24441"}, {"Sub\\Gala", "24441"}, {"..", "24441"},
        {"live", "24442"},    {"Rock", "24442"},
    };
    for (const Case& k : cases) {
        view = FakeChooserView();
        choose(QStringLiteral("+ New list"));
        view.typedName = QLatin1String(k.name);
        chooser->chooserDoubleClicked();
        EXPECT_EQ(view.alerts, QStringList{QLatin1String(k.alert) + '|' + QLatin1String(k.name)}) << k.name;
        EXPECT_FALSE(view.windowShown) << k.name;
        EXPECT_FALSE(view.chooserShown) << k.name;
        EXPECT_EQ(c->PlaylistName, QStringLiteral("Playlist")) << k.name;
    }
    EXPECT_EQ(QDir(f.path(QStringLiteral("Playlist"))).entryList(QDir::Files | QDir::Hidden).size(), 2);
    // "../Gala" would have landed here, one level above the playlist folder.
    EXPECT_FALSE(QFileInfo::exists(f.path(QStringLiteral("Gala.tsv"))));
    // The heading and one row make two line ends; an emptied or rewritten Rock.tsv would have a
    // different count.
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Rock.tsv")).count('\n'), 2);
}

// The search looks inside the playlists and ignores case: "a2" keeps Live for its title A2 and
// drops Rock, while "+ New list" stays. The same button then undoes the narrowing.
TEST_F(PlaylistChooserTest, SearchNarrowsTheChooserAndClearBringsAllBack)
{
    chooser->playlistButtonClicked();
    view.searchText = QStringLiteral("a2");
    chooser->searchClicked();
    EXPECT_EQ(view.entries, (QStringList{"Live", "+ New list"}));
    EXPECT_EQ(view.searchCaption, QStringLiteral("Clear"));
    chooser->searchClicked();
    EXPECT_EQ(view.entries, (QStringList{"Live", "Rock", "+ New list"}));
    EXPECT_EQ(view.searchCaption, QStringLiteral("Search"));
    EXPECT_EQ(view.searchText, QString());
}

// With no records the shared widths are still set to a quarter, 403 / 4 = 100 in whole numbers,
// but the grid's own columns stay at -1. With one record they grow to 111, since 40 + 3 * 111 + 30
// = 403.
TEST(PlaylistGridColumns, AnEmptyTableOnlySetsTheQuarters)
{
    foundation::GridWidths widths;
    const perform::PlaylistGridColumns none = perform::layOutPlaylistGridColumns({403, 40, 30}, 0, widths);
    EXPECT_FALSE(none.bindColumns);
    EXPECT_EQ(none.titleWidth, -1);
    EXPECT_EQ(widths.GridWidthBank, 100);
    EXPECT_EQ(widths.GridWidthSubDir, 100);
    const perform::PlaylistGridColumns some = perform::layOutPlaylistGridColumns({403, 40, 30}, 1, widths);
    EXPECT_EQ(some.titleWidth, 111);
    EXPECT_EQ(some.subDirWidth, 111);
}

} // namespace
} // namespace brenkolt::test
