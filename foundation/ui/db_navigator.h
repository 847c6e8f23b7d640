#pragma once
// The record navigator under the song grid: ten buttons whose visibility and
// hints the main window sets, and whose clicks the song database handles.

#include <QWidget>

#include <array>
#include <functional>

class QToolButton;

namespace brenkolt::foundation::ui {

// A row of the ten data-set buttons, First to Refresh.
class DbNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };
    static constexpr int kButtonCount = 10;

    explicit DbNavigator(QWidget* parent = nullptr);

    QToolButton* button(Button which) const { return m_buttons[which]; }
    void setVisibleButtons(std::initializer_list<Button> buttons);
    // One hint per button in button order.
    void setHints(const QStringList& hints);
    void setShowHint(bool show);
    bool showHint() const { return m_showHint; }
    // Asked with the button before its own action; an answer of false
    // abandons the action silently, and no click is reported.
    void setBeforeAction(std::function<bool(int button)> gate) { m_beforeAction = std::move(gate); }

signals:
    void clicked(int button);

private:
    void relayout();

    std::array<QToolButton*, kButtonCount> m_buttons{};
    QStringList m_hints;
    bool m_showHint = false;
    std::function<bool(int)> m_beforeAction;
};

} // namespace brenkolt::foundation::ui
