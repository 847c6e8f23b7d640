// Memory names and search tags of a bank, and the song database's tag list.

#include "bank/bank_names_tags.h"

#include "bank/bank_format.h"
#include "bank/bank_walk.h"
#include "bank/keyboard_models.h"
#include "bank/old_tag_file_source.h"
#include "platform/codepage/codepage.h"
#include "platform/paths/whole_file.h"

#include <QFile>

#include <algorithm>

namespace brenkolt::bank {

namespace {

constexpr qsizetype kNamesImageSize = 400000;
constexpr int kMaxTagSlots = 5;
constexpr int kMaxNameLength = 100;
constexpr int kMaxTagEntries = 1000;

// The bank's bytes up to the largest image a reader keeps, in a buffer of
// the file's own size.
// whole: the file was read to its end and is no larger than any bank can be.
bool readBankBytes(const QString& path, QByteArray& data, bool& whole)
{
    qint64 size = 0;
    const bool read = platform::readFileHead(path, kNamesImageSize, &data, &size);
    whole = read && data.size() == size && size <= kMaxBankSize;
    return read;
}

// Words of a tag block up to the first zero, until five slots are filled;
// positions past the bank read as zero.
void readTagBlock(const QByteArray& data, qint64 block, QStringList& words)
{
    QByteArray word;
    for (qint64 j = block + 6; j <= block + 512; ++j) {
        const quint8 b = byteAt(data, j, 0);
        if (b != ' ' && b != 0) {
            word += char(b);
            continue;
        }
        if (!word.isEmpty()) {
            if (words.size() >= kMaxTagSlots)
                return;
            words << platform::fromUtf8OrCp1252(word);
            word.clear();
        }
        if (b == 0)
            return;
    }
}

void readOldTagFile(const QString& bankFile, QStringList& words, const OldTagFileSource* oldTags)
{
    if (!oldTags)
        return;
    const QString name = oldTags->GetOldTagFileName(bankFile);
    if (name.isEmpty())
        return;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (int slot = 0; slot < kMaxTagSlots && !file.atEnd(); ++slot) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        words << platform::fromUtf8OrCp1252(line);
    }
}

} // namespace

QString MemoryNameEntry::line() const
{
    return QString::number(number) + QLatin1Char(' ') + platform::fromUtf8OrCp1252(name, kept);
}

QStringList BankNamesAndTags::memoryNameLines() const
{
    QStringList lines;
    for (const MemoryNameEntry& entry : memoryNames)
        lines << entry.line();
    return lines;
}

BankNamesAndTags ReadBankNamesAndTags(const QString& BankFile, bool ReadTags, bool NumberTags,
                                      const NamesAndTagsContext& context)
{
    return NumberScannedTags(
        ScanBankNamesAndTags(BankFile, ReadTags, context.workstationModelName, context.oldTags), context.tagList,
        NumberTags);
}

BankNamesScan ScanBankNamesAndTags(const QString& BankFile, bool ReadTags, const QString& workstationModelName,
                                   const OldTagFileSource* oldTags)
{
    BankNamesScan scan;
    BankNamesAndTags& result = scan.result;
    bool genos = false;

    QByteArray data;
    bool whole = false;
    if (!readBankBytes(BankFile, data, whole))
        result.message = foundation::UserMessage::alert(QStringLiteral("2289"), BankFile);
    const qint64 count = data.size();
    const BankWalk walked = walkBank(data, count);
    result.complete = whole && walked.endMarker >= 0;

    if (count > 7) {
        genos = IsNewFormatModel(byteAt(data, kVariantPos), byteAt(data, kModelPos));
        if (workstationModelName == QLatin1String("unknown!"))
            return scan;

        const platform::KeptCodePage kept =
            genos ? platform::KeptCodePage::Utf8Bank : platform::KeptCodePage::Windows1252;
        // Memories count from the first block after the sequence block (and
        // after the tag block of a new-format bank).
        int number = genos ? -1 : 0;
        QList<int> filledMemories;
        for (const WalkedPart& block : walked.blocks) {
            if (block.kind == kMemoryBlock && readU16(data, block.pos + 4) != 0)
                filledMemories.append(number);
            if (ReadTags && genos && block.kind == kTagBlock)
                readTagBlock(data, block.pos, scan.tagWords);
            for (const WalkedPart& item : walkItems(data, block)) {
                // A name whose length field reaches past its item is no name
                // that can be read: its memory is listed as unread.
                const qint64 length = readU16(data, item.pos + 4);
                if (item.kind != 1 || length > item.actualLength())
                    continue;
                QByteArray name = data.mid(qsizetype(item.pos + 6), qsizetype(std::min<qint64>(length, kMaxNameLength)));
                // A name longer than the list keeps is cut here, never inside
                // a character: a broken end would be taken for the bank's own.
                if (length > kMaxNameLength)
                    name.chop(platform::utf8CutTail(name, kept));
                if (name.trimmed().isEmpty())
                    name = "NoName";
                if (name == "New Regist")
                    name = "NewRegist";
                result.memoryNames.append({number, name, kept});
            }
            ++number;
        }
        for (int memory : filledMemories) {
            const bool named = std::any_of(result.memoryNames.cbegin(), result.memoryNames.cend(),
                                           [memory](const MemoryNameEntry& e) { return e.number == memory; });
            if (!named)
                result.unreadMemories.append(memory);
        }
    }

    result.BankIsNewFormat = IsNewFormatBank(data, quint32(count));
    if (ReadTags && !genos)
        readOldTagFile(BankFile, scan.tagWords, oldTags);
    return scan;
}

BankNamesAndTags NumberScannedTags(BankNamesScan scan, QStringList* tagList, bool NumberTags)
{
    BankNamesAndTags result = std::move(scan.result);
    for (qsizetype slot = 0; slot < scan.tagWords.size() && slot < kMaxTagSlots; ++slot) {
        const int number = tagList ? AddTagToList(*tagList, scan.tagWords.at(slot), NumberTags) : -1;
        result.TagText[size_t(slot)] = QString::number(number);
    }
    return result;
}

int AddTagToList(QStringList& tagList, const QString& TagText, bool NumberTags)
{
    QString tag = TagText.trimmed();
    if (NumberTags) {
        const qsizetype blank = tag.indexOf(QLatin1Char(' '));
        if (blank >= 0)
            tag = tag.left(blank);
    }
    int result = -1;
    for (int i = 0; i < tagList.size(); ++i) {
        const QString& entry = tagList.at(i);
        // A numbered entry carries its number after blanks; its tag is the
        // part before them.
        const QString entryTag = NumberTags ? entry.section(QLatin1Char(' '), 0, 0) : entry;
        if (entryTag == tag)
            result = i;
    }
    if (result == -1 && tagList.size() < kMaxTagEntries) {
        result = int(tagList.size());
        if (NumberTags)
            tag += QString(59, QLatin1Char(' ')) + QString::number(result);
        tagList.append(tag);
    }
    return result;
}

int GetTagNumber(const QStringList& List, const QString& TagText)
{
    const QString key = TagText.trimmed().toUpper();
    QString numberText = QStringLiteral("-1");
    for (const QString& entry : List) {
        // A numbered entry is its tag, blanks and the number after the last
        // blank; the tag itself may hold blanks.
        const QString trimmed = entry.trimmed();
        const qsizetype blank = trimmed.lastIndexOf(QLatin1Char(' '));
        const QString tail = blank >= 0 ? trimmed.mid(blank + 1) : QString();
        const bool numbered = !tail.isEmpty() && std::all_of(tail.begin(), tail.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        const QString word = (numbered ? trimmed.left(blank).trimmed() : trimmed).toUpper();
        if (word != key)
            continue;
        numberText = numbered ? tail.left(10) : QStringLiteral("10000"); // not a text key
    }
    bool ok = false;
    const int number = numberText.toInt(&ok);
    if (!ok)
        return -1;
    if (number > 9999 && number != 10000)
        return -1;
    return number;
}

} // namespace brenkolt::bank
