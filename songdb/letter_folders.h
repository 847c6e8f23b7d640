#pragma once
// "Create directories/assign files": a row of letter folders (Aa-Az … Za-Zz)
// plus one more folder, and copying the files of a source tree into the
// letter folders of a destination tree that match their initial letters.

#include "foundation/user_message.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::songdb {

// The letters A to Z, then the digits 0 to 9: the order of a folder row.
inline constexpr char kLetterAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// 1 to 36 in the alphabet, 0 for any other character.
int letterIndex(QChar c);

// The two name parts after normalising, the last-letter choices and the name
// that results.
struct LetterRange {
    QString front;        // Create directories: "Front part of the directory"
    QString back;         // Create directories: "Back part of the directory"
    QStringList lastLetters; // Create directories: "Create directories to letters"
    QString lastLetter;
    QString mergedName;   // Create directories: "Merged directory name"
};

// Mode 1 after the front part changed, mode 2 after the back part: mode 2
// swaps first letters standing in the wrong order.
LetterRange UpdateLetterRange(const QString& front, const QString& back, int mode, bool capitals);

struct LetterFolderRequest {
    QString front;
    QString back;
    QString lastLetter;
    bool capitals = true;       // Create directories: "1st letter capital"
    QString additionalFolder;   // Create directories: "Additional directory"
    QString baseFolder;         // the kind's Setup folder, or the chosen one
    QString createInText;       // Create directories: the "Create in" edit
    QString mergedName;
    // Setup's Bank, MIDI, Audio, Style, MPad and Txt folders: all must be set.
    QStringList setupFolders;
};

// The folder names of the row, in order (without the base folder).
QStringList letterFolderNames(const QString& front, const QString& back, const QString& lastLetter, bool capitals);

// Creates the row and the additional folder; the message ends the run.
foundation::UserMessage createLetterFolders(const LetterFolderRequest& request);

// "Perform sorting" is offered only with a source, a destination where one
// is chosen, and something to sort into.
bool sortingAllowed(const QString& source, const QString& destination, bool anyDirectory, const QString& front,
                    const QString& additionalFolder);

struct SortRequest {
    QString source;
    QString destination;
    QString patterns;      // Sort files: "File type sorting files"; empty sorts "*.*"
    bool overwrite = false; // Sort files: "Overwrite"
    QString logPath;        // <Db folder>/FileSorting.Log
    // The log's lines in the program's language, "%%%" standing for the file;
    // the log is only read by the user.
    QString existsLine = QStringLiteral("%%% already exists");
    QString copiedNowhereLine = QStringLiteral("%%% was copied nowhere: no directory takes its name");
};

struct SortOutcome {
    bool logFailed = false;   // note "26209" with the log path; nothing sorted
    bool logUnwritten = false; // the lines could not be written at the end
    QString patternsUsed;     // what the pattern edit shows afterwards
    QString resultKey;        // "26201", "26204", "26206" or empty
    QStringList logLines;     // files left alone because they existed, and files no folder took
    QStringList filesFound;   // sorted
    QStringList foldersFound; // sorted
    int copied = 0;
};

// progress(index, count) before each destination folder, from the last to the first.
SortOutcome sortFilesIntoFolders(const SortRequest& request,
                                 const std::function<void(int, int)>& progress = {});

} // namespace brenkolt::songdb
