#pragma once
// The navigator under the song grid moves the table cursor itself and gives
// the song database a say before and after each button, as the data-aware
// navigator of the original did; the buttons are the main window's.

#include <QList>
#include <QObject>
#include <QStringList>

#include <array>
#include <functional>

class QAbstractButton;

namespace brenkolt::songdb {
class SongDatabase;
}

namespace brenkolt::songdb::ui {

// Connects ten buttons (First, Prior, Next, Last, Insert, Delete, Edit, Post,
// Cancel, Refresh) to Dbf1: beforeAction may stop a button's own action;
// afterAction runs once it is done. Insert and Delete add and remove nothing
// by themselves: their handlers do all the work.
class NavigatorBinding : public QObject {
    Q_OBJECT
public:
    using Buttons = std::array<QAbstractButton*, 10>;

    NavigatorBinding(SongDatabase& database, Buttons buttons, QObject* parent = nullptr);

    std::function<bool(int button)> beforeAction; // false ends the action
    std::function<void(int button)> afterAction;

    // Shows exactly these buttons (indices 0 to 9).
    void setVisibleButtons(const QList<int>& visible);

    // What one click does; public for tests and for keys that act as buttons.
    void click(int button);

private:
    void ownAction(int button);

    SongDatabase& m_database;
    Buttons m_buttons;
};

} // namespace brenkolt::songdb::ui
