#pragma once
// What the main window's linked-file and voice lists hand to subsystems that
// sit above the song tables: playing a linked file (the "Play" list mode) and
// choosing a source voice for the "Delete/Import content" window. The lists
// call these; the players and that window answer them.

#include <QString>

namespace brenkolt::songdb {

// The lists whose "Play" double-click plays or shows a linked file.
enum class LinkedFileList { Song, Audio, Style, Multipad, Text, ChordLooper, MidiSetting };

struct LinkPlayRequest {
    LinkedFileList list = LinkedFileList::Song;
    QString entry;              // the list entry: memory number, a blank, the link text
    bool fileFound = false;     // the analysis found the linked file on the computer
    bool rowDrawnFound = false; // the list's drawn-row flag (Song, Audio, Style, Multipad)
};

class LinkedFilePlayback {
public:
    virtual ~LinkedFilePlayback() = default;
    // A "Play" double-click, after the list's own checks.
    virtual void playLinkedFile(const LinkPlayRequest& request) = 0;
    // The pointer left a list without Ctrl held: playback stops.
    virtual void stopPlayback() = 0;
};

class SourceVoiceChooser {
public:
    virtual ~SourceVoiceChooser() = default;
    // The "Delete/Import content" window is shown, so a voice list's "Play"
    // double-click chooses a source voice instead of showing its alert.
    virtual bool choosingSourceVoice() const = 0;
    // Part: 1 R1, 2 R2, 3 R3, 4 Left.
    virtual void SelectSourceVoice(const QString& Entry, int Part) = 0;
};

} // namespace brenkolt::songdb
