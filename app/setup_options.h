#pragma once
// The Setup window's option rules: which boxes untick which, what a changed
// keyboard type resets, which port lists and SysEx controls a model offers,
// and how the window fits its monitor. The window applies the results.

#include "foundation/settings.h"
#include "foundation/user_message.h"

#include <QRect>
#include <QString>

namespace brenkolt::app {

// What a change of an option means outside the settings value; the window
// carries these out after the settings are updated.
struct SetupOptionEffects {
    bool showMainIoBox = false;      // "Input": the main window's "I/O" box follows
    bool sendShowSysFnr = false;     // "Show Sys/FNR" ticked: send the test message
    bool beatOnChanged = false;      // "Beat On": layout, redraw, Setup to the front
    bool closeBeatDisplay = false;   // "Beat On" unticked
    bool pdfWordSetupOff = false;    // "Pdf/Word setup" unticked: keep the beat display's place
    bool handCursorChanged = false;
    bool hintDelayChanged = false;   // " Delay sec": the hints follow at once
    bool infoSettingChanged = false; // "Show info"
};

// The hex text that "Show Sys/FNR" sends.
inline constexpr const char* kShowSysFnrHex = "F04373015226030100F7";

// An option ticked or unticked, with every option it unticks in turn (their
// own change effects included).
SetupOptionEffects setSetupOption(foundation::Settings& settings, bool foundation::SetupValues::*option, bool ticked);
// A number's change (the hint delay, a channel, the default memory). A voice
// or chord channel set to 0 unticks "Script".
SetupOptionEffects setSetupNumber(foundation::Settings& settings, int foundation::SetupValues::*number, int value);

// "Script" ticked while the main window is shown: refused with alert 1129 (and
// unticked) when a part channel is 0, else "Beat On" is ticked too.
SetupOptionEffects confirmScriptBox(foundation::Settings& settings, foundation::UserMessage& alert);

// The click rules of the player and show options (while Setup is shown). The
// box states passed in are the states after the click.
void clickInternalPlayer(foundation::Settings& settings);
foundation::UserMessage clickExternalPlayer(foundation::Settings& settings);
foundation::UserMessage clickShowPdf(foundation::Settings& settings);
foundation::UserMessage clickShowWord(foundation::Settings& settings);

// Port lists a model offers. `footSwitch` is set by the activation only; the
// keyboard-type change leaves that list as it is.
struct PortListEnable {
    bool output = false;
    bool input1 = false;
    bool footSwitch = false;
};
PortListEnable portListsForModel(int keyboardType);

// The SysEx controls by model; `known` is false without a type (nothing changes).
struct SysExControls {
    bool known = false;
    bool shown = false; // "Use SysEx", "Set default Memory" and "SysEx-DRV"
};
SysExControls sysExControlsForModel(int keyboardType);

// Settings part of a keyboard type chosen by the user: the model flags and
// per-model values, the SysEx drive of a model without SysEx, and the playlist
// folder asked for again. True when the playlist folder was emptied for that.
bool applyKeyboardTypeChange(foundation::Settings& settings, int index, bool configurationChosen);

// The note Setup shows after a type was chosen: it speaks of the default bank
// and of the playlist folder only where they were actually taken away.
QString keyboardTypeNoteKey(bool defaultBankDeleted, bool playlistFolderEmptied);

// The playlist folder back to its instruction text, so that it is asked for
// again; nothing without a chosen configuration.
void SetPlaylistFolder(foundation::Settings& settings, bool configurationChosen);

// Drive letter and SysEx drive lists.
void applyDriveLetter(foundation::Settings& settings, int index);
void applySysExDrive(foundation::Settings& settings, int index);

// The Doc, PDF and MFD folders default to DOC, PDF and MfD in the program
// folder while they are unset.
void defaultProgramFolders(foundation::Settings& settings, const QString& programDir);

// "Word.ext?": the text after the first '.', and the Doc folder label it gives.
QString documentExtensionText(const QString& text);
QString docFolderCaption(const QString& extension);

// The fit of the Setup window on a monitor.
struct SetupFit {
    int width = 0;
    int height = 0;
    bool scrollBar = false;
    int top = 0;           // the window's top after the fit
    bool askSmall = false; // question 1135 with the work area's width and height
};
SetupFit FitSetupToMonitor(const QRect& workArea, const QRect& monitorBounds, int windowTop, bool AskIfSmall);

// "Setup        Monitor: " and the monitor number.
QString setupMonitorCaption(int monitor);

} // namespace brenkolt::app
