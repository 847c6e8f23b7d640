// The tag panel's controls and handlers over the tag lists and slots.

#include "songdb/ui/tag_panel.h"

#include "foundation/ui/hint_display.h"
#include "foundation/ui/make_widget.h"
#include "foundation/ui/shown_caption.h"

#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "foundation/service_routines.h"
#include "songdb/cleanup_passes.h"
#include "songdb/song_database.h"
#include "foundation/captions.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace brenkolt::songdb::ui {

namespace {

using foundation::UserMessage;

// Lets the user pick up to five tags, either to filter the song list or to write them to a bank. A
// pick in a list goes through ListBox14Click and setSlot into m_slots and a slot edit; the edit's
// textChanged then runs slotEditChanged, which applies the filter and opens the next slot. m_slots
// is what the filter and the writing read, so it has to be set before the edit's text. The
// captions of BitBtn14 and BitBtn15 hold the add mode; there is no separate flag. Button17Click
// opens and closes the whole panel.
constexpr const char* kSearchTerm = "Search term";
// When the new-tag list has no selection, "Del" says so. (The key the text
// names for it already belongs to the analyser's incomplete-bank alert.)
const QString kNoNewTagChosen = QStringLiteral("2383!");

using widgets::make;

QListWidgetItem* selected(QListWidget* list)
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

// Keeps the order of the list, so an index found in the result is also the row in the list.
QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Clearing also drops the selection, so a caller that needs a row chosen must choose it
// afterwards.
void fill(QListWidget* list, const QStringList& entries)
{
    list->clear();
    list->addItems(entries);
}

} // namespace

// The box is the parent and deletes the panel with it. The box, the tag button and the new-tag
// list come from the caller; the other controls are made here. The signals are connected last, so
// that setting the first state runs no handler.
TagPanel::TagPanel(foundation::AppContext& context, SongDatabase& database, std::function<TagLists&()> lists,
                   QGroupBox* box, QWidget* listParent, QListWidget* newTagList, QPushButton* tagButton,
                   TagPanelLinks links)
    : QObject(box), m_context(context), m_database(database), m_lists(std::move(lists)), m_links(std::move(links)),
      GroupBox13(box), Button17(tagButton), ListBox15(newTagList)
{
    foundation::ui::showHint(GroupBox13, QStringLiteral("2067"), context.text(QStringLiteral("2067")));
    RadioButton4 = make<QRadioButton>(box, "RadioButton4", 8, 18, 70, 20, QStringLiteral("Filter"));
    RadioButton5 = make<QRadioButton>(box, "RadioButton5", 84, 18, 80, 20, QStringLiteral("Set Tag"));
    RadioButton4->setChecked(true);
    struct SlotControls {
        const char* button;
        const char* caption;
        const char* edit;
    };
    // The position in this array is the slot number used everywhere else. The edit names do not
    // follow it: slot 3 has Edit11 and slot 4 has Edit16.
    const SlotControls slotControls[kTagSlotCount] = {{"BitBtn10", "Tag 1", "Edit12"},
                                                      {"BitBtn11", "Tag 2", "Edit13"},
                                                      {"BitBtn12", "Tag 3", "Edit14"},
                                                      {"BitBtn13", "Tag 4", "Edit11"},
                                                      {"BitBtn16", "Tag 5", "Edit16"}};
    for (int slot = 0; slot < kTagSlotCount; ++slot) {
        // Rows are 28 pixels apart: slot 0 stands at 42 and slot 4 at 154, which ends above the
        // buttons at 186.
        const int top = 42 + slot * 28;
        m_slotButtons[size_t(slot)] = make<QPushButton>(box, slotControls[slot].button, 8, top, 56, 24,
                                                        QString::fromLatin1(slotControls[slot].caption));
        QLineEdit* edit = make<QLineEdit>(box, slotControls[slot].edit, 68, top, 175, 22);
        edit->setReadOnly(true);
        m_slotEdits[size_t(slot)] = edit;
        // Only "Tag 1" and "Tag 5" start enabled.
        m_slotButtons[size_t(slot)]->setEnabled(slot == 0 || slot == kTagSlotCount - 1);
    }
    BitBtn14 = make<QPushButton>(box, "BitBtn14", 8, 186, 65, 24, QStringLiteral("Execute"));
    BitBtn14->setEnabled(false);
    BitBtn15 = make<QPushButton>(box, "BitBtn15", 80, 186, 65, 24, QStringLiteral("Add/Del"));
    BitBtn15->setEnabled(false);
    Button18 = make<QPushButton>(box, "Button18", 150, 186, 40, 24, QStringLiteral("Del"));
    Button18->hide();
    // Lies on the same place as the two radio buttons, so one or the other is shown: this edit
    // while tags are added, the radio buttons otherwise.
    Edit15 = make<QLineEdit>(box, "Edit15", 8, 18, 235, 22);
    Edit15->hide();

    Panel4 = make<QLabel>(listParent, "Panel4", 0, 0, 200, 18, QStringLiteral("Included tags"));
    ListBox14 = make<QListWidget>(listParent, "ListBox14", 0, 18, 200, 180);
    foundation::ui::showHint(ListBox14, QStringLiteral("2105"), context.text(QStringLiteral("2105")));
    Edit19 = make<QLineEdit>(listParent, "Edit19", 0, 200, 200, 22, foundation::caption(kSearchTerm));
    foundation::ui::showHint(Edit19, QStringLiteral("2107"), context.text(QStringLiteral("2107")));
    Panel5 = make<QLabel>(listParent, "Panel5", 0, 0, 200, 18, QStringLiteral("New tags"));
    foundation::ui::showHint(ListBox15, QStringLiteral("2106"), context.text(QStringLiteral("2106")));
    Edit18 = make<QLineEdit>(listParent, "Edit18", 0, 200, 200, 22, foundation::caption(kSearchTerm));
    foundation::ui::showHint(Edit18, QStringLiteral("2108"), context.text(QStringLiteral("2108")));
    // The captions stand over the grid's first row: each hides the cells
    // behind it, as a panel does.
    for (QLabel* caption : {Panel4, Panel5}) {
        caption->setAutoFillBackground(true);
        caption->setFrameStyle(QFrame::Panel | QFrame::Raised);
    }
    foundation::ui::showHint(Button17, QStringLiteral("2018"), context.text(QStringLiteral("2018")));
    for (QWidget* w : std::initializer_list<QWidget*>{Panel4, ListBox14, Edit19, Panel5, ListBox15, Edit18})
        w->hide();

    connect(Button17, &QPushButton::clicked, this, &TagPanel::Button17Click);
    // This array and the next must keep the slot order of slotControls, or a button or edit would
    // act on another slot.
    void (TagPanel::*slotClicks[kTagSlotCount])() = {&TagPanel::BitBtn10Click, &TagPanel::BitBtn11Click,
                                                     &TagPanel::BitBtn12Click, &TagPanel::BitBtn13Click,
                                                     &TagPanel::BitBtn16Click};
    void (TagPanel::*editChanges[kTagSlotCount])() = {&TagPanel::Edit12Change, &TagPanel::Edit13Change,
                                                      &TagPanel::Edit14Change, &TagPanel::Edit11Change,
                                                      &TagPanel::Edit16Change};
    for (int slot = 0; slot < kTagSlotCount; ++slot) {
        connect(m_slotButtons[size_t(slot)], &QPushButton::clicked, this, slotClicks[slot]);
        connect(m_slotEdits[size_t(slot)], &QLineEdit::textChanged, this, editChanges[slot]);
    }
    // textEdited reports typing alone. Putting "Search term" into the edit or clearing it by
    // program therefore starts no search.
    connect(Edit19, &QLineEdit::textEdited, this, &TagPanel::Edit19Change);
    connect(Edit18, &QLineEdit::textEdited, this, &TagPanel::Edit18Change);
    // A click into a search edit starts a new search.
    Edit19->installEventFilter(this);
    Edit18->installEventFilter(this);
    connect(ListBox14, &QListWidget::itemClicked, this, &TagPanel::ListBox14Click);
    connect(ListBox15, &QListWidget::itemClicked, this, &TagPanel::ListBox15Click);
    connect(BitBtn14, &QPushButton::clicked, this, &TagPanel::BitBtn14Click);
    connect(BitBtn15, &QPushButton::clicked, this, &TagPanel::BitBtn15Click);
    connect(Button18, &QPushButton::clicked, this, &TagPanel::Button18Click);
    // toggled also comes when a button goes off. "Filter" acts on going on, while
    // RadioButton5Change handles both directions.
    connect(RadioButton4, &QRadioButton::toggled, this, [this](bool on) {
        if (m_links.hideStatusHelp)
            m_links.hideStatusHelp();
        if (on)
            RadioButton4Change();
    });
    connect(RadioButton5, &QRadioButton::toggled, this, [this] {
        if (m_links.hideStatusHelp)
            m_links.hideStatusHelp();
        RadioButton5Change();
    });
}

bool TagPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Edit19)
            Edit19Click();
        else if (watched == Edit18)
            Edit18Click();
    }
    // The press is passed on, so the edit still takes the focus and places its cursor.
    return QObject::eventFilter(watched, event);
}

// isHidden tells of the box's own state, so the panel also counts as open while a window around it
// is not shown.
bool TagPanel::isOpen() const
{
    return GroupBox13->isVisible() || !GroupBox13->isHidden();
}

bool TagPanel::setTagChosen() const
{
    return isOpen() && RadioButton5->isChecked();
}

// Drops empty messages, so results of the list routines can be passed in without a check.
void TagPanel::tell(const UserMessage& message)
{
    if (!message.isEmpty())
        m_context.messages.show(GroupBox13->window(), message);
}

void TagPanel::quietNote(const UserMessage& message)
{
    m_context.messages.ShowTimedNoteQuiet(GroupBox13->window(), m_context.messages.messageText(message),
                                          m_context.settings.colours.ColorInfoBackgr, foundation::kColourBlack, 2000);
}

// Hands over all slots at once. The second value is true in "Filter" and false in "Set Tag".
void TagPanel::applyFilter()
{
    if (m_links.applySongFilter)
        m_links.applySongFilter(m_slots.tagSlots, RadioButton4->isChecked());
}

void TagPanel::showLists(const UserMessage& message)
{
    fill(ListBox14, lists().tags);
    fill(ListBox15, lists().newTags);
    tell(message);
}

// One button for both ways: an open panel is closed and the method returns, a closed one is
// loaded, laid out and shown. Without a song table neither happens.
void TagPanel::Button17Click()
{
    if (m_links.hideStatusHelp)
        m_links.hideStatusHelp();
    if (!m_database.Dbf1())
        return;
    if (isOpen()) {
        // With the bank name gone, the first slot's button in "Set Tag" gives an alert until a
        // bank is named again.
        if (m_links.tagBankName)
            m_links.tagBankName().clear();
        for (QWidget* w : std::initializer_list<QWidget*>{GroupBox13, ListBox14, Panel4, Panel5, ListBox15, Edit19,
                                                          Edit18})
            w->hide();
        Button17->setStyleSheet(QString());
        // Back in "Filter" with no tags: a closed panel must not leave its
        // tags narrowing the song list unseen.
        if (RadioButton4->isChecked())
            RadioButton4Change();
        else
            RadioButton4->setChecked(true);
        if (m_links.enableMainButtons)
            m_links.enableMainButtons(true);
        return;
    }
    if (m_links.enableMainButtons)
        m_links.enableMainButtons(false);
    TagLists& tags = lists();
    // Both questions are asked before anything is loaded, because the song filter must be cleared
    // while the old tag numbers still hold. Lists that already have entries are not read again.
    const bool loadNewTags = tags.newTags.isEmpty();
    const bool loadTags = tags.tags.isEmpty();
    // Lists read anew may number the tags otherwise: no name pattern and no
    // tag of before may narrow the songs ("Clear filter" also empties the slots).
    if ((loadNewTags || loadTags) && m_links.clearSongFilter)
        m_links.clearSongFilter();
    if (loadNewTags)
        tell(tags.LoadNewTagList());
    if (loadTags)
        tell(tags.LoadTagList());
    tell(tags.LimitNewTagList());
    showLists();
    // The panel may have been closed in the middle of adding. EndAddTagMode hides the lists, so it
    // has to run before they are shown further down.
    if (BitBtn15->text() == foundation::caption("Cancel"))
        EndAddTagMode();
    if (m_links.closeInfoEditor)
        m_links.closeInfoEditor();
    Edit19->setText(foundation::caption(kSearchTerm));
    Edit18->setText(foundation::caption(kSearchTerm));
    RadioButton4->setChecked(true);
    // The two modes and the buttons under the slots side by side, each as
    // wide as its caption in the shown language ("Tag setzen", "Ausführen"),
    // never narrower than made.
    const auto fitRow = [](std::initializer_list<QAbstractButton*> row) {
        // left is the first free place for the next button. If the one at 8 grows from 70 to 100
        // pixels, its right edge is 107 and left becomes 113, so its neighbour moves from 84 to
        // 113. At 70 pixels left would be 84 at most, and the neighbour stays.
        int left = (*row.begin())->x();
        for (QAbstractButton* button : row) {
            const int width = std::max(button->width(), button->sizeHint().width());
            button->setGeometry(std::max(left, button->x()), button->y(), width, button->height());
            left = button->geometry().right() + 6;
        }
    };
    fitRow({RadioButton4, RadioButton5});
    fitRow({BitBtn14, BitBtn15, Button18});

    GroupBox13->show();
    GroupBox13->raise();
    const QRect grid = m_links.gridRows ? m_links.gridRows() : QRect(5, 90, 828, 350);
    const int listWidth = 200;
    // Under the grid's column titles, which stay readable.
    const int headerTop = grid.top();
    // Both lists at the grid's right end: the columns a song is picked by
    // (REG, memory, BANK, sub-folder) stay in sight on the left.
    const int listLeft = grid.right() + 1 - 4 - 2 * listWidth;
    // Each list is stacked from the top: caption 18 high, list 240, then the search edit. From a
    // top of 90 the list starts at 108 and the edit at 348.
    Panel4->setGeometry(listLeft, headerTop, listWidth, 18);
    ListBox14->setGeometry(listLeft, headerTop + 18, listWidth, 240);
    Edit19->setGeometry(listLeft, ListBox14->geometry().bottom() + 1, listWidth, 22);
    Panel5->setGeometry(Panel4->geometry().right() + 1, headerTop, listWidth, 18);
    ListBox15->setGeometry(Panel5->x(), headerTop + 18, listWidth, ListBox14->height());
    Edit18->setGeometry(Panel5->x(), ListBox15->geometry().bottom() + 1, listWidth, 22);
    for (QWidget* w : std::initializer_list<QWidget*>{Panel4, ListBox14, Edit19}) {
        w->show();
        w->raise();
    }
    // The new tags belong to "Set Tag"; ShowTagLists brings them up there.
    for (QWidget* w : std::initializer_list<QWidget*>{Panel5, ListBox15, Edit18})
        w->hide();
    // A slot can be used once the one before it holds a text. The first slot is left out because
    // nothing comes before it.
    for (int slot = 1; slot < kTagSlotCount; ++slot)
        m_slotButtons[size_t(slot)]->setEnabled(!m_slotEdits[size_t(slot - 1)]->text().trimmed().isEmpty());
    Button17->setStyleSheet(QStringLiteral("color: #FF0000"));
}

// Shows the known tags, and the new ones when there are some and "Set Tag" is chosen. Both
// selections are dropped, so that a later action does not work on an old choice.
void TagPanel::ShowTagLists()
{
    ListBox14->show();
    Panel4->show();
    if (ListBox15->count() > 0 && RadioButton5->isChecked()) {
        for (QWidget* w : std::initializer_list<QWidget*>{ListBox15, Panel5, Edit18}) {
            w->show();
            w->raise();
        }
    }
    ListBox14->clearSelection();
    ListBox15->clearSelection();
}

// Undoes what BitBtn15Click set up, including the width of BitBtn14, which was cut to 34 for
// "Add". The captions put back here are what the handlers test to see that the add mode is over.
void TagPanel::EndAddTagMode()
{
    Edit15->hide();
    RadioButton4->show();
    RadioButton5->show();
    BitBtn15->setText(foundation::caption("Add/Del"));
    BitBtn14->setText(foundation::caption("Execute"));
    BitBtn14->resize(65, BitBtn14->height());
    for (QWidget* w : std::initializer_list<QWidget*>{Button18, ListBox14, ListBox15, Panel4, Panel5})
        w->hide();
}

void TagPanel::ClearTagSlots()
{
    // The slots go first, so that the edits' changes filter nothing.
    m_slots.clearAll();
    for (QLineEdit* edit : m_slotEdits)
        edit->clear();
    // Has to follow the clearing of the edits: slotEditChanged opens the last slot whenever the
    // fourth edit changes, which would undo this.
    for (int slot = 1; slot < kTagSlotCount; ++slot)
        m_slotButtons[size_t(slot)]->setEnabled(false);
}

// Applies no filter itself; the caller that resets the filter has to do that.
void TagPanel::clearForFilterReset()
{
    ClearTagSlots();
    for (QWidget* w : std::initializer_list<QWidget*>{ListBox14, ListBox15, Panel4, Panel5})
        w->hide();
}

// Hidden parts are left alone. Each caption and search edit goes with its list, so the visibility
// of the list decides for the group.
void TagPanel::raiseOverGrid()
{
    if (!GroupBox13->isHidden())
        GroupBox13->raise();
    if (!ListBox14->isHidden()) {
        for (QWidget* w : std::initializer_list<QWidget*>{ListBox14, Panel4, Edit19})
            w->raise();
    }
    if (!ListBox15->isHidden()) {
        for (QWidget* w : std::initializer_list<QWidget*>{ListBox15, Panel5, Edit18})
            w->raise();
    }
}

// The number is stored before the text because setText runs slotEditChanged at once, and that
// reads the number to decide whether to filter.
void TagPanel::setSlot(int slot, int value, const QString& text)
{
    m_slots.tagSlots[size_t(slot)] = value;
    m_slots.texts[size_t(slot)] = text;
    m_slotEdits[size_t(slot)]->setText(text);
}

void TagPanel::clearSlotButton(int slot)
{
    if (m_links.hideStatusHelp)
        m_links.hideStatusHelp();
    // In "Set Tag" the first slot needs a bank to write to. A missing link counts like an empty
    // name, and the slot then keeps its tag.
    if (slot == 0 && RadioButton5->isChecked() && (!m_links.tagBankName || m_links.tagBankName().isEmpty())) {
        tell(UserMessage::alert(QStringLiteral("2294")));
        return;
    }
    ShowTagLists();
    // The slot is emptied before its edit, so the edit's change meets no tag; the filter is then
    // applied once, below.
    m_slots.clearSlot(slot);
    m_slotEdits[size_t(slot)]->clear();
    applyFilter();
}

// Slot numbers are one lower than the button captions: "Tag 1" is slot 0.
void TagPanel::BitBtn10Click() { clearSlotButton(0); }
void TagPanel::BitBtn11Click() { clearSlotButton(1); }
void TagPanel::BitBtn12Click() { clearSlotButton(2); }
void TagPanel::BitBtn13Click() { clearSlotButton(3); }
void TagPanel::BitBtn16Click() { clearSlotButton(4); }

// The edits are read-only, so this runs when the program changes a text, and it copies that text
// into the slots. Buttons are opened here but not closed.
void TagPanel::slotEditChanged(int slot)
{
    m_slots.texts[size_t(slot)] = m_slotEdits[size_t(slot)]->text();
    const bool tagged = m_slots.tagSlots[size_t(slot)] != kNoTag;
    if (tagged)
        applyFilter();
    // Slot 4 opens slot 5 in every case; slot 5 has none after it.
    const int next = std::min(slot + 1, kTagSlotCount - 1);
    if (tagged || slot == 3)
        m_slotButtons[size_t(next)]->setEnabled(true);
}

// Edit11 comes fourth and Edit16 fifth, in the order of the connections.
void TagPanel::Edit12Change() { slotEditChanged(0); }
void TagPanel::Edit13Change() { slotEditChanged(1); }
void TagPanel::Edit14Change() { slotEditChanged(2); }
void TagPanel::Edit11Change() { slotEditChanged(3); }
void TagPanel::Edit16Change() { slotEditChanged(4); }

// Moves the selection to the found tag without picking it: setCurrentRow emits no itemClicked, so
// a slot is filled when the user clicks. With no match the selection stays.
void TagPanel::Edit19Change()
{
    const QString text = Edit19->text();
    if (text.isEmpty())
        return;
    const int found = foundation::FindListItem(texts(ListBox14), text);
    if (found >= 0)
        ListBox14->setCurrentRow(found);
}

void TagPanel::Edit19Click()
{
    Edit19->clear();
}

// Works like Edit19Change for the new tags. While tags are being added, the row found here is also
// the one "Del" removes.
void TagPanel::Edit18Change()
{
    const QString text = Edit18->text();
    if (text.isEmpty())
        return;
    const int found = foundation::FindListItem(texts(ListBox15), text);
    if (found >= 0)
        ListBox15->setCurrentRow(found);
}

void TagPanel::Edit18Click()
{
    Edit18->clear();
}

// Also called by ListBox15Click after moving a tag, so it goes by the selection and not by a
// clicked item.
void TagPanel::ListBox14Click()
{
    if (m_links.hideStatusHelp)
        m_links.hideStatusHelp();
    QListWidgetItem* item = selected(ListBox14);
    if (!item)
        return;
    const QString entry = item->text();
    // pick works on a copy, so that the real slot changes through setSlot, where number, text and
    // edit change together. The place for the next pick is carried over even when no slot took the
    // tag.
    TagPanelSlots trial = m_slots;
    const int slot = trial.pick(entry);
    m_slots.nextTagSlot = trial.nextTagSlot;
    if (slot >= 0)
        setSlot(slot, trial.tagSlots[size_t(slot)], trial.texts[size_t(slot)]);
}

// Moves a new tag to the known tags and then picks it, as if it had been clicked there. Nothing
// moves once the known tags number more than kMaxTagListEntries.
void TagPanel::ListBox15Click()
{
    if (m_links.hideStatusHelp)
        m_links.hideStatusHelp();
    TagLists& tags = lists();
    QListWidgetItem* item = selected(ListBox15);
    if (!item || tags.tags.size() > kMaxTagListEntries)
        return;
    // While new tags are added and deleted, a click only chooses the one "Del" removes.
    if (BitBtn15->text() == foundation::caption("Cancel")) {
        tell({QStringLiteral("2106!"), {}, {}, {}, UserMessage::Kind::TimedNote});
        return;
    }
    const int index = tags.newTags.indexOf(item->text());
    foundation::UserMessage failure;
    const int moved = tags.moveNewTag(index, &failure);
    tell(failure);
    if (moved < 0)
        return;
    tell(tags.SaveNewTagList());
    // The lists are refilled before the row is set: moved counts in the new list, and filling
    // would drop a selection made earlier.
    showLists();
    if (ListBox15->count() == 0) {
        ListBox15->hide();
        Panel5->hide();
    }
    ListBox14->setCurrentRow(moved);
    ListBox14Click();
}

// Switches the add mode on and off. Any caption other than "Add/Del" means that the mode is on, so
// the caption must be set and compared through the same foundation::caption text.
void TagPanel::BitBtn15Click()
{
    if (m_links.hideStatusHelp)
        m_links.hideStatusHelp();
    if (BitBtn15->text() != foundation::caption("Add/Del")) {
        EndAddTagMode();
        return;
    }
    ShowTagLists();
    RadioButton4->hide();
    RadioButton5->hide();
    Edit15->show();
    BitBtn15->setText(foundation::caption("Cancel"));
    BitBtn14->setText(foundation::caption("Add"));
    BitBtn14->resize(34, BitBtn14->height());
    Button18->show();
}

// Does two jobs by its caption. In the add mode it takes the text of Edit15 as a new tag;
// otherwise it writes the slots to the bank and then to the song record.
void TagPanel::BitBtn14Click()
{
    if (BitBtn14->text() != foundation::caption("Execute")) {
        TagLists& tags = lists();
        const TagLists::AddOutcome added = tags.addNewTag(Edit15->text());
        // A refused tag stays in the edit, so that the user can correct it.
        if (!added.added) {
            tell(added.message);
            return;
        }
        showLists();
        // The list may have been hidden because it was empty; it has an entry to show now.
        ListBox15->show();
        Panel5->show();
        Edit15->clear();
        tell(added.message);
        return;
    }
    std::array<QString, kTagSlotCount> tagTexts;
    for (int slot = 0; slot < kTagSlotCount; ++slot)
        tagTexts[size_t(slot)] = m_slotEdits[size_t(slot)]->text().trimmed();
    // Checked before anything is written: without the link or with a blank file name neither the
    // bank nor the record changes.
    if (!m_links.infoFileName || m_links.infoFileName().trimmed().isEmpty()) {
        tell(UserMessage::alert(QStringLiteral("2295")));
        return;
    }
    const foundation::SetupValues& setup = m_context.settings.setup;
    // Made for each run from the settings, so a changed folder counts from the next click.
    const OldTagFiles oldTags(setup.bankFolder, oldTagFolder(m_context.settings));
    const QString bank = m_links.tagBankName ? m_links.tagBankName() : QString();
    // The bank comes before the table. When writing it fails, the method returns and the record
    // keeps its old tags, so the table does not show tags the bank did not get.
    const BankTagsWritten written = WriteBankTags(bank, tagTexts, m_slots.tagSlots, oldTags);
    if (written.kind == BankTagsWritten::Kind::Failed) {
        tell(written.message);
        return;
    }
    if (!written.recordToWrite())
        return;
    if (platform::dbf::Table* songs = m_database.Dbf1())
        WriteRecordTags(*songs, m_slots.tagSlots);
    quietNote(written.message);
}

void TagPanel::Button18Click()
{
    if (m_links.hideStatusHelp)
        m_links.hideStatusHelp();
    QListWidgetItem* item = selected(ListBox15);
    if (!item) {
        tell({kNoNewTagChosen, {}, {}, {}, UserMessage::Kind::TimedNote});
        return;
    }
    TagLists& tags = lists();
    tags.newTags.removeOne(item->text());
    // Deleting the item also takes it out of the list widget, so no refill is needed. Its text has
    // to be read before that.
    delete item;
    tell(tags.SaveNewTagList());
}

// Runs when "Filter" is switched on and when the panel closes in that mode. The slots are emptied
// before the filter is applied, so the song list is no longer narrowed by tags.
void TagPanel::RadioButton4Change()
{
    GroupBox13->setTitle(foundation::caption("Tag search"));
    ClearTagSlots();
    applyFilter();
    for (QWidget* w : std::initializer_list<QWidget*>{ListBox15, Panel5, Edit18})
        w->hide();
}

// Going on starts with empty slots and opens the two buttons for writing and adding. Going off
// just locks them; clearing and filtering are then left to RadioButton4Change.
void TagPanel::RadioButton5Change()
{
    if (RadioButton5->isChecked()) {
        ClearTagSlots();
        BitBtn14->setEnabled(true);
        BitBtn15->setEnabled(true);
        applyFilter();
        ShowTagLists();
        tell(UserMessage::note(QStringLiteral("2230")));
    } else {
        BitBtn14->setEnabled(false);
        BitBtn15->setEnabled(false);
    }
}

// Fills the slots from a bank's stored tags. The tag numbers are looked up against the known tags,
// so those must be loaded first.
void TagPanel::ReadBankTags(const QString& bankFile)
{
    const foundation::SetupValues& setup = m_context.settings.setup;
    const OldTagFiles oldTags(setup.bankFolder, oldTagFolder(m_context.settings));
    // The namespace is needed because this method has the same name and would hide the free
    // function.
    const BankTagsRead read = songdb::ReadBankTags(bankFile, lists().tags, oldTags);
    for (QLineEdit* edit : m_slotEdits)
        edit->clear();
    m_slots.tagSlots.fill(kTagSlotUnused);
    m_slots.texts = {};
    GroupBox13->setTitle(foundation::ui::captionShownAsWritten(read.caption));
    for (int slot = 0; slot < kTagSlotCount; ++slot) {
        // A slot without a text keeps kTagSlotUnused. The others go through setSlot, so filter and
        // buttons follow as after a pick.
        if (!read.texts[size_t(slot)].isEmpty())
            setSlot(slot, read.tagSlots[size_t(slot)], read.texts[size_t(slot)]);
    }
}

} // namespace brenkolt::songdb::ui
