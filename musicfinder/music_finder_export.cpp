// The backup CSV and the tab-separated Music Finder list, line by line.

#include "musicfinder/music_finder_export.h"

#include "musicfinder/music_finder_table.h"
#include "musicfinder/record_marks.h"
#include "platform/dbf/table.h"
#include "platform/paths/whole_file.h"

namespace brenkolt::musicfinder {

namespace {

constexpr char kExportLineEnd[] = "\r\n";

QByteArray fieldOf(const platform::dbf::Table& table, int recNo, int field)
{
    return table.recordView(recNo, field).toByteArray();
}

} // namespace

ExportFilterLabels exportFilterLabels(const QString& filterText)
{
    ExportFilterLabels labels;
    // " and " rather than "and", so that a title pattern such as "Band*" is
    // not taken for the joint.
    const qsizetype joint = filterText.indexOf(QLatin1String(" and "));
    // The + 1 keeps the blank in front of "and". Without a joint the title stays empty, and a
    // filter on the title alone appears whole as the workstation text.
    if (joint >= 0)
        labels.title = filterText.left(joint + 1);
    const qsizetype workstation = filterText.indexOf(QLatin1String("Workstation"));
    labels.workstation = workstation >= 0 ? filterText.mid(workstation) : filterText;
    return labels;
}

// Nine columns in the order in which appendBackupCsvLine adds the fields, Info last; the two have
// to change together.
QByteArray backupCsvHeader()
{
    return "Title;Style;Tempo;Group;Intro;Main;Workstation;Manufactur;Info";
}

// Twelve columns, matched one by one by the values in tabListLine. The padding blanks, as in the
// genre column, are part of the text.
QByteArray tabListHeader()
{
    return "Number\tGenre    \tMusic         \tStyle    \tTimeSig\tTempo\tKeywords\tFavorites\tSearch 1\tSearch 2"
           "\tIntro\tSection";
}

QByteArray convertedInfo(QByteArray info)
{
    // The order matters: the blank after a stored "#" goes first, so a "#" made from a line break
    // keeps the blank behind it.
    info.replace("# ", "#");
    info.replace("\n\r", "#");
    return info.trimmed();
}

QString tabSectionLabel(const QString& value)
{
    if (value.trimmed().isEmpty() || value == QLatin1String("Not_set"))
        return QStringLiteral("Off");
    // "Fill-IN-A" becomes "Main A", "Break" becomes "Off" and "Intro_1" becomes "Intro 1". These
    // replacements ignore letter case, while "Not_set" above is compared exactly.
    QString label = value;
    label.replace(QLatin1String("Fill-IN-"), QLatin1String("Main "), Qt::CaseInsensitive);
    label.replace(QLatin1String("Break"), QLatin1String("Off"), Qt::CaseInsensitive);
    label.replace(QLatin1String("_"), QLatin1String(" "), Qt::CaseInsensitive);
    return label;
}

namespace {

// Appends the backup line of a record straight to the file's bytes, so that
// a walk over a large table makes no line of its own.
void appendBackupCsvLine(QByteArray& out, const platform::dbf::Table& table, int recNo)
{
    for (int field : {fieldTitle, fieldStyle, fieldTempo, fieldGroup, fieldIntro, fieldMain, fieldWorkstation,
                      fieldManufacturer}) {
        out += table.recordView(recNo, field);
        out += ';';
    }
    const QByteArrayView info = table.recordView(recNo, fieldInfo);
    // The test covers the cases convertedInfo changes, so other texts are appended without a copy.
    // A new rule there needs its condition here.
    if (info.contains("# ") || info.contains("\n\r") || info.trimmed().size() != info.size())
        out += convertedInfo(info.toByteArray());
    else
        out += info;
    out += ';';
}

} // namespace

QByteArray backupCsvLine(const platform::dbf::Table& table, int recNo)
{
    QByteArray line;
    appendBackupCsvLine(line, table, recNo);
    return line;
}

QByteArray tabListLine(const platform::dbf::Table& table, int recNo, int number)
{
    auto label = [&](int field) {
        return tabSectionLabel(QString::fromLatin1(fieldOf(table, recNo, field))).toLatin1();
    };
    // The genre, time signature, keywords, favorites and search columns are fixed texts, the same
    // for each record. Every value gets a tab behind it, the last one too.
    const QList<QByteArray> values{QByteArray::number(number),
                                   "ANY",
                                   fieldOf(table, recNo, fieldTitle),
                                   fieldOf(table, recNo, fieldStyle),
                                   "0/ 0",
                                   fieldOf(table, recNo, fieldTempo),
                                   QByteArray(),
                                   "No",
                                   "No",
                                   "No",
                                   label(fieldIntro),
                                   label(fieldMain)};
    QByteArray line;
    for (const QByteArray& v : values)
        line += v + '\t';
    return line;
}

// Builds the whole text in memory and writes it in one go after the walk. state.requested is not
// looked at here, so the caller has to test it first. On success only written and lines are set,
// and the message is left alone.
TextExportOutcome writeMusicFinderText(const platform::dbf::Table& table, const RowMarks& marks,
                                       const MusicFinderExportState& state, const QString& path,
                                       const TextExportHooks& hooks)
{
    TextExportOutcome outcome;
    platform::WholeFileWriter file;
    if (!file.open(path)) {
        outcome.message = foundation::UserMessage::alert(QStringLiteral("7209"), path, file.errorString());
        return outcome;
    }
    QByteArray bytes = (state.backup ? backupCsvHeader() : tabListHeader()) + kExportLineEnd;
    const bool onlyMarked = !state.backup && marks.count() > 0;
    const int rows = table.recordCount();
    int walked = 0;
    for (int row = 0; row < rows; ++row) {
        // The limit counts rows walked, so a marked row behind the 2,500th is left out even when
        // few rows before it were marked.
        if (state.limit && walked >= kMusicFinderExportLimit)
            break;
        // Tested before walked is raised, so the hooks run at 0, 4, 8 and so on, the first time
        // before any row is read.
        if (walked % 4 == 0) {
            if (hooks.progress)
                hooks.progress(walked);
            if (hooks.stopRequested && hooks.stopRequested()) {
                file.cancel();
                return outcome;
            }
        }
        ++walked;
        const int recNo = table.recNoAt(row);
        if (state.backup) {
            appendBackupCsvLine(bytes, table, recNo);
            bytes += kExportLineEnd;
        } else {
            if (onlyMarked && !marks.isMarked(recNo))
                continue;
            // walked is already counted up, so numbering starts at 1 and may have gaps: marked
            // rows 3 and 7 are numbered 3 and 7.
            bytes += tabListLine(table, recNo, walked) + kExportLineEnd;
        }
        ++outcome.lines;
    }
    if (!file.write(bytes) || !file.commit()) {
        // The lines counted so far were only in memory, so a failed write sets the count back to
        // 0.
        outcome.lines = 0;
        outcome.message = foundation::UserMessage::alert(QStringLiteral("7750"), path, file.errorString());
        return outcome;
    }
    outcome.written = true;
    return outcome;
}

} // namespace brenkolt::musicfinder
