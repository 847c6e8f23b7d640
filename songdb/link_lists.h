#pragma once
// What the main window's voice and linked-file lists read from their entries
// and decide on a double-click in the "Delete" and "Path" modes: which link
// kind the bank rewrite gets, which question is asked, which refusal is shown,
// and what a clicked entry hands to the "Change directory entries" window.

#include "foundation/user_message.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

namespace brenkolt::songdb {

class SongDatabase;

// The lists by the number their controls carry; the voice lists and the
// data panel use the same numbers.
enum class LinkList {
    Song = 1,
    Style = 3,
    Audio = 5,
    Text = 8,
    Multipad = 9,
    VoiceLeft = 10,
    VoiceRight1 = 11,
    VoiceRight2 = 12,
    VoiceRight3 = 13,
    ChordLooper = 16,
    MidiSetting = 17,
};

bool isVoiceList(LinkList list);
bool isExtensionList(LinkList list); // the chord-looper and MIDI-setting lists

// The main window's "Path" caption: no action chosen yet, "Path ren" (move to
// a new folder) or "Path del" (remove the folders).
enum class PathAction { None, Rename, Remove };
PathAction pathActionOf(const QString& caption);

// The memory number an entry begins with: the text before "*" when there is
// one, else the trimmed text up to the first blank; 0 when it is no number.
int entryMemory(const QString& entry);
// The entry after its memory number and the blank.
QString entryLinkText(const QString& entry);
// The link text after its last "/" (all of it without one).
QString entryFileName(const QString& entry);
// The last folder of the link's path, between its last two "/".
QString entryFolderName(const QString& entry);
// The folder part (up to and including the last "/") of the entry from its
// first blank, in the keyboard's "/" form; empty without a "/".
QString entryOldFolder(const QString& entry);
// An FNR page link names a page file ("@" and ".S835.").
bool isFnrPageLink(const QString& entry);

// A voice list entry: "3*Grand Piano  (I:/VOICES/PIANO/Mine.VRM)".
struct VoiceEntry {
    QString voiceText;  // up to the first "("
    QString folder;     // after the first "(", up to and including the last "/"
    QString fileName;   // after that "/", trimmed, without one closing ")"
    bool voiceFile = false; // the entry holds a "/"
    bool expansion = false; // "/EXPANSION/" in any case
};
VoiceEntry voiceEntry(const QString& entry);

// A list row's text colour for its background (0x00BBGGRR): black or white
// by brightness, blue or yellow when the row is marked.
quint32 ListTextColour(quint32 background, bool marked);

// The Delete or Path double-click of one list: the kind letter for the bank
// rewrite and the question to ask, or a refusal to show, or nothing.
struct LinkDecision {
    QChar kind;                      // null: no rewrite
    foundation::UserMessage message; // the question when kind is set, else the refusal (may be empty)
    // Song and Audio entries of FNR page links: the memory's FNR is checked
    // after the question.
    bool fnrGuard = false;
};

struct LinkRequest {
    LinkList list = LinkList::Song;
    bool deleteMode = false; // else "Path"
    PathAction action = PathAction::None;
    QString entry;
    bool newFolderSet = false;     // the new folder chosen in "Change directory entries" is not empty
    bool expansionPackOn = false;  // Change directory entries: "With expansion pack on "
    QString bankFile;              // named by the chord-looper and MIDI-setting questions
};
LinkDecision decideLinkAction(const LinkRequest& request);

// The folder a link moves to with "Only new drive": the new directory's
// drive prefix ("J:", "USB1:") and the old folder without its own prefix and
// trailing "/" ("I:/SONGS/POP/" and "J:/Any" give "J:/SONGS/POP").
QString newDriveFolder(const QString& oldFolder, const QString& newDirectory);
// The voice lists' new folder: "Path del" keeps the voice folder's drive
// ("I:/"); otherwise "Only new drive" moves it to the new drive, else the
// chosen folder.
QString voiceNewFolder(const VoiceEntry& voice, PathAction action, bool onlyNewDrive, const QString& newDirectory,
                       const QString& linkFolder);

// What a clicked entry puts into the "Change directory entries" window.
struct PathWindowFill {
    bool act = false;               // the window is shown and the entry is handed over
    QString suggestedNewDirectory;  // into the new-directory edit, when it still reads the default
    bool untickSubdirectories = false;
    bool setOldDirectory = false;
    QString oldDirectory;
    // The type box to tick (its list number: 1 MIDI, 2 Audio, 3 Style, 4
    // Multipad, 5 Text, 7 Chord Looper, 9 to 12 the voice parts, 13 MIDI
    // Setting), 0 none; ticked only while the "File Type" group is enabled.
    int typeBox = 0;
    bool enableOldDevices = false;
};

struct PathWindowState {
    bool shown = false;
    bool pathSelected = false;        // the main window's "Path"
    QString newDirectoryText;         // its new-directory edit
    bool onlyNewDrive = false;        // "Only new drive"
    bool fileTypeEnabled = false;     // the group "File Type"
    bool audioLinkMultiPad = false;   // "Audio Link Multi Pad"
};

inline const QString kChooseNewDirectory = QStringLiteral("Choose new directory");

PathWindowFill PassSongEntryToPathWindow(const QString& Entry, const PathWindowState& window);
PathWindowFill PassFileEntryToPathWindow(const QString& Entry, int Kind, const PathWindowState& window);
PathWindowFill PassVoiceEntryToPathWindow(const QString& Entry, int ListNo, const PathWindowState& window);
PathWindowFill PassExtensionEntryToPathWindow(const QString& Entry, int ListNo, const PathWindowState& window);

// The bank a list's rewrite acts on, from the current regs.dbf row: found
// through its BSNR in regsi.dbf, so that a name filter hiding the bank row can
// never lead to another bank. Empty when the row has no bank.
struct RelinkBank {
    QString bankFile;
    bool bankRow = false; // the current row is the bank's own row: all memories are shown again
};
RelinkBank currentRelinkBank(SongDatabase& database);
// The current bank's row of memory Memory (same BSNR, its "Mem") has an FNR
// number; filters are not looked at.
bool memoryHasFnr(const SongDatabase& database, int Memory);

// The Path help note, lines joined by CR LF.
QString pathHelpNote(bool german);

} // namespace brenkolt::songdb
