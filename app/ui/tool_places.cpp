#include "app/ui/tool_places.h"

#include "foundation/ui/window_places.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace brenkolt::app::ui {

ToolPlaces::ToolPlaces(QWidget& mainWindow) : m_main(mainWindow) {}

void ToolPlaces::addTool(QWidget* tool, Placing placing)
{
    if (!tool || toolOf(tool))
        return;
    m_tools.append({tool, placing, nullptr});
    tool->installEventFilter(this);
}

ToolPlaces::Tool* ToolPlaces::toolOf(const QObject* window)
{
    for (Tool& tool : m_tools)
        if (tool.window == window)
            return &tool;
    return nullptr;
}

QList<QWidget*> ToolPlaces::tools() const
{
    QList<QWidget*> windows;
    for (const Tool& tool : m_tools)
        if (tool.window)
            windows << tool.window;
    return windows;
}

std::optional<QPoint> ToolPlaces::placedAt(const QWidget* tool) const
{
    const auto it = m_placedAt.constFind(tool);
    return it == m_placedAt.cend() ? std::nullopt : std::optional<QPoint>(*it);
}

ToolPlaces::Placing ToolPlaces::placingOf(const QWidget* tool) const
{
    for (const Tool& t : m_tools)
        if (t.window == tool)
            return t.placing;
    return Placing::OverOpener;
}

// The window the musician opened the tool from is the one they work in: the
// active window where that is one that opens tools; else the main window,
// whose menu may be used while another window (the import guide, a note
// window) is active.
QWidget* ToolPlaces::openerAtShow(const QWidget* tool) const
{
    QWidget* active = QApplication::activeWindow();
    if (active && active != tool && active->isVisible() && !active->isMinimized() && m_openers.contains(active))
        return active;
    return &m_main;
}

void ToolPlaces::place(QWidget* window)
{
    Tool* tool = toolOf(window);
    if (!tool)
        return;
    QWidget* opener = tool->opener && tool->opener->isVisible() ? tool->opener.data() : &m_main;
    if (tool->placing == Placing::BesideBanks && m_besideBanks)
        m_besideBanks(window);
    else if (tool->placing == Placing::MiddleOfOpenersScreen)
        foundation::ui::centreOnMonitorOf(window, opener);
    else
        foundation::ui::placeOverOpener(window, opener);
    m_placedAt.insert(window, window->pos());
}

void ToolPlaces::placeBankTools()
{
    for (const Tool& tool : std::as_const(m_tools))
        if (tool.placing == Placing::BesideBanks && tool.window && tool.window->isVisible())
            place(tool.window);
}

bool ToolPlaces::eventFilter(QObject* watched, QEvent* event)
{
    // Told before the window is mapped, so that the window manager takes the
    // place rather than one of its own.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        if (Tool* tool = toolOf(watched)) {
            tool->opener = openerAtShow(tool->window);
            place(tool->window);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace brenkolt::app::ui
