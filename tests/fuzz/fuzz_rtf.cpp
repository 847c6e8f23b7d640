// Info texts from arbitrary bytes: the RTF reader never crashes, and what it
// read is written as RTF that it reads again.

#include "platform/rtf/rtf_document.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QGuiApplication> app(new QGuiApplication(*argc, *argv));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace brenkolt::platform;
    QTextDocument document;
    if (!readRtf(brenkolt::fuzz::inputBytes(data, size), document))
        return 0;
    QTextDocument again;
    if (!readRtf(writeRtf(document), again)) {
        std::fprintf(stderr, "the reader refused what the writer wrote\n");
        std::abort();
    }
    return 0;
}
