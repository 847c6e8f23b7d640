// What several benchmarks share: a folder of generated banks on disk, the
// floor of reading those bytes once, and wall and processor clocks.

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <ctime>
#include <functional>

namespace brenkolt::bench {

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time as well as wall time: on a machine shared with other builds
// the wall clock also counts the time others had the processor.
inline double cpuMillisecondsSince(std::clock_t start)
{
    return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
}

// Banks "Song0000.RGT" … written once per process. With `perFolder` above 0
// they are spread over sub-folders "Folder00", "Folder01" … of that many
// banks, as a musician's bank tree is; otherwise they lie in `subFolder`.
struct BankFolder {
    BankFolder(int banks, const std::function<QByteArray(int)>& makeBank, int perFolder,
               const QString& subFolder = QString())
    {
        for (int i = 0; i < banks; ++i) {
            const QString folder = perFolder > 0
                ? dir.filePath(QStringLiteral("Folder%1").arg(i / perFolder, 2, 10, QLatin1Char('0')))
                : dir.filePath(subFolder);
            QDir().mkpath(folder);
            const QString path = folder + QStringLiteral("/Song%1.RGT").arg(i, 4, 10, QLatin1Char('0'));
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write(makeBank(i));
            files << path;
        }
    }
    QTemporaryDir dir;
    QStringList files;
};

// The floor of a scan: every file's bytes read once, on one thread.
inline qint64 readFilesOnce(const QStringList& files)
{
    qint64 total = 0;
    for (const QString& path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            total += file.readAll().size();
    }
    return total;
}

} // namespace brenkolt::bench
