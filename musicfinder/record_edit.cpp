/*
 * Checks what the edit panel holds, turns it into field bytes and writes them to one table record.
 * planPost checks and converts without touching the table: it stops at the first missing field,
 * fills defaults into its own copy of the panel and gathers the refusals in the plan. writeRecord
 * carries the plan out but looks at neither missing nor refusals, so the caller must deal with
 * both first. The other functions split and preview Info, number a new record, choose a paging
 * step and prepare the title question.
 */
#include "musicfinder/record_edit.h"

#include "platform/codepage/codepage.h"
#include "platform/dbf/table.h"

namespace brenkolt::musicfinder {

using foundation::UserMessage;

namespace {

UserMessage editTimedNote(const char* key)
{
    UserMessage m = UserMessage::alert(QLatin1String(key));
    m.kind = UserMessage::Kind::TimedNote;
    return m;
}

QChar firstOf(const QString& text)
{
    return text.isEmpty() ? QChar() : text.front();
}

QByteArray fieldBytes(const QString& text)
{
    return platform::toLatin1(text);
}

} // namespace

// Reports only the first gap, in the order title, style, tempo, workstation; a value of blanks
// counts as missing.
UserMessage missingRequiredField(const EditPanelValues& panel)
{
    if (panel.title.trimmed().isEmpty())
        return editTimedNote("7227");
    if (panel.style.trimmed().isEmpty())
        return editTimedNote("7228");
    if (panel.tempo.trimmed().isEmpty())
        return editTimedNote("7229");
    if (panel.workstation.trimmed().isEmpty())
        return editTimedNote("7230");
    return {};
}

void applyEditDefaults(EditPanelValues& panel)
{
    if (panel.intro.isEmpty())
        panel.intro = QLatin1String(kSectionNotSet);
    if (panel.main.isEmpty())
        panel.main = QLatin1String(kSectionNotSet);
    if (panel.manufacturer.isEmpty())
        panel.manufacturer = QLatin1String(kDefaultManufacturer);
}

QList<UserMessage> sectionPairRefusals(const QString& intro, const QString& main)
{
    struct PairRule {
        char main;
        char intro;
        bool mustDiffer;
        const char* key;
    };
    // Both Main sections may be recalled only as the same one; an Intro or an
    // Ending cannot follow another of either kind; two fills make no pair.
    static constexpr PairRule kPairRules[] = {
        {'M', 'M', true, "7202"},  {'I', 'E', false, "7203"}, {'E', 'I', false, "7203"},
        {'I', 'I', false, "7204"}, {'E', 'E', false, "7205"}, {'F', 'F', false, "7206"},
    };
    const QChar m = firstOf(main);
    const QChar i = firstOf(intro);
    QList<UserMessage> refusals;
    for (const PairRule& rule : kPairRules) {
        // The letters are compared in the case they have. Main "Main_A" with intro "Main_B" gives
        // 7202, the same name twice gives nothing. No two rules share a pair of letters, so at
        // most one refusal comes back.
        if (m == QLatin1Char(rule.main) && i == QLatin1Char(rule.intro) && (!rule.mustDiffer || intro != main))
            refusals << UserMessage::alert(QLatin1String(rule.key));
    }
    return refusals;
}

// Once something is refused, joining stops but the check for "#" goes on, so each offending line
// adds its own 7207. The first such line is itself still joined; with refusedBefore set, joined
// stays empty.
InfoOutcome joinInfoLines(const QStringList& lines, bool refusedBefore)
{
    InfoOutcome out;
    bool refused = refusedBefore;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (!refused) {
            if (n > 0)
                out.joined += QLatin1String(kInfoLineBreak);
            out.joined += lines[n].trimmed();
        }
        // The CSV lists write a line break inside Info as "#".
        if (lines[n].contains(QLatin1Char('#'))) {
            out.refusals << UserMessage::alert(QStringLiteral("7207"));
            refused = true;
        }
    }
    // The size includes the line break marks and is taken before planPost trims the joined text.
    if (out.joined.size() > kInfoLimit)
        out.refusals << UserMessage::alert(QStringLiteral("7208"), QString::number(out.joined.size()));
    return out;
}

QStringList splitInfo(const QString& info)
{
    const QString trimmed = info.trimmed();
    QStringList lines;
    // Splitting an empty text would yield one empty line; an empty Info must give no lines at all,
    // the state planPost reads as a cleared Info.
    if (trimmed.isEmpty())
        return lines;
    for (const QString& part : trimmed.split(QLatin1String(kInfoLineBreak)))
        lines << part.trimmed();
    return lines;
}

QString infoPreview(const QString& info)
{
    const QString trimmed = info.trimmed();
    // Without a line break mark the first section is the whole text, which is then only cut to
    // length.
    return trimmed.section(QLatin1String(kInfoLineBreak), 0, 0).trimmed().left(kInfoPreviewLength);
}

PostPlan planPost(const EditPanelValues& panel, const RecordEdit& edit)
{
    PostPlan plan;
    plan.panel = panel;
    plan.missing = missingRequiredField(panel);
    // Leaves before defaults and field bytes are set, so the plan's panel is still what the user
    // entered.
    if (!plan.missing.isEmpty())
        return plan;
    applyEditDefaults(plan.panel);
    const EditPanelValues& p = plan.panel;
    plan.fields[fieldTitle] = fieldBytes(p.title);
    plan.fields[fieldStyle] = fieldBytes(p.style);
    plan.fields[fieldTempo] = fieldBytes(p.tempo);
    // Group and Code come from the edit, not from the panel's own values.
    plan.fields[fieldGroup] = fieldBytes(edit.styleGroup);
    plan.fields[fieldIntro] = fieldBytes(p.intro);
    plan.fields[fieldMain] = fieldBytes(p.main);
    plan.fields[fieldWorkstation] = fieldBytes(p.workstation);
    plan.fields[fieldManufacturer] = fieldBytes(p.manufacturer);
    plan.fields[fieldCode] = fieldBytes(edit.styleCode);
    // Carried in each full plan, but writeRecord stores it only for an inserted record.
    plan.fields[fieldNumber] = edit.newNumber;
    plan.refusals = sectionPairRefusals(p.intro, p.main);
    // An Info the user did not touch is neither checked nor written.
    if (!edit.infoEdited)
        return plan;
    // A refused section pair already counts here, so the Info lines are then searched for "#" but
    // not joined.
    const InfoOutcome info = joinInfoLines(p.infoLines, !plan.refusals.isEmpty());
    plan.refusals << info.refusals;
    const QString text = info.joined.trimmed();
    // No lines means Info was emptied: it is written without text, even beside a section pair
    // refusal. Other text is written only when nothing was refused and it differs from the text at
    // the start of the edit.
    if (p.infoLines.isEmpty()) {
        plan.writeInfo = true;
    } else if (plan.refusals.isEmpty() && text != edit.infoAtEditStart) {
        plan.writeInfo = true;
        plan.fields[fieldInfo] = fieldBytes(text);
    }
    return plan;
}

UserMessage writeRecord(platform::dbf::Table& table, const PostPlan& plan, const RecordEdit& edit)
{
    // The message is made before cancel(), so it carries the error text of the step that failed.
    auto failed = [&table] {
        const UserMessage m = UserMessage::alert(QStringLiteral("7996"), table.errorString());
        table.cancel();
        return m;
    };
    if (edit.inserted) {
        if (!table.append())
            return failed();
    } else {
        // The cursor may have moved while the panel was open (the table is
        // reopened when the window goes to the background): the edit goes to
        // the record it began on, or nowhere.
        if (table.RecNo() != edit.recNo && !table.setRecNo(edit.recNo))
            return UserMessage::alert(QStringLiteral("7996"), QString::number(edit.recNo));
        // The position is compared again after the move, so edit() cannot begin on a different
        // record.
        if (table.RecNo() != edit.recNo || !table.edit())
            return failed();
    }
    for (int f = 0; f < musicFinderFieldCount; ++f) {
        // An existing record keeps its SNR, and below, its stored Info unless the plan writes one.
        if (f == fieldNumber && !edit.inserted)
            continue;
        if (f == fieldInfo && !plan.writeInfo)
            continue;
        if (!table.setValue(f, plan.fields[size_t(f)]))
            return failed();
    }
    if (!table.post())
        return failed();
    return {};
}

QByteArray insertedRecordNumber(const platform::dbf::Table& table)
{
    return QByteArray::number(table.physicalRecordCount() + 1);
}

// mode remembers the last direction as "N" or "P". The first step in a direction is
// kFirstPageStep, repeats are kNextPageStep: forward, forward, back gives first, next, first.
int pageStep(QString& mode, bool forward)
{
    const QString direction = forward ? QStringLiteral("N") : QStringLiteral("P");
    const int step = mode == direction ? kNextPageStep : kFirstPageStep;
    mode = direction;
    return step;
}

UserMessage restoreTitleQuestion(bool titleColumn, const QString& currentTitle, const QString& savedTitle)
{
    // An empty message means there is nothing to ask: another column, or no saved title to go back
    // to.
    if (!titleColumn || savedTitle.isEmpty())
        return {};
    UserMessage m = UserMessage::alert(QStringLiteral("7243"), currentTitle, savedTitle);
    m.kind = UserMessage::Kind::Question;
    return m;
}

} // namespace brenkolt::musicfinder
