// The marker-text bank and its twin.

#include "tests/support/evening_bank.h"

#include "tests/support/bank_builder.h"
#include "tests/support/real_header_bank.h"

#include <QList>

namespace brenkolt::test {

namespace {

// The size is passed because the text holds a zero byte, where a plain C string would end: 10
// bytes of folder, 8 of "GPmd BHd", the zero and 4 of ".sty" make 23.
const QByteArray kStyle("E:/Styles/GPmd BHd\0.sty", 23);
const QByteArray kStyleTwin("E:/Styles/XPmd XHd\0.sty", 23);

} // namespace

QByteArray eveningBank(bool markers)
{
    const QList<int> marked = {2, 10};
    const QByteArray road = markers ? kRoadSong : kRoadSongTwin;
    const QByteArray style = markers ? kStyle : kStyleTwin;
    QList<QByteArray> memories;
    for (int m = 1; m <= 10; ++m) {
        const QByteArray n = QByteArray::number(m);
        // Memory 10's name is split in two literals because a hex escape takes in every hex digit
        // after it, and the "e" is one.
        QByteArray name = "Song " + n;
        if (m == 1)
            name = "Tr\xE4ume & Lieder";
        else if (m == 10)
            name = "Stra\xDF" "e & Mond";
        else if (m == 8)
            name = "NewRegist";
        // The empty payload still takes its place in the list, so that memory 4 stays the fourth.
        if (m == 3) {
            memories << QByteArray();
            continue;
        }
        QByteArray items = bankNameItem(name) + bankItem(0x02, QByteArray::fromHex("0102030405"));
        // Memory 1's song is a MIDI file: the memory holds its own items too.
        if (m == 1)
            items += bankItem(0x03, QByteArray(4, '\0')) + bankItem(0x04, QByteArray(8, '\0'))
                     + bankTextItem(0x05, "I:/SONG/Song 1.mid");
        if (marked.contains(m))
            items += bankTextItem(0x09, style);
        if (m != 9)
            items += bankTextItem(0x64, marked.contains(m) ? road : "I:/SONG/Song " + n + ".mid")
                     + bankItem(0x66, QByteArray(16, '\0'));
        memories << items;
    }
    return rgstGenosBank(memories);
}

// Each text gives way to one of the same length, so the length fields stay right. The bank's own
// end marker stays, as no " of the Road" follows it.
QByteArray twinned(QByteArray bytes)
{
    return bytes.replace("FEnd of the Road", "XEnd of the Road").replace("GPmd BHd", "XPmd XHd");
}

} // namespace brenkolt::test
