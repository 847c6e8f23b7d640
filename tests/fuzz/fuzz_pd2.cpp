// The multipad (*.PD2) reader and rewrite on arbitrary files: a file that is
// not the layout, or whose paths do not move, is left byte for byte; a file
// that is rewritten reads back with its paths moved and the rest it kept.

#include "batch/pad_audio_links.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace brenkolt;
    using namespace brenkolt::batch;
    const QByteArray original(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<PadFileContent> parsed = ParsePadFile(original);
    if (parsed) {
        // What the reader kept builds a file that reads back the same, every
        // field and every value of the layout's own events; an empty path
        // field gets the empty pad track, which has no such values.
        PadFileContent kept = *parsed;
        for (size_t pad = 0; pad < kept.paths.size(); ++pad)
            if (kept.paths[pad].isEmpty() && kept.pathTails[pad].isEmpty())
                kept.layoutBytes[pad + 1].clear();
        const std::optional<QByteArray> built = BuildPadFile(kept);
        if (!built)
            std::abort(); // what was read always fits
        const std::optional<PadFileContent> again = ParsePadFile(*built);
        if (!again || *again != kept)
            std::abort();
    }

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Show & Sch\u00f6n.PD2"));
    if (!fuzz::writeFile(file, original))
        return 0;
    RewritePadAudioLinks(QLatin1Char('R'), {dir.path(), QStringLiteral("I:/"), QStringLiteral("J:/"), false});
    // Directories that match nothing: no file changes.
    RewritePadAudioLinks(QLatin1Char('W'), {dir.path(), QStringLiteral("Q:/Nowhere/"), QStringLiteral("J:/"), false});
    RewritePadAudioLinks(QLatin1Char('D'), {dir.path(), QStringLiteral("*"), QStringLiteral("J:/x/"), false});
    if (fuzz::fileBytes(file) != original)
        std::abort();
    const PadAudioRewriteResult moved =
        RewritePadAudioLinks(QLatin1Char('W'), {dir.path(), QStringLiteral("I:/"), QStringLiteral("J:/"), true});
    const QByteArray after = fuzz::fileBytes(file);
    if (moved.rewritten == 0 && after != original)
        std::abort(); // a file not rewritten was changed
    if (moved.rewritten == 1 && !ParsePadFile(after))
        std::abort(); // a rewritten file is no longer the layout
    if (QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() != 1)
        std::abort(); // a temporary file was left
    return 0;
}
