#pragma once
// Puts what the bank analyser published onto the main window's lists, captions
// and colours, and onto the "Change entries" window's memory boxes.

#include "bank/analysis_result.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QStatusBar;
class QWidget;

namespace brenkolt::foundation {
class MessageService;
} // namespace brenkolt::foundation

namespace brenkolt::bank::ui {

// The main window's controls that an analysis fills; a null pointer is skipped.
struct AnalysisControls {
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox3 = nullptr;
    QListWidget* ListBox5 = nullptr;
    QListWidget* ListBox7 = nullptr;
    QListWidget* ListBox8 = nullptr;
    QListWidget* ListBox9 = nullptr;
    QListWidget* ListBox10 = nullptr;
    QListWidget* ListBox11 = nullptr;
    QListWidget* ListBox12 = nullptr;
    QListWidget* ListBox13 = nullptr;
    QListWidget* ListBox16 = nullptr;
    QListWidget* ListBox17 = nullptr;
    QCheckBox* CheckBox13 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
};

// The "Change entries" window's group "Existing Memory" with its boxes for the
// memories 1 to 10 (CheckBox[0] is memory 1).
struct ExistingMemoryControls {
    QWidget* Form11 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    std::array<QCheckBox*, 10> CheckBox{};
};

// Shows one analysis: nothing at all when it did not run (compact layout).
// The "Change entries" boxes change only when that window is visible and the
// scan reached the end of the bank.
void ShowBankAnalysis(const BankAnalysis& state, const AnalysisRun& run, const AnalysisControls& controls,
                      const ExistingMemoryControls* changeEntries = nullptr);

// Shows the analysis's alert or note, if it has one, through the message service.
void ShowAnalysisMessage(foundation::MessageService& messages, QWidget* owner, const AnalysisRun& run);

// A 0x00BBGGRR colour setting as a list's base colour.
void setListColour(QListWidget* list, quint32 bbggrr);

} // namespace brenkolt::bank::ui
