#pragma once
// The main window's song database exists only once the window does, while the
// windows are handed their services before; this passes the calls on.

#include "foundation/startup_services.h"

namespace brenkolt::app::ui {

// Forwards to the song database once set; until then the calls do nothing.
class SongDatabaseLink final : public foundation::SongDatabaseAccess {
public:
    void setTarget(foundation::SongDatabaseAccess* target) { m_target = target; }

    void OpenSongDatabase() override
    {
        if (m_target)
            m_target->OpenSongDatabase();
    }
    bool songTableOpen() const override { return m_target && m_target->songTableOpen(); }
    bool indexTableOpen() const override { return m_target && m_target->indexTableOpen(); }
    void FillSubDirCombo() override
    {
        if (m_target)
            m_target->FillSubDirCombo();
    }
    void setSongTableFilter(const QString& filter) override
    {
        if (m_target)
            m_target->setSongTableFilter(filter);
    }
    void GoToSongNumber(const QString& SongNumber) override
    {
        if (m_target)
            m_target->GoToSongNumber(SongNumber);
    }
    void SaveRestoreCurrentRecord(bool Save) override
    {
        if (m_target)
            m_target->SaveRestoreCurrentRecord(Save);
    }
    void BuildOnScreenKeyboard(QChar Layout, bool Shifted) override
    {
        if (m_target)
            m_target->BuildOnScreenKeyboard(Layout, Shifted);
    }

private:
    foundation::SongDatabaseAccess* m_target = nullptr;
};

} // namespace brenkolt::app::ui
