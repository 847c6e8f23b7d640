#pragma once
// "Create Database" rebuilds the song tables under the running main window;
// this lets the build reach the window, the settings file and Exit.

#include "songdb/create_database.h"

#include <optional>

namespace brenkolt::foundation {
class AppContext;
class SettingsFileAccess;
} // namespace brenkolt::foundation

namespace brenkolt::midi {
class MidiInputGates;
} // namespace brenkolt::midi

namespace brenkolt::app::ui {

class TForm2;
class WindowSet;

// CreateDatabaseHost over the main window and its song list.
class MainCreateDatabaseHost final : public songdb::CreateDatabaseHost {
public:
    MainCreateDatabaseHost(foundation::AppContext& context, WindowSet& windows, foundation::SettingsFileAccess& settingsFile);

    void setLongJobRunning(bool on) override;
    void clearFilterAndTags() override;
    void prepareMainWindow(const songdb::CreateDatabaseFlags& flags) override;
    void unlockMainWindow(const songdb::CreateDatabaseFlags& flags) override;
    void reloadSettings() override;
    void writeSettings() override;
    void releaseSongTables() override;
    bool CreateBankFromDefault(const QString& BankFile) override;
    // The collected list becomes the session's tag list and Tag.txt.
    void SaveTagList(const QStringList& tagList) override;
    void runExit() override;

    // The flags a build reads, taken from the windows and the session's run
    // flags; apply writes them back there.
    songdb::CreateDatabaseFlags flags() const;
    void apply(const songdb::CreateDatabaseFlags& flags);
    // The keyboard input's gates; without them a long job blocks nothing.
    void setInputGates(midi::MidiInputGates* gates) { m_gates = gates; }

private:
    TForm2& main() const;

    foundation::AppContext& m_context;
    WindowSet& m_windows;
    foundation::SettingsFileAccess& m_settingsFile;
    midi::MidiInputGates* m_gates = nullptr;
    std::optional<bool> m_tagButtonBeforeBuild; // the "Tag" button, while a build has it hidden
};

} // namespace brenkolt::app::ui
