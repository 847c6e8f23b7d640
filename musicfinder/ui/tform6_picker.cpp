// The Music Finder window's style picker: the model choice and the list of
// that model's styles.

#include "musicfinder/ui/tform6.h"

#include "musicfinder/browsing.h"
#include "musicfinder/style_finder.h"
#include "musicfinder/style_picker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace brenkolt::musicfinder::ui {

namespace {
// Picking a model clears the search text, notes the model's catalogue column in the browsing state
// and lists its styles. That column is what CheckBox1 later uses to find the model again and
// refill the list before Edit4Change runs. Both ways set m_pickerKind to Style along with the
// list.
const char* const kNoPickerModel = "Workstation type";
} // namespace

void TForm6::connectPicker()
{
    ComboBox2->addItems(pickerModelNames());
    // Index -1 leaves no model chosen, so the edit text can show the prompt instead.
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->setEditText(QLatin1String(kNoPickerModel));
    ListBox2->setSortingEnabled(true);
    connect(ComboBox2, &QComboBox::activated, this, &TForm6::ComboBox2Change);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm6::CheckBox1Change);
}

void TForm6::ComboBox2Change(int index)
{
    if (index < 0 || index >= ComboBox2->count())
        return;
    Edit4->clear();
    const QString model = ComboBox2->itemText(index);
    {
        const QSignalBlocker quiet(ComboBox2);
        ComboBox2->setCurrentIndex(index);
        ComboBox2->setEditText(model);
    }
    const ModelCode code = modelCodeOf(model);
    if (m_links.browsing)
        m_links.browsing->PickerModel = catalogueColumn(code);
    if (Edit10)
        Edit10->setText(model);
    m_pickerKind = PickerKind::Style;
    ListBox2->clear();
    // An unknown model leaves the list empty.
    if (code != ModelCode::Unknown && m_links.styles)
        ListBox2->addItems(pickerStyleLines(*m_links.styles, code, ComboBox2->currentText()));
    if (ComboBox2->currentText() != QLatin1String(kNoPickerModel))
        Edit4->setEnabled(true);
}

void TForm6::CheckBox1Change()
{
    if (CheckBox1->isChecked())
        listPickedModelStyles();
    // Runs whether the box is on or off, and after the refill, so it meets the new list.
    Edit4Change();
}

void TForm6::listPickedModelStyles()
{
    ListBox2->clear();
    m_pickerKind = PickerKind::Style;
    const quint8 picked = m_links.browsing ? m_links.browsing->PickerModel : 0;
    // Column 0 stands for no model picked.
    if (picked == 0 || !m_links.styles)
        return;
    for (int i = 0; i < ComboBox2->count(); ++i) {
        const ModelCode code = modelCodeOf(ComboBox2->itemText(i));
        // If two entries share a column, the first one in the box wins.
        if (catalogueColumn(code) != picked)
            continue;
        {
            const QSignalBlocker quiet(ComboBox2);
            ComboBox2->setCurrentIndex(i);
            ComboBox2->setEditText(ComboBox2->itemText(i));
        }
        ListBox2->addItems(pickerStyleLines(*m_links.styles, code, ComboBox2->currentText()));
        return;
    }
}

} // namespace brenkolt::musicfinder::ui
