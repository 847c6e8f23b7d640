#pragma once
// Every window of the program opens, and stays, where the musician can reach
// all of its frame: inside the work area of the monitor it lies on. The
// windows place themselves as they always did; this one routine only pulls a
// window back inside (and cuts a window taller or wider than the work area down
// to it) when that placement, or a later move, leaves part of it outside.

#include <QMargins>
#include <QObject>
#include <QTimer>
#include <QRect>
#include <QList>
#include <QPointer>

#include <functional>

#include <QWidget>

namespace brenkolt::foundation::ui {

// The frame the window manager draws around the window (title bar and
// borders) as far as it has told it; `assumed` while it has told none yet (a
// window just shown).
QMargins frameAround(const QWidget& window, const QMargins& assumed = {});
// At least the frame a window manager draws: what a window that places itself
// before it is framed counts on, so that it still fits once framed.
inline constexpr QMargins kLargestWindowFrame{8, 40, 8, 8};

// The frame moved, and cut down where it is larger, so that it lies inside
// area; a frame already inside comes back unchanged.
QRect fitFrameInside(const QRect& frame, const QRect& area);

// A tool window's frame moved sideways off the controls the musician works
// with through it (keepClear), kept inside area: to the right of them where
// the area has room, else to their left; where neither side has room it
// stands as far right as the area lets it. A frame already clear stays.
QRect frameBeside(const QRect& frame, const QRect& keepClear, const QRect& area);

// Where the frame stands clear of keepClear and inside area: to its right,
// else its left, else below it, else above it; a frame already clear only
// fitted inside. A null rectangle where none of these has room.
QRect frameClearOf(const QRect& frame, const QRect& keepClear, const QRect& area);

// Moves and, where needed, shrinks the window so that its frame lies inside
// area. A window that cannot shrink that far keeps its title bar inside. While
// the window system has not yet told the frame (a window just shown), the
// frame is taken as assumedFrame around the window.
void fitWindowInside(QWidget& window, const QRect& area, const QMargins& assumedFrame = {});

// Watches every top-level window of the application (not menus or tooltips)
// as it shows and as the program moves or resizes it, and keeps it inside the
// work area that workAreaOf gives for its frame (an empty rectangle: no
// monitor known). A box's list opens as wide as its widest entry. Moves by the window system, a drag, are left alone.
// A window manager draws its frame (title bar, borders) only after the window
// is shown, and says nothing when it does: a window shown before its frame is
// known is taken to get the frame the last framed window got, and is fitted
// again once the frame is known: at a paint or activation, or, as a loaded
// window manager may frame a window after its first paint, when a short
// look-again finds it framed.
class KeepWindowsOnScreen : public QObject {
    Q_OBJECT
public:
    using WorkAreaOf = std::function<QRect(const QRect& frame)>;
    explicit KeepWindowsOnScreen(WorkAreaOf workAreaOf, QObject* parent = nullptr);
    ~KeepWindowsOnScreen() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit(QWidget& window);
    // A list opened from a box shows every entry whole (two folders that
    // share their start stay apart): as wide as its widest entry, inside the
    // work area.
    void showEntriesWhole(QWidget& popup);
    void awaitFrame(QWidget& window);
    // Fits the waiting windows that have their frame now; gives up on a
    // window after a few seconds (one never framed keeps its first fit).
    void lookForFrames();

    WorkAreaOf m_workAreaOf;
    // The frame the window system gave a window last.
    QMargins m_learnedFrame;
    // Shown windows whose frame the window system has not told yet.
    QList<QPointer<QWidget>> m_awaitingFrame;
    QTimer* m_lookAgain = nullptr;
    int m_looks = 0;
    bool m_fitting = false;
};

} // namespace brenkolt::foundation::ui
