#pragma once
// Song tables (regs.dbf and regsi.dbf) built in code, laid out as Create
// Database lays them out: each bank row followed by its memory rows, SNR the
// record number, BSNR the bank row's SNR in six digits, NR counted per folder.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace brenkolt::test {

struct SongBank {
    QByteArray subDir;
    QByteArray file;               // "Song.S917.RGT"
    QList<QByteArray> memories;    // registration names; "NewRegist" and "CallPages" give " MNN" rows
    QByteArray gen1;               // tag field of the bank row
    QByteArray pdf = "Not set";
    QByteArray txt = "Not set";    // the linked Word document
    // Removed by the navigator's delete: its rows are left out and their song
    // numbers stay unused. As the index rebuild after a delete leaves them, every
    // later bank row and its regsi.dbf row carry the bank row's record number as
    // BSNR and SNR, while memory rows keep the BSNR they had before.
    bool deleted = false;
    // The keys of its cut names, as Create Database writes them; left out, the
    // rows are those of a table written before the keys existed.
    bool keys = true;
};

class SongTableBuilder {
public:
    SongTableBuilder& bank(SongBank bank);
    SongTableBuilder& bank(const QByteArray& subDir, const QByteArray& file, QList<QByteArray> memories = {});
    // A bank as a table written before the name keys existed keeps it.
    SongTableBuilder& keylessBank(const QByteArray& subDir, const QByteArray& file, QList<QByteArray> memories = {});
    // Tables laid out as they were before the key fields existed: the same
    // rows, no SUBDIRKEY and BANKKEY fields.
    SongTableBuilder& withoutKeyFields()
    {
        m_keyFields = false;
        return *this;
    }

    // Writes regs.dbf and regsi.dbf into the folder; false with the reason in
    // error when the engine refuses.
    bool write(const QString& dbFolder, QString* error = nullptr) const;
    // Creates an empty file for every bank below bankFolder/<subDir>/.
    bool createBankFiles(const QString& bankFolder) const;

    const QList<SongBank>& banks() const { return m_banks; }

private:
    QList<SongBank> m_banks;
    bool m_keyFields = true;
};

// A regs.dbf-sized file whose twelfth field is not BSNR (a foreign dBase file).
bool writeForeignDbf(const QString& path, QString* error = nullptr);

// Every song number (SNR) of the regs.dbf in dbFolder, also of rows a grid's
// filter hides; empty when the table does not open.
QStringList songNumbersIn(const QString& dbFolder);

} // namespace brenkolt::test
