#pragma once
// Key names between X11 key symbols, the hooks' virtual-key codes and Qt keys.

#include <QtGlobal>

namespace brenkolt::platform::x11 {

// The virtual-key code of a key symbol; 0 for keys the hooks do not know.
int virtualKeyFromKeysym(unsigned long keysym);
// The key symbol that presses a Qt::Key; 0 when there is none.
unsigned long keysymFromQtKey(int qtKey);

} // namespace brenkolt::platform::x11
