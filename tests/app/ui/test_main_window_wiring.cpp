// The song database and the bank analyser reach the user through the real
// main window: its grid, filter box, jump list and file lists.

#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "foundation/midi_port_control.h"
#include "app/session.h"
#include "foundation/startup_services.h"
#include "app/ui/main_song_list.h"
#include "app/ui/song_database_link.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "bank/bank_analyzer.h"
#include "batch/ui/tform11.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"
#include "songdb/song_database.h"
#include "songdb/ui/song_database_service.h"
#include "songdb/ui/song_grid.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/song_table_builder.h"
#include "tests/support/temp_home.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::test {
namespace {

// The windows as the program builds them, with the song database linked in as
// main() links it, over a Db and a Bank folder of its own.
class WiredMainWindow : public ::testing::Test {
protected:
    // The initialisers pass members to one another, so the declaration order further down counts:
    // clock comes before messages, and messages, clock, desktop and pump all come before context.
    WiredMainWindow() : messages(clock), context(messages, clock, desktop, pump)
    {
        prepareTestContext(context, desktop, messages, home, runtime);
        // Both folders are set and created here, ahead of start(), because tests write the song
        // table and bank files into them before a window exists.
        context.settings.setup.dbFolder = home.file(QStringLiteral("Db"));
        context.settings.setup.bankFolder = home.file(QStringLiteral("Bank"));
        QDir().mkpath(context.settings.setup.dbFolder);
        QDir().mkpath(context.settings.setup.bankFolder);
        // The restart hooks do nothing, so a restart asked for by a window neither launches a
        // process nor ends the test run; returning true reports the launch as successful.
        services.restart.launchDetached = [](const QString&) { return true; };
        services.restart.terminate = [] {};
    }

    // Kept apart from the constructor so that a test can first fill the Db and Bank folders.
    // main(), grid() and gridColumn() dereference what is built here and may be used only after
    // it.
    void start()
    {
        session = std::make_unique<app::Session>(context.settings, context.programDir, context.pump);
        // The callback runs while the WindowSet is still being constructed. The windows pointer is
        // assigned only once make_unique returns, so the null test limits the linking to a Form2
        // made during that construction; one created later leaves the link's target alone. The
        // object name has to be checked before the static_cast, which does no check of its own.
        windows = std::make_unique<app::ui::WindowSet>(context, *session, services, [this](QWidget* window) {
            if (windows == nullptr && window->objectName() == QLatin1String("Form2"))
                link.setTarget(&static_cast<app::ui::TForm2*>(window)->songList().service());
        });
    }
    app::ui::TForm2& main() { return *windows->Form2; }
    songdb::ui::SongGrid& grid() { return *main().songGrid(); }

    // A failed ASSERT_TRUE returns from the enclosing function, which therefore has to be void; it
    // ends this helper, not the test that called it.
    void writeSongs(const SongTableBuilder& songs)
    {
        QString error;
        ASSERT_TRUE(songs.write(context.settings.setup.dbFolder, &error)) << error.toStdString();
        ASSERT_TRUE(songs.createBankFiles(context.settings.setup.bankFolder));
    }

    // Looks the column up by its header text, ignoring case, so tests do not depend on the column
    // order. Cells come back trimmed, one per row from the top, and a grid without rows gives an
    // empty list.
    QStringList gridColumn(const char* field)
    {
        QStringList values;
        QAbstractItemModel* model = grid().model();
        int column = -1;
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString().compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
                column = c;
        // An unknown field gives a one-entry list such as "no column BANK", so a comparison fails
        // with the reason in its output instead of looking like an empty grid.
        if (column < 0)
            return {QStringLiteral("no column ") + QLatin1String(field)};
        for (int r = 0; r < model->rowCount(); ++r)
            values << model->index(r, column).data().toString().trimmed();
        return values;
    }

    TempHome home;
    QTemporaryDir runtime;
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    ScriptedMessages messages;
    foundation::QtEventPump pump;
    foundation::AppContext context;
    RecordingSettingsFile settingsFile;
    RecordingPerformance performance;
    foundation::RecordingMidiPortControl midi;
    RecordingPrompts prompts;
    // Stands in the services as the song database from the start, but gets its target only when
    // start() creates Form2. It is declared before services, whose initialiser names it.
    app::ui::SongDatabaseLink link;
    app::ui::MainWindowServices services{settingsFile, link, performance, midi, prompts};
    // Made before the windows, as main() makes it, and ended after them.
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::ui::WindowSet> windows;
};

// Three banks with four memories in two folders. Unfiltered, the grid lists them as row 0 Abba,
// row 1 Beatles and row 2 Queen, and the tests below click rows by these numbers.
SongTableBuilder twoFolders()
{
    SongTableBuilder b;
    b.bank("Pop", "Abba.S917.RGT", {"Dancing Queen", "Waterloo"});
    b.bank("Pop", "Beatles.S917.RGT", {"Yesterday"});
    b.bank("Rock", "Queen.S917.RGT", {"Bohemian"});
    return b;
}

TEST_F(WiredMainWindow, FirstActivationShowsTheBankRowsInTheSongGrid)
{
    writeSongs(twoFolders());
    start();
    ASSERT_EQ(main().findChild<songdb::ui::SongGrid*>(QStringLiteral("DBGrid1")), main().songGrid());
    // Building the windows must not open the song table yet; that is left to the first activation.
    EXPECT_FALSE(main().songList().database().songTableOpen());

    // FormActivate() is called directly, with the flag set by hand, so the first-activation work
    // runs without the window being shown.
    main().FirstActivation = true;
    main().FormActivate();

    // Asked through the link rather than the window, which also proves that start() connected the
    // link to the database behind the grid.
    ASSERT_TRUE(link.songTableOpen());
    // The exact list also shows that memory names such as "Waterloo" stay out of the grid at
    // first.
    EXPECT_EQ(gridColumn("BANK"),
              (QStringList{QStringLiteral("Abba.S917.RGT"), QStringLiteral("Beatles.S917.RGT"),
                           QStringLiteral("Queen.S917.RGT")}));
    QStringList folders;
    for (int i = 0; i < main().findChild<QComboBox*>(QStringLiteral("ComboBox2"))->count(); ++i)
        folders << main().findChild<QComboBox*>(QStringLiteral("ComboBox2"))->itemText(i);
    // Only the presence of both folders is required, so the box may hold further entries.
    EXPECT_TRUE(folders.contains(QStringLiteral("Pop")) && folders.contains(QStringLiteral("Rock"))) << folders.join(',').toStdString();
}

TEST_F(WiredMainWindow, FilterBoxAndMemoryToggleNarrowAndWidenTheGrid)
{
    writeSongs(twoFolders());
    start();
    main().FirstActivation = true;
    main().FormActivate();

    // Of the three bank names only "Beatles.S917.RGT" contains "eatl", and it does so in the
    // middle, so the text must be found anywhere in the name.
    main().findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("eatl")); // matched with case
    EXPECT_EQ(gridColumn("BANK"), QStringList{QStringLiteral("Beatles.S917.RGT")});

    main().findChild<QPushButton*>(QStringLiteral("Button5"))->click(); // "Clear filter"
    // Clearing leaves "*" in the box rather than an empty text, and all three banks return.
    EXPECT_EQ(main().findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("*"));
    EXPECT_EQ(gridColumn("BANK").size(), 3);

    // A click changes the state only of a checkable button, so this is made sure of first.
    ASSERT_TRUE(main().findChild<QPushButton*>(QStringLiteral("ToggleBox2"))->isCheckable());
    main().findChild<QPushButton*>(QStringLiteral("ToggleBox2"))->click(); // "Memory on": the memory rows join
    EXPECT_TRUE(gridColumn("BANK").contains(QStringLiteral("Dancing Queen")));
}

// A click on the filter display or on "A_Shift" puts the status help line
// away, as the filter's other controls do.
TEST_F(WiredMainWindow, FilterDisplayAndAShiftClicksHideTheStatusHelp)
{
    writeSongs(twoFolders());
    start();
    main().FirstActivation = true;
    main().FormActivate();
    main().show();

    auto* display = main().findChild<QLineEdit*>(QStringLiteral("Edit2"));
    auto* help = main().findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    ASSERT_TRUE(display && help);
    main().ShowStatusHelp(true);
    ASSERT_FALSE(help->isHidden());
    // A line edit has no click() to call, so a press and a release are sent by hand. The last
    // button argument is the state after the event: left held on the press, none on the release.
    // sendEvent() delivers at once, so the result can be checked straight after the loop.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(4, 4), display->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(display, &event);
    }
    EXPECT_TRUE(help->isHidden());

    auto* aShift = main().findChild<QCheckBox*>(QStringLiteral("CheckBox9"));
    ASSERT_TRUE(aShift);
    // The click on the display has just hidden the help, so it must be shown again for the second
    // check to mean anything.
    main().ShowStatusHelp(true);
    aShift->click();
    EXPECT_TRUE(help->isHidden());
    EXPECT_FALSE(aShift->isChecked());
}

TEST_F(WiredMainWindow, DetailViewButtonIsThere)
{
    // No songs are written and FormActivate() is not run, so the button is seen as the window's
    // construction leaves it.
    start();
    QPushButton* button = main().findChild<QPushButton*>(QStringLiteral("Button7"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Details off  \\ Search on"));
    // isHidden() tells whether the button itself is hidden, not whether it is on screen; the
    // window is not shown here, so isVisible() would be false in any case.
    EXPECT_TRUE(button->isHidden());
}

TEST_F(WiredMainWindow, ClickOnABankAnalysesItIntoTheMainWindowsLists)
{
    writeSongs(twoFolders());
    QByteArray sequence(35, char(0));
    const QByteArray bank = BankBuilder::tyros()
                                .withSequence(sequence + char(0))
                                .memory({bankNameItem("Dancing Queen"), bankTextItem(5, "D:/MIDI/a.mid"),
                                         bankItem(11, QByteArray::fromHex("7f000000000064007f")),
                                         bankItem(28, QByteArray::fromHex("0000000000"))})
                                .memory({bankNameItem("Waterloo"), bankItem(28, QByteArray::fromHex("0000000000"))})
                                .memory()
                                .build();
    // Takes the place of the bank file that writeSongs() set up, so the Abba row in the grid leads
    // to this content.
    writeFileBytes(context.settings.setup.bankFolder + QStringLiteral("/Pop/Abba.S917.RGT"), bank);
    start();
    main().FirstActivation = true;
    main().FormActivate();
    // The window starts collapsed, and the analyser works only when unfolded.
    main().BitBtn1Click();
    windows->Form11->show();

    // The playlist chooser's search field, shown, takes the clicked bank's name.
    main().findChild<QLineEdit*>(QStringLiteral("Edit17"))->show();
    const QAbstractItemModel* model = grid().model();
    grid().DBGrid1CellClick(model->index(0, 1));

    EXPECT_EQ(main().findChild<QGroupBox*>(QStringLiteral("GroupBox3"))->title(), QStringLiteral("Memory Tyros 1"));
    const QListWidget* midiFiles = main().findChild<QListWidget*>(QStringLiteral("ListBox1"));
    // Only the first memory carries a MIDI path, hence one entry. The count is asserted because
    // item(0) would be null on an empty list.
    ASSERT_EQ(midiFiles->count(), 1);
    EXPECT_EQ(midiFiles->item(0)->text(), QStringLiteral("1 D:/MIDI/a.mid"));
    EXPECT_EQ(main().findChild<QLineEdit*>(QStringLiteral("Edit17"))->text(), QStringLiteral("Abba.S917.RGT"));
    // The "Change entries" window, open, ticks the memories the bank holds.
    EXPECT_TRUE(windows->Form11->existingMemoryBoxes()[0]->isChecked());
    EXPECT_TRUE(windows->Form11->existingMemoryBoxes()[1]->isChecked());
    // The third memory was built without any items, so its box stays unticked although the bank
    // has a place for it.
    EXPECT_FALSE(windows->Form11->existingMemoryBoxes()[2]->isChecked());
}

// Folded in, the main window still reads the clicked bank's registration
// sequence; only its lists and panels wait for the unfolded layout.
TEST_F(WiredMainWindow, ClickInTheCompactLayoutReadsTheRegistrationSequence)
{
    writeSongs(twoFolders());
    // Memories 1, 3, 2, then "Next".
    const QByteArray shortSequence = QByteArray::fromHex("000201") + QByteArray(32, char(0xFF)) + char(2);
    // The sequence is 36 bytes long: 35 steps and a closing byte, here 3 + 32 + 1. Steps count
    // memories from zero, so 00 02 01 means memories 1, 3 and 2; 0xFF marks an unused step, and
    // the closing 2 stands for "Next".
    writeFileBytes(context.settings.setup.bankFolder + QStringLiteral("/Pop/Abba.S917.RGT"),
                   BankBuilder::tyros()
                       .withSequence(shortSequence)
                       .memory({bankNameItem("Dancing Queen"), bankTextItem(5, "D:/MIDI/a.mid")})
                       .memory({bankNameItem("Waterloo")})
                       .memory({bankNameItem("Fernando")})
                       .build());
    // All 35 steps used: the status bar says so.
    writeFileBytes(context.settings.setup.bankFolder + QStringLiteral("/Pop/Beatles.S917.RGT"),
                   BankBuilder::tyros()
                       .withSequence(QByteArray(36, char(0)))
                       .memory({bankNameItem("Yesterday")})
                       .build());
    start();
    main().FirstActivation = true;
    main().FormActivate();
    // BitBtn1Click() is left out on purpose in this test; the checks below hold only for the
    // folded layout.
    ASSERT_TRUE(main().CompactLayout);
    // Bound before the click as a reference, so the checks afterwards read what the click left in
    // the analyser.
    const bank::RegistrationSequenceInfo& sequence = windows->session().analyzer().state().sequence;

    grid().DBGrid1CellClick(grid().model()->index(0, 1));
    EXPECT_TRUE(sequence.RegSequenceActive);
    EXPECT_EQ(sequence.RegistrationSequenceText, QStringLiteral("Reg. Sequ: 1,3,2, >> Next"));
    // The array is read from index 1: entry 1 is the first step and entry 2 the second, which
    // holds byte 02 and so memory 3.
    EXPECT_EQ(sequence.RegistrationSequence[2], 3);
    // Abba's first memory does hold a MIDI path, so an empty list shows that the layout, not the
    // bank, kept it from being filled.
    EXPECT_EQ(main().findChild<QListWidget*>(QStringLiteral("ListBox1"))->count(), 0) << "the lists stay as they were";

    const QModelIndex beatles = grid().model()->index(1, 1);
    // The handler is called without a mouse event, so nothing moves the current row; it is set by
    // hand to agree with the clicked one.
    grid().setCurrentIndex(beatles);
    grid().DBGrid1CellClick(beatles);
    // Here the closing byte is 0, which reads as "Stop", and the text names no steps although all
    // 35 are in use.
    EXPECT_EQ(main().findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage(),
              QStringLiteral("Reg. Sequ: Stop"));
}

TEST_F(WiredMainWindow, TheVoiceViewStateNotTheButtonCaptionDecidesWhatTheListsShow)
{
    writeSongs(twoFolders());
    const QByteArray bank =
        BankBuilder::tyros().memory({bankNameItem("Dancing Queen"), bankTextItem(5, "D:/MIDI/a.mid")}).build();
    writeFileBytes(context.settings.setup.bankFolder + QStringLiteral("/Pop/Abba.S917.RGT"), bank);
    start();
    main().FirstActivation = true;
    main().FormActivate();
    // The window starts collapsed, and the analyser works only when unfolded.
    main().BitBtn1Click();
    auto* voiceButton = main().findChild<QPushButton*>(QStringLiteral("Button2"));
    auto* left = main().findChild<QGroupBox*>(QStringLiteral("GroupBox4"));
    ASSERT_TRUE(voiceButton && left);

    struct Case {
        bool showsVoices;
        const char* caption; // set against the state: the caption must not count
        const char* title;
    };
    // With showsVoices false the button normally reads "Voice", as the reset below confirms, so
    // each case pairs the state with the opposite caption. Were the caption consulted, both titles
    // would come out swapped.
    for (const Case& c : {Case{true, "Voice", "Voice Left"}, Case{false, "Style", "External MIDI file"}}) {
        SCOPED_TRACE(c.title);
        main().showsVoices = c.showsVoices;
        voiceButton->setText(QLatin1String(c.caption));
        // The same row is clicked in both rounds, so a repeated click on a bank must refresh the
        // titles too.
        grid().DBGrid1CellClick(grid().model()->index(0, 1));
        EXPECT_EQ(left->title(), QLatin1String(c.title));
    }

    // The last round left the state false and the caption "Style". Setting the state to true gives
    // the reset both a flag and a caption to put back.
    main().showsVoices = true;
    main().ResetMainLayout();
    EXPECT_FALSE(main().showsVoices);
    EXPECT_EQ(voiceButton->text(), QStringLiteral("Voice"));
}

TEST_F(WiredMainWindow, ClickOnAMissingBankFileTellsTheUser)
{
    writeSongs(twoFolders());
    const QString gone = context.settings.setup.bankFolder + QStringLiteral("/Pop/Beatles.S917.RGT");
    // remove() succeeds only if the file was there, so this also proves that writeSongs() created
    // it. The song table still has its row, which keeps the bank clickable in the grid.
    ASSERT_TRUE(QFile::remove(gone));
    start();
    main().FirstActivation = true;
    main().FormActivate();
    // The window starts collapsed, and the analyser works only when unfolded.
    main().BitBtn1Click();
    // Drops whatever was recorded while starting and unfolding, so the count below covers the
    // click alone.
    messages.clear();

    const QModelIndex beatles = grid().model()->index(1, 1);
    grid().setCurrentIndex(beatles);
    grid().DBGrid1CellClick(beatles);

    // Exactly one message is expected, and the assertion also guards the access to the first
    // record.
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_TRUE(messages.records()[0].text.contains(gone)) << messages.records()[0].text.toStdString();
}

} // namespace
} // namespace brenkolt::test
