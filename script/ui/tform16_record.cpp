// The script window's recorder settings in "Record setting": "Import Log."
// writes every received message to MidiImportLog.txt, "No Split/Tempo"
// keeps the style's split point and tempo messages out of the recording.

#include "script/ui/tform16.h"

#include "foundation/ui/make_widget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include <utility>

namespace brenkolt::script::ui {

void TForm16::connectRecordSettings()
{
    auto* setting = findChild<QGroupBox*>(QStringLiteral("Setting"));
    auto* layout = setting ? qobject_cast<QGridLayout*>(setting->layout()) : nullptr;
    QWidget* parent = setting ? static_cast<QWidget*>(setting) : this;
    CheckBox3 = widgets::make<QCheckBox>(parent, "CheckBox3", QStringLiteral("Import Log."));
    CheckBox4 = widgets::make<QCheckBox>(parent, "CheckBox4", QStringLiteral("No Split/Tempo"));
    if (layout) {
        const int row = layout->rowCount();
        layout->addWidget(CheckBox3, row, 0);
        layout->addWidget(CheckBox4, row, 1);
    }
    ScriptControls& c = m_editor.controls;
    for (auto [box, state] : {std::pair{CheckBox3, &c.importLog}, std::pair{CheckBox4, &c.noSplitTempo}}) {
        connect(box, &QAbstractButton::toggled, this, [this, state](bool on) {
            if (!m_showing)
                state->checked = on;
        });
    }
    showRecordSettings();
}

void TForm16::showRecordSettings()
{
    const ScriptControls& c = m_editor.controls;
    const bool wasShowing = m_showing;
    m_showing = true;
    for (auto [box, state] : {std::pair{CheckBox3, &c.importLog}, std::pair{CheckBox4, &c.noSplitTempo}}) {
        box->setChecked(state->checked);
        box->setEnabled(state->enabled);
    }
    m_showing = wasShowing;
}

} // namespace brenkolt::script::ui
