#pragma once
// Sending a Music Finder record to the keyboard: the style, the tempo and the
// section buttons, as SysEx texts in hex, pressed and released in the order
// the keyboard expects, with the waits it needs between them.

#include "foundation/user_message.h"

#include <QString>

namespace brenkolt::platform {
class Clock;
}
namespace brenkolt::platform::dbf {
class Table;
}
namespace brenkolt::midi {
class MidiPortSelection;
}

namespace brenkolt::musicfinder {

// The builders' answer when there is nothing to send; it is never sent.
inline constexpr const char* kNoSysEx = "FFFF";

// Style select for a style number. Numbers outside 0 to 16383 would not fit
// the message's two 7-bit bytes and answer kNoSysEx, as non-numbers do.
QString BuildStyleSysEx(const QString& styleNumber);
// The section button pressed, by the section's name as the table holds it
// ("Intro_1", "Main_B", "Fill-In-C", "Break", "Ending_3"); "Off",
// "Not_set" and every other name answer kNoSysEx.
QString BuildSectionSysEx(const QString& sectionName);
// Tempo for 5 to 500 beats per minute; anything else answers kNoSysEx.
QString BuildTempoSysEx(const QString& bpm);
// Every blank removed: the form in which the messages are sent.
QString RemoveBlanks(const QString& text);
// The same button released: the state byte before the closing F7 becomes 00.
// Texts of 4 characters or fewer (kNoSysEx) stay as they are.
QString releasedSection(const QString& compactPressed);

// The fields a recall reads, trimmed and cut to their lengths.
struct RecallFields {
    QString code;  // the style number, at most 10 characters
    QString tempo; // at most 4
    QString intro; // at most 10
    QString main;  // at most 10
};
// The current record's fields of an open Music Finder table.
RecallFields recallFieldsOf(const platform::dbf::Table& table);

// The key of the message that refuses an Intro/Main pair ("7210" … "7213"),
// or empty when the pair may be sent.
QString sectionPairRefusal(const RecallFields& fields);

// Recalls one record: with outputOn false nothing happens; a refused pair
// answers its alert and sends nothing; without a ticked output the port
// selection warns and nothing is sent; a missing or non-numeric style sends
// nothing. Waits go through the clock and process no events.
foundation::UserMessage recallRecord(const RecallFields& fields, bool outputOn,
                                     midi::MidiPortSelection& ports, platform::Clock& clock);

} // namespace brenkolt::musicfinder
