#pragma once
// Multipad files (*.PD2) for tests, written byte by byte from the keyboard's
// layout: the header chunk, a first track of two text events, four pad names
// and four pad codes, then one track per pad holding its audio path.

#include <QByteArray>

#include <array>

namespace brenkolt::test {

struct PadFilePad {
    QByteArray name; // put into the 50-byte name field as it stands
    QByteArray code = "S809";
    QByteArray path; // empty: the pad's track holds only its end
};

struct PadFileExtras {
    QByteArray firstText = "RP0000";
    QByteArray padSysExHead = QByteArray::fromHex("43104C10"); // of the first system-exclusive message
};

inline QByteArray padFileBytes(const std::array<PadFilePad, 4>& pads, const PadFileExtras& extras = {})
{
    const auto hex = [](const char* digits) { return QByteArray::fromHex(digits); };
    QByteArray file = "MThd" + hex("00000006" "0001" "0005" "0780");
    file += "MTrk" + hex("00000120");
    file += hex("00FF0106") + extras.firstText + hex("00FF0106") + "CM0000";
    for (int k = 1; k <= 4; ++k)
        file += hex("00FF0134") + "N" + char('0' + k) + pads.at(size_t(k - 1)).name.leftJustified(50, '\0', true);
    for (int k = 1; k <= 4; ++k)
        file += hex("00FF0106") + "I" + char('0' + k) + pads.at(size_t(k - 1)).code;
    file += hex("00FF2F00");
    for (int k = 1; k <= 4; ++k) {
        const QByteArray& path = pads.at(size_t(k - 1)).path;
        const char index = char(k - 1);
        if (path.isEmpty()) {
            file += "MTrk" + hex("00000004" "00FF2F00");
            continue;
        }
        file += "MTrk" + hex("000000") + char(path.size() + 36);
        file += hex("00FF7F") + char(path.size() + 5) + hex("43730C04") + index + path;
        file += hex("00F008") + extras.padSysExHead + index + hex("0B7FF7");
        file += hex("00F009" "4373015024") + index + hex("0000F7");
        file += hex("00FF2F00");
    }
    return file;
}

} // namespace brenkolt::test
