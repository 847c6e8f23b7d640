#pragma once
// Makes the keyboard select a song's registration: by the SysEx pair that loads
// the bank from the keyboard's own drive and then selects a memory, or by bank
// select and program change on the FNR channel.

#include "foundation/user_message.h"
#include "platform/clock/clock.h"
#include "platform/paths/paths.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace brenkolt::foundation {
struct Settings;
} // namespace brenkolt::foundation

namespace brenkolt::midi {

class MidiPortSelection;
class RegistrationRows;
struct ReceivedRegistration;

// What the senders keep between songs; performing a song writes it too.
struct RegistrationState {
    // SUBDIR;NR;MEM; of the registration whose bank message was sent last.
    QString LastBankSelectKey;
};

inline constexpr int kMemorySelectDelayMs = 1000;

// The FNR selection as one hex text without blanks: bank select MSB and LSB
// from NR - 1, then the program change Mem - 1, on channel 1 to 16.
// NR 1 to 16384 and Mem 1 to 128 keep every data byte below 80 hex.
QString FnrSelectionText(int channel, int NR, int Mem);

// The path as the keyboard is sent it: ASCII stays, every other character
// becomes its UTF-7 form "+...-" one character at a time, so Ä is "+AMQ-" as
// the keyboard writes it and no byte reaches 80 hex.
QByteArray SysExPathBytes(const QString& path);

// "F0 43 73 01 52 26 03 00 00 00 ", the path bytes as pairs each followed by a
// blank, then "00 F7".
QString LoadBankText(const QString& path);
// "F0 43 73 01 52 25 11 00 02 00 0", the memory digit and " F7".
QString SelectMemoryText(const QString& RegMemoryText);

// The bank's path on the keyboard: the drive prefix, the bank folder's part
// below its mount root, "/", SubDir, "/", the bank. "User:" with the folder
// Regist addresses the internal user drive, which has no such folder.
platform::KeyboardPath KeyboardBankPath(const QString& drivePrefix, const QString& bankFolder,
                                        const QString& SubDir, const QString& bank,
                                        const platform::MountTable& mounts);

// The two registration senders. They read the live settings, test the output
// before each message and send through the one sender; what the user must be
// told comes back as a message, except the missing-output alert, which the
// readiness check reports itself.
class RegistrationSelect {
public:
    using MountTableProvider = std::function<platform::MountTable()>;

    // The memory to select (RegMemoryText), SongFromInstrument and the path
    // shown with "Show Sys/FNR" (ReceivedBankPath) are shared with the
    // keyboard input through received.
    RegistrationSelect(const foundation::Settings& settings, ReceivedRegistration& received, RegistrationState& state,
                       MidiPortSelection& sender, RegistrationRows& rows,
                       platform::Clock& clock = platform::systemClock());

    // Where the volumes are looked up; the machine's mount table by default.
    void setMountTableProvider(MountTableProvider provider) { m_mounts = std::move(provider); }

    RegistrationState& state() { return m_state; }

    // Bank select MSB, LSB and program change on Setup's "Key/FNR" channel.
    // Nothing is sent for a value that is not a number or out of range, and
    // nothing while the song came from the keyboard.
    void SendFnrProgramChange(const QString& NR, const QString& Mem);

    // The load-bank message and, 1000 ms later, the select-memory message,
    // unless the same registration was loaded last. Returns the note 2204,
    // 2205 or 2206, or nothing.
    foundation::UserMessage SendBankSelectSysEx(const QString& Bank, const QString& SubDir, const QString& Mem);

private:
    QString drivePrefix() const;

    const foundation::Settings& m_settings;
    ReceivedRegistration& m_received;
    RegistrationState& m_state;
    MidiPortSelection& m_sender;
    RegistrationRows& m_rows;
    platform::Clock& m_clock;
    MountTableProvider m_mounts;
};

} // namespace brenkolt::midi
