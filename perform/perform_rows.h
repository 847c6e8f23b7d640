#pragma once
// The song table as the song starters read it: the current row's fields, the
// step to the next row, and the bank a memory row belongs to.

#include "perform/song_table_rows.h"
#include "midi/registration_rows.h"

#include <QString>

namespace brenkolt::songdb {
class SongDatabase;
}

namespace brenkolt::perform {

// The six fields a song is performed with, trailing blanks removed.
struct SongRowFields {
    QString Bank; // the bank file for a bank row, the registration name for a memory row
    QString NR;
    QString SubDir;
    QString Mem;
    QString PDF;
    QString TXT;
};

// A bank row's file and document links, from regsi.dbf.
struct BankRowLinks {
    bool found = false;
    QString Bank;
    QString PDF;
    QString TXT;
};

class PerformRows {
public:
    virtual ~PerformRows() = default;

    virtual bool exists() const = 0; // the song table object exists
    virtual bool isOpen() const = 0;
    // regs.dbf lies in Setup's Db folder.
    virtual bool regsExists() const = 0;
    virtual SongRowFields current() const = 0;
    // Another field of the current row ("SNR", "FNR", "REG").
    virtual QString value(const char* field) const = 0;
    virtual bool next() = 0;
    // The data set's end-of-data flag: set by a step past the last row.
    virtual bool eof() const = 0;
    // The bank of the current row through its BSNR and regsi.dbf: a name
    // filter or a stale row order cannot make it another bank's.
    virtual BankRowLinks bankOfCurrentRow() = 0;
    virtual QString GetBankFilePath(bool UseExt) = 0;
};

// The reader over the program's song tables; the registration senders read
// the same current row through it. The table walk is the timers' SongTableRows
// and the registration row SongDatabaseRows', so the three readers of the
// song list cannot drift apart. Like them it asks the database for its tables
// at every call, so it follows a reopened database.
class SongDatabasePerformRows final : public PerformRows, public midi::RegistrationRows {
public:
    explicit SongDatabasePerformRows(songdb::SongDatabase& database)
        : m_database(database), m_table(database), m_registration(database)
    {
    }

    bool exists() const override;
    bool isOpen() const override;
    bool regsExists() const override;
    SongRowFields current() const override;
    QString value(const char* field) const override;
    bool next() override;
    bool eof() const override;
    BankRowLinks bankOfCurrentRow() override;
    QString GetBankFilePath(bool UseExt) override;
    midi::RegistrationRow currentRow() override;

private:
    songdb::SongDatabase& m_database;
    SongTableRows m_table;
    midi::SongDatabaseRows m_registration;
};

} // namespace brenkolt::perform
