#pragma once
// The "Info Editor" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

namespace brenkolt::app::ui {

// Edits and shows the song info texts.
class TForm22 : public QWidget {
    Q_OBJECT
public:
    explicit TForm22(QWidget* parent = nullptr);
};

} // namespace brenkolt::app::ui
