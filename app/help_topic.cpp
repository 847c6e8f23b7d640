// The help tree's topic rule over plain node texts.

#include "app/help_topic.h"

#include "foundation/text_params.h"

namespace brenkolt::app {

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
    while (index > 0) {
        const QString& text = nodeTexts.at(index);
        if (text.contains(QLatin1Char('[')) && text.contains(QLatin1Char(']')))
            break;
        --index;
    }
    const QString& heading = nodeTexts.at(index);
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

} // namespace brenkolt::app
