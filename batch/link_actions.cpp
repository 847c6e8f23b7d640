// The checks, questions and hand-overs of the directory actions.

#include "batch/link_actions.h"

namespace brenkolt::batch {

namespace {

struct LinkTypeName {
    int type;
    const char* name;
};

// Each button lists the types in its own order and words.
constexpr LinkTypeName kRenameTypeNames[] = {
    {1, "Midi, "},    {2, "Audio, "}, {3, "Style, "}, {4, "Mpad, "}, {5, "Text, "}, {11, "M-Set., "},
    {10, "Chord, "},  {6, "V-Left, "}, {7, "V-R1, "}, {8, "V-R2, "}, {9, "V-R3, "}};
constexpr LinkTypeName kDeleteDirTypeNames[] = {
    {1, "Midi, "},    {2, "Audio, "}, {3, "Style, "}, {4, "Mpad, "}, {5, "Text, "}, {10, "Chord, "},
    {11, "M-Set., "}, {6, "V-Left, "}, {7, "V-R1, "}, {8, "V-R2, "}, {9, "V-R3, "}};
constexpr LinkTypeName kDeleteEntryTypeNames[] = {
    {1, "Midi, "},    {2, "Audio, "}, {3, "Style, "}, {4, "Mpad, "}, {5, "Text, "}, {10, "Chord, "},
    {11, "M-Set., "}, {6, "Left, "},   {7, "R1, "},   {8, "R2, "},   {9, "R3, "}};

const QString kTenBlanks = QStringLiteral("          ");

LinkActionPlan refusedLinkAction(LinkActionPlan plan, const QString& key, MessageOver over, bool helpOff)
{
    plan.step = LinkActionPlan::Step::Refuse;
    plan.message = LinkActionMessage{key, {}, {}, {}, {}, over, helpOff};
    return plan;
}

QString slashedLinkDir(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return text;
}

bool noNewDirectory(const QString& text)
{
    return text.isEmpty() || text == QLatin1String("Choose new directory");
}

LinkActionPlan planRenameDirectory(const LinkActionInput& in)
{
    LinkActionPlan plan;
    plan.newLinkDir = in.newText;
    plan.oldLinkDir = in.oldText;
    if (!CheckVoiceRootDrive(in))
        return refusedLinkAction(plan, QStringLiteral("13223"), MessageOver::ThisWindow, false);
    if (plan.oldLinkDir.startsWith(QLatin1Char('*')) && in.fileTypeEnabled)
        return refusedLinkAction(plan, QStringLiteral("No source drive specified"), MessageOver::ThisWindow, true);
    if (plan.newLinkDir.startsWith(QLatin1Char('*')))
        return refusedLinkAction(plan, QStringLiteral("No target drive specified"), MessageOver::ThisWindow, false);
    if (plan.oldLinkDir == plan.newLinkDir && !in.expansionPack)
        return refusedLinkAction(plan, QStringLiteral("13202"), MessageOver::ThisWindow, true);
    if (!plan.oldLinkDir.contains(QLatin1Char(':')) && plan.oldLinkDir != QLatin1String("*")
        && !plan.oldLinkDir.isEmpty() && in.bankMode)
        return refusedLinkAction(plan, QStringLiteral("13203"), MessageOver::MainWindow, true);
    plan.newLinkDir = slashedLinkDir(plan.newLinkDir);
    plan.oldLinkDir = slashedLinkDir(plan.oldLinkDir);
    if (noNewDirectory(plan.newLinkDir))
        return refusedLinkAction(plan, QStringLiteral("No new directory was specified.         "),
                                 MessageOver::MainWindow, true);
    if (!plan.newLinkDir.contains(QLatin1Char(':')))
        return refusedLinkAction(plan, QStringLiteral("13204"), MessageOver::MainWindow, true);
    if (in.padAudio) {
        if (in.padFolder == QLatin1String("*"))
            return refusedLinkAction(plan, QStringLiteral("13219"), MessageOver::MainWindow, true);
        plan.step = LinkActionPlan::Step::PadRewrite;
        plan.padMode = QLatin1Char('W');
        return plan;
    }
    plan.typeList = LinkTypeList(LinkAction::RenameDirectory, in.linkTypes);
    if (!in.bankMode) {
        plan.step = LinkActionPlan::Step::HandOver;
        return plan;
    }
    if (plan.typeList.isEmpty())
        return refusedLinkAction(plan, QStringLiteral("13205"), MessageOver::MainWindow, false);
    if (in.expansionPack && !plan.oldLinkDir.isEmpty())
        plan.question = LinkActionMessage{QStringLiteral("13222"), plan.typeList, plan.oldLinkDir, plan.newLinkDir,
                                          in.expansionDrive + QStringLiteral(":/   "), MessageOver::ThisWindow, false};
    else if (!plan.oldLinkDir.isEmpty())
        plan.question = LinkActionMessage{QStringLiteral("13214"), plan.typeList, plan.oldLinkDir, plan.newLinkDir,
                                          kTenBlanks, MessageOver::ThisWindow, false};
    else
        plan.question = LinkActionMessage{QStringLiteral("13215"), plan.typeList, plan.newLinkDir, {},
                                          kTenBlanks, MessageOver::ThisWindow, false};
    plan.step = LinkActionPlan::Step::Rewrite;
    return plan;
}

LinkActionPlan planDeleteDirectory(const LinkActionInput& in)
{
    LinkActionPlan plan;
    plan.oldLinkDir = in.oldText;
    if (!plan.oldLinkDir.contains(QLatin1Char(':')) && in.bankMode && !plan.oldLinkDir.isEmpty())
        return refusedLinkAction(plan, QStringLiteral("13206"), MessageOver::MainWindow, false);
    plan.oldLinkDir = slashedLinkDir(plan.oldLinkDir);
    if (in.padAudio) {
        // The multipad links go to the root of the new directory's drive:
        // while that edit holds no drive there is nowhere to put them.
        const QString drive = slashedLinkDir(in.newText);
        if (noNewDirectory(drive) || drive.mid(1, 2) != QLatin1String(":/"))
            return refusedLinkAction(plan, QStringLiteral("7900"), MessageOver::ThisWindow, false);
        plan.step = LinkActionPlan::Step::PadRewrite;
        plan.padMode = QLatin1Char('D');
        return plan;
    }
    plan.mainChoicesToPlay = true;
    plan.typeList = LinkTypeList(LinkAction::DeleteDirectory, in.linkTypes);
    if (!in.bankMode) {
        plan.step = LinkActionPlan::Step::HandOver;
        return plan;
    }
    if (plan.typeList.isEmpty())
        return refusedLinkAction(plan, QStringLiteral("13205"), MessageOver::MainWindow, false);
    if (plan.oldLinkDir.isEmpty())
        return refusedLinkAction(plan, QStringLiteral("13207"), MessageOver::ThisWindow, false);
    plan.question = LinkActionMessage{QStringLiteral("13216"), plan.typeList, plan.oldLinkDir, {}, {},
                                      MessageOver::ThisWindow, false};
    plan.step = LinkActionPlan::Step::Rewrite;
    return plan;
}

LinkActionPlan planDeleteEntry(const LinkActionInput& in)
{
    LinkActionPlan plan;
    plan.newLinkDir = QStringLiteral("***");
    plan.oldLinkDir = in.oldText;
    if (!plan.oldLinkDir.contains(QLatin1Char(':')) && !plan.oldLinkDir.isEmpty())
        return refusedLinkAction(plan, QStringLiteral("13206"), MessageOver::MainWindow, false);
    plan.oldLinkDir = slashedLinkDir(plan.oldLinkDir);
    plan.mainChoicesToPlay = true;
    plan.typeList = LinkTypeList(LinkAction::DeleteEntry, in.linkTypes);
    if (plan.typeList.isEmpty())
        return refusedLinkAction(plan, QStringLiteral("13205"), MessageOver::MainWindow, false);
    if (!plan.oldLinkDir.isEmpty())
        plan.question = LinkActionMessage{QStringLiteral("13217"), plan.typeList, plan.oldLinkDir, {}, {},
                                          MessageOver::ThisWindow, false};
    else
        plan.question = LinkActionMessage{QStringLiteral("13218"), plan.typeList, {}, {}, {},
                                          MessageOver::ThisWindow, false};
    plan.step = LinkActionPlan::Step::Rewrite;
    return plan;
}

} // namespace

QString LinkTypeList(LinkAction action, const std::array<bool, kLinkTypeCount + 1>& linkTypes)
{
    const LinkTypeName* names = action == LinkAction::RenameDirectory ? kRenameTypeNames
        : action == LinkAction::DeleteDirectory                       ? kDeleteDirTypeNames
                                                                      : kDeleteEntryTypeNames;
    QString list;
    for (int i = 0; i < kLinkTypeCount; ++i)
        if (linkTypes.at(size_t(names[i].type)))
            list += QLatin1String(names[i].name);
    if (list.size() >= 2)
        list.remove(list.size() - 2, 1);
    return list;
}

bool CheckVoiceRootDrive(const LinkActionInput& input)
{
    if (input.includingSubfolders || input.voiceRoot.isEmpty())
        return true;
    return !input.oldText.isEmpty() && input.voiceRoot.at(0) == input.oldText.at(0);
}

LinkActionPlan PlanLinkAction(LinkAction action, const LinkActionInput& input)
{
    switch (action) {
    case LinkAction::RenameDirectory:
        return planRenameDirectory(input);
    case LinkAction::DeleteDirectory:
        return planDeleteDirectory(input);
    case LinkAction::DeleteEntry:
        return planDeleteEntry(input);
    }
    return {};
}

} // namespace brenkolt::batch
