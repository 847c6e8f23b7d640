// Anchors the view interface's virtual table.

#include "script/script_view.h"

namespace brenkolt::script {

ScriptView::~ScriptView() = default;

} // namespace brenkolt::script
