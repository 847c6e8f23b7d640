// The CSV import's preparation on arbitrary lists: separator, samples, found
// models and the first column choices, which must all point at items that
// exist; the list itself is never changed.

#include "musicfinder/csv_preparation.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace brenkolt;
    const QString file = fuzz::inputFile(data, size, QStringLiteral("list.csv"));
    const musicfinder::CsvPreparation prep = musicfinder::prepareCsvFile(file);
    if (prep.status == musicfinder::CsvPreparation::Status::Ready) {
        const int items = int(prep.items.size());
        for (const int choice : {prep.title, prep.style, prep.tempo, prep.manufacturer, prep.group, prep.intro,
                                 prep.main, prep.info})
            if (choice < 0 || choice >= items)
                std::abort(); // a choice beyond the items
        if (prep.workstation < 0 || prep.workstation > prep.setModelIndex())
            std::abort();
    }
    if (fuzz::fileBytes(file) != fuzz::inputBytes(data, size))
        std::abort(); // the file read was changed
    return 0;
}
