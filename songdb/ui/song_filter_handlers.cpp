// Handlers of the filter and jump controls.

#include "songdb/ui/song_filter_handlers.h"

#include "foundation/captions.h"
#include "foundation/ui/window_places.h"

#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/ui/song_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <utility>

namespace brenkolt::songdb::ui {

namespace {
// A sub-folder item keeps the name as the table stores it, which its decoded
// text may not give back (a Windows-1252 name).
constexpr int kStoredNameRole = Qt::UserRole + 1;
} // namespace

// Keeps a reference to the database, which must outlive this object, and a copy of the control
// pointers, which may be null.
SongFilterHandlers::SongFilterHandlers(SongDatabase& database, SongFilterControls controls, QObject* parent)
    : QObject(parent), m_database(database), m_c(controls)
{
}

// Call once. The toggles are connected through toggled, which also fires when code calls
// setChecked with a new state; opening and closing the detail view rely on that to run the toggle
// handlers.
void SongFilterHandlers::connectHandlers()
{
    if (m_c.Edit1) {
        // textChanged also fires for setText from code, so writing a new pattern into the box from
        // elsewhere applies it as well.
        connect(m_c.Edit1, &QLineEdit::textChanged, this, &SongFilterHandlers::Edit1Change);
        connect(m_c.Edit1, &QLineEdit::editingFinished, this, &SongFilterHandlers::Edit1EditingDone);
    }
    if (m_c.Button12)
        connect(m_c.Button12, &QPushButton::clicked, this, &SongFilterHandlers::Button12Click);
    // activated reports only a choice by the user, so refilling the box from code does not move
    // the table.
    if (m_c.ComboBox2)
        connect(m_c.ComboBox2, &QComboBox::activated, this, &SongFilterHandlers::ComboBox2Change);
    if (m_c.ToggleBox1)
        connect(m_c.ToggleBox1, &QPushButton::toggled, this, &SongFilterHandlers::ToggleBox1Change);
    if (m_c.ToggleBox2)
        connect(m_c.ToggleBox2, &QPushButton::toggled, this, &SongFilterHandlers::ToggleBox2Change);
    if (m_c.BitBtn7)
        connect(m_c.BitBtn7, &QPushButton::clicked, this, &SongFilterHandlers::BitBtn7Click);
    if (m_c.Button4)
        connect(m_c.Button4, &QPushButton::clicked, this, &SongFilterHandlers::Button4Click);
    if (m_c.ListBox2)
        connect(m_c.ListBox2, &QListWidget::itemClicked, this, &SongFilterHandlers::ListBox2Click);
    if (m_c.Button5)
        connect(m_c.Button5, &QPushButton::clicked, this, &SongFilterHandlers::Button5Click);
    if (m_c.Button7)
        connect(m_c.Button7, &QPushButton::clicked, this, &SongFilterHandlers::Button7Click);
    if (m_c.Edit2)
        m_c.Edit2->installEventFilter(this);
    if (m_c.CheckBox9)
        connect(m_c.CheckBox9, &QCheckBox::clicked, this, &SongFilterHandlers::CheckBox9Click);
    // The same request from the grid opens the view or closes it, depending on whether one is
    // open.
    if (m_c.DBGrid1)
        connect(m_c.DBGrid1, &SongGrid::detailViewToggleRequested, this, [this](int recNo) {
            if (detailViewOpen())
                Button7Click();
            else
                StartDetailView(recNo);
        });
}

bool SongFilterHandlers::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_c.Edit2 && event->type() == QEvent::MouseButtonPress)
        Edit2Click();
    return QObject::eventFilter(watched, event);
}

void SongFilterHandlers::Edit2Click()
{
    hideHelp();
}

void SongFilterHandlers::CheckBox9Click()
{
    hideHelp();
}

void SongFilterHandlers::hideHelp()
{
    if (hideStatusHelp)
        hideStatusHelp();
}

void SongFilterHandlers::reapply(const QByteArray& filter)
{
    m_database.reapplyFilter(filter);
}

void SongFilterHandlers::setFilter(const QByteArray& filter)
{
    m_database.setFilter(filter);
}

// Record 0 stands for "no table". goToRecNo ignores it, so callers can save and restore the
// position without checking the table themselves.
int SongFilterHandlers::recNo() const
{
    return m_database.Dbf1() ? m_database.Dbf1()->RecNo() : 0;
}

void SongFilterHandlers::goToRecNo(int recNo)
{
    if (m_database.Dbf1() && recNo > 0)
        m_database.Dbf1()->setRecNo(recNo);
}

// Normalizes what was typed, writes it back, hands the pattern to the filter and reapplies the
// result. It does nothing while an export runs or no table is open.
void SongFilterHandlers::Edit1Change()
{
    if (m_inEdit1Change || ExportRunning || !m_database.Dbf1() || !m_c.Edit1)
        return;
    // Writing the normalized text back emits textChanged and re-enters this method; the flag makes
    // that inner call return at once. It must be cleared again on the way out, or typing would
    // stop filtering.
    m_inEdit1Change = true;
    const bool aShift = m_c.CheckBox9 && m_c.CheckBox9->isChecked();
    const QString pattern = normalizeFilterPattern(m_c.Edit1->text(), aShift);
    m_c.Edit1->setText(pattern);
    reapply(m_database.filter().setNamePattern(pattern));
    // Typing goes on inside the closing "*".
    m_c.Edit1->setCursorPosition(int(pattern.size()) - 1);
    m_inEdit1Change = false;
    BuildBankFilterText();
}

// Runs on Enter or when the box loses focus. The directory box is usable only while the name
// filter is the bare "*".
void SongFilterHandlers::Edit1EditingDone()
{
    if (!m_database.Dbf1())
        return;
    if (m_c.ComboBox2 && m_c.Edit1)
        m_c.ComboBox2->setEnabled(m_c.Edit1->text() == QLatin1String("*"));
    if (m_c.DBGrid1)
        m_c.DBGrid1->GridNavigationMode = QStringLiteral("HALT");
}

void SongFilterHandlers::Button12Click()
{
    hideHelp();
    if (!m_database.songTableOpen() || !m_c.Edit4)
        return;
    // Both sides are trimmed so that blanks around the stored field do not count as a difference.
    // If the wanted number is already the current song, there is no jump and no message.
    const QString wanted = m_c.Edit4->text().trimmed();
    if (wanted == QString::fromLatin1(m_database.value("SNR")).trimmed())
        return;
    QWidget* window = m_c.Edit4->window();
    const SongDatabase::JumpOutcome outcome = m_database.GoToSongNumber(wanted, window && window->isVisible());
    if (outcome.resetJumpBox)
        m_c.Edit4->setText(QStringLiteral("1"));
    // "Jump" answers every number no song has, "0" too, which lands on the first row.
    const foundation::UserMessage said = outcome.message.isEmpty() && outcome.noSuchNumber
                                             ? foundation::UserMessage::alert(QStringLiteral("2336"), wanted)
                                             : outcome.message;
    if (!said.isEmpty() && showMessage)
        showMessage(said);
    if (outcome.resetJumpBox && window)
        window->show();
}

void SongFilterHandlers::ComboBox2Change()
{
    // An index below 0 means no entry is chosen, so there is no directory to jump to.
    if (!m_c.ComboBox2 || m_c.ComboBox2->currentIndex() < 0)
        return;
    m_database.JumpToDir(m_c.ComboBox2->currentText());
}

// The pressed state selects the condition: all registrations when pressed, named memories
// otherwise. The new condition is stored in the shared filter first, because threeParts composes
// from what is stored there.
void SongFilterHandlers::ToggleBox1Change()
{
    hideHelp();
    if (!m_database.songTableOpen() || !m_c.ToggleBox1)
        return;
    const bool pressed = m_c.ToggleBox1->isChecked();
    m_database.filter().RegCondition = pressed ? kRegAll : kRegNamedMemories;
    m_c.ToggleBox1->setText(pressed ? foundation::caption("NewRegist off") : foundation::caption("NewRegist on"));
    setFilter(m_database.filter().threeParts());
}

// ToggleBox1 refines the rows that ToggleBox2 brings in, so it is enabled only while ToggleBox2 is
// pressed.
void SongFilterHandlers::enableRowToggles()
{
    if (m_c.ToggleBox2)
        m_c.ToggleBox2->setEnabled(true);
    if (m_c.ToggleBox1)
        m_c.ToggleBox1->setEnabled(m_c.ToggleBox2 && m_c.ToggleBox2->isChecked());
}

// Switches the memory rows on or off and keeps ToggleBox1 in line with them. Filter, captions and
// grid view are all set before the filter is applied at the end.
void SongFilterHandlers::ToggleBox2Change()
{
    hideHelp();
    if (!m_database.songTableOpen() || !m_c.ToggleBox2)
        return;
    const bool pressed = m_c.ToggleBox2->isChecked();
    if (pressed) {
        if (m_c.ToggleBox1)
            m_c.ToggleBox1->setEnabled(true);
        m_c.ToggleBox2->setText(foundation::caption("Memory off"));
        const bool newRegist = m_c.ToggleBox1 && m_c.ToggleBox1->isChecked();
        m_database.filter().setRowView(true, newRegist);
        if (m_c.ToggleBox1)
            m_c.ToggleBox1->setText(newRegist ? foundation::caption("NewRegist off") : foundation::caption("NewRegist on"));
    } else {
        if (m_c.ToggleBox1) {
            // If ToggleBox1 was pressed, this runs ToggleBox1Change at once, which sets its own
            // condition and filter. The caption and setRowView below come later and so have the
            // last word.
            m_c.ToggleBox1->setChecked(false);
            m_c.ToggleBox1->setText(foundation::caption("NewRegist on"));
            m_c.ToggleBox1->setEnabled(false);
        }
        m_c.ToggleBox2->setText(foundation::caption("Memory on"));
        m_database.filter().setRowView(false, false);
    }
    if (m_c.DBGrid1)
        m_c.DBGrid1->setMemoryView(pressed);
    // Filtering off and on keeps the current row whenever the new view shows it.
    setFilter(m_database.filter().threeParts());
    platform::dbf::Table* t = m_database.Dbf1();
    t->setFiltered(false);
    t->setFiltered(true);
}

void SongFilterHandlers::BitBtn7Click()
{
    hideHelp();
    if (!m_database.songTableOpen())
        return;
    // Applying a filter can move the cursor, so the record number is taken first and gone back to
    // at the end.
    const int kept = recNo();
    SongFilter& f = m_database.filter();
    f.CallPagesShown = !f.CallPagesShown;
    if (m_c.BitBtn7)
        m_c.BitBtn7->setText(f.CallPagesShown ? foundation::caption("CallPageOff") : foundation::caption("CallPageOn"));
    // The pattern is taken afresh from the box, so the filter composed below matches the text on
    // show. The text returned by setNamePattern is not needed here, since threeParts is what gets
    // applied.
    if (m_c.Edit1) {
        const bool aShift = m_c.CheckBox9 && m_c.CheckBox9->isChecked();
        f.setNamePattern(normalizeFilterPattern(m_c.Edit1->text(), aShift));
    }
    setFilter(f.threeParts());
    goToRecNo(kept);
}

// One button opens and closes the sub-folder list; whether the list is visible decides which.
// Closing gives the stay-on-top windows their state back.
void SongFilterHandlers::Button4Click()
{
    hideHelp();
    if (!m_c.ListBox2)
        return;
    if (m_c.ListBox2->isVisible()) {
        m_c.ListBox2->hide();
        if (m_c.GroupBox14)
            m_c.GroupBox14->hide();
        if (m_c.Button4)
            m_c.Button4->setText(foundation::caption("Select SubDir"));
        giveBackStayOnTop();
        return;
    }
    const QRect place = subFolderListPlace();
    if (m_c.GroupBox14) {
        m_c.GroupBox14->setGeometry(place);
        m_c.GroupBox14->setTitle(foundation::caption("Bank directory"));
        m_c.GroupBox14->show();
        m_c.GroupBox14->raise();
    }
    // Leaves a margin inside the frame and a taller strip on top for its title: a 200 by 300 place
    // at (0, 0) gives a list at (10, 25), 180 wide and 265 high. The grid's height then caps it.
    m_c.ListBox2->setGeometry(place.adjusted(10, 25, -10, -10));
    if (m_c.DBGrid1)
        m_c.ListBox2->setMaximumHeight(m_c.DBGrid1->height());
    // Shown and raised after the frame, which would otherwise cover it.
    m_c.ListBox2->show();
    m_c.ListBox2->raise();
    if (!m_database.songTableOpen() || m_database.Dbf1()->isEmpty())
        return;
    // Cleared only once there are songs to read folders from; clearing also drops the earlier
    // selection.
    m_c.ListBox2->clear();
    for (const SongDatabase::SubDirItem& entry : m_database.subDirList()) {
        // "No Filter" reads in the program's language; the folders as they are named.
        const bool noFilter = entry.stored.isEmpty() && entry.text == QLatin1String(kNoFilterItem);
        auto* item = new QListWidgetItem(noFilter ? foundation::caption(kNoFilterItem) : entry.text, m_c.ListBox2);
        item->setData(kStoredNameRole, entry.stored);
    }
    takeStayOnTop();
    if (QWidget* main = m_c.ListBox2->window()) {
        main->show();
        main->raise();
    }
    if (m_c.Button4)
        m_c.Button4->setText(foundation::caption("List cancel"));
}

// Takes stay-on-top from the two windows so they cannot cover the list, and remembers which of
// them had it. A hidden window, or one that was not on top, is left alone and not marked.
void SongFilterHandlers::takeStayOnTop()
{
    if (!stayOnTopWindows)
        return;
    const std::array<QWidget*, 2> windows = stayOnTopWindows();
    for (size_t i = 0; i < windows.size(); ++i) {
        QWidget* w = windows[i];
        OnTopBeforeList[i] = w && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        if (OnTopBeforeList[i])
            foundation::ui::setStayOnTop(w, false);
    }
}

void SongFilterHandlers::giveBackStayOnTop()
{
    const std::array<QWidget*, 2> windows = stayOnTopWindows ? stayOnTopWindows() : std::array<QWidget*, 2>{};
    for (size_t i = 0; i < windows.size(); ++i) {
        // Reading the mark also clears it, even if the window has gone, so a second call finds
        // nothing to restore. That lets both ways of closing the list call this freely.
        if (!std::exchange(OnTopBeforeList[i], false) || !windows[i])
            continue;
        foundation::ui::setStayOnTop(windows[i], true);
        windows[i]->show();
        windows[i]->raise();
    }
}

// Turns the clicked folder into a filter and closes the list. The stay-on-top windows are given
// back first, so that happens even when no item turns out to be current.
void SongFilterHandlers::ListBox2Click()
{
    hideHelp();
    giveBackStayOnTop();
    if (clearLinkedFileLists)
        clearLinkedFileLists();
    const auto close = [this] {
        m_c.ListBox2->hide();
        if (m_c.GroupBox14)
            m_c.GroupBox14->hide();
        if (m_c.Button4)
            m_c.Button4->setText(foundation::caption("Select SubDir"));
    };
    if (!m_c.ListBox2)
        return;
    const QListWidgetItem* item = m_c.ListBox2->currentItem();
    if (!item) {
        close();
        return;
    }
    // The "No Filter" entry shows a translated caption, so it is recognised by that caption
    // together with an empty stored name. A real folder of the same name has a stored name and is
    // not mistaken for it.
    const bool shownNoFilter =
        item->data(kStoredNameRole).toByteArray().isEmpty() && item->text() == foundation::caption(kNoFilterItem);
    // From here on the untranslated text stands for "No Filter"; the comparison below depends on
    // it.
    const QString chosen = shownNoFilter ? QString::fromLatin1(kNoFilterItem) : item->text();
    const bool noFilter = chosen.trimmed() == QLatin1String(kNoFilterItem);
    if (subDirFieldsChanged)
        subDirFieldsChanged(noFilter ? QStringLiteral("*") : chosen);
    // Passes the stored bytes along with the shown text, as the decoded text alone may not match
    // the table.
    if (m_database.songTableOpen())
        reapply(m_database.filter().chooseSubDir(chosen, item->data(kStoredNameRole).toByteArray()));
    close();
    if (m_c.ComboBox2)
        m_c.ComboBox2->setEnabled(noFilter);
    BuildBankFilterText();
}

// Clears the tags, the name pattern and the bank condition, then returns to the record that was
// current.
void SongFilterHandlers::Button5Click()
{
    hideHelp();
    if (!m_database.songTableOpen())
        return;
    if (clearTagPanel)
        clearTagPanel();
    // With the tag boxes empty no tag may narrow the list the next letter
    // typed shows.
    m_database.filter().clearTags();
    const int kept = recNo();
    // If the box held something else, this runs Edit1Change. If it already read "*", no signal
    // comes, and the reapply below is what puts the cleared conditions into effect.
    if (m_c.Edit1)
        m_c.Edit1->setText(QStringLiteral("*"));
    m_database.filter().BankCondition = "BankExt=\"*\"";
    reapply(m_database.filter().threeParts());
    goToRecNo(kept);
    if (m_c.ComboBox2 && m_c.Edit1)
        m_c.ComboBox2->setEnabled(m_c.Edit1->text() == QLatin1String("*"));
    if (m_c.Edit1) {
        m_c.Edit1->setFocus();
        // Position 0 is in front of the lone "*", where the next letter belongs.
        m_c.Edit1->setCursorPosition(0);
    }
}

void SongFilterHandlers::BuildBankFilterText()
{
    if (!m_c.Edit2)
        return;
    // -1 says that no folder is selected, and the item text is then empty.
    const int index = m_c.ListBox2 ? m_c.ListBox2->currentRow() : -1;
    const QString item = index >= 0 ? m_c.ListBox2->item(index)->text() : QString();
    // The songdb:: prefix is needed: without it the name would find this method and not the free
    // function.
    m_c.Edit2->setText(songdb::BuildBankFilterText(m_c.Edit1 ? m_c.Edit1->text() : QStringLiteral("*"), index, item));
}

void SongFilterHandlers::ApplySongFilter(const std::array<int, kTagSlotCount>& tagSlots, bool filterChoice)
{
    setFilter(m_database.filter().applyTags(tagSlots, filterChoice));
}

void SongFilterHandlers::ResetExtFilter()
{
    // resetExt stands first so that the reset happens even with no table open; only applying the
    // result needs the table.
    if (m_database.filter().resetExt() && m_database.songTableOpen())
        reapply(m_database.filter().fourParts());
}

// Saves filter, box text, toggle states and captions, then presses both toggles and widens the
// name filter to "*" so the view can show the wanted record. Button7Click undoes all this from the
// saved values, so everything must be saved before the first control changes.
void SongFilterHandlers::StartDetailView(int RecNo)
{
    platform::dbf::Table* t = m_database.Dbf1();
    if (!t)
        return;
    SavedDbFilter = QString::fromUtf8(t->filterText());
    if (SavedDbFilter.isEmpty())
        SavedDbFilter = QStringLiteral("\"*\""); // an open view must be told from a closed one
    SavedFilterText = m_c.Edit1 ? m_c.Edit1->text() : QStringLiteral("*");
    m_savedNewRegist = m_c.ToggleBox1 && m_c.ToggleBox1->isChecked();
    m_savedMemory = m_c.ToggleBox2 && m_c.ToggleBox2->isChecked();
    m_toggle1Caption = m_c.ToggleBox1 ? m_c.ToggleBox1->text() : QString();
    m_toggle2Caption = m_c.ToggleBox2 ? m_c.ToggleBox2->text() : QString();
    t->setFiltered(false);
    // ToggleBox2 goes first: its handler sets up the row view from ToggleBox1's state, and
    // ToggleBox1's own handler then widens the condition. A toggle already pressed emits nothing.
    if (m_c.ToggleBox2)
        m_c.ToggleBox2->setChecked(true);
    if (m_c.ToggleBox1)
        m_c.ToggleBox1->setChecked(true);
    // ToggleBox2Change ends by switching filtering on, so it has to be switched off again here.
    t->setFiltered(false);
    if (m_c.Edit1) {
        m_c.Edit1->setText(QStringLiteral("*"));
        Edit1Change(); // also when the box already read "*"
    }
    // Only now, since the filter changes above may have moved the cursor.
    goToRecNo(RecNo);
    // Both toggles read "Deactivated" while the view is open.
    for (QPushButton* toggle : {m_c.ToggleBox1, m_c.ToggleBox2}) {
        if (toggle) {
            toggle->setText(foundation::caption("Deactivated"));
            toggle->setEnabled(false);
        }
    }
    if (m_c.Button7)
        m_c.Button7->show();
    if (m_c.Edit1)
        m_c.Edit1->hide();
    for (QWidget* w : {static_cast<QWidget*>(m_c.Button5), m_c.TabControl1}) {
        if (w)
            w->setEnabled(false);
    }
}

// Closes the detail view by putting back what StartDetailView saved. The controls are released
// even when no table is open; the rest needs the table.
void SongFilterHandlers::Button7Click()
{
    hideHelp();
    platform::dbf::Table* t = m_database.Dbf1();
    if (m_c.Button7)
        m_c.Button7->hide();
    if (m_c.Edit1)
        m_c.Edit1->show();
    for (QWidget* w : {static_cast<QWidget*>(m_c.ToggleBox2), static_cast<QWidget*>(m_c.Button5), m_c.TabControl1}) {
        if (w)
            w->setEnabled(true);
    }
    if (!t)
        return;
    t->setFiltered(false);
    if (m_c.Edit1)
        m_c.Edit1->setText(SavedFilterText);
    // Restored before ToggleBox1, because releasing ToggleBox2 also releases and disables
    // ToggleBox1. For the same reason enableRowToggles runs in between, once ToggleBox2 has its
    // final state.
    if (m_c.ToggleBox2)
        m_c.ToggleBox2->setChecked(m_savedMemory);
    enableRowToggles();
    if (m_c.ToggleBox1) {
        m_c.ToggleBox1->setChecked(m_savedNewRegist);
        // Set after setChecked, whose handler writes a caption of its own; this replaces
        // "Deactivated" with the saved text.
        m_c.ToggleBox1->setText(m_toggle1Caption);
    }
    if (m_c.ToggleBox2)
        m_c.ToggleBox2->setText(m_toggle2Caption);
    // The handlers above composed their own filters; the view ends on the one it
    // replaced, tag clauses included.
    const QByteArray saved = SavedDbFilter == QLatin1String("\"*\"") ? QByteArray() : SavedDbFilter.toUtf8();
    const int kept = recNo();
    t->setFilterText(saved);
    t->setFiltered(true);
    goToRecNo(kept);
    // Emptied at the very end, as a filled value marks the view as open.
    SavedDbFilter.clear();
    if (m_c.DBGrid1)
        m_c.DBGrid1->viewport()->update();
}

} // namespace brenkolt::songdb::ui
