// A proxy keeps the look of the style it wraps. Fonts such as DejaVu Sans
// draw the dots of "Ü", "Ö" and "Ä" above their ascent, and a list row is
// only as high as the ascent and descent: the row clips the dots, and "Über"
// reads "Uber". The rows grow by that overshoot and their text moves down
// into it.

#include "foundation/ui/program_style.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace brenkolt::foundation::ui {

namespace {

const QStyleOptionViewItem* textItem(const QStyleOption* option)
{
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    return item && !item->text.isEmpty() ? item : nullptr;
}

} // namespace

ProgramStyle::ProgramStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

// How far the accents of capitals reach above the font's ascent.
int ProgramStyle::accentOvershoot(const QFont& font) const
{
    const QString key = font.key();
    if (const auto known = m_overshootByFont.constFind(key); known != m_overshootByFont.cend())
        return known.value();
    const QFontMetrics metrics(font);
    const int top = -metrics.tightBoundingRect(QStringLiteral("\u00C4\u00D6\u00DC\u00C5\u00C9")).top();
    const int overshoot = std::max(0, top - metrics.ascent());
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

} // namespace brenkolt::foundation::ui
