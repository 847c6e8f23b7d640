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
    // Byte 23 is read only when the head has at least 24 bytes; a shorter one gives 0.
    if (!head.startsWith("MThd") || head.size() <= kStatusAt)
        return 0;
    // Where char is signed, B0 would read as -80 and miss the range below, hence the cast to an
    // unsigned byte.
    const int status = quint8(head[kStatusAt]);
    // Taking off AF instead of B0 makes the result one-based: B0 gives 1, B4 gives 5 and BF gives
    // 16, which leaves 0 free for "none".
    return status >= 0xB0 && status <= 0xBF ? status - 0xAF : 0;
}

void ShowFnrMidiChannel(script::ScriptEditor& editor)
{
    const QString bankFolder = editor.settings().setup.bankFolder.trimmed();
    // An unset folder edit would otherwise name the working folder.
    if (bankFolder.isEmpty() || foundation::isUnsetText(bankFolder) || !QFileInfo(bankFolder).isDir()) {
        editor.view().showMessage(foundation::UserMessage::alert(QStringLiteral("2926")));
        return;
    }
    QString start = QDir::fromNativeSeparators(bankFolder);
    if (!start.endsWith(QLatin1Char('/')))
        start += QLatin1Char('/');
    int entry = 0;
    const QString chosen = editor.view().chooseOpenFile(start, QLatin1String(kFnrMidiFilter), &entry).trimmed();
    // An empty choice ends the command without a message, like the two failures below; only a file
    // that was read gets an answer.
    if (chosen.isEmpty())
        return;
    QFile file(QDir::fromNativeSeparators(chosen));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray head = file.read(kFnrHeadSize);
    if (head.isEmpty())
        return;
    const int channel = FnrChannelOfBytes(head);
    if (channel == 0) {
        editor.view().showMessage(foundation::UserMessage::alert(QStringLiteral("17207!"), QFileInfo(file).fileName()));
        return;
    }
    editor.view().showMessage(foundation::UserMessage::note(QStringLiteral("17207"), QString::number(channel)));
}

} // namespace brenkolt::capture
