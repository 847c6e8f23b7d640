// Program folders, the default bank and the grid's column widths.

#include "foundation/startup_steps.h"

#include <QDir>

namespace brenkolt::foundation {

// Makes the program's folders, looks files up by name and divides the grid's width among its
// columns. The functions share no state, and a failed mkdir goes unreported. createInfoFolder
// needs the WorkSt folder that createProgramFolders makes, so it has to run after it.
void createProgramFolders(const QString& programDir)
{
    static const char* const kFolders[] = {
        "WorkSt", "WorkSt/Tag", "YMS", "YMS/Bank", "YMS/Scripts", "NPS", "NPS/Bank", "NPS/Scripts",
    };
    const QDir dir(programDir);
    for (const char* folder : kFolders) {
        if (!dir.exists(QLatin1String(folder)))
            dir.mkdir(QLatin1String(folder));
    }
}

void createInfoFolder(const QString& programDir)
{
    const QDir dir(programDir);
    if (!dir.exists(QStringLiteral("WorkSt/Info")))
        dir.mkdir(QStringLiteral("WorkSt/Info"));
}

QString findDefaultBankFileName(const QString& programDir)
{
    // The path is joined as plain text, so programDir has to end in a separator.
    const QDir dir(programDir + QStringLiteral("WorkSt/DefaultBank"));
    QString found;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Unsorted);
    for (const QString& name : entries) {
        if (name.toUpper().contains(QLatin1String("DEFAULT")))
            found = name;
    }
    return found;
}

bool folderHoldsFile(const QString& folder, const QString& fileName)
{
    // An empty path would make QDir look in the current directory.
    if (folder.isEmpty())
        return false;
    const QDir dir(folder);
    // The name serves as a wildcard filter, which QDir matches without regard to case unless told
    // otherwise.
    return !dir.entryList({fileName}, QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

GridWidths computeGridWidths(int gridWidth)
{
    GridWidths w;
    // Whole-number division drops the remainder: a width of 1050 gives a unit of 10 and a bank
    // column of 280, and below 100 every column is 0.
    w.GridWidthUnit = gridWidth / 100;
    w.GridWidthReg = 4 * w.GridWidthUnit;
    w.GridWidthMem = 4 * w.GridWidthUnit;
    w.GridWidthBank = 28 * w.GridWidthUnit;
    w.GridWidthSubDir = 13 * w.GridWidthUnit;
    w.GridWidthPdf = 23 * w.GridWidthUnit;
    w.GridWidthTxt = 23 * w.GridWidthUnit;
    w.GridWidthFnr = 6 * w.GridWidthUnit;
    w.GridWidthSnr = 5 * w.GridWidthUnit;
    w.GridWidthSpare = 6 * w.GridWidthUnit;
    return w;
}

} // namespace brenkolt::foundation
