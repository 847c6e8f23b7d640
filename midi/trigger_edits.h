#pragma once
// Setup's four trigger fields: what leaving one stores and shows again. The
// Setup window calls these when the user leaves a trigger field.

#include "foundation/settings.h"

#include <QString>

namespace brenkolt::midi {

// Upper case without tabs and blanks; a text of odd length becomes empty.
QString NormalizeTriggerText(const QString& entered);

// Each stores the normalised field text as its trigger text and puts the
// stored text back into the field, so that the user sees what will be matched.
void storePrevPageTrigger(foundation::Settings& settings);
void storeEndSongTrigger(foundation::Settings& settings);
void storeNextPageTrigger(foundation::Settings& settings);
void storeNextSongTrigger(foundation::Settings& settings);

} // namespace brenkolt::midi
