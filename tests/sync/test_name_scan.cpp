// The cleaner's scan on folders and list files built in the test: what it
// lists, sets aside, logs and ticks, and how it ends.

#include "sync/name_cleaner.h"

#include "platform/clock/virtual_clock.h"
#include "tests/support/bank_builder.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenkolt::sync {
namespace {

using test::bankNameItem;
using test::bankTextItem;
using test::BankBuilder;

// Scans real files in a temporary folder and compares three things: the returned ScanOutcome, the
// state left in the cleaner, and the calls this view recorded. The fixture creates the bank and
// database folders, put fills them, and bankRequest or listRequest describes what to scan. The
// cleaner keeps state between scans: its entries serve a later check, and its log stays open until
// closeJob. Guessing is also tested on its own, without a scan or files.
class RecordingJobView : public CleanerJobView {
public:
    void scanStarted() override { ++started; }
    void entriesShown(const QStringList& entries) override { shown = entries; }
    // Lines pile up over all scans of a test, while shown is replaced and holds just the latest
    // list.
    void bankSetAside(const QString& line) override { setAside.append(line); }

    int started = 0;
    QStringList shown;
    QStringList setAside;
};

// With a name and no text link, this bank gives the scan no reason to set it aside.
QByteArray plainBank()
{
    return BankBuilder().memory({bankNameItem("Reg")}).build();
}

// Memories 2 and 5 link FNR MIDI files.
QByteArray fnrBank()
{
    const QByteArray name = bankNameItem("Reg");
    // Memories count from one in the order of these calls, so adding or moving one changes the
    // "Mem:2,5" that tests expect. The two links end in ".mid" and ".Mid" so that both spellings
    // have to be recognised.
    return BankBuilder()
        .memory({name})
        .memory({name, bankTextItem(100, "E:/Songs/Song@2.S835.mid")})
        .memory({name})
        .memory({name})
        .memory({name, bankTextItem(101, "E:/Songs/Song@5.S835.Mid")})
        .build();
}

// Order and repeats are kept, so comparing with a list also pins the sequence and number of
// messages.
QStringList keys(const ScanOutcome& outcome)
{
    QStringList result;
    for (const foundation::UserMessage& message : outcome.messages)
        result.append(message.key);
    return result;
}

// Rules come out in enum order whatever order they were ticked in, so expected lists must be
// written in that order too.
QList<NameRule> ticked(const RuleOptions& options)
{
    QList<NameRule> result;
    for (int r = 0; r < kNameRuleCount; ++r)
        if (options.on(NameRule(r)))
            result.append(NameRule(r));
    return result;
}

class CleanerScan : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps gtest from running the test body, so no test works on a
        // folder that was never created.
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath(QStringLiteral("banks"));
        QDir(m_dir.path()).mkpath(QStringLiteral("db"));
        cleaner.setPump(&pump);
    }

    QString banks() const { return m_dir.path() + QStringLiteral("/banks"); }
    QString path(const QString& relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
    // Creates the parent folders first, so a test can name a file in a folder that does not exist
    // yet.
    void put(const QString& relative, const QByteArray& bytes) const
    {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).path());
        test::writeFileBytes(full, bytes);
    }

    ScanRequest bankRequest() const
    {
        ScanRequest request;
        request.bankFolder = banks();
        request.dbFolder = path(QStringLiteral("db"));
        request.scanText = banks() + QStringLiteral("/*.*");
        return request;
    }
    ScanRequest listRequest(const QString& file, const QString& extension) const
    {
        ScanRequest request = bankRequest();
        request.bankMode = false;
        request.extensionMode = true;
        request.extension = extension;
        request.scanText = path(file);
        return request;
    }

    // Declared first and so destroyed last: some tests end with the rename log still open in db,
    // and the folder is removed only after the cleaner is gone.
    QTemporaryDir m_dir;
    platform::VirtualClock clock;
    test::FakeEventPump pump;
    // Must stay below clock and pump. Members are destroyed in reverse order, so the cleaner goes
    // before the two objects it uses.
    NameCleaner cleaner{clock};
    RecordingJobView view;
};

TEST_F(CleanerScan, DeletedBanksNeverAndForeignBanksOnlyWithForeignAreListed)
{
    put(QStringLiteral("banks/Rock/Song A.rgt"), plainBank());
    put(QStringLiteral("banks/DELETED/#Rock#Old.rgt"), plainBank());
    put(QStringLiteral("banks/_FOREIGN_/Other.RGT"), plainBank());
    put(QStringLiteral("banks/Rock/notes.txt"), "x");

    ScanRequest request = bankRequest();
    ScanOutcome outcome = cleaner.scan(request, view);
    EXPECT_EQ(outcome.end, ScanEnd::Done);
    // The text file drops out by its extension and the other two banks by their folders.
    EXPECT_EQ(view.shown, QStringList({path(QStringLiteral("banks/Rock/Song A.rgt"))}));
    EXPECT_EQ(keys(outcome), QStringList({QStringLiteral("15213")}));

    request.foreign = true;
    outcome = cleaner.scan(request, view);
    // "Other.RGT" counts as a bank in capitals too. The expected order is not byte order, where
    // '_' (95) would come after 'R' (82).
    EXPECT_EQ(view.shown, QStringList({path(QStringLiteral("banks/_FOREIGN_/Other.RGT")),
                                       path(QStringLiteral("banks/Rock/Song A.rgt"))}));
    // The second scan starts its guesses afresh: the blank asks for word starts
    // and blanks, nothing else.
    EXPECT_EQ(ticked(outcome.guessed), QList<NameRule>({NameRule::WordStarts, NameRule::BlanksQuotes}));
    // The job runs until the window has shown the outcome and ends it.
    EXPECT_TRUE(cleaner.specialCharJobRunning());
    cleaner.endJob();
    EXPECT_FALSE(cleaner.specialCharJobRunning());
}

TEST_F(CleanerScan, FnrLinkedBanksAreSetAsideLoggedAndNeverChanged)
{
    put(QStringLiteral("banks/Rock/Fnr (x).rgt"), fnrBank());
    put(QStringLiteral("banks/Rock/Plain (x).rgt"), plainBank());
    const ScanOutcome outcome = cleaner.scan(bankRequest(), view);
    ASSERT_EQ(outcome.end, ScanEnd::Done);
    const QString fnr = path(QStringLiteral("banks/Rock/Fnr (x).rgt"));
    // The star is part of the stored entry and is what makes the later check pass it over. "Fnr"
    // is listed before "Plain", so the marked bank is at the front.
    EXPECT_EQ(cleaner.entries().front(), "*" + fnr.toUtf8());
    EXPECT_EQ(outcome.skipped, 1);
    EXPECT_EQ(view.setAside, QStringList({QLatin1Char('*') + fnr + QStringLiteral(" Mem:2,5")}));
    EXPECT_EQ(keys(outcome), QStringList({QStringLiteral("15206"), QStringLiteral("15213")}));
    EXPECT_EQ(outcome.messages.front().p1, QStringLiteral("1"));

    CheckSettings settings;
    settings.bankFolder = banks().toUtf8();
    // replaceWhat stays empty, so UserReplacement is ticked but finds nothing to do.
    for (int r = 0; r < kNameRuleCount; ++r)
        settings.options.set(NameRule(r));
    const CheckOutcome check = cleaner.check(settings);
    // The number is 1 because the marked bank keeps index 0, although it gets no line.
    EXPECT_EQ(check.listing.lines, QStringList({QStringLiteral("1: /Rock/Plain (x).rgt >> Plain.rgt")}));
    EXPECT_EQ(cleaner.entries().front(), "*" + fnr.toUtf8());

    // The log is written when the job closes.
    EXPECT_TRUE(cleaner.closeJob());
    // The log line is a fixed prefix, the same text the view was given, and a line feed.
    EXPECT_EQ(test::readFileBytes(path(QStringLiteral("db/RenameLog.txt"))),
              "Skipped (FNR link included) *" + fnr.toUtf8() + " Mem:2,5\n");
}

TEST_F(CleanerScan, ThirtyOneSetAsideBanksShowTwentyNineLines)
{
    // The number is padded to two digits, giving Bank00 to Bank30.
    for (int i = 0; i < 31; ++i)
        put(QStringLiteral("banks/Fnr/Bank%1.rgt").arg(i, 2, 10, QLatin1Char('0')), fnrBank());
    const ScanOutcome outcome = cleaner.scan(bankRequest(), view);
    EXPECT_EQ(outcome.skipped, 31);
    // Only the lines shown are capped: the outcome's count and the message still say 31.
    EXPECT_EQ(view.setAside.size(), 29);
    EXPECT_EQ(outcome.messages.front().p1, QStringLiteral("31"));
}

TEST_F(CleanerScan, EndsWithoutWorkWhereNothingCanBeScanned)
{
    ScanRequest unset = bankRequest();
    // This folder text ends the scan before the view hears of it, so started stays 0.
    unset.bankFolder = QStringLiteral(">>");
    EXPECT_EQ(cleaner.scan(unset, view).end, ScanEnd::NotStarted);
    EXPECT_EQ(view.started, 0);

    ScanRequest nothing = bankRequest();
    // A pattern with no folder in front gives the scan nowhere to look.
    nothing.scanText = QStringLiteral("*.*");
    const ScanOutcome picked = cleaner.scan(nothing, view);
    EXPECT_EQ(picked.end, ScanEnd::NothingPicked);
    EXPECT_EQ(keys(picked), QStringList({QStringLiteral("15212")}));
    EXPECT_EQ(view.started, 0);

    const ScanOutcome empty = cleaner.scan(bankRequest(), view);
    EXPECT_EQ(empty.end, ScanEnd::NoEntry);
    EXPECT_EQ(keys(empty), QStringList({QStringLiteral("15205")}));
    // A scan that found nothing leaves no log open.
    EXPECT_FALSE(cleaner.renameLogOpen());
}

TEST_F(CleanerScan, FilesOfOneExtensionMatchInAnyCaseAndOneFileIsOneEntry)
{
    put(QStringLiteral("music/a.mid"), "x");
    put(QStringLiteral("music/Sub/b.MID"), "x");
    put(QStringLiteral("music/c.txt"), "x");
    ScanRequest request = listRequest(QStringLiteral("music/*.*"), QStringLiteral(".MID"));
    EXPECT_EQ(cleaner.scan(request, view).end, ScanEnd::Done);
    EXPECT_EQ(view.shown, QStringList({path(QStringLiteral("music/a.mid")), path(QStringLiteral("music/Sub/b.MID"))}));
    // The root keeps its slash and loses the pattern.
    EXPECT_EQ(cleaner.scanRoot(), path(QStringLiteral("music/")));

    ScanRequest one = bankRequest();
    // The doubled slash is folded into one. No file of this name is put on disk, yet the scan ends
    // Done with it as its one entry.
    one.scanText = path(QStringLiteral("banks/Rock//One.rgt"));
    EXPECT_EQ(cleaner.scan(one, view).end, ScanEnd::Done);
    EXPECT_EQ(view.shown, QStringList({path(QStringLiteral("banks/Rock/One.rgt"))}));
}

// What a killed write of a bank left beside it is no file to clean, in any mode.
TEST_F(CleanerScan, ABanksSaveLeftoverIsNeverListed)
{
    put(QStringLiteral("banks/Rock/Song.rgt"), "x");
    put(QStringLiteral("banks/Rock/.brk-save-0123456789abcdef0123456789abcdef.tmp"), "half a bank");
    put(QStringLiteral("banks/Rock/Song.rgt.backup"), "the user's");
    // With "*.*" no extension is filtered out, so the leftover must be recognised by its name. The
    // user's ".backup" file stays listed.
    ScanRequest request = listRequest(QStringLiteral("banks/*.*"), QStringLiteral("*.*"));
    EXPECT_EQ(cleaner.scan(request, view).end, ScanEnd::Done);
    EXPECT_EQ(view.shown, QStringList({path(QStringLiteral("banks/Rock/Song.rgt")),
                                       path(QStringLiteral("banks/Rock/Song.rgt.backup"))}));
    EXPECT_EQ(cleaner.scan(bankRequest(), view).end, ScanEnd::Done);
    // In bank mode the backup goes as well, since its name does not end in ".rgt".
    EXPECT_EQ(view.shown, QStringList({path(QStringLiteral("banks/Rock/Song.rgt"))}));
}

TEST_F(CleanerScan, ContentsColumnKeepsEveryRowInPlaceAndGuessesFromCells)
{
    // The first line is a heading and never becomes an entry. The row "2" has no semicolon at all.
    put(QStringLiteral("lists/songs.csv"), "Nr;Title;Bank\r\n1;Tom & Jerry;a.rgt\r\n2\r\n3;Plain;b.rgt\r\n");
    ScanRequest request = listRequest(QStringLiteral("lists/songs.csv"), QStringLiteral(".CSV"));
    request.column = 2;
    const ScanOutcome outcome = cleaner.scan(request, view);
    // The short row has no separator: the whole list is refused.
    EXPECT_EQ(keys(outcome), QStringList({QStringLiteral("15203"), QStringLiteral("15205")}));

    put(QStringLiteral("lists/songs.csv"), "Nr;Title;Bank\r\n1;Tom & Jerry;a.rgt\r\n2;\r\n3;Plain;b.rgt\r\n");
    const ScanOutcome second = cleaner.scan(request, view);
    ASSERT_EQ(second.end, ScanEnd::Done);
    // The row "2;" has a separator and an empty second cell. It stays as an empty entry so that an
    // index still points at its row.
    EXPECT_EQ(cleaner.entries(), QList<QByteArray>({"Tom & Jerry", "", "Plain"}));
    // The '&' calls for Punctuation and the blanks for the other two.
    EXPECT_EQ(ticked(second.guessed),
              QList<NameRule>({NameRule::Punctuation, NameRule::WordStarts, NameRule::BlanksQuotes}));
    // A list is not renamed on disk: no log.
    EXPECT_FALSE(cleaner.renameLogOpen());

    request.column = 3;
    // "2;B" has a separator but ends before column 3, and again gives an empty entry instead of a
    // refusal. Lines here end in a bare line feed, unlike those above.
    put(QStringLiteral("lists/short.csv"), "Nr;Title;Bank\n1;A;a.rgt\n2;B\n3;C;c.rgt\n");
    request.scanText = path(QStringLiteral("lists/short.csv"));
    cleaner.scan(request, view);
    EXPECT_EQ(cleaner.entries(), QList<QByteArray>({"a.rgt", "", "c.rgt"}));
}

TEST_F(CleanerScan, SeparatorAlertsFollowTheChosenSeparator)
{
    put(QStringLiteral("lists/a.tsv"), "Head\nno tab here\n");
    put(QStringLiteral("lists/a.csv"), "Head\nno comma here\n");
    // A .TSV list is always read with tabs.
    ScanRequest tsv = listRequest(QStringLiteral("lists/a.tsv"), QStringLiteral(".TSV"));
    EXPECT_EQ(keys(cleaner.scan(tsv, view)), QStringList({QStringLiteral("15201"), QStringLiteral("15205")}));
    ScanRequest csv = listRequest(QStringLiteral("lists/a.csv"), QStringLiteral(".CSV"));
    csv.separator = ContentsSeparator::Comma;
    // Tab, comma and semicolon have an alert each: 15201, 15202 and 15203.
    EXPECT_EQ(keys(cleaner.scan(csv, view)), QStringList({QStringLiteral("15202"), QStringLiteral("15205")}));
    EXPECT_TRUE(cleaner.entries().isEmpty());

    put(QStringLiteral("lists/b.tsv"), "Head\tx\nOne\tTwo\n");
    EXPECT_EQ(cleaner.scan(listRequest(QStringLiteral("lists/b.tsv"), QStringLiteral(".TSV")), view).end,
              ScanEnd::Done);
    // No column was set, so the first is read, without its heading "Head".
    EXPECT_EQ(cleaner.entries(), QList<QByteArray>({"One"}));
}

TEST_F(CleanerScan, MoreEntriesThanTheListHoldsAreRefusedBeforeAnyIsExamined)
{
    // The heading is not counted, so kMaxCleanerEntries rows below it are exactly as many as fit.
    QByteArray rows = "Title;x\n";
    for (int i = 0; i < kMaxCleanerEntries; ++i)
        rows += "Song;x\n";
    put(QStringLiteral("lists/full.csv"), rows);
    EXPECT_EQ(cleaner.scan(listRequest(QStringLiteral("lists/full.csv"), QStringLiteral(".CSV")), view).end,
              ScanEnd::Done);
    EXPECT_EQ(cleaner.entries().size(), kMaxCleanerEntries);

    put(QStringLiteral("lists/full.csv"), rows + "One more;x\n");
    const ScanOutcome outcome = cleaner.scan(listRequest(QStringLiteral("lists/full.csv"), QStringLiteral(".CSV")), view);
    EXPECT_EQ(outcome.end, ScanEnd::TooMany);
    ASSERT_EQ(keys(outcome), QStringList({QStringLiteral("15204")}));
    // The message gives the number found, one above the limit.
    EXPECT_EQ(outcome.messages.front().p1, QString::number(kMaxCleanerEntries + 1));
    // The scan before had filled the list, so this also shows that a refused scan does not leave
    // old entries behind.
    EXPECT_TRUE(cleaner.entries().isEmpty());
}

TEST_F(CleanerScan, AnUncreatableLogEndsTheScan)
{
    put(QStringLiteral("banks/Rock/Song.rgt"), plainBank());
    // No file can be created below a plain file, whatever rights the test runs with, so opening
    // the log is sure to fail.
    put(QStringLiteral("db-file"), "not a folder");
    ScanRequest request = bankRequest();
    request.dbFolder = path(QStringLiteral("db-file"));
    const ScanOutcome outcome = cleaner.scan(request, view);
    EXPECT_EQ(outcome.end, ScanEnd::LogFailed);
    // The path that was tried is handed back even though no log exists there.
    EXPECT_EQ(outcome.logPath, path(QStringLiteral("db-file/RenameLog.txt")));
    EXPECT_FALSE(cleaner.renameLogOpen());
}

TEST_F(CleanerScan, TheLogIsOpenedOnceAndWaitsASecondAfterShowingTheEntries)
{
    put(QStringLiteral("banks/Rock/Song.rgt"), plainBank());
    const qint64 before = clock.nowMs();
    cleaner.scan(bankRequest(), view);
    // The time is read from the test's own clock. At least a second is asked for, as other waits
    // may add to it.
    EXPECT_GE(clock.nowMs() - before, 1000);
    EXPECT_TRUE(cleaner.renameLogOpen());
    // The first scan had nothing to set aside, so the "Skipped" line read at the end can only come
    // from the second one, written to the log that was already open.
    put(QStringLiteral("banks/Rock/Other.rgt"), fnrBank());
    cleaner.scan(bankRequest(), view);
    EXPECT_TRUE(cleaner.closeJob());
    EXPECT_TRUE(test::readFileBytes(path(QStringLiteral("db/RenameLog.txt"))).startsWith("Skipped"));
    // Closing the job also empties the work list.
    EXPECT_TRUE(cleaner.entries().isEmpty());
}

TEST_F(CleanerScan, BreakStopsTheScanAtTheNextEntry)
{
    for (int i = 0; i < 5; ++i)
        put(QStringLiteral("banks/Rock/Song%1.rgt").arg(i), plainBank());
    bool running = false;
    pump.onRun = [&] {
        // Read from inside the scan, because after it there would be no way to tell that the job
        // was running meanwhile.
        running = cleaner.specialCharJobRunning();
        // calls already counts the run in progress. The break is asked for in the second run and
        // no third follows, although five banks are waiting.
        if (pump.calls == 2)
            cleaner.requestBreak();
    };
    const ScanOutcome outcome = cleaner.scan(bankRequest(), view);
    EXPECT_TRUE(running);
    EXPECT_EQ(outcome.end, ScanEnd::Broken);
    EXPECT_EQ(pump.calls, 2);
}

struct GuessCase {
    const char* name;
    // Passed to guessOptions as its second argument: "Rock+2.rgt" ticks BeatMarkers when it is
    // true and just Punctuation when it is false.
    bool beatMarkers;
    QList<NameRule> ticked;
};

TEST(CleanerGuessing, TicksWhatTheNameCallsFor)
{
    using R = NameRule;
    // One character can tick several rules: the umlaut in the "ber" row asks for Umlauts and, as
    // bytes outside ASCII, for AllowedChars. A tick does not promise a change, since BracketChars
    // is ticked for "100%.rgt" but stores nothing for that name. In "ab.sxtyz" a small s behind
    // the dot is not enough for IconNumber.
    const GuessCase cases[] = {
        {"Tom & Jerry.rgt", true, {R::Punctuation, R::WordStarts, R::BlanksQuotes}},
        {"ab.stxyz", false, {R::IconNumber}},
        {"ab.sxtyz", false, {}},
        {"Song.s917.rgt", false, {R::IconNumber}},
        {"Song.S917.rgt", false, {}},
        {"Rock+2.rgt", true, {R::Punctuation, R::BeatMarkers}},
        {"Rock+2.rgt", false, {R::Punctuation}},
        {"\xC3\x9C" "ber.rgt", false, {R::Umlauts, R::AllowedChars}},
        {"(x).rgt", false, {R::BracketGroups, R::BracketChars}},
        {"100%.rgt", false, {R::BracketChars, R::LeadingDigits}},
        {"a;b.rgt", false, {R::AllowedChars}},
        {"Plain.rgt", false, {}},
    };
    for (const GuessCase& c : cases) {
        // New for each row, so that ticks from the row before cannot carry over.
        RuleOptions options;
        NameCleaner::guessOptions(c.name, c.beatMarkers, options);
        EXPECT_EQ(ticked(options), c.ticked) << c.name;
    }
}

} // namespace
} // namespace brenkolt::sync
