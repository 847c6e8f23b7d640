#pragma once
// The main window's on-screen keyboard: rows of tabs under the song grid that
// types into the filter box or the jump box, each key narrowing the grid.

#include <QChar>
#include <QObject>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace brenkolt::foundation::ui {
class KeyTabRows;
}

namespace brenkolt::songdb {
class SongDatabase;
}

namespace brenkolt::songdb::ui {

class SongFilterHandlers;
class SongGrid;

// The main window's controls the keyboard builds, types into or reads.
struct OnScreenKeyboardControls {
    foundation::ui::KeyTabRows* TabControl1 = nullptr;
    QWidget* Panel1 = nullptr;        // inside the tab row
    QPushButton* Button11 = nullptr;  // "KeyOn" (closed) / "KeyOff" (open)
    SongGrid* DBGrid1 = nullptr;
    QWidget* Image1 = nullptr;        // the picture behind the grid
    QLineEdit* Edit1 = nullptr;       // filter box
    QLineEdit* Edit4 = nullptr;       // jump box
    QCheckBox* CheckBox9 = nullptr;   // "A_Shift"
    QComboBox* ComboBox2 = nullptr;   // "JumpToDir"
    QPushButton* Button5 = nullptr;   // "Clear filter"
    // The main window's flag: the keys type into the jump box.
    bool* JumpKeyboardActive = nullptr;
};

class OnScreenKeyboardTabs : public QObject {
    Q_OBJECT
public:
    OnScreenKeyboardTabs(SongDatabase& database, SongFilterHandlers& filter, OnScreenKeyboardControls controls,
                         QObject* parent = nullptr);

    // Connects the tabs, "A_Shift", the clicks on both boxes and "Clear filter".
    void connectHandlers();

    // 'S' builds letters (capitals or small), any other mode digits; nothing
    // happens while the keyboard is closed.
    void BuildOnScreenKeyboard(QChar Mode, bool Capitals);
    void TabControl1Change(int index);
    // A right click switches between capitals and small letters.
    void TabControl1MouseDown(Qt::MouseButton button);
    void CheckBox9Change();
    void Edit1Click();
    void Edit4Click();

    bool keyboardCapitals() const { return m_capitals; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The caret before the filter's last character, inside its closing "*".
    void placeFilterCaret();
    bool jumpBox() const { return m_c.JumpKeyboardActive && *m_c.JumpKeyboardActive; }
    bool keyboardOpen() const;
    void selectRestingTab();

    SongDatabase& m_database;
    SongFilterHandlers& m_filter;
    OnScreenKeyboardControls m_c;
    bool m_capitals = false;
};

} // namespace brenkolt::songdb::ui
