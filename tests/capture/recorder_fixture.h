#pragma once
// A recorder over a script editor without a window: Setup's part channels
// R1 2, R2 3, R3 4, Left 5 and Keyb 1, every part toggle down, the import
// log in a temporary program folder.

#include "capture/midi_recorder.h"
#include "script/script_editor.h"
#include "tests/script/fake_script_view.h"
#include "tests/support/temp_home.h"
#include "tests/support/part_channels.h"

#include <gtest/gtest.h>

namespace brenkolt::capture::test {

// Counts how often "Record On" was reported switched.
class CountingRecordSettings : public script::RecordSettings {
public:
    void recordOnChanged() override { ++recordOnChanges; }
    int recordOnChanges = 0;
};

class RecorderFixture : public ::testing::Test {
protected:
    RecorderFixture()
    {
        auto& setup = settings.setup;
        brenkolt::test::givePartsTheirChannels(setup);
        setup.fnrChannel = 1;
        editor.setSettings(&settings);
        editor.setView(&view);
        editor.setRecordSettings(&record);
        editor.state.CurrentTableLine = script::kNoLine;
        editor.ScriptLineCounter = 12;
    }

    // Toggle up: the part's messages are kept out.
    void blockPart(PartIndex part)
    {
        auto& c = editor.controls;
        script::CheckState* toggles[] = {&c.keyboardChannel1On, &c.recordR1, &c.recordR2, &c.recordR3, &c.recordLeft};
        toggles[part]->checked = false;
    }

    // As the keyboard input does after each call: the current line moves on
    // while the table has more lines than its index.
    void advanceLikeTheInput()
    {
        if (editor.scriptTable.lineCount() > editor.state.CurrentTableLine)
            ++editor.state.CurrentTableLine;
    }

    const QStringList& lines() const { return editor.scriptTable.lines(); }
    QString tabs(int n) const { return QString(n, QLatin1Char('\t')); }

    brenkolt::test::TempHome home;
    foundation::Settings settings;
    script::test::FakeScriptView view;
    CountingRecordSettings record;
    script::ScriptEditor editor;
    MidiRecorder recorder{editor, home.path()};
};

} // namespace brenkolt::capture::test
