#pragma once
// The "Change entries" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace brenkolt::batch::ui {

// Moves, copies and deletes memories and song links across banks.
class TForm11 : public QWidget {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);

    // The menu's start: the memory numbers go up to the model's count, and
    // the model line names it.
    void prepareForModel(int memories, const QString& modelLabel);
    // "Existing Memory" and its ten boxes: which memories the bank analysed
    // last holds (the analysis sets them).
    QGroupBox* existingMemoryGroup() const { return GroupBox5; }
    const std::array<QCheckBox*, 10>& existingMemoryBoxes() const { return CheckBox; }

    // "Exit": closes the window.
    void BitBtn1Click();

private:
    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QLabel* Label4 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    // CheckBox1 to CheckBox10.
    std::array<QCheckBox*, 10> CheckBox{};
    QPushButton* BitBtn1 = nullptr;
};

} // namespace brenkolt::batch::ui
