// Small helpers the playlist routines share.

#include "playlist/playlist_context.h"

#include "platform/paths/file_names.h"

#include <QDir>

namespace brenkolt::playlist {

bool tell(const MessageSink& sink, const foundation::UserMessage& message)
{
    // Calling an empty std::function throws, so the sink is tested first.
    return sink ? sink(message) : false;
}

foundation::UserMessage question(QString key, QString p1, QString p2, QString p3)
{
    foundation::UserMessage m{std::move(key), std::move(p1), std::move(p2), std::move(p3), foundation::UserMessage::Kind::Question};
    return m;
}

QString joinFolder(const QString& folder, const QString& name)
{
    // Backslashes are turned before cleanPath, which then folds doubled separators and "..":
    // "A\B/" and "C" give "A/B/C".
    QString path = folder + QLatin1Char('/') + name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(path);
}

QString existingOrSelf(const QString& path)
{
    // The exact spelling wins; the search that ignores case runs only when it is absent.
    if (QFileInfo::exists(path))
        return path;
    return platform::existingAnyCase(path);
}

} // namespace brenkolt::playlist
