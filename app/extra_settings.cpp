// BrenkoltExtra.ini: named settings beside the positional ones.

#include "app/extra_settings.h"

#include "foundation/settings_files.h"
#include "platform/paths/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace brenkolt::app {

namespace {
const QString kViewerTitleSeparatorKey = QStringLiteral("ViewerTitleSeparator");
const QString kUpdateAddressKey = QStringLiteral("UpdateAddress");
const QString kPlaylistFormWidthKey = QStringLiteral("PlaylistFormWidth");
const QString kMusicFinderFormWidthKey = QStringLiteral("MusicFinderFormWidth");

// A width as the file holds it; anything but a plausible width is the default.
int readFormWidth(const QSettings& file, const QString& key)
{
    bool ok = false;
    const int width = file.value(key).toString().trimmed().toInt(&ok);
    return ok && width > 0 && width <= 100000 ? width : 0;
}
} // namespace

bool ExtraSettingsFile::exists() const
{
    return QFileInfo(path()).isFile();
}

void ExtraSettingsFile::read(ExtraSettings& settings)
{
    settings = ExtraSettings();
    const QFileInfo info(path());
    m_tooLarge = info.exists() && info.size() > foundation::kMaxSettingsFileBytes;
    if (!info.exists() || m_tooLarge)
        return;
    const QSettings file(path(), QSettings::IniFormat);
    const QString separator = file.value(kViewerTitleSeparatorKey, settings.viewerTitleSeparator).toString();
    // An empty separator would take any title that merely begins with the name.
    if (!separator.isEmpty())
        settings.viewerTitleSeparator = separator;
    settings.updateAddress = file.value(kUpdateAddressKey).toString().trimmed();
    settings.PlaylistFormWidth = readFormWidth(file, kPlaylistFormWidthKey);
    settings.MusicFinderFormWidth = readFormWidth(file, kMusicFinderFormWidthKey);
}

QString ExtraSettingsFile::write(const ExtraSettings& settings) const
{
    const QString target = path();
    if (m_tooLarge)
        return QStringLiteral("Directory or file no write access: ") + target + QLatin1Char('\n')
            + QStringLiteral("The file is larger than a settings file may be and was left as it is.");
    // QSettings composes the text in a scratch folder, keeping the keys it
    // does not know; the program folder's file is then replaced in one
    // checked step, so a full disk cannot leave half a file.
    QTemporaryDir scratch;
    const QString draft = scratch.filePath(QLatin1String(kExtraSettingsFileName));
    if (QFileInfo(target).isFile() && QFile::copy(target, draft))
        QFile::setPermissions(draft, QFile::ReadOwner | QFile::WriteOwner);
    QByteArray bytes;
    {
        QSettings file(draft, QSettings::IniFormat);
        file.setValue(kViewerTitleSeparatorKey, settings.viewerTitleSeparator);
        file.setValue(kUpdateAddressKey, settings.updateAddress);
        file.setValue(kPlaylistFormWidthKey, settings.PlaylistFormWidth);
        file.setValue(kMusicFinderFormWidthKey, settings.MusicFinderFormWidth);
        file.sync();
        if (file.status() == QSettings::NoError) {
            QFile composed(draft);
            if (composed.open(QIODevice::ReadOnly))
                bytes = composed.readAll();
        }
    }
    const QString reason = bytes.isEmpty() ? QStringLiteral("The settings could not be composed.")
                                           : platform::writeWholeFile(target, bytes);
    if (reason.isEmpty())
        return {};
    return QStringLiteral("Directory or file no write access: ") + target + QLatin1Char('\n') + reason;
}

foundation::SetupFileResult SettingsWithExtra::SetupFile(QChar Mode)
{
    foundation::SetupFileResult result = m_settingsFile.SetupFile(Mode);
    if (result.endProgram)
        return result;
    if (Mode == QLatin1Char('R')) {
        m_file.read(m_extra);
        if (m_musicFinderWidth)
            *m_musicFinderWidth = m_extra.MusicFinderFormWidth;
    } else if (Mode == QLatin1Char('W')) {
        if (m_musicFinderWidth)
            m_extra.MusicFinderFormWidth = *m_musicFinderWidth;
        // A failure of the positional files is said first; the named file's
        // failure is said when they were written.
        if (const QString problem = m_file.write(m_extra); !problem.isEmpty() && result.standardBoxText.isEmpty())
            result.standardBoxText = problem;
    }
    return result;
}

} // namespace brenkolt::app
