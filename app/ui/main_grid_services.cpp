// The main window's answers to the song grid's calls into other subsystems.

#include "app/ui/main_grid_services.h"

#include "app/app_context.h"
#include "app/message_service.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "bank/ui/analysis_view.h"
#include "batch/ui/tform11.h"
#include "playlist/playlist_context.h"
#include "playlist/rename_in_playlists.h"

#include <QPushButton>

namespace brenkolt::app::ui {

MainGridServices::MainGridServices(AppContext& context, bank::BankAnalyzer& analyzer, TForm2& main,
                                   WindowSet& windows)
    : m_context(context),
      m_main(main),
      m_windows(windows),
      m_analyzer(analyzer),
      m_namer([this](const UserMessage& question) { return tell(question); }),
      m_playlistFile(std::make_unique<playlist::PlaylistFile>(
          [this](const UserMessage& message) { return tell(message); }))
{
}

MainGridServices::~MainGridServices() = default;

bool MainGridServices::tell(const UserMessage& message)
{
    return m_context.messages.show(&m_main, message);
}

void MainGridServices::AnalyzeBankFile(const QString& BankFile, int Memory)
{
    const SetupControls& setup = m_context.settings.setup;
    bank::AnalyzerSettings settings;
    settings.MidiFolder = setup.Edit6;
    settings.AudioFolder = setup.Edit7;
    settings.StyleFolder = setup.Edit8;
    settings.MultiPadFolder = setup.Edit14;
    settings.TextFolder = setup.Edit15;
    settings.ProgramDir = m_context.programDir;
    settings.ColorStyleWindow = m_context.settings.colours.ColorStyleWindow;
    settings.CompactLayout = m_main.CompactLayout;
    settings.VoiceView = m_main.Button2 && m_main.Button2->text() == QLatin1String("Style");

    const bank::AnalysisRun run = m_analyzer.AnalyzeBankFile(BankFile, Memory, settings);
    if (run.ColorStyleWindow)
        m_context.settings.colours.ColorStyleWindow = *run.ColorStyleWindow;

    bank::ui::AnalysisControls controls;
    controls.GroupBox3 = m_main.GroupBox3;
    controls.GroupBox4 = m_main.GroupBox4;
    controls.GroupBox6 = m_main.GroupBox6;
    controls.ListBox1 = m_main.ListBox1;
    controls.ListBox3 = m_main.ListBox3;
    controls.ListBox5 = m_main.ListBox5;
    controls.ListBox7 = m_main.ListBox7;
    controls.ListBox8 = m_main.ListBox8;
    controls.ListBox9 = m_main.ListBox9;
    controls.ListBox10 = m_main.ListBox10;
    controls.ListBox11 = m_main.ListBox11;
    controls.ListBox12 = m_main.ListBox12;
    controls.ListBox13 = m_main.ListBox13;
    controls.ListBox16 = m_main.ListBox16;
    controls.ListBox17 = m_main.ListBox17;
    controls.CheckBox13 = m_main.CheckBox13;
    controls.StatusBar1 = m_main.StatusBar1;

    bank::ui::ExistingMemoryControls changeEntries;
    const batch::ui::TForm11* form11 = m_windows.Form11;
    if (form11) {
        changeEntries.Form11 = m_windows.Form11;
        changeEntries.GroupBox5 = form11->GroupBox5;
        changeEntries.CheckBox = form11->CheckBox;
    }
    bank::ui::ShowBankAnalysis(m_analyzer.state(), run, controls, form11 ? &changeEntries : nullptr);
    bank::ui::ShowAnalysisMessage(m_context.messages, &m_main, run);
}

void MainGridServices::RenameInPlaylists(const QString& Kind, const QString& OldBank, const QString& OldTitle,
                                         const QString& Extra1, const QString& Extra2, const QString& NewBank,
                                         const QString& NewTitle)
{
    const playlist::PlaylistContext context{m_context.settings, *m_playlistFile,
                                            [this](const UserMessage& message) { return tell(message); },
                                            m_context.programDir};
    QStringList names;
    playlist::RenameInPlaylists(context, names, Kind, OldBank, OldTitle, Extra1, Extra2, NewBank, NewTitle);
}

bank::BankEdit MainGridServices::SetRegistrationName(const QString& BankFile, const QString& Memory,
                                                     const QByteArray& NewName)
{
    return m_namer.SetRegistrationName(BankFile, Memory, NewName);
}

} // namespace brenkolt::app::ui
