#pragma once
// The first steps of a start, before any window exists: the single-instance
// probe, the restart marker and the language.

#include "foundation/startup_steps.h"

#include <QString>

namespace brenkolt::app {

struct StartupDecision {
    bool proceed = false;  // false: another program runs, end silently
    QString languageCode;  // "EN" or "DE"
};

// A second start ends when a running program answers the probe, unless the
// restart marker exists; the marker is then deleted so that it only lets one
// start through.
StartupDecision decideStartup(const QString& programDir, const QString& serverName);

} // namespace brenkolt::app
