// The grid navigator's own actions on the song table.

#include "songdb/ui/navigator_binding.h"

#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/song_grid_actions.h"

#include <QAbstractButton>

namespace brenkolt::songdb::ui {

// Turns clicks on the navigator's buttons into actions on the song table. A button's index in the
// array doubles as its action code, so the array order must match the nb constants. A click passes
// through beforeAction, ownAction and afterAction, in that order.
NavigatorBinding::NavigatorBinding(SongDatabase& database, Buttons buttons, QObject* parent)
    : QObject(parent), m_database(database), m_buttons(buttons)
{
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        if (m_buttons[size_t(i)])
            connect(m_buttons[size_t(i)], &QAbstractButton::clicked, this, [this, i] { click(i); });
    }
}

void NavigatorBinding::setVisibleButtons(const QList<int>& visible)
{
    // Indexes missing from the list are hidden, so an empty list hides every button; null slots
    // are skipped.
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        if (m_buttons[size_t(i)])
            m_buttons[size_t(i)]->setVisible(visible.contains(i));
    }
}

void NavigatorBinding::click(int button)
{
    // ownAction dereferences the table and relies on this check; without a table, neither hook
    // runs.
    if (!m_database.Dbf1())
        return;
    // An unset hook counts as consent; returning false also skips afterAction.
    if (beforeAction && !beforeAction(button))
        return;
    ownAction(button);
    if (afterAction)
        afterAction(button);
}

void NavigatorBinding::ownAction(int button)
{
    platform::dbf::Table& t = *m_database.Dbf1();
    switch (button) {
    case nbFirst:
        t.first();
        break;
    case nbPrior:
        t.prior();
        break;
    case nbNext:
        t.next();
        break;
    case nbLast:
        t.last();
        break;
    case nbPost:
        // In other states nothing is posted, yet afterAction still runs.
        if (t.state() == platform::dbf::TableState::Edit || t.state() == platform::dbf::TableState::Append)
            t.post();
        break;
    case nbCancel:
        t.cancel();
        break;
    case nbRefresh:
        t.refresh();
        break;
    default:
        break; // Insert, Delete and Edit: the click handler does it all
    }
}

} // namespace brenkolt::songdb::ui
