// The script window's file tools in "Other": analysing a voice, style or MIDI
// file into the table, "MIDI Sort" and reading an FNR file's channel.

#include "script/ui/tform16.h"

#include "capture/midi_sort.h"
#include "capture/voice_set_creator.h"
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
    connect(Button20, &QPushButton::clicked, this, &TForm16::Button20Click);
    connect(Button14, &QPushButton::clicked, this, &TForm16::Button14Click);
}

void TForm16::showAnalysisControls()
{
    const ScriptControls& c = m_editor.controls;
    Button10->setEnabled(c.fileAnalysisEnabled);
    Button14->setEnabled(c.midiSortEnabled);
    Button21->setEnabled(c.fnrChannelEnabled);
}

void TForm16::Button20Click()
{
    if (!m_services.partSettings || !m_services.voices)
        return;
    capture::VoiceSetCreator(m_editor, *m_services.partSettings, *m_services.voices).CreateVoiceSet();
    showControls();
}

void TForm16::Button14Click()
{
    capture::MidiSort(m_editor);
    showControls();
}

} // namespace brenkolt::script::ui
