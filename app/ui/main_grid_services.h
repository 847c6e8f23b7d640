#pragma once
// The song grid's calls into the registration namer and the playlists, answered
// with the main window's message service; also home of the bank analyser that
// the grid logic calls itself.

#include "bank/bank_analyzer.h"
#include "bank/catalogues.h"
#include "bank/registration_namer.h"
#include "playlist/playlist_context.h"
#include "playlist/playlist_file.h"
#include "songdb/song_grid_services.h"

#include <functional>
#include <memory>

namespace brenkolt::foundation {
class AppContext;
} // namespace brenkolt::foundation

namespace brenkolt::app::ui {

class TForm2;

// Owns the registration namer; hands the tag calls to the main window's tag
// panel and a cell click to "Change entries"' "File select".
class MainGridServices final : public songdb::SongGridServices {
public:
    MainGridServices(foundation::AppContext& context, TForm2& main);
    ~MainGridServices() override;

    void ShowVoiceData(int Part, int Kind) override;
    bool SetTagChoiceSelected() const override;
    void ReadBankTags(const QString& TagBankName) override;
    // Runs "File select" while the "Change entries" window is visible.
    void ChangeEntriesFileSelect() override
    {
        if (m_changeEntriesFileSelect)
            m_changeEntriesFileSelect();
    }
    void setChangeEntriesFileSelect(std::function<void()> fileSelect) { m_changeEntriesFileSelect = std::move(fileSelect); }
    bool PlaylistRenameMayStart(const QString& BankFile) override;
    void RenameInPlaylists(const QString& Kind, const QString& OldBank, const QString& OldTitle,
                           const QString& Extra1, const QString& Extra2, const QString& NewBank,
                           const QString& NewTitle) override;
    bool StageRenameInPlaylists(const QString& Kind, const QString& OldBank, const QString& OldTitle,
                                const QString& Extra1, const QString& Extra2, const QString& NewBank,
                                const QString& NewTitle, QList<std::pair<QString, QString>>& staged) override;
    bank::BankEdit SetRegistrationName(const QString& BankFile, const QString& Memory,
                                       const QByteArray& NewName) override;

    bank::RegistrationNamer& namer() { return m_namer; }

private:
    bool tell(const foundation::UserMessage& message);
    playlist::PlaylistContext playlistContext();

    foundation::AppContext& m_context;
    TForm2& m_main;
    bank::RegistrationNamer m_namer;
    std::unique_ptr<playlist::PlaylistFile> m_playlistFile;
    std::function<void()> m_changeEntriesFileSelect;
};

} // namespace brenkolt::app::ui
