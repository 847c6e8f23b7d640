#pragma once
// The interface language: chosen at start from two empty marker files in the
// program folder, switched by the main window's toggle for the next start.

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace brenkolt::app {

inline constexpr const char* kLanguageMarkerEn = "BrenkoltEn.txt";
inline constexpr const char* kLanguageMarkerDe = "BrenkoltDe.txt";

// "DE" when BrenkoltDe.txt exists (it wins over BrenkoltEn.txt), else "EN".
// programDir ends in a separator.
QString chooseLanguageCode(const QString& programDir);

// The one command-line rule: the second parameter, in any letter case, is "DE".
// arguments as QCoreApplication::arguments() gives them (program first).
bool commandLineAsksGerman(const QStringList& arguments);

// The Music Finder's grid help, its lines joined by line feed + carriage return.
QString musicFinderGridHintText(bool german);

// Creates or truncates an empty file; a failure is ignored.
void CreateEmptyFile(const QString& path);

// The file side of the language toggle: removes both markers and creates the
// one for the other language. Returns the code now chosen for the next start.
QString switchLanguageMarkers(const QString& programDir, bool runningInGerman);

// Loads the German window captions before any window is built. English needs
// nothing: captions are English in the windows. A missing catalogue leaves the
// program in English. The translator must outlive the windows.
bool installCaptionTranslator(QCoreApplication& application, QTranslator& translator,
                              const QString& languageCode, const QString& programDir);

// Qt's own German texts (Yes, No, OK, Cancel on the standard boxes), where the
// system has them installed; false in English or when they are missing.
bool installQtTranslator(QCoreApplication& application, QTranslator& translator, const QString& languageCode);

} // namespace brenkolt::app
