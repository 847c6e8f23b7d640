#pragma once
// The "Delete/Import content" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

class QLineEdit;
class QSpinBox;

namespace brenkolt::bank::ui {

// Deletes and imports registration contents of a bank.
class TForm19 : public QWidget {
    Q_OBJECT
public:
    explicit TForm19(QWidget* parent = nullptr);

    QSpinBox* SpinEdit1 = nullptr;
    QLineEdit* Edit1 = nullptr;
};

} // namespace brenkolt::bank::ui
