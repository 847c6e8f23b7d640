#pragma once
// The device configurations found in the program folder, as Setup's list of
// file names and the main window's list of two-digit numbers show them.

#include <QString>
#include <QStringList>

namespace brenkolt::app {

struct ConfigLists {
    QStringList setupItems;   // "01_DirectoryV13.ini", sorted
    QStringList mainItems;    // "01", same order
    int selectedIndex = -1;   // -1 when there is no configuration file at all
    QString configFileName;   // the selected item, empty when none
};

// Two digits for a one-digit number: 3 -> "03", 12 -> "12".
QString twoDigitConfigNumber(const QString& number);

// Lists every "*_DirectoryV13.ini" of the program folder (not below it) and
// selects the one of lastConfigNumber, or the first when that file is missing.
ConfigLists buildConfigLists(const QString& programDir, int lastConfigNumber);

} // namespace brenkolt::app
