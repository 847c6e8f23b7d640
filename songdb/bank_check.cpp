// The bank check: report lines by the bank's own markers and lengths, the
// log, and the repairs each report line asks for.

#include "songdb/bank_check.h"
#include "foundation/event_pump.h"

#include "bank/bank_format.h"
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

// First position of pattern at or after from and below limit; -1 when none.
qint64 findBelow(const QByteArray& data, const char* pattern, qint64 from, qint64 limit)
{
    limit = std::min<qint64>(limit, data.size());
    if (from >= limit)
        return -1;
    const qsizetype at = QByteArrayView(data.constData(), limit).indexOf(QByteArrayView(pattern), from);
    return at;
}

struct Item {
    qint64 pos;
    quint8 kind;
    qint64 end; // where the next item or the block's end marker starts
};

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

// The last "FEnd" below limit.
qint64 lastEnd(const QByteArray& image, qint64 limit)
{
    limit = std::min<qint64>(limit, image.size());
    return QByteArrayView(image.constData(), limit).lastIndexOf(QByteArrayView(bank::kEndMarker));
}

QList<qint64> memoryBlocks(const QByteArray& image, qint64 limit)
{
    QList<qint64> blocks;
    for (qint64 at = findBelow(image, bank::kBlockMarker, 0, limit); at >= 0;
         at = findBelow(image, bank::kBlockMarker, at + 3, limit)) {
        if (bank::isBlockAt(image, at, bank::kMemoryBlock, limit))
            blocks << at;
    }
    return blocks;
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

    // Memory blocks count only after the registration sequence block; each
    // runs from its "BHd" 0 to the next one or to the end marker.
    QList<qint64> markers;
    bool block02Found = false;
    qint64 sequence = -1;
    for (qint64 at = findBelow(image, bank::kBlockMarker, 0, length); at >= 0;
         at = findBelow(image, bank::kBlockMarker, at + 3, length)) {
        if (bank::isBlockAt(image, at, bank::kSequenceBlock, length)) {
            sequence = at;
            break;
        }
    }
    if (sequence >= 0) {
        qint64 block = findBelow(image, bank::kBlockMarker, sequence + 4, length);
        qint64 end = findBelow(image, bank::kEndMarker, sequence + 4, length);
        while (block >= 0 || end >= 0) {
            if (block >= 0 && (end < 0 || block < end)) {
                if (bank::isBlockAt(image, block, bank::kMemoryBlock, length))
                    markers << block;
                else if (bank::isBlockAt(image, block, bank::kTagBlock, length))
                    block02Found = true;
                block = findBelow(image, bank::kBlockMarker, block + 3, length);
            } else {
                markers << end;
                end = findBelow(image, bank::kEndMarker, end + 4, length);
            }
        }
    }

    for (int m = 1; m <= memories; ++m) {
        const qint64 begin = m - 1 < markers.size() && bank::isBlockAt(image, markers.at(m - 1), bank::kMemoryBlock, length)
                                 ? markers.at(m - 1)
                                 : -1;
        const qint64 end = begin >= 0 && m < markers.size() ? markers.at(m) : -1;
        QList<Item> items;
        if (begin >= 0) {
            const qint64 blockEnd = end >= 0 ? end : length;
            const qint64 actual = blockEnd - begin - 6;
            const quint16 field = bank::readU16(image, begin + 4);
            if (end < 0 || field != actual) {
                add(QStringLiteral("   -Error block size memory: ") + QString::number(m) + QStringLiteral(" Block begin: $")
                    + hex(begin, 4) + QStringLiteral(" End: $") + hex(blockEnd, 4) + QStringLiteral(" Size: $")
                    + hex(field, 4) + QStringLiteral(" (") + hex(actual, 4) + QStringLiteral(") False"));
                ok = false;
            }
            if (end >= 0) {
                if (actual > kMaxField16)
                    return tooDamaged(Path);
                bank::writeU16(image, begin + 4, quint16(actual));

                quint8 previous = 0;
                for (qint64 pos = begin + 6; pos < end && bank::isItemAt(image, pos, end);) {
                    const quint8 kind = quint8(image.at(pos + 3));
                    const quint16 itemField = bank::readU16(image, pos + 4);
                    const qint64 expected = pos + 6 + itemField;
                    if (kind < previous) {
                        add(QStringLiteral("   -Memory ") + QString::number(m) + QStringLiteral(" Gpm $") + hex(kind, 2)
                            + QStringLiteral("   previous Gpm: $") + hex(previous, 2) + QStringLiteral(" > Gpm: $")
                            + hex(kind, 2) + QStringLiteral(" no correction."));
                        ok = false;
                    }
                    qint64 next = expected;
                    if (expected != end && !(expected < end && bank::isItemAt(image, expected, end))) {
                        next = findBelow(image, bank::kItemMarker, pos + 6, end);
                        if (next < 0)
                            next = end;
                        const qint64 itemActual = next - pos - 6;
                        add(QStringLiteral("   -Memory ") + QString::number(m) + QStringLiteral(" Error: $") + hex(kind, 2)
                            + QStringLiteral("    Begin: $") + hex(pos, 4) + QStringLiteral(" End: $") + hex(next, 4)
                            + QStringLiteral(" Size: $") + hex(itemField, 4) + QStringLiteral(" ($") + hex(itemActual, 4)
                            + QStringLiteral(") ") + kindName(kind) + QStringLiteral(" False"));
                        ok = false;
                        if (itemActual <= kMaxField16)
                            bank::writeU16(image, pos + 4, quint16(itemActual));
                    }
                    items.append({pos, kind, next});
                    previous = kind;
                    pos = next;
                }
            }
        }

        const bool named = std::any_of(items.begin(), items.end(), [](const Item& i) { return i.kind == 1; });
        // An empty memory has no name to miss.
        const bool empty = begin >= 0 && end >= 0 && end - begin - 6 < 6;
        if (!named && !empty) {
            add(QStringLiteral("   -Error 01 Memory: ") + QString::number(m) + QStringLiteral(" Not found"));
            ok = false;
        }

        for (quint8 kind : bank::TextChunkTypes) {
            const auto item = std::find_if(items.begin(), items.end(), [kind](const Item& i) { return i.kind == kind; });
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

    const qsizetype blocks = memoryBlocks(image, length).size();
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
        if (RepairBanks)
            repair(Path, image, quint32(length), original, memories);
    }
    return ok;
}

void BankCheck::repair(const QString& path, QByteArray image, quint32 length, const QByteArray& original, int memories)
{
    // The memories the bank holds as read: a repair may take away the surplus
    // beyond the model's number, never one of those.
    const qsizetype memoriesBefore = std::min<qsizetype>(memoryBlocks(image, length).size(), memories);
    const auto keepOriginal = [&](qsizetype left) {
        m_keptBanks << path;
        m_view.alert(foundation::UserMessage::alert(QStringLiteral("2488"), path, QString::number(left),
                                                    QString::number(memoriesBefore)));
    };
    // Room to grow, as every bank editor has: the tail reads as unused bytes.
    image.resize(bank::kImageSize, char(0xFF));
    // Every repair goes into the image; the bank is written once at the end,
    // or not at all when the repairs would cost it its memories.
    const QStringList lines = m_lines;
    for (const QString& line : lines) {
        bool changed = false;
        batch::BankDiagnostics diagnostics;
        if (line.contains(QLatin1String("02 found in a non genos"))) {
            batch::RemoveExtendedBankHeader(image, length, &diagnostics);
            changed = true;
        }
        if (line.contains(QLatin1String("02 not found in genos"))) {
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
            const int found = numberAfter(line, QStringLiteral("found:"), 4);
            for (int removals = 0; found > memories && removals < std::min(2, found - memories); ++removals) {
                const QList<qint64> blocks = memoryBlocks(image, length);
                if (blocks.size() < 2)
                    break;
                const qint64 from = blocks.at(blocks.size() - 2);
                const qint64 gap = blocks.last() - from;
                if (!batch::closeGap(image, from, gap, length, 0xFF))
                    break;
                length -= quint32(gap);
                bank::writeFileLengthField(image, length);
                changed = true;
            }
        }
        if (line.contains(QLatin1String("-Error 01 Memory: 9 Not found"))
            || line.contains(QLatin1String("-Error 01 Memory: 10 Not found"))) {
            const qint64 end = lastEnd(image, length);
            if (end >= 0 && batch::openGap(image, end, 6, length, 0)) {
                image.replace(end, 6, QByteArray("BHd\0\0\0", 6));
                length = quint32(end + 12);
                bank::writeFileLengthField(image, length);
                changed = true;
            }
        }
        if (line.contains(QLatin1String("-Error block size memory:"))) {
            bool number = false;
            const int m = line.mid(29, 2).trimmed().toInt(&number);
            if (number) {
                const bool tenMemories = bank::IsNewFormatModel(quint8(image.at(bank::kVariantPos)),
                                                                quint8(image.at(bank::kModelPos)));
                batch::FixRegistrationLength(image, m, tenMemories ? 10 : 8);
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
        if (length == 0) {
            keepOriginal(0);
            return;
        }
    }
    // The check's own corrections count; a repair that left every byte as
    // it was changed nothing.
    if (QByteArrayView(image).first(length) == QByteArrayView(original))
        return;
    // A length that ends at an end marker inside a memory (one "FEnd" too
    // early) would cut the rest of the bank away.
    if (const qsizetype left = memoryBlocks(image, length).size(); left < memoriesBefore) {
        keepOriginal(left);
        return;
    }
    const bank::BankEdit edit = bank::WriteBankBytes(path, image, length);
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
