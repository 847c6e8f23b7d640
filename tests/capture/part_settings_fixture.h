#pragma once
// The part settings over a script editor without a window: Setup's part
// channels R1 2, R2 3, R3 4, Left 5, the keyboard a Tyros 2 (part change,
// block numbers shifted by one).

#include "capture/part_settings.h"
#include "foundation/settings.h"
#include "script/script_editor.h"
#include "tests/script/fake_script_view.h"
#include "tests/support/part_channels.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenkolt::capture::test {

// Public, so that the cases of a table can work on it.
class PartSettingsFixture : public ::testing::Test {
public:
    PartSettingsFixture()
    {
        auto& setup = settings.setup;
        brenkolt::test::givePartsTheirChannels(setup);
        foundation::SelectKeyboardType(settings, QStringLiteral("Tyros 2"));
        editor.setSettings(&settings);
        editor.setView(&view);
        editor.setHost(&host);
        editor.setRecordSettings(&parts);
        editor.state.ModelSupportsPartChange = settings.ModelSupportsPartChange;
    }

    script::ScriptControls& c() { return editor.controls; }
    const QStringList& lines() const { return editor.scriptTable.lines(); }
    void setLines(const QStringList& lines) { editor.scriptTable.setLines(lines); }
    static QString tabs(int n) { return QString(n, QLatin1Char('\t')); }

    foundation::Settings settings;
    script::test::FakeScriptView view;
    script::test::FakeScriptHost host;
    script::ScriptEditor editor;
    // The import log of "Import Log." goes to a folder of its own.
    QTemporaryDir logDir;
    QString logPath = logDir.path() + QStringLiteral("/MidiImportLog.txt");
    PartSettings parts{editor, logPath};
};

} // namespace brenkolt::capture::test
