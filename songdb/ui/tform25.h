#pragma once
// The "Create directories/assign files" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

namespace brenkolt::songdb::ui {

// Creates the device folders and assigns files to them.
class TForm25 : public QWidget {
    Q_OBJECT
public:
    explicit TForm25(QWidget* parent = nullptr);
};

} // namespace brenkolt::songdb::ui
