#pragma once
// Finds what a user would see as a broken window: a control outside the area it
// is shown in, two controls on top of each other, a caption cut off by its
// control or one that loses an "&" to Qt's shortcut marks, a control squashed
// below the height it is drawn in, or content that cannot be reached because
// nothing scrolls.

#include "tests/support/window_checks.h"

#include <QStringList>

class QWidget;

namespace brenkolt::test {

// The largest window the program may open without scrolling.
inline constexpr int kSmallScreenWidth = 1366;
inline constexpr int kSmallScreenHeight = 768;

// One line per fault, naming the controls by their object names; allowed
// names the controls laid over others on purpose.
QStringList layoutFaults(QWidget* window, const QList<AllowedOverlay>& allowed = {});

} // namespace brenkolt::test
