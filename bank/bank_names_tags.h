#pragma once
// The memory names and search tags of a bank as the song database lists them,
// and the tag list operations that turn tag texts into numbers.

#include "foundation/user_message.h"
#include "platform/codepage/codepage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace brenkolt::bank {

class OldTagFileSource;

// One line of the memory-name list: the memory number and the name bytes as
// the bank holds them.
struct MemoryNameEntry {
    int number = 0;
    QByteArray name;
    // The code page the bank's model keeps its names in.
    platform::KeptCodePage kept = platform::KeptCodePage::Utf8;
    // "number name", the name read as UTF-8 or else Windows-1252.
    QString line() const;
};

struct BankNamesAndTags {
    // The bank's memory names, one entry per named memory (the main window
    // keeps them in a hidden list).
    QList<MemoryNameEntry> memoryNames;
    // Memories that hold bytes but gave no name (a damaged name item, a name
    // length running past the memory): numbered as in memoryNames.
    QList<int> unreadMemories;
    // The whole file was read and holds the end marker "FEnd".
    bool complete = false;
    // The tag numbers as decimal text; " " marks an empty slot.
    std::array<QString, 5> TagText{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                                   QStringLiteral(" "), QStringLiteral(" ")};
    // Unset when the listing stopped early; the caller keeps its old value then.
    std::optional<bool> BankIsNewFormat;
    // 2289 when the bank did not open.
    foundation::UserMessage message;

    QStringList memoryNameLines() const;
};

// What the reader needs besides the bank: Setup's model name, the song
// database's tag list (extended with new tags) and its tag file names.
struct NamesAndTagsContext {
    QString workstationModelName;
    QStringList* tagList = nullptr; // the main window's tag list
    const OldTagFileSource* oldTags = nullptr;
};

BankNamesAndTags ReadBankNamesAndTags(const QString& BankFile, bool ReadTags, bool NumberTags,
                                      const NamesAndTagsContext& context);

// ReadBankNamesAndTags in two halves, so that many banks can be read on worker
// threads while their tags are numbered in bank order on one: the first half
// touches only the bank and its tag file (TagText stays blank, the words wait
// in tagWords, one per slot), the second adds the words to the tag list.
struct BankNamesScan {
    BankNamesAndTags result;
    QStringList tagWords;
};
BankNamesScan ScanBankNamesAndTags(const QString& BankFile, bool ReadTags, const QString& workstationModelName,
                                   const OldTagFileSource* oldTags);
BankNamesAndTags NumberScannedTags(BankNamesScan scan, QStringList* tagList, bool NumberTags);

// Index of the tag in the list, appending it when missing; -1 when the list
// already holds 1000 entries.
int AddTagToList(QStringList& tagList, const QString& TagText, bool NumberTags);

// Number recorded after the tag in a numbered list: 10000 when its entry has
// none, -1 when the tag is missing or its number is not a whole number up to
// 9999. The last matching entry wins.
int GetTagNumber(const QStringList& List, const QString& TagText);

} // namespace brenkolt::bank
