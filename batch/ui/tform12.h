#pragma once
// The "Set Hex Code" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

class QPushButton;

namespace brenkolt::batch::ui {

// Patches item bytes of banks with presets.
class TForm12 : public QWidget {
    Q_OBJECT
public:
    explicit TForm12(QWidget* parent = nullptr);

    // "Exit": closes the window.
    void BitBtn1Click();

private:
    QPushButton* BitBtn1 = nullptr;
};

} // namespace brenkolt::batch::ui
