#pragma once
// Setup's colour list: every entry shows beside its name a swatch of the
// colour it stands for, so the player sees what a choice would change.

#include <QComboBox>
#include <QStyledItemDelegate>

#include <functional>

namespace brenkolt::app::ui {

// The colour of list entry i; an invalid colour stands for the palette's own.
using ColourOfEntry = std::function<QColor(int entry)>;

// Draws one entry: the entry's ground, its text 13 pixels in from the left
// at the top, and a black-outlined swatch of its colour in those 13 pixels.
void paintColourEntry(QPainter& painter, const QRect& rect, const QString& text, const QColor& colour,
                      const QPalette& palette, bool selected);

// The dropped-down list's entries.
class ColourEntryDelegate final : public QStyledItemDelegate {
public:
    ColourEntryDelegate(ColourOfEntry colourOf, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ColourOfEntry m_colourOf;
};

// The closed list shows its chosen entry the same way.
class ColourListBox final : public QComboBox {
public:
    // Entries visible when dropped down.
    static constexpr int kVisibleEntries = 11;

    ColourListBox(ColourOfEntry colourOf, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColourOfEntry m_colourOf;
};

} // namespace brenkolt::app::ui
