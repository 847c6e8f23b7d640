#pragma once
// The part channels the tests play on unless they need others: R1 on 2, R2
// on 3, R3 on 4, Left on 5.

#include "foundation/settings.h"

namespace brenkolt::test {

inline void givePartsTheirChannels(foundation::SetupValues& setup)
{
    setup.r1Channel = 2;
    setup.r2Channel = 3;
    setup.r3Channel = 4;
    setup.leftChannel = 5;
}

} // namespace brenkolt::test
