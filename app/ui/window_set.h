#pragma once
// The program's 26 windows, created once at start in their fixed order and kept
// until the program ends; windows reach each other through this set.

#include "app/restart.h"
#include "app/ui/colour_apply.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace brenkolt::app {
class Session;
class SetupServices;
} // namespace brenkolt::app
namespace brenkolt::foundation {
class AppContext;
class MidiPortControl;
class PerformanceShell;
class SettingsFileAccess;
class SongDatabaseAccess;
class StartupPrompts;
} // namespace brenkolt::foundation

namespace brenkolt::midi {
class MidiPortSelection;
} // namespace brenkolt::midi

namespace brenkolt::sync::ui {
class TForm3;
class TForm14;
struct CleanerLinks;
} // namespace brenkolt::sync::ui
namespace brenkolt::playlist::ui {
class TForm4;
class TForm15;
class TForm18;
} // namespace brenkolt::playlist::ui
namespace brenkolt::midi::ui {
class TForm5;
class TForm24;
} // namespace brenkolt::midi::ui
namespace brenkolt::musicfinder {
class CsvImportView;
} // namespace brenkolt::musicfinder
namespace brenkolt::musicfinder::ui {
class TForm6;
class TForm7;
class TForm8;
} // namespace brenkolt::musicfinder::ui
namespace brenkolt::batch::ui {
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm21;
} // namespace brenkolt::batch::ui
namespace brenkolt::script::ui {
class TForm16;
class TForm17;
} // namespace brenkolt::script::ui
namespace brenkolt::bank::ui {
class TForm19;
}
namespace brenkolt::songdb::ui {
class TForm25;
class TForm26;
} // namespace brenkolt::songdb::ui

namespace brenkolt::foundation::ui {
class HintDisplay;
class DialogsOverTheirOwner;
class KeepWindowsOnScreen;
}

namespace brenkolt::app::ui {

class DialogService;
class StageStacking;
class ToolPlaces;
class TextPrompt;
class TForm1;
class TForm2;
class TForm13;
class TForm20;
class TForm22;
class TForm23;

// What the main window calls outside its own subsystem.
struct MainWindowServices {
    foundation::SettingsFileAccess& settingsFile;
    foundation::SongDatabaseAccess& songDatabase;
    foundation::PerformanceShell& performance;
    foundation::MidiPortControl& midi;
    foundation::StartupPrompts& prompts;
    RestartHooks restart = RestartHooks::system();
    // Setup's port lists and its test message; none in tests that need no MIDI.
    midi::MidiPortSelection* portSelection = nullptr;
    // The pickers; without one a picker button acts as if cancelled.
    DialogService* dialogs = nullptr;
    // Calls into subsystems built elsewhere; without one they do nothing.
    SetupServices* setup = nullptr;
    // The input box; without one it answers as if cancelled.
    TextPrompt* textPrompt = nullptr;
};

// Makes configuration `number` the one in use, for both configuration lists:
// reads its settings and, only after a good read, stores it as the last
// configuration, so that a defective file is never the one the next start
// opens. False when the read ends the program (terminate has been asked).
bool switchConfiguration(MainWindowServices& services, foundation::AppContext& context, int number);

// Creates the windows in the fixed order, each running its creation handler
// where it has one. `created` is told of each window right after its creation.
// The windows show the session's models, and the session outlives them.
class WindowSet {
public:
    WindowSet(foundation::AppContext& context, Session& session, MainWindowServices& services,
              const std::function<void(QWidget*)>& created = {});
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    Session& session() { return m_session; }
    // Every window by its number, for colouring a group or all of them.
    ColourWindows colourWindows() const;
    // The settings files as the windows use them; the wiring writes through
    // them too, so that a failed write is reported wherever it was asked for.
    foundation::SettingsFileAccess& settingsFile() { return *m_settingsFile; }
    // The program's pickers; null when it has none.
    DialogService* dialogs() const;
    TextPrompt* textPrompt() const;
    // The delay, colour and time of the controls' hints, as Setup sets them.
    foundation::ui::HintDisplay& hintDisplay() { return *m_hints; }
    // Which window lies over which after a change of stage.
    StageStacking& stageStacking() { return *m_stageStacking; }
    // Where every tool window opens.
    ToolPlaces& toolPlaces() { return *m_toolPlaces; }

    TForm1* Form1 = nullptr;
    TForm2* Form2 = nullptr;
    sync::ui::TForm3* Form3 = nullptr;
    playlist::ui::TForm4* Form4 = nullptr;
    midi::ui::TForm5* Form5 = nullptr;
    musicfinder::ui::TForm6* Form6 = nullptr;
    musicfinder::ui::TForm7* Form7 = nullptr;
    musicfinder::ui::TForm8* Form8 = nullptr;
    batch::ui::TForm9* Form9 = nullptr;
    batch::ui::TForm10* Form10 = nullptr;
    batch::ui::TForm11* Form11 = nullptr;
    batch::ui::TForm12* Form12 = nullptr;
    TForm13* Form13 = nullptr;
    sync::ui::TForm14* Form14 = nullptr;
    playlist::ui::TForm15* Form15 = nullptr;
    script::ui::TForm16* Form16 = nullptr;
    script::ui::TForm17* Form17 = nullptr;
    playlist::ui::TForm18* Form18 = nullptr;
    bank::ui::TForm19* Form19 = nullptr;
    TForm20* Form20 = nullptr;
    batch::ui::TForm21* Form21 = nullptr;
    TForm22* Form22 = nullptr;
    TForm23* Form23 = nullptr;
    midi::ui::TForm24* Form24 = nullptr;
    songdb::ui::TForm25* Form25 = nullptr;
    songdb::ui::TForm26* Form26 = nullptr;

private:
    // Made first and ended last: every window opens inside its monitor's work area.
    std::unique_ptr<foundation::ui::KeepWindowsOnScreen> m_onScreen;
    // Every box and dialog opens over the window it belongs to.
    std::unique_ptr<foundation::ui::DialogsOverTheirOwner> m_dialogsOverOwner;
    std::unique_ptr<foundation::ui::HintDisplay> m_hints;
    std::unique_ptr<StageStacking> m_stageStacking;
    std::unique_ptr<ToolPlaces> m_toolPlaces;
    template <class T>
    T* create(const std::function<void(QWidget*)>& created);
    // The cleaner's links into the main window, the dialogs and the session.
    sync::ui::CleanerLinks cleanerLinks(foundation::AppContext& context, Session& session, DialogService* dialogs);

    Session& m_session;

    // In creation order; destroyed in reverse.
    std::vector<std::unique_ptr<QWidget>> m_windows;
    // The settings files as the windows reach them: a read also refreshes
    // Setup's controls, which are the live configuration.
    std::unique_ptr<foundation::SettingsFileAccess> m_settingsFile;
    std::unique_ptr<MainWindowServices> m_services;
    std::unique_ptr<SetupServices> m_unwiredSetup;
    // The Music Finder's CSV import over the main window.
    std::unique_ptr<musicfinder::CsvImportView> m_csvImportView;
};

} // namespace brenkolt::app::ui
