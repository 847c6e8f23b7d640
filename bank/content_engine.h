#pragma once
// The working core of the "Delete/Import content" tool: one bank at a time in
// its own image, its memories walked for the items of the chosen groups, which
// are listed (scan), removed or neutralised (delete), or replaced by the items
// of a source memory (import); the bank is then saved with every length right
// and each finding goes to MemoryContents.log.

#include "bank/bank_image.h"
#include "bank/bank_writer.h"
#include "bank/content_item_sets.h"
#include "bank/content_options.h"
#include "foundation/user_message.h"

#include <QList>
#include <QString>

#include <array>

namespace brenkolt::bank {

class ContentLogSink;
class ContentSource;

// What became of one bank of a run.
struct ContentFileOutcome {
    bool processed = false;  // read and walked
    bool ignored = false;    // an import target of another model (beep)
    bool saveDue = false;    // the run writes this bank
    BankEdit saved = BankEdit::Unchanged;
    QList<foundation::UserMessage> messages;
};

// One item located in the image.
struct EffectTarget {
    qint64 start = 0;
    qint64 last = 0;
    quint8 id = 0;
};

class ContentEngine {
public:
    static constexpr quint8 kNoByte = 0xFF;

    ContentEngine();

    // Starts a run: the ids it walks, the window's choices, and an empty
    // LastLogLine so that its first line is always written. The source is
    // read by import runs only.
    void beginRun(ContentRun run, const ContentToolOptions& options, ContentLogSink& log,
                  const ContentSource* source = nullptr);
    const QList<quint8>& idList() const { return m_idList; }

    // The whole pass over one bank. Mode 1 scans (Write false) or deletes
    // (Write true), mode 2 imports from the source.
    ContentFileOutcome ProcessBankFile(int Mode, bool Write, const QString& FileName);

    // The groups a scan found since the run began: the boxes to tick.
    const ContentGroups& foundGroups() const { return m_found; }
    QString LastLogLine() const;
    void clearLastLogLine() { m_lastLine = {}; }

    // The image of the bank last processed.
    const BankImage& image() const { return m_image; }
    qint64 BankSize() const { return m_image.count(); }

    // Item routines on the loaded bank (memories from 1).
    bool FindBankItem(int Memory, quint8 Id, char& Kind);
    bool DeleteBankItem(int Memory, quint8 Id, bool Write);
    bool InsertDotTextItem(int Memory);
    bool ReplaceBankItemData(int Memory, quint8 Id, bool Write);
    void ClassifyAndLogItem(const QString& FileName, bool Delete, char Kind, int Memory, quint8 Id);
    BankEdit SaveBankBuffer(const QString& FileName);
    void SetItemByte(int Memory, quint8 Id, int Offset, quint8 Value);
    bool InsertSourceItem(const QString& FileName, int Memory, quint8 Id, int Slot, int Length, char Kind);

    // Import of one memory, in the order ProcessBankFile runs them.
    void prepareImport(int Memory);
    bool MemoryHasVoice(int Memory, PartFilter part) const;
    bool ReleasePartEffects(int Memory, quint8 Part);
    bool CopyPartEffects(int Memory, quint8 Part);
    void importItem(const QString& FileName, int Memory, quint8 Id);
    void importControllers(const QString& FileName, int Memory);

    qint64 ItemStartPos() const { return m_itemStart; }
    qint64 ItemEndPos() const { return m_itemEnd; }
    quint8 TargetItemByte0() const { return m_targetItemByte0; }
    bool partFlag(int part) const { return m_partFlags[size_t(part)]; }
    bool memoryPresent(int Memory) const;

    // Loads a bank as ProcessBankFile does, for the item routines alone.
    bool loadBank(const QString& FileName);

private:
    // First and last byte of a memory by the engine's numbering; both 0 when
    // it is not found.
    struct Span {
        qint64 first = 0;
        qint64 last = 0;
        bool found() const { return first != 0 && last != 0; }
    };
    // Asked for every id of every memory, so kept where the compiler sees it.
    Span memorySpan(int Memory) const
    {
        if (Memory < 1 || Memory > 10)
            return {};
        if (!m_indexValid)
            buildIndex();
        return m_spans[size_t(Memory)];
    }
    // Position of the first item Id inside the memory, 0 when none.
    qint64 firstItemIn(int Memory, quint8 Id) const
    {
        if (!memorySpan(Memory).found())
            return 0;
        return m_itemIndex[size_t(Memory)][Id];
    }
    bool locate(int Memory, quint8 Id);
    // Every change to the bytes' layout forgets where memories and items were.
    void invalidateIndex();
    // After d bytes came into or left a memory (its span as it was before):
    // its block's length follows, and the index is forgotten.
    void memoryChanged(const Span& span, qint64 d);
    void buildIndex() const;
    void setBankState();
    bool deletionRemoves(char Kind, quint8 Id) const;
    ContentFileOutcome processBank(int Mode, bool Write, const QString& FileName);
    void processMemory(int Mode, bool Write, const QString& FileName, int Memory);
    void applyNoFilterRule();
    bool partDone(quint8 part) const;
    void setPartDone(quint8 part);
    bool partTicked(int part) const;
    quint8 byteAt(qint64 pos) const { return m_image.at(pos); }
    // The image's bytes for reading: its writable form marks the whole image
    // to be filled again before the next bank.
    const QByteArray& bytes() const { return m_image.data(); }
    QString fileLabel(const QString& FileName) const;
    void setFileLabel(const QString& label);

    BankImage m_image;
    ContentRun m_run = ContentRun::Scan;
    ContentToolOptions m_options;
    ContentLogSink* m_log = nullptr;
    const ContentSource* m_source = nullptr;
    QList<quint8> m_idList;
    ContentGroups m_found;

    bool m_bankIsGenos = false;
    bool m_bankIsSX = false;
    bool m_bankIsGenosOrSXByName = false;
    bool m_bankIsTyrosGenosOrSX = false;
    std::array<bool, 11> m_memoryPresent{};
    qint64 m_itemStart = 0;
    qint64 m_itemEnd = 0;
    quint8 m_targetItemByte0 = kNoByte;
    int m_lastLoggedMemory = 99;
    bool m_newBank = true;
    std::array<bool, size_t(ContentBox::Count)> m_groupLogged{};
    // The line built last, kept in its parts: most lines are only compared.
    // The bank is the load it came from; two loads name the same file label
    // when their files share a name in different folders.
    struct LogLine {
        bool built = false;
        bool deleted = false;
        int bank = 0;
        int memory = 0;
        const char* group = nullptr;
    };
    bool sameAsLastLine(const LogLine& line) const;
    void writeLogLine(const LogLine& line);
    LogLine m_lastLine;
    QString m_lastLineFile;
    QString m_fileLabel;
    QByteArray m_fileLabelUtf8;
    int m_bankSerial = 0;
    // Room for the line being written, kept between lines.
    QByteArray m_lineBytes;
    // The log's words in the program's language, read once a run.
    QByteArray m_foundWord;
    QByteArray m_deletedWord;
    QByteArray m_memoryWord;

    // Where the memories and their first items lie, found once per layout:
    // the routines ask the same questions for every id of a run.
    mutable bool m_indexValid = false;
    mutable std::array<Span, 11> m_spans{};
    mutable std::array<std::array<quint32, 256>, 11> m_itemIndex{};
    mutable std::array<bool, 11> m_itemIndexUsed{};

    // Import state of the memory being imported.
    std::array<bool, 4> m_partFlags{}; // Right 1, Right 2, Right 3, Left
    std::array<bool, 5> m_partDone{};  // parts 0 to 3 and the style effects
    std::array<EffectTarget, 29> m_effectTargets{};
    bool m_changed = false;
    bool m_doesNotFit = false;
};

// The ids an import walks: the ticked parts, the style and tempo items and the
// global voice item.
QList<quint8> importIdList(const ContentToolOptions& options);

} // namespace brenkolt::bank
