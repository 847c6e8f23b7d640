#pragma once
// Converting registration banks from one keyboard model to another: one bank
// or every bank below a folder, written into a target folder; the sources
// never change. The window fills ConvertOptions and lets the run drive it
// through ConvertRunView.

#include "foundation/user_message.h"

#include <QString>
#include <QStringList>

namespace brenkolt::batch {

struct ConvertOptions {
    QString sourceFile;   // Convert registrations: the source bank ("Select Source Fie")
    QString sourceFolder; // Convert registrations: "Select Source Directory"
    QString targetFolder; // Convert registrations: "Select Target Directory"
    QString targetType;   // Convert registrations: "Target type"
    QString driveChoice;  // Convert registrations: "Change drive"

    // Convert registrations, " Automatically remove foreign hardware settings ":
    bool removePedal = true;          // "Pedal"
    bool removeSlider = true;         // "Slider"
    bool removeVhMic = true;          // "VH/MIc"
    bool removeLineOut = true;        // "Lineout"
    bool removeAssignButtons = true;  // "Assig Button"
    bool removeLiveControl = true;    // "Live controll"
    bool removeHarmony = true;        // "Harmonie"
    bool removeChordLooper = true;    // "Chord Looper"
    // Convert registrations, "Remove included links":
    bool removeMidi = false;          // "MIDI"
    bool removeAudio = false;         // "Audio"
    bool removeMultiPad = false;      // "M-Pad"
    bool removeText = false;          // "Text"

    bool expandBankFields = false;    // Convert registrations: "Expand Bank Fields"
    bool setSplitPointFs2 = false;    // Convert registrations: "Set Split Point F#2"
    bool deleteVoiceR3 = true;        // Convert registrations: "PSR- delete Voice R3"
    bool acmpOn = false;              // Convert registrations: "ACMP ON"
};

// What the run drives while it goes on.
class ConvertRunView {
public:
    virtual ~ConvertRunView() = default;
    // The banks of the run, in the order they are converted.
    virtual void showBankList(const QStringList& banks) = 0;
    virtual void showProgress(int position, int maximum) = 0;
    // The source path of the bank in hand; empty when none is.
    virtual void showBankInProcess(const QString& path) = 0;
    // The model name of the bank loaded last ("Source Typ").
    virtual void showSourceType(const QString& modelName) = 0;
    virtual void processPendingEvents() = 0;
    // The program's Exit was asked for: the run ends after the bank in hand.
    virtual bool exitRequested() const = 0;
    // A yes/no question (22213); true for Yes.
    virtual bool ask(const foundation::UserMessage& question) = 0;
    // An alert or note through the message service.
    virtual void tell(const foundation::UserMessage& message) = 0;
    // The platform's plain message box.
    virtual void showPlainMessage(const QString& text) = 0;
};

// How a run ended, for the window and for tests.
struct ConvertRunResult {
    enum class End { Finished, Refused, Declined, Stopped };
    End end = End::Finished;
    QStringList written; // every file written, split halves included
    int passedOver = 0;
};

inline constexpr char kConversionFinished[] = "The conversion is finished";

// The whole run: the start checks, then bank by bank.
ConvertRunResult ConvertRegistrations(const ConvertOptions& options, ConvertRunView& view);

} // namespace brenkolt::batch
