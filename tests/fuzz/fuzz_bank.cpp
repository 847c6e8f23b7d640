// The bank readers on arbitrary files: names and tags, the memory scans, the
// analyser with both views, and a text edit, which must refuse or write a bank
// that still reads. On a bank whose every length field is right, the edit of
// memory 1 leaves every other memory's bytes as they were.

#include "bank/bank_analyzer.h"
#include "bank/bank_names_tags.h"
#include "bank/catalogues.h"
#include "bank/bank_walk.h"
#include "bank/chunk_writers.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace brenkolt;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool everyFieldRight(const bank::BankWalk& walk)
{
    return walk.endMarker >= 0
        && std::all_of(walk.blocks.begin(), walk.blocks.end(), [](const bank::WalkedPart& b) { return b.fieldRight; });
}

QByteArray bytesOf(const QByteArray& bank, const bank::WalkedPart& part)
{
    return bank.mid(qsizetype(part.pos), qsizetype(part.end - part.pos));
}

// Memories 2 on keep their bytes, and the bank still walks to its end.
void requireOnlyMemoryOneChanged(const QByteArray& before, const QByteArray& after)
{
    const bank::BankWalk was = bank::walkBank(before, before.size());
    if (!everyFieldRight(was))
        return;
    const bank::BankWalk is = bank::walkBank(after, after.size());
    require(everyFieldRight(is));
    const QList<bank::WalkedPart> wasMemories = was.memories();
    const QList<bank::WalkedPart> isMemories = is.memories();
    require(wasMemories.size() == isMemories.size());
    for (qsizetype m = 1; m < wasMemories.size(); ++m)
        require(bytesOf(before, wasMemories.at(m)) == bytesOf(after, isMemories.at(m)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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
    const QByteArray before = fuzz::inputBytes(data, size);
    if (bank::WriteTextChunk(file, "Renamed", 1, 1) == bank::BankEdit::Written)
        requireOnlyMemoryOneChanged(before, fuzz::fileBytes(file));
    bank::ReadBankNamesAndTags(file, true, false, context);
    return 0;
}
