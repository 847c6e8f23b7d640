// Setup's colour list with its swatches.

#include "app/ui/colour_list_box.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <utility>

namespace brenkolt::app::ui {

namespace {
constexpr int kTextLeft = 13; // the swatch fills the room before the text
}

void paintColourEntry(QPainter& painter, const QRect& rect, const QString& text, const QColor& colour,
                      const QPalette& palette, bool selected)
{
    painter.save();
    painter.fillRect(rect, selected ? palette.highlight() : palette.base());
    painter.setPen(selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text));
    painter.drawText(QRect(rect.left() + kTextLeft, rect.top(), rect.width() - kTextLeft, rect.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    // The outline's pixels: columns 1 to 9 and rows 1 to the entry's height
    // less 2, counted from the entry's corner; its colour fills the inside.
    const QRect outline(rect.left() + 1, rect.top() + 1, 9, rect.height() - 2);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline.adjusted(0, 0, -1, -1));
    painter.fillRect(outline.adjusted(1, 1, -1, -1), colour.isValid() ? colour : palette.color(QPalette::Window));
    painter.restore();
}

ColourEntryDelegate::ColourEntryDelegate(ColourOfEntry colourOf, QObject* parent)
    : QStyledItemDelegate(parent), m_colourOf(std::move(colourOf))
{
}

void ColourEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    paintColourEntry(*painter, option.rect, index.data().toString(), m_colourOf(index.row()), option.palette,
                     option.state.testFlag(QStyle::State_Selected));
}

QSize ColourEntryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize text = QStyledItemDelegate::sizeHint(option, index);
    return {text.width() + kTextLeft, text.height()};
}

ColourListBox::ColourListBox(ColourOfEntry colourOf, QWidget* parent)
    : QComboBox(parent), m_colourOf(std::move(colourOf))
{
    setItemDelegate(new ColourEntryDelegate(m_colourOf, this));
    setMaxVisibleItems(kVisibleEntries);
    // Without this some styles open the whole list of 49 entries over the
    // screen, the chosen one under the pointer.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

void ColourListBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const int entry = currentIndex();
    if (entry < 0)
        return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    paintColourEntry(painter, field, currentText(), m_colourOf(entry), palette(), hasFocus());
}

} // namespace brenkolt::app::ui
