#pragma once
// Changing the file links of registration memories: moving one kind of link
// to another folder, cutting it back to its drive, deleting a kind's items,
// linking a MIDI file as a memory's song, and providing the numbered FNR MIDI
// file a memory links to.

#include "bank/analysis_result.h"
#include "bank/bank_writer.h"
#include "bank/song_link_queries.h"
#include "foundation/user_message.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace brenkolt::foundation {
struct Settings;
}

namespace brenkolt::bank {

class BankAnalyzer;

// The external-voice parts the link kinds "V" and "X" act on.
struct ExternalVoiceChoice {
    bool left = false;   // Change directory entries: "Ext. Voice Left"
    bool right1 = false; // Change directory entries: "Ext. Voice  R1"
    bool right2 = false; // Change directory entries: "Ext. Voice R2"
    bool right3 = false; // Change directory entries: "Ext. Voice R3"
};

// Which song item an old link belongs to on a new-format bank (100 song A,
// 101 song B, 99 none), and whether the per-song values (item 102) go with it.
struct SongLinkChoice {
    quint8 LinkId = 99;
    bool DropSongValues = false;
    // Item 99 is an effect block on these banks, never a song: without a
    // matching slot the song kinds leave the memory alone.
    bool matched() const { return LinkId == 100 || LinkId == 101; }
};

// From the analyser's song A and song B lists: the slot whose first line links
// the file OldLink names and does not lie in the new folder already (song B
// wins when both do). The whole file name must match, and the folder too
// where OldLink and the link both name one; letters a to z in either case.
// pathChosen is the main window's file-list mode "Path"; while it is chosen,
// taking song A keeps the per-song values when song B is empty.
SongLinkChoice songLinkChoice(const AnalysisLists& lists, const QString& OldLink, const QString& NewDir,
                              bool pathChosen);

// What a link kind letter does to a memory.
struct LinkKindItems {
    enum class Action { None, Relink, Delete };
    Action action = Action::None;
    QList<quint8> ids; // in the order they are handled
};

// The items of a kind for a bank format and model code (header byte 7). On a
// new-format bank the song kinds ("M", "A", "B", "C") take no item at all
// when no song slot holds the old link.
LinkKindItems linkKindItems(QChar Kind, bool newFormat, quint8 model, const SongLinkChoice& song,
                            const ExternalVoiceChoice& voices);

// Gives the link of the memory's first item ItemId the folder NewDir when its
// folder is OldDir (letters a to z compared in either case). Links without
// "." and links in other folders stay as they are; a link that would not fit
// leaves the bank unchanged (DoesNotFit).
BankEdit RelinkItemDirectory(const QString& BankFile, int Memory, quint8 ItemId, const QString& OldDir,
                             const QString& NewDir);

// Cuts the item's link back to its drive root ("E:/Styles/Pop.sty" becomes
// "E:/Pop.sty"); memory and item id come as decimal texts. A link without "/"
// or already at the root stays as it is.
BankEdit StripLinkDirectory(const QString& BankFile, const QString& MemoryText, const QString& ItemIdText);

// What the link routines read from and do to the windows, set by the program.
struct FileLinkServices {
    // The main window's compact layout, which keeps the analyser from running.
    std::function<bool()> compactLayout;
    std::function<void(bool)> setCompactLayout;
    // Analyses a bank (memory 0: all) and shows it in the main window's lists,
    // honouring the compact layout as it stands.
    std::function<void(const QString& bankFile, int memory)> analyzeBankFile;
    std::function<bool()> pathChosen; // Main window: "Path"
    std::function<ExternalVoiceChoice()> externalVoices;
    std::function<ImportVolume()> importVolume;
    // Shows a message; for a question, true means Yes.
    std::function<bool(const foundation::UserMessage&)> tell;
    std::function<void()> refreshSongGrid;
    // The current song record's "SUBDIR".
    std::function<QString()> currentSubDir;
    // Writes the settings files (the FNR counter must survive a restart).
    std::function<void()> saveSettings;
};

// The link writers over the session's analyser and the settings.
class FileLinks {
public:
    FileLinks(const BankAnalyzer& analyzer, foundation::Settings& settings, QString programDir,
              FileLinkServices services = {});

    FileLinkServices& services() { return m_services; }

    // Rewrites, cuts back or deletes the links of one kind in one memory
    // (Memory 0 counts as 1) and shows the bank again. NewDir and OldDir are
    // folders on the keyboard's drive; OldLink picks the song item by its
    // whole file name (and its folder where it names one). A change that
    // cannot be written is reported, and the bank stays as it was before the
    // call; so is a song deletion that finds no song slot holding the old
    // link, or an old-format memory whose MIDI song is another file
    // (Unchanged).
    BankEdit SetMemoryFileLink(const QString& BankFile, const QString& NewDir, const QString& OldDir,
                               const QString& OldLink, int Memory, QChar Kind);

    // Links MidiFile's file name as the song of memory Memory (0 counts as 1)
    // of BankFile below Setup's bank folder, adding the items a song link
    // needs. True when linked, or when "Set FNR" is off (nothing to do).
    // An FNR link already in a slot is never replaced.
    bool LinkMidiToMemory(const QString& BankFile, const QString& MidiFile, int Memory);

    // Puts an FNR MIDI file at TargetPath: the last file of the page pool is
    // moved there, or a new one is made with the next FNR number.
    bool ProvideFnrMidiFile(const QString& TargetPath);
    // The form the "Import FNR / MIDI / MP3" tool calls.
    bool ImportMidiPagePool(const QString& BankFile, const QString& TargetPath, int Memory);

    // SetBankItemValue with the import window's Volume.
    BankEdit SetBankItemValue(const QString& BankFile, const QString& MidiFile, const QString& Folder, int Memory,
                              quint8 ItemId);

private:
    void analyze(const QString& bankFile, int memory);
    bool tell(const foundation::UserMessage& message);

    const BankAnalyzer& m_analyzer;
    foundation::Settings& m_settings;
    QString m_programDir;
    FileLinkServices m_services;
};

} // namespace brenkolt::bank
