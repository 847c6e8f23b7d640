#pragma once
// The "Set Hex Code" window: the face of the byte patcher. The fields and the
// result list live in the patcher, which outlives the window; the window copies
// them into its controls when it opens and back on every change.

#include "batch/hex_code.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace brenkolt::foundation {
class AppContext;
}

namespace brenkolt::batch::ui {

// What the window reaches outside itself.
struct HexCodeLinks {
    // Pickers; an empty answer is a cancel. Without one the button does nothing.
    std::function<QString(const QString& startFolder)> chooseFolder;
    std::function<QString(const QString& startFolder, const QString& filter)> chooseFile;
    // The plain message box.
    std::function<void(const QString& text)> showMessage;
    // Keyboard input pauses while a long job runs.
    std::function<void(bool running)> setLongJobRunning;
};

class TForm12 : public QWidget, private HexCodeRunView {
    Q_OBJECT
public:
    explicit TForm12(QWidget* parent = nullptr);

    // The configuration (Setup's bank folder, the program folder), the texts
    // and the pump, and the program's patcher.
    void attach(foundation::AppContext& context, HexCodePatcher& patcher);
    void setLinks(HexCodeLinks links);
    const HexCodeLinks& links() const { return m_links; }
    // The input gate is the program's, reached where the performance is wired.
    void setLongJobRunningLink(std::function<void(bool running)> link);

    void ComboBox1Change();
    void Edit1EditingDone();
    void Edit2EditingDone();
    void Edit3EditingDone();
    void Edit4EditingDone();
    void Edit7EditingDone();
    void Edit8EditingDone();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void RadioButton3Change();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // HexCodeRunView
    void showProgress(int position, int maximum) override;
    void processPendingEvents() override;
    void setLongJobRunning(bool running) override;
    bool windowShown() const override;
    void tell(const foundation::UserMessage& message) override;
    void report(const foundation::UserMessage& message) override;

    HexCodeFields& fields();
    // Patcher → controls, without running any handler.
    void showFields();
    // Controls → patcher.
    void takeFields();
    // The result list as the patcher holds it; `appendOnly` adds what came
    // since the last call, as a scan goes on.
    void showResults(bool appendOnly);
    void clearLists();
    void validate(QLineEdit* edit);

    QLineEdit* Edit1 = nullptr; // "Block"
    QLineEdit* Edit2 = nullptr; // "$Gpm"
    QLineEdit* Edit3 = nullptr; // "$Offset"
    QLineEdit* Edit4 = nullptr; // "$If !=Data"
    QLineEdit* Edit5 = nullptr; // folder
    QLineEdit* Edit6 = nullptr; // bank file
    QLineEdit* Edit7 = nullptr; // "$DataSoll"
    QLineEdit* Edit8 = nullptr; // "KbTyp"
    QLineEdit* Edit9 = nullptr; // "Size"
    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    foundation::AppContext* m_context = nullptr;
    HexCodePatcher m_ownPatcher; // until attached
    HexCodePatcher* m_patcher = &m_ownPatcher;
    HexCodeLinks m_links;
    bool m_showingFields = false;
};

} // namespace brenkolt::batch::ui
