// The Sync window's file lists on arbitrary file names: the names (one a
// line, "/" making sub-folders) are made as files in a fresh folder tree and
// the tree is listed with every category's mask, the way a category lists
// its source and target. Checked: every listed path is a file that matches
// the mask, every file made that matches is listed, the run's own temporary
// copy and a bank save leftover never are, a second listing is the same, a
// bank save leftover matches the mask that finds leftovers, the mask matcher
// agrees with a plain reference matcher, and the FAT-name check never lets
// through a character a FAT drive cannot hold.

#include "platform/paths/file_names.h"
#include "platform/paths/whole_file.h"
#include "sync/sync_category.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace brenkolt;

[[noreturn]] void finding(const char* what, const QString& detail)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, detail.toUtf8().constData());
    std::abort();
}

// "*" any run, "?" one character, letter case ignored: a table of prefix
// matches, independent of the matcher's backtracking.
bool referenceMatchesOne(const QString& name, const QString& mask)
{
    if (mask == QLatin1String("*") || mask == QLatin1String("*.*"))
        return true;
    // Two rows kept between calls: the fuzzer runs this many times an input.
    static std::vector<char> row;
    static std::vector<char> next;
    row.assign(size_t(name.size()) + 1, 0);
    next.resize(row.size());
    row[0] = 1;
    for (const QChar m : mask) {
        next[0] = m == QLatin1Char('*') ? row[0] : 0;
        for (size_t n = 1; n < row.size(); ++n) {
            if (m == QLatin1Char('*'))
                next[n] = char(next[n - 1] | row[n]);
            else
                next[n] = char(row[n - 1]
                               && (m == QLatin1Char('?') || m.toCaseFolded() == name.at(qsizetype(n - 1)).toCaseFolded()));
        }
        row.swap(next);
    }
    return row.back() != 0;
}

bool referenceMatches(const QString& name, const QString& masks)
{
    for (const QString& mask : masks.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (referenceMatchesOne(name, mask.trimmed()))
            return true;
    return false;
}

bool fatForbidden(QChar c)
{
    return c.unicode() < 0x20 || QStringLiteral("\"*:<>?\\|/").contains(c);
}

void checkFatName(const QString& name)
{
    if (!platform::fatCanHoldName(name))
        return;
    for (const QChar c : name)
        if (fatForbidden(c))
            finding("FAT check accepted", name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const QList<QByteArray> lines = fuzz::inputBytes(data, size).split('\n');
    QStringList names;
    for (const QByteArray& line : lines)
        if (!line.isEmpty() && names.size() < 16)
            names << QString::fromUtf8(line);

    for (const QString& name : names) {
        checkFatName(name);
        for (const QString& level : name.split(QLatin1Char('/')))
            checkFatName(level);
        // The listing that looks for leftovers by their mask finds every one.
        const QString fileName = name.section(QLatin1Char('/'), -1);
        if (platform::isSaveLeftover(fileName)
            && !platform::matchesMask(fileName, QLatin1String(platform::kSaveLeftoverMask)))
            finding("leftover outside its mask", fileName);
    }
    // Each name as a mask over every name: the matcher and the reference agree.
    for (const QString& mask : names) {
        if (mask.size() > 48)
            continue;
        for (const QString& name : names) {
            if (name.size() > 48)
                continue;
            if (platform::matchesMask(name, mask) != referenceMatches(name, mask))
                finding("mask matcher disagrees", mask + QStringLiteral(" | ") + name);
        }
    }

    // The tree: every name that this file system can hold becomes a file.
    QTemporaryDir dir;
    if (!dir.isValid())
        return 0;
    const QString root = dir.path() + QLatin1Char('/');
    QSet<QString> made;
    for (const QString& name : names) {
        QStringList levels = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        bool fit = !levels.isEmpty();
        for (const QString& level : levels) {
            const QByteArray bytes = QFile::encodeName(level);
            fit = fit && level != QLatin1String(".") && level != QLatin1String("..") && bytes.size() <= 255
                  && !bytes.contains('\0') && QFile::decodeName(bytes) == level;
        }
        if (!fit)
            continue;
        const QString path = root + levels.join(QLatin1Char('/'));
        if (!QDir().mkpath(QFileInfo(path).path()) || QFileInfo(path).isDir())
            continue;
        if (fuzz::writeFile(path, QByteArray("x")))
            made.insert(path);
    }
    // What the run and the bank save leave beside the files.
    const QString syncTemp = root + QStringLiteral(".brk-sync-0123456789abcdef0123456789abcdef.tmp");
    const QString bankLeftover = root + QStringLiteral(".brk-save-0123456789abcdef0123456789abcdef.tmp");
    fuzz::writeFile(syncTemp, "t");
    fuzz::writeFile(bankLeftover, "t");
    for (auto it = made.begin(); it != made.end();)
        it = QFileInfo(*it).isFile() ? std::next(it) : made.erase(it);

    for (const QChar letter : QStringLiteral("BSMAPTL")) {
        const QString mask = QLatin1String(sync::syncCategory(letter)->mask);
        const QStringList listed = platform::listFilesRecursive(QDir::cleanPath(root), mask, true);
        if (listed != platform::listFilesRecursive(QDir::cleanPath(root), mask, true))
            finding("second listing differs", mask);
        if (QSet<QString>(listed.begin(), listed.end()).size() != listed.size())
            finding("listed twice", mask);
        for (const QString& path : listed) {
            const QString fileName = path.section(QLatin1Char('/'), -1);
            if (!QFileInfo(path).isFile())
                finding("listed path is no file", path);
            if (!platform::matchesMask(fileName, mask))
                finding("listed path outside the mask", path);
            if (path == syncTemp || path == bankLeftover || platform::isSaveLeftover(fileName)
                || (fileName.startsWith(QLatin1String(".brk-sync-")) && fileName.endsWith(QLatin1String(".tmp"))))
                finding("temporary listed", path);
        }
        for (const QString& path : made)
            if (platform::matchesMask(path.section(QLatin1Char('/'), -1), mask) && !listed.contains(path))
                finding("file left out", path);
        if (sync::CountCategoryFiles(root, mask, root) > listed.size())
            finding("count above the listing", mask);
    }
    return 0;
}
