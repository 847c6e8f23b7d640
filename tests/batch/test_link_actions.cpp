// The directory actions' decisions: each refusal in its order with the window
// it lies over and the help line, the questions with their parameters, the
// type lists in each button's order, and what then runs.

#include "batch/link_actions.h"

#include <gtest/gtest.h>

namespace brenkolt::batch {
namespace {

using Step = LinkActionPlan::Step;

// The starting point of the tests below: two edit texts and type 1 ticked, which the type lists
// name "Midi". The other fields keep their defaults, so a test states just what it changes; bank
// mode is one of these defaults, which the one-link test has to switch off itself.
LinkActionInput bankInput(const QString& oldText, const QString& newText)
{
    LinkActionInput in;
    in.oldText = oldText;
    in.newText = newText;
    in.linkTypes[1] = true;
    return in;
}

// One row of the refusal table. The key is compared as a whole with the plan's message key and may
// be a number or a plain text; trailing spaces in such a text belong to the key.
struct LinkRefusalCase {
    const char* name;
    LinkAction action;
    LinkActionInput input;
    const char* key;
    MessageOver over;
    bool helpOff;
};

// Several rows carry more than one fault, and that is what pins the order. In the first row both
// edits hold "*", which gives "No source drive specified" two rows later, but the voice root on J:
// is reported before it as 13223.
TEST(LinkActions, EachRefusalComesInItsOrderWithItsWindowAndHelpLine)
{
    // Takes the input by value, so a change works on a copy: the shared input below stays as it is
    // for the next row that starts from it.
    const auto with = [](LinkActionInput in, auto change) {
        change(in);
        return in;
    };
    // Two different directories with drives and one ticked type, so a rename row built on it fails
    // because of its own change.
    const LinkActionInput good = bankInput(QStringLiteral("I:/Audio/"), QStringLiteral("J:/Audio/"));
    const LinkRefusalCase cases[] = {
        {"voice root on another drive comes first", LinkAction::RenameDirectory,
         with(bankInput(QStringLiteral("*"), QStringLiteral("*")), [](auto& in) { in.voiceRoot = "J:/Voices/"; }),
         "13223", MessageOver::ThisWindow, false},
        {"empty old directory against a voice root", LinkAction::RenameDirectory,
         with(bankInput({}, QStringLiteral("J:/A/")), [](auto& in) { in.voiceRoot = "J:/Voices/"; }), "13223",
         MessageOver::ThisWindow, false},
        {"old directory any before the new one", LinkAction::RenameDirectory,
         bankInput(QStringLiteral("*"), QStringLiteral("*")), "No source drive specified", MessageOver::ThisWindow,
         true},
        {"new directory any", LinkAction::RenameDirectory, bankInput(QStringLiteral("I:/A/"), QStringLiteral("*")),
         "No target drive specified", MessageOver::ThisWindow, false},
        {"same directories", LinkAction::RenameDirectory,
         bankInput(QStringLiteral("I:/Audio/"), QStringLiteral("I:/Audio/")), "13202", MessageOver::ThisWindow, true},
        {"old directory without drive", LinkAction::RenameDirectory,
         bankInput(QStringLiteral("Audio/"), QStringLiteral("Choose new directory")), "13203",
         MessageOver::MainWindow, true},
        {"new directory still the prompt", LinkAction::RenameDirectory,
         bankInput(QStringLiteral("I:/Audio/"), QStringLiteral("Choose new directory")),
         "No new directory was specified.         ", MessageOver::MainWindow, true},
        {"new directory without drive", LinkAction::RenameDirectory,
         bankInput(QStringLiteral("I:/Audio/"), QStringLiteral("Audio\\New")), "13204", MessageOver::MainWindow,
         true},
        {"multipad without its folder", LinkAction::RenameDirectory, with(good, [](auto& in) {
             // Multipad mode with "*" for its folder is refused with 13219. The types are emptied
             // too, which alone gives 13205 in the next row, so this row also shows that the pad
             // folder's refusal wins.
             in.padAudio = true;
             in.padFolder = "*";
             in.linkTypes = {};
         }),
         "13219", MessageOver::MainWindow, true},
        {"rename without a type", LinkAction::RenameDirectory, with(good, [](auto& in) { in.linkTypes = {}; }),
         "13205", MessageOver::MainWindow, false},
        {"delete directory: old without drive first", LinkAction::DeleteDirectory,
         with(bankInput(QStringLiteral("Audio"), {}), [](auto& in) { in.linkTypes = {}; }), "13206",
         MessageOver::MainWindow, false},
        {"delete directory without a type", LinkAction::DeleteDirectory,
         with(bankInput({}, {}), [](auto& in) { in.linkTypes = {}; }), "13205", MessageOver::MainWindow, false},
        {"delete directory with an empty old one", LinkAction::DeleteDirectory, bankInput({}, {}), "13207",
         MessageOver::ThisWindow, false},
        {"multipad delete while the new edit holds no drive", LinkAction::DeleteDirectory,
         with(bankInput(QStringLiteral("I:/Audio/"), QStringLiteral("Choose new directory")),
              [](auto& in) { in.padAudio = true; }),
         "7900", MessageOver::ThisWindow, false},
        {"delete entry: old without drive first", LinkAction::DeleteEntry,
         with(bankInput(QStringLiteral("Audio"), {}), [](auto& in) { in.linkTypes = {}; }), "13206",
         MessageOver::MainWindow, false},
        {"delete entry without a type", LinkAction::DeleteEntry,
         with(bankInput(QStringLiteral("I:/Audio/"), {}), [](auto& in) { in.linkTypes = {}; }), "13205",
         MessageOver::MainWindow, false},
    };
    for (const LinkRefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LinkActionPlan plan = PlanLinkAction(c.action, c.input);
        // The asserts here end the whole test at the first row that isn't refused, because the
        // lines after them dereference the message. The expectations further down let the
        // remaining rows run.
        ASSERT_EQ(plan.step, Step::Refuse);
        ASSERT_TRUE(plan.message);
        EXPECT_EQ(plan.message->key, QLatin1String(c.key));
        EXPECT_EQ(plan.message->over, c.over);
        EXPECT_EQ(plan.message->helpOff, c.helpOff);
        // A refusal comes without a question, so a plan never holds both for the same click.
        EXPECT_FALSE(plan.question);
    }
}

TEST(LinkActions, OneLinkModeSkipsTheBankChecksAndHandsTheDirectoryOver)
{
    // In bank mode "*" as the old directory is refused; here the rename goes through, as the old
    // edit takes no part in this mode.
    LinkActionInput in = bankInput(QStringLiteral("*"), QStringLiteral("J:\\Words"));
    in.bankMode = false;
    in.fileTypeEnabled = false; // the file types are locked in this mode
    // With no type ticked, bank mode would answer 13205. This mode hands the directory over
    // without looking at the ticks.
    in.linkTypes = {};
    LinkActionPlan plan = PlanLinkAction(LinkAction::RenameDirectory, in);
    EXPECT_EQ(plan.step, Step::HandOver);
    // The backslashes are turned, but no closing slash is added: "J:\Words" becomes "J:/Words".
    EXPECT_EQ(plan.newLinkDir, QStringLiteral("J:/Words"));

    in.oldText = QStringLiteral("Words"); // no drive, but the old edit is hidden here
    EXPECT_EQ(PlanLinkAction(LinkAction::DeleteDirectory, in).step, Step::HandOver);
    EXPECT_TRUE(PlanLinkAction(LinkAction::DeleteDirectory, in).newLinkDir.isEmpty());

    // The new edit is still checked in this mode: a rename with the prompt left in it is refused
    // with the same key as in bank mode.
    in.newText = QStringLiteral("Choose new directory");
    plan = PlanLinkAction(LinkAction::RenameDirectory, in);
    ASSERT_EQ(plan.step, Step::Refuse);
    EXPECT_EQ(plan.message->key, QStringLiteral("No new directory was specified.         "));
}

TEST(LinkActions, QuestionsCarryTheTypeListAndDirectories)
{
    LinkActionInput in = bankInput(QStringLiteral("I:\\Audio\\"), QStringLiteral("J:\\Music\\"));
    // Two ticked types show the separator: names are joined by a comma and a space, and one space
    // closes the list, giving "Midi, Audio ".
    in.linkTypes[2] = true;
    LinkActionPlan plan = PlanLinkAction(LinkAction::RenameDirectory, in);
    ASSERT_EQ(plan.step, Step::Rewrite);
    EXPECT_EQ(plan.oldLinkDir, QStringLiteral("I:/Audio/"));
    EXPECT_EQ(plan.newLinkDir, QStringLiteral("J:/Music/"));
    // Compares the whole message at once: key, type list, old directory, new directory, suffix,
    // window and help flag. A field added to the message has to be added here in the same order.
    EXPECT_EQ(*plan.question, (LinkActionMessage{QStringLiteral("13214"), QStringLiteral("Midi, Audio "),
                                                 QStringLiteral("I:/Audio/"), QStringLiteral("J:/Music/"),
                                                 QStringLiteral("          "), MessageOver::ThisWindow, false}));

    // The same directories go on with the expansion pack, which asks its own question.
    in.newText = in.oldText;
    // Without the pack, equal directories are refused with 13202. With it the plan goes on, and
    // drive "E" reaches the question as the suffix "E:/   ".
    in.expansionPack = true;
    in.expansionDrive = QStringLiteral("E");
    plan = PlanLinkAction(LinkAction::RenameDirectory, in);
    ASSERT_EQ(plan.step, Step::Rewrite);
    EXPECT_EQ(plan.question->key, QStringLiteral("13222"));
    EXPECT_EQ(plan.question->p3, QStringLiteral("I:/Audio/"));
    EXPECT_EQ(plan.question->suffix, QStringLiteral("E:/   "));

    in = bankInput({}, QStringLiteral("J:/Music/"));
    // An empty old directory has a question of its own, 13215. It has no old directory to name, so
    // the new one moves up into the second parameter.
    plan = PlanLinkAction(LinkAction::RenameDirectory, in);
    EXPECT_EQ(plan.question->key, QStringLiteral("13215"));
    EXPECT_EQ(plan.question->p1, QStringLiteral("Midi "));
    EXPECT_EQ(plan.question->p2, QStringLiteral("J:/Music/"));

    in = bankInput(QStringLiteral("I:/Audio/"), QStringLiteral("J:/Music/"));
    // The new edit still holds "J:/Music/", but a delete ignores it and leaves the plan's new
    // directory empty, which the run takes as the order to cut the folder away.
    plan = PlanLinkAction(LinkAction::DeleteDirectory, in);
    ASSERT_EQ(plan.step, Step::Rewrite);
    EXPECT_TRUE(plan.newLinkDir.isEmpty());
    EXPECT_EQ(plan.question->key, QStringLiteral("13216"));
    EXPECT_EQ(plan.question->p2, QStringLiteral("I:/Audio/"));

    EXPECT_TRUE(plan.mainChoicesToPlay);
    plan = PlanLinkAction(LinkAction::DeleteEntry, in);
    ASSERT_EQ(plan.step, Step::Rewrite);
    // The three stars tell deleting the entry apart from deleting the directory, whose new
    // directory is empty.
    EXPECT_EQ(plan.newLinkDir, QStringLiteral("***"));
    EXPECT_TRUE(plan.mainChoicesToPlay);
    EXPECT_FALSE(PlanLinkAction(LinkAction::RenameDirectory, in).mainChoicesToPlay);
    // A refusal for the old directory comes before the main window's choices change.
    LinkActionInput noDrive = in;
    noDrive.oldText = QStringLiteral("Audio");
    EXPECT_FALSE(PlanLinkAction(LinkAction::DeleteDirectory, noDrive).mainChoicesToPlay);
    noDrive.oldText.clear();
    noDrive.linkTypes = {};
    EXPECT_TRUE(PlanLinkAction(LinkAction::DeleteDirectory, noDrive).mainChoicesToPlay) << "13205 comes after";
    // This still looks at the delete-entry plan made above; the calls in between did not assign to
    // it.
    EXPECT_EQ(plan.question->key, QStringLiteral("13217"));
    // Deleting entries accepts an empty old directory and asks 13218, while deleting directories
    // refuses it with 13207.
    in.oldText.clear();
    plan = PlanLinkAction(LinkAction::DeleteEntry, in);
    EXPECT_EQ(plan.question->key, QStringLiteral("13218"));
    EXPECT_EQ(plan.question->p1, QStringLiteral("Midi "));
    EXPECT_TRUE(plan.question->p2.isEmpty());
}

TEST(LinkActions, MultipadModeRewritesTheFilesInsteadOfTheBanks)
{
    LinkActionInput in = bankInput(QStringLiteral("I:/Audio/"), QStringLiteral("J:/Audio/"));
    in.padAudio = true;
    in.padFolder = QStringLiteral("/home/me/Pads/");
    // No type is ticked, yet nothing is refused, because the type check belongs to the banks. The
    // new edit keeps its drive, as a multipad delete without one there ends in 7900.
    in.linkTypes = {};
    LinkActionPlan plan = PlanLinkAction(LinkAction::RenameDirectory, in);
    EXPECT_EQ(plan.step, Step::PadRewrite);
    EXPECT_EQ(plan.padMode, QLatin1Char('W'));
    plan = PlanLinkAction(LinkAction::DeleteDirectory, in);
    EXPECT_EQ(plan.step, Step::PadRewrite);
    EXPECT_EQ(plan.padMode, QLatin1Char('D'));
}

TEST(LinkActions, EachButtonListsTheTypesInItsOwnOrder)
{
    // Types count from 1, hence the extra slot. Slot 0 is filled here too and adds no name to the
    // lists.
    std::array<bool, kLinkTypeCount + 1> all{};
    all.fill(true);
    EXPECT_EQ(LinkTypeList(LinkAction::RenameDirectory, all),
              QStringLiteral("Midi, Audio, Style, Mpad, Text, M-Set., Chord, V-Left, V-R1, V-R2, V-R3 "));
    EXPECT_EQ(LinkTypeList(LinkAction::DeleteDirectory, all),
              QStringLiteral("Midi, Audio, Style, Mpad, Text, Chord, M-Set., V-Left, V-R1, V-R2, V-R3 "));
    EXPECT_EQ(LinkTypeList(LinkAction::DeleteEntry, all),
              QStringLiteral("Midi, Audio, Style, Mpad, Text, Chord, M-Set., Left, R1, R2, R3 "));
    std::array<bool, kLinkTypeCount + 1> some{};
    // The lists don't follow the type numbers. Type 8 is a voice part, one of the types 6 to 9
    // that work with a voice root, so "M-Set." is type 11 and still comes first.
    some[8] = some[11] = true;
    EXPECT_EQ(LinkTypeList(LinkAction::RenameDirectory, some), QStringLiteral("M-Set., V-R2 "));
    EXPECT_EQ(LinkTypeList(LinkAction::DeleteEntry, some), QStringLiteral("M-Set., R2 "));
    EXPECT_TRUE(LinkTypeList(LinkAction::DeleteEntry, {}).isEmpty());
}

TEST(LinkActions, VoiceRootDriveCheck)
{
    struct Case {
        const char* voiceRoot;
        const char* oldDir;
        bool subfolders;
        bool holds;
    };
    // A voice root binds the old directory to its drive: I: against J: fails, and so does an empty
    // old directory. No voice root, or sub-folders included, lifts the rule.
    const Case cases[] = {
        {"", "", false, true},          {"I:/Voices/", "I:/Voices/Piano/", false, true},
        {"I:/Voices/", "J:/Piano/", false, false}, {"I:/Voices/", "", false, false},
        {"I:/Voices/", "J:/Piano/", true, true},
    };
    for (const Case& c : cases) {
        LinkActionInput in;
        in.voiceRoot = QLatin1String(c.voiceRoot);
        in.oldText = QLatin1String(c.oldDir);
        in.includingSubfolders = c.subfolders;
        EXPECT_EQ(CheckVoiceRootDrive(in), c.holds) << c.voiceRoot << " / " << c.oldDir;
    }
}

} // namespace
} // namespace brenkolt::batch
