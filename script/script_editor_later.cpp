// Routines of the player, the beat-display control, the sort, the inserters,
// loops and time marks that the window and the files call. Each has its least
// form here until its own part of the editor is built.

#include "script/script_editor.h"

namespace brenkolt::script {


} // namespace brenkolt::script
