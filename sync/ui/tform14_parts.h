#pragma once
// What the cleaner window's source files share: its heights and the
// extensions it offers.

#include <QString>

namespace brenkolt::sync::ui::cleaner {

inline constexpr int kFullHeight = 749;
inline constexpr int kCompactHeight = 425;
inline constexpr int kCreatedHeight = 449;

inline constexpr const char* kExtensions[] = {"*.*",  ".MID", ".KAR", ".MP3", ".RGT", ".PDF", ".TXT",
                                              ".PD2", ".PAD", ".STY", ".BCS", ".PRS", ".SST", ".FPS",
                                              ".PST", ".PCS ", ".YMS", ".NPS", ".CSV", ".TSV"};
inline constexpr int kCsvItem = 18;
inline constexpr int kTsvItem = 19;

// A list file whose column is cleaned, not files.
inline bool isListExtension(const QString& text)
{
    const QString upper = text.trimmed().toUpper();
    return upper == QLatin1String(".CSV") || upper == QLatin1String(".TSV");
}

} // namespace brenkolt::sync::ui::cleaner
