// The voice-set tree's contents and the selection its actions read.

#include "capture/voice_set_tree.h"

#include "platform/paths/file_names.h"

#include <QDir>

#include <algorithm>

namespace brenkolt::capture {

namespace {

// The folder's own caption: files lying in VoiceSet itself form the group "-".
QString folderCaption(const QString& folder)
{
    // Without a slash, lastIndexOf gives -1 and the added 1 starts at 0, so the whole text counts
    // as the name.
    const QString last = folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1);
    if (last.compare(QLatin1String("VoiceSet"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("[-]");
    return QLatin1Char('[') + last + QLatin1Char(']');
}

} // namespace

// Letter case decides only between texts that are otherwise equal: "ABC" and "abc" fold to 0, then
// the plain comparison puts "ABC" first. Different texts thus never tie.
bool voiceSetTextLess(const QString& a, const QString& b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

// Groups the files in one pass, which relies on the listing giving the files of a folder one after
// another.
VoiceSetListing VoiceSetTree::list(const QString& programDir)
{
    VoiceSetListing out;
    const QString root = platform::existingAnyCase(programDir + QStringLiteral("YMS/VoiceSet"));
    const QString rootPrefix = root + QLatin1Char('/');
    QString previousFolder;
    for (const QString& path : platform::listFilesRecursive(root, QStringLiteral("*.yms"), true)) {
        const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
        // Once a deep folder has been reported, later calls skip this test and leave deepFolder
        // empty.
        if (InitialDirPending) {
            // Below VoiceSet one group folder is the rule: what is left after
            // the first folder name must hold no further one.
            QString below = (folder + QLatin1Char('/')).mid(rootPrefix.size());
            // "Rock/Old/" becomes "Old/" and still holds a slash, so it is too deep; "Rock/"
            // becomes empty, as does VoiceSet itself.
            below = below.mid(below.indexOf(QLatin1Char('/')) + 1);
            if (below.contains(QLatin1Char('/'))) {
                out.deepFolder = QDir::toNativeSeparators(folder + QLatin1Char('/'));
                InitialDirPending = false;
            }
        }
        if (out.folders.isEmpty() || folder != previousFolder)
            out.folders.append({folderCaption(folder), folder, {}});
        previousFolder = folder;
        out.folders.last().files.append({path.mid(folder.size() + 1), path});
    }
    // Sorting waits until all nodes are built, because the grouping above depends on the listing's
    // own order.
    for (VoiceSetFolderNode& node : out.folders) {
        std::stable_sort(node.files.begin(), node.files.end(),
                         [](const VoiceSetFileNode& a, const VoiceSetFileNode& b) {
                             return voiceSetTextLess(a.name, b.name);
                         });
    }
    std::stable_sort(out.folders.begin(), out.folders.end(),
                     [](const VoiceSetFolderNode& a, const VoiceSetFolderNode& b) {
                         return voiceSetTextLess(a.caption, b.caption);
                     });
    return out;
}

VoiceSetSelection ReadVoiceSetSelection(const QStringList& nodeTexts, int selected)
{
    VoiceSetSelection s;
    if (selected < 0 || selected >= nodeTexts.size())
        return s;
    s.SelectedVoiceSetFile = nodeTexts.at(selected);
    // The walk starts at the selected node itself, so a selected folder names its own group.
    for (int i = selected; i >= 0; --i) {
        const QString& text = nodeTexts.at(i);
        if (!text.contains(QLatin1Char('[')) || !text.contains(QLatin1Char(']')))
            continue;
        // "[Rock]" loses its first character, then its last, and gives "Rock"; "[-]" gives "-".
        // Trimming comes before chop so that a trailing blank is not removed in place of the
        // bracket. A bare "[]" leaves the group empty but still ends the search.
        if (text.size() > 2) {
            QString group = text.mid(1).trimmed();
            group.chop(1);
            s.SelectedVoiceSetGroup = group.trimmed();
        }
        break;
    }
    return s;
}

bool isVoiceSetFolderText(const QString& text)
{
    return text.contains(QLatin1Char('[')) || text.contains(QLatin1Char(']'));
}

} // namespace brenkolt::capture
