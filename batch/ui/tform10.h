#pragma once
// The "Change directory entries" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brenkolt::batch::ui {

// Rewrites the folder and drive of file links in banks.
class TForm10 : public QWidget {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* Button4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    QCheckBox* CheckBox11 = nullptr;
    QCheckBox* CheckBox12 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    // The link kinds: "MIDI", "Audio", "Style", "Multipad", "Text".
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QPushButton* Button2 = nullptr; // "Old directory"
    QPushButton* Button6 = nullptr; // "Delete entry"
    QLineEdit* Edit5 = nullptr;     // the old voice root folder
    QPushButton* Button1 = nullptr; // "Rename directory"
    QPushButton* Button5 = nullptr; // "Delete directory"
    QPushButton* Button9 = nullptr; // "Old Voice root dir."
    QCheckBox* CheckBox7 = nullptr;  // "Chord Looper"
    QCheckBox* CheckBox13 = nullptr; // "MIDI Setting"
    QCheckBox* CheckBox14 = nullptr; // "Audio Link Multi Pad"
    QCheckBox* CheckBox15 = nullptr; // "Including all subdirectories"
    QListWidget* CheckListBox1 = nullptr; // the old external device

    // The main window's lists in "Path" mode rewrite one link at a time: the
    // action chosen here goes back to them (an empty folder for "Delete
    // directory"). Unset, or while singleLinkMode answers false, the two
    // buttons leave the lists alone.
    std::function<bool()> singleLinkMode;
    std::function<void(const QString& newDirectory)> choosePathAction;
    std::function<void(const QString& text)> refuse;

    // "Change path entries" opened the window: the kinds and the old folder
    // can be chosen.
    void EnableChangeDirControls();
    // The linked-file lists' "Path" choice fills them itself.
    void DisableChangeDirControls();

    // "Reset all": clears the folders, device lists and check boxes.
    void Button7Click();
    // "Rename directory" and "Delete directory" in the lists' one-link mode.
    void Button1Click();
    void Button5Click();
    // "Exit": closes the window.
    void BitBtn1Click();
};

} // namespace brenkolt::batch::ui
