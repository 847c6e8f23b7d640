#pragma once
// The real playlist and default-bank services behind a build, for the code
// that wires the main window. Header-only on purpose: the songdb libraries do
// not link the playlist and batch libraries, the program does.

#include "foundation/startup_steps.h"
#include "batch/bank_creation.h"
#include "playlist/listen_table.h"
#include "playlist/playlist_export.h"
#include "playlist/playlist_lists.h"
#include "songdb/cleanup_passes.h"

namespace brenkolt::songdb::ui {

// The playlist check over the main window's playlist table (Dbf3).
class ListenTablePlaylists : public PlaylistCheckAccess {
public:
    ListenTablePlaylists(playlist::ListenTable& table, const playlist::PlaylistContext& context)
        : m_table(table), m_context(context)
    {
    }
    QStringList FillPlaylistNames() override
    {
        QStringList names;
        playlist::FillPlaylistNames(names, m_context);
        return names;
    }
    platform::dbf::Table* BuildListenTable(const QString& Name) override
    {
        // A list that could not be read is not written back: that would
        // make an empty list of its name.
        if (!m_table.BuildListenTable(Name) || !m_table.builtFromFile())
            return nullptr;
        if (!m_table.Dbf3().isOpen() && !m_table.Dbf3().open())
            return nullptr;
        return &m_table.Dbf3();
    }
    void ExportPlaylistToTsv(const QString& Name, platform::dbf::Table& table) override
    {
        playlist::ExportPlaylistToTsv(Name, table, m_context);
    }
    void closeListenTable() override { m_table.Dbf3().close(); }

private:
    playlist::ListenTable& m_table;
    const playlist::PlaylistContext& m_context;
};

// The host's CreateBankFromDefault: the default bank of WorkSt/DefaultBank
// over a bank without memories.
inline bool createBankFromDefaultBank(const QString& BankFile, const QString& programDir)
{
    return batch::CreateBankFromDefault(BankFile, foundation::findDefaultBankFileName(programDir));
}

} // namespace brenkolt::songdb::ui
