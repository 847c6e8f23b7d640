#pragma once
// The perform layer speaks of the desktop's window interface under its own
// names; the interface itself belongs to the desktop layer.

#include "platform/desktop/desktop_windows.h"

namespace brenkolt::perform {

using platform::DesktopWindows;
using platform::HookKeyEvent;
using platform::HookMouseEvent;
using platform::TopLevelWindow;
namespace vk = platform::vk;
namespace mouse_msg = platform::mouse_msg;

} // namespace brenkolt::perform
