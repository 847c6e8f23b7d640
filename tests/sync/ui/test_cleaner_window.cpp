// The file-name cleaner's window offscreen, with its links recorded: the mode
// switches and the extension choice, the pickers, the rule notes, editing and
// deleting proposals, the layout of each state of a job, Rename List with
// Exit's notes and the database rebuild, and the close refused during a job.

#include "sync/ui/tform14.h"

#include "foundation/app_context.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"
#include "playlist/playlist_context.h"
#include "playlist/playlist_file.h"
#include "tests/support/bank_builder.h"
#include "tests/support/control_of.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_home.h"

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QScrollArea>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

// The real window runs here on a virtual clock, a fake desktop and scripted messages, with its
// folders in a temporary home. Its links to the rest of the program write their names into calls
// and take their answers from the members chosen, currentBank, filter and renamedFilesPending.
// Tests press controls by object name and use pump.onRun to look in while a job is running.
class CleanerWindowTest : public ::testing::Test {
protected:
    CleanerWindowTest() : messages(clock), context(messages, clock, desktop, pump)
    {
        context.programDir = home.path() + QLatin1Char('/');
        context.texts.load(QStringLiteral("EN"));
        // The scripted messages take their wording from the same loaded texts that text() reads,
        // so the two can be compared.
        messages.setTexts(&context.texts);
        foundation::SetupValues& setup = context.settings.setup;
        // Each folder gets its own name below the home, which lets the picker tests tell from the
        // start path which setting was used.
        setup.bankFolder = home.file(QStringLiteral("Bank"));
        setup.dbFolder = home.file(QStringLiteral("Db"));
        setup.midiFolder = home.file(QStringLiteral("Midi"));
        setup.playlistFolder = home.file(QStringLiteral("PList"));
        setup.musicFinderFolder = home.file(QStringLiteral("Mfd"));
        setup.styleFolder = home.file(QStringLiteral("Styles"));
        // Styles and Mfd are set above but not created, since the tests use them as start paths
        // alone. Rock is the sub-folder most bank tests put their files in.
        for (const char* folder : {"Bank/Rock", "Db", "Midi", "PList"})
            QDir().mkpath(home.file(QLatin1String(folder)));
        // The form receives its context, then its links, and is opened last, when both are in
        // place.
        form.attach(context);
        sync::ui::CleanerLinks links;
        links.exitDone = [this] { calls << QStringLiteral("exit done"); };
        // Records the start folder and answers with chosen. An empty chosen plays a picker left
        // without a choice.
        links.chooseFolder = [this](const QString& start) {
            calls << QStringLiteral("folder ") + start;
            return chosen;
        };
        links.chooseFile = [this](const QString& start, const QString& filter) {
            calls << QStringLiteral("file ") + start + QStringLiteral(" | ") + filter;
            return chosen;
        };
        links.lockMainWindow = [this] { calls << QStringLiteral("lock"); };
        links.unlockMainWindow = [this] { calls << QStringLiteral("unlock"); };
        links.mainWindow = &mainWindow;
        links.currentBankPath = [this] { return currentBank; };
        links.subFolderFilter = [this] { return filter; };
        links.subFolders = [] { return QStringList({QStringLiteral("No Filter"), QStringLiteral("Rock")}); };
        links.hideMainWorkList = [this] { calls << QStringLiteral("hide work list"); };
        links.showBank = [this](const QString& bank) { calls << QStringLiteral("show ") + bank; };
        // The flag lives outside the form, which reads and changes it through these two links. A
        // test can therefore set it beforehand as if an earlier renaming had left it.
        links.renamedFilesPending = [this] { return renamedFilesPending; };
        links.setRenamedFilesPending = [this](bool pending) { renamedFilesPending = pending; };
        // The rebuild is just noted; no database is made and the pending flag is not cleared here.
        links.createDatabase = [this] { calls << QStringLiteral("create database"); };
        links.playlists = [this] { return &playlistContext; };
        form.setLinks(std::move(links));
        form.openCompact();
    }

    template <class T>
    T& control(const char* name)
    {
        // The pointer is dereferenced at once, so name and type must fit a control the form really
        // has.
        return *controlOf<T>(form, name);
    }
    QPushButton& button(const char* name) { return control<QPushButton>(name); }
    QCheckBox& box(const char* name) { return control<QCheckBox>(name); }
    QLineEdit& edit(const char* name) { return control<QLineEdit>(name); }
    QListWidget& list() { return control<QListWidget>("ListBox1"); }
    QStringList lines()
    {
        QStringList result;
        for (int i = 0; i < list().count(); ++i)
            result << list().item(i)->text();
        return result;
    }
    void chooseExtension(const QString& item)
    {
        QComboBox& combo = control<QComboBox>("ComboBox1");
        const int index = combo.findText(item);
        // Item texts must match exactly, including the blank at the end of ".PCS ". A wrong one
        // stops here before index -1 could clear the choice.
        ASSERT_GE(index, 0) << item.toStdString();
        combo.setCurrentIndex(index);
        // Qt sends activated when a user picks an item, not when code sets the index, so the
        // signal is emitted by hand.
        emit combo.activated(index);
    }
    // The names of the controls among these that are visible.
    QStringList visible(std::initializer_list<const char*> names)
    {
        // Asks isHidden and not isVisible, because a child counts as invisible whenever its window
        // is closed, even if it was never hidden itself. The result keeps the order of the names
        // passed in.
        QStringList shown;
        for (const char* name : names)
            if (!controlOf<QWidget>(form, name)->isHidden())
                shown << QLatin1String(name);
        return shown;
    }
    QStringList enabled(std::initializer_list<const char*> names)
    {
        // A control in a disabled parent counts as disabled too, so this gives what the user would
        // find.
        QStringList on;
        for (const char* name : names)
            if (controlOf<QWidget>(form, name)->isEnabled())
                on << QLatin1String(name);
        return on;
    }
    void bank(const QString& relative)
    {
        // The content is no real bank, which is enough where a test looks at names alone. The
        // sub-folder must exist already.
        QFile file(home.file(QStringLiteral("Bank/") + relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a bank");
    }
    // The texts shown, without the padding the message windows add.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const QString& text : messages.texts())
            texts << text.trimmed();
        return texts;
    }
    QString text(const char* key) const { return context.text(QLatin1String(key)); }

    // Word starts the only rule ticked, whatever the scan guessed.
    void onlyWordStarts()
    {
        // CheckBox14 clears the rules and then unticks itself, so ticking it first and the word
        // starts afterwards leaves exactly one rule. The other way round would leave none.
        box("CheckBox14").setChecked(true);
        box("CheckBox1").setChecked(true);
    }
    // "All", "Scan" and "Check" with word starts: the proposals listed.
    void listProposals()
    {
        // The order matters: "All" fills the path, "Scan" reads the files and guesses rules from
        // them, and the guess must be overruled before "Check" builds the list.
        button("Button6").click();
        button("Button2").click();
        onlyWordStarts();
        button("Button3").click();
    }

    // Members are built from top to bottom and destroyed in reverse. The clock must therefore
    // stand before the messages, these with the desktop and the pump before the context, and the
    // context with playlistFile before playlistContext.
    TempHome home;
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    ScriptedMessages messages;
    FakeEventPump pump;
    foundation::AppContext context;
    playlist::PlaylistFile playlistFile;
    playlist::PlaylistContext playlistContext{context.settings, playlistFile, {}, {}};
    QWidget mainWindow;
    sync::ui::TForm14 form;
    QStringList calls;
    QString chosen;
    QString currentBank;
    QString filter;
    bool renamedFilesPending = false;
};

TEST_F(CleanerWindowTest, ExtensionChoiceSetsCaptionsSeparatorsNotesAndChooserStarts)
{
    // The two mode boxes exclude each other. In this mode the bank pickers and Edit2 are disabled,
    // and the extension choice and the folder picker remain.
    box("CheckBox9").setChecked(true);
    EXPECT_FALSE(box("CheckBox8").isChecked());
    EXPECT_EQ(enabled({"ComboBox1", "Button9", "Button4", "Button5", "Button6", "Edit2"}),
              QStringList({"ComboBox1", "Button9"}));

    const struct {
        const char* item;
        const char* directoryCaption;
        const char* rgtCaption;
        // True where the extension names a list whose contents are read. Such a list is picked as
        // a file through Button4, the others as a folder through Button9.
        bool listFile;
        // Checked for list files alone; in the other rows the value is not looked at.
        const char* separator;
        const char* startFolder; // where the picker starts, below the test's home
        const char* fileFilter;  // the file chooser's filter, for list files
    } cases[] = {
        {".MID", "*.MID  Directory", "*.MID to *.RGT", false, "RadioButton4", "Midi/", ""},
        {".PCS ", "*.PCS  Directory", "*.PCS to *.RGT", false, "RadioButton4", "Styles/", ""},
        {".TSV", ".TSV Contents", "*.TSV to *.RGT", true, "RadioButton2", "PList/", "tSV file (*.tsv *.TSV *.Tsv);;All file (*)"},
        {".CSV", ".CSV Contents", "*.CSV to *.RGT", true, "RadioButton4", "Mfd/", "CSV file (*.csv *.CSV);;All file (*)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        chooseExtension(QLatin1String(c.item));
        EXPECT_EQ(button("Button9").text(), QLatin1String(c.directoryCaption));
        EXPECT_EQ(button("Button1").text(), QLatin1String(c.rgtCaption));
        EXPECT_EQ(edit("Edit1").text(), QStringLiteral("*.*"));
        // The separator choice belongs to list files, so its group appears with them and goes
        // again with the other extensions.
        EXPECT_EQ(control<QGroupBox>("GroupBox3").isHidden(), !c.listFile);
        EXPECT_EQ(button("Button9").isEnabled(), !c.listFile);
        EXPECT_EQ(button("Button4").isEnabled(), c.listFile);
        if (c.listFile) {
            EXPECT_TRUE(control<QRadioButton>(c.separator).isChecked());
        }
        // The caption is already set, but the button stays hidden as long as nothing has been
        // picked.
        EXPECT_TRUE(button("Button1").isHidden());
        // Emptied so that the comparison below sees the one picker call of this case.
        calls.clear();
        (c.listFile ? button("Button4") : button("Button9")).click();
        // For .MID this is the home's Midi/ folder, for .CSV its Mfd/ folder; the closing slash is
        // part of what the link receives.
        const QString start = home.file(QLatin1String(c.startFolder));
        EXPECT_EQ(calls, QStringList({c.listFile ? QStringLiteral("file ") + start + QStringLiteral(" | ") + QLatin1String(c.fileFilter)
                                                 : QStringLiteral("folder ") + start}));
    }
    chooseExtension(QStringLiteral("*.*"));
    EXPECT_EQ(button("Button9").text(), QStringLiteral("**  Directory"));
    // In this mode "*.*" is scanned as "*"; the bank mode further down keeps the mask "*.*".
    EXPECT_EQ(form.cleaner().scanMask(), QStringLiteral("*"));

    // The playlist note in the program's language; a double-click hides it.
    chooseExtension(QStringLiteral(".TSV"));
    EXPECT_FALSE(control<QPlainTextEdit>("Memo3").isHidden());
    EXPECT_TRUE(control<QPlainTextEdit>("Memo2").isHidden());
    QPlainTextEdit& note = control<QPlainTextEdit>("Memo3");
    // Mouse events of a text field arrive at its viewport, so the double-click has to be sent
    // there and not to the field itself.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(note.viewport(), &doubleClick);
    EXPECT_TRUE(note.isHidden());
    // The language changes while the window is open, and the next choice must already follow it:
    // Memo2 shows for DE where Memo3 showed for EN.
    context.LanguageCode = QStringLiteral("DE");
    chooseExtension(QStringLiteral(".TSV"));
    EXPECT_FALSE(control<QPlainTextEdit>("Memo2").isHidden());

    // Back to banks: the extension no longer counts.
    box("CheckBox9").setChecked(false);
    EXPECT_TRUE(box("CheckBox8").isChecked());
    EXPECT_EQ(control<QComboBox>("ComboBox1").currentText(), QStringLiteral("*.*"));
    EXPECT_EQ(button("Button9").text(), QStringLiteral("*.*  Directory"));
    EXPECT_EQ(form.cleaner().scanMask(), QStringLiteral("*.*"));
    // The same controls as at the start, now with the opposite ones enabled. Button1 is off as
    // well, since it plays no part for banks.
    EXPECT_EQ(enabled({"ComboBox1", "Button9", "Button1", "Button4", "Button5", "Button6", "Edit2"}),
              QStringList({"Button4", "Button5", "Button6", "Edit2"}));
    EXPECT_TRUE(control<QGroupBox>("GroupBox3").isHidden());
    EXPECT_TRUE(control<QPlainTextEdit>("Memo2").isHidden());
}

// Opened from the menu, the window shows every rule's text whole: none runs
// past the window's edge behind a sideways scroll.
TEST_F(CleanerWindowTest, OpensWideEnoughForEveryRuleText)
{
    // Lets the pending layout and show events run, as widths and scroll bars are not final before
    // that.
    QApplication::processEvents();
    auto& scroll = control<QScrollArea>("ScrollBox1");
    EXPECT_FALSE(scroll.horizontalScrollBar()->isVisible());
    for (const char* name : {"CheckBox11", "CheckBox3", "CheckBox2", "CheckBox4", "CheckBox7", "CheckBox1", "CheckBox13",
                             "CheckBox5", "CheckBox6", "CheckBox10", "CheckBox12", "CheckBox14"}) {
        QCheckBox& rule = box(name);
        // A box narrower than its size hint would cut its caption even if it lay fully inside the
        // window.
        EXPECT_GE(rule.width(), rule.sizeHint().width()) << name << " cuts its text";
        // The right edge is converted to viewport coordinates, so a box that starts too far to the
        // right fails as well as one that is too wide.
        EXPECT_LE(rule.mapTo(scroll.viewport(), QPoint(rule.width(), 0)).x(), scroll.viewport()->width())
            << name << " runs past the window's edge";
    }
}

TEST_F(CleanerWindowTest, PickersFillThePathField)
{
    const QString bankFolder = context.settings.setup.bankFolder;
    // Button4 takes the bank the main window has open, and its full path goes into the field
    // unchanged.
    currentBank = bankFolder + QStringLiteral("/Rock/Song.rgt");
    button("Button4").click();
    EXPECT_EQ(edit("Edit1").text(), currentBank);

    const struct {
        const char* filter;
        const char* scanText;
    } subFolders[] = {
        {"Bank=\"*\" and SubDir=\"Rock\"", "/Rock/*.*"},
        {"Bank=\"*\" and SubDir=\"*\"", "/*.*"},
    };
    for (const auto& c : subFolders) {
        // Ticked anew on each pass, so that the check below sees the picker itself untick it.
        box("CheckBox12").setChecked(true);
        filter = QLatin1String(c.filter);
        button("Button5").click();
        EXPECT_EQ(edit("Edit1").text(), bankFolder + QLatin1String(c.scanText)) << c.filter;
        EXPECT_FALSE(box("CheckBox12").isChecked());
    }
    button("Button6").click();
    EXPECT_EQ(edit("Edit1").text(), bankFolder + QStringLiteral("/*.*"));

    box("CheckBox9").setChecked(true);
    chooseExtension(QStringLiteral(".MID"));
    // Chosen without a closing slash here and with one further down; both must end in a single
    // slash before *.*.
    chosen = home.file(QStringLiteral("Midi"));
    button("Button9").click();
    EXPECT_EQ(edit("Edit1").text(), chosen + QStringLiteral("/*.*"));
    // Button1 is enabled for a folder outside the bank folder. Rock, picked next, lies inside it
    // and disables the button again.
    EXPECT_TRUE(button("Button1").isEnabled());
    chosen = bankFolder + QStringLiteral("/Rock/");
    button("Button9").click();
    EXPECT_EQ(edit("Edit1").text(), bankFolder + QStringLiteral("/Rock/*.*"));
    EXPECT_FALSE(button("Button1").isEnabled());
    // Without a choice the field falls back to the bare *.*, with no trace of the folder picked
    // before.
    chosen.clear();
    button("Button9").click();
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("*.*"));
    EXPECT_FALSE(button("Button1").isEnabled());

    // The current bank shown in the main window, the path field below the bank folder.
    control<QPushButton>("ToggleBox1").toggle();
    // The field now holds the part below the bank folder, whereas the main window is handed the
    // full path.
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("/Rock/Song.rgt"));
    EXPECT_EQ(calls.last(), QStringLiteral("show ") + currentBank);
}

TEST_F(CleanerWindowTest, RuleNotesAndTheForbiddenReplacement)
{
    button("Button6").click(); // the options are enabled once a picker ran
    QCheckBox& wordStarts = box("CheckBox1");
    wordStarts.click();
    // Whatever the first click told is dropped. The three clicks that follow switch the rule back
    // and forth and may tell 15218 once, not each time.
    messages.clear();
    wordStarts.click();
    wordStarts.click();
    wordStarts.click();
    EXPECT_EQ(shownTexts(), QStringList({text("15218")}));

    box("CheckBox5").click();
    // The replacement field is enabled by its own rule, so without the click on CheckBox5 the
    // cases below would type into a disabled field.
    ASSERT_TRUE(edit("Edit4").isEnabled());
    const struct {
        const char* typed;
        // The bytes are UTF-8: C3 84 is a capital A umlaut and is refused, C3 A4 is the small one
        // and is accepted. A plus sign and a bracket are refused too.
        bool refused;
    } cases[] = {{"+", true}, {"\xC3\x84rger", true}, {"x(y", true}, {"\xC3\xA4rger", false}, {"Live", false}};
    for (const auto& c : cases) {
        messages.clear();
        edit("Edit4").setText(QString::fromUtf8(c.typed));
        // The text is checked when the pointer leaves the field. No pointer moves in this test, so
        // the event is sent by hand.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&edit("Edit4"), &leave);
        // A refused text gives one note and is wiped; an accepted one stays as typed, without a
        // note.
        EXPECT_EQ(messages.count(QStringLiteral("ShowNote")), c.refused ? 1 : 0) << c.typed;
        EXPECT_EQ(edit("Edit4").text().isEmpty(), c.refused) << c.typed;
    }

    // CheckBox14 acts as a command: it clears the rules, including the one with the replacement,
    // and does not stay ticked.
    box("CheckBox14").setChecked(true);
    EXPECT_FALSE(box("CheckBox1").isChecked());
    EXPECT_FALSE(box("CheckBox5").isChecked());
    EXPECT_FALSE(box("CheckBox14").isChecked());
}

TEST_F(CleanerWindowTest, EachStateOfAJobShowsItsControls)
{
    bank(QStringLiteral("Rock/a x.rgt"));
    bank(QStringLiteral("Rock/b x.rgt"));
    bank(QStringLiteral("Rock/c x.rgt"));
    // Before any job the pickers, "Scan", Exit and "Check" show; the list, "Rename List" and
    // "Break" do not.
    EXPECT_EQ(visible({"Button4", "Button5", "Button6", "Button2", "BitBtn1", "Button3", "Button7", "Button11", "ListBox1"}),
              QStringList({"Button4", "Button5", "Button6", "Button2", "BitBtn1", "Button3"}));
    EXPECT_FALSE(box("CheckBox1").isEnabled());

    QStringList scanning;
    // The form lets the pump run in the middle of its job, and that is the moment to look at it.
    // The isEmpty test keeps the first look, so later runs of the pump do not overwrite it.
    pump.onRun = [&] {
        if (scanning.isEmpty() && form.specialCharJobRunning())
            scanning = visible({"Button11", "Label6", "Button2", "Button3", "BitBtn1", "Button4"})
                       + enabled({"Button5", "Button6", "Button9"});
    };
    button("Button6").click();
    button("Button2").click();
    // The two names are what is visible. None of the three pickers in the enabled() part adds its
    // name, so all are disabled while scanning.
    EXPECT_EQ(scanning, QStringList({"Button11", "Label6"}));
    EXPECT_TRUE(button("Button3").isEnabled());
    EXPECT_TRUE(box("CheckBox1").isChecked()); // guessed from the blanks

    // The hook is taken out so that it does not watch the next job too.
    pump.onRun = {};
    onlyWordStarts();
    button("Button3").click();
    // Numbering starts at 0. With word starts the blank goes and the next letter becomes a
    // capital, so "a x" turns into "aX"; the sub-folder shows on the left side alone.
    EXPECT_EQ(lines(), QStringList({"0: /Rock/a x.rgt >> aX.rgt", "1: /Rock/b x.rgt >> bX.rgt", "2: /Rock/c x.rgt >> cX.rgt"}));
    EXPECT_EQ(visible({"ListBox1", "Edit5", "Button10", "Button7", "Button8"}),
              QStringList({"ListBox1", "Edit5", "Button10", "Button7", "Button8"}));

    // A rule changed: back to "scanned".
    box("CheckBox10").click();
    // The listed proposals no longer fit the rules, so "Rename List" is hidden until "Check" has
    // run again.
    EXPECT_TRUE(button("Button3").isEnabled());
    EXPECT_TRUE(button("Button7").isHidden());
    // "Check" shows no "Break", yet the close box waits for it too.
    bool shownDuringCheck = false;
    pump.onRun = [&] {
        if (!form.specialCharJobRunning())
            return;
        // Tries to close the window in the middle of the job and notes whether it stayed.
        form.close();
        shownDuringCheck = form.isVisible();
    };
    button("Button3").click();
    EXPECT_TRUE(shownDuringCheck);
    // The full list shows that the refused close did not cut the check short either.
    EXPECT_EQ(list().count(), 3);

    QStringList renaming;
    QString waitText;
    bool stillShown = false;
    pump.onRun = [&] {
        // Again the first look alone counts, which also limits the test to one attempt at closing.
        if (!renaming.isEmpty() || !form.specialCharJobRunning())
            return;
        renaming = visible({"Button11", "RadioButton1", "Label5", "Edit5", "Button2", "Button8", "BitBtn1", "Button4"});
        // During the renaming the edit field for proposals serves as the place for the waiting
        // text.
        waitText = edit("Edit5").text();
        EXPECT_TRUE(form.specialCharJobRunning());
        // The close box does nothing while "Break" shows.
        form.close();
        stillShown = form.isVisible();
    };
    form.show();
    messages.clear();
    button("Button7").click();
    EXPECT_EQ(renaming, QStringList({"Button11", "RadioButton1", "Label5", "Edit5"}));
    EXPECT_EQ(waitText, QStringLiteral("Please wait until the function is finished!"));
    EXPECT_TRUE(stillShown);
    // The job mark must be down again at the end; otherwise the window would go on refusing to
    // close.
    EXPECT_FALSE(form.specialCharJobRunning());
    // Renamed outside Setup's bank folder? No: inside it, so the window closed.
    EXPECT_FALSE(form.isVisible());
}

TEST_F(CleanerWindowTest, EditedAndDeletedProposalsAreRenamedAsListedThenExitRebuilds)
{
    bank(QStringLiteral("Rock/a x.rgt"));
    bank(QStringLiteral("Rock/b x.rgt"));
    bank(QStringLiteral("Rock/c x.rgt"));
    listProposals();
    ASSERT_EQ(list().count(), 3);

    // Double-click the second line, edit its new name and apply it.
    list().setCurrentRow(1);
    // The signal is sent directly, with the matching row made current first, as a real
    // double-click would have done. Just the part after ">>" goes into the field.
    emit list().itemDoubleClicked(list().item(1));
    EXPECT_EQ(edit("Edit5").text(), QStringLiteral("bX.rgt"));
    EXPECT_TRUE(button("Button10").isEnabled());
    // The blanks around the name must be trimmed, as the list line below shows. Number and old
    // path stay as they were.
    edit("Edit5").setText(QStringLiteral("  Bee.rgt "));
    button("Button10").click();
    EXPECT_EQ(list().item(1)->text(), QStringLiteral("1: /Rock/b x.rgt >> Bee.rgt"));
    EXPECT_FALSE(button("Button10").isEnabled());
    EXPECT_TRUE(edit("Edit5").text().isEmpty());
    // A single click drops an edit begun.
    emit list().itemDoubleClicked(list().item(0));
    emit list().itemClicked(list().item(0));
    EXPECT_FALSE(button("Button10").isEnabled());
    // "Delete" removes the selected line: that bank keeps its name.
    list().setCurrentRow(2);
    button("Button8").click();
    EXPECT_EQ(list().count(), 2);

    form.show();
    messages.clear();
    calls.clear();
    button("Button7").click();
    // Sorting by name is case-sensitive, which puts the capital B before the small a. Bee comes
    // from the edited line, aX from the untouched proposal.
    EXPECT_EQ(QDir(home.file(QStringLiteral("Bank/Rock"))).entryList(QDir::Files, QDir::Name),
              QStringList({"Bee.rgt", "aX.rgt", "c x.rgt"}));
    // The form sets the mark for banks renamed inside Setup's folder, and it is what makes Exit
    // ask for the rebuild.
    EXPECT_TRUE(renamedFilesPending);
    EXPECT_FALSE(form.isVisible());
    // The order counts: the main window is unlocked before Exit's steps, and the rebuild starts
    // after the window has reported its exit.
    EXPECT_EQ(calls, QStringList({"lock", "unlock", "hide work list", "exit done", "create database"}));
    // The renamed note, Exit's log note over the main window and the rebuild
    // note, then the end of the renaming.
    ASSERT_EQ(messages.routines(), QStringList({"ShowNote", "ShowTimedNote", "ShowNote", "ShowNote"}));
    EXPECT_EQ(messages.records().at(0).text.trimmed(), text("15223"));
    EXPECT_TRUE(messages.records().at(1).text.contains(home.file(QStringLiteral("Db/RenameLog.txt"))));
    // The cleaner is already closed when this note appears, so the main window has to own it.
    EXPECT_EQ(messages.records().at(1).owner, &mainWindow);
    EXPECT_EQ(messages.records().at(1).ms, 2000);
    EXPECT_EQ(messages.records().at(2).text.trimmed(), text("15211"));
    EXPECT_EQ(messages.records().at(3).text.trimmed(), text("15217"));
}

// A renumbering of real banks, edited in the list: each bank takes its note,
// score and text along, so that the rebuild, which links scores and texts by
// name, links each bank to its own; Exit's note says what the log holds.
// A score whose new name is taken stays behind, and the end says so. The
// playlist lines of the renamed banks follow, and no other line.
TEST_F(CleanerWindowTest, RenumberedBanksTakeTheirNotesScoresAndTextsAndExitSaysWhatTheLogHolds)
{
    foundation::SetupValues& setup = context.settings.setup;
    setup.infoFolder = home.file(QStringLiteral("InfoFile"));
    setup.pdfFolder = home.file(QStringLiteral("PDF"));
    setup.docFolder = home.file(QStringLiteral("Doc"));
    const struct {
        const char* name;
        bool scoreInTheWay; // a score already named as the first bank's new name
        const char* logNote;
    } cases[] = {{"every file follows", false, "15241"}, {"a score in the way", true, "15240"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same home, so the folders are removed with their contents; otherwise
        // the second would find the names, notes and log of the first.
        for (const char* folder : {"Bank", "InfoFile", "PDF", "Doc", "PList", "Db"})
            QDir(home.file(QLatin1String(folder))).removeRecursively();
        for (const char* folder : {"Bank/Rock", "InfoFile/Rock", "PDF", "Doc", "PList", "Db"})
            QDir().mkpath(home.file(QLatin1String(folder)));
        for (const char* title : {"Song01", "Song02", "Tom & Jörg"}) {
            // The third title has blanks, an ampersand and an umlaut, and goes through UTF-8 so
            // that file name and content agree.
            const QString t = QString::fromUtf8(title);
            BankBuilder builder;
            builder.memory(bankNameItem("Reg"));
            // The title is appended to the bank's bytes. After the renaming, this tail tells which
            // bank a file was, whatever it is called by then.
            writeFileBytes(home.file(QStringLiteral("Bank/Rock/") + t + QStringLiteral(".RGT")),
                           builder.build() + t.toUtf8());
            // Notes lie in the bank's sub-folder, while scores and texts lie directly in their
            // folders and are matched by title alone.
            writeFileBytes(home.file(QStringLiteral("InfoFile/Rock/") + t + QStringLiteral(".rtf")),
                           "{\\rtf1 " + t.toUtf8() + "}");
            writeFileBytes(home.file(QStringLiteral("PDF/") + t + QStringLiteral(".pdf")), "%PDF " + t.toUtf8());
            writeFileBytes(home.file(QStringLiteral("Doc/") + t + QStringLiteral(".doc")), "text " + t.toUtf8());
        }
        // Song99 is the first bank's new name, so its score finds the place taken.
        if (c.scoreInTheWay)
            writeFileBytes(home.file(QStringLiteral("PDF/Song99.pdf")), "%PDF of no bank");
        // A bank of the same name in another sub-folder keeps its line,
        // title and all; the playlist keeps its CR LF.
        writeFileBytes(home.file(QStringLiteral("PList/Gig.tsv")), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n"
                                                                  "Song01\tI:/Bank/Rock/Song01.RGT\t1\tOFF\r\n"
                                                                  "Song02\tI:/Bank/Rock/Song02.RGT\t1\tOFF\r\n"
                                                                  "Song01\tI:/Bank/Pop/Song01.RGT\t2\tOFF\r\n");
        // Runs the normal steps first, because the form needs a scan behind it; the list is then
        // replaced by the names the test wants.
        listProposals();
        list().clear();
        // The names form a chain in which each line frees the name the next one needs: Song01
        // becomes Song99, Song02 becomes Song01, Tom & Jörg becomes Song02. Done in another order,
        // a target would still be in use.
        list().addItems({QStringLiteral("0: /Rock/Song01.RGT >> Song99.RGT"),
                         QStringLiteral("1: /Rock/Song02.RGT >> Song01.RGT"),
                         QStringLiteral("2: /Rock/Tom & Jörg.RGT >> Song02.RGT")});
        button("Button7").show();
        form.show();
        messages.clear();
        calls.clear();
        button("Button7").click();

        const auto bytes = [this](const char* relative) {
            return readFileBytes(home.file(QString::fromUtf8(relative)));
        };
        // Read by the tails: Song99 holds what was Song01, Song01 what was Song02, and Song02 what
        // was Tom & Jörg. No bank is lost or overwritten on the way.
        EXPECT_TRUE(bytes("Bank/Rock/Song99.RGT").endsWith("Song01"));
        EXPECT_TRUE(bytes("Bank/Rock/Song01.RGT").endsWith("Song02"));
        EXPECT_TRUE(bytes("Bank/Rock/Song02.RGT").endsWith("Tom & Jörg"));
        EXPECT_EQ(bytes("InfoFile/Rock/Song99.rtf"), "{\\rtf1 Song01}");
        EXPECT_EQ(bytes("InfoFile/Rock/Song01.rtf"), "{\\rtf1 Song02}");
        EXPECT_EQ(bytes("InfoFile/Rock/Song02.rtf"), "{\\rtf1 Tom & Jörg}");
        EXPECT_EQ(bytes("Doc/Song99.doc"), "text Song01");
        EXPECT_EQ(bytes("Doc/Song01.doc"), "text Song02");
        EXPECT_EQ(bytes("Doc/Song02.doc"), "text Tom & Jörg");
        if (c.scoreInTheWay) {
            // The first bank's score cannot follow; the next bank's cannot
            // take the name it keeps.
            EXPECT_EQ(bytes("PDF/Song99.pdf"), "%PDF of no bank");
            // The block passes down the chain: Song01.pdf stays, so Song02.pdf cannot take its
            // name, and the third score cannot become Song02. All three keep their old names.
            EXPECT_EQ(bytes("PDF/Song01.pdf"), "%PDF Song01");
            EXPECT_EQ(bytes("PDF/Song02.pdf"), "%PDF Song02");
            EXPECT_EQ(bytes("PDF/Tom & Jörg.pdf"), "%PDF Tom & Jörg");
        } else {
            EXPECT_EQ(bytes("PDF/Song99.pdf"), "%PDF Song01");
            EXPECT_EQ(bytes("PDF/Song01.pdf"), "%PDF Song02");
            EXPECT_EQ(bytes("PDF/Song02.pdf"), "%PDF Tom & Jörg");
        }
        // Title and path change together. The second line becomes Song01 and must not then be
        // taken for the old Song01 and moved on to Song99, so each line is renamed once, from its
        // old name.
        EXPECT_EQ(bytes("PList/Gig.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n"
                                          "Song99\tI:/Bank/Rock/Song99.RGT\t1\tOFF\r\n"
                                          "Song01\tI:/Bank/Rock/Song01.RGT\t1\tOFF\r\n"
                                          "Song01\tI:/Bank/Pop/Song01.RGT\t2\tOFF\r\n");
        // The journal exists for a renaming still under way; one that has finished must leave
        // none, or the next would take it for unfinished.
        EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("Db/CleanerRename.journal"))));
        EXPECT_EQ(calls, QStringList({"lock", "unlock", "hide work list", "exit done", "create database"}));

        // Exit's note over the main window names the log and what it holds.
        const QString logPath = home.file(QStringLiteral("Db/RenameLog.txt"));
        // %%% in a text marks where a value goes, here the path of the log.
        EXPECT_TRUE(shownTexts().contains(text(c.logNote).replace(QStringLiteral("%%%"), logPath)))
            << shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(shownTexts().contains(text("15227").replace(QStringLiteral("%%%"), logPath)));
        const QByteArray log = bytes("Db/RenameLog.txt");
        // The banks themselves all got their names, even with the score in the way.
        EXPECT_FALSE(log.contains("could not be renamed"));
        if (c.scoreInTheWay) {
            // The count is 3, one for each score that stayed behind in the chain, and the log has
            // one line for each of them.
            EXPECT_EQ(shownTexts().last(), text("15230").replace(QStringLiteral("%%%"), QStringLiteral("3")));
            EXPECT_EQ(log.count("Score or text file no longer matches: "), 3);
        } else {
            EXPECT_TRUE(log.isEmpty());
            // The first 20 characters are enough to recognise the text, and they avoid depending
            // on the number filled in further on.
            EXPECT_FALSE(messages.anyTextContains(text("15230").left(20)));
        }
        // The renaming has closed the window, so it is opened again for the next case.
        form.openCompact();
    }
}

// An earlier renaming whose journal cannot be completed (here cut to
// nothing) waits: Rename List names what stands in its way, says that
// nothing was renamed, and renames nothing.
TEST_F(CleanerWindowTest, RenameListWhileAnEarlierRenamingWaitsRenamesNothing)
{
    bank(QStringLiteral("Rock/a x.rgt"));
    listProposals();
    ASSERT_EQ(list().count(), 1);
    // Placed after the list was made, so that "Rename List" is the step that meets the journal.
    writeFileBytes(home.file(QStringLiteral("Db/CleanerRename.journal")), "");
    form.show();
    messages.clear();
    button("Button7").click();
    EXPECT_EQ(QDir(home.file(QStringLiteral("Bank/Rock"))).entryList(QDir::Files), QStringList({"a x.rgt"}));
    // The whole list of messages is compared, so neither the renamed note 15223 nor the end note
    // 15217 may appear beside these two.
    EXPECT_EQ(shownTexts(),
              QStringList({text("15233").replace(QStringLiteral("%%%"),
                                                 QDir::toNativeSeparators(home.file(QStringLiteral("Db/CleanerRename.journal")))),
                           text("15239")}));
    // Nothing was renamed, so the window stays open with its list and no rebuild is marked as due.
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(renamedFilesPending);
}

TEST_F(CleanerWindowTest, RenamedFilesOutsideTheBankFolderKeepTheWindowOpen)
{
    QDir().mkpath(home.file(QStringLiteral("Midi/Live")));
    QFile song(home.file(QStringLiteral("Midi/Live/my song.mid")));
    ASSERT_TRUE(song.open(QIODevice::WriteOnly));
    song.close();
    renamedFilesPending = true; // from an earlier run: renames elsewhere clear it
    box("CheckBox9").setChecked(true);
    chooseExtension(QStringLiteral(".MID"));
    chosen = home.file(QStringLiteral("Midi"));
    button("Button9").click();
    button("Button2").click();
    onlyWordStarts();
    button("Button3").click();
    // Outside the bank folder the path is given from the picked folder on, without the leading
    // slash that banks have.
    ASSERT_EQ(lines(), QStringList({"0: Live/my song.mid >> mySong.mid"}));
    form.show();
    messages.clear();
    calls.clear();
    button("Button7").click();
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("Midi/Live/mySong.mid"))));
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(renamedFilesPending);
    // Locked and unlocked, but with none of Exit's steps, because the window stays open.
    EXPECT_EQ(calls, QStringList({"lock", "unlock"}));
    EXPECT_EQ(shownTexts(), QStringList({text("15223"), text("15217")}));
    // The window is back in its idle state: "Scan" and Exit show again, "Break" and the renaming
    // display are gone.
    EXPECT_EQ(visible({"Button2", "BitBtn1", "Button11", "RadioButton1"}), QStringList({"Button2", "BitBtn1"}));

    // Idle, the close box is Exit; nothing renamed is pending, so no rebuild.
    form.close();
    EXPECT_FALSE(form.isVisible());
    // The first two entries are the lock and unlock from before. The pending mark was cleared, so
    // "create database" is missing here.
    EXPECT_EQ(calls.mid(2), QStringList({"hide work list", "exit done"}));
}

TEST_F(CleanerWindowTest, BreakStopsTheRenamingAndClosesTheWindow)
{
    bank(QStringLiteral("Rock/a x.rgt"));
    bank(QStringLiteral("Rock/b x.rgt"));
    listProposals();
    form.show();
    int runs = 0;
    pump.onRun = [&] {
        // Runs are counted while a job is active, and the second one presses "Break" exactly once.
        // By then the first bank has its new name and the second has not been touched.
        if (form.specialCharJobRunning() && ++runs == 2)
            button("Button11").click();
    };
    messages.clear();
    button("Button7").click();
    // What was renamed before the break stays renamed; nothing is turned back.
    EXPECT_EQ(QDir(home.file(QStringLiteral("Bank/Rock"))).entryList(QDir::Files, QDir::Name),
              QStringList({"aX.rgt", "b x.rgt"}));
    EXPECT_FALSE(form.isVisible());
    // The end note 15217 belongs to a renaming that went through, so a broken one must not show
    // it.
    EXPECT_FALSE(messages.anyTextContains(text("15217")));
}

TEST_F(CleanerWindowTest, RenameListWithNothingListedOnlyTellsSo)
{
    bank(QStringLiteral("Rock/a x.rgt"));
    listProposals();
    // Emptied by hand, as a user would do by deleting each line. The button is then shown
    // explicitly, so that it can be pressed with nothing listed.
    list().clear();
    button("Button7").show();
    messages.clear();
    button("Button7").click();
    EXPECT_EQ(shownTexts(), QStringList({text("15215")}));
    // The filter looks for the letters anywhere, so it would catch "unlock" as well as "lock".
    EXPECT_TRUE(calls.filter(QStringLiteral("lock")).isEmpty());
    EXPECT_EQ(visible({"Button2", "BitBtn1", "Button11", "RadioButton1"}), QStringList({"Button2", "BitBtn1"}));
}

} // namespace
} // namespace brenkolt::test

namespace brenkolt::test {
namespace {

// A picker grows the window to its full height; what lay under the pointer
// stays there, so the next click does not land on a rule option. On a screen
// too low for the options and the pickers, the window opens 425 high and the
// user scrolls down to the pickers.
TEST_F(CleanerWindowTest, APickerGrowsTheWindowWithoutMovingWhatIsUnderThePointer)
{
    QApplication::processEvents();
    auto& scroll = control<QScrollArea>("ScrollBox1");
    for (const char* picker : {"Button6", "Button5", "Button4"}) {
        // Place and height are set again for each picker, because the picker before it has left
        // the window grown.
        form.move(100, 300);
        form.openCompact();
        form.resize(form.width(), 425);
        QApplication::processEvents();
        QPushButton& clicked = button(picker);
        scroll.ensureWidgetVisible(&clicked);
        QApplication::processEvents();
        // Without a scrolled position there would be nothing to keep in place, and the checks
        // below would pass without proving anything.
        ASSERT_GT(scroll.verticalScrollBar()->value(), 0) << "scrolled down to the pickers";
        // Screen coordinates are used, since both the window and its scroll position may change
        // during the click. Inside the form the button may well end up elsewhere.
        const QPoint before = clicked.mapToGlobal(QPoint(1, 1));
        const QPoint pointerBefore = clicked.mapToGlobal(QPoint(clicked.width() / 2, clicked.height() / 2));
        clicked.click();
        QApplication::processEvents();
        EXPECT_GT(form.height(), 425) << picker;
        EXPECT_EQ(clicked.mapToGlobal(QPoint(1, 1)).y(), before.y()) << picker;
        // childAt returns the topmost control at the point where the pointer was. A rule box that
        // had slid over the button would be found here even if the button's own height on the
        // screen were right.
        EXPECT_EQ(form.childAt(form.mapFromGlobal(pointerBefore)), &clicked) << picker << " is still under the pointer";
    }
}

} // namespace
} // namespace brenkolt::test
