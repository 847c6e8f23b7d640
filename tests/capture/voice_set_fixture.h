#pragma once
// "Create OTS" and "MIDI Sort" over a script editor without a window: Setup's
// part channels R1 1, R2 2, R3 3, Left 4, a keyboard model chosen per case,
// a small voice catalogue and a temporary program folder.

#include "capture/part_settings.h"
#include "capture/voice_set_creator.h"

#include "bank/keyboard_models.h"
#include "bank/voice_catalogue.h"
#include "foundation/settings.h"
#include "script/script_editor.h"
#include "tests/script/fake_script_view.h"
#include "tests/support/temp_home.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace brenkolt::capture::test {

// Category bytes for the model columns 1 to 23: all set, or only one.
inline QByteArray voiceSetColumns(int only = 0)
{
    QByteArray b;
    for (int c = 1; c <= bank::VoiceCatalogue::kColumns; ++c)
        b += (only == 0 || c == only ? "1" : "0") + QByteArray(c < bank::VoiceCatalogue::kColumns ? " " : "");
    return b;
}

// Voices as the tables of the tests name them ("program;LSB;MSB" in hex):
// GrandPiano 00;00;00, Strings 30;00;08, NylonGtr 18;70;00, Bass 20;00;00;
// 00;00;68 is "GenosPiano" on the Genos 1 column only and "OtherPiano" on all.
inline bank::VoiceCatalogue voiceSetCatalogue()
{
    const QByteArray data = "1\t000000001\tGrandPiano\t" + voiceSetColumns() + "\n"
        "2\t008000049\tStrings\t" + voiceSetColumns() + "\n"
        "3\t000112025\tNylonGtr\t" + voiceSetColumns() + "\n"
        "4\t104000001\tGenosPiano\t" + voiceSetColumns(6) + "\n"
        "5\t104000001\tOtherPiano\t" + voiceSetColumns() + "\n"
        "6\t000000033\tBass\t" + voiceSetColumns() + "\n";
    return bank::VoiceCatalogue::fromData(data);
}

class VoiceSetFixture : public ::testing::Test {
public:
    VoiceSetFixture()
    {
        auto& setup = settings.setup;
        setup.r1Channel = 1;
        setup.r2Channel = 2;
        setup.r3Channel = 3;
        setup.leftChannel = 4;
        setup.fnrChannel = 16;
        useModel(QStringLiteral("Tyros 2"));
        editor.setSettings(&settings);
        editor.setView(&view);
        editor.setHost(&host);
        editor.setRecordSettings(&parts);
    }

    void useModel(const QString& name)
    {
        settings.setup.keyboardType = -1;
        foundation::SelectKeyboardType(settings, name);
        settings.KeyboardIsNotPsrS = settings.setup.keyboardType > 9;
        editor.state.ModelSupportsPartChange = settings.ModelSupportsPartChange;
    }
    // A table from an analysis: its mode and the name the analysis proposed.
    void analysed(QChar mode, const QStringList& table, const QString& fileName = QStringLiteral("Song.yms"))
    {
        editor.state.ScriptSourceMode = mode;
        editor.state.ScriptFileName = fileName;
        editor.controls.commandLine = fileName;
        editor.scriptTable.setLines(table);
    }
    void create() { creator.CreateVoiceSet(); }

    script::ScriptControls& c() { return editor.controls; }
    const QStringList& lines() const { return editor.scriptTable.lines(); }
    // The lines holding text, as the table reads them.
    QStringList linesWith(const QString& text) const { return lines().filter(text); }

    brenkolt::test::TempHome home;
    foundation::Settings settings;
    script::test::FakeScriptView view;
    script::test::FakeScriptHost host;
    script::ScriptEditor editor;
    PartSettings parts{editor};
    bank::VoiceCatalogue voices = voiceSetCatalogue();
    VoiceSetCreator creator{editor, parts, voices};
};

} // namespace brenkolt::capture::test
