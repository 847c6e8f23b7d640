#pragma once
// The bank link writers as the program uses them: they read the windows'
// choices (the main window's "Path", the external-voice boxes of "Change
// directory entries", the import window's Volume) and show the bank again in
// the main window's lists.

#include "bank/file_links.h"
#include "songdb/fnr_links.h"

#include <memory>

namespace brenkolt::foundation {
class AppContext;
class SettingsFileAccess;
} // namespace brenkolt::foundation

namespace brenkolt::app::ui {

class WindowSet;

// The link writers over the session's analyser, the settings and the windows
// of the set; the windows must outlive it.
std::unique_ptr<bank::FileLinks> makeMainFileLinks(foundation::AppContext& context, WindowSet& windows,
                                                   foundation::SettingsFileAccess& settingsFile);

// The navigator's FNR links over the session's song tables, the link writers
// and the main window's registration namer.
std::unique_ptr<songdb::FnrLinks> makeMainFnrLinks(foundation::AppContext& context, WindowSet& windows,
                                                   foundation::SettingsFileAccess& settingsFile,
                                                   bank::FileLinks& fileLinks);

} // namespace brenkolt::app::ui
