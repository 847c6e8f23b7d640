// The settings preview of "Create/edit playlist".

#include "playlist/playlist_preview.h"

#include "platform/paths/paths.h"

#include <QRegularExpression>

namespace brenkolt::playlist {

namespace {

// The wildcard for any folder on any drive; the functions below compare whole settings with it to
// choose shorter wording or leave the folder out.
const QString kAllFoldersText = QStringLiteral("*:/*");
const QString kAny = QStringLiteral("*");

// A choice of "*" restricts or changes nothing, so its line is left out of the preview. An empty
// text counts as set.
bool isSet(const QString& choice)
{
    return choice != kAny;
}

// The two sort flags are tested apart, so a job with both gets both lines, title first; "No
// sorting." appears only when neither is set.
void addSorting(QStringList& lines, const PlaylistJob& job)
{
    if (job.sortByTitle)
        lines << QStringLiteral("Sorted by title");
    if (job.sortByDirectory)
        lines << QStringLiteral("Sorted by the digital Workstations directory.");
    if (!job.sortByTitle && !job.sortByDirectory)
        lines << QStringLiteral("No sorting.");
}

// The directory filter in words; every case that applies adds its line.
void addFolderWords(QStringList& lines, const QString& folder, const QString& anyDriveSuffix = {})
{
    if (folder.contains(QLatin1String("*:/")))
        lines << QStringLiteral("All drives ") + folder + anyDriveSuffix;
    if (folder.contains(QLatin1String(":/*")))
        lines << QStringLiteral("All directories ") + folder;
    if (!folder.contains(QLatin1Char('*')))
        lines << folder;
}

// Shared by Delete and Check, which differ only in the title and rule they pass. Sorting is left
// to the caller, because the two functions word it differently.
void addFilterChoices(QStringList& lines, const PlaylistJob& job, const QString& title, const QString& rule)
{
    lines << title << QStringLiteral("----------------------------") << rule << QStringLiteral(" ")
          << QStringLiteral("Digital Workstation directory: ");
    // Blanks around the wildcard are ignored for the comparison, while any other filter is shown
    // untrimmed, just as the job holds it.
    lines << (job.directoryFilter.trimmed() == kAllFoldersText ? QStringLiteral("All directories") : job.directoryFilter);
    if (isSet(job.MemoryFilter))
        lines << QStringLiteral("Memory: ") + job.MemoryFilter;
    if (isSet(job.OpenViewFilter))
        lines << QStringLiteral("Openview: ") + job.OpenViewFilter;
}

void addNewSettings(QStringList& lines, const PlaylistJob& job)
{
    if (isSet(job.MemoryNew))
        lines << QStringLiteral("Set Memory: ") + job.MemoryNew;
    if (isSet(job.OpenViewNew))
        lines << QStringLiteral("Set Openview: ") + job.OpenViewNew;
}

void addBuild(QStringList& lines, const PlaylistJob& job)
{
    lines << QStringLiteral("Create or add to a playlist.") << QStringLiteral("----------------------------");
    // A merge target takes precedence over the source folder: the preview then names just the two
    // lists and the sorting, and nothing about new settings or the base directory.
    if (!job.mergeTarget.trimmed().isEmpty()) {
        lines << job.mergeSource + QStringLiteral(" append to :") << job.mergeTarget;
        addSorting(lines, job);
        return;
    }
    // An empty source is still previewed, with "missing" in place of the folder, so the user sees
    // what has yet to be chosen.
    QString source = job.source.trimmed().isEmpty() ? QStringLiteral("Add all banks of the directory: missing  ")
                                                    : QStringLiteral("Add all banks of the directory: ") + job.source;
    if (job.function == PlaylistFunction::ScriptPlaylist)
        source.replace(QRegularExpression(QStringLiteral("banks"), QRegularExpression::CaseInsensitiveOption),
                       QStringLiteral("YMS script"));
    lines << source << QStringLiteral("to the playlist: ") + job.playlist << QStringLiteral(" ")
          << QStringLiteral("Digital Workstation Basic Bank directory to be entered: ")
          << job.newBase + QStringLiteral("/  +subdirectory") << QStringLiteral(" ");
    // These two lines need both the settings test and at least one new value. Without the test,
    // addNewSettings below still lists the values on their own.
    if (job.settingTests && (isSet(job.MemoryNew) || isSet(job.OpenViewNew)))
        lines << QStringLiteral("The following parameters are entered:")
              << QStringLiteral("The parameters are checked and corrected");
    addNewSettings(lines, job);
    addSorting(lines, job);
}

// Builds the text in two halves: first which entries are picked, by folder, memory and Openview,
// then what they are changed to. Sorting closes it.
void addChange(QStringList& lines, const PlaylistJob& job)
{
    const QString filter = job.directoryFilter;
    if (filter.trimmed() != kAllFoldersText) {
        lines << QStringLiteral("Change the following playlist entries:")
              << QStringLiteral("--------------------------------------");
        addFolderWords(lines, filter);
    } else {
        lines << QStringLiteral("Change the all playlist entries:") << QStringLiteral("--------------------------------");
    }
    if (isSet(job.MemoryFilter))
        lines << QStringLiteral("With the memory: ") + job.MemoryFilter;
    if (isSet(job.OpenViewFilter))
        lines << QStringLiteral("With the Openview setting: ") + job.OpenViewFilter;
    lines << QStringLiteral(" ") << QStringLiteral("To the following setting:")
          << QStringLiteral("-------------------------");
    if (job.newBase != kAllFoldersText) {
        // A given sub-folder is appended to the base as one path. Without one, the base is put
        // into words, so "*:/Rock" reads "All drives *:/Rock+(Registered subdirectory)".
        if (!job.newSubDir.trimmed().isEmpty())
            lines << job.newBase + job.newSubDir;
        else
            addFolderWords(lines, job.newBase, QStringLiteral("+(Registered subdirectory)"));
    }
    addNewSettings(lines, job);
    if (job.settingTests)
        lines << QStringLiteral(" ") << QStringLiteral("The settings \"Memory \" and \"Openview\" are checked")
              << QStringLiteral("using the banks and set to OFF if necessary.");
    if (job.deleteMissing)
        lines << QStringLiteral("Delete entry if the linked bank is missing on the computer.");
    addSorting(lines, job);
}

} // namespace

ExecuteCheck checkSettingsPreview(const PlaylistJob& job)
{
    ExecuteCheck check;
    // Either a playlist or a merge target is enough. With neither, the alert returns at once and
    // the settings test does not run, so no fields are reported as refused beside it.
    if (!platform::isFolderSet(job.playlist) && job.mergeTarget.trimmed().isEmpty()) {
        check.message = foundation::UserMessage::alert(QStringLiteral("16208"));
        return check;
    }
    check.red = ValidatePlaylistSettings(job);
    return check;
}

// Only builds text and tests nothing itself, so checkSettingsPreview belongs before it; an unset
// playlist would simply leave the first line without a name.
QStringList PlaylistSettingsPreview(const PlaylistJob& job, const QString& reportPath)
{
    QStringList lines{QStringLiteral("Playlist: ") + job.playlist, QStringLiteral(" ")};
    // There is no default branch: a function value not listed here would yield just the two
    // heading lines, so a new one needs its own case.
    switch (job.function) {
    case PlaylistFunction::Create:
    case PlaylistFunction::Append:
    case PlaylistFunction::ScriptPlaylist:
        addBuild(lines, job);
        break;
    case PlaylistFunction::Delete:
        addFilterChoices(lines, job, QStringLiteral("Delete entries of a playlist."),
                         QStringLiteral("Delete entries if have the following parameters true."));
        addSorting(lines, job);
        break;
    case PlaylistFunction::Check:
        addFilterChoices(lines, job, QStringLiteral("Check entries of a playlist."),
                         QStringLiteral("Check entries if have the following parameters true."));
        if (!job.sortByTitle && !job.sortByDirectory)
            lines << QStringLiteral("No sorting.");
        lines << QStringLiteral("Create a log file: ") + reportPath;
        break;
    case PlaylistFunction::Change:
        addChange(lines, job);
        break;
    }
    return lines;
}

} // namespace brenkolt::playlist
