// Bank rename runs of the file-name cleaner stopped as by a kill before any
// change on disk, the run's and its completion's alike, then completed (and
// completed again): banks, note files, scores, texts, scripts and playlist
// lines end as a whole run of the renames done before the kill leaves them.

#include "sync/cleaner_rename_journal.h"
#include "sync/name_cleaner.h"

#include "songdb/song_tables.h"

#include "platform/clock/virtual_clock.h"
#include "tests/playlist/playlist_fixture.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/qt_print.h"

#include <QDirIterator>
#include <QMap>

#include <gtest/gtest.h>

#include <random>

namespace brenkolt::sync {
namespace {

const QByteArray kHeader = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";

struct BankRename {
    QString from, to; // titles in Bank/Pop, each "<title>.rgt"
};

struct RenameSequence {
    QStringList banks;
    QList<BankRename> renames;
};

bool caseOnly(const BankRename& r)
{
    return r.from != r.to && r.from.compare(r.to, Qt::CaseInsensitive) == 0;
}

// Chains, swaps through a name in between, renumberings and case-only steps,
// each one a rename the file system allows at its turn.
RenameSequence randomSequence(std::mt19937& random)
{
    const QStringList pool = {QStringLiteral("Song01"), QStringLiteral("Song02"), QStringLiteral("Song03"),
                              QStringLiteral("Süß & Co"), QStringLiteral("Tom Jerry"), QStringLiteral("Äpfel")};
    const auto pick = [&random](qsizetype size) { return qsizetype(random() % quint32(size)); };
    RenameSequence s;
    QStringList names = pool;
    while (s.banks.size() < 4)
        s.banks << names.takeAt(pick(names.size()));
    QStringList now = s.banks;
    const auto taken = [&now](const QString& name) {
        for (const QString& n : std::as_const(now))
            if (n.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    int fresh = 0;
    const auto freeName = [&] {
        QString name;
        do
            name = random() % 2 ? QStringLiteral("Neu %1").arg(++fresh) : pool.at(pick(pool.size()));
        while (taken(name));
        return name;
    };
    const auto rename = [&](const QString& from, const QString& to) {
        s.renames.append({from, to});
        now[now.indexOf(from)] = to;
    };
    for (int op = 0, ops = 2 + int(random() % 3); op < ops; ++op) {
        const QString a = now.at(pick(now.size()));
        QString b = now.at(pick(now.size()));
        switch (random() % 4) {
        case 0: // a chain through new names
            rename(a, freeName());
            break;
        case 1: { // a renumbering: the name a frees is taken at once
            const QString old = a;
            rename(a, freeName());
            if (b != a)
                rename(b, old);
            break;
        }
        case 2: { // a swap through a name in between
            if (b == a)
                b = now.at((now.indexOf(a) + 1) % now.size());
            const QString between = QStringLiteral("Tmp & %1").arg(++fresh);
            rename(a, between);
            rename(b, a);
            rename(between, b);
            break;
        }
        default: { // the case of the first letter only
            QString to = a;
            to[0] = to.at(0).isUpper() ? to.at(0).toLower() : to.at(0).toUpper();
            rename(a, to);
            break;
        }
        }
    }
    return s;
}

// The files a whole run of the first n renames leaves: every bank with its
// note, score, text and script (where it lies unsorted, its copy sorted into
// its letter folder, and the original a screen conversion kept) under the
// names the renames in their order give them. A change of case moves the
// note but not the score, the text or the script, which are found ignoring
// case; a playlist line of a bank in Pop follows every rename
// of its bank that changes more than the case; the line of a bank of the same
// name in Rock keeps its bank and its title.
QMap<QString, QByteArray> expectedFiles(const RenameSequence& s, const QByteArray& real, qsizetype n)
{
    QMap<QString, QByteArray> files;
    QStringList bank = s.banks, score = s.banks, line = s.banks;
    const QString rockTitle = QStringLiteral("Song01");
    const auto follow = [](QString& name, const BankRename& r) {
        if (name.compare(r.from, Qt::CaseInsensitive) == 0 && name.compare(r.to, Qt::CaseInsensitive) != 0)
            name = r.to;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const BankRename& r = s.renames.at(i);
        const qsizetype at = bank.indexOf(r.from);
        bank[at] = r.to;
        if (!caseOnly(r))
            score[at] = r.to;
        follow(line[at], r);
    }
    QByteArray gig1 = kHeader, gig2 = kHeader;
    for (qsizetype i = 0; i < s.banks.size(); ++i) {
        const QByteArray t = s.banks.at(i).toUtf8();
        files[QStringLiteral("Bank/Pop/") + bank.at(i) + QStringLiteral(".rgt")] = real + t;
        files[QStringLiteral("InfoFile/Pop/") + bank.at(i) + QStringLiteral(".rtf")] = "{\\rtf1 " + t + "}";
        files[QStringLiteral("PDF/") + score.at(i) + QStringLiteral(".pdf")] = "%PDF " + t;
        files[QStringLiteral("Doc/") + score.at(i) + QStringLiteral(".doc")] = "text " + t;
        const QString script = score.at(i) + QStringLiteral(".yms");
        const QString letter = script.at(0).toUpper() + QStringLiteral("/");
        files[QStringLiteral("YMS/Bank/") + script] = "unsorted " + t;
        files[QStringLiteral("YMS/Bank/") + letter + script] = "script " + t;
        files[QStringLiteral("YMS/BankBackup/") + letter + script] = "backup " + t;
        const QByteArray l = line.at(i).toUtf8();
        gig1 += l + "\tI:/Bank/Pop/" + l + ".rgt\t1\tOFF\n";
        gig2 = gig2.left(kHeader.size()) + l + "\tI:/Bank/Pop/" + l + ".rgt\t2\tTEXT\n" + gig2.mid(kHeader.size());
    }
    files[QStringLiteral("Playlist/Gig1.tsv")] = gig1;
    files[QStringLiteral("Playlist/Gig2.tsv")] = gig2 + rockTitle.toUtf8() + "\tI:/Bank/Rock/Song01.rgt\t3\tOFF\n";
    return files;
}

class KilledRun {
public:
    explicit KilledRun(const RenameSequence& s) : m_sequence(s)
    {
        f.settings.setup.infoFolder = f.path(QStringLiteral("InfoFile"));
        f.settings.setup.pdfFolder = f.path(QStringLiteral("PDF"));
        f.settings.setup.docFolder = f.path(QStringLiteral("Doc"));
        f.writeBank(QStringLiteral("real.rgt"), {true, false, true});
        real = f.read(QStringLiteral("real.rgt"));
        QFile::remove(f.path(QStringLiteral("real.rgt")));
        const QMap<QString, QByteArray> start = expectedFiles(s, real, 0);
        for (auto it = start.cbegin(); it != start.cend(); ++it)
            f.write(it.key(), it.value());
        cleaner.setPump(&pump);
    }

    // Stops before the write with this number (counted from 1); 0 runs whole.
    // Returns the number of write points passed and the banks renamed.
    std::pair<int, int> run(int stopBefore)
    {
        RenameRequest request;
        for (const BankRename& r : m_sequence.renames)
            request.proposals << QString::number(request.proposals.size()) + QStringLiteral(": /Pop/") + r.from
                                     + QStringLiteral(".rgt >> ") + r.to + QStringLiteral(".rgt");
        request.scanText = f.path(QStringLiteral("Bank/*.*"));
        request.bankFolder = f.path(QStringLiteral("Bank"));
        request.playlists = &f.context;
        int writes = 0;
        int renamed = 0;
        request.stopAt = [&](CleanerRenameStep step) {
            if (step == CleanerRenameStep::BankRenamed)
                ++renamed;
            return step == CleanerRenameStep::BeforeWrite && ++writes == stopBefore;
        };
        NullView view;
        cleaner.renameList(request, view);
        return {writes, renamed};
    }
    // A start's completion, stopped before its write with this number.
    CleanerRepair complete(int stopBefore = 0)
    {
        int writes = 0;
        return RepairCleanerRename(f.context, {}, [&](CleanerRenameStep step) {
            return step == CleanerRenameStep::BeforeWrite && ++writes == stopBefore;
        });
    }
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> all;
        QDirIterator it(f.dir.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (it.fileName() != QLatin1String(songdb::kSongTablesStaleName)
                && it.fileName() != QLatin1String(kOwedRenameNoteName))
                all[path.mid(f.dir.path().size() + 1)] = f.read(path.mid(f.dir.path().size() + 1));
        }
        return all;
    }
    // The song tables are marked as not following the banks on disk.
    bool tablesMarkedStale() const { return songdb::songTablesMarkedStale(f.context.dbFolder()); }
    // The start's note was shown and closed.
    void noteShown() { owedRenameNoteShown(f.context.dbFolder()); }

    test::PlaylistFolders f;
    QByteArray real;

private:
    class NullView : public RenameJobView {
    public:
        void lockMainWindow() override {}
        void unlockMainWindow() override {}
        void proposalDone(int) override {}
    };

    RenameSequence m_sequence;
    platform::VirtualClock clock;
    test::FakeEventPump pump;
    NameCleaner cleaner{clock};
};

QString describe(const RenameSequence& s)
{
    QStringList parts;
    for (const BankRename& r : s.renames)
        parts << r.from + QStringLiteral(" >> ") + r.to;
    return s.banks.join(QStringLiteral(", ")) + QStringLiteral(": ") + parts.join(QStringLiteral("; "));
}

// What a stopped run carried out and left, as its note says it: the counts
// of renames carried out and not, and the list of those not carried out.
struct OwedNote {
    int carried = 0;
    int left = 0;
    QStringList list;
};

OwedNote owedNoteOf(const foundation::UserMessage& note)
{
    OwedNote owed;
    const auto count = [](const QString& text) {
        bool ok = false;
        const int n = text.toInt(&ok);
        EXPECT_TRUE(ok && n > 0) << "the note says \"" << text.toStdString() << " renames\"";
        return n;
    };
    const auto listOf = [](const QString& text) { return text.isEmpty() ? QStringList() : text.split('\n'); };
    if (note.key == QLatin1String("15249")) {
        owed = {count(note.p1), count(note.p3), listOf(note.p2)};
    } else if (note.key == QLatin1String("15256")) {
        owed.carried = count(note.p1);
        EXPECT_TRUE(note.p2.isEmpty() && note.p3.isEmpty());
    } else if (note.key == QLatin1String("15257")) {
        owed.left = count(note.p1);
        owed.list = listOf(note.p2);
    } else {
        ADD_FAILURE() << "not the stopped run's note: " << note.key.toStdString();
    }
    EXPECT_EQ(owed.list.size(), owed.left);
    return owed;
}

TEST(CleanerKills, EveryKillPointCompletedOnceOrTwiceEndsAsAWholeRunOfTheRenamesDone)
{
    std::mt19937 random(20261215);
    bool sawAllCarried = false;
    for (int sequence = 0; sequence < 5; ++sequence) {
        const RenameSequence s = randomSequence(random);
        SCOPED_TRACE(describe(s).toStdString());
        int writePoints = 0;
        {
            KilledRun whole(s);
            writePoints = whole.run(0).first;
            EXPECT_EQ(whole.files(), expectedFiles(s, whole.real, s.renames.size()));
            // Only Create Database, which the window runs next, removes the mark.
            EXPECT_TRUE(whole.tablesMarkedStale());
            // A run that ended owes no note.
            EXPECT_TRUE(whole.complete().isEmpty());
        }
        for (int kill = 1; kill <= writePoints; ++kill) {
            SCOPED_TRACE("killed before write " + std::to_string(kill));
            KilledRun killed(s);
            const int renamedBefore = killed.run(kill).second;
            // The start that completes it is killed too, at a point of its
            // own, or while its note is up: the next start says the note
            // (again), how many renames were carried out and which were not,
            // never "0 renames", and the song tables are to be built anew.
            const CleanerRepair first = killed.complete(1 + int(random() % 12));
            const CleanerRepair second = killed.complete();
            if (first.said.isEmpty() && second.said.isEmpty()) {
                // Killed before the journal was written: nothing was renamed.
                EXPECT_EQ(renamedBefore, 0);
                EXPECT_EQ(killed.files(), expectedFiles(s, killed.real, 0));
                continue;
            }
            ASSERT_EQ(second.said.size(), 1) << second.said.value(1).key.toStdString();
            const foundation::UserMessage& note = second.said.front();
            if (!first.said.isEmpty()) {
                ASSERT_EQ(first.said.size(), 1);
                EXPECT_EQ(first.said.front().key, note.key);
                EXPECT_EQ(first.said.front().p1, note.p1);
                EXPECT_EQ(first.said.front().p2, note.p2);
                EXPECT_EQ(first.said.front().p3, note.p3);
            }
            const OwedNote owed = owedNoteOf(note);
            EXPECT_EQ(owed.carried + owed.left, s.renames.size());
            sawAllCarried = sawAllCarried || owed.left == 0;
            // A rename carried out leaves the tables marked until they are
            // built anew, whichever start's kill came where.
            EXPECT_EQ(second.songTablesStale, owed.carried > 0);
            if (owed.carried > 0) {
                EXPECT_TRUE(killed.tablesMarkedStale());
            }
            const QMap<QString, QByteArray> completed = killed.files();
            // Once the note was shown, completing once more changes nothing
            // and says nothing.
            killed.noteShown();
            const CleanerRepair third = killed.complete();
            EXPECT_TRUE(third.isEmpty()) << third.first().key.toStdString();
            EXPECT_FALSE(third.songTablesStale);
            EXPECT_EQ(killed.files(), completed);
            const QMap<QString, QByteArray> before = expectedFiles(s, killed.real, renamedBefore);
            const QMap<QString, QByteArray> after =
                expectedFiles(s, killed.real, std::min<qsizetype>(renamedBefore + 1, s.renames.size()));
            const qsizetype carried = owed.carried;
            EXPECT_TRUE(carried == renamedBefore || carried == renamedBefore + 1) << carried;
            EXPECT_TRUE(completed == (carried == renamedBefore ? before : after)) << [&] {
                QStringList diff;
                for (auto it = completed.cbegin(); it != completed.cend(); ++it)
                    if (before.value(it.key()) != it.value())
                        diff << it.key() + QStringLiteral(" = ") + QString::fromUtf8(it.value().right(60));
                for (auto it = before.cbegin(); it != before.cend(); ++it)
                    if (!completed.contains(it.key()))
                        diff << QStringLiteral("missing ") + it.key();
                return diff.join(QLatin1Char('\n')).toStdString();
            }();
        }
    }
    // Every sequence has kill points after its last rename, among the
    // playlists' writes: the note then says that all were carried out.
    EXPECT_TRUE(sawAllCarried);
}

// A list of four whose second line is refused as the run comes to it (a bank
// of that name is there in other letter case) and whose third is refused
// before the run (a new name that moves the bank into a folder): stopped at
// every write point, the next start counts the four planned renames, those
// carried out and those not, and marks each refused one, from the moment the
// run refused it; after the last bank rename it is no "all renames".
TEST(CleanerKills, TheNoteAfterAStopCountsEveryPlannedRenameAndNamesTheRefusedOnes)
{
    const RenameSequence s{{QStringLiteral("Song01"), QStringLiteral("Song02"), QStringLiteral("Song03"),
                            QStringLiteral("Süß & Co")},
                           {{QStringLiteral("Song01"), QStringLiteral("Neu & Eins")},
                            {QStringLiteral("Song02"), QStringLiteral("song03")},
                            {QStringLiteral("Song03"), QStringLiteral("Rock/Song03")},
                            {QStringLiteral("Süß & Co"), QStringLiteral("Süß & Zwei")}}};
    // Each line of the note names the bank by its whole path.
    const auto endsAs = [](const QString& line, const char* end) {
        return line.endsWith(QDir::toNativeSeparators(QStringLiteral("/Bank/Pop/")) + QString::fromUtf8(end));
    };
    const char* caseRefused = "Song02.rgt >> song03.rgt (refused)";
    const char* nameRefused = "Song03.rgt >> Rock/Song03.rgt (refused)";
    int writePoints = 0;
    {
        KilledRun whole(s);
        writePoints = whole.run(0).first;
        // A run that ended owes its end note, which counts and names the
        // refused renames, until a window has shown it.
        const CleanerRepair ended = whole.complete();
        ASSERT_EQ(ended.said.size(), 1);
        const foundation::UserMessage& note = ended.first();
        EXPECT_EQ(note.key, QStringLiteral("15259"));
        EXPECT_EQ(note.p1, QStringLiteral("4"));
        EXPECT_EQ(note.p3, QStringLiteral("2"));
        const QStringList listed = note.p2.split(QLatin1Char('\n'));
        ASSERT_EQ(listed.size(), 2) << note.p2.toStdString();
        EXPECT_TRUE(endsAs(listed.front(), caseRefused)) << note.p2.toStdString();
        EXPECT_TRUE(endsAs(listed.back(), nameRefused)) << note.p2.toStdString();
        EXPECT_FALSE(ended.songTablesStale);
        whole.noteShown();
        EXPECT_TRUE(whole.complete().isEmpty()) << "the end note was shown";
    }
    ASSERT_GT(writePoints, 4);
    bool sawStopAfterTheLastRename = false;
    for (int kill = 1; kill <= writePoints; ++kill) {
        SCOPED_TRACE("killed before write " + std::to_string(kill));
        KilledRun killed(s);
        const int renamedBefore = killed.run(kill).second;
        const CleanerRepair repair = killed.complete();
        if (repair.said.isEmpty()) {
            EXPECT_EQ(renamedBefore, 0) << "killed before the journal was written";
            continue;
        }
        ASSERT_EQ(repair.said.size(), 1) << repair.said.value(1).key.toStdString();
        const foundation::UserMessage& note = repair.said.front();
        ASSERT_EQ(note.key, QStringLiteral("15258"));
        EXPECT_EQ(note.p1, QStringLiteral("4"));
        const QStringList listed = note.p2.split(QLatin1Char('\n'));
        const int carried = note.p3.toInt();
        EXPECT_TRUE(carried == renamedBefore || carried == renamedBefore + 1) << carried;
        EXPECT_EQ(carried + listed.size(), 4) << note.p2.toStdString();
        EXPECT_TRUE(endsAs(listed.back(), nameRefused)) << note.p2.toStdString();
        if (renamedBefore == 2) {
            sawStopAfterTheLastRename = true;
            ASSERT_EQ(listed.size(), 2) << note.p2.toStdString();
            EXPECT_TRUE(endsAs(listed.front(), caseRefused)) << note.p2.toStdString();
        }
        // The refused banks keep their names and bytes.
        EXPECT_EQ(killed.f.read(QStringLiteral("Bank/Pop/Song02.rgt")), killed.real + "Song02");
        EXPECT_EQ(killed.f.read(QStringLiteral("Bank/Pop/Song03.rgt")), killed.real + "Song03");
        EXPECT_EQ(repair.songTablesStale, carried > 0);
    }
    EXPECT_TRUE(sawStopAfterTheLastRename);
}

} // namespace
} // namespace brenkolt::sync
