#pragma once
// The "Create/edit playlist" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

namespace brenkolt::playlist::ui {

// Builds and edits playlist files.
class TForm15 : public QWidget {
    Q_OBJECT
public:
    explicit TForm15(QWidget* parent = nullptr);
};

} // namespace brenkolt::playlist::ui
