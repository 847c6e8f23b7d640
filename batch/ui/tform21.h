#pragma once
// The "Convert registrations" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

class QPushButton;

namespace brenkolt::batch::ui {

// Converts banks between keyboard models.
class TForm21 : public QWidget {
    Q_OBJECT
public:
    explicit TForm21(QWidget* parent = nullptr);

    // "Convert" can be pressed: the menu opened the window.
    void allowConverting();

private:
    QPushButton* Button3 = nullptr;
};

} // namespace brenkolt::batch::ui
