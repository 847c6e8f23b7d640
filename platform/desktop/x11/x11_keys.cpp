// The key tables of the X11 layer.

#include "platform/desktop/x11/x11_keys.h"

#include "platform/desktop/desktop_windows.h"

#include <Qt>

#include <X11/keysym.h>

namespace brenkolt::platform::x11 {

namespace vk = platform::vk;

int virtualKeyFromKeysym(unsigned long keysym)
{
    if (keysym >= XK_a && keysym <= XK_z)
        return vk::kLetterA + int(keysym - XK_a);
    if (keysym >= XK_A && keysym <= XK_Z)
        return vk::kLetterA + int(keysym - XK_A);
    if (keysym >= XK_0 && keysym <= XK_9)
        return vk::kDigit0 + int(keysym - XK_0);
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
        return vk::kNumpad0 + int(keysym - XK_KP_0);
    if (keysym >= XK_F1 && keysym <= XK_F24)
        return vk::kF1 + int(keysym - XK_F1);
    switch (keysym) {
    case XK_BackSpace: return vk::kBack;
    case XK_Tab: case XK_ISO_Left_Tab: return vk::kTab;
    case XK_Return: case XK_KP_Enter: return vk::kReturn;
    case XK_Escape: return vk::kEscape;
    case XK_space: return vk::kSpace;
    case XK_Prior: case XK_KP_Prior: return vk::kPrior;
    case XK_Next: case XK_KP_Next: return vk::kNext;
    case XK_End: case XK_KP_End: return vk::kEnd;
    case XK_Home: case XK_KP_Home: return vk::kHome;
    case XK_Left: case XK_KP_Left: return vk::kLeft;
    case XK_Up: case XK_KP_Up: return vk::kUp;
    case XK_Right: case XK_KP_Right: return vk::kRight;
    case XK_Down: case XK_KP_Down: return vk::kDown;
    case XK_Insert: case XK_KP_Insert: return vk::kInsert;
    case XK_Delete: return vk::kDelete;
    case XK_KP_Multiply: return vk::kMultiply;
    case XK_KP_Add: return vk::kAdd;
    case XK_KP_Subtract: return vk::kSubtract;
    case XK_KP_Decimal: case XK_KP_Delete: case XK_KP_Separator: return vk::kDecimal;
    case XK_KP_Divide: return vk::kDivide;
    case XK_Shift_L: return vk::kLShift;
    case XK_Shift_R: return vk::kRShift;
    case XK_Control_L: return vk::kLControl;
    case XK_Control_R: return vk::kRControl;
    case XK_Alt_L: case XK_Meta_L: return vk::kLMenu;
    case XK_Alt_R: case XK_Meta_R: case XK_ISO_Level3_Shift: return vk::kRMenu;
    default: return 0;
    }
}

unsigned long keysymFromQtKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_PageUp: return XK_Prior;
    case Qt::Key_PageDown: return XK_Next;
    case Qt::Key_Up: return XK_Up;
    case Qt::Key_Down: return XK_Down;
    case Qt::Key_Left: return XK_Left;
    case Qt::Key_Right: return XK_Right;
    case Qt::Key_Home: return XK_Home;
    case Qt::Key_End: return XK_End;
    case Qt::Key_Escape: return XK_Escape;
    case Qt::Key_Return: return XK_Return;
    case Qt::Key_Space: return XK_space;
    case Qt::Key_Tab: return XK_Tab;
    default:
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
            return XK_a + static_cast<unsigned long>(qtKey - Qt::Key_A);
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return XK_0 + static_cast<unsigned long>(qtKey - Qt::Key_0);
        return 0;
    }
}

} // namespace brenkolt::platform::x11
