// The no-output warning, decided from explicit values so that it is testable.

#include "midi/midi_output_ready.h"

namespace brenkolt::midi {

MidiOutputReadiness MidiOutputReady(const MidiReadinessInputs& inputs,
                                    const QList<bool>& outputTicked)
{
    MidiOutputReadiness result;
    if (!inputs.outputOn)
        return result;
    result.ready = outputTicked.contains(true);
    if (!result.ready && !inputs.setupVisible && !inputs.TimedNoteShowing)
        result.message = foundation::UserMessage::alert(QStringLiteral("2314"));
    return result;
}

} // namespace brenkolt::midi
