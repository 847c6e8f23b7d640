// The main window's configuration list: switching the device configuration in
// the order that keeps the Sync window's choices and the song filter intact.

#include "app/ui/tform2.h"

#include "foundation/app_context.h"
#include "foundation/captions.h"
#include "foundation/device_config.h"
#include "foundation/settings_files.h"
#include "app/setup_services.h"
#include "foundation/startup_services.h"
#include "app/ui/tform1.h"
#include "app/ui/window_set.h"
#include "app/session.h"
#include "songdb/song_database.h"
#include "sync/ui/tform3.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace brenkolt::app::ui {

// Moves the program to another device configuration when the user picks an entry in the list.
// ComboBox1Change holds the whole sequence: what belongs to the configuration being left is saved,
// reset or closed, switchConfiguration reads the chosen one, and only then are the song database
// opened and the lists and windows filled again. The song filter is carried across the switch in a
// local variable. A failed switch ends the sequence halfway, with none of the later steps run.
void TForm2::connectConfigurationHandlers()
{
    // activated comes from a choice by the user, even of the entry already shown, and not from
    // setCurrentIndex in code, so setting the index elsewhere starts no switch.
    connect(ComboBox1, &QComboBox::activated, this, [this] {
        ComboBox1Click();
        ComboBox1Change();
    });
}

void TForm2::ComboBox1Click()
{
    ShowStatusHelp(false);
}

void TForm2::ComboBox1Change()
{
    const int index = ComboBox1->currentIndex();
    if (index < 0)
        return;
    foundation::Settings& s = m_context.settings;
    SetupServices& outside = *m_services.setup;
    foundation::SongDatabaseAccess& database = m_services.songDatabase;
    s.CurrentSongNo = QStringLiteral("0");

    // The Sync window saves its choices before the other configuration is read.
    if (m_windows.Form3 && m_windows.Form3->isVisible())
        outside.saveSyncChoices();

    songdb::SongFilter& filter = m_windows.session().songDatabase().filter();
    // The button's caption is the state: it reads "List cancel" while the sub-folder list is open.
    // Both sides of the test and the reset go through caption, so they have to use the same keys.
    if (Button4->text() == foundation::caption("List cancel")) {
        ListBox2->clear();
        ListBox2->hide();
        GroupBox14->hide();
        Button4->setText(foundation::caption("Select SubDir"));
        filter.RegCondition = songdb::kRegBanksOnly;
        filter.BankCondition = "BankExt=\"*\"";
        filter.SubDirCondition = "SubDirExt=\"*\"";
        database.setSongTableFilter(
            QString::fromUtf8(filter.GenreCondition.isEmpty() ? filter.threeParts() : filter.fourParts()));
    }

    // This filter is the fallback when the folder lacks the regs file or the song table is closed.
    QString savedFilter = QStringLiteral("REG=\"BF\"");
    filter.SubDirCondition = "SubDir=\"*\"";
    outside.RebuildBankFilter();
    if (foundation::folderHoldsFile(s.setup.dbFolder, QLatin1String(foundation::RegsFileName)) && database.songTableOpen())
        savedFilter = outside.songTableFilter();

    if (voiceListVisible())
        outside.LeaveVoiceView();
    outside.ClosePlaylistWindow();
    if (m_windows.Form1) {
        // Form1's box is set by position, so both boxes need the same entries in the same order.
        m_windows.Form1->comboBox(2)->setCurrentIndex(index);
        m_windows.Form1->update();
    }

    if (!switchConfiguration(m_services, m_context, foundation::configNumberOfItem(ComboBox1->currentText()))) {
        // A defective configuration file: nothing more is opened or created.
        m_exitDone = true;
        return;
    }
    database.OpenSongDatabase();

    if (m_windows.Form3)
        m_windows.Form3->loadRows(s);

    // The folder and the table are tested anew, because the answers from before the switch were
    // for the other configuration.
    if (foundation::folderHoldsFile(s.setup.dbFolder, QLatin1String(foundation::RegsFileName)) && database.songTableOpen()
        && outside.songTableActive())
        database.setSongTableFilter(savedFilter);

    foundation::followBankWithInfoFolder(s);
    foundation::CreateOldTagDirs(s);
    if (m_windows.Form1)
        m_windows.Form1->syncControls();

    update();
    if (m_windows.Form1)
        m_windows.Form1->update();
    outside.FillPlaylistNames();
    ComboBox2->clear();
    ComboBox2->setEditText(QString());
    if (database.indexTableOpen())
        database.FillSubDirCombo();
    outside.ClearFilter();
    showJumpToDirPrompt();
    outside.LoadNewTagList();
    outside.LoadTagList();
    outside.LimitNewTagList();
}

} // namespace brenkolt::app::ui
