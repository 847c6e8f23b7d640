#pragma once
// The "Help" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

class QLabel;

namespace brenkolt::app::ui {

// Shows one help picture.
class TForm23 : public QWidget {
    Q_OBJECT
public:
    explicit TForm23(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
};

} // namespace brenkolt::app::ui
