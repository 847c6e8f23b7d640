// The Sync window offscreen: the row boxes' folder checks, the playlist row by
// keyboard model, the list colours by mark during a real run, the layouts with
// and without the playlist row, the monitor it opens on, and Exit storing the
// choices and writing the settings.

#include "sync/ui/tform3.h"
#include "tests/support/bind_mount.h"
#include "tests/support/control_of.h"
#include "tests/support/fake_event_pump.h"

#include "foundation/app_context.h"
#include "foundation/monitor_table.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"
#include "tests/support/qt_print.h"
#include "tests/support/real_header_bank.h"
#include "tests/support/scripted_messages.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace brenkolt::test {
namespace {

using Kind = sync::ui::TForm3::Kind;

// Position of a model name in the keyboard type list, which is the form the settings store. A name
// missing from the list gives -1, so a caller that could pass one has to check the result first.
int modelIndex(const char* name)
{
    return int(foundation::setupKeyboardTypes().indexOf(QLatin1String(name)));
}

// Holds one simulated computer for each test: settings, two screens, scripted answers and a
// temporary tree with a stick side and a computer side. The window is built on the first call of
// form(), so settings changed before that call are what it loads. Its callbacks read the fixture's
// fields each time they run, so a test can change filter, chosenFolder or the mount flags at any
// moment.
class SyncWindowTest : public ::testing::Test {
protected:
    SyncWindowTest() : messages(clock), context(messages, clock, desktop, pump) {}

    // Gives every row except playlists a folder on both sides, but creates only the stick's root
    // and its marker. Tests that need files or sub-folders make them with write() or mkpath().
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        context.texts.load(QStringLiteral("EN"));
        messages.setTexts(&context.texts);
        // The second screen begins where the first ends, at x = 1920, so a window at x = 2100 is
        // on monitor 1, counting from 0.
        desktop.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                            {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)}});
        // The stick path has no closing slash while the computer path has one; joined paths must
        // add the slash for the first and leave it out for the second.
        stick = dir.path() + QStringLiteral("/stick");
        pc = dir.path() + QStringLiteral("/pc/");
        foundation::Settings& s = context.settings;
        s.setup.keyboardType = modelIndex("Genos 2");
        s.setup.bankFolder = pc + QStringLiteral("Banks");
        s.setup.midiFolder = pc + QStringLiteral("Midi");
        s.setup.styleFolder = pc + QStringLiteral("Styles");
        s.setup.audioFolder = pc + QStringLiteral("Audio");
        s.setup.mpadFolder = pc + QStringLiteral("Pads");
        s.setup.textFolder = pc + QStringLiteral("Texts");
        s.setup.playlistFolder = pc + QStringLiteral("Lists");
        s.WorkstationBankDir = stick + QStringLiteral("/Banks");
        s.WorkstationMidiDir = stick + QStringLiteral("/Midi");
        s.WorkstationStyleDir = stick + QStringLiteral("/Styles");
        s.WorkstationAudioDir = stick + QStringLiteral("/Audio");
        s.WorkstationMpadDir = stick + QStringLiteral("/Pads");
        s.WorkstationTextDir = stick + QStringLiteral("/Texts");
        // Leaves the playlist row without a stick folder. Tests that want to tick this row by a
        // click have to fill Edit8 themselves.
        s.WorkstationPlaylistDir = QLatin1String(foundation::kUnselected);
        QDir().mkpath(stick);
        // Opening for writing creates an empty file, and the temporary QFile closes it at once.
        // The name alone carries the marker: configuration 01.
        QFile(stick + QStringLiteral("/ConfigV13_01")).open(QIODevice::WriteOnly);
    }

    // Creates and attaches the window once, then returns the same one. After that a change to the
    // stored workstation folders reaches the fields only through loadRows().
    sync::ui::TForm3& form()
    {
        if (!m_form) {
            m_form = std::make_unique<sync::ui::TForm3>();
            sync::ui::TForm3::Links links;
            links.filterText = [this] { return filter; };
            links.configName = [] { return QStringLiteral("01"); };
            links.driveBoxShown = [this] { return driveBoxShown; };
            // The callbacks add to events in the order the window calls them, which lets the Exit
            // test check the order and not just the fact of each call.
            links.lockMainWindow = [this] { events << QStringLiteral("lock main"); };
            links.unlockMainWindow = [this] { events << QStringLiteral("unlock main"); };
            links.setSyncOrCreateActive = [this](bool on) { syncOrCreateActive = on; };
            links.exitDone = [this] { events << QStringLiteral("busy name freed"); };
            links.chooseFolder = [this](QWidget*, const QString&) { return chosenFolder; };
            // Copies the settings at the moment of writing. Choices stored only after the write
            // would therefore be absent from writtenSettings, even if the live settings had them
            // by then.
            links.writeSettings = [this] {
                events << QStringLiteral("settings written");
                writtenSettings = context.settings;
            };
            // Picks the mount table by flags: systemMounts wins over stickMounted. With neither
            // changed, the stick folder is a vfat mount of its own beside the ext4 root; with
            // stickMounted false only the root is left, and the stick's path belongs to the
            // computer's disk.
            links.mounts = [this] {
                if (systemMounts)
                    return platform::MountTable::system();
                if (!stickMounted)
                    return platform::MountTable({{QStringLiteral("/"), QStringLiteral("/"), QStringLiteral("/dev/sda1"),
                                                  QStringLiteral("ext4"), false}});
                return platform::MountTable({{QStringLiteral("/"), QStringLiteral("/"), QStringLiteral("/dev/sda1"),
                                              QStringLiteral("ext4"), false},
                                             {stick, QStringLiteral("/"), QStringLiteral("/dev/sdb1"),
                                              QStringLiteral("vfat"), true}});
            };
            links.mainWindowFrame = [] { return QRect(2000, 100, 800, 600); };
            links.playlistFirstActivate = [this] { events << QStringLiteral("playlist placed anew"); };
            links.paintMainEdit8 = [this] { events << QStringLiteral("main R3 field painted"); };
            m_form->attach(context, std::move(links));
        }
        return *m_form;
    }

    // Reaches a control by its object name. Like the helpers below, it goes through form() and so
    // creates the window if the test has not done so yet.
    QCheckBox& box(const char* name) { return *controlOf<QCheckBox>(form(), name); }
    QLineEdit& field(const char* name) { return *controlOf<QLineEdit>(form(), name); }
    QString marker() { return controlOf<QPlainTextEdit>(form(), "Edit7")->toPlainText(); }
    QWidget& control(const char* name) { return *controlOf<QWidget>(form(), name); }
    // A real click runs the row's folder check, whereas setChecked() just sets the state. Tests
    // use setChecked() to prepare a state and clickBox() for the action under test. A click on a
    // disabled box does nothing.
    void clickBox(const char* name)
    {
        box(name).click();
    }
    // Creates missing parent folders and replaces an existing file. The assertion leaves only this
    // helper when opening fails; the calling test is marked failed but carries on.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    QString stick;
    QString pc;
    // The order of these members matters: messages takes the clock, and context takes messages,
    // clock, desktop and pump, so each must be constructed before its user.
    platform::VirtualClock clock;
    ScriptedMessages messages;
    platform::FakeDesktop desktop;
    FakeEventPump pump;
    foundation::AppContext context;
    QString filter = QStringLiteral("SubDir=\"*\"");
    bool driveBoxShown = true;
    bool stickMounted = true; // false: the workstation folders are plain folders on the system's disk
    bool systemMounts = false; // true: this computer's own mounts
    bool syncOrCreateActive = false;
    QString chosenFolder;
    QStringList events;
    foundation::Settings writtenSettings;

private:
    // Declared last so that it is destroyed first, while the context and the fields its callbacks
    // capture still exist.
    std::unique_ptr<sync::ui::TForm3> m_form;
};

// Ticking a row checks its two folders in turn; a folder that is not set
// unticks the box with that row's alert.
TEST_F(SyncWindowTest, TickingARowChecksBothOfItsFolders)
{
    struct Case {
        const char* box;
        const char* field;
        // A member pointer, so that one loop can blank and restore the computer folder of
        // whichever row it is on.
        QString foundation::SetupValues::*computer;
        const char* workstationAlert;
        const char* computerAlert;
    };
    // Box and field numbers do not run in step: CheckBox6 belongs to Edit5, CheckBox8 to Edit6 and
    // CheckBox10 to Edit8. CheckBox5 and CheckBox7 are missing because they are options and not
    // rows.
    const Case cases[] = {
        {"CheckBox1", "Edit1", &foundation::SetupValues::bankFolder, "3221", "3228"},
        {"CheckBox2", "Edit2", &foundation::SetupValues::midiFolder, "3225", "3229"},
        {"CheckBox3", "Edit3", &foundation::SetupValues::styleFolder, "3222", "3230"},
        {"CheckBox4", "Edit4", &foundation::SetupValues::audioFolder, "3223", "3231"},
        {"CheckBox6", "Edit5", &foundation::SetupValues::mpadFolder, "3224", "3232"},
        {"CheckBox8", "Edit6", &foundation::SetupValues::textFolder, "3226", "3233"},
        {"CheckBox10", "Edit8", &foundation::SetupValues::playlistFolder, "3220", "3227"},
    };
    // The window has to be visible here, since the bank and playlist rows skip their check while
    // it is hidden.
    form().show();
    form().FormActivate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const QString kept = context.settings.setup.*c.computer;
        // A prompt text instead of a path counts as no folder. The computer folder is set at this
        // point, so exactly one message, the workstation one, may appear.
        field(c.field).setText(QStringLiteral("Workstation directory."));
        box(c.box).setChecked(false);
        messages.clear();
        clickBox(c.box);
        EXPECT_FALSE(box(c.box).isChecked());
        EXPECT_EQ(messages.texts(), QStringList{context.text(QLatin1String(c.workstationAlert))});

        // This folder does not exist on disk, and neither do the computer's folders. The last step
        // still expects the tick to hold, so the check is about a folder being set and not about
        // it being there.
        field(c.field).setText(stick + QStringLiteral("/Somewhere"));
        // With the field now filled, the workstation check passes and the computer check is the
        // one that must fail; ">>" stands in the settings for a folder not set.
        context.settings.setup.*c.computer = QStringLiteral(">>");
        messages.clear();
        clickBox(c.box);
        EXPECT_FALSE(box(c.box).isChecked());
        // Asserted, not just expected, because first() on the next line needs a list that is not
        // empty.
        ASSERT_EQ(messages.count(QStringLiteral("ShowAlert")), 1);
        EXPECT_EQ(messages.texts().first(), context.text(QLatin1String(c.computerAlert)));

        context.settings.setup.*c.computer = kept;
        messages.clear();
        clickBox(c.box);
        EXPECT_TRUE(box(c.box).isChecked());
        // Counts alerts rather than all messages: ticking the bank row may also bring its one-time
        // note, which is not an alert.
        EXPECT_EQ(messages.count(QStringLiteral("ShowAlert")), 0);
        box(c.box).setChecked(false);
    }
}

// Follows the size-only option through a series of ticks. Which rows are ticked at each step
// decides the result, so the steps cannot be reordered freely.
TEST_F(SyncWindowTest, BankNoteOnceAndSizeOnlyClearedByBankOrStyleButNotByPlaylists)
{
    form().show();
    form().FormActivate();
    QCheckBox& sizeOnly = box("CheckBox7");

    // Set directly so that the following click on the bank box is the only thing that can clear
    // it.
    sizeOnly.setChecked(true);
    clickBox("CheckBox1");
    EXPECT_TRUE(box("CheckBox1").isChecked());
    EXPECT_EQ(messages.texts(), QStringList{context.text(QStringLiteral("3208"))});
    EXPECT_FALSE(sizeOnly.isChecked()) << "bank comparisons need the bytes";
    // The first of these clicks unticks the row and the second ticks it again. The messages are
    // not cleared in between, so a repeated note would make the count 2.
    clickBox("CheckBox1");
    clickBox("CheckBox1");
    EXPECT_EQ(messages.texts().size(), 1) << "the bank note comes once per program run";

    // Unticks the bank row first, so that the option being cleared next can only come from the
    // style row.
    box("CheckBox1").setChecked(false);
    sizeOnly.setChecked(true);
    clickBox("CheckBox3");
    EXPECT_FALSE(sizeOnly.isChecked());
    sizeOnly.setChecked(true);
    // Without a folder here the click would untick the playlist box with an alert, and the option
    // would not be tested at all.
    field("Edit8").setText(stick + QStringLiteral("/Lists"));
    clickBox("CheckBox10");
    EXPECT_TRUE(box("CheckBox10").isChecked());
    EXPECT_TRUE(sizeOnly.isChecked()) << "the playlist box leaves the option alone, style box or not";
    // The style row is still ticked from above, which is the condition for the MIDI row to clear
    // the option.
    clickBox("CheckBox2");
    EXPECT_FALSE(sizeOnly.isChecked()) << "any other box clears it while the style box is ticked";
}

// The bank and playlist boxes check their folders only while the window is shown.
TEST_F(SyncWindowTest, HiddenWindowLetsBankAndPlaylistBoxesTickUnchecked)
{
    form().hide();
    // Again a prompt in place of a path, which would untick the box with an alert if the window
    // were shown.
    field("Edit1").setText(QStringLiteral("Workstation bank directory."));
    clickBox("CheckBox1");
    EXPECT_TRUE(box("CheckBox1").isChecked());
    // The MIDI row is the contrast: it checks its folder even in a hidden window. As 3225 is the
    // only message at the end, the bank box gave neither its alert nor its note.
    field("Edit2").setText(QStringLiteral("Workstation  midi directory. "));
    clickBox("CheckBox2");
    EXPECT_FALSE(box("CheckBox2").isChecked());
    EXPECT_EQ(messages.texts(), QStringList{context.text(QStringLiteral("3225"))});
}

// Two separate conditions act on the playlist row: the keyboard model enables or disables it, and
// the drive box shows or hides it.
TEST_F(SyncWindowTest, PlaylistRowFollowsTheModelAndSetupsDriveBox)
{
    struct Case {
        const char* model;
        bool playlists;
    };
    const Case cases[] = {{"Genos 1", true}, {"Genos 2", true}, {"PSR-SX700", true},
                          {"PSR-SX900", true}, {"Tyros 5", false}, {"PSR-S975", false}};
    form().show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // An unknown name would give -1 and store an index that fits no model, so the test stops
        // here instead.
        ASSERT_GE(modelIndex(c.model), 0);
        context.settings.setup.keyboardType = modelIndex(c.model);
        // Ticked by setChecked(), because the row may still be disabled from the previous model
        // and a click would then have no effect. It also skips the folder check, so only the
        // activation below can untick it.
        box("CheckBox10").setChecked(true);
        form().FormActivate();
        for (const char* name : {"Edit8", "Button9", "CheckBox10"})
            EXPECT_EQ(control(name).isEnabled(), c.playlists) << name;
        EXPECT_EQ(box("CheckBox10").isChecked(), c.playlists) << "other models untick the row";
    }

    // Without Setup's drive box the row is hidden and the top band shrinks.
    struct Layout {
        bool driveBox;
        int groupTop, groupHeight, progressTop, memoHeight;
    };
    // Hiding the row takes 24 pixels from the group boxes (224 to 200) and from the log (194 to
    // 170). The boxes also move down by 4 and the progress bar up by 10. The model is still
    // PSR-S975 from the loop above, so the row is expected to be visible with the drive box even
    // though it is disabled.
    for (const Layout& l : {Layout{true, 4, 224, 234, 194}, Layout{false, 8, 200, 224, 170}}) {
        SCOPED_TRACE(l.driveBox ? "drive box shown" : "drive box hidden");
        driveBoxShown = l.driveBox;
        form().FormActivate();
        for (const char* name : {"GroupBox2", "GroupBox3"}) {
            EXPECT_EQ(control(name).y(), l.groupTop) << name;
            EXPECT_EQ(control(name).height(), l.groupHeight) << name;
        }
        EXPECT_EQ(control("ProgressBar1").y(), l.progressTop);
        EXPECT_EQ(control("Memo1").height(), l.memoHeight);
        // isVisibleTo() asks whether the control would show if the form did, which makes the check
        // independent of the form's own visibility.
        for (const char* name : {"CheckBox10", "Button9", "Edit8", "Label5"})
            EXPECT_EQ(control(name).isVisibleTo(&form()), l.driveBox) << name;
        EXPECT_LE(control("ProgressBar1").geometry().bottom(), control("ListBox1").y());
    }
    // Measured after the layout without the row: the band shrinks inside the window, but the
    // window keeps its size.
    EXPECT_EQ(form().size(), QSize(984, 547));
}

// Activates the same window once for each marker found on the stick: the configuration's own,
// another one, and none.
TEST_F(SyncWindowTest, ActivationShowsTheSubFolderTheMarkerAndLocksTheMainWindow)
{
    struct Case {
        QString filter;
        QString marker;
        QString shown;
    };
    // The first number comes from configName, the second from the end of the marker's file name:
    // ConfigV13_12 gives Config:01 USB/HD:12. An empty expected text stands for the message that
    // no marker was found.
    const Case cases[] = {
        {QStringLiteral("SubDir=\"Pop\""), QStringLiteral("ConfigV13_01"), QStringLiteral("Config:01 USB/HD:01")},
        {QStringLiteral("SubDir=\"*\""), QStringLiteral("ConfigV13_12"), QStringLiteral("Config:01 USB/HD:12")},
        {QStringLiteral("SubDir=\"*\""), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker.toStdString());
        // Removes the marker from SetUp or the previous case, so that the stick holds one marker
        // at most.
        for (const QString& old : QDir(stick).entryList({QStringLiteral("ConfigV13_*")}, QDir::Files))
            QFile::remove(stick + QLatin1Char('/') + old);
        if (!c.marker.isEmpty())
            QFile(stick + QLatin1Char('/') + c.marker).open(QIODevice::WriteOnly);
        filter = c.filter;
        // Each activation has to lock the main window and paint its field again; entries left over
        // from the last pass would hide a missing call.
        events.clear();
        form().FormActivate();
        // The label shows the filter's value with its quotes, so SubDir="Pop" appears as "Pop" and
        // the filter for everything as "*".
        const QString sub =
            c.filter.contains(QLatin1String("Pop")) ? QStringLiteral("\"Pop\"") : QStringLiteral("\"*\"");
        EXPECT_EQ(controlOf<QLabel>(form(), "Label2")->text(),
                  QStringLiteral(" > ") + context.text(QStringLiteral("3244")) + sub);
        EXPECT_EQ(marker(), c.shown.isEmpty() ? context.text(QStringLiteral("3245")) : c.shown);
        EXPECT_TRUE(syncOrCreateActive);
        EXPECT_TRUE(events.contains(QStringLiteral("lock main")));
        EXPECT_TRUE(events.contains(QStringLiteral("main R3 field painted")));
    }
}

// Workstation folders that are plain folders on the computer's own disk have
// no drive root of their own: the window says that no marker is kept there
// instead of searching the file system's root for one.
TEST_F(SyncWindowTest, ActivationOnTheComputersOwnDiskSaysNoMarkerIsKept)
{
    // The file ConfigV13_01 is still in the stick folder from SetUp. It must not be picked up,
    // because that folder is no longer the root of a mount.
    stickMounted = false;
    form().FormActivate();
    EXPECT_EQ(marker(), context.text(QStringLiteral("3258")).replace(QStringLiteral("%%%"), "01"));
    // Pins the start of the English text itself; the comparison above only shows that the field
    // and the text table agree.
    EXPECT_TRUE(marker().startsWith(QStringLiteral("Config:01  USB/HD: none")));
}

// On this computer's own mounts, a workstation bank folder in /dev/shm or in
// a bind mount of a folder of the computer's disk is no stick: the window
// says that no marker is kept, and a run neither asks for one nor writes one.
TEST_F(SyncWindowTest, NoMarkerOnSharedMemoryOrABindMountOfTheComputersDisk)
{
    systemMounts = true;
    QTemporaryDir shm(QStringLiteral("/dev/shm/brk-sync-XXXXXX"));
    ASSERT_TRUE(shm.isValid());
    const QString noMarker = context.text(QStringLiteral("3258")).replace(QStringLiteral("%%%"), "01");
    // Lists the top of /dev/shm, where a marker would land if that mount were taken for a drive.
    const auto markers = [] {
        return QDir(QStringLiteral("/dev/shm")).entryList({QStringLiteral("ConfigV13_*")}, QDir::Files);
    };
    // Other programs share this folder, so the test compares the list before and after instead of
    // expecting it to be empty.
    const QStringList before = markers();
    context.settings.WorkstationBankDir = shm.filePath(QStringLiteral("Bänke & Co"));
    QDir().mkpath(context.settings.WorkstationBankDir);
    form().loadRows(context.settings);
    write(stick + QStringLiteral("/Midi/Pop/New.mid"), "new");
    form().setKindIncluded(Kind::Midi, true);
    form().setFromWorkstation(true);
    form().show();
    form().FormActivate();
    EXPECT_EQ(marker(), noMarker);
    // The run is expected to use both answers, and the MIDI file must then have arrived on the
    // computer. This shows that the missing marker did not stop the sync.
    messages.answerNext(true); // direction
    messages.answerNext(true); // copy
    controlOf<QPushButton>(form(), "Button6")->click();
    EXPECT_EQ(messages.pendingAnswers(), 0);
    EXPECT_TRUE(QFileInfo::exists(pc + QStringLiteral("Midi/Pop/New.mid")));
    EXPECT_EQ(markers(), before);
    EXPECT_TRUE(QDir(shm.path()).entryList({QStringLiteral("ConfigV13_*")}, QDir::Files).isEmpty());
    EXPECT_EQ(marker(), noMarker);

    const QString disk = dir.filePath(QStringLiteral("disk"));
    const QString view = dir.filePath(QStringLiteral("view"));
    // Created under the mount's source. It becomes reachable as view/Banks once the bind mount is
    // in place.
    ASSERT_TRUE(QDir().mkpath(disk + QStringLiteral("/Banks")));
    ASSERT_TRUE(QDir().mkpath(view));
    test::BindMount bound(disk, view);
    // Mounting usually needs extra rights. The shared memory checks above have already run by now;
    // only the bind mount part is left out.
    if (!bound.mounted())
        GTEST_SKIP() << "mounting is not permitted here";
    context.settings.WorkstationBankDir = view + QStringLiteral("/Banks");
    // The window exists already, so the changed bank folder has to be loaded into its fields
    // before the activation looks at it.
    form().loadRows(context.settings);
    form().FormActivate();
    EXPECT_EQ(marker(), noMarker);
}

// Just building and attaching the window is enough. The exact list also shows that neither step
// locks the main window or paints its field; that is left to the activation.
TEST_F(SyncWindowTest, CreationHasThePlaylistWindowPlaceItselfAnew)
{
    form();
    EXPECT_EQ(events, QStringList{QStringLiteral("playlist placed anew")});
}

// Items are drawn by their marks: new green, different yellow, and unmarked
// ones red once the comparison has marked the lists, in the normal text
// colour before that.
TEST_F(SyncWindowTest, ListColoursFollowTheMarksDuringARun)
{
    // One file for each outcome when syncing from the stick: New is missing on the computer,
    // Changed differs in content and length, and Only exists on the computer alone and is to be
    // deleted.
    write(stick + QStringLiteral("/Midi/Pop/New.mid"), "new");
    write(stick + QStringLiteral("/Midi/Pop/Changed.mid"), "stick");
    write(pc + QStringLiteral("Midi/Pop/Changed.mid"), "computer");
    write(pc + QStringLiteral("Midi/Pop/Only.mid"), "only");
    form().setKindIncluded(Kind::Midi, true);
    form().setFromWorkstation(true);
    form().show();
    form().FormActivate();
    messages.answerNext(true); // direction
    messages.answerNext(true); // copy
    messages.answerNext(true); // delete
    // Every item as it is drawn whenever the window lets events run.
    QSet<QString> drawn;
    // The colours are sampled while the run lets events through, since the lists pass through
    // several states before it ends. The callback refers to the local set, so the pump must not
    // run it after this test body has finished.
    pump.onRun = [&] {
        for (const char* name : {"ListBox1", "ListBox2"}) {
            const QListWidget& list = *controlOf<QListWidget>(form(), name);
            for (int i = 0; i < list.count(); ++i)
                drawn.insert(QLatin1String(name) + QLatin1Char(' ') + list.item(i)->text() + QLatin1Char(' ')
                             + list.item(i)->foreground().color().name());
        }
    };
    controlOf<QPushButton>(form(), "Button6")->click();

    const QString normal = form().palette().color(QPalette::Text).name();
    // Each entry is list name, item text and colour. Marked items start with + or * and a path
    // relative to the row's folder. The last entry is the same new file before the marking: full
    // path, no mark, normal text colour.
    for (const QString& expected : {QStringLiteral("ListBox1 + /Pop/New.mid #008000"),
                                    QStringLiteral("ListBox1 * /Pop/Changed.mid #ffff00"),
                                    QStringLiteral("ListBox2 * /Pop/Changed.mid #ffff00"),
                                    QStringLiteral("ListBox2 /Pop/Only.mid #ff0000"),
                                    QStringLiteral("ListBox1 ") + stick + QStringLiteral("/Midi/Pop/New.mid ") + normal})
        EXPECT_TRUE(drawn.contains(expected)) << expected.toStdString();
    // Red belongs to unmarked items after the comparison, so a new file must not appear in it at
    // any sampled moment.
    EXPECT_FALSE(drawn.contains(QStringLiteral("ListBox1 + /Pop/New.mid #ff0000")));
    EXPECT_TRUE(QFileInfo::exists(pc + QStringLiteral("Midi/Pop/New.mid")));
    // Gone because the third answer allowed the deletion.
    EXPECT_FALSE(QFileInfo::exists(pc + QStringLiteral("Midi/Pop/Only.mid")));
    EXPECT_TRUE(controlOf<QPushButton>(form(), "Button6")->isEnabled());
    EXPECT_TRUE(controlOf<QPushButton>(form(), "BitBtn1")->isEnabled()) << "the run unlocks the window";
}

// Changes a folder, a tick, the direction and the window's position without storing them, then
// checks that a single click on Exit brings them all into the written settings.
TEST_F(SyncWindowTest, ExitStoresTheChoicesAndMonitorAndWritesTheSettings)
{
    form().show();
    form().FormActivate();
    form().setWorkstationFolder(Kind::Audio, stick + QStringLiteral("/Sound"));
    form().setKindIncluded(Kind::Text, true);
    form().setFromWorkstation(false);
    controlOf<QPlainTextEdit>(form(), "Memo1")->setPlainText(QStringLiteral("old log"));
    // Puts the window on the second screen, which covers x from 1920 to 3199, so monitor 1 is
    // expected below.
    form().move(2100, 200);
    // Drops the entries from creation and activation, so the list compared below holds the calls
    // made by Exit alone.
    events.clear();
    controlOf<QPushButton>(form(), "BitBtn1")->click();

    EXPECT_FALSE(form().isVisible());
    EXPECT_FALSE(syncOrCreateActive);
    // The order is part of the check: the settings are written before the name is freed and the
    // main window is unlocked.
    EXPECT_EQ(events, (QStringList{QStringLiteral("settings written"), QStringLiteral("busy name freed"),
                                   QStringLiteral("unlock main")}));
    EXPECT_EQ(writtenSettings.WorkstationAudioDir, stick + QStringLiteral("/Sound"));
    // Flags are stored as characters, '1' for a ticked row and '0' for a sync that does not start
    // from the stick.
    EXPECT_EQ(writtenSettings.SyncText, QLatin1Char('1'));
    EXPECT_EQ(writtenSettings.SyncSourceUsb, QLatin1Char('0'));
    // This window's monitor is kept under number 3 in the packed bits.
    EXPECT_EQ(foundation::GetFormMonitor(writtenSettings.FormMonitorBits, 3), 1);
    EXPECT_TRUE(controlOf<QPlainTextEdit>(form(), "Memo1")->toPlainText().isEmpty());
}

// A field never chosen keeps its instruction text, which is no folder.
TEST_F(SyncWindowTest, UnselectedSettingKeepsTheInitialText)
{
    // The double blank and the closing blank belong to the prompt, so the comparison is exact. No
    // activation is needed, because attaching already loads the rows.
    EXPECT_EQ(field("Edit8").text(), QStringLiteral("Workstation  Playlist directory. "));
    EXPECT_EQ(form().workstationFolder(Kind::Midi), stick + QStringLiteral("/Midi"));
    EXPECT_TRUE(controlOf<QRadioButton>(form(), "RadioButton1")->isChecked()) << "a first sync starts from the stick";
    EXPECT_EQ(control("Button6").toolTip(), context.text(QStringLiteral("3008")));
    // The line above would also hold if both texts were empty; this one rules that out.
    EXPECT_FALSE(control("Button6").toolTip().isEmpty());
}

// Covers a stored monitor that exists and one that does not. With two screens, number 3 is out of
// range and the first screen has to be used.
TEST_F(SyncWindowTest, FirstActivationCentresOnTheStoredMonitorOrTheFirst)
{
    struct Case {
        int stored;
        QRect screen;
    };
    for (const Case& c : {Case{1, QRect(1920, 0, 1280, 1024)}, Case{3, QRect(0, 0, 1920, 1080)}}) {
        SCOPED_TRACE(c.stored);
        quint64 bits = 0;
        foundation::SetFormMonitor(bits, 3, c.stored);
        context.settings.FormMonitorBits = bits;
        // A new window for each case, as only the first activation places it. It is attached
        // without any callbacks, so activation must work with all of them unset.
        sync::ui::TForm3 window;
        window.attach(context, {});
        window.FormActivate();
        // Allows 2 pixels for rounding. That is still narrow enough to tell the whole first
        // screen, centred at y = 539, from its smaller area of 1040 lines, centred at 519.
        EXPECT_LE(std::abs(window.frameGeometry().center().x() - c.screen.center().x()), 2);
        EXPECT_LE(std::abs(window.frameGeometry().center().y() - c.screen.center().y()), 2);
        window.move(5, 5);
        window.FormActivate();
        EXPECT_EQ(window.pos(), QPoint(5, 5)) << "later activations leave the window where it is";
    }
}

// Picking the computer's own folder changes nothing; on the playlist row it
// empties the field with an alert.
// A bank sync asks for the bank folder only: the rows that are not ticked may
// still show their prompts. A ticked row without a folder turns red and loses
// the red once its folder is chosen.
TEST_F(SyncWindowTest, OnlyTickedRowsNeedAFolderAndAChosenFolderIsNoLongerRed)
{
    foundation::Settings& s = context.settings;
    // Set before the first call of form(), so the window loads these rows with their prompts. The
    // playlist row has no folder from SetUp already.
    for (QString* folder : {&s.WorkstationMidiDir, &s.WorkstationStyleDir, &s.WorkstationAudioDir,
                            &s.WorkstationMpadDir, &s.WorkstationTextDir})
        *folder = QLatin1String(foundation::kUnselected);
    s.SyncBank = QLatin1Char('1');
    form().show();
    form().FormActivate();
    ASSERT_EQ(field("Edit3").text(), QStringLiteral("Workstation  style directory."));
    // Refusing the direction ends the run early. The run got as far as that question, so the
    // folder checks for the ticked bank row were already behind it.
    messages.answerNext(false); // the direction: not now
    controlOf<QPushButton>(form(), "Button6")->click();
    for (const char* key : {"3216", "3217"})
        EXPECT_FALSE(messages.anyTextContains(context.text(QLatin1String(key)))) << key;
    // The colour value has red in its lowest byte: 0x0000FF is red, and 0xFFFFFF further down is
    // white.
    for (const char* name : {"Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit8"})
        EXPECT_NE(field(name).property("fieldColour").toUInt(), 0x0000FFu) << name;

    // The style row ticked in the settings but never chosen.
    form().setKindIncluded(Kind::Style, true);
    messages.clear();
    controlOf<QPushButton>(form(), "Button6")->click();
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("3217"))));
    EXPECT_EQ(field("Edit3").property("fieldColour").toUInt(), 0x0000FFu);
    chosenFolder = stick + QStringLiteral("/Styles");
    // Button4 is the folder button of the style row; it takes over whatever chosenFolder holds at
    // the click.
    controlOf<QPushButton>(form(), "Button4")->click();
    EXPECT_EQ(field("Edit3").text(), chosenFolder);
    EXPECT_EQ(field("Edit3").property("fieldColour").toUInt(), 0xFFFFFFu);
}

// Twins on either side, named as not copied or only logged as left alone,
// asked about or not: whatever the run said, one Exit closes the window and
// stores the stick folders.
TEST_F(SyncWindowTest, ExitAfterARunWithCaseTwinsClosesAtOnce)
{
    struct Case {
        const char* name;
        bool fromStick;     // twins on the computer are then the target's
        bool withoutAsking;
    };
    // All four pairings of direction and asking. The same window serves every case, so it must
    // also open and close properly after an earlier Exit.
    const Case cases[] = {
        {"twins on the source, asked", false, false},
        {"twins on the target, asked", true, false},
        {"twins on the target, without asking", true, true},
        {"twins on the source, without asking", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are rebuilt because the previous run may have copied or deleted files in
        // them.
        QDir(pc + QStringLiteral("Midi")).removeRecursively();
        QDir(stick + QStringLiteral("/Midi")).removeRecursively();
        // Two folders whose names differ only in case, which needs a case-sensitive file system
        // under the temporary folder. Their files have the same length but different bytes, "Pop"
        // and "POP".
        for (const char* folder : {"Pop", "POP"})
            write(pc + QStringLiteral("Midi/") + QLatin1String(folder) + QStringLiteral("/Tom & Jerry.mid"), folder);
        write(stick + QStringLiteral("/Midi/Pop/Tom & Jerry.mid"), "stick");
        form().setKindIncluded(Kind::Midi, true);
        form().setFromWorkstation(c.fromStick);
        controlOf<QCheckBox>(form(), "CheckBox5")->setChecked(c.withoutAsking);
        form().show();
        form().FormActivate();
        // Queues six answers for every case, and their number is not checked, since the cases may
        // ask different numbers of questions.
        for (int i = 0; i < 6; ++i)
            messages.answerNext(true);
        controlOf<QPushButton>(form(), "Button6")->click();
        // A click on a disabled Exit button would do nothing, so the test stops here if the run
        // has not released the window.
        ASSERT_TRUE(controlOf<QPushButton>(form(), "BitBtn1")->isEnabled());
        // Read before Exit, because Exit empties the log.
        const QString log = controlOf<QPlainTextEdit>(form(), "Memo1")->toPlainText();
        if (c.fromStick)
            EXPECT_TRUE(log.contains(QStringLiteral("Left alone, the name differs only in case: "))) << qPrintable(log);
        else
            EXPECT_TRUE(messages.anyTextContains(QStringLiteral("Tom & Jerry.mid")));
        // Clears what the run reported, so that any message found below was raised by Exit.
        messages.clear();
        events.clear();
        // Wipes the folder recorded in the previous pass; otherwise the comparison below could
        // succeed without a new write.
        writtenSettings.WorkstationMidiDir.clear();
        controlOf<QPushButton>(form(), "BitBtn1")->click();
        EXPECT_FALSE(form().isVisible());
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
        EXPECT_TRUE(events.contains(QStringLiteral("settings written")));
        EXPECT_EQ(writtenSettings.WorkstationMidiDir, stick + QStringLiteral("/Midi"));
    }
}

// A fresh configuration: the stick's folders are chosen in the window, and the
// first Start asks to mark the stick and marks it, from the stick and to it
// alike; the fields are stored only when the window is left.
TEST_F(SyncWindowTest, TheFirstStartAfterChoosingTheSticksFoldersMarksTheStick)
{
    // One bank serves both directions, and its bytes are compared with the copy at the end.
    const QByteArray bank = rgstGenosBank();
    for (const bool fromStick : {true, false}) {
        SCOPED_TRACE(fromStick ? "from the stick" : "to the stick");
        foundation::Settings& s = context.settings;
        for (QString* folder : {&s.WorkstationBankDir, &s.WorkstationMidiDir, &s.WorkstationStyleDir,
                                &s.WorkstationAudioDir, &s.WorkstationMpadDir, &s.WorkstationTextDir})
            *folder = QLatin1String(foundation::kUnselected);
        // Also removes the marker, both the one from SetUp and the one the first pass leaves
        // behind, so each direction starts with an unmarked stick.
        QDir(stick).removeRecursively();
        QDir(pc).removeRecursively();
        const QString sticksBanks = stick + QStringLiteral("/Registrierungen & Bänke");
        // Source and target swap sides with the direction while the path below the bank folder
        // stays the same. The names contain umlauts, blanks and an ampersand, which have to
        // survive the copy.
        const QString source = (fromStick ? sticksBanks : pc + QStringLiteral("Banks")) + QStringLiteral("/Schlager & Co/Grüße an Marie.RGT");
        const QString target = (fromStick ? pc + QStringLiteral("Banks") : sticksBanks) + QStringLiteral("/Schlager & Co/Grüße an Marie.RGT");
        write(source, bank);
        // Both bank folders exist, but the target's sub-folder does not, so the run has to create
        // it.
        QDir().mkpath(sticksBanks);
        QDir().mkpath(pc + QStringLiteral("Banks"));
        for (const char* folder : {"/Midi", "/Audio"})
            QDir().mkpath(stick + QLatin1String(folder));

        // A window of its own for each direction, because it has to load the unselected folders
        // afresh.
        sync::ui::TForm3 window;
        sync::ui::TForm3::Links links;
        links.filterText = [this] { return filter; };
        links.configName = [] { return QStringLiteral("01"); };
        links.chooseFolder = [this](QWidget*, const QString&) { return chosenFolder; };
        links.mounts = [this] {
            return platform::MountTable({{QStringLiteral("/"), QStringLiteral("/"), QStringLiteral("/dev/sda1"),
                                          QStringLiteral("ext4"), false},
                                         {stick, QStringLiteral("/"), QStringLiteral("/dev/sdb1"),
                                          QStringLiteral("vfat"), true}});
        };
        window.attach(context, std::move(links));
        window.show();
        window.FormActivate();
        ASSERT_EQ(controlOf<QPlainTextEdit>(window, "Edit7")->toPlainText(), context.text(QStringLiteral("3245")));
        // Pairs each folder button with its folder: Button2 for banks, Button3 for MIDI and
        // Button5 for audio. chosenFolder is set before each click because the folder callback
        // returns its value of that moment.
        for (const auto& [button, folder] : {std::pair{"Button2", sticksBanks}, std::pair{"Button3", stick + QStringLiteral("/Midi")},
                                             std::pair{"Button5", stick + QStringLiteral("/Audio")}}) {
            chosenFolder = folder;
            controlOf<QPushButton>(window, button)->click();
        }
        // Only the bank row is ticked; the MIDI and audio folders are chosen but take no part in
        // the run.
        controlOf<QCheckBox>(window, "CheckBox1")->click();
        window.setFromWorkstation(fromStick);
        controlOf<QCheckBox>(window, "CheckBox5")->setChecked(true); // without asking
        ASSERT_EQ(s.WorkstationBankDir, QLatin1String(foundation::kUnselected)) << "not stored before Exit";
        // Ticking the bank row may have shown its note, which should not mix with the messages of
        // the run.
        messages.clear();
        // The first answer is tied to the question about marking the drive, the second to no
        // particular text. Both have to be used up by the run.
        messages.answerNext(true, QStringLiteral("Mark this drive for configuration 01?"));
        messages.answerNext(true);
        controlOf<QPushButton>(window, "Button6")->click();

        EXPECT_EQ(messages.pendingAnswers(), 0) << messages.texts().join('\n').toStdString();
        EXPECT_TRUE(QFileInfo::exists(stick + QStringLiteral("/ConfigV13_01")));
        // After marking, the field shows the new number without another activation. There are two
        // blanks before USB/HD here, where the activation test expects one.
        EXPECT_EQ(controlOf<QPlainTextEdit>(window, "Edit7")->toPlainText(), QStringLiteral("Config:01  USB/HD:01"));
        QFile copied(target);
        ASSERT_TRUE(copied.open(QIODevice::ReadOnly)) << target.toStdString();
        EXPECT_EQ(copied.readAll(), bank);
    }
}

// Tries the refusal on two rows that react differently, then picks another folder to show that the
// button still works afterwards.
TEST_F(SyncWindowTest, PickingTheComputersOwnFolderIsRefused)
{
    form().show();
    chosenFolder = context.settings.setup.midiFolder;
    controlOf<QPushButton>(form(), "Button3")->click();
    EXPECT_EQ(field("Edit2").text(), stick + QStringLiteral("/Midi"));
    // The MIDI row refuses silently: the old folder stays and no message appears.
    EXPECT_TRUE(messages.texts().isEmpty());

    // Filled first, so that the empty field below is the result of the refusal and not of the
    // unselected setting.
    field("Edit8").setText(stick + QStringLiteral("/Lists"));
    chosenFolder = context.settings.setup.playlistFolder;
    controlOf<QPushButton>(form(), "Button9")->click();
    EXPECT_TRUE(field("Edit8").text().isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{context.text(QStringLiteral("3219"))});

    // This folder does not exist on disk, and the field accepts it all the same.
    chosenFolder = stick + QStringLiteral("/OtherMidi");
    controlOf<QPushButton>(form(), "Button3")->click();
    EXPECT_EQ(field("Edit2").text(), chosenFolder);
}

// Exit leaves a normal window; the pointer over it puts it on top again
// without hiding it.
TEST_F(SyncWindowTest, PointerOverTheWindowPutsItOnTopAgainAndKeepsItShown)
{
    form().show();
    EXPECT_TRUE(form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Calls the Exit handler directly. It closes the window and drops the stay-on-top flag.
    form().BitBtn1Click();
    EXPECT_FALSE(form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    form().show();
    // Changing window flags hides a widget in Qt, so the handler must show the window again after
    // setting the flag; the visibility check guards that step.
    form().FormMouseMove();
    EXPECT_TRUE(form().isVisible());
    EXPECT_TRUE(form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace
} // namespace brenkolt::test
