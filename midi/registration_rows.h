#pragma once
// Selecting a song's registration needs a few values of the song row being
// performed and the file name of its bank; this reader hands them over so the
// senders neither walk the grid nor depend on how the tables are held.

#include <QString>

namespace brenkolt::songdb {
class SongDatabase;
}

namespace brenkolt::midi {

// The values of the current song row, trailing blanks removed.
struct RegistrationRow {
    bool exists = false; // a song table is open and has a current row
    QString REG;         // "BF" for a bank row, " MT" or " MNN" for a memory row
    QString MEM;
    QString NR;
    QString SubDir;
    // The BANK of the row's bank (its file name), found through BSNR in
    // regsi.dbf; empty when regsi.dbf has no row for it.
    QString BANK;

    bool isBankRow() const { return REG.trimmed() == QLatin1String("BF"); }
};

// Reads the current row of the song list.
class RegistrationRows {
public:
    virtual ~RegistrationRows() = default;
    virtual RegistrationRow currentRow() = 0;
};

// The reader over the program's song tables. The bank is found through the
// row's BSNR, so a name filter that hides the bank row cannot change it.
class SongDatabaseRows final : public RegistrationRows {
public:
    explicit SongDatabaseRows(songdb::SongDatabase& database) : m_database(database) {}
    RegistrationRow currentRow() override;

private:
    songdb::SongDatabase& m_database;
};

} // namespace brenkolt::midi
