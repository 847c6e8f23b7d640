#pragma once
// What the bank analyser publishes about the bank analysed last: the model, the
// main window's file and voice lists, the per-memory tables the registration
// panels, the performer and the exports read, and the registration sequence.

#include "foundation/user_message.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace brenkolt::bank {

constexpr int kMaxMemories = 10;

// A value per memory, indexed by the memory number 1 to 10 ([0] unused).
template <typename T>
using PerMemory = std::array<T, kMaxMemories + 1>;

// The four parts in the order of the part tables' slots.
using PartBytes = std::array<quint8, 4>;

// The registration sequence of a bank as one line of text.
struct RegistrationSequenceInfo {
    // Entries 1-36: the memory number of each step, 0 = none.
    std::array<quint8, 41> RegistrationSequence{};
    QString RegistrationSequenceText = QStringLiteral("Reg. Sequ: ");
    bool RegSequenceActive = false;
    // Set when the text is to appear in panel 0 of the main window's status bar.
    bool showInStatusBar = false;
};

// The lines of the main window's link and voice lists. In the link view the
// boxes show the links, in the voice view the part voices over the same places.
struct AnalysisLists {
    QStringList midiLinks;        // Main window: "External MIDI file" (song A), link kind 1
    QStringList audioLinks;       // Main window: "External audio file" (song B), link kind 2
    QStringList styleLinks;       // Main window: "Int/External  style file", link kind 3
    QStringList multiPadLinks;    // Main window: "Int/External mpad file", link kind 4
    QStringList textLinks;        // Main window: "External text file", link kind 5
    QStringList voicesLeft;       // Main window, voice view: "External MIDI file" box, part Left
    QStringList voicesRight1;     // Main window, voice view: "External audio file" box, part Right 1
    QStringList voicesRight2;     // Main window, voice view: "Int/External  style file" box, part Right 2
    QStringList voicesRight3;     // Main window, voice view: "Int/External mpad file" box, part Right 3
    QStringList chordLooperLinks; // Main window: "Int/External mpad file" box, chord looper links (item 120)
    QStringList midiSettingLinks; // Main window: "Int/External  style file" box, MIDI setting links (item 219)
};

// The published state. It lives for the whole run and each analysis replaces
// it as far as it gets; a stopped analysis leaves what it had reached.
struct BankAnalysis {
    QString BankModelName;
    QString LookupModelName; // the first 10 characters of BankModelName
    std::array<bool, 13> AnalyzedMemories{}; // [1..12]: the memory holds an item 28

    // Link kind 1 to 5 and the line number (from 1) of the link's list line:
    // whether the linked file was found on disk.
    bool LinkFileFound(int kind, int line) const;
    std::array<QList<bool>, 5> linkFound; // [kind - 1][line - 1]

    std::array<PerMemory<QString>, 5> MemoryStyleTable;
    PerMemory<quint8> MemoryAcmpState{};
    PerMemory<quint8> MemoryFingeringType{};
    std::array<PerMemory<quint8>, 3> MemorySplitPoints{};
    std::array<PerMemory<quint8>, 2> MemoryBassFlags{};
    std::array<PerMemory<quint8>, 9> MemoryByteParams{};
    std::array<PerMemory<PartBytes>, 6> MemoryPartParams{};
    std::array<PerMemory<qint32>, 3> MemorySongTempo{};
    std::array<PerMemory<QChar>, 4> MemoryPartOnFlags{};
    PerMemory<quint8> MemoryEnsembleState{};
    PerMemory<PartBytes> MemoryPartItemCount{};

    RegistrationSequenceInfo sequence;

    // The model's captions of the song boxes, kept for the main window to put back.
    QString savedMidiListCaption;  // Main window: "External MIDI file" box
    QString savedAudioListCaption; // Main window: "External audio file" box
    quint32 SavedMidiListColor = 0;  // 0x00BBGGRR
    quint32 SavedAudioListColor = 0; // 0x00BBGGRR

    AnalysisLists lists;
};

// What one call of the analyser changes on the windows besides the lists.
// Unset fields leave the control as it is.
struct AnalysisRun {
    // False when the compact layout kept the analyser from running: the
    // window's lists and panels show nothing new.
    bool ran = false;
    // The compact layout read only the registration sequence.
    bool sequenceRead = false;
    std::optional<QString> memoryGroupCaption; // Main window: the "Memory" box
    std::optional<QString> midiListCaption;    // Main window: "External MIDI file" box
    std::optional<QString> audioListCaption;   // Main window: "External audio file" box
    std::optional<quint32> midiListColour;     // 0x00BBGGRR, the song A / MIDI link list
    std::optional<quint32> audioListColour;    // 0x00BBGGRR, the song B / audio link list
    // Main window: "Extension". Enabled for a new-format bank; otherwise
    // unchecked and disabled.
    std::optional<bool> extensionEnabled;
    // The main window's side list (playlists or files) is hidden: the bank
    // has a third block.
    bool hideSideList = false;
    // The StyleWindow colour setting, when the analyser had to change it.
    std::optional<quint32> ColorStyleWindow;
    // The scan reached the end of the file: the "Change entries" window, when
    // visible, shows which memories exist.
    bool scanCompleted = false;
    // The alert or note to show; timedMs for a timed note.
    foundation::UserMessage message;
    int timedMs = 0;
};

} // namespace brenkolt::bank
