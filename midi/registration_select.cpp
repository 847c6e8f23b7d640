// The registration select messages and the rules for when they go out.

#include "midi/registration_select.h"

#include "foundation/settings.h"
#include "foundation/wait.h"
#include "midi/midi_port_selection.h"
#include "midi/received_registration.h"
#include "midi/registration_rows.h"

namespace brenkolt::midi {

namespace {

constexpr int kMaxFnrNumber = 16384;
constexpr int kMaxProgram = 128;
constexpr int kMaxMemory = 10;

QString hexByte(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

bool toNumber(const QString& text, int& value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok;
}

// Memories are 1 to 10; anything else selects none, so the select-memory
// message never carries more than one digit.
QString memoryDigit(const QString& Mem)
{
    int memory = 0;
    if (!toNumber(Mem, memory) || memory < 1 || memory > kMaxMemory)
        return QStringLiteral("-1");
    return QString::number(memory - 1);
}

} // namespace

QString FnrSelectionText(int channel, int NR, int Mem)
{
    const QString c = QString::number(qBound(1, channel, 16) - 1, 16).toUpper();
    const int msb = (NR - 1) / 128;
    const int lsb = (NR - 1) - 128 * msb;
    return QLatin1Char('B') + c + QStringLiteral("00") + hexByte(msb) + QLatin1Char('B') + c
        + QStringLiteral("20") + hexByte(lsb) + QLatin1Char('C') + c + hexByte(Mem - 1);
}

QByteArray SysExPathBytes(const QString& path)
{
    QByteArray out;
    out.reserve(path.size() * 2);
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path.at(i).unicode();
        if (unit < 0x80) {
            out += char(unit);
            continue;
        }
        QByteArray utf16;
        utf16 += char(unit >> 8);
        utf16 += char(unit & 0xFF);
        // A character outside the basic plane is one group of both halves.
        if (QChar::isHighSurrogate(unit) && i + 1 < path.size() && path.at(i + 1).isLowSurrogate()) {
            const char16_t low = path.at(++i).unicode();
            utf16 += char(low >> 8);
            utf16 += char(low & 0xFF);
        }
        out += '+';
        out += utf16.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals);
        out += '-';
    }
    return out;
}

QString LoadBankText(const QString& path)
{
    QString text = QStringLiteral("F0 43 73 01 52 26 03 00 00 00 ");
    for (const char byte : SysExPathBytes(path))
        text += hexByte(quint8(byte)) + QLatin1Char(' ');
    return text + QStringLiteral("00 F7");
}

QString SelectMemoryText(const QString& RegMemoryText)
{
    return QStringLiteral("F0 43 73 01 52 25 11 00 02 00 0") + RegMemoryText + QStringLiteral(" F7");
}

platform::KeyboardPath KeyboardBankPath(const QString& drivePrefix, const QString& bankFolder,
                                        const QString& SubDir, const QString& bank,
                                        const platform::MountTable& mounts)
{
    platform::KeyboardPath result = platform::keyboardSidePath(bankFolder, drivePrefix, mounts);
    if (!result.ok())
        return result;
    QString folder = result.path;
    // A folder at the mount root, or given with a trailing separator, must
    // not give "USB1://Pop".
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    QString path = folder + QLatin1Char('/') + SubDir + QLatin1Char('/') + bank;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.startsWith(QLatin1String("USER:/REGIST/"), Qt::CaseInsensitive))
        path.remove(5, 7);
    result.path = path;
    return result;
}

RegistrationSelect::RegistrationSelect(const foundation::Settings& settings, ReceivedRegistration& received,
                                       RegistrationState& state, MidiPortSelection& sender,
                                       RegistrationRows& rows, platform::Clock& clock)
    : m_settings(settings), m_received(received), m_state(state), m_sender(sender), m_rows(rows), m_clock(clock),
      m_mounts([] { return platform::MountTable::system(); })
{
}

QString RegistrationSelect::drivePrefix() const
{
    const QStringList& drives = foundation::setupSysExDrives();
    const int index = m_settings.setup.sysExDrive;
    return index >= 0 && index < drives.size() ? drives.at(index) : QString();
}

void RegistrationSelect::SendFnrProgramChange(const QString& NR, const QString& Mem)
{
    int number = 0;
    int memory = 0;
    if (!toNumber(NR, number) || !toNumber(Mem, memory))
        return;
    // Outside these ranges a data byte would reach 80 hex and the keyboard
    // would read it as the start of another message.
    if (number < 1 || number > kMaxFnrNumber || memory < 1 || memory > kMaxProgram)
        return;
    const QString text = FnrSelectionText(m_settings.setup.fnrChannel, number, memory);
    // The readiness check comes first, so its alert shows also for a song
    // that came from the keyboard.
    if (m_sender.MidiOutputReady() && !m_received.SongFromInstrument)
        m_sender.SendSysExToOutputs(text);
}

foundation::UserMessage RegistrationSelect::SendBankSelectSysEx(const QString& Bank, const QString& SubDir,
                                                         const QString& Mem)
{
    const QString subDirKey = SubDir.toUpper();
    const RegistrationRow row = m_rows.currentRow();

    QString bank = Bank;
    if (row.exists && !row.isBankRow()) {
        m_received.RegMemoryText = memoryDigit(Mem);
        // The bank comes from regsi.dbf through the row's BSNR: the rows above
        // in the grid may be filtered out or belong to another bank.
        bank = row.BANK;
        if (bank.isEmpty())
            return {};
    } else {
        m_received.RegMemoryText = QStringLiteral("-1");
    }
    const int defaultMemory = m_settings.setup.defaultMemory;
    if (m_received.RegMemoryText == QLatin1String("-1") && defaultMemory >= 1 && defaultMemory <= kMaxMemory)
        m_received.RegMemoryText = QString::number(defaultMemory - 1);

    const QString prefix = drivePrefix();
    if (prefix.isEmpty())
        return foundation::UserMessage::note(QStringLiteral("2204"));
    const platform::KeyboardPath keyboardPath =
        KeyboardBankPath(prefix, m_settings.WorkstationBankDir, SubDir, bank, m_mounts());
    if (!keyboardPath.ok())
        return foundation::UserMessage::note(QStringLiteral("2205"), m_settings.WorkstationBankDir);
    const QString& path = keyboardPath.path;

    if (m_settings.setup.showSysExFnr) {
        const QString bothPaths = path + QStringLiteral("\"\r\n") + m_received.ReceivedBankPath + QLatin1Char('"');
        return foundation::UserMessage::note(QStringLiteral("2206"), bothPaths);
    }

    const QString rowMem = row.MEM.trimmed();
    const QString keyStart = subDirKey + QLatin1Char(';') + row.NR + QLatin1Char(';');
    if (keyStart + Mem + QLatin1Char(';') == m_state.LastBankSelectKey)
        return {};

    if (m_sender.MidiOutputReady()) {
        m_sender.SendSysExToOutputs(LoadBankText(path));
        m_state.LastBankSelectKey = keyStart + rowMem + QLatin1Char(';');
    }
    if (m_received.RegMemoryText != QLatin1String("-1")) {
        // The keyboard needs the time to load the bank. The user-interface
        // thread waits, so no other event is handled in between.
        foundation::WaitMs(kMemorySelectDelayMs, m_clock);
        if (m_sender.MidiOutputReady())
            m_sender.SendSysExToOutputs(SelectMemoryText(m_received.RegMemoryText));
    }
    return {};
}

} // namespace brenkolt::midi
