// Script lines as the interpreter parses them, from arbitrary text.

#include "script/script_line_parser.h"
#include "tests/fuzz/fuzz_input_file.h"

// Cuts the text at line feeds only, so a carriage return stays in its line, and gives each line to
// three parsers whose results are dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace brenkolt::script;
    const QString text = QString::fromUtf8(brenkolt::fuzz::inputBytes(data, size));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        parseScriptLine(line);
        readPassMarker(line);
        QString number, body, comment;
        SplitScriptLineText(line, number, body, comment, QLatin1Char('V'));
    }
    return 0;
}
