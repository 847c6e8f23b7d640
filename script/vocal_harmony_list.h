#pragma once
// The keyboard's vocal-harmony types for the script window's "VH" list: four
// fixed items that switch harmony and the vocal effect, and the rows of the
// list file WorkSt/VH/<model>VocalHarmony-<language>.csv, each with its table
// entry of type and switches.

#include "foundation/user_message.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

namespace brenkolt::script {

struct VocalHarmonyEntry {
    quint16 typeMsb = 0;
    quint16 typeLsb = 0;
    quint16 harmony = 0; // 1: on
    quint16 effect = 0;  // 1: on
};

// Room for 101 entries, as other parts of the program size the table; the
// list fills it to at most 100.
inline constexpr int kVocalHarmonyTableSize = 101;
inline constexpr int kVocalHarmonyFillLimit = 100;
using VocalHarmonyTable = std::array<VocalHarmonyEntry, kVocalHarmonyTableSize>;

// The list's items and, at the same index, their entries of the table.
class VocalHarmonyList {
public:
    const QStringList& items() const { return m_items; }
    const VocalHarmonyTable& table() const { return m_table; }
    // The layout the list was filled in: the Genos and PSR-SX one keeps the
    // two effect items, the other (Tyros 5) one drops them for file rows.
    bool genosLayout() const { return m_genosLayout; }
    // The index of the first file row; items.size() when no row was read.
    int firstFileRow() const { return m_firstFileRow; }

    // Empties the list and the table (the language switch).
    void clear();
    // Adds the fixed items and reads the file at path, unless the list holds
    // two items or more already. A missing or unreadable file leaves the
    // fixed items only, silently; a row whose type is no whole number ends the
    // reading with the message returned, the rows before it staying.
    foundation::UserMessage fill(const QString& path, bool genosOrSx);

    // The item's text before ">>" less its last character; empty without ">>".
    QString itemName(int index) const;

private:
    QStringList m_items;
    VocalHarmonyTable m_table{};
    bool m_genosLayout = true;
    int m_firstFileRow = 0;
};

// The list file below the program folder for the keyboard and the language
// the program runs in ("EN" or "DE").
QString vocalHarmonyFilePath(const QString& programDir, bool genosOrSx, const QString& languageCode);
// Puts the four sample files in place where they are missing; false when
// one could not be written. A user's file is never written over.
bool InstallVocalHarmonySamples(const QString& programDir);

// The script lines of item index, without their running numbers: each
// begins with ": ", or ": -P " in loop-pass mode (loopPass P, -1 outside
// that mode), and is to be numbered by the caller.
QStringList vocalHarmonyLines(const VocalHarmonyList& list, int index, bool genosOrSx, int loopPass);

} // namespace brenkolt::script
