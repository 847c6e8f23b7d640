// The file scanner on arbitrary bytes, in every mode the file analysis uses:
// it must stay inside the bytes and hand over only whole events.

#include "capture/file_scanner.h"
#include "tests/fuzz/fuzz_input_file.h"

namespace {

class CountingSink final : public brenkolt::capture::FileScanSink {
public:
    void channelMessage(quint8, quint8, quint8) override { ++events; }
    void metaEvent(quint8, quint8, const QString& data) override { events += int(data.size()); }
    void sysExMessage(const QString& text) override { events += int(text.size()); }
    void settingName(const QString& name) override { events += int(name.size()); }
    void byteTaken() override { ++bytes; }
    int events = 0;
    long bytes = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace brenkolt::capture;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool style = HasStyleSignature(bytes);
    CountZeroBytes(bytes);
    for (int choice = 1; choice <= kAllSettings; ++choice) {
        FileScanOptions options;
        options.oneTouchMode = style && choice < kAllSettings;
        options.midiData = HasMidiDataMark(bytes, style);
        options.choice = choice;
        options.settingChannels = {1, 2, 3, 16};
        CountingSink sink;
        ScanFileEvents(bytes, options, sink);
    }
    return 0;
}
