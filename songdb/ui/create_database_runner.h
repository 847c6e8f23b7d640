#pragma once
// What the main menu's "Create Database" and "Create file number MIDI-FNR"
// call: the build or the pool command with the windows' side filled in.

#include "songdb/create_database.h"

#include <QString>

#include <functional>

class QWidget;

namespace brenkolt::foundation {
class AppContext;
} // namespace brenkolt::foundation

namespace brenkolt::songdb {
class PlaylistCheckAccess;
}

namespace brenkolt::songdb::ui {

// TForm2.MenuItem5Click and the other starters of a build: runs Create
// Database over the main window, with the progress panel laid over `gridArea`
// (the grid's geometry in the main window). flags are copied back afterwards.
// chooseFile is the program's file picker (start folder, name filters); the
// default bank is chosen through it.
using ChooseFile = std::function<QString(const QString& startFolder, const QString& filter)>;
CreateDatabase::Outcome runCreateDatabase(foundation::AppContext& context, QWidget* mainWindow, const QRect& gridArea,
                                          CreateDatabaseHost& host, PlaylistCheckAccess& playlists,
                                          CreateDatabaseFlags& flags, ChooseFile chooseFile);

// The picker's filter for the default bank: the keyboard writes its banks
// with an upper-case extension, which a case-sensitive picker would hide.
inline constexpr const char* kDefaultBankFilter = "Registration file (*.rgt *.RGT)";

// TForm2.MenuItem8Click: the busy guard, the input box and the numbered pool
// files; writeSettings runs when the counter changed. setLongJobRunning marks
// the time the files are written, when keyboard input is ignored.
void runCreateFnrMidiFiles(foundation::AppContext& context, QWidget* mainWindow, QString& ActiveFunctionName,
                           const std::function<void(bool)>& setLongJobRunning,
                           const std::function<void()>& writeSettings);

} // namespace brenkolt::songdb::ui
