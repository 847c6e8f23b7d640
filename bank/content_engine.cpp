// The item engine of the content tool: locating, removing and neutralising
// items, the log of findings, the save, and the pass over one bank. The
// import steps are in content_import.cpp.

#include "bank/content_engine.h"

#include "bank/bank_format.h"
#include "bank/bank_walk.h"
#include "bank/bank_gap.h"
#include "bank/content_log.h"
#include "bank/content_source.h"
#include "bank/keyboard_models.h"
#include "foundation/captions.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace brenkolt::bank {

namespace {

constexpr qint64 kSearchLimit = 400000;

bool isVoiceNumberItem(quint8 id)
{
    return id == 11 || id == 15 || id == 19 || id == 23;
}

char songKind(const char* ending, int n)
{
    auto is = [&](const char* what) {
        if (n != 3)
            return false;
        for (int i = 0; i < 3; ++i) {
            char c = ending[i];
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
            if (c != what[i])
                return false;
        }
        return true;
    };
    if (is("WAV") || is("MP3"))
        return 'A';
    if (is("MID") || is("KAR"))
        return 'M';
    return ' ';
}

// The decimal digits of a memory number, appended without a temporary text.
void appendNumber(QByteArray& out, int value)
{
    char digits[12];
    int n = 0;
    unsigned v = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (value < 0)
        out.append('-');
    while (n > 0)
        out.append(digits[--n]);
}

} // namespace

ContentEngine::ContentEngine() : m_image(kImageSize, 0xFF) {}

void ContentEngine::beginRun(ContentRun run, const ContentToolOptions& options, ContentLogSink& log,
                             const ContentSource* source)
{
    m_run = run;
    m_options = options;
    m_log = &log;
    m_source = source;
    m_found = {};
    m_lastLine = {};
    m_lineBytes.reserve(256);
    m_foundWord = foundation::caption("Found: ").toUtf8();
    m_deletedWord = foundation::caption("Deleted: ").toUtf8();
    m_memoryWord = foundation::caption("  Memory:").toUtf8();
    switch (run) {
    case ContentRun::Scan:
        m_idList = scanIdList();
        break;
    case ContentRun::Delete:
        m_idList = deleteIdList(options.groups);
        break;
    case ContentRun::Import:
        m_idList = importIdList(options);
        break;
    }
}

QString ContentEngine::fileLabel(const QString& FileName) const
{
    return QFileInfo(FileName).fileName();
}

void ContentEngine::setFileLabel(const QString& label)
{
    m_fileLabel = label;
    m_fileLabelUtf8 = label.toUtf8();
}

bool ContentEngine::loadBank(const QString& FileName)
{
    const bool read = m_image.read(FileName);
    invalidateIndex();
    setFileLabel(fileLabel(FileName));
    ++m_bankSerial;
    m_newBank = true;
    m_itemStart = m_itemEnd = 0;
    m_targetItemByte0 = kNoByte;
    setBankState();
    return read;
}

void ContentEngine::setBankState()
{
    // A memory is there when a name item (1 or 2) follows its head.
    m_memoryPresent = {};
    for (int m = 1; m <= 10; ++m)
        m_memoryPresent[size_t(m)] = firstItemIn(m, 1) != 0 || firstItemIn(m, 2) != 0;
    const quint8 variant = m_image.variant();
    const quint8 model = m_image.model();
    m_bankIsGenosOrSXByName = IsGenosOrSXHeader(variant, model);
    m_bankIsTyrosGenosOrSX = IsTyrosGenosOrSXBank(variant, model);
    m_bankIsGenos = IsGenosBank(variant, model);
    m_bankIsSX = IsSXBank(variant, model);
}

bool ContentEngine::memoryPresent(int Memory) const
{
    return Memory >= 1 && Memory <= 10 && m_memoryPresent[size_t(Memory)];
}

void ContentEngine::invalidateIndex()
{
    m_indexValid = false;
}

void ContentEngine::buildIndex() const
{
    // One walk finds every memory and the first item of each id in it: a run
    // asks these questions for every id of every memory.
    m_spans = {};
    for (size_t m = 0; m < m_itemIndex.size(); ++m) {
        if (m_itemIndexUsed[m])
            m_itemIndex[m].fill(0);
        m_itemIndexUsed[m] = false;
    }
    const QByteArray& data = m_image.data();
    const BankWalk walked = m_image.walk();
    size_t counter = 0;
    for (const WalkedPart& memory : walked.blocks) {
        if (memory.kind != kMemoryBlock)
            continue;
        if (++counter > 10)
            break;
        // A memory without a following block or end has no end and is not
        // there.
        if (memory.end < 0)
            break;
        m_spans[counter] = {memory.pos, memory.end - 1};
        std::array<quint32, 256>& index = m_itemIndex[counter];
        forEachItem(data, memory, [&index](const WalkedPart& item) {
            quint32& first = index[item.kind];
            if (first == 0 && item.pos < kSearchLimit)
                first = quint32(item.pos);
            return true;
        });
        m_itemIndexUsed[counter] = true;
    }
    m_indexValid = true;
}

bool ContentEngine::locate(int Memory, quint8 Id)
{
    m_itemStart = m_itemEnd = 0;
    const qint64 start = firstItemIn(Memory, Id);
    if (start != 0) {
        m_itemStart = start;
        m_itemEnd = start + readU16(bytes(), start + 4) + 5;
    }
    return m_itemStart != 0 && m_itemEnd != 0 && m_itemEnd < kSearchLimit;
}

bool ContentEngine::FindBankItem(int Memory, quint8 Id, char& Kind)
{
    Kind = ' ';
    if (isVoiceNumberItem(Id))
        m_targetItemByte0 = kNoByte;
    if (!locate(Memory, Id))
        return false;
    if (isVoiceNumberItem(Id))
        m_targetItemByte0 = byteAt(m_itemStart + 6);
    if (Id == 100 || Id == 101) {
        char ending[3];
        int n = 0;
        for (qint64 i = m_itemEnd - 2; i <= m_itemEnd; ++i) {
            const quint8 c = byteAt(i);
            if (c >= '!' && c <= 'z')
                ending[n++] = char(c);
        }
        Kind = songKind(ending, n);
    }
    return true;
}

bool ContentEngine::DeleteBankItem(int Memory, quint8 Id, bool Write)
{
    if (!locate(Memory, Id))
        return false;
    if (!Write)
        return true;
    const qint64 size = m_itemEnd - m_itemStart + 1;
    const Span span = memorySpan(Memory);
    QByteArray& data = m_image.data();
    // An item reaching past the bank's bytes cannot be taken out cleanly.
    if (!closeGap(data, m_itemStart, size, m_image.count(), 0xFF)) {
        m_doesNotFit = true;
        return true;
    }
    m_image.setCount(m_image.count() - size);
    memoryChanged(span, -size);
    return true;
}

void ContentEngine::memoryChanged(const Span& span, qint64 d)
{
    // The walk that finds memories and items goes by this field.
    writeU16(m_image.data(), span.first + 4, quint16(span.last + 1 + d - span.first - 6));
    invalidateIndex();
}

bool ContentEngine::InsertDotTextItem(int Memory)
{
    if (!locate(Memory, 8))
        return false;
    const qint64 at = m_itemEnd + 1;
    QByteArray& data = m_image.data();
    if (!openGap(data, at, 9, m_image.count(), 0)) {
        m_doesNotFit = true;
        return false;
    }
    static const char dotText[9] = {'G', 'P', 'm', 0x09, 0x00, 0x03, 0x00, 0x00, '.'};
    std::memcpy(data.data() + at, dotText, 9);
    m_image.setCount(m_image.count() + 9);
    memoryChanged(memorySpan(Memory), 9);
    return true;
}

bool ContentEngine::ReplaceBankItemData(int Memory, quint8 Id, bool Write)
{
    if (!locate(Memory, Id))
        return false;
    if (!Write)
        return true;
    QByteArray& data = m_image.data();
    const qint64 length = readU16(data, m_itemStart + 4);
    if (Id == 9) {
        const Span span = memorySpan(Memory);
        const qint64 payload = m_itemStart + 6;
        // A text shorter than its two leading bytes and the dot grows to them.
        if (length < 3) {
            if (!openGap(data, payload + length, 3 - length, m_image.count(), 0)) {
                m_doesNotFit = true;
                return true;
            }
            m_image.setCount(m_image.count() + 3 - length);
        } else if (length > 3) {
            if (!closeGap(data, payload + 3, length - 3, m_image.count(), 0xFF)) {
                m_doesNotFit = true;
                return true;
            }
            m_image.setCount(m_image.count() - (length - 3));
        }
        writeU16(data, m_itemStart + 4, 3);
        m_image.set(payload + 2, '.');
        memoryChanged(span, 3 - length);
    } else if (Id == 7 && length >= 2) {
        m_image.set(m_itemStart + 6, 0xFF);
        m_image.set(m_itemStart + 7, 0xFF);
    }
    return true;
}

bool ContentEngine::deletionRemoves(char Kind, quint8 Id) const
{
    const ContentGroups& boxes = m_options.groups;
    const bool genosOrSX = m_bankIsGenos || m_bankIsSX;
    switch (Id) {
    case 100:
    case 101:
        return (boxes.has(ContentBox::MidiSongGenosSX) && Kind == 'M')
               || (boxes.has(ContentBox::AudioSongGenosSX) && Kind == 'A');
    case 3:
    case 4:
    case 5:
        return (boxes.has(ContentBox::MidiSongGenosSX) && genosOrSX) || (boxes.has(ContentBox::MidiSong) && !genosOrSX);
    default:
        return true;
    }
}

bool ContentEngine::sameAsLastLine(const LogLine& line) const
{
    const LogLine& last = m_lastLine;
    return line.built == last.built && line.deleted == last.deleted && line.memory == last.memory
           && qstrcmp(line.group, last.group) == 0 && (line.bank == last.bank || m_fileLabel == m_lastLineFile);
}

void ContentEngine::writeLogLine(const LogLine& line)
{
    QByteArray& text = m_lineBytes;
    text.resize(0);
    text.append(line.deleted ? m_deletedWord : m_foundWord);
    text.append(m_fileLabelUtf8);
    text.append(m_memoryWord);
    appendNumber(text, line.memory);
    text.append("   ");
    if (line.group)
        text.append(line.group);
    m_log->utf8Line(text);
}

QString ContentEngine::LastLogLine() const
{
    const LogLine& line = m_lastLine;
    if (!line.built)
        return {};
    QString text = QString::fromUtf8(line.deleted ? m_deletedWord : m_foundWord);
    text += m_lastLineFile + QString::fromUtf8(m_memoryWord) + QString::number(line.memory) + QStringLiteral("   ");
    if (line.group)
        text += QLatin1String(line.group);
    return text;
}

void ContentEngine::ClassifyAndLogItem(const QString& FileName, bool Delete, char Kind, int Memory, quint8 Id)
{
    // A song item of the kind or keyboard whose box is not ticked stays, and a
    // "Deleted:" line would tell the user otherwise.
    if (Delete && !deletionRemoves(Kind, Id))
        return;
    if (Memory != m_lastLoggedMemory || m_newBank)
        m_groupLogged = {};
    m_newBank = false;
    m_lastLoggedMemory = Memory;

    const char* name = nullptr;
    auto nameGroup = [&](const char* logName, ContentBox flag, bool oncePerMemory) {
        if (oncePerMemory && m_groupLogged[size_t(flag)]) {
            name = nullptr;
            return;
        }
        name = logName;
        if (oncePerMemory)
            m_groupLogged[size_t(flag)] = true;
    };
    if (const ContentLogGroup* group = logGroupOf(Id, m_bankIsSX))
        nameGroup(group->logName, group->box, group->oncePerMemory);

    if (!Delete && FindBankItem(Memory, Id, Kind)) {
        ContentGroups boxes = boxesHolding(Id, m_bankIsSX);
        // Partial deletions are chosen, never found.
        boxes.set(ContentBox::VoiceLeftOnly, false);
        boxes.set(ContentBox::StyleOnly, false);
        boxes.set(ContentBox::ReplaceStyle, false);
        if (m_bankIsGenos || m_bankIsSX)
            boxes.set(ContentBox::MidiSong, false);
        if (Kind != 'M')
            boxes.set(ContentBox::MidiSongGenosSX, false);
        if (Kind != 'A')
            boxes.set(ContentBox::AudioSongGenosSX, false);
        m_found |= boxes;
    }

    if (Kind == 'M' && IdInSet(GenosMidiSongIds, Id, m_bankIsSX))
        nameGroup("MIDI Song Genos/SX", ContentBox::MidiSong, true);
    if (Kind == 'A' && IdInSet(GenosAudioSongIds, Id, m_bankIsSX))
        nameGroup("Audio Song Genos/SX", ContentBox::AudioSong, true);

    if (Id != 102) {
        if (m_fileLabel.isEmpty())
            setFileLabel(fileLabel(FileName));
        const LogLine line{true, Delete, m_bankSerial, Memory, name};
        if (name && m_log && !sameAsLastLine(line))
            writeLogLine(line);
        if (line.bank != m_lastLine.bank || !m_lastLine.built)
            m_lastLineFile = m_fileLabel;
        m_lastLine = line;
    } else {
        m_lastLine = {};
    }

    if (!Delete)
        return;
    const ContentGroups& boxes = m_options.groups;
    char kind = ' ';
    switch (Id) {
    case 100:
    case 101:
        if (FindBankItem(Memory, Id, kind)
            && ((boxes.has(ContentBox::MidiSongGenosSX) && kind == 'M')
                || (boxes.has(ContentBox::AudioSongGenosSX) && kind == 'A')))
            DeleteBankItem(Memory, Id, true);
        return;
    case 102:
        // The per-song values go only with the last song item of the memory.
        if (FindBankItem(Memory, 102, kind) && !FindBankItem(Memory, 100, kind) && !FindBankItem(Memory, 101, kind))
            DeleteBankItem(Memory, 102, true);
        return;
    case 3:
    case 4:
    case 5: {
        const bool genosOrSX = m_bankIsGenos || m_bankIsSX;
        if ((boxes.has(ContentBox::MidiSongGenosSX) && genosOrSX) || (boxes.has(ContentBox::MidiSong) && !genosOrSX))
            DeleteBankItem(Memory, Id, true);
        return;
    }
    case 7:
    case 8:
    case 9:
        // An import replaces the style items whole; only a deletion run
        // neutralises them.
        if (m_run == ContentRun::Delete && boxes.has(ContentBox::ReplaceStyle)) {
            if (Id == 8) {
                if (!FindBankItem(Memory, 9, kind))
                    InsertDotTextItem(Memory);
            } else {
                ReplaceBankItemData(Memory, Id, true);
            }
            return;
        }
        DeleteBankItem(Memory, Id, true);
        return;
    default:
        DeleteBankItem(Memory, Id, true);
        return;
    }
}

BankEdit ContentEngine::SaveBankBuffer(const QString& FileName)
{
    invalidateIndex();
    // Without its end marker the image is no bank (a file that did not open,
    // or a foreign one); writing it would destroy the file.
    if (m_image.walk().endMarker < 0)
        return BankEdit::NoEndMarker;
    if (!m_image.restoreLengths())
        return BankEdit::DoesNotFit;
    return WriteBankBytes(FileName, m_image.data(), m_image.count());
}

namespace {

// A "Deleted:" or "Imported:" line of a bank whose write was refused, in the
// language the line was written in.
QString undoneLine(const QString& line)
{
    static const std::pair<const char*, const char*> undone[] = {{"Deleted: ", "Not deleted: "},
                                                                 {"Imported: ", "Not imported: "}};
    for (const auto& [done, notDone] : undone) {
        const QString doneWord = foundation::caption(done);
        if (line.startsWith(doneWord))
            return foundation::caption(notDone) + line.mid(doneWord.size());
    }
    return line;
}

} // namespace

ContentFileOutcome ContentEngine::ProcessBankFile(int Mode, bool Write, const QString& FileName)
{
    if (!Write || !m_log)
        return processBank(Mode, Write, FileName);
    // A bank's lines wait for its save: the log must not say "Deleted:" or
    // "Imported:" for a bank that was left as it was.
    ContentLogSink* const runLog = m_log;
    ContentLogLines held;
    m_log = &held;
    struct Restore {
        ContentLogSink*& log;
        ContentLogSink* saved;
        ~Restore() { log = saved; }
    } restore{m_log, runLog};
    const ContentFileOutcome outcome = processBank(Mode, Write, FileName);
    const bool refused = outcome.saveDue && isFailure(outcome.saved);
    for (const QString& line : std::as_const(held.lines))
        runLog->line(refused ? undoneLine(line) : line);
    if (refused && !held.lines.isEmpty())
        runLog->line(foundation::caption("Left unchanged: ") + m_fileLabel);
    return outcome;
}

ContentFileOutcome ContentEngine::processBank(int Mode, bool Write, const QString& FileName)
{
    ContentFileOutcome outcome;
    m_changed = false;
    m_doesNotFit = false;
    if (!loadBank(FileName)) {
        outcome.saveDue = Write;
        if (Write)
            outcome.messages.append(foundation::UserMessage::alert(QStringLiteral("2289"), FileName));
        outcome.saved = BankEdit::NotRead;
        return outcome;
    }
    // The window passes only banks below the largest size; one that grew
    // meanwhile is not cut short by a save.
    if (!m_image.complete()) {
        outcome.saveDue = Write;
        outcome.saved = BankEdit::TooLarge;
        if (Write)
            outcome.messages.append(bankEditMessage(BankEdit::TooLarge, FileName));
        return outcome;
    }

    if (Mode == 2 && m_source && m_image.model() != m_source->sourceByte7()
        && m_image.variant() != m_source->sourceByte6()) {
        outcome.ignored = true;
        if (m_log)
            m_log->line(foundation::caption("Ignored: %1  Does not correspond to the source file type!").arg(m_fileLabel));
        return outcome;
    }
    outcome.processed = true;

    const int memories = m_bankIsGenos ? 10 : 8;
    const int target = m_options.targetMemory;
    for (int m = 1; m <= memories; ++m) {
        if ((target != 0 && m != target) || !memoryPresent(m))
            continue;
        processMemory(Mode, Write, FileName, m);
    }

    if (m_doesNotFit) {
        outcome.saveDue = true;
        outcome.saved = BankEdit::DoesNotFit;
        outcome.messages.append(bankEditMessage(BankEdit::DoesNotFit, FileName));
        return outcome;
    }
    if (Write || m_changed) {
        outcome.saveDue = true;
        outcome.saved = SaveBankBuffer(FileName);
        const foundation::UserMessage message = bankEditMessage(outcome.saved, FileName);
        if (!message.isEmpty())
            outcome.messages.append(message);
    }
    return outcome;
}

void ContentEngine::processMemory(int Mode, bool Write, const QString& FileName, int Memory)
{
    if (Mode == 2 && m_source)
        prepareImport(Memory);
    for (quint8 id : std::as_const(m_idList)) {
        if (Mode == 2) {
            if (m_source)
                importItem(FileName, Memory, id);
            continue;
        }
        // Item 65 of an SX bank belongs to no group: it is neither listed nor
        // removed.
        if (id == 65 && m_bankIsSX)
            continue;
        // Most ids of a scan are not in a given memory; the index says so at once.
        if (!m_indexValid)
            buildIndex();
        if (m_itemIndex[size_t(Memory)][id] == 0 && id != 100 && id != 101)
            continue;
        char kind = ' ';
        if (id == 100 || id == 101) {
            // Audio before MIDI, so that each song item is named by its kind;
            // the per-song values follow once both are handled.
            static const std::array<std::pair<quint8, char>, 4> combos{
                {{100, 'A'}, {101, 'A'}, {100, 'M'}, {101, 'M'}}};
            for (const auto& [songId, songKind] : combos) {
                if (FindBankItem(Memory, songId, kind) && kind == songKind)
                    ClassifyAndLogItem(FileName, Write, songKind, Memory, songId);
            }
            if (FindBankItem(Memory, 102, kind))
                ClassifyAndLogItem(FileName, Write, ' ', Memory, 102);
        } else if (id != 102 && firstItemIn(Memory, id) != 0 && FindBankItem(Memory, id, kind)) {
            ClassifyAndLogItem(FileName, Write, 'X', Memory, id);
        }
    }
    if (Mode == 2 && m_source && std::any_of(m_partFlags.begin(), m_partFlags.end(), [](bool f) { return f; }))
        importControllers(FileName, Memory);
}

QList<quint8> importIdList(const ContentToolOptions& options)
{
    QList<quint8> list;
    auto add = [&list](ItemIdSet set) {
        for (quint8 id : set) {
            if (!list.contains(id))
                list.append(id);
        }
    };
    if (options.groups.has(ContentBox::ImportVoiceR1))
        add(VoiceR1Ids);
    if (options.groups.has(ContentBox::ImportVoiceR2))
        add(VoiceR2Ids);
    if (options.groups.has(ContentBox::ImportVoiceR3))
        add(VoiceR3Ids);
    if (options.groups.has(ContentBox::ImportVoiceLeft))
        add(VoiceLeftIds);
    if (options.importStyle)
        add(StyleOnlyIds);
    if (options.importTempo)
        add(TempoIds);
    if (options.importGlobalVoice)
        add(GlobalVoiceIds);
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace brenkolt::bank
