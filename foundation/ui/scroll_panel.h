#pragma once
// The panel a window's controls scroll in when the window is lower than they
// are tall. The mouse wheel over it scrolls the panel: over a spin box or a
// closed combo box too, whose value a wheel meant for the panel would
// otherwise change unseen (an octave turned to -2 while reading down).

#include <QScrollArea>

namespace brenkolt::foundation::ui {

// A frameless scroll area that resizes its content, named for the tests and
// the colour sets; the wheel over its spin and combo boxes scrolls it.
QScrollArea* makeScrollPanel(QWidget* parent, const char* name);

} // namespace brenkolt::foundation::ui
