// Effect-set files and their list.

#include "capture/effect_sets.h"

#include "capture/script_file_player.h"
#include "midi/midi_port_selection.h"
#include "platform/paths/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brenkolt::capture {

// The folder is looked up without the slash, which is added afterwards. programDir is joined
// directly, so it must already end with a separator.
QString effectSetFolder(const QString& programDir)
{
    return platform::existingAnyCase(programDir + QStringLiteral("YMS/EffectSet")) + QLatin1Char('/');
}

QString effectSetFile(const QString& programDir, const QString& name)
{
    return fileInTree(programDir + QStringLiteral("YMS/EffectSet"), name);
}

QString clearingEffectFile(const QString& programDir)
{
    return platform::existingAnyCase(programDir + QStringLiteral("WorkSt/EffectSet/ClearEffectChorusAll.yms"));
}

// The order of the cuts matters: the comment goes first, so a colon or "F0" inside it is not
// found. "12: Reverb off F0 43 10 ; on" becomes "F04310".
QString effectLineText(const QString& line)
{
    QString text = line;
    if (const qsizetype semicolon = text.indexOf(QLatin1Char(';')); semicolon >= 0)
        text = text.left(semicolon);
    if (const qsizetype colon = text.indexOf(QLatin1Char(':')); colon >= 0)
        text = text.mid(colon + 1);
    // Words before the message ("Reverb off F0 43 …") are no part of it.
    if (const qsizetype start = text.toUpper().indexOf(QLatin1String("F0")); start >= 0)
        text = text.mid(start);
    text.remove(QLatin1Char(' '));
    return text;
}

foundation::UserMessage SendEffectSetFile(midi::MidiPortSelection& sender, const QString& Path)
{
    QFile file(Path);
    if (!QFileInfo(Path).isFile() || !file.open(QIODevice::ReadOnly)) {
        if (Path.toUpper().contains(QLatin1String(".YMS")))
            return foundation::UserMessage::alert(QStringLiteral("2310!"), QDir::toNativeSeparators(Path));
        return {};
    }
    while (!file.atEnd()) {
        QString line = QString::fromLatin1(file.readLine());
        // readLine keeps the line ending, so LF and CR are both taken off, which covers files with
        // either style.
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString text = effectLineText(line);
        // A refused text is tried once more with the flag off. The second result is ignored, so
        // one bad line does not stop the rest of the file.
        if (!sender.SendHexString(text, true))
            sender.SendHexString(text, false);
    }
    return {};
}

QStringList effectSetNames(const QString& programDir)
{
    return ymsFileNames(effectSetFolder(programDir));
}

foundation::UserMessage noFileFound(const QString& where)
{
    return foundation::UserMessage::alert(QStringLiteral("7705"), QDir::toNativeSeparators(where));
}

foundation::UserMessage clearEffects(midi::MidiPortSelection& sender, const QString& programDir)
{
    const QString path = clearingEffectFile(programDir);
    // Checked here first so that a missing clearing file gives "7705" and not the "2310!" of
    // SendEffectSetFile. That one can still come back if the file exists but cannot be opened.
    if (!QFileInfo(path).isFile())
        return noFileFound(path);
    return SendEffectSetFile(sender, path);
}

} // namespace brenkolt::capture
