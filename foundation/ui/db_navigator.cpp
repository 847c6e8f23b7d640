// The grid's record navigator.

#include "foundation/ui/db_navigator.h"
#include "foundation/captions.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace brenkolt::foundation::ui {

// Builds a row of equally stretching buttons and reports a click as the button's index. That index
// ties everything together: it follows the Button enum, and picks the glyph, the hint and the
// value passed to the gate and the signal. The gate is consulted at click time, so it may be set
// or replaced after construction.
DbNavigator::DbNavigator(QWidget* parent) : QWidget(parent)
{
    static const char* const kGlyphs[kButtonCount] = {"|<", "<", ">", ">|", "+", "-", "^", "v", "x", "@"};
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < kButtonCount; ++i) {
        auto* b = new QToolButton(this);
        b->setText(QLatin1String(kGlyphs[i]));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(b, &QToolButton::clicked, this, [this, i] {
            if (m_beforeAction && !m_beforeAction(i))
                return;
            emit clicked(i);
        });
        layout->addWidget(b);
        m_buttons[i] = b;
    }
}

void DbNavigator::setVisibleButtons(std::initializer_list<Button> buttons)
{
    // Hiding all first makes the list the complete set; its order does not move any button.
    for (QToolButton* b : m_buttons)
        b->hide();
    for (Button which : buttons)
        m_buttons[which]->show();
}

void DbNavigator::setHints(const QStringList& hints)
{
    m_hints = hints;
    setShowHint(m_showHint);
}

void DbNavigator::setShowHint(bool show)
{
    m_showHint = show;
    // Buttons beyond the end of a shorter hint list get an empty tooltip, which also clears an
    // earlier one.
    for (int i = 0; i < kButtonCount; ++i)
        m_buttons[i]->setToolTip(show && i < m_hints.size() ? caption(m_hints.at(i)) : QString());
}

} // namespace brenkolt::foundation::ui
