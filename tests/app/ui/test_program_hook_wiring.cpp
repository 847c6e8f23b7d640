// The whole wired program, the real windows over a song table: every hook its
// logic calls is assigned, every signal the program's own classes declare is
// connected, and every control the windows' handlers hang on has its signal
// connected, but for the few named below with their reasons.

#include "app/ui/tform2.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform12.h"
#include "batch/ui/tform9.h"
#include "musicfinder/ui/tform6.h"
#include "playlist/ui/tform15.h"
#include "playlist/ui/tform18.h"
#include "songdb/ui/link_list_handlers.h"
#include "songdb/ui/song_filter_handlers.h"
#include "songdb/ui/tag_panel.h"
#include "songdb/ui/tform26.h"
#include "sync/ui/tform14.h"
#include "sync/ui/tform3.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/support/hook_fields.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <map>

namespace brenkolt::test {
namespace {

// What may stay unassigned or unconnected in the wired program, and why.
struct Exception {
    // The name is compared as a whole string with the gaps found, so it must be spelled exactly as
    // emptyHooks(), unconnectedOwnSignals() or kControlHandlers spells it.
    const char* what;
    // For the reader alone: unexplained() looks at the name and never at the reason.
    const char* reason;
};

// Names here have the form "<holder>.<hook>", where the holder is the label emptyHooks() passes to
// its callback. Renaming a label there without renaming it here makes the same hook show up both
// as a gap and as a stale exception.
constexpr Exception kHookExceptions[] = {
    {"LinkListLinks.keyboardModifiers", "unset, the lists ask the keyboard itself; tests put their own keys here"},
    {"TForm3::Links.mounts", "unset, Sync reads the system's mount table; tests give their own volumes"},
};

// Two spellings meet in this table. "Form2.DBNavigator1.clicked" comes from
// unconnectedOwnSignals() and starts with the window's object name. The names starting with
// "TForm" come from kControlHandlers. Both kinds are weighed in one test, so they share one table.
constexpr Exception kSignalExceptions[] = {
    {"Form2.DBNavigator1.clicked", "the song table's navigator binding runs DBNavigator1Click after its own action"},
    {"TForm1.lbxInputDevices1ClickCheck", "no effect: an input is chosen by a click on its name"},
    {"TForm1.lbxInputDevices2ClickCheck", "no effect: an input is chosen by a click on its name"},
    {"TForm13.Edit3Change", "does nothing"},
    {"TForm13.Edit7Change", "does nothing"},
    {"TForm15.Button1Click", "does nothing"},
    {"TForm2.Edit4Change", "no effect"},
    {"TForm2.Edit4EditingDone", "no effect"},
    {"TForm2.Button8Click", "an empty handler with no control bound to it"},
    {"TForm2.CheckBox8Change", "the hidden \"CloseForm4\" box never changes; its routine is called directly"},
    {"TForm16.CheckBox11Change",
     "a hidden mirror of the run trigger: the logic that ticks it runs the script itself"},
    {"TForm15.Label14Click", "the sort boxes carry their own captions: there is no label of their own to click"},
    {"TForm15.Label15Click", "the sort boxes carry their own captions: there is no label of their own to click"},
    {"TForm2.MessageButton1Click", "a button of the export choice, built when that dialog opens"},
    {"TForm2.MessageButton2Click", "a button of the export choice, built when that dialog opens"},
    {"TForm16.MessageButton1Click", "the \"Select Voice Part\" dialog's OK, built when that dialog opens"},
};

// The handlers of the windows' controls, by the names the windows give them.
constexpr const char* kControlHandlers =
    "TForm1.BitBtn1Click TForm1.Button17Click TForm1.Button18Click TForm1.Button20Click TForm1.Button21Click "
    "TForm1.Button22Click TForm1.CheckBox18Change TForm1.CheckBox21Change TForm1.CheckBox6Change "
    "TForm1.ComboBox2Change TForm1.lbxInputDevices1Click TForm1.lbxInputDevices1ClickCheck "
    "TForm1.lbxInputDevices2Click TForm1.lbxInputDevices2ClickCheck TForm10.Button1Click TForm10.Button4Click "
    "TForm10.Button5Click TForm10.Button6Click TForm10.Button7Click TForm10.Button8Click "
    "TForm10.ListBox2DblClick TForm11.BitBtn1Click TForm11.Button2Click TForm11.Button3Click "
    "TForm11.SpinEdit1Change TForm12.Button2Click TForm13.Button1Click TForm13.Button2Click "
    "TForm13.Button3Click TForm13.Button9Click TForm13.Edit1Click TForm13.Edit3Change TForm13.Edit7Change "
    "TForm13.Edit7Click TForm14.BitBtn1Click TForm14.Button1Click TForm14.Button2Click TForm14.Button3Click "
    "TForm14.Button7Click TForm15.BitBtn1Click TForm15.Button10Click TForm15.Button11Click TForm15.Button1Click "
    "TForm15.Button2Click TForm15.Button3Click TForm15.Button4Click TForm15.Button5Click TForm15.Button6Click "
    "TForm15.Button7Click TForm15.Button8Click TForm15.Button9Click TForm15.CheckBox2Change "
    "TForm15.CheckBox3Change TForm15.CheckBox4Change TForm15.CheckBox4Click TForm15.CheckBox5Change "
    "TForm15.CheckBox5Click TForm15.ComboBox1Change TForm15.ComboBox1Click TForm15.ComboBox2Change "
    "TForm15.ComboBox2Click TForm15.ComboBox3Change TForm15.ComboBox3Click TForm15.ComboBox4Change "
    "TForm15.ComboBox4Click TForm15.ComboBox5Click TForm15.ComboBox6Click TForm15.Edit1Change "
    "TForm15.Edit1Click TForm15.Edit2Change TForm15.Edit2Click TForm15.Edit3Change TForm15.Edit3Click "
    "TForm15.Edit4Change TForm15.Edit4Click TForm15.Edit5Change TForm15.Edit5Click TForm15.Edit5DblClick "
    "TForm15.Edit5EditingDone TForm15.GroupBox3Click TForm15.Label14Click TForm15.Label15Click "
    "TForm15.ListBox1Click TForm15.Memo1Click TForm15.RadioButton1Click TForm15.RadioButton2Change "
    "TForm15.RadioButton3Change TForm15.RadioButton4Change TForm15.RadioButton5Change "
    "TForm15.RadioButton6Change TForm15.RadioButton6Click TForm16.BitBtn1Click TForm16.Button10Click "
    "TForm16.Button11Click TForm16.Button12Click TForm16.Button14Click TForm16.Button16Click "
    "TForm16.Button1Click TForm16.Button20Click TForm16.Button21Click TForm16.Button24Click "
    "TForm16.Button25Click TForm16.Button29Click TForm16.Button2Click TForm16.Button31Click "
    "TForm16.Button3Click TForm16.Button41Click TForm16.Button47Click TForm16.Button49Click "
    "TForm16.Button4Click TForm16.Button50Click TForm16.Button51Click TForm16.Button6Click TForm16.Button8Click "
    "TForm16.Button9Click TForm16.CheckBox11Change TForm16.CheckBox12Change TForm16.CheckBox13Change "
    "TForm16.CheckBox14Change TForm16.CheckBox15Change TForm16.CheckBox1Change TForm16.CheckBox29Change "
    "TForm16.CheckBox30Change TForm16.CheckBox8Change TForm16.ComboBox1Change TForm16.ComboBox2Change "
    "TForm16.FloatSpinEdit1Change TForm16.FloatSpinEdit1Click TForm16.ListBox1Click TForm16.ListBox1DblClick "
    "TForm16.ListBox4Click TForm16.ListBox4DblClick TForm16.MessageButton1Click TForm16.Panel1Click "
    "TForm16.SpinEdit10Change TForm16.SpinEdit10Click TForm16.SpinEdit11Click TForm16.SpinEdit12Click "
    "TForm16.SpinEdit13Change TForm16.SpinEdit13Click TForm16.SpinEdit1Change TForm16.SpinEdit1Click "
    "TForm16.SpinEdit2Change TForm16.SpinEdit2Click TForm16.SpinEdit3Change TForm16.SpinEdit3Click "
    "TForm16.SpinEdit4Change TForm16.SpinEdit4Click TForm16.SpinEdit6Change TForm16.SpinEdit6Click "
    "TForm16.SpinEdit7Change TForm16.SpinEdit7Click TForm16.SpinEdit8Change TForm16.SpinEdit8Click "
    "TForm16.SpinEdit9Change TForm16.SpinEdit9Click TForm16.TabControl1Change TForm16.TabControl2Change "
    "TForm16.TabControl3Change TForm16.TabControl4Change TForm16.ToggleBox2Change TForm16.ToggleBox3Change "
    "TForm17.Button1Click TForm17.Button2Click TForm17.Button5Click TForm17.HeaderControl1SectionClick "
    "TForm18.BitBtn1Click TForm18.ListBox1DblClick TForm2.BitBtn17Click TForm2.BitBtn1Click TForm2.BitBtn4Click "
    "TForm2.BitBtn5Click TForm2.BitBtn6Click TForm2.BitBtn7Click TForm2.BitBtn9Click TForm2.Button10Click "
    "TForm2.Button11Click TForm2.Button12Click TForm2.Button13Click TForm2.Button14Click TForm2.Button15Click "
    "TForm2.Button16Click TForm2.Button17Click TForm2.Button19Click TForm2.Button1Click TForm2.Button20Click "
    "TForm2.Button2Click TForm2.Button4Click TForm2.Button5Click TForm2.Button6Click TForm2.Button7Click "
    "TForm2.Button8Click TForm2.Button9Click TForm2.CheckBox11Change TForm2.CheckBox12Change "
    "TForm2.CheckBox8Change TForm2.CheckBox9Change TForm2.CheckBox9Click TForm2.ComboBox1Change "
    "TForm2.ComboBox1Click TForm2.ComboBox2Change TForm2.ComboBox3Change TForm2.DBGrid1CellClick "
    "TForm2.DBGrid1DblClick TForm2.DBNavigator1Click TForm2.Edit10Click TForm2.Edit1Change TForm2.Edit1Click "
    "TForm2.Edit1EditingDone TForm2.Edit2Click TForm2.Edit3Change TForm2.Edit4Change TForm2.Edit4Click "
    "TForm2.Edit4EditingDone TForm2.ListBox10DblClick TForm2.ListBox13DblClick TForm2.ListBox14Click "
    "TForm2.ListBox2Click TForm2.ListBox4Click TForm2.ListBox7DblClick TForm2.MenuItem11Click "
    "TForm2.MenuItem12Click TForm2.MenuItem13Click TForm2.MenuItem14Click TForm2.MenuItem15Click "
    "TForm2.MenuItem17Click TForm2.MenuItem20Click TForm2.MenuItem21Click TForm2.MenuItem24Click "
    "TForm2.MenuItem25Click TForm2.MenuItem2Click TForm2.MenuItem3Click TForm2.MenuItem4Click "
    "TForm2.MenuItem5Click TForm2.MenuItem7Click TForm2.MenuItem8Click TForm2.MenuItem9Click "
    "TForm2.MessageButton1Click TForm2.MessageButton2Click TForm2.RadioButton1Click TForm2.RadioButton3Change "
    "TForm2.SpeedButton1Click TForm2.TabControl1Change TForm2.ToggleBox1Change TForm2.ToggleBox2Change "
    "TForm2.ToggleBox3Change TForm2.TreeView1Click TForm20.Button1Click TForm21.Button3Click "
    "TForm22.MenuItem2Click TForm22.MenuItem3Click TForm22.MenuItem4Click TForm22.MenuItem5Click "
    "TForm22.RichEdit1Change TForm22.RichEdit1Click TForm22.ToolButton4Click TForm22.ToolButton5Click "
    "TForm23.Image1Click TForm24.Button1Click TForm24.Button2Click TForm24.Button3Click TForm3.BitBtn1Click "
    "TForm3.Button6Click TForm3.CheckBox1Click TForm4.BitBtn3Click TForm4.BitBtn4Click TForm4.ComboBox1Change "
    "TForm4.ComboBox3Change TForm4.DBGrid1DblClick "
    "TForm5.BitBtn1Click TForm6.BitBtn4Click TForm6.Button13Click TForm6.Button14Click TForm6.Button1Click "
    "TForm6.Button23Click TForm6.Button24Click TForm6.Button25Click TForm6.Button26Click TForm6.Button27Click "
    "TForm6.Button28Click TForm6.Button29Click TForm6.Button2Click TForm6.Button30Click TForm6.Button31Click "
    "TForm6.Button32Click TForm6.Button33Click TForm6.Button34Click TForm6.Button6Click TForm6.CheckBox4Change "
    "TForm6.CheckBox5Change TForm6.ComboBox1Change TForm6.ComboBox1Click TForm6.ListBox4Click "
    "TForm6.ListBox4DblClick TForm6.Panel1Click TForm6.TrackBar1Change TForm6.TreeView1Click "
    "TForm6.TreeView1DblClick ";

// QObject keeps its receiver test to itself; a member pointer taken through a
// subclass calls it on any object.
struct ReceiverTest : QObject {
    using QObject::isSignalConnected;
};

// The signal is looked up by its text at run time, so a caller may ask about a signal the object's
// class does not have and gets false. That lets one list serve several classes: asking a
// QListWidget for "itemClicked(QTreeWidgetItem*,int)" is no error, just no match.
bool connected(const QObject* object, const char* signal)
{
    const QMetaObject* meta = object->metaObject();
    // The lookup compares signatures as text, so the name is normalized first, which evens out
    // spacing and forms such as const references.
    const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(signal).constData());
    // indexOfSignal() gives -1 for an unknown signature, and there is no method with that index to
    // ask about.
    if (index < 0)
        return false;
    // The using declaration makes the protected member public under ReceiverTest, but the
    // pointer's type still names QObject. That is why it can be applied to an object that is no
    // ReceiverTest.
    constexpr auto test = &ReceiverTest::isSignalConnected;
    return (object->*test)(meta->method(index));
}

// One connected signal out of the list is enough, since a handler may hang on whichever of them
// suits it.
bool anyConnected(const QObject* object, std::initializer_list<const char*> signals_)
{
    for (const char* signal : signals_) {
        if (connected(object, signal))
            return true;
    }
    return false;
}

// notBySignal is kept apart from unconnected because unconnectedHandlers() reports just the
// latter. A click into a line edit has no signal to look at, so it must not count as a gap.
enum class Seen { connected, unconnected, notBySignal };

// The signals a handler of this event can hang on for this kind of control;
// events that arrive as raw input (a click into an edit) have none.
Seen handlerSignal(const QObject* control, const QString& event)
{
    // Reaching this helper means the control and event have signals to ask about, so it answers
    // connected or unconnected and never notBySignal.
    const auto by = [control](std::initializer_list<const char*> signals_) {
        return anyConnected(control, signals_) ? Seen::connected : Seen::unconnected;
    };
    // CellClick is the grid's word for a click, so it is looked for among the same signals as
    // Click.
    const bool click = event == QLatin1String("Click") || event == QLatin1String("CellClick");
    const bool change = event == QLatin1String("Change");
    // ClickCheck and EditingDone are settled by the event alone, before the kind of control is
    // looked at. A list widget reports a ticked box as a changed item, hence itemChanged.
    if (event == QLatin1String("ClickCheck"))
        return by({"itemChanged(QListWidgetItem*)"});
    // Return counts as the end of editing too, so a handler hung on returnPressed alone is
    // accepted.
    if (event == QLatin1String("EditingDone"))
        return by({"editingFinished()", "returnPressed()"});
    // Check boxes, radio buttons and toggle buttons are QAbstractButtons as well, so Change is
    // accepted here beside Click. Both events ask the same list: one connection on CheckBox9 of
    // Form2 answers for its CheckBox9Change and its CheckBox9Click.
    if (qobject_cast<const QAbstractButton*>(control) && (click || change))
        return by({"clicked(bool)", "pressed()", "released()", "toggled(bool)"});
    // Menu items are QActions, which are not widgets. This and the tray icon below are why the
    // control comes in as a plain QObject.
    if (qobject_cast<const QAction*>(control) && click)
        return by({"triggered(bool)", "toggled(bool)"});
    if (qobject_cast<const QSystemTrayIcon*>(control) && click)
        return by({"activated(QSystemTrayIcon::ActivationReason)"});
    // Click and Change are not told apart for a combo box: a connection to one of these signals
    // satisfies both handler names, as with ComboBox1Click and ComboBox1Change of TForm15.
    if (qobject_cast<const QComboBox*>(control) && (click || change))
        return by({"activated(int)", "textActivated(QString)", "currentIndexChanged(int)", "currentTextChanged(QString)",
                   "editTextChanged(QString)"});
    // A QHeaderView is also a QAbstractItemView, but the branch below knows no SectionClick.
    // Without this test the event would fall through to the check for Change and come out as
    // notBySignal.
    if (qobject_cast<const QHeaderView*>(control) && event == QLatin1String("SectionClick"))
        return by({"sectionClicked(int)", "sectionPressed(int)"});
    // An event that is neither a click nor a double click leaves this branch without an answer and
    // goes on to the checks below.
    if (qobject_cast<const QAbstractItemView*>(control)) {
        // The list mixes the signals of the plain views with those of QListWidget and QTreeWidget,
        // including the ones for a changed current row or selection, because a click handler may
        // follow the selection instead of the mouse. Signatures the control's class lacks simply
        // do not match.
        if (click)
            return by({"clicked(QModelIndex)", "pressed(QModelIndex)", "activated(QModelIndex)",
                       "itemClicked(QListWidgetItem*)", "itemPressed(QListWidgetItem*)",
                       "currentRowChanged(int)", "currentItemChanged(QListWidgetItem*,QListWidgetItem*)",
                       "itemSelectionChanged()", "itemClicked(QTreeWidgetItem*,int)",
                       "currentItemChanged(QTreeWidgetItem*,QTreeWidgetItem*)"});
        // The activated signal stands beside the double click, as Qt can send it for a double
        // click or for the Enter key, depending on the platform.
        if (event == QLatin1String("DblClick"))
            return by({"doubleClicked(QModelIndex)", "itemDoubleClicked(QListWidgetItem*)",
                       "itemDoubleClicked(QTreeWidgetItem*,int)", "activated(QModelIndex)"});
    }
    // Whatever is not a Change ends here. TForm15.Edit1Click, for example, belongs to a line edit,
    // matches none of the branches above and is therefore not reported. Below this line the event
    // is known to be Change.
    if (!change)
        return Seen::notBySignal;
    if (qobject_cast<const QLineEdit*>(control))
        return by({"textChanged(QString)", "textEdited(QString)"});
    // QSpinBox has valueChanged(int) and QDoubleSpinBox has valueChanged(double); the one a
    // control lacks is passed over, so both kinds share this line.
    if (qobject_cast<const QAbstractSpinBox*>(control))
        return by({"valueChanged(int)", "valueChanged(double)", "textChanged(QString)"});
    // A handler that waits until the slider is let go counts as well as one that follows the value
    // while it moves.
    if (qobject_cast<const QAbstractSlider*>(control))
        return by({"valueChanged(int)", "sliderMoved(int)", "sliderReleased()"});
    // A tab control may be a bare QTabBar or a QTabWidget with pages; both have these two signals
    // under the same signature.
    if (qobject_cast<const QTabBar*>(control) || qobject_cast<const QTabWidget*>(control))
        return by({"currentChanged(int)", "tabBarClicked(int)"});
    // QPlainTextEdit and QTextEdit do not derive from one another, so both casts are needed
    // although the signal reads the same.
    if (qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QTextEdit*>(control))
        return by({"textChanged()"});
    // A Change on some other kind of control cannot be judged from signals and is left out of the
    // report.
    return Seen::notBySignal;
}

// The hook walkers may hand over a name as a QString or as a character string. These two overloads
// let the single generic callback in emptyHooks() take either.
QString hookName(const QString& name) { return name; }
QString hookName(const char* name) { return QString::fromLatin1(name); }

class ProgramHookWiring : public ProgramWiring {
protected:
    // The tests read the ports, the main window and the other windows, so the program has to be
    // running, with songs in its table, before a test body starts.
    void SetUp() override { startWithSongs(); }

    // Every hook of the program's hosts, views and seams left empty, as
    // "<holder>.<hook>".
    QStringList emptyHooks()
    {
        // One list gathers the gaps of all the holders below; the callbacks hold it by reference.
        QStringList empty;
        // Calling in() with a holder's label returns the callback that a walker then calls with a
        // hook's name and whether it is assigned. For the label "TForm3::Links" and an unset hook
        // "mounts" the entry becomes "TForm3::Links.mounts", just as kHookExceptions has it.
        const auto in = [&empty](const QString& holder) {
            return [&empty, holder](const auto& name, bool assigned) {
                if (!assigned)
                    empty << holder + QLatin1Char('.') + hookName(name);
            };
        };
        // Holders are listed by hand: one that is not named in this method is not checked, so a
        // new window or seam with hooks needs its own line here. The first ones walk their hooks
        // through their own forEachHook().
        ports.keyboardInput().forEachHook(in(QStringLiteral("KeyboardInput")));
        ports.footSwitchInput().forEachHook(in(QStringLiteral("FootSwitchInput")));
        app::ui::TForm2& form2 = main();
        form2.forEachHook(in(QStringLiteral("TForm2")));
        form2.songGrid()->forEachHook(in(QStringLiteral("SongGrid")));
        form2.songList().filterHandlers().forEachHook(in(QStringLiteral("SongFilterHandlers")));
        // From here on the holders are the objects that links() and services() return, walked by
        // the free function forEachHookField() with the same callback.
        forEachHookField(form2.tagPanel().links(), in(QStringLiteral("TagPanelLinks")));
        forEachHookField(form2.linkLists().links(), in(QStringLiteral("LinkListLinks")));
        forEachHookField(windows->Form3->links(), in(QStringLiteral("TForm3::Links")));
        forEachHookField(windows->Form6->links(), in(QStringLiteral("TForm6Links")));
        forEachHookField(windows->Form9->links(), in(QStringLiteral("SongImportLinks")));
        forEachHookField(windows->Form10->links(), in(QStringLiteral("ChangeDirectoryLinks")));
        forEachHookField(windows->Form12->links(), in(QStringLiteral("HexCodeLinks")));
        forEachHookField(windows->Form14->links(), in(QStringLiteral("CleanerLinks")));
        forEachHookField(windows->Form15->services(), in(QStringLiteral("Form15Services")));
        forEachHookField(windows->Form18->links(), in(QStringLiteral("AddToPlaylistLinks")));
        forEachHookField(windows->Form26->links(), in(QStringLiteral("TForm26::Links")));
        return empty;
    }

    static QList<QWidget*> programWindows()
    {
        QList<QWidget*> windows;
        // topLevelWidgets() also returns windows that were never shown, so a dialog that exists
        // but has not been opened is examined too.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The object name decides: other top-level widgets, such as popups without a "Form"
            // name, stay out. The window must keep its name in the form "Form2", because
            // unconnectedHandlers() finds it by that name.
            if (w->objectName().startsWith(QLatin1String("Form")))
                windows << w;
        }
        return windows;
    }

    // Every signal a class of the program declares itself, on every object of
    // the windows, that nothing is connected to, as "<window>.<object>.<signal>".
    static QStringList unconnectedOwnSignals()
    {
        QStringList unconnected;
        constexpr auto test = &ReceiverTest::isSignalConnected;
        for (QWidget* window : programWindows()) {
            QList<QObject*> objects = window->findChildren<QObject*>();
            // findChildren() returns the descendants at all depths but not the window itself,
            // which may declare signals of its own.
            objects.prepend(window);
            for (const QObject* object : std::as_const(objects)) {
                // The walk starts at the object's own class and climbs to its bases, so signals
                // declared in a base class of the program are examined as well.
                for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
                    // The first class outside the program's namespace ends the walk: from there up
                    // the classes are Qt's, and their many unused signals are no gap.
                    if (!QByteArray(meta->className()).startsWith("brenkolt::"))
                        break;
                    // Starting at methodOffset() leaves out what the bases declare, since they get
                    // their own turn. With an offset of 40 and a count of 43 the methods 40, 41
                    // and 42 are looked at.
                    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
                        const QMetaMethod method = meta->method(i);
                        // The meta object lists slots and invokable methods too, so the type is
                        // tested first. The entry carries the bare signal name without its
                        // parameters.
                        if (method.methodType() == QMetaMethod::Signal && !(object->*test)(method))
                            unconnected << window->objectName() + QLatin1Char('.') + object->objectName()
                                               + QLatin1Char('.') + QString::fromLatin1(method.name());
                    }
                }
            }
        }
        // Entries can coincide: overloads of a signal share a name, moc lists a signal with
        // default arguments more than once, and unnamed objects in one window look alike. One line
        // for each text is enough.
        unconnected.removeDuplicates();
        return unconnected;
    }

    // The handlers whose control's signal nothing is connected to, or whose
    // control the window does not have.
    static QStringList unconnectedHandlers()
    {
        // If two windows bear the same object name, emplace() keeps the first one.
        std::map<QString, QWidget*> byName;
        for (QWidget* w : programWindows())
            byName.emplace(w->objectName(), w);
        // Splits a handler's name into window, control and event. "TForm2.DBGrid1CellClick" gives
        // "Form2", "DBGrid1" and "CellClick"; the T is dropped because object names go without it.
        // The closing anchor matters: in "lbxInputDevices1ClickCheck" the shorter "Click" would
        // fit, but text would remain after it, so "ClickCheck" is taken.
        static const QRegularExpression handler(
            QStringLiteral("^T(Form\\d+)\\.(\\w+?\\d+)(Click|Change|DblClick|ClickCheck|CellClick|EditingDone|SectionClick)$"));
        QStringList unconnected;
        // Each piece of the long literal ends with a space so that names do not run together where
        // the pieces join. The last space leaves an empty part behind, which is dropped here.
        for (const QString& name : QString::fromLatin1(kControlHandlers).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = handler.match(name);
            // A name the pattern cannot split is passed over without a report. A handler for a new
            // kind of event therefore needs that event in the pattern as well as in
            // handlerSignal().
            if (!m.hasMatch())
                continue;
            const auto window = byName.find(m.captured(1));
            // Looks for a QObject and not a QWidget, since menu actions and a tray icon can be
            // named controls too. A window that was not found leads to the same null as a missing
            // control.
            const QObject* control = window == byName.end() ? nullptr
                                                            : window->second->findChild<QObject*>(m.captured(2));
            // A control that is not there counts as a gap. This is how the buttons of dialogs
            // built on opening come to need an entry in kSignalExceptions.
            if (!control) {
                unconnected << name;
                continue;
            }
            // A result of notBySignal passes silently; the test says nothing about such handlers.
            if (handlerSignal(control, m.captured(3)) == Seen::unconnected)
                unconnected << name;
        }
        return unconnected;
    }

    // The gaps found less the exceptions; an exception that no gap uses any
    // more is reported too, so that it goes.
    static QStringList unexplained(const QStringList& gaps, const auto& exceptions, QStringList* stale)
    {
        // Works on a copy, from which the explained gaps are struck out. The table comes in as a
        // template parameter because the two exception arrays have different lengths.
        QStringList left = gaps;
        for (const Exception& e : exceptions) {
            // removeAll() returns how many entries it struck out. Zero means the exception
            // explained nothing, so it goes to the stale list.
            if (!left.removeAll(QString::fromLatin1(e.what)))
                *stale << QString::fromLatin1(e.what);
        }
        return left;
    }
};

TEST_F(ProgramHookWiring, EveryHookTheLogicCallsIsAssigned)
{
    QStringList stale;
    // Comparing with an empty list instead of checking a count makes a failure print the names of
    // the gaps. This call also fills the stale list, so it has to come before the check below.
    EXPECT_EQ(unexplained(emptyHooks(), kHookExceptions, &stale), QStringList());
    EXPECT_EQ(stale, QStringList()) << "mended: the exception goes";
}

TEST_F(ProgramHookWiring, EverySignalOfTheProgramsOwnClassesReachesAHandler)
{
    QStringList stale;
    // The two kinds of gaps are joined before the exceptions are applied. Checked one after the
    // other, each kind would find the other's exceptions unused and report them as stale.
    EXPECT_EQ(unexplained(unconnectedOwnSignals() + unconnectedHandlers(), kSignalExceptions, &stale), QStringList());
    EXPECT_EQ(stale, QStringList()) << "mended: the exception goes";
}

TEST_F(ProgramHookWiring, AWheelTurnOverTheSongGridPutsJumpToDirBack)
{
    QComboBox* jump = main().comboBox2();
    // Moves the box off "JumpToDir" first, so that the text found at the end can only have been
    // put there by the wheel.
    jump->setEditText(QStringLiteral("Pop"));
    // In a scroll area the viewport is the widget that receives wheel events, so the event is sent
    // there and not to the grid itself.
    QWidget* viewport = main().songGrid()->viewport();
    const QPointF at(10, 10);
    // An angle of -120 is one notch of an ordinary mouse wheel, turned towards the user. The pixel
    // distance stays empty, as it does for such a mouse.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent() delivers at once and does not take ownership, so the event may live on the stack
    // and its effect can be checked on the next line.
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_EQ(jump->currentText(), QStringLiteral("JumpToDir"));
    EXPECT_EQ(main().songGrid()->GridNavigationMode, QStringLiteral("N"));
}

} // namespace
} // namespace brenkolt::test
