// Reading a CSV or tab list into the Music Finder table: the checks before
// anything changes, the rows made into records, and the numbering, model
// list and restart after them.

#include "musicfinder/csv_import.h"

#include "bank/keyboard_models.h"
#include "bank/style_catalogue.h"
#include "foundation/settings.h"
#include "foundation/startup_steps.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/style_finder.h"
#include "platform/clock/clock.h"
#include "platform/codepage/codepage.h"
#include "platform/codepage/umlauts.h"
#include "platform/dbf/table.h"
#include "platform/paths/file_names.h"
#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace brenkolt::musicfinder {

using foundation::UserMessage;
using platform::dbf::Table;

namespace {

// Cells 21 to 30 hold what a field reads when no column feeds it; cell 31
// stands for a column beyond the 20 split ones and stays empty.
constexpr int kCsvDefaultBase = 20;
constexpr int kCsvBeyondCell = 31;
constexpr int kCsvCellSlots = 32;

const char* const kCsvDefaults[kCsvSlotCount] = {"Assigned columns incorrectly", "Not_set", "0", "Not_set", "Not_set",
                                                 "",                             "Not_found", "", "Not_set", "Not_set"};

QByteArray withoutChar(QByteArray text, char c)
{
    // Most cells hold none of it: they stay shared rather than copied.
    if (text.contains(c))
        text.replace(c, QByteArray());
    return text;
}

char upperLast(const QByteArray& text)
{
    return text.isEmpty() ? '\0' : char(std::toupper(static_cast<unsigned char>(text.back())));
}

char upperFirst(const QByteArray& text)
{
    return text.isEmpty() ? '\0' : char(std::toupper(static_cast<unsigned char>(text.front())));
}

bool oneOf(char c, const char* set)
{
    return c != '\0' && std::strchr(set, c) != nullptr;
}

void setLast(QByteArray& text, char c)
{
    text[text.size() - 1] = c;
}

QByteArray asciiUpper(QByteArray text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

// A model cell cleaned as every row's is before its name is normalised.
QByteArray cleanedModelCell(const QByteArray& cell)
{
    QByteArray model = withoutChar(withoutChar(cell, ' '), '-');
    if (model.trimmed().compare("TYROS", Qt::CaseInsensitive) == 0)
        model = "Tyros1";
    return model;
}

// The first five digits of a number as the table's Code writes them.
QByteArray fiveDigits(int number)
{
    return (QByteArray("00000") + QByteArray::number(number)).right(5);
}

// The bytes as a field of that width keeps them, trailing blanks dropped. A
// value that fits as it is stays shared rather than copied.
QByteArray fitted(const QByteArray& bytes, MusicFinderField field)
{
    qsizetype n = std::min<qsizetype>(bytes.size(), musicFinderFields()[field].length);
    while (n > 0 && bytes.at(n - 1) == ' ')
        --n;
    return n == bytes.size() ? bytes : bytes.first(n);
}

// What reading the value back from a record of that field gives.
QByteArray stored(const QByteArray& value, MusicFinderField field)
{
    // The rows are read as UTF-8; the table, its grid and the keyboard's
    // *.mfd file hold Windows-1252.
    if (platform::hasHighBytes(value))
        return fitted(platform::toCp1252(QString::fromUtf8(value)), field);
    return fitted(value, field);
}

// How often at most a row goes through the search field, and the waiting
// events run, while the rows are read: often enough to look live.
constexpr qint64 kRowShowIntervalMs = 25;

// Marks the Music Finder table as being built beside for as long as the run
// lasts, whichever way it ends.
class BuildingMark {
public:
    explicit BuildingMark(MusicFinderTable& table) : m_table(table) { m_table.setBuilding(true); }
    ~BuildingMark() { m_table.setBuilding(false); }
    BuildingMark(const BuildingMark&) = delete;
    BuildingMark& operator=(const BuildingMark&) = delete;

private:
    MusicFinderTable& m_table;
};

// One row's record before it is written: the values as the table keeps them.
struct ImportRecord {
    QByteArray values[musicFinderFieldCount];
    QByteArray& operator[](MusicFinderField f) { return values[f]; }
};

class CsvImportRun {
public:
    CsvImportRun(CsvImportOptions& options, const QString& modelFilter, const CsvImportLinks& links)
        : m_options(options), m_links(links), m_view(links.view)
    {
        // The window lists the models as the file writes them ("GENOS",
        // "PSR970"); the rows keep them normalised ("Genos1", "PSRS970").
        const QByteArray filter = modelFilter.toUtf8();
        if (!filter.isEmpty())
            m_modelFilter = asciiUpper(normalizedModelCell(cleanedModelCell(filter)));
    }

    CsvImportResult run();

private:
    CsvImportResult stop(const UserMessage& message, CsvImportView::Owner owner = CsvImportView::Owner::MainWindow)
    {
        if (!message.isEmpty())
            m_view.showMessage(message, owner);
        m_view.unlockMainWindow();
        restoreFields();
        return CsvImportResult::Stopped;
    }
    // The rows passed the search field, which filtered the song list by each;
    // every end gives the user's filter back, or the song grid stays empty.
    void restoreFields()
    {
        if (!m_fieldsKept)
            return;
        m_view.restoreJumpText(m_jumpText);
        m_view.restoreSearchText(m_searchText);
    }
    CsvImportResult stopBuilding(Table& built, const QString& builtPath)
    {
        const UserMessage failed = UserMessage::alert(QStringLiteral("7760"), QDir::toNativeSeparators(builtPath),
                                                      built.errorString());
        built.closeDiscardingBulk();
        QFile::remove(builtPath);
        m_view.hideProgress();
        return stop(failed);
    }

    QByteArray& cell(int slot) { return m_cells[m_cellIndex[slot - 1]]; }
    void splitRow(const QByteArray& line);
    // Why a row is left out, counted for the note at the end.
    enum class RowOutcome { Kept, StyleNotKnown, OtherModel, NoTitleOrStyle };
    RowOutcome importRow(const QByteArray& line, ImportRecord& record);
    void lookUpStyle(ImportRecord& record, const QByteArray& workstationCell, bool& accepted);
    bool writeRecord(Table& built, const ImportRecord& record);
    // A list names few models and styles across many rows: each is worked
    // out once a run (the catalogue stays as it is meanwhile).
    enum class Encoding { Utf8, Latin1 };
    quint8 modelNumber(QByteArrayView name, Encoding encoding);
    const QByteArray& modelOfCell(const QByteArray& cell);
    // The catalogue's answer for a style name, and what a "code*style*group"
    // answer gives the record.
    struct StyleMatch {
        QByteArray candidate;
        QByteArray code, style, group;
    };
    const StyleMatch& styleFor(const QByteArray& style, quint8 model);
    void sections(QByteArray& intro, QByteArray& main);

    CsvImportOptions& m_options;
    const CsvImportLinks& m_links;
    CsvImportView& m_view;
    QString m_searchText;
    QString m_jumpText;
    bool m_fieldsKept = false;
    QByteArray m_modelFilter;
    QList<CsvInfoSource> m_info;
    // The file column of each slot, or 21 to 30 for its default, and the
    // cell it reads: a column beyond the split ones reads an empty cell.
    std::array<int, kCsvSlotCount> m_columns{};
    std::array<int, kCsvSlotCount> m_cellIndex{};
    QByteArray m_cells[kCsvCellSlots];
    QByteArray m_rowText;
    QHash<QByteArray, quint8> m_modelNumbers[2];
    QHash<QByteArray, QByteArray> m_modelCells;
    QHash<std::pair<QByteArray, quint8>, StyleMatch> m_styles;
    QHash<std::pair<QByteArray, QByteArray>, std::pair<QByteArray, QByteArray>> m_sections;
};

quint8 CsvImportRun::modelNumber(QByteArrayView name, Encoding encoding)
{
    QHash<QByteArray, quint8>& known = m_modelNumbers[encoding == Encoding::Utf8 ? 0 : 1];
    // The name's own bytes serve to look it up; only a new one is copied.
    auto found = known.constFind(QByteArray::fromRawData(name.data(), name.size()));
    if (found == known.cend())
        found = known.insert(name.toByteArray(), bank::NormalizeModelName(encoding == Encoding::Utf8
                                                                                ? QString::fromUtf8(name)
                                                                                : QString::fromLatin1(name)));
    return *found;
}

const QByteArray& CsvImportRun::modelOfCell(const QByteArray& cell)
{
    auto found = m_modelCells.constFind(cell);
    if (found == m_modelCells.cend())
        found = m_modelCells.insert(cell, normalizedModelCell(cell));
    return *found;
}

void CsvImportRun::sections(QByteArray& intro, QByteArray& main)
{
    const std::pair<QByteArray, QByteArray> key(intro, main);
    auto found = m_sections.constFind(key);
    if (found == m_sections.cend()) {
        normalizeSections(intro, main);
        found = m_sections.insert(key, {intro, main});
    }
    intro = found->first;
    main = found->second;
}

const CsvImportRun::StyleMatch& CsvImportRun::styleFor(const QByteArray& style, quint8 model)
{
    const std::pair<QByteArray, quint8> key(style, model);
    auto found = m_styles.constFind(key);
    if (found != m_styles.cend())
        return *found;
    StyleMatch match;
    match.candidate = m_links.styles.FindStyleForModel(QString::fromUtf8(style), ModelCode(model)).toUtf8();
    if (const qsizetype first = match.candidate.indexOf('*'); first >= 0) {
        const qsizetype second = match.candidate.indexOf('*', first + 1);
        match.code = stored(match.candidate.left(first), fieldCode);
        match.style = stored(match.candidate.mid(first + 1, second < 0 ? -1 : second - first - 1), fieldStyle);
        match.group = stored(model == 0 ? QByteArray("Unsupported")
                                        : (second < 0 ? QByteArray() : match.candidate.mid(second + 1)),
                             fieldGroup);
    }
    return *m_styles.insert(key, match);
}

void CsvImportRun::splitRow(const QByteArray& line)
{
    m_cells[kCsvBeyondCell].clear();
    // One buffer for every row's text: its room is taken once a run.
    m_rowText.resize(0);
    m_rowText.append(line).append(m_options.CsvSeparator).append(' ');
    const QByteArray& text = m_rowText;
    const int titleCell = m_columns[slotTitle - 1];
    qsizetype from = 0;
    int i = 1;
    for (; i <= kCsvCellCount; ++i) {
        const qsizetype at = text.indexOf(m_options.CsvSeparator, from);
        if (at < 0)
            break;
        QByteArray value = text.mid(from, qMin<qsizetype>(at - from, kCsvCellLength));
        if (i == titleCell)
            value = RemoveSpacesCapitalize(platform::ReplaceUmlauts(value));
        m_cells[i] = std::move(value);
        from = at + 1;
    }
    for (; i <= kCsvCellCount; ++i)
        m_cells[i].clear();
}

// Returns whether the record is to be written, or why not.
CsvImportRun::RowOutcome CsvImportRun::importRow(const QByteArray& line, ImportRecord& record)
{
    splitRow(line);
    bool accepted = m_options.everybody;

    cell(slotTitle) = withoutChar(cell(slotTitle), '\'');
    cell(slotStyle) = withoutChar(cell(slotStyle), ' ');
    {
        QByteArray& tempo = cell(slotTempo);
        tempo = tempo.trimmed();
        if (tempo != "0") {
            qsizetype zeros = 0;
            while (zeros < tempo.size() && tempo[zeros] == '0')
                ++zeros;
            tempo.remove(0, zeros);
        }
    }
    cell(slotGroup) = withoutChar(cell(slotGroup), ' ');
    cell(slotWorkstation) = cleanedModelCell(cell(slotWorkstation));
    cell(slotManufacturer) = withoutChar(cell(slotManufacturer), ' ');
    cell(slotIntro) = withoutChar(cell(slotIntro), ' ').trimmed();
    cell(slotMain) = withoutChar(cell(slotMain).trimmed(), ' ');
    sections(cell(slotIntro), cell(slotMain));

    // A model chosen in the window stands beyond the file's columns: every
    // row reads its text.
    if (cell(slotWorkstation).isEmpty()) {
        const int column = m_columns[slotWorkstation - 1];
        if (column >= 0 && column < m_options.workstationItems.size())
            cell(slotWorkstation) = m_options.workstationItems.at(column).left(40).toUtf8();
    }

    QByteArray title = cell(slotTitle);
    if (title.startsWith('#'))
        title.remove(0, 1);
    title = title.left(40);
    if (m_options.removePunctuation) {
        for (char c : {'-', ',', '.', '!', '?', '&'})
            title = withoutChar(title, c);
    }

    for (QByteArray& value : record.values)
        value.clear();
    record[fieldTitle] = stored(title, fieldTitle);
    record[fieldStyle] = stored(cell(slotStyle), fieldStyle);
    record[fieldTempo] = stored(cell(slotTempo), fieldTempo);
    record[fieldGroup] = stored(m_options.everybody ? QByteArray("Not_found") : cell(slotGroup), fieldGroup);
    record[fieldIntro] = stored(cell(slotIntro), fieldIntro);
    record[fieldMain] = stored(cell(slotMain), fieldMain);

    QByteArray info;
    for (const CsvInfoSource& source : m_info) {
        if (source.column == 0)
            continue;
        const QByteArray& value = source.column <= kCsvCellCount ? m_cells[source.column] : m_cells[kCsvBeyondCell];
        if (value.isEmpty())
            continue;
        if (source.label == "Info")
            info = value;
        else
            info += source.label.trimmed() + ": " + value + '#';
    }
    if (info.contains('#'))
        info.replace('#', QByteArray("\n\r"));
    record[fieldInfo] = stored(info, fieldInfo);

    QByteArray model = modelOfCell(cell(slotWorkstation));
    if (model == "*") {
        // The list made from an *.mfd file names each row's model in its
        // seventh column.
        m_columns[slotWorkstation - 1] = 7;
        m_cellIndex[slotWorkstation - 1] = 7;
        model = m_cells[7];
    }
    cell(slotWorkstation) = model;
    QByteArray workstation = model;
    if (const qsizetype dash = workstation.indexOf('-'); dash >= 0)
        workstation.remove(dash, 1);
    record[fieldWorkstation] = stored(workstation, fieldWorkstation);
    record[fieldManufacturer] = stored(cell(slotManufacturer), fieldManufacturer);
    static const QByteArray firstNumber("0");
    record[fieldNumber] = firstNumber;

    lookUpStyle(record, model, accepted);

    const bool passes = m_modelFilter.isEmpty() || m_modelFilter == asciiUpper(record[fieldWorkstation]);
    const QByteArray& style = record[fieldStyle];
    if (!passes)
        return RowOutcome::OtherModel;
    if (style.contains(':') || style.trimmed().isEmpty() || record[fieldTitle].trimmed().isEmpty())
        return RowOutcome::NoTitleOrStyle;
    const QByteArray& group = record[fieldGroup];
    if ((group == "Unsupported" || group == "Not_found") && !m_options.everybody)
        accepted = false;
    return accepted ? RowOutcome::Kept : RowOutcome::StyleNotKnown;
}

void CsvImportRun::lookUpStyle(ImportRecord& record, const QByteArray& workstationCell, bool& accepted)
{
    const QByteArray style = record[fieldStyle];
    bool isNumber = false;
    const double number = style.toDouble(&isNumber);
    const quint8 cellModel = modelNumber(workstationCell, Encoding::Utf8);
    const StyleMatch* match = isNumber ? nullptr : &styleFor(style, cellModel);
    const QByteArray candidate = match ? match->candidate : style;
    if (candidate.isEmpty())
        return;
    if (!candidate.contains('*')) {
        record[fieldCode] = stored(candidate, fieldCode);
        const quint8 model = modelNumber(record[fieldWorkstation], Encoding::Latin1);
        if (model == 0)
            return;
        const double whole = std::trunc(number);
        // A number no style can have is not found, as an unknown one is.
        const QString answer = (std::isfinite(whole) && whole >= 0 && whole <= 65535)
                                   ? m_links.styles.catalogue().FindStyleByNumberOrName(quint16(whole), model,
                                                                                        &m_links.styles)
                                   : QStringLiteral("Not_found ()");
        const QByteArray result = answer.toUtf8();
        if (const qsizetype open = result.indexOf('('); open >= 0) {
            const qsizetype close = result.indexOf(')', open);
            record[fieldGroup] = stored(result.left(open), fieldGroup);
            record[fieldStyle] = stored(result.mid(open + 1, close < 0 ? -1 : close - open - 1), fieldStyle);
        } else {
            const qsizetype bracket = result.indexOf('[');
            const qsizetype close = result.indexOf(']', bracket);
            record[fieldStyle] = stored(bracket < 0 ? result : result.left(bracket), fieldStyle);
            record[fieldGroup] =
                stored(bracket < 0 ? QByteArray() : result.mid(bracket + 1, close < 0 ? -1 : close - bracket - 1), fieldGroup);
            record[fieldCode] = fiveDigits(int(whole));
        }
        accepted = true;
        return;
    }
    // Only a name's answer holds a '*': a number is never looked up by name.
    record[fieldCode] = match->code;
    record[fieldStyle] = match->style;
    record[fieldGroup] = match->group;
    accepted = true;
}

bool CsvImportRun::writeRecord(Table& built, const ImportRecord& record)
{
    if (!built.append())
        return false;
    for (int f = 0; f < musicFinderFieldCount; ++f) {
        if (!built.setValue(f, record.values[f]))
            return false;
    }
    return built.post();
}

CsvImportResult CsvImportRun::run()
{
    MusicFinderTable& table = m_links.table;
    if (const UserMessage bad = table.checkFolder(); !bad.isEmpty())
        return stop(bad, CsvImportView::Owner::MusicFinder);
    // What a run stopped by a crash left goes before this one builds anew.
    table.settleReplacement();
    const BuildingMark building(table);
    m_searchText = m_view.searchText();
    m_jumpText = m_view.jumpText();
    m_fieldsKept = true;
    m_info = parseInfoSources(m_options.CsvPresetValues, m_options.CsvFieldContent);

    if (!m_options.replace && !table.tableExists()) {
        if (!m_view.ask(UserMessage{QStringLiteral("2424"), {}, {}, {}, UserMessage::Kind::Question})) {
            m_view.unlockMainWindow();
            return CsvImportResult::Stopped;
        }
        m_options.replace = true;
    }

    m_view.lockForImport();
    QList<QByteArray> lines;
    QString readError;
    switch (readCsvLines(m_options.SelectedFile, CsvBlankLines::Skip, lines, readError)) {
    case CsvReadStatus::CannotOpen:
        return stop(UserMessage::alert(QStringLiteral("2265"), QDir::toNativeSeparators(m_options.SelectedFile)));
    case CsvReadStatus::ReadError:
        return stop(UserMessage::alert(readError + QStringLiteral(" ()")));
    case CsvReadStatus::Read:
        break;
    }

    for (int slot = 1; slot <= kCsvSlotCount; ++slot) {
        const int column = m_options.CsvColumnMap[slot - 1];
        m_columns[slot - 1] = column == 0 ? kCsvDefaultBase + slot : column;
        m_cellIndex[slot - 1] =
            column == 0 ? kCsvDefaultBase + slot : (column >= 1 && column <= kCsvCellCount ? column : kCsvBeyondCell);
        m_cells[kCsvDefaultBase + slot] = kCsvDefaults[slot - 1];
    }

    const QString bankFolder = m_links.settings.setup.bankFolder;
    if (bankFolder.contains(QLatin1String(foundation::kUnsetMark))
        || bankFolder.contains(QLatin1String(foundation::kUnselected)))
        return stop(UserMessage::note(QStringLiteral("2225")));
    // The file is checked again before anything changes, so a list that went
    // meanwhile stops the run with the table as it was.
    if (!QFileInfo::exists(m_options.SelectedFile))
        return stop(UserMessage::alert(QStringLiteral("2928"), QDir::toNativeSeparators(m_options.SelectedFile)));

    m_view.hideGrids();
    table.close();
    // The records are built in a table beside the old one, which takes its
    // place only once it is complete: any stop on the way leaves the old
    // table as it was.
    const QString target = table.tablePath();
    const QString builtPath = table.builtTablePath();
    QFile::remove(builtPath);
    QString error;
    bool started = false;
    if (m_options.replace || !QFileInfo::exists(target)) {
        started = Table::createTable(builtPath, musicFinderFields(), &error);
    } else {
        QFile old(target);
        started = old.copy(builtPath);
        if (!started)
            error = old.errorString();
    }
    Table built;
    built.setFilePath(builtPath);
    if (!started || !built.open(platform::dbf::OpenMode::Exclusive)) {
        QFile::remove(builtPath);
        return stop(UserMessage::alert(QStringLiteral("7760"), QDir::toNativeSeparators(builtPath),
                                       error.isEmpty() ? built.errorString() : error));
    }
    built.setIndexName(QLatin1String(kPhysicalOrderIndex));
    if (!built.beginBulkChange())
        return stopBuilding(built, builtPath);

    m_view.setProgressMaximum(int(lines.size()));
    // Each row passes through the search field, whose change handling filters
    // the song list, and the events waiting meanwhile run; both at most once
    // an interval and at the last row, which leaves what the field and the
    // window show at the end as it would be after every row.
    platform::Clock& clock = m_links.clock ? *m_links.clock : platform::systemClock();
    qint64 shownAt = clock.nowMs() - kRowShowIntervalMs;
    ImportRecord record;
    int kept = 0;
    int styleNotKnown = 0;
    int otherModel = 0;
    int noTitleOrStyle = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qint64 now = clock.nowMs();
        if (now - shownAt >= kRowShowIntervalMs || i + 1 == lines.size()) {
            shownAt = now;
            if (m_links.pumpEvents)
                m_links.pumpEvents();
            m_view.showRowInSearchField(QString::fromUtf8(asciiUpper(lines.at(i))));
        }
        if ((i + 1) % 4 == 0)
            m_view.setProgress(int(i + 1));
        switch (importRow(lines.at(i), record)) {
        case RowOutcome::Kept:
            if (!writeRecord(built, record))
                return stopBuilding(built, builtPath);
            ++kept;
            break;
        case RowOutcome::StyleNotKnown:
            ++styleNotKnown;
            break;
        case RowOutcome::OtherModel:
            ++otherModel;
            break;
        case RowOutcome::NoTitleOrStyle:
            ++noTitleOrStyle;
            break;
        }
    }
    // A run that keeps no row changes nothing and says why, in either mode:
    // replacing would empty the Music Finder, and attaching nothing would
    // restart the program as if the list had been taken.
    if (kept == 0) {
        built.closeDiscardingBulk();
        QFile::remove(builtPath);
        m_view.hideProgress();
        const QString list = QDir::toNativeSeparators(m_options.SelectedFile);
        return stop(lines.size() <= 1 ? UserMessage::alert(QStringLiteral("7762"), list)
                                      : UserMessage::alert(QStringLiteral("7763"), list,
                                                           QString::number(lines.size() - 1)));
    }

    QList<QByteArray> workstations;
    const int count = built.physicalRecordCount();
    workstations.reserve(count);
    for (int rec = 1; rec <= count; ++rec) {
        if (!built.isDeleted(rec))
            workstations.append(built.recordView(rec, fieldWorkstation).toByteArray());
    }
    const QList<QByteArray> models = distinctModels(workstations);

    m_view.setProgressMaximum(built.recordCount());
    int unmatched = 0;
    int n = 0;
    for (int rec = 1; rec <= count; ++rec) {
        if (built.isDeleted(rec))
            continue;
        if (!built.setRecordValue(rec, fieldNumber, QByteArray::number(n)))
            return stopBuilding(built, builtPath);
        if (n % 4 == 0)
            m_view.setProgress(n);
        ++n;
        if (modelNumber(built.recordView(rec, fieldWorkstation), Encoding::Latin1) == 0
            && !built.setRecordValue(rec, fieldGroup, "Unsupported"))
            return stopBuilding(built, builtPath);
        const QByteArray group = stored(built.recordView(rec, fieldGroup).toByteArray(), fieldGroup);
        if (group == "Unsupported" || group == "Not_found")
            ++unmatched;
    }
    // The engine keeps its index tags in memory only: the Music Finder sorts
    // the new table when it opens it.
    if (!built.finishBulkAppend())
        return stopBuilding(built, builtPath);
    built.close();
    const MusicFinderTable::Replacement replaced = table.replaceByBuilt(models, "7761");
    m_view.hideProgress();
    if (!replaced.replaced)
        return stop(replaced.failure);
    if (!replaced.failure.isEmpty())
        m_view.showMessage(replaced.failure, CsvImportView::Owner::MainWindow);

    // Rows left out are counted by their reason; a list that lost rows
    // without a word would look complete.
    if (styleNotKnown + otherModel + noTitleOrStyle != 0)
        m_view.showMessage(UserMessage::note(QStringLiteral("7764"), QString::number(styleNotKnown),
                                             QString::number(otherModel), QString::number(noTitleOrStyle)),
                           CsvImportView::Owner::MainWindow);
    if (unmatched != 0)
        m_view.showMessage(UserMessage::alert(QStringLiteral("2266"), QString::number(unmatched)),
                           CsvImportView::Owner::MainWindow);
    else if (m_links.settings.setup.beep)
        m_view.beep();

    m_view.unlockMainWindow();
    m_view.restoreJumpText(m_jumpText);
    m_view.hideProgramWindows();
    m_view.restoreSearchText(m_searchText);
    QFile marker(m_links.programDir + QLatin1String(foundation::kRestartMarker));
    if (marker.open(QIODevice::WriteOnly))
        marker.close();
    m_view.runExit();
    return CsvImportResult::Restarting;
}

} // namespace

CsvReadStatus readCsvLines(const QString& path, CsvBlankLines blank, QList<QByteArray>& lines, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return CsvReadStatus::CannotOpen;
    }
    QByteArray line;
    bool lineFull = false;
    auto finishLine = [&] {
        while (!line.isEmpty() && (line.back() == '\r' || line.back() == '\n'))
            line.chop(1);
        if (blank == CsvBlankLines::Keep || !line.trimmed().isEmpty())
            lines.append(platform::hasHighBytes(line) ? platform::fromUtf8OrCp1252(line).toUtf8() : line);
        line.clear();
        lineFull = false;
    };
    char buffer[4096];
    bool pending = false;
    for (;;) {
        const qint64 n = file.readLine(buffer, sizeof buffer);
        if (n <= 0) {
            if (n < 0 && !file.atEnd()) {
                error = file.errorString();
                return CsvReadStatus::ReadError;
            }
            break;
        }
        pending = true;
        const bool ends = buffer[n - 1] == '\n';
        if (!lineFull) {
            line.append(buffer, qsizetype(ends ? n - 1 : n));
            if (line.size() > kCsvLineLength) {
                line.truncate(kCsvLineLength);
                lineFull = true;
            }
        }
        if (ends) {
            finishLine();
            pending = false;
        }
    }
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return CsvReadStatus::ReadError;
    }
    if (pending)
        finishLine();
    return CsvReadStatus::Read;
}

QList<CsvInfoSource> parseInfoSources(QString columns, QString labels)
{
    QList<CsvInfoSource> sources;
    auto takeFront = [](QString& list) {
        const qsizetype comma = list.indexOf(QLatin1Char(','));
        QString front = comma < 0 ? list : list.left(comma);
        list = comma < 0 ? QString() : list.mid(comma + 1);
        return front;
    };
    for (int entry = 1; entry <= 6; ++entry) {
        const QString value = takeFront(columns);
        CsvInfoSource source;
        // A number that is none reads as no column.
        source.column = qBound(0, value.trimmed().toInt(), 1000);
        source.label = takeFront(labels).left(5).toUtf8();
        sources.append(source);
        if (value.isEmpty())
            break;
    }
    return sources;
}

QByteArray RemoveSpacesCapitalize(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    bool raise = false;
    for (char c : text) {
        if (c == ' ') {
            raise = true;
            continue;
        }
        if (raise && c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        raise = false;
        out.append(c);
    }
    return out;
}

namespace {

QByteArray withLast(const char* head, char last)
{
    QByteArray text(head);
    text.append(last);
    return text;
}

} // namespace

void normalizeSections(QByteArray& intro, QByteArray& main)
{
    // Each rule sees the cell's first and last letter as it came and works
    // on what the rules before it left.
    const char introFirst = upperFirst(intro);
    const char introLast = upperLast(intro);
    if (introFirst == 'I' && oneOf(introLast, "123"))
        intro = withLast("Intro_", introLast);
    if (introFirst == 'I' && oneOf(introLast, "ABCD"))
        intro = withLast("Var_", introLast);
    if (introFirst == 'E' && oneOf(introLast, "ABC"))
        setLast(intro, char('1' + (introLast - 'A')));
    // A fill-in before the song starts its main variation; D gives B.
    if (introFirst == 'F' && oneOf(introLast, "ABCD"))
        intro = withLast("Main_", introLast == 'D' ? 'B' : introLast);
    if (!oneOf(introFirst, "IMFBE"))
        intro = "Off";

    const char mainFirst = upperFirst(main);
    const char mainLast = upperLast(main);
    if ((mainFirst == 'I' || mainFirst == 'E') && oneOf(mainLast, "ABC"))
        setLast(main, char('1' + (mainLast - 'A')));
    if (!oneOf(mainFirst, "IMFBE"))
        main = "Off";

    for (QByteArray* cell : {&intro, &main}) {
        const char last = upperLast(*cell);
        if (oneOf(last, "ABCD")) {
            cell->chop(1);
            cell->append('_').append(last);
        }
    }
    for (QByteArray* cell : {&intro, &main}) {
        const char last = upperLast(*cell);
        if (oneOf(last, "1234")) { // digits, not a text key
            cell->chop(1);
            cell->append('_').append(last);
        }
        if (cell->contains("__"))
            cell->replace("__", "_");
    }
}

QByteArray normalizedModelCell(const QByteArray& cell)
{
    const QByteArray upper = asciiUpper(withoutChar(cell, ' '));
    QByteArray model = upper;
    if (upper.contains("GENOS"))
        model = "Genos1";
    if (upper.contains("GENOS2"))
        model = "Genos2";
    if (upper.contains("GENOS1"))
        model = "Genos1";
    for (char n = '1'; n <= '5'; ++n) {
        if (upper.contains(QByteArray("TYROS") + n))
            model = QByteArray("Tyros") + n;
    }
    if (model.contains("PSR") && (model.size() < 4 || model[3] != 'S'))
        model.insert(3, 'S');
    return model;
}

CsvImportResult ImportMusicFinderCsv(CsvImportOptions& options, const QString& ModelFilter, const CsvImportLinks& links)
{
    CsvImportRun run(options, ModelFilter, links);
    return run.run();
}

} // namespace brenkolt::musicfinder
