#pragma once
// Captions that code sets while the program runs ("Memory off", a message
// window's title) come from the same caption catalogue as the windows' own:
// English exactly as written without a catalogue, German with one.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace brenkolt::foundation {

// The translation context of every caption in the catalogue.
inline constexpr const char* kCaptionContext = "Captions";

inline QString caption(const char* english)
{
    return QCoreApplication::translate(kCaptionContext, english);
}

// A caption that logic keeps as its state (and compares) in English, shown in
// the program's language.
inline QString caption(const QString& english)
{
    return caption(english.toUtf8().constData());
}

// A file picker's filter ("Bank file (*.rgt);;All file (*.*)") with the name
// of each entry in the program's language; the masks in parentheses stay.
inline QString captionedFileFilter(const QString& filter)
{
    QStringList entries = filter.split(QStringLiteral(";;"));
    for (QString& entry : entries) {
        const qsizetype open = entry.indexOf(QLatin1Char('('));
        const QString name = (open < 0 ? entry : entry.left(open)).trimmed();
        if (!name.isEmpty())
            entry.replace(entry.indexOf(name), name.size(), caption(name));
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace brenkolt::foundation
