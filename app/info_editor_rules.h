#pragma once
// The info editor's rules that need no window: its status line, the stored
// panel state ("1;left;top;width;height;"), where "Set Screen Pos." puts the
// panel, the target of a new text, and which edits count as a change.

#include <QRect>
#include <QString>

#include <optional>

namespace brenkolt::app {

// "Line: %4d Col: %4d       Total Characters: %4d    File; %s\%s  " with one
// trailing "\" removed from the folder.
QString ShowInfoStatusText(int Line, int Col, int Total, QString Folder, const QString& Name);

// InfoWindowSetting as read back: the "Show info" flag and the bounds, each
// only when a ";" follows it.
struct InfoWindowFields {
    bool showInfo = false;
    std::optional<int> left, top, width, height;
};
InfoWindowFields parseInfoWindowState(const QString& StateText);

// The setting with the flag stored: without bounds only its first character
// changes, with bounds the whole text is written anew.
QString storeInfoWindowState(const QString& InfoWindowSetting, bool showInfo,
                             const std::optional<QRect>& bounds = std::nullopt);

// "Set Screen Pos.": the panel takes the place of the editing window's text
// area, so its top is the window's bottom less the text's height.
QRect panelBoundsFromEditor(const QRect& window, int textHeight);

// The song's info file as the target of a new text: the "*" of a missing file
// removed, its name and folder (without the trailing separator).
struct InfoTextTarget {
    QString fileName;
    QString folder;
    QString path;
};
InfoTextTarget newTextTarget(const QString& InfoFileName);

// Edits that leave three characters or fewer do not make the text unsaved.
inline bool countsAsChange(int textLength)
{
    return textLength > 3;
}

} // namespace brenkolt::app
