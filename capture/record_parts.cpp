/*
 * Turns one-based Setup channels into hex text and part numbers into display labels. The table's
 * source mode decides whether a number is read as a fixed position or compared with the configured
 * channels.
 */
#include "capture/record_parts.h"

namespace brenkolt::capture {

QString SetupChannelHex(int channel, int digits)
{
    if (channel < 1 || channel > 16)
        return {};
    // Channel 10 gives "9" with one digit and "09" with two.
    return QStringLiteral("%1").arg(channel - 1, digits, 16, QLatin1Char('0')).toUpper();
}

int PartNumberOffset(QChar sourceMode)
{
    return sourceMode == QLatin1Char('O') || sourceMode == QLatin1Char('M') || sourceMode == QLatin1Char('C') ? 0 : 1;
}

QString PartName(const QString& Number, const RecordParts& parts)
{
    QString name = Number;
    const QChar mode = parts.sourceMode;
    if (mode == QLatin1Char('O') || mode == QLatin1Char('M') || mode == QLatin1Char('C')) {
        // Number 1 is R2 in mode 'O' but Left in 'M' and 'C'.
        const bool byPosition = mode == QLatin1Char('O');
        static const char* const positional[] = {" R1", " R2", " R3", " Left"};
        static const char* const midiOrder[] = {" R1", " Left", " R2", " R3"};
        bool ok = false;
        const int n = Number.toInt(&ok);
        // The range check keeps n inside the four-entry arrays.
        if (ok && Number.size() == 1 && n >= 0 && n <= 3)
            name = QLatin1String(byPosition ? positional[n] : midiOrder[n]);
        else if (Number == QLatin1String("40"))
            name = QStringLiteral("2 MIC");
    } else {
        static const char* const names[] = {" R1", " R2", " R3", " Left"};
        // The loop runs on after a match, so when parts share a channel the last one names it.
        for (int p = PartR1; p <= PartLeft; ++p) {
            const int channel = parts[p].channel;
            // A part without a channel names nothing.
            if (channel > 0 && Number == QString::number(channel, 16).toUpper())
                name = QLatin1String(names[p - PartR1]);
        }
        if (Number == QLatin1String("40"))
            name = QStringLiteral(" MIC");
    }
    // The leading blank matters: "2 MIC" from the positional branch still gets the prefix.
    if (name == QLatin1String(" MIC"))
        return name;
    return QStringLiteral("Part: ") + name;
}

} // namespace brenkolt::capture
