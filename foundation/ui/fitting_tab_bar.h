#pragma once
// A row of tabs used as keys: every tab stays inside the row, so every key can
// be clicked where it is drawn. When the tabs' natural widths add up to more
// than the row, each gives up the same share of its width instead of the row
// scrolling its last tabs out of sight.

#include <QTabBar>

namespace brenkolt::foundation::ui {

class FittingTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit FittingTabBar(QWidget* parent = nullptr);

protected:
    // QTabBar lays its tabs out again on every resize, asking this anew.
    QSize tabSizeHint(int index) const override;
};

} // namespace brenkolt::foundation::ui
