#pragma once
// What the navigator under the song grid does besides moving: by button and
// selected column it pages, makes new banks from the default bank, deletes a
// bank into DELETED, links and unlinks PDF, book and text files, opens the
// name edit, and moves a just-linked file back. The FNR column is handed on.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace brenkolt::foundation {
struct Settings;
} // namespace brenkolt::foundation

namespace brenkolt::songdb {

class FnrColumnActions;
class RecordEditUi;
class RecordEditor;
class SongDatabase;
class SongGridServices;
struct SongGridState;

inline constexpr const char* kBookExtension = ".bok";

// The longest leading part P of Name (possibly empty) for which a file or
// folder matching <Folder><P>*<Ext> exists; empty when nothing matches.
QString FindSubdirectory(const QString& Folder, const QString& Name, const QString& Ext);

// The file dialog's search key for a row's Bank: the name without its last
// capitalised word part, or without its last words when it has blanks.
QString dialogSearchKey(const QString& Bank);

// The one line of a book-link file: " -page <page> <path>" ended by CR LF.
QByteArray bookLine(int page, const QString& pdfPath);

// New banks take the default bank's extension (".S917.rgt") when its name
// has the form name.Xnnn.ext, else ".RGT".
QString newBankExtension(const QString& defaultBankPath);

// What the window knows when a button is pressed.
struct NavigatorContext {
    bool keyboardOpen = false; // the on-screen keyboard is showing
    int timeSignatureIndex = 0; // the time-signature choice, kept while a name is edited
};

// The name edit the Edit button opens on the BANK column.
struct NameEditOpening {
    QString text;
    QString timeSignature = QStringLiteral("Auto"); // the item the name's marker selects
    // Set when the text lost a leading double quote: the caret goes to its end.
    bool caretAtEnd = false;
};

struct NavigatorOutcome {
    bool enableNextSong = false;
    // Set after Insert: the buttons to show.
    std::optional<QList<int>> visibleButtons;
    std::optional<NameEditOpening> nameEdit;
};

class NavigatorActions {
public:
    NavigatorActions(SongDatabase& database, foundation::Settings& settings, SongGridServices& services,
                     SongGridState& gridState, RecordEditor& editor, QString programDir);

    // The FNR column's Delete and Edit; null leaves that column without action.
    void setFnrColumnActions(FnrColumnActions* fnr) { m_fnr = fnr; }
    FnrColumnActions* fnrColumnActions() const { return m_fnr; }

    // Before the navigator's own action; false ends the action there. column
    // is the selected grid column's field name in upper case.
    bool beforeAction(int button, const QByteArray& column, RecordEditUi& ui);
    // After the navigator's own action.
    NavigatorOutcome afterAction(int button, const QByteArray& column, const NavigatorContext& context,
                                 RecordEditUi& ui);

    // True when the file must not be linked: a wrong kind, or another row of
    // the song table links a file of that name already.
    bool FileLinkRefused(const QString& Path, RecordEditUi& ui);

    // The direction of the last page step: "P", "N", or "HALT".
    QString GridNavigationMode = QStringLiteral("HALT");
    QString EditSnrBefore;
    int NewBankNumber = 0;

private:
    void deleteBank(RecordEditUi& ui);
    bool bankHasFnrLinks();
    void pageStep(int button, const NavigatorContext& context);
    NavigatorOutcome insertBanks(RecordEditUi& ui);
    void unlink(bool pdf);
    void editPdf(const QString& key, RecordEditUi& ui);
    void editText(const QString& key, RecordEditUi& ui);
    std::optional<NameEditOpening> openNameEdit(RecordEditUi& ui);
    void moveBack(bool pdf, RecordEditUi& ui);
    void filterOff();
    void filterOn();

    SongDatabase& m_database;
    foundation::Settings& m_settings;
    SongGridServices& m_services;
    SongGridState& m_grid;
    RecordEditor& m_editor;
    QString m_programDir;
    FnrColumnActions* m_fnr = nullptr;
    // Copies of the row taken before Delete.
    QString m_editBank, m_editSubDir, m_recordNoText, m_editSnr;
    bool m_keptFiltered = true;
};

} // namespace brenkolt::songdb
