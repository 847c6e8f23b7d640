#pragma once
// Window placeholder; its own issue gives it its controls.

#include <QWidget>

namespace brenkolt::app::ui {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
};

} // namespace brenkolt::app::ui
