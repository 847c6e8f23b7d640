// The pad record scan over a window of the last bytes read.

#include "perform/pad_audio_links.h"

#include "bank/chunk_writers.h"

#include <QFile>
#include <QFileInfo>

namespace brenkolt::perform {

std::array<QString, 4> readPadAudioLinks(const QByteArray& data)
{
    std::array<QString, 4> links;
    // window[0] is the byte read last.
    std::array<quint8, 5> window{};
    bool recordOpen = false;
    int pad = -1;
    int remaining = 0;
    QByteArray text;
    for (qsizetype i = 1; i < data.size(); ++i) {
        const quint8 byte = quint8(data.at(i));
        if (!recordOpen && window[0] == 0x04 && window[1] == 0x0C && window[2] == 's' && window[3] == 'C') {
            remaining = int(window[4]) - 4;
            // A record without a name would swallow the rest of the file; it
            // is dropped and its bytes read on as ordinary ones.
            if (remaining > 0) {
                recordOpen = true;
                pad = byte;
                text.clear();
                continue;
            }
        }
        for (size_t k = window.size() - 1; k > 0; --k)
            window[k] = window[k - 1];
        window[0] = byte;
        if (!recordOpen)
            continue;
        text.append(char(byte));
        if (--remaining == 0) {
            // The keyboard counts the delta time of the next event into the
            // record; no file name holds a zero byte.
            while (text.endsWith('\0'))
                text.chop(1);
            if (pad >= 0 && pad < int(links.size()))
                // A pad file keeps Windows-1252, as the older models' banks do.
                links[size_t(pad)] = QString::fromUtf8(
                    bank::ConvertNameEncoding(text, true, platform::KeptCodePage::Windows1252));
            recordOpen = false;
            pad = -1;
            text.clear();
        }
    }
    return links;
}

std::optional<std::array<QString, 4>> readPadAudioLinkFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxPadFileBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readPadAudioLinks(file.readAll());
}

} // namespace brenkolt::perform
