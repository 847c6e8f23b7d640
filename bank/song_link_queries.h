#pragma once
// Questions about the song links of registration memories, and the song
// values (volume, tempo) that linking a song file writes into a memory.

#include "bank/analysis_result.h"
#include "bank/bank_writer.h"

#include <QString>
#include <QtGlobal>

namespace brenkolt::bank {

// What GetMemorySongTypes found for one memory.
struct MemorySongTypesAnswer {
    // Pairs of slot ("A" song A, "B" song B) and kind ("A" audio, "M" MIDI),
    // joined by ",": "", "AA", "AM,BA" ... (at most five characters).
    QString types;
    // The memory lacks the link the view kind asks for: the playlist's viewer
    // becomes "OFF".
    bool viewerOff = false;
    // The one-time note for that case: "2201" (no text link) or "2202" (no
    // MIDI song), with the memory text as its argument; empty otherwise.
    foundation::UserMessage note;
};

// MemoryText is the memory number as decimal text ("3"); ViewKind "MID" asks
// for a MIDI song link (FNR files do not count), "TXT" for a text link, and
// any other text for the song types only. A bank that does not open links
// nothing.
MemorySongTypesAnswer GetMemorySongTypes(const QString& BankFile, const QString& MemoryText, const QString& ViewKind);

// Flags[m] is set for each memory m (1 to 10) that links an FNR MIDI file
// ("S835.mid" in any case); true when any such link was found.
bool FindS835Memories(const QString& BankFile, PerMemory<bool>& Flags);

// Beats per minute from the last tempo event seen in the first 2000 bytes
// before both a tempo and a time signature were seen; 0 when the file does
// not open, holds no tempo event there, or its tempo value is 0.
int GetMidiFileTempo(const QString& MidiFile);
// The same over bytes already read (only the first 2000 count).
int midiTempoFromBytes(const QByteArray& bytes);

// The "Import FNR / MIDI / MP3" window's Volume and whether the window shows it.
struct ImportVolume {
    int value = 100; // Import FNR / MIDI / MP3: Volume
    bool shown = false;
};

// Writes one song value of memory Memory: ItemId 4 (MIDI song volume; the
// window's Volume while it is shown, else 100), 41 (the tempo of the MIDI file
// Folder + MidiFile's file name, big-endian in payload bytes 2 and 3), 71
// (audio volume and 100), 100 and 101 (song A's and song B's volume byte in
// item 102, always 100). A tempo of 0 (no readable tempo) leaves item 41 as it
// is: no tempo of 0 exists on the keyboard.
BankEdit SetBankItemValue(const QString& BankFile, const QString& MidiFile, const QString& Folder, int Memory,
                          quint8 ItemId, const ImportVolume& volume);

} // namespace brenkolt::bank
