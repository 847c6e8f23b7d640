// Every tool that reads or rewrites a bank, reached through its window over
// the program's real objects, gives on a bank whose texts hold the bank's own
// marker bytes what it gives on the twin with other letters: the whole bank
// written, every memory kept, every length field right, nothing cut.

#include "app/ui/tform2.h"
#include "bank/ui/tform19.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform12.h"
#include "batch/ui/tform21.h"
#include "batch/ui/tform9.h"
#include "foundation/last_config.h"
#include "foundation/ui/db_navigator.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/ui/song_filter_handlers.h"
#include "songdb/ui/song_grid.h"
#include "songdb/ui/tform25.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/control_of.h"
#include "tests/support/evening_bank.h"
#include "tests/support/qt_print.h"
#include "tests/support/tiny_midi.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

namespace brenkolt::test {
namespace {

// The evening bank's name in the song table and on disk (UTF-8 here; the
// bank's own texts are Windows-1252).
const QByteArray kBankName = "Abend \xC3\xBC" "ber & Nacht.RGT";

// The program started over configuration 1, whose song table holds the
// evening bank (or its twin) in "Pop" with its memory rows, a copy of it as a
// source bank and as the default bank, and a MIDI song of the bank's name.
// Each bank gets a program of its own: a tool that ends in Create Database
// restarts the program, and a program asked to end stops its long jobs.
class WalkedBankProgram final : public ProgramWiring {
public:
    explicit WalkedBankProgram(bool markers)
    {
        context.texts.load(QStringLiteral("EN"));
        messages.setTexts(&context.texts);
        writeConfiguration(1);
        createConfigurationFolders(1);
        foundation::writeLastConfig(home.path(), 1);
        const QByteArray bank = eveningBank(markers);
        for (const char* folder : {"Bank/Pop", "Source", "Midi/Pop", "Audio/Pop", "Out", "Letters"})
            QDir().mkpath(usb() + QLatin1String(folder));
        SongTableBuilder songs;
        songs.bank("Pop", kBankName, {"Tr\xC3\xA4ume & Lieder", "Song 2", "Song 3", "Song 4", "Song 5", "Song 6",
                                      "Song 7", "NewRegist", "Song 9", "Stra\xC3\x9F" "e & Mond"});
        QString error;
        EXPECT_TRUE(songs.write(usb() + QStringLiteral("DB"), &error)) << qPrintable(error);
        writeFileBytes(bankPath(), bank);
        writeFileBytes(usb() + QStringLiteral("Source/Quelle.RGT"), bank);
        writeFileBytes(usb() + QStringLiteral("DB/Tag.txt"), "Rock\r\n\r\nBallad\r\nJazz\r\n");
        QDir().mkpath(home.path() + QStringLiteral("WorkSt/DefaultBank"));
        writeFileBytes(home.path() + QStringLiteral("WorkSt/DefaultBank/Default.S917.rgt"), bank);
        writeFileBytes(usb() + QStringLiteral("Midi/Pop/") + QFileInfo(bankPath()).completeBaseName()
                           + QStringLiteral(".mid"),
                       tinyMidiFile(true));
        startOverSongTable();
        foundation::Settings& s = context.settings;
        s.setup.keyboardType = 15; // Genos 1
        s.WorkstationDriveLetter = QLatin1Char('I');
        s.WorkstationMidiDir = QStringLiteral("I:/MIDI");
        s.WorkstationAudioDir = QStringLiteral("I:/Audio");
        s.setup.docFolder = home.path() + QStringLiteral("Doc");
        s.setup.pdfFolder = home.path() + QStringLiteral("Pdf");
        QDir().mkpath(s.setup.docFolder);
        QDir().mkpath(s.setup.pdfFolder);
        settingsFile.SetupFile(QLatin1Char('W'));
        messages.clear();
    }
    ~WalkedBankProgram() override
    {
        // A field of an open tool window that still has the focus would tell
        // its window as the window goes.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
    }
    void TestBody() override {}

    QString usb() const { return home.path() + QStringLiteral("Usb1/"); }
    QString bankPath() const { return usb() + QStringLiteral("Bank/Pop/") + QString::fromUtf8(kBankName); }
    QByteArray bankBytes() const { return readFileBytes(bankPath()); }
    // What the program told the player, one line each, with its own folder
    // as "<home>/".
    QByteArray told() const
    {
        QStringList lines = prompts.boxes;
        for (const QString& text : messages.texts())
            lines << text.trimmed();
        return lines.join(QLatin1Char('\n')).replace(home.path(), QStringLiteral("<home>/")).toUtf8() + '\n';
    }

    template <class T>
    static T& control(QWidget& window, const char* name)
    {
        return *controlOf<T>(window, name);
    }

    // The row of that BANK made current in the grid; a registration's row
    // with the memory rows shown.
    void chooseRow(const QByteArray& name, bool memoryRow = false)
    {
        if (memoryRow)
            main().findChild<QPushButton*>(QStringLiteral("ToggleBox2"))->click();
        platform::dbf::Table& regs = *session->songDatabase().Dbf1();
        ASSERT_TRUE(regs.Locate("BANK", name)) << name.constData();
        const int row = regs.rowOf(regs.RecNo());
        ASSERT_GE(row, 0);
        main().songGrid()->setCurrentIndex(main().songGrid()->model()->index(row, songdb::colBank));
    }

    // The entries of the main window's link lists, one list a line.
    QByteArray linkListEntries()
    {
        QStringList lists;
        for (const char* name : {"ListBox1", "ListBox10", "ListBox3", "ListBox12", "ListBox17", "ListBox5",
                                 "ListBox11", "ListBox8", "ListBox9", "ListBox13", "ListBox16"}) {
            QListWidget& list = *main().findChild<QListWidget*>(QLatin1String(name));
            QStringList entries;
            for (int i = 0; i < list.count(); ++i)
                entries << list.item(i)->text();
            lists << QLatin1String(name) + QStringLiteral(": ") + entries.join(QLatin1Char('|'));
        }
        return lists.join(QLatin1Char('\n')).toUtf8() + '\n';
    }

    // A left click on the grid's cell of the bank's row.
    void clickBankCell()
    {
        chooseRow(kBankName);
        songdb::ui::SongGrid& grid = *main().songGrid();
        const QPoint at = grid.visualRect(grid.currentIndex()).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), grid.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(grid.viewport(), &event);
        }
    }

    // A click on a tag of the tag panel's first list.
    void clickTag(const QString& tag)
    {
        QListWidget& list = *main().findChild<QListWidget*>(QStringLiteral("ListBox14"));
        const QList<QListWidgetItem*> found = list.findItems(tag + QLatin1Char(' '), Qt::MatchStartsWith);
        ASSERT_EQ(found.size(), 1) << qPrintable(tag);
        list.setCurrentItem(found.first());
        emit list.itemClicked(found.first());
    }

    // The song table's rows of a bank file, by its bank row's BSNR: each
    // row's kind, memory and name.
    QByteArray songRowsOf(const QByteArray& bankFile)
    {
        platform::dbf::Table regs(context.settings.setup.dbFolder + QStringLiteral("/regs.dbf"));
        if (!regs.open() || !regs.Locate("BANK", bankFile))
            return "no row of " + bankFile + '\n';
        const QByteArray bsnr = regs.value("BSNR");
        QByteArray rows;
        for (bool more = regs.first(); more && !regs.eof(); more = regs.next()) {
            if (regs.value("BSNR") == bsnr)
                rows += regs.value("REG").trimmed() + ' ' + regs.value("MEM").trimmed() + ' '
                        + regs.value("BANK").trimmed() + '\n';
        }
        return rows;
    }

    // "Convert registrations" of the bank's folder to a model: what it told and
    // the banks it wrote (a bank of eight memories keeps memories 9 and 10 in
    // a second bank).
    QByteArray convertTo(const QString& model)
    {
        main().MenuItem24Click();
        batch::ui::TForm21& window = *windows->Form21;
        control<QLineEdit>(window, "Edit2").setText(usb() + QStringLiteral("Bank/Pop"));
        control<QLineEdit>(window, "Edit3").setText(usb() + QStringLiteral("Out"));
        QComboBox& models = control<QComboBox>(window, "ComboBox1");
        models.setCurrentIndex(models.findText(model));
        EXPECT_GE(models.currentIndex(), 0) << qPrintable(model);
        control<QPushButton>(window, "Button3").click();
        const QString out = usb() + QStringLiteral("Out/") + QFileInfo(bankPath()).completeBaseName();
        return told() + readFileBytes(out + QStringLiteral(".RGT")) + readFileBytes(out + QStringLiteral("-2.rgt"));
    }

    // "Delete/Import content" on the bank: the items of the boxes given
    // deleted from a memory (0: every memory), the deletion confirmed.
    QByteArray deleteContent(int memory, std::initializer_list<const char*> ticked)
    {
        main().MenuItem23Click();
        bank::ui::TForm19& window = *windows->Form19;
        control<QLineEdit>(window, "Edit1").setText(bankPath());
        control<QSpinBox>(window, "SpinEdit1").setValue(memory);
        for (const char* box : ticked)
            control<QCheckBox>(window, box).setChecked(true);
        messages.answerNext(true);
        control<QPushButton>(window, "Button3").click();
        return told() + bankBytes();
    }

    // "Delete/Import content": memory 2's style of the source bank imported
    // into a memory of the bank.
    QByteArray importStyleInto(int memory)
    {
        main().MenuItem23Click();
        bank::ui::TForm19& window = *windows->Form19;
        control<QPushButton>(window, "ToggleBox1").click();
        dialogs.answers = {usb() + QStringLiteral("Source/Quelle.RGT")};
        control<QPushButton>(window, "Button9").click();
        control<QSpinBox>(window, "SpinEdit2").setValue(2);
        control<QCheckBox>(window, "CheckBox31").setChecked(true);
        control<QLineEdit>(window, "Edit1").setText(bankPath());
        control<QSpinBox>(window, "SpinEdit1").setValue(memory);
        control<QPushButton>(window, "Button8").click();
        return told() + bankBytes();
    }

    // "Import FNR / MIDI / MP3" of the bank's folder: the kind of song (its
    // radio button) into a memory, with the boxes given ticked; `beforeRun`
    // answers what the run will ask. What it told and the bank's bytes.
    QByteArray importSongs(const char* kind, int memory, std::initializer_list<const char*> ticked = {},
                           const std::function<void()>& beforeRun = {})
    {
        main().MenuItem9Click();
        batch::ui::TForm9& window = *windows->Form9;
        control<QRadioButton>(window, kind).click();
        control<QSpinBox>(window, "SpinEdit1").setValue(memory);
        for (const char* box : ticked)
            control<QCheckBox>(window, box).setChecked(true);
        control<QPushButton>(window, "Button4").click();
        if (beforeRun)
            beforeRun();
        control<QPushButton>(window, "Button1").click();
        return told() + bankBytes();
    }

    // "Set Hex Code" run twice: the scan lists the places, the write run
    // writes them.
    QByteArray scanAndWriteHexCode(QWidget& window)
    {
        control<QRadioButton>(window, "RadioButton1").setChecked(true);
        control<QPushButton>(window, "Button2").click();
        control<QRadioButton>(window, "RadioButton2").setChecked(true);
        control<QPushButton>(window, "Button2").click();
        QListWidget& results = control<QListWidget>(window, "ListBox1");
        QStringList lines;
        for (int i = 0; i < results.count(); ++i)
            lines << results.item(i)->text();
        return told() + lines.join(QLatin1Char('\n')).replace(home.path(), QStringLiteral("<home>/")).toUtf8() + '\n'
               + bankBytes();
    }

    // The bank's row clicked in the grid, which shows its links in the main
    // window's lists.
    void showBank()
    {
        main().ExpandMainLayout();
        clickBankCell();
    }

    // A double-click on the song list's entry of a memory.
    void doubleClickSongOf(int memory)
    {
        QListWidget& songs = *main().findChild<QListWidget*>(QStringLiteral("ListBox1"));
        const QList<QListWidgetItem*> found =
            songs.findItems(QString::number(memory) + QLatin1Char(' '), Qt::MatchStartsWith);
        QStringList entries;
        for (int i = 0; i < songs.count(); ++i)
            entries << songs.item(i)->text();
        ASSERT_EQ(found.size(), 1) << memory << ": " << qPrintable(entries.join(QLatin1Char('|')));
        songs.clearSelection();
        songs.setCurrentItem(found.first());
        emit songs.itemDoubleClicked(found.first());
    }

};

// The memories that hold items but no name item first: no reader takes such
// a memory (Create Database leaves it out as damaged).
QString namelessMemories(const QByteArray& bank)
{
    QStringList nameless;
    for (int m = 1; m <= 10; ++m) {
        const QList<QByteArray> items = memoryItems(bank, m);
        if (!items.isEmpty() && (items.first().size() < 4 || items.first().at(3) != 1))
            nameless << QString::number(m);
    }
    return nameless.join(QLatin1Char(','));
}

struct Tool {
    const char* name;
    // Drives the tool's window over the bank just started with and gives
    // what it told and the bytes it wrote.
    std::function<QByteArray(WalkedBankProgram&)> run;
    // False for a tool that reads the bank and shows what it found.
    bool writes = true;
};

TEST(WalkedBankTools, EachToolThroughItsWindowGivesOnTextsHoldingMarkersWhatItGivesOnOtherLetters)
{
    using T = WalkedBankProgram;
    const Tool tools[] = {
        {"Convert registrations to PSR-SX900", [](T& t) { return t.convertTo(QStringLiteral("PSR-SX900")); }},
        {"Convert registrations to Genos 2", [](T& t) { return t.convertTo(QStringLiteral("Genos 2")); }},
        {"Convert registrations to Tyros 5/76", [](T& t) { return t.convertTo(QStringLiteral("Tyros 5/76")); }},
        {"Convert registrations to PSR-S975", [](T& t) { return t.convertTo(QStringLiteral("PSR-S975")); }},
        {"Set Hex Code: a byte of memory 10's style item written",
         [](T& t) {
             t.main().MenuItem14Click();
             batch::ui::TForm12& window = *t.windows->Form12;
             T::control<QLineEdit>(window, "Edit1").setText(QStringLiteral("0A"));
             T::control<QLineEdit>(window, "Edit2").setText(QStringLiteral("09"));
             T::control<QLineEdit>(window, "Edit3").setText(QStringLiteral("0C"));
             T::control<QLineEdit>(window, "Edit7").setText(QStringLiteral("5A"));
             T::control<QLineEdit>(window, "Edit6").setText(t.bankPath());
             return t.scanAndWriteHexCode(window);
         }},
        {"Set Hex Code: the Genos tag block deleted",
         [](T& t) {
             t.main().MenuItem14Click();
             batch::ui::TForm12& window = *t.windows->Form12;
             QComboBox& presets = T::control<QComboBox>(window, "ComboBox1");
             presets.setCurrentIndex(16); // "Del Genos Block Bhd02"
             emit presets.activated(16);
             T::control<QLineEdit>(window, "Edit6").setText(t.bankPath());
             return t.scanAndWriteHexCode(window);
         }},
        {"Delete/Import content: memory 10's style and song deleted",
         [](T& t) { return t.deleteContent(10, {"CheckBox2", "CheckBox18"}); }},
        {"Delete/Import content: the songs of every memory deleted",
         [](T& t) { return t.deleteContent(0, {"CheckBox18"}); }},
        {"Delete/Import content: memory 2's style imported into memory 9",
         [](T& t) { return t.importStyleInto(9); }},
        {"Delete/Import content: an import into the unused memory 3 writes nothing",
         [](T& t) { return t.importStyleInto(3); },
         false},
        {"Import FNR / MIDI / MP3: the bank's MIDI song linked into memory 9, which has none",
         [](T& t) { return t.importSongs("RadioButton2", 9); }},
        // Memory 3 is an unused, empty block, and no memory holds the settings a
        // blank memory would take over: it stays unused, and the end says it
        // took no link.
        {"Import FNR / MIDI / MP3: the empty memory 3, with no memory to fill it from, takes no song",
         [](T& t) {
             const QByteArray result = t.importSongs("RadioButton2", 3, {"CheckBox1"}); // "Insert missing memory."
             EXPECT_TRUE(t.messages.anyTextContains(QStringLiteral("memory 3 stayed unused in: Pop/")))
                 << t.told().constData();
             return result;
         },
         false},
        {"Import FNR / MIDI / MP3: the bank's MP3 song linked as song B of memory 10",
         [](T& t) {
             writeFileBytes(t.usb() + QStringLiteral("Audio/Pop/") + QFileInfo(t.bankPath()).completeBaseName()
                                + QStringLiteral(".mp3"),
                            QByteArray("ID3\x03\x00\x00\x00\x00\x00\x00", 10));
             return t.importSongs("RadioButton3", 10);
         }},
        {"Import FNR / MIDI / MP3: an FNR file over memory 10's song link",
         [](T& t) {
             // "Overwrite"; the tables built again? No.
             return t.importSongs("RadioButton1", 10, {"CheckBox2"}, [&t] { t.messages.answerNext(false); });
         }},
        {"Import FNR / MIDI / MP3: Create Bank copies the default bank and links memory 9",
         [](T& t) {
             writeFileBytes(t.usb() + QStringLiteral("Midi/Pop/Fresh.mid"), tinyMidiFile(true));
             t.main().MenuItem9Click();
             batch::ui::TForm9& window = *t.windows->Form9;
             T::control<QRadioButton>(window, "RadioButton2").click();
             T::control<QSpinBox>(window, "SpinEdit1").setValue(9);
             T::control<QCheckBox>(window, "CheckBox7").setChecked(true);
             T::control<QPushButton>(window, "Button3").click();
             QListWidget& subFolders = *t.main().findChild<QListWidget*>(QStringLiteral("ListBox2"));
             const QList<QListWidgetItem*> pop = subFolders.findItems(QStringLiteral("Pop"), Qt::MatchExactly);
             EXPECT_EQ(pop.size(), 1);
             if (!pop.isEmpty()) {
                 subFolders.setCurrentItem(pop.first());
                 t.main().songList().filterHandlers().ListBox2Click();
             }
             T::control<QPushButton>(window, "Button1").click();
             return t.told() + readFileBytes(t.usb() + QStringLiteral("Bank/Pop/Fresh.rgt")) + t.bankBytes();
         }},
        {"Create directories/assign files: the bank copied into its letter folder",
         [](T& t) {
             t.main().MenuItem25Click();
             songdb::ui::TForm25& window = *t.windows->Form25;
             T::control<QRadioButton>(window, "RadioButton7").click(); // "Any directory"
             t.dialogs.answers = {t.usb() + QStringLiteral("Letters")};
             T::control<QPushButton>(window, "Button3").click();
             T::control<QPushButton>(window, "Button1").click(); // the letter folders made
             T::control<QLineEdit>(window, "Edit8").setText(QStringLiteral("*.rgt"));
             t.dialogs.answers = {t.usb() + QStringLiteral("Source")};
             T::control<QPushButton>(window, "Button4").click();
             t.dialogs.answers = {t.usb() + QStringLiteral("Letters")};
             T::control<QPushButton>(window, "Button6").click();
             T::control<QPushButton>(window, "Button2").click(); // sorted
             return t.told() + readFileBytes(t.usb() + QStringLiteral("Letters/Qa-Qz/Quelle.RGT"));
         },
         false},
        {"Change entries: a blank memory inserted after memory 10's settings",
         [](T& t) {
             t.main().MenuItem13Click();
             batch::ui::TForm11& window = *t.windows->Form11;
             T::control<QRadioButton>(window, "RadioButton4").click();  // "Memory"
             T::control<QRadioButton>(window, "RadioButton11").click(); // "Insert"
             T::control<QSpinBox>(window, "SpinEdit1").setValue(10);
             T::control<QSpinBox>(window, "SpinEdit2").setValue(3);
             t.chooseRow(kBankName);
             T::control<QPushButton>(window, "Button3").click(); // "File select"
             T::control<QPushButton>(window, "Button2").click();
             return t.told() + t.bankBytes();
         }},
        {"main window: the bank's links shown in its lists",
         [](T& t) {
             t.showBank();
             return t.told() + t.linkListEntries() + t.bankBytes();
         },
         false},
        {"main window: Import a bank file enters its memories in the song table",
         [](T& t) {
             t.dialogs.answers = {t.usb() + QStringLiteral("Source/Quelle.RGT"), t.usb() + QStringLiteral("Bank/Pop")};
             t.messages.answerNext(true); // add one bank?
             t.main().findChild<QAction*>(QStringLiteral("MenuItem20"))->trigger();
             return t.told() + t.songRowsOf("Quelle.RGT") + readFileBytes(t.usb() + QStringLiteral("Bank/Pop/Quelle.RGT"));
         },
         false},
        {"main window: Set Tag writes the bank's tags",
         [](T& t) {
             t.main().show();
             t.main().findChild<QPushButton*>(QStringLiteral("Button17"))->click();
             t.main().findChild<QRadioButton*>(QStringLiteral("RadioButton5"))->setChecked(true);
             t.clickBankCell();
             t.clickTag(QStringLiteral("Jazz"));
             t.main().findChild<QPushButton*>(QStringLiteral("BitBtn14"))->click();
             return t.told() + t.bankBytes();
         }},
        {"Change directory entries: the MIDI links of the sub-folder's banks moved",
         [](T& t) {
             t.main().MenuItem11Click();
             batch::ui::TForm10& window = *t.windows->Form10;
             T::control<QLineEdit>(window, "Edit1").setText(QStringLiteral("I:/SONG/"));
             T::control<QLineEdit>(window, "Edit2").setText(QStringLiteral("J:\\LIEDER\\"));
             T::control<QCheckBox>(window, "CheckBox1").setChecked(true); // "Midi"
             t.messages.answerNext(true);
             T::control<QPushButton>(window, "Button1").click();
             return t.told() + t.bankBytes();
         }},
        {"main window: memory 2 renamed in the grid",
         [](T& t) {
             t.chooseRow("Song 2", true);
             t.main().dbNavigator1()->button(foundation::ui::DbNavigator::nbEdit)->click();
             EXPECT_FALSE(t.main().edit3()->isHidden());
             t.main().edit3()->setText(QStringLiteral("Morgen & Abend"));
             t.main().bitBtn17()->click();
             return t.told() + t.bankBytes();
         }},
        {"main window: memory 10's song link deleted from the song list",
         [](T& t) {
             t.showBank();
             t.main().findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->click();
             t.messages.answerNext(true);
             t.doubleClickSongOf(10);
             return t.told() + t.bankBytes();
         }},
        {"main window: memory 2's song link moved to another folder",
         [](T& t) {
             t.showBank();
             t.main().findChild<QRadioButton*>(QStringLiteral("RadioButton3"))->click();
             batch::ui::TForm10& window = *t.windows->Form10;
             T::control<QLineEdit>(window, "Edit2").setText(QStringLiteral("J:\\Abend"));
             window.Button1Click();
             t.messages.answerNext(true);
             t.doubleClickSongOf(2);
             return t.told() + t.bankBytes();
         }},
    };
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.name);
        const QByteArray expected = tool.run(*std::make_unique<WalkedBankProgram>(false));
        const qsizetype firstBank = expected.indexOf("RGST01");
        ASSERT_GE(firstBank, 0) << expected.constData();
        EXPECT_EQ(expected.mid(firstBank) != eveningBank(false), tool.writes)
            << "whether the tool changed the bank; it told:\n" << expected.left(firstBank).constData();
        for (qsizetype at = firstBank; at >= 0;) {
            const qsizetype next = expected.indexOf("RGST01", at + 6);
            const QByteArray bank = expected.mid(at, next < 0 ? -1 : next - at);
            EXPECT_EQ(bankLengthErrors(bank), QString()) << "bank at " << at;
            EXPECT_EQ(namelessMemories(bank), QString()) << "bank at " << at;
            at = next;
        }
        EXPECT_EQ(twinned(tool.run(*std::make_unique<WalkedBankProgram>(true))), expected);
    }
}

} // namespace
} // namespace brenkolt::test
