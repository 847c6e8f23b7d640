// The main window's detail layout, its voice view and Data group over a bank
// analysed by the real analyser, and the help tree with its picture window.

#include "app/ui/tform23.h"
#include "bank/bank_analyzer.h"
#include "bank/ui/analysis_view.h"
#include "foundation/last_config.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/support/bank_builder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTreeWidget>

namespace brenkolt::test {
namespace {

// Two digits make one byte. Literals split as in "5f" "0000" are joined before fromHex sees them;
// the split just makes one byte stand out to the reader.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// A Genos bank: memory 1 links MIDI songs A and B with a tempo above 500, a
// style with tempo and split points, voices and part switches; memory 2 a
// style ending without tempo; memory 3 an audio song A with a time stretch.
QByteArray genosBank()
{
    // The order of the memory calls gives the numbers the lists show, as in "1 D:/SONG/a.mid" and
    // "3 D:/SONG/c.wav". Several bytes come back in the tests: 4d of item 4 is the volume 77, 01ff
    // and 0082 of item 41 are the tempos 511 and 130, and 5f in memory 3 is the stretch 95. Memory
    // 2 has no item 41 and so no tempo, and its item 7 holds zeros where memory 1 has the splits
    // 36 37. Changing a byte here means changing the expected values below.
    return BankBuilder::genos()
        .memory({bankNameItem("Dancing Queen"),
                 // ACMP on, Intro_1, splits 54 / 55, Single Finger, Main_B, synchro start on, bass flags.
                 bankItem(4, hex("4d0000")),
                 bankItem(7, hex("01077f0000003637010901000000000101")),
                 bankItem(10, hex("007f7f00000000000000" "48")),
                 bankItem(11, hex("7f000000000064007f")),
                 bankItem(13, hex("7f000000000000")),
                 bankItem(19, hex("7f000001000050007f")),
                 bankItem(30, hex("007f00000000000000000000" "02")),
                 bankItem(36, hex("000050000000000000000000000000000000" "0000")),
                 bankItem(38, hex("7f0000")),
                 bankItem(41, hex("000001ff0082")),
                 bankTextItem(100, "D:/SONG/a.mid"),
                 bankTextItem(101, "D:/SONG/b.mid"),
                 bankItem(102, hex("5a000100040000000000500000006400"))})
        .memory({bankNameItem("Waterloo"), bankItem(7, hex("01070122000000000608000100000001" "01"))})
        .memory({bankNameItem("Stretch"), bankTextItem(100, "D:/SONG/c.wav"),
                 bankItem(102, hex("46000000" "5f" "0000000000000000000000"))})
        .build();
}

// Starts the program on configuration 1 with the bank above as one of its files. The helpers reach
// controls by object name, and the tests call the window's handlers directly instead of sending
// mouse events.
class RegistrationPanels : public ProgramWiring {
protected:
    void SetUp() override
    {
        writeConfigurationWithSongs(1);
        // The second configuration is there for the test that switches to it; the bank file is
        // written under Usb1 alone.
        writeConfigurationWithSongs(2);
        writeFileBytes(home.path() + QStringLiteral("Usb1/Bank/Pop/Abba.S917.RGT"), genosBank());
        // Written before startProgram, so that the program comes up on configuration 1, where the
        // Abba bank lies.
        foundation::writeLastConfig(home.path(), 1);
        startProgram();
        openSongTable();
    }

    // The name must belong to a control of type T below the main window. A wrong one is reported
    // by name, but the null pointer still goes back to the caller, because gtest's ASSERT macros
    // can't be used in a function that returns a value.
    template <class T>
    T* control(const char* name)
    {
        T* c = main().findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QString title(const char* box) { return control<QGroupBox>(box)->title(); }
    // Line edits, labels and buttons, check boxes included, share this reader: the lookup goes by
    // type as well as name, so the first kind that matches supplies the text.
    QString text(const char* name)
    {
        if (auto* edit = main().findChild<QLineEdit*>(QLatin1String(name)))
            return edit->text();
        if (auto* label = main().findChild<QLabel*>(QLatin1String(name)))
            return label->text();
        if (auto* button = main().findChild<QAbstractButton*>(QLatin1String(name)))
            return button->text();
        // A missing control yields a text that no expectation contains, so the comparison fails
        // and shows the name instead of crashing.
        return QStringLiteral("no control ") + QLatin1String(name);
    }
    // Asks for the control's own hidden flag and not isVisible(), which would also be false
    // whenever a parent is not on screen.
    bool shown(const char* name) { return !control<QWidget>(name)->isHidden(); }
    bool ticked(const char* name) { return control<QCheckBox>(name)->isChecked(); }
    int position(const char* name) { return control<QSlider>(name)->value(); }

    // Unfolds the window and clicks Abba's bank row, which analyses the bank.
    void unfoldOnAbba()
    {
        // This handler toggles the layout, so the helper must start from the collapsed window;
        // called on an unfolded one it would collapse it.
        main().BitBtn1Click();
        clickRow(0);
    }
    void clickRow(int row)
    {
        songdb::ui::SongGrid& grid = *main().songGrid();
        // The row is made current before the click handler runs, as a real click would do it, so
        // that both agree on the row.
        grid.setCurrentIndex(grid.model()->index(row, 1));
        grid.DBGrid1CellClick(grid.model()->index(row, 1));
    }
    // Finds the row by its whole text, memory number included. Without a match it records a
    // failure and returns -1, which ShowLinkedFileData treats as no item chosen, so the window
    // keeps its old data.
    int itemOf(const char* list, const char* text)
    {
        const auto* l = control<QListWidget>(list);
        for (int i = 0; i < l->count(); ++i) {
            if (l->item(i)->text() == QLatin1String(text))
                return i;
        }
        ADD_FAILURE() << list << " holds no " << text;
        return -1;
    }
    // Reads the analyser's live state at each call, which is how a test sees a value that the
    // window has written back.
    const bank::BankAnalysis& analysis() { return session->analyzer().state(); }
    QColor base(const char* list) { return control<QWidget>(list)->palette().color(QPalette::Base); }
    // Settings keep red in the lowest byte and blue in the third: 0x123456 becomes red 0x56, green
    // 0x34, blue 0x12. Passing the number straight to QColor would swap red and blue.
    static QColor colour(quint32 bbggrr)
    {
        return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
    }
};

TEST_F(RegistrationPanels, UnfoldingAndCollapsingAlsoFromTheVoiceView)
{
    EXPECT_TRUE(main().CompactLayout) << "the window starts collapsed";
    EXPECT_EQ(main().clientHeight(), app::ui::TForm2::kMainHeight);
    EXPECT_FALSE(shown("Button2"));

    unfoldOnAbba();
    EXPECT_FALSE(main().CompactLayout);
    EXPECT_EQ(main().clientHeight(), 733);
    EXPECT_EQ(text("BitBtn1"), QStringLiteral("Collaps"));
    // The caption names the view that a click leads to, not the one shown: "Voice" stands for the
    // link view being open, "Style" for the voice view.
    EXPECT_EQ(text("Button2"), QStringLiteral("Voice"));
    for (const char* box : {"GroupBox4", "GroupBox5", "GroupBox6", "GroupBox7", "GroupBox8", "GroupBox11", "GroupBox1"})
        EXPECT_TRUE(shown(box)) << box;
    EXPECT_EQ(base("ListBox3"), colour(settings().colours.ColorStyleWindow));
    EXPECT_EQ(title("GroupBox3"), QStringLiteral("Memory Genos 1"));
    EXPECT_EQ(title("GroupBox4"), QStringLiteral("Song A"));

    main().Button2Click();
    EXPECT_TRUE(main().VoiceViewActive);
    EXPECT_TRUE(main().showsVoices);
    EXPECT_EQ(text("Button2"), QStringLiteral("Style"));
    // The voice view reuses the boxes of the link view: Song A's box takes Left, Song B's takes
    // Right 1 and the style's takes Right 2. GroupBox7 has no voice to show and is hidden.
    EXPECT_EQ(title("GroupBox4"), QStringLiteral("Voice Left"));
    EXPECT_EQ(title("GroupBox6"), QStringLiteral("Voice right 1"));
    EXPECT_EQ(title("GroupBox5"), QStringLiteral("Voice right 2"));
    EXPECT_EQ(title("GroupBox8"), QStringLiteral("Voice right 3"));
    EXPECT_FALSE(shown("GroupBox7"));
    EXPECT_TRUE(shown("ListBox10"));
    EXPECT_FALSE(shown("ListBox1"));
    EXPECT_FALSE(control<QCheckBox>("CheckBox13")->isEnabled());
    // The Data group's check boxes are shared too. Their captions change with the view, so a tick
    // means something only together with the caption.
    EXPECT_EQ(text("CheckBox2"), QStringLiteral("Harmony"));
    EXPECT_EQ(text("CheckBox7"), QStringLiteral("Variation"));
    EXPECT_FALSE(shown("CheckBox1"));
    EXPECT_TRUE(shown("Edit20"));
    EXPECT_FALSE(shown("TrackBar2"));
    EXPECT_EQ(title("GroupBox11"), QStringLiteral(" Voice Data "));

    // Collapsing in the voice view keeps it; unfolding comes back in the link view.
    main().BitBtn1Click();
    EXPECT_TRUE(main().CompactLayout);
    EXPECT_TRUE(main().VoiceViewActive);
    EXPECT_EQ(main().clientHeight(), app::ui::TForm2::kMainHeight);
    // Puts a foreign colour on the list while the window is collapsed. The colour check after
    // unfolding can then pass only if unfolding paints the list again.
    bank::ui::setListColour(control<QListWidget>("ListBox1"), 0x123456);
    main().BitBtn1Click();
    EXPECT_FALSE(main().VoiceViewActive);
    EXPECT_FALSE(main().showsVoices);
    EXPECT_EQ(text("Button2"), QStringLiteral("Voice"));
    EXPECT_FALSE(shown("ListBox10"));
    EXPECT_TRUE(shown("ListBox1"));
    EXPECT_TRUE(shown("GroupBox7"));
    EXPECT_EQ(title("GroupBox4"), QStringLiteral("Song A"));
    EXPECT_EQ(title("GroupBox6"), QStringLiteral("Song B"));
    EXPECT_EQ(title("GroupBox5"), QStringLiteral("Int/External style"));
    EXPECT_EQ(base("ListBox1"), colour(settings().colours.ColorStyleWindow));
    EXPECT_TRUE(control<QCheckBox>("CheckBox13")->isEnabled());
    EXPECT_TRUE(shown("GroupBox11"));
    EXPECT_FALSE(shown("Edit6")) << "an empty split zone lies over the Data group's bar";
}

TEST_F(RegistrationPanels, AConfigurationSwitchLeavesTheVoiceView)
{
    unfoldOnAbba();
    main().Button2Click();
    ASSERT_TRUE(shown("ListBox10"));

    // Entries count from 0, so entry 1 is configuration 2 and the database folder moves from Usb1
    // to Usb2.
    main().comboBox1()->setCurrentIndex(1);
    main().ComboBox1Change();

    EXPECT_EQ(settings().setup.dbFolder, home.path() + QStringLiteral("Usb2/DB"));
    EXPECT_FALSE(shown("ListBox10"));
    EXPECT_EQ(text("Button2"), QStringLiteral("Voice"));
    EXPECT_FALSE(main().VoiceViewActive);
}

TEST_F(RegistrationPanels, LinkedFileDataOfEachList)
{
    unfoldOnAbba();
    // Memory 1 is row 0 of this table. The value must be above 500 at the start, or the song A
    // step below would not show the cut to 0.
    ASSERT_EQ(analysis().MemorySongTempo[0][1], 511);

    // Song B's MIDI tempo is shown as it stands.
    main().ShowLinkedFileData(5, itemOf("ListBox5", "1 D:/SONG/b.mid"));
    EXPECT_EQ(title("GroupBox11"), QStringLiteral("Song B Midi Mem:1 ACMP On"));
    EXPECT_EQ(text("Label18"), QStringLiteral("Tempo"));
    EXPECT_EQ(text("Label2"), QStringLiteral("511"));
    EXPECT_EQ(analysis().MemorySongTempo[0][1], 511);
    EXPECT_EQ(position("TrackBar1"), 77) << "a MIDI song B takes the volume of item 4";

    // Song A's tempo over 500 reads 0 and is written back as 0.
    main().ShowLinkedFileData(1, itemOf("ListBox1", "1 D:/SONG/a.mid"));
    EXPECT_EQ(title("GroupBox11"), QStringLiteral("Song A Midi Mem:1 ACMP On"));
    EXPECT_EQ(analysis().MemorySongTempo[0][1], 0);
    EXPECT_FALSE(shown("TrackBar2")) << "a tempo of 0 leaves the scale hidden";
    EXPECT_EQ(position("TrackBar1"), 77);
    EXPECT_TRUE(shown("CheckBox10"));
    EXPECT_EQ(text("CheckBox10"), QStringLiteral("Single Finger M.Bass"));

    main().ShowLinkedFileData(1, itemOf("ListBox1", "3 D:/SONG/c.wav"));
    EXPECT_EQ(title("GroupBox11"), QStringLiteral("Song A Audio Mem:3")) << "ACMP not set appends nothing";
    EXPECT_EQ(text("Label18"), QStringLiteral("Stretch"));
    // The stretch is the byte 5f of memory 3's item 102, which is 95. For an audio song the scale
    // runs from 70 to 160, and the labels at its ends follow.
    EXPECT_EQ(position("TrackBar2"), 95);
    EXPECT_EQ(control<QSlider>("TrackBar2")->minimum(), 70);
    EXPECT_EQ(control<QSlider>("TrackBar2")->maximum(), 160);
    EXPECT_EQ(text("Label19"), QStringLiteral("160"));
    EXPECT_EQ(text("Label20"), QStringLiteral("70"));
    EXPECT_EQ(control<QLabel>("Label20")->x(), 106);
    EXPECT_EQ(control<QLabel>("Label21")->y(), 65);

    // The style of memory 1: its parts, tempo and volume.
    const auto* styles = control<QListWidget>("ListBox3");
    ASSERT_GE(styles->count(), 2);
    // The style comes after the audio song on purpose: the scale's upper end must return from 160
    // to 500 and Label21 must move back from 65 to 46.
    main().ShowLinkedFileData(3, 0);
    EXPECT_EQ(title("GroupBox11"), QStringLiteral("Style Mem:1 ACMP On"));
    EXPECT_EQ(text("Label2"), QStringLiteral("130"));
    EXPECT_EQ(position("TrackBar2"), 130);
    EXPECT_EQ(text("Label19"), QStringLiteral("500"));
    EXPECT_EQ(control<QLabel>("Label21")->y(), 46);
    // A box names the exact section when the memory selects one, as with Intro_1 and Main_B, and
    // keeps its general caption otherwise. "End" is plain here and becomes "End_3" for memory 2.
    const char* captions[7] = {"SyStop", "Intro_1", "Main_B", "FillIn", "End", "Break", "SyStart"};
    const bool ticks[7] = {false, true, true, false, false, false, true};
    for (int i = 0; i < 7; ++i) {
        const QByteArray name = "CheckBox" + QByteArray::number(i + 1);
        EXPECT_EQ(text(name.constData()), QLatin1String(captions[i])) << name.constData();
        EXPECT_EQ(ticked(name.constData()), ticks[i]) << name.constData();
        EXPECT_TRUE(control<QCheckBox>(name.constData())->isEnabled()) << name.constData();
    }
    EXPECT_TRUE(control<QWidget>("ListBox3")->toolTip().isEmpty());

    // Memory 2: an ending, ACMP not set, no tempo.
    main().ShowLinkedFileData(3, 1);
    EXPECT_EQ(title("GroupBox11"), QStringLiteral("Style Mem:2"));
    EXPECT_EQ(text("Label2"), QStringLiteral("No "));
    // A QSlider holds its value within its range, so a position of 0 also shows that the lower end
    // of 70 from the audio song is gone.
    EXPECT_EQ(position("TrackBar2"), 0);
    EXPECT_EQ(text("CheckBox5"), QStringLiteral("End_3"));
    EXPECT_TRUE(ticked("CheckBox5"));
    EXPECT_TRUE(ticked("CheckBox1")) << "synchro stop";
    EXPECT_EQ(text("CheckBox10"), QStringLiteral("Fingered On Bass M.Bass"));

    ASSERT_GE(control<QListWidget>("ListBox9")->count(), 1);
    main().ShowLinkedFileData(9, 0);
    EXPECT_EQ(title("GroupBox11"), QStringLiteral("Mpad  Mem:1 ACMP On"));
    EXPECT_EQ(position("TrackBar1"), 0x50);
    EXPECT_EQ(text("Label2"), QStringLiteral("130"));
    // The boxes that the style enabled are switched off again for a multi pad; CheckBox2 stands
    // for them here.
    EXPECT_FALSE(control<QCheckBox>("CheckBox2")->isEnabled());

    // No item chosen: nothing changes.
    main().ShowLinkedFileData(9, -1);
    EXPECT_EQ(title("GroupBox11"), QStringLiteral("Mpad  Mem:1 ACMP On"));
}

// ShowVoiceData takes the list number, 10 to 13 for Left, Right 1, Right 2 and Right 3, and a
// memory number counted from 1. ShowLinkedFileData differs: its second argument is a row of the
// list, counted from 0.
TEST_F(RegistrationPanels, VoiceDataOfEachPartAndTheResetRestState)
{
    unfoldOnAbba();
    main().Button2Click();
    struct Case {
        int list;
        const char* caption;
        int volume;
        bool ticks[7];
        const char* effect;
    };
    // Initial touch and sustain are set for every part; Left and Right 1 are
    // mono, Right 1 has DSP, Right 3 one insertion effect.
    const Case cases[] = {
        {10, "Voice L Mem: 1 ACMP On", 0x50, {false, true, true, true, true, false, false}, "0"},
        {11, "Voice R1 Mem: 1 ACMP On", 0x64, {false, true, true, true, true, true, false}, "0"},
        {12, "Voice R2 Mem: 1 ACMP On", 0, {false, true, true, true, false, false, false}, "0"},
        {13, "Voice R3 Mem: 1 ACMP On", 0, {false, true, true, true, false, false, false}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // The reset comes first so that ticks of the previous part, such as Right 1's DSP, can't
        // pass for this one's. It also clears the split zones and the shown memory, so
        // ShowSplitPoints has to follow it.
        main().ResetVoiceDataGroup();
        main().ShowSplitPoints(1);
        main().ShowVoiceData(c.list, 1);
        EXPECT_EQ(title("GroupBox11"), QLatin1String(c.caption));
        EXPECT_EQ(position("TrackBar1"), c.volume);
        EXPECT_EQ(text("Label24"), QString::number(c.volume));
        for (int i = 0; i < 7; ++i) {
            const QByteArray name = "CheckBox" + QByteArray::number(i + 1);
            EXPECT_EQ(ticked(name.constData()), c.ticks[i]) << name.constData();
        }
        EXPECT_EQ(text("Edit20"), QLatin1String(c.effect));
        EXPECT_FALSE(shown("CheckBox10")) << "the voice view never shows the fingering";
    }
    EXPECT_EQ(main().ShownMemoryNo, 1);
    EXPECT_TRUE(shown("Edit5"));

    main().ResetVoiceDataGroup();
    EXPECT_EQ(main().ShownMemoryNo, 0);
    EXPECT_EQ(text("Edit9"), QStringLiteral("Split points"));
    // The reset alone writes the title without a blank at the end; entering the voice view or
    // clicking the grid leaves one there. The two texts tell the states apart.
    EXPECT_EQ(title("GroupBox11"), QStringLiteral(" Voice Data"));
    EXPECT_EQ(text("Label24"), QStringLiteral("0"));
    for (const char* zone : {"Edit5", "Edit6", "Edit7", "Edit8"}) {
        EXPECT_FALSE(shown(zone)) << zone;
        EXPECT_TRUE(text(zone).isEmpty()) << zone;
    }
    EXPECT_EQ(control<QLineEdit>("Edit7")->geometry(), QRect(74, 131, 62, 17));
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(ticked(("CheckBox" + QByteArray::number(i)).constData()));
    EXPECT_TRUE(shown("GroupBox11"));

    // Memory -1 changes nothing.
    main().ShowVoiceData(11, -1);
    EXPECT_EQ(title("GroupBox11"), QStringLiteral(" Voice Data"));
}

TEST_F(RegistrationPanels, AGridClickInTheVoiceViewRefreshesTheVoiceData)
{
    unfoldOnAbba();
    main().Button2Click();
    main().ShowSplitPoints(1);
    // Right 1 is chosen because it ticks CheckBox6, which the grid click must clear again.
    main().ShowVoiceData(11, 1);
    ASSERT_EQ(title("GroupBox11"), QStringLiteral("Voice R1 Mem: 1 ACMP On"));

    clickRow(0);

    EXPECT_EQ(main().ShownMemoryNo, 0) << "the click resets the Data group first";
    EXPECT_EQ(title("GroupBox11"), QStringLiteral(" Voice Data "));
    // The box is ticked although no memory counts as shown: after the reset the click fills in the
    // bank's data again. CheckBox6 stays clear, since that tick belonged to Right 1.
    EXPECT_TRUE(ticked("CheckBox2")) << "memory 1's harmony";
    EXPECT_FALSE(ticked("CheckBox6"));
}

TEST_F(RegistrationPanels, SplitPointsOfTheAnalysedBank)
{
    unfoldOnAbba();
    main().ShowSplitPoints(1);
    EXPECT_EQ(main().ShownMemoryNo, 1);
    // Edit9 is the message line of the split display: "Split points" at rest, empty while zones
    // are shown, and "No data available" when the memory has none.
    EXPECT_TRUE(text("Edit9").isEmpty());
    EXPECT_TRUE(shown("Edit5"));
    // The split at note 54 reads F#2 because note 60 is named C3 here: C2 is 48, and six semitones
    // above it lies F#.
    EXPECT_TRUE(text("Edit5").endsWith(QStringLiteral("F#2"))) << text("Edit5").toStdString();
    EXPECT_EQ(control<QLineEdit>("Edit5")->palette().color(QPalette::Base), QColor(0, 0xFF, 0));

    // Asked for straight after memory 1, so the zones that were just shown must disappear and not
    // merely stay hidden.
    main().ShowSplitPoints(2);
    EXPECT_EQ(text("Edit9"), QStringLiteral("No data available"));
    EXPECT_EQ(control<QLineEdit>("Edit9")->palette().color(QPalette::Base), QColor(0xFF, 0, 0));
    for (const char* zone : {"Edit5", "Edit6", "Edit7", "Edit8"})
        EXPECT_FALSE(shown(zone)) << zone;
}

// Starts the program over a small help folder in two languages. The tests open and close the tree
// with Button20Click, which toggles it, and compare its content as plain lines.
class HelpTree : public ProgramWiring {
protected:
    void SetUp() override
    {
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        // The names are written out of order, with b.jpg before a.jpg and Setup before Main, so
        // that the expected list proves the sorting. One picture lies in the top folder, one two
        // folders deep, and one has its extension in capitals.
        for (const char* picture : {"Help/EN/root.jpg", "Help/EN/Setup/b.jpg", "Help/EN/Setup/a.jpg",
                                    "Help/EN/Setup/Ports/ports.JPG", "Help/EN/Main/grid.jpg", "Help/DE/Start/start.jpg"})
            writePicture(QLatin1String(picture));
        // Lies beside grid.jpg and must not appear in the tree, which lists pictures only.
        home.write(QStringLiteral("Help/EN/Main/readme.txt"), "no picture");
        startProgram();
        openSongTable();
    }
    void writePicture(const QString& relative)
    {
        // QImage::save doesn't create folders, so the path is made first.
        QDir().mkpath(QFileInfo(home.file(relative)).path());
        // The help window test expects this size of 40 by 30 both for the picture and for the
        // window around it.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(home.file(relative), "JPG")) << relative.toStdString();
    }
    QTreeWidget& tree() { return *main().findChild<QTreeWidget*>(QStringLiteral("TreeView1")); }
    // Flattens the tree to one line per item, pictures indented by two blanks. Two levels are
    // enough, because a nested folder gets a heading of its own, such as [Setup\Ports], instead of
    // a place below its parent.
    QStringList treeLines()
    {
        QStringList lines;
        for (int i = 0; i < tree().topLevelItemCount(); ++i) {
            QTreeWidgetItem* heading = tree().topLevelItem(i);
            lines << heading->text(0);
            for (int j = 0; j < heading->childCount(); ++j)
                lines << QStringLiteral("  ") + heading->child(j)->text(0);
        }
        return lines;
    }
    QPushButton* button(const char* name) { return main().findChild<QPushButton*>(QLatin1String(name)); }
};

TEST_F(HelpTree, OpensInThePlaceOfTheGridAndGivesTheKeyboardBack)
{
    // The button's caption names the language it would change to, and the help opens in the other
    // one: "German" gives the EN folder, "Englisch" gives DE.
    button("ToggleBox3")->setText(QStringLiteral("German"));
    // Shows the keyboard first, so that the help has one to hide. "KeyOff" is the caption while it
    // is visible.
    main().Button11Click();
    ASSERT_EQ(button("Button11")->text(), QStringLiteral("KeyOff"));

    main().Button20Click();

    EXPECT_EQ(main().HelpLanguage, QStringLiteral("EN"));
    EXPECT_EQ(treeLines(), (QStringList{QStringLiteral("[\\]"), QStringLiteral("  root.jpg"), QStringLiteral("[Main]"),
                                        QStringLiteral("  grid.jpg"), QStringLiteral("[Setup]"),
                                        QStringLiteral("  a.jpg"), QStringLiteral("  b.jpg"),
                                        QStringLiteral("[Setup\\Ports]"), QStringLiteral("  ports.JPG")}));
    EXPECT_FALSE(tree().isHidden());
    EXPECT_EQ(tree().geometry(), main().songGrid()->geometry());
    EXPECT_EQ(button("Button20")->text(), QStringLiteral("X"));
    // This flag remembers that the help hid the keyboard, so that closing brings it back. The
    // keyboard button is disabled meanwhile, which keeps the two from getting out of step.
    EXPECT_TRUE(main().KeyboardHiddenByHelp);
    EXPECT_EQ(button("Button11")->text(), QStringLiteral("KeyOn"));
    EXPECT_FALSE(button("Button11")->isEnabled());
    EXPECT_TRUE(main().findChild<QWidget*>(QStringLiteral("DBNavigator1"))->isHidden());
    EXPECT_TRUE(button("BitBtn9")->isHidden());
    EXPECT_FALSE(button("ToggleBox3")->isHidden());
    EXPECT_EQ(button("ToggleBox3")->pos(), QPoint(5, button("BitBtn9")->y()));

    // A nested folder's picture opens in the help window.
    tree().setCurrentItem(tree().topLevelItem(3)->child(0));
    main().TreeView1Click();
    app::ui::TForm23& help = *windows->Form23;
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Brenkolt Help  >> ports.JPG <<"));
    EXPECT_EQ(help.Image1->picture().size(), QSize(40, 30));
    EXPECT_EQ(help.size(), QSize(40, 30));

    // A heading closes the help window.
    tree().setCurrentItem(tree().topLevelItem(2));
    main().TreeView1Click();
    EXPECT_FALSE(help.isVisible());

    main().Button20Click();
    EXPECT_TRUE(tree().isHidden());
    // Closing empties the tree as well as hiding it, so the next opening starts from the folder's
    // content at that time.
    EXPECT_EQ(tree().topLevelItemCount(), 0);
    EXPECT_EQ(button("Button20")->text(), QStringLiteral("?"));
    EXPECT_EQ(button("Button11")->text(), QStringLiteral("KeyOff")) << "the keyboard comes back";
    EXPECT_TRUE(button("Button11")->isEnabled());
    EXPECT_FALSE(main().KeyboardHiddenByHelp);
    EXPECT_FALSE(main().findChild<QWidget*>(QStringLiteral("DBNavigator1"))->isHidden());
    EXPECT_FALSE(button("BitBtn9")->isHidden());
}

TEST_F(HelpTree, TheGermanPicturesAndAMissingHelpFolder)
{
    button("ToggleBox3")->setText(QStringLiteral("Englisch"));
    main().Button20Click();
    EXPECT_EQ(main().HelpLanguage, QStringLiteral("DE"));
    EXPECT_EQ(treeLines(), (QStringList{QStringLiteral("[Start]"), QStringLiteral("  start.jpg")}));
    EXPECT_EQ(button("Button11")->text(), QStringLiteral("KeyOn"));
    tree().setCurrentItem(tree().topLevelItem(0)->child(0));
    main().TreeView1Click();
    EXPECT_TRUE(windows->Form23->isVisible());
    EXPECT_EQ(windows->Form23->windowTitle(), QStringLiteral("Brenkolt Help  >> start.jpg <<"));
    main().Button20Click();
    // The keyboard was hidden before the help opened, so closing must not show it; only a keyboard
    // that the help itself hid comes back.
    EXPECT_EQ(button("Button11")->text(), QStringLiteral("KeyOn")) << "a hidden keyboard stays hidden";

    // Removed while the tree is closed. The next opening still shows the tree, now empty, and the
    // one after that closes it as usual.
    ASSERT_TRUE(QDir(home.file(QStringLiteral("Help"))).removeRecursively());
    main().Button20Click();
    EXPECT_FALSE(tree().isHidden());
    EXPECT_EQ(tree().topLevelItemCount(), 0);
    main().Button20Click();
    EXPECT_TRUE(tree().isHidden());
}

TEST_F(HelpTree, HoverHeightsAndThePictureWindowsPlace)
{
    for (const char* name : {"Button20", "Button2"}) {
        QPushButton* b = button(name);
        // Hover events are sent straight to the button, so the test needs no real mouse pointer.
        // sendEvent delivers at once and doesn't take ownership, which is why the event can live
        // on the stack.
        QEvent enter(QEvent::HoverEnter);
        QCoreApplication::sendEvent(b, &enter);
        EXPECT_EQ(b->height(), 35) << name;
        QEvent leave(QEvent::HoverLeave);
        QCoreApplication::sendEvent(b, &leave);
        EXPECT_EQ(b->height(), 27) << name;
    }
    app::ui::TForm23& help = *windows->Form23;
    help.FormCreate(main());
    // The help window starts a third of the main window's width in from its left edge, rounded
    // down by the integer division.
    EXPECT_EQ(help.x(), main().x() + main().width() / 3);
}

} // namespace
} // namespace brenkolt::test
