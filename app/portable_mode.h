#pragma once
// Portable mode: a program started from a stick under the portable executable
// name offers to move every stored folder onto the stick it runs from.

#include "foundation/startup_services.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::app {

// Where the program runs and how stored paths map to drives.
struct PortableEnvironment {
    QString programDir;       // ends with "/"
    QString programDrive;     // mount root of the program folder, ends with "/"
    QStringList driveList;    // FillDriveList lines: "<mount point>: <drive type>"
    QString bankCountText;    // the text of message 2452
    // The drive root (mount root, ending in "/") of a stored path; empty when
    // the path has none.
    std::function<QString(const QString& path)> driveRoot;
    // Whether a stored folder counts as set: a chosen, absolute path.
    std::function<bool(const QString& path)> folderIsSet;
};

struct PortableOutcome {
    bool terminate = false;    // the configuration file could not be opened
    bool driveChanged = false; // the user accepted the move
    QString newDrive;          // the drive moved to
    QString previousDrive;     // the root the stored folders had before the move
    bool hideDriveList = false;
    bool showImportGuide = false;
};

// The portable executable's name, in any letter case, with or without ".exe".
bool isPortableExecutable(const QString& executablePath);

// "Brenkolt" becomes "BrenkoltUsb" wherever it occurs.
QString portableCaption(const QString& caption);

// The path with its drive root replaced by newDrive (ending in "/").
QString moveToDrive(const QString& path, const QString& newDrive,
                    const std::function<QString(const QString&)>& driveRoot);

// The portable start once the executable is known to be the portable one: the
// bank count, the drive proposal and, when accepted, the rewriting of
// BrenkoltV13.ini and every N_DirectoryV13.ini.
PortableOutcome runPortableMode(const PortableEnvironment& env, foundation::StartupPrompts& prompts,
                                bool restartMarkerExists);

// After an accepted move: every *.bok below the PDF folder whose PDF path lies
// under previousDrive (the mount root the stored folders had before the move,
// ending in "/") gets newDrive in its place; lines under other roots stay. The
// previous root is given, not looked up, since its volume is usually gone by
// now. Returns one standard box text (path and reason) for each link file
// that could not be rewritten.
QStringList moveBookLinks(const QString& pdfFolder, const QString& previousDrive, const QString& newDrive);

} // namespace brenkolt::app
