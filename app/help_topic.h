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

} // namespace brenkolt::app
