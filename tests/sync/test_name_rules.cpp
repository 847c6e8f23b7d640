// The file-name cleaner's rules, one table per rule family, and Check over a
// work list: what is stored, what is listed, and what is never touched.

#include "sync/name_rules.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::sync {
namespace {

// Pushes names through the cleaning rules and compares what comes back. Table rows go through
// runRule, which applies a single rule to one entry, while further tests call the split, icon,
// digit and title helpers directly and the rest run a whole check with runCheck. A result travels
// inside the entry as the path found, a '|' and the proposed name, and a leading '*' marks an
// entry the check must leave alone. runCheck hands back the plain entries next to its listing and
// messages, so its output can be fed in again. The tests share no state, as each builds its own
// settings.
constexpr const char* kNothing = "<nothing stored>";

// The last two fields have defaults so that rows of other rules can stop after expected; they
// matter to UserReplacement rows.
struct RuleCase {
    NameRule rule;
    // True passes the name as a bare cell, false puts it below a folder as a file. The same rule
    // can differ between the two: WordStarts gives "mySongName.S917.RGT" for a file but plain
    // "mysong.rgt" for a cell.
    bool contents;
    const char* name;
    const char* expected; // kNothing: the rule stores no result
    const char* replaceWhat = "";
    const char* replaceBy = "";
};

// Runs one rule over one entry: a file below a bank folder, or a cell.
QByteArray runRule(const RuleCase& c, QList<foundation::UserMessage>* messages = nullptr)
{
    CheckSettings settings;
    settings.contents = c.contents;
    settings.options.set(c.rule);
    settings.options.replaceWhat = c.replaceWhat;
    settings.options.replaceBy = c.replaceBy;
    // A file entry carries a folder, so the rule also has to leave the path in front of the name
    // alone.
    const QByteArray entry = c.contents ? QByteArray(c.name) : QByteArray("/banks/Rock/") + c.name;
    // applyRules rewrites the list in place, which is why the result is read from entries
    // afterwards.
    QList<QByteArray> entries{entry};
    applyRules(entries, settings, messages);
    // "/banks/Rock/Song (live).RGT|Song .RGT" gives "Song .RGT". A missing bar gives kNothing, so
    // a rule that stored an empty result would still be told apart from one that stored none.
    // Names in the tables must not contain '|' themselves, or the cut would fall too early.
    const qsizetype bar = entries.front().indexOf('|');
    return bar < 0 ? QByteArray(kNothing) : entries.front().mid(bar + 1);
}

class EachRule : public testing::TestWithParam<RuleCase> {};

TEST_P(EachRule, StoresItsResultOnlyWhereItSays)
{
    const RuleCase& c = GetParam();
    EXPECT_EQ(runRule(c), QByteArray(c.expected)) << "name: " << c.name;
}

using R = NameRule;
// Expected text equal to the name is not the same as kNothing: "a<b.rgt" under Punctuation comes
// back unchanged because a result was stored, while "Plain.rgt" under BracketGroups gets no bar.
// Some UTF-8 literals are cut in two, as in "\xC3\x9C" "ber", because a hex escape takes in every
// hex digit behind it and would swallow the b and the e.
const RuleCase kRuleCases[] = {
    {R::BracketGroups, false, "Song (live).RGT", "Song .RGT"},
    {R::BracketGroups, false, "Song ]a[ x.RGT", "Song ]a[ x.RGT"},
    {R::BracketGroups, false, "You (Em) [Am] {Bm}.rgt", "You   .rgt"},
    {R::BracketGroups, false, "Plain.rgt", kNothing},
    {R::BracketGroups, true, "Hit (Remix)", "Hit "},
    {R::BracketChars, false, "Suga [Mix] x.mid", "Suga Mix x.mid"},
    {R::BracketChars, false, "a~b.rgt", "a b.rgt"},
    {R::BracketChars, false, "100%.rgt", kNothing},
    {R::Umlauts, false, "\xC3\x9C" "ber 7 Br\xC3\xBC" "cken.rgt", "Ueber 7 Bruecken.rgt"},
    {R::Umlauts, false, "Stra\xC3\x9F" "e.rgt", "Strasse.rgt"},
    {R::Umlauts, true, "\xC3\xA4\xC3\xB6\xC3\x84\xC3\x96", "aeoeAeOe"},
    {R::Umlauts, false, "Plain.rgt", kNothing},
    {R::Punctuation, false, "Tom & Jerry!.rgt", "Tom And Jerry.rgt"},
    {R::Punctuation, false, "a<b.rgt", "a<b.rgt"},
    {R::Punctuation, false, "#a<b.rgt", "ab.rgt"},
    {R::Punctuation, false, "A+B+.rgt", "AB.rgt"},
    {R::Punctuation, false, "Rock Song +2.RGT", "Rock Song +2.RGT"},
    {R::Punctuation, true, "Song+1 @Home", "Song1 Home"},
    {R::BeatMarkers, false, "Rock Song +2.RGT", "Rock Song .RGT"},
    {R::BeatMarkers, false, "Rock+12.RGT", "Rock.RGT"},
    {R::BeatMarkers, true, "Song +3.x", "Song  x"},
    {R::BeatMarkers, false, "Plain.rgt", kNothing},
    {R::WordStarts, false, "my_song name.S917.RGT", "mySongName.S917.RGT"},
    {R::WordStarts, false, "Plain.rgt", kNothing},
    {R::WordStarts, true, "my_song.rgt", "mysong.rgt"},
    {R::WordStarts, true, "my__song", "mysong"},
    {R::IconNumber, false, "xxx.s823.Sty", "xxx.S823.Sty"},
    {R::IconNumber, false, "Song.S917.RGT", "Song.S917.RGT"},
    {R::IconNumber, false, "xxx.s823.PDF", kNothing},
    {R::IconNumber, false, "xxx.s823.jpeg", kNothing},
    {R::IconNumber, false, "S12.rgt", kNothing},
    {R::IconNumber, false, "Song.s917 live.rgt", "Song.S917 live.rgt"},
    {R::UserReplacement, false, "Song Live 2.rgt", "Song 2.rgt", "Live", ""},
    {R::UserReplacement, false, "Song Live 2.rgt", kNothing, "live", ""},
    {R::UserReplacement, true, "Song Live", "Song Studio", "Live", "Studio"},
    {R::UserReplacement, false, "Song Live.rgt", kNothing, "", "x"},
    {R::AllowedChars, false, "Don't;you?.rgt", "Don'tyou.rgt"},
    {R::AllowedChars, false, "\xC3\x9C" "ber.rgt", "ber.rgt"},
    {R::AllowedChars, false, "Fine (1).rgt", kNothing},
    {R::BlanksQuotes, false, "Don't you.rgt", "Don't You.rgt"},
    {R::BlanksQuotes, false, "A +b.rgt", "A+b.rgt"},
    {R::BlanksQuotes, false, "\"a\" b +2.rgt", "\"a\"B+2.rgt"},
    {R::BlanksQuotes, false, "\"a\" +b.rgt", "a+b.rgt"},
    {R::BlanksQuotes, false, "Live +2. Intro+1.rgt", "Live+2.Intro+1.rgt"},
    {R::BlanksQuotes, true, "Don't \"you\"", "Don'tyou"},
    {R::LeadingDigits, false, "0234_You Love.rgt", "_You Love.rgt"},
    {R::LeadingDigits, false, "12.rgt", ".rgt"},
    {R::LeadingDigits, false, "1a", kNothing},
    {R::LeadingDigits, false, "123", kNothing},
    {R::LeadingDigits, false, "Song.rgt", kNothing},
    {R::LeadingDigits, true, "07 Intro", " Intro"},
};
// Instances are numbered by their place in the table, so a row inserted in the middle shifts the
// numbers of those behind it, and a test filter by number then picks another row.
INSTANTIATE_TEST_SUITE_P(NameRules, EachRule, testing::ValuesIn(kRuleCases));

TEST(NameRules, WordStartsAlertsForAFileNameWithoutDotAndLeavesIt)
{
    QList<foundation::UserMessage> messages;
    // The kNothing inside the braces just fills the expected field, which runRule does not read;
    // the comparison uses the second one.
    EXPECT_EQ(runRule({R::WordStarts, false, "No_dot", kNothing}, &messages), QByteArray(kNothing));
    // Fatal on purpose, since front() must not be called on an empty list.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front().key, QStringLiteral("15207"));
    EXPECT_EQ(messages.front().kind, foundation::UserMessage::Kind::Alert);
    // The alert names the whole path, including the folder runRule put in front.
    EXPECT_EQ(messages.front().p1, QStringLiteral("/banks/Rock/No_dot"));
}

TEST(NameRules, RulesThatSplitLeaveNamesWithoutAUsableExtension)
{
    // An extension of six letters or more is no extension: the split ends and
    // the name stays as it is.
    EXPECT_EQ(runRule({R::WordStarts, false, "my song.abcdef", kNothing}), QByteArray(kNothing));
    EXPECT_EQ(runRule({R::BeatMarkers, false, "Song +2.abcdefgh", kNothing}), QByteArray(kNothing));
    // Punctuation stores a result even when the split fails, so the plus survives here, while
    // "A+B+.rgt" in the table loses both of its own.
    EXPECT_EQ(runRule({R::Punctuation, false, "a+b.abcdef", kNothing}), QByteArray("a+b.abcdef"));
}

// Where splittable is false the three parts are expected to be empty, not half filled.
struct SplitCase {
    const char* name;
    const char* folder;
    const char* base;
    const char* suffix;
    bool splittable;
};

TEST(NameRules, SplitNamePartsFindsFolderBaseAndSuffix)
{
    // For a plain entry the three parts joined give the name again: "Rock Song +2.RGT" becomes
    // "Rock Song " and "+2.RGT", the blank staying with the base. With a stored result the folder
    // comes from left of the bar, without the star, and base and suffix from the right of it. A
    // dot in a folder, as in "/a.b/NoDot", does not count as an extension.
    const SplitCase cases[] = {
        {"Song.S917.RGT", "", "Song.S917", ".RGT", true},
        {"Intro.JPEG", "", "Intro", ".JPEG", true},
        {"Intro.midi", "", "Intro", ".midi", true},
        {"Rock Song +2.RGT", "", "Rock Song ", "+2.RGT", true},
        {"Rock +12.RGT", "", "Rock ", "+12.RGT", true},
        // A marker earlier in the base stays there: only the last one is the suffix's.
        {"Live +2. Intro+1.RGT", "", "Live +2. Intro", "+1.RGT", true},
        {"page.html", "", "page", ".html", true},
        {"x.ab", "", "x", ".ab", true},
        {"/b/Rock/Song.rgt", "/b/Rock/", "Song", ".rgt", true},
        {"*/b/Rock/Song.rgt|New one.rgt", "/b/Rock/", "New one", ".rgt", true},
        {"name.abcdef", "", "", "", false},
        {"NoDot", "", "", "", false},
        {"/a.b/NoDot", "", "", "", false},
    };
    for (const SplitCase& c : cases) {
        const NameParts parts = SplitNameParts(c.name);
        EXPECT_EQ(parts.splittable, c.splittable) << c.name;
        EXPECT_EQ(parts.folder, QByteArray(c.folder)) << c.name;
        EXPECT_EQ(parts.base, QByteArray(c.base)) << c.name;
        EXPECT_EQ(parts.suffix, QByteArray(c.suffix)) << c.name;
    }
}

TEST(NameRules, SharedRoutines)
{
    // The letter is raised where digits follow it behind a dot, so "S12" without a dot and
    // "Best.Tears 2003" stay as they are. The last two rows also show a colon dropped and outer
    // blanks trimmed.
    const std::pair<const char*, const char*> icons[] = {
        {"xxx.s823", "xxx.S823"},         {"Song.S917", "Song.S917"},    {"S12", "S12"},
        {"Song.s917 live", "Song.S917 live"}, {"Best.Tears 2003", "Best.Tears 2003"},
        {"a:b.t12", "ab.T12"},             {" xxx.s823 ", "xxx.S823"},
    };
    for (const auto& [in, out] : icons)
        EXPECT_EQ(NormalizeIconPart(in), QByteArray(out)) << in;

    // The first letter has no blank before it and stays small, and the blank at the end has
    // nothing to raise.
    EXPECT_EQ(CapitalizeAfterBlanks("don't you  know "), QByteArray("don't You  Know "));
    // The u umlaut is two bytes outside ASCII, and neither may be altered or the UTF-8 sequence
    // would break.
    EXPECT_EQ(CapitalizeAfterBlanks("a \xC3\xBC"), QByteArray("a \xC3\xBC"));

    int position = 0;
    EXPECT_TRUE(AllCharsAllowed(" !\"#%&'()+-./0189:@AZ[\\]_az{}~", &position));
    EXPECT_FALSE(AllCharsAllowed("ab;c", &position));
    // The position counts from one: the semicolon has index 2 and is reported as 3.
    EXPECT_EQ(position, 3);
    // char may be signed, so the cast to quint8 turns 0xC3 into 195 instead of a negative value.
    // The message prints int(bad) because a tab or 127 would not be readable as a character.
    for (const char bad : {'$', '*', ',', ';', '<', '=', '>', '?', '^', '`', '|', '\t', char(127), char(0xC3)})
        EXPECT_FALSE(isAllowedNameByte(quint8(bad))) << int(bad);

    // An empty answer means there is nothing to store: "Song" has no digits in front, and "12a"
    // would keep a single character, while "12ab" keeps two and gives "ab".
    const std::pair<const char*, const char*> digits[] = {
        {"0234_You Love", "_You Love"}, {"12.rgt", ".rgt"}, {"1a", ""}, {"123", ""}, {"Song", ""}, {"1", ""}, {"12a", ""}, {"12ab", "ab"}};
    for (const auto& [in, out] : digits)
        EXPECT_EQ(StripLeadingDigits(in), QByteArray(out)) << in;

    EXPECT_EQ(EntryFolder("*/b/Rock/Song.rgt|x.rgt"), QByteArray("/b/Rock/"));
    EXPECT_EQ(EntryFolder("Song.rgt"), QByteArray());
}

CheckSettings bankSettings()
{
    CheckSettings settings;
    // No slash at the end: this prefix is cut from listed paths, which therefore start with one,
    // as in "/Rock/Song (live).rgt".
    settings.bankFolder = "/banks";
    settings.scanText = "/banks/*.*";
    return settings;
}

TEST(CleanerCheck, NoRuleTickedGivesTheNoteAndNoListing)
{
    // The brackets would be changed by a bracket rule, so the empty listing comes from the missing
    // tick and not from a name with nothing to clean.
    const CheckOutcome outcome = runCheck({"/banks/Rock/A (x).rgt"}, bankSettings());
    EXPECT_FALSE(outcome.ran);
    EXPECT_TRUE(outcome.listing.lines.isEmpty());
    ASSERT_EQ(outcome.messages.size(), 1);
    EXPECT_EQ(outcome.messages.front().key, QStringLiteral("15205"));
    EXPECT_EQ(outcome.messages.front().kind, foundation::UserMessage::Kind::Note);
}

TEST(CleanerCheck, ListsChangedNamesBelowTheBankFolderAndSkipsMarkedBanks)
{
    CheckSettings settings = bankSettings();
    // The cast needs the rules to be numbered from 0 without gaps up to kNameRuleCount - 1.
    for (int r = 0; r < kNameRuleCount; ++r)
        settings.options.set(NameRule(r));
    // With an empty search text UserReplacement would store nothing.
    settings.options.replaceWhat = "Live";
    // Listing numbers are indexes into this list. The marked entry 0 and the unchanged entry 2 get
    // no line but still count, which leaves 1, 3 and 4. Both twins keep their line although they
    // lead to the same name.
    const QList<QByteArray> entries = {"*/banks/Rock/Fnr (x) song.rgt", "/banks/Rock/Song (live).rgt",
                                       "/banks/Pop/Clean.rgt", "/banks/Pop/Twin (a).rgt", "/banks/Pop/Twin (b).rgt"};
    const CheckOutcome outcome = runCheck(entries, settings);
    ASSERT_TRUE(outcome.ran);
    const QStringList expected = {QStringLiteral("1: /Rock/Song (live).rgt >> Song.rgt"),
                                  QStringLiteral("3: /Pop/Twin (a).rgt >> Twin.rgt"),
                                  QStringLiteral("4: /Pop/Twin (b).rgt >> Twin.rgt")};
    EXPECT_EQ(outcome.listing.lines, expected);
    // The work list keeps the paths as found, the marked bank untouched.
    EXPECT_EQ(outcome.entries, entries);
    EXPECT_EQ(outcome.messages.back().key, QStringLiteral("15214"));
    // The longest line "/Rock/Song (live).rgt|Song.rgt" and ten more, and one.
    EXPECT_EQ(outcome.listing.scrollChars, int(QByteArray("/Rock/Song (live).rgt|Song.rgt").size()) + 11);

    // A second Check starts from the plain entries and lists the same.
    EXPECT_EQ(runCheck(outcome.entries, settings).listing.lines, expected);
}

TEST(CleanerCheck, ListsACaseOnlyChangeAndSpellsOutDoubleDots)
{
    CheckSettings settings = bankSettings();
    settings.options.set(NameRule::BlanksQuotes);
    // Ticked second but run first: the x stands directly behind a blank only once its bracket is
    // gone, and just then can BlanksQuotes raise it to X.
    settings.options.set(NameRule::BracketChars);
    const CheckOutcome outcome =
        runCheck({"/banks/Pop/my song.rgt", "/banks/Pop/Song..Live (x).rgt", "/banks/Pop/Same.rgt"}, settings);
    // The line whose old name holds ".." gets three blanks on either side of the arrows, the other
    // one blank.
    EXPECT_EQ(outcome.listing.lines,
              QStringList({QStringLiteral("0: /Pop/my song.rgt >> my Song.rgt"),
                           QStringLiteral("1: /Pop/Song..Live (x).rgt   >>   Song.Live X .rgt")}));
}

TEST(CleanerCheck, FileModeCutsTheScannedFolderAndContentsModeListsCells)
{
    CheckSettings files;
    files.bankMode = false;
    files.extensionMode = true;
    files.scanText = "/music/*.*";
    files.options.set(NameRule::LeadingDigits);
    // The scanned folder is cut with its slash, so the path starts at "Live/". The second blank
    // after the arrows belongs to the new name " Intro.mid".
    EXPECT_EQ(runCheck({"/music/Live/01 Intro.mid"}, files).listing.lines,
              QStringList({QStringLiteral("0: Live/01 Intro.mid >>  Intro.mid")}));

    CheckSettings cells;
    cells.contents = true;
    cells.bankMode = false;
    cells.extensionMode = true;
    cells.options.set(NameRule::WordStarts);
    // "Plain" and the empty cell give no line, yet the number stays the row's index, 1.
    EXPECT_EQ(runCheck({"Plain", "my_song.rgt", ""}, cells).listing.lines,
              QStringList({QStringLiteral("1: my_song.rgt >> mysong.rgt")}));
}

struct TitleLostCase {
    NameRule rule;
    const char* name;
    const char* kept; // the same rule leaves this one a title
};

class RuleTakingTheTitle : public testing::TestWithParam<TitleLostCase> {};

// A bank renamed to ".rgt" would be a hidden file without a title that the
// next such bank collides with: such a proposal is not listed, while the same
// rule still lists a name that keeps its title.
TEST_P(RuleTakingTheTitle, LeavesNoProposal)
{
    const TitleLostCase& c = GetParam();
    CheckSettings settings = bankSettings();
    settings.options.set(c.rule);
    const QByteArray lost = QByteArray("/banks/Pop/") + c.name;
    // The lost name is entry 0 and the kept one entry 1, so a single line starting with "1:"
    // proves which of them was dropped.
    const CheckOutcome outcome = runCheck({lost, "/banks/Pop/" + QByteArray(c.kept)}, settings);
    ASSERT_TRUE(outcome.ran);
    ASSERT_EQ(outcome.listing.lines.size(), 1) << outcome.listing.lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(outcome.listing.lines.front().startsWith(QStringLiteral("1: /Pop/") + QString::fromUtf8(c.kept)))
        << outcome.listing.lines.front().toStdString();
    // Blanks, a beat marker, an icon part and the extension do not make a title, alone or
    // together, but a name without a dot does. These checks do not depend on the case and repeat
    // with each one.
    EXPECT_FALSE(nameHasTitle(".rgt"));
    EXPECT_FALSE(nameHasTitle(" .RGT"));
    EXPECT_FALSE(nameHasTitle("+2.rgt"));
    EXPECT_FALSE(nameHasTitle(".S917.RGT"));
    EXPECT_FALSE(nameHasTitle(" +12.T123.rgt"));
    EXPECT_TRUE(nameHasTitle("A.rgt"));
    EXPECT_TRUE(nameHasTitle("Go+2.S917.RGT"));
    EXPECT_TRUE(nameHasTitle("Readme"));
}

INSTANTIATE_TEST_SUITE_P(Names, RuleTakingTheTitle,
                         testing::Values(TitleLostCase{NameRule::Punctuation, "!!!.rgt", "Go!.rgt"},
                                         TitleLostCase{NameRule::BracketGroups, "(Live).rgt", "Song (Live).rgt"},
                                         TitleLostCase{NameRule::BracketGroups, "[Intro].rgt", "A[Intro].rgt"},
                                         TitleLostCase{NameRule::AllowedChars, "\xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1.rgt",
                                                       "Ola \xce\x95.rgt"},
                                         TitleLostCase{NameRule::LeadingDigits, "12.rgt", "12ab.rgt"},
                                         TitleLostCase{NameRule::LeadingDigits, "12.S917.RGT", "12ab.S917.RGT"},
                                         TitleLostCase{NameRule::LeadingDigits, "01.T123.rgt", "01ab.T123.rgt"}),
                         [](const testing::TestParamInfo<TitleLostCase>& info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so the index is used instead of a file name with dots and brackets.
                             return "Case" + std::to_string(info.index);
                         });

TEST(CleanerCheck, RunsThePendingEventsForEveryEntryAndPass)
{
    CheckSettings settings = bankSettings();
    settings.options.set(NameRule::Umlauts);
    settings.options.set(NameRule::LeadingDigits);
    int calls = 0;
    runCheck({"/banks/a.rgt", "/banks/b.rgt", "/banks/c.rgt"}, settings, [&calls] { ++calls; });
    // Two ticked rules make two passes, each with one call of its own and one per entry: 2 * (1 +
    // 3) = 8. Unticked rules add no calls, and entries without a change still get theirs.
    EXPECT_EQ(calls, 2 * (1 + 3));
}

} // namespace
} // namespace brenkolt::sync
