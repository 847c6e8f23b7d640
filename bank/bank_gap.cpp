// Bounded gap moves inside a bank image.

#include "bank/bank_gap.h"

#include "bank/bank_format.h"

#include <algorithm>
#include <cstring>

namespace brenkolt::bank {

// Shifts the used bytes behind a position to open or close a gap, filling what is freed. Neither
// function stores the new used end, so the caller must carry it on.
bool openGap(QByteArray& image, qint64 pos, qint64 n, qint64 usedEnd, quint8 fill)
{
    const qint64 limit = std::min<qint64>(kMaxBankSize, image.size());
    if (n < 0 || pos < 0 || pos > usedEnd || usedEnd + n > limit)
        return false;
    char* d = image.data();
    std::memmove(d + pos + n, d + pos, size_t(usedEnd - pos));
    std::memset(d + pos, char(fill), size_t(n));
    return true;
}

bool closeGap(QByteArray& image, qint64 pos, qint64 n, qint64 usedEnd, quint8 fill)
{
    // A gap may reach exactly to usedEnd; then nothing moves and only the fill happens.
    if (n < 0 || pos < 0 || pos + n > usedEnd || usedEnd > image.size())
        return false;
    char* d = image.data();
    std::memmove(d + pos, d + pos + n, size_t(usedEnd - pos - n));
    std::memset(d + usedEnd - n, char(fill), size_t(n));
    return true;
}

} // namespace brenkolt::bank
