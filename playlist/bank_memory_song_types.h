#pragma once
// The playlists' viewer-link question answered from the bank itself, with the
// note about a missing link shown once per run of the program.

#include "playlist/memory_song_types.h"
#include "playlist/playlist_context.h"

#include <functional>

namespace brenkolt::foundation {
struct Settings;
}

namespace brenkolt::playlist {

// GetMemorySongTypes over the bank file; the note, the beep and the Playlist
// window's viewer choice come from the program.
class BankMemorySongTypes final : public MemorySongTypes {
public:
    explicit BankMemorySongTypes(const foundation::Settings& settings) : m_settings(settings) {}

    QString GetMemorySongTypes(const QString& BankFile, const QString& MemoryText, const QString& ViewKind,
                               const QString& NoteFlag, QString& OpenViewer) override;

    // The Playlist window's viewer choice: 0 "OFF", 1 "TEXT", 2 "SCORE", 3 "LYRIC".
    std::function<int()> viewerChoice;
    // Shows the note about a missing link.
    MessageSink showNote;
    std::function<void()> beep;

    // The note about a missing link has not been shown yet in this run.
    bool SongLinkNotePending = true;

private:
    const foundation::Settings& m_settings;
};

} // namespace brenkolt::playlist
