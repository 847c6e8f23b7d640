#pragma once
// The shortcut bar's sections as buttons in monitor mode: each drives the
// script window or the external score viewer, and section 3 passes its mouse
// gestures on to "#X,Y Beat".

#include "foundation/monitor_table.h"

#include <QtGlobal>

class QWidget;

namespace brenkolt::foundation {
class MessageService;
} // namespace brenkolt::foundation
namespace brenkolt::perform {
class ExternalViewers;
struct DisplayModeState;
} // namespace brenkolt::perform
namespace brenkolt::platform {
class DesktopWindows;
} // namespace brenkolt::platform
namespace brenkolt::script::ui {
class TForm16;
class TForm17;
} // namespace brenkolt::script::ui

namespace brenkolt::app::ui {

struct ShortcutBarCommandLinks {
    script::ui::TForm17& bar;
    script::ui::TForm16& script;
    perform::ExternalViewers& viewers;
    const perform::DisplayModeState& display; // OverlayMonitor
    platform::DesktopWindows& desktop;
    foundation::MessageService& messages;
    const foundation::MonitorRectTable& monitors;
};

// Answers the bar's section clicks and section 3's mouse events.
class ShortcutBarCommands {
public:
    explicit ShortcutBarCommands(ShortcutBarCommandLinks links) : m_links(links) {}

    void HeaderControl1SectionClick(int section);
    void HeaderControl1MouseDown(Qt::MouseButton button, int X);
    void HeaderControl1MouseUp(Qt::MouseButton button);
    void HeaderControl1MouseWheel(int X, int delta);
    void HeaderControl1MouseWheelDown();
    void HeaderControl1MouseWheelUp();

    // The mouse went down on section 3: its release and wheel go to "#X,Y Beat".
    bool BeatSectionActive = false;

private:
    static constexpr int kBeatSection = 3;

    bool insideBeatSection(int X) const;
    // Out of the way of the viewer it would cover.
    void hideScriptWindowOnViewerMonitor();
    void refreshViewerWindow();
    void turnViewerPage(bool forward);
    void showScriptWindow();
    // The script window is the window in front, the bar apart.
    bool scriptWindowInFront() const;

    ShortcutBarCommandLinks m_links;
};

} // namespace brenkolt::app::ui
