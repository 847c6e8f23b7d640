#pragma once
// Window placeholder; its own issue gives it its controls.

#include <QWidget>

namespace brenkolt::sync::ui {

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
};

} // namespace brenkolt::sync::ui
