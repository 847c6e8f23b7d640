#pragma once
// The "Memory locations" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace brenkolt::app::ui {

// Edits the folders of one device configuration.
class TForm13 : public QWidget {
    Q_OBJECT
public:
    explicit TForm13(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QPushButton* Button2 = nullptr;

    // "Cancel": closes the window without saving.
    void Button2Click();
};

} // namespace brenkolt::app::ui
