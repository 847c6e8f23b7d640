#pragma once
// A bank laid out byte by byte from the written bank format, with the header a
// keyboard writes, for the checks that every reader and writer of the bank
// finds its block in a real bank. It is built without the BankBuilder, so that
// the builder's own idea of the layout cannot hide a fault.

#include <QByteArray>
#include <QList>

namespace brenkolt::test {

// Where things lie in rgstGenosBank().
struct RealHeaderBankLayout {
    static constexpr int sequenceBlock = 22; // the first block, after a 22-byte header
    static constexpr int tagBlock = 64;      // 22 + 6 + 36
    static constexpr int firstMemory = 582;  // 64 + 6 + 512
};

// A Genos 1 bank (model code 66, variant 0):
// - header: "RGST01", variant, model, eight header bytes, the 32-bit file
//   length, two more header bytes;
// - the registration sequence (memories 2, 1, then "Next");
// - the tag block holding "Rock Ballad";
// - memory 1 "Intro" with a style file "E:/Styles/Pop/Beat.sty" (item 9) and
//   a text item whose text holds "BHd" and a kind byte 2;
// - memory 2 "Verse" with song A "I:/SONG/Verse.mid" (item 100);
// - memory 3 empty;
// - the end marker.
QByteArray rgstGenosBank();
// The same header, sequence and tag block over the given memories (each the
// payload of its memory block: its items one after another).
QByteArray rgstGenosBank(const QList<QByteArray>& memories);

} // namespace brenkolt::test
