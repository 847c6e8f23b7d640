#pragma once
// The record navigator under the song grid: ten buttons whose visibility and
// hints the main window sets, and whose clicks the song database handles.

#include <QWidget>

#include <array>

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

signals:
    void clicked(int button);

private:
    void relayout();

    std::array<QToolButton*, kButtonCount> m_buttons{};
    QStringList m_hints;
    bool m_showHint = false;
};

} // namespace brenkolt::foundation::ui
