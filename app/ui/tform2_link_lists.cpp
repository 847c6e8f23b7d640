// The main window's part in its voice and linked-file lists: the controls
// they act on and the window routines they call.

#include "app/session.h"
#include "app/ui/main_song_list.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "bank/bank_analyzer.h"
#include "foundation/app_context.h"
#include "script/ui/tform16.h"
#include "songdb/ui/link_list_handlers.h"
#include "songdb/ui/song_grid.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace brenkolt::app::ui {

void TForm2::buildLinkLists()
{
    Label22 = new QLabel(GroupBox3);
    Label22->setObjectName(QStringLiteral("Label22"));
    Label22->setGeometry(4, 60, 186, 16);
    Label22->hide();

    songdb::ui::LinkListControls c;
    c.Form2 = this;
    c.ListBox1 = ListBox1;
    c.ListBox3 = ListBox3;
    c.ListBox5 = ListBox5;
    c.ListBox8 = ListBox8;
    c.ListBox9 = ListBox9;
    c.ListBox10 = ListBox10;
    c.ListBox11 = ListBox11;
    c.ListBox12 = ListBox12;
    c.ListBox13 = ListBox13;
    c.ListBox16 = ListBox16;
    c.ListBox17 = ListBox17;
    c.ListBox7 = ListBox7;
    c.RadioButton1 = RadioButton1;
    c.RadioButton2 = RadioButton2;
    c.RadioButton3 = RadioButton3;
    c.GroupBox3 = GroupBox3;
    c.GroupBox5 = GroupBox5;
    c.GroupBox8 = GroupBox8;
    c.Label22 = Label22;
    c.CheckBox13 = CheckBox13;

    songdb::ui::LinkListLinks links;
    links.ShowStatusHelp = [this](bool show) { ShowStatusHelp(show); };
    links.showStatusText = [this](const QString& text) { StatusBar1->showMessage(text); };
    links.registrationSequenceText = [this] {
        const bank::RegistrationSequenceInfo& sequence = m_windows.session().analyzer().state().sequence;
        return sequence.RegSequenceActive ? sequence.RegistrationSequenceText : QString();
    };
    links.ShowSplitPoints = [this](int memory) { ShowSplitPoints(memory); };
    links.ShowLinkedFileData = [this](int list, int row) { ShowLinkedFileData(list, row); };
    links.ShowVoiceData = [this](int list, int memory) { ShowVoiceData(list, memory); };
    links.ResetVoiceDataGroup = [this] { ResetVoiceDataGroup(); };
    links.hideDataPanel = [this] { GroupBox11->hide(); };
    links.setLinkListSelected = [this](bool on) { LinkListSelected = on; };
    links.setKeepPlayingOnLeave = [this](bool on) {
        if (m_songGrid)
            m_songGrid->KeepPlayingOnLeave = on;
    };
    // The toggle names the other language: "Englisch" while the program speaks German.
    links.germanLanguage = [this] { return ToggleBox3->text() == QLatin1String("Englisch"); };
    links.scriptWindowShown = [this] { return m_windows.Form16 && m_windows.Form16->isVisible(); };
    links.clearActiveFunction = [this] { releaseBusyName(foundation::busy_names::kChangePathEntries); };
    links.linkFileFound = [this](int kind, int row) {
        return m_windows.session().analyzer().state().LinkFileFound(kind, row + 1);
    };
    links.AnalyzeBankFile = [this](const QString& bankFile, int memory) {
        songList().AnalyzeBankFile(bankFile, memory);
    };
    // "Stop" shows while internal playback runs.
    links.internalPlaybackRunning = [this] { return BitBtn6->isVisibleTo(this); };
    links.bringMainToFront = [this] {
        show();
        raise();
        activateWindow();
    };
    m_linkLists = std::make_unique<songdb::ui::LinkListHandlers>(m_context, m_windows.session().songDatabase(), c,
                                                                 std::move(links));
}

} // namespace brenkolt::app::ui
