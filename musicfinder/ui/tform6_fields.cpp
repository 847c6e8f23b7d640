// The Music Finder editor's fields: the title shaped while it is typed, the
// pickers of the workstation, the sections and the style, the style search
// and what a picked item puts into the panel.

#include "musicfinder/ui/tform6.h"

#include "bank/keyboard_models.h"
#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "musicfinder/browsing.h"
#include "musicfinder/style_picker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace brenkolt::musicfinder::ui {

namespace {
// Several panel fields share one list, ListBox2. A click on such a field closes what is open and
// calls openPicker, which fills the list and records its kind in m_pickerKind; ListBox2Click later
// reads that kind to decide where the clicked item goes. Styles take a second step: the model is
// kept in browsing->PickerModel, fillStyleList loads that model's styles, and typing in Edit4
// searches or refills them. A workstation pick can turn the open list straight into a style list.
const char* const kNoModelChosen = "Workstation type";
// The search scrolls a found style up until this many items show below it.
constexpr int kItemsBelowFound = 4;
} // namespace

void TForm6::ClosePickers()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ListBox2, Button9, ComboBox2, Edit4, CheckBox1, Memo1, Button10})
        w->hide();
}

void TForm6::openPicker(PickerKind kind, const QStringList& items)
{
    // The sections and models keep the order they are offered in; from the
    // first of them on, the style list does too.
    if (kind != PickerKind::Style)
        ListBox2->setSortingEnabled(false);
    ListBox2->clear();
    ListBox2->setGeometry(ListBox2->x(), GroupBox2->y() + 76, pickerWidth(kind), ListBox2->height());
    ListBox2->addItems(items);
    m_pickerKind = kind;
    OpenStylePicker();
    ListBox2->raise();
    Button9->raise();
}

// Model 0 means no known workstation and leaves an empty list that still counts as a style list.
// The text of ComboBox2 goes into the lookup as well, so callers set that box to the model before
// they call this.
void TForm6::fillStyleList(quint8 model, const QString& nameContains)
{
    ListBox2->clear();
    m_pickerKind = PickerKind::Style;
    if (model == 0 || !m_links.styles)
        return;
    ListBox2->addItems(pickerStyleLines(*m_links.styles, ModelCode(model), ComboBox2->currentText(), nameContains));
}

// --- The title

void TForm6::Edit5Change()
{
    const TitleNormalisation n = normaliseTitle(Edit5->text(), Edit5->cursorPosition());
    if (!n.changed)
        return;
    // setText emits textChanged while it runs, so the flag marks the change as the program's own
    // rather than typing.
    m_settingTitle = true;
    Edit5->setText(n.text);
    m_settingTitle = false;
    // setText leaves the cursor at the end; without this, a correction in the middle of a title
    // would throw the typist out of place.
    Edit5->setCursorPosition(n.caret);
}

void TForm6::Edit5Click()
{
    ClosePickers();
}

void TForm6::Edit5MouseDown(Qt::MouseButton button)
{
    // A right click replaces the whole title with the copied one, whatever the field held.
    if (button == Qt::RightButton && m_links.browsing)
        Edit5->setText(m_links.browsing->CopiedTitle);
}

void TForm6::Edit5Exit()
{
    // A title without a style yet leads on to the style list.
    if (!editing() || Edit5->text().isEmpty() || !Edit6->text().trimmed().isEmpty())
        return;
    Edit6Click();
    Edit6->setFocus();
}

// --- The simple fields

void TForm6::Edit7Click()
{
    ClosePickers();
}

void TForm6::Edit11Click()
{
    ClosePickers();
    if (Edit11->text() == QLatin1String(kDefaultManufacturer))
        Edit11->clear();
}

void TForm6::Edit10Click()
{
    if (Edit10->text() == QLatin1String(kSectionNotSet))
        Edit10->clear();
    ClosePickers();
    openPicker(PickerKind::Workstation, workstationPickerItems());
}

void TForm6::Edit8Click()
{
    ClosePickers();
    if (Edit8->text() == QLatin1String(kSectionNotSet))
        Edit8->clear();
    openPicker(PickerKind::Intro, introPickerItems());
}

void TForm6::Edit9Click()
{
    ClosePickers();
    if (Edit9->text() == QLatin1String(kSectionNotSet))
        Edit9->clear();
    openPicker(PickerKind::Main, mainPickerItems());
}

// --- The style list

void TForm6::Edit6Click()
{
    if (!m_links.browsing)
        return;
    ClosePickers();
    // An empty workstation field borrows the model shown in ComboBox2, unless the box still shows
    // its prompt, which names no model.
    if (Edit10->text().trimmed().isEmpty() && ComboBox2->currentText() != QLatin1String(kNoModelChosen))
        Edit10->setText(ComboBox2->currentText());
    const quint8 model = bank::NormalizeModelName(Edit10->text());
    m_links.browsing->PickerModel = model;
    // Opened empty on purpose: openPicker clears the list, so the styles can only be filled in
    // afterwards. With an unknown model the picker stays open and empty.
    openPicker(PickerKind::Style, {});
    if (model != 0) {
        {
            const QSignalBlocker quiet(ComboBox2);
            // Model numbers start at 1 and the box's rows at 0, so model 3 selects row 2. The
            // blocker keeps this from being signalled as a choice by the user.
            ComboBox2->setCurrentIndex(model - 1);
            ComboBox2->setEditText(ComboBox2->itemText(model - 1));
        }
        fillStyleList(model);
        Edit4->setEnabled(true);
    }
}

void TForm6::Edit4Change()
{
    if (!m_links.browsing)
        return;
    const QString search = Edit4->text();
    // Ticked, the search moves through the list as it stands; unticked, it refills the list with
    // matching styles only.
    if (CheckBox1->isChecked()) {
        QStringList items;
        for (int n = 0; n < ListBox2->count(); ++n)
            items << ListBox2->item(n)->text();
        const int found = findStyleItem(items, search);
        if (found < 0)
            return;
        ListBox2->setCurrentRow(found);
        // setCurrentRow already brings the row into view; this adds context below it. In a list of
        // 20, row 10 is found and row 14 is put at the bottom edge, so four more styles show. Rows
        // 0 to 4 and the last five are left to setCurrentRow.
        if (found > kItemsBelowFound && found < ListBox2->count() - 1 - kItemsBelowFound)
            ListBox2->scrollToItem(ListBox2->item(found + kItemsBelowFound), QAbstractItemView::PositionAtBottom);
    } else if (!search.isEmpty()) {
        fillStyleList(m_links.browsing->PickerModel, search);
    } else if (ListBox2->currentRow() < 0) {
        // An emptied search brings back the model's full list, but not while a row is current,
        // since refilling would lose that selection.
        fillStyleList(m_links.browsing->PickerModel);
    }
}

// Cases that break have finished the pick: the search is emptied and the picker closed. Cases that
// return leave the list open or had nothing to do.
void TForm6::ListBox2Click(int row)
{
    if (row < 0 || row >= ListBox2->count() || !m_links.browsing)
        return;
    MusicFinderBrowsing& b = *m_links.browsing;
    const QString item = ListBox2->item(row)->text();
    switch (m_pickerKind) {
    case PickerKind::Main:
        Edit9->setText(pickedMain(item));
        break;
    case PickerKind::Intro:
        Edit8->setText(item);
        break;
    case PickerKind::Workstation: {
        const QString workstation = pickedWorkstation(item);
        Edit10->setText(workstation);
        b.PickerModel = bank::NormalizeModelName(workstation);
        const bool styleThere = m_links.finder
                                && !m_links.finder->FindStyleForModel(Edit6->text().trimmed(), ModelCode(b.PickerModel))
                                        .isEmpty();
        if (b.PickerModel != 0 && !styleThere) {
            // The style in the panel is not on this model: its styles are offered.
            {
                const QSignalBlocker quiet(ComboBox2);
                ComboBox2->setCurrentIndex(b.PickerModel - 1);
                ComboBox2->setEditText(ComboBox2->itemText(b.PickerModel - 1));
            }
            ListBox2->resize(pickerWidth(PickerKind::Style), ListBox2->height());
            placePickerExit();
            // This also changes m_pickerKind to Style, so the next click in the same list is taken
            // as a style and not as a workstation.
            fillStyleList(b.PickerModel);
            Edit4->setEnabled(true);
            return;
        }
        break;
    }
    case PickerKind::Style: {
        if (!m_links.finder)
            return;
        const StylePick pick = pickStyle(item, *m_links.finder);
        b.PickerModel = pick.model;
        Edit6->setText(pick.style);
        if (pick.model == 0) {
            if (m_links.context)
                m_links.context->messages.ShowAlert(this, m_links.context->text(QStringLiteral("7214")));
            // Leaves before m_edit is touched, and the list stays open for another pick.
            return;
        }
        m_edit.styleCode = pick.code;
        m_edit.styleGroup = pick.group;
        Edit10->setText(pick.workstation);
        if (Edit7->text().isEmpty())
            Edit7->setFocus();
        break;
    }
    case PickerKind::None:
        return;
    }
    {
        // Clearing the search unblocked would announce a text change, and Edit4Change answers one
        // by refilling the list that is about to close.
        const QSignalBlocker quiet(Edit4);
        Edit4->clear();
    }
    m_pickerKind = PickerKind::None;
    CloseStylePicker();
}

} // namespace brenkolt::musicfinder::ui
