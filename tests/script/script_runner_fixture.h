#pragma once
// A script editor whose player sends through the one hex sender to a loopback
// output, with recording fakes for the window, the beat display, the viewer,
// the clock's counters, the desktop and virtual time.

#include "fake_script_view.h"

#include "script/script_editor.h"
#include "script/script_runner.h"

#include "midi/loopback_backend.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::script::test {

// The window as the player uses it, counting what it was asked; it marks
// the lines the player reaches as the window does.
class RunnerView : public FakeScriptView, public ScriptRunObserver {
public:
    int fronts = 0;
    int repaints = 0;
    int scrolls = 0;
    bool selection = false;
    int selectionLength = -1;
    QRect rect{100, 100, 400, 300};
    QStringList shown; // the messages with their first argument

    void lineReached(int index) override { selectTableLine(index); }
    void bringToFront() override { ++fronts; }
    void repaint() override { ++repaints; }
    QRect windowRect() const override { return rect; }
    bool hasTableSelection() const override { return selection; }
    void setTableSelectionLength(int length) override { selectionLength = length; }
    void scrollTableLineDown() override { ++scrolls; }
    void showMessage(const foundation::UserMessage& message) override
    {
        FakeScriptView::showMessage(message);
        shown << message.key + (message.p1.isEmpty() ? QString() : QLatin1Char(' ') + message.p1);
    }
};

// The recorder's part-setting writers, recording their calls.
class RecordingPartWriter : public RecordSettings {
public:
    QStringList calls;
    void UpdatePartVolumeLine(int Part, const QString& SequenceNo) override
    {
        calls << QStringLiteral("volume %1 %2").arg(Part).arg(SequenceNo);
    }
    void UpdatePartSwitchLine(int Part, const QString& SequenceNo) override
    {
        calls << QStringLiteral("switch %1 %2").arg(Part).arg(SequenceNo);
    }
    void UpdatePartOctaveLine(int Part, const QString& SequenceNo) override
    {
        calls << QStringLiteral("octave %1 %2").arg(Part).arg(SequenceNo);
    }
};

class RunnerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend.addDevice(midi::MidiDirection::Output, QStringLiteral("Keyboard"));
        selection = std::make_unique<midi::MidiPortSelection>(ports);
        selection->setReadinessProvider([] { return midi::MidiReadinessInputs{true, false, false}; });
        selection->setMessageHandler([this](const foundation::UserMessage& m) { portMessages << m.key; });
        selection->checkOutputDevice(0, true);
        backend.clearSent();

        settings.ChordChannelHex = QStringLiteral("2"); // chord channel 3
        settings.setup.script = true;
        editor.setSettings(&settings);
        editor.setView(&view);
        editor.setRecordSettings(&partWriter);
        editor.setPorts(selection.get());
        runner().setHost(&host);
        runner().setBeatDisplay(&display);
        runner().setViewerPages(&pages);
        runner().setBeatCounters(&counters);
        runner().setClock(&clock);
        runner().setDesktop(&desktop);
        runner().addObserver(&view);
        editor.state.BankScriptActive = true;
        editor.controls.runScript.checked = true; // "Run script", checked in the form
        display.title = QStringLiteral("4/4 Takt 1,1");
        view.visible = false; // live use unless a test shows the window
    }

    ScriptRunner& runner() { return editor.runner(); }

    void load(const QStringList& lines)
    {
        editor.scriptTable.setLines(lines);
        editor.state.ScriptModified = false;
    }

    // Runs from the line as a beat of the keyboard would.
    void runFrom(int line)
    {
        editor.state.ScriptResumeLine = line;
        runner().RunScript();
    }

    // The messages the keyboard received, as hex text, and forgets them.
    QStringList takeSent()
    {
        QStringList out;
        for (const QByteArray& bytes : backend.sent(0))
            out << QString::fromLatin1(bytes.toHex(' ').toUpper());
        backend.clearSent();
        return out;
    }

    midi::MidiLoopbackBackend backend;
    midi::MidiPorts ports{backend};
    std::unique_ptr<midi::MidiPortSelection> selection;
    QStringList portMessages;
    foundation::Settings settings;
    RunnerView view;
    RecordingPartWriter partWriter;
    RecordingScriptRunnerHost host;
    RecordingScriptBeatDisplay display;
    RecordingViewerPages pages;
    PlainBeatCounters counters;
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    ScriptEditor editor;
};

// The beat-size line of a 4/4 script.
inline const QString kBeatLine = QStringLiteral("00000: ~ 0 4/4\t\t\t\t\t;Beat size display. Please do not remove or edit. Screen:0,0,0,0");

} // namespace brenkolt::script::test
