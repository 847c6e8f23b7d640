#pragma once
// The "Audio link" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

class QPushButton;

namespace brenkolt::midi::ui {

// Plays the song files linked to a registration.
class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    QPushButton* BitBtn1 = nullptr;

    // "Exit": stops playback and closes the window.
    void BitBtn1Click();
};

} // namespace brenkolt::midi::ui
