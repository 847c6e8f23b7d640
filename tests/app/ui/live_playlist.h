#pragma once
// The set list the Playlist window tests open: a song table of two banks in
// the configuration's Db folder, their bank files, and the playlist "Live"
// over them, opened from the main window's chooser.

#include "app/ui/tform2.h"
#include "foundation/settings.h"
#include "tests/support/bank_builder.h"
#include "tests/support/song_table_builder.h"

#include <QDir>
#include <QListWidget>

#include <gtest/gtest.h>

namespace brenkolt::test {

inline void writeLivePlaylist(const foundation::SetupValues& setup)
{
    SongTableBuilder songs;
    songs.bank("Pop", "Abba.RGT", {"Dancing Queen", "Waterloo"});
    songs.bank("Pop", "Queen.RGT", {"Bohemian"});
    QString error;
    ASSERT_TRUE(songs.write(setup.dbFolder, &error)) << error.toStdString();
    for (const char* bank : {"Abba.RGT", "Queen.RGT"}) {
        QDir().mkpath(setup.bankFolder + QStringLiteral("/Pop"));
        writeFileBytes(setup.bankFolder + QStringLiteral("/Pop/") + QLatin1String(bank),
                       BankBuilder().memory(bankNameItem("Reg")).memory(bankNameItem("Reg")).build());
    }
    writeFileBytes(setup.playlistFolder + QStringLiteral("/Live.tsv"),
                   "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                   "Waterloo\tI:/Bank/Pop/Abba.RGT\t2\tOFF\n"
                   "Bohemian\tI:/Bank/Pop/Queen.RGT\t1\tOFF\n");
}

// Opens "Live" as a double-click in the main window's playlist chooser does.
inline void openLiveFromTheChooser(app::ui::TForm2& main)
{
    QListWidget& chooser = *main.findChild<QListWidget*>(QStringLiteral("ListBox7"));
    chooser.clear();
    chooser.addItem(QStringLiteral("Live"));
    chooser.setCurrentRow(0);
    emit chooser.itemDoubleClicked(chooser.item(0));
}

} // namespace brenkolt::test
