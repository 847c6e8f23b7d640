#pragma once
// The shortcut bar "Shortcut keys top": a borderless strip of up to eleven
// header sections above all windows, centred at the top or bottom of one
// monitor, with an edit mode for moving it to another monitor. Legends that
// would run past the edge of the monitor close up to their text and, if that
// is not enough, continue in further rows, so every key stays readable.

#include "foundation/monitor_table.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QGroupBox;
class QHeaderView;
class QLabel;
class QPushButton;
class QStandardItemModel;

namespace brenkolt::foundation {
struct Settings;
} // namespace brenkolt::foundation
namespace brenkolt::platform {
class Desktop;
} // namespace brenkolt::platform

namespace brenkolt::script::ui {

// What the bar's placement reads and writes; set once after the windows exist.
struct ShortcutBarPlacement {
    foundation::Settings* settings = nullptr;               // ShortcutBarMonitor, ShortcutBarOnTop, "Pdf/Word setup"
    const foundation::MonitorRectTable* monitors = nullptr; // MonitorRects
    std::function<void()> writeSettings;             // SetupFile('W')
    platform::Desktop* desktop = nullptr;            // its window manager, to keep the bar above
};

// The bar of number-pad captions, key legends and monitor commands.
class TForm17 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSectionCount = 11;
    static constexpr int kSectionWidth = 140;
    // A row of legends: the bar is as high while it shows texts.
    static constexpr int kRowHeight = 35;
    // Room beside a section's text for the header's own padding.
    static constexpr int kSectionTextMargin = 16;

    explicit TForm17(QWidget* parent = nullptr);

    void setPlacement(ShortcutBarPlacement placement);

    QString sectionText(int section) const;
    void setSectionText(int section, const QString& text);
    int sectionWidth(int section) const; // 0 for a hidden section
    // The row a section is shown in (0 is HeaderControl1's), -1 when hidden.
    int sectionRow(int section) const;
    // Rows of sections the last layout needed.
    int rowCount() const { return m_rowsInUse; }

    // Lays out the sections (140 wide with text, hidden without) and places
    // the bar: the window goes from where it stands straight to the place and
    // size the layout gives it.
    void FormActivate();
    // The height the legend routines give the bar before they fill and lay
    // it out: 0 clears it (shown to the program, it is then off the screen),
    // another height makes it a bar of texts. The layout that follows in the
    // same step sets the window's size; one that no layout follows is taken
    // at the end of the step.
    void setBarHeight(int height);
    // Left, top, width and height as the program set them last, a change
    // that waits for the end of the step included.
    QRect bounds() const;
    // The pointer entered the main window's song grid: no gap below the bar,
    // and no border unless the viewers are being arranged.
    void songGridEntered(bool pdfWordSetup);
    // In front of every window, another program's included, and kept there.
    void bringForward();
    // Shown, and not about to be hidden: a hide waits for the end of the
    // step that asked for it.
    bool shown() const;
    // The program's window that had the focus before the bar took it (a
    // click on a section activates the bar); null when another program's
    // window had it. The bar itself is never the answer.
    QWindow* focusBeforeBar() const { return m_focusBefore; }
    void setVisible(bool visible) override;
    // Centres the bar on the monitor at the top or bottom and saves the choice.
    void PlaceShortcutBar(int Monitor);
    // Lays out "Edit mode" by the font in use: "Display on screen", the first
    // monitorButtons of "1" to "4" (the others hidden), then "Mouse off, back
    // to programme control"; the bar grows to hold the group.
    void layOutEditMode(int monitorButtons);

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
    QHeaderView* makeRow();
    QHeaderView* rowOfViewport(QObject* watched) const;
    // A pointer's x on a row, in the coordinate of sectionLeft().
    int barX(const QHeaderView* row, int x) const;
    // The rows below HeaderControl1 follow its enabled and hidden state,
    // which the performance sets on HeaderControl1 alone.
    void followHeader();
    // Width of the monitor the bar is placed on.
    int roomOnMonitor() const;
    int monitorCount() const;
    int monitorOfBar(const QRect& bar) const;
    foundation::MonitorRect monitorRect(int index) const;
    // Where a bar of that size stands on the monitor, centred at its top or bottom.
    QPoint placedAt(int monitor, QSize size) const;
    int rowHeight() const;
    // What waits for the end of the step is done then: the hide, and a
    // size or place no layout has taken over.
    void settleAtStepEnd();
    void setHideWaiting(bool waiting);
    // Moves and sizes the window in one change to bounds() of that value.
    void takeBounds(const QRect& bar);
    // The same, at the end of the step while the bar shows: a layout in the
    // step may still take its place.
    void takeBoundsAtStepEnd(const QRect& bar);

    QStandardItemModel* m_sections = nullptr;
    // Rows 1, 2, ... share the sections' model with HeaderControl1.
    std::vector<QHeaderView*> m_moreRows;
    int m_rowsInUse = 1;
    std::array<QString, kSectionCount> m_texts;
    ShortcutBarPlacement m_placement;
    bool m_hideWaiting = false;
    std::optional<QRect> m_geometryWaiting;
    bool m_settleQueued = false;
    QPointer<QWindow> m_focusBefore;
};

} // namespace brenkolt::script::ui
