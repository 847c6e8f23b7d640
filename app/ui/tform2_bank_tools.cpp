// The main window's bank import and bank check handlers: they hand over to
// the bank tools the wiring gives them.

#include "app/ui/tform2.h"

#include "songdb/ui/bank_tools.h"

namespace brenkolt::app::ui {

void TForm2::MenuItem20Click()
{
    if (m_bankTools)
        m_bankTools->importBank();
}

void TForm2::MenuItem12Click()
{
    if (m_bankTools)
        m_bankTools->checkBanks();
}

void TForm2::ListBox4MouseLeave()
{
    if (m_bankTools)
        m_bankTools->resultListLeft();
}

void TForm2::ListBox4Click()
{
    ShowStatusHelp(false);
}

} // namespace brenkolt::app::ui
