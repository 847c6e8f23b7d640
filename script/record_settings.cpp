// Anchors the record-settings interface's virtual table.

#include "script/record_settings.h"

namespace brenkolt::script {

RecordSettings::~RecordSettings() = default;

} // namespace brenkolt::script
