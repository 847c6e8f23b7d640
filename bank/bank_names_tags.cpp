// Memory names and search tags of a bank, and the song database's tag list.

#include "bank/bank_names_tags.h"

#include "bank/bank_format.h"
#include "bank/keyboard_models.h"
#include "bank/old_tag_file_source.h"
#include "platform/codepage/codepage.h"
#include "platform/paths/whole_file.h"

#include <QFile>

#include <algorithm>
#include <string_view>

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
    // The end marker normally closes the file: searched from the end it is
    // found at once.
    result.complete = whole && std::string_view(data.constData(), size_t(data.size())).rfind(std::string_view("FEnd\0", 5)) != std::string_view::npos;

    if (count > 7) {
        genos = IsNewFormatModel(byteAt(data, kVariantPos), byteAt(data, kModelPos));
        if (workstationModelName == QLatin1String("unknown!"))
            return scan;

        int blocks = 0;
        bool inMemory = false;
        int itemId = 0;
        qint64 since = 0;
        qint64 remaining = 0;
        QByteArray name;

        bool nameCut = false;
        auto finishName = [&] {
            inMemory = false;
            itemId = 0;
            // A name longer than the list keeps is cut here, never inside a
            // character: a broken end would be taken for the bank's own.
            const platform::KeptCodePage kept =
                genos ? platform::KeptCodePage::Utf8Bank : platform::KeptCodePage::Windows1252;
            if (nameCut)
                name.chop(platform::utf8CutTail(name, kept));
            nameCut = false;
            if (name.trimmed().isEmpty())
                name = "NoName";
            if (name == "New Regist")
                name = "NewRegist";
            result.memoryNames.append({genos ? blocks - 2 : blocks - 1, name, kept});
        };

        // Outside a name item only the markers change anything, so the scan
        // jumps from marker to marker and walks byte by byte through names.
        const std::string_view bytes(data.constData(), size_t(count));
        const qint64 lastPos = count - 4;
        const auto find = [&](const char* marker, qint64 from) {
            const size_t at = bytes.find(marker, size_t(from), 3);
            return at == std::string_view::npos ? count : qint64(at);
        };
        QList<int> filledMemories;
        qint64 nextBlock = find(kBlockMarker, 7);
        qint64 nextItem = find(kItemMarker, 7);
        for (qint64 i = 7; i <= lastPos; ++i) {
            if (itemId != 1) {
                if (nextBlock < i)
                    nextBlock = find(kBlockMarker, i);
                qint64 target = nextBlock;
                if (inMemory) {
                    if (nextItem < i)
                        nextItem = find(kItemMarker, i);
                    target = std::min(target, nextItem);
                }
                if (target > lastPos)
                    break;
                i = target;
            }
            if (isAnyBlockAt(data, i, count)) {
                inMemory = true;
                ++blocks;
                if (isBlockAt(data, i, kMemoryBlock, count) && readU16(data, i + 4) != 0)
                    filledMemories.append(genos ? blocks - 2 : blocks - 1);
            }
            if (ReadTags && genos && isBlockAt(data, i, kTagBlock, count))
                readTagBlock(data, i, scan.tagWords);
            if (!inMemory)
                continue;
            if (isItemAt(data, i, count)) {
                itemId = byteAt(data, i + 3);
                since = 0;
            } else {
                ++since;
            }
            if (itemId != 1)
                continue;
            if (since > 5 && remaining > 0) {
                if (name.size() < kMaxNameLength)
                    name += char(byteAt(data, i));
                else
                    nameCut = true;
                if (--remaining == 0)
                    finishName();
            } else if (since == 4) {
                name.clear();
                nameCut = false;
                remaining = qint64(byteAt(data, i)) * 256 + byteAt(data, i + 1);
            } else if (since == 5 && remaining == 0) {
                // A name item of length 0 is listed like a blank name.
                finishName();
            }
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
