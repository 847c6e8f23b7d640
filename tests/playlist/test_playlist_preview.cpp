// "Check the settings": the lines each function's settings give, and when
// the preview is refused.

#include "playlist/playlist_preview.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::playlist {
namespace {

using Field = PlaylistJobField;

// Sets what every case starts from; whatever isn't set here keeps the default of PlaylistJob. The
// setting tests are off, so a case whose lines mention the check has to switch them on itself.
PlaylistJob jobFor(PlaylistFunction function)
{
    PlaylistJob job;
    job.function = function;
    job.playlist = QStringLiteral("/pl/Live.tsv");
    job.settingTests = false;
    return job;
}

TEST(SettingsPreview, LinesForEachFunction)
{
    // One expected preview; the name goes into the failure text, as all cases run through the same
    // comparison.
    struct Case {
        const char* name;
        PlaylistJob job;
        QStringList lines;
    };
    PlaylistJob create = jobFor(PlaylistFunction::Create);
    create.source = QStringLiteral("/banks");
    // The base is shown with a note that the sub-folder is added to it: "I:/Bank/  +subdirectory".
    create.newBase = QStringLiteral("I:/Bank");
    create.MemoryNew = QStringLiteral("3");
    create.OpenViewNew = QStringLiteral("OFF");
    // With values to enter for Memory and Openview, this adds the line that the parameters are
    // checked and corrected.
    create.settingTests = true;
    create.sortByTitle = true;
    // The source stays unset. The preview still gives its lines and puts "missing" where the
    // directory would stand.
    PlaylistJob script = jobFor(PlaylistFunction::ScriptPlaylist);
    script.newBase = QStringLiteral("I:/Bank");
    // A "*" gives no "Set" line. With both fields at "*" the heading of the parameters and the
    // check line go too, although settingTests is on.
    script.MemoryNew = QStringLiteral("*");
    script.OpenViewNew = QStringLiteral("*");
    script.settingTests = true;
    // The source is named before the target: B.tsv append to A.tsv. The job's own playlist still
    // stands in the first line, though it is neither of the two.
    PlaylistJob merge = jobFor(PlaylistFunction::Append);
    merge.mergeTarget = QStringLiteral("/pl/A.tsv");
    merge.mergeSource = QStringLiteral("/pl/B.tsv");
    merge.sortByDirectory = true;
    PlaylistJob erase = jobFor(PlaylistFunction::Delete);
    erase.directoryFilter = QStringLiteral("*:/*");
    erase.MemoryFilter = QStringLiteral("2");
    PlaylistJob check = jobFor(PlaylistFunction::Check);
    check.directoryFilter = QStringLiteral("E:/Bank/Pop/");
    check.OpenViewFilter = QStringLiteral("TEXT");
    // The filters choose the entries, the new values say what they become. F:/NewBank and /Rock/
    // are joined to F:/NewBank/Rock/, so the sub-folder brings the slashes on both sides.
    PlaylistJob change = jobFor(PlaylistFunction::Change);
    change.directoryFilter = QStringLiteral("*:/Bank/Pop/");
    change.MemoryFilter = QStringLiteral("2");
    change.newBase = QStringLiteral("F:/NewBank");
    change.newSubDir = QStringLiteral("/Rock/");
    change.MemoryNew = QStringLiteral("3");
    change.settingTests = true;
    change.deleteMissing = true;
    change.sortByTitle = true;
    // No directory filter is set, and the heading then speaks of all entries, even with an
    // Openview filter of SCORE. Without a new sub-folder the base *:/Bank is shown with
    // "+(Registered subdirectory)".
    PlaylistJob changeAll = jobFor(PlaylistFunction::Change);
    changeAll.newBase = QStringLiteral("*:/Bank");
    changeAll.OpenViewFilter = QStringLiteral("SCORE");
    changeAll.OpenViewNew = QStringLiteral("LYRIC");
    // A copy, so it has to come after the last change to changeAll; it keeps the Openview filter
    // and the new Openview value. With a directory filter the heading speaks of the following
    // entries.
    PlaylistJob changeDrive = changeAll;
    changeDrive.newBase = QStringLiteral("K:/*");
    changeDrive.directoryFilter = QStringLiteral("E:/*");

    // The second line is a single blank, not an empty string, and the comparison tells the two
    // apart.
    const QStringList top = {"Playlist: /pl/Live.tsv", " "};
    const QList<Case> cases = {
        {"create", create,
         top + QStringList{"Create or add to a playlist.", "----------------------------",
                           "Add all banks of the directory: /banks", "to the playlist: /pl/Live.tsv", " ",
                           "Digital Workstation Basic Bank directory to be entered: ", "I:/Bank/  +subdirectory", " ",
                           "The following parameters are entered:", "The parameters are checked and corrected",
                           "Set Memory: 3", "Set Openview: OFF", "Sorted by title"}},
        {"script playlist without source", script,
         top + QStringList{"Create or add to a playlist.", "----------------------------",
                           "Add all YMS script of the directory: missing  ", "to the playlist: /pl/Live.tsv", " ",
                           "Digital Workstation Basic Bank directory to be entered: ", "I:/Bank/  +subdirectory", " ",
                           "No sorting."}},
        {"merge", merge,
         top + QStringList{"Create or add to a playlist.", "----------------------------", "/pl/B.tsv append to :",
                           "/pl/A.tsv", "Sorted by the digital Workstations directory."}},
        {"delete", erase,
         top + QStringList{"Delete entries of a playlist.", "----------------------------",
                           "Delete entries if have the following parameters true.", " ",
                           "Digital Workstation directory: ", "All directories", "Memory: 2", "No sorting."}},
        {"check", check,
         top + QStringList{"Check entries of a playlist.", "----------------------------",
                           "Check entries if have the following parameters true.", " ",
                           "Digital Workstation directory: ", "E:/Bank/Pop/", "Openview: TEXT", "No sorting.",
                           "Create a log file: /pl/PlayListCheck.txt"}},
        {"change", change,
         top + QStringList{"Change the following playlist entries:", "--------------------------------------",
                           "All drives *:/Bank/Pop/", "With the memory: 2", " ", "To the following setting:",
                           "-------------------------", "F:/NewBank/Rock/", "Set Memory: 3", " ",
                           "The settings \"Memory \" and \"Openview\" are checked",
                           "using the banks and set to OFF if necessary.",
                           "Delete entry if the linked bank is missing on the computer.", "Sorted by title"}},
        {"change all entries", changeAll,
         top + QStringList{"Change the all playlist entries:", "--------------------------------",
                           "With the Openview setting: SCORE", " ", "To the following setting:",
                           "-------------------------", "All drives *:/Bank+(Registered subdirectory)",
                           "Set Openview: LYRIC", "No sorting."}},
        {"change a drive", changeDrive,
         top + QStringList{"Change the following playlist entries:", "--------------------------------------",
                           "All directories E:/*", "With the Openview setting: SCORE", " ",
                           "To the following setting:", "-------------------------", "All directories K:/*",
                           "Set Openview: LYRIC", "No sorting."}},
    };
    // The log path is passed for every function, but only the lines of the check show it. Whole
    // lists are compared, so the order and the blank lines count as well.
    for (const Case& c : cases)
        EXPECT_EQ(PlaylistSettingsPreview(c.job, QStringLiteral("/pl/PlayListCheck.txt")), c.lines) << c.name;
}

TEST(SettingsPreview, NeedsAPlaylistAndSettingsThatPass)
{
    PlaylistJob job = jobFor(PlaylistFunction::Check);
    // A playlist of "?" is refused with message 16208. Setting a merge target lifts that refusal,
    // although the playlist field itself stays at "?".
    job.playlist = QStringLiteral("?");
    EXPECT_EQ(checkSettingsPreview(job).message.key, QStringLiteral("16208"));
    job.mergeTarget = QStringLiteral("/pl/A.tsv");
    EXPECT_TRUE(checkSettingsPreview(job).message.isEmpty());

    // Starts from a fresh job, so that neither the "?" nor the merge target reaches the checks
    // below.
    job = jobFor(PlaylistFunction::Check);
    job.directoryFilter = QStringLiteral("Bank/Pop");
    // Bank/Pop has no drive part in front. This refusal comes as a red field with an empty
    // message, so an empty message alone doesn't mean that the settings pass.
    const ExecuteCheck refused = checkSettingsPreview(job);
    EXPECT_TRUE(refused.message.isEmpty());
    EXPECT_EQ(refused.red, QList<Field>{Field::DirectoryFilter});
    // Wildcards for the drive and the folder make a complete filter.
    job.directoryFilter = QStringLiteral("*:/*");
    EXPECT_TRUE(checkSettingsPreview(job).ok());
}

} // namespace
} // namespace brenkolt::playlist
