#pragma once
// The lists of playlists and bank scripts that the choosers show, the one-time
// conversion of old *.lst lists into playlists, and the search that narrows the
// main window's list to the playlists holding a text.

#include "playlist/playlist_context.h"

#include <QString>
#include <QStringList>

namespace brenkolt::playlist {

// Converts the old list files (*.lst) below the Db folder into playlists of
// the PList folder, after question 2413. Where there are lists to convert,
// alert 2356 when the workstation bank folder is not set; note 2203 for a list whose playlist exists already (the
// list stays); alert 2289 for a list that cannot be read (the others go on).
// A converted list is renamed to *.Old, never over an existing file. Returns
// the paths of the list files found (the working list the main window's
// chooser shows meanwhile).
QStringList ConvertListFiles(const PlaylistContext& context);

// Runs ConvertListFiles, then fills the list with the names (no folder, no
// ".tsv") of every playlist below the PList folder and "+ New list". Where
// lists of one name lie in several folders, each is named by its path below
// the PList folder ("Sub/Unter", and "Unter" for the one in the PList folder
// itself), which playlistPathFor leads to that very file.
void FillPlaylistNames(QStringList& list, const PlaylistContext& context);

// The file of the playlist a list shows by its bare name: <name>.tsv in the
// PList folder (in any case), else the first one in its sub-folders, in the
// order FillPlaylistNames lists them; the PList folder's <name>.tsv for a
// playlist that does not exist yet. Every reader and writer of a listed
// playlist opens it here, so that a list kept in a sub-folder is read and
// written where it lies, never made anew beside it.
QString playlistPathFor(const PlaylistContext& context, const QString& name);

// The file names, with extension, of every bank script below the program
// folder's YMS/Bank/.
void FillScriptFileList(QStringList& list, const QString& programDir);

// The main window's "Search"/"Clear" button over its side list, after the
// window has hidden its status and help bar. With the caption "Clear" the full
// list comes back and the search term is emptied; else only the playlists
// holding the trimmed term in any line (case ignored) stay, with "+ New list"
// and those that cannot be opened. The caption is toggled.
void togglePlaylistSearch(QStringList& names, QString& searchTerm, QString& buttonCaption,
                          const PlaylistContext& context);

} // namespace brenkolt::playlist
