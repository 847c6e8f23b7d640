// A proxy keeps the look of the style it wraps. Fonts such as DejaVu Sans
// draw the dots of "Ü", "Ö" and "Ä" above their ascent, and a list row is
// only as high as the ascent and descent: the row clips the dots, and "Über"
// reads "Uber". The rows grow by that overshoot and their text moves down
// into it.
//
// A switched-off caption in the platform style's own grey is made for its
// own light-grey windows: on a silver or sky-blue panel it all but vanishes
// ("Clock" 190 on 195). Every caption drawn through the style takes its grey
// from the colour it is drawn on instead, so one rule holds for every label,
// box and button of every window, whatever colour a window, panel or colour
// set gives them.

#include "foundation/ui/program_style.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <cmath>

namespace brenkolt::foundation::ui {

namespace {

const QStyleOptionViewItem* textItem(const QStyleOption* option)
{
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    return item && !item->text.isEmpty() ? item : nullptr;
}

// Brightness as the eye weighs it: each channel made linear and weighted by
// how bright it looks (green far more than blue).
double relativeLuminance(const QColor& colour)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double luminanceContrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The colour a caption of this role is drawn on.
QPalette::ColorRole groundOf(QPalette::ColorRole textRole)
{
    switch (textRole) {
    case QPalette::ButtonText:
        return QPalette::Button;
    case QPalette::Text:
    case QPalette::PlaceholderText:
        return QPalette::Base;
    case QPalette::HighlightedText:
        return QPalette::Highlight;
    case QPalette::ToolTipText:
        return QPalette::ToolTipBase;
    default:
        return QPalette::Window;
    }
}

} // namespace

QColor readableDisabledText(const QColor& background)
{
    // 4.5:1 as drawn: the soft edges of thin strokes come out a shade
    // lighter than the colour, so the colour itself keeps 5:1.
    constexpr double kReadable = 5.0;
    const double ground = relativeLuminance(background);
    const bool darkText = luminanceContrast(ground, 0.0) >= luminanceContrast(ground, 1.0);
    QColor best = darkText ? QColor(0, 0, 0) : QColor(255, 255, 255);
    for (int step = 0; step <= 255; ++step) {
        const int grey = darkText ? step : 255 - step;
        const QColor candidate(grey, grey, grey);
        if (luminanceContrast(ground, relativeLuminance(candidate)) < kReadable)
            break;
        best = candidate;
    }
    return best;
}

int accentOvershoot(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int top = -metrics.tightBoundingRect(QStringLiteral("\u00C4\u00D6\u00DC\u00C5\u00C9")).top();
    return std::max(0, top - metrics.ascent());
}

ProgramStyle::ProgramStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

// How far the accents of capitals reach above the font's ascent.
int ProgramStyle::accentOvershoot(const QFont& font) const
{
    const QString key = font.key();
    if (const auto known = m_overshootByFont.constFind(key); known != m_overshootByFont.cend())
        return known.value();
    const int overshoot = ui::accentOvershoot(font);
    m_overshootByFont.insert(key, overshoot);
    return overshoot;
}

ProgramStyle& ProgramStyle::installed()
{
    if (auto* style = dynamic_cast<ProgramStyle*>(QApplication::style()))
        return *style;
    auto* style = new ProgramStyle(QApplication::style()->name());
    style->m_hintDelayMs = style->baseStyle()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
    QApplication::setStyle(style);
    return *style;
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return m_hintDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                     const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_ItemViewItem) {
        if (const QStyleOptionViewItem* item = textItem(option)) {
            const QFontMetrics metrics(item->font);
            result.setHeight(std::max(result.height(), metrics.height() + accentOvershoot(item->font)));
        }
    }
    return result;
}

QRect ProgramStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    QRect rect = QProxyStyle::subElementRect(element, option, widget);
    if (element != SE_ItemViewItemText)
        return rect;
    const QStyleOptionViewItem* item = textItem(option);
    if (!item)
        return rect;
    // The text is centred in this rectangle; its top moves down until the
    // centred line leaves the overshoot inside the row.
    const QFontMetrics metrics(item->font);
    const int spare = rect.height() - metrics.height();
    const int shift = std::min(std::max(0, 2 * accentOvershoot(item->font) - spare), std::max(0, spare));
    rect.setTop(rect.top() + shift);
    return rect;
}

void ProgramStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    if (enabled || text.isEmpty() || !painter)
        return QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    QPalette readable = palette;
    if (textRole == QPalette::NoRole) {
        // A caller that set the pen itself (a group box's title) set the
        // window text's grey; a colour of its own choosing stays.
        if (painter->pen().color() != palette.color(QPalette::Disabled, QPalette::WindowText))
            return QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        const QColor grey = readableDisabledText(palette.color(QPalette::Disabled, QPalette::Window));
        QPen pen = painter->pen();
        pen.setColor(grey);
        painter->save();
        painter->setPen(pen);
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        painter->restore();
        return;
    }
    const QColor ground = palette.color(QPalette::Disabled, groundOf(textRole));
    QColor grey = readableDisabledText(ground);
    if (textRole == QPalette::ButtonText) {
        // A pressed or ticked button is drawn a shade darker than its colour:
        // the grey holds on both.
        const QColor pressed = readableDisabledText(ground.darker(125));
        const bool darkText = grey.lightness() < 128;
        if (darkText ? pressed.lightness() < grey.lightness() : pressed.lightness() > grey.lightness())
            grey = pressed;
    }
    readable.setColor(textRole, grey);
    QProxyStyle::drawItemText(painter, rect, flags, readable, enabled, text, textRole);
}

void ProgramStyle::polish(QPalette& palette)
{
    QProxyStyle::polish(palette);
    for (const QPalette::ColorRole text : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, text,
                         readableDisabledText(palette.color(QPalette::Disabled, groundOf(text))));
    }
}

} // namespace brenkolt::foundation::ui
