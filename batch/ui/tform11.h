#pragma once
// The "Change entries" window: the player's choice of entry kind, function,
// memories, banks and setting change. The rules behind every control live in
// batch/change_entries_choice.h; the window renders the state they leave.

#include "batch/change_entries.h"
#include "batch/change_entries_choice.h"
#include "batch/change_entries_run.h"
#include "batch/hex_code.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace brenkolt::foundation {
class AppContext;
}
namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::batch {
class ChangeEntriesMainWindow;
} // namespace brenkolt::batch

namespace brenkolt::batch::ui {

// Moves, copies, deletes and exchanges memories and song links across banks.
class TForm11 : public QWidget, private ChangeEntriesRunWindow {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);
    ~TForm11() override;

    // The configuration and texts, the session's run state and the patcher
    // that a setting change fills; the song table as it is now (it is
    // replaced when the tables are opened again).
    void attach(foundation::AppContext& context, ChangeEntriesState& state, HexCodePatcher& patcher,
                std::function<platform::dbf::Table*()> songTable);
    void setMainWindow(ChangeEntriesMainWindow* main) { m_main = main; }
    // The program objects "Execute" edits banks and settings through.
    void setRunServices(ChangeEntriesRunServices services) { m_runServices = std::move(services); }

    // The menu's start: the memory numbers go up to the model's count, and
    // the model line names it.
    void prepareForModel(int memories, const QString& modelLabel);
    // "Existing Memory" and its ten boxes: which memories the bank analysed
    // last holds (the analysis sets them).
    QGroupBox* existingMemoryGroup() const { return GroupBox5; }
    const std::array<QCheckBox*, 10>& existingMemoryBoxes() const { return CheckBox; }

    // What the run reads.
    const ChangeEntriesChoice& choice() const { return m_window.choice; }
    const ChangeEntriesControls& controls() const { return m_window.controls; }
    QString directory() const;
    // The run's status texts 1 to 8, loaded at each activation.
    const QStringList& statusMessages() const { return m_statusMessages; }

    void FormActivate();
    void Button1Click() {}
    void Button2Click(); // "Execute"
    void Button3Click(); // "File select"
    void Button4Click(); // "Get SubDir"
    void Button5Click(); // "All"
    void RadioButton1Change();
    void RadioButton2Change();
    void RadioButton3Change();
    void RadioButton4Change();
    void RadioButton5Change();
    void RadioButton6Change();
    void RadioButton7Change();
    void RadioButton8Change();
    void RadioButton9Change();
    void RadioButton10Change();
    void RadioButton11Change();
    void RadioButton12Change();
    void RadioButton15Change();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void ComboBox3CloseUp();
    void ComboBox4CloseUp();
    void ComboBox5CloseUp();
    void ComboBox6Change();
    void SpinEdit1Change();
    void BitBtn1Click(); // "Exit"

    void ResetFunctionChoices(bool DisableInsertAndDelFnr);
    void ClearExistingMemoryBoxes();
    void LockWindowsForRun();
    void UnlockWindowsAfterRun();
    void FinishEntriesRun();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void entryKindOn(EntryKindChoice kind);
    void functionOn(EntryFunction function);
    void splitClosed(SplitList list);
    // The state → the controls, without running any handler.
    void render();
    void tell(const foundation::UserMessage& message);

    // What the run asks of this window.
    void showStatus(const QString& text) override;
    void clearExistingMemoryBoxes() override { ClearExistingMemoryBoxes(); }
    void lockWindowsForRun() override { LockWindowsForRun(); }
    void unlockWindowsAfterRun() override { UnlockWindowsAfterRun(); }
    void finishEntriesRun() override { FinishEntriesRun(); }
    void restoreChoicesAfterFolderRun() override;
    void hideWindow() override { hide(); }

    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QCheckBox* CheckBox11 = nullptr;
    QLabel* Label4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QGroupBox* GroupBox7 = nullptr;
    // CheckBox1 to CheckBox10.
    std::array<QCheckBox*, 10> CheckBox{};
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QRadioButton* RadioButton7 = nullptr;
    QRadioButton* RadioButton8 = nullptr;
    QRadioButton* RadioButton9 = nullptr;
    QRadioButton* RadioButton10 = nullptr;
    QRadioButton* RadioButton11 = nullptr;
    QRadioButton* RadioButton12 = nullptr;
    QRadioButton* RadioButton13 = nullptr;
    QRadioButton* RadioButton14 = nullptr;
    QRadioButton* RadioButton15 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QComboBox* ComboBox6 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    foundation::AppContext* m_context = nullptr;
    bool m_ownRebuild = false;
    ChangeEntriesState m_ownState{m_ownRebuild}; // until attached
    ChangeEntriesState* m_state = &m_ownState;
    HexCodePatcher m_ownPatcher; // until attached
    HexCodePatcher* m_patcher = &m_ownPatcher;
    std::function<platform::dbf::Table*()> m_songTable;
    ChangeEntriesMainWindow* m_main = nullptr;
    ChangeEntriesWindowState m_window;
    QStringList m_statusMessages;
    ChangeEntriesRunServices m_runServices;
    bool m_runLocked = false;
    // "Execute" is in hand: "Exit" only stops the walk.
    bool m_running = false;
    bool m_rendering = false;
};

} // namespace brenkolt::batch::ui
