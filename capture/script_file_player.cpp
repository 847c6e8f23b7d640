// The script-file player and its voice-volume scaling.

#include "capture/script_file_player.h"

#include "capture/xg_reset_table.h"
#include "foundation/settings.h"
#include "midi/hex_text.h"
#include "midi/midi_port_selection.h"
#include "platform/paths/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace brenkolt::capture {

namespace {

// The GM and XG system resets, with and without blanks; "No GM/XG Reset"
// keeps them from undoing the keyboard's own setup.
constexpr const char* kSystemResets[] = {"F043104C00007E00F7", "F0 43 10 4C 00 00 7E 00 F7", "F07E7F0901F7",
                                         "F0 7E 7F 09 01 F7"};

// Two hex digits from position `at` (counted from 0); missing or stray
// characters count as 0, as a line is never refused for them here.
int hexPair(const QString& line, int at)
{
    int value = 0;
    for (int i = at; i < at + 2; ++i)
        value = value * 16 + (i < line.size() ? midi::HexDigitOrZero(line.at(i)) : 0);
    return value;
}

int hexAt(const QString& line, int at)
{
    return at < line.size() ? midi::HexDigitOrZero(line.at(at)) : 0;
}

// Whether a copy of the line with an "X" at `masked` would contain the
// pattern; the copy itself is never made, as this runs for every line.
bool containsMasked(QStringView line, QLatin1StringView pattern, qsizetype masked)
{
    const qsizetype n = pattern.size();
    for (qsizetype k = 0; k + n <= line.size(); ++k) {
        bool match = true;
        for (qsizetype i = 0; i < n && match; ++i) {
            const qsizetype at = k + i;
            const QChar c = at == masked ? QLatin1Char('X') : line[at];
            match = c == QLatin1Char(pattern[i]);
        }
        if (match)
            return true;
    }
    return false;
}

// Rounds to the nearest integer, halves to the even neighbour.
int roundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

} // namespace

QStringList ymsFileNames(const QString& folder)
{
    QStringList names;
    for (const QString& path : platform::listFilesRecursive(folder, QStringLiteral("*.yms"), true))
        names << QFileInfo(path).fileName();
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

QString fileInTree(const QString& folder, const QString& name)
{
    const QString root = platform::existingAnyCase(folder);
    const QString direct = platform::existingAnyCase(root + QLatin1Char('/') + name);
    if (name.isEmpty() || QFileInfo(direct).isFile())
        return direct;
    for (const QString& path : platform::listFilesRecursive(root, QStringLiteral("*"), true)) {
        if (QFileInfo(path).fileName().compare(name, Qt::CaseInsensitive) == 0)
            return path;
    }
    return direct;
}

QString playerLineText(const QString& trimmedLine)
{
    QString line = trimmedLine.trimmed();
    if (const qsizetype colon = line.indexOf(QLatin1Char(':')); colon >= 0)
        line = line.mid(colon + 1);
    if (const qsizetype semicolon = line.indexOf(QLatin1Char(';')); semicolon >= 0)
        line = line.left(semicolon);
    if (const qsizetype tab = line.indexOf(QLatin1Char('\t')); tab >= 0)
        line = line.left(tab);
    line.remove(QLatin1Char(' '));
    return line;
}

ScriptFilePlayer::ScriptFilePlayer(const foundation::Settings& settings, QString programDir,
                                   midi::MidiPortSelection* sender)
    : m_settings(settings), m_sender(sender), m_programDir(std::move(programDir))
{
}

QString ScriptFilePlayer::scriptPath(const QString& FileName, const QString& SubFolder) const
{
    QString name = FileName;
    if (const qsizetype colon = name.indexOf(QLatin1Char(':')); colon >= 0)
        name = name.mid(colon + 1).trimmed();
    QString sub = SubFolder;
    sub.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A voice set outside any group comes as "VoiceSet\" with nothing after it.
    while (sub.endsWith(QLatin1Char('/')))
        sub.chop(1);
    const QString folder = m_programDir + QStringLiteral("YMS/") + sub;
    // Only the pad's scripts are listed from a whole tree; a voice set is
    // named by its own group folder.
    if (sub.compare(QLatin1String("Scripts"), Qt::CaseInsensitive) == 0)
        return fileInTree(folder, name);
    return platform::existingAnyCase(folder + QLatin1Char('/') + name);
}

foundation::UserMessage ScriptFilePlayer::SendYmsScriptFile(const QString& FileName, const QString& SubFolder)
{
    const QString path = scriptPath(FileName, SubFolder);
    QFile file(path);
    // A pad key without a script names the folder itself, which is no file.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return foundation::UserMessage::alert(QStringLiteral("7216"), QDir::toNativeSeparators(path));
    if (!m_sender)
        return {};

    SendXgEffectResets(*m_sender, kResetAllInsertions);
    while (!file.atEnd()) {
        QString line = QString::fromLatin1(file.readLine()).trimmed();
        // Both resets hold "7E": most lines are passed over without a search.
        if (m_settings.NoGmXgReset && line.contains(QLatin1String("7E"), Qt::CaseInsensitive)) {
            for (const char* reset : kSystemResets) {
                if (line.contains(QLatin1String(reset), Qt::CaseInsensitive)) {
                    line.clear();
                    break;
                }
            }
        }
        // Header and comment lines ("-0000:") and stubs carry nothing to send.
        if (line.size() <= 2 || line.front() == QLatin1Char('-'))
            continue;
        if (line.front() == QLatin1Char('~'))
            return foundation::UserMessage::alert(QStringLiteral("7215"));
        line = playerLineText(line);

        // A part-volume line for parts 00 to 0F (its part digit masked), then
        // a channel-volume line on any channel (its channel digit masked).
        if (containsMasked(line, QLatin1StringView("F043730150080X04"), line.size() > 19 ? 13 : -1))
            ScaleScriptVolume(line);
        if (containsMasked(line, QLatin1StringView("BX07"), line.size() > 2 ? 1 : -1))
            ScaleScriptVolume(line);

        line = line.trimmed();
        if (line.isEmpty())
            continue;
        // The first line the sender refuses ends the file: what follows was
        // written for the state that line should have made.
        if (m_sender->SendHexString(line, true))
            break;
        m_sender->SendHexString(line, false);
    }
    return {};
}

void ScriptFilePlayer::ScaleScriptVolume(QString& Line)
{
    if (m_settings.AdjustVoiceVolume != QLatin1Char('1') || Line.isEmpty())
        return;
    const int adjust = m_settings.VoiceVolumeAdjust;
    HeldVolumes& h = m_held;
    int digit = -1;
    if (Line.front() == QLatin1Char('F')) {
        // F0 43 73 01 50 08 0p 04 vv F7: the part p, its volume vv.
        const int part = hexAt(Line, 13);
        if (part != h.HeldVolumePart) {
            h.HeldChannelVolume = 0;
            h.HeldVolumePart = part;
        }
        h.HeldPartVolume = hexPair(Line, 16);
        digit = part;
    } else if (Line.front() == QLatin1Char('B')) {
        // Bc 07 vv: channel digit c, volume vv.
        const int channel = hexAt(Line, 1);
        if (h.HeldVolumePart + 1 != channel) {
            h.HeldPartVolume = 0;
            h.HeldVolumePart = 255;
        }
        h.HeldChannelVolume = hexPair(Line, 4);
        digit = channel;
    }
    if (h.HeldChannelVolume == 0 || h.HeldPartVolume == 0 || h.HeldVolumePart + 1 != digit)
        return;

    const double base = 127.0 * (h.HeldPartVolume / 127.0) * (h.HeldChannelVolume / 127.0);
    const int delta = roundHalfEven(std::abs(adjust) / 127.0 * base);
    int value = roundHalfEven(base) + (adjust >= 0 ? delta : -delta);
    if (value < 2)
        value = 1;
    if (value > 127)
        value = 127;
    const QString digits = QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
    Line = Line.left(4) + digits + Line.mid(6);
    h.HeldPartVolume = 0;
    h.HeldChannelVolume = 0;
}

} // namespace brenkolt::capture
