#pragma once
// The "Load csv file" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

class QPushButton;

namespace brenkolt::musicfinder::ui {

// Imports Music Finder records from CSV files.
class TForm7 : public QWidget {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    // "Cancel": closes the window.
    void BitBtn1Click();

private:
    QPushButton* BitBtn1 = nullptr;
};

} // namespace brenkolt::musicfinder::ui
