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

    // Where a tool goes: over its opener; beside the banks picked in the main
    // window while it shows; or in the middle of its opener's screen (the
    // Music Finder's "Load csv file" and "Export", wide windows of their own).
    enum class Placing { OverOpener, BesideBanks, MiddleOfOpenersScreen };

    explicit ToolPlaces(QWidget& mainWindow);

    // A tool window the routine places each time it shows.
    void addTool(QWidget* tool, Placing placing = Placing::OverOpener);
    // A window besides the main window whose buttons open tools (the script
    // window, the Music Finder).
    void addOpener(QWidget* opener) { m_openers.append(opener); }
    Placing placingOf(const QWidget* tool) const;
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
        Placing placing = Placing::OverOpener;
        // The window it was shown from, kept for the places after its show.
        QPointer<QWidget> opener;
    };
    Tool* toolOf(const QObject* window);
    QWidget* openerAtShow(const QWidget* tool) const;

    QWidget& m_main;
    QList<Tool> m_tools;
    QList<QPointer<QWidget>> m_openers;
    BesideBanks m_besideBanks;
    QHash<const QWidget*, QPoint> m_placedAt;
};

} // namespace brenkolt::app::ui
