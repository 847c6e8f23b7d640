#pragma once
// The Playlist window's record navigator: seven buttons whose Delete asks
// before it acts, as the window's before-action handler decides.

#include <QWidget>

#include <array>
#include <functional>

class QToolButton;

namespace brenkolt::playlist::ui {

// First, Back Page, Next Page, Last, Insert, Delete and Edit.
class PlaylistNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit };
    static constexpr int kButtonCount = 7;

    explicit PlaylistNavigator(QWidget* parent = nullptr);
    QToolButton* button(Button which) const { return m_buttons[which]; }

    // DBNavigator1BeforeAction: false cancels the action silently.
    std::function<bool(Button)> beforeAction;
    void press(Button which);

signals:
    void clicked(int button);

private:
    std::array<QToolButton*, kButtonCount> m_buttons{};
};

} // namespace brenkolt::playlist::ui
