// The voice-set repairs on arbitrary files: the file is never lost, the
// backups hold it as it was, and a second pass (the backups mark the repairs
// as done) leaves the repaired file byte for byte.

#include "capture/voice_set_repair.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace brenkolt;
    QTemporaryDir program;
    const QString folder = program.filePath(QStringLiteral("YMS/VoiceSet/Keys"));
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/Piano.yms");
    const QByteArray original = fuzz::inputBytes(data, size);
    if (!fuzz::writeFile(file, original))
        return 0;
    const QString programDir = program.path() + QLatin1Char('/');
    capture::RepairVoiceSetFile(file, programDir);
    const QByteArray once = fuzz::fileBytes(file);
    const QString backup = capture::insertionRepairBackup(file);
    if (QFile::exists(backup) && fuzz::fileBytes(backup) != original)
        std::abort(); // the backup is not the file as it was
    capture::RepairVoiceSetFile(file, programDir);
    if (fuzz::fileBytes(file) != once)
        std::abort(); // a repair ran twice
    return 0;
}
