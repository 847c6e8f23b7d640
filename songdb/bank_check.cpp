// The bank check: report lines from a walk over the bank by its length fields, the
// log, and the repairs each report line asks for.

#include "songdb/bank_check.h"
#include "foundation/event_pump.h"

#include "bank/bank_format.h"
#include "bank/bank_readings.h"
#include "bank/bank_walk.h"
#include "bank/bank_writer.h"
#include "bank/keyboard_models.h"
#include "batch/bank_buffer.h"
#include "foundation/captions.h"
#include "foundation/settings.h"
#include "foundation/text_cuts.h"
#include "platform/codepage/codepage.h"
#include "platform/dbf/table.h"
#include "platform/dbf/wildcard_pattern.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"
#include "platform/paths/whole_file.h"
#include "songdb/cleanup_passes.h"
#include "songdb/song_tables.h"

#include <QByteArrayView>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace brenkolt::songdb {

using platform::dbf::Table;

namespace {

// The largest value a block's or an item's 16-bit length field can hold.
constexpr qint64 kMaxField16 = 65535;

QString hex(qint64 value, int digits)
{
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

QString kindName(quint8 kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral(" (Memory title) ");
    case 3:
    case 4:
    case 5:
        return QStringLiteral("(Midi) ");
    case 9:
        return QStringLiteral("(Style) ");
    case 37:
        return QStringLiteral("(Mpad) ");
    case 100:
    case 101:
        return QStringLiteral("(Midi/Audio) ");
    default:
        return {};
    }
}

// The number that stands `width` characters after `marker` in a report line.
int numberAfter(const QString& line, const QString& marker, int width, int base = 10)
{
    const qsizetype at = line.indexOf(marker);
    if (at < 0)
        return -1;
    QString text = line.mid(at + marker.size(), width).trimmed();
    if (text.startsWith(QLatin1Char('$')))
        text.remove(0, 1);
    bool ok = false;
    const int value = text.toInt(&ok, base);
    return ok ? value : -1;
}

foundation::UserMessage keptMessage(const QString& path, qsizetype left, qsizetype before)
{
    return foundation::UserMessage::alert(QStringLiteral("2488"), path, QString::number(left), QString::number(before));
}

// The repairs that add or take away whole blocks trust the blocks around the
// memories: each of them where its own length field leads, and the walk at
// the end marker. A bank whose header blocks are damaged is left to them, and
// so is one with an item cut by its memory's end: its id and length are the
// bytes after the memory, which a block added or taken away there would
// change.
bool blocksSound(const QByteArray& image, quint32 length)
{
    const bank::BankWalk walk = bank::walkBank(image, length);
    return walk.endMarker >= 0
           && std::all_of(walk.blocks.begin(), walk.blocks.end(), [&image](const bank::WalkedPart& b) {
                  if (b.kind != bank::kMemoryBlock)
                      return b.fieldRight;
                  bool whole = true;
                  bank::forEachItem(image, b, [&whole](const bank::WalkedPart& item) {
                      whole = item.actualLength() >= 0;
                      return whole;
                  });
                  return whole;
              });
}

enum class Surplus { None, Removed, Kept };

// The memory blocks beyond the model's number go when they hold nothing. One
// that holds a registration is kept: a bank whose model byte is wrong holds
// real memories there.
Surplus removeSurplusMemories(QByteArray& image, quint32& length, int memories, qsizetype& found)
{
    const bank::BankWalk walk = bank::walkBank(image, length);
    const QList<bank::WalkedPart> blocks = walk.memories();
    found = blocks.size();
    if (blocks.size() <= memories || !blocksSound(image, length))
        return Surplus::None;
    const qint64 from = blocks.at(memories).pos;
    for (const bank::WalkedPart& block : walk.blocks) {
        if (block.pos >= from && (block.kind != bank::kMemoryBlock || block.actualLength() >= 6))
            return Surplus::Kept;
    }
    const qint64 gap = walk.endMarker - from;
    if (!batch::closeGap(image, from, gap, length, 0xFF))
        return Surplus::None;
    length -= quint32(gap);
    bank::writeFileLengthField(image, length);
    return Surplus::Removed;
}

// Memory m has no name item. A memory the bank holds gets an empty one among
// its items (the program shows it as "NoName"), so that nothing is added
// beside it; a memory the bank lacks is appended empty, with any other
// missing before it. False when nothing could change.
bool supplyMemory(QByteArray& image, quint32& length, int m, int memories)
{
    const bank::BankWalk walk = bank::walkBank(image, length);
    const QList<bank::WalkedPart> blocks = walk.memories();
    if (m <= blocks.size()) {
        const bank::WalkedPart& block = blocks.at(m - 1);
        if (block.end < 0 || block.actualLength() + 6 > kMaxField16)
            return false;
        const QList<bank::WalkedPart> items = bank::walkItems(image, block);
        // A memory whose bytes do not read as items is left as it is: a name
        // item in front of them would take them for its text.
        if (items.isEmpty() || items.last().end != block.end
            || std::any_of(items.begin(), items.end(), [](const bank::WalkedPart& i) { return i.kind == 1; }))
            return false;
        // Items stand in the order of their ids.
        qint64 at = block.end;
        for (const bank::WalkedPart& item : items) {
            if (item.kind > 1) {
                at = item.pos;
                break;
            }
        }
        static const QByteArray kEmptyName("GPm\x01\0\0", 6);
        if (!batch::openGap(image, at, kEmptyName.size(), length, 0))
            return false;
        image.replace(at, kEmptyName.size(), kEmptyName);
        bank::writeU16(image, block.pos + 4, quint16(block.actualLength() + kEmptyName.size()));
        length += quint32(kEmptyName.size());
        bank::writeFileLengthField(image, length);
        return true;
    }
    if (m > memories || !blocksSound(image, length))
        return false;
    const qsizetype missing = m - blocks.size();
    static const QByteArray kEmptyMemory("BHd\0\0\0", 6);
    if (!batch::openGap(image, walk.endMarker, missing * kEmptyMemory.size(), length, 0))
        return false;
    image.replace(walk.endMarker, missing * kEmptyMemory.size(), kEmptyMemory.repeated(missing));
    length += quint32(missing * kEmptyMemory.size());
    bank::writeFileLengthField(image, length);
    return true;
}

} // namespace

// What the repair of one failed bank comes to, worked out on its image alone:
// the same plan tells the check whether a repair could change the bank and
// the repair run what to write.
struct BankRepairPlan {
    QByteArray image;
    quint32 length = 0;
    bool writes = false;
    // Banks kept as they were, each named by one alert.
    bool kept = false;
    QList<foundation::UserMessage> alerts;
};

namespace {

BankRepairPlan planRepair(const QString& path, const QStringList& lines, QByteArray image, quint32 length,
                          const QByteArray& original, int memories, bool itemsInside)
{
    BankRepairPlan plan;
    // A repair writes only what the bytes prove: the one reading they allow,
    // its end marker where the file ends. Where they allow none, or a second
    // one with as few wrong length fields, or a bank cut short reads as well,
    // the bank is kept as it is and the player told.
    const auto refuse = [&]() {
        plan.kept = true;
        plan.alerts << foundation::UserMessage::alert(QStringLiteral("2483"), path);
        return plan;
    };
    const bank::BankReading reading = bank::readBank(original, original.size());
    if (!reading.decided())
        return refuse();
    // Nor is a reading whose items stand out of the order of their ids, or
    // whose item to mend holds an item marker: a length that leads onto an
    // item inside a text, or past an item onto a later one, reads that way.
    if (itemsInside
        || std::any_of(lines.begin(), lines.end(),
                       [](const QString& l) { return l.contains(QLatin1String("previous Gpm")); }))
        return refuse();
    // The check set the memories' and items' fields to that reading; the
    // registration sequence and tag blocks get theirs here.
    const bank::BankWalk walk = bank::walkBank(image, length);
    for (const bank::WalkedPart& block : walk.blocks) {
        if (!block.fieldRight && block.kind != bank::kMemoryBlock)
            bank::writeU16(image, block.pos + 4, quint16(block.actualLength()));
    }
    // The memories the bank holds as read: a repair may take away the empty
    // surplus beyond the model's number, never one of those.
    const qsizetype memoriesBefore = std::min<qsizetype>(walk.memories().size(), memories);
    const auto keep = [&](qsizetype left) {
        plan.kept = true;
        plan.alerts << keptMessage(path, left, memoriesBefore);
        return plan;
    };
    // Room to grow, as every bank editor has: the tail reads as unused bytes.
    image.resize(bank::kImageSize, char(0xFF));
    for (const QString& line : lines) {
        bool changed = false;
        batch::BankDiagnostics diagnostics;
        if (line.contains(QLatin1String("02 found in a non genos")) && blocksSound(image, length)) {
            batch::RemoveExtendedBankHeader(image, length, &diagnostics);
            changed = true;
        }
        if (line.contains(QLatin1String("02 not found in genos")) && blocksSound(image, length)) {
            batch::InsertExtendedBankHeader(image, length, &diagnostics);
            changed = true;
        }
        if (line.contains(QLatin1String("-Error bank size read:"))) {
            batch::GetBankLength(image, length, &diagnostics);
            if (length > 0)
                bank::writeFileLengthField(image, length);
            changed = true;
        }
        if (line.contains(QLatin1String("-Error max Memory number:"))) {
            qsizetype found = 0;
            switch (removeSurplusMemories(image, length, memories, found)) {
            case Surplus::Removed:
                changed = true;
                break;
            case Surplus::Kept:
                plan.alerts << foundation::UserMessage::alert(QStringLiteral("2484"), path, QString::number(found),
                                                              QString::number(memories));
                break;
            case Surplus::None:
                break;
            }
        }
        if (line.contains(QLatin1String("-Error 01 Memory:")) && line.contains(QLatin1String("Not found"))) {
            const int m = numberAfter(line, QStringLiteral("Memory:"), 3);
            changed = m >= 1 && supplyMemory(image, length, m, memories);
        }
        if (line.contains(QLatin1String("-Error block size memory:"))) {
            bool number = false;
            const int m = line.mid(29, 2).trimmed().toInt(&number);
            if (number) {
                batch::FixRegistrationLength(image, m, length);
                changed = true;
            }
        }
        if (line.contains(QLatin1String("Incorrect"))) {
            const int kind = numberAfter(line, QStringLiteral("-Error: "), 3, 16);
            const int m = numberAfter(line, QStringLiteral(" Memory:"), 3);
            if (kind >= 0 && kind < 256 && m >= 1) {
                // A cut UTF-8 text in a new bank stays UTF-8 and loses its tail.
                const bool newFormat = bank::IsNewFormatModel(quint8(image.at(bank::kVariantPos)),
                                                              quint8(image.at(bank::kModelPos)));
                batch::RecodeRegistrationText(
                    image, m, quint8(kind), length,
                    line.contains(QLatin1String("(no UTF)")) || line.contains(QLatin1String("(cut UTF)")),
                    newFormat ? platform::KeptCodePage::Utf8Bank : platform::KeptCodePage::Windows1252, &diagnostics);
                changed = true;
            }
        }
        if (!changed)
            continue;
        batch::GetBankLength(image, length);
        if (length == 0)
            return keep(0);
    }
    // The bank written holds its own length, whatever the steps left there.
    bank::writeFileLengthField(image, length);
    // The check's own corrections count; a repair that left every byte as
    // it was changes nothing.
    if (QByteArrayView(image).first(length) == QByteArrayView(original))
        return plan;
    // What is written reads one way, every length field right. Where a
    // length was wrong, the memories it holds are those the reading found:
    // fewer than the model's may be memories a wrong length swallowed, and
    // no empty one added at the end would bring them back.
    const bank::BankReading written = bank::readBank(image, length);
    if (!written.decided() || written.wrongFields != 0)
        return refuse();
    const auto memoryCount = [](const QList<bank::WalkedPart>& blocks) {
        return std::count_if(blocks.begin(), blocks.end(),
                             [](const bank::WalkedPart& b) { return b.kind == bank::kMemoryBlock; });
    };
    if (reading.wrongFields > 0 && memoryCount(written.blocks) != memoryCount(reading.blocks))
        return refuse();
    if (const qsizetype left = bank::walkBank(image, length).memories().size(); left < memoriesBefore)
        return keep(left);
    plan.image = image;
    plan.length = length;
    plan.writes = true;
    return plan;
}

} // namespace

QString checkBankSubDir(const QString& filterDisplay)
{
    QString subDir = foundation::filterSubFolder(filterDisplay);
    if (!subDir.contains(QLatin1Char('*')))
        subDir += QStringLiteral("\\*");
    return subDir;
}

BankCheck::BankCheck(const foundation::Settings& settings, BankCheckView& view, foundation::EventPump* pump)
    : m_settings(settings), m_view(view), m_pump(pump)
{
}

BankCheck::~BankCheck() = default;

QString BankCheck::logPath() const
{
    return QDir::cleanPath(m_settings.setup.dbFolder.trimmed()) + QLatin1Char('/') + QLatin1String(kBankCheckLogName);
}

void BankCheck::appendToLog()
{
    m_logLines << m_lines;
    if (!m_log)
        return;
    for (const QString& line : std::as_const(m_lines))
        m_log->write(QByteArray(line.toUtf8() + "\r\n"));
}

bool BankCheck::tooDamaged(const QString& path)
{
    add(QStringLiteral("   -Error File ") + path + QStringLiteral(" is too badly damaged. False"));
    m_view.alert(foundation::UserMessage::alert(QStringLiteral("2245"), path));
    appendToLog();
    return false;
}

bool BankCheck::CheckBankFile(const QString& Path)
{
    m_lines.clear();
    if (!QFileInfo::exists(Path)) {
        m_view.alert(foundation::UserMessage::alert(QStringLiteral("2228"), Path));
        return false;
    }
    bool ok = true;
    QByteArray image;
    qint64 fileSize = 0;
    QFile file(Path);
    if (file.open(QIODevice::ReadOnly)) {
        fileSize = file.size();
        image = file.read(bank::kMaxBankSize);
        file.close();
    } else {
        ok = false;
        add(QStringLiteral("   -Error opening ") + Path + QStringLiteral(" file. "));
    }
    if (image.size() < 10)
        return tooDamaged(Path);

    const quint8 variant = quint8(image.at(bank::kVariantPos));
    const quint8 model = quint8(image.at(bank::kModelPos));
    add(Path + QStringLiteral(" (") + bank::KeyboardModelName(variant, model) + QLatin1Char(')'));
    if (image.size() < fileSize) {
        add(QStringLiteral("   -Error  the bank is larger than the maximum size."));
        appendToLog();
        return false;
    }

    const qint64 length = image.size();
    const QByteArray original = image;
    const quint32 lengthField = bank::readU32(image, bank::kFileLengthPos);
    if (lengthField != quint32(length)) {
        add(QStringLiteral("   -Error bank size read: ") + hex(length, 4) + QStringLiteral("  bank size: ")
            + hex(lengthField, 4) + QStringLiteral(" False"));
        ok = false;
        bank::writeFileLengthField(image, quint32(length));
    }

    const bool genos = bank::IsGenosBank(variant, model);
    const bool sx = bank::IsSXBank(variant, model);
    const bool newFormat = genos || sx;
    const int memories = genos ? 10 : 8;

    // The bank is read by its length fields, from the registration sequence
    // block on; a field that does not lead to the next block or item is
    // reported and set, in the image, to what the walk found.
    const bank::BankWalk walk = bank::walkBank(image, length);
    const bool block02Found = walk.holds(bank::kTagBlock);
    // An item the repair would mend (its length, or its text) that holds an
    // item marker: the bytes may read as well with an item there.
    bool itemsInside = false;
    const QList<bank::WalkedPart> memoryBlocks = walk.memories();

    for (int m = 1; m <= memories; ++m) {
        QList<bank::WalkedPart> items;
        const bank::WalkedPart* block = m <= memoryBlocks.size() ? &memoryBlocks.at(m - 1) : nullptr;
        if (block) {
            const qint64 begin = block->pos;
            const qint64 end = block->end;
            const qint64 blockEnd = end >= 0 ? end : length;
            const qint64 actual = blockEnd - begin - 6;
            const quint16 field = bank::readU16(image, begin + 4);
            if (end < 0 || !block->fieldRight) {
                add(QStringLiteral("   -Error block size memory: ") + QString::number(m) + QStringLiteral(" Block begin: $")
                    + hex(begin, 4) + QStringLiteral(" End: $") + hex(blockEnd, 4) + QStringLiteral(" Size: $")
                    + hex(field, 4) + QStringLiteral(" (") + hex(actual, 4) + QStringLiteral(") False"));
                ok = false;
            }
            if (end >= 0) {
                if (actual > kMaxField16)
                    return tooDamaged(Path);
                if (block->endClear)
                    bank::writeU16(image, begin + 4, quint16(actual));

                quint8 previous = 0;
                for (const bank::WalkedPart& item : bank::walkItems(image, *block)) {
                    const quint8 kind = item.kind;
                    if (kind < previous) {
                        add(QStringLiteral("   -Memory ") + QString::number(m) + QStringLiteral(" Gpm $") + hex(kind, 2)
                            + QStringLiteral("   previous Gpm: $") + hex(previous, 2) + QStringLiteral(" > Gpm: $")
                            + hex(kind, 2) + QStringLiteral(" no correction."));
                        ok = false;
                    }
                    if (!item.fieldRight) {
                        const quint16 itemField = bank::readU16(image, item.pos + 4);
                        const qint64 itemActual = std::max<qint64>(0, item.actualLength());
                        add(QStringLiteral("   -Memory ") + QString::number(m) + QStringLiteral(" Error: $") + hex(kind, 2)
                            + QStringLiteral("    Begin: $") + hex(item.pos, 4) + QStringLiteral(" End: $")
                            + hex(item.end, 4) + QStringLiteral(" Size: $") + hex(itemField, 4) + QStringLiteral(" ($")
                            + hex(itemActual, 4) + QStringLiteral(") ") + kindName(kind) + QStringLiteral(" False"));
                        ok = false;
                        if (bank::holdsItemMarker(image, item))
                            itemsInside = true;
                        // An item cut by the block's end has no field of its own
                        // to mend: its bytes 4 and 5 belong to the next block.
                        // An end the bytes leave open is no length to write.
                        if (item.endClear && item.actualLength() >= 0 && itemActual <= kMaxField16)
                            bank::writeU16(image, item.pos + 4, quint16(itemActual));
                    }
                    items << item;
                    previous = kind;
                }
            }
        }

        const bool named =
            std::any_of(items.begin(), items.end(), [](const bank::WalkedPart& i) { return i.kind == 1; });
        // An empty memory has no name to miss.
        const bool empty = block && block->end >= 0 && block->actualLength() < 6;
        if (!named && !empty) {
            add(QStringLiteral("   -Error 01 Memory: ") + QString::number(m) + QStringLiteral(" Not found"));
            ok = false;
        }

        for (quint8 kind : bank::TextChunkTypes) {
            const auto item =
                std::find_if(items.begin(), items.end(), [kind](const bank::WalkedPart& i) { return i.kind == kind; });
            if (item == items.end())
                continue;
            const qint64 from = item->pos + (kind == 1 ? 6 : 8);
            QByteArray text = from < item->end ? image.mid(from, item->end - from) : QByteArray();
            text.replace(QByteArray(1, '\0'), QByteArray());
            // A text that decodes as UTF-8 is UTF-8, whichever letters it holds
            // (the right quote E2 80 99 has no C3): never flagged in a new bank.
            // In an old bank only one whose letters all exist in Windows-1252
            // is a UTF-8 mistake: "CAFÉ’S" in ANSI decodes as UTF-8 too.
            const platform::KeptCodePage kept =
                newFormat ? platform::KeptCodePage::Utf8Bank : platform::KeptCodePage::Windows1252;
            const bool utf = platform::isUtf8Text(text, kept);
            const bool high = platform::hasHighBytes(text);
            const qsizetype cutTail = utf ? platform::utf8CutTail(text, kept) : 0;
            const QString head = QStringLiteral("   -Error: $") + hex(kind, 2) + QStringLiteral("  Memory: ")
                                 + QString::number(m) + QStringLiteral(" Incorrect string encoding  ");
            // The bytes of a character the text was cut inside are named; the
            // repair drops them.
            const QString tail = cutTail == 0 ? QString()
                                              : QStringLiteral(" -- cut inside its last character, dropped: ")
                                                    + QString::fromLatin1(text.right(cutTail).toHex(' ').toUpper());
            const bool flagged = (!newFormat && utf) || (newFormat && high && !utf) || cutTail > 0;
            if (flagged && bank::holdsItemMarker(image, *item))
                itemsInside = true;
            if (!newFormat && utf) {
                add(head + QStringLiteral("(is UTF) >> ") + platform::fromUtf8OrCp1252(text, kept) + tail);
                ok = false;
            } else if (newFormat && high && !utf) {
                add(head + QStringLiteral("(no UTF) >> ") + platform::fromCp1252(text));
                ok = false;
            } else if (cutTail > 0) {
                add(head + QStringLiteral("(cut UTF) >> ") + platform::fromUtf8OrCp1252(text, kept) + tail);
                ok = false;
            }
        }
    }

    const qsizetype blocks = memoryBlocks.size();
    if (blocks > memories) {
        add(QStringLiteral("   -Error max Memory number: ") + QString::number(memories) + QStringLiteral(" found: ")
            + QString::number(blocks));
        // Surplus memories are an error the repair removes; a bank that holds
        // them must not pass.
        ok = false;
    }
    if (memories == 8 && block02Found && !sx) {
        add(QStringLiteral("   -Genos block 02 found in a non genos file. False"));
        ok = false;
    }
    if (memories == 10 && !block02Found) {
        add(QStringLiteral("   -Genos block 02 not found in genos file. False"));
        ok = false;
    }

    if (!ok) {
        appendToLog();
        const BankRepairPlan plan =
            planRepair(Path, m_lines, image, quint32(length), original, memories, itemsInside);
        if (plan.writes)
            m_repairableBanks << Path;
        if (RepairBanks)
            repair(Path, plan);
    }
    return ok;
}

void BankCheck::repair(const QString& path, const BankRepairPlan& plan)
{
    for (const foundation::UserMessage& message : plan.alerts)
        m_view.alert(message);
    if (plan.kept)
        m_keptBanks << path;
    if (!plan.writes)
        return;
    const bank::BankEdit edit = bank::WriteBankBytes(path, plan.image, plan.length);
    if (edit != bank::BankEdit::Written) {
        foundation::UserMessage message = bank::bankEditMessage(edit, path);
        if (message.isEmpty())
            message = foundation::UserMessage::alert(QStringLiteral("2497"), path);
        m_view.alert(message);
        return;
    }
    m_repairsMade = true;
    m_repairedBanks << path;
}

BankCheck::RunOutcome BankCheck::CheckBankFiles(Table& regs, const QString& SubDirPattern, bool IncludeForeign)
{
    m_logLines.clear();
    m_checked = 0;
    const QString dbFolder = m_settings.setup.dbFolder;
    if (dbFolder.contains(QLatin1String(">>")) || !platform::isFolderSet(dbFolder)) {
        m_view.alert(foundation::UserMessage::alert(QStringLiteral("2246")));
        return RunOutcome::Stopped;
    }
    m_log = std::make_unique<platform::WholeFileWriter>();
    if (!m_log->open(logPath())) {
        m_log.reset();
        m_view.alert(foundation::UserMessage::alert(QStringLiteral("2247"), QDir::toNativeSeparators(dbFolder)));
        return RunOutcome::Stopped;
    }

    QString pattern = SubDirPattern;
    pattern.remove(QStringLiteral("\\*"));
    const bool all = pattern == QLatin1String("*") || pattern == QLatin1String("+*");
    const bool wildcard = pattern.contains(QLatin1Char('*'));
    const platform::dbf::WildcardPattern matcher(pattern.toUtf8());
    // The folder list shows the names as the song table keeps them: a folder
    // is meant by its real name or by the part of it the table keeps.
    const auto folderMatches = [&](const QString& subDir, const QByteArray&) {
        if (all)
            return true;
        for (const QByteArray& name : {subDir.toUtf8(), brenkolt::bank::keptInField(subDir, kSubDirWidth)}) {
            if (wildcard ? matcher.matches(std::string_view(name.constData(), size_t(name.size())))
                         : QString::fromUtf8(name) == pattern)
                return true;
        }
        return false;
    };
    const QString bankFolder = m_settings.setup.bankFolder;
    const int iREG = regs.fieldIndex("REG");

    // What the run walks: the song table's rows, last to first, then the banks
    // that lie in a folder the check was asked for but are not in the table yet
    // (added since the last Create Database). The question named the folder,
    // so no bank in it may go unchecked while the run says all is well.
    struct Step {
        QString path; // empty for a row that is not checked
        QString shown;
    };
    QList<Step> steps;
    QSet<QString> listed;
    const auto key = [](const QString& path) { return QDir::cleanPath(path).toCaseFolded(); };
    // The cursor stays where it is: the grid is not to follow the check.
    // A row whose bank the table cannot tell (names cut at the field's width
    // that fit several files, or none) is not checked under its cut name: the
    // walk over the folders checks the real files, and the run says so.
    QList<brenkolt::bank::RowBank> untold;
    for (int rec = regs.physicalRecordCount(); rec >= 1; --rec) {
        if (regs.isDeleted(rec))
            continue;
        if (regs.recordValue(rec, iREG).trimmed() != kRegBank) {
            steps.append({{}, QStringLiteral("Next file")});
            continue;
        }
        const brenkolt::bank::RowBank row = brenkolt::bank::bankOfRow(bankFolder, regs, rec);
        const QString& subDir = row.subDir;
        const bool qualifies = subDir != QLatin1String(kForeignFolder) || IncludeForeign;
        if (!qualifies || !folderMatches(subDir, subDir.toUtf8())) {
            steps.append({{}, QStringLiteral("Next file")});
            continue;
        }
        if (!row.known()) {
            untold.append(row);
            steps.append({{}, QStringLiteral("Next file")});
            continue;
        }
        QString path = row.path;
        if (!QFileInfo::exists(path)) {
            // The keyboard writes upper-case names; the table may not.
            const QString found = platform::resolveCaseInsensitive(path);
            if (!found.isEmpty())
                path = found;
        }
        listed.insert(key(path));
        steps.append({path, QLatin1Char('\\') + subDir + QLatin1Char('\\') + row.bank});
    }
    if (platform::isFolderSet(bankFolder)) {
        const QDir banks(bankFolder);
        for (const QString& subDir : banks.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
            if (isExcludedSubDir(subDir, IncludeForeign) || !folderMatches(subDir, subDir.toUtf8()))
                continue;
            for (const QString& file :
                 platform::listFilesRecursive(banks.filePath(subDir), QStringLiteral("*.rgt"), false)) {
                if (!listed.contains(key(file)))
                    steps.append({file, QLatin1Char('\\') + subDir + QLatin1Char('\\') + QFileInfo(file).fileName()});
            }
        }
    }

    bool allPassed = true;
    m_view.startProgress(int(steps.size()));
    QString shown;
    int done = 0;
    for (const Step& step : std::as_const(steps)) {
        if (step.shown != shown)
            m_view.showCurrentBank(step.shown);
        shown = step.shown;
        if (!step.path.isEmpty()) {
            m_view.analyseForPanels(step.path);
            if (m_pump)
                m_pump->runPending();
            ++m_checked;
            if (!CheckBankFile(QDir::toNativeSeparators(step.path)))
                allPassed = false;
        }
        // The bar counts the steps done, so that it ends full.
        m_view.setProgress(++done);
    }
    if (!m_log->commit())
        m_view.alert(foundation::UserMessage::alert(QStringLiteral("2247"), QDir::toNativeSeparators(dbFolder)));
    m_log.reset();
    if (!untold.isEmpty()) {
        allPassed = false;
        m_view.alert(brenkolt::bank::unknownBankMessage(untold.front()));
    }
    regs.first();
    if (m_checked == 0)
        return RunOutcome::NothingChecked;
    return allPassed ? RunOutcome::AllPassed : RunOutcome::Failed;
}

namespace {

// Each kind of report line: its form in the log, and the same line with its
// parts numbered, as the caption catalogue translates it.
struct ShownLineForm {
    const char* pattern;
    const char* caption;
};

const ShownLineForm kShownLineForms[] = {
    {R"(^   -Error File (.*) is too badly damaged\. False$)", "   -Error File %1 is too badly damaged. False"},
    {R"(^   -Error opening (.*) file\. $)", "   -Error opening %1 file. "},
    {R"(^   -Error  the bank is larger than the maximum size\.$)", "   -Error  the bank is larger than the maximum size."},
    {R"(^   -Error bank size read: (\S+)  bank size: (\S+) False$)", "   -Error bank size read: %1  bank size: %2 False"},
    {R"(^   -Error block size memory: (\d+) Block begin: \$(\S+) End: \$(\S+) Size: \$(\S+) \((\S+)\) False$)",
     "   -Error block size memory: %1 Block begin: $%2 End: $%3 Size: $%4 (%5) False"},
    {R"(^   -Memory (\d+) Gpm \$(\S+)   previous Gpm: \$(\S+) > Gpm: \$(\S+) no correction\.$)",
     "   -Memory %1 Gpm $%2   previous Gpm: $%3 > Gpm: $%4 no correction."},
    {R"(^   -Memory (\d+) Error: \$(\S+)    Begin: \$(\S+) End: \$(\S+) Size: \$(\S+) \(\$(\S+)\) (.*) False$)",
     "   -Memory %1 Error: $%2    Begin: $%3 End: $%4 Size: $%5 ($%6) %7 False"},
    {R"(^   -Error 01 Memory: (\d+) Not found$)", "   -Error 01 Memory: %1 Not found"},
    {R"(^   -Error: \$(\S+)  Memory: (\d+) Incorrect string encoding  \(is UTF\) >> (.*)$)",
     "   -Error: $%1  Memory: %2 Incorrect string encoding  (is UTF) >> %3"},
    {R"(^   -Error: \$(\S+)  Memory: (\d+) Incorrect string encoding  \(no UTF\) >> (.*)$)",
     "   -Error: $%1  Memory: %2 Incorrect string encoding  (no UTF) >> %3"},
    {R"(^   -Error max Memory number: (\d+) found: (\d+)$)", "   -Error max Memory number: %1 found: %2"},
    {R"(^   -Genos block 02 found in a non genos file\. False$)", "   -Genos block 02 found in a non genos file. False"},
    {R"(^   -Genos block 02 not found in genos file\. False$)", "   -Genos block 02 not found in genos file. False"},
};

} // namespace

QString bankCheckLineShown(const QString& line)
{
    for (const ShownLineForm& form : kShownLineForms) {
        const QRegularExpression pattern(QLatin1String(form.pattern));
        const QRegularExpressionMatch match = pattern.match(line);
        if (!match.hasMatch())
            continue;
        QString shown = foundation::caption(form.caption);
        // Filled in one pass, so that a path holding "%2" stays as it is.
        QStringList parts;
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            parts << match.captured(i);
        static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
        QString filled;
        qsizetype from = 0;
        for (const QRegularExpressionMatch& p : placeholder.globalMatch(shown)) {
            filled += shown.mid(from, p.capturedStart() - from);
            const int index = p.captured(1).toInt() - 1;
            filled += index < parts.size() ? parts.at(index) : p.captured();
            from = p.capturedEnd();
        }
        return filled + shown.mid(from);
    }
    return line;
}

} // namespace brenkolt::songdb
