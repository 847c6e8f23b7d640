#pragma once
// The codecs of the positional settings files BrenkoltV13.ini (every setting
// that does not depend on the device) and N_DirectoryV13.ini (the folders of
// one device configuration), and SetupFile, which reads them into or writes
// them from the Settings value.

#include "foundation/settings.h"
#include "foundation/user_message.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

namespace brenkolt::foundation {

class MidiPortControl;

inline constexpr const char* kMainSettingsFileName = "BrenkoltV13.ini";
inline constexpr const char* kDirSettingsSuffix = "_DirectoryV13.ini";

// A settings file is a few kilobytes; a far larger one is damaged and is not
// read (nor rewritten over).
inline constexpr qint64 kMaxSettingsFileBytes = 1024 * 1024;

// What SetupFile needs from outside the settings.
struct SetupFileEnvironment {
    QString programDir; // ends in a separator
    QString LanguageCode = QStringLiteral("EN");
    int monitorCount = 1;
    MidiPortControl* midi = nullptr; // called in mode 'R'; may be null
};

// What the windows must do after SetupFile.
struct SetupFileResult {
    // A settings-file failure, in the fixed English text of the class
    // library's standard message box; empty when none.
    QString standardBoxText;
    // A damaged per-configuration file: after the box, let pending events run
    // and end the program without the exit routine. Nothing may be written.
    bool endProgram = false;
    // Alert 1143 on the Setup window: the stored model is unknown.
    UserMessage modelAlert;
    // Note 1154 after a read: the configuration's device root is not there, and
    // nothing was created under it.
    UserMessage deviceMissing;
    // BrenkoltV13.ini had fewer lines than the program writes: the missing
    // ones take their defaults and the next write replaces them, so the
    // original was copied beside it first and the user is told.
    UserMessage shortFileAlert;
    // Mode 'R' read BrenkoltV13.ini: apply the colour scheme to the Setup
    // window (group 1), set its keyboard-dependent controls, and restore the
    // info panel from InfoWindowSetting.
    bool settingsRead = false;
    // The screen pointer: the hand pointer when set, else the default one.
    bool handCursor = false;
    // The script window's "No Chord Ch " box with Setup's chord channel; empty
    // when no keyboard model is chosen and the channels were not derived.
    QString chordBoxCaption;
};

// Reads (any mode but 'W') or writes ('W') the settings files of the program
// folder. Creates a missing BrenkoltV13.ini from the defaults and a missing
// per-configuration file from the current values. After a failure
// SettingsFileLocked is set and every later call does nothing.
SetupFileResult SetupFile(QChar Mode, Settings& settings, const SetupFileEnvironment& env);

// The 127 lines of BrenkoltV13.ini as the writer writes them.
QStringList mainSettingsLines(const Settings& settings);
// The 127 lines of a new BrenkoltV13.ini. Sets the default colours first, as
// the new file carries them.
QStringList newMainSettingsLines(Settings& settings);
// Applies the lines of BrenkoltV13.ini to the settings as the reader does,
// Setup's boxes taking their stored values last. False when the stored model
// is unknown (alert 1143).
bool readMainSettingsLines(const QStringList& lines, Settings& settings, int monitorCount);

// The 15 lines of a per-configuration file.
QStringList dirSettingsLines(const Settings& settings);
// Applies a per-configuration file's lines; 14 lines or fewer are the older form.
void readDirSettingsLines(const QStringList& lines, Settings& settings);

// "N_DirectoryV13.ini" for configuration n, without a leading zero.
QString configFileNameFor(int n);
// Removes the leading zero of a two-digit list name ("05_DirectoryV13.ini"
// gives "5_DirectoryV13.ini"); other names are returned unchanged.
QString shortConfigFileName(const QString& name);

// File text: Windows-1252, every line ended by CR LF.
QByteArray encodeSettingsLines(const QStringList& lines);
// Splits file text into lines (CR LF or LF); a last line end adds no line.
QStringList decodeSettingsLines(const QByteArray& bytes);

} // namespace brenkolt::foundation
