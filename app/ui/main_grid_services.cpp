// The main window's answers to the song grid's calls into other subsystems.

#include "app/ui/main_grid_services.h"

#include "songdb/ui/tag_panel.h"

#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "app/ui/tform2.h"
#include "playlist/playlist_context.h"
#include "playlist/rename_in_playlists.h"
#include "sync/cleaner_rename_journal.h"

#include <QFile>

namespace brenkolt::app::ui {

MainGridServices::MainGridServices(foundation::AppContext& context, TForm2& main)
    : m_context(context),
      m_main(main),
      m_namer([this](const foundation::UserMessage& question) { return tell(question); }),
      m_playlistFile(std::make_unique<playlist::PlaylistFile>(
          [this](const foundation::UserMessage& message) { return tell(message); }))
{
}

MainGridServices::~MainGridServices() = default;

bool MainGridServices::tell(const foundation::UserMessage& message)
{
    return m_context.messages.show(&m_main, message);
}

playlist::PlaylistContext MainGridServices::playlistContext()
{
    return {m_context.settings, *m_playlistFile,
            [this](const foundation::UserMessage& message) { return tell(message); }, m_context.programDir};
}

bool MainGridServices::PlaylistRenameMayStart(const QString& BankFile)
{
    const sync::WaitingCleanerRenames earlier = sync::completeWaitingCleanerRenames(playlistContext());
    // Renames of other banks meet no line the waiting ones will change: they
    // go on, and the start names the waiting playlists again.
    if (earlier.waiting && !earlier.meets(BankFile))
        return true;
    for (const foundation::UserMessage& message : earlier.said)
        sync::tellRepairMessage(playlistContext(), message);
    if (!earlier.waiting)
        return true;
    tell(foundation::UserMessage::alert(QStringLiteral("15247"), BankFile));
    return false;
}

void MainGridServices::RenameInPlaylists(const QString& Kind, const QString& OldBank, const QString& OldTitle,
                                         const QString& Extra1, const QString& Extra2, const QString& NewBank,
                                         const QString& NewTitle)
{
    QStringList names;
    playlist::RenameInPlaylists(playlistContext(), names, Kind, OldBank, OldTitle, Extra1, Extra2, NewBank, NewTitle);
}

bool MainGridServices::StageRenameInPlaylists(const QString& Kind, const QString& OldBank, const QString& OldTitle,
                                              const QString& Extra1, const QString& Extra2, const QString& NewBank,
                                              const QString& NewTitle, QList<std::pair<QString, QString>>& staged)
{
    QStringList names;
    const auto beside = [&staged](const QString& path, const QByteArray& content) {
        const QString written = path + QStringLiteral(".new");
        const playlist::ReplaceResult result = playlist::replaceFileContent(written, content);
        if (result == playlist::ReplaceResult::Ok)
            staged.append({written, path});
        return result;
    };
    if (playlist::RenameInPlaylists(playlistContext(), names, Kind, OldBank, OldTitle, Extra1, Extra2, NewBank, NewTitle, beside))
        return true;
    for (const auto& pair : std::as_const(staged))
        QFile::remove(pair.first);
    staged.clear();
    return false;
}

bool MainGridServices::SetTagChoiceSelected() const
{
    return m_main.tagPanel().setTagChosen();
}

void MainGridServices::ReadBankTags(const QString& TagBankName)
{
    m_main.tagPanel().ReadBankTags(TagBankName);
}

void MainGridServices::ShowVoiceData(int Part, int Kind)
{
    m_main.ShowVoiceData(Part, Kind);
}

bank::BankEdit MainGridServices::SetRegistrationName(const QString& BankFile, const QString& Memory,
                                                     const QByteArray& NewName)
{
    return m_namer.SetRegistrationName(BankFile, Memory, NewName);
}

} // namespace brenkolt::app::ui
