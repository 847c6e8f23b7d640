#pragma once
// The application's one style: the platform's own look, with the hint delay
// Setup chooses and list rows that hold the accents of capitals ("Über").

#include <QHash>
#include <QProxyStyle>

namespace brenkolt::foundation::ui {

class ProgramStyle : public QProxyStyle {
public:
    // The style the application runs with, installed on first use; a second
    // program object in the same process (the tests start several) finds the
    // one already there.
    static ProgramStyle& installed();

    void setHintDelayMs(int ms) { m_hintDelayMs = ms; }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;

private:
    explicit ProgramStyle(const QString& baseKey);
    // Measured once a font: every row of every list is sized and drawn
    // through it.
    int accentOvershoot(const QFont& font) const;

    int m_hintDelayMs = 0;
    mutable QHash<QString, int> m_overshootByFont;
};

} // namespace brenkolt::foundation::ui
