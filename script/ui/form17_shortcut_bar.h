#pragma once
// The performance fills the shortcut bar through its ShortcutBar interface;
// this puts those requests on the bar window.

#include "perform/shortcut_bar.h"

namespace brenkolt::script::ui {

class TForm17;

// ShortcutBar over the window Form17.
class Form17ShortcutBar final : public perform::ShortcutBar {
public:
    explicit Form17ShortcutBar(TForm17& form) : m_form(form) {}

    QString sectionText(int section) const override;
    void setSectionText(int section, const QString& text) override;
    void setHeaderEnabled(bool enabled) override;
    void setBarHeight(int height) override;
    void showBar() override;
    void hideBar() override;
    bool barVisible() const override;
    void bringBarToFront() override;
    void FormActivate() override;

private:
    TForm17& m_form;
};

} // namespace brenkolt::script::ui
