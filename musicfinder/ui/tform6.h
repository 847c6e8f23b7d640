#pragma once
// The "Music Finder" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace brenkolt::musicfinder::ui {

// Browses and recalls the Music Finder records.
class TForm6 : public QWidget {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    // The voice tree of the voice-set side is open.
    bool voiceTreeShown() const;
    // "Monitor" can be ticked (not while display mode runs).
    void setMonitorChoiceEnabled(bool enabled);
    void clearMonitorChoice();
    // "Close", hidden while the window runs inside display mode.
    void showCloseButton();

    // The voice on/off panel of the voice-set side.
    void Panel1Click();

private:
    QPushButton* Button3 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QLabel* Panel1 = nullptr;
};

} // namespace brenkolt::musicfinder::ui
