// The *.mfd reader on arbitrary files: it writes its temporary list and shows
// its notes, never reads past what the file holds, and never changes the file
// it reads.

#include "musicfinder/mfd_file.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace brenkolt;
    const QString file = fuzz::inputFile(data, size, QStringLiteral("Songs & Lieder.mfd"));
    static QTemporaryDir program;
    musicfinder::MfdReadLinks links;
    links.programDir = program.path() + QLatin1Char('/');
    links.askManufacturer = [](const QString&, const QString&, const QString&) {
        return std::optional<QString>(QStringLiteral("Maker"));
    };
    musicfinder::ConvertMfdToCsv(file, links);
    if (fuzz::fileBytes(file) != fuzz::inputBytes(data, size))
        std::abort(); // the file read was changed
    return 0;
}
