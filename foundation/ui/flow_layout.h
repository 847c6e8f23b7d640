#pragma once
// Controls side by side that go on in a further row where the width ends, as
// words in a line of text: a bar of buttons whose window is narrower than the
// whole bar shows every button still, one row below the other.

#include <QLayout>
#include <QList>

namespace brenkolt::foundation::ui {

class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr, int spacing = 2);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The width of the widest control: every width above it lays them all out.
    QSize minimumSize() const override;
    // All in one row.
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the controls in the rectangle (only when `place`) and gives the
    // height the rows take.
    int arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> m_items;
};

} // namespace brenkolt::foundation::ui
