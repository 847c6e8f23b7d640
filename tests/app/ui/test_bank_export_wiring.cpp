// "Export Bank to CSV" from the main menu over the program's real objects: the
// choice window with its rules, a contents list shown over the grid and its
// "Exit", and the run flags cleared on every way out.

#include "app/ui/performance_parts.h"
#include "app/ui/text_prompt.h"
#include "app/ui/tform2.h"
#include "foundation/last_config.h"
#include "foundation/message_service.h"
#include "perform/main_timers.h"
#include "songdb/ui/song_filter_handlers.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/support/bank_builder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::test {
namespace {

QByteArray bankWithSong(const QByteArray& name, const QByteArray& song)
{
    BankBuilder b = BankBuilder::tyros();
    b.memory({bankNameItem(name), bankTextItem(5, song),
              bankItem(7, QByteArray::fromHex("ffff011000003031020800010000000000")),
              bankItem(28, QByteArray::fromHex("0000000000"))});
    for (int m = 2; m <= 8; ++m)
        b.memory();
    return b.build();
}

// The input box asking for the Music Finder list's manufacturer.
class ManufacturerPrompt final : public app::ui::TextPrompt {
public:
    std::optional<QString> askText(QWidget*, const QString&, const QString&, const QString&) override
    {
        return QStringLiteral("Yamaha");
    }
};

class BankExportWiring : public ProgramWiring {
protected:
    void SetUp() override
    {
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        const QString banks = home.path() + QStringLiteral("Usb1/Bank/");
        writeFileBytes(banks + QStringLiteral("Pop/Abba.S917.RGT"), bankWithSong("Abba", "D:/MIDI/x.mid"));
        writeFileBytes(banks + QStringLiteral("Pop/Beatles.S917.RGT"), bankWithSong("Beatles", "D:/MIDI/x.mid"));
        writeFileBytes(banks + QStringLiteral("Rock/Queen.S917.RGT"), bankWithSong("Queen", "D:/MIDI/q.mid"));
        textPrompt = &manufacturer;
        startProgram();
        openSongTable();
    }
    template <typename T>
    T* inChoice(const char* name)
    {
        QWidget* window = messages.selectionWindow().window();
        return window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    QDialog* choiceWindow() { return qobject_cast<QDialog*>(messages.selectionWindow().window()); }
    // Runs the menu command; act works in the open choice window.
    void exportFromMenu(const std::function<void()>& act)
    {
        QTimer::singleShot(0, &main(), [this, act] {
            ASSERT_NE(choiceWindow(), nullptr);
            act();
        });
        main().findChild<QAction*>(QStringLiteral("MenuItem7"))->trigger();
    }
    void chooseKind(const QString& kind)
    {
        QComboBox* kinds = inChoice<QComboBox>("ComboBoxF");
        ASSERT_NE(kinds, nullptr);
        kinds->setCurrentIndex(kinds->findText(kind));
        emit kinds->activated(kinds->currentIndex());
    }
    void expectCleared()
    {
        EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
        EXPECT_FALSE(ports.gates().LongJobRunning());
        EXPECT_FALSE(messages.selectionWindow().CheckBoxDialogForm());
        EXPECT_FALSE(main().songList().filterHandlers().ExportRunning);
    }
    QString dbFile(const QString& name) { return home.path() + QStringLiteral("Usb1/DB/") + name; }
    QPlainTextEdit* contentsList() { return main().findChild<QPlainTextEdit*>(QStringLiteral("Memo2")); }
    QPushButton* exitButton() { return main().findChild<QPushButton*>(QStringLiteral("Button16")); }

    ManufacturerPrompt manufacturer;
};

TEST_F(BankExportWiring, ContentsListOverTheGridUntilItsExit)
{
    bool blockedWhileChosen = false;
    // What the labels over the filter line read while the banks are read.
    QStringList runLabels;
    QLabel* label1 = main().findChild<QLabel*>(QStringLiteral("Label1"));
    QLabel* label4 = main().findChild<QLabel*>(QStringLiteral("Label4"));
    QObject::connect(main().edit1(), &QLineEdit::textChanged, &main(), [&](const QString& shown) {
        if (shown.contains(QLatin1String("S917")))
            runLabels << label1->text() + '|' + label4->text();
    });
    // Where the musician keeps the compact window, low on the screen.
    main().move(30, 400);
    const QPoint placed = main().pos();
    // The window stays there while the banks are walked and asked about too.
    QList<QPoint> placesUnderMessages;
    messages.whileOpen = [&](const ScriptedMessages::Record&) { placesUnderMessages << main().pos(); };
    messages.answerNext(false, context.text(QStringLiteral("2436")).left(10));
    messages.answerNext(true);
    exportFromMenu([&] {
        EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Export Bank to CSV"));
        chooseKind(QStringLiteral("MIDI-Song_A"));
        inChoice<QPushButton>("MessageButton1")->click();
        blockedWhileChosen = ports.gates().LongJobRunning();
    });
    EXPECT_TRUE(blockedWhileChosen);
    EXPECT_EQ(messages.pendingAnswers(), 0);
    messages.whileOpen = {};
    ASSERT_GE(placesUnderMessages.size(), 2);
    EXPECT_EQ(placesUnderMessages, QList<QPoint>(placesUnderMessages.size(), placed));
    ASSERT_FALSE(runLabels.isEmpty());
    EXPECT_EQ(runLabels.filter(QStringLiteral("Read file: |")).size(), runLabels.size()) << runLabels.join(',').toStdString();
    const QString file = dbFile(QStringLiteral("MIDI-Song_A-Export.csv"));
    EXPECT_EQ(readFileBytes(file),
              QByteArray("Export of the bank contents \"MIDI-Song_A\";\r\nD:/MIDI/q.mid;\r\nD:/MIDI/x.mid;\r\n"));
    EXPECT_EQ(contentsList()->toPlainText(), QStringLiteral("D:/MIDI/q.mid\nD:/MIDI/x.mid"));
    EXPECT_FALSE(contentsList()->isHidden());
    EXPECT_FALSE(exitButton()->isHidden());
    EXPECT_EQ(QDir::fromNativeSeparators(main().LastExportFile), QDir::fromNativeSeparators(file));
    EXPECT_TRUE(main().CompactLayout);
    EXPECT_EQ(main().pos(), placed) << "the export unfolded the window and left it where it unfolded";
    EXPECT_FALSE(main().dbGrid1()->isHidden());
    EXPECT_EQ(main().edit1()->text(), QStringLiteral("*"));
    EXPECT_EQ(main().findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Filter A*,a*,+*,*a*"))
        << "the filter's rules as the window showed them before the export";
    EXPECT_EQ(main().findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("Search directory"));
    expectCleared();

    // A second export is refused while the list is shown.
    messages.clear();
    main().findChild<QAction*>(QStringLiteral("MenuItem7"))->trigger();
    EXPECT_EQ(messages.routines(), QStringList{"ShowAlert"});

    messages.clear();
    main().Button16Click();
    EXPECT_EQ(messages.routines(), QStringList{"ShowNote"});
    EXPECT_TRUE(contentsList()->isHidden());
    EXPECT_TRUE(exitButton()->isHidden());
    EXPECT_TRUE(main().LastExportFile.isEmpty());
    expectCleared();
}

// "Playlist", "KeyOn" and "NewRegist on" stay disabled while the banks are
// walked and while the end note shows, however often the main window's
// timer ticks and the window is activated meanwhile (the choice window and
// the note give the main window back its activation); afterwards they are
// enabled again.
TEST_F(BankExportWiring, TheStageButtonsStayDisabledDuringTheWalkAndItsEndNote)
{
    QDir().mkpath(home.path() + QStringLiteral("MfD"));
    const QStringList names{QStringLiteral("Button9"), QStringLiteral("Button11"), QStringLiteral("ToggleBox1")};
    QStringList enabledSeen;
    int looks = 0;
    const auto look = [&](const QString& when) {
        for (int i = 0; i < 4; ++i) {
            wiring->performance()->timers->followingTick();
            wiring->performance()->timers->housekeepingTick();
        }
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&main(), &activate);
        for (const QString& name : names) {
            if (main().findChild<QWidget*>(name)->isEnabled())
                enabledSeen << name + QLatin1Char('@') + when;
        }
        ++looks;
    };
    QObject::connect(main().edit1(), &QLineEdit::textChanged, &main(), [&](const QString& shown) {
        if (shown.contains(QLatin1String("S917")))
            look(shown);
    });
    messages.whileOpen = [&](const ScriptedMessages::Record& record) {
        if (record.routine != QLatin1String("AskYesNo"))
            look(QStringLiteral("the end note"));
    };
    messages.answerNext(true); // the Music Finder list: go on
    exportFromMenu([&] {
        inChoice<QCheckBox>("CheckBoxC")->click();
        inChoice<QPushButton>("MessageButton1")->click();
    });
    messages.whileOpen = {};
    EXPECT_GE(looks, 4) << "three banks and the end note";
    EXPECT_TRUE(enabledSeen.isEmpty()) << enabledSeen.join(QLatin1String(", ")).toStdString();
    // "NewRegist on" comes back with "Memory on" pressed only (below).
    for (const QString& name : {QStringLiteral("Button9"), QStringLiteral("Button11"), QStringLiteral("ToggleBox2")})
        EXPECT_TRUE(main().findChild<QWidget*>(name)->isEnabled()) << name.toStdString();
    expectCleared();
}

// After the walk "Memory on" is given back, and "NewRegist on" only when
// "Memory on" is pressed, as everywhere else in the window: pressed in the
// banks-only view it would mix memory rows into the banks.
TEST_F(BankExportWiring, NewRegistComesBackOnlyWithTheMemoryView)
{
    QDir().mkpath(home.path() + QStringLiteral("MfD"));
    QPushButton* memory = main().findChild<QPushButton*>(QStringLiteral("ToggleBox2"));
    QPushButton* newRegist = main().findChild<QPushButton*>(QStringLiteral("ToggleBox1"));
    for (const bool memoryView : {false, true}) {
        SCOPED_TRACE(memoryView ? "Memory on pressed" : "banks only");
        if (memory->isChecked() != memoryView)
            memory->click();
        ASSERT_EQ(newRegist->isEnabled(), memoryView);
        const QByteArray rows = main().songList().database().filter().RegCondition;
        messages.answerNext(true); // the Music Finder list: go on
        exportFromMenu([&] {
            inChoice<QCheckBox>("CheckBoxC")->click();
            inChoice<QPushButton>("MessageButton1")->click();
        });
        expectCleared();
        EXPECT_TRUE(memory->isEnabled());
        EXPECT_EQ(memory->isChecked(), memoryView);
        EXPECT_EQ(newRegist->isEnabled(), memoryView);
        // Whatever can be clicked keeps the view "Memory on" says.
        if (newRegist->isEnabled())
            newRegist->click();
        EXPECT_EQ(main().songList().database().filter().RegCondition != rows, memoryView);
        if (newRegist->isChecked())
            newRegist->click();
    }
}

TEST_F(BankExportWiring, ChoiceBoxesExcludeEachOtherAndAskOncePerTick)
{
    messages.answerNext(true); // 2412, on the first tick only
    exportFromMenu([&] {
        QCheckBox* finder = inChoice<QCheckBox>("CheckBoxC");
        QCheckBox* all = inChoice<QCheckBox>("CheckBoxA");
        QCheckBox* pdf = inChoice<QCheckBox>("CheckBoxP");
        finder->click();
        EXPECT_TRUE(finder->isChecked());
        all->click();
        EXPECT_FALSE(all->isChecked());
        finder->click(); // unticked: asks nothing
        EXPECT_FALSE(finder->isChecked());
        pdf->click();
        EXPECT_TRUE(pdf->isChecked());
        finder->click();
        EXPECT_FALSE(finder->isChecked());
        // Closed by its frame: the boxes count as set.
        choiceWindow()->reject();
    });
    EXPECT_EQ(messages.count(QStringLiteral("AskYesNo")), 1);
    EXPECT_TRUE(QFileInfo::exists(dbFile(QStringLiteral("PdfLinkExport.csv")))) << messages.texts().join("|").toStdString();
    expectCleared();
}

TEST_F(BankExportWiring, CancelWritesNothing)
{
    exportFromMenu([&] {
        inChoice<QCheckBox>("CheckBoxA")->click();
        chooseKind(QStringLiteral("Style"));
        inChoice<QPushButton>("MessageButton2")->click();
    });
    EXPECT_TRUE(QDir(home.path() + QStringLiteral("Usb1/DB")).entryList({"*.csv"}).isEmpty());
    EXPECT_TRUE(messages.records().empty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    expectCleared();
}

TEST_F(BankExportWiring, RefusedWhileAnotherSelectionWindowIsOpen)
{
    context.settings.setup.beep = true;
    QWidget other;
    ASSERT_TRUE(messages.selectionWindow().tryOpen(&other));
    const int beeps = desktop.beepCount();
    main().findChild<QAction*>(QStringLiteral("MenuItem7"))->trigger();
    EXPECT_EQ(desktop.beepCount(), beeps + 1);
    EXPECT_EQ(messages.selectionWindow().window(), &other);
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    EXPECT_FALSE(ports.gates().LongJobRunning());
    EXPECT_TRUE(QDir(home.path() + QStringLiteral("Usb1/DB")).entryList({"*.csv"}).isEmpty());
    messages.selectionWindow().close();
}

// The box names the file the list is written to. Banks whose memories name
// no style of the keyboard's own give no record: the note says that none was
// written and why, instead of reporting a written export.
TEST_F(BankExportWiring, AMusicFinderListWithoutRecordsIsToldSo)
{
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    QDir().mkpath(home.path() + QStringLiteral("MfD"));
    QString caption;
    messages.answerNext(true); // the Music Finder list: go on
    exportFromMenu([&] {
        caption = inChoice<QCheckBox>("CheckBoxC")->text();
        inChoice<QCheckBox>("CheckBoxC")->click();
        inChoice<QPushButton>("MessageButton1")->click();
    });

    const QString file = home.path() + QStringLiteral("MfD/BrenkoltExport.csv");
    EXPECT_TRUE(caption.endsWith(QFileInfo(file).fileName())) << caption.toStdString();
    EXPECT_EQ(readFileBytes(file), QByteArray("Title;Style;Tempo;Group;Intro;Main;Workstation;Manufactur;MP;L;R1;R2;R3\r\n"));
    ASSERT_EQ(messages.records().size(), 2u) << messages.texts().join('|').toStdString();
    const QString note = messages.texts().back();
    EXPECT_EQ(messages.routines().back(), QStringLiteral("ShowNote"));
    EXPECT_TRUE(note.startsWith(QStringLiteral("No Music Finder record was written: ") + QDir::toNativeSeparators(file)))
        << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("one that was not found: 3"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("in no memory 1 to 10: 0"))) << note.toStdString();
    EXPECT_FALSE(note.contains(context.text(QStringLiteral("2210")).trimmed())) << note.toStdString();
    expectCleared();
}

// In German the analysis names a style the model lacks in German; such a bank
// still gets no Music Finder row, as in English.
TEST_F(BankExportWiring, InGermanABankWhoseStyleTheModelLacksGetsNoMusicFinderRow)
{
    GermanCaptions german;
    ASSERT_TRUE(german.installed);
    const QString banks = home.path() + QStringLiteral("Usb1/Bank/");
    // Style 9999 is on no model; style 60 is the Tyros 1's "8BeatBallad".
    const auto withStyle = [](const char* name, const char* number) {
        return BankBuilder::tyros()
            .memory({bankNameItem(name), bankItem(7, QByteArray::fromHex(number) + QByteArray::fromHex("011000003031020800010000000000"))})
            .build();
    };
    writeFileBytes(banks + QStringLiteral("Pop/Abba.S917.RGT"), withStyle("Abba", "270F"));
    writeFileBytes(banks + QStringLiteral("Pop/Beatles.S917.RGT"), withStyle("Beatles", "003C"));
    QDir().mkpath(home.path() + QStringLiteral("MfD"));

    messages.answerNext(true); // the Music Finder list: go on
    exportFromMenu([&] {
        inChoice<QCheckBox>("CheckBoxC")->click();
        inChoice<QPushButton>("MessageButton1")->click();
    });

    const QByteArray list = readFileBytes(home.path() + QStringLiteral("MfD/BrenkoltExport.csv"));
    EXPECT_TRUE(list.contains("\r\nBeatles;BeatBallad;;Ballad;")) << list.toStdString();
    EXPECT_FALSE(list.contains("Abba")) << list.toStdString();
    expectCleared();
}

} // namespace
} // namespace brenkolt::test
