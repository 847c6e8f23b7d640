#pragma once
// The overlay text window: a borderless yellow window above all others with
// one centred label, which shows a script's hint over the score.

#include "script/beat_display_link.h"

#include <QPointer>

class QLabel;
class QWidget;

namespace brenkolt::script::ui {

// Holds at most one overlay; showing a new one removes the one before.
class OverlayTextWindow final : public OverlayTextLink {
public:
    OverlayTextWindow() = default;
    ~OverlayTextWindow() override;
    OverlayTextWindow(const OverlayTextWindow&) = delete;
    OverlayTextWindow& operator=(const OverlayTextWindow&) = delete;

    int textWidth(const QString& text) const override;
    void showOverlay(const OverlayTextShape& shape) override;
    void closeOverlay() override;

    // The window and its label while an overlay exists (null otherwise).
    QWidget* OverlayForm() const { return m_form.data(); }
    QLabel* OverlayLabel() const { return m_label; }

private:
    QPointer<QWidget> m_form;
    QLabel* m_label = nullptr;
};

} // namespace brenkolt::script::ui
