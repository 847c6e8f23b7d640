#pragma once
// The choice window of "Export Bank to CSV": four boxes and the content kinds,
// built in code for each showing and freed before it returns. Its handlers are
// the main window's; the choice itself lives in the bank export.

#include <QtGlobal>

class QWidget;

namespace brenkolt::foundation {
class AppContext;
}

namespace brenkolt::app::ui {

class TForm2;

// WindowColour and TextColour are 0x00BBGGRR settings; the window's top-left
// corner sits at the centre of Reference. Returns when the window has closed;
// refused with a beep while another selection window is open.
void ShowExportChoiceDialog(foundation::AppContext& context, TForm2& main, quint32 WindowColour,
                            quint32 TextColour, QWidget* Reference);

} // namespace brenkolt::app::ui
