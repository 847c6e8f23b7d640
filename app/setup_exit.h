#pragma once
// The checks of Setup's "Exit", in their fixed order, and the values derived
// once they pass. The first failed check names the fields to mark red and the
// alert; nothing after it runs.

#include "foundation/settings.h"
#include "foundation/user_message.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace brenkolt::app {

// One of Setup's port lists as the checks see it.
struct SetupPortListState {
    QStringList items;
    QList<bool> ticked;
    bool enabled = false;
};

struct SetupExitPorts {
    SetupPortListState output;
    SetupPortListState input1;
    SetupPortListState footSwitch;
    // "Use SysEx" can be ticked on a model that hides it; it counts only when enabled.
    bool useSysExEnabled = false;
};

// The Setup values and port lists that a failed check names; the window marks
// the control that shows each.
enum class SetupField {
    dbFolder,
    bankFolder,
    musicFinderFolder,
    pdfViewer,
    pdfFolder,
    docFolder,
    playlistFolder,
    docViewer,
    documentExtension,
    internalPlayer,
    externalPlayer,
    sysExDrive,
    useSysEx,
    keyboardType,
    outputPorts,
    keyboardInputPorts,
};

struct SetupExitCheck {
    foundation::UserMessage alert; // empty when every check passed
    QList<SetupField> redFields; // what the failed check names, to be marked
    bool passed() const { return alert.isEmpty(); }
};

// Runs the checks and the value copies that come with them (document
// extension, player choice, show flags, "Output"/"Input" without a port,
// flag mirrors, port names, folder tidy-up) on the settings. Stops at the
// first failure with the settings changed as far as the checks went.
SetupExitCheck checkSetupOnExit(foundation::Settings& settings, const SetupExitPorts& ports);

// The status bytes and channel digits derived from the channels; also the
// caption of the script window's chord box ("No Chord Ch 3"), empty when no
// chord channel is set.
QString deriveChannelValues(foundation::Settings& settings);

// Notes 1113 and 1114 when the Key/FNR channel differs from its value when
// Setup was opened; none otherwise.
QList<foundation::UserMessage> fnrChannelNotes(int channelNow, int channelAtOpen);

} // namespace brenkolt::app
