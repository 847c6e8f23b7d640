// The voice-set side of the Music Finder window offscreen, on a temporary
// program folder: the view switches and their refusals, the tree, sending
// with the repairs, the slider's resend, and renaming, deleting and moving.

#include "musicfinder/ui/tform6.h"

#include "bank/style_catalogue.h"
#include "capture/xg_reset_table.h"
#include "foundation/ui/db_navigator.h"
#include "platform/dbf/table.h"

#include "tests/musicfinder/finder_records.h"
#include "tests/musicfinder/ui/music_finder_window_rig.h"
#include "tests/support/control_of.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/qt_print.h"
#include "tests/support/window_checks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace brenkolt::musicfinder::ui {
namespace {

using brenkolt::test::controlOf;
using Nav = foundation::ui::DbNavigator;

// Records the timed notes over the main window.
class VoiceSetHost final : public brenkolt::test::QuietMusicFinderHost {
public:
    // Replaces the display by a record, so a test can check both that a note came and that none
    // did. The texts pile up until a test clears them, while noteMs keeps just the latest
    // duration.
    void showTimedNoteOnMainWindow(const QString& text, int ms) override
    {
        notes << text;
        noteMs = ms;
    }

    QStringList notes;
    int noteMs = 0;
};

// Each line covers one case of the repair. The title line sends nothing, the second has the old
// address 02 02 0C that goes out as 03 02 0C, the third starts F0 twice without an end and is
// dropped, and the last, a MIDI program change, passes unchanged.
const QByteArray kOldPiano = "-0000: *** OTS 1 ;Pop.sty\r\n"
                             "00001: F0 43 10 4C 02 02 0C 7F F7\t;Eff Insertion\r\n"
                             "00002: F0 F0 43 10\r\n"
                             "00003: C0 05\r\n";

// The constructor sets up settings, table and voice-set files, and open() brings up the window as
// a separate step. Tests that need more files write them in between.
class VoiceSetPanelTest : public ::testing::Test, protected brenkolt::test::MusicFinderWindowRig<VoiceSetHost> {
protected:
    VoiceSetPanelTest() : MusicFinderWindowRig({}, QStringLiteral("mfd"), QStringLiteral("Keyboard"))
    {
        foundation::Settings& s = context.settings;
        // All four channels must be other than 0, or the switch to the tree is refused. The
        // refusal test sets single ones to 0 and puts them back.
        s.setup.r1Channel = 1;
        s.setup.r2Channel = 2;
        s.setup.r3Channel = 3;
        s.setup.leftChannel = 4;
        s.setup.beep = true;
        s.NoGmXgReset = true;
        selection.setReadinessProvider([] { return midi::MidiReadinessInputs{true, false, false}; });
        // Output device 0 is the one whose traffic takeSentAfterResets() reads back through
        // backend.sent(0).
        selection.checkOutputDevice(0, true);
        // The switch to the tree is refused without a Music Finder table, so even tests that never
        // look at a record need this one.
        test::writeFinderTable(home.file(QStringLiteral("mfd")), {{"Beat It", "Tyros5", "0"}, {"Cello", "Tyros5", "1"}, {"Rabbit", "Tyros5", "2"}});
        home.write(QStringLiteral("YMS/VoiceSet/Piano/Grand.yms"), kOldPiano);
        home.write(QStringLiteral("YMS/VoiceSet/Piano/Upright.yms"), "00001: C0 01\r\n");
        // Lies directly in the voice-set folder, outside any group; the tree shows it under "[-]".
        home.write(QStringLiteral("YMS/VoiceSet/Loose.yms"), "00001: C0 02\r\n");
    }

    void open()
    {
        TForm6Links windowLinks = links();
        windowLinks.styles = &styles;
        windowLinks.player = &player;
        // Stands in for the folder dialog: it notes where the dialog would have opened and returns
        // chosenFolder at once. An empty chosenFolder means cancelled.
        windowLinks.chooseFolder = [this](QWidget*, const QString& start) {
            folderStarts << start;
            return chosenFolder;
        };
        openWith(windowLinks);
        // Drops whatever was recorded while the window opened, so that a test counts its own
        // messages from zero.
        messages.clear();
    }

    // The panel is a QLabel, which has no click() of its own, so the mouse release it reacts to is
    // sent directly. sendEvent() returns after the handler has run, and the result can be checked
    // at once.
    void clickPanel()
    {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(panel(), &release);
    }
    void releaseSlider()
    {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(controlOf<QSlider>(form, "TrackBar1"), &release);
    }
    QLabel* panel() { return controlOf<QLabel>(form, "Panel1"); }
    QTreeWidget* tree() { return controlOf<QTreeWidget>(form, "TreeView1"); }
    QTableView* grid() { return controlOf<QTableView>(form, "DBGrid1"); }
    Nav* navigator() { return controlOf<Nav>(form, "DBNavigator1"); }
    QString edit1() { return controlOf<QLineEdit>(form, "Edit1")->text(); }
    // Goes through the real button, unlike a direct call of the handler. QAbstractButton::click()
    // does nothing on a disabled button, so an effect also proves that the button was enabled.
    void press(Nav::Button button) { navigator()->button(button)->click(); }
    QList<Nav::Button> navButtons()
    {
        QList<Nav::Button> shown;
        for (int b = 0; b < Nav::kButtonCount; ++b) {
            // isHidden() asks for the button's own state. isVisible() would also be false whenever
            // a parent is not shown. The result follows the order of the button numbers.
            if (!navigator()->button(Nav::Button(b))->isHidden())
                shown << Nav::Button(b);
        }
        return shown;
    }

    // The tree as "[Group]" lines with indented file names.
    QStringList treeLines()
    {
        QStringList out;
        // The iterator goes depth first and visits the children of closed groups too, so the list
        // does not depend on what is expanded.
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            out << ((*it)->parent() ? QStringLiteral("  ") : QString()) + (*it)->text(0);
        return out;
    }
    QTreeWidgetItem* node(const QString& text)
    {
        const QList<QTreeWidgetItem*> found = tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        // An EXPECT, since ASSERT cannot be used in a function that returns a value. With no match
        // the result is null, so a caller that goes on to use the node depends on its being there.
        EXPECT_EQ(found.size(), 1) << qPrintable(text);
        return found.value(0);
    }
    void select(const QString& text) { tree()->setCurrentItem(node(text)); }
    void doubleClick(const QString& text)
    {
        // The handler takes no node and works on the selection, so the node must be selected
        // first.
        select(text);
        form.TreeView1DblClick();
    }

    // What the keyboard received after the 28 insertion resets, compact hex.
    QStringList takeSentAfterResets()
    {
        QStringList sent;
        for (const QByteArray& bytes : backend.sent(0))
            sent << QString::fromLatin1(bytes.toHex().toUpper());
        // Each call empties the record, so the next one returns just what was sent after it. Tests
        // also call it for this effect alone, to discard earlier traffic.
        backend.clearSent();
        QStringList resets;
        // Both sides are brought to one form, "F0 43" becoming "F043", before they are compared.
        for (QString text : capture::xgResetGroupTexts(capture::kResetAllInsertions))
            resets << text.remove(QLatin1Char(' ')).toUpper();
        // Sending nothing at all is a valid result and must not fail for want of the resets.
        if (sent.isEmpty())
            return sent;
        EXPECT_EQ(sent.mid(0, resets.size()), resets);
        return sent.mid(resets.size());
    }

    // Types a new name into the tree's editor and confirms it.
    void typeNewName(const QString& name)
    {
        // The line edit exists as a child of the tree only while a name is being edited, so
        // finding it proves that editing started.
        QLineEdit* editor = tree()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << "in-place editing started";
        editor->setText(name);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        // The delegate commits the text through a queued call.
        QCoreApplication::sendPostedEvents();
        // A closed editor is removed through deleteLater(), and sendPostedEvents() carries out
        // such deletions only when asked for that event type. Without this the next search could
        // find the old editor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool exists(const char* relative) { return QFileInfo::exists(home.file(QLatin1String(relative))); }

    QString chosenFolder;
    QStringList folderStarts;
};

TEST_F(VoiceSetPanelTest, PanelSwitchesBothWaysAndRefusesWithoutChannelsOrTable)
{
    open();
    QWidget* effectList = controlOf<QComboBox>(form, "ComboBox1");
    QWidget* resetButton = controlOf<QPushButton>(form, "Button29");
    QWidget* move = controlOf<QPushButton>(form, "BitBtn4");

    // A voice channel of 0: nothing switches.
    context.settings.setup.leftChannel = 0;
    clickPanel();
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.records().front().routine, QStringLiteral("ShowAlert"));
    EXPECT_EQ(messages.texts().front(), context.text(QStringLiteral("7217")));
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_FALSE(tree()->isVisible());
    EXPECT_FALSE(effectList->isVisible());

    // No Music Finder table: refused, but the effect list shows from now on.
    context.settings.setup.leftChannel = 4;
    // No table was written to that folder. The rest of the setup is valid again, so the missing
    // table is the one reason left for the refusal.
    context.settings.setup.musicFinderFolder = home.file(QStringLiteral("elsewhere"));
    messages.clear();
    clickPanel();
    EXPECT_EQ(messages.texts(), QStringList{context.text(QStringLiteral("7219"))});
    EXPECT_FALSE(tree()->isVisible());
    // The caption names what the next click does, so "Voice On" means that the grid is still in
    // view.
    EXPECT_EQ(panel()->text(), QStringLiteral("Voice On"));
    EXPECT_TRUE(effectList->isVisible());
    EXPECT_FALSE(resetButton->isVisible());

    // Switched on.
    const int gridNavigatorWidth = navigator()->width();
    context.settings.setup.musicFinderFolder = home.file(QStringLiteral("mfd"));
    // Set before the switch, because the slider and its label take their values from it: 12
    // becomes "[ 12% ]".
    context.settings.VoiceVolumeAdjust = 12;
    controlOf<QCheckBox>(form, "CheckBox4")->setChecked(true);
    messages.clear();
    clickPanel();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(tree()->isVisible());
    EXPECT_FALSE(grid()->isVisible());
    EXPECT_EQ(tree()->geometry(), QRect(21, 36, 990, 433)) << "below the filter row";
    EXPECT_EQ(panel()->text(), QStringLiteral("Voice Off"));
    // The filter field tells the two views apart: "**" belongs to the tree and "*" to the grid.
    EXPECT_EQ(edit1(), QStringLiteral("**"));
    EXPECT_EQ(navButtons(), QList<Nav::Button>({Nav::nbDelete, Nav::nbEdit}));
    EXPECT_EQ(navigator()->width(), 505);
    EXPECT_TRUE(move->isVisible());
    // The move button starts where the navigator ends, at x+505, and fills the same row. In the
    // grid view it is hidden and the navigator takes its old width back.
    EXPECT_EQ(move->geometry(), QRect(navigator()->x() + 505, navigator()->y(), 252, navigator()->height()));
    EXPECT_TRUE(resetButton->isVisible());
    EXPECT_TRUE(controlOf<QSlider>(form, "TrackBar1")->isVisible());
    EXPECT_EQ(controlOf<QSlider>(form, "TrackBar1")->value(), 12);
    EXPECT_EQ(controlOf<QLabel>(form, "Label13")->text(), QStringLiteral("[ 12% ]"));
    EXPECT_GT(pump.calls, 0);
    // The effect row lies whole in the window and no two controls lie on each
    // other (the row lay on "Exit", "Brenkolt", "Hide main" and "Set
    // Workstations", "Reload Eff." ran past the window's edge, and the volume
    // controls lay on the grid's search row).
    const QStringList row = {"Button29", "Button1", "Button28", "Button32", "Button30",
                             "CheckBox5", "ComboBox1", "Button31", "Button34", "Button33"};
    for (const QString& name : row) {
        const QWidget* control = controlOf<QWidget>(form, name.toLatin1().constData());
        EXPECT_TRUE(control->isVisible()) << qPrintable(name);
        EXPECT_TRUE(form.rect().contains(control->geometry())) << qPrintable(name) << " outside the window";
    }
    const QStringList overlaps = brenkolt::test::overlappingControls(&form);
    EXPECT_TRUE(overlaps.isEmpty()) << qPrintable(overlaps.join('\n'));
    // The number-pad list opened beside the tree ("Set NPS") lies over the
    // tree on purpose, and leaves the effect row ("Send-Eff.", "Clear-Eff.") in sight.
    controlOf<QPushButton>(form, "Button13")->click();
    ASSERT_TRUE(controlOf<QWidget>(form, "ListBox4")->isVisible());
    // The two listed pairs are exempt from the check. An overlap between other controls, the
    // effect row among them, still fails.
    const QStringList withPad = brenkolt::test::overlappingControls(
        &form, {{QStringLiteral("ListBox4"), QStringLiteral("TreeView1")},
                {QStringLiteral("FlowPanel1"), QStringLiteral("TreeView1")}});
    EXPECT_TRUE(withPad.isEmpty()) << qPrintable(withPad.join('\n'));
    // The pad has to be closed here, since the overlap check after switching back makes no
    // exceptions.
    controlOf<QPushButton>(form, "Button25")->click(); // the pad's "Exit"

    // A channel of 0 keeps the tree, too.
    context.settings.setup.r2Channel = 0;
    // The channels are checked before the direction of the switch is looked at, so leaving the
    // tree is refused on the same terms as entering it.
    clickPanel();
    EXPECT_EQ(messages.texts(), QStringList{context.text(QStringLiteral("7217"))});
    EXPECT_TRUE(tree()->isVisible());

    // Switched off.
    context.settings.setup.r2Channel = 2;
    messages.clear();
    clickPanel();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_FALSE(tree()->isVisible());
    // Leaving the view also empties the tree; showing it again builds it from the folder.
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_EQ(panel()->text(), QStringLiteral("Voice On"));
    EXPECT_EQ(edit1(), QStringLiteral("*"));
    EXPECT_EQ(navButtons(), QList<Nav::Button>({Nav::nbFirst, Nav::nbPrior, Nav::nbNext, Nav::nbLast,
                                                Nav::nbInsert, Nav::nbRefresh}));
    EXPECT_EQ(navigator()->width(), gridNavigatorWidth) << "the grid's navigator as it was";
    EXPECT_TRUE(brenkolt::test::overlappingControls(&form).isEmpty())
        << qPrintable(brenkolt::test::overlappingControls(&form).join('\n'));
    // The effect list is among them: it had stayed in view after the refused switch, but a
    // completed switch back hides it.
    for (const char* name : {"BitBtn4", "TrackBar1", "Label12", "Label13", "CheckBox4", "Button29", "ComboBox1",
                             "Button33"})
        EXPECT_FALSE(controlOf<QWidget>(form, name)->isVisible()) << name;

    // The panel rises under the pointer.
    QEvent enter(QEvent::Enter);
    // Offscreen there is no pointer to move, so the enter and leave events are sent by hand: the
    // panel grows from 22 to 30 and must shrink to 22 again.
    QApplication::sendEvent(panel(), &enter);
    EXPECT_EQ(panel()->height(), 30);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(panel(), &leave);
    EXPECT_EQ(panel()->height(), 22);
}

TEST_F(VoiceSetPanelTest, TreeListsNestedFoldersAndWarnsOnceAboutDeepOnes)
{
    home.write(QStringLiteral("YMS/VoiceSet/Strings/Solo/Deep/Cello.yms"), "00001: C0 03\r\n");
    home.write(QStringLiteral("YMS/VoiceSet/Strings/violin.YMS"), "00001: C0 04\r\n");
    home.write(QStringLiteral("YMS/VoiceSet/Strings/readme.txt"), "not a voice set");
    open();
    EXPECT_EQ(tree()->selectionMode(), QAbstractItemView::MultiSelection);
    clickPanel();
    EXPECT_EQ(tree()->selectionMode(), QAbstractItemView::SingleSelection);
    // Groups are sorted and stand side by side under the name of their last folder:
    // "Strings/Solo/Deep" becomes "[Deep]". "Solo" holds no file of its own and is left out. The
    // extension is matched without regard to case, so "violin.YMS" is in and "readme.txt" is not.
    EXPECT_EQ(treeLines(), QStringList({QStringLiteral("[-]"), QStringLiteral("  Loose.yms"),
                                        QStringLiteral("[Deep]"), QStringLiteral("  Cello.yms"),
                                        QStringLiteral("[Piano]"), QStringLiteral("  Grand.yms"),
                                        QStringLiteral("  Upright.yms"), QStringLiteral("[Strings]"),
                                        QStringLiteral("  violin.YMS")}));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.records().front().routine, QStringLiteral("ShowAlert"));
    // The stored text leaves its bracket open; the path of the deep folder and the closing bracket
    // complete it.
    EXPECT_EQ(messages.texts().front(),
              context.text(QStringLiteral("7218"))
                  + QDir::toNativeSeparators(home.file(QStringLiteral("YMS/VoiceSet/Strings/Solo/Deep/"))) + ')');

    // The warning does not come back in this run.
    clickPanel();
    // The first of the two clicks goes back to the grid and this one builds the tree again. The
    // old warning was not cleared, so the count of 1 means that no second one came.
    clickPanel();
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(tree()->isVisible());
}

TEST_F(VoiceSetPanelTest, DoubleClickRepairsThenSendsAndBeeps)
{
    home.write(QStringLiteral("YMS/VoiceSet/Strings/Solo/Deep/Cello.yms"), "00001: C0 03\r\n");
    open();
    clickPanel();
    messages.clear();
    // Discards whatever switching the view may have sent, so that the lists below hold the traffic
    // of one double click each.
    takeSentAfterResets();

    doubleClick(QStringLiteral("Grand.yms"));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().front().trimmed(), context.text(QStringLiteral("7201")));
    // The first send of a file that needs repair leaves two backups beside it and a log in the
    // voice-set folder.
    EXPECT_TRUE(exists("YMS/VoiceSet/Piano/Grand.bak"));
    EXPECT_TRUE(exists("YMS/VoiceSet/Piano/Grand.bak1"));
    EXPECT_TRUE(exists("YMS/VoiceSet/Log.txt"));
    // The old block-02 address goes out in the new layout; the broken line is gone.
    EXPECT_EQ(takeSentAfterResets(), QStringList({QStringLiteral("F043104C03020C7FF7"), QStringLiteral("C005")}));
    EXPECT_EQ(desktop.beepCount(), 1);

    // Files outside any group and in deeper folders are sent from where they lie.
    doubleClick(QStringLiteral("Loose.yms"));
    EXPECT_EQ(takeSentAfterResets(), QStringList{QStringLiteral("C002")});
    doubleClick(QStringLiteral("Cello.yms"));
    EXPECT_EQ(takeSentAfterResets(), QStringList{QStringLiteral("C003")});

    // A folder node sends nothing.
    messages.clear();
    doubleClick(QStringLiteral("[Piano]"));
    EXPECT_TRUE(backend.sent(0).isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty());
    // Three files were sent, Grand, Loose and Cello, with one beep each. The double click on the
    // folder node added none.
    EXPECT_EQ(desktop.beepCount(), 3);
}

TEST_F(VoiceSetPanelTest, ARepairThatCannotBeWrittenSaysWhyOnceAndSendsTheFileAsItIs)
{
    // LF endings: the repaired file (CR LF) is longer than the old one, so a
    // file-size limit of the old size stands in for a full folder.
    const QByteArray old = "00001: F0 43 10 4C 02 02 0C 7F F7\t;Eff Insertion\n00002: C0 06\n";
    home.write(QStringLiteral("YMS/VoiceSet/Piano/Full & Sch\u00f6n.yms"), old);
    open();
    clickPanel();
    messages.clear();
    takeSentAfterResets();
    {
        // The limit holds within these braces only, so the checks that follow run without it.
        brenkolt::test::FileSizeLimit full(old.size());
        doubleClick(QString::fromUtf8("Full & Sch\u00f6n.yms"));
    }
    ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages.texts().front().contains(QStringLiteral("could not be repaired (File too large)")))
        << messages.texts().front().toStdString();
    // A failed repair must leave no trace: the file keeps its bytes, and no backup is left beside
    // it.
    EXPECT_EQ(home.read(QString::fromUtf8("YMS/VoiceSet/Piano/Full & Sch\u00f6n.yms")), old);
    EXPECT_FALSE(QFileInfo::exists(home.file(QString::fromUtf8("YMS/VoiceSet/Piano/Full & Sch\u00f6n.bak"))));
    // The address goes out as 02 02, the way the file has it, whereas a repaired file would send
    // 03 02.
    EXPECT_EQ(takeSentAfterResets(), QStringList({QStringLiteral("F043104C02020C7FF7"), QStringLiteral("C006")}));
}

TEST_F(VoiceSetPanelTest, ReleasingTheSliderResendsTheLastSelectedFile)
{
    open();
    controlOf<QCheckBox>(form, "CheckBox4")->setChecked(true);
    clickPanel();
    backend.clearSent();
    releaseSlider();
    EXPECT_TRUE(backend.sent(0).isEmpty()) << "nothing selected yet";

    doubleClick(QStringLiteral("Upright.yms"));
    // Takes the traffic of the double click away, so that what follows comes from the slider.
    takeSentAfterResets();
    select(QStringLiteral("Grand.yms")); // a plain click reads no selection
    releaseSlider();
    // C001 is Upright's content. Grand is highlighted in the tree, but the resend goes by the file
    // last double-clicked.
    EXPECT_EQ(takeSentAfterResets(), QStringList{QStringLiteral("C001")});
    // Both repairs are done: the release takes the first backup away.
    EXPECT_FALSE(exists("YMS/VoiceSet/Piano/Upright.bak"));
    EXPECT_TRUE(exists("YMS/VoiceSet/Piano/Upright.bak1"));
    // Reading Grand would have repaired it and left a backup, as
    // DoubleClickRepairsThenSendsAndBeeps shows, so the missing .bak proves that the file was not
    // opened for sending.
    EXPECT_FALSE(exists("YMS/VoiceSet/Piano/Grand.bak")) << "the clicked file was not touched";
}

TEST_F(VoiceSetPanelTest, RenameInPlaceNeverReplacesAFile)
{
    open();
    clickPanel();
    tree()->expandAll();
    struct Case {
        const char* typed;
        const char* nodeAfter;
        const char* fileAfter;
    };
    // The accepted name stands last, because each pass looks for "Grand.yms" again and would not
    // find it after a successful rename.
    const Case cases[] = {
        {"Upright.yms", "Grand.yms", "YMS/VoiceSet/Piano/Grand.yms"}, // an existing name
        {"../Grand.yms", "Grand.yms", "YMS/VoiceSet/Piano/Grand.yms"}, // out of the folder
        {"Concert.yms", "Concert.yms", "YMS/VoiceSet/Piano/Concert.yms"},
    };
    for (const Case& c : cases) {
        const QList<QTreeWidgetItem*> grand =
            tree()->findItems(QStringLiteral("Grand.yms"), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(grand.size(), 1) << c.typed;
        tree()->setCurrentItem(grand.front());
        press(Nav::nbEdit);
        typeNewName(QLatin1String(c.typed));
        EXPECT_EQ(node(QLatin1String(c.nodeAfter))->parent()->text(0), QStringLiteral("[Piano]")) << c.typed;
        EXPECT_TRUE(exists(c.fileAfter)) << c.typed;
        // Upright's own bytes are compared, since the mere existence of the file would not reveal
        // that Grand had been written over it.
        EXPECT_EQ(home.read(QStringLiteral("YMS/VoiceSet/Piano/Upright.yms")), QByteArray("00001: C0 01\r\n"))
            << c.typed;
    }
    EXPECT_FALSE(exists("YMS/VoiceSet/Piano/Grand.yms"));
    // This is where "../Grand.yms" would have put the file.
    EXPECT_FALSE(exists("YMS/VoiceSet/Grand.yms"));
    EXPECT_TRUE(host.notes.isEmpty()) << "a refused rename is silent";

    // The renamed node sends its new file.
    doubleClick(QStringLiteral("Concert.yms"));
    // C005 is the program change from Grand's old content, so the bytes moved with the name. Only
    // the last message is compared, because the insertion effect is sent ahead of it.
    EXPECT_EQ(takeSentAfterResets().last(), QStringLiteral("C005"));
}

TEST_F(VoiceSetPanelTest, DeleteAsksAndReportsAFailure)
{
    open();
    clickPanel();
    host.notes.clear();

    select(QStringLiteral("Upright.yms"));
    // The answer must be waiting before the press, as the question is asked and answered within
    // it.
    messages.answerNext(false, QStringLiteral("Upright.yms"));
    press(Nav::nbDelete);
    EXPECT_EQ(messages.records().back().routine, QStringLiteral("AskYesNo"));
    // The question names the group as well as the file, which matters because the same file name
    // can occur in several groups.
    EXPECT_TRUE(messages.texts().back().contains(QStringLiteral("Piano")));
    EXPECT_EQ(messages.records().back().backColour, context.settings.colours.ColorQuestionBack);
    EXPECT_TRUE(exists("YMS/VoiceSet/Piano/Upright.yms"));
    EXPECT_EQ(tree()->findItems(QStringLiteral("Upright.yms"), Qt::MatchExactly | Qt::MatchRecursive).size(), 1);

    select(QStringLiteral("Upright.yms"));
    messages.answerNext(true);
    press(Nav::nbDelete);
    EXPECT_FALSE(exists("YMS/VoiceSet/Piano/Upright.yms"));
    EXPECT_TRUE(tree()->findItems(QStringLiteral("Upright.yms"), Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    EXPECT_TRUE(host.notes.isEmpty());

    // The file turns into a folder while the question is open: it cannot go.
    const QString loose = home.file(QStringLiteral("YMS/VoiceSet/Loose.yms"));
    select(QStringLiteral("Loose.yms"));
    messages.answerNext(true);
    // Runs while the question is open, after the file was selected but before the answer counts. A
    // folder of the same name takes the file's place, so the deletion that follows the Yes fails.
    messages.whileOpen = [&loose](const brenkolt::test::ScriptedMessages::Record&) {
        QFile::remove(loose);
        QDir().mkpath(loose);
    };
    press(Nav::nbDelete);
    // The callback refers to a local variable and would replace the file again at any later
    // question, so it is taken out at once.
    messages.whileOpen = nullptr;
    ASSERT_EQ(host.notes.size(), 1);
    EXPECT_TRUE(host.notes.front().contains(QStringLiteral("Loose.yms")));
    EXPECT_TRUE(host.notes.front().contains(QStringLiteral("could not be deleted")));
    EXPECT_EQ(host.noteMs, 3000);
    // The node stays in the tree when the deletion fails; it goes only together with its file.
    EXPECT_EQ(tree()->findItems(QStringLiteral("Loose.yms"), Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
}

TEST_F(VoiceSetPanelTest, MoveRefusesAndMovesIntoAnyFolder)
{
    open();
    clickPanel();
    QPushButton* move = controlOf<QPushButton>(form, "BitBtn4");
    const QString piano = home.file(QStringLiteral("YMS/VoiceSet/Piano"));
    struct Case {
        const char* selected;
        QString chosen;
        const char* note; // a part of the note, or none
    };
    // The file's own folder counts as one that already holds the name, so moving Upright into
    // "Piano" is refused. A relative path fails as a move, and the cancelled dialog gives no note
    // at all.
    const Case cases[] = {
        {"[Piano]", piano, "A folder is selected"},
        {"Upright.yms", piano, "already holds a file named Upright.yms"},
        {"Upright.yms", QStringLiteral("relative/Keys"), "could not be moved"},
        {"Upright.yms", QString(), nullptr}, // cancelled
    };
    for (const Case& c : cases) {
        host.notes.clear();
        select(QLatin1String(c.selected));
        chosenFolder = c.chosen;
        move->click();
        if (c.note) {
            ASSERT_EQ(host.notes.size(), 1) << c.selected;
            EXPECT_TRUE(host.notes.front().contains(QLatin1String(c.note))) << qPrintable(host.notes.front());
        } else {
            EXPECT_TRUE(host.notes.isEmpty());
        }
        // Checked after every case: whatever the reason, a move that does not happen leaves the
        // file in place.
        EXPECT_TRUE(exists("YMS/VoiceSet/Piano/Upright.yms")) << c.selected;
    }
    // The start folder comes from the cancelled case, the last one to open the dialog with a file
    // selected.
    EXPECT_EQ(folderStarts.last(), piano) << "the picker opens at the file's folder";

    // A file gone since the tree was built.
    QFile::remove(home.file(QStringLiteral("YMS/VoiceSet/Loose.yms")));
    host.notes.clear();
    select(QStringLiteral("Loose.yms"));
    move->click();
    ASSERT_EQ(host.notes.size(), 1);
    EXPECT_TRUE(host.notes.front().contains(QStringLiteral("Please select a voice-set file")));

    // Any absolute folder will do; the tree is built anew.
    const QString outside = home.file(QStringLiteral("Elsewhere"));
    QDir().mkpath(outside);
    chosenFolder = outside;
    host.notes.clear();
    select(QStringLiteral("Upright.yms"));
    move->click();
    EXPECT_TRUE(host.notes.isEmpty());
    EXPECT_FALSE(exists("YMS/VoiceSet/Piano/Upright.yms"));
    EXPECT_EQ(home.read(QStringLiteral("Elsewhere/Upright.yms")), QByteArray("00001: C0 01\r\n"));
    EXPECT_TRUE(tree()->isVisible());
    // Upright now lies outside the voice-set folder and is no longer listed. The "[-]" group has
    // gone too, because Loose.yms was its only file and was removed above.
    EXPECT_EQ(treeLines(), QStringList({QStringLiteral("[Piano]"), QStringLiteral("  Grand.yms")}));
}

TEST_F(VoiceSetPanelTest, FolderNodesAndTheSearchSelectionAreRefused)
{
    open();
    // The tree never shown has no search to end: the first navigator click in
    // the grid does its own work on the record the player sees.
    platform::dbf::Table& t = table.table();
    // Remembered before the press, so that the step can be measured from the record that was
    // current then.
    const int before = t.RecNo();
    press(Nav::nbNext);
    // The filter still reads "*". Ending a search would have shown itself here, as it does in the
    // tree by a reset to "**".
    EXPECT_EQ(edit1(), QStringLiteral("*"));
    EXPECT_TRUE(host.notes.isEmpty());
    EXPECT_GT(t.RecNo(), before) << "the navigator steps on from the record shown";

    clickPanel();
    host.notes.clear();
    select(QStringLiteral("[Piano]"));
    press(Nav::nbEdit);
    press(Nav::nbDelete);
    // One note for each of the two presses, so neither Edit nor Delete went past the check for a
    // folder.
    EXPECT_EQ(host.notes.size(), 2);
    for (const QString& note : host.notes)
        EXPECT_TRUE(note.contains(QStringLiteral("A folder is selected")));
    EXPECT_EQ(tree()->findChild<QLineEdit*>(), nullptr) << "no editing";

    // The search selects several nodes: the navigator and "Move" refuse.
    for (const char* control : {"nav", "move"}) {
        // The pattern alone does not start the search; leaving the field does. The tree then
        // changes to multiple selection, which is how a search in progress can be told.
        controlOf<QLineEdit>(form, "Edit1")->setText(QStringLiteral("*Grand*"));
        form.Edit1MouseLeave();
        ASSERT_EQ(tree()->selectionMode(), QAbstractItemView::MultiSelection) << control;
        host.notes.clear();
        if (QLatin1String(control) == QLatin1String("nav"))
            press(Nav::nbDelete);
        else
            controlOf<QPushButton>(form, "BitBtn4")->click();
        // The refused press also ends the search: the field returns to "**", the tree to single
        // selection, and the highlighted nodes are released. The second pass therefore starts a
        // search of its own.
        EXPECT_EQ(host.notes.size(), 1) << control;
        EXPECT_EQ(edit1(), QStringLiteral("**")) << control;
        EXPECT_EQ(tree()->selectionMode(), QAbstractItemView::SingleSelection) << control;
        EXPECT_TRUE(tree()->selectedItems().isEmpty()) << control;
    }
    // The search had highlighted Grand when Delete was pressed, so the file still being there
    // shows that the refusal came before any deletion.
    EXPECT_TRUE(exists("YMS/VoiceSet/Piano/Grand.yms"));
}

} // namespace
} // namespace brenkolt::musicfinder::ui
