// The one-time repairs of voice-set files: old insertion addresses, broken
// lines and repeated insertion lines.

#include "capture/voice_set_repair.h"
#include "foundation/captions.h"

#include "platform/paths/file_names.h"
#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace brenkolt::capture {

namespace {

// Written into the header line by "Create OTS": such a file already carries
// the new address layout, where "4C 03 02 0C 7F F7" means block 02.
constexpr const char* kNewLayoutHeaderMark = "(+)Part,(-)DSP";
// Only lines holding this can carry an old-layout address.
constexpr const char* kOldAddressTail = "02 0C 7F F7";
// Two F0 bytes in a row: a line broken by an earlier recorder.
constexpr const char* kBrokenLineMark = "F0F0";
constexpr const char* kSourceHeaderMark = "-0000:***";
constexpr const char* kSourceHeaderWord = "OTS";
constexpr const char* kVariationComment = "Eff Var Parameter";
constexpr const char* kInsertionComment = "Eff Insertion";
// The script line number ("00012:") ahead of what the comparison looks at.
constexpr int kRepairLineNumberWidth = 5;

// The blocks in the order they are converted: block 03 before block 02, so
// that a converted block-02 line (which then reads "4C 03 02 …") is not taken
// for an old block-03 line.
QList<int> conversionOrder()
{
    QList<int> order{0x00, 0x01, 0x03, 0x02};
    for (int block = 0x04; block <= 0x12; ++block)
        order << block;
    return order;
}

QString blockHex(int block)
{
    return QStringLiteral("%1").arg(block, 2, 16, QLatin1Char('0')).toUpper();
}

QString convertOldAddresses(QString line)
{
    static const QList<int> order = conversionOrder();
    if (!line.contains(QLatin1String(kOldAddressTail)))
        return line;
    for (int block : order) {
        const QString bb = blockHex(block);
        line.replace(QStringLiteral("4C ") + bb + QStringLiteral(" 02 0C 7F F7"),
                     QStringLiteral("4C 03 ") + bb + QStringLiteral(" 0C 7F F7"));
    }
    return line;
}

// Lines as a text file holds them, with CR LF, LF or a lone CR ending each.
QStringList voiceSetLines(const QByteArray& bytes)
{
    QString text = QString::fromLatin1(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString existingOrGiven(const QString& path)
{
    return platform::existingAnyCase(path);
}

constexpr const char* kRepairFailedKey = "7244";

foundation::UserMessage repairFailed(const QString& filePath, const QString& reason)
{
    return foundation::UserMessage::alert(QLatin1String(kRepairFailedKey), QDir::toNativeSeparators(filePath), reason);
}

// Copies the file to its backup and reads it. False, with no backup left
// behind, when either fails; the file itself is not touched. failure gets the
// system's reason; it stays empty for a file that is not there.
bool backUpAndRead(const QString& filePath, const QString& backup, QByteArray& bytes, QString& failure)
{
    QFile in(filePath);
    if (!QFileInfo(filePath).isFile())
        return false;
    if (!in.copy(backup)) {
        failure = in.errorString();
        QFile::remove(backup);
        return false;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        failure = in.errorString();
        QFile::remove(backup);
        return false;
    }
    bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        failure = in.errorString();
        QFile::remove(backup);
        return false;
    }
    return true;
}

// The repaired lines replace the file only once written whole; a failed write
// keeps the file and takes the backup away, so the repair is not marked done.
// The system's reason of a failure; empty when the file was replaced.
QString replaceWithLines(const QString& filePath, const QStringList& lines, const QString& backup)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    const QString failure = platform::writeWholeFile(filePath, bytes);
    if (!failure.isEmpty())
        QFile::remove(backup);
    return failure;
}

void appendRepairLog(const QString& programDir, const QString& sourceText, const QString& filePath)
{
    QFile log(voiceSetRepairLog(programDir));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // A log the user reads, in the program's language; UTF-8 like the paths it
    // names, which Latin-1 would turn into question marks.
    const QString line = foundation::caption("Source Style and OTS: ") + sourceText + QStringLiteral("   ")
                         + QDir::toNativeSeparators(filePath);
    log.write(line.toUtf8() + "\r\n");
}

} // namespace

QString insertionRepairBackup(const QString& filePath)
{
    return filePath.chopped(qMin<qsizetype>(3, filePath.size())) + QStringLiteral("bak");
}

QString repeatedLinesBackup(const QString& filePath)
{
    return filePath.chopped(qMin<qsizetype>(3, filePath.size())) + QStringLiteral("bak1");
}

QString voiceSetRepairLog(const QString& programDir)
{
    return existingOrGiven(programDir + QStringLiteral("YMS/VoiceSet/Log.txt"));
}

foundation::UserMessage RepairInsertionAddressing(const QString& filePath, const QString& programDir)
{
    const QString firstBackup = existingOrGiven(insertionRepairBackup(filePath));
    if (platform::existsAnyCase(repeatedLinesBackup(filePath))) {
        QFile::remove(firstBackup);
        return {};
    }
    if (QFileInfo::exists(firstBackup))
        return {};
    QByteArray bytes;
    QString failure;
    if (!backUpAndRead(filePath, firstBackup, bytes, failure))
        return failure.isEmpty() ? foundation::UserMessage{} : repairFailed(filePath, failure);

    const QStringList lines = voiceSetLines(bytes);
    bool newLayout = false;
    for (const QString& line : lines)
        newLayout = newLayout || line.contains(QLatin1String(kNewLayoutHeaderMark));

    QString sourceText;
    bool repaired = false;
    QStringList kept;
    for (const QString& line : lines) {
        const QString key = QString(line).remove(QLatin1Char(' '));
        if (key.contains(QLatin1String(kSourceHeaderMark)) && key.contains(QLatin1String(kSourceHeaderWord))) {
            const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
            sourceText = semicolon >= 0 ? line.mid(semicolon) : line;
        }
        if (key.contains(QLatin1String(kBrokenLineMark))) {
            repaired = true;
            continue;
        }
        kept << (newLayout ? line : convertOldAddresses(line));
    }
    failure = replaceWithLines(filePath, kept, firstBackup);
    if (!failure.isEmpty())
        return repairFailed(filePath, failure);
    if (!repaired)
        return {};
    appendRepairLog(programDir, sourceText, filePath);
    return foundation::UserMessage::alert(QStringLiteral("7201"));
}

foundation::UserMessage RemoveRepeatedInsertionLines(const QString& filePath)
{
    const QString backup = existingOrGiven(repeatedLinesBackup(filePath));
    if (QFileInfo::exists(backup))
        return {};
    QByteArray bytes;
    QString failure;
    if (!backUpAndRead(filePath, backup, bytes, failure))
        return failure.isEmpty() ? foundation::UserMessage{} : repairFailed(filePath, failure);

    QString remembered;
    bool afterVariation = false;
    QStringList kept;
    for (const QString& line : voiceSetLines(bytes)) {
        // What follows the line number is compared, as far as the line goes;
        // a line without anything after its number compares two empty texts.
        const qsizetype n = line.size() - kRepairLineNumberWidth;
        const bool repeated =
            n <= 0 || remembered.mid(kRepairLineNumberWidth, n) == line.mid(kRepairLineNumberWidth, n);
        if (!repeated)
            kept << line;
        if (afterVariation && line.contains(QLatin1String(kInsertionComment))) {
            remembered = line;
            afterVariation = false;
        }
        if (line.contains(QLatin1String(kVariationComment)))
            afterVariation = true;
    }
    failure = replaceWithLines(filePath, kept, backup);
    return failure.isEmpty() ? foundation::UserMessage{} : repairFailed(filePath, failure);
}

foundation::UserMessage RepairVoiceSetFile(const QString& filePath, const QString& programDir)
{
    const foundation::UserMessage addressing = RepairInsertionAddressing(filePath, programDir);
    // A folder that took no repaired file takes no second one: one word of it.
    if (addressing.key == QLatin1String(kRepairFailedKey))
        return addressing;
    const foundation::UserMessage repeated = RemoveRepeatedInsertionLines(filePath);
    return addressing.isEmpty() || repeated.key == QLatin1String(kRepairFailedKey) ? repeated : addressing;
}

} // namespace brenkolt::capture
