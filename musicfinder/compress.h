#pragma once
// Compressing the Music Finder table: the records the import could not place
// may go, titles lose their blanks, duplicates of one song for one model and
// style are deleted, the file is packed, the records are numbered again in
// title order and the workstation list is made anew from the models left.

#include "foundation/user_message.h"
#include "musicfinder/music_finder_table.h"

#include <QByteArray>
#include <QByteArrayView>

namespace brenkolt::foundation {
class EventPump;
}

namespace brenkolt::musicfinder {

// The window's progress bar during a compression.
class CompressView {
public:
    virtual ~CompressView() = default;
    virtual void startCompressProgress(int maximum) = 0;
    virtual void showCompressProgress(int position) = 0;
};

struct CompressResult {
    // The table could not be opened or the new one not built or put in
    // place; the table and its list are then as they were. (A list that
    // could not follow its new table does so at the next open.)
    foundation::UserMessage failure;
    int unplacedDeleted = 0;
    int duplicatesDeleted = 0;
    // Records in the table afterwards.
    int records = 0;
    // Exit was asked for: the steps left were not run.
    bool stoppedByExit = false;
};

// "I" when the record names an intro, "M" a main section, "X" an info text:
// of two duplicates the one that says more is kept.
QByteArray duplicateFlags(QByteArrayView intro, QByteArrayView main, QByteArrayView info);
// The title without what variants of one song add after it: cut before the
// first ",", then before the first "(", "-", "/" and "+" in turn, so that
// HELLO(LIVE) and HELLO-REMIX both give HELLO. A cut that would leave nothing
// is not made.
QByteArray shortTitle(const QByteArray& title);

// Compresses the table into a new one built beside it, which takes the old
// one's place together with the workstation list; dropUnplaced deletes the records whose Group is
// "Unsupported" or "Not_found" first. The table's compression flag is set for
// the whole run; waiting events run through the pump, and Exit stops the run
// between records. Afterwards the table is open shared, in title order, with
// the filter 'Title="*"' on and the first record current.
CompressResult CompressMusicFinder(MusicFinderTable& finder, bool dropUnplaced, foundation::EventPump& pump,
                                   CompressView& view, const BuildStop& stop = {});

} // namespace brenkolt::musicfinder
