#pragma once
// The MFC10 command list of the script window: style sections, part and
// harmony switches, rhythm and beat-display commands built in, and the user's
// rows from WorkSt/MFC10/MFC10-External.csv, as two lists that always grow
// together.

#include "foundation/user_message.h"

#include <QString>
#include <QStringList>

namespace brenkolt::script {

// Separators inside a stored command: a key pair and a message pair.
inline constexpr QChar kKeyPairSeparator = QChar(0x0B);
inline constexpr QChar kMessagePairSeparator = QChar(0x0C);
inline constexpr int kBuiltInMfcCommands = 31;

// The chooser's items ("n: name") and, at the same index, the command texts.
class Mfc10Commands {
public:
    const QStringList& items() const { return m_items; }
    const QStringList& commands() const { return m_commands; }
    bool isEmpty() const { return m_items.isEmpty(); }
    // Whether a row of the user's file has been offered.
    bool fileRowOffered() const { return m_items.size() > kBuiltInMfcCommands; }

    void addBuiltIns();
    // Adds the file's rows that the keyboard type (Setup's list index) is
    // offered; a bad row ends the reading with the message returned, the rows
    // before it staying. A file that cannot be read adds nothing, silently.
    foundation::UserMessage readFile(const QString& path, int keyboardType);

private:
    void add(const QString& name, const QString& command);

    QStringList m_items;
    QStringList m_commands;
};

// The file's place below the program folder, and the sample put there.
QString mfc10FilePath(const QString& programDir);
// Puts the sample file in place when no file is there; false when it could
// not be written.
bool InstallMfc10Sample(const QString& programDir);

} // namespace brenkolt::script
