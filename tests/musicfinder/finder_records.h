#pragma once
// A Music Finder table written in code: records with the fields the window,
// the filter and the recall read, in a temporary MFD folder.

#include "bank/style_catalogue.h"
#include "foundation/settings.h"
#include "musicfinder/music_finder_table.h"
#include "platform/dbf/table.h"

#include <QByteArray>
#include <QDir>
#include <QList>

#include <map>

#include <gtest/gtest.h>

namespace brenkolt::musicfinder::test {

struct FinderRecord {
    QByteArray title;
    QByteArray workstation = "Tyros5";
    QByteArray snr;
    QByteArray group = "";
    QByteArray code = "";
    QByteArray tempo = "";
    QByteArray intro = "";
    QByteArray main = "";
    QByteArray style = "";
    QByteArray manufacturer = "";
    QByteArray info = "";
};

// Creates MfdV13.dbf in the folder with these records (physical order as
// given) and leaves the table closed.
inline void writeFinderTable(const QString& folder, const QList<FinderRecord>& records)
{
    QDir().mkpath(folder);
    foundation::Settings settings;
    settings.setup.musicFinderFolder = folder;
    MusicFinderTable table(settings);
    ASSERT_TRUE(table.create().isEmpty());
    ASSERT_TRUE(table.open(MusicFinderTable::Access::Exclusive).isEmpty());
    platform::dbf::Table& t = table.table();
    // One write for the whole table, as large fixtures need.
    ASSERT_TRUE(t.beginBulkAppend());
    for (const FinderRecord& r : records) {
        ASSERT_TRUE(t.append());
        t.setValue(fieldTitle, r.title);
        t.setValue(fieldWorkstation, r.workstation);
        t.setValue(fieldNumber, r.snr);
        t.setValue(fieldGroup, r.group);
        t.setValue(fieldCode, r.code);
        t.setValue(fieldTempo, r.tempo);
        t.setValue(fieldIntro, r.intro);
        t.setValue(fieldMain, r.main);
        t.setValue(fieldStyle, r.style);
        t.setValue(fieldManufacturer, r.manufacturer);
        t.setValue(fieldInfo, r.info);
        ASSERT_TRUE(t.post()) << t.errorString().toStdString();
    }
    ASSERT_TRUE(t.finishBulkAppend()) << t.errorString().toStdString();
    table.close();
}

// One line of a style catalogue: number n, the style's number and name, and
// its group on each model column given (group 5 in the first column, none on
// the others).
inline QByteArray styleCatalogueRow(int n, const char* number, const char* name, std::map<int, int> groups)
{
    QByteArray bytes;
    for (int column = 0; column < bank::StyleCatalogue::kGroupBytes; ++column)
        bytes += QByteArray::number(column == 0 ? 5 : groups[column]) + ' ';
    return QByteArray::number(n) + "\t1\t" + number + '\t' + name + '\t' + bytes.trimmed() + '\n';
}

} // namespace brenkolt::musicfinder::test
