// The viewer-link question for playlists, answered by the bank routines.

#include "playlist/bank_memory_song_types.h"

#include "bank/song_link_queries.h"
#include "foundation/settings.h"

namespace brenkolt::playlist {

QString BankMemorySongTypes::GetMemorySongTypes(const QString& BankFile, const QString& MemoryText,
                                                const QString& ViewKind, const QString& NoteFlag,
                                                QString& OpenViewer)
{
    const bank::MemorySongTypesAnswer answer = bank::GetMemorySongTypes(BankFile, MemoryText, ViewKind);
    if (!answer.viewerOff)
        return answer.types;
    OpenViewer = QStringLiteral("OFF");
    // Only while the player has chosen a viewer, and only once per run: the
    // note explains why the viewer went off, it is not a warning per entry.
    const bool viewerChosen = viewerChoice && viewerChoice() != 0;
    if (NoteFlag == QLatin1String("1") && viewerChosen && SongLinkNotePending) {
        tell(showNote, answer.note);
        SongLinkNotePending = false;
        if (m_settings.setup.beep && beep)
            beep();
    }
    return answer.types;
}

} // namespace brenkolt::playlist
