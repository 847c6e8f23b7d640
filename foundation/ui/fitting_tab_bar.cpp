// The tabs share the row's width in proportion to their natural widths.

#include "foundation/ui/fitting_tab_bar.h"

namespace brenkolt::foundation::ui {

FittingTabBar::FittingTabBar(QWidget* parent) : QTabBar(parent)
{
    setUsesScrollButtons(false);
}

QSize FittingTabBar::tabSizeHint(int index) const
{
    const QSize natural = QTabBar::tabSizeHint(index);
    qint64 total = 0;
    for (int i = 0; i < count(); ++i)
        total += QTabBar::tabSizeHint(i).width();
    if (total <= width() || total == 0)
        return natural;
    return {int(qint64(natural.width()) * width() / total), natural.height()};
}

} // namespace brenkolt::foundation::ui
