// The script window's file tools in "Other": analysing a voice, style or MIDI
// file into the table, "MIDI Sort" and reading an FNR file's channel.

#include "script/ui/tform16.h"

#include "capture/file_analysis.h"
#include "capture/fnr_channel.h"
#include "capture/midi_recorder.h"
#include "capture/midi_sort.h"
#include "capture/voice_set_creator.h"
#include "foundation/program_dir.h"
#include "foundation/ui/make_widget.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace brenkolt::script::ui {

using widgets::make;

namespace {

// The analysis asks the window; a choice that could not be shown counts as
// the initial one, which is "Exit" for a style.
class WindowVoicePartChooser final : public capture::VoicePartChooser {
public:
    explicit WindowVoicePartChooser(TForm16& form) : m_form(form) {}
    quint8 ShowVoicePartDialog(quint32 dialogColour, quint32 textColour, quint8 initialChoice,
                               const QStringList& captions) override
    {
        // VoicePartChoice is read only after the window reports success. On failure initialChoice
        // goes back, so the analysis can't tell a dialog that wasn't shown from a user who kept
        // the first choice.
        if (!m_form.ShowVoicePartDialog(dialogColour, textColour, initialChoice, captions))
            return initialChoice;
        return m_form.VoicePartChoice;
    }

private:
    TForm16& m_form;
};

} // namespace

// Adds three buttons to the grid of GroupBox1 and wires them. Button20 is only connected here, so
// it has to exist before this call, as does GroupBox1.
void TForm16::connectAnalysis()
{
    Button10 = make<QPushButton>(GroupBox1, "Button10", QStringLiteral("Voice/StyleOts/MIDI"));
    Button14 = make<QPushButton>(GroupBox1, "Button14", QStringLiteral("MIDI Sort"));
    Button21 = make<QPushButton>(GroupBox1, "Button21", QStringLiteral("MIDI FNR"));
    if (auto* other = qobject_cast<QGridLayout*>(GroupBox1->layout())) {
        // The row is read once, because rowCount() grows with the first addWidget. With 4 rows
        // present, the first two buttons share row 4 and the third goes to row 5.
        const int row = other->rowCount();
        other->addWidget(Button10, row, 0);
        other->addWidget(Button14, row, 1);
        other->addWidget(Button21, row + 1, 0);
    }
    connect(Button10, &QPushButton::clicked, this, &TForm16::Button10Click);
    connect(Button21, &QPushButton::clicked, this, &TForm16::Button21Click);
    connect(Button20, &QPushButton::clicked, this, &TForm16::Button20Click);
    connect(Button14, &QPushButton::clicked, this, &TForm16::Button14Click);
}

void TForm16::Button10Click()
{
    const QString programDir = QDir::fromNativeSeparators(foundation::GetProgramDir());
    // Declared outside the branch so that a recorder made just for this run lives until run() has
    // returned. It stays empty when the window already has m_recorder.
    std::unique_ptr<capture::MidiRecorder> own;
    capture::MidiRecorder* recorder = m_recorder;
    if (!recorder) {
        own = std::make_unique<capture::MidiRecorder>(m_editor, programDir);
        recorder = own.get();
    }
    WindowVoicePartChooser chooser(*this);
    capture::FileAnalysis(m_editor, *recorder, chooser, programDir).run();
}

void TForm16::Button21Click() { capture::ShowFnrMidiChannel(m_editor); }

// Needs the buttons made by connectAnalysis, since the pointers are used without a check.
void TForm16::showAnalysisControls()
{
    const ScriptControls& c = m_editor.controls;
    Button10->setEnabled(c.fileAnalysisEnabled);
    Button14->setEnabled(c.midiSortEnabled);
    Button21->setEnabled(c.fnrChannelEnabled);
}

void TForm16::Button20Click()
{
    // Both services are dereferenced below, so the click does nothing unless both are set.
    if (!m_services.partSettings || !m_services.voices)
        return;
    capture::VoiceSetCreator(m_editor, *m_services.partSettings, *m_services.voices).CreateVoiceSet();
    // The tool was handed the editor, so the widgets are brought back in line with the editor's
    // state afterwards.
    showControls();
}

void TForm16::Button14Click()
{
    capture::MidiSort(m_editor);
    showControls();
}

} // namespace brenkolt::script::ui
