#pragma once
// What the start-up and the main window's life call in subsystems that are
// built elsewhere, each as a small interface named as the calls are named, so
// those subsystems plug in without the main window changing.

#include "foundation/settings_files.h"

#include <QChar>
#include <QObject>
#include <QString>

namespace brenkolt::foundation {

// The class library's plain boxes, which a few start-up steps use instead of
// the program's message windows.
class StartupPrompts {
public:
    virtual ~StartupPrompts() = default;
    // A box with the program's title and OK.
    virtual void ShowMessage(const QString& text) = 0;
    // The same box over the window whose work it reports on (a tool window
    // at the end of its run), wherever the activation happens to be.
    virtual void ShowMessageOver(QObject* owner, const QString& text)
    {
        (void)owner;
        ShowMessage(text);
    }
    // A box with the given title and OK.
    virtual void ShowBox(const QString& title, const QString& text) = 0;
    // Yes/No; true for Yes.
    virtual bool Confirm(const QString& title, const QString& text) = 0;
};

// Reading ('R') and writing ('W') the settings files.
class SettingsFileAccess {
public:
    virtual ~SettingsFileAccess() = default;
    virtual SetupFileResult SetupFile(QChar Mode) = 0;
};

// The song database as the main window's first activation and Exit use it.
class SongDatabaseAccess {
public:
    virtual ~SongDatabaseAccess() = default;
    virtual void OpenSongDatabase() = 0;
    virtual bool songTableOpen() const = 0;  // Dbf1 exists
    virtual bool indexTableOpen() const = 0; // Dbf2 exists and is open
    virtual void FillSubDirCombo() = 0;
    virtual void setSongTableFilter(const QString& filter) = 0;
    virtual void GoToSongNumber(const QString& SongNumber) = 0;
    virtual void SaveRestoreCurrentRecord(bool Save) = 0;
    // Fills the main window's on-screen keyboard: 'S' letters, 'N' numbers.
    virtual void BuildOnScreenKeyboard(QChar Layout, bool Shifted) = 0;
};

// The live performance's part of the main window's creation and of Exit.
class PerformanceShell {
public:
    virtual ~PerformanceShell() = default;
    virtual void ApplyBeatDisplayLayout() = 0;
    virtual void SortScriptFiles() = 0;
    virtual void CloseDocumentViewers(bool ClosePdf, bool CloseDoc) = 0;
};

} // namespace brenkolt::foundation

namespace brenkolt::foundation {

class AppContext;
class MidiPortControl;

// The settings files of the program folder, read into and written from the
// context's settings value.
class SettingsFileOnDisk final : public SettingsFileAccess {
public:
    SettingsFileOnDisk(AppContext& context, MidiPortControl* midi) : m_context(context), m_midi(midi) {}
    SetupFileResult SetupFile(QChar Mode) override;

private:
    AppContext& m_context;
    MidiPortControl* m_midi;
};

} // namespace brenkolt::foundation
