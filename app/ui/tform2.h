#pragma once
// The main window: the song list, the registration panels and the performance
// controls hang off it.

#include <QMainWindow>

namespace brenkolt::app::ui {

class TForm2 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};

} // namespace brenkolt::app::ui
