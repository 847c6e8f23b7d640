// Splitting received SysEx into receive-buffer pieces.

#include "midi/sysex_data.h"

namespace brenkolt::midi {

void SysExData::DoSysExData(const QByteArray& received,
                             const std::function<bool(const QByteArray&)>& fire)
{
    // A message of 5000 bytes goes out as 2048, 2048 and 904; an empty one never calls fire, and a
    // false return drops the rest.
    for (qsizetype offset = 0; offset < received.size(); offset += kDataBlockSize) {
        SysExStream = received.mid(offset, kDataBlockSize);
        const bool goOn = fire(SysExStream);
        SysExStream.clear();
        if (!goOn)
            return;
    }
}

} // namespace brenkolt::midi
