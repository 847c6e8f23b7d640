#pragma once
// The four trigger messages (pedals or a foot switch) and the requests they
// raise; the main window's timers carry the requests out and clear them.

#include "foundation/settings.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace brenkolt::midi {

// Raised here, carried out and cleared by the main window's timers.
struct TriggerRequests {
    bool NextSongTriggered = false;
    bool EndSongTriggered = false;
    // The page pedals' presses in the order they came, true for "Next page":
    // presses quicker than the timers' quarter second each turn their page.
    QList<bool> PagePresses;

    bool any() const { return NextSongTriggered || EndSongTriggered || !PagePresses.isEmpty(); }
    void clear() { *this = {}; }
    friend bool operator==(const TriggerRequests&, const TriggerRequests&) = default;
};

// Status, data 1 and data 2 as six upper-case hex digits ("B0407F").
QString ShortTriggerText(quint8 status, quint8 data1, quint8 data2);

// A short message: every trigger text equal to it sets its request, so one
// message can raise several. An empty trigger text never matches.
void MatchShortTrigger(const QString& text, const foundation::Settings& settings, TriggerRequests& requests);
// The same for the page triggers alone: while a song changes, a page press
// waits for its score, where the song triggers wait for nothing.
void MatchPageTrigger(const QString& text, const foundation::Settings& settings, TriggerRequests& requests);

// A foot-switch SysEx text (blanks removed, upper case): only while all four
// trigger texts are set; the first equal one, in the order previous page,
// next page, end song, next song, sets its request. A page press is queued
// behind those still waiting; the end or next song only while no request is
// pending.
void MatchSysExTrigger(const QString& text, const foundation::Settings& settings, TriggerRequests& requests);

} // namespace brenkolt::midi
