// The import window's scope choice, "Execute", the problem list and Exit:
// the window gathers its choices and the keyboard's form of the song folders
// and hands them to the program's run.

#include "batch/ui/tform9.h"

#include "bank/default_bank.h"
#include "foundation/app_context.h"
#include "foundation/device_config.h"
#include "foundation/playlist_work_folder.h"
#include "foundation/text_cuts.h"
#include "platform/paths/mount_table.h"
#include "platform/paths/paths.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace brenkolt::batch::ui {

SongImportRequest TForm9::request() const
{
    // The window's choices are filled first and need no context; without one, the folder fields
    // and the default bank path keep their defaults.
    SongImportRequest r;
    SongImportSettings& s = r.settings;
    s.mode = mode();
    s.memorySpin = SpinEdit1->value();
    s.insertMissing = CheckBox1->isChecked();
    s.overwrite = CheckBox2->isChecked();
    s.oneFnrPerBank = CheckBox3->isChecked();
    s.allWorkstations = CheckBox4->isChecked();
    s.playerA = CheckBox5->isChecked();
    s.playerB = CheckBox6->isChecked();
    // A disabled group box leaves its check boxes' ticks alone, so the enabled state travels
    // beside playerA and playerB.
    s.playersEnabled = GroupBox2->isEnabled();
    s.differentFile = Edit2->text();
    s.scope = Edit1->text();
    s.setupModelName = setupModelName();
    r.createBank = CheckBox7->isChecked();
    if (!m_context)
        return r;
    const foundation::Settings& settings = m_context->settings;
    s.bankFolder = settings.setup.bankFolder;
    s.midiFolder = settings.setup.midiFolder;
    s.audioFolder = settings.setup.audioFolder;
    r.defaultBankPath = bank::defaultBankPath(m_context->programDir);
    // The links name the song on the keyboard's drive; the Sync window's
    // folders say where the songs lie there.
    const platform::MountTable mounts = platform::MountTable::system();
    // Both work folders are resolved in every mode, since the request carries both; the mode later
    // picks which one supplies the drive folder and the refusal.
    const foundation::KeyboardWorkFolder midiForm =
        foundation::keyboardFormOfWorkFolder(settings.WorkstationMidiDir, settings, m_context->programDir, mounts);
    const foundation::KeyboardWorkFolder audioForm =
        foundation::keyboardFormOfWorkFolder(settings.WorkstationAudioDir, settings, m_context->programDir, mounts);
    const foundation::PlaylistWorkFolder& midi = midiForm.folder;
    const foundation::PlaylistWorkFolder& audio = audioForm.folder;
    const foundation::UserMessage& midiRefusal = midiForm.refusal;
    const foundation::UserMessage& audioRefusal = audioForm.refusal;
    s.keyboardMidiFolder = midi.folder;
    s.keyboardAudioFolder = audio.folder;
    const bool mp3 = s.mode == SongImportMode::SongMp3;
    // FnrMidi counts as not MP3 here, so its drive folder comes from the MIDI work folder.
    const foundation::PlaylistWorkFolder& used = mp3 ? audio : midi;
    s.keyboardDriveFolder = used.driveFolder;
    // In FnrMidi mode unmountedFolder and folderRefusal stay at their defaults. In the song modes
    // the refusal is copied whatever the status is, while unmountedFolder is filled for NotMounted
    // alone.
    if (s.mode != SongImportMode::FnrMidi) {
        if (used.status == foundation::PlaylistWorkFolder::Status::NotMounted)
            r.unmountedFolder = used.stored;
        r.folderRefusal = mp3 ? audioRefusal : midiRefusal;
    }
    return r;
}

void TForm9::Button1Click()
{
    // The window passes itself as the view, so the run can call back into showProblemList(),
    // setRunControlsEnabled() and the other overrides below. The returned outcome is not used
    // here.
    if (m_links.execute)
        m_links.execute(request(), *this);
}

void TForm9::BitBtn1Click()
{
    // With an exit link set, clearing the list and hiding are left to that link, which can call
    // hideWindow(); the lines after the return are the fallback without it.
    if (m_links.exit) {
        m_links.exit(*this);
        return;
    }
    ShowFileProblemList(false);
    hide();
}

void TForm9::Button2Click()
{
    ShowFileProblemList(false);
    if (!songMode() || !m_links.chooseOpenFile || !m_context)
        return;
    const bool midi = RadioButton2->isChecked();
    QString start = LastSongFileFolder;
    // The configured folder of the current mode is the start just while no folder is remembered.
    // Picking D:/Songs/a.mid remembers D:/Songs, and this handler then starts there for MIDI and
    // MP3 alike.
    if (start.isEmpty())
        start = midi ? m_context->settings.setup.midiFolder : m_context->settings.setup.audioFolder;
    const QString chosen =
        m_links.chooseOpenFile(this, start,
                               midi ? QStringLiteral("MIDI (*.mid *.MID *.kar *.KAR);;All files (*)")
                                    : QStringLiteral("MP3 (*.mp3 *.MP3);;All files (*)"));
    // A cancelled choice returns before both assignments, so the earlier file and remembered
    // folder stay.
    if (chosen.isEmpty())
        return;
    LastSongFileFolder = QFileInfo(chosen).path();
    Edit2->setText(chosen);
}

void TForm9::Button3Click()
{
    ShowFileProblemList(false);
    // Choosing a scope drops the single different file. This happens ahead of the folder check, so
    // the file is gone even when alert 12202 ends the click.
    Edit2->clear();
    Button2->setEnabled(false);
    Edit2->setEnabled(false);
    if (CheckBox7->isChecked()) {
        const bool midi = RadioButton2->isChecked();
        const QString folder = m_context ? (midi ? m_context->settings.setup.midiFolder
                                                 : m_context->settings.setup.audioFolder)
                                         : QString();
        if (!platform::isFolderSet(folder)) {
            tell(foundation::UserMessage::alert(QStringLiteral("12202")));
            return;
        }
        QStringList names;
        QDirIterator folders(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        // The walk goes through all levels but keeps just the last part of each path: Rock/Live
        // gives Live, and equal names under different parents are listed once for each.
        while (folders.hasNext())
            names << QFileInfo(folders.next()).fileName();
        names.sort(Qt::CaseInsensitive);
        // Added after the sort so that the star stays at the end of the list.
        names << QStringLiteral("*");
        if (m_links.placeSubFolderList)
            m_links.placeSubFolderList(midi ? QStringLiteral("MIDI directory") : QStringLiteral("MP3 directory"), names);
        // The scope is left empty until one is entered, for example by setScopeText() after a
        // click in the placed list.
        Edit1->clear();
        return;
    }
    if (m_links.openSubFolderChooser)
        m_links.openSubFolderChooser();
    if (m_context) {
        foundation::UserMessage note{QStringLiteral("12210"), {}, {}, {}, foundation::UserMessage::Kind::TimedNote};
        m_context->messages.show(this, note, 3000);
    }
    // The filter line is read after the chooser link has returned. Without a filterLine link the
    // cut works on an empty string.
    Edit1->setText(foundation::filterSubFolder(m_links.filterLine ? m_links.filterLine() : QString()));
}

void TForm9::ListBox2DblClick()
{
    QListWidgetItem* item = ListBox2->currentItem();
    if (!item)
        return;
    const QString path = item->text().trimmed();
    if (path.isEmpty() || !m_context)
        return;
    QWidget* owner = m_links.mainWindow ? m_links.mainWindow() : this;
    foundation::UserMessage question{QStringLiteral("12213"), QDir::toNativeSeparators(path), {}, {},
                                     foundation::UserMessage::Kind::Question};
    // A declined question leaves both the file and its list entry in place.
    if (!m_context->messages.show(owner, question))
        return;
    // The entry goes only if the file could be removed, so a failed removal stays listed.
    // takeItem() hands ownership of the item to the caller, hence the delete.
    if (QFile::remove(path))
        delete ListBox2->takeItem(ListBox2->row(item));
    if (ListBox2->count() == 0)
        ShowFileProblemList(false);
}

void TForm9::showProblemList(const QStringList& paths)
{
    // Each call replaces the former list; an empty one also hides the problem list.
    ListBox2->clear();
    if (paths.isEmpty()) {
        ShowFileProblemList(false);
        return;
    }
    for (const QString& path : paths)
        ListBox2->addItem(QDir::toNativeSeparators(path));
    ShowFileProblemList(true);
}

void TForm9::setRunControlsEnabled(bool enabled)
{
    // The list type is spelled out because the pointers have different widget classes, from which
    // no common element type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, CheckBox1, CheckBox2, SpinEdit1, CheckBox3})
        w->setEnabled(enabled);
    // Exit is switched on with the others but not switched off here: a call with false leaves
    // BitBtn1 as it was.
    if (enabled)
        BitBtn1->setEnabled(true);
}

void TForm9::enableLinkOptions()
{
    // These are two of the five controls handled by setRunControlsEnabled(); Button1, SpinEdit1
    // and CheckBox3 keep their state.
    CheckBox1->setEnabled(true);
    CheckBox2->setEnabled(true);
}

void TForm9::importLayoutEnded()
{
    // While CheckBox1 is ticked, CheckBox7 keeps its present state; it is not disabled here.
    if (!CheckBox1->isChecked())
        CheckBox7->setEnabled(true);
}

void TForm9::hideWindow()
{
    hide();
}

void TForm9::tell(const foundation::UserMessage& message)
{
    // Without a context the message is dropped, so callers need no check of their own.
    if (m_context)
        m_context->messages.show(this, message);
}

} // namespace brenkolt::batch::ui
