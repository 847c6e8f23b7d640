// The help tree's topic rule over plain node texts.

#include "app/help_topic.h"

namespace brenkolt::app {

namespace {

// Trims control characters as well as blanks, like the headings were trimmed
// when the help tree was first written.
QString trimControls(const QString& s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && s.at(end - 1).unicode() <= 0x20)
        --end;
    return s.mid(begin, end - begin);
}

} // namespace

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
        QString folder = trimControls(heading.mid(1));
        folder.chop(1);
        topic.HelpTopicFolder = trimControls(folder);
    }
    return topic;
}

QString helpPictureCaption(const QString& HelpTopicName)
{
    return QStringLiteral("Brenkolt Help  >> ") + HelpTopicName + QStringLiteral(" <<");
}

} // namespace brenkolt::app
