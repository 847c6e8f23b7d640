#pragma once
// The two bounded byte moves that every in-place bank edit is made of: opening
// a gap for new bytes and closing one where bytes went. Kept here so that the
// content tool and the batch tools share one pair.

#include <QByteArray>
#include <QtGlobal>

namespace brenkolt::bank {

// Bounded moves inside an image whose used bytes end at usedEnd: the result
// may not exceed the largest bank nor the image. False and no change otherwise.
bool openGap(QByteArray& image, qint64 pos, qint64 n, qint64 usedEnd, quint8 fill = 0);
bool closeGap(QByteArray& image, qint64 pos, qint64 n, qint64 usedEnd, quint8 fill);

} // namespace brenkolt::bank
