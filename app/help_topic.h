#pragma once
// Which help picture a click in the main window's help tree asks for: the
// clicked entry and the "[ Folder ]" heading above it.

#include <QString>
#include <QStringList>

namespace brenkolt::app {

struct HelpTopic {
    QString HelpTopicName;   // empty for a heading or no selection
    QString HelpTopicFolder;
    bool isTopic() const { return !HelpTopicName.isEmpty(); }
};

// nodeTexts: the tree's node texts in absolute order; selected: the index of
// the selected node, -1 for none.
HelpTopic helpTopicFor(const QStringList& nodeTexts, int selected);

// "Brenkolt Help  >> " + name + " <<", the help picture window's caption.
QString helpPictureCaption(const QString& HelpTopicName);

// The language folder of the help pictures: the toggle shows the language one
// can switch to, so "German" means the pictures are English.
QString helpLanguageFor(const QString& languageToggleCaption);

// One heading of the help tree with the pictures below it.
struct HelpTreeFolder {
    QString heading; // "[" + folder + "]", nested folders joined by "\"
    QStringList pictures;
};

// The help tree of program folder + "Help/" + language: the "*.jpg" pictures
// (any letter case) of every folder below it, each folder's own pictures first,
// then its sub-folders; a new heading wherever the folder changes. Pictures
// lying in the language folder itself come first, under "[\]". A missing
// folder gives no headings.
QList<HelpTreeFolder> helpTreeFolders(const QString& programDir, const QString& language);

// The picture file of a tree entry, the heading's "\" turned into native folders.
QString helpPicturePath(const QString& programDir, const QString& language, const QString& folder,
                        const QString& name);

} // namespace brenkolt::app
