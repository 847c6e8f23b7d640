#pragma once
// The workstation list MfdV13.keyb names the keyboard models the Music Finder
// holds, one a line. The window's model filter offers its names, and a record
// posted for a model not on it yet adds the model. These routines work on the
// file's path (MusicFinderTable::modelListPath) and hand back what they found;
// the window fills its list from the names.

#include "foundation/user_message.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace brenkolt::musicfinder {

// The argument of LoadWorkstationList that asks for every name.
inline constexpr const char* kWholeWorkstationList = "FULL";
// The entry after the names that lifts the model filter.
inline constexpr const char* kAllWorkstations = "All";

struct WorkstationListRead {
    // The file was there: the window's model list is emptied (and, for
    // "FULL", filled with names).
    bool found = false;
    // The name asked for is on the list (trimmed, in any letter case).
    bool listed = false;
    // For "FULL": every line that is not blank, as read, then "All".
    QStringList names;
    // The file was there and could not be read.
    foundation::UserMessage failure;
};

// Reads the list and tells whether the name (trimmed, any case) is on it;
// "FULL" also returns every name for the model filter. A missing file finds
// nothing and is no error.
WorkstationListRead LoadWorkstationList(const QString& listPath, const QString& name);

enum class WorkstationAddOutcome {
    Added,
    NoList, // no list file: none is created
    Blank,  // nothing to add
    Failed, // reading or writing failed; the file is as it was
};

struct WorkstationAdd {
    WorkstationAddOutcome outcome = WorkstationAddOutcome::NoList;
    foundation::UserMessage failure;
};

// Appends the name to the list. The names on it stay as they are (blank
// lines go); the list has no length limit, as every model the records use
// must stay on it for the model filter.
WorkstationAdd AddWorkstationToList(const QString& listPath, const QString& name);

// Rewrites the list with these names, one a line, through a temporary file.
foundation::UserMessage WriteWorkstationList(const QString& listPath, const QList<QByteArray>& names);

} // namespace brenkolt::musicfinder
