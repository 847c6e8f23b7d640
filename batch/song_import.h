#pragma once
// Linking a song file into one memory of a bank: which file belongs to the
// bank, the text the keyboard reads, and which song slot receives it. The slot
// choice is one pure function so that the three keyboard families' rules can
// be checked row by row without a bank on disk.

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace brenkolt::batch {

// The import window's three modes.
enum class SongImportMode { FnrMidi, SongMidi, SongMp3 };

// What a bank's model means for the slot rules.
enum class SongSlotFamily { Genos, PsrSx, Other };

// The family of a bank from its analysed model name: "Genos" first, then "-SX".
SongSlotFamily songSlotFamily(const QString& BankModelName);

// Slot ids the link goes into.
namespace song_slot {
constexpr int SongA = 100;     // Genos and PSR-SX: song A
constexpr int SongB = 101;     // Genos and PSR-SX: song B
constexpr int MidiLink = 5;    // other models: the MIDI song link
constexpr int AudioLink = 58;  // other models: the audio link
} // namespace song_slot

// The two slot markers of a memory. A: "" free, "mid" a MIDI link, "mid+" an
// FNR link, "aud" blocked. B: "" free, "aud" an audio link or blocked.
struct SlotMarkers {
    QString A;
    QString B;
};

// Marks from the memory's linked files, as the main window lists them: an entry
// belongs to the memory when its first two characters, trimmed, are the memory
// number. Later entries override earlier ones. `countKar` lets ".KAR" count as
// a MIDI link (the Genos and PSR-SX branch does, the other models do not).
void markSlotsFromLinks(SlotMarkers& markers, const QStringList& linkedFiles, int MemoryNumber, bool countKar);
// The memory links the song already (song A or B, letter case aside): a run
// over banks an earlier run linked finds nothing to do there.
bool memoryLinksSong(const QStringList& linkedFiles, int MemoryNumber, const QString& LinkText);

struct SongSlotOptions {
    bool overwrite = false;       // "Overwrite existing links except FNR links."
    bool playerA = true;          // "Player A"
    bool playerB = true;          // "Player B"
    bool playersEnabled = true;   // the group "Genos players" is enabled
    bool recordFnrEmpty = true;   // the song record's FNR field is empty
};

// The slots to try, in rule order: every rule that fires for these markers. The
// caller links into the first and moves on to the next only when a link could
// not be written. The Genos players that are not ticked block their free slot.
std::vector<int> songSlotCandidates(SongSlotFamily family, SongImportMode mode, const QString& LinkText,
                                    SlotMarkers markers, const SongSlotOptions& options);

// The parts of a bank name the song search uses: Base is the name less its
// icon part and extension (platform::bankNamePart); Icon is "." and the four characters before the extension when they
// begin with "S" or "T" (".S917" for "Song.S917.rgt"), else empty.
struct ImportNameParts {
    QString Base;
    QString Icon;
};
ImportNameParts importNameParts(const QString& Bank);

// The FNR file name linked in FNR-MIDI mode: Base + "@" + memory + ".S835.mid"
// ("@0" when the memory spin was 0), with a "+n" part before the "@" dropped so
// that "Song+4" and "Song" share one FNR file.
QString fnrLinkText(const QString& Base, int MemoryNumber, bool AutoMemory);

// The plain files of the song folders a run looks in, each folder listed
// once: a run over thousands of banks would otherwise list and sort a folder
// of thousands of songs several times for every bank. The folder's own name
// is found in any letter case, as the keyboard's folders are upper case.
class SongFolderIndex {
public:
    // The file of that name in any letter case, as it is on disk; empty when
    // the folder has none.
    QString fileNamed(const QString& Folder, const QString& Name);
    // The first file of Folder, in name order, matching the wildcard Pattern
    // (any case) whose name holds NamePart in any case; "*" when there is none.
    QString FindFileByNamePart(const QString& Folder, const QString& Pattern, const QString& NamePart);

private:
    struct Listing {
        QStringList names; // in name order
        QHash<QString, qsizetype> byCapitals; // the first name of those capitals
    };
    const Listing& listing(const QString& Folder);

    QHash<QString, Listing> m_folders;
};

// The song file of a bank in one of the song modes, searched in SongFolder in
// the mode's order, letter case ignored; the name as it is on disk, or empty.
QString findSongFile(SongImportMode mode, SongFolderIndex& songs, const QString& SongFolder,
                     const ImportNameParts& parts);

// The link text the keyboard reads: the keyboard form of the workstation folder
// ("I:/Midi") + "/" + SubDir + "/" + FileName, every "\" turned into "/". An
// empty FileName gives a link without a file name, which links nothing.
QString keyboardLinkText(const QString& KeyboardFolder, const QString& SubDir, const QString& FileName);

// The file name part of a link text ("/" or "\" separated).
QString songLinkFileName(const QString& LinkText);

// The "Different MIDI/MP3 file" field names a song file when it mentions MID,
// KAR or MP3 in any case.
bool isDifferentSongFile(const QString& Field);

} // namespace brenkolt::batch

namespace brenkolt::batch {

// What the link writers need from the program: the FNR page pool and the song
// values (bank::FileLinks in the program).
struct SongLinkServices {
    // Places the numbered FNR MIDI file at TargetPath for the memory.
    std::function<bool(const QString& bankPath, const QString& targetPath, int memory)> importMidiPagePool;
    // Writes one song value (4 volume, 41 tempo, 71 audio volume, 100/101
    // the song's volume byte) of the memory; MidiFile's name in Folder gives
    // the tempo.
    std::function<void(const QString& bankPath, const QString& midiFile, const QString& folder, int memory,
                       quint8 itemId)>
        setBankItemValue;
};

// The bank in hand and the window's mode, as the link writers read them.
struct SongLinkBank {
    SongImportMode mode = SongImportMode::FnrMidi;
    QString BankModelName;
};

// Writes one link and its companion items into one memory (0 counts as 1);
// true when the link was written. Kind is 100/101 on Genos and PSR-SX banks,
// 5 (MIDI) or 58 (audio) on others. Fnr asks for the FNR file first.
bool LinkSongIntoMemory(const SongLinkServices& services, const SongLinkBank& bank, const QString& BankPath,
                        const QString& LinkText, const QString& SongDir, int MemoryNumber, int Kind, bool Fnr);

// Puts a blank memory in place of the empty memory MemoryNumber, copied from
// the highest memory the bank has, and prepares it for the song. Marks the
// memory in AnalyzedMemories. True when it went through.
bool InsertMemoryAndLinkSong(const SongLinkServices& services, const SongLinkBank& bank, const QString& BankPath,
                             const QString& LinkText, const QString& SongDir, int MemoryNumber,
                             std::array<bool, 13>& AnalyzedMemories, bool& ImportRebuildDatabase);

// Renames the memory when it is still named "NewRegist" or "New Regist" to
// "CallPages", without asking.
void RenameNewRegistToCallPages(const QString& BankPath, int MemoryNumber);

} // namespace brenkolt::batch
