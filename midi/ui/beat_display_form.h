#pragma once
// The beat display: a small window on top of all others whose marks the MIDI
// clock lights, and the main window's controls that show, preview and hide it.

#include "foundation/monitor_table.h"
#include "foundation/settings.h"
#include "midi/beat_display_layout.h"
#include "midi/beat_display_view.h"
#include "midi/script_monitor_link.h"
#include "platform/clock/clock.h"

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QAbstractButton;
class QComboBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace brenkolt::midi::ui {

// The main window's controls that belong to the beat display.
struct MainBeatControls {
    QWidget* Form2 = nullptr; // the main window, over whose centre a preview shows
    QComboBox* ComboBox3 = nullptr;
    QAbstractButton* SpeedButton1 = nullptr;
    QWidget* BitBtn9 = nullptr;
    QWidget* DBNavigator1 = nullptr;
    QWidget* Edit3 = nullptr;
    QIcon Image2; // the button's picture while the display is wanted
    QIcon Image3; // and while it is not
};

// What the beat display reads and sets outside itself.
struct BeatDisplayLinks {
    foundation::Settings& settings;
    const foundation::MonitorRectTable& MonitorRects;
    ScriptPlayerLink& player;
    ScriptMonitorLink& monitor;
    platform::Clock& clock;
    quint8& BeatSignatureCode;
    bool& BeatDisplayShown;
    std::function<void()> writeSettings;             // SetupFile 'W'
    std::function<bool()> shortcutBarHeaderVisible;  // Form17's HeaderControl1
    std::function<void(bool)> ShowStatusHelp;
};


// Builds and frees the beat display window and carries the main window's beat
// handlers; the clock drives it through BeatDisplayView.
class BeatDisplayForm final : public QObject, public BeatDisplayView {
    Q_OBJECT
public:
    static constexpr int kPreviewMs = 800;
    static constexpr int kWheelStep = 2;

    BeatDisplayForm(BeatDisplayLinks links, MainBeatControls controls, QObject* parent = nullptr);
    ~BeatDisplayForm() override;

    // Left, Top: 0 for the remembered place; Width: 0 for the default layout.
    void ShowBeatDisplay(int Left, int Top, int Code, int Width);
    void CloseBeatDisplay();
    int TimeSignatureIndex() const;
    void ApplyBeatDisplayLayout();

    void SpeedButton1Click();
    void ComboBox3Change();
    void BeatOnMouseDown(int button, int shift, int x, int y);
    void BeatOnMouseUp(int button, int shift, int x, int y);
    void BeatMouseWheelDown();
    void BeatMouseWheelUp();
    void BeatMessageButton();
    // A close request of the window: true when it may close.
    bool CanClose1();

    // The window and its controls while it exists (null otherwise).
    QWidget* window() const;
    QRadioButton* BeatMark(int mark) const; // 1 to 12
    QLabel* BeatBarLabel() const { return m_barLabel; }
    bool previewPending() const { return m_previewPending; }

    bool BeatDisplayExists() const override;
    void lightBeatMark(int mark) override;
    void setBeatColour(quint32 colour) override;
    void setBeatCaption(const QString& caption) override;
    void setBeatBarLabel(const QString& text) override;
    void moveBeatDisplay(int left, int top) override;

private:
    bool onSomeMonitor(int left, int top) const;
    QPoint placeWithoutMemory(int height) const;
    QPoint placeFor(QPoint remembered, int height) const;
    void endPreview();

    BeatDisplayLinks m_links;
    MainBeatControls m_controls;
    QPointer<QWidget> m_window;
    std::array<QRadioButton*, kBeatMarkCount> m_marks{};
    QLabel* m_barLabel = nullptr;

    bool m_previewPending = false;
    bool m_previewSavedShown = false;
    int m_previewCode = 0;
    std::shared_ptr<quint64> m_alive = std::make_shared<quint64>(0);
};

} // namespace brenkolt::midi::ui
