// Decoding the keyboard's registration reports.

#include "midi/received_registration.h"

#include "foundation/settings.h"
#include "midi/midi_text.h"

namespace brenkolt::midi {

// Decodes a song choice reported by the keyboard, either as a number or as a bank path.
// CaptureFnrMessage takes short messages in order of arrival and keeps its progress in the
// caller's ReceivedRegistration; once FnrNumberReceived is set, ReceivedFnrNumber() joins the
// stored bytes. The path functions keep no state: DecodeSysExName turns hex into characters,
// TurnBackUtf7Forms restores non-ASCII letters and SysExDriveIndexOf finds the drive.
qint32 ReceivedRegistration::ReceivedFnrNumber() const
{
    return qint32(ReceivedFnrBytes[0]) * 16384 + qint32(ReceivedFnrBytes[1]) * 128
        + qint32(ReceivedFnrBytes[2]);
}

void ReceivedRegistration::DisarmFnrCapture()
{
    // FnrNumberReceived and the stored bytes stay, so a number already complete is not lost.
    FnrCaptureArmed = false;
    FnrCaptureStep = 0;
    FnrKnockMark.clear();
}

void CaptureFnrMessage(ReceivedRegistration& r, quint8 status, quint8 data1, quint8 data2,
                       int KeyChannelCcStatus, int KeyChannelPcStatus, bool monitorShown)
{
    const bool keyCc = status == KeyChannelCcStatus;
    const bool keyPc = status == KeyChannelPcStatus;
    const QString star = QStringLiteral("*");

    if (keyCc && data1 == 10 && data2 == 51) {
        if (r.FnrKnockMark == star) {
            r.FnrCaptureArmed = true;
            r.FnrCaptureStep = 0;
        }
    } else {
        r.FnrKnockMark.clear();
    }
    // Must follow the clearing above, which also runs for this message; the other way round, the
    // 35 would wipe its own mark.
    if (keyCc && data1 == 10 && data2 == 35)
        r.FnrKnockMark = star;

    if (!r.FnrCaptureArmed)
        return;
    // Other messages are passed over without resetting the step, so a note between two parts does
    // not spoil the number.
    if (!((keyCc && (data1 == 0 || data1 == 32)) || keyPc))
        return;
    // While the monitor is shown, the capture halts after the bank select and keeps its step.
    if (r.FnrCaptureStep >= 1 && monitorShown)
        return;

    switch (r.FnrCaptureStep) {
    case 0:
        if (keyCc && data1 == 0 && data2 == 100)
            r.FnrCaptureStep = 1;
        break;
    case 1:
        if (keyCc && data1 == 32) {
            r.ReceivedFnrBytes[0] = data2;
            r.FnrCaptureStep = 2;
        }
        break;
    case 2:
        if (keyPc) {
            r.ReceivedFnrBytes[1] = data1;
            r.FnrCaptureStep = 3;
        }
        break;
    case 3:
        if (keyPc) {
            // The last part, after which a new number needs the two controller-10 messages again.
            // For 20000 the parts are 1, 28 and 32: 16384 + 3584 + 32.
            r.ReceivedFnrBytes[2] = data1;
            r.FnrCaptureStep = 0;
            r.FnrCaptureArmed = false;
            r.FnrKnockMark.clear();
            r.FnrNumberReceived = true;
            r.FollowInstrumentBusy = false;
        }
        break;
    default:
        r.FnrCaptureStep = 0;
        break;
    }
}

QString DecodeSysExName(QStringView text)
{
    // Thirty characters are the ten header bytes with their blanks. Only four are cut at the end,
    // so the first 0 of the closing "00" remains.
    if (text.size() <= 34)
        return {};
    const QStringView rest = text.mid(30, text.size() - 34);
    QString pairs;
    // Steps over the blank after each pair and stops before a single leftover character: "41 42 0"
    // gives "4142".
    for (qsizetype i = 0; rest.size() - i > 1; i += 3)
        pairs += rest.mid(i, 2);
    return HexToText(pairs);
}

namespace {

int base64Value(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 'A' && u <= 'Z')
        return u - 'A';
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 26;
    if (u >= '0' && u <= '9')
        return u - '0' + 52;
    if (u == '+')
        return 62;
    if (u == '/')
        return 63;
    return -1;
}

// The letters a "+...-" run spells, or an empty text when the run is not
// whole UTF-16 units of non-ASCII letters with zero padding bits.
QString decodeUtf7Run(QStringView run)
{
    QString letters;
    quint32 bits = 0;
    int bitCount = 0;
    for (QChar c : run) {
        const int v = base64Value(c);
        if (v < 0)
            return {};
        bits = (bits << 6) | quint32(v);
        bitCount += 6;
        // A unit is complete at 16 bits and the surplus stays for the next. "AMQ" has the values
        // 0, 12 and 16, so 18 bits hold 784; shifted right by 2 that is C4 hex, "Ä".
        if (bitCount >= 16) {
            bitCount -= 16;
            const char16_t unit = char16_t((bits >> bitCount) & 0xFFFF);
            const QChar letter(unit);
            // One ASCII or non-letter unit rejects the whole run. Surrogate halves are not
            // letters, so characters outside the basic plane stay in their "+...-" form.
            if (unit < 0x80 || !letter.isLetter())
                return {};
            letters += letter;
        }
    }
    // Six or more bits left over mean a surplus digit; fewer are padding and must be zero.
    if (bitCount >= 6 || (bits & ((1u << bitCount) - 1)) != 0)
        return {};
    return letters;
}

} // namespace

QString TurnBackUtf7Forms(const QString& path)
{
    QString result;
    result.reserve(path.size());
    qsizetype i = 0;
    while (i < path.size()) {
        if (path[i] == QLatin1Char('+')) {
            qsizetype end = i + 1;
            // A "+" is a base64 digit too, but here it ends the run so that it can start its own
            // form: "+4+AMQ-" becomes "+4Ä".
            while (end < path.size() && base64Value(path[end]) >= 0 && path[end] != QLatin1Char('+'))
                ++end;
            if (end < path.size() && path[end] == QLatin1Char('-') && end > i + 1) {
                const QString letters = decodeUtf7Run(QStringView(path).mid(i + 1, end - i - 1));
                if (!letters.isEmpty()) {
                    result += letters;
                    i = end + 1;
                    continue;
                }
            }
        }
        // Copies just this character when no form was decoded, so the scan goes on directly behind
        // a plain "+".
        result += path[i];
        ++i;
    }
    return result;
}

int SysExDriveIndexOf(const QString& name)
{
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return -1;
    // The prefix keeps its colon, so "usb1:/Pop" is looked up as "USB1:"; with equal entries the
    // lowest index wins.
    const QString prefix = name.left(colon + 1).toUpper();
    const QStringList& drives = foundation::setupSysExDrives();
    for (int i = 0; i <= foundation::kSysExDriveMaxIndex && i < drives.size(); ++i) {
        if (drives[i].toUpper() == prefix)
            return i;
    }
    return -1;
}

} // namespace brenkolt::midi
