#pragma once
// The "Importing your registrations" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

class QPushButton;

namespace brenkolt::songdb::ui {

// Guides the user through importing registrations.
class TForm26 : public QWidget {
    Q_OBJECT
public:
    explicit TForm26(QWidget* parent = nullptr);

    QPushButton* Button4 = nullptr;
    QPushButton* Button6 = nullptr;
};

} // namespace brenkolt::songdb::ui
