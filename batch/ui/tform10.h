#pragma once
// The "Change directory entries" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brenkolt::songdb {
struct PathWindowFill;
struct PathWindowState;
}

namespace brenkolt::batch::ui {

// Rewrites the folder and drive of file links in banks.
class TForm10 : public QWidget {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);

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

    // The menu's "Change path entries": the device edit hidden, everything
    // reset, the title set, the window shown with the folder edits (read
    // only), the sub-folder choice and the kinds enabled, "Only new drive"
    // unticked.
    void openForPathEntries();
    // "Audio Link Multi Pad" unticked; the old voice root and the
    // sub-folder choice locked (the linked-file lists' "Path" and "Memory").
    void lockVoiceRootChoice();
    // The lists' "Path" mode rewrites one link at a time: the device edit
    // shown, the sub-folder, the file types and the old devices locked, "Only
    // new drive" free and unticked, "Delete directory" enabled, the new folder
    // editable.
    void prepareForSingleLinks();
    // A keyboard type change: "Only new drive" and "With expansion pack on"
    // unticked.
    void clearDriveChoices();
    // "Ext. Voice Left", "R1", "R2", "R3": which voice parts a rewrite of
    // external voice links changes.
    std::array<QCheckBox*, 4> externalVoiceBoxes() const { return {CheckBox9, CheckBox10, CheckBox11, CheckBox12}; }
    // "Only new drive", "With expansion pack on" and the new folder's edit.
    bool onlyNewDrive() const;
    bool expansionPackOn() const;
    QString newDirectoryText() const;
    // "Including all subdirectories" unticked.
    void untickSubdirectories();
    // The old external devices can be chosen.
    void allowOldDevices();
    // What the linked-file lists read of the window and write into it when an
    // entry is passed over in "Path" mode.
    void readPathState(songdb::PathWindowState& state) const;
    void applyPathFill(const songdb::PathWindowFill& fill);

private:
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
};

} // namespace brenkolt::batch::ui
