// The script window's keypads, section tabs, chord keys, vocal-harmony list
// and "Clear Eff." in the program's windows: the keys reach the script, the
// list files are in place from the start, the language switch empties the
// list, and "Clear Eff." finds its file or says where it looked.

#include "foundation/last_config.h"
#include "script/ui/tform16.h"
#include "tests/app/ui/program_wiring_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>

namespace brenkolt::test {
namespace {

QString joined(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n'));
}

TEST_F(ProgramWiring, ScriptWindowKeysWriteIntoTheScript)
{
    writeConfigurationWithSongs(1);
    foundation::writeLastConfig(home.path(), 1);
    startProgram();
    script::ui::TForm16& form = *windows->Form16;
    script::ScriptEditor& editor = form.editor();
    editor.controls.timeSignature.selectText(QStringLiteral("4/4"));

    // The hex keypad types into the field clicked last and returns to its blank tab.
    form.Edit5Click();
    EXPECT_TRUE(form.TabControl1->isVisibleTo(&form));
    ASSERT_EQ(form.TabControl1->count(), 23);
    form.TabControl1->setCurrentIndex(12); // "A"
    form.TabControl1->setCurrentIndex(3);  // "1"
    EXPECT_EQ(form.Edit5->text(), QStringLiteral("A1"));
    EXPECT_EQ(form.TabControl1->currentIndex(), 0);

    // A number field keeps the value within its limits (here the octave of Left).
    auto* octave = new QSpinBox(&form);
    octave->setObjectName(QStringLiteral("SpinEdit7"));
    octave->setRange(-2, 2);
    editor.state.ActiveEditField = 7;
    form.TabControl1->setCurrentIndex(1); // "_"
    form.TabControl1->setCurrentIndex(4); // "2"
    EXPECT_EQ(octave->value(), -2);
    form.TabControl1->setCurrentIndex(19); // "50"
    EXPECT_EQ(octave->value(), 2);
    form.TabControl1->setCurrentIndex(12); // "A"
    EXPECT_EQ(octave->value(), 2);

    // "MFC " shows the section tabs, whose style sections write key pairs.
    form.Button41Click();
    ASSERT_TRUE(form.TabControl4->isVisibleTo(&form));
    form.TabControl4->setCurrentIndex(4); // "Main A"
    EXPECT_TRUE(joined(editor.scriptTable.lines()).contains(QLatin1String("F0 43 7E 00 08 7F F7 \t\t\t\t;Main A  (Key down)")));
    EXPECT_EQ(form.TabControl4->currentIndex(), 0);
    form.TabControl4->setCurrentIndex(23); // "Tab Off"
    EXPECT_FALSE(form.TabControl4->isVisibleTo(&form));
    EXPECT_TRUE(form.TabControl1->isVisibleTo(&form));

    // "Chord Key": the first click only makes the time-mark tables.
    editor.state.TimeMarkTable.clear();
    ASSERT_TRUE(form.Panel1->isVisibleTo(&form));
    form.Panel1Click();
    EXPECT_FALSE(form.TabControl2->isVisibleTo(&form));
    form.Panel1Click();
    ASSERT_TRUE(form.TabControl2->isVisibleTo(&form));
    EXPECT_TRUE(form.TabControl3->isVisibleTo(&form));
    EXPECT_FALSE(form.Panel1->isVisibleTo(&form));
    EXPECT_FALSE(form.GroupBox3->isVisibleTo(&form));
    EXPECT_FALSE(form.Edit4->isVisibleTo(&form));
    EXPECT_TRUE(form.Button38->isVisibleTo(&form));
    EXPECT_TRUE(form.SpinEdit20->isVisibleTo(&form));
    EXPECT_TRUE(form.Label17->isVisibleTo(&form));
    EXPECT_TRUE(form.Edit5->isReadOnly());
    EXPECT_EQ(form.Button22->text(), QStringLiteral("Add chords"));
    EXPECT_FALSE(form.Button1->isEnabled()); // the run controls are locked
    EXPECT_TRUE(form.Button22->isEnabled());

    settings().setup.chordChannel = 3;
    form.TabControl2->setCurrentIndex(2); // C0
    form.TabControl3->setCurrentIndex(2); // Eb0
    form.TabControl2->setCurrentIndex(6); // G0
    EXPECT_EQ(form.Edit5->text(), QStringLiteral("C0-Eb0-G0"));
    EXPECT_EQ(form.TabControl2->currentIndex(), 1);
    EXPECT_EQ(form.TabControl3->currentIndex(), 0);
    editor.scriptTable.clear();
    form.Button22->click();
    EXPECT_TRUE(joined(editor.scriptTable.lines()).contains(QLatin1String("92 18 7F 92 1B 7F 92 1F 7F")));

    // Without a chord channel the key stays selected and only the name is taken.
    settings().setup.chordChannel = 0;
    form.TabControl2->setCurrentIndex(9); // C1
    EXPECT_EQ(form.TabControl2->currentIndex(), 9);
    EXPECT_TRUE(editor.state.ChordNotesOn.isEmpty());

    form.TabControl2->setCurrentIndex(0); // "Exit"
    EXPECT_FALSE(form.TabControl2->isVisibleTo(&form));
    EXPECT_TRUE(form.Panel1->isVisibleTo(&form));
    EXPECT_TRUE(form.GroupBox3->isVisibleTo(&form));
    EXPECT_TRUE(form.Edit4->isVisibleTo(&form));
    EXPECT_FALSE(form.Button38->isVisibleTo(&form));
    EXPECT_FALSE(form.SpinEdit20->isVisibleTo(&form));
    EXPECT_FALSE(form.Edit5->isReadOnly());
    EXPECT_EQ(form.Button22->text(), QStringLiteral("ASCII to HEX"));
    EXPECT_TRUE(form.Button1->isEnabled());
}

TEST_F(ProgramWiring, VocalHarmonyListFromTheSampleFileUntilTheLanguageSwitch)
{
    writeConfigurationWithSongs(1);
    foundation::writeLastConfig(home.path(), 1);
    startProgram();
    for (const char* name : {"GenosVocalHarmony-EN.csv", "GenosVocalHarmony-DE.csv", "T5VocalHarmony-EN.csv",
                             "T5VocalHarmony-DE.csv"})
        EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("WorkSt/VH/") + QLatin1String(name)))) << name;
    script::ui::TForm16& form = *windows->Form16;
    script::ScriptEditor& editor = form.editor();
    editor.controls.timeSignature.selectText(QStringLiteral("4/4"));
    settings().KeyboardIsGenosOrSX = true;

    form.Button50->click();
    ASSERT_TRUE(form.ListBox4->isVisibleTo(&form));
    EXPECT_EQ(form.Button50->text(), QStringLiteral("Close VH"));
    EXPECT_FALSE(form.Button30->isVisibleTo(&form));
    ASSERT_EQ(form.ListBox4->count(), 5);
    EXPECT_EQ(form.ListBox4->item(4)->text(), QStringLiteral("Choir 1:  >>  Soft"));

    form.ListBox4->setCurrentRow(4);
    form.ListBox4DblClick();
    const QString written = joined(editor.scriptTable.lines());
    EXPECT_TRUE(written.contains(QLatin1String("F0 43 10 4C 04 00 00 05 02 F7"))) << qPrintable(written);
    EXPECT_TRUE(written.contains(QLatin1String("F0 43 10 4C 04 00 0C 40 F7"))) << qPrintable(written);
    EXPECT_TRUE(written.contains(QLatin1String("F0 43 10 4C 04 00 76 00 F7"))) << qPrintable(written);

    // The pointer on its way from "VH" to the list keeps it open; elsewhere
    // on the window's free parts it closes the list.
    QWidget* content = form.findChild<QWidget*>(QStringLiteral("ScriptContent"));
    ASSERT_NE(content, nullptr);
    form.show();
    QCoreApplication::processEvents();
    const auto moveTo = [content](QPoint local) {
        QMouseEvent move(QEvent::MouseMove, local, content->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(content, &move);
    };
    moveTo(form.ListBox4->mapTo(content, QPoint(2, form.ListBox4->height() + 2)));
    EXPECT_TRUE(form.ListBox4->isVisibleTo(&form));
    moveTo(QPoint(content->width() - 1, 1));
    EXPECT_FALSE(form.ListBox4->isVisibleTo(&form));
    form.Button50->click();
    ASSERT_TRUE(form.ListBox4->isVisibleTo(&form));
    form.hide();

    form.Button50->click();
    EXPECT_FALSE(form.ListBox4->isVisibleTo(&form));
    EXPECT_EQ(form.Button50->text(), QStringLiteral("VH"));
    EXPECT_TRUE(form.Button30->isVisibleTo(&form));

    main().ToggleBox3Change();
    EXPECT_EQ(form.ListBox4->count(), 0);
    EXPECT_TRUE(editor.vocalHarmony.items().isEmpty());
}

TEST_F(ProgramWiring, ClearEffectsFindsItsFileOrNamesThePath)
{
    writeConfigurationWithSongs(1);
    foundation::writeLastConfig(home.path(), 1);
    startProgram();
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    script::ui::TForm16& form = *windows->Form16;
    const QString path = home.file(QStringLiteral("WorkSt/EffectSet/ClearEffectChorusAll.yms"));

    messages.clear();
    form.Button51->click();
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].routine, QStringLiteral("ShowAlert"));
    EXPECT_EQ(messages.records()[0].text.trimmed(), QStringLiteral("No file found in ") + QDir::toNativeSeparators(path));

    home.write(QStringLiteral("WorkSt/EffectSet/ClearEffectChorusAll.yms"), "00001: F0 7E 7F 09 01 F7\r\n");
    messages.clear();
    form.Button51->click();
    EXPECT_TRUE(messages.records().empty());
}

} // namespace
} // namespace brenkolt::test
