#pragma once
// The "Delete/Import content" window: for now its target, the delete groups
// and the "Scan" and "Delete" runs; the import controls come with the rest of
// the window.

#include "bank/content_options.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace brenkolt::foundation {
class AppContext;
}

namespace brenkolt::bank::ui {

// Deletes and imports registration contents of a bank.
class TForm19 : public QWidget {
    Q_OBJECT
public:
    explicit TForm19(QWidget* parent = nullptr);
    // The configuration (the log goes to Setup's database folder) and the
    // message service.
    void attach(foundation::AppContext& context);

    QSpinBox* SpinEdit1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    // The group boxes by number: CheckBox1 … CheckBox25 (CheckBox20 is
    // "Including Directory Foreign").
    std::array<QCheckBox*, 26> CheckBox{};
    QPushButton* Button3 = nullptr;
    QPushButton* Button6 = nullptr;

    void Button3Click();
    void Button6Click();

private:
    QCheckBox* groupBox(ContentBox box) const;
    ContentGroups tickedGroups() const;
    void SetDeleteGroupChecks(bool Flag);
    void SetControlsEnabled(bool Flag);
    void runSelection(ContentRun run, const ContentGroups& groups);

    foundation::AppContext* m_context = nullptr;
};

} // namespace brenkolt::bank::ui
