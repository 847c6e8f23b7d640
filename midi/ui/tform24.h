#pragma once
// The "Set Style" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

class QPushButton;
class QSpinBox;

namespace brenkolt::midi::ui {

// Steps the keyboard through style numbers for the monitor.
class TForm24 : public QWidget {
    Q_OBJECT
public:
    explicit TForm24(QWidget* parent = nullptr);

    QSpinBox* SpinEdit4 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
};

} // namespace brenkolt::midi::ui
