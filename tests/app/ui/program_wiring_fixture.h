#pragma once
// The program's windows over real settings files and a song table, with the
// session services and the wiring made in the order main() makes them.

#include "app/session.h"
#include "app/ui/main_song_list.h"
#include "app/ui/session_services.h"
#include "app/ui/song_database_link.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "app/ui/window_wiring.h"
#include "foundation/last_config.h"
#include "perform/fake_desktop_windows.h"
#include "songdb/song_database.h"
#include "songdb/ui/song_database_service.h"
#include "songdb/ui/song_grid.h"
#include "tests/app/ui/test_setup_fixture.h"
#include "tests/support/song_table_builder.h"

#include <QAbstractItemModel>
#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::test {

// Setup's configurations over real settings files, with the windows, the
// wiring and the session services made in the order main() makes them.
class ProgramWiring : public ::testing::Test, public SetupFixture {
protected:
    ~ProgramWiring() override
    {
        wiring.reset();
        windows.reset();
    }

    // Configuration n with a song table of three banks in its Db folder.
    void writeConfigurationWithSongs(int n)
    {
        writeConfiguration(n);
        createConfigurationFolders(n);
        SongTableBuilder songs;
        songs.bank("Pop", "Abba.S917.RGT", {"Dancing Queen"});
        songs.bank("Pop", "Beatles.S917.RGT", {"Yesterday"});
        songs.bank("Rock", "Queen.S917.RGT", {"Bohemian"});
        const QString folder = home.path() + QStringLiteral("Usb%1/").arg(n);
        QString error;
        ASSERT_TRUE(songs.write(folder + QStringLiteral("DB"), &error)) << qPrintable(error);
        ASSERT_TRUE(songs.createBankFiles(folder + QStringLiteral("Bank")));
    }

    void startProgram()
    {
        session = std::make_unique<app::Session>(context.settings, context.programDir, context.pump);
        sessionServices = std::make_unique<app::ui::SessionServices>(*session);
        program = std::make_unique<app::ui::MainWindowServices>(
            app::ui::MainWindowServices{settingsFile, link, *sessionServices, midiControl, prompts});
        program->restart = services.restart;
        program->portSelection = &selection;
        program->dialogs = &dialogs;
        program->setup = sessionServices.get();
        program->textPrompt = textPrompt;
        windows = std::make_unique<app::ui::WindowSet>(context, *session, *program, [this](QWidget* window) {
            if (!windows && window->objectName() == QLatin1String("Form2"))
                link.setTarget(&static_cast<app::ui::TForm2*>(window)->songList().service());
        });
        wiring = std::make_unique<app::ui::WindowWiring>(context, *windows, settingsFile, &selection, &ports,
                                                         &desktopWindows);
        sessionServices->attach(windows.get(), wiring.get());
    }

    void openSongTable()
    {
        main().FirstActivation = true;
        main().FormActivate();
        ASSERT_TRUE(session->songDatabase().songTableOpen());
    }

    // The program started over the song table, the main window shown and the
    // messages in English.
    void startOverSongTable()
    {
        startProgram();
        openSongTable();
        main().show();
        context.texts.load(QStringLiteral("EN"));
        messages.setTexts(&context.texts);
    }

    // Configuration 1 with its songs, the program started over its song table
    // in English, with Setup's Music Finder folder and the program's own MfD
    // folder made.
    void startForMusicFinder()
    {
        context.texts.load(QStringLiteral("EN"));
        messages.setTexts(&context.texts);
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        startProgram();
        openSongTable();
        context.settings.setup.musicFinderFolder = home.file(QStringLiteral("MusicFinder"));
        QDir().mkpath(context.settings.setup.musicFinderFolder);
        QDir().mkpath(home.file(QStringLiteral("MfD")));
    }

    // Configuration 1 with its songs and the playlist "Live" of one entry,
    // the program started over its song table.
    void startWithSongs()
    {
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        home.write(QStringLiteral("Usb1/PlayList/Live.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                                            "Yesterday\tI:/Bank/Pop/Beatles.S917.RGT\t1\tOFF\n");
        startProgram();
        openSongTable();
    }

    int gridRows() { return main().songGrid()->model()->rowCount(); }

    // The input box the program gets; none answers as if cancelled.
    app::ui::TextPrompt* textPrompt = nullptr;
    app::ui::SongDatabaseLink link;
    perform::FakeDesktopWindows desktopWindows;
    std::unique_ptr<app::ui::SessionServices> sessionServices;
    std::unique_ptr<app::ui::MainWindowServices> program;
    std::unique_ptr<app::ui::WindowWiring> wiring;
};

} // namespace brenkolt::test
