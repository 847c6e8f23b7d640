// Building the default bank.

#include "bank/default_bank.h"

#include "bank/bank_image.h"
#include "bank/bank_walk.h"
#include "bank/bank_writer.h"
#include "bank/chunk_writers.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace brenkolt::bank {

namespace {

// Memories beyond the tenth are not looked at.
constexpr int kMaxMemoriesInDefault = 10;

// The items a fresh registration keeps: its name and the voice and effect
// settings; everything that links files or sets a style goes.
bool keptInDefaultBank(int id)
{
    return id == 1 || id == 2 || (id >= 27 && id <= 34) || (id >= 60 && id <= 62) || (id >= 80 && id <= 99);
}

} // namespace

QString defaultBankPath(const QString& programDir)
{
    return QDir(programDir).filePath(QStringLiteral("WorkSt/DefaultBank/Default.S917.rgt"));
}

foundation::UserMessage BuildDefaultBank(const QString& BankFile, int Count, const QString& programDir,
                                         AskYesNoFn askYesNo)
{
    BankImage image;
    if (!image.read(BankFile))
        return {};
    QByteArray& buf = image.data();
    const qint64 n = image.count();

    std::array<qint64, kMaxMemoriesInDefault + 2> start{};
    start.fill(-1);
    const QList<WalkedPart> walked = walkBank(buf, n).memories();
    const int memories = int(std::min<qsizetype>(walked.size(), kMaxMemoriesInDefault));
    for (int k = 1; k <= memories; ++k)
        start[size_t(k)] = walked.at(k - 1).pos;
    int first = 0;
    for (int k = 1; k <= memories && first == 0; ++k) {
        if (readU16(buf, start[size_t(k)] + 4) != 0)
            first = k;
    }
    if (first == 0)
        return foundation::UserMessage::alert(QStringLiteral("2233"), BankFile);

    // A bank cut short has no end marker: its last memory ends with the bytes
    // read.
    qint64 end = walked.at(first - 1).end;
    if (end < 0)
        end = n;

    for (qint64 pos = end; pos < n; ++pos)
        buf[qsizetype(pos)] = '\0';
    const qint64 shift = start[size_t(first)] - start[1];
    if (shift > 0) {
        // Memory F with everything after it moves down to memory 1's place;
        // the stale bytes left behind the move are cleared.
        buf.replace(qsizetype(start[1]), qsizetype(n - start[1]),
                    buf.mid(qsizetype(start[size_t(first)]), qsizetype(n - start[size_t(first)]))
                        + QByteArray(qsizetype(shift), '\0'));
        end -= shift;
    }

    QByteArray tail;
    for (int k = 2; k <= Count; ++k)
        tail += QByteArray("BHd\0\0\0", 6);
    tail += QByteArray("FEnd\0\0", 6);
    if (end + tail.size() > kMaxBankSize)
        return bankEditMessage(BankEdit::DoesNotFit, BankFile);
    buf.replace(qsizetype(end), tail.size(), tail);
    const qint64 length = end + tail.size();

    for (const WalkedPart& block : walkBank(buf, length).blocks) {
        if (block.kind == kTagBlock) {
            for (qint64 i = block.pos + 6; i < block.pos + 6 + 512 && i < length; ++i)
                buf[qsizetype(i)] = '\0';
            break;
        }
    }

    const QString target = defaultBankPath(programDir);
    QDir().mkpath(QFileInfo(target).absolutePath());
    const BankEdit written = WriteBankBytes(target, buf, length);
    if (written != BankEdit::Written)
        return bankEditMessage(written, target);

    for (int id = 1; id <= 255; ++id) {
        if (!keptInDefaultBank(id))
            DeleteMemoryItem(target, 1, quint8(id));
    }
    RegistrationNamer namer(std::move(askYesNo));
    namer.ForceNewRegistName = true;
    namer.SetRegistrationName(target, QStringLiteral("1"), QByteArrayLiteral("NewRegist"));
    namer.ForceNewRegistName = false;
    FixBankLength(target);
    return {};
}

} // namespace brenkolt::bank
