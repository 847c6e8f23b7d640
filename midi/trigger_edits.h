#pragma once
// Setup's four trigger edits: what leaving one stores and shows again. The
// Setup window calls these from its Edit20Exit, Edit21Exit, Edit22Exit and
// Edit24Exit handlers.

#include "foundation/settings.h"

#include <QString>

namespace brenkolt::midi {

// Upper case without tabs and blanks; a text of odd length becomes empty.
QString NormalizeTriggerText(const QString& entered);

// Each stores the normalised edit text as its trigger text and puts the stored
// text back into the edit: Edit20 previous page, Edit21 end song, Edit22 next
// page, Edit24 next song.
void Edit20Exit(foundation::Settings& settings);
void Edit21Exit(foundation::Settings& settings);
void Edit22Exit(foundation::Settings& settings);
void Edit24Exit(foundation::Settings& settings);

} // namespace brenkolt::midi
