// The script window offscreen: activation refusals, Exit, search, moves, the
// calculator's alert and the screenshot request on a loopback output.

#include "script/ui/tform16.h"

#include "tests/script/fake_script_view.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"
#include "script/ui/script_dialogs.h"

#include "midi/loopback_backend.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace brenkolt::script::ui {
namespace {

class ScriptWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend.addDevice(midi::MidiDirection::Output, QStringLiteral("Midi Through Port-0"));
        backend.addDevice(midi::MidiDirection::Input, QStringLiteral("Midi Through Port-0"));
        selection = std::make_unique<midi::MidiPortSelection>(ports);
        selection->setReadinessProvider([] { return midi::MidiReadinessInputs{true, false, false}; });
        settings.setup.r1Channel = 2;
        settings.setup.r2Channel = 3;
        settings.setup.r3Channel = 4;
        settings.setup.leftChannel = 5;
        settings.setup.fnrChannel = 1;
        settings.setup.script = true;
        form.setServices({&settings, &messages, selection.get(), &host, nullptr, nullptr, nullptr});
    }

    void type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        emit edit->textEdited(text);
    }

    void putCaret(int line)
    {
        QTextCursor cursor(form.Memo1->document()->findBlockByNumber(line));
        form.Memo1->setTextCursor(cursor);
    }

    midi::MidiLoopbackBackend backend;
    midi::MidiPorts ports{backend};
    std::unique_ptr<midi::MidiPortSelection> selection;
    foundation::Settings settings;
    brenkolt::test::ScriptedMessages messages;
    script::test::FakeScriptHost host;
    TForm16 form;
};

// The wheel over the panel scrolls it, also where the pointer happens to be
// over a spin box or a closed combo box: "R2 Octave" and the other values
// stay as the musician set them.
TEST_F(ScriptWindow, TheWheelOverAValueBoxScrollsThePanelAndChangesNoValue)
{
    form.resize(700, 240);
    form.show();
    auto* panel = form.findChild<QScrollArea*>(QStringLiteral("ScrollBox"));
    ASSERT_NE(panel, nullptr);
    QScrollBar* scroll = panel->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0) << "the panel is taller than the window";
    auto* octave = form.findChild<QSpinBox*>(QStringLiteral("SpinEdit9"));
    ASSERT_NE(octave, nullptr);
    QComboBox* combo = nullptr;
    for (QComboBox* candidate : panel->findChildren<QComboBox*>()) {
        if (candidate->count() > 1) {
            combo = candidate;
            break;
        }
    }
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(0);
    const int comboIndex = combo->currentIndex();
    const auto wheelDown = [](QWidget* over) {
        QWheelEvent wheel(QPointF(3, 3), over->mapToGlobal(QPointF(3, 3)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(over, &wheel);
    };
    QWidget* octaveField = octave->findChild<QLineEdit*>();
    ASSERT_NE(octaveField, nullptr);
    for (QWidget* over : {static_cast<QWidget*>(octave), octaveField, static_cast<QWidget*>(combo)}) {
        SCOPED_TRACE(over->metaObject()->className());
        scroll->setValue(0);
        wheelDown(over);
        EXPECT_EQ(octave->value(), 0);
        EXPECT_EQ(combo->currentIndex(), comboIndex);
        EXPECT_GT(scroll->value(), 0) << "the panel scrolled down";
    }
}

// The controls beside the table (the record panel after a recording) may
// make the panel taller than the window; the table stays within what the
// window shows, so that its last lines are in sight, never an empty lower
// part below the window's edge.
TEST_F(ScriptWindow, TheTableIsNoTallerThanTheWindowShows)
{
    form.resize(700, 420);
    form.show();
    auto* panel = form.findChild<QScrollArea*>(QStringLiteral("ScrollBox"));
    ASSERT_NE(panel, nullptr);
    ASSERT_GT(panel->verticalScrollBar()->maximum(), 0) << "the panel is taller than the window";
    for (const int height : {420, 700, 380}) {
        form.resize(700, height);
        QCoreApplication::processEvents();
        const QRect table(form.Memo1->mapTo(panel->viewport(), QPoint(0, 0)), form.Memo1->size());
        EXPECT_LE(table.bottom(), panel->viewport()->rect().bottom())
            << "window " << height << ": the table reaches " << table.bottom() << ", the window shows "
            << panel->viewport()->height();
    }
}

// The table keeps its place at the top of its slot through every change of
// the window's layout that recalculates its height (the chord input closed,
// the help picture, the progress of a step, the table hidden while a step
// rewrites it, the window's size): the same top, the same lines in sight.
TEST_F(ScriptWindow, TheTableKeepsItsPlaceAtTheTopOfItsSlot)
{
    form.resize(form.width(), 608);
    form.editor().scriptTable.setLines(QStringList(80, QStringLiteral("00000: 90 3C 64")));
    ScriptControls& controls = form.editor().controls;
    // A script loaded: the help picture has gone.
    controls.helpPictureVisible = false;
    form.showControls();
    form.show();
    QCoreApplication::processEvents();
    auto* panel = form.findChild<QScrollArea*>(QStringLiteral("ScrollBox"));
    ASSERT_NE(panel, nullptr);
    ASSERT_GT(panel->verticalScrollBar()->maximum(), 0) << "the panel is taller than the window";
    const auto place = [&] {
        QCoreApplication::processEvents();
        return QRect(form.Memo1->mapTo(panel->widget(), QPoint(0, 0)), form.Memo1->size());
    };
    const QRect fresh = place();
    EXPECT_LE(fresh.top(), 20) << "the table does not begin at the panel's top";
    struct Step {
        const char* name;
        std::function<void()> take;
    };
    const std::vector<Step> steps = {
        {"the chord input closed", [&] { form.BitBtn2Click(); }},
        {"the help picture switched and back",
         [&] {
             const bool shown = controls.helpPictureVisible;
             controls.helpPictureVisible = !shown;
             form.showControls();
             QCoreApplication::processEvents();
             controls.helpPictureVisible = shown;
             form.showControls();
         }},
        {"a step's progress", [&] {
             form.ProgressBar1->show();
             QCoreApplication::processEvents();
             form.ProgressBar1->hide();
         }},
        {"the table hidden and shown",
         [&] {
             form.Memo1->hide();
             QCoreApplication::processEvents();
             form.Memo1->show();
         }},
        {"the window lower and back", [&] {
             form.resize(form.width(), 500);
             QCoreApplication::processEvents();
             form.resize(form.width(), 608);
         }},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            step.take();
            EXPECT_EQ(place(), fresh) << "round " << round;
        }
    }
}

TEST_F(ScriptWindow, ActivationRefusalHidesTheWindowAndClearsTheBusyGuard)
{
    settings.setup.r3Channel = 0;
    form.show();
    form.editor().scriptTable.setLines({"00000: F0"});
    form.FormActivate();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(messages.routines(), QStringList{"ShowAlert"});
    EXPECT_TRUE(messages.anyTextContains("17223"));
    EXPECT_EQ(host.busyCleared, 1);
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
}

// Insertions reach the memo alone, so each step must leave it showing
// exactly the table, whatever came before.
TEST_F(ScriptWindow, MemoMirrorsTheTableThroughInsertionsBatchesAndTyping)
{
    ScriptTable& table = form.editor().scriptTable;
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"first line into an empty table", [&] { table.append("00001: 90 3C 64"); }},
        {"append", [&] { table.append("00002: 80 3C 40"); }},
        {"insert at the top", [&] { table.insertLine(0, "Start"); }},
        {"insert in the middle", [&] { table.insertLine(2, "00001: B0 07 64"); }},
        {"insert past the end is clamped", [&] { table.insertLine(99, "End"); }},
        {"several lines at once", [&] { table.appendLines({"a", "", "c"}); }},
        {"a batch of one run",
         [&] {
             ScriptTableBatch batch(table);
             table.insertLine(1, "x");
             table.insertLine(2, "y");
         }},
        {"a batch of two places",
         [&] {
             ScriptTableBatch batch(table);
             table.insertLine(0, "p");
             table.append("q");
         }},
        {"a replaced line", [&] { table.setLine(3, "replaced"); }},
        {"a deleted line", [&] { table.deleteLine(0); }},
        {"typed text", [&] { form.Memo1->setPlainText("typed 1\ntyped 2"); }},
        {"append after typing", [&] { table.append("after typing"); }},
        {"cleared", [&] { table.clear(); }},
        {"append after clearing", [&] { table.append("again"); }},
    };
    for (const Step& step : steps) {
        step.change();
        // Lines added at the end show at the end of this turn of the event loop.
        QCoreApplication::processEvents();
        EXPECT_EQ(form.Memo1->toPlainText(), table.text()) << step.what;
        EXPECT_EQ(form.Memo1->document()->blockCount(), qMax(1, table.lineCount())) << step.what;
    }
    EXPECT_FALSE(form.Memo1->document()->isUndoAvailable());
}

// A recording adds a line per message; the lines of one turn of the event
// loop go into the memo with one insertion, in order. Whatever reads the
// memo's lines, caret or selection meanwhile finds them there, a line put
// among the shown ones goes to its place, and typing keeps them.
TEST_F(ScriptWindow, RecordedLinesOfOneTurnGoInWithOneInsertion)
{
    form.show();
    ScriptTable& table = form.editor().scriptTable;
    table.setLines({"00000: F0 7E 7F 09 01 F7 00"});
    QCoreApplication::processEvents();
    int insertions = 0;
    QObject::connect(form.Memo1->document(), &QTextDocument::contentsChange, &form,
                     [&insertions](int, int, int added) { insertions += added > 0 ? 1 : 0; });
    for (int i = 1; i <= 40; ++i)
        table.append(QStringLiteral("%1: 90 3C 64").arg(i, 5, 10, QLatin1Char('0')));
    EXPECT_EQ(insertions, 0) << "each line laid out on its own";
    QCoreApplication::processEvents();
    EXPECT_EQ(insertions, 1);
    EXPECT_EQ(form.Memo1->toPlainText(), table.text());

    // Waiting lines, then one among the shown ones, then more waiting lines.
    ScriptView& view = form.editor().view();
    view.setCaret(3, 0);
    table.append("00041: 80 3C 40");
    table.insertLine(2, "00042: C0 05");
    table.append("00043: F0 43 10 4C 02 01 00 01 11 F7");
    EXPECT_EQ(view.caretLine(), 3);
    EXPECT_EQ(form.Memo1->toPlainText(), table.text());
    table.append("00044: 90 40 64");
    view.selectTableLine(44);
    EXPECT_EQ(form.Memo1->textCursor().blockNumber(), 44);
    EXPECT_EQ(form.Memo1->textCursor().selectedText(), "00044: 90 40 64");
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Memo1->toPlainText(), table.text());
    EXPECT_FALSE(form.Memo1->document()->isUndoAvailable());

    // Typed while lines wait: the typed change and the waiting lines both stay.
    table.append("00045: 80 40 40");
    table.append("00046: C0 06");
    QTextCursor cursor(form.Memo1->document());
    cursor.insertText("X");
    ASSERT_EQ(table.lineCount(), 47);
    EXPECT_EQ(table.line(0), "X00000: F0 7E 7F 09 01 F7 00");
    EXPECT_EQ(table.line(45), "00045: 80 40 40");
    EXPECT_EQ(table.line(46), "00046: C0 06");
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Memo1->toPlainText(), table.text());

    // Every line typed away, with lines waiting: those lines are the table.
    table.append("00047: 90 3C 64");
    form.Memo1->clear();
    EXPECT_EQ(table.lines(), QStringList{"00047: 90 3C 64"});
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Memo1->toPlainText(), table.text());
}

// While a recording runs the recorder is the table's one writer, also where
// display mode made the table writable: a key played on the stage that
// reaches the focused table types nothing into it, and the recorded lines
// stay as recorded. Once the recording stops the table is writable again.
TEST_F(ScriptWindow, WhileRecordingTheRecorderIsTheTablesOneWriter)
{
    // Record On/Off shows the controls as it leaves them, as the recorder's
    // part settings do.
    class ShownSwitch : public RecordSettings {
    public:
        explicit ShownSwitch(ScriptEditor& editor) : m_editor(editor) {}
        void recordOnChanged() override { m_editor.view().controlsChanged(); }

    private:
        ScriptEditor& m_editor;
    } record(form.editor());
    form.setServices({&settings, &messages, selection.get(), &host, &record, nullptr, nullptr});
    form.show();
    ScriptTable& table = form.editor().scriptTable;
    table.setLines({"00000: ~ 236 4/4"});
    form.editor().controls.tableReadOnly = false; // as display mode leaves it
    form.editor().view().controlsChanged();
    ASSERT_FALSE(form.Memo1->isReadOnly());
    const auto typeOnTheStage = [&](Qt::Key key, const QString& text) {
        form.Memo1->setFocus();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(form.Memo1, &press);
    };

    form.ToggleBox2->click(); // "Record On"
    ASSERT_TRUE(form.editor().controls.recordOn.checked);
    table.append("00001: 90 3C 64");
    QCoreApplication::processEvents();
    table.append("00002: 80 3C 40");
    const QStringList recorded = table.lines();
    typeOnTheStage(Qt::Key_S, QStringLiteral("s"));
    typeOnTheStage(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(table.lines(), recorded);
    form.ToggleBox2->click(); // "Record Off"
    QCoreApplication::processEvents();
    EXPECT_EQ(table.lines(), recorded);
    EXPECT_EQ(form.Memo1->toPlainText(), table.text());

    EXPECT_FALSE(form.Memo1->isReadOnly()) << "the table is writable again";
    QTextCursor end(form.Memo1->document());
    end.movePosition(QTextCursor::End);
    form.Memo1->setTextCursor(end);
    typeOnTheStage(Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(table.line(2), QStringLiteral("00002: 80 3C 40x"));
}

// Leaving empties the table. Lines that were never saved are asked for once:
// No drops them, Yes saves them through "Save *.yms" (a cancelled save keeps
// the window and the lines); saved or loaded lines go without a question.
TEST_F(ScriptWindow, ExitAsksOnceBeforeDroppingUnsavedLines)
{
    struct SaveDialog : ScriptDialogs {
        QString chosen;
        QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return chosen; }
        QString getOpenFileName(QWidget*, const QString&, const QString&, int*) override { return chosen; }
    } dialogs;
    QTemporaryDir dir;
    ScriptWindowServices services{&settings, &messages, selection.get(), &host, nullptr, &dialogs, nullptr};
    services.text = [](const QString& key) { return key; };
    form.setServices(services);
    ScriptTable& table = form.editor().scriptTable;
    const QStringList recorded = {"00000: 90 3C 64\t\t\t;Note C3 ON", "00001: 80 3C 40\t\t\t;Note C3 OFF"};
    const auto askedOnce = [&] {
        const int asked = messages.count(QStringLiteral("AskYesNo"));
        messages.clear();
        return asked == 1;
    };

    form.show();
    table.setLines(recorded);
    messages.answerNext(false);
    form.BitBtn1->click();
    EXPECT_TRUE(askedOnce());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(table.isEmpty());

    form.show();
    table.setLines(recorded);
    messages.answerNext(true);
    form.BitBtn1->click(); // the save dialog is cancelled
    EXPECT_TRUE(askedOnce());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(table.lines(), recorded);

    const QString path = dir.filePath(QStringLiteral("Take Ä & 1.yms"));
    dialogs.chosen = path;
    messages.answerNext(true);
    form.BitBtn1->click();
    EXPECT_TRUE(askedOnce());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(table.isEmpty());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), (recorded.join("\r\n") + "\r\n").toUtf8());
    saved.close();

    // Loaded, then saved after a change: nothing is asked.
    form.show();
    form.Button1->click(); // "Load *.yms"
    EXPECT_EQ(table.lines(), recorded);
    table.append("00002: C0 05");
    form.Button2->click(); // "Save *.yms"
    form.BitBtn1->click();
    EXPECT_EQ(messages.count(QStringLiteral("AskYesNo")), 0);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ScriptWindow, ClockNeedsLoopbackPortsOpen)
{
    form.show();
    form.FormActivate();
    EXPECT_FALSE(form.CheckBox12->isEnabled());
    selection->checkOutputDevice(0, true);
    selection->clickInputDevice1(0);
    form.FormActivate();
    EXPECT_TRUE(form.CheckBox12->isEnabled());
}

TEST_F(ScriptWindow, ExitWritesTheSettingsAndEmptiesTheTable)
{
    form.show();
    form.editor().scriptTable.setLines({"00000: F0", "00001: F1"});
    form.editor().state.ScriptModified = false;
    messages.answerNext(false); // the lines were never saved: dropped
    form.BitBtn1->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(host.settingsWritten, 1);
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());

    host.fromDisplayMode = true;
    form.show();
    form.editor().scriptTable.setLines({"00000: F0"});
    form.editor().state.ScriptModified = false;
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.Memo1->toPlainText(), "00000: F0");
}

TEST_F(ScriptWindow, SearchMovesAndCalculator)
{
    form.show();
    form.editor().scriptTable.setLines({"00000: F0", "00001: 90 3C", "00002: 80 3C"});
    type(form.Edit2, "3C");
    form.Button13->click();
    EXPECT_EQ(form.Memo1->textCursor().blockNumber(), 1);
    EXPECT_EQ(form.Memo1->textCursor().selectedText(), "00001: 90 3C");
    form.Button13->click();
    form.Button13->click();
    EXPECT_EQ(messages.routines(), QStringList{"ShowNote"});
    EXPECT_TRUE(messages.anyTextContains("17208"));

    putCaret(2);
    form.editor().controls.lineUpEnabled = true;
    form.showControls();
    form.BitBtn3->click();
    EXPECT_EQ(form.Memo1->toPlainText(), "00000: F0\n00002: 80 3C\n00001: 90 3C");
    EXPECT_EQ(form.Memo1->textCursor().blockNumber(), 1);
    EXPECT_TRUE(form.editor().state.ScriptModified);

    type(form.Edit3, "300");
    form.Button15->click();
    EXPECT_TRUE(messages.anyTextContains("2915"));
    type(form.Edit3, "x3f");
    form.Button15->click();
    EXPECT_EQ(form.Edit3->text(), "63");
}

TEST_F(ScriptWindow, HoverOverItsFreePartsTheTableOrOtherAndABackgroundClickMakeItActive)
{
    form.show();
    QWidget other;
    other.show();
    QWidget* content = form.findChild<QWidget*>(QStringLiteral("ScriptContent"));
    ASSERT_NE(content, nullptr);
    const std::vector<std::pair<QWidget*, QEvent::Type>> gestures{{content, QEvent::MouseMove},
                                                                   {form.GroupBox1, QEvent::MouseMove},
                                                                   {form.Memo1->viewport(), QEvent::MouseMove},
                                                                   {content, QEvent::MouseButtonPress}};
    for (const auto& [target, type] : gestures) {
        other.activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &other);
        const QPointF at(5, 5);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, target->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &form) << target->objectName().toStdString() << ' ' << int(type);
    }
}

TEST_F(ScriptWindow, TheSideButtonOnAPositionLineTakesTheBeatDisplaysPlaceAndWidth)
{
    form.show();
    ScriptTable& table = form.editor().scriptTable;
    const QString line0 = QStringLiteral("00000: ~ 0 4/4\t\t\t;Beat size display. Please do not remove or edit.");
    table.setLines({line0, "00001: * 5 ;2,1", "00002: # 100,200 > 2 ;Refrain Ä & co"});
    const auto sideButton = [&](int line) {
        putCaret(line);
        const QPointF at(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, at, form.Memo1->viewport()->mapToGlobal(at), Qt::XButton1,
                          Qt::XButton1, Qt::NoModifier);
        QApplication::sendEvent(form.Memo1->viewport(), &press);
    };

    sideButton(2); // no beat display: nothing
    EXPECT_EQ(table.line(2), "00002: # 100,200 > 2 ;Refrain Ä & co");

    host.beatDisplay = QRect(140, 260, 165, 40);
    sideButton(1); // no position line
    EXPECT_EQ(table.line(1), "00001: * 5 ;2,1");
    EXPECT_EQ(table.line(0), line0);

    sideButton(2);
    EXPECT_EQ(table.line(2), "00002: # 140,260 > 2 ;Refrain Ä & co");
    EXPECT_EQ(form.Edit2->text(), "H:40  V:60");
    EXPECT_EQ(table.line(0), "00000: ~ 165 4/4\t\t\t;Beat size display. Please do not remove or edit.");
    EXPECT_EQ(form.Memo1->document()->findBlockByNumber(2).text(), table.line(2));
}

TEST_F(ScriptWindow, ScreenshotSendsItsTwoMessages)
{
    selection->checkOutputDevice(0, true);
    form.Button17->click();
    EXPECT_EQ(backend.sent(0), (QList<QByteArray>{QByteArray::fromHex("F04373015109000000F7"),
                                                  QByteArray::fromHex("F0437301510900020104F7")}));
}

} // namespace
} // namespace brenkolt::script::ui
