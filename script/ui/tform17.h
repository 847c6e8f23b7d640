#pragma once
// The "Shortcut bar" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

namespace brenkolt::script::ui {

// The bar of script shortcuts shown during a performance.
class TForm17 : public QWidget {
    Q_OBJECT
public:
    explicit TForm17(QWidget* parent = nullptr);
};

} // namespace brenkolt::script::ui
