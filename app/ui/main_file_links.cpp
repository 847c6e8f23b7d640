// The program's accessors and callbacks of the link writers.

#include "app/ui/main_file_links.h"

#include "app/session.h"
#include "app/ui/main_grid_services.h"
#include "app/ui/main_song_list.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform9.h"
#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "foundation/startup_services.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"
#include "songdb/ui/song_database_service.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

namespace brenkolt::app::ui {

std::unique_ptr<bank::FileLinks> makeMainFileLinks(foundation::AppContext& context, WindowSet& windows,
                                                   foundation::SettingsFileAccess& settingsFile)
{
    Session& session = windows.session();
    bank::FileLinkServices services;
    TForm2* main = windows.Form2;
    if (main) {
        services.compactLayout = [main] { return main->CompactLayout; };
        services.setCompactLayout = [main](bool on) { main->CompactLayout = on; };
        services.analyzeBankFile = [main](const QString& bankFile, int memory) {
            main->songList().AnalyzeBankFile(bankFile, memory);
        };
        services.pathChosen = [main] { return main->radioButton3() && main->radioButton3()->isChecked(); };
        services.refreshSongGrid = [main] { main->songList().service().RefreshSongGrid(); };
    }
    services.tell = [&context, main](const foundation::UserMessage& message) {
        return context.messages.show(main, message);
    };
    if (batch::ui::TForm10* form = windows.Form10) {
        services.externalVoices = [form] {
            const auto ticked = [](const QCheckBox* box) { return box && box->isChecked(); };
            const std::array<QCheckBox*, 4> parts = form->externalVoiceBoxes();
            return bank::ExternalVoiceChoice{ticked(parts[0]), ticked(parts[1]), ticked(parts[2]), ticked(parts[3])};
        };
    }
    if (batch::ui::TForm9* form = windows.Form9) {
        services.importVolume = [form] {
            bank::ImportVolume volume;
            volume.value = form->importVolume();
            volume.shown = form->importVolumeShown();
            return volume;
        };
    }
    songdb::SongDatabase& database = session.songDatabase();
    services.currentSubDir = [&database] {
        // The real folder: the table keeps long names cut.
        platform::dbf::Table* songs = database.Dbf1();
        return songs ? bank::subDirOfRow(database.bankFolder(), *songs) : QString();
    };
    services.saveSettings = [&settingsFile] { settingsFile.SetupFile(QLatin1Char('W')); };
    return std::make_unique<bank::FileLinks>(session.analyzer(), context.settings, context.programDir,
                                             std::move(services));
}

std::unique_ptr<songdb::FnrLinks> makeMainFnrLinks(foundation::AppContext& context, WindowSet& windows,
                                                   foundation::SettingsFileAccess& settingsFile,
                                                   bank::FileLinks& fileLinks)
{
    TForm2* main = windows.Form2;
    songdb::FnrLinkServices services;
    services.tell = [&context, main](const foundation::UserMessage& message) {
        return context.messages.show(main, message);
    };
    services.unlinkMidi = [&fileLinks](const QString& bankFile, const QString& linkedName, int memory) {
        // No new folder: the song slot is the one linking the file of that
        // name, whatever folder it names.
        const bank::BankEdit edit =
            fileLinks.SetMemoryFileLink(bankFile, QString(), QString(), linkedName, memory, QLatin1Char('M'));
        return edit == bank::BankEdit::Written || edit == bank::BankEdit::Unchanged;
    };
    services.linkMidi = [&fileLinks](const QString& bankInFolder, const QString& linkedFile, int memory) {
        return fileLinks.LinkMidiToMemory(bankInFolder, linkedFile, memory);
    };
    if (main) {
        services.setRegistrationName = [&context, main](const QString& bankFile, int memory, const QByteArray& name) {
            const bank::BankEdit edit =
                main->songList().gridServices().SetRegistrationName(bankFile, QString::number(memory), name);
            const foundation::UserMessage failure = bank::bankEditMessage(edit, bankFile);
            if (!failure.isEmpty())
                context.messages.show(main, failure);
        };
    }
    services.saveSettings = [&settingsFile] { settingsFile.SetupFile(QLatin1Char('W')); };
    return std::make_unique<songdb::FnrLinks>(context.settings, context.programDir,
                                              windows.session().songDatabase(), std::move(services));
}

} // namespace brenkolt::app::ui
