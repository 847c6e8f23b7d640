// Masks, case-insensitive look-ups, non-replacing renames and the listing
// order on a real temporary folder.

#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"
#include "tests/support/bind_mount.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brenkolt::platform;

namespace {

class Folder : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const QString& relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
    void write(const QString& relative, const QByteArray& bytes = "x")
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString& relative)
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};

struct InsideCase {
    QString path;
    QString folder;
    bool inside;
};

template <std::size_t N>
void expectInside(const InsideCase (&cases)[N])
{
    for (const InsideCase& c : cases)
        EXPECT_EQ(isInsideFolder(c.path, c.folder), c.inside) << c.path.toStdString() << " in " << c.folder.toStdString();
}

} // namespace

TEST(FileMask, MatchesLikeWindowsIgnoringCase)
{
    struct Case {
        const char* name;
        const char* mask;
        bool match;
    } cases[] = {
        {"SONG.RGT", "*.rgt", true},
        {"song.Rgt", "*.RGT", true},
        {"song.rgt.bak", "*.rgt", false},
        {"noext", "*.*", true},
        {"a.mp3", "*.mid;*.mp3", true},
        {"a.wav", "*.mid; *.WAV", true},
        {"a.aud", "*.mid;*.mp3", false},
        {"Pop [Live].S917.RGT", "Pop [Live].S917.RGT", true},
        {"Pop L.S917.RGT", "Pop [Live].S917.RGT", false},
        {"ab.txt", "a?.txt", true},
        {"a.txt", "a?.txt", false},
        {"Ärger.rgt", "ä*.RGT", true},
        {"anything", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesMask(QString::fromUtf8(c.name), QString::fromUtf8(c.mask)), c.match) << c.name << " ~ " << c.mask;
}

TEST(InsideFolder, ByWholeComponentsIgnoringCase)
{
    const struct {
        const char* path;
        const char* folder;
        bool inside;
    } cases[] = {
        {"/m/Bank/*.*", "/m/Bank", true},
        {"/m/Bank/Rock/Song.rgt", "/m/bank/", true},
        {"/m/Bank", "/m/Bank/", true},
        {"/m/Bank//Rock/../Pop/x.rgt", "/m/Bank", true},
        {"/m/Banks/x.rgt", "/m/Bank", false},
        {"/m/Midi/Bank/x.mid", "/m/Bank", false},
        {"/m/Bank/../Midi/x.mid", "/m/Bank", false},
        {"/m/Bank/x.rgt", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isInsideFolder(QString::fromUtf8(c.path), QString::fromUtf8(c.folder)), c.inside) << c.path;
}

// What lies inside a folder is decided as the file system reaches it: a name
// through a link to a folder outside lies outside (also before a ".."), a
// link to the folder leads inside, a broken link or a loop leads nowhere.
// Levels that exist are the same folder or not; only levels not made yet
// compare ignoring case.
TEST_F(Folder, InsideAFolderIsDecidedWithItsLinksFollowed)
{
    QTemporaryDir outside;
    write("Bank/Pop/Über & uns.rgt");
    QDir().mkpath(outside.path() + "/Away");
    ASSERT_TRUE(QFile::link(outside.path(), path("Bank/Lnk")));
    ASSERT_TRUE(QFile::link(path("Bank"), outside.path() + "/ToBank"));
    ASSERT_TRUE(QFile::link(path("Bank/Gone"), path("Bank/Broken")));
    ASSERT_TRUE(QFile::link(path("Bank/LoopB"), path("Bank/LoopA")));
    ASSERT_TRUE(QFile::link(path("Bank/LoopA"), path("Bank/LoopB")));
    const QString bank = path("Bank");
    const InsideCase cases[] = {
        {path("Bank/Pop/Über & uns.rgt"), bank, true},
        {path("Bank/Pop/Neu/x.rgt"), bank, true},
        {path("Bank/Lnk/victim.txt"), bank, false},
        {path("Bank/Lnk/VICTIM.txt-"), bank, false},
        {path("Bank/Lnk/Away/../x.rgt"), bank, false},
        {path("Bank/Lnk/../Pop/x.rgt"), bank, false}, // ".." of the link's target
        {path("Bank/Lnk"), bank, false},
        {outside.path() + "/ToBank/Pop/x.rgt", bank, true},
        {path("Bank/Pop/x.rgt"), outside.path() + "/ToBank", true},
        {path("Bank/Broken/x.rgt"), bank, false},
        {path("Bank/LoopA/x.rgt"), bank, false},
        {path("Bank/Pop/x.rgt"), path("Bank/LoopA"), false},
        {path("Bank/POP/x.rgt"), path("Bank/Pop"), false}, // another folder once made
        {path("Bank/New/Sub/x.rgt"), path("Bank/NEW"), true},
        {path("Bank/Pop"), path("Bank/Pop/"), true},
        {path("Bank"), path("Bank/Pop"), false},
        {"Pop/x.rgt", "pop", true},
        {"Pop/x.rgt", bank, false},
    };
    expectInside(cases);
}

// The same rule on real mounts: a folder bind-mounted into the Bank folder
// shows files that lie elsewhere (a folder of the disk, or of /dev/shm), as a
// link would; a Bank folder bound to a second place holds the same files
// there. Mounts of the computer's own disk or /dev/shm are no drives of
// their own.
TEST_F(Folder, InsideAFolderAndTheVolumeAreDecidedThroughBindMountsAndOverlays)
{
    QTemporaryDir shm(QStringLiteral("/dev/shm/brk-inside-XXXXXX"));
    ASSERT_TRUE(shm.isValid());
    write("Bank/Pop/Über & uns.rgt");
    write("Outside/Gig & Co.rgt");
    QFile(shm.path() + "/Kill.rgt").open(QIODevice::WriteOnly);
    for (const char* folder : {"Bank/Inner", "Bank/Shm", "View", "Upper", "Work", "Merged"})
        QDir().mkpath(path(QLatin1String(folder)));
    brenkolt::test::BindMount inner(path("Outside"), path("Bank/Inner"));
    if (!inner.mounted())
        GTEST_SKIP() << "mounting is not permitted here";
    brenkolt::test::BindMount ownShm(shm.path(), path("Bank/Shm"));
    brenkolt::test::BindMount view(path("Bank"), path("View"));
    brenkolt::test::OverlayMount merged(path("Bank"), path("Upper"), path("Work"), path("Merged"));
    ASSERT_TRUE(ownShm.mounted() && view.mounted());

    const QString bank = path("Bank");
    const InsideCase cases[] = {
        {path("Bank/Inner/Gig & Co.rgt"), bank, false},
        {path("Bank/Inner/Neu.rgt"), bank, false},
        {path("Bank/Inner"), bank, false},
        {path("Bank/Shm/Kill.rgt"), bank, false},
        {path("Bank/Inner/Gig & Co.rgt"), path("Outside"), true},
        {path("View/Pop/Über & uns.rgt"), bank, true},
        {path("Bank/Pop/Über & uns.rgt"), path("View"), true},
        {path("View/Pop/Neu/x.rgt"), path("Bank/Pop"), true},
        {path("Bank/Pop/Über & uns.rgt"), bank, true},
    };
    expectInside(cases);
    EXPECT_EQ(reachedPath(path("Bank/Inner/Gig & Co.rgt")), path("Outside/Gig & Co.rgt"));
    EXPECT_EQ(reachedPath(path("Bank/Inner/../Pop")), path("Bank/Pop")) << "\"..\" leaves a mount as the system does";

    const MountTable mounts = MountTable::system();
    for (const QString& folder : {path("Bank/Inner"), path("Bank/Shm"), path("View")}) {
        const MountEntry* volume = mounts.mountOf(folder);
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(volume->mountPoint, folder);
        EXPECT_FALSE(mounts.isSeparateVolume(*volume)) << qPrintable(folder);
    }
    if (merged.mounted()) {
        const MountEntry* overlay = mounts.mountOf(path("Merged"));
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->fsType, QStringLiteral("overlay"));
        EXPECT_FALSE(mounts.isSeparateVolume(*overlay));
    }
}

TEST_F(Folder, ListingIsSortedOwnFilesFirstThenSubFoldersDepthFirst)
{
    write("b.RGT");
    write("A.rgt");
    write(".hidden.rgt");
    write("notes.txt");
    write("Zeta/z.rgt");
    write("beta/deeper/d.rgt");
    write("beta/c.rgt");
    QDir().mkpath(path("dir.rgt"));
    const QString root = m_dir.path();
    EXPECT_EQ(listFilesRecursive(root, "*.rgt", true),
              QStringList({root + "/.hidden.rgt", root + "/A.rgt", root + "/b.RGT", root + "/beta/c.rgt",
                           root + "/beta/deeper/d.rgt", root + "/Zeta/z.rgt"}));
    EXPECT_EQ(listFilesRecursive(root + "/", "*.rgt", false),
              QStringList({root + "/.hidden.rgt", root + "/A.rgt", root + "/b.RGT"}));
    EXPECT_TRUE(listFilesRecursive(path("missing"), "*.*", true).isEmpty());
}

TEST_F(Folder, ListingFollowsLinkedFoldersOnceWithoutLooping)
{
    write("sub/a.rgt");
    ASSERT_TRUE(QFile::link(m_dir.path(), path("sub/loop")));
    const QStringList found = listFilesRecursive(m_dir.path(), "*.rgt", true);
    EXPECT_EQ(found, QStringList({m_dir.path() + "/sub/a.rgt"}));
}

TEST_F(Folder, ResolvesNamesIgnoringCaseComponentByComponent)
{
    write("Banks/Pop/SONG.S917.RGT");
    EXPECT_EQ(resolveCaseInsensitive(path("banks/POP/song.s917.rgt")), path("Banks/Pop/SONG.S917.RGT"));
    EXPECT_EQ(resolveCaseInsensitive(path("Banks/Pop/SONG.S917.RGT")), path("Banks/Pop/SONG.S917.RGT"));
    EXPECT_EQ(resolveCaseInsensitive(path("banks/rock/song.rgt")), "");
    write("Banks/Pop/song.s917.rgt");
    EXPECT_EQ(resolveCaseInsensitive(path("banks/pop/song.s917.rgt")), path("Banks/Pop/song.s917.rgt"));
    EXPECT_EQ(resolveCaseInsensitive(path("banks/pop/Song.S917.rgt")), path("Banks/Pop/SONG.S917.RGT"));
}

// A path about to be made: the levels that exist keep their spelling, the
// missing rest stays as asked for.
TEST_F(Folder, APathToMakeTakesTheSpellingOfItsExistingLevels)
{
    write("Midi/Pop/Old.mid");
    EXPECT_EQ(existingAnyCase(path("MIDI/POP/LIVE/New.mid")), path("Midi/Pop/LIVE/New.mid"));
    EXPECT_EQ(existingAnyCase(path("midi/pop/old.MID")), path("Midi/Pop/Old.mid"));
    EXPECT_EQ(existingAnyCase(path("Midi/Pop/New.mid")), path("Midi/Pop/New.mid"));
    EXPECT_EQ(existingAnyCase("relative/Thing"), "relative/Thing");
    EXPECT_EQ(resolveCaseInsensitive(path("MIDI/POP/LIVE/New.mid")), "");
}

TEST(FileNames, NamesTheKeyboardsDriveCannotHold)
{
    for (const char* name : {"Song.mid", "a b & c.mid", "Über.mid", ".hidden"})
        EXPECT_TRUE(fatCanHoldName(QString::fromUtf8(name))) << name;
    for (const char* name : {"*x.mid", "a*b.mid", "Why?.mid", "a:b", "a|b", "a\"b", "<x>", "end.", "end ", "", ".."})
        EXPECT_FALSE(fatCanHoldName(QString::fromUtf8(name))) << name;
    // A "*" in a name never stops the mask's wildcard from matching it.
    EXPECT_TRUE(matchesMask(QStringLiteral("*x.mid"), QStringLiteral("*.mid;*.kar")));
    EXPECT_TRUE(matchesMask(QStringLiteral("a*b.mid"), QStringLiteral("*.mid")));
    EXPECT_TRUE(matchesMask(QStringLiteral("**.mid"), QStringLiteral("*.mid")));
    EXPECT_FALSE(matchesMask(QStringLiteral("*x.txt"), QStringLiteral("*.mid")));
}

TEST_F(Folder, RenameNeverReplacesAnExistingTarget)
{
    write("old.rgt", "old");
    write("taken.rgt", "taken");
    write("TAKEN2.RGT", "taken2");
    EXPECT_EQ(renameNoReplace(path("old.rgt"), path("taken.rgt")), RenameResult::TargetExists);
    EXPECT_EQ(renameNoReplace(path("old.rgt"), path("taken2.rgt")), RenameResult::TargetExists);
    EXPECT_EQ(read("taken.rgt"), "taken");
    EXPECT_EQ(read("old.rgt"), "old");
    EXPECT_EQ(renameNoReplace(path("missing.rgt"), path("new.rgt")), RenameResult::SourceMissing);

    EXPECT_EQ(renameNoReplace(path("old.rgt"), path("new.rgt")), RenameResult::Ok);
    EXPECT_EQ(read("new.rgt"), "old");
    EXPECT_FALSE(QFile::exists(path("old.rgt")));

    EXPECT_EQ(renameNoReplace(path("new.rgt"), path("New.RGT")), RenameResult::Ok);
    EXPECT_EQ(QDir(m_dir.path()).entryList({"new*", "New*"}, QDir::Files), QStringList({"New.RGT"}));

    QDir().mkpath(path("Folder"));
    EXPECT_EQ(renameNoReplace(path("Folder"), path("Moved")), RenameResult::Ok);
    EXPECT_TRUE(QFileInfo(path("Moved")).isDir());
}

// A kill between the two steps of a case change leaves the file under its
// hidden name; the next start gives it its new name. When another file took
// the name meanwhile (in any case, so the old name too), the file waits under
// its hidden name, is named, and takes its name at a later start.
TEST_F(Folder, ACaseChangeStoppedHalfWayIsFinishedAtTheNextStart)
{
    const QString journal = path("Journal");
    const QStringList mine{m_dir.path()};
    setRenameJournalFolder(journal);
    const auto stopHalfWay = [&] {
        write("Notes/über & uns.rtf", "note");
        EXPECT_EQ(renameNoReplace(path("Notes/über & uns.rtf"), path("Notes/Über & Uns.rtf"), [] { return true; }),
                  RenameResult::Failed);
        const QStringList hidden = QDir(path("Notes")).entryList(QDir::Files | QDir::Hidden);
        ASSERT_EQ(hidden.size(), 1);
        EXPECT_TRUE(hidden.front().startsWith(QLatin1String(".brk-rename-")));
    };
    stopHalfWay();
    // The stick is not there at one start: the entry waits for the next.
    ASSERT_TRUE(QDir().rename(path("Notes"), path("Unplugged")));
    EXPECT_TRUE(finishInterruptedRenames(mine).taken.isEmpty());
    EXPECT_EQ(QDir(journal).entryList(QDir::Files).size(), 1);
    ASSERT_TRUE(QDir().rename(path("Unplugged"), path("Notes")));
    EXPECT_TRUE(finishInterruptedRenames(mine).taken.isEmpty());
    EXPECT_EQ(QDir(path("Notes")).entryList(QDir::Files | QDir::Hidden), QStringList({"Über & Uns.rtf"}));
    EXPECT_EQ(read("Notes/Über & Uns.rtf"), "note");
    EXPECT_TRUE(QDir(journal).entryList(QDir::Files).isEmpty());

    QDir(path("Notes")).removeRecursively();
    stopHalfWay();
    write("Notes/ÜBER & UNS.RTF", "other");
    const QStringList left = finishInterruptedRenames(mine).taken;
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left.front().contains(QLatin1String(".brk-rename-")));
    EXPECT_EQ(QDir(journal).entryList(QDir::Files).size(), 1);
    QFile::remove(path("Notes/ÜBER & UNS.RTF"));
    EXPECT_TRUE(finishInterruptedRenames(mine).taken.isEmpty());
    EXPECT_EQ(read("Notes/Über & Uns.rtf"), "note");
    EXPECT_TRUE(QDir(journal).entryList(QDir::Files).isEmpty());

    // A case change that ends leaves no entry behind.
    write("Notes/b.rtf", "b");
    EXPECT_EQ(renameNoReplace(path("Notes/b.rtf"), path("Notes/B.rtf")), RenameResult::Ok);
    EXPECT_TRUE(QDir(journal).entryList(QDir::Files).isEmpty());
    setRenameJournalFolder({});
}

// An entry of the rename journal moves a file only inside the program's and
// the configuration's folders and only between plain names of the folder it
// names: an entry pointing elsewhere is kept, named and not acted on. An
// entry whose lines end in CR LF is read.
TEST_F(Folder, ARenameJournalEntryActsOnlyInsideTheProgramsFolders)
{
    QTemporaryDir outside;
    const QString journal = path("Program/RenameJournal");
    const QString notes = path("Program/Notes");
    setRenameJournalFolder(journal);
    const QString hidden = QStringLiteral(".brk-rename-0123456789abcdef0123456789abcdef");
    const auto entry = [&](const QString& name, const QStringList& lines, const char* end = "\n") {
        QDir().mkpath(journal);
        QFile file(journal + QLatin1Char('/') + name + QStringLiteral(".rename"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QString& line : lines)
            file.write(line.toUtf8() + end);
    };
    write("Program/Notes/" + hidden, "mine");
    QDir().mkpath(outside.path() + "/elsewhere");
    QFile(outside.path() + "/v.txt").open(QIODevice::WriteOnly);
    {
        QFile(outside.path() + "/" + hidden).open(QIODevice::WriteOnly);
    }
    entry("a-outside", {outside.path(), "v.txt", hidden, "V.txt"});
    entry("b-up", {notes, "über & uns.rtf", hidden, "../../elsewhere/x.rtf"});
    entry("c-hidden-up", {notes, "v.txt", ".brk-rename-d/../../outside/v.txt", "V.txt"});
    entry("d-relative", {"Notes", "v.txt", hidden, "V.txt"});
    entry("e-old-up", {notes, "../v.txt", hidden, "V.txt"});
    const InterruptedRenames first = finishInterruptedRenames({path("Program")});
    EXPECT_TRUE(first.taken.isEmpty());
    ASSERT_EQ(first.refused.size(), 5);
    for (const QString& refused : first.refused)
        EXPECT_TRUE(QFile::exists(refused)) << refused.toStdString();
    EXPECT_EQ(read("Program/Notes/" + hidden), "mine");
    EXPECT_TRUE(QFile::exists(outside.path() + "/" + hidden));
    EXPECT_FALSE(QFile::exists(outside.path() + "/V.txt"));
    EXPECT_FALSE(QFile::exists(outside.path() + "/elsewhere/x.rtf"));

    // A folder reached through a link into the program's folders is inside.
    for (const QString& name : QDir(journal).entryList(QDir::Files))
        QFile::remove(journal + QLatin1Char('/') + name);
    ASSERT_TRUE(QFile::link(notes, outside.path() + "/link"));
    entry("f-crlf", {outside.path() + "/link", "über & uns.rtf", hidden, "Über & Uns.rtf"}, "\r\n");
    const InterruptedRenames second = finishInterruptedRenames({path("Program")});
    EXPECT_TRUE(second.refused.isEmpty()) << second.refused.join(", ").toStdString();
    EXPECT_EQ(read("Program/Notes/Über & Uns.rtf"), "mine");
    EXPECT_TRUE(QDir(journal).entryList(QDir::Files).isEmpty());
    setRenameJournalFolder({});
}

// A damaged entry of the rename journal (a line more, a hidden name without
// the program's prefix, a NUL in its folder, bytes that are no UTF-8, a line
// less) was not written whole by a rename of this program: it is
// kept and named, never acted on nor dropped without a word. An entry whose
// folder lies outside through a link is refused the same way.
TEST_F(Folder, ADamagedRenameJournalEntryIsKeptAndNamed)
{
    QTemporaryDir outside;
    const QString journal = path("Program/RenameJournal");
    const QString notes = path("Program/Notes");
    setRenameJournalFolder(journal);
    const QString id = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QString hidden = QStringLiteral(".brk-rename-") + id;
    write("Program/Notes/" + hidden, "mine");
    ASSERT_TRUE(QFile::link(outside.path(), path("Program/Notes/Lnk")));
    {
        QFile(outside.path() + "/" + hidden).open(QIODevice::WriteOnly);
    }
    const auto lines = [](const QStringList& parts) {
        QByteArray bytes;
        for (const QString& part : parts)
            bytes += part.toUtf8() + '\n';
        return bytes;
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } entries[] = {
        {"a-extra-line", lines({notes, "über & uns.rtf", hidden, "Über & Uns.rtf", "more"})},
        {"b-no-prefix", lines({notes, "über & uns.rtf", id, "Über & Uns.rtf"})},
        {"c-nul", lines({notes + QChar(0), "über & uns.rtf", hidden, "Über & Uns.rtf"})},
        {"d-not-utf8", QByteArray(notes.toUtf8() + "\xff\n" + lines({"a.rtf", hidden, "A.rtf"}))},
        {"e-cut", lines({notes, "über & uns.rtf"})},
        {"f-through-link", lines({notes + "/Lnk", "v.txt", hidden, "V.txt"})},
    };
    QDir().mkpath(journal);
    QStringList named;
    for (const auto& e : entries) {
        const QString file = journal + QLatin1Char('/') + QLatin1String(e.name) + QStringLiteral(".rename");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(e.bytes);
        named << QDir::toNativeSeparators(file);
    }
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        const InterruptedRenames outcome = finishInterruptedRenames({path("Program")});
        EXPECT_EQ(outcome.refused, named);
        EXPECT_TRUE(outcome.taken.isEmpty());
        for (const QString& entry : named)
            EXPECT_TRUE(QFile::exists(entry)) << entry.toStdString();
        EXPECT_EQ(read("Program/Notes/" + hidden), "mine");
        EXPECT_TRUE(QFile::exists(outside.path() + "/" + hidden));
        EXPECT_FALSE(QFile::exists(outside.path() + "/V.txt"));
        EXPECT_FALSE(QFile::exists(path("Program/Notes/Über & Uns.rtf")));
    }
    setRenameJournalFolder({});
}

// A case change whose entry cannot be written is not begun: a kill between
// its steps would leave the file under its hidden name with nothing to put it
// back.
TEST_F(Folder, ACaseChangeWithoutItsJournalEntryIsRefused)
{
    write("Blocked", "a file where the journal folder would be");
    setRenameJournalFolder(path("Blocked/RenameJournal"));
    write("Notes/über & uns.rtf", "note");
    EXPECT_EQ(renameNoReplace(path("Notes/über & uns.rtf"), path("Notes/Über & Uns.rtf")), RenameResult::Failed);
    EXPECT_EQ(QDir(path("Notes")).entryList(QDir::Files | QDir::Hidden), QStringList({"über & uns.rtf"}));
    // A rename that is no case change needs no entry.
    EXPECT_EQ(renameNoReplace(path("Notes/über & uns.rtf"), path("Notes/Tom & Jerry.rtf")), RenameResult::Ok);
    setRenameJournalFolder({});
}

// A rename that fails as it does between volumes: the move copies, checks and
// deletes instead, and never replaces a target.
TEST_F(Folder, MoveWhereRenamesFailCopiesChecksAndDeletes)
{
    int renames = 0;
    const RenameFunction refuse = [&renames](const QString&, const QString&) {
        ++renames;
        return RenameResult::Failed;
    };
    const QByteArray big(200000, 'm');
    write("pool/5.S835.mid", big);
    QDir().mkpath(path("bank"));
    EXPECT_EQ(moveFileNoReplace(path("pool/5.S835.mid"), path("bank/Song@1.S835.mid"), refuse), RenameResult::Ok);
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(read("bank/Song@1.S835.mid"), big);
    EXPECT_FALSE(QFile::exists(path("pool/5.S835.mid")));
    EXPECT_EQ(QDir(path("bank")).entryList(QDir::Files | QDir::Hidden), QStringList({"Song@1.S835.mid"}));

    write("pool/6.S835.mid", "six");
    write("bank/TAKEN.S835.MID", "mine");
    EXPECT_EQ(moveFileNoReplace(path("pool/6.S835.mid"), path("bank/taken.s835.mid"), refuse),
              RenameResult::TargetExists);
    EXPECT_EQ(read("bank/TAKEN.S835.MID"), "mine");
    EXPECT_EQ(read("pool/6.S835.mid"), "six");

    // No folder to copy into: the source stays where it is.
    EXPECT_EQ(moveFileNoReplace(path("pool/6.S835.mid"), path("nowhere/6.mid"), refuse), RenameResult::Failed);
    EXPECT_EQ(read("pool/6.S835.mid"), "six");
    EXPECT_EQ(moveFileNoReplace(path("pool/missing.mid"), path("bank/x.mid"), refuse), RenameResult::Failed);
    EXPECT_EQ(QDir(path("bank")).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(Folder, MoveReachesAnotherFileSystem)
{
    QTemporaryDir other(QStringLiteral("/dev/shm/brk-move-XXXXXX"));
    if (!other.isValid())
        GTEST_SKIP() << "no second file system at /dev/shm";
    write("song.mid", "song");
    const QString target = other.path() + QStringLiteral("/song.mid");
    EXPECT_EQ(moveFileNoReplace(path("song.mid"), target), RenameResult::Ok);
    EXPECT_FALSE(QFile::exists(path("song.mid")));
    QFile moved(target);
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), "song");

    write("again.mid", "again");
    QFile taken(other.path() + QStringLiteral("/AGAIN.MID"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("mine");
    taken.close();
    EXPECT_EQ(moveFileNoReplace(path("again.mid"), other.path() + QStringLiteral("/again.mid")),
              RenameResult::TargetExists);
    EXPECT_EQ(read("again.mid"), "again");
}
