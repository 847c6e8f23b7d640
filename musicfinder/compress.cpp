// The Music Finder's compression: decided over the program's table object,
// which it leaves unchanged, and built once, beside it, by a table object of
// its own.

#include "musicfinder/compress.h"

#include "bank/keyboard_models.h"
#include "foundation/event_pump.h"
#include "musicfinder/csv_import.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/workstation_list.h"
#include "platform/dbf/table.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace brenkolt::musicfinder {

using foundation::UserMessage;
using platform::dbf::LocateOption;
using platform::dbf::OpenMode;
using platform::dbf::Table;

namespace {

// One slot per model code (0: a name that matches no model).
constexpr int kCompressModelSlots = 23;

// One record's duplicate key: the line WORKSTATION;STYLE;TITLE;FLAGS;SNR it
// sorts by, held in one shared buffer, and where its parts lie in it.
struct DuplicateLine {
    qsizetype at = 0;
    int length = 0;
    int workstationLength = 0, styleLength = 0, titleLength = 0, flagsLength = 0;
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

char asciiUpperCase(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

QByteArray cutBefore(const QByteArray& text, char mark)
{
    const qsizetype at = text.indexOf(mark);
    return at > 0 ? text.left(at) : text;
}

// The run's state: the tables, the progress counter and the pump.
//
// The records to delete are only marked while the run decides, and deleted
// together when the table is packed: deleting them one by one would write the
// file and shift the table's rows at each. A marked record counts as deleted
// from the moment it is marked: no later step sees it.
class Compression {
public:
    Compression(MusicFinderTable& finder, foundation::EventPump& pump, CompressView& view, BuildStop stop)
        : m_finder(finder), m_pump(pump), m_view(view)
    {
        if (stop)
            m_stop = [this, stop](BuildStep step) { return m_stopped = stop(step); };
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

    // The rows in the table's current order, marked ones left out.
    std::vector<int> rowsLeft(const Table& t) const
    {
        std::vector<int> recs;
        recs.reserve(size_t(t.recordCount()));
        for (int row = 0; row < t.recordCount(); ++row) {
            const int rec = t.recNoAt(row);
            if (!m_gone[size_t(rec)])
                recs.push_back(rec);
        }
        return recs;
    }
    // The first record with this number that is not marked, made current.
    bool locateNumber(Table& t, QByteArrayView number) const
    {
        bool found = t.Locate(QLatin1String(kNumberTag), number, LocateOption::CaseInsensitive);
        while (found && m_gone[size_t(t.RecNo())])
            found = t.next() && QByteArrayView(t.value(int(fieldNumber))).compare(number, Qt::CaseInsensitive) == 0;
        return found;
    }

    // A record's title as the run has made it.
    QByteArrayView titleOf(const Table& t, int rec) const
    {
        const QByteArray& made = m_titles[size_t(rec)];
        return made.isEmpty() ? t.recordView(rec, fieldTitle) : QByteArrayView(made);
    }

    bool dropUnplacedRecords(Table& t);
    void removeBlanksFromTitles(const Table& t);
    std::vector<int> titleOrder(const Table& t) const;
    void collectDuplicateLines(const Table& t, const std::vector<int>& recs);
    bool deleteDuplicates(Table& t);
    bool buildAndReplace(const std::vector<int>& titleOrder);
    void reopenShared();

    MusicFinderTable& m_finder;
    foundation::EventPump& m_pump;
    CompressView& m_view;
    CompressResult m_result;
    int m_counter = 0;
    // The name each model's records use (the last in title order), and the
    // names that match no model, each once, as they come.
    std::array<QByteArray, kCompressModelSlots> m_slots;
    QList<QByteArray> m_otherNames;
    std::vector<DuplicateLine> m_lines;
    QByteArray m_lineText;
    // By physical record number: set to be deleted, and a title without its
    // blanks (empty when the title stays).
    std::vector<bool> m_gone;
    std::vector<QByteArray> m_titles;
    // A test stopped the run after a write, as a crash would.
    BuildStop m_stop;
    bool m_stopped = false;
};

bool Compression::dropUnplacedRecords(Table& t)
{
    for (int rec : rowsLeft(t)) {
        const QByteArrayView group = t.recordView(rec, fieldGroup);
        if (group == "Unsupported" || group == "Not_found") {
            m_gone[size_t(rec)] = true;
            ++m_result.unplacedDeleted;
        }
        visit(10);
        if (!pumpEvents())
            return false;
    }
    return true;
}

void Compression::removeBlanksFromTitles(const Table& t)
{
    for (int rec : rowsLeft(t)) {
        const QByteArrayView title = t.recordView(rec, fieldTitle);
        if (title.contains(' ')) {
            const QByteArray joined = RemoveSpacesCapitalize(title.toByteArray());
            // A title of blanks alone would be refused as empty; it stays.
            if (!joined.isEmpty())
                m_titles[size_t(rec)] = joined;
        }
        visit(10);
    }
}

// The records left in title order with their new titles: as the table's
// Title order sorts them, by the blank-padded bytes, then by record number.
// The table's order holds for the titles that stay; the few changed ones are
// sorted alone and merged in.
std::vector<int> Compression::titleOrder(const Table& t) const
{
    std::vector<int> kept;
    std::vector<int> changed;
    for (int rec : rowsLeft(t))
        (m_titles[size_t(rec)].isEmpty() ? kept : changed).push_back(rec);
    if (changed.empty())
        return kept;
    const auto less = [&](int a, int b) {
        const QByteArrayView ta = titleOf(t, a);
        const QByteArrayView tb = titleOf(t, b);
        const qsizetype n = std::min(ta.size(), tb.size());
        if (const int c = std::memcmp(ta.data(), tb.data(), size_t(n)); c != 0)
            return c < 0;
        // The shorter title is padded with blanks.
        for (qsizetype i = n; i < ta.size(); ++i) {
            if (ta[i] != ' ')
                return quint8(ta[i]) < quint8(' ');
        }
        for (qsizetype i = n; i < tb.size(); ++i) {
            if (tb[i] != ' ')
                return quint8(' ') < quint8(tb[i]);
        }
        return a < b;
    };
    std::sort(changed.begin(), changed.end(), less);
    std::vector<int> order;
    order.reserve(kept.size() + changed.size());
    std::merge(kept.begin(), kept.end(), changed.begin(), changed.end(), std::back_inserter(order), less);
    return order;
}

void Compression::collectDuplicateLines(const Table& t, const std::vector<int>& recs)
{
    m_lines.clear();
    m_lines.reserve(recs.size());
    m_lineText.clear();
    m_lineText.reserve(qsizetype(recs.size()) * 48);
    const auto add = [this](QByteArrayView part) {
        const qsizetype from = m_lineText.size();
        m_lineText.append(part);
        char* p = m_lineText.data() + from;
        for (qsizetype i = 0; i < part.size(); ++i)
            p[i] = asciiUpperCase(p[i]);
        return int(part.size());
    };
    int n = 0;
    for (int rec : recs) {
        DuplicateLine d;
        d.recNo = rec;
        d.at = m_lineText.size();
        d.workstationLength = add(t.recordView(rec, fieldWorkstation));
        m_lineText.append(';');
        d.styleLength = add(t.recordView(rec, fieldStyle));
        m_lineText.append(';');
        d.titleLength = add(titleOf(t, rec));
        m_lineText.append(';');
        d.flagsLength = add(duplicateFlags(t.recordView(rec, fieldIntro), t.recordView(rec, fieldMain),
                                           t.recordView(rec, fieldInfo)));
        m_lineText.append(';');
        add(t.recordView(rec, fieldNumber));
        d.length = int(m_lineText.size() - d.at);
        m_lines.push_back(d);
        visit(100);
        if (++n % 100 == 0 && !pumpEvents())
            return;
    }
    // Upper case throughout, so the byte order is an order without case.
    const char* text = m_lineText.constData();
    std::stable_sort(m_lines.begin(), m_lines.end(), [text](const DuplicateLine& a, const DuplicateLine& b) {
        return std::string_view(text + a.at, size_t(a.length)) < std::string_view(text + b.at, size_t(b.length));
    });
}

bool Compression::deleteDuplicates(Table& t)
{
    t.setIndexName(QLatin1String(kNumberTag));
    const char* text = m_lineText.constData();
    const auto part = [text](const DuplicateLine& d, int from, int length) {
        return QByteArrayView(text + d.at + from, length);
    };
    const auto title = [&](const DuplicateLine& d) {
        return part(d, d.workstationLength + d.styleLength + 2, d.titleLength);
    };
    const auto number = [&](const DuplicateLine& d) {
        const int from = d.workstationLength + d.styleLength + d.titleLength + d.flagsLength + 4;
        return part(d, from, d.length - from);
    };
    const DuplicateLine* before = nullptr;
    QByteArray key, beforeKey;
    int n = 0;
    for (const DuplicateLine& line : m_lines) {
        key.clear();
        key += part(line, 0, line.workstationLength);
        key += ';';
        key += shortTitle(title(line).toByteArray());
        key += ';';
        key += part(line, line.workstationLength + 1, line.styleLength);
        if (before && key == beforeKey) {
            const DuplicateLine* gone;
            if (line.flagsLength == before->flagsLength)
                gone = line.titleLength < before->titleLength ? &line : before;
            else
                gone = line.flagsLength < before->flagsLength ? &line : before;
            // Found by its number and confirmed as the record the line was
            // made from: another record sharing the number is never deleted,
            // and one already deleted is not found again.
            if (locateNumber(t, number(*gone)) && t.RecNo() == gone->recNo) {
                m_gone[size_t(gone->recNo)] = true;
                ++m_result.duplicatesDeleted;
            }
        }
        // The line stands for the one before also when its record just went.
        before = &line;
        std::swap(key, beforeKey);
        visit(10);
        if (++n % 10 == 0 && !pumpEvents())
            return false;
    }
    return true;
}

// The new table is built once, beside the old one, and takes its place with
// the workstation list: at any moment the folder holds the old table and list
// or the new ones. A table object of its own without tags holds the changes
// in memory: the records keep their physical order in the packed file, so
// the title order taken before is still the title order, and numbering them
// re-sorts no order at each one.
bool Compression::buildAndReplace(const std::vector<int>& titleOrder)
{
    m_finder.close();
    Table own(m_finder.tablePath());
    if (!own.open(OpenMode::Exclusive)) {
        m_result.failure = failure("7251", own);
        return false;
    }
    std::vector<int> gone;
    for (int rec = 1; rec < int(m_gone.size()); ++rec) {
        if (m_gone[size_t(rec)])
            gone.push_back(rec);
    }
    bool ok = own.beginBulkChange() && own.deleteRecords(gone);
    for (int rec = 1; ok && rec < int(m_titles.size()); ++rec) {
        if (!m_titles[size_t(rec)].isEmpty() && !m_gone[size_t(rec)])
            ok = own.setRecordValue(rec, int(fieldTitle), m_titles[size_t(rec)]);
    }
    m_view.startCompressProgress(int(titleOrder.size()));
    // A table names few models: each one's code is worked out once.
    std::vector<std::pair<QByteArray, quint8>> codes;
    const auto codeOf = [&codes](QByteArrayView name) {
        for (const auto& [known, code] : codes) {
            if (known == name)
                return code;
        }
        codes.emplace_back(name.toByteArray(), bank::NormalizeModelName(QString::fromLatin1(name)));
        return codes.back().second;
    };
    int n = 0;
    for (int rec : titleOrder) {
        if (!ok)
            break;
        const QByteArrayView workstation = own.recordView(rec, fieldWorkstation).trimmed();
        const quint8 code = codeOf(workstation);
        if (code == 0) {
            if (!workstation.isEmpty() && !m_otherNames.contains(workstation))
                m_otherNames.append(workstation.toByteArray());
        } else if (m_slots[size_t(code)] != workstation) {
            m_slots[size_t(code)] = workstation.toByteArray();
        }
        ok = own.setRecordValue(rec, int(fieldNumber), QByteArray::number(n));
        ++n;
        if (n % 4 == 0)
            m_view.showCompressProgress(n);
        if (!pumpEvents()) {
            own.closeDiscardingBulk();
            m_result.stoppedByExit = true;
            return false;
        }
    }
    const QString built = m_finder.builtTablePath();
    if (!ok || !own.writePackedCopy(built)) {
        m_result.failure = failure("7991", own);
        own.closeDiscardingBulk();
        QFile::remove(built);
        return false;
    }
    own.closeDiscardingBulk();
    if (m_stop && m_stop(BuildStep::TableBuilt))
        return false;
    // Every model a record uses stays on the list, or the model filter could
    // no longer reach its records.
    QList<QByteArray> names;
    for (int slot = 1; slot < kCompressModelSlots; ++slot) {
        if (!m_slots[size_t(slot)].isEmpty())
            names.append(m_slots[size_t(slot)]);
    }
    names += m_otherNames;
    m_result.failure = m_finder.replaceByBuilt(names, "7991", m_stop).failure;
    return true;
}

void Compression::reopenShared()
{
    // Order and filter chosen while the table is closed are applied once, as
    // it opens.
    Table& t = m_finder.table();
    m_finder.close();
    t.setIndexName(QLatin1String(kTitleTag));
    t.setFilterText(R"(Title="*")");
    t.setFiltered(true);
    if (UserMessage failed = m_finder.open(MusicFinderTable::Access::Shared); !failed.isEmpty()) {
        if (m_result.failure.isEmpty())
            m_result.failure = failed;
        return;
    }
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
    m_gone.assign(size_t(t.physicalRecordCount()) + 1, false);
    m_titles.assign(size_t(t.physicalRecordCount()) + 1, QByteArray());
    // Whatever shows the table waits for the end instead of following every
    // change.
    t.DisableControls();
    t.setFiltered(false);
    if (t.indexName().compare(QLatin1String(kTitleTag), Qt::CaseInsensitive) != 0)
        t.setIndexName(QLatin1String(kTitleTag));
    t.setFilterText(R"(Title="*")");
    t.first();
    m_view.startCompressProgress((dropUnplaced ? 4 : 3) * t.recordCount());

    bool ok = !dropUnplaced || dropUnplacedRecords(t);
    std::vector<int> order;
    if (ok) {
        removeBlanksFromTitles(t);
        // Titles change no more from here: the title order is taken now.
        order = titleOrder(t);
        collectDuplicateLines(t, order);
        ok = !m_pump.exitRequested();
    }
    ok = ok && deleteDuplicates(t);
    std::erase_if(order, [this](int rec) { return bool(m_gone[size_t(rec)]); });
    t.EnableControls();
    if (ok)
        buildAndReplace(order);
    if (m_stopped)
        return m_result;
    if (m_pump.exitRequested())
        m_result.stoppedByExit = true;
    reopenShared();
    return m_result;
}

} // namespace

QByteArray duplicateFlags(QByteArrayView intro, QByteArrayView main, QByteArrayView info)
{
    const auto names = [](QByteArrayView section) { return section != "Not_set" && section != "Off"; };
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
                                   CompressView& view, const BuildStop& stop)
{
    // What a run stopped by a crash left goes before this one builds anew.
    finder.settleReplacement();
    const CompressingMark mark(finder);
    return Compression(finder, pump, view, stop).run(dropUnplaced);
}

} // namespace brenkolt::musicfinder
