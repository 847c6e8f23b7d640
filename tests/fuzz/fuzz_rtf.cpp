// Info texts from arbitrary bytes: the RTF reader never crashes, the document
// holds exactly the text it parsed, and what it read is written as RTF that it
// reads again.

#include "platform/rtf/rtf_document.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QGuiApplication> app(new QGuiApplication(*argc, *argv));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace brenkolt::platform;
    const std::optional<RtfText> parsed = parseRtf(brenkolt::fuzz::inputBytes(data, size));
    if (!parsed)
        return 0;
    QTextDocument document;
    buildDocument(*parsed, document);
    if (document.toRawText() != parsed->text) {
        std::fprintf(stderr, "the document holds other text than was parsed\n");
        std::abort();
    }
    QTextDocument again;
    if (!readRtf(writeRtf(document), again)) {
        std::fprintf(stderr, "the reader refused what the writer wrote\n");
        std::abort();
    }
    return 0;
}
