#pragma once
// The bank query that tells whether a memory links what a playlist entry's
// viewer needs; the bank subsystem provides it, the playlist code only asks.

#include <QString>

namespace brenkolt::playlist {

// Answers GetMemorySongTypes for one memory of a bank file on the computer.
class MemorySongTypes {
public:
    virtual ~MemorySongTypes() = default;

    // MemoryText is the memory number as text ("3"); ViewKind "MID" or "TXT";
    // NoteFlag "1" allows the one-time note. OpenViewer becomes "OFF" when the
    // memory lacks the link ViewKind asks for and is left alone otherwise.
    // Returns the song-type code ("AM,BA" ...), which playlists do not use.
    virtual QString GetMemorySongTypes(const QString& BankFile, const QString& MemoryText,
                                       const QString& ViewKind, const QString& NoteFlag,
                                       QString& OpenViewer) = 0;
};

} // namespace brenkolt::playlist
