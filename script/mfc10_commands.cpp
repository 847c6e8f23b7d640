// The MFC10 command list and the user's CSV file of further commands.

#include "script/mfc10_commands.h"

#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brenkolt::script {

namespace {

// A list of a few hundred commands; anything far larger is not ours.
constexpr qint64 kMaxFileBytes = 1024 * 1024;
// Tyros 1 to Tyros 5 and Genos 1: the keyboards an MFC10 key code works on.
constexpr int kFirstMfcKeyboard = 10;
constexpr int kLastMfcKeyboard = 15;

// The sample rows: a title line and one pedal of the foot controller.
constexpr const char* kSampleFile = "COMMAND;HEX;FUNCTION;CODE\r\nPedal 1: 3C, Fill; Fill In\r\n";

// The words are looked for anywhere in the row and in any case, so a command whose name contains
// one of them is skipped as a title too.
bool isHeader(const QString& row)
{
    const QString upper = row.toUpper();
    return upper.contains(QLatin1String("HEX")) || upper.contains(QLatin1String("FUNCTION"))
        || upper.contains(QLatin1String("COMMAND")) || upper.contains(QLatin1String("CODE"));
}

} // namespace

void Mfc10Commands::add(const QString& name, const QString& command)
{
    // The number shown is the index plus one, read before the append; both lists grow here and
    // nowhere else, which keeps their indexes equal.
    m_items << QString::number(m_items.size() + 1) + QStringLiteral(": ") + name;
    m_commands << command;
}

// Adds 15 sections and 16 single commands, the 31 of kBuiltInMfcCommands. fileRowOffered compares
// against that count, so this runs once, before readFile, and a new entry must raise the constant.
void Mfc10Commands::addBuiltIns()
{
    const QString sysEx = QStringLiteral("F0 43 7E 00");
    struct Section {
        const char* name;
        const char* down;
        const char* up;
    };
    static const Section kSections[] = {
        {"INTRO 1", " 00 7F F7", " 00 00 F7"},    {"INTRO 2", " 01 7F F7", " 01 00 F7"},
        {"INTRO 3", " 02 7F F7", " 02 00 F7"},    {"MAIN A", " 08 7F F7", " 08 00 F7"},
        {"MAIN B", " 09 7F F7", " 09 00 F7"},     {"MAIN C", " 0A 7F F7", " 0A 00 F7"},
        {"MAIN D", " 0B 7F F7", " 0B 00 F7"},     {"FILL IN A", " 10 7F F7", " 10 00 F7"},
        {"FILL IN B", " 11 7F F7", " 11 00 F7"},  {"FILL IN C", " 12 7F F7", " 12 00 F7"},
        {"FILL IN D", " 13 7F F7", " 13 00 F7"},  {"BREAK", " 18 7F F7", " 18 00 F7"},
        {"ENDING 1", " 20 7F F7", " 20 00 F7 "},  {"ENDING 2", " 21 7F F7", " 21 00 F7 "},
        {"ENDING 3", " 22 7F F7", " 22 00 F7 "},
    };
    // Both messages go into one command: INTRO 1 is "F0 43 7E 00 00 7F F7", the separator, then
    // "F0 43 7E 00 00 00 F7".
    for (const Section& s : kSections)
        add(QLatin1String(s.name), sysEx + QLatin1String(s.down) + kKeyPairSeparator + sysEx + QLatin1String(s.up));
    struct Single {
        const char* name;
        const char* message;
    };
    static const Single kSingles[] = {
        {"Left Part ON", "F0 43 73 01 50 08 03 00 7F F7"}, {"Left Part OFF", "F0 43 73 01 50 08 03 00 00 F7"},
        {"R1 Part ON", "F0 43 73 01 50 08 00 00 7F F7"},   {"R1 Part Off", "F0 43 73 01 50 08 00 00 00 F7"},
        {"R2 Part ON", "F0 43 73 01 50 08 01 00 7F F7"},   {"R2 Part OFF", "F0 43 73 01 50 08 01 00 00 F7"},
        {"R3 Part ON", "F0 43 73 01 50 08 02 00 7F F7"},   {"R3 Part Off", "F0 43 73 01 50 08 02 00 00 F7"},
        {"Harmony ON", "F0 43 73 01 50 04 00 00 7F F7"},   {"Harmony OFF", "F0 43 73 01 50 04 00 00 00 F7"},
        {"Start rhythm", "F0 43 60 7A F7"},                {"Stop rhythm", "F0 43 60 7D F7"},
        {"Beat show ON", "&1"},                            {"Beat show OFF", "&2"},
        {"Beat display start", "&3"},                      {"Beat display stop", "&4"},
    };
    // The leading '*' is the same one readFile gives to rows of the second section. The '&' in
    // texts such as "&1" stays, because the replacement in readFile is not applied here.
    for (const Single& s : kSingles)
        add(QLatin1String(s.name), QLatin1Char('*') + QLatin1String(s.message));
}

foundation::UserMessage Mfc10Commands::readFile(const QString& path, int keyboardType)
{
    QFile file(path);
    // A file above the limit is treated like one that cannot be opened: no rows and an empty
    // message.
    if (file.size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    const bool keyCodesOffered = keyboardType >= kFirstMfcKeyboard && keyboardType <= kLastMfcKeyboard;
    bool secondSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        QString row = lines.at(i);
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
        row.replace(QLatin1Char('\t'), QLatin1Char(' '));
        if (row.isEmpty() || isHeader(row)) {
            // A title with "COMMAND" below the first line opens the second section, whose rows
            // need no comma and are offered for every keyboard type.
            if (i > 0 && row.contains(QLatin1String("COMMAND"), Qt::CaseInsensitive))
                secondSection = true;
            continue;
        }
        // The form is checked before the keyboard type, so a malformed row stops the reading even
        // where its section would not be offered.
        const bool fits = row.contains(QLatin1Char(';')) && row.contains(QLatin1Char(':')) && row.size() >= 10
            && (secondSection || row.contains(QLatin1Char(',')));
        if (!fits) {
            return foundation::UserMessage::alert(
                QStringLiteral("17245"),
                QString::number(i + 1)
                    + (secondSection ? QStringLiteral(" ") : QStringLiteral("  ")),
                row);
        }
        // From "Pedal 1: 3C, Fill; Fill In" the text before the colon is dropped, " 3C, Fill"
        // becomes the command with its leading blank, and "Fill In" the name.
        const QString rest = row.mid(row.indexOf(QLatin1Char(':')) + 1);
        const qsizetype semicolon = rest.indexOf(QLatin1Char(';'));
        const QString command = rest.left(semicolon);
        const QString name = rest.mid(semicolon + 1).trimmed();
        if (rest.trimmed().isEmpty() || name.isEmpty())
            continue;
        if (!secondSection && !keyCodesOffered)
            continue;
        QString stored = command;
        stored.replace(QLatin1Char('&'), kMessagePairSeparator);
        add(name, secondSection ? QLatin1Char('*') + stored : stored);
    }
    return {};
}

// The path is appended directly, so programDir must end with a separator.
QString mfc10FilePath(const QString& programDir)
{
    return programDir + QStringLiteral("WorkSt/MFC10/MFC10-External.csv");
}

bool InstallMfc10Sample(const QString& programDir)
{
    const QString path = mfc10FilePath(programDir);
    // A file already there is left untouched, since it may hold the user's own rows.
    if (QFileInfo::exists(path))
        return true;
    // Writing needs the folder, which may not exist yet; an empty result from writeWholeFile
    // counts as success.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return platform::writeWholeFile(path, QByteArray(kSampleFile)).isEmpty();
}

} // namespace brenkolt::script
