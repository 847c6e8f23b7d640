#pragma once
// Where every tool window opens. The one routine places a tool as it shows,
// whichever opener showed it (a menu item, a button of the main window, the
// script window or the Music Finder), so that no opener can leave a tool in
// the screen's corner, where the window manager puts a window nobody placed,
// or over the main window's "Menu" and filter.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <optional>

class QWidget;

namespace brenkolt::app::ui {

class ToolPlaces : public QObject {
public:
    // Places a tool beside the banks the musician picks in the main window
    // (`besideBanks`), every other one over the window it was opened from.
    using BesideBanks = std::function<void(QWidget* tool)>;

    explicit ToolPlaces(QWidget& mainWindow);

    // A tool window the routine places each time it shows; `pickedBesideBanks`
    // for a tool whose banks are picked in the main window while it shows.
    void addTool(QWidget* tool, bool pickedBesideBanks = false);
    void setBesideBanks(BesideBanks besideBanks) { m_besideBanks = std::move(besideBanks); }

    // The one routine: the tool over its opener, off the opener's menu
    // titles, inside the work area; a bank tool clear of the bank picking.
    // A shown tool is placed anew by its real frame (after the main window's
    // sub-folder list came or went).
    void place(QWidget* tool);
    // Every shown bank tool placed anew.
    void placeBankTools();

    QList<QWidget*> tools() const;
    // Where the routine last put the tool; none before its first showing.
    std::optional<QPoint> placedAt(const QWidget* tool) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tool {
        QPointer<QWidget> window;
        bool besideBanks = false;
        // The window it was shown from, kept for the places after its show.
        QPointer<QWidget> opener;
    };
    Tool* toolOf(const QObject* window);
    QWidget* openerAtShow(const QWidget* tool) const;

    QWidget& m_main;
    QList<Tool> m_tools;
    BesideBanks m_besideBanks;
    QHash<const QWidget*, QPoint> m_placedAt;
};

} // namespace brenkolt::app::ui
