#pragma once
// What the Music Finder window remembers between uses for the whole run: the
// filter's clauses, the marked rows and the texts of its grid and keys. The
// session keeps it beside the table, so the window holds no state of its own
// that the export or a later window would need.

#include "musicfinder/music_finder_filter.h"
#include "musicfinder/record_marks.h"

#include <QString>

namespace brenkolt::musicfinder {

struct MusicFinderBrowsing {
    MusicFinderFilter filter;
    RowMarks marks;
    // The SNR where the current marking block starts.
    int BlockStartNumber = 0;
    // The title a right click copied, for the record editor to paste.
    QString CopiedTitle;
    // The title of the record last opened for editing, which Refresh offers
    // back until a cell click forgets it.
    QString SavedTitle;
    // The title pattern as the on-screen keys last saw it, without "*".
    QString MusicFinderTypedText;
    // "HALT", or "N"/"P" after a wheel turn towards/away from the user.
    QString MusicFinderGridNavigationMode = QStringLiteral("HALT");
    // The model code the style picker lists styles for; 0 none.
    quint8 PickerModel = 0;
};

} // namespace brenkolt::musicfinder
