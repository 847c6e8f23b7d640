// The script window's file tools in "Other": analysing a voice, style or MIDI
// file into the table, "MIDI Sort" and reading an FNR file's channel.

#include "script/ui/tform16.h"

#include "foundation/ui/make_widget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace brenkolt::script::ui {

using widgets::make;

void TForm16::connectAnalysis()
{
    Button10 = make<QPushButton>(GroupBox1, "Button10", QStringLiteral("Voice/StyleOts/MIDI"));
    Button14 = make<QPushButton>(GroupBox1, "Button14", QStringLiteral("MIDI Sort"));
    Button21 = make<QPushButton>(GroupBox1, "Button21", QStringLiteral("MIDI FNR"));
    if (auto* other = qobject_cast<QGridLayout*>(GroupBox1->layout())) {
        const int row = other->rowCount();
        other->addWidget(Button10, row, 0);
        other->addWidget(Button14, row, 1);
        other->addWidget(Button21, row + 1, 0);
    }
}

void TForm16::showAnalysisControls()
{
    const ScriptControls& c = m_editor.controls;
    Button10->setEnabled(c.fileAnalysisEnabled);
    Button14->setEnabled(c.midiSortEnabled);
    Button21->setEnabled(c.fnrChannelEnabled);
}

} // namespace brenkolt::script::ui
