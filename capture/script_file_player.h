#pragma once
// Sends a YMS script file to the keyboard at once, line by line: the path the
// number pad, the number keys of display mode and the voice sets use. No
// timing, jumps or beats; before every file the insertion effects are reset.

#include "foundation/user_message.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace brenkolt::foundation {
struct Settings;
}
namespace brenkolt::midi {
class MidiPortSelection;
}

namespace brenkolt::capture {

// The volumes the voice-volume scaling remembers from line to line and from
// file to file, for the whole run.
struct HeldVolumes {
    int HeldPartVolume = 0;       // 0 = none
    int HeldChannelVolume = 0;    // 0 = none
    int HeldVolumePart = 255;     // part 0 to 15; 255 = none
};

class ScriptFilePlayer {
public:
    // programDir ends with "/". The settings are read at every call: the
    // Music Finder's boxes write them as they change. Without a sender
    // nothing is played.
    ScriptFilePlayer(const foundation::Settings& settings, QString programDir,
                     midi::MidiPortSelection* sender = nullptr);
    // The one hex sender of the ports the windows are wired to.
    void setSender(midi::MidiPortSelection* sender) { m_sender = sender; }

    // Plays <program folder>YMS/<SubFolder>/<FileName>; a FileName holding ":"
    // (a pad key's caption) names the file after it. Answers the alert to
    // show: the file could not be opened ("7216") or a "~" line ended the
    // playback ("7215"); the sender reports malformed lines itself.
    foundation::UserMessage SendYmsScriptFile(const QString& FileName, const QString& SubFolder);

    // Rewrites the value of a channel-volume line (no blanks) that follows the
    // part-volume line of its part, while "Adjust Voice Volume" is on.
    void ScaleScriptVolume(QString& Line);

    HeldVolumes& held() { return m_held; }
    const HeldVolumes& held() const { return m_held; }

    // The path a file name and sub-folder stand for, found in any letter case.
    QString scriptPath(const QString& FileName, const QString& SubFolder) const;

private:
    const foundation::Settings& m_settings;
    midi::MidiPortSelection* m_sender;
    QString m_programDir;
    HeldVolumes m_held;
};

// The names (no folder) of every *.yms file (any case) under the folder,
// sub-folders included, sorted ignoring case: the file system's own order is
// arbitrary.
QStringList ymsFileNames(const QString& folder);

// The file of that name (any case) in the folder, or else the first of that
// name in its sub-folders, in the order of listFilesRecursive: the pad's
// script list and the effect list show the names of the whole tree, and a
// name chosen there must reach its file. Without a match, the path the name
// has in the folder itself, for the message that it is missing.
QString fileInTree(const QString& folder, const QString& name);

// The message text of a script line as the player sends it: number, comment
// and what follows a tab cut off, blanks removed.
QString playerLineText(const QString& trimmedLine);

} // namespace brenkolt::capture
