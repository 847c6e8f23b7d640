#pragma once
// A started main window with every outside call recorded: the program folder is
// temporary, the single-instance names are private, and nothing blocks.

#include "app/language_choice.h"
#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "foundation/midi_port_control.h"
#include "app/session.h"
#include "foundation/startup_services.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "app/ui/window_wiring.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"
#include "tests/support/midi_port_state.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_home.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::test {

class RecordingSettingsFile final : public foundation::SettingsFileAccess {
public:
    foundation::SetupFileResult SetupFile(QChar Mode) override
    {
        modes << QString(Mode);
        return result;
    }
    QStringList modes;
    foundation::SetupFileResult result;
};

class RecordingSongDatabase final : public foundation::SongDatabaseAccess {
public:
    struct KeyboardBuild {
        QChar layout;
        bool shifted = false;
    };
    void OpenSongDatabase() override
    {
        ++opens;
        open = true;
    }
    bool songTableOpen() const override { return open; }
    bool indexTableOpen() const override { return open; }
    void FillSubDirCombo() override { ++folderListFills; }
    void setSongTableFilter(const QString& text) override
    {
        filter = text;
        ++filterChanges;
    }
    void GoToSongNumber(const QString& n) override { songNumbersJumpedTo << n; }
    void SaveRestoreCurrentRecord(bool save) override { ++(save ? recordSaves : recordRestores); }
    void BuildOnScreenKeyboard(QChar layout, bool shifted) override { keyboardBuilds << KeyboardBuild{layout, shifted}; }

    // Everything asked of the database so far, to see that nothing more was.
    qsizetype requests() const
    {
        return opens + folderListFills + filterChanges + songNumbersJumpedTo.size() + recordSaves + recordRestores
               + keyboardBuilds.size();
    }

    bool open = false;
    int opens = 0;
    int folderListFills = 0;
    QString filter;
    int filterChanges = 0;
    QStringList songNumbersJumpedTo;
    int recordSaves = 0;
    int recordRestores = 0;
    QList<KeyboardBuild> keyboardBuilds;
};

class RecordingPerformance final : public foundation::PerformanceShell {
public:
    // The start lays out the beat display before it sorts the scripts.
    enum class Step { BeatDisplayLaidOut, ScriptsSorted };
    void ApplyBeatDisplayLayout() override { startSteps << Step::BeatDisplayLaidOut; }
    void SortScriptFiles() override { startSteps << Step::ScriptsSorted; }
    void CloseDocumentViewers(bool pdf, bool doc) override
    {
        ++viewerCloses;
        pdfViewerClosed = pdf;
        docViewerClosed = doc;
    }
    QList<Step> startSteps;
    int viewerCloses = 0;
    bool pdfViewerClosed = false;
    bool docViewerClosed = false;
};

class RecordingPrompts final : public foundation::StartupPrompts {
public:
    void ShowMessage(const QString& text) override { boxes << text; }
    void ShowBox(const QString& title, const QString& text) override { boxes << title + QLatin1Char('|') + text; }
    bool Confirm(const QString& title, const QString& text) override
    {
        boxes << title + QLatin1Char('?') + text;
        return false;
    }
    QStringList boxes;
};

// A song database that is never open, for tests that drive windows without one.
class NoSongDatabase final : public foundation::SongDatabaseAccess {
public:
    void OpenSongDatabase() override {}
    bool songTableOpen() const override { return false; }
    bool indexTableOpen() const override { return false; }
    void FillSubDirCombo() override {}
    void setSongTableFilter(const QString&) override {}
    void GoToSongNumber(const QString&) override {}
    void SaveRestoreCurrentRecord(bool) override {}
    void BuildOnScreenKeyboard(QChar, bool) override {}
};

// The German caption catalogue, in force while the object lives.
struct GermanCaptions {
    GermanCaptions()
    {
        installed = app::installCaptionTranslator(*QCoreApplication::instance(), translator, QStringLiteral("DE"),
                                                  QString());
    }
    QTranslator translator;
    bool installed = false;
};

// One full-HD screen, the program folder and private instance names under the
// test's temporary folders, and the English texts.
inline void prepareTestContext(foundation::AppContext& context, platform::FakeDesktop& desktop,
                               ScriptedMessages& messages, const TempHome& home,
                               const QTemporaryDir& runtime)
{
    desktop.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}});
    context.programDir = home.path(); // ends in the separator already
    context.executablePath = QStringLiteral("/opt/brenkolt/brenkolt");
    context.arguments = {context.executablePath};
    context.instanceNames = foundation::InstanceNames::inFolder(runtime.path());
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
}

// Owns everything a WindowSet needs; start() builds the windows.
class MainWindowFixture {
public:
    MainWindowFixture() : messages(clock), context(messages, clock, desktop, pump)
    {
        desktop.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}});
        context.programDir = home.path();
        context.executablePath = QStringLiteral("/opt/brenkolt/brenkolt");
        context.arguments = {context.executablePath};
        context.instanceNames = foundation::InstanceNames::inFolder(runtime.path());
        services.restart.launchDetached = [this](const QString& exe) {
            launched << exe;
            launchedBeforeEnd = terminations == 0;
            return true;
        };
        services.restart.terminate = [this] { ++terminations; };
    }

    void start(const std::function<void(QWidget*)>& created = {})
    {
        session = std::make_unique<app::Session>(context.settings, context.programDir, context.pump);
        windows = std::make_unique<app::ui::WindowSet>(context, *session, services, created);
    }
    app::ui::TForm2& main() { return *windows->Form2; }

    TempHome home;
    QTemporaryDir runtime;
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    ScriptedMessages messages;
    foundation::QtEventPump pump;
    foundation::AppContext context;
    RecordingSettingsFile settingsFile;
    RecordingSongDatabase database;
    RecordingPerformance performance;
    MidiPortState midi;
    RecordingPrompts prompts;
    app::ui::MainWindowServices services{settingsFile, database, performance, midi, prompts};
    // The program started anew, and how often this one was ended.
    QStringList launched;
    bool launchedBeforeEnd = false;
    int terminations = 0;
    // Made before the windows, as main() makes it, and ended after them.
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::ui::WindowSet> windows;
};

// The program's wired windows over an unopened song database, for tests that
// set their settings first and then build the windows with start().
class WiredWindowsTest : public ::testing::Test {
protected:
    WiredWindowsTest() : messages(clock), context(messages, clock, desktop, pump)
    {
        prepareTestContext(context, desktop, messages, home, runtime);
        services.restart.launchDetached = [](const QString&) { return true; };
        services.restart.terminate = [] {};
    }

    void start()
    {
        session = std::make_unique<app::Session>(context.settings, context.programDir, context.pump);
        windows = std::make_unique<app::ui::WindowSet>(context, *session, services);
        wiring = std::make_unique<app::ui::WindowWiring>(context, *windows, settingsFile, nullptr);
    }
    app::ui::TForm2& main() { return *windows->Form2; }

    TempHome home;
    QTemporaryDir runtime;
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    ScriptedMessages messages;
    foundation::QtEventPump pump;
    foundation::AppContext context;
    RecordingSettingsFile settingsFile;
    NoSongDatabase database;
    RecordingPerformance performance;
    MidiPortState midi;
    RecordingPrompts prompts;
    app::ui::MainWindowServices services{settingsFile, database, performance, midi, prompts};
    // Made before the windows, as main() makes it, and ended after them.
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::ui::WindowSet> windows;
    std::unique_ptr<app::ui::WindowWiring> wiring;
};

} // namespace brenkolt::test
