// BrenkoltExtra.ini through QSettings' INI format, rewritten whole.

#include "app/extra_settings.h"

#include "platform/paths/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace brenkolt::app {

namespace {

constexpr const char* kUpdateAddressKey = "UpdateAddress";
// A settings file of a few keys; anything larger is not this file.
constexpr qint64 kMaxFileSize = 64 * 1024;

QString pathIn(const QString& programDir)
{
    return programDir + QLatin1String(kExtraSettingsFileName);
}

bool readable(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() <= kMaxFileSize;
}

} // namespace

bool ExtraSettings::fileExists(const QString& programDir)
{
    return QFileInfo(pathIn(programDir)).isFile();
}

ExtraSettings ExtraSettings::read(const QString& programDir)
{
    ExtraSettings result;
    const QString path = pathIn(programDir);
    if (!readable(path))
        return result;
    const QSettings file(path, QSettings::IniFormat);
    result.UpdateAddress = file.value(QLatin1String(kUpdateAddressKey)).toString().trimmed();
    return result;
}

QString ExtraSettings::write(const QString& programDir) const
{
    const QString path = pathIn(programDir);
    // QSettings composes the text in a scratch folder; the program folder's
    // file is then replaced in one checked step.
    QTemporaryDir scratch;
    const QString draft = scratch.filePath(QLatin1String(kExtraSettingsFileName));
    if (readable(path) && QFile::copy(path, draft))
        QFile::setPermissions(draft, QFile::ReadOwner | QFile::WriteOwner);
    QByteArray bytes;
    {
        QSettings file(draft, QSettings::IniFormat);
        file.setValue(QLatin1String(kUpdateAddressKey), UpdateAddress);
        file.sync();
        if (file.status() == QSettings::NoError) {
            QFile composed(draft);
            if (composed.open(QIODevice::ReadOnly))
                bytes = composed.readAll();
        }
    }
    QString reason = bytes.isEmpty() ? QStringLiteral("The settings could not be composed.")
                                     : platform::writeWholeFile(path, bytes);
    if (reason.isEmpty())
        return {};
    return QStringLiteral("Directory or file no write access: ") + path + QLatin1Char('\n') + reason;
}

} // namespace brenkolt::app
