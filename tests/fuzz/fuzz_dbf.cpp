// The dBase reader on arbitrary files: open, walk every record and field.

#include "platform/dbf/table.h"
#include "tests/fuzz/fuzz_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace brenkolt::platform::dbf;
    Table table(brenkolt::fuzz::inputFile(data, size, QStringLiteral("regs.dbf")));
    if (!table.open(OpenMode::Shared))
        return 0;
    for (int rec = 1; rec <= table.physicalRecordCount() && rec <= 1000; ++rec)
        for (int f = 0; f < table.fieldCount(); ++f)
            table.recordValue(rec, f);
    table.close();
    return 0;
}
