// Anchors the host interface's virtual table.

#include "script/script_host.h"

namespace brenkolt::script {

ScriptHost::~ScriptHost() = default;

} // namespace brenkolt::script
