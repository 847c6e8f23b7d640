// Driving the Setup window: the model change, ticking ports on the loopback,
// "Show Sys/FNR", the option interlocks, pickers, "Exit" and "Cancel", and the
// fit to the monitor.

#include "tests/app/ui/test_setup_fixture.h"

#include "foundation/last_config.h"
#include "app/setup_options.h"
#include "script/ui/tform16.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QCheckBox>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using namespace brenkolt;

// Operates the Setup window through its controls and handlers, against loopback MIDI ports and
// scripted answers, and checks settings, controls, ports and files. Most tests begin with
// startWithConfiguration(), then choose a model, because the output list is disabled without one.
// A model change closes ports and unsets the playlist folder, so ticking ports and makeExitPass()
// come after it. Values written straight into the settings reach the controls through
// syncControls(), and answers are queued before the action that asks. The tests of a defective
// configuration compare the program folder before and after instead.
QColor toQColorForTest(quint32 bbggrr) { return app::ui::toQColor(bbggrr); }
using brenkolt::test::SetupFixture;
using brenkolt::test::treeOf;
using midi::MidiDirection;

class SetupWindowTest : public ::testing::Test, public SetupFixture {
protected:
    // One configuration (Usb1) with its folders, Setup shown as the menu shows it.
    void startWithConfiguration(bool folders = true)
    {
        // The files and folders must be there before start(), which reads them. Passing false for
        // folders leaves the configuration pointing at folders that were not created.
        writeConfiguration(1);
        foundation::writeLastConfig(home.path(), 1);
        if (folders)
            createConfigurationFolders(1);
        start();
        setup().show();
        // Messages of the start are dropped, so that shown() lists only what the test itself
        // brings about.
        messages.clear();
    }
    void chooseModel(int index)
    {
        // setCurrentIndex() does not emit activated(), so both handlers are called by hand after
        // the index is set. The index is the row in the model list, for example 15 for Genos 1.
        setup().comboBox(1)->setCurrentIndex(index);
        setup().ComboBox1Click();
        setup().ComboBox1Change();
    }
    void tickOutput(int index, bool on = true)
    {
        // Changing the check state leaves the other ticks alone, unlike a mouse click on an
        // output's name, which clears them.
        setup().lbxOutputDevices->item(index)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // Everything "Exit" needs: folders exist, a player is chosen, the global folders set.
    void makeExitPass()
    {
        // Call this after chooseModel(): a model change unsets the playlist folder again, and Exit
        // would then refuse. With the PDF and Word options off, Exit has no reason to ask for
        // viewer programs.
        foundation::SetupValues& c = settings().setup;
        c.internalPlayer = true;
        c.showPdfFile = false;
        c.showWordFile = false;
        for (QString* e : {&c.musicFinderFolder, &c.pdfFolder, &c.docFolder})
            *e = home.path() + QStringLiteral("Global");
        c.playlistFolder = home.path() + QStringLiteral("Usb1/PlayList"); // a model change asks for it again
        // The values were written past the controls, so the window has to take them over before
        // Exit is pressed.
        setup().syncControls();
    }
};

TEST_F(SetupWindowTest, ModelChangeClosesPortsAndFollowsTheModel)
{
    startWithConfiguration();
    chooseModel(15); // Genos 1
    tickOutput(1);
    ASSERT_TRUE(backend.isOpen(MidiDirection::Output, 1));
    EXPECT_TRUE(setup().lbxOutputDevices->isEnabled());
    // isVisibleTo() asks whether the box would show whenever Setup does, so the result depends on
    // the box's own state and not on whether Setup is on the screen.
    EXPECT_TRUE(setup().checkBox(15)->isVisibleTo(&setup()));
    // This file and the template folder below are put there only so that the next model change has
    // something to remove and to reset.
    home.write(QStringLiteral("WorkSt/DefaultBank/Default.S917.rgt"), "bank");
    settings().TemplatePlaylistDir = QStringLiteral("PlayList");

    chooseModel(0); // PSR-S700
    EXPECT_FALSE(backend.isOpen(MidiDirection::Output, 1)) << "all ports closed";
    EXPECT_EQ(setup().lbxOutputDevices->item(1)->checkState(), Qt::Unchecked);
    // The two lists part here: with this model the outputs are disabled while the keyboard input
    // can still be chosen.
    EXPECT_FALSE(setup().lbxOutputDevices->isEnabled());
    EXPECT_TRUE(setup().lbxInputDevices1->isEnabled());
    EXPECT_FALSE(setup().checkBox(15)->isVisibleTo(&setup()));
    EXPECT_FALSE(setup().comboBox(5)->isVisibleTo(&setup()));
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("WorkSt/DefaultBank/Default.S917.rgt"))));
    EXPECT_TRUE(shown().contains(QStringLiteral("1147")));
    // The field goes back to its prompt, and the prompt itself counts as unset, so Exit would ask
    // for the folder again.
    EXPECT_EQ(setup().edit(18)->text(), settings().playlistFolderPrompt);
    EXPECT_TRUE(foundation::isUnsetText(setup().edit(18)->text()));
    EXPECT_EQ(settings().TemplatePlaylistDir, QLatin1String(foundation::kUnselected));
    EXPECT_FALSE(settings().KeyboardIsNotPsrS);
}

TEST_F(SetupWindowTest, ModelNeedsAConfiguration)
{
    // No configuration file is written before this start, which is the condition the model choice
    // has to refuse.
    start();
    setup().show();
    messages.clear();
    // The old type is kept for comparison because the refusal has to undo the list's new index as
    // well as leave the setting alone.
    const int before = settings().setup.keyboardType;
    chooseModel(15);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1133")});
    EXPECT_FALSE(setup().lbxOutputDevices->isEnabled());
    // The refused type is neither kept nor shown.
    EXPECT_EQ(settings().setup.keyboardType, before);
    EXPECT_EQ(setup().comboBox(1)->currentIndex(), before);
    EXPECT_FALSE(settings().KeyboardIsGenosOrSX);
}

TEST_F(SetupWindowTest, TickingOpensPortsAndShowSysFnrSendsToEveryTickedOutput)
{
    startWithConfiguration();
    chooseModel(16);
    tickOutput(0);
    tickOutput(2);
    // The handler takes the row and does the whole choice: it opens the port and also ticks the
    // item, as the checks below show.
    setup().lbxInputDevices1Click(0);
    EXPECT_TRUE(backend.isOpen(MidiDirection::Output, 0));
    EXPECT_TRUE(backend.isOpen(MidiDirection::Output, 2));
    EXPECT_TRUE(backend.isOpen(MidiDirection::Input, 0));
    EXPECT_EQ(setup().lbxInputDevices1->item(0)->checkState(), Qt::Checked);

    // Clearing here leaves only what the tick of box 17 sends, so the exact list comparisons hold.
    backend.clearSent();
    setup().checkBox(17)->setChecked(true);
    // One complete SysEx message, from F0 to F7, is expected once at each ticked output. Output 1
    // is not ticked and must stay silent.
    const QByteArray expected = QByteArray::fromHex("F04373015226030100F7");
    EXPECT_EQ(backend.sent(0), QList<QByteArray>{expected});
    EXPECT_EQ(backend.sent(2), QList<QByteArray>{expected});
    EXPECT_TRUE(backend.sent(1).isEmpty());
    EXPECT_EQ(setup().edtSysExData->text(), QLatin1String(app::kShowSysFnrHex));

    // Taking away a single tick closes that port, whereas a click on another output's name leaves
    // the unticked ports open.
    tickOutput(2, false);
    EXPECT_FALSE(backend.isOpen(MidiDirection::Output, 2));
}

// A left click in a port list, as the user makes it: on the item's tick box
// or on its name.
void clickPortItem(QListWidget* list, int row, bool onTickBox)
{
    // The option describes the item as the view would draw it, so the style can say where the tick
    // box lies. Fixed coordinates would depend on the style and font in use.
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualItemRect(list->item(row));
    // Without the check indicator feature the style has no tick box to report a rectangle for.
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = list->item(row)->text();
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    // A point 30 pixels to the right of the box lies on the name and outside the box. The row must
    // be scrolled into view, since its rectangle is used as it stands.
    const QPoint at = onTickBox ? box.center() : QPoint(box.right() + 30, option.rect.center().y());
    // Item views take their mouse events on the viewport, so positions are relative to it and the
    // events are sent there, not to the list.
    QWidget* viewport = list->viewport();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The buttons argument is the state after the event: the left button is down on a press
        // and no longer down on a release.
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
}

TEST_F(SetupWindowTest, ClickingAnOutputsNameMakesItTheOnlyTickedOneWhileItsBoxAddsIt)
{
    startWithConfiguration();
    chooseModel(16);
    QListWidget* outputs = setup().lbxOutputDevices;
    const auto ticks = [outputs] {
        QList<bool> ticked;
        for (int i = 0; i < outputs->count(); ++i)
            ticked << (outputs->item(i)->checkState() == Qt::Checked);
        return ticked;
    };

    clickPortItem(outputs, 0, true);
    clickPortItem(outputs, 2, true);
    EXPECT_EQ(ticks(), QList<bool>({true, false, true})) << "a click on a box keeps the other ticks";

    // This click on a name replaces both earlier ticks with the one on output 1, which also
    // becomes the selected port.
    clickPortItem(outputs, 1, false);
    EXPECT_EQ(ticks(), QList<bool>({false, true, false}));
    EXPECT_TRUE(backend.isOpen(MidiDirection::Output, 1));
    EXPECT_EQ(selection.MidiOutPort(), 1);
    // The others stay open but receive nothing.
    EXPECT_TRUE(backend.isOpen(MidiDirection::Output, 0));
    backend.clearSent();
    // Sending goes by the ticks and not by which ports are open: port 0 is still open, yet gets
    // nothing.
    selection.SendSysExToOutputs(QStringLiteral("F0 7E 7F 09 01 F7"));
    EXPECT_TRUE(backend.sent(0).isEmpty());
    EXPECT_EQ(backend.sent(1), QList<QByteArray>{QByteArray::fromHex("F07E7F0901F7")});

    // A tick changed from the keyboard, then a click on a name: the click counts.
    outputs->item(2)->setCheckState(Qt::Checked);
    clickPortItem(outputs, 0, false);
    EXPECT_EQ(ticks(), QList<bool>({true, false, false}));
}

TEST_F(SetupWindowTest, ADriverErrorOnTheKeyboardInputIsToldOnSetup)
{
    startWithConfiguration();
    chooseModel(16);
    // The handler shows the selection's messages over Setup, so an error reported by the driver
    // ends up in the recorded messages.
    selection.setMessageHandler([this](const foundation::UserMessage& message) { messages.show(&setup(), message); });
    clickPortItem(setup().lbxInputDevices1, 0, false);
    ASSERT_TRUE(backend.isOpen(MidiDirection::Input, 0));
    messages.clear();

    backend.injectError(0, QStringLiteral("malformed SysEx"));
    // Events the error may have queued are handled here, before the messages are read.
    QCoreApplication::processEvents();
    context.texts.load(QStringLiteral("EN"));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("23142")});
    // The key alone would pass even without a text behind it, so its English wording is checked as
    // well.
    EXPECT_EQ(context.texts.text(QStringLiteral("23142")), QStringLiteral("Midi In Error!"));
}

TEST_F(SetupWindowTest, OptionInterlocks)
{
    startWithConfiguration();
    chooseModel(15);
    // "Use SysEx" enables the drive list and reveals its spin box; switching it off has to undo
    // both.
    setup().checkBox(15)->setChecked(true);
    EXPECT_TRUE(setup().comboBox(5)->isEnabled());
    EXPECT_TRUE(setup().spinEdit(9)->isVisibleTo(&setup()));
    setup().comboBox(5)->setCurrentIndex(2);
    setup().ComboBox5Change();
    EXPECT_EQ(settings().SysExDriveIndex, 2);

    // Ticking box 10 excludes "Use SysEx". The drive goes back to -1 in the list and in the
    // settings, so no earlier choice, here 2, is left behind.
    setup().checkBox(10)->setChecked(true);
    EXPECT_FALSE(setup().checkBox(15)->isChecked());
    EXPECT_FALSE(setup().comboBox(5)->isEnabled());
    EXPECT_EQ(setup().comboBox(5)->currentIndex(), -1);
    EXPECT_EQ(settings().SysExDriveIndex, -1);
    EXPECT_FALSE(setup().spinEdit(9)->isVisibleTo(&setup()));

    // Boxes 3 and 7 may be ticked together but not along with 22, and ticking 22 clears them both.
    setup().checkBox(3)->setChecked(true);
    setup().checkBox(7)->setChecked(true);
    EXPECT_FALSE(setup().checkBox(22)->isChecked());
    setup().checkBox(22)->setChecked(true);
    EXPECT_FALSE(setup().checkBox(3)->isChecked());
    EXPECT_FALSE(setup().checkBox(7)->isChecked());

    // A click by the user: the external player needs a MIDI player.
    setup().checkBox(2)->click();
    EXPECT_TRUE(shown().contains(QStringLiteral("1130")));
    EXPECT_FALSE(setup().checkBox(2)->isChecked());
    EXPECT_TRUE(setup().checkBox(1)->isChecked());

    // "Script" while the main window is shown needs every part channel.
    setup().checkBox(16)->setChecked(false);
    messages.clear();
    setup().checkBox(16)->setChecked(true);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1129")});
    EXPECT_FALSE(setup().checkBox(16)->isChecked());
    // Each channel gets its spin box's own number as value, so none of them is left at 0.
    for (int n : {2, 3, 4, 5, 7})
        setup().spinEdit(n)->setValue(n);
    setup().checkBox(16)->setChecked(true);
    EXPECT_TRUE(setup().checkBox(18)->isChecked());
    // Accepting "Script" also ticks box 18 and passes the beat size 4 on to the other subsystems
    // through the Setup services.
    EXPECT_TRUE(setupCalls.beatSignatureCodes.contains(4));
    // A channel of 0 means that none is set, so "Script" loses its condition and is switched off
    // again.
    setup().spinEdit(3)->setValue(0);
    EXPECT_FALSE(setup().checkBox(16)->isChecked());

    setup().checkBox(11)->setChecked(true);
    EXPECT_TRUE(main().findChild<QCheckBox*>(QStringLiteral("CheckBox11"))->isVisibleTo(&main()));
}

TEST_F(SetupWindowTest, PickersGoThroughTheGuardAndTheDialogService)
{
    // This start has no configuration at all, so the guard sends the user to the memory locations
    // window.
    start();
    setup().show();
    messages.clear();
    // With no configuration at all the device folders lead to adding one.
    setup().pickerClick(QStringLiteral("Button3"));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1151")});
    EXPECT_TRUE(locations().isVisible());
    // The guard comes before the dialog: a refused picker must not open a file dialog whose result
    // would be thrown away.
    EXPECT_TRUE(dialogs.asked.isEmpty()) << "no dialog after a refusal";
    // With configurations but none chosen, one must be chosen first.
    locations().hide();
    setup().show();
    setup().comboBox(2)->addItem(QStringLiteral("00_DirectoryV13.ini"));
    // Adding the first entry to an empty combo box makes it current, so the choice is taken back
    // to get a filled list with nothing chosen.
    setup().comboBox(2)->setCurrentIndex(-1);
    messages.clear();
    setup().pickerClick(QStringLiteral("Button3"));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1119!")});
    EXPECT_TRUE(dialogs.asked.isEmpty());

    // Program-wide folders and programs have no guard; a cancelled dialog changes nothing.
    const QString before = setup().edit(4)->text();
    // No answer is queued, so the dialog service acts as if the user had cancelled.
    setup().pickerClick(QStringLiteral("Button4"));
    EXPECT_EQ(setup().edit(4)->text(), before);
    dialogs.answers.push_back(QStringLiteral("/usr/bin/okular"));
    setup().pickerClick(QStringLiteral("Button4"));
    EXPECT_EQ(settings().setup.pdfViewer, QStringLiteral("/usr/bin/okular"));
    // Both attempts are recorded, which shows that the cancelled one did reach the dialog and was
    // not stopped by a guard.
    EXPECT_EQ(dialogs.asked, (QStringList{"file", "file"}));
}

TEST_F(SetupWindowTest, FolderGuardOpensMemoryLocationsUntilTemplatesAreComplete)
{
    startWithConfiguration();
    setup().pickerClick(QStringLiteral("Button3"));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1109")});
    // The refusal leads somewhere useful: Setup gives way to the memory locations window, already
    // in the mode for editing templates.
    EXPECT_TRUE(locations().isVisible());
    EXPECT_TRUE(locations().EditTemplatesMode);
    EXPECT_FALSE(setup().isVisible());
    EXPECT_TRUE(dialogs.asked.isEmpty());

    // Any text that is not an unset prompt counts as a template, so a plain "X" in all seven is
    // enough to satisfy the guard.
    for (QString* t : {&settings().TemplateBankDir, &settings().TemplateStyleDir, &settings().TemplateMidiDir,
                       &settings().TemplateAudioDir, &settings().TemplateMpadDir, &settings().TemplateTextDir,
                       &settings().TemplatePlaylistDir})
        *t = QStringLiteral("X");
    dialogs.answers.push_back(home.path() + QStringLiteral("Usb1/Bank"));
    setup().pickerClick(QStringLiteral("Button3"));
    EXPECT_EQ(settings().setup.bankFolder, home.path() + QStringLiteral("Usb1/Bank"));
    // The info folder is expected next to the bank folder: Usb1/Bank goes with Usb1/InfoFile.
    EXPECT_EQ(settings().setup.infoFolder, home.path() + QStringLiteral("Usb1/InfoFile"));
}

TEST_F(SetupWindowTest, ExitFailsOnTheFirstCheckAndMarksTheControl)
{
    startWithConfiguration();
    makeExitPass();
    // A text beginning with ">>" counts as unset. The folder and the player are both left open, to
    // show that Exit reports the first failed check and stops there.
    settings().setup.dbFolder = QStringLiteral(">> Db");
    settings().setup.internalPlayer = false;
    settings().setup.externalPlayer = false;
    setup().syncControls();
    setup().BitBtn1Click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1121")});
    EXPECT_TRUE(isRed(setup().edit(1)));
    EXPECT_FALSE(isRed(setup().checkBox(1)));
    EXPECT_TRUE(setup().isVisible());
    // A click into the field takes its red mark away, even though the value has not been corrected
    // yet.
    setup().editClick(1);
    EXPECT_FALSE(isRed(setup().edit(1)));

    messages.clear();
    settings().setup.dbFolder = home.path() + QStringLiteral("Usb1/DB");
    setup().syncControls();
    setup().BitBtn1Click();
    // With the folder in order, the next check gets its turn. Either player would satisfy it, so
    // both boxes are marked.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1122")});
    EXPECT_TRUE(isRed(setup().checkBox(1)));
    EXPECT_TRUE(isRed(setup().checkBox(2)));
}

TEST_F(SetupWindowTest, ExitMarksTheControlOfEveryUnsetFieldItNames)
{
    startWithConfiguration();
    makeExitPass();
    foundation::SetupValues& c = settings().setup;
    for (QString* path : {&c.dbFolder, &c.bankFolder, &c.musicFinderFolder, &c.pdfFolder, &c.docFolder,
                          &c.playlistFolder, &c.pdfViewer, &c.docViewer})
        *path = QStringLiteral(">> unset");
    // The viewer programs and folders are needed only while their options are on, so both are
    // switched on to have their fields checked.
    c.showPdfFile = true;
    c.showWordFile = true;
    // A single blank counts as no extension, so the extension's field is marked as well.
    c.documentExtension = QStringLiteral(" ");
    setup().syncControls();
    setup().BitBtn1Click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1121")});
    // The eight paths and the extension make nine marked fields, all reported by one message. The
    // fields checked after them must stay unmarked.
    for (int number : {1, 2, 3, 4, 5, 11, 12, 13, 18})
        EXPECT_TRUE(isRed(setup().edit(number))) << "Edit" << number;
    for (int number : {6, 7, 8, 9})
        EXPECT_FALSE(isRed(setup().edit(number))) << "Edit" << number;
}

TEST_F(SetupWindowTest, ExitMarksUseSysExWithItsDrive)
{
    startWithConfiguration();
    // The model is chosen before makeExitPass(), which restores the playlist folder that the model
    // change unsets.
    chooseModel(15); // Genos 1 offers "Use SysEx"
    makeExitPass();
    settings().setup.useSysEx = true;
    // The drive index -1 means none is chosen, which contradicts the SysEx option switched on just
    // above. Exit marks the two controls that can resolve this, but not the model list.
    settings().setup.sysExDrive = -1;
    setup().syncControls();
    messages.clear();
    setup().BitBtn1Click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1123")});
    EXPECT_TRUE(isRed(setup().comboBox(5)));
    EXPECT_TRUE(isRed(setup().checkBox(15)));
    EXPECT_FALSE(isRed(setup().comboBox(1)));
}

TEST_F(SetupWindowTest, ExitSavesAndClosesWithChannelNotes)
{
    startWithConfiguration();
    chooseModel(15);
    makeExitPass();
    tickOutput(0);
    tickOutput(2);
    messages.clear();
    // Exit compares the channel with the one noted when Setup was opened. Noting 1 and leaving
    // with 5 makes it a change, which brings up the notes 1113 and 1114.
    main().SpinEdit6AtSetupOpen = 1;
    setup().spinEdit(6)->setValue(5);
    setup().edit(13)->setText(QStringLiteral(".doc"));
    settings().setup.documentExtension = QStringLiteral(".doc");
    setup().BitBtn1Click();

    EXPECT_FALSE(setup().isVisible());
    EXPECT_EQ(shown(), (QStringList{"1113", "1114"}));
    EXPECT_EQ(messages.records().back().text.trimmed(), QStringLiteral("1114"));
    // The extension is entered with a dot and kept without it.
    EXPECT_EQ(settings().DocumentExtension, QStringLiteral("doc"));
    // Two outputs are ticked, and the name kept is that of the first one.
    EXPECT_EQ(settings().MidiOutPortName, QStringLiteral("Out A"));
    EXPECT_EQ(setup().lbxOutputDevices->item(2)->checkState(), Qt::Checked) << "every tick stays";
    // Program change is status 0xC0 with the channel, counted from 0, in the low four bits:
    // channel 5 gives 0xC0 + 4 = 0xC4.
    EXPECT_EQ(settings().KeyChannelPcStatus, 0xC4);
    // Reading the file shows that Exit saved the settings. The checks after it show that leaving
    // Setup also creates folders.
    const QByteArray written = home.read(QStringLiteral("BrenkoltV13.ini"));
    EXPECT_TRUE(written.contains("Out A\r\n"));
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("Usb1/OldTag/_FOREIGN_"))).isDir());
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("YMS/EffectSet"))).isDir());
    // No song table yet: the class library's box and the import guide.
    ASSERT_FALSE(prompts.boxes.isEmpty());
    EXPECT_EQ(prompts.boxes.last(),
              QStringLiteral("Message|No database found, edit the setup and create a database."));
}

// The script window's part toggles and "No Chord" name the channels Setup
// holds once Setup is left, not the ones the window was built with.
TEST_F(SetupWindowTest, ExitShowsTheChannelsOnTheScriptWindowsPartToggles)
{
    startWithConfiguration();
    chooseModel(15);
    makeExitPass();
    tickOutput(0);
    // Each part gets a different channel, so a caption wired to the wrong part would show a wrong
    // number.
    foundation::SetupValues& c = settings().setup;
    c.fnrChannel = 16;
    c.r1Channel = 1;
    c.r2Channel = 2;
    c.r3Channel = 3;
    c.leftChannel = 4;
    c.chordChannel = 5;
    setup().syncControls();
    // The noted channel equals the one set above, so Exit sees no change and gives no channel
    // notes.
    main().SpinEdit6AtSetupOpen = 16;
    messages.clear();
    setup().BitBtn1Click();
    ASSERT_FALSE(setup().isVisible()) << qPrintable(shown().join('|'));

    script::ui::TForm16& script = *windows->Form16;
    EXPECT_EQ(script.ToggleBox8->text(), QStringLiteral("Keyb Ch 16 On"));
    EXPECT_EQ(script.ToggleBox3->text(), QStringLiteral("R1 Ch 1 On"));
    EXPECT_EQ(script.ToggleBox4->text(), QStringLiteral("R2 Ch 2 On"));
    EXPECT_EQ(script.ToggleBox5->text(), QStringLiteral("R3 Ch 3 On"));
    EXPECT_EQ(script.ToggleBox6->text(), QStringLiteral("Left Ch 4 On"));
    EXPECT_EQ(script.CheckBox10->text(), QStringLiteral("No Chord Ch 5"));

    // No chord channel any more: the box says so once Setup is left again.
    setup().show();
    setup().findChild<QSpinBox*>(QStringLiteral("SpinEdit7"))->setValue(0);
    setup().BitBtn1Click();
    ASSERT_FALSE(setup().isVisible()) << qPrintable(shown().join('|'));
    EXPECT_EQ(script.CheckBox10->text(), QStringLiteral("No Chord Ch 0"));

    // Every read and write of the settings shows the channel they hold.
    c.chordChannel = 7;
    windows->settingsFile().SetupFile(QLatin1Char('W'));
    EXPECT_EQ(script.CheckBox10->text(), QStringLiteral("No Chord Ch 7"));
    // The setting and the caption are both put back to 3. Otherwise the 7 still standing from the
    // write would pass for a result of the read.
    c.chordChannel = 3;
    script.editor().controls.noChordCaption = QStringLiteral("No Chord Ch 3");
    windows->settingsFile().SetupFile(QLatin1Char('R'));
    EXPECT_EQ(c.chordChannel, 7);
    EXPECT_EQ(script.CheckBox10->text(), QStringLiteral("No Chord Ch 7"));
}

TEST_F(SetupWindowTest, ExitWithAMissingFolderSavesThenRefuses)
{
    // The folders are left uncreated, and the MIDI folder is then pointed at a place that does not
    // exist.
    startWithConfiguration(false);
    makeExitPass();
    settings().setup.midiFolder = QStringLiteral("/no/such/drive/Midi");
    setup().syncControls();
    // The answer is bound to message 1137, so it cannot be used up by another question. "No" there
    // leads to the refusal 1128.
    messages.answerNext(false, QStringLiteral("1137"));
    setup().BitBtn1Click();
    EXPECT_EQ(shown(), (QStringList{"1137", "1128"}));
    EXPECT_TRUE(setup().isVisible());
    // The entries are saved before the refusal, so the path is in the file although Setup stays
    // open.
    EXPECT_TRUE(home.read(QStringLiteral("1_DirectoryV13.ini")).contains("/no/such/drive/Midi"));
}

TEST_F(SetupWindowTest, CancelWarnsAndHides)
{
    startWithConfiguration();
    context.texts.load(QStringLiteral("EN"));
    // The name is set so that there is something for Cancel to clear; the last check finds it
    // empty.
    main().ActiveFunctionName = QStringLiteral("Setup");
    setup().Button17Click();
    ASSERT_EQ(messages.records().size(), 1u);
    const auto& note = messages.records().front();
    EXPECT_EQ(note.text, QStringLiteral("Changed settings can get lost!"));
    // With red in the lowest byte, 0x00FFFF has full red and green and no blue: a yellow note.
    EXPECT_EQ(note.backColour, 0x00FFFFu);
    EXPECT_EQ(note.ms, 5000);
    EXPECT_FALSE(setup().isVisible());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
}

TEST_F(SetupWindowTest, FitsTheMonitorAndAsksOnASmallOne)
{
    startWithConfiguration();
    setup().FormActivate();
    EXPECT_EQ(setup().height(), 823);
    // The width depends on the fonts, since captions may need more than 810 pixels. The test
    // therefore asks for a lower bound, while the height is exact.
    const int needed = setup().ScrollBox->widget()->sizeHint().width();
    EXPECT_GE(setup().width(), std::max(810, needed)) << "as wide as its captions need";
    EXPECT_EQ(setup().ScrollBox->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_TRUE(messages.records().empty());

    // A size the user gives the window outlives its later activations.
    setup().resize(900, 700);
    setup().FormActivate();
    EXPECT_EQ(setup().size(), QSize(900, 700));

    // The second rectangle is the smaller one, 700 high. Setup becomes 650 high there, 50 less,
    // which is below its full 823, so the vertical bar stays on.
    desktop.setScreens({{QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 700)}});
    // The question is asked once per showing, so the window is hidden and shown again to make it
    // due.
    setup().hide();
    setup().show();
    messages.answerNext(false, QStringLiteral("1135"));
    setup().FormActivate();
    EXPECT_EQ(setup().height(), 650);
    EXPECT_LE(setup().width(), 1024);
    EXPECT_EQ(setup().ScrollBox->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(setup().ScrollBox->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(setup().isVisible());
    // A further activation without a new showing must not ask again; the count below stays at 1.
    setup().FormActivate();
    EXPECT_EQ(messages.count(QStringLiteral("AskYesNo")), 1) << "asked once per showing";

    setup().hide();
    setup().show();
    messages.answerNext(true, QStringLiteral("1135"));
    setup().FormActivate();
    EXPECT_FALSE(setup().isVisible()) << "Yes closes Setup as Cancel does";
}

TEST_F(SetupWindowTest, CaptionNamesTheMonitor)
{
    startWithConfiguration();
    // The move alone has to bring the caption up to date, as no activation is called after it.
    setup().move(2100, 100);
    EXPECT_EQ(setup().windowTitle(), QStringLiteral("Setup        Monitor: 1"));
}

TEST_F(SetupWindowTest, ActivationFillsDefaultFoldersAndForeignFolders)
{
    startWithConfiguration();
    setup().FormActivate();
    EXPECT_EQ(settings().setup.docFolder, home.path() + QStringLiteral("DOC"));
    EXPECT_EQ(settings().setup.pdfFolder, home.path() + QStringLiteral("PDF"));
    EXPECT_EQ(settings().setup.musicFinderFolder, home.path() + QStringLiteral("MfD"));
    // Activation creates the folder for foreign files inside the bank folder, besides filling in
    // the three default folders.
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("Usb1/Bank/_FOREIGN_"))).isDir());
    EXPECT_FALSE(setup().lbxOutputDevices->isEnabled()) << "no model yet";
}

// --- "Set Color" -------------------------------------------------------------------

class SetupColourTest : public SetupWindowTest {
protected:
    void SetUp() override
    {
        // The texts go in before the start, so that the tests can search the messages for their
        // English wording.
        context.texts.load(QStringLiteral("EN"));
        messages.setTexts(&context.texts);
        startWithConfiguration();
    }
    void chooseColourEntry(const QString& text)
    {
        QComboBox* list = setup().comboBox(3);
        list->setCurrentIndex(list->findText(text));
        // findText() gives -1 for an unknown text, which would leave the list without a choice.
        // The assertion stops here before the button acts on that, though it ends only this helper
        // and not the test.
        ASSERT_GE(list->currentIndex(), 0) << text.toStdString();
        setup().button(QStringLiteral("Button22"))->click();
    }
    // The position in the list texts serves both as the row in Setup's colour list and as the item
    // number in the colour scheme. A text not in the list gives -1.
    static int itemOf(const char* listText) { return foundation::colourListTexts().indexOf(QLatin1String(listText)); }
    QColor windowColour(QWidget* w) const { return w->palette().color(QPalette::Window); }
};

// The colour list opens eleven entries high; each entry shows a black-outlined
// swatch of its colour before its text: the item's colour, yellow for the
// colour sets, red for "ResetAllColor". The closed list shows its entry so.
TEST_F(SetupColourTest, TheColourListShowsEachEntrysSwatchElevenEntriesAtATime)
{
    foundation::ColourScheme& scheme = settings().colours;
    scheme.setItem(itemOf("TableFrame"), 0x00FF00);   // green, as the settings write it
    scheme.setItem(itemOf("ConvertReg"), 0xFF0000);   // blue
    setup().show();
    QComboBox* list = setup().comboBox(3);
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible());
    int shownRows = 0;
    // A row counts only if it lies wholly inside the viewport, so a row cut off at the edge is not
    // taken for a twelfth.
    for (int row = 0; row < list->count(); ++row)
        shownRows += view->viewport()->rect().contains(view->visualRect(list->model()->index(row, 0))) ? 1 : 0;
    EXPECT_EQ(shownRows, 11);

    const struct {
        const char* entry;
        QColor swatch;
    } cases[] = {{"TableFrame", Qt::green}, {"ConvertReg", Qt::blue}, {"ColSetting1", Qt::yellow},
                 {"ColSetting3", Qt::yellow}, {"ResetAllColor", Qt::red}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const QModelIndex index = list->model()->index(itemOf(c.entry), 0);
        // The entry may lie outside the eleven rows shown. It is scrolled into view first, and its
        // rectangle is read only afterwards, since scrolling moves it.
        view->scrollTo(index);
        const QRect r = view->visualRect(index);
        const QImage shown = view->viewport()->grab().toImage();
        const int middle = r.center().y();
        // From the row's left edge the outline lies at 1 and 9 and the colour fills 2 to 8. Pixel
        // 11 is in the gap before the text.
        EXPECT_EQ(shown.pixelColor(r.left() + 1, middle), QColor(Qt::black)) << "outline, left";
        EXPECT_EQ(shown.pixelColor(r.left() + 9, middle), QColor(Qt::black)) << "outline, right";
        EXPECT_EQ(shown.pixelColor(r.left() + 5, r.top() + 1), QColor(Qt::black)) << "outline, top";
        EXPECT_EQ(shown.pixelColor(r.left() + 2, middle), c.swatch);
        EXPECT_EQ(shown.pixelColor(r.left() + 8, middle), c.swatch);
        EXPECT_NE(shown.pixelColor(r.left() + 11, middle), c.swatch) << "the text begins at 13";
    }
    list->hidePopup();

    list->setCurrentIndex(itemOf("ResetAllColor"));
    const QImage closed = list->grab().toImage();
    bool redShown = false;
    // Where the entry is drawn in the closed list depends on the style, so the left half of the
    // middle line is searched for pure red instead of testing one pixel.
    for (int x = 0; x < closed.width() / 2 && !redShown; ++x)
        redShown = closed.pixelColor(x, closed.height() / 2) == QColor(Qt::red);
    EXPECT_TRUE(redShown);
}

TEST_F(SetupColourTest, ColourSetSavesOnYesAndLoadsOnNoAndPersistsTheFlags)
{
    foundation::ColourScheme& scheme = settings().colours;
    const int setupItem = itemOf("Setup");
    scheme.setItem(setupItem, 0x123456);
    // Set 1 is made active first, so that the check below can show that choosing set 2 switches it
    // off.
    scheme.ColorSet1Active = true;

    // For a colour set, "Yes" saves the current colours into it and "No" loads the colours it
    // holds.
    messages.answerNext(true, QStringLiteral("2"));
    chooseColourEntry(QStringLiteral("ColSetting2"));
    ASSERT_TRUE(QFileInfo::exists(home.file(QStringLiteral("ColSetting2.ini"))));
    // The file has one line per colour, each ended by CR LF.
    EXPECT_EQ(home.read(QStringLiteral("ColSetting2.ini")).count("\r\n"), foundation::kColourCount);
    EXPECT_TRUE(scheme.ColorSet2Active);
    EXPECT_FALSE(scheme.ColorSet1Active);

    // The colour is changed after saving, so getting 0x123456 back can only come from the file.
    scheme.setItem(setupItem, 0x654321);
    messages.answerNext(false, QStringLiteral("2"));
    chooseColourEntry(QStringLiteral("ColSetting2"));
    EXPECT_EQ(scheme.item(setupItem), 0x123456u);
    EXPECT_EQ(windowColour(&setup()), toQColorForTest(0x123456)) << "the loaded set shows at once";
    EXPECT_EQ(messages.pendingAnswers(), 0);

    // The choice outlives the run: the settings file carries the set flag.
    foundation::Settings reread = foundation::Settings::initial([](const QString& key) { return key; });
    // Fresh initial settings take the place of the live ones, so the flag and the colour found
    // below must have been read from the file. The test does not write that file itself; choosing
    // the set has to have done so.
    std::swap(reread, settings());
    settingsFile.SetupFile(QLatin1Char('R'));
    EXPECT_TRUE(settings().colours.ColorSet2Active);
    EXPECT_EQ(settings().colours.item(setupItem), 0x123456u);
}

TEST_F(SetupColourTest, ResetAllColorRestoresDefaultsInEveryOpenWindowWithoutWriting)
{
    foundation::ColourScheme& scheme = settings().colours;
    scheme.setItem(itemOf("Brenkolt"), 0x0000FF);
    scheme.ColorSet3Active = true;
    scheme.ColorSchemeDirty = true;
    // The altered colour is painted into the windows first; otherwise the main window could pass
    // the later check without having been repainted.
    app::ui::ApplyColorScheme(0, windows->colourWindows(), scheme);
    ASSERT_EQ(windowColour(&main()), QColor(255, 0, 0));
    // The file is kept for comparison because a reset changes the running program only.
    const QByteArray before = home.read(QStringLiteral("BrenkoltV13.ini"));

    chooseColourEntry(QStringLiteral("ResetAllColor"));
    foundation::ColourScheme defaults;
    foundation::DefaultColors(defaults);
    // All colours are compared, not just the changed one, so an item left out of the reset is
    // found by its number.
    for (int i = 0; i < foundation::kColourCount; ++i)
        EXPECT_EQ(scheme.item(i), defaults.item(i)) << i;
    EXPECT_FALSE(scheme.ColorSet3Active);
    EXPECT_NE(windowColour(&main()), QColor(255, 0, 0));
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("reset")));
    EXPECT_EQ(home.read(QStringLiteral("BrenkoltV13.ini")), before);
}

TEST_F(SetupColourTest, ColourItemOpensTheDialogAndCancelChangesNothing)
{
    foundation::ColourScheme& scheme = settings().colours;
    const int setupItem = itemOf("Setup");
    const quint32 was = scheme.item(setupItem);
    // No colour is queued for the dialog, which stands for a cancelled choice.
    chooseColourEntry(QStringLiteral("Setup"));
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("colour")});
    EXPECT_EQ(scheme.item(setupItem), was) << "cancelled";

    dialogs.colours.push_back(QColor(0x11, 0x22, 0x33));
    chooseColourEntry(QStringLiteral("Setup"));
    EXPECT_EQ(dialogs.colourOffered, toQColorForTest(was));
    // The chosen red 0x11 goes into the lowest byte, green 0x22 into the next and blue 0x33 above
    // them, which gives 0x332211.
    EXPECT_EQ(scheme.item(setupItem), 0x332211u);
    EXPECT_EQ(windowColour(&setup()), QColor(0x11, 0x22, 0x33));

    // With no entry chosen, the button has nothing to act on and asks for a choice from the list.
    setup().comboBox(3)->setCurrentIndex(-1);
    setup().button(QStringLiteral("Button22"))->click();
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("colour list first")));
}

// --- a defective configuration file ---------------------------------------------------

TEST(StartupWithDefectiveConfiguration, EndsBeforeWritingAnything)
{
    SetupFixture f;
    foundation::writeLastConfig(f.home.path(), 1);
    f.settingsFile.SetupFile(QLatin1Char('W')); // a BrenkoltV13.ini from an earlier run
    f.writeConfiguration(1);
    QByteArray nineLines;
    // Nine lines are kept with their own line endings, so the file differs from a good one only in
    // being too short.
    for (const QByteArray& line : f.home.read(foundation::configFileNameFor(1)).split('\n').mid(0, 9))
        nineLines += line + '\n';
    f.home.write(foundation::configFileNameFor(1), nineLines);
    const QStringList before = treeOf(f.home.path());
    // The main settings file is compared by its contents too, so that a rewrite of it would be
    // noticed.
    const QByteArray mainFile = f.home.read(QStringLiteral("BrenkoltV13.ini"));

    f.start();

    EXPECT_TRUE(f.terminated);
    // Exactly one box may appear: the start has to end at the first defect without going on to
    // further messages.
    ASSERT_EQ(f.prompts.boxes.size(), 1) << f.prompts.boxes.join('\n').toStdString();
    EXPECT_TRUE(f.prompts.boxes.front().endsWith(QStringLiteral("  Defect!")));
    EXPECT_EQ(treeOf(f.home.path()), before);
    EXPECT_EQ(f.home.read(QStringLiteral("BrenkoltV13.ini")), mainFile);
}

// Switching to a defective configuration, in Setup's list or the main
// window's, ends the program the same way: the previous configuration's
// folders are not made on the way out, and the configuration in use stays the
// last one, so the next start opens the good one instead of ending again.
TEST(StartupWithDefectiveConfiguration, SwitchingToItEndsBeforeWritingAnything)
{
    for (const bool fromSetup : {true, false}) {
        SCOPED_TRACE(fromSetup ? "Setup's list" : "the main window's list");
        // Each way of switching gets its own fixture, because the first pass ends the program and
        // leaves its state behind.
        SetupFixture f;
        foundation::writeLastConfig(f.home.path(), 1);
        f.writeConfiguration(1);
        f.writeConfiguration(2);
        QByteArray nineLines;
        for (const QByteArray& line : f.home.read(foundation::configFileNameFor(2)).split('\n').mid(0, 9))
            nineLines += line + '\n';
        // The second configuration is damaged before the start, yet the start succeeds, as the
        // last-configuration record names the first one.
        f.home.write(foundation::configFileNameFor(2), nineLines);
        f.start();
        ASSERT_FALSE(f.terminated);
        const QStringList before = treeOf(f.home.path());
        const QByteArray lastConfig = f.home.read(QLatin1String(foundation::kLastConfigFileName));

        if (fromSetup) {
            QComboBox* configurations = f.setup().comboBox(2);
            configurations->setCurrentIndex(configurations->findText(QStringLiteral("02_DirectoryV13.ini")));
            ASSERT_GE(configurations->currentIndex(), 0);
            f.setup().ComboBox2Change();
        } else {
            QComboBox* configurations = f.main().comboBox1();
            // The defective configuration is the last entry of the main window's list; the
            // assertion confirms this by its text before the switch.
            configurations->setCurrentIndex(configurations->count() - 1);
            ASSERT_TRUE(configurations->currentText().contains(QStringLiteral("02"))) << configurations->currentText().toStdString();
            f.main().ComboBox1Change();
        }

        EXPECT_TRUE(f.terminated);
        EXPECT_TRUE(f.prompts.boxes.join('\n').contains(QStringLiteral("  Defect!")));
        EXPECT_EQ(treeOf(f.home.path()), before);
        // The record must still name the configuration that was in use. Had the switch written it
        // first, the next start would open the defective one.
        EXPECT_EQ(f.home.read(QLatin1String(foundation::kLastConfigFileName)), lastConfig);

        // The next start.
        f.windows.reset();
        f.session.reset();
        // The flag and the boxes are cleared, so that what is checked next belongs to the second
        // start alone.
        f.terminated = false;
        f.prompts.boxes.clear();
        f.start();
        EXPECT_FALSE(f.terminated);
        EXPECT_FALSE(f.prompts.boxes.join('\n').contains(QStringLiteral("Defect!")));
        // The number before the underscore is compared as an integer, so "1" and "01" count as the
        // same configuration.
        EXPECT_EQ(f.settings().ConfigFileName.section(QLatin1Char('_'), 0, 0).toInt(), 1)
            << f.settings().ConfigFileName.toStdString();
    }
}

} // namespace
