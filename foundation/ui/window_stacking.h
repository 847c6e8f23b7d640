#pragma once
// Which of the program's windows lies over which, applied where the window
// manager takes it. A window just shown is mapped by the window manager in its
// own time and put on top; a raise asked for before that is lost under it.
// So an order is applied once every window in it that shows is mapped, and a
// window kept above is never made so by switching its style while it shows
// (that hides and maps it anew, on top of what should lie over it).

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QWidget;
class QWindow;

namespace brenkolt::foundation::ui {

class WindowStacking final : public QObject {
public:
    WindowStacking();

    // Lays the shown windows of the list over each other, the first lowest,
    // once each of them is mapped; `focus` (one of them, or null) then gets
    // the focus. Hidden windows and nulls are passed over. A later order
    // replaces one still waiting.
    void lay(const QList<QWidget*>& bottomToTop, QWidget* focus);
    // True while an order waits for the window manager.
    bool waiting() const { return !m_order.isEmpty(); }

    // From now on every dialog the program opens (a picker, a box, an input)
    // lies over the shown windows it keeps above: while one shows, the dialog
    // is kept above too, told as it shows, before the window manager maps it.
    void keepDialogsOverWindowsKeptAbove();
    static void keepOverWindowsKeptAbove(QWidget* dialog);
    // A shown window the program keeps above, other than `except`; null for none.
    static QWidget* shownWindowKeptAbove(const QWidget* except = nullptr);

private:
    // Keeps each dialog the program opens over the windows kept above.
    class DialogWatch final : public QObject {
    protected:
        bool eventFilter(QObject* watched, QEvent* event) override;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void applyWhenMapped();
    void apply();
    void endWatching();

    QList<QPointer<QWidget>> m_order;
    QPointer<QWidget> m_focus;
    QList<QPointer<QWindow>> m_watched;
    // The order laid last, while its focus has not arrived.
    QList<QPointer<QWidget>> m_reapply;
    // A window that never maps (a desktop without a window manager's answer)
    // does not hold the order back for ever.
    QTimer m_giveUp;
    std::unique_ptr<DialogWatch> m_dialogWatch;
};

} // namespace brenkolt::foundation::ui
