#pragma once
// The main window's song table as the timers walk it, on the song database.

#include "perform/main_timers_host.h"

namespace brenkolt::songdb {
class SongDatabase;
}

namespace brenkolt::perform {

// Dbf1 of the song database; every call does nothing while it is not open.
class SongTableRows final : public SongRows {
public:
    explicit SongTableRows(songdb::SongDatabase& database) : m_database(database) {}

    bool isOpen() const override;
    QByteArray filterText() const override;
    void setFilterText(const QByteArray& filter) override;
    void setFiltered(bool on) override;
    bool first() override;
    bool next() override;
    bool locate(const char* field, const QByteArray& value) override;
    QByteArray value(const char* field) const override;
    Names names() const override;
    QString realSubDir() const override;
    bool showBankOfNames(const QString& subDir, const QString& bankFile) override;
    bank::StoredFolder storedFolder() const override;
    void DisableControls() override;
    void EnableControls() override;
    songdb::SongFilter& filterParts() override;

private:
    songdb::SongDatabase& m_database;
};

} // namespace brenkolt::perform
