#pragma once
// Tabs used as keys, laid out in as many rows as they need: every key keeps
// a width its caption can be read and touched at, and the rows share the
// control's height. A single row of forty keys would cut every caption to a
// sliver.

#include <QStringList>
#include <QStyleOptionTab>
#include <QWidget>

namespace brenkolt::foundation::ui {

class KeyTabRows : public QWidget {
    Q_OBJECT
public:
    // The narrowest a key gets before the keys wrap into another row.
    static constexpr int kMinKeyWidth = 36;

    explicit KeyTabRows(QWidget* parent = nullptr);

    int addTab(const QString& text);
    void removeTab(int index);
    int count() const { return int(m_tabs.size()); }
    QString tabText(int index) const { return m_tabs.value(index); }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    // Where the key is drawn, in the control's coordinates.
    QRect tabRect(int index) const;
    int tabAt(const QPoint& pos) const;
    int rowCount() const;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The keys of each row, first to last, as the width allows.
    QList<QList<int>> rows() const;
    // The narrowest the key shows its whole caption at.
    int naturalWidth(int index) const;
    // How the style is told to draw the key in the rectangle.
    QStyleOptionTab keyOption(int index, const QRect& rect) const;

    QStringList m_tabs;
    int m_current = -1;
};

} // namespace brenkolt::foundation::ui
