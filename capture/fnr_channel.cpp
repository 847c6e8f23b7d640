// The FNR channel display of the script window.

#include "capture/fnr_channel.h"

#include "foundation/settings.h"
#include "foundation/user_message.h"
#include "script/script_editor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brenkolt::capture {

int FnrChannelOfBytes(QByteArrayView head)
{
    constexpr qsizetype kStatusAt = 23;
    const int status = head.size() > kStatusAt ? quint8(head[kStatusAt]) : 0;
    return status > 175 ? status - 175 : 0;
}

void ShowFnrMidiChannel(script::ScriptEditor& editor)
{
    const QString bankFolder = editor.settings().setup.bankFolder.trimmed();
    // An unset folder edit would otherwise name the working folder.
    if (bankFolder.isEmpty() || foundation::isUnsetText(bankFolder) || !QFileInfo(bankFolder).isDir()) {
        editor.view().showMessage(foundation::UserMessage::alert(QStringLiteral("The bank directory does not exist. Abort!")));
        return;
    }
    QString start = QDir::fromNativeSeparators(bankFolder);
    if (!start.endsWith(QLatin1Char('/')))
        start += QLatin1Char('/');
    int entry = 0;
    const QString chosen = editor.view().chooseOpenFile(start, QLatin1String(kFnrMidiFilter), &entry).trimmed();
    if (chosen.isEmpty())
        return;
    QFile file(QDir::fromNativeSeparators(chosen));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray head = file.read(kFnrHeadSize);
    if (head.isEmpty())
        return;
    editor.view().showMessage(
        foundation::UserMessage::note(QStringLiteral("17207"), QString::number(FnrChannelOfBytes(head))));
}

} // namespace brenkolt::capture
