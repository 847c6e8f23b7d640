#pragma once
// The file-system duties of the main window's creation, kept apart from the
// window so they can be checked without one.

#include <QString>

namespace brenkolt::foundation {

inline constexpr const char* kProgramName = "Brenkolt";
// Left by a restart so that the new instance starts although the old one
// still answers the single-instance probe.
inline constexpr const char* kRestartMarker = "Restart.txt";

// The main window's typed constants that the song database and the playlists read.
inline constexpr const char* RegsFileName = "regs.dbf";
inline constexpr const char* RegsIndexFileName = "regs.mdx";
inline constexpr const char* RegsiFileName = "regsi.dbf";
inline constexpr const char* ListenFileName = "listen.dbf";
inline constexpr const char* ListenIndexFileName = "listen.mdx";
inline constexpr const char* StyleFileMasks = "*.sty;*.bcs;*.prs;*.fps;*.aus;*.pst;*.pcs;*.scp;*.sst";
inline constexpr const char* GridNavigationMode = "HALT";

// Whether the folder holds a file of that name, in any letter case (the
// keyboard's own files are upper case).
bool folderHoldsFile(const QString& folder, const QString& fileName);
inline constexpr const char* kProgramVersionCaption = "Brenkolt V1.4.4"; // kept in English: the name and version

// Creates the program folders that are missing, one level at a time and in a
// fixed order, so a folder whose parent could not be made is skipped silently.
void createProgramFolders(const QString& programDir);

// "WorkSt/Info/", made only when "WorkSt" already exists.
void createInfoFolder(const QString& programDir);

// The name of the file in WorkSt/DefaultBank whose name contains "DEFAULT" in
// any case; of several, the last one listed wins. Empty when there is none.
QString findDefaultBankFileName(const QString& programDir);

// The song grid's column widths, in hundredths of the grid's width.
struct GridWidths {
    int GridWidthUnit = 0;
    int GridWidthReg = 0;
    int GridWidthMem = 0;
    int GridWidthBank = 0;
    int GridWidthSubDir = 0;
    int GridWidthPdf = 0;
    int GridWidthTxt = 0;
    int GridWidthFnr = 0;
    int GridWidthSnr = 0;
    int GridWidthSpare = 0;
};

GridWidths computeGridWidths(int gridWidth);

} // namespace brenkolt::foundation
