#pragma once
// The shortcut bar "Shortcut keys top": a borderless strip of up to eleven
// header sections above all windows, centred at the top or bottom of one
// monitor, with an edit mode for moving it to another monitor.

#include "foundation/monitor_table.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QGroupBox;
class QHeaderView;
class QLabel;
class QPushButton;
class QStandardItemModel;

namespace brenkolt::foundation {
struct Settings;
} // namespace brenkolt::foundation

namespace brenkolt::script::ui {

// What the bar's placement reads and writes; set once after the windows exist.
struct ShortcutBarPlacement {
    foundation::Settings* settings = nullptr;               // ShortcutBarMonitor, ShortcutBarOnTop, "Pdf/Word setup"
    const foundation::MonitorRectTable* monitors = nullptr; // MonitorRects
    std::function<void()> writeSettings;             // SetupFile('W')
};

// The bar of number-pad captions, key legends and monitor commands.
class TForm17 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSectionCount = 11;
    static constexpr int kSectionWidth = 140;
    // Room beside a section's text for the header's own padding.
    static constexpr int kSectionTextMargin = 16;

    explicit TForm17(QWidget* parent = nullptr);

    void setPlacement(ShortcutBarPlacement placement);

    QString sectionText(int section) const;
    void setSectionText(int section, const QString& text);
    int sectionWidth(int section) const; // 0 for a hidden section

    // Lays out the sections (140 wide with text, hidden without) and places the bar.
    void FormActivate();
    // Centres the bar on the monitor at the top or bottom and saves the choice.
    void PlaceShortcutBar(int Monitor);

    QHeaderView* HeaderControl1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;

    // True until the bar has been placed on its saved monitor once.
    bool ShortcutBarFirstActivate = true;
    // Pixels kept free below the bar at the bottom of a monitor.
    int ShortcutBarBottomGap = 0;

    // A section's left and right edge in the header, in pixels.
    int sectionLeft(int section) const;
    int sectionRight(int section) const;

signals:
    // A click on a section while the header is enabled (monitor mode).
    void HeaderControl1SectionClick(int section);
    // The header's own mouse events, at X in the header.
    void HeaderControl1MouseDown(Qt::MouseButton button, int X, int Y);
    void HeaderControl1MouseUp(Qt::MouseButton button, int X, int Y);
    // A wheel turn at X: negative steps turn down, positive up.
    void HeaderControl1MouseWheel(int X, int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int monitorCount() const;
    int monitorOfBar() const;
    foundation::MonitorRect monitorRect(int index) const;
    int placedTop(const foundation::MonitorRect& monitor) const;

    QStandardItemModel* m_sections = nullptr;
    std::array<QString, kSectionCount> m_texts;
    ShortcutBarPlacement m_placement;
};

} // namespace brenkolt::script::ui
