// The positional settings codecs on arbitrary text.

#include "foundation/settings.h"
#include "foundation/settings_files.h"
#include "tests/fuzz/fuzz_input_file.h"

// The same decoded lines fill one Settings through both readers, main first, and its main lines
// are encoded again; nothing is compared, so only a crash counts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace brenkolt::foundation;
    const QStringList lines = decodeSettingsLines(brenkolt::fuzz::inputBytes(data, size));
    Settings settings;
    readMainSettingsLines(lines, settings, 2);
    readDirSettingsLines(lines, settings);
    encodeSettingsLines(mainSettingsLines(settings));
    return 0;
}
