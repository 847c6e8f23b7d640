#pragma once
// How the program shows the hints of its controls: after the delay Setup's
// " Delay sec" gives, not at all at 0, on an aqua ground, and for five seconds.

#include <QObject>
#include <QString>

class QWidget;

namespace brenkolt::foundation::ui {

// The application-wide hint behaviour; one per program, applied again whenever
// the delay may have changed. A shown hint lets clicks through to the
// controls beneath it.
class HintDisplay : public QObject {
public:
    static constexpr int kShownMs = 5000;
    // $FFFF00 as the colour settings write it (blue in the high byte): aqua.
    static constexpr unsigned kHintColourRgb = 0x00FFFF;

    HintDisplay();
    ~HintDisplay() override;

    void apply(int hintSeconds);
    // On or off for a while, keeping the delay.
    void setOn(bool on);
    bool hintsOn() const { return m_on; }
    int delayMs() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_on = true;
};

// A control's hint is a numbered text; the key stays on the control beside the
// text it shows, so that the catalogue check can tell which text was meant.
inline constexpr char kHintKeyProperty[] = "hintKey";
void showHint(QWidget* control, const QString& key, const QString& text);

} // namespace brenkolt::foundation::ui
