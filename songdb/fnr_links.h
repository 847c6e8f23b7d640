#pragma once
// Linking a numbered FNR MIDI file into a memory, so that choosing the memory
// on the keyboard calls up the song, and unlinking it back into the pool. The
// song table row, the file in the bank's folder and the memory's name
// ("CallPages" linked, "NewRegist" not) are kept in step.

#include "foundation/user_message.h"
#include "platform/paths/file_names.h"
#include "songdb/fnr_column_actions.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace brenkolt::foundation {
struct Settings;
}

namespace brenkolt::songdb {

class SongDatabase;

// The bank edits and windows the links reach, set by the program.
struct FnrLinkServices {
    // Shows a message; for a question, true means Yes.
    std::function<bool(const foundation::UserMessage&)> tell;
    // Takes the MIDI link to the file named linkedName out of memory `memory`
    // of bankFile (full path); false when the bank could not be written.
    std::function<bool(const QString& bankFile, const QString& linkedName, int memory)> unlinkMidi;
    // Links linkedFile as the song of memory `memory` of <SubDir>/<bank file>
    // below the Bank folder; false when it could not be linked.
    std::function<bool(const QString& bankInFolder, const QString& linkedFile, int memory)> linkMidi;
    // Renames memory `memory` (0 for the bank's own, which goes with memory 1).
    std::function<void(const QString& bankFile, int memory, const QByteArray& name)> setRegistrationName;
    // Writes the settings files, which keep FnrCounter.
    std::function<void()> saveSettings;
};

class FnrLinks final : public FnrColumnActions {
public:
    FnrLinks(foundation::Settings& settings, QString programDir, SongDatabase& database, FnrLinkServices services);

    FnrLinkServices& services() { return m_services; }
    // Moves between the pool and the bank folders; tests replace the rename.
    void setRename(platform::RenameFunction rename) { m_rename = std::move(rename); }

    // Unlinks the current row's FNR file and puts it back into the pool.
    void DeleteOnFnrColumn() override;
    // Links a pool file, or a new one, into the current row's memory.
    void EditOnFnrColumn() override;

    // The pool file the last unlink put back; the next link takes it again.
    const QString& FnrMidiFileName() const { return m_fnrMidiFileName; }
    QString poolFolder() const;

private:
    struct BankOfRow;
    bool findBank(BankOfRow& bank);
    bool tell(const foundation::UserMessage& message);
    bool move(const QString& from, const QString& to);
    void renameRowToCallPages();
    void markMemoryOne(const QByteArray& fnr);

    foundation::Settings& m_settings;
    QString m_programDir;
    SongDatabase& m_database;
    FnrLinkServices m_services;
    platform::RenameFunction m_rename;
    QString m_fnrMidiFileName;
};

} // namespace brenkolt::songdb
