#pragma once
// Other programs' top-level windows and the global input hooks of display
// mode: what the viewer routines and the hooks need of the desktop beyond the
// plain Desktop interface. The X11 layer implements it; tests use the fake.

#include <QList>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace brenkolt::platform {

// Virtual-key codes of the hook tables (the values the key tables are written in).
namespace vk {
constexpr int kBack = 8, kTab = 9, kReturn = 13, kEscape = 27, kSpace = 32;
constexpr int kPrior = 33, kNext = 34, kEnd = 35, kHome = 36;
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kInsert = 45, kDelete = 46;
constexpr int kDigit0 = 48, kLetterA = 65, kNumpad0 = 96;
constexpr int kMultiply = 106, kAdd = 107, kSubtract = 109, kDecimal = 110, kDivide = 111, kF1 = 112;
constexpr int kLShift = 160, kRShift = 161, kLControl = 162, kRControl = 163, kLMenu = 164, kRMenu = 165;
} // namespace vk

// Mouse message codes of the mouse hook table.
namespace mouse_msg {
constexpr int kLButtonDown = 0x201, kLButtonUp = 0x202, kRButtonDown = 0x204, kRButtonUp = 0x205;
constexpr int kMButtonDown = 0x207, kMButtonUp = 0x208, kMouseWheel = 0x20A;
constexpr int kXButtonDown = 0x20B, kXButtonUp = 0x20C, kMouseHWheel = 0x20E;
} // namespace mouse_msg

// A key pressed anywhere on the desktop; repeat is set for the auto-repeats
// made while it is held.
struct HookKeyEvent {
    int virtualKey = 0;
    bool alt = false;
    bool repeat = false;
    // The window that had the keyboard focus when the key was pressed, and
    // so got the key too; 0 when the desktop cannot tell.
    quint64 focus = 0;
    // The desktop's time of the press: the hook's report and the copy a
    // program's window hands over carry the same one. 0 when unknown.
    quint32 time = 0;
};

// The hook's report of a press and the copy a window got of it: the same key
// at the same known time. Presses sent in one burst share a time too, so a
// copy matched once is done with.
inline bool samePress(const HookKeyEvent& a, const HookKeyEvent& b)
{
    return a.time != 0 && a.time == b.time && a.virtualKey == b.virtualKey;
}

// A mouse button, wheel notch or side button while the pointer is held.
struct HookMouseEvent {
    int message = 0;
    int wheelDelta = 0; // +120 away from the user, -120 towards
    int xButton = 0;    // 1 or 2 for the side buttons
};

struct TopLevelWindow {
    quint64 id = 0;
    QString title;
    bool visible = false;
};

// The window of this title, compared as the window system the program was
// first written for compares window names: regardless of case (the viewer
// routines keep titles upper-cased). An exact match wins over one that
// differs in case; of several, the first (topmost). 0 when none.
quint64 windowWithTitle(const QList<TopLevelWindow>& windows, const QString& title);

// The windows of all programs and the global hooks.
class DesktopWindows {
public:
    using WindowId = quint64; // 0 = no window

    virtual ~DesktopWindows() = default;

    // Top-level windows in stacking order from the top.
    virtual QList<TopLevelWindow> topLevelWindows() = 0;
    virtual QString windowTitle(WindowId window) = 0;
    // The top-level window with this title (windowWithTitle).
    virtual WindowId findWindowByTitle(const QString& title) = 0;
    // Screen rectangle; a null rectangle for an unknown window.
    virtual QRect windowRect(WindowId window) = 0;
    virtual WindowId foregroundWindow() = 0;
    // Shows the window if hidden and makes it the foreground window.
    virtual bool activateWindow(WindowId window) = 0;
    // Hides (iconifies) the window.
    virtual bool hideWindow(WindowId window) = 0;
    // Activates the window, then presses and releases the key (a Qt::Key value).
    virtual bool postKey(WindowId window, int qtKey) = 0;

    // Why the hooks cannot work in this session, as a sentence; empty when they can.
    virtual QString hooksUnavailable() const = 0;
    // Reports every key pressed on the desktop; nothing is grabbed, so keys
    // still reach the focused window.
    virtual bool startKeyboardHook(std::function<void(const HookKeyEvent&)> handler) = 0;
    virtual void stopKeyboardHook() = 0;
    // The keys pressed on the program's own windows that the keyboard hook
    // does not report (pressed before it came in, or with none in) go to the
    // handler as hook keys instead of to those windows, until an empty
    // handler gives them back. Each key is reported once, by one of the two.
    // `actedOn` is a press the hook reported before the taking and the
    // program acted on: its window's copy, should it come now, goes to
    // neither. It is judged as it is taken, since the handler may run later.
    virtual void takeOwnWindowKeys(std::function<void(const HookKeyEvent&)> handler,
                                   std::optional<HookKeyEvent> actedOn) = 0;
    // Holds the pointer still and gives buttons, wheel and side buttons to the
    // program only, until stopMouseHook. The program's own pointer moves work.
    virtual bool startMouseHook(std::function<void(const HookMouseEvent&)> handler) = 0;
    virtual void stopMouseHook() = 0;
    virtual bool mouseHookActive() const = 0;
    // While no mouse hook holds the pointer (a note of the program's needs
    // it), the buttons pressed still go to the handler, as the keyboard hook
    // reports the keys; but the left button over the program's own windows,
    // which answers the note. An empty handler ends it. Needs the keyboard
    // hook; nothing where the desktop cannot see the buttons.
    virtual void watchButtons(std::function<void(const HookMouseEvent&)> handler) { (void)handler; }
};

} // namespace brenkolt::platform
