#pragma once
// A Music Finder table written in code: records with the fields the window,
// the filter and the recall read, in a temporary MFD folder.

#include "foundation/settings.h"
#include "musicfinder/music_finder_table.h"
#include "platform/dbf/table.h"

#include <QByteArray>
#include <QDir>
#include <QList>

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
        ASSERT_TRUE(t.post()) << t.errorString().toStdString();
    }
    table.close();
}

} // namespace brenkolt::musicfinder::test
