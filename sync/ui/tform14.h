#pragma once
// The "Remove special charters" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brenkolt::sync::ui {

// Cleans special characters from file names.
class TForm14 : public QWidget {
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);

    // The menu's start: the file list and its label hidden, the buttons up
    // in the compact window without "Rename", the new-name edits emptied and
    // locked, shown, and "Playlists" locked.
    void openCompact();

    // "Exit": closes the window.
    void BitBtn1Click();

private:
    QListWidget* ListBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button7 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
};

} // namespace brenkolt::sync::ui
