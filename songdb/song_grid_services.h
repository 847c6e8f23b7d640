#pragma once
// What the song grid's clicks call in subsystems built elsewhere (the tag
// panel, the playlists, the "Change entries" window), each named as the calls
// are named, so those subsystems plug in unchanged.

#include "bank/bank_writer.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace brenkolt::songdb {

class SongGridServices {
public:
    virtual ~SongGridServices() = default;

    virtual void ShowVoiceData(int Part, int Kind) = 0;
    // The tag panel's "Set Tag" choice and reading a bank's tags into it.
    virtual bool SetTagChoiceSelected() const = 0;
    virtual void ReadBankTags(const QString& TagBankName) = 0;
    // "File select" of the Change entries window, while it is visible.
    virtual void ChangeEntriesFileSelect() = 0;
    // Asked before a bank's rename, a new name of one of its registrations
    // or its deletion changes anything: what another tool renamed earlier
    // and the playlists still wait for reaches them first, so that they take
    // the renames in their order. False, with the reason shown, when some
    // playlists still wait for renames that name this bank (nothing may be
    // changed then); true where no such renames are kept.
    virtual bool PlaylistRenameMayStart(const QString& BankFile)
    {
        Q_UNUSED(BankFile)
        return true;
    }
    // Renames a bank file and a title in every playlist (Kind "BF" or "BT";
    // Extra1 and Extra2 are passed along and not used for matching).
    virtual void RenameInPlaylists(const QString& Kind, const QString& OldBank, const QString& OldTitle,
                                   const QString& Extra1, const QString& Extra2, const QString& NewBank,
                                   const QString& NewTitle) = 0;
    // As RenameInPlaylists, but every changed playlist is written beside its
    // file, for a rename that puts all its files in place at once: staged
    // gets the pairs (written file, playlist file). False when one could not
    // be written (the alert was shown); what was written then is removed.
    // Where playlists are not kept apart, they are renamed in place.
    virtual bool StageRenameInPlaylists(const QString& Kind, const QString& OldBank, const QString& OldTitle,
                                        const QString& Extra1, const QString& Extra2, const QString& NewBank,
                                        const QString& NewTitle, QList<std::pair<QString, QString>>& staged)
    {
        Q_UNUSED(staged)
        RenameInPlaylists(Kind, OldBank, OldTitle, Extra1, Extra2, NewBank, NewTitle);
        return true;
    }
    // Writes a registration's new name into its bank file.
    virtual bank::BankEdit SetRegistrationName(const QString& BankFile, const QString& Memory,
                                               const QByteArray& NewName) = 0;
};

} // namespace brenkolt::songdb
