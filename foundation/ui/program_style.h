#pragma once
// The application's one style: the platform's own look, with the hint delay
// Setup chooses, list rows that hold the accents of capitals ("Über"), and
// switched-off captions that stay readable on whatever they are drawn on.

#include <QColor>
#include <QHash>
#include <QProxyStyle>

namespace brenkolt::foundation::ui {

// The text colour of a switched-off caption or entry on a background: grey,
// on the side (dark or light) that stands out more from the background, as
// grey as it can be while it keeps a contrast of 4.5:1; black or white where
// even they cannot reach that.
QColor readableDisabledText(const QColor& background);

// How far the font draws the dots and accents of capitals ("Ü", "É") above
// its ascent: a line drawn at a control's top edge needs this much room over it.
int accentOvershoot(const QFont& font);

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
    // Every caption a control draws through the style (labels, check and
    // radio boxes, buttons, group titles, tabs) passes here: a switched-off
    // one takes the readable grey for the colour it is drawn on.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    // The text of a switched-off entry (an edit, a spin box that only shows
    // a value) is not drawn through the style: the application's palette
    // gives it the readable grey for its field.
    void polish(QPalette& palette) override;
    using QProxyStyle::polish;

private:
    explicit ProgramStyle(const QString& baseKey);
    // Measured once a font: every row of every list is sized and drawn
    // through it.
    int accentOvershoot(const QFont& font) const;

    int m_hintDelayMs = 0;
    mutable QHash<QString, int> m_overshootByFont;
};

} // namespace brenkolt::foundation::ui
