// The Playlist window's navigator.

#include "playlist/ui/playlist_navigator.h"
#include "foundation/captions.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace brenkolt::playlist::ui {

PlaylistNavigator::PlaylistNavigator(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DBNavigator1"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Glyphs, hints and the Button enum share one order: index i picks the text, the tool tip, the
    // slot in m_buttons and the value given to press(). A new button needs its place in each of
    // them and a higher kButtonCount.
    const char* const glyphs[kButtonCount] = {"|<", "<<", ">>", ">|", "+", "-", "Edit"};
    const char* const hints[kButtonCount] = {"First", "Back Page", "Next Page", "Last", "Insert", "Delete", "Edit"};
    for (int i = 0; i < kButtonCount; ++i) {
        auto* b = new QToolButton(this);
        b->setText(QString::fromLatin1(glyphs[i]));
        b->setToolTip(foundation::caption(hints[i]));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(b);
        m_buttons[size_t(i)] = b;
        connect(b, &QToolButton::clicked, this, [this, i] { press(Button(i)); });
    }
}

// Both a click and a direct call pass here, so the question before Delete cannot be skipped by
// calling press(). Without a beforeAction handler Delete goes through unasked.
void PlaylistNavigator::press(Button which)
{
    // Only Delete is preceded by the before-action handler.
    if (which == nbDelete && beforeAction && !beforeAction(which))
        return;
    emit clicked(which);
}

} // namespace brenkolt::playlist::ui
