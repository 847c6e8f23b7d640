// FNR MIDI files: the reader and the pool writer.

#include "songdb/fnr_midi_file.h"

#include "foundation/captions.h"
#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace brenkolt::songdb {

namespace {
// Offsets from 0 of the three data bytes that together carry the number, highest part first. The
// reader depends on these fixed places and does not parse the MIDI events.
constexpr int kLsbByte = 36;
constexpr int kProgram1Byte = 39;
constexpr int kProgram2Byte = 42;
} // namespace

int fnrNumberFromBytes(const QByteArray& bytes, int channel)
{
    // The size is tested before any fixed offset is read, so a short file never leads to a read
    // past its end.
    if (bytes.size() != kFnrFileSize)
        return kNoFnrNumber;
    // The cast matters where char is signed: 0xC0 would otherwise come out negative and never
    // equal pc.
    const auto at = [&bytes](int i) { return quint8(bytes.at(i)); };
    // Channels count from 1: channel 1 gives 0xC0, the MIDI program change status for the first
    // channel. A file made for another channel therefore yields no number.
    const int pc = 0xBF + channel;
    if (at(35) != 0x20 || at(38) != pc || at(41) != pc)
        return kNoFnrNumber;
    // Each byte is a digit to base 128. The bytes 1, 2 and 50 give 16384 + 256 + 50 = 16690.
    return at(kLsbByte) * 16384 + at(kProgram1Byte) * 128 + at(kProgram2Byte);
}

QString fnrLinkFileName(const QString& bankFileName, int memory)
{
    QString name = bankFileName;
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    name += QLatin1Char('@') + QString::number(memory) + QLatin1String(kFnrSuffix);
    const qsizetype plus = name.indexOf(QLatin1Char('+'));
    if (plus >= 0) {
        const qsizetype atSign = name.indexOf(QLatin1Char('@'), plus);
        if (atSign >= 0)
            name.remove(plus, atSign - plus);
    }
    return name;
}

bool isFnrLinkFileName(const QString& fileName)
{
    static const QRegularExpression form(QStringLiteral("^[^/]+@\\d+\\.S835\\.mid$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return form.match(fileName).hasMatch();
}

int ReadFnrMidiNumber(const QString& bankFolder, const QString& SubDir, const QString& BankName, int Enabled,
                      int Memory, int channel, int& FnrCounter)
{
    if (Enabled == 0)
        return kNoFnrNumber;
    QFile file(bankFolder + QLatin1Char('/') + SubDir + QLatin1Char('/') + fnrLinkFileName(BankName, Memory));
    if (!file.open(QIODevice::ReadOnly))
        return kNoFnrNumber;
    // One byte more than a file may hold, so that a longer file is refused.
    const int n = fnrNumberFromBytes(file.read(kFnrFileSize + 1), channel);
    // The counter only rises: at 7, a file numbered 12 lifts it to 12, and one numbered 5 leaves
    // it. New files, numbered from the counter up, thus do not repeat a number already read.
    if (n != kNoFnrNumber && n > FnrCounter)
        FnrCounter = n;
    return n;
}

QString fnrInputCaption(int channel)
{
    return foundation::caption("Create MIDI files with the channel ") + QStringLiteral("CH%1").arg(channel, 2, 10, QLatin1Char('0'));
}

FnrPoolOutcome createFnrPoolFiles(const QString& answer, int channel, int& FnrCounter, const QString& programDir)
{
    FnrPoolOutcome out;
    bool ok = false;
    const int count = answer.trimmed().toInt(&ok);
    if (!ok) {
        out.message = foundation::UserMessage{QStringLiteral("2403"), {}, {}, {}, foundation::UserMessage::Kind::TimedNote};
        out.timedMs = 4000;
        return out;
    }
    // Zero or less is a valid answer that asks for nothing: no message, and the counter stays.
    if (count <= 0)
        return out;
    // The file's three data bytes hold no larger number; going on would write
    // files that the keyboard reports as other, lower numbers.
    if (qint64(FnrCounter) + count > kFnrMaxNumber) {
        out.message = foundation::UserMessage::alert(QStringLiteral("2496"), QString::number(kFnrMaxNumber));
        return out;
    }
    const QString pool = programDir + QLatin1String(kMidiPagePool);
    QDir().mkpath(pool);
    for (int i = 0; i < count; ++i) {
        // The number is used up even if its file exists or cannot be written. From 40 with a count
        // of 3 the loop goes through 41, 42 and 43; a 42 already there is kept, and no 44 is made
        // for it.
        ++FnrCounter;
        out.filesMade = true;
        const QString path = pool + QLatin1Char('/') + fnrPoolFileName(FnrCounter);
        out.lastFile = path;
        if (QFileInfo::exists(path))
            continue;
        if (!platform::writeWholeFile(path, FnrMidiBytes(FnrCounter, channel)).isEmpty()) {
            out.message = foundation::UserMessage::alert(QStringLiteral("2497"), path);
            return out;
        }
    }
    out.message = foundation::UserMessage{QStringLiteral("2404"), out.lastFile, {}, {}, foundation::UserMessage::Kind::TimedNote};
    out.timedMs = 2000;
    return out;
}

} // namespace brenkolt::songdb
