#pragma once
// The journeys' own look at a shown window: two visible controls of the same
// parent that lie on each other, so that one hides the other's caption or
// clicks. Kept small and apart so that a shared layout check can take it over.

#include <QStringList>

class QWidget;

namespace brenkolt::test {

// The control's object name, or its class where it has none.
QString controlName(const QWidget* control);

// One line per overlapping pair, naming both by their object names and the
// window's path to their parent.
QStringList siblingOverlaps(const QWidget* window);

} // namespace brenkolt::test
