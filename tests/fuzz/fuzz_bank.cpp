// The bank readers on arbitrary files: names and tags, the memory scans, the
// analyser with both views, and a text edit, which must refuse or write a bank
// that still reads.

#include "bank/bank_analyzer.h"
#include "bank/bank_names_tags.h"
#include "bank/catalogues.h"
#include "bank/chunk_writers.h"
#include "tests/fuzz/fuzz_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace brenkolt;
    const QString file = fuzz::inputFile(data, size, QStringLiteral("BANK.RGT"));
    QStringList tags;
    bank::NamesAndTagsContext context{QStringLiteral("Genos 1"), &tags, nullptr};
    bank::ReadBankNamesAndTags(file, true, true, context);
    bank::BankHoldsNoMemory(file);
    bank::ScanBankMemories(file);
    bank::GetMemoryChunkSummary(file, 1);
    static const bank::Catalogues catalogues = bank::Catalogues::builtIn();
    bank::BankAnalyzer analyzer(catalogues);
    bank::AnalyzerSettings settings;
    analyzer.AnalyzeBankFile(file, 0, settings);
    settings.VoiceView = true;
    analyzer.AnalyzeBankFile(file, 1, settings);
    bank::WriteTextChunk(file, "Renamed", 1, 1);
    bank::ReadBankNamesAndTags(file, true, false, context);
    return 0;
}
