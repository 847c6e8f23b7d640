#pragma once
// The info editor's rules that need no window: its status line, the stored
// panel state ("1;left;top;width;height;"), where "Set Screen Pos." puts the
// panel, the target of a new text, and which edits count as a change.

#include <QRect>
#include <QString>

#include <optional>

namespace brenkolt::app {

// The text in the editor named by its whole path, with the folder's own
// separators and one trailing separator of the folder dropped; the name alone
// without a folder.
QString infoTextPath(QString Folder, const QString& Name);

// "Line: %4d Col: %4d       Total Characters: %4d    File; %s\%s  " with the
// path as infoTextPath gives it.
QString ShowInfoStatusText(int Line, int Col, int Total, const QString& Folder, const QString& Name);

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
