#pragma once
// Song links and link paths in the converter's bank image: moving a memory's
// audio or MIDI link with its volume values from where one keyboard family
// keeps it to where another does, swapping songs A and B, the PSR-SX600 in
// both directions, and the drive letters of the paths in a bank. These edit
// the image only; the conversion run writes its output once at the end.

#include "batch/convert_bank.h"

#include <QChar>
#include <QString>

namespace brenkolt::batch {

// Per memory: which links the run has converted already, so that none is
// converted twice. The run clears it for every memory.
struct LinkRunState {
    bool AudioLinkDone = false;
    bool MidiLinkDone = false;
};

// Drive letters for one bank's paths.
struct LinkDriveState {
    // The chosen letter D ('C', 'E', 'I', 'J' or 'K'), null for none.
    QChar letter;
    // Paths on C keep their letter.
    bool keepC = false;
    // The letter expansion paths get, set by every ChangeLinkDrives.
    QChar expansionLetter;
    // The target model number of the run.
    int targetModel = 0;
};

// The drive-letter state from the window's choice ("K: USB3", "I:  USB1 -C",
// "* None") for a run converting to targetModel.
LinkDriveState LinkDriveChoice(const QString& choice, int targetModel);

// Moves memory m's link of kind 'A' or 'M' from where layout row S keeps it
// to where row T does, with its volume values. Rows 0 to 25 (0 the
// PSR-SX600). Does nothing for S == T, another kind or a row whose field is
// "--".
void ConvertSongLink(ConvertBank& bank, LinkRunState& state, int m, int S, int T, char kind);
// Exchanges song A (item 100) and song B (101) and the two halves of item 102.
void SwapSongLinks(ConvertBank& bank, int m);
// A PSR-SX600 source: links in items 5 and 64 move into the song items.
void ConvertSX600SourceLinks(ConvertBank& bank, LinkRunState& state, int m);
// A PSR-SX600 target: the third right-hand voice's items go, song-item links
// move back to items 5 and 64.
void ConvertSX600TargetLinks(ConvertBank& bank, LinkRunState& state, int m);

bool IsTyrosModel(int model);
// Picks the drive-letter mode for source model S and target T and changes
// the letters; returns the mode used ('*', 'T', 'G'), or 0 when paths keep
// their letters.
char ChooseLinkDriveMode(ConvertBank& bank, LinkDriveState& drives, int S, int T);
// Mode '*', 'T' (from a Tyros) or 'G' (to a Tyros).
void ChangeLinkDrives(ConvertBank& bank, LinkDriveState& drives, char mode);
// True when the twelve bytes from i + 2 read ":/EXPANSION/" in any case.
bool IsExpansionLink(const QByteArray& image, qint64 i);

} // namespace brenkolt::batch
