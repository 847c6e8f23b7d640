#pragma once
// "Check the settings" of "Create/edit playlist": what the chosen function
// would do with the window's present settings, in plain words, before
// anything runs.

#include "playlist/playlist_builder.h"

#include <QString>
#include <QStringList>

namespace brenkolt::playlist {

// Whether the preview may be shown: a playlist or a merge pair must be
// chosen (alert 16208), and the function's settings test must pass (the
// refused fields, no message).
ExecuteCheck checkSettingsPreview(const PlaylistJob& job);

// The preview's lines for the job's function. reportPath is where the check
// writes its report.
QStringList PlaylistSettingsPreview(const PlaylistJob& job, const QString& reportPath);

} // namespace brenkolt::playlist
