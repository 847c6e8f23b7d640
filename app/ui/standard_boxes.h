#pragma once
// The class library's plain message and question boxes, which a few start-up
// steps use instead of the program's message windows.

#include "foundation/startup_services.h"

class QWidget;

namespace brenkolt::app::ui {

// Modal QMessageBox boxes over the given parent.
class StandardBoxes final : public foundation::StartupPrompts {
public:
    explicit StandardBoxes(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void ShowMessage(const QString& text) override;
    void ShowMessageOver(QObject* owner, const QString& text) override;
    void ShowBox(const QString& title, const QString& text) override;
    bool Confirm(const QString& title, const QString& text) override;

private:
    QWidget* m_parent;
};

} // namespace brenkolt::app::ui
