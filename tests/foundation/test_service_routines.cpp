// The shared routines: listings and searches, ending viewers, list helpers,
// bits, the monitor table and the drive list.

#include "foundation/service_routines.h"
#include "foundation/text_cuts.h"
#include "platform/desktop/fake_desktop.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brenkolt::platform;
using namespace brenkolt::foundation;
using brenkolt::platform::FakeDesktop;
using brenkolt::platform::MountEntry;
using brenkolt::platform::MountTable;

namespace {

// The performance side as the service routines leave it: its flags, and what
// was done to its windows in which order.
class PerformanceState final : public PerformanceLink {
public:
    // The steps are kept in a list, and not as flags, so that a test can check their order too.
    enum class Step { FormsRestored, BeatDisplayClosed };
    // Hands out a reference, so what the routines clear is the very state the test reads
    // afterwards.
    PerformanceFlags& flags() override { return state; }
    void SetInputStopped(bool stopped) override { inputStopped = stopped; }
    void RestoreFormsAfterDisplay() override { steps << Step::FormsRestored; }
    void CloseBeatDisplay() override { steps << Step::BeatDisplayClosed; }

    PerformanceFlags state;
    bool inputStopped = false;
    QList<Step> steps;
};

class Files : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test writes to a folder
    // that was not created.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // Ends in a slash, so relative names can be appended directly.
    QString root() const { return m_dir.path() + QLatin1Char('/'); }
    // Creates the folders on the way as well. A failed ASSERT leaves just this helper, not the
    // calling test, which then goes on without the file.
    void write(const QString& relative, const QByteArray& bytes = "x")
    {
        QDir().mkpath(QFileInfo(root() + relative).absolutePath());
        QFile file(root() + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Removes the folder with its contents when the fixture is destroyed.
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(Files, ListFilesAppendsClearsAndRefusesTheBareRoot)
{
    write("a.rgt");
    write("Sub/b.RGT");
    QStringList list{"kept"};
    // The last two arguments mean "descend into subfolders" and "clear the list first". This call
    // appends behind "kept"; the next one clears the list and stays in the top folder.
    ListFilesRecursive(m_dir.path(), "*.rgt", list, true, false);
    EXPECT_EQ(list, QStringList({"kept", root() + "a.rgt", root() + "Sub/b.RGT"}));
    ListFilesRecursive(root(), "*.rgt", list, false, true);
    EXPECT_EQ(list, QStringList({root() + "a.rgt"}));
    // The entry left by the call before shows that a bare root is refused without a search:
    // nothing is added and nothing cleared.
    for (const char* bare : {"\\", "/", ""}) {
        ListFilesRecursive(bare, "*.*", list, true, false);
        EXPECT_EQ(list.size(), 1) << bare;
    }
}

TEST_F(Files, FindFileContainingComparesUpperCasedPaths)
{
    write("Audio/Rock/My Song.MP3");
    write("Audio/Pop/my song.wav");
    write("Audio/Pop/my song.mid");
    // Blanks around both texts are dropped; with its blank kept, " my song." could not match a
    // name right behind a slash. The files in Pop and Rock both fit and the one in Pop is
    // returned, while the .mid file fails the masks.
    EXPECT_EQ(FindFileContaining("  " + root() + "Audio  ", " my song.", "*.mp3;*.wav"),
              root() + "Audio/Pop/my song.wav");
    EXPECT_EQ(FindFileContaining(root() + "Audio/Rock/", "MY SONG", "*.mp3;*.wav"), root() + "Audio/Rock/My Song.MP3");
    EXPECT_EQ(FindFileContaining(root() + "Audio", "other", "*.mp3;*.wav"), "");
    EXPECT_EQ(FindFileContaining(root() + "Missing", "my", "*.*"), "");
}

TEST_F(Files, FileSizeOrOpenError)
{
    write("bank.rgt", QByteArray(1234, '\0'));
    EXPECT_EQ(GetFileSizeOf(root() + "bank.rgt"), 1234);
    EXPECT_THROW(GetFileSizeOf(root() + "missing.rgt"), FileOpenError);
    // A folder exists but cannot be read as a file, so it counts as an open error and gives no
    // size.
    EXPECT_THROW(GetFileSizeOf(m_dir.path()), FileOpenError);
}

TEST(TerminateProcessByName, EndsOnlyOurOwnProcessesOfThatName)
{
    FakeDesktop desktop;
    PerformanceState performance;
    performance.state.PdfViewerStarted = true;
    performance.state.WordViewerStarted = true;
    performance.state.RestoreFormsPending = true;
    const qint64 users = desktop.addForeignProcess("/usr/bin/okular");
    const qint64 ours = desktop.startProcess("/usr/bin/okular", {"a.pdf"});
    const qint64 other = desktop.startProcess("/usr/bin/evince", {"b.pdf"});

    // The name matches without its folder and in any case, but the process the user started
    // himself must survive, as must our own viewer of another name.
    EXPECT_EQ(TerminateProcessByName("OKULAR", desktop, performance, "/usr/bin/okular", "/usr/bin/libreoffice"), 1);
    EXPECT_FALSE(desktop.isRunning(ours));
    EXPECT_TRUE(desktop.isRunning(users));
    EXPECT_TRUE(desktop.isRunning(other));
    // The exact file name clears the flag; the upper-cased one only matches.
    EXPECT_TRUE(performance.state.PdfViewerStarted);
    EXPECT_TRUE(performance.state.WordViewerStarted);
    EXPECT_FALSE(performance.state.RestoreFormsPending);
    // The forms come back before the beat display is closed. The pending flag is used up by this,
    // so a later call does not restore them again.
    EXPECT_EQ(performance.steps, (QList<PerformanceState::Step>{PerformanceState::Step::FormsRestored,
                                                                PerformanceState::Step::BeatDisplayClosed}));
    EXPECT_FALSE(performance.inputStopped);
}

TEST(TerminateProcessByName, FlagsResultAndBeatDisplay)
{
    FakeDesktop desktop;
    PerformanceState performance;
    performance.state.PdfViewerStarted = true;
    performance.state.BeatDisplayShown = true;
    // No process runs, hence the 0, and yet the flag is cleared, because "okular" is exactly the
    // file name of the chosen viewer's path.
    EXPECT_EQ(TerminateProcessByName("okular", desktop, performance, "/opt/okular", "unselected"), 0);
    EXPECT_FALSE(performance.state.PdfViewerStarted);
    EXPECT_TRUE(performance.steps.isEmpty());
    EXPECT_FALSE(performance.inputStopped);

    // A bare command and a full path both match by file name. The first process does end, but the
    // result is still 0, so 0 does not mean that nothing was ended.
    const qint64 first = desktop.startProcess("okular", {});
    const qint64 second = desktop.startProcess("/usr/bin/okular", {});
    desktop.failTermination(second);
    EXPECT_EQ(TerminateProcessByName("okular", desktop, performance, "", ""), 0); // the last attempt failed
    EXPECT_FALSE(desktop.isRunning(first));
    EXPECT_TRUE(desktop.isRunning(second));
}

TEST(FilterLine, SubFolderIsTheQuotedTextOfTheLastClause)
{
    // The quoted text is returned as it stands, blanks included. A clause with nothing in it gives
    // an empty string, while a line without the clause gives "*"; the two results must not be
    // confused.
    const struct {
        const char* line;
        const char* subFolder;
    } cases[] = {
        {"Bank=\"*\" and SubDir=\"*\"", "*"},
        {"Bank=\"*Love*\" and SubDir=\"Rock & Pop\"", "Rock & Pop"},
        {"Bank=\"*\" and SubDir=\"S\u00E4nger Live\"", "S\u00E4nger Live"},
        {"Bank=\"*\" and SubDir=\" Pop \"", " Pop "},
        {"Bank=\"*\" and SubDir=\"\"", ""},
        {"SubDir=", ""},
        {"Bank=\"*\"", "*"},
        {"", "*"},
        // The sub-folder list's "No Filter" clause is no "SubDir=" clause.
        {"Bank=\"*\" and SubDirExt=\"*\"", "*"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filterSubFolder(QString::fromUtf8(c.line)), QString::fromUtf8(c.subFolder)) << c.line;
}

TEST(ListRoutines, FindListItemPrefersBeginnings)
{
    const QStringList items = {"Love", "Endless Love", "Lovely day"};
    EXPECT_EQ(FindListItem(items, "Lov"), 0);
    // No item begins with "ove", so the first one containing it is taken.
    EXPECT_EQ(FindListItem(items, "ove"), 0);
    EXPECT_EQ(FindListItem(items, "less"), 1);
    EXPECT_EQ(FindListItem(items, "Endless"), 1);
    EXPECT_EQ(FindListItem(items, "love"), -1); // case-sensitive
    EXPECT_EQ(FindListItem(items, "day"), 2);
    EXPECT_EQ(FindListItem(items, "Rock"), -1);
    // Every text begins with the empty one, so the first item is found; an empty list has none to
    // offer.
    EXPECT_EQ(FindListItem(items, ""), 0);
    EXPECT_EQ(FindListItem({}, ""), -1);
}

TEST(ListRoutines, RemoveAdjacentDuplicatesKeepsTheLowestOfARun)
{
    QStringList items = {"a", "A ", "b", "b", ""};
    RemoveAdjacentDuplicates(items);
    // "a" and "A " are equal apart from case and blanks, and the later one stays, exactly as
    // written. The empty entry goes as well, though it has no equal neighbour.
    EXPECT_EQ(items, QStringList({"A ", "b"}));
    QStringList apart = {"x", "y", "X", "\xC3\xA4", "\xC3\x84"};
    RemoveAdjacentDuplicates(apart); // non-adjacent equals and non-ASCII case stay
    EXPECT_EQ(apart.size(), 5);
}

TEST(Bits, SetClearAndTestInRangeOnly)
{
    quint64 value = 0;
    SetBit(value, 0);
    SetBit(value, 63);
    EXPECT_EQ(value, 0x8000000000000001ULL);
    EXPECT_TRUE(BitIsSet(value, 63));
    EXPECT_FALSE(BitIsSet(value, 62));
    ClearBit(value, 63);
    EXPECT_EQ(value, 1ULL);
    // In C++ a shift of a 64-bit value by 64 or by -1 is undefined, so such bit numbers have to be
    // turned away before the shift.
    SetBit(value, 64);
    SetBit(value, -1);
    EXPECT_EQ(value, 1ULL);
    EXPECT_FALSE(BitIsSet(value, 64));

    quint8 byte = 0;
    SetByteBit(byte, 7);
    // The byte variants end at bit 7; 8 is ignored in the same way.
    SetByteBit(byte, 8);
    EXPECT_EQ(byte, 0x80);
    ClearByteBit(byte, 7);
    EXPECT_EQ(byte, 0);
}

TEST(FormMonitor, BitPairsOfTheFiveWindows)
{
    quint64 bits = 0;
    SetFormMonitor(bits, 1, 1);
    SetFormMonitor(bits, 2, 2);
    SetFormMonitor(bits, 3, 3);
    SetFormMonitor(bits, 6, 3);
    // Each window owns two bits, window 1 the lowest pair. Read from the right: 01, 10, 11, then
    // 00 for window 4, which was not set, and 11 for window 6, which uses the fifth pair as window
    // 5 has none.
    EXPECT_EQ(bits, 0b11'00'11'10'01ULL);
    EXPECT_EQ(GetFormMonitor(bits, 1), 1);
    EXPECT_EQ(GetFormMonitor(bits, 2), 2);
    EXPECT_EQ(GetFormMonitor(bits, 3), 3);
    EXPECT_EQ(GetFormMonitor(bits, 4), 0);
    EXPECT_EQ(GetFormMonitor(bits, 6), 3);
    EXPECT_EQ(GetFormMonitor(bits, 5), 0);

    const quint64 before = bits;
    SetFormMonitor(bits, 5, 1);
    // A monitor number of 4 does not fit into two bits and would spill into the pair of window 3.
    SetFormMonitor(bits, 2, 4);
    SetFormMonitor(bits, 2, -1);
    SetFormMonitor(bits, 7, 2);
    EXPECT_EQ(bits, before);
    // Storing 0 shows that the old pair is cleared before the new one is written; merely adding
    // bits would leave the 3.
    SetFormMonitor(bits, 6, 0);
    EXPECT_EQ(GetFormMonitor(bits, 6), 0);
    EXPECT_EQ(GetFormMonitor(bits, 1), 1);
}

TEST(MonitorTable, FirstFourMonitorsWithCentres)
{
    MonitorRectTable table;
    table[3].Left = 99; // stale values go
    // The empty fourth rectangle yields a zeroed entry, and the fifth has no place in a table of
    // four.
    FillMonitorRects(table, {QRect(0, 0, 1920, 1080), QRect(-1280, 0, 1280, 1024), QRect(1920, -200, 1001, 801),
                             QRect(), QRect(5000, 0, 800, 600)});
    // The fields are left, top, right, bottom and centre. Right is left plus width, 1920, where
    // QRect::right() would give 1919.
    EXPECT_EQ(table[0], (MonitorRect{0, 0, 1920, 1080, 960, 540}));
    EXPECT_EQ(table[1], (MonitorRect{-1280, 0, 0, 1024, -640, 512}));
    // Odd sizes are cut down at the centre: (1920 + 2921) / 2 is 2420.5 and becomes 2420, (-200 +
    // 601) / 2 becomes 200.
    EXPECT_EQ(table[2], (MonitorRect{1920, -200, 2921, 601, 2420, 200}));
    EXPECT_EQ(table[3], MonitorRect{});

    // A shorter list also resets the entries behind it, so an unplugged monitor does not linger.
    FillMonitorRects(table, {QRect(0, 0, 800, 600)});
    EXPECT_EQ(table[1], MonitorRect{});
}

TEST(DriveList, OneLinePerVolumeAppended)
{
    // The flag at the end of an entry decides between "USB/Floppy" and "Hard disk". The proc mount
    // is no volume and gets no line.
    const MountTable mounts({{"/", "/", "/dev/sda1", "ext4", false},
                             {"/media/anna/STICK", "/", "/dev/sdb1", "vfat", true},
                             {"/proc", "/", "proc", "proc", false}});
    QStringList list{"existing"};
    FillDriveList(list, mounts);
    EXPECT_EQ(list, QStringList({"existing", "/: Hard disk", "/media/anna/STICK: USB/Floppy"}));
}

TEST(Density, ScalesWithHalvesAwayFromZero)
{
    EXPECT_EQ(scaleToDensity(3, 144, 96), 5);   // 4.5
    // Adding a half and rounding down would give -4 here; the sign has to be taken into account.
    EXPECT_EQ(scaleToDensity(-3, 144, 96), -5); // -4.5
    EXPECT_EQ(scaleToDensity(10, 120, 96), 13); // 12.5
    EXPECT_EQ(scaleToDensity(100, 96, 96), 100);
    // Just a to z are raised; the umlaut keeps its case.
    EXPECT_EQ(upperAscii(QString::fromUtf8("a\xC3\xA4z")), QString::fromUtf8("A\xC3\xA4Z"));
}
