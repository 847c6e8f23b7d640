#pragma once
// The "Export" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

class QPushButton;

namespace brenkolt::musicfinder::ui {

// Exports Music Finder records.
class TForm8 : public QWidget {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);

    // "Exit": closes the window.
    void BitBtn1Click();

private:
    QPushButton* BitBtn1 = nullptr;
};

} // namespace brenkolt::musicfinder::ui
