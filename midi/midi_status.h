#pragma once
// The outcome of a call into a MIDI backend: the backends never throw, so every
// failure travels back as a status carrying the system's own error text.

#include <QString>

#include <utility>

namespace brenkolt::midi {

struct MidiStatus {
    bool ok = true;
    QString text; // the system's error text when ok is false
    // A refusal of the program's own says so through a language key and its
    // argument; text then holds the English wording for the log.
    QString key;
    QString p1, p2;

    static MidiStatus success() { return {}; }
    static MidiStatus failure(QString text) { return {false, std::move(text), {}, {}, {}}; }
    // english holds the key's English text, with %%% and $$$ for p1 and p2.
    static MidiStatus refused(QString key, QString english, QString p1, QString p2 = {})
    {
        english.replace(QStringLiteral("%%%"), p1).replace(QStringLiteral("$$$"), p2);
        return {false, std::move(english), std::move(key), std::move(p1), std::move(p2)};
    }
};

} // namespace brenkolt::midi
