// The "Change directory entries" window's handlers: link types, device
// lists, the directory edits, the option boxes, "Reset all" and "Exit".

#include "batch/ui/tform10.h"
#include "foundation/captions.h"

#include "bank/keyboard_models.h"
#include "foundation/app_context.h"
#include "foundation/device_config.h"
#include "foundation/message_service.h"
#include "foundation/playlist_work_folder.h"
#include "platform/paths/mount_table.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace brenkolt::batch::ui {

namespace {

// Height that both "Reset all" and "Exit" give the window, so it comes back at this size after
// either of them.
constexpr int kResetHeight = 552;

// QListWidget::item() gives null for a row outside the list, and such a row is skipped. Callers
// can therefore run over a fixed seven rows even when the list holds fewer.
void checkEntry(QListWidget* list, int row, bool on)
{
    if (QListWidgetItem* item = list->item(row))
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// Looks at the whole list and stops at the first tick; an empty list gives false. The device click
// handlers use the answer to tell "some device" from "no device".
bool anyChecked(const QListWidget* list)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->checkState() == Qt::Checked)
            return true;
    return false;
}

} // namespace

// Needs the controls to exist already, and must run once: a second call would connect the member
// handlers again and run each of them twice per signal.
void TForm10::connectHandlers()
{
    // Link types count from 1. The number is captured by value because the loop variable is gone
    // by the time a box is toggled.
    for (int type = 1; type <= kLinkTypeCount; ++type)
        connect(linkTypeBox(type), &QCheckBox::toggled, this, [this, type](bool on) { linkTypeToggled(type, on); });
    // itemClicked comes from the mouse only, so ticks set in code through checkEntry() do not lead
    // back into the device handlers.
    connect(CheckListBox1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { oldDeviceClicked(CheckListBox1->row(item)); });
    connect(CheckListBox2, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { newDeviceClicked(CheckListBox2->row(item)); });
    // Every change counts, typed or put in by a picker, a device click or a
    // listed link: the device lists then tick the drive the text names.
    connect(Edit1, &QLineEdit::textChanged, this, &TForm10::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TForm10::Edit2Change);
    // editingFinished comes on Enter or when the edit loses the focus, not from setText(). The
    // handler can thus write the normalised text back without calling itself.
    connect(Edit1, &QLineEdit::editingFinished, this, &TForm10::Edit1EditingDone);
    connect(Edit2, &QLineEdit::editingFinished, this, &TForm10::Edit2EditingDone);
    // A line edit has no signal for a mouse press, so the presses on these three are picked up in
    // eventFilter().
    for (QLineEdit* edit : {Edit1, Edit2, Edit5})
        edit->installEventFilter(this);
    // toggled also fires when code changes a box, so these four handlers run nested inside each
    // other. A setChecked() that changes the state runs the other handler to its end before the
    // next line, and the order of lines in them depends on that.
    connect(CheckBox6, &QCheckBox::toggled, this, &TForm10::CheckBox6Change);
    connect(CheckBox8, &QCheckBox::toggled, this, &TForm10::CheckBox8Change);
    connect(CheckBox14, &QCheckBox::toggled, this, &TForm10::CheckBox14Change);
    connect(CheckBox15, &QCheckBox::toggled, this, &TForm10::CheckBox15Change);
    connect(Button1, &QPushButton::clicked, this, &TForm10::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm10::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm10::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm10::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm10::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm10::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm10::Button7Click);
    connect(Button9, &QPushButton::clicked, this, &TForm10::Button9Click);
    connect(Button8, &QPushButton::clicked, this, &TForm10::Button8Click);
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, &TForm10::ListBox2DblClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm10::BitBtn1Click);
}

// --- link types ------------------------------------------------------------------

void TForm10::SelectLinkType(int kind)
{
    // The rules sit in the free function of the same name; without the batch:: prefix the call
    // would mean this method. No result means the kind changes nothing, and the window stays as it
    // is.
    const std::optional<LinkTypeState> state = batch::SelectLinkType(kind, CheckBox6->isChecked());
    if (!state)
        return;
    Button9->setEnabled(state->voiceRootEnabled);
    Edit5->setEnabled(state->voiceRootEnabled);
    // Unticking CheckBox15 runs CheckBox15Change() first if the box was on; the box is disabled
    // and Edit5 emptied after that. In the other case the tick is kept and only the box's
    // availability changes.
    if (state->subfoldersCleared) {
        CheckBox15->setChecked(false);
        CheckBox15->setEnabled(false);
        Edit5->clear();
    } else {
        CheckBox15->setEnabled(state->subfoldersEnabled);
    }
    // Setting the type boxes fires linkTypeToggled() for each one that changes. The flag makes
    // those calls return at once; without it each newly ticked box would start another selection
    // from inside this loop.
    m_showing = true;
    for (int type = 1; type <= kLinkTypeCount; ++type)
        linkTypeBox(type)->setChecked(state->checked.at(size_t(type)));
    m_showing = false;
}

// Acts on a tick made by the user. Unticking a type does nothing here, and neither do the changes
// SelectLinkType() makes while m_showing is set.
void TForm10::linkTypeToggled(int type, bool checked)
{
    if (m_showing || !checked)
        return;
    SelectLinkType(type);
    // If CheckBox14 was on, this runs the "off" half of CheckBox14Change(). The button update
    // below is still needed for the case where it was off already and no signal comes.
    CheckBox14->setChecked(false);
    UpdateDeleteEntryButton();
}

void TForm10::UpdateDeleteEntryButton()
{
    Button6->setEnabled(!CheckBox14->isChecked());
}

// --- device lists ----------------------------------------------------------------

void TForm10::oldDeviceClicked(int row)
{
    // The choice counts from 1 and 0 means no device: a click on the third row, row 2, gives 3
    // while a tick is left in the list, and 0 once none is.
    OldDeviceChoice = anyChecked(CheckListBox1) ? row + 1 : 0;
    ApplyOldDeviceLetter();
}

void TForm10::newDeviceClicked(int row)
{
    NewDeviceChoice = anyChecked(CheckListBox2) ? row + 1 : 0;
    ApplyNewDeviceLetter();
}

void TForm10::ApplyOldDeviceLetter()
{
    // When the text changes, setText() runs Edit1Change(), which ticks the device the new text
    // names and clears the others. A click in the list therefore ends with the ticks matching the
    // edit.
    Edit1->setText(batch::ApplyOldDeviceLetter(Edit1->text(), OldDeviceChoice));
}

void TForm10::ApplyNewDeviceLetter()
{
    // Starts from newDirectoryText(), not from the raw text as the old side does: Edit2 may be
    // showing the prompt that "Reset all" puts there.
    Edit2->setText(batch::ApplyNewDeviceLetter(newDirectoryText(), NewDeviceChoice));
}

// --- the directory edits -------------------------------------------------------------

namespace {

// A drive letter typed into an edit ticks its device, and only it.
void tickTypedDevice(QListWidget* list, const QString& text, int (*index)(QChar))
{
    if (text.size() < 2 || text.at(1) != QLatin1Char(':'))
        return;
    // Clearing every row first leaves one tick at most, and none when the character belongs to no
    // device.
    for (int row = 0; row < list->count(); ++row)
        checkEntry(list, row, false);
    const int row = index(text.at(0));
    if (row != kNoDevice) {
        checkEntry(list, row, true);
        list->setCurrentRow(row);
    }
}

} // namespace

void TForm10::Edit1Change()
{
    // Any change of the text lifts read-only. Code that wants the edit locked must write the text
    // first and set read-only after it, as CheckBox6Change() does.
    Edit1->setReadOnly(false);
    // While this optional hook answers true, the text is left exactly as written and the device
    // ticks do not follow it.
    if (m_links.mainPathChoice && m_links.mainPathChoice())
        return;
    const QString text = Edit1->text().trimmed();
    tickTypedDevice(CheckListBox1, text, &OldDeviceIndex);
    // Writing the text back enters this handler again. It ends there, because a text that already
    // equals its trimmed, converted form is not written a second time.
    const QString slashed = ForwardSlashes(text);
    if (slashed != Edit1->text())
        Edit1->setText(slashed);
}

void TForm10::Edit2Change()
{
    // Works like Edit1Change() but does not ask mainPathChoice: the new directory is tidied and
    // its device ticked in either case.
    Edit2->setReadOnly(false);
    const QString text = Edit2->text().trimmed();
    tickTypedDevice(CheckListBox2, text, &NewDeviceIndex);
    const QString slashed = ForwardSlashes(text);
    if (slashed != Edit2->text())
        Edit2->setText(slashed);
}

void TForm10::Edit1EditingDone()
{
    // The normalised text goes into the edit before the comparison below, which reads Edit1 again.
    const QString normal = NormaliseOldDirectory(Edit1->text());
    if (normal != Edit1->text())
        Edit1->setText(normal);
    // The folders are compared only if Edit1 was clicked since the last finished edit. Clearing
    // the flag afterwards means that Enter followed by leaving the edit does not bring the same
    // alert twice.
    if (CheckBox15->isChecked() && OldDirClicked)
        CheckOldDirAgainstFolders();
    OldDirClicked = false;
}

void TForm10::Edit2EditingDone()
{
    const QString normal = NormaliseNewDirectory(Edit2->text());
    if (normal != Edit2->text())
        Edit2->setText(normal);
}

void TForm10::Edit1Click()
{
    OldDirClicked = true;
    if (Edit1->text().contains(QLatin1Char('*')))
        Edit1->clear();
    Edit2->setReadOnly(false);
    setColour(Edit1, "lime");
    // Forgetting the last text lets the next tick of CheckBox15 move up a folder again, even from
    // a path it has handled before.
    LastOldDirText.clear();
}

void TForm10::Edit2Click()
{
    // "Reset all" leaves the device list disabled; a click on the edit makes it usable again.
    CheckListBox2->setEnabled(true);
    setColour(Edit2, "lime");
}

// Qt sends the first press of a double click as an ordinary press, so the click branch has already
// run when the double-click branch does. For Edit2 and Edit5 the second click then empties the
// text.
bool TForm10::eventFilter(QObject* watched, QEvent* event)
{
    const bool click = event->type() == QEvent::MouseButtonPress;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (!click && !doubleClick)
        return QWidget::eventFilter(watched, event);
    if (watched == Edit1) {
        if (click) {
            Edit1Click();
        } else {
            setColour(Edit1, "lime");
            Edit1->setReadOnly(false);
            CheckListBox1->setEnabled(true);
        }
    } else if (watched == Edit2) {
        if (click)
            Edit2Click();
        else
            Edit2->clear();
    } else if (watched == Edit5) {
        if (click)
            setColour(Edit5, "lime");
        else
            Edit5->clear();
    }
    // The event is passed on and not swallowed, so the edit still places its cursor and takes the
    // focus.
    return QWidget::eventFilter(watched, event);
}

// A null colour removes the style sheet and gives the edit its normal look back; "Exit" uses that
// for Edit2 and Edit5.
void TForm10::setColour(QLineEdit* edit, const char* colour)
{
    edit->setStyleSheet(colour ? QStringLiteral("QLineEdit { background: %1 }").arg(QLatin1String(colour)) : QString());
}

// --- folders -------------------------------------------------------------------------

QString TForm10::keyboardFolder(const QString& nativeFolder)
{
    if (!m_context)
        return {};
    // Turns a folder picked on this machine into the form the keyboard uses, judged from the
    // settings, the program folder and the mounted drives. A refusal is shown to the user here, so
    // callers need no message of their own.
    const foundation::KeyboardFolderChoice choice = foundation::keyboardFolderChoice(
        nativeFolder, m_context->settings, m_context->programDir, platform::MountTable::system());
    if (!choice.ok())
        m_context->messages.show(this, choice.refusal);
    return choice.folder;
}

WorkstationFolders TForm10::workstationFolders() const
{
    WorkstationFolders folders;
    if (!m_context)
        return folders;
    const foundation::Settings& s = m_context->settings;
    // The order is Midi, Audio, Style, Mpad, Text. Both folder checks pair these places with
    // CheckBox1 to CheckBox5 by index, so a change here must be made there as well.
    const QString* stored[] = {&s.WorkstationMidiDir, &s.WorkstationAudioDir, &s.WorkstationStyleDir,
                               &s.WorkstationMpadDir, &s.WorkstationTextDir};
    // The links name these folders as the song import wrote them. A folder
    // of this machine is never a stand-in: its length says nothing of the
    // keyboard's form.
    const platform::MountTable mounts = platform::MountTable::system();
    for (size_t i = 0; i < folders.size(); ++i) {
        const foundation::KeyboardWorkFolder form =
            foundation::keyboardFormOfWorkFolder(*stored[i], s, m_context->programDir, mounts);
        // An empty entry means "no keyboard form". refuseSubfoldersWithoutKeyboardForm() refuses
        // on it, CheckOldDirAgainstFolders() leaves it out.
        folders.at(i) = form.folder.ok() ? form.folder.folder : QString();
    }
    return folders;
}

bool TForm10::refuseSubfoldersWithoutKeyboardForm()
{
    if (!CheckBox15->isChecked() || !m_context)
        return false;
    const foundation::Settings& s = m_context->settings;
    const WorkstationFolders folders = workstationFolders();
    const std::array<QCheckBox*, 5> types = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5};
    const std::array<const QString*, 5> stored = {&s.WorkstationMidiDir, &s.WorkstationAudioDir, &s.WorkstationStyleDir,
                                                  &s.WorkstationMpadDir, &s.WorkstationTextDir};
    for (size_t i = 0; i < folders.size(); ++i) {
        // Only ticked link types matter; the first one whose folder lacks the keyboard's form ends
        // the search, so the user sees one message and not up to five.
        if (!types.at(i)->isChecked() || !folders.at(i).isEmpty())
            continue;
        // Unticking runs CheckBox15Change(), which calls this method again. That inner call sees
        // the box off and returns false, so no second message comes up. The true returned below
        // stops the outer handler.
        CheckBox15->setChecked(false);
        m_context->messages.show(this, foundation::UserMessage::alert(QStringLiteral("13224!"), types.at(i)->text(),
                                                                      *stored.at(i)));
        return true;
    }
    return false;
}

// An empty result covers a missing picker hook, a cancelled choice and a missing context alike;
// the button handlers then leave their edits untouched.
QString TForm10::chooseKeyboardFolder()
{
    if (!m_links.chooseFolder)
        return {};
    const QString chosen = m_links.chooseFolder(this, {});
    return chosen.isEmpty() ? QString() : keyboardFolder(chosen);
}

void TForm10::Button2Click()
{
    const QString folder = chooseKeyboardFolder();
    if (folder.isEmpty())
        return;
    // The path goes in first and the device letter is put on it afterwards. The other way round,
    // setText() would overwrite the letter.
    Edit1->setText(folder);
    ApplyOldDeviceLetter();
    CheckListBox1->setEnabled(true);
    Edit1->setReadOnly(false);
}

void TForm10::Button3Click()
{
    const QString folder = chooseKeyboardFolder();
    if (folder.isEmpty())
        return;
    Edit2->setText(folder);
    ApplyNewDeviceLetter();
    CheckListBox2->setEnabled(true);
    Edit2->setReadOnly(false);
}

void TForm10::Button9Click()
{
    // Trimming before the empty test makes sure that folder.at(0) below has a character to read.
    const QString folder = chooseKeyboardFolder().trimmed();
    if (folder.isEmpty())
        return;
    Edit5->setText(folder);
    const QString old = Edit1->text().trimmed();
    // Compares the first characters, which are the drive letters: "D:/Voices" beside an old
    // directory "C:/Songs" brings the alert. The chosen folder stays in Edit5 all the same, and an
    // empty old directory is not compared.
    if (!old.isEmpty() && folder.at(0) != old.at(0) && m_context)
        m_context->messages.ShowAlert(this, m_context->text(QStringLiteral("13223")));
}

void TForm10::CheckOldDirAgainstFolders()
{
    const WorkstationFolders folders = workstationFolders();
    // A folder without the keyboard's form has nothing to compare with.
    const std::array<bool, 5> ticked = {
        CheckBox1->isChecked() && !folders[0].isEmpty(), CheckBox2->isChecked() && !folders[1].isEmpty(),
        CheckBox3->isChecked() && !folders[2].isEmpty(), CheckBox4->isChecked() && !folders[3].isEmpty(),
        CheckBox5->isChecked() && !folders[4].isEmpty()};
    // The rule function sees a type as ticked only if its box is on and its folder has a keyboard
    // form. Its result carries the type name and folder that fill the alert; no result means no
    // complaint.
    const std::optional<FolderMismatch> mismatch = batch::CheckOldDirAgainstFolders(Edit1->text(), folders, ticked);
    if (mismatch && m_context)
        m_context->messages.show(this, foundation::UserMessage::alert(QStringLiteral("13224"), mismatch->typeName,
                                                                      mismatch->folder));
}

void TForm10::MoveUpOneFolder(const QString& path)
{
    // CheckBox15Change() calls this for both turns of the box, but the path moves up only when it
    // goes on. Unticking does not bring the longer path back.
    if (!CheckBox15->isChecked())
        return;
    if (const std::optional<QString> up = batch::MoveUpOneFolder(path)) {
        Edit1->setText(*up);
        Edit5->clear();
    }
}

// --- option boxes ----------------------------------------------------------------------

void TForm10::CheckBox15Change()
{
    if (refuseSubfoldersWithoutKeyboardForm())
        return;
    // LastOldDirText holds the text as it stood after the last toggle. Ticking, unticking and
    // ticking again with the same text therefore moves up once, not once per tick.
    if (Edit1->text() != LastOldDirText)
        MoveUpOneFolder(Edit1->text() + QLatin1Char('/'));
    LastOldDirText = Edit1->text();
}

void TForm10::CheckBox6Change()
{
    // Runs for both turns of the box. SelectLinkType() reads CheckBox6 itself and already finds
    // the new state there.
    SelectLinkType(15);
    const bool pathChoice = m_links.mainPathChoice && m_links.mainPathChoice();
    if (CheckBox6->isChecked()) {
        GroupBox2->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Button3, Button2, Button5})
            w->setEnabled(false);
        for (QLineEdit* edit : {Edit1, Edit2}) {
            // The text comes before read-only, because the change handlers of both edits lift
            // read-only whenever the text changes.
            edit->setText(QStringLiteral("*:/*"));
            edit->setReadOnly(true);
            edit->setEnabled(false);
        }
        for (QListWidget* list : {CheckListBox1, CheckListBox2}) {
            list->setCurrentRow(-1);
            for (int row = 0; row < 7; ++row)
                checkEntry(list, row, false);
        }
        CheckBox15->setChecked(false);
        CheckBox15->setEnabled(false);
        Edit5->clear();
        Button9->setEnabled(false);
        // The old device list stays closed while the main window's path choice is in force; the
        // new one is open in both cases.
        CheckListBox1->setEnabled(!pathChoice);
        CheckListBox2->setEnabled(true);
        return;
    }
    CheckBox8->setChecked(false);
    Button7Click();
    for (QWidget* w : std::initializer_list<QWidget*>{Button5, Button3, Button2, Edit1, Edit2})
        w->setEnabled(true);
    Edit1->setText(QStringLiteral("*:/*"));
    Edit2->setText(QStringLiteral("*:/*"));
}

void TForm10::CheckBox8Change()
{
    // CheckBox14 rules this box out: the tick is taken back at once, and the nested call this
    // causes finds nothing left to change.
    if (CheckBox14->isChecked()) {
        CheckBox8->setChecked(false);
        return;
    }
    if (!CheckBox8->isChecked())
        return;
    SelectLinkType(8);
    if (CheckBox6->isChecked())
        return;
    // For a Tyros model the first use picks entry 1 of ComboBox1 and later ones entry 0. Other
    // models keep the entry that is there.
    if (m_context && bank::IsTyrosWorkstation(bank::GetWorkstationModelName(m_context->settings.setup.keyboardType)))
        ComboBox1->setCurrentIndex(ExpansionFirstUse ? 1 : 0);
    ExpansionFirstUse = false;
    CheckBox6->setChecked(true);
    const QChar letter = ComboBox1->currentText() == QLatin1String("C") ? QLatin1Char('E') : QLatin1Char('C');
    for (QListWidget* list : {CheckListBox1, CheckListBox2})
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().startsWith(letter))
                checkEntry(list, row, true);
    Edit1->setText(QString(letter) + QStringLiteral(":/*"));
    Edit2->setText(QString(letter) + QStringLiteral(":/*"));
}

void TForm10::CheckBox14Change()
{
    if (CheckBox14->isChecked()) {
        CheckBox15->setChecked(false);
        CheckBox15->setEnabled(false);
        Button8->setEnabled(true);
        CheckBox8->setChecked(false);
        // Set just before the reset, which otherwise would untick CheckBox14 and enable Button4
        // again. Button7Click() takes the flag back, so it holds for one reset.
        PadAudioModeSet = true;
        Button7Click();
    } else {
        Button4->setEnabled(true);
        Button8->setEnabled(false);
        Edit3->setText(QStringLiteral("*"));
    }
    UpdateDeleteEntryButton();
}

// --- Reset all, Exit, Subdirectory ----------------------------------------------------------

void TForm10::Button7Click()
{
    SelectLinkType(20);
    Label4->hide();
    setFixedHeight(kResetHeight);
    Edit2->setText(foundation::caption(kNewDirectoryPrompt));
    Edit1->setText(QStringLiteral("*"));
    Edit5->clear();
    Edit5->setEnabled(false);
    GroupBox4->setEnabled(true);
    // Button4 goes off first and comes on again below unless the reset was started by ticking
    // CheckBox14.
    Button4->setEnabled(false);
    Button9->setEnabled(false);
    if (!PadAudioModeSet) {
        Button4->setEnabled(true);
        CheckBox14->setChecked(false);
    }
    PadAudioModeSet = false;
    CheckBox6->setChecked(false);
    // The old list's last four drives keep their ticks.
    for (int row = 0; row < 7; ++row) {
        checkEntry(CheckListBox1, row, false);
        checkEntry(CheckListBox2, row, false);
    }
    CheckListBox1->setEnabled(false);
    CheckListBox2->setEnabled(false);
    Edit1->setReadOnly(false);
    Edit2->setReadOnly(false);
    for (QLineEdit* edit : {Edit1, Edit2, Edit5})
        setColour(edit, "silver");
    Button5->setEnabled(true);
}

void TForm10::BitBtn1Click()
{
    setFixedHeight(kResetHeight);
    NewLinkDir.clear();
    // The rewriter is stopped before the long job is reported as over, and the exited hook comes
    // last, when the window is already hidden.
    if (m_rewriter)
        m_rewriter->stop();
    if (m_links.setLongJobRunning)
        m_links.setLongJobRunning(false);
    hide();
    Edit2->setReadOnly(true);
    setColour(Edit2, nullptr);
    setColour(Edit5, nullptr);
    if (m_links.exited)
        m_links.exited();
}

void TForm10::closeEvent(QCloseEvent* event)
{
    // The window is never closed: its close box is "Exit" while that is enabled.
    event->ignore();
    if (BitBtn1->isEnabled())
        BitBtn1Click();
}

void TForm10::Button4Click()
{
    if (m_links.openSubFolderChooser)
        m_links.openSubFolderChooser();
}

void TForm10::FormActivate()
{
    if (m_links.activated)
        m_links.activated();
}

void TForm10::showEvent(QShowEvent* event)
{
    // The hook runs each time the window is shown, after Qt's own handling; when it is not set,
    // nothing happens.
    QWidget::showEvent(event);
    FormActivate();
}

} // namespace brenkolt::batch::ui
