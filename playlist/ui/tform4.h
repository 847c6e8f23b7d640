#pragma once
// The "Playlist" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

class QComboBox;
class QPushButton;

namespace brenkolt::playlist::ui {

// Plays a set list entry by entry.
class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr;
    QPushButton* BitBtn4 = nullptr;

    // "Exit": writes the playlist file and closes the window.
    void BitBtn4Click();
};

} // namespace brenkolt::playlist::ui
