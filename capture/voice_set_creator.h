#pragma once
// "Create OTS": turns an analysed one-touch setting, MIDI file or voice file
// in the script table into a voice-set script for the keyboard in use, and
// proposes its file name from the voice catalogue and the keyboard octave.

#include <QString>

#include <array>
#include <optional>

namespace brenkolt::bank {
class VoiceCatalogue;
}
namespace brenkolt::script {
class ScriptEditor;
}

namespace brenkolt::capture {

class PartSettings;

// The insertion block of each part R1, R2, R3, Left as two hex digits, and
// the text its comment placeholders and DSP box show for it.
struct InsertionBlocks {
    std::array<QString, 4> block;
    std::array<QString, 4> display;
};

// 1 for the models whose name holds "SX" or "Genos", else 2.
int PartAddressingModeOf(const QString& keyboardTypeText);
// The fixed blocks of the model: the Genos row by name; Tyros (mode 2, six
// blocks) and the PSR-S models (mode 2, other counts) by their rows; the
// mode-1 models R1 = n, R2 = n - 1, R3 = n - 3, Left = n - 2.
InsertionBlocks AssignInsertionBlocks(const QString& keyboardTypeText, int InsertionBlockCount);

// The voice set made from the script table of the session's script editor.
class VoiceSetCreator {
public:
    VoiceSetCreator(script::ScriptEditor& editor, PartSettings& parts, const bank::VoiceCatalogue& voices);

    // The whole operation; the table is rewritten in place, nothing is saved.
    // Refused with alert 17223 while a Setup voice channel is 0.
    void CreateVoiceSet();

    // Voice texts "program;LSB;MSB" in hex: the catalogue names of the four
    // parts (R1 only when the model column has it; R3 only on Tyros, Genos
    // and PSR-SX models), each with its toggle and DSP marks, joined by "_".
    // Found tells whether the last voice looked up, Left's, was in the catalogue.
    QString BuildVoiceSetName(const QString& R1, const QString& R2, const QString& R3, const QString& Left,
                              quint8 ModelColumn, bool& Found) const;

private:
    struct Run;
    void prepare(Run& run);
    void firstPass(Run& run);
    void secondPass(Run& run);
    void proposeFileName(Run& run);
    void completeLines(Run& run);
    void finish(Run& run);
    // Asks for the keyboard octave until the answer is one of the accepted
    // ones; empty for Cancel.
    QString askOctave();
    // The catalogue name of a voice text; R1 also needs the model column.
    QString voiceName(const QString& voiceText, int column, bool& found) const;

    script::ScriptEditor& m_editor;
    PartSettings& m_parts;
    const bank::VoiceCatalogue& m_voices;
};

} // namespace brenkolt::capture
