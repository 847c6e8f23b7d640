// Tag lists, tag tagSlots and the tags inside banks.

#include "songdb/tag_lists.h"

#include "bank/bank_format.h"
#include "bank/bank_walk.h"
#include "bank/bank_image.h"
#include "bank/bank_names_tags.h"
#include "bank/keyboard_models.h"
#include "bank/old_tag_file_source.h"
#include "platform/codepage/codepage.h"
#include "platform/dbf/table.h"
#include "foundation/service_routines.h"
#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace brenkolt::songdb {

namespace {

using foundation::UserMessage;

// Tag files are short; a larger file is not a tag list.
constexpr qint64 kMaxTagFileBytes = 4 * 1024 * 1024;

// A folder text that holds ">>" anywhere counts as unset, just as a blank one does. The two
// loaders then read nothing, and SaveTagList and SaveTagLines write nothing.
bool folderUnset(const QString& folder)
{
    return folder.contains(QLatin1String(">>")) || folder.trimmed().isEmpty();
}

// The lines of a small text file, without their line ends; false when it is
// missing, too large or does not open.
bool readLines(const QString& path, QList<QByteArray>& lines)
{
    QFile file(path);
    if (!file.exists() || file.size() > kMaxTagFileBytes || !file.open(QIODevice::ReadOnly))
        return false;
    // The caller's list is still untouched at this point, so a false result leaves it as it was.
    QByteArray bytes = file.readAll();
    // Just one final line end goes: "a\nb\n" must give two lines, since split would add an empty
    // third one.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    lines.clear();
    // Splitting an empty array would give one empty line, so a file that is empty or holds a lone
    // line end returns here with no lines at all.
    if (bytes.isEmpty())
        return true;
    // Empty lines in the middle are passed on, because LoadTagList numbers tags by counting every
    // line.
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines << line;
    }
    return true;
}

// The number an entry carries after its text and padding, or -1 for an entry
// without one (a plain text, as Create Database collects them). The number is
// what follows the last blank: a tag's own text may hold blanks, a number
// never does.
int entryNumber(const QString& entry, qsizetype* textEnd = nullptr)
{
    const qsizetype blank = entry.lastIndexOf(QLatin1Char(' '));
    const qsizetype digits = entry.size() - blank - 1;
    // Nine digits at most keep the value below the limit of int, so toInt cannot overflow. An
    // entry that ends in a blank has no digits and counts as plain.
    if (blank < 0 || digits < 1 || digits > 9)
        return -1;
    for (qsizetype i = blank + 1; i < entry.size(); ++i) {
        if (entry.at(i) < QLatin1Char('0') || entry.at(i) > QLatin1Char('9'))
            return -1;
    }
    if (textEnd) {
        // Walks back over the padding: in "Rock   12" the last blank is at 6 and the text ends at
        // 4. textEnd is set just when a number was found, so callers test the result before they
        // use it.
        qsizetype end = blank;
        while (end > 0 && entry.at(end - 1) == QLatin1Char(' '))
            --end;
        *textEnd = end;
    }
    return entry.mid(blank + 1).toInt();
}

// The form an entry takes in NewTag.txt: the number and the padding go and one blank stays.
// LoadNewTagList trims that blank off again.
QString entryLine(const QString& entry)
{
    qsizetype end = 0;
    return entryNumber(entry, &end) >= 0 ? entry.left(end) + QLatin1Char(' ') : entry;
}

// Tag.txt as lines: line n holds the tag numbered n.
UserMessage writeTagLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    // Empty strings are written as empty lines. They hold the places of unused numbers, so that
    // the tags after them keep their own.
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    // A list the next start would refuse to read is not written over the old one.
    if (bytes.size() > kMaxTagFileBytes)
        return UserMessage::alert(QStringLiteral("2904"), QDir::toNativeSeparators(path),
                                  QString::number(kMaxTagFileBytes));
    const QString error = platform::writeWholeFile(path, bytes);
    // moveNewTag looks for the key 2476 to take its move back, so this key and that test must
    // change together.
    if (!error.isEmpty())
        return UserMessage::alert(QStringLiteral("2476"), QDir::toNativeSeparators(path), error);
    return {};
}

// Drops entries from the end, so the order the list has at the time of the call decides which ones
// go.
void cutTo(QStringList& list, int size)
{
    if (list.size() > size)
        list.erase(list.begin() + size, list.end());
}

// The bank's tag block, found alike by the reader and the writer, where the
// walk over the blocks by their length fields meets it, so "BHd" bytes inside
// an item never count. -1 when the walk meets no kind-2 block.
qint64 findTagBlock(const QByteArray& data, qint64 length)
{
    for (const bank::WalkedPart& block : bank::walkBank(data, length).blocks) {
        // The first block of this kind wins. The position is that of the block's start; callers
        // add 6 to reach the payload.
        if (block.kind == bank::kTagBlock)
            return block.pos;
    }
    return -1;
}

} // namespace

// The blank before the number is needed even when the text fills the whole width: entryNumber
// splits an entry at its last blank.
QString tagEntry(const QString& text, int number)
{
    // A longer text is kept whole: the list shows it, and a save writes it back.
    return text.leftJustified(kTagEntryWidth) + QLatin1Char(' ') + QString::number(number);
}

QString TagEntryText(const QString& entry)
{
    qsizetype end = 0;
    return entryNumber(entry, &end) >= 0 ? entry.left(end) : entry;
}

// A plain entry gives 0 here, the same as the tag on the first line. Code that must tell the two
// apart asks entryNumber, as SaveTagList does.
int TagEntryNumber(const QString& entry)
{
    return std::max(0, entryNumber(entry));
}

void SortListBox(QStringList& entries)
{
    // The whole trimmed entry is compared, number included where there is one. Entries that
    // compare equal keep their order.
    std::stable_sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a.trimmed().toCaseFolded(), b.trimmed().toCaseFolded()) < 0;
    });
}

// Slots 3, 255, 12, 255, 255 give ";3;;12;;;". Each number stands between two semicolons, so a
// search for ";1;" does not hit ";12;". Any value other than kTagSlotUnused is written as a
// number.
QByteArray tagField(const TagSlots& tagSlots)
{
    QByteArray field = ";";
    for (int slot : tagSlots) {
        if (slot != kTagSlotUnused)
            field += QByteArray::number(slot);
        field += ';';
    }
    return field;
}

QByteArray cutTagBytes(const QByteArray& tag, int bytes)
{
    if (tag.size() <= bytes)
        return tag;
    qsizetype end = bytes;
    // Step back over continuation bytes to the start of the cut character,
    // and drop that character unless it is whole.
    qsizetype start = end;
    // tag.at(start) is the first byte that would be cut off, and it exists because the tag is
    // longer than the limit. If it begins a character, the cut already falls between two
    // characters and nothing more is dropped.
    while (start > 0 && (quint8(tag.at(start)) & 0xC0) == 0x80)
        --start;
    if (start < end || (quint8(tag.at(end)) & 0xC0) == 0x80) {
        const quint8 lead = quint8(tag.at(start));
        // The lead byte tells how long the character is. With "aé" (61 C3 A9) cut to 2 bytes,
        // start is 1 and need is 2; 1 + 2 passes 2, so the end moves back to 1 and "a" is left.
        const int need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (start + need > end)
            end = start;
    }
    return tag.left(end);
}

TagLists::TagLists(QString dbFolder, QString programDir)
    : m_dbFolder(std::move(dbFolder)), m_programDir(std::move(programDir))
{
}

// Changes the paths alone. Both lists keep what they hold until they are loaded again.
void TagLists::setFolders(QString dbFolder, QString programDir)
{
    m_dbFolder = std::move(dbFolder);
    m_programDir = std::move(programDir);
}

QString TagLists::tagListPath() const
{
    return QDir(m_dbFolder).filePath(QStringLiteral("Tag.txt"));
}

QString TagLists::newTagListPath() const
{
    return QDir(m_programDir).filePath(QStringLiteral("WorkSt/Tag/NewTag.txt"));
}

// LoadNewTagList has to run before this. NewTag.txt is saved with the tags of both lists, and this
// load takes those the database knows back out of newTags; in the other order they would return as
// new.
UserMessage TagLists::LoadTagList()
{
    // Cleared before the file is tried, so an unset folder or an unreadable Tag.txt leaves an
    // empty list and no alert.
    tags.clear();
    UserMessage message;
    QList<QByteArray> lines;
    if (!folderUnset(m_dbFolder) && readLines(tagListPath(), lines)) {
        int number = 0;
        for (const QByteArray& raw : std::as_const(lines)) {
            // An old list may hold Windows-1252 text; its letters are kept.
            const QString line = platform::fromUtf8OrCp1252(raw).trimmed();
            if (!line.isEmpty()) {
                tags << tagEntry(line, number);
                // A tag the database knows is no longer new.
                const QString key = line.toUpper();
                // Compares without regard to case and takes out one match at most. The loop ends
                // right after the removal, so no index is used that the removal has shifted.
                for (qsizetype i = newTags.size() - 1; i >= 0; --i) {
                    if (newTags.at(i).trimmed().toUpper() == key) {
                        newTags.removeAt(i);
                        break;
                    }
                }
            }
            // Empty lines count as well: the lines "Jazz", "" and "Rock" give Jazz the number 0
            // and Rock the number 2. Song rows store these numbers, so they must not close up.
            ++number;
        }
        if (tags.size() > kMaxTagListEntries) {
            message = UserMessage::alert(QStringLiteral("2361"));
            // The cut comes before the sort, so it takes the last lines of Tag.txt and not the
            // last tags of the alphabet.
            cutTo(tags, kMaxTagListEntries);
        }
    }
    SortListBox(tags);
    foundation::RemoveAdjacentDuplicates(tags);
    return message;
}

UserMessage TagLists::SaveTagList()
{
    if (folderUnset(m_dbFolder))
        return {};
    UserMessage message;
    if (tags.size() > kMaxTagListEntries + 1) {
        message = UserMessage::alert(QStringLiteral("2267"));
        cutTo(tags, kMaxTagListEntries);
    }
    // An empty list writes nothing, and the Tag.txt on disk stays as it is.
    if (tags.isEmpty())
        return message;
    // Line n holds tag n. Entries without a number (a list Create Database
    // collected) count by their place in the list.
    QStringList lines;
    for (int i = 0; i < tags.size(); ++i) {
        const QString& entry = tags.at(i);
        qsizetype end = 0;
        const int carried = entryNumber(entry, &end);
        // The list is in alphabetical order, so the line has to come from the number an entry
        // carries and not from its place.
        const int number = carried >= 0 ? carried : i;
        // No file the list was read from holds more lines than bytes.
        if (number > kMaxTagFileBytes)
            continue;
        // Grows the list with empty strings up to the line needed: tags numbered 0 and 2 give
        // three lines, the middle one empty.
        if (lines.size() <= number)
            lines.resize(number + 1);
        lines[number] = carried >= 0 ? entry.left(end) : entry;
    }
    const UserMessage written = writeTagLines(tagListPath(), lines);
    return message.isEmpty() ? written : message;
}

UserMessage TagLists::SaveTagLines(const QStringList& lines)
{
    if (folderUnset(m_dbFolder) || lines.isEmpty())
        return {};
    return writeTagLines(tagListPath(), lines);
}

UserMessage TagLists::LoadNewTagList()
{
    newTags.clear();
    QList<QByteArray> lines;
    // The pool lies under the program folder, yet it is read just when a database folder is set.
    if (!folderUnset(m_dbFolder) && readLines(newTagListPath(), lines)) {
        for (const QByteArray& raw : std::as_const(lines)) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (!line.isEmpty())
                newTags << line;
        }
    }
    SortListBox(newTags);
    foundation::RemoveAdjacentDuplicates(newTags);
    return {};
}

UserMessage TagLists::SaveNewTagList()
{
    UserMessage message;
    if (newTags.size() > kMaxTagListEntries) {
        message = UserMessage::alert(QStringLiteral("2362"));
        cutTo(newTags, kMaxTagListEntries);
    }
    QByteArray bytes;
    // The database's own tags go into the pool too, without their numbers, since a number has a
    // meaning in one Tag.txt alone.
    for (const QStringList* list : {&tags, &newTags}) {
        for (const QString& entry : *list)
            bytes += entryLine(entry).toUtf8() + "\r\n";
    }
    // On a first save the folder may not exist yet.
    QDir().mkpath(QFileInfo(newTagListPath()).absolutePath());
    const QString error = platform::writeWholeFile(newTagListPath(), bytes);
    if (!error.isEmpty() && message.isEmpty())
        message = UserMessage::alert(error);
    return message;
}

// Shortens the list in memory; NewTag.txt changes with the next SaveNewTagList.
UserMessage TagLists::LimitNewTagList()
{
    if (newTags.size() <= kMaxTagListEntries)
        return {};
    cutTo(newTags, kMaxTagListEntries);
    return UserMessage::alert(QStringLiteral("2291"));
}

int TagLists::nextTagNumber() const
{
    // With two tags numbered 0 and 4 the length gives 2 and the highest number gives 5, so 5 is
    // next. The length matters for entries without a number, which TagEntryNumber reports as 0.
    int next = int(tags.size());
    for (const QString& entry : tags)
        next = std::max(next, TagEntryNumber(entry) + 1);
    return next;
}

TagLists::AddOutcome TagLists::addNewTag(const QString& typed)
{
    AddOutcome out;
    QString text = typed.trimmed();
    if (text.isEmpty() || newTags.size() > 998)
        return out;
    // One pass turns four blanks into two, so it repeats until no pair is left.
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    // A tag block separates its tags by blanks, so a tag with a blank inside would be read back as
    // two.
    text.replace(QLatin1Char(' '), QLatin1Char('_'));
    int found = bank::GetTagNumber(newTags, text);
    if (found == -1)
        found = bank::GetTagNumber(tags, text);
    if (found != -1) {
        out.message = {QStringLiteral("2384"), {}, {}, {}, UserMessage::Kind::TimedNote};
        return out;
    }
    newTags << text;
    SortListBox(newTags);
    // Stays true even if a save below fails, because the tag is in the list in memory by then.
    out.added = true;
    out.message = SaveTagList();
    const UserMessage saved = SaveNewTagList();
    // Both files are saved in any case; the first alert is the one reported.
    if (out.message.isEmpty())
        out.message = saved;
    return out;
}

int TagLists::moveNewTag(int index, UserMessage* failure)
{
    if (tags.size() > kMaxTagListEntries || index < 0 || index >= newTags.size())
        return -1;
    // Taken before the entry joins the list, since the list's length goes into the number.
    const int number = nextTagNumber();
    const QString entry = tagEntry(newTags.at(index), number);
    // The whole list is copied, so a failed write brings back its order as well as its content.
    const QStringList before = tags;
    tags << entry;
    SortListBox(tags);
    const UserMessage saved = SaveTagList();
    // Set after a good save too, then with an empty message. A caller may therefore test it
    // without clearing it first.
    if (failure)
        *failure = saved;
    if (!saved.isEmpty() && saved.key == QLatin1String("2476")) {
        // A number that Tag.txt does not hold must not reach a song row: the
        // tag stays new.
        tags = before;
        return -1;
    }
    // The tag leaves the pool only now that its number is saved. NewTag.txt is not written here.
    newTags.removeAt(index);
    // The sort may have put the entry anywhere, so it is looked up. Its number is above all others
    // in the list, which makes the entry unique.
    return int(tags.indexOf(entry));
}

void TagPanelSlots::PickFreeTagSlot()
{
    // Runs from the last slot down without stopping, so the lowest blank one is set last and wins.
    // With slots 1 and 3 filled it passes '5' and '4' and ends at '2'.
    for (int slot = kTagSlotCount - 1; slot >= 0; --slot) {
        if (texts.at(size_t(slot)).trimmed().isEmpty())
            nextTagSlot = QChar(u'1' + slot);
    }
}

int TagPanelSlots::pick(const QString& entry)
{
    const QString text = TagEntryText(entry);
    const QString key = text.trimmed().toUpper();
    for (const QString& shown : texts) {
        // An entry whose text is blank is refused here too as long as a slot is empty, because the
        // two blanks match.
        if (shown.trimmed().toUpper() == key)
            return -1;
    }
    // With all slots filled nextTagSlot keeps its value, and the pick replaces the tag in that
    // slot.
    PickFreeTagSlot();
    // The slot is kept as a character from '1'. The starting value ' ' gives 32 - 49 = -17, which
    // the range test below turns away.
    const int slot = nextTagSlot.unicode() - u'1';
    if (slot < 0 || slot >= kTagSlotCount)
        return -1;
    tagSlots[size_t(slot)] = TagEntryNumber(entry);
    texts[size_t(slot)] = text;
    return slot;
}

void TagPanelSlots::clearSlot(int slot)
{
    if (slot < 0 || slot >= kTagSlotCount)
        return;
    tagSlots[size_t(slot)] = kNoTag;
    texts[size_t(slot)].clear();
    // Marks the cleared slot, but pick works out the lowest free one again before it fills
    // anything.
    nextTagSlot = QChar(u'1' + slot);
}

// nextTagSlot keeps its value here; the next pick sets it to the first slot.
void TagPanelSlots::clearAll()
{
    tagSlots.fill(kNoTag);
    for (QString& text : texts)
        text.clear();
}

BankTagsRead ReadBankTags(const QString& bankFile, const QStringList& tagList, const bank::OldTagFileSource& oldTags)
{
    BankTagsRead out;
    bank::BankImage image;
    if (!image.read(bankFile))
        return out;
    out.read = true;
    out.caption = foundation::caption("Tag for: ") + QFileInfo(bankFile).fileName();
    const QByteArray& data = image.data();
    const qint64 length = image.count();
    // Too short to hold tags: the bank counts as read and has its caption, while the slots stay
    // unused.
    if (length <= 7)
        return out;
    const auto put = [&out](int slot, const QString& text, int number) {
        out.texts[size_t(slot)] = text;
        out.tagSlots[size_t(slot)] = number;
    };
    if (bank::IsNewFormatModel(image.variant(), image.model())) {
        // The panel reads a tag block that begins within the first 512 bytes.
        const qint64 p = findTagBlock(data, length);
        if (p >= 0 && p < kTagBlockPayload) {
            QByteArray token;
            const auto flush = [&] {
                if (token.isEmpty())
                    return;
                const QString tag = QString::fromUtf8(cutTagBytes(token));
                token.clear();
                int number = bank::GetTagNumber(tagList, tag);
                if (number == 10000)
                    number = kNoTag;
                // Tags fill the slots in the order they stand in the block. Once all slots hold a
                // text, further tags are dropped.
                for (int slot = 0; slot < kTagSlotCount; ++slot) {
                    if (out.texts.at(size_t(slot)).trimmed().isEmpty()) {
                        put(slot, tag, number);
                        return;
                    }
                }
            };
            for (qint64 i = p + 6; i <= p + kTagBlockPayload && i < data.size(); ++i) {
                const char c = data.at(i);
                // A blank ends one tag, a zero byte ends them all. Several blanks in a row do no
                // harm, since flush passes over an empty token.
                if (c == ' ' || c == '\0') {
                    flush();
                    if (c == '\0')
                        break;
                } else {
                    token += c;
                }
            }
            // Takes the last tag when the loop ended without a zero byte; after a zero byte the
            // token is empty and nothing happens.
            flush();
        }
        return out;
    }
    QList<QByteArray> lines;
    const QString tagFile = oldTags.GetOldTagFileName(bankFile);
    if (tagFile.isEmpty() || !readLines(tagFile, lines))
        return out;
    // Line n belongs to slot n, so a blank line leaves its slot blank. Lines beyond the last slot
    // are not read.
    for (int slot = 0; slot < kTagSlotCount && slot < lines.size(); ++slot) {
        const QString line = QString::fromUtf8(lines.at(slot));
        put(slot, line.trimmed(), bank::GetTagNumber(tagList, line));
    }
    return out;
}

BankTagsWritten WriteBankTags(const QString& bankFile, const std::array<QString, kTagSlotCount>& tags,
                              const TagSlots& tagSlots, const bank::OldTagFileSource& oldTags)
{
    BankTagsWritten out;
    if (bankFile.trimmed().isEmpty())
        return out;
    bank::BankImage image;
    const bool opened = image.read(bankFile);
    if (opened && image.count() > 7 && bank::IsNewFormatModel(image.variant(), image.model())) {
        bank::BankEdit failure = bank::BankEdit::NotRead;
        if (!bank::ReadBankForEdit(image, bankFile, failure)) {
            out.kind = BankTagsWritten::Kind::Failed;
            out.message = bank::bankEditMessage(failure, bankFile);
            return out;
        }
        // A new-format bank keeps its tags in its tag block; one without it
        // (or with it cut short) cannot take them, and the player is told.
        const qint64 block = findTagBlock(image.data(), image.count());
        // All 6 + 512 = 518 bytes from the block's start must lie inside the image, because the
        // loop below sets every payload byte.
        if (block < 0 || block + 6 + kTagBlockPayload > image.count()) {
            out.kind = BankTagsWritten::Kind::Failed;
            out.message = UserMessage::alert(QStringLiteral("2499"), QDir::toNativeSeparators(bankFile));
            return out;
        }
        // Starts as zeros over its full length, so a shorter set of tags wipes what a longer one
        // left behind.
        QByteArray payload(kTagBlockPayload, '\0');
        qint64 at = 0;
        bool any = false;
        for (const QString& tag : tags) {
            QByteArray bytes = tag.toUtf8();
            // Blanks separate the tags in the block, so "Soft Rock" is stored as "SoftRock".
            bytes.replace(' ', QByteArray());
            if (bytes.isEmpty())
                continue;
            // Every tag and its blank must fit; one that does not is cut
            // whole characters short.
            bytes = cutTagBytes(bytes, int(std::max<qint64>(0, kTagBlockPayload - at - 1)));
            // No room is left. With 500 bytes used, a tag may take 11 and its blank the last one;
            // the next limit is then 0 and the loop ends.
            if (bytes.isEmpty())
                break;
            // Replaces as many bytes as it puts in, so the payload keeps its length.
            payload.replace(at, bytes.size(), bytes);
            at += bytes.size();
            payload[at++] = ' ';
            any = true;
        }
        // The blank after the last tag becomes the closing zero: "Jazz Rock" and a zero byte.
        // Without any tag, at is 0 and there is no blank to replace.
        if (any)
            payload[at - 1] = '\0';
        const QByteArray before = image.data().mid(block + 6, kTagBlockPayload);
        // No tags to store and a block that is all zeros already: the bank stays untouched and the
        // kind stays Nothing, so no record is written either.
        if (!any && before == payload)
            return out;
        for (int i = 0; i < kTagBlockPayload; ++i)
            image.set(block + 6 + i, quint8(payload.at(i)));
        const bank::BankEdit written = bank::WriteBankImage(image);
        if (written != bank::BankEdit::Written) {
            out.kind = BankTagsWritten::Kind::Failed;
            out.message = bank::bankEditMessage(written, bankFile);
            return out;
        }
        out.kind = BankTagsWritten::Kind::BankWritten;
        out.message = {QStringLiteral("2448"), {}, {}, {}, UserMessage::Kind::TimedNote};
        return out;
    }

    const QString tagFile = oldTags.GetOldTagFileName(bankFile);
    if (tagFile.isEmpty())
        return out;
    QDir().mkpath(QFileInfo(tagFile).absolutePath());
    // The slot values decide whether the file is removed, while the texts make up its content. The
    // caller must keep the two arrays in step.
    const bool none = std::all_of(tagSlots.begin(), tagSlots.end(), [](int s) { return s == kTagSlotUnused; });
    if (none) {
        QFile::remove(tagFile);
        out.kind = BankTagsWritten::Kind::TagFileDeleted;
        out.message = {QStringLiteral("2449"), {}, {}, {}, UserMessage::Kind::TimedNote};
        return out;
    }
    QByteArray bytes;
    for (const QString& tag : tags) {
        // Blank slots are left out, so tags in slots 1 and 3 are read back into slots 1 and 2.
        if (!tag.trimmed().isEmpty())
            bytes += tag.toUtf8() + "\r\n";
    }
    if (!platform::writeWholeFile(tagFile, bytes).isEmpty())
        return out;
    out.kind = BankTagsWritten::Kind::TagFileWritten;
    out.message = {QStringLiteral("2448"), {}, {}, {}, UserMessage::Kind::TimedNote};
    return out;
}

// Works on the row the table stands on, so the caller places it there first. The value is set
// between edit and post, and false from either one means the row was not saved.
bool WriteRecordTags(platform::dbf::Table& table, const TagSlots& tagSlots)
{
    if (!table.edit())
        return false;
    table.setValue("GEN1", tagField(tagSlots));
    return table.post();
}

} // namespace brenkolt::songdb
