// Walks a shown window the way the eye does: only controls that are visible,
// only into containers the window itself fills (never into the parts Qt builds
// inside a combo box or a list).

#include "tests/app/ui/layout_faults.h"

#include "tests/support/window_checks.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

namespace brenkolt::test {

namespace {

int widestLine(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

// Room a push button leaves around its caption before the bevel cuts it.
constexpr int kButtonPadding = 8;

// The captions of a control that Qt draws with "&" taken as a shortcut mark.
QStringList mnemonicCaptions(const QWidget* w)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return {button->text()};
    if (const auto* group = qobject_cast<const QGroupBox*>(w))
        return {group->title()};
    QStringList tabs;
    if (const auto* bar = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < bar->count(); ++i)
            tabs << bar->tabText(i);
    }
    return tabs;
}

void checkAmpersands(const QWidget* w, const QWidget* window, QStringList& faults)
{
    for (const QString& caption : mnemonicCaptions(w)) {
        if (hidesAmpersand(caption))
            faults << QStringLiteral("%1: text \"%2\" shows without its \"&\"").arg(controlPath(w, window), caption);
    }
}

void checkText(const QWidget* w, const QWidget* window, QStringList& faults)
{
    const QFontMetrics fm = w->fontMetrics();
    int needed = 0;
    int available = w->width();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->wordWrap())
            return;
        QString text = label->text();
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setHtml(text);
            text = doc.toPlainText();
        }
        needed = widestLine(fm, text) + 2 * label->margin() + qMax(0, label->indent());
        available = label->contentsRect().width();
    } else if (const auto* box = qobject_cast<const QCheckBox*>(w)) {
        if (box->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(box);
        needed = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box)
                 + box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box)
                 + widestLine(fm, drawnCaption(box->text()));
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(w)) {
        if (radio->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(radio);
        needed = radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, radio)
                 + radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, radio)
                 + widestLine(fm, drawnCaption(radio->text()));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return;
        needed = widestLine(fm, drawnCaption(button->text())) + kButtonPadding;
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
    } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
        if (group->title().isEmpty())
            return;
        needed = fm.horizontalAdvance(drawnCaption(group->title())) + 2 * kButtonPadding;
    } else if (const auto* box = qobject_cast<const QComboBox*>(w)) {
        // The text a closed list shows lies beside its arrow, in its field.
        if (box->currentText().isEmpty())
            return;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        needed = fm.horizontalAdvance(box->currentText());
        available =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
        if (needed > available)
            faults << QStringLiteral("%1: text \"%2\" needs %3 px, has %4")
                          .arg(controlPath(w, window), box->currentText())
                          .arg(needed)
                          .arg(available);
        return;
    } else {
        return;
    }
    if (needed > available)
        faults << QStringLiteral("%1: text \"%2\" needs %3 px, has %4")
                      .arg(controlPath(w, window),
                           qobject_cast<const QGroupBox*>(w) ? static_cast<const QGroupBox*>(w)->title()
                           : qobject_cast<const QLabel*>(w) ? static_cast<const QLabel*>(w)->text()
                                                             : static_cast<const QAbstractButton*>(w)->text())
                      .arg(needed)
                      .arg(available);
}

// A button, spin box, combo box or edit much lower than its style draws it
// is squashed: its frame cuts into its text or its arrows.
constexpr int kSquashTolerance = 4;

void checkHeight(const QWidget* w, const QWidget* window, QStringList& faults)
{
    const bool framed = qobject_cast<const QPushButton*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
                        || qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w);
    if (!framed)
        return;
    const int needed = w->minimumSizeHint().height();
    if (w->height() + kSquashTolerance < needed)
        faults << QStringLiteral("%1: squashed to %2 px high, drawn in %3")
                      .arg(controlPath(w, window))
                      .arg(w->height())
                      .arg(needed);
}

// A header standing on its own (the shortcut bar's) shows its sections' texts
// like a row of labels: each must fit its section and the part of the section
// the header shows.
void checkHeaderSections(const QHeaderView* header, const QWidget* window, QStringList& faults)
{
    if (header->orientation() != Qt::Horizontal || !header->model())
        return;
    const QFontMetrics fm = header->fontMetrics();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QString text = header->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const int left = header->sectionViewportPosition(section);
        const int shown = qMin(header->sectionSize(section), header->viewport()->width() - left);
        const int needed = fm.horizontalAdvance(text) + 2 * margin;
        if (needed > shown)
            faults << QStringLiteral("%1: section %2 \"%3\" needs %4 px, shows %5")
                          .arg(controlPath(header, window))
                          .arg(section)
                          .arg(text)
                          .arg(needed)
                          .arg(shown);
    }
}

// Where a group box draws its title; its controls must leave it free.
QRect groupTitleRect(const QGroupBox* group)
{
    if (group->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    if (group->isCheckable())
        title |= group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, group);
    return title;
}

void walk(const QWidget* parent, const QWidget* window, QStringList& faults)
{
    const QList<QWidget*> children = shownChildren(parent);
    const auto* group = qobject_cast<const QGroupBox*>(parent);
    const QRect title = group ? groupTitleRect(group) : QRect();
    for (QWidget* child : children) {
        if (!title.isEmpty() && child->geometry().intersects(title))
            faults << QStringLiteral("%1: %2 covers the title of %3")
                          .arg(controlPath(child, window), rectText(child->geometry()), controlName(parent));
        if (!parent->rect().contains(child->geometry()))
            faults << QStringLiteral("%1: %2 lies outside its parent %3")
                          .arg(controlPath(child, window), rectText(child->geometry()), rectText(parent->rect()));
        checkText(child, window, faults);
        checkAmpersands(child, window, faults);
        checkHeight(child, window, faults);
        if (const auto* header = qobject_cast<const QHeaderView*>(child))
            checkHeaderSections(header, window, faults);
    }
    for (QWidget* child : children) {
        if (auto* scroll = qobject_cast<QScrollArea*>(child)) {
            QWidget* content = scroll->widget();
            if (!content)
                continue;
            const QSize shown = scroll->viewport()->size();
            if (content->height() > shown.height() && scroll->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
                faults << QStringLiteral("%1: content %2 px high, shown %3, and it cannot scroll")
                              .arg(controlPath(scroll, window))
                              .arg(content->height())
                              .arg(shown.height());
            if (content->width() > shown.width() && scroll->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
                faults << QStringLiteral("%1: content %2 px wide, shown %3, and it cannot scroll")
                              .arg(controlPath(scroll, window))
                              .arg(content->width())
                              .arg(shown.width());
            checkText(content, window, faults);
            walk(content, window, faults);
        } else if (!drawnByQt(child)) {
            walk(child, window, faults);
        }
    }
}

} // namespace

QStringList layoutFaults(QWidget* window, const QList<AllowedOverlay>& allowed)
{
    QStringList faults;
    const QSize size = window->frameGeometry().size();
    if (size.width() > kSmallScreenWidth || size.height() > kSmallScreenHeight)
        faults << QStringLiteral("%1: %2x%3 does not fit a %4x%5 screen")
                      .arg(controlName(window))
                      .arg(size.width())
                      .arg(size.height())
                      .arg(kSmallScreenWidth)
                      .arg(kSmallScreenHeight);
    walk(window, window, faults);
    faults << overlappingControls(window, allowed);
    return faults;
}

} // namespace brenkolt::test
