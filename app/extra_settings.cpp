// BrenkoltExtra.ini: named settings beside the positional ones.

#include "app/extra_settings.h"

#include "foundation/settings_files.h"

#include <QFileInfo>
#include <QSettings>

namespace brenkolt::app {

namespace {
const QString kViewerTitleSeparatorKey = QStringLiteral("ViewerTitleSeparator");
} // namespace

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
}

bool ExtraSettingsFile::write(const ExtraSettings& settings) const
{
    if (m_tooLarge)
        return false;
    // QSettings keeps the keys it does not know and writes through a
    // temporary file that replaces the old one.
    QSettings file(path(), QSettings::IniFormat);
    file.setValue(kViewerTitleSeparatorKey, settings.viewerTitleSeparator);
    file.sync();
    return file.status() == QSettings::NoError;
}

foundation::SetupFileResult SettingsWithExtra::SetupFile(QChar Mode)
{
    const foundation::SetupFileResult result = m_settingsFile.SetupFile(Mode);
    if (result.endProgram)
        return result;
    if (Mode == QLatin1Char('R'))
        m_file.read(m_extra);
    else if (Mode == QLatin1Char('W'))
        m_file.write(m_extra);
    return result;
}

} // namespace brenkolt::app
