// The main window's controls show what the analyser published about a bank.
// The controls are built here as the main window builds them (same names and
// boxes), so the test does not depend on the rest of the window.

#include "bank/bank_analyzer.h"
#include "bank/catalogues.h"
#include "foundation/language_texts.h"
#include "bank/ui/analysis_view.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_home.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace brenkolt::bank::ui {
namespace {

using test::bankItem;
using test::bankNameItem;
using test::bankTextItem;
using test::BankBuilder;

// Returns the lines from top to bottom, so that one comparison covers their number, order and
// text.
QStringList items(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// The main window's controls that the analysis fills.
struct MainWindowControls : QWidget {
    // Every control gets a parent, either the window or one of its group boxes, and Qt deletes it
    // along with that parent. The pointers below are therefore never deleted by hand and are valid
    // as long as the window lives.
    MainWindowControls()
    {
        GroupBox3 = box("GroupBox3", "Memory");
        GroupBox4 = box("GroupBox4", "External MIDI file");
        GroupBox5 = box("GroupBox5", "Int/External  style file");
        GroupBox6 = box("GroupBox6", "External audio file");
        GroupBox7 = box("GroupBox7", "External text file");
        GroupBox8 = box("GroupBox8", "Int/External mpad file");
        ListBox1 = list(GroupBox4, "ListBox1");
        ListBox10 = list(GroupBox4, "ListBox10");
        ListBox3 = list(GroupBox5, "ListBox3");
        ListBox12 = list(GroupBox5, "ListBox12");
        ListBox17 = list(GroupBox5, "ListBox17");
        ListBox5 = list(GroupBox6, "ListBox5");
        ListBox11 = list(GroupBox6, "ListBox11");
        ListBox8 = list(GroupBox7, "ListBox8");
        ListBox9 = list(GroupBox8, "ListBox9");
        ListBox13 = list(GroupBox8, "ListBox13");
        ListBox16 = list(GroupBox8, "ListBox16");
        ListBox7 = list(this, "ListBox7");
        CheckBox13 = new QCheckBox(QStringLiteral("Extension"), this);
        StatusBar1 = new QStatusBar(this);
    }
    QGroupBox* box(const char* name, const char* title)
    {
        auto* b = new QGroupBox(QString::fromLatin1(title), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    }
    QListWidget* list(QWidget* parent, const char* name)
    {
        auto* l = new QListWidget(parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    }
    // The test copies this value into the analyser's settings for its first run, which makes that
    // run a compact one.
    bool CompactLayout = true;
    QGroupBox *GroupBox3, *GroupBox4, *GroupBox5, *GroupBox6, *GroupBox7, *GroupBox8;
    QListWidget *ListBox1, *ListBox3, *ListBox5, *ListBox7, *ListBox8, *ListBox9, *ListBox10, *ListBox11,
        *ListBox12, *ListBox13, *ListBox16, *ListBox17;
    QCheckBox* CheckBox13;
    QStatusBar* StatusBar1;
};

// The "Change entries" window's group of existing memories.
struct ChangeEntriesControls : QWidget {
    // The group starts disabled and the boxes unticked, so whatever the test later finds enabled
    // or ticked was set by the view.
    ChangeEntriesControls()
    {
        GroupBox5 = new QGroupBox(QStringLiteral("Existing Memory"), this);
        GroupBox5->setEnabled(false);
        // The loop variable is a reference to the pointer, so each new box is stored in the array
        // itself. Index 0 belongs to memory 1.
        for (QCheckBox*& box : CheckBox)
            box = new QCheckBox(GroupBox5);
    }
    QGroupBox* GroupBox5;
    std::array<QCheckBox*, 10> CheckBox;
};

// Copies pointers only, so the window must outlive the result. All twelve lists are handed over,
// but of the group boxes just 3, 4 and 6; a change to the other three could not come through this
// structure.
AnalysisControls controlsOf(MainWindowControls& w)
{
    AnalysisControls c;
    c.GroupBox3 = w.GroupBox3;
    c.GroupBox4 = w.GroupBox4;
    c.GroupBox6 = w.GroupBox6;
    c.ListBox1 = w.ListBox1;
    c.ListBox3 = w.ListBox3;
    c.ListBox5 = w.ListBox5;
    c.ListBox7 = w.ListBox7;
    c.ListBox8 = w.ListBox8;
    c.ListBox9 = w.ListBox9;
    c.ListBox10 = w.ListBox10;
    c.ListBox11 = w.ListBox11;
    c.ListBox12 = w.ListBox12;
    c.ListBox13 = w.ListBox13;
    c.ListBox16 = w.ListBox16;
    c.ListBox17 = w.ListBox17;
    c.CheckBox13 = w.CheckBox13;
    c.StatusBar1 = w.StatusBar1;
    return c;
}

// Runs analyser and view in turn over one window: a compact run that must change nothing, a run
// with the second window still hidden, a run with it shown, and a bank that does not exist. The
// controls keep their state from one run to the next, so the order of these steps matters.
TEST(AnalysisView, MainWindowShowsTheAnalysersOutput)
{
    test::TempHome home;
    test::ScriptedMessages messages;
    foundation::LanguageTexts texts;
    // The English texts are loaded and handed to the messages before anything is shown, since the
    // note at the end is compared with its English wording.
    texts.load(QStringLiteral("EN"));
    messages.setTexts(&texts);
    MainWindowControls w;
    const Catalogues catalogues = Catalogues::builtIn();
    BankAnalyzer analyzer(catalogues);

    // All 35 steps are set, here to memory 1, and the end action 0 follows when the bank is built.
    // A sequence without a gap is the case that puts "Reg. Sequ: Stop" into the status bar.
    QByteArray all;
    for (int i = 0; i < 35; ++i)
        all += char(0);
    // Memory 1 holds a MIDI link, a voice and a text link, memory 2 little more than its name, and
    // the third is added empty. That gives one line in each of the lists checked below and two
    // memories that count as existing.
    const QByteArray bank = BankBuilder::tyros()
                                .withSequence(all + char(0))
                                .memory({bankNameItem("One"), bankTextItem(5, "D:/MIDI/a.mid"),
                                         bankItem(11, QByteArray::fromHex("7f000000000064007f")),
                                         bankItem(28, QByteArray::fromHex("0000000000")),
                                         bankTextItem(57, "D:/TXT/a.txt")})
                                .memory({bankNameItem("Two"), bankItem(28, QByteArray::fromHex("0000000000"))})
                                .memory()
                                .build();
    const QString file = home.file(QStringLiteral("BANK.RGT"));
    test::writeFileBytes(file, bank);

    AnalyzerSettings settings;
    settings.ProgramDir = home.path();
    settings.CompactLayout = w.CompactLayout;
    // This line stands in for the output of an earlier bank. It must survive the compact run,
    // which does not analyse, and be gone after the full one.
    w.ListBox1->addItem(QStringLiteral("old line"));
    AnalysisRun run = analyzer.AnalyzeBankFile(file, 0, settings);
    ShowBankAnalysis(analyzer.state(), run, controlsOf(w));
    if (w.CompactLayout) {
        EXPECT_FALSE(run.ran);
        EXPECT_EQ(items(w.ListBox1), QStringList{QStringLiteral("old line")});
    }

    ChangeEntriesControls form11;
    // Memory 3 is ticked beforehand although the bank has nothing in it, so that the later check
    // proves boxes are cleared as well as set.
    form11.CheckBox[2]->setChecked(true);
    ExistingMemoryControls changeEntries{&form11, form11.GroupBox5, form11.CheckBox};
    // A hidden "Change entries" window is left alone.
    settings.CompactLayout = false;
    run = analyzer.AnalyzeBankFile(file, 0, settings);
    // The second window has not been shown yet, so its group must still be disabled after this
    // call, although the analysis itself ran.
    ShowBankAnalysis(analyzer.state(), run, controlsOf(w), &changeEntries);
    EXPECT_FALSE(form11.GroupBox5->isEnabled());
    form11.show();

    // Ticked by hand, so that finding it unticked and disabled further down is the work of the
    // view and not the starting state.
    w.CheckBox13->setChecked(true);
    settings.CompactLayout = false;
    run = analyzer.AnalyzeBankFile(file, 0, settings);
    ShowBankAnalysis(analyzer.state(), run, controlsOf(w), &changeEntries);

    // The lines begin with the memory number, and the "old line" is gone because the list is
    // refilled rather than added to.
    EXPECT_EQ(items(w.ListBox1), QStringList{QStringLiteral("1 D:/MIDI/a.mid")});
    EXPECT_EQ(items(w.ListBox8), QStringList{QStringLiteral("1 D:/TXT/a.txt")});
    EXPECT_EQ(items(w.ListBox11), QStringList{QStringLiteral("1*GrandPiano [Gm&XgPiano]")});
    EXPECT_EQ(w.ListBox5->count(), 0);
    EXPECT_EQ(w.GroupBox3->title(), QStringLiteral("Memory Tyros 1"));
    EXPECT_EQ(w.GroupBox4->title(), QStringLiteral("External MIDI file"));
    EXPECT_EQ(w.GroupBox6->title(), QStringLiteral("External audio file"));
    // The list without entries has a grey background, the one with a line a light blue one.
    EXPECT_EQ(w.ListBox5->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(w.ListBox1->palette().color(QPalette::Base), QColor(0xAE, 0xD5, 0xFF));
    EXPECT_FALSE(w.CheckBox13->isChecked());
    EXPECT_FALSE(w.CheckBox13->isEnabled());
    // The window is never shown, so isVisible() would be false for every control in it. isHidden()
    // is true only for a control that was itself hidden, which is what has to be proved here.
    EXPECT_TRUE(w.ListBox7->isHidden());
    EXPECT_EQ(w.StatusBar1->currentMessage(), QStringLiteral("Reg. Sequ: Stop"));
    EXPECT_TRUE(form11.GroupBox5->isEnabled());
    EXPECT_TRUE(form11.CheckBox[0]->isChecked());
    EXPECT_TRUE(form11.CheckBox[1]->isChecked());
    // The tick set by hand is removed, because the third memory was added without any items.
    EXPECT_FALSE(form11.CheckBox[2]->isChecked());
    EXPECT_FALSE(form11.CheckBox[3]->isChecked());

    // A missing bank empties the lists and is told in a timed note.
    run = analyzer.AnalyzeBankFile(home.file(QStringLiteral("GONE.RGT")), 0, settings);
    // The call leaves out the optional second window, and the lists are cleared even though there
    // was no bank to read.
    ShowBankAnalysis(analyzer.state(), run, controlsOf(w));
    ShowAnalysisMessage(messages, &w, run);
    EXPECT_EQ(w.ListBox1->count(), 0);
    // Stops the test if there is not exactly one message, since the checks below read the first
    // record. It also shows that the earlier runs told the user nothing.
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].routine, QStringLiteral("ShowTimedNote"));
    EXPECT_EQ(messages.records()[0].ms, 2000);
    // Trimmed before comparing, so blanks or line breaks around the text make no difference.
    EXPECT_EQ(messages.records()[0].text.trimmed(), QStringLiteral("File not found: ") + home.file(QStringLiteral("GONE.RGT")));
}

} // namespace
} // namespace brenkolt::bank::ui
