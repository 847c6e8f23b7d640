#pragma once
// Search tags of registration banks: the database's numbered tag list
// (Tag.txt, a tag's number is its line), the program-wide pool of new tags
// (WorkSt/Tag/NewTag.txt), the five tag tagSlots of the tag panel, and reading
// and writing a bank's tags (the bank's tag block on new-format banks, its
// OldTag text file on old ones).

#include "bank/bank_writer.h"
#include "foundation/captions.h"
#include "foundation/user_message.h"
#include "songdb/song_filter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace brenkolt::bank {
class OldTagFileSource;
}
namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::songdb {

using TagSlots = std::array<int, kTagSlotCount>;
// A slot without a tag at its position (set before a bank's tags are read).
inline constexpr int kTagSlotUnused = 255;
inline constexpr int kTagEntryWidth = 60;
// A tag read from a tag block holds at most this many bytes.
inline constexpr int kTagTokenBytes = 50;
inline constexpr int kTagBlockPayload = 512;
// Lists grow to this many entries; one more is cut back with an alert.
inline constexpr int kMaxTagListEntries = 9999;

// "<text padded to 60> <number>": the number starts at character 62; a longer
// text is kept whole and the number follows it after one blank.
QString tagEntry(const QString& text, int number);
// The entry's text without its padding and number; the text may hold blanks.
// An entry without a number is its own text.
QString TagEntryText(const QString& entry);
// The number after the entry's last blank (0 when it carries none).
int TagEntryNumber(const QString& entry);
// Sorts by the trimmed texts, case-insensitively in the locale's order.
void SortListBox(QStringList& entries);

// GEN1 of a song row: ";" and each slot's field and ";" (255 leaves it empty).
QByteArray tagField(const TagSlots& tagSlots);

// Cuts a tag to `bytes` UTF-8 bytes without leaving half a character.
QByteArray cutTagBytes(const QByteArray& tag, int bytes = kTagTokenBytes);

class TagLists {
public:
    TagLists(QString dbFolder, QString programDir);
    void setFolders(QString dbFolder, QString programDir);

    QString tagListPath() const;
    QString newTagListPath() const;

    QStringList tags;    // Main window: "Included tags"
    QStringList newTags; // Main window: "New tags"

    // Each gives the alert to show, or an empty message.
    foundation::UserMessage LoadTagList();
    // Alert 2476 with the path and the system's reason when Tag.txt could not
    // be written; the old file then stays.
    foundation::UserMessage SaveTagList();
    // Writes Tag.txt from plain texts, line n from entry n (a list collected
    // from the banks), leaving the numbered list alone.
    foundation::UserMessage SaveTagLines(const QStringList& lines);
    foundation::UserMessage LoadNewTagList();
    foundation::UserMessage SaveNewTagList();
    foundation::UserMessage LimitNewTagList();

    // The number a tag added to the list takes: the list's length, or one past
    // the highest number when empty lines of Tag.txt made the numbers larger.
    int nextTagNumber() const;

    // A typed tag: blanks become "_". The timed note 2384 when either list
    // holds it; empty when the tag was added and both files saved. Nothing
    // happens (and an empty message comes back) for a blank text or a full
    // pool.
    struct AddOutcome {
        bool added = false;
        foundation::UserMessage message;
    };
    AddOutcome addNewTag(const QString& typed);
    // Moves new tag `index` into the tag list; the index of its entry there,
    // -1 when nothing moved. When Tag.txt cannot be written the tag stays new
    // and *failure gets the alert.
    int moveNewTag(int index, foundation::UserMessage* failure = nullptr);

private:
    QString m_dbFolder;
    QString m_programDir;
};

// Picking a tag into the tagSlots: the texts the slot edits show and the slot
// values, with the slot the next pick fills (' ' before the first).
struct TagPanelSlots {
    TagSlots tagSlots{kNoTag, kNoTag, kNoTag, kNoTag, kNoTag};
    std::array<QString, kTagSlotCount> texts;
    QChar nextTagSlot = QLatin1Char(' ');

    // PickFreeTagSlot: the lowest slot whose text is blank; kept when all are
    // filled.
    void PickFreeTagSlot();
    // The tag list entry clicked: false when the tag is shown already or no
    // slot is chosen; else the slot (from 0) it went into.
    int pick(const QString& entry);
    void clearSlot(int slot);
    void clearAll();
};

// A bank's tags as the panel shows them.
struct BankTagsRead {
    bool read = false; // false: the bank did not open; tagSlots stay 255
    QString caption = foundation::caption("Tag search");
    TagSlots tagSlots{kTagSlotUnused, kTagSlotUnused, kTagSlotUnused, kTagSlotUnused, kTagSlotUnused};
    std::array<QString, kTagSlotCount> texts;
};
BankTagsRead ReadBankTags(const QString& bankFile, const QStringList& tagList, const bank::OldTagFileSource& oldTags);

// What "Execute" did to a bank.
struct BankTagsWritten {
    enum class Kind { Nothing, BankWritten, TagFileWritten, TagFileDeleted, Failed };
    Kind kind = Kind::Nothing;
    // The record's GEN1 is to be written (WriteRecordTags) after these kinds.
    bool recordToWrite() const { return kind == Kind::BankWritten || kind == Kind::TagFileWritten
                                        || kind == Kind::TagFileDeleted; }
    // The quiet timed note 2448 or 2449, or the alert of a failed bank write.
    foundation::UserMessage message;
};
BankTagsWritten WriteBankTags(const QString& bankFile, const std::array<QString, kTagSlotCount>& tags,
                              const TagSlots& tagSlots, const bank::OldTagFileSource& oldTags);

// GEN1 of the table's current record from the tagSlots; false when the row could
// not be posted.
bool WriteRecordTags(platform::dbf::Table& table, const TagSlots& tagSlots);

} // namespace brenkolt::songdb
