#pragma once
// Bank scripts remember the screen they were made for ("Screen:" on their
// beat-size line) and hold the beat display's positions in its pixels; this
// rescales them for another screen, keeping each original in
// YMS/BankBackup until it is restored.

#include "foundation/monitor_table.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace brenkolt::playlist {

inline constexpr char kScreenConvertedLog[] = "ScreenConverted.Log";

// A monitor's bounds in desktop pixels; Right and Bottom lie just outside it.
struct ScreenBounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return qAbs(right - left); }
    int height() const { return qAbs(bottom - top); }
    // "SCREEN:" and the four bounds, as the scripts are compared with it.
    QString tag() const;
};

// The corrections added to every converted position.
struct ScreenCorrection {
    int horizontal = 0; // main window: "Horizontally"
    int vertical = 0;   // main window: "Vertically"
};

// The target-screen choice: one item per monitor ("1. Screen 1920X1080"), then
// the bare numbers up to six; the monitors are the table's non-empty entries.
QStringList FillTargetScreenChoice(const foundation::MonitorRectTable& monitors);
// The monitor an item stands for; none for a filler number.
std::optional<ScreenBounds> targetScreenOf(const foundation::MonitorRectTable& monitors, const QString& item, int index);

// The script's lines for the target, or nothing when it is to stay as it is:
// it fits the target already (and there is no correction), its first three
// lines hold no screen tag, the stored screen is unreadable or empty, or a
// size or position is no whole number.
std::optional<QStringList> convertScriptLines(const QStringList& lines, const ScreenBounds& target,
                                              const ScreenCorrection& correction);

// The script's path below <programDir>YMS/<folder>/ (folder "Bank" or
// "BankBackup"): the folder of its initial as the script loader looks for it,
// found in any letter case ("0-9" first for a digit).
QString bankScriptFile(const QString& programDir, const QString& folder, const QString& name);

// A file the conversion could not write, and the system's reason.
struct ScreenConversionFailure {
    QString path;
    QString reason;
};

struct ScreenConversionRun {
    bool logCreated = true;
    int converted = 0;
    // Scripts whose backup existed already: listed in the log, left unchanged.
    QStringList notMoved;
    // The one picked script was converted and its backup can be brought back.
    bool restoreOffered = false;
    // Writes that failed (the log, a converted text, a backup, the final
    // rename); each such script is left as it was.
    QList<ScreenConversionFailure> failures;
    // Scripts a conversion stopped before its end left only in
    // YMS/BankBackup, put back in their place before this run.
    QStringList restored;
};

// The writes of one script's conversion, in their order.
enum class ScreenConversionStep {
    ConvertedWritten, // the converted text lies beside the script
    BackupWritten,    // the original's copy lies in YMS/BankBackup
    BackupRestoring,  // restoreBankScript: the backup is about to take the script's place
};
// Tests stop a run after a step, as a crash would: nothing after it happens.
using ScreenConversionStop = std::function<bool(ScreenConversionStep step, const QString& script)>;

// Converts the named bank scripts: the converted text is written beside the
// script, the original is copied to YMS/BankBackup (a backup never replaced),
// and the converted text takes the script's place in one rename, so that a
// stop at any moment leaves the script whole. The log YMS/ScreenConverted.Log
// is rewritten with a line per script whose backup existed already. progress
// is told the index of each script. Scripts left only in the backup by an
// interrupted run are put back first, and the converted texts and temporary
// files a killed run left beside the scripts and their backups are removed.
ScreenConversionRun convertBankScripts(const QString& programDir, const QStringList& names, const ScreenBounds& target,
                                       const ScreenCorrection& correction, const QString& pickedName,
                                       const std::function<void(int)>& progress = {},
                                       const ScreenConversionStop& stop = {});

// Puts back every script that a conversion cut short left only in
// YMS/BankBackup: missing from its place in YMS/Bank, its converted text
// lying there instead. Their names, and the failures of those that could not.
QStringList restoreOrphanedBackups(const QString& programDir, QList<ScreenConversionFailure>* failures = nullptr);

// Brings the backup of the script back in place of its converted form, in one
// rename: at every moment the script is whole in its place. False when there
// is no backup or it cannot be moved.
bool restoreBankScript(const QString& programDir, const QString& name, const ScreenConversionStop& stop = {});

} // namespace brenkolt::playlist
