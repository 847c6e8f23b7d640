#pragma once
// The choices of the "Delete/Import content" window as one value, so that the
// content engine runs, and is tested, without the window.

#include "bank/content_item_sets.h"

#include <QString>

namespace brenkolt::bank {

// What a run of the tool does: list, delete or import.
enum class ContentRun { Scan, Delete, Import };

// The part a voice filter looks at.
enum class PartFilter { AllParts, Right1, Right2, Right3, Left };

struct ContentToolOptions {
    // Delete/Import content: the group boxes ("Voice", "Style" … "Keyb Harmony",
    // the partial deletions and "Voice R1" … "Voice Left")
    ContentGroups groups;
    // Delete/Import content: "Target Mem." (0 = all memories)
    int targetMemory = 0;

    // Delete/Import content: "Style  --"
    bool importStyle = false;
    // Delete/Import content: "Effect"
    bool importStyleEffects = false;
    // Delete/Import content: "Tempo"
    bool importTempo = false;
    // Delete/Import content: "Add Voice"
    bool addVoice = false;
    // Delete/Import content: "Glob. voice set."
    bool importGlobalVoice = false;
    // Delete/Import content: "Slider"
    bool slider = false;
    // Delete/Import content: "Knoob"
    bool knob = false;
    // Delete/Import content: "Position"
    bool position = false;
    // Delete/Import content: "Kbd"
    bool keyboardByte = false;

    // Delete/Import content: the part filter ("All parts", "Right 1" …)
    PartFilter partFilter = PartFilter::AllParts;
    // Delete/Import content: the voice filter's text ("None" when no voice is
    // chosen; a voice file path is compared with the part's file item)
    QString voiceFilter = QStringLiteral("None");
    // The chosen voice's bank select and program, from the catalogue.
    quint8 voiceFilterMsb = 0xFF;
    quint8 voiceFilterLsb = 0xFF;
    quint8 voiceFilterProgram = 0xFF;

    bool voiceChosen() const { return voiceFilter != QLatin1String("None"); }
};

} // namespace brenkolt::bank
