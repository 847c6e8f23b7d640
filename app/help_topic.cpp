// The help tree's topic rule over plain node texts.

#include "app/help_topic.h"

#include "foundation/text_params.h"
#include "platform/paths/file_names.h"

#include <QDir>

namespace brenkolt::app {

// Links the help tree's texts with picture files on disk. helpTreeFolders scans a language folder
// and writes bracketed headings, helpTopicFor recovers the picture name and folder from the
// flattened tree, and helpPicturePath turns that pair back into a path. The bracket and backslash
// form of a heading is therefore shared by all three and has to change in step.
HelpTopic helpTopicFor(const QStringList& nodeTexts, int selected)
{
    HelpTopic topic;
    if (selected < 0 || selected >= nodeTexts.size())
        return topic;
    const QString& name = nodeTexts.at(selected);
    if (name.contains(QLatin1Char('[')))
        return topic; // a folder heading, not a picture
    topic.HelpTopicName = name;

    int index = selected;
    // Walks up from the clicked entry to the nearest bracketed text. Index 0 is not tested, so the
    // first node serves as the heading when nothing nearer matches.
    while (index > 0) {
        const QString& text = nodeTexts.at(index);
        if (text.contains(QLatin1Char('[')) && text.contains(QLatin1Char(']')))
            break;
        --index;
    }
    const QString& heading = nodeTexts.at(index);
    // "[Piano\Basics]" loses its first and last character and gives "Piano\Basics". The root
    // heading "[\]" has just three characters and leaves the folder empty, which helpPicturePath
    // takes as the language folder itself.
    if (heading.size() > 3) {
        QString folder = foundation::trimControls(heading.mid(1));
        folder.chop(1);
        topic.HelpTopicFolder = foundation::trimControls(folder);
    }
    return topic;
}

QString helpPictureCaption(const QString& HelpTopicName)
{
    return QStringLiteral("Brenkolt Help  >> ") + HelpTopicName + QStringLiteral(" <<");
}

QString helpLanguageFor(const QString& languageToggleCaption)
{
    return languageToggleCaption == QLatin1String("German") ? QStringLiteral("EN") : QStringLiteral("DE");
}

namespace {

QString languageFolder(const QString& programDir, const QString& language)
{
    return QDir(programDir).filePath(QStringLiteral("Help/") + language);
}

} // namespace

QList<HelpTreeFolder> helpTreeFolders(const QString& programDir, const QString& language)
{
    QList<HelpTreeFolder> tree;
    const QDir root(languageFolder(programDir, language));
    QString previousFolder;
    bool first = true;
    for (const QString& file : platform::listFilesRecursive(root.path(), QStringLiteral("*.jpg"), true)) {
        const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
        // The slash stays with the folder part: "A/B/x.jpg" splits into "A/B/" and "x.jpg".
        const QString folderPath = file.left(slash + 1);
        // Compares with the previous file only, so the grouping relies on the listing keeping a
        // folder's files together. The first flag makes sure a heading exists before tree.last()
        // is used.
        if (first || folderPath != previousFolder) {
            QString folder = root.relativeFilePath(folderPath);
            folder = folder == QLatin1String(".") || folder.isEmpty() ? QStringLiteral("\\")
                                                                         : folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
            tree.append({QLatin1Char('[') + folder + QLatin1Char(']'), {}});
            previousFolder = folderPath;
            first = false;
        }
        tree.last().pictures.append(file.mid(slash + 1));
    }
    return tree;
}

QString helpPicturePath(const QString& programDir, const QString& language, const QString& folder,
                        const QString& name)
{
    QString relative = folder;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QDir dir(languageFolder(programDir, language));
    // The root heading's "\" has become "/" here. Passed to filePath it would count as an absolute
    // path and lead out of the language folder, so it is skipped like an empty folder.
    if (!relative.isEmpty() && relative != QLatin1String("/"))
        dir.setPath(dir.filePath(relative));
    return QDir::cleanPath(dir.filePath(name));
}

} // namespace brenkolt::app
