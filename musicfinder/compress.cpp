// The Music Finder's compression, run over the program's table object and,
// for packing and numbering, a table object of its own.

#include "musicfinder/compress.h"

#include "bank/keyboard_models.h"
#include "foundation/event_pump.h"
#include "musicfinder/csv_import.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/workstation_list.h"
#include "platform/dbf/table.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

namespace brenkolt::musicfinder {

using foundation::UserMessage;
using platform::dbf::LocateOption;
using platform::dbf::OpenMode;
using platform::dbf::Table;

namespace {

// One slot per model code; the list file takes slots 1 to 20.
constexpr int kCompressModelSlots = 23;
constexpr int kCompressListedSlots = 20;

// One record's duplicate key, kept in parts beside the line it sorts by.
struct DuplicateLine {
    QByteArray line; // WORKSTATION;STYLE;TITLE;FLAGS;SNR
    QByteArray workstation, style, title, flags, number;
    int recNo = 0;
};

// Sets the table's compression flag for as long as the run lasts, whichever
// way it ends.
class CompressingMark {
public:
    explicit CompressingMark(MusicFinderTable& finder) : m_finder(finder) { m_finder.setCompressing(true); }
    ~CompressingMark() { m_finder.setCompressing(false); }
    CompressingMark(const CompressingMark&) = delete;
    CompressingMark& operator=(const CompressingMark&) = delete;

private:
    MusicFinderTable& m_finder;
};

QByteArray cutBefore(const QByteArray& text, char mark)
{
    const qsizetype at = text.indexOf(mark);
    return at > 0 ? text.left(at) : text;
}

std::vector<int> visibleRecords(const Table& t)
{
    std::vector<int> recs(size_t(t.recordCount()));
    for (int row = 0; row < t.recordCount(); ++row)
        recs[size_t(row)] = t.recNoAt(row);
    return recs;
}

// The run's state: the tables, the progress counter and the pump.
class Compression {
public:
    Compression(MusicFinderTable& finder, foundation::EventPump& pump, CompressView& view)
        : m_finder(finder), m_pump(pump), m_view(view)
    {
    }

    CompressResult run(bool dropUnplaced);

private:
    // Lets waiting events run; false once Exit was asked for.
    bool pumpEvents()
    {
        m_pump.runPending();
        return !m_pump.exitRequested();
    }
    void visit(int every)
    {
        ++m_counter;
        if (m_counter % every == 0)
            m_view.showCompressProgress(m_counter);
    }
    UserMessage failure(const char* key, const Table& t) const
    {
        return UserMessage::alert(QLatin1String(key), QDir::toNativeSeparators(m_finder.tablePath()),
                                  t.errorString());
    }

    bool dropUnplacedRecords(Table& t);
    bool removeBlanksFromTitles(Table& t);
    std::vector<DuplicateLine> duplicateLines(const Table& t);
    bool deleteDuplicates(Table& t, const std::vector<DuplicateLine>& lines);
    bool packAndNumber();
    void reopenShared();

    MusicFinderTable& m_finder;
    foundation::EventPump& m_pump;
    CompressView& m_view;
    CompressResult m_result;
    int m_counter = 0;
    std::array<QByteArray, kCompressModelSlots> m_slots;
};

bool Compression::dropUnplacedRecords(Table& t)
{
    for (int rec : visibleRecords(t)) {
        const QByteArrayView group = t.recordView(rec, fieldGroup);
        if (group == "Unsupported" || group == "Not_found") {
            if (!t.setRecNo(rec) || !t.deleteRecord()) {
                m_result.failure = failure("7991", t);
                return false;
            }
            ++m_result.unplacedDeleted;
        }
        visit(10);
        if (!pumpEvents())
            return false;
    }
    return true;
}

bool Compression::removeBlanksFromTitles(Table& t)
{
    // Taken before editing: a changed title moves its record in title order.
    for (int rec : visibleRecords(t)) {
        const QByteArray title = t.recordValue(rec, fieldTitle);
        if (title.contains(' ')) {
            const QByteArray joined = RemoveSpacesCapitalize(title);
            // A title of blanks alone would be refused as empty; it stays.
            if (!joined.isEmpty()) {
                if (!t.setRecNo(rec) || !t.edit() || !t.setValue(int(fieldTitle), joined) || !t.post()) {
                    m_result.failure = failure("7991", t);
                    t.cancel();
                    return false;
                }
            }
        }
        visit(10);
    }
    return true;
}

std::vector<DuplicateLine> Compression::duplicateLines(const Table& t)
{
    std::vector<DuplicateLine> lines;
    lines.reserve(size_t(t.recordCount()));
    int n = 0;
    for (int rec : visibleRecords(t)) {
        DuplicateLine d;
        d.recNo = rec;
        d.workstation = t.recordValue(rec, fieldWorkstation).toUpper();
        d.style = t.recordValue(rec, fieldStyle).toUpper();
        d.title = t.recordValue(rec, fieldTitle).toUpper();
        d.flags = duplicateFlags(t.recordValue(rec, fieldIntro), t.recordValue(rec, fieldMain),
                                 t.recordValue(rec, fieldInfo));
        d.number = t.recordValue(rec, fieldNumber).toUpper();
        d.line = d.workstation + ';' + d.style + ';' + d.title + ';' + d.flags + ';' + d.number;
        lines.push_back(std::move(d));
        visit(100);
        if (++n % 100 == 0 && !pumpEvents())
            return {};
    }
    // Upper case throughout, so the byte order is an order without case.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const DuplicateLine& a, const DuplicateLine& b) { return a.line < b.line; });
    return lines;
}

bool Compression::deleteDuplicates(Table& t, const std::vector<DuplicateLine>& lines)
{
    t.setIndexName(QLatin1String(kNumberTag));
    const DuplicateLine* before = nullptr;
    QByteArray beforeKey;
    int n = 0;
    for (const DuplicateLine& line : lines) {
        const QByteArray key = line.workstation + ';' + shortTitle(line.title) + ';' + line.style;
        if (before && key == beforeKey) {
            const DuplicateLine* gone;
            if (line.flags.size() == before->flags.size())
                gone = line.title.size() < before->title.size() ? &line : before;
            else
                gone = line.flags.size() < before->flags.size() ? &line : before;
            // Found by its number and confirmed as the record the line was
            // made from: another record sharing the number is never deleted,
            // and one already deleted is not found again.
            if (t.Locate(QLatin1String(kNumberTag), gone->number, LocateOption::CaseInsensitive)
                && t.RecNo() == gone->recNo) {
                if (!t.deleteRecord()) {
                    m_result.failure = failure("7991", t);
                    return false;
                }
                ++m_result.duplicatesDeleted;
            }
        }
        // The line stands for the one before also when its record just went.
        before = &line;
        beforeKey = key;
        visit(10);
        if (++n % 10 == 0 && !pumpEvents())
            return false;
    }
    return true;
}

// Packing needs the table alone; numbering on a table object that orders by
// title only keeps a number order from being re-sorted at every record.
bool Compression::packAndNumber()
{
    m_finder.close();
    Table own(m_finder.tablePath());
    if (!own.open(OpenMode::Exclusive) || !own.addIndexTag(QLatin1String(kTitleTag), "Title")) {
        m_result.failure = failure("7251", own);
        return false;
    }
    own.setIndexName(QLatin1String(kTitleTag));
    if (!own.pack()) {
        m_result.failure = failure("7991", own);
        return false;
    }
    const std::vector<int> order = visibleRecords(own);
    m_view.startCompressProgress(int(order.size()));
    QHash<QByteArray, quint8> codes;
    bool ok = own.beginBulkChange();
    int n = 0;
    for (int rec : order) {
        if (!ok)
            break;
        const QByteArray workstation = own.recordValue(rec, fieldWorkstation).trimmed();
        auto code = codes.constFind(workstation);
        if (code == codes.cend())
            code = codes.insert(workstation, bank::NormalizeModelName(QString::fromLatin1(workstation)));
        m_slots[size_t(*code)] = workstation;
        ok = own.setRecNo(rec) && own.edit() && own.setValue(int(fieldNumber), QByteArray::number(n))
             && own.post();
        ++n;
        if (n % 4 == 0)
            m_view.showCompressProgress(n);
        if (!pumpEvents()) {
            own.closeDiscardingBulk();
            m_result.stoppedByExit = true;
            return false;
        }
    }
    if (!ok || !own.finishBulkAppend()) {
        m_result.failure = failure("7254", own);
        own.closeDiscardingBulk();
        return false;
    }
    own.close();
    return true;
}

void Compression::reopenShared()
{
    if (UserMessage failed = m_finder.open(MusicFinderTable::Access::Shared); !failed.isEmpty()) {
        if (m_result.failure.isEmpty())
            m_result.failure = failed;
        return;
    }
    Table& t = m_finder.table();
    t.setIndexName(QLatin1String(kTitleTag));
    t.setFilterText(R"(Title="*")");
    t.setFiltered(true);
    t.first();
    m_result.records = t.recordCount();
}

CompressResult Compression::run(bool dropUnplaced)
{
    if (!pumpEvents()) {
        m_result.stoppedByExit = true;
        return m_result;
    }
    Table& t = m_finder.table();
    if (!t.isOpen()) {
        if (UserMessage failed = m_finder.open(); !failed.isEmpty()) {
            m_result.failure = failed;
            return m_result;
        }
    }
    // Whatever shows the table waits for the end instead of following every
    // deletion.
    t.DisableControls();
    t.setFiltered(false);
    t.setIndexName(QLatin1String(kTitleTag));
    t.setFilterText(R"(Title="*")");
    t.first();
    m_view.startCompressProgress((dropUnplaced ? 4 : 3) * t.recordCount());

    bool ok = !dropUnplaced || dropUnplacedRecords(t);
    ok = ok && removeBlanksFromTitles(t);
    std::vector<DuplicateLine> lines;
    if (ok) {
        lines = duplicateLines(t);
        ok = !m_pump.exitRequested();
    }
    ok = ok && deleteDuplicates(t, lines);
    t.EnableControls();
    if (ok && packAndNumber()) {
        QList<QByteArray> names;
        for (int slot = 1; slot <= kCompressListedSlots; ++slot) {
            if (!m_slots[size_t(slot)].isEmpty())
                names.append(m_slots[size_t(slot)]);
        }
        m_result.failure = WriteWorkstationList(m_finder.modelListPath(), names);
    }
    if (m_pump.exitRequested())
        m_result.stoppedByExit = true;
    reopenShared();
    return m_result;
}

} // namespace

QByteArray duplicateFlags(const QByteArray& intro, const QByteArray& main, const QByteArray& info)
{
    const auto names = [](const QByteArray& section) { return section != "Not_set" && section != "Off"; };
    QByteArray flags;
    if (names(intro))
        flags += 'I';
    if (names(main))
        flags += 'M';
    if (!info.trimmed().isEmpty())
        flags += 'X';
    return flags;
}

QByteArray shortTitle(const QByteArray& title)
{
    QByteArray cut = cutBefore(title, ',');
    for (char mark : {'(', '-', '/', '+'})
        cut = cutBefore(cut, mark);
    return cut;
}

CompressResult CompressMusicFinder(MusicFinderTable& finder, bool dropUnplaced, foundation::EventPump& pump,
                                   CompressView& view)
{
    const CompressingMark mark(finder);
    return Compression(finder, pump, view).run(dropUnplaced);
}

} // namespace brenkolt::musicfinder
