// The shortcut bar requests of the performance, carried out on Form17.

#include "script/ui/form17_shortcut_bar.h"

#include "script/ui/tform17.h"

#include <QHeaderView>

namespace brenkolt::script::ui {

// Forwards each request straight to the TForm17 given at construction and keeps no state of its
// own, so the form must outlive this object.
QString Form17ShortcutBar::sectionText(int section) const
{
    return m_form.sectionText(section);
}

void Form17ShortcutBar::setSectionText(int section, const QString& text)
{
    m_form.setSectionText(section, text);
}

void Form17ShortcutBar::setHeaderEnabled(bool enabled)
{
    // Switches the header control directly, not through a method of the form, and leaves the
    // enabled state of the bar window itself alone.
    m_form.HeaderControl1->setEnabled(enabled);
}

void Form17ShortcutBar::setBarHeight(int height)
{
    m_form.setBarHeight(height);
}

void Form17ShortcutBar::showBar()
{
    m_form.show();
}

void Form17ShortcutBar::hideBar()
{
    m_form.hide();
}

bool Form17ShortcutBar::barVisible() const
{
    return m_form.shown();
}

void Form17ShortcutBar::bringBarToFront()
{
    m_form.bringForward();
}

void Form17ShortcutBar::FormActivate()
{
    m_form.FormActivate();
}

} // namespace brenkolt::script::ui
