#pragma once
// Renaming a bank or a registration from the name edit under the song grid:
// the bank file and every file named after it follow, and so do both tables,
// the playlists and the record's PDF and text links.

#include "bank/bank_of_row.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::foundation {
struct Settings;
} // namespace brenkolt::foundation

namespace brenkolt::songdb {

class RecordEditUi;
class SongDatabase;
class SongGridServices;
struct SongGridState;

inline constexpr int kMaxBankNameLength = 38;
inline constexpr int kMaxRegistrationNameLength = 37;
inline constexpr const char* kLinkNotSet = "Not set";

// The items a time-signature choice offers.
QStringList timeSignatureItems();
// The marker a choice adds to a name: "" for "Auto", "+1" for "Off", else "+"
// and the number before "/".
QString timeSignatureSuffix(const QString& item);

// Removes from Name (UTF-8 bytes) every byte above 127 that is not part of the
// UTF-8 forms of the German umlauts and sharp s; for a bank name, which becomes
// a file name, also "/", "\" and control characters. True when nothing was
// removed; otherwise removed holds the quote-led list the alert shows.
bool CheckNameCharacters(QByteArray& Name, bool fileName, QString* removed = nullptr);

// What the name edit holds between the navigator's Edit and Post or Cancel.
// The name edited is SongGridState::CurrentBankName.
struct NameEditState {
    QString NameSuffix;              // a bank's file name from its first "." on
    int SavedTimeSignatureIndex = 1; // the time-signature choice before editing
    bool KeyboardHiddenForEdit = false;
    bool open = false;
};

struct PostOutcome {
    bool closeEdit = false;
    QString editText;           // what the edit shows afterwards (the cleaned text)
    bool resetBankFilter = false; // the filter box goes back to "*"
    // The time-signature choice goes back to NameEditState::SavedTimeSignatureIndex.
    bool restoreTimeSignature = false;
};

// The writes of a bank rename, in their order.
enum class BankRenameStep {
    Staged,      // tables, playlists and journal written beside the old ones
    BankRenamed, // the bank file carries its new name
};

class RecordEditor {
public:
    RecordEditor(SongDatabase& database, foundation::Settings& settings, SongGridServices& services,
                 SongGridState& gridState, QString programDir);

    NameEditState& nameEdit() { return m_edit; }
    const NameEditState& nameEdit() const { return m_edit; }

    // Post: applies the edited text with the chosen time signature (the
    // choice's item text) to the current row.
    PostOutcome Post(const QString& text, const QString& timeSignature, RecordEditUi& ui);

    // Writes a bank's links into its regsi.dbf row, the row found by the bank's
    // SNR (a row's BSNR); an empty value leaves its field alone. A new bank name
    // goes into Bank and BankExt, so that the bank file is found again.
    bool UpdateRegsiLinks(const QByteArray& BSNR, const QString& NewBankName, const QString& NewPdf,
                          const QString& NewTxt);

    // Sets the current row's PDF or TXT and, on a bank row, its regsi.dbf row's.
    bool setLink(bank::LinkField field, const QString& value);

    // Tests stop a bank rename after a step, as a crash would: nothing after
    // it happens.
    void setStop(std::function<bool(BankRenameStep)> stop) { m_stop = std::move(stop); }

private:
    // What a rename does to a row's links: the new PDF and TXT values (empty
    // leaves a field) and the book file that goes.
    struct LinkChanges {
        QString pdf, txt, book;
    };
    LinkChanges linkChanges(const QString& pdfName, const QString& txtName, const QString& docName) const;
    // regs.dbf.new and regsi.dbf.new with the bank's row renamed; empty on
    // success, else the reason.
    QString stageRenamedTables(const QString& dbFolder, int recNo, const QByteArray& bsnr, const QString& subDir,
                               const QString& newFile,
                               const LinkChanges& links);
    void postBankRow(const QString& text, const QString& marker, RecordEditUi& ui, PostOutcome& out,
                     bool& stop);
    void postRegistrationRow(const QString& text, const QString& marker, RecordEditUi& ui);
    void renameCompanions(const QString& subDir, const QString& oldBase, const QString& newBase,
                          RecordEditUi& ui);
    // The PDF and text rules after a rename; regsi follows on a bank row.
    void followLinks(const QString& pdfName, const QString& txtName, const QString& docName, bool bankRow);

    SongDatabase& m_database;
    foundation::Settings& m_settings;
    SongGridServices& m_services;
    SongGridState& m_grid;
    QString m_programDir;
    NameEditState m_edit;
    std::function<bool(BankRenameStep)> m_stop;
};

} // namespace brenkolt::songdb
