// Building the configuration lists at start.

#include "app/config_lists.h"

#include <QDir>

#include <algorithm>

namespace brenkolt::app {

namespace {
// Finds the numbered configuration files in the program folder and turns them into two parallel
// lists plus a selection. Names are padded to two digits, then sorted, and the second list is
// derived from the sorted first one, so one index means the same configuration in both.
constexpr const char* kConfigFileSuffix = "_DirectoryV13.ini";

QString numberPart(const QString& fileName)
{
    return fileName.section(QLatin1Char('_'), 0, 0);
}
} // namespace

QString twoDigitConfigNumber(const QString& number)
{
    return number.size() < 2 ? QLatin1Char('0') + number : number;
}

ConfigLists buildConfigLists(const QString& programDir, int lastConfigNumber)
{
    ConfigLists lists;
    QDir dir(programDir);
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    dir.setNameFilters({QLatin1Char('*') + QLatin1String(kConfigFileSuffix)});
    for (const QString& name : dir.entryList()) {
        const QString number = numberPart(name);
        // Padding comes before the sort because the order is textual: unpadded, "2_" would follow
        // "10_", while "02_" precedes it.
        lists.setupItems << (number.size() < 2 ? QLatin1Char('0') + name : name);
    }
    std::sort(lists.setupItems.begin(), lists.setupItems.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    // Leaves selectedIndex at -1 and the name empty, and keeps the at() below from indexing an
    // empty list.
    if (lists.setupItems.isEmpty())
        return lists;

    for (const QString& item : lists.setupItems)
        lists.mainItems << twoDigitConfigNumber(numberPart(item));
    // With lastConfigNumber 3 this gives "03_DirectoryV13.ini", the padded form the list holds.
    const QString wanted = twoDigitConfigNumber(QString::number(lastConfigNumber)) + QLatin1String(kConfigFileSuffix);
    lists.selectedIndex = 0;
    for (int i = 0; i < lists.setupItems.size(); ++i) {
        if (QString::compare(lists.setupItems.at(i), wanted, Qt::CaseInsensitive) == 0) {
            lists.selectedIndex = i;
            break;
        }
    }
    lists.configFileName = lists.setupItems.at(lists.selectedIndex);
    return lists;
}

} // namespace brenkolt::app
