#pragma once
// The outcome of a call into a MIDI backend: the backends never throw, so every
// failure travels back as a status carrying the system's own error text.

#include <QString>

#include <utility>

namespace brenkolt::midi {

struct MidiStatus {
    bool ok = true;
    QString text; // the system's error text when ok is false

    static MidiStatus success() { return {}; }
    static MidiStatus failure(QString text) { return {false, std::move(text)}; }
};

} // namespace brenkolt::midi
