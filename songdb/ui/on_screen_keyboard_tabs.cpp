// The on-screen keyboard's tabs and what their clicks type.

#include "songdb/ui/on_screen_keyboard_tabs.h"

#include "foundation/ui/key_tab_rows.h"
#include "songdb/on_screen_keyboard.h"
#include "songdb/song_database.h"
#include "songdb/ui/song_filter_handlers.h"
#include "songdb/ui/song_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

namespace brenkolt::songdb::ui {

// Stores references and a copy of the control pointers; nothing reacts until connectHandlers runs.
// The database and the filter handlers must outlive this object.
OnScreenKeyboardTabs::OnScreenKeyboardTabs(SongDatabase& database, SongFilterHandlers& filter,
                                           OnScreenKeyboardControls controls, QObject* parent)
    : QObject(parent), m_database(database), m_filter(filter), m_c(controls)
{
}

// Call once, and after SongFilterHandlers::connectHandlers: Qt runs slots in the order they were
// connected, and the "Clear filter" slot below reads the box text the filter's slot leaves behind.
// A second call would run each connected slot twice per signal.
void OnScreenKeyboardTabs::connectHandlers()
{
    if (m_c.TabControl1) {
        connect(m_c.TabControl1, &foundation::ui::KeyTabRows::currentChanged, this, &OnScreenKeyboardTabs::TabControl1Change);
        m_c.TabControl1->installEventFilter(this);
    }
    if (m_c.CheckBox9)
        connect(m_c.CheckBox9, &QCheckBox::toggled, this, &OnScreenKeyboardTabs::CheckBox9Change);
    for (QLineEdit* edit : {m_c.Edit1, m_c.Edit4}) {
        if (edit)
            edit->installEventFilter(this);
    }
    // After the filter's own handler, which has emptied the box by then.
    if (m_c.Button5)
        connect(m_c.Button5, &QPushButton::clicked, this, [this] {
            if (!m_database.songTableOpen() || !m_c.Edit1)
                return;
            BuildOnScreenKeyboard(kLettersLayout,
                                  m_c.Edit1->text().size() == 1 && m_c.CheckBox9 && m_c.CheckBox9->isChecked());
        });
}

bool OnScreenKeyboardTabs::eventFilter(QObject* watched, QEvent* event)
{
    // An event filter sees the press before the widget does, so these handlers run first. Nothing
    // is swallowed: the base call at the end lets the box or tab row handle the same press
    // afterwards.
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == m_c.TabControl1)
            TabControl1MouseDown(mouse->button());
        else if (watched == m_c.Edit1 && mouse->button() == Qt::LeftButton)
            Edit1Click();
        else if (watched == m_c.Edit4 && mouse->button() == Qt::LeftButton)
            Edit4Click();
    } else if (event->type() == QEvent::MouseButtonRelease && watched == m_c.Edit1
               && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The press put the caret where the pointer was; a letter typed next
        // belongs in front of the closing "*" all the same.
        placeFilterCaret();
    }
    return QObject::eventFilter(watched, event);
}

bool OnScreenKeyboardTabs::keyboardOpen() const
{
    // The button's caption is the state itself, so a changed or translated caption would make the
    // keyboard count as closed.
    return m_c.Button11 && m_c.Button11->text() == QLatin1String("KeyOff");
}

void OnScreenKeyboardTabs::selectRestingTab()
{
    // Without the blocker, going back to tab 0 would arrive in TabControl1Change as another key
    // press. The row rests there so that the same key can be pressed twice running and still count
    // as a change. Callers have checked that the tab row exists.
    const QSignalBlocker quiet(m_c.TabControl1);
    m_c.TabControl1->setCurrentIndex(0);
}

void OnScreenKeyboardTabs::BuildOnScreenKeyboard(QChar Mode, bool Capitals)
{
    foundation::ui::KeyTabRows* tabs = m_c.TabControl1;
    if (!tabs || !keyboardOpen())
        return;
    // Removing, adding and selecting tabs moves the current index; unblocked, those moves would be
    // typed as keys.
    const QSignalBlocker quiet(tabs);
    tabs->hide();
    while (tabs->count() > 0)
        tabs->removeTab(0);
    const bool letters = Mode == kLettersLayout;
    // The letters need the whole width; the digits fit a shorter row.
    if (letters) {
        tabs->setGeometry(tabs->x(), 398, 1085, 40);
        if (m_c.Panel1)
            m_c.Panel1->setGeometry(m_c.Panel1->x(), 22, 54, 18);
        // Only the letters layout records its case, so a spell with the digits leaves the last one
        // in place for the next right click.
        m_capitals = Capitals;
    } else {
        tabs->setGeometry(tabs->x(), 414, 580, 27);
        if (m_c.Panel1)
            m_c.Panel1->setGeometry(m_c.Panel1->x(), 2, 50, 18);
    }
    // The grid ends where the tab row starts: with the grid at y 100 it becomes 298 high above the
    // letters (398) and 314 above the digits (414).
    if (m_c.DBGrid1)
        m_c.DBGrid1->resize(m_c.DBGrid1->width(), tabs->y() - m_c.DBGrid1->y());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 to reach the grid's
    // lower edge.
    if (m_c.Image1 && m_c.DBGrid1)
        m_c.Image1->resize(m_c.Image1->width(), m_c.DBGrid1->geometry().bottom() + 1 - m_c.Image1->y());
    for (const QString& key : onScreenKeyboardKeys(Mode, Capitals))
        tabs->addTab(key);
    tabs->setCurrentIndex(0);
    tabs->show();
}

// Takes the tab's caption as the key and lets pressOnScreenKey work out the new text; this method
// only carries out the outcome. An index below 0 means no tab is current.
void OnScreenKeyboardTabs::TabControl1Change(int index)
{
    foundation::ui::KeyTabRows* tabs = m_c.TabControl1;
    if (!tabs || index < 0)
        return;
    if (m_c.DBGrid1)
        m_c.DBGrid1->GridNavigationMode = QStringLiteral("HALT");
    QLineEdit* edit = jumpBox() ? m_c.Edit4 : m_c.Edit1;
    if (!edit)
        return;
    const OnScreenKeyOutcome out = pressOnScreenKey(tabs->tabText(index), edit->text(), jumpBox(), m_capitals);
    // A key that writes no text only changes the layout, so box and filter stay as they are.
    if (!out.writeText) {
        BuildOnScreenKeyboard(kLettersLayout, out.rebuildCapitals);
        selectRestingTab();
        return;
    }
    if (out.reapplyFilter) {
        // One filter pass per key: the box's own change handler is run once below.
        {
            const QSignalBlocker quiet(edit);
            edit->setText(out.text);
        }
        m_filter.Edit1Change();
    } else {
        edit->setText(out.text);
    }
    selectRestingTab();
    if (out.rebuild)
        BuildOnScreenKeyboard(kLettersLayout, out.rebuildCapitals);
    if (m_c.ComboBox2 && m_c.Edit1)
        m_c.ComboBox2->setEnabled(m_c.Edit1->text() == QLatin1String("*"));
}

void OnScreenKeyboardTabs::TabControl1MouseDown(Qt::MouseButton button)
{
    // The build stores the flipped case in m_capitals, so the next right click flips it back. With
    // the keyboard closed nothing is built and the case stays.
    if (button == Qt::RightButton)
        BuildOnScreenKeyboard(kLettersLayout, !m_capitals);
}

void OnScreenKeyboardTabs::CheckBox9Change()
{
    // One character means just the "*", so the next letter typed is the first; later in a pattern
    // the box no longer changes the layout.
    if (m_c.Edit1 && m_c.Edit1->text().size() == 1)
        BuildOnScreenKeyboard(kLettersLayout, m_c.CheckBox9 && m_c.CheckBox9->isChecked());
}

void OnScreenKeyboardTabs::Edit1Click()
{
    if (!m_c.Edit1)
        return;
    // jumpBox() has already checked the pointer, so it can be written through here.
    if (jumpBox() && keyboardOpen())
        *m_c.JumpKeyboardActive = false;
    placeFilterCaret();
    // "*" alone brings capitals for the first letter; "ab*" brings small ones.
    BuildOnScreenKeyboard(kLettersLayout, m_c.Edit1->text().size() == 1);
}

void OnScreenKeyboardTabs::placeFilterCaret()
{
    const QString text = m_c.Edit1->text();
    if (!text.isEmpty())
        m_c.Edit1->setCursorPosition(int(text.size()) - 1);
}

void OnScreenKeyboardTabs::Edit4Click()
{
    if (m_filter.hideStatusHelp)
        m_filter.hideStatusHelp();
    // While the keys already type into the jump box, another click must not wipe the digits
    // entered so far.
    if (jumpBox() || !m_c.Edit4)
        return;
    m_c.Edit4->clear();
    if (m_c.Edit1)
        m_c.Edit1->setText(QStringLiteral("*"));
    if (QWidget* window = m_c.Edit4->window())
        window->show();
    if (keyboardOpen()) {
        BuildOnScreenKeyboard(kDigitsLayout, false);
        if (m_c.JumpKeyboardActive)
            *m_c.JumpKeyboardActive = true;
    }
}

} // namespace brenkolt::songdb::ui
