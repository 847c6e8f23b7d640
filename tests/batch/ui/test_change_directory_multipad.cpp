// "Change directory entries" on multipad files, offscreen: listing a folder's
// files and audio links, taking a link's directory, and "Rename directory"
// and "Delete directory" rewriting the files.

#include "batch/ui/tform10.h"

#include "foundation/app_context.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"
#include "tests/support/bank_builder.h"
#include "tests/support/control_of.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/pad_file_builder.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_home.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

// Builds the four pads of a file from their audio paths. Pads are numbered from 1, and a pad with
// an empty path gets a name but no code: for "I:/Audio/Intro.wav" followed by "", the first is
// Pad1 with code A001 and the second is Pad2 with its code left as it was.
std::array<PadFilePad, 4> padsWith(const std::array<QByteArray, 4>& paths)
{
    std::array<PadFilePad, 4> pads;
    for (size_t i = 0; i < pads.size(); ++i) {
        pads[i].name = "Pad" + QByteArray::number(int(i) + 1);
        pads[i].path = paths[i];
        if (!paths[i].isEmpty())
            pads[i].code = "A00" + QByteArray::number(int(i) + 1);
    }
    return pads;
}

// Fixture with the window attached to a fake desktop, clock, event pump and message boxes, and
// with two pad files on disk. Tests set chosen and queue an answer, call the button's handler
// directly, then read the controls, the recorded messages and the files' bytes.
class ChangeDirectoryMultipad : public ::testing::Test {
protected:
    ChangeDirectoryMultipad() : messages(clock), context(messages, clock, desktop, pump)
    {
        context.programDir = home.path();
        context.texts.load(QStringLiteral("EN"));
        // The pad files are put in Usb1/Pads, beside this folder and not in it. The folder chooser
        // is later expected to start at the parent, Usb1.
        context.settings.setup.mpadFolder = home.file(QStringLiteral("Usb1/MultiPad"));
        messages.setTexts(&context.texts);
        form.attach(context);
        batch::ui::ChangeDirectoryLinks links;
        // Stands in for the folder dialog: it notes where the dialog would start and returns
        // chosen at once. While chosen is empty it acts as a cancelled dialog.
        links.chooseFolder = [this](QWidget*, const QString& start) {
            chooserStarts << start;
            return chosen;
        };
        links.mainPathChoice = [] { return false; };
        links.showStatusHelp = [this](bool on) { statusHelp << on; };
        form.setLinks(std::move(links));
        form.openForPathEntries();
        pads = home.file(QStringLiteral("Usb1/Pads"));
        // The two files hold four links, but Intro.wav is in both, so a list without duplicates
        // has three. Show.PD2 lies one folder down and is found only if sub-folders are searched.
        put(QStringLiteral("Live/Show.PD2"), padsWith({"I:/Audio/Intro.wav", "", "I:/Audio/Sub/Break.wav", ""}));
        put(QStringLiteral("Set.PD2"), padsWith({"I:/Audio/Intro.wav", "K:/Other.wav", "", ""}));
        // Drops whatever was recorded while the window opened, so tests can count messages from
        // zero.
        messages.clear();
    }

    void put(const QString& name, const std::array<PadFilePad, 4>& padFile)
    {
        // The name may carry a sub-folder, as in Live/Show.PD2, so the folder of the full path is
        // made and not just the pads folder.
        QDir().mkpath(QFileInfo(pads + QLatin1Char('/') + name).path());
        writeFileBytes(pads + QLatin1Char('/') + name, padFileBytes(padFile));
    }
    QByteArray bytesOf(const QString& name) const { return readFileBytes(pads + QLatin1Char('/') + name); }

    QCheckBox& box(const char* name) { return *controlOf<QCheckBox>(form, name); }
    QLineEdit& edit(const char* name) { return *controlOf<QLineEdit>(form, name); }
    QListWidget& list(const char* name) { return *controlOf<QListWidget>(form, name); }
    QStringList items(const char* name)
    {
        QStringList texts;
        for (int row = 0; row < list(name).count(); ++row)
            texts << list(name).item(row)->text();
        return texts;
    }

    // "External audio link file directory" on the pad folder, answered Yes.
    void listPadLinks()
    {
        // The tick, the folder and the answer must all be in place before the click, because the
        // handler asks its question and lists the links before it returns. The messages are
        // cleared afterwards so that the caller sees only those of its own step.
        box("CheckBox14").setChecked(true);
        chosen = pads;
        messages.answerNext(true, context.text(QStringLiteral("13220")));
        form.Button8Click();
        messages.clear();
    }

    // The order of these members matters. They are built from top to bottom, and messages needs
    // the clock, while context needs messages, clock, desktop and pump. The form comes after the
    // context it is attached to and is therefore destroyed before it.
    TempHome home;
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    FakeEventPump pump;
    ScriptedMessages messages;
    foundation::AppContext context;
    batch::ui::TForm10 form;
    QString pads;
    QString chosen;
    QStringList chooserStarts;
    QList<bool> statusHelp;
};

TEST_F(ChangeDirectoryMultipad, ListingAsksAndShowsEachLinkOnce)
{
    box("CheckBox14").setChecked(true);
    ASSERT_TRUE(controlOf<QPushButton>(form, "Button8")->isEnabled());

    // Cancelled: the window keeps its larger height, nothing is listed.
    form.Button8Click();
    // chosen is still empty here, so the dialog counts as cancelled, but its starting folder has
    // been noted.
    EXPECT_EQ(chooserStarts, QStringList{home.file(QStringLiteral("Usb1"))});
    EXPECT_EQ(form.height(), 700);
    EXPECT_TRUE(messages.records().empty());
    EXPECT_EQ(edit("Edit3").text(), QStringLiteral("*"));

    // Answered No: the file list goes again and the window shrinks.
    chosen = pads;
    messages.answerNext(false, context.text(QStringLiteral("13220")));
    // The clock's total also holds any earlier sleep, so the wait of this click is taken as a
    // difference.
    const qint64 sleptBefore = clock.totalSlept();
    form.Button8Click();
    EXPECT_GE(clock.totalSlept() - sleptBefore, 1000);
    EXPECT_GE(pump.calls, 2);
    EXPECT_EQ(edit("Edit3").text(), pads + QLatin1Char('/'));
    ASSERT_EQ(messages.routines(), QStringList{QStringLiteral("AskYesNo")});
    EXPECT_EQ(form.height(), 552);
    EXPECT_TRUE(list("ListBox1").isHidden());
    EXPECT_TRUE(list("ListBox2").isHidden());
    EXPECT_TRUE(controlOf<QLabel>(form, "Label4")->isHidden());
    // The hidden list keeps its rows. Files in the chosen folder come before those in its
    // sub-folders, so Set.PD2 is ahead of Live/Show.PD2 although L sorts before S.
    EXPECT_EQ(items("ListBox1"), QStringList({pads + QStringLiteral("/Set.PD2"), pads + QStringLiteral("/Live/Show.PD2")}));

    // Answered Yes: the links, sorted, each once, instead of the files.
    messages.clear();
    messages.answerNext(true, context.text(QStringLiteral("13220")));
    form.Button8Click();
    EXPECT_EQ(form.height(), 700);
    EXPECT_EQ(items("ListBox2"), QStringList({QStringLiteral("I:/Audio/Intro.wav"), QStringLiteral("I:/Audio/Sub/Break.wav"),
                                              QStringLiteral("K:/Other.wav")}));
    EXPECT_FALSE(list("ListBox2").isHidden());
    EXPECT_TRUE(list("ListBox1").isHidden());
    auto* heading = controlOf<QLabel>(form, "Label4");
    EXPECT_FALSE(heading->isHidden());
    EXPECT_EQ(heading->text(), QStringLiteral("Audio link directories used"));
}

TEST_F(ChangeDirectoryMultipad, FilesOutsideTheLayoutAreNamedWhenListed)
{
    // Twelve bytes that are no pad file, written into the folder the fixture has already made.
    writeFileBytes(pads + QStringLiteral("/Broken.PD2"), "RIFF....WAVE");
    box("CheckBox14").setChecked(true);
    chosen = pads;
    messages.answerNext(true);
    form.Button8Click();
    // The bad file does not stop the listing: the three links of the sound files are still there.
    EXPECT_EQ(items("ListBox2").size(), 3);
    ASSERT_EQ(messages.routines(), (QStringList{QStringLiteral("AskYesNo"), QStringLiteral("ShowAlert")}));
    // The question is record 0 and the alert comes after it, so the report is record 1.
    const QString report = messages.records()[1].text;
    EXPECT_TRUE(report.startsWith(context.text(QStringLiteral("7909")))) << qPrintable(report);
    EXPECT_TRUE(report.contains(pads + QStringLiteral("/Broken.PD2"))) << qPrintable(report);
}

TEST_F(ChangeDirectoryMultipad, DoubleClickedLinkGivesBothDirectories)
{
    listPadLinks();
    list("ListBox2").setCurrentRow(1); // I:/Audio/Sub/Break.wav
    form.ListBox2DblClick();
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("I:/Audio/Sub/"));
    EXPECT_EQ(edit("Edit2").text(), QStringLiteral("I:/Audio/Sub/"));
    EXPECT_TRUE(list("CheckListBox2").isEnabled());
    // The drive's entries are ticked: "I: First Usb" in both lists.
    EXPECT_EQ(list("CheckListBox1").item(7)->checkState(), Qt::Checked);
    // The same drive is in row 7 of the old list and row 4 of the new one, so a row number of one
    // list cannot be used in the other.
    EXPECT_EQ(list("CheckListBox2").item(4)->checkState(), Qt::Checked);

    // Clearing the selection leaves row 1 as the current row, so the handler has to go by the
    // selection. J:/ is put in first because it differs from what that row would give.
    list("ListBox2").clearSelection();
    edit("Edit1").setText(QStringLiteral("J:/"));
    form.ListBox2DblClick();
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("J:/")) << "nothing selected, nothing taken";
}

TEST_F(ChangeDirectoryMultipad, RenameRewritesTheFilesAndListsTheNewLinks)
{
    box("CheckBox14").setChecked(true);
    edit("Edit1").setText(QStringLiteral("I:/Audio/"));
    edit("Edit2").setText(QStringLiteral("J:/Sounds/"));
    // No links have been listed yet, so the rename gives a message and leaves the files alone.
    form.Button1Click();
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].text, context.text(QStringLiteral("13219")));
    EXPECT_EQ(bytesOf(QStringLiteral("Set.PD2")), padFileBytes(padsWith({"I:/Audio/Intro.wav", "K:/Other.wav", "", ""})));

    listPadLinks();
    // The edits are filled again after listing, so the rename does not depend on what listing does
    // to them.
    edit("Edit1").setText(QStringLiteral("I:/Audio/"));
    edit("Edit2").setText(QStringLiteral("J:/Sounds/"));
    statusHelp.clear();
    form.Button1Click();
    EXPECT_TRUE(messages.records().empty()) << "no question for the multipad files";
    // Only the leading directory is exchanged. K:/Other.wav does not start with I:/Audio/ and
    // stays, while I:/Audio/Sub/Break.wav becomes J:/Sounds/Sub/Break.wav and keeps its
    // sub-folder.
    EXPECT_EQ(bytesOf(QStringLiteral("Set.PD2")),
              padFileBytes(padsWith({"J:/Sounds/Intro.wav", "K:/Other.wav", "", ""})));
    EXPECT_EQ(bytesOf(QStringLiteral("Live/Show.PD2")),
              padFileBytes(padsWith({"J:/Sounds/Intro.wav", "", "J:/Sounds/Sub/Break.wav", ""})));
    EXPECT_EQ(items("ListBox2"), QStringList({QStringLiteral("J:/Sounds/Intro.wav"),
                                              QStringLiteral("J:/Sounds/Sub/Break.wav"), QStringLiteral("K:/Other.wav")}));
    EXPECT_FALSE(list("ListBox2").isHidden());
    // The status help is switched off once by the rename and not switched on.
    EXPECT_EQ(statusHelp, QList<bool>{false});
    EXPECT_TRUE(form.isVisible());
}

TEST_F(ChangeDirectoryMultipad, DeleteDirectoryNeedsTheNewDrive)
{
    listPadLinks();
    const QByteArray before = bytesOf(QStringLiteral("Live/Show.PD2"));
    edit("Edit1").setText(QStringLiteral("I:/Audio/"));
    // Still "Choose new directory": the links would get no drive.
    form.Button5Click();
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].text, context.text(QStringLiteral("7900")));
    EXPECT_EQ(bytesOf(QStringLiteral("Live/Show.PD2")), before);

    messages.clear();
    edit("Edit2").setText(QStringLiteral("J:/Sounds/"));
    form.Button5Click();
    EXPECT_TRUE(messages.records().empty());
    // Deleting drops every folder of a matching link and takes just the drive from the new
    // directory: I:/Audio/Sub/Break.wav with J:/Sounds/ becomes J:/Break.wav, losing Sub as well
    // as Audio.
    EXPECT_EQ(bytesOf(QStringLiteral("Live/Show.PD2")), padFileBytes(padsWith({"J:/Intro.wav", "", "J:/Break.wav", ""})));
    EXPECT_EQ(items("ListBox2"),
              QStringList({QStringLiteral("J:/Break.wav"), QStringLiteral("J:/Intro.wav"), QStringLiteral("K:/Other.wav")}));
}

TEST_F(ChangeDirectoryMultipad, FilesLeftAsTheyAreAreReported)
{
    // The link is 9 + 110 = 119 bytes long. The new directory has 24 bytes in place of 9, so the
    // renamed link would need 134, which is more than the pad file takes.
    std::array<PadFilePad, 4> full = padsWith({"I:/Audio/" + QByteArray(110, 'x'), "", "", ""});
    put(QStringLiteral("Full.PD2"), full);
    listPadLinks();
    edit("Edit1").setText(QStringLiteral("I:/Audio/"));
    edit("Edit2").setText(QStringLiteral("J:/A/Much/Longer/Folder/"));
    form.Button1Click();
    ASSERT_EQ(messages.routines(), QStringList{QStringLiteral("ShowAlert")});
    const QString report = messages.records()[0].text;
    EXPECT_TRUE(report.startsWith(context.text(QStringLiteral("7901")))) << qPrintable(report);
    EXPECT_TRUE(report.contains(pads + QStringLiteral("/Full.PD2"))) << qPrintable(report);
    // A file whose link does not fit is left whole, not partly rewritten or shortened.
    EXPECT_EQ(bytesOf(QStringLiteral("Full.PD2")), padFileBytes(full));
    // The other files are still renamed, so one refused file does not stop the rest.
    EXPECT_TRUE(bytesOf(QStringLiteral("Set.PD2")).contains("J:/A/Much/Longer/Folder/Intro.wav"));
}

} // namespace
} // namespace brenkolt::test
