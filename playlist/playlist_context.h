#pragma once
// What the playlist routines are handed instead of reaching for the Setup
// window and the message windows: the settings, the one playlist file channel,
// the way to speak to the user and the program folder.

#include "foundation/settings.h"
#include "foundation/user_message.h"

#include <QString>

#include <functional>

namespace brenkolt::playlist {

class PlaylistFile;

// Shows a message through the owning window's message service; returns the
// answer to a question and true for anything else. An empty sink shows nothing
// and answers No.
using MessageSink = std::function<bool(const foundation::UserMessage& message)>;

bool tell(const MessageSink& sink, const foundation::UserMessage& message);
foundation::UserMessage question(QString key, QString p1 = {}, QString p2 = {}, QString p3 = {});

// The folders of the current device configuration, as the playlist routines
// read them from Setup.
struct PlaylistContext {
    const foundation::Settings& settings;
    PlaylistFile& file;
    MessageSink messages;
    QString programDir; // ends with "/"

    QString dbFolder() const { return settings.setup.dbFolder; }
    QString bankFolder() const { return settings.setup.bankFolder.trimmed(); }
    QString playlistFolder() const { return settings.setup.playlistFolder; }
};

// folder + "/" + name, with "\" taken as "/" and doubled separators removed.
QString joinFolder(const QString& folder, const QString& name);
// The existing file that equals the path when case is ignored, else the path
// itself: the keyboard writes upper-case names, this machine tells case apart.
QString existingOrSelf(const QString& path);

} // namespace brenkolt::playlist
