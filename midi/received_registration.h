#pragma once
// A song chosen on the keyboard, as its own messages report it: the load-bank
// and select-memory SysEx pair, a registration-sequence step, or a number
// announced by controllers and program changes (FNR). The handlers only store
// the values; the main window's timer follows them.

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>

namespace brenkolt::midi {

// The keyboard's own registration messages, as received hex text.
inline constexpr char kSelectMemoryHeader[] = "F0 43 73 01 52 25 11 00 02 00";
inline constexpr char kSequenceHeader[] = "F0 43 73 01 52 25 00 01 01 00 01";
inline constexpr char kLoadBankHeader[] = "F0 43 73 01 52 26 03 00 00 00";

// What the keyboard last reported, read by the main window's timers and by
// the registration sender.
struct ReceivedRegistration {
    QString ReceivedBankName;
    QString ReceivedBankPath; // kept for the "Show Sys/FNR" note
    QString RegMemoryText = QStringLiteral("-1"); // "0" to "9", "-1" for none
    QString ReceivedSequenceStep;
    bool SongFromInstrument = false;
    bool FollowInstrumentBusy = false;

    // The numbered program-change capture: idle, knocked ("*"), armed; then
    // FnrCaptureStep says which message of the number comes next: 0 the bank
    // select 100, 1 the LSB, 2 and 3 the two program changes.
    QString FnrKnockMark;
    bool FnrCaptureArmed = false;
    quint8 FnrCaptureStep = 0;
    std::array<quint8, 3> ReceivedFnrBytes{};
    bool FnrNumberReceived = false;

    // bytes[0] x 16384 + bytes[1] x 128 + bytes[2].
    qint32 ReceivedFnrNumber() const;
    // Leaving display mode drops a half-received number.
    void DisarmFnrCapture();
};

// One short message offered to the capture. The keyboard announces the number
// n as controller 10 = 35, controller 10 = 51, controller 0 = 100, controller
// 32 = n div 16384, program change (n div 128) mod 128, program change
// n mod 128, all on the key channel; the two controller-10 messages must
// follow each other directly.
void CaptureFnrMessage(ReceivedRegistration& received, quint8 status, quint8 data1, quint8 data2,
                       int KeyChannelCcStatus, int KeyChannelPcStatus, bool monitorShown);

// The path in a load-bank text (pairs separated by blanks, no trailing blank):
// the ten header bytes and the closing 00 F7 dropped, the rest as characters.
QString DecodeSysExName(QStringView text);

// Turns back the UTF-7 forms the keyboard uses for letters outside ASCII:
// "+AMQ-" Ä, "+AOQ-" ä, "+ANw-" Ü, "+APw-" ü, "+ANY-" Ö, "+APY-" ö, "+AN8-" ß,
// and any other well-formed "+...-" run that spells non-ASCII letters. Every
// other "+" (such as a time-signature marker "+4") stays as it is.
QString TurnBackUtf7Forms(const QString& path);

// The index among Setup's SysEx drive prefixes (items 0 to 9, compared in
// upper case) of the name's prefix up to and including its first ":"; -1 when
// the name has no ":" or the prefix is not listed.
int SysExDriveIndexOf(const QString& name);

} // namespace brenkolt::midi
